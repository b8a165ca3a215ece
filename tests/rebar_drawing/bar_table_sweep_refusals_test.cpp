// The frames the structure check and the drawing refuse, and the bounds they
// hold: a refusal names the field, one range the frame holds and why; every
// frame the check takes is drawn; the cranked slab bars keep a straight piece
// between their cranks at the bounds of the haunches and slabs.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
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

using namespace bar_table_sweep;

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
