#include "core/angle_factors.h"
#include "general_drawing/dim_text.h"
#include "general_drawing/general_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/checked_number.h"
#include "core/sheet_kit/sheet_box.h"
#include "core/sheet_kit/chain_values.h"
#include "platform/format.h"
#include "platform/text_codec.h"
#include "core/sheet_kit/title_block.h"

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

GeneralDrawing::GeneralDrawing(const SheetData& data, const DxfEntryPoints& dxf) : SheetData(data), m_dxf(dxf) {}

// ---- writing ----

void GeneralDrawing::Pline(const Points& points, bool closed, const char* layer, int colour) {
    std::vector<double> xs, ys;
    for (const Point& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    m_dxf.PLINE(xs.data(), ys.data(), static_cast<int>(points.size()), closed ? 1 : 0, 0.0,
                platform::Utf8ToGbk(layer).c_str(), colour);
}

void GeneralDrawing::Line(Point a, Point b, const char* layer, int colour) {
    m_dxf.LINE(a.x, a.y, b.x, b.y, platform::Utf8ToGbk(layer).c_str(), colour);
}

void GeneralDrawing::Text(Point at, double height, double rotation, const std::string& text, int justification,
                          const char* layer, int colour) {
    m_dxf.MyTEXT(at.x, at.y, height, rotation, 0.8, platform::Utf8ToGbk(text).c_str(), justification,
                 platform::Utf8ToGbk(layer).c_str(), colour);
}

void GeneralDrawing::Dimension(Point start, double angleDeg, double length, double value) {
    // A piece that rounds to nothing (a chamfer the box does not have, two
    // equal widths) is not dimensioned.
    if (std::fabs(value) < 0.5) return;
    m_dxf.Dim(start.x, start.y, angleDeg, length, value, 0.2);
    KeepDimensionLines(start, angleDeg, length, 0, length);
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
}

namespace {

// Whether a value can be read over its piece, clear of the ticks at both ends.
bool ValueFits(double length, double value) { return length >= DimValueWidth(value) + 2 * kDimTickReach; }

}  // namespace

void GeneralDrawing::DimensionBeside(Point start, double angleDeg, double length, double value, int side) {
    if (std::fabs(value) < 0.5) return;
    const double r = angleDeg * zum::core::kRadPerDegree;
    const double c = std::cos(r), sn = std::sin(r);
    // u along the dimension, v to its left.
    auto at = [&](double u, double v) { return Point{start.x + u * c - v * sn, start.y + u * sn + v * c}; };
    DimensionLinesOnly(start, angleDeg, length);
    const double width = DimValueWidth(value);
    const double reach = kDimBesideGap + width + kDimValueShift;
    KeepDimensionLines(start, angleDeg, length, side > 0 ? 0 : -reach, side > 0 ? length + reach : length);
    // The line drawn on under the value.
    const Point a = at(side > 0 ? length : -reach, 0), b = at(side > 0 ? length + reach : 0, 0);
    m_dxf.LINE(a.x, a.y, b.x, b.y, "Dim", 0);
    const bool turned = DxfDimTextTurned(angleDeg);
    const double u = side > 0 ? length + kDimBesideGap + width / 2 : -(kDimBesideGap + width / 2);
    const Point p = at(u, turned ? -kDimTextOffset : kDimTextOffset);
    m_dxf.MyTEXT(p.x, p.y, kDimTextHeight, turned ? angleDeg + 180.0 : angleDeg, kDimWidthFactor,
                 DimValueText(value).c_str(), 1, "Dim", 0);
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
    auto space = [&](size_t i, double w, int dir) {
        const double need = kDimBesideGap + w + kDimValueClearance;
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
        if (ValueFits(piece.length, piece.value)) {
            Dimension(from, angleDeg, piece.length, piece.value);
            continue;
        }
        const double w = DimValueWidth(piece.value);
        // The box of the value beside the piece on a side, as DimensionBeside
        // writes it.
        auto besideClear = [&](int dir) {
            if (!clear) return true;
            const double along = dir > 0 ? piece.length + kDimBesideGap : -(kDimBesideGap + w);
            const double v = turned ? -kDimTextOffset - kDimTextHeight : kDimTextOffset;
            // The dimension line drawn on under the value must not run
            // through a label of the view either: a box of no height.
            const double tail = dir > 0 ? piece.length : -(kDimBesideGap + w + kDimValueShift);
            const double reach = kDimBesideGap + w + kDimValueShift;
            return clear({from.x + along * std::cos(r) - v * std::sin(r), from.y + along * std::sin(r) + v * std::cos(r)},
                         angleDeg, w, kDimTextHeight) &&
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
        if (side == 0)
            Dimension(from, angleDeg, piece.length, piece.value);
        else
            DimensionBeside(from, angleDeg, piece.length, piece.value, side);
    }
}

void GeneralDrawing::Shade(Points points, double spacing, double angleDeg) {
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
