// The single-bar drawings of the main, haunch and corner bars of the
// two-cell frame (the fullest one, the top-slab bent bar, is with the
// dispatcher). Each draws the schedule row it is given at its row of the sheet.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/angle_factors.h"
#include "core/sheet_kit/clear_place.h"
#include "core/sheet_kit/turned_box.h"
#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/two_equal/detail_bar.h"

using zum::rebar_drawing::BarRow;

using zum::core::kHalfTurnPi4;
using zum::core::kRadPerDegreePi4;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::RenderedRun;
using zum::rebar_drawing::TextRunTrueType;

namespace {
// Radians of an angle in degrees, and back, with pi taken as 3.1416.
constexpr double kToDegrees = 180 / kHalfTurnPi4;
// How the sheet turns its texts: by their degrees over those per radian.
constexpr zum::core::TurnUnit kSheetTurn = zum::core::DegreesOver(kToDegrees);

// A text of a single-bar drawing as a turned box: its start, its run and
// height, its angle in degrees.
struct TurnedText2 {
    double x, y, run, h, deg;
    // Whether the two boxes overlap (boxes that only touch do not), turned
    // by the sheet's own division by its degrees per radian.
    bool Overlaps(const TurnedText2& o) const { return zum::core::TurnedBoxesMeet(Box(), o.Box(), 0); }
    zum::core::TurnedBox Box() const { return {x, y, deg, run, h, kSheetTurn}; }
};

// Where the boss bar N9 and the haunch ties N16 to N19 stand in the first
// row: N9's start and the first tie's with the step between the ties.
struct FirstRowPlaces2 {
    double x9, y9, x16, s;
    double tieRise;   // how far the ties stand over their place
    int firstRising;  // the first tie that rises (0 to 3; 4: none)
    double Rise(int k) const { return k >= firstRising ? tieRise : 0; }
};

// The level of a haunch tie's start at its place between rows 0 and 1.
double TieY(const CRebarDrawing& w, double a2) {
    const CRebarDrawing::FrameBarRows2& rows = w.m_frameBars2;
    return (rows.y[0] - rows.y[1]) / 2 + rows.y[1] - a2 / 2 + 3 * w.m_scale;
}

// Whether N11's length, its box larger all round by margin (half a unit
// unless given), reaches the first tie's lower hook value, its leg's value
// or its mark; slide: how far N11's label stands down its line from its
// place.
bool FirstTieMeetsN11Length(const CRebarDrawing& w, const FirstRowPlaces2& p, double slide = 0, double margin = -1) {
    const double u = w.m_scale, h = 2.5 * u, m = margin < 0 ? 0.5 * u : margin;
    auto dim = [&](int row, int k) -> double { return w.m_schedule[row].dims[k]; };
    const CRebarDrawing::FrameBarRows2& rows = w.m_frameBars2;
    const double a2n = dim(11, 1), pn = 0.707 * a2n, x11 = 0.05 * w.m_L + w.m_sheetWidth + a2n;
    const double my = rows.y[0] - (rows.y[0] - rows.y[1] - pn) / 2 - pn / 2 - 14 * u;
    const std::string length11 = platform::StrFormat("L=%.0lf", w.m_schedule[11].length);
    const double run11 = std::max(TextRunTrueType(length11, h), RenderedRun(length11, h));
    // The label's length starts at (x11 - pn / 2 + 9.5 u, my + 15 u), up 45
    // degrees; larger by m all round, its box starts 1.414 m under it.
    const double under = margin < 0 ? 0.707 * u : 1.414 * m;
    const TurnedText2 l11{x11 - pn / 2 + 9.5 * u - 0.707 * slide, my + 15 * u - under - 0.707 * slide,
                          run11 + 2 * m, h + 2 * m, 45};
    const double a2f = dim(16, 1), pf = 0.707 * a2f;
    const double y = TieY(w, a2f) + p.Rise(0), x = p.x16;
    return l11.Overlaps({x - 4 * u, y - 5 * u, TextRunTrueType(Num(dim(16, 0)), h), h, 45}) ||
           l11.Overlaps({x + pf / 2 - 4.5 * u, y + pf / 2 - 1.5 * u, TextRunTrueType(Num(a2f), h), h, 45}) ||
           l11.Overlaps({x + pf / 2 - u, y + pf / 2 - 8 * u, TextRunTrueType("N16", h), h, 45});
}

// The first tie, risen, keeps its lower hook value, its leg's value and its
// mark a unit clear of the length of N11 left of it: the ties rise less, as
// far as N9 keeps its room under them (least: the least rise), then move
// right as far as N1's radius value over the last one leaves them, and then
// stand closer together, down to 14 units apart.
void FirstTieClearOfN11(const CRebarDrawing& w, FirstRowPlaces2& p, double least, double reach19) {
    const double u = w.m_scale;
    auto strikes = [&] { return FirstTieMeetsN11Length(w, p); };
    while (p.tieRise > least && strikes()) p.tieRise = std::max(least, p.tieRise - 0.5 * u);
    const double most = w.m_refX - 12 * w.m_schedule[0].diameter - 14 * u;
    while (strikes() && p.x16 + 3 * p.s + reach19 + 0.5 * u <= most) p.x16 += 0.5 * u;
    while (strikes() && (most - reach19 - p.x16 - 0.5 * u) / 3 >= 14 * u) {
        p.x16 += 0.5 * u;
        p.s = std::min(p.s, (most - reach19 - p.x16) / 3);
    }
}

// N9 stands its legs and a half right of the right wall's bar line plus a
// twentieth of the frame, the ties from a fifth of the frame (right of N11)
// at least 18 units apart. Where the ties at their closest reach N9's left
// slope triangle, N9 moves right as far as the corner of N1 over it leaves
// room (its leg and hook, and its bend with the radius value where N9
// reaches as high), then the ties move left
// as far as N11 leaves them, so that the last tie's texts keep 3 units
// clear of the triangle's.
FirstRowPlaces2 FirstRowPlaces(const CRebarDrawing& w) {
    const double u = w.m_scale, L = w.m_L;
    auto dim = [&](int row, int k) { return row < w.m_rowCount ? w.m_schedule[row].dims[k] : 0.0; };
    auto diameter = [&](int row) { return row < w.m_rowCount ? w.m_schedule[row].diameter : 0.0; };
    FirstRowPlaces2 p;
    p.s = std::max(0.06 * L, 18 * u);
    const double x11 = 0.05 * L + w.m_sheetWidth + dim(11, 1);
    const double x16Least = x11 + 10 * u;
    p.x16 = std::max(0.2 * L + w.m_sheetWidth, x16Least);
    // N9 and the room right of it.
    const double a2 = dim(9, 1), a3 = dim(9, 2), R9 = 12 * diameter(9);
    const double t9 = std::max(0.05 * L, 5 * u);
    p.x9 = w.m_refX - 3.5 * a2 - a3 - t9;
    const double reach9 = 2 * 0.707 * a2 + 2 * 0.707 * R9 + a3 + 16 * u;
    const CRebarDrawing::FrameBarRows2& rows = w.m_frameBars2;
    const double y9 = rows.y[0] - (rows.r1 + rows.g + 0.707 * a2) / 2 + 3 * u;
    const double top9 = y9 + 0.707 * a2 + 0.293 * R9 + 4 * u;
    const double R1 = 12 * diameter(0);
    // Below N1's bend N9 keeps clear of its leg and hook, else of the
    // radius value beside the bend too.
    const double aside = top9 < rows.y[0] - R1 - u ? dim(0, 0) + 4 * u : std::max(R1 + 14 * u, dim(0, 0) + 4 * u);
    const double x9Most = w.m_refX - aside - reach9;
    // The last tie's reach right of its start: its bar with the hook's value
    // over its end, and its diameter along its middle, at 45 degrees.
    const double pp19 = 0.707 * dim(19, 1), h = 2.5 * u;
    const double hook = TextRunTrueType(Num(dim(19, 0)), h);
    const double phi = TextRunTrueType(platform::StrFormat("Ф%.0lf", diameter(19)), h);
    const double reach19 = std::max(pp19 + u + 0.707 * hook, pp19 / 2 + 4 * u + 0.707 * phi);
    const double over = p.x16 + 3 * p.s + reach19 + 3 * u - (p.x9 - 16 * u);
    if (w.m_rowCount > 19 && over > 0) {
        const double right = std::clamp(x9Most - p.x9, 0.0, over);
        p.x9 += right;
        p.x16 -= std::clamp(over - right, 0.0, std::max(0.0, p.x16 - x16Least));
    }
    // A small drawing leaves the row too narrow for both: where the last
    // tie still reaches the triangle, the ties that reach it (from the
    // first rising one on) rise and N9 with its values drops under their
    // lowest text (a hook's value or a mark, turned up from 5 and 8 units
    // under a tie), a unit clear of it. The ties' top texts keep 2 units
    // under N1, and N9's label half a unit over N3's label (2.5 units over
    // its bar); the room left is shared between the two gaps.
    p.y9 = y9;
    p.tieRise = 0;
    p.firstRising = 4;
    if (w.m_rowCount > 19 && p.x16 + 3 * p.s + reach19 + 3 * u > p.x9 - 16 * u) {
        while (p.firstRising > 0 && p.x16 + (p.firstRising - 1) * p.s + reach19 + 3 * u > p.x9 - 16 * u)
            --p.firstRising;
        double tiesBottom = rows.y[0], tiesTop = rows.y[1];
        // The top of a text turned up 45 degrees from y.
        auto turnedTop = [&](double y, const std::string& text) { return y + 0.707 * (TextRunTrueType(text, h) + h); };
        for (int row = 16 + p.firstRising; row <= 19; ++row) {
            const double a2t = dim(row, 1), ppt = 0.707 * a2t, yt = TieY(w, a2t);
            tiesBottom = std::min({tiesBottom, yt - 5 * u, yt + ppt / 2 - 8 * u});
            tiesTop = std::max({tiesTop, turnedTop(yt + ppt + 1.5 * u, Num(dim(row, 0))),
                                turnedTop(yt + ppt / 2 - 1.5 * u, Num(a2t)),
                                turnedTop(yt + ppt / 2 - 3 * u, platform::StrFormat("Ф%.0lf", diameter(row)))});
        }
        const double least = rows.y[1] + 5.5 * u + 10 * u;
        const double drop = tiesBottom - u - (top9 - y9);
        const double mostRise = rows.y[0] - 2 * u - tiesTop, spare = mostRise + drop - least;
        if (spare >= 0) {
            p.tieRise = std::max(0.0, mostRise - spare / 2);
            if (p.firstRising == 0) FirstTieClearOfN11(w, p, std::max(0.0, least - drop), reach19);
            p.y9 = std::min(y9, drop + p.tieRise);
        }
    }
    return p;
}
}  // namespace

// Top-slab outer bar over the whole frame, bent down into both side walls.
void CRebarDrawing::DrawBarDetail2_N1(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2), a3 = p.a(3), R = p.R();
    const double xL = m_sheetWidth, xR = m_refX, y0 = m_frameBars2.y[0];
    m_anchorX = xL;
    m_anchorY = y0;
    p.ArcBar({{xL + a1, y0 - R - a2}, {xL, y0 - R - a2}, {xL, y0 - R}, {xL + R, y0}, {xR - R, y0}, {xR, y0 - R},
              {xR, y0 - R - a2}, {xR - a1, y0 - R - a2}},
             {{2, -kBulge90}, {4, -kBulge90}});
    p.Lines({{xR, y0 - R}, {xR - R, y0 - R}, {xR - R, y0}});
    p.Radius(xR - R - 13 * u, y0 - 5 * u);
    p.Lines({{xL, y0 - R}, {xL + R, y0 - R}, {xL + R, y0}});
    p.Radius(xL + R + 2 * u, y0 - 5 * u);
    p.Number(xL - 1.5 * u, y0 - a2 / 2 - 8 * u, a2, 90);
    p.Number(xR + 4 * u, y0 - a2 / 2 - 8 * u, a2, 90);
    p.Number(xL - 4 * u, y0 - 4 * u, p.A90(), 45);
    p.Number(xR - 4 * u, y0 + 4 * u, p.A90(), -45);
    p.Number(xL - 2 * u, y0 - R - a2 - 4 * u, a1);
    p.Number(xR - 3 * u, y0 - R - a2 - 4 * u, a1);
    p.Label(xL + m_L / 2 - 35 * u, y0 + 1.5 * u,
            platform::StrFormat("  L=%.0lf    %.0lf   ", bar.length, a3), 18);
}

// Top-slab inner bar with a hook at each end.
void CRebarDrawing::DrawBarDetail2_N2(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2);
    const double xL = m_sheetWidth, xR = m_refX, y3 = m_frameBars2.y[3];
    p.Bar({{xL, y3 - a1}, {xL, y3}, {xR, y3}, {xR, y3 - a1}});
    p.Number(xR + 4.5 * u, y3 - a1 - 2 * u, a1, 90);
    p.Number(xL - 1.5 * u, y3 - a1 - 2 * u, a1, 90);
    p.Label(xL + m_L / 2 - 35 * u, y3 + 1.5 * u,
            platform::StrFormat("  L=%.0lf    %.0lf   ", bar.length, a2), 19);
}

// Bottom-slab bent bar over both cells: the top-slab bent bar mirrored
// about its row line.
void CRebarDrawing::DrawBarDetail2_N4N6(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u;
    const double a1 = p.a(1), a2 = p.a(2), a3 = p.a(3), a4 = p.a(4), a5 = p.a(5);
    const double R = p.R(), c = 0.707 * R, e = R - 0.707 * R;
    const double q = 0.707 * a3, w = 2 * c + q, h = DetailBar2::Whole(2 * e + q), k = 0.9 * h;
    const double A45 = p.A45();
    const double xL = m_anchorX, xR = m_refX, xM = m_frameBars2.xM;
    const double y = bar.mark == " N4" ? m_frameBars2.y[5] : m_frameBars2.y[4];
    const double b = kBulge45;

    const double x2 = xL + a2, x6 = xM - a5 / 2 - w, x9 = x6 + 2 * c + q, x10 = x9 + a5, x14 = xR - a2 - w;
    p.ArcBar({{xL, y + a1},
              {xL, y},
              {x2, y},
              {x2 + c, y + e},
              {x2 + c + q, y + e + q},
              {x2 + 2 * c + q, y + h},
              {x6, y + h},
              {x6 + c, y + h - e},
              {x6 + c + q, y + h - e - q},
              {x9, y},
              {x10, y},
              {x10 + c, y + e},
              {x10 + c + q, y + e + q},
              {x10 + 2 * c + q, y + h},
              {x14, y + h},
              {x14 + c, y + h - e},
              {x14 + c + q, y + h - e - q},
              {x14 + 2 * c + q, y},
              {xR, y},
              {xR, y + a1}},
             {{2, b}, {4, -b}, {6, -b}, {8, b}, {10, b}, {12, -b}, {14, -b}, {16, b}});

    p.Number(xL - 1.5 * u, y - 2 * u, a1, 90);
    p.Number(xR + 4 * u, y - 2 * u, a1, 90);
    p.Number(xL + a2 / 2 - 3 * u, y + 1.5 * u, a2);
    p.Number(xR - a2 / 2 - 3 * u, y + 1.5 * u, a2);
    p.Number(xL + a2 - 3 * u, y - 4 * u, A45);
    if (a5 >= 45 * u) {
        p.Number(xM + a5 / 2 - 3 * u, y - 4 * u, A45);
        p.Number(xM - a5 / 2 - 3 * u, y - 4 * u, A45);
    }
    p.Number(xR - a2 - 3 * u, y - 4 * u, A45);
    for (double x : {xL + a2 + w, xM + a5 / 2 + w, xM - a5 / 2 - w, xR - a2 - w}) p.Number(x - 3 * u, y + h + 1.5 * u, A45);
    p.Number(xL + a2 + w / 2 - 4 * u, y + h / 2 - u, a3, 45);
    p.Number(xM + a5 / 2 + w / 2 - 4 * u, y + h / 2 - u, a3, 45);
    p.Number(xR - a2 - w / 2 - u, y + h / 2 + 3 * u, a3, -45);
    p.Number(xM - a5 / 2 - w / 2 - u, y + h / 2 + 3 * u, a3, -45);
    {
        // A raised piece that a small drawing makes shorter than its value
        // and the arcs' values at its ends: its value stands half a unit
        // over them.
        const double th = 2.5 * u, arcRun = TextRunTrueType(Num(A45), th), run = TextRunTrueType(Num(a4), th);
        // Each piece's value with the arcs' values at the piece's ends.
        const double pieces[2][3] = {{xL + a2 + w + a4 / 2 - 4 * u, xL + a2 + w, xM - a5 / 2 - w},
                                     {xR - a2 - w - a4 / 2 - 4 * u, xM + a5 / 2 + w, xR - a2 - w}};
        for (const auto& [x, start, end] : pieces) {
            const bool crowded = x < start - 3 * u + arcRun + 0.1 * th || x + run + 0.1 * th > end - 3 * u;
            p.Number(x, y + h + 1.5 * u + (crowded ? th + 0.5 * u : 0), a4);
        }
    }
    p.Number(xM - 4 * u, y + 1.5 * u, a5);
    p.Label(xM - 19 * u, y - 4 * u, p.Length(), 18);

    const double xl = xL + a2 + w, xr = xR - a2 - w;
    p.Lines({{xl, y + h}, {xl, y + h - R}, {xl - c, y + h - R + c}});
    p.Radius(xl + 2 * u, y + h - 4 * u);
    // The right piece's radius stands left of its right bend; where a small
    // drawing leaves the piece shorter than the value, which then reaches
    // the rising leg's value, it marks the piece's left bend and stands right
    // of it, as the left piece's does.
    const double xq = xM + a5 / 2 + w, rh = 2.5 * u;
    const std::string radiusText = "R=" + Num(R);
    const bool radiusOnLeg =
        TurnedText2{xr - 13 * u, y + h - 4 * u, TextRunTrueType(radiusText, rh), rh, 0}.Overlaps(
            {xq - w / 2 - 4 * u, y + h / 2 - u, TextRunTrueType(Num(a3), rh), rh, 45});
    const double xRadius = radiusOnLeg ? xq + 2 * u : xr - 13 * u;
    if (radiusOnLeg)
        p.Lines({{xq, y + h}, {xq, y + h - R}, {xq - c, y + h - R + c}});
    else
        p.Lines({{xr, y + h}, {xr, y + h - R}, {xr + c, y + h - R + c}});
    p.Radius(xRadius, y + h - 4 * u);

    // Slope triangle, rising to the right of the right middle bend. A short
    // raised piece at a small drawing brings the right piece's radius over
    // it: the triangle then drops until its values keep a tenth of their
    // height clear of the radius (and of the arc's value under the bar).
    const double Tx = xM + a5 / 2 + w + u;
    double Ty = y - 3 * u;
    {
        const double th = 2.5 * u, m = 0.1 * th;
        const TurnedText2 radius{xRadius - m, y + h - 4 * u - m, TextRunTrueType(radiusText, th) + 2 * m,
                                 th + 2 * m, 0};
        const double riseRun = TextRunTrueType(Num(h), th);
        // Dropped, the rise's value keeps as clear of the right arc's value
        // under the bar.
        const TurnedText2 arcUnder{xR - a2 - 3 * u - m, y - 4 * u - m, TextRunTrueType(Num(A45), th) + 2 * m,
                                   th + 2 * m, 0};
        const double slopeRun = TextRunTrueType(Num(DetailBar2::Whole(1.4142 * h)), th);
        for (int step = 0; step < 60; ++step) {
            const TurnedText2 rise{Tx + k + 1.5 * u, Ty + k / 2 - u, riseRun, th, 0};
            const TurnedText2 slope{Tx + k / 2 - 4 * u, Ty + k / 2 - 1.7 * u, slopeRun, th, 45};
            if (!rise.Overlaps(radius) && !slope.Overlaps(radius) && !(Ty < y - 3 * u && rise.Overlaps(arcUnder)))
                break;
            Ty -= 0.5 * u;
        }
    }
    p.Lines({{Tx, Ty}, {Tx + k, Ty + k}, {Tx + k, Ty}, {Tx, Ty}});
    p.Number(Tx + k + 1.5 * u, Ty + k / 2 - u, h);
    p.Number(Tx + k / 2 - 4 * u, Ty - 4 * u, h);
    p.Number(Tx + k / 2 - 4 * u, Ty + k / 2 - 1.7 * u, DetailBar2::Whole(1.4142 * h), 45);
}

// Straight wall bar, left of the frame, upright.
void CRebarDrawing::DrawBarDetail2_N7(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2);
    const double x7 = m_frameBars2.x7;
    const double yb = m_frameBars2.y[7] - m_H + m_aInner + m_aOuter;
    p.Bar({{x7 + a1, yb}, {x7, yb}, {x7, yb + a2}, {x7 + a1, yb + a2}});
    p.Number(x7, yb - 4 * u, a1);
    p.Number(x7, yb + a2 + 1.5 * u, a1);
    p.Label(x7 - 1.5 * u, yb + a2 / 2 - 22 * u, p.Length("    L=%.0lf"), 19, 90);
    p.Number(x7 + 4 * u, yb + a2 / 2 - 6 * u, a2, 90);
    m_anchorX = x7;
    m_anchorY = yb;
}

// The cranked side-wall bar N7', right of the frame.
void CRebarDrawing::DrawBarDetail2_N71(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2), a3 = p.a(3), R = p.R();
    // Beyond the section's chains on its right (the frame height's line
    // stands 25 units out, its extension lines 26.5): its height value,
    // upright left of its face (the bend R left of its end), keeps a unit
    // clear of them.
    const double xB = std::max({m_refX + m_anchorX - 22.2 * u, m_refX + 34 * u, m_refX + 30 * u + R});
    const double yb = m_anchorY;
    const double xe = xB + a3 / 2;
    p.ArcBar({{xe, yb + a1}, {xe, yb}, {xB, yb}, {xB - R, yb + R}, {xB - R, yb + a2 - R}, {xB, yb + a2}, {xe, yb + a2},
              {xe, yb + a2 - a1}},
             {{2, -kBulge90}, {4, -kBulge90}});
    p.Number(xe - 1.8 * u, yb, a1);
    p.Number(xe - 1.8 * u, yb + a2, a1);
    p.Number(xB + a3 / 4 - 2 * u, yb - 4.5 * u, a3);
    // The top run's value stands the bend's diameter over the bottom one's
    // place, and at a small drawing, whose bend is short on the sheet, half
    // a unit over the top hook's value at least.
    p.Number(xB + a3 / 4 - 2 * u, std::max(yb - 4.5 * u + a2 + 2 * R, yb + a2 + 3 * u), a3);
    const double yl = yb + a2 / 2 - 15 * u;
    p.Text(xB + 2 * u, yl, "N7'", 90);
    p.Text(xB + 2 * u, yl + 9 * u, platform::StrFormat("Ф%.0lf", p.d()), 90);
    p.Text(xB + 2 * u, yl + 19 * u, p.Length(), 90);
    // Its height upright left of its face, which a large bend radius puts
    // further out than 4 units.
    p.Number(std::min(xB - 4 * u, xB - R - u), yb + a2 / 2 - 6 * u, a2, 90);
    // The bends' radii stand inside the bends, and half a unit clear of the
    // hooks' values where a small drawing makes the bends shorter than a
    // value is high.
    p.Radius(xB + 2 * R, std::max(yb + R, yb + 3 * u));
    // A tall wall brings the top bend to the stirrup block right of it (as
    // DrawHaunchStirrups2 places it, its hook values from 18.5 units left
    // of it, 14 units under it): the bend's radius then stands beside the
    // bend, a unit right of its marker, where it keeps a unit clear of the
    // block.
    const double X0 = m_L + 165 * u, Y0 = m_slabLayout == "ZH" ? 230 * u : 260 * u;
    const double run = TextRunTrueType("R=" + Num(R), 2.5 * u);
    const bool byBlock = xB + R + run > X0 - 18.5 * u && yb + a2 - R + 2.5 * u > Y0 - 15 * u;
    p.Radius(byBlock && xB + u + run < X0 - 19.5 * u ? xB + u : xB + R, std::min(yb + a2 - R, yb + a2 - 3 * u));
    p.ArcBar({{xB - R, yb + R}, {xB, yb + R}, {xB, yb}}, {}, 0, Colour::White);
    p.ArcBar({{xB - R, yb + a2 - R}, {xB, yb + a2 - R}, {xB, yb + a2}}, {}, 0, Colour::White);
}

// Bottom-slab outer bar: the top-slab outer bar mirrored.
void CRebarDrawing::DrawBarDetail2_N8(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2), a3 = p.a(3), R = p.R();
    const double xL = m_sheetWidth, xR = m_refX, y6 = m_frameBars2.y[6];
    const double yt = y6 + R + a2;
    p.ArcBar({{xL + a1, yt}, {xL, yt}, {xL, y6 + R}, {xL + R, y6}, {xR - R, y6}, {xR, y6 + R}, {xR, yt}, {xR - a1, yt}},
             {{2, kBulge90}, {4, kBulge90}});
    p.Lines({{xR, y6 + R}, {xR - R, y6 + R}, {xR - R, y6}});
    p.Radius(xR - R - 13 * u, y6 + 1.5 * u);
    p.Lines({{xL, y6 + R}, {xL + R, y6 + R}, {xL + R, y6}});
    p.Radius(xL + R + 2 * u, y6 + 1.5 * u);
    p.Number(xL - 1.5 * u, y6 + R + a2 / 2 - 4 * u, a2, 90);
    p.Number(xR + 4 * u, y6 + R + a2 / 2 - 4 * u, a2, 90);
    p.Number(xR, y6, p.A90());
    p.Number(xL - 6 * u, y6, p.A90());
    p.Number(xL - u, yt + 1.5 * u, a1);
    p.Number(xR - 3 * u, yt + 1.5 * u, a1);
    p.Label(xL + m_L / 2 - 35 * u, y6 + 1.5 * u,
            platform::StrFormat("  L=%.0lf     %.0lf", bar.length, a3), 18);
}

// The boss bar over the middle wall: up 45 degrees on both sides of the
// wall, drawn between the first two rows at the right.
void CRebarDrawing::DrawBarDetail2_N9(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2), a3 = p.a(3);
    const double R = p.R(), c = 0.707 * R, e = R - 0.707 * R;
    const FirstRowPlaces2 places = FirstRowPlaces(*this);
    const double x9 = places.x9, y9 = places.y9;
    m_frameBars2.x9 = x9 - 16 * u;
    const double pp = 0.707 * a2, p1 = 0.707 * a1;
    const double x2 = x9 + pp, y2 = y9 + pp;
    const double x5 = x2 + 2 * c + a3, x6 = x5 + pp, y6 = y9;
    p.ArcBar({{x9 - p1, y9 + p1}, {x9, y9}, {x2, y2}, {x2 + c, y2 + e}, {x2 + c + a3, y2 + e}, {x5, y2}, {x6, y6},
              {x6 + p1, y6 + p1}},
             {{2, -kBulge45}, {4, -kBulge45}});
    p.Number(x6 + p1 - 2 * u, y9 - 4 * u, a1);
    p.Number(x9 - 3.5 * u, y9 - 4 * u, a1);
    p.Number(x9 + pp / 2 - 4 * u, y9 + pp / 2 - 1.5 * u, a2, 45);
    p.Number(x9 + 1.5 * pp + 2 * c + a3 - u, y9 + pp / 2 + 3.5 * u, a2, -45);
    const double yt = y9 + pp + e + 1.5 * u;
    p.Number(x9 + pp + c - 5 * u, yt, p.A45());
    if (a3 >= 12 * u) {
        p.Number(x9 + pp + c + a3, yt, p.A45());
        p.Number(x9 + pp + c + a3 / 2 - 3 * u, yt, a3);
    } else {
        p.Number(x9 + pp + c + a3 / 2 - u, yt, a3);
    }
    p.Label(x9 + pp + c + a3 / 2 - 16 * u, y9 - 10 * u, p.Length(), 18);
    p.Lines({{x2, y2}, {x2 + c, y2 - c}, {x2 + c, y2 - c + R}});
    p.Radius(a3 < 12 * u ? x2 + c - u : x2 + c + 1.5 * u, y2 - c - 3 * u);

    // The slope triangles of the two legs.
    const std::string leg = Num(DetailBar2::Whole(pp));
    const double Tx = x9 - 12 * u, Ty = y9;
    p.Lines({{Tx, Ty}, {Tx + pp, Ty + pp}, {Tx, Ty + pp}, {Tx, Ty}});
    p.Text(Tx + pp / 2 - 3.5 * u, Ty + pp + 1.5 * u, leg);
    p.Text(Tx - 1.5 * u, Ty + pp / 2 - 3.5 * u, leg, 90);
    const double Ux = x9 + 2 * pp + 2 * c + a3 + 12 * u, Uy = y9;
    p.Lines({{Ux, Uy}, {Ux - pp, Uy + pp}, {Ux, Uy + pp}, {Ux, Uy}});
    p.Text(Ux + 4 * u, Uy + pp / 2 - 3.5 * u, leg, 90);
    p.Text(Ux - pp / 2 - 3.5 * u, Uy + pp + 1.5 * u, leg);
}

// The haunch bar over the middle wall: a V along both top haunches,
// drawn between the bottom-slab rows at the right.
void CRebarDrawing::DrawBarDetail2_N10(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2), a4 = p.a(4), R = p.R();
    FrameBarRows2& rows = m_frameBars2;
    const double th = m_haunchAngle, deg = th * kToDegrees;
    const double sn = std::sin(th), cs = std::cos(th);
    const double t10 = std::max(0.06 * m_L, 6 * u);
    const double x10 = m_refX - 2 * a4 * cs - 12 * u - t10;
    rows.x10 = x10;
    const double y10 = rows.y[5] - (rows.r6 + rows.g - a2 * sn) / 2;
    const double x2 = x10 + a2 * cs, y2 = y10 - a2 * sn;
    const double x3 = x2 + 2 * R * sn, x4 = x3 + a2 * cs;
    p.ArcBar({{x10 - a1 * sn, y10 - a1 * cs}, {x10, y10}, {x2, y2}, {x3, y2}, {x4, y10}, {x4 + a1 * sn, y10 - a1 * cs}},
             {{2, (1 - cs) / sn}});
    const double X = DetailBar2::Whole(a4 * cs), Y = DetailBar2::Whole(a4 * sn);
    const double Bx = x10 + a4 * cs, By = y10 - a4 * sn;
    rows.y10 = y10;
    rows.x10Apex = Bx;
    rows.y10Apex = By;
    p.Number(x10 - 6 * u, y10 - u, a1);
    p.Number(x4 + 1.5 * u, y10 - u, a1);
    const double ya = y10 + (4 * sn + 1.5 * cs) * u - Y / 2;
    p.Number(x10 + X / 2 - 4 * u * cs + 1.5 * u * sn, ya, a2, -deg);
    p.Number(x10 + 1.5 * X - 4 * u * cs - 1.5 * u * sn, ya - 8 * u * sn, a2, deg);
    p.Label(x10 + X - 16 * u, y10 + 2 * u, p.Length(), 18);

    // The left slope triangle under the left leg, recorded as drawn for
    // N15, whose label keeps clear of it.
    const double Tx = Bx - 10 * u, Ty = By - 4 * u;
    rows.n10LeftSlope = {};
    TapStep(
        rows.n10LeftSlope,
        [&] {
            p.Lines({{Tx, Ty}, {Tx - X, Ty + Y}, {Tx - X, Ty}, {Tx, Ty}});
            p.Number(Tx - X - 1.5 * u, Ty + Y / 2 - 5 * u, Y, 90);
            p.Number(Tx - X / 2 - 8 * u, Ty - 4 * u, X);
        },
        kSheetTurn);
    const double Ux = Tx + 20 * u, Uy = Ty;
    p.Lines({{Ux, Uy}, {Ux + X, Uy + Y}, {Ux + X, Uy}, {Ux, Uy}});
    p.Number(Ux + X + 4 * u, Uy + Y / 2 - 5 * u, Y, 90);
    p.Number(Ux + X / 2, Uy - 4 * u, X);

    const double tn = std::tan(th);
    const double m0x = Bx - R * tn * cs, m0y = By + R * tn * sn;
    const double m1x = m0x + R * sn, m1y = m0y + R * cs;
    p.Lines({{m0x, m0y}, {m1x, m1y}, {m1x + R * sn, By + R * tn * cs}});
    // A steep V (a short haunch) leaves the radius value no room between
    // its legs' values: it then stands under the bend, over the arc's
    // length, where the bend stands 3 units or more above the legs' meeting.
    const double h = 2.5 * u;
    const std::string radius = "R=" + Num(R);
    const TurnedText2 value{m1x - 5 * u, m1y + 1.5 * u, TextRunTrueType(radius, h), h, 0};
    const TurnedText2 left{x10 + X / 2 - 4 * u * cs + 1.5 * u * sn, ya, TextRunTrueType(Num(a2), h), h, -deg};
    const TurnedText2 right{x10 + 1.5 * X - 4 * u * cs - 1.5 * u * sn, ya - 8 * u * sn, left.run, h, deg};
    if ((value.Overlaps(left) || value.Overlaps(right)) && R * (1 / cs - 1) >= 3 * u)
        p.Text(Bx - value.run / 2, By - 0.5 * u, radius);
    else
        p.Radius(m1x - 5 * u, m1y + 1.5 * u);
    p.Number(Bx - 2 * u, By - 4 * u, DetailBar2::Whole(2 * R * th));
}

// The bottom corner bar at 45 degrees, drawn between the first two rows at the left.
void CRebarDrawing::DrawBarDetail2_N11(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2);
    FrameBarRows2& rows = m_frameBars2;
    const double x11 = 0.05 * m_L + m_sheetWidth + a2;
    rows.x11 = x11;
    const double y11 = rows.y[0] - (rows.y[0] - rows.y[1] - 0.707 * a2) / 2;
    const double pp = 0.707 * a2, p1 = 0.707 * a1;
    p.Bar({{x11 - p1, y11 + p1}, {x11, y11}, {x11 - pp, y11 - pp}, {x11 - pp - p1, y11 - pp + p1}});
    p.Number(x11 - pp - p1 - 6 * u, y11 - pp + p1 - u, a1);
    p.Number(x11 - 2 * u, y11 + 2 * u, a1);
    // A small drawing leaves the bar shorter than its label, whose length
    // then reaches the first haunch tie's texts where the ties have no room
    // to stand clear of it: the label slides down its line, by half units up
    // to 12, until its length keeps a unit and a half clear of them, as long as
    // its mark keeps clear of the lower hook's value.
    double slide = 0;
    if (m_rowCount > 19) {
        const FirstRowPlaces2 ties = FirstRowPlaces(*this);
        const double h = 2.5 * u;
        const TurnedText2 hook{x11 - pp - p1 - 6.5 * u, y11 - pp + p1 - 1.5 * u,
                               TextRunTrueType(Num(a1), h) + u, h + u, 0};
        auto markAt = [&](double d) {
            return TurnedText2{x11 - pp / 2 - 7.5 * u - 0.707 * d, y11 - pp / 2 - 14 * u - 0.707 * d,
                               TextRunTrueType(p.Mark(), h), h, 45};
        };
        if (FirstTieMeetsN11Length(*this, ties, 0, 0)) {
            double d = 0.5 * u;
            while (d <= 12 * u && FirstTieMeetsN11Length(*this, ties, d) && !markAt(d).Overlaps(hook)) d += 0.5 * u;
            // One unit further, where there is room, so that the length
            // does not read on into the tie's leg value along their line.
            if (d <= 12 * u && !FirstTieMeetsN11Length(*this, ties, d) && !markAt(d).Overlaps(hook))
                slide = markAt(d + u).Overlaps(hook) ? d : d + u;
        }
    }
    const double mx = x11 - pp / 2 - 7.5 * u - 0.707 * slide, my = y11 - pp / 2 - 14 * u - 0.707 * slide;
    p.Text(mx, my, p.Mark(), 45);
    p.Text(mx + 5 * u, my + 5 * u, platform::StrFormat("Ф%.0lf", p.d()), 45);
    p.Text(mx + 17 * u, my + 15 * u, p.Length(), 45);
    p.Number(x11 - pp / 2 - 4.5 * u, y11 - pp / 2 - 2.5 * u, a2, 45);
}

// The three short bottom corner bars, side by side left of N10. A flat
// haunch can make N10 nearly as wide as the frame: where they would then
// run into the distribution bars N24 to N26 at the sheet's left (their
// texts stand 4 units left of a bar), they take the first row, between
// the haunch ties N16 to N19 and N9, when it has room for them. Over N15
// they leave it the box their texts take.
void CRebarDrawing::DrawBarDetail2_N12to14(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2);
    FrameBarRows2& rows = m_frameBars2;
    const double t = std::max((rows.y[5] - rows.y[6]) / 3 - m_D2 / 2, 8 * u);
    double y = rows.y[5] - t;
    rows.y15 = y - m_D2 / 3;
    double s = std::max(0.07 * m_L, 18 * u);
    const double pp = 0.707 * a2;
    double x12 = 0.1 * m_L + 20 * u + m_sheetWidth;
    bool firstRow = false;
    if (rows.x10 - 30 * u < x12 + 2 * s) {
        x12 = rows.x10 - 2 * s - 30 * u;
        // The ties as DrawBarDetail2_N16to19 places them, with the texts of
        // the last one.
        const FirstRowPlaces2 ties = FirstRowPlaces(*this);
        const double s16 = ties.s, x16 = ties.x16;
        const double tiesEnd = x16 + 3 * s16 + 0.707 * (m_rowCount > 16 ? m_schedule[16].dims[1] : 0) + 20 * u;
        // There they stand closer, down to 18 units apart.
        const double room = rows.x9 - 20 * u - tiesEnd;
        const double closer = std::min(s, (room - pp - 5 * u) / 2);
        if (x12 - 4 * u < 85 * u && closer >= 18 * u) {
            s = closer;
            x12 = tiesEnd + (room - 2 * s - pp - 5 * u) / 2 + 4 * u;
            y = (rows.y[0] + rows.y[1] + pp) / 2;
            firstRow = true;
        }
    }
    const int k = bar.mark == "N12" ? 0 : bar.mark == "N13" ? 1 : 2;
    const double x = x12 + k * s;
    rows.x12[k] = x;
    rows.run12[k] = firstRow ? 0 : pp;
    rows.y12 = y;
    p.Bar({{x + u, y + u}, {x, y}, {x + pp, y - pp}, {x + pp + u, y - pp + u}});
    p.Number(x + pp + 0.5 * u, y - pp - 2 * u, a1, -45);
    p.Number(x - 4 * u, y + 4 * u, a1, -45);
    const double mx = x + pp / 2 - 8 * u, my = y - pp / 2 + 2.5 * u;
    p.Text(mx, my, p.Mark(), -45);
    p.Text(mx + 5 * u, my - 5 * u, platform::StrFormat("Ф%.0lf", p.d()), -45);
    p.Number(x + pp / 2 - u, y - pp / 2 + 4.5 * u, a2, -45);
}

namespace {
// What N15's label keeps clear of on N10's left slope triangle, from the
// triangle as N10 drew it: the values as drawn (the upright rise, the run
// under it), and the box the triangle's lines span. None where N10's V has
// no run (its bottom not right of its end).
std::vector<zum::core::TurnedBox> N10LeftSlopeMarks(const CRebarDrawing& w) {
    const CRebarDrawing::FrameBarRows2& rows = w.m_frameBars2;
    if (w.m_rowCount <= 10 || !(rows.x10Apex > rows.x10)) return {};
    const HeardMarks& drawn = rows.n10LeftSlope;
    std::vector<zum::core::TurnedBox> marks = drawn.texts;
    if (drawn.lines.empty()) return marks;
    double x0 = drawn.lines[0].x1, y0 = drawn.lines[0].y1, x1 = x0, y1 = y0;
    for (const HeardMarks::Segment& l : drawn.lines) {
        x0 = std::min({x0, l.x1, l.x2}), x1 = std::max({x1, l.x1, l.x2});
        y0 = std::min({y0, l.y1, l.y2}), y1 = std::max({y1, l.y1, l.y2});
    }
    marks.push_back({x0, y0, 0, x1 - x0, y1 - y0, kSheetTurn});
    return marks;
}
}  // namespace

// The haunch bar of the side walls, inclined below the corner bars; it
// leans less when it would reach into the row below, or, running far on a
// flat haunch, across the left leg of N10 under it, and starts lower when
// its label would stand among the texts of N12 to N14 over it. A small
// drawing can leave the bar shorter than its label, which then reaches
// N10's left slope triangle right of it: where it meets the triangle or its
// texts, the bar moves left, by half units, until the label keeps a unit
// clear of them, as far as the value over its start keeps 5 units right of
// the distribution bars' texts (90 units from the sheet's left edge).
void CRebarDrawing::DrawBarDetail2_N15(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2), h = 2.5 * u;
    const FrameBarRows2& rows = m_frameBars2;
    const std::string diameter = platform::StrFormat("Ф%.0lf", p.d());
    struct Place {
        double x15, y15, deg, lx, ly;
        // The diameter stands 8 units after the mark, the length 11 after it.
        double diameterAt, lengthAfter;
        TurnedText2 label;
    };
    auto placed = [&](double x15) {
        Place q{x15, rows.y15, 0, 0, 0, 8 * u, 11 * u, {}};
        double& y15 = q.y15;
        // The left leg of N10, from its end down to the bottom of its V; the
        // bar's end and the number under it keep 8 units above it.
        auto crossesN10 = [&](double d) {
            const double f = d * kRadPerDegreePi4;
            const double xe = std::min(x15 + a2 * std::cos(f), rows.x10Apex);
            if (xe <= rows.x10 || rows.x10Apex <= rows.x10) return false;
            const double leg = rows.y10 + (rows.y10Apex - rows.y10) * (xe - rows.x10) / (rows.x10Apex - rows.x10);
            return y15 - (xe - x15) * std::tan(f) < leg + 8 * u;
        };
        auto lean = [&] {
            double d = 24;
            const double v = std::sin(24 * kRadPerDegreePi4) * a2 - (y15 - rows.y[6] - 8 * u);
            if (v > 0) d = 24 - DetailBar2::Whole(std::atan(v / a2) * kToDegrees);
            while (d > 0 && crossesN10(d)) --d;
            return d;
        };
        double deg = lean();
        // A long bar on a thick slab, leaning little, can bring its label
        // (mark, diameter and length, from 16 units before its middle some 31
        // along the bar, 2.5 high) into the texts of N12 to N14, which stand
        // from 4 units under-left to 5 over-right of their bars: it then
        // starts lower, 2 units at a time, until it is clear of them.
        auto labelAmongN12 = [&](double d) {
            const double f = d * kRadPerDegreePi4, c = std::cos(f), sf = std::sin(f);
            const double lx = x15 + a2 * c / 2 - 16 * u * c;
            const double ly = y15 - a2 * sf / 2 + 16 * u * sf + 1.5 * u / c;
            for (double along = 0; along <= 31 * u; along += u)
                for (const double up : {0.0, 2.5 * u}) {
                    const double X = lx + along * c + up * sf, Y = ly - along * sf + up * c;
                    for (int k = 0; k < 3; ++k) {
                        if (!(rows.run12[k] > 0) || X < rows.x12[k] - 6 * u ||
                            X > rows.x12[k] + rows.run12[k] + 6 * u)
                            continue;
                        const double across = ((X - rows.x12[k]) + (Y - rows.y12)) * 0.7071;
                        if (across > -5 * u && across < 6 * u) return true;
                    }
                }
            return false;
        };
        const double top = y15;
        auto lowered = [&](int n) {
            y15 = DetailBar2::Stepped(top, -2 * u, n);
            deg = lean();
        };
        lowered(zum::core::NearestClearStep(0, 39, {1}, [&](int n) {
                    lowered(n);
                    return !labelAmongN12(deg);
                }).value_or(40));
        q.deg = deg;
        const double phi = deg * kRadPerDegreePi4;
        const double sn = std::sin(phi), cs = std::cos(phi);
        const double x3 = x15 + a2 * cs + a1 * sn, y3 = y15 - a2 * sn + a1 * cs;
        double lx = x15 + a2 * cs / 2 - 16 * u * cs, ly = y15 - a2 * sn / 2 + 16 * u * sn + 1.5 * u / cs;
        // A small drawing brings the label's start to the hook's value over
        // the bar's start: the label slides down the bar until it keeps half
        // a unit clear of it. Where it then runs past the bar onto the
        // value of the hook at its end, its parts stand closer, 2 units
        // apart, and it slides from its place again.
        const TurnedText2 hook{x15 - 2 * u, y15 + 2 * u, TextRunTrueType(Num(a1), h) + 0.5 * u, h, 0};
        const TurnedText2 endHook{x3 + u, y3 - 2.5 * u, ::WidestRun(Num(a1), h) + u, h + u, 0};
        auto slid = [&](double lengthAt, double& x, double& y) {
            const double run = lengthAt + TextRunTrueType(p.Length(), h);
            const double x0 = x, y0 = y;
            auto along = [&](int n) {
                x = DetailBar2::Stepped(x0, 0.5 * u * cs, n);
                y = DetailBar2::Stepped(y0, -0.5 * u * sn, n);
            };
            along(zum::core::NearestClearStep(0, 39, {1}, [&](int n) {
                      along(n);
                      return !TurnedText2{x, y, run, h, -deg}.Overlaps(hook);
                  }).value_or(40));
            return TurnedText2{x, y, lengthAt + ::WidestRun(p.Length(), h), h, -deg};
        };
        const double x0 = lx, y0 = ly;
        q.label = slid(q.diameterAt + q.lengthAfter, lx, ly);
        if (q.label.Overlaps(endHook)) {
            q.diameterAt = ::WidestRun(p.Mark(), h) + 2 * u;
            q.lengthAfter = ::WidestRun(diameter, h) + 2 * u;
            lx = x0, ly = y0;
            q.label = slid(q.diameterAt + q.lengthAfter, lx, ly);
        }
        q.lx = lx;
        q.ly = ly;
        return q;
    };
    const std::vector<zum::core::TurnedBox> slope = N10LeftSlopeMarks(*this);
    auto meetsSlope = [&](const Place& q, double margin) {
        // The label larger by the margin all round.
        const double t = -q.deg / kToDegrees;
        const TurnedText2 wide{q.label.x - margin * (std::cos(t) - std::sin(t)),
                               q.label.y - margin * (std::sin(t) + std::cos(t)), q.label.run + 2 * margin,
                               h + 2 * margin, -q.deg};
        return std::any_of(slope.begin(), slope.end(),
                           [&](const zum::core::TurnedBox& m) { return zum::core::TurnedBoxesMeet(wide.Box(), m, 0); });
    };
    Place q = placed(0.06 * m_L + m_sheetWidth);
    if (meetsSlope(q, 0))
        while (meetsSlope(q, u) && q.x15 - 0.5 * u - 2 * u >= 90 * u) q = placed(q.x15 - 0.5 * u);

    const double x15 = q.x15, y15 = q.y15, deg = q.deg;
    const double phi = deg * kRadPerDegreePi4;
    const double sn = std::sin(phi), cs = std::cos(phi);
    const double x2 = x15 + a2 * cs, y2 = y15 - a2 * sn;
    const double x3 = x2 + a1 * sn, y3 = y2 + a1 * cs;
    p.Bar({{x15 + a1 * sn, y15 + a1 * cs}, {x15, y15}, {x2, y2}, {x3, y3}});
    p.Number(x3 + 1.5 * u, y3 - 2 * u, a1);
    p.Number(x15 - 2 * u, y15 + 2 * u, a1);
    p.Text(q.lx, q.ly, p.Mark(), -deg);
    const double fx = q.lx + q.diameterAt * cs, fy = q.ly - q.diameterAt * sn;
    p.Text(fx, fy, diameter, -deg);
    p.Text(fx + q.lengthAfter * cs, fy - q.lengthAfter * sn, p.Length(), -deg);
    p.Number(x15 + a2 * cs / 2 - 6 * u * cs, y15 - a2 * sn / 2 + 6 * u * sn - 4 * u / cs, a2, -deg);
}

// The four haunch ties of the top corners, side by side right of N11.
void CRebarDrawing::DrawBarDetail2_N16to19(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2);
    const FirstRowPlaces2 ties = FirstRowPlaces(*this);
    const double s = ties.s, x16 = ties.x16;
    const int k = bar.mark == "N16" ? 0 : bar.mark == "N17" ? 1 : bar.mark == "N18" ? 2 : 3;
    const double x = x16 + k * s;
    const double y = TieY(*this, a2) + ties.Rise(k);
    const double pp = 0.707 * a2;
    p.Bar({{x - u, y + u}, {x, y}, {x + pp, y + pp}, {x + pp - u, y + pp + u}});
    p.Number(x + pp + u, y + pp + 1.5 * u, a1, 45);
    p.Number(x - 4 * u, y - 5 * u, a1, 45);
    const double mx = x + pp / 2 - u, my = y + pp / 2 - 8 * u;
    p.Text(mx, my, p.Mark(), 45);
    p.Text(mx + 5 * u, my + 5 * u, platform::StrFormat("Ф%.0lf", p.d()), 45);
    p.Number(x + pp / 2 - 4.5 * u, y + pp / 2 - 1.5 * u, a2, 45);
}

// The distribution bars, upright in the left margin. A bar longer than the
// room above the section is cut 20u above it; its texts keep its length.
void CRebarDrawing::DrawBarDetail2_N24to26(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2);
    const FrameBarRows2& rows = m_frameBars2;
    const double x = bar.mark == "N24" ? 43 * u : bar.mark == "N25" ? 61 * u : 79 * u;
    const double y0 = rows.y[0];
    const double yb = std::max(y0 - a2, rows.y[7] + 20 * u);
    p.Bar({{x + a1, y0}, {x + a1, yb}, {x + a1, yb}, {x + 2 * a1, yb}});
    p.Number(x + 2 * a1 - 2 * u, yb - 4 * u, a1);
    p.Number(x + 2 * a1 - 2 * u, y0 + 1.5 * u, a1);
    const double ym = y0 - (y0 - yb) / 2;
    p.Label(x - 1.5 * u, ym - 20 * u, p.Length("  L=%.0lf"), 16, 90);
    p.Number(x + 4 * u, ym - 6 * u, a2, 90);
}
