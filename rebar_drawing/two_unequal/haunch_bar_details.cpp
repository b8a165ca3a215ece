// The single-bar drawings of the haunch and corner bars of two unequal
// spans: the bottom fillet bar N9 and the top haunch bar N10 at the middle
// wall, the bottom corner bars N11 to N14, the top haunch bars N15 and the
// bars square to them N16 to N19, each with its right-span counterpart x..
// drawn beside it. The schedule order lets later drawings place themselves
// by earlier ones: the short corner bars keep clear of N10, N15 starts
// under the short corner bars, N16 to N19 keep clear of N11.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/bar_pen.h"

using zum::core::Bend45Arc;
using zum::rebar_drawing::BarRow;

using zum::core::kBulgeEighthArc;
using zum::core::kDegreePerRadPi4Short;
using zum::core::kRadPerDegreePi4Short;
using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::Truncated;

namespace {

using platform::StrFormat;

// Degrees of an angle in radians, and one degree in radians, as the drawing always had them.

// Offset of a drawing in its group, per mark.
double Offset(const std::map<std::string, double>& offsets, const std::string& mark) {
    const auto at = offsets.find(mark);
    return at == offsets.end() ? 0 : at->second;
}

}  // namespace

void CRebarDrawing::DrawBarDetail2U_N9(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, R = m_bendRadius, d = bar.diameter, L = m_L;
    const double d1 = bar.dims[0], d2 = bar.dims[1], d3 = bar.dims[2];
    const BarSheetLayout2U& sheet = m_barSheet2U;
    const double A9 = std::max(0.05 * L, 5 * u);
    const double x1 = m_barRightX - A9 - 3.5 * d2 - d3;
    const double y1 = sheet.rowY[0] - sheet.rowHeight[1] / 2 - sheet.gap / 2 + 3 * u - 0.3535 * d2;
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
        pen.Number(c + d3, y3 + 1.5 * u, bend);
        pen.Number(c + d3 / 2 - 3 * u, y3 + 1.5 * u, d3);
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
    const double u = m_scale, R = m_bendRadius, d = bar.diameter, L = m_L;
    const double d1 = bar.dims[0], d2 = bar.dims[1], d4 = bar.dims[3], d10 = bar.dims[9];
    const BarSheetLayout2U& sheet = m_barSheet2U;
    // Both legs are drawn at the left haunch's slope.
    const double a = m_haunchAngle, sinA = std::sin(a), cosA = std::cos(a);
    const double A10 = std::max(0.06 * L, 6 * u);
    const double Yc = sheet.rowY[5] - sheet.rowHeight[6] / 2 - sheet.gap / 2;
    const double x1 = m_barRightX - 12 * u - A10 - 2 * d4 * cosA, y1 = Yc + 0.5 * d2 * sinA;
    m_n10DrawingX = x1;
    const double x2 = x1 + d2 * cosA, y2 = y1 - d2 * sinA;
    const double x3 = x2 + 2 * R * sinA, y3 = y2;
    const double x4 = x3 + d4 * cosA, y4 = y3 + d2 * sinA;
    m_textAngle = 0;
    // The bend turns by twice the slope; without a haunch the bar is straight.
    pen.ArcBar(
        {{x1 - d1 * sinA, y1 - d1 * cosA}, {x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, {x4 + d1 * sinA, y4 - d1 * cosA}},
        {{2, std::tan(a / 2)}});

    const double vx = x1 + d4 * cosA, vy = y1 - d4 * sinA;
    const double H = Truncated(d4 * cosA), W = Truncated(d4 * sinA);
    const double x5 = x4 + d1 * sinA;
    pen.Number(x5 + 1.5 * u, y1 - u, d1, 0);
    pen.Number(x1 - 6 * u, y1 - u, d1, 0);
    const double up = (1.5 * cosA + 4 * sinA) * u;
    pen.Number(x1 - 4 * u * cosA + 1.5 * u * sinA + 0.5 * H, y1 + up - 0.5 * W, d2, -kDegreePerRadPi4Short * a);
    pen.Number(x1 - 4 * u * cosA - 1.5 * u * sinA + 1.5 * H, y1 + up - 8 * u * sinA - 0.5 * W, d10,
               kDegreePerRadPi4Short * a);
    pen.Text(x1 + H - 16 * u, y1 + 2 * u, bar.mark, 0);
    pen.Text(x1 + H - 8 * u, y1 + 2 * u, StrFormat("Ф%.0lf", d));
    pen.Text(x1 + H + 2 * u, y1 + 2 * u, StrFormat("L=%.0lf", bar.length));
    pen.Lines({{vx - 10 * u, vy - 4 * u},
               {vx - H - 10 * u, vy + W - 4 * u},
               {vx - H - 10 * u, vy - 4 * u},
               {vx - 10 * u, vy - 4 * u}});
    pen.Number(vx - H - 11.5 * u, vy + 0.5 * W - 9 * u, W, 90);
    pen.Number(vx - 0.5 * H - 18 * u, vy - 8 * u, H, 0);
    // The right leg's triangle gives the right leg at the right haunch's slope.
    pen.Lines({{vx + 10 * u, vy - 4 * u},
               {vx + H + 10 * u, vy + W - 4 * u},
               {vx + H + 10 * u, vy - 4 * u},
               {vx + 10 * u, vy - 4 * u}});
    pen.Number(vx + H + 14 * u, vy + 0.5 * W - 9 * u, Truncated(d10 * std::sin(m_rightTopHaunchAngle)), 90);
    pen.Number(vx + 0.5 * H + 10 * u, vy - 8 * u, Truncated(d10 * std::cos(m_rightTopHaunchAngle)), 0);
    // Radius lines from the bend's ends to its centre.
    const double yEnds = vy + R * std::tan(a) * sinA;
    const double yCentre = yEnds + R * cosA;
    pen.Lines({{vx - R * sinA, yEnds}, {vx, yCentre}, {vx + R * sinA, yEnds}});
    pen.Text(vx - 5 * u, yCentre + 1.5 * u, "R=" + m_bendRadiusText);
    pen.Number(vx - 2 * u, vy - 4 * u, Truncated(2 * R * a));
}

void CRebarDrawing::DrawBarDetail2U_N11x11(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, L = m_L;
    const double d1 = bar.dims[0], d2 = bar.dims[1];
    const BarSheetLayout2U& sheet = m_barSheet2U;
    const double k = bar.mark == "x11" ? 15 * u : 0;
    const double x1 = m_barLeftX + 0.05 * L + d2 - k, y1 = (sheet.rowY[0] + sheet.rowY[1]) / 2 + 0.3535 * d2;
    const double x2 = x1 - 0.707 * d2, y2 = y1 - 0.707 * d2;
    const double x3 = x2 - 0.707 * d1, y3 = y2 + 0.707 * d1;
    m_textAngle = 0;
    pen.Bar({{x1 - 0.707 * d1, y1 + 0.707 * d1}, {x1, y1}, {x2, y2}, {x3, y3}});
    m_n11RightX = x1;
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
    const double w = std::max(0.07 * L, 18 * u);
    const double E = std::max((sheet.rowY[5] - sheet.rowY[6]) / 3 - m_D2 / 2, 8 * u);
    // The group ends at least 30 units before the drawing of N10.
    const double X0 = std::min(m_barLeftX + 0.1 * L + 20 * u, m_n10DrawingX - 30 * u - 2 * w);
    const double y = sheet.rowY[5] - E;
    m_anchorY = y;
    const std::map<std::string, double> offsets = {{"N12", 0},      {"N13", w + 8 * u},  {"N14", 2 * w + 15 * u},
                                                   {"x12", 16 * u}, {"x13", w + 22 * u}, {"x14", 2 * w + 30 * u}};
    const double x1 = X0 + Offset(offsets, bar.mark);
    const double x2 = x1 + 0.707 * d2, y2 = y - 0.707 * d2;
    m_textAngle = 0;
    pen.Bar({{x1 + u, y + u}, {x1, y}, {x2, y2}, {x2 + u, y2 + u}});
    pen.Number(x2 + 1.5 * u, y2 - u, d1, -45);
    pen.Number(x1 - 4 * u, y + 4 * u, d1, -45);
    const double m = x1 + 0.3535 * d2, n = y - 0.3535 * d2;
    pen.Text(m - 8 * u, n + 2.5 * u, bar.mark, -45);
    pen.Text(m - 3 * u, n - 2.5 * u, StrFormat("Ф%.0lf", bar.diameter), -45);
    pen.Number(m - 2.2 * u, n + 4.5 * u, d2, -45);
    m_n15AnchorY = y - 0.707 * d2 - m_D2 / 3;
}

void CRebarDrawing::DrawBarDetail2U_N15x15(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, L = m_L;
    const double d1 = bar.dims[0], d2 = bar.dims[1];
    const double x0 = m_barLeftX + 0.06 * L + (bar.mark == "x15" ? 17 * u : -6 * u), y0 = m_n15AnchorY;
    // At 24 degrees unless the lower end would come within 8 units of row 6:
    // then as many whole degrees flatter as it takes.
    double theta = 0.41888, angle = -24;
    const double e = m_barSheet2U.rowY[6] + 8 * u + 0.4067375379 * d2 - y0;
    if (e > 0) {
        const double degrees = Truncated(kDegreePerRadPi4Short * std::atan(e / d2));
        theta = 0.41888 - kRadPerDegreePi4Short * degrees;
        angle = degrees - 24;
    }
    const double cosT = std::cos(theta), sinT = std::sin(theta);
    const double x1 = x0 + d2 * cosT, y1 = y0 - d2 * sinT;
    const double x2 = x1 + d1 * sinT, y2 = y1 + d1 * cosT;
    m_textAngle = 0;
    pen.Bar({{x0, y0}, {x1, y1}, {x2, y2}});
    pen.Number(x2 + 1.5 * u, y2 - 2 * u, d1, 0);
    pen.Number(x0 - 2 * u, y0 + 2 * u, d1, 0);
    const double m = x0 + 0.5 * d2 * cosT, n = y0 - 0.5 * d2 * sinT;
    pen.Text(m - 16 * u * cosT, n + 1.5 * u / cosT + 16 * u * sinT, bar.mark, angle);
    pen.Text(m - 8 * u * cosT, n + 1.5 * u / cosT + 8 * u * sinT, StrFormat("Ф%.0lf", bar.diameter), angle);
    pen.Text(m + 3 * u * cosT, n + 1.5 * u / cosT - 3 * u * sinT, StrFormat("L=%.0lf", bar.length), angle);
    pen.Number(m - 6 * u * cosT, n - 4 * u / cosT + 6 * u * sinT, d2, angle);
}

void CRebarDrawing::DrawBarDetail2U_N16to19x16to19(const BarRow& bar) {
    BarPen pen(*this);
    const double u = m_scale, L = m_L;
    const double d1 = bar.dims[0], d2 = bar.dims[1];
    const BarSheetLayout2U& sheet = m_barSheet2U;
    // The group keeps 10 units clear of the last bottom corner bar drawn.
    const double X16 = std::max(m_barLeftX + 0.2 * L, m_n11RightX + 10 * u);
    const double w = std::max(0.06 * L, 18 * u);
    const std::map<std::string, double> offsets = {
        {"N16", 0},       {"N17", w - 8 * u}, {"N18", 2 * w + u},        {"N19", 3 * w + 10 * u},
        {"x16", -13 * u}, {"x17", w + 6 * u}, {"x18", 2 * w + 13.5 * u}, {"x19", 3 * w + 23 * u}};
    // All eight stand on one foot line, where the longest of them centres on
    // the band between rows 0 and 1: each bar on its own 45 degree line,
    // those lines as far apart as the offsets set, whatever the bars'
    // lengths (a thick outer wall makes its haunch's bars much longer).
    double longest = d2;
    for (int i = 0; i < m_rowCount; ++i)
        if (offsets.count(m_schedule[i].mark))
            longest = std::max(longest, zum::rebar_drawing::BarRowOf(m_schedule[i]).dims[1]);
    const double x1 = X16 + Offset(offsets, bar.mark);
    const double y1 = (sheet.rowY[0] + sheet.rowY[1]) / 2 - longest / 2 + 3 * u;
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
