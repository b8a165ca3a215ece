// The stirrup detail of the four-span structure drawing: the stirrup block
// with the hook allowances and the inner sizes of the ties of slabs and
// walls, the length rule and counts of the ties standing in the sloped top
// haunches of the edge and middle spans, and, for slab bars laid along the
// skew or square to a square frame, the plan of the slab's longitudinal bars
// with their spacing chain.
#include <algorithm>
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

void CRebarDrawing::DrawHaunchStirrups4() {
    const double u = m_scale;
    m_afRad = m_AF * kRadPerDegreePi7;
    TakeFrameGeometry4();
    // The racks, as the bar computation counted them and wrote them to
    // "4TTT.NST" after the table's widening flags.
    {
        const auto& r = read_ranges::kTableWidening;
        double wideCount = m_countColumnWide, wideTotal = m_totalColumnWide;
        if (!TakeWorkValues("4TTT.NST", {{{wideCount, r[0]}, {wideTotal, r[1]}, {m_rackCount, r[2]}}})) return;
    }
    const double n = m_rackCount;

    // The stirrups of the detail are the ties of the schedule.
    const double d = m_dStirrup, HC = m_HC, sinAf = std::sin(m_afRad);
    const double h1 = Truncated(StirrupHookShort(d)), h2 = Truncated(StirrupHookLong(d));
    const double t1 = Truncated(m_D1 - 2 * (HC - d)), t2 = Truncated(m_D2 - 2 * (HC - d));
    auto wallTie = [&](double thickness) { return Truncated(thickness - 2 * (HC / sinAf - d) + 0.5); };
    const double t3 = wallTie(m_H1), t4 = wallTie(m_H2), t5 = wallTie(m_H3);
    const double spacing = m_slabLayout == "XE" ? Truncated(m_ZB / sinAf) : m_ZB;
    const double xR = (m_L + m_L2) / 2 + CornerBarsShift4() + WallLoopShift4();

    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    // Every block and text of the detail goes on the lower-case "c".
    m_layer = "c";
    auto text = [&](double x, double y, double height, const std::string& t) {
        m_textHeight = height * u;
        TextAt(x, y, t);
    };
    auto text2 = [&](double x, double y, double height, const std::string& t) {
        m_textHeight = height * u;
        Text2At(x, y, t);
    };

    m_anchorX = xR + 185 * u;
    m_anchorY = 140 * u;
    const double X = m_anchorX, Y = m_anchorY;
    InsertBlock("GJ", X, Y, m_layer);
    text(X - 18.5 * u, Y - 14 * u, 2.5, "(" + Num(h1) + ")");
    text(X + 126 * u, Y - 14 * u, 2.5, "(" + Num(h2) + ")");
    // The inner sizes stand in the block's bottom row, beside its "H0"
    // (the row runs from 30 to 37.5 above the insertion point, under the
    // row of the marks N21 to N25).
    const double sizes[] = {t1, t2, t3, t4, t5};
    const double columns[] = {14, 37, 60, 83, 106};
    for (int i = 0; i < 5; ++i) text(X + columns[i] * u, Y + 31.8 * u, 4.5, Num(sizes[i]));

    // The ties in the haunches: neighbouring racks are staggered, so two
    // racks make a group; tie I of a haunch is shorter by the haunch slope
    // over one spacing.
    const double xC = X + 145 * u;
    double y = Y + 52 * u;
    text2(xC, y, 5, "因相邻排架箍筋相错布置,故梗胁内箍");
    y -= 6.5 * u;
    text2(xC, y, 5, "筋数量均以两个排架为一计算组。");
    y -= 6.5 * u;
    text2(xC, y, 5, "边跨斜梗胁内箍筋的长度计算如下;");
    // The ties the bar computation left out of the top slab's row and holds
    // in its total: four haunches of the edge spans, four of the middle spans.
    const std::vector<HaunchStirrupRule> rules = DetailRules(m_haunchStirrupRules, 2);
    // A haunch that holds no ties (none, or shorter than two spacings) has
    // no rule: its heading says so.
    auto rule = [&](const HaunchStirrupRule& r) {
        const double first = r.first, step = r.step, m = r.count;
        if (m < 1) {
            y -= 5.5 * u;
            text(xC + 5 * u, y, 3.5, kNoHaunchStirrups);
            return;
        }
        y -= 5 * u;
        text(xC + 5 * u, y, 3.5, std::string("L(I)=H0(I)+") + kStirrupHooksText);
        y -= 5.5 * u;
        text(xC + 5 * u, y, 3.5, "   =" + Num(first) + "-" + Num(step) + "*I");
        text(xC + 55 * u, y, 3.5, "(I=1~" + Num(m) + ")");
        y -= 5.7 * u;
        text2(xC + 5 * u, y, 4.2, "每组排架的总根数");
        text(xC + 45 * u, y + 0.3 * u, 3.5, "=" + Num(r.GroupCount()));
    };
    rule(rules[0]);
    y -= 6.5 * u;
    text2(xC, y, 5, "中跨斜梗胁内箍筋的长度计算如下:");
    rule(rules[1]);
    y -= 6.5 * u;
    // The total's three parts stand one after another, each at least where
    // the one before ends in the widest font.
    const std::string scope = m_countMode == "MI" ? "每延米" : "全桥", caption = "梗胁内箍筋总根数 ";
    const double xCaption = xC + std::max(10.5 * u, TextRunTrueType(scope, 5 * u) + 0.7 * u);
    const double xTotal = std::max(xC + 60.5 * u, xCaption + TextRunTrueType(caption, 5 * u) + 0.5 * u);
    text2(xC, y, 5, scope);
    text2(xCaption, y, 5, caption);
    text(xTotal, y + 0.6 * u, 3.5, "=" + Num(HaunchStirrupCount(rules, n)));

    // The plan of the slab's longitudinal bars; the layout drawing shows
    // them for "ZH".
    if (m_slabLayout == "ZH" || m_slabLayout == "zh") return;
    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    m_anchorX = xR + 135 * u;
    m_anchorY = 90 * u;
    const double c = Truncated((m_L - 2 * m_aWall) / spacing);
    const double total = c * spacing;
    const double e1 = (m_L - total) * 0.5, e2 = (m_L - total) - e1;
    const std::string end1 = StrFormat("%.1lf", e1), end2 = StrFormat("%.1lf", e2);
    if (!TakeQuantityTableBottom()) return;
    if (m_tableY >= 160 * u) m_anchorX += 50 * u;
    auto chain = [&](double step) { return "@" + Num(step) + "X" + Num(c) + "=" + Num(total); };
    auto at = [&](double dx, double dy, const std::string& t) { text(m_anchorX + dx * u, m_anchorY + dy * u, 2.5, t); };
    auto rotated = [&](double dx, double dy, double angle, const std::string& t) {
        m_textAngle = angle;
        at(dx, dy, t);
        m_textAngle = 0;
    };
    if (m_slabLayout == "XE" || m_slabLayout == "xe") {
        m_anchorX -= 30 * u;
        if (m_afRad < 1.5707963) {
            InsertBlock("XE2", m_anchorX, m_anchorY, m_layer);
            rotated(68, -50, -30, Num(m_ZB));
            at(91, -50.5, Num(spacing));
            SkewSketchValues(m_anchorX, m_anchorY, Num(m_L), end1, end2, chain(spacing));
        } else {
            InsertBlock("XE1", m_anchorX, m_anchorY, m_layer);
            rotated(62.5, -53, 30, Num(m_ZB));
            at(38.5, -50.5, Num(spacing));
            SkewSketchValues(m_anchorX, m_anchorY, Num(m_L), end1, end2, chain(spacing));
        }
    } else {
        InsertBlock("XE0", m_anchorX, m_anchorY, m_layer);
        at(50, -66, Num(m_L));
        at(2.3, -58.2, end1);
        at(102.3, -58.2, end2);
        at(40, -58.2, chain(m_ZB));
    }
}
