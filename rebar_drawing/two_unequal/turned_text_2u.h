#pragma once
// Whether two texts of the two-unequal-span sheet, each turned as drawn,
// come within a margin of one another: a drawing written after another
// keeps its labels clear of the other's by this test.
#include <array>
#include <utility>

#include "core/angle_factors.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/turned_boxes.h"

namespace zum::rebar_drawing {

inline TurnedBox BoxOf(const CRebarDrawing::BarSheetLayout2U::TurnedText& t) {
    return {t.x, t.y, t.run, t.height, t.degrees};
}

// The corners of a text's box as drawn.
inline std::array<std::pair<double, double>, 4> Corners(const CRebarDrawing::BarSheetLayout2U::TurnedText& t) {
    return TurnedCorners(BoxOf(t), zum::core::kRadPerDegreePi4Short);
}

// Whether two texts come within margin of one another: their boxes, turned
// as drawn, keep that margin apart across none of their sides.
inline bool TextsMeet(const CRebarDrawing::BarSheetLayout2U::TurnedText& a,
                      const CRebarDrawing::BarSheetLayout2U::TurnedText& b, double margin) {
    return TurnedBoxesMeet(BoxOf(a), BoxOf(b), margin, zum::core::kRadPerDegreePi4Short);
}

}  // namespace zum::rebar_drawing
