#include <gtest/gtest.h>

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
