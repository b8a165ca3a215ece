// Single rules of the solver input files, each on the generation of a
// small project, and what a generation does when a file cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "fem/fem_model.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "tests/fem_solver_input/solver_files.h"
#include "tests/support/sample_project.h"

namespace {

// Generates the sample frame of the given span count with the divisions
// "width,wall,edge,middle" and, when given, the top-slab load line.
bool Generate(TempProject& project, CFemModel& model, int spans, const std::string& divisions,
              const std::string& topLoads = "", const std::string& structure = "") {
    SampleProject sample;
    sample.structure = structure.empty() ? PlainStructure(spans) : structure;
    if (!topLoads.empty()) sample.topLoads = topLoads;
    sample.WriteTo(project);
    project.WriteBeside(".dfs", divisions);
    platform::HeadlessHost host;
    return model.GenerateMesh(true);
}

const char kDoubleLine[] = "1,2,1,2,2,1.00,1,2,1,0,0.00,0.00,2.00\n";

}  // namespace

// One span, 4 across, 5 per wall, 8 along.
TEST(SolverInputCases, OneSpanFourByFiveByEight) {
    TempProject project(1);
    CFemModel model;
    ASSERT_TRUE(Generate(project, model, 1, "4,5,8,0"));
    const std::vector<std::string> ds4 = FileLines("DS4");
    ASSERT_GE(ds4.size(), 2u);
    EXPECT_EQ(ds4[0], "4,1,6,1");
    EXPECT_EQ(ds4[1], "1,1,5,0,1");
    const std::vector<std::string> ds9 = FileLines("DS9");
    ASSERT_GE(ds9.size(), 4u);
    EXPECT_EQ(ds9[0], "12");
    EXPECT_EQ(ds9[3].substr(0, 3), "16,");
    EXPECT_EQ(FileBytes("DS5"), "7,1,5,9,33,37,65,69");
    // 56 pairs, 44 of them on the slabs: the control sections, then strips
    // 2 and 3 of each slab designed besides them (sections 8 to 11), then
    // the walls.
    EXPECT_EQ(FileLines("DS12")[0], "5,5,130,104,56,44,9");
    EXPECT_EQ(FileBytes("DS22"), Crlf("9,12,\n1,16,1,17,28,1,29,44,1,45,56,1"));
}

// A single line loads half the slab (the other half by symmetry), other
// cases every row: S = 20 gives 11 or 21 unit loads, and the horizontal
// case's number follows.
TEST(SolverInputCases, UnitLoadsByLoadingCase) {
    struct Case {
        const char* topLoads;
        int unitLoads, horizontalCase, dgargCases;
    };
    for (const Case c : {Case{"", 11, 16, 16}, Case{kDoubleLine, 21, 26, 27}}) {
        SCOPED_TRACE(c.unitLoads);
        TempProject project(2);
        CFemModel model;
        ASSERT_TRUE(Generate(project, model, 2, "4,5,10,0", c.topLoads));
        const std::vector<std::string> ds3 = FileLines("DS3");
        EXPECT_EQ(ds3[0], std::to_string(c.unitLoads));
        EXPECT_EQ(static_cast<int>(ds3.size()), 1 + c.unitLoads);
        EXPECT_EQ(FileIntegers("DS21")[1], c.horizontalCase);
        EXPECT_EQ(FileIntegers("DS12")[1], c.unitLoads);
        EXPECT_EQ(FileLines("dgarg")[2], "1," + std::to_string(c.dgargCases));
    }
}

// Positions go ten a line within a span: 12 divisions give ten and then two
// at the start of the next line, where the next span goes on.
TEST(SolverInputCases, LoadPositionLines) {
    TempProject project(2);
    CFemModel model;
    ASSERT_TRUE(Generate(project, model, 2, "4,5,12,0"));
    const std::vector<std::string> lines = FileLines("DS21");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(NumbersOf(lines[1]).size(), 10u);
    EXPECT_EQ(NumbersOf(lines[2]).size(), 12u);   // 2 of span 0, 10 of span 1
    EXPECT_EQ(NumbersOf(lines[3]).size(), 3u);    // 2 of span 1 and the frame's end
    EXPECT_EQ(lines[3].substr(lines[3].size() - 7), "17.200,");
}

// Wall sections outside the wall's strips are written as its end strips and
// kept so in the model, not in "dgctrl".
TEST(SolverInputCases, WallSectionsClamped) {
    TempProject project(1);
    CFemModel model;
    ASSERT_TRUE(Generate(project, model, 1, "4,5,8,0"));
    model.wallControlSections = {7, -1, 2};
    ASSERT_TRUE(model.WriteInputFiles());
    EXPECT_EQ(model.wallControlSections, (std::vector<int>{4, 0, 2}));
    const std::vector<int> ds12 = FileIntegers("DS12");
    const int wallPairs = 7 + 2 * 44;
    // Wall 0 from element 65, wall 1 from 85, 4 elements a strip.
    EXPECT_EQ(std::vector<int>(ds12.begin() + wallPairs, ds12.begin() + wallPairs + 2),
              (std::vector<int>{65 + 16, 85 + 16 + 3}));
    EXPECT_EQ(std::vector<int>(ds12.begin() + wallPairs + 8, ds12.begin() + wallPairs + 10),
              (std::vector<int>{65, 85 + 3}));
    EXPECT_EQ(FileLines("dgctrl")[2], "2 3 4 ");
}

// Two spans: the loaded bottom-slab elements of span 1 come first; the slab
// spacings all use span 0's element length, also for unequal spans.
TEST(SolverInputCases, TwoSpans) {
    TempProject project(2, true);
    CFemModel model;
    const std::string unequal =
        "ZUMJG V5.0\n75,090.00,12000,17000,7000\n800,900,850,950,800,600,800,8000,10000,0,0\n"
        "600,200,500,180,400,150,350,140\n100,150,35,Y,MI,Z0\n";
    ASSERT_TRUE(Generate(project, model, 2, "4,5,8,0", "", unequal));
    ASSERT_NE(model.spanLength[0], model.spanLength[1]);
    const std::vector<std::string> ds6 = FileLines("DS6");
    ASSERT_EQ(ds6.size(), 3u);
    const std::vector<double> span1 = NumbersOf(ds6[1]), span0 = NumbersOf(ds6[2]);
    ASSERT_EQ(span1.size(), 24u);
    ASSERT_EQ(span0.size(), 24u);
    // Bottom slab from element 65: span 0 strips 1-6, span 1 strips 9-14.
    EXPECT_EQ(span1.front(), 65 + 9 * 4);
    EXPECT_EQ(span0.front(), 65 + 4);
    EXPECT_EQ(ds6[0].substr(0, 3), "24,");

    const std::vector<std::string> ds16 = FileLines("DS16");
    const double e0 = model.spanLength[0] / 8 * 100;
    for (int slab = 0; slab < 2; ++slab) {
        const std::vector<int>& p = slab == 0 ? model.topControlSections : model.bottomControlSections;
        const std::vector<double> spacings = NumbersOf(ds16[2 + slab]);
        ASSERT_EQ(spacings.size(), p.size());
        for (size_t c = 0; c < p.size(); ++c)
            EXPECT_NEAR(spacings[c], c == 0 ? (p[0] + 0.5) * e0 : (p[c] - p[c - 1]) * e0, 0.005);
    }
}

// Four spans: seven mid-span sections and the strips designed besides
// them, and eleven runs of span types.
TEST(SolverInputCases, FourSpans) {
    TempProject project(4);
    CFemModel model;
    ASSERT_TRUE(Generate(project, model, 4, "4,5,10,12"));
    const std::vector<std::string> ds16 = FileLines("DS16");
    ASSERT_EQ(ds16.size(), 10u);
    const std::vector<double> midSpan = NumbersOf(ds16[9]);
    // The seven mid-span sections and the 28 strips designed besides them:
    // strips 3 to 8 of the first span and 3 to 10 of the second, of each
    // slab, sections 21 to 48; the walls then count from 48.
    ASSERT_EQ(midSpan.size(), 37u);
    EXPECT_EQ(midSpan[1], 35);
    // Section 3 at 10.6 m, 9 at 9 m, walls 6.15 m.
    EXPECT_EQ(ds16[9].substr(0, 51), "3300000.0,35,3.1060,9.0900,14.1060,18.0900,21.1060,");
    EXPECT_EQ(ds16[9].substr(ds16[9].size() - 24), "50.0615,53.0615,56.0615,");
    const std::vector<int> ds22 = FileIntegers("DS22");
    EXPECT_EQ(ds22[1], 33);
    EXPECT_EQ(ds22.size(), 35u);
    EXPECT_EQ(model.analysisOptions[1], 57);
}

// Frames without haunches write the plain thicknesses and no value that is
// not a number, for every span count and a skew.
TEST(SolverInputCases, NoHaunches) {
    static const char* const kRest[] = {
        ",12000,9000,7000\n800,900,800,0,0,0,0\n0,0,0,0,0,0\n",
        ",12000,18000,7000\n800,900,800,600,0,0,0\n0,0,0,0,0,0\n",
        ",12000,30000,7000\n800,900,800,600,0,10000,10000\n0,0,0,0,0,0\n",
        ",12000,40000,7000\n800,900,800,600,700,11000,9000\n0,0,0,0,0,0\n",
    };
    for (int spans = 1; spans <= 4; ++spans) {
        for (const char* skew : {"090.00", "070.00"}) {
            SCOPED_TRACE(testing::Message() << spans << " spans at " << skew);
            TempProject project(spans);
            CFemModel model;
            ASSERT_TRUE(Generate(project, model, spans, "4,5,8,8",  "",
                                 std::string("75,") + skew + kRest[spans - 1] + "100,150,35,Y,MI,Z0\n"));
            std::string offender;
            EXPECT_TRUE(OnlyFiniteNumbers(SolverInputFiles(), offender)) << offender;
            // Top-slab strips as thick as the slab, walls as their skew
            // thickness square to the skew.
            const std::vector<double> ds9 = FileNumbers("DS9");
            EXPECT_NEAR(ds9[2], 1 + 0.08 + 0.00001, 1e-9);
            EXPECT_NEAR(ds9[4], 1 + 0.08 + 0.00002, 1e-9);
            const std::vector<std::string> ds16 = FileLines("DS16");
            const double wall = skew[1] == '9' ? 80 : 75;   // 0.8 cos 20 = 0.752
            EXPECT_EQ(NumbersOf(ds16[5])[0], 80);
            EXPECT_EQ(NumbersOf(ds16[8])[0], wall);
        }
    }
}

// A file that cannot be written (a folder stands in its place) makes the
// generation fail with a message that names it, so that the analysis stays
// disabled for a reason the engineer can see; the other files are written
// all the same, and nothing claims that the solver files are those of the
// data. Once said without a word for "DS", "DS3" and "DS16".
TEST(SolverInputCases, UnwritableFileIsNamed) {
    struct Case {
        const char* blocked;
        bool reset;
    };
    for (const Case c : {Case{"DS", false}, Case{"DS3", false}, Case{"DS9", false}, Case{"DS16", false},
                         Case{"dgarg", false}, Case{"dgctrl", true}, Case{"dgdft", true}}) {
        SCOPED_TRACE(c.blocked);
        TempProject project(1);
        CFemModel model;
        ASSERT_TRUE(Generate(project, model, 1, "4,5,8,0"));
        EXPECT_FALSE(model.meshInputs.empty());
        project.Remove(c.blocked);
        project.Remove("DS4");
        project.Block(c.blocked);
        platform::HeadlessHost host;
        host.Script("message " +
                    platform::ScriptQuote(platform::StrFormat(kInputFilesNotWritten,
                                                              (project.Base() + "/" + c.blocked).c_str()) +
                                          "\n" + kDataFileIsFolder) +
                    "\n");
        EXPECT_FALSE(model.GenerateMesh(c.reset));
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_TRUE(project.Exists("DS4"));
        EXPECT_TRUE(model.meshInputs.empty());
    }
}
