// The labels of the two-span sheets: every label and value stands clear of
// the others, of the dimension lines and of the bars, at the range ends, in
// the sample frame and at the scales the drawing offers.
#include <gtest/gtest.h>

#include <regex>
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
#include "rebar_drawing/common/text_run.h"
#include "tests/design/design_project.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

#include "tests/rebar_drawing/bar_table_sweep.h"
#include "tests/rebar_drawing/bar_table_sweep_sheets.h"

using namespace bar_table_sweep;

// Two spans, the sample frame, square ("Z0") and at 60 degrees ("ZH"): the
// label "N21 @400" of the bottom stirrups near the left side wall stood on
// the extension line that ends the corner bar N11's leg on the chain below
// the section; it moves right, away from the wall, a unit clear of that
// line (the right side's label, mirrored, would move left). No "N21" label
// is struck by an upright line; the sheets are kept for the drawing checker.
TEST(BarTableSweep, TwoSpanSampleSheetsReadClear) {
    BindWriterOnce();
    const Kind& two = kKinds[1];
    for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
        R r = SampleFrame(two.type);
        r.AF = angle;
        r.arrangementCode = layout;
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = StrFormat("two_sample_%.0f_%s", angle, layout);
        SCOPED_TRACE(sheets.readBackName);
        DrawAndRead(two, r, sheets.readBackName, sweep, &sheets);
        ASSERT_EQ(sweep.drawn, 1);
        for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
        const SheetMarks marks =
            ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf");
        int read = 0;
        for (const SheetMarks::Text& t : marks.texts) {
            if (t.text.rfind("N21 @", 0) != 0) continue;
            ++read;
            const double x1 = t.x + zum::rebar_drawing::TextRunTrueType(t.text, t.height);
            for (const SheetMarks::Upright& line : marks.uprights)
                EXPECT_FALSE(line.x > t.x && line.x < x1 && line.y0 < t.y + t.height && line.y1 > t.y)
                    << t.text << " at (" << t.x << ", " << t.y << ") struck at x = " << line.x;
        }
        EXPECT_GE(read, 4);
    }
}

// Two spans, the smallest frames that printed labels over one another or on
// a dimension line, each kept for the drawing checker with its labels read
// clear (no text over another, none struck by a dimension line):
// - the sample frame: the haunch ties N16 to N19, at their closest, reached
//   the boss bar N9's left slope triangle ("Ф16" over "772"); N9 moves right
//   as far as N1's corner leaves room, then the ties move left;
// - A1 = 100: the ties' spacing "3@33" and the haunch lengths "100" stood
//   across their chains' extension lines, and N10's steep V had its radius
//   between its legs' values ("R=192" over "1074");
// - B1 = 0: the middle-zone stirrups' label "N20 @600" stood on the
//   middle-wall haunch stirrups' "N20 @400";
// - HC = 200 or ZD at its top: the lowest wall dot, below the bottom face,
//   had its distance printed across the face's extension line;
// - H at its top with the slab bars square to the skew ("ZH"): the radius
//   of N7''s top bend stood on the stirrup block's "5.75d";
// - H at its bottom (cells 1 m high): the labels in the cells ("N26 @150",
//   "N25 @200", "N20 @600") stood on one another and on the haunch and boss
//   dimensions, the left boss's "150" on the haunch toe's extension line, and
//   the outer wall's upright "N26 @150" on the right chains' "60"; the labels
//   move along their rows, the value beside the line, the upright label into
//   the free column beside the bar layers' chain.
// No two texts of the bar sheet's drawings stand over one another, and the
// checker reads no text of the section struck by a bar line.
TEST(BarTableSweep, TwoSpanRangeEndSheetsReadClear) {
    BindWriterOnce();
    const Kind& two = kKinds[1];
    const struct {
        double R::*field;   // null: the sample frame
        const char* symbol;
        bool high;
        double angle;
    } cases[] = {{nullptr, "sample", false, 90}, {&R::A1, "A1", false, 90}, {&R::A1, "A1", false, 60},
                 {&R::B1, "B1", false, 90},      {&R::HC, "HC", true, 90},   {&R::ZD, "ZD", true, 90},
                 {&R::H, "H", true, 60},         {&R::H, "H", false, 90},    {&R::H, "H", false, 60}};
    for (const auto& c : cases) {
        R r = SampleFrame(two.type);
        if (c.field) {
            ASSERT_TRUE(ToRangeEnd(r, two.type, c.field, c.high)) << c.symbol;
        }
        r.AF = c.angle;
        r.arrangementCode = c.angle == 90 ? "Z0" : "ZH";
        const std::string name = StrFormat("two_clear_%s_%s_%.0f", c.symbol, c.high ? "hi" : "lo", c.angle);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(two, r, name, sheets, RebarDesign(), 50, kLabelsAndBarsClear));
        const std::vector<SheetText> texts =
            TurnedTexts(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf");
        ASSERT_GT(texts.size(), 300u);
        ExpectNoTextOverAnother(texts);
    }
}

// Two spans with the slab bars laid square to the skew ("ZH"): the layout
// sheet printed the values of each plan's chain under the face (the side
// walls "700", the middle wall "600", the haunches or the clear spans) on
// the chain's line, which ran through their figures. They now stand under
// the line and its ticks; no level line of the sheet runs through a value
// of the sheet's plans, at either hand of skew.
TEST(BarTableSweep, TwoSpanLayoutChainValuesStandClearOfTheirLine) {
    BindWriterOnce();
    const Kind& two = kKinds[1];
    for (const double angle : {60.0, 120.0}) {
        R r = SampleFrame(two.type);
        r.AF = angle;
        r.arrangementCode = "ZH";
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = StrFormat("two_layout_chain_%.0f", angle);
        SCOPED_TRACE(sheets.readBackName);
        DrawAndRead(two, r, sheets.readBackName, sweep, &sheets);
        ASSERT_EQ(sweep.drawn, 1);
        const SheetMarks marks =
            ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_zjt.dxf");
        static const std::regex value(R"([0-9]+(\.[0-9]+)?)");
        const std::string wall = StrFormat("%.0f", r.H1), middle = StrFormat("%.0f", r.H2);
        int walls = 0, middles = 0;
        for (const SheetMarks::Text& t : marks.texts) {
            if (!std::regex_match(t.text, value)) continue;
            walls += t.text == wall;
            middles += t.text == middle;
            const double x1 = t.x + 0.772 * t.height * t.widthFactor * t.text.size();
            for (const SheetMarks::Level& line : marks.levels)
                EXPECT_FALSE(line.y > t.y && line.y < t.y + t.height && line.x0 < x1 && line.x1 > t.x)
                    << t.text << " at (" << t.x << ", " << t.y << ") struck at y = " << line.y;
        }
        // Both side walls under each of the three plans, the middle wall
        // (and haunches of its length) at least once under each.
        EXPECT_EQ(walls, 6);
        EXPECT_GE(middles, 3);
    }
}

// Two spans, the smallest frames whose section labels and values stood on a
// bar line of the section, square and at 60 degrees: with H at its least
// (cells 1 m high) the labels of the wall ties ("N22 @300", "N23 @300") and
// of the bottom stirrups ("N21 @400") stood on the haunch bars and the
// legs of N10, the inner wall label "N26 @150" on the right inner wall's bar
// line (60 degrees) and the bosses' lengths "400" on the haunch bars; with
// A1 at its least "N25 @200" stood on the left inner wall's bar line; with
// B1 at its least the haunch lengths "600" on a haunch tie and a stirrup;
// with ZD at its top the wall ties' labels "N22 @2000" and "N23 @2000" on
// the top slab's inner bar line, which runs through their whole row. Each
// such label or value now stands at the nearest place clear of the bars and
// of what is drawn after it; at 60 degrees the left wall ties' label,
// whose rows near its tie are taken by the dimensions' values and the
// planned "N26 @150", stands lower in the cell with its leader from another
// tie. The sheets are kept for the drawing checker,
// which reads every label clear of the others, of the dimension lines and of
// the section's bar lines; the labels keep their texts.
TEST(BarTableSweep, TwoSpanSectionLabelsStandOffTheBars) {
    BindWriterOnce();
    const Kind& two = kKinds[1];
    const struct {
        double R::*field;
        const char* symbol;
        bool high;
        double angle;
        std::vector<std::string> moved;   // the texts that stood on a bar line
    } cases[] = {{&R::H, "H", false, 90, {"N22 @300", "N23 @300", "N21 @400", "400"}},
                 {&R::H, "H", false, 60, {"N22 @300", "N23 @300", "N21 @400", "N26 @150", "400"}},
                 {&R::A1, "A1", false, 90, {"N25 @200"}},
                 {&R::B1, "B1", false, 90, {"600"}},
                 {&R::ZD, "ZD", true, 90, {"N22 @2000", "N23 @2000"}}};
    for (const auto& c : cases) {
        R r = SampleFrame(two.type);
        ASSERT_TRUE(ToRangeEnd(r, two.type, c.field, c.high)) << c.symbol;
        r.AF = c.angle;
        r.arrangementCode = c.angle == 90 ? "Z0" : "ZH";
        const std::string name = StrFormat("two_off_bars_%s_%s_%.0f", c.symbol, c.high ? "hi" : "lo", c.angle);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(two, r, name, sheets, RebarDesign(), 50, kLabelsAndBarsClear));
        for (const std::string& text : c.moved) EXPECT_TRUE(sheets.Has(text)) << text;
    }
}

// Two spans, the sample frame, square ("Z0") and at 60 degrees ("ZH"), at
// drawing scales other than 1:50, which the scale dialog takes: the bars of
// the single-bar drawings are drawn at their true size, their values in
// paper units. At 1:75 and 1:100 (4 and 13 label faults a sheet before):
// - the haunch ties N16 to N19 reached the boss bar N9 and its left slope
//   triangle ("900" on "772", "R=192" on "Ф16"): the ties reaching it rise
//   and N9 drops under them;
// - the short raised pieces of N4 and N6 ran their value into the arcs'
//   values at their ends ("235866235"): the value stands over them;
// - the slope triangle of N4 and N6 stood under the right bend's radius
//   ("R=300" on "960"): it drops clear of it;
// - N15's label started on the hook value over its start ("68N15"), and
//   N7''s top run value on the top hook's ("1386" on "94").
// At 1:110 and 1:125 (1 and 4 label faults a sheet before):
// - the left cell's boss heights ("150"), right of the side wall's line and
//   left of the middle wall's, met between the lines or stood on the other
//   line: each stands on the outer side of its line;
// - N15, shorter than its label, ran its length onto the hook value at its
//   end ("68") and N10's left slope triangle ("2626"): the label's parts
//   stand closer, and the bar moves left until the label keeps clear of the
//   triangle.
// The sheets at 1:75 to 1:125, and at the large drawings 1:20 to 1:40, are
// kept for the drawing checker, which reads every label clear; no two texts
// of the bar sheet stand over one another.
TEST(BarTableSweep, TwoSpanSingleBarValuesReadClearAtOtherScales) {
    BindWriterOnce();
    const Kind& two = kKinds[1];
    for (const double scale : {20.0, 30.0, 40.0, 75.0, 100.0, 110.0, 125.0}) {
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = SampleFrame(two.type);
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("two_scale_%.0f_%.0f", scale, angle);
            SCOPED_TRACE(name);
            Sheets sheets;
            ASSERT_TRUE(DrawAndKeepClear(two, r, name, sheets, RebarDesign(), scale));
            const std::vector<SheetText> texts =
                TurnedTexts(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf");
            ASSERT_GT(texts.size(), 300u);
            ExpectNoTextOverAnother(texts);
        }
    }
}

// Two spans, the sample frame at 1:125, square ("Z0") and at 60 degrees
// ("ZH"): the single-bar drawings' main-bar values that the scale brought
// together (8 label faults a sheet before, 4 now):
// - N11's length ("L=2172"), running past its short bar, stood on the leg
//   value of the first haunch tie N16 ("964"), which had no room to stand
//   clear of it: the label slides down its line;
// - the right raised piece of N4 and N6, shorter than its radius value,
//   had "R=300" on its rising leg's value ("712"): the radius marks the
//   piece's left bend and stands right of it, as the left piece's does;
// - the radius under N5's short run over the middle wall stood on the
//   slope triangle's rise value ("578"): the triangle drops clear of it.
// None of these values stands over another text of the sheet (the sheet's
// other labels are read at 1:125 by TwoSpanSingleBarValuesReadClearAtOtherScales).
TEST(BarTableSweep, TwoSpanSmallDrawingMainBarValuesStandApart) {
    BindWriterOnce();
    const Kind& two = kKinds[1];
    for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
        R r = SampleFrame(two.type);
        r.AF = angle;
        r.arrangementCode = layout;
        const std::string name = StrFormat("two_small_values_125_%.0f", angle);
        SCOPED_TRACE(name);
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = name;
        DrawAndRead(two, r, name, sweep, &sheets, true, RebarDesign(), 125);
        Report(sweep);
        ASSERT_EQ(sweep.drawn, 1);
        const BarScheduleRow* n11 = sheets.Row("N11");
        ASSERT_NE(n11, nullptr);
        const std::string length11 = StrFormat("L=%.0f", n11->length);
        const std::vector<SheetText> texts = TurnedTexts(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf");
        int radii = 0, lengths = 0;
        for (const SheetText& t : texts) {
            if (t.text != "R=300" && t.text != length11) continue;
            ++(t.text == length11 ? lengths : radii);
            for (const SheetText& o : texts)
                EXPECT_FALSE(&o != &t && t.Overlaps(o)) << "\"" << t.text << "\" at (" << t.x << ", " << t.y
                                                         << ") over \"" << o.text << "\" at (" << o.x << ", " << o.y
                                                         << ")";
        }
        EXPECT_EQ(lengths, 1);
        EXPECT_GE(radii, 8);
    }
}
