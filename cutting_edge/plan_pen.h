#pragma once
// Drawing the plan of the cutting-edge sheet. Positions are paper units
// about the plan's origin (X, Y); a mirrored plan turns every x offset from
// X and every x component of a direction, so that one description serves
// a drawing and its mirror image. A pen may also reflect what it writes in
// the box's axis, a horizontal line of the sheet: the plan of the mirror
// bridge with its cutting edge at the same end, drawn from the same
// description with its texts kept readable.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/checked_number.h"
#include "cutting_edge/sheet_writer.h"
#include "cutting_edge/chain_pieces.h"

namespace zum::cutting_edge {

// A side wall across the plan: its thickness and the margin from its outer
// face to its outermost tail-wall bar. The bars (diameter barDiameter, at
// spacing) are centred in the wall.
struct WallBars {
    double thickness;
    double margin;
};
inline WallBars TailWallBars(double wall, double barDiameter, double spacing) {
    const int count = BoundedInt((wall - 62 - barDiameter) / spacing, -kMaxPatternSteps, kMaxPatternSteps) + 1;
    return {wall, (wall - (count - 1) * spacing) / 2};
}

// The writer's dimension: its value centred back from the middle of the
// piece and above its line as read.
constexpr double kDimValueBack = SheetWriter::kDimTextBack;
constexpr double kDimValueUp = SheetWriter::kDimTextUp;
// Rows of values beside a line: each the value's height and a gap higher.
constexpr double kDimRowStep = 2.4;

// The value of one piece of a dimension line, as read: the piece's middle,
// the reading direction (the value's rotation, degrees) and the row and
// shift along that line where it is written (row 0, shift 0: over its
// piece, as the writer puts it), or across the line from the writer's side.
struct RunValue {
    Pt middle;
    double rotation;
    double length;   // of the piece, paper units
    double printed;
    int row = 0;
    double shift = 0;
    bool otherSide = false;

    static RunValue Of(Pt at, double angle, double length, double printed) {
        const double r = angle * core::kRadPerDegree;
        const Pt u{std::cos(r), std::sin(r)};
        const double a = std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
        const bool turned = DxfDimTextTurned(a);
        return {at + 0.5 * length * u, turned ? std::fmod(a + 180, 360.0) : a, length, printed};
    }
    Pt Along() const {
        const double r = rotation * core::kRadPerDegree;
        return {std::cos(r), std::sin(r)};
    }
    Pt Up() const { return {-Along().y, Along().x}; }
    // Width of the value as the sheet prints it.
    double Width() const { return SheetWriter::DimTextWidth(printed); }
    // Whether the value stands between the extension lines of its piece
    // with a little room at both ends.
    bool Fits() const { return Width() + 2 * kDimValueBack + 0.3 <= length; }
    // Where the value's centre stands on its baseline; across the line it
    // hangs as far under it as it stands over it on the writer's side.
    Pt Where() const {
        const double up = otherSide ? -(kDimValueUp + SheetWriter::kDimTextHeight) : kDimValueUp + row * kDimRowStep;
        return middle + (shift - kDimValueBack) * Along() + up * Up();
    }
    // Whether the value stands where the writer's dimension puts it.
    bool AtHome() const { return row == 0 && shift == 0 && !otherSide; }
};

// Places the values of one dimension line (its pieces in order along it)
// that do not fit their pieces, the way a drafter does: beside the piece
// just outside one of its extension lines, on the side of its longer
// neighbour (beyond the end of the line counting as longest), where that
// place is clear of the other values and extension lines; otherwise in the
// first row above the line (clear of the extension lines) where it stands
// clear of the values already there within its own width of its piece, the
// second row taking the nearest clear place.
// A piece may overlap the one before it (a piece shorter than nothing moves
// the next one back): a value that fits its piece but over whose middle an
// extension line of another piece stands moves along its piece to the
// nearest place between the extension lines there where it stands clear;
// where it has none, it is placed as a value that does not fit.
inline void ValuesBeside(std::vector<RunValue>& values) {
    if (values.empty()) return;
    constexpr double toLine = 0.5;   // from a value to an extension line
    // The tick at an end leans forward as the value reads: above the line
    // it reaches kDimTick past the end, and a value after that end keeps
    // clear of its tip.
    constexpr double toTick = std::max(toLine, SheetWriter::kDimTick);
    constexpr double toValue = 1.2;  // between two values of a row
    constexpr int rows = 2;
    const Pt u = values.front().Along();
    // Positions along the line from the first piece's middle.
    auto along = [&](const RunValue& v) {
        return (v.middle.x - values.front().middle.x) * u.x + (v.middle.y - values.front().middle.y) * u.y;
    };
    const size_t n = values.size();
    std::vector<double> lo(n), hi(n);
    std::vector<std::vector<std::pair<double, double>>> taken(rows + 1);
    std::vector<double> ends;
    for (size_t i = 0; i < n; ++i) {
        const double c = along(values[i]);
        lo[i] = c - values[i].length / 2;
        hi[i] = c + values[i].length / 2;
        ends.push_back(lo[i]);
        ends.push_back(hi[i]);
    }
    // Clear of the values of the row and, on the line's own row, of the
    // extension lines (a place just at the distance asked counts as clear).
    constexpr double slack = 1e-6;
    auto clear = [&](int row, double x, double w) {
        for (const auto& [a, b] : taken[row])
            if (x + w / 2 + toValue - slack > a && x - w / 2 - toValue + slack < b) return false;
        if (row == 0)
            for (double e : ends)
                if (x + w / 2 + toLine - slack > e && x - w / 2 - toTick + slack < e) return false;
        return true;
    };
    // The extension lines of other pieces that stand inside piece i.
    auto inside = [&](size_t i) {
        std::vector<double> found;
        for (double e : ends)
            if (e > lo[i] + slack && e < hi[i] - slack) found.push_back(e);
        return found;
    };
    // A value that fits its piece stands over it, or, where an extension
    // line inside the piece runs through it, at the nearest clear place
    // between the extension lines of its piece.
    std::vector<bool> placed(n, false), struck(n, false);
    for (size_t i = 0; i < n; ++i) {
        if (!values[i].Fits()) continue;
        const double home = along(values[i]) - kDimValueBack, w = values[i].Width();
        for (double e : inside(i))
            if (home + w / 2 + toLine - slack > e && home - w / 2 - toTick + slack < e) struck[i] = true;
        if (struck[i]) continue;
        taken[0].push_back({home - w / 2, home + w / 2});
        placed[i] = true;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!struck[i]) continue;
        RunValue& v = values[i];
        const double home = along(v) - kDimValueBack, w = v.Width();
        std::vector<double> stops = inside(i);
        stops.push_back(lo[i]);
        stops.push_back(hi[i]);
        std::sort(stops.begin(), stops.end());
        double best = 0;
        bool found = false;
        for (size_t k = 0; k + 1 < stops.size(); ++k) {
            const double from = stops[k] + toTick + w / 2, to = stops[k + 1] - toLine - w / 2;
            if (from > to) continue;
            const double x = std::clamp(home, from, to);
            if (clear(0, x, w) && (!found || std::fabs(x - home) < std::fabs(best - home))) best = x, found = true;
        }
        if (found) {
            v.shift = best - home;
            taken[0].push_back({best - w / 2, best + w / 2});
            placed[i] = true;
        }
    }
    // Which way the line reads against the order of the pieces.
    const bool reversed = n > 1 && along(values[1]) < 0;
    auto neighbour = [&](size_t i, bool before) -> double {
        const bool previous = before != reversed;
        if (previous) return i == 0 ? 1e9 : values[i - 1].length;
        return i + 1 == n ? 1e9 : values[i + 1].length;
    };
    for (size_t i = 0; i < n; ++i) {
        RunValue& v = values[i];
        if (placed[i]) continue;
        const double c = along(v), w = v.Width();
        // The value's centre as written lies kDimValueBack before the shift's point.
        const double left = lo[i] - toLine - w / 2, right = hi[i] + toTick + w / 2;
        std::vector<double> sides{left, right};
        if (neighbour(i, false) > neighbour(i, true)) std::swap(sides[0], sides[1]);
        bool beside = false;
        for (double x : sides) {
            if (clear(0, x, w)) {
                v.shift = x - (c - kDimValueBack);
                taken[0].push_back({x - w / 2, x + w / 2});
                beside = true;
                break;
            }
        }
        for (int row = 1; row <= rows && !beside; ++row) {
            const double home = c - kDimValueBack;
            std::vector<double> candidates{home};
            for (const auto& [a, b] : taken[row]) {
                candidates.push_back(a - toValue - w / 2);
                candidates.push_back(b + toValue + w / 2);
            }
            double best = 0;
            bool found = false;
            for (double x : candidates)
                if (clear(row, x, w) && (!found || std::fabs(x - home) < std::fabs(best - home))) best = x, found = true;
            if (found && (std::fabs(best - home) <= w || row == rows)) {
                v.row = row;
                v.shift = best - home;
                taken[row].push_back({best - w / 2, best + w / 2});
                beside = true;
            }
        }
    }
}

// The plan as a trial wrote it, every label where it is meant to stand, and
// the labels moved since: a label that a line of the plan runs through moves
// clear of the lines and of the other texts (ClearPlace).
struct PlanClearance {
    SheetTrial trial;
    // The labels written elsewhere than the trial has them: their index in
    // trial.labels (and trial.drawn.texts) and their box as written.
    std::vector<std::pair<size_t, core::TurnedBox>> moved;
    // The dimensions' values written elsewhere than the trial has them:
    // their box in trial.dimensions.texts and their box as written.
    std::vector<std::pair<core::TurnedBox, core::TurnedBox>> movedValues;
};

// Where a label of the plan (at its point with this height, rotation and
// justification, width factor 0.8) is written: where it is meant to stand
// when no line of the plan runs into its box by more than 0.15 of its
// height (a leader along its baseline does not); otherwise the nearest
// place, along its baseline first, then across it, half a unit at a time,
// where no line comes into it and it stands clear of the other labels and
// values; where none is found, where it is meant to stand.
Pt ClearPlace(PlanClearance& clearance, Pt at, double height, double rotation, const std::string& text,
              int justification);
// The same for a label of any view, against the lines and texts a trial
// took down, with the labels moved since in moved.
// The dimensions' values count where they are written (movedValues, as
// PlanClearance has them, where given).
Pt ClearPlace(const SheetTrial& trial, std::vector<std::pair<size_t, core::TurnedBox>>& moved, Pt at, double height,
              double rotation, const std::string& text, int justification,
              const std::vector<std::pair<core::TurnedBox, core::TurnedBox>>* movedValues = nullptr);

// How much further out along its line a value set beside its piece goes
// (0 where it stays) so that no line of the plan as the trial has it runs
// into it: where one does by more than 0.15 of its height, the nearest
// place a quarter unit at a time up to 4 units out, where no line comes
// into it by more than 0.1 of its height and it keeps clear of the other
// texts; where none is found, it stays. A value set in a row above its
// line (bothWays) moves along its row either way, the nearest place first
// and out before back.
double PlanValueClearShift(const PlanClearance& clearance, const RunValue& value, bool bothWays = false);

// The box of a value as the sheet prints it.
core::TurnedBox PlanValueBox(const RunValue& value);

// Where a value over its own piece goes when a line of the plan runs into
// it by more than 0.15 of its height: the nearest place over its piece,
// a quarter unit at a time along it, on its own side of the line or across
// it (that side counting as far as the value moves across), clear of the
// extension lines' ticks at both ends, where no line of the plan comes into
// it by more than 0.1 of its height, no line of a dimension comes into it
// and it keeps clear of the other texts; where none is found, it stays.
// Returns whether it moved.
bool PlaceValueOverItsPiece(const PlanClearance& clearance, RunValue& value);

// Where a value that a line of the plan still runs into by more than 0.15
// of its height goes when neither of those moves clears it (a value beside
// a short piece among a wall's bar lines, a value over its piece between
// the end lines and a section mark): the nearest place, a quarter unit at
// a time along its line up to its own width and 4 units past either end of
// its piece, over the line, across it or in either of the two rows above
// it, where no line of the plan comes into it by more than 0.1 of its
// height, no line of a dimension comes into it, it keeps 0.3 clear of the
// other texts and 1.2 of a value on its line (as two values of a row keep
// apart); where none is found, it stays. Returns whether it moved.
bool PlaceValueNearItsPiece(const PlanClearance& clearance, RunValue& value);

class PlanPen {
public:
    PlanPen(const SheetWriter& writer, Pt origin, double scale, bool mirror)
        : m_w(writer), m_o(origin), m_s(scale), m_m(mirror ? -1.0 : 1.0) {}
    // The labels written from here on move clear of the plan's lines
    // (ClearPlace).
    void KeepLabelsClear(PlanClearance* clearance) { m_clear = clearance; }
    // Everything written from here on is reflected in the line y = axisY.
    void ReflectIn(double axisY) {
        m_reflect = true;
        m_axisY = axisY;
    }

    // The point at offsets (dx, dy) from the origin; a vector (dx, dy).
    Pt P(double dx, double dy) const { return {m_o.x + m_m * dx, m_o.y + dy}; }
    Pt V(double dx, double dy) const { return {m_m * dx, dy}; }
    // A justification as the unmirrored drawing states it.
    int J(int justification) const {
        if (m_m > 0 || justification == kCentre) return justification;
        return justification == kLeft ? kRight : kLeft;
    }

    void Poly(std::vector<Pt> points, int colour, int closedFlag = 0) const {
        for (Pt& point : points) point = R(point);
        m_w.Polyline(points, closedFlag, 0, kLayer, colour);
    }
    void Line(Pt a, Pt b, int colour) const { m_w.Line(R(a), R(b), kLayer, colour); }
    // Justification as written on the sheet (already resolved). Reflected,
    // a text keeps its glyphs upright: it is turned the other way and moved
    // across its baseline by its height, so that it covers the reflection
    // of what it covered (justification as given, along the baseline).
    void Text(Pt at, double height, double rotation, const std::string& text, int justification, int colour = 1) const {
        if (m_reflect) {
            const double r = rotation * core::kRadPerDegree;
            at = R(at) - height * Pt{std::sin(r), std::cos(r)};
            rotation = Turn(-rotation);
        }
        if (m_clear) at = ClearPlace(*m_clear, at, height, rotation, text, justification);
        m_w.Text(at, height, rotation, text, justification, kLayer, colour);
    }
    // Reflected, a dimension is drawn from its far end back in the
    // reflected direction: a vertical one keeps its text on the same side.
    void Dim(Pt at, double angle, double length_mm, double printed) const {
        const DimOnSheet dim = OnSheet(at, angle, length_mm, printed);
        m_w.Dim(dim.at, dim.angle, dim.length, dim.printed);
    }
    // Pieces laid end to end from start along the unit direction dir, each
    // dimension drawn in the direction angle (degrees). A piece that comes
    // out shorter than nothing (a slab too narrow at a steep skew for the
    // run it measures) moves the next one back but is not dimensioned: a
    // printed length is never negative.
    // A value too wide for its piece is written beside it (ValuesBeside).
    // The values printed are the chain rule's (ByChainRule).
    void Chain(Pt start, Pt dir, double angle, const std::vector<ChainPiece>& pieces) const {
        std::vector<DimOnSheet> run;
        for (const ChainPiece& piece : ByChainRule(pieces)) {
            if (piece.shown && !(piece.printed < 0)) run.push_back(OnSheet(start, angle, piece.drawn, piece.printed));
            start = start + m_s * piece.drawn * dir;
        }
        WriteRun(run);
    }
    // A section mark on the outer face of the lower wall (y0 offset from the
    // origin): a stroke of 500 s along the face (toward -1 left, 1 right), one
    // up, a barb to barbDx along and 240 s up, and the digit at digitDx.
    void FaceMark(double y0, double xOff, double toward, double barbDx, double digitDx, const char* digit) const {
        const Pt a = P(xOff, y0);
        const Pt b = a + V(toward * 500 * m_s, 0);
        const Pt top = b + Pt{0, 500 * m_s};
        Poly({a, b}, 5);
        Poly({b, top}, 5);
        Poly({top, P(xOff + barbDx, y0 + 240 * m_s)}, 5);
        Text(P(xOff + digitDx, y0 + 80 * m_s), 2.5, 0, digit, J(kLeft));
    }
    // The box across both walls, upwards from the outer face of the lower
    // wall (lower and upper as described: a reflecting pen writes the lower
    // one along the top): the wall bars' margins, the walls and the clear
    // width. Both walls are drawn as drawn, the clear width as B; the pieces
    // print the lower and the upper wall's own values and W. A margin of
    // half a millimetre is printed whole (half up) and the bars' piece takes
    // what is left, so that the printed pieces add up to the wall.
    void WidthChain(Pt start, WallBars drawn, WallBars lower, WallBars upper, double B, double W) const {
        const double m = drawn.margin, inner = drawn.thickness - 2 * m;
        const double ml = std::floor(lower.margin + 0.5), mu = std::floor(upper.margin + 0.5);
        Chain(start, {0, 1}, 90,
              {{m, ml},
               {inner, lower.thickness - 2 * ml},
               {m, ml},
               {B, W},
               {m, mu},
               {inner, upper.thickness - 2 * mu},
               {m, mu}});
    }
    // The same chain read from its far end back to start, with the values
    // it prints read forwards.
    void ChainFromEnd(Pt start, Pt dir, double angle, const std::vector<ChainPiece>& pieces) const {
        double total = 0;
        for (const ChainPiece& piece : pieces) total += piece.drawn;
        const std::vector<ChainPiece> valued = ByChainRule(pieces);
        std::vector<ChainPiece> reversed(valued.rbegin(), valued.rend());
        Chain(start + m_s * total * dir, -dir, angle, reversed);
    }

    static constexpr const char* kLayer = "平面图";

private:
    // A dimension as the sheet has it: from at in the direction angle
    // (degrees), length paper units long.
    struct DimOnSheet {
        Pt at;
        double angle;
        double length;
        double printed;
    };
    DimOnSheet OnSheet(Pt at, double angle, double length_mm, double printed) const {
        if (m_reflect) {
            const double r = angle * core::kRadPerDegree;
            at = R(at + m_s * length_mm * Pt{std::cos(r), std::sin(r)});
            angle = Turn(180 - angle);
        }
        return {at, angle, m_s * length_mm, printed};
    }
    // The pieces of one line. A value that fits its piece is written by the
    // writer's dimension, centred over the piece; the others are placed by
    // ValuesBeside and their dimensions drawn from their parts.
    void WriteRun(const std::vector<DimOnSheet>& run) const {
        std::vector<RunValue> values;
        for (const DimOnSheet& dim : run) {
            // A piece that prints as nothing is not dimensioned (the writer's rule).
            if (std::fabs(dim.printed) < 0.5) continue;
            values.push_back(RunValue::Of(dim.at, dim.angle, dim.length, dim.printed));
        }
        ValuesBeside(values);
        // A value beside its piece moves further out clear of the plan's
        // lines, one in a row above them along its row, and one over its
        // piece along it or across its line; one that a line still runs
        // through goes to the nearest clear place near its piece.
        if (m_clear)
            for (RunValue& v : values) {
                const core::TurnedBox home = PlanValueBox(v);
                bool moved = false;
                if ((v.row == 0 && v.shift != 0 && !v.Fits()) || v.row > 0) {
                    const double further = PlanValueClearShift(*m_clear, v, v.row > 0);
                    v.shift += further;
                    moved = further != 0;
                } else if (v.row == 0 && v.Fits()) {
                    moved = PlaceValueOverItsPiece(*m_clear, v);
                }
                if (!moved) moved = PlaceValueNearItsPiece(*m_clear, v);
                if (moved) m_clear->movedValues.push_back({home, PlanValueBox(v)});
            }
        size_t k = 0;
        for (const DimOnSheet& dim : run) {
            if (std::fabs(dim.printed) < 0.5) continue;
            const RunValue& v = values[k++];
            if (v.AtHome()) {
                m_w.Dim(dim.at, dim.angle, dim.length, dim.printed);
            } else {
                m_w.DimParts(dim.at, dim.angle, dim.length);
                m_w.DimValue(v.Where(), v.rotation, v.printed);
            }
        }
    }
    // A point as written: reflected in the axis where the pen reflects.
    Pt R(Pt p) const { return m_reflect ? Pt{p.x, 2 * m_axisY - p.y} : p; }
    // An angle in degrees brought to 0 up to 360 (a turn of -0 written as 0).
    static double Turn(double degrees) {
        const double t = std::fmod(degrees, 360.0);
        return t < 0 ? t + 360 : t + 0.0;
    }

    const SheetWriter& m_w;
    Pt m_o;
    double m_s;
    double m_m;
    bool m_reflect = false;
    double m_axisY = 0;
    PlanClearance* m_clear = nullptr;
};

// Where a bar from p along the unit direction dir for len paper units ends
// when it is cut at the horizontal wall-bar line y = lineY: at the crossing
// when its free end would lie more than 1 paper unit beyond the line, seen
// from the side the bar starts on; otherwise at its full length. A bar that
// runs along the line (at a square end, where the cosine of the skew is a
// rounding residue) never crosses it and keeps its length.
inline Pt CutAtLine(Pt p, Pt dir, double len, double lineY) {
    const Pt end = p + len * dir;
    const double from = p.y - lineY, to = end.y - lineY;
    const bool beyond = from > 0 ? to < -1 : from < 0 ? to > 1 : std::fabs(to) > 1;
    if (beyond) return p + (-from / dir.y) * dir;
    return end;
}

// Where the line from p along dir meets y = lineY (p itself when it never does).
inline Pt MeetLine(Pt p, Pt dir, double lineY) {
    if (std::fabs(dir.y) < 1e-12) return p;
    return p + ((lineY - p.y) / dir.y) * dir;
}

// Where the line from p along dir meets y = lineY, but no further from p
// than len: near a square end the line runs almost along lineY and would
// meet it far beyond the bar's own length, across the sheet's other views.
inline Pt MeetLineWithin(Pt p, Pt dir, double lineY, double len) {
    const Pt meet = MeetLine(p, dir, lineY);
    const Pt d = meet - p;
    const double reach = std::hypot(d.x, d.y);
    if (reach <= len) return meet;
    return p + (len / reach) * d;
}

// Whether the line from p along dir meets y = lineY beyond the plan's edge
// x = edgeX, on the other side of it from p.
inline bool MeetsPastEdge(Pt p, Pt dir, double lineY, double edgeX) {
    return (MeetLine(p, dir, lineY).x - edgeX) * (p.x - edgeX) < 0;
}

// Where the line from p along dir meets y = lineY, but no further than the
// plan's edge x = edgeX: near a square end a bar at the acute corner runs
// almost along lineY and would meet it past the plan, across the sheet's
// other views; drawn, it stops where the plan does.
inline Pt MeetLineInPlan(Pt p, Pt dir, double lineY, double edgeX) {
    const Pt meet = MeetLine(p, dir, lineY);
    if ((meet.x - edgeX) * (p.x - edgeX) >= 0 || std::fabs(dir.x) < 1e-12) return meet;
    return p + ((edgeX - p.x) / dir.x) * dir;
}

}  // namespace zum::cutting_edge
