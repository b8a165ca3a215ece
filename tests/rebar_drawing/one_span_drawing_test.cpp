// Whole single-span drawings written through the real zumDwg: the file
// frame as the writer and the fixed section texts make it, then kept for
// the read-back by ezdxf (check_rebar_drawings.py) with what each drawing
// must show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/one_span_project.h"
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

// The blocks of the single-span library in the order it defines them.
const std::vector<std::string> kOneSpanBlocks = {
    "G25", "G29", "G22", "G26", "G30", "G31", "G24", "G28", "G23", "G27", "1K1", "1K2", "G32", "GJ", "J1", "J5", "J2",
    "J3",  "J4",  "J6",  "J7",  "J12", "J8",  "J13", "J16", "J17", "J18", "J22", "J26", "J24", "J28", "J25", "J29"};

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

// The frame every reinforcement drawing file has: the header with the
// limits, the style and linetype tables, the layers, the BLOCKS section
// between its two fixed texts; CR LF line ends; "EOF" last, without a line end.
void ExpectFileFrame(const std::string& path) {
    std::string bytes;
    platform::ReadBinaryFile(path, bytes);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "EOF");
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at " << i;
        }
    const std::string text = DrawingText(path);
    EXPECT_EQ(text.rfind("  0\nSECTION\n  2\nHEADER\n  9\n$LIMMIN\n 10\n-15.000\n 20\n-10.000\n"
                         "  9\n$LIMMAX\n 10\n830.000\n 20\n320.000\n",
                         0),
              0u);
    const size_t layers = text.find("0\nLAYER\n  2\n0\n 70\n     0\n 62\n     7\n  6\nCONTINUOUS\n");
    const size_t blocks = text.find("Z\n 70\n     0\n 62\n     7\n  6\nCONTINUOUS\n0\nENDTAB\n 0\nENDSEC\n 0 \nSECTION\n 2 \nBLOCKS\n");
    const std::string entitiesOpener = "\n0 \nENDSEC\n  0 \nSECTION\n  2 \nENTITIES\n";
    const size_t entities = text.find(entitiesOpener);
    EXPECT_NE(layers, std::string::npos);
    EXPECT_NE(blocks, std::string::npos);
    EXPECT_NE(entities, std::string::npos);
    EXPECT_LT(layers, blocks);
    EXPECT_LT(blocks, entities);
    EXPECT_EQ(text.find("ENTITIES", entities + entitiesOpener.size()), std::string::npos);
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

// A square frame at 1:50 with three auxiliary bars: the A2 sheet with racks,
// overlays, quantity table, single-bar drawings, section, notes and stirrup
// detail with the square sketch of the slab's longitudinal bars.
TEST(OneSpanDrawing, SquareFrame) {
    BindWriterOnce();
    RebarDesign design;
    design.auxBars = {"G224", "G254", "G302"};
    OneSpanProject project(OneSpanFrame(), design);
    Draw(50);
    ExpectFileFrame("1pjt.dxf");
    Expected e;
    e.blocks = kOneSpanBlocks;
    e.defines = {"T6", "XE0", "XE1", "XE2", "N1", "B31"};
    e.inserts = {"1K1", "1K2", "G22", "G25", "G30", "GJ", "XE0", "J1", "J2", "J22", "J25", "J6", "J16"};
    e.texts = {"钢筋排架示例图", "钢筋及框架结构配筋图", "(钢筋数量表", "每延米)", "附注", "N22", "N23", "N24",
               "N16 @600", "N19 @200", "L(I)=H0(I)+13.07d", "累计总长", "钢筋总重", "第  张  共    张",
               "本图为铁路公路立交桥钢筋混凝土框架结构配筋图，交角为 90 度。"};
    e.absent = {"斜梗斜内纵筋，其数量归入边墙纵筋(N21)内统计。"};
    e.width = 9000 + 640 * 50;
    e.height = 420 * 50;
    KeepForReadBack("1pjt.dxf", "square_frame", e.Json());
}

// A skew frame with its slab bars square to it ("ZH"): first the
// longitudinal-bar layout drawing, then the structure drawing, which takes
// its distribution bars from the layout and carries no skew-slab sketch.
TEST(OneSpanDrawing, SkewFrameWithLayoutDrawing) {
    BindWriterOnce();
    OneSpanFrame frame;
    frame.AF = 75;
    frame.layout = "ZH";
    frame.L = 8000;
    OneSpanProject project(frame);
    Draw(50);
    ExpectFileFrame("1zjt.dxf");
    ExpectFileFrame("1pjt.dxf");

    Expected layout;
    layout.blocks = {"ZB1", "ZB2", "ZB3", "ZB4", "ZB5", "ZBW"};
    layout.inserts = {"ZB1", "ZB2", "ZB3"};
    layout.texts = {"短钢筋计算表", "说明", "N19-1", "N20-1", "N20-2", "钢筋编号", "12@200", "12000",
                    "所有钢筋两端均带90D标准弯钩。"};
    layout.absent = {"4.", "N20-4"};
    layout.width = 594 * 50;
    layout.height = 420 * 50;
    KeepForReadBack("1zjt.dxf", "skew_layout", layout.Json());

    Expected structure;
    structure.blocks = kOneSpanBlocks;
    structure.defines = {"T6"};
    structure.inserts = {"1K1", "1K2", "GJ", "t6"};
    structure.texts = {" N6'", "N6'  ", "斜梗斜内纵筋，其数量归入边墙纵筋(N21)内统计。",
                       "本图为铁路公路斜立交桥钢筋混凝土框架结构配筋图，斜交角为 75 度。"};
    structure.width = 8000 + 586 * 50;
    structure.height = 420 * 50;
    KeepForReadBack("1pjt.dxf", "skew_structure", structure.Json());
}

// At 1:100 the A1 sheet, whose quantity table draws the taller icons; a
// skew layout "XE" and the obtuse layout drawing for 120 degrees.
TEST(OneSpanDrawing, TallSheetAndObtuseSkew) {
    BindWriterOnce();
    {
        OneSpanFrame frame;
        frame.AF = 60;
        frame.layout = "XE";
        frame.counting = "Q";
        RebarDesign design;
        design.auxBars = {"G233", "G282", "G322"};
        OneSpanProject project(frame, design);
        Draw(100);
        ExpectFileFrame("1pjt.dxf");
        Expected e;
        e.blocks = kOneSpanBlocks;
        e.inserts = {"N1", "N8", "N21", "B23", "B28", "B30", "XE2"};
        e.texts = {"全桥)", "全桥梗胁内箍筋总根数", "N19 @230"};
        e.width = 9000 + 620 * 100;
        e.height = 594 * 100;
        KeepForReadBack("1pjt.dxf", "tall_sheet", e.Json());
    }
    {
        OneSpanFrame frame;
        frame.AF = 120;
        frame.layout = "ZH";
        OneSpanProject project(frame);
        Draw(50);
        Expected e;
        e.blocks = {"ZB1", "ZB2", "ZB3", "ZB4", "ZB5", "ZBW"};
        e.inserts = {"ZB1", "ZB4", "ZB5"};
        // At 60 degrees from the other side the skew end moves 12000 / tan 60
        // = 6928 over the width: only the outer faces keep long bars.
        e.texts = {"N20-4", "4.", "顶 板 底 面", "底 板 顶 面", "12000"};
        e.width = 594 * 50;
        e.height = 420 * 50;
        KeepForReadBack("1zjt.dxf", "obtuse_layout", e.Json());
    }
}
// A top haunch without height gives its bars no geometry (the haunch angle
// is 0): those entities are left out, and no coordinate of the file is
// anything but a number.
TEST(OneSpanDrawing, HaunchWithoutHeight) {
    BindWriterOnce();
    OneSpanFrame frame;
    frame.A1 = 10;   // the dimension dialog's least haunch length
    frame.B1 = 0;
    OneSpanProject project(frame);
    Draw(50);
    const std::vector<std::string> lines = [] {
        std::vector<std::string> all;
        std::string text = DrawingText("1pjt.dxf"), line;
        for (char c : text) {
            if (c == '\n') {
                all.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        return all;
    }();
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int code = std::atoi(lines[i].c_str());
        if (code >= 10 && code <= 51) {
            EXPECT_EQ(lines[i + 1].find_first_not_of("-0123456789."), std::string::npos)
                << "group " << code << ": " << lines[i + 1];
        }
    }
    Expected e;
    e.blocks = kOneSpanBlocks;
    e.texts = {"钢筋排架示例图", "附注"};
    e.width = 9000 + 640 * 50;
    e.height = 420 * 50;
    KeepForReadBack("1pjt.dxf", "haunch_without_height", e.Json());
}
