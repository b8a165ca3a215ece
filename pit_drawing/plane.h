#pragma once
// Plane geometry shared by the views of the pit sheet.
#include <cmath>

#include "core/sheet_kit/turned_box.h"

namespace zum::pit_drawing::plane {

constexpr double kPi = 3.14159265358979323846;

inline double Degrees(double radians) { return radians * 180 / kPi; }

// The point at distance d from (x, y) in direction angle (radians).
struct Point {
    double x = 0, y = 0;
};
inline Point Along(double x, double y, double angle, double d) {
    return {x + d * std::cos(angle), y + d * std::sin(angle)};
}
inline Point Along(Point p, double angle, double d) { return Along(p.x, p.y, angle, d); }

// A text's box on the sheet: the start of its baseline, its direction
// (radians), its width and height.
using TextBox = zum::core::TurnedBox;

}  // namespace zum::pit_drawing::plane
