#include "platform/ui_host.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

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

// What the watcher process reports about the program it started.
enum SpawnReport : char { kStarted = 's', kFinished = 'f', kFailed = 'x' };

// Starts a program that runs on its own: a short-lived watcher process
// starts it and, for up to waitMs, waits for it. The watcher ends at once
// and is reaped here; the program, its child, then belongs to the system,
// which reaps it when it ends: nothing is left defunct while zum runs.
// The result says whether the program could not be started (kFailed), ended
// successfully within waitMs (kFinished; an unsuccessful end is kFailed) or
// still runs (kStarted). Only async-signal-safe calls follow fork().
SpawnReport SpawnDetached(const std::vector<std::string>& argv, int waitMs) {
    if (argv.empty()) return kFailed;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return kFailed;
    const pid_t watcher = ::fork();
    if (watcher < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return kFailed;
    }
    if (watcher == 0) {
        ::close(report[0]);
        pid_t program = 0;
        char result = kFailed;
        if (::posix_spawnp(&program, args[0], nullptr, nullptr, args.data(), environ) == 0) {
            result = kStarted;
            for (int waited = 0; waited < waitMs; waited += 10) {
                int status = 0;
                if (::waitpid(program, &status, WNOHANG) == program) {
                    result = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kFinished : kFailed;
                    break;
                }
                const struct timespec step = {0, 10 * 1000 * 1000};
                ::nanosleep(&step, nullptr);
            }
        }
        ssize_t written = ::write(report[1], &result, 1);
        ::_exit(written == 1 ? 0 : 1);
    }
    ::close(report[1]);
    char result = kFailed;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &result, 1);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    int status = 0;
    while (::waitpid(watcher, &status, 0) < 0 && errno == EINTR) {
    }
    return got == 1 ? static_cast<SpawnReport>(result) : kFailed;
}

}  // namespace

bool SpawnProgram(const std::vector<std::string>& argv) { return SpawnDetached(argv, 0) != kFailed; }

// xdg-open hands the file to the desktop's viewer and usually ends at once;
// without any viewer for the file it ends with a failure, which is waited
// for a moment so that the caller can say so. An opener still running after
// that is taken as showing the file.
bool OpenWithDesktopOpener(const std::string& path) { return SpawnDetached({"xdg-open", path}, 2000) != kFailed; }

}  // namespace platform
