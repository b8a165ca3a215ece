#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/analysis_results.h"
#include "app/input_report.h"
#include "app/path_set_dlg.h"
#include "app/zum_doc.h"
#include "core/analysis_inputs.h"
#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/ini_file.h"
#include "platform/shell_open.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "tests/app/started_program.h"

namespace {

// Data files of a project as the dialogs write them (structure file in the
// plain layout of the project's span count, with 0 where the type has no
// such member and the edge spans of three and four derived from L and L2;
// materials with the rail to slab axis distance given).
void WriteProjectData(double railToSlabAxis, int kind = 1) {
    const char* walls = kind == 1 ? "0,0,0,0" : kind == 2 ? "600,0,0,0" : kind == 3 ? "600,0,3300,2000" : "600,600,2300,2000";
    platform::WriteTextFile(StructureFilePath(),
                            platform::StrFormat("75,090.00,12000,8600,6400\n700,800,700,%s\n600,300,0,0,0,0\n"
                                                "100,100,40,Y,Q,ZH\n",
                                                walls));
    platform::WriteTextFile(MaterialFilePath(),
                            platform::StrFormat("2000.000000,3300000.000000,0.200000,%f,0.267000\n"
                                                "4.600000,1.460000,1800.000000,118.000000,8.300000\n"
                                                "4.200000,22.500000,15.000000,1.400000,15.000000,1.000000\n",
                                                railToSlabAxis));
    platform::WriteTextFile(TopLoadFilePath(), "1,1,1,2,2,1.22,1,2,1,3,27.50,1.50,0.00\n");
    platform::WriteTextFile(BottomLoadFilePath(),
                            "1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n1.52,0.00\n0,0.00,0,0.00\n");
}

std::vector<std::string> ReportLines() {
    std::string gbk;
    platform::ReadTextFile(InputReportFilePath(), gbk);
    return platform::SplitLines(platform::GbkToUtf8(gbk));
}

int SectionLength(const std::vector<std::string>& lines, const std::string& from, const std::string& to) {
    const auto a = std::find(lines.begin(), lines.end(), from);
    const auto b = std::find(lines.begin(), lines.end(), to);
    return static_cast<int>(b - a) - 1;
}

using Reports = StartedProgram;

}  // namespace

// The structure section holds the lines of the span count (15 for one span,
// 20 for three); the rail to slab axis distance is capped at 15 m; the
// axle load is the eleventh field of the ".hz" line.
TEST_F(Reports, InputReportBySpanCount) {
    struct Case {
        int kind;
        int structureLines;
    };
    for (const Case c : {Case{1, 15}, Case{2, 16}, Case{3, 20}, Case{4, 20}}) {
        SCOPED_TRACE(c.kind);
        Run(platform::StrFormat("command ID_NEW_PROJECT\nfile r%d.zum\ndialog 142\nclick %d\nok\n", c.kind,
                                1067 + c.kind));
        WriteProjectData(20, c.kind);
        Run("command ID_INPUT_REPORT\n");
        const auto lines = ReportLines();
        EXPECT_EQ(SectionLength(lines, "结构尺寸数据", "荷载特性数据"), c.structureLines + 3);
        EXPECT_EQ(SectionLength(lines, "荷载特性数据", "材料特性数据"), 10);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "轨底至顶板轴线距离(m)  =  15.0000"), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "输入轴重(吨)  =  27.5000"), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "设计荷载  =  特种轴重活载"), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "顶板底板受力筋布置方式  =  正交(ZH)"), lines.end());
        EXPECT_EQ(lines[1], "比例尺  =  75.000000");
        EXPECT_EQ(host.Transcript().back(), "open: " + InputReportFilePath());
    }
}

// The report gives the intensity each span is analysed with: one span and
// two equal spans the middle span's and 0 for edge spans, as stored; two
// unequal spans the left span's and the right span's, named so, also from
// an older file that held one intensity for both (16 + 6 m, walls 0.7 m).
TEST_F(Reports, InputReportBottomSlabIntensities) {
    const char* const kLoads = "1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n%s\n0,0.00,0,0.00\n";
    const char* const kUnequal = "ZUMJG V5.0\n75,090.00,12000,22000,7000\n800,900,800,900,700,600,700,16000,6000,0,0\n"
                                 "0,0,0,0,0,0,0,0\n100,150,35,Y,MI,Z0\n";
    struct Case {
        int kind;  // the bridge type button from 1068
        const char* intensities;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {1, "1.52,0.00", "中孔汽车及填土均布荷载强度(t/m2)  =  1.5200", "边孔汽车及填土均布荷载强度(t/m2)  =  0.0000"},
        {2, "1.52,0.00", "中孔汽车及填土均布荷载强度(t/m2)  =  1.5200", "边孔汽车及填土均布荷载强度(t/m2)  =  0.0000"},
        {3, "1.20,1.25", "中孔汽车及填土均布荷载强度(t/m2)  =  1.2000", "边孔汽车及填土均布荷载强度(t/m2)  =  1.2500"},
        {5, "4.53,1.57", "左孔汽车及填土均布荷载强度(t/m2)  =  1.5700", "右孔汽车及填土均布荷载强度(t/m2)  =  4.5300"},
        {5, "1.57,0.00", "左孔汽车及填土均布荷载强度(t/m2)  =  1.5700", "右孔汽车及填土均布荷载强度(t/m2)  =  4.5297"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.intensities);
        Run(platform::StrFormat("command ID_NEW_PROJECT\nfile b%d.zum\ndialog 142\nclick %d\nok\n", ++run,
                                1067 + c.kind));
        WriteProjectData(0.95, c.kind == 5 ? 1 : c.kind);
        if (c.kind == 5) platform::WriteTextFile(StructureFilePath(), kUnequal);
        platform::WriteTextFile(BottomLoadFilePath(), platform::StrFormat(kLoads, c.intensities));
        Run("command ID_INPUT_REPORT\n");
        const auto lines = ReportLines();
        const auto first = std::find(lines.begin(), lines.end(), c.first);
        const auto second = std::find(lines.begin(), lines.end(), c.second);
        ASSERT_NE(first, lines.end());
        ASSERT_NE(second, lines.end());
        // In their places in the material section, three lines apart.
        EXPECT_EQ(second - first, 3);
        EXPECT_EQ(*(first - 1), "有箍筋、斜筋主拉力容许应力(kg/cm2)  =  22.5000");
    }
}

// A missing data file is named, the report is not shown; without a project
// nothing is written at all.
TEST_F(Reports, MissingDataFiles) {
    Run("command ID_INPUT_REPORT\nmessage 请先新建项目或打开项目！\ncommand ID_RESULT_REPORT\nmessage 请先新建项目或打开项目！\n");
    EXPECT_FALSE(platform::FileExists(dir / ".jgc"));
    Run("command ID_NEW_PROJECT\nfile m.zum\ndialog 142\nclick 1068\nok\n");
    Run("command ID_INPUT_REPORT\nmessage 结构尺寸数据不存在！\n");
    WriteProjectData(0.95);
    platform::RemoveFile(TopLoadFilePath());
    Run("command ID_INPUT_REPORT\nmessage 顶板荷载特性数据不存在！\n");
    EXPECT_EQ(SectionLength(ReportLines(), "结构尺寸数据", "no such line"), 15 + 3);
    Run("command ID_RESULT_REPORT\nmessage 需要首先进行有限元计算！\n");
}

// A damaged data file is refused as the analysis refuses it, with the same
// message (file, line, value and rule), and the earlier report stays: a
// value outside its range or a line that does not parse, in each of the
// four files the report reads. The structure file's scale is 75, as the
// dialogs write it (1e300 and -75 were once reported without a word).
TEST_F(Reports, DamagedDataFilesRefusedAsByTheAnalysis) {
    Run("command ID_NEW_PROJECT\nfile d.zum\ndialog 142\nclick 1068\nok\n");
    struct Case {
        std::string (*path)();
        const char* text;
        int line;
        const char* detail;
    };
    const Case cases[] = {
        {StructureFilePath, "75,008.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,Q,ZH\n",
         1, "第2个数 8 超出桥交角(轴线间夹角.度)的范围：30 至 150"},
        {StructureFilePath, "1e300,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,Q,ZH\n",
         1, "第1个数 1e+300 超出比例尺的范围：75 至 75"},
        {StructureFilePath, "-75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,Q,ZH\n",
         1, "第1个数 -75 超出比例尺的范围：75 至 75"},
        {StructureFilePath, "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n9000,300,0,0,0,0\n100,100,40,Y,Q,ZH\n",
         3, "第1个数 9000 超出框架边跨顶板梗胁斜长(A1)的范围：0 至 2952"},
        {StructureFilePath, "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,x,40,Y,Q,ZH\n", 4,
         "第2个数“x”不是数"},
        {MaterialFilePath, "2000,0,0.2,0.95,0.267\n4.6,1.46,1800,118,8.3\n4.2,22.5,15,1.4,15,1\n", 1,
         "第2个数 0 超出弹性模量的范围"},
        {TopLoadFilePath, "1,1,1,2,2,1.22,1,2,1,3,-27.50,1.50,0.00\n", 1, "第11个数 -27.5 超出轴重(集中荷载)(KN)的范围：0 至 10000"},
        {BottomLoadFilePath, "1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n1.52,nan\n0,0.00,0,0.00\n", 4,
         "第2个数 nan 不是有限的数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteProjectData(0.95);
        Run("command ID_INPUT_REPORT\n");
        std::string earlier;
        ASSERT_TRUE(platform::ReadTextFile(InputReportFilePath(), earlier));
        platform::WriteTextFile(c.path(), c.text);
        const std::string named = platform::StrFormat("数据文件第%d行无法识别：\n", c.line) + c.path() + "\n" + c.detail;
        Run("command ID_INPUT_REPORT\nmessage " + platform::ScriptQuote(named + "*") + "\n");
        std::string now;
        platform::ReadTextFile(InputReportFilePath(), now);
        EXPECT_EQ(now, earlier);
    }
}

// A report is shown only when it is this run's: an input report that cannot
// be stored (a folder stands where the file goes) is said so and the old
// text is not opened; the calculation report of an analysis that stopped
// before its last stage (its "wdg1" is newer than "wdg10") is not shown,
// nor one that no record ties to the data as they are.
TEST_F(Reports, NeverShowStaleText) {
    Run("command ID_NEW_PROJECT\nfile s.zum\ndialog 142\nclick 1068\nok\n");
    WriteProjectData(0.95);
    std::filesystem::create_directory(InputReportFilePath());
    const size_t before = host.Transcript().size();
    Run("command ID_INPUT_REPORT\nmessage " +
        platform::ScriptQuote(platform::StrFormat(kReportNotWritten, (InputReportFilePath()).c_str()) + "\n" +
                              kDataFileIsFolder) +
        "\n");
    for (size_t i = before; i < host.Transcript().size(); ++i)
        EXPECT_EQ(host.Transcript()[i].rfind("open:", 0), std::string::npos) << host.Transcript()[i];

    const std::string folder = g_projectBasePath + "/";
    platform::WriteTextFile(folder + "wdg10", "an earlier report\n");
    platform::WriteTextFile(folder + "wdg1", "log of the last run\n");
    using Clock = std::filesystem::file_time_type::clock;
    std::filesystem::last_write_time(folder + "wdg10", Clock::now() - std::chrono::hours(1));
    Run("command ID_RESULT_REPORT\nmessage " + platform::ScriptQuote(kResultReportStale) + "\n");
    std::filesystem::last_write_time(folder + "wdg1", Clock::now() - std::chrono::hours(2));
    Run("command ID_RESULT_REPORT\nmessage " + platform::ScriptQuote(kResultsOutOfDate) + "\n");
    ASSERT_TRUE(zum::core::AnalysisInputs::Record(zum::core::AnalysisInputs::OfProject()));
    Run("command ID_RESULT_REPORT\n");
    EXPECT_EQ(host.Transcript().back(), "open: " + folder + "wdg10");
}

// AutoCAD starts with the drawing of the span count as its one argument;
// without a path set it asks for one. The path dialog stores the path and
// leaves the project folder current. A program that cannot be started (one
// that does not exist, a file that is no program) is said with the drawing
// and how to open it otherwise; it once ended in nothing.
TEST_F(Reports, AutoCadAndPathSettings) {
    Run("command ID_AUTOCAD\nmessage \"请选择\\\"文件\\\"->\\\"路径设置...\\\"\"\n");
    Run("command ID_NEW_PROJECT\nfile p.zum\ndialog 142\nclick 1070\nok\n");
    Run("command ID_PATH_SETTINGS\ndialog 192\nexpect 1148 0\nclick 1030\nfile cancel\n"
        "set 1148 \"/opt/Auto CAD/acad\"\nok\n");
    EXPECT_EQ(ReadAutoCadPath(), "/opt/Auto CAD/acad");
    EXPECT_EQ(platform::GetCurrentDirectory(), g_projectBasePath);
    Run("command ID_AUTOCAD\n");
    const std::string drawing = g_projectBasePath + "/3pjt.dxf";
    EXPECT_EQ(host.Transcript().back(), "run: /opt/Auto CAD/acad " + drawing);

    host.SetRunPrograms(true);
    const std::string notAProgram = g_projectBasePath + "/notes.txt";
    platform::WriteTextFile(notAProgram, "no program\n");
    for (const std::string& program : {std::string("/opt/Auto CAD/acad"), notAProgram}) {
        SCOPED_TRACE(program);
        ASSERT_TRUE(platform::WritePrivateProfileString("CONFIG", "AutoCAD", program, CadIniPath()));
        Run("command ID_AUTOCAD\nmessage " +
            platform::ScriptQuote(platform::StrFormat(kAutoCadNotStarted, program.c_str()) + "\n" +
                                  platform::FileNotShownMessage(drawing)) +
            "\n");
    }
    // A program that starts says nothing.
    ASSERT_TRUE(platform::WritePrivateProfileString("CONFIG", "AutoCAD", "/bin/true", CadIniPath()));
    Run("command ID_AUTOCAD\n");
    EXPECT_EQ(host.Transcript().back(), "run: /bin/true " + drawing);
}
