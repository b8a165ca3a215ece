// The labels of the single-span sheets: every label and value stands clear of
// the others, of the dimension lines and of the bars, at the range ends, in
// the low cells and at the scales the drawing offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "app/dimension_data.h"
#include "core/project_globals.h"
#include "core/sheet_kit/text_extent.h"
#include "core/sheet_kit/turned_box.h"
#include "core/struct_data_file.h"
#include "core/struct_data_ranges.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "platform/text_codec.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/design/design_project.h"
#include "tests/fem_drawings/drawing_entities.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

#include "tests/rebar_drawing/bar_table_sweep.h"
#include "tests/rebar_drawing/bar_table_sweep_sheets.h"

using namespace bar_table_sweep;

// One span with the slab bars laid square to the skew ("ZH"): the layout
// sheet printed the values of each plan's chain under the face (the wall
// "800", the haunch "600" or boss "550" and the clear span between) on the
// chain's line, which ran through their figures. They now stand under the
// line and its ticks; no level line of the sheet runs through a value of the
// sheet's plans, at either hand of skew.
TEST(BarTableSweep, OneSpanLayoutChainValuesStandClearOfTheirLine) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    for (const double angle : {60.0, 120.0}) {
        R r = SampleFrame(one.type);
        r.AF = angle;
        r.arrangementCode = "ZH";
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = StrFormat("one_layout_chain_%.0f", angle);
        SCOPED_TRACE(sheets.readBackName);
        DrawAndRead(one, r, sheets.readBackName, sweep, &sheets);
        ASSERT_EQ(sweep.drawn, 1);
        const SheetMarks marks =
            ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_zjt.dxf");
        static const std::regex value(R"([0-9]+(\.[0-9]+)?)");
        const std::string wall = StrFormat("%.0f", r.H1);
        int walls = 0;
        for (const SheetMarks::Text& t : marks.texts) {
            if (!std::regex_match(t.text, value)) continue;
            walls += t.text == wall;
            const double x1 = t.x + 0.772 * t.height * t.widthFactor * t.text.size();
            for (const SheetMarks::Level& line : marks.levels)
                EXPECT_FALSE(line.y > t.y && line.y < t.y + t.height && line.x0 < x1 && line.x1 > t.x)
                    << t.text << " at (" << t.x << ", " << t.y << ") struck at y = " << line.y;
        }
        // Both walls under each of the three plans.
        EXPECT_EQ(walls, 6);
    }
}

// One span, the sample frame as it is and with one field at the end of its
// range that crowded its sheet, square ("Z0") and at 60 degrees ("ZH"):
// - A1 at its low end: the haunch's value stood on the extension line at
//   the haunch's toe; it stands beside the haunch;
// - A1 at its high end: the long top haunch bar N7 hangs into N3's row,
//   where its lower hook's value stood on the length of N3's crank (it
//   stands left of the hook's tip), and at 60 degrees the stirrup detail,
//   moved right clear of the cranked wall bar N6', had its length rule on
//   the quantity table (the sheet is wider, the table further right);
// - A3 at its high end: the boss reaches nearly to the middle, where both
//   chamfers' values stood on one another (the right one now stands on the
//   wall's side of its chain), the label "N17 @400" stood on the boss's
//   chain, and the group of N4 over its short middle ran into N2's length
//   above it (the group moves along its row);
// - B3 and D2 at their high end: the label "N19 @200" under the section
//   stood on the chain of the bottom haunch bar's leg;
// - H at its high end: the hook values of N1 and N5, whose legs reach
//   through the other rows, stood on the leg values of N3 and N4;
// - HC at its high end: the cranked wall bar N6' of wide wall bar axes
//   stood with its long leg's value on the section's height value.
// The sheets are kept for the drawing checker, which reads every label
// clear (none over another, none struck by a dimension line); no two texts
// of the bar sheet stand over one another.
TEST(BarTableSweep, OneSpanRangeEndSheetsReadClear) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    const struct {
        double R::*field;
        const char* symbol;
        bool high;
    } cases[] = {{nullptr, "sample", false}, {&R::A1, "A1", false}, {&R::A1, "A1", true},
                 {&R::A3, "A3", true},           {&R::B3, "B3", true},  {&R::D2, "D2", true},
                 {&R::H, "H", true},             {&R::HC, "HC", true}};
    for (const auto& c : cases) {
        R frame = SampleFrame(one.type);
        if (c.field) {
            ASSERT_TRUE(ToRangeEnd(frame, one.type, c.field, c.high)) << c.symbol;
        }
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = frame;
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("one_clear_%s_%.0f_%.0f", c.symbol, c.field ? r.*c.field : 0.0, angle);
            SCOPED_TRACE(name);
            Sheets sheets;
            ASSERT_TRUE(DrawAndKeepClear(one, r, name, sheets));
            // The drawings left of the quantity table (L + 368 units and
            // more at 1:50), whose units with their raised "3" the drawing
            // checker reads.
            std::vector<SheetText> texts =
                TurnedTexts(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf");
            texts.erase(std::remove_if(texts.begin(), texts.end(),
                                       [&](const SheetText& t) { return t.x > r.L + 360 * 50; }),
                        texts.end());
            ASSERT_GT(texts.size(), 150u);
            ExpectNoTextOverAnother(texts);
        }
    }
}

// One span at the least height (2700), square and at 60 degrees: the low
// cell is crowded, and the values of the bottom bosses' lengths ("400",
// A3), set in the middle of their rows, stood on the top haunch bars
// running through the rows. Read back from the kept sheet, no bar line
// (layer "C", lines and the pieces of polylines) runs into a boss length
// deeper than 0.15 of its height, and the sheet's labels read clear.
TEST(BarTableSweep, OneSpanLowCellBossLengthsClearOfTheBars) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    R frame = SampleFrame(one.type);
    ASSERT_TRUE(ToRangeEnd(frame, one.type, &R::H, false));
    EXPECT_EQ(frame.H, 2700);
    for (const double angle : {90.0, 60.0}) {
        R r = frame;
        r.AF = angle;
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = StrFormat("one_low_cell_%.0f", angle);
        SCOPED_TRACE(sheets.readBackName);
        DrawAndRead(one, r, sheets.readBackName, sweep, &sheets);
        ASSERT_EQ(sweep.drawn, 1);
        for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
        const std::string kept = std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf";
        // The bar lines (lines and the pieces of polylines) and the boss
        // lengths of the model space.
        struct Segment {
            double x0, y0, x1, y1;
        };
        struct Value {
            double x, y, h, run;
        };
        std::vector<Segment> bars;
        std::vector<Value> values;
        for (const DrawingEntity& e : ReadEntities(DrawingText(kept))) {
            if (e.type == "LINE" && e.layer == "C") bars.push_back({e.Real(10), e.Real(20), e.Real(11), e.Real(21)});
            if (e.type == "POLYLINE" && e.layer == "C")
                for (size_t k = 0; k + 1 < e.vertices.size(); ++k)
                    bars.push_back({e.vertices[k].first, e.vertices[k].second, e.vertices[k + 1].first,
                                    e.vertices[k + 1].second});
            if (e.type == "TEXT" && e.layer == "B" && e.Group(1) == StrFormat("%.0f", r.A3)) {
                const double h = e.Real(40), widthFactor = e.Group(41).empty() ? 1.0 : e.Real(41);
                values.push_back({e.Real(10), e.Real(20), h, zum::core::RenderedTextWidth(e.Group(1), h, widthFactor)});
            }
        }
        ASSERT_GT(bars.size(), 0u);
        ASSERT_GE(values.size(), 2u);
        for (const Value& v : values) {
            const double inset = 0.15 * v.h;
            for (const Segment& l : bars)
                EXPECT_FALSE(zum::core::SegmentNearBox(l.x0, l.y0, l.x1, l.y1, v.x + inset, v.y + inset, v.x + v.run - inset, v.y + v.h - inset, 0))
                    << StrFormat("%.0f", r.A3) << " at (" << v.x << ", " << v.y << ") struck by (" << l.x0 << ", " << l.y0 << ")-("
                    << l.x1 << ", " << l.y1 << ")";
        }
    }
}

// One span at the least height (2700), square and at 60 degrees: the wall
// ties' label row lies in the top slab, where the left "N18 @300" stood on
// the inner wall's bar line and a haunch stirrup. It now stands in the cell,
// at the nearest place that no bar, line or dot runs into and no chain value
// comes near. The right label stood on a haunch bar and a haunch stirrup:
// from its own tie, the top one of the wall, its leader met the corner
// chains' values wherever its text could stand. It now points to the tie
// under it and stands at the open place nearest its own, under the right
// "N21 @150", its leader passing between the chains' values. Read back from
// the kept sheet, no bar line (layer "C", the pieces of its polylines) runs
// into either label's box deeper than 0.15 of its height, the box as long as
// the SHX or the TrueType run, whichever is longer; the drawing checker
// reads the sheet's labels clear of one another, of the dimension lines and
// of the section's bar lines.
TEST(BarTableSweep, OneSpanLowCellWallTieLabelStandsOffTheBars) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    R frame = SampleFrame(one.type);
    ASSERT_TRUE(ToRangeEnd(frame, one.type, &R::H, false));
    for (const double angle : {90.0, 60.0}) {
        R r = frame;
        r.AF = angle;
        r.arrangementCode = angle == 90 ? "Z0" : "ZH";
        const std::string name = StrFormat("one_wall_tie_label_%.0f", angle);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(one, r, name, sheets, RebarDesign(), 50, kLabelsAndBarsClear));
        const std::string kept = std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf";
        struct Segment {
            double x0, y0, x1, y1;
        };
        std::vector<Segment> bars, leaders;
        std::vector<DrawingEntity> labels, values;
        for (const DrawingEntity& e : ReadEntities(DrawingText(kept))) {
            if (e.type == "POLYLINE" && e.layer == "C")
                for (size_t k = 0; k + 1 < e.vertices.size(); ++k)
                    bars.push_back({e.vertices[k].first, e.vertices[k].second, e.vertices[k + 1].first,
                                    e.vertices[k + 1].second});
            if (e.type == "LINE" && e.layer == "X") leaders.push_back({e.Real(10), e.Real(20), e.Real(11), e.Real(21)});
            if (e.type == "TEXT" && e.layer == "B" && e.Real(50) == 0) values.push_back(e);
            if (e.type == "TEXT" && e.Group(1) == "N18 @" + StrFormat("%.0f", 2 * r.ZD)) labels.push_back(e);
        }
        ASSERT_EQ(labels.size(), 2u);
        for (const DrawingEntity& label : labels) {
            // The leader: the slanted line from the knee of the level line
            // under the text to the tie; it runs through no value of the
            // section's chains.
            const double x = label.Real(10), y = label.Real(20) - 50;
            auto at = [](double ax, double ay, double bx, double by) {
                return std::fabs(ax - bx) < 1 && std::fabs(ay - by) < 1;
            };
            int found = 0;
            for (const Segment& level : leaders) {
                if (std::fabs(level.y0 - y) > 1 || std::fabs(level.y1 - y) > 1 ||
                    (std::fabs(level.x0 - x) > 1 && std::fabs(level.x1 - x) > 1))
                    continue;
                for (const Segment& l : leaders) {
                    if (std::fabs(l.y0 - l.y1) < 1 || !(at(l.x0, l.y0, level.x0, level.y0) ||
                                                        at(l.x0, l.y0, level.x1, level.y1) ||
                                                        at(l.x1, l.y1, level.x0, level.y0) ||
                                                        at(l.x1, l.y1, level.x1, level.y1)))
                        continue;
                    ++found;
                    for (const DrawingEntity& v : values) {
                        const double h = v.Real(40), inset = 0.1 * h;
                        const double run = 0.8 * h * static_cast<double>(v.Group(1).size());
                        EXPECT_FALSE(zum::core::SegmentNearBox(l.x0, l.y0, l.x1, l.y1, v.Real(10) + inset,
                                                               v.Real(20) + inset, v.Real(10) + run - inset,
                                                               v.Real(20) + h - inset, 0))
                            << label.Group(1) << " at (" << x << ", " << label.Real(20) << "): its leader runs through \""
                            << v.Group(1) << "\" at (" << v.Real(10) << ", " << v.Real(20) << ")";
                    }
                }
            }
            EXPECT_EQ(found, 1) << label.Group(1) << " at (" << x << ", " << label.Real(20) << ")";
        }
        for (const DrawingEntity& label : labels) {
            const std::string text = label.Group(1);
            const double h = label.Real(40), widthFactor = label.Group(41).empty() ? 1.0 : label.Real(41);
            // An ASCII text runs half the height a character in the SHX fonts
            // and 0.8 of it in the TrueType CJK font: the longer run.
            const double run = 0.8 * h * widthFactor * static_cast<double>(text.size());
            const double x = label.Real(10), y = label.Real(20), inset = 0.15 * h;
            for (const Segment& l : bars)
                EXPECT_FALSE(zum::core::SegmentNearBox(l.x0, l.y0, l.x1, l.y1, x + inset, y + inset,
                                                       x + run - inset, y + h - inset, 0))
                    << text << " at (" << x << ", " << y << ") struck by (" << l.x0 << ", " << l.y0 << ")-("
                    << l.x1 << ", " << l.y1 << ")";
        }
    }
}

// One span, the sample frame, square ("Z0") and at 60 degrees ("ZH"), at
// drawing scales other than 1:50 that the scale dialog takes: the bars of
// the single-bar drawings are drawn at their true size, their places and
// texts in paper units.
// - 1:75 to 1:125: the cranked wall bar N6' had its radii on its hooks'
//   values ("R=264" over "94") and its top run's length on the bar; each
//   stands at its usual height or half a unit clear.
// - 1:125: the top corner bars N8 to N11, 18 units apart, spread over N1's
//   legs, whose hooks' values ("106") stood on N11's and N8's values; the
//   row hangs under those values, and N7's upper hook value under the row.
// - 1:20 and 1:25: the A1 sheet was too short for the rows of bars, which
//   ran into one another (N3's label group over N4's and N2's) and the
//   section off the sheet's foot; the sheet grows until the rows keep 5
//   units apart. At 1:20 N7's upper hook value stood on N1's radius; N7
//   moves right of it.
// - 1:150: N5's label group stood between its radii on them, its legs'
//   values on its arc's value, the bottom corner bars N13 to N15 on N5's
//   hooks' values, and N4's right leg value on its crank's length; the
//   group stands a row over the radii, the values clear, the row of corner
//   bars over N5's hooks' values, the leg value right of the leg.
// - 1:135 to 1:150: the section's labels, in paper units in a cell of true
//   size, found no clear place along their rows and stood on others where
//   they were asked for ("N18 @300" over "N16 @600", "N21 @150" over
//   "N17 @400" and the haunch's "400"); each goes to the nearest clear
//   place within 20 units of its row, its leader to its own bar. At 1:150
//   the run of the wall's distribution bars left of the section
//   ("N21 @150X44=6600") reached over the top piece's value ("188"), which
//   stands over the chain's end. No two texts of the bar sheet stand over
//   one another at 1:140 and 1:150.
// - 1:130 and 1:150: under the section the right haunch stirrup's short
//   leg value ("547"), drawn left of its leg, stood on the extension line
//   of the stirrup's long leg, and at 1:150 the left long leg's value
//   ("1640") on the wall's outer extension line. The short leg's value
//   stands left of that line, its dimension line drawn on under it, and the
//   long leg's value half a unit inside its piece.
// - 1:175 (7 label faults a sheet before): the corner bar N1's left leg
//   value ("1450") stood on its arc's value ("471"), and moved clear it
//   would stand on its hook's value: each leg's value stands at the nearest
//   place, lower or further out, clear of both; the slope length of N4's
//   crank ("1101") stood on the right bend's length ("236"), which moves
//   right along its row; the cranked wall bar N6''s upper radius ("R=264")
//   stood on its label group's length, and moves right along its row. In
//   the section the right wall ties' "N18 @300", finding no clear place in
//   the crowded cell, stood on the top slab's "N16 @600": it takes its
//   leader from another tie of the wall, where its text stands over no
//   text and its level line runs through none. Left of the section the
//   run of the wall's distribution bars, longer than its chain, lay over
//   the extension lines at the dots' top and the outline's top, and the
//   top haunch's value ("1122"), longer than its piece, over the piece's
//   lower extension line: the extension lines start at the run's edge and
//   the value stands half a unit under the line. Under the section the
//   left haunch stirrup's short leg value ("547") stood on the long leg's
//   extension line: it stands half a unit right of that line.
// The sheets are kept for the drawing checker, which reads every label
// clear and every entity on its sheet; on no sheet does a bar's level run
// lie on another bar's.
TEST(BarTableSweep, OneSpanSampleSheetsReadClearAtOtherScales) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    for (const double scale : {20.0, 25.0, 30.0, 40.0, 75.0, 100.0, 125.0, 130.0, 140.0, 150.0, 175.0}) {
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = SampleFrame(one.type);
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("one_scale_%.0f_%.0f", scale, angle);
            SCOPED_TRACE(name);
            Sheets sheets;
            ASSERT_TRUE(DrawAndKeepClear(one, r, name, sheets, RebarDesign(), scale));
            for (const std::string& met : BarRunsOverOneAnother(name)) ADD_FAILURE() << met;
            if (scale < 140) continue;
            // The single-bar drawings and the section, left of the quantity
            // table (whose units' exponents stand over their texts' ends).
            std::vector<SheetText> texts =
                TurnedTexts(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf");
            texts.erase(std::remove_if(texts.begin(), texts.end(),
                                       [&](const SheetText& t) { return t.x > r.L + 360 * scale; }),
                        texts.end());
            ASSERT_GT(texts.size(), 200u);
            ExpectNoTextOverAnother(texts);
        }
    }
}

// One span, the sample frame at 1:150 to 1:200, square ("Z0") and at 60
// degrees ("ZH"): the run of the wall's distribution bars left of the
// section ("N21 @150X44=6600   ", upright) is longer than the wall in paper
// units; the top piece's value, set a unit over the extension line across
// the top of the outline where the run would reach it, stood on the run's
// closing blanks at 1:150 (measured by their own width) and on its figures
// at 1:200 ("176"). It stands a unit past the run's end where the run
// reaches further. No value of the chain stands over the run. At 1:200 the
// run reached over the extension line across the top of the offset
// outline, out to the height's chain, which ran through the run's column:
// the line stops at the run's edges. No line of the sheet runs into the
// run deeper than 0.15 of its height.
TEST(BarTableSweep, OneSpanWallRunAndTheChainsValuesStandApartAtSmallScales) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    for (const double scale : {150.0, 175.0, 200.0}) {
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = SampleFrame(one.type);
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("one_wall_run_%.0f_%.0f", scale, angle);
            SCOPED_TRACE(name);
            Sweep sweep;
            Sheets sheets;
            sheets.readBackName = name;
            DrawAndRead(one, r, name, sweep, &sheets, true, RebarDesign(), scale);
            ASSERT_EQ(sweep.drawn, 1);
            const std::vector<SheetText> texts =
                TurnedTexts(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf");
            static const std::regex runText(R"(N21 @[0-9]+X[0-9]+=[0-9]+ *)"), value(R"([0-9]+)");
            const auto run = std::find_if(texts.begin(), texts.end(),
                                          [](const SheetText& t) { return std::regex_match(t.text, runText); });
            ASSERT_NE(run, texts.end());
            int values = 0;
            for (const SheetText& t : texts) {
                // The chain's values stand upright in the run's column.
                if (!std::regex_match(t.text, value) || std::fabs(t.sy - 1) > 1e-9 ||
                    std::fabs(t.x - run->x) > 2 * t.h)
                    continue;
                ++values;
                EXPECT_FALSE(run->Overlaps(t)) << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ") over \""
                                               << run->text << "\" at (" << run->x << ", " << run->y << ")";
            }
            EXPECT_GE(values, 2);
            const zum::core::TurnedBox runBox{run->x, run->y, std::atan2(run->sy, run->cx), run->run, run->h};
            for (const DrawingEntity& e :
                 ReadEntities(DrawingText(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf")))
                if (e.type == "LINE") {
                    EXPECT_FALSE(zum::core::SegmentNearTurnedBox(e.Real(10), e.Real(20), e.Real(11), e.Real(21), runBox,
                                                                 -0.15 * run->h))
                        << "(" << e.Real(10) << ", " << e.Real(20) << ")-(" << e.Real(11) << ", " << e.Real(21)
                        << ") runs into \"" << run->text << "\" at (" << run->x << ", " << run->y << ")";
                }
        }
    }
}

// One span, the sample frame at 1:200, square ("Z0") and at 60 degrees
// ("ZH"): the single-bar drawings over the section, short on the sheet,
// brought their values onto one another (20 label faults a sheet before,
// 4 now, all in the section's crowded cell):
// - the legs' values of the corner bars N1 and N5 ("1450", "1500") stood
//   on their hooks' values ("106"): each stands at the nearest place clear
//   of its hook's value and of the arc's value over its bend;
// - the rise value of N4's slope triangle stood on its run value ("779"):
//   it rises clear;
// - the length ("11916") and the label group of the distribution bars
//   stood on the top corner bar N11's label and hook value: they move down
//   along the bar;
// - the diameter of the bottom corner bar N15, short on the sheet
//   ("Ф16"), hung onto N5's hook value: the row rises clear of it.
// No two texts of the single-bar drawings (over the section's labels, left
// of the quantity table) stand over one another.
TEST(BarTableSweep, OneSpanSingleBarDrawingsReadClearAtOneTo200) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    const double scale = 200;
    for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
        R r = SampleFrame(one.type);
        r.AF = angle;
        r.arrangementCode = layout;
        const std::string name = StrFormat("one_single_bars_200_%.0f", angle);
        SCOPED_TRACE(name);
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = name;
        DrawAndRead(one, r, name, sweep, &sheets, true, RebarDesign(), scale);
        ASSERT_EQ(sweep.drawn, 1);
        std::vector<SheetText> texts = TurnedTexts(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf");
        // The section's spacing labels ("N16 @400") and the run of the
        // wall's bars stand lowest; the single-bar drawings over them.
        double sectionTop = -1e300;
        for (const SheetText& t : texts)
            if (t.text.find(" @") != std::string::npos) sectionTop = std::max(sectionTop, t.y + t.run);
        ASSERT_GT(sectionTop, 0);
        texts.erase(std::remove_if(texts.begin(), texts.end(),
                                   [&](const SheetText& t) { return t.y < sectionTop || t.x > r.L + 360 * scale; }),
                    texts.end());
        ASSERT_GT(texts.size(), 100u);
        ExpectNoTextOverAnother(texts);
    }
}
