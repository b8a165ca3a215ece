// The bundled examples design sound frames: after every example has run
// (the examples test leaves its folder behind), each example's project has a
// written rebar design that provides at least the required area at every
// control section its span count uses, main bars and distribution bars,
// and no record of a shortfall kept knowingly.
//
// The required areas, the structure's bar spacings and the chosen
// distribution diameters are read here from the files themselves, and the
// distribution bars' area per metre is worked out here; the main bars'
// provided areas, which rest on the design's tables of base areas and
// auxiliary marks, come from the design's own computation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "design/design_adequacy.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The 58 areas of an area file, in file order.
std::vector<double> Areas(const fs::path& path) {
    std::istringstream in(Contents(path));
    std::vector<double> values;
    for (double v; in >> v;) values.push_back(v);
    return values;
}

// The numbers of a line separated by commas and blanks.
std::vector<double> Numbers(const std::string& line) {
    std::vector<double> values;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) values.push_back(std::atof(field.c_str()));
    return values;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Sections per column A to J in the area files, and those a span count uses.
const int kColumnSize[10] = {12, 12, 8, 8, 3, 3, 3, 3, 3, 3};
int Used(int column, int spans) {
    static const int kSlab[2][4] = {{4, 7, 9, 12}, {3, 5, 6, 8}};
    if (column < 2) return kSlab[0][spans - 1];
    if (column < 4) return kSlab[1][spans - 1];
    if (column < 6) return 3;
    if (column < 8) return spans >= 2 ? 3 : 0;
    return spans == 4 ? 3 : 0;
}

}  // namespace

TEST(ExampleDesigns, ProvideTheRequiredAreaEverywhere) {
    const char* work = std::getenv("ZUM_EXAMPLES_WORK");
    const char* source = std::getenv("ZUM_EXAMPLES_SOURCE");
    ASSERT_TRUE(work && source) << "ZUM_EXAMPLES_WORK and ZUM_EXAMPLES_SOURCE name the examples' folders";
    // Each example script makes one project.
    int scripts = 0, projects = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source))
        if (entry.path().extension() == ".zs") ++scripts;

    const fs::path start = fs::current_path();
    for (const auto& entry : fs::directory_iterator(work)) {
        if (entry.path().extension() != ".zum") continue;
        ++projects;
        const fs::path base = entry.path().parent_path() / entry.path().stem();
        SCOPED_TRACE(base.string());
        int spans = 0;
        for (int n = 1; n <= 4; ++n)
            if (fs::exists(base / (std::to_string(n) + "ddd.txt"))) spans = n;
        ASSERT_NE(spans, 0) << "no rebar design was written";
        EXPECT_FALSE(fs::exists(base / (std::to_string(spans) + "short.txt"))) << "a shortfall was kept";

        const std::vector<std::string> structure = Lines(Contents(base.string() + ".pjs"));
        const bool versioned = !structure.empty() && structure[0].rfind("ZUMJG", 0) == 0;
        const std::vector<double> spacing = Numbers(structure.at(versioned ? 4 : 3));   // ZB, ZD, HC
        const std::vector<double> diameters = Numbers(Lines(Contents(base / (std::to_string(spans) + "ddd.txt")))[0]);
        const std::vector<double> main = Areas(base.string() + ".abs"), dist = Areas(base.string() + ".bbs");
        ASSERT_EQ(main.size(), 58u);
        ASSERT_EQ(dist.size(), 58u);

        g_projectBasePath = base.string();
        g_spanCount = spans;
        g_unequalSpans = versioned ? 1 : 0;
        fs::current_path(base);
        zum::design::RebarDesign design;
        ASSERT_TRUE(zum::design::LoadWrittenDesign(design));
        const zum::design::SectionValues provided = zum::design::ProvidedMainAreas(design);
        fs::current_path(start);

        const double pi = 3.14159265358979;
        int at = 0;
        for (int column = 0; column < 10; ++column) {
            // Distribution bars: outer faces (A, D) bar 1071, inner faces
            // (B, C) bar 1072 at the slab spacing; walls bar 1073 at theirs.
            const double d = column == 0 || column == 3 ? diameters[1] : column < 4 ? diameters[2] : diameters[3];
            const double s = column < 4 ? spacing[0] : spacing[1];
            const double distProvided = pi * d * d / 4 * 1000 / s;
            for (int n = 1; n <= kColumnSize[column]; ++n, ++at) {
                if (n > Used(column, spans)) continue;
                const std::string name = std::string(1, static_cast<char>('A' + column)) + std::to_string(n);
                EXPECT_GE(provided[at], main[at] - 0.5) << name << " main bars";
                EXPECT_GE(distProvided, dist[at] - 0.5) << name << " distribution bars";
            }
        }
    }
    g_projectBasePath.clear();
    g_spanCount = g_unequalSpans = 0;
    EXPECT_EQ(projects, scripts) << "every example leaves its project";
}

// One bridge on every sheet of an example: where an example enters the
// general drawing's data of a jacked box, the track bed across the tracks
// (w1 + w2 + w3) less the two cantilever slabs (w9, w10) is the box's
// length, the bridge's width B of the structure data, which the
// reinforcement sheet draws.
TEST(ExampleDesigns, GeneralDrawingBoxIsTheStructuresBridge) {
    const char* work = std::getenv("ZUM_EXAMPLES_WORK");
    ASSERT_TRUE(work) << "ZUM_EXAMPLES_WORK names the examples' folder";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(work)) {
        if (entry.path().extension() != ".zum") continue;
        const fs::path base = entry.path().parent_path() / entry.path().stem();
        if (!fs::exists(base / "zum.GT")) continue;
        SCOPED_TRACE(base.string());
        const std::vector<std::string> gt = Lines(Contents(base / "zum.GT"));
        ASSERT_GE(gt.size(), 7u);
        const std::vector<double> line1 = Numbers(gt[0]), line6 = Numbers(gt[5]);
        ASSERT_EQ(line1.size(), 10u);
        ASSERT_EQ(line6.size(), 4u);
        ASSERT_NE(line1[0], 0) << "a jacked box";
        const double w1 = line1[7], w2 = line1[8], w3 = line1[9], w9 = line6[0], w10 = line6[3];
        const std::vector<std::string> structure = Lines(Contents(base.string() + ".pjs"));
        const bool versioned = !structure.empty() && structure[0].rfind("ZUMJG", 0) == 0;
        const double B = Numbers(structure.at(versioned ? 1 : 0)).at(2);
        EXPECT_EQ(w1 + w2 + w3 - w9 - w10, B);
        ++checked;
    }
    EXPECT_GE(checked, 1);
}
