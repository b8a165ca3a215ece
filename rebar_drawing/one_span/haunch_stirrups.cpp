// The stirrup detail of the single-span frame right of the frame: the
// stirrup block with the hook allowances and stirrup heights, the length
// rule of the stirrups in the sloped top haunches with their counts, and for
// layouts other than "ZH" the sketch of the slab's longitudinal bars with
// its spacing chain.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/project_globals.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/one_span/bar_rows.h"

using zum::core::StirrupHookLong;
using zum::core::StirrupHookShort;
using zum::core::kStirrupHooksText;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::DetailRules;
using zum::rebar_drawing::HaunchStirrupCount;
using zum::rebar_drawing::HaunchStirrupRule;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::kNoHaunchStirrups;
using zum::rebar_drawing::Truncated;

namespace {
using platform::StrFormat;
using DrawnBox = CRebarDrawing::DrawnBox;

// The usual point of the stirrup block on a sheet sheetHeight high.
void DetailPoint(const CRebarDrawing& w, double sheetHeight, double& X0, double& Y0) {
    const double u = w.m_scale, L = w.m_L;
    if (sheetHeight > 430 * u) {
        X0 = L + 179 * u;
        Y0 = w.m_slabLayout == "ZH" ? 242.6 * u : 272.6 * u;
    } else {
        X0 = w.m_slabLayout == "ZH" ? L + 160 * u : L + 205.8 * u;
        Y0 = 142.3 * u;
    }
}

// How far right of X0 the detail at X0, Y0 moves so that its parts keep 2
// units clear of every box given. The parts, in units from the detail's
// point: the stirrup with its allowances, the table of stirrup heights, its
// caption, and the length rule right of them.
double DetailMove(double X0, double Y0, const std::vector<DrawnBox>& boxes, double u) {
    static const DrawnBox kParts[] = {{-18.5, -14, 26, 25}, {10, 25, 102, 51}, {28, 50, 75, 58}, {102, -14, 200, 56}};
    const double gap = 2 * u;
    double moved = 0;
    for (int moves = 0; moves < 8; ++moves) {
        double dx = 0;
        for (const DrawnBox& p : kParts) {
            const DrawnBox part{X0 + moved + p.x0 * u, Y0 + p.y0 * u, X0 + moved + p.x1 * u, Y0 + p.y1 * u};
            for (const DrawnBox& b : boxes)
                if (part.x0 < b.x1 + gap && b.x0 - gap < part.x1 && part.y0 < b.y1 + gap && b.y0 - gap < part.y1)
                    dx = std::max(dx, b.x1 + gap - part.x0);
        }
        if (dx <= 0) break;
        moved += dx;
    }
    return moved;
}
}  // namespace

double StirrupDetailShift1(const CRebarDrawing& w, double sheetHeight) {
    const double u = w.m_scale, L = w.m_L, H = w.m_H;
    const zum::rebar_drawing::BarAxisDistances axes =
        w.BarAxes(std::sin(w.m_AF * zum::core::kRadPerDegreePi4), zum::rebar_drawing::kBarAxesOneTwoSpans);
    const double Lp = L - 2 * axes.wall;
    if (Lp < 7000) return 0;
    // The cranked wall bar N6' as the single-bar drawings place it: its
    // bend radius, hook, height and legs, its point right of the frame at
    // the foot of the section's row.
    const double d = w.m_dMainV, r = 12 * d;
    const double d1 = zum::core::BarHook(d), d2 = H - 2 * axes.outer, d3 = w.m_A1 + w.m_H1 + 350 - r;
    const double AX = std::max(144 * u + Lp, 105 * u + L + 33 * u);
    const BarRowRoom1 room = BarRowRoomOf1(w, sheetHeight, Lp);
    const double g = room.g;
    const double yB =
        sheetHeight - (room.hA + room.hB + room.hC + room.hD + room.margin) - (room.longFrame ? 4 * g : 6 * g);
    const double AY = yB - 34 * u - g - H + 2 * axes.outer;
    // Its bar, values, label group and radii as that drawing notes them
    // (texts 3 units high, by their run in the widest font a reader shows).
    const auto run = [u](const std::string& text) { return zum::rebar_drawing::TextRunTrueType(text, 3 * u); };
    const auto box = [](double x0, double y0, double x1, double y1) { return DrawnBox{x0, y0, x1, y1}; };
    const std::string radius = StrFormat("R=%.0lf", r);
    const CrankedWallBarTexts1 t = CrankedWallBarTextsOf1(u, r, d2);
    const std::vector<DrawnBox> bar = {
        box(AX - r, AY, AX, AY + d2),
        box(AX, AY, AX + d3, AY + d1),
        box(AX, AY + d2 - d1, AX + d3, AY + d2),
        box(AX + d3 - 1.8 * u, AY, AX + d3 - 1.8 * u + run(Num(d1)), AY + 3 * u),
        box(AX + d3 - 1.8 * u, AY + d2, AX + d3 - 1.8 * u + run(Num(d1)), AY + d2 + 3 * u),
        box(AX + d3 / 2 - 2 * u, AY - 4.5 * u, AX + d3 / 2 - 2 * u + run(Num(d3)), AY - 1.5 * u),
        box(AX + d3 / 2 - 2 * u, AY + t.topRunY, AX + d3 / 2 - 2 * u + run(Num(d3)), AY + t.topRunY + 3 * u),
        box(AX - 7 * u, AY + d2 / 2 - 15 * u, AX + 2 * u, AY + d2 / 2 + 25 * u),
        box(AX + 2 * r, AY + t.lowRadiusY, AX + 2 * r + run(radius), AY + t.lowRadiusY + 3 * u),
        box(AX + r, AY + t.highRadiusY, AX + r + run(radius), AY + t.highRadiusY + 3 * u)};
    double X0, Y0;
    DetailPoint(w, sheetHeight, X0, Y0);
    const double move = DetailMove(X0, Y0, bar, u);
    // The quantity table's usual left edge; the length rule ends 200 units
    // right of the detail's point and keeps 2 units clear of the table (a
    // unit more for the bar's lengths as the schedule rounds them).
    const bool tall = sheetHeight >= 430 * u;
    const double table = tall ? L + 395 * u : (w.m_slabLayout == "ZH" ? L + 368 * u : L + 422 * u);
    const double lacking = X0 + move + 200 * u + 3 * u - table;
    return lacking > 0 ? std::ceil(lacking / u) * u : 0;
}

void CRebarDrawing::DrawHaunchStirrups1() {
    m_layer = "C";
    m_textAngle = 0;
    const double u = m_scale;
    const double L = m_L, ZB = m_ZB, HC = m_HC;
    const int nR = CountOf((m_countMode == "MI" ? 1000 : m_B) * 0.008);
    m_rackCount = nR;
    if (!TakeFrameAxes()) return;
    const double theta = m_afRad;
    const double e = m_aWall;
    const double sXE = Truncated(ZB / std::sin(theta) + 0.5);
    const bool skewBars = m_slabLayout == "XE";
    const double s = skewBars ? sXE : ZB;
    const int d = m_dStirrup;
    const double a = Truncated(StirrupHookShort(d)), b = Truncated(StirrupHookLong(d));

    // The stirrup block, then its hook allowances and stirrup heights.
    double X0, Y0;
    DetailPoint(*this, m_sheetHeight, X0, Y0);
    // On long spans the cranked wall bar N6' stands left of the detail; with
    // the slab bars square to the frame the detail's left column (the short
    // hook's allowance) reaches the bar's vertical labels. The detail then
    // moves right until its parts keep 2 units clear of every bar, dimension
    // and label of that drawing; nothing moves where it is clear. The sheet
    // step made the sheet wider, and the quantity table stands further
    // right, where the detail moves so far that it would reach the table.
    if (!m_crankedWallBarBoxes.empty()) X0 += DetailMove(X0, Y0, m_crankedWallBarBoxes, u);
    InsertBlock("GJ", X0, Y0, "C");
    const double hT = Truncated(m_D1 - 2 * (HC - d));
    const double hB = Truncated(m_D2 - 2 * (HC - d));
    const double hW = Truncated(m_H1 - 2 * (HC / std::sin(theta) - d));
    auto text = [&](double x, double y, double height, const std::string& t) {
        m_textHeight = height * u;
        TextAt(x, y, t);
    };
    auto text2 = [&](double x, double y, double height, const std::string& t) {
        m_textHeight = height * u;
        Text2At(x, y, t);
    };
    text(X0 - 18.5 * u, Y0 - 14 * u, 2.5, "(" + Num(a) + ")");
    text(X0 + 126 * u, Y0 - 14 * u, 2.5, "(" + Num(b) + ")");
    text(X0 + 35.7 * u, Y0 + 31.8 * u, 4.5, Num(hT));
    text(X0 + 58.7 * u, Y0 + 31.8 * u, 4.5, Num(hB));
    text(X0 + 81.7 * u, Y0 + 31.8 * u, 4.5, Num(hW));

    // The stirrups of the haunches: adjacent racks are staggered, so a group
    // of two racks is counted; stirrup I of a haunch is shorter by the
    // haunch slope over one spacing. They are those the bar computation
    // left out of the top slab's row and holds in its total.
    const std::vector<HaunchStirrupRule> rules = DetailRules(m_haunchStirrupRules, 1);
    const HaunchStirrupRule& rule = rules.front();
    const double Xn = X0 + 122 * u, Yn = Y0 + 50 * u;
    text2(Xn, Yn, 5, "因相邻排架箍筋相错布置，故梗胁内");
    text2(Xn, Yn - 7 * u, 5, "箍筋数量均以两个排架为一计算组。");
    text2(Xn, Yn - 14 * u, 5, "斜梗胁内箍筋的长度计算如下：");
    // Haunches that hold no stirrups have no rule: the detail says so.
    if (rule.count < 1) {
        text(Xn + 5 * u, Yn - 19.5 * u, 3.5, kNoHaunchStirrups);
    } else {
        text(Xn + 5 * u, Yn - 19.5 * u, 3.5, std::string("L(I)=H0(I)+") + kStirrupHooksText);
        text(Xn + 5 * u, Yn - 25 * u, 3.5, "   =" + Num(rule.first) + "-" + Num(rule.step) + "*I");
        text(Xn + 55 * u, Yn - 25 * u, 3.5, "(I=1~" + Num(rule.count) + ")");
        text2(Xn + 5 * u, Yn - 31.2 * u, 4.2, "每组排架的总根数");
        text(Xn + 45 * u, Yn - 30.9 * u, 3.5, "=" + Num(rule.GroupCount()));
    }
    text2(Xn, Yn - 37.9 * u, 5, m_countMode == "MI" ? "每延米梗胁内箍筋总根数" : "全桥梗胁内箍筋总根数");
    text(Xn + 65 * u, Yn - 37.3 * u, 3.5, "=" + Num(HaunchStirrupCount(rules, nR)));

    // The sketch of the slab's longitudinal bars; the layout drawing shows
    // them for "ZH".
    if (m_slabLayout == "ZH" || m_slabLayout == "zh") return;
    const int n = CountOf((L - 2 * e) / s);
    const double t = n * s;
    const double c = (L - t) / 2;
    double X = m_sheetHeight < 430 * u ? L + 180 * u : L + 118 * u;
    const double Y = m_sheetHeight < 430 * u ? 85 * u : 220 * u;
    // On the tall sheet the sketch stands right of the section, where the
    // cranked wall bar N6' of a thick wall reaches with its lower leg (a
    // wall of 3000 ran it 3686 out, over the sketch's figures). The sketch
    // then moves right until it keeps 2 units clear of every bar, dimension
    // and label of that drawing; its figures start 24 units right of X when
    // the bars lie square to the frame.
    if (m_sheetHeight >= 430 * u) {
        const double left = skewBars ? X : X + 24 * u, bottom = Y - 67 * u, top = Y + 8 * u;
        double dx = 0;
        for (const DrawnBox& b : m_crankedWallBarBoxes)
            if (b.y0 < top && bottom < b.y1) dx = std::max(dx, b.x1 + 2 * u - left);
        X += dx;
    }
    const std::string end = StrFormat("%.1lf", c);
    auto chain = [&](double spacing) { return "@" + Num(spacing) + "X" + StrFormat("%d", n) + "=" + Num(t); };
    m_textHeight = 2.5 * u;
    if (!skewBars) {
        const double Xp = X + 20 * u;
        InsertBlock("XE0", Xp, Y, "C");
        m_textHeight = 2.5 * u;
        TextAt(Xp + 2.3 * u, Y - 58.2 * u, end);
        TextAt(Xp + 102.3 * u, Y - 58.2 * u, end);
        TextAt(Xp + 40 * u, Y - 58.2 * u, chain(ZB));
        TextAt(Xp + 50 * u, Y - 66 * u, Num(L));
    } else if (theta >= 1.5707963) {
        InsertBlock("XE1", X, Y, "C");
        m_textHeight = 2.5 * u;
        m_textAngle = 30;
        TextAt(X + 62.5 * u, Y - 53 * u, Num(ZB));
        m_textAngle = 0;
        TextAt(X + 38.5 * u, Y - 50.5 * u, Num(sXE));
        SkewSketchValues(X, Y, Num(L), end, end, chain(sXE));
    } else {
        InsertBlock("XE2", X, Y, "C");
        m_textHeight = 2.5 * u;
        m_textAngle = -30;
        TextAt(X + 68 * u, Y - 50 * u, Num(ZB));
        m_textAngle = 0;
        TextAt(X + 91 * u, Y - 50.5 * u, Num(sXE));
        SkewSketchValues(X, Y, Num(L), end, end, chain(sXE));
    }
}
