// The cantilever-slab design and check against hand calculations (working
// stress, 1 m wide, steel 0.04 m inside the faces, [σw] 12.3 MPa, [σg]
// 180 MPa unless a case says otherwise).
#include <gtest/gtest.h>

#include <cmath>

#include "cutting_edge/cantilever_slab.h"

using namespace zum::cutting_edge;

namespace {
void ExpectRelative(double got, double want, const char* what) {
    if (want == 0)
        EXPECT_NEAR(got, 0, 1e-15) << what;
    else
        EXPECT_NEAR(got / want, 1.0, 1e-9) << what << ": " << got << " vs " << want;
}
}  // namespace

// M = 10732 L² (1 + 4.8 / (L + 30)); L = 4.3: 10732 x 18.49 x 1.1399417 = 226 204 N·m.
TEST(CantileverSlab, RootMoment) {
    ExpectRelative(CantileverMoment(4.3), 226203.96466472303, "M(4.3)");
    ExpectRelative(CantileverMoment(1.0), 10732 * (1 + 4.8 / 31), "M(1.0)");
    EXPECT_EQ(CantileverMoment(0), 0);
}

// Balanced section x = n σw h0 / (σg + n σw), z = h0 - x/3; the concrete
// takes σw x z / 2. A thick slab needs tension steel only, a thin one under
// a long cantilever compression steel as well. Stirrups at 0.15 m: 6 per metre.
TEST(CantileverSlab, DesignsTheRootSection) {
    struct Case {
        double L, h;
        double ag, agp, ak;      // m² per metre, by hand
        int shownAg, shownAgp, shownAk;
    };
    const Case cases[] = {
        // h0 0.56, x 0.227327, z 0.484224; concrete 676 975 N·m > M 12 393.7: single.
        {1.0, 0.6, 1.421945011198274e-4, 0, 7.10939381647143e-06, 142, 0, 7},
        {1.5, 0.5, 3.886603646104974e-4, 0, 1.2954741902154155e-05, 388, 0, 12},
        // h0 0.16, x 0.0649505, z 0.138350; ΔM 170 940.7 N·m: A1 = ΔM / (σg 0.12).
        {4.3, 0.2, 0.010133065038761812, 0.030148278569791968, 1.0561616079484548e-4, 10133, 30148, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L=" << c.L << " h=" << c.h);
        const CantileverSteel steel = DesignCantileverSlab(12.3, 180, 0.15, c.L, c.h, CantileverMoment(c.L), 10);
        ExpectRelative(steel.ag_m2, c.ag, "Ag");
        ExpectRelative(steel.agp_m2, c.agp, "Ag'");
        ExpectRelative(steel.ak_m2, c.ak, "Ak");
        EXPECT_EQ(ShownArea_mm2(steel.ag_m2), c.shownAg);
        EXPECT_EQ(ShownArea_mm2(steel.agp_m2), c.shownAgp);
        EXPECT_EQ(ShownArea_mm2(steel.ak_m2), c.shownAk);
    }
}

// Hundredths of mm² rounded half up, then whole mm² cut off.
TEST(CantileverSlab, ShownAreas) {
    struct Case { double m2; int shown; };
    for (const Case c : {Case{3.456e-6, 3}, Case{0, 0}, Case{9.99e-6, 9}, Case{1.0e-5, 10}, Case{1.23456e-3, 1234},
                         Case{NAN, -1}, Case{INFINITY, -1}}) {
        SCOPED_TRACE(c.m2);
        EXPECT_EQ(ShownArea_mm2(c.m2), c.shown);
    }
}

TEST(CantileverSlab, BarsPerMetre) {
    struct Case { double spacing; int bars; };
    for (const Case c : {Case{150, 6}, Case{100, 10}, Case{200, 5}, Case{1000, 1}, Case{1500, 0}, Case{0, 0},
                         Case{-100, 0}}) {
        SCOPED_TRACE(c.spacing);
        EXPECT_EQ(BarsPerMetre(c.spacing), c.bars);
    }
}

// Cracked section with the bars provided: x from x² + 2n(As + As')x - 2n(As h0
// + As' a') = 0, then σg = M / (As z), σh = σg x / (n (h0 - x)), σg' = σg (x -
// a') / (h0 - x). Each failed test is one message, in the order σh, σg, σg'.
TEST(CantileverSlab, ChecksTheProvidedBars) {
    const double f = kBarAreaFactor;
    struct Case {
        double L, h, topDia, bottomDia, n;
        int end;
        double sigmaH, sigmaG, sigmaGp;   // Pa, by hand
        std::vector<std::string> failures;
    };
    const Case cases[] = {
        // 2 x Φ16 on top, Φ12 below, 6 per metre: every stress within its allowable.
        {1.5, 0.5, 0, 0.012, 10, 1, 1004720.0392062664, 27521306.20113136, 6780373.731784922, {}},
        // Φ12 / Φ12 under a 4.3 m cantilever: concrete and steel fail.
        {4.3, 0.5, 0.012, 0.012, 10, 2, 13721602.878200628, 765585181.2051582, 58711575.739644155,
         {"非刃角端σh >[σw] 不合格", "非刃角端σg >[σg] 不合格"}},
        // A high modular ratio: both steel tests fail, the concrete passes.
        {4.3, 0.3, 0.02, 0.02, 40, 1, 9908721.957452198, 541068644.1374803, 252130797.92338508,
         {"刃角端σg >[σg] 不合格", "刃角端σg' >[σg] 不合格"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L=" << c.L << " h=" << c.h << " n=" << c.n);
        const double as = c.topDia == 0 ? (0.016 * 0.016 + 0.016 * 0.016) * 6 * f : c.topDia * c.topDia * 6 * f;
        const double asp = c.bottomDia * c.bottomDia * 6 * f;
        const CantileverCheck check = CheckCantileverSlab(CantileverMoment(c.L), c.h, as, asp, 12.3, 180, c.n, c.end);
        ASSERT_TRUE(check.computed);
        ExpectRelative(check.sigmaH, c.sigmaH, "σh");
        ExpectRelative(check.sigmaG, c.sigmaG, "σg");
        ExpectRelative(check.sigmaGp, c.sigmaGp, "σg'");
        EXPECT_EQ(check.failures, c.failures);
    }
}

// Without bars there is no neutral axis: nothing is computed and nothing failed.
TEST(CantileverSlab, NoBarsNoCheck) {
    const CantileverCheck check = CheckCantileverSlab(CantileverMoment(1.0), 0.5, 0, 0, 12.3, 180, 10, 1);
    EXPECT_FALSE(check.computed);
    EXPECT_TRUE(check.failures.empty());
}
