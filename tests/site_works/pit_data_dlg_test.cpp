// Dialogs 138 and 143 of the working pit, driven headless: "zum.KJ" shown,
// the jacking force re-estimated when the rail height is left, and the
// back-pile estimate through dialog 143 written back with its caption.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>

#include "core/data_file_lines.h"
#include "core/site_works_files.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "resources/resources.h"
#include "site_works/pit_estimates.h"
#include "site_works/ui/pit_data_dlg.h"
#include "site_works/working_pit_drawing.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"
#include "tests/support/refused_line.h"
#include "core/project_globals.h"

namespace {

// The sample frame: one span, B 12 m, L 9 m, H 7 m, slabs 0.8 and 0.9 m,
// side walls 0.8 m.
const zum::site_works::BoxFrame kSampleBox{12, 9, 7, 0.8, 0.9, 0.8, 0};

std::string Shown(double value) { return platform::StrFormat("%.15g", value); }

class PitDataDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        zum::resources::InstallResources();
        SampleProject().WriteTo(project);
    }
    // Runs dialog 138 under a script that must be used up; returns its result.
    int Run(CPitDataDlg& dlg, const std::string& script) {
        platform::HeadlessHost host;
        EXPECT_TRUE(host.Script("dialog 138\n" + script)) << host.Error();
        const int result = dlg.DoModal();
        EXPECT_TRUE(host.Finished()) << host.Error();
        return result;
    }
    // "zum.GT" with the cantilever slab of the cutting-edge end d6 and d7 (mm).
    void WriteGeneralDrawing(double d6, double d7) {
        GeneralDrawingData gt;
        gt.f1 = 1;
        gt.a1 = 90;
        gt.n1 = 1;
        g_spanCount = gt.n1;   // "zum.GT" holds the box of the project's type
        gt.l1 = 8000, gt.h4 = 5000, gt.d2 = 700, gt.d3 = 800, gt.d4 = 700;
        gt.d6 = d6;
        gt.d7 = d7;
        ASSERT_TRUE(WriteGeneralDrawingData(gt));
    }
    TempProject project{1};
};

// Without "zum.KJ": the construction values, and the lists show the first
// entries, which are the types written and drawn.
TEST_F(PitDataDlgTest, NoFileShowsTheDefaults) {
    CPitDataDlg dlg;
    EXPECT_EQ(Run(dlg, "expect 1172 0.5\nexpect 1082 2000\nexpect 1078 1\nexpect 1079 1.5\nexpect 1080 1.5\n"
                       "expect 1081 1.5\nexpect 1076 4.5\nexpect 1077 3.2\nexpect-sel 1084 0\nexpect-sel 1087 0\n"
                       "expect-items 1084 \"①  1.4*0.7；|②  2.0*1.2；\"\nexpect-items 1087 \"①  钢轨桩；|②  工字钢；\"\n"
                       "ok\n"),
              platform::IDOK);
    const PitData d = dlg.Record();
    EXPECT_EQ(d.t1, 0);
    EXPECT_EQ(d.t2, 0);
}

// The file's values and list positions show; a choice changes its type.
TEST_F(PitDataDlgTest, FileValuesAndChoices) {
    PitData kj;
    kj.t1 = 1;
    kj.t2 = 0;
    kj.y1 = 5.25;
    kj.f = 3500;
    ASSERT_TRUE(WritePitData(kj));
    CPitDataDlg dlg;
    Run(dlg, "expect-sel 1084 1\nexpect-sel 1087 0\nexpect 1076 5.25\nexpect 1082 3500\n"
             "select 1084 0\nselect 1087 1\nset 1081 2\nok\n");
    const PitData d = dlg.Record();
    EXPECT_EQ(d.t1, 0);
    EXPECT_EQ(d.t2, 1);
    EXPECT_EQ(d.m2, 2);
    EXPECT_EQ(d.y1, 5.25);
}

// A damaged file is reported: the values before the damage are shown, the
// one that is no number and those missing keep the construction values,
// the first of them with the focus.
TEST_F(PitDataDlgTest, DamagedFileIsReported) {
    platform::WriteTextFile(SiteWorksFilePath("zum.KJ"), "1,0,0.7,x");
    CPitDataDlg dlg;
    Run(dlg, "message " + platform::ScriptQuote(NotReadLine(SiteWorksFilePath("zum.KJ"), 1)) +
                 "\nexpect-sel 1084 1\nexpect 1172 0.7\nexpect 1076 4.5\nexpect 1082 2000\nexpect-focus 1076\n"
                 "cancel\n");
}

// A file that reads whole but holds a value outside its range (a pit slope
// of 1:150) shows every value as stored, names and marks that one, and OK
// refuses it until it is mended; then every other value goes back as it was
// read, as in the other site-works dialogs. Once the dialog refused the
// whole line and showed the construction values, which OK wrote back.
TEST_F(PitDataDlgTest, ShowsWhatTheFileHoldsAndMarksTheRefusedValue) {
    PitData kj;
    kj.t1 = 1;
    kj.y1 = 5.25;
    kj.m2 = 150;
    kj.f = 3500;
    ASSERT_TRUE(WritePitData(kj));
    CPitDataDlg dlg;
    EXPECT_EQ(Run(dlg, "message \"数据文件第1行有数超出范围*第9个数 150 超出基坑边坡比 m2的范围*\"\n"
                       "expect-sel 1084 1\nexpect 1076 5.25\nexpect 1081 150\nexpect 1082 3500\nexpect-focus 1081\n"
                       "ok\nmessage \"基坑边坡比 m2 应在 0 至 100 之间！*\"\nexpect-focus 1081\nset 1081 2\nok\n"),
              platform::IDOK);
    kj.m2 = 2;
    const PitData d = dlg.Record();
    for (const SiteWorksField<PitData>& f : kPitFields) EXPECT_EQ(f.Value(d), f.Value(kj)) << f.symbol;
    // What OK keeps is written and read back whole.
    ASSERT_TRUE(WritePitData(d));
    PitData back;
    back.f = 0;
    ASSERT_TRUE(ReadPitData(back));
    for (const SiteWorksField<PitData>& f : kPitFields) EXPECT_EQ(f.Value(back), f.Value(kj)) << f.symbol;
}

// A file that stands but cannot be read (a folder of its name) is named by
// its path with '/', never as "line 0", and leaves the construction values.
TEST_F(PitDataDlgTest, UnreadableFileIsNamed) {
    const std::string path = platform::NativePath(SiteWorksFilePath("zum.KJ"));
    std::filesystem::create_directory(path);
    const std::string message = ReadFailedMessage(path);
    EXPECT_EQ(message.find('\\'), std::string::npos);
    EXPECT_EQ(message.find("第0行"), std::string::npos);
    CPitDataDlg dlg;
    Run(dlg, "message " + platform::ScriptQuote(message) + "\nexpect 1082 2000\ncancel\n");
    std::filesystem::remove(path);
}

// A file written while a list had no choice (-1) shows, and stores again,
// the first entry, which is what the sheet draws for it.
TEST_F(PitDataDlgTest, ListWithoutChoiceShowsTheFirstEntry) {
    PitData kj;
    kj.t1 = -1;
    kj.t2 = 1;
    ASSERT_TRUE(WritePitData(kj));
    CPitDataDlg dlg;
    Run(dlg, "expect-sel 1084 0\nexpect-sel 1087 1\nok\n");
    EXPECT_EQ(dlg.Record().t1, 0);
    EXPECT_EQ(dlg.Record().t2, 1);
    EXPECT_EQ(zum::site_works::PitSheetDesignFrom(GeneralDrawingData(), dlg.Record()).t1,
              zum::site_works::PitSheetDesignFrom(GeneralDrawingData(), kj).t1);
}

// Leaving the rail height estimates the force from the structure data and
// the thicker cantilever-slab end of "zum.GT"; without "zum.GT" the force
// stays and the engineer is told.
TEST_F(PitDataDlgTest, RailHeightEstimatesTheForce) {
    CPitDataDlg dlg;
    Run(dlg, "set 1172 1.2\nleave\nmessage " + ScriptText(zum::site_works::kNoGeneralDrawingData) +
                 "\nexpect 1082 2000\ncancel\n");
}

TEST_F(PitDataDlgTest, RailHeightWithGeneralDrawing) {
    WriteGeneralDrawing(400, 700);
    const double force = zum::site_works::EstimateJackingForce(kSampleBox, 1, 1.2, 0.7);
    CPitDataDlg dlg;
    Run(dlg, "set 1172 1.2\nleave\nexpect 1082 " + Shown(force) + "\nok\n");
    EXPECT_DOUBLE_EQ(dlg.f, force);
    // The thicker end counts, whichever it is.
    WriteGeneralDrawing(800, 500);
    EXPECT_DOUBLE_EQ(dlg.EstimateJackingForce(0.8), zum::site_works::EstimateJackingForce(kSampleBox, 1, 1.2, 0.8));
}

// Without material data there is no summary to estimate from.
TEST_F(PitDataDlgTest, RailHeightWithoutStructureData) {
    WriteGeneralDrawing(400, 700);
    project.Remove(".cl");
    CPitDataDlg dlg;
    Run(dlg, "set 1172 1.2\nleave\nmessage " + ScriptText(kEstimateNeedsStructure) + "\nexpect 1082 2000\ncancel\n");
}

// Dialog 143 opens with its defaults and the force per metre of width;
// "计算" writes y1 and y2 back rounded to centimetres and puts the tie rods
// and the spacing on the button. A second press starts from the defaults.
TEST_F(PitDataDlgTest, BackPileEstimate) {
    CPitDataDlg dlg;
    Run(dlg,
        "set 1082 12000\nclick 1114\n"
        "dialog 143\nexpect 1099 10.4\nexpect 1108 17\nexpect 1109 22\nexpect 1110 0.162\nexpect 1111 140\n"
        "expect 1096 2080\nexpect 1098 100\nexpect 1097 1000\nset 1099 10.4\nclick 1\n"
        "expect 1076 3.01\nexpect 1077 4.81\nexpect 1114 \"每延米拉杆根数2根; 后背桩布置间距1.00m\"\n"
        "click 1114\ndialog 143\nexpect 1097 1000\nset 1097 2000\nset 1099 11\ncancel\n"
        "expect 1076 3.01\nexpect 1114 \"每延米拉杆根数2根; 后背桩布置间距1.00m\"\n"
        "click 1114\ndialog 143\nexpect 1099 10.4\nset 1097 2000\nenter\n"
        "expect 1076 9.35\nexpect 1077 8.03\nexpect 1114 \"每延米拉杆根数2根; 后背桩布置间距0.70m\"\nok\n");
    EXPECT_DOUBLE_EQ(dlg.y1, 9.35);
    EXPECT_DOUBLE_EQ(dlg.y2, 8.03);
}

// No spacing down to the flange width passes (2000 kN per metre against an
// allowable 1 MPa): the engineer is told, and the last pass is written back
// all the same.
TEST_F(PitDataDlgTest, BackPileNotSufficient) {
    CPitDataDlg dlg;
    Run(dlg, "set 1082 24000\nclick 1114\ndialog 143\nset 1111 1\nclick 1\nmessage " +
                 ScriptText(kPileNotSufficient) + "\nexpect 1114 \"每延米拉杆根数*根; 后背桩布置间距0.15m\"\ncancel\n");
}

}  // namespace

// OK refuses a value the next read of "zum.KJ" would refuse: the message
// names the field's label and bounds, the focus goes to it and the dialog
// stays open; the values it then accepts are written and read back whole.
TEST_F(PitDataDlgTest, OkRefusesWhatTheFileWouldRefuse) {
    struct Case {
        int id;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {1082, "-99999", "最大顶力估算 f 应在 0 至 100000 之间！"},
        {1080, "101", "路基边坡比 m1 应在 0 至 100 之间！"},
        {1076, "100.5", "后背桩底板以上长 y1 应在 0 至 100 之间！"},
        {1079, "-101", "尾墙边缘至路肩边缘距离 b2 应在 -100 至 100 之间！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CPitDataDlg dlg;
        const std::string id = std::to_string(c.id);
        EXPECT_EQ(Run(dlg, "set " + id + " " + c.value + "\nok\nmessage " + ScriptText(c.message) +
                               "\nexpect-focus " + id + "\ncancel\n"),
                  platform::IDCANCEL);
    }
    CPitDataDlg dlg;
    ASSERT_EQ(Run(dlg, "set 1082 99000\nset 1080 0\nok\n"), platform::IDOK);
    ASSERT_TRUE(WritePitData(dlg.Record()));
    PitData back;
    int faultyLine = -1;
    ASSERT_TRUE(ReadPitData(back, &faultyLine));
    EXPECT_EQ(faultyLine, 0);
    EXPECT_EQ(back.f, 99000);
    EXPECT_EQ(back.m1, 0);
}
