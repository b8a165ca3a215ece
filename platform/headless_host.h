#pragma once
// The headless host: runs the program without any window, driven by a
// script of steps. Every dialog, message box, file dialog and outside program
// the program shows must be expected by the script; whatever happens is
// written to a transcript. Tests use the same engine through Script().
//
// The script syntax is described in docs/headless-scripts.md.
#include <map>
#include <string>
#include <vector>

#include "platform/painter.h"
#include "platform/ui_host.h"

namespace platform {

class Dialog;

struct ScriptStep {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
    std::string Text() const;
};

// A text as one quoted word of a script ("\n", '"' and '\' escaped), for
// scripts built by program code and tests.
std::string ScriptQuote(const std::string& text);

class HeadlessHost : public UiHost {
public:
    HeadlessHost();
    ~HeadlessHost() override;

    // Appends the steps of a script text; false (with Error()) on a syntax error.
    bool Script(const std::string& text, int firstLine = 1);
    bool LoadScriptFile(const std::string& path);
    // Folder that relative paths of the script refer to: the folder the
    // program was started in, since opening a project changes the current one.
    void SetScriptFolder(const std::string& folder) { m_scriptFolder = folder; }

    // Runs the top-level steps that are left (commands, checks, waits).
    bool RunPendingSteps();

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    // True when no step is left unused and nothing failed.
    bool Finished() const { return !Failed() && m_next == m_steps.size(); }
    size_t StepsLeft() const { return m_steps.size() - m_next; }

    const std::vector<std::string>& Transcript() const { return m_transcript; }
    std::vector<std::string> Messages() const;      // message box texts only
    // Echo each transcript line to standard output as it is written.
    void SetEcho(bool echo) { m_echo = echo; }
    // Files opened with the desktop's opener are only logged ("open: PATH");
    // with this set the opener is also run and followed to its end, and
    // when it did not show the file the script gets the message the window
    // host shows then (for tests of the opener's verdict).
    void SetRunOpener(bool run) { m_runOpener = run; }
    // Outside programs are only logged ("run: ARGS"); with this set they are
    // also started, and one that cannot be started is reported to the
    // program as the window host reports it.
    void SetRunPrograms(bool run) { m_runPrograms = run; }

    // What the view drew at the last "paint" step, and drawn on the client
    // area outside painting (the rubber band).
    const std::vector<std::string>& LastPaint() const { return m_lastPaint; }
    const std::vector<std::string>& Overlay() const { return m_overlay; }
    void AddOverlay(const std::vector<std::string>& ops);
    long long Clock() const { return m_clock; }

    // UiHost
    void BeginDialog(Dialog& dialog) override;
    void RunModalLoop(Dialog& dialog) override;
    void EndDialogWindow(Dialog& dialog) override;
    void DialogChanged(Dialog&, int) override {}
    void ShowModeless(Dialog& dialog, bool show) override;
    void RunSheetLoop(PropertySheet& sheet) override;
    int MessageBox(const std::string& text, unsigned style) override;
    bool FileDialog(FileDialogRequest& request) override;
    void SetTimer(TimerTarget& target, int id, int milliseconds) override;
    void KillTimer(TimerTarget& target, int id) override;
    bool CreatePopup(PopupWindow& window) override;
    void DestroyPopup(PopupWindow& window) override;
    bool StartProgram(const std::vector<std::string>& argv) override;
    bool OpenWithDesktop(const std::string& path) override;
    bool PrintView(View& view, const PrintRequest& request) override;
    bool PrintSetup() override;
    void ShowMainWindow(Application& app) override;
    int RunMessageLoop(Application& app) override;
    void MainWindowChanged(Application& app) override;
    void RepaintView(Application&) override { ++m_repaints; }
    std::unique_ptr<Painter> ClientPainter(View& view) override;
    int Repaints() const { return m_repaints; }

private:
    struct Timer {
        int interval;
        long long due;
    };
    void Log(const std::string& line);
    void Fail(const ScriptStep* step, const std::string& reason);
    const ScriptStep* Peek() const { return m_next < m_steps.size() ? &m_steps[m_next] : nullptr; }
    const ScriptStep* Take() { return m_next < m_steps.size() ? &m_steps[m_next++] : nullptr; }
    bool RunDialogStep(Dialog& dialog, const ScriptStep& step);
    bool RunCheckStep(Dialog& dialog, const ScriptStep& step);
    bool RunTopStep(const ScriptStep& step);
    void AdvanceClock(long long ms);
    std::string Resolve(const std::string& path) const;
    int ControlArg(const ScriptStep& step, size_t index, bool& ok);

    std::vector<ScriptStep> m_steps;
    size_t m_next = 0;
    std::string m_error;
    std::vector<std::string> m_transcript;
    bool m_echo = false;
    bool m_runOpener = false;
    bool m_runPrograms = false;
    std::string m_scriptFolder;
    std::map<std::pair<TimerTarget*, int>, Timer> m_timers;
    long long m_clock = 0;
    std::vector<std::string> m_lastPaint;
    std::vector<std::string> m_overlay;
    Application* m_app = nullptr;
    std::string m_lastTitle;
    int m_repaints = 0;
    UiHost* m_previousHost = nullptr;
    // After the step "lenient": what the script does not name is answered
    // as by an engineer who presses Enter or Escape, not failed.
    bool m_lenient = false;
    std::vector<const Dialog*> m_dismissed;  // dialogs to close with Cancel
    bool m_landscape = false;   // the page chosen by the print set-up
};

}  // namespace platform
