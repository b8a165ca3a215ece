// The two cutting-edge commands of the menu: offered once a project with
// structure data has the general drawing of a jacked bridge; the edit
// command writes "zum.RJ" after OK only, the drawing command writes the sheet.
#include <gtest/gtest.h>

#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/site_works_files.h"
#include "cutting_edge/ui/cutting_edge_dlg.h"
#include "platform/text_file.h"
#include "tests/app/started_program.h"
#include "tests/cutting_edge/sample_design.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"

using CuttingEdgeCommands = StartedProgram;

TEST_F(CuttingEdgeCommands, EditThenDraw) {
    Run("command ID_NEW_PROJECT\nfile bridge.zum\ndialog 142\nclick 1068\nok\n");
    SampleProject sample;
    sample.structure = PlainStructure(1, "060.00");
    platform::WriteTextFile(StructureFilePath(), sample.structure);
    platform::WriteTextFile(MaterialFilePath(), sample.materials);
    Run("expect-disabled ID_EDIT_CUTTING_EDGE\nexpect-disabled ID_CUTTING_EDGE_DRAWING\n");
    ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing(60, 0)));
    Run("expect-enabled ID_EDIT_CUTTING_EDGE\nexpect-enabled ID_CUTTING_EDGE_DRAWING\n");

    // Cancel writes nothing; OK writes the dialog's values, scale index 0.
    Run("command ID_EDIT_CUTTING_EDGE\ndialog 207\nset 1024 20\ncancel\n");
    EXPECT_FALSE(platform::FileExists(SiteWorksFilePath("zum.RJ")));
    Run("command ID_EDIT_CUTTING_EDGE\ndialog 207\nset 1024 20\nclick 1069\nselect 1092 3\nset 1107 125\nok\n");
    CuttingEdgeData rj;
    rj.scaleIndex = 9;
    ASSERT_TRUE(ReadCuttingEdgeData(rj));
    EXPECT_EQ(rj.o1, 20);
    EXPECT_EQ(rj.s1, 100);     // the structure's slab bar spacing
    EXPECT_EQ(rj.l8, 64);      // the first bar from it
    EXPECT_EQ(rj.simplified, 0);
    EXPECT_EQ(rj.o93Index, 3);
    EXPECT_EQ(rj.s92, 125);
    EXPECT_EQ(rj.scaleIndex, 0);

    Run("command ID_CUTTING_EDGE_DRAWING\nmessage " + ScriptText(kOpenDrawingQuestion) + " no\n");
    EXPECT_TRUE(platform::FileExists(CuttingEdgeDrawingBaseName() + ".dxf"));
}
