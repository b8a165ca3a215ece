// The search for the nearest clear place: nearest first, at each distance
// in the order of preference, within reach.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>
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

// A grid of places 3 along either way and 2 across, listed row by row from
// the lowest: with every place but the own one taken, none; with places
// free, the nearest by the sum of squares, and of two as far off the one
// listed first ((-1, -1) listed before (1, 1); (0, 2) and (2, 0) at 4 in
// list order: (0, -2) first).
TEST(NearestClearPlace, NearestFirstThenInTheOrderListed) {
    std::vector<std::pair<int, int>> grid;
    for (int j = -2; j <= 2; ++j)
        for (int k = -3; k <= 3; ++k) grid.emplace_back(k, j);
    struct Case {
        const char* what;
        std::set<std::pair<int, int>> free;
        std::optional<std::pair<int, int>> expected;
    } const cases[] = {
        {"none free", {}, std::nullopt},
        {"only the far corner", {{3, 2}}, std::pair{3, 2}},
        {"both diagonals at 2", {{1, 1}, {-1, -1}, {3, 0}}, std::pair{-1, -1}},
        {"at 4, the lower row first", {{2, 0}, {0, -2}, {0, 2}, {3, 2}}, std::pair{0, -2}},
        {"the own place", {{0, 0}, {1, 0}}, std::pair{0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<int, int>> tried;
        const auto found = zum::core::NearestClearPlace(grid, [&](int k, int j) {
            tried.emplace_back(k, j);
            return c.free.count({k, j}) > 0;
        });
        EXPECT_EQ(found, c.expected);
        // Every place tried before the one taken lies no nearer.
        for (size_t i = 1; i < tried.size(); ++i)
            EXPECT_LE(tried[i - 1].first * tried[i - 1].first + tried[i - 1].second * tried[i - 1].second,
                      tried[i].first * tried[i].first + tried[i].second * tried[i].second);
    }
}

// Places listed with their distances: the nearest clear one first; of two
// whose distances differ by less than the tie the one listed first, of two
// further apart the nearer; a place that does not clear is passed over.
TEST(NearestClearPlace, ListedWithDistancesNearestFirstWithinTheTie) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, char>> places;
        double tie;
        std::set<char> taken;
        std::optional<char> expected;
    } const cases[] = {
        {"nearest of three", {{2.0, 'a'}, {0.5, 'b'}, {1.0, 'c'}}, 1e-9, {}, 'b'},
        {"the nearest taken", {{2.0, 'a'}, {0.5, 'b'}, {1.0, 'c'}}, 1e-9, {'b'}, 'c'},
        {"within the tie: as listed", {{1.0 + 5e-10, 'a'}, {1.0, 'b'}}, 1e-9, {}, 'a'},
        {"no tie: the nearer", {{1.0 + 5e-10, 'a'}, {1.0, 'b'}}, 0, {}, 'b'},
        {"beyond the tie: the nearer", {{1.0 + 2e-9, 'a'}, {1.0, 'b'}}, 1e-9, {}, 'b'},
        {"all taken", {{1.0, 'a'}, {2.0, 'b'}}, 1e-9, {'a', 'b'}, std::nullopt},
        {"none listed", {}, 1e-9, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(zum::core::NearestClearPlace(c.places, c.tie, [&](char p) { return c.taken.count(p) == 0; }),
                  c.expected);
    }
}
