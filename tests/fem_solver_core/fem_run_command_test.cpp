// The view's command "有限元计算" (32793): enabled with an open project whose
// mesh is ready, it runs the analysis of the view's model in the program's
// progress dialog.
#include <gtest/gtest.h>

#include "app/progress_dlg.h"
#include "app/zum_view.h"
#include "fem/analysis_messages.h"
#include "platform/application.h"
#include "platform/headless_host.h"
#include "resources/resources.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"

TEST(FemRunCommand, EnabledAndRunsTheAnalysis) {
    zum::resources::InstallResources();
    platform::HeadlessHost host;
    platform::Application app;
    CZumView view;
    auto enabled = [&] {
        platform::CmdUI ui;
        ui.id = ID_FEM_RUN;
        EXPECT_TRUE(view.UpdateCommand(ui));
        return ui.enabled;
    };
    EXPECT_FALSE(enabled());
    {
        TempProject project(1);
        SampleProject().WriteTo(project);
        EXPECT_FALSE(enabled());
        view.SetMeshReady(view.RegenerateMesh(0));
        ASSERT_TRUE(enabled());

        // Without the counts file stage 1 stops the run with its message.
        project.Remove("DS21");
        host.Script("message " + ScriptText(kDs21Missing) + "\n");
        view.ExecuteCommand(ID_FEM_RUN);
        EXPECT_TRUE(host.Finished()) << host.Error();
        auto* progress = dynamic_cast<CProgressDlg*>(view.m_model.progressDialog.get());
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->GetDlgItemText(1015), kAnalysisRunning);
        EXPECT_FALSE(progress->IsWindowVisible());
        EXPECT_EQ(progress->GetDlgItemText(2), "关闭");
    }
    EXPECT_FALSE(enabled());
    g_spanCount = 0;
}
