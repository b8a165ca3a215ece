// The two-equal-span bar schedule and the intermediate files it writes,
// worked by hand for the sample frame of two_equal_project.h.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing_two_equal/two_equal_project.h"

namespace {

// The schedule of a project after the bar computation.
struct Computed {
    explicit Computed(const TwoSpanFrame& frame = TwoSpanFrame(), const TwoSpanDesign& design = TwoSpanDesign())
        : project(frame, design), dwg(g_projectBasePath) {
        dwg.m_scale = 50;
        LoadProject(dwg);
        dwg.CalcBars2();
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
    TwoSpanProject project;
    CRebarDrawing dwg;
};

TwoSpanDesign WithAuxBars(std::vector<std::string> bars) {
    TwoSpanDesign design;
    design.auxBars = std::move(bars);
    return design;
}

}  // namespace

// 42 rows in a fixed order, so that the row of G<k> is row k: one-digit
// marks carry a leading blank, N7' is stored as "N71".
TEST(TwoEqualBars, RowOrderAndWeights) {
    for (const auto& bars : {std::vector<std::string>{}, AllTwoSpanAuxBars()}) {
        Computed c(TwoSpanFrame(), WithAuxBars(bars));
        ASSERT_EQ(c.dwg.m_rowCount, 42);
        const char* const marks[] = {" N1", " N2", " N3", " N4", " N5", " N6", " N7", "N71", " N8",
                                     " N9", "N10", "N11", "N12", "N13", "N14", "N15", "N16", "N17",
                                     "N18", "N19", "N20", "N21", "N22", "N23", "N24", "N25", "N26"};
        for (int i = 0; i < 27; ++i) EXPECT_EQ(c.dwg.m_schedule[i].mark, marks[i]);
        for (int k = 27; k <= 41; ++k) EXPECT_EQ(c.dwg.m_schedule[k].mark, "G" + std::to_string(k));
        for (int i = 0; i < 42; ++i) {
            const BarScheduleRow& r = c.dwg.m_schedule[i];
            EXPECT_NEAR(r.weight, r.diameter * r.diameter * r.totalLength * 0.00616539, 1e-9) << r.mark;
        }
    }
}

// Rows worked out by hand: L0 = (12000 - 1400 - 600) / 2 = 5000, eight racks
// per metre, stirrup pitch 2.4 x 200 = 480.
TEST(TwoEqualBars, SampleRows) {
    Computed c(TwoSpanFrame(), WithAuxBars(AllTwoSpanAuxBars()));
    struct Case {
        const char* mark;
        int diameter;
        std::vector<int> dims;
        double length, count, total;
    };
    const Case cases[] = {
        // hooks 106.25, legs 700 + 200 + 750 - 300 = 1350, 12000 - 118 - 600 = 11282;
        // 2 x (R(18.8496 x 25) = 471 + 106.25 + 1350) + 11282 = 15136.5 for each of 8 racks
        {" N1", 25, {106, 1350, 11282}, 15137, 8, 121.092},
        {" N2", 22, {94, 11882, 11282}, 12069, 16, 193.104},
        // bends 700 + 600 + 200 - 59 = 1441 from the wall bar, inclines 1.41443 x 579 - 248.5,
        // field 6000 - 1500 - 1100 - 1737 - 497 = 1166, over the middle wall 2 x (1100 + 579)
        {" N3", 25, {106, 1441, 570, 1166, 3358}, 12951, 4, 4 * 12951.313295615277 * 0.001},
        {" N7", 22, {94, 5879}, 6066, 32, 194.112},
        // the cranked wall bar: 2 T(414.69) + 2 (93.5 + 600 + 700 + 350 - 264) + 5879
        {"N71", 22, {94, 5879, 1386}, 9666, 16, 154.656},
        {" N8", 25, {106, 1400, 11282}, 15237, 8, 121.892},
        // P = 150 + 800 - 121 = 829: 1.4142 P - 79.52; 600 - 2 (79.52 + 60.5 - 400)
        {" N9", 16, {68, 1093, 1120}, 3744, 8, 8 * 3743.6636 * 0.001},
        {"N11", 16, {68, 2036}, 2172, 16, 34.7535112},
        {"N13", 16, {68, 1042}, 1178, 16, 18.853968},
        {"N15", 16, {68, 3129}, 3265, 16, 52.2358200922773},
        {"N19", 16, {68, 774}, 910, 16, 14.557237598845955},
        // R(130.7 + 700 - 50) per stirrup, 2 (10 - 2) per rack; the total holds the
        // haunch stirrups of the detail, 2 T(600 / 400) = 2 in each of four
        // haunches of a group of two racks, 650 + 200 + 57 + 73 - 66 I long:
        // 4 x (2 x 980 - 66 x 3) = 7048 mm a group, 4 groups in 8 racks
        {"N20", 10, {}, 781, 128, 128 * 0.781 + 4 * 7.048},
        {"N21", 10, {}, 881, 144, 144 * 881 * 0.001},
        {"N22", 10, {}, 781, 240, 240 * 781 * 0.001},
        {"N23", 10, {}, 681, 112, 112 * 681 * 0.001},
        // 2 R(11882 / 200) = 118 bars of 102 + 11916, per metre of a 12 m wide bridge
        {"N24", 12, {51, 11916}, 12018, 118, 118 * 12018 * 0.001 / 12},
        // 2 (R(3800 / 200) + R(5000 / 200)) + 4 = 92
        {"N25", 12, {51, 11916}, 12018, 92, 92 * 12018 * 0.001 / 12},
        // 4 R(600 / 200) + 4 + 4 (a boss) + 4 R(4150 / 150) + 4 + 2 R(6000 / 150) - 2 = 214
        {"N26", 12, {51, 11916}, 12018, 214, 214 * 12018 * 0.001 / 12},
        {"G27", 20, {85, 1510, 1810}, 3867, 8, 30.936},
        {"G33", 18, {77, 1463}, 1616, 8, 12.924},
        {"G37", 20, {85, 5879}, 6049, 8, 48.392},
        {"G38", 16, {68, 1400}, 1536, 4, 6.144},
        {"G39", 16, {68, 1250}, 1386, 4, 5.544},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mark);
        const BarScheduleRow& r = c.Row(k.mark);
        EXPECT_EQ(r.diameter, k.diameter);
        for (size_t i = 0; i < k.dims.size(); ++i) EXPECT_EQ(r.dims[i], k.dims[i]) << i;
        EXPECT_EQ(r.length, k.length);
        EXPECT_EQ(r.count, k.count);
        EXPECT_NEAR(r.totalLength, k.total, 1e-9);
    }
    // A row sets only the dimensions of its rule: the wall bar carries the
    // cranks of the bottom-slab bent bar N6, the stirrups those of N19.
    EXPECT_EQ(c.Row(" N7").dims[2], c.Row(" N6").dims[2]);
    EXPECT_EQ(c.Row(" N7").dims[4], 2200);
    EXPECT_EQ(c.Row("N23").dims, c.Row("N19").dims);
    // G29 sets no hook: it keeps G28's 4.25 x 18; its cranks over the middle
    // wall are 2 (300 + 600 + 200 - 579) apart.
    EXPECT_EQ(c.Row("G29").dims[0], 77);
    EXPECT_EQ(c.Row("G29").dims[1], 300);
    EXPECT_EQ(c.Row("G29").dims[3], 1042);
}

// "2JGS.NST": skew (radians), haunch angle, the axis distances and the
// layer gaps; "2N10.NST": the haunch and corner bars of the section;
// "2TTT.NST": the widening flags and the haunch stirrups of the bridge;
// all three on one line without a line end.
TEST(TwoEqualBars, IntermediateFiles) {
    Computed c;
    EXPECT_EQ(c.File("2JGS.NST"), "1.570800,0.321751,59.000000,60.500000,60.500000,579.000000,679.000000");
    // P = 829; T(560.48 + 79.52 + 829) = 1469; T(x) of the middle haunch bar;
    // F = T(1439.75); F / 3 = 479.7; Z cos, Z sin of the corner haunch bar; ks = 200
    EXPECT_EQ(c.File("2N10.NST"), "829,1469,2627,1439,480,2968,989,200");
    EXPECT_EQ(c.File("2TTT.NST"), "0,0,32");
    EXPECT_EQ(c.dwg.m_rackCount, 8);
    EXPECT_EQ(c.dwg.m_aWall, 59);
    EXPECT_EQ(c.dwg.m_topLayerGap, 579);
    // The skew in radians beside the degrees of the project, which stay.
    EXPECT_NEAR(c.dwg.m_afRad, 1.5708, 1e-12);
    EXPECT_EQ(c.dwg.m_AF, 90);
    // The project stays as the file holds it: no boss copied over a haunch.
    EXPECT_EQ(c.dwg.m_A2, 0);
    EXPECT_EQ(c.dwg.m_B2, 0);
    EXPECT_EQ(c.dwg.m_A3, 400);
    EXPECT_EQ(c.dwg.m_B3, 150);
}

// Rack counts: one rack per 125 mm of the counted width, truncated; an odd
// count gives the alternating bars h and h + 1 racks.
TEST(TwoEqualBars, RackCounts) {
    struct Case {
        const char* mode;
        double B;
        std::map<std::string, double> counts;
    };
    const Case cases[] = {
        {"MI", 3000, {{" N1", 8}, {" N3", 4}, {" N5", 4}, {"G28", 8}, {"G27", 8}, {"G39", 4}}},
        {"Q", 1125, {{" N1", 9}, {" N3", 5}, {" N4", 5}, {"G30", 5}, {"G35", 5}, {"G39", 5}, {"G41", 5},
                     {" N5", 4}, {" N6", 4}, {"G29", 4}, {"G34", 4}, {"G38", 4}, {"G40", 4},
                     {"G28", 8}, {"G36", 8}, {"G27", 10}, {"G31", 10}, {"G32", 10}, {"G33", 10}, {"G37", 10}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.B);
        TwoSpanFrame frame;
        frame.counting = k.mode;
        frame.B = k.B;
        Computed c(frame, WithAuxBars(AllTwoSpanAuxBars()));
        for (const auto& [mark, count] : k.counts) EXPECT_EQ(c.Row(mark).count, count) << mark;
    }
}

// The quantity table widens its count column for a count of five digits
// (2 R(L0 / S) n above 9999) and its total column for a total of 10000 m.
TEST(TwoEqualBars, WideningFlags) {
    struct Case {
        double B;
        const char* flags;
    };
    // 20 stirrups a rack: 499 racks give 9980, 500 give 10000; at 720 racks
    // the bottom stirrups reach 880.7 x 14400 / 1000 = 12682 m.
    for (const Case k : {Case{62400, "0,0,1996"}, Case{62500, "1,0,2000"}, Case{90000, "1,1,2880"}}) {
        SCOPED_TRACE(k.B);
        TwoSpanFrame frame;
        frame.counting = "Q";
        frame.B = k.B;
        Computed c(frame);
        EXPECT_EQ(c.File("2TTT.NST"), k.flags);
    }
}

// The layout "XE" counts the slab bars with the spacing along the skew,
// truncated: T(150 / sin 60) = 173 (the single span rounds); the wall bars'
// distance is measured along the skew too.
TEST(TwoEqualBars, SkewSpacing) {
    TwoSpanFrame frame;
    frame.layout = "XE";
    frame.AF = 60;
    frame.ZB = 150;
    Computed c(frame);
    // The spacing along the skew is the computation's; the project keeps its own.
    EXPECT_EQ(c.dwg.m_ZB, 150);
    EXPECT_EQ(c.dwg.m_aWall, 68);
    // 2 R((12000 - 136) / 173) = 2 x 69; the bars run along the skew: T(11916 / sin 60)
    EXPECT_EQ(c.Row("N24").count, 138);
    EXPECT_EQ(c.Row("N24").dims[1], 13759);
    // 2 (R(3800 / 173) + R(5000 / 173)) + 4 = 2 (22 + 29) + 4
    EXPECT_EQ(c.Row("N25").count, 106);
}

// Without a bottom boss length the wall distribution bars N26 lose the four
// bars of the bosses.
TEST(TwoEqualBars, WallDistributionBarsWithoutBoss) {
    TwoSpanFrame frame;
    frame.A3 = 0;
    Computed c(frame);
    // 4 R(600 / 200) + 4 + 4 R(4150 / 150) + 4 + 2 R(40) - 2
    EXPECT_EQ(c.Row("N26").count, 16 + 116 + 78);
}

// Auxiliary bars the design did not choose still have their rows; they
// carry the row before over, under their own mark.
TEST(TwoEqualBars, AbsentAuxiliaryBarsCarryOver) {
    Computed none;
    const BarScheduleRow& n26 = none.Row("N26");
    for (int g = 27; g <= 41; ++g) {
        const BarScheduleRow& row = none.dwg.m_schedule[g];
        EXPECT_EQ(row.diameter, n26.diameter) << g;
        EXPECT_EQ(row.length, n26.length) << g;
        EXPECT_EQ(row.count, n26.count) << g;
        EXPECT_EQ(row.dims, n26.dims) << g;
    }
    Computed some(TwoSpanFrame(), WithAuxBars({"G304", "G384"}));
    EXPECT_EQ(some.Row("G31").length, some.Row("G30").length);
    EXPECT_EQ(some.Row("G38").length, 1536);
    EXPECT_EQ(some.Row("G41").length, 1536);
}

// The "ZH" layout takes the slab distribution bars from the longitudinal-bar
// layout (m_longBarValues2, "2ZS.NST"): counts, short-bar totals and the
// equal bars' length.
TEST(TwoEqualBars, LongitudinalLayoutValues) {
    TwoSpanFrame frame;
    frame.layout = "ZH";
    frame.AF = 75;
    frame.counting = "Q";
    TwoSpanProject project(frame);
    struct Case {
        std::array<double, 5> values;
        double n24Count, n24Total, n25Count, n25Total, n25Length;
    };
    // B - 2 x 35 - 12 - 2 = 11916 long bars with hooks of 51
    const Case cases[] = {
        {{120, 12.5, 150, 7.25, 0}, 120, 12018 * 120 * 0.001 + 12.5, 150, 12018 * 150 * 0.001 + 7.25, 12018},
        // no long bars on the inner faces: the equal bars stand for them
        {{120, 12.5, 0, 3.5, 2500}, 120, 12018 * 120 * 0.001 + 12.5, 0, 3.5, 2500},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.values[2]);
        CRebarDrawing dwg(g_projectBasePath);
        dwg.m_scale = 50;
        LoadProject(dwg);
        // As the layout step of this drawing leaves them.
        dwg.m_longBarValues2 = k.values;
        dwg.m_longBarValuesWritten = true;
        dwg.CalcBars2();
        const BarScheduleRow& n24 = dwg.m_schedule[24];
        const BarScheduleRow& n25 = dwg.m_schedule[25];
        EXPECT_EQ(n24.count, k.n24Count);
        EXPECT_NEAR(n24.totalLength, k.n24Total, 1e-9);
        EXPECT_EQ(n24.dims[1], 11916);
        EXPECT_EQ(n25.count, k.n25Count);
        EXPECT_NEAR(n25.totalLength, k.n25Total, 1e-9);
        EXPECT_EQ(n25.length, k.n25Length);
    }
}
