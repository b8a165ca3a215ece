// The steel-area sheets: the area file read into the pages, edited and
// written back with CR LF, the distribution areas at the skew factor, and
// the side file of the main-bar areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/data_file_lines.h"
#include "core/project_paths.h"
#include "design/section_area_file.h"
#include "platform/text_file.h"
#include "design/ui/area_sheet.h"
#include "platform/headless_host.h"
#include "resources/command_ids.h"
#include "resources/resources.h"
#include "tests/design/design_project.h"
#include "tests/support/refused_line.h"

namespace {

// Areas numbered by section: 1000 + index, so that every value tells its place.
zum::design::SectionValues Numbered() {
    zum::design::SectionValues v{};
    for (int i = 0; i < zum::design::kSectionCount; ++i) v[i] = 1000 + i;
    return v;
}

class AreaSheetTest : public ::testing::Test {
protected:
    void SetUp() override { zum::resources::InstallResources(); }
    void Prepare(int spans, const std::string& skew = "090.00") {
        project.reset();   // the old project restores the globals when it goes
        project = std::make_unique<TempProject>(spans);
        project->WriteBeside(".pjs", PlainStructure(spans, skew));
    }
    void Run(int command, const std::string& script) {
        platform::HeadlessHost host;
        ASSERT_TRUE(host.Script(script)) << host.Error();
        RunSteelAreaSheet(command);
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
    std::unique_ptr<TempProject> project;
};

}  // namespace

// One span: unused sections are disabled, keep their values and are written
// back; every line ends with its last value and CR LF; the side file holds
// only the sections in use.
TEST_F(AreaSheetTest, MainBarsRoundTrip) {
    Prepare(1);
    project->WriteBeside(".abs", StageAreaText(Numbered()));
    Run(ID_MAIN_BAR_AREAS, "sheet\nexpect-title 单跨受力筋截面面积\nexpect-bitmap 1063 136\nexpect 1200 1000\n"
               "expect-enabled 1203\nexpect-disabled 1204\nexpect-disabled 1211\nexpect-disabled 1235\n"
               "expect 1211 1011\nset 1200 1500.4\n"
               "page 1\nexpect-bitmap 1063 136\nexpect 1260 1024\nexpect-enabled 1262\nexpect-disabled 1263\n"
               "expect-disabled 1278\nset 1275 2000\n"
               "page 2\nexpect-enabled 1311\nexpect-disabled 1325\nexpect-disabled 1295\nexpect 1290 1052\nok\n");
    EXPECT_EQ(project->Bytes(".abs"),
              "1500 1001 1002 1003 1004 1005 1006 1007 1008 1009 1010 1011\r\n"
              "1012 1013 1014 1015 1016 1017 1018 1019 1020 1021 1022 1023\r\n"
              "1024 1025 1026 1027 1028 1029 1030 1031\r\n"
              "2000 1033 1034 1035 1036 1037 1038 1039\r\n"
              "1040 1041 1042\r\n1043 1044 1045\r\n1046 1047 1048\r\n1049 1050 1051\r\n"
              "1052 1053 1054\r\n1055 1056 1057\r\n");
    EXPECT_EQ(project->Bytes("1abs.txt"),
              "1500 1001 1002 1003\r\n1012 1013 1014 1015\r\n1024 1025 1026\r\n2000 1033 1034\r\n"
              "1040 1041 1042\r\n1043 1044 1045\r\n");
}

// The distribution areas are shown at the skew factor (0.5 below 10
// degrees, 0.6 below 15, 0.7 from 15 on). Confirmed unchanged they are
// written back as they were read: dividing the rounded shown value again
// would move 999 at 5 degrees to 1000, and further at every confirmation.
TEST_F(AreaSheetTest, DistributionBarsAtTheSkewFactor) {
    struct Case {
        const char* skew;
        double stored;
        const char* shown;
    };
    for (const Case c : {Case{"070.00", 1000, "700"}, Case{"085.00", 999, "500"}, Case{"100.00", 1000, "600"},
                         Case{"105.00", 1001, "701"}, Case{"080.00", 1003, "602"}}) {
        SCOPED_TRACE(c.skew);
        Prepare(4, c.skew);
        const std::string stage = StageAreaText(AllAreas(c.stored));
        project->WriteBeside(".bbs", stage);
        for (int pass = 0; pass < 2; ++pass)
            Run(ID_DISTRIBUTION_BAR_AREAS, std::string("sheet\nexpect-title 四跨构造筋截面面积\nexpect-bitmap 1063 153\n"
                                                       "expect 1211 ") +
                           c.shown + "\nexpect-enabled 1211\npage 2\nexpect-enabled 1295\nexpect 1295 " + c.shown +
                           "\nok\n");
        zum::design::SectionValues read{};
        ASSERT_EQ(zum::design::ReadSectionAreaFile(DistributionAreaFilePath(), read), zum::design::AreaFileRead::kRead);
        EXPECT_EQ(read, AllAreas(c.stored));
        EXPECT_FALSE(project->Exists("4abs.txt"));
    }
}

// A value the engineer types is stored without the factor; the fields left
// alone keep the file's values.
TEST_F(AreaSheetTest, DistributionBarEditIsUnscaled) {
    Prepare(1, "085.00");   // factor 0.5
    project->WriteBeside(".bbs", StageAreaText(AllAreas(999)));
    Run(ID_DISTRIBUTION_BAR_AREAS, "sheet\nexpect 1200 500\nset 1200 600\nexpect 1201 500\nok\n");
    zum::design::SectionValues read{};
    ASSERT_EQ(zum::design::ReadSectionAreaFile(DistributionAreaFilePath(), read), zum::design::AreaFileRead::kRead);
    zum::design::SectionValues expected = AllAreas(999);
    expected[0] = 1200;
    EXPECT_EQ(read, expected);
}

// Four spans use every section: the side file has all ten lines.
TEST_F(AreaSheetTest, FourSpanSideFile) {
    Prepare(4);
    project->WriteBeside(".abs", StageAreaText(Numbered()));
    Run(ID_MAIN_BAR_AREAS, "sheet\nexpect-title 四跨受力筋截面面积\nok\n");
    EXPECT_EQ(project->Bytes("4abs.txt"), project->Bytes(".abs"));
    const std::string bytes = project->Bytes(".abs");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 10);
}

TEST_F(AreaSheetTest, SideFileOfEachSpanCount) {
    struct Case {
        int spans;
        const char* sheetTitle;
        int bitmap;
        std::string text;
    };
    const Case kCases[] = {
        {2, "双跨受力筋截面面积", 135,
         "1000 1001 1002 1003 1004 1005 1006\r\n1012 1013 1014 1015 1016 1017 1018\r\n"
         "1024 1025 1026 1027 1028\r\n1032 1033 1034 1035 1036\r\n1040 1041 1042\r\n1043 1044 1045\r\n"
         "1046 1047 1048\r\n1049 1050 1051\r\n"},
        {3, "三跨受力筋截面面积", 137,
         "1000 1001 1002 1003 1004 1005 1006 1007 1008\r\n1012 1013 1014 1015 1016 1017 1018 1019 1020\r\n"
         "1024 1025 1026 1027 1028 1029\r\n1032 1033 1034 1035 1036 1037\r\n1040 1041 1042\r\n1043 1044 1045\r\n"
         "1046 1047 1048\r\n1049 1050 1051\r\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.spans);
        Prepare(c.spans);
        project->WriteBeside(".abs", StageAreaText(Numbered()));
        Run(ID_MAIN_BAR_AREAS, platform::StrFormat("sheet\nexpect-title %s\n"
                                                   "expect-bitmap 1063 %d\n", c.sheetTitle, c.bitmap) +
                       (c.spans == 2 ? "expect-disabled 1207\nexpect-enabled 1206\n"
                                     : "expect-disabled 1209\nexpect-enabled 1208\n") +
                       "page 1\n" +
                       (c.spans == 2 ? "expect-disabled 1265\nexpect-enabled 1264\n"
                                     : "expect-disabled 1266\nexpect-enabled 1265\n") +
                       "page 2\nexpect-enabled 1330\nexpect-disabled 1290\nok\n");
        EXPECT_EQ(project->Bytes(platform::StrFormat("%dabs.txt", c.spans)), c.text);
    }
}

// Cancel writes nothing; without structure data, or with damaged ones,
// nothing is shown; without an area file the sheet shows zeros and OK creates the file.
TEST_F(AreaSheetTest, CancelMissingStructureAndMissingAreas) {
    Prepare(1);
    const std::string stage = StageAreaText(Numbered());
    project->WriteBeside(".abs", stage);
    const std::string before = project->Bytes(".abs");
    Run(ID_MAIN_BAR_AREAS, "sheet\nset 1200 5\ncancel\n");
    EXPECT_EQ(project->Bytes(".abs"), before);
    EXPECT_FALSE(project->Exists("1abs.txt"));

    project->Remove(".pjs");
    Run(ID_MAIN_BAR_AREAS, "");
    EXPECT_EQ(project->Bytes(".abs"), before);

    // A damaged structure file (a skew of no frame) is named, and no area is
    // shown or scaled by it.
    project->WriteBeside(".pjs", PlainStructure(1, "010.00"));
    Run(ID_MAIN_BAR_AREAS, "message *.pjs*\n");
    EXPECT_EQ(project->Bytes(".abs"), before);

    project->WriteBeside(".pjs", PlainStructure(1));
    project->Remove(".bbs");
    Run(ID_DISTRIBUTION_BAR_AREAS, "sheet\nexpect-title 单跨构造筋截面面积\nexpect 1200 0\npage 2\nexpect 1306 0\nok\n");
    EXPECT_EQ(project->Bytes(".bbs"), "0 0 0 0 0 0 0 0 0 0 0 0\r\n0 0 0 0 0 0 0 0 0 0 0 0\r\n0 0 0 0 0 0 0 0\r\n"
                                      "0 0 0 0 0 0 0 0\r\n0 0 0\r\n0 0 0\r\n0 0 0\r\n0 0 0\r\n0 0 0\r\n0 0 0\r\n");
}

// A value that is no number keeps the page open with the platform's message.
TEST_F(AreaSheetTest, FieldThatIsNoNumber) {
    Prepare(1);
    project->WriteBeside(".abs", StageAreaText(Numbered()));
    Run(ID_MAIN_BAR_AREAS, "sheet\nset 1201 abc\npage 1\nmessage 请输入一个数字。\nexpect-page 0\nset 1201 7\nok\n");
    const std::string bytes = project->Bytes(".abs");
    EXPECT_EQ(bytes.substr(0, 10), "1000 7 100");
}

// A file that cannot be written is reported.
TEST_F(AreaSheetTest, UnwritableAreaFile) {
    Prepare(1);
    project->WriteBeside(".abs", StageAreaText(Numbered()));
    std::filesystem::create_directory("1abs.txt");
    Run(ID_MAIN_BAR_AREAS, "sheet\nok\nmessage 无法写入文件：*\n");
}

// The required-area files are read all or nothing: the ten lines of 12, 12,
// 8, 8 and six times 3 areas, each a number from 0 to 1e6 mm2 per metre.
// The values that once reached the drawings (nan, 1e308, -1357) and lines
// short or long are refused with their line; the values stay as they were.
TEST(SectionAreaFile, RefusesDamagedAreas) {
    TempProject project(1);
    const std::string sound = StageAreaText(AllAreas(1200));
    struct Case {
        const char* what;
        int line;           // the line to spoil (from 1), 0: the whole file
        const char* text;   // its new text
        int faultyLine;     // 0: sound
    };
    const Case cases[] = {
        {"sound", 0, nullptr, 0},
        {"nan", 1, "nan 1200 1200 1200 1200 1200 1200 1200 1200 1200 1200 1200", 1},
        {"1e308", 3, "1e308 1200 1200 1200 1200 1200 1200 1200", 3},
        {"negative", 5, "-1357 1200 1200", 5},
        {"a value missing", 2, "1200 1200 1200 1200 1200 1200 1200 1200 1200 1200 1200", 2},
        {"a value too many", 10, "1200 1200 1200 1200", 10},
        {"a word", 7, "1200 x 1200", 7},
        {"a line too many", 11, "1200", 11},
        {"cut after six lines", -6, nullptr, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = platform::SplitLines(sound);
        if (c.line > 0) {
            if (static_cast<size_t>(c.line) > lines.size()) lines.resize(c.line);
            lines[c.line - 1] = c.text;
        }
        if (c.line < 0) lines.resize(-c.line);
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        platform::WriteTextFile(MainBarAreaFilePath(), text);
        zum::design::SectionValues values;
        values.fill(-5);
        std::string fault;
        const auto read = zum::design::ReadSectionAreaFile(MainBarAreaFilePath(), values, &fault);
        EXPECT_EQ(read, c.faultyLine ? zum::design::AreaFileRead::kDamaged : zum::design::AreaFileRead::kRead);
        EXPECT_EQ(values[0], c.faultyLine ? -5 : 1200);
        if (c.faultyLine)
            EXPECT_TRUE(IsRefusalOf(fault, MainBarAreaFilePath(), c.faultyLine)) << fault;
        else
            EXPECT_EQ(fault, std::string());
    }
}
