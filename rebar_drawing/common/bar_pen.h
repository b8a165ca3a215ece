#pragma once
// The pen every generator draws its bars with: bars as polylines with or
// without bends, distribution bars seen end-on as dots, annotation lines on
// layer "X", the texts of a bar (numbers, the bend radius, the label of mark,
// diameter and length), the slope triangle of a 45-degree crank and the
// leader of a section label. Where the sheets of the span counts write the
// same thing on other layers or with other offsets, the difference is data:
// the pen's style and the places of the slope triangle's texts.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "rebar_drawing/common/dxf_codes.h"

class CRebarDrawing;

namespace zum::rebar_drawing {

// An outline under construction: vertices with the bulge of the arc that
// starts at each (0 for a straight segment).
class BarOutline {
public:
    void To(double x, double y, double bulge = 0);
    // A bend group from the last vertex, moving right: a 45-degree arc, the
    // straight crank of length e x sqrt 2 and a 45-degree arc back to the
    // horizontal, dropping (Down) or rising (Up).
    void Down(double R, double e, double b);
    void Up(double R, double e, double b);
    double X() const { return m_xs.back(); }
    double Y() const { return m_ys.back(); }
    int Size() const { return static_cast<int>(m_xs.size()); }

    std::vector<double> m_xs, m_ys, m_bulges;

private:
    void Group(double R, double e, double b, double sign);
};

// Where a sheet writes with its pen.
struct BarPenStyle {
    // Texts: nullptr writes through PutText on the current layer at the
    // angle given, which stays set; a layer name writes on that layer in
    // colour 3 at the current height and leaves the text state alone.
    const char* textLayer = nullptr;
    // Straight bars, ties and end-on dots: nullptr for the current layer.
    const char* barLayer = nullptr;
    // An end-on dot becomes the drawing's current point.
    bool dotIsCurrentPoint = false;
    // Width of bars: 0 for the current polyline width.
    double barWidth = 0;
    // Bars with bends on barLayer too (else on the current layer).
    bool arcsOnBarLayer = false;
    // The inner ring of an end-on dot in paper units; 0 for 0.12 units
    // inside the outer ring of 0.25.
    double dotInnerRadius = 0;
};

// Where the three texts of a slope triangle stand, in paper units: the rise
// beside the vertical leg (from the leg's outer end at half height), the run
// under the horizontal leg (from its middle), the slope length beside the
// incline (from its middle).
struct SlopeTextPlaces {
    double riseDx, riseDy, riseAngle;
    double runDx, runDy;
    double slopeDx, slopeDy;
};

class BarPen {
public:
    using Point = std::pair<double, double>;

    explicit BarPen(CRebarDrawing& dwg, BarPenStyle style = {});

    // "%.0lf" of a value, the form of every length written on the sheets.
    static std::string Num(double value);

    // A text at (x, y) turned by angle degrees, and a number "%.0lf".
    void Text(double x, double y, const std::string& text, double angle = 0) const;
    // The same through PutText2 (the drawing's second text), on the current layer.
    void Text2(double x, double y, const std::string& text, double angle = 0) const;
    void Number(double x, double y, double value, double angle = 0) const { Text(x, y, Num(value), angle); }
    // The bend radius text "R=" and the radius.
    void Radius(double x, double y, double radius, double angle = 0) const { Text(x, y, "R=" + Num(radius), angle); }
    // The label of a bar: its mark, then the diameter text diameterAt paper
    // units and the length text lengthAt paper units further along the text
    // direction (0 or 90 degrees).
    void Label(double x, double y, const std::string& mark, const std::string& diameter, double diameterAt,
               const std::string& length, double lengthAt, double angle = 0) const;

    // Annotation line on layer "X", colour 7, and a chain of them through the points.
    void Line(double x1, double y1, double x2, double y2) const;
    void Lines(std::initializer_list<Point> points) const;
    // A leader of a section label: from the bar to the knee, on to the end
    // along the text, and the text through PutText at the current angle.
    void Leader(Point from, Point knee, Point end, Point textAt, const std::string& text) const;
    // The spacing label of a row of bars: a leader from the anchor (ax, ay)
    // to the knee (kx, ky), a level line of length run from the knee (to the
    // left when run is negative) and the text at (tx, ty).
    void SpacingLabel(double ax, double ay, double kx, double ky, double run, double tx, double ty,
                      const std::string& text) const {
        Leader({ax, ay}, {kx, ky}, {kx + run, ky}, {tx, ty}, text);
    }
    // The slope triangle of a 45-degree crank with legs of leg, its right
    // angle on the side (-1 left, +1 right) of the corner (x, y): the rise
    // beside the vertical leg and under the horizontal one, the slope length
    // beside the incline.
    void SlopeTriangle(double x, double y, double leg, int side, const std::string& rise,
                       const std::string& slope, const SlopeTextPlaces& places) const;

    // A bar without bends: an open polyline (flag 2).
    void Bar(std::initializer_list<Point> points) const;
    void Bar(const std::vector<Point>& points) const;
    // A straight bar or tie from (x1, y1) to (x2, y2).
    void Bar(double x1, double y1, double x2, double y2) const { Bar({{x1, y1}, {x2, y2}}); }
    // A bar with bends: the bulges stand at the vertices where an arc starts.
    void ArcBar(std::initializer_list<Point> points, std::initializer_list<std::pair<int, double>> bulges) const;
    void ArcBar(std::initializer_list<Point> points, std::initializer_list<std::pair<int, double>> bulges,
                double width, Colour colour = Colour::ByLayer) const;
    // A bar with bends built as an outline; on the current layer.
    void Draw(const BarOutline& outline) const;
    // A distribution bar seen end-on: two circles in colour 7, 0.25 units
    // and the style's inner ring.
    void Dot(double x, double y) const;

    CRebarDrawing& w;
    const double u;  // paper unit
    const BarPenStyle style;

private:
    const char* BarLayer() const;
    const char* ArcLayer() const;
    double BarWidth() const;
};

}  // namespace zum::rebar_drawing
