#include <gtest/gtest.h>

#include "app/command_rules.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/site_works_files.h"
#include "platform/format.h"
#include "tests/app/started_program.h"

namespace {

// A project of the given kind with its structure data and materials entered
// through the dialogs, at the given skew angle.
std::string ProjectWithData(const char* name, int kind, double angle) {
    const int dialog[] = {0, 131, 130, 134, 148, 119};
    std::string s =
        platform::StrFormat("command 32798\nfile %s.zum\ndialog 142\nclick %d\nok\n", name, 1067 + kind);
    s += platform::StrFormat("command 42784\ndialog %d\nset 1012 %g\nset 1013 12000\nset 1021 8600\n"
                             "set 1023 6400\nset 1275 700\nset 1276 800\nset 1328 700\nok\nmessage 材料特性的数据不存在！*\n",
                             dialog[kind], angle);
    return s + "command 42785\ndialog 195\nok\nmessage 底板荷载特性的数据不存在！*\n";
}

using CommandTable = StartedProgram;

}  // namespace

// Without a project only the commands that need none stay enabled; the
// data commands reach their dialogs once a project is open.
TEST_F(CommandTable, NoProjectThenEachKind) {
    for (int id : {42784, 42785, 42786, 42788, 42789, 42787, 32789, 32790, 32826, 32827, 32832, 32833})
        EXPECT_FALSE(DocumentCommandEnabled(id)) << id;
    for (int id : {32814, 32815, 32816, 32782, 32783, 32781, 32798})
        EXPECT_TRUE(DocumentCommandEnabled(id)) << id;
    Run("expect-disabled 42784\nexpect-disabled 42788\nexpect-enabled 32798\nexpect-enabled 32782\n"
        "expect-enabled 57601\nexpect-disabled 32801\n");

    const int dialog[] = {0, 131, 130, 134, 148, 119};
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        Run(platform::StrFormat("command 32798\nfile k%d.zum\ndialog 142\nclick %d\nok\n", kind, 1067 + kind));
        Run(platform::StrFormat("expect-enabled 42784\ncommand 42784\ndialog %d\ncancel\n", dialog[kind]));
        Run("command 42785\ndialog 195\ncancel\ncommand 42786\ndialog 197\ncancel\n"
            "command 42788\ndialog 162\ncancel\n");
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
        EXPECT_EQ(DocumentCommandEnabled(32832), c.obtuse);
    }
    EXPECT_TRUE(DocumentCommandEnabled(32826));
    EXPECT_TRUE(DocumentCommandEnabled(32829));
    EXPECT_TRUE(DocumentCommandEnabled(32833));
    EXPECT_FALSE(DocumentCommandEnabled(32827));
    GeneralDrawingData gt;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    EXPECT_FALSE(DocumentCommandEnabled(32830));   // f1 = 0: not built by jacking
    gt.f1 = 1;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    for (int id : {32827, 32830, 32828, 32831}) EXPECT_TRUE(DocumentCommandEnabled(id)) << id;
    platform::RemoveFile(MaterialFilePath());   // no material data: no summary
    for (int id : {32826, 32827, 32831}) EXPECT_FALSE(DocumentCommandEnabled(id)) << id;
}

// A confirmed data dialog regenerates the mesh and repaints; Cancel does not.
TEST_F(CommandTable, DataCommandsRepaintAfterOkOnly) {
    Run(ProjectWithData("three", 3, 90));
    const int repaints = host.Repaints();
    Run("command 42785\ndialog 195\ncancel\n");
    EXPECT_EQ(host.Repaints(), repaints);
    Run("command 42785\ndialog 195\nok\nmessage 底板荷载特性的数据不存在！*\n");
    EXPECT_GT(host.Repaints(), repaints);
}
