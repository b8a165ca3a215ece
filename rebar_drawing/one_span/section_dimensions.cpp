// The concrete outlines, the centre line and the dimension chains of the
// single-span section. The outlines are drawn schematically 2 paper units
// outside the bar lines; the dimensions are measured on that outline while
// their texts show the structure's values.
#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

#include "core/angle_factors.h"
#include "core/dxf_entry_points.h"
#include "core/sheet_kit/turned_box.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dimension_chain.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/row_mark.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/one_span/section_geometry.h"

using zum::core::kRightAnglePi4;
using zum::rebar_drawing::ClearOfLines;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::DimensionChain;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::TextRunTrueType;

namespace {

using platform::StrFormat;


// How far a cover text of height h standing on an extension line reaches
// along it: its run in the widest font a reader may show it in, and a unit.
double Run(const std::string& text, double h, double u) { return WidestRun(text, h) + u; }

// The outlines and dimension chains of the section, one block a step. The
// members are the places and texts every block measures from.
class SectionDims1 {
public:
    SectionDims1(CRebarDrawing& drawing, const OneSpanSection& section);

    // The frame's outline and the cell's inside it, with the haunches and
    // the bottom boss.
    void Outline();
    // The haunch and boss chains of the left cell corner, then the same at
    // the right corner when the cell is wide enough.
    void LeftCornerChains();
    void RightCornerChains();
    // The centre line of the section.
    void CentreLine();
    // Below the section: the haunch stirrup spacing and leg, the covers, the
    // walls and clear span, the overall length.
    void ChainsBelow();
    // Left and right of the section: the heights, slab thicknesses, covers
    // and the wall's distribution bars, texts upright.
    void ChainsLeft();
    void ChainsRight();
    // Above the section: the haunch stirrup spacing at both ends and the
    // haunch bar's extent.
    void ChainsAbove();

private:
    // Whether a piece of this length is too short for its value between its
    // extension lines (half a unit clear each side).
    bool NarrowerThanValue(double length) const {
        return length < TextRunTrueType(Num(length), dwg.m_textHeight) + u;
    }
    // An upright line of a corner's chains: at x, from y0 up to y1.
    struct Upright {
        double x, y0, y1;
    };
    // The upright lines of the haunch and boss chains at a corner whose
    // wall face is at xa, dir 1 at the left wall and -1 at the right: the
    // haunch height's chain at xv, the extension line at the haunch's toe,
    // and those of the boss's length and chamfer with the chamfer height's
    // chain.
    std::vector<Upright> CornerUprights(double xa, double dir, double xv, double xToe) const;
    // The start of a value written at (x, y) on a row of the corner's
    // chains: x, or where an upright line runs through it (a low cell brings
    // the haunch's rows down to the boss's), beside the nearest upright
    // that leaves it clear, within the cell.
    double BesideUprights(double x, double y, const std::string& value, const std::vector<Upright>& uprights) const;

    CRebarDrawing& dwg;
    const OneSpanSection& s;
    const double u = s.u;
    const double o = 2 * u, g = 1.5 * u;
    const double tH = std::tan(s.theta / 2) * o;
    const double tV = std::tan((kRightAnglePi4 - s.theta) / 2) * o;
    const double hb2 = s.B3 >= 5 * u ? s.B3 : 5 * u;
    double bl = s.A3 >= 5 * u ? s.A3 : 5 * u;
    const double x0 = s.x0, xR = s.xR, yT = s.yT, yB = s.yB, yTi = s.yTi, yBi = s.yBi;
    const double xLWi = s.xLWi, xRWi = s.xRWi;
    const std::string cwText = Num(s.cw), ctText = Num(s.ct), ciText = Num(s.ci);
    const double w = WidestRun(cwText, dwg.m_textHeight) + 2 * u;
    // The bottom haunch bar's leg and its stirrup spacing, as the chains write them.
    const std::string sb = Num(s.sb), cb = Num(s.cb);
    DimensionChain c{dwg};
    // The haunch height, the row of its width and the rows of the boss's
    // length and chamfer, shared by the chains of both corners.
    const double d = (yTi - o) - (s.yHR - tV);
    const double ya = s.yHR - tV - 6 * u;
    const double y3 = yBi + hb2 + 12 * u, y4 = yBi + hb2 + 7 * u;
    // A frame without a bottom boss (B3 = 0) has no boss dimensions.
    const bool boss = s.B3 != 0;
};

SectionDims1::SectionDims1(CRebarDrawing& drawing, const OneSpanSection& section) : dwg(drawing), s(section) {
    if (s.A3 == 0) bl = 0;
}

void SectionDims1::Outline() {
    dwg.m_layer = "B";
    dwg.m_plineWidth = 0;
    dwg.WritePolyline({{x0 - o, yT + o}, {xR + o, yT + o}, {xR + o, yB - o}, {x0 - o, yB - o}, {x0 - o, yT + o}},
                      Code(PolylineFlag::Open), 0, "B", Code(Colour::ByLayer));
    const std::pair<double, double> p0{s.xHL + tH, yTi - o};
    const std::pair<double, double> p1{s.xHR - tH, yTi - o}, p2{xRWi - o, s.yHR - tV},
        p3{xRWi - o, yBi + o + hb2};
    if (s.A3 == 0) {
        const double p5x = xLWi + o + hb2;
        dwg.WritePolyline({p0, p1, p2, p3, {p3.first - hb2, yBi + o}, {p5x, yBi + o}, {p5x - hb2, yBi + o + hb2},
                           {p5x - hb2, s.yHR - tV}, p0},
                          Code(PolylineFlag::Open), 0, "B", Code(Colour::ByLayer));
    } else {
        const double p4x = p3.first - bl, p6x = xLWi + o + hb2 + bl;
        dwg.WritePolyline({p0, p1, p2, p3, {p4x, p3.second}, {p4x - hb2, yBi + o}, {p6x, yBi + o},
                           {p6x - hb2, yBi + o + hb2}, {xLWi + o, yBi + o + hb2}, {xLWi + o, s.yHR - tV}, p0},
                          Code(PolylineFlag::Open), 0, "B", Code(Colour::ByLayer));
    }
}

std::vector<SectionDims1::Upright> SectionDims1::CornerUprights(double xa, double dir, double xv,
                                                                double xToe) const {
    std::vector<Upright> uprights = {{xv, s.yHR - tV, yTi - o}, {xToe, ya - g, yTi - o - g}};
    if (s.A3 != 0) uprights.push_back({xa + dir * bl, y3 - 8.5 * u, y3 + u});
    if (boss) {
        uprights.push_back({xa + dir * (bl + hb2), yBi + o + g, y4 + u});
        uprights.push_back({xa + dir * (bl + hb2) + (dir > 0 ? 7 : -5) * u, yBi + o, yBi + o + hb2});
    }
    return uprights;
}

double SectionDims1::BesideUprights(double x, double y, const std::string& value,
                                    const std::vector<Upright>& uprights) const {
    const double h = dwg.m_textHeight;
    std::vector<double> through;
    for (const Upright& l : uprights)
        if (l.y0 < y + h && l.y1 > y) through.push_back(l.x);
    const double lo = xLWi + o, hi = xRWi - o;
    const double at = ClearOfLines(x, value, through, lo, hi, h, u);
    // A bar, tie or leader that runs into the value (a crowded low cell)
    // sends it along its row to the nearest place clear of the lines drawn
    // and the chains' lines, the uprights, and the texts drawn and the
    // chains' values (a dry run of the chains, in which it stays): beside an
    // upright, a text, or where a line crosses the row.
    const double run = WidestRun(value, h), inset = 0.1 * h, gap = 0.5 * u;
    auto struck = [&](double p, double margin, const std::vector<HeardMarks::Segment>& lines) {
        const HeardMarks::Box box{p + margin, y + margin, p + run - margin, y + h - margin};
        for (const HeardMarks::Segment& l : lines)
            if (RunsInto(l, box)) return true;
        return false;
    };
    if (HearingStep() || !struck(at, inset, s.drawn.lines)) return at;
    HeardMarks marks = AllChainMarks1(dwg, s);
    std::vector<HeardMarks::Segment> lines = s.drawn.lines;
    lines.insert(lines.end(), marks.lines.begin(), marks.lines.end());
    std::vector<HeardMarks::Box> texts = s.drawn.values;
    for (const HeardMarks::Box& v : marks.values)
        if (std::fabs(v.x0 - at) > 1e-6 || std::fabs(v.y0 - y) > 1e-6) texts.push_back(v);
    std::vector<double> sides = through;
    for (const HeardMarks::Segment& l : lines) {
        if (std::min(l.y1, l.y2) >= y + h || std::max(l.y1, l.y2) <= y) continue;
        if (l.y1 == l.y2) {
            sides.insert(sides.end(), {l.x1, l.x2});
            continue;
        }
        for (const double yy : {y, y + h}) {
            const double t = std::clamp((yy - l.y1) / (l.y2 - l.y1), 0.0, 1.0);
            sides.push_back(l.x1 + t * (l.x2 - l.x1));
        }
    }
    for (const HeardMarks::Box& v : texts)
        if (v.y0 < y + h + gap && v.y1 > y - gap) sides.insert(sides.end(), {v.x0, v.x1});
    double best = at;
    bool found = false;
    for (const double side : sides)
        for (const double p : {side - gap - run, side + gap}) {
            if (p < lo + gap || p + run > hi - gap || (found && std::fabs(p - x) >= std::fabs(best - x))) continue;
            if (std::any_of(through.begin(), through.end(),
                            [&](double line) { return line > p - gap && line < p + run + gap; }))
                continue;
            if (std::any_of(texts.begin(), texts.end(), [&](const HeardMarks::Box& v) {
                    return v.x0 < p + run + gap && p - gap < v.x1 && v.y0 < y + h + gap && y - gap < v.y1;
                }))
                continue;
            if (struck(p, -0.25 * u, lines)) continue;
            best = p;
            found = true;
        }
    return best;
}

void SectionDims1::LeftCornerChains() {
    double xv = s.xHL + tH + 7 * u;
    const std::vector<Upright> uprights = CornerUprights(xLWi + o, 1, xv, s.xHL + tH);
    c.Line(xLWi + o + g, s.yHR - tV, xv + g, s.yHR - tV);
    c.Vertical(xv, s.yHR - tV, yTi - o);
    if (d < 10 * u)
        c.Text(xv + g, yTi - o - d / 2 - g, Num(s.B1));
    else
        c.Text(xv - u, s.yHR - tV + d / 2 - 3.5 * u, Num(s.B1), 90);
    c.Line(s.xHL + tH, yTi - o - g, s.xHL + tH, ya - g);
    c.Horizontal(s.xHL + tH, xLWi + o, ya);
    // A haunch narrower than its value has the value beside it, clear of
    // the extension line at its toe.
    const double xA1 = NarrowerThanValue(s.A1) ? s.xHL + tH + g : (s.xHL + tH + xLWi + o) / 2 - 4 * u;
    c.Text(BesideUprights(xA1, ya + u, Num(s.A1), uprights), ya + u, Num(s.A1));
    double xa = xLWi + o;
    if (s.A3 != 0) {
        c.Horizontal(xa, xa + bl, y3);
        c.Text(BesideUprights(bl < 10 * u ? xa + g : xa + bl / 2 - 3.5 * u, y3 + g, Num(s.A3), uprights), y3 + g,
               Num(s.A3));
        c.Line(xa + bl, y3 + u, xa + bl, y3 + u - 9.5 * u);
    }
    if (boss) {
        c.Horizontal(xa + bl, xa + bl + hb2, y4);
        c.Text(BesideUprights(hb2 < 10 * u ? xa + bl + g : xa + bl + hb2 / 2 - 3.5 * u, y4 + g, Num(s.B3), uprights),
               y4 + g, Num(s.B3));
        c.Line(xa + bl + hb2, y4 + u, xa + bl + hb2, yBi + o + g);
        const double xv5 = xa + bl + hb2 + 7 * u;
        c.Line(xa + bl + g, yBi + o + hb2, xv5 + g, yBi + o + hb2);
        c.Vertical(xv5, yBi + o + hb2, yBi + o);
        if (hb2 < 10 * u)
            c.Text(xv5 + g, yBi + o + hb2 / 2 - g, Num(s.B3));
        else
            c.Text(xv5 - u, yBi + o + hb2 / 2 - 3.5 * u, Num(s.B3), 90);
    }
}

void SectionDims1::RightCornerChains() {
    if (s.Lc >= 110 * u) {
        const double xv = s.xHR - tH - 5 * u;
        const std::vector<Upright> uprights = CornerUprights(xRWi - o, -1, xv, s.xHR - tH);
        c.Line(xRWi - o - g, s.yHR - tV, xv - g, s.yHR - tV);
        c.Vertical(xv, s.yHR - tV, yTi - o);
        if (d < 10 * u)
            c.Text(xv - 9.5 * u, yTi - o - d / 2 - g, Num(s.B1));
        else
            c.Text(xv - u, s.yHR - tV + d / 2 - 3.5 * u, Num(s.B1), 90);
        c.Line(s.xHR - tH, yTi - o - g, s.xHR - tH, ya - g);
        c.Horizontal(s.xHR - tH, xRWi - o, ya);
        const double xA1 = NarrowerThanValue(s.A1)
                                ? s.xHR - tH - g - TextRunTrueType(Num(s.A1), dwg.m_textHeight)
                                : (s.xHR - tH + xRWi - o) / 2 - 4 * u;
        c.Text(BesideUprights(xA1, ya + u, Num(s.A1), uprights), ya + u, Num(s.A1));
        const double xa = xRWi - o;
        if (s.A3 != 0) {
            c.Horizontal(xa, xa - bl, y3);
            c.Text(BesideUprights(bl < 10 * u ? xRWi - o - 9 * u : xa - bl / 2 - 3.5 * u, y3 + g, Num(s.A3), uprights),
                   y3 + g, Num(s.A3));
            c.Line(xa - bl, y3 + u, xa - bl, y3 + u - 9.5 * u);
        }
        if (boss) {
            c.Horizontal(xa - bl, xa - bl - hb2, y4);
            c.Text(BesideUprights(hb2 < 10 * u ? xa - bl - 9 * u : xa - bl - hb2 / 2 - 3.5 * u, y4 + g, Num(s.B3),
                                  uprights),
                   y4 + g, Num(s.B3));
            c.Line(xa - bl - hb2, y4 + u, xa - bl - hb2, yBi + o + g);
            const double xv5 = xa - bl - hb2 - 5 * u;
            c.Line(xa - bl - g, yBi + o + hb2, xv5 - g, yBi + o + hb2);
            c.Vertical(xv5, yBi + o + hb2, yBi + o);
            if (hb2 < 10 * u) {
                // Beside the chain towards the middle, or over the chain's
                // top where the left chain's value stands there (a boss
                // reaching nearly to the middle).
                const double run = TextRunTrueType(Num(s.B3), dwg.m_textHeight);
                const double xl5 = xLWi + o + bl + hb2 + 7 * u + g, xt5 = xv5 - 9 * u;
                const bool taken = xt5 < xl5 + run + u && xl5 < xt5 + run + u;
                c.Text(xt5, taken ? yBi + o + hb2 + g : yBi + o + hb2 / 2 - g, Num(s.B3));
            } else {
                c.Text(xv5 - g, yBi + o + hb2 / 2 - 3.5 * u, Num(s.B3), 90);
            }
        }
    }
}

void SectionDims1::CentreLine() {
    // Centre line: long dash, gap, dot, gap.
    double y = yT + 5 * u;
    const int dashes = CountOf((14 * u + s.H) / (22 * u)) - 1;
    for (int k = 0; k < dashes; ++k) {
        c.Line(s.xc, y, s.xc, y - 17 * u);
        y -= 19 * u;
        c.Line(s.xc, y, s.xc, y - u);
        y -= 3 * u;
    }
    c.Line(s.xc, y, s.xc, yB - 5 * u);
}

void SectionDims1::ChainsBelow() {
    const double yb = yB - o - g;
    double y = yB - o - 7 * u;
    c.Horizontal(x0, x0 + s.sb, y);
    if (s.sb < 9 * u) {
        // Where the long leg's extension line, under it, runs into the
        // value by more than 0.15 of its height (a small drawing, 1:175 and
        // less), the value stands half a unit right of that line, its
        // dimension line drawn on under it.
        const double h = dwg.m_textHeight, run = WidestRun(sb, h);
        double x = x0 + s.sb + 1.5 * u, end = x0 + s.sb + 9 * u;
        const zum::core::TurnedBox value{x, y + u, 0, run, h};
        if (zum::core::SegmentNearTurnedBox(x0 + s.cb, yb - 14 * u - g, x0 + s.cb, yb - 14 * u - g + 14 * u, value,
                                            -0.15 * h)) {
            x = x0 + s.cb + 0.5 * u;
            end = std::max(end, x + run);
        }
        c.Line(x0 + s.sb, y, end, y);
        c.Text(x, y + u, sb);
    } else {
        c.Text(x0 + s.sb / 2 - 3.5 * u, y + u, sb);
    }
    c.Line(x0, yb, x0, yb - 22.5 * u);
    c.Line(x0 + s.sb, y - g, x0 + s.sb, y - g + 7 * u);
    y = yb - 14 * u;
    c.Horizontal(x0, x0 + s.cb, y);
    // A small drawing brings the leg's value left of the wall's outer
    // extension line, which would run through it: it starts half a unit
    // right of that line.
    const double xLeg = x0 + s.cb / 2 - 6 * u;
    c.Text(xLeg < x0 ? x0 + 0.5 * u : xLeg, y + u, cb);
    c.Line(x0 + s.cb, y - g, x0 + s.cb, y - g + 14 * u);
    y = yb - 21 * u;
    c.TickH(x0 - o, y);
    c.TickH(x0, y);
    c.Line(x0 - o - w, y, x0 + 3 * u, y);
    c.Text(x0 - o - w, y + u, cwText);
    c.Line(x0 - o, yb, x0 - o, yb - 36.5 * u);
    c.TickH(xLWi, y);
    c.TickH(xLWi + o, y);
    c.Line(xLWi + o + w, y, xLWi - 3 * u, y);
    c.Text(xLWi + o + 1.5 * u, y + u, cwText);
    c.Line(xLWi, y - g, xLWi, y - g + 7 * u);
    c.Line(xLWi + o, y - g + 7 * u, xLWi + o, y - g - 7 * u);
    y = yb - 28 * u;
    c.Horizontal(x0 - o, xR + o, y);
    c.TickH(xLWi + o, y);
    c.TickH(xRWi - o, y);
    c.Text(x0 + (xLWi - x0) / 2 - 3.5 * u, y + u, Num(s.H1));
    c.Text(x0 + s.L / 2 - 5 * u, y + u, Num(s.Lc));
    c.Text(xRWi + (xLWi - x0) / 2 - 3.5 * u, y + u, Num(s.H1));
    c.Line(xRWi - o, y - g, xRWi - o, y - g + 14 * u);
    y = yb - 35 * u;
    c.Horizontal(xR + o, x0 - o, y);
    c.Text(x0 + s.L / 2 - 5 * u, y + u, Num(s.L));
    c.Line(xR + o, yb, xR + o, yb - 36.5 * u);
    y = yb - 14 * u;
    c.Horizontal(xR, xR - s.cb, y);
    c.Text(xR - s.cb / 2 - 4 * u, y + u, cb);
    c.Line(xR, yb, xR, yb - 22.5 * u);
    c.Line(xR - s.cb, y - g, xR - s.cb, yb);
    y = yb - 7 * u;
    c.Horizontal(xR, xR - s.sb, y);
    if (s.sb < 9 * u) {
        // Where the leg's extension line runs into the value by more than
        // 0.15 of its height (a small drawing), the value stands half a unit
        // left of the line, its dimension line drawn on under it.
        const double run = WidestRun(sb, dwg.m_textHeight);
        double x = xR - s.sb - 9 * u;
        const double inset = 0.15 * dwg.m_textHeight;
        if (x + inset < xR - s.cb && x + run - inset > xR - s.cb) x = xR - s.cb - 0.5 * u - run;
        c.Line(xR - s.sb, y, std::min(x, xR - s.sb - 9 * u), y);
        c.Text(x, y + u, sb);
    } else {
        c.Text(xR - s.sb / 2 - 3.5 * u, y + u, sb);
    }
    c.Line(xR - s.sb, y - g, xR - s.sb, yb);
    y = yb - 21 * u;
    c.TickH(xR, y);
    c.TickH(xR + o, y);
    c.Line(xR - 3 * u, y, xR + o + w, y);
    c.Text(xR + 3.5 * u, y + u, cwText);
    c.TickH(xRWi - o, y);
    c.TickH(xRWi, y);
    c.Line(xRWi - o - w, y, xRWi + 3 * u, y);
    c.Text(xRWi - o - w, y + u, cwText);
    c.Line(xRWi, y - g, xRWi, y - g + 7 * u);
}

void SectionDims1::ChainsLeft() {
    const double xo = x0 - o;
    double x = xo - 28 * u;
    c.Vertical(x, yT + o, yB - o);
    c.Text(x - u, yT + o - s.H / 2 - 5 * u, Num(s.H), 90);
    // The value of the short piece above yL stands below it, clear of yL's
    // line. A value too long for that place would reach over yL's line (a
    // wide slab spacing ends the dots far under the top): where its piece is
    // long enough for it, it stands in the piece's middle.
    const double h = dwg.m_textHeight;
    const std::string top = Num(yT - s.yL);
    const double topRun = WidestRun(top, h);
    const bool topFits = yT - s.yL >= topRun + u;
    bool topInside = topRun > 6 * u && topFits;
    // The run of the wall's dots. In a low frame its text reaches down to
    // the bottom piece's value, set beside that short piece and running up
    // past it: the text then starts a unit over that value. Where that
    // takes it onto the top piece's value, that value stands in its piece
    // if the piece holds it.
    const std::string run = StrFormat("N21 @%.0lfX%s=%s   ", s.ZD, StrFormat("%d", s.nO).c_str(),
                                      Num(s.nO * s.ZD).c_str());
    const double runLength = WidestRun(run, h), over = yB + 1.7 * u + WidestRun(Num(s.y0 - yB), h);
    double yRun = yT - s.H / 2 - 19 * u;
    if (yRun < over) {
        yRun = over + u;
        if (yRun + runLength > s.yL - 6.5 * u) topInside = topInside || topFits;
    }
    // The extension line across the top of the outline's offset, out to the
    // height's chain, crosses the column of the wall's run. In a small
    // drawing (1:200) the run reaches over it and the line would run into
    // the run by more than 0.15 of its height: the line then stops at the
    // run's edges, drawn on beyond its far side.
    const zum::core::TurnedBox runBox{xo - 15 * u, yRun, zum::core::kRadians.quarterTurn, runLength, h};
    if (zum::core::SegmentNearTurnedBox(xo - g, yT + o, xo - g - 28 * u, yT + o, runBox, -0.15 * h)) {
        double runLeft = 1e300, runRight = -1e300;
        for (const auto& [cx, cy] : zum::core::TurnedBoxCorners(runBox)) {
            runLeft = std::min(runLeft, cx);
            runRight = std::max(runRight, cx);
        }
        c.Line(xo - g, yT + o, runRight, yT + o);
        c.Line(runLeft, yT + o, xo - g - 28 * u, yT + o);
    } else {
        c.Line(xo - g, yT + o, xo - g - 28 * u, yT + o);
    }
    c.Line(x - g, yB - o, xo - g, yB - o);
    x = xo - 7 * u;
    c.TickV(x, yB);
    c.TickV(x, yB - o);
    c.Line(x, yB - o - Run(ctText, dwg.m_textHeight, u), x, yB + s.cb);
    c.TickV(x, yB + s.cb);
    // A value that runs into the extension line at the foot of its piece
    // by more than 0.15 of its height (a small drawing, 1:200) stands in the
    // middle of its piece where the piece holds it.
    {
        const double h = dwg.m_textHeight, cbRun = WidestRun(cb, h);
        double yValue = yB + s.cb / 2 - 5 * u;
        const zum::core::TurnedBox value{x - u, yValue, zum::core::kRadians.quarterTurn, cbRun, h};
        if (zum::core::SegmentNearTurnedBox(xo - g, yB, xo - g - 14 * u, yB, value, -0.15 * h) && cbRun <= s.cb)
            yValue = yB + (s.cb - cbRun) / 2;
        c.Text(x - u, yValue, cb, 90);
    }
    c.Text(x - u, yB - o - Run(ctText, dwg.m_textHeight, u), ctText, 90);
    c.Line(xo - g, yB, xo - g - 14 * u, yB);
    c.Line(x - g, yB + s.cb, xo - g, yB + s.cb);
    x = xo - 14 * u;
    c.TickV(x, yB);
    c.TickV(x, s.y0);
    c.Line(x, yB, x, yT);
    c.TickV(x, yT);
    c.TickV(x, s.yL);
    // In a small drawing the run and the values at both its ends may be
    // longer than the chain: where the run (its closing blanks with it)
    // would reach the top value under yL's line, that value stands over the
    // chain's end, a unit over the extension line across the top of the
    // outline, or a unit past the run's end where the run reaches further.
    double yTop = topInside ? (s.yL + yT - topRun) / 2 : s.yL - 6 * u;
    if (!topInside && yRun + runLength > yTop) yTop = std::max(yT + o + u, yRun + runLength + u);
    c.Text(x - u, yTop, top, 90);
    c.Text(x - u, yRun, run, 90);
    c.Text(x - 1.5 * u, yB + 1.7 * u, Num(s.y0 - yB), 90);
    // The extension lines across the chain at the ends of the dots and the
    // top of the outline. In a small drawing (1:175 and less) the run is
    // longer than the chain and one of them would run into it by more than
    // 0.15 of its height: that line starts at the run's edge.
    auto extensionStart = [&](double y) {
        return zum::core::SegmentNearTurnedBox(x - g, y, x - g + 3.5 * u, y, runBox, -0.15 * h) ? x - u : x - g;
    };
    c.Line(extensionStart(s.y0), s.y0, x - g + 3.5 * u, s.y0);
    c.Line(extensionStart(s.yL), s.yL, x - g + 3.5 * u, s.yL);
    c.Line(extensionStart(yT), yT, xo - g, yT);
    x = xo - 21 * u;
    c.Vertical(x, yB - o, yBi + o);
    c.Vertical(x, yT + o, yTi - o);
    c.Text(x - u, yB + (yBi - yB) / 2 - 3.5 * u, Num(s.D2), 90);
    c.Text(x - u, yT - (yT - yTi) / 2 - 3.5 * u, Num(s.D1), 90);
    c.Line(x - g, yBi + o, x - g + 3.5 * u, yBi + o);
    c.Line(x - g, yTi - o, x - g + 3.5 * u, yTi - o);
    x = xo - 7 * u;
    c.TickV(x, yT);
    c.TickV(x, yT + o);
    c.Line(x, yT + o + Run(ctText, dwg.m_textHeight, u), x, yT - s.bt);
    c.TickV(x, yT - s.bt);
    // A value longer than its piece (a small drawing, 1:175 and less) would
    // stand on the extension line at the piece's lower end, running into it
    // by more than 0.15 of its height: it then stands half a unit under it.
    {
        const std::string bt = Num(s.bt);
        const double h = dwg.m_textHeight, btRun = WidestRun(bt, h);
        double yValue = yT - s.bt / 2 - 4 * u;
        const zum::core::TurnedBox value{x - u, yValue, zum::core::kRadians.quarterTurn, btRun, h};
        if (zum::core::SegmentNearTurnedBox(x - g, yT - s.bt, xo - g, yT - s.bt, value, -0.15 * h))
            yValue = yT - s.bt - 0.5 * u - btRun;
        c.Text(x - u, yValue, bt, 90);
    }
    c.Text(x - u, yT + 3.5 * u, ctText, 90);
    c.Line(x - g, yT - s.bt, xo - g, yT - s.bt);
}

void SectionDims1::ChainsRight() {
    const double xq = xR + o;
    double x = xq + 24 * u;
    c.Vertical(x, yB - o, yT + o);
    c.Text(x - u, yB - o + s.H / 2 - 4 * u, Num(s.H), 90);
    c.Line(xq + g, yB - o, xq + 25.5 * u, yB - o);
    c.Line(x + g, yT + o, xq + g, yT + o);
    x = xq + 10 * u;
    c.TickV(x, yT + o);
    c.TickV(x, yT);
    c.Line(x, yT, x, yT + o + Run(ctText, dwg.m_textHeight, u));
    c.TickV(x, yTi - o);
    c.TickV(x, yTi);
    c.Line(x, yTi - o - Run(ciText, dwg.m_textHeight, u), x, yTi);
    c.Text(x - u, yT + o + g, ctText, 90);
    c.Text(x - u, yTi - o - Run(ciText, dwg.m_textHeight, u), ciText, 90);
    c.Line(x + g, yT, xq + g, yT);
    c.Line(x + g, yTi, xq + g, yTi);
    x = xq + 17 * u;
    c.Vertical(x, yTi - o, yT + o);
    c.Vertical(x, yB - o, yBi + o);
    c.Text(x - u, yT - (yT - yTi) / 2 - 3.5 * u, Num(s.D1), 90);
    c.Text(x - u, yB + (yBi - yB) / 2 - 3.5 * u, Num(s.D2), 90);
    c.Line(xq + g, yTi - o, xq + 18.5 * u, yTi - o);
    c.Line(x + g, yBi + o, xq + g, yBi + o);
    x = xq + 10 * u;
    c.TickV(x, yBi + o);
    c.TickV(x, yBi);
    c.Line(x, yBi, x, yBi + o + Run(ciText, dwg.m_textHeight, u));
    c.TickV(x, yB - o);
    c.TickV(x, yB);
    c.Line(x, yB - o - Run(ctText, dwg.m_textHeight, u), x, yB);
    c.Text(x - u, yBi + o + g, ciText, 90);
    c.Text(x - u, yB - o - Run(ctText, dwg.m_textHeight, u), ctText, 90);
    c.Line(x + g, yBi, xq + g, yBi);
    c.Line(x + g, yB, xq + g, yB);
}

void SectionDims1::ChainsAbove() {
    const std::string stirrups = StrFormat("3@%.0lf", s.st);
    double y = yT + o + 6 * u;
    c.Line(xR, yT + o + g, xR, yT + o + g + 6 * u);
    c.Horizontal(xR, xR - 3 * s.st, y);
    c.Line(xR - 3 * s.st, y + g, xR - 3 * s.st, yT + o + g);
    if (3 * s.st < 16 * u)
        c.Text(xR - 15 * u, y + g, stirrups);
    else
        c.Text(xR - 1.5 * s.st - 6.5 * u, y + g - 0.5 * u, stirrups);
    c.Line(x0, yT + o + g, x0, yT + o + g + 20 * u);
    y = yT + o + 20 * u;
    c.Horizontal(x0, x0 + s.at, y);
    // A flat haunch's bar line meets the top layer past the section's right
    // face (its bar ends at the centre line), under the bar racks: there the
    // end line has no piece to reach down to and stands across the chain
    // only, clear of the rack's values under it.
    const double endFoot = x0 + s.at > xR ? y - g : y + g - 7 * u;
    c.Line(x0 + s.at, y + g, x0 + s.at, endFoot);
    c.Text(x0 + s.at / 2 - 5 * u, y + g - 0.5 * u, Num(s.at));
    y = yT + o + 6 * u;
    c.Horizontal(x0, x0 + 3 * s.st, y);
    c.Line(x0 + 3 * s.st, y + g, x0 + 3 * s.st, yT + o + g);
    if (3 * s.st < 16 * u)
        c.Text(x0 + g, y + g, stirrups);
    else
        c.Text(x0 + 1.5 * s.st - 6.5 * u, y + g - 0.5 * u, stirrups);
}

}  // namespace

namespace {

// An entry of the writer table that writes nothing.
template <typename R, typename... A>
R WriteNothing(A...) {
    if constexpr (!std::is_void_v<R>) return R();
}
template <typename R, typename... A>
void Silence(R (*&entry)(A...)) {
    entry = &WriteNothing<R, A...>;
}

}  // namespace

std::vector<CRebarDrawing::DrawnBox> SectionChainBoxes1(CRebarDrawing& dwg, const OneSpanSection& s) {
    // The chains are drawn through a writer table that writes nothing: what
    // they would draw is noted in the drawn boxes, taken from there, and the
    // drawing's pen state is put back as it was.
    const DxfEntryPoints writing = g_dxfEntryPoints;
    DxfEntryPoints silent = writing;
    Silence(silent.LINE);
    Silence(silent.MyTEXT);
    Silence(silent.PLINE);
    Silence(silent.PLINEarc);
    Silence(silent.CIRCLE);
    g_dxfEntryPoints = silent;
    const size_t first = dwg.m_drawnBoxes.size();
    const double x = dwg.m_x, y = dwg.m_y, x2 = dwg.m_x2, y2 = dwg.m_y2, angle = dwg.m_textAngle;
    const std::string text = dwg.m_text;
    const char* const layer = dwg.m_layer;
    {
        SectionDims1 dims(dwg, s);
        dims.LeftCornerChains();
        dims.RightCornerChains();
        dims.ChainsBelow();
        dims.ChainsAbove();
    }
    std::vector<CRebarDrawing::DrawnBox> boxes(dwg.m_drawnBoxes.begin() + static_cast<std::ptrdiff_t>(first),
                                               dwg.m_drawnBoxes.end());
    dwg.m_drawnBoxes.resize(first);
    dwg.m_x = x, dwg.m_y = y, dwg.m_x2 = x2, dwg.m_y2 = y2, dwg.m_textAngle = angle;
    dwg.m_text = text;
    dwg.m_layer = layer;
    g_dxfEntryPoints = writing;
    return boxes;
}

namespace {

// The section's chains of dimensions, in the order they are drawn.
void EveryChain1(SectionDims1& dims) {
    dims.LeftCornerChains();
    dims.RightCornerChains();
    dims.CentreLine();
    dims.ChainsBelow();
    dims.ChainsLeft();
    dims.ChainsRight();
    dims.ChainsAbove();
}

// What a dry run of some of the section's chains would leave. The chains
// keep the drawing's last point and text; they are put back.
HeardMarks ChainMarks1(CRebarDrawing& dwg, const OneSpanSection& s, const std::function<void(SectionDims1&)>& chains) {
    const double x = dwg.m_x, y = dwg.m_y, x2 = dwg.m_x2, y2 = dwg.m_y2;
    const std::string text = dwg.m_text;
    HeardMarks marks = HearStep(dwg, [&dwg, &s, &chains] {
        SectionDims1 dims(dwg, s);
        chains(dims);
    });
    dwg.m_x = x, dwg.m_y = y, dwg.m_x2 = x2, dwg.m_y2 = y2;
    dwg.m_text = text;
    return marks;
}

}  // namespace

HeardMarks AllChainMarks1(CRebarDrawing& dwg, const OneSpanSection& s) {
    return ChainMarks1(dwg, s, EveryChain1);
}

HeardMarks RightChainMarks1(CRebarDrawing& dwg, const OneSpanSection& s) {
    return ChainMarks1(dwg, s, [](SectionDims1& dims) { dims.ChainsRight(); });
}

void CRebarDrawing::DrawSectionDimensions1(const OneSpanSection& s) {
    SectionDims1 dims(*this, s);
    dims.Outline();
    EveryChain1(dims);
}
