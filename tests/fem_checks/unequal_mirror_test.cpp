// Two unequal spans are no mirror image of themselves, so no section may
// take a result from its mirror-image partner element: the frame and its
// mirror image (spans, slabs, walls and haunches swapped) must carry the
// same forces and design the same steel, mirrored, value for value. Once the second track of a double line stood on
// the partner's influence line, which lies in the other span (6 m + 10 m:
// the right side wall 41 % short), and the earth pressure with the
// surcharge on the right wall was the left wall's, turned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/bottom_load_data.h"
#include "fem/record_file.h"
#include "tests/fem_checks/analysed_project.h"
#include "tests/fem_checks/unequal_frame.h"
#include "tests/fem_checks/calculix_model.h"

namespace {

// 6 m + 10 m as in the example: once with the slabs and walls of
// both spans alike and no haunches, once with slabs, walls and haunches of
// their own in each span.
// Without haunches the top slabs are 570 thick, as thick as lets G29 (which
// a frame longer than 6 m gets) pass over the middle wall of 600 whichever
// span is the left one.
const UnequalFrame kMirroredFrames[] = {
    {6000, 10000, 570, 900, 570, 900, 800, 800, 0, 0, 0, 0, 0, 0, 0, 0},
    {6000, 10000, 700, 800, 650, 750, 700, 800, 600, 200, 500, 180, 400, 150, 350, 140},
    // The bundled example's spans, slabs, walls and haunches: 9 m + 8 m.
    {9000, 8000, 700, 800, 650, 750, 700, 700, 500, 250, 500, 250, 0, 0, 0, 0},
    // A long span beside a short one: 16 m + 6 m. The short span's boss
    // lies under the long span's bottom slab of 1100, whose cranked bars
    // leave it and its slope 307 mm along the slab.
    {16000, 6000, 1000, 1100, 700, 800, 1000, 700, 800, 300, 500, 200, 500, 200, 150, 120},
};

// The railway load model as equivalent uniform loads: K (t/m) by loaded
// length and by the vertex's place along the loaded length (0 at an end,
// 0.5 in the middle), from the table the analysis is given ("DSDK1").
struct EquivalentLoads {
    std::vector<double> k, length, place;   // k[36 j + i] for length i, place j

    EquivalentLoads() {
        const std::vector<double> v = WorkFileNumbers("DSDK1");
        if (v.size() < 221) return;
        k.assign(v.begin(), v.begin() + 180);
        length.assign(v.begin() + 180, v.begin() + 216);
        place.assign(v.begin() + 216, v.begin() + 221);
    }
    // Linear in the place, then in the length; 50 t/m below 1 m.
    double K(double lambda, double alpha) const {
        if (lambda < length[0]) return 50.0;
        size_t i = 1;
        while (i + 1 < length.size() && length[i] <= lambda) ++i;
        size_t j = 1;
        while (j + 1 < place.size() && place[j] <= alpha) ++j;
        auto row = [&](size_t r) {
            const double t = (alpha - place[j - 1]) / (place[j] - place[j - 1]);
            return k[36 * (j - 1) + r] + t * (k[36 * j + r] - k[36 * (j - 1) + r]);
        };
        const double t = (std::min(lambda, length[i]) - length[i - 1]) / (length[i] - length[i - 1]);
        return row(i - 1) + t * (row(i) - row(i - 1));
    }
};

// The load model stood on every stretch of one sign of an influence line
// (ordinates y at positions x) and summed by hand, for the stretches of the
// sign asked for: area times K of the stretch, times the dynamic factor of
// the span, a shape factor for stretches that are no triangle and the load
// factor.
double LoadModelEffect(const std::vector<double>& x, const std::vector<double>& y, const EquivalentLoads& table,
                       double span, double factor, bool negative) {
    // The stretches: the polyline cut where it crosses zero.
    std::vector<std::vector<std::pair<double, double>>> stretches(1);
    for (size_t k = 0; k < x.size(); ++k) {
        if (k > 0 && y[k - 1] * y[k] < 0) {
            const double x0 = x[k - 1] + (x[k] - x[k - 1]) * std::fabs(y[k - 1]) / (std::fabs(y[k - 1]) + std::fabs(y[k]));
            stretches.back().push_back({x0, 0.0});
            stretches.push_back({{x0, 0.0}});
        }
        stretches.back().push_back({x[k], y[k]});
    }
    double effect = 0.0;
    for (const auto& s : stretches) {
        double area = 0.0, top = 0.0, at = 0.0;
        for (size_t k = 0; k + 1 < s.size(); ++k) area += (s[k + 1].first - s[k].first) * (s[k].second + s[k + 1].second) / 2;
        for (const auto& [px, py] : s)
            if (std::fabs(py) > std::fabs(top)) {
                top = py;
                at = px - s.front().first;
            }
        if ((area < 0) != negative || area == 0.0) continue;
        const double lambda = s.back().first - s.front().first;
        const double alpha = std::min(at / lambda, 1 - at / lambda);
        const double F = std::fabs(top) * lambda / std::fabs(2 * area) - 1;
        const double shape = F > 0 ? (1500 / (lambda + 30) - 1500 / (lambda * lambda + 30)) * F * 0.01 + 1 : 1.0;
        effect += (1 + 12 / (30 + span)) * area * shape * table.K(lambda, alpha) * factor;
    }
    return effect;
}

// Component i (1 MX ... 10 FYX) of group 1 (largest) or 2 (smallest) of
// output pair r in envelope record 1 (first pass) or 3 (second pass).
double Envelope(int pass, int r, int group, int component) {
    RecordFile file(4221);
    EXPECT_TRUE(file.OpenRead("dgrw6"));
    std::vector<double> record(4221, 0.0);
    const int block = (r - 1) / 200, position = (r - 1) % 200 + 1;
    EXPECT_TRUE(file.Read(4 * block + 2 * pass - 1, record.data()));
    return record[21 * position + 10 * (group - 1) + component];
}

}  // namespace

// Every designed element's envelope forces against those of its image in
// the mirrored frame, record by record: the first pass of one (surcharge on
// the left wall) is the second pass of the other (surcharge on the right
// wall). The half-turn reverses a slab's shears, a wall's moments and
// shear along the height and its membrane shear; a reversed component's
// largest value is the image's smallest, negated.
TEST(UnequalSpanMirror, FrameAndItsMirrorImageCarryTheSameForces) {
    for (const UnequalFrame& frame : kMirroredFrames)
    for (bool doubleLine : {false, true}) {
        SCOPED_TRACE(std::string(doubleLine ? "double line" : "single line") + ", slabs " + std::to_string(frame.D1) +
                     "/" + std::to_string(frame.D3));
        // Per frame: element -> pair, the pairs' partners, and the four
        // envelope records of every pair.
        std::map<int, int> pairOf[2];
        std::vector<int> partner;
        int P = 0, slabPairs = 0;
        std::vector<std::vector<std::vector<double>>> records[2];   // [pair][record 1..4][21 values]
        for (int image = 0; image < 2; ++image) {
            AnalysedProject p(2, MirrorSample(frame, image == 1, doubleLine), "", true);
            ASSERT_TRUE(p.completed) << p.host.Error();
            ASSERT_EQ(p.model.loadingCase, doubleLine ? 2 : 3);
            const std::vector<double> pairs = WorkFileNumbers("DS12");
            P = static_cast<int>(pairs[4]);
            slabPairs = static_cast<int>(pairs[5]);
            if (image == 0) partner.assign(P + 1, 0);
            records[image].assign(P + 1, std::vector<std::vector<double>>(5));
            RecordFile file(4221);
            ASSERT_TRUE(file.OpenRead("dgrw6"));
            std::vector<double> record(4221, 0.0);
            for (int r = 1; r <= P; ++r) {
                pairOf[image][static_cast<int>(pairs[7 + 2 * (r - 1)])] = r;
                if (image == 0) partner[r] = static_cast<int>(pairs[8 + 2 * (r - 1)]);
                const int block = (r - 1) / 200, position = (r - 1) % 200 + 1;
                for (int k = 1; k <= 4; ++k) {
                    ASSERT_TRUE(file.Read(4 * block + k, record.data()));
                    records[image][r][k].assign(record.begin() + 21 * position, record.begin() + 21 * position + 21);
                }
            }
        }
        // The scale of each component over the frame, for a tolerance near
        // zero.
        double scale[11] = {};
        for (int r = 1; r <= P; ++r)
            for (int k = 1; k <= 4; ++k)
                for (int c = 1; c <= 10; ++c)
                    scale[c] = std::max({scale[c], std::fabs(records[0][r][k][c]), std::fabs(records[0][r][k][10 + c])});
        int compared = 0;
        for (int r = 1; r <= P; ++r) {
            const auto image = pairOf[1].find(partner[r]);
            if (image == pairOf[1].end()) continue;
            const bool slab = r <= slabPairs;
            for (int k = 1; k <= 4; ++k) {
                const std::vector<double>& a = records[0][r][k];
                const std::vector<double>& b = records[1][image->second][(k + 1) % 4 + 1];
                for (int c = 1; c <= 10; ++c) {
                    const bool reversed = slab ? (c == 5 || c == 6) : (c == 1 || c == 2 || c == 6 || c == 9 || c == 10);
                    const double bLargest = reversed ? -b[10 + c] : b[c];
                    const double bSmallest = reversed ? -b[c] : b[10 + c];
                    // To the rounding: 1e-7 of the component's largest
                    // value over the frame (today within 3e-10). Once the
                    // images differed by up to 2e-4 of it, and a face on an
                    // allowable took one bar more in one image.
                    const double tolerance = 1e-7 * scale[c];
                    EXPECT_NEAR(a[c], bLargest, tolerance) << "pair " << r << ", record " << k << ", component " << c;
                    EXPECT_NEAR(a[10 + c], bSmallest, tolerance)
                        << "pair " << r << ", record " << k << ", component " << c << ", smallest";
                }
            }
            ++compared;
        }
        // Every designed element has its image: the right span's end
        // sections are designed as the left span's.
        EXPECT_EQ(compared, P);
    }
}

// The steel the design leaves for the drawing, main bars (".abs") and
// distribution bars (".bbs"), bar group by bar group. The right span shares
// the left span's slab bars and the right side wall the left one's, so a
// frame and its mirror image need the same areas there; the middle wall's
// faces G (left) and H (right) change places. Both files agree value for
// value. Once the right span's middle region was not designed on its
// hogging face: 6 m + 10 m drew the 10 m span with the 6 m span's
// 1131 mm2/m at section 3's upper face, where its mirror image asked 1885.
// And while the images' forces differed by 2e-4 (every element leaned
// 0.00001 m, one way in the frame and the other in its image), faces on an
// allowable took a bar more in one image than in the other: under a double
// line the middle wall of 6 m + 10 m with haunches 905 mm2/m against 804,
// the distribution bars of the one without 603 against 616.
TEST(UnequalSpanMirror, FrameAndItsMirrorImageNeedTheSameBars) {
    for (const UnequalFrame& frame : kMirroredFrames)
    for (bool doubleLine : {false, true}) {
        SCOPED_TRACE(std::string(doubleLine ? "double line" : "single line") + ", slabs " + std::to_string(frame.D1) +
                     "/" + std::to_string(frame.D3));
        std::vector<double> areas[2][2];   // [image][".abs", ".bbs"]
        for (int image = 0; image < 2; ++image) {
            AnalysedProject p(2, MirrorSample(frame, image == 1, doubleLine), "", true);
            ASSERT_TRUE(p.completed) << p.host.Error();
            areas[image][0] = p.Areas(".abs");
            areas[image][1] = p.Areas(".bbs");
            for (const std::vector<double>& file : areas[image]) ASSERT_EQ(file.size(), 58u);
        }
        for (int file = 0; file < 2; ++file) {
            SCOPED_TRACE(file == 0 ? ".abs" : ".bbs");
            // The groups in file order: A1-A12, B1-B12, C1-C8, D1-D8, E, F,
            // G, H, I, J (three each).
            std::vector<double> mirrored = areas[1][file];
            std::swap_ranges(mirrored.begin() + 46, mirrored.begin() + 49, mirrored.begin() + 49);
            for (size_t i = 0; i < mirrored.size(); ++i)
                EXPECT_EQ(areas[0][file][i], mirrored[i]) << "value " << i + 1;
        }
    }
}

// A skew frame and its mirror image across the width, 60 and 120 degrees:
// the analysis meshes both alike, and both design the same steel, value
// for value.
TEST(SkewMirror, FrameAt60And120DegreesNeedsTheSameBars) {
    for (int spans : {1, 2}) {
        SCOPED_TRACE(std::to_string(spans) + " spans");
        std::vector<double> areas[2][2];   // [angle][".abs", ".bbs"]
        for (int image = 0; image < 2; ++image) {
            SampleProject sample;
            sample.structure = PlainStructure(spans, image == 0 ? "060.00" : "120.00");
            sample.topLoads = TopLoads(true);
            AnalysedProject p(spans, sample);
            ASSERT_TRUE(p.completed) << p.host.Error();
            areas[image][0] = p.Areas(".abs");
            areas[image][1] = p.Areas(".bbs");
            for (const std::vector<double>& file : areas[image]) ASSERT_EQ(file.size(), 58u);
        }
        EXPECT_EQ(areas[0][0], areas[1][0]);
        EXPECT_EQ(areas[0][1], areas[1][1]);
    }
}

// The right side wall's top row of 6 m + 10 m (the example, slabs
// and walls as there), its vertical bars' moment MY against the load model
// stood on its own influence line by hand: under a double line both tracks
// on that line, 0.9 each, under a single line one. Plus the fixed cases:
// dead load, earth pressure (surcharge on the left wall in the first pass,
// on the right wall in the second), shrinkage, and the bottom-slab traffic
// where it adds.
TEST(UnequalSpanLiveLoad, RightWallAgainstTheLoadModelSummedByHand) {
    const UnequalFrame frame{6000, 10000, 700, 800, 650, 750, 700, 700, 500, 250, 500, 250, 0, 0, 0, 0};
    for (bool doubleLine : {false, true}) {
        SCOPED_TRACE(doubleLine ? "double line" : "single line");
        SampleProject sample;
        sample.structure = frame.Structure();
        sample.topLoads = TopLoads(doubleLine);
        AnalysedProject p(2, sample, "", true);
        ASSERT_TRUE(p.completed) << p.host.Error();

        const std::vector<double> pairs = WorkFileNumbers("DS12");
        const int P = static_cast<int>(pairs[4]), positions = static_cast<int>(pairs[6]);
        const std::vector<double> ds21 = WorkFileNumbers("DS21");
        const double factor = ds21[6];
        const std::vector<double> x(ds21.begin() + 10, ds21.begin() + 10 + positions);
        const EquivalentLoads table;
        ASSERT_EQ(table.length.size(), 36u);

        const int row = p.model.wallControlSections.front();
        const std::vector<int> strip = p.Strip(4, row);
        for (int e : {strip.front(), strip[strip.size() / 2]}) {
            SCOPED_TRACE("element " + std::to_string(e));
            // The right wall's pairs come last.
            int r = 0;
            for (int k = P; k >= 1 && r == 0; --k)
                if (static_cast<int>(pairs[7 + 2 * (k - 1)]) == e) r = k;
            ASSERT_GT(r, 0);
            const std::vector<double> y = p.InfluenceLine(r, 2, positions);
            if (doubleLine) {
                const std::vector<double> second = p.InfluenceLine(P + r, 2, positions);
                for (int l = 0; l < positions; ++l) EXPECT_DOUBLE_EQ(second[l], y[l]) << "position " << l + 1;
            }
            const double live = (doubleLine ? 2 * 0.9 : 1.0) *
                                LoadModelEffect(x, y, table, p.model.spanLength[1], factor, true);
            ASSERT_LT(live, 0.0);
            // The road under either span, each where it adds.
            double traffic = 0.0;
            for (int c : p.model.BottomTrafficCases()) traffic += std::min(p.Plate(c, e)[1], 0.0);
            for (int pass = 1; pass <= 2; ++pass) {
                const int earth = pass == 1 ? 3 : p.model.RightEarthPressureCase();
                ASSERT_GT(earth, 0);
                const double expected =
                    live + p.Plate(2, e)[1] + p.Plate(earth, e)[1] + p.Plate(4, e)[1] + traffic;
                EXPECT_NEAR(Envelope(pass, r, 2, 2), expected, 0.005 * std::fabs(expected)) << "pass " << pass;
            }
            // The surcharge on the wall itself bends it the more.
            EXPECT_GT(std::fabs(p.Plate(p.model.RightEarthPressureCase(), e)[1]), 2 * std::fabs(p.Plate(3, e)[1]));
        }
    }
}

