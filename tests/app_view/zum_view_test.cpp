// The view: fitting, the fixed scale, zoom out, pan, window zoom, the member
// display commands and their states, and the mesh commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/scale_dlg.h"
#include "app/zum_app.h"
#include "app/zum_view.h"
#include "core/project_paths.h"
#include "fem/view_transform.h"
#include "platform/application.h"
#include "platform/headless_host.h"
#include "platform/skin_kit.h"
#include "resources/resources.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"

namespace {

// A view in a 600 x 400 client area with the transform of a fresh view. The
// application object lets the view ask the host for repaints.
class ZumView : public testing::Test {
protected:
    void SetUp() override {
        zum::resources::InstallResources();
        view.SetClientSize(600, 400);
        g_viewOriginX = g_viewOriginY = 0.0;
    }
    void TearDown() override { g_spanCount = 0; }

    platform::Point Pixel(double x, double y) const { return WorldToScreen(x, y); }

    platform::HeadlessHost host;
    platform::Application app;
    CZumView view;
};

}  // namespace

TEST_F(ZumView, ConstructionSetsTheTransform) {
    EXPECT_EQ(g_viewScale, 30.0);
    EXPECT_EQ(g_viewOffsetX, 10);
    EXPECT_EQ(g_viewOffsetY, 10);
    EXPECT_EQ(view.m_displayMode, ID_DISPLAY_FIT);
    EXPECT_EQ(view.m_shownMember, 0);
    EXPECT_EQ(view.MeshReady(), 0);
}

// In fit mode a member of 12 x 8 model units in 600 x 400 pixels is drawn
// at min(548 / 12, 368 / 8) = 45.67: the origin's 10 pixels on each side,
// and right of and below the mesh the room of the last nodes' numbers
// (32 x 12). Slabs fit their own extent, walls theirs.
TEST_F(ZumView, FitScale) {
    struct Case {
        int member;
        double expected;
    };
    view.m_wallExtent[0] = 12.0;
    view.m_wallExtent[1] = 8.0;
    view.m_slabExtent[0] = 30.0;
    view.m_slabExtent[1] = 5.0;
    for (const Case c : {Case{ID_SHOW_WALL1, 548 / 12.0}, Case{ID_SHOW_TOP_SLAB, 548 / 30.0},
                         Case{ID_SHOW_BOTTOM_SLAB, 548 / 30.0}, Case{0, 548 / 12.0}}) {
        g_viewOriginX = 3.0;
        view.m_shownMember = c.member;
        platform::RecordingPainter painter;
        view.OnDraw(painter);
        EXPECT_DOUBLE_EQ(g_viewScale, c.expected) << c.member;
        EXPECT_EQ(g_viewOriginX, 0.0);
        EXPECT_EQ(Pixel(0, 0), (platform::Point{10, 10}));
    }
}

// An opened project shows its top slab's mesh at once, and "显示全图" puts
// every member's mesh whole into the window: every line and every number
// (8 x 12 pixels a digit) lies inside the client area, and the picture
// fills it across or down. A skew slab is drawn with its rows a whole
// element width apart along the skew, the full width high: in a wide window
// the fit of a one-span frame at 60 degrees took the width square to the
// spans and lost the last rows below the window. 150 degrees leans the
// other way.
TEST_F(ZumView, FitShowsTheWholeMesh) {
    struct Case {
        int spans;
        const char* skew;
    };
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{600, 400}, Size{1366, 600}})
        for (const Case c : {Case{1, "030.00"}, Case{1, "060.00"}, Case{1, "090.00"}, Case{1, "150.00"},
                             Case{3, "060.00"}, Case{3, "090.00"}}) {
            view.SetClientSize(size.width, size.height);
            TempProject project(c.spans);
            SampleProject sample;
            sample.structure = PlainStructure(c.spans, c.skew);
            sample.WriteTo(project);
            view.SetMeshReady(view.RegenerateMesh(0));
            view.FitMeshExtents();
            ASSERT_EQ(view.m_shownMember, ID_SHOW_TOP_SLAB);
            for (int member = ID_SHOW_TOP_SLAB; member <= ID_SHOW_WALL1 + c.spans; ++member) {
                SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << ", " << c.spans
                                                << " spans at " << c.skew << ", member " << member);
                if (member != ID_SHOW_TOP_SLAB) view.OnShowMember(member);
                platform::RecordingPainter painter;
                view.OnDraw(painter);
                int numbers = 0, right = 0, bottom = 0, outside = 0;
                for (const std::string& op : painter.ops) {
                    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                    char text[32] = "";
                    if (std::sscanf(op.c_str(), "line %d %d %d %d", &x0, &y0, &x1, &y1) == 4) {
                        if (std::min({x0, x1, y0, y1}) < 0 || std::max(x0, x1) >= size.width ||
                            std::max(y0, y1) >= size.height)
                            ++outside;
                        right = std::max({right, x0, x1});
                        bottom = std::max({bottom, y0, y1});
                    } else if (std::sscanf(op.c_str(), "text %d %d %31s", &x0, &y0, text) == 3) {
                        ++numbers;
                        if (x0 + 8 * static_cast<int>(std::strlen(text)) > size.width || y0 + 12 > size.height)
                            ++outside;
                    }
                }
                EXPECT_GT(numbers, 0);
                EXPECT_EQ(outside, 0) << "lines or numbers outside the window";
                // The room left besides the mesh: the offsets and the last numbers.
                EXPECT_TRUE(right >= size.width - 10 - 32 - 2 || bottom >= size.height - 10 - 12 - 2)
                    << "the mesh ends at " << right << ", " << bottom;
            }
        }
}

// "显示全图" with no member shown says so.
TEST_F(ZumView, FitWithNothingShownSaysSo) {
    view.m_shownMember = -1;
    ASSERT_TRUE(host.Script(std::string("message ") + platform::ScriptQuote(kNoMemberShown) + "\n"));
    view.OnDisplayCommand(ID_DISPLAY_FIT);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(view.m_displayMode, ID_DISPLAY_FIT);
}

// Zoom out keeps the clicked point's direction from the origin and shrinks
// the picture to 0.8; at the origin pixel the origin stays.
TEST_F(ZumView, ZoomOut) {
    struct Case {
        platform::Point click;
        double originX, originY;
    };
    for (const Case c : {Case{{10, 10}, 2.0, 3.0}, Case{{110, 60}, 2.0 - 2.5 * 0.2, 3.0 - 1.25 * 0.2}}) {
        view.OnDisplayCommand(ID_DISPLAY_ZOOM_OUT);
        g_viewScale = 40.0;
        g_viewOriginX = 2.0;
        g_viewOriginY = 3.0;
        const int repaints = host.Repaints();
        view.OnLButtonDown(c.click);
        EXPECT_DOUBLE_EQ(g_viewScale, 32.0);
        EXPECT_DOUBLE_EQ(g_viewOriginX, c.originX);
        EXPECT_DOUBLE_EQ(g_viewOriginY, c.originY);
        EXPECT_EQ(host.Repaints(), repaints + 1);
    }
    // Below 0.001 the values change, but nothing is repainted.
    g_viewScale = 0.0011;
    const int repaints = host.Repaints();
    view.OnLButtonDown({10, 10});
    EXPECT_DOUBLE_EQ(g_viewScale, 0.0011 * 0.8);
    EXPECT_EQ(host.Repaints(), repaints);
    // The right button leaves zoom-out mode.
    view.OnRButtonDown({0, 0});
    EXPECT_EQ(view.m_displayMode, -1);
}

// Pan: the first click captures the mouse, moves draw a line in inverting
// mode from the first click, the second click moves the origin.
TEST_F(ZumView, Pan) {
    g_viewScale = 20.0;
    view.OnDisplayCommand(ID_DISPLAY_PAN);
    view.OnLButtonDown({100, 100});
    EXPECT_TRUE(view.HasCapture());
    EXPECT_EQ(view.m_dragState, 1);
    view.OnMouseMove({120, 90});
    view.OnMouseMove({120, 90});   // not moved: nothing drawn
    EXPECT_EQ(host.Overlay(), (std::vector<std::string>{"pen solid 0 000000", "invert on", "line 100 100 100 100",
                                                         "pen solid 0 000000", "invert on", "line 100 100 120 90"}));
    view.OnLButtonDown({140, 70});
    EXPECT_DOUBLE_EQ(g_viewOriginX, -2.0);
    EXPECT_DOUBLE_EQ(g_viewOriginY, 1.5);
    EXPECT_FALSE(view.HasCapture());
    EXPECT_EQ(view.m_dragState, 0);
    EXPECT_EQ(view.m_displayMode, ID_DISPLAY_PAN);
}

// Window zoom: the window's top-left becomes the origin and the scale grows
// by the smaller of the two ratios of client area to window.
TEST_F(ZumView, WindowZoom) {
    g_viewScale = 30.0;
    view.OnDisplayCommand(ID_DISPLAY_WINDOW);
    view.OnLButtonDown({310, 160});
    view.OnMouseMove({200, 100});
    EXPECT_EQ(host.Overlay().back(), "rect 310 160 200 100");
    view.OnLButtonDown({110, 60});
    EXPECT_DOUBLE_EQ(g_viewOriginX, 100.0 / 30);
    EXPECT_DOUBLE_EQ(g_viewOriginY, 50.0 / 30);
    EXPECT_DOUBLE_EQ(g_viewScale, 90.0);   // min(600 / 200, 400 / 100) x 30
    EXPECT_FALSE(view.HasCapture());
}

// A window without width or height is ignored: the transform stays, the
// operation ends and the mouse is released.
TEST_F(ZumView, FlatWindowIsIgnored) {
    for (const platform::Point second : {platform::Point{110, 160}, platform::Point{310, 60},
                                         platform::Point{110, 60}}) {
        g_viewScale = 30.0;
        g_viewOriginX = g_viewOriginY = 1.0;
        view.OnDisplayCommand(ID_DISPLAY_WINDOW);
        view.OnLButtonDown({110, 60});
        view.OnLButtonDown(second);
        EXPECT_EQ(g_viewScale, 30.0);
        EXPECT_EQ(g_viewOriginX, 1.0);
        EXPECT_EQ(g_viewOriginY, 1.0);
        EXPECT_FALSE(view.HasCapture());
        EXPECT_EQ(view.m_dragState, 0);
    }
}

// However small the window, the scale stays within the pixel range.
TEST_F(ZumView, ScaleIsClamped) {
    g_viewScale = 5.0e5;
    view.OnDisplayCommand(ID_DISPLAY_WINDOW);
    view.OnLButtonDown({100, 100});
    view.OnLButtonDown({101, 101});
    EXPECT_EQ(g_viewScale, kMaxViewScale);
    // A far point lands at the edge of the pixel range, not beyond it.
    const platform::Point far = WorldToScreen(1.0e12, -1.0e12);
    EXPECT_GT(far.x, 0);
    EXPECT_LT(far.y, 0);
    EXPECT_EQ(WorldToScreen(std::nan(""), 0).x, far.y);
}

// Choosing another display command between the two clicks of a pan or
// window ends the operation: the rubber band is erased, the mouse released.
TEST_F(ZumView, ModeChangeBetweenClicksReleasesCapture) {
    for (int command : {ID_DISPLAY_FIT, ID_DISPLAY_PAN, ID_DISPLAY_WINDOW, ID_DISPLAY_ZOOM_OUT}) {
        SCOPED_TRACE(command);
        view.OnDisplayCommand(ID_DISPLAY_WINDOW);
        view.OnLButtonDown({100, 100});
        view.OnMouseMove({150, 130});
        ASSERT_TRUE(view.HasCapture());
        const std::string band = host.Overlay().back();
        view.OnDisplayCommand(command);
        EXPECT_FALSE(view.HasCapture());
        EXPECT_EQ(view.m_dragState, 0);
        EXPECT_EQ(host.Overlay().back(), band);   // drawn again: erased
        EXPECT_EQ(view.m_displayMode, command);
    }
}

// The display-scale dialog opens with the scale truncated, refuses a scale
// below 10 and keeps the entered one for the following paintings.
TEST_F(ZumView, FixedScale) {
    view.m_wallExtent[0] = 12.0;
    view.m_wallExtent[1] = 8.0;
    view.m_shownMember = ID_SHOW_WALL1;
    g_viewScale = 30.0;
    host.Script("dialog 198\nexpect 1021 30\nset 1021 9\nok\nmessage " + std::string(kScaleTooSmall) +
                "\nexpect-focus 1021\nset 1021 10\nok\n");
    view.OnDisplayCommand(ID_DISPLAY_SCALE);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(g_viewScale, 10.0);
    EXPECT_EQ(view.m_displayMode, ID_DISPLAY_SCALE);
    platform::RecordingPainter painter;
    view.OnDraw(painter);
    EXPECT_EQ(g_viewScale, 10.0);
}

// Escape leaves the preset, even after a refused value; the close box
// checks like OK.
TEST_F(ZumView, FixedScaleEscapeAndClose) {
    g_viewScale = 49.38;
    host.Script("dialog 198\nexpect 1021 49\nset 1021 5\nok\nmessage " + std::string(kScaleTooSmall) +
                "\ncancel\n");
    view.OnDisplayCommand(ID_DISPLAY_SCALE);
    EXPECT_EQ(g_viewScale, 49.0);
    host.Script("dialog 198\nset 1021 3\nclose\nmessage " + std::string(kScaleTooSmall) + "\nset 1021 2000000000\nclose\n");
    view.OnDisplayCommand(ID_DISPLAY_SCALE);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(g_viewScale, kMaxViewScale);
}

// Choosing the member shown hides it; another member is shown instead. The
// shown member carries the check mark.
TEST_F(ZumView, ShowMember) {
    TempProject project(2);
    struct Step {
        int command;
        int shown;
    };
    for (const Step s : {Step{ID_SHOW_TOP_SLAB, ID_SHOW_TOP_SLAB}, Step{ID_SHOW_TOP_SLAB, -1},
                         Step{ID_SHOW_BOTTOM_SLAB, ID_SHOW_BOTTOM_SLAB}, Step{ID_SHOW_WALL3, ID_SHOW_WALL3}}) {
        view.ExecuteCommand(s.command);
        EXPECT_EQ(view.m_shownMember, s.shown);
        platform::CmdUI ui;
        ui.id = s.command;
        view.UpdateCommand(ui);
        EXPECT_EQ(ui.checked, s.shown == s.command ? 1 : 0);
    }
}

// Member commands by span count: the slabs and the first two walls need an
// open project, the third to fifth wall two, three and four spans.
TEST_F(ZumView, MemberCommandStates) {
    struct Case {
        int spans;
        bool project;
        bool enabled[7];
    };
    const Case cases[] = {
        {0, false, {false, false, false, false, false, false, false}},
        {1, true, {true, true, true, true, false, false, false}},
        {2, true, {true, true, true, true, true, false, false}},
        {3, true, {true, true, true, true, true, true, false}},
        {4, true, {true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        g_projectBasePath = c.project ? "/tmp/bridge" : "";
        g_spanCount = c.spans;
        for (int i = 0; i < 7; ++i) {
            platform::CmdUI ui;
            ui.id = ID_SHOW_TOP_SLAB + i;
            view.UpdateCommand(ui);
            EXPECT_EQ(ui.enabled, c.enabled[i]) << ui.id;
        }
    }
    g_projectBasePath.clear();
}

// A wall the span count does not have is never drawn, even if reached.
TEST_F(ZumView, WallBeyondSpanCountDrawsNothing) {
    TempProject project(2);
    SampleProject sample;
    sample.structure = PlainStructure(2);
    sample.WriteTo(project);
    ASSERT_EQ(view.RegenerateMesh(1), 1);
    view.FitMeshExtents();
    view.m_shownMember = ID_SHOW_WALL4;
    platform::RecordingPainter none;
    view.OnDraw(none);
    EXPECT_TRUE(none.ops.empty());
    view.m_shownMember = ID_SHOW_WALL3;
    platform::RecordingPainter wall;
    view.OnDraw(wall);
    EXPECT_FALSE(wall.ops.empty());
}

// The display commands are always enabled; the three mouse modes carry the
// check mark while they are the mode.
TEST_F(ZumView, DisplayCommandStates) {
    view.OnDisplayCommand(ID_DISPLAY_WINDOW);
    for (int id = ID_DISPLAY_SCALE; id <= ID_DISPLAY_ZOOM_OUT; ++id) {
        platform::CmdUI ui;
        ui.id = id;
        EXPECT_TRUE(view.UpdateCommand(ui));
        EXPECT_TRUE(ui.enabled) << id;
        EXPECT_EQ(ui.checked, id == ID_DISPLAY_WINDOW ? 1 : 0) << id;
    }
    view.OnDisplayCommand(ID_DISPLAY_FIT);
    platform::CmdUI fit;
    fit.id = ID_DISPLAY_FIT;
    view.UpdateCommand(fit);
    EXPECT_EQ(fit.checked, 0);
}

// Opening a project regenerates the mesh and fits the slab and wall extents;
// the mesh commands follow the ready flag.
TEST_F(ZumView, MeshOfAnOpenedProject) {
    TempProject project(1);
    SampleProject().WriteTo(project);
    auto enabled = [&](int id) {
        platform::CmdUI ui;
        ui.id = id;
        view.UpdateCommand(ui);
        return ui.enabled;
    };
    EXPECT_FALSE(enabled(ID_MESH_DIVISION));
    view.SetMeshReady(view.RegenerateMesh(0));
    view.m_displayMode = -1;
    view.FitMeshExtents();
    EXPECT_EQ(view.MeshReady(), 1);
    EXPECT_EQ(view.m_displayMode, ID_DISPLAY_FIT);
    EXPECT_NEAR(view.m_slabExtent[0], 8.2, 1e-9);
    EXPECT_NEAR(view.m_slabExtent[1], 5.2, 1e-9);
    EXPECT_NEAR(view.m_wallExtent[0], 5.2, 1e-9);
    EXPECT_NEAR(view.m_wallExtent[1], 6.15, 1e-9);
    EXPECT_TRUE(enabled(ID_MESH_DIVISION));
    EXPECT_TRUE(enabled(ID_CONTROL_SECTIONS));
    EXPECT_EQ(view.m_model.nodeCount, 5 * (2 * 4 + 2 * 9 + 2));

    // New divisions regenerate the mesh after OK only.
    host.Script("dialog 194\nset 1137 12\nok\n");
    view.ExecuteCommand(ID_MESH_DIVISION);
    EXPECT_EQ(view.m_model.spanDivisions[0], 12);
    host.Script("dialog 194\nset 1137 14\ncancel\n");
    view.ExecuteCommand(ID_MESH_DIVISION);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(view.m_model.spanDivisions[0], 12);
    EXPECT_EQ(project.Bytes(".dfs"), "4,5,14,0");

    // Without the material file the mesh is not ready.
    project.Remove(".cl");
    host.Script("message " + ScriptText(kMaterialMissing) + "\n");
    view.SetMeshReady(view.RegenerateMesh(1));
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_FALSE(enabled(ID_MESH_DIVISION));
}

// The view's model shows progress in the program's progress dialog.
TEST_F(ZumView, ProgressDialogOfTheModel) {
    view.m_model.ShowProgress();
    ASSERT_NE(view.m_model.progressDialog, nullptr);
    EXPECT_TRUE(view.m_model.progressDialog->IsDisplayVisible());
}

// The whole road: opening a project file generates the mesh, and the top
// slab's 9 x 4 elements are drawn at once, its command checked.
TEST(ZumViewInProgram, OpenedProjectShowsItsMesh) {
    zum::resources::InstallResources();
    TempProject project(1);
    SampleProject().WriteTo(project);
    platform::Archive archive = platform::Archive::ForStoring();
    archive << 1;
    ASSERT_TRUE(platform::WriteBinaryFile(DocumentFilePath(), archive.Bytes()));

    platform::HeadlessHost host;
    host.Script(
        "wait 7000\n"
        "expect-enabled ID_MESH_DIVISION\n"
        "expect-disabled ID_SHOW_WALL3\n"
        "expect-checked ID_SHOW_TOP_SLAB\n"
        "resize 600 400\n"
        "paint\n"
        "exit\n");
    CZumApp app;
    EXPECT_EQ(app.Run({DocumentFilePath()}), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    int circles = 0;
    for (const std::string& op : host.LastPaint()) circles += op.rfind("ellipse", 0) == 0;
    EXPECT_EQ(circles, 9 * 4);
}

// The two skin commands load their skin and repaint.
TEST_F(ZumView, SkinCommands) {
    platform::ClearSkinCalls();
    const int repaints = host.Repaints();
    view.ExecuteCommand(ID_SKIN_MINIMIZED);
    view.ExecuteCommand(ID_SKIN_STEALTH);
    EXPECT_EQ(platform::SkinCalls(), (std::vector<std::string>{"load Minimized.ssk", "load StealthOS.ssk"}));
    EXPECT_EQ(host.Repaints(), repaints + 2);
}
