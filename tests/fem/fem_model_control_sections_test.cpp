// Control sections: the defaults by span count, the files "dgctrl" and
// "dgdft", and when a generation keeps or resets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "fem/control_section_mesh.h"
#include "fem/fem_model.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "tests/support/sample_project.h"

namespace {

CFemModel ModelWithDivisions(int edge, int middle, int wall) {
    CFemModel model;
    model.spanDivisions[0] = edge;
    model.spanDivisions[1] = middle;
    model.wallDivisions = wall;
    return model;
}

}  // namespace

// Default element rows (0-based), and both files holding them 1-based.
TEST(ControlSections, DefaultsBySpanCount) {
    struct Case {
        int spans, n, m, w;
        std::vector<int> top, bottom, walls;
    };
    const Case cases[] = {
        {1, 10, 0, 5, {1, 2, 3, 4}, {1, 2, 4}, {1, 2, 3}},
        {2, 10, 10, 6, {1, 2, 3, 4, 5, 7, 8}, {1, 2, 4, 7, 8}, {1, 3, 4}},
        {3, 10, 8, 5, {1, 2, 4, 7, 8, 11, 12, 13, 14}, {1, 4, 8, 11, 12, 13}, {1, 2, 3}},
        // An odd edge span: the strip on the centre line is designed.
        {1, 9, 0, 5, {1, 2, 3, 4}, {1, 2, 4}, {1, 2, 3}},
        {2, 9, 9, 5, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 4, 6, 7}, {1, 2, 3}},
        // The second of four spans: three strips about its peak on the top
        // slab, the peak and the strip after it on the bottom slab.
        {4, 10, 12, 5, {1, 2, 4, 7, 8, 11, 12, 15, 16, 17, 19, 20}, {1, 4, 8, 11, 12, 16, 17, 20}, {1, 2, 3}},
        {2, 16, 16, 5, {1, 2, 4, 5, 6, 13, 14}, {1, 2, 7, 13, 14}, {1, 2, 3}},
        {3, 16, 10, 5, {1, 2, 6, 13, 14, 17, 18, 19, 20}, {1, 7, 14, 17, 18, 20}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans");
        TempProject project(c.spans);
        CFemModel model = ModelWithDivisions(c.n, c.m, c.w);
        model.SetDefaultControlSections();
        EXPECT_EQ(model.topControlSections, c.top);
        EXPECT_EQ(model.bottomControlSections, c.bottom);
        EXPECT_EQ(model.wallControlSections, c.walls);

        std::string text;
        for (size_t i = 0; i < 12; ++i) text += std::to_string(i < c.top.size() ? c.top[i] + 1 : 0) + " ";
        text += "\r\n";
        for (size_t i = 0; i < 8; ++i) text += std::to_string(i < c.bottom.size() ? c.bottom[i] + 1 : 0) + " ";
        text += "\r\n";
        for (int p : c.walls) text += std::to_string(p + 1) + " ";
        text += "\r\n";
        // The mesh they were set for: spans, wall, edge and middle divisions.
        text += std::to_string(c.spans) + "," + std::to_string(c.w) + "," + std::to_string(c.n) + "," +
                std::to_string(c.spans >= 3 ? c.m : 0) + "\r\n";
        EXPECT_EQ(project.Bytes("dgctrl"), text);
        EXPECT_EQ(project.Bytes("dgdft"), text);
    }
}

// Every mesh the division dialog accepts: no strip is designed twice, and a
// span whose moments are symmetric has its middle strip designed.
TEST(ControlSections, DefaultsNeverRepeatAStripAndHoldTheMiddle) {
    for (int spans = 1; spans <= 4; ++spans)
        for (int n = 8; n <= 13; ++n)
            for (int m = 8; m <= 13; ++m)
                for (int w = 5; w <= 8; ++w) {
                    SCOPED_TRACE(testing::Message() << spans << " spans, n " << n << ", m " << m << ", w " << w);
                    TempProject project(spans);
                    CFemModel model = ModelWithDivisions(n, spans >= 3 ? m : 0, w);
                    model.SetDefaultControlSections();
                    for (const std::vector<int>* list :
                         {&model.topControlSections, &model.bottomControlSections, &model.wallControlSections})
                        for (size_t i = 1; i < list->size(); ++i) EXPECT_LT((*list)[i - 1], (*list)[i]);
                    auto holds = [](const std::vector<int>& list, int strip) {
                        return std::find(list.begin(), list.end(), strip) != list.end();
                    };
                    if (spans == 1) {
                        EXPECT_TRUE(holds(model.topControlSections, (n - 1) / 2));
                        EXPECT_TRUE(holds(model.bottomControlSections, (n - 1) / 2));
                    }
                    if (spans == 3) {
                        EXPECT_TRUE(holds(model.topControlSections, n + (m - 1) / 2));
                        EXPECT_TRUE(holds(model.bottomControlSections, n + (m - 1) / 2));
                    }
                }
}

TEST(ControlSections, OneSpanFileBytes) {
    TempProject project(1);
    CFemModel model = ModelWithDivisions(10, 0, 5);
    model.SetDefaultControlSections();
    // The positions, then the mesh they were set for: one span of 10
    // elements, walls of 5.
    EXPECT_EQ(project.Bytes("dgctrl"), "2 3 4 5 0 0 0 0 0 0 0 0 \r\n2 3 5 0 0 0 0 0 \r\n2 3 4 \r\n1,5,10,0\r\n");
}

TEST(ControlSections, ReadBack) {
    TempProject project(1);
    CFemModel model = ModelWithDivisions(10, 0, 5);
    EXPECT_FALSE(model.ReadControlSections());
    EXPECT_FALSE(model.ReadDefaultControlSections(nullptr, nullptr, nullptr));

    model.SetDefaultControlSections();
    model.topControlSections = {2, 2, 3, 5};
    model.WriteControlSections();
    CFemModel other = ModelWithDivisions(10, 0, 5);
    ASSERT_TRUE(other.ReadControlSections());
    EXPECT_EQ(other.topControlSections, (std::vector<int>{2, 2, 3, 5}));
    EXPECT_EQ(other.bottomControlSections, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(other.wallControlSections, (std::vector<int>{1, 2, 3}));

    int top[12] = {}, bottom[8] = {}, wall[3] = {};
    EXPECT_TRUE(other.ReadDefaultControlSections(nullptr, nullptr, nullptr));
    ASSERT_TRUE(other.ReadDefaultControlSections(top, bottom, wall));
    EXPECT_EQ(std::vector<int>(top, top + 5), (std::vector<int>{2, 3, 4, 5, 0}));
    EXPECT_EQ(std::vector<int>(bottom, bottom + 3), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(std::vector<int>(wall, wall + 3), (std::vector<int>{2, 3, 4}));
}

// A file cut short is not read as positions nobody chose.
TEST(ControlSections, DamagedFileIsNotRead) {
    TempProject project(1);
    platform::WriteTextFile("dgctrl", "2 3 4 5 0 0 0 0 0 0 0 0 \n2 3\n");
    CFemModel model = ModelWithDivisions(10, 0, 5);
    model.topControlSections = {7, 7, 7, 7};
    EXPECT_FALSE(model.ReadControlSections());
    EXPECT_EQ(model.topControlSections, (std::vector<int>{7, 7, 7, 7}));
}

// A generation without reset keeps the stored sections, also when the
// defaults file is missing (it is written anew and the engineer's sections
// stay: they were once replaced by the defaults without a word); with reset,
// or when "dgctrl" is missing, the defaults.
TEST(ControlSections, GenerationKeepsOrResets) {
    struct Case {
        const char* note;
        bool reset;
        const char* removed;   // file removed before the generation
        bool kept;
    };
    const Case cases[] = {
        {"kept", false, nullptr, true},
        {"reset", true, nullptr, false},
        {"no defaults file", false, "dgdft", true},
        {"no current file", false, "dgctrl", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        TempProject project(1);
        SampleProject().WriteTo(project);
        project.WriteBeside(".dfs", "4,5,10,0");
        platform::HeadlessHost host;
        CFemModel model;
        ASSERT_TRUE(model.GenerateMesh(true));
        model.topControlSections = {2, 2, 3, 5};
        model.WriteControlSections();
        if (c.removed) project.Remove(c.removed);

        // A reset gives up the changed positions, and says so.
        if (c.reset)
            host.Script("message " +
                        platform::ScriptQuote(platform::StrFormat(
                            kControlSectionsReset, platform::NativePath(EnterProjectFolder() + "dgctrl").c_str())) +
                        "\n");
        ASSERT_TRUE(model.GenerateMesh(c.reset));
        const std::vector<int> expected = c.kept ? std::vector<int>{2, 2, 3, 5} : std::vector<int>{1, 2, 3, 4};
        EXPECT_EQ(model.topControlSections, expected);
        CFemModel reader;
        reader.topControlCount = 4;
        reader.bottomControlCount = 3;
        ASSERT_TRUE(reader.ReadControlSections());
        EXPECT_EQ(reader.topControlSections, expected);
        EXPECT_EQ(project.Bytes("dgdft"), "2 3 4 5 0 0 0 0 0 0 0 0 \r\n2 3 5 0 0 0 0 0 \r\n2 3 4 \r\n1,5,10,0\r\n");
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
}

// Control sections belong to their mesh. A mesh division file changed
// outside its dialog (or a folder copied from another project) once had the
// old positions applied to the new mesh: one span set for 10 elements and
// opened with 16 kept sections 1 to 4, the mid-span undesigned. Positions
// set for another mesh are replaced by the defaults, with a message naming
// the file; a file of an older project, which records no mesh, is kept when
// the defaults file beside it still holds this mesh's defaults, or when
// there is no defaults file and its positions lie in this mesh (and then
// records the mesh), and replaced otherwise; either is said. A reset by a
// data dialog says so only when the engineer had changed the positions.
TEST(ControlSections, SectionsBelongToTheirMesh) {
    const std::string oldDefaults = "2 3 4 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n";
    const std::string edited = "3 3 4 6 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n";
    struct Case {
        const char* note;
        std::string dgctrl, dgdft;   // as found when the project opens
        const char* reopened;        // the mesh division file then
        const char* message;         // nullptr: none
        std::vector<int> top;        // 0-based, after the generation
    };
    const Case cases[] = {
        {"set for another mesh", edited + "1,5,10,0\n", oldDefaults + "1,5,10,0\n", "4,5,16,0",
         kControlSectionsOtherMesh, {1, 2, 6, 7}},
        {"set for this mesh", edited + "1,5,10,0\n", oldDefaults + "1,5,10,0\n", "4,5,10,0", nullptr, {2, 2, 3, 5}},
        {"older file, defaults of this mesh", edited, oldDefaults, "4,5,10,0", kControlSectionsMeshUnknownKept,
         {2, 2, 3, 5}},
        {"older file, defaults of another mesh", edited, oldDefaults, "4,5,16,0",
         kControlSectionsMeshUnknownReplaced, {1, 2, 6, 7}},
        // Without a defaults file nothing says the mesh changed: positions
        // that lie in this mesh, as many as the frame has, are kept.
        {"older file, no defaults file, positions in this mesh", edited, "", "4,5,16,0",
         kControlSectionsMeshUnknownFitKept, {2, 2, 3, 5}},
        {"older file, no defaults file, positions of more spans",
         "3 3 4 6 8 9 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n", "", "4,5,16,0",
         kControlSectionsMeshUnknownReplaced, {1, 2, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        TempProject project(1);
        SampleProject().WriteTo(project);
        project.WriteBeside(".dfs", c.reopened);
        platform::WriteTextFile("dgctrl", c.dgctrl);
        if (!c.dgdft.empty()) platform::WriteTextFile("dgdft", c.dgdft);
        platform::HeadlessHost host;
        const std::string file = platform::NativePath(EnterProjectFolder() + "dgctrl");
        const std::string current =
            std::string("1跨，边跨") + (std::string(c.reopened) == "4,5,16,0" ? "16" : "10") + "等分，竖墙5等分";
        std::string message;
        if (c.message == kControlSectionsOtherMesh)
            message = platform::StrFormat(c.message, file.c_str(), "1跨，边跨10等分，竖墙5等分", current.c_str());
        else if (c.message)
            message = platform::StrFormat(c.message, file.c_str(), current.c_str());
        if (c.message) host.Script("message " + platform::ScriptQuote(message) + "\n");
        CFemModel model;
        ASSERT_TRUE(model.GenerateMesh(false));
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(model.topControlSections, c.top);
        // Both files now record the mesh; the analysis reads what it uses.
        CFemModel reader;
        reader.topControlCount = 4;
        reader.bottomControlCount = 3;
        reader.spanDivisions[0] = model.spanDivisions[0];
        reader.wallDivisions = 5;
        ASSERT_TRUE(reader.ReadControlSections());
        EXPECT_EQ(reader.topControlSections, c.top);
        const std::string mesh = std::string("1,5,") + (std::string(c.reopened) == "4,5,16,0" ? "16" : "10") + ",0\r\n";
        EXPECT_EQ(project.Bytes("dgctrl").substr(project.Bytes("dgctrl").size() - mesh.size()), mesh);
        EXPECT_EQ(project.Bytes("dgdft").substr(project.Bytes("dgdft").size() - mesh.size()), mesh);
    }

    // A reset by a data dialog: said when the positions had been changed,
    // silent when they were the defaults.
    for (const bool changed : {true, false}) {
        SCOPED_TRACE(changed ? "reset of changed positions" : "reset of the defaults");
        TempProject project(1);
        SampleProject().WriteTo(project);
        project.WriteBeside(".dfs", "4,5,10,0");
        platform::WriteTextFile("dgctrl", (changed ? edited : oldDefaults) + "1,5,10,0\n");
        platform::WriteTextFile("dgdft", oldDefaults + "1,5,10,0\n");
        platform::HeadlessHost host;
        if (changed)
            host.Script("message " +
                        platform::ScriptQuote(platform::StrFormat(
                            kControlSectionsReset, platform::NativePath(EnterProjectFolder() + "dgctrl").c_str())) +
                        "\n");
        CFemModel model;
        ASSERT_TRUE(model.GenerateMesh(true));
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(model.topControlSections, (std::vector<int>{1, 2, 3, 4}));
    }
}

// A control-section file that is there but cannot be read (a folder of its
// name) is neither taken for missing nor written over: it is named, and for
// "dgctrl" this run uses the defaults.
TEST(ControlSections, UnreadableFileIsReportedAndKept) {
    for (const char* name : {"dgctrl", "dgdft"}) {
        SCOPED_TRACE(name);
        TempProject project(1);
        SampleProject().WriteTo(project);
        project.WriteBeside(".dfs", "4,5,10,0");
        {
            platform::HeadlessHost host;
            CFemModel model;
            ASSERT_TRUE(model.GenerateMesh(true));
        }
        project.Remove(name);
        project.Block(name);
        platform::HeadlessHost host;
        const std::string defaultsUsed =
            std::string(name) == "dgctrl" ? std::string("\\n") + kControlSectionsDefaultUsed : "";
        host.Script("message \"无法读取控制截面文件：\\n*" + std::string(name) + defaultsUsed + "\"\n");
        CFemModel model;
        EXPECT_TRUE(model.GenerateMesh(false));
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(model.topControlSections, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_TRUE(std::filesystem::is_directory(project.Base() + "/" + name));
    }
}

// A damaged or out-of-range "dgctrl" or "dgdft" (a position 0, -1 or beyond
// the mesh, a word, a line missing, a line after the mesh line) is named with
// its line when the mesh is generated; the file stays as it was, and this run
// uses the defaults: positions beyond the mesh are never analysed to a
// success message, and a line too many is never passed over in silence.
TEST(ControlSections, DamagedFileIsReportedKeptAndTheDefaultsUsed) {
    struct Case {
        const char* file;
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"dgctrl", "2 3 4 5 0 0 0 0 0 0 0 0 \n2 3\n2 3 4 \n", 2},
        {"dgctrl", "2 3 4 999 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n", 1},
        {"dgctrl", "0 3 4 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n", 1},
        {"dgctrl", "2 3 4 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 -1 4 \n", 3},
        {"dgctrl", "2 3 4 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 6 \n", 3},
        {"dgctrl", "2147483647 3 4 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n", 1},
        {"dgctrl", "2 3 nan 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n", 1},
        {"dgdft", "x\n", 1},
        // The mesh line: four whole numbers of a mesh there can be.
        {"dgctrl", "2 3 4 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n-1,5,10,0\n", 4},
        {"dgctrl", "2 3 4 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n1,5,ten,0\n", 4},
        {"dgdft", "2 3 4 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n1,5,10\n", 4},
        {"dgctrl", "2 3 4 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n1,5,10,0\n2 3 4\n", 5},
        {"dgctrl", "2 3 4 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n1,5,10,0\n\n \n0\n", 7},
        {"dgdft", "2 3 4 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n1,5,10,0\nx\n", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        TempProject project(1);
        SampleProject().WriteTo(project);
        project.WriteBeside(".dfs", "4,5,10,0");
        {
            platform::HeadlessHost host;
            CFemModel model;
            ASSERT_TRUE(model.GenerateMesh(true));
            EXPECT_TRUE(host.Finished()) << host.Error();
        }
        platform::WriteBinaryFile(c.file, c.text);
        platform::HeadlessHost host;
        // Only for "dgctrl" does the run fall back to the defaults.
        const std::string defaultsUsed =
            std::string(c.file) == "dgctrl" ? std::string("\\n") + kControlSectionsDefaultUsed : "";
        host.Script("message \"数据文件第" + std::to_string(c.line) + "行无法识别：\\n*" + c.file +
                    "\\n*该行起的数据没有读入。" + defaultsUsed + "\"\n");
        CFemModel model;
        EXPECT_TRUE(model.GenerateMesh(false));
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(model.topControlSections, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(model.wallControlSections, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(project.Bytes(c.file), c.text);
    }
}
