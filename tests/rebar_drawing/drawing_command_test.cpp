// The document command "绘制配筋结构图" (32790): enabled with an open
// project, it needs the analysis ("dgaga.abs"), asks the scale in dialog
// 161 and draws at that scale; and the scale dialog itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/analysis_inputs.h"
#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "platform/file_system.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "rebar_drawing/ui/draw_scale_dlg.h"
#include "resources/resources.h"
#include "tests/app/started_program.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/one_span_project.h"
#include "tests/support/script_text.h"

namespace {

using RebarDrawingCommand = StartedProgram;

const std::string kQuestion = ScriptText("图形已生成，是否以AutoCAD方式打开查看");

}  // namespace

TEST_F(RebarDrawingCommand, NeedsTheAnalysisThenAsksTheScale) {
    Run("expect-disabled ID_REBAR_DRAWINGS\ncommand ID_NEW_PROJECT\nfile one.zum\ndialog 142\nclick 1068\nok\n"
        "expect-enabled ID_REBAR_DRAWINGS\n");
    platform::WriteTextFile(StructureFilePath(), OneSpanFrame().Text());
    RebarDesign().Write();

    // Without the analysis's envelope file: the message and nothing else.
    Run("command ID_REBAR_DRAWINGS\nmessage " + ScriptText("需要首先进行有限元计算！") + "\n");
    EXPECT_FALSE(platform::FileExists("1pjt.dxf"));
    // One that stands but cannot be read (a folder in its place) is named.
    platform::CreateDirectory("dgaga.abs");
    Run("command ID_REBAR_DRAWINGS\nmessage " + ScriptText(ReadFailedMessage(g_projectBasePath + "/dgaga.abs")) +
        "\n");
    EXPECT_FALSE(platform::FileExists("1pjt.dxf"));
    std::filesystem::remove("dgaga.abs");

    // Cancel draws nothing. The envelope file stands for an analysis of the
    // data as they are, with required areas that every design provides.
    platform::WriteTextFile("DGAGA.ABS", "0\n");
    platform::WriteTextFile(MainBarAreaFilePath(), StageAreaText(AllAreas(0)));
    platform::WriteTextFile(DistributionAreaFilePath(), StageAreaText(AllAreas(0)));
    ASSERT_TRUE(zum::core::AnalysisInputs::Record(zum::core::AnalysisInputs::OfProject()));
    Run("command ID_REBAR_DRAWINGS\ndialog 161\nexpect-caption 绘图\nexpect 1173 50\ncancel\n");
    EXPECT_FALSE(platform::FileExists("1pjt.dxf"));

    // OK draws at the chosen scale: 1:100 takes the A1 sheet, 594 x 100 high.
    Run("command ID_REBAR_DRAWINGS\ndialog 161\nset 1173 100\nok\nmessage " + kQuestion + " yes\n");
    EXPECT_TRUE(platform::FileExists("1pjt.dxf"));
    EXPECT_FALSE(platform::FileExists("1zjt.dxf"));
    EXPECT_EQ(host.Transcript().back(), "open: " + g_projectBasePath + "/1pjt.dxf");
    EXPECT_NE(DrawingText("1pjt.dxf").find(" 20\n59400.000\n"), std::string::npos);
}

// The dialog holds the scale denominator, 50 until the engineer types
// another; Cancel leaves the member as it was.
TEST(DrawScaleDlg, ExchangesTheScale) {
    zum::resources::InstallResources();
    struct Case {
        std::string script;
        int result;
        double scale;
    };
    const Case cases[] = {
        {"dialog 161\nexpect 1173 50\nok\n", platform::IDOK, 50},
        {"dialog 161\nset 1173 75.5\nok\n", platform::IDOK, 75.5},
        {"dialog 161\nset 1173 100\ncancel\n", platform::IDCANCEL, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        platform::HeadlessHost host;
        host.Script(c.script);
        CDrawScaleDlg dlg;
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.m_scale, c.scale);
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
}
