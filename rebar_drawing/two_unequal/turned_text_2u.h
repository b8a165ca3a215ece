#pragma once
// Whether two texts of the two-unequal-span sheet, each turned as drawn,
// come within a margin of one another: a drawing written after another
// keeps its labels clear of the other's by this test.
#include <array>
#include <utility>

#include "core/angle_factors.h"
#include "core/sheet_kit/turned_box.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace zum::rebar_drawing {

// A text's box, turned by the sheet's own conversion of degrees.
inline zum::core::TurnedBox BoxOf(const CRebarDrawing::BarSheetLayout2U::TurnedText& t) {
    return {t.x, t.y, t.degrees, t.run, t.height, zum::core::DegreesTimes(zum::core::kRadPerDegreePi4Short)};
}

// The corners of a text's box as drawn.
inline std::array<std::pair<double, double>, 4> Corners(const CRebarDrawing::BarSheetLayout2U::TurnedText& t) {
    return zum::core::TurnedBoxCorners(BoxOf(t));
}

// Whether two texts come within margin of one another: their boxes, turned
// as drawn, keep that margin apart across none of their sides.
inline bool TextsMeet(const CRebarDrawing::BarSheetLayout2U::TurnedText& a,
                      const CRebarDrawing::BarSheetLayout2U::TurnedText& b, double margin) {
    return zum::core::TurnedBoxesMeet(BoxOf(a), BoxOf(b), margin);
}

}  // namespace zum::rebar_drawing
