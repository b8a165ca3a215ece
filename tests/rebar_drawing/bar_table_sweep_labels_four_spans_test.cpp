// The labels of the four-span sheets: every label and value stands clear of
// the others, of the dimension lines and of the bars, at the range ends, in
// the crowded and large drawings and in the low cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "app/dimension_data.h"
#include "core/project_globals.h"
#include "core/sheet_kit/text_extent.h"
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

// Four spans, the sample frame with one field at the end of its range that
// crowded the single-bar drawings, square ("Z0") and at 60 degrees ("ZH"):
// - H1 or H3 = 3000: the bars drawn one after another from the left (the
//   wide boss bar N13 of a thick central wall, the long N15 of a thick side
//   wall) reached N14 and N18 to N20, whose labels stood over those of N16
//   and N17; those four now stand right of the break mark, on a sheet made
//   wider, and N14's label left of N20's foot;
// - H1 = 3000: N15 hung into the row of N3 ("1400" under its "68"); the
//   first row is as deep as N15 needs, on a sheet made taller;
// - B = 1000: the distribution bars N26 to N28 (916 long) were shorter than
//   their labels, which stood on the lower hook value "51"; the label stands
//   below it;
// - HC = 200: N11's trough is too narrow for its label between the arms'
//   values ("1631"); the label stands over the trough.
// No two texts of the bar sheet stand over one another (without auxiliary
// bars), and every piece measures above zero; the sheets are kept for the
// drawing checker.
TEST(BarTableSweep, FourSpanCrowdedBarDrawingsReadClear) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    const struct {
        double R::*field;
        const char* symbol;
        bool high;
    } cases[] = {{&R::H1, "H1", true}, {&R::H3, "H3", true}, {&R::B, "B", false}, {&R::HC, "HC", true}};
    for (const auto& c : cases) {
        R frame = SampleFrame(four.type);
        ASSERT_TRUE(ToRangeEnd(frame, four.type, c.field, c.high));
        for (const double angle : {90.0, 60.0}) {
            R r = frame;
            r.AF = angle;
            r.arrangementCode = angle == 90 ? "Z0" : "ZH";
            Sweep sweep;
            Sheets sheets;
            sheets.readBackName = StrFormat("four_crowded_%s_%.0f_%.0f", c.symbol, r.*c.field, angle);
            SCOPED_TRACE(sheets.readBackName);
            DrawAndRead(four, r, sheets.readBackName, sweep, &sheets);
            ASSERT_EQ(sweep.drawn, 1) << sheets.readBackName;
            for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
            const std::vector<SheetText> texts =
                TurnedTexts(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf");
            ASSERT_GT(texts.size(), 500u);
            ExpectNoTextOverAnother(texts);
        }
    }
}

// Four spans, the sample frame with one field at the end of its range that
// put a label of the bar sheet on a dimension line or on another text,
// square ("Z0") and at 60 degrees ("ZH"):
// - A1 or A2 at their least: the haunch's run was shorter than its value,
//   which stood on the extension line at the haunch's end; it stands beside;
// - B1 at its least, H1, H2 or H3 at their most, ZB at either end: a spacing
//   label of the section ("N21 @400", "N27 @200", "N21 @600", "N26 @200",
//   "N22 @600", "N22 @3000", "N21 @150") stood on an extension line of the
//   chains around it, or on a haunch's dimension line; it moves along its row
//   clear of them;
// - H2 at its most: the wide first middle wall brought the value of a bend's
//   arc ("236") under the bent bottom bar's label " N4", which now starts
//   past it;
// - H at its least, a cell 1 m high: the spacing labels in the cell stood on
//   the haunch and boss values, and those values on one another's extension
//   lines; labels and values move along their rows.
// The sample frame itself at 1:75 read "N21 @600" over "N26 @200" (both above
// the top slab, on one row), "N22 @600" and the haunch's "500" on extension
// lines; at 1:100 also the corner bars N18 to N20, moved right of the break
// mark, stood among N17's labels, since the boss bars' chain before them runs
// past the mark at that scale: the group now starts right of both. The scale
// dialog takes any scale above zero; at 1:125 and 1:150 the texts, as large
// as the bars, met in the single-bar drawings: N1's leg value on its foot's,
// the values of N4's and N5's raised pieces on the bend triangle's rise and
// the arc's value, N4's label on the incline's value, the incline values of
// N3's and N7's triangles on the arc values, N3's two rise values under its
// raised piece on one another, N11's arm value on the bend's radius; in the
// section the boss chain's "1579" on the mark "(N12)", the corner's "549" on
// its extension line and "N28 @150X46=6900" on the bottom piece's "63". At
// 1:160 and 1:175 (9 and 19 label faults a sheet) the cells and bars are
// smaller still:
// - in the section the slabs' thicknesses "800" and "900" and the top
//   corner bar's rise "1123" ran over their pieces' extension lines (they
//   stand in the middle of the piece, or beyond it); the side wall's tie
//   label "N23 @300" under that rise takes a lower tie; the facing bosses'
//   heights "150" met in the middle span (the right one stands left of its
//   dimension line);
// - in the single-bar drawings the values a short piece brings together
//   move along their piece or row: N9''s radius and top run value before its
//   hooks' values, the boss bars' arm value down the arm off the arc value,
//   the bend triangles' incline values of N4 to N6 and the inclines' values
//   of N3 and N7 off the arcs' values, N10's radius off the arm value, N11's
//   label over the trough off the radius, N14's label down the bar off the
//   hook value.
// At 1:180 (5 faults a sheet) N4's triangle under the bend down at the first
// middle wall had its incline value on the bend's incline value (it slides
// along its incline), and the labels of N3 and N5 under their lowered pieces
// stood on the run value of the triangle before them (they start past it);
// in the section the top ties' label "N21 @400", whose "N" and "@" a reader
// sets wider than figures, ran over an extension line of the chain above
// (it moves along its row), and the side wall's dot label "N28 @150" found
// no place off the bars in the rows within 6 units of its elbow (it takes
// the nearest within 12).
// With every text measured by the font's own advances, N10's radius "R=192"
// at 1:180 stood on its arm's value "3196": between the arm's value and the
// other arm's, no place along its row kept half a unit clear of both; it
// rises to the nearest place over them that does, under the label.
// The sample is read at 1:50 to 1:180 (1:200 still has 11 label faults a
// sheet and a text of the section on a bar line, down from 23 and 1; see
// FourSpanSmallDrawingSingleBarTextsStandApart).
// Every bar sheet is kept for the drawing checker, which reads every label
// clear, and no text of the section with a bar line through it
// (FourSpanSectionTextsStandOffTheBars).
TEST(BarTableSweep, FourSpanRangeEndSheetsReadClear) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    const struct {
        double R::*field;
        const char* symbol;
        bool high;
    } cases[] = {{&R::A1, "A1", false}, {&R::A2, "A2", false}, {&R::B1, "B1", false}, {&R::H1, "H1", true},
                 {&R::H2, "H2", true},  {&R::H3, "H3", true},  {&R::H, "H", false},   {&R::ZB, "ZB", true},
                 {&R::ZB, "ZB", false}};
    for (const auto& c : cases) {
        R frame = SampleFrame(four.type);
        ASSERT_TRUE(ToRangeEnd(frame, four.type, c.field, c.high)) << c.symbol;
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = frame;
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("four_clear_%s_%.0f_%.0f", c.symbol, r.*c.field, angle);
            SCOPED_TRACE(name);
            Sheets sheets;
            ASSERT_TRUE(DrawAndKeepClear(four, r, name, sheets, RebarDesign(), 50, kLabelsAndBarsClear));
        }
    }
    for (const double scale : {50.0, 75.0, 100.0, 125.0, 150.0, 160.0, 175.0, 180.0}) {
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = SampleFrame(four.type);
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("four_clear_sample_%.0f_%.0f", scale, angle);
            SCOPED_TRACE(name);
            Sheets sheets;
            ASSERT_TRUE(DrawAndKeepClear(four, r, name, sheets, RebarDesign(), scale, kLabelsAndBarsClear));
        }
    }
}

// Four spans, the sample frame, square ("Z0") and at 60 degrees ("ZH"), at
// drawing scales larger than 1:50, which the scale dialog takes (any scale
// above zero): the bars of the single-bar drawings are drawn at their true
// size, their places and the sheet in paper units.
// - The sheet was as tall at 1:20 as at 1:50 in paper, too short for the
//   rows of bars: they ran into one another and into the frame section (11
//   label faults at 1:20, 3 at 1:30). The sheet grows until the rows keep 5
//   units apart.
// - The loop N9' left of the slab bars, 70 units from the sheet's edge with
//   runs of their true length, reached over N1's top run ("94" on N1's arc
//   value "471" at 1:40). The columns of the single-bar drawings, and the
//   sheet with them, move right until N9''s values keep half a unit clear.
// - 1:20: N6's leg hangs from its row down to N8's foot, whose value stood
//   on the leg and on the leg's value "106"; it now stands over the foot,
//   right of the leg.
// At 1:20 to 1:40 the sheets are kept for the drawing checker, which reads
// every label clear. On no sheet does a bar's level run lie on another bar's.
TEST(BarTableSweep, FourSpanLargeDrawingsKeepTheirSingleBarDrawingsApart) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    for (const double scale : {20.0, 25.0, 30.0, 40.0}) {
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = SampleFrame(four.type);
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("four_large_%.0f_%.0f", scale, angle);
            SCOPED_TRACE(name);
            Sheets sheets;
            ASSERT_TRUE(DrawAndKeepClear(four, r, name, sheets, RebarDesign(), scale));
            for (const std::string& met : BarRunsOverOneAnother(name)) ADD_FAILURE() << met;
        }
    }
}

// Four spans with a side wall 3000 thick (H1 at the end of its range), at
// 1:50: the loop N9' is as wide as the wall, and its top run lay on N1's
// from N1's corner on. The single-bar drawings now stand right of it.
TEST(BarTableSweep, FourSpanThickSideWallLoopKeepsLeftOfTheSlabBars) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    R r = SampleFrame(four.type);
    ASSERT_TRUE(ToRangeEnd(r, four.type, &R::H1, true));
    ASSERT_EQ(r.H1, 3000);
    Sheets sheets;
    ASSERT_TRUE(DrawAndKeepClear(four, r, "four_thick_wall_loop", sheets));
    for (const std::string& met : BarRunsOverOneAnother("four_thick_wall_loop")) ADD_FAILURE() << met;
}

// Four spans, the sample frame at 1:150, square ("Z0") and at 60 degrees
// ("ZH"): N3's first piece is short for its value at that scale, whose
// end touched the arc's value over the bend ("1541" and "236" read as
// "1541236"). It now ends half a unit before it. No two numbers on one
// row of the sheet stand closer than a tenth of their height, as a reader
// measures them (the wider of the rendered and the TrueType run); the
// drawing checker reads no text of the section with a bar line through it.
TEST(BarTableSweep, FourSpanValuesOnOneRowStandApart) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    static const std::regex figures("[0-9]+");
    for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
        R r = SampleFrame(four.type);
        r.AF = angle;
        r.arrangementCode = layout;
        const std::string name = StrFormat("four_apart_150_%.0f", angle);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(four, r, name, sheets, RebarDesign(), 150, kLabelsAndBarsClear));
        struct Value {
            std::string text;
            double x, y, h, run;
        };
        std::vector<Value> values;
        for (const DrawingEntity& e :
             ReadEntities(DrawingText(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf"))) {
            if (e.type != "TEXT" || e.Real(50) != 0 || !std::regex_match(e.Group(1), figures)) continue;
            const double h = e.Real(40), factor = e.Group(41).empty() ? 1.0 : e.Real(41);
            values.push_back({e.Group(1), e.Real(10), e.Real(20), h,
                              std::max(zum::core::RenderedTextWidth(e.Group(1), h, factor),
                                       zum::core::TrueTypeTextWidth(e.Group(1), h, factor))});
        }
        ASSERT_GT(values.size(), 100u);
        int pairs = 0;
        for (const Value& a : values)
            for (const Value& b : values) {
                if (std::fabs(a.y - b.y) > 1e-3 || a.h != b.h || b.x <= a.x) continue;
                ++pairs;
                EXPECT_GE(b.x - (a.x + a.run), 0.1 * a.h)
                    << "\"" << a.text << "\" at " << a.x << " and \"" << b.text << "\" at " << b.x << ", y " << a.y;
            }
        EXPECT_GT(pairs, 0);
    }
}

// Four spans, the sample frame at 1:200, square ("Z0") and at 60 degrees
// ("ZH"): the single-bar drawings' texts, as large as the short pieces and
// bends they name, met where the sheet had set them apart at 1:180:
// - the legs' values of N1, N3, N4 and N8 and the arc's value of N1: N1's
//   leg value "1450" under its arc's value "471" (the arc's value moves up
//   and left off it), N8's "1500" on its arc's "471" (up its leg), and the
//   hook values "106" of N3 and N4 on their first pieces' values (N3's moves
//   left, clear of the bend's radius under the bar, N4's down);
// - N10's radius "R=192" between its arms' values "3196" and "2228", which
//   leave no room on its row: it rises over them, under the label;
// - N3's raised piece "1979" between its arcs' values "236": it rises over
//   them;
// - N4's arc value "236" under the bend to the lowered piece on the rise
//   "779" of the triangle beside it (it moves left) and the radius "R=300"
//   over the lowered piece on the incline's value "853" (it rises);
// - N6's incline value "853" down to the central wall on the arc's value
//   "236" over the bend: it slides down its incline, short of the radius at
//   its foot;
// - the radii "R=264" inside the loop N9' on its label "N9'", on the hooks'
//   values "94" and on the top run's "1986": each takes the nearest place
//   inside the loop clear of them;
// - in the section the edge span's low cell brought the side wall's boss
//   value "300" (its flat top) up to the haunch's run value "600" over it:
//   the run value moves along its row clear of it, as the middle span's
//   "500" at the first middle wall does.
// None of those texts now stands over another of the pair (measured as a
// reader sets them: the wider of the rendered and the TrueType run). The
// sheets are kept for the drawing checker; 1:200 still has 11 label faults
// on the square sheet and 9 at 60 degrees (11 each before the run values
// moved) and one text of the section on a bar line, and is not in the
// scale table of FourSpanRangeEndSheetsReadClear.
TEST(BarTableSweep, FourSpanSmallDrawingSingleBarTextsStandApart) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    const struct {
        const char* a;
        const char* b;
    } pairs[] = {{"1450", "471"}, {"1500", "471"}, {"106", "1541"}, {"106", "1532"}, {"106", "1441"},
                 {"106", "1432"}, {"R=192", "3196"}, {"1979", "236"}, {"236", "779"}, {"R=300", "853"},
                 {"236", "853"}, {"R=264", "N9'"}, {"R=264", "94"}, {"R=264", "1986"}, {"300", "600"}};
    for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
        R r = SampleFrame(four.type);
        r.AF = angle;
        r.arrangementCode = layout;
        const std::string name = StrFormat("four_small_200_%.0f", angle);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(four, r, name, sheets, RebarDesign(), 200, "{}"));
        const std::vector<SheetText> texts =
            TurnedTexts(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf");
        ASSERT_GT(texts.size(), 500u);
        int found = 0;
        for (const auto& pair : pairs)
            for (const SheetText& a : texts) {
                if (a.text != pair.a) continue;
                for (const SheetText& b : texts) {
                    if (b.text != pair.b) continue;
                    ++found;
                    EXPECT_FALSE(a.Overlaps(b)) << "\"" << a.text << "\" at (" << a.x << ", " << a.y << ") over \""
                                                << b.text << "\" at (" << b.x << ", " << b.y << ")";
                }
            }
        EXPECT_GT(found, 0);
    }
}

// Four spans, the side walls at the low end of their height (a cell 1 m
// high), at 150 degrees, the slab bars square to the frame ("ZH") or along
// the skew ("XE"): the middle span's right haunch, too short for its
// height's value "250", sets it beside its dimension, where it stood on the
// boss's run value "150" under it. It now rises half a unit over that value.
// The sheets are kept for the drawing checker, which reads every label clear,
// none with a bar line through it.
TEST(BarTableSweep, FourSpanLowCellHaunchValueStandsOverTheBossValue) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    for (const char* layout : {"ZH", "XE"}) {
        R r = SampleFrame(four.type);
        ASSERT_TRUE(ToRangeEnd(r, four.type, &R::H, false));
        r.AF = 150;
        r.arrangementCode = layout;
        const std::string name = StrFormat("four_low_cell_150_%s", layout);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(four, r, name, sheets, RebarDesign(), 50, kLabelsAndBarsClear));
    }
}

// Four spans, range ends of the sample frame whose section had a text with a
// bar line through it, square ("Z0") and at 60 degrees ("ZH"):
// - A1 or A2 at its least: the haunch's value ("100", "125") stood on the
//   wall's inner bar line; it moves along its row off the bar;
// - H1 at its most: the edge span's bottom label "N27 @200", moved along its
//   row clear of the corner's extension line, came onto the side wall's
//   inner bar line and the bottom corner bar;
// - H2 at its most: the first middle wall's haunch value "250" stood on the
//   wall's bar line;
// - H at its least (a cell 1 m high): the first middle wall's "N28 @150" lay
//   on the top slab's inner bar line, and the haunch and boss values "300"
//   and "150" on the haunch bars and a wall's bar line.
// The texts stand off the bars (a label in the nearest row that has room),
// clear of the other labels and values; the sheets are kept for the drawing
// checker, which reads them clear of the bar lines and of one another.
TEST(BarTableSweep, FourSpanSectionTextsStandOffTheBars) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    const struct {
        double R::*field;
        const char* symbol;
        bool high;
        double angle;
        std::vector<std::string> moved;   // the texts that stood on a bar line
    } cases[] = {{&R::A1, "A1", false, 90, {"100"}},
                 {&R::A1, "A1", false, 60, {"100"}},
                 {&R::A2, "A2", false, 90, {"125"}},
                 {&R::H1, "H1", true, 90, {"N27 @200"}},
                 {&R::H1, "H1", true, 60, {"N27 @200"}},
                 {&R::H2, "H2", true, 60, {"250"}},
                 {&R::H, "H", false, 90, {"N28 @150", "300", "150"}},
                 {&R::H, "H", false, 60, {"N28 @150", "300", "150"}}};
    for (const auto& c : cases) {
        R r = SampleFrame(four.type);
        ASSERT_TRUE(ToRangeEnd(r, four.type, c.field, c.high)) << c.symbol;
        r.AF = c.angle;
        r.arrangementCode = c.angle == 90 ? "Z0" : "ZH";
        const std::string name = StrFormat("four_off_bars_%s_%s_%.0f", c.symbol, c.high ? "hi" : "lo", c.angle);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(four, r, name, sheets, RebarDesign(), 50, kLabelsAndBarsClear));
        for (const std::string& text : c.moved) EXPECT_TRUE(sheets.Has(text)) << text;
    }
}
