#include "general_drawing/ui/general_drawing_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_file_lines.h"
#include "core/project_file_checks.h"
#include "general_drawing/general_drawing_data.h"
#include "platform/file_system.h"
#include "platform/headless_host.h"
#include "resources/resources.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"

namespace {

// Runs dialog 205 under a script that must be used up; returns its result.
int RunDialog(CGeneralDrawingDlg& dlg, const std::string& steps) {
    zum::resources::InstallResources();
    platform::HeadlessHost host;
    EXPECT_TRUE(host.Script("dialog 205\n" + steps)) << host.Error();
    const int result = dlg.DoModal();
    EXPECT_TRUE(host.Finished()) << host.Error();
    return result;
}

// A three-span project of the sample frame: 30 m long with a 10 m middle
// span, 7 m high, slabs 0.8 and 0.9 m, walls 0.8 and 0.6 m, at 90 degrees.
class GeneralDrawingDlgTest : public ::testing::Test {
protected:
    GeneralDrawingDlgTest() : project(3) {
        SampleProject sample;
        sample.structure = PlainStructure(3);
        sample.WriteTo(project);
    }
    TempProject project;
};

// The box members the structure data give, as the disabled edits show them.
const char* const kDerivedBox =
    "expect 1167 90\nexpect 1016 3\nexpect 1018 8900\nexpect 1019 9400\nexpect 1020 5300\n"
    "expect 1021 800\nexpect 1022 900\nexpect 1023 800\nexpect 1024 600\nexpect 1025 200\nexpect 1026 3\n"
    "expect 1027 180\nexpect 1028 2.778\nexpect 1029 150\nexpect 1030 400\nexpect 1012 550\n";

}  // namespace

// Without "zum.GT": the defaults of a jacked box with the cutting edge on the
// right, the box derived from the structure data, and the outer lines 11 m
// apart, so that with the shoulders (3 m each) less the cantilever slabs
// (3 m and 2 m) the widths give the box of B = 12 m; derived and hidden
// inputs cannot be edited.
TEST_F(GeneralDrawingDlgTest, NewProjectShowsDefaultsAndTheDerivedBox) {
    CGeneralDrawingDlg dlg;
    const std::string script =
        std::string(kDerivedBox) +
        "expect-caption 概图\nexpect 1166 4000\nexpect 1165 4500\nexpect 1164 4500\nexpect 1170 3000\n"
        "expect 1014 3000\nexpect 1015 11000\nexpect 1035 500\nexpect 1171 1.5\nexpect 1073 0.4\nexpect 1032 3000\n"
        "expect 1034 3500\nexpect 1039 2500\nexpect 1041 1200\nexpect 1037 300\nexpect 1038 100\nexpect 1042 3000\n"
        "expect 1043 250\nexpect 1044 500\nexpect 1045 2000\nexpect 1046 200\nexpect 1047 400\nexpect 1050 100\n"
        "expect-check 1000 1\nexpect-check 1003 0\nexpect-check 1051 1\nexpect-check 1070 1\nexpect-check 1071 0\n"
        "expect-disabled 1167\nexpect-disabled 1016\nexpect-disabled 1018\nexpect-disabled 1030\n"
        "expect-disabled 1012\nexpect-enabled 1166\nexpect-enabled 1042\nexpect-enabled 1051\n"
        "expect-enabled 1171\nexpect-disabled 1033\nexpect-hidden 1040\nexpect-hidden 1036\nexpect-hidden 1049\n"
        "expect-hidden 1168\nexpect-visible 1050\n"
        "set 1166 3800\nset 1031 15\nok\n";
    EXPECT_EQ(RunDialog(dlg, script), platform::IDOK);
    const GeneralDrawingData& d = dlg.m_data;
    EXPECT_EQ(d.h1, 3800);
    EXPECT_EQ(d.a2, 15);
    EXPECT_EQ(d.n1, 3);
    EXPECT_EQ(d.l2, 9400);
    EXPECT_EQ(zum::general_drawing::WidthsDisagreeWithB(d, CProjectSummary()), "");
    EXPECT_EQ(d.f1, 1);
    EXPECT_EQ(d.f2, 1);
    EXPECT_EQ(d.wingMode, 0);
    EXPECT_EQ(d.scaleIndex, 1);
    EXPECT_EQ(dlg.drawScale, -1.0);   // no file was read
}

// An existing "zum.GT" fills the dialog, except the box members, which the
// structure data give again; the stored scale index is replaced by 1. The
// widths stay the engineer's, even where they do not give B.
TEST_F(GeneralDrawingDlgTest, ReadsTheStoredDataAndDerivesTheBoxAgain) {
    GeneralDrawingData stored = zum::general_drawing::GeneralDrawingDefaults();
    stored.f1 = 0;
    stored.a1 = 90;
    stored.n1 = 3;
    stored.scaleIndex = 5;
    stored.h1 = 3700;
    // Outdated box members, each within its range: the structure data give
    // 8900 for l1.
    stored.l1 = 2000, stored.l2 = 9000, stored.h4 = 5000;
    stored.d2 = 700, stored.d3 = 800, stored.d4 = 700, stored.d5 = 600;
    stored.wingMode = 1;
    stored.l4 = 4200;
    stored.f2 = 0;
    stored.w12 = 150;
    ASSERT_TRUE(WriteGeneralDrawingData(stored));

    CGeneralDrawingDlg dlg;
    const std::string script = std::string(kDerivedBox) +
                               "expect 1166 3700\nexpect 1033 4200\nexpect 1050 150\nexpect 1015 4000\nexpect-check 1000 0\n"
                               "expect-check 1003 1\nexpect-check 1071 1\nexpect-enabled 1033\nexpect-disabled 1171\n"
                               "expect-disabled 1042\nexpect-disabled 1047\nexpect-disabled 1003\n"
                               "expect-disabled 1051\nexpect-disabled 1050\nexpect-sel 1168 1\nok\n";
    EXPECT_EQ(RunDialog(dlg, script), platform::IDOK);
    EXPECT_EQ(dlg.m_data.scaleIndex, 1);
    EXPECT_EQ(dlg.m_data.l1, 8900);
    EXPECT_EQ(dlg.m_data.wingMode, 1);
    EXPECT_EQ(dlg.drawScale, 0.1);
}

// The jacking check box switches the ten jacking inputs without touching
// their values; the wing-wall radios switch between the slope and the length.
TEST_F(GeneralDrawingDlgTest, JackingAndWingWallSwitches) {
    struct Case {
        const char* steps;
        int f1, wingMode;
        double w9;
    };
    const Case cases[] = {
        {"set 1042 2500\nclick 1000\nexpect-check 1000 0\nexpect-disabled 1042\nexpect-disabled 1050\n"
         "expect-disabled 1003\nexpect 1042 2500\n",
         0, 0, 2500},
        {"click 1000\nclick 1000\nexpect-enabled 1042\nexpect-enabled 1043\nexpect-enabled 1044\n"
         "expect-enabled 1045\nexpect-enabled 1046\nexpect-enabled 1047\nexpect-enabled 1003\nexpect-enabled 1051\n"
         "expect-enabled 1050\nexpect 1042 3000\n",
         1, 0, 3000},
        {"click 1071\nexpect-enabled 1033\nexpect-disabled 1171\nset 1033 5200\n", 1, 1, 3000},
        {"click 1071\nclick 1070\nexpect-enabled 1171\nexpect-disabled 1033\n", 1, 0, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        CGeneralDrawingDlg dlg;
        EXPECT_EQ(RunDialog(dlg, std::string(c.steps) + "ok\n"), platform::IDOK);
        EXPECT_EQ(dlg.m_data.f1, c.f1);
        EXPECT_EQ(dlg.m_data.wingMode, c.wingMode);
        EXPECT_EQ(dlg.m_data.w9, c.w9);
    }
}

// More than four spans in the span count, when it loses the focus: the
// message, and four.
TEST_F(GeneralDrawingDlgTest, MoreThanFourSpansBecomeFour) {
    zum::resources::InstallResources();
    platform::HeadlessHost host;
    CGeneralDrawingDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.EnableItem(1016);   // derived from the structure data, so disabled as shown
    for (const char* typed : {"4", "6"}) {
        SCOPED_TRACE(typed);
        const bool tooMany = std::string(typed) == "6";
        if (tooMany) host.Script("message " + ScriptText(kMoreThanFourSpans) + "\n");
        dlg.UserFocus(1016);
        dlg.UserSetText(1016, typed);
        dlg.UserFocus(1018);
        EXPECT_EQ(dlg.GetDlgItemText(1016), "4");
        EXPECT_EQ(dlg.m_data.n1, 4);
        EXPECT_EQ(dlg.MessageBoxesShown(), tooMany ? 1 : 0);
    }
    EXPECT_TRUE(host.Finished()) << host.Error();
    dlg.DestroyWindow();
}

// OK refuses a value the next read of "zum.GT" would refuse: the message
// names the field's label and bounds, the focus goes to it and the dialog
// stays open; the values it then accepts are written and read back whole.
TEST_F(GeneralDrawingDlgTest, OkRefusesWhatTheFileWouldRefuse) {
    struct Case {
        int id;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {1042, "-5", "悬臂板 刃角端 宽 w9 应在 0 至 10000 之间！"},
        {1050, "10001", "尾墙宽度 非刃角端 w12 应在 0 至 10000 之间！"},
        {1171, "3.5", "翼墙顶面坡度 1：m 应在 0 至 3 之间！"},
        {1073, "2.5", "墙背高宽比 1:p 应在 0 至 2 之间！"},
        {1166, "1e8", "原地面高程 h1 应在 -1000000 至 6000000 之间！"},
        // The site works' lengths: those the sheets hold.
        {1170, "50001", "宽度 刃角端外线中心至路肩边缘 w1 应在 0 至 50000 之间！"},
        {1032, "30001", "前墙长度 l3 应在 0 至 30000 之间！"},
        // Wing walls flare at most 60 degrees either way.
        {1031, "61", "外撇角 a2 应在 -60 至 60 之间！"},
        {1031, "-90", "外撇角 a2 应在 -60 至 60 之间！"},
        // The front wall stands no higher than the box's top, h4 + d2.
        {1039, "6101", "前墙高度 h8 应在 0 至 6100 之间！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CGeneralDrawingDlg dlg;
        const std::string id = std::to_string(c.id);
        EXPECT_EQ(RunDialog(dlg, "set " + id + " " + c.value + "\nok\nmessage " + ScriptText(c.message) +
                                     "\nexpect-focus " + id + "\ncancel\n"),
                  platform::IDCANCEL);
    }
    // The levels against the right rail bottom h3, as the file's reader
    // holds them: the ground at most 30 m below and 10 m above, the left
    // rail bottom within 10 m.
    const Case levels[] = {
        {1166, "694999", "原地面高程 h1 应在 695000 至 735000 之间！"},
        {1165, "735001", "轨底高 左侧外线 h2 应在 715000 至 735000 之间！"},
    };
    for (const Case& c : levels) {
        SCOPED_TRACE(c.message);
        CGeneralDrawingDlg dlg;
        const std::string id = std::to_string(c.id);
        EXPECT_EQ(RunDialog(dlg, "set 1164 725000\nset 1165 725000\nset 1166 720000\nset " + id + " " + c.value +
                                     "\nok\nmessage " + ScriptText(c.message) + "\nexpect-focus " + id + "\ncancel\n"),
                  platform::IDCANCEL);
    }
    CGeneralDrawingDlg dlg;
    ASSERT_EQ(RunDialog(dlg, "set 1042 2500\nset 1171 1.5\nok\n"), platform::IDOK);
    ASSERT_TRUE(WriteGeneralDrawingData(dlg.m_data));
    GeneralDrawingData back;
    int faultyLine = -1;
    ASSERT_TRUE(ReadGeneralDrawingData(back, &faultyLine));
    EXPECT_EQ(faultyLine, 0);
    EXPECT_EQ(back.w9, 2500);
    EXPECT_EQ(back.m, 1.5);
    EXPECT_EQ(back.n1, 3);
}

// The box members the dialog derives from structure data it would take are
// never refused by its own OK: a 100 mm wall at 30 degrees is 50 mm square
// to the box, a 1 m clear span 500 mm, a haunch 10 m long and 1 mm high a
// slope of 1:10000 (the structure data's least and largest values).
TEST(GeneralDrawingDlg, TakesTheBoxItDerived) {
    struct Case {
        const char* structure;
        const char* expect;
    };
    const Case cases[] = {
        {"75,030.00,12000,9000,7000\n800,900,100,0,0,0,0\n600,200,0,0,400,150\n100,150,35,Y,MI,Z0\n",
         "expect 1023 50\n"},
        {"75,150.00,12000,9000,7000\n800,900,100,0,0,0,0\n600,200,0,0,400,150\n100,150,35,Y,MI,Z0\n",
         "expect 1023 50\n"},
        {"75,030.00,12000,2200,7000\n800,900,100,0,0,0,0\n0,0,0,0,0,0\n100,150,35,Y,MI,Z0\n", "expect 1018 1000\n"},
        {"75,030.00,12000,1200,7000\n800,900,100,0,0,0,0\n0,0,0,0,0,0\n100,150,35,Y,MI,Z0\n", "expect 1018 500\n"},
        {"75,090.00,12000,30000,7000\n800,900,800,0,0,0,0\n10000,1,0,0,400,150\n100,150,35,Y,MI,Z0\n",
         "expect 1026 10000\n"},
        // A haunch as long as the structure check takes (7400 / 2 less the
        // cranked slab bars' room, 250 + 2 x 4.97 x 40), longer along the
        // skew than half the clear span (7400 / 2), its slope rounded up to
        // three decimals: within the bound its run keeps.
        {"75,030.00,12000,9000,7000\n800,900,800,0,0,0,0\n3052,7,0,0,400,150\n100,150,35,Y,MI,Z0\n",
         "expect 1018 3700\nexpect 1025 7\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.structure);
        TempProject project(1);
        SampleProject sample;
        sample.structure = c.structure;
        sample.WriteTo(project);
        ASSERT_EQ(CheckStructDataFile(project.Base(), false).message, "");
        CGeneralDrawingDlg dlg;
        EXPECT_EQ(RunDialog(dlg, std::string(c.expect) + "ok\n"), platform::IDOK);
    }
    // The smallest frame, 2.4 m long and 1.2 m high with members of 100 mm:
    // the front wall offered (2500) stands over the box's top, 1100 above
    // its floor; OK names the bound, and takes a front wall no higher.
    TempProject project(1);
    SampleProject sample;
    sample.structure = "75,090.00,12000,2400,1200\n100,100,100,0,0,0,0\n0,0,0,0,0,0\n100,150,35,Y,MI,Z0\n";
    sample.WriteTo(project);
    ASSERT_EQ(CheckStructDataFile(project.Base(), false).message, "");
    CGeneralDrawingDlg dlg;
    EXPECT_EQ(RunDialog(dlg, "ok\nmessage " + ScriptText("前墙高度 h8 应在 0 至 1100 之间！") +
                                 "\nexpect-focus 1039\nset 1039 1100\nok\n"),
              platform::IDOK);
}

// A "zum.GT" the dialog cannot take whole: what was read is shown and OK
// writes back no value the engineer has not seen. A value outside its range
// (a2 = 70, written before its range was ±60 degrees) is shown as it
// stands with the focus on it, every other value of the file with it; OK
// refuses it until mended, then keeps the widths w1 w2 w3. A word in place
// of a value costs only that value, which shows its default and has the
// focus: every other value is shown, as the message says. A folder in the
// file's place is named and the dialog opens on its defaults.
TEST_F(GeneralDrawingDlgTest, ShowsWhatTheFileHoldsAndMarksTheRefusedValue) {
    GeneralDrawingData stored = zum::general_drawing::GeneralDrawingDefaults();
    stored.n1 = 3;
    stored.w1 = 6000, stored.w2 = 6000, stored.w3 = 5000;
    stored.w9 = 2600;
    stored.a2 = 70;
    ASSERT_TRUE(WriteGeneralDrawingData(stored));
    {
        CGeneralDrawingDlg dlg;
        EXPECT_EQ(RunDialog(dlg, "message \"数据文件第4行有数超出范围*第6个数 70 超出外撇角 a2的范围*\"\n"
                                 "expect 1170 6000\nexpect 1014 6000\nexpect 1015 5000\nexpect 1042 2600\n"
                                 "expect 1031 70\nexpect-focus 1031\n"
                                 "ok\nmessage " + ScriptText("外撇角 a2 应在 -60 至 60 之间！") +
                                 "\nexpect-focus 1031\nset 1031 15\nok\n"),
                  platform::IDOK);
        EXPECT_EQ(dlg.m_data.w1, 6000);
        EXPECT_EQ(dlg.m_data.w2, 6000);
        EXPECT_EQ(dlg.m_data.w3, 5000);
        EXPECT_EQ(dlg.m_data.w9, 2600);
        EXPECT_EQ(dlg.m_data.a2, 15);
    }
    // Line 4 holds a word for p: every other value is shown as read, the
    // lines after it too (w9 2600 of line 6, not the default 3000).
    stored.a2 = 15;
    ASSERT_TRUE(WriteGeneralDrawingData(stored));
    std::string text = project.Bytes("zum.GT");
    const size_t line4 = text.find('\n', text.find('\n', text.find('\n') + 1) + 1) + 1;
    const size_t p = text.find(",   0.4000,", line4);
    ASSERT_NE(p, std::string::npos);
    text.replace(p, 11, ",x,");
    project.Put("zum.GT", text);
    {
        CGeneralDrawingDlg dlg;
        EXPECT_EQ(RunDialog(dlg, "message \"数据文件第4行无法识别*第5个数*其余的数都已读入。\"\n"
                                 "expect 1170 6000\nexpect 1015 5000\nexpect 1042 2600\nexpect-focus 1073\ncancel\n"),
                  platform::IDCANCEL);
    }
    std::filesystem::remove(platform::NativePath(SiteWorksFilePath("zum.GT")));
    std::filesystem::create_directory(platform::NativePath(SiteWorksFilePath("zum.GT")));
    {
        CGeneralDrawingDlg dlg;
        EXPECT_EQ(RunDialog(dlg, "message " + ScriptText(ReadFailedMessage(SiteWorksFilePath("zum.GT"))) +
                                     "\nexpect 1170 3000\ncancel\n"),
                  platform::IDCANCEL);
    }
}
