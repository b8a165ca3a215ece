// The help commands open the program's manual; the print commands put the
// view's picture on paper (a PDF page in the headless host), read back
// with poppler's pdftoppm.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "app/zum_app.h"
#include "app/zum_view.h"
#include "core/project_paths.h"
#include "platform/application.h"
#include "platform/dialog_template.h"
#include "platform/file_system.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "resources/resources.h"
#include "tests/common/temp_dir.h"
#include "tests/support/sample_project.h"

extern char** environ;

namespace {

std::string ManualFolder() { return platform::ExecutableDirectory() + "/manual"; }

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs a program with its arguments and waits; its exit status, or -1.
int RunTool(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A page rendered to grey by pdftoppm: its size and how many pixels are dark.
struct PageImage {
    int width = 0, height = 0;
    int dark = 0;
};

bool Rasterize(const std::string& pdf, PageImage& page) {
    const std::string out = pdf + "-page";
    if (RunTool({"pdftoppm", "-gray", "-r", "50", "-singlefile", pdf, out}) != 0) return false;
    const std::string pgm = Read(out + ".pgm");
    std::istringstream in(pgm);
    std::string magic;
    int maxValue = 0;
    in >> magic >> page.width >> page.height >> maxValue;
    in.get();
    if (magic != "P5" || maxValue != 255) return false;
    const std::string pixels = pgm.substr(static_cast<size_t>(in.tellg()));
    if (pixels.size() != static_cast<size_t>(page.width) * page.height) return false;
    page.dark = static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](char c) {
        return static_cast<unsigned char>(c) < 128;
    }));
    return true;
}

}  // namespace

// Every help command of the menu, the toolbar and the keys opens the manual
// beside the program with the desktop's opener.
TEST(Help, CommandsOpenTheManual) {
    zum::resources::InstallResources();
    zum::test::TempDir dir;
    platform::HeadlessHost host;
    host.Script("key\ncommand ID_HELP_FINDER\ncommand ID_HELP\ncommand ID_CONTEXT_HELP\ncommand ID_DEFAULT_HELP\n"
                "exit\n");
    CZumApp app;
    EXPECT_EQ(app.Run({}), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    const std::string open = "open: " + ManualFolder() + "/index.html";
    EXPECT_EQ(std::count(host.Transcript().begin(), host.Transcript().end(), open), 4);
}

// The manual is a book that holds together: every page links back to the
// contents, every local link reaches a page, and every command of the
// program's menu is explained somewhere by its menu text.
TEST(Help, ManualCoversTheMenu) {
    zum::resources::InstallResources();
    std::string all;
    std::vector<std::string> pages;
    for (const std::string& name : platform::ListDirectory(ManualFolder()))
        if (name.size() > 5 && name.substr(name.size() - 5) == ".html") pages.push_back(name);
    ASSERT_GE(pages.size(), 5u);
    const std::regex link("href=\"([^\"#]+)[^\"]*\"");
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        const std::string text = Read(ManualFolder() + "/" + page);
        EXPECT_NE(text.find("<title>"), std::string::npos);
        EXPECT_NE(text.find("charset=\"utf-8\""), std::string::npos);
        if (page != "index.html") {
            EXPECT_NE(text.find("href=\"index.html\""), std::string::npos);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it)
            EXPECT_TRUE(platform::FileExists(ManualFolder() + "/" + (*it)[1].str())) << (*it)[1].str();
        all += text;
    }
    // The menu text without its key mark, shortcut and dots: "项目名称(&O)..." is "项目名称".
    const std::regex decoration("\\(&.\\)|&|\\t.*|\\.\\.\\.|\\(S\\)");
    std::function<void(const std::vector<platform::MenuItem>&)> check = [&](const std::vector<platform::MenuItem>& items) {
        for (const platform::MenuItem& item : items) {
            if (item.IsPopup()) check(item.children);
            if (item.IsPopup() || item.IsSeparator() || item.id >= 57344) continue;
            const std::string text = std::regex_replace(item.text, decoration, "");
            EXPECT_NE(all.find(text), std::string::npos) << item.id << " " << text;
        }
    };
    const platform::MenuResource* menu = platform::FindMenu(128);
    ASSERT_NE(menu, nullptr);
    check(menu->popups);
}

// The view prints what it shows: a view where no member was chosen yet
// prints the top slab's mesh, a page with dark lines; the top slab hidden on
// purpose makes a blank page; the preview shows the same page; the set-up's
// landscape paper holds for later pages; a cancelled print writes nothing.
// The print commands are always enabled.
TEST(Print, ViewPagesReadBack) {
    zum::resources::InstallResources();
    TempProject project(1);
    SampleProject().WriteTo(project);
    ASSERT_TRUE(platform::WriteBinaryFile(DocumentFilePath(), std::string("\x01\0\0\0", 4)));
    const std::string pdf = g_projectBasePath + "-";
    platform::HeadlessHost host;
    host.Script("wait 7000\n"
                "expect-enabled ID_FILE_PRINT_SETUP\nexpect-enabled ID_FILE_PRINT\n"
                "expect-enabled ID_FILE_PRINT_DIRECT\nexpect-enabled ID_FILE_PRINT_PREVIEW\n"
                "resize 600 400\n"
                "command ID_FILE_PRINT_DIRECT\nprint " + pdf + "default.pdf\n"
                "expect-checked ID_SHOW_TOP_SLAB\n"
                "command ID_SHOW_TOP_SLAB\n"
                "command ID_FILE_PRINT_DIRECT\nprint " + pdf + "empty.pdf\n"
                "command ID_SHOW_TOP_SLAB\n"
                "command ID_FILE_PRINT\nprint " + pdf + "mesh.pdf\n"
                "command ID_FILE_PRINT_PREVIEW\npreview " + pdf + "preview.pdf\n"
                "command ID_FILE_PRINT_SETUP\nprint-setup landscape\n"
                "command ID_FILE_PRINT\nprint " + pdf + "landscape.pdf\n"
                "command ID_FILE_PRINT\nprint cancel\n"
                "exit\n");
    CZumApp app;
    EXPECT_EQ(app.Run({DocumentFilePath()}), 0);
    ASSERT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(std::count(host.Transcript().begin(), host.Transcript().end(),
                         "print dialog 铁路ZumCAD系统 ZUM V5.5 - bridge"), 3);

    if (RunTool({"pdftoppm", "-v"}) < 0) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    PageImage byDefault, empty, mesh, preview, landscape;
    ASSERT_TRUE(Rasterize(pdf + "default.pdf", byDefault));
    ASSERT_TRUE(Rasterize(pdf + "empty.pdf", empty));
    ASSERT_TRUE(Rasterize(pdf + "mesh.pdf", mesh));
    ASSERT_TRUE(Rasterize(pdf + "preview.pdf", preview));
    ASSERT_TRUE(Rasterize(pdf + "landscape.pdf", landscape));
    EXPECT_EQ(empty.dark, 0);
    // 9 x 4 elements with their circles cover a good part of the page.
    EXPECT_GT(mesh.dark, 2000);
    EXPECT_EQ(byDefault.dark, mesh.dark);
    EXPECT_EQ(preview.dark, mesh.dark);
    EXPECT_LT(mesh.width, mesh.height);
    EXPECT_GT(landscape.width, landscape.height);
    EXPECT_GT(landscape.dark, 2000);
}

// "zum /p PROJECT" prints before anyone could choose a member: the page
// shows the top slab's mesh, not a blank sheet. "/pt" names a printer, or a
// PDF file, which is taken from the folder zum was started in, although
// opening the project enters its folder.
TEST(Print, CommandLinePrintsTheTopSlab) {
    zum::resources::InstallResources();
    TempProject project(1);
    SampleProject().WriteTo(project);
    ASSERT_TRUE(platform::WriteBinaryFile(DocumentFilePath(), std::string("\x01\0\0\0", 4)));
    const std::string document = DocumentFilePath();
    const std::string pdf = g_projectBasePath + "-direct.pdf";
    const std::string startFolder = platform::GetCurrentDirectory();
    {
        platform::HeadlessHost host;
        host.Script("print " + pdf + "\n");
        CZumApp app;
        EXPECT_EQ(app.Run({"/p", document}), 0);
        ASSERT_TRUE(host.Finished()) << host.Error();
    }
    for (const std::string printer : {"sub/Out.PDF", "Office"}) {
        ASSERT_TRUE(platform::SetCurrentDirectory(startFolder));
        platform::HeadlessHost host;
        host.Script("print cancel\n");
        CZumApp app;
        EXPECT_NE(app.Run({"/pt", document, printer, "driver", "port"}), 0);
        const std::string named = printer == "Office" ? printer : startFolder + "/" + printer;
        EXPECT_EQ(std::count(host.Transcript().begin(), host.Transcript().end(),
                             "print 铁路ZumCAD系统 ZUM V5.5 - bridge on " + named),
                  1)
            << printer;
    }

    if (RunTool({"pdftoppm", "-v"}) < 0) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    PageImage page;
    ASSERT_TRUE(Rasterize(pdf, page));
    EXPECT_GT(page.dark, 2000);
}

// A new project (Ctrl+N) has no mesh: the view, "显示全图" and the print
// preview show nothing of the project before, not even when the top slab is
// chosen, and the mesh commands stay disabled, so no mesh drawing of the
// project before is written under the new name. The file dialog starts
// beside the project before, not in its folder of work files, and a path
// through ".." is named without it.
TEST(Print, NewProjectShowsNothingOfTheProjectBefore) {
    zum::resources::InstallResources();
    TempProject project(1);
    SampleProject().WriteTo(project);
    ASSERT_TRUE(platform::WriteBinaryFile(DocumentFilePath(), std::string("\x01\0\0\0", 4)));
    const std::string root = g_projectBasePath.substr(0, g_projectBasePath.rfind('/'));
    platform::HeadlessHost host;
    host.Script("wait 7000\nresize 600 400\n"
                "expect-enabled ID_MESH_DRAWING\nexpect-checked ID_SHOW_TOP_SLAB\npaint\n"
                "command ID_FILE_PRINT_PREVIEW\npreview " + root + "/before.pdf\n"
                "command ID_FILE_NEW\nfile " + root + "/bridge/../n3.zum\ndialog 142\nclick 1068\nok\n"
                "expect-title \"铁路ZumCAD系统 ZUM V5.5 - n3\"\n"
                "expect-disabled ID_MESH_DRAWING\nexpect-disabled ID_FEM_RUN\nexpect-disabled ID_MESH_DIVISION\n"
                "expect-unchecked ID_SHOW_TOP_SLAB\npaint\n"
                "command ID_DISPLAY_FIT\nmessage " + platform::ScriptQuote(kNoMemberShown) + "\n"
                "command ID_FILE_PRINT_PREVIEW\npreview " + root + "/after.pdf\n"
                "command ID_SHOW_TOP_SLAB\nexpect-checked ID_SHOW_TOP_SLAB\npaint\n"
                "exit\n");
    CZumApp app;
    EXPECT_EQ(app.Run({DocumentFilePath()}), 0);
    // The new project goes with the test's folder; the next test starts
    // without one.
    g_projectBasePath.clear();
    g_spanCount = 0;
    ASSERT_TRUE(host.Finished()) << host.Error();
    const std::vector<std::string>& transcript = host.Transcript();
    std::vector<std::string> paints;
    std::copy_if(transcript.begin(), transcript.end(), std::back_inserter(paints),
                 [](const std::string& line) { return line.rfind("paint: ", 0) == 0; });
    ASSERT_EQ(paints.size(), 3u);
    EXPECT_NE(paints[0], "paint: 0 operations");
    EXPECT_EQ(paints[1], "paint: 0 operations");
    EXPECT_EQ(paints[2], "paint: 0 operations");
    EXPECT_EQ(std::count(transcript.begin(), transcript.end(), "file dialog save 新建地道桥 in " + root), 1);
    EXPECT_EQ(app.RecentFiles().front(), root + "/n3.zum");
    EXPECT_TRUE(platform::DirectoryExists(root + "/n3"));
    EXPECT_FALSE(platform::FileExists(root + "/n3wg.dxf"));

    if (RunTool({"pdftoppm", "-v"}) < 0) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    PageImage before, after;
    ASSERT_TRUE(Rasterize(root + "/before.pdf", before));
    ASSERT_TRUE(Rasterize(root + "/after.pdf", after));
    EXPECT_GT(before.dark, 2000);
    EXPECT_EQ(after.dark, 0);
}
