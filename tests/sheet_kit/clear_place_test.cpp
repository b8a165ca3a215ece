// The search for the nearest clear place: nearest first, at each distance
// in the order of preference, within reach.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "core/sheet_kit/clear_place.h"

namespace {

using zum::core::NearestClearOffset;
using zum::core::NearestClearStep;

}  // namespace

// Places taken at -2 to 3 steps: from 1 step with ahead preferred, the
// nearest clear place is 3 steps back; with back preferred it is too; with
// a reach of 2 there is none; ahead only, it is 4 steps ahead.
TEST(NearestClearStep, NearestFirstThenByPreference) {
    const std::set<int> taken = {-2, -1, 0, 1, 2, 3};
    auto clear = [&](int n) { return taken.count(n) == 0; };
    EXPECT_EQ(NearestClearStep(1, 40, {1, -1}, clear), std::optional<int>(-3));
    EXPECT_EQ(NearestClearStep(1, 40, {-1, 1}, clear), std::optional<int>(-3));
    EXPECT_EQ(NearestClearStep(1, 2, {1, -1}, clear), std::nullopt);
    EXPECT_EQ(NearestClearStep(1, 40, {1}, clear), std::optional<int>(4));
    // From 0 steps the place itself counts.
    EXPECT_EQ(NearestClearStep(0, 40, {1, -1}, [](int) { return true; }), std::optional<int>(0));
}

// At one distance both ways clear: the order of preference decides; the
// places are tried nearest first, each once per direction.
TEST(NearestClearStep, TriesInOrder) {
    std::vector<int> tried;
    const auto found = NearestClearStep(1, 3, {-1, 1}, [&](int n) {
        tried.push_back(n);
        return n == 2 || n == -2;
    });
    EXPECT_EQ(found, std::optional<int>(-2));
    EXPECT_EQ(tried, (std::vector<int>{-1, 1, -2}));
}

// The offset is the count of steps times the step, as a caller that
// multiplies its count by its unit has it.
TEST(NearestClearOffset, CountTimesStep) {
    const double u = 0.3 * 75;
    const auto found = NearestClearOffset(u, 0, 40, {1, -1}, [&](double d) { return d < -6 * u + 1e-9; });
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, -6 * u);
    EXPECT_EQ(NearestClearOffset(u, 0, 5, {1, -1}, [](double) { return false; }), std::nullopt);
}
