// The view in the main window: painting through the painter, the inverted
// rubber band, mouse input and capture, the client size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPrinterInfo>
#include <QTest>
#include <QToolBar>

#include "platform/application.h"
#include "platform/document.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/qt/qt_host.h"
#include "platform/shell_open.h"
#include "platform/view.h"
#include "qt_test_support.h"
#include "resources/resources.h"

namespace {

using platform::Point;

// Draws a line and a hollow rectangle; a left click starts a capture and
// the next one ends it, as the zoom modes do.
class SketchView : public platform::View {
public:
    SketchView() {
        OnCommand(32798, [] {});
        OnUpdate(32798, [this](platform::CmdUI& ui) { ui.Enable(newAllowed); });
    }
    void OnDraw(platform::Painter& p) override {
        ++draws;
        p.SetPen(platform::PenStyle::Solid, 0, 0x000000);
        p.MoveTo(10, 20);
        p.LineTo(60, 20);
        p.Rectangle(100, 100, 120, 110);
    }
    void OnLButtonDown(Point at) override {
        clicks.push_back(at);
        if (HasCapture())
            ReleaseCapture();
        else
            SetCapture();
    }
    void OnRButtonDown(Point at) override { rightClicks.push_back(at); }
    void OnMouseMove(Point at) override { moves.push_back(at); }
    bool newAllowed = true;
    int draws = 0;
    std::vector<Point> clicks, rightClicks, moves;
};

class QtView : public testing::Test {
protected:
    void SetUp() override {
        zum::resources::InstallResources();
        platform::DocTemplate t;
        t.resourceId = 128;
        t.docString = "草图\n\n草图\n草图 (*.zum)\n.zum\n\n";
        t.makeDocument = [] { return std::make_unique<platform::Document>(); };
        t.makeView = [] { return std::make_unique<SketchView>(); };
        app.AddDocTemplate(t);
        ASSERT_TRUE(app.ProcessShellCommand(platform::CommandLineInfo{}));
        host.ShowMainWindow(app);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "mainWindow") widget = w->findChild<QWidget*>("view");
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget->window()));
        view = static_cast<SketchView*>(app.GetView());
    }
    bool Black(int x, int y) const { return widget->grab().toImage().pixelColor(x, y) == Qt::black; }

    qt_test::TempFolder folder;
    platform::QtHost host;
    platform::Application app;
    QWidget* widget = nullptr;
    SketchView* view = nullptr;
};

TEST_F(QtView, PaintsWhatTheViewDraws) {
    EXPECT_EQ(view->ClientWidth(), widget->width());
    EXPECT_EQ(view->ClientHeight(), widget->height());
    struct Case {
        int x, y;
        bool black;
    };
    // The rectangle covers 100..119 across and 100..109 down, hollow.
    for (const Case c : {Case{30, 20, true}, Case{30, 21, false}, Case{100, 105, true}, Case{119, 105, true},
                         Case{120, 105, false}, Case{110, 109, true}, Case{110, 105, false}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(Black(c.x, c.y), c.black);
    }
    const int draws = view->draws;
    view->Invalidate();
    QApplication::processEvents();
    EXPECT_GT(view->draws, draws);
}

// Drawn inverted twice on the client area, a figure leaves the picture as
// it was; once, it shows over white and over black alike.
TEST_F(QtView, RubberBandInvertsAndRestores) {
    auto band = [this] {
        std::unique_ptr<platform::Painter> p = view->ClientPainter();
        p->SetInvert(true);
        p->Rectangle(20, 10, 80, 40);
    };
    band();
    EXPECT_TRUE(Black(20, 30));     // white turned black
    EXPECT_FALSE(Black(20, 20));    // where it crosses the view's line, white
    EXPECT_FALSE(Black(50, 30));    // inside stays white
    band();
    EXPECT_FALSE(Black(20, 30));
    EXPECT_TRUE(Black(20, 20));
}

TEST_F(QtView, MouseReachesTheView) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(30, 40));
    ASSERT_EQ(view->clicks.size(), 1u);
    EXPECT_EQ(view->clicks[0], (Point{30, 40}));
    EXPECT_EQ(QWidget::mouseGrabber(), widget);
    QTest::mouseMove(widget, QPoint(50, 60));
    ASSERT_FALSE(view->moves.empty());
    EXPECT_EQ(view->moves.back(), (Point{50, 60}));
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(70, 80));
    ASSERT_EQ(view->clicks.size(), 2u);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    QTest::mouseClick(widget, Qt::RightButton, {}, QPoint(5, 6));
    ASSERT_EQ(view->rightClicks.size(), 1u);
    EXPECT_EQ(view->rightClicks[0], (Point{5, 6}));
}

// The toolbar follows the update handlers while the program is idle,
// without any menu being opened.
TEST_F(QtView, ToolbarFollowsTheCommandsWhenIdle) {
    QAction* button = widget->window()->findChild<QToolBar*>("59392")->findChild<QAction*>("32798");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    view->newAllowed = false;
    EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isEnabled(); }, 5000));
    view->newAllowed = true;
    EXPECT_TRUE(QTest::qWaitFor([button] { return button->isEnabled(); }, 5000));
}

}  // namespace

// The print commands are enabled and draw the view's own picture: printing
// into a PDF file (the print dialog answered with a file) writes a page from
// OnDraw; the preview draws the page too and closes; the page set-up shows
// and is cancelled without printing.
TEST_F(QtView, PrintsPreviewsAndSetsUp) {
    for (int id : {platform::ID_FILE_PRINT, platform::ID_FILE_PRINT_DIRECT, platform::ID_FILE_PRINT_PREVIEW,
                   platform::ID_FILE_PRINT_SETUP})
        EXPECT_TRUE(app.QueryCommand(id).enabled) << id;

    const std::string pdf = folder.Path() + "/view.pdf";
    std::vector<std::string> names;
    host.SetPrintAnswer([&](const platform::PrintRequest& request) {
        names.push_back(request.documentName);
        return names.size() == 1 ? pdf : std::string();
    });
    int draws = view->draws;
    app.ExecuteCommand(platform::ID_FILE_PRINT);
    EXPECT_GT(view->draws, draws);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], app.MainWindowTitle());
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    file.close();
    file.remove();
    // A cancelled print dialog prints nothing.
    draws = view->draws;
    app.ExecuteCommand(platform::ID_FILE_PRINT);
    EXPECT_EQ(view->draws, draws);
    EXPECT_FALSE(file.exists());

    bool previewShown = false;
    qt_test::WhenShown("printPreview", [&](QWidget* w) {
        previewShown = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("打印预览"));
        static_cast<QDialog*>(w)->reject();
    });
    draws = view->draws;
    app.ExecuteCommand(platform::ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(previewShown);
    EXPECT_GT(view->draws, draws);

    bool setupShown = false;
    qt_test::WhenShown("pageSetupDialog", [&](QWidget* w) {
        setupShown = true;
        static_cast<QDialog*>(w)->reject();
    });
    app.ExecuteCommand(platform::ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(setupShown);
}

// Without a printer, printing says so and offers a PDF file instead: No
// prints nothing, Yes asks for the file (named after the document) and
// prints the view's page into it.
TEST_F(QtView, WithoutAPrinterOffersAPdf) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    std::vector<std::string> messages;
    int answer = platform::IDNO;
    host.SetMessageBoxAnswer([&](const std::string& text, unsigned style) {
        messages.push_back(text);
        EXPECT_EQ(style & 0xF, unsigned{platform::MB_YESNO});
        return answer;
    });
    const std::string pdf = folder.Path() + "/chosen.pdf";
    std::vector<platform::FileDialogRequest> asked;
    host.SetFileDialogAnswer([&](platform::FileDialogRequest& request) {
        asked.push_back(request);
        request.chosenPath = pdf;
        return true;
    });
    int draws = view->draws;
    app.ExecuteCommand(platform::ID_FILE_PRINT_DIRECT);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "没有可用的打印机。\n是否打印到 PDF 文件？");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(view->draws, draws);

    answer = platform::IDYES;
    app.ExecuteCommand(platform::ID_FILE_PRINT);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].defaultExtension, "pdf");
    EXPECT_EQ(asked[0].initialName, "无标题.pdf");
    EXPECT_GT(view->draws, draws);
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

// Help with nothing that can show HTML (the desktop's opener fails): a
// message says where the manual is, instead of nothing happening.
TEST_F(QtView, HelpWithoutAViewerSaysWhereTheManualIs) {
    if (!QFileInfo::exists(QString::fromStdString(app.HelpFilePath()))) GTEST_SKIP() << "the manual is not built";
    const std::string bin = folder.Path() + "/bin";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(bin)));
    QFile opener(QString::fromStdString(bin + "/xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nexit 3\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(bin));
    std::vector<std::string> messages;
    host.SetMessageBoxAnswer([&](const std::string& text, unsigned) {
        messages.push_back(text);
        return platform::IDOK;
    });
    app.ExecuteCommand(platform::ID_HELP);
    qputenv("PATH", path);
    // The opener is followed while the window goes on; its failure is said
    // when it ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 60000));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], platform::FileNotShownMessage(app.HelpFilePath()));
}
