// Message boxes and file dialogs as the user sees and answers them.
#include <gtest/gtest.h>

#include <utility>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/message_box.h"
#include "platform/qt/qt_host.h"
#include "platform/ui_host.h"
#include "qt_test_support.h"
#include "resources/resources.h"

namespace {

// Each style shows its buttons and icon under the program's name; the
// button pressed is the result.
TEST(QtMessageBoxes, StylesGiveButtonsAndIcons) {
    zum::resources::InstallResources();
    platform::QtHost host;
    struct Case {
        unsigned style;
        QMessageBox::Icon icon;
        QStringList buttons;
        QString press;
        int result;
    };
    const Case cases[] = {
        {platform::MB_OK, QMessageBox::NoIcon, {"确定"}, "确定", platform::IDOK},
        {platform::MB_OK | platform::MB_ICONINFORMATION, QMessageBox::Information, {"确定"}, "确定", platform::IDOK},
        {platform::MB_YESNO | platform::MB_ICONQUESTION, QMessageBox::Question, {"是(&Y)", "否(&N)"}, "否(&N)",
         platform::IDNO},
        {platform::MB_YESNO, QMessageBox::NoIcon, {"是(&Y)", "否(&N)"}, "是(&Y)", platform::IDYES},
        {platform::MB_YESNOCANCEL, QMessageBox::NoIcon, {"是(&Y)", "否(&N)", "取消"}, "取消", platform::IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // Armed before AfxMessageBox, which blocks in its own loop until a button is pressed; the
        // polling timer fires inside that loop, while c is still in scope.
        qt_test::WhenShown("messageBox", [&](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            EXPECT_EQ(box->windowTitle(), "ZumCAD");
            EXPECT_EQ(box->text(), "图形已生成，是否以AutoCAD方式打开查看");
            EXPECT_EQ(box->icon(), c.icon);
            QStringList shown;
            QPushButton* press = nullptr;
            // Picks the button by its whole label, mnemonic included; a label that is not shown
            // leaves press null.
            for (QAbstractButton* b : box->buttons()) {
                shown << b->text();
                if (b->text() == c.press) press = static_cast<QPushButton*>(b);
            }
            // Both lists are sorted, so the comparison covers which labels are shown, not their
            // order, which Qt lays out by platform.
            shown.sort();
            QStringList expected = c.buttons;
            expected.sort();
            EXPECT_EQ(shown, expected);
            ASSERT_NE(press, nullptr);
            QTest::mouseClick(press, Qt::LeftButton);
        });
        EXPECT_EQ(platform::AfxMessageBox("图形已生成，是否以AutoCAD方式打开查看", c.style), c.result);
    }
}

// Enter presses the default button: Yes of a question, No when the style
// makes the second button the default.
TEST(QtMessageBoxes, EnterPressesTheDefaultButton) {
    zum::resources::InstallResources();
    platform::QtHost host;
    // The same question is asked twice: plain MB_YESNO must return IDYES, and with MB_DEFBUTTON2
    // added IDNO, so a host that ignored the flag would fail the second round.
    for (const auto& [style, result] : {std::pair<unsigned, int>{platform::MB_YESNO, platform::IDYES},
                                        {platform::MB_YESNO | platform::MB_DEFBUTTON2, platform::IDNO}}) {
        SCOPED_TRACE(style);
        qt_test::WhenShown("messageBox", [](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            ASSERT_NE(box->defaultButton(), nullptr);
            // The key goes to the box, not to a button, so the box's own choice of default decides
            // the result.
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(platform::AfxMessageBox("是否明知不足仍保存此配筋设计？", style), result);
    }
}

// The save dialog offers the request's filter, adds the default extension
// and gives back the full path.
TEST(QtFileDialogs, SaveDialogGivesTheChosenPath) {
    zum::resources::InstallResources();
    qt_test::TempFolder folder;
    platform::QtHost host;
    platform::FileDialogRequest request;
    request.open = false;
    request.title = "新建地道桥";
    request.defaultExtension = "zum";
    request.filter = "地道桥项目(*.zum)|*.zum||";
    qt_test::WhenShown("fileDialog", [](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        EXPECT_EQ(dialog->windowTitle(), "新建地道桥");
        // The request's filter holds a description and a pattern split by bars; the dialog shows
        // the description 地道桥项目(*.zum) followed by its pattern in brackets, so *.zum appears
        // twice.
        EXPECT_EQ(dialog->nameFilters(), QStringList{"地道桥项目(*.zum) (*.zum)"});
        // fileNameEdit is the object name inside Qt's own widget dialog; a native dialog of the
        // desktop would have no such child.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // Typed without folder or extension: the current directory, set by TempFolder, and
        // defaultExtension turn bridge into the full path ending in /bridge.zum.
        QTest::keyClicks(name, "bridge");
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(platform::Host().FileDialog(request));
    EXPECT_EQ(request.chosenPath, folder.Path() + "/bridge.zum");
}

}  // namespace
