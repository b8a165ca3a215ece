#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "app/command_rules.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/site_works_files.h"
#include "platform/application.h"
#include "platform/command.h"
#include "platform/dialog_template.h"
#include "platform/format.h"
#include "resources/command_ids.h"
#include "tests/app/started_program.h"

namespace {

// A project of the given kind with its structure data and materials entered
// through the dialogs, at the given skew angle.
std::string ProjectWithData(const char* name, int kind, double angle) {
    const int dialog[] = {0, 131, 130, 134, 148, 119};
    std::string s =
        platform::StrFormat("command ID_NEW_PROJECT\nfile %s.zum\ndialog 142\nclick %d\nok\n", name, 1067 + kind);
    // Every slab and wall the type has gets a thickness, every span an
    // opening, and the bars their spacing and cover.
    std::string walls;
    if (kind >= 2) walls += "set 1329 700\n";
    if (kind >= 4) walls += "set 1330 700\n";
    if (kind == 3 || kind == 4) walls += "set 1029 3000\n";
    if (kind == 5) walls += "set 1277 700\nset 1278 800\nset 1022 4300\n";
    s += platform::StrFormat("command ID_STRUCTURE_DATA\ndialog %d\nset 1012 %g\nset 1013 12000\nset 1021 %d\n"
                             "set 1023 6400\nset 1275 700\nset 1276 800\nset 1328 700\nset 1036 100\n"
                             "set 1037 100\nset 1038 40\n%sok\n"
                             "message 材料特性的数据不存在！*\n",
                             dialog[kind], angle, kind == 4 ? 12000 : 8600, walls.c_str());
    return s + "command ID_MATERIAL_DATA\ndialog 195\nok\nmessage 底板荷载特性的数据不存在！*\n";
}

using CommandTable = StartedProgram;

}  // namespace

// Without a project only the commands that need none stay enabled; the
// data commands reach their dialogs once a project is open.
TEST_F(CommandTable, NoProjectThenEachKind) {
    for (int id : {ID_STRUCTURE_DATA, ID_MATERIAL_DATA, ID_TOP_LOAD_DATA, ID_BOTTOM_LOAD_DATA, ID_MAIN_BAR_AREAS,
                   ID_DISTRIBUTION_BAR_AREAS, ID_REBAR_DESIGN, ID_REBAR_DRAWINGS, ID_EDIT_GENERAL_DRAWING,
                   ID_EDIT_CUTTING_EDGE, ID_OBTUSE_BARS, ID_RETAINING_WALL})
        EXPECT_FALSE(DocumentCommandEnabled(id)) << id;
    for (int id : {ID_INPUT_REPORT, ID_RESULT_REPORT, ID_DEFLECTION_REPORT, ID_SPAN_SETUP, ID_PATH_SETTINGS, ID_AUTOCAD,
                   ID_NEW_PROJECT})
        EXPECT_TRUE(DocumentCommandEnabled(id)) << id;
    Run("expect-disabled ID_STRUCTURE_DATA\nexpect-disabled ID_BOTTOM_LOAD_DATA\nexpect-enabled ID_NEW_PROJECT\n"
        "expect-enabled ID_SPAN_SETUP\n"
        "expect-enabled ID_FILE_OPEN\nexpect-disabled ID_TOOLBAR_UNUSED\n");

    const int dialog[] = {0, 131, 130, 134, 148, 119};
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        Run(platform::StrFormat("command ID_NEW_PROJECT\nfile k%d.zum\ndialog 142\nclick %d\nok\n", kind, 1067 + kind));
        Run(platform::StrFormat("expect-enabled ID_STRUCTURE_DATA\ncommand ID_STRUCTURE_DATA\ndialog %d\ncancel\n",
                                dialog[kind]));
        Run("command ID_MATERIAL_DATA\ndialog 195\ncancel\ncommand ID_TOP_LOAD_DATA\ndialog 197\ncancel\n"
            "command ID_BOTTOM_LOAD_DATA\ndialog 162\ncancel\n");
    }
    EXPECT_FALSE(platform::FileExists(dir / "k1.pjs"));   // Cancel writes nothing
}

// The ninth popup: the general drawing needs the structure data, the cutting
// edge and the working pit also a general drawing of a jacked bridge, the
// obtuse-corner bars a skew below 75 degrees.
TEST_F(CommandTable, NinthPopupRules) {
    struct Case {
        double angle;
        bool obtuse;
    };
    int n = 0;
    for (const Case c : {Case{90, false}, Case{80, false}, Case{75, false}, Case{74.9, true}, Case{60, true}}) {
        SCOPED_TRACE(c.angle);
        Run(ProjectWithData(platform::StrFormat("p%d", ++n).c_str(), 1, c.angle));
        EXPECT_EQ(DocumentCommandEnabled(ID_OBTUSE_BARS), c.obtuse);
    }
    EXPECT_TRUE(DocumentCommandEnabled(ID_EDIT_GENERAL_DRAWING));
    EXPECT_TRUE(DocumentCommandEnabled(ID_GENERAL_DRAWING));
    EXPECT_TRUE(DocumentCommandEnabled(ID_RETAINING_WALL));
    EXPECT_FALSE(DocumentCommandEnabled(ID_EDIT_CUTTING_EDGE));
    GeneralDrawingData gt;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    EXPECT_FALSE(DocumentCommandEnabled(ID_CUTTING_EDGE_DRAWING));   // f1 = 0: not built by jacking
    gt.f1 = 1;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    for (int id : {ID_EDIT_CUTTING_EDGE, ID_CUTTING_EDGE_DRAWING, ID_EDIT_PIT, ID_PIT_DRAWING})
        EXPECT_TRUE(DocumentCommandEnabled(id)) << id;
    platform::RemoveFile(MaterialFilePath());   // no material data: no summary
    for (int id : {ID_EDIT_GENERAL_DRAWING, ID_EDIT_CUTTING_EDGE, ID_PIT_DRAWING})
        EXPECT_FALSE(DocumentCommandEnabled(id)) << id;
}

// A confirmed data dialog regenerates the mesh and repaints; Cancel does not.
TEST_F(CommandTable, DataCommandsRepaintAfterOkOnly) {
    Run(ProjectWithData("three", 3, 90));
    const int repaints = host.Repaints();
    Run("command ID_MATERIAL_DATA\ndialog 195\ncancel\n");
    EXPECT_EQ(host.Repaints(), repaints);
    Run("command ID_MATERIAL_DATA\ndialog 195\nok\nmessage 底板荷载特性的数据不存在！*\n");
    EXPECT_GT(host.Repaints(), repaints);
}

// A project whose span type was never chosen: the structure-data command
// says so and asks for the type, then opens that type's dialog; left again
// without a choice, it ends there.
TEST_F(CommandTable, StructureDataAsksForAMissingSpanType) {
    Run("command ID_NEW_PROJECT\nfile open.zum\ndialog 142\nclose\n");
    ASSERT_EQ(g_spanCount, 0);
    Run(std::string("command ID_STRUCTURE_DATA\nmessage ") + kSpanTypeNotSet + "\ndialog 142\nclose\n");
    EXPECT_EQ(g_spanCount, 0);
    Run(std::string("command ID_STRUCTURE_DATA\nmessage ") + kSpanTypeNotSet +
        "\ndialog 142\nclick 1069\nok\ndialog 130\nexpect-caption 双跨地道桥结构尺寸数据\ncancel\n");
    EXPECT_EQ(g_spanCount, 2);
    EXPECT_EQ(zum::test::ReadBytes(dir / "open.zum"), std::string("\x02\0\0\0", 4));
}

// The status bar follows the data: no mesh while a data file is missing,
// and once the fourth dialog is confirmed the mesh is made and the analysis
// is named as the next step; after each it names the file the dialog wrote.
TEST_F(CommandTable, StatusBarSaysWhenTheMeshIsMade) {
    Run(ProjectWithData("status", 1, 90));
    Run(std::string("expect-status ") + platform::ScriptQuote(std::string(kMeshNotReadyStatus) + "*") + "\n");
    Run("command ID_BOTTOM_LOAD_DATA\ndialog 162\nok\nmessage 顶板荷载特性数据不存在！*\n");
    Run(std::string("expect-status ") +
        platform::ScriptQuote(std::string(kMeshNotReadyStatus) + "*已写入 * 个文件：*/status.dhz*") +
        "\n");
    Run("command ID_TOP_LOAD_DATA\ndialog 197\nok\n");
    Run(std::string("expect-status ") + platform::ScriptQuote(std::string(kMeshReadyStatus) + "*status.hz*") +
        "\nexpect-enabled ID_FEM_RUN\n");
}

// The files a command wrote, by folder: each folder once, ending in its
// '/', with the first file's name right after it so that the two read as
// its path, the others after "、"; the next folder after "；". A folder too
// long to leave its first file room (once said as "等另外 2 个", naming
// none) is said by its own name after "…/".
TEST(WrittenFilesStatus, NamesEachFolderOnceBeforeItsFiles) {
    struct Case {
        std::vector<std::string> files;
        std::string before, status;
    };
    std::string deep = "/p";
    for (int level = 0; level < 30; ++level) deep += "/地道桥项目资料";
    for (const Case& c : {Case{{"/p/bridge.hz"}, "", "已写入 1 个文件：/p/bridge.hz"},
                          Case{{"/p/bridge.hz", "/p/bridge/DS", "/p/bridge.cl"}, "好",
                               "好　已写入 3 个文件：/p/bridge.hz、bridge.cl；/p/bridge/DS"},
                          Case{{deep + "/桥.hz", deep + "/桥/DS"}, "",
                               "已写入 2 个文件：…/地道桥项目资料/桥.hz；…/桥/DS"}}) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(platform::WrittenFilesStatus(c.files, c.before), c.status);
    }
}

// A script may give a command by its name or by its number: both run the
// same handler and query the same state, so each pair of scripts below adds
// the same lines to the transcript. A word that is neither stops the script.
TEST_F(CommandTable, ScriptGivesACommandByNameOrByNumber) {
    auto transcriptOf = [this](const std::string& script) {
        const size_t before = host.Transcript().size();
        Run(script);
        return std::vector<std::string>(host.Transcript().begin() + before, host.Transcript().end());
    };
    struct Case {
        const char* byNumber;
        const char* byName;
    };
    const Case cases[] = {
        {"expect-disabled 42784\nexpect-enabled 32798\nexpect-disabled 32801\nexpect-enabled 57601\n",
         "expect-disabled ID_STRUCTURE_DATA\nexpect-enabled ID_NEW_PROJECT\nexpect-disabled ID_TOOLBAR_UNUSED\n"
         "expect-enabled ID_FILE_OPEN\n"},
        {"command 32798\nfile one.zum\ndialog 142\nclick 1068\nok\n", nullptr},
        // No structure data: the steel-area sheets are greyed.
        {"command 42785\ndialog 195\ncancel\nexpect-disabled 42789\n",
         "command ID_MATERIAL_DATA\ndialog 195\ncancel\nexpect-disabled ID_MAIN_BAR_AREAS\n"},
        // No data, no mesh: "显示全图" says that nothing is shown.
        {"command 32818\nmessage 没有显示构件的网格。*\nexpect-unchecked 32818\ncommand 32819\nexpect-checked 32819\n",
         "command ID_DISPLAY_FIT\nmessage 没有显示构件的网格。*\nexpect-unchecked ID_DISPLAY_FIT\n"
         "command ID_DISPLAY_PAN\nexpect-checked ID_DISPLAY_PAN\n"},
        {"command 59393\nexpect-unchecked 59393\ncommand 59393\nexpect-checked 59393\n",
         "command ID_VIEW_STATUS_BAR\nexpect-unchecked ID_VIEW_STATUS_BAR\ncommand ID_VIEW_STATUS_BAR\n"
         "expect-checked ID_VIEW_STATUS_BAR\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byNumber);
        const auto byNumber = transcriptOf(c.byNumber);
        if (c.byName) {
            EXPECT_EQ(transcriptOf(c.byName), byNumber);
        }
    }

    ASSERT_TRUE(host.Script("command ID_NO_SUCH_COMMAND\n"));
    EXPECT_FALSE(host.RunPendingSteps());
    EXPECT_EQ(host.Error(),
              "line 1: command ID_NO_SUCH_COMMAND: no command has the number or name ID_NO_SUCH_COMMAND");
}

// A script's numbers are read checked: a number too large for its field,
// or outside what the step takes, stops the script at its line saying what
// was expected; it never wraps into another command, size or time.
TEST_F(CommandTable, ScriptNumbersAreChecked) {
    struct Case {
        const char* step;
        const char* error;
    };
    for (const Case& c : {
             Case{"command 4294967297", "4294967297 is no command number (0 to 65535)"},
             Case{"command 99999999999999999999999999",
                  "99999999999999999999999999 is no command number (0 to 65535)"},
             Case{"command -1", "-1 is no command number (0 to 65535)"},
             Case{"expect-enabled 65536", "65536 is no command number (0 to 65535)"},
             Case{"resize -5 -5", "width and height from 0 to 32767 pixels expected"},
             Case{"resize 4294967297 600", "width and height from 0 to 32767 pixels expected"},
             Case{"wait -1000", "milliseconds from 0 to 86400000 expected"},
             Case{"wait 99999999999", "milliseconds from 0 to 86400000 expected"},
             Case{"mouse 4294967297 10", "x and y from -32768 to 32767 expected"},
         }) {
        SCOPED_TRACE(c.step);
        platform::HeadlessHost local;
        ASSERT_TRUE(local.Script(std::string(c.step) + "\n"));
        EXPECT_FALSE(local.RunPendingSteps());
        EXPECT_EQ(local.Error(), std::string("line 1: ") + c.step + ": " + c.error);
    }
    Run("resize 0 0\nresize 800 600\nwait 0\nwait 86400000\nmove -20 30\n");
}

// Every command of the menu, the toolbar and the accelerators has a name,
// and each name gives back the number the menu resource holds.
TEST_F(CommandTable, EveryMenuCommandHasAName) {
    std::map<int, std::string> named;
    for (const platform::CommandName& n : zum::resources::CommandNames()) {
        int id = 0;
        EXPECT_TRUE(platform::CommandIdFromWord(n.name, id)) << n.name;
        EXPECT_EQ(id, n.id) << n.name;
        named[n.id] = n.name;
    }
    for (const char* standard : {"ID_FILE_OPEN", "ID_FILE_SAVE", "ID_APP_ABOUT", "ID_APP_EXIT", "ID_CONTEXT_HELP"}) {
        int id = 0;
        EXPECT_TRUE(platform::CommandIdFromWord(standard, id)) << standard;
    }
    const platform::MenuResource* menu = platform::FindMenu(128);
    ASSERT_NE(menu, nullptr);
    std::vector<int> ids(menu->toolbar.begin(), menu->toolbar.end());
    std::function<void(const platform::MenuItem&)> collect = [&](const platform::MenuItem& item) {
        ids.push_back(item.id);
        for (const auto& child : item.children) collect(child);
    };
    for (const auto& popup : menu->popups) collect(popup);
    // The platform's own commands (57344 and above) are named by the platform.
    for (int id : ids) {
        if (id != 0 && id < 57344) {
            EXPECT_EQ(named.count(id), 1u) << id;
        }
    }
    EXPECT_EQ(named.at(32798), "ID_NEW_PROJECT");
    EXPECT_EQ(named.at(32793), "ID_FEM_RUN");
}
