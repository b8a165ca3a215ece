// Element thicknesses over the haunches, and frames without haunches.
#include <gtest/gtest.h>

#include <cmath>

#include "fem/fem_model.h"
#include "fem/section_thickness.h"

using zum::fem::solver_input::ComputeSectionThickness;
using zum::fem::solver_input::RoundToCentimetre;
using zum::fem::solver_input::SectionThickness;

namespace {

// 8 m edge span of 8 elements, 0.8 m side walls, 5 wall elements over
// 5.5 m, 0.7 m top slab; middle span 10 m of 10 elements, 0.6 m middle wall.
CFemModel Frame(double a1, double b1, double a2, double b2) {
    CFemModel m;
    m.spanLength[0] = 8.8;
    m.spanLength[1] = 10.0;
    m.spanDivisions[0] = 8;
    m.spanDivisions[1] = 10;
    m.wallDivisions = 5;
    m.wallHeight = 5.5;
    StructDataRecord r;   // millimetres
    r.D1 = 700;
    r.H1 = 800;
    r.H2 = 600;
    r.H3 = 700;
    r.A1 = a1 * 1000;
    r.B1 = b1 * 1000;
    r.A2 = a2 * 1000;
    r.B2 = b2 * 1000;
    m.TakeStructure(r);
    return m;
}

void ExpectFinite(const SectionThickness& t) {
    for (double v : {t.cs, t.t1, t.t2, t.tm1, t.tm2, t.g1, t.g2, t.sideFirst, t.sideOther, t.middleTwoSpans,
                     t.middleFirst, t.middleOther, t.centralFirst, t.centralOther})
        EXPECT_TRUE(std::isfinite(v));
}

}  // namespace

TEST(SectionThickness, RoundsToWholeCentimetres) {
    struct Case {
        double x, rounded;
    };
    for (const Case c : {Case{0.704, 0.70}, Case{0.705, 0.71}, Case{1.0999999, 1.10}, Case{0.0, 0.0}})
        EXPECT_DOUBLE_EQ(RoundToCentimetre(c.x), c.rounded) << c.x;
}

// e0 = (8.8 - 0.8) / 8 = 1 m; the first strip's far edge lies 0.6 m from the
// wall face, the second's 1.6 m. A 1.2 m haunch rising 0.3 m adds 0.15 m to
// the first strip and nothing to the second; the wall's top row (1.1 m
// high, 0.75 m below the slab's face) is widened by 1.2 x (0.3 - 0.75) < 0,
// i.e. not at all. With a 0.9 m rise it is widened by 1.2 x 0.15 / 0.9.
TEST(SectionThickness, HaunchedStrips) {
    const SectionThickness t = ComputeSectionThickness(Frame(1.2, 0.3, 0.0, 0.0));
    EXPECT_DOUBLE_EQ(t.t1, 0.85);
    EXPECT_DOUBLE_EQ(t.t2, 0.7);
    EXPECT_DOUBLE_EQ(t.g1, 0.0);
    EXPECT_DOUBLE_EQ(t.sideFirst, 0.8);

    const SectionThickness high = ComputeSectionThickness(Frame(1.2, 0.9, 0.0, 0.0));
    EXPECT_NEAR(high.g1, 1.2 * 0.15 / 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(high.sideFirst, 1.0);
    EXPECT_DOUBLE_EQ(high.t1, 1.15);
}

// A wall row whose middle lies within the slab (a 3 m slab over rows of
// 1.1 m: 0.4 m above the slab's face) is widened by the haunch's length
// and no more: the slope taken on above the face would give 1.2 x 0.7 /
// 0.3 = 2.8 m, and a 3 m wall with a 10 m haunch a row 18 m thick.
TEST(SectionThickness, WallRowWithinTheSlab) {
    CFemModel m = Frame(1.2, 0.3, 1.0, 0.3);
    StructDataRecord r = m.Structure();
    r.D1 = 3000;
    m.TakeStructure(r);
    const SectionThickness t = ComputeSectionThickness(m);
    EXPECT_DOUBLE_EQ(t.g1, 1.2);
    EXPECT_DOUBLE_EQ(t.g2, 1.0);
    EXPECT_DOUBLE_EQ(t.sideFirst, 2.0);
    EXPECT_DOUBLE_EQ(t.middleTwoSpans, 3.0);
    EXPECT_DOUBLE_EQ(t.middleFirst, 2.8);
}

// A wall's top row with the haunches beside it must stay under the 10 m an
// element's thickness can take in "DS9" (else the analysis would read
// 10.18 m back as an element of a fifth kind and refuse its own file). Rows of
// 1.1 m, 0.35 m of slab above: a haunch rising 3 m widens its wall by 3/4
// of its length (2.25 / 3).
TEST(SectionThickness, WallRowTooThickForTheAnalysis) {
    using zum::fem::solver_input::TooThickWallRow;
    struct Case {
        double a1, a2;    // haunch lengths (both rise 3 m)
        int spans;
        bool unequal;
        const char* wall;  // the wall named, or null
        double thickness;
    };
    const Case cases[] = {
        {10.0, 0.0, 1, false, nullptr, 0},        // 0.8 + 7.5
        {12.5, 0.0, 1, false, "H1", 10.18},       // 0.8 + 9.375, rounded
        {10.0, 0.0, 2, false, "H2", 15.6},        // 0.6 + 2 x 7.5
        {10.0, 10.0, 3, false, "H2", 15.6},       // 7.5 + 0.6 + 7.5
        {0.0, 10.0, 4, false, "H3", 15.7},        // the middle walls 8.1; the central 0.7 + 2 x 7.5
        {0.0, 12.0, 2, true, nullptr, 0},         // the middle wall 0.6 + 9, the right side wall 0.7 + 9
        {0.0, 12.48, 2, true, "H3", 10.06},       // the middle wall 0.6 + 9.36, the right side wall 0.7 + 9.36
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << (c.unequal ? " unequal" : "") << " spans, A1 " << c.a1
                                        << ", A2 " << c.a2);
        CFemModel m = Frame(c.a1, 3.0, c.a2, 3.0);
        StructDataRecord r = m.Structure();
        r.D3 = 700;
        m.TakeStructure(r);
        const auto row = TooThickWallRow(ComputeSectionThickness(m), c.spans, c.unequal);
        if (!c.wall) {
            EXPECT_EQ(row.wall, nullptr);
            continue;
        }
        ASSERT_NE(row.wall, nullptr);
        EXPECT_STREQ(row.wall, c.wall);
        EXPECT_NEAR(row.thickness, c.thickness, 0.006);
    }
}

// A haunch shorter than the first strip's distance leaves the slab plain.
TEST(SectionThickness, ShortHaunch) {
    const SectionThickness t = ComputeSectionThickness(Frame(0.5, 0.3, 0.5, 0.3));
    EXPECT_DOUBLE_EQ(t.t1, RoundToCentimetre(0.7));
    EXPECT_DOUBLE_EQ(t.t2, RoundToCentimetre(0.7));
}

// A haunch of no length or no rise has no rise anywhere: the thicknesses of
// a plain frame, never 0/0.
TEST(SectionThickness, NoHaunch) {
    struct Case {
        double a, b;
    };
    const SectionThickness plain = ComputeSectionThickness(Frame(0.0, 0.0, 0.0, 0.0));
    ExpectFinite(plain);
    EXPECT_DOUBLE_EQ(plain.t1, 0.7);
    EXPECT_DOUBLE_EQ(plain.tm1, 0.7);
    EXPECT_DOUBLE_EQ(plain.g1, 0.0);
    EXPECT_DOUBLE_EQ(plain.g2, 0.0);
    EXPECT_DOUBLE_EQ(plain.sideFirst, 0.8);
    EXPECT_DOUBLE_EQ(plain.middleFirst, 0.6);
    EXPECT_DOUBLE_EQ(plain.centralFirst, 0.7);
    for (const Case c : {Case{0.0, 0.3}, Case{1.2, 0.0}, Case{-1.2, -0.3}, Case{-1.2, 0.3}, Case{1.2, -0.3}}) {
        SCOPED_TRACE(testing::Message() << c.a << " x " << c.b);
        const SectionThickness t = ComputeSectionThickness(Frame(c.a, c.b, c.a, c.b));
        ExpectFinite(t);
        for (double v : {t.t1, t.t2, t.tm1, t.tm2}) EXPECT_DOUBLE_EQ(v, 0.7);
        EXPECT_DOUBLE_EQ(t.g1, 0.0);
        EXPECT_DOUBLE_EQ(t.g2, 0.0);
        EXPECT_DOUBLE_EQ(t.sideFirst, plain.sideFirst);
        EXPECT_DOUBLE_EQ(t.middleTwoSpans, plain.middleTwoSpans);
        EXPECT_DOUBLE_EQ(t.middleFirst, plain.middleFirst);
        EXPECT_DOUBLE_EQ(t.centralFirst, plain.centralFirst);
    }
}

// Walls are measured square to the skew: cos 30 x 0.8.
TEST(SectionThickness, SkewedWalls) {
    CFemModel m = Frame(0.0, 0.0, 0.0, 0.0);
    m.skewDeviation = 30.0;
    const SectionThickness t = ComputeSectionThickness(m);
    EXPECT_NEAR(t.cs, std::sqrt(3.0) / 2, 1e-15);
    EXPECT_DOUBLE_EQ(t.sideOther, RoundToCentimetre(std::sqrt(3.0) / 2 * 0.8));
    EXPECT_DOUBLE_EQ(t.sideOther, 0.69);
}
