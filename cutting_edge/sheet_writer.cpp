/*
 * Sheet calls take one of two paths here. Without a trial they go to the dxf table, with texts and
 * layer names turned into GBK on the way; with one, lines and texts are recorded as segments and
 * turned boxes and nothing is written. A plain dimension is a single call of the table when
 * written, but a trial rebuilds it from its lines and its value so that both can be measured.
 * Dimensions with a displaced value are built from those parts in either mode, and their box comes
 * from the same placing function, so a caller can test the place before drawing.
 */
#include "cutting_edge/sheet_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/angle_factors.h"
#include "core/sheet_kit/text_extent.h"
#include "platform/format.h"
#include "platform/text_codec.h"

namespace zum::cutting_edge {

// The box is first made at the origin so that Along can read its rotation, then its baseline start
// is moved back from the written point by half or all of the width. A centred text 10 wide at (5,
// 5), turned by 90, starts at (5, 0).
core::TurnedBox TextBoxOf(Pt at, double height, double rotation, double widthFactor, const std::string& text,
                          int justification) {
    const double width = core::RenderedTextWidth(text, height, widthFactor);
    const double from = justification == kCentre ? -width / 2 : justification == kRight ? -width : 0;
    core::TurnedBox box{0, 0, rotation, width, height, kTextTurn};
    MoveTo(box, at + from * Along(box));
    return box;
}

void SheetWriter::Polyline(const std::vector<Pt>& points, int closedFlag, double width, const std::string& layer,
                           int colour) const {
    if (m_trial) {
        // Testing i + 1 against the size keeps an empty list from wrapping the unsigned count. The
        // closing edge needs more than two points, since with two it would repeat the segment
        // already recorded.
        for (size_t i = 0; i + 1 < points.size(); ++i) m_trial->drawn.lines.push_back(SegmentOf(points[i], points[i + 1]));
        if (closedFlag == 1 && points.size() > 2) m_trial->drawn.lines.push_back(SegmentOf(points.back(), points.front()));
        return;
    }
    std::vector<double> xs, ys;
    xs.reserve(points.size());
    ys.reserve(points.size());
    for (const Pt& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    m_dxf.PLINE(xs.data(), ys.data(), static_cast<int>(points.size()), closedFlag, width,
                platform::Utf8ToGbk(layer).c_str(), colour);
}

void SheetWriter::Line(Pt a, Pt b, const std::string& layer, int colour) const {
    if (m_trial) {
        m_trial->drawn.lines.push_back(SegmentOf(a, b));
        // Lines on layer "Dim" go into both records; this is how the lines of DimParts come to be
        // kept apart as well.
        if (layer == "Dim") m_trial->dimensions.lines.push_back(SegmentOf(a, b));
        return;
    }
    m_dxf.LINE(a.x, a.y, b.x, b.y, platform::Utf8ToGbk(layer).c_str(), colour);
}

void SheetWriter::Text(Pt at, double height, double rotation, const std::string& text, int justification,
                       const std::string& layer, int colour) const {
    if (m_trial) {
        // The factor 0.8 must stay equal to the one given to MyTEXT below and to the one in
        // WrittenTextWidth, or the recorded box no longer fits the text.
        m_trial->AddLabel(at, text, TextBoxOf(at, height, rotation, 0.8, text, justification));
        return;
    }
    m_dxf.MyTEXT(at.x, at.y, height, rotation, 0.8, platform::Utf8ToGbk(text).c_str(), justification,
                 platform::Utf8ToGbk(layer).c_str(), colour);
}

void SheetWriter::Circle(Pt centre, double radius, const std::string& layer, int colour) const {
    // Circles leave no trace in a trial, so a check against the recorded marks does not see them.
    if (m_trial) return;
    m_dxf.CIRCLE(centre.x, centre.y, radius, platform::Utf8ToGbk(layer).c_str(), colour);
}

void SheetWriter::Dim(Pt at, double angle, double length, double value) const {
    // A piece that prints as nothing is not dimensioned.
    if (std::fabs(value) < 0.5) return;
    if (m_trial) {
        // The writer's dimension, as DimValueAt draws it with its value
        // over the middle.
        const double r = angle * core::kRadPerDegree;
        const Pt dir{std::cos(r), std::sin(r)}, left{-dir.y, dir.x};
        DimParts(at, angle, length);
        const bool turned = DxfDimTextTurned(angle);
        // A turned value reads against dir, so both signs flip and it still stands back from the
        // middle and above the line as read. For a length of 20 it is centred at 9.775 and 0.375
        // up, or when turned at 10.225 and 0.375 down.
        const double along = length / 2 + (turned ? kDimTextBack : -kDimTextBack);
        DimValue(at + along * dir + (turned ? -kDimTextUp : kDimTextUp) * left, turned ? angle + 180.0 : angle, value);
        return;
    }
    m_dxf.Dim(at.x, at.y, angle, length, value, kDimSize);
}

namespace {

std::string DimValueText(double value) { return platform::StrFormat("%.0lf", value); }

}  // namespace

double SheetWriter::DimTextWidth(double value) {
    return zum::core::RenderedTextWidth(DimValueText(value), kDimTextHeight, kDimWidthFactor);
}

namespace {

// Where DimValueAt centres its value on the baseline, and the value's rotation.
std::pair<Pt, double> DimValueAtPlace(Pt at, double angle, double along, bool otherSide, bool lifted) {
    const double r = angle * core::kRadPerDegree;
    const Pt dir{std::cos(r), std::sin(r)}, left{-dir.y, dir.x};
    const bool turned = DxfDimTextTurned(angle);
    constexpr double height = SheetWriter::kDimTextHeight;
    const double up = lifted ? SheetWriter::kDimLift : SheetWriter::kDimTextUp;
    // On the other side the text height is added, because the text rises from its baseline towards
    // the line: unlifted, -(0.375 + 2) = -2.375 leaves 0.375 clear. A turned text rises the
    // opposite way, hence the reversed signs.
    double across = otherSide ? -(up + height) : up;
    if (turned) across = otherSide ? up + height : -up;
    return {at + along * dir + across * left, turned ? angle + 180.0 : angle};
}

}  // namespace

void SheetWriter::DimValueAt(Pt at, double angle, double length, double value, double along, bool otherSide,
                             bool lifted) const {
    if (std::fabs(value) < 0.5) return;
    DimParts(at, angle, length);
    const auto [centre, rotation] = DimValueAtPlace(at, angle, along, otherSide, lifted);
    DimValue(centre, rotation, value);
}

// The box is given even for a value below 0.5, which DimValueAt leaves out.
core::TurnedBox SheetWriter::DimValueAtBox(Pt at, double angle, double value, double along, bool otherSide, bool lifted) {
    const auto [centre, rotation] = DimValueAtPlace(at, angle, along, otherSide, lifted);
    return TextBoxOf(centre, kDimTextHeight, rotation, kDimWidthFactor, DimValueText(value), kCentre);
}

void SheetWriter::DimParts(Pt at, double angle, double length) const {
    const double r = angle * core::kRadPerDegree;
    const Pt u{std::cos(r), std::sin(r)}, v{-u.y, u.x};
    for (const Pt end : {at, at + length * u}) {
        Line(end - kDimStub * v, end + kDimStub * v, "Dim", 0);
        // The tick runs along u + v, the diagonal between the line and its normal: on a horizontal
        // dimension from 0.75 left and below the end to 0.75 right and above it.
        Line(end - kDimTick * (u + v), end + kDimTick * (u + v), "Dim", 0);
    }
    Line(at, at + length * u, "Dim", 0);
}

void SheetWriter::DimValue(Pt centre, double rotation, double value) const {
    if (m_trial) {
        // The value is not entered among the labels, which keeps labels and drawn.texts in step,
        // entry for entry.
        m_trial->dimensions.texts.push_back(
            TextBoxOf(centre, kDimTextHeight, rotation, kDimWidthFactor, DimValueText(value), kCentre));
        return;
    }
    m_dxf.MyTEXT(centre.x, centre.y, kDimTextHeight, rotation, kDimWidthFactor, DimValueText(value).c_str(), kCentre,
                 "Dim", 0);
}

double WrittenTextWidth(const std::string& text, double height) {
    return core::RenderedTextWidth(text, height, 0.8);
}

std::string BarLabel(const char* mark, double diameter, const char* prefix, const char* suffix) {
    const char* sign = diameter > 10 ? "Φ" : "φ";
    // A primed mark already fills the three places before the sign.
    const char* gap = std::strchr(mark, '\'') ? "" : " ";
    return platform::StrFormat("%s %s%s%s%.0lf%s", prefix, mark, gap, sign, diameter, suffix);
}

std::string CountLabel(int count) { return platform::StrFormat("1--%d", count); }

}  // namespace zum::cutting_edge
