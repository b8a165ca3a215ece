// The bar tables of every span kind read as a cutter orders from them, over
// the structure fields at both ends of the ranges the structure check
// accepts, at square, near-square and strong skews and in the three slab
// bar arrangements: every schedule row orders a real count of bars of a
// real length, and its total is its count times its length; no text of the
// sheets prints a count below zero or a run of no bars. The refusals, the
// rows, the bars of extreme frames and the labels of each span kind are
// read in the bar_table_sweep_*_test.cpp files beside this one.
#include <gtest/gtest.h>

#include <chrono>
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

// Every structure field of every span kind at both ends of the range the
// check gives it (the others as in the kind's sample frame), at the
// angle's ends, on both sides of square and square, in the three slab bar
// arrangements (square only "Z0"): every frame the check takes is drawn,
// and its schedule, its bar sheet and its layout sheet order real bars: no
// count, length or shape dimension below zero, and no dimension of either
// sheet printed below zero. A frame the drawing refuses is refused for the
// bars the design chose; one whose cranked slab bars keep no straight
// piece, or whose top face keeps no long bar, the check has refused.
TEST(BarTableSweep, StructureRangeEnds) {
    BindWriterOnce();
    const auto start = std::chrono::steady_clock::now();
    Sweep sweep;
    for (const Kind& kind : kKinds) SweepRangeEnds(kind, {30.0, 89.0, 90.0, 91.0, 150.0}, sweep, true);
    EXPECT_GT(sweep.drawn, 1000);
    Report(sweep, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Every structure field of every span kind at both ends of its range, square
// and at a strong skew: both sheets are kept for the drawing checker, which
// reads them back as a CAD user does: a clean audit, finite numbers, every
// block inserted defined, every entity on its sheet, the notes and the
// single-bar caption clear, and every label clear of the others and of the
// dimension lines; on two spans, equal and unequal, also of the section's
// bar lines.
TEST(BarTableSweep, RangeEndSheetsReadBack) {
    BindWriterOnce();
    const auto start = std::chrono::steady_clock::now();
    Sweep sweep;
    for (const Kind& kind : kKinds) {
        ForEachRangeEnd(kind, {90.0, 60.0}, {"ZH"}, [&](const RangeEnd& end) {
            Sheets sheets;
            sheets.readBackName = StrFormat("range_%s_%s_%s_%.0f", kind.name, end.field.symbol,
                                            end.high ? "hi" : "lo", end.frame.AF);
            sheets.readBackExpected = kind.spans == 2 ? kLabelsAndBarsClear : kLabelsClear;
            DrawAndRead(kind, end.frame, sheets.readBackName, sweep, &sheets);
        });
    }
    EXPECT_GT(sweep.drawn, 100);
    Report(sweep, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// A near-square skew end: the offset of the end (B / tan 89 degrees, 209
// mm over a width of 12 m) is smaller than the end gap of each face, so
// no face has graded short bars; none is counted below zero, and the long
// bars of a face are all the ones that fit. Four spans: the outer faces
// take (33000 + 209 - 1600 + 200) / 200 - 2 = 157 spaces, 158 bars each.
TEST(BarTableSweep, NearSquareEndsHaveNoGradedBarsBelowZero) {
    BindWriterOnce();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        for (const double angle : {89.0, 91.0}) {
            R r = SampleFrame(kind.type);
            r.AF = angle;
            r.arrangementCode = "ZH";
            Sweep sweep;
            Sheets sheets;
            DrawAndRead(kind, r, StrFormat("%s %.0f", kind.name, angle), sweep, &sheets);
            for (const auto& [what, first] : sweep.faults)
                if (what.find('-') != std::string::npos && what.find("L(V)=") == std::string::npos)
                    ADD_FAILURE() << what << " (" << first.first << ")";
            if (kind.type == BridgeType::FourSpans) {
                EXPECT_EQ(sheets.layoutValues.rfind("316,0.00,", 0), 0u) << sheets.layoutValues;
            }
        }
    }
}

// The section's dimension chains measure every piece the right way round:
// the outer wall's bar dots of two unequal spans start at the bottom bar
// line (not 75 below it), those of three spans end at the top one (not 15
// above it); the bundled examples' frames.
TEST(BarTableSweep, SectionChainsHaveNoPieceBelowZero) {
    BindWriterOnce();
    R unequal = SampleFrame(BridgeType::TwoUnequalSpans);
    unequal.B = 11000, unequal.L = 17000, unequal.H = 6200, unequal.D1 = 700, unequal.D2 = 800;
    unequal.D3 = 650, unequal.D4 = 750, unequal.H1 = 700, unequal.H2 = 600, unequal.H3 = 700, unequal.L1 = 9000;
    unequal.A1 = 500, unequal.B1 = 250, unequal.A2 = 500, unequal.B2 = 250;
    unequal.A3 = unequal.B3 = unequal.A4 = unequal.B4 = 0;
    unequal.ZB = unequal.ZD = 100, unequal.HC = 40;
    R three = SampleFrame(BridgeType::ThreeSpans);
    three.AF = 75, three.B = 10000, three.L = 24000, three.H = 6000, three.H1 = 700, three.H2 = 600, three.L2 = 8000;
    three.A1 = 500, three.B1 = 250, three.A2 = 500, three.B2 = 250, three.A3 = three.B3 = 0;
    three.ZB = three.ZD = 100, three.HC = 40;
    std::vector<std::pair<Kind, R>> frames = {{kKinds[4], unequal}};
    // Heights that leave the wall's grid every remainder of its spacing
    // over the bar lines' distance.
    for (double H = 6000; H < 6100; H += 10) {
        three.H = H;
        frames.push_back({kKinds[2], three});
    }
    Sweep sweep;
    for (const auto& [kind, frame] : frames) DrawAndRead(kind, frame, StrFormat("%s H=%.0f", kind.name, frame.H), sweep);
    EXPECT_EQ(sweep.drawn, 11);
    for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
}

// Two unequal spans with every auxiliary bar chosen (G27 to G41, one
// each), every structure field at both ends of its range, square and at
// 60 degrees with the slab bars square to the frame: every frame drawn
// orders real bars, no shape dimension of the schedule and no dimension of
// either sheet below zero, and a frame that cannot be built is refused
// with its reason.
TEST(BarTableSweep, TwoUnequalRangeEndsWithAllAuxiliaryBars) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    RebarDesign design;
    for (int mark = 27; mark <= 41; ++mark) design.auxBars.push_back(StrFormat("G%d1", mark));
    Sweep sweep;
    SweepRangeEndsWith(unequal, design, {90.0, 60.0}, sweep);
    EXPECT_GT(sweep.drawn, 40);
    Report(sweep);
}

// One span with every auxiliary bar chosen, at the ends of every structure
// field's range (the sample frame otherwise) and at 30, 90 and 150 degrees:
// each frame is drawn with no count, length or shape dimension below zero,
// or refused with the field, its value and its bound.
TEST(BarTableSweep, OneSpanRangeEndsWithEveryAuxiliaryBar) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    Sweep sweep;
    SweepRangeEndsWith(one, OneSpanWithEveryAuxBar(), {30.0, 90.0, 150.0}, sweep);
    EXPECT_GT(sweep.drawn, 40);
    Report(sweep);
}

// Four spans with every auxiliary bar chosen (G29 to G53, two racks each),
// every structure field at both ends of its range as the sample frame
// takes it, square and at 60 degrees ("ZH"): every frame the drawing takes
// orders real bars (no count, length or shape dimension below zero) and
// prints no number below zero on its bar sheet; a frame it refuses names
// the field. The square sheets are kept for the drawing checker.
TEST(BarTableSweep, FourSpanRangeEndsWithEveryAuxiliaryBar) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    RebarDesign design;
    for (int mark = 29; mark <= 53; ++mark) design.auxBars.push_back(StrFormat("G%d2", mark));
    Sweep sweep;
    ForEachRangeEnd(four, {90.0, 60.0}, {"ZH"}, [&](const RangeEnd& end) {
        Sheets sheets;
        if (end.frame.AF == 90)
            sheets.readBackName = StrFormat("four_aux_%s_%.0f_90", end.field.symbol, end.frame.*end.field.field);
        DrawAndRead(four, end.frame, end.where, sweep, &sheets, true, design);
    });
    EXPECT_GE(sweep.drawn, 30);
    Report(sweep);
}
