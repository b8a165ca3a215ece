// The single-bar drawings of the auxiliary bars of two unequal spans, each
// under the number the sheet shows it by (m_shownMark), at the anchors the
// sheet's layout gave it. One drawing stands for the bar of both spans:
// where the spans differ, a text gives the left and the right span's value
// separated by a comma.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/two_unequal/turned_text_2u.h"

using zum::rebar_drawing::BarRow;

using zum::core::Bend45Arc;
using zum::core::kBulgeEighthArc;
using zum::core::kBulgeQuarterArc;
using zum::core::kRightAnglePi4;
using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::RenderedRun;
using zum::rebar_drawing::TextRunTrueType;
using zum::rebar_drawing::TextsMeet;
using TurnedText = CRebarDrawing::BarSheetLayout2U::TurnedText;

namespace {

using platform::StrFormat;


std::string Pair(double left, double right) { return StrFormat("%.0lf,%.0lf", left, right); }

// The label group of mark, diameter and single length on one line; the
// length text starts a unit past the diameter text at the nearest, as the
// widest of the fonts a reader may show them in sets it.
void LabelGroup(BarPen& pen, const CRebarDrawing& w, const BarRow& bar, double x, double y, double dPhi, double dLength,
                const char* lengthFormat = "L=%.0lf") {
    const std::string diameter = StrFormat("Ф%.0lf", bar.diameter);
    const double h = w.m_textHeight;
    const double run = std::max(TextRunTrueType(diameter, h), RenderedRun(diameter, h));
    pen.Text(x, y, w.m_shownMark, 0);
    pen.Text(x + dPhi, y, diameter);
    pen.Text(x + std::max(dLength, dPhi + run + w.m_scale), y, StrFormat(lengthFormat, bar.length));
}

// A bar standing upright with its hooks to the right; the label group
// along it with its texts at dy from the middle.
void Upright(BarPen& pen, const CRebarDrawing& w, const BarRow& bar, double x, double y, double dMark, double dPhi,
             double dLength, const char* lengthFormat) {
    const double u = w.m_scale, d1 = bar.dims[0], d2 = bar.dims[1];
    pen.Bar({{x + d1, y}, {x, y}, {x, y + d2}, {x + d1, y + d2}});
    pen.Number(x, y - 4 * u, d1, 0);
    pen.Number(x, y + d2 + 1.5 * u, d1);
    pen.Text(x - 1.5 * u, y + d2 / 2 + dMark, w.m_shownMark, 90);
    pen.Text(x - 1.5 * u, y + d2 / 2 + dPhi, StrFormat("Ф%.0lf", bar.diameter), 90);
    pen.Text(x - 1.5 * u, y + d2 / 2 + dLength, StrFormat(lengthFormat, bar.length), 90);
    pen.Number(x + 4 * u, y + d2 / 2 - 6 * u, d2, 90);
}

// The hat over (dir = +1) or the trough under (dir = -1) the middle of the
// frame: two 45-degree cranks and a run of dim4 centred at xF.
struct Hat {
    double x[10], y[10];
    double ht;
};

Hat HatBar(double xF, double Y, double R, double d2, double d3, double d4, double dir) {
    Hat h{};
    h.ht = static_cast<int>(0.586 * R + 0.707 * d3);
    const double xs[10] = {xF - d4 / 2 - 0.707 * d3 - 1.414 * R - d2,
                           xF - d4 / 2 - 0.707 * d3 - 1.414 * R,
                           xF - d4 / 2 - 0.707 * d3 - 0.707 * R,
                           xF - d4 / 2 - 0.707 * R,
                           xF - d4 / 2,
                           xF + d4 / 2,
                           xF + d4 / 2 + 0.707 * R,
                           xF + d4 / 2 + 0.707 * R + 0.707 * d3,
                           xF + d4 / 2 + 1.414 * R + 0.707 * d3,
                           xF + d4 / 2 + 1.414 * R + 0.707 * d3 + d2};
    const double rise[10] = {0,
                             0,
                             0.293 * R,
                             0.293 * R + 0.707 * d3,
                             0.586 * R + 0.707 * d3,
                             0.586 * R + 0.707 * d3,
                             0.293 * R + 0.707 * d3,
                             0.293 * R,
                             0,
                             0};
    for (int i = 0; i < 10; ++i) {
        h.x[i] = xs[i];
        h.y[i] = Y + dir * rise[i];
    }
    return h;
}

void DrawHat(CRebarDrawing& w, const Hat& h, double dir) {
    for (int i = 0; i < 10; ++i) {
        w.m_xs[i] = h.x[i];
        w.m_ys[i] = h.y[i];
    }
    w.m_bulges[1] = dir * kBulgeEighthArc;
    w.m_bulges[3] = -dir * kBulgeEighthArc;
    w.m_bulges[5] = -dir * kBulgeEighthArc;
    w.m_bulges[7] = dir * kBulgeEighthArc;
    w.DrawArcPolyline(w.m_xs.data(), w.m_ys.data(), 10, Code(PolylineFlag::Unflagged), w.m_plineWidth, w.m_layer,
                      Code(Colour::ByLayer));
}

}  // namespace

void CRebarDrawing::DrawBarDetail2U_G27(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, R = m_bendRadius, xL = m_barLeftX, Y = m_barSheet2U.g27Y;
    const double d1 = bar.dims[0], d2 = bar.dims[1], d3 = bar.dims[2], d9 = bar.dims[8], d10 = bar.dims[9];
    m_textAngle = 0;
    pen.ArcBar(
        {{xL + d1, Y - R - d2}, {xL, Y - R - d2}, {xL, Y - R}, {xL + R, Y}, {xL + R + d3, Y}, {xL + R + d3, Y - d1}},
        {{2, -kBulgeQuarterArc}});
    pen.Lines({{xL, Y - R}, {xL + R, Y - R}, {xL + R, Y}});
    pen.Text(xL + R + 2 * u, Y - 4 * u, "R=" + m_bendRadiusText);
    if (m_B1 != m_B2)
        pen.Text(xL - 1.5 * u, Y - d2 / 2 - 13.5 * u, Pair(d2, d10), 90);
    else
        pen.Number(xL - 1.5 * u, Y - d2 / 2 - 8 * u, d2, 90);
    pen.Number(xL - 4 * u, Y - 4 * u, kRightAnglePi4 * R, 45);
    // The lower hook's length under the leg's foot, further right where the
    // leg's two lengths, down the leg past its foot (a short leg, 1:100 or
    // less), come to it, until half a unit clear of them.
    {
        const double h = m_textHeight, run = ::WidestRun(" " + Num(d1), h);
        const TurnedText leg{xL - 1.5 * u, Y - d2 / 2 - 13.5 * u, ::WidestRun(Pair(d2, d10), h), h, 90};
        double x = xL - 2 * u;
        while (m_B1 != m_B2 && x < xL + 5 * u && TextsMeet({x, Y - R - d2 - 4 * u, run, h, 0}, leg, 0.5 * u))
            x += 0.25 * u;
        pen.Text(x, Y - R - d2 - 4 * u, " " + Num(d1), 0);
    }
    pen.Text(xL + d3 / 2, Y + 1.5 * u, m_A1 != m_A2 || m_H1 != m_H3 ? Pair(d3, d9) : Num(d3));
    pen.Text(xL + R + d3 + 1.5 * u, Y - 2 * u, " " + Num(d1));
    LabelGroup(pen, *this, bar, xL + R, Y - 14 * u, 8 * u, 19 * u);
}

void CRebarDrawing::DrawBarDetail2U_G32(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, R = m_bendRadius, xL = m_barLeftX, Y = m_barSheet2U.g32Y;
    const double d1 = bar.dims[0], d2 = bar.dims[1], d3 = bar.dims[2], d9 = bar.dims[8], d10 = bar.dims[9];
    m_textAngle = 0;
    pen.ArcBar(
        {{xL + d1, Y + R + d2}, {xL, Y + R + d2}, {xL, Y + R}, {xL + R, Y}, {xL + R + d3, Y}, {xL + R + d3, Y + d1}},
        {{2, kBulgeQuarterArc}});
    pen.Lines({{xL, Y + R}, {xL + R, Y + R}, {xL + R, Y}});
    pen.Text(xL + R + 1.5 * u, Y + R - u, "R=" + m_bendRadiusText);
    if (m_B3 != m_B4)
        pen.Text(xL - 1.5 * u, Y + d2 / 2 - 6.5 * u, Pair(d2, d10), 90);
    else
        pen.Number(xL - 1.5 * u, Y + d2 / 2 - u, d2, 90);
    // The bend's length left of it, lower where the leg's two lengths, up
    // the leg from its middle, come down to it (a short leg, 1:100 or less),
    // until half a unit under them.
    {
        const double h = m_textHeight, arc = kRightAnglePi4 * R;
        const TurnedText leg{xL - 1.5 * u, Y + d2 / 2 - 6.5 * u, ::WidestRun(Pair(d2, d10), h), h, 90};
        const double run = ::WidestRun(Num(arc), h);
        double y = Y - 2 * u;
        while (m_B3 != m_B4 && y > Y - 12 * u && TextsMeet({xL - 7 * u, y, run, h, 0}, leg, 0.5 * u)) y -= 0.25 * u;
        pen.Number(xL - 7 * u, y, arc, 0);
    }
    pen.Number(xL - 2 * u, Y + R + d2 + 1.5 * u, d1);
    const bool differ = m_H1 != m_H3 || m_A3 + m_B3 != m_A4 + m_B4;
    pen.Text(xL + d3 / 2 - 2 * u, Y - 4 * u, differ ? Pair(d3, d9) : Num(d3));
    pen.Text(xL + R + d3 + 1.5 * u, Y - u, " " + Num(d1));
    LabelGroup(pen, *this, bar, xL + 5 * u, Y + 12 * u, 8 * u, 11 * u, "  L=%.0lf");
}

void CRebarDrawing::DrawBarDetail2U_G29G30(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, R = m_bendRadius, xF = m_frameMidX, d = bar.diameter;
    const bool g30 = bar.mark == "G30";
    const double Y = g30 ? m_barSheet2U.g30Y : m_barSheet2U.g29Y;
    const double d2 = bar.dims[1], d3 = bar.dims[2], d4 = bar.dims[3];
    const Hat h = HatBar(xF, Y, R, d2, d3, d4, 1);
    const double ht = h.ht, T = Y + ht;
    const double* P = h.x;
    m_textAngle = 0;
    DrawHat(*this, h, 1);
    pen.Number(P[0] - 8 * u, Y - 2 * u, d2, 0);
    pen.Number(P[9] + 1.5 * u, Y - 2 * u, d2);
    const double bend = Bend45Arc(d);
    pen.Number(P[1] - 3 * u, Y - 4 * u, bend);
    pen.Number(P[8] - 4 * u, Y - 4 * u, bend);
    pen.Number(P[4] - 3 * u, T + 1.5 * u, bend);
    if (d4 >= 40 * u) pen.Number(P[5] - 3 * u, T + 1.5 * u, bend);
    pen.Number(P[3] - 0.3535 * d3 - 4 * u, Y + ht / 2 - u, d3, 45);
    pen.Number(P[6] + 0.3535 * d3 - u, Y + ht / 2 + 3 * u, d3, -45);
    // The upper run's length stands over it beside the bends' arcs where it
    // has room there, else under it past the bend's radius; the label a row
    // above the arcs. Where that value under a short run of G29 would reach
    // the right slope's value, it stands over the run past the arc's value
    // and the radius text goes lower in the hat, under the radius lines,
    // centred between the slopes.
    const std::string radius = "R=" + m_bendRadiusText;
    const double th = m_textHeight;
    const double under = std::max(TextRunTrueType(Num(d4), th), RenderedRun(Num(d4), th));
    const bool narrow = !g30 && d4 < 16 * u && P[4] + 10 * u + under + u > P[6] + 0.3535 * d3 - u &&
                        ht > 8.5 * u;
    // A hat too low for the radius text under its radius lines (1:100 or
    // less) keeps the radius where it is and has only the run's value over
    // the run, where under it the value would run into the right slope's.
    const bool ontoSlope =
        !narrow && d4 < 16 * u &&
        TextsMeet({std::max(xF - 4 * u, P[4] + 10 * u), T - 4 * u, under, th, 0},
                  {P[6] + 0.3535 * d3 - u, Y + ht / 2 + 3 * u, ::WidestRun(Num(d3), th), th, -45}, 0);
    if (d4 >= 16 * u)
        pen.Number(xF - 4 * u, T + 1.5 * u, d4, 0);
    else if (narrow || ontoSlope)
        pen.Number(P[4] - 3 * u + std::max(TextRunTrueType(Num(bend), th), RenderedRun(Num(bend), th)) + 1.5 * u,
                   T + 1.5 * u, d4, 0);
    else
        pen.Number(std::max(xF - 4 * u, P[4] + 10 * u), T - 4 * u, d4, 0);
    LabelGroup(pen, *this, bar, xF - 16 * u, T + 5 * u, 8 * u, 18 * u);
    pen.Lines({{P[4], T}, {P[4], T - R}, {P[4] - 0.707 * R, T - 0.293 * R}});
    if (g30 && d4 < 45 * u)
        pen.Text(P[4] - 0.5 * u, T - 7 * u, radius);
    else if (narrow)
        pen.Text(xF - std::max(TextRunTrueType(radius, th), RenderedRun(radius, th)) / 2, T - 7.5 * u, radius);
    else
        pen.Text(P[4] + 1.5 * u, T - 4 * u, radius);
    const double v = d4 < 50 * u ? Y - 5 * u : Y - 3 * u, tx = P[5] + u, k = 0.9 * ht;
    pen.Lines({{tx, v}, {tx - k, v + k}, {tx - k, v}, {tx, v}});
    pen.Number(P[5] - k - 7 * u, v + 0.45 * ht - u, ht);
    pen.Number(P[5] - 0.45 * ht - 3 * u, v - 4 * u, ht);
    pen.Number(P[5] - 0.45 * ht - 0.4 * u, v + 0.45 * ht + 3 * u, 1.4142 * ht, -45);
}

void CRebarDrawing::DrawBarDetail2U_G34G35(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, R = m_bendRadius, xF = m_frameMidX, d = bar.diameter;
    const bool g35 = bar.mark == "G35";
    const double Y = g35 ? m_barSheet2U.g35Y : m_barSheet2U.g34Y;
    const double d2 = bar.dims[1], d3 = bar.dims[2], d4 = bar.dims[3];
    const Hat h = HatBar(xF, Y, R, d2, d3, d4, -1);
    const double ht = h.ht, T = Y - ht;
    const double* P = h.x;
    m_textAngle = 0;
    DrawHat(*this, h, -1);
    pen.Number(P[0] - 8 * u, Y - u, d2, 0);
    pen.Number(P[9] + 1.5 * u, Y - u, d2);
    const double bend = Bend45Arc(d);
    pen.Number(P[1] - 3 * u, Y + 1.5 * u, bend);
    pen.Number(P[8] - 2 * u, Y + 1.5 * u, bend);
    pen.Number(P[5] - 2 * u, T - 4 * u, bend);
    if (d4 >= 18 * u) pen.Number(P[4] - 4 * u, T - 4 * u, bend);
    pen.Number(P[3] - 0.3535 * d3 - 2 * u, Y - ht / 2 + 4.5 * u, d3, -45);
    pen.Number(P[6] + 0.3535 * d3 - 3 * u, Y - ht / 2, d3, 45);
    if (g35) {
        pen.Number(xF - 3 * u, T - 4 * u, d4, 0);
        LabelGroup(pen, *this, bar, xF - 16 * u, Y + 5 * u, 8 * u, 18 * u);
    } else {
        pen.Number(xF - u, T + 1.5 * u, d4, 0);
        LabelGroup(pen, *this, bar, xF - 16 * u, T - 4 * u, 8 * u, 18 * u);
    }
    pen.Lines({{P[4], T}, {P[4], T + R}, {P[4] - 0.707 * R, T + 0.293 * R}});
    if (d4 < 16 * u)
        pen.Text(P[4] + 1.5 * u, T + 4 * u, "R=" + m_bendRadiusText, 20);
    else
        pen.Text(P[4] + 1.5 * u, T + 1.5 * u, "R=" + m_bendRadiusText);
    const double k = 0.9 * ht, yTop = Y - 0.1 * ht - 3 * u;
    pen.Lines({{P[1], T - 3 * u}, {P[1] - k, yTop}, {P[1] - k, T - 3 * u}, {P[1], T - 3 * u}});
    pen.Number(P[1] - k - 8 * u, Y - 0.55 * ht - 4 * u, ht, 0);
    pen.Number(P[1] - 0.45 * ht - 4 * u, T - 7 * u, ht);
    pen.Number(P[1] - 0.45 * ht - 1.4 * u, Y - 0.55 * ht, 1.4142 * ht, -45);
}

namespace {

// The straight bars with two hooks, drawn as a U (hooks up) or an inverted
// U: G28 and G33 under the right span, G31 and G36 under the left.
void DrawStraightAux(CRebarDrawing& w, const BarRow& bar) {
    BarPen pen(w);
    const double u = w.m_scale;
    const double d1 = bar.dims[0], d9 = bar.dims[8], d10 = bar.dims[9];
    const CRebarDrawing::BarSheetLayout2U& sheet = w.m_barSheet2U;
    // Per mark: its row, the middle of its run, whether the hooks point up,
    // the offsets of its two hook texts and of its label group.
    struct Straight {
        const char* mark;
        double Y, xc;
        bool up;
        double hookL, hookR, hookY;
        double markX, phiX, lengthX, runX;
    };
    const double leftMiddle = w.m_barLeftX + w.m_H1 + w.m_leftClearSpan / 2;
    const double rightMiddle = w.m_barRightX - w.m_H1 - w.m_leftClearSpan / 2;
    const Straight kinds[] = {
        {"G28", sheet.g28Y, rightMiddle, true, -7.2, -0.8, -1, -24.35, -16.35, -1.35, -13.7},
        {"G31", sheet.g31Y, leftMiddle, false, -7.9, -0.8, -3, -15.5, -7.5, 7.5, -4},
        {"G33", sheet.g33Y, rightMiddle, false, -7.9, -0.8, -3, -22.5, -14.5, 0.5, -4},
        {"G36", sheet.g36Y, leftMiddle, true, -7.4, -1.3, -1, -15.5, -7.5, 7.5, -4},
    };
    for (const Straight& k : kinds) {
        if (bar.mark != k.mark) continue;
        const double Y = k.Y, xc = k.xc, hook = k.up ? d1 : -d1;
        w.m_textAngle = 0;
        pen.Bar({{xc + d10 / 2, Y + hook}, {xc + d10 / 2, Y}, {xc - d10 / 2, Y}, {xc - d10 / 2, Y + hook}});
        pen.Text(xc - d10 / 2 + k.hookL * u, Y + k.hookY * u, " " + Num(d1), 0);
        pen.Text(xc + d10 / 2 + k.hookR * u, Y + k.hookY * u, " " + Num(d1));
        pen.Text(xc + k.markX * u, Y + 1.5 * u, w.m_shownMark);
        pen.Text(xc + k.phiX * u, Y + 1.5 * u, StrFormat("Ф%.0lf", bar.diameter));
        pen.Text(xc + k.lengthX * u, Y + 1.5 * u, StrFormat("L=%.0lf", bar.length));
        // The runs of the left and the right span.
        pen.Text(xc + k.runX * u, Y - 4.5 * u, Pair(d10, d9));
    }
}

}  // namespace

void CRebarDrawing::DrawBarDetail2U_G28(const BarRow& bar) {
    if (bar.mark == "G28") DrawStraightAux(*this, bar);
}

void CRebarDrawing::DrawBarDetail2U_G31G33G36(const BarRow& bar) {
    if (bar.mark != "G28") DrawStraightAux(*this, bar);
}

void CRebarDrawing::DrawBarDetail2U_G37(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale;
    m_textAngle = 0;
    Upright(pen, *this, bar, m_barSheet2U.g37X, m_barSheet2U.g37Y, -22 * u, -14 * u, -3 * u, "    L=%.0lf");
}

void CRebarDrawing::DrawBarDetail2U_G38to41(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale;
    const BarSheetLayout2U& sheet = m_barSheet2U;
    double x = 0, y = 0;
    if (bar.mark == "G38") {
        x = sheet.g38X;
        y = sheet.g38Y;
    } else if (bar.mark == "G39") {
        x = sheet.g39X;
        y = sheet.g39Y;
    } else if (bar.mark == "G40") {
        x = sheet.g40X;
        y = sheet.g40Y;
    } else if (bar.mark == "G41") {
        x = sheet.g41X;
        y = sheet.g41Y;
    } else {
        return;
    }
    m_textAngle = 0;
    Upright(pen, *this, bar, x, y, -16 * u, -8 * u, 3 * u, "L=%.0lf");
}
