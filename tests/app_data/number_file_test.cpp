#include "core/number_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "core/site_works_files.h"
#include "platform/text_file.h"
#include "tests/common/temp_dir.h"

namespace {

// Writes text as the file and reads its one line into an integer field and
// a real field (ranges 1..4 and 20..2000, a span count and a spacing).
struct LineResult {
    bool ok;
    int faultyLine;
    int count;
    double spacing;
    std::string message;
};
LineResult ReadCountAndSpacing(const std::string& path, const std::string& text) {
    platform::WriteTextFile(path, text);
    NumberFile file(path);
    LineResult r{false, 0, -7, -7, {}};
    r.ok = file.ReadLine({ReadField(r.count, read_ranges::kSpanCount), ReadField(r.spacing, read_ranges::kBarSpacing_mm)}) &&
           file.AtEnd();
    r.faultyLine = file.FaultyLine();
    r.message = file.Message();
    return r;
}

}  // namespace

// Each kind of damage a value can carry, for an integer and a real field:
// the line is refused, no field is stored and the message names the file,
// the line, and which value of it broke which rule.
TEST(NumberFile, RefusesEveryDamagedValue) {
    zum::test::TempDir dir;
    const std::string path = dir.path() + "/values.txt";
    struct Case {
        std::string text;
        const char* detail;  // what the message says of the line
    };
    const Case cases[] = {
        {"", "文件在该行之前已结束，缺少该行的数"},
        {"3\n", "只有1个数，应为2个"},
        {"3,150,7\n", "多出第3个数 7，应为2个"},
        {"3,150\n9\n", "数已读完，该行多余"},
        {",150\n", "有空缺的数（两个逗号相连，或行首是逗号）"},
        {"3,,150\n", "有空缺的数"},
        {"x,150\n", "第1个数“x”不是数"},
        {"3,abc\n", "第2个数“abc”不是数"},
        {"3,150mm\n", "第2个数“150mm”不是数"},
        {"3.5,150\n", "第1个数 3.5 应为整数"},
        {"4294967297,150\n", "第1个数 4294967297 超出整数的范围：-2147483648 至 2147483647"},
        {"-4294967295,150\n", "第1个数 -4294967295 超出整数的范围"},
        {"99999999999,150\n", "第1个数 99999999999 超出整数的范围"},
        {"3,nan\n", "第2个数 nan 不是有限的数"},
        {"3,inf\n", "第2个数 inf 不是有限的数"},
        {"3,-inf\n", "第2个数 -inf 不是有限的数"},
        {"3,1e999\n", "第2个数 1e999 不是有限的数"},
        {"0,150\n", "第1个数 0 超出孔数的范围：1 至 4"},
        {"5,150\n", "第1个数 5 超出孔数的范围：1 至 4"},
        {"999999,150\n", "第1个数 999999 超出孔数的范围"},
        {"3,0.01\n", "第2个数 0.01 超出钢筋间距的范围：50 至 1000"},
        {"3,-150\n", "第2个数 -150 超出钢筋间距的范围"},
        {"3,1e308\n", "第2个数 1e+308 超出钢筋间距的范围"},
        {"3;150\n", "第1个数“3;150”不是数"},
        // A long token is quoted cut short.
        {"3," + std::string(400, '9') + "x\n", "第2个数“999999999999999999999999...”不是数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LineResult r = ReadCountAndSpacing(path, c.text);
        EXPECT_FALSE(r.ok);
        // A line too many is found after the sound first line was read.
        const bool lineTooMany = c.text.find("\n9") != std::string::npos;
        if (!lineTooMany) {
            EXPECT_EQ(r.count, -7);
            EXPECT_EQ(r.spacing, -7);
        }
        EXPECT_EQ(r.faultyLine, lineTooMany ? 2 : 1);
        // The file and the line, the value and the rule, the closing line.
        const std::string named = FaultyLineMessage(path, r.faultyLine);
        const size_t cut = named.rfind('\n') + 1;
        EXPECT_EQ(r.message.substr(0, cut), named.substr(0, cut));
        EXPECT_EQ(r.message.substr(cut, std::strlen(c.detail)), c.detail) << r.message;
        EXPECT_EQ(r.message.substr(r.message.size() - (named.size() - cut)), named.substr(cut));
    }
}

// What the writers of these files put on a line reads back: commas with or
// without blanks, blanks alone, "%9d" padding, a comma ending the record,
// CR LF, an empty last line.
TEST(NumberFile, ReadsWhatTheWritersWrite) {
    zum::test::TempDir dir;
    const std::string path = dir.path() + "/values.txt";
    for (const char* text : {"3,150\n", "3, 150,", "        3, 150.0000\r\n", "3 150 \n", " 3 , 150 ,\n\n"}) {
        SCOPED_TRACE(text);
        const LineResult r = ReadCountAndSpacing(path, text);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.faultyLine, 0);
        EXPECT_EQ(r.count, 3);
        EXPECT_EQ(r.spacing, 150);
    }
}

// A line of counted values of one kind, as the diameter list (whole
// millimetres, 6 to 40) and the section areas (reals) are read: the whole
// line or nothing, each kind's rule applied to every value.
TEST(NumberFile, ReadsCountedValuesOfOneKind) {
    zum::test::TempDir dir;
    const std::string path = dir.path() + "/values.txt";
    struct Case {
        const char* text;
        bool diameters, areas;  // read as three of each kind
        const char* what;
    };
    const Case cases[] = {
        {"25, 20, 12\n", true, true, "three values"},
        {"25 20 12,\r\n", true, true, "blanks and a closing comma"},
        {"25, 20.5, 12\n", false, true, "a fraction: no diameter, an area"},
        {"25, 20, 4\n", false, true, "below the diameter range"},
        {"25, 20\n", false, false, "a value missing"},
        {"25, 20, 12, 10\n", false, false, "a value too many"},
        {"25, nan, 12\n", false, false, "not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::WriteTextFile(path, c.text);
        NumberFile diameterFile(path);
        std::vector<int> diameters{-7};
        EXPECT_EQ(diameterFile.ReadValues(diameters, 3, read_ranges::kBarDiameter_mm), c.diameters);
        EXPECT_EQ(diameterFile.FaultyLine(), c.diameters ? 0 : 1);
        if (c.diameters) {
            EXPECT_EQ(diameters, std::vector<int>({25, 20, 12}));
        } else {
            EXPECT_EQ(diameters, std::vector<int>({-7}));
        }
        NumberFile areaFile(path);
        std::vector<double> areas{-7};
        EXPECT_EQ(areaFile.ReadValues(areas, 3, read_ranges::kSectionArea_mm2), c.areas);
        EXPECT_EQ(areas.size(), c.areas ? 3u : 1u);
        EXPECT_EQ(areas[0], c.areas ? 25 : -7);
    }
}

// The ranges with a special rule: a zero that means "left empty", the one
// range of the crossing angle (30 to 150 degrees, both bounds in, in
// degrees and in the radians of the work files, exact or as the bar
// computations write them with pi taken as 3.1416 to six decimals: 150
// degrees as 2.618), and a diameter that must be a size
// of the diameter list.
TEST(NumberFile, RangesWithZeroAngleAndListedDiameter) {
    EXPECT_TRUE(read_ranges::kStirrupSpacingOrNone_mm.Holds(0));
    EXPECT_FALSE(read_ranges::kStirrupSpacingOrNone_mm.Holds(0.01));
    EXPECT_TRUE(read_ranges::kStirrupSpacingOrNone_mm.Holds(150));
    for (double a : {30.0, 45.0, 90.0, 135.0, 150.0}) {
        EXPECT_TRUE(read_ranges::kCrossingAngle_deg.Holds(a)) << a;
        EXPECT_TRUE(read_ranges::kWorkSkew_rad.Holds(std::round(a * M_PI / 180 * 1e6) / 1e6)) << a;
        EXPECT_TRUE(read_ranges::kWorkSkew_rad.Holds(std::round(a * 3.1416 / 180 * 1e6) / 1e6)) << a;
    }
    for (double a : {-45.0, 0.000001, 8.0, 29.99, 150.01, 172.0, 180.0}) {
        EXPECT_FALSE(read_ranges::kCrossingAngle_deg.Holds(a)) << a;
        EXPECT_FALSE(read_ranges::kWorkSkew_rad.Holds(a * M_PI / 180)) << a;
    }
    for (double d : {6.0, 24.0, 25.0, 40.0}) EXPECT_TRUE(read_ranges::kBarDiameter_mm.Holds(d)) << d;
    for (double d : {0.0, 7.0, 39.0, 24.5, 41.0}) EXPECT_FALSE(read_ranges::kBarDiameter_mm.Holds(d)) << d;
    EXPECT_TRUE(read_ranges::kBarDiameterOrNone_mm.Holds(0));
}

// A file missing is told apart from a damaged one, and nothing is read.
TEST(NumberFile, MissingFile) {
    zum::test::TempDir dir;
    NumberFile file(dir.path() + "/none.txt");
    int n = 5;
    EXPECT_FALSE(file.Found());
    EXPECT_FALSE(file.ReadLine({ReadField(n, read_ranges::kSpanCount)}));
    EXPECT_FALSE(file.Failed());
    EXPECT_EQ(n, 5);
}
