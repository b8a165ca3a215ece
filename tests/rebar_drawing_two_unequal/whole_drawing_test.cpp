// Whole drawings of two unequal spans written through the real zumDwg and
// kept for the read-back by ezdxf (check_rebar_drawings.py) with what each
// must show: the structure drawing of a square frame with auxiliary bars,
// and a skew frame with its longitudinal-bar layout drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing_two_unequal/two_unequal_project.h"
#include "tests/support/script_text.h"

namespace {

std::string JsonList(const std::vector<std::string>& items) {
    std::string list = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        list += i ? ", \"" : "\"";
        for (char c : items[i]) list += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
        list += "\"";
    }
    return list + "]";
}

struct Expected {
    std::vector<std::string> blocks, defines, inserts, texts, absent;
    double width = 0, height = 0;
    bool labelsClear = false;

    std::string Json() const {
        return platform::StrFormat(
            "{\"layers\": %s, \"blocks\": %s, \"defines\": %s, \"inserts\": %s, \"texts\": %s, \"absent\": %s, "
            "\"sheet\": [%.3f, %.3f]%s}",
            JsonList({"0", "B", "C", "H", "T", "X", "Z"}).c_str(), JsonList(blocks).c_str(), JsonList(defines).c_str(),
            JsonList(inserts).c_str(), JsonList(texts).c_str(), JsonList(absent).c_str(), width, height,
            labelsClear ? ", \"labels_clear\": true" : "");
    }
};

// The block library of two unequal spans, in its order.
std::vector<std::string> LibraryOrder() {
    std::vector<std::string> names = {"2K1", "2K2"};
    for (int k = 27; k <= 41; ++k) names.push_back(platform::StrFormat("G%d", k));
    for (const char* n : {"N1", "N8", "N2", "N3", "N4", "N5", "N6", "N7", "B40", "B37"}) names.push_back(n);
    for (int k = 9; k <= 26; ++k) names.push_back(platform::StrFormat("N%d", k));
    for (const char* n : {"B27", "B32", "B28", "B36", "B31", "B33", "B29", "B35", "B30", "B34"}) names.push_back(n);
    for (int k = 11; k <= 19; ++k) names.push_back(platform::StrFormat("X%d", k));
    names.push_back("GJ");
    return names;
}

void Draw(double scale) {
    platform::HeadlessHost host;
    host.Script("message " + ScriptText("图形已生成，是否以AutoCAD方式打开查看") + " no\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(scale);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// A drawing file ends with EOF and has CR LF line ends only.
void ExpectCleanFile(const std::string& path) {
    std::string bytes;
    platform::ReadBinaryFile(path, bytes);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "EOF");
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at " << i;
        }
}

}  // namespace

// A square frame at 1:50 with eight auxiliary bars: racks and overlays,
// single-bar drawings, quantity table, section, stirrup detail with the
// square sketch of the slab's longitudinal bars, notes.
TEST(TwoUnequalDrawing, SquareFrameWithAuxiliaryBars) {
    BindWriterOnce();
    TwoUnequalProject project(TwoUnequalFrame(),
                              WithAuxBars({"G272", "G294", "G332", "G344", "G354", "G372", "G382", "G402"}));
    Draw(50);
    ExpectCleanFile("2pjt.dxf");
    EXPECT_FALSE(project.project.Exists("2zjt.dxf"));
    Expected e;
    e.blocks = LibraryOrder();
    e.defines = {"T6", "XE0", "XE1", "XE2"};
    e.inserts = {"2K1", "2K2", "G27", "G29", "G33", "G34", "G35", "G37", "G38", "G40", "GJ",
                 "XE0", "N1",  "N26", "x11", "x19", "B27", "B29", "B33", "B35", "B37", "B40"};
    e.texts = {"钢筋排架示意图",
               "钢筋及框架结构配筋图",
               "钢筋数量表(",
               "每延米)",
               "说  明",
               "①",
               "②",
               "N27",
               "N28",
               "N34",
               "(N28)",
               "(N30)",
               "(N31)",
               "N24 @200",
               "N25 @200",
               "N26 @150",
               "N20 @400",
               "N21 @400",
               "N22 @300",
               "N23 @300",
               "L(I)=H0(I)+13.07d",
               "L(K)=H0(K)+13.07d",
               "梗胁内箍筋总根数",
               "累计总长(M)",
               "第  张  共    张",
               "本图为铁路公路立交桥铪框结构配筋图，交角为90度。",
               "钢筋排架①②循环排列，间距均为125mm.本桥排架共96个."};
    e.absent = {"9.", "N35"};
    e.width = 612 * 50 + 16000;
    e.height = 650 * 50;
    KeepForReadBack("2pjt.dxf", "two_unequal_square", e.Json());
}

// A skew frame at 60 degrees with its slab bars square to it ("ZH"): the
// layout drawing first, then the structure drawing, which counts its
// distribution bars from the layout and carries no slab sketch.
TEST(TwoUnequalDrawing, SkewFrameWithLayoutDrawing) {
    BindWriterOnce();
    TwoUnequalFrame frame;
    frame.AF = 60;
    frame.layout = "ZH";
    frame.B = 8000;
    TwoUnequalProject project(frame);
    Draw(50);
    ExpectCleanFile("2zjt.dxf");
    ExpectCleanFile("2pjt.dxf");

    Expected layout;
    layout.blocks = {"XG", "ZB1", "ZB2", "ZB3", "ZB4", "ZB5"};
    layout.inserts = {"ZB1", "ZB2", "ZB3"};
    layout.texts = {"短钢筋计算表",
                    "说   明",
                    "N24-1",
                    "N25-1",
                    "N25-2",
                    "钢筋编号",
                    "顶板底面",
                    "底板顶面",
                    "L(V)=155+346*V",
                    "8000",
                    "所有钢筋两端均带90D标准弯钩。"};
    layout.absent = {"N25-3", "N25-4"};
    layout.width = 594 * 50;
    layout.height = 420 * 50;
    KeepForReadBack("2zjt.dxf", "two_unequal_skew_layout", layout.Json());

    Expected structure;
    structure.blocks = LibraryOrder();
    structure.defines = {"T6"};
    structure.inserts = {"2K1", "2K2", "GJ"};
    structure.texts = {"本图为铁路公路斜立交桥铪框结构配筋图，斜交角为60度。",
                       "斜梗胁内纵筋，其数量归入中墙，边墙纵筋(N26)内统计。", "9.", "10."};
    structure.absent = {"XE0"};
    structure.width = 612 * 50 + 16000;
    structure.height = 650 * 50;
    KeepForReadBack("2pjt.dxf", "two_unequal_skew_structure", structure.Json());
}
// A frame without top haunches (the dimension dialog stores a missing
// left haunch as 10 long) and without fillets: its corner bars are drawn at
// 45 degrees, and every number of the drawing is a number. Its top slab of
// 670 is as thick as lets G29, which the long frame gets, pass over the
// middle wall without a haunch beside it (layers 670 - 70 <= 400 + 200).
TEST(TwoUnequalDrawing, FrameWithoutHaunches) {
    BindWriterOnce();
    TwoUnequalFrame frame;
    frame.A1 = 10;
    frame.D1 = 670;
    frame.B1 = frame.A2 = frame.B2 = frame.A3 = frame.B3 = frame.A4 = frame.B4 = 0;
    TwoUnequalProject project(frame, WithAuxBars({"G272", "G302", "G352"}));
    Draw(50);
    const std::string text = DrawingText("2pjt.dxf");
    for (const char* word : {"nan", "inf", "NAN", "INF"}) EXPECT_EQ(text.find(word), std::string::npos) << word;
    Expected e;
    e.blocks = LibraryOrder();
    e.inserts = {"2K1", "GJ", "N15", "x19"};
    e.texts = {"钢筋数量表(", "累计总长(M)"};
    e.width = 612 * 50 + 16000;
    e.height = 650 * 50;
    KeepForReadBack("2pjt.dxf", "two_unequal_without_haunches", e.Json());
}

// A flat left haunch (1200 long, 100 high, as long as the cranked slab
// bars of any design leave it): the leg of N10 up its slope would meet the
// top bar layer some 9 m from the middle wall, through the far wall of a
// 5800 opening. It stops at mid-span, in the slab,
// 800 / 2 + 5800 / 2 = 3300 from the middle-wall axis ("2N10.NST"), and
// its single-bar drawing and the short corner bars beside it stay on the
// sheet. The right leg (750 by 250) meets its layer before mid-span (3177), as
// before.
TEST(TwoUnequalDrawing, FlatHaunchBarStopsAtMidSpan) {
    BindWriterOnce();
    TwoUnequalFrame frame;
    frame.A1 = 1200;
    frame.B1 = 100;
    TwoUnequalProject project(frame);
    Draw(50);
    std::string reaches;
    platform::ReadBinaryFile("2N10.NST", reaches);
    EXPECT_NE(reaches.find(",3177.000000,3300.000000,"), std::string::npos) << reaches;
    Expected e;
    e.blocks = LibraryOrder();
    e.texts = {"钢筋数量表(", "N10"};
    e.width = 612 * 50 + 16000;
    e.height = 650 * 50;
    KeepForReadBack("2pjt.dxf", "two_unequal_flat_haunch", e.Json());
}

// A bottom slab of 3000 under two spans of 16 m: the single-bar rows of
// the bottom-slab bars and N9 take more than the sheet of 650 units leaves
// beside the frame section. The rows are laid with row 4's drop counted on
// a sheet made taller, so that the section and its dimensions stay above
// the inner border and nothing covers the caption of the single-bar
// drawings (the read-back checks both).
TEST(TwoUnequalDrawing, ThickBottomSlabGrowsTheSheet) {
    BindWriterOnce();
    TwoUnequalFrame frame;
    frame.D2 = 3000;
    frame.H = 8000;
    frame.L1 = frame.L2 = 16000;
    frame.L = 32000;
    TwoUnequalProject project(frame);
    Draw(50);
    Expected e;
    e.blocks = LibraryOrder();
    e.texts = {"钢筋及框架结构配筋图"};
    e.width = 612 * 50 + 32000;
    e.height = 650 * 50 + 8169;
    KeepForReadBack("2pjt.dxf", "two_unequal_thick_bottom_slab", e.Json());
}

// The auxiliary bar G29 cranks down over the middle wall one layer
// distance nearer its axis than the top slab's bent bars, which bend H2 / 2
// + A1 + 200 from it. Its straight top piece, twice the difference, came
// out at -157 with A1 = 100 under a slab of 900 (layers 779 apart with the
// sample's bars). Every frame longer than 6 m gets G29 from the rebar
// design, so the structure check holds the left haunch to it for any bars
// (layers the slab less both covers apart): at D1 = 900 A1 is at least 830
// - 400 - 200 = 230, at most (5800 - 400 - 3 x 830 - 4 x 198.8) / 2 = 1057;
// a slab of 1600 is refused for at most 70 + (5800 + 800 - 795.2 - 4) / 5 =
// 1230, where G29 and N3 beside a haunch meet. At A1 = 230 the frame draws
// with G29, its top piece above nothing (2 x (830 - 779) with the sample's
// bars). A frame of 5.9 m gets G29 only when the engineer chooses it: with
// a middle wall of 300 and no haunch G29 needs layers at most 350 apart,
// the top slab's 500 leave 379, and the haunch may not grow beside N3 (at
// most (2500 - 400 - 3 x 430 - 795.2) / 2 = 7): the drawing refuses the
// slab, at most 500 - (379 - 350) = 471, or G29 itself; without G29 the
// frame draws. No sheet is left by a refusal.
TEST(TwoUnequalDrawing, MiddleHatG29KeepsItsTopPiece) {
    BindWriterOnce();
    TwoUnequalFrame shortFrame;
    shortFrame.L = 5900, shortFrame.L1 = 2950, shortFrame.L2 = 2950;
    shortFrame.H1 = shortFrame.H3 = 300, shortFrame.H2 = 300;
    shortFrame.D1 = shortFrame.D3 = 500, shortFrame.D2 = shortFrame.D4 = 400;
    shortFrame.A1 = shortFrame.B1 = shortFrame.A2 = shortFrame.B2 = 0;
    shortFrame.A3 = shortFrame.B3 = shortFrame.A4 = shortFrame.B4 = 0;
    const struct {
        const char* name;
        TwoUnequalFrame frame;
        bool g29;
        const char* refusal;   // nullptr: drawn
    } cases[] = {
        {"a1_100", [] { TwoUnequalFrame f; f.A1 = 100, f.D1 = 900; return f; }(), true,
         "数据文件第4行无法识别：*第1个数 100 超出顶板梗胁长(A1)的范围：230 至 1057（顶板辅助钢筋G29两处45度弯起之间须留直段，"
         "H2 / 2 + A1 + 200 须不小于顶板两层钢筋间距（框架长于 6000 mm 时配筋设计加设此筋）；顶板厚(D1) 900 mm 时两层钢筋"
         "至多相距 830 mm（板厚减去两侧净保护层厚 35 mm））。*"},
        {"d1_1600", [] { TwoUnequalFrame f; f.A1 = 100, f.D1 = 1600; return f; }(), true,
         "数据文件第3行无法识别：*第1个数 1600 超出顶板厚(D1)的范围：100 至 1230（顶板辅助钢筋G29*"},
        {"a1_230", [] { TwoUnequalFrame f; f.A1 = 230, f.D1 = 900; return f; }(), true, nullptr},
        {"short_chosen", shortFrame, true,
         "顶板辅助钢筋G29放不下：顶板厚(D1) 500 mm 应不大于 471 mm（G29在中墙两侧距中墙轴线 350 mm 处弯起，"
         "须不小于顶板两层钢筋间距 379 mm），两处弯起将相交，无法绘制配筋图。\n请加长梗胁或减小顶板厚，或不选用G29。"},
        {"short_none", shortFrame, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TwoUnequalProject project(c.frame, WithAuxBars(c.g29 ? std::vector<std::string>{"G292", "G302"}
                                                             : std::vector<std::string>{"G302"}));
        platform::HeadlessHost host;
        host.Script(c.refusal ? "message " + ScriptText(c.refusal) + "\n"
                              : "message " + ScriptText("图形已生成，是否以AutoCAD方式打开查看") + " no\n");
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        EXPECT_TRUE(host.Finished()) << host.Error();
        if (c.refusal) {
            EXPECT_FALSE(project.project.Exists("2pjt.dxf"));
            continue;
        }
        for (int i = 0; i < dwg.m_rowCount; ++i)
            for (const int dim : dwg.m_schedule[i].dims) EXPECT_GE(dim, 0) << dwg.m_schedule[i].mark;
        if (c.g29) {
            const BarScheduleRow* g29 = nullptr;
            for (int i = 0; i < dwg.m_rowCount; ++i)
                if (dwg.m_schedule[i].mark == "G29") g29 = &dwg.m_schedule[i];
            ASSERT_TRUE(g29);
            EXPECT_EQ(g29->dims[3], 2 * (830 - 779));
            Expected e;
            e.blocks = LibraryOrder();
            e.texts = {"钢筋数量表("};
            e.width = 612 * 50 + 16000;
            e.height = 650 * 50;
            KeepForReadBack("2pjt.dxf", platform::StrFormat("two_unequal_g29_%s", c.name), e.Json());
        }
    }
}

// A right wall of 3000 (the top of its range) square and at 60 degrees
// with the slab bars square to the frame: the sheets are kept for the
// read-back, the long haunch step bars x16 to x19 among them.
TEST(TwoUnequalDrawing, ThickRightWallSheetsKept) {
    BindWriterOnce();
    for (const double AF : {90.0, 60.0}) {
        TwoUnequalFrame frame;
        frame.H3 = 3000;
        frame.AF = AF;
        frame.layout = AF == 90 ? "Z0" : "ZH";
        TwoUnequalProject project(frame);
        Draw(50);
        Expected e;
        e.blocks = LibraryOrder();
        e.texts = {"钢筋及框架结构配筋图", "x16", "x19"};
        e.width = 612 * 50 + 16000;
        e.height = 650 * 50;
        KeepForReadBack("2pjt.dxf", platform::StrFormat("two_unequal_thick_right_wall_%.0f", AF), e.Json());
    }
}

namespace {

// The vertices of each polyline of a layer in the drawing's model space.
std::vector<std::vector<std::pair<double, double>>> LayerPolylines(const std::string& path, const std::string& layer) {
    std::istringstream in(DrawingText(path));
    std::vector<std::pair<int, std::string>> pairs;
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        while (!value.empty() && value.front() == ' ') value.erase(value.begin());
        pairs.emplace_back(std::atoi(code.c_str()), value);
    }
    std::vector<std::vector<std::pair<double, double>>> lines;
    bool inBlocks = false, inLine = false;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& [c, v] = pairs[i];
        if (c == 2 && (v == "BLOCKS" || v == "ENTITIES")) inBlocks = v == "BLOCKS";
        if (c != 0 || inBlocks) continue;
        if (v == "POLYLINE") {
            inLine = false;
            for (size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j)
                if (pairs[j].first == 8 && pairs[j].second == layer) inLine = true;
            if (inLine) lines.emplace_back();
        } else if (v == "VERTEX" && inLine) {
            std::pair<double, double> p{NAN, NAN};
            for (size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) {
                if (pairs[j].first == 10) p.first = std::atof(pairs[j].second.c_str());
                if (pairs[j].first == 20) p.second = std::atof(pairs[j].second.c_str());
            }
            lines.back().push_back(p);
        } else if (v == "SEQEND") {
            inLine = false;
        }
    }
    return lines;
}

// The lines of a layer in the drawing's model space, each (x1, y1, x2, y2).
std::vector<std::array<double, 4>> LayerLines(const std::string& path, const std::string& layer) {
    std::istringstream in(DrawingText(path));
    std::vector<std::pair<int, std::string>> pairs;
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        while (!value.empty() && value.front() == ' ') value.erase(value.begin());
        pairs.emplace_back(std::atoi(code.c_str()), value);
    }
    std::vector<std::array<double, 4>> lines;
    bool entities = false;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].first == 2 && (pairs[i].second == "BLOCKS" || pairs[i].second == "ENTITIES"))
            entities = pairs[i].second == "ENTITIES";
        if (!entities || pairs[i].first != 0 || pairs[i].second != "LINE") continue;
        std::array<double, 4> line{NAN, NAN, NAN, NAN};
        bool onLayer = false;
        for (size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) {
            const int c = pairs[j].first;
            if (c == 8) onLayer = pairs[j].second == layer;
            if (c == 10 || c == 20 || c == 11 || c == 21)
                line[(c == 11 || c == 21 ? 2 : 0) + (c >= 20 ? 1 : 0)] = std::atof(pairs[j].second.c_str());
        }
        if (onLayer) lines.push_back(line);
    }
    return lines;
}

}  // namespace

// The concrete outline of each cell in the section lies the face's gap
// inside its bar lines, the corners of the haunches mitred to meet: a
// haunch's face runs at its own haunch's slope, read back from the drawing.
// The right cell's corners were mitred at the left haunch's slope, so its
// faces leaned off the right haunch (750 by 180, 500 by 250) where the
// slopes differ; the sample frame's right haunch (750 by 250) has the left
// one's slope. The right cell's haunch height B2 is measured from that
// haunch's own foot on the middle wall: its level line starts 1.5 units
// right of the foot, at its height (it stood at the left haunch's foot).
TEST(TwoUnequalDrawing, HaunchFacesRunAtTheirOwnSlope) {
    BindWriterOnce();
    const struct {
        double A2, B2;
    } cases[] = {{750, 250}, {750, 180}, {500, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::StrFormat("right haunch %.0f x %.0f", c.A2, c.B2));
        TwoUnequalFrame frame;
        frame.A2 = c.A2, frame.B2 = c.B2;
        TwoUnequalProject project(frame);
        Draw(50);
        // The two cells: the outlines of layer "B" with more than the
        // frame's five vertices, the left one first.
        std::vector<std::vector<std::pair<double, double>>> cells;
        for (const auto& line : LayerPolylines("2pjt.dxf", "B"))
            if (line.size() > 5) cells.push_back(line);
        ASSERT_EQ(cells.size(), 2u);
        if (cells[0][0].first > cells[1][0].first) std::swap(cells[0], cells[1]);
        // The slanted pieces that reach the top slab's face are the haunch faces.
        for (int cell = 0; cell < 2; ++cell) {
            const auto& p = cells[cell];
            double top = -INFINITY;
            for (const auto& v : p) top = std::max(top, v.second);
            int faces = 0;
            for (size_t k = 0; k + 1 < p.size(); ++k) {
                const double dx = p[k + 1].first - p[k].first, dy = p[k + 1].second - p[k].second;
                if (std::fabs(dx) < 1e-6 || std::fabs(dy) < 1e-6) continue;
                if (std::max(p[k].second, p[k + 1].second) < top - 1e-6) continue;
                ++faces;
                EXPECT_NEAR(std::fabs(dy / dx), cell == 0 ? frame.B1 / frame.A1 : c.B2 / c.A2, 1e-3)
                    << (cell == 0 ? "left" : "right") << " cell, from (" << p[k].first << ", " << p[k].second << ")";
            }
            EXPECT_EQ(faces, 2) << (cell == 0 ? "left" : "right") << " cell";
        }
        // The right cell's foot on the middle wall: its leftmost vertex under the top.
        std::pair<double, double> foot{INFINITY, 0};
        for (const auto& v : cells[1])
            if (v.first < foot.first || (v.first == foot.first && v.second > foot.second)) foot = v;
        int levels = 0;
        for (const auto& l : LayerLines("2pjt.dxf", "X"))
            if (std::fabs(l[1] - foot.second) < 0.01 && std::fabs(l[3] - foot.second) < 0.01 &&
                std::fabs(std::min(l[0], l[2]) - (foot.first + 1.5 * 50)) < 0.01)
                ++levels;
        EXPECT_EQ(levels, 1) << "foot at (" << foot.first << ", " << foot.second << ")";
        Expected e;
        e.blocks = LibraryOrder();
        e.texts = {"钢筋及框架结构配筋图"};
        e.width = 612 * 50 + 16000;
        e.height = 650 * 50;
        KeepForReadBack("2pjt.dxf", platform::StrFormat("two_unequal_right_haunch_%.0f_%.0f", c.A2, c.B2), e.Json());
    }
}

// Each top haunch's height stands on an upright 5 units right of the
// haunch's corner on the top slab when its value is short (beside the
// line, under 9 units) and 8 units when it runs along the line. The right
// cell's took the left haunch's height for that choice, so a right haunch
// of 450 beside a left one of 200 (scale 50) had its value along a line
// 5 units out, and a right one of 250 beside a left one of 450 stood 8
// units out. Read back from the drawing: the level line of each cell's
// haunch height starts 1.5 units right of the cell's left face and ends
// 1.5 units past the upright; the sheet's labels stay clear.
TEST(TwoUnequalDrawing, HaunchHeightStandsOutByItsOwnValue) {
    BindWriterOnce();
    const double u = 50;
    const struct {
        double B1, B2;
    } cases[] = {{200, 450}, {450, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::StrFormat("top haunches %.0f and %.0f high", c.B1, c.B2));
        TwoUnequalFrame frame;
        frame.B1 = c.B1, frame.B2 = c.B2;
        TwoUnequalProject project(frame);
        Draw(u);
        std::vector<std::vector<std::pair<double, double>>> cells;
        for (const auto& line : LayerPolylines("2pjt.dxf", "B"))
            if (line.size() > 5) cells.push_back(line);
        ASSERT_EQ(cells.size(), 2u);
        if (cells[0][0].first > cells[1][0].first) std::swap(cells[0], cells[1]);
        const std::vector<std::array<double, 4>> lines = LayerLines("2pjt.dxf", "X");
        for (int cell = 0; cell < 2; ++cell) {
            const double B = cell == 0 ? c.B1 : c.B2;
            // The foot: the cell's leftmost vertex under the top; the
            // corner: its leftmost vertex on the top.
            double top = -INFINITY;
            for (const auto& v : cells[cell]) top = std::max(top, v.second);
            std::pair<double, double> foot{INFINITY, 0}, corner{INFINITY, top};
            for (const auto& v : cells[cell]) {
                if (v.first < foot.first || (v.first == foot.first && v.second > foot.second)) foot = v;
                if (std::fabs(v.second - top) < 1e-6) corner.first = std::min(corner.first, v.first);
            }
            int levels = 0;
            for (const auto& l : lines) {
                if (std::fabs(l[1] - l[3]) > 0.01 || l[1] > top || l[1] < top - 2 * B - 10 * u ||
                    std::fabs(std::min(l[0], l[2]) - (foot.first + 1.5 * u)) > 0.01)
                    continue;
                ++levels;
                EXPECT_NEAR(std::max(l[0], l[2]) - 1.5 * u - corner.first, (B < 9 * u ? 5 : 8) * u, 0.01)
                    << (cell == 0 ? "left" : "right") << " cell";
            }
            EXPECT_EQ(levels, 1) << (cell == 0 ? "left" : "right") << " cell, foot at (" << foot.first << ", "
                                 << foot.second << ")";
        }
        Expected e;
        e.blocks = LibraryOrder();
        e.texts = {"钢筋及框架结构配筋图", platform::StrFormat("%.0f", c.B1), platform::StrFormat("%.0f", c.B2)};
        e.width = 612 * u + 16000;
        e.height = 650 * u;
        e.labelsClear = true;
        KeepForReadBack("2pjt.dxf", platform::StrFormat("two_unequal_haunch_height_%.0f_%.0f", c.B1, c.B2), e.Json());
    }
}

namespace {

struct SheetText {
    std::string text;
    double x = 0, y = 0, height = 0, widthFactor = 1, angle = 0;
};

// The texts of the drawing's model space.
std::vector<SheetText> ModelTexts(const std::string& path) {
    std::istringstream in(DrawingText(path));
    std::vector<std::pair<int, std::string>> pairs;
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        while (!value.empty() && value.front() == ' ') value.erase(value.begin());
        pairs.emplace_back(std::atoi(code.c_str()), value);
    }
    std::vector<SheetText> texts;
    bool entities = false;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].first == 2 && (pairs[i].second == "BLOCKS" || pairs[i].second == "ENTITIES"))
            entities = pairs[i].second == "ENTITIES";
        if (!entities || pairs[i].first != 0 || pairs[i].second != "TEXT") continue;
        SheetText t;
        for (size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) {
            const double v = std::atof(pairs[j].second.c_str());
            switch (pairs[j].first) {
                case 1: t.text = pairs[j].second; break;
                case 10: t.x = v; break;
                case 20: t.y = v; break;
                case 40: t.height = v; break;
                case 41: t.widthFactor = v; break;
                case 50: t.angle = v; break;
                default: break;
            }
        }
        texts.push_back(t);
    }
    return texts;
}

}  // namespace

// N6 under a middle wall of 600 without bottom bosses: the label over the
// run across the wall (" N6Ф25    L=17283") starts under the value of the
// left span's crank down to it ("853", read down the crank), whose foot
// reached into the label's top in a TrueType font, which sets a figure
// 0.75 of the height wide. The value moves up its crank: its foot keeps
// over the label's top, read back from the drawing.
TEST(TwoUnequalDrawing, CrankValueKeepsOverTheLabel) {
    BindWriterOnce();
    TwoUnequalFrame frame;
    frame.H2 = 600;
    frame.A3 = frame.B3 = frame.A4 = frame.B4 = 0;
    TwoUnequalProject project(frame);
    Draw(50);
    const std::vector<SheetText> texts = ModelTexts("2pjt.dxf");
    const SheetText* label = nullptr;
    for (const SheetText& t : texts)
        if (t.text.rfind("N6", 0) == 0 && t.text.find("L=") != std::string::npos) label = &t;
    ASSERT_TRUE(label);
    int read = 0;
    for (const SheetText& t : texts) {
        const double turn = std::fmod(t.angle + 360, 360);
        if (std::fabs(turn - 315) > 1e-6 || t.y < label->y || t.y > label->y + 10 * label->height) continue;
        const double run = 0.75 * t.height * t.widthFactor * t.text.size();
        const double s = std::sqrt(0.5);
        // Over the label's start or beyond it to the right.
        if (t.x + s * (run + t.height) < label->x || t.x > label->x + 10 * label->height) continue;
        ++read;
        EXPECT_GE(t.y - s * run, label->y + label->height) << t.text << " at (" << t.x << ", " << t.y << ")";
    }
    EXPECT_EQ(read, 1);
    Expected e;
    e.blocks = LibraryOrder();
    e.texts = {"钢筋及框架结构配筋图"};
    e.width = 612 * 50 + 16000;
    e.height = 650 * 50;
    KeepForReadBack("2pjt.dxf", "two_unequal_crank_value", e.Json());
}

// N6 of the bundled frame (spans 9000 and 8000, walls 700, 600 and 700,
// top haunches 500 by 250, no bottom bosses): the left span's crank down to
// the middle wall ran through the start of the label over the run across
// the wall (" N6Ф..."), its line from the crank's foot at 45 degrees. The
// label rises until the crank keeps left of its lower left corner: no
// piece of the bar's line enters the label's box, read back from the
// drawing.
TEST(TwoUnequalDrawing, CrankKeepsLeftOfTheN6Label) {
    BindWriterOnce();
    TwoUnequalFrame frame;
    frame.B = 11000, frame.L = 17000, frame.H = 6200;
    frame.D1 = 700, frame.D2 = 800, frame.D3 = 650, frame.D4 = 750;
    frame.H1 = 700, frame.H2 = 600, frame.H3 = 700, frame.L1 = 9000, frame.L2 = 8000;
    frame.A1 = 500, frame.B1 = 250, frame.A2 = 500, frame.B2 = 250;
    frame.A3 = frame.B3 = frame.A4 = frame.B4 = 0;
    frame.ZB = frame.ZD = 100, frame.HC = 40;
    TwoUnequalProject project(frame);
    Draw(50);
    const std::vector<SheetText> texts = ModelTexts("2pjt.dxf");
    const SheetText* label = nullptr;
    for (const SheetText& t : texts)
        if (t.text.find("N6") != std::string::npos && t.text.find("L=") != std::string::npos) label = &t;
    ASSERT_TRUE(label);
    const double x0 = label->x, x1 = x0 + 0.75 * label->height * label->widthFactor * label->text.size();
    const double y0 = label->y, y1 = y0 + label->height;
    int pieces = 0;
    for (const auto& line : LayerPolylines("2pjt.dxf", "C"))
        for (size_t k = 0; k + 1 < line.size(); ++k)
            for (int i = 0; i <= 100; ++i) {
                const double x = line[k].first + (line[k + 1].first - line[k].first) * i / 100;
                const double y = line[k].second + (line[k + 1].second - line[k].second) * i / 100;
                if (x > x0 && x < x1 && y > y0 && y < y1) {
                    ++pieces;
                    ADD_FAILURE() << "the bar's line at (" << x << ", " << y << ") in \"" << label->text << "\" at ("
                                  << x0 << ", " << y0 << ")";
                    break;
                }
            }
    EXPECT_EQ(pieces, 0);
    Expected e;
    e.blocks = LibraryOrder();
    e.texts = {"钢筋及框架结构配筋图"};
    e.width = 612 * 50 + frame.L;
    e.height = 650 * 50;
    e.labelsClear = true;
    KeepForReadBack("2pjt.dxf", "two_unequal_n6_label", e.Json());
}
