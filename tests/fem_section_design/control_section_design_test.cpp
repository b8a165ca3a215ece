// Stage 10 on hand-made design data and envelope records: the result files
// byte for byte, the factors, the span-count layouts and the stop at an
// element no bar diameter can serve. The expected numbers were worked out
// separately from the design rules (a second, independent implementation of
// the section design and of the stage, in a few lines of Python).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/data_file_lines.h"
#include "fem/analysis_sizes.h"
#include "fem/fem_model.h"
#include "platform/dialog_template.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "resources/resources.h"
#include "tests/fem_section_design/design_input_files.h"
#include "tests/support/temp_project.h"
#include "tests/support/refused_line.h"

namespace {

// What a text file holds once written: CR LF line ends.
std::string OnDisk(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The report as UTF-8 lines.
std::vector<std::string> ReportLines() {
    std::string gbk;
    platform::ReadTextFile("wdg10", gbk);
    std::vector<std::string> lines = platform::SplitLines(platform::GbkToUtf8(gbk));
    return lines;
}

CFemModel StageModel(int spans, double fillHeight = 0.95) {
    static const int kTop[] = {4, 7, 9, 12};
    static const int kBottom[] = {3, 5, 6, 8};
    CFemModel model;
    model.rebarMode = 1;
    model.fillHeight = fillHeight;
    model.topControlCount = kTop[spans - 1];
    model.bottomControlCount = kBottom[spans - 1];
    return model;
}

// A frame of the given span count with 80 cm sections, 1 m apart on the
// slabs.
DesignDataFile UniformFrame(int spans, int across, double thickness_cm = 80.0) {
    static const int kTop[] = {4, 7, 9, 12};
    static const int kBottom[] = {3, 5, 6, 8};
    DesignDataFile data;
    data.spans = spans;
    data.across = across;
    data.topDistances.assign(kTop[spans - 1], 100.0);
    data.bottomDistances.assign(kBottom[spans - 1], 100.0);
    data.thicknesses.assign(kTop[spans - 1] + kBottom[spans - 1] + 3 * ((spans + 2) / 2), thickness_cm);
    return data;
}

// The bar diameters of "DS15" that the design data try, 2 to 12.
const double kDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};

// The one-span frame of one thickness, across elements wide, with the
// bar diameters and the envelope records a test set: stage 10 run on it.
void DesignUniformFrame(int across, double thickness_cm, const EnvelopeRecordsFile& records, CFemModel& model) {
    UniformFrame(1, across, thickness_cm).Write();
    WriteBarDiameters();
    records.Write();
    platform::HeadlessHost host;
    ASSERT_EQ(model.DesignControlSections(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// Depth of the neutral axis of a cracked rectangle 100 cm wide in bending
// with steel as (cm2) at depth h0 (cm), n = 15.
double NeutralAxis(double as, double h0) {
    const double b = 100.0, n = 15.0;
    return n * as / b * (std::sqrt(1 + 2 * b * h0 / (n * as)) - 1);
}

// One span, two elements across. Every section has a hogging moment M1 on
// group 1 and a sagging one M2 on group 2, a third of them as distribution
// moments and 5 t of shear; the walls carry 20 and 30 t of compression.
// Records 2 and 4 (with additional forces) are 10 % higher, and the second
// element 10 % higher than the first. Fill 4.5 m (α = 1.15), skew 20°
// (k = 0.7, reduced to 0.63 at section 1). Where records 1 and 4 need the
// same 22 mm bars (the crack width holds record 4 there), record 4 governs;
// at other diameters record 1, 10 % lower at allowables 1.3 times lower,
// sets the count: sections 2, 3, 4 and 7 and the side wall need more main
// steel than record 4 alone would give.
void WriteOneSpanSample() {
    DesignDataFile data;
    data.skewDeviation = 20.0;
    data.across = 2;
    data.topDistances = {123, 82, 164, 82};
    data.bottomDistances = {123, 82, 246};
    data.thicknesses = {80, 80, 80, 80, 90, 90, 90, 80, 70, 70};
    data.midSpanEntries = {4.0820, 7.0820, 9.0615};
    data.Write();
    WriteBarDiameters();

    const double m1[] = {30, 20, 8, 3, 25, 10, 2, 15, 6, 12};
    const double m2[] = {5, 6, 18, 25, 4, 8, 20, 10, 9, 11};
    EnvelopeRecordsFile records;
    for (int k = 1; k <= 4; ++k) {
        const double f = k == 2 || k == 4 ? 1.1 : 1.0;
        for (int e = 1; e <= 20; ++e) {
            const int i = (e - 1) / 2 + 1;
            const double el = (e - 1) % 2 == 1 ? 1.1 : 1.0;
            for (int g = 1; g <= 2; ++g) {
                const double my = g == 1 ? m1[i - 1] : -m2[i - 1];
                records.Set(k, e, g, kMY, f * el * my);
                records.Set(k, e, g, kMX, 0.3 * f * el * my);
                records.Set(k, e, g, kQX, (g == 1 ? 5.0 : -5.0) * f);
                if (i >= 8) records.Set(k, e, g, kFY, (g == 1 ? -20.0 : -30.0) * f);
            }
        }
    }
    records.Write();
}

}  // namespace

TEST(ControlSectionDesign, OneSpanResultFiles) {
    TempProject project(1);
    WriteOneSpanSample();
    platform::HeadlessHost host;
    CFemModel model = StageModel(1, 4.5);
    EXPECT_EQ(model.DesignControlSections(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_DOUBLE_EQ(model.skewDeviation, 20.0);

    EXPECT_EQ(project.Bytes(".abs"), OnDisk("3121 2048 1129 925 0 0 0 0 0 0 0 0 \n"
                                            "925 1129 1821 2543 0 0 0 0 0 0 0 0 \n"
                                            "2258 1416 1171 0 0 0 0 0 \n"
                                            "1171 1416 1770 0 0 0 0 0 \n"
                                            "1311 925 1084 \n"
                                            "925 925 1084 \n"
                                            "0 0 0\n"
                                            "0 0 0\n"
                                            "0 0 0\n"
                                            "0 0 0\n"));
    EXPECT_EQ(project.Bytes(".bbs"), OnDisk("718 687 563 563 0 0 0 0 0 0 0 0 \n"
                                            "507 563 687 687 0 0 0 0 0 0 0 0 \n"
                                            "862 713 713 0 0 0 0 0 \n"
                                            "713 713 713 0 0 0 0 0 \n"
                                            "563 563 563 \n"
                                            "563 563 563 \n"
                                            "0 0 0\n"
                                            "0 0 0\n"
                                            "0 0 0\n"
                                            "0 0 0\n"));
    // Section 4, lower face, first element; one span has no middle span.
    EXPECT_EQ(project.Bytes(".cbs"), "179.4, 0.0,");
    EXPECT_EQ(project.Bytes("dgaga.abs"),
              OnDisk("10\n"
                     "  1,       34,       38,        3121,       -7,       -6,         925,\n"
                     "  2,       25,       28,        2048,       -8,       -8,        1129,\n"
                     "  3,       10,       11,        1129,      -25,      -23,        1821,\n"
                     "  4,        4,        4,         925,      -35,      -29,        2543,\n"
                     "  5,       32,       32,        2258,       -6,       -5,        1171,\n"
                     "  6,       13,       14,        1416,      -11,      -10,        1416,\n"
                     "  7,        3,        3,        1171,      -28,      -25,        1770,\n"
                     "  8,       19,       21,        1311,      -14,      -13,         925,\n"
                     "  9,        8,        8,         925,      -13,      -11,         925,\n"
                     " 10,       15,       17,        1084,      -15,      -14,        1084,\n"));
    EXPECT_EQ(project.Bytes("dgagb.abs"),
              OnDisk("10\n"
                     "  1,        6,        7,         718,       -1,       -1,         507,\n"
                     "  2,        5,        5,         687,       -2,       -1,         563,\n"
                     "  3,        2,        2,         563,       -5,       -4,         687,\n"
                     "  4,        1,        1,         563,       -6,       -6,         687,\n"
                     "  5,        6,        6,         862,       -1,       -1,         713,\n"
                     "  6,        2,        3,         713,       -2,       -2,         713,\n"
                     "  7,        0,        1,         713,       -5,       -5,         713,\n"
                     "  8,        3,        4,         563,       -3,       -2,         563,\n"
                     "  9,        1,        2,         563,       -2,       -2,         563,\n"
                     " 10,        3,        3,         563,       -3,       -3,         563,\n"));

    // The report: heading, then per element and face five lines and one
    // line per diameter (4 + 10 x 2 x (2 + 2 x 16) lines), 40 lines under
    // diameters that name the forces that raised a count, then a blank
    // line, a heading and the steel each face of each section is drawn
    // with (10 x 2 x 2 lines). The upper face of section 1 is drawn with
    // the 24 bars of 12 mm of its second element: 2714 mm2, times 1.15.
    const std::vector<std::string> report = ReportLines();
    ASSERT_EQ(report.size(), 766u);
    EXPECT_EQ(report[726], "第1个控制截面上缘/墙外侧 受力筋 12mm 24根 2714.34(mm2)");
    EXPECT_EQ(report[765], "第10个控制截面下缘/墙内侧 构造筋 32mm 1根 804.25(mm2)");
    const std::vector<std::string> head = {
        "各控制截面间距，顺序为：顶板，底板，竖墙(间距为0.000)(单位：cm)",
        "  123.000   82.000  164.000   82.000  123.000   82.000  246.000    0.000    0.000    0.000",
        "控制截面单元板厚，顺序为：顶板，底板，竖墙(单位：cm)",
        "   80.000   80.000   80.000   80.000   90.000   90.000   90.000   80.000   70.000   70.000",
        "--控制截面序号i = 1",
        "----单元顺序号j = 1",
        "上缘/墙外侧,绕X轴方向弯距AM=300.00(kN*m), 绕Y轴方向弯距BM=99.00(kN*m),",
        "              Y方向轴力FY=0.00(kN), X方向轴力FX=0.00(kN),",
        "              剪力AQ=  50.00(kN), M1=3, M2=4, M3=3, M4=0, M5=0",
        "钢筋直径     钢筋应力 砼应力 剪应力 主筋根 箍筋根 斜筋根 主筋面积       钢筋应力 砼应力 剪应力 主筋根 箍筋根 "
        "斜筋根  主筋面积",
        " (mm)         (Mp)     (Mp)   (Mp)  数(根) 数(根) 数(根)   (mm2)         (Mp)     (Mp)   (Mp)  数(根) "
        "数(根) 数(根)   (mm2)",
        "FI= 12,受力筋 174.46,  4.26,  0.07,   22,    0,      0,  2488.14, 构造筋 177.03,  2.30,  0.00,   11,    0,    "
        "  0,  1244.07, ",
    };
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(report[i], head[i]) << "line " << i + 1;
    // The side wall's compression makes a large-eccentricity section.
    const auto wall = std::find(report.begin(), report.end(), "--控制截面序号i = 8");
    ASSERT_LT(wall + 4, report.end());
    EXPECT_EQ(*(wall + 4), "              剪力AQ=  50.00(kN), M1=4, M2=4, M3=3, M4=2, M5=0");
}

// The ten lines of ".abs" by span count: slab lines padded to 12 and 8
// values, the middle walls from two spans on, the central wall with four;
// ".cbs" takes the edge span from section 4 (one and two spans) or 3, the
// middle span from section 9 (three and four spans). Every section is
// 80 cm; sections 3, 4 and 9 carry a sagging moment of 15 t*m.
TEST(ControlSectionDesign, AreaFilesBySpanCount) {
    struct Case {
        int spans;
        std::string abs;
        std::string cbs;
    };
    const Case cases[] = {
        {1,
         "804 804 804 804 0 0 0 0 0 0 0 0 \n804 804 1206 1206 0 0 0 0 0 0 0 0 \n804 804 804 0 0 0 0 0 \n"
         "804 804 804 0 0 0 0 0 \n804 804 804 \n804 1206 804 \n0 0 0\n0 0 0\n0 0 0\n0 0 0\n",
         "206.7, 0.0,"},
        {2,
         "804 804 804 804 804 804 804 0 0 0 0 0 \n804 804 1206 1206 804 804 804 0 0 0 0 0 \n"
         "804 804 804 804 804 0 0 0 \n804 1206 804 804 804 0 0 0 \n804 804 804 \n804 804 804 \n"
         "804 804 804 \n804 804 804 \n0 0 0\n0 0 0\n",
         "206.7, 0.0,"},
        {3,
         "804 804 804 804 804 804 804 804 804 0 0 0 \n804 804 1206 1206 804 804 804 804 1206 0 0 0 \n"
         "804 804 804 804 804 804 0 0 \n804 804 804 804 804 804 0 0 \n804 804 804 \n804 804 804 \n"
         "804 804 804 \n804 804 804 \n0 0 0\n0 0 0\n",
         "206.7, 206.7,"},
        {4,
         "804 804 804 804 804 804 804 804 804 804 804 804 \n804 804 1206 1206 804 804 804 804 1206 804 804 804 \n"
         "804 804 804 804 804 804 804 804 \n804 804 804 804 804 804 804 804 \n804 804 804 \n804 804 804 \n"
         "804 804 804 \n804 804 804 \n804 804 804 \n804 804 804 \n",
         "206.7, 206.7,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans");
        TempProject project(c.spans);
        const DesignDataFile data = UniformFrame(c.spans, 1);
        data.Write();
        WriteBarDiameters();
        EnvelopeRecordsFile records;
        for (int k = 1; k <= 4; ++k)
            for (int e : {3, 4, 9}) records.Set(k, e, 2, kMY, -15.0);
        records.Write();
        platform::HeadlessHost host;
        CFemModel model = StageModel(c.spans);
        EXPECT_EQ(model.DesignControlSections(), 1);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(project.Bytes(".abs"), OnDisk(c.abs));
        EXPECT_EQ(project.Bytes(".cbs"), c.cbs);
        EXPECT_TRUE(project.Bytes("dgaga.abs").rfind(std::to_string(data.SectionCount()) + "\r\n", 0) == 0);
    }
}

// α = 1 + 0.1 (H - 3) within 1 and 2 scales the main bars; the distribution
// share k is 0.5 below 10°, 0.6 below 15°, else 0.7, and 0.9 k at section 1
// of one span above 15°. No forces: one 28 mm diameter gives the least
// steel, two bars (1231.5 mm2) on both faces and in both layers.
TEST(ControlSectionDesign, FillAndDistributionFactors) {
    struct Case {
        double fillHeight, skew;
        const char* main;       // α x 1231.5
        const char* reduced;    // k' x 1231.5 at section 1
        const char* plain;      // k x 1231.5 at section 2
    };
    const Case cases[] = {
        {3.0, 0.0, "1232", "616", "616"},     {2.0, 9.9, "1232", "616", "616"},
        {4.5, 10.0, "1416", "739", "739"},    {13.0, 14.9, "2463", "739", "739"},
        {15.0, 15.0, "2463", "862", "862"},   {8.0, 15.1, "1847", "776", "862"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "H=" << c.fillHeight << " skew=" << c.skew);
        TempProject project(1);
        DesignDataFile data = UniformFrame(1, 1);
        data.skewDeviation = c.skew;
        data.firstDiameter = data.lastDiameter = 9;
        data.Write();
        WriteBarDiameters();
        EnvelopeRecordsFile().Write();
        platform::HeadlessHost host;
        CFemModel model = StageModel(1, c.fillHeight);
        ASSERT_EQ(model.DesignControlSections(), 1);
        const std::vector<std::string> abs = platform::SplitLines(project.Bytes(".abs"));
        const std::vector<std::string> bbs = platform::SplitLines(project.Bytes(".bbs"));
        ASSERT_EQ(abs.size(), 10u);
        ASSERT_EQ(bbs.size(), 10u);
        const std::string m = c.main, r = c.reduced, p = c.plain;
        EXPECT_EQ(abs[0], m + " " + m + " " + m + " " + m + " 0 0 0 0 0 0 0 0 ");
        EXPECT_EQ(bbs[0], r + " " + p + " " + p + " " + p + " 0 0 0 0 0 0 0 0 ");
        EXPECT_EQ(bbs[1], r + " " + p + " " + p + " " + p + " 0 0 0 0 0 0 0 0 ");
        const std::string dgagb = project.Bytes("dgagb.abs");
        EXPECT_NE(dgagb.find(platform::StrFormat("  1,        0,        0,%12s,", r.c_str())), std::string::npos);
    }
}

// The first pass keeps, per layer, the record that needs the most 22 mm
// bars, the later one on a tie; records 2 and 4 need fewer for the same
// moment since they may stress to 1.3 times the allowables. Shear from
// records 2 and 4 counts divided by 1.3.
TEST(ControlSectionDesign, GoverningRecords) {
    struct Case {
        double moment[4];
        double shear[4];
        const char* line;   // the third line of the upper face's block
    };
    const Case cases[] = {
        {{30, 30, 30, 30}, {5, 5, 5, 5}, "              剪力AQ=  50.00(kN), M1=3, M2=4, M3=3, M4=0, M5=0"},
        {{45, 30, 30, 30}, {5, 5, 5, 5}, "              剪力AQ=  50.00(kN), M1=1, M2=4, M3=3, M4=0, M5=0"},
        {{30, 30, 30, 39}, {5, 5, 5, 5}, "              剪力AQ=  50.00(kN), M1=4, M2=4, M3=3, M4=0, M5=0"},
        {{30, 30, 30, 30}, {6, 5, 5, 5}, "              剪力AQ=  60.00(kN), M1=3, M2=4, M3=1, M4=0, M5=0"},
        {{30, 30, 30, 30}, {5, 5, 5, 8}, "              剪力AQ=  61.54(kN), M1=3, M2=4, M3=4, M4=0, M5=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempProject project(1);
        UniformFrame(1, 1).Write();
        WriteBarDiameters();
        EnvelopeRecordsFile records;
        for (int k = 1; k <= 4; ++k) {
            records.Set(k, 1, 1, kMY, c.moment[k - 1]);
            records.Set(k, 1, 1, kQX, c.shear[k - 1]);
        }
        records.Write();
        platform::HeadlessHost host;
        CFemModel model = StageModel(1);
        ASSERT_EQ(model.DesignControlSections(), 1);
        const std::vector<std::string> report = ReportLines();
        ASSERT_GT(report.size(), 8u);
        EXPECT_EQ(report[8], c.line);
    }
}

// An element that no diameter serves stops the run with the face, section
// and element named, and with what the engineer can change: the member and
// the label of its thickness in the structure dimension dialog, the record
// and the stress that passes its allowable with the largest bars. The
// report keeps what was written up to there; no result file is written (the
// area files a run of this stage alone finds stay as they were; the
// analysis driver removes them before stage 1).
TEST(ControlSectionDesign, StopsAtAnElementNoDiameterServes) {
    struct Case {
        int section;      // 2: top slab; 6: bottom slab; 9: the middle of the side wall
        EnvelopeComponent component;
        int group;
        double value;
        int spans;
        int rebarMode;
        const char* message;   // the first part, the program's own text
        const char* member;    // what the advice says
        // The slab bars' arrangement of the structure data, and the skew.
        SlabBarLayout layout = SlabBarLayout::SquareToWalls;
        double skew = 0.0;
    };
    const char* const kTop = "该截面在顶板，单元厚 80 cm。";
    const char* const kTopField = "\n请在“结构尺寸数据”中加大“框架顶板厚(D1)”，或核查荷载、材料数据。";
    const Case cases[] = {
        {2, kMY, 1, 500.0, 1, 1, "上缘第2个控制截面的第2个单元的受力筋应力超过容许应力！\n\n请核查数据", kTop},
        {2, kMY, 2, -500.0, 1, 1, "下缘第2个控制截面的第2个单元的受力筋应力超过容许应力！\n\n请核查数据", kTop},
        {2, kMX, 1, 500.0, 1, 1, "上缘第2个控制截面的第2个单元的构造筋筋应力超过容许应力！\n\n请核查数据", kTop},
        {6, kMY, 2, -500.0, 1, 1, "下缘第6个控制截面的第2个单元的受力筋应力超过容许应力！\n\n请核查数据",
         "该截面在底板，单元厚 80 cm。"},
        {9, kMY, 1, 500.0, 1, 1, "上缘第9个控制截面的第2个单元的受力筋应力超过容许应力！\n\n请核查数据",
         "该截面在边墙，单元厚 80 cm。"},
        {15, kMY, 1, 500.0, 4, 1, "上缘第15个控制截面的第2个单元的受力筋应力超过容许应力！\n\n请核查数据",
         "该截面在底板，单元厚 80 cm。"},
        {24, kMY, 1, 500.0, 4, 1, "上缘第24个控制截面的第2个单元的受力筋应力超过容许应力！\n\n请核查数据",
         "该截面在左、右中墙，单元厚 80 cm。"},
        {27, kMY, 1, 500.0, 4, 1, "上缘第27个控制截面的第2个单元的受力筋应力超过容许应力！\n\n请核查数据",
         "该截面在中间中墙，单元厚 80 cm。"},
        // Slab bars along the skew ("XE" in the structure data): their
        // arrangement is a choice too, whatever the top-load file's
        // reinforcement mode says; square to the walls ("Z0") it is not
        // named, though that mode says skew.
        {6, kMY, 2, -500.0, 1, 1, "下缘第6个控制截面的第2个单元的受力筋应力超过容许应力！\n\n请核查数据",
         "该截面在底板，单元厚 80 cm。", SlabBarLayout::AlongSkew, 30.0},
        {6, kMY, 2, -500.0, 1, 2, "下缘第6个控制截面的第2个单元的受力筋应力超过容许应力！\n\n请核查数据",
         "该截面在底板，单元厚 80 cm。", SlabBarLayout::SquareToWalls, 30.0},
        {6, kMY, 2, -500.0, 1, 2, "下缘第6个控制截面的第2个单元的受力筋应力超过容许应力！\n\n请核查数据",
         "该截面在底板，单元厚 80 cm。", SlabBarLayout::AlongSkew, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempProject project(c.spans);
        DesignDataFile data = UniformFrame(c.spans, 2);
        data.skewDeviation = c.skew;
        data.Write();
        WriteBarDiameters();
        EnvelopeRecordsFile records;
        for (int k = 1; k <= 4; ++k) records.Set(k, 2 * c.section, c.group, c.component, c.value);
        records.Write();
        for (const char* name : {".abs", ".bbs", ".cbs"}) project.WriteBeside(name, "previous run\n");

        platform::HeadlessHost host;
        host.Script("message " + platform::ScriptQuote(std::string(c.message) + "*") + "\n");
        CFemModel model = StageModel(c.spans);
        model.rebarMode = c.rebarMode;
        model.slabBarLayout = c.layout;
        EXPECT_EQ(model.DesignControlSections(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        ASSERT_EQ(host.Messages().size(), 1u);
        const std::string message = host.Messages()[0];
        // The program's text, then the advice.
        ASSERT_EQ(message.rfind(c.message, 0), 0u) << message;
        const std::string advice = message.substr(std::strlen(c.message));
        ASSERT_EQ(advice.rfind(std::string("\n\n") + c.member, 0), 0u) << advice;
        // All four records carry the same forces: record 1 of the main
        // forces passes its allowables furthest, with the largest bars.
        const bool distribution = c.component == kMX;
        double steel = 0.0, concrete = 0.0;
        const std::string stresses = std::string(c.member) + "第1组内力（主力）下，最粗的 40 mm 钢筋 18 根时" +
                                     "钢筋应力 %lf MPa > 容许应力 180.00 MPa，混凝土应力 %lf MPa > 容许应力 11.80 MPa。";
        ASSERT_EQ(std::sscanf(advice.c_str() + 2, stresses.c_str(), &steel, &concrete), 2) << advice;
        // 500 t*m on 18 bars of 40 mm in an 80 cm section: by the textbook,
        // the steel and the concrete stress of the cracked section.
        const double as = 18 * 12.566370614359172, b = 100.0, n = 15.0;
        const double h0 = 80.0 - 3.5 - (distribution ? 6.0 : 2.0);
        const double x = n * as / b * (std::sqrt(1 + 2 * b * h0 / (n * as)) - 1);
        const double z = h0 - x / 3;
        EXPECT_NEAR(steel, 0.1 * 5e7 / (as * z), 0.01);
        EXPECT_NEAR(concrete, 0.1 * 2 * 5e7 / (b * x * z), 0.01);
        const std::string field = c.section == 2 ? kTopField
                                  : c.section == 6 || c.section == 15
                                      ? "\n请在“结构尺寸数据”中加大“框架底板厚(D2)”，或核查荷载、材料数据。"
                                  : c.section == 9 ? "\n请在“结构尺寸数据”中加大“框架边墙斜厚(H1)”，或核查荷载、材料数据。"
                                  : c.section == 24
                                      ? "\n请在“结构尺寸数据”中加大“框架左(右)中墙斜厚(H2)”，或核查荷载、材料数据。"
                                      : "\n请在“结构尺寸数据”中加大“框架中墙斜厚(H3)”，或核查荷载、材料数据。";
        const size_t at = advice.find(field);
        ASSERT_NE(at, std::string::npos) << advice;
        const std::string rest = advice.substr(at + field.size());
        EXPECT_EQ(rest, c.layout == SlabBarLayout::AlongSkew && c.skew >= 1.0 ? "\n顶板、底板的钢筋现按“斜交(XE)”布置；布置方式也可选择，可在“结构尺寸数据”的“"
                                           "顶板底板构造筋布置方式”中改选“正交(ZH)”或“零正交(Z0)”后重新计算。"
                                         : "");

        for (const char* name : {".abs", ".bbs", ".cbs"}) EXPECT_EQ(project.Bytes(name), "previous run\r\n");
        EXPECT_FALSE(project.Exists("dgaga.abs"));
        EXPECT_FALSE(project.Exists("dgagb.abs"));
        const std::vector<std::string> report = ReportLines();
        // The sections before, then both elements of the failing section.
        ASSERT_EQ(report.size(), 4u + (2 * (c.section - 1) + 2) * 34);
        EXPECT_EQ(report[4 + (2 * (c.section - 1) + 1) * 34], "--控制截面序号i = " + std::to_string(c.section));
        EXPECT_EQ(report[4 + (2 * (c.section - 1) + 1) * 34 + 1], "----单元顺序号j = 2");
    }
}

// The labels the stop names are those of the structure dimension dialogs.
TEST(ControlSectionDesign, StopNamesTheDialogsLabels) {
    zum::resources::InstallResources();
    struct Field {
        int dialog, edit;
        const char* label;
    };
    const Field fields[] = {
        {131, 1275, "框架顶板厚(D1)"},       {131, 1276, "框架底板厚(D2)"},     {131, 1328, "框架边墙斜厚(H1)"},
        {130, 1329, "框架中墙斜厚(H2)"},     {148, 1329, "框架左(右)中墙斜厚(H2)"}, {148, 1330, "框架中墙斜厚(H3)"},
        {119, 1275, "顶板厚(D1)"},           {119, 1276, "底板厚(D2)"},         {119, 1277, "顶板厚(D3)"},
        {119, 1278, "底板厚(D4)"},           {119, 1328, "框架左边墙斜厚(H1)"}, {119, 1330, "框架右边墙斜厚(H3)"},
        {131, 1040, "顶板底板构造筋布置方式"}, {119, 1040, "顶板底板受力筋布置方式"},
    };
    for (const Field& f : fields) EXPECT_EQ(platform::ControlLabel(f.dialog, f.edit), f.label) << f.dialog;
}

// The count chosen for each diameter carries every record at its own
// allowables. Record 4 (main plus additional forces, allowables 1.3 times
// higher) and record 1 (main forces) need the same 22 mm bars, as the crack
// width governs both there; record 4 governs the tie as the later one.
// Where the stresses govern, record 1 needs more bars than record 4 at some
// diameters: the count is record 1's. Its stresses by the textbook (pure
// bending of the cracked section) stay within [σs] and [σb] at every
// diameter's count. Where record 1 raised the count, the line under the
// diameter gives its moment and axial force and its stresses at the count,
// the textbook's, from which the count is worked again: one bar fewer
// does not carry them.
TEST(ControlSectionDesign, EveryRecordAtTheChosenCount) {
    TempProject project(1);
    UniformFrame(1, 1).Write();
    WriteBarDiameters();
    const double moment[4] = {-20.0, 0.0, 0.0, -22.0};
    EnvelopeRecordsFile records;
    for (int k = 1; k <= 4; ++k) records.Set(k, 1, 2, kMY, moment[k - 1]);
    records.Write();
    platform::HeadlessHost host;
    CFemModel model = StageModel(1);
    ASSERT_EQ(model.DesignControlSections(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    const std::vector<std::string> report = ReportLines();
    // Section 1, element 1, lower face: the block and its eleven lines.
    const auto lower = std::find_if(report.begin(), report.end(),
                                    [](const std::string& l) { return l.rfind("下缘/墙内侧,", 0) == 0; });
    ASSERT_LT(lower + 2, report.end());
    EXPECT_EQ(*(lower + 2), "              剪力AQ=   0.00(kN), M1=4, M2=4, M3=4, M4=0, M5=0");
    const double diameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
    auto stresses = [](double d, int count, double moment_tm) {
        const double as = count * 3.14159265358979323846 * d * d / 400, b = 100.0, n = 15.0;
        const double h0 = 80.0 - 3.5 - 0.05 * d;
        const double x = n * as / b * (std::sqrt(1 + 2 * b * h0 / (n * as)) - 1);
        const double z = h0 - x / 3;
        const double mk = 1e5 * std::fabs(moment_tm);
        return std::make_pair(mk / (as * z), 2 * mk / (b * x * z));
    };
    int setByRecord1 = 0, row = 0, named = 0, n = 0;
    for (auto it = lower + 5; it < report.end() && row <= 11; ++it) {
        const std::string& line = *it;
        SCOPED_TRACE(line);
        if (line.rfind("FI=", 0) == 0) {
            if (row == 11) break;
            double steel = 0, concrete = 0, shear = 0, count = 0;
            ASSERT_EQ(std::sscanf(line.c_str() + line.find("受力筋 ") + std::strlen("受力筋 "), "%lf,%lf,%lf,%lf",
                                  &steel, &concrete, &shear, &count),
                      4);
            const double d = diameters[row++];
            n = static_cast<int>(count);
            const auto [s1, c1] = stresses(d, n, moment[0]);
            EXPECT_LE(s1, 1800.0 * (1 + 1e-9));
            EXPECT_LE(c1, 118.0 * (1 + 1e-9));
            // The stresses shown are record 4's at that count.
            const auto [s4, c4] = stresses(d, n, moment[3]);
            EXPECT_NEAR(steel, 0.1 * s4, 0.006);
            EXPECT_NEAR(concrete, 0.1 * c4, 0.006);
            // One bar fewer passes record 4 but not record 1.
            const auto [s1less, c1less] = stresses(d, n - 1, moment[0]);
            const auto [s4less, c4less] = stresses(d, n - 1, moment[3]);
            if ((s1less > 1800.0 || c1less > 118.0) && s4less <= 2340.0 && c4less <= 153.4) ++setByRecord1;
        } else if (line.find("根数由包络提高") != std::string::npos) {
            double m = 0, axial = 0, steel = 0, concrete = 0;
            int count = 0;
            ASSERT_EQ(std::sscanf(line.c_str(),
                                  "      受力筋根数由包络提高: 第1组内力, 轴力取最大值; M=%lf(kN*m), N=%lf(kN), "
                                  "%d根时钢筋应力=%lf(MPa), 砼应力=%lf(MPa)",
                                  &m, &axial, &count, &steel, &concrete),
                      5);
            ++named;
            EXPECT_EQ(count, n);
            EXPECT_DOUBLE_EQ(m, 10 * moment[0]);
            EXPECT_DOUBLE_EQ(axial, 0.0);
            const auto [s, c] = stresses(diameters[row - 1], count, m / 10);
            EXPECT_NEAR(steel, 0.1 * s, 0.006);
            EXPECT_NEAR(concrete, 0.1 * c, 0.006);
            const auto [sLess, cLess] = stresses(diameters[row - 1], count - 1, m / 10);
            EXPECT_TRUE(sLess > 1800.0 || cLess > 118.0);
        }
    }
    EXPECT_EQ(row, 11);
    EXPECT_GT(setByRecord1, 0);
    EXPECT_GT(named, 0);
}

// A moment and axial force inside the envelopes can need more bars than
// the envelopes' corners: at 50 cm, M -17 t*m needs ten 22 mm bars with
// 44 t of tension and eleven with 84 t, but thirteen with 81.5 t, where the
// section passes from the cracked to the uncracked state in tension. With
// that combination written beside the envelopes, each diameter's count of
// the lower face carries it, and the report names the combination that
// raised the count with its moment, axial force and stresses, from which
// the count is worked again: one bar fewer does not carry it. With the
// envelopes alone some diameters' counts do not carry it. The combination
// is one with the train on the top slab and one span's road, or one
// without the train (and no road): the box under the road's traffic alone,
// whose top slab carries no live load, is checked too.
TEST(ControlSectionDesign, EveryCombinationAtTheChosenCount) {
    const double* diameters = kDiameters;
    const SectionMaterials m = SampleMaterials();
    // Whether count bars of diameter d carry M and N at the allowables of
    // record 1.
    auto carries = [&](double d, int count, double moment, double axial) {
        SectionDesignInput in;
        in.moment_tm = moment;
        in.axialForce_t = axial;
        in.thickness_cm = 50.0;
        in.effectiveDepth_cm = 50.0 - 3.5 - 0.05 * d;
        in.diameter_mm = d;
        in.firstCount = count;
        in.maxCount = count;
        in.record = 1;
        return CFemModel::DesignSection(in, m).accepted;
    };
    struct Case {
        const char* name;
        int placement;   // -1: the envelopes alone
        int subset;
        const char* named;   // how the report names the combination
    };
    const Case cases[] = {
        {"the envelopes alone", -1, 0, ""},
        {"with the train, the first span's road", 0, 1, "第1组内力(顶板有列车, 底板荷载工况: 1), 轴力取最小值"},
        {"without the train, no road", 1, 0, "第1组内力(顶板无列车, 底板荷载工况: 无), 轴力取最小值"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProject project(1);
        EnvelopeRecordsFile records;
        for (int k = 1; k <= 4; ++k) {
            records.Set(k, 1, 1, kMY, 2.0);
            records.Set(k, 1, 1, kFY, 84.0);
            records.Set(k, 1, 2, kMY, -17.0);
            records.Set(k, 1, 2, kFY, 44.0);
        }
        if (c.placement >= 0) {
            records.SetCombination(1, 1, 2, c.subset, kMY, -17.0, c.placement);
            records.SetCombination(1, 1, 2, c.subset, kFY, 81.5, c.placement);
        }
        CFemModel model = StageModel(1);
        DesignUniformFrame(1, 50.0, records, model);
        // Section 1, element 1, lower face: its diameter lines.
        const std::vector<std::string> report = ReportLines();
        size_t at = 0;
        while (at < report.size() && report[at].rfind("下缘", 0) != 0) ++at;
        ASSERT_LT(at, report.size());
        int row = 0, valid = 0, short_ = 0, named = 0, n = 0;
        for (size_t l = at; l < report.size() && row <= 11; ++l) {
            const std::string& line = report[l];
            if (line.find("根数由组合提高") != std::string::npos) {
                SCOPED_TRACE(line);
                const std::string format = std::string("      受力筋根数由组合提高: ") + c.named +
                                           "; M=%lf(kN*m), N=%lf(kN), %d根时钢筋应力";
                double moment = 0, axial = 0;
                int count = 0;
                ASSERT_EQ(std::sscanf(line.c_str(), format.c_str(), &moment, &axial, &count), 3);
                EXPECT_DOUBLE_EQ(moment, -170.0);
                EXPECT_DOUBLE_EQ(axial, 815.0);
                EXPECT_EQ(count, n);
                EXPECT_TRUE(carries(diameters[row - 1], count, moment / 10, axial / 10));
                EXPECT_FALSE(carries(diameters[row - 1], count - 1, moment / 10, axial / 10));
                ++named;
            }
            if (line.rfind("FI=", 0) != 0) continue;
            if (row == 11) break;
            SCOPED_TRACE(line);
            double steel = 0, concrete = 0, shear = 0, count = 0;
            ASSERT_EQ(std::sscanf(line.c_str() + line.find("受力筋 ") + std::strlen("受力筋 "), "%lf,%lf,%lf,%lf",
                                  &steel, &concrete, &shear, &count),
                      4);
            const double d = diameters[row++];
            n = static_cast<int>(count);
            // A diameter that cannot serve (12 mm: its stresses marked) is
            // no candidate.
            if (steel >= 1e7) continue;
            ++valid;
            EXPECT_TRUE(carries(d, n, -17.0, 44.0));
            EXPECT_TRUE(carries(d, n, -17.0, 84.0));
            if (!carries(d, n, -17.0, 81.5)) ++short_;
        }
        EXPECT_EQ(row, 11);
        EXPECT_GE(valid, 9);
        if (c.placement >= 0) {
            EXPECT_EQ(short_, 0);
            EXPECT_GT(named, 0);
        } else {
            EXPECT_GT(short_, 0);
            EXPECT_EQ(named, 0);
        }
    }
}

// A principal tension is listed only where it passes its allowable as both
// are printed: 8.32 kg/cm² against [σtp1] = 8.3 prints 0.83 MPa against
// 0.83 MPa and is not listed; 8.36 (0.84 MPa) is. One bar of 32 mm gives
// the smallest area of a section without forces but the shear (the least
// steel of 80 cm), whose principal tension is V / (b z). The shear, here
// of group 1, acts whichever face the bars are designed for: both faces
// are listed.
TEST(ControlSectionDesign, PrincipalTensionListedWhereItPassesAsPrinted) {
    const double as = 3.14159265358979323846 * 3.2 * 3.2 / 4, b = 100.0, n = 15.0, h0 = 80.0 - 3.5 - 1.6;
    const double x = n * as / b * (std::sqrt(1 + 2 * b * h0 / (n * as)) - 1);
    const double z = h0 - x / 3;
    for (double tau : {8.32, 8.36}) {
        SCOPED_TRACE(tau);
        TempProject project(1);
        UniformFrame(1, 1).Write();
        WriteBarDiameters();
        EnvelopeRecordsFile records;
        for (int k = 1; k <= 4; ++k) records.Set(k, 1, 1, kQX, tau * b * z / 1000.0);
        records.Write();
        platform::HeadlessHost host;
        CFemModel model = StageModel(1);
        ASSERT_EQ(model.DesignControlSections(), 1);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(model.principalTensionWarning,
                  tau < 8.35 ? ""
                             : "第1个控制截面上缘/墙外侧 主拉应力 0.84 MPa > 无箍筋、斜筋主拉力容许应力 0.83 MPa\n"
                               "第1个控制截面下缘/墙内侧 主拉应力 0.84 MPa > 无箍筋、斜筋主拉力容许应力 0.83 MPa\n");
    }
}

// The principal tension of each record and combination with its own
// moment, axial force and shear, at the count given. On 50 cm, record 4
// (main plus additional forces) bends the lower face with M -25 t*m and
// governs the count; record 1 pulls it with 30 t and no moment, the whole
// section in tension (inside its core: σs = N / As). Both carry 20 t of
// shear, record 4 at 1/1.3 of it. Record 4's principal tension is that of
// pure bending, V / (b z), 0.49 MPa; record 1's adds the mean tension of
// the transformed section, σm + √(σm² + τ0²), σm = N / (2 A0),
// τ0 = V Sb / (I0 b): 0.95 MPa, over [σtp1] = 0.83. Once the tension was
// worked with the governing record's moment and axial force and the
// largest shear of any record: 0.49 MPa, and the face was not listed. The
// shear bars follow the largest tension, and the report names its forces.
TEST(ControlSectionDesign, PrincipalTensionOfEveryRecordWithItsOwnForces) {
    TempProject project(1);
    EnvelopeRecordsFile records;
    records.Set(4, 1, 2, kMY, -25.0);
    records.Set(4, 1, 2, kQX, 20.0);
    records.Set(1, 1, 2, kFY, 30.0);
    records.Set(1, 1, 2, kQX, 20.0);
    CFemModel model = StageModel(1);
    DesignUniformFrame(1, 50.0, records, model);

    const double pi = 3.14159265358979323846, b = 100.0, n = 15.0, h = 50.0, c = 3.5;
    // Record 1 (V = 20 t, N = 30 t) and record 4 (V = 20 / 1.3 t, pure
    // bending) at count bars of diameter d, kg/cm2.
    auto tension = [&](double d, int count) {
        const double as = count * pi * d * d / 400, h0 = h - c - 0.05 * d, a = c + 0.05 * d;
        const double a0 = b * h + n * as, y0 = (2 * n * as * h0 + b * h * h) / (2 * a0);
        const double i0 = b * std::pow(h - y0, 3) / 3 + n * as * (h0 - y0) * (h0 - y0) + b * std::pow(y0, 3) / 3;
        const double sb = std::max(b * y0 * y0 / 2, n * as * (y0 - a) + b * (h - y0) * (h - y0) / 2);
        const double sm = 30000.0 / (2 * a0), t0 = 20000.0 * sb / (i0 * b);
        const double record1 = sm + std::sqrt(sm * sm + t0 * t0);
        const double record4 = 20000.0 / 1.3 / (b * (h0 - NeutralAxis(as, h0) / 3));
        return std::make_pair(record1, record4);
    };
    const std::vector<std::string> report = ReportLines();
    const auto lower = std::find_if(report.begin(), report.end(),
                                    [](const std::string& l) { return l.rfind("下缘/墙内侧,", 0) == 0; });
    ASSERT_LT(lower + 2, report.end());
    EXPECT_EQ(*(lower + 2), "              剪力AQ= 200.00(kN), M1=4, M2=4, M3=1, M4=0, M5=0");
    int row = 0, traced = 0;
    double smallestArea = 1e300, listed = 0.0;
    for (auto it = lower + 5; it < report.end() && row <= 11; ++it) {
        const std::string& line = *it;
        SCOPED_TRACE(line);
        if (line.rfind("      主拉应力取自", 0) == 0) {
            EXPECT_EQ(line, "      主拉应力取自第1组内力, 轴力取最小值; M=0.00(kN*m), N=300.00(kN), Q=200.00(kN)");
            ++traced;
        }
        if (line.rfind("FI=", 0) != 0) continue;
        if (row == 11) break;
        double steel = 0, concrete = 0, shear = 0, count = 0, byMain = 0, byStirrup = 0, area = 0;
        ASSERT_EQ(std::sscanf(line.c_str() + line.find("受力筋 ") + std::strlen("受力筋 "),
                              "%lf,%lf,%lf,%lf,%lf,%lf,%lf", &steel, &concrete, &shear, &count, &byMain, &byStirrup,
                              &area),
                  7);
        const double d = kDiameters[row++];
        const auto [record1, record4] = tension(d, static_cast<int>(count));
        EXPECT_GT(record1, 8.3);
        EXPECT_LT(record4, 8.3);
        EXPECT_NEAR(shear, 0.1 * record1, 0.006);
        // Shear bars for the largest tension: bent bars over the tributary
        // length of 100 cm, stirrups of 10 mm, against [σs] = 1800.
        EXPECT_EQ(byMain, std::trunc(record1 / 2 * 100.0 * b / (pi * d * d * 1800.0 * 0.003535) + 0.5));
        EXPECT_EQ(byStirrup, std::trunc(record1 / 2 * 20.0 * b / (1800.0 * pi / 4) + 0.5));
        if (steel < 1e7 && concrete < 1e7 && area < smallestArea) {
            smallestArea = area;
            listed = record1;
        }
    }
    EXPECT_EQ(row, 11);
    EXPECT_EQ(traced, 1);
    EXPECT_NE(model.principalTensionWarning.find(platform::StrFormat(
                  "第1个控制截面下缘/墙内侧 主拉应力 %.2lf MPa > 无箍筋、斜筋主拉力容许应力 0.83 MPa\n", 0.1 * listed)),
              std::string::npos)
        << model.principalTensionWarning;
}

// Each face of a section is drawn with one diameter and count across its
// width, so every element must carry the face's steel at that diameter,
// not only at its own best one. On 30 cm, the lower face of element 1 is
// bent by M -10 t*m and that of element 2 pulled by 45 t without moment
// (inside the core: σs = N / As). Element 2's smallest area is eight bars
// of 20 mm, 2513 mm2, above element 1's own best (22 of 12 mm, 2488); but
// at eight bars of 20 mm element 1's smaller lever arm puts its steel at
// 181 MPa > 180. The section takes the smallest area that both carry at
// one diameter and count, worked here by the textbook stresses and crack
// indicator over every diameter and count.
TEST(ControlSectionDesign, EveryElementCarriesTheSteelTheFaceIsDrawnWith) {
    TempProject project(1);
    EnvelopeRecordsFile records;
    records.Set(1, 1, 2, kMY, -10.0);
    records.Set(1, 2, 2, kFY, 45.0);
    CFemModel model = StageModel(1);
    DesignUniformFrame(2, 30.0, records, model);

    const double pi = 3.14159265358979323846, b = 100.0, n = 15.0, h = 30.0, c = 3.5;
    // Whether count bars of diameter d carry the element's forces: the
    // stresses within [σs] 1800 and [σb] 118, the crack indicator within
    // 0.25 (bars beyond half the fitting count paired, a pair as 1.7).
    auto carries = [&](int element, double d, int count) {
        const int fit = 2 * static_cast<int>((96.5 - 0.2 * d) / (0.2 * d + 3) + 1);
        const double as = count * pi * d * d / 400, h0 = h - c - 0.05 * d, a = c + 0.05 * d;
        double steel = 0, concrete = 0;
        if (element == 1) {
            const double x = NeutralAxis(as, h0);
            steel = 1e6 / ((h0 - x / 3) * as);
            concrete = steel * x / (n * (h0 - x));
        } else {
            steel = 45000.0 / as;
        }
        const int half = fit / 2;
        const double effective = count <= half ? as : as * ((half - (count - half)) + 1.7 * (count - half)) / count;
        const double crack = 1.1428571428571429e-5 * steel * std::sqrt(0.1 * d / (effective / (200 * a)));
        return count <= fit && steel <= 1800 && concrete <= 118 && crack <= 0.25;
    };
    double common = 1e300, ownLargest = 0;
    for (int element : {1, 2}) {
        double own = 1e300;
        for (double d : kDiameters) {
            const int least = static_cast<int>(0.0015 * b * h / (pi * d * d / 400) + 0.5);
            for (int count = 1; count < 100; ++count)
                if (carries(element, d, count)) {
                    own = std::min(own, std::max(count, least) * pi * d * d / 4);
                    break;
                }
        }
        ownLargest = std::max(ownLargest, own);
    }
    for (double d : kDiameters) {
        const int least = static_cast<int>(0.0015 * b * h / (pi * d * d / 400) + 0.5);
        for (int count = std::max(least, 1); count < 100; ++count)
            if (carries(1, d, count) && carries(2, d, count)) {
                common = std::min(common, count * pi * d * d / 4);
                break;
            }
    }
    EXPECT_NEAR(ownLargest, 8 * pi * 400 / 4, 1e-6);
    EXPECT_FALSE(carries(1, 20, 8));
    EXPECT_GT(common, ownLargest);
    // ".abs" line 2: the lower faces of the top slab, fill factor 1.
    const std::string areas = project.Bytes(".abs");
    const size_t line2 = areas.find('\n') + 1;
    EXPECT_EQ(std::strtod(areas.c_str() + line2, nullptr), std::floor(common + 0.5));
    // The report gives the diameter and count the face is drawn with.
    const std::vector<std::string> report = ReportLines();
    const std::string heading = "第1个控制截面下缘/墙内侧 受力筋 ";
    const auto drawn = std::find_if(report.begin(), report.end(),
                                    [&](const std::string& l) { return l.rfind(heading, 0) == 0; });
    ASSERT_NE(drawn, report.end());
    double d = 0, area = 0;
    int count = 0;
    ASSERT_EQ(std::sscanf(drawn->c_str() + heading.size(), "%lfmm %d根 %lf(mm2)", &d, &count, &area), 3) << *drawn;
    EXPECT_TRUE(carries(1, d, count));
    EXPECT_TRUE(carries(2, d, count));
    EXPECT_NEAR(area, common, 0.006);
}

// The overstressed face in the report: every diameter shows 10^8 MPa in
// the stresses it fails.
TEST(ControlSectionDesign, ReportMarksOverstress) {
    TempProject project(1);
    UniformFrame(1, 1).Write();
    WriteBarDiameters();
    EnvelopeRecordsFile records;
    for (int k = 1; k <= 4; ++k) records.Set(k, 1, 2, kMY, -500.0);
    records.Write();
    platform::HeadlessHost host;
    host.Script("message " +
                platform::ScriptQuote("下缘第1个控制截面的第1个单元的受力筋应力超过容许应力！\n\n请核查数据\n\n该截面在顶板*") +
                "\n");
    CFemModel model = StageModel(1);
    EXPECT_EQ(model.DesignControlSections(), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    const std::vector<std::string> report = ReportLines();
    ASSERT_EQ(report.size(), 4u + 34);
    EXPECT_EQ(report.back(),
              "FI= 40,受力筋 100000000.00,100000000.00,  0.00,   18,    0,      0, 22619.47, 构造筋   0.00,  0.00,  "
              "0.00,    1,    0,      0,  1256.64, ");
    for (size_t i = 4 + 2 + 16 + 5; i < report.size(); ++i)
        EXPECT_NE(report[i].find("受力筋 100000000.00,"), std::string::npos) << report[i];
}

// Missing inputs stop the stage with a message before any envelope file
// exists.
TEST(ControlSectionDesign, MissingInputs) {
    struct Case {
        const char* missing;
        const char* message;
    };
    const Case cases[] = {
        {"DS15", "DS15文件不存在！"},
        {"DS16", "缺少数据文件DS16,程序将中断！"},
        {"dgrw6", "缺少数据文件dgrw6,程序将中断！"},
        {"dgrw7", "缺少数据文件dgrw7,程序将中断！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        TempProject project(1);
        UniformFrame(1, 1).Write();
        WriteBarDiameters();
        EnvelopeRecordsFile().Write();
        project.Remove(c.missing);
        platform::HeadlessHost host;
        host.Script("message " + platform::ScriptQuote(c.message) + "\n");
        CFemModel model = StageModel(1);
        EXPECT_EQ(model.DesignControlSections(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_TRUE(project.Exists("wdg10"));
        EXPECT_FALSE(project.Exists("dgaga.abs"));
        EXPECT_FALSE(project.Exists(".abs"));
    }
}

// A record file that stands but ends before the records the stage needs
// (empty, cut within a record, or short of whole records) is damaged, not
// missing: the stage stops naming the file at the first record it lacks,
// with how many it holds and needs, before any result file exists. Once
// each was reported as "缺少数据文件dgrw7" (a missing file).
TEST(ControlSectionDesign, CutRecordFilesAreDamaged) {
    struct Case {
        const char* file;
        int wordsPerRecord;
        double keptRecords;   // whole records kept, .5 a half record more
    };
    // The frame's control sections take more than one combination record,
    // and one block of four envelope records.
    const Case cases[] = {{"dgrw7", kCombinationRecordWords, 0}, {"dgrw7", kCombinationRecordWords, 0.5},
                          {"dgrw7", kCombinationRecordWords, 1},
                          {"dgrw6", 4221, 0}, {"dgrw6", 4221, 3.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.keptRecords));
        TempProject project(1);
        UniformFrame(1, 1).Write();
        WriteBarDiameters();
        EnvelopeRecordsFile().Write();
        std::string bytes;
        ASSERT_TRUE(platform::ReadBinaryFile(c.file, bytes));
        ASSERT_TRUE(platform::WriteBinaryFile(
            c.file, bytes.substr(0, static_cast<size_t>(c.keptRecords * c.wordsPerRecord) * sizeof(double))));
        const int whole = static_cast<int>(c.keptRecords);
        platform::HeadlessHost host;
        host.Script("message " + platform::ScriptQuote(RefusedLine(c.file, whole + 1)) + "\n");
        CFemModel model = StageModel(1);
        EXPECT_EQ(model.DesignControlSections(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_NE(host.Messages()[0].find(platform::StrFormat("文件只有%d条完整的记录，应有", whole)), std::string::npos)
            << host.Messages()[0];
        EXPECT_FALSE(project.Exists("dgaga.abs"));
        EXPECT_FALSE(project.Exists(".abs"));
    }
}

// An envelope force that is no finite number stops the stage with "dgrw6"
// and its record (1 to 4) before any result file exists.
TEST(ControlSectionDesign, DamagedEnvelopeRecords) {
    const double bad[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (int record = 1; record <= 4; ++record) {
        SCOPED_TRACE(record);
        TempProject project(1);
        UniformFrame(1, 1).Write();
        WriteBarDiameters();
        EnvelopeRecordsFile envelopes;
        envelopes.Set(record, 0, 1 + record % 2, EnvelopeComponent(record % 3), bad[record % 3]);
        envelopes.Write();
        platform::HeadlessHost host;
        host.Script("message " + platform::ScriptQuote(RefusedLine("dgrw6", record)) + "\n");
        CFemModel model = StageModel(1);
        EXPECT_EQ(model.DesignControlSections(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(project.Exists("dgaga.abs"));
        EXPECT_FALSE(project.Exists(".abs"));
    }
}

// A combinations record whose count of subsets is no count of the spans'
// road (1, 2, 4, 8 or 16), or holds a word that is no finite number, stops
// the stage with "dgrw7" and its record before any result file exists.
TEST(ControlSectionDesign, DamagedCombinationRecords) {
    const double bad[] = {3.0, 0.0, 32.0, std::nan("")};
    for (int record = 1; record <= 4; ++record) {
        SCOPED_TRACE(record);
        TempProject project(1);
        UniformFrame(1, 1).Write();
        WriteBarDiameters();
        EnvelopeRecordsFile().Write();
        std::string bytes;
        ASSERT_TRUE(platform::ReadBinaryFile("dgrw7", bytes));
        std::memcpy(&bytes[static_cast<size_t>(record - 1) * kCombinationRecordWords * sizeof(double)], &bad[record - 1], sizeof(double));
        ASSERT_TRUE(platform::WriteBinaryFile("dgrw7", bytes));
        platform::HeadlessHost host;
        host.Script("message " + platform::ScriptQuote(RefusedLine("dgrw7", record)) + "\n");
        CFemModel model = StageModel(1);
        EXPECT_EQ(model.DesignControlSections(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(project.Exists("dgaga.abs"));
        EXPECT_FALSE(project.Exists(".abs"));
    }
}

// A damaged "DS16" stops the stage with the file and the line before any
// result file exists: a value that is not a number or not finite, a section
// count or diameter out of its range, a value too many, a file cut short.
TEST(ControlSectionDesign, DamagedDesignData) {
    // The lines of the sound file, changed by one case.
    using Lines = std::vector<std::string>;
    auto replaceFirst = [](size_t line, const std::string& value) {
        return [=](Lines& l) { l.at(line) = value + l.at(line).substr(l.at(line).find(',')); };
    };
    auto replaceThird = [](size_t line, const std::string& value) {
        return [=](Lines& l) {
            const size_t a = l.at(line).find(',');
            const size_t b = l.at(line).find(',', a + 1);
            const size_t c = l.at(line).find(',', b + 1);
            l[line] = l[line].substr(0, b + 1) + value + l[line].substr(c);
        };
    };
    struct Case {
        const char* name;
        std::function<void(Lines&)> change;
        int line;  // 0: -1 for the last line
    };
    const Case cases[] = {
        {"steel allowable nan", replaceFirst(0, "nan"), 1},
        {"steel allowable infinite", replaceFirst(0, "1e999"), 1},
        {"steel allowable zero", replaceFirst(0, "0"), 1},
        // The control sections and the strips designed besides them.
        {"section count beyond any mesh", replaceFirst(1, "301"), 2},
        {"section count wrapped", replaceFirst(1, "4294967297"), 2},
        {"section count not a number", replaceFirst(1, "K"), 2},
        {"diameter beyond the table", replaceThird(1, "13"), 2},
        {"a value too many", [](Lines& l) { l.back() += "7,"; }, -1},
        {"cut short", [](Lines& l) { l.pop_back(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProject project(1);
        UniformFrame(1, 1).Write();
        WriteBarDiameters();
        EnvelopeRecordsFile().Write();
        std::string text;
        ASSERT_TRUE(platform::ReadTextFile("DS16", text));
        Lines lines = platform::SplitLines(text);
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        c.change(lines);
        std::string changed;
        for (const std::string& l : lines) changed += l + "\n";
        platform::WriteTextFile("DS16", changed);
        const int line = c.line == -1 ? static_cast<int>(lines.size()) : c.line;
        platform::HeadlessHost host;
        host.Script("message " + platform::ScriptQuote(RefusedLine("DS16", line)) + "\n");
        CFemModel model = StageModel(1);
        EXPECT_EQ(model.DesignControlSections(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(project.Exists("dgaga.abs"));
        EXPECT_FALSE(project.Exists(".abs"));
    }
}

// A damaged "DS15" stops the stage with the file and the line.
TEST(ControlSectionDesign, DamagedBarDiameters) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"10,12,14,16,18,20,\n22,25,28,32,36,\n", 2},
        {"10,12,14,16,18,99999999999,\n22,25,28,32,36,40,\n", 1},
        {"10,12,14,16,18,0,\n22,25,28,32,36,40,\n", 1},
        {"10,12,14,16,18,20,\n22,25,28,32,36,40,\n44\n", 3},
        {"10,12,14,16,18,20,\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempProject project(1);
        UniformFrame(1, 1).Write();
        platform::WriteTextFile("DS15", c.text);
        EnvelopeRecordsFile().Write();
        platform::HeadlessHost host;
        host.Script("message " + platform::ScriptQuote(RefusedLine("DS15", c.line)) + "\n");
        CFemModel model = StageModel(1);
        EXPECT_EQ(model.DesignControlSections(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(project.Exists("dgaga.abs"));
    }
}

// A record holds 200 element positions; a mesh with more stops the stage
// instead of reading forces that are not there.
TEST(ControlSectionDesign, TooManyElementPositions) {
    TempProject project(1);
    UniformFrame(1, 21).Write();
    WriteBarDiameters();
    EnvelopeRecordsFile().Write();
    platform::HeadlessHost host;
    host.Script("message " + platform::ScriptQuote("控制截面单元数超过200,程序将中断！") + "\n");
    CFemModel model = StageModel(1);
    EXPECT_EQ(model.DesignControlSections(), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// A principal tension above an allowable leaves the steel as designed (the
// count search does not look at the shear) and is named, section and face,
// at the report's end and for the message after the run: 100 t of shear
// on section 2 (about 14 kg/cm² on 80 cm) passes [σtp1] = 8.3, 250 t on
// section 5 passes [σtp3] = 22.5; 1 t elsewhere passes nothing.
TEST(ControlSectionDesign, PrincipalTensionAboveTheAllowablesIsNamed) {
    auto run = [](double shear2, double shear5, std::string& warning) {
        TempProject project(1);
        UniformFrame(1, 1).Write();
        WriteBarDiameters();
        EnvelopeRecordsFile records;
        for (int k = 1; k <= 4; ++k)
            for (int e = 1; e <= 10; ++e)
                for (int g = 1; g <= 2; ++g) {
                    records.Set(k, e, g, kMY, g == 1 ? 10.0 : -10.0);
                    records.Set(k, e, g, kQX, e == 2 ? shear2 : e == 5 ? shear5 : 1.0);
                }
        records.Write();
        platform::HeadlessHost host;
        CFemModel model = StageModel(1);
        EXPECT_EQ(model.DesignControlSections(), 1);
        EXPECT_TRUE(host.Finished()) << host.Error();
        warning = model.principalTensionWarning;
        std::string report;
        platform::ReadTextFile("wdg10", report);
        return std::make_pair(project.Bytes(".abs"), platform::GbkToUtf8(report));
    };
    std::string quiet, named;
    const auto [areas, plainReport] = run(1.0, 1.0, quiet);
    const auto [sameAreas, report] = run(100.0, 250.0, named);
    EXPECT_EQ(quiet, "");
    EXPECT_EQ(plainReport.find("主拉应力超过容许应力"), std::string::npos);
    EXPECT_EQ(sameAreas, areas);
    const std::vector<std::string> lines = platform::SplitLines(named);
    ASSERT_EQ(lines.size(), 4u) << named;
    const char* const kFaces[] = {"上缘/墙外侧", "下缘/墙内侧"};
    for (int face = 0; face < 2; ++face) {
        double tension = 0;
        const std::string second = std::string("第2个控制截面") + kFaces[face] + " 主拉应力 %lf MPa > 无箍筋、斜筋主拉力容许应力 0.83 MPa";
        ASSERT_EQ(std::sscanf(lines[face].c_str(), second.c_str(), &tension), 1) << lines[face];
        EXPECT_GT(tension, 0.83);
        EXPECT_LT(tension, 2.25);
        const std::string fifth = std::string("第5个控制截面") + kFaces[face] + " 主拉应力 %lf MPa > 有箍筋、斜筋主拉力容许应力 2.25 MPa";
        ASSERT_EQ(std::sscanf(lines[2 + face].c_str(), fifth.c_str(), &tension), 1) << lines[2 + face];
        EXPECT_GT(tension, 2.25);
    }
    // The report ends with the same lines under their heading.
    EXPECT_NE(report.find("主拉应力超过容许应力的控制截面"), std::string::npos);
    EXPECT_NE(report.find(platform::SplitLines(named)[3]), std::string::npos);
}
