// Stage 4 and the solution of load cases through their work files: the
// block table "dgaoa34", the assembled blocks "dgesk", the factor "dgesb",
// the pivots "dgeba" and the displacement records "dgrw2".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "fem/analysis_messages.h"
#include "fem/fem_model.h"
#include "fem/record_file.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/fem_solver_core/skyline_system.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

namespace {

// Writes what stage 1 and stage 3 leave for stage 4: the model header with
// the block capacity, the block table, the active freedoms and the
// assembled blocks. flags[f] for freedoms 1 .. 6 x nodes.
SkylineBlockTable WriteSystem(CFemModel& model, const ProfileMatrix& m, int capacity, const std::vector<int>& flags) {
    MemoryBlocks blocks;
    const SkylineBlockTable table = StoreBlocks(m, capacity, blocks);
    const int nodes = (static_cast<int>(flags.size()) - 1) / 6;
    model.nodeCount = nodes;
    platform::WriteTextFile("DS", platform::StrFormat("%d,0,0.00,3300000.00,2000.00,0.2000,%d,-1,1", nodes, capacity));

    std::vector<int> stream{m.n(), table.Blocks()};
    for (int b = 1; b <= table.Blocks(); ++b) stream.push_back(table.Last(b) - table.First(b) + 1);
    for (int n = 1, e = 0; n <= nodes; ++n) {
        for (int f = 6 * n - 5; f <= 6 * n; ++f) e += flags[f];
        stream.push_back(e);
    }
    for (int b = 1; b <= table.Blocks(); ++b) stream.push_back(0);
    for (int b = 1; b <= table.Blocks(); ++b) stream.push_back(0);
    std::string text;
    for (size_t i = 0; i < stream.size(); ++i) text += platform::StrFormat(i % 6 == 5 ? "%13d\n" : "%13d", stream[i]);
    platform::WriteTextFile("dgaoa34", text);

    text.clear();
    for (int f = 1; f <= 4200; ++f)
        text += platform::StrFormat(f % 6 == 0 ? "%6d,\n" : "%6d,", f < static_cast<int>(flags.size()) ? flags[f] : 0);
    platform::WriteTextFile("dgaoa22", text);

    RecordFile dgesk(kBlockWords);
    EXPECT_TRUE(dgesk.Create("dgesk"));
    for (const auto& [b, words] : blocks.records) EXPECT_TRUE(dgesk.Write(b, words.data()));
    return table;
}

std::vector<int> AllActive(int equations) {
    std::vector<int> flags(((equations + 5) / 6) * 6 + 1, 0);
    for (int f = 1; f <= equations; ++f) flags[f] = 1;
    return flags;
}

std::vector<double> Record(const std::string& name, int record) {
    RecordFile file(kBlockWords);
    std::vector<double> words(kBlockWords, -1.0);
    EXPECT_TRUE(file.OpenRead(name));
    EXPECT_TRUE(file.Read(record, words.data()));
    return words;
}

}  // namespace

// Factorised out of core through the files, three load cases solved in
// turn give the dense solutions in records 1, 2, 3 of "dgrw2", which then
// holds exactly three records; solving case 1 again starts the file anew.
TEST(FactorStiffness, SolvesLoadCasesThroughTheWorkFiles) {
    struct Case {
        const char* name;
        ProfileMatrix matrix;
        int capacity;
    };
    const Case cases[] = {{"tridiagonal", Tridiagonal(30, 1e6), 10},
                          {"random profile", RandomProfile(100, 25, 11, 1e5), 60},
                          {"one block", RandomProfile(48, 12, 12, 1e5), 4224}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProject project(1);
        platform::HeadlessHost host;
        CFemModel model;
        const int n = c.matrix.n();
        const SkylineBlockTable table = WriteSystem(model, c.matrix, c.capacity, AllActive(n));
        ASSERT_EQ(model.FactorStiffness(), 1);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_TRUE(project.Exists("wdg4"));
        EXPECT_EQ(project.Bytes("dgesb").size(), 33800u * table.Blocks());

        // The pivots are those on the factor's diagonals: the last one sits
        // at the address the last word of the last block gives.
        std::string pivots;
        ASSERT_TRUE(platform::ReadTextFile("dgeba", pivots));
        EXPECT_EQ(platform::SplitLines(pivots).size(), 1050u);
        const std::vector<double> lastBlock = Record("dgesb", table.Blocks());
        const double lastPivot = lastBlock[static_cast<int>(lastBlock[c.capacity] + 0.005)];
        EXPECT_GT(lastPivot, 0.0);
        EXPECT_NE(pivots.find(platform::StrFormat("%17.6lf", lastPivot)), std::string::npos);

        auto loadOf = [n](int loadCase) {
            std::vector<double> load(n);
            for (int i = 0; i < n; ++i) load[i] = loadCase == 2 ? 0.0 : std::cos(loadCase * (i + 1.0)) * 100.0;
            if (loadCase == 3) std::fill(load.begin(), load.begin() + n / 2, 0.0);
            return load;
        };
        std::vector<std::vector<double>> solutions(4);
        platform::TextFile log;
        ASSERT_TRUE(log.Open("wdg5", platform::TextFile::Mode::Write));
        for (int loadCase = 1; loadCase <= 3; ++loadCase) {
            const std::vector<double> load = loadOf(loadCase);
            std::vector<double> f(n + 1, 0.0);
            std::copy(load.begin(), load.end(), f.begin() + 1);
            model.SolveLoadVector(f.data(), loadCase, c.capacity, log);
            solutions[loadCase] = f;
            const std::vector<double> expected = DenseSolve(c.matrix.k, load);
            const std::vector<double> record = Record("dgrw2", loadCase);
            for (int i = 0; i < n; ++i) {
                EXPECT_NEAR(f[i + 1], expected[i], 1e-9 * (1 + std::fabs(expected[i])));
                EXPECT_EQ(record[i + 1], f[i + 1]);
            }
        }
        log.Close();
        EXPECT_EQ(project.Bytes("dgrw2").size(), 3u * 33800u);
        std::string text;
        ASSERT_TRUE(platform::ReadTextFile("wdg5", text));
        EXPECT_EQ(text.rfind("ib=1\n---ww=1\n  1,", 0), 0u);
        EXPECT_NE(text.find("ib=3\n---ww=1\n"), std::string::npos);

        std::vector<double> f(n + 1, 0.0);
        model.SolveLoadVector(f.data(), 1, c.capacity, nullptr);
        EXPECT_EQ(project.Bytes("dgrw2").size(), 33800u);

        // Within a stage the later load cases solve with the factor the first
        // one read, bit for bit as from the files: a factor damaged after the
        // first case is not read again. The stage over, the next solution
        // reads the files and finds the damage.
        const std::string factor = project.Bytes("dgesb");
        {
            const CFemModel::FactorKeptForStage stage(model);
            for (int loadCase = 1; loadCase <= 3; ++loadCase) {
                const std::vector<double> load = loadOf(loadCase);
                std::fill(f.begin(), f.end(), 0.0);
                std::copy(load.begin(), load.end(), f.begin() + 1);
                EXPECT_TRUE(model.SolveLoadVector(f.data(), loadCase, c.capacity, nullptr));
                EXPECT_EQ(f, solutions[loadCase]) << "load case " << loadCase;
                if (loadCase == 1) {
                    ASSERT_TRUE(platform::WriteBinaryFile("dgesb", std::string(factor.size(), '\xff')));
                }
            }
        }
        platform::HeadlessHost damaged;
        damaged.Script("lenient\n");
        EXPECT_FALSE(model.SolveLoadVector(f.data(), 1, c.capacity, nullptr));
        ASSERT_EQ(damaged.Messages().size(), 1u);
        EXPECT_EQ(damaged.Messages()[0], FaultyLineMessage("dgesb", 1));
    }
}

// Every work file of records reads by one rule, as written, read back
// whole or updated in place: only whole records are read, and a word that is
// no finite number makes the record damaged; either reads as zeros and
// fails. Bytes after the last whole record (a file cut short) are no record.
TEST(RecordFile, OneRuleForEveryRead) {
    TempProject project(1);
    std::vector<double> sound(5, 1.5), damaged(5, 2.0), words(5);
    damaged[3] = std::nan("");
    RecordFile file(5);
    ASSERT_TRUE(file.Create("held"));
    file.Reserve(3);
    ASSERT_TRUE(file.Write(1, sound.data()));
    ASSERT_TRUE(file.Write(2, damaged.data()));
    EXPECT_TRUE(file.Read(1, words.data()));
    EXPECT_EQ(words, sound);
    EXPECT_FALSE(file.Read(2, words.data()));
    EXPECT_EQ(file.DamagedRecord(), 2);
    EXPECT_EQ(words, std::vector<double>(5, 0.0));
    EXPECT_FALSE(file.Read(3, words.data()));
    ASSERT_TRUE(file.Close());

    ASSERT_TRUE(file.OpenRead("held"));
    EXPECT_EQ(file.RecordCount(), 2);
    EXPECT_TRUE(file.Read(1, words.data()));
    EXPECT_EQ(words, sound);
    EXPECT_FALSE(file.Read(2, words.data()));
    EXPECT_EQ(file.DamagedRecord(), 2);
    EXPECT_FALSE(file.Read(3, words.data()));
    EXPECT_EQ(file.Fault(), FaultyLineMessage("held", 2));
    ASSERT_TRUE(file.Close());

    // Updated in place: record 4 after the two, record 3 written as zeros
    // on the way; then the file cut within record 4.
    ASSERT_TRUE(file.OpenUpdate("held"));
    ASSERT_TRUE(file.Write(4, sound.data()));
    ASSERT_TRUE(file.Close());
    ASSERT_TRUE(file.OpenRead("held"));
    EXPECT_EQ(file.RecordCount(), 4);
    EXPECT_TRUE(file.Read(3, words.data()));
    EXPECT_EQ(words, std::vector<double>(5, 0.0));
    EXPECT_TRUE(file.Read(4, words.data()));
    EXPECT_EQ(words, sound);
    ASSERT_TRUE(file.Close());
    std::string bytes;
    ASSERT_TRUE(platform::ReadBinaryFile("held", bytes));
    ASSERT_TRUE(platform::WriteBinaryFile("held", bytes.substr(0, bytes.size() - 8)));
    ASSERT_TRUE(file.OpenRead("held"));
    EXPECT_EQ(file.RecordCount(), 3);
    words.assign(5, 7.0);
    EXPECT_FALSE(file.Read(4, words.data()));
    EXPECT_EQ(words, std::vector<double>(5, 0.0));
    EXPECT_EQ(file.DamagedRecord(), 0);

    // A folder in the file's place cannot be read.
    ASSERT_TRUE(platform::RemoveFile("held"));
    ASSERT_TRUE(platform::CreateDirectory("held"));
    EXPECT_FALSE(file.OpenRead("held"));
}

// A file stored whole from the writer's memory holds the bytes that
// writing it record by record gives, reads back as those records, may hold
// none; a file already written to is refused (and closed), as is a file
// not open for writing.
TEST(RecordFile, StoredWholeAsRecordByRecord) {
    TempProject project(1);
    std::vector<double> words(3 * 4);
    for (size_t i = 0; i < words.size(); ++i) words[i] = i % 5 == 4 ? -0.0 : 1.0 / (3.0 + static_cast<double>(i));
    RecordFile file(4);
    ASSERT_TRUE(file.Create("byrecord"));
    for (int r = 1; r <= 3; ++r) ASSERT_TRUE(file.Write(r, &words[static_cast<size_t>(r - 1) * 4]));
    ASSERT_TRUE(file.Close());
    ASSERT_TRUE(file.Create("whole"));
    ASSERT_TRUE(file.WriteWholeAndClose(words.data(), 3));
    EXPECT_FALSE(file.IsOpen());
    std::string byRecord, whole;
    ASSERT_TRUE(platform::ReadBinaryFile("byrecord", byRecord));
    ASSERT_TRUE(platform::ReadBinaryFile("whole", whole));
    EXPECT_EQ(whole.size(), sizeof(double) * words.size());
    EXPECT_EQ(whole, byRecord);
    ASSERT_TRUE(file.OpenRead("whole"));
    EXPECT_EQ(file.RecordCount(), 3);
    std::vector<double> read(4);
    EXPECT_TRUE(file.Read(3, read.data()));
    EXPECT_EQ(0, std::memcmp(read.data(), &words[8], sizeof(double) * 4));
    ASSERT_TRUE(file.Close());

    ASSERT_TRUE(file.Create("none"));
    ASSERT_TRUE(file.WriteWholeAndClose(words.data(), 0));
    ASSERT_TRUE(platform::ReadBinaryFile("none", whole));
    EXPECT_TRUE(whole.empty());

    ASSERT_TRUE(file.Create("begun"));
    ASSERT_TRUE(file.Write(1, words.data()));
    EXPECT_FALSE(file.WriteWholeAndClose(words.data(), 3));
    EXPECT_FALSE(file.IsOpen());
    ASSERT_TRUE(file.OpenRead("whole"));
    EXPECT_FALSE(file.WriteWholeAndClose(words.data(), 3));
    EXPECT_FALSE(file.IsOpen());
}

// A record is damaged by a word that is no finite number wherever it
// stands (the words are checked two at a time as they are copied, the last
// of an odd count on its own), of every kind: infinities of both signs and
// not-a-number; the largest and the smallest finite numbers and negative
// zero are sound and read back bit for bit.
TEST(RecordFile, EveryWordIsCheckedForAFiniteNumber) {
    TempProject project(1);
    const double bad[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    for (int width : {1, 2, 5, 8, 1111}) {
        std::vector<double> sound(width);
        const double kinds[] = {1.7976931348623157e308, -0.0, 4.9406564584124654e-324, -1.25};
        for (int i = 0; i < width; ++i) sound[i] = i % 4 == 3 ? kinds[3] * i : kinds[i % 4];
        RecordFile file(width);
        ASSERT_TRUE(file.Create("checked"));
        ASSERT_TRUE(file.Write(1, sound.data()));
        int record = 1;
        for (int at = 0; at < width; at += width > 8 ? 37 : 1)
            for (double b : bad) {
                std::vector<double> damaged = sound;
                damaged[at] = b;
                ASSERT_TRUE(file.Write(++record, damaged.data()));
            }
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.OpenRead("checked"));
        std::vector<double> words(width);
        ASSERT_TRUE(file.Read(1, words.data())) << width;
        EXPECT_EQ(std::memcmp(words.data(), sound.data(), sizeof(double) * width), 0) << width;
        for (int r = 2; r <= record; ++r) {
            EXPECT_FALSE(file.Read(r, words.data())) << width << " record " << r;
            EXPECT_EQ(words, std::vector<double>(width, 0.0));
        }
        EXPECT_EQ(file.DamagedRecord(), 2);
        ASSERT_TRUE(file.Close());
    }
}

// Suppressed freedoms take no equation: the record carries 0 for them and
// the equations' values, in order, for the others.
TEST(FactorStiffness, SuppressedFreedomsReadZero) {
    TempProject project(1);
    CFemModel model;
    std::vector<int> flags(13, 1);
    flags[0] = 0;
    flags[3] = flags[9] = 0;   // two nodes, ten equations
    const ProfileMatrix m = Tridiagonal(10, 1e6);
    WriteSystem(model, m, m.n() * 3, flags);
    ASSERT_EQ(model.FactorStiffness(), 1);
    std::vector<double> f(11, 0.0);
    for (int i = 1; i <= 10; ++i) f[i] = 1e6 * i;
    model.SolveLoadVector(f.data(), 1, m.n() * 3, nullptr);
    const std::vector<double> record = Record("dgrw2", 1);
    std::vector<double> expected(13, 0.0);
    for (int freedom = 1, e = 1; freedom <= 12; ++freedom)
        if (flags[freedom]) expected[freedom] = f[e++];
    for (int freedom = 1; freedom <= 12; ++freedom) EXPECT_EQ(record[freedom], expected[freedom]) << freedom;
    EXPECT_EQ(record[3], 0.0);
    EXPECT_EQ(record[9], 0.0);
}

// A matrix that is not positive definite has no meaningful solution: the
// stage says which equation failed and stops the run.
TEST(FactorStiffness, NonPositivePivotStopsTheRun) {
    TempProject project(1);
    platform::HeadlessHost host;
    CFemModel model;
    ProfileMatrix m(3);
    m.top = {0, 1, 1, 2};
    m.k(0, 0) = 1e6, m.k(0, 1) = m.k(1, 0) = 2e6, m.k(1, 1) = 1e6;
    m.k(1, 2) = m.k(2, 1) = 1e5, m.k(2, 2) = 1e6;
    WriteSystem(model, m, 4224, AllActive(3));
    host.Script("message " + ScriptText(StiffnessNotPositiveMessage(2)) + "\n");
    EXPECT_EQ(model.FactorStiffness(), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_TRUE(project.Exists("dgeba"));
}

// A zero pivot in the first of several blocks makes the rest of the factor
// no finite number, and the later blocks read that part back: the stage
// still names the equation of the pivot, not the block of the factor that
// the pivot spoilt.
TEST(FactorStiffness, ZeroPivotIsNamedBeforeTheFactorItSpoils) {
    TempProject project(1);
    platform::HeadlessHost host;
    CFemModel model;
    // Columns four rows high, so that every block reads the one before.
    ProfileMatrix m(30);
    for (int e = 1; e <= 30; ++e) {
        m.top[e] = std::max(1, e - 3);
        for (int r = m.top[e]; r < e; ++r) m.k(r - 1, e - 1) = m.k(e - 1, r - 1) = -1e5;
        m.k(e - 1, e - 1) = 1e6;
    }
    // d2 = k22 - k12 (k12 / d1) = 0, computed as the factor computes it.
    m.k(1, 1) = m.k(0, 1) * (m.k(0, 1) / m.k(0, 0));
    const SkylineBlockTable table = WriteSystem(model, m, 20, AllActive(30));
    ASSERT_GT(table.Blocks(), 2);
    host.Script("message " + ScriptText(StiffnessNotPositiveMessage(2)) + "\n");
    EXPECT_EQ(model.FactorStiffness(), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(host.Messages().size(), 1u);
}
