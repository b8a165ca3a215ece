// The labels of the three-span sheets: every label and value stands clear of
// the others, of the dimension lines and of the bars, at the range ends, in
// the low cells, the sketches and at the scales the drawing offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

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
#include "tests/fem_drawings/drawing_entities.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

#include "tests/rebar_drawing/bar_table_sweep.h"
#include "tests/rebar_drawing/bar_table_sweep_sheets.h"

using namespace bar_table_sweep;

// Three spans, the sample frame: the spacing labels over the top slab of
// the middle span, "N25 @200" and "N21 @600", stood where the extension
// line of the chain above the section (the haunch bar's end, 2927 right of
// the middle wall's axis) ran up through both. They move along their row,
// a unit at a time, to the nearest place clear of every extension line;
// with the auxiliary bars G30 and G31 chosen their chains' lines count
// too. A label's run is taken as 0.772 of its height per character (a
// figure's advance in a TrueType font, wider than a blank or "@") times
// the text's width factor.
TEST(BarTableSweep, ThreeSpanTopLabelsStandClearOfTheChainsAbove) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    const struct {
        double angle;
        const char* layout;
        bool aux;
    } cases[] = {{90, "Z0", false}, {60, "ZH", false}, {120, "XE", false}, {90, "Z0", true}};
    for (const auto& c : cases) {
        R r = SampleFrame(three.type);
        r.AF = c.angle;
        r.arrangementCode = c.layout;
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = StrFormat("three_top_labels_%.0f_%s%s", c.angle, c.layout, c.aux ? "_aux" : "");
        SCOPED_TRACE(sheets.readBackName);
        DrawAndRead(three, r, sheets.readBackName, sweep, &sheets, true,
                    c.aux ? ThreeSpanAuxBars() : RebarDesign());
        ASSERT_EQ(sweep.drawn, 1);
        const SheetMarks marks = ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf");
        int read = 0;
        for (const SheetMarks::Text& t : marks.texts) {
            if (t.text.rfind("N25 @", 0) != 0 && t.text.rfind("N21 @", 0) != 0) continue;
            ++read;
            const double x1 = t.x + 0.772 * t.height * t.widthFactor * t.text.size();
            for (const SheetMarks::Upright& line : marks.uprights)
                EXPECT_FALSE(line.x > t.x && line.x < x1 && line.y0 < t.y && line.y1 > t.y + t.height)
                    << t.text << " at (" << t.x << ", " << t.y << ") struck at x = " << line.x;
        }
        EXPECT_GE(read, 4);
    }
}

// Three spans with the slab bars laid along the skew ("XE"): the sketch of
// the longitudinal bars beside the stirrup detail printed its chain of end
// gaps and spacings ("110.0", "@230X86=19780", "110.0") with the chain's
// line through the middle of their figures, at every skew of either hand
// (the range ends at 60 degrees, the sample frame at 60 and 120). The
// values now stand over the line; no level line of the sheet runs through
// them.
TEST(BarTableSweep, ThreeSpanSkewSketchValuesStandOverTheirChain) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    for (const double angle : {60.0, 120.0}) {
        R r = SampleFrame(three.type);
        r.AF = angle;
        r.arrangementCode = "XE";
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = StrFormat("three_skew_sketch_%.0f", angle);
        SCOPED_TRACE(sheets.readBackName);
        DrawAndRead(three, r, sheets.readBackName, sweep, &sheets);
        ASSERT_EQ(sweep.drawn, 1);
        const SheetMarks marks =
            ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf");
        static const std::regex chain(R"(@[0-9]+X[0-9]+=[0-9]+)");
        const SheetMarks::Text* row = nullptr;
        for (const SheetMarks::Text& t : marks.texts)
            if (std::regex_match(t.text, chain)) row = &t;
        ASSERT_NE(row, nullptr);
        int values = 0;
        for (const SheetMarks::Text& t : marks.texts) {
            if (std::fabs(t.y - row->y) > 1e-6) continue;
            ++values;
            const double x1 = t.x + 0.772 * t.height * t.widthFactor * t.text.size();
            for (const SheetMarks::Level& line : marks.levels)
                EXPECT_FALSE(line.y > t.y && line.y < t.y + t.height && line.x0 < x1 && line.x1 > t.x)
                    << t.text << " at (" << t.x << ", " << t.y << ") struck at y = " << line.y;
        }
        EXPECT_EQ(values, 3);
    }
}

// Three spans with the top haunch at the low end of its range, A1 = 100
// (B1 = 200): the section printed the haunch's length "100" from a place
// that suits a longer haunch, 3.5 units left of the toe, so the toe's
// extension line ran through its figures. A value wider than its haunch
// now stands beside the toe, outside the piece, at both walls; no
// upright line of the sheet runs through a "100".
TEST(BarTableSweep, ThreeSpanShortHaunchValuesStandBesideTheirToe) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    for (const double angle : {90.0, 60.0}) {
        R r = SampleFrame(three.type);
        ASSERT_TRUE(ToRangeEnd(r, three.type, &R::A1, false));
        ASSERT_EQ(r.A1, 100);
        r.AF = angle;
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = StrFormat("three_short_haunch_%.0f", angle);
        SCOPED_TRACE(sheets.readBackName);
        DrawAndRead(three, r, sheets.readBackName, sweep, &sheets);
        ASSERT_EQ(sweep.drawn, 1);
        const SheetMarks marks =
            ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf");
        int read = 0;
        for (const SheetMarks::Text& t : marks.texts) {
            if (t.text != "100") continue;
            ++read;
            const double x1 = t.x + 0.772 * t.height * t.widthFactor * t.text.size();
            for (const SheetMarks::Upright& line : marks.uprights)
                EXPECT_FALSE(line.x > t.x && line.x < x1 && line.y0 < t.y && line.y1 > t.y + t.height)
                    << t.text << " at (" << t.x << ", " << t.y << ") struck at x = " << line.x;
        }
        EXPECT_GE(read, 2);
    }
}

// Three spans: the smallest frames whose bar sheets had labels over one
// another or on a dimension line, square ("Z0") and at 60 degrees ("ZH"),
// each a field of the sample frame at the end of its range, and the sample
// frame itself. A narrow frame (B low) ran the distribution bars' mark lines
// into their hooks' values; a low haunch (B1 low) and a wide wall spacing
// (ZD high) set N26 and N27 on the haunch's dimensions; a thin bar cover (HC
// low) put N4's two radii on one another, a thick one (HC high) N5's slope
// triangle on its arc value and the outer wall's value on its face's
// extension line; a wide slab spacing (ZB high) set "N22 @3000" on an
// extension line of the chains below. The sheets are kept for the drawing
// checker, which reads every label clear.
TEST(BarTableSweep, ThreeSpanRangeEndSheetsReadClear) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    const struct {
        const char* name;
        double R::*field;
        bool high;
    } cases[] = {{"sample", nullptr, false},  {"B1_lo", &R::B1, false}, {"B_lo", &R::B, false},
                 {"HC_lo", &R::HC, false},    {"HC_hi", &R::HC, true},  {"ZB_hi", &R::ZB, true},
                 {"ZD_hi", &R::ZD, true}};
    for (const auto& c : cases) {
        R frame = SampleFrame(three.type);
        if (c.field) {
            ASSERT_TRUE(ToRangeEnd(frame, three.type, c.field, c.high)) << c.name;
        }
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = frame;
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("three_clear_%s_%.0f", c.name, angle);
            SCOPED_TRACE(name);
            Sheets sheets;
            ASSERT_TRUE(DrawAndKeepClear(three, r, name, sheets));
        }
    }
}

// Three spans with the slab bars laid along the skew ("XE"), the sample
// frame at 60 and 120 degrees: the sketch of the longitudinal bars printed
// its end gaps ("110.0") left of their short pieces at 60 degrees and well
// right of them at 120, the right one past the chain's end, and the length
// "20000" on its own line. Each end gap now stands over its piece, the
// first tenth and the last of the chain's line, and the length over its
// line; no level line of the sheet runs through them.
TEST(BarTableSweep, ThreeSpanSkewSketchEndGapsStandOverTheirPieces) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    for (const double angle : {60.0, 120.0}) {
        R r = SampleFrame(three.type);
        r.AF = angle;
        r.arrangementCode = "XE";
        const std::string name = StrFormat("three_skew_gaps_%.0f", angle);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(three, r, name, sheets));
        ExpectSketchValuesOverTheirChain(sheets.readBackName, r, std::regex(R"([0-9]+\.[0-9])"));
    }
}

// Three spans with the side walls at the low end of their range (H = 2500),
// square and at 60 degrees: the run of the outer wall's dots, left of the
// view, printed "N27 @150X14=2100" 18 units under the wall's middle, which
// put it over the bottom space's value and past that space's tick; the
// labels of the walls' inner dots stood on the haunches' dimensions. The
// run's text now stands between the two end values, in the run, and no
// level line of the sheet runs through it; the labels stand right of the
// haunches' heights and values.
TEST(BarTableSweep, ThreeSpanLowWallRunTextStandsBetweenItsEndValues) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    R frame = SampleFrame(three.type);
    ASSERT_TRUE(ToRangeEnd(frame, three.type, &R::H, false));
    ASSERT_EQ(frame.H, 2500);
    for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
        R r = frame;
        r.AF = angle;
        r.arrangementCode = layout;
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = StrFormat("three_low_wall_run_%.0f", angle);
        SCOPED_TRACE(sheets.readBackName);
        DrawAndRead(three, r, sheets.readBackName, sweep, &sheets);
        ASSERT_EQ(sweep.drawn, 1);
        const SheetMarks marks =
            ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf");
        // The chain's texts stand upright, running up from their insertion
        // point; the run's text and the two end values share their x.
        auto length = [](const SheetMarks::Text& t) { return 0.772 * t.height * t.widthFactor * t.text.size(); };
        static const std::regex runText(R"(N27 @[0-9]+X[0-9]+=[0-9]+)");
        const SheetMarks::Text* run = nullptr;
        for (const SheetMarks::Text& t : marks.texts)
            if (std::regex_match(t.text, runText)) run = &t;
        ASSERT_NE(run, nullptr);
        int values = 0;
        for (const SheetMarks::Text& t : marks.texts) {
            if (&t == run || std::fabs(t.x - run->x) > 1e-6) continue;
            ++values;
            EXPECT_TRUE(t.y + length(t) <= run->y || t.y >= run->y + length(*run))
                << t.text << " at y = " << t.y << " over " << run->text << " at y = " << run->y;
        }
        EXPECT_EQ(values, 2);
        for (const SheetMarks::Level& line : marks.levels)
            EXPECT_FALSE(line.y > run->y && line.y < run->y + length(*run) && line.x0 < run->x &&
                         line.x1 > run->x - run->height)
                << run->text << " struck at y = " << line.y;
        // The labels of the walls' inner dots ("N27 @150"), which stood on
        // the haunches' dimensions, stand right of them: no upright line of
        // the sheet runs through them.
        int labels = 0;
        for (const SheetMarks::Text& t : marks.texts) {
            if (t.text != "N27 @" + StrFormat("%.0f", r.ZD)) continue;
            ++labels;
            for (const SheetMarks::Upright& line : marks.uprights)
                EXPECT_FALSE(line.x > t.x && line.x < t.x + length(t) && line.y0 < t.y + t.height && line.y1 > t.y)
                    << t.text << " at (" << t.x << ", " << t.y << ") struck at x = " << line.x;
        }
        EXPECT_EQ(labels, 3);
    }
}

// Three spans with the side walls at the low end of their range (H = 2500),
// square ("Z0") and at 60 degrees ("ZH"): the section's cells are about 18
// units high at 1:50, and the fillets' length and run ("150" and "150",
// rows 12 and 7 units over the fillet) reached the haunches' dimensions:
// the haunch length "600" stood on the fillet's upright line, a fillet's
// "150" on the line of the middle haunch's foot, and the top dots' label
// "N26 @200" on the fillet's toe line and over its upright value. Each
// fillet's two values now share one row, a unit over the haunch's length,
// whose value stands at the toe; the label stands past the fillet's
// upright value. Both sheets are kept for the drawing checker, which reads
// every label clear; the three fillets of the section (outer wall, both
// faces of the middle wall) each show their two values on one row, side by
// side over their pieces (drawn 5 units, 250, each).
TEST(BarTableSweep, ThreeSpanLowCellFilletValuesShareOneRow) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    R frame = SampleFrame(three.type);
    ASSERT_TRUE(ToRangeEnd(frame, three.type, &R::H, false));
    ASSERT_EQ(frame.H, 2500);
    ASSERT_EQ(frame.A3, 150);
    ASSERT_EQ(frame.B3, 150);
    for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
        R r = frame;
        r.AF = angle;
        r.arrangementCode = layout;
        const std::string name = StrFormat("three_low_cell_fillets_%.0f", angle);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(three, r, name, sheets));
        const SheetMarks marks = ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf");
        int rows = 0;
        for (const SheetMarks::Text& a : marks.texts)
            for (const SheetMarks::Text& b : marks.texts)
                if (a.text == "150" && b.text == "150" && std::fabs(a.y - b.y) < 1e-6 &&
                    std::fabs(b.x - a.x - 250) < 1e-6)
                    ++rows;
        EXPECT_EQ(rows, 3);
    }
}

// Three spans, the sample frame with side walls of a height between the
// ends of its range, square ("Z0"): in the low cells the spacing labels of
// the section met one another ("N21 @600" over "N22 @400" at H = 2600, the
// two "N26 @200" at 2800, "N21 @400" over "N27 @150" at 3000, "N26 @200"
// over "N27 @150" at 3600), and the upright "N23 @300" left of the outer
// wall stood on a level line of the chains there (2800, 3000). Each such
// label now moves along its row or column to the nearest clear place. At
// 3600 the nearer clear place of that "N26 @200", left of "N27 @150", lay
// on the outer wall's inner bar line; the label stands right of "N27 @150"
// instead. The sheets are kept for the drawing checker, which reads every
// label clear, and clear of the section's bar lines.
TEST(BarTableSweep, ThreeSpanMidHeightSectionLabelsReadClear) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    for (double h : {2600, 2800, 3000, 3600}) {
        R r = SampleFrame(three.type);
        r.H = h;
        const std::string name = StrFormat("three_mid_height_%.0f", h);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(three, r, name, sheets, RebarDesign(), 50, kLabelsAndBarsClear));
    }
}

// Three spans, the sample frame with one field moved, square ("Z0") or with
// the slab bars along the skew ("XE"): section labels drawn before the
// chains around the view stood on those chains' lines and values.
// - H = 3300: both walls' "N27 @150" on the toe's extension line of their
//   haunch's length; at 3400 the middle wall's, at 3100 the outer wall's;
// - H = 3100 and 3200: the middle wall's "N27 @150" over the bottom ties'
//   "N22 @400" (3100) or the haunch's length "900" (3200), its left face's
//   over a fillet's "150" (3100), the haunch stirrups' "N21 @400" on the
//   toe's extension line;
// - H = 2700: the outer wall's upright "N23 @300" over the corner bar's
//   value "989" beside it;
// - H at the bottom of its range, 150 degrees: the bottom ties' "N22 @800"
//   on the fillet's upright line;
// - ZB at the top of its range, 45 and 150 degrees: the bottom ties' label
//   ("N22 @4242", "N22 @6000") over the value "1279" of the bar ends at
//   the middle wall;
// - H = 3000 at 60 degrees: the edge span's bottom ties' "N22 @460" over
//   the label of the haunch stirrups at the middle wall, "N21 @460".
// - H at the bottom of its range, 150 degrees: the middle span's bottom
//   ties' "N22 @800", moved left along its low cell's row clear of the
//   values there, stood on the haunch bar over the middle wall, which the
//   frame draws before the ties; it keeps clear of the frame's main bars.
// Each moves to the nearest clear place; the sheets are kept for the
// drawing checker, which reads every label clear, and clear of the
// section's bar lines. The nine frames draw in about 0.3 s; the checker
// reads them in about 10 s.
TEST(BarTableSweep, ThreeSpanSectionLabelsClearOfTheChainsDrawnAfterThem) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    struct Case {
        const char* name;
        double R::*field;
        double value;   // 0: the end of the field's range (high for ZB, low for H)
        double angle;   // at a skew the slab bars lie along it ("XE")
    };
    const Case cases[] = {{"H3300", &R::H, 3300, 90},   {"H3100", &R::H, 3100, 90},   {"H3200", &R::H, 3200, 90},
                          {"H3400", &R::H, 3400, 90},   {"H2700", &R::H, 2700, 90},   {"H_lo_150", &R::H, 0, 150},
                          {"ZB_hi_45", &R::ZB, 0, 45},  {"ZB_hi_150", &R::ZB, 0, 150}, {"H3000_60", &R::H, 3000, 60}};
    for (const Case& c : cases) {
        R r = SampleFrame(three.type);
        if (c.value > 0)
            r.*c.field = c.value;
        else
            ASSERT_TRUE(ToRangeEnd(r, three.type, c.field, c.field == &R::ZB)) << c.name;
        r.AF = c.angle;
        r.arrangementCode = c.angle == 90 ? "Z0" : "XE";
        const std::string name = StrFormat("three_labels_clear_of_chains_%s", c.name);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(three, r, name, sheets, RebarDesign(), 50, kLabelsAndBarsClear));
    }
}

// Three spans, the sample frame, square ("Z0") and at 60 degrees ("ZH"), at
// the drawing scales an engineer takes besides 1:50 (the scale dialog takes
// any scale above zero); the bars of the single-bar drawings and the
// section are drawn at their true size, their values in paper units.
// - 1:20 to 1:40: the sheet was as tall as at 1:50 in paper, too short for
//   the rows of bars, which ran into one another (5 label faults at 1:20,
//   7 at 1:25, 3 at 1:30). The sheet grows until the rows keep 5 units
//   apart; the loop N9''s leg values end before the values turned up left
//   of the slab bars' walls ("94" on "94" at 1:25).
// - 1:75 and 1:100: short pieces brought values together (1 and 13 faults):
//   N4's raised run value on the arc's ("1216" over "236"), the half runs
//   of N4 and N6 on the slope triangle's ("845/2" over "961"), N7's on the
//   arc's, N9''s run value on its leg's ("1886" over "94"), N10's and N11's
//   left rise on the hook value of N8 and N1 ("905" over "106"); in the
//   section, labels and values on the chains ("N22 @600" over "480", "N21
//   @400" and "N26 @200" on their lines, "200" on its ticks). Each now
//   stands clear.
// - 1:20 to 1:30: the loop N9', 60 units from the sheet's edge with its
//   bend drawn at its true radius, reached the bar N27 beside it: round
//   its hook at 1:20, between the bar and its length value at 1:25, through
//   that value at 1:30. The loop stands further right, half a unit clear of
//   N27's value, and the columns of the single-bar drawings right of it
//   move right with it.
// - 1:125 (10 label faults a sheet): N4's left run value ("1191") ran into
//   its first crank's value ("712"), its raised run's value ("1216") into
//   both arcs' values over it, the right one ("236") into the next crank's
//   value, and its mark line into the arc's value under the run; under
//   N5's raised run its value ("2500") stood on the radius and the slope
//   length ("819"), and N5's half run ("3545/2") on the crank's value; N3's
//   slope triangle reached up into the middle run's value ("2500"), N7's
//   slope length into the run's value ("7920"), and N20's value ("704")
//   into the first bar rack's mark "N9". The run values end before the
//   cranks' values, N4's raised run value stands a row higher, N5's over
//   its run, N3's triangle hangs lower, N4's mark line and N5's half run
//   start past the values before them, and N20 stands left of the rack's
//   mark.
// The sheets are kept for the drawing checker, which reads every label
// clear, and no bar's level run lies on another bar's.
TEST(BarTableSweep, ThreeSpanSheetsReadClearAtTheDrawingScales) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    for (const double scale : {20.0, 25.0, 30.0, 40.0, 75.0, 100.0, 125.0}) {
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = SampleFrame(three.type);
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("three_scale_%.0f_%.0f", scale, angle);
            SCOPED_TRACE(name);
            Sheets sheets;
            ASSERT_TRUE(DrawAndKeepClear(three, r, name, sheets, RebarDesign(), scale));
            for (const std::string& met : BarRunsOverOneAnother(name)) ADD_FAILURE() << met;
        }
    }
}

// Three spans, the sample frame, square ("Z0") and at 60 degrees ("ZH"), at
// 1:150: the single-bar drawings over the section read clear (the section,
// its labels and chains crowded in a drawing this small, does not yet). A
// small drawing brought values together (12 and 13 label faults a sheet
// over the section): N1's leg value onto its foot's ("1350" over "106");
// N3's first run value onto the arc's ("1441" over "236"), its first radius
// onto the hook's value, its middle run's ("2500") onto the radius before
// it and its half run onto the crank's ("570"); N4's left run value onto
// the first crank's ("1191" over "712") and its mark line's length onto the
// last arc's value; N5's slope triangle onto the radius under the raised
// run ("819" over "R=300"); N11's right leg value onto the arc's ("1093"
// under "151"); N13's label onto N11's slope triangle ("773"); N12's slope
// length onto N10's rise ("3119" over "905"); N20's values onto the first
// bar rack's mark "N9". Each now moves along its row, leg or bar, or the
// triangle or drawing lower, to the nearest place clear.
TEST(BarTableSweep, ThreeSpanSingleBarDrawingsReadClearAtOneTo150) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
        R r = SampleFrame(three.type);
        r.AF = angle;
        r.arrangementCode = layout;
        const std::string name = StrFormat("three_single_bars_150_%.0f", angle);
        SCOPED_TRACE(name);
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = name;
        DrawAndRead(three, r, name, sweep, &sheets, true, RebarDesign(), 150);
        Report(sweep);
        ASSERT_EQ(sweep.drawn, 1);
        // The section's dimensions (layer "B") end under the single-bar
        // drawings: the checker reads the labels over them.
        const std::string kept = std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt";
        double top = 0, height = 0;
        for (const DrawingEntity& e : ReadEntities(DrawingText(kept + ".dxf")))
            if (e.type == "TEXT" && e.layer == "B") top = std::max(top, e.Real(20)), height = e.Real(40);
        ASSERT_GT(top, 0);
        platform::WriteBinaryFile(kept + ".json", StrFormat("{\"labels_clear_above\": %.1f}", top + 2 * height));
        for (const std::string& met : BarRunsOverOneAnother(name)) ADD_FAILURE() << met;
    }
}

// Three spans, the sample frame at 1:40 and 1:50: the sheet of the larger
// drawing is taller in paper units, by what its rows lacked of 5 units
// apart; at 1:50 the sheet keeps its A1 height (594 units, the sample's
// table needs no more).
TEST(BarTableSweep, ThreeSpanSheetGrowsForALargeDrawing) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    double height[2] = {0, 0};
    int k = 0;
    for (const double scale : {40.0, 50.0}) {
        const std::string name = StrFormat("three_grown_%.0f", scale);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(three, SampleFrame(three.type), name, sheets, RebarDesign(), scale));
        for (const DrawingEntity& e :
             ReadEntities(DrawingText(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf")))
            if (e.type == "POLYLINE" && e.layer == "X")
                for (const auto& [x, y] : e.vertices) height[k] = std::max(height[k], y / scale);
        ++k;
    }
    EXPECT_NEAR(height[1], 594, 1e-3);
    EXPECT_GT(height[0], 594 + 1);
}

// Three spans, the sample frame as it is and with one field at the end of
// its range, square ("Z0") and at 60 degrees ("ZH"), read clear of the
// section's bar lines too. With the slab spacing at its high end (ZB) the
// label of the edge span's top inner dots under the haunch stood on the
// outer wall's inner bar line ("N26 @1000"): the dot it names lies near
// the wall, and its text, left of the knee, reached over the wall. The
// text now starts right of the wall's inner bars and dots, as does the
// bottom inner dots' label.
TEST(BarTableSweep, ThreeSpanRangeEndSheetsReadClearOfTheBars) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    const struct {
        const char* name;
        double R::*field;
        bool high;
    } cases[] = {{"sample", nullptr, false}, {"B1_lo", &R::B1, false}, {"B_lo", &R::B, false},
                 {"HC_lo", &R::HC, false},   {"HC_hi", &R::HC, true},  {"ZB_hi", &R::ZB, true},
                 {"ZD_hi", &R::ZD, true}};
    for (const auto& c : cases) {
        R frame = SampleFrame(three.type);
        if (c.field) {
            ASSERT_TRUE(ToRangeEnd(frame, three.type, c.field, c.high)) << c.name;
        }
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = frame;
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("three_off_bars_%s_%.0f", c.name, angle);
            SCOPED_TRACE(name);
            Sheets sheets;
            ASSERT_TRUE(DrawAndKeepClear(three, r, name, sheets, RebarDesign(), 50, kLabelsAndBarsClear));
        }
    }
}

// Three spans, the sample frame square ("Z0") and at 60 degrees ("ZH") at
// 1:125, where the single-bar drawings are small against their values:
// - the loop N9', 7.5 units wide with bends of 2 units: each radius value
//   "R=264" stood over the value of the leg beside it ("94"), the upper one
//   over the top run's value ("1886") too. A radius value that meets them
//   stands a unit right of the leg's value;
// - N8: the half run's value ("19282/2") stood on the end of the mark
//   line's length ("Ф25  L=23237"); it stands a text height after it.
// - the section: the middle haunch, 2.4 units high, brought its ticks into
//   its height value ("300"), which starts half a unit past them now, as
//   the edge haunch's value at the outer wall does.
// - the section: the label of the edge span's bottom ties toward the
//   fillet ("N22 @400"), moved left along its row clear of the labels and
//   chains in the small cell, stood over the outer wall's bars; it takes
//   the nearest place clear of the lines drawn before it, past the wall.
// Each now stands clear of the others. The sheets are kept for read-back:
// every label reads clear, and no text of the section stands on a bar line.
TEST(BarTableSweep, ThreeSpanSmallDrawingValuesStandClear) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    static const std::regex markLength(R"(Ф[0-9]+  L=[0-9]+)"), halfRun(R"([0-9]+/2)");
    for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
        R r = SampleFrame(three.type);
        r.AF = angle;
        r.arrangementCode = layout;
        const std::string name = StrFormat("three_small_values_125_%.0f", angle);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(three, r, name, sheets, RebarDesign(), 125, kLabelsAndBarsClear));
        const SheetMarks marks = ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf");
        auto run = [](const SheetMarks::Text& t) {
            return std::max(zum::rebar_drawing::TextRunTrueType(t.text, t.height),
                            zum::rebar_drawing::RenderedRun(t.text, t.height));
        };
        auto meet = [&](const SheetMarks::Text& a, const SheetMarks::Text& b) {
            const double slack = 0.05 * a.height;
            return a.x < b.x + run(b) - slack && b.x < a.x + run(a) - slack && a.y < b.y + b.height - slack &&
                   b.y < a.y + a.height - slack;
        };
        int radii = 0, lengths = 0;
        for (const SheetMarks::Text& a : marks.texts) {
            const bool radius = a.text == "R=264", length = std::regex_match(a.text, markLength);
            radii += radius;
            lengths += length;
            for (const SheetMarks::Text& b : marks.texts) {
                const bool pair = (radius && (b.text == "94" || b.text == "1886")) ||
                                  (length && std::regex_match(b.text, halfRun));
                EXPECT_FALSE(pair && meet(a, b)) << a.text << " at (" << a.x << ", " << a.y << ") over " << b.text
                                                 << " at (" << b.x << ", " << b.y << ")";
            }
        }
        // The loop's two radius values (N9' is the sample's only 22 mm bar
        // with its radius written out) and the mark lines' lengths.
        EXPECT_GE(radii, 2);
        EXPECT_GT(lengths, 0);
    }
}
