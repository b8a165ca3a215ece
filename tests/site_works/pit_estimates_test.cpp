// The working-pit estimates against hand calculations: the largest jacking
// force of a box, and the back piles with their tie rods.
#include <gtest/gtest.h>

#include <cmath>

#include "site_works/pit_estimates.h"

using zum::site_works::BackPileInput;
using zum::site_works::BackPileResult;
using zum::site_works::BoxFrame;

namespace {

// B 10, L 8, H 6, slabs 0.6 and 0.7, walls 0.6 and 0.5, h1 1.0, a 0.5:
// front pressure 2.7 1.6 (2 + 6) 10 6 = 2073.6, cutting edge 550 2 6 0.5 =
// 3300, fill 18 10 8 1 = 1440 twice, concrete 25 V with
// V = 10 (6.1 W + 1.3 8) for the summed wall thickness W.
TEST(PitEstimates, JackingForceBySpanCount) {
    const BoxFrame box{10, 8, 6, 0.6, 0.7, 0.6, 0.5};
    struct Case {
        int spans;
        double walls;
    };
    for (const Case c : {Case{1, 1.2}, Case{2, 1.7}, Case{3, 2.2}, Case{4, 2.7}, Case{0, 1.2}, Case{5, 1.2}}) {
        SCOPED_TRACE(c.spans);
        const double V = 10 * (6.1 * c.walls + 1.3 * 8);
        const double expected = 1.2 * (2073.6 + 0.8 * (25 * V + 2 * 1440) + 3300);
        EXPECT_NEAR(zum::site_works::EstimateJackingForce(box, c.spans, 1.0, 0.5), expected, 1e-9);
    }
    EXPECT_NEAR(zum::site_works::EstimateJackingForce(box, 1, 1.0, 0.5), 13465.92, 1e-9);
    EXPECT_NEAR(zum::site_works::EstimateJackingForce(box, 3, 1.0, 0.5), 14929.92, 1e-9);
}

// With the defaults of dialog 143 the spacing is tried from 1.0 m down.
TEST(PitEstimates, BackPiles) {
    struct Case {
        double P;
        double y1, y2, tieRods, spacing;
    };
    for (const Case c : {Case{1000, 3.01, 4.81, 2, 1.00}, Case{2000, 9.35, 8.03, 2, 0.70}}) {
        SCOPED_TRACE(c.P);
        BackPileInput in;
        in.P = c.P;
        const BackPileResult r = zum::site_works::DesignBackPile(in);
        EXPECT_TRUE(r.accepted);
        EXPECT_NEAR(r.y1, c.y1, 0.005);
        EXPECT_NEAR(r.y2, c.y2, 0.005);
        EXPECT_NEAR(r.tieRods, c.tieRods, 0.5);
        EXPECT_NEAR(r.spacing, c.spacing, 1e-9);
    }
}

// y1 does not depend on the spacing: with a force whose embedded depth
// sqrt(2P / (Kp gamma)) reaches the pit depth it is that depth itself.
TEST(PitEstimates, EmbeddedDepthBeyondThePit) {
    BackPileInput in;
    in.P = 1000;
    in.h = 5;
    const double Kp = std::pow(std::tan((45 + 11) * 3.1415926 / 180), 2);
    const BackPileResult r = zum::site_works::DesignBackPile(in);
    EXPECT_NEAR(r.y1, std::sqrt(2 * 1000 / (Kp * 17)), 1e-9);
    EXPECT_GT(r.y1, in.h);
}

// No spacing down to the flange width passes: the last pass, with a
// spacing below the flange width, comes back not accepted.
TEST(PitEstimates, NoSpacingPasses) {
    BackPileInput in;
    in.sigma = 1;
    in.b = 0.52;
    const BackPileResult r = zum::site_works::DesignBackPile(in);
    EXPECT_FALSE(r.accepted);
    EXPECT_LT(r.spacing, in.b);
    EXPECT_NEAR(r.spacing, 0.50, 1e-9);
}

}  // namespace
