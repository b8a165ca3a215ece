/*
 * Builds the schematic frames from wall thicknesses and clear spans and paints them on a sketch.
 * MakeFrame has Build lay walls and cells from left to right, then shortens the symmetric kinds by
 * setting axis and cut. DrawFrame works from that shape alone: it fills the outer rectangle as
 * concrete, paints the cells over it and strokes the lines last, so that no fill covers them. The
 * sketch's view has to be set before drawing, because the frame's coordinates are converted
 * through it.
 */
#include "resources/pictures/frame_shape.h"

#include <algorithm>

namespace zum::resources::pictures {
namespace {

struct CellSpec {
    double clear, top, bottom;  // clear span, top and bottom slab thickness
    Haunch topHaunch, boss;     // at both ends unless set apart below
    // A negative a marks that no separate right haunch is given; 0 counts as given.
    Haunch topRightHaunch{-1, -1};
};

// Needs one wall more than cells, as the two alternate while x runs along the frame. Walls of 700
// and 700 around a clear span of 8000 give a wall from 0 to 700, a cell to 8700 and a wall to
// 9400.
FrameShape Build(double height, const std::vector<double>& walls, const std::vector<CellSpec>& cells) {
    FrameShape f;
    f.height = height;
    double x = 0;
    for (size_t i = 0; i < walls.size(); ++i) {
        f.walls.push_back({x, x + walls[i]});
        x += walls[i];
        if (i < cells.size()) {
            const CellSpec& s = cells[i];
            Cell c;
            c.left = x;
            c.right = x + s.clear;
            c.top = height - s.top;
            c.bottom = s.bottom;
            c.topLeft = s.topHaunch;
            c.topRight = s.topRightHaunch.a >= 0 ? s.topRightHaunch : s.topHaunch;
            c.bottomLeft = c.bottomRight = s.boss;
            f.cells.push_back(c);
            x += s.clear;
        }
    }
    // The full width for now; the half frames lower it afterwards.
    f.cut = x;
    return f;
}

}  // namespace

double FrameShape::Right() const { return std::min(cut, walls.back().right); }

// Both faces count as part of the cell; over a wall or outside the frame the result is null. The
// pointer leads into cells, so it must not outlive the frame.
const Cell* FrameShape::CellAt(double x) const {
    for (const Cell& c : cells)
        if (x >= c.left && x <= c.right) return &c;
    return nullptr;
}

// A cell that starts exactly at the cut is left out, since nothing of it would show.
std::vector<const Cell*> FrameShape::VisibleCells() const {
    std::vector<const Cell*> out;
    for (const Cell& c : cells)
        if (c.left < cut) out.push_back(&c);
    return out;
}

FrameShape MakeFrame(FrameKind kind) {
    FrameShape f;
    switch (kind) {
        case FrameKind::OneSpan:
            f = Build(5600, {700, 700}, {{8000, 700, 800, {1100, 450}, {800, 350}}});
            // The middle of the clear span: 700 + 4000 = 4700.
            f.axis = f.cut = f.cells[0].left + 4000;
            break;
        case FrameKind::TwoSpans:
            f = Build(5600, {650, 700, 650}, {{6000, 650, 750, {1000, 400}, {700, 300}},
                                              {6000, 650, 750, {1000, 400}, {700, 300}}});
            f.axis = f.walls[1].Centre();
            // 1400 past the wall is beyond the haunch's 1000 and the boss's 700, so the cut
            // crosses both slabs at their plain thickness.
            f.cut = f.walls[1].right + 1400;
            break;
        case FrameKind::ThreeSpans: {
            const Haunch edge{900, 400}, middle{1000, 450}, boss{700, 300};
            f = Build(5000, {600, 600, 600, 600}, {{5000, 600, 700, edge, boss},
                                                   {6000, 600, 700, middle, boss},
                                                   {5000, 600, 700, edge, boss}});
            f.axis = f.cut = (f.cells[1].left + f.cells[1].right) / 2;
            break;
        }
        case FrameKind::FourSpans: {
            const Haunch edge{900, 400}, middle{1000, 450}, boss{700, 300};
            f = Build(4800, {600, 600, 650, 600, 600}, {{4600, 600, 700, edge, boss},
                                                        {4800, 600, 700, middle, boss},
                                                        {4800, 600, 700, middle, boss},
                                                        {4600, 600, 700, edge, boss}});
            f.axis = f.walls[2].Centre();
            f.cut = f.walls[2].right + 1400;
            break;
        }
        case FrameKind::TwoUnequal:
            // axis stays at -1 and cut at the full width, so this frame is drawn whole.
            f = Build(5600, {650, 700, 600}, {{7000, 700, 800, {1000, 400}, {700, 300}},
                                              {5000, 550, 650, {800, 350}, {550, 250}}});
            break;
    }
    return f;
}

std::vector<Point> CellOutline(const Sketch& s, const Cell& c, double cut, bool& closed) {
    closed = c.right <= cut;
    if (closed) {
        return {s.P(c.left, c.top - c.topLeft.b),        s.P(c.left + c.topLeft.a, c.top),
                s.P(c.right - c.topRight.a, c.top),      s.P(c.right, c.top - c.topRight.b),
                s.P(c.right, c.bottom + c.bottomRight.b), s.P(c.right - c.bottomRight.a, c.bottom),
                s.P(c.left + c.bottomLeft.a, c.bottom),  s.P(c.left, c.bottom + c.bottomLeft.b)};
    }
    // Starts and ends at the cut, so a stroked outline stays open on that side.
    return {s.P(cut, c.top),
            s.P(c.left + c.topLeft.a, c.top),
            s.P(c.left, c.top - c.topLeft.b),
            s.P(c.left, c.bottom + c.bottomLeft.b),
            s.P(c.left + c.bottomLeft.a, c.bottom),
            s.P(cut, c.bottom)};
}

void DrawFrame(Sketch& s, const FrameShape& f) {
    const double left = f.walls.front().left, right = f.Right();
    const std::vector<Point> outer = {s.P(left, f.height), s.P(right, f.height), s.P(right, 0), s.P(left, 0)};
    s.Fill(outer, kConcrete);
    for (const Cell* c : f.VisibleCells()) {
        bool closed = false;
        s.Fill(CellOutline(s, *c, f.cut, closed), kPaper);
    }
    s.Pen(PenStyle::Solid, 2, kInk);
    const bool halfOpen = f.cut < f.walls.back().right;
    if (halfOpen) {
        s.Polyline({s.P(right, f.height), s.P(left, f.height), s.P(left, 0), s.P(right, 0)});
    } else {
        std::vector<Point> closedOuter = outer;
        closedOuter.push_back(outer.front());
        s.Polyline(closedOuter);
    }
    for (const Cell* c : f.VisibleCells()) {
        bool closed = false;
        std::vector<Point> outline = CellOutline(s, *c, f.cut, closed);
        if (closed) outline.push_back(outline.front());
        s.Polyline(outline);
    }
    if (halfOpen && f.cut > f.axis + 1) {
        // A wall stands on the axis: the frame is broken off a little past it.
        s.Pen(PenStyle::Solid, 1, kInk);
        // With two spans the cut at 8750 lies in the second cell, which gives slabs from 4950 to
        // 5600 and from 0 to 750.
        const Cell* c = f.CellAt(f.cut);
        const double top = c ? c->top : f.height, bottom = c ? c->bottom : 0;
        for (const auto& slab : {std::pair<double, double>{top, f.height}, std::pair<double, double>{0, bottom}}) {
            const Point a = s.P(f.cut, slab.first), b = s.P(f.cut, slab.second);
            const int mid = (a.y + b.y) / 2;
            // Overshoots both faces of the slab by 3 pixels and zigzags about its middle; pixel y
            // grows downwards, so a is the lower end.
            s.Polyline({{a.x, a.y + 3}, {a.x, mid + 3}, {a.x - 3, mid}, {a.x + 3, mid - 2}, {a.x, mid - 5}, {b.x, b.y - 3}});
        }
    }
    if (f.axis >= 0) {
        s.Pen(PenStyle::Dash, 1, kAxis);
        s.Line({s.X(f.axis), s.Y(f.height) - 14}, {s.X(f.axis), s.Y(0) + 14});
    }
}

}  // namespace zum::resources::pictures
