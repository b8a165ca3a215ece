/*
 * Searches for a gravity wall section that withstands the earth pressure of the fill and the track
 * load, and writes the result as a text report. The inputs are copied once into members, and the
 * search then changes the shape members in place. For each trial the base width is set first, then
 * the earth pressure, and only then are the checks run, because they read the pressure components
 * and their points of action from the object. The checks themselves change no members, so they can
 * be repeated for the current shape.
 */
#include "site_works/retaining_wall_calc.h"

#include <cmath>

#include "platform/format.h"
#include "site_works/earth_pressure.h"

using platform::StrFormat;

namespace zum::site_works {

namespace {
// The track load converted into a soil column over the strip, kN per metre.
constexpr double kTrackLoad = 110;
}  // namespace

// When the file can't be read, data keeps its defaults and the object is still filled, so
// FileStatus() is the only sign of it.
CRetainingWallCalc::CRetainingWallCalc() {
    RetainingWallData data;
    m_fileStatus = ReadRetainingWallFile(data);
    Take(data);
}

CRetainingWallCalc::CRetainingWallCalc(const RetainingWallData& data) {
    // No file is read here; found is set so that the status does not report a missing one.
    m_fileStatus.found = true;
    Take(data);
}

// The order matters: lo is needed for K and h0, and gamma for h0. With the default data lo = 3.5,
// K = 4.5 - 1.75 = 2.75 and h0 = 110 / (3.5 * 17), about 1.85 m. Nothing is range-checked here,
// and a gamma of zero would divide by zero.
void CRetainingWallCalc::Take(const RetainingWallData& d) {
    a = d.a;
    lo = LoadStripWidth(d.loIndex);
    K = d.s - lo / 2;
    m = d.m;
    gamma = d.gamma;
    phi = d.phi;
    delta = d.delta;
    bearing = d.bearing;
    compressive = d.compressive;
    bendTension = d.bendTension;
    hq = d.hq;
    h0 = kTrackLoad / (lo * gamma);
    hz = d.hz;
    f = d.f;
    foundationType = d.foundationIndex == 0 ? 1 : 2;
}

// Stem as a rectangle and a triangle, foundation as a rectangle.
double CRetainingWallCalc::WallWeight() const {
    const double t = TanDeg(std::fabs(alpha));
    return kWallUnitWeight * (hq * (w + hq * t / 2) + B * hz);
}

// Arms run from the toe: the stem's triangle acts a third of its width behind the top's back edge,
// the rectangle at w1 + w / 2 and the foundation at B / 2. Ey counts as resisting, while Ex is
// left to the callers.
double CRetainingWallCalc::ResistingMoment() const {
    const double t = TanDeg(std::fabs(alpha));
    return kWallUnitWeight * (hq * hq * t / 2 * (w1 + w + hq * t / 3) + hq * w * (w1 + w / 2) + B * B * hz / 2) +
           Ey * Zy;
}

int CRetainingWallCalc::CheckSliding(double& Kc) const {
    Kc = f * (WallWeight() + Ey) / Ex;
    return Kc >= 1.3 ? 1 : 0;
}

int CRetainingWallCalc::CheckOverturning(double& Ko) const {
    Ko = ResistingMoment() / (Ex * Zx);
    return Ko >= 1.5 ? 1 : 0;
}

// c is the distance from the toe to where the resultant meets the base, so a positive e leans
// towards the toe. For B = 1.8 the limit is 0.30 m on soil and 0.45 m on rock.
int CRetainingWallCalc::CheckEccentricity(double& e) const {
    const double N = WallWeight() + Ey;
    const double c = (ResistingMoment() - Ex * Zx) / N;
    e = B / 2 - c;
    const double limit = foundationType == 1 ? B / 6 : B / 4;
    return std::fabs(e) <= limit ? 1 : 0;
}

// Expects the e that CheckEccentricity gives for the same shape, since c is worked out again from
// the members.
int CRetainingWallCalc::CheckBasePressure(double e, double& toePressure, double& heelPressure) const {
    const double N = WallWeight() + Ey;
    const double c = (ResistingMoment() - Ex * Zx) / N;
    if (std::fabs(e) <= B / 6) {
        toePressure = N / B * (1 + 6 * e / B);
        heelPressure = N / B * (1 - 6 * e / B);
    } else if (e > B / 6) {
        // Outside the middle third the base cannot pull, so the pressure is a triangle 3c long. At
        // e = B / 6, c is B / 3 and this gives 2N / B, the same as the formula above.
        toePressure = 2 * N / (3 * c);
        heelPressure = 0;
    } else {
        toePressure = 0;
        heelPressure = 2 * N / (3 * (B - c));
    }
    return toePressure < bearing && heelPressure < bearing ? 1 : 0;
}

// The stem's section at the top of the foundation, moments about its front edge.
int CRetainingWallCalc::CheckWallSection(double& frontStress, double& backStress) const {
    const double t = TanDeg(std::fabs(alpha));
    const double B1 = w + hq * t;
    const double N = kWallUnitWeight * hq * (w + hq * t / 2) + Ey;
    const double My = kWallUnitWeight * (hq * hq * t / 2 * (w + hq * t / 3) + hq * w * w / 2) + Ey * (Zy - w1);
    // Zx is measured from the base and Zy from the toe, so hz and w1 are taken off to move both
    // arms to the stem's front bottom edge. Ex and Ey remain those of the full height hq + hz.
    const double M0 = Ex * (Zx - hz);
    const double e = B1 / 2 - (My - M0) / N;
    frontStress = N / B1 + 6 * N * std::fabs(e) / (B1 * B1);
    backStress = N / B1 - 6 * N * std::fabs(e) / (B1 * B1);
    // A negative back stress is tension and is held against bendTension instead.
    return frontStress < compressive && (backStress > 0 || std::fabs(backStress) < bendTension) ? 1 : 0;
}

int CRetainingWallCalc::ClassifyFailurePlane(double tanTheta, double alphaDeg, double H, double aboveTop, double d1,
                                             double d2, double d3, double d4, double d5) const {
    // x is measured at the subgrade level from the back edge of the wall top. A negative alpha
    // makes the second term add the batter's width. The defaults put the boundaries at 2.25, 5.00,
    // 8.50, 8.50 and 12.00. A plane exactly on a boundary belongs to the nearer zone.
    const double x = (H + aboveTop) * tanTheta - H * TanDeg(alphaDeg);
    const double D1 = d1, D2 = D1 + d2, D3 = D2 + d3, D4 = D3 + d4, D5 = D4 + d5;
    if (x > D5) return 9;
    if (x > D4) return 7;
    if (x > D3) return 5;
    if (x > D2) return 3;
    if (x > D1) return 1;
    return 0;
}

void CRetainingWallCalc::FailurePlaneTangent(int type, double& tanTheta, double alphaDeg, double H, double aboveTop,
                                             double d1, double d2, double d3, double d4, double d5) const {
    const double D2 = d1 + d2, D3 = D2 + d3, D4 = D3 + d4, D5 = D4 + d5;
    const double D = type == 2 ? D2 : type == 4 ? D3 : type == 6 ? D4 : D5;
    // Solves the x of ClassifyFailurePlane for the tangent, with x set to the boundary D; the two
    // formulas must change together.
    tanTheta = (H * TanDeg(alphaDeg) + D) / (H + aboveTop);
}

// The plane of the second case first; a plane short of the strip tries the
// first case, and one short of the shoulder the sloping-surface case. A
// plane beyond an edge of the strip is replaced by the plane through it.
void CRetainingWallCalc::ComputeEarthPressure() {
    const double H = hq + hz;
    // Horizontal width of the slope above the wall top, which makes the shoulder the first
    // boundary.
    const double b = m * a;
    const CEarthPressure pressure;
    double tanTheta = 0;
    pressure.ActivePressure2(0, H, h0, B, a, b, K, phi, delta, alpha, gamma, tanTheta, Ex, Ey, Zx, Zy);
    int zone = ClassifyFailurePlane(tanTheta, alpha, H, a, b, K, lo, 0, lo);
    if (zone == 3) return;
    // Since d4 is 0, the third and fourth boundaries coincide, and a plane past the strip gives 7
    // or 9, never 5. Type 4 then fixes the plane at the strip's far edge.
    if (zone > 3) {
        FailurePlaneTangent(4, tanTheta, alpha, H, a, b, K, lo, 0, lo);
        pressure.ActivePressure2(1, H, h0, B, a, b, K, phi, delta, alpha, gamma, tanTheta, Ex, Ey, Zx, Zy);
        return;
    }
    pressure.ActivePressure1(0, H, B, a, b, phi, delta, alpha, gamma, tanTheta, Ex, Ey, Zx, Zy);
    zone = ClassifyFailurePlane(tanTheta, alpha, H, a, b, K, lo, 0, lo);
    if (zone == 1) return;
    // The second case fell short of the strip but the first one reaches past its near edge, so the
    // plane is fixed at that edge with type 2.
    if (zone > 1) {
        FailurePlaneTangent(2, tanTheta, alpha, H, a, b, K, lo, 0, lo);
        pressure.ActivePressure2(1, H, h0, B, a, b, K, phi, delta, alpha, gamma, tanTheta, Ex, Ey, Zx, Zy);
        return;
    }
    pressure.PressureCoefficient(H, B, phi, delta, alpha, AtanDeg(1 / m), gamma, Ex, Ey, Zx, Zy);
}

// w starts from the value the object holds, 0.4 after construction, whereas alpha and w1 are set
// afresh in their loops. A full search from 0.4 makes 5 * 17 * 5 = 425 trials.
std::string CRetainingWallCalc::Design(double& batter, double& topWidth, double& toeWidth) {
    double Kc = 0, Ko = 0, e = 0, toePressure = 0, heelPressure = 0, frontStress = 0, backStress = 0;
    int sliding = 0, overturning = 0, eccentricity = 0;
    // The steps accumulate in double precision, as the grid has always been
    // walked: the last top width is 0.6000000000000001.
    for (;;) {
        alpha = -14.04;
        bool passed = false;
        for (;;) {
            w1 = 0.10;
            for (;;) {
                // B comes first because the pressure and the checks depend on it. For hq + hz =
                // 4.2 the first shape has B of about 1.05 + 0.10 + 0.40 = 1.55.
                B = TanDeg(std::fabs(alpha)) * (hq + hz) + w1 + w;
                ComputeEarthPressure();
                sliding = CheckSliding(Kc);
                overturning = CheckOverturning(Ko);
                eccentricity = CheckEccentricity(e);
                const int base = CheckBasePressure(e, toePressure, heelPressure);
                const int section = CheckWallSection(frontStress, backStress);
                passed = sliding && overturning && eccentricity && base && section;
                // Each loop leaves before its step, so w1, alpha and w still describe the shape
                // that the checked values belong to.
                if (passed || w1 > 0.25) break;
                w1 += 0.05;
            }
            if (passed || alpha <= -21.8) break;
            alpha -= 0.5;
        }
        if (passed || w >= 0.6) break;
        w += 0.05;
    }
    batter = std::fabs(alpha);
    topWidth = w;
    toeWidth = w1;

    std::string report = StrFormat("墙背斜角 %.2lf (俯斜.度)\r\n\r\n", std::fabs(alpha));
    report += StrFormat("墙顶面宽度 %.2lf (m)\r\n\r\n", w);
    report += StrFormat("挡墙前襟边宽 %.2lf (m)\r\n\r\n", w1);
    report += sliding ? StrFormat("抗滑稳定系数Kc = %.6lf > 1.3 --- 符合\r\n\r\n", Kc)
                      : StrFormat("抗滑稳定系数Kc = %.6lf < 1.3 --- 不符合\r\n\r\n", Kc);
    report += overturning ? StrFormat("抗倾覆稳定系数Ko = %.2lf > 1.5 --- 符合\r\n\r\n", Ko)
                          : StrFormat("抗倾覆稳定系数Ko = %.2lf < 1.5 --- 不符合\r\n\r\n", Ko);
    // The divisor printed here repeats the limit in CheckEccentricity, so both have to change
    // together.
    if (foundationType == 1)
        report += eccentricity ? StrFormat("偏心矩e = %.2lf (m) <= %.2lf/6--- 符合\r\n\r\n", e, B)
                               : StrFormat("偏心矩e = %.2lf (m) > %.2lf/6--- 不符合\r\n\r\n", e, B);
    else
        report += eccentricity ? StrFormat("偏心矩e = %.2lf (m) <= %.2lf/4--- 符合\r\n\r\n", e, B)
                               : StrFormat("偏心矩e = %.2lf (m) > %.2lf/4--- 不符合\r\n\r\n", e, B);
    report += "基底应力:\r\n\r\n";
    // The same strict comparison as in CheckBasePressure, made for each edge, so the report shows
    // which one fails.
    report += toePressure < bearing
                  ? StrFormat("墙趾部压应力 = %.2lf (kPa) < %.2lf(地基容许承载力)\r\n\r\n", toePressure, bearing)
                  : StrFormat("墙趾部压应力 = %.2lf (kPa) > %.2lf(地基容许承载力)\r\n\r\n", toePressure, bearing);
    report += heelPressure < bearing
                  ? StrFormat("墙踵部压应力 = %.2lf (kPa) < %.2lf(地基容许承载力)\r\n\r\n", heelPressure, bearing)
                  : StrFormat("墙踵部压应力 = %.2lf (kPa) > %.2lf(地基容许承载力)\r\n\r\n", heelPressure, bearing);
    report += "墙身截面强度:\r\n\r\n";
    report += StrFormat("墙趾面应力 = %.2lf (kPa)\r\n\r\n", frontStress);
    report += StrFormat("墙踵面应力 = %.2lf (kPa)\r\n\r\n", backStress);
    return report;
}

}  // namespace zum::site_works
