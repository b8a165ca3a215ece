// The single-bar drawings of the main slab and wall bars of two unequal
// spans: N1 to N8 across the frame, in the rows the sheet laid out, and the
// distribution bars N24 to N26 standing at the left margin. Each drawing is
// the bar at its true length with bends of radius 12 d drawn as arcs, its
// lengths written along it, the arc lengths of its bends, its radius and
// the label group of mark, diameter and single length.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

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

using zum::core::Bend45Arc;
using zum::rebar_drawing::BarRow;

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

// Bulge of a 45-degree bend.

// The vertices of a slab bar bent at 45 degrees into both spans: a hook at
// each end, top runs over the outer walls, a crank down into each span
// (up for a bottom-slab bar: dir = +1) and back before the middle wall.
struct BentBar {
    double x[20], y[20];
    double e;  // how far the bent part lies from the row
};

BentBar TopBentBar(double xL, double xM, double xR, double Y, double R, const std::array<double, 12>& dim) {
    const double d1 = dim[0], d2 = dim[1], d3 = dim[2], d8 = dim[7], d11 = dim[10], d12 = dim[11];
    BentBar b{};
    b.e = 0.707 * d3 + 0.586 * R;
    const double yA = Y - 0.293 * R, yB = Y - 0.293 * R - 0.707 * d3, yC = Y - b.e;
    const double xs[20] = {xL,
                           xL,
                           xL + d2,
                           xL + d2 + 0.707 * R,
                           xL + d2 + 0.707 * R + 0.707 * d3,
                           xL + d2 + 1.414 * R + 0.707 * d3,
                           xM - d11 - 1.414 * R - 0.707 * d3,
                           xM - d11 - 0.707 * R - 0.707 * d3,
                           xM - d11 - 0.707 * R,
                           xM - d11,
                           xM + d12,
                           xM + d12 + 0.707 * R,
                           xM + d12 + 0.707 * R + 0.707 * d3,
                           xM + d12 + 1.414 * R + 0.707 * d3,
                           xR - d8 - 1.414 * R - 0.707 * d3,
                           xR - d8 - 0.707 * R - 0.707 * d3,
                           xR - d8 - 0.707 * R,
                           xR - d8,
                           xR,
                           xR};
    const double ys[20] = {Y - d1, Y, Y, yA, yB, yC, yC, yB, yA, Y, Y, yA, yB, yC, yC, yB, yA, Y, Y, Y - d1};
    for (int i = 0; i < 20; ++i) {
        b.x[i] = xs[i];
        b.y[i] = ys[i];
    }
    return b;
}

// The bottom-slab bar: the top bar mirrored upward, its rise written as
// the whole millimetres ht.
BentBar BottomBentBar(double xL, double xM, double xR, double Y, double R, const std::array<double, 12>& dim) {
    const double d1 = dim[0], d3 = dim[2];
    BentBar b = TopBentBar(xL, xM, xR, Y, R, dim);
    b.e = static_cast<int>(0.707 * d3 + 0.586 * R);
    const double ht = b.e;
    const double ys[20] = {Y + d1,
                           Y,
                           Y,
                           Y + 0.293 * R,
                           Y + 0.293 * R + 0.707 * d3,
                           Y + ht,
                           Y + ht,
                           Y + ht - 0.293 * R,
                           Y + ht - 0.293 * R - 0.707 * d3,
                           Y,
                           Y,
                           Y + 0.293 * R,
                           Y + 0.293 * R + 0.707 * d3,
                           Y + ht,
                           Y + ht,
                           Y + ht - 0.293 * R,
                           Y + ht - 0.293 * R - 0.707 * d3,
                           Y,
                           Y,
                           Y + d1};
    for (int i = 0; i < 20; ++i) b.y[i] = ys[i];
    return b;
}

// The bar itself; top bars bend down first (sign -1), bottom bars up.
void DrawBent(CRebarDrawing& w, const BentBar& b, double sign) {
    for (int i = 0; i < 20; ++i) {
        w.m_xs[i] = b.x[i];
        w.m_ys[i] = b.y[i];
    }
    for (int i : {2, 8, 10, 16}) w.m_bulges[i] = sign * kBulgeEighthArc;
    for (int i : {4, 6, 12, 14}) w.m_bulges[i] = -sign * kBulgeEighthArc;
    w.DrawArcPolyline(w.m_xs.data(), w.m_ys.data(), 20, Code(PolylineFlag::Unflagged), w.m_plineWidth, w.m_layer,
                      Code(Colour::ByLayer));
}

// N3 (second = false, row 1) and N5 (second = true, row 2).
void DrawTopBentDetail(CRebarDrawing& w, const BarRow& bar, double Y, bool second) {
    BarPen pen(w);
    const double u = w.m_scale, R = w.m_bendRadius, d = bar.diameter;
    const auto& dim = bar.dims;
    const double d1 = dim[0], d2 = dim[1], d3 = dim[2], d5 = dim[4], d8 = dim[7], d9 = dim[8], d10 = dim[9];
    const double d11 = dim[10], d12 = dim[11];
    const double xL = w.m_barLeftX, xR = w.m_barRightX, xM = w.m_middleWallX;
    const BentBar b = TopBentBar(xL, xM, xR, Y, R, dim);
    const double e = b.e;
    const double ht = static_cast<int>(e);
    const double* P = b.x;
    w.m_textAngle = 0;
    DrawBent(w, b, -1);

    pen.Number(xL - 2 * u, Y - 5.3 * u, d1, 90);
    pen.Number(xR + 4.48 * u, Y - 5.3 * u, d1, 90);
    // The end runs' values over their middles, or half a unit clear of the
    // values of the bends beside them where the runs are short (1:125 or
    // less).
    {
        const double h = w.m_textHeight, arcRun = TextRunTrueType(Num(Bend45Arc(d)), h);
        pen.Number(std::min(xL + d2 / 2 - 5.35 * u, P[2] - 0.5 * u - TextRunTrueType(Num(d2), h)), Y + 1.5 * u, d2,
                   0);
        pen.Number(std::max(xR - d8 / 2 - 5.3 * u, P[17] - 1.8 * u + arcRun + 0.5 * u), Y + 1.5 * u, d8, 0);
    }
    // Each crank's length down its slope, a unit further along it than the
    // bend's arc above it reaches.
    pen.Number(P[2] + 3.7 * u, Y - 0.8 * u, d3, -45);
    pen.Number(P[10] + 3.7 * u, Y - 0.8 * u, d3, -45);
    pen.Number(P[9] - 9.6 * u, Y - 6.48 * u, d3, 45);
    pen.Number(P[17] - 9.6 * u, Y - 6.48 * u, d3, 45);
    pen.Number((P[2] + P[9]) / 2 - 5.3 * u, Y - e + 1.5 * u, d9, 0);
    pen.Number((P[10] + P[17]) / 2, Y - e + 1.5 * u, d10, 0);
    const double xMid = xM + (d12 - d11) / 2;
    const double bend = Bend45Arc(d);
    // The label over the run across the middle wall, or a row higher where
    // that run is too short to keep it clear of the bends' arcs at its ends.
    // The run's value stands under the run; where the run is so short (a
    // frame without haunches, 1:100 or less) that it would meet the radius
    // under the crank's upper bend, it stands a row over the label.
    {
        const std::string label =
            StrFormat(second ? "%sФ%.0lf    L=%.0lf" : "%sФ%.0lf   L= %.0lf", bar.mark.c_str(), d, bar.length);
        const double h = w.m_textHeight, x = xMid - 18 * u, end = x + TextRunTrueType(label, h);
        const double arcRun = TextRunTrueType(Num(bend), h);
        const bool onArc = (x < P[9] - 1.8 * u + arcRun + 0.5 * u && end > P[9] - 1.8 * u) ||
                           (x < P[10] + arcRun + 0.5 * u && end > P[10]);
        const double labelY = onArc ? Y + 5 * u : Y + 1.5 * u;
        const std::string radius = "R=" + w.m_bendRadiusText;
        const bool onRadius = TextsMeet({xMid - 4.6 * u, Y - 3.7 * u, ::WidestRun(Num(d5), h), h, 0},
                                        {P[9], Y - 5.63 * u, ::WidestRun(radius, h), h, 0}, 0);
        pen.Number(xMid - 4.6 * u, onRadius ? labelY + h + u : Y - 3.7 * u, d5);
        pen.Text(x, labelY, label);
    }
    // The bends' values under the ends of each span's lowered run; a run too
    // short to hold both side by side has them moved apart, each under its
    // own bend.
    {
        const double h = w.m_textHeight;
        const double run = std::max(TextRunTrueType(Num(bend), h), RenderedRun(Num(bend), h));
        const auto apart = [&](int left, int right) {
            return std::max(0.0, (run + 0.5 * u - (P[right] - P[left])) / 2);
        };
        const double d56 = apart(5, 6), d1314 = second ? 0 : apart(13, 14);
        const std::pair<int, double> bends[] = {{6, d56}, {13, -d1314}, {14, d1314}, {5, -d56}};
        for (const auto& [i, dx] : bends)
            if (!(second && i == 13)) pen.Number(P[i] - 2.86 * u + dx, Y - e - 4.2 * u, bend);
    }
    pen.Number(P[2], Y + 1.5 * u, bend);
    pen.Number(P[9] - 1.8 * u, Y + 1.5 * u, bend);
    pen.Number(P[10], Y + 1.5 * u, bend);
    pen.Number(P[17] - 1.8 * u, Y + 1.5 * u, bend);
    const std::string radius = "R=" + w.m_bendRadiusText;
    pen.Line(P[2], Y - 1.6 * u, P[2] + 1.41 * u, Y - 0.6 * u);
    pen.Line(P[2], Y, P[2], Y - 1.6 * u);
    pen.Text(P[2] - 9.7 * u, Y - 5.52 * u, radius);
    pen.Line(P[9], Y - 1.6 * u, P[9] - 1.41 * u, Y - 0.6 * u);
    pen.Line(P[9], Y, P[9], Y - 1.6 * u);
    pen.Text(P[9], Y - 5.63 * u, radius);
    // The slope triangle of the crank.
    const double tx = P[10] - 7.83 * u, v = Y - 3.2 * u, k = 0.9 * ht;
    pen.Line(tx, v, tx, v - k);
    pen.Line(tx + k, v - k, tx, v - k);
    pen.Line(tx, v, tx + k, v - k);
    pen.Number(P[10] - 14.7 * u, Y - 9.1 * u, ht);
    pen.Number(P[10] - 7.2 * u, Y - 15.45 * u, ht);
    pen.Number(P[10] - 4.13 * u, Y - 4.75 * u, 1.4142 * ht, second ? -45 : 0);
}

// N1 (row 0, legs down) and N8 (row 6, legs up): the outer slab bars
// bent 90 degrees down (up) each outer wall.
void DrawCornerBarDetail(CRebarDrawing& w, const BarRow& bar, double Y, bool bottom) {
    BarPen pen(w);
    const double u = w.m_scale, R = w.m_bendRadius, d = bar.diameter, L = w.m_L;
    const auto& dim = bar.dims;
    const double d1 = dim[0], d2 = dim[1], d3 = dim[2], d8 = dim[7];
    const double xL = w.m_barLeftX, xR = w.m_barRightX;
    const double up = bottom ? 1 : -1;
    w.m_textAngle = 0;
    const double yEnd = Y + up * (R + d2);
    pen.ArcBar({{xL + d1, yEnd},
                {xL, yEnd},
                {xL, Y + up * R},
                {xL + R, Y},
                {xR - R, Y},
                {xR, Y + up * R},
                {xR, yEnd},
                {xR - d1, yEnd}},
               {{2, up * kBulgeQuarterArc}, {4, up * kBulgeQuarterArc}});
    const std::string radius = "R=" + w.m_bendRadiusText;
    pen.Lines({{xR, Y + up * R}, {xR - R, Y + up * R}, {xR - R, Y}});
    pen.Text(xR - R - 13 * u, bottom ? Y + 1.5 * u : Y - 5 * u, radius, 0);
    pen.Lines({{xL, Y + up * R}, {xL + R, Y + up * R}, {xL + R, Y}});
    pen.Text(xL + R + 2 * u, bottom ? Y + 1.5 * u : Y - 5 * u, radius, 0);
    const double arc = kRightAnglePi4 * R;
    if (bottom) {
        pen.Number(xL - 1.5 * u, Y + R + d2 / 2 - 4 * u, d2, 90);
        pen.Number(xR + 4 * u, Y + R + d2 / 2 - 4 * u, d2, 90);
        pen.Number(xR, Y, arc, 0);
        pen.Number(xL - 6 * u, Y, arc, 0);
        pen.Number(xL - u, Y + R + d2 + 1.5 * u, d1);
        pen.Number(xR - 3 * u, Y + R + d2 + 1.5 * u, d1);
    } else {
        // Both legs are drawn alike; the right one is labelled with its own
        // length. Each leg's value keeps half a unit over the hook's value
        // under the leg, which a short leg (1:125 or less) brings up to it.
        const double legY = std::max(Y - d2 / 2 - 8 * u, Y - R - d2 - 4 * u + w.m_textHeight + 0.5 * u);
        pen.Number(xL - 1.5 * u, legY, d2, 90);
        pen.Number(xR + 4 * u, legY, d8, 90);
        pen.Number(xL - 4 * u, Y - 4 * u, arc, 45);
        pen.Number(xR - 4 * u, Y + 4 * u, arc, -45);
        pen.Number(xL - 2 * u, Y - R - d2 - 4 * u, d1, 0);
        pen.Number(xR - 3 * u, Y - R - d2 - 4 * u, d1, 0);
    }
    const double x = xL + L / 2, y = Y + 1.5 * u;
    pen.Text(x - 35 * u, y, bar.mark);
    pen.Text(x - 27 * u, y, StrFormat("Ф%.0lf", d));
    pen.Text(x - 17 * u, y, StrFormat("  L=%.0lf      %.0lf", bar.length, d3));
}

}  // namespace

void CRebarDrawing::DrawBarDetail2U_N1(const BarRow& bar) {
    DrawCornerBarDetail(*this, bar, m_barSheet2U.rowY[0], false);
}

void CRebarDrawing::DrawBarDetail2U_N8(const BarRow& bar) {
    DrawCornerBarDetail(*this, bar, m_barSheet2U.rowY[6], true);
}

void CRebarDrawing::DrawBarDetail2U_N3(const BarRow& bar) {
    DrawTopBentDetail(*this, bar, m_barSheet2U.rowY[1], false);
}

void CRebarDrawing::DrawBarDetail2U_N5(const BarRow& bar) {
    DrawTopBentDetail(*this, bar, m_barSheet2U.rowY[2], true);
}

void CRebarDrawing::DrawBarDetail2U_N4(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, R = m_bendRadius, d = bar.diameter, Y = m_barSheet2U.rowY[5];
    const auto& dim = bar.dims;
    const double d1 = dim[0], d2 = dim[1], d3 = dim[2], d5 = dim[4], d8 = dim[7], d9 = dim[8], d10 = dim[9];
    const double d11 = dim[10], d12 = dim[11];
    const double xL = m_barLeftX, xR = m_barRightX, xM = m_middleWallX;
    const BentBar b = BottomBentBar(xL, xM, xR, Y, R, dim);
    const double ht = b.e;
    const double* P = b.x;
    const double* Py = b.y;
    m_textAngle = 0;
    DrawBent(*this, b, 1);

    pen.Number(xL - 1.5 * u, Y - 2 * u, d1, 90);
    pen.Number(xR + 4 * u, Y - 2 * u, d1, 90);
    pen.Number(xL + d2 / 2 - 3 * u, Y + 1.5 * u, d2, 0);
    pen.Number(xR - d8 / 2 - 3 * u, Y + 1.5 * u, d8, 0);
    const double bend = Bend45Arc(d);
    pen.Number(P[2] - 3 * u, Y - 4 * u, bend);
    pen.Number(P[4], Y + ht + 1.5 * u, bend);
    pen.Number(P[6], Y + ht + 1.5 * u, bend);
    pen.Number(P[8], Py[8] - 4 * u, bend);
    pen.Number(P[10], Py[8] - 4 * u, bend);
    pen.Number(P[13], Y + ht + 1.5 * u, bend);
    pen.Number(P[14], Y + ht + 1.5 * u, bend);
    pen.Number(P[17], Y - 4 * u, bend);
    pen.Number((P[2] + P[5]) / 2 - 4 * u, Y + ht / 2 - u, d3, 45);
    pen.Number((P[10] + P[13]) / 2 - 4 * u, Y + ht / 2 - u, d3, 45);
    // The values down the cranks after each raised run, over the cranks'
    // middles; where the cranks rise so little (1:125 or less) that a value
    // would come within half a unit of the value of the bend above it, it
    // stands further down its crank.
    const double h = m_textHeight, run = std::max(TextRunTrueType(Num(d3), h), RenderedRun(Num(d3), h));
    const std::string arc = Num(bend);
    TurnedText leftDown{0, 0, 0, 0, 0};
    for (const int top : {6, 14}) {
        const TurnedText bendValue{P[top], Y + ht + 1.5 * u, std::max(TextRunTrueType(arc, h), RenderedRun(arc, h)),
                                   h, 0};
        double down = 0;
        while (down < ht && TextsMeet({(P[top] + P[top + 3]) / 2 - u + down, Y + ht / 2 + 4 * u - down, run, h, -45},
                                      bendValue, 0.5 * u))
            down += 0.25 * u;
        pen.Number((P[top] + P[top + 3]) / 2 - u + down, Y + ht / 2 + 4 * u - down, d3, 315);
        if (top == 6) leftDown = {(P[top] + P[top + 3]) / 2 - u + down, Y + ht / 2 + 4 * u - down, run, h, -45};
    }
    pen.Number((P[2] + P[9]) / 2, Y + ht + 11.5 * u, d9, 0);
    // The right span's run value under its raised run, or over it, a row
    // above its bends' values, where it would meet the radius text there.
    const std::string radius = "R=" + m_bendRadiusText;
    {
        const double h = m_textHeight, x = (P[10] + P[17]) / 2, xR = P[14] - 13 * u;
        const bool onRadius = x < xR + TextRunTrueType(radius, h) && x + TextRunTrueType(Num(d10), h) > xR &&
                              Y + 9.8 * u < Py[14] - 4 * u + h && Y + 9.8 * u + h > Py[14] - 4 * u;
        pen.Number(x, onRadius ? Y + ht + 2.5 * u + h : Y + 9.8 * u, d10);
    }
    // The run over the middle wall is written 14.5 units under the cranked
    // runs; where the cranks rise so little that the value would reach the
    // run itself or the label over it, it stands under the middle of the run.
    const double yRun = Y + ht - 14.5 * u;
    if (yRun + h > Y - 0.5 * u && yRun < Y + 1.5 * u + h + 0.5 * u)
        pen.Number((P[9] + P[10]) / 2 - TextRunTrueType(Num(d5), h) / 2, Y - 4 * u, d5);
    else
        pen.Number((P[6] + P[12]) / 2, yRun, d5);
    // The label over the run across the middle wall; where its length
    // reaches the value up the right span's crank (1:125 or less), it moves
    // left until half a unit clear of it, as far as its mark keeps half a
    // unit clear of the left crank (the line x + y = P[8] + Py[8]) and of
    // that crank's value; where it cannot, it stands half a unit over the
    // highest point of both cranks' values.
    double xMark = xM - 0.75 * d11 + 0.25 * d12 - 0.53025 * R, yMark = Y + 1.5 * u;
    {
        const std::string length = StrFormat("L=%.0lf", bar.length);
        const TurnedText rightValue{(P[10] + P[13]) / 2 - 4 * u, Y + ht / 2 - u, run, h, 45};
        const double lengthRun = std::max(TextRunTrueType(length, h), RenderedRun(length, h));
        const auto meets = [&](double x) {
            return TextsMeet({x + 18 * u, Y + 1.5 * u, lengthRun, h, 0}, rightValue, 0.5 * u);
        };
        const double least = P[8] + Py[8] - Y - 1.5 * u + 0.71 * u;
        double x = xMark;
        while (meets(x) && x > least) x -= 0.25 * u;
        const TurnedText mark{x, Y + 1.5 * u, std::max(TextRunTrueType(bar.mark, h), RenderedRun(bar.mark, h)), h, 0};
        if (!meets(x) && x >= least && !TextsMeet(mark, leftDown, 0.5 * u)) {
            xMark = x;
        } else if (meets(xMark)) {
            double top = -1e300;
            for (const TurnedText& t : {leftDown, rightValue})
                for (const auto& corner : zum::rebar_drawing::Corners(t)) top = std::max(top, corner.second);
            yMark = top + 0.5 * u;
        }
    }
    pen.Text(xMark, yMark, bar.mark);
    pen.Text(xMark + 8 * u, yMark, StrFormat("Ф%.0lf", d));
    pen.Text(xMark + 18 * u, yMark, StrFormat("L=%.0lf", bar.length));
    pen.Lines({{P[5], Py[5]}, {P[5], Py[5] - R}, {P[4], Py[7]}});
    pen.Text(P[5] + 2 * u, Py[5] - 4 * u, radius);
    pen.Lines({{P[14], Py[14]}, {P[14], Py[14] - R}, {P[15], Py[7]}});
    pen.Text(P[14] - 13 * u, Py[14] - 4 * u, radius);
    const double tx = P[13] + u, v = Y - 3 * u, k = 0.9 * ht;
    pen.Line(tx, v, tx + k, v + k);
    pen.Line(tx + k, v + k, tx + k, v);
    pen.Line(tx + k, v, tx, v);
    pen.Number(tx + k + 1.5 * u, Y + 0.45 * ht - 4 * u, ht);
    pen.Number(P[13] + 0.45 * ht - 3 * u, Y - 7 * u, ht);
    pen.Number(P[13] + 0.45 * ht - 3 * u, Y + 0.45 * ht - 4.7 * u, 1.4142 * ht, 45);
    const std::string value = Num(ht);
    m_barSheet2U.n4SlopeX0 = std::min(tx, P[13] + 0.45 * ht - 3 * u);
    m_barSheet2U.n4SlopeX1 = tx + k + 1.5 * u + std::max(TextRunTrueType(value, h), RenderedRun(value, h));
    m_barSheet2U.n4SlopeY0 = Y - 7 * u;
    m_barSheet2U.n4SlopeY1 = v + k;
}

void CRebarDrawing::DrawBarDetail2U_N6(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, R = m_bendRadius, d = bar.diameter, Y = m_barSheet2U.rowY[4];
    const auto& dim = bar.dims;
    const double d1 = dim[0], d2 = dim[1], d3 = dim[2], d5 = dim[4], d8 = dim[7], d9 = dim[8], d10 = dim[9];
    const double d11 = dim[10], d12 = dim[11];
    const double xL = m_barLeftX, xR = m_barRightX, xM = m_middleWallX;
    const BentBar b = BottomBentBar(xL, xM, xR, Y, R, dim);
    const double ht = b.e;
    const double* P = b.x;
    const double* Py = b.y;
    m_textAngle = 0;
    DrawBent(*this, b, 1);

    pen.Number(xL - 2 * u, Y - 5.3 * u, d1, 90);
    pen.Number(xR + 4.48 * u, Y - 5.3 * u, d1, 90);
    pen.Number(xL + d2 / 2 - 5.35 * u, Y + 1.5 * u, d2, 0);
    pen.Number(xR - d8 / 2 - 5.3 * u, Y + 1.5 * u, d8, 0);
    pen.Number(P[2] + 1.68 * u, Y + 2 * u, d3, 45);
    pen.Number(P[10] + 1.68 * u, Y + 2 * u, d3, 45);
    const double xMid = xM + (d12 - d11) / 2;
    // The label over the run across the wall; where the left span's crank
    // down to the wall (at 45 degrees up from P[8]) runs into its start, it
    // rises until its lower left corner keeps half a unit right of it.
    const double labelX = xMid - 18 * u;
    double labelY = std::max(Y + 1.5 * u, Py[8] + P[8] - labelX + 0.5 * u);
    const std::string label = StrFormat("%sФ%.0lf    L=%.0lf", bar.mark.c_str(), d, bar.length);
    {
        // Where the crank rises so little (a frame without haunches, 1:100
        // or less) that the risen label comes up to the values of the bends
        // over the cranks' upper ends, it rises on until half a unit clear
        // of them.
        const double h = m_textHeight, arcRun = ::WidestRun(Num(Bend45Arc(d)), h);
        const TurnedText bends[] = {{P[6] - 2.86 * u, Y + ht + 2.4 * u, arcRun, h, 0},
                                    {P[13] - 2 * u, Y + ht + 2.4 * u, arcRun, h, 0}};
        const double run = ::WidestRun(label, h);
        auto meets = [&](double y) {
            return std::any_of(std::begin(bends), std::end(bends),
                               [&](const TurnedText& t) { return TextsMeet({labelX, y, run, h, 0}, t, 0.5 * u); });
        };
        if (labelY > Y + 1.5 * u)
            while (meets(labelY)) labelY += 0.25 * u;
    }
    {
        // The left span's crank down to the middle wall has its value over
        // it, running down to the label over the run across the wall; where
        // the label reaches under the value's foot, the value moves up its
        // crank until that foot keeps half a unit over the label.
        const double h = m_textHeight, run = std::max(TextRunTrueType(Num(d3), h), RenderedRun(Num(d3), h));
        const double x0 = P[9] - 6.98 * u, y0 = Y + 7.12 * u, foot = y0 - 0.7071 * run;
        const double labelTop = labelY + h;
        const double up = labelX < x0 + 0.7071 * (run + h) ? std::max(0.0, labelTop + 0.5 * u - foot) : 0;
        // Where the crank is so short (1:100 or less) that the value, moved
        // up, reaches the value of the bend above it or of the raised run
        // (drawn below as they are here), it stands under the crank instead,
        // along its middle, a unit clear of it.
        const TurnedText moved{x0 - up, y0 + up, run, h, -45};
        const std::string arc = Num(Bend45Arc(d));
        const double arcRun = TextRunTrueType(arc, h), runX = (P[2] + P[9]) / 2 - 5.3 * u;
        const double runEnd = runX + TextRunTrueType(Num(d9), h);
        const bool runOnArc = (runX < P[5] - 2 * u + arcRun && runEnd > P[5] - 2 * u) ||
                              (runX < P[6] - 2.86 * u + arcRun && runEnd > P[6] - 2.86 * u);
        const TurnedText above[] = {
            {P[6] - 2.86 * u, Y + ht + 2.4 * u, std::max(arcRun, RenderedRun(arc, h)), h, 0},
            {runX, runOnArc ? Y + ht + 2.4 * u + h + u : Y + ht + 1.5 * u,
             std::max(TextRunTrueType(Num(d9), h), RenderedRun(Num(d9), h)), h, 0}};
        const bool reaches = up > 0 && std::any_of(std::begin(above), std::end(above), [&](const TurnedText& t) {
                                 return TextsMeet(moved, t, 0.5 * u);
                             });
        if (reaches) {
            const double mx = (P[7] + P[8]) / 2, my = (Py[7] + Py[8]) / 2;
            pen.Number(mx - 0.7071 * (run / 2 + h + u), my + 0.7071 * (run / 2 - h - u), d3, -45);
        } else {
            pen.Number(x0 - up, y0 + up, d3, -45);
        }
    }
    pen.Number(P[17] - 6.98 * u, Y + 7.12 * u, d3, -45);
    const double bend = Bend45Arc(d);
    // Each raised run's value over it, between the values of its bends'
    // arcs; a row higher where the run is too short to keep it clear of them.
    {
        const double h = m_textHeight, arcRun = TextRunTrueType(Num(bend), h);
        auto runValue = [&](double x, double value, double arcL, double arcR) {
            const double end = x + TextRunTrueType(Num(value), h);
            const bool onArc = (x < arcL + arcRun && end > arcL) || (x < arcR + arcRun && end > arcR);
            pen.Number(x, onArc ? Y + ht + 2.4 * u + h + u : Y + ht + 1.5 * u, value, 0);
        };
        runValue((P[2] + P[9]) / 2 - 5.3 * u, d9, P[5] - 2 * u, P[6] - 2.86 * u);
        runValue((P[10] + P[17]) / 2, d10, P[13] - 2 * u, P[14] - 2.86 * u);
    }
    // The run across the middle wall has its value under it, between the
    // values of its bends; a row lower where the run is too short to keep
    // it clear of them (a frame without haunches, 1:100 or less).
    {
        const double h = m_textHeight, arcRun = ::WidestRun(Num(bend), h);
        const TurnedText value{xMid - 4.6 * u, Y - 3.7 * u, ::WidestRun(Num(d5), h), h, 0};
        const bool onArc = TextsMeet(value, {P[9] - 1.23 * u, Y - 5.6 * u, arcRun, h, 0}, 0) ||
                           TextsMeet(value, {P[10] - 1.23 * u, Y - 5.6 * u, arcRun, h, 0}, 0);
        pen.Number(xMid - 4.6 * u, onArc ? Y - 6.6 * u - h : Y - 3.7 * u, d5);
    }
    pen.Text(labelX, labelY, label);
    pen.Number(P[6] - 2.86 * u, Y + ht + 2.4 * u, bend);
    pen.Number(P[13] - 2 * u, Y + ht + 2.4 * u, bend);
    pen.Number(P[14] - 2.86 * u, Y + ht + 2.4 * u, bend);
    pen.Number(P[5] - 2 * u, Y + ht + 2.4 * u, bend);
    pen.Number(P[2] - 1.23 * u, Y - 5.6 * u, bend);
    pen.Number(P[9] - 1.23 * u, Y - 5.6 * u, bend);
    pen.Number(P[10] - 1.23 * u, Y - 5.6 * u, bend);
    pen.Number(P[17] - 1.2 * u, Y - 5.6 * u, bend);
    const std::string radius = "R=" + m_bendRadiusText;
    pen.Line(P[5], Py[5] - 1.6 * u, P[5] - 1.41 * u, Py[5] - 0.6 * u);
    pen.Line(P[5], Py[5], P[5], Py[5] - 1.6 * u);
    pen.Text(P[5], Py[5] - 6.65 * u, radius);
    pen.Line(P[14], Py[14] - 1.6 * u, P[14] + 1.41 * u, Py[14] - 0.6 * u);
    pen.Line(P[14], Py[14], P[14], Py[14] - 1.6 * u);
    // The radius under the right raised run rises towards the run, a
    // quarter unit at a time, where a short run brings the triangle's
    // incline value onto it.
    double radiusY = Py[14] - 6.65 * u;
    {
        const double h = m_textHeight;
        const std::string incline = Num(1.4142 * ht);
        const TurnedText slope{P[13] + 5.82 * u, Y + ht - 10.73 * u,
                               std::max(TextRunTrueType(incline, h), RenderedRun(incline, h)), h, 45};
        const auto meets = [&](double y, double margin) {
            return TextsMeet({P[14] - 9.67 * u, y, std::max(TextRunTrueType(radius, h), RenderedRun(radius, h)), h, 0},
                             slope, margin);
        };
        if (meets(radiusY, -0.1 * h))
            while (meets(radiusY, 0.5 * u) && radiusY < Py[14] - h - u) radiusY += 0.25 * u;
    }
    pen.Text(P[14] - 9.67 * u, radiusY, radius);
    const double tx = P[13] + 15.46 * u, v = Y + ht - 3.97 * u, wy = Y + 0.1 * ht - 3.97 * u, k = 0.9 * ht;
    pen.Line(tx, v, tx, wy);
    pen.Line(tx - k, wy, tx, wy);
    pen.Line(tx, v, tx - k, wy);
    pen.Number(P[13] + 17.3 * u, Y + ht - 9.87 * u, ht);
    pen.Number(P[13] + 7.75 * u, Y + ht - 18.25 * u, ht);
    pen.Number(P[13] + 5.82 * u, Y + ht - 10.73 * u, 1.4142 * ht, 45);
}

void CRebarDrawing::DrawBarDetail2U_N2(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, Y = m_barSheet2U.rowY[3];
    const double d1 = bar.dims[0], d2 = bar.dims[1];
    const double xL = m_barLeftX, xR = m_barRightX;
    m_textAngle = 0;
    pen.Bar({{xL, Y - d1}, {xL, Y}, {xR, Y}, {xR, Y - d1}});
    pen.Number(xR + 4.5 * u, Y - d1 - 2 * u, d1, 90);
    pen.Number(xL - 1.5 * u, Y - d1 - 2 * u, d1, 90);
    const double x = xL + m_L / 2, y = Y + 1.5 * u;
    pen.Text(x - 35 * u, y, bar.mark, 0);
    pen.Text(x - 27 * u, y, StrFormat("Ф%.0lf", bar.diameter));
    pen.Text(x - 16 * u, y, StrFormat("  L=%.0lf      %.0lf", bar.length, d2));
}

void CRebarDrawing::DrawBarDetail2U_N7(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale;
    const double d1 = bar.dims[0], d2 = bar.dims[1];
    const double xN = m_barSheet2U.n7X;
    const double yN = m_barSheet2U.bottomY - m_H + m_aOuter + m_aInner;
    m_textAngle = 0;
    pen.Bar({{xN + d1, yN}, {xN, yN}, {xN, yN + d2}, {xN + d1, yN + d2}});
    pen.Number(xN, yN - 4 * u, d1);
    pen.Number(xN, yN + d2 + 1.5 * u, d1);
    pen.Text(xN - 1.5 * u, yN + d2 / 2 - 22 * u, StrFormat("%s  Ф%.0lf", bar.mark.c_str(), bar.diameter), 90);
    pen.Text(xN - 1.5 * u, yN + d2 / 2 - 11 * u, StrFormat("  L=%.0lf", bar.length), 90);
    pen.Number(xN + 4 * u, yN + d2 / 2 - 6 * u, d2, 90);
}

void CRebarDrawing::DrawBarDetail2U_N24to26(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale;
    const double d1 = bar.dims[0], d2 = bar.dims[1];
    const double Y0 = m_barSheet2U.rowY[0];
    const double xD = (bar.mark == "N24" ? 43 : bar.mark == "N25" ? 61 : 79) * u;
    // A bar longer than the room down to the section is drawn shortened;
    // its length text still gives the whole bar.
    double yD = Y0 - d2;
    if (yD < m_barSheet2U.bottomY + 20 * u) yD = m_barSheet2U.bottomY + 20 * u;
    m_textAngle = 0;
    pen.Bar({{xD + d1, Y0}, {xD, Y0}, {xD, yD}, {xD + d1, yD}});
    pen.Number(xD + d1 - 2 * u, yD - 4 * u, d1);
    pen.Number(xD + d1 - 2 * u, Y0 + 1.5 * u, d1);
    const double ym = (Y0 + yD) / 2;
    pen.Text(xD - 1.5 * u, ym - 20 * u, bar.mark, 90);
    pen.Text(xD - 1.5 * u, ym - 12 * u, StrFormat("Ф%.0lf", bar.diameter), 90);
    pen.Text(xD - 1.5 * u, ym - 4 * u, StrFormat("  L=%.0lf", bar.length), 90);
    pen.Number(xD + 4 * u, ym - 6 * u, d2, 90);
}
