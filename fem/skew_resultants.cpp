#include "fem/skew_resultants.h"

#include <cmath>
#include <utility>

#include "core/angle_factors.h"
#include "fem/fem_model.h"

using zum::core::kDegreePerRadThreePlaces;

// The principal values P1, P2 and the principal direction L of the triple
// are found first; the bar directions are the width direction and the skew
// span direction, at 90 - delta degrees to it, and 1 / sin(90 - delta) is the
// widening of a strip cut along the skew.
void SkewResultants(double X, double Y, double XY, double skewDeviation, double* m) {
    if (X == Y) {
        m[0] = X, m[1] = Y, m[2] = XY, m[3] = XY;
        return;
    }
    const double half = (X + Y) / 2;
    const double radius = std::sqrt((X - Y) / 2 * ((X - Y) / 2) + XY * XY);
    double P1 = half + radius, P2 = half - radius;
    const double L0 = std::atan(std::fabs(2 * XY / (X - Y)));
    double L = 0.0;
    if (X - Y < 0) {
        if (XY >= 0) {
            L = (g_pi - L0) / 2;
        } else {
            L = L0 / 2;
            std::swap(P1, P2);
        }
    } else {
        if (XY > 0) {
            L = L0 / 2;
        } else {
            L = (g_pi - L0) / 2;
            std::swap(P1, P2);
        }
    }
    const double Ld = kDegreePerRadThreePlaces * L;
    const double phi = (90 - skewDeviation) * g_pi / 180;
    const double psi = (Ld + skewDeviation) / kDegreePerRadThreePlaces;
    const double f = 1 / std::sin(phi);
    if (Ld > 90 - skewDeviation) {
        const double a = L - phi;
        const double c = g_pi - L;
        const double sa = std::sin(a), ca = std::cos(a), sc = std::sin(c), cc = std::cos(c);
        m[0] = f * (sa * sa * P1 + ca * sc * P2);
        m[1] = f * (cc * cc * P2 + ca * sc * P1);
        m[2] = f * (sc * sa * P1 - cc * sc * P2);
        m[3] = f * (ca * sa * P1 - cc * ca * P2);
    } else {
        const double sp = std::sin(psi), cp = std::cos(psi);
        m[0] = f * X;
        m[1] = f * (sp * sp * P1 + cp * cp * P2);
        m[2] = f * XY;
        m[3] = f * (P1 - P2) * sp * cp;
    }
}
