#include "platform/ui_host.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/dialog.h"
#include "platform/host_forwarding.h"
#include "platform/message_box.h"
#include "platform/painter.h"
#include "platform/property_sheet.h"

extern char** environ;

namespace platform {
namespace {

// Used before a host is set: dialogs end at once with Cancel, message boxes
// answer OK and no program is started.
class NullHost : public UiHost {
public:
    void BeginDialog(Dialog&) override {}
    void RunModalLoop(Dialog& dialog) override { dialog.EndDialog(IDCANCEL); }
    void EndDialogWindow(Dialog&) override {}
    void DialogChanged(Dialog&, int) override {}
    void ShowModeless(Dialog&, bool) override {}
    void RunSheetLoop(PropertySheet& sheet) override { sheet.EndDialog(IDCANCEL); }
    int MessageBox(const std::string&, unsigned style) override { return (style & 0xF) == MB_YESNO ? IDNO : IDOK; }
    bool FileDialog(FileDialogRequest&) override { return false; }
    void SetTimer(TimerTarget&, int, int) override {}
    void KillTimer(TimerTarget&, int) override {}
    bool CreatePopup(PopupWindow&) override { return false; }
    void DestroyPopup(PopupWindow&) override {}
    bool StartProgram(const std::vector<std::string>&) override { return false; }
    bool OpenWithDesktop(const std::string&) override { return false; }
    bool PrintView(View&, const PrintRequest&) override { return false; }
    bool PrintSetup() override { return false; }
    void ShowMainWindow(Application&) override {}
    int RunMessageLoop(Application&) override { return 0; }
    void MainWindowChanged(Application&) override {}
    void RepaintView(Application&) override {}
    std::unique_ptr<Painter> ClientPainter(View&) override { return std::make_unique<RecordingPainter>(); }
};

UiHost* g_host = nullptr;

// Message boxes from anywhere (computation code included) count against the
// dialog that is open, then go to the current host; so do shell opens.
int MessageBoxOfHost(const std::string& text, unsigned style) {
    if (Dialog* d = ActiveDialog()) d->CountMessageBox();
    return Host().MessageBox(text, style);
}
bool ShellOpenOfHost(const std::string& path) { return Host().OpenWithDesktop(path); }

// The forwarding is installed when this file is part of the program, that
// is whenever a host, a dialog or a window is: before main, so that no
// message box can slip past the host.
struct ForwardingInstaller {
    ForwardingInstaller() { SetHostForwarding({MessageBoxOfHost, ShellOpenOfHost}); }
} g_forwardingInstaller;

}  // namespace

UiHost& Host() {
    static NullHost nullHost;
    return g_host ? *g_host : nullHost;
}

void SetHost(UiHost* host) { g_host = host; }

bool HasHost() { return g_host != nullptr; }

namespace {

// Starts argv[0] found on PATH; 0 when it could not be started.
pid_t Spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return 0;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0 ? pid : 0;
}

// A child nobody waits for stays defunct until zum exits: a thread of its
// own waits for it.
void ReapWhenDone(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

bool SpawnProgram(const std::vector<std::string>& argv) {
    const pid_t pid = Spawn(argv);
    if (pid == 0) return false;
    ReapWhenDone(pid);
    return true;
}

bool OpenWithDesktopOpener(const std::string& path) {
    const pid_t pid = Spawn({"xdg-open", path});
    if (pid == 0) return false;
    // The opener hands the file to a viewer and ends, or ends at once with
    // an error status when no viewer takes the file's type. One still
    // running after a moment waits for its viewer: the file is open.
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(3);
    while (steady_clock::now() < deadline) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0 && errno != EINTR) return true;
        std::this_thread::sleep_for(milliseconds(20));
    }
    ReapWhenDone(pid);
    return true;
}

}  // namespace platform
