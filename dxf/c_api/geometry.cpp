#include "geometry.h"

#include "dxf_api.h"

#include <cmath>

namespace zum::dxf {
namespace {

// A line through (x0, y0) with direction a: y = t x + b, or x = c y + b' when steep.
struct LineForm {
    bool steep;
    double slope;      // t, or c = 1 / tan(a) when steep
    double intercept;  // b, or b'
};

// Steep: within the two narrow bands about the up and down directions, where tan(a)
// would be huge; the constants are those of the axis directions above.
LineForm lineForm(double x0, double y0, double a)
{
    const bool steep = (a >= 1.5707 && a <= 1.5709) || (a >= 4.7123 && a <= 4.7125);
    if (steep) {
        const double c = 1.0 / std::tan(a);
        return {true, c, x0 - c * y0};
    }
    const double t = std::tan(a);
    return {false, t, y0 - t * x0};
}

// Intersection of two line forms; false for parallel forms (zero denominator), which
// otherwise would give no finite point.
bool intersect(const LineForm& l1, const LineForm& l2, double* x, double* y)
{
    double numX, numY, den;
    if (!l1.steep && !l2.steep) {
        den = l1.slope - l2.slope;
        numX = l2.intercept - l1.intercept;
        numY = l1.slope * l2.intercept - l2.slope * l1.intercept;
    } else if (l1.steep && !l2.steep) {
        den = 1.0 - l2.slope * l1.slope;
        numX = l1.slope * l2.intercept + l1.intercept;
        numY = l2.slope * l1.intercept + l2.intercept;
    } else if (!l1.steep && l2.steep) {
        den = 1.0 - l2.slope * l1.slope;
        numX = l2.slope * l1.intercept + l2.intercept;
        numY = l1.slope * l2.intercept + l1.intercept;
    } else {
        den = l1.slope - l2.slope;
        numX = l1.slope * l2.intercept - l2.slope * l1.intercept;
        numY = l2.intercept - l1.intercept;
    }
    if (den == 0.0) return false;
    *x = numX / den;
    *y = numY / den;
    return true;
}

int noCrossing(double* x, double* y)
{
    *x = 0.0;
    *y = 0.0;
    return 0;
}

}  // namespace

std::int64_t RoundToNearestInt(double v)
{
    return v >= 0.0 ? static_cast<std::int64_t>(v + 0.5) : static_cast<std::int64_t>(v - 0.5);
}

void ArcCenterFrom3Points(double x1, double y1, double x2, double y2, double x3, double y3, double* cx,
                          double* cy)
{
    const double m1 = (x1 - x2) / (y2 - y1);
    const double m2 = (x3 - x2) / (y2 - y3);
    const double mx1 = (x1 + x2) / 2.0, my1 = (y1 + y2) / 2.0;
    const double mx2 = (x2 + x3) / 2.0, my2 = (y2 + y3) / 2.0;
    if (std::fabs(y2 - y1) < 0.001) {
        *cx = (x1 + x2) / 2.0;
        *cy = m2 * (*cx - mx2) + my2;
    } else if (std::fabs(y2 - y3) < 0.001) {
        *cx = (x2 + x3) / 2.0;
        *cy = m1 * (*cx - mx1) + my1;
    } else {
        *cx = (m1 * mx1 - my1 - m2 * mx2 + my2) / (m1 - m2);
        *cy = m1 * (*cx - mx1) + my1;
    }
}

}  // namespace zum::dxf

using namespace zum::dxf;

extern "C" {

// The angle e from the y axis is turned into a direction by quadrant.
double ANGLE(double dx, double dy)
{
    if (dy == 0.0) return dx < 0.0 ? kLeft : 0.0;
    if (dx == 0.0) return dy > 0.0 ? kUp : kDown;
    const double e = std::atan(std::fabs(dx / dy));
    if (dy > 0.0) return dx > 0.0 ? kUp - e : kUp + e;
    return dx < 0.0 ? kDown - e : kDown + e;
}

int Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x,
          double* y)
{
    if ((x1 == x2 && y1 == y2) || (x3 == x4 && y3 == y4)) return 0;
    if (x1 == x2) {
        if (x3 == x4) return noCrossing(x, y);
        *x = x1;
        *y = (y4 - y3) / (x4 - x3) * (x1 - x3) + y3;
        return 1;
    }
    if (x3 == x4) {
        *x = x3;
        *y = (y2 - y1) / (x2 - x1) * (x3 - x1) + y1;
        return 1;
    }
    const double a1 = ANGLE(x2 - x1, y2 - y1);
    const double a2 = ANGLE(x4 - x3, y4 - y3);
    if (a1 == a2) return noCrossing(x, y);
    if (!intersect(lineForm(x1, y1, a1), lineForm(x3, y3, a2), x, y)) return noCrossing(x, y);
    return 1;
}

int CrossA(double x1, double y1, double direction1, double x2, double y2, double direction2, double* x,
           double* y)
{
    if (direction1 == direction2) return noCrossing(x, y);
    if (!intersect(lineForm(x1, y1, direction1), lineForm(x2, y2, direction2), x, y)) return noCrossing(x, y);
    return 1;
}

}  // extern "C"
