// The document's commands of the reinforcement design, played through the
// program: the rebar design dialog needs an open project and the analysis'
// areas; the steel-area sheets need the structure data too (without them
// the sheets once ended in nothing), and are greyed until they are there.
#include "app/analysis_results.h"
#include "core/analysis_inputs.h"
#include "core/project_paths.h"
#include "tests/app/started_program.h"
#include "tests/design/design_project.h"

using DesignCommands = StartedProgram;

TEST_F(DesignCommands, SheetsAndDesignDialog) {
    Run("expect-disabled ID_MAIN_BAR_AREAS\nexpect-disabled ID_DISTRIBUTION_BAR_AREAS\n"
        "expect-disabled ID_REBAR_DESIGN\n"
        "command ID_NEW_PROJECT\nfile bridge.zum\ndialog 142\nclick 1069\nok\n"
        "expect-disabled ID_MAIN_BAR_AREAS\nexpect-disabled ID_DISTRIBUTION_BAR_AREAS\nexpect-enabled ID_REBAR_DESIGN\n");
    ASSERT_EQ(g_spanCount, 2);
    platform::WriteTextFile(StructureFilePath(), PlainStructure(2));
    Run("expect-enabled ID_MAIN_BAR_AREAS\nexpect-enabled ID_DISTRIBUTION_BAR_AREAS\n");

    Run("command ID_REBAR_DESIGN\nmessage 先进行有限元计算，再来配筋！\n");

    // The sheets write the area files; the mesh is not generated again.
    const int repaints = host.Repaints();
    Run("command ID_MAIN_BAR_AREAS\nsheet\nexpect-title 双跨受力筋截面面积\nset 1200 6000\nok\n"
        "command ID_DISTRIBUTION_BAR_AREAS\nsheet\nexpect-title 双跨构造筋截面面积\nok\n");
    EXPECT_EQ(host.Repaints(), repaints);
    EXPECT_TRUE(platform::FileExists(DistributionAreaFilePath()));
    EXPECT_TRUE(platform::FileExists("2abs.txt"));

    // Areas typed in without an analysis of these data are not designed
    // from; once an analysis of the data as they are stands behind them,
    // they are.
    Run("command ID_REBAR_DESIGN\nmessage " + platform::ScriptQuote(kResultsOutOfDate) + "\n");
    ASSERT_TRUE(zum::core::AnalysisInputs::Record(zum::core::AnalysisInputs::OfProject()));
    Run("command ID_REBAR_DESIGN\ndialog 136\nexpect-caption 双跨地道桥配筋计算\nclick 1064\ndialog 147\n"
        "expect 1200 -973\nclick 1\nok\nmessage \"*A1-1 受力筋 少 973*\" yes\n");
    EXPECT_TRUE(platform::FileExists("2ddd.txt"));
    EXPECT_TRUE(platform::FileExists("2short.txt"));
    EXPECT_TRUE(platform::FileExists("2fjs.txt"));
}
