// The line plan: the box axis, the two outer railway lines crossing it at
// the skew, the road-shoulder edge with its embankment slope, the skew angle
// and the widths along and across the lines. Scale 1, layer "vosXL".
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/checked_number.h"
#include "core/sheet_kit/clear_place.h"
#include "pit_drawing/draw_grp.h"
#include "pit_drawing/plane.h"

using zum::pit_drawing::plane::Along;
using zum::pit_drawing::plane::kPi;
using zum::pit_drawing::plane::Point;

namespace {
const char* const kLayer = "vosXL";
// The embankment's slope mark along the shoulder edge: where it starts and
// its ticks.
const double kSlopeMarkStart = 5;
const int kSlopeMarkTicks = 28;
}

void CDrawGrp::mfvDrawXL(double x0, double y0, double& xA, double& yA) {
    const double s = std::sin(a1), fx = m_dXFactor1;
    const double track = f2 == 1 ? a1 : kPi - a1;   // direction of the lines on the sheet

    if (f2 == 1)
        DimA(x0, y0, 8.0, 0, a1, 1, kLayer);
    else
        DimA(x0, y0, 8.0, kPi - a1, kPi, 1, kLayer);

    const double axis = ((d2 + h4 + d3) * m1 + w3 + w1) / s * f2 * fx;
    Segment(x0, y0, x0 + axis, y0, kLayer, 1);
    xA = x0 + axis;
    yA = y0;

    const double skewWidth = mfdCalcDbWidth() / s * m_dYFactor1;

    // Across the lines: the same three as true widths. The chain keeps
    // within the height of the lines: at a strong skew it runs steeply, and
    // its place along the lines is moved back until its far end is no
    // higher than the lines' top. Where the lines are too short for a chain
    // that falls from the first line and its far end would come down among
    // the values of the chain along the axis, it ends on the axis instead
    // and reaches past the lines' top, and the lines, with the shoulder
    // edge, are drawn on to 5 beyond it. (A chain that rises from the first
    // line is left where the top puts it: above, the sheet ends.)
    Point at = Along(x0, y0, track, mfdGetXlBzOff() * skewWidth);
    double lineLength = skewWidth;
    {
        const double across = (w3 + w1 + (d2 + h4 + d3) * m1) * f2 * fx;
        const double rise = across * std::sin(track - kPi / 2), climb = std::sin(track);
        const double top = y0 + skewWidth * climb;
        const double high = std::max(at.y, at.y + rise);
        if (climb > 1e-9 && high > top) at = Along(at, track, -(high - top) / climb);
        const Point far = Along(at, track - kPi / 2, across);
        const bool overAxisChain = far.x > std::min(x0, xA) && far.x < std::max(x0, xA);
        if (climb > 1e-9 && rise < 0 && overAxisChain && far.y < y0) {
            at = Along(at, track, (y0 - far.y) / climb);
            lineLength = std::max(skewWidth, (at.y - y0) / climb + 5);
        }
        // Nor does it cross the skew angle's mark at the origin: the arc of
        // 8 with the angle's value beyond it, about 12.5 out, and the
        // chain's own values beside its line.
        const double kClearOfAngle = 17;
        if ((at.x - x0) * std::cos(track) + (at.y - y0) * std::sin(track) < kClearOfAngle)
            at = Along(x0, y0, track, kClearOfAngle);
        // Nor through the slope mark's ratio beside the shoulder edge (its
        // text stands 3 high along the lines, the chain's values 3.3 on one
        // side of its line): the chain then stands just before the ratio,
        // or just past it where that would bring it to the angle's mark.
        const double shoulderStart = (w3 + w1) / s * f2 * fx * std::cos(track);
        const double ratio = shoulderStart + kSlopeMarkStart + SlopeMarkLabelAlong(kSlopeMarkTicks);
        const double kClearOfRatio = 4.5;
        const double place = (at.x - x0) * std::cos(track) + (at.y - y0) * std::sin(track);
        if (place > ratio - kClearOfRatio && place < ratio + 3 + kClearOfRatio) {
            const double before = ratio - kClearOfRatio, after = ratio + 3 + kClearOfRatio;
            at = Along(x0, y0, track, before >= kClearOfAngle ? before : after);
        }
    }
    const double shoulder = x0 + (w3 + w1) / s * f2 * fx;
    const Point shoulderEnd = Along(shoulder, y0, track, lineLength);
    Segment(shoulder, y0, shoulderEnd.x, shoulderEnd.y, kLayer, 1);
    const Point slope = Along(shoulder, y0, track, kSlopeMarkStart);
    mfvDrawPdSy(slope.x, slope.y, kSlopeMarkTicks, -f2, track, m1);

    // Along the axis: between the lines, line to shoulder, embankment slope.
    const double xLine = x0 + w3 / s * f2 * fx, xShoulder = xLine + w1 / s * f2 * fx;
    DimChain({{x0, y0}, {xLine, y0}, {xShoulder, y0}, {xA, y0}}, 0, fx, 9.5, -1);

    // The lines' names and labels keep clear of where the chain crosses them.
    const double spacing = w3 / s * f2 * fx;
    const double cross1 = (at.x - x0) * std::cos(track) + (at.y - y0) * std::sin(track);
    DrawTrackPair(x0, y0, spacing, lineLength, track, 1, kLayer, 1, cross1, cross1 - spacing * std::cos(track));
    std::vector<std::pair<double, double>> across{{at.x, at.y}};
    for (const double width : {w3, w1, (d2 + h4 + d3) * m1}) {
        at = Along(at, track - kPi / 2, width * f2 * fx);
        across.push_back({at.x, at.y});
    }
    DimChain(across, track - kPi / 2, fx, 0.0, -1);
}

// The two outer lines, named along their length, with the "××" label of
// each line near one end when marks is set.
void CDrawGrp::mfvDrawXL(double x0, double y0, double spacing, double length, double direction, int colour,
                         const char* layer, int marks) {
    DrawTrackPair(x0, y0, spacing, length, direction, colour, layer, marks, -1e9, -1e9);
}

namespace {

// Where along a line of the given length a text of the given half length
// stands nearest to want, keeping 5 clear of cross and outside [busyFrom,
// busyTo]; want itself when no place is clear.
double ClearPlace(double want, double half, double length, double cross, double busyFrom, double busyTo) {
    auto clear = [&](double c) {
        return c - half >= 2 && c + half <= length - 2 && std::fabs(c - cross) > half + 5 &&
               (c + half < busyFrom - 2 || c - half > busyTo + 2);
    };
    // A unit at a time, the nearest first, back before ahead.
    const int reach = length >= 0 ? BoundedInt(std::floor(length), 0, kMaxPatternSteps) : -1;
    return want + zum::core::NearestClearOffset(1.0, 0, reach, {-1, 1}, [&](double shift) {
                      return clear(want + shift);
                  }).value_or(0);
}

}  // namespace

void CDrawGrp::DrawTrackPair(double x0, double y0, double spacing, double length, double direction, int colour,
                             const char* layer, int marks, double cross1, double cross2) {
    const char* const down = "××下行线";
    const char* const up = "××上行线";
    // A name takes 4.5 a character pair along its line; a "××" label the
    // 25 of its leader, from 20 in from its end unless the chain is there.
    const double half = 10 * 4.5 / 4;
    auto labelFrom = [&](double cross, bool fromEnd) {
        const double c = fromEnd ? length - cross : cross;
        return marks ? ClearPlace(32.5, 12.5, length, c, -1, -1) - 12.5 : 20.0;
    };
    const double from1 = labelFrom(cross1, spacing >= 0), from2 = labelFrom(cross2, spacing < 0);
    // The busy stretch of each line that its label takes.
    const double busy1 = !marks ? -1 : spacing >= 0 ? length - from1 - 25 : from1;
    const double busy2 = !marks ? -1 : spacing >= 0 ? from2 : length - from2 - 25;
    // A line of the sheet (a slope of the pit's section) running through
    // a name at its place moves it along its line.
    const Point start2{x0 + spacing, y0};
    const double name1 = LineNameClearAlong({x0, y0}, direction, length,
                                            ClearPlace(length / 2, half, length, cross1, busy1, marks ? busy1 + 25 : -1),
                                            1, spacing >= 0 ? down : up);
    const double name2 = LineNameClearAlong(start2, direction, length,
                                            ClearPlace(length / 2, half, length, cross2, busy2, marks ? busy2 + 25 : -1),
                                            1, spacing >= 0 ? up : down);

    const Point end1 = Along(x0, y0, direction, length);
    Segment(x0, y0, end1.x, end1.y, layer, colour);
    const Point n1a = Along(x0, y0, direction, name1 - 1), n1b = Along(x0, y0, direction, name1 + 1);
    mfvDrawLnTxt(n1a.x, n1a.y, n1b.x, n1b.y, 1, 3.5, spacing >= 0 ? down : up, colour, layer, 1);
    const Point end2 = Along(start2, direction, length);
    Segment(start2.x, start2.y, end2.x, end2.y, layer, colour);
    const Point n2a = Along(start2, direction, name2 - 1), n2b = Along(start2, direction, name2 + 1);
    mfvDrawLnTxt(n2a.x, n2a.y, n2b.x, n2b.y, 1, 3.5, spacing >= 0 ? up : down, colour, layer, 1);
    if (!marks) return;
    const Point nearEnd1 = Along(end1, direction, -from1), nearStart1 = Along(x0, y0, direction, from1);
    const Point nearEnd2 = Along(end2, direction, -from2), nearStart2 = Along(start2, direction, from2);
    if (spacing >= 0) {
        DimT(nearEnd1.x, nearEnd1.y, direction + kPi, "××", 1, colour, layer);
        DimT(nearStart2.x, nearStart2.y, direction, "××", -1, colour, layer);
    } else {
        DimT(nearStart1.x, nearStart1.y, direction, "××", -1, colour, layer);
        DimT(nearEnd2.x, nearEnd2.y, direction + kPi, "××", 1, colour, layer);
    }
}

// How far along the lines (as a share of the skewed plate width) the
// widths across them are dimensioned.
double CDrawGrp::mfdGetXlBzOff() const {
    const int i = n1 <= 1 ? 0 : n1 >= 5 ? 4 : n1 - 1;
    static const double obtuse[] = {0.15, 0.2, 0.3, 0.4, 0.5};
    static const double acute[] = {1.5, 1.2, 1.0, 0.8, 0.5};
    return std::fabs(a1) >= kPi / 2 ? obtuse[i] : acute[i];
}
