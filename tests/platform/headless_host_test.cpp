#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/file_system.h"
#include "platform/headless_host.h"
#include "platform/message_box.h"
#include "platform/popup_window.h"
#include "platform/shell_open.h"
#include "tests/common/temp_dir.h"

using namespace platform;

namespace {
class Ticker : public TimerTarget {
public:
    void OnTimer(int id) override { ticks.push_back(id); }
    std::vector<int> ticks;
};
}  // namespace

// Timers run on the script's clock, in the order they fall due.
TEST(HeadlessHost, TimersFireOnTheScriptClock) {
    HeadlessHost host;
    Ticker t;
    host.SetTimer(t, 1, 1000);
    host.SetTimer(t, 2, 2500);
    host.Script("wait 999\nwait 1\nwait 2000\n");
    host.RunPendingSteps();
    EXPECT_EQ(t.ticks, (std::vector<int>{1, 1, 2, 1}));
    host.KillTimer(t, 1);
    host.Script("wait 5000\n");
    host.RunPendingSteps();
    EXPECT_EQ(t.ticks, (std::vector<int>{1, 1, 2, 1, 2, 2}));
}

// Message boxes must be expected with their text; the answer must be one of
// the box's buttons; an unexpected box fails the script with its line.
TEST(HeadlessHost, MessageBoxesAreAnsweredFromTheScript) {
    HeadlessHost host;
    host.Script("message \"图形已生成，是否以AutoCAD方式打开查看\" yes\nmessage 需要*\n");
    EXPECT_EQ(AfxMessageBox("图形已生成，是否以AutoCAD方式打开查看", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(AfxMessageBox("需要首先进行有限元计算！"), IDOK);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(AfxMessageBox("多余的消息", MB_YESNO), IDNO);
    EXPECT_EQ(host.Error(), "unexpected message box \"多余的消息\"");

    HeadlessHost other;
    other.Script("message 好 yes\n");
    EXPECT_EQ(AfxMessageBox("好"), IDOK);
    EXPECT_EQ(other.Error(), "line 1: message 好 yes: that box has no button yes");
}

// Save dialogs add the default extension and ask before replacing a file.
TEST(HeadlessHost, FileDialogsAddExtensionAndAskBeforeOverwriting) {
    zum::test::TempDir dir;
    HeadlessHost host;
    host.SetScriptFolder(dir.path());
    host.Script("file bridge\nfile old.zum\nmessage \"old.zum 已存在。\\n要替换它吗?\" no\nfile cancel\n");
    FileDialogRequest r;
    r.open = false;
    r.defaultExtension = "zum";
    r.overwritePrompt = true;
    ASSERT_TRUE(host.FileDialog(r));
    EXPECT_EQ(r.chosenPath, dir / "bridge.zum");
    zum::test::WriteBytes(dir / "old.zum", "x");
    EXPECT_FALSE(host.FileDialog(r));
    EXPECT_FALSE(host.FileDialog(r));
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// Outside programs are recorded with their argument vectors, never run.
TEST(HeadlessHost, RecordsProgramsAndOpenedFiles) {
    HeadlessHost host;
    EXPECT_TRUE(host.StartProgram({"notepad", "/p/a b.jgc"}));
    EXPECT_TRUE(host.OpenWithDesktop("/p/1pjt.dxf"));
    EXPECT_EQ(host.Transcript(), (std::vector<std::string>{"run: notepad /p/a b.jgc", "open: /p/1pjt.dxf"}));
}

// Computation code opens a finished drawing through the base; the call
// reaches the current host, as message boxes do.
TEST(HeadlessHost, ShellOpenFromTheBaseReachesTheHost) {
    HeadlessHost host;
    EXPECT_TRUE(ShellOpen("/p/2pjt.dxf"));
    EXPECT_EQ(host.Transcript(), (std::vector<std::string>{"open: /p/2pjt.dxf"}));
}

// With the opener run for real: a viewer that showed the drawing and was
// then killed by a signal ends in the message that it ended with an error;
// an opener that cannot be started is the one case of "not found". Both
// messages name the drawing and end in a command that draws it into a PDF,
// with the script's absolute path, which can be run from any folder.
TEST(HeadlessHost, OpenerVerdictIsSaid) {
    zum::test::TempDir dir;
    const std::string bin = dir / "bin";
    ASSERT_TRUE(CreateDirectory(bin));
    const auto script = [](const std::string& path, const std::string& body, bool executable) {
        std::ofstream(path) << "#!/bin/sh\nexec 2>/dev/null\n" << body;
        std::filesystem::permissions(path, executable ? std::filesystem::perms(0755) : std::filesystem::perms(0644));
    };
    // As xdg-open does, the stand-in runs the viewer and ends with status 4
    // when the viewer fails.
    script(bin + "/xdg-open", "\"${0%/*}/viewer\" \"$1\" || exit 4\n", true);
    script(bin + "/viewer", "echo shown > \"$1.shown\"\nkill -KILL $$\n", true);
    const std::string drawing = dir / "sheet 1.dxf";
    std::ofstream(drawing) << "  0\nEOF\n";
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", bin.c_str(), 1);

    HeadlessHost host;
    host.SetRunOpener(true);
    const std::string failed = ViewerFailedMessage(drawing);
    host.Script("message " + ScriptQuote(failed) + "\n");
    EXPECT_TRUE(ShellOpen(drawing));
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_TRUE(FileExists(drawing + ".shown"));

    script(bin + "/xdg-open", "exit 0\n", false);
    const std::string notFound = FileNotShownMessage(drawing);
    host.Script("message " + ScriptQuote(notFound) + "\n");
    ShellOpen(drawing);
    EXPECT_TRUE(host.Finished()) << host.Error();
    ::setenv("PATH", oldPath.c_str(), 1);

    EXPECT_EQ(failed.rfind("打开图形的程序出错结束了。\n", 0), 0u) << failed;
    EXPECT_EQ(notFound.rfind("没有找到可以打开图形的程序。\n", 0), 0u) << notFound;
    for (const std::string& message : {failed, notFound}) {
        SCOPED_TRACE(message);
        EXPECT_NE(message.find("\n" + drawing + "\n"), std::string::npos);
        // The last line: the script, then the drawing quoted for the shell.
        const std::string last = message.substr(message.rfind('\n') + 1);
        const std::string tail = " '" + drawing + "'";
        ASSERT_EQ(last.rfind("  /", 0), 0u);
        ASSERT_GT(last.size(), tail.size());
        ASSERT_EQ(last.substr(last.size() - tail.size()), tail);
        const std::string command = last.substr(2, last.size() - 2 - tail.size());
        EXPECT_EQ(FileNameOf(command), "render-dxf");
        EXPECT_EQ(::access(command.c_str(), X_OK), 0);
    }
}
