#pragma once
// The user-interface host: the one place where dialogs, message boxes, file
// dialogs, windows and outside programs meet a real screen (the Qt host) or a
// script (the headless host). Program code never talks to a host directly;
// it uses Dialog, AfxMessageBox and the other platform classes, which call
// the current host.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Dialog;
class PropertySheet;
class TimerTarget;
class PopupWindow;
class Application;
class View;
class Painter;

struct FileDialogRequest {
    bool open = true;                  // false: a save-style dialog
    std::string title;                 // empty: the platform's own title
    std::string defaultExtension;      // without the dot, e.g. "zum"
    std::string filter;                // "地道桥项目(*.zum)|*.zum||"
    std::string initialName;
    std::string initialFolder;         // where the dialog starts; empty: the current folder
    bool overwritePrompt = false;
    bool hideReadOnly = false;
    std::string chosenPath;            // out: the full path chosen
};

// The view's print commands: the print dialog (57607), printing at once on
// the chosen printer (57608, and the "/p" and "/pt" switches), the preview
// (57609). Every kind draws one page through the view's own OnDraw.
enum class PrintJob { Print, PrintDirect, Preview };

struct PrintRequest {
    PrintJob job = PrintJob::Print;
    std::string documentName;   // the job's name in the printer queue
    std::string printerName;    // a printer named by "/pt"; empty: the chosen or default one
};

class UiHost {
public:
    virtual ~UiHost() = default;

    // Modal dialogs: the host builds its window for the dialog's controls,
    // then RunModalLoop processes input until the dialog has ended.
    virtual void BeginDialog(Dialog& dialog) = 0;
    virtual void RunModalLoop(Dialog& dialog) = 0;
    virtual void EndDialogWindow(Dialog& dialog) = 0;
    // A control, caption, focus or visibility changed in program code.
    virtual void DialogChanged(Dialog& dialog, int controlId) = 0;

    // Modeless dialogs.
    virtual void ShowModeless(Dialog& dialog, bool show) = 0;

    // Property sheets run like a modal dialog; pages are dialogs.
    virtual void RunSheetLoop(PropertySheet& sheet) = 0;

    virtual int MessageBox(const std::string& text, unsigned style) = 0;
    virtual bool FileDialog(FileDialogRequest& request) = 0;

    // Timers for dialogs and windows.
    virtual void SetTimer(TimerTarget& target, int id, int milliseconds) = 0;
    virtual void KillTimer(TimerTarget& target, int id) = 0;

    // Pop-up windows (the splash window): shown with a bitmap of a size.
    virtual bool CreatePopup(PopupWindow& window) = 0;
    virtual void DestroyPopup(PopupWindow& window) = 0;

    // Outside programs: started with an argument vector, never a shell line;
    // files opened with the desktop's opener.
    virtual bool StartProgram(const std::vector<std::string>& argv) = 0;
    virtual bool OpenWithDesktop(const std::string& path) = 0;

    // Printing the view; false when cancelled or not printed (a failure has
    // been reported). The set-up chooses the printer and page for later jobs.
    virtual bool PrintView(View& view, const PrintRequest& request) = 0;
    virtual bool PrintSetup() = 0;

    // The main window and its message loop.
    virtual void ShowMainWindow(Application& app) = 0;
    virtual int RunMessageLoop(Application& app) = 0;
    virtual void MainWindowChanged(Application& app) = 0;   // title, menu states, repaint
    virtual void RepaintView(Application& app) = 0;
    // A painter on the view's client area outside painting (rubber bands).
    virtual std::unique_ptr<Painter> ClientPainter(View& view) = 0;
};

UiHost& Host();
void SetHost(UiHost* host);
bool HasHost();

// The real operating-system actions, for hosts that run them. Programs run
// on their own (nothing of them stays behind defunct); false when the
// program could not be started.
bool SpawnProgram(const std::vector<std::string>& argv);

// How the desktop's opener ended: it showed the file (or runs on with the
// viewer it became); it found no program for the file, or could not be
// started itself; or a program it found ended with an error, which may
// have shown the file first (a viewer that crashed).
enum class OpenerOutcome { Shown, NotFound, EndedWithError };

// The desktop's opener (xdg-open) started on a file and followed to its end
// by a watcher process, without waiting here: ReportFd becomes readable when
// the opener has ended, and Outcome then tells how (it waits for the end
// when called earlier). ReportFd is -1 when the opener could not be started
// at all. Destroyed unread, it does not wait.
class OpenerWatch {
public:
    explicit OpenerWatch(const std::string& path);
    ~OpenerWatch();
    OpenerWatch(const OpenerWatch&) = delete;
    OpenerWatch& operator=(const OpenerWatch&) = delete;
    int ReportFd() const { return m_reportFd; }
    OpenerOutcome Outcome();

private:
    int m_reportFd = -1;
    int m_watcher = 0;
    OpenerOutcome m_outcome = OpenerOutcome::NotFound;
};

// The opener followed to its end here.
OpenerOutcome OpenWithDesktopOpener(const std::string& path);

// The message for a file the opener did not show, by how it ended; empty
// when it was shown.
std::string OpenerOutcomeMessage(const std::string& path, OpenerOutcome outcome);

}  // namespace platform
