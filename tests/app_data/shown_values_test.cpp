#include "core/shown_values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/common/temp_dir.h"

namespace {

// A file of three lines: three reals, two list positions (0 to 2) and four
// reals, the last of which the dialog has no use for (it is read, and named
// when it is no number, but kept nowhere). The members start at -1, the
// dialog's values before it reads.
struct Record {
    double a = -1, b = -1, c = -1;
    int i = -1, j = -1;
    double x = -1, y = -1, z = -1;
};
const char* const kSound = "1,2,3\n0,2\n4,5,6,7\n";

struct Shown {
    Record r;
    ValuesShown shown;
};

Shown Show(const std::string& path, const std::string& bytes, bool lastLineEnded = true) {
    platform::WriteBinaryFile(path, bytes);
    Shown s;
    ShownLayout layout;
    const ValueRange list{0, 2};
    layout.lines = {{{s.r.a}, {s.r.b}, {s.r.c}}, {{s.r.i, list}, {s.r.j, list}},
                    {{s.r.x}, {s.r.y}, {s.r.z}, ShownValue::Dropped()}};
    layout.lastLineEnded = lastLineEnded;
    s.shown = ShowFileValues(path, layout);
    return s;
}

std::vector<double> Values(const Record& r) { return {r.a, r.b, r.c, double(r.i), double(r.j), r.x, r.y, r.z}; }

// The values not read, as "line.position".
std::vector<std::string> NotRead(const ValuesShown& shown) {
    std::vector<std::string> places;
    for (const ShownFault& f : shown.faults)
        if (f.position) places.push_back(std::to_string(f.line) + "." + std::to_string(f.position));
    return places;
}

}  // namespace

// One damage costs only what it damages: each case reads every value it
// can, names (and leaves as the dialog had it) each value it cannot, and
// names the file's line. The damages are those of a file edited by hand, put
// together from two, or cut short by a full disk.
TEST(ShownValues, EachDamageCostsOnlyItself) {
    zum::test::TempDir dir;
    const std::string path = dir.path() + "/data.txt";
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<double> values;
        std::vector<std::string> notRead;
        int fileLine;  // the line the message names first; 0: no message
    };
    const Case cases[] = {
        {"sound", kSound, {1, 2, 3, 0, 2, 4, 5, 6}, {}, 0},
        {"sound, CR LF and blank lines", "1,2,3\r\n\r\n0, 2\r\n  \r\n4 ,5, 6,7\r\n", {1, 2, 3, 0, 2, 4, 5, 6}, {}, 0},
        {"a comma ends a line", "1,2,3,\n0,2\n4,5,6,7\n", {1, 2, 3, 0, 2, 4, 5, 6}, {}, 0},
        {"a word", "1,x,3\n0,2\n4,5,6,7\n", {1, -1, 3, 0, 2, 4, 5, 6}, {"1.2"}, 1},
        {"a list position off its list", "1,2,3\n0,7\n4,5,6,7\n", {1, 2, 3, 0, -1, 4, 5, 6}, {"2.2"}, 2},
        {"a number that is not finite", "1,2,3\n0,2\n4,nan,6,7\n", {1, 2, 3, 0, 2, 4, -1, 6}, {"3.2"}, 3},
        // A value the dialog has no use for is named all the same.
        {"a word where the dialog has no use", "1,2,3\n0,2\n4,5,6,x\n", {1, 2, 3, 0, 2, 4, 5, 6}, {"3.4"}, 3},
        // A line too many, wherever it stands, is passed over; the others
        // are read (of two equal lines, either one).
        {"a line too many at the end", std::string(kSound) + "1,2,3\n", {1, 2, 3, 0, 2, 4, 5, 6}, {}, 4},
        {"a line too many after line 1", "1,2,3\n1,2,3\n0,2\n4,5,6,7\n", {1, 2, 3, 0, 2, 4, 5, 6}, {}, 2},
        {"a foreign line after line 2", "1,2,3\n0,2\n9,9,9,9,9,9\n4,5,6,7\n", {1, 2, 3, 0, 2, 4, 5, 6}, {}, 3},
        {"a line doubled", "1,2,3\n0,2\n0,2\n4,5,6,7\n", {1, 2, 3, 0, 2, 4, 5, 6}, {}, 3},
        // Cut in a value: the value may be cut too; nothing after it exists.
        {"cut in line 1", "1,2,3", {1, 2, -1, -1, -1, -1, -1, -1}, {"1.3", "2.1", "2.2", "3.1", "3.2", "3.3", "3.4"}, 1},
        {"cut after a comma", "1,2,3\n0,", {1, 2, 3, 0, -1, -1, -1, -1}, {"2.2", "3.1", "3.2", "3.3", "3.4"}, 2},
        {"cut between CR and LF", "1,2,3\r\n0,2\r\n4,5,6,7\r", {1, 2, 3, 0, 2, 4, 5, 6}, {}, 0},
        {"a line end missing", "1,2,3\n0,2\n4,5,6,7", {1, 2, 3, 0, 2, 4, 5, 6}, {"3.4"}, 3},
        {"cut after a blank", "1,2,3\n0,2\n4,5,6 ", {1, 2, 3, 0, 2, 4, 5, 6}, {"3.4"}, 3},
        // A line that ends as written but lost a value or a comma: what
        // follows the damage is placed from the line's end.
        {"a value lost after a word", "1,2,3\n0,2\nx,6,7\n", {1, 2, 3, 0, 2, -1, -1, 6}, {"3.1", "3.2"}, 3},
        {"two values run together", "1 2,3\n0,2\n4,5,6,7\n", {-1, -1, 3, 0, 2, 4, 5, 6}, {"1.1", "1.2"}, 1},
        {"a value too many", "1,2,3,9\n0,2\n4,5,6,7\n", {1, 2, 3, 0, 2, 4, 5, 6}, {}, 1},
        {"lines missing", "1,2,3\n", {1, 2, 3, -1, -1, -1, -1, -1}, {"2.1", "2.2", "3.1", "3.2", "3.3", "3.4"}, 2},
        {"empty", "", std::vector<double>(8, -1), {"1.1", "1.2", "1.3", "2.1", "2.2", "3.1", "3.2", "3.3", "3.4"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Shown s = Show(path, c.bytes);
        EXPECT_TRUE(s.shown.read);
        EXPECT_EQ(Values(s.r), c.values);
        EXPECT_EQ(NotRead(s.shown), c.notRead);
        if (c.fileLine == 0) {
            EXPECT_EQ(s.shown.message, "");
            continue;
        }
        const std::string named = "第" + std::to_string(c.fileLine) + "行";
        EXPECT_NE(s.shown.message.find(named), std::string::npos) << s.shown.message;
        EXPECT_NE(s.shown.message.find(c.notRead.empty() ? kExtraLineClosing : kNotReadClosing), std::string::npos)
            << s.shown.message;
        // The first value not read is the one to mark.
        if (!c.notRead.empty()) {
            EXPECT_EQ(std::to_string(s.shown.line) + "." + std::to_string(s.shown.position), c.notRead[0]);
        }
    }
}

// The message names each line of the file once, with what is wrong there;
// one line is named in the heading.
TEST(ShownValues, MessageNamesEachLine) {
    zum::test::TempDir dir;
    const std::string path = dir.path() + "/data.txt";
    const Shown one = Show(path, "1,x,3\n0,2\n4,5,6,7\n");
    EXPECT_EQ(one.shown.message, "数据文件第1行无法识别：\n" + platform::NativePath(path) +
                                     "\n第2个数“x”不是数。\n" + kNotReadClosing);
    const Shown two = Show(path, "1,x,3\n0,2\n4,5,6,7\n1,2\n");
    EXPECT_EQ(two.shown.message, "数据文件有2行无法识别：\n" + platform::NativePath(path) +
                                     "\n第1行：第2个数“x”不是数。\n第4行：" + kLineExtraDetail + "。\n" +
                                     kNotReadClosing);
    // A missing line is named once for all its values.
    const Shown cut = Show(path, "1,2,3\n0,2\n");
    EXPECT_EQ(cut.shown.message, "数据文件第3行无法识别：\n" + platform::NativePath(path) + "\n" +
                                     kLineMissingDetail + "。\n" + kNotReadClosing);
}

// A file whose last line has no line end by its format ("zum.KJ") is not
// cut there, unless that line lacks values; a missing file reads nothing and says nothing; a folder in its
// place reads nothing and says that it cannot be read.
TEST(ShownValues, FileWithoutLastLineEndMissingOrUnreadable) {
    zum::test::TempDir dir;
    const std::string path = dir.path() + "/data.txt";
    const Shown open = Show(path, "1,2,3\n0,2\n4,5,6,7", false);
    EXPECT_EQ(Values(open.r), (std::vector<double>{1, 2, 3, 0, 2, 4, 5, 6}));
    EXPECT_EQ(open.shown.message, "");
    // Such a line that lacks values was cut all the same.
    const Shown cut = Show(path, "1,2,3\n0,2\n4,5", false);
    EXPECT_EQ(Values(cut.r), (std::vector<double>{1, 2, 3, 0, 2, 4, -1, -1}));
    EXPECT_EQ(NotRead(cut.shown), (std::vector<std::string>{"3.2", "3.3", "3.4"}));

    Record r;
    ShownLayout layout;
    layout.lines = {{{r.a}}};
    const ValuesShown missing = ShowFileValues(dir.path() + "/none.txt", layout);
    EXPECT_FALSE(missing.read);
    EXPECT_EQ(missing.message, "");
    std::filesystem::create_directory(dir.path() + "/folder.txt");
    const ValuesShown folder = ShowFileValues(dir.path() + "/folder.txt", layout);
    EXPECT_FALSE(folder.read);
    EXPECT_EQ(folder.message, ReadFailedMessage(dir.path() + "/folder.txt"));
    EXPECT_EQ(r.a, -1);
}

// An older form of a line (fewer values) and an older file (fewer lines)
// leave the values they lack as they were, without a word; cut, they are
// named.
TEST(ShownValues, OlderLinesAndFiles) {
    zum::test::TempDir dir;
    const std::string path = dir.path() + "/data.txt";
    Record r;
    ShownLayout layout;
    layout.lines = {{{r.a}, {r.b}, {r.c}}, {{r.x}, {r.y}}};
    layout.olderLine = 1;
    layout.olderCount = 2;
    layout.olderLines = 1;
    platform::WriteTextFile(path, "1,2\n");
    ValuesShown shown = ShowFileValues(path, layout);
    EXPECT_EQ(std::vector<double>({r.a, r.b, r.c, r.x, r.y}), std::vector<double>({1, 2, -1, -1, -1}));
    EXPECT_EQ(shown.message, "");
    platform::WriteBinaryFile(path, "1,2");
    shown = ShowFileValues(path, layout);
    EXPECT_EQ(NotRead(shown), (std::vector<std::string>{"1.2", "1.3", "2.1", "2.2"}));
}

// A layout with a header reads nothing of a file without it (a file of
// another layout), and says so on line 1.
TEST(ShownValues, HeaderOfTheLayout) {
    zum::test::TempDir dir;
    const std::string path = dir.path() + "/data.txt";
    Record r;
    ShownLayout layout;
    layout.lines = {{{r.a}, {r.b}}};
    layout.header = "ZUMJG";
    layout.headerMissing = "no header";
    platform::WriteTextFile(path, "zumjg V5.0\n1,2\n3,4\n");
    ValuesShown shown = ShowFileValues(path, layout);
    EXPECT_EQ(r.a, 1);
    EXPECT_EQ(r.b, 2);
    EXPECT_NE(shown.message.find("第3行"), std::string::npos);
    r = Record{};
    platform::WriteTextFile(path, "1,2\n");
    shown = ShowFileValues(path, layout);
    EXPECT_FALSE(shown.read);
    EXPECT_EQ(r.a, -1);
    EXPECT_EQ(shown.message, FaultyLineMessage(path, 1, "no header"));
}
