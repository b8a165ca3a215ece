// The bars of frames at the far ends of their ranges (thick slabs and walls,
// flat haunches, unequal walls, every auxiliary bar chosen): each keeps its
// pieces above zero and within the frame, and the sheet keeps room for it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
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
#include "tests/fem_drawings/drawing_entities.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

#include "tests/rebar_drawing/bar_table_sweep.h"

using namespace bar_table_sweep;

// One span, the smallest frames whose cranked slab bar could not be cut:
// the sample frame with a top slab (D1) or a bottom slab (D2) of 3000 mm.
// Its main bars of 25 mm cross the 2900-odd mm between the slab's layers
// at 45 degrees, more than the 250 mm past the haunch (boss) and the wall
// leave before the bend point, so the leg between the hook and the crank
// came out at -1287 (N3) and -1337 (N4). The crank now moves along the
// slab until that leg keeps the room of its first bend, 4.97 x 25 = 124;
// the bar keeps its length between the wall bar axes. At the sample frame
// (slabs of 800 and 900) the bend point stays 250 past the haunch, 600 +
// 800 + 250 from the wall face, and past the boss, 800 + 150 + 400 + 250.
// The wall bar axis is read from N1 (L - 2 axis - 24 d between its bends),
// the layers' gap from the crank (its slant is 1.4144 gap - 2 x 124).
TEST(BarTableSweep, OneSpanThickSlabsMoveTheirCranks) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    const double d = 25, setback = 124;
    const struct {
        const char* name;
        double R::*slab;
        double slabValue;
        const char* mark;
        double bendPoint;   // mm from the outer wall face; 0: the crank moves
    } cases[] = {
        {"D1 800", &R::D1, 800, " N3", 600 + 800 + 250},
        {"D1 3000", &R::D1, 3000, " N3", 0},
        {"D2 900", &R::D2, 900, " N4", 800 + 150 + 400 + 250},
        {"D2 3000", &R::D2, 3000, " N4", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        R r = SampleFrame(one.type);
        r.*c.slab = c.slabValue;
        Sweep sweep;
        Sheets sheets;
        DrawAndRead(one, r, StrFormat("one %s", c.name), sweep, &sheets);
        ASSERT_EQ(sweep.drawn, 1);
        for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
        const auto row = [&](const char* mark) {
            for (const BarScheduleRow& kept : sheets.rows)
                if (kept.mark == mark) return kept;
            ADD_FAILURE() << mark;
            return BarScheduleRow{};
        };
        const BarScheduleRow n1 = row(" N1"), bar = row(c.mark);
        const double axis = (r.L - 24 * d - n1.dims[2]) / 2;
        const double gap = (bar.dims[2] + 2 * setback) / 1.4144271570014144;
        const double leg = bar.dims[1], middle = bar.dims[3];
        for (int k = 0; k < 4; ++k) EXPECT_GT(bar.dims[k], 0) << k + 1;
        const double bendPoint = c.bendPoint > 0 ? c.bendPoint : axis + gap + setback;
        if (c.bendPoint == 0) {
            EXPECT_EQ(leg, setback);
        }
        EXPECT_NEAR(leg, bendPoint - axis - gap, 2);
        EXPECT_NEAR(middle, r.L - 2 * (2 * setback + bendPoint), 2);
    }
}

// One span with a flat top haunch: A1 at the top of its range (3051 on
// the sample frame) over B1 = 200, a slope of 1 in 15. Its haunch bar N7
// runs along the haunch until it meets the top bar layer, which this slope
// reaches only some 11 m further on: the bar came out at 17 m in a box of
// 9 m, running out of the far wall. It now ends at the centre line, its
// run along the slab half the frame less the wall bar axis; the corner
// bars N8 to N11 keep their lengths square to its line. At the sample
// haunch (600 over 200) the bar meets the top layer before mid-span, as
// it always has.
TEST(BarTableSweep, OneSpanFlatHaunchBarsEndAtTheCentreLine) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    const double d = 25;
    for (const double A1 : {600.0, 3051.0}) {
        SCOPED_TRACE(A1);
        R r = SampleFrame(one.type);
        r.A1 = A1;
        Sweep sweep;
        Sheets sheets;
        DrawAndRead(one, r, StrFormat("one A1=%.0f", A1), sweep, &sheets);
        ASSERT_EQ(sweep.drawn, 1);
        for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
        BarScheduleRow n1, n7, n8;
        for (const BarScheduleRow& kept : sheets.rows) {
            if (kept.mark == " N1") n1 = kept;
            if (kept.mark == " N7") n7 = kept;
            if (kept.mark == " N8") n8 = kept;
        }
        const double axis = (r.L - 24 * d - n1.dims[2]) / 2;
        const double cosT = A1 / std::hypot(A1, r.B1), sinT = r.B1 / std::hypot(A1, r.B1);
        const double run = n7.dims[1] * cosT;   // along the slab, from the wall bar axis
        // N8 stands square to the bar's line from the top layer at the
        // wall bar axis: the line's run to that layer times sin theta,
        // plus one main bar.
        const double line = (n8.dims[1] - d) / sinT;
        if (A1 == 600) {
            EXPECT_LT(run, r.L / 2 - axis);
            EXPECT_NEAR(run, line, 5);
        } else {
            EXPECT_NEAR(run, r.L / 2 - axis, 1);
            EXPECT_GT(line, r.L);
        }
    }
}

// One span with its walls' distribution bars at the widest spacing the
// range takes, 1000: the outer wall's dots ran from 969 above the bottom
// bar line six spacings up, 90 past the top one, and the section's chain
// printed "-90" over them. They now end below the top bar line, five
// spacings up, and the chain reads 969, 5000 and 910 to the top: the
// 6879 between the bar lines.
TEST(BarTableSweep, OneSpanOuterWallDotsEndAtTheTopBarLine) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    R r = SampleFrame(one.type);
    r.ZD = 1000;
    Sweep sweep;
    Sheets sheets;
    DrawAndRead(one, r, "one ZD=1000", sweep, &sheets);
    ASSERT_EQ(sweep.drawn, 1);
    for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
    EXPECT_TRUE(sheets.Has("969"));
    EXPECT_TRUE(sheets.Has("N21 @1000X5=5000   "));
    EXPECT_TRUE(sheets.Has("910"));
}

// Two spans with a flat haunch (950 long, 10 high): the haunch bars run
// up along it to the top bar line, which they would meet some 55 m out
// (579 x 95), through the walls. N10 ends at the side wall's inner bars,
// 6000 - 700 + 59 = 5359 from the middle wall's axis (59 / sin 60 = 68
// along a 60 degree skew; the leg is longer by 1 / cos(atan(1 / 95)),
// less than half a millimetre), N15 at the middle wall's bars, 6000 - 300 =
// 5700 from the side wall's outer bar line. On a 30 m frame with a haunch
// of 5000 x 100 N10 is nearly as wide as the frame (15000 - 700 + 59 =
// 14359, 14362 along its leg): the short corner bars N12 to N14, which
// stood left of it, off the sheet, take the first row. Both sheets are
// read back by the drawing checker (nothing off the sheet).
TEST(BarTableSweep, TwoSpanFlatHaunchBarsEndAtTheWallAcross) {
    BindWriterOnce();
    const Kind& two = kKinds[1];
    const struct {
        double L, A1, B1, AF;
        const char* layout;
        int n10, n15;
    } cases[] = {{12000, 950, 10, 90, "Z0", 5359, 5700},
                 {12000, 950, 10, 60, "ZH", 5368, 5700},
                 {30000, 5000, 100, 90, "Z0", 14362, 14703}};
    for (const auto& c : cases) {
        R r = SampleFrame(two.type);
        r.L = c.L, r.A1 = c.A1, r.B1 = c.B1, r.AF = c.AF;
        r.arrangementCode = c.layout;
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = StrFormat("two_flat_haunch_%.0f_%.0f", c.L, c.AF);
        DrawAndRead(two, r, sheets.readBackName, sweep, &sheets);
        ASSERT_EQ(sweep.drawn, 1);
        for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
        EXPECT_TRUE(sheets.negativeDims.empty());
        const BarScheduleRow* n10 = sheets.Row("N10");
        const BarScheduleRow* n15 = sheets.Row("N15");
        ASSERT_TRUE(n10 && n15);
        EXPECT_EQ(n10->dims[3], c.n10) << sheets.readBackName;
        EXPECT_EQ(n15->dims[1], c.n15) << sheets.readBackName;
        EXPECT_LT(n10->length, r.L);
    }
}

// Two unequal spans whose left wall is much thicker than the right (H1 at
// the top of its range, 3000, against H3 = 900; 89 degrees, slab bars
// square to the frame): the outer faces' bars stand in the middle of the
// field between the walls, so each end margin takes its own wall. The
// field is 209 + 16000 - 3000 - 900 + 200 = 12509 long and takes 60
// spaces, leaving 255 to each wall's field end: less than the run-ahead
// (209) plus half a spacing needs for a graded bar, so the 61 bars of
// each face are all long ones, and the margins read 2900 + 255 at the
// left wall and 800 + 255 at the right. The left opening of 3600 leaves
// the cranked slab bars of any design room beside a top haunch of 200 under
// a top slab of 700 (at most (3600 - 400 - 3 x 630 - 4 x 198.8) / 2 =
// 257) and no boss over a bottom slab of 800.
TEST(BarTableSweep, UnequalWallsGiveEachOuterEndItsOwnMargin) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    R r = SampleFrame(unequal.type);
    r.A1 = 200, r.D1 = 700, r.D2 = 800;
    r.A3 = r.B3 = 0;
    ASSERT_TRUE(ToRangeEnd(r, unequal.type, &R::H1, true));
    ASSERT_EQ(r.H1, 3000);
    r.AF = 89;
    r.arrangementCode = "ZH";
    Sweep sweep;
    Sheets sheets;
    // The bar sheet's bend dimensions at a range end are another matter;
    // the layout sheet is read in full.
    DrawAndRead(unequal, r, "unequal", sweep, &sheets, false);
    ASSERT_EQ(sweep.drawn, 1);
    for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
    EXPECT_EQ(sheets.layoutValues.rfind("122,0.00,", 0), 0u) << sheets.layoutValues;
    EXPECT_TRUE(sheets.Has("3155"));
    EXPECT_TRUE(sheets.Has("1055"));
    EXPECT_TRUE(sheets.Has("60X200"));
}

// One span with a wall at the top of its range (H1 = 3000 on the sample
// frame): the bottom haunch bar N12 reaches E = 3000 + 150 + 900 - 59 - 2.5
// x 60.5 = 3840 from the corner and rises as high between the rows of N4
// and N5, which held 24 units and the boss and slab (2500 at 1:50): it ran
// through N4's row above and the section's chain below, and the rows'
// labels stood over one another. That row now takes the bar's rise and 16
// units for its hooks and labels, and the frame takes the A1 sheet (594
// units high) where the rows would then overlap on the A2 sheet. There the
// longitudinal-bar sketch stood right of the section, where the cranked
// wall bar N6' of this wall reaches 3686 with its lower leg ("100.0" of the
// sketch stood on "L=15269"): the sketch moves right of that drawing. No
// text of the bars, the section and the sketch, upright or turned 90
// degrees, stands over another (" N3", " N2" and " N4", "8882" and "Ф25"
// did), each measured by its rendered run. Square and at 30 degrees; the
// sheets are kept for the read-back.
TEST(BarTableSweep, OneSpanThickWallKeepsItsHaunchBarInItsRow) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    R r = SampleFrame(one.type);
    ASSERT_TRUE(ToRangeEnd(r, one.type, &R::H1, true));
    ASSERT_EQ(r.H1, 3000);
    for (const double angle : {90.0, 30.0}) {
        r.AF = angle;
        r.arrangementCode = angle == 90 ? "Z0" : "ZH";
        Sweep sweep;
        Sheets sheets;
        sheets.readBackName = StrFormat("one_range_H1_3000_%.0f", angle);
        DrawAndRead(one, r, sheets.readBackName, sweep, &sheets);
        ASSERT_EQ(sweep.drawn, 1);
        for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
        std::string bytes;
        ASSERT_TRUE(platform::ReadBinaryFile(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf",
                                             bytes));
        struct Box {
            std::string text;
            double x0, y0, x1, y1;
        };
        std::vector<Box> boxes;
        for (const DrawingEntity& e : ReadEntities(bytes)) {
            const double turn = e.Real(50);
            if (e.type != "TEXT" || (turn != 0 && turn != 90)) continue;
            const std::string text = platform::GbkToUtf8(e.Group(1));
            const double h = e.Real(40), x = e.Real(10), y = e.Real(20);
            // Left of the quantity table, and above the notes right of the
            // section (their lines are read by the notes' own checks); 1:50.
            if (x > r.L + 350 * 50 || (x > r.L + 110 * 50 && y < (220 - 67) * 50)) continue;
            const double run = zum::rebar_drawing::RenderedRun(text, h);
            const double m = 0.05 * h;
            if (turn == 0)
                boxes.push_back({text, x + m, y + m, x + run - m, y + h - m});
            else
                boxes.push_back({text, x - h + m, y + m, x - m, y + run - m});
        }
        int overlaps = 0;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Box &a = boxes[i], &b = boxes[j];
                if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1 && ++overlaps <= 5)
                    ADD_FAILURE() << "\"" << a.text << "\" over \"" << b.text << "\" at (" << a.x0 << ", " << a.y0 << ")";
            }
        EXPECT_EQ(overlaps, 0) << sheets.readBackName;
    }
}

namespace {

// The rebar design with every auxiliary bar of two spans, one each.
RebarDesign AllTwoSpanAuxBars() {
    RebarDesign design;
    for (int mark = 27; mark <= 41; ++mark) design.auxBars.push_back(StrFormat("G%d1", mark));
    return design;
}

// The two-span sample frame at 30 m by 8 m.
R LongTwoSpanFrame() {
    R r = SampleFrame(BridgeType::TwoSpans);
    r.L = 30000, r.H = 8000;
    return r;
}

}  // namespace

// Two spans, 30 m by 8 m, with a slab of 3000: the single-bar rows, the
// frame section and the auxiliary-bar column no longer fit the sheet of
// 594 units. A top slab (D1) left the rows a gap below none, three label
// pairs over one another; a bottom slab (D2) put the section's lines below
// the sheet and the boss bar N9, 2972 high at 45 degrees, over the caption
// above it. The sheet now grows as far as the rows need with row 4's drop
// counted, 5 units between them, and the room between rows 0 and 1 takes
// N9. With the top slab the haunch bar N15, 10.4 m long and laid flat over
// N10, set its label among the texts of the corner bars N12 to N14 over
// it; it now starts low enough to clear them. The sheets are kept for the
// read-back (everything on the sheet, the caption clear; their labels
// read clear without the auxiliary bars), with and without them.
TEST(BarTableSweep, TwoSpanThickSlabsGrowTheSheet) {
    BindWriterOnce();
    const Kind& two = kKinds[1];
    for (double R::*slab : {&R::D1, &R::D2}) {
        for (const double angle : {90.0, 60.0}) {
            for (const bool aux : {false, true}) {
                R r = LongTwoSpanFrame();
                r.*slab = 3000;
                r.AF = angle;
                r.arrangementCode = angle == 90 ? "Z0" : "ZH";
                Sweep sweep;
                sweep.shapes = true;
                Sheets sheets;
                sheets.readBackName = StrFormat("two_thick_%s_%.0f%s", slab == &R::D1 ? "D1" : "D2", angle,
                                                aux ? "_aux" : "");
                DrawAndRead(two, r, sheets.readBackName, sweep, &sheets, true,
                            aux ? AllTwoSpanAuxBars() : RebarDesign());
                EXPECT_EQ(sweep.drawn, 1) << sheets.readBackName;
                for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
            }
        }
    }
}

// Two spans: the auxiliary bar G29 over the middle wall cranks one layer
// gap of the top slab nearer the wall's axis than G30, its top run 2 (M -
// t) against G30's 2 M, with M = H2 / 2 + A1 + 200 and t = D1 - 121 the
// gap. Where the slab is thicker than M leaves room for, the run came out
// below zero: -158 on the sample frame without a haunch (M = 500, t =
// 579), -3558 on a 30 m frame with a top slab of 3000 (M = 1100, t =
// 2879). Its cranks now meet over the axis with no run between them, the
// rest of the bar as G30's. Then every structure field of two spans at
// both ends of its range, square and at 60 degrees, with every auxiliary
// bar: no count, length or shape dimension below zero.
TEST(BarTableSweep, TwoSpanAuxiliaryBarsMeasureAboveZero) {
    BindWriterOnce();
    const Kind& two = kKinds[1];
    R noHaunch = SampleFrame(two.type);
    noHaunch.A1 = noHaunch.B1 = 0;
    R thick = LongTwoSpanFrame();
    thick.D1 = 3000;
    const struct {
        const char* name;
        R frame;
        double run;   // G29's top run, -1: G30's less 2 t
    } cases[] = {{"sample", SampleFrame(two.type), -1}, {"no haunch", noHaunch, 0}, {"D1 3000", thick, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sweep sweep;
        sweep.shapes = true;
        Sheets sheets;
        DrawAndRead(two, c.frame, c.name, sweep, &sheets, true, AllTwoSpanAuxBars());
        ASSERT_EQ(sweep.drawn, 1);
        for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
        const BarScheduleRow* g29 = sheets.Row("G29");
        const BarScheduleRow* g30 = sheets.Row("G30");
        ASSERT_TRUE(g29 && g30);
        const double t = c.frame.D1 - 121;
        EXPECT_EQ(g29->dims[3], c.run < 0 ? g30->dims[3] - 2 * t : c.run);
        for (int k : {1, 2}) EXPECT_EQ(g29->dims[k], g30->dims[k]) << k + 1;
        EXPECT_NEAR(g29->length, g30->length - g30->dims[3] + g29->dims[3], 1);
    }
    Sweep sweep;
    SweepRangeEndsWith(two, AllTwoSpanAuxBars(), {90.0, 60.0}, sweep);
    EXPECT_GT(sweep.drawn, 25);
    Report(sweep);
}

// Three spans with every auxiliary bar chosen. G31 runs one layer distance
// inside the top bars N3 over the first middle wall, raised from H2 / 2 + A1
// + 200 - t left of its axis to H2 / 2 + A2 + 200 - t right of it: with
// short haunches (A1 = 100, A2 = 150) the slab's layers took that piece
// away (the schedule ordered G31 with a raised piece of -307 at D1 = 900,
// and the section's chain printed its reaches below zero). Every frame of
// three spans is longer than 6 m, so the rebar design adds G31 whether it
// was chosen or not, and the structure check holds the haunches to it for
// any bars, the layers as far apart as the slab less both covers: at D1 =
// 900 (layers 830 apart) A2 is at least 2 x 830 - 600 - 100 - 400 = 560,
// and beside N7 at most (7400 - 400 - 4 x 198.8 - 4 x 830) / 2 = 1442.4;
// with these haunches the top slab is at most 70 + (600 + 100 + 150 + 400)
// / 2 = 695 thick, and one more millimetre names A2 again. At 695 the frame
// draws, G31's raised piece above nothing (1250 - 2 x 574 with the sample
// bars). The auxiliary bars' cranks of their own diameter (32 mm against
// the main bars' 25) need their slope between the bends too: a slab of
// 297, enough for the main bars' cranks, leaves a G30 or G35 of 32 mm none
// (121 + 2 x 4.97 x 32 / 1.414 = 346), which the drawing says. Every drawn
// sheet is kept for read-back, with no text of the section on a bar line:
// the short middle haunch's "150", centred under a haunch narrower than
// itself, stood on the middle wall's inner bars; it stands right of the
// haunch toe's extension line, as the edge haunch's value stands left of
// its own.
TEST(BarTableSweep, ThreeSpanAuxiliaryCranksKeepTheirPieces) {
    BindWriterOnce();
    const Kind& three = kKinds[2];
    R r = SampleFrame(three.type);
    r.A1 = 100, r.A2 = 150;
    for (const auto& [D1, lo, hi] : {std::tuple{900.0, 560.0, 1442.0}, std::tuple{696.0, 152.0, 1850.0}}) {
        r.D1 = D1;
        const StructRangeBreak broken = FirstStructRangeBreak(Stored(r, three.type), three.type);
        ASSERT_TRUE(broken) << D1;
        EXPECT_STREQ(broken.field->symbol, "A2");
        EXPECT_EQ(broken.range.lo, lo);
        EXPECT_EQ(std::floor(broken.range.hi), hi);
        EXPECT_EQ(broken.reason.rfind("顶板辅助钢筋G31两处45度弯起之间须留直段", 0), 0u) << broken.reason;
    }
    r.D1 = 695;
    EXPECT_FALSE(FirstStructRangeBreak(Stored(r, three.type), three.type));
    RebarDesign thick = ThreeSpanAuxBars();
    thick.line3 = {32, 18, 32, 18, 20, 16};
    R thin = SampleFrame(three.type);
    thin.D1 = 297;
    ExpectDrawingRefused(three, thin, "*(D1) 297 mm 放不下顶板辅助钢筋G30*不小于 346 mm*请加大板厚*G30的直径。", thick);
    thin.D1 = 700, thin.D2 = 297;
    ExpectDrawingRefused(three, thin, "*(D2) 297 mm 放不下底板辅助钢筋G35*不小于 346 mm*", thick);

    const struct {
        const char* name;
        double D1, D2;
        RebarDesign design;
    } drawn[] = {{"g31_bound", 695, 800, ThreeSpanAuxBars()}, {"thick_aux", 346, 346, thick}};
    for (const auto& c : drawn) {
        for (const double angle : {30.0, 90.0, 150.0}) {
            R frame = SampleFrame(three.type);
            frame.A1 = 100, frame.A2 = 150, frame.D1 = c.D1, frame.D2 = c.D2;
            frame.AF = angle;
            Sweep sweep;
            // At the bound the straight piece is under a millimetre ("0").
            sweep.piecesOfNothing = false;
            sweep.shapes = true;
            Sheets sheets;
            sheets.readBackName = StrFormat("three_aux_cranks_%s_%.0f", c.name, angle);
            sheets.readBackExpected = R"({"bars_clear": true})";
            DrawAndRead(three, frame, sheets.readBackName, sweep, &sheets, true, c.design);
            EXPECT_EQ(sweep.drawn, 1) << sheets.readBackName;
            for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
            const BarScheduleRow* g31 = sheets.Row("G31");
            ASSERT_TRUE(g31);
            EXPECT_GT(g31->dims[3], 0);
        }
    }
}
