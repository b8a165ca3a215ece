#include <gtest/gtest.h>

#include <filesystem>

#include "core/dxf_entry_points.h"
#include "app/zum_app.h"
#include "platform/headless_host.h"
#include "platform/library.h"
#include "resources/resources.h"
#include "tests/common/temp_dir.h"

namespace {
// Binds from a folder of our choosing; the real libraries lie beside the
// test program, as they lie beside zum.
class Binding : public ::testing::Test {
protected:
    void SetUp() override { g_dxfEntryPoints = DxfEntryPoints{}; }
    void TearDown() override {
        platform::SetLibraryDirectory({});
        g_dxfEntryPoints = DxfEntryPoints{};
    }
    platform::HeadlessHost host;
};
}  // namespace

TEST_F(Binding, StartupTableBindsEveryEntryOfZumDwg) {
    EXPECT_EQ(BindDxfEntryPoints(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    const DxfEntryPoints& e = g_dxfEntryPoints;
    for (const void* entry : {(const void*)e.WriteStringtoDxf, (const void*)e.InsertBlk, (const void*)e.CIRCLE,
                              (const void*)e.PLINEsc, (const void*)e.LINEsc, (const void*)e.SOLID, (const void*)e.ARC,
                              (const void*)e.TRACE, (const void*)e.PLINEarc, (const void*)e.PLINE, (const void*)e.MyTEXT,
                              (const void*)e.LINE, (const void*)e.SetViewPort, (const void*)e.EndTab,
                              (const void*)e.SetLayer, (const void*)e.BeginTab, (const void*)e.CLODWG,
                              (const void*)e.open})
        EXPECT_NE(entry, nullptr);
    EXPECT_EQ(e.shade, nullptr);   // zumDwg has no hatching or dimensions
    EXPECT_EQ(e.Dim, nullptr);
    EXPECT_TRUE(StartupEntryPointsReady());
}

// A zumDwg without "InsertBlk": its code, the entries up to CIRCLE bound and
// the rest empty; drawings then stop with a message.
TEST_F(Binding, MissingExportStopsAtItsCode) {
    platform::SetLibraryDirectory(ZUM_NOINSERT_DIR);
    host.Script("message 与供应商联系获得最新版本的系统E0x00018！\nmessage " + std::string(kDxfLibraryMissing) + "\n");
    EXPECT_EQ(BindDxfEntryPoints(), 0);
    const DxfEntryPoints& e = g_dxfEntryPoints;
    EXPECT_NE(e.CIRCLE, nullptr);
    EXPECT_NE(e.SOLID, nullptr);
    EXPECT_NE(e.open, nullptr);
    EXPECT_EQ(e.InsertBlk, nullptr);
    EXPECT_EQ(e.WriteStringtoDxf, nullptr);
    EXPECT_EQ(e.PLINEarc, nullptr);
    EXPECT_FALSE(StartupEntryPointsReady());
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// Without zumDwg the program says so with E0x00001 and starts all the same.
TEST_F(Binding, MissingLibraryAtStartup) {
    zum::test::TempDir dir;
    zum::resources::InstallResources();
    platform::SetLibraryDirectory(dir.path());
    host.Script("message 应用系统被破坏，请重新安装,或与供应商联系E0x00001！\nkey\n");
    CZumApp app;
    EXPECT_EQ(app.Run({}), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    const auto& log = host.Transcript();
    EXPECT_NE(std::find(log.begin(), log.end(), "main window: 铁路ZumCAD系统 ZUM V5.5 - 无标题"), log.end());
}

// The family tables bind zumwg, with SOLID only where asked, and leave the
// start-up table alone; a library without an export is refused.
TEST_F(Binding, ZumwgFamilyTables) {
    BindDxfEntryPoints();
    const DxfEntryPoints startup = g_dxfEntryPoints;
    DxfEntryPoints general, cutting;
    EXPECT_EQ(BindZumwgEntryPoints(general, false), 1);
    EXPECT_EQ(BindZumwgEntryPoints(cutting, true), 1);
    EXPECT_NE(general.open, nullptr);
    EXPECT_NE(general.shade, nullptr);
    EXPECT_NE(general.Dim, nullptr);
    EXPECT_EQ(general.SOLID, nullptr);
    EXPECT_NE(cutting.SOLID, nullptr);
    EXPECT_EQ(general.InsertBlk, nullptr);
    EXPECT_NE(general.open, startup.open);   // OPNDWG of zumwg, not OpenDwg0 of zumDwg
    EXPECT_EQ(g_dxfEntryPoints.open, startup.open);

    zum::test::TempDir dir;
    std::filesystem::create_symlink(platform::LibraryPathFor("zumDwg.dll"), dir / "libzumwg.so");
    platform::SetLibraryDirectory(dir.path());
    host.Script("message 与供应商联系获得最新版本的系统！\n");
    DxfEntryPoints wrong;
    EXPECT_EQ(BindZumwgEntryPoints(wrong, false), 0);   // zumDwg has no "Dim"
    zum::test::TempDir empty;
    platform::SetLibraryDirectory(empty.path());
    host.Script("message 应用系统被破坏，请重新安装,或与供应商联系！\n");
    EXPECT_EQ(BindZumwgEntryPoints(wrong, false), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// A general-arrangement style drawing through zumwg and a reinforcement
// style drawing through zumDwg, open at the same time, both end complete.
TEST_F(Binding, TwoLibrariesWriteTwoDrawingsAtOnce) {
    zum::test::TempDir dir;
    BindDxfEntryPoints();
    DxfEntryPoints family;
    ASSERT_EQ(BindZumwgEntryPoints(family, false), 1);
    const std::string a = dir / "a", b = dir / "b";
    ASSERT_EQ(family.open(0, 0, 100, 100, a.c_str()), 1);
    ASSERT_EQ(g_dxfEntryPoints.open(0, 0, 100, 100, b.c_str()), 1);
    g_dxfEntryPoints.BeginTab();
    g_dxfEntryPoints.EndTab();
    family.LINE(0, 0, 10, 10, "0", 1);
    g_dxfEntryPoints.LINE(5, 5, 6, 6, "0", 2);
    family.CLODWG();
    g_dxfEntryPoints.CLODWG();
    for (const std::string& name : {a, b}) {
        const std::string bytes = zum::test::ReadBytes(name + ".dxf");
        ASSERT_GE(bytes.size(), 3u) << name;
        EXPECT_EQ(bytes.substr(bytes.size() - 3), "EOF") << name;
        EXPECT_NE(bytes.find("LINE"), std::string::npos) << name;
    }
}
