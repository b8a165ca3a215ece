#include "fem/skew_resultants.h"

#include <cmath>

#include "core/angle_factors.h"

SlabBarLayout SlabBarLayoutOfCode(const std::string& code) {
    if (code == "Z0") return SlabBarLayout::SquareToWalls;
    if (code == "ZH") return SlabBarLayout::TurnedWithSkew;
    return SlabBarLayout::AlongSkew;
}

SlabBarAxes BarAxes(SlabBarLayout layout, double skewDeviation) {
    const double d = skewDeviation * g_pi / 180.0;
    const double s = std::sin(d), c = std::cos(d);
    switch (layout) {
    case SlabBarLayout::SquareToWalls:
        return {{1.0, 0.0}, {0.0, 1.0}};
    case SlabBarLayout::TurnedWithSkew:
        return {{c, -s}, {s, c}};
    case SlabBarLayout::AlongSkew:
        break;
    }
    return {{1.0, 0.0}, {s, c}};
}

// With the bar directions e_d and e_m, the components are those of the
// dual basis: m_ij = f_i . M . f_j, where f_d is square to e_m and f_m
// square to e_d, each scaled so that f_i . e_i = 1. For an orthogonal pair
// the dual basis is the pair itself and the components are the plain ones
// turned; for the skew pair of "XE" (e_d = x, e_m = b):
//   f_d = (1, -tan d), f_m = (0, 1 / cos d),
//   m_dd = X - 2 tan d XY + tan^2 d Y, m_mm = Y / cos^2 d,
//   m_dm = (XY - tan d Y) / cos d.
void SkewResultants(double X, double Y, double XY, SlabBarLayout layout, double skewDeviation, double* m) {
    const SlabBarAxes axes = BarAxes(layout, skewDeviation);
    const double* ed = axes.distribution;
    const double* em = axes.main;
    const double det = ed[0] * em[1] - ed[1] * em[0];
    const double fd[2] = {em[1] / det, -em[0] / det};
    const double fm[2] = {-ed[1] / det, ed[0] / det};
    auto component = [&](const double* a, const double* b) {
        return X * a[0] * b[0] + Y * a[1] * b[1] + XY * (a[0] * b[1] + a[1] * b[0]);
    };
    m[0] = component(fd, fd);
    m[1] = component(fm, fm);
    m[2] = component(fd, fm);
    m[3] = m[2];
}

void SkewShears(double Qx, double Qy, SlabBarLayout layout, double skewDeviation, double* q) {
    if (layout == SlabBarLayout::SquareToWalls) {
        q[0] = Qx;
        q[1] = Qy;
        return;
    }
    const double d = skewDeviation * g_pi / 180.0;
    q[0] = Qx * std::cos(d) - Qy * std::sin(d);
    q[1] = Qx * std::sin(d) + Qy * std::cos(d);
}
