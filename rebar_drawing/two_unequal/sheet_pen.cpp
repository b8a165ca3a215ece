/*
 * Turns short drawing calls into calls on one CRebarDrawing, held by reference, taking layer,
 * polyline width and scale from its current state. Texts and bent bars also leave their angle or
 * vertices in its members.
 */
#include "rebar_drawing/two_unequal/sheet_pen.h"

#include "core/dxf_entry_points.h"
#include "platform/format.h"
#include "rebar_drawing/common/rebar_drawing.h"

std::string Num(double value) { return platform::StrFormat("%.0lf", value); }

void SheetPen::Text(double x, double y, const std::string& text, double angle) {
    w.m_textAngle = angle;
    w.TextAt(x, y, text);
}

void SheetPen::Line(double x1, double y1, double x2, double y2) { w.WriteLine(x1, y1, x2, y2, "X", 7); }

void SheetPen::Lines(std::initializer_list<Point> points) {
    const Point* previous = nullptr;
    for (const Point& p : points) {
        // The first point only starts the chain, so fewer than two points draw nothing.
        if (previous) Line(previous->first, previous->second, p.first, p.second);
        previous = &p;
    }
}

void SheetPen::Bar(std::initializer_list<Point> points) { w.WritePolyline(points, 2, w.m_plineWidth, w.m_layer, 0); }

void SheetPen::ArcBar(std::initializer_list<Point> points, std::initializer_list<std::pair<int, double>> bulges) {
    int n = 0;
    for (const Point& p : points) {
        // Points beyond the writer's vertex arrays are dropped, and the loop below then skips
        // bulges for vertices not stored.
        if (n == static_cast<int>(w.m_xs.size())) break;
        w.m_xs[n] = p.first;
        w.m_ys[n] = p.second;
        ++n;
    }
    for (const auto& b : bulges)
        if (b.first >= 0 && b.first < n) w.m_bulges[b.first] = b.second;
    w.DrawArcPolyline(w.m_xs.data(), w.m_ys.data(), n, 0, w.m_plineWidth, w.m_layer, 0);
}

void SheetPen::Dot(double x, double y) {
    const double u = w.m_scale;
    g_dxfEntryPoints.CIRCLE(x, y, 0.25 * u, w.m_layer, 7);
    // At scale 100 the two sizes are 25 and 25 - 12 = 13.
    g_dxfEntryPoints.CIRCLE(x, y, 0.25 * u - 0.12 * u, w.m_layer, 7);
}
