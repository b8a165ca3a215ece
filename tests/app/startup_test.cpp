#include <gtest/gtest.h>

#include "app/progress_dlg.h"
#include "core/project_globals.h"
#include "app/splash_window.h"
#include "app/zum_app.h"
#include "platform/file_system.h"
#include "platform/headless_host.h"
#include "platform/skin_kit.h"
#include "platform/text_file.h"
#include "resources/resources.h"
#include "tests/support/sample_project.h"
#include "tests/common/temp_dir.h"

namespace {
struct StartupCase {
    std::string script;
    std::vector<std::string> args;
    bool splashShownAfter;
};

// Runs the whole program with a script; returns the host's transcript.
std::vector<std::string> RunProgram(const std::vector<std::string>& args, const std::string& script, int& code) {
    zum::resources::InstallResources();
    platform::HeadlessHost host;
    host.Script(script);
    CZumApp app;
    code = app.Run(args);
    EXPECT_TRUE(host.Finished()) << host.Error();
    return host.Transcript();
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
}  // namespace

// The splash window shows over the main window and closes on the first key
// or mouse button (which it consumes), or after 6000 ms.
TEST(Startup, SplashClosesOnInputOrAfterSixSeconds) {
    zum::test::TempDir dir;
    for (const char* closer : {"key", "mouse 5 5", "rmouse 1 1", "ncmouse 1 1", "wait 6000"}) {
        SCOPED_TRACE(closer);
        int code = -1;
        const auto log = RunProgram({}, std::string("wait 10\n") + closer + "\nmouse 2 2\n", code);
        EXPECT_EQ(code, 0);
        ASSERT_TRUE(Contains(log, "popup 117 823x472"));
        EXPECT_TRUE(Contains(log, "popup 117 closed"));
        EXPECT_TRUE(Contains(log, "mouse 2 2"));   // the next click reaches the window
        EXPECT_EQ(g_splashWindow, nullptr);
    }
    int code = -1;
    const auto log = RunProgram({}, "wait 5999\nmove 3 3\n", code);
    EXPECT_TRUE(Contains(log, "move 3 3"));   // a mouse move does not close it
    EXPECT_FALSE(Contains(log, "popup 117 closed"));
    delete g_splashWindow;
}

// A print switch shows no splash; the project is printed at once and the
// program ends. A file on the command line opens that project at once.
TEST(Startup, CommandLineFileAndPrintSwitch) {
    zum::test::TempDir dir;
    zum::test::WriteBytes(dir / "bridge.zum", std::string("\x05\0\0\0", 4));
    int code = -1;
    auto log = RunProgram({"/p", dir / "bridge.zum"},
                          "message 材料特性的数据不存在！*\nprint " + dir / "direct.pdf" + "\n", code);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(Contains(log, "popup 117 823x472"));
    EXPECT_TRUE(Contains(log, "print 铁路ZumCAD系统 ZUM V5.5 - bridge"));
    EXPECT_TRUE(platform::FileExists(dir / "direct.pdf"));
    EXPECT_FALSE(Contains(log, "main window: 铁路ZumCAD系统 ZUM V5.5 - bridge"));
    // "/pt" names the printer; a print that does not happen ends the run as failed.
    log = RunProgram({"/pt", dir / "bridge.zum", "Office", "driver", "port"},
                     "message 材料特性的数据不存在！*\nprint cancel\n", code);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(Contains(log, "print 铁路ZumCAD系统 ZUM V5.5 - bridge on Office"));

    log = RunProgram({dir / "bridge.zum"}, "message 材料特性的数据不存在！*\nkey\n", code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Contains(log, "main window: 铁路ZumCAD系统 ZUM V5.5 - bridge"));
    EXPECT_EQ(g_projectBasePath, dir / "bridge");
    EXPECT_EQ(g_spanCount, 2);
    EXPECT_EQ(g_unequalSpans, 1);

    // A file that cannot be opened ends the program without its window.
    // A mistyped name is named, with the cause.
    log = RunProgram({dir / "missing.zum"}, "message \"打开文档失败：\\n" + dir / "missing.zum" + "\\n文件不存在。\"\n", code);
    EXPECT_NE(code, 0);
    EXPECT_FALSE(Contains(log, "main window: 铁路ZumCAD系统 ZUM V5.5 - missing"));
}

// A project named on the command line by a relative path: its data files
// are found after the program entered the project folder, so the mesh is
// ready and shown.
TEST(Startup, RelativeProjectPathOnTheCommandLine) {
    zum::test::TempDir dir;
    ASSERT_TRUE(platform::CreateDirectory(dir / "jobs"));
    const SampleProject sample;
    const std::string base = dir / "jobs/bridge";
    zum::test::WriteBytes(base + ".zum", std::string("\x01\0\0\0", 4));
    platform::WriteTextFile(base + ".pjs", sample.structure);
    platform::WriteTextFile(base + ".cl", sample.materials);
    platform::WriteTextFile(base + ".hz", sample.topLoads);
    platform::WriteTextFile(base + ".dhz", sample.bottomLoads);
    ASSERT_TRUE(platform::SetCurrentDirectory(dir.path()));
    int code = -1;
    RunProgram({"jobs/bridge.zum"}, "wait 7000\nexpect-enabled ID_FEM_RUN\n"
                                    "expect-checked ID_SHOW_TOP_SLAB\nexit\n",
               code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(g_projectBasePath, base);
    EXPECT_EQ(platform::GetCurrentDirectory(), base);
}

// The skin is loaded only on the NT family; exit always unloads it.
TEST(Startup, SkinOnlyOnNtAndAlwaysUnloaded) {
    zum::test::TempDir dir;
    for (int platformId : {2, 1, 0}) {
        platform::SetVersionPlatformId(platformId);
        platform::ClearSkinCalls();
        int code = -1;
        RunProgram({"/p"}, "", code);
        const std::vector<std::string> expected =
            platformId == 2 ? std::vector<std::string>{"load Minimized.ssk", "exit"} : std::vector<std::string>{"exit"};
        EXPECT_EQ(platform::SkinCalls(), expected) << platformId;
    }
    platform::SetVersionPlatformId(2);
}

TEST(Startup, AboutBox) {
    zum::test::TempDir dir;
    int code = -1;
    RunProgram({}, "key\ncommand ID_APP_ABOUT\ndialog 100\nexpect-caption 关于地道桥系统\nok\n", code);
    EXPECT_EQ(code, 0);
}

// Each run of the progress dialog starts at 0 of 10 and advances once a
// second and once per status text; the bar starts again after its end.
TEST(ProgressDlg, StepsByTimerAndText) {
    zum::resources::InstallResources();
    platform::HeadlessHost host;
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(true);
    EXPECT_EQ(dlg.Control(1013)->pos, 0);
    EXPECT_EQ(dlg.Control(1013)->rangeHigh, 10);
    host.Script("wait 3000\n");
    host.RunPendingSteps();
    EXPECT_EQ(dlg.Control(1013)->pos, 3);
    dlg.SetProgressText("正在进行有限元计算...");
    EXPECT_EQ(dlg.Control(1013)->pos, 4);
    EXPECT_EQ(dlg.GetDlgItemText(1015), "正在进行有限元计算...");
    host.Script("wait 7000\n");
    host.RunPendingSteps();
    EXPECT_EQ(dlg.Control(1013)->pos, 0);   // 11 passes the end: back to the start
    dlg.CloseProgress();
    EXPECT_EQ(dlg.GetDlgItemText(2), "关闭");
    EXPECT_FALSE(dlg.IsWindowVisible());
    dlg.ShowWindow(true);
    EXPECT_EQ(dlg.Control(1013)->pos, 0);
    EXPECT_EQ(dlg.GetDlgItemText(1015), "正在进行有限元计算...");
    dlg.DestroyWindow();
}
