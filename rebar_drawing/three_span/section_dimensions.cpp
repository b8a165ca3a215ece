// The concrete outline of the three-span half section and its dimension
// chains: the haunch and fillet sizes beside each haunch, the bar positions,
// covers and spans below the view, the corner bars and wall dots left of
// it, the reaches of the bars over the middle wall above it (with the
// numbers of the auxiliary bars G30 and G31 from "3N30.NST"), and the slab
// layers right of it at the centre line. The concrete is drawn 2 units
// outside the bar axes; the texts give the true sizes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "core/angle_factors.h"
#include "platform/format.h"
#include "rebar_drawing/common/dimension_chain.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/three_span/section_geometry.h"

using zum::core::kRightAnglePi4;
using zum::rebar_drawing::ChainOrder;
using zum::rebar_drawing::DimensionChain;
using zum::rebar_drawing::Num;

namespace {

using platform::StrFormat;


// The width given to a short text written outside a chain.
double Width(double value, double u) { return Num(value).size() * 2.5 * u; }

void Outline(CRebarDrawing& dwg, std::initializer_list<std::pair<double, double>> points) {
    dwg.WritePolyline(points, 2, 0, "B", 0);
}

// The dimensions of the half section, one block a step: the middle cell
// with its haunch and fillet, the edge cell with its haunches and fillets,
// then the chains below, left of, above and right of the view. The
// constructor sets the text state and works out the places every block
// measures from.
class SectionDims3 {
public:
    SectionDims3(CRebarDrawing& drawing, const ThreeSpanSection& section);

    // The outer outline, the middle cell up to the centre line, the middle
    // span's haunch and fillet at the middle wall.
    void MiddleCell();
    // The edge cell, closed, its haunches at both walls and its fillets.
    void EdgeCell();
    // Chains below the view: covers, bar ends at the middle wall, spans and
    // walls. False when "3N30.NST" cannot be read: nothing more is drawn.
    bool ChainsBelow();
    // Chains left of the view: the corner bars, covers, wall dots, height.
    void ChainsLeft();
    // Chains above the view: the top corner ties, the haunch bar and the
    // auxiliary bars G30 and G31 over the middle wall.
    void ChainsAbove();
    // Chains right of the view: covers and thicknesses of both slabs.
    void ChainsRight();

private:
    // The fillet of a wall face at x0 (right of it): its length, its height
    // along the slab and up the wall. shortRight: the short upright text
    // stands right of its line by u rather than t.
    void FilletRight(double x0, bool shortRight);
    // Row k of the chains below, column k of those left of, row k of those above the view.
    double Row(int k) const { return yBot - t - k * r; }
    double Column(int k) const { return xL - t - k * r; }
    double Above(int k) const { return yTop + k * r; }
    // A bar's ends at the middle wall in row k below the view, with its number.
    void BarRow(int k, double left, double right, const std::string& mark);
    // The reaches of an auxiliary bar either side of the wall's axis in row k above the view.
    void AuxRow(int k, double left, double right, double leftText, double leftAt, double rightText, double rightAt,
                const std::string& mark);

    CRebarDrawing& dwg;
    const ThreeSpanSection& c;
    DimensionChain pen;
    // The drawing scale; the gap of the concrete outside the bar axes, the
    // gap of an extension line, the distance of two chains.
    const double u, g, t, r;
    // The bar axes (see ThreeSpanSection).
    const double xO, xM, xc, xWi, xMl, xMr;
    const double yT, yTi, yB, yBi;
    // The outline's outer wall face, top and bottom.
    const double xL, yTop, yBot;
    // q1 to q9 of "3N10.NST"; the bends of the auxiliary bars ("3G30.NST").
    const double* q;
    const double* gr;
    // The fillet sizes as written and as drawn (at least 5 paper units).
    double A3text = 0, B3text = 0, A3 = 0, B3 = 0;
    // Corners of the lines 2 units inside the haunch slopes.
    double t2 = 0, c2o = 0, t1 = 0, c1o = 0;
    // The edge span leaves room for the haunch dimensions at the middle wall.
    bool roomy = false;
    // The numbers the single-bar sheet gave G30, G31, G35 and G36 ("3N30.NST").
    std::string shown[4] = {"G30", "G31", "G35", "G36"};
};

SectionDims3::SectionDims3(CRebarDrawing& drawing, const ThreeSpanSection& section)
    : dwg(drawing),
      c(section),
      pen(drawing, ChainOrder::kLineFirst),
      u(section.u),
      g(2 * u),
      t(1.5 * u),
      r(7 * u),
      xO(section.xO),
      xM(section.xM),
      xc(section.xc),
      xWi(section.xWi),
      xMl(section.xMl),
      xMr(section.xMr),
      yT(section.yT),
      yTi(section.yTi),
      yB(section.yB),
      yBi(section.yBi),
      xL(xO - g),
      yTop(yT + g),
      yBot(yB - g),
      q(section.q),
      gr(section.g) {
    dwg.m_layer = "B";
    dwg.m_plineWidth = 0;
    dwg.m_textHeight = 2.5 * u;
    // Small fillets are drawn at least 5 paper units large; their texts
    // keep the true sizes.
    A3text = dwg.m_A3;
    B3text = dwg.m_B3;
    dwg.m_B3 = std::max(dwg.m_B3, 5 * u);
    if (dwg.m_A3 > 0) dwg.m_A3 = std::max(dwg.m_A3, 5 * u);
    A3 = dwg.m_A3;
    B3 = dwg.m_B3;
    t2 = std::tan(dwg.m_middleHaunchAngle / 2) * g;
    c2o = std::tan((kRightAnglePi4 - dwg.m_middleHaunchAngle) / 2) * g;
    t1 = std::tan(dwg.m_edgeHaunchAngle / 2) * g;
    c1o = std::tan((kRightAnglePi4 - dwg.m_edgeHaunchAngle) / 2) * g;
    roomy = c.c1 >= 100 * u;
}

void SectionDims3::FilletRight(double x0, bool shortRight) {
    if (A3 != 0) {
        const double y = yBi + B3 + 12 * u;
        pen.Horizontal(x0, x0 + A3, y);
        pen.Text(A3 < 10 * u ? x0 + t : x0 + A3 / 2 - 3.5 * u, y + t, Num(A3text));
        pen.Line(x0 + A3, y + u, x0 + A3, yBi + g + B3 + t);
    }
    const double x1 = x0 + A3;
    const double y = yBi + B3 + 7 * u;
    pen.Horizontal(x1, x1 + B3, y);
    pen.Text(B3 < 10 * u ? x1 + t : x1 + B3 / 2 - 3.5 * u, y + t, Num(B3text));
    pen.Line(x1 + B3, y + u, x1 + B3, yBi + g + t);
    pen.Line(x1 + t, yBi + g + B3, x1 + B3 + 7 * u + t, yBi + g + B3);
    const double x = x1 + B3 + 7 * u;
    pen.Vertical(x, yBi + g + B3, yBi + g);
    if (B3 >= 10 * u)
        pen.Text(x - u, yBi + g + B3 / 2 - 3.5 * u, Num(B3text), 90);
    else
        pen.Text(x + (shortRight ? u : t), yBi + g + B3 / 2 - 1.3 * u, Num(B3text));
}

void SectionDims3::MiddleCell() {
    // Outer outline and the middle cell up to the centre line.
    Outline(dwg, {{xc, yTop}, {xL, yTop}, {xL, yBot}, {xc, yBot}});
    if (A3 != 0)
        Outline(dwg, {{xc, yBi + g},
                      {xMr + g + B3 + A3, yBi + g},
                      {xMr + g + A3, yBi + g + B3},
                      {xMr + g, yBi + g + B3},
                      {xMr + g, c.yX - c2o},
                      {c.xV + t2, yTi - g},
                      {xc, yTi - g}});
    else
        Outline(dwg, {{xc, yBi + g}, {xMr + g + B3, yBi + g}, {xMr + g, yBi + g + B3}, {xMr + g, c.yX - c2o},
                     {c.xV + t2, yTi - g}, {xc, yTi - g}});

    // The middle span's haunch at the middle wall.
    {
        const double xf = xMr + g, yf = c.yX - c2o, xh = c.xV + t2;
        pen.Line(xf + t, yf, xh + 7 * u + t, yf);
        const double x = xh + 7 * u;
        pen.Vertical(x, yf, yTi - g);
        const double h = yTi - g - yf;
        if (h >= 9 * u)
            pen.Text(x - u, yf + h / 2 - 3 * u, Num(c.B2), 90);
        else
            pen.Text(x + u, yTi - g - h / 2 - t, Num(c.B2));
        pen.Line(xh, yTi - g - t, xh, yf - 6 * u - t);
        const double y = yf - 6 * u;
        pen.Horizontal(xh, xf, y);
        pen.Text((xh + xf) / 2 - 4 * u, y + u, Num(c.A2));
    }
    FilletRight(xMr + g, false);
}

void SectionDims3::EdgeCell() {
    // The edge cell, closed.
    if (A3 != 0)
        Outline(dwg, {{xMl - g, yBi + g + B3}, {xMl - g, c.yC - c1o}, {c.xVl - t1, yTi - g}, {c.xTC + t1, yTi - g},
                     {xWi + g, c.yC - c1o}, {xWi + g, yBi + g + B3}, {xWi + g + A3, yBi + g + B3},
                     {xWi + g + A3 + B3, yBi + g}, {xMl - g - A3 - B3, yBi + g}, {xMl - g - A3, yBi + g + B3},
                     {xMl - g, yBi + g + B3}});
    else
        Outline(dwg, {{xMl - g, yBi + g + B3}, {xMl - g, c.yC - c1o}, {c.xVl - t1, yTi - g}, {c.xTC + t1, yTi - g},
                     {xWi + g, c.yC - c1o}, {xWi + g, yBi + g + B3}, {xWi + g + B3, yBi + g}, {xMl - g - B3, yBi + g},
                     {xMl - g, yBi + g + B3}});

    // The edge span's haunch at the middle wall, where the span leaves room.
    if (roomy) {
        const double xf = xMl - g, yf = c.yC - c1o, xh = c.xVl - t1;
        const double y = yf - 6 * u;
        pen.Horizontal(xf, xh, y);
        pen.Text(xh + c.A1 / 2 - 4.5 * u, y + u, Num(c.A1));
        pen.Line(xh, y - t, xh, yTi - g - t);
        const double x = xh - 5 * u;
        pen.Vertical(x, yTi - g, yf);
        const double h = yTi - g - yf;
        if (h >= 9 * u)
            pen.Text(x - u, yTi - g - h / 2 - 3 * u, Num(c.B1), 90);
        else
            pen.Text(x - 8 * u, yf + h / 2 - t, Num(c.B1));
        pen.Line(x - t, yf, xf - t, yf);
    }
    // The edge span's haunch at the outer wall.
    {
        const double xf = xWi + g, yf = c.yC - c1o, xh = c.xTC + t1;
        const double x = xh + 7 * u;
        pen.Vertical(x, yTi - g, yf);
        const double h = yTi - g - yf;
        if (h >= 9 * u)
            pen.Text(x - u, yTi - g - h / 2 - 3 * u, Num(c.B1), 90);
        else
            pen.Text(x + u, yf + h / 2 - t, Num(c.B1));
        pen.Line(x + t, yf, xf + t, yf);
        const double y = yf - 6 * u;
        pen.Horizontal(xf, xh, y);
        pen.Text(xf + c.A1 / 2 - 4.5 * u, y + u, Num(c.A1));
        pen.Line(xh, y - t, xh, yTi - g - t);
    }
    FilletRight(xWi + g, true);
    // The edge span's fillet at the middle wall, mirrored: toe on the left.
    if (roomy) {
        const double xt = xMl - g - A3 - B3;
        const double x = xt - 5 * u;
        pen.Vertical(x, yBi + g, yBi + g + B3);
        if (B3 >= 10 * u)
            pen.Text(x - u, yBi + g + B3 / 2 - 3.5 * u, Num(B3text), 90);
        else
            pen.Text(x - 8 * u, yBi + g + B3 / 2 - 1.3 * u, Num(B3text));
        pen.Line(x - t, yBi + g + B3, xMl - g - A3 - t, yBi + g + B3);
        pen.Line(xt, yBi + g + t, xt, yBi + g + t + B3 + 5 * u);
        const double y = yBi + B3 + 7.5 * u;
        pen.Horizontal(xt, xt + B3, y);
        pen.Text(B3 < 10 * u ? xt + B3 - 8 * u : xt + B3 / 2 - 3.5 * u, y + t, Num(B3text));
        if (A3 != 0) {
            pen.Line(xt + B3, yBi + B3 + 4 * u, xt + B3, yBi + B3 + 14 * u);
            const double y2 = yBi + B3 + 13 * u;
            pen.Horizontal(xt + B3, xMl - g, y2);
            pen.Text(A3 < 10 * u ? xMl - g - 8 * u : xt + B3 + A3 / 2 - 3.5 * u, y2 + t, Num(A3text));
        }
    }
}

void SectionDims3::BarRow(int k, double left, double right, const std::string& mark) {
    const double y = Row(k), above = k == 1 ? yBot - t : Row(k - 1);
    pen.Line(xM - left, y, xM + right, y);
    for (double x : {xM - left, xM, xM + right}) pen.TickH(x, y);
    pen.Text(xM - left / 2 - 4 * u, y + u, Num(left));
    pen.Text(xM + right / 2 - 4 * u, y + u, Num(right));
    if (!mark.empty()) pen.Text(xM + 2 * u, y + u, "(" + mark + ")");
    pen.Line(xM - left, above, xM - left, y - t);
    pen.Line(xM + right, above, xM + right, y - t);
}

bool SectionDims3::ChainsBelow() {
    pen.Line(xO, yBot - t, xO, Row(3) - t);
    {
        const double y = Row(1);
        const bool small = q[9] < 8 * u;
        const double end = small ? xO + q[9] + 7.5 * u : xO + q[9];
        pen.Line(xO, y, end, y);
        pen.TickH(xO, y);
        pen.TickH(xO + q[9], y);
        pen.Text(small ? end - 6 * u : xO + q[9] / 2 - 3 * u, y + u, Num(q[9]));
        pen.Line(xO + q[9], y - t, xO + q[9], yBot - t);
    }
    {
        const double y = Row(2);
        pen.Horizontal(xO, xO + q[8], y);
        pen.Text(xO + q[8] / 2 - 5 * u, y + u, Num(q[8]));
        pen.Line(xO + q[8], y - t, xO + q[8], y - t + 6.5 * u);
    }
    pen.Line(xL, yBot - t, xL, Row(6) - t);
    {
        // The covers of the walls' bars.
        const double y = Row(3), pw = c.pw, wp = Width(pw, u);
        for (double x : {xL, xO, xWi, xWi + g, xMl - g, xMl, xMr, xMr + g}) pen.TickH(x, y);
        pen.Line(xL - wp, y, xO, y);
        pen.Text(xL - wp, y + u, Num(pw));
        pen.Line(xWi, y, xWi + g + wp, y);
        pen.Text(xWi + g + 1.5 * u, y + u, Num(pw));
        pen.Line(xMl - g - wp, y, xMl, y);
        pen.Text(xMl - g - wp, y + u, Num(pw));
        pen.Line(xMr, y, xMr + g + wp, y);
        pen.Text(xMr + g + 1.5 * u, y + u, Num(pw));
        for (double x : {xWi, xMl, xMr}) pen.Line(x, y - t, x, y - t + 6.5 * u);
    }
    // The middle wall's axis, dash-dot. Below the dimension chains it stops
    // at the sheet's inner border, which a frame set low would leave.
    {
        const double segments[][2] = {{yBi + 8 * u, yBi - 5 * u},
                                      {yBi - 7 * u, yBi - 8 * u},
                                      {yBi - 10 * u, yBot - r - 3 * u},
                                      {yBot - r - 5 * u, yBot - r - 6 * u},
                                      {yBot - r - 8 * u, yBot - 4 * r - 3 * u}};
        const double border = 10 * u;
        for (const auto& sgm : segments)
            if (sgm[0] > border) pen.Line(xM, sgm[0], xM, std::max(sgm[1], border));
    }
    {
        std::vector<std::string> marks;
        if (!dwg.ReadWorkMarks("3N30.NST", 4, marks)) return false;
        for (int i = 0; i < 4; ++i) shown[i] = marks[i];
    }
    // The bottom bars' ends at the middle wall: the fillet bar, and the
    // chosen auxiliary bars G36 and G35 with their numbers.
    {
        const bool g35 = dwg.AuxBarPresent(35), g36 = dwg.AuxBarPresent(36);
        if (g35 && g36) {
            BarRow(1, gr[7], gr[6], shown[3]);
        } else {
            BarRow(1, q[4], q[4], "");
            if (g36) BarRow(2, gr[7], gr[6], shown[3]);
        }
        if (g35) BarRow(2, gr[5], gr[6], shown[2]);
    }
    {
        const double y = Row(4);
        pen.Line(xL, y, xc, y);
        for (double x : {xL, xM, xc}) pen.TickH(x, y);
        pen.Text(xL + c.L1 / 2 - u, y + u, Num(c.L1));
        pen.Text(xM + c.L2 / 4 - 4 * u, y + u, Num(c.L2) + "/2");
    }
    {
        const double y = Row(5);
        pen.Line(xL, y, xc, y);
        for (double x : {xL, xWi + g, xMl - g, xMr + g, xc}) pen.TickH(x, y);
        pen.Text(xL + c.H1 / 2 - 3 * u, y + u, Num(c.H1));
        pen.Text(xWi + g + c.c1 / 2 - 5 * u, y + u, Num(c.c1));
        pen.Text(xM - 3 * u, y + u, Num(c.H2));
        pen.Text(xMr + c.c2 / 4 - 4 * u, y + u, Num(c.c2) + "/2");
        for (double x : {xWi + g, xMl - g, xMr + g}) pen.Line(x, y - t, x, y - t + 6.5 * u);
    }
    {
        const double y = Row(6);
        pen.Horizontal(xL, xc, y);
        pen.Text(xL + 0.32 * c.L, y + u, Num(c.L) + "/2");
    }

    return true;
}

void SectionDims3::ChainsLeft() {
    pen.Line(xL - t, yB, xL - t - 3 * r - t, yB);
    pen.Line(xL - t, yT, xL - t - 3 * r - t, yT);
    pen.Line(xL - t, yBot, xL - t - 4 * r - t, yBot);
    {
        const double x = Column(1);
        pen.Vertical(x, yB, yB + q[9]);
        pen.Text(x - u, yB + q[9] / 2 - 3 * u, Num(q[9]), 90);
        pen.Line(x - t, yB + q[9], xL - t, yB + q[9]);
    }
    {
        const double x = Column(2);
        pen.Line(x, yBot - Width(c.pi, u), x, yB + q[8]);
        for (double y : {yBot, yB, yB + q[8]}) pen.TickV(x, y);
        pen.Text(x - u, yBot - Width(c.pi, u), Num(c.po), 90);
        pen.Text(x - u, yB + q[8] / 2 - 3 * u, Num(q[8]), 90);
        pen.Line(x - t, yB + q[8], x - t + r, yB + q[8]);
    }
    {
        const double x = Column(1);
        pen.Line(x, yTop + Width(c.po, u), x, yT - q[6]);
        for (double y : {yTop, yT, yT - q[6]}) pen.TickV(x, y);
        pen.Text(x - u, yTop + t, Num(c.po), 90);
        pen.Text(x - u, yT - q[6] / 2 - 4 * u, Num(q[6]), 90);
        pen.Line(x - t, yT - q[6], x - t + 6.5 * u, yT - q[6]);
    }
    {
        // The dots of the outer wall: the end spaces and the run between them.
        const double x = Column(3);
        const double top = std::trunc(yT - c.yLastOuter);
        pen.Line(x, yT, x, yB);
        for (double y : {yT, c.yLastOuter, yB + c.hFirst, yB}) pen.TickV(x, y);
        pen.Text(x - u, c.yLastOuter - Width(top, u), Num(top), 90);
        pen.Text(x - u, yT - c.H / 2 - 18 * u,
                 StrFormat("N27 @%sX%s=%.0lf", c.wText.c_str(), c.cText.c_str(), c.cLen), 90);
        pen.Text(x - u, yB + c.hFirst + t, StrFormat("%d", c.hFirst), 90);
        for (double y : {c.yLastOuter, yB + c.hFirst}) pen.Line(x - t, y, x - t + 6.5 * u, y);
    }
    {
        const double x = Column(4);
        pen.Vertical(x, yBot, yTop);
        pen.Text(x - u, yT - c.H / 2 - 4 * u, Num(c.H), 90);
        pen.Line(x, yTop, xL - t, yTop);
    }
}

void SectionDims3::AuxRow(int k, double left, double right, double leftText, double leftAt, double rightText,
                          double rightAt, const std::string& mark) {
    const double y = Above(k);
    pen.Line(left, y, right, y);
    for (double x : {left, xM, right}) pen.TickH(x, y);
    pen.Text(leftAt, y + u, Num(leftText));
    pen.Text(rightAt, y + u, Num(rightText));
    pen.Text(xM + 2 * u, y + u, "(" + mark + ")");
    pen.Line(left, yTop + t, left, y + t);
    pen.Line(right, yTop + t, right, y + t);
}

void SectionDims3::ChainsAbove() {
    {
        const double y = Above(1);
        pen.Line(xO, yTop + t, xO, yTop + t + r);
        pen.Horizontal(xO, xO + 3 * q[7], y);
        pen.Text(xO + 1.5 * q[7] - 6 * u, y + u, StrFormat("3@%.0lf", q[7]));
        pen.Line(xO + 3 * q[7], y + t, xO + 3 * q[7], yTop + t);
    }
    {
        // The middle wall's axis, dash-dot, up through the three rows.
        double y = yT - c.dv - 5 * u;
        pen.Line(xM, y, xM, y + 16 * u);
        y += 16 * u + t;
        pen.Line(xM, y, xM, y + u);
        y += u + t;
        pen.Line(xM, y, xM, yTop + t + r);
        y = yTop + t + r + t;
        pen.Line(xM, y, xM, y + u);
        y += u + t;
        pen.Line(xM, y, xM, yTop + t + 3 * r);
    }
    {
        const double y = Above(3);
        const double left = c.xv - q[1], right = c.xv + q[2];
        pen.Line(left, y, right, y);
        for (double x : {left, xM, right}) pen.TickH(x, y);
        pen.Text(c.xv - q[1] / 2 - 4 * u, y + u, Num(q[1] - c.e + c.H2 / 2));
        pen.Text(xM + q[1] / 2 - 4 * u, y + u, Num(q[2] + c.e - c.H2 / 2));
        pen.Line(left, yTop + t, left, y + t);
        pen.Line(right, yTop + t, right, y + t);
    }
    const double Dt = c.Dt;
    if (dwg.AuxBarPresent(30))
        AuxRow(2, xM - c.e2 - Dt, xM + c.e3, gr[1], xM - c.e2 - Dt + c.e2 / 2, gr[2], xM + c.e3 / 2 - 4 * u, shown[0]);
    if (dwg.AuxBarPresent(31))
        AuxRow(1, xM - c.e2 + Dt, xM + c.e3 - Dt, gr[3], xM - c.e2 + Dt + (c.e2 - Dt) / 2, gr[4],
               xM + (c.e3 - Dt) / 2 - 4 * u, shown[1]);
}

void SectionDims3::ChainsRight() {
    {
        const double x1 = xc + t + r, x2 = xc + t + 2 * r, wpo = Width(c.po, u);
        pen.Line(xc + t, yTop, xc + t + 2 * r + t, yTop);
        pen.Line(x1, yTop + wpo, x1, yTi - g - wpo);
        for (double y : {yTop, yT, yTi, yTi - g}) pen.TickV(x1, y);
        pen.Text(x1 - u, yTop + t, Num(c.po), 90);
        pen.Text(x1 - u, yTi - g - wpo, Num(c.pi), 90);
        for (double y : {yT, yTi}) pen.Line(xc + t, y, xc + t + 8.5 * u, y);
        pen.Line(xc + t, yTi - g, xc + t + 2 * r + t, yTi - g);
        pen.Vertical(x2, yTi - g, yTop);
        pen.Text(x2 - u, yTi - g + c.D1 / 2 - 3 * u, Num(c.D1), 90);

        pen.Line(xc + t, yBot, xc + t + 2 * r + t, yBot);
        pen.Line(x1, yBi + g + wpo, x1, yBot - 5.2 * u);
        for (double y : {yBi + g, yBi, yB, yBot}) pen.TickV(x1, y);
        pen.Text(x1 - u, yBi + g + t, Num(c.pi), 90);
        pen.Text(x1 - u, yBot - 5.2 * u, Num(c.po), 90);
        for (double y : {yBi, yB}) pen.Line(xc + t, y, xc + t + 8.5 * u, y);
        pen.Line(xc + t, yBi + g, xc + t + 2 * r + t, yBi + g);
        pen.Vertical(x2, yBot, yBi + g);
        pen.Text(x2 - u, yBot + c.D2 / 2 - 3 * u, Num(c.D2), 90);
    }
}

}  // namespace

void DrawThreeSpanSectionDimensions(CRebarDrawing& dwg, const ThreeSpanSection& c) {
    SectionDims3 dims(dwg, c);
    dims.MiddleCell();
    dims.EdgeCell();
    if (!dims.ChainsBelow()) return;
    dims.ChainsLeft();
    dims.ChainsAbove();
    dims.ChainsRight();
}
