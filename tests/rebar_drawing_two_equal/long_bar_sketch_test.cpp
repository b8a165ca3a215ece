// The longitudinal-bar layout drawing of a two-cell skew frame with its slab
// bars laid square to the frame ("ZH"): the plans chosen by whether a face
// has long bars, their labels, the short-bar table, the notes, "2ZS.NST"
// and the refusal of a frame whose top face would get no long bar.
//
// The sample frame at 75 degrees: tan 75 = 3.732, so the skew end is offset
// c = 12000 / 3.732 = 3215 over the width and the short bars grow by
// s = 3.732 x 200 = 746. The cells are Lc = 5000 wide; the lower face of the
// top slab (between haunches of 600) loses its long bars when
// c > 5000 - 1200 + 200, the upper face of the bottom slab (between bosses
// of 400 + 150) when c > 5000 - 1100 + 200.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing_two_equal/two_equal_project.h"
#include "tests/support/recording_dxf.h"
#include "tests/support/script_text.h"

namespace {

using platform::StrFormat;

// The layout drawing of a project, recorded.
struct Sketched {
    explicit Sketched(const TwoSpanFrame& frame) : project(frame), dwg(g_projectBasePath) {
        dwg.m_scale = 50;
        LoadProject(dwg);
        dwg.DrawLongBarSketch2();
    }
    std::vector<std::string> Inserts() const {
        std::vector<std::string> names;
        for (const DxfCall& c : rec.Calls("INSERT")) names.push_back(c.text);
        return names;
    }
    const DxfCall* Text(const std::string& text) const { return rec.FindText(text); }
    std::vector<DxfCall> Texts(const std::string& text) const {
        std::vector<DxfCall> found;
        for (const DxfCall& c : rec.Calls("TEXT"))
            if (c.text == text) found.push_back(c);
        return found;
    }
    std::string File(const std::string& name) const {
        std::string bytes;
        platform::ReadBinaryFile(name, bytes);
        return bytes;
    }
    TwoSpanProject project;
    RecordingDxf rec;
    CRebarDrawing dwg;
};

TwoSpanFrame Skewed(double AF = 75) {
    TwoSpanFrame frame;
    frame.layout = "ZH";
    frame.AF = AF;
    return frame;
}

}  // namespace

// The faces, their plans and rows, and the values handed to the bar
// computation: long bars of the outer faces, their short-bar total in
// metres, long bars of the inner faces, their short- and equal-bar total,
// the equal bars' length.
TEST(TwoEqualLayout, FacesRowsAndValues) {
    struct Case {
        const char* name;
        TwoSpanFrame frame;
        const char* values;
        std::vector<std::string> plans;
        std::vector<std::string> rows, absentRows;
        double tableBottom;   // paper units
        bool note4;
    };
    // Haunches and bosses this long under slabs thin enough for the cranked
    // slab bars of any design beside them (at most (5000 - 400 - 3 x 430 -
    // 795.2) / 2 = 1257 under a top slab of 500, (5000 - 500 - 3 x 330 -
    // 795.2) / 2 = 1357 with the slope under a bottom slab of 400).
    TwoSpanFrame wideHaunch = Skewed();
    wideHaunch.A1 = 1200;
    wideHaunch.D1 = 500;
    TwoSpanFrame wideBoss = Skewed();
    wideBoss.A3 = 1200;
    wideBoss.D2 = 400;
    const Case cases[] = {
        // Outer faces: 68 spaces, e0 = 808, 15 short bars per acute corner from
        // L1 = 81; inner faces 33 spaces each with 15 and 14 short bars.
        {"long bars everywhere", Skewed(), "78,363.12,20,701.44,0", {"ZB1", "ZB2", "ZB3"},
         {"N24-1", "N25-1", "N25-2"}, {"N25-3", "N25-4"}, 286, false},
        // c = 6928: both inner faces carry equal bars instead.
        {"no inner long bars", Skewed(60), "42,798.86,0,956.09,6927", {"ZB1", "ZB4", "ZB5"},
         {"N24-1", "N25-1", "N25-2", "N25-3", "N25-4"}, {}, 250, true},
        {"haunches of 1200", wideHaunch, "78,363.12,12,656.07,9875", {"ZB1", "ZB4", "ZB3"},
         {"N25-1", "N25-2", "N25-3"}, {"N25-4"}, 268, false},
        {"bosses of 1350", wideBoss, "78,363.12,8,651.59,8756", {"ZB1", "ZB2", "ZB5"},
         {"N25-1", "N25-2", "N25-4"}, {"N25-3"}, 268, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sketched s(c.frame);
        EXPECT_EQ(s.File("2ZS.NST"), c.values);
        EXPECT_EQ(s.Inserts(), c.plans);
        for (const std::string& row : c.rows) EXPECT_TRUE(s.Text(row)) << row;
        for (const std::string& row : c.absentRows) EXPECT_FALSE(s.Text(row)) << row;
        EXPECT_EQ(s.dwg.m_tableY, c.tableBottom * 50);
        EXPECT_EQ(s.Text("N25钢筋的单根长度以N25-4的长度代表。") != nullptr, c.note4);
        EXPECT_TRUE(s.Text("短钢筋计算表"));
        EXPECT_TRUE(s.Text("说   明"));
    }
}

// The rows of the sample: count, length rule and range; the remark of each
// face, and for a top slab without long bars one remark over its two rows.
TEST(TwoEqualLayout, ShortBarRows) {
    {
        Sketched s(Skewed());
        for (const char* text : {"根数=15X4=60根", "L(V)=81+746*V", "(V=1~15)", "L(V)=166+746*V",
                                 "根数=14X4=56根", "L(V)=352+746*V", "(V=1~14)", "顶板顶面及底板底面", "顶板底面",
                                 "底板顶面"})
            EXPECT_TRUE(s.Text(text)) << text;
    }
    {
        TwoSpanFrame frame = Skewed();
        frame.A1 = 1200;
        frame.D1 = 500;   // as thin as the cranked slab bars beside such a haunch need
        Sketched s(frame);
        // The equal bars of a cell: n' - 2k' + 1 = 27 - 22 + 1 = 6, two cells.
        EXPECT_TRUE(s.Text("根数=6X2=12根"));
        EXPECT_TRUE(s.Text("L(N25-2)=" + StrFormat("%.0lf", (5000 - 2400) * std::tan(75 * 0.017453333333333335) +
                                                                 8.5 * 12 + 70)));
        EXPECT_EQ(s.Texts("顶板底面").size(), 1u);
        const double u = 50, tx = 365, ty = 350;
        // The separator under N25-1 stops at the remark column.
        bool shortSeparator = false;
        for (const DxfCall& l : s.rec.Calls("LINE"))
            shortSeparator |= l.numbers[0] == tx * u && l.numbers[2] == (tx + 150) * u &&
                              l.numbers[1] == (ty - 10 - 18 - 18) * u;
        EXPECT_TRUE(shortSeparator);
        // The bottom slab's plan completes its marks with "3".
        const auto digits = s.Texts("3");
        bool markDigit = false;
        for (const DxfCall& t : digits) markDigit |= t.numbers[0] == (60 + 109) * u && t.numbers[1] == (100 - 8.5) * u;
        EXPECT_TRUE(markDigit);
    }
}

// The plan labels stand at fixed offsets from each view's anchor; above 90
// degrees the views start at 76 instead of 60 and take the mirrored places.
TEST(TwoEqualLayout, PlanLabels) {
    const double u = 50;
    struct Case {
        double AF;
        double ax;
        double edgeX, bX;
    };
    for (const Case c : {Case{75, 60, 229.3, 245}, Case{105, 76, 4.3, -7}}) {
        SCOPED_TRACE(c.AF);
        Sketched s(Skewed(c.AF));
        const auto inserts = s.rec.Calls("INSERT");
        ASSERT_EQ(inserts.size(), 3u);
        EXPECT_EQ(inserts[0].numbers[1], c.ax * u);
        EXPECT_EQ(inserts[0].numbers[2], 360 * u);
        EXPECT_EQ(inserts[0].layer, "T");
        EXPECT_EQ(inserts[1].layer, "C");
        const DxfCall* edge = s.Text("808");
        ASSERT_NE(edge, nullptr);
        EXPECT_NEAR(edge->numbers[0], (c.ax + c.edgeX) * u, 1e-6);
        EXPECT_NEAR(edge->numbers[1], (360 + 6.6) * u, 1e-6);
        EXPECT_EQ(edge->layer, "T");
        // The width, upright, closes every plan.
        const auto widths = s.Texts("12000");
        ASSERT_EQ(widths.size(), 3u);
        EXPECT_NEAR(widths[0].numbers[0], (c.ax + c.bX) * u, 1e-6);
        EXPECT_EQ(widths[0].numbers[3], 90);
        // Counts in brackets: "(15" of two characters, its "根" 2.5 x 2 + 2.2 on.
        EXPECT_TRUE(s.Text("(15"));
        EXPECT_TRUE(s.Text("12@200"));
        EXPECT_TRUE(s.Text("15X200"));
        EXPECT_TRUE(s.Text("38X200"));
    }
}

// A frame whose top face would get no long bar (12 m wide at 30 degrees,
// where the face of 12000 - 1400 + 200 + 200 takes 6350) is refused where
// it is entered: the drawing's reading of the structure file names the
// width and its bound, and nothing more: no drawing opened, no "2ZS.NST",
// no question.
TEST(TwoEqualLayout, Refusal) {
    TwoSpanProject project(Skewed(30));
    RecordingDxf rec;
    platform::HeadlessHost host;
    host.Script("message " +
                ScriptText("数据文件第1行无法识别：*第3个数 12000 超出正桥实际宽(B)的范围：1000 至 6350"
                           "（正交(ZH)布置的顶板顶面须有长钢筋：*也可改用斜交(XE)布置）。*") +
                "\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(50);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_FALSE(project.project.Exists("2ZS.NST"));
    EXPECT_TRUE(rec.Calls("OPEN").empty());
    EXPECT_FALSE(project.project.Exists("2zjt.dxf"));
    EXPECT_FALSE(project.project.Exists("2pjt.dxf"));
}
