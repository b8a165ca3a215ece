// The stirrup detail of the three-span frame: the stirrup block with its
// hook allowances and the inner heights of the stirrups of both slabs and
// both walls, the length rule of the stirrups in the sloped top haunches of
// the edge spans and of the middle span with their counts ("3SK.NST"), the
// drawing's total of haunch stirrups, and for layouts other than "ZH" the
// sketch of the slab's longitudinal bars with its spacing chain.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"

using zum::core::StirrupHookLong;
using zum::core::StirrupHookShort;
using zum::core::kRadPerDegreePi7;
using zum::core::kStirrupHooksText;
using zum::rebar_drawing::AsWritten;
using zum::rebar_drawing::DetailRules;
using zum::rebar_drawing::HaunchStirrupCount;
using zum::rebar_drawing::HaunchStirrupRule;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::kNoHaunchStirrups;
using zum::rebar_drawing::TextRunTrueType;
using zum::rebar_drawing::Truncated;

namespace {
using platform::StrFormat;
}  // namespace

void CRebarDrawing::DrawHaunchStirrups3() {
    // The skew in radians, pi taken as 3.1415927.
    m_afRad = m_AF * kRadPerDegreePi7;
    const double u = m_scale, L = m_L, c = m_HC, sp = m_ZB, theta = m_afRad;
    const double ds = m_dStirrup;

    // The racks of the drawing as the bar computation counted them.
    std::array<double, 3> widening = m_tableWidening3;
    {
        const auto& r = read_ranges::kTableWidening;
        if (!TakeWorkValues("3TTT.NST", {{{widening[0], r[0]}, {widening[1], r[1]}, {widening[2], r[2]}}})) return;
    }
    const double n = widening[2];
    // The longitudinal bars' spacing of the sketch.
    const double wS = m_slabLayout == "XE" ? Truncated(sp / std::sin(theta)) : sp;

    m_plineWidth = 0.6 * u;
    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    m_layer = "C";
    auto text = [&](double x, double y, double height, const std::string& t) {
        m_textHeight = height * u;
        TextAt(x, y, t);
    };
    auto text2 = [&](double x, double y, double height, const std::string& t) {
        m_textHeight = height * u;
        Text2At(x, y, t);
    };
    const double a5 = Truncated(StirrupHookShort(ds)), a7 = Truncated(StirrupHookLong(ds));

    // The stirrup block, its hook allowances and the inner heights of the
    // stirrups of the top slab, bottom slab, edge wall and middle wall.
    const double X0 = 0.5 * L + 165 * u, Y0 = 140 * u;
    m_anchorX = X0;
    m_anchorY = Y0;
    InsertBlock("GJ", X0, Y0, "C");
    text(X0 - 18.5 * u, Y0 - 14 * u, 2.5, "(" + Num(a5) + ")");
    text(X0 + 126 * u, Y0 - 14 * u, 2.5, "(" + Num(a7) + ")");
    const double hT = Truncated(m_D1 - 2 * (c - ds));
    const double hB = Truncated(m_D2 - 2 * (c - ds));
    const double hW = Truncated(m_H1 - 2 * (c / std::sin(theta) - ds) + 0.5);
    const double hM = Truncated(m_H2 - 2 * (c / std::sin(theta) - ds) + 0.5);
    const double heights[] = {hT, hB, hW, hM};
    for (int k = 0; k < 4; ++k) text(X0 + (26 + 23 * k) * u, Y0 + 31.8 * u, 4.5, Num(heights[k]));

    // The stirrups of the haunches: adjacent racks are staggered, so a group
    // of two racks is counted; stirrup I of a haunch is shorter by the
    // haunch slope over one spacing.
    const double Rx = X0 + 145 * u, Ry = Y0 + 50 * u;
    text2(Rx - 5 * u, Ry, 5, "因相邻排架箍筋相错布置,故梗胁内");
    text2(Rx - 5 * u, Ry - 6 * u, 5, "箍筋数量均以两个排架为一计算组.");
    text2(Rx - 5 * u, Ry - 12 * u, 5, "边跨斜梗胁内箍筋的长度计算如下:");
    // The stirrups the bar computation left out of the top slab's row and
    // holds in its total: the edge spans' four haunches, the middle span's two.
    const std::vector<HaunchStirrupRule> rules = DetailRules(m_haunchStirrupRules, 2);
    // Haunches that hold no stirrups have no rule: the detail says so.
    auto rule = [&](double y, const HaunchStirrupRule& r) {
        if (r.count < 1) {
            text(Rx + 5 * u, y, 3.5, kNoHaunchStirrups);
            return;
        }
        text(Rx + 5 * u, y, 3.5, std::string("L(I)=H0(I)+") + kStirrupHooksText);
        text(Rx + 5 * u, y - 5.5 * u, 3.5, StrFormat("   =%s-%s*I", Num(r.first).c_str(), Num(r.step).c_str()));
        text(Rx + 55 * u, y - 5.5 * u, 3.5, "(I=1~" + Num(r.count) + ")");
        text2(Rx + 5 * u, y - 11.2 * u, 4.2, "每组排架的总根数");
        text(Rx + 48 * u, y - 10.9 * u, 3.5, "=" + Num(r.GroupCount()));
    };
    rule(Ry - 17 * u, rules[0]);
    text2(Rx - u, Ry - 34.4 * u, 5, "中跨斜梗胁内箍筋的长度计算如下:");
    rule(Ry - 39.4 * u, rules[1]);
    // The total's three parts stand one after another, each at least where
    // the one before ends in the widest font.
    const std::string scope = m_countMode == "MI" ? "每延米" : "全桥", caption = "梗胁内箍筋总根数";
    const double xCaption = Rx - u + std::max(11.25 * u, TextRunTrueType(scope, 5 * u) + 0.7 * u);
    const double xTotal = std::max(Rx + 60.25 * u, xCaption + TextRunTrueType(caption, 5 * u) + 0.5 * u);
    text2(Rx - u, Ry - 56.8 * u, 5, scope);
    text2(xCaption, Ry - 56.8 * u, 5, caption);
    text(xTotal, Ry - 56.2 * u, 3.5, "=" + Num(HaunchStirrupCount(rules, n)));

    // The sketch of the slab's longitudinal bars; the layout drawing shows
    // them for "ZH".
    if (m_slabLayout == "ZH" || m_slabLayout == "zh") return;
    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    double X1 = 0.5 * L + 105 * u, Y1 = 90 * u;
    // The nearest whole count of spacings between the outermost bars, less
    // one where its chain would reach past the frame's ends.
    double N = Truncated((L - 2 * m_wallBarOffset) / wS + 0.5);
    if (N > 0 && N * wS >= L) --N;
    const double T = N * wS;
    const double eA = 0.5 * (L - T), eB = (L - T) - eA;
    const std::string sN = Num(N), sT = Num(T), sA = StrFormat("%.1lf", eA), sB = StrFormat("%.1lf", eB);
    // Clear of a quantity table that reaches down to the sketch ("3TYN.NST").
    if (!TakeQuantityTableBottom()) return;
    if (m_tableY >= 160 * u) X1 += 50 * u;
    auto chain = [&](double spacing) { return StrFormat("@%.0lfX%s=%s", spacing, sN.c_str(), sT.c_str()); };
    if (m_slabLayout == "XE" && theta < 1.5707963) {
        InsertBlock("XE2", X1, Y1, "C");
        m_textAngle = -30;
        TextAt(X1 + 68 * u, Y1 - 50 * u, Num(sp));
        m_textAngle = 0;
        TextAt(X1 + 91 * u, Y1 - 50.5 * u, Num(wS));
        SkewSketchValues(X1, Y1, Num(L), sA, sB, chain(wS));
    } else if (m_slabLayout == "XE") {
        InsertBlock("XE1", X1, Y1, "C");
        m_textAngle = 30;
        TextAt(X1 + 62.5 * u, Y1 - 53 * u, Num(sp));
        m_textAngle = 0;
        TextAt(X1 + 38.5 * u, Y1 - 50.5 * u, Num(wS));
        SkewSketchValues(X1, Y1, Num(L), sA, sB, chain(wS));
    } else {
        X1 += 20 * u;
        Y1 += 5 * u;
        InsertBlock("XE0", X1, Y1, "C");
        TextAt(X1 + 2.3 * u, Y1 - 58.2 * u, sA);
        TextAt(X1 + 102.3 * u, Y1 - 58.2 * u, sB);
        TextAt(X1 + 40 * u, Y1 - 58.2 * u, chain(sp));
        TextAt(X1 + 50 * u, Y1 - 66 * u, Num(L));
    }
}
