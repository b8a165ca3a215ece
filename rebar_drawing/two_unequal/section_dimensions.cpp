// The dimension chains around the two-cell section: below it the corner
// bars, the covers, wall thicknesses and clear spans, the overall length
// and the reach of the middle wall's fillet bar; left and right the covers,
// corner and haunch bars, slab thicknesses, the wall bars and the overall
// height; above it the haunch bar steps and the reach of the middle wall's
// haunch bar; the middle-wall axis dash-dotted. The bent auxiliary bars of
// the design over and under the middle wall get their reach dimensioned
// with the number the sheet shows them under.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/sheet_kit/clear_place.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dimension_chain.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/row_mark.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/two_unequal/section_chains_2u.h"

using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::DimensionChain;
using zum::rebar_drawing::ClearOfLines;
using zum::rebar_drawing::MarkOnRow;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::RenderedRun;
using zum::rebar_drawing::TextRunTrueType;

namespace {

using platform::StrFormat;

// The rows of the chains above the section, in paper units over the top
// bar line: the steps of the bars square to the top haunch bars (and the
// reach of G30), and the reach of N10, whose extension lines run from
// kExtensionFoot to 1.5 units past its row. The middle-wall axis ends
// kAxisTop units over the top bar line.
constexpr double kStepRow = 9.5, kReachRow = 16.5, kExtensionFoot = 3.5, kAxisTop = 40;

// The value of the haunch bar steps ("3@150.0").
std::string StepsText(double step) { return StrFormat("3@%.1lf", step); }

// Where the value of N10's right reach starts, right of the middle wall's
// axis at xM: at the piece's middle, or, where the extension line at the
// piece's end would run through it (a short reach, 1:100 or less), half a
// unit before that line.
double RightReachValueX(double xM, double reach, double h, double u) {
    const double x = xM + reach / 2, end = xM + reach, run = ::WidestRun(Num(reach), h);
    return x + run > end ? std::max(xM + 0.5 * u, end - 0.5 * u - run) : x;
}

// The number the sheet shows an auxiliary bar of the design under ("N28"
// for the second chosen), or an empty text where it is not chosen.
std::string ShownAuxMark(const CRebarDrawing& dwg, const std::string& tag) {
    std::vector<std::string> tokens;
    if (!dwg.AuxBarWords(tokens)) return {};
    for (size_t t = 0; t < tokens.size(); ++t) {
        if (tokens[t].substr(0, 3) == tag) return StrFormat("N%d", 27 + static_cast<int>(t));
        if (tokens[t].substr(0, 3) == "G35") break;
    }
    return {};
}

// Where the number a bent auxiliary bar is shown under starts on the row of
// its chain over or under the middle wall (reach either side of the axis
// xM, its values at leftX and rightX): beside the axis, clear of it, of the
// chain's ends and values and of the upright lines through the row.
double AuxMarkX(const std::string& text, double xM, double reach, double leftX, double rightX,
                const std::string& value, const std::vector<double>& through, double h, double u) {
    std::vector<double> lines{xM - reach, xM, xM + reach};
    const double preferred = MarkOnRow(text, xM + u, xM - reach, xM + reach, {{leftX, value}, {rightX, value}}, lines,
                                       h, u);
    const double run = TextRunTrueType(text, h);
    auto clear = [&](double x) {
        for (const double line : lines)
            if (line > x - 0.5 * u && line < x + run + 0.5 * u) return false;
        return true;
    };
    // Where the place clear of the chain's own lines has such a line within
    // half a unit of it, the mark stands right of the chain's end, clear of
    // every line.
    if (through.empty() || !clear(preferred)) return preferred;
    lines.insert(lines.end(), through.begin(), through.end());
    if (clear(preferred)) return preferred;
    const std::optional<int> k =
        zum::core::NearestClearStep(0, 60, {1}, [&](int n) { return clear(xM + reach + 1.5 * u + 0.5 * u * n); });
    return k ? xM + reach + 1.5 * u + 0.5 * u * *k : preferred;
}

// Room a cover text of height h takes beside its short dimension: its run
// in the widest font a reader may show it in, and a unit.
double Width(const std::string& text, double h, double u) { return WidestRun(text, h) + u; }

// The chains around the section, one side a step. The members are the
// places every side measures from and the numbers the sheet shows the bent
// auxiliary bars under.
class SectionDims2U {
public:
    explicit SectionDims2U(CRebarDrawing& drawing);

    // The bent auxiliary bars over and under the middle wall: the numbers
    // the sheet shows them under, and G29's legs in the top haunches.
    void AuxBarMarks();
    // Below the section: the reaches under the middle wall, the corner bars,
    // the covers, wall thicknesses and clear spans, the overall length.
    void ChainsBelow();
    // The middle-wall axis, dash-dotted from below the section to above it.
    void MiddleWallAxis();
    // Left of the section: the covers and corner bars, the outer wall's
    // distribution bars, the overall height.
    void ChainsLeft();
    // Right of the section: the covers, the slab thicknesses, the top
    // corner bar's rise, the overall height.
    void ChainsRight();
    // Above the section: the steps of the bars square to the top haunch
    // bars, the reaches over the middle wall.
    void ChainsAbove();

private:
    // The number a bar is shown under, in brackets u above y, when it has
    // one: beside the middle wall's axis (a line from below the section to
    // above it) on the row of the bar's chain, clear of the axis, of the
    // chain's ends (reach each side) and of its values (the same text at
    // leftX and rightX).
    void markText(double reach, double leftX, double rightX, const std::string& value, double y,
                  const std::string& mark, const std::vector<double>& through = {}) {
        if (mark.empty()) return;
        ch.Text(AuxMarkX("(" + mark + ")", xM, reach, leftX, rightX, value, through, dwg.m_textHeight, u), y + u,
                "(" + mark + ")");
    }

    CRebarDrawing& dwg;
    const CRebarDrawing::Section2U& S = dwg.m_section2U;
    const CRebarDrawing::HaunchBars2U& hb = dwg.m_haunchBars2U;
    const double u = S.u, g = 2 * u, t = 1.5 * u, r = 7 * u;
    const double xL = S.xL, xR = S.xR, xM = S.xM, yT = S.yT, yB = S.yB;
    DimensionChain ch{dwg};
    // The outer faces' cover, left and right of the section.
    const std::string co = Num(S.co);
    // The numbers the sheet shows the bent auxiliary bars under (empty for
    // a bar without one), and the texts of their reaches.
    std::string mark29, mark30, mark34, mark35;
    const std::string len29 = Num(S.MR - S.lT), len34 = Num(S.NL + S.lB);
    // The bars of the design over and under the middle wall.
    bool g29 = false, g30 = false, g34 = false, g35 = false;
};

SectionDims2U::SectionDims2U(CRebarDrawing& drawing) : dwg(drawing) {}

void SectionDims2U::AuxBarMarks() {
    std::vector<std::string> tokens;
    if (dwg.AuxBarWords(tokens)) {
        for (size_t t = 0; t < tokens.size(); ++t) {
            const std::string tag = tokens[t].substr(0, 3);
            const std::string shown = StrFormat("N%d", 27 + static_cast<int>(t));
            if (tag == "G29") {
                mark29 = shown;
                dwg.WritePolyline({{xM - (S.MR - S.lT), yT}, {xM - S.MR, S.yTi}}, Code(PolylineFlag::Open),
                                  dwg.m_plineWidth, dwg.m_layer, Code(Colour::ByLayer));
                dwg.WritePolyline({{xM + (S.MR - S.lT), yT}, {xM + S.MR, S.yTi}}, Code(PolylineFlag::Open),
                                  dwg.m_plineWidth, dwg.m_layer, Code(Colour::ByLayer));
            } else if (tag == "G30") {
                dwg.m_auxBarPresent[30 - 22] = 1;
                mark30 = shown;
            } else if (tag == "G34") {
                dwg.m_auxBarPresent[34 - 22] = 1;
                mark34 = shown;
            } else if (tag == "G35") {
                dwg.m_auxBarPresent[35 - 22] = 1;
                mark35 = shown;
                break;
            }
        }
    }
    g29 = dwg.AuxBarPresent(29);
    g30 = dwg.AuxBarPresent(30);
    g34 = dwg.AuxBarPresent(34);
    g35 = dwg.AuxBarPresent(35);
}

void SectionDims2U::ChainsBelow() {
    const double y0 = yB - g - t;
    // The middle block under the middle wall: the reach of N9 and of the
    // bent bottom auxiliary bars, a row each. The covers' lines at the
    // walls' faces and the rows' extension lines run down through the rows
    // from under the section, and so does the middle-wall axis: each row's
    // values keep clear of them. A piece too short for its value between
    // them has it beyond its end away from the middle wall, clear of them
    // and of the piece's own ends.
    const double xLi = S.xLi, xMl = S.xMl, xMr = S.xMr, xRi = S.xRi;
    std::vector<double> through{xLi + g, xMl - g, xMr + g, xRi - g, xM};
    if (g34 || g35) through.insert(through.end(), {xM - S.NL, xM + S.NL});
    if (g34) through.insert(through.end(), {xM - S.NL - S.lB, xM + S.NL + S.lB});
    auto value = [&](double x, double left, double right, double yr, const std::string& text) {
        const double h = dwg.m_textHeight, w = TextRunTrueType(text, h);
        auto clear = [&](double at, const std::vector<double>& lines) {
            for (const double line : lines)
                if (line > at - 0.5 * u && line < at + w + 0.5 * u) return false;
            return true;
        };
        double at = ClearOfLines(x, text, through, left, right, h, u);
        if (!clear(at, through)) {
            // Beyond its piece the value keeps clear of the covers' lines
            // at the outer faces as well, which run down through every row.
            std::vector<double> lines = through;
            lines.insert(lines.end(), {left, right, xL - g, xR + g});
            const bool leftOfWall = right <= xM;
            // Before the left end by its widest run (a reader's font or
            // the sheet as rendered).
            const double widest = std::max(w, zum::rebar_drawing::RenderedRun(text, h));
            const double beyond = ClearOfLines(leftOfWall ? left - widest - u : right + u, text, lines,
                                               leftOfWall ? left - 20 * u : left, leftOfWall ? right : right + 20 * u,
                                               h, u);
            if (clear(beyond, lines)) at = beyond;
        }
        ch.Text(at, yr + u, text);
    };
    double y = y0;
    auto reachNL = [&](double yr) {
        ch.Across(yr, {xM - S.NL, xM, xM + S.NL});
        ch.Line(xM - S.NL, y0, xM - S.NL, yr - t);
        ch.Line(xM + S.NL, y0, xM + S.NL, yr - t);
        value(xM - S.NL / 2 - 6 * u, xM - S.NL, xM, yr, Num(S.NL));
        value(xM + S.NL / 2 - 2 * u, xM, xM + S.NL, yr, Num(S.NL));
        // G34's extension lines run down through this row to its own.
        std::vector<double> g34Ends;
        if (g34) g34Ends = {xM - S.NL - S.lB, xM + S.NL + S.lB};
        markText(S.NL, xM - S.NL / 2 - 6 * u, xM + S.NL / 2 - 2 * u, Num(S.NL), yr - 0.5 * u, mark35, g34Ends);
    };
    if (g34 && g35) reachNL(y -= r);
    y -= r;
    ch.Across(y, {xM - hb.n9LeftReach, xM, xM + hb.n9RightReach});
    value(xM - hb.n9LeftReach / 2 - 4 * u, xM - hb.n9LeftReach, xM, y, Num(hb.n9LeftReach));
    value(xM + hb.n9RightReach / 2 - 4 * u, xM, xM + hb.n9RightReach, y, Num(hb.n9RightReach));
    if (g35 && !g34) reachNL(y -= r);
    if (g34) {
        y -= r;
        const double reach = S.NL + S.lB;
        ch.Across(y, {xM - reach, xM, xM + reach});
        ch.Line(xM - reach, y0, xM - reach, y - t);
        ch.Line(xM + reach, y0, xM + reach, y - t);
        value(xM - reach / 2 - 6 * u, xM - reach, xM, y, len34);
        value(xM + reach / 2 - 2 * u, xM, xM + reach, y, len34);
        markText(reach, xM - reach / 2 - 6 * u, xM + reach / 2 - 2 * u, len34, y - 0.5 * u, mark34);
    }
    // The thickness chain below the middle block, the overall length below it.
    const double yC = std::min(y0 - 3 * r, y - r), yL = yC - r;

    // The corner bars: their leg and where the bars square to them start.
    ch.Line(xL, y0, xL, yC - t);
    ch.Across(y0 - 2 * r, {xL, xL + hb.n11Leg});
    value(xL + hb.n11Leg / 2 - 4 * u, xL, xL + hb.n11Leg, y0 - 2 * r, Num(hb.n11Leg));
    ch.Line(xL + hb.n11Leg, y0 - 2 * r, xL + hb.n11Leg, y0 - 2 * r + 7 * u);
    const std::string e1 = StrFormat("%.1lf", S.e1);
    if (S.e1 < 8 * u) {
        ch.Across(y0 - r, {xL, xL + S.e1});
        ch.Line(xL + S.e1, y0 - r, xL + S.e1 + 8 * u, y0 - r);
        ch.Text(xL + S.e1 + 1.5 * u, y0 - r + u, e1);
    } else {
        ch.Across(y0 - r, {xL, xL + S.e1});
        value(xL + S.e1 / 2 - 3.2 * u, xL, xL + S.e1, y0 - r, e1);
    }
    ch.Line(xL + S.e1, y0 - r, xL + S.e1, y0);
    ch.Line(xR, y0, xR, yC - t);
    ch.Across(y0 - 2 * r, {xR - hb.x11Leg, xR});
    value(xR - hb.x11Leg / 2 - 4 * u, xR - hb.x11Leg, xR, y0 - 2 * r, Num(hb.x11Leg));
    ch.Line(xR - hb.x11Leg, y0 - 2 * r, xR - hb.x11Leg, y0 - 2 * r + 7 * u);
    const std::string e2 = StrFormat("%.1lf", S.e2);
    ch.Across(y0 - r, {xR - S.e2, xR});
    if (S.e2 < 530) {
        ch.Line(xR - S.e2, y0 - r, xR - S.e2 - 8 * u, y0 - r);
        ch.Text(xR - S.e2 - 8 * u - Width(e2, dwg.m_textHeight, u) + 2 * u, y0 - r + u, e2);
    } else {
        value(xR - S.e2 / 2 - 3.2 * u, xR - S.e2, xR, y0 - r, e2);
    }
    ch.Line(xR - S.e2, y0 - r, xR - S.e2, y0);

    // Covers, wall thicknesses and clear spans; the covers' texts stand
    // outside their short dimension (below the chain inside the frame).
    ch.Across(yC, {xL - g, xL, xLi, xLi + g, xMl - g, xMl, xMr, xMr + g, xRi - g, xRi, xR, xR + g});
    for (double x : {xL - g, xR + g}) ch.Line(x, y0, x, yL - t);
    for (double x : {xLi + g, xMl - g, xMr + g, xRi - g}) ch.Line(x, y0, x, yC - t);
    const std::string cw = Num(S.cw);
    ch.Text(xL - g - Width(cw, dwg.m_textHeight, u), yC + u, cw);
    ch.Text(xR + g + u, yC + u, cw);
    // Below the chain clear of the ends of the walls' lines, which run t
    // past it.
    // The middle wall's two keep clear of its axis, which runs down
    // through them where the wall is thin for its covers.
    const double cwRun = TextRunTrueType(cw, dwg.m_textHeight);
    for (double x : {xLi + g / 2, xMl - g / 2, xMr + g / 2, xRi - g / 2}) {
        double at = x - Width(cw, dwg.m_textHeight, u) / 2;
        if (x < xM && x > xLi + g && at + cwRun > xM - 0.5 * u) at = xM - 0.5 * u - cwRun;
        if (x > xM && x < xRi - g && at < xM + 0.5 * u) at = xM + 0.5 * u;
        ch.Text(at, yC - 4.5 * u, cw);
    }
    // A side wall's thickness stands between its outer bar line's extension
    // line and its inner face's line; where a wall thin for its covers has
    // one of them through it, it stands past the inner face's line and tick,
    // over the clear span's end.
    auto wallValue = [&](double x, double outer, double inner, double dir, double value) {
        const std::string text = Num(value);
        const double h = dwg.m_textHeight, run = std::max(TextRunTrueType(text, h), RenderedRun(text, h));
        const double in = 0.15 * h;
        for (const double line : {outer, inner})
            if (line > x + in && line < x + run - in) x = dir > 0 ? inner + u : inner - u - run;
        ch.Text(x, yC + u, text);
    };
    wallValue((xL + xLi) / 2 - 3 * u, xL, xLi + g, 1, dwg.m_H1);
    ch.Text((xLi + xMl) / 2 - 3 * u, yC + u, Num(dwg.m_leftClearSpan));
    // The middle wall's thickness stands right of the wall's axis, which
    // runs down through its row and the overall length's; that one stands
    // in the middle of the right span, clear of the covers above it. A wall
    // too thin for it has it past its right face's line and tick.
    {
        const std::string text = Num(dwg.m_H2);
        const double run = std::max(TextRunTrueType(text, dwg.m_textHeight), RenderedRun(text, dwg.m_textHeight));
        const double face = S.xMr + g;
        ch.Text(xM + 0.5 * u + run > face ? face + t + 0.5 * u : xM + 0.5 * u, yC + u, text);
    }
    ch.Text((xMr + xRi) / 2 - 3 * u, yC + u, Num(dwg.m_rightClearSpan));
    wallValue((xRi + xR) / 2 - 3 * u, xR, xRi - g, -1, dwg.m_H3);
    ch.Across(yL, {xR + g, xL - g});
    ch.Text((xMr + xRi) / 2 - 5 * u, yL + u, Num(dwg.m_L));
}

void SectionDims2U::MiddleWallAxis() {
    double ya = yB - g - 21 * u;
    ch.Line(xM, ya, xM, ya + 14 * u);
    ya += 14 * u;
    const int dashes = std::max(0, CountOf(dwg.m_H / (23 * u)));
    for (int k = 1; k <= dashes; ++k) {
        ch.Line(xM, ya + 2 * u, xM, ya + 2.5 * u);
        ch.Line(xM, ya + 4.5 * u, xM, ya + 23.5 * u);
        ya += 23.5 * u;
    }
    ch.Line(xM, ya + 2 * u, xM, ya + 2.5 * u);
    if (ya + 4.5 * u < yT + 23.5 * u) ch.Line(xM, ya + 4.5 * u, xM, yT + 23.5 * u);
}

void SectionDims2U::ChainsLeft() {
    const double cx1 = xL - g - t - r, cx2 = cx1 - r, cx3 = cx2 - r;
    ch.Line(xL - g - t, yB - g, cx3 - t, yB - g);
    ch.Line(xL - g - t, yT + g, cx3 - t, yT + g);
    ch.Line(xL - t, yB, cx2 - t, yB);
    ch.Line(xL - t, yT, cx2 - t, yT);
    ch.Upright(cx1, {yB - g, yB, yB + hb.n11Leg});
    ch.Text(cx1 - u, yB - g - Width(co, dwg.m_textHeight, u), co, 90);
    ch.Text(cx1 - u, yB + hb.n11Leg / 2 - 4 * u, Num(hb.n11Leg), 90);
    ch.Upright(cx1, {yT - hb.n15Rise, yT, yT + g});
    ch.Text(cx1 - u, yT + g + u, co, 90);
    ch.Text(cx1 - u, yT - hb.n15Rise / 2 - 4 * u, Num(hb.n15Rise), 90);
    // The outer wall's distribution bars: their pitch, count and span.
    ch.Upright(cx2, {yB, S.leftWallFirstDotY, S.leftWallTopDotY, yT});
    ch.Text(cx2 - u, yB + dwg.m_H / 2 - 18 * u,
            StrFormat("N26 @%.0lfX%s=%s", S.w, S.wallDotCountText.c_str(), S.wallDotSpanText.c_str()), 90);
    ch.Text(cx2 - u, S.leftWallTopDotY - 8 * u, Num(yT - S.leftWallTopDotY), 90);
    // The first piece's value 8 units under its top; where that runs it
    // across the level lines through the chain's foot (the bottom bar line
    // and the face under it), under them.
    const std::string first = Num(S.leftWallFirstDotY - yB);
    const double run = TextRunTrueType(first, dwg.m_textHeight);
    double yFirst = S.leftWallFirstDotY - 8 * u;
    if (yFirst < yB + 0.5 * u && yFirst + run > yB - g - 0.5 * u) yFirst = yB - g - u - run;
    ch.Text(cx2 - u, yFirst, first, 90);
    ch.Upright(cx3, {yB - g, yT + g});
    ch.Text(cx3 - u, (yB + yT) / 2 - 3 * u, Num(dwg.m_H), 90);
}

void SectionDims2U::ChainsRight() {
    const double rx1 = xR + g + t + r, rx2 = rx1 + r, rx3 = rx2 + r, rx4 = rx3 + r;
    const std::string ci = Num(S.ci);
    ch.Line(xR + g + t, yT + g, rx4 + t, yT + g);
    ch.Line(xR + g + t, yB - g, rx4 + t, yB - g);
    ch.Upright(rx1, {yT + g, yT, S.yTi, S.yTi - g});
    ch.Text(rx1 - u, yT + g + u, co, 90);
    ch.Text(rx1 - u, S.yTi - g - Width(ci, dwg.m_textHeight, u), ci, 90);
    ch.Upright(rx1, {S.yBi + g, S.yBi, yB, yB - g});
    ch.Text(rx1 - u, S.yBi + g + u, ci, 90);
    ch.Text(rx1 - u, yB - g - Width(co, dwg.m_textHeight, u), co, 90);
    ch.Upright(rx2, {yT + g, S.yTi - g});
    ch.Text(rx2 - u, (yT + S.yTi) / 2 - 3.5 * u, Num(dwg.m_D1), 90);
    ch.Upright(rx2, {S.yBi + g, yB - g});
    ch.Text(rx2 - u, (yB + S.yBi) / 2 - 3.5 * u, Num(dwg.m_D2), 90);
    ch.Upright(rx3, {yT, yT - hb.x15Rise});
    ch.Text(rx3 - u, yT - hb.x15Rise / 2 - 4 * u, Num(hb.x15Rise), 90);
    ch.Upright(rx4, {yB - g, yT + g});
    ch.Text(rx4 - u, (yB + yT) / 2 - 3 * u, Num(dwg.m_H), 90);
}

void SectionDims2U::ChainsAbove() {
    // The steps of the bars square to the top haunch bars, three each.
    const double yS = yT + kStepRow * u;
    ch.Across(yS, {xL, xL + hb.n16Step, xL + 2 * hb.n16Step, xL + 3 * hb.n16Step});
    ch.Text(xL + 1.5 * hb.n16Step - 5 * u, yS + u, StepsText(hb.n16Step));
    ch.Across(yS, {xR - 3 * hb.x16Step, xR - 2 * hb.x16Step, xR - hb.x16Step, xR});
    ch.Text(xR - 1.5 * hb.x16Step - 5 * u, yS + u, StepsText(hb.x16Step));
    // The reach of N10 to both sides of the middle wall.
    const double y10 = yT + kReachRow * u;
    ch.Across(y10, {xM - hb.n10LeftReach, xM, xM + hb.n10RightReach});
    ch.Line(xM - hb.n10LeftReach, yT + kExtensionFoot * u, xM - hb.n10LeftReach, y10 + t);
    ch.Line(xM + hb.n10RightReach, yT + kExtensionFoot * u, xM + hb.n10RightReach, y10 + t);
    ch.Text(xM - hb.n10LeftReach / 2 - 5 * u, y10 + u, Num(hb.n10LeftReach));
    ch.Text(RightReachValueX(xM, hb.n10RightReach, dwg.m_textHeight, u), y10 + u, Num(hb.n10RightReach));
    if (g30) {
        ch.Across(yS, {xM - S.MR, xM, xM + S.MR});
        ch.Text(xM - S.MR / 2 - 6 * u, yS + u, Num(S.MR));
        ch.Text(xM + S.MR / 2 - 2 * u, yS + u, Num(S.MR));
        markText(S.MR, xM - S.MR / 2 - 6 * u, xM + S.MR / 2 - 2 * u, Num(S.MR), yS - 0.5 * u, mark30);
    }
    if (g29) {
        const double y29 = yT + g + t, reach = S.MR - S.lT;
        ch.Across(y29, {xM - reach, xM, xM + reach});
        ch.Text(xM - reach / 2 - 6 * u, y29 + u, len29);
        ch.Text(xM + reach / 2 - 2 * u, y29 + u, len29);
        markText(reach, xM - reach / 2 - 6 * u, xM + reach / 2 - 2 * u, len29, y29 - 0.5 * u, mark29);
    }
}

}  // namespace

double ClearOfChainsAbove2U(const CRebarDrawing& dwg, double x, double y, const std::string& text) {
    const CRebarDrawing::Section2U& S = dwg.m_section2U;
    const CRebarDrawing::HaunchBars2U& hb = dwg.m_haunchBars2U;
    const double u = S.u, h = dwg.m_textHeight, xM = S.xM, yT = S.yT;
    const double yS = yT + kStepRow * u, y10 = yT + kReachRow * u;
    // Upright lines: x and top.
    const struct Upright {
        double x, top;
    } uprights[] = {{xM, yT + kAxisTop * u},
                    {xM - hb.n10LeftReach, y10 + 1.5 * u},
                    {xM + hb.n10RightReach, y10 + 1.5 * u}};
    // Level lines: y and the ends; values: where they start and what they read.
    struct Level {
        double y, x0, x1;
    };
    std::vector<Level> levels = {{yS, S.xL, S.xL + 3 * hb.n16Step},
                                 {yS, S.xR - 3 * hb.x16Step, S.xR},
                                 {y10, xM - hb.n10LeftReach, xM + hb.n10RightReach}};
    struct Value {
        double x, y;
        std::string text;
    };
    std::vector<Value> values = {{S.xL + 1.5 * hb.n16Step - 5 * u, yS + u, StepsText(hb.n16Step)},
                                 {S.xR - 1.5 * hb.x16Step - 5 * u, yS + u, StepsText(hb.x16Step)},
                                 {xM - hb.n10LeftReach / 2 - 5 * u, y10 + u, Num(hb.n10LeftReach)},
                                 {RightReachValueX(xM, hb.n10RightReach, h, u), y10 + u, Num(hb.n10RightReach)}};
    if (dwg.AuxBarPresent(30)) {
        levels.push_back({yS, xM - S.MR, xM + S.MR});
        values.push_back({xM - S.MR / 2 - 6 * u, yS + u, Num(S.MR)});
        values.push_back({xM + S.MR / 2 - 2 * u, yS + u, Num(S.MR)});
        // The number G30 is shown under, beside the axis on its chain's row.
        const std::string mark = ShownAuxMark(dwg, "G30");
        if (!mark.empty())
            values.push_back({AuxMarkX("(" + mark + ")", xM, S.MR, xM - S.MR / 2 - 6 * u, xM + S.MR / 2 - 2 * u,
                                       Num(S.MR), {}, h, u),
                              yS + 0.5 * u, "(" + mark + ")"});
    }
    const double width = TextRunTrueType(text, h);
    auto clear = [&](double dx) {
        const double x0 = x + dx - u, x1 = x + dx + width + u, y0 = y - 0.5 * u, y1 = y + h + 0.5 * u;
        for (const Upright& line : uprights)
            if (line.top > y && line.x > x0 && line.x < x1) return false;
        for (const Level& line : levels)
            if (line.y > y0 && line.y < y1 && line.x1 > x0 && line.x0 < x1) return false;
        for (const Value& v : values)
            if (v.y < y1 && v.y + h > y0 && v.x < x1 && v.x + TextRunTrueType(v.text, h) > x0) return false;
        return true;
    };
    return zum::core::NearestClearOffset(u, 0, 40, {1, -1}, clear).value_or(0);
}

double ClearOfChainsBelow2U(const CRebarDrawing& dwg, double x, const std::string& text) {
    const CRebarDrawing::Section2U& S = dwg.m_section2U;
    const double u = S.u, h = dwg.m_textHeight, g = 2 * u, xL = S.xL, xR = S.xR, xM = S.xM;
    std::vector<double> uprights = {xL - g, xL, xL + S.e1, S.xLi + g, S.xMl - g, xM,
                                    S.xMr + g, S.xRi - g, xR - S.e2, xR, xR + g};
    if (dwg.AuxBarPresent(34) || dwg.AuxBarPresent(35)) uprights.insert(uprights.end(), {xM - S.NL, xM + S.NL});
    // The values of e1 and e2: over their piece, or beside it where short
    // (as ChainsBelow sets them, the widest place either may take).
    struct Span {
        double x0, x1;
    };
    const std::string e1 = StrFormat("%.1lf", S.e1), e2 = StrFormat("%.1lf", S.e2);
    const Span values[] = {S.e1 < 8 * u ? Span{xL + S.e1 + 1.5 * u, xL + S.e1 + 1.5 * u + Width(e1, h, u)}
                                        : Span{xL - TextRunTrueType(e1, h) - 2 * u, xL + S.e1},
                           S.e2 < 530 ? Span{xR - S.e2 - 8 * u - Width(e2, h, u) + 2 * u, xR - S.e2 - 6 * u}
                                      : Span{xR - S.e2, xR + g + TextRunTrueType(e2, h)}};
    const double width = TextRunTrueType(text, h);
    auto clear = [&](double dx) {
        const double x0 = x + dx - u, x1 = x + dx + width + u;
        for (const double line : uprights)
            if (line > x0 && line < x1) return false;
        for (const Span& v : values)
            if (v.x0 < x1 && v.x1 > x0) return false;
        return true;
    };
    return zum::core::NearestClearOffset(u, 0, 40, {1, -1}, clear).value_or(0);
}

OutlineMarks2U RightChainMarksOf2U(CRebarDrawing& dwg) {
    return HeardMarks2U(dwg, [](CRebarDrawing& d) { SectionDims2U(d).ChainsRight(); });
}

void CRebarDrawing::DrawSectionDims2U() {
    SectionDims2U dims(*this);
    dims.AuxBarMarks();
    dims.ChainsBelow();
    dims.MiddleWallAxis();
    dims.ChainsLeft();
    dims.ChainsRight();
    dims.ChainsAbove();
}
