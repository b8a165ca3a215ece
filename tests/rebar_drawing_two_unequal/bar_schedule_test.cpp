// The bar schedule of two unequal spans and the step files it writes.
//
// The sample frame (two_unequal_project.h): L 16000 with spans L1 7000 and
// L2 9000, B 12000, H 7000, slabs 800 and 900, walls 800 / 800 / 900, top
// haunches 600 x 200 (left) and 750 x 250 (right), bottom fillets 300 x 180
// and 400 x 200, spacings 200 / 150, cover 35, square, counted per metre.
// Bars: stirrups 10, distribution 12, haunch and corner 16, main 25 / 22 /
// 22. Worked by hand: the wall bars lie 22/2 + 12 + 35 + 3 - 2 = 59 from
// the wall face, the slab bars 25/2 + 12 + 35 + 1 = 60.5 from either slab
// face, so the bar layers are 800 - 121 = 679 and 900 - 121 = 779 apart;
// the clear spans are 7000 - 800 - 400 = 5800 and 9000 - 900 - 400 = 7700;
// per metre there are 8 racks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing_two_unequal/two_unequal_project.h"

namespace {

// The values the layout drawing's step leaves for the bar computation (and
// writes to "2ZS.NST"): outer long bars, outer short-bar metres, inner long
// bars, inner short-bar metres, the length of a middle bar.
using LayoutValues = std::vector<double>;

// The schedule of a project after the bar computation.
struct Computed {
    explicit Computed(const TwoUnequalFrame& frame = TwoUnequalFrame(), const RebarDesign& design = RebarDesign(),
                      const LayoutValues& zs = {})
        : project(frame, design), dwg(g_projectBasePath) {
        if (!zs.empty()) {
            double* const kept[] = {&dwg.m_outerLongBarCount, &dwg.m_outerShortBarTotal, &dwg.m_innerLongBarCount,
                                    &dwg.m_innerShortBarTotal, &dwg.m_innerMiddleBarLength};
            for (size_t i = 0; i < zs.size(); ++i) *kept[i] = zs[i];
            dwg.m_longBarValuesWritten = true;   // as the layout step of this drawing leaves them
        }
        dwg.m_scale = 50;
        LoadProject(dwg);
        dwg.CalcBars2U();
    }
    const BarScheduleRow& Row(const std::string& mark) const {
        for (int i = 0; i < dwg.m_rowCount; ++i)
            if (dwg.m_schedule[i].mark == mark) return dwg.m_schedule[i];
        static BarScheduleRow none;
        ADD_FAILURE() << "no row " << mark;
        return none;
    }
    std::string File(const std::string& name) const {
        std::string bytes;
        platform::ReadBinaryFile(name, bytes);
        return bytes;
    }
    TwoUnequalProject project;
    CRebarDrawing dwg;
};

const std::vector<std::string> kMarks = {" N1", " N2", " N3", " N4", " N5", " N6", " N7", " N8", " N9", "N10",
                                         "N11", "x11", "N12", "N13", "N14", "x12", "x13", "x14", "N15", "x15",
                                         "N16", "N17", "N18", "N19", "x16", "x17", "x18", "x19", "N20", "N21",
                                         "N22", "N23", "N24", "N25", "N26", "G27", "G28", "G29", "G30", "G31",
                                         "G32", "G33", "G34", "G35", "G36", "G37", "G38", "G39", "G40", "G41"};

const std::vector<std::string> kAllAuxBars = {"G271", "G281", "G291", "G301", "G311", "G321", "G331", "G341",
                                              "G351", "G361", "G371", "G381", "G391", "G401", "G411"};

}  // namespace

// Fifty rows in a fixed order whatever the design holds, so that G<k> is
// row k + 8; every weight is d x d x total x 0.00616539.
TEST(TwoUnequalBars, RowOrderAndWeights) {
    for (const auto& bars : {std::vector<std::string>{}, kAllAuxBars}) {
        Computed c(TwoUnequalFrame(), WithAuxBars(bars));
        ASSERT_EQ(c.dwg.m_rowCount, 50);
        for (int i = 0; i < 50; ++i) {
            const BarScheduleRow& row = c.dwg.m_schedule[i];
            EXPECT_EQ(row.mark, kMarks[i]);
            EXPECT_NEAR(row.weight, row.diameter * row.diameter * row.totalLength * 0.00616539, 1e-9) << row.mark;
        }
    }
}

// Without auxiliary bars the rows G27 to G41 repeat N26 under their marks;
// the quantity table shows only the bars the design lists.
TEST(TwoUnequalBars, AbsentAuxiliaryBarsRepeatTheRowBefore) {
    Computed c;
    const BarScheduleRow& n26 = c.Row("N26");
    for (int k = 27; k <= 41; ++k) {
        const BarScheduleRow& g = c.dwg.m_schedule[k + 8];
        EXPECT_EQ(g.length, n26.length);
        EXPECT_EQ(g.count, n26.count);
        EXPECT_EQ(g.dims, n26.dims);
        EXPECT_DOUBLE_EQ(g.totalLength, n26.totalLength);
    }
}

// The main bars of the sample frame, worked by hand.
TEST(TwoUnequalBars, MainBarsOfTheSampleFrame) {
    Computed c;
    struct Case {
        const char* mark;
        int d;
        std::vector<std::pair<int, int>> dims;  // dimension number, value
        double length, count, total;
    };
    const Case cases[] = {
        // N1: hooks 4.25 d, legs past the left (200) and right (250) haunch,
        // L - 2 x 59 - 24 d between; 2 x (471 + 106.25) + 950 + 15282 + 1000.
        {" N1", 25, {{1, 106}, {2, 950}, {3, 15282}, {8, 1000}}, 18387, 8, 8 * 18386.5e-3},
        {" N2", 22, {{1, 94}, {2, 15882}}, 16069, 16, 16 * 16069e-3},
        // N3: a = 1600, b = 1850, m1 = 1200, m2 = 1350, t = 679.
        {" N3",
         25,
         {{2, 1541}, {8, 1791}, {5, 3908}, {11, 1879}, {12, 2029}, {9, 1666}, {10, 3266}, {3, 712}},
         17117,
         4,
         4 * 17117.0842e-3},
        {" N7", 22, {{1, 94}, {2, 6879}}, 7066, 48, 48 * 7066e-3},
        // N8 reaches past the left fillet (180), the one bar of its slab.
        {" N8", 25, {{2, 1030}, {3, 15282}}, 18497, 8, 8 * 18496.5e-3},
        // Ties: 28 per rack over both spans, one in each top haunch; the
        // total holds the haunch ties as the stirrup detail lists them, 2
        // in each haunch of a group of two racks: 1080 - 66 I in the left
        // span's two, 1130 - 66 I in the right span's, 2 x (2 x 1080 - 198)
        // + 2 x (2 x 1130 - 198) = 8048 mm a group, 4 groups in 8 racks.
        {"N20", 10, {}, 880, 24 * 8, 24 * 8 * 0.880 + 4 * 8.048},
        {"N21", 10, {}, 980, 26 * 8, 26 * 8 * 980e-3},
        // The right wall is 900 thick: (749 + 849) / 2 + 130.7; 16 + 1 ties
        // in each wall between the haunch and the fillet.
        {"N22", 10, {{9, 849}}, 929, 34 * 8, 34 * 8 * 929e-3},
        {"N23", 10, {}, 879, 16 * 8, 16 * 8 * 879e-3},
        // Distribution bars across the 11916 between the covers, per metre.
        {"N24", 12, {{1, 51}, {2, 11916}}, 12018, 158, 158 * 12018e-3 / 12},
        {"N25", 12, {{2, 11916}}, 12018, 23 + 31 + 29 + 38 + 4, 125 * 12018e-3 / 12},
        {"N26", 12, {{2, 11916}}, 12018, 132 + 20 + 90, 242 * 12018e-3 / 12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mark);
        const BarScheduleRow& row = c.Row(k.mark);
        EXPECT_EQ(row.diameter, k.d);
        for (const auto& dim : k.dims) EXPECT_EQ(row.dims[dim.first - 1], dim.second) << "dim" << dim.first;
        EXPECT_EQ(row.length, k.length);
        EXPECT_EQ(row.count, k.count);
        EXPECT_NEAR(row.totalLength, k.total, 1e-6);
    }
}

// Racks: one per 125 mm of the counted width, alternating; a metre counts 8.
TEST(TwoUnequalBars, RackCounts) {
    struct Case {
        const char* counting;
        double B;
        double n3, n5, n7;
    };
    for (const Case k : {Case{"MI", 12000, 4, 4, 48}, Case{"Q", 1000, 4, 4, 48}, Case{"Q", 1875, 8, 7, 90}}) {
        SCOPED_TRACE(k.B);
        TwoUnequalFrame frame;
        frame.counting = k.counting;
        frame.B = k.B;
        Computed c(frame);
        EXPECT_EQ(c.Row(" N3").count, k.n3);
        EXPECT_EQ(c.Row(" N5").count, k.n5);
        EXPECT_EQ(c.Row(" N7").count, k.n7);
    }
}

// The bar axes handed to the section ("2JGS.NST"): skew in radians, left
// haunch angle, wall and slab offsets, layer distances.
TEST(TwoUnequalBars, BarAxesFile) {
    struct Case {
        const char* placement;
        int distribution;
        const char* axes;
    };
    // A distribution bar of 12 (below 12.1) saves 2 mm; placed inside the
    // main bars ("N") it leaves the offsets at cover + half the bar + 1.
    const Case cases[] = {
        {"Y", 12, "1.570800,0.321751,59.000000,60.500000,60.500000,679.000000,779.000000"},
        {"Y", 14, "1.570800,0.321751,63.000000,64.500000,64.500000,671.000000,771.000000"},
        {"N", 12, "1.570800,0.321751,47.000000,48.000000,48.000000,704.000000,804.000000"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.axes);
        TwoUnequalFrame frame;
        frame.placement = k.placement;
        RebarDesign design;
        design.line1 = {10, k.distribution, k.distribution, k.distribution, 16, 16};
        Computed c(frame, design);
        EXPECT_EQ(c.File("2JGS.NST"), k.axes);
    }
}

// Where the haunch and corner bars reach ("2N10.NST"): the leg of N12 is a
// third of the truncated leg of N11 (1669 / 3), not truncated again; the
// steps of the haunch bars are a thirtieth of the haunch, at most 800 (a
// haunch of 2700 in a left span of 10 m, which leaves the cranked slab bars
// their room beside it).
TEST(TwoUnequalBars, HaunchBarFile) {
    TwoUnequalFrame frame;
    frame.A1 = 780;
    frame.A2 = 600;
    Computed c(frame);
    const std::string file = c.File("2N10.NST");
    EXPECT_EQ(file.substr(0, file.find(',')), "959.000000");
    EXPECT_NE(file.find(",1669.000000,1789.000000,556.333333,596.333333,"), std::string::npos) << file;
    EXPECT_EQ(file.substr(file.size() - 21), "260.000000,200.000000");
    EXPECT_EQ(std::count(file.begin(), file.end(), ','), 14);

    frame.A1 = 2700;
    frame.L = 20000, frame.L1 = 10000, frame.L2 = 10000;
    Computed capped(frame);
    EXPECT_DOUBLE_EQ(capped.dwg.m_haunchBars2U.n16Step, 800);
}

// The widening flags of the quantity table ("2TTT.NST"): 28 ties per rack
// (spacing 200, 2.4 x 200 each) at 8 racks, one tie per top haunch; 25 ties
// at 400 racks (spacing 220, B 50010) exceed 9999, 33 at 303 racks (170,
// B 37900) do not. A length of exactly 10000 m widens the length column.
TEST(TwoUnequalBars, QuantityTableWidening) {
    struct Case {
        double ZB, B;
        const char* counting;
        LayoutValues zs;
        const char* flags;
    };
    const Case cases[] = {
        {200, 12000, "MI", {}, "0,0,32"},
        {220, 50010, "Q", {}, "1,0,1600"},
        {170, 37900, "Q", {}, "0,0,1818"},
        {200, 12000, "Q", {0, 10000, 0, 0, 0}, "0,1,384"},
        {200, 12000, "Q", {0, 9999.99, 0, 0, 0}, "0,0,384"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.flags);
        TwoUnequalFrame frame;
        frame.ZB = k.ZB;
        frame.B = k.B;
        frame.counting = k.counting;
        if (!k.zs.empty()) {
            frame.AF = 60;
            frame.layout = "ZH";
        }
        Computed c(frame, RebarDesign(), k.zs);
        EXPECT_EQ(c.File("2TTT.NST"), k.flags);
        // The quantity table takes the same values from the drawing object.
        const CRebarDrawing& d = c.dwg;
        EXPECT_EQ(platform::StrFormat("%.0lf,%.0lf,%.0lf", d.m_countWidening, d.m_lengthWidening, d.m_tableHaunchTies2U),
                  k.flags);
    }
}

// Slab bars laid square to a skew frame ("ZH") take their counts from the
// layout drawing ("2ZS.NST"): long bars across the width, the short bars'
// metres added; without inner long bars the middle bars stand for N25.
// Other layouts never take them.
TEST(TwoUnequalBars, DistributionBarsOfTheLayoutDrawing) {
    TwoUnequalFrame frame;
    frame.AF = 60;
    frame.layout = "ZH";
    {
        Computed c(frame, RebarDesign(), {92, 356.14, 0, 123.45, 4321});
        const BarScheduleRow& n24 = c.Row("N24");
        EXPECT_EQ(n24.count, 92);
        EXPECT_EQ(n24.dims[1], 11916);
        EXPECT_NEAR(n24.totalLength, (12018 * 92 * 0.001 + 356.14) / 12, 1e-9);
        const BarScheduleRow& n25 = c.Row("N25");
        EXPECT_EQ(n25.count, 0);
        EXPECT_EQ(n25.length, 4321);
        EXPECT_NEAR(n25.totalLength, 123.45 / 12, 1e-9);
    }
    {
        Computed c(frame, RebarDesign(), {92, 356.14, 60, 123.45, 0});
        EXPECT_EQ(c.Row("N25").count, 60);
        EXPECT_NEAR(c.Row("N25").totalLength, (12018 * 60 * 0.001 + 123.45) / 12, 1e-9);
    }
    // "Z0" counts as it always does, whatever values lie there.
    frame.AF = 90;
    frame.layout = "Z0";
    Computed square(frame, RebarDesign(), {92, 356.14, 0, 123.45, 4321});
    EXPECT_EQ(square.Row("N24").count, 158);
    EXPECT_EQ(square.Row("N25").count, 125);
}

// "ZH" without the layout drawing's values (it was refused or could not be
// written): the faces are counted as for the other layouts, not as empty,
// whatever "2ZS.NST" an earlier drawing left.
TEST(TwoUnequalBars, LayoutDrawingMissing) {
    TwoUnequalFrame frame;
    frame.AF = 60;
    frame.layout = "ZH";
    Computed c(frame);
    platform::WriteTextFile("2ZS.NST", "92,356.14,0,123.45,4321");
    c.dwg.CalcBars2U();
    // 11916 / sin 60 across the skew; the wall offset along the skew is
    // rounded: 59 / 0.866 = 68.13 -> 68, so 2 x int((16000 - 136) / 200).
    EXPECT_EQ(c.Row("N24").count, 158);
    EXPECT_EQ(c.Row("N24").dims[1], 13759);
    EXPECT_EQ(c.Row("N25").count, 125);
}

// The auxiliary bars of both spans: a corner bar's legs and runs are the
// means of the two spans (the last dimensions keep the right span's); the
// straight bottom bar is 1.5 times a quarter of the span between the
// fillets in each span, at least 1000 mm (which a span whose bottom slab
// of 900 leaves its cranked bars their room never falls to: (5800 - 960)
// / 4 x 1.5 = 1815 on the left, (7700 - 1200) / 4 x 1.5 = 2437.5 on the
// right).
TEST(TwoUnequalBars, AuxiliaryBars) {
    TwoUnequalFrame frame;
    Computed c(frame, WithAuxBars(kAllAuxBars));
    // G27, d 20: legs 250 + 800 + 350 - 240 = 1160 (right), 1110 (left);
    // runs 750 + 900 + 250 - 240 = 1660 (right), 1410 (left).
    const BarScheduleRow& g27 = c.Row("G27");
    EXPECT_EQ(g27.dims[9], 1160);
    EXPECT_EQ(g27.dims[1], 1135);
    EXPECT_EQ(g27.dims[8], 1660);
    EXPECT_EQ(g27.dims[2], 1535);
    EXPECT_EQ(g27.length, 376 + 170 + 1535 + 1135);
    EXPECT_EQ(g27.count, 8);
    // G33, d 18: 153 of hooks and the mean of the two spans' pieces.
    const BarScheduleRow& g33 = c.Row("G33");
    EXPECT_EQ(g33.dims[1], 1815);
    EXPECT_EQ(g33.dims[8], 1815);
    EXPECT_EQ(g33.dims[9], 2438);
    EXPECT_EQ(g33.length, 153 + 2126);
    // The middle-wall ties reach past the haunch or fillet of their side.
    EXPECT_EQ(c.Row("G38").dims[1], 200 + 800 + 500);
    EXPECT_EQ(c.Row("G40").dims[1], 250 + 800 + 300);
    EXPECT_EQ(c.Row("G39").dims[1], 180 + 900 + 300);
}
