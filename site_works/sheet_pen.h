#pragma once
// Drawing on one layer of a site-works sheet through a zumwg entry-point
// table: polylines of width 0 from points, left-justified texts of width
// factor 0.8 in style HZ, and dimensions on the writer's own layer "Dim".
// Texts and the layer name are UTF-8 here and reach the writer as GBK.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/dxf_entry_points.h"
#include "site_works/sheet_point.h"

namespace zum::site_works {

class SheetPen {
public:
    SheetPen(const DxfEntryPoints& dxf, const std::string& layer);

    // closed 1 closes the outline (also a two-point one, as the title block
    // draws its rules).
    void Polyline(std::initializer_list<Pt> points, int closed, int colour) const;
    void Polyline(const std::vector<Pt>& points, int closed, int colour) const;
    void Text(Pt at, double height, const std::string& text, int colour) const;
    // A dimension of the drawn length from a point in a direction (degrees),
    // printing value, at size 0.08.
    void Dim(Pt at, double angleDeg, double length, double value) const;

private:
    const DxfEntryPoints& m_dxf;
    std::string m_layer;   // GBK
};

}  // namespace zum::site_works
