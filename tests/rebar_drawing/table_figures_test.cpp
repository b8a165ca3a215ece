// The figures of the bar sheets as a cutter and an engineer read them: the
// quantity table has a row of sums for each diameter its bars have and no
// row of no bars; the steel content is the total weight over the concrete
// as worked out, not cut to whole kilograms; a graded rule of the
// short-bar table never opens with a length below zero; no single-bar
// drawing dimensions a piece of nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/rebar_drawing/bar_table_sweep.h"

namespace {

using namespace bar_table_sweep;

// Whether the quantity table shows a schedule row: every main bar, and an
// auxiliary bar the design chose (its word "G<mark><count>").
bool Shown(const Kind& kind, const BarScheduleRow& row, const RebarDesign& design) {
    if (row.mark.empty() || row.mark[0] != 'G') return true;
    for (const std::string& word : design.auxBars)
        if (word.compare(0, 3, row.mark) == 0) return true;
    (void)kind;
    return false;
}

// The diameters of the design's list that a shown bar has (a total of some
// length), largest first.
std::vector<int> DiametersWithSteel(const Kind& kind, const Sheets& sheets, const RebarDesign& design) {
    std::set<int> steel;
    for (const BarScheduleRow& row : sheets.rows)
        if (Shown(kind, row, design) && row.totalLength > 0) steel.insert(row.diameter);
    std::vector<int> listed;
    for (const int d : design.Distinct(kind.spans))
        if (steel.count(d)) listed.push_back(d);
    return listed;
}

// A design with the auxiliary bars of the diameters the design gives them
// alone: the first two of each span kind (a top bent and a top straight
// bar, 20 and 18 mm).
RebarDesign WithTwoAuxBars(const Kind& kind) {
    RebarDesign design;
    const int first = kind.spans == 1 ? 22 : kind.spans == 2 ? 27 : kind.spans == 3 ? 28 : 29;
    for (const int mark : {first, first + 1})
        design.auxBars.push_back(StrFormat("G%d%d", mark, kind.spans == 4 ? 2 : 1));
    return design;
}

}  // namespace

// Every span kind on its sample frame, square and at 60 and 30 degrees in
// the three slab bar arrangements, without auxiliary bars and with two:
// the quantity table has one row of sums for each diameter of the design's
// list that a bar it shows has, in the list's order, each with a length and
// a weight above none. One span at a skew printed "Ф 14 0.00 0.0" beside
// the bars; one, two and two unequal spans printed a row of "0.00" and
// "0.0" for each diameter of the auxiliary bars the design did not choose.
TEST(TableFigures, DiameterRowsAreTheDiametersOfTheBars) {
    BindWriterOnce();
    Sweep sweep;
    for (const Kind& kind : kKinds) {
        for (const RebarDesign& design : {RebarDesign(), WithTwoAuxBars(kind)}) {
            for (const double angle : {90.0, 60.0, 30.0}) {
                for (const char* layout : {"Z0", "ZH", "XE"}) {
                    R r = SampleFrame(kind.type);
                    r.AF = angle;
                    r.arrangementCode = angle == 90 ? "Z0" : layout;
                    const std::string where = StrFormat("%s %zu aux %.0f° %s", kind.name, design.auxBars.size(), angle,
                                                        r.arrangementCode.c_str());
                    Sheets sheets;
                    DrawAndRead(kind, r, where, sweep, &sheets, false, design);
                    if (!sheets.rows.empty()) {
                        std::vector<int> printed;
                        for (const DiameterRow& row : DiameterRows(sheets.texts)) {
                            printed.push_back(row.diameter);
                            if (!(row.length_m > 0) || !(row.weight_kg > 0))
                                sweep.Fault(where,
                                            StrFormat("Ф %d %.2f %.1f", row.diameter, row.length_m, row.weight_kg));
                        }
                        if (printed != DiametersWithSteel(kind, sheets, design))
                            sweep.Fault(where, "diameter rows other than the bars' diameters");
                    }
                    if (angle == 90) break;
                }
            }
        }
    }
    EXPECT_EQ(sweep.drawn + sweep.refused, 5 * 2 * 7);
    EXPECT_GT(sweep.drawn, 60);
    Report(sweep);
}

// Every span kind on its sample frame per metre: the steel content is the
// total weight of the bars the table shows over the concrete of a metre of
// the frame (worked by hand below), printed as worked to the sheet's own
// places: one decimal on one, three and four spans, whole kilograms on two
// and two unequal spans. Four spans printed "163.0" for 98012.4 kg in 599.0
// m3 (163.6), cutting every content to whole kilograms.
TEST(TableFigures, SteelContentAsWorked) {
    BindWriterOnce();
    struct Case {
        const Kind& kind;
        double concrete_m3;  // of a metre of the sample frame
        const char* format;
    };
    // One span: 7000 x 9000 - 5300 x 7400 + 600 x 200 + (800 + 150) x 150;
    // two spans: 6000 x 12000 - 2 x 4500 x 5000 + 4 x 600 x 200 / 2 + 4 x
    // (400 x 150 + 150 x 150 / 2); three spans: 6000 x 20000 - 4500 x 17400
    // + 2 x 600 x 200 + 900 x 300 + (6 x 150 + 3 x 150) x 150; four spans:
    // 7000 x 33000 - 5300 x (2 x 6850 + 2 x 7750) + 2 x 600 x 200 + 2 x 500
    // x 250 + 4 x (600 + 150) x 150; two unequal spans: 7000 x 16000 - 5300
    // x 5800 - 5300 x 7700 + 600 x 200 + 750 x 250 + (600 + 180) x 180 +
    // (800 + 200) x 200.
    const Case cases[] = {
        {kKinds[0], 24.0425, "   %.1lf  kg/M"},   {kKinds[1], 27.525, "钢筋含量:%.0lfkg/M"},
        {kKinds[2], 42.4125, "钢筋含量:%.1lfkg/M"}, {kKinds[3], 77.18, "钢筋含量: %.1lfkg/M"},
        {kKinds[4], 41.0979, "钢筋含量:%.0lfkg/M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        for (const RebarDesign& design : {RebarDesign(), WithTwoAuxBars(c.kind)}) {
            Sweep sweep;
            Sheets sheets;
            DrawAndRead(c.kind, SampleFrame(c.kind.type), c.kind.name, sweep, &sheets, true, design);
            Report(sweep);
            ASSERT_EQ(sweep.drawn, 1);
            double weight = 0;
            for (const BarScheduleRow& row : sheets.rows)
                if (Shown(c.kind, row, design)) weight += row.weight;
            const std::string content = StrFormat(c.format, weight / c.concrete_m3);
            EXPECT_TRUE(sheets.Has(content)) << content << " (" << weight << " kg)";
        }
    }
}

// The short-bar tables of the layout sheets where the graded bars' step is
// longer than the first bar: three spans with the slab bars square to the
// frame at 87, 88, 92 and 93 degrees, and every span kind with ZB at the
// top of its range (1000) at 60 degrees. A rule "L(V)=-554+1908*V" read as
// a subtraction before the first bar; it now gives the first bar and the
// step, "L(V)=1354+1908*(V-1)", and no rule opens with a length below zero.
TEST(TableFigures, GradedRulesStartFromTheFirstBar) {
    BindWriterOnce();
    static const std::regex fromFirst(R"(^L\(V\)=([0-9]+)\+([0-9]+)\*\(V-1\)$)");
    Sweep sweep;
    int fromFirstBar = 0;
    auto read = [&](const Kind& kind, const R& r, const std::string& where, const std::string& keep = "") {
        Sheets sheets;
        // A sheet kept for the drawing checker, which reads its labels clear.
        sheets.readBackName = keep;
        sheets.readBackExpected = kLabelsClear;
        DrawAndRead(kind, r, where, sweep, &sheets);
        for (const std::string& t : sheets.texts) {
            std::smatch m;
            if (t.rfind("L(V)=-", 0) == 0) sweep.Fault(where, "rule \"" + t + "\"");
            if (std::regex_match(t, m, fromFirst)) {
                ++fromFirstBar;
                if (!(std::atof(m[1].str().c_str()) > 0)) sweep.Fault(where, "rule \"" + t + "\"");
            }
        }
    };
    const Kind& three = kKinds[2];
    for (const double angle : {87.0, 88.0, 92.0, 93.0}) {
        R r = SampleFrame(three.type);
        r.AF = angle;
        r.arrangementCode = "ZH";
        read(three, r, StrFormat("three %.0f° ZH", angle), angle == 87 ? "three_graded_rules_87" : "");
    }
    for (const Kind& kind : kKinds) {
        R r = SampleFrame(kind.type);
        if (!ToRangeEnd(r, kind.type, &R::ZB, true)) continue;
        r.AF = 60;
        r.arrangementCode = "ZH";
        read(kind, r, StrFormat("%s ZB=%.0f 60° ZH", kind.name, r.ZB));
    }
    EXPECT_GT(fromFirstBar, 0);
    Report(sweep);
}

// Two spans: the auxiliary bar G29 over the middle wall (drawn as N27, the
// first chosen) has no upper run where the top slab leaves its cranks none:
// on a 30 m frame from D1 = 1250 (M = 300 + 600 + 200 = 1100 against the
// layers' gap 1250 - 121 = 1129), on the sample frame without a haunch (M
// = 500 against 579). Its drawing printed that run as "0"; the two cranks
// now meet in one bend of 90 degrees, dimensioned by its arc, and no piece
// of the bar sheet measures nothing. At D1 = 1200 the run is 2 x (1100 -
// 1079) = 42 and is dimensioned as before.
TEST(TableFigures, CrankedBarWithoutARunHasNoPieceOfNothing) {
    BindWriterOnce();
    const Kind& two = kKinds[1];
    RebarDesign design;
    design.auxBars = {"G291"};
    struct Case {
        const char* name;
        double L, D1, A1, run;
    };
    const Case cases[] = {{"30 m, D1 1250", 30000, 1250, 600, 0},
                          {"30 m, D1 3000", 30000, 3000, 600, 0},
                          {"no haunch", 12000, 700, 0, 0},
                          {"30 m, D1 1200", 30000, 1200, 600, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R r = SampleFrame(two.type);
        r.L = c.L;
        r.H = c.L > 12000 ? 8000 : r.H;
        r.D1 = c.D1;
        r.A1 = c.A1;
        r.B1 = c.A1 > 0 ? r.B1 : 0;
        Sweep sweep;
        Sheets sheets;
        // The sheets are kept for the drawing checker's read-back.
        sheets.readBackName = StrFormat("two_g29_run_%.0f_%.0f", c.D1, c.A1);
        DrawAndRead(two, r, c.name, sweep, &sheets, true, design);
        Report(sweep);
        ASSERT_EQ(sweep.drawn, 1);
        const BarScheduleRow* g29 = sheets.Row("G29");
        ASSERT_NE(g29, nullptr);
        EXPECT_EQ(g29->dims[3], c.run);
        EXPECT_FALSE(sheets.Has("0"));
        EXPECT_EQ(sheets.Has(StrFormat("%.0f", c.run)), c.run > 0);
    }
}

// Every structure field of every span kind at both ends of its range, with
// every auxiliary bar the kind offers, square and at 30 degrees with the
// slab bars square to the frame: no text of the bar sheet is a piece of
// nothing ("0"), and no rule of its short-bar table opens below zero.
TEST(TableFigures, RangeEndsPrintNoPieceOfNothing) {
    BindWriterOnce();
    Sweep sweep;
    for (const Kind& kind : kKinds) {
        RebarDesign design;
        const int first = kind.spans == 1 ? 22 : kind.spans == 2 ? 27 : kind.spans == 3 ? 28 : 29;
        const int last = kind.spans == 1 ? 32 : kind.spans == 2 ? 41 : kind.spans == 3 ? 45 : 53;
        for (int mark = first; mark <= last; ++mark)
            design.auxBars.push_back(StrFormat("G%d%d", mark, kind.spans == 4 ? 2 : 1));
        ForEachRangeEnd(kind, {90.0, 30.0}, {"ZH"}, [&](const RangeEnd& end) {
            DrawAndRead(kind, end.frame, end.where, sweep, nullptr, true, design);
        });
    }
    EXPECT_GT(sweep.drawn, 100);
    Report(sweep);
}
