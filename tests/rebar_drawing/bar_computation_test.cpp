// The single-span bar schedule and the intermediate files it writes.
//
// The sample frame (one_span_project.h): L 9000, B 12000, H 7000, slabs 800
// and 900, walls 800, haunch 600 x 200, boss 400 x 150, spacings 200/150,
// cover 35; stirrups 10, distribution bars 12, haunch and corner bars 16,
// main bars 25 / 22 / 22. Worked by hand: the wall bars lie 22/2 + 12 + 35
// + 3 - 2 = 59 from the wall face, the slab bars 25/2 + 12 + 35 + 1 = 60.5
// from either slab face.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/one_span_project.h"

namespace {

// The schedule of a project after the bar computation.
struct Computed {
    explicit Computed(const OneSpanFrame& frame = OneSpanFrame(), const RebarDesign& design = RebarDesign())
        : project(frame, design), dwg(g_projectBasePath) {
        dwg.m_scale = 50;
        LoadProject(dwg);
        dwg.CalcBars1();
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
    OneSpanProject project;
    CRebarDrawing dwg;
};

RebarDesign WithAuxBars(std::vector<std::string> bars) {
    RebarDesign design;
    design.auxBars = std::move(bars);
    return design;
}

const std::vector<std::string> kAllAuxBars = {"G221", "G231", "G241", "G251", "G261", "G271",
                                              "G281", "G291", "G301", "G311", "G321"};

}  // namespace

// 33 rows in a fixed order, so that the row of G<k> is row k; one-digit
// marks and N6' (" N61") carry a leading blank.
TEST(OneSpanBars, RowOrderAndWeights) {
    for (const auto& bars : {std::vector<std::string>{}, kAllAuxBars}) {
        Computed c(OneSpanFrame(), WithAuxBars(bars));
        ASSERT_EQ(c.dwg.m_rowCount, 33);
        const char* const marks[] = {" N1", " N2", " N3", " N4", " N5", " N6", " N61", " N7", " N8", " N9", "N10",
                                     "N11", "N12", "N13", "N14", "N15", "N16", "N17", "N18", "N19", "N20", "N21"};
        for (int i = 0; i < 22; ++i) EXPECT_EQ(c.dwg.m_schedule[i].mark, marks[i]);
        for (int k = 22; k <= 32; ++k) EXPECT_EQ(c.dwg.m_schedule[k].mark, "G" + std::to_string(k));
        // Every weight is d x d x total length x 0.00616539.
        for (int i = 0; i < 33; ++i) {
            const BarScheduleRow& r = c.dwg.m_schedule[i];
            EXPECT_NEAR(r.weight, r.diameter * r.diameter * r.totalLength * 0.00616539, 1e-9) << r.mark;
        }
    }
}

// Rows worked out by hand for the sample frame.
TEST(OneSpanBars, SampleRows) {
    Computed c;
    struct Case {
        const char* mark;
        int diameter;
        std::vector<int> dims;
        double length, count, total;
    };
    const Case cases[] = {
        // legs 4.25d = 106.25, D1 + B1 + 750 - 12d = 1450, L - 2 x 59 - 24d = 8282;
        // 2 x (R(18.8496d) = 471 + 106.25 + 1450) + 8282 = 12336.5 for each of 8 racks
        {" N1", 25, {106, 1450, 8282, 0}, 12337, 8, 98.692},
        // two racks of 8, 2 x 93.5 + 8882 = 9069; [3] and [4] carried over from N1
        {" N2", 22, {94, 8882, 8282, 0}, 9069, 16, 145.104},
        // L0 = 7400 >= 5001: pitch 2.4 x 200 = 480; 15 pitches less 2 x R(600 / 400) = 2
        // in the haunches, per rack. The total adds the haunch stirrups of the
        // detail, 4 in each haunch of a group of two racks, stirrup I 200 + 750
        // + 57 + 73 - T(200 / 600 x 200) I = 1080 - 66 I long: 2 x (4 x 1080 -
        // 66 x 10) = 7320 mm a group, 4 groups in 8 racks
        {"N16", 10, {}, 881, 88, 88 * 0.881 + 4 * 7.32},
        {"N17", 10, {}, 981, 112, 112 * 981 * 0.001},
        // 2 x T(8882 / 200) = 88 bars of 102 + 11916, per metre of a 12 m wide bridge
        {"N19", 12, {51, 11916}, 12018, 88, 88.132},
        {"N20", 12, {51, 11916}, 12018, 70, 70 * 12018 * 0.001 / 12},
        // 2 x (R(4950 / 150) + R(7000 / 150)) + 2 R(600 / 200) + 2 + 2 (a boss) = 170
        {"N21", 12, {51, 11916}, 12018, 170, 170 * 12018 * 0.001 / 12},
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
    // A row sets only the dimensions of its rule: the distribution bars carry
    // N6' crank (A1 + H1 + 350 - 12 x 22) and N4's middle field.
    EXPECT_EQ(c.Row("N19").dims[2], 1486);
    EXPECT_EQ(c.Row("N19").dims[3], 5303);
    // The stirrups set no dimension: theirs are those of N15.
    EXPECT_EQ(c.Row("N16").dims, c.Row("N15").dims);
    EXPECT_EQ(c.Row("N18").dims, c.Row("N15").dims);
}

// "1JGS.NST": skew (radians), haunch angle, the three axis distances and
// the two layer gaps on one line; "1N07.NST": the top haunch bar's extents
// and A1/3, then the bottom corner's reach and its third.
TEST(OneSpanBars, IntermediateFiles) {
    Computed c;
    EXPECT_EQ(c.File("1JGS.NST"), "1.570800,0.321751,59.000000,60.500000,60.500000,679.000000,779.000000\r\n");
    EXPECT_EQ(c.File("1N07.NST"), "3368.182202,1122.000000,200.000000\r\n1639.750000,546.583333\r\n");
    EXPECT_EQ(c.dwg.m_rackCount, 8);
    EXPECT_EQ(c.dwg.m_aWall, 59);
    // The project stays as the file holds it: no boss copied over a haunch.
    EXPECT_EQ(c.dwg.m_A2, 0);
    EXPECT_EQ(c.dwg.m_B2, 0);
    EXPECT_EQ(c.dwg.m_A3, 400);
    EXPECT_EQ(c.dwg.m_B3, 150);
}

// Rack counts: one rack per 125 mm of the counted width, truncated; an odd
// count splits the alternating bars unevenly.
TEST(OneSpanBars, RackCounts) {
    struct Case {
        const char* mode;
        double B;
        std::map<std::string, double> counts;
    };
    const Case cases[] = {
        {"MI", 3000, {{" N1", 8}, {" N3", 4}, {"G23", 4}, {"G24", 4}, {"G30", 8}, {"G22", 8}}},
        {"Q", 1120, {{" N1", 8}, {" N3", 4}, {"G23", 4}, {"G24", 4}, {"G30", 8}, {"G22", 8}}},
        {"Q", 1125, {{" N1", 9}, {" N3", 5}, {" N4", 5}, {"G24", 5}, {"G28", 5}, {"G23", 4}, {"G25", 4},
                     {"G27", 4}, {"G29", 4}, {"G30", 8}, {"G22", 10}, {"G26", 10}, {"G31", 10}, {"G32", 10}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.B);
        OneSpanFrame frame;
        frame.counting = k.mode;
        frame.B = k.B;
        Computed c(frame, WithAuxBars(kAllAuxBars));
        for (const auto& [mark, count] : k.counts) EXPECT_EQ(c.Row(mark).count, count) << mark;
    }
}

// Short spans (L < 7000) carry twice the straight wall bar N6; the stirrup
// pitch grows from 2s to 2.4s at a clear span of 5001.
TEST(OneSpanBars, SpanThresholds) {
    struct Case {
        double L;
        double n6;
        double n17;   // R(L0 / S - 1) x 8
    };
    // L0 = L - 1600: 5000 / 400 - 1 = 11.5 -> 12; 5001 / 480 - 1 = 9.42 -> 9; 5400 / 480 - 1 = 10.25 -> 10
    for (const Case k : {Case{6600, 32, 96}, Case{6601, 32, 72}, Case{6999, 32, 80}, Case{7000, 16, 80}}) {
        SCOPED_TRACE(k.L);
        OneSpanFrame frame;
        frame.L = k.L;
        Computed c(frame);
        EXPECT_EQ(c.Row(" N6").count, k.n6);
        EXPECT_NEAR(c.Row(" N6").totalLength, k.n6 * c.Row(" N6").length * 0.001, 0.01);
        EXPECT_EQ(c.Row("N17").count, k.n17);
    }
}

// Axis distances: a distribution bar up to 12 mm adds its diameter + 1, a
// thicker one + 3; with the distribution bars inside ("N") the main bars
// lie at the cover (half an odd diameter lost); skew layouts measure the
// wall distance along the skew.
TEST(OneSpanBars, AxisDistances) {
    struct Case {
        std::vector<int> line1;
        std::string placement, layout;
        double AF;
        double aw, ao, ai;
    };
    const Case cases[] = {
        {{10, 12, 14, 12, 16, 16}, "Y", "Z0", 90, 59, 60.5, 64.5},
        {{10, 14, 12, 14, 16, 16}, "Y", "Z0", 90, 63, 64.5, 60.5},
        {{10, 12, 12, 12, 16, 16}, "N", "Z0", 90, 47, 48, 48},
        {{10, 12, 12, 12, 16, 16}, "Y", "Z0", 60, 59, 60.5, 60.5},
        // T(59 / sin 60) = T(68.13)
        {{10, 12, 12, 12, 16, 16}, "Y", "XE", 60, 68, 60.5, 60.5},
        {{10, 12, 12, 12, 16, 16}, "Y", "ZH", 60, 68, 60.5, 60.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.placement + k.layout);
        OneSpanFrame frame;
        frame.placement = k.placement;
        frame.layout = k.layout;
        frame.AF = k.AF;
        RebarDesign design;
        design.line1 = k.line1;
        Computed c(frame, design);
        EXPECT_EQ(c.dwg.m_aWall, k.aw);
        EXPECT_EQ(c.dwg.m_aOuter, k.ao);
        EXPECT_EQ(c.dwg.m_aInner, k.ai);
    }
}

// The layout "XE" counts the slab bars with the spacing along the skew:
// R(150 / sin 60) = 173.
TEST(OneSpanBars, SkewSpacing) {
    OneSpanFrame frame;
    frame.layout = "XE";
    frame.AF = 60;
    frame.ZB = 150;
    Computed c(frame);
    // The spacing along the skew is the computation's; the project keeps its own.
    EXPECT_EQ(c.dwg.m_ZB, 150);
    // 2 x T((9000 - 2 x 68) / 173) = 2 x 51
    EXPECT_EQ(c.Row("N19").count, 102);
    // the distribution bars run along the skew: 11916 / sin 60 = 13759.39
    EXPECT_EQ(c.Row("N20").dims[1], 13759);
    EXPECT_EQ(c.Row("N19").dims[1], 13759);
}

// Auxiliary bars that the design did not choose still have their rows;
// they carry the row before over, except the diameters of G22 and G26 and the
// hook of G32.
TEST(OneSpanBars, AbsentAuxiliaryBarsCarryOver) {
    Computed c(OneSpanFrame(), WithAuxBars({"G254"}));
    const BarScheduleRow& n21 = c.Row("N21");
    const BarScheduleRow& g22 = c.Row("G22");
    EXPECT_EQ(g22.diameter, 20);
    EXPECT_EQ(g22.length, n21.length);
    EXPECT_EQ(g22.count, n21.count);
    EXPECT_EQ(c.Row("G23").diameter, 20);
    EXPECT_EQ(c.Row("G24").length, n21.length);
    EXPECT_EQ(c.Row("G25").count, 4);   // chosen: h = 4 racks
    EXPECT_EQ(c.Row("G26").diameter, 20);
    EXPECT_EQ(c.Row("G26").length, c.Row("G25").length);
    EXPECT_EQ(c.Row("G32").dims[0], 85);   // 4.25 x 20 of the carried diameter
    EXPECT_EQ(c.Row("G32").count, c.Row("G25").count);
}

// The "ZH" layout takes the slab distribution bars from the longitudinal-bar
// layout (m_longBarValues, "1ZS.NST"): counts, short-bar totals and single
// lengths.
TEST(OneSpanBars, LongitudinalLayoutValues) {
    OneSpanFrame frame;
    frame.layout = "ZH";
    frame.AF = 75;
    frame.counting = "Q";
    OneSpanProject project(frame);
    struct Case {
        std::array<double, 6> values;
        double n19Count, n19Total, n19Dim2, n20Count, n20Total, n20Length;
    };
    const Case cases[] = {
        // long bars on every face: B - 2 x 35 - 12 - 2 = 11916 long
        {{90, 12.5, 0, 40, 7.25, 0}, 90, (102 + 11916) * 90 * 0.001 + 12.5, 11916, 40,
         (102 + 11916) * 40 * 0.001 + 7.25, 102 + 11916},
        // no long bars: the equal bars' single lengths and totals
        {{10, 2.5, 4000, 0, 3.5, 2500}, 10, 4000 * 10 * 0.001 + 2.5, 4000 - 102, 0, 3.5, 2500},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.values[0]);
        CRebarDrawing dwg(g_projectBasePath);
        dwg.m_scale = 50;
        LoadProject(dwg);
        // As the layout step of this drawing leaves them.
        dwg.m_longBarValues = k.values;
        dwg.m_longBarValuesWritten = true;
        dwg.CalcBars1();
        const BarScheduleRow& n19 = dwg.m_schedule[19];
        const BarScheduleRow& n20 = dwg.m_schedule[20];
        EXPECT_EQ(n19.count, k.n19Count);
        EXPECT_NEAR(n19.totalLength, k.n19Total, 1e-9);
        EXPECT_EQ(n19.dims[1], k.n19Dim2);
        EXPECT_EQ(n20.count, k.n20Count);
        EXPECT_NEAR(n20.totalLength, k.n20Total, 1e-9);
        EXPECT_EQ(n20.length, k.n20Length);
    }
}
