// The frame's cross-section under every result drawing: axis frame, outer
// outline, openings with their haunches and bosses, middle-wall axes and,
// for the mesh drawing, the dimensions.
//
// Coordinates are drawing units with the origin where the left side wall's
// axis meets the bottom slab's axis; x runs along the frame, y up. The outer
// faces lie half a side wall (h) left of the origin and L - h right of it,
// the bottom face half the bottom slab below it.
#include <string>
#include <vector>

#include "core/bridge_type.h"
#include "core/dxf_entry_points.h"
#include "core/project_globals.h"
#include "fem/fem_model.h"
#include "fem/result_drawing.h"
#include "platform/format.h"

namespace {

using Scaled = CFemModel::ScaledLengths;
using zum::fem::drawing::Polyline;

const double kOutlineWidth = 0.05;

// The layouts drawn: span counts other than 1 to 3 draw four spans.
int LayoutSpans() { return g_spanCount >= 1 && g_spanCount <= 3 ? g_spanCount : 4; }

// Inner wall faces (left, right) of each opening, from left to right. Both
// side walls are H1 thick, for the two unequal spans as well.
std::vector<std::pair<double, double>> OpeningFaces(const Scaled& s, int spans) {
    const double h = s.H1 / 2;
    switch (spans) {
    case 1:
        return {{h, s.L - 3 * h}};
    case 2:
        return {{h, s.L1 - h - s.H2 / 2}, {s.L1 - h + s.H2 / 2, s.L - 3 * h}};
    case 3:
        return {{h, s.L1 - h - s.H2 / 2},
                {s.L1 - h + s.H2 / 2, s.L1 + s.L2 - h - s.H2 / 2},
                {s.L1 + s.L2 - h + s.H2 / 2, s.L - 3 * h}};
    default:
        return {{h, s.L1 - h - s.H2 / 2},
                {s.L1 - h + s.H2 / 2, s.L1 + s.L2 - h - s.H3 / 2},
                {s.L1 + s.L2 - h + s.H3 / 2, s.L - s.L1 - h - s.H2 / 2},
                {s.L - s.L1 - h + s.H2 / 2, s.L - 3 * h}};
    }
}

std::vector<double> MiddleWallAxes(const Scaled& s, int spans) {
    const double h = s.H1 / 2;
    switch (spans) {
    case 1:
        return {};
    case 2:
        return {s.L1 - h};
    case 3:
        return {s.L1 - h, s.L1 + s.L2 - h};
    default:
        return {s.L1 - h, s.L1 + s.L2 - h, s.L1 + 2 * s.L2 - h};
    }
}

// One opening: every top corner has a haunch A1 long and B1 high, every
// bottom corner a boss B3 high that runs A3 along the slab and then slopes
// down over B3. The middle spans are drawn with the side span's haunch too.
Polyline Opening(const Scaled& s, double xl, double xr) {
    const double yb = s.D2 / 2;
    const double yt = s.H - s.D1 - s.D2 / 2;
    return {{xl + s.A3 + s.B3, yb}, {xl + s.A3, yb + s.B3}, {xl, yb + s.B3},   {xl, yt - s.B1},
            {xl + s.A1, yt},        {xr - s.A1, yt},        {xr, yt - s.B1},   {xr, yb + s.B3},
            {xr - s.A3, yb + s.B3}, {xr - s.A3 - s.B3, yb}};
}

// A dimension: its value in metres, from (x1, y1) to (x2, y2).
struct DimensionRow {
    double value;
    double x1, y1, x2, y2;
};

// In every layout the chain of wall thicknesses and clear spans lies half a
// metre below the bottom face.

std::vector<DimensionRow> OneSpanDimensions(const CFemModel& m, double u) {
    const Scaled& s = m.scaled;
    const double L = s.L, H = s.H, D1 = s.D1, D2 = s.D2, H1 = s.H1, A1 = s.A1, B1 = s.B1, A3 = s.A3, B3 = s.B3;
    const double h = H1 / 2;
    const double chain = -D2 / 2 - u / 2;
    const double haunch = H - D1 - D2 / 2;   // inner face of the top slab
    return {
        {m.L(), -h, -D2 / 2 - 0.8 * u, L - h, -D2 / 2 - 0.8 * u},
        {m.H(), -h - u / 2, -D2 / 2, -h - u / 2, H - D2 / 2},
        {m.H1(), -h, chain, h, chain},
        {m.H1(), L - h, chain, L - 3 * h, chain},
        {m.D1(), L / 2 - H1, haunch, L / 2 - H1, H - D2 / 2},
        {m.D2(), L / 2 - H1, -D2 / 2, L / 2 - H1, D2 / 2},
        {m.A1(), h, haunch - B1 - u / 2, h + A1, haunch - B1 - u / 2},
        {m.B1(), h + A1 + u / 2, haunch, h + A1 + u / 2, haunch - B1},
        {m.A3(), h, D2 / 2 + B3 + u / 2, h + A3, D2 / 2 + B3 + u / 2},
        {m.B3(), h + A3 + A1 / 2, D2 / 2, h + A3 + A1 / 2, D2 / 2 + B3},
    };
}

// S2 is the scaled second span (the side span again for equal spans); V1 and
// V2 the spans' values: L1 and L2 of the unequal type, (L - L2) / 2 both for
// equal spans, whose structure data hold L2 = 0.
std::vector<DimensionRow> TwoSpanDimensions(const CFemModel& m, double u) {
    const Scaled& s = m.scaled;
    const double L = s.L, H = s.H, D1 = s.D1, D2 = s.D2, H1 = s.H1, H2 = s.H2, L1 = s.L1, A1 = s.A1, B1 = s.B1,
                 A3 = s.A3, B3 = s.B3;
    const double S2 = s.L2;
    const bool unequal = CurrentBridgeType() == BridgeType::TwoUnequalSpans;
    const double V1 = unequal ? m.L1() : (m.L() - m.L2()) / 2;
    const double V2 = unequal ? m.L2() : (m.L() - m.L2()) / 2;
    const double h = H1 / 2;
    const double chain = -D2 / 2 - u / 2;
    const double haunch = H - D1 - D2 / 2;
    return {
        {m.B1(), h + A1 + u, haunch, h + A1 + u, haunch - B1},
        {m.A3(), h, D2 + B3 + u / 2, h + A3, D2 + B3 + u / 2},
        {m.A1(), h, D2 / 2 + A1 + B3, h + A1, D2 / 2 + A1 + B3},
        {m.B3(), h + A3 + B3 + u / 2, D2 / 2 + B3, h + A3 + B3 + u / 2, D2 / 2},
        {m.H1(), -h, chain, h, chain},
        {V1 - m.H1() - m.H2() / 2, h, chain, L1 - h - H2 / 2, chain},
        {m.H2(), L1 - h - H2 / 2, chain, L1 - h + H2 / 2, chain},
        {V2 - m.H1() - m.H2() / 2, L1 - h + H2 / 2, chain, L1 + S2 - 3 * h, chain},
        {m.H1(), L1 + S2 - 3 * h, chain, L1 + S2 - h, chain},
        {m.L(), -h, -D2 / 2 - 0.8 * u, L - h, -D2 / 2 - 0.8 * u},
        {m.H(), -h - u / 2, -D2 / 2, -h - u / 2, H - D2 / 2},
        {V1, -h, H + D2 / 2, L1 - h, H + D2 / 2},
        {V2, L1 - h, H + D2 / 2, L1 + S2 - h, H + D2 / 2},
        {m.D1(), h + A1 + u / 2, H - D2 / 2, h + A1 + u / 2, haunch},
        {m.D2(), h + A1 + u / 2, -D2 / 2, h + A1 + u / 2, D2 / 2},
    };
}

// L1 is the scaled side span (L - L2) / 2; the middle span's haunch
// dimensions measure the drawn haunch and carry the middle span's values.
std::vector<DimensionRow> ThreeSpanDimensions(const CFemModel& m, double u) {
    const Scaled& s = m.scaled;
    const double L = s.L, H = s.H, D1 = s.D1, D2 = s.D2, H1 = s.H1, H2 = s.H2, L1 = s.L1, L2 = s.L2, A1 = s.A1,
                 B1 = s.B1, A3 = s.A3, B3 = s.B3;
    const double side = (m.L() - m.L2()) / 2;
    const double h = H1 / 2;
    const double chain = -D2 / 2 - u / 2;
    const double haunch = H - D1 - D2 / 2;
    const double wall = L1 - h + H2 / 2;   // left face of the middle span
    return {
        {m.A1(), h, haunch - B1 - u / 2, h + A1, haunch - B1 - u / 2},
        {m.B1(), h + A1 + u / 2, haunch - B1, h + A1 + u / 2, haunch},
        {m.A3(), h, D2 / 2 + B3 + u / 2, h + A3, D2 / 2 + B3 + u / 2},
        {m.B3(), h + A3 + B3 + u / 2, D2 / 2 + B3, h + A3 + B3 + u / 2, D2 / 2},
        {m.A2(), wall, haunch - B1 - u / 2, wall + A1, haunch - B1 - u / 2},
        {m.B2(), wall + A1 + u / 2, haunch - B1, wall + A1 + u / 2, haunch},
        {m.A3(), wall, D2 / 2 + B3 + u / 2, wall + A3, D2 / 2 + B3 + u / 2},
        {m.B3(), L1 - h + 3 * H2 / 2 + A3 + B3 + u / 2, D2 / 2 + B3, L1 - h + 3 * H2 / 2 + A3 + B3 + u / 2, D2 / 2},
        {m.H1(), -h, chain, h, chain},
        {side - m.H1() - m.H2() / 2, h, chain, L1 - h - H2 / 2, chain},
        {m.H2(), L1 - h - H2 / 2, chain, L1 - h + H2 / 2, chain},
        {m.L2() - m.H2(), L1 - h + H2 / 2, chain, L1 + L2 - h - H2 / 2, chain},
        {m.H2(), L1 + L2 - h - H2 / 2, chain, L1 + L2 - h + H2 / 2, chain},
        {side - m.H1() - m.H2() / 2, L1 + L2 - h + H2 / 2, chain, 2 * L1 + L2 - 3 * h, chain},
        {m.H1(), 2 * L1 + L2 - 3 * h, chain, 2 * L1 + L2 - h, chain},
        {m.L(), -h, -3 * D2 / 2 - u / 2, L - h, -3 * D2 / 2 - u / 2},
        {m.H(), -h - u / 2, -D2 / 2, -h - u / 2, H - D2 / 2},
        {side, -h, H + D2, L1 - h, H + D2},
        {m.L2(), L1 - h, H + D2, L1 + L2 - h, H + D2},
        {side, L1 + L2 - h, H + D2, 2 * L1 + L2 - h, H + D2},
        {m.D2(), L1 - H2 / 2 - u / 2, -D2 / 2, L1 - H2 / 2 - u / 2, D2 / 2},
        {m.D1(), L / 2 + h, haunch, L / 2 + h, H - D2 / 2},
    };
}

// The side spans' value is (L - 2 L2) / 2, the inner spans' clear width
// L2 - H2/2 - H3/2. The first A3 row stands a fixed 5 units above the boss.
std::vector<DimensionRow> FourSpanDimensions(const CFemModel& m, double u) {
    const Scaled& s = m.scaled;
    const double L = s.L, H = s.H, D1 = s.D1, D2 = s.D2, H1 = s.H1, H2 = s.H2, H3 = s.H3, L1 = s.L1, L2 = s.L2,
                 A1 = s.A1, B1 = s.B1, A3 = s.A3, B3 = s.B3;
    const double side = (m.L() - 2 * m.L2()) / 2;
    const double inner = m.L2() - m.H2() / 2 - m.H3() / 2;
    const double h = H1 / 2;
    const double chain = -D2 / 2 - u / 2;
    const double haunch = H - D1 - D2 / 2;
    const double wall = L1 - h + H2 / 2;
    const double top = H + D1 - D2 / 2;
    return {
        {m.B1(), h + A1 + B3, haunch, h + A1 + B3, haunch - B1},
        {m.A1(), h, haunch - B1 - u / 2, h + A1, haunch - B1 - u / 2},
        {m.A3(), h, D2 / 2 + B3 + 5, h + A3, D2 / 2 + B3 + 5},
        {m.B3(), h + A3 + 2 * B3, D2 / 2, h + A3 + 2 * B3, D2 / 2 + B3},
        {m.B3(), wall + A1 + 2 * B3, D2 / 2, wall + A1 + 2 * B3, D2 / 2 + B3},
        {m.A3(), wall, D2 / 2 + 2 * B3, wall + A3, D2 / 2 + 2 * B3},
        {m.A2(), wall, haunch - 2 * B1, wall + A1, haunch - 2 * B1},
        {m.B2(), wall + A1 + A3, haunch, wall + A1 + A3, haunch - B1},
        {m.D2(), L1 + h + H2 + u / 2, -D2 / 2, L1 + h + H2 + u / 2, D2 / 2},
        {m.D1(), L / 2 - H1, haunch, L / 2 - H1, H - D2 / 2},
        {m.H1(), -h, chain, h, chain},
        {side - m.H1() - m.H2() / 2, h, chain, L1 - h - H2 / 2, chain},
        {m.H2(), L1 - h - H2 / 2, chain, L1 - h + H2 / 2, chain},
        {inner, L1 - h + H2 / 2, chain, L1 + L2 - h - H3 / 2, chain},
        {m.H3(), L1 + L2 - h - H3 / 2, chain, L1 + L2 - h + H3 / 2, chain},
        {inner, L1 + L2 - h + H3 / 2, chain, L1 + 2 * L2 - h - H2 / 2, chain},
        {m.H2(), L1 + 2 * L2 - h - H2 / 2, chain, L1 + 2 * L2 - h + H2 / 2, chain},
        {side - m.H1() - m.H2() / 2, L1 + 2 * L2 - h + H2 / 2, chain, 2 * L1 + 2 * L2 - 3 * h, chain},
        {m.H1(), 2 * L1 + 2 * L2 - 3 * h, chain, 2 * L1 + 2 * L2 - h, chain},
        {m.L(), -h, -4 * D2, L - h, -4 * D2},
        {m.H(), -3 * h, -D2 / 2, -3 * h, H - D2 / 2},
        {side, -h, top, L1 - h, top},
        {m.L2(), L1 - h, top, L1 + L2 - h, top},
        {m.L2(), L1 + L2 - h, top, L1 + 2 * L2 - h, top},
        {side, L1 + 2 * L2 - h, top, 2 * L1 + 2 * L2 - h, top},
    };
}

}  // namespace

void CFemModel::DrawBoxOutline(int withDimensions) {
    const double u = drawScale;
    scaled = {L1() * u, modelWidth * u, L() * u,  H() * u,  D1() * u, D2() * u, H1() * u,
              H2() * u, H3() * u,         L2() * u, A1() * u, B1() * u, A2() * u, B2() * u,
              A3() * u, B3() * u,         ZB() * u, ZD() * u, HC() * u};
    // The structure data hold the outline length and the middle span of
    // three spans, and no second span for two equal ones.
    if (g_spanCount == 3) scaled.L1 = (scaled.L - scaled.L2) / 2;
    if (CurrentBridgeType() == BridgeType::TwoSpans) scaled.L2 = scaled.L1;

    const Scaled& s = scaled;
    const int spans = LayoutSpans();
    const double h = s.H1 / 2;
    const double axisTop = s.H - (s.D1 + s.D2) / 2;   // the top slab's axis

    Polyline{{0, 0}, {s.L - s.H1, 0}, {s.L - s.H1, axisTop}, {0, axisTop}}.Write(1, kOutlineWidth, "dash",
                                                                               spans == 1 ? 2 : 7);
    Polyline{{-h, -s.D2 / 2}, {s.L - h, -s.D2 / 2}, {s.L - h, s.H - s.D2 / 2}, {-h, s.H - s.D2 / 2}}.Write(
        1, kOutlineWidth, "3", 7);
    for (double x : MiddleWallAxes(s, spans))
        Polyline{{x, -s.D2 / 2}, {x, s.H - s.D2 / 2}}.Write(0, kOutlineWidth, "2", 7);
    for (const auto& faces : OpeningFaces(s, spans)) Opening(s, faces.first, faces.second).Write(1, kOutlineWidth, "3", 7);

    if (withDimensions == 0) return;
    std::vector<DimensionRow> rows;
    switch (spans) {
    case 1:
        rows = OneSpanDimensions(*this, u);
        break;
    case 2:
        rows = TwoSpanDimensions(*this, u);
        break;
    case 3:
        rows = ThreeSpanDimensions(*this, u);
        break;
    default:
        rows = FourSpanDimensions(*this, u);
        break;
    }
    for (const DimensionRow& r : rows) DrawDimension(r.x1, r.y1, r.x2, r.y2, "2", r.value, 7, "");
}

void CFemModel::DrawDimension(double x1, double y1, double x2, double y2, const char* layer, double value,
                              int colour, const char* text) {
    const double u = drawScale;
    const double tick = 0.1 * u;     // half length of the ticks
    const double height = 0.15 * u;
    const double gap = 0.05 * u;     // between the line and the text

    std::string label = text ? text : "";
    if (label.empty()) {
        if (value == 0.0) return;
        label = platform::StrFormat("%.0lf", value * 1000);
    }
    // The text field of a dimension holds 19 characters.
    if (label.size() > 19) label.resize(19);

    const DxfEntryPoints& dxf = g_dxfEntryPoints;
    dxf.LINE(x1, y1, x2, y2, layer, colour);
    const bool vertical = x1 == x2;
    for (const auto& end : {std::make_pair(x1, y1), std::make_pair(x2, y2)}) {
        const double x = end.first, y = end.second;
        if (vertical)
            dxf.LINE(x - tick, y, x + tick, y, layer, colour);
        else
            dxf.LINE(x, y - tick, x, y + tick, layer, colour);
        dxf.LINE(x - tick, y - tick, x + tick, y + tick, layer, colour);
    }
    if (vertical)
        zum::fem::drawing::WriteText(x1 - gap, (y1 + y2) / 2, height, 90, label, 1, layer, colour);
    else
        zum::fem::drawing::WriteText((x1 + x2) / 2, y1 + gap, height, 0, label, 1, layer, colour);
}
