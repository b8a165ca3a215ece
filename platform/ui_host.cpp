#include "platform/ui_host.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "platform/dialog.h"
#include "platform/host_forwarding.h"
#include "platform/message_box.h"
#include "platform/painter.h"
#include "platform/property_sheet.h"
#include "platform/shell_open.h"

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
// The one way the program opens a file for the user: an opener that cannot
// even be started is said at once; one that fails later is said by the host
// when it ends.
bool ShellOpenOfHost(const std::string& path) {
    if (Host().OpenWithDesktop(path)) return true;
    MessageBoxOfHost(FileNotShownMessage(path), MB_ICONINFORMATION);
    return false;
}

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

// What the watcher process reports about the program it started: still
// running when the watcher stopped waiting, ended successfully, could not
// be started, or ended with a failure (an exit status other than 0, or a
// signal). The watcher's report is this byte and then, for a failed end,
// the exit status (128 + the signal's number for a signal).
enum SpawnReport : char { kStarted = 's', kFinished = 'f', kFailed = 'x', kEndedBadly = 'e' };

struct SpawnResult {
    SpawnReport report = kFailed;
    int status = 0;   // of kEndedBadly
};

// Starts a program under a watcher process: the watcher starts it and waits
// for it, for up to waitMs, or to its end when waitMs is negative, and then
// writes one report byte into the pipe whose read end is returned in
// reportFd. The program is the watcher's child: when the watcher ends
// before it, the program belongs to the system, which reaps it; when the
// watcher waits to its end, the watcher reaps it. The watcher itself is
// reaped by whoever reads the report (ReapWatcher). Only async-signal-safe
// calls follow fork(). False when the watcher could not be made.
bool StartWatched(const std::vector<std::string>& argv, int waitMs, int& reportFd, pid_t& watcherPid) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t watcher = ::fork();
    if (watcher < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (watcher == 0) {
        ::close(report[0]);
        // zum may have ended when the report is written: no signal for that.
        ::signal(SIGPIPE, SIG_IGN);
        pid_t program = 0;
        char result[2] = {kFailed, 0};
        if (::posix_spawnp(&program, args[0], nullptr, nullptr, args.data(), environ) == 0) {
            result[0] = kStarted;
            for (int waited = 0; waitMs < 0 || waited < waitMs; waited += 10) {
                int status = 0;
                if (::waitpid(program, &status, WNOHANG) == program) {
                    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                        result[0] = kFinished;
                    } else {
                        result[0] = kEndedBadly;
                        result[1] = static_cast<char>(WIFEXITED(status) ? WEXITSTATUS(status)
                                                                        : 128 + WTERMSIG(status));
                    }
                    break;
                }
                const struct timespec step = {0, 10 * 1000 * 1000};
                ::nanosleep(&step, nullptr);
            }
        }
        ssize_t written = ::write(report[1], result, sizeof result);
        ::_exit(written == sizeof result ? 0 : 1);
    }
    ::close(report[1]);
    reportFd = report[0];
    watcherPid = watcher;
    return true;
}

// Reads the watcher's report (waiting for it), closes the pipe and reaps
// the watcher. A watcher that ended without its report counts as a program
// that could not be started.
SpawnResult ReapWatcher(int reportFd, pid_t watcher) {
    unsigned char result[2] = {kFailed, 0};
    size_t got = 0;
    while (got < sizeof result) {
        const ssize_t n = ::read(reportFd, result + got, sizeof result - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(reportFd);
    int status = 0;
    while (::waitpid(watcher, &status, 0) < 0 && errno == EINTR) {
    }
    if (got != sizeof result) return {};
    return {static_cast<SpawnReport>(result[0]), result[1]};
}

// Starts a program that runs on its own; the result says whether it could
// not be started (kFailed), ended within waitMs (kFinished, or kEndedBadly)
// or still runs (kStarted).
SpawnReport SpawnDetached(const std::vector<std::string>& argv, int waitMs) {
    if (argv.empty()) return kFailed;
    int fd = -1;
    pid_t watcher = 0;
    if (!StartWatched(argv, waitMs, fd, watcher)) return kFailed;
    return ReapWatcher(fd, watcher).report;
}

// xdg-open's exit status when it found no program for the file ("no method
// available"); every other failure comes after a program was found.
constexpr int kOpenerFoundNothing = 3;

}  // namespace

bool SpawnProgram(const std::vector<std::string>& argv) { return SpawnDetached(argv, 0) != kFailed; }

// xdg-open hands the file to the desktop's viewer and usually ends at once;
// without any viewer for the file it ends with a failure, which may take
// many seconds under load. Where it runs the viewer itself, it ends when
// the viewer ends, with a failure when the viewer fails, also after it
// showed the file. The watcher follows it to its end; an opener that ends
// successfully, or runs on with the viewer it became, showed the file.
OpenerWatch::OpenerWatch(const std::string& path) {
    int fd = -1;
    pid_t watcher = 0;
    if (!StartWatched({"xdg-open", path}, -1, fd, watcher)) return;
    m_reportFd = fd;
    m_watcher = watcher;
}

// Given up unread (zum closes): the watcher is not waited for; it finds
// the pipe closed and ends, and is reaped here if it already has.
OpenerWatch::~OpenerWatch() {
    if (m_reportFd < 0) return;
    ::close(m_reportFd);
    int status = 0;
    ::waitpid(m_watcher, &status, WNOHANG);
}

OpenerOutcome OpenerWatch::Outcome() {
    if (m_reportFd < 0) return m_outcome;
    const SpawnResult result = ReapWatcher(m_reportFd, m_watcher);
    m_reportFd = -1;
    // Only an opener that could not be started, or that found no program
    // for the file, leaves the file unshown for want of a program.
    if (result.report == kFinished || result.report == kStarted)
        m_outcome = OpenerOutcome::Shown;
    else if (result.report == kEndedBadly && result.status != kOpenerFoundNothing)
        m_outcome = OpenerOutcome::EndedWithError;
    else
        m_outcome = OpenerOutcome::NotFound;
    return m_outcome;
}

OpenerOutcome OpenWithDesktopOpener(const std::string& path) { return OpenerWatch(path).Outcome(); }

std::string OpenerOutcomeMessage(const std::string& path, OpenerOutcome outcome) {
    switch (outcome) {
        case OpenerOutcome::Shown: return {};
        case OpenerOutcome::NotFound: return FileNotShownMessage(path);
        case OpenerOutcome::EndedWithError: return ViewerFailedMessage(path);
    }
    return {};
}

}  // namespace platform
