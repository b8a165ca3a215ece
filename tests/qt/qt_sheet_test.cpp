// Property sheets in a tabbed window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "core/project_globals.h"
#include "design/ui/sketchfram_sheet.h"
#include "fem/ui/ctrl_sheet.h"
#include "platform/dialog_template.h"
#include "platform/property_sheet.h"
#include "platform/qt/qt_host.h"
#include "qt_test_support.h"
#include "resources/resources.h"

namespace {

using platform::ControlKind;
using qt_test::Control;

// Each id ties a registered template to the page class that passes the same id to its PropertyPage
// constructor.
constexpr int kNumberPage = 9101;
constexpr int kCheckPage = 9102;

platform::ControlTemplate C(int id, ControlKind kind, const char* text) {
    platform::ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = text;
    return c;
}

// Has to run before the sheet builds its pages; the control ids 1001 and 1002 given here are the
// ones the pages' DoDataExchange binds.
void RegisterPages() {
    platform::RegisterDialogTemplate(
        {kNumberPage, "根数", {C(platform::IDC_STATIC, ControlKind::Static, "根数"), C(1001, ControlKind::Edit, "")}});
    platform::RegisterDialogTemplate({kCheckPage, "加强筋", {C(1002, ControlKind::CheckBox, "加强")}});
}

// Ties m_count to edit 1001: the starting 4 is shown there, and the parsed text comes back.
// m_applied records that OK reached OnApply.
class NumberPage : public platform::PropertyPage {
public:
    NumberPage() : PropertyPage(kNumberPage) {}
    int m_count = 4;
    bool m_applied = false;
    bool OnApply() override {
        m_applied = true;
        return true;
    }

protected:
    void DoDataExchange(platform::DataExchange& dx) override { dx.Int(1001, m_count); }
};

// Ties the check box to an int, 0 when clear and 1 when ticked.
class CheckPage : public platform::PropertyPage {
public:
    CheckPage() : PropertyPage(kCheckPage) {}
    int m_strengthen = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override { dx.Check(1002, m_strengthen); }
};

// A page refuses to be left with a value that does not parse; the second
// page is built when its tab is first chosen; OK takes the values of both,
// and the button the sheet hides is not there.
TEST(QtSheets, PagesAreTabs) {
    RegisterPages();
    platform::QtHost host;
    // Answers the parse message without a window, so no second modal loop opens inside the
    // sheet's; the host also records the text for the checks at the end.
    host.SetMessageBoxAnswer([](const std::string&, unsigned) { return platform::IDOK; });
    NumberPage numbers;
    CheckPage checks;
    platform::PropertySheet sheet("配筋");
    sheet.AddPage(&numbers);
    sheet.AddPage(&checks);
    sheet.HideButton(12321);
    qt_test::WhenShown("sheet", [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "配筋");
        auto* tabs = w->findChild<QTabWidget*>();
        EXPECT_EQ(tabs->tabText(1), "加强筋");
        EXPECT_EQ(Control<QWidget>(w, 12321), nullptr);
        EXPECT_NE(Control<QWidget>(w, 9), nullptr);
        // The second page is added but not yet built, so its check box is looked up only after the
        // tab has changed.
        EXPECT_FALSE(checks.Visited());
        auto* edit = Control<QLineEdit>(w, 1001);
        EXPECT_EQ(edit->text(), "4");
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, "x");
        const QRect second = tabs->tabBar()->tabRect(1);
        // The edit holds x, which is no integer, so the exchange fails and both the tab widget and
        // the sheet must stay on page 0.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, second.center());
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(sheet.ActiveIndex(), 0);
        // Selecting first makes 7 replace the refused x instead of joining it as x7.
        edit->selectAll();
        QTest::keyClicks(edit, "7");
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, second.center());
        EXPECT_EQ(tabs->currentIndex(), 1);
        ASSERT_TRUE(checks.Visited());
        QTest::mouseClick(Control<QCheckBox>(w, 1002), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(w, 1), Qt::LeftButton);
    });
    EXPECT_EQ(sheet.DoModal(), platform::IDOK);
    EXPECT_EQ(numbers.m_count, 7);
    EXPECT_TRUE(numbers.m_applied);
    EXPECT_EQ(checks.m_strengthen, 1);
    // Just the refused switch gave a message; the later switch with 7 and the OK gave none.
    ASSERT_EQ(host.AnsweredMessageBoxes().size(), 1u);
    EXPECT_EQ(host.AnsweredMessageBoxes()[0].text, platform::kParseIntMessage);
}

// The window follows what the sheet's own initialisation decides, which
// runs after the first page is made: the control-section sheet's title by
// span count without Help and Apply, the bar sketch without any button (the
// close box ends it).
TEST(QtSheets, WindowTakesTheSheetsInitialisation) {
    zum::resources::InstallResources();
    platform::QtHost host;
    // The sheet picks its title from this global, so 1 must be set before DoModal to get the
    // single-span wording.
    g_spanCount = 1;
    {
        CCtrlSheet sheet;
        // Shows that the lambda ran; otherwise its expectations could be skipped unnoticed.
        bool shown = false;
        qt_test::WhenShown("sheet", [&](QWidget* w) {
            shown = true;
            EXPECT_EQ(w->windowTitle(), "单跨钢筋截面位置");
            EXPECT_EQ(Control<QWidget>(w, 9), nullptr);
            EXPECT_EQ(Control<QWidget>(w, 12321), nullptr);
            EXPECT_NE(Control<QWidget>(w, 1), nullptr);
            QTest::mouseClick(Control<QPushButton>(w, 2), Qt::LeftButton);
        });
        EXPECT_EQ(sheet.DoModal(), platform::IDCANCEL);
        EXPECT_TRUE(shown);
    }
    {
        CSketchframSheet sheet;
        bool shown = false;
        qt_test::WhenShown("sheet", [&](QWidget* w) {
            shown = true;
            EXPECT_EQ(w->windowTitle().toStdString(), platform::LoadString(120));
            // No button is left to press, so closing the window is the way out, and DoModal must
            // report that as IDCANCEL.
            for (int id : {1, 2, 9, 12321}) EXPECT_EQ(Control<QWidget>(w, id), nullptr) << id;
            w->close();
        });
        EXPECT_EQ(sheet.DoModal(), platform::IDCANCEL);
        EXPECT_TRUE(shown);
    }
    // The global outlives this test, so it is put back to 0 for tests run later in the same
    // process.
    g_spanCount = 0;
}

}  // namespace
