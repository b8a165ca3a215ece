// Whole four-span drawings written through the real zumDwg, kept for the
// read-back by ezdxf (check_rebar_drawings.py) with what each drawing must
// show: a square frame, a frame skewed along its bars ("XE") and a skew
// frame with its longitudinal-bar layout drawing ("ZH").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing_four_span/four_span_project.h"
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

    std::string Json() const {
        return platform::StrFormat(
            "{\"layers\": %s, \"blocks\": %s, \"defines\": %s, \"inserts\": %s, \"texts\": %s, \"absent\": %s, "
            "\"sheet\": [%.3f, %.3f]}",
            JsonList({"0", "B", "C", "H", "T", "X", "Z"}).c_str(), JsonList(blocks).c_str(), JsonList(defines).c_str(),
            JsonList(inserts).c_str(), JsonList(texts).c_str(), JsonList(absent).c_str(), width, height);
    }
};

// The first blocks of the four-span library, in the order it defines them.
const std::vector<std::string> kFourSpanBlocks = {"PJ1", "PJ2", "PJ3", "PJ4", "G29", "G30", "G31"};

// Draws the project and answers the question after the structure drawing.
void Draw(double scale) {
    platform::HeadlessHost host;
    host.Script("message " + ScriptText("图形已生成，是否以AutoCAD方式打开查看") + " no\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(scale);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

}  // namespace

// The sheet of the structure drawing at 1:100: 680 units and the frame's
// part it shows, (L + L2) / 2, and 92 units more where the corner bars N14
// and N18 to N20 stand past the break mark and past N17 with its values.
constexpr double kSheetWidth = 680 * 100 + (33000 + 8500) / 2 + 9200;

// A square frame at 1:100 with auxiliary bars of every family: the racks,
// table, single-bar drawings, section, notes and stirrup detail with the
// square plan of the slab's longitudinal bars.
TEST(FourSpanDrawing, SquareFrame) {
    BindWriterOnce();
    FourSpanDesign design;
    design.auxBars = {"G292", "G302", "G312", "G341", "G362", "G381", "G392", "G432", "G472", "G512", "G531"};
    FourSpanProject project(FourSpanFrame(), design);
    Draw(100);
    Expected e;
    e.blocks = kFourSpanBlocks;
    e.defines = {"G53", "N1", "N26", "B29", "B48", "GJ", "T6", "XE0", "XE1", "XE2"};
    e.inserts = {"PJ1", "PJ2", "PJ3", "PJ4", "G29", "G31", "G53", "N1", "N26", "t6", "B29", "B43", "B47", "GJ", "XE0"};
    e.texts = {"钢筋排架示意图", "钢筋数量表", "(每延米)", "钢筋及框架结构配筋图", "说     明", "N29", "N39", " N9'",
               "N27 @200", "N21 @400", "N28 @150", "(N13)", "(N31)", "(N34)", "(N35)", "L(I)=H0(I)+13.07d", "每延米",
               "第  张  共    张", "1. 本图为铁路公路立交桥砼框架结构配筋图，交角为 90度。"};
    // G38 and G39 both chosen: their chains stand at the first middle wall
    // in place of the boss bar N12's.
    e.absent = {"9. 斜梗胁内纵筋,其数量归入中墙,边墙纵筋(N28)内统计。", "(N12)"};
    e.width = kSheetWidth;
    // The table of 7 diameters and 11 auxiliary bars would reach down to 97
    // units, over the notes at its lower left (their heading's top at 121
    // units): it keeps 2 units above them, on a sheet 26 units taller.
    e.height = (594 + 26) * 100;
    KeepForReadBack("4pjt.dxf", "four_square", e.Json());
}

// A skew frame whose slab bars run along the skew, quantities over the
// whole bridge: the skew plan of the longitudinal bars, no layout drawing.
TEST(FourSpanDrawing, SkewAlongTheBars) {
    BindWriterOnce();
    FourSpanFrame frame;
    frame.AF = 60;
    frame.layout = "XE";
    frame.counting = "Q";
    FourSpanProject project(frame);
    Draw(100);
    EXPECT_FALSE(project.project.Exists("4zjt.dxf"));
    Expected e;
    e.blocks = kFourSpanBlocks;
    e.inserts = {"PJ1", "GJ", "XE2"};
    e.texts = {"全桥", "1. 本图为铁路公路斜立交桥砼框架结构配筋图，斜交角为 60度。"};
    e.absent = {"(每延米)"};
    e.width = kSheetWidth;
    e.height = 594 * 100;
    KeepForReadBack("4pjt.dxf", "four_skew_along", e.Json());
}

// A skew frame with its slab bars square to it: first the longitudinal-bar
// layout drawing, then the structure drawing, which takes its distribution
// bars from the layout and carries the layout notes.
TEST(FourSpanDrawing, SkewFrameWithLayoutDrawing) {
    BindWriterOnce();
    FourSpanFrame frame;
    frame.AF = 75;
    frame.layout = "ZH";
    FourSpanProject project(frame);
    Draw(100);

    Expected layout;
    layout.blocks = {"ZT1", "ZT2", "ZT3", "ZT4", "ZT5", "ZT6", "ZT7", "ZT8", "ZT9"};
    layout.inserts = {"ZT1", "ZT2", "ZT3"};
    layout.texts = {"纵筋布置示意图", "短钢筋计算表", "说 明", "N26-1", "N27-1", "N27-2", "N27-3", "N27-4",
                    "钢筋编号", "3. 所有钢筋两端均带90D标准弯钩。"};
    layout.absent = {"4. 顶板底面及底板顶面无长钢筋(N27),在<框架结构配筋图>的"};
    layout.width = 594 * 100;
    layout.height = 420 * 100;
    KeepForReadBack("4zjt.dxf", "four_skew_layout", layout.Json());

    Expected structure;
    structure.blocks = kFourSpanBlocks;
    structure.inserts = {"PJ1", "GJ"};
    structure.texts = {"9. 斜梗胁内纵筋,其数量归入中墙,边墙纵筋(N28)内统计。",
                       "1. 本图为铁路公路斜立交桥砼框架结构配筋图，斜交角为 75度。"};
    structure.width = kSheetWidth;
    structure.height = 594 * 100;
    KeepForReadBack("4pjt.dxf", "four_skew_structure", structure.Json());
}

// Skewed the other way (above 90 degrees) the layout drawing takes the
// plans of the obtuse library.
TEST(FourSpanDrawing, ObtuseSkewLayoutDrawing) {
    BindWriterOnce();
    FourSpanFrame frame;
    frame.AF = 120;
    frame.layout = "ZH";
    frame.B = 16000;
    FourSpanProject project(frame);
    Draw(100);
    Expected layout;
    layout.blocks = {"ZT1", "ZT2", "ZT3", "ZT4", "ZT5", "ZT6", "ZT7", "ZT8", "ZT9"};
    layout.inserts = {"ZT1"};
    layout.texts = {"纵筋布置示意图", "短钢筋计算表", "N26-1", "16000"};
    layout.width = 594 * 100;
    layout.height = 420 * 100;
    KeepForReadBack("4zjt.dxf", "four_obtuse_layout", layout.Json());
}
