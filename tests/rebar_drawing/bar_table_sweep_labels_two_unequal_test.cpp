// The labels of the sheets of two unequal spans: every label and value
// stands clear of the others, of the dimension lines and of the bars, in
// the single-bar and auxiliary-bar drawings, the section and at the scales
// the drawing offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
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
#include "tests/design/design_project.h"
#include "tests/fem_drawings/drawing_entities.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

#include "tests/rebar_drawing/bar_table_sweep.h"
#include "tests/rebar_drawing/bar_table_sweep_sheets.h"

using namespace bar_table_sweep;

// Two unequal spans, the single-bar drawings of the bar sheet, at the
// smallest frames that showed each fault, square and at 60 degrees with
// the slab bars square to the frame. The sheets are kept for the drawing
// checker, which reads every label clear (the section under the bars too).
// - The sample frame: N4's run over the middle wall ("3938") was written
//   on its label's row ("L=17283") where the cranks rise little.
// - A1 at its least (100): N10's legs have slopes of 63 and 18 degrees.
//   Both legs were drawn at the left one, their lengths inside the bend
//   over the radius, and the schedule took the left slope twice for the
//   bend: its arc is 12 d times the turn, both slopes.
// - B3 at its least: x11 is longer than N11 and stood on N11's labels.
// - HC at its most: N11's hook value stood on x11's diameter.
// - H2 at its most: N6's short raised run had its value between its arcs'
//   (the left boss 250 long, as the opening of 4700 then takes beside the
//   cranked bars of any design).
// - H3 at its most: N4's short right run had its value on the radius, and
//   the step bars x16 to x19 reached N9's slope triangle.
// - A1 600, H2 300, D1 1400 (now 1020, the thickest top slab whose layers
//   leave the long frame's G29 its piece beside that haunch, 1020 - 70 <=
//   150 + 600 + 200): no dimension prints below zero; N3's and N5's
//   lowered runs over the left span (116) were too short for their bends'
//   values side by side ("236" over "236"), and the section's middle-wall
//   thickness ("300") stood on the wall's right face line.
// - A1 100, H2 800, D1 1600 (now 770, for G29 as above): no dimension
//   prints below zero; the label of N10 under N4's row stood on the value
//   under N4's slope triangle ("778" over "L=7245").
TEST(BarTableSweep, TwoUnequalSingleBarDrawingsReadClear) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    struct Case {
        const char* name;
        double R::*field;   // moved to its range end after the values set
        bool high;
        std::vector<std::pair<double R::*, double>> set;
    };
    const Case cases[] = {
        {"sample", nullptr, false, {}},
        {"a1_lo", &R::A1, false, {}},
        {"b3_lo", &R::B3, false, {}},
        {"hc_hi", &R::HC, true, {}},
        {"h2_hi", &R::H2, true, {{&R::A3, 250}}},
        {"h3_hi", &R::H3, true, {}},
        {"a1_600_h2_300", nullptr, false, {{&R::A1, 600}, {&R::H2, 300}, {&R::D1, 1020}}},
        {"a1_100_h2_800", nullptr, false, {{&R::A1, 100}, {&R::H2, 800}, {&R::D1, 770}}},
    };
    for (const Case& c : cases) {
        R frame = SampleFrame(unequal.type);
        for (const auto& [field, value] : c.set) frame.*field = value;
        if (c.field) {
            ASSERT_TRUE(ToRangeEnd(frame, unequal.type, c.field, c.high)) << c.name;
        }
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = frame;
            r.AF = angle;
            r.arrangementCode = layout;
            Sweep sweep;
            Sheets sheets;
            sheets.readBackName = StrFormat("unequal_single_bars_%s_%.0f", c.name, angle);
            SCOPED_TRACE(sheets.readBackName);
            DrawAndRead(unequal, r, sheets.readBackName, sweep, &sheets);
            ASSERT_EQ(sweep.drawn, 1);
            for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
            // The bend of N10 turns by both haunches' slopes.
            const BarScheduleRow* n10 = sheets.Row("N10");
            ASSERT_TRUE(n10);
            const double turn = std::atan(r.B1 / r.A1) + std::atan(r.B2 / r.A2);
            // Each whole millimetre of the row is rounded on its own.
            EXPECT_NEAR(n10->length, 2 * n10->dims[0] + n10->dims[1] + n10->dims[9] + std::trunc(12 * 16 * turn), 1);
            const std::string kept = std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt";
            platform::WriteBinaryFile(kept + ".json", R"({"labels_clear": true})");
        }
    }
}

// Two unequal spans with every auxiliary bar chosen (G27 to G41), at the
// range ends of A1 to A4 and B1 to B4: the label group of the bottom slab's
// corner bar G32 (shown under the number the sheet gives it) wrote its
// length text "  L=3146" three units after the diameter "Ф20", inside it.
// Every diameter text of the sheet now ends before the text after it on
// its line begins, a figure taken 0.772 of the height wide and "Ф" a full
// cell (as the drawing checker measures them).
TEST(BarTableSweep, TwoUnequalAuxiliaryLabelsKeepTheirOrder) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    RebarDesign design;
    for (int mark = 27; mark <= 41; ++mark) design.auxBars.push_back(StrFormat("G%d1", mark));
    for (double R::*field : {&R::A1, &R::A2, &R::A3, &R::A4, &R::B1, &R::B2, &R::B3, &R::B4}) {
        R r = SampleFrame(unequal.type);
        ASSERT_TRUE(ToRangeEnd(r, unequal.type, field, false));
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = "unequal_aux_labels";
        DrawAndRead(unequal, r, "unequal aux labels", sweep, &sheets, true, design);
        ASSERT_EQ(sweep.drawn, 1);
        const SheetMarks marks =
            ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf");
        int read = 0;
        for (const SheetMarks::Text& phi : marks.texts) {
            if (phi.text.rfind("Ф", 0) != 0) continue;
            const double end = phi.x + phi.height * phi.widthFactor * (1 + 0.772 * (phi.text.size() - 2));
            for (const SheetMarks::Text& next : marks.texts) {
                if (std::fabs(next.y - phi.y) > 1e-6 || next.x <= phi.x || next.x > phi.x + 20 * 50) continue;
                if (next.text.find("L=") == std::string::npos) continue;
                ++read;
                EXPECT_GE(next.x, end) << phi.text << " at (" << phi.x << ", " << phi.y << ") and " << next.text;
            }
        }
        EXPECT_GE(read, 4);
    }
}

// Two unequal spans, the section of the bar sheet at the frames where its
// labels ran into its chains, square ("Z0") and at 60 degrees ("ZH"):
// - the sample frame: the right "N24 @200" over the top slab stood on the
//   extension line that ends N10's reach on the chain above;
// - A2 = 100 (and every top haunch at the low end of its range): the left
//   "N24 @200" stood on the row of the haunch bar steps, over "3@200.0"
//   and across the chain's line; the labels over the top slab now move
//   along their row clear of the chains above;
// - A1 = 100: the first piece of the outer wall's bar chain ("102") ran
//   across the bottom bar line and the face under it; it stands under them;
//   the short fillets at the middle and right walls printed their height
//   ("180", "200") across the fillet's extension line; it stands outside;
// - B1 at the low end of its range: "N25 @200" under the left cell's top
//   slab stood on the level line of the haunch's chains; it stands under
//   the haunch's length;
// - H2 = 3000: "N21 @400" under the bottom slab by the left wall stood
//   on the extension line that ends N11's leg on the chain below; it moves
//   right of it (the left boss 250 long, as the opening of 4700 then takes
//   beside the cranked bars of any design);
// - ZB = 1000: "N24 @1000" under the bottom slab by
//   the right wall stood on the end of e2 and over its value; the labels
//   under the bottom slab move along their row clear of the chains below;
// - ZD = 1000: the ties of the walls, every 2000, had their labels
//   ("N22 @2000", "N23 @2000") at the middle tie, high in the wall, on the
//   chains of the top haunches and over "N25 @200"; they stand at the
//   highest tie under them;
// - HC at its top: e1's value ("490.5") did not fit its piece and stood
//   before the piece's left end across the line of the cover beside it,
//   which runs down through every row; it stands left of that line;
// In the section's view (from the lowest spacing label to the steps'
// value over the top slab) no text stands over another and no upright or
// level line runs through a text; the sheets are kept for the drawing
// checker.
TEST(BarTableSweep, TwoUnequalSectionLabelsReadClear) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    const struct {
        double R::*field;
        const char* symbol;
        bool high;
    } cases[] = {{nullptr, "sample", false}, {&R::A2, "A2", false}, {&R::A1, "A1", false}, {&R::B1, "B1", false},
                 {&R::H2, "H2", true}, {&R::ZB, "ZB", true}, {&R::ZD, "ZD", true}, {&R::H, "H", false},
                 {&R::HC, "HC", true}};
    for (const auto& c : cases) {
        R frame = SampleFrame(unequal.type);
        if (c.field == &R::H2) frame.A3 = 250;
        if (c.field) {
            ASSERT_TRUE(ToRangeEnd(frame, unequal.type, c.field, c.high));
        }
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = frame;
            r.AF = angle;
            r.arrangementCode = layout;
            Sweep sweep;
            Sheets sheets;
            sheets.readBackName = StrFormat("unequal_section_%s_%.0f", c.symbol, angle);
            SCOPED_TRACE(sheets.readBackName);
            DrawAndRead(unequal, r, sheets.readBackName, sweep, &sheets);
            ASSERT_EQ(sweep.drawn, 1);
            for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
            const std::string path = std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf";
            const std::vector<SheetText> all = TurnedTexts(path);
            // The view: up to the steps' value over the top slab, down to
            // the lowest spacing label less the chains under the section,
            // between the single bars beside it and the stirrup detail.
            double top = -1e300, bottom = 1e300, left = 1e300, right = -1e300;
            for (const SheetText& t : all) {
                if (t.text.rfind("3@", 0) == 0) {
                    top = std::max(top, t.y + 4 * t.h);
                    left = std::min(left, t.x - 15 * t.h);
                    right = std::max(right, t.x + 20 * t.h);
                }
                if (std::regex_match(t.text, std::regex(R"(N2[0-6] @[0-9]+)"))) bottom = std::min(bottom, t.y - 8 * t.h);
            }
            ASSERT_LT(bottom, top);
            std::vector<SheetText> texts;
            for (const SheetText& t : all)
                if (t.y > bottom && t.y < top && t.x > left && t.x < right) texts.push_back(t);
            ASSERT_GT(texts.size(), 40u);
            ExpectNoTextOverAnother(texts);
            // A line runs through a text where it enters the text's box by
            // more than 0.15 of its height.
            const SheetMarks marks = ReadSheetMarks(path);
            for (const SheetText& t : texts) {
                const double m = 0.15 * t.h;
                const double xs[] = {t.x, t.x + t.run * t.cx, t.x - t.h * t.sy, t.x + t.run * t.cx - t.h * t.sy};
                const double ys[] = {t.y, t.y + t.run * t.sy, t.y + t.h * t.cx, t.y + t.run * t.sy + t.h * t.cx};
                const double x0 = *std::min_element(xs, xs + 4) + m, x1 = *std::max_element(xs, xs + 4) - m;
                const double y0 = *std::min_element(ys, ys + 4) + m, y1 = *std::max_element(ys, ys + 4) - m;
                for (const SheetMarks::Upright& line : marks.uprights)
                    EXPECT_FALSE(line.x > x0 && line.x < x1 && line.y0 < y1 && line.y1 > y0)
                        << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ") struck at x = " << line.x;
                for (const SheetMarks::Level& line : marks.levels)
                    EXPECT_FALSE(line.y > y0 && line.y < y1 && line.x0 < x1 && line.x1 > x0)
                        << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ") struck at y = " << line.y;
            }
        }
    }
}

// Two unequal spans with every auxiliary bar chosen (G27 to G41), the
// single-bar drawings of the bar sheet at the frames that showed each
// fault, square and at 60 degrees with the slab bars square to the frame.
// The sheets are kept for the drawing checker, which reads every label
// above the lowest row of the main bars (N8's label less four text
// heights) and under the highest label of the auxiliary bars drawn under
// the frame section (plus six text heights) clear: the section between
// them is not asked.
// - A1 at its least (100): G29's top run is 42, and its value stood on
//   the radius "R=240" and on the run "762" under it.
// - A2 at its least: a label "L=3686" stood on the value "2836".
// - H3 at its most: a value "68" stood on N8's label.
TEST(BarTableSweep, TwoUnequalAuxiliaryBarDrawingsReadClear) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    RebarDesign design;
    for (int mark = 27; mark <= 41; ++mark) design.auxBars.push_back(StrFormat("G%d1", mark));
    struct Case {
        const char* name;
        double R::*field;   // moved to its range end
        bool high;
    };
    const Case cases[] = {{"a1_lo", &R::A1, false}, {"a2_lo", &R::A2, false}, {"h3_hi", &R::H3, true}};
    for (const Case& c : cases) {
        R frame = SampleFrame(unequal.type);
        ASSERT_TRUE(ToRangeEnd(frame, unequal.type, c.field, c.high)) << c.name;
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = frame;
            r.AF = angle;
            r.arrangementCode = layout;
            Sweep sweep;
            Sheets sheets;
            sheets.readBackName = StrFormat("unequal_aux_bars_%s_%.0f", c.name, angle);
            SCOPED_TRACE(sheets.readBackName);
            DrawAndRead(unequal, r, sheets.readBackName, sweep, &sheets, true, design);
            ASSERT_EQ(sweep.drawn, 1);
            for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
            // The kept bar sheet's expectation: its labels clear above the level.
            const std::string kept = std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt";
            double above = 0, below = 0;
            for (const SheetMarks::Text& t : ReadSheetMarks(kept + ".dxf").texts) {
                const std::string mark = t.text.substr(std::min(t.text.find_first_not_of(' '), t.text.size()));
                // The drawings stand left of the bar layout and the schedule (x
                // under 23000 on the sheet at 1:50), the vertical auxiliary bars
                // left of the section (x under 4500).
                if (t.x < 23000 && mark.rfind("N8", 0) == 0 &&
                    (mark.size() == 2 || !std::isdigit(static_cast<unsigned char>(mark[2]))))
                    above = std::max(above, t.y - 4 * t.height);
                const int number = mark.size() == 3 && mark[0] == 'N' ? std::atoi(mark.c_str() + 1) : 0;
                if (number >= 27 && number <= 41 && t.x > 4500 && t.x < 23000) below = std::max(below, t.y + 6 * t.height);
            }
            ASSERT_GT(above, below);
            ASSERT_GT(below, 0);
            platform::WriteBinaryFile(kept + ".json", StrFormat("{\"labels_clear_above\": %.1f, \"labels_clear_below\": %.1f}", above, below));
        }
    }
}

namespace {

// The bars and lines (layer "C") of a kept bar sheet that lie wholly in the
// band between the levels y0 and y1 (counted in found), and the pairs of
// them that cross one another (an end touching another line is no crossing).
std::vector<std::string> LinesCrossingInBand(const std::string& readBackName, double y0, double y1, int& found) {
    std::vector<std::vector<std::pair<double, double>>> lines;
    for (const DrawingEntity& e :
         ReadEntities(DrawingText(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + readBackName + "_pjt.dxf"))) {
        if (e.type != "POLYLINE" || e.layer != "C" || e.vertices.size() < 2) continue;
        bool inside = true;
        for (const auto& [x, y] : e.vertices) inside = inside && y > y0 && y < y1;
        if (inside) lines.push_back(e.vertices);
    }
    found = static_cast<int>(lines.size());
    auto side = [](std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> c) {
        return (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
    };
    std::vector<std::string> crossing;
    for (size_t a = 0; a < lines.size(); ++a)
        for (size_t b = a + 1; b < lines.size(); ++b)
            for (size_t i = 0; i + 1 < lines[a].size(); ++i)
                for (size_t k = 0; k + 1 < lines[b].size(); ++k) {
                    const auto p = lines[a][i], q = lines[a][i + 1], r = lines[b][k], t = lines[b][k + 1];
                    const double eps = 1e-3 * std::hypot(q.first - p.first, q.second - p.second) *
                                       std::hypot(t.first - r.first, t.second - r.second);
                    if (side(p, q, r) * side(p, q, t) < -eps * eps && side(r, t, p) * side(r, t, q) < -eps * eps)
                        crossing.push_back(StrFormat("(%.0f, %.0f)-(%.0f, %.0f) across (%.0f, %.0f)-(%.0f, %.0f)",
                                                     p.first, p.second, q.first, q.second, r.first, r.second,
                                                     t.first, t.second));
                }
    return crossing;
}

}  // namespace

// Two unequal spans, the sample frame, square ("Z0") and at 60 degrees
// ("ZH"), at the drawing scales from 1:20 to 1:75 that the scale dialog
// takes: the bars of the single-bar drawings are drawn at their true size,
// their places and labels in paper units, so that a small drawing brings
// them together. At 1:75 (5 label faults, 1:60 2):
// - the step bars N16 to x19 started 10 units past the upper end of the
//   corner bar N11 and stood with x16 on N11's line ("1169" on "L=2497");
//   the group now keeps its first bar's texts clear of the corner bars';
// - the group then ran into the fillet bar N9, which stood as far right as
//   the frame's right wall bars let it: the row runs on past the frame's
//   right end, on a sheet made as much wider, with N9 lower where its
//   right triangle's value would stand under N1's hook value "106";
// - the bottom corner bars N12 to x14, 18 units apart, put x13's length
//   on N14's mark, and N14's lower hook value on N10's ("68" over "68"):
//   they stand at least 20 units apart, left of N10's hook value.
// At 1:100 (7 label faults, 5 of them in the single-bar drawings):
// - the top haunch bars N15 and x15 hung from under the bottom corner bars
//   N12 to x14 by a third of the bottom slab, their labels on those bars'
//   texts ("N15" on "Ф16", "x15" on "68"): they stand lower, half a unit
//   clear of them, and x15's lower hook value with them clear of N10's
//   slope triangle value ("988" over "68");
// - N6's value along the left crank down to the middle wall, moved up its
//   crank over the label, stood on the bend's value ("853" over "236"):
//   it stands under the crank;
// - in the section's right cell the haunch ties' label "N20 @400" stood on
//   the top inner bars' "N25 @200" and under the wall ties' "N23 @300": it
//   stands under the first, and the second at the highest tie clear of both.
// At 1:125 (6 label faults square, 5 at 60 degrees):
// - the two fillets' heights in the left cell, each beside its short
//   upright line, stood on each other across the cell ("180" on "180"):
//   the middle wall fillet's stands turned along its line, between it and
//   the fillet's extension line;
// - the bottom inner bars' "N25 @200" in the left cell stood on the line
//   of the left wall fillet's run: it moves along its leader's line
//   towards its dot, clear of the fillet's chains;
// - the left cell's haunch ties' "N20 @400" stood on the end of the top
//   inner bars' "N25 @200" (square only): it moves right along its
//   leader's line, half a unit clear of it;
// - in the right cell the bottom ties' "N21 @400" by the middle wall stood
//   on the haunch ties' "N20 @400": it hangs half a unit under its
//   leader's line, right of the middle wall's face label;
// - in the single-bar drawings x15's length and lower hook value stood on
//   N10's slope triangle values ("L=3950" on "988", "68" on "2966"): N15
//   and x15 stand lower, their labels half a unit clear of N10's value
//   beside the triangle.
// The sheets are kept for the drawing checker, which reads every label
// clear; 1:20 to 1:50 read clear before and are kept as they were, and the
// mends at 1:100 and 1:125 keep 1:60 to 1:100 as they were.
TEST(BarTableSweep, TwoUnequalDrawingScalesReadClear) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    for (const double scale : {20.0, 25.0, 30.0, 40.0, 50.0, 60.0, 75.0, 100.0, 125.0}) {
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = SampleFrame(unequal.type);
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("unequal_scale_%.0f_%.0f", scale, angle);
            SCOPED_TRACE(name);
            Sheets sheets;
            ASSERT_TRUE(DrawAndKeepClear(unequal, r, name, sheets, RebarDesign(), scale));
        }
    }
}

// Two unequal spans, the sample frame at 1:100 to 1:200, square and at 60
// degrees: the row under N1 (the corner bars N11 and x11, the step bars
// N16 to x19 and N9) took some 180 units across, wider than the frame at
// those scales; the step bars stood on N11 and N9 ("932" on "903", x19's
// bar across N9's leg). The row now runs on past the frame's right end on a
// wider sheet: no bar of the row crosses another, and at 1:100 the sheet,
// kept for the drawing checker, reads every label over N3's clear (the
// whole sheet at 1:100 is read by TwoUnequalDrawingScalesReadClear).
TEST(BarTableSweep, TwoUnequalSmallDrawingsKeepTheRowUnderN1Apart) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    for (const double scale : {100.0, 125.0, 150.0, 200.0}) {
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = SampleFrame(unequal.type);
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("unequal_small_%.0f_%.0f", scale, angle);
            SCOPED_TRACE(name);
            Sweep sweep;
            Sheets sheets;
            sheets.readBackName = name;
            DrawAndRead(unequal, r, name, sweep, &sheets, true, RebarDesign(), scale);
            Report(sweep);
            ASSERT_EQ(sweep.drawn, 1);
            // The band from N3's label up to N1's.
            const std::string kept = std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt";
            double n1 = 0, n3 = 0, h = 0;
            for (const SheetMarks::Text& t : ReadSheetMarks(kept + ".dxf").texts) {
                const std::string text = t.text.substr(std::min(t.text.find_first_not_of(' '), t.text.size()));
                if (text == "N1") n1 = t.y;
                if (text.rfind("N3Ф", 0) == 0) n3 = t.y, h = t.height;
            }
            ASSERT_GT(n1, n3);
            ASSERT_GT(n3, 0);
            int found = 0;
            for (const std::string& met : LinesCrossingInBand(name, n3 + h, n1, found)) ADD_FAILURE() << met;
            // The eleven bars of the row with their slope triangles and radius lines.
            EXPECT_GE(found, 11);
            if (scale == 100)
                platform::WriteBinaryFile(kept + ".json", StrFormat("{\"labels_clear_above\": %.1f}", n3 - 4 * h));
        }
    }
}

// Two unequal spans, with one structure field at an end of its range:
// - H at its least, the slab bars laid along the skew ("XE") at 30 and 150
//   degrees: the label of the left cell's top ties ("N20 @1200") stood over
//   the middle wall's left face label ("N26 @150"), and the left fillet's
//   short width ("180") on the left wall haunch's toe line. The tie label
//   moves along its row clear of the face label, the width stands beside
//   the fillet's other end.
// - ZB at its most, square ("Z0") and at 60 degrees ("ZH"): the label of
//   the left cell's top inner bars ("N25 @1000"), at a dot near the wall,
//   reached across the wall's inner bar line. It starts past the wall's
//   face.
// - H at its least, in every arrangement: the low cells set the walls' tie
//   labels ("N22 @300") up in the top slab, on the haunch bars N15 and x15;
//   the left haunch's length ("600"), moved off the fillet's dimensions,
//   stood on the wall's inner bar line; along the skew ("XE") the right
//   fillet's run ("400") stood on x15. A tie label stands at the nearest
//   place in the cell clear of the bars, the texts and the dimensions, its
//   leader from a tie; the length stands between the wall's bar lines
//   beside its run; the run's value under its line.
// - H at its least, the slab bars square to the skew ("ZH") at 45 and 135
//   degrees: a wall tie runs through the wall along the row of the left
//   haunch's length ("600"), so that no place beside the run keeps off the
//   bars, and the length stood on the wall's inner bar line. It stands in
//   its run, between the wall's face and the fillet's line.
// The sheets are kept for the drawing checker, which reads every label
// clear of the others, of the dimension lines and of the section's bar
// lines.
TEST(BarTableSweep, TwoUnequalRangeEndSectionLabelsReadClear) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    const struct {
        double R::*field;
        const char* symbol;
        bool high;
        double angle;
        const char* layout;
        const char* expected;
    } cases[] = {{&R::H, "H", false, 30, "XE", kLabelsAndBarsClear},
                 {&R::H, "H", false, 150, "XE", kLabelsAndBarsClear},
                 {&R::ZB, "ZB", true, 90, "Z0", kLabelsAndBarsClear},
                 {&R::ZB, "ZB", true, 60, "ZH", kLabelsAndBarsClear},
                 {&R::H, "H", false, 45, "ZH", kLabelsAndBarsClear},
                 {&R::H, "H", false, 135, "ZH", kLabelsAndBarsClear}};
    for (const auto& c : cases) {
        R r = SampleFrame(unequal.type);
        ASSERT_TRUE(ToRangeEnd(r, unequal.type, c.field, c.high)) << c.symbol;
        r.AF = c.angle;
        r.arrangementCode = c.layout;
        const std::string name =
            StrFormat("unequal_range_end_section_%s_%s_%.0f", c.symbol, c.high ? "hi" : "lo", c.angle);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(unequal, r, name, sheets, RebarDesign(), 50, c.expected));
    }
}

// Two unequal spans, the section's labels where a short haunch or a small
// drawing brings them onto the bars or onto one another, square ("Z0") and
// at 60 degrees ("ZH"):
// - A1 at its least (100): the middle wall haunch's short length "100"
//   stood beside the run's right end, on the middle wall's bar line (so did
//   the bundled example's "500"); it stands over the run where it fits
//   there, else beside the run's left end;
// - H at its least (cells 1 m high), square: the middle wall ties' label
//   ("N23 @300") reached the right cell's top haunch bar with the end of its
//   text; it moves to the nearest clear place in the cell as the side walls'
//   ties' labels do;
// - the sample frame at 1:100: in the right cell the label of the ties at
//   the middle wall's haunch ("N20 @400") stood over the top inner bars'
//   label ("N25 @200") and under the middle wall ties' label ("N23 @300").
//   It stands under the first, and the second at the highest tie that keeps
//   it clear of both and of the right face's label.
// The sheets are kept for the drawing checker, which reads every label of
// the A1 and H sheets clear, and at 1:100 every label up to the steps' value over
// the top slab (the single-bar drawings above are not asked); no text
// stands on a bar line of the section.
TEST(BarTableSweep, TwoUnequalSectionLabelsStandOffTheBarsAndApart) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    const std::pair<double R::*, const char*> ends[] = {{&R::A1, "A1"}, {&R::H, "H"}};
    for (const auto& [field, symbol] : ends)
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
            R r = SampleFrame(unequal.type);
            ASSERT_TRUE(ToRangeEnd(r, unequal.type, field, false));
            r.AF = angle;
            r.arrangementCode = layout;
            const std::string name = StrFormat("unequal_off_bars_%s_lo_%.0f", symbol, angle);
            SCOPED_TRACE(name);
            Sheets sheets;
            DrawAndKeepClear(unequal, r, name, sheets, RebarDesign(), 50, kLabelsAndBarsClear);
        }
    for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
        R r = SampleFrame(unequal.type);
        r.AF = angle;
        r.arrangementCode = layout;
        const std::string name = StrFormat("unequal_section_apart_100_%.0f", angle);
        SCOPED_TRACE(name);
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = name;
        DrawAndRead(unequal, r, name, sweep, &sheets, true, RebarDesign(), 100);
        Report(sweep);
        ASSERT_EQ(sweep.drawn, 1);
        const std::string kept = std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt";
        double top = 0;
        for (const SheetMarks::Text& t : ReadSheetMarks(kept + ".dxf").texts)
            if (t.text.rfind("3@", 0) == 0) top = std::max(top, t.y + 4 * t.height);
        ASSERT_GT(top, 0);
        platform::WriteBinaryFile(kept + ".json",
                                  StrFormat("{\"labels_clear_below\": %.1f, \"bars_clear\": true}", top));
    }
}

// Two unequal spans, the sample frame at 1:125, square ("Z0") and at 60
// degrees ("ZH"): the cells are narrow for the labels of the walls' faces
// and ties, each some 13 units long.
// - In the left cell the left face's "N26 @150" ran across the cell onto
//   the middle wall's left face label; it stands at the nearest dot whose
//   label keeps clear of it.
// - The wall ties' labels ("N22 @300" by the outer walls, "N23 @300" by the
//   middle wall) stood where no bar line runs, but on the faces' labels and
//   on the top ties' "N20 @600" and the haunch ties' "N20 @400" beside
//   them. A tie label stands there only where it also meets no text drawn
//   before it (the left wall's: nor the middle wall's left face label,
//   drawn after it), else at the nearest clear place in the cell.
// - The middle wall fillet's run in the left cell ("300") stood on the
//   label of the bottom ties beside it ("N21 @600"), which shares the row
//   of its line: it stands under its line.
// No label of a wall's face or ties and no fillet's run ("300") stands
// over another text; the sheets are kept for the drawing checker (the
// whole sheet at 1:125 is read by TwoUnequalDrawingScalesReadClear).
TEST(BarTableSweep, TwoUnequalWallLabelsStandApartInSmallDrawings) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
        R r = SampleFrame(unequal.type);
        r.AF = angle;
        r.arrangementCode = layout;
        const std::string name = StrFormat("unequal_wall_labels_125_%.0f", angle);
        SCOPED_TRACE(name);
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = name;
        DrawAndRead(unequal, r, name, sweep, &sheets, true, RebarDesign(), 125);
        Report(sweep);
        ASSERT_EQ(sweep.drawn, 1);
        const std::vector<SheetText> texts =
            TurnedTexts(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf");
        int read = 0;
        for (const SheetText& t : texts) {
            if (!std::regex_match(t.text, std::regex(R"(N2[236] @[0-9]+|300)"))) continue;
            ++read;
            for (const SheetText& o : texts)
                EXPECT_FALSE(&o != &t && t.Overlaps(o)) << "\"" << t.text << "\" at (" << t.x << ", " << t.y
                                                         << ") under \"" << o.text << "\" at (" << o.x << ", "
                                                         << o.y << ")";
        }
        EXPECT_GE(read, 6);
    }
}
