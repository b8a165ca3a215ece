/*
 * Unpacks points and strings into the parallel coordinate arrays and C strings the entry-point
 * calls take, with the layer name converted once, at construction.
 */
#include "site_works/sheet_pen.h"

#include "platform/text_codec.h"

namespace zum::site_works {

// The table is kept by reference, so it must outlive the pen.
SheetPen::SheetPen(const DxfEntryPoints& dxf, const std::string& layer)
    : m_dxf(dxf), m_layer(platform::Utf8ToGbk(layer)) {}

void SheetPen::Polyline(std::initializer_list<Pt> points, int closed, int colour) const {
    // The explicit vector selects the other overload; passing the list itself would recurse.
    Polyline(std::vector<Pt>(points), closed, colour);
}

void SheetPen::Polyline(const std::vector<Pt>& points, int closed, int colour) const {
    std::vector<double> xs, ys;
    for (const Pt& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    m_dxf.PLINE(xs.data(), ys.data(), static_cast<int>(points.size()), closed, 0.0, m_layer.c_str(), colour);
}

void SheetPen::Text(Pt at, double height, const std::string& text, int colour) const {
    // The converted text is a temporary, valid only until this call returns.
    m_dxf.MyTEXT(at.x, at.y, height, 0.0, 0.8, platform::Utf8ToGbk(text).c_str(), 0, m_layer.c_str(), colour);
}

void SheetPen::Dim(Pt at, double angleDeg, double length, double value) const {
    m_dxf.Dim(at.x, at.y, angleDeg, length, value, 0.08);
}

}  // namespace zum::site_works
