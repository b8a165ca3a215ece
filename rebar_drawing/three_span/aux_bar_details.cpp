// The single-bar drawings of the auxiliary bars G28 to G45 of the
// three-span frame, each labelled with the number it is drawn under (N28
// for the first bar of the design's list) and standing where the bar-rack
// step laid it out ("3GYB.NST"): the slab bars in their columns below the
// main bars, the bent bars about the first middle wall, the wall bars
// upright beside the section view.
#include <algorithm>
#include <string>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/three_span/detail_bar.h"

using zum::rebar_drawing::BarRow;

using zum::core::Bend45Setback;
using zum::core::kBulgeQuarterArc;
using zum::core::kRightAnglePi4;

using zum::rebar_drawing::BarOutline;

namespace {
using platform::StrFormat;
}  // namespace

// G28: the top corner bar of the outer wall, its leg hanging down the wall.
void CRebarDrawing::DrawBarDetail3_G28(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u, R = p.R, xA = p.xA;
    const double* dm = p.dim;
    const double Y = p.Layout(12);
    BarOutline o;
    o.To(xA + dm[1], Y - R - dm[2]);
    o.To(xA, Y - R - dm[2]);
    o.To(xA, Y - R, -kBulgeQuarterArc);
    o.To(xA + R, Y);
    o.To(xA + R + dm[3], Y);
    o.To(xA + R + dm[3], Y - dm[1]);
    p.Draw(o);
    p.Lines({{xA, Y - R}, {xA + R, Y - R}, {xA + R, Y}});
    p.Text(xA + R + 2 * u, Y - 4.5 * u, "R=" + p.tR);
    p.Text(xA - 1.5 * u, Y - 0.6 * dm[2] - 8 * u, p.t[2], 90);
    p.Text(xA - 4 * u, Y - 4.5 * u, StrFormat("%.0lf", kRightAnglePi4 * R), 45);
    p.Text(xA - 2 * u, Y - R - dm[2] - 4 * u, p.t[1]);
    p.Text(xA + 0.5 * dm[3], Y + 1.5 * u, p.t[3]);
    p.Text(xA + R + dm[3] + 1.5 * u, Y - u, p.t[1]);
    p.MarkLine(xA + R, Y - 20 * u, m_shownMark, 8);
}

// G33: G28 turned upward, the bottom corner bar of the outer wall.
void CRebarDrawing::DrawBarDetail3_G33(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u, R = p.R, xA = p.xA;
    const double* dm = p.dim;
    const double Y = p.Layout(17);
    BarOutline o;
    o.To(xA + dm[1], Y + R + dm[2]);
    o.To(xA, Y + R + dm[2]);
    o.To(xA, Y + R, kBulgeQuarterArc);
    o.To(xA + R, Y);
    o.To(xA + R + dm[3], Y);
    o.To(xA + R + dm[3], Y + dm[1]);
    p.Draw(o);
    p.Lines({{xA, Y + R}, {xA + R, Y + R}, {xA + R, Y}});
    p.Text(xA + R + 1.5 * u, Y + 2.5 * u, "R=" + p.tR);
    p.Text(xA - 1.5 * u, Y + 0.5 * dm[2] - u, p.t[2], 90);
    p.Text(xA - 10 * u, Y - 1.5 * u, StrFormat("%.0lf", kRightAnglePi4 * R));
    p.Text(xA - 2 * u, Y + R + dm[2] + 1.5 * u, p.t[1]);
    p.Text(xA + 0.5 * dm[3] - 2 * u, Y - 4 * u, p.t[3]);
    p.Text(xA + R + dm[3] + 1.5 * u, Y - u, p.t[1]);
    p.MarkLine(xA + 0.5 * dm[3] - 10 * u, Y + 0.5 * u, m_shownMark, 10.2);
}

// The straight auxiliary bars: G29 and G34 in the edge span's middle (hooks
// up and down), G32 and G37 halved at the centre line.
void CRebarDrawing::DrawBarDetail3_G29G32G34G37(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u, xA = p.xA, xC = p.xC;
    const double* dm = p.dim;
    const double xg = 0.5 * m_edgeClearSpan + xA + m_H1 - 0.5 * dm[2];
    if (bar.mark == "G29") {
        const double Y = p.Layout(13) == p.Layout(12) ? p.Layout(12) + 6 * u : p.Layout(13);
        p.Bar({{xg, Y + dm[1]}, {xg, Y}, {xg + dm[2], Y}, {xg + dm[2], Y + dm[1]}});
        p.Text(xg + dm[2] + 1.5 * u, Y, p.t[1]);
        p.Text(xg - 7 * u, Y, p.t[1]);
        p.MarkLine(xg + 0.5 * dm[2] - 16 * u, Y - 4 * u, m_shownMark);
        p.Text(xg + 0.5 * dm[2] - 4 * u, Y + 1.5 * u, p.t[2]);
    } else if (bar.mark == "G34") {
        double Y = p.Layout(18);
        if (Y == p.Layout(12))
            Y = p.Layout(12) + 6 * u;
        else if (Y == p.Layout(17))
            Y = p.Layout(17) + 6 * u;
        p.Bar({{xg, Y - dm[1]}, {xg, Y}, {xg + dm[2], Y}, {xg + dm[2], Y - dm[1]}});
        p.Text(xg + dm[2] + 1.5 * u, Y - dm[1], p.t[1]);
        p.Text(xg - 7 * u, Y - dm[1], p.t[1]);
        p.MarkLine(xg + 0.5 * dm[2] - 16 * u, Y + 1.5 * u, m_shownMark);
        p.Text(xg + 0.5 * dm[2] - 4 * u, Y - 4 * u, p.t[2]);
    } else if (bar.mark == "G32") {
        const double Y = p.Layout(16);
        p.Bar({{xC - 0.5 * dm[2], Y + dm[1]}, {xC - 0.5 * dm[2], Y}, {xC, Y}});
        p.Text(xC - 0.5 * dm[2] - 7 * u, Y, p.t[1]);
        p.MarkLine(xC - 0.25 * dm[2] - 16 * u, Y - 4 * u, m_shownMark);
        p.Text(xC - 0.25 * dm[2] - 6 * u, Y + 1.5 * u, p.t[2] + "/2");
    } else {
        const double Y = p.Layout(21);
        p.Bar({{xC - 0.5 * dm[2], Y - dm[1]}, {xC - 0.5 * dm[2], Y}, {xC, Y}});
        p.Text(xC - 0.5 * dm[2] - 7 * u, Y - dm[1], p.t[1]);
        p.MarkLine(xC - 0.25 * dm[2] - 16 * u, Y + 1.5 * u, m_shownMark);
        p.Text(xC - 0.25 * dm[2] - 6 * u, Y - 4 * u, p.t[2] + "/2");
    }
}

// G30 and G31: top-slab bars raised over the first middle wall between two
// bend groups; G30 runs on the outer bar layer, G31 one layer distance inside.
void CRebarDrawing::DrawBarDetail3_G30G31(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    p.BendGroups();
    const double u = p.u, R = p.R, b = p.b, e = p.e, W = p.W, H = p.H, xW = p.xW;
    const double* dm = p.dim;
    const double Dt = m_topSlabBarDistance;
    const double u1 = 0.5 * W - 1.3 * u, u2 = 0.5 * H + 3.4 * u, u3 = 0.5 * W - 3.5 * u, u4 = 0.5 * H - 1.4 * u;
    const bool g30 = bar.mark == "G30";
    const double Y = p.Layout(g30 ? 14 : 15);
    const double x0 = xW - (dm[2] + (g30 ? m_g30EdgeReach : m_g31EdgeReach) + Dt + 2 * Bend45Setback(p.d));

    BarOutline o;
    o.To(x0, Y);
    o.To(x0 + dm[2], Y);
    o.Up(R, e, b);
    o.To(x0 + dm[2] + W + dm[4], Y + H);
    o.Down(R, e, b);
    o.To(x0 + 2 * dm[2] + 2 * W + dm[4], Y);
    p.Draw(o);

    const double xm = x0 + dm[2] + W + 0.5 * dm[4];
    if (!g30) {
        const double r31e = m_g31EdgeReach, r31m = m_g31MiddleReach;
        p.Text(x0 - 8 * u, Y - u, p.t[2]);
        p.Text(x0 + dm[2] - 4 * u, Y - 4 * u, p.tB);
        p.Text(x0 + dm[2] + u3, Y + u4, p.t[3], 45);
        p.Text(xW - r31e - 2 * u, Y + H + 1.5 * u, p.tB);
        p.Text(xW + r31m - 3 * u, Y + H + 1.5 * u, p.tB);
        // Over a short raised run the label stands a row above the bends'
        // arcs (under it, it would run into the slope triangle).
        p.MarkLine(xm - 16 * u, dm[4] <= 45 * u ? Y + H + 5 * u : Y + H + 1.5 * u, m_shownMark);
        p.Text(xm - 4 * u, Y + H - 4 * u, p.t[4]);
        p.Text(xW + r31m + u1, Y + u2, p.t[3], -45);
        p.Text(xW + r31m + W - 4 * u, Y - 4 * u, p.tB);
        p.Text(xW + r31m + W + dm[2] + 1.5 * u, Y - u, p.t[2]);
        const double x1 = xW - r31e;
        p.Lines({{x1, Y + H}, {x1, Y + H - R}, {x1 - 0.707 * R, Y + H - R + 0.707 * R}});
        if (dm[4] < 30 * u)
            p.Text(x1 - 3.5 * u, Y + H - R - 3.5 * u, "R=" + p.tR);
        else
            p.Text(x1 + 1.5 * u, Y + H - 4 * u, "R=" + p.tR);
        p.SlopeLeft(xW + r31m + W - 11 * u, Y - 2 * u, e);
        return;
    }
    const double r30m = m_g30MiddleReach;
    const bool low = H < 8 * u;
    p.Text(x0 - 8 * u, Y - 1.5 * u, p.t[2]);
    p.Text(x0 + dm[2] - 2 * u, Y - 4 * u, p.tB);
    p.Text(x0 + dm[2] + u3, Y + u4, p.t[3], 45);
    p.Text(x0 + dm[2] + W - 4 * u + (low ? 2 * u : 0), Y + H + 1.5 * u, p.tB);
    p.Text(xW + r30m - 3 * u - (low ? 2 * u : 0), Y + H + 1.5 * u, p.tB);
    p.MarkLine(xm - 16 * u, Y + H + 1.5 * u, m_shownMark, 17.5);
    p.Text(xm - 4 * u, Y + H - 4 * u, p.t[4]);
    p.Text(xW + r30m + u1, Y + u2, p.t[3], -45);
    p.Text(xW + r30m + W - 4 * u, Y - 4 * u, p.tB);
    p.Text(xW + r30m + W + dm[2] + 1.5 * u, Y - u, p.t[2]);
    const double x2 = x0 + dm[2] + W;
    p.Lines({{x2, Y + H}, {x2, Y + H - R}, {x2 - 0.707 * R, Y + H - R + 0.707 * R}});
    p.Text(x2 + 1.5 * u, Y + H - 4 * u, "R=" + p.tR);
    p.SlopeLeft(xW + r30m + W - 11 * u, Y - 2 * u, p.SlopeSide());
}

// G35 and G36: bottom-slab bars lowered about the first middle wall, the
// mirror image of G30 and G31.
void CRebarDrawing::DrawBarDetail3_G35G36(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    p.BendGroups();
    const double u = p.u, R = p.R, b = p.b, e = p.e, W = p.W, H = p.H, xW = p.xW;
    const double* dm = p.dim;
    const double Db = m_bottomSlabBarDistance, r35m = m_bottomMiddleReach;
    const double u1 = 0.5 * W - 1.3 * u, u2 = 0.5 * H + 3.4 * u, u3 = 0.5 * W - 3.5 * u, u4 = 0.5 * H - 1.4 * u;
    const bool g35 = bar.mark == "G35";
    const double Y = p.Layout(g35 ? 19 : 20);
    const double x0 = xW - (dm[2] + (g35 ? m_g35EdgeReach : m_g36Reach) + Db + 2 * Bend45Setback(p.d));

    BarOutline o;
    o.To(x0, Y);
    o.To(x0 + dm[2], Y);
    o.Down(R, e, b);
    o.To(x0 + dm[2] + W + dm[4], Y - H);
    o.Up(R, e, b);
    o.To(x0 + 2 * dm[2] + 2 * W + dm[4], Y);
    p.Draw(o);

    const double xm = x0 + dm[2] + W + 0.5 * dm[4];
    const double a = p.SlopeSide();
    const bool low = H < 8 * u;
    // The first slope text moves clear of a low crank.
    const double shift = low ? (g35 ? 1.5 * u : 2 * u) : 0;
    p.Text(x0 - 8 * u, Y - u, p.t[2]);
    p.Text(x0 + dm[2] + u1 - shift, Y - H + u2 + shift, p.t[3], -45);
    p.MarkLine(xm - 16 * u, Y - H - 4 * u, m_shownMark);
    p.Text(xm - 4 * u, Y - H + 1.5 * u, p.t[4]);
    p.Text(xW + r35m + u3, Y - H + u4, p.t[3], 45);
    p.Text(xW + r35m + W - 3 * u, Y + 1.5 * u, p.tB);
    p.Text(xW + r35m + W + dm[2] + 1.5 * u, Y - u, p.t[2]);
    const double x3 = x0 + dm[2] + W;
    p.Lines({{x3, Y - H}, {x3, Y - H + R}, {x3 - 0.707 * R, Y - H + R - 0.707 * R}});
    if (g35 && dm[4] < 32 * u)
        p.Text(x3 + 2.5 * u, Y - H + 1.5 * u, "R=" + p.tR, 30);
    else
        p.Text(x3 + 1.5 * u, Y - H + 1.5 * u, "R=" + p.tR);

    if (!g35) {
        if (!low) p.Text(x0 + dm[2] - 3 * u, Y + 1.5 * u, p.tB);
        p.Text(x0 + dm[2] + W - 4 * u, Y - H - 4 * u, p.tB);
        p.Text(xW + r35m - 2 * u, Y - H - 4 * u, p.tB);
        const double x4 = xW + r35m + W;
        p.Lines({{x4, Y}, {x4, Y - R}, {x4 - 0.707 * R, Y - R + 0.707 * R}});
        p.Text(x4 - u, Y - R - 3.5 * u, "R");
        p.SlopeLeft(x0 + dm[2] + W - 10 * u, Y - 4 * u - a, a);
        return;
    }
    if (!low) p.Text(x0 + dm[2] - 2 * u, Y + 1.5 * u, p.tB);
    if (dm[4] >= 38 * u) {
        p.Text(x0 + dm[2] + W - 4 * u, Y - H - 4 * u, p.tB);
        p.Text(x0 + dm[2] + W + dm[4] - 3 * u, Y - H - 4 * u, p.tB);
    }
    const double x5 = x0 + dm[2];
    p.Lines({{x5, Y}, {x5, Y - R}, {x5 + 0.707 * R, Y - R + 0.707 * R}});
    p.Text(x5 - u, Y - R - 3.5 * u, "R");
    // The slope triangle points down here, under the bar's right crank.
    const double px = xW + r35m + a + 10 * u, py = Y - 4 * u;
    p.Lines({{px, py}, {px - a, py - a}, {px, py - a}, {px, py}});
    p.Text(px - 0.5 * a - 4 * u, py - a - 4 * u, p.tH);
    p.Text(px + 4 * u, py - 0.5 * a - 4 * u, p.tH, 90);
    p.Text(px - 0.5 * a - 3.7 * u, py - 0.5 * a - 2 * u, p.tS, 45);
}

// G38 to G41: the auxiliary bars of the outer and middle walls, upright
// beside the section view.
void CRebarDrawing::DrawBarDetail3_G38to41(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u;
    const double* dm = p.dim;
    const int k = bar.mark == "G39" ? 24 : bar.mark == "G40" ? 25 : bar.mark == "G41" ? 26 : 23;
    const double x = p.Layout(k);
    // G41 stands on the section view's bottom when all four wall bars are drawn.
    const double Y = k == 26 && p.Layout(27) > 0 ? dm[2] + p.Layout(27) : p.Layout(1);
    p.Bar({{x + dm[1], Y}, {x, Y}, {x, Y - dm[2]}, {x + dm[1], Y - dm[2]}});
    p.Text(x - 2 * u, Y - dm[2] - 4 * u, p.t[1]);
    p.Text(x - 2 * u, Y + 1.5 * u, p.t[1]);
    p.Text(x + 4 * u, Y - 0.5 * dm[2] - 16 * u, m_shownMark, 90);
    p.Text(x + 4 * u, Y - 0.5 * dm[2] - 6 * u, p.DiameterAndLength(), 90);
    p.Text(x - 1.5 * u, Y - 0.5 * dm[2] - 6 * u, p.t[2], 90);
}

// G42 to G45: the short auxiliary bars of the middle walls under the top
// haunches and over the bottom fillets, upright with their hooks to the left.
void CRebarDrawing::DrawBarDetail3_G42to45(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    const double u = p.u;
    const double* dm = p.dim;
    const int k = bar.mark == "G43" ? 29 : bar.mark == "G44" ? 30 : bar.mark == "G45" ? 31 : 28;
    const double x = p.Layout(k);
    const double Y = p.Layout(2) == 20 * u ? 20 * u - dm[2] : 20 * u;
    p.Bar({{x - dm[1], Y}, {x, Y}, {x, Y + dm[2]}, {x - dm[1], Y + dm[2]}});
    p.Text(x - dm[1] + u, Y + dm[2] + 1.5 * u, p.t[1], 90);
    p.Text(x - 6 * u, Y - 4 * u, p.t[1]);
    p.Text(x + 4 * u, Y + 0.5 * dm[2] - 16 * u, m_shownMark, 90);
    p.Text(x + 4 * u, Y + 0.5 * dm[2] - 6 * u, p.DiameterAndLength(), 90);
    p.Text(x - 1.5 * u, Y + 0.5 * dm[2] - 6 * u, p.t[2], 90);
}
