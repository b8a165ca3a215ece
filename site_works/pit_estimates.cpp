/*
 * Estimates the jacking force for a box frame and sizes the back piles that resist it. The force
 * estimate is a single closed formula, while the pile design is a trial loop over the spacing that
 * fills one result record on each pass. The two share no state: the pile design takes its force
 * per metre from its own input.
 */
#include "site_works/pit_estimates.h"

#include <algorithm>
#include <cmath>

#include "core/angle_factors.h"

namespace zum::site_works {

double EstimateJackingForce(const BoxFrame& box, int spanCount, double h1, double a) {
    double walls = 2 * box.H1;
    if (spanCount == 2)
        walls = 2 * box.H1 + box.H2;
    else if (spanCount == 3)
        walls = 2 * (box.H1 + box.H2);
    else if (spanCount == 4)
        walls = 2 * box.H1 + 3 * box.H2;
    const double volume = box.B * ((box.H - box.D1 + box.D2) * walls + (box.D1 + box.D2) * box.L);
    const double fill = 18 * box.B * box.L * h1;
    return 1.2 * (2.7 * 1.6 * (2 * h1 + box.H) * box.B * box.H + 0.8 * (25 * volume + fill + fill) +
                  550 * 2 * box.H * a);
}

BackPileResult DesignBackPile(const BackPileInput& in) {
    const double toRad = zum::core::kRadPerDegreePi8;
    const double Ka = std::pow(std::tan((45 - in.phi / 2) * toRad), 2);
    const double Kp = std::pow(std::tan((45 + in.phi / 2) * toRad), 2);
    BackPileResult r;
    double s = 1.0;
    for (;;) {
        const double rho = s / in.b >= 6 ? 6.0 : s / in.b;
        // Embedded depth where the passive resistance takes the jacking force.
        const double X = 2 * in.P / (Kp * in.gamma);
        // Setting 0.5 * Kp * gamma * t * t equal to P gives t = sqrt(X). If that is less than h,
        // the resisting slice lies between depths h - t and h, so (h - t)^2 = h^2 - X. With the
        // default input X is about 107.05, its root 10.35 is below 10.4, and t becomes about 9.35.
        double t = std::sqrt(X);
        if (t < in.h) t = in.h - std::sqrt(std::fabs(in.h * in.h - X));
        const double q = in.h > t ? in.gamma * (in.h - t) : 0;
        const double e1 = Ka * q * s;
        const double e2 = Ka * (q + in.gamma * t) * s;
        const double eb = Ka * (q + in.gamma * t) * in.b;
        const double dE = e2 - e1;
        const double D = in.gamma * (rho * Kp - Ka);
        const double u = Ka * (q + in.gamma * t) / D;
        const double M0 = t * (0.5 * dE * (u + t / 3) + e1 * (u + t / 2)) + eb * u * u / 6;
        const double R = M0 / (t + u - 0.4);
        const double Q = (e1 + 0.5 * dE) * t + 0.5 * eb * u - R;
        const double k = 0.5 * dE / t;
        const double root = std::sqrt(e1 * e1 + 4 * R * k);
        // The moment peaks where the shear R - e1 * z - k * z * z is zero; the larger root is the
        // positive one.
        const double z = std::max((root - e1) / (2 * k), (-e1 - root) / (2 * k));
        const double Mmax = R * (z - 0.4) - 0.5 * e1 * z * z - dE * z * z * z / (6 * t);
        r.y1 = t;
        r.y2 = 1.15 * (u + std::sqrt(6 * Q / (D * in.b)));
        r.tieRods = 1.35 * R / in.T;
        r.spacing = s;
        if (740 * Mmax / in.E <= in.sigma) {
            r.accepted = true;
            return r;
        }
        // Tested after the trial, so one spacing below b is still tried: with b = 0.162 the last
        // is about 0.15. A NaN b also ends the loop here.
        if (!(s >= in.b)) return r;
        s -= 0.05;
    }
}

}  // namespace zum::site_works
