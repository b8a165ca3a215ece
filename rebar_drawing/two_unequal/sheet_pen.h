#pragma once
// The writer calls the two-unequal-span steps make most, in the forms the
// sheet uses throughout: texts at the current height and layer (through
// PutText), annotation lines on layer "X" colour 7, bars as polylines of
// the current width and layer with or without bends, distribution bars
// seen end-on as dots.
#include <initializer_list>
#include <string>
#include <utility>

class CRebarDrawing;

// "%.0lf" of a value, the form of every length written on the sheet.
std::string Num(double value);

class SheetPen {
public:
    using Point = std::pair<double, double>;

    explicit SheetPen(CRebarDrawing& dwg) : w(dwg) {}

    // A text at (x, y) turned by angle degrees; the angle stays set.
    void Text(double x, double y, const std::string& text, double angle = 0);
    void Number(double x, double y, double value, double angle = 0) { Text(x, y, Num(value), angle); }
    // Annotation line, and a chain of them through the points.
    void Line(double x1, double y1, double x2, double y2);
    void Lines(std::initializer_list<Point> points);
    // A bar without bends: an open polyline (flag 2).
    void Bar(std::initializer_list<Point> points);
    // A bar with bends: the bulges stand at the vertices where an arc starts.
    void ArcBar(std::initializer_list<Point> points, std::initializer_list<std::pair<int, double>> bulges);
    // A distribution bar seen end-on: two circles, 0.25 and 0.13 units.
    void Dot(double x, double y);

private:
    CRebarDrawing& w;
};
