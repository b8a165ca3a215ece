#pragma once
// Points and directions of the site-works sheets, in sheet units.
#include <cmath>

namespace zum::site_works {

struct Pt {
    double x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }
inline double Distance(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace zum::site_works
