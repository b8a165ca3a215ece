#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/project_globals.h"
#include "app/splash_window.h"
#include "app/zum_app.h"
#include "app/zum_doc.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "resources/resources.h"
#include "tests/common/temp_dir.h"
#include "tests/app/started_program.h"

using zum::test::ReadBytes;
using zum::test::TempDir;
using zum::test::WriteBytes;

// The base path is cut at the first '.' of the file name; dots in folder
// names no longer send project files elsewhere.
TEST(BasePath, CutsAtTheFirstDotOfTheFileName) {
    struct Case {
        const char* path;
        const char* base;
    };
    for (const Case c : {Case{"/d/bridge.zum", "/d/bridge"}, Case{"/d/old.data/bridge.zum", "/d/old.data/bridge"},
                         Case{"/d/a.b.zum", "/d/a"}, Case{"D:\\old.data\\bridge.zum", "D:\\old.data\\bridge"},
                         Case{"/d/bridge", "/d/bridge"}, Case{"bridge.zum", "bridge"}}) {
        EXPECT_EQ(BasePathFromFile(c.path), c.base) << c.path;
    }
}

using ProjectTest = StartedProgram;

// A new project: the type is chosen, the 4-byte document file and the
// folder are made, the folder becomes current, and reopening restores the
// span count and unequal-span flag.
TEST_F(ProjectTest, NewProjectThenReopenEachKind) {
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        const std::string name = platform::StrFormat("b%d", kind);
        Run(platform::StrFormat("command ID_NEW_PROJECT\nfile %s.zum\ndialog 142\nexpect-check 1068 0\nclick %d\nok\n",
                                name.c_str(), 1067 + kind));
        const std::string bytes = ReadBytes(dir / (name + ".zum"));
        EXPECT_EQ(bytes, std::string(1, static_cast<char>(kind)) + std::string(3, '\0'));
        EXPECT_EQ(g_projectBasePath, dir / name);
        EXPECT_EQ(platform::GetCurrentDirectory(), dir / name);
        EXPECT_EQ(app.MainWindowTitle(), "铁路ZumCAD系统 ZUM V5.5 - " + name);
        g_spanCount = 0;
        g_unequalSpans = 0;
        // No data yet: the mesh generation of the open names the first missing file.
        Run("open " + name + ".zum\nmessage 材料特性的数据不存在！*\n");
        EXPECT_EQ(g_spanCount, kind == 5 ? 2 : kind);
        EXPECT_EQ(g_unequalSpans, kind == 5 ? 1 : 0);
    }
    EXPECT_EQ(app.RecentFiles().size(), 4u);
    EXPECT_EQ(app.RecentFiles().front(), dir / "b5.zum");
}

// Closing the span set-up without a choice saves type 0, also right after
// a two-unequal-span project.
TEST_F(ProjectTest, CancelledSpanSetupSavesTypeZero) {
    Run("command ID_NEW_PROJECT\nfile unequal.zum\ndialog 142\nclick 1072\nok\n");
    Run("command ID_NEW_PROJECT\nfile bridge.zum\ndialog 142\nclose\n");
    EXPECT_EQ(ReadBytes(dir / "bridge.zum"), std::string(4, '\0'));
    EXPECT_EQ(g_spanCount, 0);
    EXPECT_TRUE(platform::DirectoryExists(dir / "bridge"));
}

// The span set-up of a two-unequal-span project shows the second prompt,
// presets the fifth button, and a change of kind rewrites the document.
TEST_F(ProjectTest, SpanSetupPromptsAndChangesTheKind) {
    Run("command ID_NEW_PROJECT\nfile bridge.zum\ndialog 142\nclick 1072\nok\n");
    Run("command ID_SPAN_SETUP\ndialog 142\n"
        "expect 1157 \"提示：当前孔跨为双跨不等跨。\\n      修改孔跨数，可能会引起某些数据丢失!\"\n"
        "expect-check 1072 1\nclick 1070\nok\n");
    EXPECT_EQ(ReadBytes(dir / "bridge.zum"), std::string("\x03\0\0\0", 4));
    EXPECT_EQ(g_spanCount, 3);
    EXPECT_EQ(g_unequalSpans, 0);
    Run("command ID_SPAN_SETUP\ndialog 142\nexpect 1157 \"提示：当前孔跨为3跨。\\n      修改孔跨数可能会引起某些数据丢失!\"\n"
        "expect-check 1070 1\nok\n");
}

// Failures leave the open project as it was.
TEST_F(ProjectTest, RefusedOpensKeepTheOpenProject) {
    Run("command ID_NEW_PROJECT\nfile good.zum\ndialog 142\nclick 1069\nok\n");
    const std::string goodBase = g_projectBasePath;

    WriteBytes(dir / "bad.zum", std::string("\x07\0\0\0", 4));   // no such bridge type
    WriteBytes(dir / "short.zum", std::string("\x01\0", 2));     // shorter than 4 bytes
    WriteBytes(dir / "empty.zum", "");
    ASSERT_TRUE(platform::CreateDirectory(dir / "folder.zum"));
    WriteBytes(dir / "blocked.zum", std::string("\x01\0\0\0", 4));
    WriteBytes(dir / "blocked", "a file where the folder should be");
    WriteBytes(dir / "other", "a file where the folder should be");
    Run("open bad.zum\nmessage 项目文件已损坏：地道桥类型7不存在。\n"
        "open short.zum\nmessage \"打开文档失败：\\n" + dir.path() + "/short.zum\\n文件是空的或已损坏，不是本系统的工程文件。\"\n"
        "open empty.zum\nmessage \"打开文档失败：\\n" + dir.path() + "/empty.zum\\n文件是空的或已损坏*\"\n"
        "open folder.zum\nmessage \"打开文档失败：\\n" + dir.path() + "/folder.zum\\n文件无法读取*\"\n"
        "open blocked.zum\nmessage \"无法建立项目文件夹：\\n" + dir.path() + "/blocked\"\n"
        "command ID_NEW_PROJECT\nfile other\nmessage \"无法建立项目文件夹：\\n" + dir.path() + "/other\"\n");
    EXPECT_EQ(g_projectBasePath, goodBase);
    EXPECT_EQ(g_spanCount, 2);
    EXPECT_EQ(g_unequalSpans, 0);
    EXPECT_EQ(doc().m_docType, 2);
    EXPECT_EQ(platform::GetCurrentDirectory(), goodBase);
    EXPECT_EQ(ReadBytes(dir / "good.zum"), std::string("\x02\0\0\0", 4));
    // A refused file is checked before its folder is made: none is left behind.
    EXPECT_FALSE(platform::DirectoryExists(dir / "bad"));
    EXPECT_FALSE(platform::DirectoryExists(dir / "short"));
}

// A two-unequal-span file whose folder cannot be entered leaves the span
// count and the unequal-span flag of the open project alone.
TEST_F(ProjectTest, FolderFailureKeepsTheSpanValues) {
    Run("command ID_NEW_PROJECT\nfile good.zum\ndialog 142\nclick 1070\nok\n");
    WriteBytes(dir / "unequal.zum", std::string("\x05\0\0\0", 4));
    WriteBytes(dir / "unequal", "a file where the folder should be");
    Run("open unequal.zum\nmessage \"无法建立项目文件夹：\\n" + dir.path() + "/unequal\"\n");
    EXPECT_EQ(g_spanCount, 3);
    EXPECT_EQ(g_unequalSpans, 0);
    EXPECT_EQ(doc().m_docType, 3);
    EXPECT_EQ(g_projectBasePath, dir / "good");
}

// Opened by a relative path, the project's base path is absolute: after
// the program entered the project folder, its files are still found, and
// opening it again from there does not nest the folder.
TEST_F(ProjectTest, RelativePathOpensTheSameProject) {
    ASSERT_TRUE(platform::CreateDirectory(dir / "sub"));
    Run("command ID_NEW_PROJECT\nfile sub/bridge.zum\ndialog 142\nclick 1068\nok\n");
    ASSERT_TRUE(platform::SetCurrentDirectory(dir.path()));
    // No data yet: each open's mesh generation names the first missing file.
    ASSERT_TRUE(host.Script("message 材料特性的数据不存在！*\nmessage 材料特性的数据不存在！*\n"));
    ASSERT_NE(app.OpenDocumentFile("sub/./bridge.zum"), nullptr);
    EXPECT_EQ(g_projectBasePath, dir / "sub/bridge");
    EXPECT_EQ(doc().GetPathName(), dir / "sub/bridge.zum");
    EXPECT_EQ(app.RecentFiles().front(), dir / "sub/bridge.zum");
    EXPECT_EQ(platform::GetCurrentDirectory(), dir / "sub/bridge");
    ASSERT_NE(app.OpenDocumentFile("../bridge.zum"), nullptr);
    EXPECT_EQ(platform::GetCurrentDirectory(), dir / "sub/bridge");
    EXPECT_FALSE(platform::DirectoryExists(dir / "sub/bridge/bridge"));
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// Without a project, the span set-up writes no stray ".zum" file.
TEST_F(ProjectTest, SpanSetupWithoutProjectWritesNothing) {
    Run("command ID_SPAN_SETUP\nmessage 请先新建项目或打开项目！\n");
    EXPECT_FALSE(platform::FileExists(dir / ".zum"));
}

// Ctrl+N (the platform's new document) starts a new project: a data dialog
// afterwards reads and writes the new project's files, and no file of the
// project before changes. Cancelled, it leaves the project before open
// under its own name.
TEST_F(ProjectTest, NewDocumentStartsANewProject) {
    Run("command ID_NEW_PROJECT\nfile old.zum\ndialog 142\nclick 1068\nok\n");
    WriteBytes(dir / "old.pjs",
               "75,090.00,12000,8600,6400\r\n700,800,700,600,0,0,2000\r\n600,300,0,0,0,0\r\n100,100,40,Y,Q,ZH\r\n");
    WriteBytes(dir / "old/zum.GT", "1,0,0,0,0,0,0,0,0,0\r\n");
    // Every file of the old project, by path, with its bytes.
    const auto oldFiles = [&] {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
            if (e.is_regular_file() && e.path().lexically_relative(dir.path()).string().rfind("old", 0) == 0)
                files[e.path().string()] = ReadBytes(e.path().string());
        return files;
    };
    const auto before = oldFiles();
    ASSERT_EQ(before.size(), 3u);

    Run("command ID_FILE_NEW\nfile cancel\n");
    EXPECT_EQ(g_projectBasePath, dir / "old");
    EXPECT_EQ(doc().GetTitle(), "old");
    EXPECT_EQ(doc().GetPathName(), dir / "old.zum");

    Run("command ID_FILE_NEW\nfile new.zum\ndialog 142\nclick 1068\nok\n"
        "command ID_STRUCTURE_DATA\ndialog 131\nset 1012 90\nset 1013 12000\nset 1021 8600\n"
        "set 1023 6400\nset 1275 700\nset 1276 800\nset 1328 700\nset 1036 100\nset 1037 100\nset 1038 40\nok\n"
        "message 材料特性的数据不存在！*\n");
    EXPECT_EQ(doc().GetTitle(), "new");
    EXPECT_EQ(g_projectBasePath, dir / "new");
    EXPECT_TRUE(platform::FileExists(dir / "new.pjs"));
    EXPECT_EQ(oldFiles(), before);
}
