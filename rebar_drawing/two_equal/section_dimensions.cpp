// The outline and dimensions of the two-cell section: a schematic concrete
// outline a fixed paper distance outside the bar lines, the haunches and
// bosses of both cells, and the dimension chains below (bar distances from
// the faces, corner bar legs, walls and spans, the frame length, the middle
// bars under the boss), beside (slab and frame heights, the wall
// distribution-bar grid) and above (haunch ties, the haunch bar over the
// middle wall and the auxiliary bent bars). The texts show the project's
// values; some drawn lengths are schematic.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/two_equal/section_geometry.h"

namespace {

using platform::StrFormat;

std::string Num(double v) { return StrFormat("%.0lf", v); }

class DimensionPen {
public:
    explicit DimensionPen(CRebarDrawing& dwg) : w(dwg) {}

    void Line(double x1, double y1, double x2, double y2) { w.WriteLine(x1, y1, x2, y2, "X", 7); }
    // Tick 1 rises to the right, tick 2 falls.
    void Tick(int direction, double x, double y) {
        w.m_x = x;
        w.m_y = y;
        w.DrawTick(direction);
    }
    void Text(double x, double y, const std::string& text, double rotation = 0) {
        w.m_textAngle = rotation;
        w.TextAt(x, y, text);
        w.m_textAngle = 0;
    }
    void Upright(double x, double y, const std::string& text) { Text(x, y, text, 90); }

private:
    CRebarDrawing& w;
};

}  // namespace

void DrawSectionDimensions2(CRebarDrawing& dwg, const TwoSpanSection& s) {
    const double u = s.u;
    DimensionPen pen(dwg);
    dwg.m_layer = "B";
    dwg.m_plineWidth = 0;
    dwg.m_textHeight = 2.5 * u;
    dwg.m_textAngle = 0;

    const double xL = s.xL, xR = s.xR, xC = s.xC, xLi = s.xLi, xRi = s.xRi, xMl = s.xMl, xMr = s.xMr;
    const double yT = s.yT, yB = s.yB, yTi = s.yTi, yBi = s.yBi;
    const double g = 2 * u, e = 1.5 * u;
    const double wA = s.aWText.size() * 2.5 * u + u;
    const double wO = s.aOText.size() * 2.5 * u + u;
    const double wI = s.aIText.size() * 2.5 * u + u;
    const double t1 = std::tan(s.theta / 2) * g;
    const double t2 = std::tan((1.5708 - s.theta) / 2) * g;
    const double Y3 = std::max(yB + s.h9 + g, yBi + 7 * u);
    const double c2 = Y3 - yBi - g;
    const bool boss = s.A2 != 0;
    const double a = s.A2 > 0 && s.A2 < 5 * u ? 5 * u : s.A2;
    const double hb = s.B1 < 9 * u ? 5 * u : 8 * u;
    const double dL = s.xHT - xLi;
    const double dM = xMl - s.xMT;
    const double yb0 = yB - g - e;
    const std::string A1 = Num(s.A1), B1 = Num(s.B1), A2 = Num(s.A2), B2 = Num(s.B2);

    // Outline: the frame, then each cell with its haunches and bosses.
    auto outline = [&](std::initializer_list<std::pair<double, double>> points) {
        dwg.WritePolyline(points, 2, 0, "B", 0);
    };
    outline({{xL - g, yT + g}, {xR + g, yT + g}, {xR + g, yB - g}, {xL - g, yB - g}, {xL - g, yT + g}});
    const double yTop = yTi - g, yBot = yBi + g;
    if (!boss) {
        outline({{s.xHT + t1, yTop}, {s.xMT - t1, yTop}, {xMl - g, s.yHM - t2}, {xMl - g, Y3}, {xMl - g - c2, yBot},
                 {xLi + g + c2, yBot}, {xLi + g, Y3}, {xLi + g, s.yHL - t2}, {s.xHT + t1, yTop}});
        outline({{xMr + dM + t1, yTop}, {xRi - dL - t1, yTop}, {xRi - g, s.yHL - t2}, {xRi - g, Y3},
                 {xRi - g - c2, yBot}, {xMr + g + c2, yBot}, {xMr + g, Y3}, {xMr + g, s.yHM - t2},
                 {xMr + dM + t1, yTop}});
    } else {
        outline({{s.xHT + t1, yTop}, {s.xMT - t1, yTop}, {xMl - g, s.yHM - t2}, {xMl - g, Y3}, {xMl - g - a, Y3},
                 {xMl - g - a - c2, yBot}, {xLi + g + a + c2, yBot}, {xLi + g + a, Y3}, {xLi + g, Y3},
                 {xLi + g, s.yHL - t2}, {s.xHT + t1, yTop}});
        outline({{xMr + dM + t1, yTop}, {xRi - dL - t1, yTop}, {xRi - g, s.yHL - t2}, {xRi - g, Y3},
                 {xRi - g - a, Y3}, {xRi - g - a - c2, yBot}, {xMr + g + a + c2, yBot}, {xMr + g + a, Y3},
                 {xMr + g, Y3}, {xMr + g, s.yHM - t2}, {xMr + dM + t1, yTop}});
    }

    // Haunch heights stand beside a short dimension line, upright along a
    // long one; likewise the boss heights beside the drawn chamfer.
    auto haunchHeight = [&](double x, double m, bool leftOfLine) {
        if (s.B1 < 9 * u)
            pen.Text(leftOfLine ? x - 8 * u : x + e, m - 1.5 * u, B1);
        else
            pen.Upright(x - u, m - 3 * u, B1);
    };
    auto bossHeight = [&](double x, bool leftOfLine) {
        const double m = yBot + c2 / 2;
        if (c2 < 10 * u)
            pen.Text(leftOfLine ? x - 8.5 * u : x + e, m - 1.3 * u, B2);
        else
            pen.Upright(leftOfLine ? x - e : x - u, m - 3.5 * u, B2);
    };
    const double y1 = s.yHM - t2;

    // Side-wall haunch of the left cell.
    {
        const double xh = s.xHT + t1;
        pen.Line(xLi + g + e, y1, xh + hb + e, y1);
        const double x = xh + hb;
        pen.Tick(2, x, y1);
        pen.Line(x, y1, x, yTop);
        haunchHeight(x, (y1 + yTop) / 2, false);
        pen.Tick(2, x, yTop);
        pen.Line(xh, yTop - e, xh, y1 - 7 * u - e);
        const double y = y1 - 7 * u;
        pen.Tick(1, xh, y);
        pen.Line(xh, y, xLi + g, y);
        pen.Text((xh + xLi + g) / 2 - 3 * u, y + u, A1);
        pen.Tick(1, xLi + g, y);
    }
    // Boss at the side wall of the left cell: its length, then its chamfer.
    double xd = xLi + g;
    if (boss) {
        const double y = Y3 + 10 * u;
        pen.Tick(1, xd, y);
        pen.Line(xd, y, xd + a, y);
        pen.Text(a < 10 * u ? xd + e : xd + a / 2 - 3.5 * u, y + e, A2);
        pen.Tick(1, xd + a, y);
        pen.Line(xd + a, y + u, xd + a, Y3 + e);
        xd += a;
    }
    {
        const double y = Y3 + 5 * u;
        pen.Tick(1, xd, y);
        pen.Line(xd, y, xd + c2, y);
        pen.Text(c2 < 10 * u ? xd + e : xd + c2 / 2 - 3.5 * u, y + e, B2);
        pen.Tick(1, xd + c2, y);
        pen.Line(xd + c2, y + u, xd + c2, yBot + e);
        pen.Line(xd + e, Y3, xd + c2 + 8.5 * u, Y3);
        const double x = xd + c2 + 7 * u;
        pen.Tick(2, x, Y3);
        pen.Line(x, Y3, x, yBot);
        bossHeight(x, false);
        pen.Tick(2, x, yBot);
    }
    // Middle-wall haunch of the right cell.
    {
        const double xq = xMr + dM + t1;
        pen.Line(xMr + g + e, y1, xq + hb + e, y1);
        const double x = xq + hb;
        pen.Tick(2, x, y1);
        pen.Line(x, y1, x, yTop);
        haunchHeight(x, (y1 + yTop) / 2, false);
        pen.Tick(2, x, yTop);
        pen.Line(xq, yTop - e, xq, y1 - 7 * u - e);
        const double y = y1 - 7 * u;
        pen.Tick(1, xq, y);
        pen.Line(xq, y, xMr + g, y);
        pen.Text((xq + xMr + g) / 2 - 4 * u, y + u, A1);
        pen.Tick(1, xMr + g, y);
    }
    // Middle-wall haunch of the left cell, where the cell has room for it.
    if (s.H - s.D1 - s.D2 >= 70 * u && s.Ln - 2 * s.A1 >= 45 * u) {
        const double xh = s.xMT - t1, y = y1 - 7 * u;
        pen.Tick(1, xMl - g, y);
        pen.Line(xMl - g, y, xh, y);
        pen.Text((xMl - g + xh) / 2 - 4 * u, y + u, A1);
        pen.Tick(1, xh, y);
        pen.Line(xh, y - e, xh, yTop - e);
        const double x = xh - 7 * u;
        pen.Tick(2, x, yTop);
        pen.Line(x, yTop, x, y1);
        haunchHeight(x, (y1 + yTop) / 2, true);
        pen.Tick(2, x, y1);
        pen.Line(x - e, y1, xMl - g - e, y1);
    }
    // Bosses at the middle wall of the left cell and at the right side wall.
    for (const double xEdge : {xMl - g, xRi - g}) {
        double xe = xEdge;
        if (boss) {
            const double y = Y3 + 10 * u;
            pen.Tick(1, xe, y);
            pen.Line(xe, y, xe - a, y);
            pen.Text(a < 10 * u ? xe - 8.5 * u : xe - a / 2 - 3.5 * u, y + e, A2);
            pen.Tick(1, xe - a, y);
            pen.Line(xe - a, y + u, xe - a, Y3 + e);
            xe -= a;
        }
        const double y = Y3 + 5 * u;
        pen.Tick(1, xe, y);
        pen.Line(xe, y, xe - c2, y);
        pen.Text(c2 < 10 * u ? xe - 8.5 * u : xe - c2 / 2 - 3.5 * u, y + e, B2);
        pen.Tick(1, xe - c2, y);
        pen.Line(xe - c2, y + u, xe - c2, yBot + e);
        pen.Line(xe - e, Y3, xe - c2 - 6.5 * u, Y3);
        const double x = xe - c2 - 5 * u;
        pen.Tick(2, x, Y3);
        pen.Line(x, Y3, x, yBot);
        bossHeight(x, true);
        pen.Tick(2, x, yBot);
    }

    // Bottom chains. The left corner bar's legs, its companions' offset.
    {
        pen.Line(xL, yb0, xL, yb0 - 21 * u - e);
        double y = yb0 - 14 * u;
        pen.Tick(1, xL, y);
        pen.Line(xL, y, xL + s.a11, y);
        pen.Text(xL + s.a11 / 2 - 4 * u, y + u, Num(s.a11));
        pen.Tick(1, xL + s.a11, y);
        pen.Line(xL + s.a11, y - e, xL + s.a11, y - e + 7 * u);
        y = yb0 - 7 * u;
        pen.Tick(1, xL, y);
        if (s.q < 8 * u) {
            pen.Line(xL, y, xL + s.q + 8 * u, y);
            pen.Text(xL + s.q + 1.5 * u, y + u, Num(s.q));
        } else {
            pen.Line(xL, y, xL + s.q, y);
            pen.Text(xL + s.q / 2 - 3.2 * u, y + u, Num(s.q));
        }
        pen.Tick(1, xL + s.q, y);
        pen.Line(xL + s.q, y - e, xL + s.q, yb0);
    }
    // Cover of the left side wall at both faces.
    {
        pen.Line(xL - g, yb0, xL - g, yb0 - 35 * u - e);
        const double y = yb0 - 21 * u;
        pen.Tick(1, xL - g, y);
        pen.Line(xL - g - wA, y, xL, y);
        pen.Text(xL - g - wA, y + u, s.aWText);
        pen.Tick(1, xL, y);
        pen.Tick(1, xLi, y);
        pen.Line(xLi, y - e, xLi, y - e + 7 * u);
        pen.Line(xLi + g, y - e + 7 * u, xLi + g, y - e - 7 * u);
        pen.Tick(1, xLi + g, y);
        pen.Line(xLi + g + wA, y, xLi, y);
        pen.Text(xLi + 2 * g, y + u, s.aWText);
    }
    // Walls and spans, then the frame length.
    {
        const double y = yb0 - 28 * u;
        pen.Tick(1, xL - g, y);
        pen.Line(xL - g, y, xR + g, y);
        pen.Tick(1, xR + g, y);
        pen.Text((xLi - xL) / 2 + xL - 3 * u, y + u, Num(s.H1));
        pen.Tick(1, xLi + g, y);
        pen.Text(xLi + g + s.Ln / 2 - 5 * u, y + u, Num(s.Ln));
        pen.Tick(1, xMl - g, y);
        pen.Line(xMl - g, y - e, xMl - g, y - e + 14 * u);
        pen.Line(xMr + g, y - e + 14 * u, xMr + g, y - e);
        pen.Tick(1, xMr + g, y);
        pen.Text(xC - 3 * u, y + u, Num(s.H2));
        pen.Text(xMr + s.Ln / 2 - 5 * u, y + u, Num(s.Ln));
        pen.Tick(1, xRi - g, y);
        pen.Text(xR - (xR - xRi) / 2 - 3 * u, y + u, Num(s.H1));
        pen.Line(xR + g, yb0, xR + g, yb0 - 35 * u - e);
        const double yl = yb0 - 35 * u;
        pen.Tick(1, xR + g, yl);
        pen.Line(xR + g, yl, xL - g, yl);
        pen.Tick(1, xL - g, yl);
        pen.Text(xC - 5 * u, yl + u, Num(s.L));
    }
    // Cover of the middle wall at both faces.
    {
        const double y = yb0 - 21 * u;
        pen.Line(xMl - g - wA, y, xMl, y);
        pen.Text(xMl - g - wA, y + u, s.aWText);
        pen.Tick(1, xMl - g, y);
        pen.Tick(1, xMl, y);
        pen.Line(xMl, y - e, xMl, y - e + 7 * u);
        pen.Line(xMr, y - e + 7 * u, xMr, y - e);
        pen.Tick(1, xMr, y);
        pen.Line(xMr, y, xMr + g + wA, y);
        pen.Tick(1, xMr + g, y);
        pen.Text(xMr + 2 * g, y + u, s.aWText);
    }
    // Centre line of the middle wall: long dashes with dots between them.
    {
        double y = yB - g - 21 * u;
        pen.Line(xC, y, xC, yB - g - 7 * u);
        y = yB - g - 7 * u;
        const int dashes = CountOf(s.H / (23 * u));
        for (int j = 1; j <= dashes; ++j) {
            pen.Line(xC, y + 2 * u, xC, y + 2.5 * u);
            pen.Line(xC, y + 4.5 * u, xC, y + 23.5 * u);
            y += 23.5 * u;
        }
        pen.Line(xC, y + 2 * u, xC, y + 2.5 * u);
        pen.Line(xC, y + 4.5 * u, xC, yT + 23.5 * u);
    }
    // The middle bars under the boss: half lengths of the auxiliary bent
    // bars with their numbers, and the boss bar N9.
    auto halfChain = [&](int level, double half, const TwoSpanSection::AuxChain& bar) {
        const double y = yb0 - 7 * level * u;
        pen.Line(xC - half, y + 7 * u, xC - half, y - e);
        pen.Tick(1, xC - half, y);
        pen.Line(xC - half, y, xC + half, y);
        pen.Text(xC - half / 2 - 6 * u, y + u, bar.half);
        pen.Text(xC + half / 2 - 2 * u, y + u, bar.half);
        pen.Text(xC - 5 * u, y + 1.5 * u, "(" + bar.number + ")");
        pen.Tick(1, xC, y);
        pen.Tick(1, xC + half, y);
        pen.Line(xC + half, y + 7 * u, xC + half, y - e);
    };
    auto n9Chain = [&](int level) {
        const double y = yb0 - 7 * level * u;
        pen.Line(xC - s.w9, y + 7 * u, xC - s.w9, y - e);
        pen.Line(xC + s.w9, y + 7 * u, xC + s.w9, y - e);
        pen.Tick(1, xC + s.w9, y);
        pen.Line(xC + s.w9, y, xC - s.w9, y);
        pen.Text(xC - s.w9 / 2 - 4 * u, y + u, Num(s.w9));
        pen.Text(xC + s.w9 / 2 - 4 * u, y + u, Num(s.w9));
        pen.Tick(1, xC - s.w9, y);
        pen.Tick(1, xC, y);
    };
    const bool g34 = dwg.AuxBarPresent(34), g35 = dwg.AuxBarPresent(35);
    if (g34 && g35) {
        halfChain(1, s.bB2, s.g35);
        halfChain(2, s.bB2 + s.gB, s.g34);
    } else if (g35 && s.w9 > s.bB2) {
        halfChain(1, s.bB2, s.g35);
        n9Chain(2);
    } else if (g35) {
        n9Chain(1);
        halfChain(2, s.bB2, s.g35);
    } else if (g34) {
        n9Chain(1);
        halfChain(2, s.bB2 + s.gB, s.g34);
    } else {
        n9Chain(1);
    }
    // The right corner bar's legs and its companions' offset; the offset's
    // text moves outside a line shorter than 530 mm.
    {
        pen.Line(xR, yb0, xR, yb0 - 21 * u - e);
        double y = yb0 - 14 * u;
        pen.Tick(1, xR, y);
        pen.Line(xR, y, xR - s.a11, y);
        pen.Text(xR - s.a11 / 2 - 4 * u, y + u, Num(s.a11));
        pen.Tick(1, xR - s.a11, y);
        pen.Line(xR - s.a11, y - e, xR - s.a11, y + 7 * u);
        y = yb0 - 7 * u;
        pen.Tick(1, xR, y);
        if (s.q < 530) {
            pen.Line(xR, y, xR - s.q - 8 * u, y);
            pen.Text(xR - s.q - 8 * u, y + u, Num(s.q));
        } else {
            pen.Line(xR, y, xR - s.q, y);
            pen.Text(xR - s.q / 2 - 3.2 * u, y + u, Num(s.q));
        }
        pen.Tick(1, xR - s.q, y);
        pen.Line(xR - s.q, y - e, xR - s.q, yb0);
    }
    // Cover of the right side wall at both faces.
    {
        const double y = yb0 - 21 * u;
        pen.Tick(1, xR, y);
        pen.Tick(1, xR + g, y);
        pen.Line(xR, y, xR + g + wA, y);
        pen.Text(xR + 2 * g, y + u, s.aWText);
        pen.Text(xRi - g - wA, y + u, s.aWText);
        pen.Line(xRi - g - wA, y, xRi, y);
        pen.Tick(1, xRi - g, y);
        pen.Line(xRi - g, y - 7 * u - e, xRi - g, y + 7 * u - e);
        pen.Line(xRi, y + 7 * u - e, xRi, y - e);
        pen.Tick(1, xRi, y);
    }

    // Side chains, texts upright. Left: the bottom corner and cover, the
    // frame height, the top corner and cover, the wall grid.
    {
        const double x1 = xL - g - 7 * u;
        pen.Line(xL - g - e, yB, xL - g - e - 14 * u, yB);
        pen.Tick(2, x1, yB);
        pen.Tick(2, x1, yB - g);
        pen.Line(x1, yB - g - wI, x1, yB + s.a11);
        pen.Upright(x1 - u, yB - g - wI, s.aOText);
        pen.Upright(x1 - u, yB + s.a11 / 2 - 4 * u, Num(s.a11));
        pen.Tick(2, x1, yB + s.a11);
        pen.Line(x1 - e, yB + s.a11, xL - g - 3 * u, yB + s.a11);

        const double x2 = xL - g - 21 * u;
        pen.Line(xL - g - e, yB - g, xL - g - e - 21 * u, yB - g);
        pen.Tick(2, x2, yB - g);
        pen.Line(x2, yB - g, x2, yT + g);
        pen.Upright(x2 - u, yB - g + s.H / 2 - 3 * u, Num(s.H));
        pen.Tick(2, x2, yT + g);
        pen.Line(x2 - e, yT + g, xL - g - e, yT + g);

        pen.Line(xL - g - e, yT, xL - g - e - 14 * u, yT);
        pen.Tick(2, x1, yT);
        pen.Tick(2, x1, yT + g);
        pen.Line(x1, yT + g + wO, x1, yT - s.p15y);
        pen.Upright(x1 - u, yT + 2 * g, s.aOText);
        pen.Upright(x1 - u, yT - s.p15y / 2 - 4 * u, Num(s.p15y));
        pen.Tick(2, x1, yT - s.p15y);
        pen.Line(x1 - e, yT - s.p15y, xL - g - 3 * u, yT - s.p15y);

        const double x4 = xL - g - 14 * u;
        pen.Tick(2, x4, yT);
        pen.Line(x4, yT, x4, yB);
        pen.Tick(2, x4, yB);
        pen.Tick(2, x4, s.y0);
        pen.Line(x4 - e, s.y0, x4 + 0.5 * u, s.y0);
        pen.Upright(x4 - u, s.y0 + e, s.y0Text);
        pen.Upright(x4 - u, yB + s.H / 2 - 18 * u,
                    "N26 @" + Num(s.ZD) + "X" + s.nwText + "=" + s.nwSpanText);
        pen.Upright(x4 - u, s.yN - 8 * u, s.yNText);
        pen.Tick(2, x4, s.yN);
        pen.Line(x4 - e, s.yN, x4 + 0.5 * u, s.yN);
    }
    // Right: the frame height, the top slab's bar layers, the slab
    // thicknesses and the bottom slab's bar layers.
    {
        const double x5 = xR + 2 * g + 21 * u;
        pen.Line(xR + g + e, yB - g, xR + 2 * g + e + 21 * u, yB - g);
        pen.Tick(2, x5, yB - g);
        pen.Line(x5, yB - g, x5, yT + g);
        pen.Tick(2, x5, yT + g);
        pen.Line(x5 + e, yT + g, xR + g + e, yT + g);
        pen.Upright(x5 - u, yT + g - s.H / 2 - 3 * u, Num(s.H));

        const double x6 = xR + 2 * g + 7 * u;
        pen.Line(xR + g + e, yT, xR + 2 * g + e + 7 * u, yT);
        pen.Tick(2, x6, yT);
        pen.Tick(2, x6, yT + g);
        pen.Line(x6, yT, x6, yT + g + wO);
        pen.Upright(x6 - u, yT + 2 * g, s.aOText);
        pen.Upright(x6 - u, yTi - g - wI, s.aIText);
        pen.Line(x6, yTi - g - wI, x6, yTi);
        pen.Tick(2, x6, yTi - g);
        pen.Tick(2, x6, yTi);
        pen.Line(x6 + e, yTi, xR + g + e, yTi);

        const double x7 = xR + 2 * g + 14 * u;
        pen.Line(xR + g + e, yTi - g, xR + 2 * g + e + 14 * u, yTi - g);
        pen.Tick(2, x7, yTi - g);
        pen.Line(x7, yTi - g, x7, yT + g);
        pen.Tick(2, x7, yT + g);
        pen.Upright(x7 - u, yT - s.gT / 2 - 3.5 * u, Num(s.D1));
        pen.Upright(x7 - u, yB + s.gB / 2 - 3.5 * u, Num(s.D2));
        pen.Tick(2, x7, yB - g);
        pen.Line(x7, yB - g, x7, yBi + g);
        pen.Tick(2, x7, yBi + g);
        pen.Line(x7 + e, yBi + g, xR + g + e, yBi + g);

        // The room below the bottom face is measured for the aI text,
        // although aO stands there.
        const double x8 = x6;
        pen.Line(xR + g + e, yBi, xR + 2 * g + e + 7 * u, yBi);
        pen.Tick(2, x8, yBi);
        pen.Line(x8, yBi, x8, yBi + g + wI);
        pen.Tick(2, x8, yBi + g);
        pen.Upright(x8 - u, yBi + 2 * g, s.aIText);
        pen.Upright(x8 - u, yB - g - 5.2 * u, s.aOText);
        pen.Line(x8, yB - g - 5.2 * u, x8, yB);
        pen.Tick(2, x8, yB - g - 5.2 * u + wI);
        pen.Tick(2, x8, yB);
        pen.Line(x8 + e, yB, xR + g + e, yB);
    }

    // Top chains: the haunch ties at both corners, the haunch bar N10 over
    // the middle wall and the auxiliary bent bars G30 and G29.
    {
        const double yd = yT + g + 6 * u, s16 = s.s16;
        const std::string ties = StrFormat("3@%.0lf", s16);
        pen.Line(xL, yT + g + e, xL, yT + g + e + 6 * u);
        pen.Tick(1, xL, yd);
        pen.Line(xL, yd, xL + 3 * s16, yd);
        pen.Text(xL + 1.5 * s16 - 5 * u, yd + u, ties);
        pen.Tick(1, xL + 3 * s16, yd);
        pen.Line(xL + 3 * s16, yd + e, xL + 3 * s16, yT + g + e);
        pen.Line(xR, yT + g + e, xR, yT + g + e + 6 * u);
        pen.Tick(1, xR, yd);
        pen.Line(xR, yd, xR - 3 * s16, yd);
        pen.Text(xR - 1.5 * s16 - 5 * u, yd + u, ties);
        pen.Tick(1, xR - 3 * s16, yd);
        pen.Line(xR - 3 * s16, yd + e, xR - 3 * s16, yT + g + e);

        const double w10 = s.w10, yn = yT + 22 * u;
        pen.Line(xC - w10, yT + 16.5 * u, xC - w10, yT + 23.5 * u);
        pen.Tick(1, xC - w10, yn);
        pen.Line(xC - w10, yn, xC + w10, yn);
        pen.Text(xC - w10 / 2 - 5 * u, yn + u, Num(w10));
        pen.Text(xC + w10 / 2 - 5 * u, yn + u, Num(w10));
        pen.Tick(1, xC, yn);
        pen.Tick(1, xC + w10, yn);
        pen.Line(xC + w10, yn + e, xC + w10, yT + 16.5 * u);
    }
    // A chain of a half length each side of the centre line at y; its
    // extension lines rise from yFoot, the left one by `rise`.
    auto topChain = [&](double half, double y, double yFoot, double rise, const TwoSpanSection::AuxChain& bar) {
        pen.Line(xC - half, yFoot, xC - half, yFoot + rise);
        pen.Tick(1, xC - half, y);
        pen.Line(xC - half, y, xC + half, y);
        pen.Text(xC - half / 2 - 6 * u, y + u, bar.half);
        pen.Text(xC + half / 2 - 2 * u, y + u, bar.half);
        pen.Text(xC - 5 * u, y + 1.5 * u, "(" + bar.number + ")");
        pen.Tick(1, xC, y);
        pen.Tick(1, xC + half, y);
        pen.Line(xC + half, y + e, xC + half, yFoot);
    };
    if (dwg.AuxBarPresent(30)) topChain(s.bT2, yT + 15 * u, yT + 9.5 * u, 7 * u, s.g30);
    if (dwg.AuxBarPresent(29)) topChain(s.bT2 - s.gT, yT + g + 6 * u, yT + g + e, 6 * u, s.g29);
}
