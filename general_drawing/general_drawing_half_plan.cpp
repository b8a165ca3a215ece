// The half plan: the crossing seen from above, cut along the box's centre
// line, with the tracks crossing the box at the crossing angle and a
// retaining wall in plan at each end (general_drawing_half_plan_walls.cpp).
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "core/angle_factors.h"
#include "core/checked_number.h"
#include "general_drawing/dim_text.h"
#include "general_drawing/general_drawing.h"
#include "platform/format.h"

using zum::core::kRadPerDegree;

namespace zum::general_drawing {

namespace {

// How far a label keeps from a line that would run through it.
constexpr double kLabelClearance = 0.3;

// Where along a dimension of the given paper length its value is centred:
// over the piece (side 0), beyond its end (1) or before its start (-1), as
// the value beside a piece is placed by the writers' reckoning of its width.
double ValueCentre(double length, double value, int side) {
    const double placed = DimValueWidth(value);
    if (side == 0) return length / 2 - kDimValueShift;
    return side > 0 ? length + kDimBesideGap + placed / 2 : -(kDimBesideGap + placed / 2);
}

// Whether the segment a-b comes within margin of the box of the given width
// and height whose corner is at corner, turned by angleDeg about it.
bool SegmentMeetsBox(Point a, Point b, Point corner, double angleDeg, double width, double height, double margin) {
    const double r = angleDeg * kRadPerDegree, c = std::cos(r), sn = std::sin(r);
    auto local = [&](Point p) {
        const double dx = p.x - corner.x, dy = p.y - corner.y;
        return Point{dx * c + dy * sn, -dx * sn + dy * c};
    };
    const Point p = local(a), q = local(b);
    // The part of the segment inside the widened box (Liang and Barsky).
    double t0 = 0, t1 = 1;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double edges[4][2] = {{-dx, p.x + margin}, {dx, width + margin - p.x}, {-dy, p.y + margin},
                                {dy, height + margin - p.y}};
    for (const auto& [den, num] : edges) {
        if (den == 0) {
            if (num < 0) return false;
            continue;
        }
        const double t = num / den;
        if (den < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

void GeneralDrawing::DrawHalfPlan(double& x, double& y) {
    if (a1 > 0) {
        DrawHalfPlanRight(x, y);
        DrawHalfPlanBox(x, y);
        DrawHalfPlanLeft(x, y);
    } else {
        DrawHalfPlanLeft(x, y);
        DrawHalfPlanBox(x, y);
        DrawHalfPlanRight(x, y);
    }
}

// The box between its two skewed end faces. u runs along the box from its
// left end (the outer end of the left tail wall), v across it from the inner
// face of the side wall, positive outwards (up on paper).
void GeneralDrawing::DrawHalfPlanBox(double& x, double& y) {
    const double s = drawScale;
    const double alpha = std::fabs(a1);
    const double A = alpha * kRadPerDegree;
    const double sinA = std::sin(A), tanA = std::tan(A);
    const double kappa = a1 > 0 ? 1 : -1;   // the side the end faces lean to
    const double W = w1 + w2 + w3;
    const double lw = W / sinA;              // between the end faces, along the box
    const double x0 = x, y0 = y;
    const char* const layer = kHalfPlanLayer;

    // The caption over the middle of the box (drawn first, below).
    const double xCaption = x0 + (3 + lw / 2 + (a1 > 0 ? 1 : 2) * (w11 + w12)) * s;
    const double yt = y0 + d4 * s + 5;

    if (f1 == 0) w9 = w10 = w11 = w12 = 0;
    // The cutting edge's values (w1, w9, w11) go to the left end when f2 is
    // 0 and to the right end when f2 is 1.
    const bool edgeRight = f2 == 1;
    const double wL = edgeRight ? w2 : w1, cL = edgeRight ? w10 : w9, tL = edgeRight ? w12 : w11;
    const double wR = edgeRight ? w1 : w2, cR = edgeRight ? w9 : w10, tR = edgeRight ? w11 : w12;
    // Later views and the quantities see the values of the end drawn first.
    if ((a1 > 0) == edgeRight) {
        std::swap(w1, w2);
        std::swap(w9, w10);
        std::swap(w11, w12);
    }

    const double xL = x0 + 3 * s, yB = y0;
    const double lb = lw + tL + tR;
    // The hidden faces under the top slab run between the two cantilever lines.
    const double hiddenLength = (W - cL - cR) / sinA;
    double hw = 0;   // depth of the box's centre line
    switch (n1) {
        case 1: hw = l1 / 2; break;
        case 2: hw = l1 + d5 / 2; break;
        case 3: hw = l1 + d5 + l2 / 2; break;
        case 4: hw = l1 + l2 + 1.5 * d5; break;
        default: break;
    }
    auto at = [&](double u, double v) { return Point{xL + u * s, yB + v * s}; };
    // The point at depth d on the line through (u0, 0) parallel to the end faces.
    auto depth = [&](double u0, double d) { return Point{u0 + kappa * d / tanA, -d}; };
    auto P = [&](double u0, double d) {
        const Point p = depth(u0, d);
        return at(p.x, p.y);
    };

    const double eL = tL, eR = tL + lw;                       // end faces
    const double cLu = tL + cL / sinA, cRu = tL + (W - cR) / sinA;   // cantilever lines
    const double tLu = tL + wL / sinA, tRu = tL + (wL + w3) / sinA;  // outer tracks
    const double eRear = a1 > 0 ? eL : eR, cRear = a1 > 0 ? cLu : cRu;
    const double cFront = a1 > 0 ? cRu : cLu;

    // The chain stands halfway between the first cantilever line and the
    // first track. Near a square crossing the dimensions across the tracks
    // lie almost along the centre line, and their text between the
    // cantilever line and the track would sit on the chain: the chain then
    // crosses them a quarter of the way from the first track to the second.
    double shift = a1 > 0 ? (cL + wL) / 2 : (wR + cR) / 2;   // from the end face's point on the centre line
    // Measured along the dimensions across the tracks, the chain lies this
    // far beyond the text it would meet.
    if ((shift / sinA - shift) * s < 4) shift = ((a1 > 0 ? wL : wR) + w3 / 4) * sinA;
    const double uc = a1 > 0 ? depth(eL, hw).x + shift : depth(eR, hw).x - shift;
    // The dimensions across the tracks, from the centre line outwards; near
    // the steepest crossings they reach over the caption and the short
    // dimensions of the tail walls and the haunch, which then move clear.
    const double across = 90 - kappa * alpha;   // the direction across the tracks
    std::vector<std::pair<Point, Point>> acrossLines;
    auto acrossLine = [&](double u0, double length) {
        if (std::fabs(length) < 0.5) return;
        const Point a = P(u0, hw);
        const double r = across * kRadPerDegree;
        acrossLines.push_back({a, {a.x + length * s * std::cos(r), a.y + length * s * std::sin(r)}});
    };
    if (a1 > 0) {
        if (f1 != 0) acrossLine(eL, cL);
        acrossLine(cLu, wL - cL);
        acrossLine(tLu, w3);
        acrossLine(tRu, wR - cR);
        if (f1 != 0) acrossLine(cRu, cR);
    } else {
        if (f1 != 0) acrossLine(eR, cR);
        acrossLine(cRu, wR - cR);
        acrossLine(tRu, w3);
        acrossLine(tLu, wL - cL);
        if (f1 != 0) acrossLine(cLu, cL);
    }
    // The chain across the box from its centre line, from two spans on.
    if (n1 >= 2) acrossLines.push_back({at(uc, -hw), at(uc, d4)});
    auto clear = [&](Point corner, double angleDeg, double width, double height) {
        for (const auto& [a, b] : acrossLines)
            if (SegmentMeetsBox(a, b, corner, angleDeg, width, height, kLabelClearance)) return false;
        return true;
    };
    // A dimension's value over its piece: its box from the dimension's start.
    auto valueClear = [&](Point start, double angleDeg, double value, double u) {
        const double r = angleDeg * kRadPerDegree;
        const double w = RenderedDimValueWidth(value);
        const double along = u - w / 2;
        return clear({start.x + along * std::cos(r) - kDimTextOffset * std::sin(r),
                      start.y + along * std::sin(r) + kDimTextOffset * std::cos(r)},
                     angleDeg, w, kDimTextHeight);
    };

    // The caption: over the middle of the box where no dimension across the
    // tracks reaches it, else the nearest place along the box that is clear.
    double xt = xCaption;
    for (int k = 1; k <= 20 && !clear({xt, yt}, 0, 12, 20 * s + 3.5); ++k)
        xt = xCaption + (k % 2 == 1 ? 1 : -1) * ((k + 1) / 2) * 6.0;
    if (!clear({xt, yt}, 0, 12, 20 * s + 3.5)) xt = xCaption;
    Line({xt, yt}, {xt + 12, yt}, layer, 7);
    Line({xt, yt + 10 * s}, {xt + 12, yt + 10 * s}, layer, 5);
    Text({xt, yt + 20 * s}, 3.5, 0, "半平面", 0, layer, 7);

    // Where section 1-1 cuts: a mark beyond each retaining wall, on the
    // right beyond the wall's dimensions (a front wall that follows the skew
    // reaches further and has its dimensions 50 further out).
    const double reach = l4 + l5 + w7;
    const double rightReach = a1 > 0 ? reach : HalfPlanWallLength(false) + 50;
    for (const auto& [u, dir] : {std::pair{-reach + 120, -1.0}, std::pair{lb + rightReach + 120, 1.0}}) {
        const Point m = at(u, 0);
        Text({m.x, m.y + 0.5}, 3.5, 0, " 1", 1, layer, 5);
        const Point end = {m.x + 3 * dir, m.y}, top = {end.x, end.y + 6};
        Line(m, end, layer, 5);
        Line(end, top, layer, 5);
        Line(top, {top.x + 0.5 * dir, top.y - 1.5}, layer, 5);
    }

    // The side wall over the whole length, the tail walls' inner faces and
    // the end faces down to the centre line.
    if (a1 > 0) {
        Pline({at(0, 0), at(0, d4), at(lb, d4), at(lb, 0), at(eR, 0), P(eR, hw)}, false, layer, 5);
        Line(P(eL, hw), at(eL, 0), layer, 5);
        Line(at(eL, 0), at(0, 0), layer, 5);
    } else {
        Pline({at(lb, 0), at(lb, d4), at(0, d4), at(0, 0), at(eL, 0), P(eL, hw)}, false, layer, 5);
        Line(P(eR, hw), at(eR, 0), layer, 5);
        Line(at(eR, 0), at(lb, 0), layer, 5);
    }

    auto trackLine = [&](double t) {
        Pline({P(t, hw + 100), P(t, hw), P(t, -(d4 + 100))}, false, kTrackLineLayer, 1);
    };
    auto acrossDim = [&](double u0, double length) { Dimension(P(u0, hw), across, length * s, length); };

    trackLine(a1 > 0 ? tLu : tRu);
    if (a1 > 0) {
        if (f1 != 0) acrossDim(eL, cL);
        acrossDim(cLu, wL - cL);
    } else {
        if (f1 != 0) acrossDim(eR, cR);
        acrossDim(cRu, wR - cR);
    }
    trackLine(a1 > 0 ? tRu : tLu);

    const double uCentre = depth(eL, hw).x;
    Dimension(at(uCentre, -hw - 140), 0, lw * s, lw);
    HorizontalChain(at(uCentre, 0).x, 1, at(0, -hw - 100).y, 0,
                    {{cL / sinA, f1 != 0},
                     {(wL - cL) / sinA, true},
                     {w3 / sinA, true},
                     {(wR - cR) / sinA, true},
                     {cR / sinA, f1 != 0}});

    // The crossing angle between the outer track and the centre line, as a
    // two-chord arc: the acute angle opens towards the rear end; an obtuse
    // crossing, drawn as its mirror, opens towards the other end.
    const Point q = depth(a1 > 0 ? tLu : tRu, hw);
    auto fromQ = [&](double du, double dv) { return at(q.x + du, q.y + dv); };
    // The direction at t from the rear end's side of the centre line.
    auto ray = [&](double t, double r) { return fromQ(-r * kappa * std::cos(t), r * std::sin(t)); };
    const double arcEnd = obtuse ? 3.141592653589793 : 0;
    const double arcMid = (A + arcEnd) / 2;
    Line(ray(A, 60), ray(arcMid, 60), layer, 1);
    Line(ray(arcMid, 60), ray(arcEnd, 60), layer, 1);
    // The text just under the centre line, on the side the arc opens to.
    // Above the line the dimensions across the tracks start at the arc's
    // corner; below it, on that side, no line of the view runs between the
    // centre line and the chain along the box (the track leans the other
    // way there).
    const double side = -kappa * std::cos(arcEnd);   // 1: the arc opens to the right
    Text(fromQ(30 * side, -45), 3.5, 0, platform::StrFormat("%.2lf°", PrintedCrossingAngle()), side > 0 ? 0 : 2,
         layer, 1);

    if (a1 > 0) {
        acrossDim(tLu, w3);
        acrossDim(tRu, wR - cR);
        if (f1 != 0) acrossDim(cRu, cR);
    } else {
        acrossDim(tRu, w3);
        acrossDim(tLu, wL - cL);
        if (f1 != 0) acrossDim(cLu, cL);
    }
    if (f1 != 0) {
        // The tail walls 60 inside the side wall, each value over its piece,
        // or beside it (outwards first), or nearer the side wall or deeper,
        // where a dimension across the tracks runs through the value.
        for (const auto& [u0, length, outwards] : {std::tuple{0.0, tL, -1}, std::tuple{eR, tR, 1}}) {
            double v = -60;
            int side = 0;
            bool found = false;
            for (const double other : {-60.0, -45.0, -75.0, -30.0, -90.0}) {
                for (const int beside : {0, outwards, -outwards})
                    if (valueClear(at(u0, other), 0, length, ValueCentre(length * s, length, beside))) {
                        v = other, side = beside, found = true;
                        break;
                    }
                if (found) break;
            }
            if (side == 0)
                Dimension(at(u0, v), 0, length * s, length);
            else
                DimensionBeside(at(u0, v), 0, length * s, length, side);
        }
    }

    // Hidden lines run from the rear end towards the other: dashes of 40,
    // gaps of 20; never more than kMaxPatternSteps dashes.
    auto dashed = [&](Point start, double length) {
        for (int k = 0; k < kMaxPatternSteps && 60.0 * k + 40 < length; ++k)
            Pline({at(start.x + kappa * 60 * k, start.y), at(start.x + kappa * (60 * k + 40), start.y)}, false, layer,
                  2);
    };
    dashed({eRear, 0}, lw);
    Pline({at(cRear, 0), P(cRear, hw)}, false, layer, 2);
    // The haunch: its value beside it, below or above, where a dimension
    // across the tracks runs through it over the piece.
    {
        const Point from = P(cRear, h5 * m1);
        const double length = h5 * m1 * s, value = h5 * m1;
        if (valueClear(from, 90, value, ValueCentre(length, value, 0)))
            Dimension(from, 90, length, value);
        else if (valueClear(from, 90, value, ValueCentre(length, value, -1)))
            DimensionBeside(from, 90, length, value, -1);
        else
            DimensionBeside(from, 90, length, value, 1);
    }
    dashed(depth(cRear, h5 * m1), hiddenLength);
    Pline({at(cFront, 0), P(cFront, hw)}, false, layer, 2);

    // The dash-dot centre line, from 60 beyond the rear end face to beyond the front one.
    const Point z = depth(eRear, hw);
    for (int k = 0; k < kMaxPatternSteps && 60.0 * k < lw + 80; ++k) {
        const double r = 60.0 * k;
        Line(at(z.x + kappa * (r - 15), z.y), at(z.x + kappa * (r - 11), z.y), layer, 1);
        Pline({at(z.x + kappa * (r - 60), z.y), at(z.x + kappa * (r - 26), z.y)}, false, layer, 1);
    }

    // Faces under the top slab, and the chain across the box to its centre line.
    auto hidden = [&](double d) { dashed(depth(cRear, d), hiddenLength); };
    auto crossChain = [&](const std::vector<ChainPiece>& pieces) {
        VerticalChain(at(uc, 0).x, at(0, -hw).y, pieces);
    };
    switch (n1) {
        case 2:
            hidden(l1 - h5 * m1);
            hidden(l1);
            crossChain({{d5 / 2, true}, {l1, true}, {d4, true}});
            break;
        case 3:
            hidden(l1 + d5 + h6 * m2);
            crossChain({{l2 / 2, true}, {d5, true}, {l1, true}, {d4, true}});
            hidden(l1 + d5);
            hidden(l1);
            hidden(l1 - h5 * m1);
            break;
        case 4:
            hidden(l1 + d5 + l2);
            crossChain({{d5 / 2, true}, {l2, true}, {d5, true}, {l1, true}, {d4, true}});
            hidden(l1 + d5 + l2 - h6 * m2);
            hidden(l1 + d5 + h6 * m2);
            hidden(l1 + d5);
            hidden(l1);
            hidden(l1 - h5 * m1);
            break;
        default:
            break;
    }

    x = xL + (a1 > 0 ? lb : lb + 3) * s;
}

}  // namespace zum::general_drawing
