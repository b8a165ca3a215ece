// The section dialogs on their own: what they enable and label, and the
// result codes their buttons leave.
#include <gtest/gtest.h>

#include "core/project_globals.h"
#include "design/ui/section_bar_dlg.h"
#include "platform/headless_host.h"
#include "resources/resources.h"

using zum::design::SectionIndex;

namespace {

class SectionBarDlgTest : public ::testing::Test {
protected:
    void SetUp() override { zum::resources::InstallResources(); }
    void TearDown() override { g_spanCount = 0; }
    // Runs the dialog under a script that must be used up.
    int Run(CSectionBarDlg& dlg, const std::string& script) {
        platform::HeadlessHost host;
        EXPECT_TRUE(host.Script(script)) << host.Error();
        dlg.DoModal();
        EXPECT_TRUE(host.Finished()) << host.Error();
        return dlg.m_result;
    }
};

}  // namespace

// Two spans: A8-A12 and B8-B12 are off; only used sections in deficit get a
// label; one bar at a time.
TEST_F(SectionBarDlgTest, TopSlabOfTwoSpans) {
    g_spanCount = 2;
    CTopSlabBarDlg dlg;
    dlg.m_surplus[SectionIndex('A', 6)] = -10;
    dlg.m_surplus[SectionIndex('A', 7)] = 10;
    dlg.m_surplus[SectionIndex('B', 7)] = -1;
    dlg.m_available = "G28\tG29\t\tG30\t";
    dlg.m_chosenOnce = "G27\t";
    dlg.m_chosenTwice = "G31\t";   // two bars are not listed so with two spans, but shown as given
    dlg.m_info = "info";
    EXPECT_EQ(Run(dlg, "dialog 147\nexpect 1205 -10\nexpect 1109 G30\nexpect 1110 \"\"\nexpect 1126 无\n"
                       "expect-enabled 1206\nexpect-disabled 1207\nexpect-disabled 1111\nexpect-disabled 1238\n"
                       "expect-disabled 1127\nexpect-enabled 1237\nexpect 1102 info\n"
                       "expect-items 1133 \"G28|G29|G30\"\nexpect-items 1134 \"G27  1|G31  2\"\n"
                       "expect-enabled 3\nexpect-enabled 4\nexpect-disabled 1060\n"
                       "click 3\nselect 1133 G29\nclick 3\n"),
              1);
    EXPECT_EQ(dlg.m_selectedAvailable, "G29");
    EXPECT_EQ(dlg.m_addCount, 1);
}

// Three spans: the geometric hint turns A3's label into a mark; an unused
// section in deficit gets none; without a deficit nothing is offered.
TEST_F(SectionBarDlgTest, LabelsFollowTheHints) {
    g_spanCount = 3;
    CTopSlabBarDlg dlg;
    dlg.m_sectionFlag1 = 1;
    dlg.m_surplus[SectionIndex('A', 3)] = -1;
    dlg.m_surplus[SectionIndex('A', 10)] = -5;   // A10 is not used with three spans
    dlg.m_available = "G28\t";
    EXPECT_EQ(Run(dlg, "dialog 147\nexpect 1106 G30\nexpect 1113 \"\"\nexpect-enabled 1209\nexpect-enabled 1060\n"
                       "expect-items 1133 G28\nexpect-disabled 4\nclick 1\n"),
              0);

    CBottomSlabBarDlg none;
    none.m_available = "G33\tG34\t";
    none.m_chosenOnce = "G35\t";
    EXPECT_EQ(Run(none, "dialog 193\nexpect-items 1133 \"\"\nexpect-disabled 3\nexpect-enabled 4\n"
                        "expect-enabled 1267\ncancel\n"),
              0);
}

// Deleting: more bars than the row holds or a negative number is refused;
// nothing selected does nothing; a number that is no number is the
// platform's to refuse.
TEST_F(SectionBarDlgTest, DeleteChecks) {
    g_spanCount = 4;
    CWallRebarDlg dlg;
    dlg.m_chosenOnce = "G45\t";
    dlg.m_chosenTwice = "G51\t";
    EXPECT_EQ(Run(dlg, "dialog 146\nexpect-enabled 1290\nexpect-items 1134 \"G45  1|G51  2\"\n"
                       "click 4\n"
                       "select 1134 \"G45  1\"\nset 1061 2\nclick 4\nmessage 应小于选定的根数\nexpect-focus 1061\n"
                       "set 1061 -1\nclick 4\nmessage 删除的根数不能小于零！\nexpect-focus 1061\n"
                       "set 1061 x\nclick 4\nmessage 请输入一个整数。\n"
                       "select 1134 \"G51  2\"\nset 1061 2\nclick 4\n"),
              2);
    EXPECT_EQ(dlg.m_selectedChosen, "G51  2");
    EXPECT_EQ(dlg.m_deleteCount, 2);
}

// Three spans: a mark with one bar gets one more, never two more; a mark
// without bars may get two at once.
TEST_F(SectionBarDlgTest, AMarkTakesTwoBarsAtMost) {
    g_spanCount = 3;
    CTopSlabBarDlg dlg;
    dlg.m_surplus[SectionIndex('A', 1)] = -10;
    dlg.m_available = "G29\tG28\t";
    dlg.m_chosenOnce = "G28\t";
    EXPECT_EQ(Run(dlg, "dialog 147\nselect 1133 G28\nset 1060 2\nclick 3\nmessage " +
                           std::string(zum::design::kAtMostTwoBars) +
                           "\nexpect-focus 1060\nselect 1133 G29\nclick 3\n"),
              1);
    EXPECT_EQ(dlg.m_selectedAvailable, "G29");
    EXPECT_EQ(dlg.m_addCount, 2);
}

// One span: the walls G, H and I are off.
TEST_F(SectionBarDlgTest, WallsOfOneSpan) {
    g_spanCount = 1;
    CWallRebarDlg dlg;
    dlg.m_surplus[SectionIndex('E', 3)] = -3;
    dlg.m_available = "G22\tG26\tG30\tG31\tG32\t";
    EXPECT_EQ(Run(dlg, "dialog 146\nexpect 1106 \"G26 G30 G32\"\nexpect-disabled 1325\nexpect-disabled 1122\n"
                       "expect-disabled 1330\nexpect-disabled 1292\nexpect-disabled 1166\nexpect-enabled 1311\n"
                       "select 1133 G32\nclick 3\n"),
              1);
    EXPECT_EQ(dlg.m_selectedAvailable, "G32");
}

// Each page of section results says what its signed numbers are: provided
// minus required area, mm² per metre, a negative number a deficit.
TEST(SectionResultPages, SayWhatTheirNumbersAre) {
    zum::resources::InstallResources();
    for (int id : {147, 193, 146, 203}) {
        SCOPED_TRACE(id);
        const platform::DialogTemplate* dialog = platform::FindDialogTemplate(id);
        ASSERT_NE(dialog, nullptr);
        bool said = false;
        for (const platform::ControlTemplate& c : dialog->controls)
            said = said || c.text == "注：各截面数值为提供面积减所需面积(平方毫米/米)，负数为不足";
        EXPECT_TRUE(said);
    }
}
