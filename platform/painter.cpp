/*
 * Holds the fallbacks for painters that cannot fill or colour text, and a painter that turns
 * drawing calls into text lines. The lines are appended to ops in call order, so a whole drawing
 * can be compared as strings. MoveTo adds no line; the position it sets appears as the start of
 * the next LineTo.
 */
#include "platform/painter.h"

#include "platform/format.h"

namespace platform {

// Repeats the first point at the end, since Polyline does not close a figure: a, b, c is drawn as
// a, b, c, a. The colour is ignored.
void Painter::FillPolygon(const std::vector<Point>& points, unsigned) {
    if (points.empty()) return;
    std::vector<Point> closed = points;
    closed.push_back(points.front());
    Polyline(closed);
}

void Painter::SetTextColor(unsigned) {}

void RecordingPainter::SetPen(PenStyle style, int width, unsigned rgb) {
    // Indexed by the value of PenStyle, so the order must match the enum.
    static const char* const names[] = {"solid", "dash", "dot", "null"};
    ops.push_back(StrFormat("pen %s %d %06x", names[static_cast<int>(style)], width, rgb));
}

void RecordingPainter::SetInvert(bool invert) { ops.push_back(invert ? "invert on" : "invert off"); }

void RecordingPainter::MoveTo(int x, int y) { current = {x, y}; }

void RecordingPainter::LineTo(int x, int y) {
    ops.push_back(StrFormat("line %d %d %d %d", current.x, current.y, x, y));
    // Lets the next LineTo continue from here.
    current = {x, y};
}

void RecordingPainter::Polyline(const std::vector<Point>& points) {
    std::string s = "polyline";
    for (const auto& p : points) s += StrFormat(" %d %d", p.x, p.y);
    ops.push_back(s);
}

void RecordingPainter::Rectangle(int left, int top, int right, int bottom) {
    ops.push_back(StrFormat("rect %d %d %d %d", left, top, right, bottom));
}

void RecordingPainter::Ellipse(int left, int top, int right, int bottom) {
    ops.push_back(StrFormat("ellipse %d %d %d %d", left, top, right, bottom));
}

void RecordingPainter::SetFont(const std::string& face, int height, int width) {
    ops.push_back(StrFormat("font %s %d %d", face.c_str(), height, width));
}

void RecordingPainter::TextOut(int x, int y, const std::string& text) {
    ops.push_back(StrFormat("text %d %d %s", x, y, text.c_str()));
}

void RecordingPainter::FillPolygon(const std::vector<Point>& points, unsigned rgb) {
    std::string s = StrFormat("fill %06x", rgb);
    for (const auto& p : points) s += StrFormat(" %d %d", p.x, p.y);
    ops.push_back(s);
}

void RecordingPainter::SetTextColor(unsigned rgb) { ops.push_back(StrFormat("textcolor %06x", rgb)); }

}  // namespace platform
