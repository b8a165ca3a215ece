// The parts of the pit drawing one by one, on the statically linked copy of
// tovik with a recording writer: setters and derived quantities, the
// annotation helpers and the table class.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "pit_drawing/draw_grp.h"
#include "pit_drawing/draw_table.h"
#include "platform/format.h"
#include "tests/common/dimension_runs.h"
#include "tests/pit_drawing/recording_writer.h"
#include "tests/pit_drawing/sample_pit.h"

namespace {

const double kPi = 3.14159265358979323846;

// Opens the protected operations to the tests.
struct Probe : CDrawGrp {
    using CDrawGrp::CheckAngle;
    using CDrawGrp::DimD;
    using CDrawGrp::DimT;
    using CDrawGrp::mfdCalcDbLong;
    using CDrawGrp::mfdCalcDbWidth;
    using CDrawGrp::mfdCalcDch;
    using CDrawGrp::mfdCalcLnAlf;
    using CDrawGrp::mfdCalcZlJj;
    using CDrawGrp::mfnCalcHlNum;
    using CDrawGrp::mfnCalcZlNum;
    using CDrawGrp::mfnTrimData;
    using CDrawGrp::mfvCalcDmFrm;
    using CDrawGrp::mfvCalcHlBays;
    using CDrawGrp::mfvDrawDxd;
    using CDrawGrp::mfvDrawHbJm;
    using CDrawGrp::mfvDrawHbPj;
    using CDrawGrp::mfvDrawMl;
    using CDrawGrp::mfvDrawPm;
    using CDrawGrp::mfvDrawTblGch;
    using CDrawGrp::mfvDrawTblGj;
    using CDrawGrp::mfvDrawTitle;
    using CDrawGrp::mfvGetHblWH;
    using CDrawGrp::mfvSpanShares;
};

// A square crossing, no outer-line widths and no cantilever, so that the
// slide plate is w11 + w12 + 3.5 m long.
void SquarePlate(Probe& p, double plateLength) {
    p.Set_a1(90);
    p.w1 = p.w2 = p.w3 = p.w9 = 0;
    p.w12 = 0;
    p.w11 = plateLength - 3.5;
}

std::vector<RecordedEntity> TextsNamed(const RecordingWriter& writer, const std::string& text) {
    std::vector<RecordedEntity> found;
    for (const auto& e : writer.OfKind("TEXT"))
        if (e.text == text) found.push_back(e);
    return found;
}

}  // namespace

// Setters convert and clamp as the program's codes need.
TEST(PitDrawingClass, SettersStoreTheirCodes) {
    Probe p;
    struct Case {
        int argument, n1, f2, t1;
    };
    for (const Case c : {Case{0, 1, 1, 2}, Case{-3, 1, 1, 2}, Case{1, 1, -1, 1}, Case{4, 4, 1, 2}, Case{7, 7, 1, 2}}) {
        SCOPED_TRACE(c.argument);
        p.Set_n1(c.argument);
        p.Set_f2(c.argument);
        p.Set_t1(c.argument);
        p.Set_t2(c.argument);
        EXPECT_EQ(p.n1, c.n1);
        EXPECT_EQ(p.f2, c.f2);
        EXPECT_EQ(p.t1, c.t1);
        EXPECT_EQ(p.t2, c.t1);
    }
    p.Set_a1(90);
    EXPECT_DOUBLE_EQ(p.a1, kPi / 2);
    p.Set_a11(0.25);
    EXPECT_DOUBLE_EQ(p.a1, 0.25);
    p.SetScale1(200);
    p.SetScale2(25);
    EXPECT_DOUBLE_EQ(p.m_dXFactor1, 5);
    EXPECT_DOUBLE_EQ(p.m_dYFactor1, 5);
    EXPECT_DOUBLE_EQ(p.m_dXFactor2, 40);
    EXPECT_DOUBLE_EQ(p.m_dYFactor2, 40);
}

// The construction defaults, as the program relies on them.
TEST(PitDrawingClass, StartsWithTheDesignDefaults) {
    const Probe p;
    EXPECT_DOUBLE_EQ(p.a1, -42.81 * kPi / 180);
    EXPECT_EQ(p.n1, 4);
    EXPECT_EQ(p.f2, -1);
    EXPECT_EQ(p.t1, 1);
    EXPECT_DOUBLE_EQ(p.f, 67000);
    EXPECT_DOUBLE_EQ(p.m_dScale1, 100);
    EXPECT_DOUBLE_EQ(p.m_dXFactor1, 10);
    EXPECT_DOUBLE_EQ(p.m_dXFactor2, 20);
    EXPECT_DOUBLE_EQ(p.m_dSteelI, 0);
    // 2 x (7 + 0.5) + 2 x (0.45 + 5 + 1) + 0.5
    EXPECT_NEAR(p.mfdCalcDbWidth(), 28.4, 1e-12);
}

TEST(PitDrawingClass, PlateWidthBySpans) {
    Probe p;
    struct Case {
        int spans;
        double width;
    };
    // One span: 2 x 1.45 + 0.5 + 5; two: 2 x 6.45 + 0.5; three: 7.5 + 12.9 + 0.5.
    for (const Case c : {Case{1, 8.4}, Case{2, 13.4}, Case{3, 20.9}}) {
        p.n1 = c.spans;
        EXPECT_NEAR(p.mfdCalcDbWidth(), c.width, 1e-12) << c.spans;
    }
}

// Transverse beams at 3.5 m centres, the last two bays taking the rest.
TEST(PitDrawingClass, TransverseBeamBays) {
    struct Case {
        double clearLength;   // plate length less 0.5
        int beams;
        std::vector<double> bays;
    };
    for (const Case& c : {Case{10.0, 4, {3.0, 3.0, 2.5}}, Case{8.5, 4, {3.0, 2.0, 2.0}}, Case{7.5, 3, {3.0, 3.5}},
                          Case{21.2, 7, {3.0, 3.0, 3.0, 3.0, 3.0, 3.2}}}) {
        SCOPED_TRACE(c.clearLength);
        Probe p;
        SquarePlate(p, c.clearLength + 0.5);
        EXPECT_NEAR(p.mfdCalcDbLong(), c.clearLength + 0.5, 1e-9);
        double last = 0, secondLast = 0;
        EXPECT_EQ(p.mfnCalcHlNum(last, secondLast), c.beams);
        const std::vector<double> bays = p.mfvCalcHlBays();
        ASSERT_EQ(bays.size(), c.bays.size());
        double sum = 0.5 * c.beams;
        for (size_t i = 0; i < bays.size(); ++i) {
            EXPECT_NEAR(bays[i], c.bays[i], 1e-9) << i;
            sum += bays[i];
        }
        // Beams and bays fill the plate exactly.
        EXPECT_NEAR(sum, c.clearLength + 0.5, 1e-9);
    }
}

TEST(PitDrawingClass, LongitudinalBeamsAndSection) {
    Probe p;
    EXPECT_EQ(p.mfnCalcZlNum(), 6);                 // 2 + trunc(27.9 / 6.5)
    EXPECT_NEAR(p.mfdCalcZlJj(5), 5.08, 1e-12);     // 27.9 / 5 - 0.5
    double width = 0, height = 0;
    p.mfvGetHblWH(width, height);
    EXPECT_EQ(width, 1.2);
    EXPECT_EQ(height, 2.0);
    p.t1 = 2;
    p.mfvGetHblWH(width, height);
    EXPECT_EQ(width, 0.7);
    EXPECT_EQ(height, 1.4);

    SquarePlate(p, 10);
    p.w1 = 8, p.w2 = 7, p.w3 = 6, p.w9 = 4, p.w12 = 0.5;
    double o1 = 0, o2 = 0, o3 = 0;
    p.mfvCalcDmFrm(o1, o2, o3);
    EXPECT_NEAR(o1, 21 + 6.5 + 0.5, 1e-9);
    EXPECT_NEAR(o2, o1 - 4, 1e-9);
    EXPECT_NEAR(o3, 0.85 + 5.69 + 0.95, 1e-12);
    // The stroke counts the other end's tail wall twice.
    const double stroke = p.mfdCalcDch();
    p.w12 += 1;
    EXPECT_NEAR(p.mfdCalcDch() - stroke, 2, 1e-9);
}

TEST(PitDrawingHelpers, TrimKeepsValuesApartFromTheLastKept) {
    const Probe p;
    double values[] = {1.0, 1.0005, 1.2, 1.2, 1.2011, 0.5};
    int n = 6;
    EXPECT_EQ(p.mfnTrimData(values, n), 4);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(values[0], 1.0);
    EXPECT_EQ(values[1], 1.2);
    EXPECT_EQ(values[2], 1.2011);
    EXPECT_EQ(values[3], 0.5);
}

// Directions lie in (-pi, pi]; a horizontal line is 0 either way.
TEST(PitDrawingHelpers, LineDirection) {
    const Probe p;
    struct Case {
        double dx, dy, alpha;
    };
    for (const Case c : {Case{1, 0, 0}, Case{-1, 0, 0}, Case{0, 1, kPi / 2}, Case{0, -1, -kPi / 2}, Case{0, 0, -kPi / 2},
                         Case{1, 1, kPi / 4}, Case{-1, 1, 3 * kPi / 4}, Case{-1, -1, -3 * kPi / 4}}) {
        EXPECT_NEAR(p.mfdCalcLnAlf(2, 3, 2 + c.dx, 3 + c.dy), c.alpha, 1e-12) << c.dx << "," << c.dy;
    }
}

// Leaders turn by a quarter only for a cutting edge on the right.
TEST(PitDrawingHelpers, CheckAngle) {
    Probe p;
    struct Case {
        double in, left, right;
    };
    for (const Case c : {Case{0, 0, 0}, Case{kPi / 4, kPi / 4, 3 * kPi / 4}, Case{kPi / 2, kPi / 2, kPi / 2},
                         Case{3 * kPi / 4, 3 * kPi / 4, kPi / 4}, Case{5 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4},
                         Case{7 * kPi / 4, 7 * kPi / 4, 5 * kPi / 4}, Case{2 * kPi + kPi / 4, 2 * kPi + kPi / 4,
                                                                          3 * kPi / 4}}) {
        for (const int side : {-1, 1}) {
            p.f2 = side;
            double a = c.in;
            p.CheckAngle(a);
            EXPECT_NEAR(a, side == -1 ? c.left : c.right, 1e-12) << c.in << " f2=" << side;
        }
    }
}

// A dimension of 2 units at 10 units per metre reads 20 cm, and its value
// moves 35 / 10 along the dimension line, clear of the short line.
TEST(PitDrawingHelpers, ShortDimensionMovesItsValue) {
    RecordingWriter writer;
    Probe p;
    p.DimD(0, 0, 2, 0, 0, 10, 9.5, nullptr, -1);
    const auto texts = writer.OfKind("TEXT");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "20");
    EXPECT_EQ(texts[0].layer, "vosDimDist");
    EXPECT_NEAR(texts[0].xs[0], 1 + 3.5, 1e-9);
    EXPECT_NEAR(texts[0].ys[0], -8 + 0.8, 1e-9);
    // Two extension lines, the dimension line 1.5 short of the offset, two ticks.
    const auto lines = writer.OfKind("PLINE");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NEAR(lines[2].ys[0], -8, 1e-9);
    EXPECT_NEAR(lines[2].xs[1], 2, 1e-9);
}

TEST(PitDrawingHelpers, DimensionTexts) {
    struct Case {
        const char* text;
        double factor;
        const char* expected;
    };
    for (const Case c : {Case{nullptr, 10, "500"}, Case{"顶程", 10, "顶程500"}, Case{"2840", 0, "2840"},
                         Case{"35X20=", 20, "35X20=250"}}) {
        RecordingWriter writer;
        Probe p;
        p.DimD(10, 10, 60, 10, 0, c.factor, 9.5, c.text, 1);
        const auto texts = writer.OfKind("TEXT");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.expected);
        // Long enough never to be moved, also when only the text prints.
        EXPECT_NEAR(texts[0].xs[0], 35, 1e-9);
        EXPECT_TRUE(std::isfinite(texts[0].ys[0]));
    }
}

// The second form's dimension line lies on the side that the cutting edge's
// side and the caller's side give together.
TEST(PitDrawingHelpers, DimensionFollowingTheCuttingEdge) {
    struct Case {
        int f2, side, q;
        double lineY, textY;
    };
    for (const Case c : {Case{-1, -1, 1, -8, -7.2}, Case{1, -1, 1, 8, 7.2}, Case{-1, 1, 1, 8, 8.8},
                         Case{-1, -1, -1, -8, -6.3}}) {
        RecordingWriter writer;
        Probe p;
        p.f2 = c.f2;
        p.DimD(0.0, 0.0, 50.0, 0.0, 0.0, 10.0, 9.5, c.side, nullptr, 1, c.q);
        const auto lines = writer.OfKind("PLINE");
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_NEAR(lines[2].ys[0], c.lineY, 1e-9) << c.f2 << " " << c.side << " " << c.q;
        const auto texts = writer.OfKind("TEXT");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "500");
        EXPECT_NEAR(texts[0].ys[0], c.textY, 1e-9) << c.f2 << " " << c.side << " " << c.q;
    }
}

// A label of several lines: each line its own underline 6 above the last,
// and one vertical joining them at the leader's end. An underline runs
// under its line as the font sets it (a blank 0.364 of the height, a
// Chinese character a square, "a", "b", "c" 0.743, 0.821, 0.648; the width
// factor 0.7) and a text height of 3.5 on past it.
TEST(PitDrawingHelpers, LeaderWithSeveralLines) {
    RecordingWriter writer;
    Probe p;   // f2 = -1: an upward leader has its label on the right
    p.DimT(0, 0, kPi / 2, 10, "一二\nabc\n", 0);
    const auto texts = writer.OfKind("TEXT");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, " 一二");
    EXPECT_EQ(texts[1].text, " abc");
    EXPECT_NEAR(texts[0].ys[0], 10.8, 1e-9);
    EXPECT_NEAR(texts[1].ys[0], 16.8, 1e-9);
    const auto lines = writer.OfKind("PLINE");
    ASSERT_EQ(lines.size(), 4u);   // leader, two underlines, the joining vertical
    EXPECT_NEAR(lines[1].xs[1] - lines[1].xs[0], (0.364 + 2) * 3.5 * 0.7 + 3.5, 1e-9);
    EXPECT_NEAR(lines[2].ys[0], 16, 1e-9);
    EXPECT_NEAR(lines[2].xs[1] - lines[2].xs[0], (0.364 + 0.743 + 0.821 + 0.648) * 3.5 * 0.7 + 3.5, 1e-9);
    EXPECT_NEAR(lines[3].ys[0], 10, 1e-9);
    EXPECT_NEAR(lines[3].ys[1], 16, 1e-9);
}

// A view's title has its two lines under it as wide as it runs as the font
// sets it (height 4.5, width factor 0.7), at the plan's scale and at
// another: a Chinese or full-width character a square, a figure 0.772 of
// the height. Half a square per GBK byte left a title with figures
// underlined short of its ends, and the lines grew with the scale.
TEST(PitDrawingHelpers, ViewTitleUnderlinedAsWideAsItRuns) {
    struct Case {
        const char* title;
        double cells;
    };
    for (const double scale : {100.0, 50.0})
        for (const Case c : {Case{"滑板顶面钢筋布置示意图", 11}, Case{"滑板三角块配筋（1：100）", 10 + 4 * 0.772}}) {
            SCOPED_TRACE(testing::Message() << c.title << " at 1:" << scale);
            RecordingWriter writer;
            Probe p;
            p.SetScale1(scale);
            p.mfvDrawTitle(40, 20, c.title);
            const auto lines = writer.OnLayer("vosTitle");
            ASSERT_EQ(lines.size(), 3u);   // the title, then its two lines
            for (size_t k = 1; k < 3; ++k) {
                EXPECT_NEAR(lines[k].xs[1] - lines[k].xs[0], c.cells * 4.5 * 0.7, 1e-9);
                EXPECT_NEAR((lines[k].xs[1] + lines[k].xs[0]) / 2, 40, 1e-9);
            }
        }
}

// The triangle detail's bar counts and the scratch values for the bar table.
TEST(PitDrawingDetails, TriangleBlockOfTheDefaultPlate) {
    RecordingWriter writer;
    Probe p;
    p.a1 += kPi;   // as the sheet turns it: 137.19 degrees
    double x = 0, y = 0;
    p.mfvDrawHbPj(500, 100, x, y);
    int bars = 0;
    for (const auto& e : writer.OnLayer("vosHbPj"))
        if (e.kind == "PLINE" && e.colour == 5) ++bars;
    EXPECT_EQ(bars, 36 + 39);   // K8 over w = 7.1, K7 over k = 7.66
    EXPECT_EQ(TextsNamed(writer, "35X20=700").size(), 1u);
    EXPECT_EQ(TextsNamed(writer, "38X20=760").size(), 1u);
    EXPECT_NEAR(p.m_dN8Span, 0.5 / 10000, 1e-15);
    EXPECT_GT(p.m_dN7Span, 0);
}

// A square crossing (90 degrees less the thousandth the pit command takes
// off) leaves no corner block: its leg along the axis, 7.1 / tan a1 =
// 0.0001 m, cannot hold a bar. Nothing of the detail is drawn, and the bar
// table has no N7 or N8 rows (rather than a fan 11459156 mm apart, or rows
// of 0 bars).
TEST(PitDrawingDetails, SquareCrossingHasNoCornerBlock) {
    RecordingWriter writer;
    Probe p;
    p.Set_a1(90 - 0.001);
    double x = 1, y = 2;
    p.mfvDrawHbPj(500, 100, x, y);
    EXPECT_TRUE(writer.OnLayer("vosHbPj").empty());
    EXPECT_TRUE(writer.OnLayer("vosDimDist").empty());
    EXPECT_EQ(p.m_dN7Span, 0);
    EXPECT_EQ(p.m_dN8Span, 0);

    // The bar table has no row for a bar that does not exist; the total
    // line follows N6.
    p.mfvDrawTblGj(0, 0, "vosTblgj", 3.5);
    EXPECT_TRUE(TextsNamed(writer, "N7").empty());
    EXPECT_TRUE(TextsNamed(writer, "N8").empty());
    ASSERT_EQ(TextsNamed(writer, "N6").size(), 1u);
    for (const auto& e : writer.OfKind("TEXT")) {
        EXPECT_EQ(e.text.find("△"), std::string::npos) << e.text;
        EXPECT_NE(e.text, "0") << "a row without bars";
        EXPECT_NE(e.text, "0.00") << "a row without bars";
    }
    EXPECT_TRUE(std::isfinite(p.m_dSteelI));
}

// Two unequal spans (the pit command hands over the left span 9.1, the
// right one 6.0 and the right wall 0.45; left wall 0.6, middle wall 0.5):
// each span takes its share of the 18.65 m plate up to the middle wall's
// axis, its own wall and the metre beyond it: 0.25 + 6.0 + 0.45 + 1 = 7.7
// for the right span (the plan's bottom edge, first), 1 + 0.6 + 9.1 + 0.25
// = 10.95 for the left one. Equal spans share the plate equally.
void UnequalPlate(Probe& p) {
    p.a1 = 60 * kPi / 180;
    p.n1 = 2;
    p.l1 = 9.1, p.lr = 6.0;
    p.d4 = 0.6, p.d4r = 0.45, p.d5 = 0.5;
}

// Each side wall has its own tail wall at the cutting edge, its thickness
// over tan a1: 0.6 / tan 60 = 0.34641 beside the left wall, 0.45 / tan 60
// = 0.25981 beside the right one. The plate reaches 2.5 behind the tail
// walls less the walls' margin offsets (d + 1) / tan 60, which leaves
// (w3 + w2 + w1 - w9 + 1) / sin 60 + w12 + 2.5 - 1 / tan 60 whichever wall
// it is measured at; the stroke takes the longer tail wall.
TEST(PitDrawingClass, EachSideWallHasItsOwnTailWall) {
    Probe p;
    UnequalPlate(p);
    const double t = std::tan(p.a1), s = std::sin(p.a1);
    p.w11 = 0.6 / t;
    p.w11r = 0.45 / t;
    const double plate = (p.w3 + p.w2 + p.w1 - p.w9 + 1) / s + p.w12 + 2.5 - 1 / t;
    EXPECT_NEAR(p.mfdCalcDbLong(), plate, 1e-12);
    const double stroke = (p.d2 + p.h4 + p.d3) * p.m1 / s + (p.w1 + p.w2 + p.w3) / s + 0.6 / t + 2 * p.w12 -
                          (p.w10 - 3) / s - p.b2;
    EXPECT_NEAR(p.mfdCalcDch(), stroke, 1e-12);
}

TEST(PitDrawingClass, SpanSharesOfThePlate) {
    Probe p;
    const std::vector<double> four = p.mfvSpanShares();
    ASSERT_EQ(four.size(), 4u);
    for (const double share : four) EXPECT_NEAR(share, 28.4 / 4, 1e-12);
    UnequalPlate(p);
    const std::vector<double> two = p.mfvSpanShares();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NEAR(two[0], 7.7, 1e-12);
    EXPECT_NEAR(two[1], 10.95, 1e-12);
    EXPECT_NEAR(two[0] + two[1], p.mfdCalcDbWidth(), 1e-12);
}

// At 60 degrees (tan 1.7320508) the corner blocks of the two shares differ:
// - the detail draws the widest, 10.95 across and 6.3220 along the axis:
//   K8 = 1 + tr(5 x 10.9) = 55 bars at 20 cm ("54X20=1080"), K7 = 1 +
//   tr(5 x 6.2720) = 32 ("31X20=620"); an equal split (9.325) would draw 47
//   and 27;
// - the back beam stands in two pieces as wide as the shares, the right
//   one first from the bottom edge: 770 and 1095 cm, stepped 7.7 / tan 60 =
//   4.4456 and 10.95 / tan 60 = 6.3220 m (445 and 632 cm);
// - N7 counts 1 + tr(5 x 4.4456) = 23 bars in the right block and 1 + tr(5
//   x 6.3220) = 32 in the left, 55 (an equal split: 2 x 27 = 54); N8 1 +
//   tr(5 x 7.7) = 39 and 1 + tr(5 x 10.95) = 55, 94. Their lengths fall
//   from R = share + 0.75 (N7) and (share - 0.05) / tan + 0.135 (N8) to
//   about 500.5 and 135.0 mm, so that with two hooks of 43 the N7 bars are
//   (8450 + 500.7) / 2 + 86 = 4561.3 and (11700 + 500.5) / 2 + 86 = 6186.2
//   long on average: 23 x 4561.3 + 32 x 6186.2 = 302.87 m, 5507 mm per bar;
//   the N8 bars (4551.7 + 135.0) / 2 + 86 = 2429.4 and (6428.1 + 135.0) / 2
//   + 86 = 3367.6: 39 x 2429.4 + 55 x 3367.6 = 279.96 m, 2978 mm per bar;
// - the lubricated plate area takes both triangles, (7.7² + 10.95²) / 2 /
//   tan 60 = 51.728 m² (an equal split: 50.204) beside L x W.
TEST(PitDrawingDetails, UnequalSpansHaveCornerBlocksOfTheirOwnWidths) {
    RecordingWriter writer;
    Probe p;
    UnequalPlate(p);
    double x = 0, y = 0;
    p.mfvDrawHbPj(500, 100, x, y);
    int bars = 0;
    for (const auto& e : writer.OnLayer("vosHbPj"))
        if (e.kind == "PLINE" && e.colour == 5) ++bars;
    EXPECT_EQ(bars, 55 + 32);
    EXPECT_EQ(TextsNamed(writer, "54X20=1080").size(), 1u);
    EXPECT_EQ(TextsNamed(writer, "31X20=620").size(), 1u);

    writer.Clear();
    p.mfvDrawPm(200, 100, x, y);
    for (const char* piece : {"770", "1095", "445", "632"}) EXPECT_GE(TextsNamed(writer, piece).size(), 1u) << piece;
    EXPECT_TRUE(TextsNamed(writer, "932").empty() && TextsNamed(writer, "933").empty());

    writer.Clear();
    p.mfvDrawTblGj(0, 0, "vosTblgj", 3.5);
    // Column 3 (x 90) the length per bar, 4 (x 110) the count, 5 (x 130)
    // the total; N5 takes rows 5 and 6, one per back-beam piece, so that N7
    // and N8 stand in rows 8 and 9 between y -82 and -102.
    auto cell = [&](int row, double column) {
        for (const auto& e : writer.OnLayer("vosTblgj")) {
            const int r = static_cast<int>(std::floor((-12 - e.ys[0]) / 10)) + 1;
            if (e.kind == "TEXT" && r == row && std::fabs(e.xs[0] - column) < 0.01) return e.text;
        }
        return std::string();
    };
    EXPECT_EQ(cell(8, 110), "55");
    EXPECT_NEAR(std::atof(cell(8, 130).c_str()), 302.87, 0.015);
    EXPECT_EQ(cell(8, 90), "5507");
    EXPECT_EQ(cell(9, 110), "94");
    EXPECT_NEAR(std::atof(cell(9, 130).c_str()), 279.96, 0.015);
    EXPECT_EQ(cell(9, 90), "2978");

    writer.Clear();
    p.mfvDrawTblGch(0, 0, "vosTblgch", 3.5);
    const double area = 51.728 + p.mfdCalcDbLong() * p.mfdCalcDbWidth();
    EXPECT_EQ(TextsNamed(writer, platform::StrFormat("%.0lf", area)).size(), 1u);
}

// Each piece of the back beam has its N5 bars as long as the piece is wide
// less 2 x 0.03 of cover, plus two hooks of 68: 22 bars in a piece of the
// 2.0 x 1.2 beam, 16 in the 1.4 x 0.7 one. By hand, pieces from the plan's
// bottom edge (the right span) up:
// - shares 7.93 (0.3 + 5.93 + 0.7 + 1) and 8.79 (1 + 0.7 + 6.79 + 0.3),
//   small beam: (7.93 - 0.06) x 1000 + 136 = 8006 and 8866, 16 bars each
//   (their mean share would print 8436 x 32);
// - shares 7.7 and 10.95 (the plate above), large beam: 7776 and 11026, 22
//   each;
// - two equal spans of 5.0 with walls of 0.45 and 0.5: W = 13.4, one row
//   of (6.7 - 0.06) x 1000 + 136 = 6776, 2 x 22 = 44 bars.
// N6 follows in the next row; the Φ16 weight is the rows' metres x 1.57824.
TEST(PitDrawingTables, BackBeamPiecesHaveTheirOwnN5) {
    struct Row {
        const char* length;
        const char* count;
    };
    struct Case {
        double l1, lr, d4, d4r, d5;
        int t1;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {6.79, 5.93, 0.7, 0.7, 0.6, 2, {{"8006", "16"}, {"8866", "16"}}},
        {9.1, 6.0, 0.6, 0.45, 0.5, 1, {{"7776", "22"}, {"11026", "22"}}},
        {5.0, 0, 0.45, 0, 0.5, 1, {{"6776", "44"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows[0].length);
        RecordingWriter writer;
        Probe p;
        p.a1 = 60 * kPi / 180;
        p.n1 = 2;
        p.l1 = c.l1, p.lr = c.lr, p.d4 = c.d4, p.d4r = c.d4r, p.d5 = c.d5;
        p.t1 = c.t1;
        p.mfvDrawTblGj(0, 0, "vosTblgj", 3.5);
        auto cell = [&](int row, double column) {
            for (const auto& e : writer.OnLayer("vosTblgj")) {
                const int r = static_cast<int>(std::floor((-12 - e.ys[0]) / 10)) + 1;
                if (e.kind == "TEXT" && r == row && std::fabs(e.xs[0] - column) < 0.01) return e.text;
            }
            return std::string();
        };
        double metresII = 0;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const int row = 5 + static_cast<int>(i);
            EXPECT_EQ(cell(row, 90), c.rows[i].length) << row;
            EXPECT_EQ(cell(row, 110), c.rows[i].count) << row;
            metresII += std::atof(c.rows[i].length) * std::atoi(c.rows[i].count) / 1000;
        }
        EXPECT_EQ(TextsNamed(writer, "N5").size(), 1u);
        const int n6 = 5 + static_cast<int>(c.rows.size());
        EXPECT_EQ(cell(n6, 90), c.t1 == 1 ? "2076" : "1476");
        metresII += std::atof(cell(n6, 130).c_str());
        EXPECT_NEAR(p.m_dSteelII, metresII * 1.57824, 0.01);
    }
}

// The retaining boards cover the back piles above the back beam (2.0 high,
// its top 1.3 over the plate): piles of 4.5 above the plate need
// (W + W / |tan a1|) x 3.2 m2 of boards, piles that end below the beam's
// top none, never a negative area.
TEST(PitDrawingTables, RetainingBoards) {
    for (const double y1 : {4.5, 1.0}) {
        SCOPED_TRACE(y1);
        RecordingWriter writer;
        Probe p;
        p.a1 += kPi;
        p.t1 = 1;
        p.y1 = y1;
        p.mfvDrawTblGch(0, 0, "vosTblgch", 3.5);
        const double w = p.mfdCalcDbWidth();
        const double boards = std::max(0.0, (w + w / std::fabs(std::tan(p.a1))) * (y1 - 1.3));
        // Row 6 of the works table (row edges at -12 - 10 i), column 3 (x from 120 to 150).
        std::string printed;
        for (const auto& e : writer.OnLayer("vosTblgch"))
            if (e.kind == "TEXT" && e.xs[0] > 120 && e.ys[0] < -12 - 50 && e.ys[0] > -12 - 60) printed = e.text;
        EXPECT_EQ(printed, std::to_string(static_cast<long>(std::lround(boards))));
    }
}

// The 1.4 by 0.7 back beam has six tie rows.
TEST(PitDrawingDetails, SmallBackBeamSection) {
    RecordingWriter writer;
    Probe p;
    p.t1 = 2;
    double x = 0, y = 0;
    p.mfvDrawHbJm(0, 0, x, y);
    int ties = 0;
    for (const auto& e : writer.OnLayer("vosHbJm"))
        if (e.kind == "PLINE" && e.colour == 5 && e.width == 0 && e.xs.size() == 2 && e.ys[0] == e.ys[1]) ++ties;
    EXPECT_EQ(ties, 6);
    EXPECT_EQ(writer.OfKind("CIRCLE").size(), 2u * 7);   // N5 at both ends of six ties and the top row
    EXPECT_EQ(TextsNamed(writer, "后背梁截面（1：50）").size(), 1u);
}

// One span: no middle walls, one back-beam span and its single outline.
TEST(PitDrawingDetails, SingleSpanPlan) {
    struct Case {
        int spans;
        int wallLines;   // two side-wall rectangles, front and tail lines, the middle-wall faces
    };
    for (const Case c : {Case{1, 4}, Case{2, 6}, Case{4, 10}}) {
        RecordingWriter writer;
        Probe p;
        p.a1 += kPi;
        p.n1 = c.spans;
        p.mfvDrawMl(0, 0, kPi / 2 + kPi);
        int walls = 0;
        for (const auto& e : writer.OnLayer("vosMl"))
            if (e.kind == "PLINE") ++walls;
        EXPECT_EQ(walls, c.wallLines) << c.spans;
    }
}

// Up to five guide piers 3 m apart; a box shorter than 3 m has none, and
// its label stands one step before the row. The label's leader runs from
// the last pier back over the row, away from the back beam behind it, with
// either cutting edge: the text reaches from the leader's end towards the
// row's start.
TEST(PitDrawingDetails, GuidePiers) {
    struct Case {
        double tailWall;   // the box is this long on a square crossing without outer-line widths
        int piers;
    };
    for (const int side : {1, -1})
        for (const Case c : {Case{2, 0}, Case{9.5, 3}, Case{40, 5}}) {
            SCOPED_TRACE(testing::Message() << "f2 " << side << ", tail wall " << c.tailWall);
            RecordingWriter writer;
            Probe p;
            SquarePlate(p, 10);
            p.f2 = side;
            p.w11 = c.tailWall;
            p.mfvDrawDxd(100, 50, 1);
            EXPECT_EQ(writer.OnLayer("vosDxd").size(), 3u * c.piers);
            const auto label = writer.OnLayer("vosDimText");
            ASSERT_EQ(label.size(), 3u);   // leader, underline, text
            const double lastPier = 100 + 3 * (c.piers - 1) * side * 10;
            EXPECT_NEAR(label[0].xs[0], lastPier, 1e-9);
            EXPECT_NEAR(label[0].ys[0], 50 + 0.23 * 10, 1e-9);
            EXPECT_LT((label[0].xs[1] - lastPier) * side, 0);   // back over the row
            EXPECT_LT((label[1].xs[1] - label[1].xs[0]) * side, 0);
            EXPECT_EQ(label[2].text, side == 1 ? "钢轨导向墩@300 " : " 钢轨导向墩@300");
            EXPECT_EQ(label[2].justification, side == 1 ? 2 : 0);
        }
}

// A cutting edge on the other side mirrors the plan about its start: the
// anchor-beam cells and the box walls land on mirrored points.
TEST(PitDrawingDetails, PlanMirrorsWithTheCuttingEdgeSide) {
    auto outlines = [](int side) {
        RecordingWriter writer;
        Probe p;
        p.a1 += kPi;
        p.f2 = side;
        double x = 0, y = 0;
        p.mfvDrawPm(200, 100, x, y);
        std::vector<std::vector<double>> points;
        for (const char* layer : {"vosPmDash", "vosMl"})
            for (const auto& e : writer.OnLayer(layer)) {
                std::vector<double> coordinates;
                for (size_t i = 0; i < e.xs.size(); ++i) {
                    coordinates.push_back(std::round((side == 1 ? 400 - e.xs[i] : e.xs[i]) * 1000) / 1000);
                    coordinates.push_back(std::round(e.ys[i] * 1000) / 1000);
                }
                points.push_back(coordinates);
            }
        return points;
    };
    const auto left = outlines(-1), right = outlines(1);
    EXPECT_GT(left.size(), 20u);
    EXPECT_EQ(left, right);
}

// Without a bar table first, the works table's steel row reads 0.0 / 0.0;
// after it, the weights of the bar table's total line.
TEST(PitDrawingTables, BarTableWeights) {
    RecordingWriter writer;
    Probe p;
    p.a1 += kPi;
    p.mfvDrawTblGj(0, 0, "vosTblgj", 3.5);
    double phi10 = 0, phi16 = 0;
    for (const auto& e : writer.OnLayer("vosTblgj")) {
        if (e.kind != "TEXT" || e.xs[0] < 125) continue;   // column 5: the totals
        const double total = std::atof(e.text.c_str());
        const double rowY = e.ys[0];
        // Rows 1 to 4, 7, 8 are φ10; rows 5 and 6 Φ16 (row edges at -12 - 10 i).
        const int row = static_cast<int>(std::floor((-12 - rowY) / 10)) + 1;
        (row == 5 || row == 6 ? phi16 : phi10) += total;
    }
    EXPECT_NEAR(p.m_dSteelI, phi10 * 0.6165, 8 * 0.005 * 0.6165);
    EXPECT_NEAR(p.m_dSteelII, phi16 * 1.57824, 2 * 0.005 * 1.57824);
    EXPECT_GT(p.m_dSteelI, 0);
}

// A text over a whole row hides that row's inner vertical pieces only; a
// title of the ten capitals A to J (7.755 of the height as the font sets
// them) at height 8 and width factor 0.5 runs 31.02 and is underlined a
// cell (4) longer, where ten bytes at half a cell each underlined it 24,
// short of its end.
TEST(PitDrawingTables, TableMergesCellsAndDrawsItsTitle) {
    RecordingWriter writer;
    CDrawTable table;
    table.mfvSetLineColor(83);
    table.mfvSetLayer("vosTbl");
    table.mfvSetOrigin(0, 0);
    EXPECT_EQ(table.mfvSetSize({10, 10, 10}, {5, 5, 5, 5, 5, 5}), 3);
    table.mfvSetCellText(1, 0, 1, 6, "total");
    table.mfvCalcGrid();
    EXPECT_EQ(table.m_aHY.size(), 4u);
    // Edges 0 and 6 whole; edges 1 to 5 in two pieces, above and below row 1.
    ASSERT_EQ(table.m_aVX.size(), 2u + 5 * 2);
    EXPECT_EQ(table.m_aVY1[1], 0);
    EXPECT_EQ(table.m_aVY2[1], -10);
    EXPECT_EQ(table.m_aVY1[2], -20);
    EXPECT_EQ(table.m_aVY2[2], -30);
    EXPECT_EQ(table.m_aTextX[0], 15);
    EXPECT_EQ(table.m_aTextY[0], (-10 - 20 - 4) / 2.0);

    struct Case {
        int mode;
        size_t lines;
        double firstY, lastWidth;
    };
    for (const Case c : {Case{0, 4, 0, 0.3}, Case{1, 4, 0, 0.1}, Case{-1, 3, -10, 0.3}}) {
        writer.Clear();
        table.mfvDrawGrid(c.mode);
        const auto lines = writer.OfKind("PLINE");
        std::vector<RecordedEntity> horizontal;
        for (const auto& e : lines)
            if (e.ys[0] == e.ys[1]) horizontal.push_back(e);
        ASSERT_EQ(horizontal.size(), c.lines) << c.mode;
        EXPECT_EQ(horizontal.front().ys[0], c.firstY) << c.mode;
        EXPECT_EQ(horizontal.back().width, c.lastWidth) << c.mode;
    }

    writer.Clear();
    table.mfvDrawTitle("ABCDEFGHIJ");
    const auto underlines = writer.OfKind("PLINE");
    ASSERT_EQ(underlines.size(), 2u);
    EXPECT_NEAR(underlines[0].xs[1] - underlines[0].xs[0], 7.755 * 8 * 0.5 + 4, 1e-9);
    EXPECT_EQ(underlines[0].width, 0.2);
}

namespace {

bool Digits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number a dimension's text prints: a bare number, or a bar field's
// "33X20=660" (its value after the "="); -1 for any other text.
long PrintedValue(const std::string& text) {
    const size_t equals = text.find('=');
    if (equals == std::string::npos) return Digits(text) ? std::stol(text) : -1;
    const size_t times = text.find("X20");
    if (times == std::string::npos || times + 3 != equals || !Digits(text.substr(0, times)) ||
        !Digits(text.substr(equals + 1)))
        return -1;
    return std::stol(text.substr(equals + 1));
}

// The dimensions of a recorded sheet: each value the dimension layer prints,
// with the dimension line written just before it.
std::vector<DimensionPiece> DimensionPieces(const std::vector<RecordedEntity>& entities) {
    std::vector<DimensionPiece> pieces;
    const RecordedEntity* line = nullptr;
    for (const RecordedEntity& e : entities) {
        if (e.layer != "vosDimDist") continue;
        if ((e.kind == "PLINE" || e.kind == "LINE") && e.xs.size() == 2) line = &e;
        const long value = e.kind == "TEXT" ? PrintedValue(e.text) : -1;
        if (value >= 0 && line) pieces.push_back({line->xs[0], line->ys[0], line->xs[1], line->ys[1], value});
    }
    return pieces;
}

}  // namespace

// One rule for every dimension run of the sheet: at every whole crossing
// angle the sheets accept, for one to four spans and two unequal spans
// (9000 and 6000 with walls of 600 and 450), the cutting edge at either end,
// pieces that a chain and its overall dimension (or two chains) both bound
// print the same sum: the beams and bays of section 1-1 (50 + 300 + ... +
// 221 + 50) add up to the overall 1291 under them, and the triangle
// block's cover, bar field and rest (5 + 33X20=660 + 1) to its leg of 666.
// No dimension prints 0.
TEST(PitDrawingDimensions, EveryRunAddsUpAtEveryAngle) {
    const SamplePit kinds[] = {{"", 0, 1, 0, 0, 0, 5000, 7000, 600, 500},
                               {"", 0, 2, 0, 0, 0, 5000, 7000, 600, 500},
                               {"", 0, 3, 0, 0, 0, 5000, 7000, 600, 500},
                               {"", 0, 4, 0, 0, 0, 5000, 7000, 600, 500},
                               {"", 0, 2, 0, 0, 0, 9000, 0, 600, 500, 6000, 450}};
    int compared = 0;
    for (const SamplePit& kind : kinds)
        for (int angle = 30; angle <= 150; ++angle)
            for (int side = 0; side <= 1; ++side) {
                SCOPED_TRACE(testing::Message() << kind.spans << " spans" << (kind.rightSpan_mm > 0 ? " unequal" : "")
                                                << " at " << angle << ", side " << side);
                Probe p;
                p.SetOrgXY(100, 100);
                p.SetScale2(50);
                p.SetScale1(100);
                SamplePit sample = kind;
                sample.angle_deg = angle;
                sample.side = side;
                Fill(p, sample);
                RecordingWriter writer;
                p.mfvDrawTbl();
                const std::vector<DimensionPiece> pieces = DimensionPieces(writer.Entities());
                const RunCheck check = RunsThatDisagree(pieces, 30);
                EXPECT_EQ(check.faults, std::vector<std::string>{});
                for (const DimensionPiece& piece : pieces)
                    EXPECT_GT(piece.printed, 0) << "at (" << piece.ax << ", " << piece.ay << ")";
                compared += check.compared;
            }
    RecordProperty("compared", compared);
    EXPECT_GT(compared, 4 * 1210);
}
