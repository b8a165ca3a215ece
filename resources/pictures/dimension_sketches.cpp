// The half-frame sketches of the structure dimension dialogs: the frame with
// its haunches and bosses, every dimension of the dialog as a dimension line
// labelled with the symbol the dialog gives it, and a small plan that shows
// the width B and the crossing angle of the frame with the line.
#include <algorithm>
#include <cmath>

#include "resources/pictures/frame_shape.h"
#include "resources/pictures/picture_set.h"

namespace zum::resources::pictures {
namespace {

constexpr const char* kCrossingAngle = "桥交角";

// A haunch (top) or boss (bottom) of a cell dimensioned by its length a and
// height b; at the right end of the cell when right is set.
void DimensionHaunch(Sketch& s, const Cell& c, bool top, bool right, const char* aLabel, const char* bLabel) {
    const Haunch h = top ? (right ? c.topRight : c.topLeft) : (right ? c.bottomRight : c.bottomLeft);
    const double face = right ? c.right : c.left;
    const double along = right ? face - h.a : face + h.a;  // where the haunch meets the slab
    const double slab = top ? c.top : c.bottom;
    const double tip = top ? slab - h.b : slab + h.b;      // where it meets the wall
    const int away = top ? 12 : -12;                      // into the cell
    s.DimH(s.P(face, tip), s.P(along, slab), s.Y(tip) + away, aLabel);
    const int side = right ? -12 : 12;
    s.DimV(s.P(along, slab), s.P(face, tip), s.X(along) + side, bLabel);
}

// The plan: the frame's outline between the two edges parallel to the
// line, its walls crossing the line at the crossing angle.
void DrawPlan(Sketch& s, const Box& region) {
    const double angle = 60.0 * 3.14159265358979 / 180.0;
    const int depth = std::min(region.bottom - region.top - 24, 78);
    const int shift = static_cast<int>(std::lround(depth / std::tan(angle)));
    const int length = std::min(region.right - region.left - shift - 44, 150);
    const int x0 = region.left + 14, yBottom = (region.top + region.bottom + depth) / 2, yTop = yBottom - depth;
    const Point bl{x0, yBottom}, br{x0 + length, yBottom}, tr{x0 + length + shift, yTop}, tl{x0 + shift, yTop};
    s.Fill({bl, br, tr, tl}, kConcrete);
    s.Pen(PenStyle::Solid, 2, kInk);
    s.Polyline({bl, br, tr, tl, bl});
    // The line and the road axis through the middle of the plan.
    const Point centre{x0 + (length + shift) / 2, (yTop + yBottom) / 2};
    s.Pen(PenStyle::Dash, 1, kAxis);
    s.Line({bl.x - 10, centre.y}, {tr.x + 10, centre.y});
    const int run = depth / 2 + 10;
    const int dx = static_cast<int>(std::lround(run / std::tan(angle)));
    s.Line({centre.x - dx, centre.y + run}, {centre.x + dx, centre.y - run});
    // The crossing angle between them.
    s.Pen(PenStyle::Solid, 1, kDimension);
    std::vector<Point> arc;
    const int radius = 24;
    for (int k = 0; k <= 12; ++k) {
        const double t = angle * k / 12;
        arc.push_back({centre.x + static_cast<int>(std::lround(radius * std::cos(t))),
                       centre.y - static_cast<int>(std::lround(radius * std::sin(t)))});
    }
    s.Polyline(arc);
    s.Leader(arc[6], kCrossingAngle, {{1, -1}, {1, 0}, {0, -1}}, kDimension);
    // The width of the frame, square to the line.
    s.DimV(tr, br, tr.x + 12, "B");
}

struct Layout {
    double scale;
    int originX, originY;
    Box plan;
};

void DrawDimensionSketch(Sketch& s, FrameKind kind) {
    const FrameShape f = MakeFrame(kind);
    const bool half = f.axis >= 0;
    const bool twoRows = kind != FrameKind::OneSpan && kind != FrameKind::TwoSpans;
    const int marginLeft = 40, marginRight = half ? 8 : 30;
    const int marginTop = twoRows ? 56 : 40, marginBottom = 36;
    const double width = f.Right() - f.walls.front().left;
    const int w = s.Width(), h = s.Height();
    // The plan beside the frame or under it, whichever leaves the frame larger.
    const int planWidth = 150, planHeight = 104;
    const double besideScale =
        std::min((w - marginLeft - marginRight - planWidth) / width, (h - marginTop - marginBottom) / f.height);
    const double underScale =
        std::min((w - marginLeft - marginRight) / width, (h - marginTop - marginBottom - planHeight) / f.height);
    Layout layout;
    if (besideScale >= underScale) {
        layout.scale = besideScale;
        layout.originX = marginLeft;
        layout.originY = marginTop + static_cast<int>(f.height * besideScale);
        layout.plan = {w - planWidth, 4, w - 4, std::min(h - 4, 4 + planHeight + 20)};
    } else {
        layout.scale = underScale;
        const int frameWidth = static_cast<int>(width * underScale);
        layout.originX = marginLeft + (w - marginLeft - marginRight - frameWidth) / 2;
        layout.originY = marginTop + static_cast<int>(f.height * underScale);
        layout.plan = {(w - planWidth - 60) / 2, layout.originY + marginBottom - 4, (w + planWidth + 60) / 2, h - 2};
    }
    s.SetView(layout.scale, layout.originX, layout.originY);
    DrawFrame(s, f);
    const double left = f.walls.front().left, H = f.height;
    const Point topLeft = s.P(left, H), bottomLeft = s.P(left, 0);
    const int topY = s.Y(H), bottomY = s.Y(0);

    // Overall sizes: L across the top, H at the left. Where the picture ends
    // at the axis (one and three spans) the lines along the frame reach the
    // axis only, and say that they measure half of their length.
    const bool cutAtAxis = half && f.cut <= f.axis + 1;
    const double right = half ? f.axis : f.walls.back().right;
    s.DimH(topLeft, s.P(right, H), topY - (twoRows ? 36 : 20), cutAtAxis ? "L/2" : "L", half);
    s.DimV(bottomLeft, topLeft, s.X(left) - 18, "H");

    // The spans between wall axes on the row under L.
    const int spanRow = topY - 17;
    switch (kind) {
        case FrameKind::ThreeSpans:
            s.DimH(s.P(f.walls[1].Centre(), H), s.P(f.axis, H), spanRow, "L2/2", true);
            break;
        case FrameKind::FourSpans:
            s.DimH(s.P(f.walls[1].Centre(), H), s.P(f.axis, H), spanRow, "L2");
            break;
        case FrameKind::TwoUnequal:
            s.DimH(topLeft, s.P(f.walls[1].Centre(), H), spanRow, "L1");
            s.DimH(s.P(f.walls[1].Centre(), H), s.P(f.walls[2].right, H), spanRow, "L2");
            break;
        default:
            break;
    }

    // Wall thicknesses under the frame.
    const int wallRow = bottomY + 16;
    const char* wallLabels[] = {"H1", "H2", "H3"};
    const size_t walls = std::min<size_t>(half ? f.walls.size() : 3, 3);
    for (size_t i = 0; i < walls; ++i) {
        const Wall& wall = f.walls[i];
        if (wall.left >= f.cut) break;
        s.DimH(s.P(wall.left, 0), s.P(wall.right, 0), wallRow, wallLabels[i]);
    }

    // Slab thicknesses in the middle of a cell.
    auto slabs = [&](const Cell& c, double x, const char* topLabel, const char* bottomLabel) {
        const int xl = s.X(x);
        s.DimV(s.P(x, H), s.P(x, c.top), xl, topLabel);
        s.DimV(s.P(x, c.bottom), s.P(x, 0), xl, bottomLabel);
    };
    // In the widest cell drawn, clear of the haunch dimensions.
    const Cell& first = f.cells[0];
    const Cell& slabCell = kind == FrameKind::ThreeSpans || kind == FrameKind::FourSpans ? f.cells[1] : first;
    const double slabEnd = std::min(slabCell.right, f.cut);
    // Clear of the labels of the haunch at the cell's left end, which in
    // the edge cell stand further in.
    const double along = &slabCell == &first ? 0.7 : 0.6;
    slabs(slabCell, slabCell.left + along * (slabEnd - slabCell.left), "D1", "D2");
    if (kind == FrameKind::TwoUnequal) {
        const Cell& second = f.cells[1];
        slabs(second, second.left + 0.5 * (second.right - second.left), "D3", "D4");
    }

    // Haunches and bosses.
    DimensionHaunch(s, first, true, false, "A1", "B1");
    DimensionHaunch(s, first, false, false, "A3", "B3");
    if (kind == FrameKind::ThreeSpans || kind == FrameKind::FourSpans) {
        DimensionHaunch(s, f.cells[1], true, false, "A2", "B2");
    } else if (kind == FrameKind::TwoUnequal) {
        DimensionHaunch(s, f.cells[1], true, true, "A2", "B2");
        DimensionHaunch(s, f.cells[1], false, true, "A4", "B4");
    }

    DrawPlan(s, layout.plan);
}

}  // namespace

void InstallDimensionSketches() {
    struct Sketched {
        int bitmap;
        FrameKind kind;
    };
    static const Sketched kSketches[] = {{134, FrameKind::OneSpan},
                                         {133, FrameKind::TwoSpans},
                                         {131, FrameKind::ThreeSpans},
                                         {155, FrameKind::FourSpans},
                                         {160, FrameKind::TwoUnequal}};
    for (const Sketched& k : kSketches) {
        const FrameKind kind = k.kind;
        platform::RegisterBitmapDrawing(k.bitmap, [kind](platform::Painter& painter, int width, int height) {
            Sketch s(painter, width, height);
            s.Background(kPaper);
            DrawDimensionSketch(s, kind);
        });
    }
}

}  // namespace zum::resources::pictures
