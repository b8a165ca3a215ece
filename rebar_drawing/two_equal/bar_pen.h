#pragma once
// What every single-bar drawing of the two-cell sheet writes: the bar as one
// thick polyline, its construction lines (bend radii, slope triangles) and
// its texts (shape dimensions, bend lengths, the label of mark, diameter and
// length), in the conventions the whole sheet shares.
#include <initializer_list>
#include <string>
#include <utility>

#include <cmath>

#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"

class BarPen {
public:
    using Point = std::pair<double, double>;

    explicit BarPen(CRebarDrawing& dwg) : w(dwg), u(dwg.m_scale) {}

    // The work bar as it is drawn: shape dimensions a1 ... a5, diameter, bend
    // radius 12d, the 45- and 90-degree bend lengths.
    double a(int k) const { return w.m_barDims[k - 1]; }
    double d() const { return w.m_barD; }
    double R() const { return 12 * w.m_barD; }
    double A45() const { return Whole(9.425 * w.m_barD); }
    double A90() const { return Whole(1.5708 * R()); }
    // The mark a bar is labelled with: the schedule mark of a main bar, the
    // drawing number of an auxiliary bar.
    std::string Mark() const { return w.m_auxDrawingNumber.empty() ? w.m_barMark : w.m_auxDrawingNumber; }

    static double Whole(double v) { return Truncated(v); }
    static std::string Num(double v) { return platform::StrFormat("%.0lf", v); }

    // A text of the bar at the sheet's text height.
    void Text(double x, double y, const std::string& text, double rotation = 0) const {
        w.WriteText(x, y, w.m_textHeight, rotation, text, "C", 3);
    }
    void Dim(double x, double y, double value, double rotation = 0) const { Text(x, y, Num(value), rotation); }
    // The bend radius text "R=" and 12d.
    void Radius(double x, double y, double rotation = 0) const { Text(x, y, "R=" + Num(R()), rotation); }
    // Mark, then the diameter 8u and the length text `length` u further
    // along the text direction (0 or 90 degrees).
    void Label(double x, double y, const std::string& lengthText, double lengthAt, double rotation = 0) const {
        const bool upright = rotation == 90;
        auto along = [&](double t) { return upright ? Point{x, y + t * u} : Point{x + t * u, y}; };
        Text(x, y, Mark(), rotation);
        const Point p = along(8);
        Text(p.first, p.second, platform::StrFormat("Ф%.0lf", d()), rotation);
        const Point q = along(lengthAt);
        Text(q.first, q.second, lengthText, rotation);
    }
    std::string Length(const char* format = "L=%.0lf") const { return platform::StrFormat(format, w.m_barLength); }

    // Construction lines through the points, on layer "X".
    void Lines(std::initializer_list<Point> points) const {
        const Point* prev = nullptr;
        for (const Point& p : points) {
            if (prev) w.WriteLine(prev->first, prev->second, p.first, p.second, "X", 7);
            prev = &p;
        }
    }
    // The slope triangle of a 45-degree incline with the legs k, its corner
    // T right of the incline: the drop h on the legs and 1.4142h on the slope.
    void SlopeTriangle(double Tx, double Ty, double k, double h) const {
        Lines({{Tx, Ty}, {Tx - k, Ty + k}, {Tx - k, Ty}, {Tx, Ty}});
        Dim(Tx - k - 8 * u, Ty + k / 2 - u, h);
        Dim(Tx - k / 2 - 4 * u, Ty - 4 * u, h);
        Dim(Tx - k / 2 - 1.4 * u, Ty + k / 2 + 3 * u, Whole(1.4142 * h), -45);
    }
    // A bar of straight segments.
    void Bar(std::initializer_list<Point> points) const { w.WritePolyline(points, 2, w.m_plineWidth, "C", 0); }
    // A bar with bends: the bulge of each vertex that starts an arc.
    void ArcBar(std::initializer_list<Point> points, std::initializer_list<std::pair<int, double>> bulges,
                double width, int colour = 0) const {
        int n = 0;
        for (const Point& p : points) {
            if (n == static_cast<int>(w.m_xs.size())) break;
            w.m_xs[n] = p.first;
            w.m_ys[n] = p.second;
            ++n;
        }
        for (const auto& b : bulges) w.m_bulges[b.first] = b.second;
        w.DrawArcPolyline(w.m_xs.data(), w.m_ys.data(), n, 0, width, w.m_layer, colour);
    }
    void ArcBar(std::initializer_list<Point> points, std::initializer_list<std::pair<int, double>> bulges) const {
        ArcBar(points, bulges, w.m_plineWidth);
    }

    CRebarDrawing& w;
    const double u;
};

// Bulges of the bends: 45 degrees (tan of a quarter of it) and 90 degrees.
inline const double kBulge45 = std::tan(0.19635);
constexpr double kBulge90 = 0.414214;
