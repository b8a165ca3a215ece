// The bottom slab's upper face on the three-span longitudinal-bar layout
// sheet, between the fillets of each span, as the top slab's lower face:
// graded short bars, long bars, substitute bars for a span without long
// bars. It completes "3ZS.NST" with the inner faces' long-bar count, their
// short-bar metres and the substitute bar of a middle span; labels the plan
// inserted at (55, 100); appends its rows to the short-bar table (numbered
// on from the top slab's rows); and writes the sheet's notes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/three_span/sketch_labels.h"

using zum::core::DistributionBarHooks;
using zum::rebar_drawing::AsWritten;
using zum::rebar_drawing::TextRunTrueType;
using zum::rebar_drawing::GradedCount;
using zum::rebar_drawing::Truncated;

namespace {
// A count as the bottom plans write it: "(12根)".
std::string BottomCount(double n) { return n > 0 ? platform::StrFormat("(%.0lf根)", n) : std::string(); }
}  // namespace

// The bar fields of the bottom slab's upper face that its labels and rows
// show, in an edge span (e) and the middle span (m): the edge distance e,
// the first graded short bar F, the short bars n of one end, the gap g
// beyond them, the long or substitute bars K, the substitute bar G (the
// middle span's bar spaces Nm); an edge span without long bars is short.
// With them the plan block drawn and the top face's spans without long bars.
struct BottomFace3 {
    bool edgeShort;
    double ee, Fe, ne, Ke, ge, Ge;
    double Nm, em, Fm, nm, Km, gm, Gm;
    bool zt3, zt5;
    bool topEdge, topMiddle;
};

// The mark argument names the first row of the table; this face marks its own rows.
void CRebarDrawing::DrawLongBarSketchBottom3(std::string) {
    const double u = m_scale, sp = m_ZB, Bt = m_skewOffset, ta = std::tan(m_sketchAngle);
    const double step = m_gradedStep, d = m_sketchBarDiameter, F3 = m_A3 + m_B3;
    const double t = m_longBarThreshold;
    m_anchorY = 100 * u;
    m_textHeight = 2.5 * u;
    m_textAngle = 0;

    // Only the counts are whole numbers here; margins and lengths keep their fractions.
    const bool edgeShort = m_bottomEdgeLongBarReach < t;
    const double Le = m_edgeClearSpan - 2 * F3;
    const double Ne = Truncated((Le + Bt) / sp - 2);
    const double ee = ((Le + Bt) - Ne * sp) * 0.5;
    const double Fe = ta * ee + DistributionBarHooks(d) + 35 - step;
    const double Ue = edgeShort ? Le : Bt;
    const double ne = GradedCount(Ue, ee, sp, -1);
    const double Ke = Ne - 2 * ne + 1;
    const double ge = (Ue - ee) - ne * sp;
    const double Ge = ta * Le + DistributionBarHooks(d) + 70;
    AddGradedBarLength3(ne, 0, Fe, step, 4);
    if (edgeShort)
        m_shortBarLengthTotal += 2 * Ke * Ge;
    else
        m_innerLongBarCount += 2 * Ke;

    const bool middleShort = m_bottomMiddleLongBarReach < t;
    const double Lm = m_middleClearSpan - 2 * F3;
    const double Nm = Truncated((Lm + Bt) / sp - 1);
    const double em = ((Lm + Bt) - Nm * sp) * 0.5;
    const double Fm = ta * em + DistributionBarHooks(d) + 35 - step;
    const double Um = middleShort ? Lm : Bt;
    const double nm = GradedCount(Um, em, sp, -1);
    const double Km = Nm - 2 * nm + 1;
    const double gm = (Um - em) - nm * sp;
    const double Gm = ta * Lm + DistributionBarHooks(d) + 70;
    AddGradedBarLength3(nm, 0, Fm, step, 2);
    if (middleShort) {
        m_innerMiddleBarLength = Gm;
        m_shortBarLengthTotal += Km * Gm;
    } else {
        m_innerLongBarCount += Km;
    }

    // Inner long bars, inner short-bar metres and the substitute bar of a
    // middle span without long bars (the bottom slab's before the top's).
    m_shortBarLengthTotal *= 0.001;
    if (m_file.IsOpen())
        std::fprintf(m_file, "%.0lf,%.0lf,%.0lf", m_innerLongBarCount, m_shortBarLengthTotal, m_innerMiddleBarLength);
    m_layoutValues3[2] = AsWritten(m_innerLongBarCount, 0);
    m_layoutValues3[3] = AsWritten(m_shortBarLengthTotal, 0);
    m_layoutValues3[4] = AsWritten(m_innerMiddleBarLength, 0);

    // The plan block of this face and the spans of the top face without long bars.
    const std::string& block = m_sketchBlockName;
    const bool zt3 = block == "ZT3", zt5 = block == "ZT5";
    const bool topEdge = m_topEdgeLongBarReach < t, topMiddle = m_topMiddleLongBarReach < t;
    const BottomFace3 face{edgeShort, ee, Fe, ne, Ke, ge, Ge, Nm, em, Fm, nm, Km, gm, Gm, zt3, zt5, topEdge,
                           topMiddle};
    WriteBottomFaceLabels3(face);
    AddBottomFaceRows3(face);
    DrawLongBarNotes3();
}

// The labels on the plan, by the plan and its mirror drawing.
void CRebarDrawing::WriteBottomFaceLabels3(const BottomFace3& face) {
    const double sp = m_ZB, d = m_sketchBarDiameter, F3 = m_A3 + m_B3;
    const double ne = face.ne, ge = face.ge, Ke = face.Ke, ee = face.ee;
    const double Nm = face.Nm, nm = face.nm, Km = face.Km, em = face.em, gm = face.gm;
    const bool zt3 = face.zt3, zt5 = face.zt5, topEdge = face.topEdge, topMiddle = face.topMiddle;
    const bool obtuse = m_AF > 90;
    std::vector<SketchLabel> l;
    auto add = [&l](double x, double y, const std::string& text, double height = 2.5) {
        l.push_back({x, y, text, 0, height});
    };
    const std::string spText = SketchNumber(sp);
    auto run = [&](double n) { return n > 0 ? SketchNumber(n) + "X" + spText : std::string(); };
    add(75, 12, run(ne));
    add(241.5, 12, run(ne));
    add(50, 12, run(ge));
    add(217, 12, run(ge));
    add(174, 12, run(nm));
    add(133, 12, run(Nm - 2 * nm));
    add(197.4, 5.6, SketchNumber(em));
    add(99, 5.6, SketchNumber(ee));
    add(265.5, 5.6, SketchNumber(ee));
    if (zt3 || zt5) add(117.4, 5.6, SketchRemainder(gm, nm));
    if (zt3) {
        add(48.4, 5.6, SketchRemainder(ge, ne));
        add(215.6, 5.6, SketchRemainder(ge, ne));
    }
    // The digits that complete the marks "N26-" of the plan's bar groups,
    // numbered on from the top slab's rows.
    if (zt3 || zt5) {
        const std::string edge = zt5 ? (topMiddle ? "5" : "4") : (topEdge ? "4" : "3");
        const std::string middle = zt5 ? (topMiddle ? "6" : "5") : (topEdge ? "5" : "4");
        add(85.3, -11.4, edge);
        add(252, -11.4, edge);
        add(36.6, -41.9, edge);
        add(204, -41.9, edge);
        add(183.8, -11.5, middle);
        add(105.7, -42.1, middle);
        if (zt5) {
            const std::string substitute = topMiddle ? "7" : "6";
            add(60, -24, substitute);
            add(227, -24, substitute);
        }
    }
    add(173.5, -16.7, BottomCount(nm));
    add(74.5, -16.7, BottomCount(ne));
    add(241.5, -16.7, BottomCount(ne));
    if (zt3 || zt5) add(142.5, -23.9, SketchNumber(d));
    add(134, -29.1, BottomCount(Km));
    // The first edge span's count in three pieces, the second's as one text;
    // a one-digit count moves left.
    const bool oneDigit = Ke < 10 && Ke > -10;
    add(51.5 - (oneDigit ? 2 : 0), -29, "(" + SketchNumber(Ke));
    add(57.5 - (oneDigit ? 4 : 0), -29.2, "根", 3);
    add(60.5 - (oneDigit ? 4 : 0), -29, ")");
    add(218.7, -29, BottomCount(Ke));
    add(95.5, -46.8, BottomCount(nm));
    add(27.5, -46.8, BottomCount(ne));
    add(194.5, -46.8, BottomCount(ne));
    add(74, -57.5, SketchNumber(em));
    add(94, -57.5, run(nm));
    if (zt3 || zt5) add(154, -57.5, SketchRemainder(gm, nm));
    add(25, -57.5, run(ne));
    add(192, -57.5, run(ne));
    add(5.5, -57.5, SketchNumber(ee));
    add(172.5, -57.5, SketchNumber(ee));
    if (zt3) {
        add(55, -57.5, SketchRemainder(ge, ne));
        add(222, -57.5, SketchRemainder(ge, ne));
    }
    for (double x : {12.0, 179.0, 53.6, 220.6, 80.4, 152.4}) add(x, -64, SketchNumber(F3));
    add(6.4, -70.5, SketchNumber(m_H1));
    add(241.4, -70.5, SketchNumber(m_H1));
    add(33, -70.5, SketchNumber(m_edgeClearSpan));
    add(199.5, -70.5, SketchNumber(m_edgeClearSpan));
    add(74, -70.5, SketchNumber(m_H2));
    add(173, -70.5, SketchNumber(m_H2));
    add(117, -70.5, SketchNumber(m_middleClearSpan));
    l.push_back({obtuse ? -7 : 284.3, -30, SketchNumber(m_B), 90, 2.5, true});
    WriteSketchLabels(*this, l, obtuse);
}

// The table's rows of this face.
void CRebarDrawing::AddBottomFaceRows3(const BottomFace3& face) {
    using platform::StrFormat;
    const double u = m_scale;
    const std::string& block = m_sketchBlockName;
    const double Fe = face.Fe, Ge = face.Ge, ne = face.ne, Ke = face.Ke;
    const double Fm = face.Fm, Gm = face.Gm, nm = face.nm, Km = face.Km;
    const bool edgeShort = face.edgeShort, zt5 = face.zt5, topEdge = face.topEdge, topMiddle = face.topMiddle;
    auto row = [&](const char* rowMark, const std::string& count, double length, const std::string& range) {
        m_shortTableRowTop -= 18 * u;
        m_rowCountText = count;
        m_rowLengthText = SketchNumber(length);
        m_rowRangeText = range;
        DrawShortBarRow3(rowMark);
    };
    const std::string edgeCount = StrFormat("%sX4=%s", SketchNumber(ne).c_str(), SketchNumber(4 * ne).c_str());
    const std::string middleCount = StrFormat("%sX2=%s", SketchNumber(nm).c_str(), SketchNumber(2 * nm).c_str());
    const std::string substituteCount = StrFormat("%sX2=%s", SketchNumber(Ke).c_str(), SketchNumber(2 * Ke).c_str());
    if (block == "ZT7") {
        row("N26-5", edgeCount, Fe, SketchNumber(ne));
        row("N26-6", middleCount, Fm, SketchNumber(nm));
        // Edge spans that keep their long bars have no substitute bars.
        if (edgeShort) row("N26-7", substituteCount, Ge, "");
        row("N26-8", SketchNumber(Km), Gm, "");
    } else if (zt5 && topMiddle) {
        row("N26-5", edgeCount, Fe, SketchNumber(ne));
        row("N26-6", middleCount, Fm, SketchNumber(nm));
        row("N26-7", substituteCount, Ge, "");
    } else if (zt5) {
        row("N26-4", edgeCount, Fe, SketchNumber(ne));
        row("N26-5", middleCount, Fm, SketchNumber(nm));
        row("N26-6", substituteCount, Ge, "");
    } else {
        row(topEdge ? "N26-4" : "N26-3", edgeCount, Fe, SketchNumber(ne));
        row(topEdge ? "N26-5" : "N26-4", middleCount, Fm, SketchNumber(nm));
    }
}

// The notes of the sheet.
void CRebarDrawing::DrawLongBarNotes3() {
    const double u = m_scale;
    const double Ox = 400 * u, Oy = 100 * u;
    m_anchorX = Ox;
    m_anchorY = Oy;
    auto text = [&](double x, double y, double height, const std::string& t) {
        m_textHeight = height * u;
        TextAt(Ox + x * u, Oy + y * u, t);
    };
    auto text2 = [&](double x, double y, double height, const std::string& t) {
        m_textHeight = height * u;
        Text2At(Ox + x * u, Oy + y * u, t);
    };
    auto number = [&](double x, double y, const char* n) {
        text(x, y, 4, n);
        text(4, y, 5, ".");
    };
    // A text that goes on a line after another stands at its own place or,
    // where the one before runs that far in a TrueType CJK font (further
    // than in the SHX fonts), a unit after it.
    auto after = [&](double place, double x, double height, const std::string& before) {
        return std::max(place, x + TextRunTrueType(before, height) + 1);
    };
    text2(30, 10, 7, "说    明");
    number(1, 0, "1");
    text2(7, 0, 5, "本图尺寸以");
    text2(after(35, 7, 5, "本图尺寸以"), -0.5, 5, "(mm)为单位。");
    number(0, -7.5, "2");
    text2(7, -7.5, 5, "顶板底面及底板顶面短钢筋，均应伸入斜角内与");
    text(7, -13, 4, "(N27)");
    text2(after(24, 7, 4, "(N27)"), -13.5, 5, "钢筋捆固。");
    number(0, -20.5, "3");
    text2(7, -20.5, 5, "所有钢筋两端均带");
    const double hook = after(49, 7, 5, "所有钢筋两端均带");
    text(hook, -20, 4, "90D");
    text2(after(57, hook, 4, "90D"), -20.5, 5, "标准弯钩。");
    // Without any long bar on the inner faces the quantity table's row
    // stands for the substitute bars.
    if (m_innerLongBarCount == 0) {
        number(0, -27.5, "4");
        text2(7, -27.5, 5, "顶板底面及底板顶面无长钢筋,");
        text2(after(78, 7, 5, "顶板底面及底板顶面无长钢筋,"), -27.5, 5, "在<框架结构配筋图>的");
        text2(7, -34.5, 5, "钢筋数量表中,");
        text2(after(43, 7, 5, "钢筋数量表中,"), -35, 5, "钢筋的单根长度以N26-8的长度代表。");
    }
    // A design kept short of the required steel says so on every sheet.
    if (const std::string kept = KeptShortNote(m_innerLongBarCount == 0 ? 5 : 4); !kept.empty())
        text2(0, m_innerLongBarCount == 0 ? -42 : -27.5, 5, kept);
}
