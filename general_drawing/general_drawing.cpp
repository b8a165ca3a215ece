#include "core/angle_factors.h"
#include "general_drawing/dim_text.h"
#include "general_drawing/general_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/checked_number.h"
#include "core/sheet_kit/sheet_box.h"
#include "core/sheet_kit/chain_values.h"
#include "core/sheet_kit/clear_place.h"
#include "platform/format.h"
#include "platform/text_codec.h"
#include "core/sheet_kit/title_block.h"
#include "core/sheet_kit/turned_box.h"

using zum::core::ChainValues;
using zum::core::kRadPerDegreePi2;
using zum::core::kRadPerDegreePi7;

using zum::core::DrawSheetTitleBlock;

namespace zum::general_drawing {

const char* const kSectionLayer = "1-1 截面";
const char* const kHiddenLayer = "虚线";
const char* const kElevationLayer = "出入口立面";
const char* const kHalfPlanLayer = "半平面";
const char* const kTrackLineLayer = "点划线";
const char* const kCrossSectionLayer = "半箱身斜横截面";
const char* const kQuantityLayer = "主要工程数量表";
const char* const kTitleLayer = "title";

namespace {

// Whether a value can be read over its piece, clear of the ticks at both ends.
bool ValueFits(double length, double value) { return length >= DimValueWidth(value) + 2 * kDimTickReach; }

// How far a value held back keeps from the labels and lines around it.
constexpr double kHeldLabelClearance = 0.25;
constexpr double kHeldLineClearance = 0.1;
// How far a line of the views may run into a held value's box along its
// edge: a line at the foot of a text, as under a text on its leader, leaves
// it readable.
constexpr double kViewLineInset = 0.3;
// A value moved off its place, along its piece or beside it, takes a line of
// the views reaching this far into its box as running through it: a little
// less than kViewLineInset, so that a line along its edge or past its corner
// at about that depth (a parapet's top under the value, the crossing angle's
// arc), which the read-back may find just past it from coordinates rounded
// to three decimals, sends it further on too.
constexpr double kMovedValueLineInset = 0.29;
// How far over its line a lifted value's box starts: past the ends of the
// extension lines (2 * kDimTickReach) by a little more than the check
// allows a line into a text.
constexpr double kLiftedValueOffset = 2.3;
// How many places, a unit apart, a value beside its piece may take further
// out.
constexpr int kBesideSteps = 4;
// A lifted value set to one side of its leader keeps this far from the
// leader's line, so that a line of the views running up the middle of its
// piece (a centre line) passes beside it.
constexpr double kLiftedValueAside = 0.5;

// A label's box as the sheet kit turns it: by the sheet's own conversion of
// degrees.
zum::core::TurnedBox Turned(const LabelBox& b) {
    return {b.corner.x, b.corner.y, b.angleDeg, b.width, b.height, zum::core::DegreesTimes(zum::core::kRadPerDegree)};
}

// The corners of a label's box, counterclockwise from its corner.
std::array<Point, 4> Corners(const LabelBox& b) {
    const auto c = zum::core::TurnedBoxCorners(Turned(b));
    return {{{c[0].first, c[0].second}, {c[1].first, c[1].second}, {c[2].first, c[2].second},
             {c[3].first, c[3].second}}};
}

// Whether the segment a-b comes within margin of a label's box.
bool SegmentMeetsLabel(Point a, Point b, const LabelBox& box, double margin) {
    return zum::core::SegmentNearTurnedBox(a.x, a.y, b.x, b.y, Turned(box), margin);
}

// Whether two labels' boxes come within margin of each other: no side of
// either separates them (their projections on its direction overlap).
bool LabelsMeet(const LabelBox& a, const LabelBox& b, double margin) {
    return zum::core::TurnedBoxesMeet(Turned(a), Turned(b), margin);
}

// Whether a point lies inside a closed outline (crossings of a ray to +x).
bool InsideOutline(Point p, const Points& outline) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Point a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside;
}

// Whether a label's box reaches into a shaded area further than inset: an
// edge of the area runs into it, or its middle lies inside.
bool LabelInArea(const LabelBox& box, const Points& area, double inset) {
    for (size_t i = 0; i < area.size(); ++i)
        if (SegmentMeetsLabel(area[i], area[(i + 1) % area.size()], box, -inset)) return true;
    const std::array<Point, 4> c = Corners(box);
    return InsideOutline({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2}, area);
}

// The entries of a table that writes nothing, for the dry run of the
// views.
void WriteNoLine(double, double, double, double, const char*, int) {}
void WriteNoPline(const double*, const double*, int, int, double, const char*, int) {}
void WriteNoText(double, double, double, double, double, const char*, int, const char*, int) {}
void WriteNoDim(double, double, double, double, double, double) {}
void WriteNoShade(double*, double*, double, int, double, double) {}

const DxfEntryPoints& SilentTable() {
    static const DxfEntryPoints table = [] {
        DxfEntryPoints t;
        t.LINE = WriteNoLine;
        t.PLINE = WriteNoPline;
        t.MyTEXT = WriteNoText;
        t.Dim = WriteNoDim;
        t.shade = WriteNoShade;
        return t;
    }();
    return table;
}

// How far apart, along its line, the places a value over its piece may
// take lie.
constexpr double kAlongStep = 0.1;

}  // namespace

GeneralDrawing::GeneralDrawing(const SheetData& data, const DxfEntryPoints& dxf) : SheetData(data), m_dxf(dxf) {}

bool GeneralDrawing::ClearOfPlannedTexts(const LabelBox& box, const LabelBox& own) const {
    auto middle = [](const zum::core::TurnedBox& b) {
        const auto c = zum::core::TurnedBoxCorners(b);
        return Point{(c[0].first + c[2].first) / 2, (c[0].second + c[2].second) / 2};
    };
    const Point m = middle(Turned(own));
    for (const zum::core::TurnedBox& label : m_plannedViews.texts) {
        const Point l = middle(label);
        if (std::hypot(l.x - m.x, l.y - m.y) < 1e-3) continue;
        if (zum::core::TurnedBoxesMeet(Turned(box), label, kHeldLabelClearance)) return false;
    }
    return true;
}

bool GeneralDrawing::ClearOfPlannedMarks(const LabelBox& box, const LabelBox& own) const {
    if (!ClearOfPlannedTexts(box, own)) return false;
    for (const zum::core::DrawnMarks::Segment& l : m_plannedDimensions.lines)
        if (SegmentMeetsLabel({l.x1, l.y1}, {l.x2, l.y2}, box, kHeldLineClearance)) return false;
    return true;
}

bool GeneralDrawing::StruckByViews(const LabelBox& box, bool shaded) const {
    return StruckByViews(box, shaded, kViewLineInset);
}

bool GeneralDrawing::StruckByViews(const LabelBox& box, bool shaded, double inset) const {
    for (const zum::core::DrawnMarks::Segment& l : m_plannedViews.lines)
        if (SegmentMeetsLabel({l.x1, l.y1}, {l.x2, l.y2}, box, -inset)) return true;
    if (shaded)
        for (const Points& area : m_plannedShaded)
            if (LabelInArea(box, area, kViewLineInset)) return true;
    return false;
}

// ---- writing ----

void GeneralDrawing::Pline(const Points& points, bool closed, const char* layer, int colour) {
    std::vector<double> xs, ys;
    for (const Point& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    m_dxf.PLINE(xs.data(), ys.data(), static_cast<int>(points.size()), closed ? 1 : 0, 0.0,
                platform::Utf8ToGbk(layer).c_str(), colour);
    for (size_t i = 0; i + 1 < points.size(); ++i) m_viewLines.push_back({points[i], points[i + 1]});
    if (closed && points.size() > 2) m_viewLines.push_back({points.back(), points.front()});
}

void GeneralDrawing::Line(Point a, Point b, const char* layer, int colour) {
    m_dxf.LINE(a.x, a.y, b.x, b.y, platform::Utf8ToGbk(layer).c_str(), colour);
    m_viewLines.push_back({a, b});
}

void GeneralDrawing::Text(Point at, double height, double rotation, const std::string& text, int justification,
                          const char* layer, int colour) {
    m_dxf.MyTEXT(at.x, at.y, height, rotation, 0.8, platform::Utf8ToGbk(text).c_str(), justification,
                 platform::Utf8ToGbk(layer).c_str(), colour);
    KeepLabel(at, rotation, core::RenderedTextWidth(text, height, 0.8), height, justification);
}

void GeneralDrawing::KeepLabel(Point at, double rotationDeg, double width, double height, int justification) {
    const double r = rotationDeg * zum::core::kRadPerDegree;
    const double back = justification == 1 ? width / 2 : justification == 2 ? width : 0;
    m_labels.push_back({{at.x - back * std::cos(r), at.y - back * std::sin(r)}, rotationDeg, width, height});
}

void GeneralDrawing::Dimension(Point start, double angleDeg, double length, double value) {
    // A piece that rounds to nothing (a chamfer the box does not have, two
    // equal widths) is not dimensioned.
    if (std::fabs(value) < 0.5) return;
    if (!ValueFits(length, value) && m_viewDepth > 0) {
        HoldValue(start, angleDeg, length, value, true, true);
        return;
    }
    // The value as the writer places it.
    const double r = angleDeg * zum::core::kRadPerDegree;
    const bool turned = DxfDimTextTurned(angleDeg);
    const double u = length / 2 + (turned ? kDimValueShift : -kDimValueShift);
    if (ValueFits(length, value)) {
        const std::optional<double> along = ClearPlaceAlong(start, angleDeg, length, value, u);
        // With no such place along its piece, the value is placed with the
        // values held back.
        if (!along && m_viewDepth > 0) {
            HoldValue(start, angleDeg, length, value, true, true);
            return;
        }
        if (along && *along != u) {
            DimensionValueAt(start, angleDeg, length, value, *along);
            return;
        }
    }
    m_dxf.Dim(start.x, start.y, angleDeg, length, value, 0.2);
    KeepDimensionLines(start, angleDeg, length, 0, length);
    const double v = turned ? -kDimTextOffset : kDimTextOffset;
    KeepLabel({start.x + u * std::cos(r) - v * std::sin(r), start.y + u * std::sin(r) + v * std::cos(r)},
              turned ? angleDeg + 180.0 : angleDeg, DimValueWidth(value), kDimTextHeight, 1);
}

std::optional<double> GeneralDrawing::ClearPlaceAlong(Point start, double angleDeg, double length, double value,
                                                     double u) const {
    const double r = angleDeg * zum::core::kRadPerDegree, c = std::cos(r), sn = std::sin(r);
    const bool turned = DxfDimTextTurned(angleDeg);
    const double w = DimValueWidth(value);
    // The box of the value centred at along, on the side it is read from.
    auto box = [&](double along) {
        const double lo = turned ? -kDimTextOffset - kDimTextHeight : kDimTextOffset;
        const double a = along - w / 2;
        return LabelBox{{start.x + a * c - lo * sn, start.y + a * sn + lo * c}, angleDeg, w, kDimTextHeight};
    };
    // A value keeps off the shaded members, whose hatching would run
    // through it: the thickness of a slab or wall is read beside it.
    if (!StruckByViews(box(u), true)) return u;
    auto clear = [&](double along) {
        const LabelBox b = box(along);
        if (StruckByViews(b, true, kMovedValueLineInset)) return false;
        for (const LabelBox& label : m_labels)
            if (LabelsMeet(b, label, kHeldLabelClearance)) return false;
        for (const auto& [a, e] : m_dimensionLines)
            if (SegmentMeetsLabel(a, e, b, kHeldLineClearance)) return false;
        return ClearOfPlannedMarks(b, box(u));
    };
    // Between the ticks, the nearest place first, after the writer's
    // before the one as far before it; the search reaches a step past the
    // farther tick.
    const double lo = kDimTickReach + w / 2, hi = length - kDimTickReach - w / 2;
    const int reach = static_cast<int>(std::max({0.0, hi - u, u - lo}) / kAlongStep) + 1;
    const std::optional<double> offset =
        zum::core::NearestClearOffset(kAlongStep, 1, reach, {1, -1}, [&](double d) {
            const double along = u + d;
            return along >= lo && along <= hi && clear(along);
        });
    if (!offset) return std::nullopt;
    return u + *offset;
}

void GeneralDrawing::KeepDimensionLines(Point start, double angleDeg, double length, double from, double to) {
    const double r = angleDeg * zum::core::kRadPerDegree, c = std::cos(r), sn = std::sin(r);
    auto at = [&](double u, double v) { return Point{start.x + u * c - v * sn, start.y + u * sn + v * c}; };
    const double e = 2 * kDimTickReach;
    for (const double u : {0.0, length}) m_dimensionLines.push_back({at(u, -e), at(u, e)});
    m_dimensionLines.push_back({at(from, 0), at(to, 0)});
}

void GeneralDrawing::DimensionLinesOnly(Point start, double angleDeg, double length) {
    const double r = angleDeg * zum::core::kRadPerDegree, c = std::cos(r), sn = std::sin(r);
    // u along the dimension, v to its left.
    auto at = [&](double u, double v) { return Point{start.x + u * c - v * sn, start.y + u * sn + v * c}; };
    auto line = [&](double u1, double v1, double u2, double v2) {
        const Point a = at(u1, v1), b = at(u2, v2);
        m_dxf.LINE(a.x, a.y, b.x, b.y, "Dim", 0);
    };
    const double e = 2 * kDimTickReach, t = kDimTickReach;
    for (double u : {0.0, length}) {
        line(u, -e, u, e);
        line(u - t, -t, u + t, t);
    }
    line(0, 0, length, 0);
}

void GeneralDrawing::DimensionValueAt(Point start, double angleDeg, double length, double value, double along) {
    if (std::fabs(value) < 0.5) return;
    const double r = angleDeg * zum::core::kRadPerDegree;
    const double c = std::cos(r), sn = std::sin(r);
    auto at = [&](double u, double v) { return Point{start.x + u * c - v * sn, start.y + u * sn + v * c}; };
    DimensionLinesOnly(start, angleDeg, length);
    KeepDimensionLines(start, angleDeg, length, 0, length);
    const bool turned = DxfDimTextTurned(angleDeg);
    const Point p = at(along, turned ? -kDimTextOffset : kDimTextOffset);
    m_dxf.MyTEXT(p.x, p.y, kDimTextHeight, turned ? angleDeg + 180.0 : angleDeg, kDimWidthFactor,
                 DimValueText(value).c_str(), 1, "Dim", 0);
    KeepLabel(p, turned ? angleDeg + 180.0 : angleDeg, DimValueWidth(value), kDimTextHeight, 1);
}

void GeneralDrawing::DimensionBeside(Point start, double angleDeg, double length, double value, int side,
                                     double out, bool across) {
    if (std::fabs(value) < 0.5) return;
    const double r = angleDeg * zum::core::kRadPerDegree;
    const double c = std::cos(r), sn = std::sin(r);
    // u along the dimension, v to its left.
    auto at = [&](double u, double v) { return Point{start.x + u * c - v * sn, start.y + u * sn + v * c}; };
    DimensionLinesOnly(start, angleDeg, length);
    const double width = DimValueWidth(value);
    const double reach = kDimBesideGap + out + width + kDimValueShift;
    KeepDimensionLines(start, angleDeg, length, side > 0 ? 0 : -reach, side > 0 ? length + reach : length);
    // The line drawn on under the value.
    const Point a = at(side > 0 ? length : -reach, 0), b = at(side > 0 ? length + reach : 0, 0);
    m_dxf.LINE(a.x, a.y, b.x, b.y, "Dim", 0);
    const bool turned = DxfDimTextTurned(angleDeg);
    const double u = side > 0 ? length + kDimBesideGap + out + width / 2 : -(kDimBesideGap + out + width / 2);
    // Across its line the text's baseline lies the text's height further
    // from the line, its letters' tops towards it.
    const double v = across ? -(kDimTextOffset + kDimTextHeight) : kDimTextOffset;
    const Point p = at(u, turned ? -v : v);
    m_dxf.MyTEXT(p.x, p.y, kDimTextHeight, turned ? angleDeg + 180.0 : angleDeg, kDimWidthFactor,
                 DimValueText(value).c_str(), 1, "Dim", 0);
    KeepLabel(p, turned ? angleDeg + 180.0 : angleDeg, width, kDimTextHeight, 1);
}

void GeneralDrawing::HoldValue(Point start, double angleDeg, double length, double value, bool before,
                               bool after) {
    KeepDimensionLines(start, angleDeg, length, 0, length);
    m_held.push_back({start, angleDeg, length, value, before, after});
}

void GeneralDrawing::PlaceHeldValues() {
    const std::vector<HeldValue> held = std::move(m_held);
    m_held.clear();
    for (const HeldValue& h : held) {
        const double r = h.angleDeg * zum::core::kRadPerDegree, c = std::cos(r), sn = std::sin(r);
        // u along the dimension, v to its left.
        auto at = [&](double u, double v) { return Point{h.start.x + u * c - v * sn, h.start.y + u * sn + v * c}; };
        const bool turned = DxfDimTextTurned(h.angleDeg);
        // The side of the line the value is read from: its left, or its
        // right where the text is turned.
        const double t = turned ? -1 : 1;
        const double w = DimValueWidth(h.value), L = h.length;
        struct Place {
            double centre;    // along the line
            double v0;        // the box runs across from v0 to v0 + its height, towards the reading side
            double from, to;  // the line drawn on beyond the piece (from == to: none)
            bool leader;      // a leader from the piece's middle up to the box
            double lean = 0;  // how far along the leader's top stands from the piece's middle
        };
        const double reach = kDimBesideGap + w + kDimValueShift;
        std::vector<Place> places;
        // Beside the piece, and further out by a unit at a time while the
        // value still reads as the piece's.
        for (int k = 0; k < kBesideSteps; ++k) {
            if (h.after) places.push_back({L + kDimBesideGap + k + w / 2, kDimTextOffset, L, L + reach + k, false});
            if (h.before) places.push_back({-(kDimBesideGap + k + w / 2), kDimTextOffset, -reach - k, 0, false});
        }
        places.push_back({L / 2, kLiftedValueOffset, 0, 0, true});
        places.push_back({L / 2, -kLiftedValueOffset - kDimTextHeight, 0, 0, true});
        // Where a line of the views runs up through the piece's middle, the
        // lifted value stands to one side of it, its leader leaning from the
        // middle to the value's near corner: after the middle, then before
        // it, on the reading side and then on the other.
        for (const double v0 : {kLiftedValueOffset, -kLiftedValueOffset - kDimTextHeight})
            for (const double side : {1.0, -1.0})
                places.push_back({L / 2 + side * (kLiftedValueAside + w / 2), v0, 0, 0, true,
                                  side * kLiftedValueAside});
        // The box of a place, across from v0 to v0 + height on the reading
        // side.
        auto box = [&](const Place& p) {
            const double lo = t > 0 ? p.v0 : -(p.v0 + kDimTextHeight);
            return LabelBox{at(p.centre - w / 2, lo), h.angleDeg, w, kDimTextHeight};
        };
        auto clear = [&](const Place& p, bool viewLines) {
            const LabelBox b = box(p);
            for (const LabelBox& label : m_labels)
                if (LabelsMeet(b, label, kHeldLabelClearance)) return false;
            for (const auto& [a, e] : m_dimensionLines)
                if (SegmentMeetsLabel(a, e, b, kHeldLineClearance)) return false;
            if (viewLines)
                for (const auto& [a, e] : m_viewLines)
                    if (SegmentMeetsLabel(a, e, b, -kViewLineInset)) return false;
            // A value keeps off the shaded members, whose hatching would
            // run through it.
            if (viewLines)
                for (const Points& area : m_shaded)
                    if (LabelInArea(b, area, kViewLineInset)) return false;
            if (p.from != p.to) {
                // The line drawn on must run along no other dimension's
                // line (lines across it may cross it).
                for (const auto& [a, e] : m_dimensionLines) {
                    auto local = [&](Point q) {
                        const double dx = q.x - h.start.x, dy = q.y - h.start.y;
                        return Point{dx * c + dy * sn, -dx * sn + dy * c};
                    };
                    const Point qa = local(a), qe = local(e);
                    if (std::fabs(qa.y) < 0.05 && std::fabs(qe.y) < 0.05 &&
                        std::max(qa.x, qe.x) > p.from + 0.05 && std::min(qa.x, qe.x) < p.to - 0.05)
                        return false;
                }
                for (const LabelBox& label : m_labels)
                    if (SegmentMeetsLabel(at(p.from, 0), at(p.to, 0), label, kHeldLineClearance)) return false;
            }
            if (p.leader) {
                const double reachAcross = t * (p.v0 > 0 ? p.v0 : p.v0 + kDimTextHeight);
                for (const LabelBox& label : m_labels)
                    if (SegmentMeetsLabel(at(L / 2, 0), at(L / 2 + p.lean, reachAcross), label, kHeldLineClearance))
                        return false;
            }
            return true;
        };
        // The first place clear of the views' lines too, else the first
        // clear of the labels and dimension lines.
        const Place* chosen = nullptr;
        for (const bool viewLines : {true, false}) {
            for (const Place& p : places)
                if (clear(p, viewLines)) {
                    chosen = &p;
                    break;
                }
            if (chosen) break;
        }
        // Over the piece as the writer places it, where no place is clear.
        if (!chosen) {
            m_dxf.Dim(h.start.x, h.start.y, h.angleDeg, L, h.value, 0.2);
            const Point p = at(L / 2 - t * kDimValueShift, t * kDimTextOffset);
            KeepLabel(p, turned ? h.angleDeg + 180.0 : h.angleDeg, w, kDimTextHeight, 1);
            continue;
        }
        // The whole dimension is written together, its lines first.
        DimensionLinesOnly(h.start, h.angleDeg, L);
        if (chosen->from != chosen->to) {
            const Point a = at(chosen->from, 0), b = at(chosen->to, 0);
            m_dxf.LINE(a.x, a.y, b.x, b.y, "Dim", 0);
            m_dimensionLines.push_back({a, b});
        }
        if (chosen->leader) {
            const Point a = at(L / 2, 0),
                        b = at(L / 2 + chosen->lean, t * (chosen->v0 > 0 ? chosen->v0 : chosen->v0 + kDimTextHeight));
            m_dxf.LINE(a.x, a.y, b.x, b.y, "Dim", 0);
            m_dimensionLines.push_back({a, b});
        }
        const LabelBox b = box(*chosen);
        // A text's baseline is the lower side of its box across the line;
        // a turned text stands upside down on the upper side.
        const double lo = t > 0 ? chosen->v0 : -(chosen->v0 + kDimTextHeight);
        const Point p = at(chosen->centre, turned ? lo + kDimTextHeight : lo);
        m_dxf.MyTEXT(p.x, p.y, kDimTextHeight, turned ? h.angleDeg + 180.0 : h.angleDeg, kDimWidthFactor,
                     DimValueText(h.value).c_str(), 1, "Dim", 0);
        m_labels.push_back(b);
    }
}

void GeneralDrawing::DimensionRun(Point start, double angleDeg, const std::vector<RunPiece>& run, bool before,
                                  bool after, const ClearOfView& clear) {
    // The values printed add up to the run's whole length.
    std::vector<RunPiece> pieces = run;
    std::vector<double> lengths;
    for (const RunPiece& piece : run) lengths.push_back(piece.value);
    const std::vector<double> values = ChainValues(lengths);
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i].value = values[i];
    const double r = angleDeg * zum::core::kRadPerDegree;
    const size_t n = pieces.size();
    const bool turned = DxfDimTextTurned(angleDeg);
    auto drawn = [&](size_t i) { return pieces[i].drawn && std::fabs(pieces[i].value) >= 0.5; };
    // Whether a value of width w can stand beside piece i on its side dir
    // (1: beyond its end, -1: before its start): over the gaps of pieces
    // not drawn, then beside the value of the next piece drawn, or beyond
    // the end of the run where the run allows it.
    // out: how much further from the piece than usual the value stands.
    auto space = [&](size_t i, double w, int dir, double out = 0) {
        const double need = kDimBesideGap + out + w + kDimValueClearance;
        double free = 0;
        for (long j = static_cast<long>(i) + dir; j >= 0 && j < static_cast<long>(n); j += dir) {
            const RunPiece& q = pieces[j];
            if (!drawn(j)) {
                free += q.length;
                if (free >= need) return true;
                continue;
            }
            if (!ValueFits(q.length, q.value)) return false;
            const double middle = q.length / 2 + (turned ? kDimValueShift : -kDimValueShift);
            const double own = DimValueWidth(q.value);
            return free + (dir > 0 ? middle - own / 2 : q.length - middle - own / 2) >= need;
        }
        return dir > 0 ? after : before;
    };
    double u = 0;
    for (size_t i = 0; i < n; ++i) {
        const RunPiece& piece = pieces[i];
        const Point from = {start.x + u * std::cos(r), start.y + u * std::sin(r)};
        u += piece.length;
        if (!drawn(i)) continue;
        // A value that fits its piece stands over it, along it where a line
        // of the views runs through it where the writer centres it; with no
        // place along it that no such line runs through, it goes beside its
        // piece as one too wide for it.
        if (ValueFits(piece.length, piece.value) &&
            ClearPlaceAlong(from, angleDeg, piece.length, piece.value,
                            piece.length / 2 + (turned ? kDimValueShift : -kDimValueShift))) {
            Dimension(from, angleDeg, piece.length, piece.value);
            continue;
        }
        const double w = DimValueWidth(piece.value);
        // The box of the value beside the piece on a side, as DimensionBeside
        // writes it.
        // across: on the other side of the dimension line.
        auto besideBox = [&](int dir, double out, bool across = false) {
            const double along = dir > 0 ? piece.length + kDimBesideGap + out : -(kDimBesideGap + out + w);
            const double v = turned != across ? -kDimTextOffset - kDimTextHeight : kDimTextOffset;
            return LabelBox{{from.x + along * std::cos(r) - v * std::sin(r),
                             from.y + along * std::sin(r) + v * std::cos(r)},
                            angleDeg, w, kDimTextHeight};
        };
        auto struck = [&](int dir, double out, bool across = false) {
            return StruckByViews(besideBox(dir, out, across), true, kMovedValueLineInset);
        };
        // viewLines false: whatever the lines of the views.
        auto besideClear = [&](int dir, double out = 0, bool viewLines = true, bool across = false) {
            // The dimension line drawn on under the value must not run
            // through a label of the view either: a box of no height.
            const double tail = dir > 0 ? piece.length : -(kDimBesideGap + out + w + kDimValueShift);
            const double reach = kDimBesideGap + out + w + kDimValueShift;
            const Point corner = besideBox(dir, out, across).corner;
            // No line of the views may run through the value.
            if (viewLines && struck(dir, out, across)) return false;
            if (!clear) return true;
            // Nor may the extension lines of the dimensions written so far
            // run through the value.
            for (const auto& [a, b] : m_dimensionLines)
                if (SegmentMeetsLabel(a, b, {corner, angleDeg, w, kDimTextHeight}, kHeldLineClearance)) return false;
            return clear(corner, angleDeg, w, kDimTextHeight) &&
                   clear({from.x + tail * std::cos(r), from.y + tail * std::sin(r)}, angleDeg, reach, 0);
        };
        int side = 0;
        if (space(i, w, 1))
            side = 1;
        else if (space(i, w, -1))
            side = -1;
        // A side whose value would stand on a label or line of the view
        // gives way to the other side where that has room and is clear.
        if (side != 0 && !besideClear(side) && space(i, w, -side) && besideClear(-side)) side = -side;
        // So does a side whose value would stand on another value or label:
        // one written so far, or one the dry run drew (a value of a later
        // chain set beside its piece there), its own text where the dry run
        // set it left out.
        const LabelBox own = besideBox(side, 0);
        auto onLabel = [&](int dir) {
            const LabelBox box = besideBox(dir, 0);
            for (const LabelBox& label : m_labels)
                if (LabelsMeet(box, label, kHeldLabelClearance)) return true;
            return !ClearOfPlannedTexts(box, own);
        };
        if (side != 0 && onLabel(side) && space(i, w, -side) && besideClear(-side) && !onLabel(-side)) side = -side;
        // A line of the views through the value on its side sends it further
        // out along its line, a unit at a time, on that side and then on the
        // other, while the run has room.
        double out = 0;
        if (side != 0 && struck(side, 0)) {
            const int first = side;
            const std::optional<int> steps =
                zum::core::NearestClearStep(1, kBesideSteps - 1, {first, -first}, [&](int n) {
                    const int dir = n > 0 ? 1 : -1, k = std::abs(n);
                    return space(i, w, dir, k) && besideClear(dir, k) &&
                           ClearOfPlannedMarks(besideBox(dir, k), besideBox(first, 0));
                });
            if (steps) {
                side = *steps > 0 ? 1 : -1;
                out = std::abs(*steps);
            }
        }
        // Still struck there (an outline standing up beside the line, such
        // as the parapet beside a cantilever's thickness), the value stands
        // beside its piece on the other side of its dimension line, on its
        // side and then on the other, and further out a unit at a time. A
        // run whose view keeps its values clear of labels and lines of its
        // own (the half plan's chain across the box, read with the
        // dimensions across the tracks) keeps them on their reading side.
        bool across = false;
        if (side != 0 && out == 0 && !clear && struck(side, 0)) {
            const int first = side;
            // Counted from one, so that the first place (no further out)
            // keeps its side in the count's sign.
            const std::optional<int> steps =
                zum::core::NearestClearStep(1, kBesideSteps, {first, -first}, [&](int n) {
                    const int dir = n > 0 ? 1 : -1, k = std::abs(n) - 1;
                    return space(i, w, dir, k) && besideClear(dir, k, true, true) &&
                           ClearOfPlannedMarks(besideBox(dir, k, true), besideBox(first, 0));
                });
            if (steps) {
                side = *steps > 0 ? 1 : -1;
                out = std::abs(*steps) - 1;
                across = true;
            }
        }
        // Clear on neither side, the value is placed with the values held
        // back; one that only a line of the views runs through keeps its
        // side, on its line.
        if (side != 0 && !besideClear(side, out, false, across) && m_viewDepth > 0) side = 0;
        if (side == 0) {
            // No room beside the piece within the run: the value is placed
            // once the views are drawn, beyond the run's ends only where the
            // run may be passed there.
            bool later = false, earlier = false;
            for (size_t j = 0; j < n; ++j) (j < i ? earlier : later) |= j != i && drawn(j);
            if (m_viewDepth > 0)
                HoldValue(from, angleDeg, piece.length, piece.value, before || earlier, after || later);
            else
                Dimension(from, angleDeg, piece.length, piece.value);
        } else
            DimensionBeside(from, angleDeg, piece.length, piece.value, side, out, across);
    }
}

void GeneralDrawing::Shade(Points points, double spacing, double angleDeg) {
    if (points.size() > 2) m_shaded.push_back(points);
    std::vector<double> xs, ys;
    for (const Point& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    m_dxf.shade(xs.data(), ys.data(), spacing, static_cast<int>(points.size()), angleDeg, 0.0);
}

void GeneralDrawing::HorizontalDim(double xa, double xb, double y) {
    const double length = std::fabs(xb - xa);
    Dimension({std::min(xa, xb), y}, 0, length, length / drawScale);
}

void GeneralDrawing::HorizontalChain(double x0, double sigma, double y, double v,
                                     const std::vector<ChainPiece>& pieces) {
    const double s = drawScale;
    struct Segment {
        double left, length;
        bool drawn;
    };
    std::vector<Segment> segments;
    for (const ChainPiece& piece : pieces) {
        const double length = std::fabs(piece.length);
        const double left = sigma > 0 ? x0 + v * s : x0 - (v + length) * s;
        segments.push_back({left, length, piece.drawn});
        v += length;
    }
    if (sigma < 0) std::reverse(segments.begin(), segments.end());
    if (segments.empty()) return;
    std::vector<RunPiece> run;
    for (const Segment& g : segments) run.push_back({g.length * s, g.length, g.drawn});
    DimensionRun({segments.front().left, y}, 0, run);
}

void GeneralDrawing::VerticalChain(double x, double y, const std::vector<ChainPiece>& pieces, bool after,
                                   const ClearOfView& clear) {
    std::vector<RunPiece> run;
    for (const ChainPiece& piece : pieces) {
        const double length = std::fabs(piece.length);
        run.push_back({length * drawScale, length, piece.drawn});
    }
    DimensionRun({x, y}, 90, run, true, after, clear);
}

void GeneralDrawing::CentreLinePattern(double x, double top, double bound, const char* layer) {
    // Periods of 60 cm: a dash of 34, a gap of 11, a dot of 4. A length
    // from a damaged file stops the pattern after kMaxPatternSteps periods.
    const double s = drawScale;
    for (int k = 0; k < kMaxPatternSteps && 60.0 * k < bound; ++k) {
        const double t = 60.0 * k;
        Pline({{x, top - t * s}, {x, top - (t + 34) * s}}, false, layer, 1);
        Line({x, top - (t + 45) * s}, {x, top - (t + 49) * s}, layer, 1);
    }
}

// ---- the sheet ----

void GeneralDrawing::DrawSheet() {
    // The quantities belong to the bridge, not to the way it is drawn: they
    // are computed from the data as entered, before the half plan exchanges
    // the two ends' values. Without jacking there are no cantilever slabs or
    // tail walls to count.
    SheetData entered = *this;
    if (entered.f1 == 0) entered.w9 = entered.w10 = entered.w11 = entered.w11r = entered.w12 = 0;

    // The views, drawn by a copy that changes its members as the views
    // expect, with the box they take kept.
    core::SheetBox views;
    double right = 0;   // right end of the views as the layout places them
    {
        const core::SheetBoxTable kept(m_dxf, views);
        right = GeneralDrawing(*this, kept.Table()).DrawViews();
    }
    // The inner frame starts at fixed places, and its right side follows the
    // views with the quantity table 110 right of their right end. Views that
    // reach past it (walls 30 m long, 30 m of fill over the box, spans of
    // 30 m) move the frames out to take them in, and the table clear of
    // them; the title block stays in the lower right corner.
    const core::FrameSides frame = core::TakeIn({100, 190, right + 110, 590}, views);
    const double left = frame.left, bottom = frame.bottom, top = frame.top;
    right = frame.right - 110;
    Pline({{left - 20, top + 10}, {left - 20, bottom - 10}, {right + 360, bottom - 10}, {right + 360, top + 10}},
          true, kTitleLayer, 1);
    Pline({{left, top}, {left, bottom}, {right + 350, bottom}, {right + 350, top}}, true, kTitleLayer, 5);

    const Quantities q = GeneralDrawing(entered, m_dxf).ComputeQuantities();
    if (f1 != 0)
        DrawQuantityTableJacked(right + 110, 559, q);
    else
        DrawQuantityTable(right + 110, 559, q);
    DrawTitleBlock(right + 350, bottom);
}

double GeneralDrawing::DrawViews() {
    // The views are drawn once writing nothing, so that a value written
    // before the lines that will run through it (the entrance elevation's
    // centre line, section 1-1's hidden lines, the hatching) knows them.
    if (!m_dryRun) {
        GeneralDrawing dry(*this, SilentTable());
        dry.m_dryRun = true;
        dry.DrawViews();
        m_plannedViews = {};
        m_plannedDimensions = {};
        for (const auto& [a, e] : dry.m_viewLines) m_plannedViews.lines.push_back({a.x, a.y, e.x, e.y});
        for (const LabelBox& label : dry.m_labels) m_plannedViews.texts.push_back(Turned(label));
        for (const auto& [a, e] : dry.m_dimensionLines) m_plannedDimensions.lines.push_back({a.x, a.y, e.x, e.y});
        m_plannedShaded = std::move(dry.m_shaded);
    }
    const ViewScope scope(*this);
    const double s = drawScale;
    const double u = 20 * s;
    // The layout uses pi taken as 3.14 for the crossing angle.
    const double theta = a1 * kRadPerDegreePi2;
    const double r0 = std::sqrt(w7 * w7 + w8 * w8);
    const double boxHeight = d3 + h4 + d2;
    double x = 0, y = 0;
    double right = 0;       // where the entrance elevation ends
    double crossX = 0;      // left end of the half cross-section
    if (a1 > 0) {
        const double phi = std::atan(w7 / w8) - theta;
        // The wall drawn first lies left of the anchor by its plan length.
        const double reach = (l3 / std::tan(theta) + r0 * std::cos(phi) + l5 + l4) * s + 15 * u;
        x = reach + 100;
        y = 590 - boxHeight * s - 20 * u;
        DrawSection11(x, y);
        x += (2 * w7 + l3 + w8 + l5 + l4) * s + 40 * u;
        DrawEntranceElevation(x, y);
        right = x;
        x = reach + 100;
        y = 590 -
            (l4 * std::tan(std::fabs(a2) * kRadPerDegreePi7) + l3 + w7 - r0 * std::sin(phi) +
             std::cos(theta) * (p * h8 + w5 + w8 + w7) + boxHeight) *
                s -
            42 * u;
        DrawHalfPlan(x, y);
        crossX = ((w1 + w2 + w3) / std::sin(theta) + w12 + w11 + 4 * w7 + 2 * l3 + 2 * w8 + 2 * l5 + 2 * l4) * s +
                 41.5 * u + 100;
    } else {
        const double thetaP = -theta;
        const double phiP = std::atan(w7 / w8) - thetaP;
        double halfWidth = 0;
        switch (n1) {
            case 1: halfWidth = l1 / 2 + d4; break;
            case 2: halfWidth = d5 / 2 + l1 + d4; break;
            case 3: halfWidth = l2 / 2 + l1 + d5 + d4; break;
            case 4: halfWidth = 1.5 * d5 + l2 + l1 + d4; break;
            default: break;
        }
        const double hw = std::cos(thetaP) * s * halfWidth;
        const double k = w7 + std::cos(thetaP) * (l3 + w8 + w7) + l5 + l4;
        const double x1 = (r0 * std::cos(phiP) + l3 / std::tan(thetaP) + l5 + l4) * s;
        const double x0 = (w7 + l5 + l4) * s + 15 * u + hw + 100;
        x = x0;
        y = 590 - boxHeight * s - 20 * u;
        DrawSection11(x, y);
        x = ((w1 + w2 + w3) / std::sin(thetaP) + w12 + w11 + w7 + k + l5 + l4) * s + 45 * u + x1 + hw + 100;
        y = 590 - boxHeight * s - 20 * u;
        DrawEntranceElevation(x, y);
        right = x;
        x = x0;
        y -= (l3 + w8 + w7 + boxHeight) * s + 32 * u;
        DrawHalfPlan(x, y);
        crossX = ((w1 + w2 + w3) / std::sin(thetaP) + w12 + w11 + 4 * w7 + 2 * l3 + 2 * w8 + 2 * l5 + 2 * l4) * s +
                 41.5 * u + hw + 100;
    }
    x = crossX;
    DrawHalfCrossSection(x, y);
    // The layout reckons the views to end where the elevation ends or the
    // half cross-section begins, whichever lies further right.
    return std::max(right, crossX);
}

void GeneralDrawing::DrawTitleBlock(double x, double y) {
    DrawSheetTitleBlock(m_dxf, x, y, {kTitleLayer, "  1 : 100", {false, false}});
}

}  // namespace zum::general_drawing
