#pragma once
// What the three-span single-bar drawings share: the work bar as they read
// it (dimensions, their texts, the bend radius), the sheet's reference
// lines, and the pieces every drawing is made of: outlines with 45-degree
// bend groups, leader lines, texts, slope triangles and the mark line.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class CRebarDrawing;

// An outline under construction: vertices with the bulge of the arc that
// starts at each (0 for a straight segment).
class BarOutline {
public:
    void To(double x, double y, double bulge = 0);
    // A bend group from the last vertex, moving right: a 45-degree arc, the
    // straight crank of length e x sqrt 2 and a 45-degree arc back to the
    // horizontal, dropping (Down) or rising (Up) by H over W.
    void Down(double R, double e, double b);
    void Up(double R, double e, double b);
    double X() const { return m_xs.back(); }
    double Y() const { return m_ys.back(); }
    int Size() const { return static_cast<int>(m_xs.size()); }

    std::vector<double> m_xs, m_ys, m_bulges;

private:
    void Group(double R, double e, double b, double sign);
};

class BarDetailPen {
public:
    explicit BarDetailPen(CRebarDrawing& dwg);

    // The bend groups of a cranked bar: e the projection of its 45-degree
    // crank dim3, W the group's run and H its rise, their texts, and the
    // bend allowance 9.425 d beside the bends.
    void BendGroups();

    // An outline with bends through DrawArcPolyline (flag 0), one without as
    // a PLINE (flag 2), on the current layer at the current width.
    void Draw(const BarOutline& outline);
    void Pline(std::initializer_list<std::pair<double, double>> points);
    // LINEs through the points, layer "X", colour 7.
    void Lines(std::initializer_list<std::pair<double, double>> points);
    // A text through PutText at the current height and layer.
    void Text(double x, double y, const std::string& text, double angle = 0);
    // The mark followed, gap paper units to its right, by diameter and single length.
    void MarkLine(double x, double y, const std::string& mark, double gap = 10);
    std::string DiameterAndLength() const;
    // Slope triangles of a 45-degree crank with the rise, run and slope
    // length texts; tsLift is where the slope text of a left-pointing one sits.
    void SlopeLeft(double px, double py, double a, double tsLift = 3.6);
    void SlopeRight(double px, double py, double a);
    // Side of a slope triangle: e, at least 5 paper units.
    double SlopeSide() const;
    // Value k of the single-bar sheet's layout ("3GYB.NST").
    double Layout(int k) const;

    CRebarDrawing& w;
    double s = 0, d = 0, R = 0, b = 0;
    double dim[7] = {};           // dimensions 1 to 6 at their numbers
    std::string t[7];             // their texts
    std::string tR;               // the bend radius
    double xA = 0, xW = 0, xC = 0;
    double e = 0, W = 0, H = 0;   // bend groups
    std::string tB, tH, tS;
};
