// What a bar quantity table lists, apart from where a sheet draws it: rows
// as the schedule keeps them, the sums per diameter, the concrete of the
// frame and the steel content, each checked against a closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rebar_drawing/common/bar_row_recorder.h"
#include "rebar_drawing/common/bar_table.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/short_bar_group.h"

using zum::rebar_drawing::BarRow;
using zum::rebar_drawing::BarTable;
using zum::rebar_drawing::CountText;
using zum::rebar_drawing::FrameCell;
using zum::rebar_drawing::FrameSection_mm2;
using zum::rebar_drawing::GradedCount;
using zum::rebar_drawing::KeptRow;

namespace {

// The steel weight of a bar table, 0.00617 kg per metre of a 1 mm bar
// squared, as the sheets print it (to 0.1 % of the kept weight).
double PrintedWeight_kg(double diameter, double totalLength_m) {
    return 0.00617 * diameter * diameter * totalLength_m;
}

}  // namespace

// Rows built as the generators build them (one bar's length times the
// count): the total is count x length, the weight 0.00617 d2 per metre; a
// count below zero is none and orders nothing; a row of no bars of its own
// whose total holds others shows "*".
TEST(BarTableRows, OrderWhatCountAndLengthMake) {
    struct Case {
        const char* name;
        double diameter, single_mm, count;
        double total_m;  // as the rule gives it: < 0 for count x single
        double keptCount, keptTotal_m;
        const char* countText;
    };
    const Case cases[] = {
        {"main bars", 25, 3750, 12, -1, 12, 45.0, "12"},
        {"one bar", 8, 1200, 1, -1, 1, 1.2, "1"},
        {"many thin bars", 12, 9999, 316, -1, 316, 3159.684, "316"},
        {"no bars", 16, 5000, 0, -1, 0, 0, "0"},
        {"a count below zero", 22, 8000, -4, -1, 0, 0, "0"},
        {"a count just below zero", 22, 8000, -0.6, -1, 0, 0, "0"},
        // The short bars of a face without long bars, totalled in its row.
        {"no bars of its own", 14, 10023, 0, 1638.4, 0, 1638.4, "*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRebarDrawing dwg("");
        zum::rebar_drawing::BarRowRecorder rows(dwg);
        rows.begin("N20", c.diameter, {c.single_mm});
        if (c.total_m < 0) {
            rows.finish(c.single_mm, c.count);
        } else {
            rows.row.length = c.single_mm;
            rows.row.count = c.count;
            rows.row.total = c.total_m;
            rows.add();
        }
        ASSERT_EQ(dwg.m_rowCount, 1);
        const BarScheduleRow& kept = dwg.m_schedule[0];
        EXPECT_EQ(kept.mark, "N20");
        EXPECT_EQ(kept.count, c.keptCount);
        EXPECT_GE(kept.count, 0);
        EXPECT_NEAR(kept.totalLength, c.keptTotal_m, 1e-9);
        if (c.count > 0) {
            EXPECT_NEAR(kept.totalLength, kept.count * kept.length * 0.001, 1e-9);
        }
        EXPECT_NEAR(kept.weight, PrintedWeight_kg(c.diameter, kept.totalLength), 1e-3 * kept.weight + 1e-12);
        EXPECT_EQ(CountText(kept), c.countText);
    }
}

// A row the notes name as the others' bars shows "*" also without a total;
// any row with bars shows its count.
TEST(BarTableRows, StarOnlyForARowOfNoBars) {
    BarScheduleRow row;
    row.count = 0;
    EXPECT_EQ(CountText(row, true), "*");
    EXPECT_EQ(CountText(row, false), "0");
    row.count = 3;
    row.totalLength = 12;
    EXPECT_EQ(CountText(row, true), "3");
}

// The sums per diameter are their rows' sums, the total weight the sum of
// all rows of a listed diameter; a row without a bar (an auxiliary word
// that names no schedule row) is listed with its mark and adds nothing.
TEST(BarTableRows, TotalsAreTheSumsOfTheRows) {
    const BarScheduleRow rows[] = {
        KeptRow({" N1", 25, {}, 3750, 12, 45.0}),  KeptRow({" N2", 25, {}, 6000, 8, 48.0}),
        KeptRow({" N3", 12, {}, 1200, 100, 120.0}), KeptRow({"N19", 14, {}, 10023, 0, 1638.4}),
        KeptRow({"G22", 16, {}, 500, 2, 1.0}),     KeptRow({"N20", 12, {}, 900, -3, -2.7}),
    };
    BarTable table({25, 14, 12});
    for (const BarScheduleRow& r : rows) table.Add({r.mark, &r});
    table.Add({"N27", nullptr});
    ASSERT_EQ(table.Rows().size(), 7u);
    EXPECT_EQ(table.Rows().back().mark, "N27");
    EXPECT_EQ(table.Rows().back().bar, nullptr);

    double all = 0;
    for (size_t i = 0; i < table.Totals().Size(); ++i) {
        const int d = table.Totals().Diameter(i);
        double length = 0, weight = 0;
        for (const BarScheduleRow& r : rows) {
            if (r.diameter != d) continue;
            length += r.totalLength;
            weight += PrintedWeight_kg(d, r.totalLength);
        }
        SCOPED_TRACE(d);
        EXPECT_NEAR(table.Totals().Length_m(i), length, 1e-9);
        EXPECT_NEAR(table.Totals().Weight_kg(i), weight, 1e-3 * weight);
        all += table.Totals().Weight_kg(i);
    }
    // By hand: 25 mm 93 m, 14 mm 1638.4 m, 12 mm 120 m (the row below zero
    // orders none); the 16 mm bar lies outside the list.
    EXPECT_NEAR(table.Totals().Length_m(0), 93, 1e-9);
    EXPECT_NEAR(table.Totals().Length_m(2), 120, 1e-9);
    EXPECT_DOUBLE_EQ(table.TotalWeight_kg(), all);
}

// The lower rows are the design's list of diameters, one each in list
// order, whether a row of the table uses it or not: a diameter that only an
// auxiliary bar the design did not choose has (20 here) keeps its row, with
// no length and no weight, and the table keeps its height.
TEST(BarTableRows, EveryListedDiameterKeepsItsRow) {
    const BarScheduleRow rows[] = {KeptRow({" N1", 25, {}, 3750, 12, 45.0}), KeptRow({"N16", 12, {}, 881, 88, 77.528})};
    BarTable table({25, 20, 12});
    for (const BarScheduleRow& r : rows) table.Add({r.mark, &r});
    ASSERT_EQ(table.Totals().Size(), 3u);
    const int diameters[] = {25, 20, 12};
    const double lengths[] = {45.0, 0, 77.528};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(diameters[i]);
        EXPECT_EQ(table.Totals().Diameter(i), diameters[i]);
        EXPECT_NEAR(table.Totals().Length_m(i), lengths[i], 1e-9);
        EXPECT_NEAR(table.Totals().Weight_kg(i), PrintedWeight_kg(diameters[i], lengths[i]), 1e-3 * lengths[i] * 4);
    }
}

// The concrete of a frame by hand: H = 6000, L = 10000, slabs 600 and 700,
// a clear span of 8800, top haunches 600 x 200 (two triangles: 120000) and
// bottom bosses 300 x 150 with a 45-degree side (two: (600 + 150) x 150 =
// 112500): 6e7 - 4700 x 8800 + 120000 + 112500 = 18872500 mm2. Cells of
// other spans count their own slabs and haunches; the steel content is the
// total weight over the concrete as worked out, kg per m3.
TEST(BarTableQuantities, ConcreteAndSteelContentByHand) {
    const FrameCell one{8800, 600, 700, 600, 200, 300, 150};
    EXPECT_DOUBLE_EQ(FrameSection_mm2(6000, 10000, {one}), 18872500);
    EXPECT_DOUBLE_EQ(FrameSection_mm2(6000, 10000, {}), 6e7);
    // Two unequal cells, the right one between slabs of 500 and 800 without
    // haunches: 6e7 - 4700 x 4000 - 4700 x 3000 + 232500.
    const FrameCell left{4000, 600, 700, 600, 200, 300, 150}, right{3000, 500, 800, 0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(FrameSection_mm2(6000, 10000, {left, right}), 6e7 - 4700.0 * 7000 + 232500);

    struct Case {
        const char* name;
        double width_mm;
        bool perMetre;
        double weight_kg, volume_m3;
        double content;
    };
    const Case cases[] = {
        {"per metre", 20000, true, 2000, 18.8725, 105.974},     // 2000 / 18.8725
        {"whole bridge", 20000, false, 40000, 377.45, 105.974},  // 40000 / 377.45
        {"no concrete", 0, false, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double d = 20;
        const BarScheduleRow r = KeptRow({" N1", d, {}, 1000, 1, c.weight_kg / (d * d * 0.00616539)});
        BarTable table({20});
        table.Add({r.mark, &r});
        table.SetConcrete(FrameSection_mm2(6000, 10000, {one}), c.width_mm, c.perMetre);
        EXPECT_NEAR(table.Concrete_m3(), c.volume_m3, 1e-9);
        EXPECT_NEAR(table.TotalWeight_kg(), c.weight_kg, 1e-9);
        EXPECT_NEAR(table.SteelContent_kg_m3(), c.content, 0.001);
    }
}

// Graded short bars: one per whole spacing the reach runs past the end gap,
// never fewer than none.
TEST(BarTableCounts, GradedCountNeverBelowNone) {
    struct Case {
        double reach, endGap, spacing, extra, count;
    };
    const Case cases[] = {
        {1000, 150, 100, 0, 8},     // 8.5 spacings
        {1000, 150, 100, 0.5, 9},   // rounded
        {1000, 150, 100, -1, 7},    // the last spacing is the long bars'
        {150, 150, 100, 0, 0},      // a square end
        {100, 737, 100, -1, 0},     // the end gap beyond the reach: -7.37 -> none
        {100, 737, 100, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reach << " " << c.endGap << " " << c.extra);
        EXPECT_EQ(GradedCount(c.reach, c.endGap, c.spacing, c.extra), c.count);
    }
}

// What a short-bar table row says: graded lengths with their range (from
// the first bar where the constant would be below zero), one length under
// the row's mark, and a graded group of no bars (a near-square end) that
// keeps its mark but shows no count or length.
TEST(BarTableCounts, ShortBarRowOfNoBarsKeepsItsMark) {
    using zum::rebar_drawing::ShortBarGroup;
    struct Case {
        ShortBarGroup group;
        bool hasBars;
        const char* lengthRule;
    };
    const Case cases[] = {
        {{"N20-1", "8X2=16", "1500", "1134", "8"}, true, "L(V)=1500+1134*V"},
        {{"N20-2", "57", "9800", "", ""}, true, "L(N20-2)=9800"},
        {{"N26-1", "0X4=0", "1500", "1134", "0"}, false, "L(V)=1500+1134*V"},
        // A group of one length is never left without its count.
        {{"N25-4", "0", "9800", "", ""}, true, "L(N25-4)=9800"},
        // A step longer than the first bar: the constant -554 would read as
        // a subtraction first; the rule starts from the first bar, 1354.
        {{"N25-1", "4X4=16", "-554", "1908", "4"}, true, "L(V)=1354+1908*(V-1)"},
        {{"N25-2", "4X4=16", "0", "1908", "4"}, true, "L(V)=0+1908*V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group.mark);
        EXPECT_EQ(c.group.HasBars(), c.hasBars);
        EXPECT_EQ(c.group.LengthRule(), c.lengthRule);
        if (!c.group.range.empty()) {
            EXPECT_EQ(c.group.RangeText(), "(V=1~" + c.group.range + ")");
        }
    }
}
