#include "cutting_edge/sheet_writer.h"

#include <cmath>
#include <cstring>

#include "platform/format.h"
#include "platform/text_codec.h"

namespace zum::cutting_edge {

void SheetWriter::Polyline(const std::vector<Pt>& points, int closedFlag, double width, const std::string& layer,
                           int colour) const {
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
    m_dxf.LINE(a.x, a.y, b.x, b.y, platform::Utf8ToGbk(layer).c_str(), colour);
}

void SheetWriter::Text(Pt at, double height, double rotation, const std::string& text, int justification,
                       const std::string& layer, int colour) const {
    m_dxf.MyTEXT(at.x, at.y, height, rotation, 0.8, platform::Utf8ToGbk(text).c_str(), justification,
                 platform::Utf8ToGbk(layer).c_str(), colour);
}

void SheetWriter::Circle(Pt centre, double radius, const std::string& layer, int colour) const {
    m_dxf.CIRCLE(centre.x, centre.y, radius, platform::Utf8ToGbk(layer).c_str(), colour);
}

void SheetWriter::Dim(Pt at, double angle, double length, double value) const {
    // A piece that prints as nothing is not dimensioned.
    if (std::fabs(value) < 0.5) return;
    m_dxf.Dim(at.x, at.y, angle, length, value, 0.15);
}

std::string BarLabel(const char* mark, double diameter, const char* prefix, const char* suffix) {
    const char* sign = diameter > 10 ? "Φ" : "φ";
    // A primed mark already fills the three places before the sign.
    const char* gap = std::strchr(mark, '\'') ? "" : " ";
    return platform::StrFormat("%s %s%s%s%.0lf%s", prefix, mark, gap, sign, diameter, suffix);
}

std::string CountLabel(int count) { return platform::StrFormat("1--%d", count); }

}  // namespace zum::cutting_edge
