#include "core/checked_number.h"
#include "core/project_file_checks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "core/data_file_lines.h"
#include "core/material_data.h"
#include "core/project_globals.h"
#include "tests/support/crlf.h"
#include "tests/support/temp_project.h"

// The one conversion of a file value to int: a value that is not finite or
// lies outside the range is refused and leaves the nearest bound, so that
// no cast of "nan" or 1e308 is ever undefined.
TEST(CheckedNumber, ConvertsOnlyFiniteValuesInRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int lo, hi;
        bool ok;
        int out;
    };
    const Case cases[] = {
        {5.9, 0, 10, true, 5},
        {-0.5, 0, 10, true, 0},
        {-1, 0, 10, false, 0},
        {11, 0, 10, false, 10},
        {nan, 0, 10, false, 0},
        {inf, 0, 10, false, 10},
        {-inf, 0, 10, false, 0},
        {1e308, -5, 5, false, 5},
        {-1e308, -5, 5, false, -5},
        {2147483647.0, INT_MIN, INT_MAX, true, INT_MAX},
        {4e9, INT_MIN, INT_MAX, false, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.lo << ".." << c.hi);
        int out = 12345;
        EXPECT_EQ(ToCheckedInt(c.value, c.lo, c.hi, out), c.ok);
        // A non-finite value gives the lower bound, whatever its sign.
        EXPECT_EQ(out, std::isfinite(c.value) ? c.out : c.lo);
        EXPECT_EQ(BoundedInt(c.value, c.lo, c.hi), out);
    }
}

// The mesh division file: four integers within what the dialog accepts; a
// negative or overflowing count (which once reached vector::reserve(-1) as
// soon as the project opened) names line 1 and leaves the divisions alone.
TEST(ProjectFileChecks, MeshDivisionFileRefusesCountsOutsideTheDialogsRange) {
    TempProject project(3);
    struct Case {
        const char* text;
        bool usable;
        int spans = 3;
    };
    // The dialog's span-count rules too: a middle span of at least 8 for
    // three and four spans (0 as stored for fewer spans, which the dialog
    // fills in), a width below 14 for one span.
    const Case cases[] = {
        {"4,5,10,12", true},       {"13,5,8,8", true},        {"-1,5,10,8", false},      {"4,99999999999,10,8", false},
        {"4,5,7,10", false},       {"4,5,10,141", false},     {"4,5,10", false},         {"4,5,10,nan", false},
        {"", false},               {"4,5,10,1e308", false},   {"4,5,10,7", false},       {"4,5,10,1", false, 4},
        {"4,5,10,0", true, 2},     {"14,5,10,0", true, 2},    {"14,5,10,0", false, 1},   {"13,5,10,0", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " spans " << c.spans);
        project.Put(".dfs", c.text);
        MeshDivisions d;
        const DataFileStatus status = ReadMeshDivisionFile(project.Base() + ".dfs", c.spans, d);
        EXPECT_TRUE(status.found);
        EXPECT_EQ(status.Usable(), c.usable);
        if (!c.usable) {
            EXPECT_EQ(status.faultyLine, 1);
            EXPECT_EQ(d.width, MeshDivisions{}.width);
            EXPECT_EQ(d.edgeSpan, MeshDivisions{}.edgeSpan);
        }
    }
    TempProject blocked(3);
    blocked.Block(".dfs");
    MeshDivisions d;
    EXPECT_FALSE(ReadMeshDivisionFile(blocked.Base() + ".dfs", 3, d).found);
}

// Load, material and structure files: a number that is not finite, far
// beyond its field or outside the one range of its field names its line
// (and then the value and the bounds), before any computation starts.
TEST(ProjectFileChecks, NamesTheLineOfANumberThatIsNotUsable) {
    TempProject project(1);
    const std::string plain = "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n";
    const std::string material = FormatMaterialFile(MaterialDefaults());
    const auto withMaterial = [&](size_t at, const std::string& value) {
        std::string text = material;
        size_t start = 0;
        for (size_t k = 0; k < at; ++k) start = text.find_first_of(",\n", start) + 1;
        return text.replace(start, text.find_first_of(",\n", start) - start, value);
    };
    // The material file with one value more at the end of a line.
    const auto withExtra = [&](int line) {
        std::string text = material;
        size_t end = 0;
        for (int k = 0; k < line; ++k) end = text.find('\n', k == 0 ? 0 : end + 1);
        if (end > 0 && text[end - 1] == '\r') --end;
        return text.insert(end, ",7");
    };
    struct Case {
        const char* suffix;
        std::string text;
        int line;            // 0: usable
        const char* detail;  // what the message names of a value outside its range
    };
    const Case cases[] = {
        {".pjs", plain, 0, ""},
        {".pjs", "75,090.00,12000,1e308,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 1,
         "第4个数 1e+308 超出L的范围：1000 至 100000"},
        {".pjs", "75,0,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 1,
         "第2个数 0 超出AF的范围：30 至 150"},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,nan,Y,MI,Z0\n", 4,
         "第3个数 nan 不是有限的数"},
        {".pjs", "garbage\n", 1, "第1个数“garbage”不是数"},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 2,
         "只有6个数，应为7个"},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n", 4,
         "文件在该行之前已结束，缺少该行的数"},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40\n", 4,
         "第3个数后应有布置、计数和排列代码"},
        // What the structure dialog once took: an angle of 8 or 172, B = 0,
        // H = -100, a slab of 0, a haunch of 1 km or longer than half its
        // clear span (8600 - 2 x 700 = 7200), a cover of 0.
        {".pjs", "75,008.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 1,
         "第2个数 8 超出AF的范围：30 至 150"},
        {".pjs", "75,172.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 1,
         "第2个数 172 超出AF的范围：30 至 150"},
        {".pjs", "75,090.00,0,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 1,
         "第3个数 0 超出B的范围：1000 至 100000"},
        {".pjs", "75,090.00,12000,8600,-100\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 1,
         "第5个数 -100 超出H的范围：1000 至 30000"},
        {".pjs", "75,090.00,12000,8600,6400\n0,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 2,
         "第1个数 0 超出D1的范围：100 至 3000"},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n1000000,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 3,
         "第1个数 1000000 超出A1的范围：0 至 10000"},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n3601,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 3,
         "第1个数 3601 超出A1的范围：0 至 3600"},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,0,Y,MI,Z0\n", 4,
         "第3个数 0 超出HC的范围：15 至 200"},
        // Fields that one span lacks are not held to a range.
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,-5,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 0, ""},
        {".cl", material, 0, ""},
        {".cl", withMaterial(3, "nan"), 1, "第4个数 nan 不是有限的数"},
        {".cl", "1,2,3,4,5\n1,2,3,4,5\n", 3, "文件在该行之前已结束，缺少该行的数"},
        // A value too many: the analysis would take it as the next line's
        // first value.
        {".cl", withExtra(1), 1, "多出第6个数 7，应为5个"},
        {".cl", withExtra(3), 3, "多出第7个数 7，应为6个"},
        // A modulus or a subgrade coefficient of 0, a negative line load, an
        // allowable steel stress of 0 (file units: t/m2, t/m4, t/m, kg/cm2).
        {".cl", withMaterial(1, "0"), 1, "第2个数 0 超出弹性模量的范围：500000 至 10000000"},
        {".cl", withMaterial(0, "0"), 1, "第1个数 0 超出地基系数的范围：1 至 500000"},
        {".cl", withMaterial(13, "-1.4"), 3, "第4个数 -1.4 超出线荷载的范围：0 至 100"},
        {".cl", withMaterial(7, "0"), 2, "第3个数 0 超出钢筋容许应力的范围：500 至 10000"},
        {".hz", "1,1,1,1,1,1.25,1,1,1,1,0\n", 0, ""},
        {".hz", "1,1,1,1,1,1.25,1,1,1,1,250.00,1.50,4.00\n", 0, ""},
        {".hz", "1,1,1,1,1,inf,1,1,1,1,0\n", 1, "第6个数 inf 不是有限的数"},
        {".hz", "1,1,1,1,1,1.25,1,1,1\n", 1, "只有9个数，应为11个"},
        {".hz", "1,1,1,1,1,1.25,1,1,1,1,-250.00,1.50,4.00\n", 1, "第11个数 -250 超出轴重的范围：0 至 10000"},
        {".dhz", "1,0.95,1.4\n0,0,0,0,0\n-1,-1,0,0,0\n2.5,1.5\n0,0,0,0\n", 0, ""},
        {".dhz", "1,0.95,1.4\n0,0,0,0,0\n-1,-1,0,0,0\n-inf,1.5\n0,0,0,0\n", 4, "第1个数 -inf 不是有限的数"},
        // Outside the ranges the bottom-load dialog and the bar lists keep: a
        // stirrup of 0 cm (the report filled with "inf"), a design load off
        // its list, a soil flag of 2, a value too many on the fifth line, a
        // negative line load; an older file without the fifth line is sound.
        {".dhz", "0,0.95,1.4\n0,0,0,0,0\n-1,-1,0,0,0\n2.5,1.5\n0,0,0,0\n", 1, "第1个数 0 超出箍筋直径(cm)的范围"},
        {".dhz", "1,0.95,1.4\n0,13,0,0,0\n-1,-1,0,0,0\n2.5,1.5\n0,0,0,0\n", 2, "第2个数 13 超出范围：-1 至 12"},
        {".dhz", "1,0.95,1.4\n0,0,0,0,0\n-1,-1,0,0,0\n2.5,1.5\n2,0,0,0\n", 5, "第1个数 2 超出范围：0 至 1"},
        {".dhz", "1,0.95,1.4\n0,0,0,0,0\n-1,-1,0,0,0\n2.5,1.5\n0,0,0,0,0\n", 5, "多出第5个数 0，应为4个"},
        {".dhz", "1,0.95,-1.4\n0,0,0,0,0\n-1,-1,0,0,0\n2.5,1.5\n0,0,0,0\n", 1, "第3个数 -1.4 超出线荷载的范围：0 至 100"},
        {".dhz", "1,0.95,1.4\n0,0,0,0,0\n-1,-1,0,0,0\n2.5,1.5\n", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.suffix) + " " + c.text);
        project.Put(c.suffix, c.text);
        const std::string path = project.Base() + c.suffix;
        DataFileCheck check;
        if (std::string(c.suffix) == ".pjs") check = CheckStructDataFile(project.Base(), false);
        if (std::string(c.suffix) == ".cl") check = CheckMaterialFile(path);
        if (std::string(c.suffix) == ".hz") check = CheckTopLoadFile(path);
        if (std::string(c.suffix) == ".dhz") check = CheckBottomLoadFile(path);
        EXPECT_TRUE(check.found);
        if (c.line == 0) {
            EXPECT_EQ(check.message, "");
            continue;
        }
        // The file and the line first, then which value of the line and the
        // rule it broke, then the closing line.
        const std::string named = FaultyLineMessage(path, c.line);
        const size_t cut = named.rfind('\n') + 1;
        EXPECT_EQ(check.message.substr(0, cut), named.substr(0, cut));
        EXPECT_EQ(check.message.substr(cut, std::strlen(c.detail)), c.detail) << check.message;
        EXPECT_EQ(check.message.substr(check.message.size() - (named.size() - cut)), named.substr(cut));
    }
}

// A data file that stands but cannot be read (a folder of its name) is
// found and named as unreadable, never taken for a missing file: opening a
// project then says which file to mend instead of greying the commands.
TEST(ProjectFileChecks, UnreadableFilesAreNamed) {
    TempProject project(1);
    for (const char* suffix : {".pjs", ".cl", ".hz", ".dhz"}) {
        SCOPED_TRACE(suffix);
        const std::string path = project.Base() + suffix;
        std::filesystem::create_directory(path);
        DataFileCheck check;
        if (std::string(suffix) == ".pjs") check = CheckStructDataFile(project.Base(), false);
        if (std::string(suffix) == ".cl") check = CheckMaterialFile(path);
        if (std::string(suffix) == ".hz") check = CheckTopLoadFile(path);
        if (std::string(suffix) == ".dhz") check = CheckBottomLoadFile(path);
        EXPECT_TRUE(check.Damaged());
        EXPECT_EQ(check.message, ReadFailedMessage(path));
        std::filesystem::remove(path);
        check = suffix == std::string(".pjs") ? CheckStructDataFile(project.Base(), false) : CheckMaterialFile(path);
        EXPECT_FALSE(check.found);
    }
}
