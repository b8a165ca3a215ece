// Counts, lengths and table quantities of the 37 bar marks, against a hand
// calculation of the sample (tests/cutting_edge/sample_design.h).
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "cutting_edge/bar_marks.h"
#include "tests/cutting_edge/sample_design.h"

using namespace zum::cutting_edge;

// Diameters by mark: top bars 16 and 14 (o93, o94), bottom 12 (o95),
// stirrups 8 (o96, o99), distribution 12 (o90), main bars o1 16, box side
// bars o9 12, tail wall o23 16.
TEST(BarMarks, DiametersComeFromTheRecordAndTheDialog) {
    const double expected[kMarkCount + 1] = {0,  16, 16, 14, 12, 14, 16, 12, 16, 14, 16, 12, 14, 12, 12, 12, 16, 16, 12,
                                             16, 12, 8,  8,  12, 16, 12, 12, 12, 12, 16, 8,  12, 12, 12, 12, 12, 12, 12};
    const BarMarks marks = ComputeBarMarks(SampleDesign());
    for (int i = 1; i <= kMarkCount; ++i) EXPECT_EQ(marks.diameter[i], expected[i]) << "mark " << MarkName(i);
}

// At 60 degrees: sin 0.8660254, tan 1.7320508; W = 6000, Ws = 6928.2; runs
// at the acute corner step by K = tr(tan 60 x 150) = 259. Example: N200
// counts tr((6928.2 - 1000/tan - 1500/tan) / 150) + 1 = tr(36.56) + 1 = 37
// and is tr(1500 + 1000 - 30) = 2470 long; N204 counts tr((866.03 - 692.82)
// / 150) + 1 = 2.
TEST(BarMarks, CountsAndLengthsOfASkewBox) {
    struct Case {
        int i;
        int count;
        double first, last, step;
    };
    const Case cases[] = {
        {1, 37, 2470, 0, 0},       {2, 37, 2000, 0, 0},       {3, 37, 2470, 0, 0},      {4, 37, 1983, 0, 0},
        {5, 2, 2443, 2184, 259},   {6, 2, 2443, 2184, 259},   {7, 2, 2964, 2705, 259},  {8, 4, 2547, 3324, 259},
        {9, 4, 2547, 3324, 259},   {10, 4, 2269, 3046, 259},  {11, 4, 3264, 4041, 259}, {12, 6, 2372, 1077, 259},
        {13, 6, 3062, 1767, 259},  {14, 18, 7956, 0, 0},      {15, 18, 8244, 0, 0},     {16, 46, 2170, 0, 0},
        {17, 5, 2170, 1134, 259},  {18, 5, 2686, 1650, 259},  {19, 46, 1700, 0, 0},     {20, 46, 2686, 0, 0},
        {21, 8, 190, 316, 18},     {22, 10, 240, 420, 20},    {23, 8, 2702, 0, 0},      {24, 8, 3155, 0, 0},
        {25, 4, 1702, 0, 0},       {26, 34, 37, 1720, 51},    {27, 12, 736, 5499, 433}, {28, 20, 80, 0, 0},
        {29, 8, 5791, 0, 0},       {30, 225, 492, 0, 0},      {31, 34, 12, 1695, 51},   {32, 5, 1702, 0, 0},
        {33, 12, 63, 4826, 433},   {34, 42, 2155, 0, 0},      {35, 15, 6220, 0, 0},     {36, 8, 7956, 0, 0},
        {37, 8, 8244, 0, 0},
    };
    const BarMarks marks = ComputeBarMarks(SampleDesign());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mark " << MarkName(c.i));
        EXPECT_EQ(marks.count[c.i], c.count);
        EXPECT_EQ(marks.lengthMin[c.i], c.first);
        EXPECT_EQ(marks.lengthMax[c.i], c.last);
        EXPECT_EQ(marks.lengthStep[c.i], c.step);
    }
    // Rows of tail-wall stirrups over the height: tr((6300 - 12 - 82) / 150) = 41.
    EXPECT_EQ(marks.count[0], 41);
}

// From 88 degrees on the box counts as square, as the plan draws it: no
// bars 204 to 212, 216, 217; the others lose their division by sin. Just
// below 88 it is skew.
TEST(BarMarks, SquareBoxes) {
    struct Case {
        double a1;
        bool square;
        int n200;
    };
    for (const Case c : {Case{90, true, 41}, Case{-90, true, 41}, Case{88.5, true, 41}, Case{88, true, 41},
                         Case{87.9, false, 40}}) {
        SCOPED_TRACE(c.a1);
        const BarMarks marks = ComputeBarMarks(SampleDesign(c.a1));
        EXPECT_EQ(marks.count[1], c.n200);
        for (int i : {5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18}) {
            if (!c.square) continue;
            EXPECT_EQ(marks.count[i], 0) << MarkName(i);
            EXPECT_EQ(marks.lengthMin[i] + marks.lengthMax[i] + marks.lengthStep[i], 0) << MarkName(i);
        }
        // The acute-corner runs of N207 exist only on a skew box.
        EXPECT_EQ(marks.count[8] > 0, !c.square);
    }
    // Just below 88 degrees the corner runs would count about
    // tr((52.4 - 600.4) / 150) + 1 = -2 bars: none are listed.
    const BarMarks nearSquare = ComputeBarMarks(SampleDesign(87.9));
    for (int i : {5, 6, 7}) EXPECT_EQ(nearSquare.count[i], 0) << MarkName(i);

    // Square lengths: N113 tr(1500 - 30), N114 starts tr((6 + 150 x 5 + 51 - 700) / 5000 x 1500) = 32.
    const BarMarks square = ComputeBarMarks(SampleDesign(90));
    EXPECT_EQ(square.lengthMin[25], 1470);
    EXPECT_EQ(square.lengthMin[26], 32);
    EXPECT_EQ(square.lengthMin[14], 6000 - 60 + 2 * 600 - 24 * 12);
}

// Hooks 4.25 d and stirrup hooks 6.25 d rounded half up, bends a quarter
// turn on 12 d plus 500, unit weights 6.165 d² rounded to grams per metre;
// a run is one group of its mean length times half its bars.
TEST(BarMarks, TableQuantities) {
    BarMarks marks;
    struct Case {
        int i;
        double diameter;
        int count;
        double first, last;
        double tableLength;
        int tableCount;
        double unitWeight;
    };
    const Case cases[] = {
        {1, 12, 10, 1000, 0, 1000 + 2 * 51, 10, 0.888},               // N200: one length, two hooks of 51
        {2, 25, 3, 2000, 0, 2000 + 106, 3, 3.853},                    // N201: one hook of 106
        {5, 12, 4, 1000, 700, (850 + 102) * 2, 1, 0.888},             // N204: a run of 4 down to 700
        {8, 12, 3, 1000, 1200, (1100 + 726 + 102) * 2, 1, 0.888},     // N207: bend 726 and two hooks, 3 bars
        {14, 10, 5, 5000, 0, 5000 + 2 * 688 + 2 * 43, 5, 0.617},      // N213: two bends of 688 (10 mm)
        {21, 8, 7, 200, 320, (260 + 2 * 50) * 4, 1, 0.395},           // N220: stirrup hooks of 50
        {28, 12, 20, 80, 0, 80, 20, 0.888},                           // N116: no allowance
        {30, 8, 9, 500, 0, 500 + 100, 9, 0.395},                      // N118: two stirrup hooks
        {32, 12, 0, 1500, 0, 0, 0, 0},                                // no bars: nothing
    };
    for (const Case& c : cases) {
        marks.diameter[c.i] = c.diameter;
        marks.count[c.i] = c.count;
        marks.lengthMin[c.i] = c.first;
        marks.lengthMax[c.i] = c.last;
    }
    BarQuantities q;
    ComputeBarLengths(marks, q);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mark " << MarkName(c.i));
        EXPECT_DOUBLE_EQ(q.tableLength[c.i], c.tableLength);
        EXPECT_EQ(q.tableCount[c.i], c.tableCount);
        EXPECT_DOUBLE_EQ(q.totalLength[c.i], c.tableCount * c.tableLength);
        EXPECT_DOUBLE_EQ(q.unitWeight[c.i], c.unitWeight);
        EXPECT_DOUBLE_EQ(q.totalWeight[c.i], c.unitWeight * c.tableCount * c.tableLength);
    }
}

// The sample's weights per diameter, summed by hand from its table rows (kg).
TEST(BarMarks, SampleWeightsPerDiameter) {
    const BarMarks marks = ComputeBarMarks(SampleDesign());
    BarQuantities q;
    ComputeBarLengths(marks, q);
    std::map<double, double> kg;
    for (int i = 1; i <= kMarkCount; ++i) kg[marks.diameter[i]] += q.totalWeight[i] * 0.001;
    EXPECT_NEAR(kg[16], 732.911, 0.0005);
    EXPECT_NEAR(kg[14], 137.377, 0.0005);
    EXPECT_NEAR(kg[12], 877.903, 0.0005);
    EXPECT_NEAR(kg[8], 54.021, 0.0005);
}

// Two unequal spans: the sample's left wall of 600 with its slabs 600 and
// 700, and a right wall of 400 with slabs 400 and 500 under the same 6300
// high outline (clear height 5400). At 60 degrees (cos 0.5, tan 1.7320508)
// the runs at the cutting-edge end's acute corner take that corner's wall,
// the positioned bars N204 to N206 the obtuse corner's:
// - the first arrangement (60 with the cutting edge on the right, or its
//   mirror -60 on the left) has the acute corner at the right wall: N207
//   starts tr((400 - 30) / 0.5 + 1.7320508 x 75 + 1500 - 30 - 12 x 16) =
//   tr(2147.9) = 2147, 400 shorter than at the wall of 600; N209 tr(740 +
//   129.9 + 1000) = 1869; N211 tr((400 - 0.8660254 x 75 - 30) / 0.5 + 1530
//   - 12 x 14) = tr(1972.1) = 1972; N204 as in the sample (2 bars, 2443);
// - the second arrangement (60 on the left, -60 or 120 on the right), the
//   mirror bridge of the first drawn reflected with the left wall still
//   along the top, has the obtuse corner at the right wall: N204 counts
//   tr((866.03 - 461.88) / 150) + 1 = 3 and starts tr(2500 - 1.7320508 x
//   (866.03 - 461.88 - 25 - 2 x 150) - 30 / 0.5) = tr(2302.9) = 2302; N207,
//   N209, N211 as in the sample.
// The cutting edge, fill wall and tail wall marks are those of the wall
// that sections II-II to V-V show, the one at the acute corner on which the
// plan marks them. In the first arrangement the right wall: N113 counts
// tr((400 - 6 - 31) / 150) + 1 = 3, N114 tr(5400 / 150) + 1 = 37, N116 4 x
// tr((500 - 6 - 51) / 150) + 4 = 12, N117 is tr(sqrt(1732.05² + 5400²) +
// 500) = tr(5670.98 + 500) = 6170 long, N118 tr(400 - 24 - 24 - 60) = 292.
// In the second the left one, as in the sample: N113 tr((600 - 6 - 31) /
// 150) + 1 = 4, N114 tr(5000 / 150) + 1 = 34, N116 4 x tr((700 - 6 - 51) /
// 150) + 4 = 20, N117 tr(sqrt(1732.05² + 5000²) + 500) = tr(5291.50 + 500)
// = 5791, N118 600 - 108 = 492.
TEST(BarMarks, TwoUnequalSpansTakeEachWallAndSlab) {
    struct Case {
        double a1;
        int f2;
        int n204;
        double first204, first207, first209, first211;
        int n113, n114, n116;
        double first117, first118;
    };
    const Case cases[] = {
        {60, 1, 2, 2443, 2147, 1869, 1972, 3, 37, 12, 6170, 292},
        {-60, 0, 2, 2443, 2147, 1869, 1972, 3, 37, 12, 6170, 292},
        {120, 0, 2, 2443, 2147, 1869, 1972, 3, 37, 12, 6170, 292},
        {60, 0, 3, 2302, 2547, 2269, 2372, 4, 34, 20, 5791, 492},
        {-60, 1, 3, 2302, 2547, 2269, 2372, 4, 34, 20, 5791, 492},
        {120, 1, 3, 2302, 2547, 2269, 2372, 4, 34, 20, 5791, 492},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a1 << " degrees, side " << c.f2);
        CuttingEdgeDesign d = SampleDesign(c.a1, c.f2);
        d.n1 = 2, d.l1 = 3000, d.d5 = 500, d.lr = 2500;
        d.d4r = 400, d.d2r = 400, d.d3r = 500, d.h4r = 5400;
        const BarMarks marks = ComputeBarMarks(d);
        EXPECT_EQ(marks.count[5], c.n204);
        EXPECT_EQ(marks.lengthMin[5], c.first204);
        EXPECT_EQ(marks.lengthMin[8], c.first207);
        EXPECT_EQ(marks.lengthMax[8], c.first207 + 3 * 259);
        EXPECT_EQ(marks.lengthMin[10], c.first209);
        EXPECT_EQ(marks.lengthMin[12], c.first211);
        EXPECT_EQ(marks.count[25], c.n113);
        EXPECT_EQ(marks.count[26], c.n114);
        EXPECT_EQ(marks.count[28], c.n116);
        EXPECT_EQ(marks.lengthMin[29], c.first117);
        EXPECT_EQ(marks.lengthMin[30], c.first118);
        // The outline is one height: the tail-wall marks keep the sample's.
        EXPECT_EQ(marks.count[34], 42);
        EXPECT_EQ(marks.lengthMin[35], 6220);
    }
    // Equal walls and slabs on both sides, spans of the sample's width, give
    // the sample's table.
    CuttingEdgeDesign equal = SampleDesign(60, 0);
    equal.n1 = 2, equal.l1 = 2750, equal.d5 = 500, equal.lr = 2750;
    equal.d4r = 600, equal.d2r = 600, equal.d3r = 700, equal.h4r = 5000;
    const BarMarks marks = ComputeBarMarks(equal), sample = ComputeBarMarks(SampleDesign(60, 0));
    for (int i = 1; i <= kMarkCount; ++i) {
        EXPECT_EQ(marks.count[i], sample.count[i]) << MarkName(i);
        EXPECT_EQ(marks.lengthMin[i], sample.lengthMin[i]) << MarkName(i);
    }
}
