#pragma once
// The window of a property sheet: one tab per page, the page built when it
// is first shown, and the buttons OK, Cancel, Apply and Help below (those
// the sheet hides are left out).
#include <QDialog>
#include <vector>

#include "platform/property_sheet.h"
#include "platform/qt/dialog_panel.h"

class QHBoxLayout;
class QPushButton;
class QTabWidget;

namespace platform::qtui {

class SheetWindow : public QDialog {
public:
    SheetWindow(PropertySheet& sheet, QWidget* parent);

    // Puts the panel of a page that has just been created into its tab.
    void AddPage(PropertyPage& page, DialogPanel* panel);
    // A page's window is going away; returns how many pages are left.
    int RemovePage(DialogPanel* panel);
    // The tab shown follows the sheet's active page.
    void SyncActive();
    // Shows the window and processes input until the sheet has ended.
    void RunModal();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void TabChosen(int index);
    void PressOK();
    void PressCancel();
    QPushButton* AddButton(int id, const QString& text);
    // Title, tab captions and buttons as the sheet's initialisation left them.
    void TakeSheetSettings();
    // Notifications after a user action: end the loop, show the right tab.
    void AfterAction();

    PropertySheet& m_sheet;
    QTabWidget* m_tabs;
    QPushButton* m_ok = nullptr;
    QHBoxLayout* m_buttons = nullptr;
    bool m_buttonsMade = false;
    std::vector<QWidget*> m_slots;   // one tab page per sheet page
    int m_livePages = 0;
    bool m_syncing = false;
};

}  // namespace platform::qtui
