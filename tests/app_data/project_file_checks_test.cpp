#include "core/checked_number.h"
#include "core/project_file_checks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include "core/data_file_lines.h"
#include "core/material_data.h"
#include "core/project_globals.h"
#include "platform/format.h"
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
         "第4个数 1e+308 超出框架轮廓斜长(L)的范围：1000 至 40000"},
        {".pjs", "75,0,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 1,
         "第2个数 0 超出桥交角(轴线间夹角.度)的范围：30 至 150"},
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
         "第2个数 8 超出桥交角(轴线间夹角.度)的范围：30 至 150"},
        {".pjs", "75,172.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 1,
         "第2个数 172 超出桥交角(轴线间夹角.度)的范围：30 至 150"},
        {".pjs", "75,090.00,0,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 1,
         "第3个数 0 超出正桥实际宽(B)的范围：1000 至 100000"},
        {".pjs", "75,090.00,12000,8600,-100\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 1,
         "第5个数 -100 超出框架轮廓高(H)的范围：1000 至 8000"},
        {".pjs", "75,090.00,12000,8600,6400\n0,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 2,
         "第1个数 0 超出框架顶板厚(D1)的范围：100 至 3000"},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n1000000,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 3,
         "第1个数 1000000 超出框架边跨顶板梗胁斜长(A1)的范围：0 至 10000"},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n3601,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 3,
         "第1个数 3601 超出框架边跨顶板梗胁斜长(A1)的范围：0 至 2952"},
        // A top haunch with a height runs at least half its height along the
        // slab (one of 0 x 300 ordered haunch bars of 18 m); a bottom boss
        // and its slope take half the clear span at most.
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n0,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 3,
         "第1个数 0 超出框架边跨顶板梗胁斜长(A1)的范围：150 至 2952"},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n149,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 3,
         "第1个数 149 超出框架边跨顶板梗胁斜长(A1)的范围：150 至 2952"},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n150,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 0, ""},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n0,0,0,0,3301,300\n100,100,40,Y,MI,Z0\n", 3,
         "第5个数 3301 超出"},
        // One span: the cranked bottom bars bend 250 mm past the boss and
        // take two 45 degree bends of up to 40 mm at each end, so the boss
        // and its slope end 250 + 2 x 4.97 x 40 short of mid-span.
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n0,0,0,0,2653,300\n100,100,40,Y,MI,Z0\n", 3,
         "第5个数 2653 超出框架底板凸台斜长(A3)的范围：0 至 2652"},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n0,0,0,0,2652,300\n100,100,40,Y,MI,Z0\n", 0, ""},
        {".pjs", "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,0,Y,MI,Z0\n", 4,
         "第3个数 0 超出净保护层厚的范围：15 至 200"},
        // The span from wall axis to wall axis as the analysis takes it, at
        // most 30 m: one span of L - H1 = 30000 passes, 30001 does not.
        {".pjs", "75,090.00,12000,30700,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 0, ""},
        {".pjs", "75,090.00,12000,30701,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n", 1,
         "第4个数 30701 超出框架轮廓斜长(L)的范围：1000 至 30700"},
        // A line after the code line: a file put together from two.
        {".pjs", plain + "75,090.00,12000,8600,6400\n", 5, "数已读完，该行多余"},
        {".pjs", plain + "\n  \n", 0, ""},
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
        {".hz", "1,1,1,1,1,1.25,1,1,1,1,-250.00,1.50,4.00\n", 1, "第11个数 -250 超出轴重(集中荷载)(KN)的范围：0 至 10000"},
        // The design load is a position of the dialog's list of 13.
        {".hz", "1,1,1,1,1,1.25,1,1,1,12,0\n", 0, ""},
        {".hz", "1,1,1,1,1,1.25,1,1,1,13,0\n", 1, "第10个数 13 超出设计荷载的范围：0 至 12"},
        {".hz", "1,1,1,1,1,1.25,1,1,1,-1,0\n", 1, "第10个数 -1 超出设计荷载的范围：0 至 12"},
        // The option codes within their lists; a reinforcement mode of 0 is
        // what the dialog writes when it could not read the structure data.
        {".hz", "1,1,1,1,0,1.25,0,1,1,1,0\n", 0, ""},
        {".hz", "1,5,1,1,1,1.25,1,1,1,1,0\n", 1, "第2个数 5 超出加载情况的范围：1 至 4"},
        {".hz", "0,1,1,1,1,1.25,1,1,1,1,0\n", 1, "第1个数 0 超出单线全跨加载点数的范围：1 至 2"},
        {".hz", "1,1,1,1,3,1.25,1,1,1,1,0\n", 1, "第5个数 3 超出计算单筋和双筋情况的范围：0 至 2"},
        {".hz", "1,1,1,1,1,1.25,1,1,7,1,0\n", 1, "第9个数 7 超出轴力计算方式的范围：1 至 2"},
        {".hz", "1,1,1,1,1,1.25,1,1,1,1,0\n1,1,1,1,1,1.25,1,1,1,1,0\n", 2, "数已读完，该行多余"},
        {".cl", material + "1,2,3\n", 4, "数已读完，该行多余"},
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

// A structure file written for another bridge type than the document file
// says is refused, naming the type it was written for and the field that
// tells: a four-span file under a project of two equal spans would be
// analysed as two spans and overwrite the four-span results.
TEST(ProjectFileChecks, StructureFileOfAnotherBridgeTypeIsRefused) {
    const std::string one = "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n";
    const std::string two = "75,090.00,12000,18000,7000\n800,900,800,600,0,0,0\n600,200,0,0,400,150\n100,150,35,Y,MI,Z0\n";
    const std::string three =
        "75,090.00,12000,30000,7000\n800,900,800,600,0,10000,10000\n600,200,500,180,400,150\n100,150,35,Y,MI,Z0\n";
    const std::string four =
        "75,090.00,12000,40000,7000\n800,900,800,600,700,11000,9000\n600,200,500,180,400,150\n100,150,35,Y,MI,Z0\n";
    const std::string unequal =
        "ZUMJG V5.0\n75,090.00,12000,17000,7000\n800,900,700,800,700,600,500,9000,8000,0,0\n"
        "600,200,0,0,400,150,400,150\n100,150,35,Y,MI,Z0\n";
    struct Case {
        int type;  // of the document file
        const std::string& file;
        const char* evidence;  // empty: the file fits
        const char* writtenFor;
    };
    const Case cases[] = {
        {1, one, "", ""},
        {2, two, "", ""},
        {3, three, "", ""},
        {4, four, "", ""},
        {4, two, "第2行第5个数 H3 = 0，四跨应有此项", "双跨等跨"},
        {2, four, "第2行第5个数 H3 = 700，双跨等跨没有此项，应为 0", "四跨"},
        {2, three, "第2行第6个数 L1 = 10000，双跨等跨没有此项，应为 0", "三跨"},
        {1, two, "第2行第4个数 H2 = 600，单跨没有此项，应为 0", "双跨等跨"},
        {3, four, "第2行第5个数 H3 = 700，三跨没有此项，应为 0", "四跨"},
        {3, one, "第2行第4个数 H2 = 0，三跨应有此项", "单跨"},
        {4, unequal, "第1行为文件头“ZUMJG V5.0”", "双跨不等跨"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ": " << c.file);
        TempProject project(c.type);
        project.Put(".pjs", c.file);
        const DataFileCheck check = CheckStructDataFile(project.Base(), false);
        EXPECT_TRUE(check.found);
        if (!*c.evidence) {
            EXPECT_EQ(check.message, "");
            continue;
        }
        EXPECT_NE(check.message.find(std::string("是按“") + c.writtenFor + "”写的"), std::string::npos) << check.message;
        EXPECT_NE(check.message.find(c.evidence), std::string::npos) << check.message;
        EXPECT_NE(check.message.find(project.Base() + ".pjs"), std::string::npos) << check.message;
    }
    // A plain file under two unequal spans has no header: its first line.
    TempProject project(2, true);
    project.Put(".pjs", two);
    EXPECT_NE(CheckStructDataFile(project.Base(), true).message.find("第1行应为文件头“ZUMJG V5.0”"), std::string::npos);
}

// The scale, the first number of the structure file, is 75 as every
// dimension dialog writes it; any other value (a hand or damage put it
// there: 1e300 and -75 were once taken without a word) is refused at line 1,
// value 1, in both layouts, with how to mend it. The dialog's OK writes 75.
TEST(ProjectFileChecks, StructureScaleIsThe75TheDialogsWrite) {
    const std::string plain = ",090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,MI,Z0\n";
    const std::string versioned = ",090.00,12000,17000,7000\n800,900,700,800,700,600,500,9000,8000,0,0\n"
                                  "600,200,0,0,400,150,400,150\n100,150,35,Y,MI,Z0\n";
    for (const bool unequal : {false, true}) {
        for (const char* scale : {"75", "1e300", "-75", "74", "76", "0", "50"}) {
            SCOPED_TRACE(std::string(unequal ? "unequal " : "one span ") + scale);
            TempProject project(unequal ? 2 : 1, unequal);
            project.Put(".pjs", (unequal ? "ZUMJG V5.0\n" : "") + std::string(scale) + (unequal ? versioned : plain));
            const DataFileCheck check = CheckStructDataFile(project.Base(), unequal);
            EXPECT_TRUE(check.found);
            if (std::strcmp(scale, "75") == 0) {
                EXPECT_EQ(check.message, "");
                continue;
            }
            const std::string line = unequal ? "数据文件第2行无法识别" : "数据文件第1行无法识别";
            EXPECT_EQ(check.message.rfind(line, 0), 0u) << check.message;
            EXPECT_NE(check.message.find(platform::StrFormat("第1个数 %.10g 超出比例尺的范围：75 至 75，", std::atof(scale))),
                      std::string::npos)
                << check.message;
            EXPECT_NE(check.message.find("在该对话框中按“确定”即可改正"), std::string::npos) << check.message;
        }
    }
}

// Three and four spans: the edge span L1 is written as derived, so the
// frame adds up, 2 L1 + (n - 2) L2 = L, to the whole millimetre; the
// middle span stays within the 30 m the analysis takes.
TEST(ProjectFileChecks, EdgeSpansAddUpToTheFrame) {
    struct Case {
        int type;
        double L, L1, L2;
        const char* detail;  // empty: sound
    };
    const Case cases[] = {
        {3, 30000, 10000, 10000, ""},
        {3, 30001, 10000, 10000, ""},  // 10000.5, written rounded
        {3, 30000, 10001, 10000, "第6个数 L1 = 10001 与框架尺寸不符：应为 (L - L2) / 2 = 10000"},
        {3, 30000, 500, 10000, "第6个数 L1 = 500 与框架尺寸不符：应为 (L - L2) / 2 = 10000"},
        {3, 30000, 0, 10000, "第6个数 L1 = 0 与框架尺寸不符"},
        {3, 30000, -1, 10000, "第6个数 L1 = -1 与框架尺寸不符"},
        {3, 30000, 50000, 10000, "第6个数 L1 = 50000 与框架尺寸不符"},
        {4, 40000, 11000, 9000, ""},
        {4, 40000, 10000, 9000, "第6个数 L1 = 10000 与框架尺寸不符：应为 (L - 2 L2) / 2 = 11000"},
        // The middle span within the 30 m the analysis takes, the frame
        // within the 40 m the general arrangement holds.
        {3, 40000, 5000, 30000, ""},
        {3, 40000, 5000, 30001, "第7个数 30001 超出框架中跨斜长(L2)的范围：1000 至 30000"},
        {3, 40001, 15000, 10001, "第4个数 40001 超出框架轮廓斜长(L)的范围：1000 至 40000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " spans, L " << c.L << ", L1 " << c.L1 << ", L2 " << c.L2);
        TempProject project(c.type);
        project.Put(".pjs", platform::StrFormat("75,090.00,12000,%.0f,7000\n800,900,800,600,%s,%.0f,%.0f\n"
                                                "600,200,500,180,400,150\n100,150,35,Y,MI,Z0\n",
                                                c.L, c.type == 4 ? "700" : "0", c.L1, c.L2));
        const DataFileCheck check = CheckStructDataFile(project.Base(), false);
        EXPECT_TRUE(check.found);
        if (!*c.detail) {
            EXPECT_EQ(check.message, "");
            continue;
        }
        EXPECT_NE(check.message.find(c.detail), std::string::npos) << check.message;
    }
}
