// The stirrup detail of the two-cell frame right of the frame: the stirrup
// block with the hook allowances and the stirrup heights of the slabs and
// walls, the length rule of the stirrups in the sloped top haunches with
// their counts, and for layouts other than "ZH" the sketch of the slab's
// longitudinal bars with its spacing chain. It leaves the skew in radians
// and the quantity table's bottom for the notes.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/bar_bending.h"
#include "core/project_globals.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"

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
}  // namespace

void CRebarDrawing::DrawHaunchStirrups2() {
    const double u = m_scale;
    const double L = m_L, ZB = m_ZB, HC = m_HC;
    const int nR = CountOf(m_B * 0.008);
    m_rackCount = nR;
    const int d = m_dStirrup;
    const double a = Truncated(StirrupHookShort(d)), b = Truncated(StirrupHookLong(d));
    if (!TakeFrameAxes()) return;
    const double theta = m_afRad;
    const double e = m_aWall;    // the outermost longitudinal bar from each end of the frame
    const double sXE = Truncated(ZB / std::sin(theta));
    const bool skewBars = m_slabLayout == "XE";
    const double s = skewBars ? sXE : ZB;

    // The stirrup block, then its hook allowances and the stirrup heights.
    m_layer = "C";
    m_textAngle = 0;
    const double X0 = L + 165 * u, Y0 = m_slabLayout == "ZH" ? 230 * u : 260 * u;
    m_anchorX = X0;
    m_anchorY = Y0;
    InsertBlock("GJ", X0, Y0, "C");
    auto text = [&](double x, double y, double height, const std::string& t) {
        m_textHeight = height * u;
        TextAt(x, y, t);
    };
    text(X0 - 18.5 * u, Y0 - 14 * u, 2.5, StrFormat("(%0.lf)", a));
    text(X0 + 126 * u, Y0 - 14 * u, 2.5, StrFormat("(%0.lf)", b));
    const double hT = Truncated(m_D1 - 2 * (HC - d));
    text(X0 + 26 * u, Y0 + 31.8 * u, 4.5, Num(hT));
    text(X0 + 49 * u, Y0 + 31.8 * u, 4.5, Num(Truncated(m_D2 - 2 * (HC - d))));
    text(X0 + 72 * u, Y0 + 31.8 * u, 4.5, Num(Truncated(m_H1 - 2 * (HC / std::sin(theta) - d))));
    text(X0 + 95 * u, Y0 + 31.8 * u, 4.5, Num(Truncated(m_H2 - 2 * (HC / std::sin(theta) - d))));

    // The stirrups of the sloped haunches: adjacent racks are staggered, so
    // a group of two racks is counted; stirrup I of a haunch is shorter by
    // the haunch slope over one spacing.
    const double Xn = X0 + 130 * u, Yn = Y0 + 50 * u;
    text(Xn, Yn, 5, "因相邻排架箍筋相错布置，故梗胁内");
    text(Xn, Yn - 7 * u, 5, "箍筋数量均以两个排架为一计算组。 ");
    text(Xn, Yn - 14 * u, 5, "斜梗胁内箍筋的长度计算如下;");
    // The stirrups the bar computation left out of the top slab's row and
    // holds in its total, in the four haunches.
    const std::vector<HaunchStirrupRule> rules = DetailRules(m_haunchStirrupRules, 1);
    const HaunchStirrupRule& rule = rules.front();
    // Haunches that hold no stirrups have no rule: the detail says so.
    if (rule.count < 1) {
        text(Xn + 5 * u, Yn - 19.5 * u, 3.5, kNoHaunchStirrups);
    } else {
        text(Xn + 5 * u, Yn - 19.5 * u, 3.5, std::string("L(I)=H0(I)+") + kStirrupHooksText);
        text(Xn + 5 * u, Yn - 25 * u, 3.5, StrFormat("   =%.0lf-%s*I", rule.first, Num(rule.step).c_str()));
        text(Xn + 55 * u, Yn - 25 * u, 3.5, "(" + StrFormat("I=1~%.0lf", rule.count) + ")");
        text(Xn + 5 * u, Yn - 31.2 * u, 4.2, "每组排架的总根数=" + Num(rule.GroupCount()));
    }
    text(Xn, Yn - 38.2 * u, 5, "全桥");
    text(Xn + 13.5 * u, Yn - 38.2 * u, 5, "梗胁内箍筋总根数");
    text(Xn + 63.5 * u, Yn - 37.6 * u, 3.5, "=" + Num(HaunchStirrupCount(rules, nR)));

    // The quantity table's bottom as the table wrote it to "2TYN.NST".
    if (!TakeQuantityTableBottom()) return;

    // The sketch of the slab's longitudinal bars; the layout drawing shows
    // them for "ZH".
    if (m_slabLayout == "ZH" || m_slabLayout == "zh") return;
    double X = L + 170 * u, Y = 200 * u;
    // The nearest whole count of spacings between the outermost bars, less
    // one where its chain would reach past the frame's ends.
    int n = CountOf((L - 2 * e) / s + 0.5);
    if (n > 0 && n * s >= L) --n;
    const double t = n * s;
    const double c = (L - t) / 2;
    if (m_tableY >= 160 * u) X += 50 * u;
    const std::string end = StrFormat("%.1lf", c);
    const std::string chain = "@" + Num(s) + "X" + StrFormat("%d", n) + "=" + Num(t);
    m_textHeight = 2.5 * u;
    if (!skewBars) {
        X += 20 * u;
        Y += 5 * u;
        InsertBlock("XE0", X, Y, "C");
        TextAt(X + 2.3 * u, Y - 58.2 * u, end);
        TextAt(X + 102.3 * u, Y - 58.2 * u, end);
        TextAt(X + 40 * u, Y - 58.2 * u, chain);
        TextAt(X + 50 * u, Y - 66 * u, Num(L));
    } else if (theta >= 1.5707963) {
        InsertBlock("XE1", X, Y, "C");
        m_textAngle = 30;
        TextAt(X + 62.5 * u, Y - 53 * u, Num(ZB));
        m_textAngle = 0;
        TextAt(X + 38.5 * u, Y - 50.5 * u, Num(s));
        SkewSketchValues(X, Y, Num(L), end, end, chain);
    } else {
        InsertBlock("XE2", X, Y, "C");
        m_textAngle = -30;
        TextAt(X + 68 * u, Y - 50 * u, Num(ZB));
        m_textAngle = 0;
        TextAt(X + 91 * u, Y - 50.5 * u, Num(s));
        SkewSketchValues(X, Y, Num(L), end, end, chain);
    }
}
