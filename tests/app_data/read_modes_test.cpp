// The readers of the project files. The structure and top-load files have
// one reader each, line by line: a damaged line is reported and none of it
// is taken. The material and bottom-load files keep a scanned mode beside
// it: on sound files both give the same values; on damaged bytes the
// scanned mode reads up to the first field that does not match and leaves
// the fields not reached as the caller preset them. The expected values are
// worked out by hand from the bytes, field by field.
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

}  // namespace

// A sound file gives every field of its layout, whatever the record held.
TEST(StructReader, SoundFilesReadWhole) {
    for (const bool unequal : {false, true}) {
        SCOPED_TRACE(unequal);
        TempProject project(unequal ? 2 : 1, unequal);
        project.Put(".pjs", Crlf(unequal ? kVersioned : kPlain));
        StructDataRecord r = Preset();
        ASSERT_TRUE(ReadStructData(g_projectBasePath, unequal, r).Usable());
        EXPECT_EQ(r.AF, unequal ? 75.5 : 90);
        EXPECT_EQ(r.L, unequal ? 15000 : 8000);
        EXPECT_EQ(r.D1, 600);
        EXPECT_EQ(r.H3, unequal ? 850 : 0);
        EXPECT_EQ(r.B3, 100);
        EXPECT_EQ(r.HC, 50);
        EXPECT_EQ(r.arrangementCode, unequal ? "XE" : "Z0");
        // The plain layout has no right span: those fields keep the preset.
        EXPECT_EQ(r.D4, unequal ? 750 : -1);
    }
}

// A word in line 2 ends the reading there: lines 2 to 4 are not taken.
TEST(StructReader, DamagedLineEndsTheReading) {
    TempProject project(1);
    project.Put(".pjs", Crlf("75,090.00,12000,8000,6000\n600,700,800,x,0,0,0\n300,300,0,0,300,100\n150,150,50,Y,Q,Z0\n"));
    StructDataRecord r = Preset();
    const DataFileStatus status = ReadStructData(g_projectBasePath, false, r);
    EXPECT_EQ(status.faultyLine, 2);
    EXPECT_EQ(r.L, 8000);
    EXPECT_EQ(r.D1, -1);
    EXPECT_EQ(r.A1, -1);
    EXPECT_EQ(r.ZB, -1);
    EXPECT_EQ(r.placementCode, "?");
}

// Blanks between the code line's fields separate them as commas do.
TEST(StructReader, CodeLineWithBlanks) {
    TempProject project(1);
    project.Put(".pjs", Crlf("75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150 120 50 Y Q ZH\n"));
    StructDataRecord r = Preset();
    EXPECT_TRUE(ReadStructData(g_projectBasePath, false, r).Usable());
    EXPECT_EQ(r.ZB, 150);
    EXPECT_EQ(r.ZD, 120);
    EXPECT_EQ(r.HC, 50);
    EXPECT_EQ(r.arrangementCode, "ZH");
}

// The header word: case does not matter, nor a blank before it.
TEST(StructReader, VersionHeader) {
    TempProject project(2, true);
    std::string lower = kVersioned;
    lower.replace(0, 10, "zumjg v6.1");
    for (const std::string& text : {lower, std::string(" ") + kVersioned}) {
        SCOPED_TRACE(text.substr(0, 11));
        project.Put(".pjs", Crlf(text));
        StructDataRecord r = Preset();
        EXPECT_TRUE(ReadStructData(g_projectBasePath, true, r).Usable());
        EXPECT_EQ(r.L, 15000);
    }
}

// A missing file: not found, and the record is left alone.
TEST(StructReader, MissingFileLeavesTheRecord) {
    for (const bool unequal : {false, true}) {
        TempProject project(unequal ? 2 : 1, unequal);
        StructDataRecord r = Preset();
        EXPECT_FALSE(ReadStructData(g_projectBasePath, unequal, r).found);
        EXPECT_EQ(r.AF, -1);
        EXPECT_EQ(r.placementCode, "?");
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

TEST(TopLoadReader, ElevenAndThirteenFields) {
    TempProject project(1);
    project.Put(".hz", Crlf("1,2,1,2,2,1.22,1,2,1,3,27.50,1.50,4.00\n"));
    TopLoadRecord r;
    ASSERT_TRUE(ReadTopLoadRecord(TopLoadFilePath(), r).Usable());
    EXPECT_EQ(r.loadingCase, 2);
    EXPECT_EQ(r.liveLoadFactor, 1.22);
    EXPECT_EQ(r.designLoad, 3);
    EXPECT_EQ(r.axleSpacing, 1.5);
    EXPECT_EQ(r.lineSpacing, 4.0);

    // An older line of eleven fields gives 0 for the spacings.
    project.Put(".hz", Crlf("1,2,1,2,2,1.22,1,2,1,3,27.50\n"));
    r = TopLoadRecord();
    r.axleSpacing = r.lineSpacing = 7;
    ASSERT_TRUE(ReadTopLoadRecord(TopLoadFilePath(), r).Usable());
    EXPECT_EQ(r.axleLoad, 27.5);
    EXPECT_EQ(r.axleSpacing, 0);
    EXPECT_EQ(r.lineSpacing, 0);
}

// The line as stored: every field from the one table, in file order, and
// read back as written.
TEST(TopLoadReader, WrittenLineReadsBack) {
    TopLoadRecord r;
    r.loadingPoints = 2;
    r.loadingCase = 1;
    r.structureChoice = 1;
    r.shearMode = 2;
    r.barCase = 0;
    r.liveLoadFactor = 1.136363636;
    r.reinforcementMode = 1;
    r.analysisMode = 2;
    r.axialMode = 1;
    r.designLoad = 2;
    r.axleLoad = 250;
    r.axleSpacing = 1.5;
    r.lineSpacing = 4.25;
    const std::string line = FormatTopLoadRecord(r);
    EXPECT_EQ(line, "2,1,1,2,0,1.14,1,2,1,2,250.00,1.50,4.25\n");
    EXPECT_EQ(std::string(TopLoadLineKinds()), "dddddfddddfff");
    EXPECT_EQ(TopLoadPosition(&TopLoadRecord::designLoad), 10);
    EXPECT_EQ(TopLoadPosition(&TopLoadRecord::liveLoadFactor), 6);
    EXPECT_EQ(TopLoadPosition(&TopLoadRecord::lineSpacing), 13);

    TempProject project(1);
    project.Put(".hz", Crlf(line));
    TopLoadRecord back;
    ASSERT_TRUE(ReadTopLoadRecord(TopLoadFilePath(), back).Usable());
    EXPECT_EQ(FormatTopLoadRecord(back), line);
}

// A line longer than the 149 characters of the original buffer (numbers
// written with many digits) is read whole: cut, it gave the analysis other
// loads than the engineer's.
TEST(TopLoadReader, LongLineReadWhole) {
    TempProject project(1);
    const std::string digits = "000000000000000000000000000000";
    const std::string line = "1,2,1,2,2,1.22" + digits + ",1,2,1,3,27.50" + digits + ",1.50" + digits + ",4.25" +
                             digits + digits + "\n";
    ASSERT_GT(line.size(), 150u);
    project.Put(".hz", Crlf(line));
    TopLoadRecord r;
    ASSERT_TRUE(ReadTopLoadRecord(TopLoadFilePath(), r).Usable());
    EXPECT_EQ(r.axleLoad, 27.5);
    EXPECT_EQ(r.axleSpacing, 1.5);
    EXPECT_EQ(r.lineSpacing, 4.25);
}

// A line broken after a comma: line 1 is refused and nothing is taken.
TEST(TopLoadReader, LineBrokenAfterAComma) {
    TempProject project(1);
    project.Put(".hz", Crlf("1,2,1,2,2,\n1.22,1,2,1,3,27.50,1.50,4.00\n"));
    TopLoadRecord r;
    r.liveLoadFactor = -1;
    EXPECT_EQ(ReadTopLoadRecord(TopLoadFilePath(), r).faultyLine, 1);
    EXPECT_EQ(r.liveLoadFactor, -1);
    EXPECT_EQ(r.loadingCase, 0);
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
