#include "general_drawing/general_drawing_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using zum::general_drawing::DeriveBoxMembers;

// A summary as the structure data would give it (metres, degrees).
CProjectSummary Summary(int spans, double angle, double L, double L2, double H1, double H2, double H3 = 0) {
    CProjectSummary s;   // no project open: every value 0
    s.m_spanCount = spans;
    s.AF = angle;
    s.L = L;
    s.L2 = L2;
    s.H = 7.0;
    s.D1 = 0.8;
    s.D2 = 0.9;
    s.H1 = H1;
    s.H2 = H2;
    s.H3 = H3;
    return s;
}

}  // namespace

// The spans square to the box for each span count; the middle span of
// three spans loses a middle wall, of four spans half a middle and half the
// centre wall. The skew shortens everything by sin(angle).
TEST(GeneralDrawingData, SpansSquareToTheBox) {
    struct Case {
        CProjectSummary summary;
        double l1, l2, d4, d5;
    };
    const Case cases[] = {
        {Summary(3, 90, 20, 7, 0.8, 0.6), 5400, 6400, 800, 600},
        {Summary(1, 90, 9, 0, 0.8, 0), 7400, 0, 800, 0},
        {Summary(2, 90, 18, 0, 0.8, 0.6), 7900, 0, 800, 600},
        {Summary(4, 90, 40, 9, 0.8, 0.6, 0.7), 9900, 8350, 800, 600},
        // 60 degrees: 7.4 m along the skew are 6.408 m square to the box.
        {Summary(1, 60, 9, 0, 0.8, 0), 6408, 0, 692, 0},
        {Summary(2, -60, 18, 0, 0.8, 0.6), 6841, 0, 692, 519},
        // No structure data: the summary is all zeros; l1 takes the clear height.
        {CProjectSummary(), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.summary.m_spanCount << " spans at " << c.summary.AF);
        GeneralDrawingData d = zum::general_drawing::GeneralDrawingDefaults();
        DeriveBoxMembers(c.summary, d);
        EXPECT_EQ(d.l1, c.l1);
        EXPECT_EQ(d.l2, c.l2);
        EXPECT_EQ(d.d4, c.d4);
        EXPECT_EQ(d.d5, c.d5);
        EXPECT_EQ(d.a1, c.summary.AF);
        EXPECT_EQ(d.n1, c.summary.m_spanCount);
    }
}

// Two unequal spans (the example's frame: 17 m long, the right span 8 m,
// walls 0.7, 0.6 and 0.7 m): each clear span from its own length, and the
// right span's own slabs, wall, clear height and boss for the sheet. Two
// equal spans and a summary without data give no right span.
TEST(GeneralDrawingData, TwoUnequalSpans) {
    for (double angle : {90.0, 60.0}) {
        SCOPED_TRACE(angle);
        CProjectSummary s = Summary(2, angle, 17, 8, 0.7, 0.6, 0.7);
        s.m_unequalSpans = 1;
        s.m_valid = 1;
        s.H = 6.2;
        s.D1 = 0.7;
        s.D2 = 0.8;
        s.D3 = 0.65;
        s.D4 = 0.75;
        s.A4 = 0.5;
        s.B4 = 0.25;
        const double sn = angle == 90 ? 1 : std::sin(60 * 3.14159 / 180);
        GeneralDrawingData d;
        DeriveBoxMembers(s, d);
        EXPECT_EQ(d.l1, std::trunc(8000 * sn + 0.005));   // 17 - 8 - 0.7 - 0.6 / 2
        EXPECT_EQ(d.l2, std::trunc(7000 * sn + 0.005));   // 8 - 0.7 - 0.6 / 2
        const zum::general_drawing::RightSpanData r = zum::general_drawing::DeriveRightSpan(s);
        EXPECT_TRUE(r.present);
        EXPECT_EQ(r.l1, d.l1);
        EXPECT_EQ(r.l2, d.l2);
        EXPECT_EQ(r.d2, 650);
        EXPECT_EQ(r.d3, 750);
        EXPECT_EQ(r.d4, std::trunc(700 * sn + 0.005));
        EXPECT_EQ(r.h4, 6200 - 650 - 750);
        EXPECT_EQ(r.h7, 250);
        EXPECT_EQ(r.w4, std::trunc(500 * sn + 0.005));
    }
    CProjectSummary equal = Summary(2, 90, 18, 0, 0.8, 0.6);
    equal.m_valid = 1;
    EXPECT_FALSE(zum::general_drawing::DeriveRightSpan(equal).present);
    CProjectSummary none;
    none.m_unequalSpans = 1;
    none.m_spanCount = 2;
    EXPECT_FALSE(zum::general_drawing::DeriveRightSpan(none).present);
}

// Whole millimetres keep 0.005 mm of a value: 0.4999996 m is 500 mm, 0.4996 m
// stays 499. Haunch slopes keep three decimals; a haunch without height has
// no slope (instead of a division by zero).
TEST(GeneralDrawingData, RoundingOfTheDerivedMembers) {
    struct Case {
        double metres, millimetres;
    };
    for (const Case c : {Case{0.4999996, 500}, Case{0.4996, 499}, Case{1.2, 1200}, Case{0.95, 950}}) {
        CProjectSummary s = Summary(1, 90, 9, 0, 0.8, 0);
        s.railToSlabAxis = c.metres + 0.4;
        s.B3 = c.metres;
        GeneralDrawingData d;
        DeriveBoxMembers(s, d);
        EXPECT_EQ(d.d1, c.millimetres) << c.metres;
        EXPECT_EQ(d.h7, c.millimetres) << c.metres;
    }

    struct Slope {
        double run, height, m;
    };
    for (const Slope c : {Slope{0.2, 0.3, 0.667}, Slope{0.6, 0.2, 3.0}, Slope{0.5, 0.18, 2.778}, Slope{0.4, 0, 0}}) {
        CProjectSummary s = Summary(3, 90, 30, 10, 0.8, 0.6);
        s.A1 = s.A2 = c.run;
        s.B1 = s.B2 = c.height;
        GeneralDrawingData d;
        DeriveBoxMembers(s, d);
        EXPECT_NEAR(d.m1, c.m, 1e-12) << c.run << "/" << c.height;
        EXPECT_NEAR(d.m2, c.m, 1e-12);
        EXPECT_TRUE(std::isfinite(d.m1));
    }
}

// d1 is the rail bottom over the box top; the material data give it over
// the top slab's axis, which lies half the slab lower: 2.9 m over the axis
// of an 800 mm slab is 2.5 m of cover. A rail on the box top has none.
TEST(GeneralDrawingData, RailOverTheBoxTop) {
    struct Case {
        double railToSlabAxis, D1, d1;
    };
    for (const Case c : {Case{2.9, 0.8, 2500}, Case{0.95, 0.7, 600}, Case{0.4, 0.8, 0}, Case{1.0, 1.5, 250}}) {
        CProjectSummary s = Summary(1, 90, 9, 0, 0.8, 0);
        s.railToSlabAxis = c.railToSlabAxis;
        s.D1 = c.D1;
        GeneralDrawingData d;
        DeriveBoxMembers(s, d);
        EXPECT_EQ(d.d1, c.d1) << c.railToSlabAxis << " over the axis of " << c.D1;
        EXPECT_EQ(d.d2, c.D1 * 1000);
    }
}

// A new project's widths give the structure data's box: w3 takes what w1,
// w2 and the cantilever slabs leave of B (w1 + w2 + w3 - w9 - w10 = B for
// a jacked box, w1 + w2 + w3 = B otherwise), so that the general
// arrangement asks no question about them. Where w1 and w2 alone exceed
// the box they share it; without structure data nothing changes.
TEST(GeneralDrawingData, NewWidthsFromB) {
    struct Case {
        double B;  // metres; 0: no structure data
        int f1;
        double w1, w2, w3;
    };
    const Case cases[] = {
        {12.0, 1, 3000, 3000, 11000},
        {12.0, 0, 3000, 3000, 6000},
        {1.0, 1, 3000, 3000, 0},
        {4.0, 0, 2000, 2000, 0},
        {7.2345, 1, 3000, 3000, 6234.5},
        {0, 1, 3000, 3000, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "B " << c.B << " f1 " << c.f1);
        CProjectSummary s = Summary(1, 90, 9, 0, 0.8, 0);
        s.m_valid = c.B > 0 ? 1 : 0;
        s.B = c.B;
        GeneralDrawingData d = zum::general_drawing::GeneralDrawingDefaults();
        d.f1 = c.f1;
        zum::general_drawing::StartWidthsFromB(s, d);
        EXPECT_EQ(d.w1, c.w1);
        EXPECT_EQ(d.w2, c.w2);
        EXPECT_DOUBLE_EQ(d.w3, c.w3);
        if (c.B > 0) {
            EXPECT_NEAR(zum::general_drawing::BoxLengthOfWidths(d), c.B * 1000, 1e-9);
            EXPECT_EQ(zum::general_drawing::WidthsDisagreeWithB(d, s), "");
        }
    }
}

// Centimetres and the derived values: the wing wall from its slope, the
// tail wall from the skew, the wing wall's base width.
TEST(GeneralDrawingData, CentimetresAndDerivedValues) {
    GeneralDrawingData mm = zum::general_drawing::GeneralDrawingDefaults();
    mm.a1 = 90;
    mm.h4 = 4000;
    mm.d2 = 600;
    mm.d4 = 800;
    mm.l4 = 9999;   // ignored while the slope gives the wing wall
    const zum::general_drawing::SheetData cm = zum::general_drawing::ToCentimetres(mm, 0.1);
    EXPECT_DOUBLE_EQ(cm.h9, 460);
    EXPECT_DOUBLE_EQ(cm.l4, (460 - 250) * 1.5);
    EXPECT_DOUBLE_EQ(cm.w6, 50 + 460 * 0.4);
    EXPECT_DOUBLE_EQ(cm.w1, 300);
    EXPECT_DOUBLE_EQ(cm.h1, 400);
    EXPECT_DOUBLE_EQ(cm.a1, 90);
    EXPECT_DOUBLE_EQ(cm.m, 1.5);
    // tan(90 degrees) with pi taken as 3.1415927 is a huge negative number;
    // a square end has no tail wall, not a tiny negative one (printed "-0").
    EXPECT_EQ(cm.w11, 0);

    // The length given in millimetres; also for a mode that no radio button
    // stands for (a damaged file), rather than millimetres taken as centimetres.
    mm.a1 = 60;
    for (int mode : {1, -1, 2}) {
        mm.wingMode = mode;
        EXPECT_DOUBLE_EQ(zum::general_drawing::ToCentimetres(mm, 0.1).l4, 999.9) << mode;
    }
    EXPECT_NEAR(zum::general_drawing::ToCentimetres(mm, 0.1).w11, 80 / std::tan(60 * M_PI / 180), 1e-5);

    // An obtuse crossing is drawn as the mirror of its supplement: the same
    // tail wall, the end faces leaning the other way, the angle printed as
    // entered.
    for (double obtuse : {120.0, -120.0}) {
        mm.a1 = obtuse;
        const zum::general_drawing::SheetData o = zum::general_drawing::ToCentimetres(mm, 0.1);
        EXPECT_DOUBLE_EQ(o.a1, obtuse > 0 ? -60 : 60) << obtuse;
        EXPECT_TRUE(o.obtuse);
        EXPECT_DOUBLE_EQ(o.PrintedCrossingAngle(), 120);
        EXPECT_NEAR(o.w11, 80 / std::tan(60 * M_PI / 180), 1e-5);
    }
    for (double kept : {90.0, 60.0, -60.0, 180.0, 200.0}) {
        mm.a1 = kept;
        EXPECT_DOUBLE_EQ(zum::general_drawing::ToCentimetres(mm, 0.1).a1, kept);
        EXPECT_FALSE(zum::general_drawing::ToCentimetres(mm, 0.1).obtuse);
    }
}
