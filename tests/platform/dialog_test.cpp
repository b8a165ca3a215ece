#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "platform/headless_host.h"
#include "platform/property_sheet.h"

using namespace platform;

namespace {

// A small dialog of every control kind that the tests exchange with.
constexpr int kTestDialog = 9001;
void RegisterTestDialog() {
    auto c = [](int id, ControlKind kind, const char* text, unsigned style = 0) {
        ControlTemplate t;
        t.id = id;
        t.kind = kind;
        t.text = text;
        t.style = style;
        return t;
    };
    DialogTemplate t{kTestDialog, "测试", {}};
    t.controls = {
        c(1001, ControlKind::Edit, ""),
        c(1002, ControlKind::Edit, ""),
        c(1003, ControlKind::Static, "标签"),
        c(1004, ControlKind::RadioButton, "甲", CS_GROUP),
        c(1005, ControlKind::RadioButton, "乙"),
        c(1006, ControlKind::RadioButton, "丙"),
        c(1007, ControlKind::CheckBox, "选"),
        c(1008, ControlKind::DropList, ""),
        c(1009, ControlKind::Edit, "", CS_HIDDEN),
        c(1, ControlKind::Button, "确定", CS_DEFAULT),
        c(2, ControlKind::Button, "取消"),
    };
    t.controls[7].items = {"Y", "N"};
    RegisterDialogTemplate(t);
}

class TestDlg : public Dialog {
public:
    TestDlg() : Dialog(kTestDialog) {
        OnKillFocus(1001, [this] {
            ++killFocusCount;
            UpdateData(true);
            if (angle < 5) {
                AfxMessageBox("角度太小");
                SetFocusTo(1001);
            }
        });
    }
    int count = 3;
    double angle = 90;
    std::string label = "提示";
    int radio = 1;
    int check = 1;
    int code = 0;
    double hidden = 2.5;
    int killFocusCount = 0;

protected:
    void DoDataExchange(DataExchange& dx) override {
        dx.Int(1002, count);
        dx.Real(1001, angle);
        dx.Text(1003, label);
        dx.Radio(1004, radio);
        dx.Check(1007, check);
        dx.ComboIndex(1008, code);
        dx.Real(1009, hidden);
    }
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestDialog(); }
    HeadlessHost host;
};

}  // namespace

// Members reach the controls when the dialog opens (reals as the platform
// writes them) and come back on OK, hidden controls included.
TEST_F(DialogTest, ExchangesEveryKindBothWays) {
    host.Script(R"(dialog 9001
expect 1002 3
expect 1001 90
expect 1003 提示
expect-check 1005 1
expect-check 1004 0
expect-check 1007 1
expect-sel 1008 0
expect-hidden 1009
set 1001 89.99
set 1002 " 12 "
click 1006
click 1007
select 1008 N
ok
)");
    TestDlg dlg;
    dlg.hidden = 0.1;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(dlg.count, 12);
    EXPECT_DOUBLE_EQ(dlg.angle, 89.99);
    EXPECT_EQ(dlg.radio, 2);
    EXPECT_EQ(dlg.check, 0);
    EXPECT_EQ(dlg.code, 1);
    EXPECT_DOUBLE_EQ(dlg.hidden, 0.1);
}

// A value that does not parse stops the exchange at that control: the
// platform's message, the focus on the control, the dialog stays open, and
// the members after it keep their values.
TEST_F(DialogTest, ParseErrorStopsTheExchange) {
    struct Case {
        const char* control;
        const char* text;
        const char* message;
    };
    for (const Case c : {Case{"1002", "1.5", kParseIntMessage}, Case{"1002", "", kParseIntMessage},
                         Case{"1001", "12a", kParseRealMessage}, Case{"1001", " ", kParseRealMessage}}) {
        SCOPED_TRACE(std::string(c.control) + " '" + c.text + "'");
        HeadlessHost local;
        local.Script(std::string("dialog 9001\nset ") + c.control + " \"" + c.text + "\"\n");
        local.Script("ok\nmessage \"" + std::string(c.message) + "\"\nexpect-focus " + c.control + "\ncancel\n");
        TestDlg dlg;
        dlg.angle = 90;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(local.Finished()) << local.Error();
        EXPECT_EQ(dlg.count, 3);
    }
}

// Pressing OK while typing in an edit runs its kill-focus handler first; a
// message box from that handler takes the click, so OK does not happen.
TEST_F(DialogTest, KillFocusRunsBeforeOk) {
    host.Script(R"(dialog 9001
set 1001 3
ok
message 角度太小
expect-focus 1001
set 1001 30
ok
)");
    TestDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_DOUBLE_EQ(dlg.angle, 30);
    EXPECT_EQ(dlg.killFocusCount, 2);
    EXPECT_EQ(host.Messages().size(), 1u);
}

TEST_F(DialogTest, ScriptErrorsNameTheLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    for (const Case c : {
             Case{"dialog 9001\nset 4242 1\n", "line 2: set 4242 1: dialog 9001 has no control 4242"},
             Case{"dialog 9001\nset 1009 1\n", "line 2: set 1009 1: control 1009 is hidden"},
             // A control id too large for its 16 bits is refused, not wrapped
             // into control 1; so is a time that runs backwards.
             Case{"dialog 9001\nset 4294967297 5\n",
                  "line 2: set 4294967297 5: 4294967297 is no control id (0 to 65535)"},
             Case{"dialog 9001\nfocus -2\n", "line 2: focus -2: -2 is no control id (0 to 65535)"},
             Case{"dialog 9001\nwait -1000\n", "line 2: wait -1000: milliseconds from 0 to 86400000 expected"},
             Case{"dialog 9002\n", "line 1: dialog 9002: unexpected dialog 9001 测试"},
             Case{"dialog 9001\n", "the script ended while dialog 9001 was open"},
         }) {
        HeadlessHost local;
        local.Script(c.script);
        TestDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(local.Error(), c.error);
    }
}

// A dialog object that is never shown still carries its members; calls on
// its controls do nothing.
TEST_F(DialogTest, WorksWithoutAWindow) {
    TestDlg dlg;
    dlg.SetDlgItemText(1001, "5");
    EXPECT_EQ(dlg.GetDlgItemText(1001), "");
    EXPECT_FALSE(dlg.HasWindow());
    EXPECT_DOUBLE_EQ(dlg.angle, 90);
}

namespace {
constexpr int kPageA = 9101, kPageB = 9102;
class CountingPage : public PropertyPage {
public:
    explicit CountingPage(int id) : PropertyPage(id) {}
    bool OnInitDialog() override {
        ++inits;
        return PropertyPage::OnInitDialog();
    }
    bool OnApply() override {
        ++applies;
        return true;
    }
    void DoDataExchange(DataExchange& dx) override { dx.Int(2001, value); }
    int inits = 0, applies = 0, value = 1;
};
}  // namespace

// Pages are initialised when first shown; OK applies only the pages shown,
// and a page whose data do not parse keeps the sheet on that page.
TEST_F(DialogTest, PropertySheetPagesAreLazy) {
    ControlTemplate edit;
    edit.id = 2001;
    edit.kind = ControlKind::Edit;
    for (int id : {kPageA, kPageB}) RegisterDialogTemplate(DialogTemplate{id, "页", {edit}});
    {
        HeadlessHost local;
        local.Script("sheet\nset 2001 7\nok\n");
        CountingPage a(kPageA), b(kPageB);
        PropertySheet sheet("表");
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        EXPECT_EQ(sheet.DoModal(), IDOK);
        EXPECT_TRUE(local.Finished()) << local.Error();
        EXPECT_EQ(a.inits, 1);
        EXPECT_EQ(b.inits, 0);
        EXPECT_EQ(a.applies, 1);
        EXPECT_EQ(b.applies, 0);
        EXPECT_EQ(a.value, 7);
    }
    {
        HeadlessHost local;
        local.Script("sheet\nset 2001 x\npage 1\nmessage \"" + std::string(kParseIntMessage) +
                     "\"\nexpect-page 0\nset 2001 4\npage 1\npage 0\nok\n");
        CountingPage a(kPageA), b(kPageB);
        PropertySheet sheet("表");
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        EXPECT_EQ(sheet.DoModal(), IDOK);
        EXPECT_TRUE(local.Finished()) << local.Error();
        EXPECT_EQ(a.inits, 1);
        EXPECT_EQ(b.inits, 1);
        EXPECT_EQ(b.applies, 1);
        EXPECT_EQ(a.value, 4);
    }
}
