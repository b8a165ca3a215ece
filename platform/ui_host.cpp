#include "platform/ui_host.h"

#include <spawn.h>
#include <sys/wait.h>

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

bool SpawnProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0;
}

bool OpenWithDesktopOpener(const std::string& path) { return SpawnProgram({"xdg-open", path}); }

}  // namespace platform
