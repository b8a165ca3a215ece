// The stirrup detail of two unequal spans: the detail block "GJ" with the
// stirrup heights of the top and bottom slab, the walls and the middle
// wall; how the ties inside the sloping top haunches are counted and how
// long they are (I over the left haunches, K over the right ones, as the
// bar computation left them out of the top slab's row); and, for slab bars
// not laid square to the frame, the sketch of the slab's longitudinal bars.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/two_unequal/structure_data_2u.h"

using zum::core::StirrupHookLong;
using zum::core::StirrupHookShort;
using zum::core::kRadPerDegreePi4;
using zum::core::kStirrupHooksText;
using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::DetailRules;
using zum::rebar_drawing::HaunchStirrupCount;
using zum::rebar_drawing::HaunchStirrupRule;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::kNoHaunchStirrups;
using zum::rebar_drawing::Truncated;

namespace {

using platform::StrFormat;


}  // namespace

void CRebarDrawing::DrawHaunchStirrups2U() {
    BarPen pen(*this);
    const double u = m_scale, L = m_L, s = m_ZB, cover = m_HC;
    const double skew = m_AF * kRadPerDegreePi4;
    const double sinA = std::sin(skew);
    m_rackCount = Truncated(m_B * 0.008);
    const std::string sS = Num(s);
    const double d = m_dStirrup;
    const double a5 = Truncated(StirrupHookShort(d)), a7 = Truncated(StirrupHookLong(d));
    m_skewSlabBarSpacing = Truncated(s / sinA);
    const bool alongSkew = m_slabLayout == "XE";
    const double groupSpacing = alongSkew ? m_skewSlabBarSpacing : s;
    const std::string sW = Num(groupSpacing);

    // Stirrup heights between the bar layers.
    const double hT = Truncated(m_D1 - 2 * (cover - d));
    const double hB = Truncated(m_D2 - 2 * (cover - d));
    const double hW = (Truncated(m_H1 - 2 * (cover / sinA - d)) + Truncated(m_H3 - 2 * (cover / sinA - d))) / 2;
    const double hM = Truncated(m_H2 - 2 * (cover / sinA - d));

    m_plineWidth = 0.6 * u;
    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    m_layer = "C";
    const bool squareToFrame = m_slabLayout == "ZH";
    const double X0 = 165 * u + L + m_detailRowShift2U - 11.6 * u, Y0 = squareToFrame ? 272 * u : 302 * u;
    InsertBlock("GJ", X0, Y0, m_layer);
    pen.Text(X0 - 18.5 * u, Y0 - 14 * u, StrFormat("(%.0lf)", a5));
    pen.Text(X0 + 126 * u, Y0 - 14 * u, StrFormat("(%.0lf)", a7));
    m_textHeight = 4.5 * u;
    const double heights[] = {hT, hB, hW, hM};
    for (int i = 0; i < 4; ++i) pen.Number(X0 + (26 + 23 * i) * u, Y0 + 31.8 * u, heights[i]);
    pen.Line(X0 + 72 * u, Y0 + 37.3 * u, X0 + 83.5 * u, Y0 + 37.3 * u);

    // How the ties inside the top haunches are counted and how long they
    // are: those the bar computation left out of the top slab's row and
    // holds in its total, I over the two haunches of the left span, K over
    // the two of the right span, each span with its own rule.
    const std::vector<HaunchStirrupRule> rules = DetailRules(m_haunchStirrupRules, 2);
    // A rule for each span: the block starts higher than one rule would and
    // keeps its lines close, so that the total stands clear above the hook
    // dimension of the stirrup sketch beside it.
    m_textHeight = 5 * u;
    double y = Y0 + 56 * u;
    for (const char* line : {"因相邻排架箍筋相错布置，故梗胁内", "箍筋数量均以两个排架为一计算组。 "}) {
        pen.Text(X0 + 130 * u, y, line);
        y -= 6 * u;
    }
    struct SpanRule {
        const char* caption;
        const char* index;
        const HaunchStirrupRule& rule;
    };
    const SpanRule spans[] = {{"左跨斜梗胁内箍筋的长度计算如下:", "I", rules[0]},
                              {"右跨斜梗胁内箍筋的长度计算如下:", "K", rules[1]}};
    for (const SpanRule& span : spans) {
        m_textHeight = 5 * u;
        pen.Text(X0 + 130 * u, y, span.caption);
        m_textHeight = 3.5 * u;
        y -= 5 * u;
        // Haunches that hold no stirrups have no rule: the detail says so.
        if (span.rule.count < 1) {
            pen.Text(X0 + 135 * u, y, kNoHaunchStirrups);
            y -= 16.2 * u;
            continue;
        }
        pen.Text(X0 + 135 * u, y, StrFormat("L(%s)=H0(%s)+", span.index, span.index) + kStirrupHooksText);
        y -= 5 * u;
        pen.Text(X0 + 135 * u, y,
                 StrFormat("   =%s-%s*%s", Num(span.rule.first).c_str(), Num(span.rule.step).c_str(), span.index));
        pen.Text(X0 + 185 * u, y, StrFormat("(%s=1~%s)", span.index, Num(span.rule.count).c_str()));
        m_textHeight = 4.2 * u;
        y -= 5.2 * u;
        pen.Text(X0 + 135 * u, y, "每组排架的总根数=" + Num(span.rule.GroupCount()));
        y -= 6 * u;
    }
    m_textHeight = 5 * u;
    pen.Text(X0 + 130 * u, y, "全桥");
    pen.Text(X0 + 142 * u, y, "梗胁内箍筋总根数");
    m_textHeight = 3.5 * u;
    pen.Text(X0 + 180 * u, y + 0.6 * u, "=" + Num(HaunchStirrupCount(rules, m_rackCount)));

    // The sketch of the slab's longitudinal bars over the frame length.
    if (squareToFrame || m_slabLayout == "zh") return;
    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    double X1 = 171 * u + L + m_detailRowShift2U, Y1 = 200 * u;
    // The nearest whole count of spacings between the outermost bars, less
    // one where its chain would reach past the frame's ends.
    double n = Truncated((L - (m_H1 + m_H3 - 200 - 2 * m_aWall)) / groupSpacing + 0.5);
    if (n > 0 && n * groupSpacing >= L) --n;
    const double total = n * groupSpacing;
    const double endA = (L - total) / 2, endB = L - total - endA;
    const std::string chain = StrFormat("@%sX%s=%s", sW.c_str(), Num(n).c_str(), Num(total).c_str());
    // The quantity table's bottom edge as its step left it (and wrote it to
    // "2TYN.NST").
    if (!TakeQuantityTableBottom()) return;
    if (m_tableY >= 160 * u) X1 += 16 * u;
    // A skew below a right angle has the acute sketch.
    if (alongSkew && skew < 1.5707963) {
        InsertBlock("XE2", X1, Y1, m_layer);
        pen.Text(X1 + 68 * u, Y1 - 50 * u, sS, -20);
        pen.Text(X1 + 91 * u, Y1 - 50.5 * u, sW);
        SkewSketchValues(X1, Y1, Num(L), Num(endA), Num(endB), chain);
    } else if (alongSkew) {
        InsertBlock("XE1", X1, Y1, m_layer);
        pen.Text(X1 + 62.5 * u, Y1 - 53 * u, sS, 30);
        pen.Text(X1 + 38.5 * u, Y1 - 50.5 * u, sW);
        SkewSketchValues(X1, Y1, Num(L), Num(endA), Num(endB), chain);
    } else {
        X1 += 20 * u;
        Y1 += 5 * u;
        InsertBlock("XE0", X1, Y1, m_layer);
        pen.Number(X1 + 2.3 * u, Y1 - 58.2 * u, endA);
        pen.Number(X1 + 102.3 * u, Y1 - 58.2 * u, endB);
        pen.Text(X1 + 40 * u, Y1 - 58.2 * u, chain);
        pen.Number(X1 + 50 * u, Y1 - 66 * u, L);
    }
}
