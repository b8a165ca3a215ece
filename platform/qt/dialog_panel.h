#pragma once
// The widgets of one dialog (or property page), built from its template and
// kept in step with the dialog's control state. What the user does reaches
// the dialog through its User* calls, which give the original platform's
// order of notifications; what the program changes comes back through
// Sync. Every widget is named after its control id.
#include <QLayout>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/dialog_layout.h"

namespace platform::qtui {

class DialogPanel : public QWidget {
public:
    explicit DialogPanel(Dialog& dialog, QWidget* parent = nullptr);

    Dialog& Target() const { return m_dialog; }
    QWidget* ControlWidget(int id) const;

    // Brings the widgets of the controls with this id up to date; 0: the
    // whole dialog.
    void Sync(int id);
    // Gives the keyboard focus to the dialog's focused control.
    void SyncFocus();
    // Runs after every user action: the owner ends its loop or repaints.
    void SetAfterAction(std::function<void()> after) { m_after = std::move(after); }
    // The dialog is going away: the panel no longer touches it.
    void Detach() { m_detached = true; }
    bool Detached() const { return m_detached; }

    // Keys and the close box, passed on by the window.
    void PressEnter();
    void PressEscape();
    void PressCloseBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    QWidget* MakeWidget(int index);
    void LayOutByOrder(const LayoutPlan& plan, const DialogTemplate& t);
    void LayOutByPlace(const DialogTemplate& t);
    // The rows of one block, in as many columns as they need.
    // pictureBeside: a sketch heading the rows gets a column of its own.
    QLayout* RowsLayout(const std::vector<LayoutRow>& rows, bool pictureBeside);
    int NaturalWidth(const std::vector<LayoutRow>& rows) const;
    void SyncControl(int index);
    // Runs a user action on the dialog, then brings the window up to date.
    void Act(const std::function<void()>& action);
    // A click on a control: the focus moves to it first, as with a mouse.
    void Click(int id);
    void Watch(QWidget* widget, int id);

    Dialog& m_dialog;
    std::vector<QWidget*> m_widgets;   // by template position
    std::function<void()> m_after;
    bool m_syncing = false;
    bool m_detached = false;
};

}  // namespace platform::qtui
