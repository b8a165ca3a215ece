// Results of the analysis never outlive the data they came from: after a
// change of anything the analysis reads, every command that presents a
// result says that it is out of date and asks for the analysis, until the
// analysis has run on the data as they are. Played through the program as
// the engineer works, on the one-span frame of the bundled example.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "app/analysis_results.h"
#include "core/analysis_inputs.h"
#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "design/rebar_design.h"
#include "design/rebar_design_files.h"
#include "fem/control_section_mesh.h"
#include "fem/fem_model.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/app/started_program.h"

namespace {

// A one-span project entered through the data dialogs, as the example does;
// the mesh is made once the four data files exist.
const char kOneSpanProject[] =
    "command ID_NEW_PROJECT\nfile bridge.zum\ndialog 142\nclick 1068\nok\n"
    "command ID_STRUCTURE_DATA\ndialog 131\nset 1012 90\nset 1013 12000\nset 1021 8600\nset 1023 6400\nset 1275 700\n"
    "set 1276 800\nset 1328 700\nset 1200 600\nset 1231 300\nset 1202 0\nset 1233 0\nset 1036 100\n"
    "set 1037 100\nset 1038 40\nok\nmessage *\n"
    "command ID_MATERIAL_DATA\ndialog 195\nok\nmessage *\n"
    "command ID_BOTTOM_LOAD_DATA\ndialog 162\nok\nmessage *\n"
    "command ID_TOP_LOAD_DATA\ndialog 197\nselect 1163 2\nok\n";

const char kAnalysis[] = "command ID_FEM_RUN\nmessage \"截面面积计算已经完成!*\"\n";

// Every command that presents a result of the analysis: the calculation
// report, the deflection and crack check, the rebar design, the
// reinforcement drawing, the two steel-area sheets and, while the mesh is
// ready, the moment and both area envelopes (without a mesh they are
// disabled). Each must say the one message and show nothing else.
std::string EveryResultCommandRefuses(bool meshReady = true) {
    const std::string refused = "message " + platform::ScriptQuote(kResultsOutOfDate) + "\n";
    std::string script;
    for (const char* id : {"ID_RESULT_REPORT", "ID_DEFLECTION_REPORT", "ID_REBAR_DESIGN", "ID_REBAR_DRAWINGS",
                           "ID_MAIN_BAR_AREAS", "ID_DISTRIBUTION_BAR_AREAS"})
        script += std::string("command ") + id + "\n" + refused;
    for (const char* id : {"ID_MOMENT_ENVELOPE", "ID_MAIN_AREA_ENVELOPE", "ID_DISTRIBUTION_AREA_ENVELOPE"})
        script += meshReady ? std::string("command ") + id + "\n" + refused : std::string("expect-disabled ") + id + "\n";
    return script;
}

class OutOfDateResults : public StartedProgram {
protected:
    // True when the last line of the transcript says that the calculation
    // report was shown: the results count as current.
    bool ReportShown() {
        Run("command ID_RESULT_REPORT\n");
        return host.Transcript().back() == "open: " + g_projectBasePath + "/wdg10";
    }
};

}  // namespace

// The concrete modulus changed after the analysis and the design: the
// deflection check once said "边跨挠度检算合格！" from the old mid-span
// stresses, and the reinforcement drawing drew the old areas. Now both, and
// every other result command, ask for the analysis; after it the results
// are current again.
TEST_F(OutOfDateResults, ConcreteModulusChangedAfterTheAnalysis) {
    Run(kOneSpanProject);
    Run(kAnalysis);
    ASSERT_TRUE(ReportShown());
    Run("command ID_MOMENT_ENVELOPE\nmessage * no\n");   // the moment envelope is drawn from current results
    // Bars of 40 mm at every place, far above what the frame requires.
    zum::design::RebarDiameters bars;
    std::array<int, 15> forty;
    forty.fill(40);
    bars.SetValues(forty);
    zum::design::RebarDesign design;
    ASSERT_TRUE(design.ReadStructureData());
    ASSERT_EQ(zum::design::WriteRebarDesignFiles(bars, zum::design::AuxCounts{}, 1, &design.m_structure).status,
              zum::design::RebarDesignFilesResult::kWritten);
    Run("command ID_DEFLECTION_REPORT\nmessage 边跨挠度检算合格！\nmessage 边跨裂缝检算合格！\n");
    platform::RemoveFile(DeflectionReportPath());

    Run("command ID_MATERIAL_DATA\ndialog 195\nset 1016 20000\nok\n");
    const size_t before = host.Transcript().size();
    Run(EveryResultCommandRefuses());
    for (size_t i = before; i < host.Transcript().size(); ++i) {
        EXPECT_EQ(host.Transcript()[i].find("合格"), std::string::npos) << host.Transcript()[i];
        EXPECT_EQ(host.Transcript()[i].rfind("open:", 0), std::string::npos) << host.Transcript()[i];
    }
    EXPECT_FALSE(platform::FileExists(DeflectionReportPath()));
    EXPECT_FALSE(platform::FileExists("1pjt.dxf"));

    // The analysis of the new data makes the results current again.
    Run(kAnalysis);
    EXPECT_TRUE(ReportShown());
    Run("command ID_MOMENT_ENVELOPE\nmessage * no\n");
}

// Each kind of data the analysis reads, changed through its own command
// after an analysis, puts every result out of date: structure, materials,
// both loads, mesh divisions, control sections and the bridge type. The
// type set back to the analysed one gives the analysed data again, and the
// results are current once more.
TEST_F(OutOfDateResults, EveryKindOfDataChange) {
    Run(kOneSpanProject);
    struct Case {
        const char* data;
        const char* change;
    };
    const Case cases[] = {
        {"structure", "command ID_STRUCTURE_DATA\ndialog 131\nset 1275 750\nok\n"},
        {"materials", "command ID_MATERIAL_DATA\ndialog 195\nset 1016 30000\nok\n"},
        {"top-slab loads", "command ID_TOP_LOAD_DATA\ndialog 197\nselect 1163 1\nok\n"},
        {"bottom-slab loads", "command ID_BOTTOM_LOAD_DATA\ndialog 162\nselect 1163 1\nok\n"},
        {"mesh divisions", "command ID_MESH_DIVISION\ndialog 194\nset 1137 12\nok\n"},
        {"control sections", "command ID_CONTROL_SECTIONS\nsheet\nselect 1200 0\nok\n"},
        {"bridge type", "command ID_SPAN_SETUP\ndialog 142\nclick 1069\nok\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        Run(kAnalysis);
        ASSERT_TRUE(ReportShown());
        const std::string analysed = zum::core::AnalysisInputs::Recorded();
        Run(c.change);
        EXPECT_NE(zum::core::AnalysisInputs::OfProject(), analysed);
        Run(EveryResultCommandRefuses());
    }
    // Back to one span: the data are again those of the last analysis.
    Run("command ID_SPAN_SETUP\ndialog 142\nclick 1068\nok\n");
    EXPECT_TRUE(ReportShown());
}

// Data changed after the mesh was made, without making it again: mesh
// divisions stored by Escape, a span set-up. The analysis makes the mesh
// from the data as they are before it runs, so that its results are those
// of the data (they were once of the old mesh, and a new analysis could
// never make them current).
TEST_F(OutOfDateResults, AnalysisFirstMakesTheMeshOfTheDataAsTheyAre) {
    Run(kOneSpanProject);
    Run(kAnalysis);
    Run("command ID_MESH_DIVISION\ndialog 194\nset 1137 12\nclose\n");
    Run("command ID_RESULT_REPORT\nmessage " + platform::ScriptQuote(kResultsOutOfDate) + "\n");
    // The control sections were set for nine strips: the new mesh takes the
    // defaults, and says so.
    const std::string otherMesh = platform::StrFormat(kControlSectionsOtherMesh, "*", "1跨，边跨9等分，竖墙5等分",
                                                      "1跨，边跨12等分，竖墙5等分");
    Run("command ID_FEM_RUN\nmessage " + platform::ScriptQuote(otherMesh) + "\nmessage \"截面面积计算已经完成!*\"\n");
    EXPECT_TRUE(ReportShown());
    // Twelve strips along the span: the top-slab load positions of "DS3"
    // run over (12 + 2) / 2 node rows for the single line.
    std::string ds3;
    platform::ReadTextFile(g_projectBasePath + "/DS3", ds3);
    EXPECT_EQ(ds3.substr(0, 2), "7\n");
}

// A project analysed by an earlier program has results but no record of
// their data: they count as out of date.
TEST_F(OutOfDateResults, NoRecordCountsAsOutOfDate) {
    Run(kOneSpanProject);
    Run(kAnalysis);
    ASSERT_TRUE(ReportShown());
    platform::RemoveFile(platform::ResolveCaseInsensitive(zum::core::AnalysisInputs::kRecordFile));
    Run(EveryResultCommandRefuses());
}

// A mesh generation that cannot write a solver input file (a folder stands
// in its place) names it and why, leaves the analysis disabled, and the
// results of the earlier analysis are not drawn as if they were of the new
// data. Once silent for "DS", "DS3" and "DS16".
TEST_F(OutOfDateResults, UnwritableSolverFileIsNamed) {
    Run(kOneSpanProject);
    Run(kAnalysis);
    for (const char* name : {"DS", "DS3", "DS16"}) {
        SCOPED_TRACE(name);
        const std::string path = g_projectBasePath + "/" + name;
        platform::RemoveFile(path);
        std::filesystem::create_directory(path);
        Run("command ID_MATERIAL_DATA\ndialog 195\nset 1016 25000\nok\nmessage " +
            platform::ScriptQuote(platform::StrFormat(kInputFilesNotWritten, path.c_str()) + "\n" + kDataFileIsFolder) +
            "\nexpect-disabled ID_FEM_RUN\n");
        Run(EveryResultCommandRefuses(false));
        std::filesystem::remove(path);
        // Once the file can be written the mesh is made and the analysis runs.
        Run("command ID_MATERIAL_DATA\ndialog 195\nset 1016 30000\nok\nexpect-enabled ID_FEM_RUN\n");
        Run(kAnalysis);
        EXPECT_TRUE(ReportShown());
    }
}

// The engineer's control sections survive opening the project without the
// defaults file: "dgdft" is written anew, "dgctrl" stays as edited, and the
// analysis designs the edited sections (they once became the defaults
// without a word, and the analysis reported success on them).
TEST_F(OutOfDateResults, EditedControlSectionsSurviveAMissingDefaultsFile) {
    Run(kOneSpanProject);
    const std::string folder = g_projectBasePath + "/";
    std::string defaults;
    platform::ReadBinaryFile(folder + "dgctrl", defaults);
    Run("command ID_CONTROL_SECTIONS\nsheet\nselect 1200 0\nok\n");
    std::string edited;
    platform::ReadBinaryFile(folder + "dgctrl", edited);
    ASSERT_NE(edited, defaults);

    platform::RemoveFile(folder + "dgdft");
    Run("open bridge.zum\n");
    std::string kept, rewritten;
    platform::ReadBinaryFile(folder + "dgctrl", kept);
    platform::ReadBinaryFile(folder + "dgdft", rewritten);
    EXPECT_EQ(kept, edited);
    EXPECT_EQ(rewritten, defaults);
    Run(kAnalysis);
    EXPECT_TRUE(ReportShown());
}
