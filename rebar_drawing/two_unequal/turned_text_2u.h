#pragma once
// Whether two texts of the two-unequal-span sheet, each turned as drawn,
// come within a margin of one another: a drawing written after another
// keeps its labels clear of the other's by this test.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/angle_factors.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace zum::rebar_drawing {

// The corners of a text's box as drawn.
inline std::array<std::pair<double, double>, 4> Corners(const CRebarDrawing::BarSheetLayout2U::TurnedText& t) {
    const double r = t.degrees * zum::core::kRadPerDegreePi4Short, c = std::cos(r), s = std::sin(r);
    return {{{t.x, t.y},
             {t.x + t.run * c, t.y + t.run * s},
             {t.x + t.run * c - t.height * s, t.y + t.run * s + t.height * c},
             {t.x - t.height * s, t.y + t.height * c}}};
}

// Whether two texts come within margin of one another: their boxes, turned
// as drawn, keep that margin apart across none of their sides.
inline bool TextsMeet(const CRebarDrawing::BarSheetLayout2U::TurnedText& a,
                      const CRebarDrawing::BarSheetLayout2U::TurnedText& b, double margin) {
    const auto ca = Corners(a), cb = Corners(b);
    for (const auto* t : {&a, &b})
        for (const double turn : {0.0, 90.0}) {
            const double r = (t->degrees + turn) * zum::core::kRadPerDegreePi4Short, ex = std::cos(r), ey = std::sin(r);
            double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
            for (const auto& [x, y] : ca) a0 = std::min(a0, x * ex + y * ey), a1 = std::max(a1, x * ex + y * ey);
            for (const auto& [x, y] : cb) b0 = std::min(b0, x * ex + y * ey), b1 = std::max(b1, x * ex + y * ey);
            if (a1 + margin <= b0 || b1 + margin <= a0) return false;
        }
    return true;
}

}  // namespace zum::rebar_drawing
