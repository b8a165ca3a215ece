#pragma once
// Whether two texts of a bar sheet, each turned as drawn, come within a
// margin of one another. The single-bar drawings of the sheets keep their
// values and labels clear of one another by this test.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zum::rebar_drawing {

// A text's box as drawn: its insertion point, run, height and rotation.
struct TurnedBox {
    double x, y, run, height, degrees;
};

// The corners of a text's box, turned with the generator's own conversion
// of degrees (each sheet keeps the one it draws with, so that a box lies
// exactly where its text does).
inline std::array<std::pair<double, double>, 4> TurnedCorners(const TurnedBox& t, double radPerDegree) {
    const double r = t.degrees * radPerDegree, c = std::cos(r), s = std::sin(r);
    return {{{t.x, t.y},
             {t.x + t.run * c, t.y + t.run * s},
             {t.x + t.run * c - t.height * s, t.y + t.run * s + t.height * c},
             {t.x - t.height * s, t.y + t.height * c}}};
}

// Whether two boxes come within margin of one another: across none of
// their sides do they keep that margin apart.
inline bool TurnedBoxesMeet(const TurnedBox& a, const TurnedBox& b, double margin, double radPerDegree) {
    const auto ca = TurnedCorners(a, radPerDegree), cb = TurnedCorners(b, radPerDegree);
    for (const TurnedBox* t : {&a, &b})
        for (const double turn : {0.0, 90.0}) {
            const double r = (t->degrees + turn) * radPerDegree, ex = std::cos(r), ey = std::sin(r);
            double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
            for (const auto& [x, y] : ca) a0 = std::min(a0, x * ex + y * ey), a1 = std::max(a1, x * ex + y * ey);
            for (const auto& [x, y] : cb) b0 = std::min(b0, x * ex + y * ey), b1 = std::max(b1, x * ex + y * ey);
            if (a1 + margin <= b0 || b1 + margin <= a0) return false;
        }
    return true;
}

}  // namespace zum::rebar_drawing
