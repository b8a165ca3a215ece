/*
 * Holds the .pjs structure data to their exact text: what is written, what reads back and which
 * files are refused. Two sample records and their two file texts serve the tests, one pair for the
 * plain four-line layout and one for the layout with a header line for two unequal spans. Data go
 * from a record through a formatter or CStructDataFile into a temporary project, then back through
 * a reader into a new record. A reader's answer has two parts: whether the file was found, and
 * which line, counted from 1, is faulty, with 0 for none.
 */
#include "core/struct_data_file.h"

#include <gtest/gtest.h>

#include "tests/support/crlf.h"
#include "tests/support/temp_project.h"

namespace {

StructDataRecord OneSpan() {
    StructDataRecord r;
    r.Scale = 75;
    r.AF = 90;
    r.B = 12000;
    r.L = 8000;
    r.H = 6000;
    r.D1 = 600;
    r.D2 = 700;
    r.H1 = 800;
    r.A1 = 300;
    r.B1 = 300;
    r.A3 = 300;
    r.B3 = 100;
    r.ZB = 150;
    r.ZD = 150;
    r.HC = 50;
    r.placementCode = "Y";
    r.countingCode = "Q";
    r.arrangementCode = "Z0";
    return r;
}

StructDataRecord TwoUnequal() {
    StructDataRecord r = OneSpan();
    r.AF = 75.5;
    r.L = 15000;
    r.D3 = 650;
    r.D4 = 750;
    r.H2 = 900;
    r.H3 = 850;
    // The two spans add up to L: 9000 + 6000 = 15000.
    r.L1 = 9000;
    r.L2 = 6000;
    r.A2 = 250;
    r.B2 = 200;
    r.A4 = 350;
    r.B4 = 120;
    r.placementCode = "N";
    r.countingCode = "MI";
    r.arrangementCode = "XE";
    return r;
}

const char* const kOneSpanFile =
    "75,090.00,12000,8000,6000\n"
    "600,700,800,0,0,0,0\n"
    "300,300,0,0,300,100\n"
    "150,150,50,Y,Q,Z0\n";

// Below the header the rows are longer than in the plain layout: eleven values (D1 to D4, H1 to
// H3, L1, L2, two zeros) instead of seven, and eight (A1, B1 to A4, B4) instead of six. The nine
// nonzero values of the first of these rows all differ, so a swapped pair shows up.
const char* const kTwoUnequalFile =
    "ZUMJG V5.0\n"
    "75,075.50,12000,15000,6000\n"
    "600,700,650,750,800,900,850,9000,6000,0,0\n"
    "300,300,250,200,300,100,350,120\n"
    "150,150,50,N,MI,XE\n";

// Compares the records as the text they would be written as, so a difference that the formatting
// rounds away does not fail a test. The versioned body serves for one-span records too, because it
// also has places for the values of a second span.
void ExpectSame(const StructDataRecord& a, const StructDataRecord& b) {
    EXPECT_EQ(FormatVersionedStructBody(a), FormatVersionedStructBody(b));
    EXPECT_EQ(a.Scale, b.Scale);
}

}  // namespace

TEST(StructDataFile, PlainLayoutIsWrittenWithCrLfAndReadBack) {
    TempProject project;
    ASSERT_TRUE(WriteDataFile(project.Base() + ".pjs", FormatPlainStructData(OneSpan())));
    EXPECT_EQ(project.Bytes(".pjs"), Crlf(kOneSpanFile));

    StructDataRecord read;
    const DataFileStatus status = ReadPlainStructData(project.Base() + ".pjs", read);
    EXPECT_TRUE(status.Usable());
    ExpectSame(read, OneSpan());
    EXPECT_EQ(read.arrangementCode, "Z0");
}

// Files written by other tools may end their lines with LF alone.
TEST(StructDataFile, LfLinesReadLikeCrLf) {
    TempProject project;
    // Put stores the bytes as given, so without Crlf the file really has bare LF line ends.
    project.Put(".pjs", kOneSpanFile);
    StructDataRecord read;
    EXPECT_TRUE(ReadPlainStructData(project.Base() + ".pjs", read).Usable());
    ExpectSame(read, OneSpan());

    TempProject unequal(2, true);
    unequal.Put(".pjs", kTwoUnequalFile);
    CStructDataFile file(unequal.Base());
    ASSERT_EQ(file.Read(), 1);
    file.Get(read);
    ExpectSame(read, TwoUnequal());
}

TEST(StructDataFile, VersionedLayoutIsWrittenWithHeader) {
    TempProject project(2, true);
    CStructDataFile writer(project.Base());
    writer.Set(TwoUnequal());
    ASSERT_EQ(writer.Write(), 1);
    EXPECT_EQ(project.Bytes(".pjs"), Crlf(kTwoUnequalFile));

    // A second object reads the file, so the values can only come from the disk and not from what
    // the writer still holds.
    CStructDataFile reader(project.Base());
    ASSERT_EQ(reader.Read(), 1);
    EXPECT_EQ(reader.FaultyLine(), 0);
    StructDataRecord read;
    reader.Get(read);
    ExpectSame(read, TwoUnequal());
    EXPECT_EQ(read.placementCode, "N");
    EXPECT_EQ(read.countingCode, "MI");
}

// Only the upper-cased first word of the header is compared. Any other first
// line (a plain file after the type changed to two unequal spans) reads as
// cleared values: angle 90, every other number 0, codes as they were; and
// its line 1 is faulty, so that no reader takes the cleared values for a
// frame.
TEST(StructDataFile, HeaderDecidesWhetherTheValuesAreRead) {
    // Everything after the first line end: the header takes 10 characters, so the body starts at
    // index 11. Each case then puts its own first line before it.
    const std::string body = std::string(kTwoUnequalFile).substr(std::string(kTwoUnequalFile).find('\n') + 1);
    struct Case {
        const char* header;
        bool accepted;
    };
    for (const Case c :
         {Case{"ZUMJG V5.0", true}, Case{"zumjg V5.0", true}, Case{"ZUMJG V6.1", true}, Case{"Zumjg", true},
          Case{"  ZUMJG V5.0", true}, Case{"ZUMJGX V5.0", false}, Case{"75,090.00,12000,8000,6000", false}}) {
        SCOPED_TRACE(c.header);
        TempProject project(2, true);
        project.Put(".pjs", Crlf(std::string(c.header) + "\n" + body));
        CStructDataFile file(project.Base());
        // Read returns 1 for a refused header as well, since it tells only that the file was
        // there. A caller has to ask FaultyLine before using the values.
        EXPECT_EQ(file.Read(), 1);
        EXPECT_EQ(file.FaultyLine(), c.accepted ? 0 : 1);
        StructDataRecord read;
        file.Get(read);
        if (c.accepted) {
            ExpectSame(read, TwoUnequal());
        } else {
            ExpectSame(read, StructDataRecord{});
            EXPECT_EQ(read.AF, 90);
            // The codes are empty because nothing was ever Set in this object, not because the
            // refused header cleared them.
            EXPECT_EQ(read.arrangementCode, "");
        }
    }
}

// An empty file, or text of another kind, has no header: line 1 is faulty.
TEST(StructDataFile, FileWithoutHeaderIsRefused) {
    for (const char* text : {"", "\n\n", "\xBD\xE1\xB9\xB9\xB3\xDF\xB4\xE7\n1,2,3\n"}) {
        SCOPED_TRACE(text);
        TempProject project(2, true);
        project.Put(".pjs", text);
        StructDataRecord read;
        // This reader takes the base path without the suffix, unlike ReadPlainStructData, which
        // takes the full file name.
        const DataFileStatus status = ReadStructData(project.Base(), true, read);
        EXPECT_TRUE(status.found);
        EXPECT_EQ(status.faultyLine, 1);
        EXPECT_FALSE(status.Usable());
    }
}

TEST(StructDataFile, MissingFileReadsZeroWithAngle90) {
    TempProject project(2, true);
    CStructDataFile file(project.Base());
    // Old values are put in first, so the test proves that a failed Read replaces them: AF goes
    // from 75.5 to 90, L from 15000 to 0 and HC from 50 to 0.
    StructDataRecord stale = TwoUnequal();
    file.Set(stale);
    EXPECT_EQ(file.Read(), 0);
    StructDataRecord read;
    file.Get(read);
    EXPECT_EQ(read.AF, 90);
    EXPECT_EQ(read.L, 0);
    EXPECT_EQ(read.HC, 0);

    StructDataRecord plain;
    EXPECT_FALSE(ReadPlainStructData(project.Base() + ".pjs", plain).found);
}

// Whole millimetres, the angle zero-padded to six characters.
TEST(StructDataFile, NumberFormats) {
    struct Case {
        double AF, B;
        const char* line1;
    };
    // B rounds to the nearest whole number, 399.6 to 400 and 399.4 to 399. The angle keeps two
    // decimals, so 5 becomes 005.00, while 120.25 already fills the six characters.
    for (const Case c : {Case{90, 12000, "75,090.00,12000,8000,6000\n"}, Case{45.5, 399.6, "75,045.50,400,8000,6000\n"},
                         Case{5, 399.4, "75,005.00,399,8000,6000\n"}, Case{120.25, 0, "75,120.25,0,8000,6000\n"}}) {
        StructDataRecord r = OneSpan();
        r.AF = c.AF;
        r.B = c.B;
        EXPECT_EQ(FormatStructDataLine1(r), c.line1);
    }
}

// The code line: ZB, ZD, HC, placement and counting codes ended by a comma
// or a blank, then the arrangement code up to a blank. It is read whole,
// however long.
TEST(StructDataFile, CodeLineGrammar) {
    struct Case {
        const char* line;
        double ZB, ZD;
        const char *placement, *counting, *arrangement;
    };
    // A doubled comma counts as one separator, and blanks around the arrangement code are dropped.
    // A comma does not end that last code, so "Z0,420" stays in one piece.
    for (const Case c : {
             Case{"150,150,50,Y,Q,Z0", 150, 150, "Y", "Q", "Z0"},
             Case{"150 160 50 N MI ZH", 150, 160, "N", "MI", "ZH"},
             Case{"150,,160,50,Y,Q, XE ", 150, 160, "Y", "Q", "XE"},
             Case{"150,160,50,Y,Q,Z0,420", 150, 160, "Y", "Q", "Z0,420"},
             Case{"0000000000000000000000000000000000000000000150,160,50,N,MI,ZH", 150, 160, "N", "MI", "ZH"},
         }) {
        SCOPED_TRACE(c.line);
        const std::string head = kOneSpanFile;
        TempProject project;
        project.Put(".pjs", Crlf(head.substr(0, head.rfind("150,150")) + c.line + "\n"));
        StructDataRecord r;
        ASSERT_TRUE(ReadPlainStructData(project.Base() + ".pjs", r).Usable());
        EXPECT_EQ(r.ZB, c.ZB);
        EXPECT_EQ(r.ZD, c.ZD);
        EXPECT_EQ(r.HC, 50);
        EXPECT_EQ(r.placementCode, c.placement);
        EXPECT_EQ(r.countingCode, c.counting);
        EXPECT_EQ(ArrangementPosition(r.arrangementCode), ArrangementPosition(c.arrangement));
        EXPECT_EQ(r.arrangementCode, c.arrangement);
    }
}

// A damaged line is reported by its number; the lines before it are kept
// and nothing after it is read.
TEST(StructDataFile, FaultyLineIsReported) {
    struct Case {
        const char* file;
        int faultyLine;
    };
    // A line fails for a value too few or too many, for letters inside a number (3OO), when the
    // file ends before it, and for "inf", which is refused although it names a floating-point
    // value.
    for (const Case c : {
             Case{"75,090.00,12000,8000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,150,50,Y,Q,Z0\n", 1},
             Case{"75,090.00,12000,8000,6000\n600,700,800,0,0,0\n300,300,0,0,300,100\n150,150,50,Y,Q,Z0\n", 2},
             Case{"75,090.00,12000,8000,6000\n600,700,800,0,0,0,0,9\n300,300,0,0,300,100\n150,150,50,Y,Q,Z0\n", 2},
             Case{"75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,3OO,0,0,300,100\n150,150,50,Y,Q,Z0\n", 3},
             Case{"75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n", 3},
             Case{"75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,150,50,Y,Q\n", 4},
             Case{"75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\nx,150,50,Y,Q,Z0\n", 4},
             Case{"75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,inf,50,Y,Q,Z0\n", 4},
         }) {
        SCOPED_TRACE(c.file);
        TempProject project;
        project.Put(".pjs", Crlf(c.file));
        StructDataRecord r;
        const DataFileStatus status = ReadPlainStructData(project.Base() + ".pjs", r);
        EXPECT_TRUE(status.found);
        EXPECT_EQ(status.faultyLine, c.faultyLine);
        EXPECT_EQ(r.B, c.faultyLine > 1 ? 12000 : 0);
        EXPECT_EQ(r.HC, 0);
    }

    TempProject project(2, true);
    project.Put(".pjs", Crlf("ZUMJG V5.0\n75,090.00,12000,8000,6000\n600,700\n"));
    CStructDataFile file(project.Base());
    EXPECT_EQ(file.Read(), 1);
    EXPECT_EQ(file.FaultyLine(), 3);
}

TEST(StructDataFile, CodesAndListPositions) {
    struct Case {
        const char* code;
        int placement, counting, arrangement;
    };
    // Each code goes through all three lookups, so a code of another list counts as unknown.
    // Unknown, empty and lower-case codes get the last position: 1 for placement and counting, 2
    // for arrangement.
    for (const Case c :
         {Case{"Y", 0, 1, 2}, Case{"N", 1, 1, 2}, Case{"MI", 1, 0, 2}, Case{"Q", 1, 1, 2}, Case{"Z0", 1, 1, 0},
          Case{"ZH", 1, 1, 1}, Case{"XE", 1, 1, 2}, Case{"", 1, 1, 2}, Case{"y", 1, 1, 2}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(PlacementPosition(c.code), c.placement);
        EXPECT_EQ(CountingPosition(c.code), c.counting);
        EXPECT_EQ(ArrangementPosition(c.code), c.arrangement);
    }
    struct Back {
        int position;
        const char *placement, *counting, *arrangement;
    };
    // Positions outside a list, such as -1, give its last code, which matches the fallback of the
    // lookups above.
    for (const Back b :
         {Back{0, "Y", "MI", "Z0"}, Back{1, "N", "Q", "ZH"}, Back{2, "N", "Q", "XE"}, Back{-1, "N", "Q", "XE"}}) {
        EXPECT_EQ(PlacementCode(b.position), b.placement);
        EXPECT_EQ(CountingCode(b.position), b.counting);
        EXPECT_EQ(ArrangementCode(b.position), b.arrangement);
    }
}
