// The plan "平面图" of the cutting-edge sheet: both ends of the box with
// their walls, tail walls and cantilever slabs and the bars placed there.
// The box is drawn schematically with a fixed clear width and wall run;
// its dimensions print the project's values. One drawing serves all four
// cases: the other end at the origin and the cutting-edge end beyond it,
// for a positive angle with the cutting edge on the right and, mirrored,
// for a negative angle with it on the left. The other two cases are the
// mirror bridges of these with the cutting edge at the same end, the
// bridge reflected in its own axis: they are drawn as these two reflected
// in the box's centre line, so that a bridge and its mirror print the same
// bars, labels and dimensions. The sheet keeps the left wall along its top
// all the same: for two unequal spans a reflected plan is described with
// the right wall along its top, and every value taken from a wall (the
// width chain, the runs at the corners, the sections marked on the plan)
// follows that description (PlanUpperSide, PlanLowerSide).
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include <utility>
#include <string>

#include "core/angle_factors.h"
#include "core/checked_number.h"
#include "core/sheet_kit/clear_place.h"
#include "core/sheet_kit/text_extent.h"
#include "cutting_edge/cutting_edge_sheet.h"
#include "cutting_edge/plan_pen.h"
#include "cutting_edge/section_pen.h"
#include "platform/format.h"

namespace zum::cutting_edge {

// What the first plan arrangement works out once for all its parts: the
// angle and its functions, the directions, the bar counts and the sheet
// points (mm, paper units). The slab widths, the wall, the bars' spacing
// and first distances and the anchorages the parts read from the design
// itself; the comments write lE and lF for its edgeAnchorLen and
// farAnchorLen, and B and K for the box as drawn, its clear width
// fixedLength11000 and its wall run fixedLength9800.
struct FirstPlan {
    bool mirror;        // drawn mirrored, to the left of the origin
    bool reflect;       // written reflected in the box's centre line
    double axisY;       // sheet y of that line
    double X;           // origin of the plan on the sheet
    double Y;
    double angle;       // the angle the plan is drawn at, degrees (PlanAngle)
    double A;           // the same in radians
    double sA;          // its sine, cosine and tangent
    double cA;
    double tA;
    bool square;        // a square crossing (88 degrees or more)
    double W;           // clear width printed
    double L;           // run of the other end's outline along the skew
    int nw;             // tail-wall bars across a wall
    double mw;          // margin of the tail-wall bars in the wall
    double upperLine;   // sheet y of the upper wall's outer tail-wall bar line
    double lowerLine;   // sheet y of the lower wall's outer tail-wall bar line
    double y0;          // sheet y of the lower wall's outer face
    Pt e;               // unit vector along the end faces
    Pt n;               // unit vector across them, into the slabs
    Pt skew;            // down a face line, per mm of width
    double barRot;      // rotation of the bar labels
    double distRot;     // rotation of the distribution-bar labels
    double alongAngle;  // direction of the dimensions along the faces
    double acrossAngle; // direction of the dimensions across them
    double all;         // run of both ends and slabs along the skew
    Pt rawRight;        // the same side for both drawings: the break symbols of the lower outlines
    Pt P2;              // corner of the other end's upper outline at the wall's inner face
    Pt P3;              // the same corner at the lower wall's run
    Pt V0;              // inner face of the lower wall at this end
    Pt V1;              // the end of that face line
    Pt V2;              // corner of this end's lower outline
    int np;             // pairs N211/N212 along the cutting-edge end's face
};

namespace {

// Whether the segment a-b comes within margin of the upright box from low
// (its lower left corner) to high.
bool SegmentNearBox(Pt a, Pt b, Pt low, Pt high, double margin) {
    return core::SegmentNearBox(a.x, a.y, b.x, b.y, low.x, low.y, high.x, high.y, margin);
}

// Under the angle of a crossing from 88 degrees on, which the plan draws square.
const char* const kDrawnSquareNote = "平面按正交绘制";

// The angle the plan is drawn at (degrees): the crossing's acute angle, or
// 90 from 88 degrees on, where the plan is drawn square, as its note says.
double PlanAngle(const CuttingEdgeDesign& d) {
    const double angle = std::fabs(d.a1);
    return angle >= 88 ? 90.0 : angle;
}

// The inner frame's bottom, and how far a dimension's ticks and value
// reach below its line (the ticks 10 x 0.15 across it, with room to spare).
constexpr double kFrameInnerBottom = 190;
constexpr double kChainBelowLine = 2.5;

// How far down the end face (mm) a slab edge drawn from start reaches to
// its break symbol: 1600, or less where start stands so little above the
// lower wall's outer face y0 (near a square crossing, over a wall thinner
// than 700) that the symbol would reach past that face and cross the
// outline's run along it; it then ends on the face.
double BreakReach(Pt start, double sA, double y0, double s) {
    return std::min(1600.0, (start.y - y0) / s / sA);
}

// The labels of the distribution bars N213 and N214 (upper and lower),
// written along rotation: both start just past G, where their leaders
// meet, and run on away from the face (out, a unit vector of the plan),
// one on each side of the leaders' line, so that neither crosses the other
// nor the dimensions along the face that G lies beyond.
void DistributionLabels(const PlanPen& p, Pt G, Pt out, double rotation, const std::string& upper,
                        const std::string& lower) {
    const double r = rotation * core::kRadPerDegree;
    const Pt along{std::cos(r), std::sin(r)};
    const Pt up{-along.y, along.x};
    const int justification = along.x * out.x + along.y * out.y > 0 ? kLeft : kRight;
    const Pt start = G + 1.0 * out;
    p.Text(start + 0.8 * up, 2.5, rotation, upper, justification);
    p.Text(start - 3.3 * up, 2.5, rotation, lower, justification);
}

// Takes down a bar label of the plan (height 2.5, along rotation, at its
// point with this justification) as the plan would write it, where its
// group has bars.
void TakeBarLabel(SheetTrial& group, bool shown, Pt at, const std::string& text, double rotation,
                  int justification) {
    if (shown) group.AddLabel(at, text, TextBoxOf(at, 2.5, rotation, 0.8, text, justification));
}

// How far a group of bar labels (their boxes as the plan would write them)
// moves together so that no bar runs into one of them: step, 2 step, ...
// up to 8 steps either way, the nearest first and forwards before
// backwards; none where they stand clear already or where no such move
// clears them.
Pt ShiftClearOfBars(const core::DrawnMarks& labels, const std::vector<std::pair<Pt, Pt>>& bars, Pt step) {
    auto clear = [&](Pt shift) {
        for (core::TurnedBox box : labels.texts) {
            MoveTo(box, Origin(box) + shift);
            // A bar that runs into the box by more than a few hundredths
            // of its height strikes it; one that grazes its edge does not.
            for (const auto& [a, b] : bars)
                if (StruckBy(box, a, b, 0.15 * box.height)) return false;
        }
        return true;
    };
    if (clear({0, 0})) return {0, 0};
    const std::optional<int> steps =
        core::NearestClearStep(1, 8, {1, -1}, [&](int n) { return clear(static_cast<double>(n) * step); });
    return steps ? static_cast<double>(*steps) * step : Pt{0, 0};
}

// The span in x of the part of a convex outline (plan offsets) that lies
// between the heights lo and hi; empty (first > second) when none does.
std::pair<double, double> SpanBetween(const std::vector<Pt>& outline, double lo, double hi) {
    double x0 = 1e300, x1 = -1e300;
    auto take = [&](double x) { x0 = std::min(x0, x), x1 = std::max(x1, x); };
    for (size_t i = 0; i < outline.size(); ++i) {
        const Pt a = outline[i], b = outline[(i + 1) % outline.size()];
        if (a.y >= lo && a.y <= hi) take(a.x);
        for (double y : {lo, hi})
            if ((a.y - y) * (b.y - y) < 0) take(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    return {x0, x1};
}

}  // namespace

namespace {

bool SameBox(const core::TurnedBox& a, const core::TurnedBox& b) {
    const Pt alongA = Along(a), alongB = Along(b);
    return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(alongA.x - alongB.x) < 1e-9 &&
           std::fabs(alongA.y - alongB.y) < 1e-9 && std::fabs(a.width - b.width) < 1e-9;
}

// Whether two lines of a trial are the same line, end for end.
bool SameLine(const Segment& a, const Segment& b) {
    return std::fabs(a.x1 - b.x1) < 1e-9 && std::fabs(a.y1 - b.y1) < 1e-9 && std::fabs(a.x2 - b.x2) < 1e-9 &&
           std::fabs(a.y2 - b.y2) < 1e-9;
}

// A value of the trial where it is written: its box in movedValues where
// it moved.
core::TurnedBox WrittenValue(const core::TurnedBox& value, const std::vector<std::pair<core::TurnedBox, core::TurnedBox>>* movedValues) {
    if (movedValues)
        for (const auto& [home, written] : *movedValues)
            if (SameBox(home, value)) return written;
    return value;
}

// Whether the box b stands on a's line: parallel to it and overlapping it
// across its baseline.
bool InLine(const core::TurnedBox& a, const core::TurnedBox& b) {
    const Pt alongA = Along(a), alongB = Along(b);
    if (std::fabs(alongA.x * alongB.y - alongA.y * alongB.x) > 1e-6) return false;
    const Pt up = Up(a);
    const double a0 = a.x * up.x + a.y * up.y, b0 = b.x * up.x + b.y * up.y;
    const double b1 = b0 + (alongA.x * alongB.x + alongA.y * alongB.y > 0 ? 1 : -1) * b.height;
    return std::min(b0, b1) < a0 + a.height && std::max(b0, b1) > a0;
}

// Whether a value of the plan tried at a place stands clear of the sheet's
// dimensions and texts: no line of a dimension comes into it, and it keeps
// 0.3 clear of the other values where they are written (inLineGap of one on
// its line) and of the labels (own: the value's box as the trial has it).
bool ValueClearOfTexts(const PlanClearance& clearance, const core::TurnedBox& own, const core::TurnedBox& tried,
                       double inLineGap = 0.3) {
    const SheetTrial& trial = clearance.trial;
    for (const Segment& l : trial.dimensions.lines)
        if (StruckBy(tried, l, 0)) return false;
    for (const core::TurnedBox& v : trial.dimensions.texts) {
        if (Near(v, own, -1e-6)) continue;
        const core::TurnedBox written = WrittenValue(v, &clearance.movedValues);
        if (Near(tried, written, InLine(tried, written) ? inLineGap : 0.3)) return false;
    }
    for (const core::TurnedBox& l : trial.drawn.texts)
        if (Near(tried, l, 0.3)) return false;
    for (const auto& [i, moved] : clearance.moved)
        if (Near(tried, moved, 0.3)) return false;
    return true;
}

// The plan's own lines (those of the trial that are not a dimension's) that
// come into the box, or within -inset of it.
std::vector<Segment> PlanLinesNear(const SheetTrial& trial, const core::TurnedBox& box, double inset) {
    std::vector<Segment> plan;
    for (const Segment& line : trial.drawn.lines) {
        if (!StruckBy(box, line, inset)) continue;
        bool dimension = false;
        for (const Segment& d : trial.dimensions.lines) dimension = dimension || SameLine(line, d);
        if (!dimension) plan.push_back(line);
    }
    return plan;
}

// Whether one of the lines runs into the box deeper than inset.
bool StruckByAny(const std::vector<Segment>& lines, const core::TurnedBox& b, double inset) {
    for (const Segment& l : lines)
        if (StruckBy(b, l, inset)) return true;
    return false;
}

// The places a label may move to, as counts of steps (along its baseline,
// across it), each with its distance: up to 80 steps either way along and
// 20 across, a step across counting as two along; at the same distance the
// fewest steps across first, then forwards before backwards and up before
// down.
const std::vector<std::pair<double, std::pair<int, int>>>& LabelSteps() {
    static const std::vector<std::pair<double, std::pair<int, int>>> steps = [] {
        constexpr int alongSteps = 80, acrossSteps = 20;
        std::vector<std::pair<double, std::pair<int, int>>> listed;
        for (int c = 0; c <= acrossSteps; ++c)
            for (int a = 0; a <= alongSteps; ++a)
                for (const int sa : {1, -1})
                    for (const int sc : {1, -1}) {
                        if (a + c == 0 || (a == 0 && sa < 0) || (c == 0 && sc < 0)) continue;
                        listed.push_back({a + 2.0 * c, {sa * a, sc * c}});
                    }
        return listed;
    }();
    return steps;
}

}  // namespace

Pt ClearPlace(PlanClearance& clearance, Pt at, double height, double rotation, const std::string& text,
              int justification) {
    return ClearPlace(clearance.trial, clearance.moved, at, height, rotation, text, justification,
                      &clearance.movedValues);
}

Pt ClearPlace(const SheetTrial& trial, std::vector<std::pair<size_t, core::TurnedBox>>& moved, Pt at, double height,
              double rotation, const std::string& text, int justification,
              const std::vector<std::pair<core::TurnedBox, core::TurnedBox>>* movedValues) {
    const core::TurnedBox box = TextBoxOf(at, height, rotation, 0.8, text, justification);
    // What lies near enough to matter: within reach of the box.
    constexpr double reach = 50;
    const Pt mid = Origin(box) + 0.5 * box.width * Along(box) + 0.5 * height * Up(box);
    auto near = [&](Pt a, Pt b) {
        return std::min(a.x, b.x) < mid.x + reach && std::max(a.x, b.x) > mid.x - reach &&
               std::min(a.y, b.y) < mid.y + reach && std::max(a.y, b.y) > mid.y - reach;
    };
    std::vector<Segment> lines;
    for (const Segment& l : trial.drawn.lines)
        if (near(Start(l), End(l))) lines.push_back(l);
    auto struck = [&](const core::TurnedBox& b, double inset) { return StruckByAny(lines, b, inset); };
    if (!struck(box, 0.15 * height)) return at;
    // The other texts: the labels where they are written (the same text at
    // the same point is this label, written once per bar of its group) and
    // the dimensions' values.
    std::vector<core::TurnedBox> others;
    size_t own = trial.labels.size();
    for (size_t i = 0; i < trial.labels.size(); ++i) {
        const SheetTrial::Written& l = trial.labels[i];
        if (l.text == text && std::fabs(l.at.x - at.x) < 1e-6 && std::fabs(l.at.y - at.y) < 1e-6) {
            own = i;
            continue;
        }
        core::TurnedBox placed = trial.drawn.texts[i];
        for (const auto& [k, box] : moved)
            if (k == i) placed = box;
        if (near(Origin(placed), Origin(placed))) others.push_back(placed);
    }
    for (const core::TurnedBox& home : trial.dimensions.texts) {
        const core::TurnedBox v = WrittenValue(home, movedValues);
        if (near(Origin(v), Origin(v))) others.push_back(v);
    }
    // Half a unit at a time, along the baseline up to 40 units either way,
    // across it up to 10: the nearest first, a step across counted as two
    // along, and at the same distance the fewest steps across first, then
    // forwards before backwards and up before down.
    constexpr double step = 0.5;
    auto shiftBy = [&](const std::pair<int, int>& steps) {
        return (steps.first * step) * Along(box) + (steps.second * step) * Up(box);
    };
    const std::optional<std::pair<int, int>> steps =
        core::NearestClearPlace(LabelSteps(), 0.0, [&](const std::pair<int, int>& tried) {
            core::TurnedBox b = box;
            MoveTo(b, Origin(box) + shiftBy(tried));
            if (struck(b, 0.1 * height)) return false;
            for (const core::TurnedBox& o : others)
                if (Near(b, o, 0.3)) return false;
            return true;
        });
    if (!steps) return at;
    if (own < trial.labels.size()) {
        core::TurnedBox b = box;
        MoveTo(b, Origin(box) + shiftBy(*steps));
        moved.push_back({own, b});
    }
    return at + shiftBy(*steps);
}

double PlanValueClearShift(const PlanClearance& clearance, const RunValue& value, bool bothWays) {
    const SheetTrial& trial = clearance.trial;
    const double h = SheetWriter::kDimTextHeight;
    const core::TurnedBox box = PlanValueBox(value);
    // The plan's own lines, as far out as the furthest place tried.
    const std::vector<Segment> plan = PlanLinesNear(trial, box, -12);
    auto struck = [&](const core::TurnedBox& b, double inset) { return StruckByAny(plan, b, inset); };
    if (!struck(box, 0.15 * h)) return 0;
    // Out is away from the piece's middle.
    const Pt off = value.Where() - value.middle;
    const Pt along = Along(box);
    const double out = off.x * along.x + off.y * along.y < 0 ? -1 : 1;
    auto clearAt = [&](int k) {
        core::TurnedBox tried = box;
        MoveTo(tried, Origin(box) + (out * 0.25 * k) * along);
        return !struck(tried, 0.1 * h) && ValueClearOfTexts(clearance, box, tried);
    };
    const std::optional<int> k =
        bothWays ? core::NearestClearStep(1, 16, {1, -1}, clearAt) : core::NearestClearStep(1, 16, {1}, clearAt);
    return k ? out * 0.25 * *k : 0;
}

bool PlaceValueNearItsPiece(const PlanClearance& clearance, RunValue& value) {
    const SheetTrial& trial = clearance.trial;
    const double h = SheetWriter::kDimTextHeight;
    const core::TurnedBox box = PlanValueBox(value);
    const Pt u = value.Along();
    // How far along its line from the piece's middle the value's centre
    // goes at most, and the band around the piece that every place tried
    // lies in (two rows over the line, one row's room under it).
    const double reach = value.length / 2 + box.width + 4;
    core::TurnedBox band{0, 0, value.rotation, 2 * (reach + box.width), 2 * (kDimValueUp + h) + 2 * kDimRowStep + 2,
                         kTextTurn};
    MoveTo(band, value.middle - (reach + box.width) * u - (kDimValueUp + h + 1) * Up(band));
    const std::vector<Segment> plan = PlanLinesNear(trial, band, -1);
    auto struck = [&](const core::TurnedBox& b, double inset) { return StruckByAny(plan, b, inset); };
    if (!struck(box, 0.15 * h)) return false;
    // Every place a quarter unit apart along the line, over it, across it
    // and in the two rows above it, by how far the value moves. It keeps
    // as far from another value on its line as two values of a row keep
    // apart, so that the two do not read as one number.
    constexpr double kValueGap = 1.2;
    std::vector<std::pair<double, RunValue>> places;
    // At the same distance: over the line, across it, then the rows, and
    // forwards as it reads before backwards.
    const Pt from = value.Where();
    const int steps = static_cast<int>(std::ceil((reach + std::fabs(value.shift)) / 0.25));
    for (int side = 0; side < 4; ++side)
        for (int j = 0; j <= 2 * steps; ++j) {
            RunValue tried = value;
            tried.row = side >= 2 ? side - 1 : 0;
            tried.otherSide = side == 1;
            tried.shift = value.shift + (j + 1) / 2 * (j % 2 == 1 ? 0.25 : -0.25);
            if (std::fabs(tried.shift - kDimValueBack) > reach + 1e-9) continue;
            const Pt d = tried.Where() - from;
            places.push_back({std::hypot(d.x, d.y), tried});
        }
    // The value's own place (nowhere a move) is passed over.
    const std::optional<RunValue> found = core::NearestClearPlace(std::move(places), 1e-9, [&](const RunValue& place) {
        const Pt d = place.Where() - from;
        const core::TurnedBox tried = PlanValueBox(place);
        return std::hypot(d.x, d.y) >= 1e-9 && !struck(tried, 0.1 * h) &&
               ValueClearOfTexts(clearance, box, tried, kValueGap);
    });
    if (!found) return false;
    value = *found;
    return true;
}

core::TurnedBox PlanValueBox(const RunValue& value) {
    return TextBoxOf(value.Where(), SheetWriter::kDimTextHeight, value.rotation, SheetWriter::kDimWidthFactor,
                       platform::StrFormat("%.0lf", value.printed), kCentre);
}

bool PlaceValueOverItsPiece(const PlanClearance& clearance, RunValue& value) {
    const SheetTrial& trial = clearance.trial;
    const double h = SheetWriter::kDimTextHeight;
    const core::TurnedBox box = PlanValueBox(value);
    // The band over and under the piece that every place tried lies in.
    core::TurnedBox band{0, 0, value.rotation, value.length, 2 * (kDimValueUp + h), kTextTurn};
    MoveTo(band, value.middle - 0.5 * value.length * Along(band) - (kDimValueUp + h) * Up(band));
    std::vector<Segment> plan, dimension;
    for (const Segment& line : trial.dimensions.lines)
        if (StruckBy(band, line, -1)) dimension.push_back(line);
    for (const Segment& line : trial.drawn.lines) {
        if (!StruckBy(band, line, -1)) continue;
        bool ofDimension = false;
        for (const Segment& d : dimension) ofDimension = ofDimension || SameLine(line, d);
        if (!ofDimension) plan.push_back(line);
    }
    auto struck = [&](const core::TurnedBox& b, double inset) { return StruckByAny(plan, b, inset); };
    if (!struck(box, 0.15 * h)) return false;
    // The other texts where they are written.
    std::vector<core::TurnedBox> others;
    for (const core::TurnedBox& v : trial.dimensions.texts)
        if (!SameBox(v, box)) others.push_back(WrittenValue(v, &clearance.movedValues));
    for (size_t i = 0; i < trial.drawn.texts.size(); ++i) {
        core::TurnedBox placed = trial.drawn.texts[i];
        for (const auto& [k, moved] : clearance.moved)
            if (k == i) placed = moved;
        others.push_back(placed);
    }
    auto clear = [&](const core::TurnedBox& b) {
        if (struck(b, 0.1 * h)) return false;
        for (const Segment& l : dimension)
            if (StruckBy(b, l, 0)) return false;
        for (const core::TurnedBox& o : others)
            if (Near(b, o, 0.3)) return false;
        return true;
    };
    // The places over the piece, 0.5 inside its extension lines, by how far
    // the value moves.
    constexpr double step = 0.25, toLine = 0.5;
    const double w = box.width, across = 2 * kDimValueUp + h;
    const double home = value.shift - kDimValueBack, room = value.length / 2 - toLine - w / 2;
    std::vector<std::pair<double, RunValue>> places;
    const int steps = room > 0 ? static_cast<int>(std::floor((room + std::fabs(home)) / step)) : 0;
    // At the same distance: on its own side first, then forwards as it reads.
    for (const bool otherSide : {false, true})
        for (int j = 0; j <= 2 * steps; ++j) {
            const int k = (j + 1) / 2 * (j % 2 == 1 ? 1 : -1);
            const double c = home + k * step;
            if (std::fabs(c) > room + 1e-9) continue;
            RunValue tried = value;
            tried.shift = value.shift + k * step;
            tried.otherSide = otherSide;
            places.push_back({std::hypot(k * step, otherSide ? across : 0.0), tried});
        }
    const std::optional<RunValue> found = core::NearestClearPlace(std::move(places), 1e-9, [&](const RunValue& tried) {
        return !tried.AtHome() && clear(PlanValueBox(tried));
    });
    if (!found) return false;
    value = *found;
    return true;
}

// The plan is written twice: a trial that writes nothing takes down its
// lines and texts with every label where it is meant to stand (with the
// lines of the sheet's other views), and the
// plan is then written with each label that a line runs through moved clear
// of them (ClearPlace).
void CuttingEdgeSheet::DrawPlan(double& x, double& y, const BarMarks& marks) {
    if (w.InTrial()) {
        DrawPlanArrangement(x, y, marks);
        return;
    }
    PlanClearance clearance;
    {
        CuttingEdgeSheet trial(d, w.Table(), &clearance.trial);
        double tx = x, ty = y;
        trial.DrawPlanArrangement(tx, ty, marks);
    }
    // The lines of the other views too (section I-I stands over the plan's
    // other end), as the trial of the whole sheet has them.
    if (m_sectionClearance) {
        const auto& views = m_sectionClearance->trial.drawn.lines;
        clearance.trial.drawn.lines.insert(clearance.trial.drawn.lines.end(), views.begin(), views.end());
    }
    m_planClearance = &clearance;
    DrawPlanArrangement(x, y, marks);
    m_planClearance = nullptr;
}

void CuttingEdgeSheet::DrawPlanArrangement(double& x, double& y, const BarMarks& marks) {
    const double s = d.drawScale;
    const double A = PlanAngle(d) * core::kRadPerDegreePi7;
    const double sA = std::sin(A), tA = std::tan(A);
    const double slabs = d.edgeAnchorLen + d.farAnchorLen + d.w9 + d.w10 + 2000;
    // Below section I-I, as deep as the top slab it cuts.
    const double d2 = SectionOneSide(d).topSlab;
    // The cases drawn reflected are those FirstPlanArrangement leaves out,
    // the one rule that also says which wall the description puts on top.
    const bool reflected = !FirstPlanArrangement(d);
    if (!reflected && d.f2 == 1) {
        x = 100.0;
        y -= (d2 + 2900) * s;
        DrawPlanSkewPosRight(x, y, marks);
    } else if (!reflected && d.f2 == 0) {
        x = (slabs / sA + (2 * d.d4 + d.fixedLength11000) / tA + 500) * s + 150;
        // As low as the right-hand plan it mirrors: section I-I stands right
        // above this end's obtuse corner, whose bar labels would run into it.
        y -= (d2 + 2900) * s;
        DrawPlanSkewNegLeft(x, y, marks);
    } else if (reflected && d.f2 == 1) {
        x = std::fabs(d.a1) >= 88 ? 100.0 : (2 * d.d4 + d.fixedLength11000) / tA * s + 100;
        y -= (d2 + 2900) * s;
        y += RaiseOfReflectedPlan(y);
        DrawPlanSkewNegRight(x, y, marks);
    } else if (reflected && d.f2 == 0) {
        x = (slabs / sA + d.d4 / tA + 500) * s + 150;
        y -= (d2 + 2300) * s;
        y += RaiseOfReflectedPlan(y);
        DrawPlanSkewPosLeft(x, y, marks);
    }
}

// Reflected, the dimensions along the cutting-edge end's face stand below
// the lower wall, beyond the slab (w9 + 2000 from the face, a square end
// w9 + 1500), and at a strong skew with a wide slab they would reach down
// past the frame: the plan then stands as much higher as keeps their ticks
// and values inside it (there is room under section I-I).
double CuttingEdgeSheet::RaiseOfReflectedPlan(double y) const {
    const double s = d.drawScale;
    const double A = PlanAngle(d) * core::kRadPerDegreePi7;
    const double reach = d.w9 + (std::fabs(d.a1) >= 88 ? 1500 : 2000);
    const double lowest = y - (d.d4 + d.fixedLength11000) * s - reach * s * std::cos(A) - kChainBelowLine;
    return lowest < kFrameInnerBottom + 1 ? kFrameInnerBottom + 1 - lowest : 0;
}

void CuttingEdgeSheet::DrawPlanSkewPosRight(double& x, double& y, const BarMarks& marks) {
    DrawPlanFirstArrangement(x, y, marks, false, false);
}

void CuttingEdgeSheet::DrawPlanSkewNegLeft(double& x, double& y, const BarMarks& marks) {
    DrawPlanFirstArrangement(x, y, marks, true, false);
}

// The bridge at a positive angle with the cutting edge on the left is the
// one at the negative angle, cutting edge on the left, reflected in its
// axis: that plan, reflected in the box's centre line. Reflected, each face
// leans the other way, so the origin moves by the faces' lean over the box,
// (2 d4 + B) / tan: the end faces and the view's title then stand where
// this sheet has always had them, under section I-I, and the plan ends on
// the right where it did.
void CuttingEdgeSheet::DrawPlanSkewPosLeft(double& x, double& y, const BarMarks& marks) {
    const double tA = std::tan(PlanAngle(d) * core::kRadPerDegreePi7);
    x += (2 * d.d4 + d.fixedLength11000) / tA * d.drawScale;
    DrawPlanFirstArrangement(x, y, marks, true, true);
}

// The bridge at a negative angle with the cutting edge on the right: the
// plan of the positive angle reflected in the box's axis, as above.
void CuttingEdgeSheet::DrawPlanSkewNegRight(double& x, double& y, const BarMarks& marks) {
    const double tA = std::tan(PlanAngle(d) * core::kRadPerDegreePi7);
    x -= (2 * d.d4 + d.fixedLength11000) / tA * d.drawScale;
    DrawPlanFirstArrangement(x, y, marks, false, true);
}

void CuttingEdgeSheet::DrawPlanFirstArrangement(double& x, double& y, const BarMarks& marks, bool mirror,
                                                bool reflect) {
    const FirstPlan g = LayOutFirstPlan(x, y, mirror, reflect);
    DrawFirstPlanOtherEnd(g, marks);
    DrawFirstPlanMiddle(g, marks);
    DrawFirstPlanCuttingEndTop(g, marks);
    DrawFirstPlanCuttingEndBottom(g, marks);
    if (!mirror) x = g.X + (g.all + (2 * d.d4 + d.fixedLength11000) / g.tA + 2500) * d.drawScale;
}

// The pen of the plan's parts: mirrored to the left of the origin, and
// reflected in the box's centre line, as the plan is drawn.
PlanPen CuttingEdgeSheet::PlanPenOf(const FirstPlan& g) const {
    PlanPen p(w, {g.X, g.Y}, d.drawScale, g.mirror);
    if (g.reflect) p.ReflectIn(g.axisY);
    p.KeepLabelsClear(m_planClearance);
    return p;
}

FirstPlan CuttingEdgeSheet::LayOutFirstPlan(double x, double y, bool mirror, bool reflect) const {
    FirstPlan g{};
    g.mirror = mirror;
    g.reflect = reflect;
    const double s = d.drawScale;
    const PlanPen p(w, {x, y}, s, mirror);
    g.X = x;
    g.Y = y;
    g.angle = PlanAngle(d);
    // One conversion of degrees for both arrangements, the bar table's; the
    // plan's angle is 90 where the plan is drawn square (PlanAngle), while
    // the bar table keeps the crossing's own.
    g.A = g.angle * core::kRadPerDegreePi7;
    g.sA = std::sin(g.A);
    g.cA = std::cos(g.A);
    g.tA = std::tan(g.A);
    g.square = std::fabs(d.a1) >= 88;
    g.W = ClearWidth(d);
    g.L = d.farAnchorLen + d.w10 + 1000;
    g.nw = BoundedInt((d.d4 - 62 - d.o23) / d.s17, -kMaxPatternSteps, kMaxPatternSteps) + 1;
    g.mw = (d.d4 - (g.nw - 1) * d.s17) / 2;
    g.upperLine = g.Y - g.mw * s;
    g.lowerLine = g.Y - (2 * d.d4 + d.fixedLength11000 - g.mw) * s;
    g.y0 = g.Y - (2 * d.d4 + d.fixedLength11000) * s;
    g.axisY = g.Y - (d.d4 + d.fixedLength11000 / 2) * s;
    g.e = p.V(g.cA, -g.sA);
    g.n = p.V(g.sA, g.cA);
    g.skew = p.V(1 / g.tA, -1);
    g.barRot = mirror ? g.angle : 360 - g.angle;
    g.distRot = mirror ? g.angle + 270 : 90 - g.angle;
    g.alongAngle = mirror ? g.angle : 360 - g.angle;
    g.acrossAngle = mirror ? g.angle + 90 : 90 - g.angle;
    g.all = (d.farAnchorLen + d.edgeAnchorLen + d.w9 + d.w10 + 2000) / g.sA;
    g.rawRight = {200 * s, 0};
    g.P2 = p.P((d.d4 / g.tA + 2000) * s, -d.d4 * s);
    g.P3 = g.P2 + d.fixedLength9800 * s * g.skew;
    g.V0 = p.P((d.fixedLength11000 + d.d4) / g.tA * s, -(d.fixedLength11000 + d.d4) * s);
    g.V1 = g.V0 + p.V(2000 * s, 0);
    g.V2 = g.V1 + 900 * s * p.V(-1 / g.tA, 1);
    g.np = SpacesIn(d.w9 / g.tA - d.s1 + d.l8, d.s1) + 1;
    return g;
}

// Blocks 1 to 9: the other end, its outline, bars and dimensions.
void CuttingEdgeSheet::DrawFirstPlanOtherEnd(const FirstPlan& g, const BarMarks& marks) {
    const double s = d.drawScale;
    const PlanPen p = PlanPenOf(g);
    const auto& dia = marks.diameter;
    const auto& count = marks.count;
    auto label = [&](Pt at, const std::string& text, int justification) {
        p.Text(at, 2.5, g.barRot, text, justification);
    };
    auto bar = [&](Pt from, Pt to) { p.Poly({from, to}, 5); };

    // 1. Section mark of I-I at the other end.
    const Pt P1 = p.P((d.d4 / g.tA + 2000 + d.fixedLength9800 / g.tA) * s, -(d.d4 + d.fixedLength9800) * s);
    const Pt Q = P1 - 2500 * s * g.n;
    p.Poly({P1 - 2000 * s * g.n, Q}, 5);
    const Pt tip = Q + 500 * s * (-g.e);
    p.Poly({Q, tip}, 5);
    p.Poly({tip, Q + 240 * s * (-g.e) - p.V(30 * s, 0)}, 5);
    p.Text(Q + p.V(80 * s, 80 * s), g.mirror ? 2.5 : 4.0, 0, "1", p.J(kLeft));

    // 2. Upper outline of the other end, with two break symbols.
    const Pt P8 = g.P3 + g.L * s * g.n;
    const Pt up1 = P8 + 1000 * s * (-g.e), up2 = P8 + 1600 * s * (-g.e);
    p.Poly({p.P(0, 0), p.P(0, -d.d4 * s), g.P2, g.P3, g.P3 + (g.L - 600) / 2 * s * g.n,
            g.P3 + (g.L - 600) / 2 * s * g.n - Pt{0, 200 * s}, g.P3 + (g.L + 600) / 2 * s * g.n + Pt{0, 200 * s},
            g.P3 + (g.L + 600) / 2 * s * g.n, P8, up1, up1 + p.V(200 * s, 0), up2 - p.V(200 * s, 0), up2,
            p.P((g.L / g.sA + 2000) * s, 0)},
           1, 1);

    // 3. Title of the view, over the end of the outline on top; a plan
    // reflected has the lower outline there, and its title is not reflected.
    {
        const PlanPen upright(w, {g.X, g.Y}, s, g.mirror);
        const Pt Xt = upright.P((g.L / g.sA + 2000 + (g.reflect ? (2 * d.d4 + d.fixedLength11000) / g.tA : 0)) * s, 0);
        upright.Poly({Xt + Pt{0, 5}, Xt + Pt{24, 5}}, 7);
        upright.Poly({Xt + Pt{0, 5 + 30 * s}, Xt + Pt{24, 5 + 30 * s}}, 5);
        upright.Text(Xt + Pt{0, 5 + 40 * s}, 3.5, 0, "平面图", upright.J(kLeft), 7);
    }

    // 4. Tail-wall bars N112 of the upper wall.
    for (int i = 0; i < g.nw; ++i) {
        const double yi = -(g.mw + i * d.s17) * s;
        bar(p.P(30 * s, yi), p.P(((d.farAnchorLen + d.w10) / g.sA + d.d4 / g.tA + 2000) * s, yi));
        p.Poly({p.P(1800 * s, 200 * s), p.P(1000 * s, 200 * s), p.P(1000 * s, yi), p.P(980 * s, yi + 60 * s)}, 1);
        p.Text(p.P(1800 * s, 220 * s), 2.5, 0, BarLabel("112", dia[24]), p.J(kRight));
    }

    // 5, 6. Cantilever bars of the other end at its acute corner: N216/N217
    // stepping down the face, then N218, N215, N219; a square negative
    // plan has three positions of the latter only.
    const double q0 = d.d4 / g.sA + d.l8 + d.w10 / g.tA;
    const Pt Q0 = p.P((q0 * g.cA + 30 * g.sA + 2000) * s, -(q0 * g.sA - 30 * g.cA) * s);
    const int nb = SpacesIn(d.w10 / g.tA + d.l8, d.s1) + 1;
    if (!(g.mirror && g.square)) {
        Pt M{};
        for (int i = 0; i < std::max(nb, 1); ++i) {
            const Pt Qi = Q0 - i * d.s1 * s * g.e;
            M = Qi + (d.w10 / 2) * s * g.n;
            if (i >= nb) break;
            bar(Qi, CutAtLine(Qi, g.n, (d.farAnchorLen + d.w10 - 30) * s, g.upperLine));
            if (i > 0) p.Poly({M + p.V(-70 * s, 70 * s), M, M - 2500 * s * g.e}, 1);
        }
        // A square end has no bars N216/N217 (the bar table counts none):
        // its bar here is the first of the next group, left unlabelled.
        if (!g.square) {
            const Pt E = M - 2500 * s * g.e;
            if (count[17] > 0) label(E + p.V(500 * s, 100 * s), BarLabel("216", dia[17], "N", " S"), p.J(kLeft));
            if (count[17] > 0) label(E + p.V(100 * s, 0), CountLabel(count[17]), p.J(kLeft));
            if (count[18] > 0) label(E + p.V(-400 * s, -100 * s), BarLabel("217", dia[18], "N", " D"), p.J(kLeft));
            if (count[18] > 0) label(E + p.V(-800 * s, -200 * s), CountLabel(count[18]), p.J(kLeft));
        }
    }
    {
        const int positions = g.mirror && g.square ? 3 : 4;
        const double across = g.mirror ? 700 : 400;
        Pt E{};
        for (int j = 0; j < positions; ++j) {
            const Pt R = Q0 + j * d.s1 * s * g.e;
            const Pt at = R + across * s * g.n;
            p.Poly({at - p.V(40 * s, 70 * s), at, at + 2500 * s * g.e}, 1);
            E = at + 2500 * s * g.e;
            if (j >= 1) bar(R, CutAtLine(R, g.n, (d.farAnchorLen + d.w10 - 30) * s, g.upperLine));
            const Pt second = R + 500 * s * g.n + 30 * s * g.skew;
            bar(second, CutAtLine(second, g.n, (d.farAnchorLen + d.w10 - (g.mirror ? 530 : 500)) * s, g.upperLine));
        }
        // The three labels stand side by side; where a distribution bar of
        // this end's slab (block 15) would run along one of them (a plan
        // drawn square, the cutting edge on the right), they move together
        // across the bars until it runs between them.
        const int justification = p.J(kRight);
        SheetTrial group;
        TakeBarLabel(group, count[19] > 0, E + p.V(500 * s, 100 * s), BarLabel("218", dia[19], "N", " S"), g.barRot,
                     justification);
        TakeBarLabel(group, count[16] > 0, E + p.V(100 * s, 0), BarLabel("215", dia[16], "N", " S"), g.barRot,
                     justification);
        TakeBarLabel(group, count[20] > 0, E + p.V(-300 * s, -100 * s), BarLabel("219", dia[20], "N", " D"), g.barRot,
                     justification);
        const Pt shift = ShiftClearOfBars(group.drawn, SlabDistributionBars(g), p.V(1, 0));
        for (const SheetTrial::Written& l : group.labels) label(l.at + shift, l.text, justification);
    }

    // 7. End line of the other end's slab.
    const Pt slabEnd = p.P((d.w10 / g.sA + 2000) * s, 0);
    p.Poly({slabEnd, slabEnd + (2 * d.d4 + d.fixedLength11000) * s * g.skew}, 7);

    // 8. The box's width across the walls, upwards from the lower wall as
    // described: on the sheet the right wall along the bottom and the left
    // one along the top, reflected or not.
    p.WidthChain(p.P(-250 * s, g.y0 - g.Y), {d.d4, g.mw}, TailWallBars(PlanLowerSide(d).wall, d.o23, d.s17),
                 TailWallBars(PlanUpperSide(d).wall, d.o23, d.s17), d.fixedLength11000, g.W);

    // 9. Dimensions along the other end's face.
    const double r = d.w10 / g.tA + d.l8 - (nb - 1) * d.s1;
    {
        const Pt start1 = p.P((d.d4 / g.tA + 2000 - 500 * g.sA) * s, -(d.d4 + 500 * g.cA) * s);
        std::vector<ChainPiece> first = {
            {r, r, !g.square},
            {d.w10 / g.tA - r - d.s1 + d.l8, d.w10 / g.tA - r - d.s1 + d.l8, !g.square},
            {d.s1 - d.l8, d.s1 - d.l8, !g.square},
            {d.l8, d.l8, !g.square},
            {d.fixedLength11000 / g.sA - d.l8 - d.l9, g.W / g.sA - d.l8 - d.l9, false},
            {d.l9, d.l9, true}};
        const Pt start2 = p.P((d.d4 / g.tA + 2000 - 1000 * g.sA) * s, -(d.d4 + 1000 * g.cA) * s);
        std::vector<ChainPiece> second = {{d.w10 / g.tA, d.w10 / g.tA, !g.square},
                                          {d.fixedLength11000 / g.sA, g.W / g.sA, true}};
        // Both start on the face's far corner line: what the one prints
        // over a stretch the other bounds too, the other prints as well.
        ShareChainValues({&first, &second});
        if (g.mirror) {
            p.ChainFromEnd(start1, g.e, g.alongAngle, first);
            p.ChainFromEnd(start2, g.e, g.alongAngle, second);
        } else {
            p.Chain(start1, g.e, g.alongAngle, first);
            p.Chain(start2, g.e, g.alongAngle, second);
        }
    }
}

int CuttingEdgeSheet::SlabDistributionBarCount(const FirstPlan& g) const {
    const double step = d.farDistSpacing / g.sA;
    return d.w10 <= 30 ? 0 : BoundedInt(std::ceil((d.w10 - 30) / g.sA / step - 1e-9), -kMaxPatternSteps, kMaxPatternSteps);
}

std::vector<std::pair<Pt, Pt>> CuttingEdgeSheet::SlabDistributionBars(const FirstPlan& g) const {
    const double s = d.drawScale, step = d.farDistSpacing / g.sA;
    const PlanPen p = PlanPenOf(g);
    const int k = SlabDistributionBarCount(g);
    std::vector<std::pair<Pt, Pt>> bars;
    for (int j = 0; j < k; ++j) {
        if (j > 1 && j < k - 2) continue;
        bars.push_back({p.P(((2 * d.d4 + d.fixedLength11000) / g.tA + 30 / g.sA + 2000 - g.mw / g.tA) * s +
                                j * step * s,
                            g.lowerLine - g.Y),
                        p.P((g.mw / g.tA + 30 / g.sA + 2000) * s + j * step * s, g.upperLine - g.Y)});
    }
    return bars;
}

// Blocks 10 to 17: the centre line and crossing angle, and this end's lower wall,
// slab and obtuse corner.
void CuttingEdgeSheet::DrawFirstPlanMiddle(const FirstPlan& g, const BarMarks& marks) {
    const double s = d.drawScale;
    const PlanPen p = PlanPenOf(g);
    const auto& dia = marks.diameter;
    const auto& count = marks.count;
    auto label = [&](Pt at, const std::string& text, int justification) {
        p.Text(at, 2.5, g.barRot, text, justification);
    };
    auto bar = [&](Pt from, Pt to) { p.Poly({from, to}, 5); };

    // 10. Centre line of the box.
    const double yc = -(d.fixedLength11000 / 2 + d.d4) * s;
    {
        // The centre line's name stands over its start, raised where the
        // values of the dimensions across the other end's face (from where
        // the line crosses that face, along the slab) would reach under it:
        // a value stands up to 2.4 above its line.
        const double half = 0.5 * WrittenTextWidth("框架桥中心线", 4.5);
        const double xf = ((d.fixedLength11000 / 2 + d.d4) / g.tA + 2000) * s;
        const double xEnd = xf + (d.w10 + d.farAnchorLen) * s * g.sA;
        auto riseAt = [&](double xc) {
            double rise = 40 * s;
            const double x0 = std::max(xc - half, xf), x1 = std::min(xc + half, xEnd);
            if (x0 <= x1) {
                const double slope = g.cA / g.sA;
                rise = std::max(rise, std::max(slope * (x0 - xf), slope * (x1 - xf)) + 2.4 + 1.0);
            }
            return rise;
        };
        // Nor does a dimension line along that face run through it, or a
        // value beside one (2.4 to either side): near square those lines
        // stand steep and pass through the raised name too. The name then
        // moves on along the centre line, or back, until they are clear of
        // it.
        // The stretches of the two chains drawn (block 9), from the start of
        // each along the face: a square plan draws only the slab's end piece
        // of the first and the box's width of the second.
        const double slab = d.w10 / g.tA, total = slab + d.fixedLength11000 / g.sA;
        const Pt first = p.P((d.d4 / g.tA + 2000 - 500 * g.sA) * s, -(d.d4 + 500 * g.cA) * s);
        const Pt second = p.P((d.d4 / g.tA + 2000 - 1000 * g.sA) * s, -(d.d4 + 1000 * g.cA) * s);
        struct Stretch {
            Pt start;
            double from, to;
            bool drawn;
        };
        const Stretch faceChains[] = {{first, 0, slab + d.l8, !g.square},
                                      {first, total - d.l9, total, true},
                                      {second, 0, slab, !g.square},
                                      {second, slab, total, true}};
        auto nameClear = [&](double xc) {
            const Pt base = p.P(xc, yc + riseAt(xc));
            const double left = std::min(base.x - half, base.x + half);
            for (const Stretch& c : faceChains)
                if (c.drawn && SegmentNearBox(c.start + c.from * s * g.e, c.start + c.to * s * g.e, {left, base.y},
                                              {left + 2 * half, base.y + 4.5}, 2.4 + 0.5))
                    return false;
            return true;
        };
        double xc = 2000 * s;
        for (int step = 1; step <= 120 && !nameClear(xc); ++step) {
            const double shift = (step + 1) / 2 * (step % 2 == 1 ? 1.0 : -1.0);
            if (nameClear(2000 * s + shift)) xc = 2000 * s + shift;
        }
        p.Text(p.P(xc, yc + riseAt(xc)), 4.5, 0, "框架桥中心线", kCentre);
    }
    {
        const double T = g.all + (d.fixedLength11000 / 2 + d.d4) / g.tA + 1500;
        const int periods = T > 0 ? BoundedInt(std::ceil(T / 500), 0, kMaxPatternSteps) : 0;
        for (int k = 0; k < periods; ++k) {
            const double xp = (2000 + 500 * k) * s;
            p.Poly({p.P(xp, yc), p.P(xp + 340 * s, yc)}, 1);
            p.Line(p.P(xp + 410 * s, yc), p.P(xp + 430 * s, yc), 1);
        }
    }

    // 11. The crossing angle, as entered. From 88 degrees on the plan is
    // drawn square, without the angle's mark; the angle is printed all the
    // same, as the other sheets print it (90 as "90.00°"), and one that is
    // not 90 with a note under it that the plan is drawn square.
    const Pt Pc = p.P(((d.fixedLength11000 / 2 + d.d4) / g.tA + 2000) * s, yc);
    const Pt half = p.V(-std::cos(g.A / 2), std::sin(g.A / 2));
    const std::string angleText = platform::StrFormat("%.2lf°", d.enteredA1);
    if (!g.square) {
        const Pt apex = Pc + 600 * s * half;
        p.Poly({Pc - 600 * s * g.e, apex}, 1);
        p.Poly({apex, Pc - p.V(600 * s, 0)}, 1);
        p.Text(Pc + 1000 * s * half, 2.5, 0, angleText, p.J(kLeft));
    } else {
        p.Text(Pc + 1000 * s * half, 2.5, 0, angleText, p.J(kLeft));
        if (std::fabs(d.enteredA1) != 90) p.Text(Pc + 1000 * s * half + p.V(0, -3.5), 2.5, 0, kDrawnSquareNote, p.J(kLeft));
    }

    // 12. Dimensions across the end faces on the centre line.
    p.Chain(Pc, g.n, g.acrossAngle, {{d.w10, d.w10}, {d.farAnchorLen, d.farAnchorLen}});
    p.Chain(p.P(((d.fixedLength11000 / 2 + d.d4) / g.tA + (d.farAnchorLen + d.w10 + 2000) / g.sA + 2500) * s, yc), g.n,
            g.acrossAngle, {{d.edgeAnchorLen, d.edgeAnchorLen}, {d.w9, d.w9}});

    // 13. Inner face of the lower wall at this end; marks of section III-III.
    p.Poly({g.V0, g.V0 + p.V(2000 * s, 0)}, 1);
    p.FaceMark(g.y0 - g.Y, (d.fixedLength11000 + d.d4) / g.tA * s - 200 * s, -1, -530 * s, -420 * s, "3");
    p.FaceMark(g.y0 - g.Y, ((2 * d.d4 + d.fixedLength11000) / g.tA + g.L / g.sA + 2000) * s - 800 * s, 1, 530 * s,
               80 * s, "3");

    // 14. Lower outline of this end and the tail-wall bars of its lower wall.
    {
        const Pt V8 = g.V2 + g.L * s * g.n;
        const double reach = BreakReach(V8, g.sA, g.y0, s);
        const Pt c1 = V8 + (reach - 600) * s * g.e, c2 = V8 + reach * s * g.e;
        p.Poly({g.V0, g.V1, g.V2, g.V2 + (g.L - 600) / 2 * s * g.n, g.V2 + (g.L - 600) / 2 * s * g.n - Pt{0, 200 * s},
                g.V2 + (g.L + 600) / 2 * s * g.n + Pt{0, 200 * s}, g.V2 + (g.L + 600) / 2 * s * g.n, V8, c1,
                c1 + g.rawRight, c2 - g.rawRight, c2,
                p.P(((2 * d.d4 + d.fixedLength11000) / g.tA + g.L / g.sA + 2000) * s, g.y0 - g.Y), Pt{g.V0.x, g.y0}},
               1, 1);
    }
    for (int i = 0; i < g.nw; ++i) {
        const Pt from =
            p.P(((d.fixedLength11000 + d.d4) / g.tA + 30) * s, -(d.fixedLength11000 + d.d4 + g.mw + i * d.s17) * s);
        bar(from, from + p.V(((d.farAnchorLen + d.w10) / g.sA + d.d4 / g.tA + 1970) * s, 0));
    }

    // 15. Distribution bars N213/N214 of this end's slab: the first two and
    // the last two of them.
    {
        const int k = SlabDistributionBarCount(g);
        for (const auto& [from, to] : SlabDistributionBars(g)) bar(from, to);
        const Pt Pd = p.P((d.d4 / g.tA + 0.6 * d.fixedLength11000 / g.tA + 30 * g.sA + 2000) * s,
                          -(0.6 * d.fixedLength11000 + d.d4 - 30 * g.cA) * s);
        // The leaders meet beyond the two dimension chains along this face
        // (500 and 1000 out from it) and their texts.
        const Pt G = Pd - 1300 * s * g.n;
        for (int j : {0, 1, k - 2, k - 1}) {
            if (j < 0 || j >= k) continue;
            const Pt at = Pd + j * d.farDistSpacing * s * g.n;
            p.Poly({at + p.V(-60 * s, 20 * s), at, G}, 1);
        }
        DistributionLabels(p, G, -g.n, g.distRot, BarLabel("213", dia[14], "N", " S"),
                           BarLabel("214", dia[15], "N", " D"));
    }

    // 16. This end's slab end line; the inner face of the upper wall.
    p.Poly({p.P(((d.fixedLength11000 + d.d4) / g.tA + d.w10 / g.sA + 2000) * s, -(d.fixedLength11000 + d.d4) * s),
            p.P((d.d4 / g.tA + d.w10 / g.sA + 2000) * s, -d.d4 * s)},
           7);
    p.Poly({g.P2, p.P((g.all + d.d4 / g.tA + 2500) * s, -d.d4 * s)}, 7);

    // 17. N218, N215, N219 at the obtuse corner of this end.
    {
        const int bars = g.square ? 5 : 10;
        const Pt O0 =
            p.P(((d.fixedLength11000 + d.d4) / g.tA + d.w10 / g.sA + 2000 - d.l9 * g.cA + d.farAnchorLen * g.sA) * s,
                (-(d.fixedLength11000 + d.d4 - d.l9 * g.sA) + d.farAnchorLen * g.cA) * s);
        Pt E{};
        for (int i = 0; i < bars; ++i) {
            const Pt O = O0 - i * d.s1 * s * g.e;
            bar(O, CutAtLine(O, -g.n, (d.farAnchorLen + d.w10 - 530) * s, g.lowerLine));
            const Pt O2 = O - 30 * s * g.e;
            bar(O2, CutAtLine(O2, -g.n, (d.farAnchorLen + d.w10 - 30) * s, g.lowerLine));
            const Pt T = O2 - (d.farAnchorLen + d.w10 / 2) * s * g.n;
            E = T - 2500 * s * g.e;
            p.Poly({T + p.V(-70 * s, 70 * s), T, E}, 1);
        }
        if (count[19] > 0) label(E + p.V(350 * s, 100 * s), BarLabel("218", dia[19], "N", " S"), p.J(kLeft));
        if (count[16] > 0) label(E, BarLabel("215", dia[16], "N", " S"), p.J(kLeft));
        if (count[20] > 0) label(E + p.V(-400 * s, -100 * s), BarLabel("219", dia[20], "N", " D"), p.J(kLeft));
    }
}

// The places the blocks of the cutting-edge end's upper side share: the
// corner of its upper outline, the offsets of its tail wall and face, the
// labels of the positioned bars N204 to N206, and where its main bars start
// and how they divide the face (block 19).
struct OffsetLabel {
    double dx, dy;  // from the end of the leader, mm
    std::string text;
};
struct CuttingEndTop {
    Pt Ra;              // corner of the upper outline at the end's face
    double xcOff;       // x of the upper outline's end, past the tail wall
    double xfOff;       // x of the face line where it meets the upper side
    std::vector<OffsetLabel> positionedLabels;
    Pt F;               // the face's obtuse corner on the upper wall's inner face
    double obtuseWall;  // the wall at that corner
    double D;           // run of the positioned bars along the face
    int c;              // spacings of the positioned bars
    double rem;         // what of D the spacings leave
};

// Blocks 18 to 21: the cutting-edge end's upper side, its main bars, face
// dimensions and distribution bars.
void CuttingEdgeSheet::DrawFirstPlanCuttingEndTop(const FirstPlan& g, const BarMarks& marks) {
    const CuttingEndTop t = LayOutCuttingEndTop(g, marks);
    DrawCuttingEndOutline(g, t, marks);
    DrawCuttingEndMainBars(g, t, marks);
    DrawCuttingEndFaceDimensions(g, t);
    DrawCuttingEndSlabBars(g, t, marks);
}

CuttingEndTop CuttingEdgeSheet::LayOutCuttingEndTop(const FirstPlan& g, const BarMarks& marks) const {
    const double s = d.drawScale;
    const PlanPen p = PlanPenOf(g);
    const auto& dia = marks.diameter;
    const auto& count = marks.count;
    CuttingEndTop t{};
    t.Ra = g.P3 + (g.L + 500 * g.sA) * s * g.n;
    t.xcOff = ((d.edgeAnchorLen + d.w9 + 1000) / g.sA + d.d4 / g.tA + g.L / g.sA + 2500) * s;
    t.xfOff = ((d.farAnchorLen + d.edgeAnchorLen + d.w10 + 2000) / g.sA + 2500) * s;
    // The labels of the positioned bars N204 to N206 at the obtuse corner,
    // about the end of their leaders (mm).
    auto& labels = t.positionedLabels;
    if (count[5] > 0) labels.push_back({1300, 300, BarLabel("204", dia[5], "N", " S")});
    if (count[5] > 0) labels.push_back({900, 200, CountLabel(count[5])});
    if (count[6] > 0) labels.push_back({500, 100, BarLabel("205", dia[6], "N", " S")});
    if (count[6] > 0) labels.push_back({100, 0, CountLabel(count[6])});
    if (count[7] > 0) labels.push_back({-400, -100, BarLabel("206", dia[7], "N", " D")});
    if (count[7] > 0) labels.push_back({-800, -200, CountLabel(count[7])});
    // The main bars are counted from the obtuse corner's own wall, the
    // upper one as described, as the bar table counts them.
    t.F = p.P(t.xfOff + d.d4 / g.tA * s, -d.d4 * s);
    t.obtuseWall = ObtuseCornerSide(d).wall;
    t.D = d.w9 / g.tA - t.obtuseWall / g.sA - d.l9;
    t.c = 0;
    if (t.D > d.s1) {
        t.c = BoundedInt(std::ceil((t.D - d.s1) / d.s1 - 1e-9), -kMaxPatternSteps, kMaxPatternSteps);
        if (t.c < 1) t.c = 1;
    }
    t.rem = t.D - t.c * d.s1;
    return t;
}

// Block 18: the cutting-edge end's mark of I-I, upper outline, the
// tail-wall bars of its upper wall and its face line.
void CuttingEdgeSheet::DrawCuttingEndOutline(const FirstPlan& g, const CuttingEndTop& t, const BarMarks& marks) {
    const double s = d.drawScale;
    const PlanPen p = PlanPenOf(g);
    const auto& dia = marks.diameter;
    auto bar = [&](Pt from, Pt to) { p.Poly({from, to}, 5); };
    const Pt& Ra = t.Ra;
    const double xcOff = t.xcOff, xfOff = t.xfOff;
    const std::vector<OffsetLabel>& positionedLabels = t.positionedLabels;

    {
        const Pt M = Ra + (d.edgeAnchorLen + d.w9 + 3000) * s * g.n;
        const Pt top = M + 500 * s * g.n;
        const Pt tip2 = top + 500 * s * (-g.e);
        p.Poly({M, top}, 5);
        p.Poly({top, tip2}, 5);
        p.Poly({tip2, top + 240 * s * (-g.e) + p.V(30 * s, 0)}, 5);
        p.Text(M + p.V(80 * s, 80 * s), 2.5, 0, "1", p.J(kLeft));
    }
    {
        const Pt a = Ra + 1600 * s * (-g.e), b = Ra + 1000 * s * (-g.e);
        p.Poly({p.P((g.L / g.sA + 2500) * s, 0), a, a - p.V(200 * s, 0), b + p.V(200 * s, 0), b, Ra, Ra + 500 * s * g.n,
                Ra + 500 * s * g.n - Pt{0, 200 * s}, Ra + 800 * s * g.n + Pt{0, 200 * s}, Ra + 800 * s * g.n,
                Ra + (d.edgeAnchorLen + d.w9 + 1000) * s * g.n, p.P(xcOff, -d.d4 * s), p.P(xcOff, 0)},
               1, 1);
    }
    {
        // The cutting-edge end's tail-wall bars are N111 in the mirror
        // image as well: a bridge and its mirror have the same bars.
        const std::string text = BarLabel("111", dia[23]);
        const double width = WrittenTextWidth(text, 2.5);
        // The labels of N204 to N206 stand above the wall by the obtuse
        // corner: the spans they take over the wall, from the bars up to
        // above this label (all), and at the label's height (level).
        std::vector<std::pair<double, double>> all, level;
        const double lo = 220 * s - 0.8, hi = 220 * s + 2.5 + 0.8;
        if (!g.square) {
            const Pt el{g.cA, -g.sA}, nl{g.sA, g.cA};
            const Pt E = Pt{xfOff + d.d4 / g.tA * s, -d.d4 * s} + (d.l9 - 1500) * s * el + (d.w9 / 5) * s * nl;
            for (const OffsetLabel& l : positionedLabels) {
                const Pt at = E + Pt{l.dx * s, l.dy * s};
                const double length = WrittenTextWidth(l.text, 2.5);
                const std::vector<Pt> box{at, at + length * el, at + length * el + 2.5 * nl, at + 2.5 * nl};
                all.push_back(SpanBetween(box, -g.mw * s, hi));
                level.push_back(SpanBetween(box, lo, hi));
            }
        }
        // The view's title stands over the wall's other end.
        if (!g.reflect) level.push_back({(g.L / g.sA + 2000) * s, (g.L / g.sA + 2000) * s + 24});
        // Moves the span [x0 - before, x0 + after] back along the wall until
        // it is clear of the spans taken, 2.0 from each.
        auto clearOf = [](const std::vector<std::pair<double, double>>& taken, double x0, double before, double after) {
            for (size_t pass = 0; pass < taken.size(); ++pass)
                for (const auto& [t0, t1] : taken)
                    if (t0 <= t1 && x0 + after + 2.0 > t0 && x0 - before - 2.0 < t1) x0 = t0 - 2.0 - after;
            return x0;
        };
        // The leader comes up from the bars 600 from their inner end and
        // turns away from the cutting-edge face, its label written over it.
        // Where that meets the labels of N204 to N206, the leader moves back
        // along the bars (no nearer their end than 100); where those labels
        // stand over the bars' end itself, the leader turns short of them
        // and runs down to the bars, to 100 from their end.
        const double barsEnd = xcOff - 60 * s - (d.edgeAnchorLen + d.w9 - 60) / g.sA * s;
        double xv = barsEnd + 600 * s, xb = xv;
        const double moved = clearOf(all, xv, 800 * s, 0);
        if (moved >= barsEnd + 100 * s) {
            xv = xb = moved;
        } else {
            xb = barsEnd + 100 * s;
            xv = std::min(xb, clearOf(all, xb, 0, 0));
        }
        // The label goes over the leader turned away from the face, or else
        // turned toward it (the view's title may stand in the way), or else
        // along the leader turned away until it is clear.
        auto clearAt = [&](double x0) { return clearOf(level, x0, 0, width) == x0; };
        double xn = xv - 800 * s, shelf = xn;
        if (!clearAt(xn)) {
            if (clearAt(xv + 800 * s - width)) {
                shelf = xv + 800 * s;
                xn = shelf - width;
            } else {
                xn = shelf = clearOf(level, xn, 0, width);
            }
        }
        for (int i = 0; i < g.nw; ++i) {
            const double yi = -(g.mw + i * d.s17) * s;
            bar(p.P(xcOff - 60 * s, yi), p.P(xcOff - 60 * s - (d.edgeAnchorLen + d.w9 - 60) / g.sA * s, yi));
            p.Poly({p.P(shelf, 200 * s), p.P(xv, 200 * s), p.P(xb, yi), p.P(xb - 20 * s, yi + 60 * s)}, 1);
            p.Text(p.P(xn, 220 * s), 2.5, 0, text, p.J(kLeft));
        }
    }
    p.Poly({p.P(xfOff, 0), p.P(xfOff, 0) + (2 * d.d4 + d.fixedLength11000) * s * g.skew}, 7);
}

// Block 19: the main bars of the cutting-edge end, positioned bars along
// the face from the obtuse corner, then strokes every s1 from the last of
// them.
void CuttingEdgeSheet::DrawCuttingEndMainBars(const FirstPlan& g, const CuttingEndTop& t, const BarMarks& marks) {
    const double s = d.drawScale;
    const PlanPen p = PlanPenOf(g);
    const auto& dia = marks.diameter;
    const auto& count = marks.count;
    auto label = [&](Pt at, const std::string& text, int justification) {
        p.Text(at, 2.5, g.barRot, text, justification);
    };
    auto bar = [&](Pt from, Pt to) { p.Poly({from, to}, 5); };
    const Pt& F = t.F;
    const int c = t.c;
    const std::vector<OffsetLabel>& positionedLabels = t.positionedLabels;

    Pt Pt0 = F + d.l9 * s * g.e - d.edgeAnchorLen * s * g.n;   // turning point of the last positioned bar
    std::vector<Pt> positioned;
    for (int j = 0; j <= c; ++j) {
        const Pt S = F + (d.l9 + j * d.s1) * s * g.e;
        const Pt turn = S - d.edgeAnchorLen * s * g.n;
        Pt0 = turn;
        positioned.push_back(S);
        if (g.square && !g.mirror) continue;
        if (g.square && g.mirror && (j == 0 || j == c)) continue;
        // Each runs to the wall's bar line, at most as far as a square
        // end's bar runs along its wall.
        const double reach = (d.edgeAnchorLen + d.w9 - 60) * s;
        p.Poly({S, turn, MeetLineWithin(turn, g.n, g.upperLine, reach)}, 5);
        const Pt companion = turn + 30 * s * g.e;
        bar(companion, MeetLineWithin(companion, g.n, g.upperLine, reach));
    }
    if (g.square && !g.mirror) {
        // A square end: one bar from the obtuse corner, its companion beside it.
        const Pt S = F + d.l9 * s * g.e;
        const Pt turn = S - d.edgeAnchorLen * s * g.n;
        const Pt end = turn + p.V((d.edgeAnchorLen + d.w9 - 60) * s, 0);
        p.Poly({S, turn, end}, 5);
        p.Poly({S + 30 * s * g.e, turn + 30 * s * g.e, end + 30 * s * g.e}, 5);
        Pt0 = turn;
    }
    // Above 88 degrees the mirrored drawing starts its strokes from a fixed
    // point of the face instead.
    if (g.mirror && std::fabs(d.a1) > 88)
        Pt0 = p.P(((d.farAnchorLen + d.w10 + 2000) / g.sA + 2500) * s, -(d.l9 + d.d4 - d.s1) * s);
    {
        const double strokeLength = (d.edgeAnchorLen + d.w9 - (g.mirror ? 60 : 30)) * s;
        auto stroke = [&](double along) {
            const Pt from = Pt0 + along * s * g.e;
            bar(from, from + strokeLength * g.n);
        };
        Pt E{};
        for (int m = 1; m <= 8; ++m) {
            if (m < 8) stroke(m * d.s1);
            stroke(m * d.s1 + 30);
            const Pt at = Pt0 + (m * d.s1 + 30) * s * g.e + (d.w9 / 3) * s * g.n;
            E = at + 1500 * s * g.e;
            p.Poly({at + p.V(-20 * s, -70 * s), at, E}, 1);
            if (m < 8) stroke(m * d.s1 + 60);
        }
        // The four labels stand side by side beyond the leaders, over the
        // distribution bars of the slab at the face (block 21), which run
        // along them: where one would run through a label, the labels move
        // together across the bars until it runs between them.
        const int j = p.J(kRight);
        SheetTrial group;
        TakeBarLabel(group, count[1] > 0, E + p.V(900 * s, 200 * s), BarLabel("200", dia[1], "N", " S"), g.barRot, j);
        TakeBarLabel(group, count[2] > 0, E + p.V(500 * s, 100 * s), BarLabel("201", dia[2], "N", " S"), g.barRot, j);
        TakeBarLabel(group, count[3] > 0, E + p.V(100 * s, 0), BarLabel("202", dia[3], "N", " S"), g.barRot, j);
        TakeBarLabel(group, count[4] > 0, E + p.V(-400 * s, -100 * s), BarLabel("203", dia[4], "N", " D"), g.barRot,
                     j);
        const Pt shift = ShiftClearOfBars(group.drawn, CuttingEndSlabBars(g, t), p.V(1, 0));
        for (const SheetTrial::Written& l : group.labels) label(l.at + shift, l.text, j);
        stroke(8 * d.s1);
        stroke(8 * d.s1 + 60);
    }
    if (!g.square && !positioned.empty()) {
        // The positioned bars are N204, N205 and N206.
        const Pt a = positioned.front() + (d.w9 / 5) * s * g.n;
        const Pt b = positioned.back() + (d.w9 / 5) * s * g.n;
        p.Poly({a, b}, 1);
        const Pt tick = g.mirror ? p.V(0, 70 * s) : p.V(-70 * s, 70 * s);
        p.Poly({a + tick, a, a - 1500 * s * g.e}, 1);
        p.Poly({b + tick, b, b - 1500 * s * g.e}, 1);
        const Pt E = a - 1500 * s * g.e;
        for (const OffsetLabel& l : positionedLabels) label(E + p.V(l.dx * s, l.dy * s), l.text, p.J(kLeft));
    }
}

// Block 20: the dimensions along the cutting-edge end's face.
void CuttingEdgeSheet::DrawCuttingEndFaceDimensions(const FirstPlan& g, const CuttingEndTop& t) {
    const double s = d.drawScale;
    const PlanPen p = PlanPenOf(g);
    const Pt& F = t.F;
    const double D = t.D, rem = t.rem, obtuseWall = t.obtuseWall;

    const double r211 = d.w9 / g.tA - d.s1 + d.l8 - (g.np - 1) * d.s1;
    {
        const double run = d.w9 / g.tA - obtuseWall / g.sA;
        const double middle = d.fixedLength11000 / g.sA - (run + d.s1 - rem + d.edgeAnchorLen / g.tA);
        const double middleW = g.W / g.sA - (run + d.s1 - rem + d.edgeAnchorLen / g.tA);
        std::vector<ChainPiece> first = {{d.l9, d.l9},
                                               {D - rem, D - rem},
                                               {rem, rem},
                                               {d.s1 - rem, d.s1 - rem},
                                               {middle, middleW},
                                               {d.edgeAnchorLen / g.tA - d.l8, d.edgeAnchorLen / g.tA - d.l8},
                                               {d.l8, d.l8},
                                               {d.s1 - d.l8, d.s1 - d.l8},
                                               {d.w9 / g.tA - (d.s1 - d.l8 + r211), d.w9 / g.tA - (d.s1 - d.l8 + r211)},
                                               {r211, r211}};
        std::vector<ChainPiece> third = {
            {d.l9, d.l9}, {d.fixedLength11000 / g.sA - d.l9 - d.l8, g.W / g.sA - d.l9 - d.l8}, {d.l8, d.l8}};
        const Pt start1 = F + (d.w9 + 1000) * s * g.n;
        const Pt start2 = F + (d.w9 + 1500) * s * g.n;
        // The bars' chain has a line of its own beyond the other two; a
        // square end has it alone, in the second's place.
        const Pt start3 = g.square ? start2 : F + (d.w9 + 2000) * s * g.n;
        // The mirrored drawing has the same pieces, read from the far end;
        // a square end has only the bars from its two corners.
        std::vector<ChainPiece> second = {{run, run}, {d.fixedLength11000 / g.sA - run, g.W / g.sA - run}};
        // The three start on one line across the face: what one prints over
        // a stretch another bounds too, the other prints as well.
        if (!g.square) ShareChainValues({&first, &second, &third});
        if (g.mirror) {
            if (!g.square) {
                p.ChainFromEnd(start1, g.e, g.alongAngle, first);
                p.ChainFromEnd(start2, g.e, g.alongAngle, second);
            }
            p.ChainFromEnd(start3, g.e, g.alongAngle, third);
        } else {
            if (!g.square) {
                p.Chain(start1, g.e, g.alongAngle, first);
                p.Chain(start2, g.e, g.alongAngle, second);
            }
            p.Chain(start3, g.e, g.alongAngle, third);
        }
    }
}

// Block 21: the distribution bars N213/N214 of the cutting-edge slab.
std::vector<std::pair<Pt, Pt>> CuttingEdgeSheet::CuttingEndSlabBars(const FirstPlan& g,
                                                                     const CuttingEndTop& t) const {
    const double s = d.drawScale;
    const PlanPen p = PlanPenOf(g);
    const Pt down = (2 * d.d4 + d.fixedLength11000 - 2 * g.mw) * s * g.skew;
    std::vector<std::pair<Pt, Pt>> bars;
    for (int j = 0; j < 3; ++j) {
        const Pt outer = p.P(t.xfOff + ((d.w9 - 60) / g.sA + g.mw / g.tA) * s - j * d.edgeDistSpacing / g.sA * s,
                             g.upperLine - g.Y);
        bars.push_back({outer, outer + down});
    }
    for (int j = 0; j < 3; ++j) {
        const Pt inner =
            p.P(t.xfOff + (30 / g.sA + g.mw / g.tA) * s + j * d.edgeDistSpacing / g.sA * s, g.upperLine - g.Y);
        bars.push_back({inner, inner + down});
    }
    return bars;
}

void CuttingEdgeSheet::DrawCuttingEndSlabBars(const FirstPlan& g, const CuttingEndTop& t, const BarMarks& marks) {
    const double s = d.drawScale;
    const PlanPen p = PlanPenOf(g);
    const auto& dia = marks.diameter;
    const double xfOff = t.xfOff;

    for (const auto& [from, to] : CuttingEndSlabBars(g, t)) p.Poly({from, to}, 5);
    const Pt P0 = p.P(xfOff + (30 / g.sA + g.mw / g.tA + 0.4 * d.fixedLength11000 / g.tA) * s,
                      -(g.mw + 0.4 * d.fixedLength11000) * s);
    // The leaders meet beyond the dimension chains along the face
    // (w9 + 1000 up to w9 + 2000 out from it) and their texts.
    const Pt G = P0 + (d.w9 + 2200) * s * g.n;
    for (double q : {0.0, d.edgeDistSpacing, d.w9 - 90 - d.edgeDistSpacing, d.w9 - 90}) {
        const Pt at = P0 + q * s * g.n;
        p.Poly({G, at, at + p.V(60 * s, -20 * s)}, 1);
    }
    DistributionLabels(p, G, g.n, g.distRot, BarLabel("213", dia[14], "N", " S"),
                       BarLabel("214", dia[15], "N", " D"));
}

// Blocks 22 to 25: the cutting-edge end's lower side and the bars at its
// acute corner.
void CuttingEdgeSheet::DrawFirstPlanCuttingEndBottom(const FirstPlan& g, const BarMarks& marks) {
    const double s = d.drawScale;
    const PlanPen p = PlanPenOf(g);
    const auto& dia = marks.diameter;
    const auto& count = marks.count;
    auto label = [&](Pt at, const std::string& text, int justification) {
        p.Text(at, 2.5, g.barRot, text, justification);
    };
    auto bar = [&](Pt from, Pt to) { p.Poly({from, to}, 5); };

    // 22. Marks of section II-II under the cutting-edge end.
    const double xrOff = (g.all + (d.fixedLength11000 + 2 * d.d4) / g.tA + 2500) * s;
    const double xcMark = xrOff - (d.edgeAnchorLen + d.w9 + 1000) / g.sA * s + 800 * s;
    p.FaceMark(g.y0 - g.Y, xcMark, -1, -530 * s, g.mirror ? -580 * s : -420 * s, "2");
    p.FaceMark(g.y0 - g.Y, xrOff + 200 * s, 1, 530 * s, 80 * s, "2");

    // 23. Inner face of the lower wall over both ends; lower outline of the
    // cutting-edge end and the tail-wall bars of its lower wall.
    p.Poly({p.P(xrOff - d.d4 / g.tA * s, -(d.fixedLength11000 + d.d4) * s),
            p.P(xrOff - d.d4 / g.tA * s - (d.farAnchorLen + d.edgeAnchorLen + d.w9 + d.w10 + 2500) / g.sA * s,
                -(d.fixedLength11000 + d.d4) * s)},
           7);
    {
        const Pt Rb = g.V2 + (g.L + 500 * g.sA) * s * g.n;
        const double reach = BreakReach(Rb, g.sA, g.y0, s);
        const Pt a = Rb + (reach - 600) * s * g.e, b = Rb + reach * s * g.e;
        p.Poly({Rb, a, a + g.rawRight, b - g.rawRight, b,
                p.P(xrOff - (d.edgeAnchorLen + d.w9 + 1000) / g.sA * s, g.y0 - g.Y), p.P(xrOff, g.y0 - g.Y),
                p.P(xrOff, g.y0 - g.Y + d.d4 * s), p.P(xrOff - d.d4 / g.tA * s, g.y0 - g.Y + d.d4 * s),
                Rb + (d.edgeAnchorLen + d.w9 + 1000) * s * g.n, Rb + 800 * s * g.n, Rb + 800 * s * g.n + Pt{0, 200 * s},
                Rb + 500 * s * g.n - Pt{0, 200 * s}, Rb + 500 * s * g.n},
               1, 1);
        for (int i = 0; i < g.nw; ++i) {
            const Pt from = p.P(xrOff - 60 * s, g.y0 - g.Y + (g.mw + i * d.s17) * s);
            bar(from, from - p.V((d.edgeAnchorLen + d.w9 - 60) / g.sA * s, 0));
        }
    }

    // 24. N207 to N210 at the acute corner of the cutting-edge end.
    const Pt S0 = p.P(((d.fixedLength11000 + d.d4) / g.tA + (d.farAnchorLen + d.edgeAnchorLen + d.w10 + 2000) / g.sA
                       + 2500 - d.l8 * g.cA) * s,
                      -(d.fixedLength11000 + d.d4 - d.l8 * g.sA) * s);
    {
        const int bars = g.square ? 5 : 25;
        // The mirrored drawing ends each return lE into the box when the
        // end is square or lies right of the limit; otherwise at the lower
        // wall-bar line. Near a square end (a few tenths of a degree short
        // of it) a return runs almost along that line and would meet it
        // past the plan's other end, across the sheet's other views: the
        // bar and its companions then keep their own length, lE into the
        // box, as at a square end (ownLength, set at each position from
        // where the bar's own return would meet the line).
        const double xLimit =
            g.X - ((2 * d.d4 + d.fixedLength11000) / g.tA + (d.farAnchorLen + d.w10 + 2000) / g.sA + 2500 - 80) * s;
        bool ownLength = false;
        auto returnEnd = [&](Pt from, double length, Pt fixedEnd) {
            if (!g.mirror) return CutAtLine(from, -g.n, length, g.lowerLine);
            if (g.square || ownLength || fixedEnd.x >= xLimit - 1) return fixedEnd;
            return MeetLine(from, -g.n, g.lowerLine);
        };
        // The leaders go with the labels: none when the table counts no bar
        // of these marks (a square end).
        const bool labelled = count[8] > 0 || count[9] > 0 || count[10] > 0 || count[11] > 0;
        // The leaders run 2100 up the face, but stop short of the centre
        // line where a wide slab brings them near it: the labels (standing
        // up to 500 above their end and 2.5 high) stay clear of the
        // dimensions across the end faces there and of their values.
        const double lastY = (S0 - (bars - 1) * d.s1 * s * g.e + (d.w9 / 3) * s * g.n).y;
        const double reach = std::max(500.0, std::min(2100.0, (g.axisY - 15.5 - lastY) / (s * g.sA)));
        Pt E{};
        for (int i = 0; i < bars; ++i) {
            const Pt Si = S0 - i * d.s1 * s * g.e;
            const Pt turn = Si + (g.mirror ? d.w9 : d.w9 - 60) * s * g.n;
            ownLength = MeetsPastEdge(turn, -g.n, g.lowerLine, g.X);
            const Pt back = returnEnd(turn, (d.edgeAnchorLen + d.w9 - 60) * s, Si - d.edgeAnchorLen * s * g.n);
            p.Poly({Si, turn, back}, 5);
            if (!g.square) {
                const Pt c1 = turn - 30 * s * g.e;
                bar(c1, returnEnd(c1, (d.edgeAnchorLen + d.w9 - 60) * s, back - 30 * s * g.e));
                const Pt c2 = Si + (d.w9 - 500) * s * g.n + 30 * s * g.e;
                bar(c2, returnEnd(c2, (d.edgeAnchorLen + d.w9 - 500) * s, back + 30 * s * g.e));
            }
            const Pt Li = Si + (d.w9 / 3) * s * g.n;
            E = Li - reach * s * g.e;
            if (labelled) p.Poly({Li + p.V(-60 * s, 60 * s), Li, E}, 1);
        }
        const int j = p.J(kLeft);
        if (count[8] > 0) label(E + p.V(1500 * s, 500 * s), BarLabel("207", dia[8], "N", " S"), j);
        if (count[8] > 0) label(E + p.V(1100 * s, 400 * s), CountLabel(count[8]), j);
        if (count[9] > 0) label(E + p.V(700 * s, 300 * s), BarLabel("208", dia[9], "N", " S"), j);
        if (count[9] > 0) label(E + p.V(300 * s, 200 * s), CountLabel(count[9]), j);
        if (count[10] > 0) label(E + p.V(100 * s, 0), BarLabel("209", dia[10], "N", " S"), j);
        if (count[11] > 0) label(E + p.V(-400 * s, -100 * s), BarLabel("210", dia[11], "2N", " D"), j);
    }

    // 25. The pairs 2N 211 / 2N 212 between them: the first five and the last
    // two, each to the lower wall-bar line or where the plan ends before it.
    if (!g.square) {
        const Pt base = S0 + (g.mirror ? d.w9 : d.w9 - 60) * s * g.n;
        Pt first{}, E{};
        bool any = false;
        for (int i = 0; i < g.np; ++i) {
            if (i > 4 && i < g.np - 2) continue;
            const Pt U = base + (i + 1) * d.s1 * s * g.e;
            bar(U, MeetLineInPlan(U, -g.n, g.lowerLine, g.X));
            const Pt Uc = U + 30 * s * g.e;
            bar(Uc, MeetLineInPlan(Uc, -g.n, g.lowerLine, g.X));
            const Pt at = U - 600 * s * g.n;
            if (!any) first = at;
            any = true;
            E = at + 1900 * s * g.e;
            p.Poly({at + p.V(-20 * s, -60 * s), at, E}, 1);
        }
        if (!any) E = first = base + d.s1 * s * g.e - 600 * s * g.n;
        if (count[12] > 0 || count[13] > 0) p.Poly({first, E}, 1);
        if (count[12] > 0) label(E + p.V(500 * s, 100 * s), BarLabel("211", dia[12], "2N", " S"), kCentre);
        if (count[12] > 0) label(E + p.V(100 * s, 0), CountLabel(count[12]), kCentre);
        if (count[13] > 0) label(E + p.V(-400 * s, -100 * s), BarLabel("212", dia[13], "2N", " D"), kCentre);
        if (count[13] > 0) label(E + p.V(-800 * s, -200 * s), CountLabel(count[13]), kCentre);
    }
}

}  // namespace zum::cutting_edge
