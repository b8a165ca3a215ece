// The top slab's stirrup row of the quantity table read as a cutter reads
// it beside the stirrup detail of the same sheet: the row's count is of the
// stirrups outside the sloped haunches, the detail lists those inside them
// (per haunch of a group of two racks, stirrup I "=J-K*I" for I = 1 to m,
// the group's count and the count over the width the detail names), and
// the row's total is the sum of every one of these lengths, as the sheet's
// note says. Every span kind on its sample frame, per metre and over the
// whole width; the bar-table sweep reads the same at the ends of every
// structure field's range.
#include <gtest/gtest.h>

#include <string>

#include "tests/rebar_drawing/bar_table_sweep.h"

namespace {

using namespace bar_table_sweep;

// Draws the frame; the sweep reads its stirrup row against its detail and
// gathers every fault. Returns the row and the detail's haunch stirrups.
TieRowReading DrawTieRow(const Kind& kind, const R& frame, const std::string& where, Sweep& sweep,
                         const RebarDesign& design = RebarDesign()) {
    Sheets sheets;
    DrawAndRead(kind, frame, where, sweep, &sheets, false, design);
    return sheets.tieRow;
}

}  // namespace

// The one-span example as shipped (B 12000 over the whole width, L 8600, H
// 6400, slabs 700 and 800, walls 700, haunch 600 x 300, spacings 100, cover
// 40, stirrups of 8): N16 counts 30 stirrups a rack (7200 / 240) less 2 x
// R(600 / 200) = 6 in the haunches, 24 x 96 = 2304 of 46 + 59 + 636 = 741
// mm. The detail lists 6 a haunch in a group of two racks, 1040 - 50 I (300
// + 636 + 46 + 58, the slope 1 in 2 over 100), 96 / 2 x 2 x 5190 = 498.24
// m. The row's total held 2304 x 0.741 + 3 x 96 x 0.3 = 1793.66 m, 411.84
// m short of the 2205.50 the sheet lists.
TEST(StirrupRows, OneSpanExampleOrdersTheHaunchStirrupsOfItsDetail) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    R r = SampleFrame(one.type);
    r.B = 12000, r.L = 8600, r.H = 6400, r.D1 = 700, r.D2 = 800, r.H1 = 700;
    r.A1 = 600, r.B1 = 300, r.A3 = 0, r.B3 = 0, r.ZB = 100, r.ZD = 100, r.HC = 40;
    r.countingCode = "Q";
    RebarDesign design;
    design.line1[0] = 8;
    Sweep sweep;
    const TieRowReading n16 = DrawTieRow(one, r, "one example", sweep, design);
    Report(sweep);
    ASSERT_TRUE(n16.read);
    EXPECT_EQ(n16.count, 2304);
    EXPECT_EQ(n16.length, 741);
    EXPECT_NEAR(n16.haunch_m, 498.24, 1e-9);
    EXPECT_NEAR(n16.total, 2304 * 0.741 + 498.24, 1e-9);
}

// Every span kind on its sample frame, per metre (8 racks) and over the
// 12 m width (96 racks), square and at 60 degrees in each slab bar
// arrangement: the stirrup row's total is its count times its length and
// the haunch stirrups of the detail, the detail's groups add up to its
// count over the width it names, and the note names the row. The square
// sample frames per metre: one span N16 88 x 881 mm + 29.28 m of haunch
// stirrups = 106.81 m (it held 80.73), two spans N20 128 x 781 + 28.19 =
// 128.16 (128.11), two unequal spans N20 192 x 880 + 32.19 = 201.15
// (200.88, beside a detail whose one rule "=2210-66*I-66*K" added a left
// and a right stirrup), three spans N21 176 x 781 + 81.44 = 218.90 (211.06), four spans
// N21 384 x 881 + 89.92 = 428.22 (376.77).
TEST(StirrupRows, EveryKindTotalsItsStirrupsAndItsDetail) {
    BindWriterOnce();
    Sweep sweep;
    for (const Kind& kind : kKinds) {
        for (const char* counting : {"MI", "Q"}) {
            for (const double angle : {90.0, 60.0}) {
                for (const char* layout : {"Z0", "ZH", "XE"}) {
                    R r = SampleFrame(kind.type);
                    r.countingCode = counting;
                    r.AF = angle;
                    r.arrangementCode = angle == 90 ? "Z0" : layout;
                    DrawTieRow(kind, r, StrFormat("%s %s %.0f° %s", kind.name, counting, angle, layout), sweep);
                    if (angle == 90) break;
                }
            }
        }
    }
    EXPECT_EQ(sweep.drawn, 5 * 2 * 4);
    Report(sweep);
}
