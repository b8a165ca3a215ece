// Whole two-equal-span drawings written through the real zumDwg: the file
// ends with EOF and CR LF line ends, then each is kept for the read-back by
// ezdxf (the drawing tests' check_rebar_drawings.py) with what it must show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing_two_equal/two_equal_project.h"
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

// The blocks of the two-equal-span library in the order it defines them.
const std::vector<std::string> kTwoSpanBlocks = {
    "G27", "G32", "G29", "G31", "G33", "G35", "G39", "G37", "2K1", "G28", "G30", "G36", "G34", "G40", "G38",
    "2K2", "N7",  "B40", "B37", "N9",  "N10", "N11", "N12", "N13", "N14", "N15", "N16", "N17", "N18", "N19",
    "N20", "N21", "N22", "N23", "B27", "B32", "B28", "B36", "B31", "B33", "B29", "B35", "B30", "B34", "G41",
    "GJ",  "N1",  "N8",  "N2",  "N3",  "N4",  "N5",  "N6",  "N24", "N25", "N26"};

struct Expected {
    std::vector<std::string> blocks, defines, inserts, texts, absent;
    double width = 0, height = 0;

    std::string Json() const {
        return platform::StrFormat(
            "{\"layers\": %s, \"blocks\": %s, \"defines\": %s, \"inserts\": %s, \"texts\": %s, \"absent\": %s, "
            "\"sheet\": [%.3f, %.3f]}",
            JsonList({"0", "B", "C", "H", "T", "X", "Z"}).c_str(), JsonList(blocks).c_str(), JsonList(defines).c_str(),
            JsonList(inserts).c_str(), JsonList(texts).c_str(), JsonList(absent).c_str(), width, height);
    }
};

// CR LF line ends throughout and "EOF" last, without a line end.
void ExpectFileEnds(const std::string& path) {
    std::string bytes;
    platform::ReadBinaryFile(path, bytes);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "EOF");
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at " << i;
        }
}

// Draws the project and answers the question after the structure drawing.
void Draw(double scale) {
    platform::HeadlessHost host;
    host.Script("message " + ScriptText("图形已生成，是否以AutoCAD方式打开查看") + " no\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(scale);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

}  // namespace

// A square frame at 1:50 with auxiliary bars of every kind of drawing.
TEST(TwoEqualDrawing, SquareFrame) {
    BindWriterOnce();
    TwoSpanDesign design;
    design.auxBars = {"G274", "G294", "G304", "G324", "G334", "G344", "G354", "G374", "G384", "G394"};
    TwoSpanProject project(TwoSpanFrame(), design);
    Draw(50);
    ExpectFileEnds("2pjt.dxf");
    Expected e;
    e.blocks = kTwoSpanBlocks;
    e.defines = {"T6", "XE0", "XE1", "XE2"};
    e.inserts = {"2K1", "2K2", "G27", "G29", "G37", "G39", "GJ", "XE0", "N1", "N26", "t6", "B27", "B40"};
    e.texts = {"钢筋排架示意图", "钢筋及框架结构配筋图", "钢筋数量表(", "每延米)", "说  明", "N27", "N36",
               "N24 @200", "N20 @400", "L(I)=H0(I)+13.07d", "累计总长(M)", "第  张  共    张", "(N28)", "(N29)", "(N32)", "(N33)",
               "本图为铁路公路立交桥钢筋混凝土框架结构配筋图，交角为 90 度。"};
    e.absent = {"斜梗胁内纵筋，其数量归入中墙，边墙纵筋(N26)内统计。"};
    e.width = 12000 + 612 * 50;
    // Four auxiliary bent bars at 1:50 leave the rows less than no gap on
    // the sheet of 594 units: it grows 110 units, the rows 5 units apart.
    e.height = 704 * 50;
    KeepForReadBack("2pjt.dxf", "two_equal_square", e.Json());
}

// A skew frame with its slab bars square to it ("ZH"): first the
// longitudinal-bar layout drawing, then the structure drawing, which takes
// its distribution bars from it and carries no skew-slab sketch.
TEST(TwoEqualDrawing, SkewFrameWithLayoutDrawing) {
    BindWriterOnce();
    TwoSpanFrame frame;
    frame.AF = 75;
    frame.layout = "ZH";
    TwoSpanProject project(frame);
    Draw(50);
    ExpectFileEnds("2zjt.dxf");
    ExpectFileEnds("2pjt.dxf");

    Expected layout;
    layout.blocks = {"XG", "ZB1", "ZB2", "ZB3", "ZB4", "ZB5"};
    layout.inserts = {"ZB1", "ZB2", "ZB3"};
    layout.texts = {"短钢筋计算表", "说   明", "N24-1", "N25-1", "N25-2", "钢筋编号", "12@200", "12000",
                    "所有钢筋两端均带90D标准弯钩。"};
    layout.absent = {"N25-4", "N25钢筋的单根长度以N25-4的长度代表。"};
    layout.width = 594 * 50;
    layout.height = 420 * 50;
    KeepForReadBack("2zjt.dxf", "two_equal_skew_layout", layout.Json());

    Expected structure;
    structure.blocks = kTwoSpanBlocks;
    structure.defines = {"T6"};
    structure.inserts = {"2K1", "2K2", "GJ", "t6"};
    structure.texts = {" N7'", "N7'", "斜梗胁内纵筋，其数量归入中墙，边墙纵筋(N26)内统计。",
                       "本图为铁路公路斜立交桥钢筋混凝土框架结构配筋图，斜交角为 75 度。"};
    structure.width = 12000 + 612 * 50;
    structure.height = 594 * 50;
    KeepForReadBack("2pjt.dxf", "two_equal_skew_structure", structure.Json());
}

// At 1:100 a skew layout "XE" counted for the whole bridge, and the obtuse
// layout drawing for 105 degrees.
TEST(TwoEqualDrawing, SkewLayoutAndObtuseSkew) {
    BindWriterOnce();
    {
        TwoSpanFrame frame;
        frame.AF = 60;
        frame.layout = "XE";
        frame.counting = "Q";
        frame.ZB = 150;
        TwoSpanDesign design;
        design.auxBars = {"G284", "G314", "G364", "G404", "G414"};
        TwoSpanProject project(frame, design);
        Draw(100);
        ExpectFileEnds("2pjt.dxf");
        Expected e;
        e.blocks = kTwoSpanBlocks;
        e.inserts = {"B28", "B31", "B36", "B40", "XE2"};
        e.texts = {"全桥)", "N24 @173", "N20 @346", "@173X69=11937"};
        e.width = 12000 + 612 * 100;
        e.height = 594 * 100;
        KeepForReadBack("2pjt.dxf", "two_equal_xe", e.Json());
    }
    {
        TwoSpanFrame frame;
        frame.AF = 105;
        frame.layout = "ZH";
        TwoSpanProject project(frame);
        Draw(50);
        Expected e;
        e.blocks = {"XG", "ZB1", "ZB2", "ZB3", "ZB4", "ZB5"};
        e.inserts = {"ZB1", "ZB2", "ZB3"};
        e.texts = {"808", "12000", "N24-1"};
        e.width = 594 * 50;
        e.height = 420 * 50;
        KeepForReadBack("2zjt.dxf", "two_equal_obtuse_layout", e.Json());
    }
}
