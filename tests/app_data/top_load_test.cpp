#include <gtest/gtest.h>

#include <cmath>

#include "app/top_load_dlg.h"
#include "core/angle_factors.h"
#include "core/load_files.h"
#include "core/number_file.h"
#include "platform/dialog_template.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "run_dialog.h"
#include "tests/support/crlf.h"
#include "tests/support/refused_line.h"
#include "tests/support/temp_project.h"

namespace {

LiveLoadFactorInput OneSpan(int designLoad, double L_mm, double axleLoad_kN = 0) {
    LiveLoadFactorInput in;
    in.data.designLoad = designLoad;
    in.data.axleLoad_kN = axleLoad_kN;
    in.geometry.L = L_mm;
    in.geometry.H1 = 800;
    return in;
}

// A structure file of one span: AF 90, L 8000, H1 800, and the arrangement code.
std::string OneSpanFile(const char* arrangement) {
    return Crlf(std::string("75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,150,50,Y,Q,") +
                arrangement + "\n");
}

}  // namespace

// Factors that depend only on the frame length: each band's limit belongs to
// the longer band.
TEST(TopLoadData, LiveLoadFactorAtBandEdges) {
    struct Case {
        int designLoad;
        double L_mm;
        double factor;
    };
    const Case cases[] = {
        {0, 8000, 1.0},
        {1, 8000, 1.136363636},
        {5, 6999, 0.45},
        {5, 7000, 0.4},
        {5, 9999, 0.4},
        {5, 10000, 0.35},
        {6, 6999, 0.5},
        {6, 7000, 0.45},
        {6, 9999, 0.45},
        {6, 10000, 0.4},
        {7, 6999, 0.6},
        {7, 7000, 0.56},
        {7, 9999, 0.56},
        {7, 10000, 0.5},
        {8, 4999, 0.7},
        {8, 5000, 0.64},
        {8, 6999, 0.64},
        {8, 7000, 0.6},
        {9, 4999, 0.73},
        {9, 5000, 0.69},
        {9, 6999, 0.69},
        {9, 7000, 0.62},
        {10, 4999, 0.58},
        {10, 5000, 0.54},
        {10, 6999, 0.54},
        {10, 7000, 0.48},
        // "集中荷载" of 220 kN: 22 t x 1.5 / 22 over the length, at least 7.5 m.
        {4, 5000, 0.3},
        {4, 7499, 1.5 / 7.499},
        {4, 7500, 0.2},
        {4, 30000, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.designLoad << " L=" << c.L_mm);
        const LiveLoadFactorResult r = ComputeLiveLoadFactor(OneSpan(c.designLoad, c.L_mm, 220));
        EXPECT_EQ(r.error, "");
        EXPECT_NEAR(r.factor, c.factor, 1e-12);
    }
}

// "特种轴重活载": t x 1.5 / axle spacing / 22.
TEST(TopLoadData, SpecialAxleLoad) {
    LiveLoadFactorInput in = OneSpan(3, 8000, 300);
    in.data.axleSpacing_m = 1.5;
    EXPECT_NEAR(ComputeLiveLoadFactor(in).factor, 30.0 / 22, 1e-12);
}

// ZK: one span at 90 degrees, L 8000, H1 800 and 1 m from rail to slab axis.
TEST(TopLoadData, ZkFactor) {
    LiveLoadFactorInput in = OneSpan(2, 8000);
    in.railToSlabAxis_m = 1.0;
    EXPECT_NEAR(ComputeLiveLoadFactor(in).factor, 0.85227 * (1.494 / (std::sqrt(7.2) - 0.2) + 0.851), 1e-12);
}

// Highway factors worked by hand (rail to slab axis 0.95 m, so the railway
// intensity is q / 4.4): a span below 7.5 m uses q = 1100 / 7.5 and
// f = 7.5; 12 m uses q = (1100 + 92 x 4.5) / 12 and f = 12; 20 m is limited
// to f = 15.
TEST(TopLoadData, HighwayFactors) {
    struct Case {
        double span_mm;
        int loadingCase;
        double factor;
    };
    for (const Case c : {Case{7200, 1, 0.5472580645}, Case{7200, 2, 0.8622580645}, Case{7200, 3, 0.9182612903},
                         Case{7200, 4, 1.4922580645}, Case{7200, 0, 1}, Case{7200, 5, 1}, Case{12000, 1, 0.5349299016},
                         Case{12000, 3, 0.9884897090}, Case{20000, 1, 0.5620645161}, Case{20000, 4, 1.7940645161}}) {
        SCOPED_TRACE(testing::Message() << c.span_mm << " case " << c.loadingCase);
        EXPECT_NEAR(HighwayLoadFactor(c.span_mm, 0.95, c.loadingCase), c.factor, 1e-9);
    }
    // Through the design loads: "公路II级荷载" is three quarters of class I;
    // the loading case of the dialog counts from 0.
    LiveLoadFactorInput in = OneSpan(11, 8000);
    in.data.loadingCase = 1;
    EXPECT_NEAR(ComputeLiveLoadFactor(in).factor, 0.8622580645, 1e-9);
    in.data.designLoad = 12;
    EXPECT_NEAR(ComputeLiveLoadFactor(in).factor, 0.75 * 0.8622580645, 1e-9);
}

// designSpan: the span, or the smallest span, square to the road.
TEST(TopLoadData, DesignSpanBySpanCount) {
    SpanGeometry g;
    g.L = 30000;
    g.L1 = 14000;
    g.L2 = 10000;
    g.H1 = 800;
    g.H3 = 600;
    struct Case {
        int spanCount;
        bool unequal;
        double AF, span;
    };
    for (const Case c :
         {Case{1, false, 90, 29200}, Case{2, false, 90, 14600}, Case{2, true, 90, 4700}, Case{3, false, 90, 9600},
          Case{3, false, 30, 4800}, Case{4, false, 90, 4600}, Case{0, false, 90, 0}}) {
        SCOPED_TRACE(testing::Message() << c.spanCount << " " << c.unequal << " " << c.AF);
        g.AF = c.AF;
        EXPECT_NEAR(DesignSpan(g, c.spanCount, c.unequal), c.span, 1e-4);
    }
}

// Divisions by a span or spacing that is not positive never give a factor,
// nor does a length so small that the factor overflows.
TEST(TopLoadData, RefusesWhatWouldDivideByZero) {
    struct Case {
        int designLoad;
        double L, AF, axleSpacing;
        const char* error;
    };
    for (const Case c : {Case{3, 8000, 90, 0, kAxleSpacingNotPositive}, Case{3, 8000, 90, -1, kAxleSpacingNotPositive},
                         Case{4, 0, 90, 0, kFrameLengthNotPositive}, Case{2, 0, 90, 0, kDesignSpanNotPositive},
                         Case{2, 8000, 0, 0, kDesignSpanNotPositive}, Case{11, 800, 90, 0, kDesignSpanNotPositive},
                         Case{4, 1e-310, 90, 0, kFactorNotComputable}, Case{-1, 8000, 90, 0, kNoDesignLoadChosen}}) {
        SCOPED_TRACE(testing::Message() << c.designLoad << " L=" << c.L << " AF=" << c.AF);
        LiveLoadFactorInput in = OneSpan(c.designLoad, c.L, 220);
        in.geometry.AF = c.AF;
        in.data.axleSpacing_m = c.axleSpacing;
        EXPECT_EQ(ComputeLiveLoadFactor(in).error, c.error);
    }
}

// What the dialog shows of a line: an older line of eleven values leaves
// the two spacings at 0; a line that lacks values or holds a word costs
// only those values, which keep the defaults and are named (the first is
// the one to mark); lines are read whole, beyond the 150 characters older
// readers took. An empty file counts as missing.
TEST(TopLoadData, ReadsElevenAndThirteenFieldLines) {
    struct Case {
        const char* line;
        int loadingCase, designLoad;
        double axleLoad, axleSpacing, lineSpacing;
        int firstNotRead;   // its position on the line; 0: every value read
    };
    const std::string longLine = "1,2,1,2,2,1.00,1,2,1,3," + std::string(150, '0') + "220.00,1.50,4.00";
    for (const Case c :
         {Case{"1,2,1,2,2,1.00,1,2,1,0,220.00", 1, 0, 220, 0, 0, 0}, Case{longLine.c_str(), 1, 3, 220, 1.5, 4, 0},
          Case{"1,2,1,2,2,1.00,1,2,1,3,220.00,1.50,4.00", 1, 3, 220, 1.5, 4, 0},
          Case{"1,2,1,2,2,1.00,1,2,1,3,220.00,1.50", 1, 3, 220, 1.5, 0, 13},
          Case{"1,2,1,2,2,1.00,1,2,1,0", 1, 0, 0, 0, 0, 11}, Case{"1,2,1,2,2,1.00,1,2,1,x,220.00", 1, 0, 220, 0, 0, 10},
          Case{"1,9,1,2,2,1.00,1,2,1,3,220.00,1.50,4.00", 0, 3, 220, 1.5, 4, 2}}) {
        SCOPED_TRACE(c.line);
        TempProject project;
        project.Put(".hz", Crlf(std::string(c.line) + "\n"));
        TopLoadData d;
        const ValuesShown shown = ShowTopLoadFile(project.Base() + ".hz", d);
        EXPECT_TRUE(shown.read);
        EXPECT_EQ(shown.position, c.firstNotRead);
        EXPECT_EQ(shown.message.empty(), c.firstNotRead == 0);
        EXPECT_EQ(d.loadingCase, c.loadingCase);
        EXPECT_EQ(d.designLoad, c.designLoad);
        EXPECT_EQ(d.axleLoad_kN, c.axleLoad);
        EXPECT_EQ(d.axleSpacing_m, c.axleSpacing);
        EXPECT_EQ(d.lineSpacing_m, c.lineSpacing);
    }
    TempProject empty;
    empty.Put(".hz", "");
    TopLoadData d;
    const ValuesShown shown = ShowTopLoadFile(empty.Base() + ".hz", d);
    EXPECT_FALSE(shown.read);
    EXPECT_EQ(shown.message, "");
}

// A new project writes the defaults; the reinforcement mode (field 7)
// follows the arrangement code of the structure data, also on the first save.
TEST(TopLoadDlg, NewProjectLine) {
    struct Case {
        const char* arrangement;
        const char* line;
    };
    for (const Case c : {Case{"Z0", "1,1,1,2,2,1.00,1,2,1,0,0.00,0.00,0.00\r\n"},
                         Case{"ZH", "1,1,1,2,2,1.00,1,2,1,0,0.00,0.00,0.00\r\n"},
                         Case{"XE", "1,1,1,2,2,1.00,2,2,1,0,0.00,0.00,0.00\r\n"}}) {
        SCOPED_TRACE(c.arrangement);
        TempProject project;
        project.Put(".pjs", OneSpanFile(c.arrangement));
        EXPECT_EQ(RunDialog<CTopLoadDlg>("dialog 197\nexpect-sel 1163 0\nexpect-sel 1024 0\nexpect-disabled 1000\n"
                                         "expect-hidden 1001\nexpect-hidden 1002\nexpect-hidden 1031\nok\n"),
                  platform::IDOK);
        EXPECT_EQ(project.Bytes(".hz"), c.line);
    }
}

// The edits follow the choices: the line spacing only for a double line,
// the axle load for "特种轴重活载" and "集中荷载", the axle spacing for the
// first only. Hidden edits are written as 0.
TEST(TopLoadDlg, EditsFollowTheChoices) {
    TempProject project;
    project.Put(".pjs", OneSpanFile("Z0"));
    project.Put(".cl", Crlf("2000,3300000,0.2,20,0.267\n4.6,1.46,1800,118,8.3\n4.2,22.5,15,1.4,15,1\n"));
    EXPECT_EQ(
        RunDialog<CTopLoadDlg>("dialog 197\nselect 1024 1\nexpect-visible 1002\nexpect-visible 1165\nset 1002 4.5\n"
                               "select 1024 2\nexpect-hidden 1002\n"
                               "select 1163 3\nexpect-enabled 1000\nexpect-visible 1001\nset 1000 300\nset 1001 1.5\n"
                               "select 1163 4\nexpect-enabled 1000\nexpect-hidden 1001\nexpect 1000 300\n"
                               "select 1163 2\nexpect-disabled 1000\nexpect 1000 0\nok\n"),
        platform::IDOK);
    // ZK with the rail to slab axis distance of 20 m taken as 15.
    const double zk = ZkLoadFactor(7200 * std::sin(90 * zum::core::kRadPerDegreePi7), 15);
    EXPECT_EQ(project.Bytes(".hz"), platform::StrFormat("1,3,1,2,2,%.2lf,1,2,1,2,0.00,0.00,0.00\r\n", zk));
    EXPECT_EQ(platform::StrFormat("%.2lf", zk), "0.04");
}

// An old eleven-field line opens with its values and is written in full.
TEST(TopLoadDlg, ElevenFieldLineIsKept) {
    TempProject project;
    project.Put(".pjs", OneSpanFile("Z0"));
    project.Put(".hz", Crlf("1,2,1,2,2,0.20,1,2,1,4,220.00\n"));
    EXPECT_EQ(RunDialog<CTopLoadDlg>(
                  "dialog 197\nexpect-sel 1024 1\nexpect-sel 1163 4\nexpect 1000 220\nexpect 1002 0\nok\n"),
              platform::IDOK);
    EXPECT_EQ(project.Bytes(".hz"), "1,2,1,2,2,0.20,1,2,1,4,220.00,0.00,0.00\r\n");
}

// OK is refused, with the dialog kept open and nothing written, when the
// structure data are missing, a division would not be finite, or the file
// cannot be written; a damaged line is reported and left alone.
// A line too many after the load line (a file put together from two) is
// named and passed over: the dialog shows the file's loading case and
// design load, and OK writes them back with their factor. (They once fell
// back to the defaults: OK wrote the first design load with 1.00 over
// "提速活载" and its 1.14, and the analysis gave smaller areas.)
TEST(TopLoadDlg, LineTooManyLosesNoValue) {
    TempProject project;
    project.Put(".pjs", OneSpanFile("Z0"));
    const std::string line = "1,2,1,2,2,1.14,1,2,1,1,0.00,0.00,0.00\n";
    project.Put(".hz", Crlf(line + "1,2,3\n"));
    const std::string message = ShownFaultsMessage(project.Base() + ".hz", {{0, 0, 2, kLineExtraDetail}});
    EXPECT_EQ(RunDialog<CTopLoadDlg>("dialog 197\nmessage " + platform::ScriptQuote(message) +
                                     "\nexpect-sel 1024 1\nexpect-sel 1163 1\nok\n"),
              platform::IDOK);
    EXPECT_EQ(project.Bytes(".hz"), Crlf(line));
}

TEST(TopLoadDlg, FaultsKeepTheDialogOpen) {
    {
        TempProject project;
        EXPECT_EQ(RunDialog<CTopLoadDlg>("dialog 197\nok\nmessage 请先输入结构数据文件！\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_FALSE(project.Exists(".hz"));
    }
    {
        TempProject project;
        project.Put(".pjs", OneSpanFile("Z0"));
        EXPECT_EQ(RunDialog<CTopLoadDlg>(std::string("dialog 197\nselect 1163 3\nset 1000 220\nok\nmessage ") +
                                         platform::ScriptQuote(kAxleSpacingNotPositive) + "\nset 1001 2\nok\n"),
                  platform::IDOK);
        EXPECT_EQ(project.Bytes(".hz"), "1,1,1,2,2,0.75,1,2,1,3,220.00,2.00,0.00\r\n");
    }
    {
        TempProject project;
        project.Put(".pjs", Crlf("75,090.00,0,0,0\n0,0,0,0,0,0,0\n10,0,0,0,0,0\n0,0,0,Y,Q,Z0\n"));
        EXPECT_EQ(RunDialog<CTopLoadDlg>(std::string("dialog 197\nselect 1163 2\nok\nmessage ") +
                                         platform::ScriptQuote(kDesignSpanNotPositive) + "\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_FALSE(project.Exists(".hz"));
    }
    {
        TempProject project;
        project.Put(".pjs", OneSpanFile("Z0"));
        project.Block(".hz");
        EXPECT_EQ(
            RunDialog<CTopLoadDlg>("dialog 197\nmessage " +
                                   platform::ScriptQuote(ReadFailedMessage(project.Base() + ".hz")) + "\nok\nmessage " +
                                   platform::ScriptQuote(WriteFailedMessage(project.Base() + ".hz")) + "\ncancel\n"),
            platform::IDCANCEL);
    }
    {
        TempProject project;
        project.Put(".pjs", OneSpanFile("Z0"));
        const std::string damaged = Crlf("1,2,1,2,2,1.00,1,2,1,0,2x0.00\n");
        project.Put(".hz", damaged);
        // The refusal names the value that does not parse, as the analysis does.
        TopLoadRecord record;
        const DataFileStatus status = ReadTopLoadRecord(project.Base() + ".hz", record);
        ASSERT_NE(status.detail.find("2x0.00"), std::string::npos) << status.detail;
        // The values before and after it are shown: the double line of the
        // loading case (2 in the file).
        EXPECT_EQ(RunDialog<CTopLoadDlg>("dialog 197\nmessage " +
                                         platform::ScriptQuote(NotReadLine(project.Base() + ".hz", 1)) +
                                         "\nexpect-sel 1024 1\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_EQ(project.Bytes(".hz"), damaged);
    }
}

// The loads typed are held to the ranges the analysis holds the file to: no
// negative or absurd axle load, no spacing beyond 100 m. OK names the field
// with its bounds, puts the focus on it and writes nothing.
TEST(TopLoadDlg, LoadOutsideItsRangeIsRefused) {
    struct Case {
        int edit;
        const char* value;
        ValueRange range;
    };
    for (const Case& c : {Case{1000, "-220", field_ranges::kAxleLoad_kN}, Case{1000, "10001", field_ranges::kAxleLoad_kN},
                          Case{1001, "-1", field_ranges::kWorksDistance_m},
                          Case{1001, "101", field_ranges::kWorksDistance_m}}) {
        SCOPED_TRACE(testing::Message() << c.edit << " = " << c.value);
        TempProject project;
        project.Put(".pjs", OneSpanFile("Z0"));
        // The label named (some are set as the design load changes), then the bounds.
        const std::string message = "*" + OutOfRangeMessage("", c.range);
        EXPECT_EQ(RunDialog<CTopLoadDlg>(std::string("dialog 197\nselect 1163 3\nset 1000 220\nset 1001 2\nset ") +
                                         std::to_string(c.edit) + " " + c.value + "\nok\nmessage " +
                                         platform::ScriptQuote(message) + "\nexpect-focus " + std::to_string(c.edit) +
                                         "\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_FALSE(project.Exists(".hz"));
    }
}
