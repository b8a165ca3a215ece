#include "app/dimension_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/dialog_template.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "run_dialog.h"
#include "tests/support/crlf.h"
#include "tests/support/temp_project.h"

namespace {

struct DialogKind {
    int templateId;
    int docType;
    std::function<std::unique_ptr<CDimensionDlg>()> make;
};

const DialogKind kKinds[] = {
    {131, 1, [] { return std::make_unique<CDim1SpanDlg>(); }},
    {130, 2, [] { return std::make_unique<CDim2SpanDlg>(); }},
    {134, 3, [] { return std::make_unique<CDim3SpanDlg>(); }},
    {148, 4, [] { return std::make_unique<CDim4SpanDlg>(); }},
    {119, 5, [] { return std::make_unique<CDim2UnequalDlg>(); }},
};

const DialogKind& Kind(int docType) { return kKinds[docType - 1]; }

// Runs the dialog of a type under a script; returns its result.
int RunDimensions(int docType, const std::string& script) {
    const auto dlg = Kind(docType).make();
    return RunDialog(*dlg, script);
}

// Steps that give every slab and wall of a dialog a thickness of 500, which
// OK requires.
std::string Thicknesses(int docType) {
    const platform::DialogTemplate* t = platform::FindDialogTemplate(Kind(docType).templateId);
    std::string steps;
    for (int id : {1275, 1276, 1277, 1278, 1328, 1329, 1330})
        for (const auto& control : t->controls)
            if (control.id == id) steps += "set " + std::to_string(id) + " 500\n";
    return steps;
}

const char* const kOneSpanZhAt90 =
    "75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,150,50,N,MI,ZH\n";

}  // namespace

// A new project opens every dimension dialog with angle 90, all dimensions
// 0, "全长(Q)", "主筋外(Y)" and only "零正交(Z0)" offered, selected.
TEST(DimensionDlg, NewProjectDefaults) {
    for (const DialogKind& k : kKinds) {
        SCOPED_TRACE(k.templateId);
        TempProject project = TempProjectOfType(k.docType);
        const std::string script = "dialog " + std::to_string(k.templateId) +
                                   "\n"
                                   "expect 1012 90\nexpect 1013 0\nexpect 1021 0\nexpect 1200 0\nexpect 1038 0\n"
                                   "expect-items 1040 \"零正交(Z0)\"\nexpect-sel 1040 0\n"
                                   "expect-items 1041 \"每延米(MI)|全长(Q)\"\nexpect-sel 1041 1\n"
                                   "expect-items 1042 \"主筋外(Y)|主筋内(N)\"\nexpect-sel 1042 0\n" +
                                   Thicknesses(k.docType) + "ok\n";
        EXPECT_EQ(RunDimensions(k.docType, script), platform::IDOK);
        const std::string codes = project.Bytes(".pjs");
        EXPECT_NE(codes.find("\r\n10,0,0,0,0,0"), std::string::npos) << codes;  // A1 left at 0 is written as 10
        EXPECT_EQ(codes.substr(codes.size() - 14), "0,0,0,Y,Q,Z0\r\n");
    }
}

// The dialogs show the controls of their type only.
TEST(DimensionDlg, ControlsOfEachType) {
    struct Case {
        int docType;
        const char* caption;
        std::vector<int> present, absent;
    };
    const Case cases[] = {
        {1, "单跨地道桥结构尺寸数据", {1012, 1328, 1200, 1202}, {1329, 1330, 1029, 1201, 1022, 1277}},
        {2, "双跨地道桥结构尺寸数据", {1329}, {1330, 1029, 1201, 1022}},
        {3, "三跨地道桥结构尺寸数据", {1329, 1029, 1201, 1232}, {1330, 1022, 1277}},
        {4, "四跨地道桥结构尺寸数据", {1329, 1330, 1029, 1201, 1232}, {1022, 1277, 1203}},
        {5, "双跨地道桥结构尺寸数据", {1277, 1278, 1330, 1022, 1029, 1203, 1234}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.docType);
        TempProject project = TempProjectOfType(c.docType);
        std::string script = "dialog " + std::to_string(Kind(c.docType).templateId) + "\nexpect-caption " +
                             c.caption + "\n";
        for (int id : c.present) script += "expect-visible " + std::to_string(id) + "\n";
        script += "cancel\n";
        EXPECT_EQ(RunDimensions(c.docType, script), platform::IDCANCEL);
        // Absent controls: the template has none of them.
        const platform::DialogTemplate* t = platform::FindDialogTemplate(Kind(c.docType).templateId);
        ASSERT_NE(t, nullptr);
        for (int id : c.absent)
            for (const auto& control : t->controls) EXPECT_NE(control.id, id);
        EXPECT_FALSE(project.Exists(".pjs"));  // Cancel writes nothing
    }
}

// Exactly 90 degrees offers only "零正交(Z0)"; 89.99 offers all three. A
// position beyond the list leaves no selection, which OK writes as "XE".
TEST(DimensionDlg, AngleDecidesTheArrangementCodes) {
    struct Case {
        const char* steps;
        const char* line1;
        const char* codes;
    };
    const Case cases[] = {
        {"set 1012 89.99\nleave\nexpect-items 1040 \"零正交(Z0)|正交(ZH)|斜交(XE)\"\nexpect-sel 1040 0\n"
         "select 1040 1\n",
         "75,089.99,0,0,0", "Y,Q,ZH"},
        {"set 1012 89.99\nleave\nselect 1040 2\nset 1012 90\nleave\nexpect-items 1040 \"零正交(Z0)\"\n"
         "expect-sel 1040 -1\n",
         "75,090.00,0,0,0", "Y,Q,XE"},
        {"set 1012 60\nleave\nselect 1040 0\nselect 1041 0\nselect 1042 1\n", "75,060.00,0,0,0", "N,MI,Z0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        TempProject project(1);
        EXPECT_EQ(RunDimensions(1, std::string("dialog 131\n") + c.steps + Thicknesses(1) + "ok\n"), platform::IDOK);
        const std::string file = project.Bytes(".pjs");
        EXPECT_EQ(file.substr(0, file.find('\r')), c.line1);
        const std::string codes = std::string(",") + c.codes + "\r\n";
        EXPECT_EQ(file.substr(file.size() - codes.size()), codes);
    }
}

// "ZH" stored with an angle of 90 opens with no arrangement selected; OK
// then writes "XE". Values read are shown as they were stored.
TEST(DimensionDlg, StoredZhAt90OpensUnselected) {
    TempProject project(1);
    project.Put(".pjs", Crlf(kOneSpanZhAt90));
    EXPECT_EQ(RunDimensions(
                  1,
                  "dialog 131\nexpect 1013 12000\nexpect 1328 800\nexpect 1200 300\n"
                  "expect-items 1040 \"零正交(Z0)\"\nexpect-sel 1040 -1\nexpect-sel 1041 0\nexpect-sel 1042 1\nok\n"),
              platform::IDOK);
    EXPECT_EQ(project.Bytes(".pjs"),
              Crlf("75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,150,50,N,MI,XE\n"));
    EXPECT_EQ(project.Bytes("1pjs.txt"),
              Crlf("75,090.00,12000,8000,6000\n600,700,800\n300,300,300,100\n150,150,50,N,MI,XE,420\n"));
}

// The type changed from two equal to two unequal spans: dialog 119 finds
// the plain file without the versioned layout's header, says so (line 1 of
// the file), and shows angle 90, zeros and its own first choices ("全长(Q)",
// "主筋外(Y)", "零正交(Z0)"), never the foreign file read as a frame of
// zeros; OK writes the versioned layout.
TEST(DimensionDlg, TypeTwoToFiveStartsFromClearedValues) {
    TempProject project(2, true);
    project.Put(".pjs", Crlf(kOneSpanZhAt90));
    EXPECT_EQ(RunDimensions(5,
                            "dialog 119\nmessage " + platform::ScriptQuote(FaultyLineMessage(project.Base() + ".pjs", 1)) +
                                "\nexpect 1012 90\nexpect 1013 0\nexpect 1021 0\nexpect 1328 0\n"
                                "expect-sel 1041 1\nexpect-sel 1042 0\nexpect-sel 1040 0\n" +
                                Thicknesses(5) + "ok\n"),
              platform::IDOK);
    const std::string body = "75,090.00,0,0,0\n500,500,500,500,500,500,500,0,0,0,0\n10,0,0,0,0,0,0,0\n0,0,0,Y,Q,Z0\n";
    EXPECT_EQ(project.Bytes(".pjs"), Crlf("ZUMJG V5.0\n" + body));
    EXPECT_EQ(project.Bytes("2pjs.txt"), Crlf(body));
}

// Leaving L1 fills the read-only L2 with L - L1; a later change of L does
// not touch it.
TEST(DimensionDlg, UnequalRightSpanFollowsL1) {
    TempProject project(2, true);
    EXPECT_EQ(RunDimensions(5,
                            "dialog 119\nset 1021 15000\nset 1022 9000\nleave\nexpect 1029 6000\n"
                            "set 1021 16000\nleave\nexpect 1029 6000\n" +
                                Thicknesses(5) + "ok\n"),
              platform::IDOK);
    const std::string file = project.Bytes(".pjs");
    EXPECT_NE(file.find("\r\n500,500,500,500,500,500,500,9000,6000,0,0\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("75,090.00,0,16000,0"), std::string::npos) << file;
}

// OK derives the edge span L1 of three and four spans.
TEST(DimensionDlg, EdgeSpanDerivedOnOk) {
    struct Case {
        int docType;
        const char* L;
        const char* line2;
    };
    for (const Case c : {Case{3, "30000", "500,500,500,500,0,10000,10000"},
                         Case{4, "40000", "500,500,500,500,500,10000,10000"},
                         Case{4, "50000", "500,500,500,500,500,15000,10000"}}) {
        SCOPED_TRACE(c.L);
        TempProject project = TempProjectOfType(c.docType);
        EXPECT_EQ(RunDimensions(c.docType, "dialog " + std::to_string(Kind(c.docType).templateId) + "\nset 1021 " +
                                               c.L + "\nset 1029 10000\n" + Thicknesses(c.docType) + "ok\n"),
                  platform::IDOK);
        const std::string file = project.Bytes(".pjs");
        EXPECT_EQ(file.substr(file.find('\n') + 1, std::string(c.line2).size()), c.line2);
    }
}

// An angle below 5 degrees is warned about whenever the angle edit loses the
// focus and once on opening; the focus returns to the edit. The value stays,
// and OK (Enter, which leaves the focus where it is) writes it.
TEST(DimensionDlg, SmallAngleIsOnlyWarnedAbout) {
    TempProject project(1);
    EXPECT_EQ(RunDimensions(1,
                            "dialog 131\n" + Thicknesses(1) +
                                "set 1012 3\nleave\nmessage 角度输入有误\nexpect-focus 1012\n"
                            "expect-items 1040 \"零正交(Z0)|正交(ZH)|斜交(XE)\"\nenter\n"),
              platform::IDOK);
    EXPECT_EQ(project.Bytes(".pjs").substr(0, 15), "75,003.00,0,0,0");
    EXPECT_EQ(RunDimensions(1, "dialog 131\nmessage 角度输入有误\nexpect-focus 1012\nexpect 1012 3\ncancel\n"),
              platform::IDCANCEL);
}

// A structure file that cannot be written is named and the dialog stays
// open; nothing is reported as saved.
TEST(DimensionDlg, UnwritableStructureFileKeepsTheDialogOpen) {
    TempProject project(2);
    project.Block(".pjs");
    const std::string message = WriteFailedMessage(project.Base() + ".pjs");
    EXPECT_EQ(RunDimensions(2, "dialog 130\nset 1013 12000\n" + Thicknesses(2) + "ok\nmessage " +
                                   platform::ScriptQuote(message) +
                                   "\nexpect 1013 12000\ncancel\n"),
              platform::IDCANCEL);
    EXPECT_FALSE(project.Exists("2pjs.txt"));
}

// A side copy that cannot be written is named; the structure file is saved
// and the dialog closes.
TEST(DimensionDlg, UnwritableSideCopyIsNamed) {
    TempProject project(1);
    project.Block("1pjs.txt");
    const std::string message = WriteFailedMessage(project.Base() + "\\1pjs.txt");
    EXPECT_EQ(RunDimensions(1, "dialog 131\n" + Thicknesses(1) + "ok\nmessage " + platform::ScriptQuote(message) + "\n"),
              platform::IDOK);
    EXPECT_TRUE(project.Exists(".pjs"));
}

// A slab or wall without thickness (0, as a new project shows every field,
// or below) is refused naming the field; the focus goes to it and nothing is
// written until it has a thickness. The middle wall of a new two-span
// project is the one most easily forgotten.
TEST(DimensionDlg, MemberWithoutThicknessIsRefused) {
    struct Case {
        int docType;
        const char* steps;    // before the first OK
        const char* label;    // the field named
        int edit;
    };
    const Case cases[] = {
        {1, "", "框架顶板厚(D1)", 1275},
        {2, "set 1275 600\nset 1276 700\nset 1328 800\n", "框架中墙斜厚(H2)", 1329},
        {3, "set 1275 600\nset 1276 -700\n", "框架底板厚(D2)", 1276},
        {4, "set 1275 600\nset 1276 700\nset 1328 800\nset 1329 600\n", "框架中墙斜厚(H3)", 1330},
        {5, "set 1275 600\nset 1276 700\n", "顶板厚(D3)", 1277},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempProject project = TempProjectOfType(c.docType);
        const std::string message = platform::StrFormat(kThicknessNotPositive, c.label);
        EXPECT_EQ(RunDimensions(c.docType, "dialog " + std::to_string(Kind(c.docType).templateId) + "\n" + c.steps +
                                               "ok\nmessage " + platform::ScriptQuote(message) + "\nexpect-focus " +
                                               std::to_string(c.edit) + "\n" + "cancel\n"),
                  platform::IDCANCEL);
        EXPECT_FALSE(project.Exists(".pjs"));
        EXPECT_EQ(RunDimensions(c.docType, "dialog " + std::to_string(Kind(c.docType).templateId) + "\n" + c.steps +
                                               Thicknesses(c.docType) + "ok\n"),
                  platform::IDOK);
        EXPECT_TRUE(project.Exists(".pjs"));
    }
}

// Infinite or not-a-number values never reach the file.
TEST(DimensionDlg, NonFiniteValueIsRefused) {
    for (const char* value : {"inf", "nan", "1e999"}) {
        SCOPED_TRACE(value);
        TempProject project(4);
        EXPECT_EQ(RunDimensions(4, std::string("dialog 148\nset 1013 ") + value + "\nok\nmessage " +
                                       platform::ScriptQuote(kNonFiniteValueMessage) + "\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_FALSE(project.Exists(".pjs"));
    }
}

// A damaged structure file is reported when the dialog opens; the lines
// before the damage are shown, and the file is left alone unless the
// engineer confirms the dialog.
TEST(DimensionDlg, FaultyStructureFileIsReported) {
    const std::string damaged =
        Crlf("75,045.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,x,0,0,300,100\n150,150,50,N,MI,ZH\n");
    TempProject project(1);
    project.Put(".pjs", damaged);
    EXPECT_EQ(
        RunDimensions(
            1, "dialog 131\nmessage " + platform::ScriptQuote(FaultyLineMessage(project.Base() + ".pjs", 3)) +
                   "\nexpect 1012 45\nexpect 1328 800\nexpect 1200 0\nexpect 1038 0\nexpect-sel 1042 0\ncancel\n"),
        platform::IDCANCEL);
    EXPECT_EQ(project.Bytes(".pjs"), damaged);
}
