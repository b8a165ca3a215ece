// The single-bar drawings of the haunch and corner bars of two unequal
// spans: the bottom fillet bar N9 and the top haunch bar N10 at the middle
// wall, the bottom corner bars N11 to N14, the top haunch bars N15 and the
// bars square to them N16 to N19, each with its right-span counterpart x..
// drawn beside it. The schedule order lets later drawings place themselves
// by earlier ones: the short corner bars keep clear of N10, N15 starts
// under the short corner bars, N16 to N19 keep clear of N11; N9, drawn
// first, makes room for N16 to N19 from the schedule.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/sheet_kit/clear_place.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/two_unequal/turned_text_2u.h"

using zum::core::Bend45Arc;
using zum::rebar_drawing::BarRow;

using zum::core::kBulgeEighthArc;
using zum::core::kDegreePerRadPi4Short;
using zum::core::kRadPerDegreePi4Short;
using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::RenderedRun;
using zum::rebar_drawing::TextRunTrueType;
using zum::rebar_drawing::Truncated;

namespace {

using platform::StrFormat;

// Degrees of an angle in radians, and one degree in radians, as the drawing always had them.

// The run of a text at height h, as wide as a reader may show it.
double Run(const std::string& text, double h) { return std::max(TextRunTrueType(text, h), RenderedRun(text, h)); }

using zum::rebar_drawing::TextsMeet;
using TurnedText = CRebarDrawing::BarSheetLayout2U::TurnedText;

// Offset of a drawing in its group, per mark.
double Offset(const std::map<std::string, double>& offsets, const std::string& mark) {
    const auto at = offsets.find(mark);
    return at == offsets.end() ? 0 : at->second;
}

// Dimension k (1 to 12) of the schedule's row of mark, or nothing without
// that row.
bool RowDim(const CRebarDrawing& w, const std::string& mark, int k, double& value) {
    for (int i = 0; i < w.m_rowCount; ++i)
        if (w.m_schedule[i].mark == mark) {
            value = zum::rebar_drawing::BarRowOf(w.m_schedule[i]).dims[k - 1];
            return true;
        }
    return false;
}

// Where the fillet bar N9 of straight length d3 and legs d2 starts: its
// lower left bend.
double N9StartX(const CRebarDrawing& w, double d2, double d3) {
    const double u = w.m_scale;
    return w.m_barRightX - std::max(0.05 * w.m_L, 5 * u) - 3.5 * d2 - d3;
}

// The upper end of the corner bar N11 or x11 of leg d2 (x11 stands 15 units
// left of N11, and further where it is the longer of the two: the middles
// of both bars, where their labels stand, are at least those 15 units
// apart); shift is how much further.
std::pair<double, double> CornerBarTop(const CRebarDrawing& w, const std::string& mark, double d2, double& shift) {
    const double u = w.m_scale;
    double k = 0, n11 = 0;
    shift = 0;
    if (mark == "x11") {
        k = 15 * u;
        if (RowDim(w, "N11", 2, n11)) shift = 0.6465 * std::max(0.0, d2 - n11);
    }
    const CRebarDrawing::BarSheetLayout2U& sheet = w.m_barSheet2U;
    return {w.m_barLeftX + 0.05 * w.m_L + d2 - k - shift, (sheet.rowY[0] + sheet.rowY[1]) / 2 + 0.3535 * d2};
}

}  // namespace

namespace {

// Where the step bar group may start at the most left: the start its
// first bar's 45 degree line keeps gap units (15 units: 10.6 units across)
// right of the corner bars' lines, its bars standing on the foot line y1.
// The texts of a bar of either kind reach some 3.6 units across from its
// line on the side of the other; 10.5 units (7.4 across) keep them apart.
double StepGroupLeftmost(const CRebarDrawing& w, double y1, double first, double gap) {
    const double u = w.m_scale;
    double lineLeft = -1e300;
    for (const char* mark : {"N11", "x11"}) {
        double leg = 0, shift = 0;
        if (!RowDim(w, mark, 2, leg)) continue;
        const auto [xt, yt] = CornerBarTop(w, mark, leg, shift);
        lineLeft = std::max(lineLeft, xt - yt + gap * u + y1 - first);
    }
    return lineLeft;
}

// The step bar group N16 to x19: each bar's offset from the group's start,
// the foot line they stand on, how far right of the start the group
// reaches (a bar's upper hook and its value), its first bar's offset, and
// the start after the last bottom corner bar drawn (the upper end of x11,
// or of N11 without x11), 10 units clear of it, and with its first bar's
// texts clear of the corner bars' (at a small drawing, 1:75 or less, the
// bars are short and the start 10 units past their upper end brought the
// first bar onto the corner bars' line).
struct StepGroup {
    std::map<std::string, double> offsets;
    double y1 = 0, reach = -1e300, first = 1e300, start = 0;
};

StepGroup StepGroupOf(const CRebarDrawing& w) {
    const double u = w.m_scale, L = w.m_L;
    const double g = std::max(0.06 * L, 18 * u);
    StepGroup group;
    group.offsets = {{"N16", 0},       {"N17", g - 8 * u}, {"N18", 2 * g + u},        {"N19", 3 * g + 10 * u},
                     {"x16", -13 * u}, {"x17", g + 6 * u}, {"x18", 2 * g + 13.5 * u}, {"x19", 3 * g + 23 * u}};
    // All eight stand on one foot line, where the longest of them centres on
    // the band between rows 0 and 1: each bar on its own 45 degree line,
    // those lines as far apart as the offsets set, whatever the bars'
    // lengths (a thick outer wall makes its haunch's bars much longer).
    double longest = 0;
    for (const auto& [mark, offset] : group.offsets) {
        double length = 0;
        if (!RowDim(w, mark, 2, length)) continue;
        longest = std::max(longest, length);
        group.reach = std::max(group.reach, offset + 0.707 * length + 4 * u);
        group.first = std::min(group.first, offset);
    }
    const CRebarDrawing::BarSheetLayout2U& sheet = w.m_barSheet2U;
    group.y1 = (sheet.rowY[0] + sheet.rowY[1]) / 2 - longest / 2 + 3 * u;
    double leg = 0, shift = 0, cornerX = -1e300;
    for (const char* mark : {"N11", "x11"})
        if (RowDim(w, mark, 2, leg)) cornerX = CornerBarTop(w, mark, leg, shift).first + shift;
    group.start =
        std::max({w.m_barLeftX + 0.2 * L, cornerX + 10 * u, StepGroupLeftmost(w, group.y1, group.first, 10.5)});
    return group;
}

// Where N9 may start at the most right: its right slope triangle 2 units
// left of the right wall's bars, bent at radius R, or as much further
// right as the sheet was made wider for it.
double N9Rightmost(const CRebarDrawing& w, double d1, double d2, double d3, double R) {
    const double u = w.m_scale;
    return w.m_barRightX - 2 * u - 17 * u - 0.707 * d1 - 1.414 * d2 - 1.414 * R - d3 + w.m_detailRowShift2U;
}

// Where N9 of legs d2, run d3 and hooks d1 starts: where its place at the
// right of the sheet puts it, or further right, as far as N9Rightmost
// lets it, where the step bar group would otherwise run into its left
// slope triangle and hook value (16 units left of its start).
double N9X(const CRebarDrawing& w, double d1, double d2, double d3) {
    const double u = w.m_scale, x = N9StartX(w, d2, d3);
    const StepGroup group = StepGroupOf(w);
    if (group.reach < 0) return x;
    const double wanted = group.start + group.reach + 17 * u;
    const double most = N9Rightmost(w, d1, d2, d3, w.m_bendRadius);
    return wanted > x ? std::max(x, std::min(wanted, most)) : x;
}

}  // namespace

// The step group's start and N9's rightmost start both follow the frame's
// left and right bars, which stand the frame's width less its wall bars'
// axes apart; the shift is what N9 lacks of the start the group, moved as
// far left as it gives way, leaves it.
double CRebarDrawing::DetailRowShift2U() const {
    const double u = m_scale;
    double d1 = 0, d2 = 0, d3 = 0, d = 0;
    if (!RowDim(*this, " N9", 1, d1) || !RowDim(*this, " N9", 2, d2) || !RowDim(*this, " N9", 3, d3)) return 0;
    for (int i = 0; i < m_rowCount; ++i)
        if (m_schedule[i].mark == " N9") d = zum::rebar_drawing::BarRowOf(m_schedule[i]).diameter;
    const StepGroup group = StepGroupOf(*this);
    if (group.reach < 0) return 0;
    // The group gives way to N9 down to 15 units right of the corner bars'
    // lines (DrawBarDetail2U_N16to19x16to19), the sheet only the rest.
    const double least = std::min(group.start, std::max(StepGroupLeftmost(*this, group.y1, group.first, 15),
                                                        m_barLeftX + 0.2 * m_L));
    const double wanted = least + group.reach + 17 * u - m_barLeftX;
    const double most = N9Rightmost(*this, d1, d2, d3, 12 * d) - m_detailRowShift2U - m_barRightX;
    return std::max(0.0, wanted - most - (m_L - 2 * m_aWall));
}

void CRebarDrawing::DrawBarDetail2U_N9(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, R = m_bendRadius, d = bar.diameter;
    const double d1 = bar.dims[0], d2 = bar.dims[1], d3 = bar.dims[2];
    const BarSheetLayout2U& sheet = m_barSheet2U;
    const double x1 = N9X(*this, d1, d2, d3);
    double y1 = sheet.rowY[0] - sheet.rowHeight[1] / 2 - sheet.gap / 2 + 3 * u - 0.3535 * d2;
    // Where N9 runs past the frame's right end, its right slope triangle's
    // top value may come under the value of N1's right hook; N9 then stands
    // lower, that value half a unit under the hook's.
    {
        double hook = 0, leg = 0, n1 = 0;
        for (int i = 0; i < m_rowCount; ++i)
            if (m_schedule[i].mark == " N1") n1 = zum::rebar_drawing::BarRowOf(m_schedule[i]).diameter;
        if (m_detailRowShift2U > 0 && RowDim(*this, " N1", 1, hook) && RowDim(*this, " N1", 2, leg)) {
            const double h = m_textHeight;
            const double hx0 = m_barRightX - 3 * u, hx1 = hx0 + Run(Num(hook), h);
            const double hy0 = sheet.rowY[0] - 12 * n1 - leg - 4 * u;
            const double tx0 = x1 + 1.414 * R + 1.0605 * d2 + d3 + 8.5 * u, tx1 = tx0 + Run(Num(0.707 * d2), h);
            const double ty1 = y1 + 0.707 * d2 + 1.5 * u + h;
            if (tx0 < hx1 + 0.5 * u && tx1 > hx0 - 0.5 * u && ty1 > hy0 - 0.5 * u) y1 -= ty1 - (hy0 - 0.5 * u);
        }
    }
    const double x2 = x1 + 0.707 * d2, y2 = y1 + 0.707 * d2;
    const double x3 = x2 + 0.707 * R, y3 = y2 + 0.293 * R;
    const double x4 = x3 + d3, y4 = y3;
    const double x5 = x4 + 0.707 * R, y5 = y4 - 0.293 * R;
    const double x6 = x5 + 0.707 * d2, y6 = y5 - 0.707 * d2;
    const double x7 = x6 + 0.707 * d1, y7 = y6 + 0.707 * d1;
    m_textAngle = 0;
    pen.ArcBar(
        {{x1 - 0.707 * d1, y1 + 0.707 * d1}, {x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, {x5, y5}, {x6, y6}, {x7, y7}},
        {{2, -kBulgeEighthArc}, {4, -kBulgeEighthArc}});

    const double c = x3;
    const double bend = Bend45Arc(d);
    const bool shortRun = d3 < 12 * u;
    pen.Number(x7 - 2 * u, y1 - 4 * u, d1, 0);
    pen.Number(x1 - 3.5 * u, y1 - 4 * u, d1, 0);
    pen.Number(x1 + 0.3535 * d2 - 4 * u, y1 + 0.3535 * d2 - 1.5 * u, d2, 45);
    pen.Number(x1 + 1.414 * R + 1.0605 * d2 + d3 - u, y1 + 0.3535 * d2 + 3.5 * u, d2, -45);
    pen.Number(c - 5 * u, y3 + 1.5 * u, bend, 0);
    if (shortRun) {
        pen.Number(c + d3 / 2 - u, y3 + 1.5 * u, d3);
    } else {
        // Where N9 stands under N1's right leg and the value up that leg,
        // which a short leg (1:100 or less) brings down, stands on the run's
        // value, the run's value starts half a unit right of it, and the
        // right bend's value half a unit past the run's.
        double runX = c + d3 / 2 - 3 * u, bendX = c + d3;
        double hook = 0, leg = 0, d8 = 0, n1 = 0;
        for (int i = 0; i < m_rowCount; ++i)
            if (m_schedule[i].mark == " N1") n1 = zum::rebar_drawing::BarRowOf(m_schedule[i]).diameter;
        if (RowDim(*this, " N1", 1, hook) && RowDim(*this, " N1", 2, leg) && RowDim(*this, " N1", 8, d8)) {
            const double h = m_textHeight, y0 = sheet.rowY[0], xLeg = m_barRightX + 4 * u;
            const double legY = std::max(y0 - leg / 2 - 8 * u, y0 - 12 * n1 - leg - 4 * u + h + 0.5 * u);
            const TurnedText legValue{xLeg, legY, Run(Num(d8), h), h, 90};
            if (TextsMeet({runX, y3 + 1.5 * u, Run(Num(d3), h), h, 0}, legValue, 0)) {
                runX = xLeg + 0.5 * u;
                bendX = std::max(bendX, runX + Run(Num(d3), h) + 0.5 * u);
            }
        }
        pen.Number(bendX, y3 + 1.5 * u, bend);
        pen.Number(runX, y3 + 1.5 * u, d3);
    }
    pen.Text(c + d3 / 2 - 16 * u, y1 - 10 * u, bar.mark);
    pen.Text(c + d3 / 2 - 8 * u, y1 - 10 * u, StrFormat("Ф%.0lf", d));
    pen.Text(c + d3 / 2 + 2 * u, y1 - 10 * u, StrFormat("L=%.0lf", bar.length));
    pen.Lines({{x2, y2}, {c, y2 - 0.707 * R}, {x3, y3}});
    pen.Text(shortRun ? c - 2.5 * u : c + 1.5 * u, y2 - 0.707 * R - 3 * u, "R=" + m_bendRadiusText);
    // The slope triangles 12 units beside the legs.
    pen.Lines({{x1 - 12 * u, y1}, {x2 - 12 * u, y2}, {x1 - 12 * u, y2}, {x1 - 12 * u, y1}});
    pen.Number(x1 + 0.3535 * d2 - 15.5 * u, y2 + 1.5 * u, 0.707 * d2, 0);
    pen.Number(x1 - 13.5 * u, y1 + 0.3535 * d2 - 3.5 * u, 0.707 * d2, 90);
    pen.Lines({{x6 + 12 * u, y6}, {x5 + 12 * u, y5}, {x6 + 12 * u, y5}, {x6 + 12 * u, y6}});
    pen.Number(x6 + 16 * u, y1 + 0.3535 * d2 - 3.5 * u, 0.707 * d2, 90);
    pen.Number(x1 + 1.414 * R + 1.0605 * d2 + d3 + 8.5 * u, y2 + 1.5 * u, 0.707 * d2, 0);
}

void CRebarDrawing::DrawBarDetail2U_N10(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, R = m_bendRadius, d = bar.diameter, L = m_L, h = m_textHeight;
    const double d1 = bar.dims[0], d2 = bar.dims[1], d4 = bar.dims[3], d10 = bar.dims[9];
    const BarSheetLayout2U& sheet = m_barSheet2U;
    // The left leg at the left haunch's slope, the right leg at the right's.
    const double a = m_haunchAngle, sinA = std::sin(a), cosA = std::cos(a);
    const double b = m_rightTopHaunchAngle, sinB = std::sin(b), cosB = std::cos(b);
    const double A10 = std::max(0.06 * L, 6 * u);
    const double Yc = sheet.rowY[5] - sheet.rowHeight[6] / 2 - sheet.gap / 2;
    const double x1 = m_barRightX - 12 * u - A10 - d4 * cosA - d10 * cosB, y1 = Yc + 0.5 * d2 * sinA;
    m_n10DrawingX = x1;
    const double x2 = x1 + d2 * cosA, y2 = y1 - d2 * sinA;
    // The bend of radius R turns from the one slope to the other about its
    // centre (xC, yC); without a haunch the bar is straight.
    const double xC = x2 + R * sinA, yC = y2 + R * cosA;
    const double x3 = xC + R * sinB, y3 = yC - R * cosB;
    const double x4 = x3 + d10 * cosB, y4 = y3 + d10 * sinB;
    m_textAngle = 0;
    pen.ArcBar(
        {{x1 - d1 * sinA, y1 - d1 * cosA}, {x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, {x4 + d1 * sinB, y4 - d1 * cosB}},
        {{2, std::tan((a + b) / 4)}});

    const double x5 = x4 + d1 * sinB;
    pen.Number(x5 + 1.5 * u, y4 - u, d1, 0);
    pen.Number(x1 - 6 * u, y1 - u, d1, 0);
    m_barSheet2U.n10HookX0 = x1 - 6 * u;
    m_barSheet2U.n10HookX1 = x1 - 6 * u + Run(Num(d1), h);
    m_barSheet2U.n10HookY0 = y1 - u;
    m_barSheet2U.n10HookY1 = y1 - u + h;
    // Each leg's length over the middle of the leg, inside the bend, read
    // from left to right: (ex, ey) the reading direction, the text's up
    // (-ey, ex) into the bend.
    std::vector<TurnedText> legValues;
    auto legValue = [&](double xm, double ym, double ex, double ey, double value) {
        const double half = TextRunTrueType(Num(value), h) / 2;
        const double tx = xm - half * ex - 1.5 * u * ey, ty = ym - half * ey + 1.5 * u * ex;
        const double degrees = kDegreePerRadPi4Short * std::atan2(ey, ex);
        pen.Number(tx, ty, value, degrees);
        legValues.push_back({tx, ty, Run(Num(value), h), h, degrees});
    };
    legValue((x1 + x2) / 2, (y1 + y2) / 2, cosA, -sinA, d2);
    legValue((x3 + x4) / 2, (y3 + y4) / 2, cosB, sinB, d10);
    // The label a row over the higher leg's end; where N4's slope triangle
    // or its values over it reach that row, the label moves left along it,
    // clear of them.
    double xMark = x1 + Truncated(d4 * cosA);
    const double yMark = std::max(y1, y4) + 2 * u;
    {
        const std::string length = StrFormat("L=%.0lf", bar.length);
        const double end = xMark + 2 * u + std::max(TextRunTrueType(length, h), RenderedRun(length, h));
        const double x0 = sheet.n4SlopeX0 - 0.5 * u, x1Box = sheet.n4SlopeX1 + 0.5 * u;
        if (sheet.n4SlopeX1 > sheet.n4SlopeX0 && yMark + h > sheet.n4SlopeY0 - 0.5 * u &&
            yMark < sheet.n4SlopeY1 + 0.5 * u && end > x0 && xMark - 16 * u < x1Box)
            xMark -= end - x0;
    }
    pen.Text(xMark - 16 * u, yMark, bar.mark, 0);
    m_barSheet2U.n10Mark = {xMark - 16 * u, yMark, Run(bar.mark, h), h, 0};
    pen.Text(xMark - 8 * u, yMark, StrFormat("Ф%.0lf", d));
    pen.Text(xMark + 2 * u, yMark, StrFormat("L=%.0lf", bar.length));
    // The slope triangles under the bend, each leg's beside it.
    const double vx = x2, vy = y2;
    const double H = Truncated(d4 * cosA), W = Truncated(d4 * sinA);
    pen.Lines({{vx - 10 * u, vy - 4 * u},
               {vx - H - 10 * u, vy + W - 4 * u},
               {vx - H - 10 * u, vy - 4 * u},
               {vx - 10 * u, vy - 4 * u}});
    pen.Number(vx - H - 11.5 * u, vy + 0.5 * W - 9 * u, W, 90);
    m_barSheet2U.n10SlopeValue = {vx - H - 11.5 * u, vy + 0.5 * W - 9 * u, Run(Num(W), h), h, 90};
    pen.Number(vx - 0.5 * H - 18 * u, vy - 8 * u, H, 0);
    const double Hr = Truncated(d10 * cosB), Wr = Truncated(d10 * sinB);
    const double wx = x3, wy = y3;
    pen.Lines({{wx + 10 * u, wy - 4 * u},
               {wx + Hr + 10 * u, wy + Wr - 4 * u},
               {wx + Hr + 10 * u, wy - 4 * u},
               {wx + 10 * u, wy - 4 * u}});
    pen.Number(wx + Hr + 14 * u, wy + 0.5 * Wr - 9 * u, Wr, 90);
    pen.Number(wx + 0.5 * Hr + 10 * u, wy - 8 * u, Hr, 0);
    // Radius lines from the bend's ends to its centre, the radius over the
    // centre and the bend's length under the bend.
    pen.Lines({{x2, y2}, {xC, yC}, {x3, y3}});
    // The radius stands over the centre; where the legs rise so steeply
    // (a frame without haunches) that their values inside the bend come
    // within half a unit of it, it stands a row under the bend's length.
    const std::string radius = "R=" + m_bendRadiusText;
    const double xRadius = xC - TextRunTrueType(radius, h) / 2;
    const TurnedText overCentre{xRadius, yC + 1.5 * u, Run(radius, h), h, 0};
    const bool onLegs = std::any_of(legValues.begin(), legValues.end(),
                                    [&](const TurnedText& t) { return TextsMeet(overCentre, t, 0.5 * u); });
    pen.Text(xRadius, onLegs ? yC - R - 5 * u - h : yC + 1.5 * u, radius);
    const double arc = Truncated(R * (a + b));
    pen.Number(xC - TextRunTrueType(Num(arc), h) / 2, yC - R - 4 * u, arc);
}

void CRebarDrawing::DrawBarDetail2U_N11x11(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale;
    const double d1 = bar.dims[0], d2 = bar.dims[1];
    double shift = 0;
    const auto [x1, y1] = CornerBarTop(*this, bar.mark, d2, shift);
    const double x2 = x1 - 0.707 * d2, y2 = y1 - 0.707 * d2;
    const double x3 = x2 - 0.707 * d1, y3 = y2 + 0.707 * d1;
    m_textAngle = 0;
    pen.Bar({{x1 - 0.707 * d1, y1 + 0.707 * d1}, {x1, y1}, {x2, y2}, {x3, y3}});
    m_n11RightX = x1 + shift;
    pen.Number(x3 - 6 * u, y3 - u, d1, 0);
    pen.Number(x1 - 2 * u, y1 + 2 * u, d1, 0);
    const double m = x1 - 0.3535 * d2, n = y1 - 0.3535 * d2;
    pen.Text(m - 9.5 * u, n - 14 * u, bar.mark, 45);
    pen.Text(m - 4.5 * u, n - 9 * u, StrFormat("Ф%.0lf", bar.diameter), 45);
    pen.Text(m + 6 * u, n + u, StrFormat("L=%.0lf", bar.length), 45);
    pen.Number(m - 4.5 * u, n - 2.5 * u, d2, 45);
}

void CRebarDrawing::DrawBarDetail2U_N12to14x12to14(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, L = m_L;
    const double d1 = bar.dims[0], d2 = bar.dims[1];
    const BarSheetLayout2U& sheet = m_barSheet2U;
    // The bars stand w apart, at least 20 units: the neighbours closest
    // together (w - 8 units) keep their 45 degree lines 8.5 units apart
    // across, what the texts either side of a line take with half a unit
    // between them (at 1:75 x13's length stood on N14's mark).
    const double w = std::max(0.07 * L, 20 * u);
    const double E = std::max((sheet.rowY[5] - sheet.rowY[6]) / 3 - m_D2 / 2, 8 * u);
    // The group ends at least 30 units before the drawing of N10.
    double X0 = std::min(m_barLeftX + 0.1 * L + 20 * u, m_n10DrawingX - 30 * u - 2 * w);
    const double y = sheet.rowY[5] - E;
    m_anchorY = y;
    const std::map<std::string, double> offsets = {{"N12", 0},      {"N13", w + 8 * u},  {"N14", 2 * w + 15 * u},
                                                   {"x12", 16 * u}, {"x13", w + 22 * u}, {"x14", 2 * w + 30 * u}};
    // Where the value at a bar's lower end (turned down at 45 degrees) would
    // come within half a unit of N10's left hook value, which a small
    // drawing (1:75 or less) brings up to the group, or of N10's mark (1:125
    // or less), the group moves left until they keep that half unit.
    {
        const double h = m_textHeight;
        double over = 0;
        for (const auto& [mark, offset] : offsets) {
            double hook = 0, leg = 0;
            if (!RowDim(*this, mark, 1, hook) || !RowDim(*this, mark, 2, leg)) continue;
            const double px = X0 + offset + 0.707 * leg + 1.5 * u, py = y - 0.707 * leg - u;
            const double run = Run(Num(hook), h);
            const double x1 = px + 0.707 * (run + h), y0 = py - 0.707 * run, y1 = py + 0.707 * h;
            if (sheet.n10HookX1 > sheet.n10HookX0 && y0 < sheet.n10HookY1 + 0.5 * u && y1 > sheet.n10HookY0 - 0.5 * u &&
                px < sheet.n10HookX1 + 0.5 * u)
                over = std::max(over, x1 + 0.5 * u - sheet.n10HookX0);
            double left = 0;
            while (sheet.n10Mark.run > 0 && left < 20 * u &&
                   TextsMeet({px - left, py, run, h, -45}, sheet.n10Mark, 0.5 * u))
                left += 0.25 * u;
            over = std::max(over, left);
        }
        X0 -= over;
    }
    const double x1 = X0 + Offset(offsets, bar.mark);
    const double x2 = x1 + 0.707 * d2, y2 = y - 0.707 * d2;
    m_textAngle = 0;
    pen.Bar({{x1 + u, y + u}, {x1, y}, {x2, y2}, {x2 + u, y2 + u}});
    const double m = x1 + 0.3535 * d2, n = y - 0.3535 * d2, h = m_textHeight;
    const std::pair<std::pair<double, double>, std::string> texts[] = {
        {{x2 + 1.5 * u, y2 - u}, Num(d1)},
        {{x1 - 4 * u, y + 4 * u}, Num(d1)},
        {{m - 8 * u, n + 2.5 * u}, bar.mark},
        {{m - 3 * u, n - 2.5 * u}, StrFormat("Ф%.0lf", bar.diameter)},
        {{m - 2.2 * u, n + 4.5 * u}, Num(d2)}};
    for (const auto& [at, text] : texts) {
        pen.Text(at.first, at.second, text, -45);
        m_barSheet2U.n12Texts.push_back({at.first, at.second, Run(text, h), h, -45});
    }
    m_n15AnchorY = y - 0.707 * d2 - m_D2 / 3;
}

namespace {

// The slope of the top haunch bar N15 or x15 of leg d2 from y0: 24 degrees
// unless the lower end would come within 8 units of row 6: then as many
// whole degrees flatter as it takes.
struct HaunchSlope {
    double theta, angle;   // radians down the leg; the texts' angle in degrees
};

HaunchSlope HaunchSlopeOf(const CRebarDrawing& w, double d2, double y0) {
    HaunchSlope s{0.41888, -24};
    const double e = w.m_barSheet2U.rowY[6] + 8 * w.m_scale + 0.4067375379 * d2 - y0;
    if (e > 0) {
        const double degrees = Truncated(kDegreePerRadPi4Short * std::atan(e / d2));
        s.theta = 0.41888 - kRadPerDegreePi4Short * degrees;
        s.angle = degrees - 24;
    }
    return s;
}

// How far along its bar, towards the lower end, the label of N15 or x15
// moves from its place (its mark 16 units before the leg's middle (m, n))
// so that the mark keeps half a unit clear of the upper hook's value
// beside the bar's upper end (x0, y0): none unless the leg is short (1:125
// or less), at most 20 units.
double LabelShift(const CRebarDrawing& w, const std::string& mark, double d1, double x0, double y0, double m,
                  double n, const HaunchSlope& s) {
    const double u = w.m_scale, h = w.m_textHeight, cosT = std::cos(s.theta), sinT = std::sin(s.theta);
    const TurnedText hook{x0 - 2 * u, y0 + 2 * u, Run(Num(d1), h), h, 0};
    double along = 0;
    while (along < 20 * u && TextsMeet({m + (along - 16 * u) * cosT, n + 1.5 * u / cosT - (along - 16 * u) * sinT,
                                        Run(mark, h), h, s.angle},
                                       hook, 0.5 * u))
        along += 0.25 * u;
    return along;
}

// A schedule row's length by its mark, written with or without the
// leading space.
bool RowLength(const CRebarDrawing& w, const std::string& mark, double& value) {
    for (int i = 0; i < w.m_rowCount; ++i)
        if (w.m_schedule[i].mark == mark || w.m_schedule[i].mark == " " + mark) {
            value = zum::rebar_drawing::BarRowOf(w.m_schedule[i]).length;
            return true;
        }
    return false;
}

bool RowLeg(const CRebarDrawing& w, const std::string& mark, double& value) {
    return RowDim(w, mark, 2, value) || RowDim(w, " " + mark, 2, value);
}

// Where the top haunch bar N15 or x15 starts across.
double HaunchBarX0(const CRebarDrawing& w, const std::string& mark) {
    const double u = w.m_scale, x0 = w.m_barLeftX + 0.06 * w.m_L - 6 * u;
    return mark == "x15" ? x0 + 23 * u : x0;
}

// The texts over the top haunch bar N15 or x15 drawn from y0, as
// DrawBarDetail2U_N15x15 writes them: its upper hook value and its label
// (none without the bar's row).
std::vector<TurnedText> HaunchBarTexts(const CRebarDrawing& w, const std::string& mark, double y0) {
    for (int i = 0; i < w.m_rowCount; ++i) {
        if (w.m_schedule[i].mark != mark) continue;
        const BarRow bar = zum::rebar_drawing::BarRowOf(w.m_schedule[i]);
        const double u = w.m_scale, h = w.m_textHeight, d1 = bar.dims[0], d2 = bar.dims[1];
        const HaunchSlope slope = HaunchSlopeOf(w, d2, y0);
        const double cosT = std::cos(slope.theta), sinT = std::sin(slope.theta), x0 = HaunchBarX0(w, mark);
        const double m = x0 + 0.5 * d2 * cosT, n = y0 - 0.5 * d2 * sinT;
        const double a = LabelShift(w, bar.mark, d1, x0, y0, m, n, slope), nl = n + 1.5 * u / cosT;
        const std::string diameter = StrFormat("Ф%.0lf", bar.diameter), length = StrFormat("L=%.0lf", bar.length);
        return {{x0 - 2 * u, y0 + 2 * u, Run(Num(d1), h), h, 0},
                {m + (a - 16 * u) * cosT, nl - (a - 16 * u) * sinT, Run(bar.mark, h), h, slope.angle},
                {m + (a - 8 * u) * cosT, nl - (a - 8 * u) * sinT, Run(diameter, h), h, slope.angle},
                {m + (a + 3 * u) * cosT, nl - (a + 3 * u) * sinT, Run(length, h), h, slope.angle}};
    }
    return {};
}

// Where N15 and x15 start down: under the bottom corner bars N12 to x14
// (m_n15AnchorY), or lower where their labels or upper hook values would
// come within half a unit of those bars' texts, as a small drawing (1:100 or
// less) brings them, down to 40 units lower.
double HaunchBarsY0(const CRebarDrawing& w) {
    const double u = w.m_scale;
    const std::optional<int> steps = zum::core::NearestClearStep(0, 160, {1}, [&](int step) {
        const double y0 = w.m_n15AnchorY - 0.25 * u * step;
        bool clear = true;
        for (const char* mark : {"N15", "x15"})
            for (const TurnedText& t : HaunchBarTexts(w, mark, y0))
                for (const TurnedText& g : w.m_barSheet2U.n12Texts) clear = clear && !TextsMeet(t, g, 0.5 * u);
        // Nor may their labels reach N10's value beside its left slope
        // triangle, which a smaller drawing (1:125 or less) brings up to
        // x15's length.
        const TurnedText& slope = w.m_barSheet2U.n10SlopeValue;
        if (slope.run > 0)
            for (const char* mark : {"N15", "x15"})
                for (const TurnedText& t : HaunchBarTexts(w, mark, y0)) clear = clear && !TextsMeet(t, slope, 0.5 * u);
        return clear;
    });
    return steps ? w.m_n15AnchorY - 0.25 * u * *steps : w.m_n15AnchorY;
}

}  // namespace

void CRebarDrawing::DrawBarDetail2U_N15x15(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, h = m_textHeight;
    const double d1 = bar.dims[0], d2 = bar.dims[1];
    const double n15X0 = HaunchBarX0(*this, "N15");
    const double x0 = HaunchBarX0(*this, bar.mark), y0 = HaunchBarsY0(*this);
    const HaunchSlope slope = HaunchSlopeOf(*this, d2, y0);
    const double theta = slope.theta, angle = slope.angle;
    const double cosT = std::cos(theta), sinT = std::sin(theta);
    const double x1 = x0 + d2 * cosT, y1 = y0 - d2 * sinT;
    const double x2 = x1 + d1 * sinT, y2 = y1 + d1 * cosT;
    m_textAngle = 0;
    pen.Bar({{x0, y0}, {x1, y1}, {x2, y2}});
    const double m = x0 + 0.5 * d2 * cosT, n = y0 - 0.5 * d2 * sinT;
    const std::string length = StrFormat("L=%.0lf", bar.length);
    // The label over the leg, moved along it where its mark would reach
    // the upper hook's value.
    const double a = LabelShift(*this, bar.mark, d1, x0, y0, m, n, slope);
    // The lower end's value stands beside its hook, a row over N8's label
    // where the end comes down to it. Where the leg is so short (1:100 or
    // less, a frame without haunches) that the label's length runs over the
    // hook, the value stands lower, half a unit under it, or, where N8's
    // label leaves no room for that, further right.
    {
        const double floor = m_barSheet2U.rowY[6] + 5.5 * u, run = Run(Num(d1), h);
        const TurnedText label{m + (a + 3 * u) * cosT, n + 1.5 * u / cosT - (a + 3 * u) * sinT, Run(length, h), h,
                               angle};
        double vx = x2 + 1.5 * u, vy = std::max(y2 - 2 * u, floor);
        while (TextsMeet({vx, vy, run, h, 0}, label, 0.5 * u) && vy - 0.25 * u >= floor) vy -= 0.25 * u;
        while (TextsMeet({vx, vy, run, h, 0}, label, 0.5 * u)) vx += 0.25 * u;
        pen.Number(vx, vy, d1, 0);
    }
    pen.Number(x0 - 2 * u, y0 + 2 * u, d1, 0);
    pen.Text(m + (a - 16 * u) * cosT, n + 1.5 * u / cosT - (a - 16 * u) * sinT, bar.mark, angle);
    pen.Text(m + (a - 8 * u) * cosT, n + 1.5 * u / cosT - (a - 8 * u) * sinT, StrFormat("Ф%.0lf", bar.diameter),
             angle);
    pen.Text(m + (a + 3 * u) * cosT, n + 1.5 * u / cosT - (a + 3 * u) * sinT, length, angle);
    // The leg's value stands under its middle; x15's goes over the leg past
    // its length text where N15, drawn flatter, brings its label up to it.
    double along = -6 * u, across = -4 * u / cosT;
    double n15Leg = 0, n15Length = 0, n15Hook = 0;
    if (bar.mark == "x15" && RowLeg(*this, "N15", n15Leg) && RowLength(*this, "N15", n15Length) &&
        RowDim(*this, "N15", 1, n15Hook) && n15Leg > 0) {
        const HaunchSlope n15 = HaunchSlopeOf(*this, n15Leg, y0);
        const double cosN = std::cos(n15.theta), tanN = std::tan(n15.theta), tanT = sinT / cosT;
        const double mN = n15X0 + 0.5 * n15Leg * cosN, nN = y0 - 0.5 * n15Leg * std::sin(n15.theta);
        const double aN = LabelShift(*this, "N15", n15Hook, n15X0, y0, mN, nN, n15);
        const double labelLeft = mN + (aN - 16 * u) * cosN;
        const double labelRight = mN + (aN + 3 * u + Run(StrFormat("L=%.0lf", n15Length), h)) * cosN;
        const double valueLeft = m + along * cosT;
        const double valueRight = m + (along + Run(Num(d2), h)) * cosT;
        const double from = std::max(labelLeft, valueLeft), to = std::min(labelRight, valueRight);
        for (const double x : {from, to}) {
            if (from > to) break;
            const double labelTop = nN + (1.5 * u + h) / cosN - (x - mN) * tanN;
            const double valueBottom = n - 4 * u / cosT - (x - m) * tanT;
            if (valueBottom - labelTop < 0.5 * u) {
                along = a + 3 * u + Run(length, h) + 3 * u;
                across = 1.5 * u / cosT;
                break;
            }
        }
    }
    pen.Number(m + along * cosT, n + across - along * sinT, d2, angle);
}

void CRebarDrawing::DrawBarDetail2U_N16to19x16to19(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, L = m_L;
    const double d1 = bar.dims[0], d2 = bar.dims[1];
    const StepGroup group = StepGroupOf(*this);
    const double y1 = group.y1;
    // The group keeps 10 units clear of the last bottom corner bar drawn.
    // Where it would then still run into the drawing of N9 (its left slope
    // triangle and hook value 16 units left of its start), it moves left as
    // far as its first bar keeps clear of the corner bars' lines.
    double X16 =
        std::max({m_barLeftX + 0.2 * L, m_n11RightX + 10 * u, StepGroupLeftmost(*this, y1, group.first, 10.5)});
    double n9Hook = 0, n9Leg = 0, n9Run = 0;
    if (RowDim(*this, " N9", 1, n9Hook) && RowDim(*this, " N9", 2, n9Leg) && RowDim(*this, " N9", 3, n9Run)) {
        const double room = N9X(*this, n9Hook, n9Leg, n9Run) - 17 * u - group.reach;
        if (room < X16)
            X16 = std::min(X16, std::max({room, StepGroupLeftmost(*this, y1, group.first, 15), m_barLeftX + 0.2 * L}));
    }
    const double x1 = X16 + Offset(group.offsets, bar.mark);
    const double x2 = x1 + 0.707 * d2, y2 = y1 + 0.707 * d2;
    m_textAngle = 0;
    pen.Bar({{x1 - u, y1 + u}, {x1, y1}, {x2, y2}, {x2 - u, y2 + u}});
    pen.Number(x2 + u, y2 + 1.5 * u, d1, 45);
    pen.Number(x1 - 4 * u, y1 - 5 * u, d1, 45);
    const double m = x1 + 0.3535 * d2, n = y1 + 0.3535 * d2;
    pen.Text(m - 3.5 * u, n - 8 * u, bar.mark, 45);
    pen.Text(m + 0.6 * u, n - 3 * u, StrFormat("Ф%.0lf", bar.diameter), 45);
    pen.Number(m - 3 * u, n - 1.5 * u, d2, 45);
}
