// The longitudinal-bar layout sheet of three spans on a recording DXF table:
// the counts and lengths it hands to the bar computation ("3ZS.NST"), the
// plans chosen by which face parts keep long bars, the short-bar table, the
// mirror drawings and the refusal of a top face without long bars.
//
// The sample frame (three_span_project.h) at 80 degrees: the skew end runs
// 12000 / tan 80 = 2116 ahead over the width. Worked by hand: the outer
// faces have 100 spaces and 8 graded bars at each end, so 85 long bars per
// face; the top slab's lower face 12 bars between the graded groups of an
// edge span and 22 in the middle span, the bottom slab's upper face 15 and
// 28; every part keeps long bars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing_three_span/three_span_project.h"
#include "tests/support/recording_dxf.h"
#include "tests/support/script_text.h"

namespace {

constexpr double S = 50;
constexpr double kDegree = 0.017453333333333335;

// The layout drawing (and the structure drawing after it) of a project, recorded.
struct Sketched {
    explicit Sketched(double AF, const std::string& refusal = "") : Sketched(Frame(AF), refusal) {}
    explicit Sketched(const ThreeSpanFrame& frame, const std::string& refusal = "")
        : project(frame), dwg(g_projectBasePath) {
        platform::HeadlessHost host;
        // A refusal ends the command: no structure drawing, no question.
        if (!refusal.empty())
            host.Script("message " + ScriptText(refusal) + "\n");
        else
            host.Script("message " + ScriptText("图形已生成，是否以AutoCAD方式打开查看") + " no\n");
        dwg.DrawRebarStructure(S);
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
    static ThreeSpanFrame Frame(double AF) {
        ThreeSpanFrame frame;
        frame.AF = AF;
        frame.layout = "ZH";
        return frame;
    }
    // The calls of the layout drawing (between its open and the next).
    std::vector<DxfCall> Layout(const std::string& kind) const {
        std::vector<DxfCall> found;
        bool inLayout = false;
        for (const DxfCall& c : rec.Calls()) {
            if (c.kind == "OPEN") inLayout = c.text.size() >= 4 && c.text.substr(c.text.size() - 4) == "3zjt";
            if (inLayout && c.kind == kind) found.push_back(c);
        }
        return found;
    }
    std::vector<std::string> Inserted() const {
        std::vector<std::string> names;
        for (const DxfCall& c : Layout("INSERT")) names.push_back(c.text);
        return names;
    }
    bool HasText(const std::string& text) const {
        for (const DxfCall& c : Layout("TEXT"))
            if (c.text == text) return true;
        return false;
    }
    std::string File(const std::string& name) const {
        std::string bytes;
        platform::ReadBinaryFile(name, bytes);
        return bytes;
    }

    ThreeSpanProject project;
    RecordingDxf rec;
    CRebarDrawing dwg;
};

// The graded series of n bars first + step, first + 2 step, ...
double Series(double n, double first, double step) { return n * first + step * n * (n + 1) / 2; }

}  // namespace

// The values handed to the bar computation: long bars of both outer faces
// with two decimals, their graded bars in metres, the inner faces' long
// bars, their short bars in whole metres, no substitute bar.
TEST(ThreeSpanLongBars, ValuesForTheBarComputation) {
    Sketched s(80);
    const std::string zs = s.File("3ZS.NST");
    double f[5] = {};
    ASSERT_EQ(std::sscanf(zs.c_str(), "%lf,%lf,%lf,%lf,%lf", &f[0], &f[1], &f[2], &f[3], &f[4]), 5) << zs;
    EXPECT_EQ(zs, platform::StrFormat("%.2lf,%.2lf,%.0lf,%.0lf,%.0lf", f[0], f[1], f[2], f[3], f[4]));
    EXPECT_EQ(f[0], 2 * 85);
    EXPECT_EQ(f[2], 2 * 12 + 22 + 2 * 15 + 28);
    EXPECT_EQ(f[4], 0);
    // The bar computation takes the values as the file holds them.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.dwg.m_layoutValues3[i], f[i]) << i;
    // The outer faces' bars: bar V of a series is tan(a) (aout + (V - 1) sp)
    // + 8.5 d - 50, aout = 1057 - 700 + 100; four series of 8.
    const double ta = std::tan(80 * kDegree), step = ta * 200;
    EXPECT_NEAR(f[1], 4 * Series(8, ta * 457 + 102 - 50 - step, step) * 0.001, 0.005);
    // The inner faces: the top slab's series (margins cut to whole mm) and
    // the bottom slab's, at each end of both edge spans and the middle span.
    const double Bt = 12000 / ta;
    const double top = 4 * Series(8, std::trunc(ta * 258 + 102 + 35 - step), step) +
                       2 * Series(8, std::trunc(ta * 157 + 102 + 35 - step), step);
    const double eeBottom = (4400 + Bt - 30 * 200) * 0.5, emBottom = (6800 + Bt - 43 * 200) * 0.5;
    const double bottom = 4 * Series(8, ta * eeBottom + 102 + 35 - step, step) +
                          2 * Series(8, ta * emBottom + 102 + 35 - step, step);
    EXPECT_EQ(f[3], std::round((top + bottom) * 0.001));
    // The structure drawing counts those bars.
    EXPECT_EQ(s.dwg.m_schedule[25].count, 170);
    EXPECT_EQ(s.dwg.m_schedule[26].count, 104);
    // The outer plan shows a face's long bars.
    EXPECT_TRUE(s.HasText("( 85 根)"));
}

// The bottom slab's plans dimension the bosses at its inner corners (A3 +
// B3 = 300 for the sample); a frame without bosses prints no length of 0
// in their place (six of them, a row of "0"), nor anywhere else.
TEST(ThreeSpanLongBars, FrameWithoutBossesPrintsNoZeroLength) {
    EXPECT_TRUE(Sketched(80).HasText("300"));
    ThreeSpanFrame frame = Sketched::Frame(80);
    frame.A3 = frame.B3 = 0;
    const Sketched bare(frame);
    EXPECT_FALSE(bare.Layout("TEXT").empty());
    EXPECT_FALSE(bare.HasText("0"));
}

// A skew above 90 degrees draws the mirror plans with the same values.
TEST(ThreeSpanLongBars, MirrorDrawingOfTheObtuseSkew) {
    std::string acute, obtuse;
    {
        Sketched s(60);
        acute = s.File("3ZS.NST");
        EXPECT_TRUE(s.HasText("底板底面"));
    }
    Sketched s(120);
    obtuse = s.File("3ZS.NST");
    EXPECT_EQ(acute, obtuse);
    // The outer faces' end margin stands at the left of the mirror plan's top edge.
    bool found = false;
    for (const DxfCall& c : s.Layout("TEXT"))
        if (std::fabs(c.numbers[0] - (55 + 1) * S) < 1e-6 && std::fabs(c.numbers[1] - (360 + 6.8) * S) < 1e-6)
            found = true;
    EXPECT_TRUE(found);
}

// Which plans the faces get, and the rows of the short-bar table: at 80
// degrees all parts keep long bars; at 70 the top slab's edge spans lose
// them; at 55 every inner part does, the table grows by four rows and the
// notes explain the quantity table's row.
TEST(ThreeSpanLongBars, PlansAndTableRows) {
    struct Case {
        double AF;
        std::vector<std::string> plans, rows, absentRows;
        bool noteFour;
    };
    const Case cases[] = {
        {80, {"ZT1", "ZT2", "ZT3"}, {"N25-1", "N26-1", "N26-2", "N26-3", "N26-4"}, {"N26-5"}, false},
        {70, {"ZT1", "ZT4", "ZT3"}, {"N25-1", "N26-1", "N26-2", "N26-3", "N26-4", "N26-5"}, {"N26-6"}, false},
        {55, {"ZT1", "ZT6", "ZT7"},
         {"N25-1", "N26-1", "N26-2", "N26-3", "N26-4", "N26-5", "N26-6", "N26-7", "N26-8"}, {}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.AF);
        Sketched s(k.AF);
        EXPECT_EQ(s.Inserted(), k.plans);
        for (const std::string& row : k.rows) EXPECT_TRUE(s.HasText(row)) << row;
        for (const std::string& row : k.absentRows) EXPECT_FALSE(s.HasText(row)) << row;
        EXPECT_EQ(s.HasText("顶板底面及底板顶面无长钢筋,"), k.noteFour);
        int below = 0;
        for (double reach : {s.dwg.m_topEdgeLongBarReach, s.dwg.m_topMiddleLongBarReach,
                             s.dwg.m_bottomEdgeLongBarReach, s.dwg.m_bottomMiddleLongBarReach})
            below += reach < -200;
        // The table's frame: 100 high and 18 more per part without long bars.
        bool frame = false;
        for (const DxfCall& c : s.Layout("PLINE"))
            if (c.flag == 1 && c.xs.size() == 4 && std::fabs(c.ys[0] - (260 - 18 * below) * S) < 1e-6) frame = true;
        EXPECT_TRUE(frame) << below;
    }
}

// Without any inner long bar the structure drawing's N26 row stands for the
// bottom slab's substitute bars of the middle span.
TEST(ThreeSpanLongBars, SubstituteBarsWithoutInnerLongBars) {
    Sketched s(55);
    const std::string zs = s.File("3ZS.NST");
    double f[5] = {};
    ASSERT_EQ(std::sscanf(zs.c_str(), "%lf,%lf,%lf,%lf,%lf", &f[0], &f[1], &f[2], &f[3], &f[4]), 5) << zs;
    EXPECT_EQ(f[2], 0);
    EXPECT_EQ(f[4], std::round(std::tan(55 * kDegree) * 6800 + 8.5 * 12 + 70));
    EXPECT_EQ(s.dwg.m_schedule[26].count, 0);
    EXPECT_EQ(s.dwg.m_schedule[26].length, f[4]);
}

// A top face without long bars (12 m wide at 30 degrees, where the face
// of 20000 - 1400 + 200 + 200 takes 10969) is refused where the frame is
// entered: the drawing's reading of the structure file names the width and
// its bound, and nothing is opened or written: no plan, no values, no
// drawing file.
TEST(ThreeSpanLongBars, RefusesATopFaceWithoutLongBars) {
    Sketched s(30, "数据文件第1行无法识别：*第3个数 12000 超出正桥实际宽(B)的范围：1000 至 10969"
                   "（正交(ZH)布置的顶板顶面须有长钢筋：*也可改用斜交(XE)布置）。*");
    std::string zs;
    EXPECT_FALSE(platform::ReadBinaryFile("3ZS.NST", zs));
    EXPECT_TRUE(s.rec.Calls("OPEN").empty());
    EXPECT_FALSE(platform::FileExists("3zjt.dxf"));
    EXPECT_FALSE(platform::FileExists("3pjt.dxf"));
}

// The sum of a graded series: factor x (sum0 + the n terms first + V step).
TEST(ThreeSpanLongBars, GradedBarLengths) {
    struct Case {
        double n, sum0, first, step, factor, added;
    };
    for (const Case& k : {Case{3, 0, 100, 10, 4, 4 * (110 + 120 + 130)}, Case{0, 0, 100, 10, 4, 0},
                          Case{2.7, 0, 100, 10, 2, 2 * (110 + 120)}, Case{-1, 0, 100, 10, 4, 0},
                          Case{0, 5, 100, 10, 2, 10}}) {
        CRebarDrawing dwg("");
        dwg.m_shortBarLengthTotal = 7;
        dwg.AddGradedBarLength3(k.n, k.sum0, k.first, k.step, k.factor);
        EXPECT_EQ(dwg.m_shortBarLengthTotal, 7 + k.added) << k.n;
    }
}

// One row of the short-bar table: the formula or single-length form, the
// remark of its face and a rule that stops at the remarks column while the
// face's group goes on; "根" follows its count ("=" and the count, 4.4
// units high at the width factor 0.8) a unit past the count's run in the
// rendering font, whose advances are 0.772 heights for a figure or "=" and
// 0.766 for an "X".
TEST(ThreeSpanLongBars, ShortBarTableRow) {
    auto unitAt = [](int figures, int crosses) { return 47 + 4.4 * 0.8 * (0.772 * figures + 0.766 * crosses) + 1; };
    struct Case {
        const char* block;
        const char* mark;
        bool topEdgeShort, topMiddleShort;
        const char* count;
        std::string length, remark;
        double ruleEnd, rootX;
    };
    const Case cases[] = {
        {"ZT2", "N26-1", false, false, "8X4=32", "L(V)=1500+1134*V", "顶板底面", 150, unitAt(6, 1)},
        {"ZT2", "N26-2", false, false, "8X2=16", "L(V)=1500+1134*V", "", 205, unitAt(6, 1)},
        {"ZT4", "N26-2", true, false, "8X2=16", "L(V)=1500+1134*V", "", 150, unitAt(6, 1)},
        {"ZT6", "N26-3", true, true, "12X2=24", "L(N26-3)=1500", "", 150, unitAt(7, 1)},
        {"ZT3", "N26-4", true, false, "12X4=480", "L(V)=1500+1134*V", "底板顶面", 150, unitAt(8, 1)},
        {"ZT7", "N26-6", true, true, "8X2=16", "L(V)=1500+1134*V", "", 150, unitAt(6, 1)},
        {"ZT7", "N26-8", true, true, "22", "L(N26-8)=1500", "", 205, unitAt(3, 0)},
        {"ZT1", "N25-1", false, false, "8X2=16", "L(V)=1500+1134*V", "", 205, unitAt(6, 1)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.block << " " << k.mark);
        CRebarDrawing dwg("");
        dwg.m_scale = S;
        dwg.m_layer = "T";
        dwg.m_shortTableLeft = 370 * S;
        dwg.m_shortTableRowTop = 300 * S;
        dwg.m_longBarThreshold = -200;
        dwg.m_topEdgeLongBarReach = k.topEdgeShort ? -300 : 300;
        dwg.m_topMiddleLongBarReach = k.topMiddleShort ? -300 : 300;
        dwg.m_bottomEdgeLongBarReach = dwg.m_bottomMiddleLongBarReach = -300;
        dwg.m_sketchBlockName = k.block;
        dwg.m_rowCountText = k.count;
        dwg.m_rowLengthText = "1500";
        dwg.m_gradedStepText = "1134";
        dwg.m_rowRangeText = "8";
        RecordingDxf rec;
        dwg.DrawShortBarRow3(k.mark);
        ASSERT_NE(rec.FindText(k.length), nullptr);
        EXPECT_EQ(rec.FindText("(V=1~8)") != nullptr, k.length.rfind("L(V)", 0) == 0);
        EXPECT_EQ(rec.FindText("顶板底面") != nullptr || rec.FindText("底板顶面") != nullptr, !k.remark.empty());
        if (!k.remark.empty()) {
            EXPECT_NE(rec.FindText(k.remark), nullptr);
        }
        const auto lines = rec.Calls("LINE");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].numbers[2], (370 + k.ruleEnd) * S);
        EXPECT_EQ(lines[0].numbers[1], 282 * S);
        ASSERT_NE(rec.FindText("根"), nullptr);
        EXPECT_NEAR(rec.FindText("根")->numbers[0], (370 + k.rootX) * S, 1e-3 * S);
    }
}
