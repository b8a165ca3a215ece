#pragma once
// Drawing the plan of the cutting-edge sheet. Positions are paper units
// about the plan's origin (X, Y); a mirrored plan turns every x offset from
// X and every x component of a direction, so that one description serves
// a drawing and its mirror image.
#include <cmath>
#include <string>
#include <vector>

#include "core/checked_number.h"
#include "cutting_edge/sheet_writer.h"

namespace zum::cutting_edge {

// One piece of a dimension chain: the length drawn (mm), the value
// printed, and whether it is drawn at all (a piece left out still moves
// the start of the next).
struct ChainPiece {
    double drawn;
    double printed;
    bool shown = true;
};

// A side wall across the plan: its thickness and the margin from its outer
// face to its outermost tail-wall bar. The bars (diameter barDiameter, at
// spacing) are centred in the wall.
struct WallBars {
    double thickness;
    double margin;
};
inline WallBars TailWallBars(double wall, double barDiameter, double spacing) {
    const int count = BoundedInt((wall - 62 - barDiameter) / spacing, -kMaxPatternSteps, kMaxPatternSteps) + 1;
    return {wall, (wall - (count - 1) * spacing) / 2};
}

class PlanPen {
public:
    PlanPen(const SheetWriter& writer, Pt origin, double scale, bool mirror)
        : m_w(writer), m_o(origin), m_s(scale), m_m(mirror ? -1.0 : 1.0) {}

    // The point at offsets (dx, dy) from the origin; a vector (dx, dy).
    Pt P(double dx, double dy) const { return {m_o.x + m_m * dx, m_o.y + dy}; }
    Pt V(double dx, double dy) const { return {m_m * dx, dy}; }
    // A justification as the unmirrored drawing states it.
    int J(int justification) const {
        if (m_m > 0 || justification == kCentre) return justification;
        return justification == kLeft ? kRight : kLeft;
    }

    void Poly(const std::vector<Pt>& points, int colour, int closedFlag = 0) const {
        m_w.Polyline(points, closedFlag, 0, kLayer, colour);
    }
    void Line(Pt a, Pt b, int colour) const { m_w.Line(a, b, kLayer, colour); }
    // Justification as written on the sheet (already resolved).
    void Text(Pt at, double height, double rotation, const std::string& text, int justification, int colour = 1) const {
        m_w.Text(at, height, rotation, text, justification, kLayer, colour);
    }
    void Dim(Pt at, double angle, double length_mm, double printed) const {
        m_w.Dim(at, angle, m_s * length_mm, printed);
    }
    // Pieces laid end to end from start along the unit direction dir, each
    // dimension drawn in the direction angle (degrees). A piece that comes
    // out shorter than nothing (a slab too narrow at a steep skew for the
    // run it measures) moves the next one back but is not dimensioned: a
    // printed length is never negative.
    void Chain(Pt start, Pt dir, double angle, const std::vector<ChainPiece>& pieces) const {
        for (const ChainPiece& piece : pieces) {
            if (piece.shown && !(piece.printed < 0)) Dim(start, angle, piece.drawn, piece.printed);
            start = start + m_s * piece.drawn * dir;
        }
    }
    // A section mark on the outer face of the lower wall (y0 offset from the
    // origin): a stroke of 500 s along the face (toward -1 left, 1 right), one
    // up, a barb to barbDx along and 240 s up, and the digit at digitDx.
    void FaceMark(double y0, double xOff, double toward, double barbDx, double digitDx, const char* digit) const {
        const Pt a = P(xOff, y0);
        const Pt b = a + V(toward * 500 * m_s, 0);
        const Pt top = b + Pt{0, 500 * m_s};
        Poly({a, b}, 5);
        Poly({b, top}, 5);
        Poly({top, P(xOff + barbDx, y0 + 240 * m_s)}, 5);
        Text(P(xOff + digitDx, y0 + 80 * m_s), 2.5, 0, digit, J(kLeft));
    }
    // The box across both walls, upwards from the outer face of the lower
    // wall: the wall bars' margins, the walls and the clear width. Both
    // walls are drawn as drawn, the clear width as B; the pieces print the
    // lower and the upper wall's own values and W. A margin of half a
    // millimetre is printed whole (half up) and the bars' piece takes what
    // is left, so that the printed pieces add up to the wall.
    void WidthChain(Pt start, WallBars drawn, WallBars lower, WallBars upper, double B, double W) const {
        const double m = drawn.margin, inner = drawn.thickness - 2 * m;
        const double ml = std::floor(lower.margin + 0.5), mu = std::floor(upper.margin + 0.5);
        Chain(start, {0, 1}, 90,
              {{m, ml},
               {inner, lower.thickness - 2 * ml},
               {m, ml},
               {B, W},
               {m, mu},
               {inner, upper.thickness - 2 * mu},
               {m, mu}});
    }
    // The same chain read from its far end back to start.
    void ChainFromEnd(Pt start, Pt dir, double angle, const std::vector<ChainPiece>& pieces) const {
        double total = 0;
        for (const ChainPiece& piece : pieces) total += piece.drawn;
        std::vector<ChainPiece> reversed(pieces.rbegin(), pieces.rend());
        Chain(start + m_s * total * dir, -dir, angle, reversed);
    }

    static constexpr const char* kLayer = "平面图";

private:
    const SheetWriter& m_w;
    Pt m_o;
    double m_s;
    double m_m;
};

// Where a bar from p along the unit direction dir for len paper units ends
// when it is cut at the horizontal wall-bar line y = lineY: at the crossing
// when its free end would lie more than 1 paper unit beyond the line, seen
// from the side the bar starts on; otherwise at its full length. A bar that
// runs along the line (at a square end, where the cosine of the skew is a
// rounding residue) never crosses it and keeps its length.
inline Pt CutAtLine(Pt p, Pt dir, double len, double lineY) {
    const Pt end = p + len * dir;
    const double from = p.y - lineY, to = end.y - lineY;
    const bool beyond = from > 0 ? to < -1 : from < 0 ? to > 1 : std::fabs(to) > 1;
    if (beyond) return p + (-from / dir.y) * dir;
    return end;
}

// Where the line from p along dir meets y = lineY (p itself when it never does).
inline Pt MeetLine(Pt p, Pt dir, double lineY) {
    if (std::fabs(dir.y) < 1e-12) return p;
    return p + ((lineY - p.y) / dir.y) * dir;
}

}  // namespace zum::cutting_edge
