// The scanned reading of the project files (".cl", ".hz", ".dhz", ".pjs") as
// the analysis, the design, the deflection check and the input report take
// them: fields in order across separators and line ends, stopping at the
// first that does not match, the fields not reached keeping their presets,
// the next line's pattern going on from where the last one stopped. The
// expected values are worked out by hand from the bytes, as the C library's
// scanner takes them; a value that is not finite or does not fit an int is
// never taken and names its line.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/load_files.h"
#include "core/material_data.h"
#include "core/number_file.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/struct_data_file.h"
#include "tests/support/crlf.h"
#include "tests/support/temp_project.h"

namespace {

constexpr double kPreset = -1;

// The sixteen values of a material file scanned over presets of -1.
std::vector<double> ScanMaterials(const std::string& bytes, int& faultyLine) {
    TempProject project(1);
    project.Put(".cl", bytes);
    MaterialValues v{};
    v.fill(kPreset);
    const DataFileStatus status = ReadMaterialFile(MaterialFilePath(), v, MaterialReadMode::kScanned);
    EXPECT_TRUE(status.found);
    faultyLine = status.faultyLine;
    return std::vector<double>(v.begin(), v.end());
}

// n values from first on, with the rest of the sixteen preset.
std::vector<double> Values(std::initializer_list<double> taken) {
    std::vector<double> v(taken);
    v.resize(kMaterialCount, kPreset);
    return v;
}

const std::vector<double> kAllSixteen = Values({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
const char* const kGood = "1,2,3,4,5\n6,7,8,9,10\n11,12,13,14,15,16\n";

}  // namespace

TEST(ScannedRead, MaterialFileCases) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<double> expected;
        int faultyLine;
    };
    const Case cases[] = {
        {"good, LF", kGood, kAllSixteen, 0},
        {"good, CR LF", Crlf(kGood), kAllSixteen, 0},
        {"good, no last line end", "1,2,3,4,5\n6,7,8,9,10\n11,12,13,14,15,16", kAllSixteen, 0},
        {"a blank after a comma is skipped", Crlf("1, 2,3,4,5\n6,7,8,9,10\n11,12,13,14,15,16\n"), kAllSixteen, 0},
        // The empty field stops line 2 at its comma; line 3's scan starts on
        // that comma and takes nothing.
        {"a field missing mid-line", Crlf("1,2,3,4,5\n6,7,,9,10\n11,12,13,14,15,16\n"),
         Values({1, 2, 3, 4, 5, 6, 7}), 0},
        {"a non-number", Crlf("1,2,abc,4,5\n6,7,8,9,10\n11,12,13,14,15,16\n"), Values({1, 2}), 0},
        // A blank before a comma does not match the comma; line 2's scan
        // then stands on the blank and the comma after it.
        {"a blank before a comma", Crlf("1,2 ,3,4,5\n6,7,8,9,10\n11,12,13,14,15,16\n"), Values({1, 2}), 0},
        // "7e" reads as 7, the "e" used up, and the line goes on.
        {"a number with an empty exponent", Crlf("1,2,3,4,5\n6,7e,8,9,10\n11,12,13,14,15,16\n"), kAllSixteen, 0},
        // A lone sign is used up; line 3's scan then skips the line end and
        // reads all of line 3.
        {"a lone sign", Crlf("1,2,3,4,5\n6,7,8,9,-\n11,12,13,14,15,16\n"),
         Values({1, 2, 3, 4, 5, 6, 7, 8, 9, kPreset, 11, 12, 13, 14, 15, 16}), 0},
        {"the file ends mid-line", "1,2,3,4,5\n6,7", Values({1, 2, 3, 4, 5, 6, 7}), 0},
        {"the file ends after line 1", Crlf("1,2,3,4,5\n"), Values({1, 2, 3, 4, 5}), 0},
        {"an empty file", "", Values({}), 0},
        // Not finite: never taken, and nothing after it either.
        {"nan", Crlf("1,2,3,4,5\n6,7,nan,9,10\n11,12,13,14,15,16\n"), Values({1, 2, 3, 4, 5, 6, 7}), 2},
        {"-inf", Crlf("1,2,3,4,5\n6,7,8,9,10\n11,12,13,14,15,-inf\n"),
         Values({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), 3},
        {"infinity", Crlf("1,2,3,4,5\n6,7,8,9,10\nINFINITY,12,13,14,15,16\n"),
         Values({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 3},
        {"beyond double", Crlf("1e999,2,3,4,5\n6,7,8,9,10\n11,12,13,14,15,16\n"), Values({}), 1},
        {"nan on the next line after a stop", Crlf("1,2,3,4,5\n6,7,8,9,-\nnan,12,13,14,15,16\n"),
         Values({1, 2, 3, 4, 5, 6, 7, 8, 9}), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int faultyLine = -1;
        EXPECT_EQ(ScanMaterials(c.bytes, faultyLine), c.expected);
        EXPECT_EQ(faultyLine, c.faultyLine);
    }
}

// The top-load line's integers, read by the one reader of the file: a
// fraction, or an integer beyond int (which the C scanner wraps to 1, or to
// -1 past long), refuses line 1 and nothing of it is taken.
TEST(TopLoadReader, Integers) {
    struct Case {
        const char* what;
        const char* line;
        int barCase, shearMode;
        double liveLoadFactor, lineSpacing;
        int faultyLine;
    };
    const Case cases[] = {
        {"good", "1,2,1,2,0,1.22,1,2,1,3,27.50,1.50,4.00\n", 0, 2, 1.22, 4.0, 0},
        {"eleven fields", "1,2,1,2,0,1.22,1,2,1,3,27.50\n", 0, 2, 1.22, 0, 0},
        {"a fraction in an integer", "1,2,1,2,2.5,1.22,1,2,1,3,27.50,1.50,4.00\n", -7, -7, -7, -7, 1},
        {"wraps to 1", "1,2,1,4294967297,0,1.22,1,2,1,3,27.50,1.50,4.00\n", -7, -7, -7, -7, 1},
        {"beyond long", "1,2,1,2,99999999999999999999,1.22,1,2,1,3,27.50,1.50,4.00\n", -7, -7, -7, -7, 1},
        {"the least int", "1,2,1,-2147483648,0,1.22,1,2,1,3,27.50,1.50,4.00\n", 0, INT_MIN, 1.22, 4.0, 0},
        {"one below", "1,2,1,-2147483649,0,1.22,1,2,1,3,27.50,1.50,4.00\n", -7, -7, -7, -7, 1},
        {"nan factor", "1,2,1,2,0,nan,1,2,1,3,27.50,1.50,4.00\n", -7, -7, -7, -7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProject project(1);
        project.Put(".hz", Crlf(c.line));
        TopLoadRecord r;
        r.barCase = r.shearMode = -7;
        r.liveLoadFactor = r.lineSpacing = -7;
        const DataFileStatus status = ReadTopLoadRecord(TopLoadFilePath(), r);
        EXPECT_TRUE(status.found);
        EXPECT_EQ(status.faultyLine, c.faultyLine);
        EXPECT_EQ(r.barCase, c.barCase);
        EXPECT_EQ(r.shearMode, c.shearMode);
        EXPECT_EQ(r.liveLoadFactor, c.liveLoadFactor);
        EXPECT_EQ(r.lineSpacing, c.lineSpacing);
    }
}

// The bottom-load file's one pattern over three lines, then line 4.
TEST(ScannedRead, BottomLoadLines) {
    const std::string good = "1,0.95,1.4\n0,3,27.5,1.5,4\n1,2,25,1.6,5\n2.5,3.5\n1,0.5,0,0\n";
    TempProject project(1);
    for (const bool crlf : {false, true}) {
        project.Put(".dhz", crlf ? Crlf(good) : good);
        BottomLoadRecord d;
        const DataFileStatus status = ReadBottomLoadRecord(BottomLoadFilePath(), d, LoadReadMode::kScanned);
        EXPECT_TRUE(status.Usable());
        EXPECT_EQ(d.stirrupDiameter, 1);
        EXPECT_EQ(d.middle.designLoad, 3);
        EXPECT_EQ(d.edge.lineSpacing, 5);
        EXPECT_EQ(d.middleIntensity, 2.5);
        EXPECT_EQ(d.edgeIntensity, 3.5);
    }

    // Line 3's design load would wrap to 1: the loading case before it is
    // taken, nothing from it on.
    project.Put(".dhz", Crlf("1,0.95,1.4\n0,3,27.5,1.5,4\n1,4294967297,25,1.6,5\n2.5,3.5\n"));
    BottomLoadRecord d;
    d.edge.designLoad = -7;
    d.middleIntensity = -7;
    EXPECT_EQ(ReadBottomLoadRecord(BottomLoadFilePath(), d, LoadReadMode::kScanned).faultyLine, 3);
    EXPECT_EQ(d.middle.lineSpacing, 4);
    EXPECT_EQ(d.edge.loadingCase, 1);
    EXPECT_EQ(d.edge.designLoad, -7);
    EXPECT_EQ(d.middleIntensity, -7);

    // A word in line 2 stops the three-line pattern; line 4's pattern then
    // stands on the word too.
    project.Put(".dhz", Crlf("1,0.95,1.4\n0,x,27.5,1.5,4\n1,2,25,1.6,5\n2.5,3.5\n"));
    d = BottomLoadRecord();
    d.middle.designLoad = -7;
    d.middleIntensity = -7;
    EXPECT_TRUE(ReadBottomLoadRecord(BottomLoadFilePath(), d, LoadReadMode::kScanned).Usable());
    EXPECT_EQ(d.lineLoad, 1.4);
    EXPECT_EQ(d.middle.loadingCase, 0);
    EXPECT_EQ(d.middle.designLoad, -7);
    EXPECT_EQ(d.middleIntensity, -7);
}

// The structure file, read by its one reader: a number that is not finite,
// or a word, in a line of reals or in the code line refuses that line, and
// the reading ends there.
TEST(StructReader, RefusesNonFiniteNumbersAndWords) {
    const std::string head = "75,090.00,12000,8000,6000\n";
    struct Case {
        const char* what;
        std::string bytes;
        double D2, A1, ZB;
        std::string arrangement;
        int faultyLine;
    };
    const Case cases[] = {
        {"good", head + "600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,150,50,Y,Q,Z0\n", 700, 300, 150, "Z0", 0},
        {"inf in line 2", head + "600,inf,800,0,0,0,0\n300,300,0,0,300,100\n150,150,50,Y,Q,Z0\n", -1, -1, -1, "?", 2},
        {"nan in the code line", head + "600,700,800,0,0,0,0\n300,300,0,0,300,100\nnan,150,50,Y,Q,Z0\n", 700, 300,
         -1, "?", 4},
        {"a word in the code line", head + "600,700,800,0,0,0,0\n300,300,0,0,300,100\nx,150,50,Y,Q,Z0\n", 700, 300,
         -1, "?", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProject project(1);
        project.Put(".pjs", Crlf(c.bytes));
        StructDataRecord r;
        r.D2 = r.A1 = r.ZB = -1;
        r.arrangementCode = "?";
        const DataFileStatus status = ReadStructData(g_projectBasePath, false, r);
        EXPECT_TRUE(status.found);
        EXPECT_EQ(status.faultyLine, c.faultyLine);
        EXPECT_EQ(r.D2, c.D2);
        EXPECT_EQ(r.A1, c.A1);
        EXPECT_EQ(r.ZB, c.ZB);
        EXPECT_EQ(r.arrangementCode, c.arrangement);
    }

    // The versioned layout: the record is cleared when the file is found,
    // and the lines before the refused one are taken.
    TempProject project(2, true);
    project.Put(".pjs", Crlf("ZUMJG V5.0\n75,075.50,12000,15000,6000\n600,700,650,750,800,900,850,9000,6000,0,0\n"
                             "300,300,250,200,300,1e400,350,120\n150,150,50,N,MI,XE\n"));
    StructDataRecord r;
    r.A3 = r.ZB = -1;
    const DataFileStatus status = ReadStructData(g_projectBasePath, true, r);
    EXPECT_EQ(status.faultyLine, 4);
    EXPECT_EQ(r.D1, 600);
    EXPECT_EQ(r.A3, 0);
    EXPECT_EQ(r.ZB, 0);
}
