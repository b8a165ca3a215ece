// The project data dialogs in real windows: the same entries typed into the
// widgets write the same file bytes as the headless host does.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "app/bottom_load_dlg.h"
#include "app/dimension_dlg.h"
#include "app/material_dlg.h"
#include "app/top_load_dlg.h"
#include "core/project_globals.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/qt/qt_host.h"
#include "platform/text_file.h"
#include "qt_test_support.h"
#include "resources/resources.h"

namespace {

using qt_test::Control;
using qt_test::WhenShown;

// One entry: a text typed into an edit, or an entry chosen in a list.
struct Entry {
    int id;
    std::string text;
    int select = -1;
};

struct Case {
    const char* name;
    int dialog;
    const char* extension;
    std::function<std::unique_ptr<platform::Dialog>()> make;
    std::vector<Entry> entries;
};

std::string HeadlessScript(const Case& c) {
    std::string s = platform::StrFormat("dialog %d\n", c.dialog);
    for (const Entry& e : c.entries)
        s += e.select >= 0 ? platform::StrFormat("select %d %d\n", e.id, e.select)
                           : platform::StrFormat("set %d \"%s\"\n", e.id, e.text.c_str());
    return s + "ok\n";
}

void EnterInWidgets(QWidget* w, const Case& c) {
    for (const Entry& e : c.entries) {
        if (e.select >= 0) {
            auto* combo = Control<QComboBox>(w, e.id);
            ASSERT_NE(combo, nullptr) << e.id;
            combo->setFocus(Qt::MouseFocusReason);
            combo->setCurrentIndex(e.select);
            emit combo->activated(e.select);
        } else {
            auto* edit = Control<QLineEdit>(w, e.id);
            ASSERT_NE(edit, nullptr) << e.id;
            QTest::mouseClick(edit, Qt::LeftButton);
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromStdString(e.text));
        }
    }
    QTest::mouseClick(Control<QPushButton>(w, 1), Qt::LeftButton);
}

class QtDataDialogs : public testing::Test {
protected:
    void SetUp() override {
        zum::resources::InstallResources();
        host.SetMessageBoxAnswer([](const std::string&, unsigned) { return platform::IDOK; });
        g_projectBasePath = folder.Path() + "/bridge";
        g_spanCount = 1;
        g_unequalSpans = 0;
    }
    void TearDown() override { g_projectBasePath.clear(); }
    qt_test::TempFolder folder;
    platform::QtHost host;
};

}  // namespace

// The dimension, material, bottom-slab and top-slab dialogs of a one-span
// project, in the order a project is entered.
TEST_F(QtDataDialogs, WidgetsWriteTheSameFilesAsTheHeadlessHost) {
    const std::vector<Case> cases = {
        {"dimensions", 131, ".pjs", [] { return std::make_unique<CDim1SpanDlg>(); },
         {{1012, "80"}, {1013, "12000"}, {1021, "8600"}, {1023, "6400"}, {1275, "700"}, {1276, "800"},
          {1328, "700"}, {1200, "600"}, {1231, "300"}, {1036, "100"}, {1037, "100"}, {1038, "40"}, {1041, "", 0}, {1040, "", 1}}},
        {"materials", 195, ".cl", [] { return std::make_unique<CMaterialDlg>(); }, {}},
        {"bottom slab", 162, ".dhz", [] { return std::make_unique<CBottomLoadDlg>(); }, {}},
        {"top slab", 197, ".hz", [] { return std::make_unique<CTopLoadDlg>(); }, {{1163, "", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = g_projectBasePath + c.extension;
        std::string headless, windows;
        {
            platform::HeadlessHost script;
            script.Script(HeadlessScript(c));
            auto dlg = c.make();
            EXPECT_EQ(dlg->DoModal(), platform::IDOK);
            EXPECT_TRUE(script.Finished()) << script.Error();
        }
        ASSERT_TRUE(platform::ReadBinaryFile(file, headless));
        platform::RemoveFile(file);
        WhenShown(QString("dialog%1").arg(c.dialog), [&](QWidget* w) { EnterInWidgets(w, c); });
        auto dlg = c.make();
        EXPECT_EQ(dlg->DoModal(), platform::IDOK);
        ASSERT_TRUE(platform::ReadBinaryFile(file, windows));
        EXPECT_EQ(windows, headless);
    }
}

// Units stay whole on their labels: the squares of the subgrade coefficient
// and of the line load (a pressure over the top slab) are part of the text,
// not a "2" of their own that the layout puts on the next line.
TEST_F(QtDataDialogs, MaterialUnitsStayOnTheirLabels) {
    QStringList texts;
    WhenShown("dialog195", [&](QWidget* w) {
        for (const QLabel* label : w->findChildren<QLabel*>())
            if (label->isVisibleTo(w)) texts << label->text();
        QTest::mouseClick(Control<QPushButton>(w, 1), Qt::LeftButton);
    });
    CMaterialDlg dlg;
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    EXPECT_TRUE(texts.contains("地基土的抗力系数(KPa/m²)")) << texts.join("|").toStdString();
    // The line load is all the analysis lays on the slab besides its own
    // weight: the label says what it holds.
    EXPECT_TRUE(texts.contains("线上均布荷载重(kN/m²)(含轨道、道床及顶板上全部填土)")) << texts.join("|").toStdString();
    EXPECT_FALSE(texts.contains("2"));
}
