// The rebar design files byte for byte: text with CR LF line ends, the
// long-frame flag without one.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_file_lines.h"
#include "design/rebar_design.h"
#include "design/rebar_design_files.h"
#include "platform/file_system.h"
#include "tests/design/design_project.h"
#include "tests/support/refused_line.h"

using namespace zum::design;

namespace {

RebarDiameters Diameters(const std::array<int, 15>& values) {
    RebarDiameters d;
    d.SetValues(values);
    return d;
}

const std::array<int, 15> kOneSpanDefaults = {8, 10, 10, 10, 10, 10, 16, 18, 16, 14, 14, 14, 14, 14, 14};
const std::array<int, 15> kThreeSpanDefaults = {8, 10, 10, 10, 10, 10, 25, 25, 22, 22, 22, 22, 22, 18, 18};

AuxCounts Counts(std::initializer_list<std::pair<int, int>> marks) {
    AuxCounts counts{};
    for (const auto& [mark, count] : marks) counts[mark - kFirstAuxMark] = count;
    return counts;
}

// A plain structure file of the given frame length.
std::string StructureOfLength(int spans, const char* length) {
    std::string text = PlainStructure(spans);
    const size_t first = text.find(',', text.find(',', text.find(',') + 1) + 1) + 1;
    text.replace(first, text.find(',', first) - first, length);
    return text;
}

// Writes the files on the structure data as the design dialog reads them
// when it opens: none when the plain file is missing.
RebarDesignFilesResult WriteFiles(const RebarDiameters& diameters, AuxCounts counts, int spans) {
    RebarDesign design;
    return WriteRebarDesignFiles(diameters, counts, spans, design.ReadStructureData() ? &design.m_structure : nullptr);
}

}  // namespace

TEST(RebarDesignFiles, NamesBySpanCount) {
    EXPECT_EQ(RebarDiameterFileName(3), "3ddd.txt");
    EXPECT_EQ(RebarDiameterListFileName(3), "3dss.txt");
    EXPECT_EQ(AuxBarCountFileName(2), "2fgs.txt");
    EXPECT_EQ(AuxBarFileName(4), "4fjs.txt");
}

// The distinct diameters, largest first, each once.
TEST(RebarDesignFiles, DiameterList) {
    struct Case {
        int spans;
        std::array<int, 15> values;
        const char* list;
    };
    const Case kCases[] = {
        {1, kOneSpanDefaults, "5\n18, 16, 14, 10, 8\n"},
        {3, kThreeSpanDefaults, "5\n25, 22, 18, 10, 8\n"},
        // A stirrup of 12 over distribution bars of 10: 10 is appended behind it.
        {2, {12, 10, 10, 10, 10, 10, 20, 22, 20, 20, 20, 20, 20, 20, 20}, "4\n22, 20, 12, 10\n"},
        {4, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}, "1\n20\n"},
        // One span leaves out the middle-wall auxiliary bar, which it has not.
        {1, {8, 10, 10, 10, 10, 10, 16, 18, 16, 14, 14, 14, 14, 14, 40}, "5\n18, 16, 14, 10, 8\n"},
        {2, {8, 10, 10, 10, 10, 10, 16, 18, 16, 14, 14, 14, 14, 14, 40}, "6\n40, 18, 16, 14, 10, 8\n"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(FormatRebarDiameterList(DistinctDiameters(Diameters(c.values), c.spans)), c.list);
}

TEST(RebarDesignFiles, OneSpanDefaultsOfAShortFrame) {
    TempProject project(1);
    project.WriteBeside(".pjs", StructureOfLength(1, "6000"));
    const auto result = WriteFiles(Diameters(kOneSpanDefaults), AuxCounts{}, 1);
    EXPECT_EQ(result.status, RebarDesignFilesResult::kWritten);
    EXPECT_EQ(project.Bytes("1ddd.txt"), "8, 10, 10, 10, 10, 10\r\n16, 18, 16\r\n14, 14, 14, 14, 14, 14\r\n");
    EXPECT_EQ(project.Bytes("1dss.txt"), "5\r\n18, 16, 14, 10, 8\r\n");
    EXPECT_EQ(project.Bytes("1fgs.txt"), "0\r\n");
    EXPECT_TRUE(project.Exists("1fjs.txt"));
    EXPECT_EQ(project.Bytes("1fjs.txt"), "");
    EXPECT_EQ(project.Bytes(".fjg"), "0");   // 6000 itself is not long
}

// A frame longer than 6000 mm gets one more bar of its long-frame marks in
// the files; the marks follow their numbers, not the order of choice.
TEST(RebarDesignFiles, LongFramesAndMarkOrder) {
    struct Case {
        int spans;
        bool unequal;
        const char* length;
        AuxCounts counts;
        const char* flag;
        const char* countFile;
        const char* barFile;
    };
    const Case kCases[] = {
        {2, false, "6500", {}, "1", "2\r\n", "G291\r\nG351\r\n"},
        {2, true, "6500", {}, "1", "2\r\n", "G291\r\nG351\r\n"},
        {1, false, "9000", Counts({{25, 1}, {22, 2}}), "1", "2\r\n", "G222\r\nG251\r\n"},
        {3, false, "30000", Counts({{45, 12}, {31, 1}}), "1", "3\r\n", "G312\r\nG361\r\nG4512\r\n"},
        {4, false, "40000", Counts({{53, 1}}), "1", "5\r\n", "G321\r\nG351\r\nG391\r\nG421\r\nG531\r\n"},
        {4, false, "6000", Counts({{53, 1}, {29, -1}}), "0", "2\r\n", "G29-1\r\nG531\r\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans, " << c.length << (c.unequal ? " unequal" : ""));
        TempProject project(c.spans, c.unequal);
        if (c.unequal)
            project.WriteBeside(".pjs", std::string("ZUMJG V5.0\n75,090.00,12000,") + c.length +
                                            ",7000\n800,900,800,900,800,600,800,0,0,0,0\n"
                                            "600,200,600,200,400,150,400,150\n100,150,35,Y,MI,Z0\n");
        else
            project.WriteBeside(".pjs", StructureOfLength(c.spans, c.length));
        const auto result = WriteFiles(Diameters(kThreeSpanDefaults), c.counts, c.spans);
        EXPECT_EQ(result.status, RebarDesignFilesResult::kWritten);
        EXPECT_EQ(project.Bytes(".fjg"), c.flag);
        EXPECT_EQ(project.Bytes(AuxBarCountFileName(c.spans)), c.countFile);
        EXPECT_EQ(project.Bytes(AuxBarFileName(c.spans)), c.barFile);
    }
}

// Without plain structure data the diameters are written and nothing else;
// a missing versioned file counts as a frame of length 0.
TEST(RebarDesignFiles, MissingStructureData) {
    {
        TempProject project(2);
        project.WriteBeside(".fjg", "1");
        platform::WriteTextFile("2fjs.txt", "G301\n");
        const auto result = WriteFiles(Diameters(kThreeSpanDefaults), Counts({{31, 1}}), 2);
        EXPECT_EQ(result.status, RebarDesignFilesResult::kNoStructureData);
        EXPECT_TRUE(project.Exists("2ddd.txt"));
        EXPECT_TRUE(project.Exists("2dss.txt"));
        EXPECT_FALSE(project.Exists("2fgs.txt"));
        EXPECT_EQ(project.Bytes("2fjs.txt"), "G301\r\n");
        EXPECT_EQ(project.Bytes(".fjg"), "1");
    }
    TempProject project(2, true);
    const auto result = WriteFiles(Diameters(kThreeSpanDefaults), AuxCounts{}, 2);
    EXPECT_EQ(result.status, RebarDesignFilesResult::kWritten);
    EXPECT_EQ(project.Bytes(".fjg"), "0");
}

// A file that cannot be written stops the writing there and is named.
TEST(RebarDesignFiles, UnwritableFileStopsTheWriting) {
    TempProject project(1);
    project.WriteBeside(".pjs", StructureOfLength(1, "9000"));
    std::filesystem::create_directory("1fgs.txt");   // in the way of the count file
    const auto result = WriteFiles(Diameters(kOneSpanDefaults), Counts({{22, 1}}), 1);
    EXPECT_EQ(result.status, RebarDesignFilesResult::kWriteFailed);
    EXPECT_EQ(result.failedFile, "1fgs.txt");
    EXPECT_EQ(project.Bytes(".fjg"), "1");
    EXPECT_FALSE(project.Exists("1fjs.txt"));
}

// The readers accept the drawings' comma-only layout; a line that is no
// mark and count is damage, and the counts stay as they were.
TEST(RebarDesignFiles, ReadersOfAnEarlierDesign) {
    TempProject project(3);
    RebarDiameters d;
    EXPECT_FALSE(ReadRebarDiameterFile(3, d));
    platform::WriteTextFile("3ddd.txt", "8,10,12,14,10,10\n25,28,22\n22,22,20,20,18,16\n");
    EXPECT_TRUE(ReadRebarDiameterFile(3, d));
    EXPECT_EQ(d.Values(), (std::array<int, 15>{8, 10, 12, 14, 10, 10, 25, 28, 22, 22, 22, 20, 20, 18, 16}));

    AuxCounts counts{};
    counts[0] = 7;
    EXPECT_FALSE(ReadAuxBarFile(3, counts));
    // CR LF or LF; a mark directly followed by its count.
    platform::WriteBinaryFile("3FJS.TXT", "G4512\r\nG301\nN301\nG2\n\nG222\n");
    std::string fault;
    EXPECT_FALSE(ReadAuxBarFile(3, counts, &fault));
    // Named by its path, as the engineer finds it, with the word that is no
    // mark and count.
    EXPECT_EQ(fault, FaultyLineMessage(platform::GetCurrentDirectory() + "/3fjs.txt", 3,
                                       "“N301”应为辅助钢筋号加根数（如 G224）"));
    EXPECT_EQ(counts[0], 7);
    platform::WriteBinaryFile("3FJS.TXT", "G4512\r\nG301\n\nG222\n");
    EXPECT_TRUE(ReadAuxBarFile(3, counts));
    EXPECT_EQ(counts, Counts({{22, 2}, {30, 1}, {45, 12}}));

    // A missing flag is 0; a damaged or unreadable one is named, never
    // taken silently as 0 (the dialog would add the long-frame bars again).
    fault.clear();
    EXPECT_EQ(ReadLongFrameFlag(&fault), 0);
    EXPECT_EQ(fault, "");
    for (const char* damaged : {"x", "2", "1,1", "4294967297"}) {
        SCOPED_TRACE(damaged);
        project.WriteBeside(".fjg", damaged);
        fault.clear();
        EXPECT_EQ(ReadLongFrameFlag(&fault), 0);
        EXPECT_TRUE(IsRefusalOf(fault, project.Base() + ".fjg", 1)) << fault;
    }
    project.Remove(".fjg");
    std::filesystem::create_directory(project.Base() + ".fjg");
    fault.clear();
    EXPECT_EQ(ReadLongFrameFlag(&fault), 0);
    EXPECT_EQ(fault, ReadFailedMessage(project.Base() + ".fjg"));
    std::filesystem::remove(project.Base() + ".fjg");
    project.WriteBeside(".fjg", "1");
    fault.clear();
    EXPECT_EQ(ReadLongFrameFlag(&fault), 1);
    EXPECT_EQ(fault, "");
}
