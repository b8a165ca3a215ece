// Whole three-span drawings written through the real zumDwg, kept for the
// read-back by ezdxf (tests/rebar_drawing/check_rebar_drawings.py) with
// what each drawing must show, and the condition of the longitudinal-bar
// layout drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing_three_span/three_span_project.h"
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

const std::vector<std::string> kLayers = {"0", "B", "C", "H", "T", "X", "Z"};

// The blocks the three-span structure library defines first, in this order.
const std::vector<std::string> kStructureBlocks = {
    "PJ1", "PJ2", "PJ3", "PJ4", "G28", "G29", "G30", "G31", "G32", "G33", "G34", "G35",
    "G36", "G37", "G38", "G39", "G40", "G41", "G42", "G43", "G44", "G45", "GJ"};
// The layout libraries of both skew directions, with the anonymous blocks
// that hold the titles of the bottom slab's plans (and, below 90 degrees,
// "*U17", which no plan inserts).
const std::vector<std::string> kLayoutBlocksAcute = {"XG",  "ZT1", "ZT2", "ZT3", "*U6",
                                                     "ZT4", "ZT5", "ZT6", "ZT7", "*U17"};
const std::vector<std::string> kLayoutBlocksObtuse = {"XG",  "ZT1", "ZT2", "ZT3", "*U6", "ZT4",
                                                      "ZT5", "*U9", "ZT6", "ZT7", "*U12"};

struct Expected {
    std::vector<std::string> blocks, defines, inserts, texts, absent;
    double width = 0, height = 0;

    std::string Json() const {
        return platform::StrFormat(
            "{\"layers\": %s, \"blocks\": %s, \"defines\": %s, \"inserts\": %s, \"texts\": %s, \"absent\": %s, "
            "\"sheet\": [%.3f, %.3f]}",
            JsonList(kLayers).c_str(), JsonList(blocks).c_str(), JsonList(defines).c_str(), JsonList(inserts).c_str(),
            JsonList(texts).c_str(), JsonList(absent).c_str(), width, height);
    }
};

// Draws the project and answers the question after the structure drawing.
void Draw(double scale) {
    platform::HeadlessHost host;
    host.Script("message " + ScriptText("图形已生成，是否以AutoCAD方式打开查看") + " no\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(scale);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// Every drawing file ends with "EOF" and has CR LF line ends only.
void ExpectWholeFile(const std::string& path) {
    std::string bytes;
    ASSERT_TRUE(platform::ReadBinaryFile(path, bytes)) << path;
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "EOF");
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at " << i;
        }
    }
}

}  // namespace

// A square frame at 1:50 with auxiliary bars of the top slab, the bottom
// slab and both walls: racks with overlays, quantity table, single-bar
// drawings, section, notes and the square sketch of the slab's bars.
TEST(ThreeSpanDrawing, SquareFrame) {
    BindWriterOnce();
    ThreeSpanDesign design;
    design.auxBars = {"G282", "G301", "G352", "G381", "G421"};
    ThreeSpanProject project(ThreeSpanFrame(), design);
    Draw(50);
    EXPECT_FALSE(std::filesystem::exists("3zjt.dxf"));
    ExpectWholeFile("3pjt.dxf");
    Expected e;
    e.blocks = kStructureBlocks;
    e.defines = {"T6", "XE0", "XE1", "XE2", "N1", "N25", "B28", "B43"};
    e.inserts = {"PJ1", "PJ2", "PJ3", "PJ4", "G28", "G30", "G35", "G38", "G42", "GJ", "XE0", "N1", "N14", "N18",
                 "N25", "t6", "B28", "B30", "B35", "B38", "B42"};
    e.texts = {"钢筋排架示意图", "钢筋及框架结构配筋图", "钢筋数量表", "每延米", "说     明", "N28", "N29",
               "N32", " N9'", "N25 @200", "N27 @150", "N21 @600", "L(I)=H0(I)+13.07d", "累计总长(M)",
               "第  张  共    张", "1. 本图为铁路公路立交桥砼框架结构配筋图，交角为 90度。",
               "4. 钢筋排架1,2,3,4循环排列，间距均为125mm。本桥排架共96个。", "(N29)", "(N30)"};
    e.absent = {"9. 斜梗胁内纵筋,其数量归入中墙,边墙纵筋(N27)内统计。", "全桥"};
    e.width = 638 * 50 + 10000;
    e.height = 594 * 50;
    KeepForReadBack("3pjt.dxf", "three_span_square", e.Json());
}

// A skew frame whose slab bars are laid square to it ("ZH"): first the
// longitudinal-bar layout drawing, then the structure drawing, which takes
// its distribution bars from the layout and carries no skew-slab sketch. At
// 80 degrees every face part keeps long bars.
TEST(ThreeSpanDrawing, SkewFrameWithLayoutDrawing) {
    BindWriterOnce();
    ThreeSpanFrame frame;
    frame.AF = 80;
    frame.layout = "ZH";
    ThreeSpanProject project(frame);
    Draw(50);
    ExpectWholeFile("3zjt.dxf");
    ExpectWholeFile("3pjt.dxf");

    Expected layout;
    layout.blocks = kLayoutBlocksAcute;
    layout.inserts = {"ZT1", "ZT2", "ZT3"};
    layout.texts = {"短钢筋计算表", "钢筋编号", "根数及长度计算", "N25-1", "N26-1", "N26-2", "N26-3", "N26-4",
                    "顶板顶面", "底板底面", "顶板底面", "底板顶面", "说    明", "12000", "所有钢筋两端均带", "90D"};
    layout.absent = {"N26-5", "顶板底面及底板顶面无长钢筋,"};
    layout.width = 594 * 50;
    layout.height = 420 * 50;
    KeepForReadBack("3zjt.dxf", "three_span_skew_layout", layout.Json());

    Expected structure;
    structure.blocks = kStructureBlocks;
    structure.defines = {"T6"};
    structure.inserts = {"PJ1", "GJ", "t6"};
    structure.texts = {"9. 斜梗胁内纵筋,其数量归入中墙,边墙纵筋(N27)内统计。",
                       "1. 本图为铁路公路斜立交桥砼框架结构配筋图，斜交角为 80度。"};
    structure.absent = {"XE0"};
    structure.width = 638 * 50 + 10000;
    structure.height = 594 * 50;
    KeepForReadBack("3pjt.dxf", "three_span_skew_structure", structure.Json());
}

// The mirror drawings for a skew above 90 degrees; at 110 degrees (70 from
// the other side) the top slab's edge spans lose their long bars.
TEST(ThreeSpanDrawing, ObtuseLayoutAndSkewBarsOnTallScale) {
    BindWriterOnce();
    {
        ThreeSpanFrame frame;
        frame.AF = 110;
        frame.layout = "ZH";
        ThreeSpanProject project(frame);
        Draw(50);
        Expected e;
        e.blocks = kLayoutBlocksObtuse;
        e.inserts = {"ZT1", "ZT4", "ZT3"};
        e.texts = {"N26-3", "N26-4", "N26-5", "底板顶面"};
        e.width = 594 * 50;
        e.height = 420 * 50;
        KeepForReadBack("3zjt.dxf", "three_span_obtuse_layout", e.Json());
    }
    {
        ThreeSpanFrame frame;
        frame.AF = 60;
        frame.layout = "XE";
        frame.counting = "Q";
        ThreeSpanDesign design;
        design.auxBars = {"G291", "G312", "G322", "G332", "G341", "G361", "G371", "G391", "G401", "G411", "G432",
                          "G441", "G451"};
        ThreeSpanProject project(frame, design);
        Draw(100);
        EXPECT_FALSE(std::filesystem::exists("3zjt.dxf"));
        Expected e;
        e.blocks = kStructureBlocks;
        e.inserts = {"XE2", "G29", "G31", "G45", "B29", "B31", "B39", "B42", "B43"};
        e.texts = {"全桥", "N40", "(N29)", "N26 @200"};
        e.width = 638 * 100 + 10000;
        // The table of 7 diameters and 13 auxiliary bars reaches down to 88
        // units; the notes (84.6 units high) stand right of the stirrup detail
        // under it, clear of the title block, so its bottom goes up to 132.6
        // units and the sheet is taller by the 44.6 units the table rises.
        e.height = (594 + 44.6) * 100;
        KeepForReadBack("3pjt.dxf", "three_span_skew_bars", e.Json());
    }
}

// The layout drawing exists only for bars square to a skew frame.
TEST(ThreeSpanDrawing, LayoutDrawingOnlyForSquareBarsOnSkewFrames) {
    BindWriterOnce();
    struct Case {
        double AF;
        const char* layout;
        bool drawn;
    };
    for (const Case c : {Case{90, "ZH", false}, Case{70, "Z0", false}, Case{70, "XE", false}, Case{70, "ZH", true},
                         Case{120, "ZH", true}}) {
        SCOPED_TRACE(testing::Message() << c.AF << " " << c.layout);
        ThreeSpanFrame frame;
        frame.AF = c.AF;
        frame.layout = c.layout;
        ThreeSpanProject project(frame);
        Draw(50);
        EXPECT_EQ(std::filesystem::exists("3zjt.dxf"), c.drawn);
        EXPECT_TRUE(std::filesystem::exists("3pjt.dxf"));
        EXPECT_EQ(std::filesystem::exists("3ZS.NST"), c.drawn);
    }
}
