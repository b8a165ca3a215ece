// The bar tables of every span kind read as a cutter orders from them, over
// the structure fields at both ends of the ranges the structure check
// accepts, at square, near-square and strong skews and in the three slab
// bar arrangements: every schedule row orders a real count of bars of a
// real length, and its total is its count times its length; no text of the
// sheets prints a count below zero or a run of no bars. A frame the check
// refuses is not drawn, and its message names the field, its value and the
// bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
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
#include "rebar_drawing/common/text_run.h"
#include "tests/design/design_project.h"
#include "tests/fem_drawings/drawing_entities.h"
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

namespace {

// The rebar design of a frame as the design writes it: the bars it adds to
// a frame longer than 6 m whether the engineer chose them or not (two
// spans G29 and G35, three spans G31 and G36, four spans G32, G35, G39 and
// G42), one each; with the sample design's bars, or main bars of the
// thickest size the diameter list takes (40 mm, a bend's setback 198.8).
RebarDesign DesignOf(const Kind& kind, const R& frame, bool thickestMainBars) {
    static const std::vector<int> kLongFrameMarks[] = {{}, {29, 35}, {31, 36}, {32, 35, 39, 42}};
    RebarDesign design;
    if (frame.L > 6000)
        for (int mark : kLongFrameMarks[kind.spans - 1]) design.auxBars.push_back(StrFormat("G%d1", mark));
    if (thickestMainBars) design.line2 = {40, 40, 40};
    return design;
}

// The dialog's message of a refusal with '*' for any text: whether it matches.
bool Matches(const std::string& text, const std::string& pattern) {
    std::string expression;
    for (const char ch : pattern) {
        if (ch == '*') expression += "[\\s\\S]*";
        else if (std::strchr("\\^$.|?+()[]{}", ch)) expression += std::string("\\") + ch;
        else expression += ch;
    }
    return std::regex_match(text, std::regex(expression));
}

}  // namespace

// The cranked slab bars, each span kind, held where the frame is entered:
// the structure check refuses a span, slab or haunch that leaves them no
// straight piece between their cranks with any bars the design may choose
// (the thickest bar's bends, 4 x 4.97 x 40 = 795.2 between two cranks; a
// slab's layers as far apart as the slab less both covers, 2 x 35), names
// the one field that is out with the whole range the frame gives it and
// says why, and a frame moved to that range is not refused for the same
// field again. The sample frames, by hand:
// - one span, 7400 between walls of 800: L = 2400 leaves no room even
//   without haunches, which need 2 x (250 + 2 x 198.8) + 1 = 1296.2 between
//   the walls (it was told "A1 应在 0 至 -148"): L is named, at least 2897;
//   a frame 6000 long with a slab of 3000, whose crank moves along it, keeps
//   the piece 6000 - 2 (98 + t + 198.8) - 795.2 >= 1 (98 the thickest wall
//   bar axis, 35 + 40 + 20 + 3): t <= 2305.1, D1 <= 2375;
// - two spans, 5000 between the walls: N3 and N5 cross the layers three
//   times, D1 <= 70 + (5000 - 400 - 795.2) / 3 = 1338 (D1 = 2275 was drawn
//   up to the reinforcement drawing), D2 <= 70 + (5000 - 500 - 795.2) / 3 =
//   1304; the haunch at most (5000 - 400 - 3 x 630 - 795.2) / 2 = 957; a
//   boss 2450 high is named itself (it was "D2 800 mm 放不下底板的弯起钢
//   筋"), with its slope at most (5000 - 500 - 3 x 730 - 795.2) / 2 = 757;
// - three spans, 5000 and 7400: G31, which every frame of three spans gets,
//   needs H2 + A1 + A2 + 400 >= 2t while N3 and N7 hold A1 and A2 to
//   (5000 - 1195.2 - 2t) / 2 and (7400 - 1195.2 - 4t) / 2: t <= (6200 -
//   795.2 + 600 - 3) / 5 = 1200.4, so D1 <= 1270 at 1600 and at 1800 alike
//   (they were told A2, and 1518 for N7); at 1200 the middle haunch is named,
//   between 2 x 1130 - 1000 - 600 = 660 and (6204.8 - 4520) / 2 = 842.4;
//   N4's quarter of the middle span holds D2 to 70 + (3700 - 350 - 397.6)
//   / 3 = 1054;
// - four spans, 6850 and 7750: D1 <= 70 + (7750 - 600 - 795.2) / 3, D2 <=
//   70 + (7750 - 500 - 795.2) / 3; a middle span of 1750 is named with the
//   least 750 + 600 + 3 x 30 + 795.2 its top bars need at the thinnest slab;
//   at 30 degrees with the slab bars square to the frame a bridge of 100 m
//   leaves the top face no long bar: B <= (33000 - 1600 + 400) tan 30;
// - two unequal spans, 5800 and 7700: the left haunch at most (5800 - 400 -
//   3 x 730 - 795.2) / 2 = 1207 and, for G29 of the long frame, at least
//   730 - 400 - 200 = 130; the left boss with its slope of 180 at most
//   (5800 - 500 - 3 x 830 - 795.2) / 2 = 1007; the top slab at most 70 +
//   (5800 + 800 - 795.2 - 4) / 5 = 1230, where G29 and N3 meet.
TEST(BarTableSweep, CrankedSlabBarsAreHeldWhereTheFrameIsEntered) {
    const struct {
        int kind;
        std::vector<std::pair<double R::*, double>> set;
        const char* named;
        double lo, hi;
        const char* message;   // the dialog's, '*' for any text
    } cases[] = {
        {0, {{&R::L, 2400}}, "L", 2897, 30800,
         "框架轮廓斜长(L) 应在 2897 至 30800 之间！\n顶板弯起钢筋N3两处45度弯起之间须留直段：不设梗胁时净跨也至少需 1297 mm"
         "（板厚按 100 mm、钢筋直径按 40 mm 计）。"},
        {0, {{&R::L, 6000}, {&R::D1, 3000}}, "D1", 100, 2375,
         "框架顶板厚(D1) 应在 100 至 2375 之间！\n顶板弯起钢筋N3两处45度弯起之间须留直段：净跨 4400 mm 中不设梗胁时，"
         "板内两层钢筋至多相距 2305 mm（板厚减去两侧净保护层厚 35 mm，钢筋直径按 40 mm 计）。"},
        {1, {{&R::D1, 2275}}, "D1", 100, 1338, "*\n顶板弯起钢筋N3、N5两处45度弯起之间须留直段：每孔净跨 5000 mm 中*1268 mm*"},
        {1, {{&R::D2, 2275}}, "D2", 100, 1304, "*\n底板弯起钢筋N4、N6*每孔净跨 5000 mm 中不设凸台时*1234 mm*"},
        {1, {{&R::A1, 1200}}, "A1", 100, 957,
         "框架边跨顶板梗胁斜长(A1) 应在 100 至 957 之间！\n顶板弯起钢筋N3、N5两处45度弯起之间须留直段（每孔净跨 5000 mm，"
         "框架顶板厚(D1) 700 mm，钢筋直径按 40 mm 计）。"},
        {1, {{&R::B3, 2450}}, "B3", 0, 757,
         "框架底板凸台高(B3) 应在 0 至 757 之间！\n底板弯起钢筋N4、N6两处45度弯起之间须留直段：框架底板厚(D2) 800 mm 时"
         "每孔凸台连同其斜坡沿板至多 757 mm（钢筋直径按 40 mm 计）。"},
        {2, {{&R::D1, 1800}}, "D1", 100, 1270,
         "框架顶板厚(D1) 应在 100 至 1270 之间！\n顶板辅助钢筋G31两处45度弯起之间须留直段，中墙与两侧梗胁 H2 + A1 + A2 + 400 "
         "须不小于顶板两层钢筋间距的两倍（框架长于 6000 mm 时配筋设计加设此筋），而梗胁又须容下各跨的弯起钢筋：板内两层钢筋"
         "至多相距 1200 mm（板厚减去两侧净保护层厚 35 mm，钢筋直径按 40 mm 计）。"},
        {2, {{&R::D1, 1600}}, "D1", 100, 1270, "框架顶板厚(D1) 应在 100 至 1270 之间！\n顶板辅助钢筋G31*"},
        {2, {{&R::D1, 1200}}, "A2", 660, 842,
         "框架中跨顶板梗胁斜长(A2) 应在 660 至 842 之间！\n顶板弯起钢筋N7两处45度弯起之间须留直段（中跨净跨 7400 mm，"
         "框架顶板厚(D1) 1200 mm，钢筋直径按 40 mm 计）。"},
        {2, {{&R::D2, 2275}}, "D2", 100, 1054, "*\n底板弯起钢筋N4*中跨净跨 7400 mm 中不设凸台时，板内两层钢筋至多相距 984 mm*"},
        {3, {{&R::D1, 2275}}, "D1", 100, 2188, "*\n顶板弯起钢筋N3、N5、N7*中跨净跨 7750 mm 中*2118 mm*"},
        {3, {{&R::D2, 2275}}, "D2", 100, 2221, "*\n底板弯起钢筋N4、N6*中跨净跨 7750 mm 中*2151 mm*"},
        {3, {{&R::L2, 1750}}, "L2", 2236, 17494, "*\n顶板弯起钢筋N3、N5、N7两处45度弯起之间须留直段：不设梗胁时中跨净跨也至少需 1486 mm*"},
        {3, {{&R::AF, 30}, {&R::B, 100000}}, "B", 1000, 18359,
         "正桥实际宽(B) 应在 1000 至 18359 之间！\n正交(ZH)布置的顶板顶面须有长钢筋：桥宽在桥交角下斜出 B / tan a（a 为锐角），"
         "不得超过顶板顶面的 31800 mm（L - 2 H1 + 200 + ZB），桥交角 30 度时桥宽至多 18359 mm；也可改用斜交(XE)布置。"},
        {4, {{&R::A1, 1434}}, "A1", 130, 1207, "*\n顶板弯起钢筋N3、N5*（左跨净跨 5800 mm，顶板厚(D1) 800 mm，钢筋直径按 40 mm 计）。"},
        {4, {{&R::A1, 100}}, "A1", 130, 1207,
         "顶板梗胁长(A1) 应在 130 至 1207 之间！\n顶板辅助钢筋G29两处45度弯起之间须留直段，H2 / 2 + A1 + 200 须不小于顶板两层"
         "钢筋间距（框架长于 6000 mm 时配筋设计加设此筋）；顶板厚(D1) 800 mm 时两层钢筋至多相距 730 mm（板厚减去两侧净保护层厚 35 mm）。"},
        {4, {{&R::A3, 1054}}, "A3", 0, 827, "*凸台斜长连同底板凸台高(B3) 180 mm 沿板至多 1007 mm（左跨净跨 5800 mm*"},
        {4, {{&R::D1, 3000}}, "D1", 100, 1230, "*\n顶板辅助钢筋G29*至多相距 1160 mm*"},
    };
    for (const auto& c : cases) {
        const Kind& kind = kKinds[c.kind];
        R r = SampleFrame(kind.type);
        for (const auto& [field, value] : c.set) r.*field = value;
        if (r.AF != 90) r.arrangementCode = "ZH";
        SCOPED_TRACE(StrFormat("%s %s=%.0f", kind.name, c.named, r.*c.set.back().first));
        const StructRangeBreak broken = FirstStructRangeBreak(Stored(r, kind.type), kind.type);
        ASSERT_TRUE(broken);
        EXPECT_STREQ(broken.field->symbol, c.named);
        EXPECT_EQ(broken.range.lo, c.lo);
        EXPECT_EQ(broken.range.hi, c.hi);
        const std::string message = StructRangeDialogMessage(kind.type, broken);
        EXPECT_TRUE(Matches(message, c.message)) << message << "\n" << c.message;
        // The file's reader says the same, with the value.
        const std::string read = StructRangeMessage("x.pjs", kind.type, broken);
        EXPECT_NE(read.find(StrFormat("%.0f 至 %.0f（", c.lo, c.hi)), std::string::npos) << read;
        // Moved to its range, the field is not named again.
        r.*broken.field->field = broken.value > c.hi ? c.hi : c.lo;
        const StructRangeBreak next = FirstStructRangeBreak(Stored(r, kind.type), kind.type);
        EXPECT_TRUE(!next || next.field != broken.field) << next.field->symbol;
    }
}

// Whatever a structure field is entered as, the refusal that names it
// names one range, never empty and without the value, the same for every
// value on the same side of it (each span kind's sample frame, square and at
// 30 degrees with the slab bars square to the frame, every field over its
// own range in steps of a fortieth); the field moved to the range's near
// end is not named again. (Three spans told D1 = 1200 "应不大于 1143", 1800
// "1518" and 1600 named A2; one span L = 2400 "A1 应在 0 至 -148".)
TEST(BarTableSweep, ARefusalNamesOneRangeTheFrameHolds) {
    for (const Kind& kind : kKinds) {
        for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {30, "ZH"}}) {
            R frame = SampleFrame(kind.type);
            frame.AF = angle;
            frame.arrangementCode = layout;
            if (angle != 90) frame.B = 5000;   // a width the top face's long bars take at 30 degrees
            ASSERT_FALSE(FirstStructRangeBreak(Stored(frame, kind.type), kind.type)) << kind.name << " " << angle;
            for (const StructField& f : kStructFields) {
                if (!TypeHasField(kind.type, f.field) || f.field == &R::AF) continue;
                if (kind.type == BridgeType::TwoUnequalSpans && f.field == &R::L2) continue;   // derived
                std::map<bool, ValueRange> named;   // by side: above the range, below it
                for (int k = 0; k <= 40; ++k) {
                    R r = frame;
                    r.*f.field = std::round(f.range.lo + k * (f.range.hi - f.range.lo) / 40);
                    const StructRangeBreak broken = FirstStructRangeBreak(Stored(r, kind.type), kind.type);
                    if (!broken) continue;
                    const std::string where = StrFormat("%s %.0f° %s=%.0f: %s", kind.name, angle, f.symbol,
                                                        r.*f.field, broken.field->symbol);
                    EXPECT_LE(broken.range.lo, broken.range.hi) << where;
                    EXPECT_FALSE(broken.range.Holds(broken.value)) << where;
                    if (broken.field != &f) continue;
                    const bool above = broken.value > broken.range.hi;
                    if (!named.count(above)) named[above] = broken.range;
                    EXPECT_EQ(named[above].lo, broken.range.lo) << where;
                    EXPECT_EQ(named[above].hi, broken.range.hi) << where;
                    r.*f.field = above ? std::floor(broken.range.hi) : std::ceil(broken.range.lo);
                    const StructRangeBreak next = FirstStructRangeBreak(Stored(r, kind.type), kind.type);
                    EXPECT_TRUE(!next || next.field != &f) << where;
                }
            }
        }
    }
}

// Every frame the structure check takes is drawn: each span kind, each
// structure field at both ends of the range the check gives it at the
// angle and the slab bar arrangement drawn (among them the bounds of the
// cranked slab bars, of the hat bar a long frame gets and of the top
// face's long bars), square, at 30 degrees with the slab bars square to
// the frame and at 120 degrees along the skew; with the bars the rebar
// design adds to every frame longer than 6 m, and main bars of the sample
// design's 25 mm and of 40 mm, the thickest the diameter list takes. The
// drawing refuses only a frame the bars the design chose do not fit (a
// slab or wall too thin for their cover and diameters, a slab too thin for
// a crank's slope), and every frame drawn orders real bars: no count,
// length or shape dimension below zero, none printed below zero.
TEST(BarTableSweep, EveryFrameTheCheckTakesIsDrawn) {
    BindWriterOnce();
    const auto start = std::chrono::steady_clock::now();
    Sweep sweep;
    int ends = 0;
    for (const Kind& kind : kKinds) {
        for (const auto& [angle, layout] :
             {std::pair<double, const char*>{90, "Z0"}, {30, "ZH"}, {120, "XE"}}) {
            R sample = SampleFrame(kind.type);
            sample.AF = angle;
            sample.arrangementCode = layout;
            // The widest bridge whose top face keeps long bars at this angle.
            if (FirstStructRangeBreak(Stored(sample, kind.type), kind.type)) ToRangeEnd(sample, kind.type, &R::B, true);
            for (const StructField& f : kStructFields) {
                if (f.field == &R::AF || !TypeHasField(kind.type, f.field)) continue;
                for (const bool high : {false, true}) {
                    R r = sample;
                    if (!ToRangeEnd(r, kind.type, f.field, high)) continue;
                    ++ends;
                    for (const bool thickest : {false, true}) {
                        const std::string where = StrFormat("%s %s=%.0f %.0f° %s %s", kind.name, f.symbol, r.*f.field,
                                                            angle, layout, thickest ? "40" : "25");
                        DrawAndRead(kind, r, where, sweep, nullptr, true, DesignOf(kind, r, thickest));
                    }
                }
            }
        }
    }
    EXPECT_GT(ends, 250);
    EXPECT_GT(sweep.drawn, 2 * ends * 8 / 10);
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

// One span: a top haunch or a bottom boss so long that the cranked slab
// bars, bent 250 mm past its end over two 45 degree bends each, would run
// past each other at mid-span is refused with the field, its value and
// the bound; the clear span of 7400 leaves 7400 / 2 - 250 - 2 x 4.97 x 40
// = 3052.4 for A1, less the half millimetre of the 1 mm the piece between
// the cranks keeps (the sheet prints it to the millimetre; at 3052 with
// main bars of 40 mm it kept 0.8 and the drawing refused the frame), and
// 150 less for A3 beside its 45 degree slope B3. At the bounds the frame
// draws with the sample's main bars and with 40 mm ones, every piece of
// the bar sheet above zero.
TEST(BarTableSweep, OneSpanHaunchesLeaveTheCrankedBarsTheirMiddle) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    const struct {
        double R::*field;
        const char* symbol;
        double bound;
    } cases[] = {{&R::A1, "A1", 3051}, {&R::A3, "A3", 2901}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        R r = SampleFrame(one.type);
        // Just past the end, and past half the opening too: either names
        // the one upper end.
        for (const double value : {c.bound + 1, 4000.0}) {
            r.*c.field = value;
            const StructRangeBreak broken = FirstStructRangeBreak(Stored(r, one.type), one.type);
            ASSERT_TRUE(broken);
            EXPECT_STREQ(broken.field->symbol, c.symbol);
            EXPECT_EQ(std::floor(broken.range.hi), c.bound);
            const std::string message = StructRangeMessage("x.pjs", one.type, broken);
            EXPECT_NE(message.find(StrFormat("%.0f", value)), std::string::npos) << message;
            EXPECT_NE(message.find(StrFormat("至 %.0f", c.bound)), std::string::npos) << message;
        }
        r.*c.field = c.bound;
        for (const double angle : {30.0, 90.0, 150.0}) {
            r.AF = angle;
            for (const bool thickest : {false, true}) {
                Sweep sweep;
                DrawAndRead(one, r, StrFormat("one %s %.0f %d", c.symbol, angle, thickest ? 40 : 25), sweep, nullptr,
                            true, DesignOf(one, r, thickest));
                EXPECT_EQ(sweep.drawn, 1);
                for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
            }
        }
    }
}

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

// A wall too thin for the cover and bars of its two faces along the skew
// (the side wall of 700 mm at 30 degrees with a cover of 200, whose ties
// would be shorter than nothing) is
// refused with the wall, its thickness and what its faces need.
TEST(BarTableSweep, WallTooThinAlongTheSkewIsRefused) {
    BindWriterOnce();
    const Kind& two = kKinds[1];
    R r = SampleFrame(two.type);
    r.AF = 30;
    r.HC = 200;
    ExpectDrawingRefused(two, r, "框架边墙斜厚(H1) 700 mm 放不下两侧受力筋：*");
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

namespace {

// Every auxiliary bar the single span offers, one bar of each.
RebarDesign OneSpanWithEveryAuxBar() {
    RebarDesign design;
    design.auxBars = {"G221", "G231", "G241", "G251", "G261", "G271", "G281", "G291", "G301", "G311", "G321"};
    return design;
}

}  // namespace

// One span: a cranked slab bar keeps a straight piece between its two
// cranks and a slope in each, at least 1 mm (the sheet prints them to the
// millimetre); a frame that leaves a chosen auxiliary bar (G25, G29) less,
// or a slab too thin for the slope of its bars' cranks, is refused when
// drawn, before any sheet, with the field, its value and its bound (the
// main bars' straight pieces the structure check keeps). The sample
// frame's bars: wall bar axis 59 from the face, slab layers 121 inside the
// faces, main bars of 25 (a bend's setback 4.97 x 25 = 124.25), auxiliary
// bars of 20 (99.4).
// - G25 crosses the top slab one layer distance further in than N3: with
//   A1 at its range end (3051) it kept 9000 - 2 x 4101 - 2 x 679 - 398 <
//   0; the longest haunch is (9000 - 1 - 1358 - 397.6) / 2 - 250 - 800 =
//   2571.7.
// - G29 crosses the bottom slab two layer distances further in than N4:
//   A3 <= (9000 - 1 - 4 x 779 - 397.6) / 2 - 250 - 800 - 150 = 1542.7.
// - A slab of 250 leaves 129 between the layers, less than the crank's
//   two bends take (2 x 124.25 / 1.4144 = 175.7): its slope was -66; the
//   slab is at least 121 + (2 x 124.25 + 1) / 1.4144 = 297.4.
// At each bound the frame draws, every piece above zero, at 30, 90 and 150
// degrees.
TEST(BarTableSweep, OneSpanCrankedBarsKeepTheirStraightPiece) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    const struct {
        const char* name;
        double R::*field;
        double value, bound;
        double L;
        bool auxiliary;
        const char* message;
    } cases[] = {
        {"G25", &R::A1, 3051, 2571, 9000, true,
         "*(A1) 3051 mm 放不下顶板辅助弯起钢筋G25：*此值应不大于 2571 mm，无法绘制配筋图。\n"
         "请减小梗胁、凸台或板厚，或加大跨度，或不选用此辅助钢筋。"},
        {"G29", &R::A3, 2901, 1542, 9000, true, "*(A3) 2901 mm 放不下底板辅助弯起钢筋G29：*此值应不大于 1542 mm*"},
        {"slope", &R::D1, 250, 298, 9000, false,
         "框架顶板厚(D1) 250 mm 放不下顶板弯起钢筋N3：每处弯起的两个45度弯头之间须留斜段，此值应不小于 298 mm，"
         "无法绘制配筋图。\n请加大板厚，或减小保护层厚度、顶板弯起钢筋N3的直径。"},
    };
    const RebarDesign every = OneSpanWithEveryAuxBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        R r = SampleFrame(one.type);
        r.L = c.L;
        r.*c.field = c.value;
        const RebarDesign design = c.auxiliary ? every : RebarDesign();
        {
            const R stored = Stored(r, one.type);
            ASSERT_FALSE(FirstStructRangeBreak(stored, one.type));
            TempProject project(one.spans, one.unequal);
            project.WriteBeside(".pjs", FormatPlainStructData(stored));
            design.Write(one.spans);
            project.WriteBeside(".abs", StageAreaText(AllAreas(0)));
            project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
            platform::HeadlessHost host;
            host.Script("message " + ScriptText(c.message) + "\n");
            CRebarDrawing(g_projectBasePath).DrawRebarStructure(50);
            EXPECT_TRUE(host.Finished()) << host.Error();
            EXPECT_FALSE(std::filesystem::exists("1pjt.dxf"));
        }
        r.*c.field = c.bound;
        for (const double angle : {30.0, 90.0, 150.0}) {
            r.AF = angle;
            Sweep sweep;
            Sheets sheets;
            sheets.readBackName = StrFormat("one_crank_%s_%.0f", c.name, angle);
            DrawAndRead(one, r, sheets.readBackName, sweep, &sheets, true, design);
            EXPECT_EQ(sweep.drawn, 1);
            for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
            EXPECT_TRUE(sheets.negativeDims.empty()) << sheets.negativeDims.front();
            // The bar's hook, legs, crank and straight piece measure 1 mm or more.
            const std::string mark = c.name[0] == 'G' ? c.name : c.name[1] == '4' ? " N4" : " N3";
            const BarScheduleRow* bar = sheets.Row(mark);
            ASSERT_TRUE(bar) << mark;
            for (size_t k = 0; k < 4; ++k) EXPECT_GE(bar->dims[k], 1) << mark << " a" << k + 1;
        }
    }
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

namespace {

// A three-span rebar design that chose every auxiliary bar, G28 to G45, one
// per rack ("G281"), but the marks left out.
RebarDesign ThreeSpanAuxBars(std::initializer_list<int> leftOut = {}) {
    RebarDesign design;
    for (int mark = 28; mark <= 45; ++mark)
        if (std::find(leftOut.begin(), leftOut.end(), mark) == leftOut.end())
            design.auxBars.push_back(StrFormat("G%d1", mark));
    return design;
}

}  // namespace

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

namespace {

// What a sheet prints and draws in model space, read from its DXF text:
// the texts with their insertion point, height and width factor, and the
// upright and level lines, those of the inserted blocks with them.
struct SheetMarks {
    struct Text {
        std::string text;
        double x, y, height, widthFactor;
    };
    struct Upright {
        double x, y0, y1;
    };
    struct Level {
        double y, x0, x1;
    };
    std::vector<Text> texts;
    std::vector<Upright> uprights;
    std::vector<Level> levels;
};

SheetMarks ReadSheetMarks(const std::string& path) {
    const std::string dxf = DrawingText(path);
    SheetMarks marks;
    // Group code and value pairs, one entity from each "0" to the next.
    std::vector<std::pair<int, std::string>> pairs;
    std::istringstream in(dxf);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        if (!value.empty() && value.back() == '\r') value.pop_back();
        while (!value.empty() && value.front() == ' ') value.erase(value.begin());
        pairs.emplace_back(std::atoi(code.c_str()), value);
    }
    // The lines of each block, and the model space's lines and texts; a
    // block's lines count where it is inserted (moved and scaled).
    struct Line {
        double x0, y0, x1, y1;
    };
    std::map<std::string, std::vector<Line>> blocks;
    std::vector<Line> lines;
    std::string block;   // the block being read, empty in model space
    for (size_t k = 0; k < pairs.size(); ++k) {
        if (pairs[k].first != 0) continue;
        const std::string& type = pairs[k].second;
        std::map<int, std::string> group;
        for (size_t j = k + 1; j < pairs.size() && pairs[j].first != 0; ++j) group.emplace(pairs[j]);
        auto number = [&](int c, double otherwise = 0) { return group.count(c) ? std::atof(group[c].c_str()) : otherwise; };
        if (type == "BLOCK") block = group[2];
        if (type == "ENDBLK") block.clear();
        if (type == "LINE") (block.empty() ? lines : blocks[block]).push_back({number(10), number(20), number(11), number(21)});
        if (type == "TEXT" && block.empty())
            marks.texts.push_back({platform::GbkToUtf8(group[1]), number(10), number(20), number(40), number(41, 1.0)});
        if (type == "INSERT" && block.empty()) {
            const double x = number(10), y = number(20), sx = number(41, 1.0), sy = number(42, 1.0);
            for (const Line& l : blocks[group[2]]) lines.push_back({x + sx * l.x0, y + sy * l.y0, x + sx * l.x1, y + sy * l.y1});
        }
    }
    for (const Line& l : lines) {
        if (std::fabs(l.x0 - l.x1) < 1e-6) marks.uprights.push_back({l.x0, std::min(l.y0, l.y1), std::max(l.y0, l.y1)});
        else if (std::fabs(l.y0 - l.y1) < 1e-6) marks.levels.push_back({l.y0, std::min(l.x0, l.x1), std::max(l.x0, l.x1)});
    }
    return marks;
}

}  // namespace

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

namespace {

// A text of a sheet as a turned box: its insertion point, direction, run
// (the wider of its TrueType and its rendered run) and height.
struct SheetText {
    std::string text;
    double x, y, cx, sy, run, h;
    bool Overlaps(const SheetText& o) const {
        // Separating axes: the two directions of each box.
        const SheetText* boxes[] = {this, &o};
        for (const SheetText* b : boxes) {
            for (const auto& [ax, ay] : {std::pair{b->cx, b->sy}, std::pair{-b->sy, b->cx}}) {
                double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
                for (int k = 0; k < 2; ++k) {
                    const SheetText& t = k == 0 ? *this : o;
                    const double m = 0.05 * std::min(h, o.h);
                    for (const auto& [a, c] : {std::pair{m, m}, std::pair{t.run - m, m}, std::pair{m, t.h - m},
                                               std::pair{t.run - m, t.h - m}}) {
                        const double px = t.x + a * t.cx - c * t.sy, py = t.y + a * t.sy + c * t.cx;
                        lo[k] = std::min(lo[k], px * ax + py * ay);
                        hi[k] = std::max(hi[k], px * ax + py * ay);
                    }
                }
                if (hi[0] <= lo[1] || hi[1] <= lo[0]) return false;
            }
        }
        return true;
    }
};

std::vector<SheetText> TurnedTexts(const std::string& path) {
    std::string bytes;
    platform::ReadBinaryFile(path, bytes);
    std::vector<SheetText> texts;
    for (const DrawingEntity& e : ReadEntities(bytes)) {
        if (e.type != "TEXT") continue;
        const std::string text = platform::GbkToUtf8(e.Group(1));
        // The labels and values of the drawings; the table's and notes'
        // Chinese headings are read by the drawing checker.
        if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE0; }))
            continue;
        const double h = e.Real(40), turn = e.Real(50) * 3.14159265358979 / 180;
        const double run =
            std::max(zum::rebar_drawing::TextRunTrueType(text, h), zum::rebar_drawing::RenderedRun(text, h));
        texts.push_back({text, e.Real(10), e.Real(20), std::cos(turn), std::sin(turn), run, h});
    }
    return texts;
}

// Fails for every two texts that stand over one another.
void ExpectNoTextOverAnother(const std::vector<SheetText>& texts) {
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].Overlaps(texts[j]))
                ADD_FAILURE() << "\"" << texts[i].text << "\" at (" << texts[i].x << ", " << texts[i].y << ") over \""
                              << texts[j].text << "\" at (" << texts[j].x << ", " << texts[j].y << ")";
}

// Draws a frame of the span kind and keeps both sheets under name for the
// drawing checker, which reads every label clear; fails with each fault of
// the bars the sweep finds. Whether the frame was drawn.
bool DrawAndKeepClear(const Kind& kind, const R& frame, const std::string& name, Sheets& sheets,
                      const RebarDesign& design = RebarDesign(), double scale = 50,
                      const char* expected = kLabelsClear) {
    Sweep sweep;
    sheets.readBackName = name;
    sheets.readBackExpected = expected;
    DrawAndRead(kind, frame, name, sweep, &sheets, true, design, scale);
    Report(sweep);
    return sweep.drawn == 1;
}

}  // namespace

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

namespace {

// Reads back the sketch of the slab's longitudinal bars on a kept bar
// sheet: its spacing chain ("@200X99=19800"), the end gaps on the chain's
// row (texts matching `gap`) and the length of the frame stand over their
// level lines, none struck by one; the end gaps' middles lie within the
// first tenth and the last of the chain's line.
void ExpectSketchValuesOverTheirChain(const std::string& readBackName, const R& r, const std::regex& gap) {
    const SheetMarks marks = ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + readBackName + "_pjt.dxf");
    auto width = [](const SheetMarks::Text& t) {
        return zum::core::kRenderedFigureWidth * t.height * t.widthFactor * t.text.size();
    };
    auto struck = [&](const SheetMarks::Text& t) {
        for (const SheetMarks::Level& line : marks.levels)
            if (line.y > t.y && line.y < t.y + t.height && line.x0 < t.x + width(t) && line.x1 > t.x) return true;
        return false;
    };
    // The level line right under a text (within its height): its line.
    auto lineUnder = [&](const SheetMarks::Text& t) {
        const SheetMarks::Level* under = nullptr;
        for (const SheetMarks::Level& line : marks.levels)
            if (line.y < t.y && t.y - line.y < t.height && line.x0 < t.x && line.x1 > t.x + width(t) &&
                (!under || line.y > under->y))
                under = &line;
        return under;
    };
    static const std::regex chain(R"(@[0-9]+X[0-9]+=[0-9]+)");
    const SheetMarks::Text* row = nullptr;
    for (const SheetMarks::Text& t : marks.texts)
        if (std::regex_match(t.text, chain)) row = &t;
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(struck(*row)) << row->text;
    const SheetMarks::Level* line = lineUnder(*row);
    ASSERT_NE(line, nullptr);
    const double tenth = 0.1 * (line->x1 - line->x0);
    std::vector<double> middles;
    for (const SheetMarks::Text& t : marks.texts) {
        if (&t == row || std::fabs(t.y - row->y) > 1e-6 || !std::regex_match(t.text, gap)) continue;
        EXPECT_FALSE(struck(t)) << t.text;
        middles.push_back(t.x + 0.5 * width(t));
    }
    ASSERT_EQ(middles.size(), 2u);
    std::sort(middles.begin(), middles.end());
    EXPECT_TRUE(middles[0] > line->x0 && middles[0] < line->x0 + tenth) << middles[0];
    EXPECT_TRUE(middles[1] > line->x1 - tenth && middles[1] < line->x1) << middles[1];
    int lengths = 0;
    for (const SheetMarks::Text& t : marks.texts)
        if (t.text == StrFormat("%.0f", r.L) && t.y < row->y && row->y - t.y < 10 * t.height) {
            ++lengths;
            EXPECT_FALSE(struck(t)) << t.text;
            EXPECT_NE(lineUnder(t), nullptr) << t.text;
        }
    EXPECT_GT(lengths, 0);
}

}  // namespace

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
// The sample is read at 1:50 to 1:180 (1:200 still has 27 faults a sheet).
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
                 {&R::H2, "H2", true}, {&R::ZB, "ZB", true}, {&R::ZD, "ZD", true}, {&R::H, "H", false}};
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
// Each moves to the nearest clear place; the sheets are kept for the
// drawing checker, which reads every label clear. The nine frames draw in
// about 0.3 s; the checker reads them in about 10 s.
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
        ASSERT_TRUE(DrawAndKeepClear(three, r, name, sheets));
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
// of what is drawn after it. The sheets are kept for the drawing checker,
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

namespace {

// The level runs of the bars on the kept bar sheet (the pieces of the
// polylines on layer "C") that lie on another polyline's level run over
// more than a millimetre: a single-bar drawing run into another.
std::vector<std::string> BarRunsOverOneAnother(const std::string& readBackName) {
    struct Run {
        size_t bar;
        double y, x0, x1;
    };
    std::vector<Run> runs;
    const std::vector<DrawingEntity> entities =
        ReadEntities(DrawingText(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + readBackName + "_pjt.dxf"));
    for (size_t i = 0; i < entities.size(); ++i) {
        const DrawingEntity& e = entities[i];
        if (e.type != "POLYLINE" || e.layer != "C") continue;
        for (size_t k = 0; k + 1 < e.vertices.size(); ++k) {
            const auto& [xa, ya] = e.vertices[k];
            const auto& [xb, yb] = e.vertices[k + 1];
            if (std::fabs(ya - yb) < 1e-6 && std::fabs(xa - xb) > 1e-6)
                runs.push_back({i, ya, std::min(xa, xb), std::max(xa, xb)});
        }
    }
    std::vector<std::string> met;
    for (size_t a = 0; a < runs.size(); ++a)
        for (size_t b = a + 1; b < runs.size(); ++b)
            if (runs[a].bar != runs[b].bar && std::fabs(runs[a].y - runs[b].y) < 1 &&
                std::min(runs[a].x1, runs[b].x1) - std::max(runs[a].x0, runs[b].x0) > 1)
                met.push_back(StrFormat("y %.0f: %.0f-%.0f and %.0f-%.0f", runs[a].y, runs[a].x0, runs[a].x1,
                                        runs[b].x0, runs[b].x1));
    return met;
}

}  // namespace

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
// The sheets are kept for the drawing checker, which reads every label
// clear and every entity on its sheet; on no sheet does a bar's level run
// lie on another bar's.
TEST(BarTableSweep, OneSpanSampleSheetsReadClearAtOtherScales) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    for (const double scale : {20.0, 25.0, 30.0, 40.0, 75.0, 100.0, 125.0, 130.0, 140.0, 150.0}) {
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
// The sheets are kept for the drawing checker, which reads every label
// clear; 1:20 to 1:50 read clear before and are kept as they were, and the
// mends at 1:100 keep 1:60 and 1:75 as they were.
TEST(BarTableSweep, TwoUnequalDrawingScalesReadClear) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    for (const double scale : {20.0, 25.0, 30.0, 40.0, 50.0, 60.0, 75.0, 100.0}) {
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
                 {&R::ZB, "ZB", true, 60, "ZH", kLabelsAndBarsClear}};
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

// Two unequal spans, the section's labels where a short haunch or a small
// drawing brings them onto the bars or onto one another, square ("Z0") and
// at 60 degrees ("ZH"):
// - A1 at its least (100): the middle wall haunch's short length "100"
//   stood beside the run's right end, on the middle wall's bar line (so did
//   the bundled example's "500"); it stands over the run where it fits
//   there, else beside the run's left end;
// - the sample frame at 1:100: in the right cell the label of the ties at
//   the middle wall's haunch ("N20 @400") stood over the top inner bars'
//   label ("N25 @200") and under the middle wall ties' label ("N23 @300").
//   It stands under the first, and the second at the highest tie that keeps
//   it clear of both and of the right face's label.
// The sheets are kept for the drawing checker, which reads every label of
// the A1 sheets clear, and at 1:100 every label up to the steps' value over
// the top slab (the single-bar drawings above are not asked); no text
// stands on a bar line of the section.
TEST(BarTableSweep, TwoUnequalSectionLabelsStandOffTheBarsAndApart) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    for (const auto& [angle, layout] : {std::pair<double, const char*>{90, "Z0"}, {60, "ZH"}}) {
        R r = SampleFrame(unequal.type);
        ASSERT_TRUE(ToRangeEnd(r, unequal.type, &R::A1, false));
        r.AF = angle;
        r.arrangementCode = layout;
        const std::string name = StrFormat("unequal_off_bars_A1_lo_%.0f", angle);
        SCOPED_TRACE(name);
        Sheets sheets;
        ASSERT_TRUE(DrawAndKeepClear(unequal, r, name, sheets, RebarDesign(), 50, kLabelsAndBarsClear));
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
