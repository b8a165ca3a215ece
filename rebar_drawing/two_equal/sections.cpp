// The reinforcement cross-section of the two-cell frame below the
// single-bar drawings, square to the walls whatever the skew: the main bar
// lines, the haunch and corner bars, the bends of the bent slab bars and of
// the chosen auxiliary bent bars; then the distribution bars, stirrups and
// ties (section_bars.cpp) and the outline and dimension chains
// (section_dimensions.cpp).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/bar_bending.h"
#include "core/project_globals.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/two_equal/section_geometry.h"

using zum::core::Bend45Setback;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::Truncated;

namespace {

// Draws each bar line of the section and keeps its pieces for the labels to
// keep off.
struct SectionBarLines2 {
    CRebarDrawing& dwg;
    TwoSpanSection& s;
    void Lines(std::initializer_list<std::pair<double, double>> points) {
        dwg.WritePolyline(points, Code(PolylineFlag::Open), dwg.m_plineWidth, "C", Code(Colour::ByLayer));
        for (auto p = points.begin(); p + 1 != points.end(); ++p)
            s.bars.push_back({p->first, p->second, (p + 1)->first, (p + 1)->second});
    }
    void Line(double x1, double y1, double x2, double y2) { Lines({{x1, y1}, {x2, y2}}); }
};

// The section's members, bar lines and bend places, from the frame and the
// work files the single-bar drawings left. False where a work file is
// missing or damaged (the reader has said so).
bool LaySection2(CRebarDrawing& dwg, TwoSpanSection& s) {
    using platform::StrFormat;

    const double u = dwg.m_scale;
    s.u = u;
    s.L = dwg.m_L;
    s.H = dwg.m_H;
    s.D1 = dwg.m_D1;
    s.D2 = dwg.m_D2;
    s.H1 = dwg.m_H1;
    s.H2 = dwg.m_H2;
    s.A1 = dwg.m_A1;
    s.B1 = dwg.m_B1;
    s.A3 = dwg.m_A3;
    s.B3 = dwg.m_B3;
    s.Ln = (s.L - 2 * s.H1 - s.H2) / 2;

    if (!dwg.TakeFrameAxes()) return false;
    s.aW = dwg.m_aWall;
    s.aO = dwg.m_aOuter;
    s.aI = dwg.m_aInner;
    s.gT = dwg.m_topLayerGap;
    s.gB = dwg.m_bottomLayerGap;
    s.theta = dwg.m_haunchAngle;
    s.aWText = StrFormat("%.0lf", s.aW);
    s.aOText = StrFormat("%.0lf", s.aO);
    s.aIText = StrFormat("%.0lf", s.aI);

    // The slab spacing along the skew.
    s.ZS = Truncated(dwg.m_ZB / std::sin(dwg.m_afRad));
    s.ZB = dwg.m_slabLayout == "XE" ? s.ZS : dwg.m_ZB;
    s.ZD = dwg.m_ZD;

    // The section's top face lies below the single-bar drawings, where their
    // layout left it (and wrote it to "2HYB.NST").
    double yH = dwg.m_frameBars2.y[7];
    if (!dwg.TakeWorkValues(StrFormat("%dHYB.NST", g_spanCount), {{{yH, read_ranges::kSheetY}}})) return false;

    dwg.m_plineWidth = 0.6 * u;
    dwg.m_textHeight = 2.5 * u;
    dwg.m_textAngle = 0;
    dwg.m_layer = "C";
    s.x0 = 100 * u;
    s.xL = s.x0 + s.aW;
    s.xR = s.x0 + s.L - s.aW;
    s.xC = s.x0 + s.L / 2;
    s.xLi = s.xL + s.H1 - 2 * s.aW;
    s.xRi = s.xR - s.H1 + 2 * s.aW;
    s.xMl = s.xC - s.H2 / 2 + s.aW;
    s.xMr = s.xC + s.H2 / 2 - s.aW;
    s.yT = yH - s.aO;
    s.yB = s.yT - s.H + 2 * s.aO;
    s.yTi = s.yT - s.gT;
    s.yBi = s.yB + s.gB;
    const double d = dwg.m_dMainH;
    s.bT1 = s.H1 + s.A1 + Bend45Setback(d) + 200;
    s.bT2 = s.H2 / 2 + s.A1 + Bend45Setback(d) + 200;
    s.bB1 = s.H1 + s.A3 + s.B3 + Bend45Setback(d) + 250;
    s.bB2 = s.H2 / 2 + s.A3 + s.B3 + Bend45Setback(d) + 250;
    dwg.m_anchorX = s.xL;
    dwg.m_anchorY = s.yT;
    dwg.m_refX = s.xR;
    dwg.m_tableY = s.yB;
    return true;
}

// Main bar lines: the outer loop, the inner layers of the slabs, the inner
// layers of the side walls and both layers of the middle wall.
void DrawMainBarLines2(SectionBarLines2& pen) {
    const TwoSpanSection& s = pen.s;
    const double xL = s.xL, xR = s.xR, yT = s.yT, yB = s.yB, yTi = s.yTi, yBi = s.yBi;
    pen.Lines({{xL, yT}, {xR, yT}, {xR, yB}, {xL, yB}, {xL, yT}});
    pen.Line(xL, yTi, xR, yTi);
    pen.Line(xR, yBi, xL, yBi);
    pen.Line(s.xLi, yT, s.xLi, yB);
    pen.Line(s.xMl, yB, s.xMl, yT);
    pen.Line(s.xMr, yT, s.xMr, yB);
    pen.Line(s.xRi, yB, s.xRi, yT);
}

// The haunch, boss and corner bars as the bar computation wrote them to
// "2N10.NST". False where that file is missing or damaged.
bool DrawHaunchAndCornerBars2(SectionBarLines2& pen) {
    using platform::StrFormat;
    CRebarDrawing& dwg = pen.dwg;
    TwoSpanSection& s = pen.s;
    {
        double* const reaches[] = {&s.h9, &s.w9, &s.w10, &s.a11, &s.q, &s.p15x, &s.p15y, &s.s16};
        std::vector<ReadField> fields;
        for (size_t i = 0; i < dwg.m_haunchReaches2.size(); ++i) {
            *reaches[i] = dwg.m_haunchReaches2[i];
            fields.emplace_back(*reaches[i], read_ranges::kHaunchReach);
        }
        if (!dwg.TakeWorkValues(StrFormat("%dN10.NST", g_spanCount), {fields})) return false;
    }
    const double xL = s.xL, xR = s.xR, xC = s.xC, yT = s.yT, yB = s.yB;
    s.t = s.B1 / s.A1;
    const double sn = std::sin(s.theta), cs = std::cos(s.theta);
    // A haunch bar that stops short of the top bar line ends below it, on
    // the line through its haunch.
    s.e10 = dwg.m_haunchBarEnds2[0] > 0 && dwg.m_haunchBarEnds2[0] < s.w10 ? dwg.m_haunchBarEnds2[0] : s.w10;
    s.e15 = dwg.m_haunchBarEnds2[1] > 0 && dwg.m_haunchBarEnds2[1] < s.p15x ? dwg.m_haunchBarEnds2[1] : s.p15x;
    s.y10 = s.e10 < s.w10 ? yT - (s.w10 - s.e10) * s.t : yT;
    s.y15 = s.e15 < s.p15x ? yT - s.p15y * (1 - s.e15 / s.p15x) : yT;

    // The haunch bars N15 of the top corners with their four ties square to
    // them, the bottom corner bars, the haunch bar N10 and the boss bar N9
    // over the middle wall.
    const double p15x = s.p15x, p15y = s.p15y, s16 = s.s16, a11 = s.a11, q = s.q;
    pen.Line(xL, yT - p15y, xL + s.e15, s.y15);
    for (int k = 0; k < 4; ++k) {
        const double r = p15x - k * s16;
        pen.Line(xL + k * s16, yT, xL + k * s16 + r * sn * sn, yT - r * sn * cs);
    }
    pen.Line(xR, yT - p15y, xR - s.e15, s.y15);
    for (int k = 0; k < 4; ++k) {
        const double r = p15x - k * s16;
        pen.Line(xR - k * s16, yT, xR - k * s16 - r * sn * sn, yT - r * sn * cs);
    }
    const double half = (a11 - q) / 2;
    pen.Line(xL, yB + a11, xL + a11, yB);
    pen.Line(xL, yB, xL + a11 / 2, yB + a11 / 2);
    pen.Line(xL, yB + q, xL + half, yB + q + half);
    pen.Line(xL + q, yB, xL + q + half, yB + half);
    pen.Line(xR, yB + a11, xR - a11, yB);
    pen.Line(xR, yB, xR - a11 / 2, yB + a11 / 2);
    pen.Line(xR, yB + q, xR - half, yB + q + half);
    pen.Line(xR - q, yB, xR - q - half, yB + half);
    pen.Lines({{xC - s.e10, s.y10}, {xC, yT - s.w10 * s.t}, {xC + s.e10, s.y10}});
    pen.Lines({{xC - s.w9, yB}, {xC - s.w9 + s.h9, yB + s.h9}, {xC + s.w9 - s.h9, yB + s.h9}, {xC + s.w9, yB}});
    return true;
}

// The 45-degree bends of the bent slab bars, one pair of lines per bend
// place, from the outer to the inner bar line of the slab.
void DrawSlabBarBends2(SectionBarLines2& pen) {
    const TwoSpanSection& s = pen.s;
    const double xC = s.xC, yT = s.yT, yB = s.yB, yTi = s.yTi, yBi = s.yBi;
    const double x0 = s.x0, L = s.L, gT = s.gT, gB = s.gB;
    const double bT1 = s.bT1, bT2 = s.bT2, bB1 = s.bB1, bB2 = s.bB2;
    for (const auto& [a, b] : {std::pair{xC + bT2 + gT, xC + bT2 + 2 * gT}, std::pair{x0 + L - bT1 + gT, x0 + L - bT1},
                               std::pair{xC - bT2 - gT, xC - bT2 - 2 * gT}, std::pair{x0 + bT1 - gT, x0 + bT1},
                               std::pair{xC + bT2, xC + bT2 + gT}, std::pair{xC - bT2, xC - bT2 - gT},
                               std::pair{x0 + bT1, x0 + bT1 + gT}, std::pair{x0 + L - bT1, x0 + L - bT1 - gT}})
        pen.Line(a, yT, b, yTi);
    for (const auto& [a, b] : {std::pair{x0 + bB1, x0 + bB1 + gB}, std::pair{x0 + L - bB1, x0 + L - bB1 - gB},
                               std::pair{xC + bB2 + gB, xC + bB2 + 2 * gB}, std::pair{xC - bB2 - gB, xC - bB2 - 2 * gB},
                               std::pair{xC + bB2, xC + bB2 + gB}, std::pair{xC - bB2, xC - bB2 - gB},
                               std::pair{x0 + bB1 + gB, x0 + bB1 + 2 * gB},
                               std::pair{x0 + L - bB1 - gB, x0 + L - bB1 - 2 * gB}})
        pen.Line(a, yB, b, yBi);
}

// The auxiliary bent bars over and under the middle wall: the number each is
// drawn under (the k-th line of the list is N(26 + k)) and its half length
// for the dimension chains; G29 also shows its bends. The list is in mark
// order, so nothing after G35 concerns the section.
void DrawAuxBarBends2(SectionBarLines2& pen) {
    using platform::StrFormat;
    CRebarDrawing& dwg = pen.dwg;
    TwoSpanSection& s = pen.s;
    const double xC = s.xC, yT = s.yT, yTi = s.yTi, gT = s.gT, gB = s.gB;
    const double bT2 = s.bT2, bB2 = s.bB2, d = dwg.m_dMainH;
    std::vector<std::string> tokens;
    if (!dwg.AuxBarWords(tokens)) return;
    for (size_t t = 0; t < tokens.size(); ++t) {
        std::snprintf(dwg.m_buffer, sizeof dwg.m_buffer, "%s", tokens[t].c_str());
        dwg.m_text = tokens[t].substr(0, 3);
        const std::string number = StrFormat("N%d", 27 + static_cast<int>(t));
        if (dwg.m_text == "G29") {
            // Its cranks meet over the axis at the most, as the bar
            // computation takes them.
            s.g29Top = std::max(bT2 - gT, Bend45Setback(d));
            s.g29 = {number, StrFormat("%.0lf", s.g29Top)};
            if (bT2 - gT >= s.g29Top) {
                pen.Line(xC - bT2 + gT, yT, xC - bT2, yTi);
                pen.Line(xC + bT2 - gT, yT, xC + bT2, yTi);
            } else {
                pen.Line(xC - s.g29Top, yT, xC - s.g29Top - gT, yTi);
                pen.Line(xC + s.g29Top, yT, xC + s.g29Top + gT, yTi);
            }
        } else if (dwg.m_text == "G30") {
            dwg.m_auxBarPresent[30 - 22] = 1;
            s.g30 = {number, StrFormat("%.0lf", bT2)};
        } else if (dwg.m_text == "G34") {
            dwg.m_auxBarPresent[34 - 22] = 1;
            s.g34 = {number, StrFormat("%.0lf", bB2 + gB)};
        } else if (dwg.m_text == "G35") {
            dwg.m_auxBarPresent[35 - 22] = 1;
            s.g35 = {number, StrFormat("%.0lf", bB2)};
            break;
        }
    }
}

// Where the haunch and corner bars meet the inner bar lines.
void FindBarCrossings2(TwoSpanSection& s) {
    const double xL = s.xL, xC = s.xC, yT = s.yT, yB = s.yB, yTi = s.yTi, yBi = s.yBi;
    const double xLi = s.xLi, xMl = s.xMl, p15x = s.p15x, p15y = s.p15y, a11 = s.a11;
    IntersectLines(xL, yT - p15y, xL + p15x, yT, xLi, yT, xLi, yB);
    s.yHL = g_crossY;
    IntersectLines(xL, yT - p15y, xL + p15x, yT, xL, yTi, xMl, yTi);
    s.xHT = g_crossX;
    IntersectLines(xC - s.w10, yT, xC, yT - s.w10 * s.t, xL, yTi, xMl, yTi);
    s.xMT = g_crossX;
    IntersectLines(xC - s.w10, yT, xC, yT - s.w10 * s.t, xMl, yT, xMl, yB);
    s.yHM = g_crossY;
    IntersectLines(xL, yBi, xMl, yBi, xC - s.w9, yB, xC - s.w9 + s.h9, yB + s.h9);
    s.xBM = g_crossX;
    IntersectLines(xL, yBi, xMl, yBi, xL + a11, yB, xL, yB + a11);
    s.xBC = g_crossX;
    IntersectLines(xLi, yB, xLi, yT, xL + a11, yB, xL, yB + a11);
    s.yBC = g_crossY;
}

}  // namespace

void CRebarDrawing::DrawSections2() {
    TwoSpanSection s;
    if (!LaySection2(*this, s)) return;
    SectionBarLines2 pen{*this, s};
    DrawMainBarLines2(pen);
    if (!DrawHaunchAndCornerBars2(pen)) return;
    DrawSlabBarBends2(pen);
    DrawAuxBarBends2(pen);
    FindBarCrossings2(s);

    const CellMarks2 marks = CellMarksOf2(*this, s);
    SectionBarsPlan2 plan = PlanSectionBars2(*this, s, marks);
    s.bars.insert(s.bars.end(), plan.ties.begin(), plan.ties.end());
    s.planned = std::move(plan.labels);
    TapStep(s.drawn, [this, &s, &marks] { DrawSectionBars2(*this, s, &marks); });
    DrawSectionDimensions2(*this, s);
}
