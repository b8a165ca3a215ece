// The single-bar drawings of the other main bars of the three-span frame:
// N8 and the vertical bars N9 and N9', the haunch bars N10 to N13, the
// corner bars N14 to N20 and the distribution bars N25 to N27. The haunch
// and corner bars lie at their slopes between the rows of the slab bars;
// the corner bars stand one step apart beside the haunch bars they cross.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/dxf_entry_points.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_schedule.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/three_span/detail_bar.h"

using zum::core::Bend45Arc;
using zum::rebar_drawing::BarRow;

using zum::core::kBulgeQuarterArc;
using zum::core::kDegreePerRadPi4;
using zum::core::kRightAnglePi4;
using zum::rebar_drawing::BarOutline;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::HaunchSlope;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::TextRunTrueType;
using zum::rebar_drawing::Truncated;

namespace {
using platform::StrFormat;
// Degrees of an angle in radians (180 / 3.1416).
}  // namespace

namespace {

// The text of the first dimension of a mark's schedule row, its hook as
// the drawing of that bar writes it ("" where the schedule has no such row).
std::string HookText3(const CRebarDrawing& w, const char* mark) {
    for (int i = 0; i < w.m_rowCount; ++i)
        if (w.m_schedule[i].mark == mark) return platform::StrFormat("%.0lf", double(w.m_schedule[i].dims[0]));
    return "";
}

// The upright run of a distribution bar N25, N26 or N27, side by side left
// of the frame; each bar's length value reads up 4 units right of it.
double DistributionBarX3(const std::string& mark, double u) {
    return mark == "N25" ? 43 * u - 11.6 * u : mark == "N26" ? 60 * u - 20 * u : 77 * u - 28.3 * u;
}

// The values of N11's right slope triangle, its corner at (x, y) under its
// upright side of e2: the run over it and the rise turned up right of it.
std::array<DetailBar3::Placed, 2> RightSlopeTexts11(const DetailBar3& p, double x, double y, double e2) {
    const double u = p.u;
    return {{p.At(x - 0.5 * e2 - 4 * u, y + e2 + 1.5 * u, Num(e2)), p.At(x + 4.5 * u, y + 0.5 * e2 - 4 * u, Num(e2), 90)}};
}

}  // namespace

// N8 is N1 turned upward (into the outer wall from the bottom slab); N9 is
// the straight vertical bar, drawn upright beside the section view.
void CRebarDrawing::DrawBarDetail3_N8N9(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u, R = p.R, xA = p.xA, xC = p.xC;
    const double* dm = p.dim;
    if (bar.mark == " N8") {
        const double Y = p.Layout(11);
        BarOutline o;
        o.To(xA + dm[1], Y + R + dm[2]);
        o.To(xA, Y + R + dm[2]);
        o.To(xA, Y + R, kBulgeQuarterArc);
        o.To(xA + R, Y);
        o.To(xC, Y);
        p.Draw(o);
        p.Lines({{xA, Y + R}, {xA + R, Y + R}, {xA + R, Y}});
        p.Text(xA + R + 2 * u, Y + 2 * u, "R=" + p.tR);
        // The upright leg's value moves up its leg, half a unit at a time as
        // far as its top, where a short leg at a small scale brings it onto
        // the bend's value under it; the bend's value then moves down.
        const std::string arc = Num(kRightAnglePi4 * R);
        const DetailBar3::Placed leg = p.Shift(p.At(xA - 1.5 * u, Y + R + 0.5 * dm[2] - 4 * u, p.t[2], 90),
                                               p.At(xA - 1.5 * u, Y - 3 * u, arc, 90), 0, 0.5 * u,
                                               std::max(0, static_cast<int>((0.5 * dm[2] + 4 * u - p.Run(p.t[2])) / (0.5 * u))));
        const DetailBar3::Placed bend = p.Shift(p.At(xA - 1.5 * u, Y - 3 * u, arc, 90), leg, 0, -0.5 * u, 16);
        p.Text(leg.x, leg.y, p.t[2], 90);
        p.Text(bend.x, bend.y, arc, 90);
        p.Text(xA - 2 * u, Y + R + dm[2] + 1.5 * u, p.t[1]);
        p.MarkLine(xA + 0.13 * dm[3], Y + 1.5 * u, bar.mark);
        p.Text(p.AfterMarkLine(xA + 0.3 * dm[3], xA + 0.13 * dm[3]), Y + 1.5 * u, p.t[3] + "/2");
    } else {
        m_shownMark = "N9";
        const double x9 = p.Layout(22), Y = p.Layout(1);
        p.Bar({{x9 + dm[1], Y}, {x9, Y}, {x9, Y - dm[2]}, {x9 + dm[1], Y - dm[2]}});
        p.Text(x9 - 2 * u, Y - dm[2] - 4 * u, p.t[1]);
        p.Text(x9 - 2 * u, Y + 1.5 * u, p.t[1]);
        p.Text(x9 + 4 * u, Y - 0.5 * dm[2] - 16 * u, m_shownMark, 90);
        p.Text(x9 + 4 * u, Y - 0.5 * dm[2] - 6 * u, p.DiameterAndLength(), 90);
        p.Text(x9 - 1.5 * u, Y - 0.5 * dm[2] - 6 * u, p.t[2], 90);
    }
}

// N9': the vertical bar of the outer wall whose ends bend into the slabs,
// a bracket open to the right.
void CRebarDrawing::DrawBarDetail3_N91(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u, R = p.R;
    const double* dm = p.dim;
    const double x = WallLoopX3(), Y4 = p.Layout(4);
    const double Y0 = Y4 - dm[2] + R;
    const double xe = x + 0.5 * dm[3];
    BarOutline o;
    o.To(xe, Y0 + dm[1]);
    o.To(xe, Y0);
    o.To(x, Y0, -kBulgeQuarterArc);
    o.To(x - R, Y0 + R);
    o.To(x - R, Y4, -kBulgeQuarterArc);
    o.To(x, Y4 + R);
    o.To(xe, Y4 + R);
    o.To(xe, Y4 + R - dm[1]);
    p.Draw(o);
    // The legs' values, where a large drawing brings the legs up to the
    // values turned up left of the slab bars' walls, end half a unit
    // before those.
    double xLeg = xe - 1.8 * u;
    const double turned = p.xA - 1.5 * u - m_textHeight - 0.5 * u;
    if (xe < p.xA && xLeg + p.Run(p.t[1]) > turned) xLeg = turned - p.Run(p.t[1]);
    p.Text(xLeg, Y0, p.t[1]);
    p.Text(xLeg, Y0 + dm[2], p.t[1]);
    // The runs' values, where a small scale brings them onto the legs'
    // values, end half a unit before them.
    double xRun = x + 0.25 * dm[3] - 2 * u;
    if (xRun + p.Run(p.t[3]) > xLeg) xRun = xLeg - 0.5 * u - p.Run(p.t[3]);
    p.Text(xRun, Y0 - 4.5 * u, p.t[3]);
    p.Text(xRun, Y0 - 4.5 * u + 2 * R + dm[2], p.t[3]);
    const double ym = Y0 + 0.5 * dm[2];
    p.Text(x + 3 * u, ym - 15 * u, "N9'", 90);
    m_text2 = StrFormat("Ф%.0lf", p.d);
    m_x = x + 3 * u;
    m_y = ym - 6 * u;
    PutText2();
    p.Text(x + 3 * u, ym + 4 * u, StrFormat("L=%.0lf", bar.length), 90);
    p.Text(x - 4 * u, ym - 6 * u, p.t[2], 90);
    const std::string radius = StrFormat("R=%.0lf", 12 * p.d);
    // A radius value that a small scale brings onto its run's or leg's
    // value stands a unit right of the leg's value instead.
    const double h = m_textHeight;
    auto meets = [&](double ax, double ay, const std::string& a, double bx, double by, const std::string& b) {
        const double slack = 0.05 * h;
        return ax < bx + p.Run(b) - slack && bx < ax + p.Run(a) - slack && ay < by + h - slack && by < ay + h - slack;
    };
    const double aside = std::max(xe, xLeg + p.Run(p.t[1])) + u;
    const double xLow = meets(x + 2 * R, Y0 + R, radius, xLeg, Y0, p.t[1]) ? aside : x + 2 * R;
    const double yTopRun = Y0 - 4.5 * u + 2 * R + dm[2];
    const double xHigh = meets(x + R, Y4, radius, xLeg, Y0 + dm[2], p.t[1]) || meets(x + R, Y4, radius, xRun, yTopRun, p.t[3])
                             ? aside
                             : x + R;
    WriteText(xLow, Y0 + R, h, 0, radius, m_layer, Code(Colour::Green));
    WriteText(xHigh, Y4, h, 0, radius, m_layer, Code(Colour::Green));
    // The radii as two legs of each bend.
    const double markX1[] = {x - R, x, x}, markY1[] = {Y0 + R, Y0 + R, Y0};
    DrawArcPolyline(markX1, markY1, 3, Code(PolylineFlag::Unflagged), 0, m_layer, Code(Colour::White));
    const double markX2[] = {x - R, x, x}, markY2[] = {Y4, Y4, Y4 + R};
    DrawArcPolyline(markX2, markY2, 3, Code(PolylineFlag::Unflagged), 0, m_layer, Code(Colour::White));
}

double CRebarDrawing::WallLoopX3() const {
    const double u = m_scale;
    for (int i = 0; i < m_rowCount; ++i) {
        if (m_schedule[i].mark != "N91") continue;
        // Its bend's outer side keeps half a unit right of N27's length value.
        const double R = 12 * m_schedule[i].diameter;
        return std::max(60 * u, DistributionBarX3("N27", u) + 4 * u + 0.5 * u + R);
    }
    return 60 * u;
}

// N10: the haunch bar over a middle wall, its legs at the edge-span and the
// middle-span haunch slopes, joined by one bend through both angles.
void CRebarDrawing::DrawBarDetail3_N10(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u, R = p.R, xA = p.xA, L = m_L;
    const double* dm = p.dim;
    const double ae = m_edgeHaunchAngle, am = m_middleHaunchAngle;
    const double ce = std::cos(ae), se = std::sin(ae), cm = std::cos(am), sm = std::sin(am);
    const double Y3 = p.Layout(3), Y10 = p.Layout(10), Y11 = p.Layout(11);
    const double y0 = Y10 - 0.5 * (Y10 - Y11 - dm[2] * se) - 0.3 * Y3;
    const double th = 0.5 * (ae + am);
    const double T = R * std::tan(th);
    const double P = Truncated(dm[2] * ce), Q = Truncated(dm[2] * se);
    // The left leg's rise, turned up left of its triangle, keeps half a unit
    // right of N8's upper hook value at the outer wall, which a small scale
    // brings under it: the drawing moves right as far as it lacks.
    double x0 = 0.06 * L < 10 * u ? xA + 10 * u : xA + 0.05 * L;
    {
        const double riseLeft = x0 + dm[4] * ce - 3 * u / se - P - 1.5 * u - m_textHeight;
        x0 += std::max(0.0, xA - 2 * u + p.Run(HookText3(*this, " N8")) + 0.5 * u - riseLeft);
    }

    BarOutline o;
    o.To(x0 - dm[1] * se, y0 - dm[1] * ce);
    o.To(x0, y0);
    o.To(x0 + dm[2] * ce, y0 - dm[2] * se, (1 - std::cos(th)) / std::sin(th));
    o.To(o.X() + T * (cm + ce), o.Y() + T * (sm - se));
    o.To(o.X() + dm[3] * cm, o.Y() + dm[3] * sm);
    o.To(o.X() + dm[1] * sm, o.Y() - dm[1] * cm);
    p.Draw(o);
    const double p5x = o.m_xs[5], p5y = o.m_ys[5];

    const double P2 = Truncated(dm[3] * cm), Q2 = Truncated(dm[3] * sm);
    const double cx = x0 + dm[4] * ce, cy = y0 - dm[4] * se;   // the legs' corner
    p.Text(p5x + u, p5y + 2 * u, p.t[1]);
    p.Text(x0 - 5.5 * u, y0 - 2 * u, p.t[1]);
    p.Text(x0 + 0.4 * P, y0 - 0.4 * Q + 2 * u, p.t[2], -ae * kDegreePerRadPi4);
    p.Text(cx + 0.5 * P2, cy + 2 * u + 0.5 * Q2, p.t[3], am * kDegreePerRadPi4);
    m_textAngle = 0;
    const double yM = std::max(y0 - 3 * u, y0 - Q + 35 * u * HaunchSlope(m_A1, m_B1));
    p.Text(cx - 14 * u, yM, bar.mark);
    p.Text(cx - 4 * u, yM, p.DiameterAndLength());

    const double tx = cx - T * ce, ty = cy + T * se;   // where the bend starts
    const double mx = tx + R * se, my = ty + R * ce;   // its centre
    p.Lines({{tx, ty}, {mx, my}, {mx + R * sm, my - R * cm}});
    p.Text(mx - 5 * u, my + 1.5 * u, "R=" + p.tR);
    p.Text(cx - 3 * u, cy - 3.5 * u, Num((ae + am) * R));

    // The legs' runs and rises.
    const double S1x = cx - 3 * u / se, Sy = cy - 4 * u;
    p.Lines({{S1x, Sy}, {S1x - P, Sy + Q}, {S1x - P, Sy}, {S1x, Sy}});
    p.Text(S1x - P - 1.5 * u, Sy + 0.5 * Q - 5 * u, Num(Q), 90);
    p.Text(S1x - 0.5 * P - 6 * u, Sy - 4 * u, Num(P));
    const double S2x = cx + 2 * u / sm;
    p.Lines({{S2x, Sy}, {S2x + P2, Sy + Q2}, {S2x + P2, Sy}, {S2x, Sy}});
    p.Text(S2x + P2 + 4.5 * u, Sy + 0.5 * Q2 - 5 * u, Num(Q2), 90);
    m_detailRise10[0] = S2x + P2 + 4.5 * u, m_detailRise10[1] = Sy + 0.5 * Q2 - 5 * u, m_detailRise10[2] = p.Run(Num(Q2));
    p.Text(S2x + 0.5 * P2 - 2 * u, Sy - 4 * u, Num(P2));
}

// N11: the bottom haunch bar over a middle wall: 45-degree legs up the two
// fillets and the straight part across the wall.
void CRebarDrawing::DrawBarDetail3_N11(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u, R = p.R, b = p.b, xA = p.xA;
    const double* dm = p.dim;
    const double k = R - 0.707 * R, e2 = 0.707 * dm[2], h = 0.707 * dm[1];
    const double Y3 = p.Layout(3), Y4 = p.Layout(4), Y5 = p.Layout(5);
    const double y0 = 0.5 * (Y4 - Y5 - e2 + Y3) + 2 * u + Y5;
    // The left triangle's rise, turned up left of it, keeps half a unit right
    // of N1's hook value at the outer wall, which a small scale brings over
    // it: the drawing moves right as far as it lacks.
    double x0 = xA + 0.07 * m_L;
    {
        const double riseLeft = x0 - 8 * u / 0.707 - 1.5 * u - m_textHeight;
        x0 += std::max(0.0, xA - 2 * u + p.Run(HookText3(*this, " N1")) + 0.5 * u - riseLeft);
    }

    BarOutline o;
    o.To(x0 - h, y0 + h);
    o.To(x0, y0);
    o.To(x0 + e2, y0 + e2, -b);
    o.To(o.X() + 0.707 * R, o.Y() + k);
    o.To(o.X() + dm[3], o.Y(), -b);
    o.To(o.X() + 0.707 * R, o.Y() - k);
    o.To(o.X() + e2, o.Y() - e2);
    o.To(o.X() + h, o.Y() + h);
    p.Draw(o);
    const double p2x = o.m_xs[2], p2y = o.m_ys[2], p3x = o.m_xs[3], p3y = o.m_ys[3], p7x = o.m_xs[7];

    const double xm = p3x + 0.5 * dm[3], yt = p3y + 1.5 * u;
    p.Text(p7x - 2 * u, y0 - 3.5 * u, p.t[1]);
    p.Text(x0 - 4 * u, y0 - 3.5 * u, p.t[1]);
    p.Text(x0 + 0.5 * e2 - 4 * u, y0 + 0.5 * e2 - 1.5 * u, p.t[2], 45);
    const std::string tB = Num(Bend45Arc(p.d));
    double xLast;
    DetailBar3::Placed lastArc{};
    if (dm[3] > 10 * u) {
        p.Text(p3x - 4 * u, yt, tB);
        p.Text(p3x + dm[3], yt, tB);
        lastArc = p.At(p3x + dm[3], yt, tB);
        xLast = xm - 3 * u;
        p.Text(xLast, yt, p.t[3]);
    } else {
        p.Text(xm - 5 * u, yt, p.t[3]);
        xLast = xm + 4 * u;
        p.Text(xLast, yt, tB);
        lastArc = p.At(xLast, yt, tB);
    }
    // The right leg's value moves down along the leg, half a unit at a time,
    // where a small scale brings it onto the last arc's value over the bend.
    const DetailBar3::Placed rightLeg = p.Shift(
        p.At(xLast + 0.5 * (dm[3] + e2) + 1.414 * R - 4.7 * u, y0 + 0.5 * e2 + 3 * u, p.t[2], -45), lastArc,
        0.5 * u * 0.7071, -0.5 * u * 0.7071, 16);
    p.Text(rightLeg.x, rightLeg.y, p.t[2], -45);
    p.Text(xm - 16 * u, y0 - 8 * u, bar.mark, 0);
    p.Text(xm - 6.5 * u, y0 - 8 * u, p.DiameterAndLength());

    const double mx = p2x + 0.707 * R, my = p2y - 0.707 * R;
    p.Lines({{p2x, p2y}, {mx, my}, {mx, my + R}});
    if (dm[3] < 14 * u)
        p.Text(mx - 3.5 * u, my - 3 * u, "R=" + p.tR);
    else
        p.Text(mx + 1.5 * u, my, "R=" + p.tR);

    const double Sx = x0 - 8 * u / 0.707, Sy = y0 - u;
    p.Lines({{Sx, Sy}, {Sx + e2, Sy + e2}, {Sx, Sy + e2}, {Sx, Sy}});
    p.Text(Sx + 0.5 * e2 - 4 * u, Sy + e2 + 1.5 * u, Num(e2));
    p.Text(Sx - 1.5 * u, Sy + 0.5 * e2 - 4 * u, Num(e2), 90);
    const double S2x = x0 + 2 * (e2 + 0.707 * R) + dm[3] + 8 * u / 0.707;
    m_detailX11 = S2x;
    m_detailY11 = Sy;
    m_detailE11 = e2;
    p.Lines({{S2x, Sy}, {S2x - e2, Sy + e2}, {S2x, Sy + e2}, {S2x, Sy}});
    for (const DetailBar3::Placed& t : RightSlopeTexts11(p, S2x, Sy, e2)) p.Text(t.x, t.y, Num(e2), t.degrees);
}

// N12: the top haunch bar at the outer wall, drawn at 36 degrees right of
// the centre line.
void CRebarDrawing::DrawBarDetail3_N12(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u;
    const double* dm = p.dim;
    const double psi = 0.62832, cp = std::cos(psi), sp = std::sin(psi);
    const double xN = p.xC + 12 * u, yN = p.Layout(11) + 8 * u + dm[2] * sp;
    const double lx = xN - dm[2] * cp - dm[1] * sp, ly = yN - dm[2] * sp + dm[1] * cp;
    p.Bar({{xN - dm[1] * sp, yN + dm[1] * cp}, {xN, yN}, {xN - dm[2] * cp, yN - dm[2] * sp}, {lx, ly}});
    p.Text(lx - 6 * u, ly - 3 * u, p.t[1]);
    p.Text(xN + 1.5 * u, yN, p.t[1]);
    const double deg = psi * kDegreePerRadPi4;
    const double mx = xN - 0.5 * dm[2] * cp - 17 * u * cp + 4 * u * sp;
    const double my = yN - 0.5 * dm[2] * sp - 17 * u * sp - 4 * u * cp;
    p.Text(mx, my, bar.mark, deg);
    p.Text(mx + 11 * u * cp, my + 11 * u * sp, p.DiameterAndLength(), deg);
    // The slope length moves up along the bar, half a unit at a time, where
    // a small scale brings N10's right rise value onto it.
    const DetailBar3::Placed slope =
        p.Shift(p.At(xN - 0.5 * dm[2] * cp - 5 * u, yN - 0.5 * dm[2] * sp - 1.2 * u, p.t[2], deg),
                {m_detailRise10[0], m_detailRise10[1], m_detailRise10[2], 90}, 0.5 * u * cp, 0.5 * u * sp, 16);
    p.Text(slope.x, slope.y, p.t[2], deg);
}

// N13: the 45-degree haunch bar of the bottom outer corner; N14 to N17: the
// corner bars across the top haunch bar, one step apart from right to left.
void CRebarDrawing::DrawBarDetail3_N13to17(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u, L = m_L;
    const double* dm = p.dim;
    const double e2 = 0.707 * dm[2], h = 0.707 * dm[1];
    const double Y3 = p.Layout(3), Y4 = p.Layout(4), Y5 = p.Layout(5);
    if (bar.mark == "N13") {
        const double x = 0.05 * L + m_detailX11 + e2;
        const double y = 0.5 * (Y4 - Y5 - e2) + Y5 - u + 0.5 * Y3;
        m_detailX13 = x;
        const double lx = x - e2 + h, ly = y + e2 + h;
        p.Bar({{x + h, y + h}, {x, y}, {x - e2, y + e2}, {lx, ly}});
        p.Text(lx - 3 * u, ly + u, p.t[1]);
        p.Text(x + 2 * u, y, p.t[1]);
        // The label moves down along the bar, half a unit at a time, where a
        // small scale brings it onto the values of N11's slope triangle left
        // of it: to the nearest place half a unit clear of them, 12 units at
        // most.
        double mx = x - 0.5 * e2 - 14 * u, my = y + 0.5 * e2 + 8.5 * u;
        {
            const auto slope = RightSlopeTexts11(p, m_detailX11, m_detailY11, m_detailE11);
            auto meets = [&](double ax, double ay, double margin) {
                for (const DetailBar3::Placed& t : {p.At(ax, ay, bar.mark, -45), p.At(ax + 5 * u, ay - 5 * u, p.DiameterAndLength(), -45)})
                    for (const DetailBar3::Placed& s : slope)
                        if (p.Meet(t, s, margin)) return true;
                return false;
            };
            if (meets(mx, my, -0.1 * m_textHeight)) {
                const double step = 0.5 * u * 0.7071;
                const int n = zum::core::NearestClearStep(0, 24, {1}, [&](int k) {
                                  return !meets(DetailBar3::Stepped(mx, step, k), DetailBar3::Stepped(my, -step, k), 0.5 * u);
                              }).value_or(24);
                mx = DetailBar3::Stepped(mx, step, n), my = DetailBar3::Stepped(my, -step, n);
            }
        }
        p.Text(mx, my, bar.mark, -45);
        p.Text(mx + 5 * u, my - 5 * u, p.DiameterAndLength(), -45);
        p.Text(x - 0.5 * e2 - 2 * u, y + 0.5 * e2 + 4.2 * u, p.t[2], -45);
        return;
    }
    const double step = std::max(0.05 * L, 17 * u);
    const int k = bar.mark == "N15" ? 1 : bar.mark == "N16" ? 2 : bar.mark == "N17" ? 3 : 0;
    const double x = 16 * u + m_detailX5 - 0.04 * L - k * step;
    const double y = Y5 - 12 * u - 0.5 * Y3;
    p.Bar({{x - h, y + h}, {x, y}, {x - e2, y - e2}, {x - e2 - h, y - e2 + h}});
    p.Text(x - e2 - 5 * u, y - e2 - 5 * u, p.t[1], 45);
    p.Text(x + 1.4 * u, y + 1.4 * u, p.t[1], 45);
    p.Text(x - 0.5 * e2 - 1.5 * u, y - 0.5 * e2 - 7.5 * u, StrFormat("%sФ%.0lf", bar.mark.c_str(), p.d), 45);
    p.Text(x - 0.5 * e2 - 4 * u, y - 0.5 * e2 - 1.8 * u, p.t[2], 45);
}

// N18 to N20: the corner bars across the bottom haunch bar N13, one step
// apart from left to right.
void CRebarDrawing::DrawBarDetail3_N18to20(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u;
    const double* dm = p.dim;
    const double e2 = 0.707 * dm[2], h = 0.707 * dm[1];
    const double step = std::max(0.05 * m_L, 17 * u);
    const int k = bar.mark == "N19" ? 1 : bar.mark == "N20" ? 2 : 0;
    double x = m_detailX13 + 0.5 * step + 4 * u + k * step;
    double y = p.Layout(4) - 16 * u - 0.5 * p.Layout(3);
    // The values and label of the drawing of a row's bar with its corner at
    // (at, atY).
    auto texts = [&](const DetailBar3& q, const std::string& mark, double at, double atY) {
        const double side = 0.707 * q.dim[2];
        return std::array<DetailBar3::Placed, 4>{
            {q.At(at + side + 1.4 * u, atY - side - 1.4 * u, q.t[1], -45), q.At(at - 4.5 * u, atY + 4.5 * u, q.t[1], -45),
             q.At(at + 0.5 * side - 7.5 * u, atY - 0.5 * side + 1.5 * u, StrFormat("%sФ%.0lf", mark.c_str(), q.d), -45),
             q.At(at + 0.5 * side - 1.8 * u, atY - 0.5 * side + 4 * u, q.t[2], -45)}};
    };
    // The first bar rack right of these drawings writes the mark of the
    // wall's bar, "N9", 3 units high, 9 units left of and 30 under its
    // insertion point (150 units right of the half frame, 50 under the top
    // of the A1 sheet). Where a small scale brings N20's values onto it,
    // N20 stands left by what it lacks of half a unit clear, 5 units at
    // most; where that is not enough, it takes the nearest place left and
    // lower, in half units, that keeps half a unit clear of the mark and of
    // N19's values (N19 is drawn as long as N20).
    if (k == 2) {
        const double run = ::WidestRun("N9", 3 * u);
        const DetailBar3::Placed rack{150 * u + 0.5 * m_L - 9 * u, (594 - 50 - 30) * u, run, 0, 3 * u};
        auto meets = [&](double at, double atY, double margin) {
            for (const DetailBar3::Placed& t : texts(p, bar.mark, at, atY))
                if (p.Meet(t, rack, margin)) return true;
            return false;
        };
        if (meets(x, y, -0.1 * m_textHeight)) {
            // Half a unit at a time; the eleventh step always passes the
            // reach, the twelfth is never taken.
            const double left = x - 5 * u;
            const double slid = DetailBar3::Stepped(x, -0.5 * u, zum::core::NearestClearStep(0, 12, {1}, [&](int n) {
                                                        const double at = DetailBar3::Stepped(x, -0.5 * u, n);
                                                        return at <= left || !meets(at, y, 0.5 * u);
                                                    }).value_or(12));
            if (!meets(slid, y, -0.1 * m_textHeight)) {
                x = slid;
            } else {
                std::vector<DetailBar3::Placed> n19;
                for (int i = 0; i < m_rowCount; ++i)
                    if (m_schedule[i].mark == "N19") {
                        const auto placed = texts(DetailBar3(*this, zum::rebar_drawing::BarRowOf(m_schedule[i])), "N19", x - step, y);
                        n19.assign(placed.begin(), placed.end());
                    }
                std::vector<std::pair<int, int>> places;
                for (int j = 0; j <= 24; ++j)
                    for (int i = 0; i <= 24; ++i) places.emplace_back(-i, -j);
                const auto place = zum::core::NearestClearPlace(places, [&](int i, int j) {
                    const double at = x + 0.5 * i * u, atY = y + 0.5 * j * u;
                    if (meets(at, atY, 0.5 * u)) return false;
                    for (const DetailBar3::Placed& t : texts(p, bar.mark, at, atY))
                        for (const DetailBar3::Placed& o : n19)
                            if (p.Meet(t, o, 0.5 * u)) return false;
                    return true;
                });
                if (place) x += 0.5 * place->first * u, y += 0.5 * place->second * u;
            }
        }
    }
    p.Bar({{x + h, y + h}, {x, y}, {x + e2, y - e2}, {x + e2 + h, y - e2 + h}});
    p.Text(x + e2 + 1.4 * u, y - e2 - 1.4 * u, p.t[1], -45);
    p.Text(x - 4.5 * u, y + 4.5 * u, p.t[1], -45);
    p.Text(x + 0.5 * e2 - 7.5 * u, y - 0.5 * e2 + 1.5 * u, StrFormat("%sФ%.0lf", bar.mark.c_str(), p.d), -45);
    p.Text(x + 0.5 * e2 - 1.8 * u, y - 0.5 * e2 + 4 * u, p.t[2], -45);
}

// N25 to N27: the distribution bars across the bridge, upright side by side
// left of the frame; a bar longer than the sheet's rows is cut at the
// lowest row while its label keeps the whole length.
void CRebarDrawing::DrawBarDetail3_N25to27(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u;
    const double* dm = p.dim;
    const double x = DistributionBarX3(bar.mark, u);
    const double Y4 = p.Layout(4);
    const double yb = std::max(Y4 - dm[2], p.Layout(11));
    p.Bar({{x - dm[1], Y4}, {x, Y4}, {x, yb}, {x - dm[1], yb}});
    p.Text(x - dm[1] - 2 * u, yb - 4 * u, p.t[1]);
    p.Text(x - dm[1] - 2 * u, Y4 + 1.5 * u, p.t[1]);
    const double ym = Y4 - 0.5 * (Y4 - yb);
    // The mark line runs up beside the bar from below its middle; on a bar
    // too short for it (a narrow frame) it would run into the lower hook's
    // value, and stands under that value instead.
    const double run = p.AfterMark(bar.mark, 2.7) + TextRunTrueType("   " + p.DiameterAndLength(), m_textHeight);
    const double y0 = ym - 16 * u < yb - u ? yb - 5 * u - run : ym - 16 * u;
    p.Text(x - 1.5 * u, y0, bar.mark, 90);
    p.Text(x - 1.5 * u, y0 + p.AfterMark(bar.mark, 2.7), "   " + p.DiameterAndLength(), 90);
    p.Text(x + 4 * u, ym - 6 * u, p.t[2], 90);
}
