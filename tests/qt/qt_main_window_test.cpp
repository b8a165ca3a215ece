// The main window of the program: menus and toolbar from the command
// table, the splash window, recent files, dropped files, new project, exit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include "core/project_globals.h"
#include "app/splash_window.h"
#include "app/zum_app.h"
#include "platform/file_system.h"
#include "platform/qt/qt_host.h"
#include "platform/text_file.h"
#include "qt_test_support.h"
#include "resources/command_ids.h"
#include "resources/resources.h"

namespace {

using qt_test::Control;

QMainWindow* MainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "mainWindow") return static_cast<QMainWindow*>(w);
    return nullptr;
}

// The menu that holds a command's item.
QAction* MenuItem(QMainWindow* w, int id) {
    for (QMenu* menu : w->findChildren<QMenu*>()) {
        menu->popup(QPoint(0, 0));
        menu->hide();
        for (QAction* a : menu->actions())
            if (a->objectName() == QString::number(id) && a->isVisible()) return a;
    }
    return nullptr;
}

// Opens every menu as the user would and compares each item with the
// command's state; returns how many items were compared.
int CompareMenus(QMainWindow* w, const platform::Application& app) {
    int compared = 0;
    for (QMenu* menu : w->findChildren<QMenu*>()) {
        menu->popup(QPoint(0, 0));
        for (QAction* a : menu->actions()) {
            bool isCommand = false;
            const int id = a->objectName().toInt(&isCommand);
            if (!isCommand || !a->isVisible()) continue;
            const platform::CmdUI ui = app.QueryCommand(id);
            EXPECT_EQ(a->isEnabled(), ui.enabled) << id;
            EXPECT_EQ(a->isChecked(), ui.checked != 0) << id;
            ++compared;
        }
        menu->hide();
    }
    return compared;
}

// A project file holding only its bridge type.
std::string WriteProject(const std::string& folder, const std::string& name, char type) {
    const std::string path = folder + "/" + name;
    platform::WriteBinaryFile(path, std::string({type, 0, 0, 0}));
    return path;
}

class QtMainWindow : public testing::Test {
protected:
    void SetUp() override {
        zum::resources::InstallResources();
        host.SetMessageBoxAnswer([](const std::string&, unsigned) { return platform::IDOK; });
    }
    // The splash window outlives the application object; close it with
    // the host that shows it.
    void TearDown() override { CloseSplash(); }
    static void CloseSplash() {
        if (g_splashWindow) g_splashWindow->Hide();
    }
    // Starts the program with its window; the splash window, which would
    // take the first click, is closed.
    static void Start(CZumApp& app) {
        ASSERT_TRUE(app.InitInstance());
        CloseSplash();
    }
    qt_test::TempFolder folder;
    platform::QtHost host;
};

TEST_F(QtMainWindow, MenusFollowTheCommandTable) {
    CZumApp app;
    Start(app);
    QMainWindow* w = MainWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "铁路ZumCAD系统 ZUM V5.5 - 无标题");
    EXPECT_GT(CompareMenus(w, app), 40);
    // The ninth popup, the site works, has a title that says so.
    const QList<QAction*> popups = w->menuBar()->actions();
    ASSERT_EQ(popups.size(), 9);
    EXPECT_EQ(popups[8]->text(), "附属工程(&G)");
    // The data items' keys are text only, as the manual says.
    for (int id : {ID_STRUCTURE_DATA, ID_MATERIAL_DATA, ID_TOP_LOAD_DATA, ID_BOTTOM_LOAD_DATA})
        EXPECT_TRUE(MenuItem(w, id)->shortcut().isEmpty()) << id;
    EXPECT_TRUE(MenuItem(w, ID_TOP_LOAD_DATA)->text().endsWith("\tCtrl+H"));
    EXPECT_GT(w->menuBar()->actionGeometry(popups[8]).width(), 0);
    auto* toolbar = w->findChild<QToolBar*>(QString::number(platform::ID_VIEW_TOOLBAR));
    ASSERT_NE(toolbar, nullptr);
    // The toolbar button without a handler stays greyed.
    EXPECT_FALSE(toolbar->findChild<QAction*>(QString::number(ID_TOOLBAR_UNUSED))->isEnabled());
    EXPECT_TRUE(toolbar->findChild<QAction*>(QString::number(ID_NEW_PROJECT))->isEnabled());
    EXPECT_TRUE(MenuItem(w, platform::ID_VIEW_TOOLBAR)->isChecked());

    // Hiding the toolbar through its item takes the check mark away.
    MenuItem(w, platform::ID_VIEW_TOOLBAR)->trigger();
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_FALSE(MenuItem(w, platform::ID_VIEW_TOOLBAR)->isChecked());

    // An open project changes what the update handlers say; the menus follow.
    ASSERT_NE(app.OpenDocumentFile(WriteProject(folder.Path(), "three.zum", 3)), nullptr);
    EXPECT_EQ(g_spanCount, 3);
    CompareMenus(w, app);
}

// The splash window closes on the first key or mouse button anywhere, and
// that input goes no further.
TEST_F(QtMainWindow, SplashClosesOnFirstInput) {
    enum class Input { KeyOnFrame, ClickOnView, ClickOnSplash };
    for (const Input input : {Input::KeyOnFrame, Input::ClickOnView, Input::ClickOnSplash}) {
        SCOPED_TRACE(static_cast<int>(input));
        CZumApp app;
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(g_splashWindow, nullptr);
        QWidget* splash = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "popup117" && w->isVisible()) splash = w;
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->size(), QSize(823, 472));
        if (input == Input::KeyOnFrame) QTest::keyClick(MainWindow(), Qt::Key_A);
        if (input == Input::ClickOnView) QTest::mouseClick(MainWindow()->findChild<QWidget*>("view"), Qt::LeftButton);
        if (input == Input::ClickOnSplash) QTest::mouseClick(splash, Qt::LeftButton);
        EXPECT_EQ(g_splashWindow, nullptr);
        EXPECT_FALSE(splash->isVisible());
    }
}

TEST_F(QtMainWindow, RecentFilesOpenFromTheFileMenu) {
    CZumApp app;
    Start(app);
    QMainWindow* w = MainWindow();
    const std::string one = WriteProject(folder.Path(), "one.zum", 1);
    const std::string four = WriteProject(folder.Path(), "four.zum", 4);
    // No files yet: the resource's item stands there greyed.
    EXPECT_FALSE(MenuItem(w, platform::ID_FILE_MRU_FILE1)->isEnabled());
    EXPECT_EQ(MenuItem(w, platform::ID_FILE_MRU_FILE1)->text(), "最近文件");
    app.AddToRecentFileList(one);
    app.AddToRecentFileList(four);
    EXPECT_EQ(MenuItem(w, platform::ID_FILE_MRU_FILE1)->text().toStdString(), "&1 " + four);
    EXPECT_EQ(MenuItem(w, platform::ID_FILE_MRU_FILE2)->text().toStdString(), "&2 " + one);
    EXPECT_EQ(MenuItem(w, platform::ID_FILE_MRU_FILE3), nullptr);
    MenuItem(w, platform::ID_FILE_MRU_FILE2)->trigger();
    EXPECT_EQ(g_spanCount, 1);
    EXPECT_EQ(w->windowTitle(), "铁路ZumCAD系统 ZUM V5.5 - one");
}

TEST_F(QtMainWindow, DroppedProjectIsOpened) {
    CZumApp app;
    Start(app);
    QMainWindow* w = MainWindow();
    struct Case {
        std::string file;
        bool opened;
    };
    const Case cases[] = {{WriteProject(folder.Path(), "notes.txt", 2), false},
                          {WriteProject(folder.Path(), "four.ZUM", 4), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        g_spanCount = 0;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(c.file))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        EXPECT_EQ(enter.isAccepted(), c.opened);
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &drop);
        EXPECT_EQ(g_spanCount, c.opened ? 4 : 0);
    }
    EXPECT_EQ(g_projectBasePath, folder.Path() + "/four");
}

// "新建项目" from the menu: the file dialog names the project, the span
// set-up dialog takes the type, and the document file holds it.
TEST_F(QtMainWindow, NewProjectFromTheMenu) {
    CZumApp app;
    Start(app);
    const std::string path = folder.Path() + "/新桥.zum";
    host.SetFileDialogAnswer([&](platform::FileDialogRequest& request) {
        EXPECT_FALSE(request.open);
        EXPECT_EQ(request.title, "新建地道桥");
        request.chosenPath = path;
        return true;
    });
    qt_test::WhenShown("dialog142", [](QWidget* w) {
        QTest::mouseClick(Control<QRadioButton>(w, 1070), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(w, 1), Qt::LeftButton);
    });
    MenuItem(MainWindow(), ID_NEW_PROJECT)->trigger();
    std::string bytes;
    ASSERT_TRUE(platform::ReadBinaryFile(path, bytes));
    EXPECT_EQ(bytes, std::string({3, 0, 0, 0}));
    EXPECT_TRUE(platform::DirectoryExists(folder.Path() + "/新桥"));
    EXPECT_EQ(MainWindow()->windowTitle(), "铁路ZumCAD系统 ZUM V5.5 - 新桥");
}

TEST_F(QtMainWindow, AboutBoxFromTheHelpMenu) {
    CZumApp app;
    Start(app);
    bool shown = false;
    qt_test::WhenShown("dialog100", [&](QWidget* w) {
        shown = true;
        EXPECT_EQ(w->windowTitle(), "关于地道桥系统");
        QTest::mouseClick(Control<QPushButton>(w, 1), Qt::LeftButton);
    });
    MenuItem(MainWindow(), platform::ID_APP_ABOUT)->trigger();
    EXPECT_TRUE(shown);
}

// The program runs maximised until "退出(&X)"; then Run returns.
TEST_F(QtMainWindow, ExitEndsTheProgram) {
    CZumApp app;
    bool maximised = false;
    qt_test::WhenShown("mainWindow", [&](QWidget* w) {
        maximised = w->isMaximized();
        MenuItem(static_cast<QMainWindow*>(w), platform::ID_APP_EXIT)->trigger();
    });
    EXPECT_EQ(app.Run({"/Embedding"}), 0);
    EXPECT_TRUE(maximised);
    EXPECT_TRUE(app.MainWindowClosed());
    EXPECT_FALSE(MainWindow()->isVisible());
}

}  // namespace
