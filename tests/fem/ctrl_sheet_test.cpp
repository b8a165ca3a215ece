// The control-section editor driven headless on a meshed one-span and
// four-span project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "fem/fem_model.h"
#include "fem/ui/ctrl_sheet.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "resources/resources.h"
#include "tests/support/sample_project.h"

namespace {

// The positions, then the mesh they were set for (one span of 10, walls of 5).
const char* const kOneSpanDefaults = "2 3 4 5 0 0 0 0 0 0 0 0 \r\n2 3 5 0 0 0 0 0 \r\n2 3 4 \r\n1,5,10,0\r\n";

// A one-span project meshed with 10 elements per span and 5 per wall, so
// that the default sections are top 1, 2, 3, 4, bottom 1, 2, 4, walls 1, 2, 3.
void Prepare(const TempProject& project, CFemModel& model, platform::HeadlessHost& host) {
    zum::resources::InstallResources();
    SampleProject().WriteTo(project);
    project.WriteBeside(".dfs", "4,5,10,0");
    ASSERT_TRUE(model.GenerateMesh(true)) << host.Error();
}

}  // namespace

TEST(CtrlSheet, EditsEveryPage) {
    TempProject project(1);
    platform::HeadlessHost host;
    CFemModel model;
    Prepare(project, model, host);
    host.Script(
        "sheet\n"
        "expect-title 单跨钢筋截面位置\n"
        "expect-bitmap 1063 136\n"
        "expect-items 1200 \"1|2|3\"\n"
        "expect-sel 1200 1\n"
        "expect-items 1203 \"4|5|6\"\n"
        "expect-enabled 1203\n"
        "expect-disabled 1204\n"
        "expect-disabled 1211\n"
        "select 1200 2\n"
        "page 1\n"
        "expect-bitmap 1063 136\n"
        "expect-items 1261 \"2|3|4\"\n"
        "expect-sel 1261 1\n"
        "expect-disabled 1263\n"
        "select 1261 0\n"
        "page 2\n"
        "expect-bitmap 1063 136\n"
        "expect-items 1308 \"3|4|5\"\n"
        "select 1308 2\n"
        "ok\n");
    EditControlSections(model);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(model.topControlSections, (std::vector<int>{2, 2, 3, 4}));
    EXPECT_EQ(model.bottomControlSections, (std::vector<int>{1, 1, 4}));
    EXPECT_EQ(model.wallControlSections, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(project.Bytes("dgctrl"), "3 3 4 5 0 0 0 0 0 0 0 0 \r\n2 2 5 0 0 0 0 0 \r\n2 3 5 \r\n1,5,10,0\r\n");
    EXPECT_EQ(project.Bytes("dgdft"), kOneSpanDefaults);
}

TEST(CtrlSheet, CancelChangesNothing) {
    TempProject project(1);
    platform::HeadlessHost host;
    CFemModel model;
    Prepare(project, model, host);
    host.Script("sheet\nselect 1200 0\npage 2\nselect 1306 2\ncancel\n");
    EditControlSections(model);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(model.topControlSections, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(model.wallControlSections, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(project.Bytes("dgctrl"), kOneSpanDefaults);
    EXPECT_EQ(project.Bytes("dgdft"), kOneSpanDefaults);
}

// The bottom-slab page never opened keeps its positions.
TEST(CtrlSheet, OnlyTheWallPage) {
    TempProject project(1);
    platform::HeadlessHost host;
    CFemModel model;
    Prepare(project, model, host);
    host.Script("sheet\npage 2\nselect 1306 0\nok\n");
    EditControlSections(model);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(model.topControlSections, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(model.bottomControlSections, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(model.wallControlSections, (std::vector<int>{0, 2, 3}));
}

// A control-section file that cannot be read (missing, damaged, a folder of
// its name) keeps the editor closed, and the engineer is told which file;
// once the editor closed without a word.
TEST(CtrlSheet, UnreadableFileIsNamed) {
    struct Case {
        const char* file;
        const char* damage;   // "remove", "block" or the text written
    };
    const Case cases[] = {{"dgctrl", "remove"}, {"dgdft", "remove"}, {"dgctrl", "block"},
                          {"dgdft", "block"},   {"dgctrl", "2 3\n"}, {"dgdft", "x\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.damage);
        TempProject project(1);
        platform::HeadlessHost host;
        CFemModel model;
        Prepare(project, model, host);
        project.Remove(c.file);
        if (std::string(c.damage) == "block")
            project.Block(c.file);
        else if (std::string(c.damage) != "remove")
            project.Put(c.file, c.damage);
        host.Script("message " +
                    platform::ScriptQuote(platform::StrFormat(kControlSectionFileUnreadable,
                                                              (project.Base() + "/" + c.file).c_str()) +
                                          kControlSectionsNotEditable) +
                    "\n");
        EditControlSections(model);
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
}

// Edited positions that cannot be stored are named, and the mesh is not
// made again: the analysis keeps designing the positions in "dgctrl", the
// ones the editor shows next time. Once the edit was lost without a word.
TEST(CtrlSheet, UnwritableFileIsNamed) {
    TempProject project(1);
    platform::HeadlessHost host;
    CFemModel model;
    Prepare(project, model, host);
    project.Block("dgctrl.zumtmp");   // the new text cannot be put beside the file
    host.Script("sheet\nselect 1200 2\nok\nmessage " +
                platform::ScriptQuote(WriteFailedMessage(project.Base() + "/dgctrl")) + "\n");
    EditControlSections(model);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(project.Bytes("dgctrl"), kOneSpanDefaults);
}

// A position stored by hand that the combo does not offer is kept on OK.
TEST(CtrlSheet, KeepsAPositionNotOffered) {
    TempProject project(1);
    platform::HeadlessHost host;
    CFemModel model;
    Prepare(project, model, host);
    model.topControlSections = {1, 2, 3, 8};
    model.WriteControlSections();
    host.Script("sheet\nexpect-sel 1203 -1\nok\n");
    EditControlSections(model);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(model.topControlSections, (std::vector<int>{1, 2, 3, 8}));
}

TEST(CtrlSheet, FourSpans) {
    TempProject project(4);
    platform::HeadlessHost host;
    zum::resources::InstallResources();
    SampleProject sample;
    sample.structure = PlainStructure(4);
    sample.WriteTo(project);
    project.WriteBeside(".dfs", "4,5,10,12");
    CFemModel model;
    ASSERT_TRUE(model.GenerateMesh(true));
    host.Script(
        "sheet\n"
        "expect-title 四跨钢筋截面位置\n"
        "expect-bitmap 1063 153\n"
        "expect-enabled 1211\n"
        "expect-items 1211 \"20|21|22\"\n"
        "page 1\n"
        "expect-enabled 1267\n"
        "expect-items 1267 \"20|21|22\"\n"
        "ok\n");
    EditControlSections(model);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(model.topControlSections,
              (std::vector<int>{1, 2, 4, 7, 8, 11, 12, 15, 16, 17, 19, 20}));
}
