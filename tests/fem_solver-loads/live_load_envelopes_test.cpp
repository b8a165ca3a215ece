// Stage 9: the live-load envelopes. The effects of the equivalent uniform
// load are checked by hand for simple influence lines and against a
// brute-force walk over a finely sampled line; the combination with the
// fixed cases, braking and temperature by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "fem/analysis_messages.h"
#include "fem/fem_model.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/fem_solver-loads/test_frame.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"
#include "tests/support/refused_line.h"

using platform::StrFormat;

namespace {

using Components = std::array<double, 11>;   // components 1 .. 10

// The input files of the stage for a few output pairs over two elements
// per pair (pair r: elements 2r - 1 and 2r).
struct EnvelopeInput {
    int loadingCase = 1;
    double factor = 1.0;
    double edgeSpan = 6.0, middleSpan = 10.0;
    std::vector<double> x;                  // load positions
    std::vector<std::array<std::vector<double>, 11>> lines;   // per "dgrw5" record and component
    std::vector<int> spanTypes = {1};       // per pair
    int slabPairs = 1;
    std::map<std::pair<int, int>, Components> forces;   // (case, element)
    int horizontalCase = 7;

    int Pairs() const { return static_cast<int>(spanTypes.size()); }
    int Elements() const { return 2 * Pairs(); }

    void Write() const {
        const int n = static_cast<int>(x.size());
        std::string text = StrFormat("%d,%d,%d,%d,%d,%d,%.1lf,%.3lf,%.3lf,%.3lf,\n", Pairs(), horizontalCase, 30,
                                     Elements(), slabPairs, n, factor, edgeSpan, middleSpan, x.back());
        for (double p : x) text += StrFormat("%.3lf,", p);
        platform::WriteTextFile("DS21", text);
        platform::WriteTextFile("DSDK1", EquivalentLoadTableText());
        text = StrFormat("%d,%d,\n", n, 3 * Pairs());
        for (int r = 1; r <= Pairs(); ++r) text += StrFormat("%d,%d,%d,", r, r, spanTypes[r - 1]);
        platform::WriteTextFile("DS22", text);
        text = StrFormat("5,%d,30,%d,%d,%d,%d\n", horizontalCase - 5, Elements(), Pairs(), slabPairs, n);
        for (int r = 1; r <= Pairs(); ++r) text += StrFormat("%d\n%d\n", 2 * r - 1, 2 * r);
        platform::WriteTextFile("DS12", text);

        std::string bytes;
        for (const auto& record : lines) {
            std::vector<double> words(1111, 0.0);
            for (int b = 1; b <= 10; ++b)
                for (size_t l = 0; l < record[b].size(); ++l) words[101 * b + l + 1] = record[b][l];
            bytes.append(reinterpret_cast<const char*>(words.data()), words.size() * sizeof(double));
        }
        platform::WriteBinaryFile("dgrw5", bytes);

        int cases = horizontalCase;
        for (const auto& entry : forces) cases = std::max(cases, entry.first.first);
        std::string plate, membrane;
        for (int c = 1; c <= cases; ++c)
            for (int e = 1; e <= Elements(); ++e) {
                Components f{};
                const auto found = forces.find({c, e});
                if (found != forces.end()) f = found->second;
                plate.append(reinterpret_cast<const char*>(&f[1]), 6 * sizeof(double));
                const double n5[5] = {0.0, f[7], f[8], f[9], f[10]};
                membrane.append(reinterpret_cast<const char*>(n5), sizeof n5);
            }
        platform::WriteBinaryFile("dgrw3", plate);
        platform::WriteBinaryFile("dgrw4", membrane);
    }
};

// Groups 1 and 2 of pair r in record 1 .. 4 of "dgrw6".
struct Envelope {
    Components largest{}, smallest{};
};

Envelope ReadEnvelope(int record, int r) {
    std::string bytes;
    platform::ReadBinaryFile("dgrw6", bytes);
    std::vector<double> words(4221, 0.0);
    const size_t at = static_cast<size_t>(record - 1) * 33768;
    if (bytes.size() >= at + 33768) std::memcpy(words.data(), bytes.data() + at, 33768);
    Envelope e;
    for (int i = 1; i <= 10; ++i) {
        e.largest[i] = words[21 * r + i];
        e.smallest[i] = words[21 * r + 10 + i];
    }
    return e;
}

// Component i of record k, group g, placement p (0 with the train on the
// top slab, 1 without it) and subset t of the combinations of pair r
// ("dgrw7"); word 0 of the record, the number of subsets, for i = 0.
double Combination(int r, int k, int g, int t, int i, int p = 0) {
    std::string bytes;
    platform::ReadBinaryFile("dgrw7", bytes);
    // Every record as wide as the subsets its first word counts.
    double subsets = 0.0;
    if (bytes.size() >= sizeof subsets) std::memcpy(&subsets, bytes.data(), sizeof subsets);
    const size_t width = 1 + 4 * 2 * 2 * static_cast<size_t>(subsets) * 10;
    const size_t word = i == 0 ? 0 : 1 + ((((k - 1) * 2 + (g - 1)) * 2 + p) * static_cast<size_t>(subsets) + t) * 10 + (i - 1);
    const size_t at = (static_cast<size_t>(r - 1) * width + word) * sizeof(double);
    double value = std::nan("");
    if (bytes.size() >= at + sizeof value) std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

void RunStage9(CFemModel& model) {
    platform::HeadlessHost host;
    ASSERT_EQ(model.ComputeLiveLoadEnvelopes(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// The same line for every component of one record.
std::array<std::vector<double>, 11> Line(const std::vector<double>& y) {
    std::array<std::vector<double>, 11> line;
    for (int b = 1; b <= 10; ++b) line[b] = y;
    return line;
}

double Impact(double span) { return 1 + 12 / (30 + span); }

// K of the table by plain bilinear interpolation.
double TableLoad(double lambda, double alpha) {
    static std::vector<double> values;
    if (values.empty()) {
        std::string text = EquivalentLoadTableText();
        for (char& c : text)
            if (c == '\n') c = ',';
        size_t start = 0;
        while (start < text.size()) {
            const size_t comma = text.find(',', start);
            values.push_back(std::stod(text.substr(start, comma - start)));
            start = comma + 1;
        }
    }
    const double* k = values.data();          // k[36 j + i]
    const double* length = values.data() + 180;
    const double* position = values.data() + 216;
    if (lambda < 1.0) return 50.0;
    int i = 0;
    while (i < 34 && length[i + 1] <= lambda) ++i;
    int j = 0;
    while (j < 3 && position[j + 1] <= alpha) ++j;
    const double u = (alpha - position[j]) / (position[j + 1] - position[j]);
    const double v = (lambda - length[i]) / (length[i + 1] - length[i]);
    auto at = [&](int li, int pj) { return k[36 * pj + li]; };
    return (1 - u) * (1 - v) * at(i, j) + u * (1 - v) * at(i, j + 1) + (1 - u) * v * at(i + 1, j) +
           u * v * at(i + 1, j + 1);
}

}  // namespace

// Effects of simple lines by hand, D = (1 + 12/(30 + Ls)) A shape K f, with
// K from the table at the stretch's length and vertex position.
TEST(LiveLoadEnvelopes, EffectsOfSimpleLinesByHand) {
    struct Case {
        const char* what;
        std::vector<double> x, y;
        int spanType;
        double factor;
        double positive, negative;   // before the impact factor
    };
    const double concaveShape = (1500.0 / 34 - 1500.0 / 46) * (4 / 2.8 - 1) * 0.01 + 1;
    const Case cases[] = {
        // One sign over the whole frame: one stretch, lambda = 10, triangular
        // (shape 1), vertex at a quarter: K(10, 0.25) = 14.36.
        {"triangle", {0, 2.5, 5, 7.5, 10}, {0, 1, 2.0 / 3, 1.0 / 3, 0}, 1, 1.0, 5 * 14.36, 0},
        // Stretches of 0.8 m take K = 50 whatever the vertex.
        {"short stretches", {0, 0.4, 0.8, 1.2, 1.6}, {0, 1, 0, -1, 0}, 1, 1.0, 0.4 * 50, -0.4 * 50},
        // Vertex at mid-stretch: alpha 0.5, the last column, K(10, 0.5).
        {"vertex in the middle", {0, 5, 10}, {0, 2, 0}, 2, 1.0, 10 * 14.13, 0},
        // Below a triangle's area: shape factor above 1; K(4, 0.5) = 18.75.
        {"concave", {0, 1, 2, 3, 4}, {0, 0.2, 1, 0.2, 0}, 1, 1.2, 1.4 * concaveShape * 18.75 * 1.2, 0},
        // Between table rows: lambda 11 halfway between 10 and 12.
        {"between lengths", {0, 5.5, 11}, {0, -1, 0}, 1, 1.0, 0, -5.5 * (14.13 + 13.12) / 2},
        // Between table columns: alpha 0.2, 0.6 of the way from 0.125 to 0.25.
        {"between positions", {0, 2.4, 12}, {0, 1, 0}, 1, 1.0, 6 * (13.75 + 0.6 * (13.6 - 13.75)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProject project(1);
        EnvelopeInput input;
        input.x = c.x;
        input.factor = c.factor;
        input.spanTypes = {c.spanType};
        input.lines = {Line(c.y)};
        input.Write();
        CFemModel model;
        model.loadingCase = 1;
        RunStage9(model);
        const double impact = Impact(c.spanType == 2 ? input.middleSpan : input.edgeSpan);
        const Envelope e = ReadEnvelope(1, 1);
        for (int i : {1, 2, 5, 6, 7, 8}) {
            EXPECT_NEAR(e.largest[i], impact * c.positive, 1e-9) << "component " << i;
            EXPECT_NEAR(e.smallest[i], impact * c.negative, 1e-9) << "component " << i;
        }
        // Twisting moments and membrane shears count by magnitude.
        const double m = impact * std::max(std::fabs(c.positive), std::fabs(c.negative));
        for (int i : {3, 4, 9, 10}) {
            EXPECT_NEAR(e.largest[i], m, 1e-9) << "component " << i;
            EXPECT_NEAR(e.smallest[i], -m, 1e-9) << "component " << i;
        }
    }
}

// Two tracks: the line of each element of the pair is loaded, each effect
// taken at 0.9.
TEST(LiveLoadEnvelopes, DoubleLineLoadsBothTracks) {
    TempProject project(1);
    EnvelopeInput input;
    input.x = {0, 2.5, 5, 7.5, 10};
    input.lines = {Line({0, 1, 2.0 / 3, 1.0 / 3, 0}), Line({0, -0.5, -1, -0.5, 0})};
    input.Write();
    CFemModel model;
    model.loadingCase = 2;
    RunStage9(model);
    const double impact = Impact(input.edgeSpan);
    const Envelope e = ReadEnvelope(1, 1);
    EXPECT_NEAR(e.largest[1], 0.9 * impact * 5 * 14.36, 1e-9);
    EXPECT_NEAR(e.smallest[1], -0.9 * impact * 5 * 14.13, 1e-9);
}

// The stage's stretches against a brute-force walk: each line sampled every
// 1/2000 of an interval, cut where the sign changes, each run measured
// (length, area, the largest ordinate and where it lies) and loaded with K.
// The lines change sign only before their last interval, which the stage
// never cuts.
TEST(LiveLoadEnvelopes, StretchesAgreeWithBruteForce) {
    struct Case {
        const char* what;
        std::function<double(double)> line;
        std::vector<double> x;
    };
    const std::vector<double> even = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    const std::vector<double> uneven = {0, 0.8, 1.6, 2.8, 4.0, 5.5, 7.0, 8.2, 9.4,
                                        10.0, 11.3, 12.9, 14.0, 15.1, 16.6, 18.0, 19.2, 20.0};
    const auto wave = [](double x) { return std::sin(g_pi * x / 7.3 + 0.4) * (1 + 0.05 * x); };
    const auto ripple = [](double x) { return 0.3 - 0.8 * std::cos(g_pi * x / 4.1) + 0.01 * x; };
    const auto dip = [](double x) {
        return -std::exp(-((x - 6) / 3) * ((x - 6) / 3)) + 0.4 * std::exp(-((x - 14) / 2) * ((x - 14) / 2)) - 0.05;
    };
    const Case cases[] = {{"wave", wave, even},     {"wave, uneven", wave, uneven}, {"ripple", ripple, even},
                          {"ripple, uneven", ripple, uneven}, {"dip", dip, even},   {"dip, uneven", dip, uneven}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> y;
        for (double p : c.x) y.push_back(c.line(p));

        // Brute force.
        std::vector<double> X, Y;
        for (size_t k = 0; k + 1 < c.x.size(); ++k)
            for (int j = 0; j < 2000; ++j) {
                const double t = j / 2000.0;
                X.push_back(c.x[k] + t * (c.x[k + 1] - c.x[k]));
                Y.push_back(y[k] + t * (y[k + 1] - y[k]));
            }
        X.push_back(c.x.back());
        Y.push_back(y.back());
        double positive = 0, negative = 0;
        double start = X[0], area = 0, peak = Y[0], peakAt = X[0];
        auto close = [&](double end) {
            const double length = end - start;
            double alpha = (peakAt - start) / length;
            if (alpha > 0.5) alpha = 1 - alpha;
            const double F = std::fabs(peak) * length / std::fabs(2 * area) - 1;
            const double shape = F > 0 ? (1500 / (length + 30) - 1500 / (length * length + 30)) * F * 0.01 + 1 : 1;
            const double D = Impact(6.0) * area * shape * TableLoad(length, alpha);
            (D >= 0 ? positive : negative) += D;
        };
        for (size_t i = 0; i + 1 < X.size(); ++i) {
            if (Y[i] * Y[i + 1] < 0) {
                const double zero = X[i] + (X[i + 1] - X[i]) * std::fabs(Y[i]) / (std::fabs(Y[i]) + std::fabs(Y[i + 1]));
                area += (zero - X[i]) * Y[i] / 2;
                close(zero);
                start = zero;
                area = (X[i + 1] - zero) * Y[i + 1] / 2;
                peak = Y[i + 1];
                peakAt = X[i + 1];
            } else {
                area += (X[i + 1] - X[i]) * (Y[i] + Y[i + 1]) / 2;
                if (std::fabs(Y[i + 1]) >= std::fabs(peak)) peak = Y[i + 1], peakAt = X[i + 1];
            }
        }
        close(X.back());

        TempProject project(1);
        EnvelopeInput input;
        input.x = c.x;
        input.lines = {Line(y)};
        input.Write();
        CFemModel model;
        model.loadingCase = 1;
        RunStage9(model);
        const Envelope e = ReadEnvelope(1, 1);
        EXPECT_NEAR(e.largest[1], positive, 1e-6 * (1 + std::fabs(positive)));
        EXPECT_NEAR(e.smallest[1], negative, 1e-6 * (1 + std::fabs(negative)));
    }
}

// The combination by hand. The live line is zero: one stretch of 10 m with
// its vertex (ties to the later point) at the end, alpha 0, so K = 15.98 and
// K x length = 159.8, times |H| = 0.01 of the horizontal case: braking 1.598.
// Fixed cases of the first element: dead load 1, earth pressure 2,
// shrinkage 0.5 (temperature 15 degrees: T = 0.5), bottom-slab traffic -4
// for odd components and +4 for even ones; the partner's earth pressure 3.
TEST(LiveLoadEnvelopes, CombinationWithFixedCasesByHand) {
    TempProject project(1);
    EnvelopeInput input;
    input.x = {0, 5, 10};
    input.lines = {Line({0, 0, 0})};
    Components dead{}, earth{}, shrink{}, traffic{}, partnerEarth{}, horizontal{};
    for (int i = 1; i <= 10; ++i) {
        dead[i] = 1.0;
        earth[i] = 2.0;
        shrink[i] = 0.5;
        traffic[i] = i % 2 == 1 ? -4.0 : 4.0;
        partnerEarth[i] = 3.0;
        horizontal[i] = -0.01;
    }
    input.forces = {{{1, 1}, traffic}, {{2, 1}, dead}, {{3, 1}, earth}, {{4, 1}, shrink}, {{3, 2}, partnerEarth},
                    {{7, 1}, horizontal}};
    input.Write();
    CFemModel model;
    model.loadingCase = 1;
    model.temperatureDifference = 15.0;
    RunStage9(model);

    const double braking = 15.98 * 10 * 0.01, T = 0.5;
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        const Envelope main = ReadEnvelope(2 * pass - 1, 1);
        const Envelope more = ReadEnvelope(2 * pass, 1);
        for (int i = 1; i <= 10; ++i) {
            SCOPED_TRACE("component " + std::to_string(i));
            // Pass 2 takes the partner's earth pressure; a slab pair turns
            // its shears (components 5 and 6).
            const double e3 = pass == 1 ? 2.0 : (i == 5 || i == 6 ? -3.0 : 3.0);
            const double fixed = 1.0 + e3 + 0.5;
            double g1, g2;
            if (i == 3 || i == 4 || i == 9 || i == 10) {
                // The road may stand or not: its twist never eases the
                // fixed cases' one.
                const double S = std::max(std::fabs(fixed), std::fabs(fixed + traffic[i]));
                g1 = S;
                g2 = -S;
                EXPECT_NEAR(more.largest[i], g1 + braking + T, 1e-9);
                EXPECT_NEAR(more.smallest[i], g2 - T, 1e-9);
            } else {
                // The road loaded or empty: group 1 the larger, group 2
                // the smaller of the two.
                g1 = fixed + std::max(traffic[i], 0.0);
                g2 = fixed + std::min(traffic[i], 0.0);
                const double lower = i == 7 || i == 8 ? g2 + T : g2 - T;
                EXPECT_NEAR(more.largest[i], g1 + braking + T, 1e-9);
                EXPECT_NEAR(more.smallest[i], lower, 1e-9);
            }
            EXPECT_NEAR(main.largest[i], g1, 1e-9);
            EXPECT_NEAR(main.smallest[i], g2, 1e-9);
            // The combinations behind the groups: the road empty, then
            // loaded, each with its own twist; with the additional forces
            // in the record after. Without the train the same, without
            // braking: the temperature alone, up in group 1 and down in
            // group 2 (an axial force always in tension).
            for (int t = 0; t < 2; ++t) {
                const double sum = fixed + (t == 1 ? traffic[i] : 0.0);
                const bool twist = i == 3 || i == 4 || i == 9 || i == 10;
                const double c1 = twist ? std::fabs(sum) : sum;
                const double c2 = twist ? -std::fabs(sum) : sum;
                EXPECT_NEAR(Combination(1, 2 * pass - 1, 1, t, i), c1, 1e-9) << "subset " << t;
                EXPECT_NEAR(Combination(1, 2 * pass - 1, 2, t, i), c2, 1e-9) << "subset " << t;
                EXPECT_NEAR(Combination(1, 2 * pass, 1, t, i), c1 + (c1 >= 0 || !twist ? 1 : -1) * (braking + T), 1e-9)
                    << "subset " << t;
                EXPECT_NEAR(Combination(1, 2 * pass - 1, 1, t, i, 1), c1, 1e-9) << "no train, subset " << t;
                EXPECT_NEAR(Combination(1, 2 * pass - 1, 2, t, i, 1), c2, 1e-9) << "no train, subset " << t;
                EXPECT_NEAR(Combination(1, 2 * pass, 1, t, i, 1), c1 + (c1 >= 0 || !twist ? 1 : -1) * T, 1e-9)
                    << "no train, subset " << t;
                const double down = twist ? c2 - T : (i == 7 || i == 8 ? c2 + T : c2 - T);
                EXPECT_NEAR(Combination(1, 2 * pass, 2, t, i, 1), down, 1e-9) << "no train, subset " << t;
            }
        }
    }
    EXPECT_EQ(Combination(1, 1, 1, 0, 0), 2.0);
    // One span: each pair's record holds the two subsets alone, 321 words.
    std::string bytes;
    ASSERT_TRUE(platform::ReadBinaryFile("dgrw7", bytes));
    EXPECT_EQ(bytes.size(), static_cast<size_t>(input.Pairs()) * 321 * sizeof(double));
}

// Two spans, each span's road a case of its own (cases 1 and 7), one
// pulling a component up by 3, the other down by 3, over a dead load of 1.
// Either span may stand empty, so the four ways of loading the road give
// 1, 4, -2 and 1: group 1 takes the largest, 4, and group 2 the smallest,
// -2, of every component taken by sign, worked here by going through the
// subsets. Once group 2 added the span whose sign the group had before
// the road (the dead load's): 4, the largest. Summed, the two would cancel
// the twist to the dead load's 1; the twist is the largest magnitude over
// the subsets, 4 with the first span alone. Every way of loading is
// written out as a combination of its own.
TEST(LiveLoadEnvelopes, EachSpansRoadLoadedOrEmpty) {
    TempProject project(2);
    const int spans = g_spanCount;
    g_spanCount = 2;
    EnvelopeInput input;
    input.x = {0, 5, 10};
    input.lines = {Line({0, 0, 0})};
    input.horizontalCase = 6;
    Components dead{}, left{}, right{};
    for (int i = 1; i <= 10; ++i) {
        dead[i] = 1.0;
        left[i] = 3.0;
        right[i] = -3.0;
    }
    input.forces = {{{1, 1}, left}, {{2, 1}, dead}, {{7, 1}, right}};
    input.Write();
    CFemModel model;
    model.loadingCase = 1;
    ASSERT_EQ(model.BottomTrafficCases(), (std::vector<int>{1, 7}));
    RunStage9(model);
    g_spanCount = spans;

    const Envelope main = ReadEnvelope(1, 1);
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE("component " + std::to_string(i));
        const bool twist = i == 3 || i == 4 || i == 9 || i == 10;
        double largest = -1e9, smallest = 1e9, magnitude = 0.0;
        for (int t = 0; t < 4; ++t) {
            const double sum = 1.0 + (t & 1 ? 3.0 : 0.0) + (t & 2 ? -3.0 : 0.0);
            largest = std::max(largest, sum);
            smallest = std::min(smallest, sum);
            magnitude = std::max(magnitude, std::fabs(sum));
            for (int p = 0; p < 2; ++p) {
                EXPECT_NEAR(Combination(1, 1, 1, t, i, p), twist ? std::fabs(sum) : sum, 1e-12) << "subset " << t;
                EXPECT_NEAR(Combination(1, 1, 2, t, i, p), twist ? -std::fabs(sum) : sum, 1e-12) << "subset " << t;
            }
        }
        EXPECT_NEAR(main.largest[i], twist ? magnitude : largest, 1e-12);
        EXPECT_NEAR(main.smallest[i], twist ? -magnitude : smallest, 1e-12);
    }
    EXPECT_EQ(Combination(1, 1, 1, 0, 0), 4.0);
}

TEST(LiveLoadEnvelopes, MissingFileStopsStage9) {
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"DS21", "缺少数据文件DS21,程序将中断！"},
        {"DSDK1", "缺少数据文件dk1,程序将中断！"},
        {"DS22", "缺少数据文件DS22,程序将中断！"},
        {"DS12", "缺少数据文件DS12,程序将中断！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempProject project(1);
        EnvelopeInput input;
        input.x = {0, 5, 10};
        input.lines = {Line({0, 1, 0})};
        input.Write();
        project.Remove(c.file);
        CFemModel model;
        model.loadingCase = 1;
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(c.message) + "\n");
        EXPECT_EQ(model.ComputeLiveLoadEnvelopes(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(project.Exists("dgrw6"));
    }
}

// A damaged "DS22" or "DS12" stops the stage with the file and the line.
TEST(LiveLoadEnvelopes, DamagedFileStopsStage9) {
    struct Case {
        const char* file;
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"DS21", "1,7,30,2,1,3,1.0,6.000,10.000,10.000,\n0.000,5.000,10.000,", 0},
        {"DS21", "1,7,30,2,1,3,nan,6.000,10.000,10.000,\n0.000,5.000,10.000,", 1},
        {"DS21", "4294967297,7,30,2,1,3,1.0,6.000,10.000,10.000,\n0.000,5.000,10.000,", 1},
        {"DS21", "1,7,30,2,1,4,1.0,6.000,10.000,10.000,\n0.000,5.000,10.000,", 2},
        {"DS21", "1,7,30,2,1,3,1.0,6.000,10.000,10.000,\n0.000,5.000,10.000,15.000", 2},
        {"DS21", "1,7,30,2,1,3,1.0,6.000,10.000,10.000,\n0.000,-5.000,10.000,", 2},
        {"DS21", "1,7,30,2,1,3,1.0,6.000,10.000,10.000,\n0.000,5.000,,10.000,", 2},
        {"DS22", "3,3,\n1,1,1,", 0},
        {"DS22", "3,4,\n1,1,1,", 1},
        {"DS22", "3,3,\n1,1,3,", 2},
        {"DS22", "3,3,\n1,1,", 2},
        {"DS22", "3,3,\n1,1,1,2", 2},
        {"DS22", "3,3,\n0,1,1,", 2},
        {"DS22", "3,3,\n1,inf,1,", 2},
        {"DS22", "3,3,\n", 2},
        {"DS22", "3,3,\n1,1,1,\n1", 3},
        {"DS12", "5,2,30,2,1,1,3\n1\n2\n", 0},
        // No pairs, while "DS21" gives one: the first line is faulty.
        {"DS12", "5,2,30,2,0,1,3\n", 1},
        {"DS12", "5,2,30,2,1,1,3\n1\n", 3},
        {"DS12", "5,2,30,2,1,1,3\n1\n601\n", 3},
        {"DS12", "4,2,30,2,1,1,3\n1\n2\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        TempProject project(1);
        EnvelopeInput input;
        input.x = {0, 5, 10};
        input.lines = {Line({0, 1, 0})};
        input.Write();
        platform::WriteTextFile(c.file, c.text);
        CFemModel model;
        model.loadingCase = 1;
        platform::HeadlessHost host;
        const int line = c.line;
        if (line) host.Script("message " + ScriptText(RefusedLine(c.file, line)) + "\n");
        EXPECT_EQ(model.ComputeLiveLoadEnvelopes(), line ? 0 : 1);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(project.Exists("dgrw6"), line == 0);
    }
}

// A damaged "DSDK1" stops the stage with the file and the line.
TEST(LiveLoadEnvelopes, DamagedLoadTableStopsStage9) {
    const std::string sound = EquivalentLoadTableText();
    const size_t lines = static_cast<size_t>(std::count(sound.begin(), sound.end(), '\n'));
    struct Case {
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"nan" + sound.substr(sound.find(',')), 1},
        {"-1" + sound.substr(sound.find(',')), 1},
        {sound + "0.6\n", static_cast<int>(lines) + 1},
        {sound.substr(0, sound.rfind(',')) + "\n", static_cast<int>(lines)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempProject project(1);
        EnvelopeInput input;
        input.x = {0, 5, 10};
        input.lines = {Line({0, 1, 0})};
        input.Write();
        platform::WriteTextFile("DSDK1", c.text);
        CFemModel model;
        model.loadingCase = 1;
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(RefusedLine("DSDK1", c.line)) + "\n");
        EXPECT_EQ(model.ComputeLiveLoadEnvelopes(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(project.Exists("dgrw6"));
    }
}

// The log of a pass: its number, the load positions, each influence line
// with its stretches, then the accumulators of each pair.
TEST(LiveLoadEnvelopes, Stage9Log) {
    TempProject project(1);
    EnvelopeInput input;
    input.x = {0, 2.5, 5, 7.5, 10};
    input.lines = {Line({0, 1, 2.0 / 3, 1.0 / 3, 0})};
    input.Write();
    CFemModel model;
    model.loadingCase = 1;
    RunStage9(model);
    std::string log;
    ASSERT_TRUE(platform::ReadTextFile("wdg9", log));
    const double D = Impact(6.0) * 5 * 14.36;
    const std::string expected =
        "\nli=1\naa=\n    0.000,     2.500,     5.000,     7.500,    10.000, "
        "m=  1, i=  1\ny=\n   0.0000,   1.0000,   0.6667,   0.3333,   0.0000,\n"
        "x1=10.00000,x2=12.00000,xm=2.00000,y1=14.36000,y2=13.60000,\nxx[n]=10.00000" +
        StrFormat("n=   1, xx=  10.0000, sa=   5.0000, af=  0.250,pk1=  14.360,pf1=%9.3lf,pf2=%9.3lf,pf3=%9.3lf\n", D,
                  8 * Impact(6.0) * 5, Impact(6.0) * 5) +
        "m=  1, i=  2\ny=\n";
    EXPECT_EQ(log.substr(0, expected.size()), expected);
    EXPECT_NE(log.find("\nli=2\naa=\n"), std::string::npos);
    EXPECT_NE(log.find(StrFormat("ip=    1\nak=\n%12.4lf%12.4lf%12.4lf", 10.0, D, 14.36)), std::string::npos);
}

// The live load is loaded once for both passes and its log, far longer than
// the pieces the stage gathers it in, written in each: the same text, in
// order, in both passes. A stage that stops at a line it cannot read keeps
// the log of every line before it: the complete log up to that line.
TEST(LiveLoadEnvelopes, LongLoadingLogWrittenWholeInBothPassesAndOnAStop) {
    const int pairs = 20;
    EnvelopeInput input;
    for (int k = 0; k <= 30; ++k) input.x.push_back(k);
    input.spanTypes.assign(pairs, 1);
    for (int r = 1; r <= pairs; ++r) {
        std::vector<double> y;
        for (int k = 0; k <= 30; ++k) y.push_back(k == 0 || k == 30 ? 0.0 : std::sin(0.37 * k + r));
        input.lines.push_back(Line(y));
    }
    std::string log;
    {
        TempProject project(1);
        input.Write();
        CFemModel model;
        model.loadingCase = 1;
        RunStage9(model);
        ASSERT_TRUE(platform::ReadTextFile("wdg9", log));
    }
    const size_t first = log.find("m=  1, i=  1\n");
    const size_t second = log.find("\nli=2\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    const size_t firstEnd = log.find("m=1\nfk=\n", first);
    const size_t secondStart = log.find("m=  1, i=  1\n", second);
    ASSERT_LT(firstEnd, second);
    ASSERT_NE(secondStart, std::string::npos);
    const std::string loading = log.substr(first, firstEnd - first);
    EXPECT_GT(loading.size(), 3u << 16);
    EXPECT_EQ(log.substr(secondStart, loading.size()), loading);
    EXPECT_EQ(log.compare(secondStart + loading.size(), 8, "m=1\nfk=\n"), 0);
    size_t at = first;
    for (int r = 1; r <= pairs; ++r) {
        at = log.find(StrFormat("m=%3d, i=  1\n", r), at);
        ASSERT_LT(at, firstEnd) << r;
    }

    // "dgrw5" holds the lines of the first 16 pairs only.
    const int kept = 16;
    TempProject project(1);
    input.Write();
    std::string lines;
    ASSERT_TRUE(platform::ReadBinaryFile("dgrw5", lines));
    ASSERT_TRUE(platform::WriteBinaryFile("dgrw5", lines.substr(0, lines.size() / pairs * kept)));
    CFemModel model;
    model.loadingCase = 1;
    platform::HeadlessHost host;
    host.Script("message " + ScriptText(StrFormat(kWorkFileNotRead, "dgrw5")) + "\n");
    EXPECT_EQ(model.ComputeLiveLoadEnvelopes(), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    std::string stopped;
    ASSERT_TRUE(platform::ReadTextFile("wdg9", stopped));
    const size_t unread = log.find(StrFormat("m=%3d, i=  1\n", kept + 1), first);
    ASSERT_LT(unread, firstEnd);
    EXPECT_GT(unread - first, 2u << 16);
    EXPECT_EQ(stopped, log.substr(0, unread));
}
