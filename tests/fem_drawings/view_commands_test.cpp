// The view's drawing commands: enabled with an open project whose mesh is
// ready, each writing its drawing and offering to open it.
#include <gtest/gtest.h>

#include <string>

#include "app/zum_view.h"
#include "core/analysis_inputs.h"
#include "core/project_globals.h"
#include "fem/result_drawing.h"
#include "platform/application.h"
#include "resources/resources.h"
#include "tests/fem_drawings/drawing_test_support.h"
#include "tests/support/script_text.h"

namespace {

bool Enabled(CZumView& view, int id) {
    platform::CmdUI ui;
    ui.id = id;
    view.UpdateCommand(ui);
    return ui.enabled;
}

}  // namespace

TEST(DrawingCommands, EnabledByTheMeshAndWritingTheirDrawings) {
    BindWriterOnce();
    zum::resources::InstallResources();
    platform::HeadlessHost host;
    platform::Application app;
    CZumView view;
    const int commands[] = {ID_MESH_DRAWING, ID_MOMENT_ENVELOPE, ID_MAIN_AREA_ENVELOPE, ID_DISTRIBUTION_AREA_ENVELOPE};
    for (int id : commands) EXPECT_FALSE(Enabled(view, id)) << id;

    TempProject project(1);
    SampleProject().WriteTo(project);
    for (int id : commands) EXPECT_FALSE(Enabled(view, id)) << id;   // project open, no mesh yet
    view.SetMeshReady(view.RegenerateMesh(0));
    for (int id : commands) EXPECT_TRUE(Enabled(view, id)) << id;

    struct Case {
        int command;
        const char* question;
        const char* drawing;
    };
    const Case cases[] = {
        {ID_MESH_DRAWING, zum::fem::drawing::kMeshDrawingDone, "wg.dxf"},
        {ID_MOMENT_ENVELOPE, zum::fem::drawing::kMomentDrawingDone, "wjbl.dxf"},
        {ID_MAIN_AREA_ENVELOPE, zum::fem::drawing::kAreaDrawingDone, "mjbl_S.dxf"},
        {ID_DISTRIBUTION_AREA_ENVELOPE, zum::fem::drawing::kAreaDrawingDone, "mjbl_G.dxf"},
    };
    std::string rows = "10\n";
    for (int i = 1; i <= 10; ++i) rows += std::to_string(i) + ",1,2,300,-1,1,400,\n";
    platform::WriteTextFile("dgaga.abs", rows);
    platform::WriteTextFile("dgagb.abs", rows);
    // The envelope files stand for an analysis of the data as they are.
    ASSERT_TRUE(zum::core::AnalysisInputs::Record(zum::core::AnalysisInputs::OfProject()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        host.Script("message " + ScriptText(c.question) + " yes\n");
        view.ExecuteCommand(c.command);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(host.Transcript().back(), "open: " + g_projectBasePath + c.drawing);
    }
    // The mesh drawing command takes the model's extents first.
    EXPECT_NEAR(view.m_slabExtent[0], 8.2, 1e-9);
    EXPECT_NEAR(view.m_wallExtent[1], 6.15, 1e-9);
}
