// The reinforcement section of the four-cell frame in its own plane: the
// left half (side wall, edge span, first middle wall, left middle span,
// central wall) and the right middle span up to its middle, drawn at full
// size in structure millimetres. It shows the main bar lines, the haunch,
// boss and corner bars with their ties, the bends of the slab main bars,
// the distribution bars end-on as dots and the ties of slabs and walls,
// each row with its spacing label. The ties standing in the two top
// haunches are counted for the stirrup detail (and "4SK.NST"); the outline and
// the dimension chains follow in DrawSectionDimsOffBars4.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bar_bending.h"
#include "core/dxf_entry_points.h"
#include "core/sheet_kit/clear_place.h"
#include "core/sheet_kit/text_extent.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/four_span/n10_chain.h"
#include "rebar_drawing/four_span/section_marks4.h"

using zum::core::Bend45Setback;
using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::HaunchSlope;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::TextRunTrueType;
using zum::rebar_drawing::Truncated;

namespace {

using platform::StrFormat;

// The section drawn one group of rows at a step. The members are the
// places every later step measures from: the bar lines, the crossing
// points, the last member of each row (e) and the dots beside the walls.
class Sections4 {
public:
    explicit Sections4(CRebarDrawing& drawing) : w(drawing), pen(drawing), u(drawing.m_scale) {}

    // The frame: the text state, the frame geometry from the project and the bar lines of walls and slabs.
    void Frame();
    // Main bar lines.
    void MainBars();
    // Corner, haunch and boss bars.
    void CornerBars();
    // Crossing points of the bar lines for the ties and the dimensions.
    void Crossings();
    // The bends of the slab main bars, each moved on by the bend allowance.
    void SlabBends();
    // What the dimension step will draw around the view, for the labels to keep clear of.
    void HearDimensions() { marks = SectionMarksOf4(w, &bars); }
    // Draws the bar lines, the crossings and the bends as the steps above,
    // and keeps the bar lines for the labels and values to keep off.
    void BarLines();
    const SectionBars4& Bars() const { return bars; }
    // Rows 1 to 39, one group after another.
    void Rows();
    // Where a dry run of the rows sets the labels' texts, in the order they
    // are drawn: a label that moves keeps clear of the places of the labels
    // after it, which so keep their places.
    void PlanLabels();
    // Rows 1 to 6: the slab dots, and the ties of the right middle span.
    void RightMiddleSpanRows();
    // Rows 7 to 10: the top ties each side of the central wall and the dots along N11.
    void TopTiesAtCentralWall();
    // Rows 11 to 14: the central wall's faces and ties, the dots along the boss bars.
    void CentralWallRows();
    // Rows 15 to 22: the left middle span.
    void LeftMiddleSpanRows();
    // Rows 23 to 26: the first middle wall's faces and ties, the top ties left of it.
    void FirstMiddleWallRows();
    // Rows 27 to 31: the top of the edge span.
    void EdgeSpanTopRows();
    // Rows 32 to 36: the bottom of the edge span.
    void EdgeSpanBottomRows();
    // Rows 37 to 39: the side wall.
    void SideWallRows();

private:
    // A spacing label: the leader from the bar or dot (ax, ay) to its elbow
    // (kx, ky), the level run, the text at (tx, ty). A text that would stand
    // on a dimension or extension line of the section or on one of its
    // values moves along its row, with the elbow and the run, to the nearest
    // place a unit clear of them and of the labels placed before (right
    // before left, within 40 units). A text that a bar line then runs
    // through, or whose row has no such place, moves on to the nearest place
    // that no bar runs into either (touching its base or top is not) and that
    // keeps half a unit clear of the places the labels after it take: along
    // its row, or where its row has none, with its elbow in the nearest row
    // up to 12 units above or below that has one, between the outer bar lines
    // of the walls. Where none is found it stays.
    void Label(double ax, double ay, double kx, double ky, double run, double tx, double ty,
               const std::string& text);
    // Whether a text of width `run` at (x, y) keeps `margin` clear of the
    // section's lines and `valueMargin` of its values and of the labels
    // placed before (a negative margin lets a mark reach that far in).
    bool ClearOfMarks(double x, double y, double run, double margin, double valueMargin) const;
    // Whether a text of width `run` at (x, y) keeps `margin` clear of the
    // section's lines.
    bool OffLines(double x, double y, double run, double margin) const;
    // Whether a bar line runs into the text of width `run` at (x, y) deeper
    // than inset at its base and top and endInset at its ends.
    bool OnBar(double x, double y, double run, double inset, double endInset) const;
    // A gap from a wall's bar line to a dot shorter than one spacing.
    bool Beside(double gap);
    // A tie across the bottom slab; a tie of the top slab down to yLow.
    void BottomTie(double x);
    void TopTie(double x, double yLow);
    // Between a 2 ZB row of bottom ties ending at xl and the 3 ZB row at xe
    // one more tie closes a gap wider than 3 ZB.
    void BottomGap(double xl, double xe);
    // Ties of the top slab at 2 ZB from beside a wall: the first tie one
    // spacing (or two, from a dot on the line) from the dot beside it.
    double StartBeside(double dot, double line, double side);
    // Between a 2 ZB row of top ties ending at xl and the 3 ZB row from xe:
    // a wide remainder is left, a middling one takes a tie at 2 ZB, and the
    // 3 ZB row then has one tie fewer. Returns the 3 ZB row's tie count.
    int TopGap(double xl, double xe);
    // The dots of a wall face from the boss up to top, labelled at the
    // middle dot (plus later); the leader runs right (or left) from its elbow.
    void WallDots(double x, double top, int later, double elbowDx, double elbowDy, double run);

    CRebarDrawing& w;
    // Bars, ties, dots and spacing labels on the current layer.
    const BarPen pen;
    // The dimension step's lines and values; the boxes of the labels placed.
    SectionMarks4 marks;
    std::vector<SectionMarks4::Box> placed;
    SectionBars4 bars;
    // The labels' texts where the dry run sets them, and how many labels
    // have been drawn.
    std::vector<SectionMarks4::Box> planned;
    size_t labelCount = 0;
    const double u;
    // Spacings of the slab and wall distribution bars and their multiples.
    double ZB = 0, ZD = 0, twoZB = 0, threeZB = 0, twoZD = 0;
    // Cover, layer gaps and slab thicknesses.
    double wc = 0, t1 = 0, t2 = 0, D1 = 0, D2 = 0;
    // The bar lines: the anchor (top left), the walls' faces and axes, the slabs.
    double oX = 0, oY = 0, sideIn = 0, midX = 0, midL = 0, midR = 0, cX = 0, cL = 0, cR = 0, xRight = 0;
    double topIn = 0, botOut = 0, botIn = 0;
    // The offset of the dots from their bar line.
    double dotOff = 0;
    // The haunch slopes and the side haunch's angle.
    double slope1 = 0, slope2 = 0, sinA1 = 0, cosA1 = 0;
    // The bottom corner bars: the depths of the outer and the third one from
    // the corner, and half their difference.
    double wcd = 0, third = 0, rise = 0;
    // The apex of N10 over the first middle wall, the depth of the boss bars.
    double xa = 0, bd = 0;
    // Crossing points: the boss bar N13 with the bottom inner line (xb, g
    // from the central wall), the bottom corner bar with it (xc, yc), N11
    // with the central wall (yt), and the top of the boss bars.
    double xb = 0, g = 0, xc = 0, yc = 0, yt = 0, ybBoss = 0;
    // Slab dots across half the frame and across half the middle span; the
    // last slab dot of the right middle span.
    int nL = 0, nR = 0;
    double xg = 0;
    // The first slab dot beside each wall's bar line.
    double rightOfCentre = 0, rightOfMid = 0, rightOfSide = 0, leftOfMid = 0;
    // The last member of each row.
    std::array<double, 40> e{};
    // Top ties at 2 ZB in the middle and edge spans.
    int cM = 0, cE = 0;
    // The first top tie right of the central wall and the haunch bar's y there.
    double x3 = 0, yh7 = 0;
    // What later rows take from earlier ones.
    int m17 = 0;
    double xs19 = 0;
    int m28 = 0;
    int q32 = 0;
};

bool Sections4::ClearOfMarks(double x, double y, double run, double margin, double valueMargin) const {
    const double h = w.m_textHeight;
    for (const std::vector<SectionMarks4::Box>* boxes : {&marks.values, &placed})
        for (const SectionMarks4::Box& b : *boxes)
            if (b.x0 < x + run + valueMargin && b.x1 > x - valueMargin && b.y0 < y + h + valueMargin &&
                b.y1 > y - valueMargin)
                return false;
    return OffLines(x, y, run, margin);
}

bool Sections4::OffLines(double x, double y, double run, double margin) const {
    const double h = w.m_textHeight;
    const double x0 = x - margin, x1 = x + run + margin, y0 = y - margin, y1 = y + h + margin;
    // Some piece of a line inside the box (touching its edge is not).
    for (const SectionMarks4::Segment& s : marks.lines)
        if (zum::core::SegmentNearBox(s.x1, s.y1, s.x2, s.y2, x0, y0, x1, y1, 0, zum::core::EdgeContact::kClear))
            return false;
    return true;
}

bool Sections4::OnBar(double x, double y, double run, double inset, double endInset) const {
    const SectionMarks4::Box box{x + endInset, y + inset, x + run - endInset, y + w.m_textHeight - inset};
    return std::any_of(bars.begin(), bars.end(), [&](const SectionMarks4::Segment& l) { return RunsInto(l, box); });
}

void Sections4::Label(double ax, double ay, double kx, double ky, double run, double tx, double ty,
                      const std::string& text) {
    const double width = WidestRun(text, w.m_textHeight), h = w.m_textHeight;
    double dx = 0, dy = 0;
    // Clear as a reader measures it: a line may run into the text's box by
    // a seventh of its height, two texts may touch.
    bool clear = ClearOfMarks(tx, ty, width, -0.15 * h, -0.1 * h) && OffLines(tx, ty, width, -0.15 * h);
    if (!clear) {
        // Along its row in half units, right before left.
        const std::optional<int> k = zum::core::NearestClearStep(
            1, 80, {1, -1}, [&](int n) { return ClearOfMarks(tx + 0.5 * n * u, ty, width, 0.5 * u, 0.5 * u); });
        if (k) dx = 0.5 * *k * u, clear = true;
    }
    // Where that leaves a bar line through the text, or its row no clear
    // place, the text moves on.
    const size_t self = labelCount++;
    if (!clear || OnBar(tx + dx, ty, width, 0.15 * h, 0.15 * h)) {
        // The places of the labels after it (the dry run's texts after its own).
        auto later = [&](double x, double y) {
            for (size_t i = self + 1; i < planned.size(); ++i) {
                const SectionMarks4::Box& b = planned[i];
                if (b.x0 < x + width + 0.5 * u && b.x1 > x - 0.5 * u && b.y0 < y + h + 0.5 * u && b.y1 > y - 0.5 * u)
                    return true;
            }
            return false;
        };
        auto open = [&](double x, double y) {
            return x >= oX && x + width <= xRight && ClearOfMarks(x, y, width, 0.5 * u, 0.5 * u) &&
                   !OnBar(x, y, width, 0.1 * h, -0.1 * h) && !later(x, y);
        };
        // The nearest row in half units, up before down, and in it the
        // nearest place along, right before left.
        int along = 0;
        const std::optional<int> row = zum::core::NearestClearStep(0, 24, {1, -1}, [&](int j) {
            const std::optional<int> k = zum::core::NearestClearStep(
                0, 80, {1, -1}, [&](int n) { return open(tx + 0.5 * n * u, ty + 0.5 * j * u); });
            if (k) along = *k;
            return k.has_value();
        });
        if (row) dx = 0.5 * along * u, dy = 0.5 * *row * u;
    }
    pen.SpacingLabel(ax, ay, kx + dx, ky + dy, run, tx + dx, ty + dy, text);
    placed.push_back({tx + dx, ty + dy, tx + dx + width, ty + dy + h});
}

bool Sections4::Beside(double gap) {
    return gap >= 0 && gap < ZB;
}

void Sections4::BottomTie(double x) {
    pen.Bar(x, botOut, x, botIn);
}

void Sections4::TopTie(double x, double yLow) {
    pen.Bar(x, oY, x, yLow);
}

void Sections4::BottomGap(double xl, double xe) {
    if (std::fabs(xe - xl) > threeZB) BottomTie(xl + (xe > xl ? twoZB : -twoZB));
}

double Sections4::StartBeside(double dot, double line, double side) {
    return std::fabs(dot - line) <= 0.5 * ZB ? dot + side * twoZB : dot + side * ZB;
}

int Sections4::TopGap(double xl, double xe) {
    const double gap = std::fabs(xe - xl);
    const int m = CountOf(gap / threeZB);
    const double rest = gap - m * threeZB;
    if (rest > 1.5 * ZB) return m;
    if (rest > 0.5 * ZB) TopTie(xl + (xe > xl ? twoZB : -twoZB), topIn);
    return m - 1;
}

void Sections4::WallDots(double x, double top, int later, double elbowDx, double elbowDy, double run) {
    const int n = CountOf((top - ybBoss - dotOff) / ZD);
    const int at = static_cast<int>(0.5 * n) + later;
    for (int i = 0; i <= n; ++i) {
        const double y = ybBoss + dotOff + i * ZD;
        pen.Dot(x, y);
        const double ex = x + elbowDx * u, ey = y + elbowDy * u;
        if (i == at) Label(x, y, ex, ey, run * u, run < 0 ? ex + run * u : ex, ey + u,
                           StrFormat("N28 @%.0lf", ZD));
    }
}

void Sections4::Frame() {
    w.TakeFrameGeometry4();
    // The slab bars lie at the spacing the bar computation counted them by.
    ZB = w.m_slabLayout == "XE" ? w.m_skewSlabSpacing : w.m_ZB;
    ZD = w.m_ZD;
    // The section stands on the first value of the single-bar sheet's places.
    w.TakeSheetLayout4();
    w.m_plineWidth = 0.6 * u;
    w.m_textHeight = 2.5 * u;
    w.m_textAngle = 0;
    w.m_layer = "C";

    w.m_edgeClearSpan = w.m_L1 - w.m_H1 - w.m_H2 / 2;
    w.m_midClearSpan = w.m_L2 - (w.m_H3 + w.m_H2) / 2;
    w.m_bossExtent = w.m_A3 + w.m_B3;
    w.m_haunchSlope1 = HaunchSlope(w.m_A1, w.m_B1);
    w.m_haunchSlope2 = HaunchSlope(w.m_A2, w.m_B2);
    w.m_wallStirrupSpacing = 2 * ZD;
    slope1 = w.m_haunchSlope1;
    slope2 = w.m_haunchSlope2;

    // The section frame: bar lines of the walls and slabs.
    wc = w.m_aWall;
    t1 = w.m_topLayerGap;
    t2 = w.m_bottomLayerGap;
    w.m_anchorX = 120 * u + wc;
    w.m_anchorY = w.m_auxAreaBaseY - w.m_aOuter;
    oX = w.m_anchorX;
    oY = w.m_anchorY;
    w.m_sideWallInnerX = oX + w.m_H1 - 2 * wc;
    w.m_midWallX = 120 * u + w.m_L1;
    w.m_midWallLeftX = w.m_midWallX - w.m_H2 / 2 + wc;
    w.m_midWallRightX = w.m_midWallX + w.m_H2 / 2 - wc;
    w.m_centreWallX = 120 * u + w.m_L / 2;
    w.m_centreWallLeftX = w.m_centreWallX - w.m_H3 / 2 + wc;
    w.m_centreWallRightX = w.m_centreWallX + w.m_H3 / 2 - wc;
    w.m_sectionRightX = 120 * u + (w.m_L + w.m_L2) / 2;
    w.m_topInnerY = oY - t1;
    w.m_bottomOuterY = oY - w.m_H + 2 * w.m_aOuter;
    w.m_bottomInnerY = w.m_bottomOuterY + t2;
    w.m_dotOffset = w.m_barPlacement == "N" || w.m_barPlacement == "n" ? -0.56 * u : 0.56 * u;
    w.m_bendAllowance = Bend45Setback(w.m_dMainH);
    w.m_midApexOffset = (w.m_B2 - w.m_B1 + slope2 * w.m_H2) / (slope1 + slope2);
    sideIn = w.m_sideWallInnerX;
    midX = w.m_midWallX;
    midL = w.m_midWallLeftX;
    midR = w.m_midWallRightX;
    cX = w.m_centreWallX;
    cL = w.m_centreWallLeftX;
    cR = w.m_centreWallRightX;
    xRight = w.m_sectionRightX;
    topIn = w.m_topInnerY;
    botOut = w.m_bottomOuterY;
    botIn = w.m_bottomInnerY;
    dotOff = w.m_dotOffset;
}

void Sections4::BarLines() {
    HeardMarks drawn;
    TapStep(drawn, [this] {
        MainBars();
        CornerBars();
        Crossings();
        SlabBends();
    });
    bars = std::move(drawn.lines);
}

void Sections4::Rows() {
    RightMiddleSpanRows();
    TopTiesAtCentralWall();
    CentralWallRows();
    LeftMiddleSpanRows();
    FirstMiddleWallRows();
    EdgeSpanTopRows();
    EdgeSpanBottomRows();
    SideWallRows();
}

void Sections4::PlanLabels() {
    Sections4 plan(*this);
    const double x = w.m_x, y = w.m_y, x2 = w.m_x2, y2 = w.m_y2;
    const std::string text = w.m_text;
    // The dots write nothing either.
    planned = HearStep(w, [&plan] {
                  const DxfEntryPoints heard = g_dxfEntryPoints;
                  g_dxfEntryPoints.CIRCLE = [](double, double, double, const char*, int) {};
                  plan.Rows();
                  g_dxfEntryPoints = heard;
              }).values;
    w.m_x = x, w.m_y = y, w.m_x2 = x2, w.m_y2 = y2;
    w.m_text = text;
}

void Sections4::MainBars() {
    // Main bar lines.
    w.WritePolyline({{xRight, oY}, {oX, oY}, {oX, botOut}, {xRight, botOut}}, Code(PolylineFlag::Open), w.m_plineWidth,
                    w.m_layer, Code(Colour::ByLayer));
    pen.Bar(xRight, botIn, oX, botIn);
    pen.Bar(oX, topIn, xRight, topIn);
    for (double x : {cR, cL, midR, midL, sideIn}) pen.Bar(x, oY, x, botOut);
}

void Sections4::CornerBars() {
    // Corner, haunch and boss bars.
    {
        std::vector<ReadField> fields;
        double* const members[] = {&w.m_n10EdgeReach,   &w.m_n10MidReach,     &w.m_n11Reach, &w.m_bossBarDepth,
                                   &w.m_n12Reach,       &w.m_n13Reach,        &w.m_cornerBarReach, &w.m_n14Rise,
                                   &w.m_wallCornerDepth, &w.m_wallCornerThird, &w.m_cornerBarStep};
        for (double* v : members) fields.emplace_back(*v, read_ranges::kHaunchReach4);
        for (size_t i = 0; i < fields.size(); ++i) *members[i] = w.m_haunchReaches4[i];
        w.TakeWorkValues("4N10.NST", {fields});
    }
    w.m_n10EdgeDrop = w.m_n10EdgeReach * slope1;
    sinA1 = std::sin(w.m_haunchAngle);
    cosA1 = std::cos(w.m_haunchAngle);
    pen.Bar(oX, oY - w.m_n14Rise, oX + w.m_cornerBarReach, oY);
    for (int k = 0; k < 3; ++k) {
        const double c = (w.m_cornerBarReach - k * w.m_cornerBarStep) * sinA1;
        const double x = oX + k * w.m_cornerBarStep;
        pen.Bar(x, oY, x + c * sinA1, oY - c * cosA1);
    }
    wcd = w.m_wallCornerDepth;
    third = w.m_wallCornerThird;
    pen.Bar(oX, botOut + wcd, oX + wcd, botOut);
    pen.Bar(oX, botOut, oX + wcd / 2, botOut + wcd / 2);
    rise = (wcd - third) / 2;
    pen.Bar(oX, botOut + third, oX + rise, botOut + third + rise);
    pen.Bar(oX + third, botOut, oX + third + rise, botOut + rise);
    xa = midX - w.m_H2 / 2 + w.m_midApexOffset;
    w.WritePolyline({{xa - w.m_n10EdgeReach, oY}, {xa, oY - w.m_n10EdgeDrop}, {xa + w.m_n10MidReach, oY}},
                    Code(PolylineFlag::Open), w.m_plineWidth, w.m_layer, Code(Colour::ByLayer));
    w.WritePolyline({{cX - w.m_n11Reach, oY}, {cX, oY - slope2 * w.m_n11Reach}, {cX + w.m_n11Reach, oY}},
                    Code(PolylineFlag::Open), w.m_plineWidth, w.m_layer, Code(Colour::ByLayer));
    bd = w.m_bossBarDepth;
    for (const auto& [W, r] : {std::pair<double, double>{midX, w.m_n12Reach}, {cX, w.m_n13Reach}})
        w.WritePolyline({{W - r, botOut}, {W - r + bd, botOut + bd}, {W + r - bd, botOut + bd}, {W + r, botOut}},
                        Code(PolylineFlag::Open), w.m_plineWidth, w.m_layer, Code(Colour::ByLayer));
}

void Sections4::Crossings() {
    // Crossing points of the bar lines for the ties and the dimensions.
    IntersectLines(oX, topIn, xRight, topIn, cX, oY - slope2 * w.m_n11Reach, cX + w.m_n11Reach, oY);
    w.m_centreHaunchX = g_crossX;
    IntersectLines(oX, topIn, xRight, topIn, xa, oY - w.m_n10EdgeDrop, xa + w.m_n10MidReach, oY);
    w.m_midHaunchX = g_crossX;
    IntersectLines(midR, oY, midR, botOut, xa, oY - w.m_n10EdgeDrop, xa + w.m_n10MidReach, oY);
    w.m_midHaunchY = g_crossY;
    IntersectLines(oX, topIn, xRight, topIn, xa - w.m_n10EdgeReach, oY, xa, oY - w.m_n10EdgeDrop);
    w.m_edgeHaunchX = g_crossX;
    IntersectLines(oX, topIn, xRight, topIn, oX, oY - w.m_n14Rise, oX + w.m_cornerBarReach, oY);
    w.m_sideHaunchX = g_crossX;
    IntersectLines(sideIn, oY, sideIn, botOut, oX, oY - w.m_n14Rise, oX + w.m_cornerBarReach, oY);
    w.m_sideHaunchY = g_crossY;
    IntersectLines(oX, botIn, xRight, botIn, cX + w.m_n13Reach, botOut, cX + w.m_n13Reach - bd, botOut + bd);
    xb = g_crossX;
    g = xb - cR;
    IntersectLines(oX, botIn, xRight, botIn, oX, botOut + wcd, oX + wcd, botOut);
    xc = g_crossX;
    yc = botIn + (xc - sideIn);
    IntersectLines(cR, oY, cR, botOut, cX, oY - slope2 * w.m_n11Reach, cX + w.m_n11Reach, oY);
    yt = g_crossY;
    ybBoss = botOut + bd;
}

void Sections4::SlabBends() {
    // The bends of the slab main bars, each moved on by the bend allowance.
    {
        std::vector<ReadField> fields;
        for (double* v : {&w.m_topBendSide, &w.m_topBendWall2Edge, &w.m_topBendWall2Mid, &w.m_topBendWall3,
                          &w.m_bottomBendSide, &w.m_bottomBendWall2, &w.m_bottomBendWall3})
            fields.emplace_back(*v, read_ranges::kSlabBends4);
        w.TakeWorkValues("4W3.NST", {fields});
    }
    for (double* v : {&w.m_topBendSide, &w.m_topBendWall2Edge, &w.m_topBendWall2Mid, &w.m_topBendWall3, &w.m_bottomBendSide,
                      &w.m_bottomBendWall2, &w.m_bottomBendWall3})
        *v += w.m_bendAllowance;
    {
        const double d1 = t1, d2 = t2;
        auto down = [&](double x, double run) { pen.Bar(x, oY, x + run, topIn); };
        auto up = [&](double x, double run) { pen.Bar(x, topIn, x + run, oY); };
        down(oX + w.m_topBendSide, d1);
        up(midX - w.m_topBendWall2Edge, d1);
        down(midX + w.m_topBendWall2Mid, d1);
        up(cX - w.m_topBendWall3, d1);
        up(cX + w.m_topBendWall3, -d1);
        down(midX - w.m_topBendWall2Edge, -d1);
        up(midX + w.m_topBendWall2Mid, -d1);
        down(cX - w.m_topBendWall3, -d1);
        down(cX + w.m_topBendWall3, d1);
        auto bottom = [&](double x, double run) { pen.Bar(x, botOut, x + run, botIn); };
        bottom(oX + w.m_bottomBendSide, d2);
        bottom(midX - w.m_bottomBendWall2, -d2);
        bottom(midX + w.m_bottomBendWall2, d2);
        bottom(cX - w.m_bottomBendWall3 - d2, -d2);
        bottom(cX + w.m_bottomBendWall3 + d2, d2);
        bottom(midX + w.m_bottomBendWall2 + d2, d2);
        bottom(cX - w.m_bottomBendWall3, -d2);
        bottom(cX + w.m_bottomBendWall3, d2);
        if (w.AuxBarPresent(38)) bottom(midX - w.m_bottomBendWall2 - d2, -d2);
    }
}

void Sections4::RightMiddleSpanRows() {
    // The slab dots of row 1 fix the first dot beside each wall's bar line
    // (a dot on the line itself counts as the first beside it) and the
    // other rows start from them.
    twoZB = 2 * ZB;
    threeZB = 3 * ZB;
    twoZD = 2 * ZD;
    D1 = w.m_D1;
    D2 = w.m_D2;
    nL = CountOf((w.m_L / 2 - 0.5 * ZB) / ZB);
    nR = CountOf((w.m_L2 / 2 - 0.5 * ZB) / ZB);
    xg = cX + (nR + 0.5) * ZB;
    rightOfCentre = 0;
    rightOfMid = 0;
    rightOfSide = 0;
    leftOfMid = 0;
    {   // Row 1: top slab, outer dots. The spacing label's text keeps clear
        // of the extension lines of the N10 chain above the section: it
        // takes the dot nearest its own whose text does.
        const std::string label = StrFormat("N26 @%.0lf", ZB);
        const N10Chain n10 = N10ChainOf(w, midX);
        const double run = TextRunTrueType(label, w.m_textHeight);
        auto clear = [&](int i) {
            const double tx = xg - i * ZB + 4 * u;
            for (const double line : {n10.left, n10.right})
                if (line > tx - 0.5 * u && line < tx + run + 0.5 * u) return false;
            return true;
        };
        int index = CountOf((xRight - midR - w.m_A2) / ZB) - 4;
        if (!clear(index)) {
            const int from = index;
            const std::optional<int> steps = zum::core::NearestClearStep(1, nL + nR, {-1, 1}, [&](int n) {
                return from + n >= 0 && from + n <= nL + nR && clear(from + n);
            });
            if (steps) index += *steps;
        }
        double x = xg;
        for (int i = 0; i <= nL + nR; ++i) {
            x = xg - i * ZB;
            const double y = oY + dotOff;
            pen.Dot(x, y);
            if (Beside(x - cR)) rightOfCentre = x;
            if (Beside(x - midR)) rightOfMid = x;
            if (Beside(x - sideIn)) rightOfSide = x;
            if (Beside(midL - x)) leftOfMid = x;
            if (i == index) Label(x, y, x + 4 * u, oY + 9 * u, 19 * u, x + 4 * u, oY + 10 * u, label);
        }
        e[1] = x;
        // A wide spacing can leave a line without a dot of the row beside
        // it; the rows that start there take the place the row's spacing
        // gives, not the sheet's origin.
        auto rightOf = [&](double line) { return xg - std::floor((xg - line) / ZB) * ZB; };
        if (rightOfCentre == 0) rightOfCentre = rightOf(cR);
        if (rightOfMid == 0) rightOfMid = rightOf(midR);
        if (rightOfSide == 0) rightOfSide = rightOf(sideIn);
        if (leftOfMid == 0) leftOfMid = xg - std::ceil((xg - midL) / ZB) * ZB;
    }
    {   // Row 2: bottom slab, outer dots.
        const int index = CountOf(w.m_L2 / ZB) + 10;
        double x = xg;
        for (int i = 0; i <= nL + nR; ++i) {
            x = xg - i * ZB;
            const double y = botOut - dotOff, ey = botOut - 10.5 * u;
            pen.Dot(x, y);
            if (i == index) Label(x, y, x + 4 * u, ey, 20 * u, x + 5 * u, ey + u,
                                  StrFormat("N26 @%.0lf", ZB));
        }
        e[2] = x;
    }
    {   // Row 3: bottom slab, inner dots, right middle span.
        const int n = CountOf((xg - xb) / ZB);
        const int index = static_cast<int>(0.6 * n);
        double x = xg;
        for (int i = 0; i <= n; ++i) {
            x = xg - i * ZB;
            const double y = botIn + dotOff, ey = botIn + 9 * u;
            pen.Dot(x, y);
            if (i == index) Label(x, y, x + 4 * u, ey, 19 * u, x + 4 * u, ey + u,
                                  StrFormat("N27 @%.0lf", ZB));
        }
        e[3] = x;
    }
    {   // Row 4: top slab, inner dots, right middle span.
        const int n = CountOf((xg - w.m_centreHaunchX) / ZB);
        const int index = static_cast<int>(0.7 * n);
        double x = xg;
        for (int i = 0; i <= n; ++i) {
            x = xg - i * ZB;
            const double y = topIn - dotOff, ey = y - 10 * u;
            pen.Dot(x, y);
            if (i == index) Label(x, y, x + 5 * u, ey, 20 * u, x + 6 * u, ey + u,
                                  StrFormat("N27 @%.0lf", ZB));
        }
        e[4] = x;
    }
    {   // Row 5: bottom ties, right middle span, at 3 ZB.
        const int n = CountOf((w.m_midClearSpan / 4) / threeZB);
        const int index = static_cast<int>(0.5 * n);
        double x = xg;
        for (int i = 0; i <= n; ++i) {
            x = xg - i * threeZB;
            BottomTie(x);
            const double ex = x - 5 * u, ey = botOut - 10.5 * u;
            if (i == index) Label(x, botOut + D2 / 2, ex, ey, -21 * u, ex - 21 * u, ey + u,
                                  StrFormat("N22 @%.0lf", threeZB));
        }
        e[5] = x;
    }
    {   // Row 6: bottom ties, right middle span, at 2 ZB, up to row 5.
        const int n = CountOf((e[5] - e[3]) / twoZB);
        const int index = static_cast<int>(0.5 * n);
        double x = e[3];
        for (int i = 0; i <= n - 1; ++i) {
            x = e[3] + i * twoZB;
            BottomTie(x);
            const double ex = x + 7.5 * u, ey = botIn + 17 * u;
            if (i == index) Label(x, botOut + D2 / 2, ex, ey, 20 * u, ex, ey + u,
                                  StrFormat("N22 @%.0lf", twoZB));
        }
        e[6] = x;
        w.m_layer = "c";
        BottomGap(e[6], e[5]);
    }
}

void Sections4::TopTiesAtCentralWall() {
    // Ties of the top slab at 2 ZB from beside a wall; in a haunch a tie
    // ends on the haunch bar, yh being the haunch bar's y at the row's start.
    cM = CountOf(std::max(w.m_midClearSpan / 4, w.m_A2) / twoZB);
    cE = CountOf(std::max(w.m_edgeClearSpan / 4, w.m_A1) / twoZB);
    w.m_middleHaunchStirrupCount = 0;
    w.m_edgeHaunchStirrupCount = 0;
    x3 = StartBeside(rightOfCentre, cR, 1);
    yh7 = topIn - (w.m_centreHaunchX - x3) * slope2;
    {   // Row 7: top ties right of the central wall.
        double x = x3;
        for (int i = 0; i <= cM; ++i) {
            x = x3 + i * twoZB;
            if (x < w.m_centreHaunchX) {
                TopTie(x, yh7 + i * twoZB * slope2);
                w.m_middleHaunchStirrupCount += 1;
            } else {
                TopTie(x, topIn);
            }
            const double ex = x + 6 * u, ey = topIn - 17 * u;
            if (i == 3) Label(x, topIn + D1 / 2, ex, ey, 20 * u, ex + u, ey + u,
                              StrFormat("N21 @%.0lf", twoZB));
        }
        e[7] = x;
    }
    {   // Row 8: top ties, right middle span, at 3 ZB.
        const int n = CountOf((xRight - e[7]) / threeZB);
        double x = e[7];
        for (int i = 1; i <= n; ++i) {
            x = e[7] + i * threeZB;
            TopTie(x, topIn);
            const double ex = x + 4 * u, ey = oY + 9 * u;
            if (i == 3) Label(x, topIn + D1 / 2, ex, ey, -20 * u, ex - 20 * u, ey + u,
                              StrFormat("N21 @%.0lf", threeZB));
        }
        e[8] = x;
    }
    {   // Row 9: top ties left of the central wall, the mirror of row 7.
        const double x9s = 2 * cX - x3;
        double x = x9s;
        for (int i = 0; i <= cM; ++i) {
            x = x9s - i * twoZB;
            TopTie(x, x > 2 * cX - w.m_centreHaunchX ? yh7 + i * twoZB * slope2 : topIn);
        }
        e[9] = x;
    }
    {   // Row 10: dots along bar N11 on both sides of the central wall.
        const double xs = rightOfCentre;
        const int n = CountOf((w.m_centreHaunchX - xs) / ZB);
        const double ys = topIn - (w.m_centreHaunchX - xs) * slope2 - dotOff;
        for (int i = 0; i <= n; ++i) {
            const double y = ys + i * ZB * slope2;
            pen.Dot(xs + i * ZB, y);
            pen.Dot(cL - (xs - cR) - i * ZB, y);
        }
    }
}

void Sections4::CentralWallRows() {
    WallDots(cR + dotOff, yt, 0, 9, 5, 19);    // row 11
    WallDots(cL - dotOff, yt, 1, -9, 5, -19);  // row 12
    {   // Row 13: the central wall's ties.
        const int n = CountOf((yt - ybBoss) / twoZD);
        w.m_textAngle = 0;
        for (int i = 1; i <= n; ++i) {
            const double y = ybBoss + dotOff + i * twoZD;
            pen.Bar(cL, y, cR, y);
            const double ex = cL - 9.5 * u, ey = y + 8 * u;
            if (i == n / 2 - 3) Label(cR - w.m_H3 / 2, y, ex, ey, -20 * u, ex - 20 * u, ey + u,
                                      StrFormat("N25 @%.0lf", twoZD));
        }
    }
    {   // Row 14: dots along the boss bars at the central and first middle walls.
        const double eb = cX + w.m_n13Reach - bd - cR;
        const double h = (g - eb) / 2;
        for (const auto& [right, left] : {std::pair<double, double>{cR, cL}, {midR, midL}}) {
            pen.Dot(right + g - h - 0.7 * dotOff, botIn + h - 0.7 * dotOff);
            pen.Dot(left - g + h + 0.7 * dotOff, botIn + h - 0.7 * dotOff);
            if (w.m_A3 != 0) {
                pen.Dot(left - eb + 0.35 * dotOff, ybBoss - dotOff);
                pen.Dot(right + eb - 0.35 * dotOff, ybBoss - dotOff);
            }
        }
    }
}

void Sections4::LeftMiddleSpanRows() {
    {   // Row 15: top slab, inner dots, left middle span.
        const double xs = 2 * cX - e[4];
        const int n = CountOf((xs - w.m_midHaunchX) / ZB);
        const int index = static_cast<int>(0.6 * n);
        for (int i = 0; i <= n; ++i) {
            const double x = xs - i * ZB, y = topIn - dotOff, ey = y - 10 * u;
            pen.Dot(x, y);
            if (i == index) Label(x, y, x + 5 * u, ey, 20 * u, x + 6 * u, ey + u,
                                  StrFormat("N27 @%.0lf", ZB));
        }
    }
    m17 = 0;
    {   // Row 16: top ties right of the first middle wall, then the gap to row 9.
        const double x6 = StartBeside(rightOfMid, midR, 1);
        const double yh = topIn - (w.m_midHaunchX - x6) * slope2;
        const int index = static_cast<int>(0.7 * cM);
        double x = x6;
        for (int i = 0; i <= cM - 1; ++i) {
            x = x6 + i * twoZB;
            TopTie(x, x < w.m_midHaunchX ? yh + i * twoZB * slope2 : topIn);
            const double ex = midR + w.m_A2 + 8 * u, ey = topIn - 19 * u;
            if (i == index) Label(x, topIn + D1 / 2, ex, ey, 20 * u, ex + u, ey + u,
                                  StrFormat("N21 @%.0lf", twoZB));
        }
        e[16] = x;
        m17 = TopGap(e[16], e[9]);
    }
    {   // Row 17: top ties, left middle span, at 3 ZB from row 9.
        for (int i = 1; i <= m17; ++i) {
            const double x = e[9] - i * threeZB;
            TopTie(x, topIn);
            const double ex = x + 4 * u, ey = oY + 9 * u;
            if (i == 3) Label(x, topIn + D1 / 2, ex, ey, -20 * u, ex - 20 * u, ey + u,
                              StrFormat("N21 @%.0lf", threeZB));
        }
    }
    {   // Row 18: dots along the middle-span leg of N10.
        const double xs = rightOfMid;
        const int n = CountOf((w.m_midHaunchX - xs) / ZB);
        const double ys = topIn - (w.m_midHaunchX - xs) * slope2 - dotOff;
        for (int i = 0; i <= n; ++i) pen.Dot(xs + i * ZB, ys + i * ZB * slope2);
    }
    xs19 = 2 * cX - e[3];
    {   // Row 19: bottom slab, inner dots, left middle span.
        const int n = CountOf((xs19 - (midR + g)) / ZB);
        const int index = static_cast<int>(0.3 * n);
        double x = xs19;
        for (int i = 0; i <= n; ++i) {
            x = xs19 - i * ZB;
            const double y = botIn + dotOff, ex = x - 7 * u, ey = botIn + 16 * u;
            pen.Dot(x, y);
            if (i == index) Label(x, y, ex, ey, -19 * u, ex - 19 * u, ey + u, StrFormat("N27 @%.0lf", ZB));
        }
        e[19] = x;
    }
    {   // Row 20: bottom ties, left middle span, at 2 ZB.
        const int n = CountOf((w.m_midClearSpan / 4) / twoZB);
        const int index = static_cast<int>(0.5 * n);
        double x = xs19;
        for (int i = 0; i <= n; ++i) {
            x = xs19 - i * twoZB;
            BottomTie(x);
            const double ex = x - 4 * u, ey = botOut - 10.5 * u;
            if (i == index) Label(x, botOut + D2 / 2, ex, ey, -21 * u, ex - 21 * u, ey + u,
                                  StrFormat("N22 @%.0lf", twoZB));
        }
        e[20] = x;
    }
    {   // Row 21: bottom ties, left middle span, at 3 ZB.
        const int n = CountOf(0.4 * w.m_midClearSpan / threeZB);
        const int index = static_cast<int>(0.8 * n);
        double x = e[20];
        for (int i = 0; i <= n; ++i) {
            x = e[20] - i * threeZB;
            BottomTie(x);
            const double ex = x + 4 * u, ey = botIn + 9 * u;
            if (i == index) Label(x, botOut + D2 / 2, ex, ey, 20 * u, ex, ey + u,
                                  StrFormat("N22 @%.0lf", threeZB));
        }
        e[21] = x;
    }
    {   // Row 22: bottom ties at 2 ZB from row 19 up to row 21.
        const int n = CountOf((e[21] - e[19]) / twoZB);
        const int index = static_cast<int>(0.7 * n);
        double x = e[19];
        for (int i = 0; i <= n - 1; ++i) {
            x = e[19] + i * twoZB;
            BottomTie(x);
            const double ex = x + 7 * u, ey = botIn + 16 * u;
            if (i == index) Label(x, botOut + D2 / 2, ex, ey, 20 * u, ex, ey + u,
                                  StrFormat("N22 @%.0lf", twoZB));
        }
        e[22] = x;
        BottomGap(e[22], e[21]);
    }
}

void Sections4::FirstMiddleWallRows() {
    WallDots(midR + dotOff, w.m_midHaunchY, 0, 9, 5, 19);     // row 23
    WallDots(midL - dotOff, w.m_sideHaunchY, 2, -8, 4, -19);  // row 24
    {   // Row 25: the first middle wall's ties.
        const int n = CountOf((w.m_midHaunchY - ybBoss) / twoZD);
        w.m_textAngle = 0;
        for (int i = 1; i <= n - 1; ++i) {
            const double y = ybBoss + dotOff + i * twoZD;
            pen.Bar(midL, y, midR, y);
            const double ex = midL - 8 * u, ey = y + 8 * u;
            if (i == n / 2 - 3)
                Label(midR - w.m_H2 / 2, y, ex, ey, -20 * u, ex - 20 * u, ey + u,
                      StrFormat("N24 @%.0lf", twoZD));
        }
    }
    {   // Row 26: top ties left of the first middle wall.
        const double x8 = StartBeside(leftOfMid, midL, -1);
        const double yh = topIn - (x8 - w.m_edgeHaunchX) * slope1;
        double x = x8;
        for (int i = 0; i <= cE; ++i) {
            x = x8 - i * twoZB;
            if (x > w.m_edgeHaunchX) {
                TopTie(x, yh + i * twoZB * slope1);
                w.m_edgeHaunchStirrupCount += 1;
            } else {
                TopTie(x, topIn);
            }
        }
        e[26] = x;
        w.m_fileName = "4SK.NST";
        if (w.m_file.Open(w.m_fileName, platform::TextFile::Mode::Write))
            std::fprintf(w.m_file, "%lf,%lf", w.m_edgeHaunchStirrupCount, w.m_middleHaunchStirrupCount);
        w.CloseWorkFile();
    }
}

void Sections4::EdgeSpanTopRows() {
    m28 = 0;
    {   // Row 27: top ties right of the side wall, then the gap to row 26.
        const double x9 = StartBeside(rightOfSide, sideIn, 1);
        const double yh = topIn - (w.m_sideHaunchX - x9) * slope1;
        const int index = static_cast<int>(0.4 * cE);
        double x = x9;
        for (int i = 0; i <= cE - 1; ++i) {
            x = x9 + i * twoZB;
            TopTie(x, x < w.m_sideHaunchX ? yh + i * twoZB * slope1 : topIn);
            const double ex = x + 7 * u, ey = oY + 16 * u;
            if (i == index) Label(x, topIn + D1 / 2, ex, ey, 20 * u, ex, ey + u,
                                  StrFormat("N21 @%.0lf", twoZB));
        }
        e[27] = x;
        m28 = TopGap(e[27], e[26]);
    }
    {   // Row 28: top ties, edge span, at 3 ZB from row 26.
        const int index = static_cast<int>(0.4 * m28);
        for (int i = 1; i <= m28; ++i) {
            const double x = e[26] - i * threeZB;
            TopTie(x, topIn);
            const double ex = x + 4 * u, ey = oY + 9 * u;
            if (i == index) Label(x, topIn + D1 / 2, ex, ey, -20 * u, ex - 20 * u, ey + u,
                                  StrFormat("N21 @%.0lf", threeZB));
        }
    }
    {   // Row 29: dots along the edge-span leg of N10.
        const double xs = leftOfMid;
        const int n = CountOf((xs - w.m_edgeHaunchX) / ZB);
        const double ys = topIn - (xs - w.m_edgeHaunchX) * slope1 - dotOff;
        double x = xs;
        for (int i = 0; i <= n; ++i) {
            x = xs - i * ZB;
            pen.Dot(x, ys + i * ZB * slope1);
        }
        e[29] = x;
    }
    {   // Row 30: top slab, inner dots, edge span.
        const double xs = e[29] + ZB;
        const int n = CountOf((xs - w.m_sideHaunchX) / ZB);
        const int index = CountOf(20 * u / ZB);
        w.m_textAngle = 0;
        double x = xs;
        for (int i = 0; i <= n; ++i) {
            x = xs - i * ZB;
            const double y = topIn - dotOff, ex = x - 5 * u, ey = topIn - 11 * u;
            pen.Dot(x, y);
            if (i == index) Label(x, y, ex, ey, -21 * u, ex - 21 * u, ey + u, StrFormat("N27 @%.0lf", ZB));
        }
        e[30] = x;
    }
    {   // Row 31: dots along the top corner bar N14.
        const double xs = rightOfSide;
        const int n = CountOf((e[30] - xs) / ZB) - 1;
        const double ys = topIn - (w.m_sideHaunchX - xs) * slope1 - dotOff;
        for (int i = 0; i <= n; ++i) pen.Dot(xs + i * ZB, ys + i * ZB * slope1);
    }
}

void Sections4::EdgeSpanBottomRows() {
    q32 = 0;
    {   // Row 32: bottom slab, inner dots, edge span, right of the corner bar.
        q32 = CountOf((midL - g - e[1]) / ZB);
        const int index = static_cast<int>(0.5 * q32);
        for (int i = 0; i <= q32; ++i) {
            const double x = e[1] + i * ZB;
            if (x < xc) continue;
            const double y = botIn + dotOff;
            pen.Dot(x, y);
            const double x2 = std::max(x - 4 * u, sideIn + 20 * u), ey = botIn + 9 * u;
            if (i == index) Label(x, y, x2, ey, -20 * u, x2 - 20 * u, ey + u, StrFormat("N27 @%.0lf", ZB));
        }
    }
    {   // Row 33: bottom ties, edge span, at 2 ZB from the middle wall's side.
        const double xs = e[1] + q32 * ZB;
        const int k = CountOf((w.m_edgeClearSpan / 4) / twoZB);
        double x = xs;
        for (int i = 0; i <= k; ++i) {
            x = xs - i * twoZB;
            BottomTie(x);
            const double ex = x - 8 * u, ey = botIn + 16 * u;
            if (i == k - 2) Label(x, botOut + D2 / 2, ex, ey, -20 * u, ex - 20 * u, ey + u,
                                  StrFormat("N22 @%.0lf", twoZB));
        }
        e[33] = x;
    }
    {   // Row 34: bottom ties, edge span, at 3 ZB.
        const int k = CountOf((w.m_edgeClearSpan / 2) / threeZB);
        const int index = static_cast<int>(0.4 * k);
        double x = e[33];
        for (int i = 1; i <= k - 1; ++i) {
            x = e[33] - i * threeZB;
            BottomTie(x);
            const double ex = x - 5 * u, ey = botOut - 11 * u;
            if (i == index) Label(x, botOut + D2 / 2, ex, ey, -21 * u, ex - 21 * u, ey + u,
                                  StrFormat("N22 @%.0lf", threeZB));
        }
        e[34] = x;
    }
    {   // Row 35: bottom ties, edge span, at 2 ZB up to the corner bar.
        const int n = CountOf((e[34] - xc) / twoZB);
        for (int i = 1; i <= n; ++i) BottomTie(e[34] - i * twoZB);
    }
    {   // Row 36: the dot on the bottom corner bar.
        const double h = (xc - sideIn) / 2;
        pen.Dot(xc - h + 0.7 * dotOff, botIn + h + 0.7 * dotOff);
    }
}

void Sections4::SideWallRows() {
    {   // Row 37: side wall, inner face dots.
        const double x = sideIn + dotOff;
        const int n = CountOf((w.m_sideHaunchY - yc) / ZD);
        const int index = static_cast<int>(0.4 * n) + 1;
        for (int i = 0; i <= n; ++i) {
            const double y = yc + i * ZD, ex = x + 8 * u, ey = y + 4 * u;
            pen.Dot(x, y);
            if (i == index) Label(x, y, ex, ey, 19 * u, ex, ey + u, StrFormat("N28 @%.0lf", ZD));
        }
    }
    {   // Row 38: side wall, outer face dots, from the spacing's first step
        // above the bottom bar line up to the top one at most, so that the
        // chain's top piece measures downwards from it; its dimension chain
        // labels it.
        const double x = oX - dotOff;
        w.m_sideOuterDotBaseY = yc - CountOf((yc - botOut) / ZD) * ZD;
        const int n = std::max(0, CountOf((oY - w.m_sideOuterDotBaseY) / ZD));
        double y = w.m_sideOuterDotBaseY;
        for (int i = 0; i <= n; ++i) {
            y = w.m_sideOuterDotBaseY + i * ZD;
            pen.Dot(x, y);
        }
        w.m_sideOuterDotTopY = y;
        w.m_sideOuterDotGap = Truncated(oY - w.m_sideOuterDotTopY);
        w.m_sideOuterDotSpan = Truncated((n + 1) * ZD);
        w.m_sideOuterDotCount = n + 1;
    }
    {   // Row 39: the side wall's ties, labelled upright.
        const int n = CountOf((w.m_sideHaunchY - yc) / twoZD);
        int index = static_cast<int>(0.4 * n) - 1;
        // The label reads up from 7 units over its tie and ends half a unit
        // under the top corner bar's rise and its value in the chain beside
        // it; where a small drawing brings them down to it, a lower tie
        // takes the label.
        {
            const std::string label = platform::StrFormat("N23 @%.0lf", twoZD);
            const double h = w.m_textHeight, value = N14RiseValueStart4(w), line = oY - w.m_n14Rise;
            const double limit = std::min(value, line) - 0.5 * u;
            const double run = WidestRun(label, h);
            auto ends = [&](int i) { return yc + i * twoZD + 7 * u + run; };
            // Runs into them further than a reader lets it.
            if (ends(index) > std::min(value + 0.05 * h, line + 0.15 * h))
                for (int i = index - 1; i >= 0; --i)
                    if (ends(i) <= limit) {
                        index = i;
                        break;
                    }
        }
        for (int i = 0; i <= n - 1; ++i) {
            const double y = yc + i * twoZD;
            pen.Bar(sideIn, y, oX, y);
            if (i != index) continue;
            const double ex = oX - 10 * u, ey = y + 7 * u;
            w.WriteLine(oX + w.m_H1 / 2, y, ex, ey, "X", Code(Colour::White));
            w.WriteLine(ex, ey, ex, ey + 19 * u, "X", Code(Colour::White));
            w.m_textAngle = 90;
            w.TextAt(oX - 11 * u, y + 7 * u, platform::StrFormat("N23 @%.0lf", twoZD));
        }
    }
}

}  // namespace

void CRebarDrawing::DrawSections4() {
    Sections4 section(*this);
    section.Frame();
    section.BarLines();
    section.HearDimensions();
    section.PlanLabels();
    HeardMarks labels;
    TapStep(labels, [&section] { section.Rows(); });
    DrawSectionDimsOffBars4(*this, &section.Bars(), &labels.values);
}
