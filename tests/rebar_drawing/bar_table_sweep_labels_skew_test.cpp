// The labels of skew frames of every span kind: the sketch values stand over
// their chain, the chains stay within the frame, and the section labels and
// values stand clear at the range ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

#include "tests/rebar_drawing/bar_table_sweep.h"
#include "tests/rebar_drawing/bar_table_sweep_sheets.h"

using namespace bar_table_sweep;

// One span, two equal and two unequal spans and four spans, the sample
// frame with the slab bars along the skew ("XE") at either hand of skew:
// the sketch of the slab's longitudinal bars printed its end gaps and its
// spacing chain across the chain's own dimension line, the end gaps of the
// obtuse hand ("XE1") some 20 units right of their pieces. Each value now
// stands a unit over its line, the end gaps centred over their short
// pieces, the chain over its middle, the length over its own line; both
// sheets are kept for the drawing checker.
TEST(BarTableSweep, SkewSketchValuesStandOverTheirChainAtEverySpanCount) {
    BindWriterOnce();
    for (const Kind& kind : kKinds) {
        if (kind.type == BridgeType::ThreeSpans) continue;
        for (const double angle : {60.0, 120.0}) {
            R r = SampleFrame(kind.type);
            r.AF = angle;
            r.arrangementCode = "XE";
            Sweep sweep;
            Sheets sheets;
            sheets.readBackName = StrFormat("%s_skew_sketch_%.0f", kind.name, angle);
            SCOPED_TRACE(sheets.readBackName);
            DrawAndRead(kind, r, sheets.readBackName, sweep, &sheets);
            Report(sweep);
            ASSERT_EQ(sweep.drawn, 1);
            ExpectSketchValuesOverTheirChain(sheets.readBackName, r, std::regex(R"([0-9]+(\.[0-9])?)"));
        }
    }
}

// Two equal spans and three spans with the slab bars along the skew ("XE")
// near square, the bar spacing ZB at the top of its range, and at 75 or 45
// degrees the cover HC at the bottom of its: the sketch's spacing chain,
// counted to the nearest whole spacing, reached past the frame's ends and
// printed its end gaps below zero ("-6.0", "-10.0", "-3.0", "-11.0"). The
// chain now takes one spacing less where it would, and every end gap of the
// sketch is above zero.
TEST(BarTableSweep, SkewSketchChainsStayWithinTheFrame) {
    BindWriterOnce();
    struct Case {
        const Kind& kind;
        double R::*field;
        bool high;
        double angle;
    };
    const Case cases[] = {{kKinds[1], &R::ZB, true, 87.0},
                          {kKinds[1], &R::HC, false, 75.0},
                          {kKinds[2], &R::ZB, true, 87.0},
                          {kKinds[2], &R::HC, false, 45.0}};
    for (const Case& c : cases) {
        R r = SampleFrame(c.kind.type);
        ASSERT_TRUE(ToRangeEnd(r, c.kind.type, c.field, c.high));
        r.AF = c.angle;
        r.arrangementCode = "XE";
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = StrFormat("%s_skew_chain_%.0f_%.0f", c.kind.name, r.*c.field, c.angle);
        SCOPED_TRACE(sheets.readBackName);
        DrawAndRead(c.kind, r, sheets.readBackName, sweep, &sheets);
        Report(sweep);
        ASSERT_EQ(sweep.drawn, 1);
        const SheetMarks marks =
            ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf");
        static const std::regex chain(R"(@([0-9]+)X([0-9]+)=([0-9]+))"), gap(R"(-?[0-9]+\.[0-9])");
        const SheetMarks::Text* row = nullptr;
        for (const SheetMarks::Text& t : marks.texts) {
            std::smatch m;
            if (!std::regex_match(t.text, m, chain)) continue;
            row = &t;
            EXPECT_LT(std::stod(m[3]), r.L) << t.text;
        }
        ASSERT_NE(row, nullptr);
        int gaps = 0;
        for (const SheetMarks::Text& t : marks.texts) {
            if (std::fabs(t.y - row->y) > 1e-6 || !std::regex_match(t.text, gap)) continue;
            ++gaps;
            EXPECT_GT(std::stod(t.text), 0) << t.text;
        }
        EXPECT_EQ(gaps, 2);
    }
}

// One span, two spans and two unequal spans, with the slab bars laid along
// the skew ("XE") at 45 and 105 degrees and one structure field at an end of
// its range: a value or label of the section lay on a dimension line.
// - One span, ZB at its most: the outer wall's dots end a slab spacing under
//   the top; the top piece's value ("1386", "1108"), set under the piece
//   for a short one, reached over its lower line. It stands in the piece.
// - One span, H at its least (30 degrees): the text of the wall dots' run
//   ("N21 @150X14=2100") reached down onto the bottom piece's value ("127").
//   It starts a unit over that value; the top piece's value ("352"), which
//   the run then reaches, stands in its piece.
// - Two spans, H at its least: the left boss's chamfer value ("150"),
//   moved off the haunch toe's extension line, stood on the boss's end
//   line. It stands clear of both.
// - Two spans, HC at its least or ZB at its most: the bottom slab's
//   "N24 @207" and "N24 @1414" stood on the extension lines and values of
//   the chains under the section. They move along their row clear of them.
// - Two unequal spans, HC at its most: the left wall's thickness ("800")
//   had its outer bar line's extension line through it. It stands past the
//   wall's inner face line.
// - Two unequal spans, H at its least: the top slab's inner "N25 @282" in
//   the left cell reached the fillet's extension line. It moves along its
//   row clear of the fillet's chains.
// - Two unequal spans, ZB at its most (30 degrees): the right cell's top
//   ties' label ("N20 @5997") stood on the middle wall haunch's toe line.
//   It moves along its row clear of the haunch's dimensions.
// The sheets are kept for the drawing checker, which reads every label
// clear; here no upright or level line runs into the named text by more
// than 0.15 of its height, and no other text stands over it. Drawing the
// nine frames takes about half a second, and their read-back by the
// drawing checker about ten.
TEST(BarTableSweep, SkewSectionLabelsClearAtRangeEnds) {
    BindWriterOnce();
    const struct {
        int kind;   // index in kKinds
        double R::*field;
        const char* symbol;
        bool high;
        double angle;
        const char* text;   // the value or label that lay on a line
        double leftOf;      // its places read: left of this, or all (0)
    } cases[] = {{0, &R::ZB, "ZB", true, 45, "1386", 0},
                 {0, &R::ZB, "ZB", true, 105, "1108", 0},
                 {0, &R::H, "H", false, 30, "127", 0},
                 {1, &R::H, "H", false, 45, "150", 0},
                 {1, &R::HC, "HC", false, 105, "N24 @207", 0},
                 {1, &R::ZB, "ZB", true, 45, "N24 @1414", 0},
                 {4, &R::HC, "HC", true, 45, "800", 0},
                 // The left cell's (its middle wall's axis at 100 units + L1).
                 {4, &R::H, "H", false, 45, "N25 @282", 100 * 50 + 7000},
                 {4, &R::ZB, "ZB", true, 30, "N20 @5997", 0}};
    for (const auto& c : cases) {
        const Kind& kind = kKinds[c.kind];
        R r = SampleFrame(kind.type);
        ASSERT_TRUE(ToRangeEnd(r, kind.type, c.field, c.high)) << kind.name << " " << c.symbol;
        r.AF = c.angle;
        r.arrangementCode = "XE";
        const std::string name =
            StrFormat("skew_section_%s_%s_%s_%.0f", kind.name, c.symbol, c.high ? "hi" : "lo", c.angle);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(kind, r, name, sheets));
        const std::string path = std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + name + "_pjt.dxf";
        const SheetMarks marks = ReadSheetMarks(path);
        int found = 0;
        const std::vector<SheetText> texts = TurnedTexts(path);
        for (const SheetText& t : texts) {
            if (t.text != c.text || (c.leftOf > 0 && t.x > c.leftOf)) continue;
            ++found;
            for (const SheetText& o : texts)
                EXPECT_FALSE(&o != &t && t.Overlaps(o)) << "\"" << t.text << "\" at (" << t.x << ", " << t.y
                                                         << ") under \"" << o.text << "\"";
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
        EXPECT_GT(found, 0) << c.text;
    }
}

// The skew range ends the sweeps left with a value struck by a dimension
// line, at 30 and 150 degrees:
// - one span, A1 at its most, slab bars square to the frame ("ZH"): the flat
//   haunch's bar line meets the top layer past the section's right face, and
//   the end line of its chain ("14095") reached down through the "125" of
//   the bar rack under which the chain ends. Past the section the end line
//   stands across the chain only;
// - two spans, B1 at its least, slab bars along the skew ("XE"): the haunch
//   lengths "600" beside the almost flat middle-wall haunches, which earlier
//   stood on that haunch's dimensions.
// The sheets are kept for the drawing checker, which reads every label
// clear of the others and of the dimension lines.
TEST(BarTableSweep, SkewRangeEndValuesStandClearOfTheChains) {
    BindWriterOnce();
    const struct {
        const Kind& kind;
        double R::*field;
        const char* symbol;
        bool high;
        double angle;
        const char* layout;
    } cases[] = {{kKinds[0], &R::A1, "A1", true, 30, "ZH"},
                 {kKinds[0], &R::A1, "A1", true, 150, "ZH"},
                 {kKinds[1], &R::B1, "B1", false, 30, "XE"},
                 {kKinds[1], &R::B1, "B1", false, 150, "XE"}};
    for (const auto& c : cases) {
        R r = SampleFrame(c.kind.type);
        ASSERT_TRUE(ToRangeEnd(r, c.kind.type, c.field, c.high)) << c.kind.name << " " << c.symbol;
        r.AF = c.angle;
        r.arrangementCode = c.layout;
        const std::string name = StrFormat("%s_skew_end_%s_%s_%.0f_%s", c.kind.name, c.symbol, c.high ? "hi" : "lo",
                                           c.angle, c.layout);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(c.kind, r, name, sheets));
    }
}
