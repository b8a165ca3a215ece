#pragma once
// A text's box as drawn, turned about the start of its baseline, and the two
// tests by which a sheet keeps a label clear: of a line, and of another
// label.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/sheet_kit/text_extent.h"

namespace zum::core {

// The start of the baseline, the direction the text runs in (radians), how
// wide it runs and how high it is.
struct TurnedBox {
    double x, y, angle, width, height;
};

// The corners of the box, counterclockwise from the start of its baseline.
inline std::array<std::pair<double, double>, 4> TurnedBoxCorners(const TurnedBox& b) {
    const double c = std::cos(b.angle), s = std::sin(b.angle);
    return {{{b.x, b.y},
             {b.x + b.width * c, b.y + b.width * s},
             {b.x + b.width * c - b.height * s, b.y + b.width * s + b.height * c},
             {b.x - b.height * s, b.y + b.height * c}}};
}

// Whether the segment from (ax, ay) to (bx, by) comes within margin of the
// box (a negative margin: runs into it further than -margin).
inline bool SegmentNearTurnedBox(double ax, double ay, double bx, double by, const TurnedBox& box, double margin) {
    const double c = std::cos(box.angle), s = std::sin(box.angle);
    auto local = [&](double x, double y) {
        const double dx = x - box.x, dy = y - box.y;
        return std::pair{dx * c + dy * s, -dx * s + dy * c};
    };
    const auto [px, py] = local(ax, ay);
    const auto [qx, qy] = local(bx, by);
    return SegmentNearBox(px, py, qx, qy, 0, 0, box.width, box.height, margin);
}

// Whether two boxes come within margin of one another: across none of
// their sides do they keep that margin apart.
inline bool TurnedBoxesMeet(const TurnedBox& a, const TurnedBox& b, double margin) {
    constexpr double kQuarterTurn = 1.5707963267948966;
    const auto ca = TurnedBoxCorners(a), cb = TurnedBoxCorners(b);
    for (const double angle : {a.angle, a.angle + kQuarterTurn, b.angle, b.angle + kQuarterTurn}) {
        const double ex = std::cos(angle), ey = std::sin(angle);
        double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
        for (const auto& [x, y] : ca) a0 = std::min(a0, x * ex + y * ey), a1 = std::max(a1, x * ex + y * ey);
        for (const auto& [x, y] : cb) b0 = std::min(b0, x * ex + y * ey), b1 = std::max(b1, x * ex + y * ey);
        if (a1 + margin <= b0 || b1 + margin <= a0) return false;
    }
    return true;
}

}  // namespace zum::core
