// The rows of the bar tables read as a cutter orders from them: every row
// totals what it orders, a row of no bars of its own shows a star, a
// diameter is printed only where a bar of the drawing has it, and the
// stirrups and ties count those of the detail they stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/dimension_data.h"
#include "core/project_globals.h"
#include "core/struct_data_file.h"
#include "core/struct_data_ranges.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "platform/text_codec.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/design/design_project.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

#include "tests/rebar_drawing/bar_table_sweep.h"

using namespace bar_table_sweep;

// Haunches as long as the range takes: the stirrups of the top slab
// between them are none, never fewer. One span: 9000 - 1600 = 7400 clear,
// A1 = 7400 / 2 - 250 - 2 x 4.97 x 40 - 0.5 = 3051 (the cranked bars'
// room), with 15 stirrups over the clear span and 8 left out at each haunch.
TEST(BarTableSweep, StirrupsBetweenHaunchesThatTakeTheSlab) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    R r = SampleFrame(one.type);
    ASSERT_TRUE(ToRangeEnd(r, one.type, &R::A1, true));
    EXPECT_EQ(r.A1, 3051);
    Sweep sweep;
    DrawAndRead(one, r, "one", sweep);
    for (const auto& [what, first] : sweep.faults) EXPECT_EQ(what.find("count -"), std::string::npos) << what;
}

// Four spans without top haunches: the stirrup detail has no rule for
// ties in a haunch ("(I=1~-1)", "=-4"); it says there are none.
TEST(BarTableSweep, FourSpansWithoutHaunchesHaveNoHaunchTies) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    R r = SampleFrame(four.type);
    r.A1 = r.B1 = r.A2 = r.B2 = 0;
    Sweep sweep;
    Sheets sheets;
    DrawAndRead(four, r, "four", sweep, &sheets);
    EXPECT_EQ(sweep.drawn, 1);
    EXPECT_FALSE(sheets.Has("(I=1~-1)"));
    EXPECT_FALSE(sheets.Has("=-4"));
    EXPECT_EQ(std::count(sheets.texts.begin(), sheets.texts.end(), "无梗胁内箍筋"), 2);
}

// A row of no long bars whose total holds the short bars of the layout
// sheet (one span at 30 degrees, the top slab's lower face too short for
// long bars) or the stirrups inside the haunches shows "*" for its count,
// as the notes explain, not a count of 0 beside its total.
TEST(BarTableSweep, RowsOfNoBarsOfTheirOwnShowAStar) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    R r = SampleFrame(one.type);
    r.AF = 30;
    r.arrangementCode = "ZH";
    Sweep sweep;
    Sheets sheets;
    DrawAndRead(one, r, "one", sweep, &sheets);
    ASSERT_EQ(sweep.drawn, 1);
    ASSERT_GE(sheets.starRows, 1);
    EXPECT_GE(std::count(sheets.texts.begin(), sheets.texts.end(), "*"), sheets.starRows);
}

// Four spans with the bar spacing ZB at the top of its range (1000) and the
// slab bars along a strong skew ("XE", 30 degrees): the haunches take no
// ties, and the top slab's tie row N21 ordered 48 ties of 881 with a total
// of 0 m and 0 kg, its total taking eight haunch ties a rack off ties the
// row had counted. Every row that counts bars totals them, and N21's total
// holds at least its own ties.
TEST(BarTableSweep, FourSpanTopTiesTotalTheirOwnTies) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    R r = SampleFrame(four.type);
    ASSERT_TRUE(ToRangeEnd(r, four.type, &R::ZB, true));
    r.AF = 30;
    r.arrangementCode = "XE";
    Sweep sweep;
    Sheets sheets;
    sheets.readBackName = "four_top_ties_30";
    DrawAndRead(four, r, sheets.readBackName, sweep, &sheets);
    Report(sweep);
    ASSERT_EQ(sweep.drawn, 1);
    for (const BarScheduleRow& row : sheets.rows) {
        if (row.count > 0) {
            EXPECT_GT(row.weight, 0) << row.mark;
        }
    }
    const BarScheduleRow* ties = sheets.Row("N21");
    ASSERT_NE(ties, nullptr);
    EXPECT_GT(ties->count, 0);
    EXPECT_GE(ties->totalLength, 0.999 * ties->count * ties->length * 0.001);
}

namespace {

// The rows of a span kind whose total is not their count times their
// length, and the note of the sheet that says so: the top slab's ties,
// whose count leaves out the ties inside the haunches and whose total holds
// them, and the slab distribution bars of the layout "ZH", whose count is
// of the long bars and whose total holds the short bars of the layout
// sheet too.
struct NamedRows {
    const char* ties;
    const char* tiesNote;
    std::vector<std::string> layoutBars;
};

NamedRows NamedRowsOf(const Kind& kind) {
    switch (kind.type) {
        case BridgeType::OneSpan: return {"N16", "框架顶板上的箍筋(N16)", {"N19", "N20"}};
        case BridgeType::TwoSpans: return {"N20", "框架顶板上的箍筋(N20)", {"N24", "N25"}};
        case BridgeType::ThreeSpans: return {"N21", "框架顶板上的箍筋(N21)", {"N25", "N26"}};
        case BridgeType::FourSpans: return {"N21", "框架顶板上的箍筋(N21)", {"N26", "N27"}};
        default: return {"N20", "框架顶板上的箍筋(N20)", {"N24", "N25"}};
    }
}

// Every auxiliary bar a span kind offers, one bar of each (two for four
// spans, whose racks come in pairs).
RebarDesign WithEveryAuxBar(const Kind& kind) {
    struct Marks {
        BridgeType type;
        int first, last;
    };
    const Marks marks[] = {{BridgeType::OneSpan, 22, 32},
                           {BridgeType::TwoSpans, 27, 41},
                           {BridgeType::ThreeSpans, 28, 45},
                           {BridgeType::FourSpans, 29, 53},
                           {BridgeType::TwoUnequalSpans, 27, 41}};
    RebarDesign design;
    for (const Marks& m : marks) {
        if (m.type != kind.type) continue;
        for (int mark = m.first; mark <= m.last; ++mark)
            design.auxBars.push_back(StrFormat("G%d%d", mark, kind.spans == 4 ? 2 : 1));
    }
    return design;
}

// Reads the rows of one drawn frame as a cutter orders from them: every row
// the table shows (the main bars and the chosen auxiliary bars) totals its
// count times its length, to half a millimetre a bar, per metre of bridge
// width where the frame counts per metre; or it is a row the sheet's notes
// name, whose total holds at least its own bars. Every diameter of the
// design's list carries steel.
void ExpectRowsTotalWhatTheyOrder(const Kind& kind, const R& frame, const std::string& where,
                                  const RebarDesign& design, Sweep& sweep) {
    Sheets sheets;
    DrawAndRead(kind, frame, where, sweep, &sheets, false, design);
    if (sheets.rows.empty()) return;
    const NamedRows named = NamedRowsOf(kind);
    const bool layoutSheet = frame.arrangementCode == "ZH";
    const double widthMetres = frame.countingCode == "MI" ? frame.B / 1000 : 1;
    auto shown = [&](const BarScheduleRow& row) {
        if (row.mark.empty()) return false;
        if (row.mark[0] != 'G') return true;
        const std::string word = row.mark + (kind.spans == 4 ? "2" : "1");
        return std::find(design.auxBars.begin(), design.auxBars.end(), word) != design.auxBars.end();
    };
    auto noted = [&](const std::string& words) {
        for (const std::string& t : sheets.texts)
            if (t.find(words) != std::string::npos) return true;
        return false;
    };
    std::map<int, double> steel;
    for (const BarScheduleRow& row : sheets.rows) {
        if (!shown(row)) continue;
        steel[row.diameter] += row.totalLength;
        const double made = row.count * row.length * 0.001, slack = row.count * 0.0005 + 1e-6;
        if (std::fabs(row.totalLength - made) <= slack) continue;
        if (std::fabs(row.totalLength * widthMetres - made) <= slack * widthMetres) continue;
        const std::string mark = row.mark + StrFormat(" %.0f x %.0f total %.3f", row.count, row.length, row.totalLength);
        if (row.mark == named.ties) {
            if (!noted(named.tiesNote)) sweep.Fault(where, mark + " without its note");
            if (row.totalLength < made - slack) sweep.Fault(where, mark + " short of its own ties");
            continue;
        }
        const bool layoutRow =
            layoutSheet && std::find(named.layoutBars.begin(), named.layoutBars.end(), row.mark) != named.layoutBars.end();
        if (layoutRow) {
            if (!noted("长度及根数只包括")) sweep.Fault(where, mark + " without its note");
            if (row.totalLength * widthMetres < made - slack * widthMetres)
                sweep.Fault(where, mark + " short of its own bars");
            continue;
        }
        sweep.Fault(where, mark + " is not its count times its length");
    }
    for (const int d : design.Distinct(kind.spans))
        if (!(steel[d] > 0)) sweep.Fault(where, StrFormat("no steel of the listed diameter %d", d));
}

}  // namespace

// Every span kind with every auxiliary bar it offers, its sample frame and
// every structure field at both ends of its range, square and at the
// angle's ends, in the three slab bar arrangements, per metre of width:
// every row of the bar table orders its count of bars of its length (its
// total is their sum), or it is the top slab's tie row or, with the layout
// sheet, a slab distribution row, which the notes name and whose total
// holds at least its own bars. Three spans with ZB at the top of its range
// (1000): the haunches take no ties, and N21 ordered 6 ties a rack but
// totalled 4 (48 ties of 781, 24.98 m). Every diameter of the design's
// list, the sums of the table's lower rows, carries steel.
TEST(BarTableSweep, EveryRowTotalsWhatItOrders) {
    BindWriterOnce();
    Sweep sweep;
    for (const Kind& kind : kKinds) {
        const RebarDesign design = WithEveryAuxBar(kind);
        for (const double angle : {90.0, 30.0}) {
            for (const char* layout : {"Z0", "ZH", "XE"}) {
                R r = SampleFrame(kind.type);
                r.AF = angle;
                r.arrangementCode = angle == 90 ? "Z0" : layout;
                ExpectRowsTotalWhatTheyOrder(kind, r, StrFormat("%s sample %.0f° %s", kind.name, angle, layout),
                                             design, sweep);
                if (angle == 90) break;
            }
        }
        ForEachRangeEnd(kind, {30.0, 90.0, 150.0}, {"Z0", "ZH", "XE"}, [&](const RangeEnd& end) {
            ExpectRowsTotalWhatTheyOrder(kind, end.frame, end.where, design, sweep);
        });
    }
    EXPECT_GT(sweep.drawn, 500);
    Report(sweep);
}

// Three spans, the sample frame with the bar spacing ZB at the top of its
// range (1000), square: no haunch (A1 = 600, A2 = 900) holds a tie at that
// spacing, and the top slab's ties N21 numbered 6 a rack, 48 of 781 mm,
// with a total of 4 a rack, 24.98 m. Its total is now its own ties at the
// length the row gives them: 48 x 781 mm, no haunch tie adding to it.
TEST(BarTableSweep, ThreeSpanTopTiesTotalTheirOwnTies) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    R r = SampleFrame(three.type);
    ASSERT_TRUE(ToRangeEnd(r, three.type, &R::ZB, true));
    ASSERT_EQ(r.ZB, 1000);
    Sweep sweep;
    Sheets sheets;
    DrawAndRead(three, r, "three ZB=1000", sweep, &sheets);
    Report(sweep);
    ASSERT_EQ(sweep.drawn, 1);
    const BarScheduleRow* ties = sheets.Row("N21");
    ASSERT_NE(ties, nullptr);
    EXPECT_EQ(ties->count, 48);
    EXPECT_EQ(ties->length, 781);
    // D1 - 2 (cover - d) + 13.07 d = 700 - 50 + 130.7 mm a tie, 781 as the row prints it.
    EXPECT_NEAR(ties->totalLength, 48 * 781 * 0.001, 1e-6);
}

// The sample frame of every span kind, square, with the test design and no
// auxiliary bar chosen: the only diameters of the design's list without
// steel are those of the auxiliary bars alone (20 and 18 mm), which no
// chosen bar has. Every span kind prints a row only for the diameters a bar
// of the drawing has (the ditto marks " 〃   〃" twice on every row but the
// first, "～" four times on four spans); one, two and two unequal spans
// printed a row of "0.00" and "0.0" for each of the others.
TEST(BarTableSweep, DiameterRowsWithoutSteelAreTheUnchosenAuxiliaryBars) {
    BindWriterOnce();
    const RebarDesign design;
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Sweep sweep;
        Sheets sheets;
        DrawAndRead(kind, SampleFrame(kind.type), kind.name, sweep, &sheets, true, design);
        Report(sweep);
        ASSERT_EQ(sweep.drawn, 1);
        const std::vector<int> listed = design.Distinct(kind.spans);
        std::map<int, double> steel;
        for (const BarScheduleRow& row : sheets.rows)
            if (!row.mark.empty() && row.mark[0] != 'G') steel[row.diameter] += row.totalLength;
        std::vector<int> without;
        for (const int d : listed)
            if (!(steel[d] > 0)) without.push_back(d);
        EXPECT_EQ(without, (std::vector<int>{20, 18}));
        const std::string ditto = kind.type == BridgeType::FourSpans ? "～" : "〃";
        const long marks = std::count_if(sheets.texts.begin(), sheets.texts.end(),
                                         [&](const std::string& t) { return t.find(ditto) != std::string::npos; });
        const long perRow = kind.type == BridgeType::FourSpans ? 4 : 2;
        const long rows = static_cast<long>(listed.size() - without.size());
        EXPECT_EQ(marks, perRow * (rows - 1));
    }
}

// Four spans, the sample frame (A1 = 600, A2 = 500, ZB = 200, 8 racks a
// metre): the haunches hold 2 x 2 x R(600 / 400) = 8 and 2 x 2 x R(500 /
// 400) = 4 ties a rack, and N21 counts the 60 ties of the four cells less
// these 12, 881 mm each (800 - 2 (35 - 10) + 13.07 x 10). Its total took
// eight ties a rack off the 60 and added 4 x 200 + 2 x 250 for the haunch
// ties' longer legs; it now adds the haunch ties the stirrup detail lists,
// 4 and 2 in each haunch of a group of two racks: 1080 - 66 I (750 + 200
// + 57 + 73, the slope 200 / 600 over 200) in the four edge-span haunches,
// 1130 - 100 I in the four middle-span ones, 4 x (4 x 1080 - 66 x 10) + 4
// x (2 x 1130 - 100 x 3) = 22480 mm a group, four groups a metre. The
// sheet's note names the ties its total holds beside the row's own.
TEST(BarTableSweep, FourSpanTopTiesTotalTheHaunchTiesOfTheDetail) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    Sweep sweep;
    Sheets sheets;
    DrawAndRead(four, SampleFrame(four.type), "four", sweep, &sheets);
    Report(sweep);
    ASSERT_EQ(sweep.drawn, 1);
    const BarScheduleRow* ties = sheets.Row("N21");
    ASSERT_NE(ties, nullptr);
    EXPECT_EQ(ties->count, (60 - 12) * 8);
    EXPECT_EQ(ties->length, 881);
    EXPECT_NEAR(ties->totalLength, (48 * 881 * 8 + 4 * 22480) * 0.001, 1e-6);
    EXPECT_TRUE(sheets.Has("   =1080-66*I"));
    EXPECT_TRUE(sheets.Has("   =1130-100*I"));
    EXPECT_TRUE(sheets.Has("(I=1~4)"));
    EXPECT_TRUE(sheets.Has("(I=1~2)"));
    EXPECT_TRUE(std::any_of(sheets.texts.begin(), sheets.texts.end(), [](const std::string& t) {
        return t.find("框架顶板上的箍筋(N21)") != std::string::npos;
    }));
}
