// The longitudinal-bar layout drawing of a skew two-unequal-span frame
// with its slab bars laid square to it ("ZH"): the bar arrangement of the
// faces handed to the bar computation ("2ZS.NST"), the plans chosen by
// whether an inner face has long bars, the short-bar table and the notes.
//
// At 60 degrees tan a = 1.7320606 (pi taken as 3.1416), so over a width B
// the skew end runs ahead by B / 1.7320606 and the short bars grow by
// int(200 x 1.7320606 + 0.5) = 346 mm. The left span's clear width is
// 7000 - 800 - 400 = 5800: the bottom face of the top slab (less 2 x 600)
// keeps long bars up to B = 8313, the top face of the bottom slab (less
// 2 x (300 + 180)) up to B = 8729.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing_two_unequal/two_unequal_project.h"
#include "tests/support/recording_dxf.h"
#include "tests/support/script_text.h"

namespace {

using platform::StrFormat;

constexpr double S = 50;

TwoUnequalFrame Skewed(double B, double AF = 60) {
    TwoUnequalFrame frame;
    frame.layout = "ZH";
    frame.AF = AF;
    frame.B = B;
    return frame;
}

// The layout drawing of a project, recorded.
struct Sketched {
    explicit Sketched(const TwoUnequalFrame& frame) : project(frame), dwg(g_projectBasePath) {
        dwg.m_scale = S;
        LoadProject(dwg);
        dwg.DrawLongBarSketch2U();
    }
    std::vector<std::string> Inserts() const {
        std::vector<std::string> names;
        for (const DxfCall& c : rec.Calls("INSERT")) names.push_back(c.text);
        return names;
    }
    bool HasText(const std::string& text) const { return rec.FindText(text) != nullptr; }
    bool HasTextAt(const std::string& text, double x, double y) const {
        for (const DxfCall& c : rec.Calls("TEXT"))
            if (c.text == text && std::fabs(c.numbers[0] - x) < 1e-6 && std::fabs(c.numbers[1] - y) < 1e-6) return true;
        return false;
    }
    std::string File(const std::string& name) const {
        std::string bytes;
        platform::ReadBinaryFile(name, bytes);
        return bytes;
    }
    TwoUnequalProject project;
    RecordingDxf rec;
    CRebarDrawing dwg;
};

}  // namespace

// The outer faces of a frame 15000 long with walls of 800, 8000 wide:
// the skew end runs 4618.776 ahead; 89 spacings, end margin 909 (209 into
// the wall's field), 22 short bars at each end, bar V is 68 + 346 V long,
// 46 long bars per face. The inner faces of the left span (clear 5800):
// 44 and 45 spacings, 22 and 21 short bars, 1 and 4 long bars; of the right
// span (clear 6800): 47 and 49 spacings, 21 and 22 short bars, 6 and 6 long
// bars, each span counted on its own.
TEST(TwoUnequalLongBars, ValuesForTheBarComputation) {
    TwoUnequalFrame frame = Skewed(8000);
    frame.L = 15000;
    frame.L2 = 8000;
    frame.H3 = 800;
    Sketched s(frame);
    EXPECT_EQ(s.File("2ZS.NST"), "92,356.14,17,701.38,0");
    for (const char* text :
         {"N24-1", "根数=22X4=88根", "L(V)=68+346*V", "(V=1~22)", "顶板顶面及底板底面", "N25-1", "根数=22X4=88根",
          "L(V)=154+346*V", "N25-2", "根数=21X4=84根", "L(V)=188+346*V", "(V=1~21)", "短钢筋计算表", "说   明"})
        EXPECT_TRUE(s.HasText(text)) << text;
    EXPECT_EQ(s.Inserts(), (std::vector<std::string>{"ZB1", "ZB2", "ZB3"}));
    // The sheet: an A2 frame with the title block at its right edge.
    EXPECT_DOUBLE_EQ(s.dwg.m_sheetWidth, 594 * S);
    EXPECT_TRUE(s.HasText("第  张  共    张"));
}

// A right span too short for long bars where the left span has them: its
// bars are short from both ends (k = 15 and 16) with 8 middle bars of one
// length between, which the totals take as short bars; the left span's
// long bars (11 and 14) are the only long ones. Its labels show these
// numbers, never a negative run or a count of none.
TEST(TwoUnequalLongBars, ShortRightSpanCountsItsOwnBars) {
    TwoUnequalFrame frame = Skewed(8000);
    frame.L = 15000;
    frame.L1 = 9000;
    frame.L2 = 6000;
    frame.H3 = 800;
    // Slabs thin enough for the cranked bars of any design beside the right
    // span's haunch and boss.
    frame.D1 = 700, frame.D2 = 800;
    Sketched s(frame);
    EXPECT_EQ(s.File("2ZS.NST"), "92,356.14,25,637.24,0");
    for (const DxfCall& c : s.rec.Calls("TEXT")) {
        EXPECT_NE(c.text.rfind("-", 0), 0u) << c.text;
        EXPECT_NE(c.text, "(0") << c.text;
        EXPECT_EQ(c.text.find("(-"), std::string::npos) << c.text;
    }
    EXPECT_TRUE(s.HasText("15X200"));
    EXPECT_TRUE(s.HasText("(8"));
}

// 120 degrees is 60 degrees from the other side: the same bars, the plans
// 16 units further right with their labels mirrored.
TEST(TwoUnequalLongBars, ObtuseSkew) {
    struct Case {
        double AF, originX, margin, width;  // x of the plans, of the upper end margin, of the width
        const char* marginText;
    };
    std::string record;
    for (const Case k : {Case{60, 60, 60 + 229.3, 60 + 245, "1059"}, Case{120, 76, 76 + 4.3, 76 - 7, "959"}}) {
        SCOPED_TRACE(k.AF);
        Sketched s(Skewed(8000, k.AF));
        if (record.empty()) record = s.File("2ZS.NST");
        EXPECT_EQ(s.File("2ZS.NST"), record);
        const std::vector<DxfCall> zb1 = s.rec.Calls("INSERT");
        ASSERT_FALSE(zb1.empty());
        EXPECT_EQ(zb1[0].text, "ZB1");
        EXPECT_EQ(zb1[0].numbers, (std::vector<double>{S, k.originX * S, 360 * S}));
        // The outer faces' end margin on the upper edge, the bridge width
        // turned along the skew end. The 93 spacings stand in the middle
        // of the field 4618.776 + 16000 - 800 - 900 + 200 long, 259 from
        // each end: the upper margin is at the right wall (900) on the
        // acute plan, at the left one (800) on the obtuse.
        EXPECT_TRUE(s.HasTextAt(k.marginText, k.margin * S, (360 + 6.6) * S));
        EXPECT_TRUE(s.HasTextAt("8000", k.width * S, (360 - 28) * S));
    }
}

// The table and the plans by which inner faces keep long bars.
TEST(TwoUnequalLongBars, InnerFacesWithAndWithoutLongBars) {
    struct Case {
        const char* name;
        double B, A3, B3;
        std::vector<std::string> blocks, rows, absent;
        double height;  // of the table, units
        bool note4;
    };
    const Case cases[] = {
        {"both", 8000, 300, 180, {"ZB1", "ZB2", "ZB3"}, {"N24-1", "N25-1", "N25-2"}, {"N25-3", "N25-4"}, 64, false},
        {"top without",
         8500,
         300,
         180,
         {"ZB1", "ZB4", "ZB3"},
         {"N24-1", "N25-1", "N25-2", "N25-3"},
         {"N25-4"},
         82,
         false},
        {"bottom without",
         8000,
         700,
         300,
         {"ZB1", "ZB2", "ZB5"},
         {"N24-1", "N25-1", "N25-2", "N25-4"},
         {"N25-3"},
         82,
         false},
        {"neither",
         9000,
         300,
         180,
         {"ZB1", "ZB4", "ZB5"},
         {"N24-1", "N25-1", "N25-2", "N25-3", "N25-4"},
         {},
         100,
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TwoUnequalFrame frame = Skewed(k.B);
        frame.A3 = k.A3;
        frame.B3 = k.B3;
        // Neither span of an inner face with long bars: the right span no
        // wider than the left (each span counts its own).
        if (std::string(k.name) == "neither") {
            frame.L = 14000;
            frame.L2 = 7000;
        }
        Sketched s(frame);
        EXPECT_EQ(s.Inserts(), k.blocks);
        for (const std::string& row : k.rows) EXPECT_TRUE(s.HasText(row)) << row;
        for (const std::string& row : k.absent) EXPECT_FALSE(s.HasText(row)) << row;
        const double x0 = 365 * S, y0 = 350 * S, yb = y0 - k.height * S;
        bool outline = false;
        for (const DxfCall& c : s.rec.Calls("PLINE"))
            outline |= c.xs == std::vector<double>{x0, x0, x0 + 205 * S, x0 + 205 * S} &&
                       c.ys == std::vector<double>{yb, y0, y0, yb};
        EXPECT_TRUE(outline);
        EXPECT_EQ(s.HasText("顶板底面及底板顶面无长钢筋(N25)，"), k.note4);
        EXPECT_EQ(s.HasText("4"), k.note4);
        // Without inner long bars the middle bars' length stands for N25.
        const std::string zs = s.File("2ZS.NST");
        EXPECT_EQ(zs.substr(zs.rfind(',') + 1) == "0", std::string(k.name) == "both") << zs;
    }
}

// A graded row of a face without long bars shares its remark with the
// middle-bar row below it: its rule stops at the remark column.
TEST(TwoUnequalLongBars, RemarkSpansTheMiddleBarRow) {
    Sketched s(Skewed(8500));
    const double x0 = 365 * S, rowTop = 350 * S - 10 * S - 18 * S;  // the row "N25-1"
    bool shortRule = false;
    for (const DxfCall& c : s.rec.Calls("LINE"))
        shortRule |= c.numbers == std::vector<double>{x0, rowTop - 18 * S, x0 + 150 * S, rowTop - 18 * S};
    EXPECT_TRUE(shortRule);
    // 4600 x 1.7320606 + 8.5 x 12 + 70 = 8139.5 long.
    EXPECT_TRUE(s.HasText("L(N25-2)=8139"));
    // The bottom slab's plan completes its marks with the digit 3.
    EXPECT_TRUE(s.HasTextAt("3", (60 + 109) * S, (100 - 8.5) * S));
}

// A bracketed count: "(" with the count, "根" 2.5 units per character of
// the left span's count text plus 2.2 units right of it (a third
// character counts 0.4), ")" 3 units further; centred counts stand half
// their width to the left.
TEST(TwoUnequalLongBars, BracketedCounts) {
    Sketched s(Skewed(8000));
    // The outer faces' 22 graded bars, not centred, upper left of the plan.
    const double x = (60 + 203) * S, y = (360 - 11.3) * S;
    EXPECT_TRUE(s.HasTextAt("(22", x, y));
    EXPECT_TRUE(s.HasTextAt("根", x + 7.2 * S, y - 0.2 * S));
    EXPECT_TRUE(s.HasTextAt(")", x + 10.2 * S, y));
    // The top slab's one long bar per span, centred: (1 + 2.2) x 2.5 / 2 = 4.
    const double xc = (60 + 72) * S - 4 * S, yc = (225 - 28.8) * S;
    EXPECT_TRUE(s.HasTextAt("(1", xc, yc));
    EXPECT_TRUE(s.HasTextAt("根", xc + 4.7 * S, yc - 0.2 * S));
}

// Only the slab layout "ZH" on a skew frame gets the drawing.
TEST(TwoUnequalLongBars, NothingToLayOut) {
    TwoUnequalFrame square = Skewed(8000, 90);
    TwoUnequalFrame alongSkew = Skewed(8000);
    alongSkew.layout = "XE";
    for (const TwoUnequalFrame& frame : {square, alongSkew}) {
        Sketched s(frame);
        EXPECT_TRUE(s.rec.Calls().empty());
        EXPECT_FALSE(s.project.project.Exists("2ZS.NST"));
    }
}

// A bridge so wide that the top face of the top slab gets no full bar is
// refused where it is entered: the drawing's reading of the structure file
// names the width and its bound, and nothing is drawn: no layout, no
// structure drawing, no question; the "2ZS.NST" an earlier run left stays
// as it was, as with any structure file the drawing refuses.
TEST(TwoUnequalLongBars, Refusal) {
    TwoUnequalProject project(Skewed(26000));
    platform::WriteTextFile("2ZS.NST", "1,1,1,1,1");
    RecordingDxf rec;
    platform::HeadlessHost host;
    host.Script("message " +
                ScriptText("数据文件第2行无法识别：*第3个数 26000 超出正桥实际宽(B)的范围：1000 至 *"
                           "（正交(ZH)布置的顶板顶面须有长钢筋：*也可改用斜交(XE)布置）。*") +
                "\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(S);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_TRUE(rec.Calls("OPEN").empty());
    std::string zs;
    platform::ReadTextFile("2ZS.NST", zs);
    EXPECT_EQ(zs, "1,1,1,1,1");
    EXPECT_FALSE(project.project.Exists("2zjt.dxf"));
    EXPECT_FALSE(project.project.Exists("2pjt.dxf"));
}
