#pragma once
// The window host: dialogs, property sheets, message boxes, file dialogs,
// the main window with its view and the splash window on Qt Widgets.
// Constructing it starts the toolkit (when nothing else has) and makes it
// the current host. This header holds no Qt types, so the program uses
// the host without seeing the toolkit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui_host.h"

namespace platform {

class QtHost : public UiHost {
public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // True when there is a screen to show windows on: a desktop session, or
    // a toolkit platform chosen in QT_QPA_PLATFORM.
    static bool CanShowWindows();

    // For tests: message boxes are still shown, and each is answered at once
    // by the function (IDOK, IDYES, IDNO or IDCANCEL) and recorded.
    struct MessageBoxRecord {
        std::string text;
        unsigned style = 0;
        int answer = 0;
    };
    using MessageBoxAnswer = std::function<int(const std::string& text, unsigned style)>;
    void SetMessageBoxAnswer(MessageBoxAnswer answer);
    const std::vector<MessageBoxRecord>& AnsweredMessageBoxes() const;
    // For tests: file dialogs are answered by the function instead.
    void SetFileDialogAnswer(std::function<bool(FileDialogRequest&)> answer);
    // For tests: the print dialog is answered by the function with a PDF
    // file to print into, or an empty string to cancel.
    void SetPrintAnswer(std::function<std::string(const PrintRequest&)> answer);

    // UiHost
    void BeginDialog(Dialog& dialog) override;
    void RunModalLoop(Dialog& dialog) override;
    void EndDialogWindow(Dialog& dialog) override;
    void DialogChanged(Dialog& dialog, int controlId) override;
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
    void RepaintView(Application& app) override;
    std::unique_ptr<Painter> ClientPainter(View& view) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace platform
