// The three-span bar schedule and the step files the bar computation writes.
//
// The sample frame (three_span_project.h): L 20000 = 2 x 6000 + 8000, B
// 12000, H 6000, slabs 700 and 800, walls 700 and 600, top haunches 600 x 200
// (edge spans) and 900 x 300 (middle span), bottom fillets 150 x 150,
// spacings 200/150, cover 35, per metre of bridge (8 racks), square; stirrups
// 10, distribution bars 12, haunch and corner bars 16, main bars 25/22/22.
// Worked by hand: the wall bars lie 22/2 + 12 + 35 + 1 = 59 from the wall
// face, the slab bars 25/2 + 12 + 35 + 1 = 60.5 from either slab face; the
// slab bar layers are 579 (top) and 679 (bottom) apart; clear spans 5000
// and 7400.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <algorithm>
#include <vector>

#include "core/project_globals.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/schedule_shapes.h"
#include "tests/rebar_drawing_three_span/three_span_project.h"

namespace {

// The schedule of a project after the bar computation.
struct Computed {
    explicit Computed(const ThreeSpanFrame& frame = ThreeSpanFrame(), const ThreeSpanDesign& design = ThreeSpanDesign(),
                      const std::vector<double>& layoutValues = {})
        : project(frame, design), dwg(g_projectBasePath) {
        // As the layout drawing of the same drawing would have left them.
        if (!layoutValues.empty()) {
            std::copy(layoutValues.begin(), layoutValues.end(), dwg.m_layoutValues3.begin());
            dwg.m_longBarValuesWritten = true;
        }
        dwg.m_scale = 50;
        LoadProject(dwg);
        dwg.CalcBars3();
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
    ThreeSpanProject project;
    CRebarDrawing dwg;
};

ThreeSpanDesign WithAuxBars(std::vector<std::string> bars) {
    ThreeSpanDesign design;
    design.auxBars = std::move(bars);
    return design;
}

ThreeSpanFrame Whole(double B) {
    ThreeSpanFrame frame;
    frame.counting = "Q";
    frame.B = B;
    return frame;
}

}  // namespace

// 46 rows in a fixed order, so that the row of G<k> is row k; one-digit
// marks carry a leading blank and N9' is stored as "N91". A total is single
// x count in metres (but the top-slab ties'), a weight d x d x total x
// 0.00616539.
TEST(ThreeSpanBars, RowOrderTotalsAndWeights) {
    Computed c(ThreeSpanFrame(), WithAuxBars({"G281", "G351"}));
    const std::vector<std::string> marks = {
        " N1", " N2", " N3", " N4", " N5", " N6", " N7", " N8", " N9", "N91", "N10", "N11", "N12", "N13", "N14", "N15",
        "N16", "N17", "N18", "N19", "N20", "N21", "N22", "N23", "N24", "N25", "N26", "N27", "G28", "G29", "G30", "G31",
        "G32", "G33", "G34", "G35", "G36", "G37", "G38", "G39", "G40", "G41", "G42", "G43", "G44", "G45"};
    ASSERT_EQ(c.dwg.m_rowCount, 46);
    for (int i = 0; i < 46; ++i) {
        const BarScheduleRow& row = c.dwg.m_schedule[i];
        SCOPED_TRACE(row.mark);
        EXPECT_EQ(row.mark, marks[i]);
        EXPECT_NEAR(row.weight, row.diameter * row.diameter * row.totalLength * 0.00616539, 1e-9);
        // The top-slab ties hold the haunch ties too; the distribution bars count per metre.
        const bool own = row.mark == "N21" || row.mark == "N25" || row.mark == "N26" || row.mark == "N27";
        if (!own) {
            EXPECT_NEAR(row.totalLength, row.length * row.count * 0.001, 0.0006 * row.count);
        }
    }
    // N1: 2 (rnd(18.8496 x 25) + 1350 + 106.25) + 19282 = 23136.5.
    EXPECT_NEAR(c.Row(" N1").totalLength, 23136.5 * 8 * 0.001, 1e-9);
    EXPECT_NEAR(c.Row(" N1").weight, 25 * 25 * 185.092 * 0.00616539, 1e-9);
}

// Hand-worked rows of the sample: dimensions, single length and count.
TEST(ThreeSpanBars, MainRowsOfTheSample) {
    Computed c;
    struct Case {
        const char* mark;
        int d;
        std::vector<int> dims;
        double length, count;
    };
    const Case cases[] = {
        // 4.25d, B1 + D1 + 750 - 12d, L - 2 (12d + w).
        {" N1", 25, {106, 1350, 19282}, 23137, 8},
        {" N2", 22, {94, 19882}, 20069, 16},
        // p1 - w, t / 0.707 - 2 x 4.97d, L1 - p1 - p2 - 2 (2e + t), p2 + p3,
        // L2 - 2 (2e + p3 + t) with p1 1500, p2 1100, p3 1400.
        {" N3", 25, {106, 1441, 570, 1745, 2500, 3545}, 21380, 2},
        {" N7", 25, {106, 7920, 570, 2387}, 20523, 4},
        {" N9", 22, {94, 5879}, 6066, 48},
        {"N91", 22, {94, 5879, 1886}, 10669, 16},
        // Ties: 13.07d + the inner height; the top slab leaves out the ties
        // under the haunches (2 x 2 + 2 per rack).
        {"N21", 10, {}, 781, 22 * 8},
        {"N22", 10, {}, 881, 32 * 8},
        {"N23", 10, {}, 781, 14 * 2 * 8},
        {"N24", 10, {}, 681, 14 * 2 * 8},
        // Distribution bars: 99 spaces over the outer faces of both slabs;
        // 38 + 40 + 52 + 29 over the inner faces; 32 + 78 + 116 + 56 in the walls.
        {"N25", 12, {51, 11916}, 12018, 198},
        {"N26", 12, {51, 11916}, 12018, 159},
        {"N27", 12, {51, 11916}, 12018, 282},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mark);
        const BarScheduleRow& row = c.Row(k.mark);
        EXPECT_EQ(row.diameter, k.d);
        for (size_t j = 0; j < k.dims.size(); ++j) EXPECT_EQ(row.dims[j], k.dims[j]) << "dim" << j + 1;
        EXPECT_EQ(row.length, k.length);
        EXPECT_EQ(row.count, k.count);
    }
    // The top-slab ties' total holds its own 176 ties of 781 and the ties
    // under the haunches as the stirrup detail lists them, 2 R(600 / 400) = 4
    // in each edge-span haunch and 2 R(900 / 400) = 4 in each middle-span
    // one of a group of two racks: 980 - 66 I (200 + 650 + 130, the slope
    // 1 in 3 over 200) in four haunches, 1080 - 66 I in two, 4 x 3260 + 2 x
    // 3660 = 20360 mm a group, 4 groups in 8 racks.
    EXPECT_NEAR(c.Row("N21").totalLength, 176 * 0.781 + 4 * 20.36, 1e-9);
    // Per metre of bridge the distribution bars' totals are scaled by 1000 / B.
    EXPECT_NEAR(c.Row("N25").totalLength, 12018 * 198 * 0.001 * 1000 / 12000, 1e-9);
}

// Rack counts: 8 per metre (q 2, r 0); over 2300 mm 18 racks (q 4, r 2).
TEST(ThreeSpanBars, RackCycles) {
    struct Case {
        ThreeSpanFrame frame;
        double n, n3, n5, n7;
    };
    for (const Case& k : {Case{ThreeSpanFrame(), 8, 2, 2, 4}, Case{Whole(2300), 18, 5, 4, 9}}) {
        SCOPED_TRACE(k.n);
        Computed c(k.frame);
        EXPECT_EQ(c.dwg.m_rackCount, k.n);
        EXPECT_EQ(c.Row(" N1").count, k.n);
        EXPECT_EQ(c.Row(" N2").count, 2 * k.n);
        EXPECT_EQ(c.Row(" N3").count, k.n3);
        EXPECT_EQ(c.Row(" N4").count, k.n3);
        EXPECT_EQ(c.Row(" N5").count, k.n5);
        EXPECT_EQ(c.Row(" N6").count, k.n5);
        EXPECT_EQ(c.Row(" N7").count, k.n7);
        EXPECT_EQ(c.Row(" N9").count, 6 * k.n);
    }
}

// The insets of the main bars: cover, the distribution bar outside them
// with 1 mm play up to 12 mm and 3 above, half the main bar; without the
// distribution bars outside ("N") cover + half + 1. Skew layouts measure the
// wall's along the skew, which at 90 degrees (1.5708000000000002 rad) drops
// the half millimetre of an odd vertical bar.
TEST(ThreeSpanBars, BarInsets) {
    struct Case {
        int distribution, vertical;
        const char *placement, *layout;
        double w, o;
    };
    for (const Case& k : {Case{12, 22, "Y", "Z0", 11 + 12 + 35 + 1, 12.5 + 12 + 35 + 1},
                          Case{14, 22, "Y", "Z0", 11 + 14 + 35 + 3, 12.5 + 14 + 35 + 3},
                          Case{14, 22, "N", "Z0", 11 + 35 + 1, 12.5 + 35 + 1},
                          Case{12, 25, "Y", "Z0", 12.5 + 12 + 35 + 1, 12.5 + 12 + 35 + 1},
                          Case{12, 25, "Y", "XE", 60, 12.5 + 12 + 35 + 1},
                          Case{12, 25, "Y", "ZH", 60, 12.5 + 12 + 35 + 1}}) {
        SCOPED_TRACE(testing::Message() << k.distribution << " " << k.vertical << " " << k.placement << " "
                                        << k.layout);
        ThreeSpanFrame frame;
        frame.placement = k.placement;
        frame.layout = k.layout;
        ThreeSpanDesign design;
        design.line1 = {10, k.distribution, k.distribution, k.distribution, 16, 16};
        design.line2 = {25, 22, k.vertical};
        Computed c(frame, design);
        EXPECT_EQ(c.dwg.m_wallBarOffset, k.w);
        EXPECT_EQ(c.dwg.m_slabOuterBarOffset, k.o);
        EXPECT_EQ(c.dwg.m_slabInnerBarOffset, k.o);
    }
}

// The bottom bars reach 100 beyond the fillet and a quarter of the middle
// span's straight part less two layer distances past the middle wall, or
// only the 100 when the layers are further apart than half that quarter:
// a bottom slab of 1050 without a boss (layers 929 apart, the quarter 7400
// / 4 = 1850), about as thick as the cranked bars of any design take.
TEST(ThreeSpanBars, BottomReachAtTheMiddleWall) {
    ThreeSpanFrame deep;
    deep.D2 = 1050;
    deep.A3 = deep.B3 = 0;
    deep.H = 7000;
    for (const auto& [frame, reach] : {std::pair{ThreeSpanFrame(), 850.0 + 100 + 1700 - 2 * 679},
                                       std::pair{deep, 300.0 + 0 + 350}}) {
        Computed c(frame);
        EXPECT_EQ(c.dwg.m_bottomMiddleReach, reach);
    }
}

// The files the computation hands on, one record each without a line end.
TEST(ThreeSpanBars, StepFiles) {
    Computed c;
    EXPECT_EQ(c.File("3TTT.NST"), "0,0,8.000000");
    EXPECT_EQ(c.File("3JGS.NST"),
              "1.570800,0.321751,0.321751,59.000000,60.500000,60.500000,579.000000,679.000000");
    // Haunch bar runs, the fillet bar (leg 829 = 800 + 150 - 121, half width
    // 300 + 829 + 150), the top corner bar, the corner bars' pitch A1 / 3,
    // the bottom corner bar and its rounded tenth.
    const std::string n10 = c.File("3N10.NST");
    double v[9] = {};
    ASSERT_EQ(std::sscanf(n10.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                          &v[6], &v[7], &v[8]),
              9)
        << n10;
    EXPECT_EQ(v[2], 829);
    EXPECT_EQ(v[3], 1279);
    EXPECT_EQ(v[6], 200);
    EXPECT_NEAR(v[7], 700 + 800 + 150 - 60.5 - 1.4142 * 59 - 60.5, 1e-6);
    EXPECT_EQ(v[8], 480);
    EXPECT_EQ(n10.find('\n'), std::string::npos);
    // Reaches of G30 (p2 + t, p3), G31 (p2 - t, p3 - t), G35 (p5 + b + 150),
    // the bottom bars (R) and G36 (p5 + 150).
    EXPECT_EQ(c.File("3G30.NST"),
              "1679.000000,1400.000000,521.000000,821.000000,1679.000000,1292.000000,1000.000000");
}

// The quantity table widens its count column for more than 9999 ties and
// its length column for 10000 m of ties or top-face distribution bars.
TEST(ThreeSpanBars, TableWideningFlags) {
    // 32 ties per rack; 320 racks: 10240 ties, 9018 m of bottom ties; 400
    // racks: 11273 m.
    for (const auto& [B, record] : {std::pair{12000.0, "0,0,96.000000"}, std::pair{40000.0, "1,0,320.000000"},
                                    std::pair{50000.0, "1,1,400.000000"}}) {
        Computed c(Whole(B));
        EXPECT_EQ(c.File("3TTT.NST"), record);
    }
}

// Auxiliary bars: the count per rack cycle is the whole number after the
// mark; bars of the last, incomplete cycle add on racks 1 and 3 (eA)
// or 2 and 4 (eB).
TEST(ThreeSpanBars, AuxiliaryCounts) {
    struct Case {
        ThreeSpanFrame frame;
        std::vector<std::string> words;
        const char* mark;
        double count;
    };
    const Case cases[] = {
        {ThreeSpanFrame(), {"G281"}, "G28", 4},    // 2 (0 + 2 x 1)
        {ThreeSpanFrame(), {"G282"}, "G28", 8},
        {ThreeSpanFrame(), {"G321"}, "G32", 2},    // one bar in the middle span
        {ThreeSpanFrame(), {"G361"}, "G36", 4},
        {Whole(2400), {"G282"}, "G28", 20},        // 19 racks: eA = G = 2
        {Whole(2400), {"G362"}, "G36", 18},        // eB = 1
        {Whole(2300), {"G281"}, "G28", 10},        // 18 racks: eA = 1
        {Whole(2300), {"G391"}, "G39", 10},        // eB = 1
        {Whole(2200), {"G391"}, "G39", 8},         // 17 racks: eB = 0
        {ThreeSpanFrame(), {"G3012"}, "G30", 48},  // twelve, not the last digit 2
        {ThreeSpanFrame(), {"G303"}, "G30", 12},   // two chosen and the long frame's one
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.words[0] << " B " << k.frame.B);
        Computed c(k.frame, WithAuxBars(k.words));
        EXPECT_EQ(c.Row(k.mark).count, k.count);
    }
}

// Hand-worked auxiliary rows, all chosen once per rack cycle.
TEST(ThreeSpanBars, AuxiliaryRowsOfTheSample) {
    std::vector<std::string> all;
    for (int g = 28; g <= 45; ++g) all.push_back("G" + std::to_string(g) + "1");
    Computed c(ThreeSpanFrame(), WithAuxBars(all));
    struct Case {
        const char* mark;
        double length, count;
    };
    const Case cases[] = {
        {"G28", 377 + 170 + 1510 + 1860, 4},   // hooks, the bend, both legs
        {"G29", 153 + 4500, 4},                // the edge span's straight part + 700
        {"G30", 5673, 4},
        {"G32", 153 + 5600 + 700, 2},
        {"G34", 153 + 3300, 4},                // 1.5 x (5000 - 600) / 2
        {"G37", 153 + 4100, 2},
        {"G38", 170 + 5879, 4},
        {"G41", 136 + 5879, 4},
        {"G42", 136 + 1300, 4},
        {"G44", 136 + 1250, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mark);
        EXPECT_EQ(c.Row(k.mark).length, k.length);
        EXPECT_EQ(c.Row(k.mark).count, k.count);
    }
}

// A short edge span gives G34 1.5 Qe between its hooks, at least 1000.
// The shortest edge span the structure check takes beside the sample's
// bottom slab and boss (N4 crosses layers up to 730 apart three times: the
// opening at least 650 + 4 x 198.8 + 3 x 730 + 2 x 300 = 4235.2, L1 = 5236
// as written) still gives Qe = (4236 - 600) / 2 = 1818: the floor of 1000
// would take Qe of 667 or less, which no frame the check takes has.
TEST(ThreeSpanBars, ShortEdgeSpanAuxiliaryBar) {
    ThreeSpanFrame frame;
    frame.L = 18471;
    frame.L1 = 5236;
    Computed c(frame, WithAuxBars({"G341"}));
    EXPECT_EQ(c.Row("G34").dims[1], 2727);
}

// Bars not chosen, other marks and a missing list: the rows stay, each
// repeating the row before it under its own mark.
TEST(ThreeSpanBars, RowsOfBarsNotChosen) {
    for (const auto& words : {std::vector<std::string>{}, std::vector<std::string>{"G271", "G461"}}) {
        Computed c(ThreeSpanFrame(), WithAuxBars(words));
        ASSERT_EQ(c.dwg.m_rowCount, 46);
        const BarScheduleRow& n27 = c.dwg.m_schedule[27];
        for (int g = 28; g <= 45; ++g) {
            const BarScheduleRow& row = c.dwg.m_schedule[g];
            EXPECT_EQ(row.mark, "G" + std::to_string(g));
            EXPECT_EQ(row.length, n27.length);
            EXPECT_EQ(row.count, n27.count);
            EXPECT_EQ(row.dims, n27.dims);
        }
    }
}

// Every row holds only the dimensions of its own shape (numbers from 1);
// the others are none, not those of the row before: N5 to G45 carry no
// sixth dimension of N4, N2 none of N1's third, the ties N22 to N24 none
// of N21's. All auxiliary bars chosen.
TEST(ThreeSpanBars, RowsHoldOnlyTheirOwnDimensions) {
    std::vector<std::string> all;
    for (int g = 28; g <= 45; ++g) all.push_back("G" + std::to_string(g) + "1");
    Computed c(ThreeSpanFrame(), WithAuxBars(all));
    const std::vector<RowShape> shapes = {
        {{" N3", " N4"}, {1, 2, 3, 4, 5, 6}},
        {{" N5", "N10"}, {1, 2, 3, 4, 5}},
        {{" N6", " N7"}, {1, 2, 3, 4}},
        {{" N1", " N8", "N91", "N11", "G28", "G33"}, {1, 2, 3}},
        {{" N2", " N9", "N12", "N13", "N14", "N15", "N16", "N17", "N18", "N19", "N20", "N25", "N26", "N27", "G29",
          "G32", "G34", "G37", "G38", "G39", "G40", "G41", "G42", "G43", "G44", "G45"},
         {1, 2}},
        {{"N21", "G30", "G31", "G35", "G36"}, {2, 3, 4}},
        {{"N22", "N23", "N24"}, {}},
    };
    const int rows = ExpectRowsHoldOnlyTheirOwnDimensions(
        shapes, [&](const std::string& mark) -> const BarScheduleRow& { return c.Row(mark); });
    EXPECT_EQ(rows, 46);
}

// The layout drawing's values for "ZH": the outer faces' long bars and the
// inner faces' count, or the substitute bar when no inner face has long bars.
TEST(ThreeSpanBars, DistributionBarsFromTheLayoutDrawing) {
    ThreeSpanFrame frame;
    frame.layout = "ZH";
    frame.AF = 80;
    {
        Computed c(frame, ThreeSpanDesign(), {100, 20.5, 50, 30, 0});
        // 2 x 4.25 x 12 + 11916 = 12018 per bar, 100 bars, plus 20.5 m of short bars, per metre.
        EXPECT_EQ(c.Row("N25").count, 100);
        EXPECT_NEAR(c.Row("N25").totalLength, (12018 * 100 * 0.001 + 20.5) * 1000 / 12000, 1e-9);
        EXPECT_EQ(c.Row("N26").count, 50);
        EXPECT_NEAR(c.Row("N26").totalLength, (12018 * 50 * 0.001 + 30) * 1000 / 12000, 1e-9);
    }
    {
        Computed c(frame, ThreeSpanDesign(), {100, 20.5, 0, 30, 5000});
        EXPECT_EQ(c.Row("N26").count, 0);
        EXPECT_EQ(c.Row("N26").length, 5000);
        EXPECT_NEAR(c.Row("N26").totalLength, 30 * 1000 / 12000.0, 1e-9);
    }
}

// Values an earlier drawing left are not taken: without this drawing's
// layout (a square frame, a refused or locked layout drawing) every bar of
// a face counts as a long bar, across the frame.
TEST(ThreeSpanBars, LeftoverLayoutValuesAreNotTaken) {
    ThreeSpanFrame frame;
    frame.layout = "ZH";
    ThreeSpanProject project(frame);
    platform::WriteTextFile("3ZS.NST", "100.00,20.50,50,30,0");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.m_scale = 50;
    LoadProject(dwg);
    dwg.CalcBars3();
    const BarScheduleRow& n25 = dwg.m_schedule[25];
    const BarScheduleRow& n26 = dwg.m_schedule[26];
    EXPECT_EQ(n25.count, 198);
    EXPECT_EQ(n25.dims[1], 11916);
    EXPECT_NEAR(n25.totalLength, 12018 * 198 * 0.001 * 1000 / 12000, 1e-9);
    EXPECT_EQ(n26.count, 159);
    EXPECT_NEAR(n26.totalLength, 12018 * 159 * 0.001 * 1000 / 12000, 1e-9);
}

// Without fillets the walls lose the four longitudinal bars along them.
TEST(ThreeSpanBars, WallBarsWithoutFillets) {
    ThreeSpanFrame frame;
    frame.A3 = 0;
    frame.B3 = 0;
    // cA 28 + cB 78 + cC 4 rnd(4300 / 150) + 4 = 120 + cD 2 rnd(4200 / 150) + 2 = 58.
    EXPECT_EQ(Computed(frame).Row("N27").count, 28 + 78 + 120 + 58);
}
