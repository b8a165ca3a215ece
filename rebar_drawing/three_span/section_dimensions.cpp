// The concrete outline of the three-span half section and its dimension
// chains: the haunch and fillet sizes beside each haunch, the bar positions,
// covers and spans below the view, the corner bars and wall dots left of
// it, the reaches of the bars over the middle wall above it (with the
// numbers the single-bar sheet gave the auxiliary bars G30 and G31,
// "3N30.NST"), and the slab layers right of it at the centre line. The
// concrete is drawn 2 units outside the bar axes; the texts give the true
// sizes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "platform/format.h"
#include "rebar_drawing/common/dimension_chain.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/row_mark.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/three_span/section_geometry.h"

using zum::core::kRightAnglePi4;
using zum::rebar_drawing::ChainOrder;
using zum::rebar_drawing::ClearOfLines;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::DimensionChain;
using zum::rebar_drawing::MarkOnRow;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::RenderedRun;
using zum::rebar_drawing::TextRunTrueType;

namespace {

using platform::StrFormat;


// The room a short value takes written outside a chain, from the tick it
// stands beside: the gap of an extension line (1.5 units) and the value's
// run as the widest font a reader may show it in sets it, at the section's
// text height (2.5 units).
double Width(double value, double u) { return 1.5 * u + WidestRun(Num(value), 2.5 * u); }

using Points = std::vector<std::pair<double, double>>;

void Outline(CRebarDrawing& dwg, const Points& points) {
    dwg.WritePolyline(points, Code(PolylineFlag::Open), 0, "B", Code(Colour::ByLayer));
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
    // walls. False when the marks of "3N30.NST" break the file's rule:
    // nothing more is drawn.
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
    // stands right of its line by u rather than t. yFoot: the foot of the
    // haunch over it at the wall face, toe: its toe, whose extension line
    // runs down to 6 units under the foot and t past it.
    void FilletRight(double x0, bool shortRight, double yFoot, double toe);
    // Whether the cell under a haunch whose foot at the wall lies at yFoot
    // is too low for the fillet's two rows (ThreeSpanLowCell). Such a cell
    // sets the fillet's length and run on one row over the haunch's length,
    // whose value stands at the toe, clear of the fillet's.
    bool LowCell(double yFoot) const { return ThreeSpanLowCell(c, yFoot); }
    // The one row of a low cell's fillet, 5 units under the haunch's foot:
    // the length from the wall face at x0 and the run to the toe at
    // x0 + drawnA3 + drawnB3, or mirrored, from the toe at x0 to the wall face.
    void FilletRow(double x0, double yFoot, bool mirrored);
    // Where a value starts that stands centred over a piece of a row from x.
    double Centred(double x, double length, double value) const {
        return x + (length - TextRunTrueType(Num(value), dwg.m_textHeight)) / 2;
    }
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
    // The gap of the concrete outside the bar axes (c.g are the auxiliary
    // bars' reaches), the gap of an extension line, the distance of two chains.
    const double g, t, r;
    // The outline's outer wall face, top and bottom.
    const double xL, yTop, yBot;
    // The fillet sizes as drawn: at least 5 paper units, while the texts
    // give the true sizes c.A3 and c.B3.
    const double drawnA3, drawnB3;
    // Corners of the lines 2 units inside the haunch slopes.
    const double t2, c2o, t1, c1o;
    // The edge span leaves room for the haunch dimensions at the middle wall.
    const bool roomy;
    // The numbers the single-bar sheet gave G30, G31, G35 and G36 ("3N30.NST",
    // m_shownMiddleWallAux3).
    std::string shown[4] = {"G30", "G31", "G35", "G36"};
};

SectionDims3::SectionDims3(CRebarDrawing& drawing, const ThreeSpanSection& section)
    : dwg(drawing),
      c(section),
      pen(drawing, ChainOrder::kLineFirst),
      g(2 * c.u),
      t(1.5 * c.u),
      r(7 * c.u),
      xL(c.xO - g),
      yTop(c.yT + g),
      yBot(c.yB - g),
      drawnA3(c.A3 > 0 ? std::max(c.A3, 5 * c.u) : c.A3),
      drawnB3(std::max(c.B3, 5 * c.u)),
      t2(std::tan(dwg.m_middleHaunchAngle / 2) * g),
      c2o(std::tan((kRightAnglePi4 - dwg.m_middleHaunchAngle) / 2) * g),
      t1(std::tan(dwg.m_edgeHaunchAngle / 2) * g),
      c1o(std::tan((kRightAnglePi4 - dwg.m_edgeHaunchAngle) / 2) * g),
      roomy(c.c1 >= 100 * c.u) {
    dwg.m_layer = "B";
    dwg.m_plineWidth = 0;
    dwg.m_textHeight = 2.5 * c.u;
}

void SectionDims3::FilletRight(double x0, bool shortRight, double yFoot, double toe) {
    if (LowCell(yFoot)) {
        FilletRow(x0, yFoot, false);
    } else if (drawnA3 != 0) {
        const double y = c.yBi + drawnB3 + 12 * c.u;
        pen.Horizontal(x0, x0 + drawnA3, y);
        // Where the haunch's toe line reaches down into the value's height
        // (a small scale), the value stands beside it, within the fillet's
        // dimensions.
        double x = drawnA3 < 10 * c.u ? x0 + t : x0 + drawnA3 / 2 - 3.5 * c.u;
        if (yFoot - 6 * c.u - t < y + t + dwg.m_textHeight)
            x = ClearOfLines(x, Num(c.A3), {toe}, x0, x0 + drawnA3 + drawnB3 + 7 * c.u, dwg.m_textHeight, c.u);
        pen.Text(x, y + t, Num(c.A3));
        pen.Line(x0 + drawnA3, y + c.u, x0 + drawnA3, c.yBi + g + drawnB3 + t);
    }
    // A frame without a bottom boss (B3 = 0) has no boss dimensions.
    if (c.B3 == 0) return;
    const double x1 = x0 + drawnA3;
    if (!LowCell(yFoot)) {
        const double y = c.yBi + drawnB3 + 7 * c.u;
        pen.Horizontal(x1, x1 + drawnB3, y);
        pen.Text(drawnB3 < 10 * c.u ? x1 + t : x1 + drawnB3 / 2 - 3.5 * c.u, y + t, Num(c.B3));
        pen.Line(x1 + drawnB3, y + c.u, x1 + drawnB3, c.yBi + g + t);
    }
    pen.Line(x1 + t, c.yBi + g + drawnB3, x1 + drawnB3 + 7 * c.u + t, c.yBi + g + drawnB3);
    const double x = x1 + drawnB3 + 7 * c.u;
    pen.Vertical(x, c.yBi + g + drawnB3, c.yBi + g);
    if (drawnB3 >= 10 * c.u)
        pen.Text(x - c.u, c.yBi + g + drawnB3 / 2 - 3.5 * c.u, Num(c.B3), 90);
    else
        pen.Text(x + (shortRight ? c.u : t), c.yBi + g + drawnB3 / 2 - 1.3 * c.u, Num(c.B3));
}

void SectionDims3::FilletRow(double x0, double yFoot, bool mirrored) {
    const double y = yFoot - 5 * c.u;
    // The pieces from left to right, the upright line at each inner end
    // reaching a unit over the row from the fillet's outline.
    const double first = mirrored ? drawnB3 : drawnA3, second = mirrored ? drawnA3 : drawnB3;
    const double firstValue = mirrored ? c.B3 : c.A3, secondValue = mirrored ? c.A3 : c.B3;
    const double x1 = x0 + first;
    if (first != 0 && firstValue != 0) {
        pen.Horizontal(x0, x1, y);
        pen.Text(Centred(x0, first, firstValue), y + t, Num(firstValue));
    }
    if (second != 0 && secondValue != 0) {
        pen.Horizontal(x1, x1 + second, y);
        pen.Text(Centred(x1, second, secondValue), y + t, Num(secondValue));
    }
    // The fillet's corner, and its toe on the slab.
    if (drawnA3 != 0) {
        const double xCorner = mirrored ? x1 : x0 + drawnA3;
        pen.Line(xCorner, y + c.u, xCorner, c.yBi + g + drawnB3 + t);
    }
    if (c.B3 != 0) {
        const double xToe = mirrored ? x0 : x0 + drawnA3 + drawnB3;
        pen.Line(xToe, y + c.u, xToe, c.yBi + g + t);
    }
}

void SectionDims3::MiddleCell() {
    // Outer outline and the middle cell up to the centre line.
    Outline(dwg, {{c.xc, yTop}, {xL, yTop}, {xL, yBot}, {c.xc, yBot}});
    // The bottom haunch's flat run is a point of its own only where it has a length.
    Points cell = {{c.xc, c.yBi + g}, {c.xMr + g + drawnB3 + drawnA3, c.yBi + g}};
    if (drawnA3 != 0) cell.push_back({c.xMr + g + drawnA3, c.yBi + g + drawnB3});
    cell.insert(cell.end(),
                {{c.xMr + g, c.yBi + g + drawnB3}, {c.xMr + g, c.yX - c2o}, {c.xV + t2, c.yTi - g}, {c.xc, c.yTi - g}});
    Outline(dwg, cell);

    // The middle span's haunch at the middle wall.
    {
        const double xf = c.xMr + g, yf = c.yX - c2o, xh = c.xV + t2;
        pen.Line(xf + t, yf, xh + 7 * c.u + t, yf);
        const double x = xh + 7 * c.u;
        pen.Vertical(x, yf, c.yTi - g);
        const double h = c.yTi - g - yf;
        // A haunch lower than the value (a small scale) brings its ticks
        // into the value's height: it starts half a unit past them.
        if (h >= 9 * c.u)
            pen.Text(x - c.u, yf + h / 2 - 3 * c.u, Num(c.B2), 90);
        else
            pen.Text(x + (h < dwg.m_textHeight ? t + 0.5 * c.u : c.u), c.yTi - g - h / 2 - t, Num(c.B2));
        pen.Line(xh, c.yTi - g - t, xh, yf - 6 * c.u - t);
        const double y = yf - 6 * c.u;
        pen.Horizontal(xh, xf, y);
        // Over a low cell's fillet the value stands at the toe's end of its
        // row, clear of the fillet's values a row higher. A value wider than
        // its haunch, which centred reached over the wall's inner bars,
        // stands right of the toe's extension line.
        const double w = TextRunTrueType(Num(c.A2), dwg.m_textHeight);
        pen.Text(LowCell(yf) ? xh - c.u - w : w > c.A2 ? xh + c.u : (xh + xf) / 2 - 4 * c.u, y + c.u, Num(c.A2));
    }
    FilletRight(c.xMr + g, false, c.yX - c2o, c.xV + t2);
}

void SectionDims3::EdgeCell() {
    // The edge cell, closed.
    // As in the middle cell, each bottom haunch's flat run only where it has a length.
    Points cell = {{c.xMl - g, c.yBi + g + drawnB3}, {c.xMl - g, c.yC - c1o}, {c.xVl - t1, c.yTi - g},
                   {c.xTC + t1, c.yTi - g}, {c.xWi + g, c.yC - c1o}, {c.xWi + g, c.yBi + g + drawnB3}};
    if (drawnA3 != 0) cell.push_back({c.xWi + g + drawnA3, c.yBi + g + drawnB3});
    cell.insert(cell.end(),
                {{c.xWi + g + drawnA3 + drawnB3, c.yBi + g}, {c.xMl - g - drawnA3 - drawnB3, c.yBi + g}});
    if (drawnA3 != 0) cell.push_back({c.xMl - g - drawnA3, c.yBi + g + drawnB3});
    cell.push_back({c.xMl - g, c.yBi + g + drawnB3});
    Outline(dwg, cell);

    // The edge span's haunch at the middle wall, where the span leaves room.
    if (roomy) {
        const double xf = c.xMl - g, yf = c.yC - c1o, xh = c.xVl - t1;
        const double y = yf - 6 * c.u;
        pen.Horizontal(xf, xh, y);
        // A value wider than its haunch, or over a low cell's fillet, stands
        // left of the toe's extension line.
        const double w = TextRunTrueType(Num(c.A1), dwg.m_textHeight);
        pen.Text(w > c.A1 || LowCell(yf) ? xh - c.u - w : xh + c.A1 / 2 - 4.5 * c.u, y + c.u, Num(c.A1));
        pen.Line(xh, y - t, xh, c.yTi - g - t);
        const double x = xh - 5 * c.u;
        pen.Vertical(x, c.yTi - g, yf);
        const double h = c.yTi - g - yf;
        if (h >= 9 * c.u)
            pen.Text(x - c.u, c.yTi - g - h / 2 - 3 * c.u, Num(c.B1), 90);
        else
            pen.Text(x - 8 * c.u, yf + h / 2 - t, Num(c.B1));
        pen.Line(x - t, yf, xf - t, yf);
    }
    // The edge span's haunch at the outer wall.
    {
        const double xf = c.xWi + g, yf = c.yC - c1o, xh = c.xTC + t1;
        const double x = xh + 7 * c.u;
        pen.Vertical(x, c.yTi - g, yf);
        const double h = c.yTi - g - yf;
        // A haunch lower than the value (a small scale) brings its ticks
        // into the value's height: it starts half a unit past them.
        if (h >= 9 * c.u)
            pen.Text(x - c.u, c.yTi - g - h / 2 - 3 * c.u, Num(c.B1), 90);
        else
            pen.Text(x + (h < dwg.m_textHeight ? t + 0.5 * c.u : c.u), yf + h / 2 - t, Num(c.B1));
        pen.Line(x + t, yf, xf + t, yf);
        // A low cell sets the row a unit over the fillet, under the fillet's
        // own row: the leader of the wall's dot label, which rises from the
        // wall past the haunch's height, then passes over the value.
        const double y = LowCell(yf) ? c.yBi + g + drawnB3 + c.u : yf - 6 * c.u;
        pen.Horizontal(xf, xh, y);
        // A value wider than its haunch, or over a low cell's fillet, stands
        // right of the toe's extension line.
        const double w = TextRunTrueType(Num(c.A1), dwg.m_textHeight);
        pen.Text(w > c.A1 || LowCell(yf) ? xh + c.u : xf + c.A1 / 2 - 4.5 * c.u, y + c.u, Num(c.A1));
        pen.Line(xh, y - t, xh, c.yTi - g - t);
    }
    FilletRight(c.xWi + g, true, c.yC - c1o, c.xTC + t1);
    // The edge span's fillet at the middle wall, mirrored: toe on the left.
    if (roomy) {
        const double xt = c.xMl - g - drawnA3 - drawnB3;
        const bool low = LowCell(c.yC - c1o);
        if (low) FilletRow(xt, c.yC - c1o, true);
        if (c.B3 != 0) {
            const double x = xt - 5 * c.u;
            pen.Vertical(x, c.yBi + g, c.yBi + g + drawnB3);
            if (drawnB3 >= 10 * c.u)
                pen.Text(x - c.u, c.yBi + g + drawnB3 / 2 - 3.5 * c.u, Num(c.B3), 90);
            else
                pen.Text(x - 8 * c.u, c.yBi + g + drawnB3 / 2 - 1.3 * c.u, Num(c.B3));
            pen.Line(x - t, c.yBi + g + drawnB3, c.xMl - g - drawnA3 - t, c.yBi + g + drawnB3);
            if (!low) {
                pen.Line(xt, c.yBi + g + t, xt, c.yBi + g + t + drawnB3 + 5 * c.u);
                const double y = c.yBi + drawnB3 + 7.5 * c.u;
                pen.Horizontal(xt, xt + drawnB3, y);
                pen.Text(drawnB3 < 10 * c.u ? xt + drawnB3 - 8 * c.u : xt + drawnB3 / 2 - 3.5 * c.u, y + t,
                         Num(c.B3));
            }
        }
        if (drawnA3 != 0 && !low) {
            pen.Line(xt + drawnB3, c.yBi + drawnB3 + 4 * c.u, xt + drawnB3, c.yBi + drawnB3 + 14 * c.u);
            const double y2 = c.yBi + drawnB3 + 13 * c.u;
            pen.Horizontal(xt + drawnB3, c.xMl - g, y2);
            // As at the other fillets: clear of the toe line of the haunch
            // over it, which a small scale brings down into the value.
            double x = drawnA3 < 10 * c.u ? c.xMl - g - 8 * c.u : xt + drawnB3 + drawnA3 / 2 - 3.5 * c.u;
            if (c.yC - c1o - 6 * c.u - t < y2 + t + dwg.m_textHeight)
                x = ClearOfLines(x, Num(c.A3), {c.xVl - t1}, xt, c.xMl - g, dwg.m_textHeight, c.u);
            pen.Text(x, y2 + t, Num(c.A3));
        }
    }
}

void SectionDims3::BarRow(int k, double left, double right, const std::string& mark) {
    const double y = Row(k), above = k == 1 ? yBot - t : Row(k - 1);
    pen.Line(c.xM - left, y, c.xM + right, y);
    for (double x : {c.xM - left, c.xM, c.xM + right}) pen.TickH(x, y);
    pen.Text(c.xM - left / 2 - 4 * c.u, y + c.u, Num(left));
    pen.Text(c.xM + right / 2 - 4 * c.u, y + c.u, Num(right));
    if (!mark.empty())
        pen.Text(MarkOnRow("(" + mark + ")", c.xM + 2 * c.u, c.xM - left, c.xM + right,
                           {{c.xM - left / 2 - 4 * c.u, Num(left)}, {c.xM + right / 2 - 4 * c.u, Num(right)}},
                           {c.xM - left, c.xM, c.xM + right}, dwg.m_textHeight, c.u),
                 y + c.u, "(" + mark + ")");
    pen.Line(c.xM - left, above, c.xM - left, y - t);
    pen.Line(c.xM + right, above, c.xM + right, y - t);
}

bool SectionDims3::ChainsBelow() {
    pen.Line(c.xO, yBot - t, c.xO, Row(3) - t);
    {
        const double y = Row(1);
        const bool small = c.q[9] < 8 * c.u;
        const double end = small ? c.xO + c.q[9] + 7.5 * c.u : c.xO + c.q[9];
        pen.Line(c.xO, y, end, y);
        pen.TickH(c.xO, y);
        pen.TickH(c.xO + c.q[9], y);
        pen.Text(small ? end - 6 * c.u : c.xO + c.q[9] / 2 - 3 * c.u, y + c.u, Num(c.q[9]));
        pen.Line(c.xO + c.q[9], y - t, c.xO + c.q[9], yBot - t);
    }
    {
        const double y = Row(2);
        pen.Horizontal(c.xO, c.xO + c.q[8], y);
        pen.Text(c.xO + c.q[8] / 2 - 5 * c.u, y + c.u, Num(c.q[8]));
        pen.Line(c.xO + c.q[8], y - t, c.xO + c.q[8], y - t + 6.5 * c.u);
    }
    pen.Line(xL, yBot - t, xL, Row(6) - t);
    {
        // The covers of the walls' bars.
        const double y = Row(3), wp = Width(c.pw, c.u);
        for (double x : {xL, c.xO, c.xWi, c.xWi + g, c.xMl - g, c.xMl, c.xMr, c.xMr + g}) pen.TickH(x, y);
        pen.Line(xL - wp, y, c.xO, y);
        pen.Text(xL - wp, y + c.u, Num(c.pw));
        pen.Line(c.xWi, y, c.xWi + g + wp, y);
        pen.Text(c.xWi + g + 1.5 * c.u, y + c.u, Num(c.pw));
        pen.Line(c.xMl - g - wp, y, c.xMl, y);
        pen.Text(c.xMl - g - wp, y + c.u, Num(c.pw));
        pen.Line(c.xMr, y, c.xMr + g + wp, y);
        pen.Text(c.xMr + g + 1.5 * c.u, y + c.u, Num(c.pw));
        for (double x : {c.xWi, c.xMl, c.xMr}) pen.Line(x, y - t, x, y - t + 6.5 * c.u);
    }
    // The middle wall's axis, dash-dot. Below the dimension chains it stops
    // at the sheet's inner border, which a frame set low would leave.
    {
        const double segments[][2] = {{c.yBi + 8 * c.u, c.yBi - 5 * c.u},
                                      {c.yBi - 7 * c.u, c.yBi - 8 * c.u},
                                      {c.yBi - 10 * c.u, yBot - r - 3 * c.u},
                                      {yBot - r - 5 * c.u, yBot - r - 6 * c.u},
                                      {yBot - r - 8 * c.u, yBot - 4 * r - 3 * c.u}};
        const double border = 10 * c.u;
        for (const auto& sgm : segments)
            if (sgm[0] > border) pen.Line(c.xM, sgm[0], c.xM, std::max(sgm[1], border));
    }
    {
        const std::vector<std::string>& marks = dwg.m_shownMiddleWallAux3;
        if (!dwg.TakeWorkMarks("3N30.NST", 4, marks)) return false;
        for (int i = 0; i < 4; ++i) shown[i] = marks[i];
    }
    // The bottom bars' ends at the middle wall: the fillet bar, and the
    // chosen auxiliary bars G36 and G35 with their numbers.
    {
        const bool g35 = dwg.AuxBarPresent(35), g36 = dwg.AuxBarPresent(36);
        if (g35 && g36) {
            BarRow(1, c.g[7], c.g[6], shown[3]);
        } else {
            BarRow(1, c.q[4], c.q[4], "");
            if (g36) BarRow(2, c.g[7], c.g[6], shown[3]);
        }
        if (g35) BarRow(2, c.g[5], c.g[6], shown[2]);
    }
    {
        const double y = Row(4);
        pen.Line(xL, y, c.xc, y);
        for (double x : {xL, c.xM, c.xc}) pen.TickH(x, y);
        pen.Text(xL + c.L1 / 2 - c.u, y + c.u, Num(c.L1));
        pen.Text(c.xM + c.L2 / 4 - 4 * c.u, y + c.u, Num(c.L2) + "/2");
    }
    {
        const double y = Row(5);
        pen.Line(xL, y, c.xc, y);
        for (double x : {xL, c.xWi + g, c.xMl - g, c.xMr + g, c.xc}) pen.TickH(x, y);
        // The outer wall's value ends a unit short of the wall's inner face as
        // drawn, which thick covers bring closer than half the wall.
        // Where that starts it left of the wall's outer face (a small
        // scale), it stands left of the face, past the chain's end.
        const double wH1 = TextRunTrueType(Num(c.H1), dwg.m_textHeight);
        const double xH1 = std::min(xL + c.H1 / 2 - 3 * c.u, c.xWi + g - c.u - wH1);
        pen.Text(xH1 < xL ? xL - c.u - wH1 : xH1, y + c.u, Num(c.H1));
        pen.Text(c.xWi + g + c.c1 / 2 - 5 * c.u, y + c.u, Num(c.c1));
        pen.Text(c.xM - 3 * c.u, y + c.u, Num(c.H2));
        pen.Text(c.xMr + c.c2 / 4 - 4 * c.u, y + c.u, Num(c.c2) + "/2");
        for (double x : {c.xWi + g, c.xMl - g, c.xMr + g}) pen.Line(x, y - t, x, y - t + 6.5 * c.u);
    }
    {
        const double y = Row(6);
        pen.Horizontal(xL, c.xc, y);
        pen.Text(xL + 0.32 * c.L, y + c.u, Num(c.L) + "/2");
    }

    return true;
}

void SectionDims3::ChainsLeft() {
    pen.Line(xL - t, c.yB, xL - t - 3 * r - t, c.yB);
    pen.Line(xL - t, c.yT, xL - t - 3 * r - t, c.yT);
    pen.Line(xL - t, yBot, xL - t - 4 * r - t, yBot);
    {
        const double x = Column(1);
        pen.Vertical(x, c.yB, c.yB + c.q[9]);
        // A value that would reach past an end of its piece (a small scale)
        // stands over its upper end, past the tick, off the lines at both ends.
        const std::string value = Num(c.q[9]);
        const double run = std::max(TextRunTrueType(value, dwg.m_textHeight), RenderedRun(value, dwg.m_textHeight));
        const double start = c.q[9] / 2 - 3 * c.u, inset = 0.15 * dwg.m_textHeight;
        pen.Text(x - c.u, start < -inset || start + run > c.q[9] + inset ? c.yB + c.q[9] + t + 0.5 * c.u : c.yB + start,
                 value, 90);
        pen.Line(x - t, c.yB + c.q[9], xL - t, c.yB + c.q[9]);
    }
    {
        const double x = Column(2);
        pen.Line(x, yBot - Width(c.po, c.u), x, c.yB + c.q[8]);
        for (double y : {yBot, c.yB, c.yB + c.q[8]}) pen.TickV(x, y);
        pen.Text(x - c.u, yBot - Width(c.po, c.u), Num(c.po), 90);
        pen.Text(x - c.u, c.yB + c.q[8] / 2 - 3 * c.u, Num(c.q[8]), 90);
        pen.Line(x - t, c.yB + c.q[8], x - t + r, c.yB + c.q[8]);
    }
    {
        const double x = Column(1);
        pen.Line(x, yTop + Width(c.po, c.u), x, c.yT - c.q[6]);
        for (double y : {yTop, c.yT, c.yT - c.q[6]}) pen.TickV(x, y);
        pen.Text(x - c.u, yTop + t, Num(c.po), 90);
        // A value that would reach past an end of its piece (a small scale)
        // stands under its lower end, past the tick, off the lines at both ends.
        const std::string value = Num(c.q[6]);
        const double run = std::max(TextRunTrueType(value, dwg.m_textHeight), RenderedRun(value, dwg.m_textHeight));
        const double start = c.q[6] / 2 - 4 * c.u, inset = 0.15 * dwg.m_textHeight;
        pen.Text(x - c.u,
                 start < -inset || start + run > c.q[6] + inset ? c.yT - c.q[6] - t - 0.5 * c.u - run
                                                                : c.yT - c.q[6] + start,
                 value, 90);
        pen.Line(x - t, c.yT - c.q[6], x - t + 6.5 * c.u, c.yT - c.q[6]);
    }
    {
        // The dots of the outer wall: the end spaces and the run between them.
        const double x = Column(3);
        const double top = std::trunc(c.yT - c.yLastOuter);
        pen.Line(x, c.yT, x, c.yB);
        for (double y : {c.yT, c.yLastOuter, c.yB + c.hFirst, c.yB}) pen.TickV(x, y);
        pen.Text(x - c.u, c.yLastOuter - Width(top, c.u), Num(top), 90);
        // The bottom space's value stands over it, or in it where it fits
        // there (a wide wall spacing), clear of the run's text.
        const bool inside = c.hFirst >= Width(c.hFirst, c.u) + 2 * c.u;
        const std::string first = StrFormat("%d", c.hFirst);
        // The run's text stands 18 units under the wall's middle; where that
        // runs into an end value or past the bottom space's tick (a low
        // wall), it stands centred between the two values.
        const std::string run = StrFormat("N27 @%sX%s=%.0lf", c.wText.c_str(), c.cText.c_str(), c.cLen);
        const double wRun = TextRunTrueType(run, dwg.m_textHeight);
        const double lo = inside ? c.yB + c.hFirst : c.yB + c.hFirst + t + TextRunTrueType(first, dwg.m_textHeight);
        const double hi = c.yLastOuter - Width(top, c.u);
        double yRun = c.yT - c.H / 2 - 18 * c.u;
        if ((yRun < lo || yRun + wRun > hi) && hi - lo >= wRun) yRun = (lo + hi - wRun) / 2;
        pen.Text(x - c.u, yRun, run, 90);
        pen.Text(x - c.u, inside ? c.yB + c.hFirst - c.u - Width(c.hFirst, c.u) : c.yB + c.hFirst + t, first, 90);
        for (double y : {c.yLastOuter, c.yB + c.hFirst}) pen.Line(x - t, y, x - t + 6.5 * c.u, y);
    }
    {
        const double x = Column(4);
        pen.Vertical(x, yBot, yTop);
        pen.Text(x - c.u, c.yT - c.H / 2 - 4 * c.u, Num(c.H), 90);
        pen.Line(x, yTop, xL - t, yTop);
    }
}

void SectionDims3::AuxRow(int k, double left, double right, double leftText, double leftAt, double rightText,
                          double rightAt, const std::string& mark) {
    const double y = Above(k);
    pen.Line(left, y, right, y);
    for (double x : {left, c.xM, right}) pen.TickH(x, y);
    pen.Text(leftAt, y + c.u, Num(leftText));
    pen.Text(rightAt, y + c.u, Num(rightText));
    pen.Text(MarkOnRow("(" + mark + ")", c.xM + 2 * c.u, left, right, {{leftAt, Num(leftText)}, {rightAt, Num(rightText)}},
                       {left, c.xM, right}, dwg.m_textHeight, c.u),
             y + c.u, "(" + mark + ")");
    pen.Line(left, yTop + t, left, y + t);
    pen.Line(right, yTop + t, right, y + t);
}

void SectionDims3::ChainsAbove() {
    {
        const double y = Above(1);
        pen.Line(c.xO, yTop + t, c.xO, yTop + t + r);
        pen.Horizontal(c.xO, c.xO + 3 * c.q[7], y);
        // The value, which may be wider than its three spacings, stands over
        // the ends of their extension lines, which run t past the line.
        // Where an extension line of a row above (the middle span's chain,
        // the axis) runs through it (a long edge span), it moves right
        // beside the line, over the chain.
        const std::string value = StrFormat("3@%.0lf", c.q[7]);
        double x = c.xO + 1.5 * c.q[7] - 6 * c.u;
        std::vector<double> through = {c.xv - c.q[1], c.xv + c.q[2], c.xM};
        if (dwg.AuxBarPresent(30)) through.insert(through.end(), {c.xM - c.e2 - c.Dt, c.xM + c.e3});
        const double run = TextRunTrueType(value, dwg.m_textHeight);
        if (std::any_of(through.begin(), through.end(), [&](double line) { return line > x && line < x + run; }))
            x = ClearOfLines(x, value, through, x, c.xO + 3 * c.q[7] + 6 * c.u, dwg.m_textHeight, c.u);
        pen.Text(x, y + t, value);
        pen.Line(c.xO + 3 * c.q[7], y + t, c.xO + 3 * c.q[7], yTop + t);
    }
    {
        // The middle wall's axis, dash-dot, up through the three rows.
        double y = c.yT - c.dv - 5 * c.u;
        pen.Line(c.xM, y, c.xM, y + 16 * c.u);
        y += 16 * c.u + t;
        pen.Line(c.xM, y, c.xM, y + c.u);
        y += c.u + t;
        pen.Line(c.xM, y, c.xM, yTop + t + r);
        y = yTop + t + r + t;
        pen.Line(c.xM, y, c.xM, y + c.u);
        y += c.u + t;
        pen.Line(c.xM, y, c.xM, yTop + t + 3 * r);
    }
    {
        const double y = Above(3);
        const double left = c.xv - c.q[1], right = c.xv + c.q[2];
        pen.Line(left, y, right, y);
        for (double x : {left, c.xM, right}) pen.TickH(x, y);
        pen.Text(c.xv - c.q[1] / 2 - 4 * c.u, y + c.u, Num(c.q[1] - c.e + c.H2 / 2));
        pen.Text(c.xM + c.q[1] / 2 - 4 * c.u, y + c.u, Num(c.q[2] + c.e - c.H2 / 2));
        pen.Line(left, yTop + t, left, y + t);
        pen.Line(right, yTop + t, right, y + t);
    }
    if (dwg.AuxBarPresent(30))
        AuxRow(2, c.xM - c.e2 - c.Dt, c.xM + c.e3, c.g[1], c.xM - c.e2 - c.Dt + c.e2 / 2, c.g[2],
               c.xM + c.e3 / 2 - 4 * c.u, shown[0]);
    if (dwg.AuxBarPresent(31))
        AuxRow(1, c.xM - c.e2 + c.Dt, c.xM + c.e3 - c.Dt, c.g[3], c.xM - c.e2 + c.Dt + (c.e2 - c.Dt) / 2, c.g[4],
               c.xM + (c.e3 - c.Dt) / 2 - 4 * c.u, shown[1]);
}

void SectionDims3::ChainsRight() {
    {
        const double x1 = c.xc + t + r, x2 = c.xc + t + 2 * r, wpo = Width(c.po, c.u), wpi = Width(c.pi, c.u);
        pen.Line(c.xc + t, yTop, c.xc + t + 2 * r + t, yTop);
        pen.Line(x1, yTop + wpo, x1, c.yTi - g - wpi);
        for (double y : {yTop, c.yT, c.yTi, c.yTi - g}) pen.TickV(x1, y);
        pen.Text(x1 - c.u, yTop + t, Num(c.po), 90);
        pen.Text(x1 - c.u, c.yTi - g - wpi, Num(c.pi), 90);
        for (double y : {c.yT, c.yTi}) pen.Line(c.xc + t, y, c.xc + t + 8.5 * c.u, y);
        pen.Line(c.xc + t, c.yTi - g, c.xc + t + 2 * r + t, c.yTi - g);
        pen.Vertical(x2, c.yTi - g, yTop);
        // A value that would reach past an end of the slab (a small scale)
        // stands over the slab's top, past the tick, off the lines at both ends.
        {
            const std::string value = Num(c.D1);
            const double run =
                std::max(TextRunTrueType(value, dwg.m_textHeight), RenderedRun(value, dwg.m_textHeight));
            const double start = c.D1 / 2 - 3 * c.u, inset = 0.15 * dwg.m_textHeight;
            pen.Text(x2 - c.u, start < -inset || start + run > c.D1 + inset ? yTop + t + 0.5 * c.u : c.yTi - g + start,
                     value, 90);
        }

        pen.Line(c.xc + t, yBot, c.xc + t + 2 * r + t, yBot);
        pen.Line(x1, c.yBi + g + wpi, x1, yBot - wpo);
        for (double y : {c.yBi + g, c.yBi, c.yB, yBot}) pen.TickV(x1, y);
        pen.Text(x1 - c.u, c.yBi + g + t, Num(c.pi), 90);
        pen.Text(x1 - c.u, yBot - wpo, Num(c.po), 90);
        for (double y : {c.yBi, c.yB}) pen.Line(c.xc + t, y, c.xc + t + 8.5 * c.u, y);
        pen.Line(c.xc + t, c.yBi + g, c.xc + t + 2 * r + t, c.yBi + g);
        pen.Vertical(x2, yBot, c.yBi + g);
        pen.Text(x2 - c.u, yBot + c.D2 / 2 - 3 * c.u, Num(c.D2), 90);
    }
}

}  // namespace

bool ThreeSpanLowCell(const ThreeSpanSection& c, double yFoot) {
    return c.yBi + std::max(c.B3, 5 * c.u) + 16 * c.u > yFoot - 6 * c.u;
}

std::vector<ExtensionLine> ThreeSpanChainsAboveLines(const CRebarDrawing& dwg, const ThreeSpanSection& c) {
    // As SectionDims3 places them: rows 7 units apart from 2 units over
    // the top bar axis, each line running 1.5 units past its row.
    const double yTop = c.yT + 2 * c.u, t = 1.5 * c.u, r = 7 * c.u;
    auto top = [&](int row) { return yTop + row * r + t; };
    std::vector<ExtensionLine> lines = {{c.xO, top(1)},
                                        {c.xO + 3 * c.q[7], top(1)},
                                        {c.xM, top(3)},
                                        {c.xv - c.q[1], top(3)},
                                        {c.xv + c.q[2], top(3)}};
    if (dwg.AuxBarPresent(30)) lines.insert(lines.end(), {{c.xM - c.e2 - c.Dt, top(2)}, {c.xM + c.e3, top(2)}});
    if (dwg.AuxBarPresent(31)) lines.insert(lines.end(), {{c.xM - c.e2 + c.Dt, top(1)}, {c.xM + c.e3 - c.Dt, top(1)}});
    return lines;
}

std::vector<UprightLine> ThreeSpanChainsBelowLines(const CRebarDrawing& dwg, const ThreeSpanSection& c) {
    // As SectionDims3 places them: rows 7 units apart from 1.5 units under
    // the outline, which lies 2 units under the bottom bar axis.
    const double yBot = c.yB - 2 * c.u, t = 1.5 * c.u, r = 7 * c.u, xL = c.xO - 2 * c.u;
    auto row = [&](int k) { return yBot - t - k * r; };
    std::vector<UprightLine> lines = {{c.xO, row(3) - t, yBot - t},
                                      {c.xO + c.q[9], row(1) - t, yBot - t},
                                      {c.xO + c.q[8], row(2) - t, row(2) - t + 6.5 * c.u},
                                      {xL, row(6) - t, yBot - t},
                                      {c.xM, yBot - 4 * r - 3 * c.u, c.yBi + 8 * c.u}};
    for (double x : {c.xWi, c.xMl, c.xMr}) lines.push_back({x, row(3) - t, row(3) - t + 6.5 * c.u});
    // The bar ends at the middle wall, rows 1 and 2.
    auto barRow = [&](int k, double left, double right) {
        const double top = k == 1 ? yBot - t : row(k - 1);
        lines.push_back({c.xM - left, row(k) - t, top});
        lines.push_back({c.xM + right, row(k) - t, top});
    };
    const bool g35 = dwg.AuxBarPresent(35), g36 = dwg.AuxBarPresent(36);
    if (g35 && g36) {
        barRow(1, c.g[7], c.g[6]);
    } else {
        barRow(1, c.q[4], c.q[4]);
        if (g36) barRow(2, c.g[7], c.g[6]);
    }
    if (g35) barRow(2, c.g[5], c.g[6]);
    return lines;
}

void DrawThreeSpanSectionDimensions(CRebarDrawing& dwg, const ThreeSpanSection& c) {
    SectionDims3 dims(dwg, c);
    dims.MiddleCell();
    dims.EdgeCell();
    if (!dims.ChainsBelow()) return;
    dims.ChainsLeft();
    dims.ChainsAbove();
    dims.ChainsRight();
}
