// The values a chain of dimensions prints add up to its whole length, and a
// chain that reads the same from both ends prints the same from both ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "core/sheet_kit/chain_values.h"

namespace {

using zum::core::ChainValues;

double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

// A length of whole tenths as it is meant, without the noise of its
// computation: a half is then exactly a half, and rounds to even.
double Tenths(double length) { return std::round(length * 10) / 10; }

std::vector<double> Reversed(std::vector<double> values) {
    std::reverse(values.begin(), values.end());
    return values;
}

}  // namespace

// Chains from the general arrangement and the ties that a rule that splits
// them would print lopsided. The first two are the sheet's chains at 60
// degrees that printed 346 + 462 + 115 + 231 = 1154 under 1155 and
// 382 + 462 + 116 + 241 = 1201 against 1200, each piece rounded on its own.
TEST(ChainValues, AddUpToTheWholeLength) {
    const double sin60 = std::sqrt(3.0) / 2;
    struct Case {
        const char* what;
        std::vector<double> lengths;
        std::vector<double> printed;
    };
    const Case cases[] = {
        {"tracks across the box at 60 degrees", {300 / sin60, 400 / sin60, 100 / sin60, 200 / sin60},
         {346, 462, 116, 231}},
        {"two equal fractions served together", {381.6, 461.88, 115.5, 240.6}, {382, 462, 115, 241}},
        {"pieces that add up on their own print as rounded", {56.5, 558.6, 42.3, 558.6, 56.5},
         {56, 559, 42, 559, 56}},
        {"a half to even, as a single dimension prints", {12.5, 13.5, 20}, {12, 14, 20}},
        {"a tie at both ends is not split: the middle takes the odd unit", {56.5, 558.7, 42.3, 558.7, 56.5},
         {56, 559, 43, 559, 56}},
        {"noise of a millionth does not split two equal spans", {80, 789.5 + 1e-10, 60, 789.5 - 1e-10, 80},
         {80, 789, 61, 789, 80}},
        {"two units left for two pairs of halves: the longer pair takes them", {10.5, 30.5, 5, 30.5, 10.5},
         {10, 31, 5, 31, 10}},
        {"one unit left: the middle piece of the group takes it, the pair neither", {7.5, 30.8, 2.5, 30.8, 7.5},
         {7, 31, 3, 31, 7}},
        {"no pair at mirrored places: the longer piece of equal fractions first", {381.5, 10, 241.5, 20.8},
         {382, 10, 241, 21}},
        {"a piece too short on its own is printed where the whole needs it", {10.3, 0.4, 10.3}, {10, 1, 10}},
        {"square: whole numbers stay", {70, 800, 60, 700, 70}, {70, 800, 60, 700, 70}},
        {"one piece", {1154.7}, {1155}},
        {"no piece", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> printed = ChainValues(c.lengths);
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(Sum(printed), std::nearbyint(Sum(c.lengths)));
    }
}

// Chains of one to nine pieces in tenths of a unit, many with equal
// pieces, and their mirror images: every chain adds up, every piece stays
// within a unit of its length (the middle piece of a symmetric chain within
// two, as it may take the odd unit), a chain read backwards prints the same
// values (a chain of an even count may have to split one pair of equal
// pieces at mirrored places: the same values then, one moved), and a
// symmetric chain of an odd count prints symmetric values. Where each piece rounded
// on its own adds up, that is what is printed.
TEST(ChainValues, HoldTheRuleForAnyChain) {
    std::uint32_t seed = 12345;
    auto next = [&](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int round = 0; round < 4000; ++round) {
        const int n = 1 + next(9);
        const bool symmetric = round % 2 == 1;
        std::vector<double> lengths(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) lengths[static_cast<size_t>(i)] = next(40) * 0.1 + next(3) * 100;
        if (symmetric)
            for (int i = 0; i < n / 2; ++i) lengths[static_cast<size_t>(n - 1 - i)] = lengths[static_cast<size_t>(i)];
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << n << " pieces");
        const std::vector<double> printed = ChainValues(lengths);
        ASSERT_EQ(printed.size(), lengths.size());
        EXPECT_EQ(Sum(printed), std::nearbyint(Tenths(Sum(lengths))));
        for (int i = 0; i < n; ++i) {
            const size_t k = static_cast<size_t>(i);
            const bool middle = n % 2 == 1 && i == n / 2;
            EXPECT_LT(std::fabs(printed[k] - lengths[k]), middle ? 2.0 : 1.0) << "piece " << i;
            EXPECT_EQ(printed[k], std::floor(printed[k]));
        }
        std::vector<double> backwards = Reversed(ChainValues(Reversed(lengths)));
        std::vector<double> forwards = printed;
        if (n % 2 == 1) {
            EXPECT_EQ(backwards, forwards);
        } else {
            std::sort(backwards.begin(), backwards.end());
            std::sort(forwards.begin(), forwards.end());
            EXPECT_EQ(backwards, forwards);
        }
        if (symmetric && n % 2 == 1) {
            EXPECT_EQ(printed, Reversed(printed));
        }
        std::vector<double> own;
        for (double length : lengths) own.push_back(std::nearbyint(Tenths(length)));
        if (Sum(own) == std::nearbyint(Tenths(Sum(lengths)))) {
            EXPECT_EQ(printed, own);
        }
    }
}

// Several chains along one line from one origin, as the chains along a
// face of the cutting edge: wherever two of them have the same two
// boundaries they print the same sum between them, and a chain alone
// prints what ChainValues gives it. The face of 5000 / sin 60 = 5773.50
// with the bars' chain 25 | 5673.50 | 75 beside the slab's 173.21 |
// 5600.29: each alone would print 25 + 5674 + 75 = 5774 against 173 + 5600
// = 5773; together the stretches between their boundaries, 25 | 148.21 |
// 5525.29 | 75, print 25 + 148 + 5526 + 75 (the unit to the larger
// fraction), and both chains 5774.
TEST(ChainValues, ChainsAlongOneLinePrintAlikeWhatTheyShare) {
    using zum::core::ChainSetValues;
    const std::vector<std::vector<double>> face = ChainSetValues({{25, 5673.5, 75}, {173.21, 5600.29}});
    EXPECT_EQ(face, (std::vector<std::vector<double>>{{25, 5674, 75}, {173, 5601}}));
    const double sin60 = std::sqrt(3.0) / 2;
    const std::vector<double> tracks = {300 / sin60, 400 / sin60, 100 / sin60, 200 / sin60};
    const std::vector<std::vector<double>> withOverall = ChainSetValues({tracks, {1000 / sin60}});
    EXPECT_EQ(withOverall[0], ChainValues(tracks));
    EXPECT_EQ(withOverall[1], std::vector<double>{1155});

    std::uint32_t seed = 777;
    auto next = [&](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int round = 0; round < 2000; ++round) {
        // Boundaries in tenths from the origin; each chain takes some of them.
        std::vector<double> places{0};
        for (int i = 0, n = 2 + next(8); i < n; ++i) places.push_back(places.back() + 0.1 * (1 + next(40)) + next(3) * 100);
        std::vector<std::vector<size_t>> taken;
        std::vector<std::vector<double>> chains;
        for (int c = 0, n = 1 + next(3); c < n; ++c) {
            std::vector<size_t> bounds{0};
            for (size_t i = 1; i < places.size(); ++i)
                if (next(2) == 1 || i + 1 == places.size()) bounds.push_back(i);
            std::vector<double> pieces;
            for (size_t i = 1; i < bounds.size(); ++i) pieces.push_back(places[bounds[i]] - places[bounds[i - 1]]);
            taken.push_back(bounds);
            chains.push_back(pieces);
        }
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << chains.size() << " chains");
        const std::vector<std::vector<double>> printed = ChainSetValues(chains);
        ASSERT_EQ(printed.size(), chains.size());
        // The printed place of each boundary of each chain, from the origin.
        std::vector<std::vector<double>> at(chains.size());
        for (size_t c = 0; c < chains.size(); ++c) {
            ASSERT_EQ(printed[c].size(), chains[c].size());
            at[c].push_back(0);
            for (double v : printed[c]) {
                EXPECT_EQ(v, std::floor(v));
                at[c].push_back(at[c].back() + v);
            }
        }
        for (size_t a = 0; a < chains.size(); ++a)
            for (size_t b = a + 1; b < chains.size(); ++b)
                for (size_t i = 0; i < taken[a].size(); ++i)
                    for (size_t j = 0; j < taken[b].size(); ++j)
                        if (taken[a][i] == taken[b][j]) {
                            EXPECT_EQ(at[a][i], at[b][j]) << "boundary " << taken[a][i];
                        }
        if (chains.size() == 1) {
            EXPECT_EQ(printed[0], ChainValues(chains[0]));
        }
    }
}
