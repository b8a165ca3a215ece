// The road of a drawing command: which drawing files a project gets, what
// each file holds before its entities (tables, layers, block libraries), the
// question after the structure drawing, and the span counts without a
// generator yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/file_system.h"
#include "platform/headless_host.h"
#include "rebar_drawing/common/block_library_data.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/one_span_project.h"
#include "tests/support/recording_dxf.h"
#include "tests/support/script_text.h"

using zum::rebar_drawing::BlockLibraryText;

namespace {

const char* const kQuestion = "图形已生成，是否以AutoCAD方式打开查看";
// The message of a drawing that cannot be opened, naming it (span count,
// "zjt" or "pjt", in the project folder).
std::string Locked(const std::string& name) {
    return DxfFileNotOpenedMessage(g_projectBasePath + "/" + name);
}

std::string Answer(const char* button) { return "message " + ScriptText(kQuestion) + " " + button + "\n"; }

// The files opened, by name after the project folder, in order.
std::vector<std::string> OpenedFiles(const RecordingDxf& rec) {
    std::vector<std::string> names;
    for (const DxfCall& c : rec.Calls("OPEN")) names.push_back(platform::FileNameOf(c.text));
    return names;
}

// The text written between the open call and the first entity: the block
// section pieces, one string per call.
std::vector<std::string> BlockPieces(const RecordingDxf& rec, size_t file) {
    std::vector<std::string> pieces;
    size_t opened = 0;
    for (const DxfCall& c : rec.Calls()) {
        if (c.kind == "OPEN") ++opened;
        if (opened == file + 1 && c.kind == "STRING") pieces.push_back(c.text);
    }
    return pieces;
}

std::string Library(const char* name) {
    std::string text(BlockLibraryText(name));
    text.pop_back();   // a library is written without its last line feed
    return text;
}

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

const std::string kBlocksOpener = "0\nENDTAB\n 0\nENDSEC\n 0 \nSECTION\n 2 \nBLOCKS\n";
const std::string kEntitiesOpener = "\n0 \nENDSEC\n  0 \nSECTION\n  2 \nENTITIES\n";

}  // namespace

// The longitudinal-bar layout drawing only for bars laid square ("ZH") to
// a skew frame, closed without a question; the structure drawing always,
// with the question.
TEST(DrawingFiles, WhichFilesAProjectGets) {
    struct Case {
        const char* layout;
        double AF;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"ZH", 75, {"1zjt", "1pjt"}}, {"ZH", 120, {"1zjt", "1pjt"}}, {"ZH", 90, {"1pjt"}},
        {"zh", 75, {"1pjt"}},         {"Z0", 75, {"1pjt"}},          {"XE", 75, {"1pjt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.AF));
        OneSpanFrame frame;
        frame.layout = c.layout;
        frame.AF = c.AF;
        OneSpanProject project(frame);
        RecordingDxf rec;
        platform::HeadlessHost host;
        host.Script(Answer("no"));
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(OpenedFiles(rec), c.files);
        EXPECT_EQ(rec.Calls("CLOSE").size(), c.files.size());
        EXPECT_EQ(rec.Calls("OPEN").front().text, platform::NativePath(g_projectBasePath + "\\" + c.files.front()));
        // The one question comes after the structure drawing was closed.
        EXPECT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(rec.Calls().back().kind, "CLOSE");
    }
}

// Header, tables and layers of every drawing file, in this order.
TEST(DrawingFiles, TablesAndLayers) {
    OneSpanProject project;
    RecordingDxf rec;
    platform::HeadlessHost host;
    host.Script(Answer("no"));
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(50);
    std::vector<std::string> frame;
    for (const DxfCall& c : rec.Calls()) {
        if (c.kind == "STRING") break;
        frame.push_back(c.kind + (c.kind == "LAYER" ? " " + c.layer + " " + std::to_string(c.colour) : ""));
    }
    EXPECT_EQ(frame, (std::vector<std::string>{"OPEN", "BEGINTAB", "VPORT", "LAYER 0 7", "LAYER B 1", "LAYER C 2",
                                               "LAYER H 7", "LAYER T 3", "LAYER X 7", "LAYER Z 7"}));
}

// The block libraries of a structure drawing: the single-span library (its
// racks marked N6' from L = 7000), "T6", and the skew-slab sketches except
// for the layout "ZH"; the BLOCKS section between its two fixed texts.
TEST(DrawingFiles, StructureDrawingBlocks) {
    struct Case {
        double L;
        const char* layout;
        bool sketches;
        int longMarks;
    };
    for (const Case c : {Case{6999, "Z0", true, 0}, Case{7000, "Z0", true, 4}, Case{8000, "ZH", false, 4},
                         Case{6000, "XE", true, 0}}) {
        SCOPED_TRACE(c.L);
        OneSpanFrame frame;
        frame.L = c.L;
        frame.layout = c.layout;
        frame.AF = 90;
        OneSpanProject project(frame);
        RecordingDxf rec;
        platform::HeadlessHost host;
        host.Script(Answer("no"));
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        const auto pieces = BlockPieces(rec, 0);
        ASSERT_EQ(pieces.size(), c.sketches ? 5u : 4u);
        EXPECT_EQ(pieces[0], kBlocksOpener);
        EXPECT_EQ(Occurrences(pieces[1], "\n  1\nN6'\n"), c.longMarks);
        EXPECT_EQ(Occurrences(pieces[1], "\n  1\nN6\n"), 4 - c.longMarks);
        if (c.longMarks == 0) {
            EXPECT_EQ(pieces[1], Library("pjt1"));
        }
        EXPECT_EQ(pieces[2], "\n" + Library("t6"));
        if (c.sketches) {
            EXPECT_EQ(pieces[3], "\n" + Library("zxeb"));
        }
        EXPECT_EQ(pieces.back(), kEntitiesOpener);
    }
}

// The longitudinal-bar layout drawing carries the plans of its skew
// direction: below 90 degrees "ZBR", above "ZBD".
TEST(DrawingFiles, LayoutDrawingBlocks) {
    for (const auto& [AF, library] : {std::pair{89.9, "zbr1"}, std::pair{60.0, "zbr1"}, std::pair{90.1, "zbd1"},
                                     std::pair{120.0, "zbd1"}}) {
        SCOPED_TRACE(AF);
        OneSpanFrame frame;
        frame.layout = "ZH";
        frame.AF = AF;
        OneSpanProject project(frame);
        RecordingDxf rec;
        platform::HeadlessHost host;
        host.Script(Answer("no"));
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        const auto pieces = BlockPieces(rec, 0);
        ASSERT_EQ(pieces.size(), 3u);
        EXPECT_EQ(pieces[1], Library(library));
        EXPECT_EQ(pieces[2], kEntitiesOpener);
    }
}

// A piece that begins with a line feed, written where no library ends
// without one, drops it: no empty line takes a group code's place.
TEST(DrawingFiles, BlockSectionJoinsWithoutASpanLibrary) {
    RecordingDxf rec;
    CRebarDrawing dwg("");
    dwg.BeginBlocksSection();
    dwg.WriteT6Block();
    dwg.WriteZXEBBlocks();
    dwg.BeginEntitiesSection();
    dwg.BeginBlocksSection();
    dwg.BeginEntitiesSection();
    std::vector<std::string> pieces;
    for (const DxfCall& c : rec.Calls("STRING")) pieces.push_back(c.text);
    EXPECT_EQ(pieces, (std::vector<std::string>{kBlocksOpener, Library("t6"), "\n" + Library("zxeb"), kEntitiesOpener,
                                                kBlocksOpener, kEntitiesOpener.substr(1)}));
}

// Yes opens the structure drawing in the program registered for it; No
// leaves it closed.
TEST(DrawingFiles, OfferToOpen) {
    for (const char* button : {"yes", "no"}) {
        SCOPED_TRACE(button);
        OneSpanProject project;
        RecordingDxf rec;
        platform::HeadlessHost host;
        host.Script(Answer(button));
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        EXPECT_TRUE(host.Finished()) << host.Error();
        const std::string opened = "open: " + g_projectBasePath + "/1pjt.dxf";
        EXPECT_EQ(host.Transcript().back() == opened, std::string(button) == "yes");
    }
}

// A span count outside 1 to 4 makes no drawing and asks nothing.
TEST(DrawingFiles, SpanCountsWithoutAGenerator) {
    struct Case {
        int spans;
        bool unequal;
    };
    for (const Case c : {Case{0, false}, Case{5, false}}) {
        SCOPED_TRACE(c.spans);
        OneSpanProject project;
        g_spanCount = c.spans;
        g_unequalSpans = c.unequal ? 1 : 0;
        RecordingDxf rec;
        platform::HeadlessHost host;
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        EXPECT_TRUE(rec.Calls().empty());
        EXPECT_TRUE(host.Messages().empty());
    }
}

// A drawing that cannot be created is reported by its path, and the
// command ends without a question: the structure drawing is not made
// without its layout drawing (it would count the slab bars of no layout),
// and a failed structure drawing takes back the layout drawing the command
// had made. A command that fails for a reason outside the data leaves the
// folder as it found it.
TEST(DrawingFiles, FileThatCannotBeCreated) {
    BindWriterOnce();
    OneSpanFrame frame;
    frame.layout = "ZH";
    frame.AF = 75;
    for (const char* blocked : {"1zjt.dxf", "1pjt.dxf"}) {
        SCOPED_TRACE(blocked);
        OneSpanProject project(frame);
        // A folder of the drawing's name: the file cannot be opened for writing.
        std::filesystem::create_directory(blocked);
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(Locked(blocked)) + "\n");
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(std::filesystem::is_regular_file("1pjt.dxf"));
        EXPECT_FALSE(std::filesystem::is_regular_file("1zjt.dxf"));
    }
}

// A project folder deep in Chinese-named folders, its drawing path longer
// than the 95 characters the Windows program's buffers held and than the
// 260 of Windows itself: the drawing opens there as anywhere else.
TEST(DrawingFiles, LongPath) {
    OneSpanProject project;
    RecordingDxf rec;
    platform::HeadlessHost host;
    std::string folder = g_projectBasePath;
    for (int level = 0; level < 7; ++level) folder += "/地道桥项目资料文件夹第" + std::to_string(level) + "层";
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    g_projectBasePath = folder + "/地道桥";
    ASSERT_GT(g_projectBasePath.size() + std::string("/1pjt").size(), 260u);
    CRebarDrawing dwg(g_projectBasePath);
    EXPECT_FALSE(dwg.OpenDrawingDxf("pjt"));
    EXPECT_TRUE(host.Finished()) << host.Error();
    ASSERT_EQ(rec.Calls("OPEN").size(), 1u);
    EXPECT_EQ(rec.Calls("OPEN")[0].text, g_projectBasePath + "/1pjt");
}
