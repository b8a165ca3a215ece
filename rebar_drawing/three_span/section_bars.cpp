// The distribution bars of the three-span section seen end-on as dots
// beside every bar face, the ties across slabs and walls at two or three
// bar spacings, and one spacing label per run. Where a tie stands over a
// top haunch it ends on the haunch line; the number of such stirrups in one
// haunch of an edge span and of the middle span goes to the stirrup step
// ("3SK.NST").
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/angle_factors.h"
#include "core/dxf_entry_points.h"
#include "core/sheet_kit/clear_place.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/three_span/section_geometry.h"

using zum::core::kRightAnglePi4;
using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::RenderedRun;
using zum::rebar_drawing::TextRunTrueType;

namespace {

using platform::StrFormat;

double CrossX(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    IntersectLines(x1, y1, x2, y2, x3, y3, x4, y4);
    return g_crossX;
}
double CrossY(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    IntersectLines(x1, y1, x2, y2, x3, y3, x4, y4);
    return g_crossY;
}

// The bars of the half section, one block of lettered stages a step, in
// the order they are drawn. The constructor sets the pen's state and the
// texts. A stage draws from the section's bar axes and spacings; the places
// it finds go into the section when the dimension step measures from them,
// else into the members below the labels, where a later stage starts from.
class SectionBars3 {
public:
    SectionBars3(CRebarDrawing& drawing, ThreeSpanSection& section);

    // The places on the bar axes that the stages and the chains measure
    // from (the haunch and fillet bars' crossings, the walls' first and
    // last dots), found before anything is drawn.
    void FindPoints();
    // A dry run of the chains around the view: their dimension lines and
    // values, which the labels drawn before them keep clear of where
    // their usual place meets one.
    void HearChains();
    // What the stages have drawn so far, heard as they draw it.
    HeardMarks& Drawn() { return drawn; }

    // A, B. The outer dots of both slabs over the whole half.
    void SlabOuterDots();
    // C, D. The inner dots of the middle span, bottom and top.
    void MiddleSpanInnerDots();
    // E, F, G. The ties of the middle span, top and bottom.
    void MiddleSpanTies();
    // H, I. The dots along the middle span's top haunch and its stirrups.
    void MiddleHaunch();
    // J, K, L, M. The dots on both faces of the middle wall, in the fillets'
    // corners, and the ties across the wall.
    void MiddleWall();
    // N, O, P, Q. The dots on both faces of the outer wall and the ties across it.
    void OuterWall();
    // A low wall's "N27" label past its haunch's height.
    void PastHaunchHeight(double yTop, double yCorner, double xFace, double haunchAngle, double b, double& kx,
                          double& run) const;
    // Whether the cell under a haunch whose corner at the wall face lies at
    // yCorner is too low for the fillet's two rows of values.
    bool LowCell(double yCorner, double haunchAngle) const;
    // R, S, T. The top inner dots of the edge span and along its haunches.
    void EdgeSpanTopDots();
    // U. The stirrups of the edge span's haunch at the outer wall; writes
    // the haunch stirrup counts ("3SK.NST"). False when the file fails.
    bool OuterHaunchStirrups();
    // V, W. The top ties of the edge span and the stirrups of its haunch at the middle wall.
    void EdgeSpanTopTies();
    // X, Y. The bottom inner dots and ties of the edge span.
    void EdgeSpanBottom();

private:
    // How far a label over the top slab, starting at x at height y, moves
    // along its row so that no extension line of the chains above the view
    // runs through it (a unit clear either side): the nearest such place,
    // right before left; 0 where it stands clear.
    double ClearOfChainsAbove(double x, double y, const std::string& text) const;
    // The same for a label under the bottom slab, starting at x with its
    // baseline at y, and the upright lines of the chains below the view.
    double ClearOfChainsBelow(double x, double y, const std::string& text) const;
    // A label's box: its text's run from (x, y), one text height high.
    struct LabelBox {
        double x0, y0, x1, y1;
    };
    LabelBox BoxOf(double x, double y, const std::string& text) const;
    // How far a label starting at x with its baseline at y moves along its
    // row so that it stands a unit clear of the label box of another run
    // (the rows of a low cell meet): 0 where the two do not overlap, else
    // the nearest clear place, right before left (towards > 0: to the
    // right, < 0: to the left).
    double ClearOfLabel(double x, double y, const std::string& text, const LabelBox& other,
                        int towards = 0) const;
    // Whether a label's box reads clear: no dimension line of the chains
    // runs into it deeper than 0.15 of the text's height, and it meets no
    // value of the chains nor any text drawn before it by more than a
    // twentieth of the height, every text taken a twentieth longer, as a
    // reader's font may set a sign such as "@" wider. moved: a place other
    // than the label's usual one keeps a unit clear of those texts along
    // the row; barsToo: nor does any line drawn before it (bars, ties,
    // leaders) run into it.
    bool Clear(const LabelBox& box, bool moved, bool barsToo) const;
    // How far a label starting at x with its baseline at y moves to read
    // clear: (0, 0) where it does, else the nearest clear place in steps of
    // a unit, up to reach along its row (towards > 0: only to the right,
    // < 0: only to the left; right before left) and up to rows up or down,
    // one clear of the lines drawn before it too where there is such a place.
    std::pair<double, double> Nearby(double x, double y, const std::string& text, int towards, int rows,
                                     int reach = 40) const;
    // The same along the label's row only: how far it moves.
    double AlongRow(double x, double y, const std::string& text, int towards = 0) const {
        return Nearby(x, y, text, towards, 0).first;
    }

    CRebarDrawing& dwg;
    // The section: its bar axes, spacings and haunch slopes; the stages
    // store there the places the dimension step measures from.
    ThreeSpanSection& c;
    // Dots and ties on the current layer.
    const BarPen pen;
    // The offset of a dot from its bar: on the other side where the
    // distribution bars lie inside the main bars.
    double d = 0;
    // The spacing labels of the dots and of the ties at two and three spacings.
    std::string n25, n26, n27, ties2, ties3;
    // The extension lines the chains above the view will draw.
    std::vector<ExtensionLine> above;
    // The upright lines the chains below the view will draw.
    std::vector<UprightLine> below;
    // A: the count of the slabs' outer dots; the dots where the haunch
    // stirrups start (right of the middle wall, left of it, right of the
    // outer wall) and the last dot, at the outer wall.
    int nA = 0;
    double xA = 0, xB = 0, xA1 = 0, x0L = 0;
    // C, D: the last inner dot of the middle span at the bottom and the top.
    double xCd = 0, xD = 0;
    // E: the last top tie of the middle span.
    double xE = 0;
    // R: the first top inner dot of the edge span and the one after the last.
    double xg = 0, xR = 0;
    // U, V: the last stirrup at the outer wall, the last top tie of the edge span.
    double xU = 0, xW = 0;
    // The label boxes of the middle span's bottom ties toward the fillet (G),
    // of its haunch stirrups (I), of the outer wall's inner dots (N) and of
    // the edge span's top inner dots (R), which later labels stand clear of.
    LabelBox boxG{0, 0, 0, 0}, boxI{0, 0, 0, 0}, boxN{0, 0, 0, 0}, boxR{0, 0, 0, 0};
    // The label box of the edge span's top ties (V), which the label of its
    // bottom ties toward the fillet stands clear of.
    LabelBox boxV{0, 0, 0, 0};
    // The chains' dimension lines and values, heard by a dry run; the lines
    // and texts the stages have drawn so far.
    HeardMarks chains, drawn;
};

SectionBars3::SectionBars3(CRebarDrawing& drawing, ThreeSpanSection& section) : dwg(drawing), c(section), pen(drawing) {
    dwg.m_layer = "C";
    dwg.m_textHeight = 2.5 * c.u;
    dwg.m_textAngle = 0;
    dwg.m_edgeHaunchStirrupCount = 0;
    dwg.m_middleHaunchStirrupCount = 0;
    d = dwg.m_barPlacement == "N" || dwg.m_barPlacement == "n" ? -0.56 * c.u : 0.56 * c.u;
    n25 = "N25 @" + c.sText;
    n26 = "N26 @" + c.sText;
    n27 = "N27 @" + c.wText;
    ties2 = StrFormat("%.0lf", 2 * c.s);
    ties3 = StrFormat("%.0lf", 3 * c.s);
    above = ThreeSpanChainsAboveLines(dwg, c);
    below = ThreeSpanChainsBelowLines(dwg, c);
}

double SectionBars3::ClearOfChainsAbove(double x, double y, const std::string& text) const {
    const double width = TextRunTrueType(text, dwg.m_textHeight);
    auto clear = [&](double dx) {
        for (const ExtensionLine& line : above)
            if (line.top > y && line.x > x + dx - c.u && line.x < x + dx + width + c.u) return false;
        return true;
    };
    return zum::core::NearestClearOffset(c.u, 0, 40, {1, -1}, clear).value_or(0);
}

double SectionBars3::ClearOfChainsBelow(double x, double y, const std::string& text) const {
    const double width = TextRunTrueType(text, dwg.m_textHeight), top = y + dwg.m_textHeight;
    auto clear = [&](double dx) {
        for (const UprightLine& line : below)
            if (line.bottom < top && line.top > y && line.x > x + dx - c.u && line.x < x + dx + width + c.u)
                return false;
        return true;
    };
    return zum::core::NearestClearOffset(c.u, 0, 40, {1, -1}, clear).value_or(0);
}

SectionBars3::LabelBox SectionBars3::BoxOf(double x, double y, const std::string& text) const {
    const double run = std::max(TextRunTrueType(text, dwg.m_textHeight), RenderedRun(text, dwg.m_textHeight));
    return {x, y, x + run, y + dwg.m_textHeight};
}

double SectionBars3::ClearOfLabel(double x, double y, const std::string& text, const LabelBox& other,
                                  int towards) const {
    const LabelBox box = BoxOf(x, y, text);
    // Boxes that only touch, or meet by a twentieth of the height, read apart.
    const double slack = 0.05 * dwg.m_textHeight;
    if (box.x1 <= other.x0 + slack || other.x1 <= box.x0 + slack || box.y1 <= other.y0 + slack ||
        other.y1 <= box.y0 + slack)
        return 0;
    const double toRight = other.x1 + c.u - box.x0, toLeft = box.x1 - (other.x0 - c.u);
    if (towards != 0) return towards > 0 ? toRight : -toLeft;
    return toRight <= toLeft ? toRight : -toLeft;
}

bool SectionBars3::Clear(const LabelBox& box, bool moved, bool barsToo) const {
    const double inset = 0.15 * dwg.m_textHeight, slack = 0.05 * dwg.m_textHeight, apart = moved ? c.u : -slack;
    auto longer = [](HeardMarks::Box b) {
        b.x1 += 0.05 * (b.x1 - b.x0);
        return b;
    };
    const HeardMarks::Box label = longer({box.x0, box.y0, box.x1, box.y1});
    const HeardMarks::Box inner{label.x0 + inset, label.y0 + inset, label.x1 - inset, label.y1 - inset};
    // The chains' ticks, short strokes at 45 degrees, mark their lines and
    // may touch a label's corner.
    for (const HeardMarks::Segment& line : chains.lines) {
        const double dx = std::fabs(line.x2 - line.x1), dy = std::fabs(line.y2 - line.y1);
        if (std::fabs(dx - dy) < 1e-6 && dx < 2.5 * c.u) continue;
        if (RunsInto(line, inner)) return false;
    }
    if (barsToo)
        for (const HeardMarks::Segment& line : drawn.lines)
            if (RunsInto(line, label)) return false;
    for (const std::vector<HeardMarks::Box>* values : {&chains.values, &drawn.values})
        for (const HeardMarks::Box& value : *values) {
            const HeardMarks::Box v = longer(value);
            if (label.x0 < v.x1 + apart && v.x0 < label.x1 + apart && label.y0 < v.y1 - slack &&
                v.y0 < label.y1 - slack)
                return false;
        }
    return true;
}

std::pair<double, double> SectionBars3::Nearby(double x, double y, const std::string& text, int towards,
                                                int rows, int reach) const {
    if (Clear(BoxOf(x, y, text), false, false)) return {0, 0};
    // The places it may go to, in units along and across its row; the
    // nearest is tried first, and of places as far off the one listed first.
    std::vector<std::pair<int, int>> steps;
    for (int j = -rows; j <= rows; ++j)
        for (int k = 1; k <= reach; ++k) {
            if (towards >= 0) steps.emplace_back(k, j);
            if (towards <= 0) steps.emplace_back(-k, j);
        }
    for (int j = 1; j <= rows; ++j) steps.insert(steps.end(), {{0, -j}, {0, j}});
    for (const bool barsToo : {true, false})
        if (const auto place = zum::core::NearestClearPlace(
                steps, [&](int k, int j) { return Clear(BoxOf(x + k * c.u, y + j * c.u, text), true, barsToo); }))
            return {place->first * c.u, place->second * c.u};
    return {0, 0};
}

void SectionBars3::FindPoints() {
    // The middle span: the fillet bar and the haunch bar on the inner bars,
    // the haunch bar at the middle wall and the fillet bar's top; the
    // fillet mirrored into the edge span.
    c.xF = CrossX(c.xO, c.yBi, c.xc, c.yBi, c.xM + c.q[4], c.yB, c.xM + c.q[4] - c.q[3], c.yB + c.q[3]);
    c.xV = CrossX(c.xO, c.yTi, c.xc, c.yTi, c.xv, c.yT - c.dv, c.xv + c.q[2], c.yT);
    c.yX = CrossY(c.xMr, c.yT, c.xMr, c.yB, c.xv, c.yT - c.dv, c.xv + c.q[2], c.yT);
    c.yF = c.yB + c.q[3];
    c.xFm = c.xMl + c.xMr - c.xF;
    // The edge span: the top corner bar at the outer wall's inner bars and
    // on the top inner bars, the haunch bar at the middle wall, the bottom
    // corner bar on the inner bars of slab and wall.
    c.yC = CrossY(c.xWi, c.yT, c.xWi, c.yB, c.xO, c.yT - c.q[6], c.xO + c.q[5], c.yT);
    c.xTC = CrossX(c.xO, c.yTi, c.xc, c.yTi, c.xO, c.yT - c.q[6], c.xO + c.q[5], c.yT);
    c.xVl = CrossX(c.xO, c.yTi, c.xc, c.yTi, c.xv, c.yT - c.dv, c.xv - c.q[1], c.yT);
    c.xBC = CrossX(c.xO, c.yBi, c.xc, c.yBi, c.xO, c.yB + c.q[8], c.xO + c.q[8], c.yB);
    c.yBC = c.yBi + c.xBC - c.xWi;
    // The outer wall's lowest inner dot's height, and its outer dots from
    // pw above the bottom bar line up to the top one at most.
    c.yFirst = c.yBC + 0.5 * d - (CountOf((c.yBC + 0.5 * d - c.yB) / c.w) - 1) * c.w;
    c.hFirst = CountOf(c.yFirst - c.yB);
    const int nO = std::max(0, CountOf((c.yT - c.yB - c.pw) / c.w));
    c.yLastOuter = c.yB + c.pw + nO * c.w;
    c.cText = StrFormat("%.0lf", double(nO - 1));
    c.cLen = (nO - 1) * c.w;
}

void SectionBars3::HearChains() {
    // The chains keep the drawing's last point and text; they are put back.
    const double x = dwg.m_x, y = dwg.m_y, x2 = dwg.m_x2, y2 = dwg.m_y2;
    const std::string text = dwg.m_text;
    chains = HearStep(dwg, [this] { DrawThreeSpanSectionDimensions(dwg, c); });
    dwg.m_x = x, dwg.m_y = y, dwg.m_x2 = x2, dwg.m_y2 = y2;
    dwg.m_text = text;
}

void SectionBars3::SlabOuterDots() {
    // A. Top slab outer dots over the whole half, from the centre line. Three
    // dots are remembered where the haunch stirrups start: right of the middle
    // wall, left of it and right of the outer wall (without a dot in the
    // window, the window's middle).
    nA = CountOf((c.xc - c.xO - c.pw) / c.s);
    const int labelA = CountOf((c.L2 * 0.5 - c.e3 - c.s / 2 - 10 * c.u) / c.s);
    xA = c.xMr + 2 * c.s;
    xB = c.xMl - 2 * c.s;
    xA1 = c.xWi + 2 * c.s;
    x0L = c.xc - c.s / 2;
    for (int i = 0; i <= nA; ++i) {
        const double x = c.xc - c.s / 2 - i * c.s;
        pen.Dot(x, c.yT + d);
        if (i == labelA) {
            const double dx = ClearOfChainsAbove(x + 8 * c.u, c.yT + 15 * c.u, n25);
            pen.SpacingLabel(x, c.yT + d, x + 8 * c.u + dx, c.yT + 14 * c.u, 19 * c.u, x + 8 * c.u + dx,
                             c.yT + 15 * c.u, n25);
        }
        if (c.xMr + 1.49 * c.s < x && x < c.xMr + 2.5 * c.s) xA = x;
        if (c.xMl - 2.5 * c.s < x && x < c.xMl - 1.49 * c.s) xB = x;
        if (c.xWi + 1.49 * c.s < x && x < c.xWi + 2.5 * c.s) xA1 = x;
        x0L = x;
    }
    // B. Bottom slab outer dots.
    for (int i = 0; i <= nA; ++i) {
        const double x = c.xc - c.s / 2 - i * c.s;
        pen.Dot(x, c.yB - d);
        if (i == 3)
            pen.SpacingLabel(x, c.yB - d, x - 5 * c.u, c.yB - 17 * c.u, -20 * c.u, x - 25 * c.u, c.yB - 16 * c.u, n25);
    }
}

void SectionBars3::MiddleSpanInnerDots() {
    // C. Bottom inner dots of the middle span, up to the fillet bar.
    xCd = c.xc - c.s / 2;
    {
        const int n = CountOf((c.xc - c.xF - c.s / 2) / c.s);
        const int label = CountOf(0.35 * n);
        for (int i = 0; i <= n; ++i) {
            const double x = c.xc - c.s / 2 - i * c.s;
            pen.Dot(x, c.yBi + d);
            if (i == label) {
                // A small scale brings the row to the chains at the middle
                // wall: the label moves along it clear of them.
                const double dx = AlongRow(x + 4 * c.u, c.yBi + 10 * c.u, n26);
                pen.SpacingLabel(x, c.yBi + d, x + 4 * c.u + dx, c.yBi + 9 * c.u, 19 * c.u, x + 4 * c.u + dx,
                                 c.yBi + 10 * c.u, n26);
            }
            xCd = x;
        }
    }
    // D. Top inner dots of the middle span, up to the haunch bar.
    xD = c.xc - c.s / 2;
    {
        const int n = CountOf((c.xc - c.s / 2 - c.xV) / c.s);
        const int label = CountOf(0.2 * c.c2 / c.s);
        for (int i = 0; i <= n; ++i) {
            const double x = c.xc - c.s / 2 - i * c.s, y = c.yTi - d;
            pen.Dot(x, y);
            if (i == label) {
                // The label, where a small scale brings it over the centre
                // line, ends a unit short of it.
                const double end = x + 6 * c.u + BoxOf(0, 0, n26).x1;
                const double dx = end > c.xc ? c.xc - c.u - end : 0;
                pen.SpacingLabel(x, y, x + 5 * c.u + dx, y - 10 * c.u, 20 * c.u, x + 6 * c.u + dx, y - 9 * c.u, n26);
            }
            xD = x;
        }
    }
}

void SectionBars3::MiddleSpanTies() {
    // E, F. Ties of the middle span at three spacings, top and bottom.
    const int nE = CountOf(0.25 * c.c2 / (3 * c.s));
    xE = c.xc - 1.5 * c.s;
    for (int i = 0; i <= nE; ++i) {
        const double x = c.xc - 1.5 * c.s - 3 * c.s * i;
        pen.Bar(x, c.yT, x, c.yTi);
        if (i == 3) {
            const double dx = ClearOfChainsAbove(c.xc - 30 * c.u, c.yT + 8 * c.u, "N21 @" + ties3);
            pen.SpacingLabel(x, c.yT - c.D1 / 2, c.xc - 10 * c.u + dx, c.yT + 7 * c.u, -20 * c.u,
                             c.xc - 30 * c.u + dx, c.yT + 8 * c.u, "N21 @" + ties3);
        }
        xE = x;
    }
    for (int i = 0; i <= nE; ++i) {
        const double x = c.xc - 1.5 * c.s - 3 * c.s * i;
        pen.Bar(x, c.yB, x, c.yBi);
        if (i == nE / 2) {
            double dx = ClearOfChainsBelow(x - 26 * c.u, c.yB - 10 * c.u, "N22 @" + ties3);
            // A wide spacing brings the label to the values of the bar ends
            // at the middle wall.
            dx += AlongRow(x - 26 * c.u + dx, c.yB - 10 * c.u, "N22 @" + ties3);
            pen.SpacingLabel(x, c.yB + c.D2 / 2, x - 5 * c.u + dx, c.yB - 11 * c.u, -21 * c.u, x - 26 * c.u + dx,
                             c.yB - 10 * c.u, "N22 @" + ties3);
        }
    }
    // G. Bottom ties of the middle span toward the fillet, at two spacings.
    {
        const int N = CountOf((xE - xCd) / (2 * c.s));
        const int label = CountOf(0.7 * N);
        for (int i = 0; i < N; ++i) {
            const double x = xCd + 2 * c.s * i;
            pen.Bar(x, c.yB, x, c.yBi);
            if (i == label) {
                // A low cell brings the row to the fillet's dimensions.
                const double dx = AlongRow(x + 7 * c.u, c.yBi + 20 * c.u, "N22 @" + ties2);
                pen.SpacingLabel(x, c.yBi - c.D2 / 2, x + 7 * c.u + dx, c.yBi + 19 * c.u, 20 * c.u, x + 7 * c.u + dx,
                                 c.yBi + 20 * c.u, "N22 @" + ties2);
                boxG = BoxOf(x + 7 * c.u + dx, c.yBi + 20 * c.u, "N22 @" + ties2);
            }
        }
    }
}

void SectionBars3::MiddleHaunch() {
    // H. Dots along the middle span's top haunch.
    {
        const double x0 = xD - c.s;
        const double y0 = c.yTi - (c.xV - x0) * c.k2;
        const int m = CountOf((x0 - c.xMr) / c.sk);
        for (int i = 0; i < m; ++i) pen.Dot(x0 - i * c.sk, y0 - d - i * c.k2 * c.sk);
    }
    // I. Stirrups of the middle span's haunch: down to the haunch line under
    // the haunch, across the slab beyond it.
    {
        const double yS = c.yTi - (c.xV - xA) * c.k2;
        const int N = CountOf((xE - xA) / (2 * c.s));
        const int label = CountOf(c.A2 / (2 * c.s)) - 2;
        for (int i = 0; i < N; ++i) {
            const double x = xA + 2 * c.s * i;
            if (x < c.xV) {
                pen.Bar(x, c.yT, x, yS + i * c.k2 * 2 * c.s);
                dwg.m_middleHaunchStirrupCount = i + 1;
            } else {
                pen.Bar(x, c.yT, x, c.yTi);
            }
            if (i == label) {
                // In a low cell the row reaches the label of the bottom ties.
                double dx = ClearOfLabel(c.xV + 10 * c.u, c.yX - 9 * c.u, "N21 @" + ties2, boxG);
                // A low wall brings it to the haunch's dimensions.
                dx += AlongRow(c.xV + 10 * c.u + dx, c.yX - 9 * c.u, "N21 @" + ties2);
                pen.SpacingLabel(x, c.yT - c.D1 / 2, c.xV + 9 * c.u + dx, c.yX - 10 * c.u, 21 * c.u,
                                 c.xV + 10 * c.u + dx, c.yX - 9 * c.u, "N21 @" + ties2);
                boxI = BoxOf(c.xV + 10 * c.u + dx, c.yX - 9 * c.u, "N21 @" + ties2);
            }
        }
    }
}

// A wall face's "N27" label whose row (its top at yTop) reaches the foot of
// the haunch under the corner at yCorner (a low wall), or that stands in a
// cell too low for the fillet's two rows of values, whose one row reaches
// the label's: it starts right of the haunch's height dimension from xFace
// and its value b, its leader's run as long as the label. kx and run are
// its start and run otherwise.
void SectionBars3::PastHaunchHeight(double yTop, double yCorner, double xFace, double haunchAngle, double b,
                                    double& kx, double& run) const {
    const double g = 2 * c.u, yFoot = yCorner - std::tan((kRightAnglePi4 - haunchAngle) / 2) * g;
    if (yTop <= yFoot && !LowCell(yCorner, haunchAngle)) return;
    kx = std::max(kx, xFace + std::tan(haunchAngle / 2) * g + 8 * c.u + TextRunTrueType(Num(b), dwg.m_textHeight) +
                          c.u);
    run = TextRunTrueType(n27, dwg.m_textHeight) + c.u;
}

bool SectionBars3::LowCell(double yCorner, double haunchAngle) const {
    return ThreeSpanLowCell(c, yCorner - std::tan((kRightAnglePi4 - haunchAngle) / 2) * 2 * c.u);
}

void SectionBars3::MiddleWall() {
    // J. Dots on the right face of the middle wall, above the fillet bar.
    {
        const int n = CountOf((c.yX - c.yF - d) / c.w);
        // In a cell too low for the fillet's two rows of values the label
        // hangs from the dot under the middle one: its leader then passes
        // under the fillet's values and the haunch's length.
        const int label = LowCell(c.yX, dwg.m_middleHaunchAngle) && n / 2 > 0 ? n / 2 - 1 : n / 2;
        for (int i = 0; i <= n; ++i) {
            const double x = c.xMr + d, y = c.yF + d + i * c.w;
            pen.Dot(x, y);
            if (i == label) {
                // A low wall sets the label up to the foot of the haunch,
                // over the haunch's dimensions: it moves right along its
                // row, past the haunch's height and its value, its leader's
                // run as long as the label.
                double kx = x + 9 * c.u, run = 19 * c.u;
                PastHaunchHeight(y + 8.5 * c.u, c.yX, c.xV, dwg.m_middleHaunchAngle, c.B2, kx, run);
                // In a low cell the row reaches the haunch stirrups' label.
                kx += ClearOfLabel(kx, y + 6 * c.u, n27, boxI);
                // Where the row still meets the haunch's or the fillet's
                // dimensions or another label, it moves to the nearest
                // clear place to the right, up to 8 units up or down.
                const auto [dx, dy] = Nearby(kx, y + 6 * c.u, n27, 1, 8);
                kx += dx;
                pen.SpacingLabel(x, y, kx, y + 5 * c.u + dy, run, kx, y + 6 * c.u + dy, n27);
            }
        }
    }
    // K. Dots in the fillets' corners.
    {
        const double qq = c.xF - (c.xM + c.q[4] - c.q[3]);
        const double h = qq / 2;
        pen.Dot(c.xF - h + 0.8 * d, c.yBi + 0.5 * d + h);
        pen.Dot(c.xFm + h - 0.8 * d, c.yBi + 0.5 * d + h);
        if (c.A3 != 0) {
            pen.Dot(c.xFm + qq + 0.35 * d, c.yF - d);
            pen.Dot(c.xF - qq - 0.35 * d, c.yF - d);
        }
    }
    // L. Dots on the left face of the middle wall.
    {
        const int n = CountOf((c.yC - c.yF - d) / c.w);
        // Where the edge span leaves room for its haunch's dimensions at this
        // wall, the label stays under them (they reach 8 units under the
        // haunch's toe, up to 2 units under yC).
        int label = n / 2 + 2;
        while (c.c1 >= 100 * c.u && label > 0 && c.yF + d + label * c.w + 8 * c.u > c.yC - 10 * c.u) --label;
        for (int i = 0; i <= n; ++i) {
            const double x = c.xMl - d, y = c.yF + d + i * c.w;
            pen.Dot(x, y);
            if (i == label) {
                // Where the row meets the fillet's dimensions, it moves left
                // along it to the nearest clear place in the edge cell, right
                // of the outer wall's inner face; where the row holds none
                // there (a small scale, which took it across to the outer
                // wall's labels), to the nearest up to 8 units up or down.
                const double kx = x - 27 * c.u, ky = y + 5 * c.u;
                const int reach = std::min(40, static_cast<int>(std::floor((kx - c.xWi) / c.u)) - 1);
                std::pair<double, double> place = Nearby(kx, ky, n27, -1, 0, reach);
                if (place.first == 0 && !Clear(BoxOf(kx, ky, n27), false, false))
                    place = Nearby(kx, ky, n27, -1, 16, reach);
                const auto [dx, dy] = place;
                pen.SpacingLabel(x, y, x - 8 * c.u + dx, y + 4 * c.u + dy, -19 * c.u, x - 27 * c.u + dx,
                                 y + 5 * c.u + dy, n27);
            }
        }
    }
    // M. Ties across the middle wall.
    {
        const int n = CountOf((c.yX - c.yF) / (2 * c.w));
        const int label = n / 2 - 3;
        for (int i = 1; i <= n; ++i) {
            const double y = c.yF + d + 2 * c.w * i;
            pen.Bar(c.xMl, y, c.xMr, y);
            if (i == label) {
                // Where a small scale brings the row to the fillet's chains,
                // it moves to the nearest clear place, left or up to 8 units
                // up or down.
                const std::string text = StrFormat("N24 @%.0lf", 2 * c.w);
                const int reach = static_cast<int>(std::floor((c.xMl - 28 * c.u - c.xWi) / c.u)) - 1;
                const auto [dx, dy] = Nearby(c.xMl - 28 * c.u, y + 9 * c.u, text, -1, 16, std::min(40, reach));
                pen.SpacingLabel(c.xMr - c.H2 / 2, y, c.xMl - 8 * c.u + dx, y + 8 * c.u + dy, -20 * c.u,
                                 c.xMl - 28 * c.u + dx, y + 9 * c.u + dy, text);
            }
        }
    }
}

void SectionBars3::OuterWall() {
    // N. Dots on the inner face of the left wall, between the corner bars.
    {
        const int n = CountOf((c.yC - c.yBC) / c.w);
        const int label = CountOf(0.4 * n) + 1;
        for (int i = 0; i <= n; ++i) {
            const double x = c.xWi + d, y = c.yBC + 0.5 * d + i * c.w;
            pen.Dot(x, y);
            if (i == label) {
                // As at the middle wall: a low wall sets the label up to the
                // foot of the haunch; it moves right past the haunch's height
                // and its value.
                double kx = x + 8 * c.u, run = 19 * c.u;
                PastHaunchHeight(y + 7.5 * c.u, c.yC, c.xTC, dwg.m_edgeHaunchAngle, c.B1, kx, run);
                // Where the row still meets the haunch's dimensions, it
                // moves on to the right.
                kx += AlongRow(kx, y + 5 * c.u, n27, 1);
                pen.SpacingLabel(x, y, kx, y + 4 * c.u, run, kx, y + 5 * c.u, n27);
                boxN = BoxOf(kx, y + 5 * c.u, n27);
            }
        }
    }
    // O. A dot on the bottom corner bar.
    {
        const double h = (c.yBC - c.yBi) / 2;
        pen.Dot(c.xWi + 0.7 * d + h, c.yBi + 0.7 * d + h);
    }
    // P. Dots on the outer face of the left wall, from pw above the bottom
    // bar line up to the top one at most, so that the chain's top piece
    // measures downwards from it.
    {
        const int nO = std::max(0, CountOf((c.yT - c.yB - c.pw) / c.w));
        for (int i = 0; i <= nO; ++i) pen.Dot(c.xO - d, c.yB + c.pw + i * c.w);
    }
    // Q. Ties across the left wall; the label stands upright.
    {
        const int n = CountOf((c.yC - c.yBC) / (2 * c.w));
        const int label = CountOf(0.4 * n) - 1;
        for (int i = 0; i <= n; ++i) {
            const double y = c.yBC + 0.5 * d + 2 * c.w * i;
            pen.Bar(c.xWi, y, c.xO, y);
            if (i == label) {
                // The label's column left of the wall is crossed by the
                // level lines of the chains there (the corner bars' and the
                // fillet's ends, the slabs' faces): where one runs through
                // it, the label moves up or down its column to the nearest
                // clear place, its leader with it.
                const std::string text = StrFormat("N23 @%.0lf", 2 * c.w);
                const double run =
                    std::max(TextRunTrueType(text, dwg.m_textHeight), RenderedRun(text, dwg.m_textHeight));
                // Nor may it meet a value of the chains there.
                auto clear = [&](double dy) {
                    for (double yLine : {c.yB, c.yT, c.yB + c.q[8], c.yB + c.q[9], c.yT - c.q[6]})
                        if (yLine > y + 7 * c.u + dy && yLine < y + 7 * c.u + dy + run + c.u / 2) return false;
                    const double x0 = c.xO - 11 * c.u - dwg.m_textHeight, x1 = c.xO - 11 * c.u;
                    const double y0 = y + 7 * c.u + dy, y1 = y0 + run, slack = 0.05 * dwg.m_textHeight;
                    for (const HeardMarks::Box& v : chains.values)
                        if (x0 < v.x1 - slack && v.x0 < x1 - slack && y0 < v.y1 - slack && v.y0 < y1 - slack)
                            return false;
                    return true;
                };
                const double dy = zum::core::NearestClearOffset(c.u, 0, 40, {1, -1}, clear).value_or(0);
                dwg.WriteLine(c.xO + c.H1 / 2, y, c.xO - 10 * c.u, y + 7 * c.u + dy, "X", Code(Colour::White));
                dwg.WriteLine(c.xO - 10 * c.u, y + 7 * c.u + dy, c.xO - 10 * c.u, y + 26 * c.u + dy, "X",
                              Code(Colour::White));
                dwg.m_textAngle = 90;
                dwg.TextAt(c.xO - 11 * c.u, y + 7 * c.u + dy, text);
                dwg.m_textAngle = 0;
            }
        }
    }
}

void SectionBars3::EdgeSpanTopDots() {
    // R. Top inner dots of the edge span, between the two haunch bars.
    xg = x0L + CountOf((c.xTC - x0L) / c.s) * c.s;
    xR = xg + c.s;
    {
        const int n = CountOf((c.xVl - xg) / c.s);
        const int label = CountOf(24 * c.u / c.s);
        for (int i = 1; i <= n; ++i) {
            const double x = xg + i * c.s;
            pen.Dot(x, c.yTi - d);
            if (i == label) {
                // Under the haunch at the outer wall and its dimensions, which
                // reach 8 units under the haunch's toe (up to 2 units under yC).
                double kx = std::max(x - 6 * c.u, c.xWi + 8 * c.u);
                const double ky = std::min(c.yTi - c.B1 - 16 * c.u, c.yC - 14 * c.u);
                // Where that brings it down to the fillet at the outer wall
                // and the 16 units of dimensions over it (the fillet drawn
                // at least 5 units each way), it starts past the fillet's
                // upright run and its value.
                const double a3 = c.A3 > 0 ? std::max(c.A3, 5 * c.u) : c.A3, b3 = std::max(c.B3, 5 * c.u);
                if (ky < c.yBi + b3 + 16 * c.u)
                    kx = std::max(kx, c.xWi + 2 * c.u + a3 + b3 + 9 * c.u +
                                          TextRunTrueType(Num(c.B3), dwg.m_textHeight) + 20 * c.u);
                // The text, left of the knee, starts right of the wall's
                // inner bars and dots: a wide spacing brings the dot to the wall.
                const double leftmost = c.xWi + 1.5 * c.u + 20 * c.u;
                kx = std::max(kx, leftmost);
                // A low wall brings the row to the outer wall's dots' label;
                // where the nearer clear place lies over the wall's bars, the
                // text stands right of that label.
                double dx = ClearOfLabel(kx - 20 * c.u, ky + c.u, n26, boxN);
                if (kx + dx < leftmost) dx = ClearOfLabel(kx - 20 * c.u, ky + c.u, n26, boxN, 1);
                kx += dx;
                // A small scale brings it to the chains at the outer wall.
                dx = AlongRow(kx - 20 * c.u, ky + c.u, n26);
                if (kx + dx < leftmost) dx = AlongRow(kx - 20 * c.u, ky + c.u, n26, 1);
                kx += dx;
                pen.SpacingLabel(x, c.yTi - d, kx, ky, -20 * c.u, kx - 20 * c.u, ky + c.u, n26);
                boxR = BoxOf(kx - 20 * c.u, ky + c.u, n26);
            }
            xR = x + c.s;
        }
    }
    // S, T. Dots along the edge span's top haunches at both walls.
    {
        const double yq = c.yTi - (c.xTC - xg) * c.k1;
        const int m = CountOf((xg - c.xWi) / c.sk);
        for (int i = 0; i < m; ++i) pen.Dot(xg - i * c.sk, yq - d - i * c.k1 * c.sk);
        const double yr = c.yTi - (xR - c.xVl) * c.k1;
        const int m2 = CountOf((c.xMl - xR) / c.sk);
        for (int i = 0; i < m2; ++i) pen.Dot(xR + i * c.sk, yr - d - i * c.k1 * c.sk);
    }
}

bool SectionBars3::OuterHaunchStirrups() {
    // U. Stirrups of the edge span's haunch at the outer wall.
    xU = xA1;
    {
        const double yS1 = c.yTi - (c.xTC - xA1) * c.k1;
        const double hE = std::max(0.25 * c.c1, c.A1);
        const int N = CountOf(hE / (2 * c.s));
        for (int i = 0; i <= N; ++i) {
            const double x = xA1 + 2 * c.s * i;
            if (x < c.xTC) {
                pen.Bar(x, c.yT, x, yS1 + i * c.k1 * 2 * c.s);
                dwg.m_edgeHaunchStirrupCount = i + 1;
            } else {
                pen.Bar(x, c.yT, x, c.yTi);
            }
            if (i == N - 1) {
                double kx = std::max(x + 4 * c.u, c.xO + 3 * c.q[7] + 8 * c.u);
                // A small scale brings the row to the chains above the view:
                // the label moves along it clear of their lines.
                kx += AlongRow(kx, c.yT + 10 * c.u, "N21 @" + ties2);
                pen.SpacingLabel(x, c.yT - c.D1 / 2, kx, c.yT + 9 * c.u, 20 * c.u, kx, c.yT + 10 * c.u,
                                 "N21 @" + ties2);
            }
            xU = x;
        }
    }
    dwg.m_fileName = "3SK.NST";
    if (dwg.m_file.Open(dwg.m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(dwg.m_file, "%.4lf,%.4lf", dwg.m_edgeHaunchStirrupCount, dwg.m_middleHaunchStirrupCount);
    if (!dwg.CloseWorkFile()) return false;
    return true;
}

void SectionBars3::EdgeSpanTopTies() {
    // V. Top ties of the edge span at three spacings, up to the haunch bar
    // at the middle wall.
    xW = xU;
    {
        const int n = CountOf(0.5 * c.c1 / (3 * c.s));
        const int label = CountOf(0.56 * n);
        for (int i = 1; i <= n; ++i) {
            const double x = xU + 3 * c.s * i;
            if (x > c.xVl) break;
            pen.Bar(x, c.yT, x, c.yTi);
            if (i == label) {
                pen.SpacingLabel(x, c.yT - c.D1 / 2, x - 4 * c.u, c.yTi - 10 * c.u, 22 * c.u, x - 2 * c.u,
                                 c.yTi - 9 * c.u, "N21 @" + ties3);
                boxV = BoxOf(x - 2 * c.u, c.yTi - 9 * c.u, "N21 @" + ties3);
            }
            xW = x;
        }
    }
    // W. Stirrups of the edge span's haunch at the middle wall, from the wall back.
    {
        const double yU = c.yTi - (xB - c.xVl) * c.k1;
        const int N = CountOf((xB - xW) / (2 * c.s));
        const int label = CountOf(0.7 * c.A1 / (2 * c.s));
        for (int i = 0; i < N; ++i) {
            const double x = xB - 2 * c.s * i;
            pen.Bar(x, c.yT, x, std::min(yU + i * c.k1 * 2 * c.s, c.yTi));
            if (i == label)
                pen.SpacingLabel(x, c.yT - c.D1 / 2, c.xVl - 9 * c.u, c.yX - 10 * c.u, -21 * c.u, c.xVl - 30 * c.u,
                                 c.yX - 9 * c.u, "N21 @" + ties2);
        }
    }
}

void SectionBars3::EdgeSpanBottom() {
    // X. Bottom inner dots of the edge span, between the corner bar and the fillet bar.
    const double xg2 = x0L + (CountOf((c.xBC - x0L) / c.s) + 1) * c.s;
    double xX = xg2;
    {
        const int n = CountOf((c.xFm - xg2) / c.s);
        const int label = CountOf(0.55 * n);
        for (int i = 0; i <= n; ++i) {
            const double x = xg2 + i * c.s;
            pen.Dot(x, c.yBi + d);
            if (i == label) {
                double kx = std::max(x - 4 * c.u, c.xWi + 20 * c.u);
                // A low wall brings the row to the top inner dots' label.
                kx += ClearOfLabel(kx - 19 * c.u, c.yBi + 10 * c.u, n26, boxR);
                // A small scale brings it to the chains of the fillet.
                kx += AlongRow(kx - 19 * c.u, c.yBi + 10 * c.u, n26);
                // The text, left of the knee, starts right of the wall's
                // inner bars and dots.
                kx = std::max(kx, c.xWi + 1.5 * c.u + 19 * c.u);
                pen.SpacingLabel(x, c.yBi + d, kx, c.yBi + 9 * c.u, -19 * c.u, kx - 19 * c.u, c.yBi + 10 * c.u, n26);
            }
            xX = x;
        }
    }
    // Y. Bottom ties of the edge span: two spacings near the outer wall,
    // three in the middle, two toward the fillet.
    double xY = xg2;
    {
        const int N = CountOf(0.25 * c.c1 / (2 * c.s));
        for (int i = 0; i <= N; ++i) {
            const double x = xg2 + 2 * c.s * i;
            pen.Bar(x, c.yB, x, c.yBi);
            if (i == N - 1) {
                double kx = std::max(x + 6 * c.u, c.xO + 5 * c.u + c.q[8]);
                // A small scale brings the row to the chains under the view.
                kx += AlongRow(kx + c.u, c.yB - 17 * c.u, "N22 @" + ties2);
                pen.SpacingLabel(x, c.yB + c.D2 / 2, kx, c.yB - 18 * c.u, 21 * c.u, kx + c.u, c.yB - 17 * c.u,
                                 "N22 @" + ties2);
            }
            xY = x;
        }
    }
    double xZ = xY;
    {
        const int n = CountOf(0.5 * (c.xFm - xg2) / (3 * c.s));
        const int label = CountOf(0.8 * n);
        for (int i = 1; i <= n; ++i) {
            const double x = xY + 3 * c.s * i;
            pen.Bar(x, c.yB, x, c.yBi);
            if (i == label) {
                // A small scale brings the row to the chains under the view.
                const double dx = AlongRow(x - 26 * c.u, c.yB - 10 * c.u, "N22 @" + ties3);
                pen.SpacingLabel(x, c.yB + c.D2 / 2, x - 5 * c.u + dx, c.yB - 11 * c.u, -21 * c.u, x - 26 * c.u + dx,
                                 c.yB - 10 * c.u, "N22 @" + ties3);
            }
            xZ = x;
        }
    }
    {
        const int N = CountOf((xX - xZ) / (2 * c.s));
        for (int i = 0; i < N; ++i) {
            const double x = xX - 2 * c.s * i;
            pen.Bar(x, c.yB, x, c.yBi);
            if (i == N - 2) {
                // A low wall brings the row to the top ties' label; it moves
                // left, as right of it stand the haunch's values at the
                // middle wall.
                double dx = ClearOfLabel(x - 28 * c.u, c.yBi + 17 * c.u, "N22 @" + ties2, boxV, -1);
                // Where it still meets a chain or the haunch stirrups' label
                // at the middle wall, it moves on to the left.
                dx += AlongRow(x - 28 * c.u + dx, c.yBi + 17 * c.u, "N22 @" + ties2, -1);
                // Where that takes it over the outer wall's bars (a small
                // scale's narrow cell leaves the row no other place), it
                // takes the nearest place up or down the cell, on either
                // side, that is clear of the lines drawn before it and of
                // the top ties' label.
                double dy = 0;
                const std::string text = "N22 @" + ties2;
                const LabelBox box = BoxOf(x - 28 * c.u + dx, c.yBi + 17 * c.u, text);
                if (box.x0 < std::max(c.xO, c.xWi) && box.x1 > std::min(c.xO, c.xWi) && !Clear(box, true, true)) {
                    std::vector<std::pair<int, int>> steps;
                    for (int j = -15; j <= 15; ++j)
                        for (int k = -40; k <= 40; ++k) steps.emplace_back(k, j);
                    const auto place = zum::core::NearestClearPlace(steps, [&](int k, int j) {
                        const double tx = x - 28 * c.u + dx + k * c.u, ty = c.yBi + 17 * c.u + j * c.u;
                        return Clear(BoxOf(tx, ty, text), true, true) && ClearOfLabel(tx, ty, text, boxV) == 0;
                    });
                    if (place) {
                        dx += place->first * c.u;
                        dy = place->second * c.u;
                    }
                }
                pen.SpacingLabel(x, c.yB + c.D2 / 2, x - 8 * c.u + dx, c.yBi + 16 * c.u + dy, -20 * c.u,
                                 x - 28 * c.u + dx, c.yBi + 17 * c.u + dy, text);
            }
        }
    }
}

}  // namespace

void DrawThreeSpanSectionBars(CRebarDrawing& dwg, ThreeSpanSection& c, const HeardMarks& frameBars) {
    SectionBars3 bars(dwg, c);
    bars.Drawn().lines = frameBars.lines;
    bars.FindPoints();
    bars.HearChains();
    // The lines and texts are heard as they are drawn: a label moved clear
    // keeps clear of those drawn before it.
    TapStep(bars.Drawn(), [&bars] {
        bars.SlabOuterDots();
        bars.MiddleSpanInnerDots();
        bars.MiddleSpanTies();
        bars.MiddleHaunch();
        bars.MiddleWall();
        bars.OuterWall();
        bars.EdgeSpanTopDots();
        if (!bars.OuterHaunchStirrups()) return;
        bars.EdgeSpanTopTies();
        bars.EdgeSpanBottom();
    });
}
