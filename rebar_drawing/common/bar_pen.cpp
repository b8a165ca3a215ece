/*
 * Draws bars, their labels and annotation lines by working out points and handing them to the
 * write routines of a CRebarDrawing. A bent bar comes either as points with bulges or as a
 * finished BarOutline; both are copied into the drawing's own coordinate arrays, which
 * DrawArcPolyline then reads. Layers and width come from the pen's style where it sets them,
 * otherwise from the drawing's state at the time of the call.
 */
#include "rebar_drawing/common/bar_pen.h"

#include <algorithm>
#include <cstdlib>

#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace zum::rebar_drawing {

std::string BarPen::Num(double value) { return platform::StrFormat("%.0lf", value); }

std::string Num(double value) { return BarPen::Num(value); }

// Rounds by printing the value and reading it back, so that calculations can use the figure as it
// stands in the text: 12.34 with 1 decimal gives 12.3.
double AsWritten(double value, int decimals) {
    return std::strtod(platform::StrFormat("%.*lf", decimals, value).c_str(), nullptr);
}

void BarOutline::To(double x, double y, double bulge) {
    m_xs.push_back(x);
    m_ys.push_back(y);
    m_bulges.push_back(bulge);
}

// Needs a vertex to start from, whose bulge it overwrites. Each To moves the last vertex, so the
// offsets add up: from (0, 0) with R = 100, e = 50 and sign -1 the vertices are (70.7, -29.3),
// (120.7, -79.3) and (191.4, -108.6). The two arcs turn opposite ways, hence the opposite bulges,
// and the crank between them keeps bulge 0.
void BarOutline::Group(double R, double e, double b, double sign) {
    const double c = 0.707 * R, k = R - 0.707 * R;
    m_bulges.back() = sign * b;
    To(X() + c, Y() + sign * k);
    To(X() + e, Y() + sign * e, -sign * b);
    To(X() + c, Y() + sign * k);
}

void BarOutline::Down(double R, double e, double b) { Group(R, e, b, -1); }
void BarOutline::Up(double R, double e, double b) { Group(R, e, b, 1); }

// The scale is copied here, so a later change of m_scale does not reach an existing pen.
BarPen::BarPen(CRebarDrawing& dwg, BarPenStyle penStyle) : w(dwg), u(dwg.m_scale), style(penStyle) {}

const char* BarPen::BarLayer() const { return style.barLayer ? style.barLayer : w.m_layer; }
const char* BarPen::ArcLayer() const { return style.arcsOnBarLayer ? BarLayer() : w.m_layer; }
// Zero stands for the drawing's current width, so a style cannot ask for a bar of width zero.
double BarPen::BarWidth() const { return style.barWidth != 0 ? style.barWidth : w.m_plineWidth; }

void BarPen::Text(double x, double y, const std::string& text, double angle) const {
    if (style.textLayer) {
        w.WriteText(x, y, w.m_textHeight, angle, text, style.textLayer, Code(Colour::Green));
        return;
    }
    w.m_textAngle = angle;
    w.TextAt(x, y, text);
}

void BarPen::Text2(double x, double y, const std::string& text, double angle) const {
    w.m_textAngle = angle;
    w.Text2At(x, y, text);
}

void BarPen::Label(double x, double y, const std::string& mark, const std::string& diameter, double diameterAt,
                   const std::string& length, double lengthAt, double angle) const {
    // Only exactly 90 steps upwards; other angles step along x. With u = 2 and diameterAt = 5 the
    // diameter stands 10 to the right of the mark, or 10 above it when upright.
    const bool upright = angle == 90;
    auto along = [&](double t) { return upright ? Point{x, y + t * u} : Point{x + t * u, y}; };
    Text(x, y, mark, angle);
    const Point p = along(diameterAt);
    Text(p.first, p.second, diameter, angle);
    const Point q = along(lengthAt);
    Text(q.first, q.second, length, angle);
}

void BarPen::Line(double x1, double y1, double x2, double y2) const {
    w.WriteLine(x1, y1, x2, y2, "X", Code(Colour::White));
}

void BarPen::Lines(std::initializer_list<Point> points) const {
    const Point* previous = nullptr;
    for (const Point& p : points) {
        // The first point only sets the start, so n points give n - 1 lines and a single point
        // draws nothing.
        if (previous) Line(previous->first, previous->second, p.first, p.second);
        previous = &p;
    }
}

void BarPen::Leader(Point from, Point knee, Point end, Point textAt, const std::string& text) const {
    Line(from.first, from.second, knee.first, knee.second);
    Line(knee.first, knee.second, end.first, end.second);
    // Bypasses the style's textLayer, and the angle is the one last set on the drawing, so a
    // caller must set it beforehand if it matters.
    w.TextAt(textAt.first, textAt.second, text);
}

void BarPen::SlopeTriangle(double x, double y, double leg, int side, const std::string& rise,
                           const std::string& slope, const SlopeTextPlaces& places) const {
    // The sign of side mirrors the triangle: from (0, 0) with leg 10 and side -1 the right angle
    // is at (-10, 0) and the incline ends at (-10, 10).
    const double a = side * leg, half = side * 0.5 * leg;
    Lines({{x, y}, {x + a, y + leg}, {x + a, y}, {x, y}});
    Text(x + a + places.riseDx * u, y + 0.5 * leg + places.riseDy * u, rise, places.riseAngle);
    Text(x + half + places.runDx * u, y + places.runDy * u, rise);
    Text(x + half + places.slopeDx * u, y + 0.5 * leg + places.slopeDy * u, slope, side * 45);
}

void BarPen::Bar(std::initializer_list<Point> points) const {
    w.WritePolyline(points, Code(PolylineFlag::Open), BarWidth(), BarLayer(), Code(Colour::ByLayer));
}

void BarPen::Bar(const std::vector<Point>& points) const {
    w.WritePolyline(points, Code(PolylineFlag::Open), BarWidth(), BarLayer(), Code(Colour::ByLayer));
}

void BarPen::ArcBar(std::initializer_list<Point> points, std::initializer_list<std::pair<int, double>> bulges) const {
    ArcBar(points, bulges, BarWidth());
}

void BarPen::ArcBar(std::initializer_list<Point> points, std::initializer_list<std::pair<int, double>> bulges,
                    double width, Colour colour) const {
    int n = 0;
    for (const Point& p : points) {
        // The drawing's arrays have a fixed room here; points beyond it are dropped rather than
        // written past the end.
        if (n == static_cast<int>(w.m_xs.size())) break;
        w.m_xs[n] = p.first;
        w.m_ys[n] = p.second;
        ++n;
    }
    // A bulge whose index lies outside the copied points is ignored.
    for (const auto& b : bulges)
        if (b.first >= 0 && b.first < n) w.m_bulges[b.first] = b.second;
    w.DrawArcPolyline(w.m_xs.data(), w.m_ys.data(), n, Code(PolylineFlag::Unflagged), width, ArcLayer(), Code(colour));
}

// Copies the bulge of every vertex, zeros included, so straight segments do not pick up a value
// left by an earlier bar. An outline longer than the arrays is cut off at their size.
void BarPen::Draw(const BarOutline& outline) const {
    const int n = std::min(outline.Size(), static_cast<int>(w.m_xs.size()));
    for (int k = 0; k < n; ++k) {
        w.m_xs[k] = outline.m_xs[k];
        w.m_ys[k] = outline.m_ys[k];
        w.m_bulges[k] = outline.m_bulges[k];
    }
    w.DrawArcPolyline(w.m_xs.data(), w.m_ys.data(), n, Code(PolylineFlag::Unflagged), BarWidth(), ArcLayer(),
                      Code(Colour::ByLayer));
}

void BarPen::Dot(double x, double y) const {
    const char* layer = BarLayer();
    // Without a radius of its own the style gets a ring of 0.13 units, so u = 100 gives circles of
    // radius 25 and 13.
    const double inner = style.dotInnerRadius != 0 ? style.dotInnerRadius * u : 0.25 * u - 0.12 * u;
    w.WriteCircle(x, y, 0.25 * u, layer, Code(Colour::White));
    w.WriteCircle(x, y, inner, layer, Code(Colour::White));
    if (style.dotIsCurrentPoint) {
        w.m_x = x;
        w.m_y = y;
    }
}

}  // namespace zum::rebar_drawing
