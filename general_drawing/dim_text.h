#pragma once
// The value of a dimension as the writer's Dim prints it on the general
// arrangement at size 0.2, and the widths the sheet reckons with it.
#include <string>

#include "core/sheet_kit/text_extent.h"
#include "platform/format.h"

namespace zum::general_drawing {

// Height 2, width factor 0.75, the baseline 0.5 beside the dimension line;
// the ticks reach 1 along the line from each end.
inline constexpr double kDimTextHeight = 2.0;
inline constexpr double kDimWidthFactor = 0.75;
inline constexpr double kDimTextOffset = 0.5;
inline constexpr double kDimTickReach = 1.0;
// The writer centres a value this far before the middle of its line (after
// it on a turned line).
inline constexpr double kDimValueShift = 0.3;
// A value beside its piece starts this far beyond the extension line,
// clear of the tick, and keeps this far from the next value on the line.
inline constexpr double kDimBesideGap = 1.2;
inline constexpr double kDimValueClearance = 0.6;

inline std::string DimValueText(double value) { return platform::StrFormat("%.0lf", value); }

// The width a value runs as the sheet is rendered, by the sheet kit's rule:
// the one width by which a value is judged to fit between its extension
// lines, placed beside its piece and kept clear of other lines and labels.
inline double DimValueWidth(double value) {
    return zum::core::RenderedTextWidth(DimValueText(value), kDimTextHeight, kDimWidthFactor);
}

}  // namespace zum::general_drawing
