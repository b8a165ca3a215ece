// The analysis against the closed-form box frame: without haunches, with
// Poisson's ratio 0 and soft soil, the width-averaged moments of the dead
// load follow the slope-deflection solution of the frame of the members'
// axes (shear deformation included), and a load even across the width
// gives no transverse moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/fem_checks/analysed_project.h"

namespace {

// One span, 12 m wide, 9 m long, 7 m high; slabs 0.8 and 0.9 m, walls 0.8 m,
// no haunches; soil of 5 t/m3 and Poisson's ratio 0.
SampleProject PlainFrame() {
    SampleProject sample;
    sample.structure = "75,090.00,12000,9000,7000\n800,900,800,0,0,0,0\n0,0,0,0,0,0\n100,150,35,Y,MI,Z0\n";
    sample.materials =
        "5.000000,3300000.000000,0.000000,0.950000,0.267000\n"
        "4.600000,1.460000,1800.000000,118.000000,8.300000\n"
        "4.200000,22.500000,15.000000,1.400000,15.000000,1.000000\n";
    return sample;
}

// Corner moments of the symmetric box frame under a load q_top down on the
// top slab and q_bottom up on the bottom slab, per metre, by slope
// deflection with Timoshenko members: far-end factor (2 - phi)/(1 + phi),
// near end (4 + phi)/(1 + phi), phi = 12 EI / (kGA l^2) = 2.4 (t / l)^2 for
// nu = 0 and k = 5/6. Both moments are positive with the outer face in
// tension.
struct Corners {
    double top, bottom;
};

Corners SlopeDeflection(double L, double h, double tTop, double tBottom, double tWall, double qTop,
                        double qBottom) {
    auto stiffness = [](double t, double l) { return t * t * t / 12 / l; };   // EI / l with E = 1
    const double kt = stiffness(tTop, L), kb = stiffness(tBottom, L), kw = stiffness(tWall, h);
    const double phi = 2.4 * tWall * tWall / (h * h);
    const double near = kw * (4 + phi) / (1 + phi), far = kw * (2 - phi) / (1 + phi);
    // Joint A (top left) and D (bottom left), rotations clockwise; the
    // right joints turn the other way, so each slab's far end adds -1 x.
    //   (2 kt + near) thA + far thD = qTop L^2 / 12
    //   far thA + (2 kb + near) thD = -qBottom L^2 / 12
    const double a11 = 2 * kt + near, a12 = far, a22 = 2 * kb + near;
    const double b1 = qTop * L * L / 12, b2 = -qBottom * L * L / 12;
    const double det = a11 * a22 - a12 * a12;
    const double thA = (b1 * a22 - a12 * b2) / det, thD = (a11 * b2 - a12 * b1) / det;
    return {-(2 * kt * thA - qTop * L * L / 12), 2 * kb * thD + qBottom * L * L / 12};
}

}  // namespace

TEST(ClosedFormFrame, DeadLoadMomentsFollowSlopeDeflection) {
    AnalysedProject p(1, PlainFrame());
    ASSERT_TRUE(p.completed) << p.host.Error();
    const CFemModel& m = p.model;
    const double L = m.spanLength[0], h = m.wallHeight;
    // Self-weight and line load of the top slab, the two edge loads of
    // 1.008 t/m spread over the width; the soil carries everything evenly.
    const double qTop = 2.5 * m.D1() + m.lineLoad + 2 * 1.008 / m.modelWidth;
    const double qBottom = qTop + 2 * 2.5 * m.H1() * h / L;
    const Corners c = SlopeDeflection(L, h, m.D1(), m.D2(), m.H1(), qTop, qBottom);

    const int S = m.spanDivisions[0], w = m.wallDivisions;
    const double e = L / S;
    double largest = std::max(c.top, qTop * L * L / 8 - c.top);
    // Inner face in tension positive; the analysis's My is positive with
    // the tension on the side its normal points to (up on a slab, -y on a
    // wall).
    for (int k = 0; k < S; ++k) {
        const double y = (k + 0.5) * e;
        const double top = qTop * y * (L - y) / 2 - c.top, bottom = qBottom * y * (L - y) / 2 - c.bottom;
        EXPECT_NEAR(p.StripMean(2, 0, k, 1), -top, 0.02 * largest) << "top slab strip " << k;
        EXPECT_NEAR(p.StripMean(2, 1, k, 1), bottom, 0.02 * largest) << "bottom slab strip " << k;
    }
    for (int k = 0; k < w; ++k) {
        const double s = (k + 0.5) * h / w;
        const double outer = c.top + (c.bottom - c.top) * s / h;
        EXPECT_NEAR(p.StripMean(2, 2, k, 1), outer, 0.02 * largest) << "left wall strip " << k;
        EXPECT_NEAR(p.StripMean(2, 3, k, 1), -outer, 0.02 * largest) << "right wall strip " << k;
    }
}

// Loads even across the width (bottom-slab traffic, earth pressure) bend
// the frame only along its spans: with nu = 0 no slab element carries a
// transverse moment, nor a wall element away from the slabs. (The wall
// strips at the junctions carry a small one of the junction itself: the
// slab's slope across the width and the wall's are separate freedoms
// there; it does not come from the loads.)
TEST(ClosedFormFrame, NoTransverseMomentUnderLoadsEvenAcrossTheWidth) {
    AnalysedProject p(1, PlainFrame());
    ASSERT_TRUE(p.completed) << p.host.Error();
    const CFemModel& m = p.model;
    std::vector<int> elements;
    for (int member = 0; member < 4; ++member) {
        const int strips = static_cast<int>(m.members[member].strips.size());
        const int first = member < 2 ? 0 : 1, last = member < 2 ? strips - 1 : strips - 2;
        for (int k = first; k <= last; ++k)
            for (int e : p.Strip(member, k)) elements.push_back(e);
    }
    for (int loadCase : {1, 3}) {
        double largest = 0.0;
        for (int e = 1; e <= m.elementCount; ++e) largest = std::max(largest, std::fabs(p.Plate(loadCase, e)[1]));
        ASSERT_GT(largest, 0.5);
        for (int e : elements)
            EXPECT_NEAR(p.Plate(loadCase, e)[0], 0.0, 0.01 * largest) << "case " << loadCase << " element " << e;
    }
}
