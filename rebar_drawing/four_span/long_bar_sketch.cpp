// The longitudinal-bar layout drawing of a skew four-span frame whose slab
// distribution bars run square to it ("ZH"): near the skewed ends of the
// slabs the bars are cut to graded lengths, and a span too short for the
// skew offset keeps no full-width bar at all. Three slab plans from the
// block library (the outer faces, the top slab's inner face, the bottom
// slab's inner face) carry the counts, spacings and end gaps; the short-bar
// table lists the length rule of every group; the long-bar counts and the
// short-bar lengths go to the bar computation (m_layoutValues4) and to
// "4ZS.NST".
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"

using zum::core::DistributionBarHooks;
using zum::core::kHalfTurnPi4;
using zum::core::kRadPerDegreePi4;
using zum::rebar_drawing::AsWritten;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::CountOrNone;
using zum::rebar_drawing::GradedCount;
using zum::rebar_drawing::Truncated;

namespace {

using platform::StrFormat;

struct At {
    double x, y;
};

// The bars of one inner-face zone: an edge-span or middle-span field
// between haunches (or bosses) of clear length c; it stands for both spans
// of its kind.
struct Zone {
    Zone(double c, double skewOffset, double spacing, double tanA, double d, double barStep) {
        test = c - skewOffset;
        longBars = test >= -spacing;
        spaceCount = Truncated((c + skewOffset) / spacing - 2);
        endGap = ((c + skewOffset) - spaceCount * spacing) * 0.5;
        firstLength = tanA * endGap + DistributionBarHooks(d) + 35 - barStep;
        const double limit = longBars ? skewOffset : c;
        shortCount = GradedCount(limit, endGap, spacing, -1);
        middleSpaces = spaceCount - 2 * shortCount;
        middleCount = middleSpaces + 1;
        remainder = (limit - endGap) - shortCount * spacing;
        noLongLength = longBars ? 0 : tanA * c + DistributionBarHooks(d) + 70;
    }
    double test;
    bool longBars;
    double spaceCount, endGap, firstLength, shortCount, middleSpaces, middleCount, remainder, noLongLength;
};

// Label points of the inner-face plans, in paper units from the block's
// insertion point, per zone (edge span, middle span).
struct ZoneLabels {
    std::vector<At> endGap, remainder, shortChain, middleChain, shortCount, middleCount, haunch, wall, clear;
};
struct PlanLabels {
    ZoneLabels edge, middle;
    std::vector<At> centreWall;
};
const PlanLabels kTopPlan = {
    {{{81, 5.6}, {276.5, 5.6}, {3.5, -57.8}, {199.5, -57.8}},
     {{39.5, 5.6}, {235.5, 5.6}},
     {{66, 12.2}, {262, 12.2}, {24, -57.8}, {220, -57.8}},
     {{45, 12.7}, {241, 12.7}},
     {{66.5, -14.3}, {262, -14.3}, {26.5, -46.8}, {223, -46.8}},
     {{62, -26.3}, {257.5, -26.3}},
     {{12, -64}, {208, -64}, {240, -64}, {44, -64}},
     {{6.4, -70.8}, {261.4, -70.8}},
     {{32, -70.8}, {228, -70.8}}},
    {{{148.5, 5.6}, {217.5, 5.6}, {62.5, -57.8}, {131.5, -57.8}},
     {{99.5, 5.6}, {168.5, 5.6}, {113.5, -57.8}, {182.5, -57.8}},
     {{134, 12.2}, {203, 12.2}, {84, -57.8}, {153, -57.8}},
     {{109, 12.2}, {178, 12.2}},
     {{134, -14.3}, {203.5, -14.3}, {86.2, -46.8}, {155.7, -46.8}},
     {{110.5, -25.8}, {179.5, -25.8}},
     {{71.5, -64}, {140.5, -64}, {111, -64}, {180, -64}},
     {{65.5, -70.8}, {202.5, -70.8}},
     {{96, -70.8}, {165, -70.8}}},
    {{134.5, -70.8}},
};
const PlanLabels kBottomPlan = {
    {{{81.5, 5.6}, {277, 5.6}, {4, -57.8}, {200, -57.8}},
     {{40, 5.6}, {236, 5.6}},
     {{66, 12.2}, {262, 12.2}, {24, -57.8}, {220, -57.8}},
     {{45, 12.7}, {241, 12.7}},
     {{66.5, -14.3}, {262, -14.3}, {27, -46.8}, {223.5, -46.8}},
     {{61.5, -25.8}, {258, -25.8}},
     {{12, -64}, {208, -64}, {241.5, -64}, {45.5, -64}},
     {{6.4, -70.8}, {261.4, -70.8}},
     {{33, -70.8}, {229, -70.8}}},
    {{{149, 5.6}, {218, 5.6}, {63.5, -57.8}, {132.5, -57.8}},
     {{100, 5.6}, {169, 5.6}, {113.8, -57.8}, {182.8, -57.8}},
     {{133.5, 12.2}, {202.5, 12.2}, {84, -57.8}, {153, -57.8}},
     {{109, 12.2}, {178, 12.2}},
     {{134.5, -14.3}, {203, -14.3}, {87, -46.8}, {156.5, -46.8}},
     {{110.5, -25.8}, {179.5, -25.8}},
     {{71.4, -64}, {140.4, -64}, {181.9, -64}, {112.9, -64}},
     {{65.4, -70.8}, {202.4, -70.8}},
     {{96, -70.8}, {165, -70.8}}},
    {{134.4, -70.8}},
};

// Where "根" stands after the count: a fixed offset, or after the count's
// characters.
enum class Unit { Seven, Six, AfterDigits, SixOrFour };

// "(" + count, "根" and ")" at a point of a plan.
void CountLabel(CRebarDrawing& w, At at, double count, Unit unit) {
    const double u = w.m_scale;
    const std::string digits = Num(count);
    const double x = w.m_anchorX + at.x * u, y = w.m_anchorY + at.y * u;
    w.m_textHeight = 2.5 * u;
    w.TextAt(x, y, "(" + digits);
    double ux = x + 7 * u;
    if (unit == Unit::Six) ux = x + 6 * u;
    if (unit == Unit::AfterDigits) ux = x + 2 * u + 2.5 * u * digits.size();
    if (unit == Unit::SixOrFour) ux = x + (digits.size() == 1 ? 4 : 6) * u;
    w.m_textHeight = 3 * u;
    w.Text2At(ux, y - 0.2 * u, "根");
    w.m_textHeight = 2.5 * u;
    w.TextAt(ux + 3 * u, y, ")");
}

void Texts(CRebarDrawing& w, const std::vector<At>& points, const std::string& text, double angle = 0) {
    const double u = w.m_scale;
    w.m_textHeight = 2.5 * u;
    w.m_textAngle = angle;
    // A length of 0 (a boss the frame does not have) is not dimensioned.
    if (text != "0")
        for (const At& p : points) w.TextAt(w.m_anchorX + p.x * u, w.m_anchorY + p.y * u, text);
    w.m_textAngle = 0;
}

// The labels of one slab plan; the clear and haunch lengths are the slab's.
void PlanTexts(CRebarDrawing& w, const PlanLabels& labels, const Zone& edge, const Zone& middle,
                      const std::string& edgeHaunch, const std::string& middleHaunch) {
    const std::string spacing = Num(w.m_ZB);
    auto zone = [&](const ZoneLabels& l, const Zone& z, const std::string& haunch, const std::string& wall,
                    const std::string& clear, Unit shortUnit, Unit middleUnit) {
        Texts(w, l.endGap, Num(z.endGap));
        // A zone without long bars shows no remainder; its middle bars
        // keep their chain and count. A zone without graded bars (a
        // near-square end) shows neither their run nor their count.
        const bool graded = z.shortCount > 0;
        if (z.longBars && graded) Texts(w, l.remainder, Num(z.remainder));
        if (graded) Texts(w, l.shortChain, Num(z.shortCount) + "X" + spacing);
        if (z.middleSpaces > 0) Texts(w, l.middleChain, Num(z.middleSpaces) + "X" + spacing);
        if (graded)
            for (const At& p : l.shortCount) CountLabel(w, p, z.shortCount, shortUnit);
        for (const At& p : l.middleCount) CountLabel(w, p, z.middleCount, middleUnit);
        Texts(w, l.haunch, haunch);
        Texts(w, l.wall, wall);
        Texts(w, l.clear, clear);
    };
    zone(labels.middle, middle, middleHaunch, Num(w.m_H2), Num(w.m_midClearSpan), Unit::Seven, Unit::AfterDigits);
    Texts(w, labels.centreWall, Num(w.m_H3));
    Texts(w, {{304.8, -29}}, Num(w.m_B), 90);
    zone(labels.edge, edge, edgeHaunch, Num(w.m_H1), Num(w.m_edgeClearSpan), Unit::Six, Unit::SixOrFour);
}

}  // namespace

void CRebarDrawing::DrawLongBarSketch4() {
    m_shortBarLength = 0;
    if (m_slabLayout == "XE" || m_slabLayout == "Z0" || m_AF == 90.0) return;
    const double u = m_scale;
    const double k = kRadPerDegreePi4;
    const double alpha = m_AF > 90 ? kHalfTurnPi4 - m_AF * k : m_AF * k;
    const double tanA = std::tan(alpha);
    m_edgeClearSpan = Truncated(m_L1 - m_H1 - 0.5 * m_H2);
    m_midClearSpan = Truncated(m_L2 - 0.5 * (m_H3 + m_H2));
    m_skewOffset = m_B / tanA;
    const double F3 = m_A3 + m_B3;   // the bottom boss's extent
    const double ZB = m_ZB, so = m_skewOffset;

    // The outer top face needs long bars: its skewed end may run ahead by
    // no more than the face's length and a spacing. Beyond that the program
    // cannot lay it out; the refusal names the width, the angle and the
    // width the angle takes.
    const double reach = m_L - 2 * m_H1 + 200 + ZB;
    if (so > reach) {
        Refuse(StrFormat("因顶板顶面出现无长钢筋的情况，本程序无法处理! 框架正宽(B) %.0f mm 在斜交角(AF) %.0f 度下"
                         "斜出 %.0f mm，超过顶板顶面所能容纳的 %.0f mm；此交角下正宽(B)不大于 %.0f mm。"
                         "用户须重新设计桥的正宽(B)或斜交角(AF)，或将纵筋布置方式改为斜交(XE)。",
                         m_B, m_AF, so, reach, std::floor(reach * tanA)));
        return;
    }

    // The sheet, A2.
    m_textHeight = 2.5 * u;
    m_plineWidth = 0.6 * u;
    m_layer = "C";
    m_sheetWidth = 594 * u;
    m_sheetHeight = 420 * u;
    const double W = m_sheetWidth, H = m_sheetHeight;
    WritePolyline({{25 * u, 10 * u}, {25 * u, H - 10 * u}, {W - 10 * u, H - 10 * u}, {W - 10 * u, 10 * u},
                   {25 * u, 10 * u}},
                  Code(PolylineFlag::Open), 0.6 * u, "C", Code(Colour::ByLayer));
    m_plineWidth = 0;
    m_layer = "X";
    WritePolyline({{0, 0}, {0, H}, {W, H}, {W, 0}, {0, 0}}, Code(PolylineFlag::Open), 0, "X", Code(Colour::ByLayer));
    DrawTitleBlock(m_scale, m_sheetWidth);
    m_textHeight = 7 * u;
    m_textAngle = 0;
    Text2At(W - 98 * u, 13 * u, "纵筋布置示意图");

    // The zones of the inner faces: a zone has no long bars when the skew
    // offset exceeds its clear length by more than a spacing.
    m_barStep = tanA * ZB;
    m_barStepText = Num(m_barStep);
    const double dOuter = m_dDistOuter, dInner = m_dDistInner;
    const Zone topEdge(m_edgeClearSpan - 2 * m_A1, so, ZB, tanA, dInner, m_barStep);
    const Zone topMiddle(m_midClearSpan - 2 * m_A2, so, ZB, tanA, dInner, m_barStep);
    const Zone bottomEdge(m_edgeClearSpan - 2 * F3, so, ZB, tanA, dInner, m_barStep);
    const Zone bottomMiddle(m_midClearSpan - 2 * F3, so, ZB, tanA, dInner, m_barStep);
    m_zoneTest = {topEdge.test, topMiddle.test, bottomEdge.test, bottomMiddle.test};
    m_fileName = "4ZS.NST";
    const bool file = m_file.Open(m_fileName, platform::TextFile::Mode::Write);

    // The outer faces: one layout over the whole length, short bars at
    // both skewed ends.
    m_anchorX = 45 * u;
    m_layer = "T";
    InsertBlock("ZT1", 45 * u, 360 * u, "T");
    m_anchorY = 360 * u;
    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    const double spaceCount = Truncated((so + m_L - 2 * m_H1 + 200) / ZB - 2);
    const double endGap = ((so + m_L) - spaceCount * ZB) * 0.5;
    const double shortCount = CountOrNone(Truncated((so - endGap) / ZB) + 1);
    const double longSpaces = spaceCount - 2 * shortCount;
    const double longCount = longSpaces + 1;
    const double remainder = shortCount * ZB + endGap - so;
    const double firstLength = tanA * (endGap - m_H1 + 100) - 50 + DistributionBarHooks(dOuter) - m_barStep;
    m_gradedCount = shortCount;
    m_gradedFirst = firstLength;
    m_gradedFactor = 4;
    AddGradedBarLength4();
    const std::string spacing = Num(ZB);
    Texts(*this, {{292.5, 6.8}, {0.5, -22.8}}, Num(endGap));
    if (shortCount > 0) Texts(*this, {{18, 6.8}, {267, 6.8}}, Num(shortCount) + "X" + spacing);
    Texts(*this, {{143, 6.8}}, Num(longSpaces) + "X" + spacing);
    if (shortCount > 0)
        for (At p : {At{269, -16.3}, At{21, -45}}) CountLabel(*this, p, shortCount, Unit::Seven);
    Texts(*this, {{128, -24}}, Num(dOuter));
    CountLabel(*this, {117.5, -28.8}, longCount, Unit::AfterDigits);
    Texts(*this, {{262, -57.8}}, Num(remainder));
    Texts(*this, {{124, -63.5}}, Num(m_L));
    Texts(*this, {{304.8, -29}}, Num(m_B), 90);

    m_shortTableX = 370 * u;
    m_shortTableTop = 360 * u;
    m_shortRowY = 350 * u;
    m_sketchBlock = "ZT1";
    m_shortRowMark = "N26-1";
    m_shortRowCount = Num(shortCount) + "X2=" + Num(2 * shortCount);
    m_shortRowLength = Num(firstLength);
    m_shortRowN = Num(shortCount);
    DrawShortBarTable4();
    m_shortBarLength *= 0.001;
    if (file) std::fprintf(m_file, "%.0lf,%.2lf,", 2 * longCount, m_shortBarLength);
    m_layoutValues4[0] = AsWritten(2 * longCount, 0);
    m_layoutValues4[1] = AsWritten(m_shortBarLength, 2);

    // The inner face of the top slab.
    m_anchorX = 45 * u;
    m_anchorY = 230 * u;
    const char* topBlock = topEdge.longBars ? (topMiddle.longBars ? "ZT2" : "ZT6") : (topMiddle.longBars ? "ZT4" : "ZT8");
    InsertBlock(topBlock, 45 * u, 230 * u, m_layer);
    m_shortBarLength = 0;
    m_innerLongCount = 0;
    auto total = [this](const Zone& z) {
        m_gradedCount = z.shortCount;
        m_gradedFirst = z.firstLength;
        m_gradedFactor = 4;
        AddGradedBarLength4();
        if (z.longBars)
            m_innerLongCount += 2 * z.middleCount;
        else
            m_shortBarLength += 2 * z.middleCount * z.noLongLength;
    };
    total(topEdge);
    total(topMiddle);
    PlanTexts(*this, kTopPlan, topEdge, topMiddle, Num(m_A1), Num(m_A2));
    m_sketchBlock = topBlock;
    auto graded = [this](const char* mark, const Zone& z) {
        m_shortRowMark = mark;
        m_shortRowCount = Num(z.shortCount) + "X4=" + Num(4 * z.shortCount);
        m_shortRowLength = Num(z.firstLength);
        m_shortRowN = Num(z.shortCount);
        m_shortRowY -= 18 * m_scale;
        DrawShortBarRow4();
    };
    auto constant = [this](const std::string& mark, const Zone& z) {
        m_shortRowMark = mark;
        m_shortRowCount = Num(z.middleCount) + "X2=" + Num(2 * z.middleCount);
        m_shortRowLength = Num(z.noLongLength);
        m_shortRowY -= 18 * m_scale;
        DrawShortBarRow4();
    };
    graded("N27-1", topEdge);
    graded("N27-2", topMiddle);
    if (!topEdge.longBars) constant("N27-3", topEdge);
    if (!topMiddle.longBars) constant(topEdge.longBars ? "N27-3" : "N27-4", topMiddle);

    // The inner face of the bottom slab.
    m_anchorX = 45 * u;
    const char* bottomBlock =
        bottomEdge.longBars ? (bottomMiddle.longBars ? "ZT3" : "ZT7") : (bottomMiddle.longBars ? "ZT5" : "ZT9");
    InsertBlock(bottomBlock, 45 * u, 100 * u, "C");
    DrawLongBarSketchBottom4();
}

void CRebarDrawing::DrawLongBarSketchBottom4() {
    const double u = m_scale;
    m_anchorY = 100 * u;
    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    const double k = kRadPerDegreePi4;
    const double alpha = m_AF > 90 ? kHalfTurnPi4 - m_AF * k : m_AF * k;
    const double tanA = std::tan(alpha);
    const double ZB = m_ZB, so = m_skewOffset, dInner = m_dDistInner;
    const double F3 = m_A3 + m_B3;   // the bottom boss's extent
    const Zone topEdge(m_edgeClearSpan - 2 * m_A1, so, ZB, tanA, dInner, m_barStep);
    const Zone topMiddle(m_midClearSpan - 2 * m_A2, so, ZB, tanA, dInner, m_barStep);
    const Zone edge(m_edgeClearSpan - 2 * F3, so, ZB, tanA, dInner, m_barStep);
    const Zone middle(m_midClearSpan - 2 * F3, so, ZB, tanA, dInner, m_barStep);
    for (const Zone* z : {&edge, &middle}) {
        m_gradedCount = z->shortCount;
        m_gradedFirst = z->firstLength;
        m_gradedFactor = 4;
        AddGradedBarLength4();
        if (z->longBars)
            m_innerLongCount += 2 * z->middleCount;
        else
            m_shortBarLength += 2 * z->middleCount * z->noLongLength;
    }
    m_shortBarLength *= 0.001;
    const double middleShortLength = middle.longBars ? 0.0 : middle.noLongLength;
    if (m_file.IsOpen())
        std::fprintf(m_file, "%.2lf,%.2lf,%.2lf", m_innerLongCount, m_shortBarLength, middleShortLength);
    m_layoutValues4[2] = AsWritten(m_innerLongCount, 2);
    m_layoutValues4[3] = AsWritten(m_shortBarLength, 2);
    m_layoutValues4[4] = AsWritten(middleShortLength, 2);
    // A layout whose values were not stored stops the drawing.
    m_longBarValuesWritten = CloseWorkFile();

    // The plan's labels; the bottom slab's haunch texts are those of its bosses.
    const std::string boss = Num(F3);
    PlanTexts(*this, kBottomPlan, edge, middle, boss, boss);

    // The bottom rows are numbered on after the top slab's.
    const int topWithout = (topEdge.longBars ? 0 : 1) + (topMiddle.longBars ? 0 : 1);
    const int j = topWithout == 2 ? 1 : 0;
    struct Digits {
        int number;
        std::vector<At> points;
    };
    std::vector<Digits> digits;
    std::vector<std::pair<std::string, const Zone*>> rows;   // graded rows first
    std::vector<std::pair<std::string, const Zone*>> constants;
    auto mark = [](int n) { return StrFormat("N27-%d", n); };
    if (edge.longBars && middle.longBars) {
        digits = {{3 + topWithout, {{76.5, -9.4}, {271.8, -9.5}, {36.6, -41.8}, {232.8, -41.7}}},
                  {4 + topWithout, {{143.8, -9.6}, {213, -9.6}, {96.2, -41.8}, {165.8, -42}}}};
        rows = {{mark(3 + topWithout), &edge}, {mark(4 + topWithout), &middle}};
    } else if (!edge.longBars && middle.longBars) {
        digits = {{4 + j, {{70, -9.3}, {271.5, -9.3}, {36, -41.3}, {238.5, -41.8}}},
                  {5 + j, {{138.5, -9.4}, {214, -9.4}, {95.5, -41.7}, {170, -41.7}}},
                  {6 + j, {{69, -21}, {270.5, -21}}}};
        rows = {{mark(4 + j), &edge}, {mark(5 + j), &middle}};
        constants = {{mark(6 + j), &edge}};
    } else if (edge.longBars && !middle.longBars) {
        digits = {{4 + j, {{85.2, -9.2}, {265.3, -9.3}, {43.5, -41.8}, {223.7, -41.4}}},
                  {5 + j, {{141.9, -9.2}, {196.7, -9.5}, {112.2, -41.9}, {167.3, -41.8}}},
                  {6 + j, {{141.4, -21}, {196.1, -21.1}}}};
        rows = {{mark(4 + j), &edge}, {mark(5 + j), &middle}};
        constants = {{mark(6 + j), &middle}};
    } else {
        rows = {{"N27-5", &edge}, {"N27-6", &middle}};
        constants = {{"N27-7", &edge}, {"N27-8", &middle}};
    }
    for (const Digits& d : digits) Texts(*this, d.points, StrFormat("%d", d.number));

    m_sketchBlock = edge.longBars ? (middle.longBars ? "ZT3" : "ZT7") : (middle.longBars ? "ZT5" : "ZT9");
    for (const auto& [rowMark, z] : rows) {
        m_shortRowMark = rowMark;
        m_shortRowCount = Num(z->shortCount) + "X4=" + Num(4 * z->shortCount);
        m_shortRowLength = Num(z->firstLength);
        m_shortRowN = Num(z->shortCount);
        m_shortRowY -= 18 * u;
        DrawShortBarRow4();
    }
    for (const auto& [rowMark, z] : constants) {
        m_shortRowMark = rowMark;
        m_shortRowCount = Num(z->middleCount) + "X2=" + Num(2 * z->middleCount);
        m_shortRowLength = Num(z->noLongLength);
        m_shortRowY -= 18 * u;
        DrawShortBarRow4();
    }

    // Notes.
    m_anchorX = 400 * u;
    m_anchorY = 100 * u;
    m_textHeight = 7 * u;
    Text2At(430 * u, 110 * u, "说 明");
    m_textHeight = 4 * u;
    TextAt(401 * u, 100 * u, "1. 本图尺寸以毫米(mm)为单位。");
    TextAt(401 * u, 93 * u, "2. 顶板底面及底板顶面短钢筋,均应伸入斜角内与(N28)钢筋捆固。");
    TextAt(401 * u, 86 * u, "3. 所有钢筋两端均带90D标准弯钩。");
    if (m_innerLongCount == 0) {
        TextAt(401 * u, 79 * u, "4. 顶板底面及底板顶面无长钢筋(N27),在<框架结构配筋图>的");
        TextAt(407 * u, 72 * u, "钢筋数量表中,N27钢筋的单根长度以N27-8的长度代表。");
    }
    // A design kept short of the required steel says so on every sheet.
    if (const std::string kept = KeptShortNote(m_innerLongCount == 0 ? 5 : 4); !kept.empty())
        TextAt(401 * u, (m_innerLongCount == 0 ? 65 : 79) * u, kept);
}
