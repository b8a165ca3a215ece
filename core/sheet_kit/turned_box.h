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

// How a sheet turns its texts by angles of its own unit: the factor that
// takes an angle to radians (multiplied in, or divided through where the
// sheet divides by its degrees per radian), and a quarter turn in that unit.
// A quarter turn of 0 takes the box's upright axis as (-sin, cos) of its
// run. Each sheet keeps the conversion it draws with, so that a box lies
// exactly where its text does.
struct TurnUnit {
    double factor;
    bool divides;
    double quarterTurn;
};

// Angles in radians.
inline constexpr TurnUnit kRadians{1, false, 1.5707963267948966};

// Angles in degrees, multiplied by the sheet's radians per degree.
constexpr TurnUnit DegreesTimes(double radPerDegree) { return {radPerDegree, false, 90}; }

// Angles in degrees, divided by the sheet's degrees per radian; the upright
// axis as (-sin, cos) of the run.
constexpr TurnUnit DegreesOver(double degreesPerRadian) { return {degreesPerRadian, true, 0}; }

// Angles in degrees, multiplied by the sheet's radians per degree; the
// upright axis as (-sin, cos) of the run.
constexpr TurnUnit DegreesTimesUpright(double radPerDegree) { return {radPerDegree, false, 0}; }

inline double Radians(double angle, TurnUnit unit) {
    return unit.divides ? angle / unit.factor : angle * unit.factor;
}

// The start of the baseline, the direction the text runs in (in unit), how
// wide it runs and how high it is.
struct TurnedBox {
    double x, y, angle, width, height;
    TurnUnit unit = kRadians;
};

// The corners of the box, counterclockwise from the start of its baseline.
inline std::array<std::pair<double, double>, 4> TurnedBoxCorners(const TurnedBox& b) {
    const double r = Radians(b.angle, b.unit), c = std::cos(r), s = std::sin(r);
    return {{{b.x, b.y},
             {b.x + b.width * c, b.y + b.width * s},
             {b.x + b.width * c - b.height * s, b.y + b.width * s + b.height * c},
             {b.x - b.height * s, b.y + b.height * c}}};
}

// The directions of the box's run and of its upright sides.
inline std::array<std::pair<double, double>, 2> TurnedBoxAxes(const TurnedBox& b) {
    const double r = Radians(b.angle, b.unit), c = std::cos(r), s = std::sin(r);
    if (b.unit.quarterTurn == 0) return {{{c, s}, {-s, c}}};
    const double q = Radians(b.angle + b.unit.quarterTurn, b.unit);
    return {{{c, s}, {std::cos(q), std::sin(q)}}};
}

// Whether the segment from (ax, ay) to (bx, by) comes within margin of the
// box (a negative margin: runs into it further than -margin); a line that
// only touches the widened box meets it or not as touching says.
inline bool SegmentNearTurnedBox(double ax, double ay, double bx, double by, const TurnedBox& box, double margin,
                                 EdgeContact touching = EdgeContact::kMeets) {
    const double r = Radians(box.angle, box.unit), c = std::cos(r), s = std::sin(r);
    auto local = [&](double x, double y) {
        const double dx = x - box.x, dy = y - box.y;
        return std::pair{dx * c + dy * s, -dx * s + dy * c};
    };
    const auto [px, py] = local(ax, ay);
    const auto [qx, qy] = local(bx, by);
    return SegmentNearBox(px, py, qx, qy, 0, 0, box.width, box.height, margin, touching);
}

// How a sheet weighs the room between two boxes along an axis against the
// margin: the near side of one plus the margin against the far side of the
// other, or the room between them (one side less the other) against the
// margin. The two can round apart in the last place; each sheet keeps the
// one it has always placed its labels by.
enum class GapRule { kSideAndMargin, kRoomBetween };

// Whether two boxes come within margin of one another: across none of
// their sides do they keep that margin apart (boxes that keep exactly the
// margin apart are clear).
inline bool TurnedBoxesMeet(const TurnedBox& a, const TurnedBox& b, double margin,
                            GapRule rule = GapRule::kSideAndMargin) {
    const auto ca = TurnedBoxCorners(a), cb = TurnedBoxCorners(b);
    for (const TurnedBox* box : {&a, &b})
        for (const auto& [ex, ey] : TurnedBoxAxes(*box)) {
            double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
            for (const auto& [x, y] : ca) a0 = std::min(a0, x * ex + y * ey), a1 = std::max(a1, x * ex + y * ey);
            for (const auto& [x, y] : cb) b0 = std::min(b0, x * ex + y * ey), b1 = std::max(b1, x * ex + y * ey);
            const bool apart = rule == GapRule::kSideAndMargin ? a1 + margin <= b0 || b1 + margin <= a0
                                                               : b0 - a1 >= margin || a0 - b1 >= margin;
            if (apart) return false;
        }
    return true;
}

}  // namespace zum::core
