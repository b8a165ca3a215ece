#pragma once
// The main frame: the menu, toolbar and accelerators of the menu resource,
// the status bar and the view. Command states come from the application's
// update handlers each time a menu opens, and for the toolbar whenever the
// program is idle; the recent-file list replaces the "recent files" item.
// A ".zum" file dropped on the window is opened like a file named on the
// command line.
#include <QMainWindow>
#include <QTimer>
#include <vector>

#include "platform/application.h"
#include "platform/dialog_template.h"

class QLabel;
class QMenu;
class QToolBar;

namespace platform::qtui {

class ViewWidget;

class MainWindow : public QMainWindow {
public:
    MainWindow(Application& app, int menuId);

    Application& App() const { return m_app; }
    ViewWidget* View() const { return m_view; }
    // Title, bars and the toolbar's states from the application.
    void SyncFromApp();
    void RefreshMenu(QMenu* menu);
    void RefreshToolbar();
    void RunCommand(int id);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QMenu* BuildPopup(const MenuItem& popup, QWidget* parent);
    void BuildToolbar(const MenuResource& menu);
    void BuildAccelerators(const MenuResource& menu);
    void BuildStatusBar();
    QAction* CommandAction(int id, const QString& text, QObject* parent);
    void UpdateRecentFiles();
    void RefreshAction(QAction* action);

    Application& m_app;
    ViewWidget* m_view;
    QToolBar* m_toolbar = nullptr;
    QLabel* m_message = nullptr;
    QAction* m_recentItem = nullptr;          // the resource's recent-files item
    std::vector<QAction*> m_recentActions;    // the files shown in its place
    QTimer m_idle;
};

}  // namespace platform::qtui
