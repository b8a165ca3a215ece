#include "core/data_file_lines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/common/temp_dir.h"

// Numbers of a data line: exactly the fields asked for, integers where the
// format has "%d", finite reals; a damaged line fails instead of giving zeros.
TEST(DataFileLines, ParsesExactlyTheFieldsAskedFor) {
    struct Case {
        const char* line;
        const char* kinds;
        bool ok;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"1,2.5,-3", "dff", true, {1, 2.5, -3}},
        {" 1 , 2.5 ,-3 ", "dff", true, {1, 2.5, -3}},
        {"1,2.5", "dff", false, {}},      // a field missing
        {"1,2.5,3,4", "dff", false, {}},  // a field too many
        {"1.5,2,3", "dff", false, {}},    // a real where an integer belongs
        {"1,,3", "dff", false, {}},       // an empty field
        {"1,2x,3", "dff", false, {}},     // trailing characters
        {"1,nan,3", "dff", false, {}},    // not finite
        {"1,inf,3", "dff", false, {}},
        {"1,1e999,3", "dff", false, {}},  // overflows to infinity
        {"", "f", false, {}},
        {"2000.000000", "f", true, {2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<double> values;
        EXPECT_EQ(ParseNumberLine(c.line, c.kinds, values), c.ok);
        if (c.ok) {
            EXPECT_EQ(values, c.values);
        }
    }
}

TEST(DataFileLines, LeadingFieldsIgnoreWhatFollows) {
    std::vector<double> values;
    EXPECT_TRUE(ParseLeadingNumbers("1,2,3,x,y", "dd", values));
    EXPECT_EQ(values, (std::vector<double>{1, 2}));
    EXPECT_TRUE(ParseLeadingNumbers("1,2", "dd", values));
    EXPECT_FALSE(ParseLeadingNumbers("1;2", "dd", values));
}

// A data file that cannot be written says why, on a line of its own after
// the message, by the rule the drawings and the analysis follow: a folder in
// its place, a folder that takes no file (one that grants nobody writing),
// a file marked read-only, a full disk (less than twice the drawings' bound
// free); nothing more where the file system tells nothing. Once the message
// said only that the data were not saved.
TEST(DataFileLines, AFileNotWrittenSaysWhy) {
    zum::test::TempDir dir;
    const std::string path = dir.path() + "/bridge.cl";
    const std::string message = platform::StrFormat("无法写入数据文件：\n%s\n数据没有保存。", path.c_str());
    constexpr unsigned long long kRoomy = ~0ull, kFull = 1ull << 20;
    EXPECT_EQ(WithNotWrittenCause(message, path, kRoomy), message);
    EXPECT_EQ(WithNotWrittenCause(message, path, kFull), message + "\n" + kDataDiskFull);
    platform::WriteBinaryFile(path, "earlier");
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(WithNotWrittenCause(message, path, kRoomy), message + "\n" + kDataFileReadOnly);
    ::chmod(path.c_str(), 0644);
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(WithNotWrittenCause(message, path, kRoomy), message + "\n" + kDataFolderNotWritable);
    ::chmod(dir.path().c_str(), 0755);
    platform::RemoveFile(path);
    ::mkdir(path.c_str(), 0755);
    EXPECT_EQ(WithNotWrittenCause(message, path, kRoomy), message + "\n" + kDataFileIsFolder);
    // The data dialogs' message: the file, that nothing was saved, and why.
    EXPECT_EQ(WriteFailedMessage(path), message + "\n" + kDataFileIsFolder);
    ::rmdir(path.c_str());
}
