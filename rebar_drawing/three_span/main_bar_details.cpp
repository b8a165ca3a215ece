// The single-bar drawings of the slab bars N1 to N8 of the three-span frame:
// the outer bars that bend into the walls and the bars that crank over the
// haunches and fillets of the middle wall. They are symmetric about the
// frame's centre line and drawn from the left outer wall to it in the x
// places they have in the frame; the halved leg is labelled "/2".
#include <algorithm>
#include <string>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/sheet_kit/clear_place.h"
#include "platform/format.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/three_span/detail_bar.h"

using zum::core::Bend45Setback;
using zum::rebar_drawing::BarRow;

using zum::core::kBulgeQuarterArc;
using zum::core::kRightAnglePi4;

using zum::rebar_drawing::BarOutline;
using zum::rebar_drawing::TextRunTrueType;

namespace {
using platform::StrFormat;

// Where a slope triangle hangs whose values may meet what stands over them
// (meets(y, margin): at height y, within margin): at top where they keep
// clear (a tenth of a text height of overlap let pass), else a unit u at a
// time lower, to the nearest place half a unit clear, down to lowest (a
// step more for rounding), where it stops.
template <typename Meets>
double HungClear(double top, double lowest, double u, double textHeight, Meets meets) {
    if (!meets(top, -0.1 * textHeight)) return top;
    const int n = zum::core::NearestClearStep(0, 12, {1}, [&](int k) {
                      const double at = DetailBar3::Stepped(top, -u, k);
                      return at <= lowest || !meets(at, 0.5 * u);
                  }).value_or(12);
    return DetailBar3::Stepped(top, -u, n);
}
}  // namespace

// N1 bends down into the outer wall with a quarter circle; N2 is straight
// with a hook at the wall.
void CRebarDrawing::DrawBarDetail3_N1N2(const BarRow& bar) {
    m_plineWidth = 0.7 * m_scale;
    m_textAngle = 0;
    DetailBar3 p(*this, bar);
    const double u = p.u, R = p.R, xA = p.xA, xC = p.xC;
    const double* dm = p.dim;
    if (bar.mark == " N1") {
        const double Y = p.Layout(4);
        BarOutline o;
        o.To(xA + dm[1], Y - R - dm[2]);
        o.To(xA, Y - R - dm[2]);
        o.To(xA, Y - R, -kBulgeQuarterArc);
        o.To(xA + R, Y);
        o.To(xC, Y);
        p.Draw(o);
        p.Lines({{xA, Y - R}, {xA + R, Y - R}, {xA + R, Y}});
        p.Text(xA + R + 2 * u, Y - 4.5 * u, "R=" + p.tR);
        p.Text(xA - 4 * u, Y - 4.5 * u, StrFormat("%.0lf", kRightAnglePi4 * R), 45);
        // The upright leg's value moves up its leg, half a unit at a time as
        // far as the leg's top, where a short leg at a small scale brings it
        // onto the foot's value under it; the foot's value then moves down.
        const DetailBar3::Placed foot = p.At(xA - 2 * u, Y - R - dm[2] - 4 * u, p.t[1]);
        const double legY = Y - 0.6 * dm[2] - 8 * u;
        const DetailBar3::Placed leg = p.Shift(p.At(xA - 1.5 * u, legY, p.t[2], 90), foot, 0, 0.5 * u,
                                               std::max(0, static_cast<int>((Y - R - p.Run(p.t[2]) - legY) / (0.5 * u))));
        const DetailBar3::Placed under = p.Shift(foot, leg, 0, -0.5 * u, 16);
        p.Text(leg.x, leg.y, p.t[2], 90);
        p.Text(under.x, under.y, p.t[1]);
        p.MarkLine(xA + 0.13 * dm[3], Y + 1.5 * u, bar.mark, 16);
        p.Text(p.AfterMarkLine(xA + 0.35 * dm[3], xA + 0.13 * dm[3], 16), Y + 1.5 * u, p.t[3] + "/2");
    } else {
        const double Y = p.Layout(8);
        p.Bar({{xA, Y + dm[1]}, {xA, Y}, {xC, Y}});
        p.Text(xA - 1.5 * u, Y - 2 * u, p.t[1], 90);
        p.MarkLine(xA + 0.15 * dm[2], Y + 1.5 * u, bar.mark);
        p.Text(p.AfterMarkLine(xA + 0.32 * dm[2], xA + 0.15 * dm[2]), Y + 1.5 * u, p.t[2] + "/2");
    }
}

// N3: a top-slab bar that drops over the edge-span haunch at the outer
// wall, rises again, and drops over the middle-span haunch of the middle wall.
void CRebarDrawing::DrawBarDetail3_N3(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    p.BendGroups();
    const double u = p.u, R = p.R, b = p.b, e = p.e, W = p.W, H = p.H;
    const double xA = p.xA, xW = p.xW, xC = p.xC;
    const double* dm = p.dim;
    const double Y = p.Layout(7);
    const double r30m = m_g30MiddleReach, r31e = m_g31EdgeReach, Dt = m_topSlabBarDistance;

    BarOutline o;
    o.To(xA, Y - dm[1]);
    o.To(xA, Y);
    o.To(xA + dm[2], Y);
    o.Down(R, e, b);
    o.To(xA + dm[2] + W + dm[4], Y - H);
    o.Up(R, e, b);
    o.To(xW + r30m, Y);
    o.Down(R, e, b);
    o.To(xC, Y - H);
    p.Draw(o);
    // The middle of the raised part, where the N5 drawing puts its mark too.
    const double c3 = 0.5 * (r30m + r31e + Dt) - r31e - Dt;
    m_detailC3 = c3;

    const DetailBar3::Placed hook = p.At(xA - 1.5 * u, Y - dm[1] - 2 * u, p.t[1], 90);
    p.Text(hook.x, hook.y, p.t[1], 90);
    const DetailBar3::Placed first = p.At(xA + 0.5 * dm[2] - 4 * u, Y + 1.5 * u, p.t[2]);
    p.Text(first.x, first.y, p.t[2]);
    // The first arc's value moves right, over the dropping crank, where a
    // short first run at a small scale brings its value onto it.
    p.Text(p.Slide(xA + dm[2] - 3 * u, Y + 1.5 * u, p.tB, first, 0.5 * u, xA + dm[2] + W), Y + 1.5 * u, p.tB);
    p.Text(xA + dm[2] + W - 3 * u, Y - H - 4 * u, p.tB);
    p.Text(xW - r31e - Dt - W - 2 * u, Y - H - 4 * u, p.tB);
    p.Text(xW + r30m + W - 3 * u, Y - H - 4 * u, p.tB);
    if (dm[5] >= 46 * u) {
        p.Text(xW - r31e - Dt - u, Y + 1.5 * u, p.tB);
        p.Text(xW + r30m - 3 * u, Y + 1.5 * u, p.tB);
    }
    p.Text(xW - r31e - Dt - 0.5 * W - 3.5 * u, Y - 0.5 * H - 1.4 * u, p.t[3], 45);
    p.Text(xW + r30m + 0.5 * W - 1.3 * u, Y - 0.5 * H + 3.4 * u, p.t[3], -45);
    if (H >= 9 * u) p.Text(xA + dm[2] + 0.5 * W - 1.3 * u, Y - 0.5 * H + 3.4 * u, p.t[3], -45);
    {
        // The lowered piece's value drops below the arcs' values at its
        // ends, a quarter unit at a time, where a short piece (a long edge
        // span) brings them onto it.
        const double x = xA + dm[2] + W + 0.5 * dm[4] - 4 * u;
        const DetailBar3::Placed ends[] = {p.At(xA + dm[2] + W - 3 * u, Y - H - 4 * u, p.tB),
                                           p.At(xW - r31e - Dt - W - 2 * u, Y - H - 4 * u, p.tB)};
        auto meets = [&](double y, double margin) {
            for (const DetailBar3::Placed& end : ends)
                if (p.Meet(p.At(x, y, p.t[4]), end, margin)) return true;
            return false;
        };
        // The nearest place half a unit clear, down to 4 units lower (16
        // quarter units; a step more for rounding), where it stops.
        const double top = Y - H - 4 * u, lowest = Y - H - 8 * u;
        double y = top;
        if (meets(top, -0.1 * m_textHeight)) {
            const int n = zum::core::NearestClearStep(0, 18, {1}, [&](int k) {
                              const double at = DetailBar3::Stepped(top, -0.25 * u, k);
                              return at <= lowest || !meets(at, 0.5 * u);
                          }).value_or(18);
            y = DetailBar3::Stepped(top, -0.25 * u, n);
        }
        p.Text(x, y, p.t[4]);
    }
    p.Text(xW + c3 - 18 * u, Y + 1.5 * u, bar.mark);
    p.Text(xW + c3 - 8 * u, Y + 1.5 * u, p.DiameterAndLength());
    // The middle run's value starts half a unit after the radius before it
    // where a short crank at a small scale brings them together.
    const double x1 = xW - r31e - Dt + Bend45Setback(p.d);
    const DetailBar3::Placed radius =
        dm[5] < 42 * u ? p.At(x1 - 3.5 * u, Y - R - 3.5 * u, "R=" + p.tR) : p.At(x1 + 1.5 * u, Y - 4 * u, "R=" + p.tR);
    const double xMiddle = p.Slide(xW + c3 - 4 * u, Y - 4 * u, p.t[5], radius, 0.5 * u, xW + r30m);
    p.Text(xMiddle, Y - 4 * u, p.t[5]);
    // The half run to the centre line starts half a unit after the last
    // crank's value where a short crank at a small scale brings them
    // together, so far as it still ends at the centre line.
    {
        const std::string half = p.t[6] + "/2";
        p.Text(p.Slide(xC - 0.25 * dm[6] - 6 * u, Y - H + 1.5 * u, half,
                       p.At(xW + r30m + 0.5 * W - 1.3 * u, Y - 0.5 * H + 3.4 * u, p.t[3], -45), 0.5 * u,
                       xC - p.Run(half)),
               Y - H + 1.5 * u, half);
    }

    p.Lines({{x1, Y}, {x1, Y - R}, {x1 - 0.707 * R, Y - R + 0.707 * R}});
    p.Text(radius.x, radius.y, "R=" + p.tR);
    p.Lines({{xA + dm[2], Y}, {xA + dm[2], Y - R}, {xA + dm[2] + 0.707 * R, Y - R + 0.707 * R}});
    // The first bend's radius starts half a unit after the hook's value
    // where a short first run at a small scale brings them together.
    p.Text(p.Slide(xA + dm[2] - 13 * u, Y - 4 * u, "R=" + p.tR, hook, 0.5 * u, xA + dm[2]), Y - 4 * u, "R=" + p.tR);
    const double x2 = xA + dm[2] + W;
    p.Lines({{x2, Y - H}, {x2, Y - H + R}, {x2 - 0.707 * R, Y - H + R - 0.707 * R}});
    p.Text(x2 + 1.5 * u, Y - H + 1.5 * u, "R=" + p.tR);

    // The triangle hangs lower, a unit at a time, where a short crank at a
    // small scale brings its values onto the middle run's value.
    {
        const DetailBar3::Placed middle = p.At(xMiddle, Y - 4 * u, p.t[5]);
        const double px = xW + r30m + W - 11 * u, a = p.SlopeSide();
        const double top = Y - H - 2 * u, lowest = Y - H - 12 * u;
        auto meets = [&](double py, double margin) {
            for (const DetailBar3::Placed& t : p.SlopeLeftTexts(px, py, a, 3.5))
                if (p.Meet(t, middle, margin)) return true;
            return false;
        };
        p.SlopeLeft(px, HungClear(top, lowest, u, m_textHeight, meets), a, 3.5);
    }
}

// N4: a bottom-slab bar that rises over the fillet at the outer wall, drops
// before the middle wall and rises again over the middle span's fillet.
void CRebarDrawing::DrawBarDetail3_N4(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    p.BendGroups();
    const double u = p.u, R = p.R, b = p.b, e = p.e, W = p.W, H = p.H;
    const double xA = p.xA, xW = p.xW, xC = p.xC;
    const double* dm = p.dim;
    const double Y = p.Layout(9);
    const double r35e = m_g35EdgeReach, r35m = m_bottomMiddleReach, Db = m_bottomSlabBarDistance;

    BarOutline o;
    o.To(xA, Y + dm[1]);
    o.To(xA, Y);
    o.To(xA + dm[2], Y);
    o.Up(R, e, b);
    o.To(xW - r35e - W, Y + H);
    o.Down(R, e, b);
    o.To(xW + 2 * Db + r35m, Y);
    o.Up(R, e, b);
    o.To(xC, Y + H);
    p.Draw(o);
    const double c4 = 0.5 * (2 * Db + r35e + r35m) - r35e;

    // The values of the first crank and of the one that drops before the
    // middle wall, beside their inclines; at a small scale the first reaches
    // the left run's value, the other the right arc's value over the raised
    // run.
    const DetailBar3::Placed crank1 = p.At(xA + dm[2] + 0.5 * W - 3.5 * u, Y + 0.5 * H - 1.4 * u, p.t[3], 45);
    const DetailBar3::Placed crank2 =
        p.At(xW - r35e - 0.5 * W - 1.3 * u - (H < 9 * u ? u : 0), Y + 0.5 * H + 4.4 * u, p.t[3], -45);
    p.Text(xA - 1.5 * u, Y - 2 * u, p.t[1], 90);
    // The left run's value ends half a unit before the first crank's value
    // where it would run into it.
    // Where even at the run's start it would, it stands under the run, and
    // the first arc's value there moves right, under the crank, clear of it.
    DetailBar3::Placed left =
        p.At(p.Slide(std::max(xA + 0.5 * dm[2] - 4 * u, xA + 3 * u), Y + 1.5 * u, p.t[2], crank1, -0.5 * u, xA + 0.5 * u),
             Y + 1.5 * u, p.t[2]);
    if (p.RunInto(left, crank1)) left = p.At(xA + 0.5 * u, Y - 4 * u, p.t[2]);
    p.Text(left.x, left.y, p.t[2]);
    p.Text(p.Slide(xA + dm[2] - 2 * u, Y - 4 * u, p.tB, left, 0.5 * u, xA + dm[2] + W), Y - 4 * u, p.tB);
    const double arcL = xA + dm[2] + W - 3 * u;
    p.Text(arcL, Y + H + 1.5 * u, p.tB);
    // The right arc's value over the raised run moves left clear of the
    // crank's value after it, as far as the left arc's value leaves room.
    const double arcR =
        p.Slide(xW - r35e - W - 2 * u, Y + H + 1.5 * u, p.tB, crank2, -0.5 * u, arcL + p.Run(p.tB) + 0.5 * u);
    p.Text(arcR, Y + H + 1.5 * u, p.tB);
    const double arcUnder = xW - r35e - 3 * u;
    p.Text(arcUnder, Y - 4 * u, p.tB);
    // The mark line starts half a unit after the value of the arc under the
    // raised run where a short run brings that value onto it; the value of
    // the arc before the last crank then moves right, under the crank, clear
    // of the line's length.
    const double markX = p.Slide(xW + c4 - 20 * u, Y - 4 * u, bar.mark, p.At(arcUnder, Y - 4 * u, p.tB), 0.5 * u, xW + c4);
    p.Text(p.Slide(xW + 2 * Db + r35m - 2 * u, Y - 4 * u, p.tB, p.At(markX + 10 * u, Y - 4 * u, p.DiameterAndLength()),
                   0.5 * u, xW + 2 * Db + r35m + W),
           Y - 4 * u, p.tB);
    p.Text(xW + 2 * Db + r35m + W - 2 * u, Y + H + 1.5 * u, p.tB);
    p.Text(crank1.x, crank1.y, p.t[3], 45);
    p.Text(xW + 2 * Db + r35m + 0.5 * W - 3.5 * u, Y + 0.5 * H - 1.4 * u, p.t[3], 45);
    p.Text(crank2.x, crank2.y, p.t[3], -45);
    // The raised run's value starts at its middle, or ends half a unit
    // before the next arc's value where the run is short for it; where the
    // two arcs' values leave it no room between them, it stands a row
    // higher over the run's middle.
    {
        double x = std::min(xA + dm[2] + W + 0.5 * dm[4], arcR - 0.5 * u - p.Run(p.t[4])), y = Y + H + 1.5 * u;
        if (p.RunInto(p.At(x, y, p.t[4]), p.At(arcL, y, p.tB))) {
            x = xA + dm[2] + W + 0.5 * dm[4] - 0.5 * p.Run(p.t[4]);
            y = Y + H + 5 * u;
        }
        p.Text(x, y, p.t[4]);
    }
    p.Text(xW + c4 - 5 * u, Y + 1.5 * u, p.t[5]);
    p.MarkLine(markX, Y - 4 * u, bar.mark);
    // The half run to the centre line stands over it, or under it where the
    // run is too short to keep it clear of the last bend's arc.
    // Where under it the slope triangle stands (a large scale), it stands a
    // row over the arc's value.
    {
        const double x = xC - 0.25 * dm[6] - 6 * u, arc = xW + 2 * Db + r35m + W - 2 * u;
        const bool onArc = x < arc + TextRunTrueType(p.tB, m_textHeight) + 0.5 * u;
        const std::string text = p.t[6] + "/2";
        double y = onArc ? Y + H - 4 * u : Y + H + 1.5 * u;
        if (onArc && p.MeetsSlopeRight(x, y, text, xW + 2 * Db + r35m + 10 * u, Y - u, p.SlopeSide())) y = Y + H + 5 * u;
        p.Text(x, y, text);
    }

    // The radii of the raised run's two bends stand side by side under it,
    // or the right one a row lower, ending a unit short of its bend, where
    // the run is too short for both.
    const double x3 = xA + dm[2] + W + dm[4];
    const double x4 = xA + dm[2] + W;
    const double wR = TextRunTrueType("R=" + p.tR, m_textHeight);
    const bool stacked = x3 - 13 * u < x4 + 1.5 * u + wR + 0.5 * u;
    p.Lines({{x3, Y + H}, {x3, Y + H - R}, {x3 + 0.707 * R, Y + H - R + 0.707 * R}});
    p.Text(stacked ? std::max(x4 + 1.5 * u, x3 - u - wR) : x3 - 13 * u, Y + H - (stacked ? 7.5 : 4) * u, "R=" + p.tR);
    p.Lines({{x4, Y + H}, {x4, Y + H - R}, {x4 - 0.707 * R, Y + H - R + 0.707 * R}});
    p.Text(x4 + 1.5 * u, Y + H - 4 * u, "R=" + p.tR);
    const double x5 = xW - r35e;
    p.Lines({{x5, Y}, {x5, Y + R}, {x5 - 0.707 * R, Y + R - 0.707 * R}});
    p.Text(x5 + 1.5 * u, Y + 1.5 * u, "R=" + p.tR);

    p.SlopeRight(xW + 2 * Db + r35m + 10 * u, Y - u, p.SlopeSide());
}

// N5: a top-slab bar raised over the middle wall between two bend groups.
void CRebarDrawing::DrawBarDetail3_N5(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    p.BendGroups();
    const double u = p.u, R = p.R, b = p.b, e = p.e, W = p.W, H = p.H;
    const double xA = p.xA, xW = p.xW, xC = p.xC;
    const double* dm = p.dim;
    const double Y = p.Layout(6);
    const double r30m = m_g30MiddleReach, r31e = m_g31EdgeReach, Dt = m_topSlabBarDistance;
    const double x5 = xW - r31e - Dt - W;
    m_detailX5 = x5;

    BarOutline o;
    o.To(xA, Y + dm[1]);
    o.To(xA, Y);
    o.To(x5, Y);
    o.Up(R, e, b);
    o.To(xW + r30m, Y + H);
    o.Down(R, e, b);
    o.To(xC, Y);
    p.Draw(o);

    const double c3 = m_detailC3;
    p.Text(xA - 1.5 * u, Y - 2 * u, p.t[1], 90);
    p.Text(xA + 0.64 * dm[2] - 5 * u, Y - 4 * u, p.t[2]);
    p.Text(xA + dm[2] - 2 * u, Y - 4.5 * u, p.tB);
    p.Text(xW - r31e - Dt - 2 * u, Y + H + 1.5 * u, p.tB);
    p.Text(xW + r30m - 3 * u - (H < 9 * u ? u : 0), Y + H + 1.5 * u, p.tB);
    p.Text(xW + r30m + W - 2 * u, Y - 4 * u, p.tB);
    if (H >= 9 * u) p.Text(xA + dm[2] + 0.5 * W - 3.5 * u, Y + 0.5 * H - 1.4 * u, p.t[3], 45);
    p.Text(xW + r30m + 0.5 * W - 1.3 * u, Y + 0.5 * H + 3.4 * u, p.t[3], -45);
    // The label stands over the raised run between the bends' arcs, or a row
    // higher where it would run into them.
    const double arc1 = xW - r31e - Dt - 2 * u, arc2 = xW + r30m - 3 * u - (H < 9 * u ? u : 0);
    bool onArc = false;
    {
        const double h = m_textHeight, x = xW + c3 - 18 * u;
        const double end = x + 10 * u + TextRunTrueType(p.DiameterAndLength(), h);
        const double arcRun = TextRunTrueType(p.tB, h);
        onArc = (x < arc1 + arcRun + 0.5 * u && end > arc1) || (x < arc2 + arcRun + 0.5 * u && end > arc2);
        p.MarkLine(x, Y + H + (onArc ? 5 : 1.5) * u, bar.mark);
    }
    const double x6 = xW - r31e - Dt;
    // A triangle wider than the crank (a short crank's 5 units) hangs lower
    // by the difference, so that its slope length stays under the raised run.
    // Where a short crank at a small scale brings its values onto the
    // radius under the raised run, it hangs lower still, a unit at a time,
    // to the nearest place half a unit clear (down to 10 units lower, a
    // step more for rounding).
    const double px = xW + r30m + W - 11 * u;
    double py = Y - u - (p.SlopeSide() - e);
    {
        const DetailBar3::Placed radius = p.At(x6 + 1.5 * u, Y + H - 4 * u, "R=" + p.tR);
        auto meets = [&](double at, double margin) {
            for (const DetailBar3::Placed& t : p.SlopeLeftTexts(px, at, p.SlopeSide()))
                if (p.Meet(t, radius, margin)) return true;
            return false;
        };
        const double top = py, lowest = py - 10 * u;
        py = HungClear(top, lowest, u, m_textHeight, meets);
    }
    // The raised run's value stands under the run; where a short run at a
    // small scale brings the radius or the triangle's values onto it, and
    // the label stands a row higher, it stands over the run between the
    // arcs' values.
    {
        double y = Y + H - 4 * u;
        const double x = xW + c3 - 3 * u;
        bool met = p.RunInto(p.At(x, y, p.t[4]), p.At(x6 + 1.5 * u, y, "R=" + p.tR));
        for (const DetailBar3::Placed& t : p.SlopeLeftTexts(px, py, p.SlopeSide()))
            met = met || p.RunInto(p.At(x, y, p.t[4]), t);
        const double over = Y + H + 1.5 * u;
        if (met && onArc && !p.Meet(p.At(x, over, p.t[4]), p.At(arc1, over, p.tB), 0.5 * u) &&
            !p.Meet(p.At(x, over, p.t[4]), p.At(arc2, over, p.tB), 0.5 * u))
            y = over;
        p.Text(x, y, p.t[4]);
    }
    // The half run to the centre line starts half a unit after the crank's
    // value where a short crank at a small scale brings them together.
    p.Text(p.Slide(xC - 0.25 * dm[5] - 8 * u, Y + 1.5 * u, p.t[5] + "/2",
                   p.At(xW + r30m + 0.5 * W - 1.3 * u, Y + 0.5 * H + 3.4 * u, p.t[3], -45), 0.5 * u, xC),
           Y + 1.5 * u, p.t[5] + "/2");

    p.Lines({{xA + dm[2], Y}, {xA + dm[2], Y + R}, {xA + dm[2] + 0.707 * R, Y + R - 0.707 * R}});
    p.Text(xA + dm[2] - 13 * u, Y + 1.5 * u, "R=" + p.tR);
    p.Lines({{x6, Y + H}, {x6, Y + H - R}, {x6 - 0.707 * R, Y + H - R + 0.707 * R}});
    p.Text(x6 + 1.5 * u, Y + H - 4 * u, "R=" + p.tR);

    p.SlopeLeft(px, py, p.SlopeSide());
}

// N6: a bottom-slab bar hooked up into the outer wall that rises over the
// middle span's fillet beyond the middle wall.
void CRebarDrawing::DrawBarDetail3_N6(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    p.BendGroups();
    const double u = p.u, R = p.R, b = p.b, e = p.e, W = p.W, H = p.H;
    const double xA = p.xA, xW = p.xW, xC = p.xC;
    const double* dm = p.dim;
    const double Y = p.Layout(10);
    const double x6 = xW + m_bottomSlabBarDistance + m_bottomMiddleReach;

    BarOutline o;
    o.To(xA, Y - dm[1]);
    o.To(xA, Y);
    o.To(x6, Y);
    o.Up(R, e, b);
    o.To(xC, Y + H);
    p.Draw(o);

    p.Text(xA - 1.5 * u, Y - dm[1] - 2 * u, p.t[1], 90);
    p.Text(xA + 0.5 * dm[2] - 6 * u, Y - 4.5 * u, p.t[2]);
    p.Text(x6 - 3 * u, Y - 4.5 * u, p.tB);
    p.Text(x6 + W - 2 * u, Y + H + 1.5 * u, p.tB);
    p.MarkLine(xA + 0.5 * dm[2] - 18 * u, Y + 1.5 * u, bar.mark);
    p.Text(x6 + 0.5 * W - 3.5 * u, Y + 0.5 * H - 0.9 * u, p.t[3], 45);
    // The half run to the centre line stands over it, or under it where the
    // run is too short to keep it clear of the bend's arc.
    // Where under it the slope triangle stands (a large scale), it stands a
    // row over the arc's value.
    {
        const double x = xC - 0.25 * dm[4] - 5 * u, arc = x6 + W - 2 * u;
        const bool onArc = x < arc + TextRunTrueType(p.tB, m_textHeight) + 0.5 * u;
        const std::string text = p.t[4] + "/2";
        double y = onArc ? Y + H - 4 * u : Y + H + 1.5 * u;
        if (onArc && p.MeetsSlopeRight(x, y, text, x6 + 10 * u, Y - 2 * u, e)) y = Y + H + 5 * u;
        p.Text(x, y, text);
    }

    p.Lines({{x6, Y}, {x6, Y + R}, {x6 + 0.707 * R, Y + R - 0.707 * R}});
    p.Text(x6 - 13 * u, Y + 1.5 * u, "R=" + p.tR);

    p.SlopeRight(x6 + 10 * u, Y - 2 * u, e);
}

// N7: a top-slab bar hooked down into the outer wall that drops over the
// middle span's haunch beyond the middle wall.
void CRebarDrawing::DrawBarDetail3_N7(const BarRow& bar) {
    DetailBar3 p(*this, bar);
    p.BendGroups();
    const double u = p.u, R = p.R, b = p.b, e = p.e, W = p.W, H = p.H;
    const double xA = p.xA, xW = p.xW, xC = p.xC;
    const double* dm = p.dim;
    const double Y = p.Layout(5);
    const double x7 = xW + m_topSlabBarDistance + m_g30MiddleReach;

    BarOutline o;
    o.To(xA, Y - dm[1]);
    o.To(xA, Y);
    o.To(x7, Y);
    o.Down(R, e, b);
    o.To(xC, Y - H);
    p.Draw(o);

    const bool low = H < 9 * u;
    p.Text(xA - 1.5 * u, Y - dm[1] - 2 * u, p.t[1], 90);
    // The run's value ends half a unit before the triangle's slope length
    // where a short crank at a small scale brings the triangle to it.
    p.Text(p.Slide(m_detailX5 + 20 * u, Y - 4 * u, p.t[2], p.SlopeLeftTexts(x7 + W - 8 * u, Y - H - 5 * u, p.SlopeSide())[2],
                   -0.5 * u, xA + 0.5 * u),
           Y - 4 * u, p.t[2]);
    p.Text(xA + 0.5 * dm[2] - 12 * u, Y + 1.5 * u, bar.mark);
    p.Text(xA + 0.5 * dm[2] - 12 * u + p.AfterMark(bar.mark, 2.7), Y + 1.5 * u, "  " + p.DiameterAndLength());
    p.Text(x7 - 3 * u - (low ? 2 * u : 0), Y + 1.5 * u, p.tB);
    p.Text(x7 + 0.5 * W - 1.3 * u - (low ? u : 0), Y - 0.5 * H + 4.4 * u, p.t[3], -45);
    p.Text(x7 + W - 3 * u, Y - H - 4 * u, p.tB);
    // The half run to the centre line starts half a unit after the arc's
    // value before it, which a short run at a small scale brings up to it.
    p.Text(std::max(xC - 0.25 * dm[4] - 6 * u, x7 + W - 3 * u + p.Run(p.tB) + 0.5 * u), Y - H - 4 * u,
           p.t[4] + "/2");

    // The first bend's radius only where its crank leaves room for it.
    if (e >= 5 * u) {
        p.Lines({{x7, Y}, {x7, Y - R}, {x7 + 0.707 * R, Y - R + 0.707 * R}});
        p.Text(xA + dm[2] - 13 * u, Y - 4 * u, "R=" + p.tR);
    }
    const double x8 = x7 + W;
    p.Lines({{x8, Y - H}, {x8, Y - H + R}, {x8 - 0.707 * R, Y - H + R - 0.707 * R}});
    p.Text(x8 + 1.5 * u, Y - H + 1.5 * u, "R=");
    p.Text(x8 + 6.7 * u, Y - H + 1.5 * u, p.tR);

    p.SlopeLeft(x7 + W - 8 * u, Y - H - 5 * u, p.SlopeSide());
}
