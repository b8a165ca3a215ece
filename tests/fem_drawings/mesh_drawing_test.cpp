// The mesh drawing: the sample frames of one to four spans, skewed and of
// two unequal spans, written into base path + "wg.dxf" and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/drawing_file.h"
#include "core/dxf_entry_points.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "fem/result_drawing.h"
#include "platform/text_codec.h"
#include "tests/dxf/expected_frame.h"
#include "tests/fem_drawings/drawing_test_support.h"
#include "tests/support/script_text.h"

namespace {

// "[a, a, ..., a]" with n entries, for the expectations of the read-back.
std::string Repeat(int value, int n) {
    std::string list;
    for (int i = 0; i < n; ++i) list += (i ? ", " : "") + std::to_string(value);
    return list;
}

// The frame of the mesh drawing up to its first entity: limits (-15, -10)
// to (830, 320), the style and linetype tables, the viewport entry and the
// four layers.
const std::string kMeshDrawingFrame =
    "  0\nSECTION\n  2\nHEADER\n  9\n$LIMMIN\n 10\n-15.000\n 20\n-10.000\n  9\n$LIMMAX\n 10\n830.000\n 20\n320.000\n"
    "  9\n$CLAYER\n  8\n0\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_936\n  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n" +
    expected::kStyleAndLinetypeTables +
    "0\nTABLE\n  2\nVPORT\n70\n     2\n  0\nVPORT\n  2\n*Active\n"
    "70\n     0\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n1.0\n 12\n27150.000126427029\n 22\n15750.000073341649\n"
    " 13\n0.0\n 23\n0.0\n 14\n1.0\n 24\n1.0\n 15\n0.0\n 25\n0.0\n 16\n0.0\n 26\n0.0\n 36\n1.0\n 17\n0.0\n"
    " 27\n0.0\n 37\n0.0\n 40\n31846.83416881927\n 41\n1.8336380255941489\n 42\n50.0\n 43\n0.0\n 44\n0.0\n"
    " 50\n0.0\n 51\n0.0\n 71\n     0\n 72\n   100\n 73\n     1\n 74\n     1\n 75\n     0\n 76\n     0\n"
    " 77\n     0\n 78\n     0\n"
    "  0\nENDTAB\n0\nTABLE\n  2\nLAYER\n 70\n     2\n  "
    "0\nLAYER\n  2\n0\n 70\n     0\n 62\n     7\n  6\nCONTINUOUS\n"
    "0\nLAYER\n  2\n1\n 70\n     0\n 62\n     7\n  6\nCONTINUOUS\n"
    "0\nLAYER\n  2\nDim\n 70\n     0\n 62\n     7\n  6\nCONTINUOUS\n"
    "0\nLAYER\n  2\ndash\n 70\n     0\n 62\n     2\n  6\nDASHED\n"
    "0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";

// The sample's one span: the axis frame 820 x 615 from the origin, then the
// outer outline 900 x 700 about it (h = 40, bottom slab 90 thick).
const std::string kOneSpanOutline =
    "  0\nPOLYLINE\n  8\ndash\n 62\n2\n 66\n    1\n 70\n    1\n 40\n0.050\n 41\n0.050\n"
    "  0\nVERTEX\n  8\ndash\n 10\n0.000\n 20\n0.000\n  0\nVERTEX\n  8\ndash\n 10\n820.000\n 20\n0.000\n"
    "  0\nVERTEX\n  8\ndash\n 10\n820.000\n 20\n615.000\n  0\nVERTEX\n  8\ndash\n 10\n0.000\n 20\n615.000\n"
    "  0\nSEQEND\n  8\ndash\n"
    "  0\nPOLYLINE\n  8\n3\n 62\n7\n 66\n    1\n 70\n    1\n 40\n0.050\n 41\n0.050\n"
    "  0\nVERTEX\n  8\n3\n 10\n-40.000\n 20\n-45.000\n  0\nVERTEX\n  8\n3\n 10\n860.000\n 20\n-45.000\n"
    "  0\nVERTEX\n  8\n3\n 10\n860.000\n 20\n655.000\n  0\nVERTEX\n  8\n3\n 10\n-40.000\n 20\n655.000\n"
    "  0\nSEQEND\n  8\n3\n";

const char* const kUnequalStructure =
    "ZUMJG V5.0\n75,090.00,12000,20000,7000\n800,900,800,900,800,600,800,11000,9000,0,0\n"
    "600,200,500,180,400,150,0,0\n100,150,35,Y,MI,Z0\n";

struct MeshCase {
    const char* name;
    int spans;
    std::string structure;
    bool unequal;
    std::string divisions;   // the ".dfs" file; empty for the defaults 4, 5, 9, 10
    const char* answer;      // to the offer to open the drawing
    double titleHeight;      // of "顶 板": 0.19 u for one span, 0.1 u for more
    std::string expected;    // for the read-back
};

// Sample frame: 7 m high, slabs 0.8 and 0.9 m, side walls 0.8 m, model
// width 5.2 m, walls 6.15 m between the slab axes.
const std::vector<MeshCase>& Cases() {
    static const std::vector<MeshCase> cases = {
        {"mesh-1span", 1, PlainStructure(1), false, "", "no", 19,
         R"({"outline": [-40, -45, 860, 655], "layers": ["0", "1", "Dim", "dash"],
             "counts": {"CIRCLE": 112},
             "texts": ["说明：图中尺寸数据单位为毫米", "顶 板", "底 板", "9 x 911.1", "4 x 1300.0", "5 x 1230.0", "8200"]})"},
        {"mesh-2span", 2, PlainStructure(2), false, "", "yes", 10,
         R"({"outline": [-40, -45, 1760, 655], "counts": {"CIRCLE": 204},
             "texts": ["9000", "7900", "17200", "9 x 955.6"]})"},
        {"mesh-3span", 3, PlainStructure(3), false, "", "no", 10,
         R"({"outline": [-40, -45, 2960, 655], "counts": {"CIRCLE": 304}, "texts": ["10000", "8900", "9400"]})"},
        {"mesh-4span", 4, PlainStructure(4), false, "", "no", 10,
         R"({"outline": [-40, -45, 3960, 655], "counts": {"CIRCLE": 404}, "texts": ["8350", "11000", "9000"]})"},
        // Skewed crossings: each plan is a parallelogram that shifts 520 / tan(60 degrees) over its width.
        {"mesh-1span-skew120", 1, PlainStructure(1, "120.00"), false, "", "no", 19,
         R"({"outline": [-40, -45, 860, 655],
             "points": [["1", 0, 0, 0, -445], ["1", 0, 1, 300.222, -965], ["1", 0, 2, 1120.222, -965],
                        ["1", 0, 3, 820, -445]]})"},
        {"mesh-1span-skew60", 1, PlainStructure(1, "060.00"), false, "", "no", 19,
         R"({"outline": [-40, -45, 860, 655], "points": [["1", 0, 1, 300.222, -965]]})"},
        // A 12 m span of 8 elements, 6 across, 5 down the walls.
        {"mesh-1span-8x6", 1, "75,090.00,12000,12800,7000\n800,900,800,0,0,0,0\n600,200,0,0,400,150\n100,150,35,Y,MI,Z0\n",
         false, "6,5,8,0", "no", 19,
         R"({"outline": [-40, -45, 1240, 655], "counts": {"CIRCLE": 156}, "texts": ["8 x 1500.0", "6 x 866.7"],
             "vertex_counts": {"1": [4, )" + Repeat(2, 13) + ", 4, " + Repeat(2, 13) + ", 4, " + Repeat(2, 11) +
             ", 4, " + Repeat(2, 11) + "]}}"},
        // Two unequal spans of 11 and 9 m: the spans' own values in the dimensions.
        {"mesh-2span-unequal", 2, kUnequalStructure, true, "", "no", 10,
         R"({"outline": [-40, -45, 1960, 655], "texts": ["11000", "9000", "9900", "7900"],
             "points": [["3", 2, 2, 1090, 60], ["3", 2, 6, 1880, 555]]})"},
    };
    return cases;
}

class MeshDrawing : public testing::Test {
protected:
    void SetUp() override { BindWriterOnce(); }
    platform::HeadlessHost host;
};

std::string Drawing() { return MeshDrawingBaseName() + ".dxf"; }

}  // namespace

TEST_F(MeshDrawing, SampleFrames) {
    for (const MeshCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        SampleProject sample;
        sample.structure = c.structure;
        TempProject project(c.spans, c.unequal);
        sample.WriteTo(project);
        if (!c.divisions.empty()) project.WriteBeside(".dfs", c.divisions);
        CFemModel model;
        ASSERT_TRUE(model.GenerateMesh(true));

        host.Script("message " + ScriptText(zum::fem::drawing::kMeshDrawingDone) + " " + c.answer + "\n");
        model.DrawMeshDxf();
        EXPECT_TRUE(host.Finished()) << host.Error();
        const auto& log = host.Transcript();
        const bool opened = std::find(log.begin(), log.end(), "open: " + Drawing()) != log.end();
        EXPECT_EQ(opened, std::string(c.answer) == "yes");

        const std::string bytes = FileBytes(Drawing());
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);   // CR LF line ends
        const auto all = ReadEntities(bytes);
        bool titled = false;
        for (const auto& text : Only(all, "TEXT", "0"))
            if (text.Group(1) == platform::Utf8ToGbk("顶 板")) titled = text.Real(40) == c.titleHeight;
        EXPECT_TRUE(titled);
        KeepForReadBack(Drawing(), c.name, c.expected);
    }
}

// The fixed parts: limits, tables with the viewport and the layers, and the
// cross-section's first two polylines.
TEST_F(MeshDrawing, FixedFrameAndFirstEntities) {
    MeshedProject sample(1);
    ASSERT_TRUE(sample.ready);
    host.Script("message " + ScriptText(zum::fem::drawing::kMeshDrawingDone) + " no\n");
    sample.model.DrawMeshDxf();
    const std::string text = WithLineFeeds(FileBytes(Drawing()));
    EXPECT_EQ(text.substr(0, kMeshDrawingFrame.size()), kMeshDrawingFrame);
    EXPECT_EQ(text.substr(kMeshDrawingFrame.size(), kOneSpanOutline.size()), kOneSpanOutline);
    EXPECT_EQ(text.substr(text.size() - expected::kClose.size()), expected::kClose);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// The first node of the top slab (number 1) is labelled beside its column
// line: right-justified, 5 units to the left, unless the crossing is skewed
// beyond 90 degrees, when it stands 5 units to the right, left-justified.
TEST_F(MeshDrawing, NodeLabelsFollowTheSkew) {
    struct Case {
        const char* skew;
        std::string justification;   // group 72, empty for left
        double x;                    // of the alignment or start point
    };
    for (const Case& c : {Case{"090.00", "    2", -5}, Case{"060.00", "    2", -5}, Case{"120.00", "", 5}}) {
        SCOPED_TRACE(c.skew);
        SampleProject sample;
        sample.structure = PlainStructure(1, c.skew);
        MeshedProject project(1, sample);
        host.Script("message " + ScriptText(zum::fem::drawing::kMeshDrawingDone) + " no\n");
        project.model.DrawMeshDxf();
        const std::vector<DrawingEntity> texts = Only(ReadEntities(FileBytes(Drawing())), "TEXT", "0");
        auto it = std::find_if(texts.begin(), texts.end(),
                               [](const DrawingEntity& t) { return t.Group(1) == "1" && t.Group(72) != "    4"; });
        ASSERT_NE(it, texts.end());
        EXPECT_EQ(it->Group(72), c.justification);
        EXPECT_EQ(it->Real(c.justification.empty() ? 10 : 11), c.x);
        EXPECT_EQ(it->Real(c.justification.empty() ? 20 : 21), -440);
    }
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// Three spans: four wall elevations, the first 4 m right of the outline,
// each next one 4 m plus the model width further on, their tops at the top
// slab's axis.
TEST_F(MeshDrawing, WallElevations) {
    SampleProject sample;
    sample.structure = PlainStructure(3);
    MeshedProject project(3, sample);
    host.Script("message " + ScriptText(zum::fem::drawing::kMeshDrawingDone) + " no\n");
    project.model.DrawMeshDxf();
    std::vector<std::pair<double, double>> corners;
    for (const auto& p : Only(ReadEntities(FileBytes(Drawing())), "POLYLINE", "1"))
        if (p.Group(70) == "    1") corners.push_back(p.vertices[0]);
    ASSERT_EQ(corners.size(), 2u + 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(corners[2 + i], std::make_pair(3400.0 + i * 920.0, 615.0));
}

// A drawing file that cannot be created (a folder in its place, a file
// marked read-only) is reported by its path and nothing else happens; so
// is an entry table that start-up could not fill.
TEST_F(MeshDrawing, Failures) {
    MeshedProject sample(1);
    std::filesystem::create_directory(Drawing());
    host.Script("message " + ScriptText(DxfFileNotOpenedMessage(Drawing())) + "\n");
    sample.model.DrawMeshDxf();
    EXPECT_TRUE(host.Finished()) << host.Error();
    std::filesystem::remove(Drawing());
    platform::WriteBinaryFile(Drawing(), "earlier");
    std::filesystem::permissions(Drawing(), std::filesystem::perms::owner_read);
    host.Script("message " + ScriptText(DxfFileNotOpenedMessage(Drawing())) + "\n");
    sample.model.DrawMeshDxf();
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(FileBytes(Drawing()), "earlier");
    std::filesystem::remove(Drawing());

    const DxfEntryPoints bound = g_dxfEntryPoints;
    g_dxfEntryPoints.InsertBlk = nullptr;
    host.Script("message " + ScriptText(kDxfLibraryMissing) + "\n");
    sample.model.DrawMeshDxf();
    g_dxfEntryPoints = bound;
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_FALSE(std::filesystem::exists(Drawing()));
}

// A model that was never meshed has no strips to number: the grids are
// drawn without circles or numbers.
TEST_F(MeshDrawing, ModelWithoutMesh) {
    TempProject project(1);
    SampleProject().WriteTo(project);
    CFemModel model;
    host.Script("message " + ScriptText(zum::fem::drawing::kMeshDrawingDone) + " no\n");
    model.DrawMeshDxf();
    EXPECT_TRUE(host.Finished()) << host.Error();
    const auto all = ReadEntities(FileBytes(Drawing()));
    EXPECT_TRUE(Only(all, "CIRCLE").empty());
    EXPECT_FALSE(Only(all, "POLYLINE", "1").empty());
}
