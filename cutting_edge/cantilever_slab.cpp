/*
 * Sizes the steel of a cantilever slab by elastic theory and checks a chosen arrangement on the
 * cracked section. Both calculations place the steel kCover inside each face and ignore concrete
 * in tension. Allowable stresses come in MPa and are turned into Pa, with lengths in metres, so
 * moments are in N·m for one metre of width. The remaining functions turn areas and spacings into
 * whole numbers.
 */
#include "cutting_edge/cantilever_slab.h"

#include <cmath>

namespace zum::cutting_edge {

namespace {
constexpr double kCover = 0.04;   // steel centroid below each face, m

// The load factor of the cantilever moment and shear.
double LoadFactor(double projection_m) { return 1.0 + 4.8 / (projection_m + 30.0); }
}  // namespace

// The load factor falls from 1.16 at zero projection toward 1. At 2 m it is 1.15, giving about
// 49367.
double CantileverMoment(double projection_m) {
    return 10732.0 * projection_m * projection_m * LoadFactor(projection_m);
}

CantileverSteel DesignCantileverSlab(double sigmaW_MPa, double sigmaG_MPa, double s, double L, double h, double M,
                                     double n) {
    const double sw = sigmaW_MPa * 1e6;
    const double sg = sigmaG_MPa * 1e6;
    const double h0 = h - kCover;
    // Balanced section: concrete and steel reach their allowables together.
    const double x = n * sw * h0 / (sg + n * sw);
    // The concrete stress is a triangle, so its resultant lies x/3 below the compressed face.
    const double z = h0 - x / 3.0;
    // The moment beyond what the balanced concrete section carries; negative means tension steel
    // alone is enough.
    const double dM = M - sw * x * z / 2.0;
    CantileverSteel steel;
    if (dM < 0) {
        steel.ag_m2 = M / (sg * z);
        steel.agp_m2 = 0;
    } else {
        // The concrete takes what it can; the rest is a steel couple.
        const double a1 = dM / (sg * (h0 - kCover));
        // Tension steel balances the concrete force as well as the couple.
        steel.ag_m2 = a1 + sw * x / (2.0 * sg);
        // Compression steel lies nearer the neutral axis and is stressed less than sg, so its area
        // grows by the ratio of the distances.
        steel.agp_m2 = a1 * (h0 - x) / (x - kCover);
    }
    // Only whole stirrups count: a spacing of 0.3 m gives 3.
    const double stirrupsPerMetre = std::trunc(1.0 / s);
    steel.ak_m2 = 21463.0 * L * LoadFactor(L) * s / (sg * z * stirrupsPerMetre);
    return steel;
}

// Rounds to hundredths of a mm², then drops them: 1234.56 gives 1234, but 1234.996 gives 1235.
// Non-finite or huge areas give -1.
int ShownArea_mm2(double area_m2) {
    if (!std::isfinite(area_m2) || std::fabs(area_m2) > 1e6) return -1;
    const long long hundredths = static_cast<long long>(std::trunc(area_m2 * 1e8 + 0.5));
    return static_cast<int>(hundredths / 100);
}

CantileverCheck CheckCantileverSlab(double M, double h, double As, double Asp, double sigmaW_MPa,
                                    double sigmaG_MPa, double n, int end) {
    CantileverCheck check;
    const double h0 = h - kCover;
    // Neutral axis of the cracked section: x² + b x + c = 0.
    const double b = 2.0 * n * (As + Asp);
    const double c = -2.0 * n * (As * h0 + Asp * kCover);
    const double root = std::sqrt(b * b - 4.0 * c);
    const double r1 = (-b + root) / 2.0;
    const double r2 = (-b - root) / 2.0;
    double x = 0;
    if (r1 > 0 && !(r2 > r1)) x = r1;
    else if (r2 > 0) x = r2;
    // Without steel both roots are 0, and the result goes back with computed not set.
    if (!(x > 0)) return check;

    // Distance from the tension steel to the resultant of concrete and compression steel.
    const double z = (h0 - x) + (n * Asp * (x - kCover) * (x - kCover) + x * x * x / 3.0) /
                                    (n * Asp * (x - kCover) + x * x / 2.0);
    check.sigmaG = M / (As * z);
    // Strains are linear over the depth, so both other stresses follow from sigmaG by proportion.
    check.sigmaH = check.sigmaG * x / (n * (h0 - x));
    check.sigmaGp = check.sigmaG * (x - kCover) / (h0 - x);
    if (!std::isfinite(check.sigmaG) || !std::isfinite(check.sigmaH) || !std::isfinite(check.sigmaGp)) return check;
    check.computed = true;

    const std::string name = end == 1 ? "刃角端" : "非刃角端";
    // A stress exactly at its allowable passes.
    if (check.sigmaH > sigmaW_MPa * 1e6) check.failures.push_back(name + "σh >[σw] 不合格");
    if (check.sigmaG > sigmaG_MPa * 1e6) check.failures.push_back(name + "σg >[σg] 不合格");
    if (check.sigmaGp > sigmaG_MPa * 1e6) check.failures.push_back(name + "σg' >[σg] 不合格");
    return check;
}

int BarsPerMetre(double spacing_mm) {
    if (!(spacing_mm > 0)) return 0;
    const double k = std::trunc(1000.0 / spacing_mm);
    // Capped before the cast so the value fits an int; a spacing of 150 gives 6.
    return k > 1e6 ? 1000000 : static_cast<int>(k);
}

}  // namespace zum::cutting_edge
