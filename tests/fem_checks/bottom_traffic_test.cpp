// The road under the bottom slab stands under every span, each span's
// traffic a load case of its own that the envelopes add where it adds: so
// that the road under one span, under the other and under both is covered.
// Once two spans took the one intensity the load data give them under the
// right span alone (the left span was listed with the side spans'
// intensity, 0): the middle wall of the two-unequal example was designed
// 19 % short, and a frame and its mirror image designed apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fem/record_file.h"
#include "tests/fem_checks/analysed_project.h"
#include "tests/fem_checks/calculix_model.h"

namespace {

// The bottom-load file with the middle span's intensity (t/m2; both of two
// equal spans, the right one of two unequal) and the side spans' (the left
// one of two unequal; 0 there, as an older file, is worked out from the
// middle one).
std::string BottomLoads(double middle, double side) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n%.2f,%.2f\n0,0.00,0,0.00\n", middle,
                  side);
    return text;
}

// The four envelope records of "dgrw6", whole.
std::vector<std::vector<double>> EnvelopeRecords() {
    std::vector<std::vector<double>> records(5, std::vector<double>(4221, 0.0));
    RecordFile file(4221);
    EXPECT_TRUE(file.OpenRead("dgrw6"));
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(file.Read(k, records[k].data()));
    return records;
}

}  // namespace

// Each span loaded alone is a case of its own: the traffic of the spans is
// listed span by span in "DS6", and the case of a span bends the bottom
// slab of that span the most.
TEST(BottomTraffic, EachSpanIsALoadCaseOfItsOwn) {
    for (int spans : {2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << spans << " spans");
        SampleProject sample;
        sample.structure = PlainStructure(spans);
        sample.bottomLoads = BottomLoads(1.67, spans > 2 ? 1.2 : 0.0);
        AnalysedProject p(spans, sample);
        ASSERT_TRUE(p.completed) << p.host.Error();
        const std::vector<int> cases = p.model.BottomTrafficCases();
        ASSERT_EQ(cases.size(), static_cast<size_t>(spans));
        EXPECT_EQ(cases.front(), 1);
        EXPECT_EQ(cases.back(), p.model.LastLoadCase());
        // The spans in the order of "DS6": the middle spans, then the side
        // spans; two spans give the one intensity to both.
        const std::vector<int> order = spans == 2 ? std::vector<int>{1, 0}
                                       : spans == 3 ? std::vector<int>{1, 0, 2}
                                                    : std::vector<int>{1, 2, 0, 3};
        const std::vector<double> ds6 = WorkFileNumbers("DS6");
        ASSERT_GE(ds6.size(), 4u);
        EXPECT_DOUBLE_EQ(ds6[1], -1.67);
        EXPECT_DOUBLE_EQ(ds6[2], spans == 2 ? -1.67 : -1.2);
        for (size_t k = 0; k < cases.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "case " << cases[k] << ", span " << order[k]);
            // The sagging moment at the middle strip of each span of the
            // bottom slab under this case: largest in the span loaded.
            double loaded = 0.0, largestElsewhere = 0.0;
            int strip = 0;
            for (int span = 0; span < spans; ++span) {
                const int middle = strip + p.model.spanDivisions[span] / 2;
                const double m = std::fabs(p.StripMean(cases[k], 1, middle, 1));
                if (span == order[k])
                    loaded = m;
                else
                    largestElsewhere = std::max(largestElsewhere, m);
                strip += p.model.spanDivisions[span];
            }
            EXPECT_GT(loaded, 1.5 * largestElsewhere);
        }
    }
}

// The envelopes with the traffic are those without it plus the largest
// (group 1) or the smallest (group 2) sum of the traffic cases over every
// subset of the spans, worked here by going through the subsets: both
// spans where both add, one span where only its own does. Once a span was
// added where it had the sign of the group without the road, so that a
// group 2 that was positive took the spans that raise it: such places
// occur. Two equal spans, and two unequal ones, whose right span is no
// image of the left.
TEST(BottomTraffic, EnvelopesAddEachSpanWhereItAdds) {
    for (bool unequal : {false, true}) {
        SCOPED_TRACE(unequal ? "two unequal spans" : "two equal spans");
        SampleProject sample;
        if (unequal)
            sample.structure = "ZUMJG V5.0\n75,090.00,12000,16000,7000\n800,900,700,800,800,600,700,6000,10000,0,0\n"
                               "600,200,500,180,400,150,350,140\n100,150,35,Y,MI,Z0\n";
        else
            sample.structure = PlainStructure(2);
        std::vector<std::vector<double>> without, with;
        std::vector<int> cases, ip;
        int pairs = 0;
        std::vector<std::vector<std::vector<double>>> traffic;   // [case][pair][component 1..10]
        std::vector<std::vector<double>> fixed;                  // [pair][component]: cases 2, 3, 4 summed
        std::vector<std::vector<double>> combinations;          // "dgrw7", [pair][word]
        for (int loaded = 0; loaded < 2; ++loaded) {
            sample.bottomLoads = BottomLoads(loaded ? 1.67 : 0.0, 0.0);
            AnalysedProject p(2, sample, "", unequal);
            ASSERT_TRUE(p.completed) << p.host.Error();
            (loaded ? with : without) = EnvelopeRecords();
            if (!loaded) continue;
            cases = p.model.BottomTrafficCases();
            ASSERT_EQ(cases.size(), 2u);
            const std::vector<double> ds12 = WorkFileNumbers("DS12");
            pairs = static_cast<int>(ds12[4]);
            ASSERT_LE(pairs, 200);
            fixed.assign(pairs + 1, std::vector<double>(11, 0.0));
            combinations.assign(pairs + 1, std::vector<double>(2561, 0.0));
            RecordFile combined(2561);
            EXPECT_TRUE(combined.OpenRead("dgrw7"));
            for (int r = 1; r <= pairs; ++r) {
                EXPECT_TRUE(combined.Read(r, combinations[r].data()));
                const int element = static_cast<int>(ds12[7 + 2 * (r - 1)]);
                for (int c = 2; c <= 4; ++c) {
                    const std::vector<double> plate = p.Plate(c, element);
                    const std::vector<double> membrane = p.Membrane(c, element);
                    for (int i = 1; i <= 6; ++i) fixed[r][i] += plate[i - 1];
                    for (int i = 7; i <= 10; ++i) fixed[r][i] += membrane[i - 7];
                }
            }
            for (const int c : cases) {
                traffic.emplace_back(pairs + 1);
                for (int r = 1; r <= pairs; ++r) {
                    const int element = static_cast<int>(ds12[7 + 2 * (r - 1)]);
                    const std::vector<double> plate = p.Plate(c, element);
                    const std::vector<double> membrane = p.Membrane(c, element);
                    std::vector<double>& f = traffic.back()[r];
                    f.assign(11, 0.0);
                    std::copy(plate.begin(), plate.end(), f.begin() + 1);
                    std::copy(membrane.begin(), membrane.end(), f.begin() + 7);
                }
            }
        }
        // Components taken by sign (moments, shears, normal forces), in the
        // first pass's main forces: record 1, groups 1 and 2.
        int both = 0, oneAlone = 0, compared = 0, signRuleFellShort = 0;
        for (int r = 1; r <= pairs; ++r) {
            for (int group = 0; group < 2; ++group) {
                for (int i : {1, 2, 5, 6, 7, 8}) {
                    const int at = 21 * r + 10 * group + i;
                    const double before = without[1][at];
                    double extreme = 0.0, bySign = 0.0;
                    int best = 0;
                    for (int t = 0; t < 4; ++t) {
                        const double sum = (t & 1 ? traffic[0][r][i] : 0.0) + (t & 2 ? traffic[1][r][i] : 0.0);
                        if (group == 0 ? sum > extreme : sum < extreme) {
                            extreme = sum;
                            best = t;
                        }
                    }
                    for (size_t k = 0; k < cases.size(); ++k) {
                        const double f = traffic[k][r][i];
                        if ((f > 0 && before > 0) || (f < 0 && before < 0)) bySign += f;
                    }
                    const double expected = before + extreme;
                    EXPECT_NEAR(with[1][at], expected, 1e-9 * std::max(1.0, std::fabs(expected)))
                        << "pair " << r << ", group " << group + 1 << ", component " << i;
                    if (std::fabs(bySign - extreme) > 1e-3 * std::max(1.0, std::fabs(expected))) ++signRuleFellShort;
                    if (std::fabs(traffic[0][r][i]) > 0.01 && std::fabs(traffic[1][r][i]) > 0.01) {
                        if (best == 3) ++both;
                        if (best == 1 || best == 2) ++oneAlone;
                    }
                    ++compared;
                }
            }
        }
        EXPECT_GT(compared, 0);
        // Both kinds of places occur: where both spans' traffic adds, and
        // where only one span's does.
        EXPECT_GT(both, 0);
        EXPECT_GT(oneAlone, 0);
        EXPECT_GT(signRuleFellShort, 0);

        // Twisting moments and membrane shears count by magnitude: each
        // span's road loaded or empty, the groups take the largest
        // magnitude of the fixed cases' sum F with the traffic of any
        // subset of the spans, so one span's traffic never cancels
        // another's (without the traffic the groups hold |F|). And every
        // subset is a combination of its own in "dgrw7": the live load and
        // the fixed cases (the envelope without traffic) with that subset's
        // traffic, each component by sign, the twists by magnitude.
        int narrowedBefore = 0;
        for (int r = 1; r <= pairs; ++r) {
            ASSERT_EQ(combinations[r][0], 4.0);
            for (int i = 1; i <= 10; ++i) {
                const bool twist = i == 3 || i == 4 || i == 9 || i == 10;
                const double F = fixed[r][i];
                double largest = 0.0;
                for (int t = 0; t < 4; ++t) {
                    const double sum = (t & 1 ? traffic[0][r][i] : 0.0) + (t & 2 ? traffic[1][r][i] : 0.0);
                    largest = std::max(largest, std::fabs(F + sum));
                    for (int group = 0; group < 2; ++group) {
                        const double base = without[1][21 * r + 10 * group + i];
                        const double expected =
                            twist ? base + (group == 0 ? 1 : -1) * (std::fabs(F + sum) - std::fabs(F)) : base + sum;
                        const double actual = combinations[r][1 + (group * 2 * 16 + t) * 10 + i - 1];
                        EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected)))
                            << "pair " << r << ", group " << group + 1 << ", subset " << t << ", component " << i;
                    }
                }
                if (!twist) continue;
                const double expected = without[1][21 * r + i] - std::fabs(F) + largest;
                EXPECT_NEAR(with[1][21 * r + i], expected, 1e-9 * std::max(1.0, expected)) << "pair " << r << ", " << i;
                EXPECT_NEAR(with[1][21 * r + 10 + i], -expected, 1e-9 * std::max(1.0, expected));
                const double summed = std::fabs(F + traffic[0][r][i] + traffic[1][r][i]);
                if (summed < largest - 1e-6) ++narrowedBefore;
            }
        }
        // Places where the summed traffic of both spans gave less than one
        // span alone occur.
        EXPECT_GT(narrowedBefore, 0);
    }
}
