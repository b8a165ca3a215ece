// Dialog 207 driven headless: the first opening of a project, the two input
// modes, the cantilever-slab design and check with dialog 208, and the
// "zum.RJ" that the edit command writes after OK.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/site_works_files.h"
#include "cutting_edge/ui/cutting_edge_dlg.h"
#include "core/data_file_lines.h"
#include "platform/file_system.h"
#include "platform/headless_host.h"
#include "resources/resources.h"
#include "tests/cutting_edge/sample_design.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"

namespace {

// A project of the sample frame at 60 degrees: B 12000, L 9000, side walls
// 800, slab bar spacing 100, wall bar spacing 150.
class CuttingEdgeDialog : public ::testing::Test {
protected:
    void SetUp() override {
        zum::resources::InstallResources();
        SampleProject sample;
        sample.structure = PlainStructure(1, "060.00");
        sample.WriteTo(project);
    }
    // Runs the dialog under a script that must be used up; its result.
    int Run(CCuttingEdgeDlg& dlg, const std::string& script) {
        EXPECT_TRUE(host.Script(script)) << host.Error();
        const int result = dlg.DoModal();
        EXPECT_TRUE(host.Finished()) << host.Error();
        return result;
    }
    void WriteSampleFiles() {
        ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing()));
        ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    }
    TempProject project{1};
    platform::HeadlessHost host;
};

const int kSimplifiedInputs[] = {1030, 1031, 1032, 1033, 1034};
const int kDetailedInputs[] = {1090, 1092, 1093, 1094, 1095, 1097, 1100, 1101, 1106, 1107, 1096, 1098, 1099,
                               1102, 1103, 1104, 1091, 1105, 1052, 1058, 1065};
const int kAlwaysEnabled[] = {1024, 1025, 1026, 1027, 1028, 1029};

std::string ExpectEnabled(bool simplified) {
    std::string s;
    for (int id : kSimplifiedInputs) s += (simplified ? "expect-enabled " : "expect-disabled ") + std::to_string(id) + "\n";
    for (int id : kDetailedInputs) s += (simplified ? "expect-disabled " : "expect-enabled ") + std::to_string(id) + "\n";
    for (int id : kAlwaysEnabled) s += "expect-enabled " + std::to_string(id) + "\n";
    return s;
}

}  // namespace

// No "zum.RJ" yet: the defaults, the lists at their first entries, the
// simplified input on; the first bar, s1 and s9 from the structure data
// (S 100: h = (9000 + 12000 / tan 60) / 2 - 800 = 7164.1, 7164 mod 100 = 64).
// Toggling the check box moves the enabled state and changes no value.
TEST_F(CuttingEdgeDialog, FreshProject) {
    CCuttingEdgeDlg dlg;
    const std::string script =
        "dialog 207\nexpect-caption 刃角\nexpect-check 1069 1\n"
        "expect-sel 1090 0\nexpect-sel 1092 0\nexpect-sel 1095 0\nexpect-sel 1101 0\nexpect-hidden 1004\n"
        "expect-items 1095 \"φ6, 28.274|φ8, 50.265|φ10, 78.54|φ12, 113.097|φ14, 153.938|φ16, 201.062|"
        "φ18, 254.469|φ20, 314.159|φ22, 380.132|φ25, 490.874|φ28, 615.752|φ30, 706.858|φ32, 804.247|"
        "φ34, 907.920|φ36, 1017.87|φ40, 1256.64\"\n"
        "expect 1024 10\nexpect 1025 100\nexpect 1026 64\nexpect 1027 25\nexpect 1029 150\nexpect 1030 12\n"
        "expect 1031 1000\nexpect 1096 0\nexpect 1107 0\n" +
        ExpectEnabled(true) + "click 1069\nexpect-check 1069 0\n" + ExpectEnabled(false) +
        "expect 1026 64\nexpect 1030 12\nclick 1069\n" + ExpectEnabled(true) + "cancel\n";
    EXPECT_EQ(Run(dlg, script), platform::IDCANCEL);
    EXPECT_EQ(dlg.a1, 60);
    EXPECT_EQ(dlg.w9, 0);   // "zum.GT" is read only with "zum.RJ"
    EXPECT_FALSE(project.Exists("zum.RJ"));
}

// With both files: the lists show the stored positions, a new selection is
// kept, and the detailed input is on as stored.
TEST_F(CuttingEdgeDialog, ShowsTheStoredData) {
    WriteSampleFiles();
    CCuttingEdgeDlg dlg;
    EXPECT_EQ(Run(dlg, "dialog 207\nexpect-check 1069 0\nexpect-sel 1092 2\nexpect-sel 1093 1\nexpect-sel 1095 1\n"
                       "expect 1024 16\nexpect 1061 16\nexpect 1106 1000\n" +
                           ExpectEnabled(false) + "select 1093 4\nselect 1101 13\nok\n"),
              platform::IDOK);
    EXPECT_EQ(dlg.o94Index, 4);
    EXPECT_EQ(dlg.o99Index, 13);
    EXPECT_EQ(dlg.scaleIndex, 0);
    // The record keeps what was read when the dialog opened.
    EXPECT_EQ(dlg.edgeTopBar2Dia, 14);
    EXPECT_EQ(dlg.w9, 1500);
}

// The design of both slabs at their roots with 10, 180 and 12.3: the
// cutting-edge end (1.5 m, 0.5 m root) needs 388 mm² of top steel and 12 of
// stirrups, the other end (1.2 m, 0.4 m) 318 and 13; no compression steel.
// Cancelling dialog 208 shows what is held.
TEST_F(CuttingEdgeDialog, CantileverDesign) {
    WriteSampleFiles();
    CCuttingEdgeDlg dlg;
    const std::string script =
        "dialog 207\nset 1107 150\nclick 1091\ndialog 208\nexpect-caption \"悬 臂 板 钢 筋 计 算\"\ncancel\n"
        "expect 1096 0\nclick 1091\ndialog 208\nexpect 1090 10\nexpect 1089 180\nexpect 1088 12.3\nok\n"
        "expect 1096 388\nexpect 1098 0\nexpect 1099 12\nexpect 1102 318\nexpect 1103 0\nexpect 1104 13\n"
        "cancel\n";
    Run(dlg, script);
    EXPECT_NEAR(dlg.agEdge, 3.886603646104974e-4, 1e-15);
    EXPECT_EQ(dlg.needAk2, 13);
}

// The check needs a design first; then, with bars 16 + 14 on top and 12
// below at 10 per metre (s1 100) and allowables of 10 and 0.5 MPa, both
// ends fail for the concrete and the tension steel, in that order.
TEST_F(CuttingEdgeDialog, CheckOfTheProvidedBars) {
    WriteSampleFiles();
    CCuttingEdgeDlg dlg;
    const std::string script =
        "dialog 207\nclick 1105\nmessage " + ScriptText(kDesignCantileverFirst) +
        "\nset 1107 150\nclick 1091\ndialog 208\nok\n"
        "click 1105\ndialog 208\ncancel\n"
        "click 1105\ndialog 208\nok\n"
        "click 1105\ndialog 208\nset 1089 10\nset 1088 0.5\nok\n"
        "message " + ScriptText("刃角端σh >[σw] 不合格") + "\nmessage " + ScriptText("刃角端σg >[σg] 不合格") +
        "\nmessage " + ScriptText("非刃角端σh >[σw] 不合格") + "\nmessage " + ScriptText("非刃角端σg >[σg] 不合格") +
        "\ncancel\n";
    Run(dlg, script);
}

// The check takes the bars the dialog shows, not those read when it
// opened. At 10 MPa for the steel, the stored 16 + 14 on top of the
// cutting-edge slab (about 19 MPa) fail like the 16 of the other end (about
// 27 MPa); top bars of 40 + 40 just chosen (about 3 MPa) pass, and only
// the other end is reported.
TEST_F(CuttingEdgeDialog, CheckTakesTheBarsJustChosen) {
    WriteSampleFiles();
    CCuttingEdgeDlg dlg;
    const std::string script =
        "dialog 207\nset 1107 150\nclick 1091\ndialog 208\nok\n"
        "click 1105\ndialog 208\nset 1089 10\nok\n"
        "message " + ScriptText("刃角端σg >[σg] 不合格") + "\nmessage " + ScriptText("非刃角端σg >[σg] 不合格") +
        "\nselect 1092 12\nselect 1093 12\n"
        "click 1105\ndialog 208\nset 1089 10\nok\n"
        "message " + ScriptText("非刃角端σg >[σg] 不合格") + "\ncancel\n";
    Run(dlg, script);
    EXPECT_EQ(dlg.edgeTopBar1Dia, 40);
    EXPECT_EQ(dlg.edgeTopBar2Dia, 40);
}

// A stirrup spacing of 0 has no design: the edits keep what was held.
TEST_F(CuttingEdgeDialog, DesignRefusesAZeroStirrupSpacing) {
    WriteSampleFiles();
    CCuttingEdgeDlg dlg;
    Run(dlg, "dialog 207\nset 1107 0\nclick 1091\ndialog 208\nok\nmessage " + ScriptText(kCantileverDataInvalid) +
                 "\nexpect 1096 0\ncancel\n");
}

// "inf" parses as a number but would end the reading of "zum.RJ" there.
TEST_F(CuttingEdgeDialog, OkRefusesValuesThatAreNotFinite) {
    CCuttingEdgeDlg dlg;
    EXPECT_EQ(Run(dlg, "dialog 207\nset 1024 inf\nok\nmessage " + ScriptText(kNonFiniteValueMessage) +
                           "\nset 1024 12\nok\n"),
              platform::IDOK);
    EXPECT_EQ(dlg.o1, 12);
}

// OK refuses a value the next read of "zum.RJ" would refuse: the message
// names the field's label and bounds, the focus goes to it and the dialog
// stays open; the values it then accepts are written and read back whole.
TEST_F(CuttingEdgeDialog, OkRefusesWhatTheFileWouldRefuse) {
    struct Case {
        int id;
        const char* value;
        const char* message;
        bool detailed = false;   // an input of the detailed mode
    };
    const Case cases[] = {
        {1024, "5", "主体结构纵筋直径 o1 应在 6 至 40 之间！\n钢筋直径应为直径表中的尺寸：6、8、10、12、14、16、18、20、22、24、25、28、30、32、34、36、40"},
        {1025, "0.01", "间距 s1 应在 50 至 1000 之间！"},
        {1029, "2001", "间距 s9 应在 50 至 1000 之间！"},
        {1026, "-1001", "到锐角点距离 l8 应在 -1000 至 1000 之间！"},
        {1107, "10", "箍筋间距 s92 应为 0 或在 50 至 1000 之间！", true},
        {1065, "99999999999", "箍筋直径 o27 应在 6 至 40 之间！\n钢筋直径应为直径表中的尺寸：6、8、10、12、14、16、18、20、22、24、25、28、30、32、34、36、40", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CCuttingEdgeDlg dlg;
        const std::string id = std::to_string(c.id);
        EXPECT_EQ(Run(dlg, std::string("dialog 207\n") + (c.detailed ? "click 1069\n" : "") + "set " + id + " " + c.value + "\nok\nmessage " + ScriptText(c.message) +
                               "\nexpect-focus " + id + "\ncancel\n"),
                  platform::IDCANCEL);
    }
    CCuttingEdgeDlg dlg;
    ASSERT_EQ(Run(dlg, "dialog 207\nset 1024 28\nclick 1069\nset 1107 0\nok\n"), platform::IDOK);
    ASSERT_TRUE(WriteCuttingEdgeData(zum::cutting_edge::CuttingEdgeFileRecord(dlg)));
    CuttingEdgeData back;
    int faultyLine = -1;
    ASSERT_TRUE(ReadCuttingEdgeData(back, &faultyLine));
    EXPECT_EQ(faultyLine, 0);
    EXPECT_EQ(back.o1, 28);
    EXPECT_EQ(back.s92, 0);
}

// A "zum.RJ" the dialog cannot take whole: what was read is shown and OK
// writes back no value the engineer has not seen. A value outside its range
// (o15 = 5 mm) is shown with every other value of the file, the focus on
// it; OK refuses it until mended and then keeps o1 = 16 of line 1. A line
// cut short costs only the values it lost, which show their defaults: the
// lines before and after it are shown (o1 of line 1, o14 of line 4), as the
// message says. A folder in the file's place is named, not taken for data
// not yet entered.
TEST_F(CuttingEdgeDialog, ShowsWhatTheFileHoldsAndMarksTheRefusedValue) {
    ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing()));
    CuttingEdgeData rj = SampleCuttingEdge();
    rj.simplified = 1;
    rj.o15 = 5;
    ASSERT_TRUE(WriteCuttingEdgeData(rj));
    {
        CCuttingEdgeDlg dlg;
        EXPECT_EQ(Run(dlg, "dialog 207\nmessage \"数据文件第2行有数超出范围*第2个数 5 超出悬臂板加强筋直径 o15的范围*\"\n"
                           "expect 1024 16\nexpect 1030 5\nexpect 1052 12\nexpect-focus 1030\nok\nmessage \"悬臂板加强筋直径 o15 应在 6 至 40 之间！*\"\n"
                           "set 1030 14\nok\n"),
                  platform::IDOK);
        const CuttingEdgeData back = zum::cutting_edge::CuttingEdgeFileRecord(dlg);
        EXPECT_EQ(back.o1, 16);
        EXPECT_EQ(back.o15, 14);
        EXPECT_EQ(back.o19, 16);
    }
    rj.o15 = 14;
    ASSERT_TRUE(WriteCuttingEdgeData(rj));
    std::string text = project.Bytes("zum.RJ");
    const size_t line2 = text.find('\n') + 1;
    text.erase(text.find(',', line2), text.find('\n', line2) - text.find(',', line2) - 1);
    project.Put("zum.RJ", text);
    {
        CCuttingEdgeDlg dlg;
        EXPECT_EQ(Run(dlg, "dialog 207\nmessage \"数据文件第2行无法识别*只有1个数，应为6个*其余的数都已读入。\"\n"
                           "expect 1024 16\nexpect 1030 12\nexpect 1052 12\nexpect-focus 1030\ncancel\n"),
                  platform::IDCANCEL);
    }
    std::filesystem::remove(platform::NativePath(SiteWorksFilePath("zum.RJ")));
    std::filesystem::create_directory(platform::NativePath(SiteWorksFilePath("zum.RJ")));
    {
        CCuttingEdgeDlg dlg;
        EXPECT_EQ(Run(dlg, "dialog 207\nmessage " + ScriptText(ReadFailedMessage(SiteWorksFilePath("zum.RJ"))) +
                               "\nexpect 1024 10\ncancel\n"),
                  platform::IDCANCEL);
    }
}
