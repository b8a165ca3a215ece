// Dialogs in real windows: built from their templates, driven through the
// widgets as a user would, with the notifications in the original order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include "app/progress_dlg.h"
#include "core/project_globals.h"
#include "app/zum_doc.h"
#include "core/project_paths.h"
#include "platform/dialog.h"
#include "platform/qt/qt_host.h"
#include "platform/text_file.h"
#include "qt_test_support.h"
#include "resources/resources.h"

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::IDC_STATIC;
using qt_test::Control;
using qt_test::WhenShown;

ControlTemplate C(int id, ControlKind kind, const char* text = "", unsigned style = 0) {
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = text;
    c.style = style;
    return c;
}

// Two edits with a label each, and OK and Cancel.
constexpr int kTwoEdits = 9001;
// The same inside a group box, with a button that changes the controls.
constexpr int kChanges = 9002;
// Controls with their places given in dialog units.
constexpr int kPlaced = 9003;

void RegisterTestDialogs() {
    zum::resources::InstallResources();
    platform::RegisterDialogTemplate({kTwoEdits,
                                      "两个数",
                                      {C(IDC_STATIC, ControlKind::Static, "整数"), C(1001, ControlKind::Edit),
                                       C(IDC_STATIC, ControlKind::Static, "实数"), C(1002, ControlKind::Edit),
                                       C(1, ControlKind::Button, "确定", platform::CS_DEFAULT),
                                       C(2, ControlKind::Button, "取消")}});
    platform::RegisterDialogTemplate(
        {kChanges,
         "变化",
         {C(1005, ControlKind::GroupBox, "数据"), C(IDC_STATIC, ControlKind::Static, "文字"),
          C(1001, ControlKind::Edit), C(1002, ControlKind::CheckBox, "选中"),
          C(1003, ControlKind::DropList), C(1006, ControlKind::Static, "将隐藏"), C(1004, ControlKind::Button, "改变"),
          C(1, ControlKind::Button, "确定", platform::CS_DEFAULT)}});
    platform::DialogTemplate placed{kPlaced,
                                    "位置",
                                    {C(IDC_STATIC, ControlKind::Static, "比例"), C(1001, ControlKind::Edit),
                                     C(1, ControlKind::Button, "确定", platform::CS_DEFAULT)}};
    const int places[3][4] = {{7, 9, 40, 8}, {50, 7, 60, 12}, {60, 30, 50, 14}};
    for (int i = 0; i < 3; ++i) {
        ControlTemplate& c = placed.controls[i];
        c.x = places[i][0];
        c.y = places[i][1];
        c.cx = places[i][2];
        c.cy = places[i][3];
    }
    placed.cx = 120;
    placed.cy = 50;
    platform::RegisterDialogTemplate(placed);
}

// Exchanges an integer and a real; edit 1001 refuses values below 5 when
// it loses the focus, as the structure dialogs do with the skew angle.
// Edit 1002 may complain whenever it loses the focus.
class TwoEditsDlg : public platform::Dialog {
public:
    explicit TwoEditsDlg(bool complainOnSecond = false) : Dialog(kTwoEdits) {
        OnKillFocus(1001, [this] {
            ++m_leftFirst;
            UpdateData(true);
            if (m_number < 5) {
                platform::AfxMessageBox("角度输入有误");
                SetFocusTo(1001);
            }
        });
        if (complainOnSecond) {
            OnKillFocus(1002, [this] {
                ++m_leftSecond;
                platform::AfxMessageBox("离开实数");
            });
        }
    }
    int m_number = 10;
    double m_real = 1.5;
    int m_leftFirst = 0;
    int m_leftSecond = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override {
        dx.Int(1001, m_number);
        dx.Real(1002, m_real);
    }
};

class QtDialogs : public testing::Test {
protected:
    void SetUp() override {
        RegisterTestDialogs();
        host.SetMessageBoxAnswer([](const std::string&, unsigned) { return platform::IDOK; });
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& r : host.AnsweredMessageBoxes()) texts.push_back(r.text);
        return texts;
    }
    qt_test::TempFolder folder;
    platform::QtHost host;
};

// The window gets the activation back after a message box, and the focus
// with it, once the window system has passed that on.
bool FocusComesTo(QWidget* widget) {
    return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; }, 2000);
}

void Type(QWidget* window, int id, const QString& text) {
    auto* edit = Control<QLineEdit>(window, id);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The span set-up command through its window: the radio button clicked
// becomes the type stored in the 4-byte document file.
TEST_F(QtDialogs, SpanSetupWritesTheChosenType) {
    struct Case {
        int button;
        char type;
    };
    for (const Case c : {Case{1068, 1}, Case{1071, 4}, Case{1072, 5}}) {
        SCOPED_TRACE(c.button);
        CZumDoc doc;
        g_projectBasePath = folder.Path() + "/bridge";
        g_spanCount = 2;
        g_unequalSpans = 0;
        QString prompt;
        WhenShown("dialog142", [&](QWidget* w) {
            prompt = Control<QLabel>(w, 1157)->text();
            EXPECT_TRUE(Control<QRadioButton>(w, 1069)->isChecked());
            QTest::mouseClick(Control<QRadioButton>(w, c.button), Qt::LeftButton);
            for (int id = 1068; id <= 1072; ++id)
                EXPECT_EQ(Control<QRadioButton>(w, id)->isChecked(), id == c.button) << id;
            QTest::mouseClick(Control<QPushButton>(w, 1), Qt::LeftButton);
        });
        doc.OnSpanSetup();
        EXPECT_EQ(prompt.toStdString(), "提示：当前孔跨为2跨。\n      修改孔跨数可能会引起某些数据丢失!");
        std::string bytes;
        ASSERT_TRUE(platform::ReadBinaryFile(DocumentFilePath(), bytes));
        EXPECT_EQ(bytes, std::string({c.type, 0, 0, 0}));
        EXPECT_EQ(g_unequalSpans, c.type == 5 ? 1 : 0);
    }
    EXPECT_TRUE(Boxes().empty());
}

// Every dialog the program registers opens with a widget for each of its
// controls and its caption, and Escape closes it with Cancel.
TEST_F(QtDialogs, EveryRegisteredDialogOpens) {
    for (int id : platform::RegisteredDialogIds()) {
        SCOPED_TRACE(id);
        const platform::DialogTemplate* t = platform::FindDialogTemplate(id);
        platform::Dialog dialog(id);
        WhenShown(QStringLiteral("dialog%1").arg(id), [&](QWidget* w) {
            if (!(t->style & platform::DS_NOCAPTION)) {
                EXPECT_EQ(w->windowTitle().toStdString(), t->caption);
            }
            for (const ControlTemplate& c : t->controls) {
                if (c.id != IDC_STATIC) {
                    EXPECT_NE(Control<QWidget>(w, c.id), nullptr) << c.id;
                }
            }
            QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
    }
}

// Every dialog fits a laptop's screen of 1366 x 768 pixels, its title bar
// included, and opens inside the available area of the screen.
TEST_F(QtDialogs, EveryRegisteredDialogFitsASmallScreen) {
    for (int id : platform::RegisteredDialogIds()) {
        SCOPED_TRACE(id);
        platform::Dialog dialog(id);
        WhenShown(QStringLiteral("dialog%1").arg(id), [&](QWidget* w) {
            const int titleBar = w->style()->pixelMetric(QStyle::PM_TitleBarHeight);
            EXPECT_LE(w->width(), 1366);
            EXPECT_LE(w->height() + titleBar, 768);
            const QRect area = w->screen()->availableGeometry();
            EXPECT_TRUE(area.contains(w->geometry().topLeft())) << w->geometry().x() << "," << w->geometry().y();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
    }
}

// A value that does not parse keeps the dialog open with the platform's
// message and the focus in that edit; a good value then closes it.
TEST_F(QtDialogs, DataExchangeRefusesWhatDoesNotParse) {
    TwoEditsDlg dlg;
    WhenShown("dialog9001", [&](QWidget* w) {
        EXPECT_EQ(Control<QLineEdit>(w, 1001)->text(), "10");
        EXPECT_EQ(Control<QLineEdit>(w, 1002)->text(), "1.5");
        Type(w, 1002, "2.5x");
        QTest::mouseClick(Control<QPushButton>(w, 1), Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(FocusComesTo(Control<QWidget>(w, 1002)));
        Type(w, 1002, "2.5");
        QTest::mouseClick(Control<QPushButton>(w, 1), Qt::LeftButton);
    });
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_real, 2.5);
    EXPECT_EQ(Boxes(), std::vector<std::string>{platform::kParseRealMessage});
}

// Leaving an edit whose handler shows a message: the box comes once, and
// taking the activation from the dialog it notifies no other edit (1002
// would complain); the handler's focus change wins. Clicking OK leaves the
// edit first, so the message takes that click; Enter presses OK without
// leaving the edit.
TEST_F(QtDialogs, KillFocusMessageAppearsOnce) {
    TwoEditsDlg dlg(true);
    dlg.m_number = 3;
    WhenShown("dialog9001", [&](QWidget* w) {
        EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(w, 1001));
        QTest::mouseClick(Control<QLineEdit>(w, 1002), Qt::LeftButton);
        EXPECT_EQ(dlg.m_leftFirst, 1);
        EXPECT_EQ(dlg.m_leftSecond, 0);
        EXPECT_TRUE(FocusComesTo(Control<QWidget>(w, 1001)));
        QTest::mouseClick(Control<QPushButton>(w, 1), Qt::LeftButton);
        EXPECT_EQ(dlg.m_leftFirst, 2);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(FocusComesTo(Control<QWidget>(w, 1001)));
        Type(w, 1001, "60");
        QTest::keyClick(Control<QWidget>(w, 1001), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    EXPECT_EQ(dlg.m_leftFirst, 2);
    EXPECT_EQ(dlg.m_leftSecond, 0);
    EXPECT_EQ(dlg.m_number, 60);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"角度输入有误", "角度输入有误"}));
}

// Changes the program makes while the dialog is shown reach the widgets.
TEST_F(QtDialogs, ProgramChangesShowInTheWidgets) {
    class ChangesDlg : public platform::Dialog {
    public:
        ChangesDlg() : Dialog(kChanges) {
            OnClicked(1004, [this] {
                SetDlgItemText(1001, "新文字");
                SetCheck(1002, 1);
                ResetContent(1003);
                AddString(1003, "甲");
                AddString(1003, "乙");
                SetCurSel(1003, 1);
                EnableItem(1001, false);
                ShowItem(1006, false);
                SetWindowText("已变化");
            });
        }
    } dlg;
    WhenShown("dialog9002", [&](QWidget* w) {
        // The edit sits inside its group box, its label beside it.
        auto* group = Control<QGroupBox>(w, 1005);
        auto* edit = Control<QLineEdit>(w, 1001);
        EXPECT_TRUE(group->isAncestorOf(edit));
        QTest::mouseClick(Control<QPushButton>(w, 1004), Qt::LeftButton);
        EXPECT_EQ(edit->text(), "新文字");
        EXPECT_FALSE(edit->isEnabled());
        EXPECT_TRUE(Control<QCheckBox>(w, 1002)->isChecked());
        auto* combo = Control<QComboBox>(w, 1003);
        EXPECT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->currentText(), "乙");
        EXPECT_TRUE(Control<QLabel>(w, 1006)->isHidden());
        EXPECT_EQ(w->windowTitle(), "已变化");
        QTest::mouseClick(Control<QPushButton>(w, 1), Qt::LeftButton);
    });
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
}

// Labels stand beside their edits and the buttons below them; a template
// with places keeps them, scaled from dialog units.
TEST_F(QtDialogs, LayoutPutsLabelsBesideFields) {
    for (int id : {kTwoEdits, kPlaced}) {
        SCOPED_TRACE(id);
        platform::Dialog dlg(id);
        WhenShown(QStringLiteral("dialog%1").arg(id), [&](QWidget* w) {
            const QList<QLabel*> labels = w->findChildren<QLabel*>();
            ASSERT_FALSE(labels.isEmpty());
            const QRect label = labels.front()->geometry();
            const QRect edit = Control<QWidget>(w, 1001)->geometry();
            const QRect ok = Control<QWidget>(w, 1)->geometry();
            EXPECT_LT(label.right(), edit.left());
            EXPECT_NEAR(label.center().y(), edit.center().y(), edit.height() / 2);
            EXPECT_GT(ok.top(), edit.bottom());
            QTest::mouseClick(Control<QPushButton>(w, 1), Qt::LeftButton);
        });
        EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    }
}

// A timer of a dialog ticks in its modal loop and may end it.
TEST_F(QtDialogs, TimersTickWhileTheDialogRuns) {
    class TimedDlg : public platform::Dialog {
    public:
        TimedDlg() : Dialog(kTwoEdits) {}
        bool OnInitDialog() override {
            SetTimer(7, 10);
            return Dialog::OnInitDialog();
        }
        void OnTimer(int id) override {
            if (id == 7 && ++ticks == 3) EndDialog(platform::IDOK);
        }
        int ticks = 0;
    } dlg;
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    EXPECT_EQ(dlg.ticks, 3);
}

// The progress dialog is painted while the program computes without
// returning to the event loop: every change paints it at once.
TEST_F(QtDialogs, ProgressDialogPaintsWhileComputing) {
    struct PaintCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
        int paints = 0;
    } counter;
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(true);
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "dialog199" && w->isVisible()) window = w;
    ASSERT_NE(window, nullptr);
    auto* text = Control<QLabel>(window, 1015);
    text->installEventFilter(&counter);
    for (int stage = 1; stage <= 3; ++stage) {
        const int before = counter.paints;
        dlg.SetProgressText("正在进行有限元计算...");
        EXPECT_EQ(Control<QProgressBar>(window, 1013)->value(), stage);
        EXPECT_EQ(text->text(), "正在进行有限元计算...");
        EXPECT_GT(counter.paints, before);
    }
    dlg.CloseProgress();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Control<QPushButton>(window, 2)->text(), "关闭");
}

}  // namespace
