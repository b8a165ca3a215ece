// The site-works commands of the ninth popup, played through the program:
// the pit data written by the command after OK only, the retaining wall's
// own file and the obtuse-corner bars' refusal without a rebar design.
#include <string>

#include "core/project_paths.h"
#include "core/site_works_files.h"
#include "platform/file_system.h"
#include "site_works/obtuse_bar_command.h"
#include "tests/app/started_program.h"
#include "tests/common/temp_dir.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"

using SiteWorksCommands = StartedProgram;

TEST_F(SiteWorksCommands, NinthPopup) {
    Run("expect-disabled ID_EDIT_PIT\nexpect-disabled ID_OBTUSE_BARS\nexpect-disabled ID_RETAINING_WALL\n"
        "command ID_NEW_PROJECT\nfile bridge.zum\ndialog 142\nclick 1068\nok\n");
    platform::WriteTextFile(StructureFilePath(), PlainStructure(1, "150.00"));
    platform::WriteTextFile(MaterialFilePath(), SampleProject().materials);
    GeneralDrawingData gt;
    gt.f1 = 1;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    Run("expect-enabled ID_EDIT_PIT\nexpect-enabled ID_OBTUSE_BARS\nexpect-enabled ID_RETAINING_WALL\n");

    // The pit data reach "zum.KJ" through the command, after OK only.
    Run("command ID_EDIT_PIT\ndialog 138\nset 1076 5\ncancel\n");
    EXPECT_FALSE(platform::FileExists(SiteWorksFilePath("zum.KJ")));
    Run("command ID_EDIT_PIT\ndialog 138\nselect 1084 1\nset 1076 5\nok\n");
    EXPECT_EQ(zum::test::ReadBytes(platform::NativePath(SiteWorksFilePath("zum.KJ"))),
              "        1,        0,   0.5000,   5.0000,   3.2000,   1.0000,   1.5000,   1.5000,   1.5000,2000.0000");
    Run("command ID_EDIT_PIT\ndialog 138\nexpect 1076 5\nexpect-sel 1084 1\nexpect-sel 1087 0\ncancel\n");

    // The retaining wall keeps its own file beside the project folder.
    Run("command ID_RETAINING_WALL\ndialog 209\nset 1022 4\nclose\n");
    EXPECT_EQ(zum::test::ReadBytes(RetainingWallFilePath()).substr(0, 5), "4.00,");

    Run("command ID_OBTUSE_BARS\nmessage " + ScriptText(zum::site_works::kNoRebarDesign) + "\n");

    // The obtuse-corner bars are offered for a skew of more than 15 degrees
    // either way: at 120 (the mirror of 60), not at 100 (of 80) nor at 75.
    struct AngleCase {
        const char* angle;
        bool offered;
    };
    for (const AngleCase c : {AngleCase{"120.00", true}, AngleCase{"105.00", false}, AngleCase{"100.00", false},
                              AngleCase{"075.00", false}, AngleCase{"074.00", true}, AngleCase{"106.00", true}}) {
        SCOPED_TRACE(c.angle);
        platform::WriteTextFile(StructureFilePath(), PlainStructure(1, c.angle));
        Run(std::string(c.offered ? "expect-enabled" : "expect-disabled") + " ID_OBTUSE_BARS\n");
    }
}
