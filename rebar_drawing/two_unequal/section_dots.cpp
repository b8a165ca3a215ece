// The distribution bars of the two-cell section seen end-on as dots along
// the main-bar lines, the ties across the slabs and walls, and their spacing
// labels. The runs follow the bars as they are laid: at the end pitch p
// over the walls and haunches, at the slab spacing s between, every second
// or third spacing for the ties. A run starts where the one before it
// ended. The ties standing in the two outer top haunches are counted for
// the stirrup detail ("2SK.NST").
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/dxf_entry_points.h"
#include "core/sheet_kit/clear_place.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/two_unequal/section_chains_2u.h"
#include "rebar_drawing/two_unequal/structure_data_2u.h"

using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::TextRunTrueType;

namespace {

using platform::StrFormat;

class SectionMarks {
public:
    explicit SectionMarks(CRebarDrawing& dwg) : w(dwg), pen(dwg), u(dwg.m_scale) {}

    // A distribution bar: two circles on the current layer.
    void Dot(double x, double y) { pen.Dot(x, y); }
    // A tie between the bar layers.
    void Tie(double x1, double y1, double x2, double y2) {
        w.WritePolyline({{x1, y1}, {x2, y2}}, Code(PolylineFlag::Open), 0.6 * u, w.m_layer, Code(Colour::ByLayer));
    }
    // A leader from the anchor to the elbow, a run of the given length
    // (positive to the right) and the label text.
    void Label(double ax, double ay, double ex, double ey, double run, double tx, double ty, const std::string& text) {
        pen.Line(ax, ay, ex, ey);
        pen.Line(ex, ey, ex + run, ey);
        pen.Text(tx, ty, text, 0);
    }

private:
    CRebarDrawing& w;
    BarPen pen;
    double u;
};

std::string Spacing(const char* mark, double spacing) { return StrFormat("%s @%.0lf", mark, spacing); }

}  // namespace

void CRebarDrawing::DrawSectionTopDots2U() {
    Section2U& S = m_section2U;
    SectionMarks mk(*this);
    const double u = S.u, s = S.s, p = S.p;
    const HaunchBars2U& hb = m_haunchBars2U;
    // Dots lie off outside their bar line: outside the main bars, or
    // inside them when the distribution bars are placed inside.
    S.off = m_barPlacement == "N" ? -0.6 * u : 0.6 * u;
    m_layer = "C";
    const double y = S.yT + S.off;

    // Left cell: from the middle-wall axis at the end pitch over the
    // haunch, at the slab spacing across the span, at the end pitch again
    // over the left wall's haunch.
    const double L1 = m_L1, A1 = m_A1, A2 = m_A2, H1 = m_H1, H2 = m_H2, H3 = m_H3;
    const int nMidL = CountOf((L1 - 2 * A1 - H1 - H2 / 2) / s);
    const int nA = CountOf((A1 + H1 - S.cw) / p);
    const int nB = CountOf((H2 / 2 + A1) / p);
    S.xStartL = 100 * u + L1 - nMidL * s - (nA + nB) * p;
    // The ties by the middle wall start at the dot next to it; without a
    // haunch no dot of the haunch pitch may lie there, and they start at
    // its place (as by the outer walls).
    S.xNearMidL = S.xMl - 1.5 * p;
    double x = S.xM;
    for (int j = 0; j <= nB; ++j) {
        x = S.xM - j * p;
        mk.Dot(x, y);
        if (S.xMl - 2.1 * p < x && x < S.xMl - p) S.xNearMidL = x;
    }
    const double endT1 = x;
    const int label24 = CountOf(hb.n15Run / p) + 1;
    for (int j = 1; j <= nMidL; ++j) {
        x = endT1 - j * s;
        mk.Dot(x, y);
        if (j == label24) {
            // Along its row clear of the chains above, whose step chain
            // lies on the row over the haunch.
            const double dx = ClearOfChainsAbove2U(*this, x - 23 * u, S.yT + 9 * u, Spacing("N24", s));
            mk.Label(x, y, x - 4 * u + dx, S.yT + 8 * u, -19 * u, x - 23 * u + dx, S.yT + 9 * u, Spacing("N24", s));
        }
    }
    const double endT2 = x;
    // The ties by the walls start at the dot next to the wall; without a
    // haunch no dot of the haunch pitch lies there, and they start at its
    // place.
    S.xNearLeftWall = S.xLi + 1.5 * p;
    for (int j = 1; j <= nA; ++j) {
        x = endT2 - j * p;
        mk.Dot(x, y);
        if (S.xLi + p < x && x < S.xLi + 2.1 * p) S.xNearLeftWall = x;
    }

    // Right cell, from the middle-wall axis to the right.
    const int nMidR = CountOf((m_L2 - 2 * A2 - H3 - H2 / 2) / s);
    const int nA2 = CountOf((H3 + A2 - S.cw) / p);
    const int nB2 = CountOf((H2 / 2 + A2) / p);
    const int k24 = CountOf(hb.n11Leg / p) + 1;
    S.xNearMidR = S.xMr + 1.5 * p;
    x = S.xM;
    for (int j = 1; j <= nB2; ++j) {
        x = S.xM + j * p;
        mk.Dot(x, y);
        if (S.xMr + p < x && x < S.xMr + 2.1 * p) S.xNearMidR = x;
    }
    const double endT4 = x;
    for (int j = 1; j <= nMidR; ++j) {
        x = endT4 + j * s;
        mk.Dot(x, y);
        if (j == k24) {
            const double dx = ClearOfChainsAbove2U(*this, x - 15 * u, S.yT + S.off + 9 * u, Spacing("N24", s));
            mk.Label(x, y, x + 4 * u + dx, S.yT + S.off + 8 * u, -19 * u, x - 15 * u + dx, S.yT + S.off + 9 * u,
                     Spacing("N24", s));
        }
    }
    const double endT5 = x;
    S.xNearRightWall = S.xRi - 1.5 * p;
    for (int j = 1; j <= nA2; ++j) {
        x = endT5 + j * p;
        mk.Dot(x, y);
        if (S.xRi - 2.1 * p < x && x < S.xRi - p) S.xNearRightWall = x;
    }
    S.xTopEndR = x;

    // Bottom slab, outer face: at the slab spacing from the right end.
    const int nBR = CountOf((m_L - L1 - S.cw) / s), nBL = CountOf((L1 - S.cw) / s);
    const double yb = S.yB - S.off;
    for (int j = 0; j <= nBL + nBR - 1; ++j) {
        x = S.xTopEndR - j * s;
        mk.Dot(x, yb);
        // Along their row clear of the chains below, whose first row's
        // values stand on it.
        if (j == k24) {
            const double dx = ClearOfChainsBelow2U(*this, x - 25 * u, Spacing("N24", s));
            mk.Label(x, yb, x - 5 * u + dx, S.yB - 10 * u, -20 * u, x - 25 * u + dx, S.yB - 9 * u, Spacing("N24", s));
        }
        if (j == nBL + nBR - k24 && m_leftClearSpan > 80 * u) {
            const double dx = ClearOfChainsBelow2U(*this, x + 26 * u, Spacing("N24", s));
            mk.Label(x, yb, x + 5 * u + dx, S.yB - 10 * u, 20 * u, x + 26 * u + dx, S.yB - 9 * u, Spacing("N24", s));
        }
    }
}

namespace {

// The dots and ties of the section after the outer dots of the top slab,
// one step a member, run in the order their entities are written. What one
// step works out for a later one is a member (xGridL to xEndBotR).
class DotsAndTies2U {
public:
    explicit DotsAndTies2U(CRebarDrawing& drawing)
        : dwg(drawing), S(drawing.m_section2U), hb(drawing.m_haunchBars2U), mk(drawing), u(S.u), s(S.s), p(S.p),
          w(S.w), off(S.off), A1(drawing.m_A1), B1(drawing.m_B1), A2(drawing.m_A2), B2(drawing.m_B2),
          D1(drawing.m_D1), D2(drawing.m_D2), k1(HaunchSlope2U(A1, B1)), k2(HaunchSlope2U(A2, B2)) {}

    // The top slab's inner face in each cell and along its haunches.
    void TopInnerDots();
    // The top-slab ties N20 by the outer walls, those standing in a haunch
    // counted for the stirrup detail ("2SK.NST"); false when the file fails.
    bool TopTiesByOuterWalls();
    // The top-slab ties N20 in the middle of each cell and at the middle
    // wall's haunches.
    void TopTiesInCells();
    // The bottom slab's inner face in each cell.
    void BottomInnerDots();
    // The single bars in the bottom corners and fillets.
    void BottomCornerDots();
    // The bottom-slab ties N21.
    void BottomTies();
    // The outer walls: the inner faces with their ties N22, then the outer faces.
    void OuterWallInnerFaces();
    void OuterWallOuterFaces();
    // The middle wall: both faces and the ties N23.
    void MiddleWall();

private:
    // The tie a wall's tie label stands at: preferred, or the highest
    // below it whose label keeps under the haunches' chains of the section
    // outline (ties at y0 + k * pitch).
    int TieLabelUnderHaunchChains(double y0, double pitch, int preferred) const;
    // The label of a wall face's dots at the dot (x, y): its leader's elbow
    // at kx, 5 units over the dot, its shelf 19 units long towards dir (+1
    // rightward, -1 leftward) under the text. In a low cell, where the shelf
    // would set the text on the haunches' or fillets' dimensions, elbow and
    // text move along the row, further into the cell, clear of them.
    void WallFaceLabel(double x, double y, double kx, double dir, const std::string& text);
    // Where that label's text stands: its box and the shift of elbow and
    // text along the row.
    HeardMarks::Box WallFaceLabelBox(double y, double kx, double dir, const std::string& text, double& dx);
    // The box of the label of the middle wall's left face dots, which the
    // middle wall step draws later.
    HeardMarks::Box MiddleWallLeftLabelBox();
    // The middle wall's face dots between the fillet and haunch bars:
    // their count, and the height of the i-th.
    int MiddleWallDotCount() const { return CountOf((S.yN10L - S.yN9T) / w); }
    double MiddleWallDotY(int i) const { return S.yN9T + off + i * w; }
    // The middle wall's left face dot that carries its label.
    int MiddleWallLeftLabelDot() const { return CountOf(0.4 * MiddleWallDotCount()); }
    // The dot of the right outer face (the first at y0, n over it) whose
    // label, upright 9 units right of the wall's bar line and 5.5 units
    // over the dot, reads clear of the chains right of the section: the
    // one over the corner bar's leg where it does, else the nearest that
    // does (the higher first), else that one.
    int RightOuterLabelDot(double y0, int n, const std::string& text);
    // The label of a wall's ties at the tie at y (of those at y0 + k *
    // pitch, k from 0 to n), its leader from xA in the wall to an elbow 10
    // units into the cell from the wall's inner bar line xWall (dir +1
    // rightward into the cell, -1 leftward) and 7 units over the tie, its
    // shelf 20 units on under the text. Where a bar line of the section
    // runs into the text there (a low cell sets it up in the slab), it
    // or a text drawn so far meets it (a small drawing), it stands at the
    // nearest place in the cell that every line and text drawn so far and
    // the outline's dimensions keep half a unit clear of, its leader from
    // the nearest tie whose leader and shelf meet no text.
    // A label the step draws later that it keeps clear of too: later.
    void WallTieLabel(double xA, double xWall, double dir, double y, double y0, double pitch, int n,
                      const std::string& text, std::optional<HeardMarks::Box> later = std::nullopt);
    // The level line of the haunch chains of the section outline (B1, B2).
    double HaunchChainY() const;
    // Where the label of the left cell's top inner bars, starting at x,
    // stands.
    double LeftInnerLabelY(double x, const std::string& text) const;

    CRebarDrawing& dwg;
    CRebarDrawing::Section2U& S;
    const CRebarDrawing::HaunchBars2U& hb;
    SectionMarks mk;
    // What the outline step will draw in the cells, heard at the first
    // label that asks.
    const OutlineMarks2U& Outline() {
        if (!outlineHeard) {
            outline = OutlineMarksOf2U(dwg);
            outlineHeard = true;
        }
        return outline;
    }
    OutlineMarks2U outline;
    bool outlineHeard = false;
    // The paper unit, the slab, wall and end spacings, the dots' offset from
    // their bar line.
    const double u, s, p, w, off;
    const double A1, B1, A2, B2, D1, D2;
    // Slopes of the left and right top haunches, which the haunch bars at
    // the walls and N10's legs at the middle wall follow.
    const double k1, k2;
    // The grid of the top slab's inner dots in the left and right cell,
    // where the ties in the cells start.
    double xGridL = 0, xGridR = 0;
    // The first and last inner dots of the bottom slab in the left and the
    // right cell, between which its ties run.
    double xStartB = 0, xStartBR = 0, xEndBotL = 0, xEndBotR = 0;
    // Where the label of the left cell's top inner bars stands.
    double yLeftInnerLabel = S.yTi - B1 - 14 * u;
    // The boxes of the right cell's labels by the middle wall's haunch: of
    // the top inner bars and of the ties at the haunch, where drawn.
    std::optional<HeardMarks::Box> rightInnerLabel, rightHaunchTieLabel;
    // Where the label of the left cell's top inner bars stands.
    std::optional<HeardMarks::Box> leftInnerLabel;
};

// Whether the boxes a and b come within margin of one another (a negative
// margin lets them run into one another by as much).
bool BoxesMeet(const HeardMarks::Box& a, const HeardMarks::Box& b, double margin) {
    return a.x0 < b.x1 + margin && a.x1 > b.x0 - margin && a.y0 < b.y1 + margin && a.y1 > b.y0 - margin;
}

double DotsAndTies2U::HaunchChainY() const {
    // As the outline mitres the haunch's lower corner by the face's gap.
    return S.yN10L - std::tan((std::atan(1.0) * 2 - S.a1) / 2) * 2 * u;
}

double DotsAndTies2U::LeftInnerLabelY(double x, const std::string& text) const {
    // 14 units under the haunch's foot; where that sets it on the left
    // wall's haunch chains (from the wall's face to past the haunch's toe,
    // the length's chain 7 units under the level line, the toe's extension
    // line 1.5 units past it), under them.
    const double y = S.yTi - B1 - 14 * u, yh = HaunchChainY(), g = 2 * u;
    const double mA = std::tan(S.a1 / 2) * g, m = B1 < 9 * u ? 5 * u : 8 * u;
    const double x0 = S.xLi + g, x1 = S.xN15T + mA + m + 1.5 * u;
    const double run = TextRunTrueType(text, dwg.m_textHeight);
    const bool meets = x < x1 + 0.5 * u && x + run > x0 - 0.5 * u;
    return meets && y + dwg.m_textHeight > yh - 9 * u ? yh - 11.5 * u : y;
}

HeardMarks::Box DotsAndTies2U::WallFaceLabelBox(double y, double kx, double dir, const std::string& text,
                                                double& dx) {
    const double h = dwg.m_textHeight;
    const double run = WidestRun(text, h);
    const double tx = dir > 0 ? kx : kx - 19 * u;
    dx = ClearOfOutlineMarks2U(Outline(), u, h, tx, y + 6 * u, run, dir);
    return {tx + dx, y + 6 * u, tx + dx + run, y + 6 * u + h};
}

void DotsAndTies2U::WallFaceLabel(double x, double y, double kx, double dir, const std::string& text) {
    double dx = 0;
    const HeardMarks::Box b = WallFaceLabelBox(y, kx, dir, text, dx);
    mk.Label(x, y, kx + dx, y + 5 * u, dir * 19 * u, b.x0, b.y0, text);
}

HeardMarks::Box DotsAndTies2U::MiddleWallLeftLabelBox() {
    double dx = 0;
    return WallFaceLabelBox(MiddleWallDotY(MiddleWallLeftLabelDot()), S.xMl - 8 * u, -1, Spacing("N26", w), dx);
}

int DotsAndTies2U::RightOuterLabelDot(double y0, int n, const std::string& text) {
    const int preferred = CountOf((10 * u + hb.n11Leg) / w);
    const OutlineMarks2U marks = RightChainMarksOf2U(dwg);
    const double h = dwg.m_textHeight;
    const double run = WidestRun(text, h);
    const double x1 = S.xR + 9 * u, x0 = x1 - h;
    auto clear = [&](int k, double margin, double valueMargin) {
        const double y = y0 + k * w + 5.5 * u;
        return BoxClearOfMarks2U(marks, x0, y, x1, y + run, margin, valueMargin);
    };
    if (clear(preferred, -h / 7, -0.1 * h)) return preferred;
    for (int d = 1; d <= n; ++d)
        for (const int k : {preferred + d, preferred - d})
            if (k >= 0 && k <= n && clear(k, 0.5 * u, 0.5 * u)) return k;
    return preferred;
}

int DotsAndTies2U::TieLabelUnderHaunchChains(double y0, double pitch, int preferred) const {
    // The haunches' level line (B1, B2) lies at yh; their lengths' chain
    // 7 units under it, with the extension lines from the haunch toes
    // running 1.5 units past it. The label stands 8 units over its tie,
    // 2.5 units high; it keeps half a unit under those lines and under the
    // label of the top slab's inner bars in the left cell, and over the
    // bottom fillets' chains (their length's value 11 units over the
    // fillets' top yF). Where a wall is too low for both, preferred.
    const double top = std::min(HaunchChainY() - 9 * u, yLeftInnerLabel - 0.5 * u) - 10.5 * u;
    const double yF = std::max(S.yN9T + 2 * u, S.yBi + 7 * u), bottom = yF + 14 * u - 8 * u;
    int k = preferred;
    while (k > 0 && y0 + k * pitch > top) --k;
    return y0 + k * pitch >= bottom ? k : preferred;
}

void DotsAndTies2U::WallTieLabel(double xA, double xWall, double dir, double y, double y0, double pitch, int n,
                                 const std::string& text, std::optional<HeardMarks::Box> later) {
    const double h = dwg.m_textHeight, run = WidestRun(text, h), inset = 0.15 * h;
    // The text starts at the elbow rightward, at the shelf's far end leftward.
    const double ex = xWall + dir * 10 * u, tx = dir > 0 ? ex : ex - 20 * u, ty = y + 8 * u;
    const HeardMarks::Box core{tx + inset, ty + inset, tx + run - inset, ty + h - inset};
    // A small drawing may also set it on a text drawn before it or on the
    // later one (a face's label beside it in the cell).
    HeardMarks texts;
    texts.values = S.drawn.values;
    if (later) texts.values.push_back(*later);
    if (std::none_of(S.bars.begin(), S.bars.end(), [&](const HeardMarks::Segment& l) { return RunsInto(l, core); }) &&
        std::none_of(texts.values.begin(), texts.values.end(),
                     [&](const HeardMarks::Box& b) { return BoxesMeet({tx, ty, tx + run, ty + h}, b, 0); })) {
        mk.Label(xA, y, ex, y + 7 * u, dir * 20 * u, tx, ty, text);
        return;
    }
    HeardMarks marks = S.drawn;
    if (later) marks.values.push_back(*later);
    marks.lines.insert(marks.lines.end(), Outline().lines.begin(), Outline().lines.end());
    marks.values.insert(marks.values.end(), Outline().values.begin(), Outline().values.end());
    // A leader or shelf that meets no text.
    auto meetsNoText = [&](const HeardMarks::Segment& l) {
        return std::none_of(marks.values.begin(), marks.values.end(),
                            [&](const HeardMarks::Box& b) { return RunsInto(l, b); });
    };
    // The places in the cell up to 60 units from the wall, each with how
    // far it lies from the usual one (across plus along); the nearest clear
    // one whose shelf and a leader from a tie meet no text.
    struct Place {
        double x, y;
    };
    std::vector<std::pair<double, Place>> places;
    for (double d = 2 * u; d <= 60 * u; d += 0.5 * u)
        for (double yt = S.yBi + 1.5 * u; yt + h <= S.yTi - u; yt += 0.5 * u) {
            const double x = dir > 0 ? xWall + d : xWall - d - run;
            places.push_back({std::fabs(x - tx) + std::fabs(yt - ty), {x, yt}});
        }
    const int preferred = static_cast<int>(std::lround((y - y0) / pitch));
    // The shelf's elbow: under the text's start rightward, its end leftward.
    auto elbowX = [&](const Place& at) { return dir > 0 ? at.x : at.x + 20 * u; };
    int tie = preferred;
    const std::optional<Place> found = zum::core::NearestClearPlace(std::move(places), 0.0, [&](const Place& at) {
        if (!BoxClearOfMarks2U(marks, at.x, at.y, at.x + run, at.y + h, 0.5 * u, 0.5 * u)) return false;
        const double kx = elbowX(at), ky = at.y - u;
        if (!meetsNoText({kx, ky, kx + dir * 20 * u, ky})) return false;
        // The nearest tie whose leader meets no text, the lower first.
        const std::optional<int> d = zum::core::NearestClearStep(0, n, {-1, 1}, [&](int step) {
            const int k = preferred + step;
            return k >= 0 && k <= n && meetsNoText({xA, y0 + k * pitch, kx, ky});
        });
        if (d) tie = preferred + *d;
        return d.has_value();
    });
    if (found) {
        mk.Label(xA, y0 + tie * pitch, elbowX(*found), found->y - u, dir * 20 * u, found->x, found->y, text);
        return;
    }
    mk.Label(xA, y, ex, y + 7 * u, dir * 20 * u, tx, ty, text);
}

void DotsAndTies2U::TopInnerDots() {
    // Top slab, inner face: on the grid of the outer dots, from the left
    // haunch bar to past the middle haunch bar, and mirrored in the right cell.
    const double yi = S.yTi - off;
    xGridL = S.xStartL + CountOf((S.xN15T - S.xStartL) / p) * p;
    xGridR = S.xTopEndR - (CountOf((S.xTopEndR - S.xX15T) / p) + 1) * p;
    const int label25 = CountOf(18 * u / s);
    double xLastInnerL = xGridL, xLastInnerR = xGridR;
    for (int j = 0; j <= CountOf((S.xN10L - xGridL) / s) + 1; ++j) {
        const double x = xGridL + j * s;
        mk.Dot(x, yi);
        if (x < S.xN10L) xLastInnerL = x;
        if (j == label25) {
            const std::string text = Spacing("N25", s);
            const double ty = LeftInnerLabelY(x - 26 * u, text);
            yLeftInnerLabel = ty;
            // Along its row, clear of the left wall fillet's dimensions,
            // which a low cell sets beside it. A text that still reaches a
            // line of them (the rule above lets a line run a seventh of the
            // height into it, and capitals and "@" run wider than figures)
            // moves to the nearest place clear of them to the left, or where
            // there is none, to the right.
            const double h = dwg.m_textHeight, run = WidestRun(text, h);
            const double tx = x - 26 * u;
            double dx = ClearOfOutlineMarks2U(Outline(), u, h, tx, ty, run, -1);
            if (dx == 0 && !BoxClearOfMarks2U(Outline(), tx, ty, tx + run, ty + h, 0, 0)) {
                std::optional<double> along = NearestClearShift2U(Outline(), u, h, tx, ty, run, {-1});
                if (!along) along = NearestClearShift2U(Outline(), u, h, tx, ty, run, {1});
                dx = along.value_or(0);
            }
            // Where the dot stands near the wall (a short haunch, a wide
            // spacing), the text reached across the wall's inner bar line:
            // it starts a unit past the wall's face instead, or further
            // right where that is clear of the dimensions.
            if (tx + dx < S.xLi && tx + dx + run > S.xLi) {
                const double d0 = S.xLi + 3 * u - tx;
                dx = d0 + NearestClearShift2U(Outline(), u, h, tx + d0, ty, run, {1}, 0).value_or(0);
            }
            mk.Label(x, yi, x - 6 * u + dx, ty - u, -20 * u, x - 26 * u + dx, ty, text);
            leftInnerLabel = HeardMarks::Box{tx + dx, ty, tx + dx + run, ty + h};
        }
    }
    for (int j = 0; j <= CountOf((xGridR - S.xN10R) / s) + 1; ++j) {
        const double x = xGridR - j * s;
        mk.Dot(x, yi);
        if (x > S.xN10R) xLastInnerR = x;
        if (j == label25) {
            const std::string text = Spacing("N25", s);
            const double tx = x - 26 * u, ty = S.yTi - B2 - 14 * u;
            mk.Label(x, yi, x - 6 * u, S.yTi - B2 - 15 * u, -20 * u, tx, ty, text);
            rightInnerLabel = HeardMarks::Box{tx, ty, tx + WidestRun(text, dwg.m_textHeight), ty + dwg.m_textHeight};
        }
    }
    // Along the haunches of the left cell, at twice the end pitch.
    const double kN = hb.n15Rise / hb.n15Run;
    for (int k = 1; k <= CountOf((S.xN15T - S.xLi) / (2 * p)); ++k) {
        const double y = S.yTi - 2 * k * p * kN - off;
        mk.Dot(xGridL - 2 * k * p, y);
        mk.Dot(xLastInnerL + s + p + 2 * (k - 1) * p, y);
    }
    // Along the haunches of the right cell, at the spacing along the skew.
    const double q = dwg.m_skewSlabBarSpacing;
    for (int i = 0; i <= CountOf((S.xRi - S.xX15T) / q) - 1; ++i) {
        mk.Dot(xGridR + s + i * q, S.yTi - (xGridR + p - S.xX15T) * k2 - off - i * q * k2);
        mk.Dot(xLastInnerR - s - i * q, S.yTi - (S.xN10R - xLastInnerR + p) * k2 - off - i * q * k2);
    }
}

bool DotsAndTies2U::TopTiesByOuterWalls() {
    // Top-slab ties N20, from the outer bar line down to the inner one or
    // to the haunch bar. Those at the outer walls standing in the haunch
    // are counted for the stirrup detail.
    dwg.m_leftHaunchTieCount = 0;
    const double yA = (S.xNearLeftWall - S.xLi) * k1 + S.yN15W;
    const int labelLeftWall = CountOf((A1 - p) / (2 * s));
    for (int i = 0; i <= CountOf((S.xN15T - S.xStartL) / (2 * s)) - 1; ++i) {
        const double x = S.xNearLeftWall + 2 * s * i;
        mk.Tie(x, S.yT, x, std::min(yA + i * k1 * 2 * s, S.yTi));
        if (x < S.xN15T) dwg.m_leftHaunchTieCount = i + 1;
        if (i == labelLeftWall) {
            const double dx = ClearOfChainsAbove2U(dwg, x - 13 * u, S.yT + 16 * u, Spacing("N20", 2 * s));
            mk.Label(x, S.yT - D1 / 2, x + 6 * u + dx, S.yT + 15 * u, -19 * u, x - 13 * u + dx, S.yT + 16 * u,
                     Spacing("N20", 2 * s));
        }
    }
    dwg.m_rightHaunchTieCount = 0;
    const double yA2 = (S.xRi - S.xNearRightWall) * k2 + S.yX15W;
    const int labelRightWall = CountOf((A2 - p) / (2 * s));
    for (int i = 0; i <= CountOf((S.xTopEndR - S.xX15T) / (2 * s)) - 1; ++i) {
        const double x = S.xNearRightWall - 2 * s * i;
        mk.Tie(x, S.yT, x, std::min(yA2 + i * k2 * 2 * s, S.yTi));
        if (x > S.xX15T) ++dwg.m_rightHaunchTieCount;
        if (i == labelRightWall) {
            const double dx = ClearOfChainsAbove2U(dwg, x + 13 * u, S.yT + 16 * u, Spacing("N20", 2 * s));
            mk.Label(x, S.yT - D1 / 2, x - 6 * u + dx, S.yT + 15 * u, 19 * u, x + 13 * u + dx, S.yT + 16 * u,
                     Spacing("N20", 2 * s));
        }
    }
    dwg.m_fileName = "2SK.NST";
    if (dwg.m_file.Open(dwg.m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(dwg.m_file, "%lf,%lf", dwg.m_leftHaunchTieCount, dwg.m_rightHaunchTieCount);
    if (!dwg.CloseWorkFile()) return false;
    dwg.m_layer = "c";
    return true;
}

void DotsAndTies2U::TopTiesInCells() {
    // The middle of each cell at three spacings, then the middle wall's
    // haunches at two.
    int n = CountOf((S.xN10L - S.xN15T) / (3 * s)) + 1;
    double xEndTieL = xGridL;
    // Where the left cell's label and its run stand, for the label of the
    // ties at the middle wall's haunch.
    double xCellLabelL = 0, xCellRunL = 0;
    bool cellLabelL = false;
    for (int i = 0; i <= n - 1; ++i) {
        const double x = xGridL + 3 * s * i;
        mk.Tie(x, S.yT, x, S.yTi);
        xEndTieL = x;
        if (i == 1 + n / 2) {
            // In a low cell the middle wall's left face label, drawn later,
            // may reach onto its row: it then moves along the row to the
            // nearest place clear of that label and of the haunches' and
            // fillets' dimensions.
            const std::string text = Spacing("N20", 3 * s);
            const double h = dwg.m_textHeight, run = WidestRun(text, h);
            const double tx = x - 3 * u, ty = S.yTi - 10 * u;
            const HeardMarks::Box wall = MiddleWallLeftLabelBox();
            auto meetsWall = [&](double x0, double margin) {
                return x0 < wall.x1 + margin && x0 + run > wall.x0 - margin && ty < wall.y1 + margin &&
                       ty + h > wall.y0 - margin;
            };
            double dx = 0;
            if (meetsWall(tx, -0.1 * h))
                dx = NearestClearShift2U(Outline(), u, h, tx, ty, run, {-1, 1}, 1, [&](double d) {
                         return !meetsWall(tx + d, 0.5 * u);
                     }).value_or(0);
            mk.Label(x, S.yTi + D1 / 2, x - 5 * u + dx, S.yTi - 11 * u, 21 * u, tx + dx, ty, text);
            xCellLabelL = tx + dx, xCellRunL = x - 5 * u + dx, cellLabelL = true;
        }
    }
    n = CountOf((S.xX15T - S.xN10R) / (3 * s)) + 1;
    double xEndTieR = xGridR;
    for (int j = 1; j <= n; ++j) {
        const double x = xGridR - 3 * s * (j - 1);
        mk.Tie(x, S.yT, x, S.yTi);
        xEndTieR = x;
        if (j == 1 + n / 2) {
            // Where a wide spacing brings it onto the middle wall haunch's
            // dimensions, it moves along its row to the nearest place clear
            // of them.
            const std::string text = Spacing("N20", 3 * s);
            const double h = dwg.m_textHeight, run = WidestRun(text, h);
            const double tx = x - 3 * u, ty = S.yTi - 10 * u;
            double dx = 0;
            if (!BoxClearOfMarks2U(Outline(), tx, ty, tx + run, ty + h, -h / 7, -0.1 * h))
                dx = NearestClearShift2U(Outline(), u, h, tx, ty, run, {1, -1}).value_or(0);
            mk.Label(x, S.yTi + D1 / 2, x - 5 * u + dx, S.yTi - 11 * u, 21 * u, tx + dx, ty, text);
        }
    }
    const double yG = (S.xMl - S.xNearMidL) * k1 + S.yN10L;
    n = CountOf((S.xNearMidL - xEndTieL) / (2 * s)) + 1;
    for (int i = 0; i <= n - 1; ++i) {
        const double x = S.xNearMidL - 2 * s * i;
        mk.Tie(x, S.yT, x, std::min(yG + i * k1 * 2 * s, S.yTi));
        if (i == CountOf(A1 / (2 * s)) - 1) {
            // Under the cell's label and its run where a shallow haunch
            // would set it on them.
            const std::string text = Spacing("N20", 2 * s);
            const double tx = S.xMl - A1 - 27 * u, run = TextRunTrueType(text, dwg.m_textHeight);
            double ty = S.yTi - B1 - 9 * u;
            const double cellEnd = std::max(xCellLabelL + TextRunTrueType(Spacing("N20", 3 * s), dwg.m_textHeight),
                                            xCellRunL + 21 * u);
            if (cellLabelL && ty + dwg.m_textHeight > S.yTi - 11.5 * u && tx < cellEnd + u &&
                tx + run > xCellRunL - u)
                ty = S.yTi - 14.5 * u;
            // Where a small drawing brings the label of the cell's top
            // inner bars up to it along its row, it moves right along its
            // leader's line to the nearest place half a unit clear of that
            // label and of the outline's marks.
            const double h = dwg.m_textHeight, wide = WidestRun(text, h);
            double dx = 0;
            if (leftInnerLabel && BoxesMeet({tx, ty, tx + wide, ty + h}, *leftInnerLabel, 0))
                dx = NearestClearShift2U(Outline(), u, h, tx, ty, wide, {1}, 1, [&](double d) {
                         return !BoxesMeet({tx + d, ty, tx + d + wide, ty + h}, *leftInnerLabel, 0.5 * u);
                     }).value_or(0);
            mk.Label(x, S.yTi + D1 / 2, S.xMl - A1 - 7 * u, ty - u, -20 * u, tx + dx, ty, text);
        }
    }
    const double yG2 = (S.xNearMidR - S.xMr) * k2 + S.yN10R;
    n = CountOf((xEndTieR - S.xNearMidR) / (2 * s)) + 1;
    for (int i = 0; i <= n - 1; ++i) {
        const double x = S.xNearMidR + 2 * s * i;
        mk.Tie(x, S.yT, x, std::min(yG2 + i * k2 * 2 * s, S.yTi));
        if (i == CountOf(A2 / (2 * s)) - 1) {
            // Under the label of the cell's top inner bars where a small
            // drawing brings it onto that label's row.
            const std::string text = Spacing("N20", 2 * s);
            const double h = dwg.m_textHeight, tx = S.xMr + A2 + 8 * u;
            HeardMarks::Box b{tx, S.yTi - B2 - 16 * u, tx + WidestRun(text, h), S.yTi - B2 - 16 * u + h};
            double ey = S.yTi - B2 - 17 * u;
            if (rightInnerLabel && BoxesMeet(b, *rightInnerLabel, 0)) {
                b.y0 = rightInnerLabel->y0 - h - 0.5 * u, b.y1 = b.y0 + h;
                ey = b.y0 - u;
            }
            mk.Label(x, S.yTi + D1 / 2, S.xMr + A2 + 7 * u, ey, 20 * u, tx, b.y0, text);
            rightHaunchTieLabel = b;
        }
    }
}

void DotsAndTies2U::BottomInnerDots() {
    // Bottom slab, inner face: from past the corner bar to the fillet bar
    // of the middle wall in each cell.
    const double ybi = S.yBi + off;
    xStartB = S.xStartL + (CountOf((S.xN11B - S.xStartL) / s) + 1) * s;
    xStartBR = S.xTopEndR - (CountOf((S.xTopEndR - S.xX11B) / s) + 1) * s;
    int n = CountOf((S.xN9B - xStartB) / s);
    int k = n - CountOf(0.75 * n) < 8 ? n - 8 : CountOf(0.75 * n);
    xEndBotL = xStartB;
    for (int j = 0; j <= n; ++j) {
        const double x = xStartB + j * s;
        mk.Dot(x, ybi);
        xEndBotL = x;
        if (j == k) {
            // Where a low cell sets the left wall fillet's chains on its
            // row, the text moves along its leader's line towards the dot,
            // clear of them.
            const std::string text = Spacing("N25", s);
            const double h = dwg.m_textHeight, tx = x - 23 * u, ty = S.yBi + 10 * u;
            const double dx = ClearOfOutlineMarks2U(Outline(), u, h, tx, ty, WidestRun(text, h), 1);
            mk.Label(x, ybi, x - 4 * u, S.yBi + 9 * u, -19 * u, tx + dx, ty, text);
        }
    }
    n = CountOf((S.xX11B - S.xN9M) / s);
    k = CountOf(0.75 * n);
    xEndBotR = xStartBR;
    for (int j = 0; j <= n; ++j) {
        const double x = xStartBR - j * s;
        mk.Dot(x, ybi);
        xEndBotR = x;
        if (j == k) mk.Label(x, ybi, x + 4 * u, S.yBi + 9 * u, 19 * u, x + 4 * u, S.yBi + 10 * u, Spacing("N25", s));
    }
}

void DotsAndTies2U::BottomCornerDots() {
    // Single bars in the bottom corners and fillets.
    const double c1 = S.xN11B - S.xLi, c2 = S.xRi - S.xX11B, e = S.yN9T - S.yBi;
    mk.Dot(S.xLi + c1 / 2 + 0.7 * off, S.yBi + c1 / 2 + 0.7 * off);
    mk.Dot(S.xRi - c2 / 2 - 0.7 * off, S.yBi + c2 / 2 + 0.7 * off);
    mk.Dot(S.xN9B + e / 2 - 0.7 * off, S.yBi + e / 2 + 0.7 * off);
    mk.Dot(S.xMr + (S.xMl - S.xN9B) - e / 2 + 0.7 * off, S.yBi + e / 2 + 0.7 * off);
    if (dwg.m_A3 > 0) {
        mk.Dot(S.xM - hb.n9LeftReach + hb.n9Height + 0.4 * off, S.yN9T - off);
        mk.Dot(S.xM + hb.n9RightReach - hb.n9Height - 0.4 * off, S.yN9T - off);
    }
}

void DotsAndTies2U::BottomTies() {
    // Bottom-slab ties N21: a quarter of each cell at two spacings from
    // the wall, half at three, the rest at two again up to the fillet.
    const double leftRun = S.xN9B - xStartB, rightRun = xStartBR - S.xN9M;
    int n = CountOf(leftRun * 0.25 / (2 * s));
    double xE1 = xStartB;
    for (int j = 0; j <= n; ++j) {
        const double x = xStartB + 2 * s * j;
        mk.Tie(x, S.yB, x, S.yBi);
        xE1 = x;
        if (j == n - 2) {
            // Right of the extension line that ends N11's leg on the chain
            // below, where it would run through the label.
            const std::string text = Spacing("N21", 2 * s);
            const double leg = S.xL + hb.n11Leg, run = TextRunTrueType(text, dwg.m_textHeight);
            const double tx = x + 8 * u;
            const double dx = tx < leg + 0.5 * u && tx + run > leg - 0.5 * u ? leg + u - tx : 0;
            mk.Label(x, S.yB + D2 / 2, x + 7 * u + dx, S.yB - 17 * u, 20 * u, x + 8 * u + dx, S.yB - 16 * u, text);
        }
    }
    n = CountOf(rightRun * 0.25 / (2 * s));
    double xE2 = xStartBR;
    for (int j = 0; j <= n; ++j) {
        const double x = xStartBR - 2 * s * j;
        mk.Tie(x, S.yB, x, S.yBi);
        xE2 = x;
        if (j == n - 2) {
            // Left of the extension line that ends x11's leg, likewise.
            const std::string text = Spacing("N21", 2 * s);
            const double leg = S.xR - hb.x11Leg, run = TextRunTrueType(text, dwg.m_textHeight);
            const double tx = x - 27 * u;
            const double dx = tx < leg + 0.5 * u && tx + run > leg - 0.5 * u ? leg - u - run - tx : 0;
            mk.Label(x, S.yB + D2 / 2, x - 7 * u + dx, S.yB - 17 * u, -20 * u, x - 27 * u + dx, S.yB - 16 * u, text);
        }
    }
    n = CountOf(leftRun * 0.5 / (3 * s));
    double xE3 = xE1;
    for (int j = 1; j <= n; ++j) {
        const double x = xE1 + 3 * s * j;
        mk.Tie(x, S.yB, x, S.yBi);
        xE3 = x;
        if (j == 1)
            mk.Label(x, S.yBi - D1 / 2, x + 7 * u, S.yBi + 16 * u, 19 * u, x + 7 * u, S.yBi + 17 * u,
                     Spacing("N21", 3 * s));
    }
    n = CountOf(rightRun * 0.5 / (3 * s));
    double xE4 = xE2, xLabel21 = 0;
    for (int j = 1; j <= n; ++j) {
        const double x = xE2 - 3 * s * j;
        mk.Tie(x, S.yB, x, S.yBi);
        xE4 = x;
        if (j == 1) {
            xLabel21 = x - 26 * u;
            mk.Label(x, S.yBi - D2 / 2, x - 7 * u, S.yBi + 16 * u, -19 * u, xLabel21, S.yBi + 17 * u,
                     Spacing("N21", 3 * s));
        }
    }
    for (int i = 0; i <= CountOf((xEndBotL - xE3) / (2 * s)) - 1; ++i) {
        const double x = xEndBotL - 2 * s * i;
        mk.Tie(x, S.yB, x, S.yBi);
    }
    for (int i = 0; i <= CountOf((xE4 - xEndBotR) / (2 * s)) - 1; ++i) {
        const double x = xEndBotR + 2 * s * i;
        mk.Tie(x, S.yB, x, S.yBi);
        if (i == 2) {
            // Clear of the label of the three-spacing run beside it, and
            // right of the middle wall's right face label where a low wall
            // (a frame without haunches, 1:100 or less) brings that label
            // down to it, half a unit clear.
            const bool raise = x + 29 * u > xLabel21;
            const std::string text = Spacing("N21", 2 * s);
            double ex = raise ? x + 9 * u : x + 7 * u;
            const double ey = raise ? S.yBi + 23 * u : S.yBi + 16 * u, h = dwg.m_textHeight;
            double dx = 0;
            const HeardMarks::Box face = WallFaceLabelBox(MiddleWallDotY(CountOf(0.35 * MiddleWallDotCount())),
                                                          S.xMr + 8 * u, 1, Spacing("N26", w), dx);
            const HeardMarks::Box label{ex, ey + u, ex + WidestRun(text, h), ey + u + h};
            if (BoxesMeet(label, face, 0)) ex = face.x1 + 0.5 * u;
            // Where a small drawing brings the label of the ties at the
            // middle wall's haunch down onto it, the text hangs half a unit
            // under its leader's line instead, right of the face label.
            double ty = ey + u;
            const HeardMarks::Box over{ex, ty, ex + WidestRun(text, h), ty + h};
            if (rightHaunchTieLabel && BoxesMeet(over, *rightHaunchTieLabel, 0)) {
                ty = ey - 0.5 * u - h;
                if (BoxesMeet({ex, ty, ex + WidestRun(text, h), ty + h}, face, 0)) ex = face.x1 + 0.5 * u;
            }
            mk.Label(x, S.yBi - D2 / 2, ex, ey, 19 * u, ex, ty, text);
        }
    }
}

void DotsAndTies2U::OuterWallInnerFaces() {
    // Walls: inner dots between the corner bar and the haunch bar, ties N22
    // every second wall bar.
    dwg.m_layer = "C";
    int n = CountOf((S.yN15W - S.yN11W) / w);
    // In a small drawing the left face's label may run across the cell onto
    // the middle wall's left face label or a text drawn before it: it then
    // stands at the nearest dot whose label keeps clear of them, the lower
    // first, where there is one.
    int label26 = CountOf(0.4 * n);
    const HeardMarks::Box middle = MiddleWallLeftLabelBox();
    auto clearAt = [&](int i) {
        if (i < 0 || i > n - 1) return false;
        double dx = 0;
        const HeardMarks::Box b = WallFaceLabelBox(S.yN11W + off / 2 + i * w, S.xLi + 8 * u, 1, Spacing("N26", w), dx);
        return !BoxesMeet(b, middle, 0) && std::none_of(S.drawn.values.begin(), S.drawn.values.end(),
                                                        [&](const HeardMarks::Box& o) { return BoxesMeet(b, o, 0); });
    };
    if (!clearAt(label26)) label26 += zum::core::NearestClearStep(1, n, {-1, 1}, [&](int d) {
                                          return clearAt(label26 + d);
                                      }).value_or(0);
    for (int i = 0; i <= n - 1; ++i) {
        const double y = S.yN11W + off / 2 + i * w;
        mk.Dot(S.xLi + off, y);
        if (i == label26) WallFaceLabel(S.xLi + off, y, S.xLi + 8 * u, 1, Spacing("N26", w));
    }
    n = CountOf((S.yX15W - S.yX11W) / w);
    for (int i = 0; i <= n; ++i) {
        const double y = S.yX11W + off / 2 + i * w;
        mk.Dot(S.xRi - off, y);
        if (i == CountOf(0.4 * n))
            WallFaceLabel(S.xRi - off, y, S.xRi - 8 * u, -1, Spacing("N26", w));
    }
    n = CountOf((S.yX15W - S.yX11W) / (2 * w));
    for (int i = 0; i <= n; ++i) {
        const double y = S.yX11W + off / 2 + 2 * w * i;
        mk.Tie(S.xRi, y, S.xR, y);
        if (i == 1 + n / 2)
            WallTieLabel(S.xRi + dwg.m_H3 / 2, S.xRi, -1, y, S.yX11W + off / 2, 2 * w, n, Spacing("N22", 2 * w));
    }
    n = CountOf((S.yN15W - S.yN11W) / (2 * w));
    const int label22 = TieLabelUnderHaunchChains(S.yN11W + off / 2, 2 * w, 1 + n / 2);
    for (int i = 0; i <= n; ++i) {
        const double y = S.yN11W + off / 2 + 2 * w * i;
        mk.Tie(S.xLi, y, S.xL, y);
        if (i == label22)
            WallTieLabel(S.xLi - dwg.m_H1 / 2, S.xLi, 1, y, S.yN11W + off / 2, 2 * w, n, Spacing("N22", 2 * w),
                         MiddleWallLeftLabelBox());
    }
}

void DotsAndTies2U::OuterWallOuterFaces() {
    // Outer wall faces over the whole height, on the wall's grid through the
    // corner bar's start: from its lowest bar at or above the bottom bar
    // line to its highest at or below the top one, so that the pieces of
    // the chain beside them measure upwards.
    S.leftWallFirstDotY = S.yN11W + off / 2 - CountOf((S.yN11W + off / 2 - S.yB) / w) * w;
    const int nOuter = std::max(0, CountOf((S.yT - S.leftWallFirstDotY) / w));
    S.wallDotCountText = StrFormat("%.0lf", static_cast<double>(nOuter));
    S.leftWallTopDotY = S.leftWallFirstDotY;
    for (int i = 0; i <= nOuter; ++i) {
        S.leftWallTopDotY = S.leftWallFirstDotY + i * w;
        mk.Dot(S.xL - off, S.leftWallTopDotY);
    }
    S.wallDotSpanText = StrFormat("%.0lf", nOuter * w);
    const double y1 = S.yX11W + off / 2 - CountOf((S.yX11W + off / 2 - S.yB) / w) * w;
    const int k26 = RightOuterLabelDot(y1, nOuter, Spacing("N26", w));
    for (int i = 0; i <= nOuter; ++i) {
        const double y = y1 + i * w;
        mk.Dot(S.xR + off, y);
        if (i == k26) {
            BarPen pen(dwg);
            pen.Line(S.xR + off, y, S.xR + 10 * u, y + 4 * u);
            pen.Line(S.xR + 10 * u, y + 4 * u, S.xR + 10 * u, y + 24 * u);
            pen.Text(S.xR + 9 * u, y + 5.5 * u, Spacing("N26", w), 90);
            dwg.m_textAngle = 0;
        }
    }
}

void DotsAndTies2U::MiddleWall() {
    // Middle wall: dots on both faces between the fillet and haunch bars,
    // ties N23 every second wall bar.
    int n = MiddleWallDotCount();
    const int labelLeft = MiddleWallLeftLabelDot();
    for (int i = 0; i <= n - 1; ++i) {
        const double y = MiddleWallDotY(i);
        mk.Dot(S.xMl - off, y);
        if (i == labelLeft)
            WallFaceLabel(S.xMl - off, y, S.xMl - 8 * u, -1, Spacing("N26", w));
        mk.Dot(S.xMr + off, y);
        if (i == CountOf(0.35 * n))
            WallFaceLabel(S.xMr + off, y, S.xMr + 8 * u, 1, Spacing("N26", w));
    }
    n = CountOf((S.yN10L - S.yN9T) / (2 * w));
    int label23 = TieLabelUnderHaunchChains(S.yN9T + off, 2 * w, 1 + n / 2);
    // Where a small drawing brings the label onto the right cell's labels
    // by the haunch or the right face's label, it stands at the highest tie
    // under them that keeps half a unit clear of them and over the row of
    // the bottom ties' labels (17 units over the bottom slab), where there
    // is one.
    const std::string text23 = Spacing("N23", 2 * w);
    const double h = dwg.m_textHeight, run23 = WidestRun(text23, h);
    double dx = 0;
    const double yFace = MiddleWallDotY(CountOf(0.35 * MiddleWallDotCount()));
    const std::optional<HeardMarks::Box> face = WallFaceLabelBox(yFace, S.xMr + 8 * u, 1, Spacing("N26", w), dx);
    auto meets = [&](int j, double margin) {
        const double y = S.yN9T + off + 2 * w * j + 8 * u;
        const HeardMarks::Box b{S.xMr + 10 * u, y, S.xMr + 10 * u + run23, y + h};
        for (const std::optional<HeardMarks::Box>& other : {rightInnerLabel, rightHaunchTieLabel, face})
            if (other && BoxesMeet(b, *other, margin)) return true;
        return false;
    };
    if (meets(label23, 0)) {
        int k = label23;
        while (k > 1 && meets(k, 0.5 * u)) --k;
        if (!meets(k, 0.5 * u) && S.yN9T + off + 2 * w * k + 8 * u >= S.yBi + 17.5 * u + h) label23 = k;
    }
    for (int j = 1; j <= n; ++j) {
        const double y = S.yN9T + off + 2 * w * j;
        mk.Tie(S.xMl, y, S.xMr, y);
        // Where a bar line of the cell runs into it, it moves to the
        // nearest clear place as the side walls' ties' labels do.
        if (j == label23) WallTieLabel(S.xM, S.xMr, 1, y, S.yN9T + off + 2 * w, 2 * w, n - 1, text23);
    }
}

}  // namespace

void CRebarDrawing::DrawSectionDotsAndTies2U() {
    DotsAndTies2U steps(*this);
    steps.TopInnerDots();
    if (!steps.TopTiesByOuterWalls()) return;
    steps.TopTiesInCells();
    steps.BottomInnerDots();
    steps.BottomCornerDots();
    steps.BottomTies();
    steps.OuterWallInnerFaces();
    steps.OuterWallOuterFaces();
    steps.MiddleWall();
}
