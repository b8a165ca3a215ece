// The text that ties results to the data of their analysis: every input of
// the analysis changes it, nothing else does, and it does not depend on
// where the project lies.
#include "core/analysis_inputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "tests/support/sample_project.h"

using zum::core::AnalysisInputs;

namespace {

// The sample project with its mesh divisions and control sections.
void WriteProject(const TempProject& project) {
    SampleProject().WriteTo(project);
    project.WriteBeside(".dfs", "4,5,10,0");
    platform::WriteTextFile("dgctrl", "2 3 4 5 0 0 0 0 0 0 0 0 \n2 3 5 0 0 0 0 0 \n2 3 4 \n");
}

}  // namespace

// The published test vectors of 64-bit FNV-1a.
TEST(AnalysisInputs, HashIsFnv1a) {
    EXPECT_EQ(AnalysisInputs::Hash(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(AnalysisInputs::Hash("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(AnalysisInputs::Hash("foobar"), 0x85944171f73967e8ull);
}

// One byte more in any input, a missing input, an unreadable one, another
// bridge type: each gives another text. Results, reports, drawings, the
// defaults file and the site-works data are no inputs and change nothing.
TEST(AnalysisInputs, EveryInputAndNothingElse) {
    struct Case {
        const char* change;
        std::function<void(const TempProject&)> apply;
        bool changes;
    };
    auto append = [](const std::string& path) {
        return [path](const TempProject& p) {
            std::string bytes = p.Bytes(path);
            p.Put(path, bytes + " ");
        };
    };
    const Case cases[] = {
        {"structure", append(".pjs"), true},
        {"materials", append(".cl"), true},
        {"top-slab loads", append(".hz"), true},
        {"bottom-slab loads", append(".dhz"), true},
        {"mesh divisions", append(".dfs"), true},
        {"control sections", append("dgctrl"), true},
        {"no mesh division file", [](const TempProject& p) { p.Remove(".dfs"); }, true},
        {"an unreadable control-section file",
         [](const TempProject& p) {
             p.Remove("dgctrl");
             p.Block("dgctrl");
         },
         true},
        {"two spans", [](const TempProject&) { g_spanCount = 2; }, true},
        {"two unequal spans", [](const TempProject&) { g_unequalSpans = 1; }, true},
        {"defaults file", [](const TempProject& p) { p.Put("dgdft", "1 2 3\n"); }, false},
        {"results and report",
         [](const TempProject& p) {
             p.WriteBeside(".abs", "1\n");
             p.Put("dgaga.abs", "1\n");
             p.Put("wdg10", "report\n");
         },
         false},
        {"rebar design and site works",
         [](const TempProject& p) {
             p.Put("1ddd.txt", "12\n");
             p.Put("zum.GT", "1\n");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        TempProject project(1);
        WriteProject(project);
        const std::string before = AnalysisInputs::OfProject();
        c.apply(project);
        EXPECT_EQ(AnalysisInputs::OfProject() != before, c.changes);
    }
}

// Missing and unreadable are told apart, so that a file nobody can read
// never passes for one that is not there.
TEST(AnalysisInputs, MissingAndUnreadableDiffer) {
    TempProject project(1);
    WriteProject(project);
    project.Remove("dgctrl");
    const std::string missing = AnalysisInputs::OfProject();
    project.Block("dgctrl");
    const std::string unreadable = AnalysisInputs::OfProject();
    EXPECT_NE(missing.find("dgctrl -\n"), std::string::npos);
    EXPECT_NE(unreadable.find("dgctrl ?\n"), std::string::npos);
}

// The same data in another place give the same text: a project folder may
// be moved or copied without losing its results.
TEST(AnalysisInputs, IndependentOfWhereTheProjectLies) {
    std::string first;
    {
        TempProject project(3);
        WriteProject(project);
        first = AnalysisInputs::OfProject();
    }
    TempProject other(3);
    WriteProject(other);
    EXPECT_EQ(AnalysisInputs::OfProject(), first);
}

// The record in the project folder: nothing before the first analysis;
// current while the data stay, no longer after a change, again when the
// change is undone.
TEST(AnalysisInputs, RecordFollowsTheData) {
    TempProject project(1);
    WriteProject(project);
    EXPECT_EQ(AnalysisInputs::Recorded(), "");
    EXPECT_FALSE(AnalysisInputs::RecordedIsCurrent());
    ASSERT_TRUE(AnalysisInputs::Record(AnalysisInputs::OfProject()));
    EXPECT_TRUE(project.Exists(AnalysisInputs::kRecordFile));
    EXPECT_TRUE(AnalysisInputs::RecordedIsCurrent());
    const std::string materials = project.Bytes(".cl");
    project.Put(".cl", materials + "\r\n");
    EXPECT_FALSE(AnalysisInputs::RecordedIsCurrent());
    project.Put(".cl", materials);
    EXPECT_TRUE(AnalysisInputs::RecordedIsCurrent());
}

// A command reads the structure file once, with its check for current
// results, and works on the record of those bytes: the same record, fault
// and message as a read of the file gives, whatever the file holds, and
// still that record after the file has changed on disk.
TEST(ProjectInputs, TheStructureDataOfTheBytesTheCheckRead) {
    struct Case {
        const char* what;
        bool unequal;
        const char* pjs;   // null: no file; "" with block: a folder in its place
        bool block;
    };
    const Case cases[] = {
        {"plain, CR LF", false, "75,090.00,12000,8000,6000\r\n600,700,800,0,0,0,0\r\n300,300,0,0,300,100\r\n"
                                "150,150,50,Y,Q,Z0\r\n", false},
        {"plain, line 2 cut", false, "75,090.00,12000,8000,6000\n600,700\n", false},
        {"versioned", true, "ZUMJG V5.0\r\n75,075.50,12000,15000,6000\r\n600,700,650,750,800,900,850,9000,6000,0,0\r\n"
                            "300,300,250,200,300,100,350,120\r\n150,150,50,N,MI,XE\r\n", false},
        {"versioned without its header", true, "75,090.00,12000,8000,6000\n", false},
        {"empty", false, "", false},
        {"missing", false, nullptr, false},
        {"a folder in its place", false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProject project(c.unequal ? 2 : 1, c.unequal);
        if (c.pjs) project.Put(".pjs", c.pjs);
        if (c.block) project.Block(".pjs");
        const zum::core::ProjectInputs inputs = zum::core::ProjectInputs::Read();
        EXPECT_EQ(inputs.StructureText() != nullptr, c.pjs != nullptr);
        StructDataRecord fromFile, fromInputs;
        const DataFileCheck file = ReadCheckedStructData(project.Base(), c.unequal, fromFile);
        const DataFileCheck read = ReadCheckedStructData(&inputs, project.Base(), c.unequal, fromInputs);
        EXPECT_EQ(read.found, file.found);
        EXPECT_EQ(read.message, file.message);
        EXPECT_EQ(FormatVersionedStructBody(fromInputs), FormatVersionedStructBody(fromFile));
        EXPECT_EQ(fromInputs.Scale, fromFile.Scale);
        if (!c.pjs) continue;
        // Changed after the command read it: the command keeps what it read.
        project.Put(".pjs", "1,2,3\n");
        StructDataRecord again;
        ReadCheckedStructData(&inputs, project.Base(), c.unequal, again);
        EXPECT_EQ(FormatVersionedStructBody(again), FormatVersionedStructBody(fromFile));
    }
}
