// The four-span bar schedule and the intermediate files it writes.
//
// The sample frame (four_span_project.h): L 33000 = 2 x 8000 + 2 x 8500,
// B 12000, H 7000, slabs 800 and 900, walls 800 / 700 / 800, haunches
// 600 x 200 and 500 x 250, bosses 300 x 150, spacings 200 / 150, cover 35;
// ties 10, distribution bars 12, haunch and corner bars 16, main bars
// 25 / 22 / 22, quantities per metre (8 racks: 2 groups of four, none left).
// Worked by hand: the wall bars lie 22/2 + 12 + 35 + 1 = 59 from the wall
// face, the slab bars 25/2 + 12 + 35 + 1 = 60.5 from either slab face, so
// the bar layers are 679 (top) and 779 (bottom) apart; the clear spans are
// 8000 - 800 - 350 = 6850 and 8500 - 750 = 7750.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/schedule_shapes.h"
#include "tests/rebar_drawing_four_span/four_span_project.h"

namespace {

// The schedule of a project after the bar computation.
struct Computed {
    explicit Computed(const FourSpanFrame& frame = FourSpanFrame(), const FourSpanDesign& design = FourSpanDesign(),
                      const std::vector<double>& layoutValues = {})
        : project(frame, design), dwg(g_projectBasePath) {
        // As the layout step leaves them.
        std::copy(layoutValues.begin(), layoutValues.end(), dwg.m_layoutValues4.begin());
        dwg.m_longBarValuesWritten = !layoutValues.empty();
        dwg.m_scale = 100;
        LoadProject(dwg);
        dwg.CalcBars4();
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
    FourSpanProject project;
    CRebarDrawing dwg;
};

FourSpanDesign WithAuxBars(std::vector<std::string> bars) {
    FourSpanDesign design;
    design.auxBars = std::move(bars);
    return design;
}

std::vector<std::string> AllAuxBars() {
    std::vector<std::string> bars;
    for (int mark = 29; mark <= 53; ++mark) bars.push_back("G" + std::to_string(mark) + "2");
    return bars;
}

}  // namespace

// 55 rows at fixed places: row 0 empty, " N1" to " N9", "N91" (N9'),
// "N10" to "N28", then "G29" to "G53", so that N<k> from N10 on is row k + 1
// and G<k> is row k + 1; every weight is d x d x total x 0.00616539.
TEST(FourSpanBars, RowOrderAndWeights) {
    for (const auto& bars : {std::vector<std::string>{}, AllAuxBars()}) {
        Computed c(FourSpanFrame(), WithAuxBars(bars));
        ASSERT_EQ(c.dwg.m_rowCount, 55);
        EXPECT_EQ(c.dwg.m_schedule[0].mark, "");
        for (int i = 1; i <= 9; ++i) EXPECT_EQ(c.dwg.m_schedule[i].mark, " N" + std::to_string(i));
        EXPECT_EQ(c.dwg.m_schedule[10].mark, "N91");
        for (int k = 10; k <= 28; ++k) EXPECT_EQ(c.dwg.m_schedule[k + 1].mark, "N" + std::to_string(k));
        for (int k = 29; k <= 53; ++k) EXPECT_EQ(c.dwg.m_schedule[k + 1].mark, "G" + std::to_string(k));
        for (int i = 1; i < 55; ++i) {
            const BarScheduleRow& r = c.dwg.m_schedule[i];
            EXPECT_NEAR(r.weight, r.diameter * r.diameter * r.totalLength * 0.00616539, 1e-6 * r.weight + 1e-9)
                << r.mark;
        }
    }
}

// Rows worked out by hand for the sample frame (8 racks).
TEST(FourSpanBars, SampleRows) {
    Computed c;
    struct Case {
        const char* mark;
        int diameter;
        double length, count, total;
        std::vector<int> dims;   // the leading dimensions checked
    };
    const Case cases[] = {
        // Hooks 4.25 x 25; wall leg 200 + 800 + 750 - 300; run 33000 - 2 (300 + 59); corner arc
        // u(18.8495556 x 25) = 471: 2 (471 + 106.25 + 1450) + 32282 = 36336.5.
        {" N1", 25, 36337, 8, 8 * 36336.5e-3, {106, 1450, 32282}},
        {" N2", 22, 33069, 16, 16 * 33069e-3, {94, 32882}},
        // 7000 - 2 x 60.5 between hooks of 93.5; two per wall face and rack.
        {" N9", 22, 7066, 64, 64 * 7066e-3, {94, 6879, 0}},
        // Haunches meet 480 from the middle wall's left face: reaches 3107 and 2064.
        {"N10", 16, 5711, 16, 16 * 5710.506354e-3, {68}},
        // Top-slab ties: 2 (u(7750 / 480) + u(6850 / 480)) = 60 less 8 + 4 in the
        // haunches, 8 racks; the total holds the haunch ties of the stirrup
        // detail, 4 and 2 in each haunch of a group of two racks, 1080 - 66 I
        // at the edge spans and 1130 - 100 I at the middle spans: 4 x (4 x
        // 1080 - 660) + 4 x (2 x 1130 - 300) = 22480 mm a group, 4 groups.
        {"N21", 10, 881, 384, 384 * 0.881 + 4 * 22.48, {}},
        {"N22", 10, 981, 448, 448 * 981e-3, {}},
        {"N23", 10, 881, 272, 272 * 881e-3, {}},
        {"N24", 10, 781, 272, 272 * 781e-3, {}},
        {"N25", 10, 881, 136, 136 * 881e-3, {}},
        // Distribution bars per metre of width: 2 u(32882 / 200) = 328 outer bars of
        // 11916 + 2 x 51; inner 2 x 29 + 2 + 34 + 1 + 2 x 34 + 2 + 39 + 1 = 203.
        {"N26", 12, 12018, 328, 328 * 12018e-3 / 12, {51, 11916}},
        {"N27", 12, 12018, 203, 203 * 12018e-3 / 12, {51, 11916}},
        // Wall distribution bars: 4 (3 + 3) + 16 + 8 haunch bars, 2 x 47 - 2, 4 x 33 + 4 twice.
        {"N28", 12, 11967, 412, 412 * 11967e-3 / 12, {26, 11916}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mark);
        const BarScheduleRow& r = c.Row(k.mark);
        EXPECT_EQ(r.diameter, k.diameter);
        EXPECT_EQ(r.length, k.length);
        EXPECT_EQ(r.count, k.count);
        EXPECT_NEAR(r.totalLength, k.total, 1e-3);
        for (size_t i = 0; i < k.dims.size(); ++i) EXPECT_EQ(r.dims[i], k.dims[i]) << "dims" << i;
    }
}

// Racks at 125 mm of the counted width in groups of four; the bent main
// bars share the racks: N3 and N4 h + G, N5 and N6 G, N7 h + 2 G, with
// h = 0, 1, 1, 2 for 0 to 3 racks left over.
TEST(FourSpanBars, RackCounts) {
    struct Case {
        std::string mode;
        double B;
        double racks, n3, n5, n7;
    };
    for (const Case& k : {Case{"MI", 12000, 8, 2, 2, 4}, Case{"Q", 3100, 24, 6, 6, 12}, Case{"Q", 3300, 26, 7, 6, 13},
                          Case{"Q", 3900, 31, 9, 7, 16}}) {
        SCOPED_TRACE(k.mode + " " + std::to_string(k.B));
        FourSpanFrame frame;
        frame.counting = k.mode;
        frame.B = k.B;
        Computed c(frame);
        EXPECT_EQ(c.dwg.m_rackCount, k.racks);
        EXPECT_EQ(c.Row(" N3").count, k.n3);
        EXPECT_EQ(c.Row(" N4").count, k.n3);
        EXPECT_EQ(c.Row(" N5").count, k.n5);
        EXPECT_EQ(c.Row(" N6").count, k.n5);
        EXPECT_EQ(c.Row(" N7").count, k.n7);
        EXPECT_EQ(c.Row(" N8").count, k.racks);
    }
}

// The bar-axis covers: 3 mm of play beside a distribution bar of 14, 1 mm
// beside one of 12; placement "N" ignores the distribution bars; along the
// skew ("XE", "ZH") the wall cover is divided by sin AF and truncated, and
// "XE" lays the slab bars at the spacing along the skew.
TEST(FourSpanBars, Covers) {
    struct Case {
        int distWall, distOuter;
        std::string placement, layout;
        double AF;
        double wall, outer, inner, spacing;
    };
    const Case cases[] = {
        {12, 12, "Y", "Z0", 90, 59, 60.5, 60.5, 200},
        {14, 14, "Y", "Z0", 90, 63, 64.5, 60.5, 200},
        {14, 14, "N", "Z0", 90, 47, 48.5, 48.5, 200},
        // 59 / sin 60 = 68.13; 200 / sin 60 = 230.9.
        {12, 12, "Y", "XE", 60, 68, 60.5, 60.5, 230},
        {12, 12, "Y", "ZH", 60, 68, 60.5, 60.5, 200},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.placement + " " + k.layout + " " + std::to_string(k.distWall));
        FourSpanFrame frame;
        frame.placement = k.placement;
        frame.layout = k.layout;
        frame.AF = k.AF;
        FourSpanDesign design;
        design.line1[3] = k.distWall;
        design.line1[1] = k.distOuter;
        Computed c(frame, design);
        EXPECT_EQ(c.dwg.m_aWall, k.wall);
        EXPECT_EQ(c.dwg.m_aOuter, k.outer);
        EXPECT_EQ(c.dwg.m_aInner, k.inner);
        // The slab spacing the bars are counted by (along the skew for "XE")
        // is the computation's; the project keeps its own.
        EXPECT_EQ(c.dwg.m_slabLayout == "XE" ? c.dwg.m_skewSlabSpacing : c.dwg.m_ZB, k.spacing);
        EXPECT_EQ(c.dwg.m_ZB, 200);
        // The skew in radians beside the degrees of the project, kept as they were.
        EXPECT_NEAR(c.dwg.m_afRad, k.AF * 0.017453333333333335, 1e-12);
        EXPECT_EQ(c.dwg.m_AF, k.AF);
    }
}

// The files of the computation, one line each without a line end: the
// table's column widths with the racks, the bend positions of the main bars
// (the side wall's from its face, the others from the wall axes), the
// frame geometry in radians, the reaches of the haunch, boss and corner
// bars, and the bend positions of the bent auxiliary bars, always ten.
TEST(FourSpanBars, IntermediateFiles) {
    Computed c;
    EXPECT_EQ(c.File("4TTT.NST"), "0,0,8.000000");
    // 600 + 800 + 200; 350 + 679 + 300 (the haunch ends less than 300 beyond
    // the layer depth); 400 + 679 + 300; 450 + 800 + 250 and so on.
    EXPECT_EQ(c.File("4W3.NST"),
              "1600.000000,1329.000000,1329.000000,1379.000000,1500.000000,1050.000000,1100.000000");
    EXPECT_EQ(c.File("4JGS.NST"),
              "1.570800,0.321751,0.463648,59.000000,60.500000,60.500000,679.000000,779.000000");
    EXPECT_EQ(c.File("4G31.NST"), "1329.000000,1329.000000,650.000000,650.000000,1379.000000,700.000000,"
                                  "1829.000000,1050.000000,1879.000000,1100.000000");
    double v[11] = {};
    std::string n10 = c.File("4N10.NST");
    ASSERT_EQ(std::sscanf(n10.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3],
                          &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10]),
              11);
    EXPECT_EQ(v[0], 3107);
    EXPECT_EQ(v[1], 2064);
    // The boss bar: 150 + 900 - 121 deep, reaching 350 + 929 + 300 and 400 + 929 + 300.
    EXPECT_EQ(v[3], 929);
    EXPECT_EQ(v[4], 1579);
    EXPECT_EQ(v[5], 1629);
    // The bottom corner: 800 + 150 + 900 - 121 - 1.4142 x 59, and a third of it.
    EXPECT_NEAR(v[8], 1645.5622, 1e-4);
    EXPECT_NEAR(v[9], 548.5207, 1e-4);
    EXPECT_EQ(v[10], 240);
    EXPECT_EQ(n10.find('\n'), std::string::npos);
}

// The column widths of the quantity table: more than 9999 slab ties, or a
// tie or outer distribution total of 10000 m or more.
TEST(FourSpanBars, WideColumns) {
    struct Case {
        std::string mode;
        double B;
        const char* file;
    };
    // B 24125: 193 racks, 2 x 26 x 193 = 10036 bottom ties; the top ties,
    // 48 x 193 of 881 mm and the haunch ties of 193 / 2 groups of 22480 mm,
    // total 10331 m.
    for (const Case& k : {Case{"MI", 12000, "0,0,8.000000"}, Case{"Q", 24125, "1,1,193.000000"},
                          Case{"Q", 100000, "1,1,800.000000"}}) {
        FourSpanFrame frame;
        frame.counting = k.mode;
        frame.B = k.B;
        Computed c(frame);
        EXPECT_EQ(c.File("4TTT.NST"), k.file);
    }
}

// The auxiliary bars: f x (e + c x G) bars, where the racks left over add
// none, one, or (rule B, three left over) the listed count c again. The
// count is the whole number after the mark.
TEST(FourSpanBars, AuxiliaryCounts) {
    struct Case {
        std::string mode;
        double B;
        std::string line;
        const char* mark;
        double count;
    };
    const Case cases[] = {
        {"MI", 12000, "G292", "G29", 2 * (0 + 2 * 2)},
        {"MI", 12000, "G3012", "G30", 2 * (0 + 12 * 2)},  // twelve, not the last digit 2
        {"MI", 12000, "G511", "G51", 1 * (0 + 1 * 2)},
        // 31 racks: 7 groups, three left over.
        {"Q", 3900, "G302", "G30", 2 * (2 + 2 * 7)},
        {"Q", 3900, "G292", "G29", 2 * (1 + 2 * 7)},
        // 25 racks: 6 groups, one left over.
        {"Q", 3200, "G291", "G29", 2 * (0 + 6)},
        {"Q", 3200, "G301", "G30", 2 * (1 + 6)},
        {"Q", 3200, "G341", "G34", 1 * (0 + 6)},
        {"Q", 3200, "G351", "G35", 1 * (1 + 6)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line + " " + k.mode);
        FourSpanFrame frame;
        frame.counting = k.mode;
        frame.B = k.B;
        Computed c(frame, WithAuxBars({k.line}));
        EXPECT_EQ(c.Row(k.mark).count, k.count);
    }
}

// Lengths of auxiliary bars worked by hand: G30 hooks 4.25 x 18 and the edge
// span between the haunches plus 700; G31 two 45-degree bends over the
// 679 layer depth (679 / 0.707 - 9.94 x 20), 15 d ends, 1329 + 1329 on top.
TEST(FourSpanBars, AuxiliaryLengths) {
    Computed c(FourSpanFrame(), WithAuxBars({"G302", "G312", "G432"}));
    EXPECT_EQ(c.Row("G30").length, 6503);
    EXPECT_EQ(c.Row("G30").diameter, 18);
    EXPECT_EQ(c.Row("G31").length, 5535);
    EXPECT_EQ(c.Row("G31").dims[3], 2658);
    // The wall bar: 7000 - 121 between hooks of 85.
    EXPECT_EQ(c.Row("G43").length, 7049);
}

// A mark the design did not choose carries the row before it, under its
// own mark; without the auxiliary-bar file every G row is row N28 again.
TEST(FourSpanBars, UnchosenBarsCarryTheRowBefore) {
    {
        Computed c(FourSpanFrame(), WithAuxBars({"G302"}));
        EXPECT_EQ(c.Row("G31").length, c.Row("G30").length);
        EXPECT_EQ(c.Row("G53").count, c.Row("G30").count);
    }
    {
        Computed c;
        // The list as the loader leaves it for a project without the file.
        c.dwg.m_auxWords.clear();
        c.dwg.m_auxListFound = false;
        c.dwg.CalcBars4();
        const BarScheduleRow& n28 = c.Row("N28");
        for (int k = 29; k <= 53; ++k) {
            const BarScheduleRow& g = c.dwg.m_schedule[k + 1];
            EXPECT_EQ(g.length, n28.length);
            EXPECT_EQ(g.diameter, n28.diameter);
            EXPECT_EQ(g.count, n28.count);
        }
        const std::string bends = c.File("4G31.NST");
        EXPECT_EQ(std::count(bends.begin(), bends.end(), ','), 9);
    }
}

// Every row holds only the dimensions of its own shape (numbers from 1);
// the others are none, not those of the row before: N8, N9 and N9' carry
// no fourth dimension of N7, N11 no third of N10, the ties N22 to N25 none
// of N21's, the bent auxiliary bars no hook of the row before. All
// auxiliary bars chosen.
TEST(FourSpanBars, RowsHoldOnlyTheirOwnDimensions) {
    Computed c(FourSpanFrame(), WithAuxBars(AllAuxBars()));
    const std::vector<RowShape> shapes = {
        {{" N3", " N4"}, {1, 2, 3, 4, 5, 6, 7}},
        {{" N5"}, {1, 2, 3, 4, 5, 6}},
        {{" N6", " N7", "N10"}, {1, 2, 3, 4, 5}},
        {{" N1", " N8", "N91", "N12", "N13", "G29", "G36"}, {1, 2, 3}},
        {{"N11"}, {1, 2, 4}},
        {{" N2", " N9", "N14", "N15", "N16", "N17", "N18", "N19", "N20", "N26", "N27", "N28", "G30", "G33", "G37",
          "G40", "G43", "G44", "G45", "G46", "G47", "G48", "G49", "G50", "G51", "G52", "G53"},
         {1, 2}},
        {{"N21", "G31", "G32", "G34", "G35", "G38", "G39", "G41", "G42"}, {2, 3, 4}},
        {{"N22", "N23", "N24", "N25"}, {}},
    };
    const int rows = ExpectRowsHoldOnlyTheirOwnDimensions(
        shapes, [&](const std::string& mark) -> const BarScheduleRow& { return c.Row(mark); });
    EXPECT_EQ(rows, c.dwg.m_rowCount - 1);
}

// With the layout "ZH" the slab distribution bars come from the
// longitudinal-bar layout: long-bar counts, and short-bar totals added to
// the long bars'; an inner face without long bars takes its total and the
// length of its N27-8 bars from the layout.
TEST(FourSpanBars, LayoutValues) {
    FourSpanFrame frame;
    frame.AF = 75;
    frame.layout = "ZH";
    frame.counting = "Q";
    {
        Computed c(frame, FourSpanDesign(), {24, 12.5, 40, 30.25, 0});
        // 12000 - 70 - 12 - 2 between hooks of 51.
        EXPECT_EQ(c.Row("N26").count, 24);
        EXPECT_EQ(c.Row("N26").length, 12018);
        EXPECT_NEAR(c.Row("N26").totalLength, 12018 * 24e-3 + 12.5, 1e-9);
        EXPECT_EQ(c.Row("N27").count, 40);
        EXPECT_NEAR(c.Row("N27").totalLength, 12018 * 40e-3 + 30.25, 1e-9);
    }
    {
        Computed c(frame, FourSpanDesign(), {24, 12.5, 0, 30.25, 5000});
        EXPECT_EQ(c.Row("N27").count, 0);
        EXPECT_EQ(c.Row("N27").dims[1], 5000 - 102);
        EXPECT_NEAR(c.Row("N27").totalLength, 30.25, 1e-9);
    }
    {
        // No layout values of this drawing: the slab bars are counted as for
        // the other layouts, one per spacing ZB on both outer faces between
        // the wall bars, never as none.
        Computed c(frame);
        const double outer = 2 * std::floor((frame.L - 2 * c.dwg.m_aWall) / frame.ZB + 0.5);
        EXPECT_EQ(c.Row("N26").count, outer);
        EXPECT_GT(c.Row("N26").totalLength, 0);
        EXPECT_GT(c.Row("N27").count, 0);
    }
}
