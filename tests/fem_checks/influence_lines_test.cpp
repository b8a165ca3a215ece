// Influence lines of the single line: the half taken from the partner
// element by symmetry equals the line loaded directly at every position,
// for an odd and an even number of top-slab strips; and more lanes, which
// load every position directly, never give less steel than one lane.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/fem_checks/analysed_project.h"

namespace {

// The sample's top-slab load with another loading case (1 single line,
// 3 three lanes, 4 four lanes); the load factor stays as it is.
SampleProject WithLoadingCase(int loadingCase) {
    SampleProject sample;
    sample.topLoads = "1," + std::to_string(loadingCase) + ",1,2,2,1.00,1,2,1,0,0.00,0.00,0.00\n";
    return sample;
}

}  // namespace

class MirroredInfluenceLines : public testing::TestWithParam<int> {};

TEST_P(MirroredInfluenceLines, EqualDirectLoading) {
    const int S = GetParam();
    const std::string divisions = "4,5," + std::to_string(S) + ",0";
    AnalysedProject mirrored(1, WithLoadingCase(1), divisions);
    ASSERT_TRUE(mirrored.completed) << mirrored.host.Error();
    const int pairs = 10 * mirrored.model.widthDivisions;
    std::vector<std::vector<double>> lines;
    for (int r = 1; r <= pairs; ++r)
        for (int b = 1; b <= 10; ++b) lines.push_back(mirrored.InfluenceLine(r, b, S + 1));

    // Three lanes: one case per node row of the top slab, nothing mirrored.
    AnalysedProject direct(1, WithLoadingCase(3), divisions);
    ASSERT_TRUE(direct.completed) << direct.host.Error();
    size_t i = 0;
    for (int r = 1; r <= pairs; ++r)
        for (int b = 1; b <= 10; ++b, ++i) {
            const std::vector<double> expected = direct.InfluenceLine(r, b, S + 1);
            double scale = 1e-9;
            for (double v : expected) scale = std::max(scale, std::fabs(v));
            // The mesh is symmetric to the rounding of its node file (0.01
            // mm), so the lines agree to a small part of their largest
            // ordinate, sign included: the membrane shear of a wall once
            // came back reversed from the partner wall. A vertical load
            // takes nothing from the supports in the plane, so the bottom
            // slab's membrane forces are symmetric too, also when S is odd
            // and the middle node that holds the frame along the spans is
            // off the centre.
            for (int l = 0; l <= S; ++l)
                EXPECT_NEAR(lines[i][l], expected[l], 1e-6 * scale)
                    << "pair " << r << " component " << b << " position " << l + 1;
        }
}

INSTANTIATE_TEST_SUITE_P(OddAndEvenStripCounts, MirroredInfluenceLines, testing::Values(9, 10));

TEST(Lanes, MoreLanesNeverLessSteelThanOneLane) {
    AnalysedProject one(1, WithLoadingCase(1));
    ASSERT_TRUE(one.completed) << one.host.Error();
    const std::vector<double> main = one.Areas(".abs"), distribution = one.Areas(".bbs");
    ASSERT_FALSE(main.empty());
    for (int lanes : {3, 4}) {
        AnalysedProject more(1, WithLoadingCase(lanes));
        ASSERT_TRUE(more.completed) << more.host.Error();
        const std::vector<double> moreMain = more.Areas(".abs"), moreDistribution = more.Areas(".bbs");
        ASSERT_EQ(moreMain.size(), main.size());
        ASSERT_EQ(moreDistribution.size(), distribution.size());
        for (size_t i = 0; i < main.size(); ++i)
            EXPECT_GE(moreMain[i] + 1, main[i]) << lanes << " lanes, main bars, value " << i;
        for (size_t i = 0; i < distribution.size(); ++i)
            EXPECT_GE(moreDistribution[i] + 1, distribution[i]) << lanes << " lanes, distribution bars, value " << i;
    }
}
