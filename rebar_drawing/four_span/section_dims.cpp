// The outline and dimensions of the four-span frame section: the concrete
// outline 2 paper units outside the bar lines (the real covers appear only
// in the texts), the haunch and boss dimensions, the axis lines, the chains
// below, left of, above and right of the section with the bend positions
// of the main and auxiliary bars, and the break line at the section's end.
// The auxiliary bars' bend positions and the numbers they are shown under
// come from the bar computation and the single-bar drawings ("4G31.NST",
// "4N31.NST").
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/dxf_entry_points.h"
#include "core/sheet_kit/clear_place.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dimension_chain.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/row_mark.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/four_span/n10_chain.h"
#include "rebar_drawing/four_span/section_marks4.h"

using zum::core::kRightAnglePi4;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::DimensionChain;
using zum::rebar_drawing::ClearOfLines;
using zum::rebar_drawing::MarkOnRow;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::Truncated;

namespace {

// One bar chain below a wall: the reach each side of the axis, the texts
// of both halves and the bar's mark with their offsets in paper units.
struct Chain {
    double reach;
    std::string left, right, mark;
    double leftDx, rightDx, markDx;
};


// The dimensions of the section, one block a step: the outline with the
// haunch and boss dimensions, the axis lines, then the chains below, left
// of, above and right of the section and the break line. The constructor
// sets the text state and works out the places every block measures from.
class SectionDims4 {
public:
    // marks: the lines this step draws, for the values inside the cells to
    // keep clear of (none in the run that finds them); bars: the section's
    // bar lines, which they keep off as well (none: they stand where the
    // lines leave them).
    SectionDims4(CRebarDrawing& drawing, const SectionMarks4* marks, const SectionBars4* bars = nullptr,
                 const std::vector<HeardMarks::Box>* labels = nullptr);

    // The outer outline and the middle cell's outline at the section's end.
    void Outline();
    // The middle span's cell, its haunch and boss dimensions; then the edge span's.
    void MiddleSpan();
    void EdgeSpan();
    // Axis lines: the central wall's through the section, the first middle
    // wall's below it (dash, dot, dash).
    void AxisLines();
    // Chains below the section: the corner bar, the covers, the bar chains
    // at the middle walls, the walls and spans, the span lengths.
    void ChainsBelow();
    // Chains left of the section, upright, 7 units apart.
    void ChainsLeft();
    // Chains above the section: the top corner ties, the haunch bars and the
    // bent top bars at the first middle wall and the central wall.
    void ChainsAbove();
    // Chains right of the section: covers and thicknesses of both slabs.
    void ChainsRight();
    // The break line at the section's right end.
    void BreakLine();

private:
    // The start of a value inside a cell that would start at x on the row
    // at y: x where no dimension or extension line runs through it as a
    // reader measures it (a seventh of its height in), else the nearest
    // place along the row a unit clear of the lines (within 20 units). A
    // low cell brings the haunch and boss dimensions onto one another. A
    // value a bar line runs through likewise moves to the nearest place that
    // no bar runs into (touching its base or top is not) and that keeps half
    // a unit clear of the step's other values. A value that runs into one of
    // the values apartFrom further than a reader tells them apart (a tenth of
    // its height) moves the same way, half a unit clear of them too.
    struct Box {
        double x0, y0, x1, y1;
    };
    double Along(double x, double y, const std::string& text, const std::vector<Box>& apartFrom = {}) const;
    // A vertical dimension; its text upright beside it when the dimension
    // is long enough (at least 9 units), else level at the short position.
    // under: a value placed later that a short value keeps over.
    void Vertical(double x, double y1, double y2, const std::string& text, double shortX, double shortY,
                  const Box* under = nullptr);
    // Where the boss at the left of a wall (face x0) sets its chamfer's run
    // value.
    Box BossLeftRunValue(double x0) const;
    // Where the boss at the right (left) of a wall of face x0 sets the value
    // of its flat top; none where it has none.
    std::vector<Box> BossRightFlatValue(double x0) const;
    std::vector<Box> BossLeftFlatValue(double x0) const;
    // The start of an upright value of the piece from low to high that
    // would start at from: there where the piece's extension lines run into
    // it no deeper than a reader lets them (a seventh of its height), else
    // in the piece's middle where they reach no more than a tenth in, else
    // 1.5 units beyond the piece's end, over its high end (above) or under
    // its low end. A small drawing makes the slabs short for their values.
    double OnPiece(double low, double high, double from, const std::string& text, bool above) const {
        return ValueOnPiece(low, high, from, WidestRun(text, w.m_textHeight), w.m_textHeight, u, above);
    }
    // The run of a text at the current height, as wide as a reader may show it.
    double TextRun(const std::string& text) const { return WidestRun(text, w.m_textHeight); }
    void OutlinePolyline(std::initializer_list<std::pair<double, double>> points) {
        w.WritePolyline(points, Code(PolylineFlag::Open), 0, "B", Code(Colour::ByLayer));
    }
    // A closed cell between two walls: left face xl, right face xr, the
    // haunch corners at the top, the bosses at the bottom.
    void Cell(double xl, double xr, double hyLeft, double hyRight, double topLeft, double topRight);
    // Boss dimensions: the flat top A3 against the wall, the chamfer's run
    // and height B3; at the right of a wall and at the left.
    // facing: the height value of the boss across the cell, on the same row.
    void BossRight(double x0, bool middleWall, const Box* facing = nullptr);
    void BossLeft(double x0);
    // Where the boss at the left of a wall (face x0) sets its height's value
    // when the boss is low for it.
    Box BossLeftHeightValue(double x0) const;
    // Level k of the chains below lies 1.5 + 7 k units below the outline.
    double Level(int k) const { return yo - 1.5 * u - 7 * u * k; }
    // The covers of a wall: the text right-aligned to the left face with a
    // leader to the bar line, the mirror on the right face.
    void Covers(double face, double bar, double barRight, double faceRight, bool sideWall);
    // The bar chains at a wall: the boss bar (unless both bent bars are
    // there), then the bent bottom bars' bend positions, one level each.
    void WallChains(double axis, const std::vector<Chain>& chains);
    void BottomChains(double axis, int boss, double bossReach, int inner, int outer, const std::string& innerText,
                      const std::string& outerText, const std::string& innerMark, const std::string& outerMark,
                      double innerReach, double outerReach);

    CRebarDrawing& w;
    DimensionChain dim;
    const double u;
    const SectionMarks4* marks;
    const SectionBars4* bars;
    // The labels' texts of the section, drawn before.
    const std::vector<HeardMarks::Box>* labels;
    // The boss sizes as drawn (at least 5 units) and as written.
    double A3 = 0, B3 = 0;
    std::string a3Text, b3Text;
    // A frame without a bottom boss (B3 = 0) has no boss dimensions.
    bool boss = true;
    // The bend positions of the auxiliary bars ("4G31.NST") and the numbers
    // they are shown under ("4N31.NST": G31, G32, G34, G35, G38, G39, G41, G42).
    std::string g31a, g31b, g32a, g32b, g34, g35, g38, g39, g41, g42;
    std::array<std::string, 8> shown;
    // The bar lines of the walls and slabs.
    double oX = 0, oY = 0, sideIn = 0, midX = 0, midL = 0, midR = 0, cX = 0, cL = 0, cR = 0, xR = 0;
    double topIn = 0, botOut = 0, botIn = 0, t1 = 0, t2 = 0;
    // The outline's corner offsets at the haunches: 2 units outside the
    // bar lines on both faces of the corner.
    double th2 = 0, uh2 = 0, th1 = 0, uh1 = 0;
    double ty = 0, hy2 = 0, hy1 = 0, bt = 0, bb = 0;
    // The outline's bottom and top.
    double yo = 0, yt = 0;
};

SectionDims4::SectionDims4(CRebarDrawing& drawing, const SectionMarks4* lines, const SectionBars4* barLines,
                           const std::vector<HeardMarks::Box>* labelTexts)
    : w(drawing), dim(drawing), u(drawing.m_scale), marks(lines), bars(barLines), labels(labelTexts) {
    w.m_layer = "B";
    w.m_plineWidth = 0;
    w.m_textHeight = 2.5 * u;
    A3 = w.m_A3 > 0 ? std::max(w.m_A3, 5 * u) : w.m_A3;
    B3 = std::max(w.m_B3, 5 * u);
    a3Text = Num(w.m_A3);
    b3Text = Num(w.m_B3);
    boss = w.m_B3 != 0;

    // The bend positions of the auxiliary bars and the numbers they are shown under.
    std::array<std::string, 10> bend;
    {
        std::array<double, 10> v = w.m_bendOffsets;
        std::vector<ReadField> fields;
        for (double& g : v) fields.emplace_back(g, read_ranges::kAuxBends4);
        if (!w.TakeWorkValues("4G31.NST", {fields})) return;
        for (int i = 0; i < 10; ++i) bend[i] = Num(v[i]);
    }
    shown = w.m_bentAuxShown4;
    g31a = bend[0];
    g31b = bend[1];
    g32a = bend[2];
    g32b = bend[3];
    g34 = bend[4];
    g35 = bend[5];
    g38 = bend[6];
    g39 = bend[7];
    g41 = bend[8];
    g42 = bend[9];

    oX = w.m_anchorX;
    oY = w.m_anchorY;
    sideIn = w.m_sideWallInnerX;
    midX = w.m_midWallX;
    midL = w.m_midWallLeftX;
    midR = w.m_midWallRightX;
    cX = w.m_centreWallX;
    cL = w.m_centreWallLeftX;
    cR = w.m_centreWallRightX;
    xR = w.m_sectionRightX;
    topIn = w.m_topInnerY;
    botOut = w.m_bottomOuterY;
    botIn = w.m_bottomInnerY;
    t1 = w.m_topLayerGap;
    t2 = w.m_bottomLayerGap;
    th2 = std::tan(w.m_haunchAngle2 / 2) * 2 * u;
    uh2 = std::tan((kRightAnglePi4 - w.m_haunchAngle2) / 2) * 2 * u;
    th1 = std::tan(w.m_haunchAngle / 2) * 2 * u;
    uh1 = std::tan((kRightAnglePi4 - w.m_haunchAngle) / 2) * 2 * u;
    ty = topIn - 2 * u;
    hy2 = w.m_midHaunchY - uh2;
    hy1 = w.m_sideHaunchY - uh1;
    bt = botIn + 2 * u + B3;
    bb = botIn + 2 * u;
    yo = botOut - 2 * u;
    yt = oY + 2 * u;
}

double SectionDims4::Along(double x, double y, const std::string& text, const std::vector<Box>& apartFrom) const {
    if (!marks) return x;
    const double h = w.m_textHeight, run = WidestRun(text, h);
    auto clear = [&](double at, double margin) {
        const double x0 = at - margin, x1 = at + run + margin, y0 = y - margin, y1 = y + h + margin;
        for (const SectionMarks4::Segment& s : marks->lines) {
            const bool upright = std::fabs(s.x2 - s.x1) < 1e-9, level = std::fabs(s.y2 - s.y1) < 1e-9;
            if (upright && s.x1 > x0 && s.x1 < x1 && std::max(s.y1, s.y2) > y0 && std::min(s.y1, s.y2) < y1)
                return false;
            if (level && s.y1 > y0 && s.y1 < y1 && std::max(s.x1, s.x2) > x0 && std::min(s.x1, s.x2) < x1)
                return false;
        }
        return true;
    };
    // Along its row in half units, right before left.
    double p = x;
    if (!clear(x, -0.15 * h)) {
        const std::optional<double> off =
            zum::core::NearestClearOffset(0.5 * u, 1, 40, {1, -1}, [&](double d) { return clear(x + d, 0.5 * u); });
        if (off) p = x + *off;
    }
    // A bar through the value's core (a seventh of its height in), or in the
    // wider sense through its box less a tenth of its height at base and top.
    auto onBar = [&](double at, double inset, double endInset) {
        if (!bars) return false;
        const HeardMarks::Box box{at + endInset, y + inset, at + run - endInset, y + h - inset};
        return std::any_of(bars->begin(), bars->end(), [&](const HeardMarks::Segment& l) { return RunsInto(l, box); });
    };
    auto offValues = [&](double at, double gap) {
        return std::none_of(apartFrom.begin(), apartFrom.end(), [&](const Box& v) {
            return v.x0 < at + run + gap && at - gap < v.x1 && v.y0 < y + h + gap && y - gap < v.y1;
        });
    };
    if (!onBar(p, 0.15 * h, 0.15 * h) && offValues(p, -0.1 * h)) return p;
    // Off the bar it keeps half a unit clear of the other values and of the
    // labels.
    auto apart = [&](double at) {
        const double gap = 0.5 * u;
        auto meets = [&](const HeardMarks::Box& v) {
            return v.x0 < at + run + gap && at - gap < v.x1 && v.y0 < y + h + gap && y - gap < v.y1;
        };
        for (const HeardMarks::Box& v : marks->values) {
            // The value itself, where it was asked for or where the heard run
            // of the step set it.
            const bool itself = std::fabs(v.y0 - y) < 1e-6 && std::fabs(v.x1 - v.x0 - run) < 1e-6 &&
                                (std::fabs(v.x0 - x) < 1e-6 || std::fabs(v.x0 - p) < 1e-6 ||
                                 std::fabs(v.x0 - at) < 1e-6);
            if (!itself && meets(v)) return false;
        }
        return !labels || std::none_of(labels->begin(), labels->end(), meets);
    };
    const std::optional<double> off = zum::core::NearestClearOffset(0.5 * u, 1, 40, {1, -1}, [&](double d) {
        return clear(x + d, 0.5 * u) && !onBar(x + d, 0.1 * h, -0.1 * h) && apart(x + d) && offValues(x + d, 0.5 * u);
    });
    return off ? x + *off : p;
}

void SectionDims4::Vertical(double x, double y1, double y2, const std::string& text, double shortX, double shortY,
                            const Box* under) {
    const double low = std::min(y1, y2), length = std::fabs(y2 - y1);
    dim.Vertical(x, y1, y2);
    if (length >= 9 * u) {
        dim.Text(x - u, low + length / 2 - 3 * u, text, 90);
        return;
    }
    double tx = Along(shortX, shortY, text);
    // Where it would stand on the value under it (a low cell), it rises to
    // half a unit over that value.
    const double h = w.m_textHeight;
    if (under && tx < under->x1 && tx + WidestRun(text, h) > under->x0 && shortY < under->y1 &&
        shortY + h > under->y0) {
        shortY = under->y1 + 0.5 * u;
        tx = Along(shortX, shortY, text);
    }
    dim.Text(tx, shortY, text);
}

SectionDims4::Box SectionDims4::BossLeftRunValue(double x0) const {
    const double xr = x0 - A3 - B3, y = bt + 5.5 * u + 1.5 * u;
    const double x = Along(B3 < 10 * u ? xr + B3 - 8 * u : xr + B3 / 2 - 3.5 * u, y, b3Text);
    return {x, y, x + WidestRun(b3Text, w.m_textHeight), y + w.m_textHeight};
}

std::vector<SectionDims4::Box> SectionDims4::BossRightFlatValue(double x0) const {
    if (A3 == 0) return {};
    const double y = bt + 10 * u + 1.5 * u;
    const double x = Along(A3 < 10 * u ? x0 + 1.5 * u : x0 + A3 / 2 - 3.5 * u, y, a3Text);
    return {{x, y, x + WidestRun(a3Text, w.m_textHeight), y + w.m_textHeight}};
}

std::vector<SectionDims4::Box> SectionDims4::BossLeftFlatValue(double x0) const {
    if (A3 == 0) return {};
    const double xr = x0 - A3 - B3, y = bt + 5.5 * u + 5.5 * u + 1.5 * u;
    const double x = Along(A3 < 10 * u ? x0 - 8 * u : xr + B3 + A3 / 2 - 3.5 * u, y, a3Text);
    return {{x, y, x + WidestRun(a3Text, w.m_textHeight), y + w.m_textHeight}};
}

void SectionDims4::Outline() {
    OutlinePolyline({{xR, oY + 2 * u}, {oX - 2 * u, oY + 2 * u}, {oX - 2 * u, botOut - 2 * u}, {xR, botOut - 2 * u}});
    if (A3 != 0)
        OutlinePolyline({{xR, bb},
                         {cR + 2 * u + A3 + B3, bb},
                         {cR + 2 * u + A3, bt},
                         {cR + 2 * u, bt},
                         {cR + 2 * u, hy2},
                         {w.m_centreHaunchX + th2, ty},
                         {xR, ty}});
    else
        OutlinePolyline({{xR, bb},
                         {cR + 2 * u + B3, bb},
                         {cR + 2 * u, bt},
                         {cR + 2 * u, hy2},
                         {w.m_centreHaunchX + th2, ty},
                         {xR, ty}});
}

void SectionDims4::Cell(double xl, double xr, double hyLeft, double hyRight, double topLeft, double topRight) {
    std::vector<std::pair<double, double>> p = {{xr, bt}, {xr, hyRight}, {topRight, ty}, {topLeft, ty},
                                                {xl, hyLeft}, {xl, bt}};
    if (A3 != 0) p.push_back({xl + A3, bt});
    p.push_back({xl + A3 + B3, bb});
    p.push_back({xr - A3 - B3, bb});
    p.push_back({xr - A3, bt});
    if (A3 != 0) p.push_back({xr, bt});
    for (size_t i = 0; i < p.size(); ++i) {
        w.m_xs[i] = p[i].first;
        w.m_ys[i] = p[i].second;
    }
    g_dxfEntryPoints.PLINE(w.m_xs.data(), w.m_ys.data(), static_cast<int>(p.size()), Code(PolylineFlag::Open), 0, "B",
                           Code(Colour::ByLayer));
}

void SectionDims4::BossRight(double x0, bool middleWall, const Box* facing) {
    if (A3 != 0) {
        const double y = bt + 10 * u;
        dim.Horizontal(x0, x0 + A3, y, a3Text,
                       Along(A3 < 10 * u ? x0 + 1.5 * u : x0 + A3 / 2 - 3.5 * u, y + 1.5 * u, a3Text), y + 1.5 * u);
        dim.Line(x0 + A3, y + u, x0 + A3, bt + 1.5 * u);
    }
    if (!boss) return;
    const double xs = x0 + A3, y = bt + 5 * u;
    dim.Horizontal(xs, xs + B3, y, b3Text,
                   Along(B3 < 10 * u ? xs + 1.5 * u : xs + B3 / 2 - 3.5 * u, y + 1.5 * u, b3Text), y + 1.5 * u);
    dim.Line(xs + B3, y + u, xs + B3, bb + 1.5 * u);
    dim.Line(xs + 1.5 * u, bt, xs + B3 + 8.5 * u, bt);
    const double x = xs + B3 + 7 * u;
    dim.Tick(x, bt, 2);
    dim.Line(x, bt, x, bb);
    dim.Tick(x, bb, 2);
    if (B3 >= 10 * u) {
        dim.Text(x - u, bb + B3 / 2 - 3.5 * u, b3Text, 90);
        return;
    }
    const double yv = bb + B3 / 2 - 1.3 * u;
    double tx = Along(x + (middleWall ? 1.5 : 1) * u, yv, b3Text);
    // A cell narrow for its values (a small drawing) brings the facing
    // boss's height value onto it: it then stands left of its dimension
    // line, between it and the chamfer's extension line.
    const double run = WidestRun(b3Text, w.m_textHeight);
    const double h = w.m_textHeight;
    if (facing && tx < facing->x1 - 0.05 * h && tx + run > facing->x0 + 0.05 * h && yv < facing->y1 - 0.05 * h &&
        yv + h > facing->y0 + 0.05 * h)
        tx = x - 0.75 * u - run;
    dim.Text(tx, yv, b3Text);
}

SectionDims4::Box SectionDims4::BossLeftHeightValue(double x0) const {
    const double xL = x0 - A3 - B3 - 5 * u, y = bt - B3 / 2 - 1.3 * u;
    const double x = Along(xL - 8 * u, y, b3Text);
    return {x, y, x + WidestRun(b3Text, w.m_textHeight), y + w.m_textHeight};
}

void SectionDims4::BossLeft(double x0) {
    const double xL = x0 - A3 - B3 - 5 * u, xr = x0 - A3 - B3;
    const double y = bt + 5.5 * u;
    if (boss) {
        dim.Tick(xL, bb, 2);
        dim.Line(xL, bb, xL, bt);
        dim.Tick(xL, bt, 2);
        if (B3 >= 10 * u)
            dim.Text(xL - u, bb + B3 / 2 - 3.5 * u, b3Text, 90);
        else
            dim.Text(Along(xL - 8 * u, bt - B3 / 2 - 1.3 * u, b3Text), bt - B3 / 2 - 1.3 * u, b3Text);
        dim.Line(xL - 1.5 * u, bt, xL + 3.5 * u + B3, bt);
        dim.Line(xr, bb + 1.5 * u, xr, bt + 6.5 * u);
        dim.Horizontal(xr, xr + B3, y, b3Text, BossLeftRunValue(x0).x0, y + 1.5 * u);
    }
    if (A3 != 0) {
        dim.Line(xr + B3, y - 3.5 * u, xr + B3, y + 6.5 * u);
        const double ya = y + 5.5 * u;
        dim.Horizontal(xr + B3, x0, ya, a3Text,
                       Along(A3 < 10 * u ? x0 - 8 * u : xr + B3 + A3 / 2 - 3.5 * u, ya + 1.5 * u, a3Text),
                       ya + 1.5 * u);
    }
}

void SectionDims4::MiddleSpan() {
    Cell(midR + 2 * u, cL - 2 * u, hy2, hy2, midX + w.m_centreHaunchX - cX + th2, 2 * cX - w.m_centreHaunchX - th2);

    // Haunch dimensions of the middle span.
    {
        const double p = midX + w.m_centreHaunchX - cX + th2;
        dim.Line(midR + 3.5 * u, hy2, p + 8.5 * u, hy2);
        const double x = p + 7 * u, length = ty - hy2;
        Vertical(x, hy2, ty, Num(w.m_B2), x + u, ty - length / 2 - 1.5 * u);
        dim.Line(p, ty - 1.5 * u, p, hy2 - 7.5 * u);
        // A haunch too short for its value sets it beside the extension line, not on it.
        // A low cell at a small drawing brings the boss's flat top value up
        // to the haunch's run value, which then moves along its row clear of
        // it (as the other haunches' run values do).
        dim.Horizontal(p, midR + 2 * u, hy2 - 6 * u, Num(w.m_A2),
                       Along(ClearOfLines((p + midR + 2 * u) / 2 - 4 * u, Num(w.m_A2), {p}, midR + 2 * u,
                                          p + 15 * u, w.m_textHeight, u),
                             hy2 - 5 * u, Num(w.m_A2), BossRightFlatValue(midR + 2 * u)),
                       hy2 - 6 * u + u);
    }
    {
        const double q = 2 * cX - w.m_centreHaunchX - th2;
        dim.Horizontal(cL - 2 * u, q, hy2 - 6 * u, Num(w.m_A2),
                       Along(ClearOfLines(q + w.m_A2 / 2 - 4.5 * u, Num(w.m_A2), {q}, q - 15 * u, cL - 2 * u,
                                          w.m_textHeight, u),
                             hy2 - 5 * u, Num(w.m_A2), BossLeftFlatValue(cL - 2 * u)),
                       hy2 - 6 * u + u);
        dim.Line(q, hy2 - 7.5 * u, q, ty - 1.5 * u);
        const double x = q - 5 * u, length = ty - hy2;
        const Box boss = BossLeftRunValue(cL - 2 * u);
        Vertical(x, ty, hy2, Num(w.m_B2), x - 8 * u, hy2 + length / 2 - 1.5 * u, this->boss ? &boss : nullptr);
        dim.Line(x - 1.5 * u, hy2, cL - 3.5 * u, hy2);
    }
    const Box facing = BossLeftHeightValue(cL - 2 * u);
    BossRight(midR + 2 * u, true, boss && B3 < 10 * u ? &facing : nullptr);
    BossLeft(cL - 2 * u);
}

void SectionDims4::EdgeSpan() {
    Cell(sideIn + 2 * u, midL - 2 * u, hy1, hy1, w.m_sideHaunchX + th1, w.m_edgeHaunchX - th1);
    const bool wideEdge = w.m_edgeClearSpan >= 100 * u;
    if (wideEdge) {
        const double r = w.m_edgeHaunchX - th1;
        dim.Horizontal(midL - 2 * u, r, hy1 - 6 * u, Num(w.m_A1),
                       Along(ClearOfLines(r + w.m_A1 / 2 - 4.5 * u, Num(w.m_A1), {r}, r - 15 * u, midL - 2 * u,
                                          w.m_textHeight, u),
                             hy1 - 5 * u, Num(w.m_A1), BossLeftFlatValue(midL - 2 * u)),
                       hy1 - 6 * u + u);
        dim.Line(r, hy1 - 7.5 * u, r, ty - 1.5 * u);
        const double x = r - 5 * u, length = ty - hy1;
        const Box boss = BossLeftRunValue(midL - 2 * u);
        Vertical(x, ty, hy1, Num(w.m_B1), x - 8 * u, hy1 + length / 2 - 1.5 * u, this->boss ? &boss : nullptr);
        dim.Line(x - 1.5 * u, hy1, midL - 3.5 * u, hy1);
    }
    {
        const double wx = w.m_sideHaunchX + th1;
        const double x = wx + 7 * u, length = ty - hy1;
        Vertical(x, ty, hy1, Num(w.m_B1), x + u, hy1 + length / 2 - 1.5 * u);
        dim.Line(x + 1.5 * u, hy1, sideIn + 3.5 * u, hy1);
        dim.Horizontal(sideIn + 2 * u, wx, hy1 - 6 * u, Num(w.m_A1),
                       Along(ClearOfLines(sideIn + 2 * u + w.m_A1 / 2 - 4.5 * u, Num(w.m_A1), {wx}, sideIn + 2 * u,
                                          wx + 15 * u, w.m_textHeight, u),
                             hy1 - 5 * u, Num(w.m_A1), BossRightFlatValue(sideIn + 2 * u)),
                       hy1 - 6 * u + u);
        dim.Line(wx, hy1 - 7.5 * u, wx, ty - 1.5 * u);
    }
    const Box facing = BossLeftHeightValue(midL - 2 * u);
    BossRight(sideIn + 2 * u, false, wideEdge && boss && B3 < 10 * u ? &facing : nullptr);
    if (wideEdge) BossLeft(midL - 2 * u);
}

void SectionDims4::AxisLines() {
    {
        const double dash = ((yt + 8 * u) - (yo - 6.3 * u)) / 6 - 3.3 * u;
        double y = yt + 8 * u;
        for (int i = 0; i < 6; ++i) {
            dim.Line(cX, y, cX, y - dash);
            y -= dash;
            if (i == 5) break;
            dim.Line(cX, y - 1.5 * u, cX, y - 1.8 * u);
            y -= 3.3 * u;
        }
    }
    dim.Line(midX, yo - 3 * u, midX, yo + 7 * u);
    dim.Line(midX, yo + 8.5 * u, midX, yo + 8.8 * u);
    dim.Line(midX, yo + 10.3 * u, midX, yo + 20.3 * u);
}

void SectionDims4::Covers(double face, double bar, double barRight, double faceRight, bool sideWall) {
    const std::string cover = Num(w.m_aWall);
    const double y3 = Level(3);
    if (sideWall) {
        dim.Line(face, yo - 1.5 * u, face, yo - 45 * u);
    } else {
        dim.Line(face, yo - 17.5 * u, face, yo - 31 * u);
        dim.Line(bar, y3 - 1.5 * u, bar, y3 + 5 * u);
    }
    const double start = face - TextRun(cover);
    dim.Line(start, y3, bar, y3);
    dim.Text(start, y3 + u, cover);
    dim.Tick(face, y3, 1);
    dim.Tick(bar, y3, 1);
    dim.Tick(barRight, y3, 1);
    if (sideWall)
        dim.Line(barRight, y3, barRight, y3 + 6.5 * u);
    else
        dim.Line(barRight, y3 + 5 * u, barRight, y3 - 1.5 * u);
    dim.Line(faceRight, y3 + 5 * u, faceRight, y3 - 8.5 * u);
    dim.Tick(faceRight, y3, 1);
    dim.Line(faceRight + TextRun(cover), y3, barRight, y3);
    dim.Text(barRight + 3.5 * u, y3 + u, cover);
}

void SectionDims4::WallChains(double axis, const std::vector<Chain>& chains) {
    int k = 0;
    double lastLine = yo;
    const double h = w.m_textHeight;
    for (const Chain& c : chains) {
        ++k;
        // The extension lines of the rows below rise through this row: its
        // values keep clear of them within their own pieces.
        std::vector<double> below;
        for (size_t j = static_cast<size_t>(k); j < chains.size(); ++j) {
            below.push_back(axis - chains[j].reach);
            below.push_back(axis + chains[j].reach);
        }
        const double y = Level(k);
        if (k > 1) dim.Line(axis, lastLine + u, axis, lastLine - 1.5 * u);
        dim.Line(axis - c.reach, yo - 1.5 * u, axis - c.reach, y - u);
        dim.Line(axis + c.reach, yo - 1.5 * u, axis + c.reach, y - u);
        dim.Tick(axis - c.reach, y, 1);
        dim.Line(axis - c.reach, y, axis + c.reach, y);
        dim.Tick(axis + c.reach, y, 1);
        dim.Tick(axis, y, 1);
        // They keep clear of the bar's mark over the axis too, which a large
        // scale brings to them.
        std::vector<double> apart = below;
        const double markX = axis + c.markDx * u, markRun = TextRun(c.mark);
        if (!c.mark.empty())
            for (const double at : {markX, markX + markRun / 2, markX + markRun}) apart.push_back(at);
        // A half too short for its value beside the mark, which then runs
        // into the mark (by more than a tenth of its height, as a reader
        // measures it), has it beside the chain's end (before the left one,
        // after the right one) where that is clear.
        auto clear = [&](double at, const std::string& text, double gap) {
            const double run = zum::rebar_drawing::TextRunTrueType(text, h);
            for (const double line : apart)
                if (line > at - gap && line < at + run + gap) return false;
            return true;
        };
        double left = ClearOfLines(axis - c.reach / 2 + c.leftDx * u, c.left, apart, axis - c.reach, axis, h, u);
        double right = ClearOfLines(axis + c.reach / 2 + c.rightDx * u, c.right, apart, axis, axis + c.reach, h, u);
        if (!c.mark.empty()) {
            const double touch = 0.1 * h;
            const bool leftMeets = left + zum::rebar_drawing::RenderedRun(c.left, h) - markX > touch &&
                                   left < markX + zum::rebar_drawing::RenderedRun(c.mark, h);
            const bool rightMeets = markX + zum::rebar_drawing::RenderedRun(c.mark, h) - right > touch &&
                                    right + zum::rebar_drawing::RenderedRun(c.right, h) > markX;
            apart.push_back(axis - c.reach);
            apart.push_back(axis + c.reach);
            const double before = axis - c.reach - 0.5 * u - zum::rebar_drawing::TextRunTrueType(c.left, h);
            if (leftMeets && clear(before, c.left, 0.5 * u)) left = before;
            const double after = axis + c.reach + 0.5 * u;
            if (rightMeets && clear(after, c.right, 0.5 * u)) right = after;
        }
        dim.Text(left, y + u, c.left);
        dim.Text(right, y + u, c.right);
        dim.Text(axis + c.markDx * u, y + 1.5 * u, c.mark);
        lastLine = y;
    }
    double from = lastLine - 1.5 * u;
    if (chains.size() == 1) {
        // Only the boss bar: an axis mark of dash and dot below it.
        dim.Line(axis, lastLine + u, axis, lastLine - 6 * u);
        dim.Line(axis, lastLine - 7.5 * u, axis, lastLine - 7.8 * u);
        from = lastLine - 9.3 * u;
    }
    if (from > yo - 24 * u) dim.Line(axis, from, axis, yo - 24 * u);
}

void SectionDims4::BottomChains(double axis, int boss, double bossReach, int inner, int outer,
                                const std::string& innerText, const std::string& outerText,
                                const std::string& innerMark, const std::string& outerMark, double innerReach,
                                double outerReach) {
    std::vector<Chain> chains;
    const bool hasInner = w.AuxBarPresent(inner), hasOuter = w.AuxBarPresent(outer);
    if (!(hasInner && hasOuter))
        chains.push_back({bossReach, Num(bossReach), Num(bossReach), platform::StrFormat("(N%d)", boss), -5, -3,
                          -4.5});
    if (hasInner) chains.push_back({innerReach, innerText, innerText, "(" + innerMark + ")", -5, -2.5, -5});
    if (hasOuter) chains.push_back({outerReach, outerText, outerText, "(" + outerMark + ")", -6, -2, -5});
    WallChains(axis, chains);
}

void SectionDims4::ChainsBelow() {
    {
        dim.Line(oX, yo - 1.5 * u, oX, yo - 24 * u);
        const double third = w.m_wallCornerThird, depth = w.m_wallCornerDepth;
        const double y1 = Level(1);
        dim.Tick(oX, y1, 1);
        dim.Line(oX, y1, third < 8 * u ? oX + third + 7.5 * u : oX + third, y1);
        dim.Text(third < 8 * u ? oX + third + 1.5 * u : oX + third / 2 - 3 * u, y1 + u, Num(third));
        dim.Tick(oX + third, y1, 1);
        dim.Line(oX + third, y1, oX + third, yo - 1.5 * u);
        const double y2 = Level(2);
        // A piece short for its value (a small drawing) has it in its middle.
        const double from = oX + depth / 2 - 5 * u, run = WidestRun(Num(depth), w.m_textHeight);
        dim.Horizontal(oX, oX + depth, y2, Num(depth),
                       run <= depth ? ValueOnPiece(oX, oX + depth, from, run, w.m_textHeight, u, true) : from, y2 + u);
        dim.Line(oX + depth, y2, oX + depth, y2 + 6.5 * u);
    }
    Covers(oX - 2 * u, oX, sideIn, sideIn + 2 * u, true);
    BottomChains(midX, 12, w.m_n12Reach, 39, 38, g39, g38, shown[5], shown[4], w.m_bottomBendWall2,
                 w.m_bottomBendWall2 + t2);
    Covers(midL - 2 * u, midL, midR, midR + 2 * u, false);
    BottomChains(cX, 13, w.m_n13Reach, 42, 41, g42, g41, shown[7], shown[6], w.m_bottomBendWall3,
                 w.m_bottomBendWall3 + t2);
    Covers(cL - 2 * u, cL, cR, cR + 2 * u, false);

    {
        const double y4 = yo - 29.5 * u;
        dim.Tick(oX - 2 * u, y4, 1);
        dim.Line(oX - 2 * u, y4, cR + 2 * u, y4);
        for (double x : {sideIn + 2 * u, midL - 2 * u, midR + 2 * u, cL - 2 * u, cR + 2 * u}) dim.Tick(x, y4, 1);
        dim.Text((oX + sideIn) / 2 - 3 * u, y4 + u, Num(w.m_H1));
        dim.Text(sideIn + 2 * u + w.m_edgeClearSpan / 2 - 4 * u, y4 + u, Num(w.m_edgeClearSpan));
        dim.Text(midX - 3 * u, y4 + u, Num(w.m_H2));
        dim.Text(midR + w.m_midClearSpan / 2 - 4 * u, y4 + u, Num(w.m_midClearSpan));
        dim.Text(cX - 3 * u, y4 + u, Num(w.m_H3));

        const double y5 = yo - 36.5 * u;
        dim.Tick(oX - 2 * u, y5, 1);
        dim.Line(oX - 2 * u, y5, cX, y5);
        dim.Tick(midX, y5, 1);
        dim.Line(midX, y5, midX, y5 + 7 * u);
        dim.Tick(cX, y5, 1);
        dim.Text(oX - 2 * u + w.m_L1 / 2 - u, y5 + u, Num(w.m_L1));
        dim.Text(midX + w.m_L2 / 2 - 4 * u, y5 + u, Num(w.m_L2));
        dim.Line(cX, yo - 31 * u, cX, yo - 45 * u);

        const double y6 = yo - 43.5 * u;
        dim.Line(cX + 10 * u, y6, oX - 2 * u, y6);
        dim.Tick(cX, y6, 1);
        dim.Tick(oX - 2 * u, y6, 1);
        dim.Text(oX - 2 * u + 0.34 * w.m_L, y6 + u, platform::StrFormat("%.0lf/2", w.m_L));
    }
}

void SectionDims4::ChainsLeft() {
    // Column k lies 1.5 + 7 k units left of the outline.
    auto column = [&](int k) { return oX - 2 * u - 1.5 * u - 7 * u * k; };
    {
        const double third = w.m_wallCornerThird, depth = w.m_wallCornerDepth;
        dim.Line(oX - 3.5 * u, botOut, oX - 26 * u, botOut);
        const double x1 = column(1);
        dim.Tick(x1, botOut, 2);
        dim.Line(x1, botOut, x1, botOut + third);
        dim.Tick(x1, botOut + third, 2);
        // A piece too short for its value (a large scale) has it over its
        // upper extension line, clear of both lines.
        const std::string thirdText = Num(third);
        if (TextRun(thirdText) + 0.5 * u > third)
            dim.Text(x1 - u, botOut + third + 1.5 * u, thirdText, 90);
        else
            dim.Text(x1 - u, botOut + third / 2 - 3 * u, thirdText, 90);
        dim.Line(x1 - 1.5 * u, botOut + third, oX - 3.5 * u, botOut + third);
        const double x2 = column(2);
        const std::string outer = Num(w.m_aOuter);
        dim.Tick(x2, botOut, 2);
        dim.Tick(x2, yo, 2);
        dim.Text(x2 - u, yo - TextRun(outer), outer, 90);
        dim.Line(x2, yo - TextRun(outer), x2, botOut + depth);
        dim.Text(x2 - u, botOut + depth / 2 - 3 * u, Num(depth), 90);
        dim.Tick(x2, botOut + depth, 2);
        dim.Line(x2 - 1.5 * u, botOut + depth, x2 + 5.5 * u, botOut + depth);
    }
    {
        dim.Line(oX - 3.5 * u, oY, oX - 26 * u, oY);
        const double x1 = column(1);
        const std::string outer = Num(w.m_aOuter);
        dim.Tick(x1, oY, 2);
        dim.Tick(x1, yt, 2);
        dim.Text(x1 - u, yt + 1.5 * u, outer, 90);
        dim.Line(x1, yt + TextRun(outer), x1, oY - w.m_n14Rise);
        dim.Text(x1 - u, N14RiseValueStart4(w), Num(w.m_n14Rise), 90);
        dim.Tick(x1, oY - w.m_n14Rise, 2);
        dim.Line(x1 - 1.5 * u, oY - w.m_n14Rise, x1 + 5 * u, oY - w.m_n14Rise);
    }
    {
        const double x3 = column(3);
        for (double y : {oY, w.m_sideOuterDotTopY, w.m_sideOuterDotBaseY, botOut}) dim.Tick(x3, y, 2);
        dim.Line(x3, oY, x3, botOut);
        dim.Line(x3 - 1.5 * u, w.m_sideOuterDotTopY, x3 + 5 * u, w.m_sideOuterDotTopY);
        dim.Line(x3 - 1.5 * u, w.m_sideOuterDotBaseY, x3 + 5 * u, w.m_sideOuterDotBaseY);
        const std::string gap = Num(w.m_sideOuterDotGap);
        dim.Text(x3 - u, w.m_sideOuterDotTopY - TextRun(gap), gap, 90);
        const std::string spacing = platform::StrFormat("N28 @%.0lfX%s=%.0lf", w.m_ZD,
                                                        Num(w.m_sideOuterDotCount).c_str(), w.m_sideOuterDotSpan);
        const std::string base = Num(Truncated(w.m_sideOuterDotBaseY - botOut));
        // The spacing reads up from half a unit over the bottom piece's
        // value and ends half a unit under the top piece's, where a large
        // scale brings them to it.
        const double lowest = w.m_sideOuterDotBaseY + 1.5 * u + TextRun(base) + 0.5 * u;
        const double highest = w.m_sideOuterDotTopY - TextRun(gap) - 0.5 * u - TextRun(spacing);
        double from = oY - w.m_H / 2 - 18 * u;
        if (from < lowest)
            from = std::max(from, std::min(lowest, highest));
        else if (from > highest)
            from = std::max(highest, lowest);
        dim.Text(x3 - u, from, spacing, 90);
        dim.Text(x3 - u, w.m_sideOuterDotBaseY + 1.5 * u, base, 90);
    }
    {
        const double x4 = column(4);
        dim.Line(oX - 3.5 * u, yo, x4 - 1.5 * u, yo);
        dim.Line(oX - 3.5 * u, yt, x4 - 1.5 * u, yt);
        dim.Tick(x4, yo, 2);
        dim.Line(x4, yo, x4, yt);
        dim.Tick(x4, yt, 2);
        dim.Text(x4 - u, oY - w.m_H / 2 - 4 * u, Num(w.m_H), 90);
    }
}

void SectionDims4::ChainsAbove() {
    auto above = [&](int k) { return yt + 7 * u * k; };
    {
        const double step = w.m_cornerBarStep;
        dim.Line(oX, yt + 1.5 * u, oX, yt + 8.5 * u);
        dim.Line(oX + 2 * step, yt + 1.5 * u, oX + 2 * step, yt + 8.5 * u);
        // The value is wider than its two steps: it stands over the ends of
        // their extension lines, which run 1.5 past the line.
        dim.Horizontal(oX, oX + 2 * step, yt + 7 * u, platform::StrFormat("2@%.0lf", step), oX + step - 6 * u,
                       yt + 8.5 * u);
    }
    {
        // The first middle wall's axis: dash, dot, dash, dot, dash upwards.
        double y = oY - w.m_n10EdgeDrop - 5 * u;
        dim.Line(midX, y, midX, y + 16 * u);
        y += 17.5 * u;
        dim.Line(midX, y, midX, y + u);
        y += 2.5 * u;
        dim.Line(midX, y, midX, yt + 8.5 * u);
        y = yt + 10 * u;
        dim.Line(midX, y, midX, y + u);
        dim.Line(midX, y + 2.5 * u, midX, yt + 22.5 * u);
    }
    const double H2 = w.m_H2;
    {
        const N10Chain n10 = N10ChainOf(w, midX);
        const double left = n10.left, right = n10.right, y = above(3);
        dim.Line(left, yt + 1.5 * u, left, y + u);
        dim.Line(right, yt + 1.5 * u, right, y + u);
        const double l = w.m_n10EdgeReach - w.m_midApexOffset + H2 / 2,
                     r = w.m_midApexOffset + w.m_n10MidReach - H2 / 2;
        dim.Horizontal(left, right, y, Num(l), midX - l / 2 - 4 * u, y + u);
        dim.Tick(midX, y, 1);
        dim.Text(midX + r / 2 - 4 * u, y + u, Num(r));
    }
    // A chain of a bent top bar between two bend ends with the bar's mark.
    auto bentChain = [&](int k, double left, double right, double axis, const std::string& leftText,
                         double leftX, const std::string& rightText, double rightX, const std::string& mark,
                         double markX, double markDy) {
        const double y = above(k);
        dim.Line(left, y - 5.5 * u, left, y + 1.5 * u);
        dim.Line(right, y - 5.5 * u, right, y + 1.5 * u);
        dim.Horizontal(left, right, y, leftText, leftX, y + u);
        dim.Tick(axis, y, 1);
        dim.Text(rightX, y + u, rightText);
        // The mark keeps clear of the values and of the upright lines through
        // its row (the chain's ends, the axis, the N10 chain's ends).
        const std::string label = "(" + mark + ")";
        const N10Chain n10 = N10ChainOf(w, midX);
        dim.Text(MarkOnRow(label, markX, left, right, {{leftX, leftText}, {rightX, rightText}},
                           {left, right, axis, n10.left, n10.right}, w.m_textHeight, u),
                 y + markDy, label);
    };
    {
        const double tE = w.m_topBendWall2Edge, tM = w.m_topBendWall2Mid;
        int k = 0;
        if (w.AuxBarPresent(32)) {
            const double left = midX - tE + t1, right = midX + tM - t1;
            bentChain(++k, left, right, midX, g32a, (left + midX) / 2 - 2 * u, g32b, (midX + right) / 2 - u, shown[1],
                      midX + u, u);
        }
        if (w.AuxBarPresent(31))
            bentChain(++k, midX - tE, midX + tM, midX, g31a, midX - tE / 2 - 2 * u, g31b, midX + tM / 2 - u, shown[0],
                      midX + u, u);
    }
    {
        const double y = above(3);
        dim.Line(cX - w.m_n11Reach, yt + 1.5 * u, cX - w.m_n11Reach, y + u);
        dim.Line(cX + w.m_n11Reach, yt + 1.5 * u, cX + w.m_n11Reach, y + u);
        dim.Horizontal(cX - w.m_n11Reach, cX + w.m_n11Reach, y, Num(w.m_n11Reach), cX - w.m_n11Reach / 2 - 4 * u,
                       y + u);
        dim.Tick(cX, y, 1);
        dim.Text(cX + w.m_n11Reach / 2 - 4 * u, y + u, Num(w.m_n11Reach));
    }
    {
        const bool has34 = w.AuxBarPresent(34), has35 = w.AuxBarPresent(35);
        const double top = yt + 22.5 * u;
        if (!has34 && !has35) {
            dim.Line(cX, top, cX, yt + 11.3 * u);
            dim.Line(cX, yt + 9.8 * u, cX, yt + 9.5 * u);
        } else if (has34 && has35) {
            dim.Line(cX, top, cX, top - 3 * u);
            dim.Line(cX, top - 7.5 * u, cX, top - 10 * u);
        } else {
            dim.Line(cX, top, cX, top - 10 * u);
        }
        const double t3 = w.m_topBendWall3;
        int k = 0;
        if (has35) {
            const double left = cX - t3 + t1, right = cX + t3 - t1;
            bentChain(++k, left, right, cX, g35, (left + cX) / 2 - 6 * u, g35, (cX + right) / 2 - 2 * u, shown[3],
                      cX - 5 * u, 1.5 * u);
        }
        if (has34)
            bentChain(++k, cX - t3, cX + t3, cX, g34, cX - t3 / 2 - 6 * u, g34, cX + t3 / 2 - 2 * u, shown[2],
                      cX - 5 * u, 1.5 * u);
    }
}

void SectionDims4::ChainsRight() {
    const double xr1 = xR + 8.5 * u, xr2 = xR + 15.5 * u;
    const std::string outer = Num(w.m_aOuter), inner = Num(w.m_aInner);
    dim.Line(xR + 1.5 * u, yt, xr2 + 1.5 * u, yt);
    for (double y : {yt, oY, topIn, topIn - 2 * u}) dim.Tick(xr1, y, 2);
    dim.Text(xr1 - u, yt + 1.5 * u, outer, 90);
    dim.Line(xr1, yt + TextRun(outer), xr1, oY);
    dim.Line(xr1 - 7 * u, oY, xr1 + 1.5 * u, oY);
    dim.Line(xr1 - 7 * u, topIn, xr1 + 1.5 * u, topIn);
    const double innerStart = topIn - 2 * u - TextRun(inner);
    dim.Text(xr1 - u, innerStart, inner, 90);
    dim.Line(xr1, topIn, xr1, innerStart);
    dim.Line(xr1 - 7 * u, topIn - 2 * u, xr2 + 1.5 * u, topIn - 2 * u);
    dim.Tick(xr2, topIn - 2 * u, 2);
    dim.Line(xr2, topIn - 2 * u, xr2, yt);
    dim.Tick(xr2, yt, 2);
    dim.Text(xr2 - u, OnPiece(topIn - 2 * u, yt, topIn - 2 * u + w.m_D1 / 2 - 3 * u, Num(w.m_D1), true), Num(w.m_D1),
             90);

    dim.Line(xr1 - 7 * u, botIn + 2 * u, xr2 + 1.5 * u, botIn + 2 * u);
    for (double y : {botIn + 2 * u, botIn, botOut, yo}) dim.Tick(xr1, y, 2);
    dim.Text(xr1 - u, botIn + 3.5 * u, inner, 90);
    dim.Line(xr1, botIn + 2 * u + TextRun(inner), xr1, botIn);
    dim.Line(xr1 - 7 * u, botIn, xr1 + 1.5 * u, botIn);
    dim.Line(xr1 - 7 * u, botOut, xr1 + 1.5 * u, botOut);
    dim.Line(xr1, botOut, xr1, yo - 5.2 * u);
    dim.Text(xr1 - u, yo - 5.2 * u, outer, 90);
    dim.Line(xR + 1.5 * u, yo, xr2 + 1.5 * u, yo);
    dim.Tick(xr2, yo, 2);
    dim.Line(xr2, yo, xr2, botIn + 2 * u);
    dim.Tick(xr2, botIn + 2 * u, 2);
    dim.Text(xr2 - u, OnPiece(yo, botIn + 2 * u, yo + w.m_D2 / 2 - 3 * u, Num(w.m_D2), false), Num(w.m_D2), 90);
}

void SectionDims4::BreakLine() {
    const double ym = yo + (yt - yo) / 2 + 5 * u;
    const double pts[][2] = {{xR, yt + 5 * u},          {xR, ym},           {xR + 3.5 * u, ym - 1.5 * u},
                             {xR - 3.5 * u, ym - 8.5 * u}, {xR, ym - 10 * u}, {xR, yo - 5 * u}};
    for (int i = 0; i + 1 < 6; ++i) dim.Line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
    // The last slab thickness text leaves the text upright.
    w.m_textAngle = 90;
}

}  // namespace

double ValueOnPiece(double low, double high, double from, double run, double h, double u, bool above) {
    const double inset = 0.15 * h;
    if (from >= low - inset && from + run <= high + inset) return from;
    if (run - 2 * 0.1 * h <= high - low) return (low + high - run) / 2;
    return above ? high + 1.5 * u : low - 1.5 * u - run;
}

double N14RiseValueStart4(const CRebarDrawing& w) {
    const double u = w.m_scale, rise = w.m_n14Rise, oY = w.m_anchorY;
    return ValueOnPiece(oY - rise, oY, oY - rise / 2 - 4 * u, WidestRun(Num(rise), 2.5 * u), 2.5 * u, u, false);
}

void DrawSectionDimsOffBars4(CRebarDrawing& w, const SectionBars4* bars, const std::vector<HeardMarks::Box>* labels) {
    const SectionMarks4 marks = SectionMarksOf4(w, bars);
    SectionDims4 dims(w, &marks, bars, labels);
    dims.Outline();
    dims.MiddleSpan();
    dims.EdgeSpan();
    dims.AxisLines();
    dims.ChainsBelow();
    dims.ChainsLeft();
    dims.ChainsAbove();
    dims.ChainsRight();
    dims.BreakLine();
}

SectionMarks4 SectionMarksOf4(CRebarDrawing& w, const SectionBars4* bars) {
    // The lines first, then the values as they stand clear of the lines.
    auto heardWith = [&w, bars](const SectionMarks4* lines) {
        return HearStep(w, [&w, lines, bars] {
            SectionDims4 dims(w, lines, lines ? bars : nullptr);
            dims.Outline();
            dims.MiddleSpan();
            dims.EdgeSpan();
            dims.AxisLines();
            dims.ChainsBelow();
            dims.ChainsAbove();
            dims.ChainsRight();
            dims.BreakLine();
        });
    };
    const SectionMarks4 lines = heardWith(nullptr);
    return heardWith(&lines);
}
