// The reinforcement elevation of the two-cell frame under the single-bar
// drawings: the main-bar lines, the haunch and corner bars, the 45-degree
// cranks of the bent slab bars, the distribution bars seen end-on with the
// ties between the bar layers, then the concrete outline of both cells with
// the haunch and fillet dimensions and the dimension chains around it.
//
// The section works on what the earlier steps left: the bar axes of the bar
// computation ("2JGS.NST"), the y under the single-bar rows ("2HYB.NST")
// and the reach of the haunch and corner bars ("2N10.NST").
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/dxf_entry_points.h"
#include "core/sheet_kit/text_extent.h"
#include "core/sheet_kit/clear_place.h"
#include "rebar_drawing/common/dimension_chain.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/two_unequal/section_chains_2u.h"
#include "rebar_drawing/two_unequal/structure_data_2u.h"

using zum::core::Bend45Setback;
using zum::core::kRadPerDegreePi4;
using zum::core::kRightAnglePi4;
using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::ChainOrder;
using zum::rebar_drawing::ChainTextAngle;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::DimensionChain;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::RenderedRun;
using zum::rebar_drawing::TextRunTrueType;


namespace {

// The bar lines the section under way notes, and the writer it passes its
// polylines on to.
std::vector<HeardMarks::Segment>* g_bars2U = nullptr;
DxfPlineFn g_barWriting2U = nullptr;

void NoteBar2U(const double* xs, const double* ys, int n, int flag, double width, const char* layer, int colour) {
    if (std::strcmp(layer, "C") == 0)
        for (int i = 0; i + 1 < n; ++i) g_bars2U->push_back({xs[i], ys[i], xs[i + 1], ys[i + 1]});
    g_barWriting2U(xs, ys, n, flag, width, layer, colour);
}

}  // namespace

void CRebarDrawing::DrawSections2U() {
    // The section's lines and texts are heard as they are written, its bar
    // lines noted apart: a label or value that a low cell sets on a bar
    // moves off it, clear of what was drawn before it.
    Section2U& S = m_section2U;
    S.drawn = {};
    S.bars.clear();
    TapStep(S.drawn, [this, &S] {
        g_bars2U = &S.bars;
        g_barWriting2U = g_dxfEntryPoints.PLINE;
        g_dxfEntryPoints.PLINE = NoteBar2U;
        struct PutBack {
            ~PutBack() {
                g_dxfEntryPoints.PLINE = g_barWriting2U;
                g_bars2U = nullptr;
            }
        } putBack;
        DrawSectionBody2U();
    });
}

void CRebarDrawing::DrawSectionBody2U() {
    Section2U& S = m_section2U;
    const double u = m_scale;
    const double L = m_L, H = m_H, H1 = m_H1, H2 = m_H2, H3 = m_H3, L1 = m_L1;
    S.u = u;
    m_leftClearSpan = L1 - H1 - H2 / 2;
    m_rightClearSpan = m_L2 - H3 - H2 / 2;

    if (!TakeFrameAxes()) return;
    // Slab spacings along the skew for bars laid along it, by the skew of
    // the project (not the six decimals of "2JGS.NST" in m_afRad).
    const double skew = m_AF * kRadPerDegreePi4;
    m_skewSlabBarSpacing = std::trunc(m_ZB / std::sin(skew));
    S.s = m_slabLayout == "XE" ? m_skewSlabBarSpacing : m_ZB;
    S.w = m_ZD;
    S.p = m_endBarDistance;
    S.cw = m_aWall;
    S.co = m_aOuter;
    S.ci = m_aInner;
    S.lT = m_topLayerGap;
    S.lB = m_bottomLayerGap;
    S.a1 = m_haunchAngle;
    S.a2 = m_rightTopHaunchAngle;

    // The top of the frame lies under the single-bar rows, where their layout
    // left it (and wrote it to "2HYB.NST").
    m_anchorY = m_barSheet2U.bottomY;
    if (!TakeWorkValues("2HYB.NST", {{{m_anchorY, read_ranges::kSheetY}}})) return;
    m_anchorY -= S.co;
    m_plineWidth = 0.6 * u;
    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    m_layer = "C";
    S.xL = 100 * u + S.cw;
    S.xLi = 100 * u + H1 - S.cw;
    S.xM = 100 * u + L1;
    S.xMl = S.xM - H2 / 2 + S.cw;
    S.xMr = S.xM + H2 / 2 - S.cw;
    S.xR = 100 * u + L - S.cw;
    S.xRi = 100 * u + L - H3 + S.cw;
    S.yT = m_anchorY;
    S.yTi = S.yT - S.lT;
    S.yB = S.yT - H + 2 * S.co;
    S.yBi = S.yB + S.lB;
    m_anchorX = S.xL;
    m_tableY = S.yB;
    BarPen pen(*this);
    pen.Line(S.xM, S.yB - 40 * u, S.xM, S.yT + 40 * u);

    // Main-bar lines: the outer loop and the inner lines of slabs and walls.
    auto bar = [this](double x1, double y1, double x2, double y2) {
        WritePolyline({{x1, y1}, {x2, y2}}, Code(PolylineFlag::Open), m_plineWidth, m_layer, Code(Colour::ByLayer));
    };
    WritePolyline({{S.xL, S.yT}, {S.xR, S.yT}, {S.xR, S.yB}, {S.xL, S.yB}, {S.xL, S.yT}}, Code(PolylineFlag::Open),
                  m_plineWidth, m_layer, Code(Colour::ByLayer));
    bar(S.xL, S.yTi, S.xR, S.yTi);
    bar(S.xR, S.yBi, S.xL, S.yBi);
    bar(S.xLi, S.yT, S.xLi, S.yB);
    bar(S.xMl, S.yB, S.xMl, S.yT);
    bar(S.xMr, S.yT, S.xMr, S.yB);
    bar(S.xRi, S.yB, S.xRi, S.yT);

    // The haunch and corner bars where the bar computation left them.
    HaunchBars2U& hb = m_haunchBars2U;
    {
        std::vector<ReadField> fields;
        for (double* v : {&hb.n9Height, &hb.n9LeftReach, &hb.n9RightReach, &hb.n10RightReach, &hb.n10LeftReach,
                          &hb.n11Leg, &hb.x11Leg, &hb.n12Leg, &hb.x12Leg, &hb.n15Run, &hb.n15Rise, &hb.x15Run,
                          &hb.x15Rise, &hb.n16Step, &hb.x16Step})
            fields.emplace_back(*v, read_ranges::kHaunchReach);
        if (!TakeWorkValues("2N10.NST", {fields})) return;
    }
    const double sinA1 = std::sin(S.a1), cosA1 = std::cos(S.a1), sinA2 = std::sin(S.a2), cosA2 = std::cos(S.a2);
    // N15 and x15 with the four bars square to each, every one ending on it;
    // a bar that stops at mid-span ends below the top bar layer.
    const auto below = [&](double rise, double run, double reach) {
        return reach < run ? S.yT - rise * (1 - reach / run) : S.yT;
    };
    const double yN15End = below(hb.n15Rise, hb.n15Run, hb.n15Reach);
    const double yX15End = below(hb.x15Rise, hb.x15Run, hb.x15Reach);
    bar(S.xL, S.yT - hb.n15Rise, S.xL + hb.n15Reach, yN15End);
    for (int k = 0; k < 4; ++k) {
        const double Lk = (hb.n15Run - k * hb.n16Step) * sinA1;
        bar(S.xL + k * hb.n16Step, S.yT, S.xL + k * hb.n16Step + Lk * sinA1, S.yT - Lk * cosA1);
        S.e1 = Lk;
    }
    bar(S.xR, S.yT - hb.x15Rise, S.xR - hb.x15Reach, yX15End);
    for (int k = 0; k < 4; ++k) {
        const double Mk = (hb.x15Run - k * hb.x16Step) * sinA2;
        bar(S.xR - k * hb.x16Step, S.yT, S.xR - k * hb.x16Step - Mk * sinA2, S.yT - Mk * cosA2);
        S.e2 = Mk;
    }
    // N11 and x11 across the bottom corners with three bars square to each.
    const double n11 = hb.n11Leg, x11 = hb.x11Leg, e1 = S.e1, e2 = S.e2;
    bar(S.xL, S.yB + n11, S.xL + n11, S.yB);
    bar(S.xL, S.yB, S.xL + n11 / 2, S.yB + n11 / 2);
    bar(S.xL, S.yB + e1, S.xL + (n11 - e1) / 2, S.yB + e1 + (n11 - e1) / 2);
    bar(S.xL + e1, S.yB, S.xL + e1 + (n11 - e1) / 2, S.yB + (n11 - e1) / 2);
    bar(S.xR, S.yB + x11, S.xR - x11, S.yB);
    bar(S.xR, S.yB, S.xR - x11 / 2, S.yB + x11 / 2);
    bar(S.xR, S.yB + e2, S.xR - (x11 - e2) / 2, S.yB + e2 + (x11 - e2) / 2);
    bar(S.xR - e2, S.yB, S.xR - e2 - (x11 - e2) / 2, S.yB + (x11 - e2) / 2);

    // N10 over the middle wall, each leg at its own haunch's slope from
    // where it meets the top bar layer (dN below it at the middle-wall
    // axis for the left leg); a leg that stops at mid-span ends below that
    // layer. The legs meet where their lines cross, on the axis where the
    // haunches match, within the bar's reach. N9 under it.
    S.dN = hb.n10Drop;
    const double k1 = HaunchSlope2U(m_A1, m_B1), k2 = HaunchSlope2U(m_A2, m_B2);
    S.yN10LeftEnd = S.yT - (S.dN - k1 * hb.n10LeftReach);
    S.yN10RightEnd =
        hb.n10RightReach < hb.n10RightMeets ? S.yT - k2 * (hb.n10RightMeets - hb.n10RightReach) : S.yT;
    const double apex =
        std::clamp((k2 * hb.n10RightMeets - S.dN) / (k1 + k2), -hb.n10LeftReach, hb.n10RightReach);
    S.xN10Apex = S.xM + apex;
    S.yN10Apex = S.yT - S.dN - k1 * apex;
    WritePolyline({{S.xM - hb.n10LeftReach, S.yN10LeftEnd},
                   {S.xN10Apex, S.yN10Apex},
                   {S.xM + hb.n10RightReach, S.yN10RightEnd}},
                  Code(PolylineFlag::Open), m_plineWidth, m_layer, Code(Colour::ByLayer));
    const double h9 = hb.n9Height;
    WritePolyline({{S.xM - hb.n9LeftReach, S.yB},
                   {S.xM - hb.n9LeftReach + h9, S.yB + h9},
                   {S.xM + hb.n9RightReach - h9, S.yB + h9},
                   {S.xM + hb.n9RightReach, S.yB}},
                  Code(PolylineFlag::Open), m_plineWidth, m_layer, Code(Colour::ByLayer));

    // The cranks of the bent slab bars, each a 45-degree line from one bar
    // layer to the other; distances from the outer faces and the middle-wall axis.
    const double dc = Bend45Setback(m_dMainH);
    const double DL = dc + H1 + m_A1 + 200, DR = dc + H3 + m_A2 + 200;
    const double ML = dc + H2 / 2 + m_A1 + 200, MR = dc + H2 / 2 + m_A2 + 200;
    const double F3 = m_A3 + m_B3, F4 = m_A4 + m_B4;
    const double EL = dc + H1 + F3 + 250, ER = dc + H3 + F4 + 250;
    const double NL = dc + H2 / 2 + F3 + 250, NR = dc + H2 / 2 + F4 + 250;
    S.MR = MR;
    S.NL = NL;
    const double leftFace = S.xL - S.cw, rightFace = S.xR + S.cw;
    // (x, +1) rightward, (x, -1) leftward.
    const std::pair<double, double> topCranks[] = {
        {S.xM + MR + S.lT, 1},     {rightFace - DR, -1}, {S.xM - ML - S.lT, -1}, {leftFace + DL, 1},
        {leftFace + DL + S.lT, 1}, {S.xM - ML, -1},      {S.xM + MR, 1},         {rightFace - DR - S.lT, -1},
    };
    for (const auto& c : topCranks) bar(c.first, S.yT, c.first + c.second * S.lT, S.yTi);
    m_layer = "c";
    const std::pair<double, double> bottomCranks[] = {
        {leftFace + EL, 1}, {rightFace - ER, -1}, {S.xM + NR + S.lB, 1},     {S.xM - NL - S.lB, -1},
        {S.xM + NR, 1},     {S.xM - NL, -1},      {leftFace + EL + S.lB, 1}, {rightFace - ER - S.lB, -1},
    };
    for (const auto& c : bottomCranks) bar(c.first, S.yB, c.first + c.second * S.lB, S.yBi);
    m_layer = "C";

    // Distribution bars and ties: the top slab's outer dots first, then
    // the crossing points of the haunch and corner bars with the bar
    // lines, which the other runs start and end at.
    DrawSectionTopDots2U();
    auto crossX = [](std::initializer_list<double> a) {
        const double* v = a.begin();
        IntersectLines(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        return g_crossX;
    };
    auto crossY = [](std::initializer_list<double> a) {
        const double* v = a.begin();
        IntersectLines(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        return g_crossY;
    };
    const double n15x0 = S.xL, n15y0 = S.yT - hb.n15Rise, n15x1 = S.xL + hb.n15Run, n15y1 = S.yT;
    const double x15x0 = S.xR, x15y0 = S.yT - hb.x15Rise, x15x1 = S.xR - hb.x15Run, x15y1 = S.yT;
    const double n10L = hb.n10LeftReach, n10R = hb.n10RightReach, n9L = hb.n9LeftReach;
    S.yN15W = crossY({n15x0, n15y0, n15x1, n15y1, S.xLi, S.yT, S.xLi, S.yB});
    S.xN15T = crossX({n15x0, n15y0, n15x1, n15y1, S.xL, S.yTi, S.xMl, S.yTi});
    S.xN10L = crossX({S.xM - n10L, S.yN10LeftEnd, S.xM, S.yT - S.dN, S.xL, S.yTi, S.xMl, S.yTi});
    S.yN10L = crossY({S.xM - n10L, S.yN10LeftEnd, S.xM, S.yT - S.dN, S.xMl, S.yT, S.xMl, S.yB});
    S.xN9B = crossX({S.xL, S.yBi, S.xMl, S.yBi, S.xM - n9L, S.yB, S.xM - n9L + h9, S.yB + h9});
    S.xN11B = crossX({S.xL, S.yBi, S.xMl, S.yBi, S.xL + n11, S.yB, S.xL, S.yB + n11});
    S.yN11W = crossY({S.xLi, S.yB, S.xLi, S.yT, S.xL + n11, S.yB, S.xL, S.yB + n11});
    S.xX15T = crossX({x15x0, x15y0, x15x1, x15y1, S.xR, S.yTi, S.xL, S.yTi});
    S.yX15W = crossY({x15x0, x15y0, x15x1, x15y1, S.xRi, S.yT, S.xRi, S.yB});
    S.yX11W = crossY({S.xR, S.yB + x11, S.xR - x11, S.yB, S.xRi, S.yT, S.xRi, S.yB});
    S.xX11B = crossX({S.xR, S.yB + x11, S.xR - x11, S.yB, S.xR, S.yBi, S.xL, S.yBi});
    // A corner without a haunch bar (a frame without haunches) has no
    // crossing: its ties and dots end at the inner corner of the bar lines.
    if (!(hb.n15Run > 0 && hb.n15Rise > 0)) S.yN15W = S.yTi, S.xN15T = S.xLi;
    if (!(hb.x15Run > 0 && hb.x15Rise > 0)) S.yX15W = S.yTi, S.xX15T = S.xRi;
    S.xN10R = crossX({S.xM + n10R, S.yN10RightEnd, S.xN10Apex, S.yN10Apex, S.xLi, S.yTi, S.xRi, S.yTi});
    S.yN10R = crossY({S.xM + n10R, S.yN10RightEnd, S.xN10Apex, S.yN10Apex, S.xMr, S.yT, S.xMr, S.yB});
    S.yN9T = S.yB + h9;
    S.xN9M = S.xMl + S.xMr - S.xN9B;
    DrawSectionDotsAndTies2U();

    DrawSectionOutline2U();
    DrawSectionDims2U();
}

namespace {

// Where a value of the outline's dimensions stands, its box from (x, y),
// run long and h high, where a bar line of the section runs into it deeper
// than 0.15 of its height (a low cell): the nearest place along its row,
// in half units up to 10 units either way, that every line and text drawn
// so far and the outline's marks but its own value (own, where the
// outline's dry run sets it) keep half a unit, else only just, clear of;
// where the row has none, the same along the row under its line (yUnder,
// where given). Where it stands where no bar runs into it or no place
// clears it. offTexts: it moves so too where it stands on a text drawn
// before it (a label of the cell that a small drawing sets on its row).
// Whether a bar line of the section runs into the box of a value from
// (x, y), run long and h high, deeper than 0.15 of its height.
bool OnBars2U(const CRebarDrawing::Section2U& S, double h, double x, double y, double run) {
    const double inset = 0.15 * h;
    const HeardMarks::Box core{x + inset, y + inset, x + run - inset, y + h - inset};
    return std::any_of(S.bars.begin(), S.bars.end(), [&](const HeardMarks::Segment& l) { return RunsInto(l, core); });
}

std::pair<double, double> PlaceOffBars2U(const CRebarDrawing::Section2U& S, const OutlineMarks2U& outline,
                                         const HeardMarks::Box& own, double u, double h, double x, double y,
                                         double run, std::optional<double> yUnder = std::nullopt,
                                         bool offTexts = false) {
    const HeardMarks& drawn = S.drawn;
    const bool onText = offTexts && std::any_of(drawn.values.begin(), drawn.values.end(), [&](const HeardMarks::Box& b) {
                            return b.x0 < x + run && b.x1 > x && b.y0 < y + h && b.y1 > y;
                        });
    if (!OnBars2U(S, h, x, y, run) && !onText) return {x, y};
    OutlineMarks2U marks{drawn.lines, drawn.values};
    marks.lines.insert(marks.lines.end(), outline.lines.begin(), outline.lines.end());
    for (const OutlineMarks2U::Box& b : outline.values)
        if (std::fabs(b.x0 - own.x0) > 1e-6 || std::fabs(b.y0 - own.y0) > 1e-6) marks.values.push_back(b);
    std::vector<double> rows = {y};
    if (yUnder) rows.push_back(*yUnder);
    // At each count of half units, half a unit clear before only just,
    // left before right.
    for (const double row : rows) {
        std::pair<double, double> place;
        const auto clearAt = [&](int k) {
            for (const double margin : {0.5 * u, 0.0})
                for (const double d : {-0.5 * k * u, 0.5 * k * u})
                    if (BoxClearOfMarks2U(marks, x + d, row, x + d + run, row + h, margin, margin)) {
                        place = {x + d, row};
                        return true;
                    }
            return false;
        };
        if (zum::core::NearestClearStep(row == y ? 1 : 0, 20, {1}, clearAt)) return place;
    }
    return {x, y};
}

}  // namespace

void CRebarDrawing::DrawSectionOutline2U() {
    const Section2U& S = m_section2U;
    const double u = S.u, g = 2 * u, t = 1.5 * u;
    m_layer = "B";
    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    using Points = std::vector<std::pair<double, double>>;
    auto outline = [this](const Points& points) {
        int n = 0;
        for (const auto& p : points) {
            if (n == static_cast<int>(m_xs.size())) break;
            m_xs[n] = p.first;
            m_ys[n] = p.second;
            ++n;
        }
        g_dxfEntryPoints.PLINE(m_xs.data(), m_ys.data(), n, Code(PolylineFlag::Open), 0, "B", Code(Colour::ByLayer));
    };
    // The concrete faces lie g outside the outer and g inside the inner bar lines.
    outline(
        {{S.xL - g, S.yT + g}, {S.xR + g, S.yT + g}, {S.xR + g, S.yB - g}, {S.xL - g, S.yB - g}, {S.xL - g, S.yT + g}});
    // The corners of the haunches are mitred by the gap, each cell's by its
    // own haunches' slope: mA along the slab, mB along the wall.
    const double mA = std::tan(S.a1 / 2) * g;
    const double mB = std::tan((kRightAnglePi4 - S.a1) / 2) * g;
    const double mA2 = std::tan(S.a2 / 2) * g;
    const double mB2 = std::tan((kRightAnglePi4 - S.a2) / 2) * g;
    const double A3 = m_A3, A4 = m_A4;
    // The fillets of the middle wall rise from the inner bottom line to yF;
    // the left wall's fillet mirrors them, the right wall's has its own.
    const double yF = std::max(S.yN9T + g, S.yBi + 7 * u);
    const double c = yF - S.yBi - g;
    const double r = A3 < 5 * u ? 5 * u : A3;
    const double yBf = S.yBi + g;

    // Left cell.
    const std::pair<double, double> P0{S.xN15T + mA, S.yTi - g};
    Points left = {P0, {S.xN10L - mA, S.yTi - g}, {S.xMl - g, S.yN10L - mB}, {S.xMl - g, yF}};
    double f;  // the middle-wall fillet's foot from the middle wall's bar line
    if (A3 == 0) {
        f = g + c;
        left.insert(left.end(), {{S.xMl - g - c, yBf}, {S.xLi + f, yBf}, {S.xLi + g, yF}});
    } else {
        f = g + r + c;
        left.insert(left.end(),
                    {{S.xMl - g - r, yF}, {S.xMl - f, yBf}, {S.xLi + f, yBf}, {S.xLi + g + r, yF}, {S.xLi + g, yF}});
    }
    left.insert(left.end(), {{S.xLi + g, S.yN15W - mB}, P0});
    outline(left);

    // Right cell: its middle-wall fillet repeats the left cell's.
    const std::pair<double, double> Q0{S.xN10R + mA2, S.yTi - g};
    const double yQ = S.yX11W + g;
    const double cR = yQ - S.yBi - g;
    const double rR = A4 < 5 * u ? 5 * u : A4;
    Points right = {Q0, {S.xX15T - mA2, S.yTi - g}, {S.xRi - g, S.yX15W - mB2}, {S.xRi - g, yQ}};
    const double xFoot = A4 == 0 ? S.xRi - g - cR : S.xRi - g - rR - cR;
    if (A4 != 0) right.push_back({S.xRi - g - rR, yQ});
    right.insert(right.end(), {{xFoot, yBf}, {S.xMr + f, yBf}, {S.xMr + f - c, yF}});
    if (A3 != 0) right.push_back({S.xMr + g, yF});
    right.insert(right.end(), {{S.xMr + g, S.yN10R - mB2}, Q0});
    outline(right);

    // Haunch and fillet dimensions.
    // The dimensions of the section outline: the line, its ticks, then the
    // value; the texts leave their angle set.
    DimensionChain dims(*this, ChainOrder::kLineFirst, ChainTextAngle::kKeep);
    // From x1 to x2 at y, its value u above the middle less shift; a run
    // shorter than 10 units has it beside its right end (with outward -1,
    // ending u left of x2: a fillet's run reaching left from the wall).
    // Where offBars is set, a bar line or a text drawn before it that runs
    // into the value moves it along its row, or under its line
    // (PlaceOffBars2U).
    auto across = [&](double x1, double x2, double y, double value, double shift = 3, double outward = 1,
                      bool offBars = false) {
        const std::string text = Num(value);
        double tx = (x1 + x2) / 2 - shift * u;
        if (std::fabs(x2 - x1) < 10 * u)
            tx = outward < 0 ? x2 - u - TextRunTrueType(text, m_textHeight) : std::max(x1, x2) + u;
        double ty = y + u;
        if (offBars && !HearingStep()) {
            const double h = m_textHeight;
            std::tie(tx, ty) = PlaceOffBars2U(S, OutlineMarksOf2U(*this), {tx, ty, tx, ty}, u, h, tx, ty,
                                              WidestRun(text, h), y - u - h, true);
        }
        dims.Horizontal(x1, x2, y, text, tx, ty);
    };
    // From y1 to y2 at x; the value along the line (`along` units left of
    // it) or, when short, beside it (starting `beside` units right of it;
    // with outward -1, ending `beside` units left of it).
    auto upright = [&](double x, double y1, double y2, double value, bool alongLine, double along = 1,
                       double beside = 1.5, double outward = 1) {
        const double middle = (y1 + y2) / 2;
        const std::string text = Num(value);
        if (alongLine)
            dims.Vertical(x, y1, y2, text, x - along * u, middle - 3 * u, 90);
        else if (outward < 0)
            dims.Vertical(x, y1, y2, text, x - beside * u - TextRunTrueType(text, m_textHeight), middle - 1.5 * u, 0);
        else
            dims.Vertical(x, y1, y2, text, x + beside * u, middle - 1.5 * u, 0);
    };
    const double yh = S.yN10L - mB;
    const double m = m_B1 < 9 * u ? 5 * u : 8 * u;
    // The left wall's haunch of the left cell: B1 and A1.
    dims.Line(S.xLi + g + t, yh, S.xN15T + mA + m + t, yh);
    upright(S.xN15T + mA + m, yh, S.yTi - g, m_B1, m_B1 >= 9 * u);
    dims.Line(S.xN15T + mA, S.yTi - g - t, S.xN15T + mA, yh - 7 * u - t);
    {
        // In a low cell the left wall fillet's chains rise beside this one:
        // the value moves along its row to the nearest place clear of their
        // lines and values, heard in a run that writes nothing.
        const std::string text = Num(m_A1);
        const double x1 = S.xN15T + mA, x2 = S.xLi + g, y = yh - 7 * u;
        double tx = (x1 + x2) / 2 - 3 * u;
        if (std::fabs(x2 - x1) < 10 * u) tx = std::max(x1, x2) + u;
        if (!HearingStep()) {
            const OutlineMarks2U heard = OutlineMarksOf2U(*this);
            OutlineMarks2U others{heard.lines, {}};
            for (const OutlineMarks2U::Box& b : heard.values)
                if (std::fabs(b.x0 - tx) > 1e-6 || std::fabs(b.y0 - (y + u)) > 1e-6) others.values.push_back(b);
            const double h = m_textHeight, run = std::max(TextRunTrueType(text, h), RenderedRun(text, h));
            if (!BoxClearOfMarks2U(others, tx, y + u, tx + run, y + u + h, -h / 7, -0.1 * h)) {
                for (const double margin : {0.5 * u, -h / 7}) {
                    const std::optional<int> steps = zum::core::NearestClearStep(1, 20, {-1, 1}, [&](int n) {
                        const double d = 0.5 * n * u;
                        return BoxClearOfMarks2U(others, tx + d, y + u, tx + d + run, y + u + h, margin,
                                                 std::max(margin, 0.0));
                    });
                    if (steps) {
                        tx += 0.5 * *steps * u;
                        break;
                    }
                }
            }
            // Where that sets it on the wall's bars, it moves on off them.
            tx = PlaceOffBars2U(S, others, {-1e300, -1e300, -1e300, -1e300}, u, h, tx, y + u, run).first;
            // Where no place beside the run keeps off them (at a sharp skew
            // a wall tie runs along the row through the wall), it stands at
            // the nearest place along the row from the run's middle off the
            // bars and only just clear of the lines and texts drawn so far
            // and the other marks of the outline: in its run, which only
            // just holds it between the wall's face and the fillet's line.
            if (OnBars2U(S, h, tx, y + u, run)) {
                OutlineMarks2U marks{S.drawn.lines, S.drawn.values};
                marks.lines.insert(marks.lines.end(), others.lines.begin(), others.lines.end());
                marks.values.insert(marks.values.end(), others.values.begin(), others.values.end());
                const double middle = (x1 + x2) / 2 - 3 * u;
                const std::optional<int> steps = zum::core::NearestClearStep(0, 20, {-1, 1}, [&](int n) {
                    const double at = middle + 0.5 * n * u;
                    return !OnBars2U(S, h, at, y + u, run) &&
                           BoxClearOfMarks2U(marks, at, y + u, at + run, y + u + h, -h / 7, 0);
                });
                if (steps) tx = middle + 0.5 * *steps * u;
            }
        }
        dims.Horizontal(x1, x2, y, text, tx, y + u);
    }
    // A fillet: its run A at 10 units above its top (when it has one), its
    // height B across at 5 units and upright 5 units beyond its foot.
    // dir +1 when the fillet falls to the right.
    // The heights of the fillets drawn so far where they stand beside their
    // lines.
    std::vector<OutlineMarks2U::Box> besideValues;
    auto fillet = [&](double x0, double yTop, double run, double height, double A, double B, double dir) {
        double xs = x0;
        if (A != 0) {
            across(x0, x0 + dir * run, yTop + 10 * u, A, 3, dir, true);
            dims.Line(x0 + dir * run, yTop + 10 * u + t, x0 + dir * run, yTop + t);
            xs = x0 + dir * run;
        }
        // A frame without a bottom boss (B = 0) has no chamfer dimensions.
        if (B == 0) return;
        const double xe = xs + dir * height;
        // A short one's value beside its right end, where the left wall
        // haunch's toe line runs down through it (a low cell), stands
        // beside its left end.
        const std::string value = Num(B);
        const double wide = WidestRun(value, m_textHeight), tx = std::max(xs, xe) + u, ty = yTop + 6 * u;
        const double xToe = S.xN15T + mA, yToe = yh - 7 * u - t;
        if (std::fabs(xe - xs) < 10 * u && dir > 0 && xToe > tx + 0.15 * m_textHeight &&
            xToe < tx + wide - 0.15 * m_textHeight && yToe < ty + m_textHeight && S.yTi - g - t > ty)
            dims.Horizontal(xs, xe, yTop + 5 * u, value, std::min(xs, xe) - u - wide, ty);
        else
            across(xs, xe, yTop + 5 * u, B, 3, dir);
        dims.Line(xe, yTop + 5 * u, xe, yBf + t);
        const double xv = xe + dir * 5 * u;
        dims.Line(xs, yTop, xv + dir * t, yTop);
        // A short one's value stands outside it, clear of the fillet's
        // extension line. Where that sets it on the value beside the
        // fillet drawn before it (a narrow cell: the two fillets' heights
        // face each other across it), it stands along its line, turned and
        // centred between the line and the fillet's extension line, where
        // it fits between the fillet's top and foot.
        const double valueRun = WidestRun(value, m_textHeight), middle = (yTop + yBf) / 2;
        const double bx = dir > 0 ? xv + 3.5 * u : xv - 3.5 * u - TextRunTrueType(value, m_textHeight);
        const OutlineMarks2U::Box beside{bx, middle - 1.5 * u, bx + valueRun, middle - 1.5 * u + m_textHeight};
        const bool meets = height < 10 * u && !BoxClearOfMarks2U(OutlineMarks2U{{}, besideValues}, beside.x0,
                                                                 beside.y0, beside.x1, beside.y1, 0, 0);
        if (meets && valueRun < yTop - yBf && m_textHeight + 1.3 * u < 5 * u) {
            const double tx = dir > 0 ? xv - 1.3 * u : xv + 1.3 * u + m_textHeight;
            dims.Vertical(xv, yTop, yBf, value, tx, middle - valueRun / 2, 90);
        } else {
            upright(xv, yTop, yBf, B, height >= 10 * u, 1.3, 3.5, dir);
            if (height < 10 * u) besideValues.push_back(beside);
        }
    };
    fillet(S.xLi + g, yF, r, c, A3, m_B3, 1);
    // The middle wall's haunch of the right cell: B2 and A2, from its own
    // foot, its height's line as far out as its own value needs.
    const double yh2 = S.yN10R - mB2;
    const double m2 = m_B2 < 9 * u ? 5 * u : 8 * u;
    dims.Line(S.xMr + g + t, yh2, S.xN10R + mA2 + m2 + t, yh2);
    upright(S.xN10R + mA2 + m2, yh2, S.yTi - g, m_B2, m_B2 >= 9 * u);
    dims.Line(S.xN10R + mA2, S.yTi - g - t, S.xN10R + mA2, yh2 - 7 * u - t);
    across(S.xN10R + mA2, S.xMr + g, yh2 - 7 * u, m_A2, 4);
    // The middle wall's haunch of the left cell, where the cell has room.
    if (m_H - m_D1 - m_D2 >= 70 * u && m_leftClearSpan - 2 * m_A1 >= 45 * u) {
        // A short one's value stands over the run where it fits in it,
        // else beside the run's left end: beside its right end it would
        // stand on the middle wall's bar line.
        const double xa = S.xN10L - mA, xg = S.xMl - g, wide = WidestRun(Num(m_A1), m_textHeight);
        if (xg - xa < 10 * u && xg - xa >= wide + 2 * u)
            dims.Horizontal(xg, xa, yh - 7 * u, Num(m_A1), (xa + xg - wide) / 2, yh - 7 * u + u);
        else
            across(xg, xa, yh - 7 * u, m_A1, 3, -1);
        dims.Line(xa, yh - 7 * u - t, xa, S.yTi - g - t);
        const double xb = xa - 7 * u;
        upright(xb, S.yTi - g, yh, m_B1, m_B1 >= 9 * u, 1, -8);
        dims.Line(xb - t, yh, S.xMl - g - t, yh);
    }
    fillet(S.xMl - g, yF, r, c, A3, m_B3, -1);
    fillet(S.xRi - g, yQ, rR, cR, A4, m_B4, -1);
}

namespace {


// Whether the box from (x0, y0) to (x1, y1) holds some piece of the segment
// (touching its edge is not).
bool Meets(const OutlineMarks2U::Segment& s, double x0, double y0, double x1, double y1) {
    return zum::core::SegmentNearBox(s.x1, s.y1, s.x2, s.y2, x0, y0, x1, y1, 0, zum::core::EdgeContact::kClear);
}

}  // namespace

bool BoxClearOfMarks2U(const OutlineMarks2U& marks, double x0, double y0, double x1, double y1, double margin,
                       double valueMargin) {
    for (const OutlineMarks2U::Box& b : marks.values)
        if (b.x0 < x1 + valueMargin && b.x1 > x0 - valueMargin && b.y0 < y1 + valueMargin && b.y1 > y0 - valueMargin)
            return false;
    for (const OutlineMarks2U::Segment& s : marks.lines)
        if (Meets(s, x0 - margin, y0 - margin, x1 + margin, y1 + margin)) return false;
    return true;
}

OutlineMarks2U HeardMarks2U(CRebarDrawing& dwg, void (*step)(CRebarDrawing&)) {
    return HearStep(dwg, [&dwg, step] { step(dwg); }, false);
}

OutlineMarks2U OutlineMarksOf2U(CRebarDrawing& dwg) {
    return HeardMarks2U(dwg, [](CRebarDrawing& d) { d.DrawSectionOutline2U(); });
}

double ClearOfOutlineMarks2U(const OutlineMarks2U& marks, double u, double h, double x, double y, double run,
                             double dir) {
    if (BoxClearOfMarks2U(marks, x, y, x + run, y + h, -h / 7, -0.1 * h)) return 0;
    return NearestClearShift2U(marks, u, h, x, y, run, {dir > 0 ? 1 : -1}).value_or(0);
}

std::optional<double> NearestClearShift2U(const OutlineMarks2U& marks, double u, double h, double x, double y,
                                          double run, std::initializer_list<int> dirs, int first,
                                          const std::function<bool(double)>& also) {
    const std::optional<int> steps = zum::core::NearestClearStep(first, 80, dirs, [&](int n) {
        const double dx = 0.5 * n * u;
        return BoxClearOfMarks2U(marks, x + dx, y, x + dx + run, y + h, 0.5 * u, 0.5 * u) && (!also || also(dx));
    });
    if (!steps) return std::nullopt;
    return 0.5 * *steps * u;
}
