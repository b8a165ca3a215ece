/*
 * Passes the commands and requests of the view, the frame and pop-up windows on to the current
 * host or the running application. The constructors register the command handlers, which run
 * later. Repainting, toggling a bar and closing a popup skip the host call when no host is set,
 * while printing, client painters, popup creation and starting a timer need one.
 */
#include "platform/application.h"
#include "platform/dialog_template.h"
#include "platform/frame_window.h"
#include "platform/popup_window.h"
#include "platform/ui_host.h"
#include "platform/view.h"

namespace platform {

View::View() {
    OnCommand(ID_FILE_PRINT, [this] { Print(PrintJob::Print); });
    OnCommand(ID_FILE_PRINT_DIRECT, [this] { Print(PrintJob::PrintDirect); });
    OnCommand(ID_FILE_PRINT_PREVIEW, [this] { Print(PrintJob::Preview); });
}

bool View::Print(PrintJob job, const std::string& printerName) {
    PrintRequest request;
    request.job = job;
    request.printerName = printerName;
    const Application* app = TheApp();
    request.documentName = app ? app->MainWindowTitle() : std::string();
    // Comes before the host call, so it has already run even when the user cancels in the print
    // dialog.
    OnPreparePrinting();
    return Host().PrintView(*this, request);
}

void View::Invalidate() {
    if (TheApp() && HasHost()) Host().RepaintView(*TheApp());
}

std::unique_ptr<Painter> View::ClientPainter() {
    return Host().ClientPainter(*this);
}

FrameWindow::FrameWindow() {
    // Every help command opens the program's manual.
    for (int id : {ID_HELP_FINDER, ID_DEFAULT_HELP, ID_CONTEXT_HELP, ID_HELP})
        OnCommand(id, [] {
            if (TheApp()) TheApp()->OnHelp();
        });
    OnCommand(ID_APP_EXIT, [] {
        if (TheApp()) TheApp()->CloseMainWindow();
    });
    OnCommand(ID_VIEW_TOOLBAR, [this] { Toggle(m_toolBar); });
    OnUpdate(ID_VIEW_TOOLBAR, [this](CmdUI& ui) {
        ui.Enable();
        ui.SetCheck(m_toolBar ? 1 : 0);
    });
    OnCommand(ID_VIEW_STATUS_BAR, [this] { Toggle(m_statusBar); });
    OnUpdate(ID_VIEW_STATUS_BAR, [this](CmdUI& ui) {
        ui.Enable();
        ui.SetCheck(m_statusBar ? 1 : 0);
    });
}

// The flag flips even without a host; the update handlers read it later for the check mark.
void FrameWindow::Toggle(bool& flag) {
    flag = !flag;
    if (TheApp() && HasHost()) Host().MainWindowChanged(*TheApp());
}

PopupWindow::~PopupWindow() { DestroyPopup(); }

bool PopupWindow::CreatePopup(int bitmapId) {
    if (!FindBitmap(bitmapId, m_width, m_height)) return false;
    m_bitmap = bitmapId;
    if (!Host().CreatePopup(*this)) return false;
    // Set only once the host has accepted the window, so a failed creation leaves DestroyPopup
    // nothing to do, and set before OnCreate so that OnCreate may already close the popup.
    m_shown = true;
    OnCreate();
    return true;
}

void PopupWindow::DestroyPopup() {
    if (!m_shown) return;
    // Cleared before the host call, so a nested call or the destructor's later one returns at
    // once.
    m_shown = false;
    if (HasHost()) Host().DestroyPopup(*this);
}

void PopupWindow::SetTimer(int id, int milliseconds) { Host().SetTimer(*this, id, milliseconds); }

void PopupWindow::KillTimer(int id) {
    if (HasHost()) Host().KillTimer(*this, id);
}

}  // namespace platform
