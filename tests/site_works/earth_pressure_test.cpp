// Earth pressure on the wall back by the trial wedge, checked against
// Rankine's and Coulomb's closed forms and against each other.
#include <gtest/gtest.h>

#include <cmath>

#include "site_works/earth_pressure.h"
#include "site_works/retaining_wall_calc.h"

using zum::site_works::AtanDeg;
using zum::site_works::CEarthPressure;
using zum::site_works::TanDeg;

namespace {

struct Pressure {
    double tanTheta = 0, Ex = 0, Ey = 0, Zx = 0, Zy = 0;
};

// The design's own factors are a little off pi / 180 and 180 / pi (by
// 5e-13 and 3.4e-7): results carry that much.
TEST(EarthPressure, DegreeFunctions) {
    EXPECT_NEAR(TanDeg(45), 1, 1e-10);
    EXPECT_NEAR(AtanDeg(1), 45, 1e-6);
    EXPECT_NEAR(AtanDeg(TanDeg(21.04)), 21.04, 1e-6);
}

// A vertical smooth wall behind level fill: Rankine's Ka = tan^2(45 - phi/2),
// E = gamma H^2 Ka / 2 at H/3, the plane at 45 - phi/2 from the vertical.
TEST(EarthPressure, FirstCaseOnLevelFillIsRankine) {
    const CEarthPressure ep;
    Pressure p;
    const double H = 6, gamma = 18, phi = 30, B = 2;
    ep.ActivePressure1(0, H, B, 0, 0, phi, 0, 0, gamma, p.tanTheta, p.Ex, p.Ey, p.Zx, p.Zy);
    EXPECT_NEAR(p.tanTheta, std::tan(30 * M_PI / 180), 1e-6);
    EXPECT_NEAR(p.Ex, gamma * H * H / 6, 1e-5);
    EXPECT_NEAR(p.Ey, 0, 1e-9);
    EXPECT_NEAR(p.Zx, H / 3, 1e-9);
    EXPECT_NEAR(p.Zy, B, 1e-9);
}

// With a = 0 the wedge of the first case is Coulomb's: the fourth case with
// a level surface must agree, for battered and rough walls too.
TEST(EarthPressure, FirstCaseWithoutEmbankmentIsCoulomb) {
    const CEarthPressure ep;
    struct Case {
        double phi, delta, alpha;
    };
    for (const Case c : {Case{35, 23, -14.04}, Case{30, 15, -21.04}, Case{35, 0, 0}, Case{25, 12, 5}}) {
        SCOPED_TRACE(testing::Message() << c.phi << " " << c.delta << " " << c.alpha);
        Pressure wedge, coulomb;
        ep.ActivePressure1(0, 4.2, 2.3, 0, 0, c.phi, c.delta, c.alpha, 17, wedge.tanTheta, wedge.Ex, wedge.Ey,
                           wedge.Zx, wedge.Zy);
        ep.PressureCoefficient(4.2, 2.3, c.phi, c.delta, c.alpha, 0, 17, coulomb.Ex, coulomb.Ey, coulomb.Zx,
                               coulomb.Zy);
        EXPECT_NEAR(wedge.Ex, coulomb.Ex, 1e-6 * coulomb.Ex);
        EXPECT_NEAR(wedge.Ey, coulomb.Ey, 1e-6 * std::fabs(coulomb.Ex));
        EXPECT_NEAR(wedge.Zx, 4.2 / 3, 1e-9);
        EXPECT_NEAR(wedge.Zy, coulomb.Zy, 1e-9);
    }
}

// Without a track load the strip cases reduce to the first one.
TEST(EarthPressure, StripCasesWithoutLoadAreTheFirstCase) {
    const CEarthPressure ep;
    Pressure one, two, three;
    ep.ActivePressure1(0, 4.2, 2.3, 1.5, 2.25, 35, 23, -18, 17, one.tanTheta, one.Ex, one.Ey, one.Zx, one.Zy);
    ep.ActivePressure2(0, 4.2, 0, 2.3, 1.5, 2.25, 2.75, 35, 23, -18, 17, two.tanTheta, two.Ex, two.Ey, two.Zx,
                       two.Zy);
    ep.ActivePressure3(0, 4.2, 0, 2.3, 1.5, 2.25, 2.75, 3.5, 35, 23, -18, 17, three.tanTheta, three.Ex, three.Ey,
                       three.Zx, three.Zy);
    for (const Pressure& p : {two, three}) {
        EXPECT_NEAR(p.tanTheta, one.tanTheta, 1e-12);
        EXPECT_NEAR(p.Ex, one.Ex, 1e-9);
        EXPECT_NEAR(p.Ey, one.Ey, 1e-9);
        EXPECT_NEAR(p.Zx, one.Zx, 1e-9);
        EXPECT_NEAR(p.Zy, one.Zy, 1e-9);
    }
}

// A plane given with flag 1 is used as it is; the critical one of flag 0
// gives the largest pressure.
TEST(EarthPressure, CriticalPlaneGivesTheLargestPressure) {
    const CEarthPressure ep;
    Pressure critical;
    ep.ActivePressure2(0, 4.2, 1.85, 2.3, 1.5, 2.25, 2.75, 35, 23, -18, 17, critical.tanTheta, critical.Ex,
                       critical.Ey, critical.Zx, critical.Zy);
    for (double offset : {-0.05, 0.05}) {
        Pressure other;
        other.tanTheta = critical.tanTheta + offset;
        ep.ActivePressure2(1, 4.2, 1.85, 2.3, 1.5, 2.25, 2.75, 35, 23, -18, 17, other.tanTheta, other.Ex, other.Ey,
                           other.Zx, other.Zy);
        EXPECT_EQ(other.tanTheta, critical.tanTheta + offset);
        EXPECT_LT(other.Ex, critical.Ex);
    }
}

// psi = phi + delta - alpha above 90 takes the negative root; at exactly
// 90 the positive root stays, which keeps the plane a moderate one although
// tan(psi) is huge there (the negative root would be about -2 tan(psi)).
TEST(EarthPressure, SignOfTheRootFollowsPsi) {
    const CEarthPressure ep;
    Pressure above;
    ep.ActivePressure1(0, 5, 2, 0, 0, 40, 30, -25, 18, above.tanTheta, above.Ex, above.Ey, above.Zx, above.Zy);
    const double tanPsi = TanDeg(95);
    EXPECT_NEAR(above.tanTheta, -std::sqrt((1 / TanDeg(40) + tanPsi) * (TanDeg(-25) + tanPsi)) - tanPsi, 1e-12);
    Pressure at;
    ep.ActivePressure1(0, 5, 2, 0, 0, 40, 30, -20, 18, at.tanTheta, at.Ex, at.Ey, at.Zx, at.Zy);
    EXPECT_GT(TanDeg(90), 1e9);
    EXPECT_LT(std::fabs(at.tanTheta), 10);
}

// The zones: the boundaries lie at b, b + K, b + K + lo (twice, the fourth
// width being 0) and b + K + 2 lo; a plane on a boundary is in the lower zone.
TEST(EarthPressure, ZonesOfAPlane) {
    const zum::site_works::CRetainingWallCalc calc{zum::site_works::RetainingWallData()};
    const double H = 4, a = 1, b = 1.5, K = 2.75, lo = 3.5;
    auto planeAt = [&](double x) { return x / (H + a); };   // alpha 0: x = (H + a) tan(theta)
    struct Case {
        double x;
        int zone;
    };
    for (const Case c : {Case{0, 0}, Case{b, 0}, Case{b + 0.01, 1}, Case{b + K, 1}, Case{b + K + 0.01, 3},
                         Case{b + K + lo, 3}, Case{b + K + lo + 0.01, 7}, Case{b + K + 2 * lo + 0.01, 9}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(calc.ClassifyFailurePlane(planeAt(c.x), 0, H, a, b, K, lo, 0, lo), c.zone);
    }
    EXPECT_EQ(calc.ClassifyFailurePlane(NAN, 0, H, a, b, K, lo, 0, lo), 0);
    double t = 0;
    calc.FailurePlaneTangent(2, t, 0, H, a, b, K, lo, 0, lo);
    EXPECT_DOUBLE_EQ(t, (b + K) / (H + a));
    calc.FailurePlaneTangent(4, t, 0, H, a, b, K, lo, 0, lo);
    EXPECT_DOUBLE_EQ(t, (b + K + lo) / (H + a));
}

// The fourth case does not see the embankment's height or the track load.
TEST(EarthPressure, SlopeCaseAtAThirdOfTheHeight) {
    const CEarthPressure ep;
    Pressure p;
    ep.PressureCoefficient(6, 2.5, 35, 0, 0, 0, 18, p.Ex, p.Ey, p.Zx, p.Zy);
    EXPECT_NEAR(p.Ex, 18 * 36 / 2 * std::pow(std::tan(27.5 * M_PI / 180), 2), 1e-4);
    EXPECT_NEAR(p.Zx, 2, 1e-12);
    EXPECT_NEAR(p.Zy, 2.5, 1e-12);
}

}  // namespace
