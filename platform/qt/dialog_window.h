#pragma once
// The window of a dialog: modal, or modeless like the progress dialog. A
// template without caption gives a borderless window with a thin frame.
#include <QDialog>

#include "platform/dialog.h"
#include "platform/qt/dialog_panel.h"

namespace platform::qtui {

// Places a dialog window over its owner (the window it belongs to, else the
// program's main window), inside the available area of the owner's screen:
// a dialog never opens on another screen than its main window, nor with
// its buttons past a screen edge.
void PlaceOnOwnersScreen(QWidget* window);

class DialogWindow : public QDialog {
public:
    DialogWindow(Dialog& dialog, QWidget* parent);

    DialogPanel* Panel() const { return m_panel; }
    void SyncCaption();
    // Shows the window and processes input until the dialog has ended.
    void RunModal();
    void ShowModeless(bool show);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    Dialog& m_dialog;
    DialogPanel* m_panel;
};

}  // namespace platform::qtui
