// A run of the analysis that fails leaves no result that could pass for the
// current one, and every work file that cannot be written or read stops the
// run with one message naming it, never followed by the closing message.
// The project is the sample one-span frame with the smallest mesh (130
// nodes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "fem/analysis_messages.h"
#include "fem/fem_model.h"
#include "fem/mesh_division_check.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/support/sample_project.h"
#include "tests/support/refused_line.h"
#include "tests/support/script_text.h"

namespace {

using platform::StrFormat;

const char* const kResults[] = {".abs", ".bbs", ".cbs", "dgaga.abs", "dgagb.abs"};

// The stop over a work file that could not be written, with its cause.
std::string NotWritten(const char* name, const char* cause) {
    return StrFormat(kWorkFileNotWritten, name) + "\n" + cause;
}

// The stop over an earlier result that could not be removed, with its cause.
std::string NotRemoved(const std::string& path, const char* cause) {
    return StrFormat(kResultNotRemoved, path.c_str()) + "\n" + cause;
}

// The stop over the calculation report, which the last stage writes.
const char* const kReportNotWritten = "无法写入文件wdg10,程序将中断！";

class AnalysisFailures : public testing::Test {
protected:
    AnalysisFailures() : project(1) {
        SampleProject().WriteTo(project);
        project.WriteBeside(".dfs", "4,5,8,0");
        EXPECT_TRUE(model.GenerateMesh(true));
        EXPECT_EQ(model.nodeCount, 130);
    }

    // Runs the whole analysis and returns the messages it showed; expected
    // is the only message the run may show.
    std::vector<std::string> Run(const std::string& expected) {
        platform::HeadlessHost host;
        // The closing message goes on with the sections whose principal
        // tension passes an allowable, where there are any.
        host.Script("message " + (expected == kAnalysisFinished ? "\"" + expected + "*\"" : ScriptText(expected)) + "\n");
        model.RunAnalysis();
        EXPECT_TRUE(host.Finished()) << host.Error();
        return host.Messages();
    }
    int ResultsLeft() const {
        int left = 0;
        for (const char* name : kResults) left += project.Exists(name) ? 1 : 0;
        return left;
    }

    TempProject project;
    CFemModel model;
};

}  // namespace

// A complete run writes all five results; a later run that stops puts the
// earlier results back as they were, with the record of the data they came
// from, whether it stops at the first stage or in the section design after
// the envelope files would have been begun: no half-made result is left,
// nothing of the earlier run is lost, and the record tells every command
// whether the results still fit the data.
TEST_F(AnalysisFailures, AFailedRunKeepsTheEarlierResults) {
    const std::vector<std::string> messages = Run(kAnalysisFinished);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(kAnalysisFinished, 0), 0u);
    EXPECT_EQ(ResultsLeft(), 5);
    std::vector<std::string> earlier;
    for (const char* name : kResults) earlier.push_back(project.Bytes(name));
    const std::string record = project.Bytes("dginput");
    auto expectEarlier = [&] {
        EXPECT_EQ(ResultsLeft(), 5);
        for (size_t i = 0; i < earlier.size(); ++i) EXPECT_EQ(project.Bytes(kResults[i]), earlier[i]) << kResults[i];
        EXPECT_EQ(project.Bytes("dginput"), record);
        for (const auto& entry : std::filesystem::directory_iterator("."))
            EXPECT_NE(entry.path().extension(), ".zumkeep") << entry.path();
    };

    // Allowable steel stress 1 kg/cm2: no bar serves the first element.
    std::string ds16;
    ASSERT_TRUE(platform::ReadTextFile("DS16", ds16));
    const std::string designData = ds16;
    ds16.replace(0, ds16.find(','), "1.0");
    ASSERT_TRUE(platform::WriteTextFile("DS16", ds16));
    // The stop names what to change: the top slab's thickness, by its label.
    Run(std::string("上缘第1个控制截面的第1个单元的") + "受力筋应力超过容许应力！\n\n请核查数据\n\n" +
        "该截面为顶板第2排单元，单元厚 80 cm。第1组内力（主力）下，最粗的 40 mm 钢筋 18 根时钢筋应力 4.12 MPa > "
        "容许应力 0.10 MPa。\n请在“结构尺寸数据”中加大“框架顶板厚(D1)”，或核查荷载、材料数据。");
    expectEarlier();
    EXPECT_TRUE(project.Exists("wdg10"));

    ASSERT_TRUE(platform::WriteTextFile("DS16", designData));
    Run(kAnalysisFinished);
    EXPECT_EQ(ResultsLeft(), 5);
    project.Remove("DS5");
    Run(kDs5Missing);
    expectEarlier();
}

// Each work file of the run, and each result file, blocked by a folder of
// its name: one message naming it, no closing message, no result left.
TEST_F(AnalysisFailures, EveryBlockedFileStopsTheRun) {
    const char* const kWorkFiles[] = {"dgzb",  "wdg1",  "dgaoa11", "dgaoa01", "dgncnn", "dgaoa22", "dgaoa33",
                                      "dgaoa34", "wdg2", "dgeoe11", "wdg3",   "dgesk",  "wdg4",    "dgesb",
                                      "dgeba", "wdg5",  "dgrw2",   "wdg6",    "wdg7",   "dgrw3",   "dgrw4",
                                      "wdg8",  "dgrw5", "wdg9",    "dgrw6",   "dgrw7"};
    struct Case {
        std::string blocked;   // in the project folder, or beside it with a leading '.'
        std::string message;
        bool result;           // the folder then stands where a result would
    };
    std::vector<Case> cases;
    for (const char* name : kWorkFiles) cases.push_back({name, NotWritten(name, kWorkFileIsFolder), false});
    cases.push_back({"wdg10", std::string(kReportNotWritten) + "\n" + kWorkFileIsFolder, false});
    for (const char* name : kResults) {
        const std::string path = name[0] == '.' ? g_projectBasePath + name : std::string(name);
        cases.push_back({name, NotRemoved(path, kWorkFileIsFolder), true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        const std::string path = c.blocked[0] == '.' ? g_projectBasePath + c.blocked : c.blocked;
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        EXPECT_EQ(Run(c.message), std::vector<std::string>{c.message});
        EXPECT_EQ(ResultsLeft(), c.result ? 1 : 0);
        std::filesystem::remove(path);
    }
    // Unblocked, the same project runs through.
    Run(kAnalysisFinished);
    EXPECT_EQ(ResultsLeft(), 5);
}

// A run that stops puts back every file it began to write, with the
// earlier results and their record: after a complete run every such file is
// given an earlier content of its own, then one file of the run is blocked
// (a folder in its place, or a file marked read-only) and the run must
// leave every other file byte for byte as it was. Once "wdg2" was left cut
// short when "dgeoe11" could not be written. A result file marked
// read-only is not replaced: the run stops at once, naming it.
TEST_F(AnalysisFailures, AStoppedRunPutsBackEveryFileItBegan) {
    Run(kAnalysisFinished);
    const std::vector<std::string> runFiles = {
        "dgzb",  "wdg1",  "dgaoa11", "dgaoa01", "dgncnn", "dgaoa22", "dgaoa33", "dgaoa34", "wdg2",
        "dgeoe11", "wdg3", "dgesk",  "wdg4",    "dgesb",  "dgeba",   "wdg5",    "dgrw2",   "wdg6",
        "wdg7",  "dgrw3", "dgrw4",   "wdg8",    "dgrw5",  "wdg9",    "dgrw6",   "dgrw7",   "wdg10",   "dginput",
        ".abs",  ".bbs",  ".cbs",    "dgaga.abs", "dgagb.abs"};
    for (const std::string& name : runFiles) project.Put(name, "earlier " + name);
    enum class Block { Folder, ReadOnly };
    struct Case {
        const char* file;
        Block block;
        std::string message;
    };
    const std::string abs = g_projectBasePath + ".abs";
    const Case cases[] = {
        {"dgeoe11", Block::Folder, NotWritten("dgeoe11", kWorkFileIsFolder)},
        {"dgeoe11", Block::ReadOnly, NotWritten("dgeoe11", kWorkFileReadOnly)},
        {"wdg1", Block::Folder, NotWritten("wdg1", kWorkFileIsFolder)},
        {"dgesb", Block::ReadOnly, NotWritten("dgesb", kWorkFileReadOnly)},
        {"wdg6", Block::Folder, NotWritten("wdg6", kWorkFileIsFolder)},
        {"dgrw5", Block::Folder, NotWritten("dgrw5", kWorkFileIsFolder)},
        {"dgrw6", Block::ReadOnly, NotWritten("dgrw6", kWorkFileReadOnly)},
        {"dgrw7", Block::Folder, NotWritten("dgrw7", kWorkFileIsFolder)},
        {"wdg10", Block::Folder, std::string(kReportNotWritten) + "\n" + kWorkFileIsFolder},
        {"wdg10", Block::ReadOnly, std::string(kReportNotWritten) + "\n" + kWorkFileReadOnly},
        {".abs", Block::ReadOnly, NotRemoved(abs, kWorkFileReadOnly)},
        {"dgagb.abs", Block::ReadOnly, NotRemoved("dgagb.abs", kWorkFileReadOnly)},
    };
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                          std::filesystem::perms::others_read;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.block == Block::Folder ? " folder" : " read-only"));
        const std::string path = c.file[0] == '.' ? g_projectBasePath + c.file : std::string(c.file);
        if (c.block == Block::Folder) {
            project.Remove(c.file);
            project.Block(c.file);
        } else {
            std::filesystem::permissions(path, readOnly);
        }
        EXPECT_EQ(Run(c.message), std::vector<std::string>{c.message});
        for (const std::string& name : runFiles) {
            if (name == c.file && c.block == Block::Folder) continue;
            EXPECT_EQ(project.Bytes(name), "earlier " + name) << name;
        }
        if (c.block == Block::ReadOnly) {
            EXPECT_EQ(std::filesystem::status(path).permissions(), readOnly);
        }
        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            EXPECT_TRUE(entry.path().extension() != ".zumkeep" && entry.path().extension() != ".zumtmp")
                << entry.path();
        }
        if (c.block == Block::Folder)
            std::filesystem::remove(path);
        else
            std::filesystem::permissions(path, readOnly | std::filesystem::perms::owner_write);
        project.Put(c.file, std::string("earlier ") + c.file);
    }
}

// A work file that cannot be written says why where the file system tells:
// a folder in its place, a project folder that takes no file (one that
// grants nobody writing is read-only for every user), a file marked
// read-only, or a full disk, told as the drawings tell it (less than 64 MB
// free after the failed write gave back what it had written). Otherwise the
// stop names the file alone.
TEST_F(AnalysisFailures, AWorkFileNotWrittenSaysWhy) {
    const unsigned long long MB = 1ull << 20;
    enum class Block { None, Folder, ReadOnlyFile, ReadOnlyFolder };
    struct Case {
        Block block;
        unsigned long long freeBytes;
        const char* cause;  // none: the file alone
    };
    const Case cases[] = {
        {Block::None, ~0ull, nullptr},         {Block::None, 64 * MB, nullptr},
        {Block::None, 64 * MB - 1, kWorkDiskFull}, {Block::None, 0, kWorkDiskFull},
        {Block::Folder, 0, kWorkFileIsFolder}, {Block::ReadOnlyFile, ~0ull, kWorkFileReadOnly},
        {Block::ReadOnlyFolder, 0, kWorkFolderNotWritable},
    };
    const auto folder = std::filesystem::current_path();
    const auto folderPerms = std::filesystem::status(folder).permissions();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.block) * 1000 + static_cast<int>(c.freeBytes >> 20));
        project.Remove("dgeba");
        if (c.block == Block::Folder) project.Block("dgeba");
        if (c.block == Block::ReadOnlyFile) {
            project.Put("dgeba", "earlier dgeba");
            std::filesystem::permissions("dgeba", std::filesystem::perms::owner_read);
        }
        if (c.block == Block::ReadOnlyFolder) std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                                                                       std::filesystem::perms::owner_exec);
        const std::string message = WorkFileNotWrittenMessage("dgeba", c.freeBytes);
        std::filesystem::permissions(folder, folderPerms);
        EXPECT_EQ(message, c.cause ? NotWritten("dgeba", c.cause) : StrFormat(kWorkFileNotWritten, "dgeba"));
        if (c.block == Block::ReadOnlyFile) std::filesystem::permissions("dgeba", std::filesystem::perms::owner_all);
        std::filesystem::remove("dgeba");
    }
}

// An earlier result that cannot be removed says why, and so does the report
// or a result file that cannot be written: the cause a work file gives.
// Removing takes no space, so a full disk is never given for a removal.
// (A run stopped by a folder or a read-only result is tested above.)
TEST_F(AnalysisFailures, AResultNotRemovedOrWrittenSaysWhy) {
    Run(kAnalysisFinished);
    // ".abs" lies beside the project's work files, in the folder of its base path.
    const std::string abs = g_projectBasePath + ".abs";
    const auto folder = std::filesystem::path(abs).parent_path();
    const auto folderPerms = std::filesystem::status(folder).permissions();
    EXPECT_EQ(FileNotWrittenMessage(kResultNotRemoved, abs, kRemovalNeedsNoSpace), StrFormat(kResultNotRemoved, abs.c_str()));
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string message = FileNotWrittenMessage(kResultNotRemoved, abs, kRemovalNeedsNoSpace);
    std::filesystem::permissions(folder, folderPerms);
    EXPECT_EQ(message, NotRemoved(abs, kWorkFolderNotWritable));
    // A result file that stands free: only a full disk would be its cause.
    const char* const format = "无法写入文件%s,程序将中断！";
    EXPECT_EQ(FileNotWrittenMessage(format, "wdg10", 0), std::string(kReportNotWritten) + "\n" + kWorkDiskFull);
    EXPECT_EQ(FileNotWrittenMessage(format, "wdg10", kRemovalNeedsNoSpace), kReportNotWritten);
}

// Each stage, run alone after a complete run, stops with one message when a
// file it reads is missing or cut short; a file read through the checked
// reader names the line where its values stop.
TEST_F(AnalysisFailures, EveryStageStopsOnAFileItCannotRead) {
    Run(kAnalysisFinished);
    using Stage = int (CFemModel::*)();
    struct Case {
        Stage stage;
        const char* file;
        bool cutShort;   // half of it kept instead of none
        const char* message;   // null: the checked reader's, naming the line where the values stop
    };
    // Later stages first: a stage that stops may leave its own files cut
    // short, and those are what the later stages read.
    const Case cases[] = {
        {&CFemModel::ComputeLiveLoadEnvelopes, "dgrw5", true, kWorkFileNotRead},
        {&CFemModel::ComputeLiveLoadEnvelopes, "dgrw3", true, kWorkFileNotRead},
        {&CFemModel::CollectOutputForces, "dgrw3", false, kWorkFileNotRead},
        {&CFemModel::CollectOutputForces, "dgrw4", true, kWorkFileNotRead},
        {&CFemModel::ComputeElementForces, "dgrw2", true, kWorkFileNotRead},
        {&CFemModel::FormNodalLoadVectors, "dgaoa22", false, kWorkFileNotRead},
        {&CFemModel::FormLoadVectors, "dgaoa01", false, kWorkFileNotRead},
        {&CFemModel::FormLoadVectors, "dgeba", true, nullptr},
        {&CFemModel::FormLoadVectors, "dgesb", false, kWorkFileNotRead},
        {&CFemModel::FactorStiffness, "dgesk", true, kWorkFileNotRead},
        {&CFemModel::AssembleStiffness, "dgaoa22", false, kWorkFileNotRead},
        {&CFemModel::AssembleStiffness, "dgaoa33", true, nullptr},
        {&CFemModel::AssembleStiffness, "dgaoa34", false, kWorkFileNotRead},
        {&CFemModel::AssembleStiffness, "dgeoe11", true, kWorkFileNotRead},
        {&CFemModel::FormElementStiffness, "dgaoa11", false, kWorkFileNotRead},
        {&CFemModel::FormElementStiffness, "dgaoa01", true, nullptr},
        {&CFemModel::NumberEquations, "DS", false, kInputFileMissing},
        {&CFemModel::NumberEquations, "DS4", false, kInputFileMissing},
        {&CFemModel::NumberEquations, "DS9", false, kInputFileMissing},
        {&CFemModel::NumberEquations, "DS1", false, kInputFileMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = project.Bytes(c.file);
        ASSERT_FALSE(bytes.empty());
        if (c.cutShort)
            ASSERT_TRUE(platform::WriteBinaryFile(c.file, bytes.substr(0, bytes.size() / 2)));
        else
            project.Remove(c.file);
        const std::string kept = c.cutShort ? bytes.substr(0, bytes.size() / 2) : std::string();
        const int lastLine = static_cast<int>(std::count(kept.begin(), kept.end(), '\n')) +
                             (!kept.empty() && kept.back() != '\n' ? 1 : 0);
        const std::string message =
            c.message ? platform::StrFormat(c.message, c.file) : RefusedLine(c.file, lastLine);
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(message) + "\n");
        EXPECT_EQ((model.*c.stage)(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        ASSERT_EQ(host.Messages().size(), 1u);
        if (c.message) {
            EXPECT_EQ(host.Messages()[0], message);
        } else {
            EXPECT_TRUE(IsRefusalOf(host.Messages()[0], c.file, lastLine)) << host.Messages()[0];
        }
        ASSERT_TRUE(platform::WriteBinaryFile(c.file, bytes));
    }
}

// A damaged value in a stage's own text work file stops the stage with the
// message naming the file and the value's line; the same file missing keeps
// the message naming the file alone (above). A table of whole numbers takes
// no fraction and no number beyond int (4294967297 would wrap around to 1).
TEST_F(AnalysisFailures, EveryStageNamesTheLineOfADamagedWorkValue) {
    Run(kAnalysisFinished);
    using Stage = int (CFemModel::*)();
    struct Case {
        Stage stage;
        const char* file;
        int line;
        const char* value = "x";
    };
    const Case cases[] = {
        {&CFemModel::NumberEquations, "DS", 1},         {&CFemModel::FormElementStiffness, "DS", 1},
        {&CFemModel::FormElementStiffness, "dgaoa11", 3}, {&CFemModel::FormElementStiffness, "dgaoa01", 1},
        {&CFemModel::FormElementStiffness, "dgaoa01", 40}, {&CFemModel::AssembleStiffness, "dgaoa22", 7},
        {&CFemModel::AssembleStiffness, "dgaoa34", 1},    {&CFemModel::AssembleStiffness, "dgaoa34", 5},
        {&CFemModel::FactorStiffness, "dgaoa34", 2},      {&CFemModel::FormLoadVectors, "dgaoa22", 2},
        {&CFemModel::FormLoadVectors, "dgeba", 9},        {&CFemModel::FormLoadVectors, "dgaoa01", 12},
        {&CFemModel::FormNodalLoadVectors, "dgaoa22", 4}, {&CFemModel::ComputeElementForces, "dgaoa11", 2},
        {&CFemModel::AssembleStiffness, "dgaoa33", 1},    {&CFemModel::AssembleStiffness, "dgaoa33", 6},
        {&CFemModel::AssembleStiffness, "dgaoa22", 7, "4294967297"},
        {&CFemModel::FormLoadVectors, "dgaoa22", 3, "1.5"},
        {&CFemModel::FactorStiffness, "dgaoa34", 1, "4294967297"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line));
        const std::string bytes = project.Bytes(c.file);
        // The first value of line k becomes the damaged one; the line keeps
        // its place.
        size_t begin = 0;
        for (int k = 1; k < c.line; ++k) {
            begin = bytes.find('\n', begin);
            ASSERT_NE(begin, std::string::npos);
            ++begin;
        }
        begin = bytes.find_first_not_of(" ,\t", begin);
        const size_t end = bytes.find_first_of(" ,\t\r\n", begin);
        ASSERT_LT(begin, end);
        ASSERT_TRUE(platform::WriteBinaryFile(c.file, bytes.substr(0, begin) + c.value + bytes.substr(end)));
        // The file and the line, and which value broke which rule.
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(RefusedLine(c.file, c.line)) + "\n");
        EXPECT_EQ((model.*c.stage)(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_TRUE(IsRefusalOf(host.Messages()[0], c.file, c.line)) << host.Messages()[0];
        EXPECT_NE(host.Messages()[0], FaultyLineMessage(c.file, c.line));
        ASSERT_TRUE(platform::WriteBinaryFile(c.file, bytes));
    }
}

// A word of a record file that is not a finite number stops the stage that
// reads it, with the message naming the file and the record (the line of its
// table; a block of "dgesk" and "dgesb"); a whole file of such words names
// the first record the stage reads. A skyline block whose diagonal-address
// table is damaged, though finite, is refused the same way: it would send
// the factor and the solution outside the block.
TEST_F(AnalysisFailures, EveryStageNamesTheRecordOfADamagedWorkValue) {
    Run(kAnalysisFinished);
    using Stage = int (CFemModel::*)();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Stage stage;
        const char* file;
        int wordsPerRecord;
        int record;   // 0: every word damaged
        int word = 1;   // within the record
        double value = std::numeric_limits<double>::quiet_NaN();
    };
    // Later stages first: a stage that stops leaves its own files cut short.
    const Case cases[] = {
        {&CFemModel::ComputeLiveLoadEnvelopes, "dgrw5", 1111, 1},
        {&CFemModel::ComputeLiveLoadEnvelopes, "dgrw5", 1111, 2},
        {&CFemModel::ComputeLiveLoadEnvelopes, "dgrw3", 6, 0},
        {&CFemModel::CollectOutputForces, "dgrw3", 6, 0},
        {&CFemModel::CollectOutputForces, "dgrw4", 5, 0},
        {&CFemModel::ComputeElementForces, "dgrw2", 4225, 1},
        {&CFemModel::ComputeElementForces, "dgrw2", 4225, 3},
        // The factor, read by the solution of every load case (stage 5 and
        // stage 6 each solve their own cases).
        {&CFemModel::FormNodalLoadVectors, "dgesb", 4225, 2, 1, -inf},
        {&CFemModel::FormLoadVectors, "dgesb", 4225, 1},
        {&CFemModel::FormLoadVectors, "dgesb", 4225, 2, 4224, 1.0e9},
        {&CFemModel::FormLoadVectors, "dgesb", 4225, 0},
        // The assembled blocks: a term, an address beyond the block, an
        // address below the one before it.
        {&CFemModel::FactorStiffness, "dgesk", 4225, 1, 7, inf},
        {&CFemModel::FactorStiffness, "dgesk", 4225, 2},
        {&CFemModel::FactorStiffness, "dgesk", 4225, 1, 4224, 1.0e9},
        {&CFemModel::FactorStiffness, "dgesk", 4225, 2, 4224, 1.0},
        {&CFemModel::FactorStiffness, "dgesk", 4225, 0},
        // The element matrices.
        {&CFemModel::AssembleStiffness, "dgeoe11", 625, 1, 26},
        {&CFemModel::AssembleStiffness, "dgeoe11", 625, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " record " + std::to_string(c.record) + " word " +
                     std::to_string(c.word));
        const std::string bytes = project.Bytes(c.file);
        const size_t recordBytes = c.wordsPerRecord * sizeof(double);
        ASSERT_GE(bytes.size(), std::max(c.record, 1) * recordBytes);
        std::string damaged = bytes;
        for (size_t at = 0; at + sizeof(double) <= damaged.size(); at += sizeof(double)) {
            // The word of the record, or every word.
            if (c.record != 0 && at != (c.record - 1) * recordBytes + c.word * sizeof(double)) continue;
            std::memcpy(&damaged[at], c.record != 0 ? &c.value : &nan, sizeof nan);
        }
        ASSERT_TRUE(platform::WriteBinaryFile(c.file, damaged));
        platform::HeadlessHost host;
        host.Script("lenient\n");
        EXPECT_EQ((model.*c.stage)(), 0);
        ASSERT_EQ(host.Messages().size(), 1u);
        if (c.record != 0) {
            EXPECT_EQ(host.Messages()[0], FaultyLineMessage(c.file, c.record));
        } else {
            const std::string first = FaultyLineMessage(c.file, 1);
            const std::string prefix = first.substr(0, first.find("第"));
            EXPECT_EQ(host.Messages()[0].rfind(prefix, 0), 0u) << host.Messages()[0];
            EXPECT_NE(host.Messages()[0].find(std::string("\n") + c.file + "\n"), std::string::npos)
                << host.Messages()[0];
        }
        ASSERT_TRUE(platform::WriteBinaryFile(c.file, bytes));
    }
}

// A block table that blocks of the stage's capacity cannot hold, or whose
// parts disagree with each other or with the skyline, stops every stage that
// reads it, before it writes a block, with the message naming the line of
// the value that breaks the table: the stages index their blocks, the
// skyline addresses, the pivots and the load vector by it, and such a table
// once sent them outside all four. Stage 3 reads the whole table, stage 4
// and the solution of every load case (here stage 5's) the equations per
// block against the capacity in "DS".
TEST_F(AnalysisFailures, EveryStageRefusesABlockTableItsBlocksCannotHold) {
    Run(kAnalysisFinished);
    // The sample's table, one stream six values a line: the equation count,
    // the block count, the equations of each block, the last equation of
    // each node, the last node and the last address of each block.
    const std::string table = project.Bytes("dgaoa34"), header = project.Bytes("DS");
    std::vector<long long> values;
    {
        std::istringstream in(table);
        for (long long v = 0; in >> v;) values.push_back(v);
    }
    const int equations = 667, blocks = 10, nodes = 130, capacity = 4224;
    ASSERT_EQ(values.size(), 2u + 3 * blocks + nodes);
    ASSERT_EQ(values[0], equations);
    ASSERT_EQ(values[1], blocks);
    ASSERT_NE(header.find(",4224,"), std::string::npos);
    auto count = [&](int b) { return 1 + b; };
    auto lastEquationOf = [&](int n) { return 1 + blocks + n; };
    auto lastNode = [&](int b) { return 1 + blocks + nodes + b; };
    auto lastAddress = [&](int b) { return 1 + 2 * blocks + nodes + b; };
    // Block 1: equations 1 to 105 of nodes 1 to 20, addresses 1 to 4089;
    // block 2: 70 equations, addresses up to 8074; block 10: 12 equations.
    ASSERT_EQ(values[count(1)], 105);
    ASSERT_EQ(values[count(2)], 70);
    ASSERT_EQ(values[count(blocks)], 12);
    ASSERT_EQ(values[lastAddress(blocks)], 36649);
    ASSERT_EQ(values[lastEquationOf(19)], 100);
    ASSERT_EQ(values[lastNode(1)], 20);
    ASSERT_EQ(values[lastAddress(1)], 4089);
    ASSERT_EQ(values[lastAddress(2)], 8074);

    using Stage = int (CFemModel::*)();
    const std::vector<Stage> readers = {&CFemModel::AssembleStiffness, &CFemModel::FactorStiffness,
                                        &CFemModel::FormLoadVectors};
    const std::vector<Stage> assembly = {&CFemModel::AssembleStiffness};
    struct Case {
        const char* what;
        std::vector<std::pair<int, long long>> changed;   // stream position, value
        int capacity;   // in "DS"
        int named;      // the stream position whose line is named; -1: "DS", line 1
        const std::vector<Stage>* stages;
    };
    const Case cases[] = {
        {"more equations than the largest mesh has freedoms", {{0, 4201}}, capacity, 0, &readers},
        {"more blocks than the largest mesh has nodes", {{1, 701}}, capacity, 1, &readers},
        {"no block for the equations", {{1, 0}}, capacity, 1, &readers},
        {"a count that wraps around to 105", {{count(1), 4294967296LL + 105}}, capacity, count(1), &readers},
        {"more equations in a block than its record holds", {{count(1), 5000}}, capacity, count(1), &readers},
        {"more equations in a block than half the capacity, the sum kept",
         {{0, equations - 105 + capacity / 2 + 1}, {count(1), capacity / 2 + 1}}, capacity, count(1), &readers},
        {"a block of no equations", {{count(2), 0}}, capacity, count(2), &readers},
        {"a block of fewer than no equations", {{count(1), -5}}, capacity, count(1), &readers},
        {"blocks short of the equation count", {{count(blocks), 5}}, capacity, count(blocks), &readers},
        {"blocks beyond the equation count", {{count(blocks), 6000}}, capacity, count(blocks), &readers},
        {"a capacity too small for the blocks", {}, 200, count(1), &readers},
        {"a capacity beyond the record of a block", {}, 5000, -1, &readers},
        {"a node's last equation below the one before", {{lastEquationOf(2), 5}}, capacity, lastEquationOf(2),
         &assembly},
        {"a node's last equation beyond the equation count", {{lastEquationOf(nodes), equations + 1}}, capacity,
         lastEquationOf(nodes), &assembly},
        {"a block ending before the node of its last equation", {{lastNode(1), 19}}, capacity, lastNode(1),
         &assembly},
        {"a block ending past the last node", {{lastNode(blocks), nodes + 1}}, capacity, lastNode(blocks), &assembly},
        {"a block with fewer addresses than columns", {{lastAddress(1), 104}}, capacity, lastAddress(1), &assembly},
        {"a block's last address short of its last diagonal, the next block's addresses beyond the capacity",
         {{lastAddress(1), 3000}}, capacity, lastAddress(1), &assembly},
        {"a jump of the last addresses beyond the capacity", {{lastAddress(2), 4089 + capacity - 70 + 1}}, capacity,
         lastAddress(2), &assembly},
        {"a last address past the block's last diagonal", {{lastAddress(blocks), 36650}}, capacity,
         lastAddress(blocks), &assembly},
    };
    const char* const kWritten[] = {"dgesk", "dgesb", "dgeba", "dgrw2"};
    std::vector<std::string> written;
    for (const char* name : kWritten) written.push_back(project.Bytes(name));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<long long> damaged = values;
        for (const auto& [at, value] : c.changed) damaged[at] = value;
        std::string text;
        for (size_t i = 0; i < damaged.size(); ++i)
            text += platform::StrFormat(i % 6 == 5 || i + 1 == damaged.size() ? "%13lld\n" : "%13lld", damaged[i]);
        ASSERT_TRUE(platform::WriteTextFile("dgaoa34", text));
        std::string ds = header;
        ds.replace(ds.find(",4224,"), 6, platform::StrFormat(",%d,", c.capacity));
        ASSERT_TRUE(platform::WriteTextFile("DS", ds));
        const std::string file = c.named < 0 ? "DS" : "dgaoa34";
        const int line = c.named < 0 ? 1 : c.named / 6 + 1;
        const std::string message = RefusedLine(file, line);
        for (Stage stage : *c.stages) {
            SCOPED_TRACE(stage == &CFemModel::AssembleStiffness ? "stage 3"
                         : stage == &CFemModel::FactorStiffness ? "stage 4"
                                                                 : "stage 5");
            platform::HeadlessHost host;
            host.Script("message " + ScriptText(message) + "\n");
            EXPECT_EQ((model.*stage)(), 0);
            EXPECT_TRUE(host.Finished()) << host.Error();
            ASSERT_EQ(host.Messages().size(), 1u);
            EXPECT_TRUE(IsRefusalOf(host.Messages()[0], file, line)) << host.Messages()[0];
        }
        for (size_t i = 0; i < written.size(); ++i) EXPECT_EQ(project.Bytes(kWritten[i]), written[i]) << kWritten[i];
    }
    // The table as stage 1 wrote it runs through again.
    ASSERT_TRUE(platform::WriteBinaryFile("dgaoa34", table));
    ASSERT_TRUE(platform::WriteBinaryFile("DS", header));
    Run(kAnalysisFinished);
}

// A value that a computation made no finite number stops the run at the
// stage that reads it, never in a closing message: with a Poisson's ratio of
// 1 in the model header the plate rigidity E t^3 / (12 (1 - v^2)) has no
// finite value, stage 2 stores element matrices of such values, and stage 3
// names "dgeoe11" and the record it read first.
TEST_F(AnalysisFailures, AMatrixOfNoFiniteNumbersStopsTheRun) {
    std::string header;
    ASSERT_TRUE(platform::ReadTextFile("DS", header));
    // The sixth value of the header is the ratio.
    size_t at = 0;
    for (int k = 0; k < 5; ++k) at = header.find(',', at) + 1;
    ASSERT_NE(at, 0u);
    header.replace(at, header.find(',', at) - at, "1.0");
    ASSERT_TRUE(platform::WriteTextFile("DS", header));

    platform::HeadlessHost host;
    host.Script("lenient\n");
    model.RunAnalysis();
    ASSERT_EQ(host.Messages().size(), 1u);
    const std::string first = FaultyLineMessage("dgeoe11", 1);
    EXPECT_EQ(host.Messages()[0].rfind(first.substr(0, first.find("第")), 0), 0u) << host.Messages()[0];
    EXPECT_NE(host.Messages()[0].find("\ndgeoe11\n"), std::string::npos) << host.Messages()[0];
    EXPECT_EQ(ResultsLeft(), 0);
    EXPECT_FALSE(project.Exists("wdg4"));
}

// The mesh-division dialog refuses a node too tall for a block because
// stage 1 would: on the same three-span mesh the check names the node stage 1
// stops at, and opening the project refuses such a ".dfs" with that node;
// one wall division fewer passes the check, the mesh and stage 1.
TEST(MeshDivisionCheck, TallNodeAsStage1FindsIt) {
    for (const int wall : {12, 11}) {
        SCOPED_TRACE(wall);
        TempProject project(3);
        SampleProject sample;
        sample.structure = PlainStructure(3);
        sample.WriteTo(project);
        project.WriteBeside(".dfs", "6," + std::to_string(wall) + ",8,8");
        const MeshDivisionCheck check = CheckMeshDivisions({6, wall, 8, 8});
        CFemModel model;
        platform::HeadlessHost host;
        if (wall == 12) {
            EXPECT_EQ(check.problem, MeshDivisionCheck::Problem::NodeTooTall);
            EXPECT_EQ(check.tallNode, 281);
            host.Script("message \"*节点281的刚度矩阵列超过分块容量*\"\n");
            EXPECT_FALSE(model.GenerateMesh(true));
        } else {
            ASSERT_TRUE(model.GenerateMesh(true));
            EXPECT_EQ(model.nodeCount, check.nodes);
            EXPECT_EQ(model.elementCount, check.elements);
            EXPECT_EQ(check.problem, MeshDivisionCheck::Problem::None);
            EXPECT_EQ(model.NumberEquations(), 1);
        }
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
}
