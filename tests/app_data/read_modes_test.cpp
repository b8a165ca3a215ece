// The reading modes of the project files' readers: on sound files every
// mode gives the same values; on damaged bytes the line-checked mode reports
// the line and keeps none of it, while the scanned modes read up to the
// first field that does not match and leave the fields not reached as the
// caller preset them. The expected values are worked out by hand from the
// bytes, field by field.
#include <gtest/gtest.h>

#include <string>

#include "core/load_files.h"
#include "core/material_data.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/struct_data_file.h"
#include "tests/support/crlf.h"
#include "tests/support/temp_project.h"

namespace {

const char* const kPlain =
    "75,090.00,12000,8000,6000\n"
    "600,700,800,0,0,0,0\n"
    "300,300,0,0,300,100\n"
    "150,150,50,Y,Q,Z0\n";

const char* const kVersioned =
    "ZUMJG V5.0\n"
    "75,075.50,12000,15000,6000\n"
    "600,700,650,750,800,900,850,9000,6000,0,0\n"
    "300,300,250,200,300,100,350,120\n"
    "150,150,50,N,MI,XE\n";

// A record whose every number is -1, so that a field left alone shows.
StructDataRecord Preset() {
    StructDataRecord r;
    for (double* v : {&r.Scale, &r.AF, &r.B, &r.L, &r.H, &r.D1, &r.D2, &r.D3, &r.D4, &r.H1, &r.H2, &r.H3, &r.L1, &r.L2,
                      &r.A1, &r.B1, &r.A2, &r.B2, &r.A3, &r.B3, &r.A4, &r.B4, &r.ZB, &r.ZD, &r.HC})
        *v = -1;
    r.placementCode = r.countingCode = r.arrangementCode = "?";
    return r;
}

constexpr StructReadMode kAllModes[] = {StructReadMode::kLineChecked, StructReadMode::kScanned,
                                        StructReadMode::kScannedNumbersOnly};

}  // namespace

TEST(StructReadModes, SoundFilesReadTheSameInEveryMode) {
    for (const bool unequal : {false, true}) {
        TempProject project(unequal ? 2 : 1, unequal);
        project.Put(".pjs", Crlf(unequal ? kVersioned : kPlain));
        StructDataRecord checked = Preset();
        ASSERT_TRUE(ReadStructData(g_projectBasePath, unequal, checked).Usable());
        for (const StructReadMode mode : kAllModes) {
            SCOPED_TRACE(static_cast<int>(mode));
            StructDataRecord r = Preset();
            ASSERT_TRUE(ReadStructData(g_projectBasePath, unequal, r, mode).Usable());
            for (double StructDataRecord::*f : {&StructDataRecord::AF, &StructDataRecord::L, &StructDataRecord::D1,
                                                 &StructDataRecord::H3, &StructDataRecord::B3, &StructDataRecord::HC}) {
                EXPECT_EQ(r.*f, checked.*f);
            }
            if (mode != StructReadMode::kScannedNumbersOnly) {
                EXPECT_EQ(r.arrangementCode, checked.arrangementCode);
            }
        }
        EXPECT_EQ(checked.AF, unequal ? 75.5 : 90);
        EXPECT_EQ(checked.arrangementCode, unequal ? "XE" : "Z0");
    }
}

// A word in line 2: the checked reading stops there; the scanned readings
// take line 2 up to the word, then the stream stands on the word, so that
// line 3 reads nothing and the code line is what is left of line 2.
TEST(StructReadModes, DamagedLineReadsUpToTheFaultInTheScannedModes) {
    TempProject project(1);
    project.Put(".pjs", Crlf("75,090.00,12000,8000,6000\n600,700,800,x,0,0,0\n300,300,0,0,300,100\n150,150,50,Y,Q,Z0\n"));

    StructDataRecord checked = Preset();
    const DataFileStatus status = ReadStructData(g_projectBasePath, false, checked);
    EXPECT_EQ(status.faultyLine, 2);
    EXPECT_EQ(checked.L, 8000);
    EXPECT_EQ(checked.D1, -1);

    StructDataRecord scanned = Preset();
    EXPECT_EQ(ReadStructData(g_projectBasePath, false, scanned, StructReadMode::kScanned).faultyLine, 0);
    EXPECT_EQ(scanned.L, 8000);
    EXPECT_EQ(scanned.D1, 600);
    EXPECT_EQ(scanned.H1, 800);
    EXPECT_EQ(scanned.H2, -1);
    EXPECT_EQ(scanned.A1, -1);
    // The code line is "x,0,0,0": atof gives 0 for the word.
    EXPECT_EQ(scanned.ZB, 0);
    EXPECT_EQ(scanned.HC, 0);

    StructDataRecord numbers = Preset();
    ReadStructData(g_projectBasePath, false, numbers, StructReadMode::kScannedNumbersOnly);
    EXPECT_EQ(numbers.H1, 800);
    EXPECT_EQ(numbers.ZB, -1);  // "%lf" does not take the word
    EXPECT_EQ(numbers.placementCode, "?");
}

// Blanks between the code line's fields: the checked reading and the token
// split take them as separators; the model's "%lf,%lf,%lf," stops after ZB.
TEST(StructReadModes, CodeLineWithBlanks) {
    TempProject project(1);
    project.Put(".pjs", Crlf("75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150 120 50 Y Q ZH\n"));
    for (const StructReadMode mode : {StructReadMode::kLineChecked, StructReadMode::kScanned}) {
        StructDataRecord r = Preset();
        EXPECT_TRUE(ReadStructData(g_projectBasePath, false, r, mode).Usable());
        EXPECT_EQ(r.ZD, 120);
        EXPECT_EQ(r.HC, 50);
        EXPECT_EQ(r.arrangementCode, "ZH");
    }
    StructDataRecord r = Preset();
    ReadStructData(g_projectBasePath, false, r, StructReadMode::kScannedNumbersOnly);
    EXPECT_EQ(r.ZB, 150);
    EXPECT_EQ(r.ZD, -1);
}

// The header word: case does not matter in any mode; a blank before it is
// skipped by the checked reading only, the scanned ones then read the file
// as cleared (AF 90, every other number 0, codes kept).
TEST(StructReadModes, VersionHeader) {
    TempProject project(2, true);
    std::string lower = kVersioned;
    lower.replace(0, 10, "zumjg v6.1");
    project.Put(".pjs", Crlf(lower));
    for (const StructReadMode mode : kAllModes) {
        StructDataRecord r = Preset();
        ReadStructData(g_projectBasePath, true, r, mode);
        EXPECT_EQ(r.L, 15000);
    }

    project.Put(".pjs", Crlf(std::string(" ") + kVersioned));
    StructDataRecord checked = Preset();
    ReadStructData(g_projectBasePath, true, checked);
    EXPECT_EQ(checked.L, 15000);
    StructDataRecord scanned = Preset();
    EXPECT_TRUE(ReadStructData(g_projectBasePath, true, scanned, StructReadMode::kScanned).found);
    EXPECT_EQ(scanned.AF, 90);
    EXPECT_EQ(scanned.L, 0);
    EXPECT_EQ(scanned.placementCode, "?");
}

// A missing file: not found, and the scanned modes leave the record alone.
TEST(StructReadModes, MissingFileLeavesTheRecord) {
    for (const bool unequal : {false, true}) {
        TempProject project(unequal ? 2 : 1, unequal);
        StructDataRecord r = Preset();
        EXPECT_FALSE(ReadStructData(g_projectBasePath, unequal, r, StructReadMode::kScanned).found);
        EXPECT_EQ(r.AF, -1);
    }
}

TEST(MaterialReadModes, SoundAndDamagedLines) {
    TempProject project(1);
    const std::string sound = "200,3300000,0.2,0.95,0.267\n4.6,1.46,1800,118,8.3\n4.2,22.5,15,1.4,15,1\n";
    project.Put(".cl", Crlf(sound));
    MaterialValues checked{}, scanned{};
    ASSERT_TRUE(ReadMaterialFile(MaterialFilePath(), checked).Usable());
    ASSERT_TRUE(ReadMaterialFile(MaterialFilePath(), scanned, MaterialReadMode::kScanned).Usable());
    EXPECT_EQ(checked, scanned);
    EXPECT_EQ(scanned[15], 1);

    // Line 2 damaged at its third field.
    project.Put(".cl", Crlf("200,3300000,0.2,0.95,0.267\n4.6,1.46,x,118,8.3\n4.2,22.5,15,1.4,15,1\n"));
    checked.fill(-1);
    scanned.fill(-1);
    EXPECT_EQ(ReadMaterialFile(MaterialFilePath(), checked).faultyLine, 2);
    EXPECT_EQ(checked[3], 0.95);
    EXPECT_EQ(checked[5], -1);
    ReadMaterialFile(MaterialFilePath(), scanned, MaterialReadMode::kScanned);
    EXPECT_EQ(scanned[5], 4.6);
    EXPECT_EQ(scanned[6], 1.46);
    EXPECT_EQ(scanned[7], -1);
    EXPECT_EQ(scanned[10], -1);  // line 3's scan starts on the word

    // The rail-to-slab distance needs line 1 only.
    double rail = 0;
    EXPECT_TRUE(ReadRailToSlabAxis(MaterialFilePath(), rail).Usable());
    EXPECT_EQ(rail, 0.95);
}

TEST(TopLoadReadModes, ElevenAndThirteenFields) {
    TempProject project(1);
    project.Put(".hz", Crlf("1,2,1,2,2,1.22,1,2,1,3,27.50,1.50,4.00\n"));
    for (const LoadReadMode mode : {LoadReadMode::kLineChecked, LoadReadMode::kScanned, LoadReadMode::kFirstLineScanned}) {
        TopLoadRecord r;
        ASSERT_TRUE(ReadTopLoadRecord(TopLoadFilePath(), r, mode).Usable());
        EXPECT_EQ(r.loadingCase, 2);
        EXPECT_EQ(r.liveLoadFactor, 1.22);
        EXPECT_EQ(r.designLoad, 3);
        EXPECT_EQ(r.lineSpacing, 4.0);
    }

    // An older line of eleven fields: the checked and the first-line
    // readings give 0 for the spacings; the stream scan leaves them.
    project.Put(".hz", Crlf("1,2,1,2,2,1.22,1,2,1,3,27.50\n"));
    const struct {
        LoadReadMode mode;
        double lineSpacing;
    } cases[] = {{LoadReadMode::kLineChecked, 0}, {LoadReadMode::kFirstLineScanned, 0}, {LoadReadMode::kScanned, 7}};
    for (const auto& c : cases) {
        TopLoadRecord r;
        r.lineSpacing = 7;
        ReadTopLoadRecord(TopLoadFilePath(), r, c.mode);
        EXPECT_EQ(r.axleLoad, 27.5);
        EXPECT_EQ(r.lineSpacing, c.lineSpacing);
    }
}

// A line longer than the 149 characters of the original buffer (numbers
// written with many digits) is read whole by the analysis, as by the dialog
// and the checks: cut, it gave the analysis other loads than the engineer's.
TEST(TopLoadReadModes, LongLineReadWhole) {
    TempProject project(1);
    const std::string digits = "000000000000000000000000000000";
    const std::string line = "1,2,1,2,2,1.22" + digits + ",1,2,1,3,27.50" + digits + ",1.50" + digits + ",4.25" +
                             digits + digits + "\n";
    ASSERT_GT(line.size(), 150u);
    project.Put(".hz", Crlf(line));
    for (const LoadReadMode mode : {LoadReadMode::kLineChecked, LoadReadMode::kScanned, LoadReadMode::kFirstLineScanned}) {
        TopLoadRecord r;
        ASSERT_TRUE(ReadTopLoadRecord(TopLoadFilePath(), r, mode).Usable());
        EXPECT_EQ(r.axleLoad, 27.5);
        EXPECT_EQ(r.axleSpacing, 1.5);
        EXPECT_EQ(r.lineSpacing, 4.25);
    }
}

// A line broken after a comma: the stream scan goes on over the line end,
// the first-line reading stops there, the checked reading refuses the line.
TEST(TopLoadReadModes, LineBrokenAfterAComma) {
    TempProject project(1);
    project.Put(".hz", Crlf("1,2,1,2,2,\n1.22,1,2,1,3,27.50,1.50,4.00\n"));
    TopLoadRecord scanned, firstLine, checked;
    scanned.liveLoadFactor = firstLine.liveLoadFactor = checked.liveLoadFactor = -1;
    ReadTopLoadRecord(TopLoadFilePath(), scanned, LoadReadMode::kScanned);
    ReadTopLoadRecord(TopLoadFilePath(), firstLine, LoadReadMode::kFirstLineScanned);
    EXPECT_EQ(ReadTopLoadRecord(TopLoadFilePath(), checked).faultyLine, 1);
    EXPECT_EQ(scanned.liveLoadFactor, 1.22);
    EXPECT_EQ(firstLine.barCase, 2);
    EXPECT_EQ(firstLine.liveLoadFactor, -1);
    EXPECT_EQ(checked.liveLoadFactor, -1);
    EXPECT_EQ(checked.loadingCase, 0);
}

// The scanned reading takes lines 1 to 4; line 5 is the dialog's.
TEST(BottomLoadReadModes, ScannedReadingStopsBeforeLineFive) {
    TempProject project(3);
    project.Put(".dhz", Crlf("1.00,0.95,1.40\n1,0,0.00,0.00,4.00\n0,4,0.00,0.00,0.00\n2.35,1.10\n1,0.50,0,0.00\n"));
    BottomLoadRecord checked, scanned;
    scanned.middle.soil = -1;
    ASSERT_TRUE(ReadBottomLoadRecord(BottomLoadFilePath(), checked).Usable());
    ASSERT_TRUE(ReadBottomLoadRecord(BottomLoadFilePath(), scanned, LoadReadMode::kScanned).Usable());
    for (const BottomLoadRecord* r : {&checked, &scanned}) {
        EXPECT_EQ(r->railToSlabAxis, 0.95);
        EXPECT_EQ(r->middle.lineSpacing, 4.0);
        EXPECT_EQ(r->edge.designLoad, 4);
        EXPECT_EQ(r->middleIntensity, 2.35);
        EXPECT_EQ(r->edgeIntensity, 1.10);
    }
    EXPECT_EQ(checked.middle.soil, 1);
    EXPECT_EQ(checked.middle.soilThickness, 0.5);
    EXPECT_EQ(scanned.middle.soil, -1);
}
