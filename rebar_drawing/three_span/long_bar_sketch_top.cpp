// The top slab's lower face on the three-span longitudinal-bar layout sheet,
// between the haunches of each span: the graded short bars at both ends of
// an edge span and of the middle span, the long bars between them, and for
// a span too short for long bars the equal substitute bars that take their
// place. Lengths and counts go into the sheet's totals; the plan inserted at
// (55, 230) gets its labels, the short-bar table its rows N26-1 on.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/three_span/sketch_labels.h"

using zum::core::DistributionBarHooks;
using zum::rebar_drawing::GradedCount;
using zum::rebar_drawing::Truncated;

// The outer faces' margin and the first row's mark come along with the
// face's values; this face works out its own margins and marks its rows.
void CRebarDrawing::DrawLongBarSketchTop3(double d, double, double step, double threshold, double sum0,
                                          double* counter, double middleClearSpan, std::string) {
    const double u = m_scale, sp = m_ZB, Bt = m_skewOffset, ta = std::tan(m_sketchAngle);
    m_sketchBarDiameter = d;
    m_anchorY = 230 * u;
    m_textHeight = 2.5 * u;
    m_textAngle = 0;

    // Edge spans: graded over the skew offset, or over the whole straight
    // length when the span has no long bars.
    const bool edgeShort = m_topEdgeLongBarReach < threshold;
    const double Le = m_edgeClearSpan - 2 * m_A1;
    const double Ne = Truncated((Le + Bt) / sp - 2);
    const double ee = Truncated(((Le + Bt) - Ne * sp + 1) * 0.5);
    const double Fe = Truncated(ta * ee + DistributionBarHooks(d) + 35 - step);
    const double Ue = edgeShort ? Le : Bt;
    const double ne = GradedCount(Ue, ee, sp, -1);
    const double Ke = Ne - 2 * ne + 1;
    const double ge = Truncated((Ue - ee) - sp * ne);
    const double Ge = Truncated(ta * Le + DistributionBarHooks(d) + 70);
    AddGradedBarLength3(ne, sum0, Fe, step, 4);
    if (edgeShort)
        m_shortBarLengthTotal += 2 * Ke * Ge;
    else
        m_innerLongBarCount = Truncated(m_innerLongBarCount + 2 * Ke);

    // The middle span.
    const bool middleShort = m_topMiddleLongBarReach < threshold;
    const double Lm = middleClearSpan - 2 * m_A2;
    const double Nm = Truncated((Lm + Bt) / sp - 1);
    const double em = Truncated(((Lm + Bt) - Nm * sp) * 0.5);
    const double Fm = Truncated(ta * em + DistributionBarHooks(d) + 35 - step);
    const double Um = middleShort ? Lm : Bt;
    const double nm = GradedCount(Um, em, sp, -1);
    *counter = nm;
    const double Km = Nm - 2 * nm + 1;
    const double gm = Truncated((Um - em) - nm * sp);
    const double Gm = Truncated(ta * Lm + DistributionBarHooks(d) + 70);
    if (middleShort) {
        m_innerMiddleBarLength = Gm;
        m_shortBarLengthTotal += Km * Gm;
    } else {
        m_innerLongBarCount += Truncated(Km);
    }
    AddGradedBarLength3(nm, sum0, Fm, step, 2);

    // The labels on the plan, by the plan and its mirror drawing.
    const std::string& block = m_sketchBlockName;
    const bool obtuse = m_AF > 90;
    const bool zt2 = block == "ZT2", zt4 = block == "ZT4", zt6 = block == "ZT6";
    std::vector<SketchLabel> l;
    auto add = [&l](double x, double y, const std::string& text) { l.push_back({x, y, text}); };
    add(74.5, 12, SketchRun(ne, sp));
    add(241, 12, SketchRun(ne, sp));
    if (!(zt6 && !obtuse)) add(51, 12, SketchRun(ge, sp));
    add(218, 12, SketchRun(ge, sp));
    add(166, 12, SketchRun(nm, sp));
    add(134, 12, SketchRun(Nm - 2 * nm, sp));
    add(189.4, 5.6, SketchNumber(em));
    if (zt6) {
        const std::string text = obtuse ? platform::StrFormat("( %.0lf )", ee) : SketchNumber(ee);
        if (obtuse) add(98, 5.6, text);
        add(264.5, 5.6, text);
    } else {
        add(98, 5.6, SketchNumber(ee));
        add(264.5, 5.6, SketchNumber(ee));
        add(125.4, 5.6, SketchRemainder(gm, nm));
    }
    if (zt2) {
        add(49.4, 5.6, SketchRemainder(ge, ne));
        add(216.6, 5.6, SketchRemainder(ge, ne));
    }
    add(165.5, -16.7, SketchCount(nm));
    add(74.5, -16.7, SketchCount(ne));
    add(241.5, -16.7, SketchCount(ne));
    if (zt2 || zt4) add(144, -23.9, SketchNumber(d));
    add(135, -29.1, SketchCount(Km));
    // A one-digit count stands 2 units further left.
    const double keShift = Ke < 10 && Ke > -10 ? 2 : 0;
    add(54.7 - keShift, -29, SketchCount(Ke));
    add(221.7 - keShift, -29, SketchCount(Ke));
    add(103.5, -46.8, SketchCount(nm));
    // Where the run of the edge spans' graded bars stands on the counts' row
    // right of them, a count that would reach within 0.3 units of the run,
    // as the widest font a reader may show it in sets it, moves left to end
    // there.
    const bool runBesideCount = zt4 || (zt6 && obtuse);
    const double countShift =
        runBesideCount ? std::max(0.0, 28.5 + WidestRun(SketchCount(ne), 2.5) - (40 - 0.3)) : 0;
    add(28.5 - countShift, -46.8, SketchCount(ne));
    add(195.5 - countShift, -46.8, SketchCount(ne));
    if (runBesideCount) {
        add(40, -46.8, SketchRun(ne, sp));
        add(207, -46.8, SketchRun(ne, sp));
        add(5.5, -46.8, SketchNumber(ee));
        add(172.5, -46.8, SketchNumber(ee));
    }
    add(80, -57.5, SketchNumber(em));
    add(101, -57.5, SketchRun(nm, sp));
    if (zt2 || zt4) add(157.4, -57.5, SketchRemainder(gm, nm));
    if (zt2 || (zt6 && !obtuse)) {
        add(25, -57.5, SketchRun(ne, sp));
        add(192, -57.5, SketchRun(ne, sp));
        add(5.5, -57.5, SketchNumber(ee));
        add(172.5, -57.5, SketchNumber(ee));
    }
    if (zt2) {
        add(53.6, -57.5, SketchRemainder(ge, ne));
        add(220.6, -57.5, SketchRemainder(ge, ne));
    }
    for (double x : {13.4, 180.4, 52.0, 219.0}) add(x, -64, SketchNumber(m_A1));
    for (double x : {76.0, 156.0}) add(x, -64, SketchNumber(m_A2));
    add(6.4, -70.5, SketchNumber(m_H1));
    add(241.4, -70.5, SketchNumber(m_H1));
    add(33, -70.5, SketchNumber(m_edgeClearSpan));
    add(199.5, -70.5, SketchNumber(m_edgeClearSpan));
    add(74.2, -70.5, SketchNumber(m_H2));
    add(173.2, -70.5, SketchNumber(m_H2));
    add(120, -70.5, SketchNumber(m_middleClearSpan));
    l.push_back({obtuse ? -7 : 284.3, -30,
                 zt6 && obtuse ? platform::StrFormat("( %.0lf )", m_B) : SketchNumber(m_B), 90, 2.5, true});
    WriteSketchLabels(*this, l, obtuse);

    // The table's rows of this face.
    auto row = [&](const char* rowMark, const std::string& count, double length, const std::string& range) {
        m_shortTableRowTop -= 18 * u;
        m_rowCountText = count;
        m_rowLengthText = SketchNumber(length);
        m_rowRangeText = range;
        DrawShortBarRow3(rowMark);
    };
    row("N26-1", SketchNumber(ne) + "X4=" + SketchNumber(4 * ne), Fe, SketchNumber(ne));
    row("N26-2", SketchNumber(nm) + "X2=" + SketchNumber(2 * nm), Fm, SketchNumber(nm));
    if (edgeShort) {
        row("N26-3", SketchNumber(Ke) + "X2=" + SketchNumber(2 * Ke), Ge, "");
        if (middleShort) row("N26-4", SketchNumber(Km), Gm, "");
    }
}
