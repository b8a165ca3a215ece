// The frame is held in its plane by as many supports as it has rigid-body
// motions there, so that a load that is in equilibrium by itself takes no
// force from them. CalculiX solves zum's own mesh with the supports of
// "DS1" under the shrinkage, which the frame's members carry among
// themselves, and under the road beneath one span, which the soil takes:
// every support's reaction is nil (today 1e-11 t). Once a fourth support,
// x at the bottom slab's middle node besides x at two opposite corners and
// y at the middle, took up to 9 t of the shrinkage wherever the middle node
// was off the line between the corners (two unequal spans, an odd number
// of strips along the slab), and a share of the road under one span of a
// skew frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fem_checks/analysed_project.h"
#include "tests/fem_checks/calculix_loads.h"
#include "tests/fem_checks/calculix_model.h"

namespace {

struct Frame {
    const char* name;
    int spans;
    bool unequal;
    std::string structure;
};

void PrintTo(const Frame& frame, std::ostream* out) { *out << frame.name; }

// A two-unequal-span frame of 6 m + 10 m, slabs and walls of each span
// their own.
const char kUnequal[] =
    "ZUMJG V5.0\n75,090.00,12000,16000,7000\n700,800,650,750,700,600,800,6000,10000,0,0\n"
    "600,200,500,180,400,150,350,140\n100,150,35,Y,MI,Z0\n";

}  // namespace

// Each frame taken through the analysis first.
class CalculixSupports : public testing::TestWithParam<Frame> {
protected:
    void SetUp() override {
        SampleProject sample;
        sample.structure = GetParam().structure;
        analysed = std::make_unique<AnalysedProject>(GetParam().spans, sample, "", GetParam().unequal);
        ASSERT_TRUE(analysed->completed) << analysed->host.Error();
    }
    std::unique_ptr<AnalysedProject> analysed;
};

TEST_P(CalculixSupports, LoadsInEquilibriumTakeNoForceFromTheSupports) {
    AnalysedProject& p = *analysed;
    CalculixModel ccx(p.model, 1);

    // Three supports against the three motions in the plane: x at two
    // nodes of different y, y at a third.
    const auto& supports = ccx.Supports();
    ASSERT_EQ(supports.size(), 3u);
    int alongX = 0, alongY = 0;
    for (const auto& [node, dof] : supports) {
        alongX += dof == 1;
        alongY += dof == 2;
    }
    EXPECT_EQ(alongX, 2);
    EXPECT_EQ(alongY, 1);

    auto expectNoReactions = [&](const char* load) {
        for (size_t i = 0; i < supports.size(); ++i)
            EXPECT_NEAR(ccx.Reaction(i), 0.0, 1e-6)
                << load << ": node " << supports[i].first << ", freedom " << supports[i].second;
    };

    ApplyLoadCase(4, p, ccx);
    ASSERT_TRUE(ccx.Solve("shrinkage")) << ccx.Error();
    expectNoReactions("shrinkage");

    // The road under the first span of "DS6" alone: the soil takes it all,
    // the supports in the plane nothing, also where the frame spreads
    // unevenly in its plane under it (a skew frame, one span loaded).
    const std::vector<double> ds6 = WorkFileNumbers("DS6");
    ASSERT_GE(ds6.size(), 4u);
    const int middle = static_cast<int>(ds6[0]);
    ASSERT_GT(middle, 0);
    for (int i = 0; i < middle; ++i) ccx.AddPressure(static_cast<int>(ds6[4 + i]), -ds6[1]);
    ASSERT_TRUE(ccx.Solve("road")) << ccx.Error();
    expectNoReactions("road");
}

// The earth pressure with the surcharge on the left wall pushes the frame
// along the spans; the middle node holds it. The slabs carry the push to it
// as CalculiX's frame held there does: the width-averaged membrane force
// along the spans of every slab strip agrees to 1 % of the largest.
TEST_P(CalculixSupports, EarthPressureReachesTheMiddleNodeThroughTheSlabs) {
    AnalysedProject& p = *analysed;
    CalculixModel ccx(p.model, 3);
    ApplyLoadCase(3, p, ccx);
    ASSERT_TRUE(ccx.Solve("earth")) << ccx.Error();
    std::vector<double> zum, independent;
    double largest = 0.0;
    for (int member : {0, 1})
        for (size_t k = 0; k < p.model.members[member].strips.size(); ++k) {
            const std::vector<int> strip = p.Strip(member, static_cast<int>(k));
            double mean = 0.0, independentMean = 0.0;
            for (int e : strip) {
                mean += p.Membrane(3, e)[1] / strip.size();
                independentMean += ccx.Ny(e) / strip.size();
            }
            zum.push_back(mean);
            independent.push_back(independentMean);
            largest = std::max(largest, std::fabs(independentMean));
        }
    ASSERT_GT(largest, 1.0);
    for (size_t i = 0; i < zum.size(); ++i)
        EXPECT_NEAR(zum[i], independent[i], 0.01 * largest) << "slab strip " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CalculixSupports,
    testing::Values(Frame{"OneSpan", 1, false, PlainStructure(1)}, Frame{"ThreeSpans", 3, false, PlainStructure(3)},
                    Frame{"SkewTwoSpans", 2, false, PlainStructure(2, "120.00")},
                    Frame{"UnequalSpans", 2, true, kUnequal}),
    [](const testing::TestParamInfo<Frame>& info) { return std::string(info.param.name); });


