// The half plan: the crossing seen from above, cut along the box's centre
// line, with the tracks crossing the box at the crossing angle and a
// retaining wall in plan at each end (general_drawing_half_plan_walls.cpp).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/angle_factors.h"
#include "core/checked_number.h"
#include "core/sheet_kit/text_extent.h"
#include "core/sheet_kit/clear_place.h"
#include "core/sheet_kit/turned_box.h"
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
// DimensionBeside places the value beside a piece.
double ValueCentre(double length, double value, int side) {
    const double placed = DimValueWidth(value);
    if (side == 0) return length / 2 - kDimValueShift;
    return side > 0 ? length + kDimBesideGap + placed / 2 : -(kDimBesideGap + placed / 2);
}

// Whether the segment a-b comes within margin of the box of the given width
// and height whose corner is at corner, turned by angleDeg about it.
bool SegmentMeetsBox(Point a, Point b, Point corner, double angleDeg, double width, double height, double margin) {
    return zum::core::SegmentNearTurnedBox(a.x, a.y, b.x, b.y,
                                           {corner.x, corner.y, angleDeg, width, height,
                                            zum::core::DegreesTimes(kRadPerDegree)},
                                           margin);
}

// A table of writer entries that write nothing, for laying a view out
// without drawing it.
const DxfEntryPoints& SilentEntryPoints() {
    static const DxfEntryPoints table = [] {
        DxfEntryPoints t;
        t.LINE = [](double, double, double, double, const char*, int) {};
        t.PLINE = [](const double*, const double*, int, int, double, const char*, int) {};
        t.MyTEXT = [](double, double, double, double, double, const char*, int, const char*, int) {};
        t.shade = [](double*, double*, double, int, double, double) {};
        t.Dim = [](double, double, double, double, double, double) {};
        return t;
    }();
    return table;
}

}  // namespace

void GeneralDrawing::DrawHalfPlan(double& x, double& y) {
    const ViewScope scope(*this);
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

// The box of the half plan between its two skewed end faces, one piece a
// step. The constructor works out the places every piece measures from and
// which end's values the later views see. u runs along the box from its
// left end (the outer end of the left tail wall), v across it from the inner
// face of the side wall, positive outwards (up on paper).
class GeneralDrawing::HalfPlanBox {
public:
    HalfPlanBox(GeneralDrawing& drawing, double x, double y);

    // The caption over the middle of the box, clear of the dimensions
    // across the tracks.
    void Caption();
    // Where section 1-1 cuts: a mark beyond each retaining wall.
    void SectionMarks();
    // The side wall over the whole length, the tail walls' inner faces and
    // the end faces down to the centre line.
    void Outline();
    // The outer track lines, the dimensions across the tracks between them
    // and the first, and the length and the chain along the box.
    void TracksAndChainAlong();
    // The crossing angle between the outer track and the centre line.
    void CrossingAngle();
    // The other dimensions across the tracks, and the tail walls'.
    void AcrossAndTailWalls();
    // The hidden lines of the walls from the rear end, with the haunch's
    // dimension.
    void HiddenLinesAndHaunch();
    // The dash-dot centre line.
    void CentreLine();
    // The faces under the top slab, and the chain across the box to its
    // centre line.
    void SlabFacesAndCrossChain();
    // The anchor's x for the piece after the box.
    double NextX() const { return xL + (g.a1 > 0 ? lb : lb + 3) * s; }

private:
    Point at(double u, double v) const { return Point{xL + u * s, yB + v * s}; }
    // The point at depth d on the line through (u0, 0) parallel to the end faces.
    Point depth(double u0, double d) const { return Point{u0 + kappa * d / tanA, -d}; }
    Point P(double u0, double d) const {
        const Point p = depth(u0, d);
        return at(p.x, p.y);
    }
    // The crossing angle's text: where it stands (its baseline's start, or
    // end where side is -1), how wide it runs, the side of the centre line's
    // point it stands on.
    struct AngleText {
        Point at;
        double width, side;
        std::string text;
    };
    AngleText angleText() const;
    // Whether a box of the given size at corner, turned by angleDeg, keeps
    // clear of every dimension line across the tracks and of their values
    // (and of the crossing angle's text, once it is written).
    // A box of no height stands for a line, which may cross other lines but
    // no label: it is held to the values and the angle's text alone.
    bool clear(Point corner, double angleDeg, double width, double height) const {
        for (const auto* lines : {&acrossLines, &acrossValueEdges})
            for (const auto& [a, b] : *lines)
                if ((height > 0 || lines == &acrossValueEdges) &&
                    SegmentMeetsBox(a, b, corner, angleDeg, width, height, kLabelClearance)) return false;
        return true;
    }
    // A dimension's value over its piece: its box from the dimension's start.
    bool valueClear(Point start, double angleDeg, double value, double u) const {
        const double r = angleDeg * kRadPerDegree;
        const double w = DimValueWidth(value);
        const double along = u - w / 2;
        return clear({start.x + along * std::cos(r) - kDimTextOffset * std::sin(r),
                      start.y + along * std::sin(r) + kDimTextOffset * std::cos(r)},
                     angleDeg, w, kDimTextHeight);
    }
    // The lines of the dimensions of the retaining wall drawn after the box.
    std::vector<std::pair<Point, Point>> laterWallDimensionLines() const;
    // One dimension across the tracks from (u0, 0) on the centre line: its
    // line, its value's box (moved along the line where a retaining wall's
    // dimension runs through it), its extension lines.
    void acrossLine(double u0, double length, const std::vector<std::pair<Point, Point>>& laterWallLines);
    std::vector<double> chainPieces() const;
    bool chainClear(double u) const;
    bool besideRoom(double u) const;
    void placeChainAcross();
    void trackLine(double t) {
        g.Pline({P(t, hw + 100), P(t, hw), P(t, -(g.d4 + 100))}, false, kTrackLineLayer, 1);
    }
    void acrossDim(double u0, double length) {
        for (const auto& [from, u] : acrossValueMoved)
            if (from == u0) {
                g.DimensionValueAt(P(u0, hw), across, length * s, length, u);
                return;
            }
        g.Dimension(P(u0, hw), across, length * s, length);
    }
    // Hidden lines run from the rear end towards the other: dashes of 40,
    // gaps of 20; never more than kMaxPatternSteps dashes.
    void dashed(Point start, double length) {
        for (int k = 0; k < kMaxPatternSteps && 60.0 * k + 40 < length; ++k)
            g.Pline({at(start.x + kappa * 60 * k, start.y), at(start.x + kappa * (60 * k + 40), start.y)}, false,
                    layer, 2);
    }

    GeneralDrawing& g;
    const double s = g.drawScale;
    const double alpha = std::fabs(g.a1);
    const double A = alpha * kRadPerDegree;
    const double sinA = std::sin(A), tanA = std::tan(A);
    const double kappa = g.a1 > 0 ? 1 : -1;   // the side the end faces lean to
    const double W = g.w1 + g.w2 + g.w3;
    const double lw = W / sinA;              // between the end faces, along the box
    const double x0, y0;
    const char* const layer = kHalfPlanLayer;

    // The caption over the middle of the box, from the end values as given.
    const double xCaption = x0 + (3 + lw / 2 + (g.a1 > 0 ? 1 : 2) * (g.w11 + g.w12)) * s;
    const double yt = y0 + g.d4 * s + 5;

    // The values of the left and right end: the width to the outer track,
    // the cantilever slab, the tail wall.
    double wL = 0, cL = 0, tL = 0;
    double wR = 0, cR = 0, tR = 0;
    const double xL = x0 + 3 * s, yB = y0;
    double lb = 0;            // the whole length, tail walls included
    double hiddenLength = 0;  // the hidden faces under the top slab
    double hw = 0;            // depth of the box's centre line
    // Along the box: the end faces, the cantilever lines, the outer tracks;
    // the end face and cantilever line at the rear end, the cantilever line
    // at the front.
    double eL = 0, eR = 0, cLu = 0, cRu = 0, tLu = 0, tRu = 0;
    double eRear = 0, cRear = 0, cFront = 0;
    double uc = 0;       // where the chain across the box stands
    double across = 0;   // the direction across the tracks
    // The dimension lines across the tracks and the chain across the box,
    // and the edges of the values of the dimensions across the tracks and,
    // once it is written, of the crossing angle's text.
    std::vector<std::pair<Point, Point>> acrossLines;
    std::vector<std::pair<Point, Point>> acrossValueEdges;
    // The extension lines across both ends of each dimension across the
    // tracks, and the boxes of their values (corner, width along the
    // dimension, height across it).
    std::vector<std::pair<Point, Point>> acrossStubs;
    struct ValueBox {
        Point corner;
        double width;
    };
    std::vector<ValueBox> acrossValueBoxes;
    // The dimensions across the tracks whose value moved along the line
    // (by where each starts along the box) and where the value is centred.
    std::vector<std::pair<double, double>> acrossValueMoved;
};

GeneralDrawing::HalfPlanBox::HalfPlanBox(GeneralDrawing& drawing, double x, double y) : g(drawing), x0(x), y0(y) {
    if (g.f1 == 0) g.w9 = g.w10 = g.w11 = g.w12 = 0;
    // The cutting edge's values (w1, w9, w11) go to the left end when f2 is
    // 0 and to the right end when f2 is 1.
    const bool edgeRight = g.f2 == 1;
    wL = edgeRight ? g.w2 : g.w1;
    cL = edgeRight ? g.w10 : g.w9;
    tL = edgeRight ? g.w12 : g.w11;
    wR = edgeRight ? g.w1 : g.w2;
    cR = edgeRight ? g.w9 : g.w10;
    tR = edgeRight ? g.w11 : g.w12;
    // Later views and the quantities see the values of the end drawn first.
    if ((g.a1 > 0) == edgeRight) {
        std::swap(g.w1, g.w2);
        std::swap(g.w9, g.w10);
        std::swap(g.w11, g.w12);
    }

    lb = lw + tL + tR;
    // The hidden faces under the top slab run between the two cantilever lines.
    hiddenLength = (W - cL - cR) / sinA;
    switch (g.n1) {
        case 1: hw = g.l1 / 2; break;
        case 2: hw = g.l1 + g.d5 / 2; break;
        case 3: hw = g.l1 + g.d5 + g.l2 / 2; break;
        case 4: hw = g.l1 + g.l2 + 1.5 * g.d5; break;
        default: break;
    }

    eL = tL;
    eR = tL + lw;
    cLu = tL + cL / sinA;
    cRu = tL + (W - cR) / sinA;
    tLu = tL + wL / sinA;
    tRu = tL + (wL + g.w3) / sinA;
    eRear = g.a1 > 0 ? eL : eR;
    cRear = g.a1 > 0 ? cLu : cRu;
    cFront = g.a1 > 0 ? cRu : cLu;

    // The chain stands halfway between the first cantilever line and the
    // first track. Near a square crossing the dimensions across the tracks
    // lie almost along the centre line, and their text between the
    // cantilever line and the track would sit on the chain: the chain then
    // crosses them a quarter of the way from the first track to the second.
    double shift = g.a1 > 0 ? (cL + wL) / 2 : (wR + cR) / 2;   // from the end face's point on the centre line
    // Measured along the dimensions across the tracks, the chain lies this
    // far beyond the text it would meet.
    if ((shift / sinA - shift) * s < 4) shift = ((g.a1 > 0 ? wL : wR) + g.w3 / 4) * sinA;
    uc = g.a1 > 0 ? depth(eL, hw).x + shift : depth(eR, hw).x - shift;
    // The dimensions across the tracks, from the centre line outwards; near
    // the steepest crossings they reach over the caption and the short
    // dimensions of the tail walls and the haunch, which then move clear.
    across = 90 - kappa * alpha;   // the direction across the tracks
    const std::vector<std::pair<Point, Point>> laterWallLines = laterWallDimensionLines();
    if (g.a1 > 0) {
        if (g.f1 != 0) acrossLine(eL, cL, laterWallLines);
        acrossLine(cLu, wL - cL, laterWallLines);
        acrossLine(tLu, g.w3, laterWallLines);
        acrossLine(tRu, wR - cR, laterWallLines);
        if (g.f1 != 0) acrossLine(cRu, cR, laterWallLines);
    } else {
        if (g.f1 != 0) acrossLine(eR, cR, laterWallLines);
        acrossLine(cRu, wR - cR, laterWallLines);
        acrossLine(tRu, g.w3, laterWallLines);
        acrossLine(tLu, wL - cL, laterWallLines);
        if (g.f1 != 0) acrossLine(cLu, cL, laterWallLines);
    }
    placeChainAcross();
}

// The retaining wall drawn after the box, laid out beforehand through a table
// that writes nothing: the lines of its dimensions, which the values across
// the tracks keep clear of as they do of the wall's drawn before.
std::vector<std::pair<Point, Point>> GeneralDrawing::HalfPlanBox::laterWallDimensionLines() const {
    GeneralDrawing later(g, SilentEntryPoints());
    double x = NextX(), y = y0;
    if (g.a1 > 0)
        later.DrawHalfPlanLeft(x, y);
    else
        later.DrawHalfPlanRight(x, y);
    return later.m_dimensionLines;
}

void GeneralDrawing::HalfPlanBox::acrossLine(double u0, double length,
                                             const std::vector<std::pair<Point, Point>>& laterWallLines) {
    if (std::fabs(length) < 0.5) return;
    const Point a = P(u0, hw);
    const double r = across * kRadPerDegree, c = std::cos(r), sn = std::sin(r);
    acrossLines.push_back({a, {a.x + length * s * c, a.y + length * s * sn}});
    // The value's box as the writer places it: centred a little before
    // the middle of the line (after it on a turned line), on the line's
    // left (its right when turned).
    const bool turned = DxfDimTextTurned(across);
    const double home = length * s / 2 + (turned ? kDimValueShift : -kDimValueShift);
    const double half = DimValueWidth(length) / 2;
    const double v0 = turned ? -kDimTextOffset - kDimTextHeight : kDimTextOffset, v1 = v0 + kDimTextHeight;
    auto world = [&](double du, double dv) { return Point{a.x + du * c - dv * sn, a.y + du * sn + dv * c}; };
    // Where a line of a retaining wall's dimensions runs through the
    // value, the value moves along its line, half a unit at a time, to
    // the nearest place between the ticks clear of them and of the lines
    // of the views.
    const std::vector<std::pair<Point, Point>>* const dimensionLines[] = {&g.m_dimensionLines, &laterWallLines};
    auto clearOfExtensionLines = [&](double u) {
        for (const auto* lines : dimensionLines)
            for (const auto& [p, q] : *lines)
                if (SegmentMeetsBox(p, q, world(u - half, v0), across, 2 * half, kDimTextHeight,
                                    kLabelClearance))
                    return false;
        return true;
    };
    auto clearOfViews = [&](double u) {
        return !g.StruckByViews({world(u - half, v0), across, 2 * half, kDimTextHeight}, false);
    };
    double u = home;
    if (!clearOfExtensionLines(home)) {
        const std::optional<double> offset =
            zum::core::NearestClearOffset(0.5, 1, static_cast<int>(length * s), {1, -1}, [&](double d) {
                const double next = home + d;
                return next - half >= kDimTickReach && next + half <= length * s - kDimTickReach &&
                       clearOfExtensionLines(next) && clearOfViews(next);
            });
        if (offset) {
            u = home + *offset;
            acrossValueMoved.push_back({u0, u});
        }
    }
    const Point box[] = {world(u - half, v0), world(u + half, v0), world(u + half, v1), world(u - half, v1)};
    for (int k = 0; k < 4; ++k) acrossValueEdges.push_back({box[k], box[(k + 1) % 4]});
    acrossValueBoxes.push_back({box[0], 2 * half});
    for (const double end : {0.0, length * s})
        acrossStubs.push_back({world(end, -2 * kDimTickReach), world(end, 2 * kDimTickReach)});
}

// The pieces of the chain across the box, from its centre line outwards
// (none on one span).
std::vector<double> GeneralDrawing::HalfPlanBox::chainPieces() const {
    return g.n1 == 2   ? std::vector<double>{g.d5 / 2, g.l1}
           : g.n1 == 3 ? std::vector<double>{g.l2 / 2, g.d5, g.l1}
           : g.n1 == 4 ? std::vector<double>{g.d5 / 2, g.l2, g.d5, g.l1}
                       : std::vector<double>{};
}

// Whether the chain across the box at u, its line and the extension lines
// across it where its pieces meet, keeps clear of every value of the
// dimensions across the tracks.
bool GeneralDrawing::HalfPlanBox::chainClear(double u) const {
    std::vector<double> bounds = {-hw, g.d4};
    double edge = -hw;
    for (const double piece : chainPieces()) bounds.push_back(edge += piece);
    const double reach = 2 * kDimTickReach / s;
    for (const ValueBox& b : acrossValueBoxes) {
        if (SegmentMeetsBox(at(u, -hw), at(u, g.d4), b.corner, across, b.width, kDimTextHeight, kLabelClearance))
            return false;
        for (const double v : bounds)
            if (SegmentMeetsBox(at(u - reach, v), at(u + reach, v), b.corner, across, b.width, kDimTextHeight,
                                kLabelClearance))
                return false;
    }
    return true;
}

// A piece too short for its value has it beside, before or after it: with
// the chain at u, one of the two must be clear as well.
bool GeneralDrawing::HalfPlanBox::besideRoom(double u) const {
    const std::vector<double> pieces = chainPieces();
    double from = -hw;
    for (const double piece : pieces) {
        const double length = piece * s, w = DimValueWidth(piece);
        const Point start = at(u, from);
        from += piece;
        if (length >= w + 2 * kDimTickReach) continue;
        const double reach = kDimBesideGap + w + kDimValueShift;
        auto corner = [&](int side) {
            const double along = side > 0 ? length + kDimBesideGap : -(kDimBesideGap + w);
            return Point{start.x - kDimTextOffset, start.y + along};
        };
        // The side the run takes (beyond the end where that is clear of
        // the dimensions across the tracks, else before the start)...
        auto clearSide = [&](int side) {
            return clear(corner(side), 90, w, kDimTextHeight) &&
                   clear({start.x, start.y + (side > 0 ? length : -reach)}, 90, reach, 0);
        };
        // The crossing angle's text, written after the constructor,
        // counts too.
        const AngleText t = angleText();
        const Point textCorner = {t.side > 0 ? t.at.x : t.at.x - t.width, t.at.y};
        auto offText = [&](int side) {
            const Point c = corner(side);
            const double r = 90 * kRadPerDegree;
            const Point box[] = {c, {c.x + w * std::cos(r), c.y + w * std::sin(r)},
                                 {c.x + w * std::cos(r) - kDimTextHeight * std::sin(r),
                                  c.y + w * std::sin(r) + kDimTextHeight * std::cos(r)},
                                 {c.x - kDimTextHeight * std::sin(r), c.y + kDimTextHeight * std::cos(r)}};
            for (int e = 0; e < 4; ++e)
                if (SegmentMeetsBox(box[e], box[(e + 1) % 4], textCorner, 0, t.width, 3.5, kLabelClearance))
                    return false;
            return true;
        };
        const int side = clearSide(1) && offText(1) ? 1 : clearSide(-1) && offText(-1) ? -1 : 0;
        // ... must not stand on an end face, a cantilever line or a track either.
        bool room = side != 0;
        for (const double u0 : {eL, eR, cLu, cRu, tLu, tRu})
            room = room && !SegmentMeetsBox(at(u0, 0), P(u0, hw), corner(side), 90, w, kDimTextHeight,
                                            kLabelClearance);
        if (!room) return false;
    }
    return true;
}

// The chain across the box must not run through a value of the dimensions
// across the tracks: where it would, it moves along the box, a paper unit at
// a time either way, to the nearest place clear of them.
void GeneralDrawing::HalfPlanBox::placeChainAcross() {
    if (g.n1 >= 2 && !chainClear(uc)) {
        const std::optional<int> steps = zum::core::NearestClearStep(1, 10, {1, -1}, [&](int n) {
            const double u = uc + n / s;
            return chainClear(u) && besideRoom(u);
        });
        if (steps) uc += *steps / s;
    }
    // The chain across the box from its centre line, from two spans on.
    if (g.n1 >= 2) acrossLines.push_back({at(uc, -hw), at(uc, g.d4)});
}

void GeneralDrawing::HalfPlanBox::Caption() {
    // Over the middle of the box where no dimension across the tracks
    // reaches it, else the nearest place along the box that is clear.
    double xt = xCaption;
    if (!clear({xt, yt}, 0, 12, 20 * s + 3.5)) {
        const std::optional<int> steps = zum::core::NearestClearStep(
            1, 10, {1, -1}, [&](int n) { return clear({xCaption + n * 6.0, yt}, 0, 12, 20 * s + 3.5); });
        if (steps) xt = xCaption + *steps * 6.0;
    }
    g.Line({xt, yt}, {xt + 12, yt}, layer, 7);
    g.Line({xt, yt + 10 * s}, {xt + 12, yt + 10 * s}, layer, 5);
    g.Text({xt, yt + 20 * s}, 3.5, 0, "半平面", 0, layer, 7);
}

void GeneralDrawing::HalfPlanBox::SectionMarks() {
    // On the right beyond the wall's dimensions (a front wall that follows
    // the skew reaches further and has its dimensions 50 further out).
    const double reach = g.l4 + g.l5 + g.w7;
    const double rightReach = g.a1 > 0 ? reach : g.HalfPlanWallLength(false) + 50;
    for (const auto& [u, dir] : {std::pair{-reach + 120, -1.0}, std::pair{lb + rightReach + 120, 1.0}}) {
        const Point m = at(u, 0);
        g.Text({m.x, m.y + 0.5}, 3.5, 0, " 1", 1, layer, 5);
        const Point end = {m.x + 3 * dir, m.y}, top = {end.x, end.y + 6};
        g.Line(m, end, layer, 5);
        g.Line(end, top, layer, 5);
        g.Line(top, {top.x + 0.5 * dir, top.y - 1.5}, layer, 5);
    }
}

void GeneralDrawing::HalfPlanBox::Outline() {
    if (g.a1 > 0) {
        g.Pline({at(0, 0), at(0, g.d4), at(lb, g.d4), at(lb, 0), at(eR, 0), P(eR, hw)}, false, layer, 5);
        g.Line(P(eL, hw), at(eL, 0), layer, 5);
        g.Line(at(eL, 0), at(0, 0), layer, 5);
    } else {
        g.Pline({at(lb, 0), at(lb, g.d4), at(0, g.d4), at(0, 0), at(eL, 0), P(eL, hw)}, false, layer, 5);
        g.Line(P(eR, hw), at(eR, 0), layer, 5);
        g.Line(at(eR, 0), at(lb, 0), layer, 5);
    }
}

void GeneralDrawing::HalfPlanBox::TracksAndChainAlong() {
    trackLine(g.a1 > 0 ? tLu : tRu);
    if (g.a1 > 0) {
        if (g.f1 != 0) acrossDim(eL, cL);
        acrossDim(cLu, wL - cL);
    } else {
        if (g.f1 != 0) acrossDim(eR, cR);
        acrossDim(cRu, wR - cR);
    }
    trackLine(g.a1 > 0 ? tRu : tLu);

    const double uCentre = depth(eL, hw).x;
    g.Dimension(at(uCentre, -hw - 140), 0, lw * s, lw);
    g.HorizontalChain(at(uCentre, 0).x, 1, at(0, -hw - 100).y, 0,
                      {{cL / sinA, g.f1 != 0},
                       {(wL - cL) / sinA, true},
                       {g.w3 / sinA, true},
                       {(wR - cR) / sinA, true},
                       {cR / sinA, g.f1 != 0}});
}

GeneralDrawing::HalfPlanBox::AngleText GeneralDrawing::HalfPlanBox::angleText() const {
    const Point q = depth(g.a1 > 0 ? tLu : tRu, hw);
    auto fromQ = [&](double du, double dv) { return at(q.x + du, q.y + dv); };
    const double arcEnd = g.obtuse ? 3.141592653589793 : 0;
    // The text just under the centre line, on the side the arc opens to.
    // Above the line the dimensions across the tracks start at the arc's
    // corner; below it, on that side, no line of the view runs between the
    // centre line and the chain along the box (the track leans the other
    // way there).
    AngleText t;
    const double side = -kappa * std::cos(arcEnd);   // 1: the arc opens to the right
    const std::string angle = platform::StrFormat("%.2lf°", g.PrintedCrossingAngle());
    const double width = zum::core::RenderedTextWidth(angle, 3.5, 0.8);
    // Where an extension line of a dimension across the tracks reaches
    // down into it, the text goes lower, clear of it.
    auto textClear = [&](Point at) {
        const double x = side > 0 ? at.x : at.x - width;
        for (const auto& [a, b] : acrossStubs)
            if (SegmentMeetsBox(a, b, {x, at.y}, 0, width, 3.5, kLabelClearance)) return false;
        return true;
    };
    // An obtuse crossing has its text on the side the track runs on below
    // the centre line: where the track runs into the text, the text moves
    // out along the centre line, 5 cm at a time, to the first place clear
    // of the track by kLabelClearance.
    const Point trackFoot = fromQ(kappa * 100 / tanA, -100);
    auto trackClear = [&](Point at, double margin) {
        const double x = side > 0 ? at.x : at.x - width;
        return !SegmentMeetsBox(fromQ(0, 0), trackFoot, {x, at.y}, 0, width, 3.5, margin);
    };
    // The depth under the centre line at a place out along it: 45 cm, else
    // the first 5 cm lower clear of the extension lines, down to 75.
    auto depthAt = [&](double along) {
        return zum::core::NearestClearOffset(5.0, 0, 5, {1}, [&](double lower) {
                   return textClear(fromQ(along * side, -(45 + lower)));
               }).value_or(30) + 45;
    };
    double below = depthAt(30);
    double out = 30;
    if (!trackClear(fromQ(out * side, -below), 0)) {
        const std::optional<double> along = zum::core::NearestClearOffset(5.0, 7, 60, {1}, [&](double a) {
            const double lower = depthAt(a);
            return textClear(fromQ(a * side, -lower)) && trackClear(fromQ(a * side, -lower), kLabelClearance);
        });
        if (along) out = *along, below = depthAt(*along);
    }
    t.at = fromQ(out * side, -below);
    t.width = width, t.side = side, t.text = angle;
    return t;
}

void GeneralDrawing::HalfPlanBox::CrossingAngle() {
    // A two-chord arc: the acute angle opens towards the rear end; an obtuse
    // crossing, drawn as its mirror, opens towards the other end.
    const Point q = depth(g.a1 > 0 ? tLu : tRu, hw);
    auto fromQ = [&](double du, double dv) { return at(q.x + du, q.y + dv); };
    // The direction at t from the rear end's side of the centre line.
    auto ray = [&](double t, double r) { return fromQ(-r * kappa * std::cos(t), r * std::sin(t)); };
    const double arcEnd = g.obtuse ? 3.141592653589793 : 0;
    const double arcMid = (A + arcEnd) / 2;
    g.Line(ray(A, 60), ray(arcMid, 60), layer, 1);
    g.Line(ray(arcMid, 60), ray(arcEnd, 60), layer, 1);
    const AngleText t = angleText();
    const Point text = t.at;
    const double width = t.width, side = t.side;
    const std::string& angle = t.text;
    g.Text(text, 3.5, 0, angle, side > 0 ? 0 : 2, layer, 1);
    // Values placed later keep clear of it.
    const double left = side > 0 ? text.x : text.x - width;
    const Point box[] = {{left, text.y}, {left + width, text.y}, {left + width, text.y + 3.5}, {left, text.y + 3.5}};
    for (int k = 0; k < 4; ++k) acrossValueEdges.push_back({box[k], box[(k + 1) % 4]});
}

void GeneralDrawing::HalfPlanBox::AcrossAndTailWalls() {
    if (g.a1 > 0) {
        acrossDim(tLu, g.w3);
        acrossDim(tRu, wR - cR);
        if (g.f1 != 0) acrossDim(cRu, cR);
    } else {
        acrossDim(tRu, g.w3);
        acrossDim(tLu, wL - cL);
        if (g.f1 != 0) acrossDim(cLu, cL);
    }
    if (g.f1 != 0) {
        // The tail walls 60 inside the side wall, each value over its piece,
        // or beside it (outwards first), or nearer the side wall or deeper,
        // where a dimension across the tracks runs through the value.
        // The depths 15 apart: -60, then -45, -75, -30, -90.
        struct TailWall {
            double u0, length;
            int outwards;
        };
        for (const TailWall& wall : {TailWall{0.0, tL, -1}, TailWall{eR, tR, 1}}) {
            double v = -60;
            int side = 0;
            std::optional<int> beside;
            const std::optional<int> deeper = zum::core::NearestClearStep(0, 2, {1, -1}, [&](int n) {
                beside = zum::core::NearestClearStep(0, 1, {wall.outwards, -wall.outwards}, [&](int b) {
                    return valueClear(at(wall.u0, -60.0 + 15 * n), 0, wall.length,
                                      ValueCentre(wall.length * s, wall.length, b));
                });
                return beside.has_value();
            });
            if (deeper) v = -60.0 + 15 * *deeper, side = *beside;
            if (side == 0)
                g.Dimension(at(wall.u0, v), 0, wall.length * s, wall.length);
            else
                g.DimensionBeside(at(wall.u0, v), 0, wall.length * s, wall.length, side);
        }
    }
}

void GeneralDrawing::HalfPlanBox::HiddenLinesAndHaunch() {
    dashed({eRear, 0}, lw);
    g.Pline({at(cRear, 0), P(cRear, hw)}, false, layer, 2);
    // The haunch: its value beside it, below or above, where a dimension
    // across the tracks runs through it over the piece.
    {
        const Point from = P(cRear, g.h5 * g.m1);
        const double length = g.h5 * g.m1 * s, value = g.h5 * g.m1;
        if (valueClear(from, 90, value, ValueCentre(length, value, 0)))
            g.Dimension(from, 90, length, value);
        else if (valueClear(from, 90, value, ValueCentre(length, value, -1)))
            g.DimensionBeside(from, 90, length, value, -1);
        else
            g.DimensionBeside(from, 90, length, value, 1);
    }
    dashed(depth(cRear, g.h5 * g.m1), hiddenLength);
    g.Pline({at(cFront, 0), P(cFront, hw)}, false, layer, 2);
}

void GeneralDrawing::HalfPlanBox::CentreLine() {
    // From 60 beyond the rear end face to beyond the front one.
    const Point z = depth(eRear, hw);
    for (int k = 0; k < kMaxPatternSteps && 60.0 * k < lw + 80; ++k) {
        const double r = 60.0 * k;
        g.Line(at(z.x + kappa * (r - 15), z.y), at(z.x + kappa * (r - 11), z.y), layer, 1);
        g.Pline({at(z.x + kappa * (r - 60), z.y), at(z.x + kappa * (r - 26), z.y)}, false, layer, 1);
    }
}

void GeneralDrawing::HalfPlanBox::SlabFacesAndCrossChain() {
    auto hidden = [&](double d) { dashed(depth(cRear, d), hiddenLength); };
    // A value beside its piece keeps clear of the dimensions across the
    // tracks and their values. The chain runs over the square half of the
    // box: with equal spans it prints the values of the half cross-section's
    // square half, which add up to the half that view prints.
    auto crossChain = [&](const std::vector<ChainPiece>& pieces) {
        std::vector<RunPiece> run;
        for (const ChainPiece& piece : pieces)
            run.push_back({std::fabs(piece.length) * s, std::fabs(piece.length), piece.drawn});
        const std::vector<double> shared = g.unequalSpans ? std::vector<double>{} : g.SquareHalfValues();
        if (shared.size() == run.size())
            for (size_t i = 0; i < run.size(); ++i) run[i].value = shared[i];
        g.DimensionRun(at(uc, -hw), 90, run, true, true,
                       [&](Point corner, double angleDeg, double width, double height) {
                           return clear(corner, angleDeg, width, height);
                       });
    };
    switch (g.n1) {
        case 2:
            hidden(g.l1 - g.h5 * g.m1);
            hidden(g.l1);
            crossChain({{g.d5 / 2, true}, {g.l1, true}, {g.d4, true}});
            break;
        case 3:
            hidden(g.l1 + g.d5 + g.h6 * g.m2);
            crossChain({{g.l2 / 2, true}, {g.d5, true}, {g.l1, true}, {g.d4, true}});
            hidden(g.l1 + g.d5);
            hidden(g.l1);
            hidden(g.l1 - g.h5 * g.m1);
            break;
        case 4:
            hidden(g.l1 + g.d5 + g.l2);
            crossChain({{g.d5 / 2, true}, {g.l2, true}, {g.d5, true}, {g.l1, true}, {g.d4, true}});
            hidden(g.l1 + g.d5 + g.l2 - g.h6 * g.m2);
            hidden(g.l1 + g.d5 + g.h6 * g.m2);
            hidden(g.l1 + g.d5);
            hidden(g.l1);
            hidden(g.l1 - g.h5 * g.m1);
            break;
        default:
            break;
    }
}

void GeneralDrawing::DrawHalfPlanBox(double& x, double& y) {
    const ViewScope scope(*this);
    HalfPlanBox box(*this, x, y);
    box.Caption();
    box.SectionMarks();
    box.Outline();
    box.TracksAndChainAlong();
    box.CrossingAngle();
    box.AcrossAndTailWalls();
    box.HiddenLinesAndHaunch();
    box.CentreLine();
    box.SlabFacesAndCrossChain();
    x = box.NextX();
}

}  // namespace zum::general_drawing
