/*
 * Computes the active thrust on a wall back and its point of action. Each numbered case reduces
 * its ground and load to a pair A0, B0, which SolveWedge turns into the plane's tangent and the
 * two force components. The case then uses that tangent to split the wall height into bands, whose
 * pressure diagram gives Zx. tanTheta is therefore needed before any band height.
 * PressureCoefficient takes a closed formula instead and needs no plane.
 */
#include "site_works/earth_pressure.h"

#include <cmath>

namespace zum::site_works {

namespace {

double SinDeg(double degrees) { return std::sin(degrees * kDegToRad); }
double CosDeg(double degrees) { return std::cos(degrees * kDegToRad); }

// The trial-wedge procedure of the first three cases. The wedge's weight
// with its load is gamma (A0 tan(theta) - B0); the critical plane makes E
// largest.
struct Wedge {
    // A0 holds the terms that grow with tan(theta), B0 the fixed ones, so a load lying wholly on
    // the wedge lowers B0.
    double A0, B0;
};

void SolveWedge(int flag, const Wedge& w, double phi, double delta, double alpha, double gamma, double& tanTheta,
                double& Ex, double& Ey) {
    const double psi = phi + delta - alpha;
    // Past 90 degrees tan(psi) turns negative and the smaller root is the wanted one: phi 45, psi
    // 100 and B0 0 give 0.52, where the plus sign would give 10.8.
    const double sign = psi > 90 ? -1.0 : 1.0;
    const double tanPsi = TanDeg(psi);
    // With phi 45, delta, alpha and B0 all 0, this gives sqrt(2) - 1, a plane at 22.5 degrees. phi
    // must not be 0 here.
    if (flag == 0) tanTheta = sign * std::sqrt((1 / TanDeg(phi) + tanPsi) * (w.B0 / w.A0 + tanPsi)) - tanPsi;
    const double theta = AtanDeg(tanTheta);
    const double E = gamma * (w.A0 * tanTheta - w.B0) * CosDeg(theta + phi) / SinDeg(theta + psi);
    Ex = E * CosDeg(delta - alpha);
    Ey = E * SinDeg(delta - alpha);
}

// Heights of the surface features seen from the heel along the plane:
// h1 down to the shoulder, h2 across K, h3 across the strip.
double PlaneHeight(double tanTheta, double alpha, double width) { return width / (tanTheta - TanDeg(alpha)); }

}  // namespace

double TanDeg(double degrees) { return std::tan(degrees * kDegToRad); }
double AtanDeg(double x) { return std::atan(x) * kRadToDeg; }

void CEarthPressure::ActivePressure1(int flag, double H, double B, double a, double b, double phi, double delta,
                                     double alpha, double gamma, double& tanTheta, double& Ex, double& Ey, double& Zx,
                                     double& Zy) const {
    const double tanAlpha = TanDeg(alpha);
    const Wedge w{(H + a) * (H + a) / 2, (a * b + H * (H + 2 * a) * tanAlpha) / 2};
    SolveWedge(flag, w, phi, delta, alpha, gamma, tanTheta, Ex, Ey);
    // The width is what remains between the plane and the shoulder at wall-top level. tanTheta
    // must exceed tan(alpha), or the height has no meaning.
    const double h1 = PlaneHeight(tanTheta, alpha, b - a * tanTheta);
    // Moment of the pressure diagram over its area, both scaled. H 6, a 2, h1 4 give 320 / 156 =
    // 2.05; with a 0 it falls back to H / 3.
    Zx = (H * H * H + a * (3 * H * H - 3 * H * h1 + h1 * h1)) / (3 * (H * H + 2 * a * H - a * h1));
    Zy = B + Zx * tanAlpha;
}

void CEarthPressure::ActivePressure2(int flag, double H, double h0, double B, double a, double b, double K,
                                     double phi, double delta, double alpha, double gamma, double& tanTheta,
                                     double& Ex, double& Ey, double& Zx, double& Zy) const {
    const double tanAlpha = TanDeg(alpha);
    const Wedge w{(H + a + 2 * h0) * (H + a) / 2, (a * b + H * (H + 2 * a + 2 * h0) * tanAlpha) / 2 + (b + K) * h0};
    SolveWedge(flag, w, phi, delta, alpha, gamma, tanTheta, Ex, Ey);
    const double h1 = PlaneHeight(tanTheta, alpha, b - a * tanTheta);
    const double h2 = PlaneHeight(tanTheta, alpha, K);
    // The load presses on the lowest h4 of the back only, so its resultant acts at h4 / 2.
    const double h4 = H - h1 - h2;
    Zx = (H * H * H + a * (3 * H * H - 3 * H * h1 + h1 * h1) + 3 * h0 * h4 * h4) /
         (3 * (H * (H + 2 * a) - a * h1 + 2 * h0 * h4));
    Zy = B + Zx * tanAlpha;
}

void CEarthPressure::ActivePressure3(int flag, double H, double h0, double B, double a, double b, double K,
                                     double lo, double phi, double delta, double alpha, double gamma,
                                     double& tanTheta, double& Ex, double& Ey, double& Zx, double& Zy) const {
    const double tanAlpha = TanDeg(alpha);
    // The whole strip's weight h0 lo does not vary with the plane, hence its place in B0 with a
    // minus sign.
    const Wedge w{(H + a) * (H + a) / 2, a * b / 2 - h0 * lo + H * (H + 2 * a) * tanAlpha / 2};
    SolveWedge(flag, w, phi, delta, alpha, gamma, tanTheta, Ex, Ey);
    const double h1 = PlaneHeight(tanTheta, alpha, b - a * tanTheta);
    const double h2 = PlaneHeight(tanTheta, alpha, K);
    const double h3 = PlaneHeight(tanTheta, alpha, lo);
    const double h4 = H - h1 - h2 - h3;
    // The load band h3 sits above h4, so its arm is h4 + h3 / 2; the factor 2 h4 + h3 is twice
    // that.
    Zx = (H * H * H + a * (3 * H * H - 3 * H * h1 + h1 * h1) + 3 * h0 * h3 * (2 * h4 + h3)) /
         (3 * (H * (H + 2 * a) - a * h1 + 2 * h0 * h3));
    Zy = B + Zx * tanAlpha;
}

void CEarthPressure::PressureCoefficient(double H, double B, double phi, double delta, double alpha, double beta,
                                         double gamma, double& Ex, double& Ey, double& Zx, double& Zy) const {
    const double cosAlpha = CosDeg(alpha);
    // beta must not exceed phi, or the root's argument turns negative for ordinary angles. phi 30
    // with the other angles 0 gives 1.5 here and Ka 1/3.
    const double root =
        1 + std::sqrt(SinDeg(phi + delta) * SinDeg(phi - beta) / (CosDeg(alpha + beta) * CosDeg(delta - alpha)));
    const double Ka =
        CosDeg(phi + alpha) * CosDeg(phi + alpha) / (cosAlpha * cosAlpha * CosDeg(delta - alpha) * root * root);
    const double E = gamma * H * H * Ka / 2;
    Ex = E * CosDeg(delta - alpha);
    Ey = E * SinDeg(delta - alpha);
    Zx = H / 3;
    Zy = B + (H / 3) * TanDeg(alpha);
}

}  // namespace zum::site_works
