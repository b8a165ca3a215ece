// The outline and dimensions of the two-cell section: a schematic concrete
// outline a fixed paper distance outside the bar lines, the haunches and
// bosses of both cells, and the dimension chains below (bar distances from
// the faces, corner bar legs, walls and spans, the frame length, the middle
// bars under the boss), beside (slab and frame heights, the wall
// distribution-bar grid) and above (haunch ties, the haunch bar over the
// middle wall and the auxiliary bent bars). The texts show the project's
// values; some drawn lengths are schematic.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/angle_factors.h"
#include "core/dxf_entry_points.h"
#include "core/sheet_kit/clear_place.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dimension_chain.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/row_mark.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/two_equal/section_geometry.h"

using zum::core::kRightAnglePi4;
using zum::rebar_drawing::ClearOfLines;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::DimensionChain;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::MarkOnRow;
using zum::rebar_drawing::TextRunTrueType;

namespace {

using platform::StrFormat;


// The outline and the dimension chains of the section, one block a step.
// The members are the places and texts every block measures from.
class SectionDims2 {
public:
    SectionDims2(CRebarDrawing& drawing, const TwoSpanSection& section);

    // The frame, then each cell with its haunches and bosses.
    void Outline();
    // The haunch and boss dimensions of the left cell, then of the right
    // cell and the left cell's middle wall.
    void LeftCellHaunches();
    void RightCellHaunches();
    // Below the section: the left corner bar, the left wall's covers, the
    // walls and spans with the frame length and the middle wall's covers and
    // axis, the middle bars under the boss, the right corner bar and covers.
    void LeftCornerBelow();
    void LeftCoverBelow();
    void SpansBelow();
    void MiddleBarsBelow();
    void RightChainsBelow();
    // Left of the section: the bottom corner and cover, the frame height,
    // the top corner and cover, the wall grid; texts upright.
    void ChainsLeft();
    // Right of the section: the frame height, the top slab's bar layers,
    // the slab thicknesses and the bottom slab's bar layers.
    void ChainsRight();
    // Above the section: the haunch ties at both corners, the haunch bar
    // N10 over the middle wall and the auxiliary bent bars G30 and G29.
    void ChainsAbove();

private:
    // Haunch heights stand beside a short dimension line, upright along a
    // long one; likewise the boss heights beside the drawn chamfer.
    void HaunchHeight(double x, double m, bool leftOfLine);
    void BossHeight(double x, bool leftOfLine);
    // Whether the left cell's two boss heights, beside short lines (the
    // side wall's right of its line, the middle wall's left of its), stand
    // on one another or on the other's line: a narrow cell on the sheet (a
    // small drawing) brings the lines together. Each then stands on the
    // outer side of its line, and the middle wall's line stands as far from
    // its chamfer as the side wall's, 7 units, leaving the value room
    // before the chamfer's extension line.
    bool LeftCellBossHeightsMeet() const;
    // Where a haunch or boss value set at x on the row from y stands: there,
    // unless a bar line of the section runs through it (a low cell, a flat
    // haunch); then at the nearest place along the row between lo and hi,
    // by half units up to 30 units each way, that no bar line, leader or
    // dimension line runs through and no label or other value comes within
    // half a unit of. Where none is, it stays. The cells' dimensions heard
    // for the labels, drawn before them, keep it where it was asked for.
    double OffBars(double x, double y, const std::string& value, double lo, double hi) const;
    // Whether a value is wider as printed than the piece it measures.
    bool Wider(const std::string& value, double piece) const {
        return TextRunTrueType(value, dwg.m_textHeight) > piece;
    }
    // Where the mark of a bar whose chain reaches half each side of the
    // middle wall's axis starts: beside the axis, clear of the line and of
    // both halves' value (the same text, at leftX and rightX).
    double MarkBesideAxis(double half, const std::string& mark, double leftX, double rightX,
                          const std::string& value) const {
        return MarkOnRow(mark, s.xC + u, s.xC - half, s.xC + half, {{leftX, value}, {rightX, value}},
                         {s.xC - half, s.xC, s.xC + half}, dwg.m_textHeight, u);
    }

    CRebarDrawing& dwg;
    const TwoSpanSection& s;
    DimensionChain pen{dwg};
    const double u = s.u;
    const double xL = s.xL, xR = s.xR, xC = s.xC, xLi = s.xLi, xRi = s.xRi, xMl = s.xMl, xMr = s.xMr;
    const double yT = s.yT, yB = s.yB, yTi = s.yTi, yBi = s.yBi;
    const double g = 2 * u, e = 1.5 * u;
    // The room the bar layers' values take beside their short dimensions:
    // each text's run in the widest font a reader may show it in, and a unit.
    const double wA = WidestRun(s.aWText, dwg.m_textHeight) + u;
    const double wO = WidestRun(s.aOText, dwg.m_textHeight) + u;
    const double wI = WidestRun(s.aIText, dwg.m_textHeight) + u;
    const double t1 = std::tan(s.theta / 2) * g;
    const double t2 = std::tan((kRightAnglePi4 - s.theta) / 2) * g;
    const double Y3 = std::max(yB + s.h9 + g, yBi + 7 * u);
    const double c2 = Y3 - yBi - g;
    const bool boss = s.A3 != 0;
    // A frame without a bottom boss (B3 = 0) has no chamfer dimensions.
    const bool chamfer = s.B3 != 0;
    const double a = s.A3 > 0 && s.A3 < 5 * u ? 5 * u : s.A3;
    const double hb = s.B1 < 9 * u ? 5 * u : 8 * u;
    const double dL = s.xHT - xLi;
    const double dM = xMl - s.xMT;
    const double yb0 = yB - g - e;
    const std::string A1 = Num(s.A1), B1 = Num(s.B1), A3 = Num(s.A3), B3 = Num(s.B3);
    const double yTop = yTi - g, yBot = yBi + g;
    const double y1 = s.yHM - t2;
};

SectionDims2::SectionDims2(CRebarDrawing& drawing, const TwoSpanSection& section) : dwg(drawing), s(section) {
    dwg.m_layer = "B";
    dwg.m_plineWidth = 0;
    dwg.m_textHeight = 2.5 * u;
    dwg.m_textAngle = 0;
}

void SectionDims2::Outline() {
    auto outline = [&](std::initializer_list<std::pair<double, double>> points) {
        dwg.WritePolyline(points, Code(PolylineFlag::Open), 0, "B", Code(Colour::ByLayer));
    };
    outline({{xL - g, yT + g}, {xR + g, yT + g}, {xR + g, yB - g}, {xL - g, yB - g}, {xL - g, yT + g}});
    if (!boss) {
        outline({{s.xHT + t1, yTop}, {s.xMT - t1, yTop}, {xMl - g, s.yHM - t2}, {xMl - g, Y3}, {xMl - g - c2, yBot},
                 {xLi + g + c2, yBot}, {xLi + g, Y3}, {xLi + g, s.yHL - t2}, {s.xHT + t1, yTop}});
        outline({{xMr + dM + t1, yTop}, {xRi - dL - t1, yTop}, {xRi - g, s.yHL - t2}, {xRi - g, Y3},
                 {xRi - g - c2, yBot}, {xMr + g + c2, yBot}, {xMr + g, Y3}, {xMr + g, s.yHM - t2},
                 {xMr + dM + t1, yTop}});
    } else {
        outline({{s.xHT + t1, yTop}, {s.xMT - t1, yTop}, {xMl - g, s.yHM - t2}, {xMl - g, Y3}, {xMl - g - a, Y3},
                 {xMl - g - a - c2, yBot}, {xLi + g + a + c2, yBot}, {xLi + g + a, Y3}, {xLi + g, Y3},
                 {xLi + g, s.yHL - t2}, {s.xHT + t1, yTop}});
        outline({{xMr + dM + t1, yTop}, {xRi - dL - t1, yTop}, {xRi - g, s.yHL - t2}, {xRi - g, Y3},
                 {xRi - g - a, Y3}, {xRi - g - a - c2, yBot}, {xMr + g + a + c2, yBot}, {xMr + g + a, Y3},
                 {xMr + g, Y3}, {xMr + g, s.yHM - t2}, {xMr + dM + t1, yTop}});
    }
}

double SectionDims2::OffBars(double x, double y, const std::string& value, double lo, double hi) const {
    // A bar through the core of the value moves it, to a place where no line
    // runs into it or comes within a little beyond its end.
    const double h = dwg.m_textHeight, run = WidestRun(value, h), inset = 0.1 * h, core = 0.15 * h, gap = 0.5 * u;
    auto struck = [&](double p, const std::vector<HeardMarks::Segment>& lines, bool inCore = false) {
        const HeardMarks::Box box = inCore ? HeardMarks::Box{p + core, y + core, p + run - core, y + h - core}
                                           : HeardMarks::Box{p, y + inset, p + run + inset, y + h - inset};
        return std::any_of(lines.begin(), lines.end(), [&](const HeardMarks::Segment& l) { return RunsInto(l, box); });
    };
    if (HearingStep() || !struck(x, s.bars, true)) return x;
    // The cells' dimensions as drawn, this value where it was asked for.
    const double px = dwg.m_x, py = dwg.m_y, px2 = dwg.m_x2, py2 = dwg.m_y2;
    const std::string text = dwg.m_text;
    const CellMarks2 cells = CellMarksOf2(dwg, s);
    dwg.m_x = px, dwg.m_y = py, dwg.m_x2 = px2, dwg.m_y2 = py2;
    dwg.m_text = text;
    std::vector<HeardMarks::Segment> lines = s.bars;
    lines.insert(lines.end(), s.drawn.lines.begin(), s.drawn.lines.end());
    lines.insert(lines.end(), cells.lines.begin(), cells.lines.end());
    std::vector<HeardMarks::Box> texts = s.drawn.values;
    for (const HeardMarks::Box& v : cells.values)
        if (std::fabs(v.x0 - x) > 1e-6 || std::fabs(v.y0 - y) > 1e-6) texts.push_back(v);
    // The nearest place along the row by half units, right before left.
    auto at = [&](int n) { return n > 0 ? x + n * 0.5 * u : x - -n * 0.5 * u; };
    const std::optional<int> k = zum::core::NearestClearStep(1, 60, {1, -1}, [&](int n) {
        const double p = at(n);
        if (p < lo || p + run > hi || struck(p, lines)) return false;
        return std::none_of(texts.begin(), texts.end(), [&](const HeardMarks::Box& v) {
            return v.x0 < p + run + gap && p - gap < v.x1 && v.y0 < y + h + gap && y - gap < v.y1;
        });
    });
    return k ? at(*k) : x;
}

void SectionDims2::HaunchHeight(double x, double m, bool leftOfLine) {
    if (s.B1 < 9 * u)
        pen.Text(leftOfLine ? x - 8 * u : x + e, m - 1.5 * u, B1);
    else
        pen.Text(x - u, m - 3 * u, B1, 90);
}

void SectionDims2::BossHeight(double x, bool leftOfLine) {
    const double m = yBot + c2 / 2;
    if (c2 < 10 * u)
        pen.Text(leftOfLine ? x - 8.5 * u : x + e, m - 1.3 * u, B3);
    else
        pen.Text(leftOfLine ? x - e : x - u, m - 3.5 * u, B3, 90);
}

bool SectionDims2::LeftCellBossHeightsMeet() const {
    if (!chamfer || c2 >= 10 * u) return false;
    const double bossRun = boss ? a : 0, run = WidestRun(B3, dwg.m_textHeight);
    const double xSide = xLi + g + bossRun + c2 + 7 * u, xMiddle = xMl - g - bossRun - c2 - 5 * u;
    const double sideValue = xSide + e, middleValue = xMiddle - 8.5 * u;
    const bool onOneAnother = sideValue < middleValue + run && middleValue < sideValue + run;
    return onOneAnother || middleValue < xSide || sideValue + run > xMiddle;
}

void SectionDims2::LeftCellHaunches() {
    // Side-wall haunch of the left cell.
    {
        const double xh = s.xHT + t1;
        pen.Line(xLi + g + e, y1, xh + hb + e, y1);
        const double x = xh + hb;
        pen.TickV(x, y1);
        pen.Line(x, y1, x, yTop);
        HaunchHeight(x, (y1 + yTop) / 2, false);
        pen.TickV(x, yTop);
        pen.Line(xh, yTop - e, xh, y1 - 7 * u - e);
        const double y = y1 - 7 * u;
        // A value wider than its haunch stands right of the toe's extension line.
        pen.Horizontal(xh, xLi + g, y, A1,
                       OffBars(Wider(A1, s.A1) ? xh + u : (xh + xLi + g) / 2 - 3 * u, y + u, A1, xLi + g, xMl - g),
                       y + u);
    }
    // Boss at the side wall of the left cell: its length, then its chamfer.
    // In a low cell the extension line of the haunch's toe reaches down to
    // the boss's rows; a value it would run through moves along its row
    // beside it, clear of the other upright lines of its row too (the
    // chamfer's row has the boss's end line through it).
    const double xh = s.xHT + t1, yToe = y1 - 7 * u - e;
    auto besideToe = [&](double x, double y, const std::string& value, std::vector<double> lines) {
        if (yToe >= y + dwg.m_textHeight || yTop - e <= y) return x;
        lines.push_back(xh);
        return ClearOfLines(x, value, lines, xLi + g, xMl - g, dwg.m_textHeight, u);
    };
    double xd = xLi + g;
    if (boss) {
        const double y = Y3 + 10 * u;
        pen.Horizontal(xd, xd + a, y, A3,
                       OffBars(besideToe(a < 10 * u ? xd + e : xd + a / 2 - 3.5 * u, y + e, A3, {}), y + e, A3,
                               xLi + g, xMl - g),
                       y + e);
        pen.Line(xd + a, y + u, xd + a, Y3 + e);
        xd += a;
    }
    if (chamfer) {
        const double y = Y3 + 5 * u;
        const std::vector<double> bossEnd = boss ? std::vector<double>{xd} : std::vector<double>{};
        pen.Horizontal(xd, xd + c2, y, B3, besideToe(c2 < 10 * u ? xd + e : xd + c2 / 2 - 3.5 * u, y + e, B3, bossEnd),
                       y + e);
        pen.Line(xd + c2, y + u, xd + c2, yBot + e);
        pen.Line(xd + e, Y3, xd + c2 + 8.5 * u, Y3);
        const double x = xd + c2 + 7 * u;
        pen.TickV(x, Y3);
        pen.Line(x, Y3, x, yBot);
        if (LeftCellBossHeightsMeet())
            pen.Text(x - e - WidestRun(B3, dwg.m_textHeight), yBot + c2 / 2 - 1.3 * u, B3);
        else
            BossHeight(x, false);
        pen.TickV(x, yBot);
    }
}

void SectionDims2::RightCellHaunches() {
    // Middle-wall haunch of the right cell.
    {
        const double xq = xMr + dM + t1;
        pen.Line(xMr + g + e, y1, xq + hb + e, y1);
        const double x = xq + hb;
        pen.TickV(x, y1);
        pen.Line(x, y1, x, yTop);
        HaunchHeight(x, (y1 + yTop) / 2, false);
        pen.TickV(x, yTop);
        pen.Line(xq, yTop - e, xq, y1 - 7 * u - e);
        const double y = y1 - 7 * u;
        pen.Horizontal(xq, xMr + g, y, A1,
                       OffBars(Wider(A1, s.A1) ? xq + u : (xq + xMr + g) / 2 - 4 * u, y + u, A1, xMr + g, xRi - g),
                       y + u);
    }
    // Middle-wall haunch of the left cell, where the cell has room for it.
    if (s.H - s.D1 - s.D2 >= 70 * u && s.Ln - 2 * s.A1 >= 45 * u) {
        const double xh = s.xMT - t1, y = y1 - 7 * u;
        // A value wider than its haunch stands left of the toe's extension line.
        pen.Horizontal(xMl - g, xh, y, A1,
                       OffBars(Wider(A1, s.A1) ? xh - u - TextRunTrueType(A1, dwg.m_textHeight)
                                               : (xMl - g + xh) / 2 - 4 * u,
                               y + u, A1, xLi + g, xMl - g),
                       y + u);
        pen.Line(xh, y - e, xh, yTop - e);
        const double x = xh - 7 * u;
        pen.TickV(x, yTop);
        pen.Line(x, yTop, x, y1);
        HaunchHeight(x, (y1 + yTop) / 2, true);
        pen.TickV(x, y1);
        pen.Line(x - e, y1, xMl - g - e, y1);
    }
    // Bosses at the middle wall of the left cell and at the right side wall.
    for (const double xEdge : {xMl - g, xRi - g}) {
        double xe = xEdge;
        if (boss) {
            const double y = Y3 + 10 * u, lo = xEdge == xMl - g ? xLi + g : xMr + g;
            pen.Horizontal(xe, xe - a, y, A3,
                           OffBars(a < 10 * u ? xe - 8.5 * u : xe - a / 2 - 3.5 * u, y + e, A3, lo, xEdge), y + e);
            pen.Line(xe - a, y + u, xe - a, Y3 + e);
            xe -= a;
        }
        if (!chamfer) continue;
        const double y = Y3 + 5 * u;
        pen.Horizontal(xe, xe - c2, y, B3, c2 < 10 * u ? xe - 8.5 * u : xe - c2 / 2 - 3.5 * u, y + e);
        pen.Line(xe - c2, y + u, xe - c2, yBot + e);
        const bool outer = xEdge == xMl - g && LeftCellBossHeightsMeet();
        pen.Line(xe - e, Y3, outer ? xe - c2 - 8.5 * u : xe - c2 - 6.5 * u, Y3);
        const double x = outer ? xe - c2 - 7 * u : xe - c2 - 5 * u;
        pen.TickV(x, Y3);
        pen.Line(x, Y3, x, yBot);
        BossHeight(x, !outer);
        pen.TickV(x, yBot);
    }
}

void SectionDims2::LeftCornerBelow() {
    // Bottom chains. The left corner bar's legs, its companions' offset.
    pen.Line(xL, yb0, xL, yb0 - 21 * u - e);
    double y = yb0 - 14 * u;
    pen.Horizontal(xL, xL + s.a11, y, Num(s.a11), xL + s.a11 / 2 - 4 * u, y + u);
    pen.Line(xL + s.a11, y - e, xL + s.a11, y - e + 7 * u);
    y = yb0 - 7 * u;
    pen.TickH(xL, y);
    if (s.q < 8 * u) {
        pen.Line(xL, y, xL + s.q + 8 * u, y);
        pen.Text(xL + s.q + 1.5 * u, y + u, Num(s.q));
    } else {
        pen.Line(xL, y, xL + s.q, y);
        pen.Text(xL + s.q / 2 - 3.2 * u, y + u, Num(s.q));
    }
    pen.TickH(xL + s.q, y);
    pen.Line(xL + s.q, y - e, xL + s.q, yb0);
}

void SectionDims2::LeftCoverBelow() {
    // Cover of the left side wall at both faces.
    pen.Line(xL - g, yb0, xL - g, yb0 - 35 * u - e);
    const double y = yb0 - 21 * u;
    pen.TickH(xL - g, y);
    pen.Line(xL - g - wA, y, xL, y);
    pen.Text(xL - g - wA, y + u, s.aWText);
    pen.TickH(xL, y);
    pen.TickH(xLi, y);
    pen.Line(xLi, y - e, xLi, y - e + 7 * u);
    pen.Line(xLi + g, y - e + 7 * u, xLi + g, y - e - 7 * u);
    pen.TickH(xLi + g, y);
    pen.Line(xLi + g + wA, y, xLi, y);
    pen.Text(xLi + 2 * g, y + u, s.aWText);
}

void SectionDims2::SpansBelow() {
    // Walls and spans, then the frame length.
    {
        const double y = yb0 - 28 * u;
        pen.Horizontal(xL - g, xR + g, y);
        pen.Text((xLi - xL) / 2 + xL - 3 * u, y + u, Num(s.H1));
        pen.TickH(xLi + g, y);
        pen.Text(xLi + g + s.Ln / 2 - 5 * u, y + u, Num(s.Ln));
        pen.TickH(xMl - g, y);
        pen.Line(xMl - g, y - e, xMl - g, y - e + 14 * u);
        pen.Line(xMr + g, y - e + 14 * u, xMr + g, y - e);
        pen.TickH(xMr + g, y);
        pen.Text(xC - 3 * u, y + u, Num(s.H2));
        pen.Text(xMr + s.Ln / 2 - 5 * u, y + u, Num(s.Ln));
        pen.TickH(xRi - g, y);
        pen.Text(xR - (xR - xRi) / 2 - 3 * u, y + u, Num(s.H1));
        pen.Line(xR + g, yb0, xR + g, yb0 - 35 * u - e);
        const double yl = yb0 - 35 * u;
        pen.Horizontal(xR + g, xL - g, yl);
        pen.Text(xC - 5 * u, yl + u, Num(s.L));
    }
    // Cover of the middle wall at both faces.
    {
        const double y = yb0 - 21 * u;
        pen.Line(xMl - g - wA, y, xMl, y);
        pen.Text(xMl - g - wA, y + u, s.aWText);
        pen.TickH(xMl - g, y);
        pen.TickH(xMl, y);
        pen.Line(xMl, y - e, xMl, y - e + 7 * u);
        pen.Line(xMr, y - e + 7 * u, xMr, y - e);
        pen.TickH(xMr, y);
        pen.Line(xMr, y, xMr + g + wA, y);
        pen.TickH(xMr + g, y);
        pen.Text(xMr + 2 * g, y + u, s.aWText);
    }
    // Centre line of the middle wall: long dashes with dots between them.
    {
        double y = yB - g - 21 * u;
        pen.Line(xC, y, xC, yB - g - 7 * u);
        y = yB - g - 7 * u;
        const int dashes = CountOf(s.H / (23 * u));
        for (int j = 1; j <= dashes; ++j) {
            pen.Line(xC, y + 2 * u, xC, y + 2.5 * u);
            pen.Line(xC, y + 4.5 * u, xC, y + 23.5 * u);
            y += 23.5 * u;
        }
        pen.Line(xC, y + 2 * u, xC, y + 2.5 * u);
        pen.Line(xC, y + 4.5 * u, xC, yT + 23.5 * u);
    }
}

void SectionDims2::MiddleBarsBelow() {
    // The middle bars under the boss: half lengths of the auxiliary bent
    // bars with their numbers, and the boss bar N9.
    auto halfChain = [&](int level, double half, const TwoSpanSection::AuxChain& bar) {
        const double y = yb0 - 7 * level * u;
        pen.Line(xC - half, y + 7 * u, xC - half, y - e);
        pen.TickH(xC - half, y);
        pen.Line(xC - half, y, xC + half, y);
        pen.Text(xC - half / 2 - 6 * u, y + u, bar.half);
        pen.Text(xC + half / 2 - 2 * u, y + u, bar.half);
        pen.Text(MarkBesideAxis(half, "(" + bar.number + ")", xC - half / 2 - 6 * u, xC + half / 2 - 2 * u, bar.half),
                 y + 1.5 * u, "(" + bar.number + ")");
        pen.TickH(xC, y);
        pen.TickH(xC + half, y);
        pen.Line(xC + half, y + 7 * u, xC + half, y - e);
    };
    auto n9Chain = [&](int level) {
        const double y = yb0 - 7 * level * u;
        pen.Line(xC - s.w9, y + 7 * u, xC - s.w9, y - e);
        pen.Line(xC + s.w9, y + 7 * u, xC + s.w9, y - e);
        pen.TickH(xC + s.w9, y);
        pen.Line(xC + s.w9, y, xC - s.w9, y);
        pen.Text(xC - s.w9 / 2 - 4 * u, y + u, Num(s.w9));
        pen.Text(xC + s.w9 / 2 - 4 * u, y + u, Num(s.w9));
        pen.TickH(xC - s.w9, y);
        pen.TickH(xC, y);
    };
    const bool g34 = dwg.AuxBarPresent(34), g35 = dwg.AuxBarPresent(35);
    if (g34 && g35) {
        halfChain(1, s.bB2, s.g35);
        halfChain(2, s.bB2 + s.gB, s.g34);
    } else if (g35 && s.w9 > s.bB2) {
        halfChain(1, s.bB2, s.g35);
        n9Chain(2);
    } else if (g35) {
        n9Chain(1);
        halfChain(2, s.bB2, s.g35);
    } else if (g34) {
        n9Chain(1);
        halfChain(2, s.bB2 + s.gB, s.g34);
    } else {
        n9Chain(1);
    }
}

void SectionDims2::RightChainsBelow() {
    // The right corner bar's legs and its companions' offset; the offset's
    // text moves outside a line shorter than 530 mm.
    {
        pen.Line(xR, yb0, xR, yb0 - 21 * u - e);
        double y = yb0 - 14 * u;
        pen.Horizontal(xR, xR - s.a11, y, Num(s.a11), xR - s.a11 / 2 - 4 * u, y + u);
        pen.Line(xR - s.a11, y - e, xR - s.a11, y + 7 * u);
        y = yb0 - 7 * u;
        pen.TickH(xR, y);
        if (s.q < 530) {
            pen.Line(xR, y, xR - s.q - 8 * u, y);
            pen.Text(xR - s.q - 8 * u, y + u, Num(s.q));
        } else {
            pen.Line(xR, y, xR - s.q, y);
            pen.Text(xR - s.q / 2 - 3.2 * u, y + u, Num(s.q));
        }
        pen.TickH(xR - s.q, y);
        pen.Line(xR - s.q, y - e, xR - s.q, yb0);
    }
    // Cover of the right side wall at both faces.
    {
        const double y = yb0 - 21 * u;
        pen.TickH(xR, y);
        pen.TickH(xR + g, y);
        pen.Line(xR, y, xR + g + wA, y);
        pen.Text(xR + 2 * g, y + u, s.aWText);
        pen.Text(xRi - g - wA, y + u, s.aWText);
        pen.Line(xRi - g - wA, y, xRi, y);
        pen.TickH(xRi - g, y);
        pen.Line(xRi - g, y - 7 * u - e, xRi - g, y + 7 * u - e);
        pen.Line(xRi, y + 7 * u - e, xRi, y - e);
        pen.TickH(xRi, y);
    }
}

void SectionDims2::ChainsLeft() {
    const double x1 = xL - g - 7 * u;
    pen.Line(xL - g - e, yB, xL - g - e - 14 * u, yB);
    pen.TickV(x1, yB);
    pen.TickV(x1, yB - g);
    pen.Line(x1, yB - g - wI, x1, yB + s.a11);
    pen.Text(x1 - u, yB - g - wI, s.aOText, 90);
    pen.Text(x1 - u, yB + s.a11 / 2 - 4 * u, Num(s.a11), 90);
    pen.TickV(x1, yB + s.a11);
    pen.Line(x1 - e, yB + s.a11, xL - g - 3 * u, yB + s.a11);

    const double x2 = xL - g - 21 * u;
    pen.Line(xL - g - e, yB - g, xL - g - e - 21 * u, yB - g);
    pen.TickV(x2, yB - g);
    pen.Line(x2, yB - g, x2, yT + g);
    pen.Text(x2 - u, yB - g + s.H / 2 - 3 * u, Num(s.H), 90);
    pen.TickV(x2, yT + g);
    pen.Line(x2 - e, yT + g, xL - g - e, yT + g);

    pen.Line(xL - g - e, yT, xL - g - e - 14 * u, yT);
    pen.TickV(x1, yT);
    pen.TickV(x1, yT + g);
    pen.Line(x1, yT + g + wO, x1, yT - s.p15y);
    pen.Text(x1 - u, yT + 2 * g, s.aOText, 90);
    pen.Text(x1 - u, yT - s.p15y / 2 - 4 * u, Num(s.p15y), 90);
    pen.TickV(x1, yT - s.p15y);
    pen.Line(x1 - e, yT - s.p15y, xL - g - 3 * u, yT - s.p15y);

    const double x4 = xL - g - 14 * u;
    pen.Vertical(x4, yT, yB);
    pen.TickV(x4, s.y0);
    pen.Line(x4 - e, s.y0, x4 + 0.5 * u, s.y0);
    // The lowest dot's distance from the bottom face over the higher of the
    // two: a dot below the face (a wide cover) has it over the face's
    // extension line, which ran through its figures.
    pen.Text(x4 - u, std::max(s.y0, yB) + e, s.y0Text, 90);
    pen.Text(x4 - u, yB + s.H / 2 - 18 * u,
                "N26 @" + Num(s.ZD) + "X" + s.nwText + "=" + s.nwSpanText, 90);
    pen.Text(x4 - u, s.yN - 8 * u, s.yNText, 90);
    pen.TickV(x4, s.yN);
    pen.Line(x4 - e, s.yN, x4 + 0.5 * u, s.yN);
}

void SectionDims2::ChainsRight() {
    const double x5 = xR + 2 * g + 21 * u;
    pen.Line(xR + g + e, yB - g, xR + 2 * g + e + 21 * u, yB - g);
    pen.Vertical(x5, yB - g, yT + g);
    pen.Line(x5 + e, yT + g, xR + g + e, yT + g);
    pen.Text(x5 - u, yT + g - s.H / 2 - 3 * u, Num(s.H), 90);

    const double x6 = xR + 2 * g + 7 * u;
    pen.Line(xR + g + e, yT, xR + 2 * g + e + 7 * u, yT);
    pen.TickV(x6, yT);
    pen.TickV(x6, yT + g);
    pen.Line(x6, yT, x6, yT + g + wO);
    pen.Text(x6 - u, yT + 2 * g, s.aOText, 90);
    pen.Text(x6 - u, yTi - g - wI, s.aIText, 90);
    pen.Line(x6, yTi - g - wI, x6, yTi);
    pen.TickV(x6, yTi - g);
    pen.TickV(x6, yTi);
    pen.Line(x6 + e, yTi, xR + g + e, yTi);

    const double x7 = xR + 2 * g + 14 * u;
    pen.Line(xR + g + e, yTi - g, xR + 2 * g + e + 14 * u, yTi - g);
    pen.Vertical(x7, yTi - g, yT + g);
    pen.Text(x7 - u, yT - s.gT / 2 - 3.5 * u, Num(s.D1), 90);
    pen.Text(x7 - u, yB + s.gB / 2 - 3.5 * u, Num(s.D2), 90);
    pen.Vertical(x7, yB - g, yBi + g);
    pen.Line(x7 + e, yBi + g, xR + g + e, yBi + g);

    // The room below the bottom face is measured for the aI text,
    // although aO stands there.
    const double x8 = x6;
    pen.Line(xR + g + e, yBi, xR + 2 * g + e + 7 * u, yBi);
    pen.TickV(x8, yBi);
    pen.Line(x8, yBi, x8, yBi + g + wI);
    pen.TickV(x8, yBi + g);
    pen.Text(x8 - u, yBi + 2 * g, s.aIText, 90);
    pen.Text(x8 - u, yB - g - 5.2 * u, s.aOText, 90);
    pen.Line(x8, yB - g - 5.2 * u, x8, yB);
    pen.TickV(x8, yB - g - 5.2 * u + wI);
    pen.TickV(x8, yB);
    pen.Line(x8 + e, yB, xR + g + e, yB);
}

void SectionDims2::ChainsAbove() {
    {
        const double yd = yT + g + 6 * u, s16 = s.s16;
        const std::string ties = StrFormat("3@%.0lf", s16);
        pen.Line(xL, yT + g + e, xL, yT + g + e + 6 * u);
        // Ties closer than their value is wide (a short haunch) have it
        // outside their chain, beyond the frame's face and its tick.
        const double wT = TextRunTrueType(ties, dwg.m_textHeight);
        const bool outside = wT > 3 * s16 - u;
        pen.Horizontal(xL, xL + 3 * s16, yd, ties, outside ? xL - 2 * u - wT : xL + 1.5 * s16 - 5 * u, yd + u);
        pen.Line(xL + 3 * s16, yd + e, xL + 3 * s16, yT + g + e);
        pen.Line(xR, yT + g + e, xR, yT + g + e + 6 * u);
        pen.Horizontal(xR, xR - 3 * s16, yd, ties, outside ? xR + 2 * u : xR - 1.5 * s16 - 5 * u, yd + u);
        pen.Line(xR - 3 * s16, yd + e, xR - 3 * s16, yT + g + e);

        const double w10 = s.e10, yn = yT + 22 * u;
        pen.Line(xC - w10, yT + 16.5 * u, xC - w10, yT + 23.5 * u);
        pen.TickH(xC - w10, yn);
        pen.Line(xC - w10, yn, xC + w10, yn);
        pen.Text(xC - w10 / 2 - 5 * u, yn + u, Num(w10));
        pen.Text(xC + w10 / 2 - 5 * u, yn + u, Num(w10));
        pen.TickH(xC, yn);
        pen.TickH(xC + w10, yn);
        pen.Line(xC + w10, yn + e, xC + w10, yT + 16.5 * u);
    }
    // A chain of a half length each side of the centre line at y; its
    // extension lines rise from yFoot, the left one by `rise`. A half too
    // short for its value between the axis and its extension line (G29
    // whose cranks meet over the axis) has it outside, beyond that line.
    auto topChain = [&](double half, double y, double yFoot, double rise, const TwoSpanSection::AuxChain& bar) {
        pen.Line(xC - half, yFoot, xC - half, yFoot + rise);
        pen.TickH(xC - half, y);
        pen.Line(xC - half, y, xC + half, y);
        const bool outside = half < 8 * u;
        const double leftX = outside ? xC - half - 7 * u : xC - half / 2 - 6 * u;
        const double rightX = outside ? xC + half + 1.5 * u : xC + half / 2 - 2 * u;
        pen.Text(leftX, y + u, bar.half);
        pen.Text(rightX, y + u, bar.half);
        pen.Text(MarkBesideAxis(half, "(" + bar.number + ")", leftX, rightX, bar.half), y + 1.5 * u,
                 "(" + bar.number + ")");
        pen.TickH(xC, y);
        pen.TickH(xC + half, y);
        pen.Line(xC + half, y + e, xC + half, yFoot);
    };
    if (dwg.AuxBarPresent(30)) topChain(s.bT2, yT + 15 * u, yT + 9.5 * u, 7 * u, s.g30);
    if (dwg.AuxBarPresent(29)) topChain(s.g29Top, yT + g + 6 * u, yT + g + e, 6 * u, s.g29);
}

}  // namespace

CellMarks2 CellMarksOf2(CRebarDrawing& dwg, const TwoSpanSection& s) {
    return HearStep(dwg, [&dwg, &s] {
        SectionDims2 dims(dwg, s);
        dims.LeftCellHaunches();
        dims.RightCellHaunches();
    });
}

CellMarks2 ChainsBelowMarksOf2(CRebarDrawing& dwg, const TwoSpanSection& s) {
    return HearStep(dwg, [&dwg, &s] {
        SectionDims2 dims(dwg, s);
        dims.LeftCornerBelow();
        dims.LeftCoverBelow();
        dims.SpansBelow();
        dims.MiddleBarsBelow();
        dims.RightChainsBelow();
    });
}

void DrawSectionDimensions2(CRebarDrawing& dwg, const TwoSpanSection& s) {
    SectionDims2 dims(dwg, s);
    dims.Outline();
    dims.LeftCellHaunches();
    dims.RightCellHaunches();
    dims.LeftCornerBelow();
    dims.LeftCoverBelow();
    dims.SpansBelow();
    dims.MiddleBarsBelow();
    dims.RightChainsBelow();
    dims.ChainsLeft();
    dims.ChainsRight();
    dims.ChainsAbove();
}
