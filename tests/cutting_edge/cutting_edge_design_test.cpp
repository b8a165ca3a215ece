// The cutting-edge data: reading "zum.RJ" and "zum.GT", the list positions
// of the diameters, the first-bar offset, the simplified mode and the
// checks before drawing.
#include <gtest/gtest.h>

#include "core/data_file_lines.h"

#include <cmath>

#include "core/project_globals.h"
#include "core/project_summary.h"
#include "core/site_works_files.h"
#include "cutting_edge/cutting_edge_design.h"
#include "cutting_edge/plan_pen.h"
#include "platform/text_file.h"
#include "tests/cutting_edge/sample_design.h"
#include "tests/support/temp_project.h"

using namespace zum::cutting_edge;

// Without "zum.RJ" nothing is read, not even an existing "zum.GT".
TEST(CuttingEdgeData, NothingReadWithoutItsFile) {
    TempProject project(1);
    ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing()));
    CuttingEdgeDesign d;
    EXPECT_FALSE(ReadCuttingEdgeData(d));
    EXPECT_EQ(d.drawScale, -1.0);
    EXPECT_EQ(d.w9, 0);
    EXPECT_EQ(d.f2, -1);
    EXPECT_EQ(d.o1, 10);
    EXPECT_EQ(d.simplified, 1);
}

// Both files read; the stored scale index 5 is dropped for 1:50; the
// record follows the list positions.
TEST(CuttingEdgeData, ReadsBothFiles) {
    TempProject project(1);
    ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing(120, 0)));
    CuttingEdgeData rj = SampleCuttingEdge();
    rj.scaleIndex = 5;
    ASSERT_TRUE(WriteCuttingEdgeData(rj));
    CuttingEdgeDesign d;
    ASSERT_TRUE(ReadCuttingEdgeData(d));
    EXPECT_EQ(d.a1, 120);
    EXPECT_EQ(d.n1, 1);
    EXPECT_EQ(d.w9, 1500);
    EXPECT_EQ(d.d9, 400);
    EXPECT_EQ(d.f2, 0);
    EXPECT_EQ(d.w12, 800);
    EXPECT_EQ(d.o1, 16);
    EXPECT_EQ(d.simplified, 0);
    EXPECT_EQ(d.o23, 16);
    EXPECT_EQ(d.o27, 8);
    EXPECT_EQ(d.scaleIndex, 0);
    EXPECT_EQ(d.drawScale, 0.02);
    EXPECT_EQ(d.edgeTopBar1Dia, 16);
    EXPECT_EQ(d.edgeTopBar2Dia, 14);
    EXPECT_EQ(d.edgeBottomBarDia, 12);
    EXPECT_EQ(d.edgeStirrupDia, 8);
    EXPECT_EQ(d.farTopDistDia, 12);
    EXPECT_EQ(d.edgeAnchorLen, 1000);
    EXPECT_EQ(d.farStirrupSpacing, 150);
    EXPECT_EQ(d.edgeDistSpacing, 150);
}

// A line that does not parse, or a number that is not finite or far too
// large, refuses the whole file: the fault names the line and nothing is
// read, so no drawing is made from half a file (or from a 1e308 spacing).
TEST(CuttingEdgeData, RefusesAFileWithADamagedLine) {
    struct Case {
        int line;
        const char* text;
    };
    const Case cases[] = {{3, "        0,1000.0000,x"}, {1, "16,1e308,0,0,0,0"}, {5, "nan,0,0,0,0,0,0,0,1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempProject project(1);
        ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
        std::string text;
        ASSERT_TRUE(platform::ReadTextFile(SiteWorksFilePath("zum.RJ"), text));
        auto lines = platform::SplitLines(text);
        ASSERT_GE(lines.size(), 5u);
        lines[c.line - 1] = c.text;
        std::string broken;
        for (const auto& line : lines) broken += line + "\n";
        ASSERT_TRUE(platform::WriteTextFile(SiteWorksFilePath("zum.RJ"), broken));
        CuttingEdgeDesign d;
        const CuttingEdgeDesign before = d;
        std::string fault;
        EXPECT_FALSE(ReadCuttingEdgeData(d, &fault));
        // The file and the line (and for a value outside its range, the
        // value and its bounds before the last line).
        const std::string named = FaultyLineMessage(SiteWorksFilePath("zum.RJ"), c.line);
        const size_t cut = named.rfind('\n') + 1;
        EXPECT_EQ(fault.substr(0, cut), named.substr(0, cut));
        EXPECT_EQ(d.o1, before.o1);
        EXPECT_EQ(d.s1, before.s1);
        EXPECT_EQ(d.o27, before.o27);
    }
}

// Position 13 is φ34 in the stirrup lists and beyond the bar lists.
TEST(CuttingEdgeData, ListPositionsToDiameters) {
    struct Case {
        int CuttingEdgeDesign::*index;
        int position;
        double CuttingEdgeDesign::*diameter;
        double expected;
    };
    const Case cases[] = {
        {&CuttingEdgeDesign::o96Index, 13, &CuttingEdgeDesign::edgeStirrupDia, 34},
        {&CuttingEdgeDesign::o99Index, 0, &CuttingEdgeDesign::farStirrupDia, 6},
        {&CuttingEdgeDesign::o99Index, 15, &CuttingEdgeDesign::farStirrupDia, 40},
        {&CuttingEdgeDesign::o93Index, 12, &CuttingEdgeDesign::edgeTopBar1Dia, 40},
        {&CuttingEdgeDesign::o93Index, 13, &CuttingEdgeDesign::edgeTopBar1Dia, 99},   // unchanged
        {&CuttingEdgeDesign::o97Index, -1, &CuttingEdgeDesign::farTopBarDia, 99},     // unchanged
        {&CuttingEdgeDesign::o90Index, 6, &CuttingEdgeDesign::farBottomDistDia, 25},
        {&CuttingEdgeDesign::o98Index, 1, &CuttingEdgeDesign::farBottomBarDia, 14},
    };
    for (const Case& c : cases) {
        CuttingEdgeDesign d;
        d.*c.diameter = 99;
        d.*c.index = c.position;
        MapDiameterIndices(d);
        EXPECT_EQ(d.*c.diameter, c.expected) << "position " << c.position;
    }
    CuttingEdgeDesign d;
    d.s9 = 175, d.l91 = 900, d.s92 = 125;
    MapDiameterIndices(d);
    EXPECT_EQ(d.farDistSpacing, 175);
    EXPECT_EQ(d.edgeAnchorLen, 900);
    EXPECT_EQ(d.edgeStirrupSpacing, 125);
}

// The first main bar lies what is left of half the box length after whole
// spacings; an odd number of spaces puts a bar at the middle. At a skew the
// middle lies B / tan(a) further from the acute corner, a the acute angle
// (below 89.5 degrees): the mirror bridges at -60 and 120 have the bars of
// the one at 60. Hand check at 60: B / tan 60 = 12000 / 1.73205 = 6928.2,
// h = (9000 + 6928.2) / 2 - 600 = 7364.1, 7364 mod 150 = 14.
TEST(CuttingEdgeData, FirstBarOffset) {
    struct Case {
        int S, L, H1, B;
        double a1;
        int offset;
    };
    const Case cases[] = {
        {150, 7500, 500, 6000, 90, 100},     // 44 spaces, h 3250
        {150, 7650, 500, 6000, 90, 100},     // 45 spaces, 3325 - 75 = 3250
        {150, 7300, 500, 6000, 90, 150},     // 3150 is whole spacings: a spacing, never 0
        {150, 9000, 600, 12000, 60, 14},     // h = (9000 + 6928.2) / 2 - 600 = 7364.1
        {150, 9000, 600, 12000, -60, 14},    // the mirror bridges
        {150, 9000, 600, 12000, 120, 14},
        {150, 9000, 600, 12000, -120, 14},
        {150, 7650, 500, 6000, 90.6, 131},   // just past square: the mirror of 89.4
        {100, 9000, 600, 12000, 89.6, 100},  // square: h 3900
        {150, 7650, 500, 6000, 89.4, 131},   // just skew: f = 62.8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L=" << c.L << " a1=" << c.a1);
        EXPECT_EQ(FirstBarOffset(c.S, c.L, c.H1, c.B, c.a1), c.offset);
    }
}

// Two unequal spans: the bars lie symmetric about the middle wall, as for
// two equal spans, and the span at the cutting-edge end's acute corner
// gives the offset with its own length (outer face of its side wall to the
// middle wall's axis) and wall. The frame of the tests: 17000 long, the
// right span 8000, walls 700 (left) and 500 (right), B 12000, S 150.
// - The left span is laid out as two equal spans of 18000 with walls of
//   700: 16600 / 150 = 110 r 100, 111 spaces (odd); at 90 degrees h = 9000
//   - 700 = 8300, tr(8300 - 75) = 8225, 8225 mod 150 = 125; at 60 h =
//   (18000 + 12000 / tan 60) / 2 - 700 = 11764.1, 11689 mod 150 = 139.
// - The right one as two of 16000 with walls of 500: 15000 / 150 = 100
//   spaces (even); at 90 h = 7500, a whole number of spacings: 150; at 60
//   h = (16000 + 6928.2) / 2 - 500 = 10964.1, 10964 mod 150 = 14.
// The first plan arrangement (a positive angle with the cutting edge on the
// right, or its mirror) has that corner at the right wall, the second at
// the left; without "zum.GT" (no side) the left span. The whole frame at
// 60 would give 14 too, at 90 150: (17000 - 1400) / 150 = 104 spaces, h =
// 7800. Spans of equal length and walls give the equal-span offset.
TEST(CuttingEdgeData, FirstBarOffsetOfTwoUnequalSpans) {
    struct Case {
        double a1;
        int f2;
        double L2, H3;
        int offset;
    };
    const Case cases[] = {
        {90, 1, 8, 0.5, 150},   {90, 0, 8, 0.5, 125},    {90, -1, 8, 0.5, 125},
        {60, 1, 8, 0.5, 14},    {60, 0, 8, 0.5, 139},    {60, -1, 8, 0.5, 139},
        {-60, 0, 8, 0.5, 14},   {-60, 1, 8, 0.5, 139},   {120, 1, 8, 0.5, 139},
        {120, 0, 8, 0.5, 14},   {60, 0, 8.5, 0.7, 14},   {60, 1, 8.5, 0.7, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a1 << " degrees, side " << c.f2 << ", right span " << c.L2);
        CProjectSummary summary;   // no project open: filled here as the structure data would
        summary.m_valid = 1, summary.m_spanCount = 2, summary.m_unequalSpans = 1;
        summary.AF = c.a1, summary.B = 12, summary.L = 17, summary.L2 = c.L2;
        summary.H1 = 0.7, summary.H2 = 0.6, summary.H3 = c.H3;
        CuttingEdgeDesign d;
        d.a1 = c.a1, d.f2 = c.f2;
        EXPECT_EQ(DefaultFirstBarOffset(d, summary, 150), c.offset);
    }
    // Two equal spans take the whole frame.
    CProjectSummary equal;
    equal.m_valid = 1, equal.m_spanCount = 2, equal.AF = 60, equal.B = 12, equal.L = 17, equal.H1 = 0.7;
    CuttingEdgeDesign d;
    d.f2 = 1;
    EXPECT_EQ(DefaultFirstBarOffset(d, equal, 150), FirstBarOffset(150, 17000, 700, 12000, 60));
    EXPECT_EQ(DefaultFirstBarOffset(d, equal, 150), 14);
}

// Metres back to the millimetres they were stored as: 8.001 m x 1000 is
// 8000.999... in binary and must give 8001.
TEST(CuttingEdgeData, WholeMillimetres) {
    for (int mm : {0, 1, 150, 4007, 7650, 8001, 8014, 12000, 19999})
        EXPECT_EQ(WholeMillimetres(mm * 0.001), mm) << mm;
    EXPECT_EQ(WholeMillimetres(0.1505), 150);
}

// Simplified mode: o15 on the cantilever top bars, o16 on every other bar
// of the cutting edge, fill wall and tail wall except the stirrups (o17),
// s2 for their spacings, l6 for the anchorage; o1, s1, o9, s9 as entered.
TEST(CuttingEdgeData, SimplifiedModeOverwritesTheDetailedBars) {
    CuttingEdgeDesign d;
    d.a1 = 60, d.d4 = 600;
    d.o1 = 16, d.o9 = 12, d.s9 = 175;
    MapDiameterIndices(d);
    PrepareForDrawing(d);
    EXPECT_NEAR(d.w11, 600 / std::tan(60 * 0.01745329277777778), 1e-9);
    for (double v : {d.edgeTopBar1Dia, d.edgeTopBar2Dia, d.farTopBarDia}) EXPECT_EQ(v, 12);
    for (double v : {d.edgeStirrupDia, d.farStirrupDia, d.o27}) EXPECT_EQ(v, 8);
    for (double v : {d.edgeTopDistDia, d.edgeBottomDistDia, d.edgeBottomBarDia, d.farTopDistDia,
                     d.farBottomDistDia, d.farBottomBarDia, d.o14, d.o18, d.o19, d.o20, d.o21, d.o22, d.o23, d.o26})
        EXPECT_EQ(v, 10);
    for (double v : {d.edgeDistSpacing, d.edgeStirrupSpacing, d.farDistSpacing, d.farStirrupSpacing, d.s8, d.s12,
                     d.s13, d.s17, d.s20})
        EXPECT_EQ(v, 150);
    EXPECT_EQ(d.edgeAnchorLen, 1000);
    EXPECT_EQ(d.o1, 16);
    EXPECT_EQ(d.o9, 12);
    EXPECT_EQ(d.s9, 175);

    // Detailed mode keeps the record.
    CuttingEdgeDesign detailed = SampleDesign();
    EXPECT_EQ(detailed.edgeTopBar2Dia, 14);
    EXPECT_EQ(detailed.o23, 16);
}

// Two axes that cross at more than 90 degrees one way cross at less than 90
// the other way: the sheet draws the acute angle, signed, and the tail wall
// that makes up its skew has the same width as at that angle.
TEST(CuttingEdgeData, ObtuseCrossingIsDrawnAsItsAcuteAngle) {
    struct Case {
        double entered, drawn;
    };
    for (const Case c : {Case{60, 60}, Case{90, 90}, Case{91, -89}, Case{120, -60}, Case{-120, 60}, Case{-90, -90}}) {
        SCOPED_TRACE(c.entered);
        CuttingEdgeDesign d;
        d.a1 = c.entered, d.d4 = 600;
        PrepareForDrawing(d);
        EXPECT_DOUBLE_EQ(d.a1, c.drawn);
        EXPECT_NEAR(d.w11, 600 / std::tan(std::fabs(c.drawn) * 0.01745329277777778), 1e-9);
        EXPECT_GE(d.w11, -1e-3);   // at 90 degrees a rounding residue of 0
    }
}

// A bar of the plan is cut where it crosses a wall-bar line, from whichever
// side it starts, when it would reach more than 1 beyond it. A bar running
// along the line never crosses it and keeps its length, also when rounding
// leaves its direction a hair off the line: at a square end the cosine of 90
// degrees, with pi taken as 3.1415927, is -2.3e-8, and such a bar used to
// be carried to the line some 1e9 units away.
TEST(CuttingEdgePlan, BarsCutAtAWallBarLine) {
    const double c = std::cos(90 * 0.01745329277777778);
    struct Case {
        const char* what;
        Pt from, dir;
        double length, line;
        Pt end;
    };
    const Case cases[] = {
        {"up across the line", {0, 0}, {0, 1}, 10, 5, {0, 5}},
        {"down across the line", {0, 10}, {0, -1}, 10, 5, {0, 5}},
        {"less than 1 beyond", {0, 0}, {0, 1}, 5.9, 5, {0, 5.9}},
        {"away from the line", {0, 0}, {0, -1}, 10, 5, {0, -10}},
        {"along it, below", {0, 0}, {1, c}, 10, 5, {10, 10 * c}},
        {"along it, below, leaning up", {0, 0}, {1, -c}, 10, 5, {10, -10 * c}},
        {"along it, above", {0, 8}, {-1, c}, 10, 5, {-10, 8 + 10 * c}},
        {"along it, above, leaning down", {0, 8}, {-1, -c}, 10, 5, {-10, 8 - 10 * c}},
        {"skew across", {0, 0}, {0.6, 0.8}, 20, 8, {6, 8}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Pt end = CutAtLine(k.from, k.dir, k.length, k.line);
        EXPECT_NEAR(end.x, k.end.x, 1e-9);
        EXPECT_NEAR(end.y, k.end.y, 1e-9);
    }
}

// A sheet needs positive spacings, slab widths and clear height, an angle
// that is not 0 and a side of 0 or 1; the first value that fails is named
// by its label and file, a detailed spacing in simplified mode as s2.
TEST(CuttingEdgeData, DrawingDataUsable) {
    struct Case {
        const char* what;
        void (*change)(CuttingEdgeDesign&);
        const char* unusable;   // empty: usable
    };
    const Case cases[] = {
        {"sample", [](CuttingEdgeDesign&) {}, ""},
        {"negative angle", [](CuttingEdgeDesign& d) { d.a1 = -45; }, ""},
        {"angle 0", [](CuttingEdgeDesign& d) { d.a1 = 0; }, "角度 a1（zum.GT）为 0"},
        {"no side", [](CuttingEdgeDesign& d) { d.f2 = -1; }, "刃角所在侧 f2（zum.GT）为 -1"},
        {"spacing s1 0", [](CuttingEdgeDesign& d) { d.s1 = 0; }, "间距 s1（zum.RJ）为 0"},
        {"stirrups s92 0", [](CuttingEdgeDesign& d) { d.edgeStirrupSpacing = 0; }, "箍筋间距 s92（zum.RJ）为 0"},
        {"simplified s2 0", [](CuttingEdgeDesign& d) { d.simplified = 1, d.s12 = 0; }, "钢筋间距 s2（zum.RJ）为 0"},
        {"slab w9 0", [](CuttingEdgeDesign& d) { d.w9 = 0; }, "悬臂板 刃角端 宽 w9（zum.GT）为 0"},
        {"slab w10 0", [](CuttingEdgeDesign& d) { d.w10 = 0; }, "悬臂板 非刃角端 宽 w10（zum.GT）为 0"},
        {"clear height 0", [](CuttingEdgeDesign& d) { d.h4 = 0; }, "净高 h4（zum.GT）为 0"},
        {"spacing nan", [](CuttingEdgeDesign& d) { d.s20 = NAN; }, "箍筋间距 s20（zum.RJ）为 nan"},
        // Two unequal spans whose right slabs fill the box's height.
        {"right span with room", [](CuttingEdgeDesign& d) { d.lr = 5000, d.d2r = 700, d.d3r = 800, d.h4r = 4800; },
         ""},
        {"right span without room", [](CuttingEdgeDesign& d) { d.lr = 5000, d.d2r = 3000, d.d3r = 3300, d.h4r = 0; },
         "右跨净高（结构数据）为 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CuttingEdgeDesign d = SampleDesign();
        c.change(d);
        EXPECT_EQ(UnusableDrawingData(d), c.unusable);
        EXPECT_EQ(DrawingDataUsable(d), !*c.unusable);
    }
}

// What the document writes is what the dialog read.
TEST(CuttingEdgeData, FileRecordRoundTrip) {
    TempProject project(1);
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    CuttingEdgeDesign d;
    ASSERT_TRUE(ReadCuttingEdgeData(d));
    ASSERT_TRUE(WriteCuttingEdgeData(CuttingEdgeFileRecord(d)));
    CuttingEdgeDesign again;
    ASSERT_TRUE(ReadCuttingEdgeData(again));
    EXPECT_EQ(again.o94Index, 1);
    EXPECT_EQ(again.s20, 150);
    EXPECT_EQ(again.l91, 1000);
    EXPECT_EQ(CuttingEdgeFileRecord(again).o19, 16);
}
