// The cutting-edge drawing written through the real zumwg for the sample
// project in each of its arrangements, kept for the read-back by ezdxf
// (check_cutting_edge_drawings.py), and the command's failures: no data,
// unusable data, a drawing file held by another program, no writer library.
#include <gtest/gtest.h>

#include "core/data_file_lines.h"
#include "platform/file_system.h"
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/sheet_kit/text_extent.h"
#include "core/site_works_files.h"
#include "core/struct_data_file.h"
#include "cutting_edge/cutting_edge_drawing.h"
#include "cutting_edge/ui/cutting_edge_dlg.h"
#include "general_drawing/general_drawing_data.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/library.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "resources/resources.h"
#include "tests/common/printed_numbers.h"
#include "tests/cutting_edge/sample_design.h"
#include "tests/fem_drawings/drawing_entities.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"
#include "tests/support/unequal_structure.h"

using platform::StrFormat;

namespace {

const std::string kAnswerNo = std::string("message ") + ScriptText(kOpenDrawingQuestion) + " no\n";

class CuttingEdgeDrawing : public ::testing::Test {
protected:
    void SetUp() override { zum::resources::InstallResources(); }
    std::string File() const { return CuttingEdgeDrawingBaseName() + ".dxf"; }
    // Runs the drawing command's operation under a script that must be used up.
    void Generate(const std::string& script) {
        ASSERT_TRUE(host.Script(script)) << host.Error();
        CCuttingEdgeDlg dlg;
        dlg.GenerateDrawing();
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
    std::vector<DrawingEntity> Entities() const {
        std::string bytes;
        platform::ReadBinaryFile(File(), bytes);
        return ReadEntities(bytes);
    }
    TempProject project{1};
    platform::HeadlessHost host;
};

std::vector<std::string> Texts(const std::vector<DrawingEntity>& entities) {
    std::vector<std::string> texts;
    for (const DrawingEntity& e : Only(entities, "TEXT")) texts.push_back(platform::GbkToUtf8(e.Group(1)));
    return texts;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
        if (t == text) return true;
    return false;
}

// The closed four-sided polylines of a layer (outlines and frames), as
// lists of vertices in drawing order.
std::vector<std::vector<std::pair<double, double>>> Closed(const std::vector<DrawingEntity>& entities,
                                                           const std::string& layer) {
    std::vector<std::vector<std::pair<double, double>>> found;
    for (const DrawingEntity& e : Only(entities, "POLYLINE", platform::Utf8ToGbk(layer)))
        if (std::atoi(e.Group(70).c_str()) == 1 && e.vertices.size() == 4) found.push_back(e.vertices);
    return found;
}

void ExpectVertices(const std::vector<std::pair<double, double>>& got,
                    const std::vector<std::pair<double, double>>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 0.0015) << "vertex " << i;
        EXPECT_NEAR(got[i].second, want[i].second, 0.0015) << "vertex " << i;
    }
}

// Copies the drawing for the read-back with its expectations.
void KeepForReadBack(const std::string& drawing, const std::string& name, const std::string& json) {
    std::filesystem::create_directories(ZUM_CUTTING_EDGE_DRAWINGS_DIR);
    const std::string base = std::string(ZUM_CUTTING_EDGE_DRAWINGS_DIR) + "/" + name;
    std::filesystem::copy_file(drawing, base + ".dxf", std::filesystem::copy_options::overwrite_existing);
    platform::WriteBinaryFile(base + ".json", json);
}

const char* const kLayers =
    R"(["1-1截面", "2-2截面", "3-3截面", "4-4截面", "5-5截面", "平面图", "钢筋数量表", "0", "title", "Dim"])";

// The structure data of two unequal spans, with the material file the
// project summary reads too.
void WriteUnequalProject(const TempProject& project, double angle) {
    SampleProject sample;
    sample.WriteTo(project);
    WriteUnequalStructure(project, angle);
}

// The skew two spans of the example (16 m wide, 12 m long, 6.4 m high,
// walls of 0.7 and 0.6 m) at the angle given, and the general drawing's
// data as its dialog derives them from it, with the cutting edge at the end
// given.
void WriteSkewTwoSpans(const TempProject& project, double angle, int end) {
    SampleProject sample;
    sample.structure = StrFormat("75,%06.2f,12000,16000,6400\n700,800,700,600,0,0,0\n600,300,0,0,400,150\n"
                                 "100,100,40,Y,MI,Z0\n",
                                 angle);
    sample.WriteTo(project);
    GeneralDrawingData gt = zum::general_drawing::GeneralDrawingDefaults();
    zum::general_drawing::DeriveBoxMembers(CProjectSummary(), gt);
    gt.f2 = end;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
}

}  // namespace

// Every combination of the angle's sign and the cutting edge's side, square
// and skew, detailed and simplified: the whole sheet on its ten layers with
// the views' titles, the notes and the bar table.
TEST_F(CuttingEdgeDrawing, EveryArrangement) {
    struct Case {
        const char* name;
        double a1;
        int f2;
        bool simplified;
        const char* angleText;   // the angle the plan prints
        const char* label;       // a bar label of the arrangement
    };
    const Case cases[] = {
        {"positive-right", 60, 1, false, "60.00°", "N 216 Φ16 S"},
        {"obtuse-left", 120, 0, false, "120.00°", "N 204 Φ14 S"},
        {"positive-left", 60, 0, false, "60.00°", "2N 211 Φ14 S"},
        {"obtuse-right", 120, 1, false, "120.00°", "2N 210 Φ12 D"},
        {"square-right", 90, 1, false, "90.00°", "N 200 Φ16 S"},
        // From 88 degrees on the plan counts the crossing square and is drawn
        // square, whichever end has the cutting edge: no angle mark, but the
        // angle as entered (90 as the other sheets print it) and, where it is
        // not 90, the note that the plan is drawn square.
        {"square-obtuse-left", 91, 0, false, "91.00°", "N 218 Φ16 S"},
        {"skew-89-left", 89, 0, false, "89.00°", "N 200 Φ16 S"},
        {"skew-89-right", 89, 1, false, "89.00°", "N 200 Φ16 S"},
        {"square-obtuse-right", 91, 1, false, "91.00°", "N 200 Φ16 S"},
        {"simplified-right", 45, 1, true, "45.00°", "N 111 φ10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing(c.a1, c.f2)));
        CuttingEdgeData rj = SampleCuttingEdge();
        rj.simplified = c.simplified ? 1 : 0;
        ASSERT_TRUE(WriteCuttingEdgeData(rj));
        Generate(kAnswerNo);
        const auto entities = Entities();
        const auto texts = Texts(entities);
        std::set<std::string> layers;
        for (const DrawingEntity& e : entities) layers.insert(platform::GbkToUtf8(e.layer));
        EXPECT_EQ(layers, (std::set<std::string>{"1-1截面", "2-2截面", "3-3截面", "4-4截面", "5-5截面", "平面图",
                                                 "钢筋数量表", "0", "title", "Dim"}));
        for (const char* t : {"I-I截面", "II-II截面", "III-III截面", "IV-IV截面", "V-V截面", "平面图", "框架桥中心线",
                              "钢筋数量表", "说明:", "6、箍筋为大梅花形布置。", "213'", "214'", c.label})
            EXPECT_TRUE(Contains(texts, t)) << t;
        EXPECT_TRUE(Contains(texts, c.angleText));
        const bool drawnSquare = std::fabs(c.a1 - 90) < 2 && c.a1 != 90;
        EXPECT_EQ(Contains(texts, "平面按正交绘制"), drawnSquare);

        // The title block stands in the inner frame's bottom-right corner and
        // the table 470 from the outer frame's right side.
        const auto frames = Closed(entities, "title");
        ASSERT_GE(frames.size(), 3u);
        const double R = frames[1][2].first;
        ExpectVertices(frames[1], {{30, 590}, {30, 190}, {R, 190}, {R, 590}});
        ExpectVertices(frames[2], {{10, 600}, {10, 180}, {R + 10, 180}, {R + 10, 600}});
        const double x0 = R + 10 - 470;
        KeepForReadBack(File(), c.name,
                        StrFormat(R"({"layers": %s, "texts": ["%s", "V-V截面"],
                                      "text_at": [["工 程 号", %.3f, 223], ["钢筋数量表", %.3f, 573],
                                                  ["1、本图尺寸均以毫米计。", %.3f, 518]],
                                      "closed": [["title", [[%.3f, 190], [%.3f, 190], [%.3f, 230], [%.3f, 230]]]]})",
                                  kLayers, c.label, R - 49, x0 + 113.5, R - 180, R, R - 180, R - 180, R));
    }
}

// A bar sketch adds up to the length the table gives: where a row's sketch
// prints a straight length and two hooks (turned upright), hook + straight
// + hook is its length cell. A 10 mm bar's hook is 4.25 x 10 = 42.5, taken
// as 43 by both; mark 117 is one of them.
TEST_F(CuttingEdgeDrawing, BarSketchesAddUpToTheirLengths) {
    ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing(60, 1)));
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    Generate(kAnswerNo);
    const auto cells = Only(Entities(), "TEXT", "0");
    std::set<std::string> checked;
    for (const DrawingEntity& mark : cells) {
        // A mark's name stands 8 right of the table's left side, 4 above its row's foot.
        const std::string name = mark.Group(1);
        if (name.size() != 3 || !std::isdigit(static_cast<unsigned char>(name[0]))) continue;
        const double x0 = mark.Real(10) - 8, foot = mark.Real(20) - 4;
        std::vector<double> hooks, straight;
        std::string length;
        for (const DrawingEntity& t : cells) {
            const double x = t.Real(10), y = t.Real(20);
            if (y < foot - 0.01 || y > foot + 8) continue;
            if (x > x0 + 40 && x < x0 + 96) {
                const std::string text = t.Group(1);
                char* end = nullptr;
                const double v = std::strtod(text.c_str(), &end);
                if (*end != '\0' || end == text.c_str()) continue;
                (std::fabs(t.Real(50) - 90) < 0.01 ? hooks : straight).push_back(v);
            }
            if (std::fabs(x - (x0 + 130)) < 0.01) length = t.Group(1);
        }
        if (hooks.size() != 2 || straight.size() != 1) continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(StrFormat("%.1lf", hooks[0] + straight[0] + hooks[1]), length);
        checked.insert(name);
    }
    EXPECT_EQ(checked.count("117"), 1u);
}

// The plan labels only the bar groups the bar table counts: near a square
// crossing the runs at the acute corners (N207 to N212, N216, N217) have no
// bars, at a strong skew with a narrow slab the positioned bars N204 to
// N206 neither. Every label "N 2xx" of the plan names a mark whose table
// row counts bars, no count label reads "1--0", and a mark without bars
// has no row in the table.
TEST_F(CuttingEdgeDrawing, GroupsWithoutBarsHaveNoLabel) {
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    const std::regex markLabel("^2?N (2[0-9][0-9]) ");
    std::set<std::string> unlabelled;
    for (const double a : {60.0, 75.0, 80.0, 85.0, 87.0, 89.0, 91.0, 93.0, 95.0, 100.0, 105.0, 120.0}) {
        for (int side = 0; side <= 1; ++side) {
            SCOPED_TRACE(StrFormat("%.0f degrees, side %d", a, side));
            GeneralDrawingData gt = SampleGeneralDrawing(a, side);
            if (a == 75 || a == 105) gt.w9 = 1000;   // a narrow slab: no positioned bars
            ASSERT_TRUE(WriteGeneralDrawingData(gt));
            Generate(kAnswerNo);
            const auto entities = Entities();
            // The table: a mark's name in its row's first cell, the count
            // 142 to the right and 2 lower.
            std::map<std::string, int> tableCount;
            for (const DrawingEntity& name : Only(entities, "TEXT", "0")) {
                const std::string mark = name.Group(1);
                if (mark.size() != 3 || mark[0] != '2') continue;
                for (const DrawingEntity& cell : Only(entities, "TEXT", "0"))
                    if (std::fabs(cell.Real(10) - name.Real(10) - 142) < 0.01 &&
                        std::fabs(cell.Real(20) - name.Real(20) + 2) < 0.01)
                        tableCount[mark] = std::atoi(cell.Group(1).c_str());
            }
            ASSERT_EQ(tableCount.count("200"), 1u);
            std::set<std::string> labelled;
            for (const DrawingEntity& t : Only(entities, "TEXT", platform::Utf8ToGbk("平面图"))) {
                const std::string text = platform::GbkToUtf8(t.Group(1));
                EXPECT_EQ(text.find("1--0"), std::string::npos) << text;
                std::smatch m;
                if (std::regex_search(text, m, markLabel)) labelled.insert(m[1]);
            }
            for (const auto& [mark, count] : tableCount) EXPECT_GT(count, 0) << "row of N" << mark;
            for (const std::string& mark : labelled) EXPECT_EQ(tableCount.count(mark), 1u) << "N" << mark;
            for (int mark = 200; mark <= 221; ++mark)
                if (tableCount.count(std::to_string(mark)) == 0) unlabelled.insert(std::to_string(mark));
        }
    }
    // The table has groups without bars in these cases: the test sees them.
    for (const char* mark : {"204", "207", "211", "216"}) EXPECT_EQ(unlabelled.count(mark), 1u) << mark;
}

// Two unequal spans: "zum.GT" holds one side span, the structure data the
// two. The example's 17 m with the right span 8 m, the walls 700 (left),
// 600 (middle) and 500 (right) along the skew, at 60 degrees and at its
// mirror 120: square to the box, with sin 60 = 0.8660254, the left span is
// 0.8660254 x (17000 - 8000 - 700 - 300) = 6928, the right span
// 0.8660254 x (8000 - 500 - 300) = 6235, the right wall 433; with the
// middle wall 519 and the left wall 606 of "zum.GT" the clear width is
// 6928 + 519 + 6235 = 13682 (printed in the plan), and mark 214 runs over
// it and both walls: tr((13682 - 60 + 606 + 433) / 0.8660254) = tr(16929.06)
// = 16929, plus two hooks of 4.25 x 12: 17031.0 in the table. Equal spans
// of 6928 would give 14375 and 17845.0.
TEST_F(CuttingEdgeDrawing, TwoUnequalSpansTakeEachSpansWidth) {
    for (const double angle : {60.0, 120.0}) {
        SCOPED_TRACE(StrFormat("%.0f degrees", angle));
        TempProject unequal(2, true);
        WriteUnequalProject(unequal, angle);
        GeneralDrawingData gt = SampleGeneralDrawing(angle, 1);
        gt.n1 = 2;
        g_spanCount = gt.n1;   // "zum.GT" holds the box of the project's type
        gt.l1 = 7000;   // not the spans of this bridge: the structure data hold them
        gt.l2 = 0;
        gt.d4 = 606;
        gt.d5 = 519;
        ASSERT_TRUE(WriteGeneralDrawingData(gt));
        ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
        Generate(kAnswerNo);
        const auto texts = Texts(Entities());
        EXPECT_TRUE(Contains(texts, "17031.0"));
        EXPECT_TRUE(Contains(texts, "13682"));
        EXPECT_FALSE(Contains(texts, "14375"));
        KeepForReadBack(File(), StrFormat("unequal-spans-%.0f", angle), "{}");
    }
}

std::multiset<std::string> DimensionsOfView(const std::vector<DrawingEntity>& entities, const std::string& layer,
                                            double margin);

// Sections IV-IV and V-V space the wall bars s17 apart across the wall
// within the cover the bar table counts them in: a wall of 700 with bars of
// 16 at 150 holds nw = tr((700 - 62 - 16) / 150) = 4 spaces, 600 between
// the outer bars and (700 - 600) / 2 = 50 on either side (one space more,
// 750, would leave the bars outside the wall). No view prints a negative
// length.
TEST_F(CuttingEdgeDrawing, WallChainsPrintNoNegativeLength) {
    for (const int side : {0, 1}) {
        SCOPED_TRACE(StrFormat("side %d", side));
        GeneralDrawingData gt = SampleGeneralDrawing(60, side);
        gt.d4 = 700;
        ASSERT_TRUE(WriteGeneralDrawingData(gt));
        ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
        Generate(kAnswerNo);
        const auto entities = Entities();
        EXPECT_EQ(NegativeNumbers(PrintedNumbers(entities)), std::vector<std::string>{});
        for (const char* piece : {"50", "600"})
            for (const char* view : {"4-4截面", "5-5截面"})
                EXPECT_GE(DimensionsOfView(entities, view, 12).count(piece), 1u) << view << " " << piece;
        for (const char* view : {"4-4截面", "5-5截面"}) EXPECT_EQ(DimensionsOfView(entities, view, 12).count("750"), 0u);
    }
}

// The numbers the dimensions print within the box that holds a view's own
// entities (outlines, bars, labels), widened by margin paper units: the
// dimensions are written on the layer "Dim" of all views.
std::multiset<std::string> DimensionsOfView(const std::vector<DrawingEntity>& entities, const std::string& layer,
                                            double margin) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    auto take = [&](double x, double y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    };
    for (const DrawingEntity& e : entities) {
        if (platform::GbkToUtf8(e.layer) != layer) continue;
        for (const auto& [x, y] : e.vertices) take(x, y);
        if (e.type == "TEXT") take(e.Real(10), e.Real(20));
    }
    std::vector<DrawingEntity> inside;
    for (const DrawingEntity& e : Only(entities, "TEXT", "Dim")) {
        const double x = e.Real(10), y = e.Real(20);
        if (x > x0 - margin && x < x1 + margin && y > y0 - margin && y < y1 + margin) inside.push_back(e);
    }
    return PrintedNumbers(inside);
}

// The numbers the dimensions leaning with the skew print.
std::multiset<std::string> SkewedDimensions(const std::vector<DrawingEntity>& entities) {
    std::vector<DrawingEntity> skewed;
    for (const DrawingEntity& e : Only(entities, "TEXT", "Dim")) {
        const double turn = std::fmod(e.Real(50), 90);
        if (turn > 0.01 && turn < 89.99) skewed.push_back(e);
    }
    return PrintedNumbers(skewed);
}

// Two unequal spans with walls and slabs of their own, square (the
// example's frame: 17000 long, the right span 8000; here the left wall 700
// with slabs 800 and 900, the middle wall 600, the right wall 500 with
// slabs 700 and 800, 7000 high). The plan shows the left wall along the
// top and the right one along the bottom, with the cutting edge on either
// side: its width chain reads, upwards, the right wall's tail-wall bars (3
// at 150 centred in 500: 100, 300, 100), the clear width 8000 + 600 + 7200
// = 15800 and the left wall's (5 in 700: 50, 600, 50); the pieces add up
// to 17000, the whole frame. Sections I-I to V-V are marked beside the wall
// at the cutting-edge end's acute corner, which a square crossing puts,
// with the cutting edge on the right, at the bottom: the right wall. There
// IV-IV prints the right span's slabs 700 and 800 and its wall chain 100,
// 300, 100 (tr((500 - 78) / 150) = 2 spaces of 150 in 500); II-II the slab's bar levels 5 x 150 + 6 + 31 -
// 700 = 87; I-I the slab 700. With the cutting edge on the left the plan is
// that of the mirror bridge reflected, which brings the marks to the top
// wall, the left one: IV-IV prints the slabs 800 and 900 and 50, 600, 50
// (4 spaces of 150 in 700); II-II 6 x 150 +
// 6 + 31 - 800 = 137; I-I the slab 800. A section that showed the right
// wall there would show a wall it is not marked on.
TEST_F(CuttingEdgeDrawing, TwoUnequalSpansDrawEachWallAndSlab) {
    struct Case {
        int side;
        std::vector<const char*> wallSection;   // IV-IV and V-V
        const char* slabLevels;                 // II-II
        const char* oneOne;                     // I-I's slab, and the other span's
        const char* notOneOne;
    };
    const Case cases[] = {{1, {"700", "800", "100", "300"}, "87", "700", "800"},
                          {0, {"800", "900", "50", "600"}, "137", "800", "700"}};
    for (const Case& c : cases) {
        const int side = c.side;
        SCOPED_TRACE(StrFormat("side %d", side));
        TempProject unequal(2, true);
        WriteUnequalProject(unequal, 90);
        GeneralDrawingData gt = SampleGeneralDrawing(90, side);
        gt.n1 = 2;
        g_spanCount = gt.n1;   // "zum.GT" holds the box of the project's type
        gt.l1 = 7000, gt.l2 = 0;
        gt.d2 = 800, gt.d3 = 900, gt.h4 = 5300;
        gt.d4 = 700, gt.d5 = 600;
        ASSERT_TRUE(WriteGeneralDrawingData(gt));
        ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
        Generate(kAnswerNo);
        const auto entities = Entities();
        EXPECT_EQ(100 + 300 + 100 + 15800 + 50 + 600 + 50, 17000);
        const auto fourFour = DimensionsOfView(entities, "4-4截面", 12);
        for (const char* n : c.wallSection) EXPECT_GE(fourFour.count(n), 1u) << n;
        const auto fiveFive = DimensionsOfView(entities, "5-5截面", 12);
        for (const char* n : c.wallSection) EXPECT_GE(fiveFive.count(n), 1u) << n;
        EXPECT_GE(DimensionsOfView(entities, "2-2截面", 12).count(c.slabLevels), 1u);
        const auto oneOne = DimensionsOfView(entities, "1-1截面", 16);
        EXPECT_GE(oneOne.count(c.oneOne), 1u);
        EXPECT_EQ(oneOne.count(c.notOneOne), 0u);
        EXPECT_EQ(NegativeNumbers(PrintedNumbers(entities)), std::vector<std::string>{});
        KeepForReadBack(File(), StrFormat("unequal-walls-side-%d", side),
                        R"({"chains": [{"angle": 90, "values": ["100", "300", "100", "15800", "50", "600", "50"]}],
                            "clear_of": [["平面图", "1-1截面"]]})");
    }
}

// The same at a skew, 60 degrees and its mirror 120, the cutting edge at
// either end (walls square to the box as in TwoUnequalSpansTakeEachSpansWidth:
// left 606 from "zum.GT", right 433, clear width 13682; sin 60 = 0.8660254,
// tan 60 = 1.7320508, w9 1500). Whatever the case, the plan keeps the left
// wall along the top: its width chain reads upwards the right wall's bars
// (3 in 433: 66.5 printed 67, 299, 67), 13682 and the left wall's (4 in
// 606: 78, 450, 78). The positioned bars along the cutting-edge end's face
// are counted from the wall at its obtuse corner, their run w9 / tan -
// wall / sin: 60 with the cutting edge on the right, and its mirror 120 on
// the left, have that corner at the top wall, the left one: 866.03 -
// 699.75 = 166.28 and 13682 / sin - 166.28 = 15632.22, printed 15633, as
// 166 + 15633 is the 15799 that the chains beside it print for the whole
// face (25 + 15699 + 75); the other two cases are
// those bridges mirrored in their own axes, drawn reflected, with the
// corner at the bottom wall, the right one: 866.03 - 499.99 = 366 and
// 15433. Sections II-II to V-V are marked at the acute corner, at the
// other wall: IV-IV prints the right span's slab 800 (of 700 and 800) where
// the obtuse corner is the left wall's, the left span's 600 (of 600 and
// 700) where it is the right one's.
TEST_F(CuttingEdgeDrawing, TwoUnequalSpansAtASkewTakeEachCornersWall) {
    struct Case {
        double angle;
        int side;
        bool obtuseAtLeftWall;
    };
    for (const Case c : {Case{60, 1, true}, Case{120, 0, true}, Case{60, 0, false}, Case{120, 1, false}}) {
        SCOPED_TRACE(StrFormat("%.0f degrees, side %d", c.angle, c.side));
        TempProject unequal(2, true);
        WriteUnequalProject(unequal, c.angle);
        GeneralDrawingData gt = SampleGeneralDrawing(c.angle, c.side);
        gt.n1 = 2;
        g_spanCount = gt.n1;   // "zum.GT" holds the box of the project's type
        gt.l1 = 7000, gt.l2 = 0;
        gt.d4 = 606, gt.d5 = 519;
        ASSERT_TRUE(WriteGeneralDrawingData(gt));
        ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
        Generate(kAnswerNo);
        const auto entities = Entities();
        const auto skewed = SkewedDimensions(entities);
        const char* run = c.obtuseAtLeftWall ? "166" : "366";
        const char* otherRun = c.obtuseAtLeftWall ? "366" : "166";
        EXPECT_GE(skewed.count(run), 1u);
        EXPECT_GE(skewed.count(c.obtuseAtLeftWall ? "15633" : "15433"), 1u);
        EXPECT_EQ(skewed.count(otherRun), 0u);
        EXPECT_EQ(skewed.count(c.obtuseAtLeftWall ? "15433" : "15633"), 0u);
        const auto fourFour = DimensionsOfView(entities, "4-4截面", 12);
        EXPECT_GE(fourFour.count(c.obtuseAtLeftWall ? "800" : "600"), 1u);
        EXPECT_EQ(fourFour.count(c.obtuseAtLeftWall ? "600" : "800"), 0u);
        EXPECT_EQ(NegativeNumbers(PrintedNumbers(entities)), std::vector<std::string>{});
        KeepForReadBack(File(), StrFormat("unequal-walls-%.0f-side-%d", c.angle, c.side),
                        R"({"chains": [{"angle": 90, "values": ["67", "299", "67", "13682", "78", "450", "78"]}],
                            "clear_of": [["平面图", "1-1截面"]]})");
    }
}

// A right-hand cutting edge at 60 degrees: section I-I at (100, 558), the
// plan from x = 100 to 100 + ((lF + lE + w9 + w10 + 2000) / sin + (2 d4 +
// 11000) / tan + 2500) s; a low box (6300 + 1600) x 0.04 < 400 puts II-II
// 5000 s right of it, IV-IV 2000 s after II-II's (Wc + 2000) s; the frames
// end 520 beyond IV-IV's (d4 + 3000) s. The bar table lists the sample's
// hand-summed weights.
TEST_F(CuttingEdgeDrawing, SheetLayoutOfARightHandCuttingEdge) {
    ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing(60, 1)));
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    Generate(kAnswerNo);
    const auto entities = Entities();
    const double s = 0.02;
    const double A = 60 * 0.01745329277777778;
    const double planEnd = 100 + ((1000 + 1000 + 1500 + 1200 + 2000) / std::sin(A) + 12200 / std::tan(A) + 2500) * s;
    const double Wc = 1500 / std::sin(60 * M_PI / 180);
    const double afterII = planEnd + 5000 * s + (Wc + 2000) * s;
    const double R = afterII + 2000 * s + 3600 * s + 520;
    const auto frames = Closed(entities, "title");
    ASSERT_GE(frames.size(), 2u);
    EXPECT_NEAR(frames[1][2].first, R, 0.002);

    auto textAt = [&](const std::string& text) {
        for (const DrawingEntity& e : Only(entities, "TEXT"))
            if (platform::GbkToUtf8(e.Group(1)) == text) return std::make_pair(e.Real(10), e.Real(20));
        return std::make_pair(-1e9, -1e9);
    };
    // I-I: title 20 units left of the inner end of the other end's piece,
    // (w10 + 2000) s right of the reference, at v = -c + 89 (c = 8 + 31) plus 12.5.
    EXPECT_NEAR(textAt("I-I截面").first, 100 + 3200 * s - 20, 0.002);
    EXPECT_NEAR(textAt("I-I截面").second, 558 + 50 * s + 12.5, 0.002);
    // Notes: the first line at 190 + 328, the last at 190 + 238.
    EXPECT_NEAR(textAt("1、本图尺寸均以毫米计。").second, 518, 0.002);
    EXPECT_NEAR(textAt("6、箍筋为大梅花形布置。").second, 428, 0.002);
    EXPECT_NEAR(textAt("6、箍筋为大梅花形布置。").first, R - 180, 0.002);

    // Subtotals in the order the diameters first occur (N200 16, N202 14,
    // N203 12, N220 8), 35 apart on the line 8 below the last row.
    const double x0 = R + 10 - 470, bL = 555 - 338.5;
    const struct { const char* text; int k; } subtotals[] = {
        {"Φ16: 732.911 kg", 0}, {"Φ14: 137.377 kg", 1}, {"Φ12: 877.903 kg", 2}, {"φ8: 54.021 kg", 3}};
    for (const auto& sub : subtotals) {
        EXPECT_NEAR(textAt(sub.text).first, x0 + 25 + 35 * sub.k, 0.002) << sub.text;
        EXPECT_NEAR(textAt(sub.text).second, bL - 8, 0.002) << sub.text;
    }
    EXPECT_NEAR(textAt("总计:").first, x0 + 25 + 35 * 4, 0.002);
    // The totals' value clear of "总计:" (two Chinese characters of 5 x 0.8
    // and a colon, 11 long at most).
    EXPECT_NEAR(textAt("Φ 1748.191 kg φ 54.021 kg").first, x0 + 37 + 35 * 4, 0.002);
    const auto table = Closed(entities, "钢筋数量表");
    ASSERT_EQ(table.size(), 2u);
    ExpectVertices(table[1], {{x0, 555}, {x0 + 256, 555}, {x0 + 256, 555 - 352}, {x0, 555 - 352}});
}

// A bar that does not exist has no row in the bar table: a box drawn
// square (from 88 degrees on, 88 and 92 as well as the shipped example's
// 90) has no bars 204 to 212, 216 and 217, and the table lists the other 26 marks
// without a count of 0, a length of 0 or a group "1 -- 0"; it ends as
// much higher as those rows are high (8.5 each, 11.5 for the bent bars 207,
// 208, 211 and 216). The totals are those of the rows shown: the Φ and φ
// totals add up to the weights printed in the rows. At 60 degrees all 37
// rows stand.
TEST_F(CuttingEdgeDrawing, MarksWithoutBarsHaveNoRow) {
    const std::set<std::string> absentWhenSquare = {"204", "205", "206", "207", "208", "209",
                                                    "210", "211", "212", "216", "217"};
    const std::set<std::string> tall = {"207", "208", "211", "213", "216", "118", "123", "213'"};
    const char* const all[] = {"200", "201", "202", "203", "204", "205", "206", "207", "208", "209",
                               "210", "211", "212", "213", "214", "215", "216", "217", "218", "219",
                               "220", "221", "111", "112", "113", "114", "115", "116", "117", "118",
                               "119", "120", "121", "122", "123", "213'", "214'"};
    struct Case {
        double angle;
        int side;
        bool square;
    };
    for (const Case c : {Case{60, 1, false}, Case{88, 1, true}, Case{89, 0, true}, Case{89, 1, true},
                         Case{90, 1, true}, Case{91, 0, true}, Case{91, 1, true}, Case{92, 0, true}}) {
        SCOPED_TRACE(StrFormat("%.0f degrees, side %d", c.angle, c.side));
        ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing(c.angle, c.side)));
        ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
        Generate(kAnswerNo);
        const auto entities = Entities();
        const auto table = Closed(entities, "钢筋数量表");
        ASSERT_EQ(table.size(), 2u);
        const double x0 = table[1][0].first, y0 = table[1][0].second;
        std::set<std::string> expected;
        double height = 0;
        for (const char* mark : all) {
            if (c.square && absentWhenSquare.count(mark)) continue;
            expected.insert(mark);
            height += tall.count(mark) ? 11.5 : 8.5;
        }
        // The rows: a mark's name 8 right of the table's left side; its
        // total weight 210 right of that side, 2 lower.
        std::set<std::string> rows;
        double weights = 0;
        for (const DrawingEntity& name : Only(entities, "TEXT", "0")) {
            if (std::fabs(name.Real(10) - x0 - 8) > 0.01) continue;
            rows.insert(name.Group(1));
            for (const DrawingEntity& cell : Only(entities, "TEXT", "0"))
                if (std::fabs(cell.Real(10) - x0 - 210) < 0.01 && std::fabs(cell.Real(20) - name.Real(20) + 2) < 0.01)
                    weights += std::atof(cell.Group(1).c_str());
        }
        EXPECT_EQ(rows, expected);
        for (const std::string& t : Texts(entities)) {
            EXPECT_NE(t, "1 -- 0");
            EXPECT_NE(t.rfind("l = 0.0", 0), 0u) << t;
        }
        ExpectVertices(table[1], {{x0, y0}, {x0 + 256, y0}, {x0 + 256, y0 - height - 13.5}, {x0, y0 - height - 13.5}});
        std::smatch m;
        double coarse = -1, fine = -1;
        for (const std::string& t : Texts(entities))
            if (std::regex_match(t, m, std::regex("Φ ([0-9.]+) kg φ ([0-9.]+) kg")))
                coarse = std::atof(m[1].str().c_str()), fine = std::atof(m[2].str().c_str());
        ASSERT_GE(coarse, 0);
        EXPECT_NEAR(coarse + fine, weights, 0.0005 * rows.size() + 0.001);
    }
}

// A tall box (H + 1600) x 0.04 >= 400 sets II-II and III-III side by side at
// H s / 2 + 390; a low one puts III-III 200 below II-II at H s + 203.
TEST_F(CuttingEdgeDrawing, TallAndLowBoxes) {
    struct Case {
        double h4;
        double y22, y33;   // rows of II-II and III-III
    };
    for (const Case c : {Case{5000, 6300 * 0.02 + 403, 6300 * 0.02 + 203}, Case{7100, 474, 474}}) {
        SCOPED_TRACE(c.h4);
        GeneralDrawingData gt = SampleGeneralDrawing(60, 0);
        gt.h4 = c.h4;
        ASSERT_TRUE(WriteGeneralDrawingData(gt));
        ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
        Generate(kAnswerNo);
        const auto entities = Entities();
        double y22 = 0, y33 = 0;
        for (const DrawingEntity& e : Only(entities, "TEXT")) {
            const std::string t = platform::GbkToUtf8(e.Group(1));
            // Justified titles: the alignment point is (11, 21).
            if (t == "II-II截面") y22 = e.Real(21);
            if (t == "III-III截面") y33 = e.Real(20);
        }
        EXPECT_NEAR(y22, c.y22 + 1030 * 0.02 + 0.5, 0.002);
        EXPECT_NEAR(y33, c.y33 + 1050 * 0.02, 0.002);
    }
}

// Every crossing angle that the plan treats apart (skew, nearly square,
// square, just past square, obtuse), with the cutting edge on either side,
// for one to four spans, low boxes (one and two spans) and tall ones: each
// sheet is kept for the read-back, which finds every entity inside the
// frame and every number finite, the clear width of the spans printed
// across the box, and the plan clear of section I-I.
TEST_F(CuttingEdgeDrawing, EveryAngleStaysOnTheSheet) {
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    for (int spans = 1; spans <= 4; ++spans) {
        for (const double angle : {30.0, 45.0, 60.0, 75.0, 89.0, 90.0, 91.0, 105.0, 120.0, 135.0, 150.0}) {
            for (int side = 0; side <= 1; ++side) {
                const std::string name = StrFormat("angle_%d_spans_%.0f_side_%d", spans, angle, side);
                SCOPED_TRACE(name);
                GeneralDrawingData gt = SampleGeneralDrawing(angle, side);
                gt.n1 = spans;
                g_spanCount = gt.n1;   // "zum.GT" holds the box of the project's type
                gt.l1 = 5000;
                gt.l2 = 7000;
                gt.d5 = 500;
                gt.h4 = spans <= 2 ? 5000 : 8000;
                ASSERT_TRUE(WriteGeneralDrawingData(gt));
                Generate(kAnswerNo);
                const double widths[] = {5000, 10500, 18000, 25500};
                KeepForReadBack(File(), name,
                                StrFormat(R"({"chains": [{"angle": 90, "values": ["%.0f"]}],
                                              "clear_of": [["平面图", "1-1截面"]]})",
                                          widths[spans - 1]));
            }
        }
    }
}

// The skew two spans of the example (16 m wide, 12 m long, walls of 0.7 and
// 0.6 m), the general drawing's data as its dialog derives them, with the
// cutting edge on the left: from 76 to 85 and 95 to 104 degrees the steep
// dimensions along the other end's face ran through the centre line's name
// "框架桥中心线"; the name now moves along the centre line until they are
// clear of it. Each sheet is kept for the read-back and its label check.
TEST_F(CuttingEdgeDrawing, CentreLineNameKeepsClearOfTheFaceDimensions) {
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    g_spanCount = 2;
    for (const double angle : {76.0, 80.0, 85.0, 95.0, 100.0, 104.0}) {
        const std::string name = StrFormat("skew_two_spans_%.0f_side_0", angle);
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(WriteSkewTwoSpans(project, angle, 0));
        Generate(kAnswerNo);
        KeepForReadBack(File(), name, "{}");
    }
}

// The same bridge drawn square (88 to 92 degrees) with the cutting edge on
// the right: the labels of the other end's bars N218, N215 and N219 stand
// side by side over the distribution bars of this end's slab, and "N 219
// Φ12 D" stood on one of them, which ran through it lengthwise; the three
// labels now move together until the bars run between them.
TEST_F(CuttingEdgeDrawing, SlabBarsRunBetweenTheEndBarLabels) {
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    g_spanCount = 2;
    for (const double angle : {88.0, 89.0, 91.0, 92.0}) {
        const std::string name = StrFormat("skew_two_spans_%.0f_side_1", angle);
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(WriteSkewTwoSpans(project, angle, 1));
        Generate(kAnswerNo);
        EXPECT_TRUE(Contains(Texts(Entities()), "N 219 Φ12 D"));
        KeepForReadBack(File(), name, R"({"unstruck": [["平面图", "N 219 Φ12 D"]]})");
    }
}

// The same bridge about square, the cutting edge at either end: the labels
// of the cutting-edge end's main bars N200 to N203 stand side by side along
// the distribution bars of its slab at the face, and one of those bars ran
// through "N 202 Φ14 S" lengthwise (the example's "N 202 Φ12 S" at 86 to 93
// degrees with the cutting edge on the right); the four labels now move
// together until the bars run between them, and stay where no bar strikes
// them. Each sheet is kept for the read-back, which finds no line of the
// plan in any of the four.
TEST_F(CuttingEdgeDrawing, FaceSlabBarsRunBetweenTheMainBarLabels) {
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    g_spanCount = 2;
    for (const double angle : {80.0, 84.0, 86.0, 87.0, 88.0, 89.0, 90.0, 91.0, 92.0, 93.0, 94.0, 96.0, 100.0})
        for (int end = 0; end <= 1; ++end) {
            const std::string name = StrFormat("skew_two_spans_%.0f_side_%d_main_bar_labels", angle, end);
            SCOPED_TRACE(name);
            ASSERT_NO_FATAL_FAILURE(WriteSkewTwoSpans(project, angle, end));
            Generate(kAnswerNo);
            // The plan's labels "N 200 Φ16 S" to "N 203 Φ12 D" (the sections
            // write the marks without the face's letter).
            std::string unstruck;
            int found = 0;
            for (const std::string& text : Texts(Entities()))
                for (const char* mark : {"N 200 ", "N 201 ", "N 202 ", "N 203 "})
                    if (text.rfind(mark, 0) == 0 && (text.substr(text.size() - 2) == " S" ||
                                                     text.substr(text.size() - 2) == " D")) {
                        unstruck += StrFormat("%s[\"平面图\", \"%s\"]", unstruck.empty() ? "" : ", ", text.c_str());
                        ++found;
                    }
            EXPECT_EQ(found, 4);
            KeepForReadBack(File(), name, "{\"unstruck\": [" + unstruck + "]}");
        }
}

// The same bridge at 37 to 41 and 139 to 143 degrees, the cutting edge at
// either end: the wall sections' lip bars N117 have their leader less than
// two lines of text under the leader of the run above, whose count "1--33"
// stood under it where the label "N 117 Φ16" stood over its own; the label
// now stands under its leader there. Each sheet is kept for the read-back
// and its label check.
TEST_F(CuttingEdgeDrawing, LipBarLabelKeepsClearOfTheCountAbove) {
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    g_spanCount = 2;
    for (const double angle : {37.0, 41.0, 139.0, 143.0})
        for (int end = 0; end <= 1; ++end) {
            const std::string name = StrFormat("skew_two_spans_%.0f_side_%d_lip_bars", angle, end);
            SCOPED_TRACE(name);
            ASSERT_NO_FATAL_FAILURE(WriteSkewTwoSpans(project, angle, end));
            Generate(kAnswerNo);
            EXPECT_TRUE(Contains(Texts(Entities()), "N 117 Φ16"));
            KeepForReadBack(File(), name, "{}");
        }
}

// Inside the frame at every angle: with a wide slab at the cutting edge
// (3000, as the general drawing's dialog offers it) and the cutting edge
// on the right, the plan at 149 and 150 degrees is drawn reflected, and the
// dimensions along the cutting-edge end's face stand w9 + 2000 below its
// lower wall: 5000 x 0.02 x cos 30 = 87 units, which would put them down
// to y = 166, under the frame (180, the inner one 190). The plan stands
// higher: every point of the sheet lies within the frame, every dimension
// within the inner frame. For one to four spans, and at 31 and 30 degrees
// (the cutting edge on the left then has the reflected plan).
TEST_F(CuttingEdgeDrawing, WideSlabAtStrongSkewStaysInTheFrame) {
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    for (int spans = 1; spans <= 4; ++spans) {
        for (const double angle : {30.0, 31.0, 149.0, 150.0}) {
            for (int side = 0; side <= 1; ++side) {
                const std::string name = StrFormat("wide_slab_%d_spans_%.0f_side_%d", spans, angle, side);
                SCOPED_TRACE(name);
                GeneralDrawingData gt = SampleGeneralDrawing(angle, side);
                gt.n1 = spans;
                g_spanCount = gt.n1;
                gt.l1 = 5000, gt.l2 = 7000, gt.d5 = 500, gt.d4 = 700;
                gt.w9 = 3000, gt.w10 = 2000;
                ASSERT_TRUE(WriteGeneralDrawingData(gt));
                Generate(kAnswerNo);
                const auto entities = Entities();
                const auto frames = Closed(entities, "title");
                ASSERT_GE(frames.size(), 2u);
                const double R = frames[1][2].first;
                // Every point within the outer frame; the dimensions within the inner one.
                for (const DrawingEntity& e : entities) {
                    const std::string layer = platform::GbkToUtf8(e.layer);
                    if (layer == "title") continue;
                    std::vector<std::pair<double, double>> points = e.vertices;
                    if (e.type == "LINE" || e.type == "TEXT" || e.type == "CIRCLE")
                        points.push_back({e.Real(10), e.Real(20)});
                    if (e.type == "LINE") points.push_back({e.Real(11), e.Real(21)});
                    const double inset = layer == "Dim" ? 10 : 0;
                    for (const auto& [px, py] : points) {
                        EXPECT_GE(py, 180 + inset - 0.0015) << e.type << " on " << layer;
                        EXPECT_LE(py, 600 - inset + 0.0015) << e.type << " on " << layer;
                        EXPECT_GE(px, 10 + inset - 0.0015) << e.type << " on " << layer;
                        EXPECT_LE(px, R + 10 - inset + 0.0015) << e.type << " on " << layer;
                    }
                }
            }
        }
    }
}

// An angle a and its supplement 180 - a are mirror images of one bridge,
// for one to four spans and two unequal spans (in the structure data):
// - with the cutting edge at the same end (the bridge mirrored in its own
//   axis) the whole sheet prints the same numbers, as often each (the
//   crossing angle's text aside): the bar table, the sections, and the
//   plan with its labels and its dimensions, drawn reflected;
// - with it at the other end the plan is the first one mirrored on the
//   sheet, and its labels and the dimensions along and across the skewed
//   faces print the same numbers too;
// - no view prints a negative length, and the plan labels each group of
//   bars at one place: only the distribution bars N213/N214 of the two
//   slabs and the corner bars N215, N218, N219 at the two corners of the
//   other end have a label at each.
// Two unequal spans are their own mirror image only with the cutting edge
// moved to the other end. Mirrored in its own axis the bridge would have
// its walls and spans swapped: the sheet at 180 - a with the cutting edge
// at the same end, reflected, keeps the left wall along its top, so the
// acute corner at the cutting edge, the sections' marks and section I-I
// come to the left wall and its span (the right ones at a), and the
// sections and the table print the other wall's values. That sheet is a
// different bridge; the whole sheet is compared with the other end's.
// Each sheet is kept for the read-back, which also finds the plan, labels
// and all, clear of section I-I above it and no outline crossing itself.
//
// By hand, one span of 5000 at 60 and at 120 degrees, either end (sin 60 =
// 0.8660254, tan 60 = 1.7320508; walls 600, slabs w9 1500 and w10 1200,
// anchorages 1000, bars every 150 from 75 at the acute and 25 at the
// obtuse corner): the skewed width 5000 / sin = 5773.50. Along the other
// end's face the bars N216/N217, int((1200 / tan + 75) / 150) + 1 = 6 of
// them, leave r = 692.82 + 75 - 750 = 17.82 to the wall: 18, 600, 75, 75,
// then 25 at the obtuse corner; beside them 1200 / tan and the skewed
// width, 692.82 + 5773.50 = 6466.32, print 693 and 5773 (the chain rule:
// each rounded down, the unit left to the larger fraction).
// Along the cutting-edge end's face the slab edge meets the wall's outer
// face at 1500 / tan - 600 / sin = 866.03 - 692.82 = 173.21; from 25, no
// whole step of 150 fits (148.21), so 25, 0, 148, 150 - 148.21 = 2, then
// 5773.50 - (173.21 + 1.79 + 1000 / tan) = 5021.15, 577.35 - 75 = 502.35,
// 75, 75, the pairs N211/N212 (int((866.03 - 150 + 75) / 150) + 1 = 6) over
// 750 and 866.03 - 75 - 750 = 41 to the slab's end; then 173.21 and
// 5600.29; and 25, 5673.50, 75. The three chains print alike what they
// all bound: the whole face 5773.50 prints 5774 in each (173 + 5601 and 25
// + 5674 + 75), and its part before the last 75 prints 5699 in both that
// bound it (25 + 148 + 2 + 5021 + 503 and 25 + 5674). Across the faces
// 1200, 1000 and 1000, 1500. One value
// of the table: mark 214 of one span at 60 and at 120 runs over the clear
// width and both walls, tr((5000 - 60 + 2 x 600) / sin 60) = tr(6140 /
// 0.8660254) = 7089, plus two hooks of 4.25 x 12 = 51: 7191.0.
namespace {

// The numbers of the plan's labels and of the dimensions that lean with
// the skew (the sections' and the plan's square ones are 0 or 90).
std::multiset<std::string> PlanNumbers(const std::vector<DrawingEntity>& entities) {
    std::vector<DrawingEntity> plan;
    for (const DrawingEntity& e : Only(entities, "TEXT")) {
        const double turn = std::fmod(e.Real(50), 90);
        if (platform::GbkToUtf8(e.layer) == "平面图" || (e.layer == "Dim" && turn > 0.01 && turn < 89.99))
            plan.push_back(e);
    }
    return PrintedNumbers(plan);
}

// The bar labels of the plan ("N 2xx", "2N 2xx", "N 1xx") found at more
// places than the groups they name, as "label xN".
std::vector<std::string> LabelsAtTooManyPlaces(const std::vector<DrawingEntity>& entities) {
    // Two groups each: the distribution bars of the two slabs, the bars at
    // the two corners of the other end.
    const std::set<std::string> twice = {"213", "214", "215", "218", "219"};
    const std::regex label("^2?N ([0-9]+) ");
    std::map<std::string, std::set<std::pair<long, long>>> places;
    for (const DrawingEntity& t : Only(entities, "TEXT", platform::Utf8ToGbk("平面图"))) {
        const std::string text = platform::GbkToUtf8(t.Group(1));
        std::smatch m;
        if (!std::regex_search(text, m, label)) continue;
        // Justified texts stand at their alignment point.
        const bool justified = std::atoi(t.Group(72).c_str()) != 0;
        const double x = justified ? t.Real(11) : t.Real(10), y = justified ? t.Real(21) : t.Real(20);
        places[text].insert({std::lround(x * 100), std::lround(y * 100)});
    }
    std::vector<std::string> tooMany;
    for (const auto& [text, at] : places) {
        std::smatch m;
        std::regex_search(text, m, label);
        const size_t groups = twice.count(m[1]) ? 2 : 1;
        if (at.size() > groups) tooMany.push_back(text + " x" + std::to_string(at.size()));
    }
    return tooMany;
}

}  // namespace

TEST_F(CuttingEdgeDrawing, MirrorBridgesPrintTheSameNumbers) {
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    struct Spans {
        int n1;
        double l1, l2;
        bool unequal;   // two unequal spans in the structure data
    };
    const Spans spanCases[] = {{1, 5000, 7000, false},
                               {2, 5000, 7000, false},
                               {3, 5000, 7000, false},
                               {4, 5000, 7000, false},
                               {2, 6928, 0, true}};
    // The sections, and the bar table with its cells on layer 0.
    const std::set<std::string> views = {"1-1截面", "2-2截面", "3-3截面", "4-4截面", "5-5截面", "钢筋数量表", "0"};
    auto inViews = [&](const std::string& layer) { return views.count(platform::GbkToUtf8(layer)) > 0; };
    auto inPlan = [](const std::string& layer) { return platform::GbkToUtf8(layer) == "平面图"; };
    const std::multiset<std::string> byHand = {"18",  "600", "75",   "75",   "25",   "693",  "5773", "1200", "1000",
                                               "1000", "1500", "25",  "148",  "2",    "5021", "503",  "75",
                                               "75",  "750", "41",   "173",  "5601", "25",   "5674", "75"};
    for (const Spans& sp : spanCases) {
        // The bounds of the accepted range, just inside them, and the
        // angles where a run's truncation lands on a whole spacing.
        for (const double a : {30.0, 31.0, 44.0, 45.0, 46.0, 60.0, 75.0, 89.0}) {
            // [supplement][side]
            std::multiset<std::string> sheet[2][2], sections[2][2], plan[2][2], labels[2][2];
            for (int k = 0; k < 2; ++k) {
                for (int side = 0; side <= 1; ++side) {
                    const double angle = k == 0 ? a : 180 - a;
                    const std::string name =
                        StrFormat("mirror_%d_spans_%.0f_%.0f_side_%d", sp.n1, sp.l1, angle, side);
                    SCOPED_TRACE(name);
                    std::unique_ptr<TempProject> unequal;
                    if (sp.unequal) {
                        unequal = std::make_unique<TempProject>(2, true);
                        WriteUnequalProject(*unequal, angle);
                        ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
                    }
                    GeneralDrawingData gt = SampleGeneralDrawing(angle, side);
                    gt.n1 = sp.n1;
                    g_spanCount = gt.n1;   // "zum.GT" holds the box of the project's type
                    gt.l1 = sp.l1;
                    gt.l2 = sp.l2;
                    gt.d5 = 500;
                    gt.h4 = sp.n1 <= 2 ? 5000 : 8000;
                    ASSERT_TRUE(WriteGeneralDrawingData(gt));
                    Generate(kAnswerNo);
                    const auto entities = Entities();
                    sheet[k][side] = PrintedNumbers(entities);
                    sections[k][side] = PrintedNumbers(entities, inViews);
                    plan[k][side] = PlanNumbers(entities);
                    labels[k][side] = PrintedNumbers(entities, inPlan);
                    EXPECT_EQ(NegativeNumbers(sheet[k][side]), std::vector<std::string>{});
                    EXPECT_EQ(LabelsAtTooManyPlaces(entities), std::vector<std::string>{});
                    // The plan marks a skew crossing with the angle as entered, 120
                    // as 120.00°, never as its mirror's -60.00°.
                    if (std::fabs(angle - 90) > 2) {
                        EXPECT_TRUE(Contains(Texts(entities), StrFormat("%.2lf°", angle)));
                        EXPECT_FALSE(Contains(Texts(entities), StrFormat("%.2lf°", angle - 180)));
                    }
                    if (sp.n1 == 1 && a == 60) {
                        EXPECT_TRUE(Contains(Texts(entities), "7191.0"));
                        EXPECT_EQ(NumberDifference(SkewedDimensions(entities), byHand), "") << "the runs by hand";
                    }
                    KeepForReadBack(File(), name, R"({"clear_of": [["平面图", "1-1截面"]]})");
                }
            }
            for (int side = 0; side <= 1; ++side) {
                SCOPED_TRACE(StrFormat("%d spans of %.0f, %.0f and %.0f degrees, side %d", sp.n1, sp.l1, a, 180 - a,
                                       side));
                // The mirror bridge: for two unequal spans the other end.
                const int mirrored = sp.unequal ? 1 - side : side;
                EXPECT_EQ(NumberDifference(sections[0][side], sections[1][mirrored]), "")
                    << "the sections and the table";
                EXPECT_EQ(NumberDifference(labels[0][side], labels[1][mirrored]), "") << "the plan's labels";
                // IV-IV of a right-hand cutting edge leaves out the box's
                // height, which the left-hand sheet prints once more: across
                // the ends the whole sheet prints the same numbers, not as
                // often each.
                auto distinct = [](const std::multiset<std::string>& numbers) {
                    return std::set<std::string>(numbers.begin(), numbers.end());
                };
                if (sp.unequal) {
                    EXPECT_EQ(distinct(sheet[0][side]), distinct(sheet[1][mirrored])) << "the whole sheet";
                    // At the same end the sheet shows the other wall at the
                    // acute corner and in the sections: another bridge.
                    EXPECT_NE(NumberDifference(sections[0][side], sections[1][side]), "") << "the walls swapped";
                } else {
                    EXPECT_EQ(NumberDifference(sheet[0][side], sheet[1][side]), "") << "the whole sheet";
                }
                EXPECT_EQ(NumberDifference(plan[0][side], plan[1][1 - side]), "") << "the plan mirrored";
            }
        }
    }
}

// The sections of the second row and the bar table each keep to a place of
// their own, for either side of the cutting edge, a low box (III-III and V-V
// under II-II and IV-IV) and a tall one (all four in a row): the boxes that
// hold their outlines, bars and labels do not overlap.
TEST_F(CuttingEdgeDrawing, SectionsStandApart) {
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    const char* const views[] = {"2-2截面", "3-3截面", "4-4截面", "5-5截面", "钢筋数量表"};
    for (const double h4 : {5000.0, 8000.0}) {
        for (const int side : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "h4 " << h4 << ", side " << side);
            GeneralDrawingData gt = SampleGeneralDrawing(60, side);
            gt.h4 = h4;
            ASSERT_TRUE(WriteGeneralDrawingData(gt));
            Generate(kAnswerNo);
            struct Box {
                double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
                void Take(double x, double y) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
            };
            std::vector<Box> boxes(5);
            for (const DrawingEntity& e : Entities()) {
                for (int v = 0; v < 5; ++v) {
                    if (platform::GbkToUtf8(e.layer) != views[v]) continue;
                    for (const auto& [x, y] : e.vertices) boxes[v].Take(x, y);
                    if (e.type != "POLYLINE") boxes[v].Take(e.Real(10), e.Real(20));
                }
            }
            for (int a = 0; a < 5; ++a)
                for (int b = a + 1; b < 5; ++b) {
                    const Box& p = boxes[a];
                    const Box& q = boxes[b];
                    EXPECT_TRUE(p.x1 < q.x0 || q.x1 < p.x0 || p.y1 < q.y0 || q.y1 < p.y0)
                        << views[a] << " [" << p.x0 << ", " << p.x1 << "] x [" << p.y0 << ", " << p.y1 << "] and "
                        << views[b] << " [" << q.x0 << ", " << q.x1 << "] x [" << q.y0 << ", " << q.y1 << "]";
                }
        }
    }
}

// Yes opens the drawing with the desktop; No leaves it written.
TEST_F(CuttingEdgeDrawing, OffersToOpenTheDrawing) {
    ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing()));
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    Generate(std::string("message ") + ScriptText(kOpenDrawingQuestion) + " yes\n");
    EXPECT_TRUE(Contains(host.Transcript(), "open: " + File()));
}

// A drawing another program holds (here, one that a program has locked
// with flock), one marked read-only or a folder in its place: the message
// naming it and the cause, and the file as it was.
TEST_F(CuttingEdgeDrawing, HeldDrawingFile) {
    ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing()));
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    auto message = [](const std::string& text) { return std::string("message ") + ScriptText(text) + "\n"; };

    platform::WriteBinaryFile(File(), "kept");
    const int fd = ::open(File().c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const std::string held = DrawingFileHeldMessage(File());
    EXPECT_NE(held.find("此图形文件正被其他程序打开"), std::string::npos);
    Generate(message(held));
    ::close(fd);
    std::string bytes;
    platform::ReadBinaryFile(File(), bytes);
    EXPECT_EQ(bytes, "kept");

    std::filesystem::permissions(File(), std::filesystem::perms::owner_read);
    Generate(message(platform::StrFormat(kDrawingFileReadOnly, File().c_str())));
    platform::ReadBinaryFile(File(), bytes);
    EXPECT_EQ(bytes, "kept");

    std::filesystem::remove(File());
    std::filesystem::create_directory(File());
    Generate(message(platform::StrFormat(kDrawingPathIsFolder, File().c_str())));
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

// Without "zum.RJ" there is nothing to draw; with unusable data neither,
// and the value that keeps it from a sheet is named.
TEST_F(CuttingEdgeDrawing, RefusesMissingOrUnusableData) {
    ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing()));
    Generate(std::string("message ") + ScriptText(kNoCuttingEdgeData) + "\n");
    EXPECT_FALSE(std::filesystem::exists(File()));
    // A "zum.RJ" that stands but cannot be read is no data not yet entered.
    const std::string rj = platform::NativePath(SiteWorksFilePath("zum.RJ"));
    std::filesystem::create_directory(rj);
    Generate("message " + ScriptText(ReadFailedMessage(SiteWorksFilePath("zum.RJ"))) + "\n");
    EXPECT_FALSE(std::filesystem::exists(File()));
    std::filesystem::remove(rj);

    GeneralDrawingData gt = SampleGeneralDrawing();
    gt.w10 = 0;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    Generate("message " + ScriptText(platform::StrFormat(kCuttingEdgeDataUnusable, "悬臂板 非刃角端 宽 w10（zum.GT）为 0")) + "\n");
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// Without zumwg the binder tells the user and nothing else happens.
TEST_F(CuttingEdgeDrawing, NoWriterLibrary) {
    ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing()));
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    platform::SetLibraryDirectory(g_projectBasePath);
    Generate("message 应用系统被破坏，请重新安装,或与供应商联系！\n");
    platform::SetLibraryDirectory({});
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// A run that holds a whole number of spacings at 45 degrees: w9 = 3000 with
// the first bar s1 = 150 from the acute corner (the dialog's default where
// the middle of the box falls on a bar) makes w9 / tan 45 = 3000 exactly 20
// spacings, which the angle's conversion leaves a hair either side. The
// plan at 45 and the mirrored one at 135 (its cutting edge at the other
// side) print the same numbers and no piece of zero length; so at 75/105.
TEST_F(CuttingEdgeDrawing, RunOnAWholeSpacingSplitsAlike) {
    CuttingEdgeData rj = SampleCuttingEdge();
    rj.l8 = 150;
    ASSERT_TRUE(WriteCuttingEdgeData(rj));
    for (const double a : {45.0, 75.0}) {
        for (int side = 0; side <= 1; ++side) {
            std::multiset<std::string> plan[2];
            for (int k = 0; k < 2; ++k) {
                const double angle = k == 0 ? a : 180 - a;
                SCOPED_TRACE(StrFormat("%.0f degrees, side %d", angle, k == 0 ? side : 1 - side));
                GeneralDrawingData gt = SampleGeneralDrawing(angle, k == 0 ? side : 1 - side);
                gt.w9 = 3000, gt.w10 = 2000, gt.d4 = 800;
                ASSERT_TRUE(WriteGeneralDrawingData(gt));
                Generate(kAnswerNo);
                const auto entities = Entities();
                plan[k] = PlanNumbers(entities);
                EXPECT_EQ(plan[k].count("0"), 0u);
                KeepForReadBack(File(), StrFormat("whole_spacing_%.0f_side_%d", angle, k == 0 ? side : 1 - side), "{}");
            }
            EXPECT_EQ(NumberDifference(plan[0], plan[1]), "");
        }
    }
}

// The largest boxes the structure data take, as the general-drawing dialog
// derives them (40 m long, 8 m high, at 30 degrees the widest): every
// sheet is kept for the read-back, which finds them inside the frame.
TEST_F(CuttingEdgeDrawing, LargestBoxesStayOnTheSheet) {
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    for (int spans = 1; spans <= 4; ++spans) {
        for (const double angle : {30.0, 90.0, 150.0}) {
            const std::string name = StrFormat("largest_%d_spans_%.0f", spans, angle);
            SCOPED_TRACE(name);
            const double sn = std::sin(angle * 3.14159 / 180);
            GeneralDrawingData gt = SampleGeneralDrawing(angle, 1);
            gt.n1 = spans;
            g_spanCount = spans;
            // The clear spans of a 40 m frame (one span: 30 m axis to axis)
            // with walls of 800 and 600 along the skew, square to the box.
            gt.l1 = std::round(sn * (spans == 1 ? 29200 : spans == 2 ? 18900 : spans == 3 ? 12433 : 9400));
            gt.l2 = spans >= 3 ? std::round(sn * (spans == 3 ? 12733 : 9400)) : 0;
            gt.d4 = std::round(sn * 800);
            gt.d5 = spans >= 2 ? std::round(sn * 600) : 0;
            gt.d2 = 800, gt.d3 = 900;
            gt.h4 = 8000 - 1700;
            ASSERT_TRUE(WriteGeneralDrawingData(gt));
            Generate(kAnswerNo);
            KeepForReadBack(File(), name, "{}");
        }
    }
}

// The thinnest top slab the general-drawing data take, 100 mm: the
// sections' single dimensions of its thickness printed their "100", too
// wide for the piece, over it, on its extension lines. They now set it
// beside the piece as a chain does. Each sheet is kept for the read-back
// and its label check.
TEST_F(CuttingEdgeDrawing, AThinSlabsThicknessStandsBesideIt) {
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    for (const double angle : {60.0, 90.0})
        for (const int end : {0, 1}) {
            const std::string name = StrFormat("thin_top_slab_%.0f_side_%d", angle, end);
            SCOPED_TRACE(name);
            GeneralDrawingData gt = SampleGeneralDrawing(angle, end);
            gt.d2 = 100;
            ASSERT_TRUE(WriteGeneralDrawingData(gt));
            Generate(kAnswerNo);
            EXPECT_TRUE(Contains(Texts(Entities()), "100"));
            KeepForReadBack(File(), name, "{}");
        }
}

// The skew two spans of the example near square: the cover's value "25" of
// the chain along the cutting-edge end's face stands beside its piece in
// the plan's band of slab bars, where two of the bar lines ran through it.
// It now goes further out along its line to the nearest place between
// them. Each sheet is kept for the read-back, which finds no line of the
// plan through any "25" of the dimensions.
TEST_F(CuttingEdgeDrawing, AValueBesideItsPieceKeepsOffThePlansLines) {
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    g_spanCount = 2;
    for (const auto& [angle, end] : {std::pair{77.0, 0}, std::pair{91.0, 1}}) {
        const std::string name = StrFormat("skew_two_spans_%.0f_side_%d_cover_value", angle, end);
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(WriteSkewTwoSpans(project, angle, end));
        Generate(kAnswerNo);
        EXPECT_TRUE(Contains(Texts(Entities()), "25"));
        KeepForReadBack(File(), name, R"({"plan_values_unstruck": ["25"]})");
    }
}

namespace {

// The frame the site-sheet sweep draws: one, three or four spans of the
// sample frame, the skew two spans of the example (kind 2) or two unequal
// spans (kind 5) at the angle given, the general drawing's data as its
// dialog derives them from the structure data, the cutting edge at the end
// given.
void WriteSweepFrame(const TempProject& project, int kind, double angle, int end) {
    SampleProject sample;
    sample.structure = PlainStructure(kind == 5 ? 2 : kind, StrFormat("%06.2f", angle));
    if (kind == 2)
        sample.structure = StrFormat("75,%06.2f,12000,16000,6400\n700,800,700,600,0,0,0\n600,300,0,0,400,150\n"
                                     "100,100,40,Y,MI,Z0\n",
                                     angle);
    sample.WriteTo(project);
    if (kind == 5) {
        ASSERT_NO_FATAL_FAILURE(WriteUnequalStructure(project, angle));
    }
    const CProjectSummary summary;
    GeneralDrawingData gt = zum::general_drawing::GeneralDrawingDefaults();
    zum::general_drawing::DeriveBoxMembers(summary, gt);
    gt.w3 = summary.B * 1000 + gt.w9 + gt.w10 - gt.w1 - gt.w2;
    gt.f2 = end;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
}

}  // namespace

// Near square the dimensions across the end faces run from the centre line
// almost along it, and it ran through their values "1000", "2000" and
// "3000"; the width chain's "599" at the lower wall had the plan's
// slanted end lines through it; strong skews brought a bar's line over
// "1000" and "3000"; the long pieces along the faces had a line through
// their values too. Each such value now stands where no line of the plan
// runs through it: along its piece or across its line. A cover's "25" set
// in the row above its line, where the bar lines it measures ran through
// it, moves along that row. The frames of the site-sheet sweep where this
// was so, each span kind and both ends; each sheet is kept for the
// read-back, which finds no line of the plan through any of those values.
TEST_F(CuttingEdgeDrawing, AValueOverItsPieceKeepsOffThePlansLines) {
    struct Frame {
        int kind;   // 1, 3, 4 spans, 2 the skew two spans, 5 two unequal spans
        double angle;
        int end;
        const char* values;
    };
    const Frame frames[] = {
        {1, 80, 0, R"(["25", "1000"])"},
        {1, 87.6, 0, R"(["25", "599", "1000", "2000", "3000", "7182"])"},
        {1, 92.3, 1, R"(["25", "599", "1000", "2000", "3000", "7185"])"},
        {2, 87.5, 0, R"(["25", "599", "2000", "14380"])"},
        {2, 92.6, 0, R"(["25", "599", "14378"])"},
        {3, 100, 1, R"(["25", "1000"])"},
        {3, 145, 0, R"(["1000", "3000"])"},
        {4, 35, 1, R"(["1000", "3000"])"},
        {5, 84, 0, R"(["1000", "2000"])"},
        {5, 92.3, 1, R"(["25", "1000", "2000", "3000", "15584"])"},
    };
    for (const Frame& f : frames) {
        const std::string name = StrFormat("frame_%d_%.1f_end_%d_values_over_their_pieces", f.kind, f.angle, f.end);
        SCOPED_TRACE(name);
        TempProject frame(f.kind == 5 ? 2 : f.kind, f.kind == 5);
        ASSERT_NO_FATAL_FAILURE(WriteSweepFrame(frame, f.kind, f.angle, f.end));
        Generate(kAnswerNo);
        KeepForReadBack(File(), name, StrFormat(R"({"plan_values_unstruck": %s})", f.values));
    }
}

// Near square the values beside the short pieces at the tail wall's corner
// ("100" to "210") stood among the wall's bar lines, where no move along
// their line cleared them, and the width chain's "599" ("299" of two
// unequal spans) stood between the plan's end lines and the section mark.
// They now stand across their line or in a row above it. Frames of the
// site-sheet sweep, each span kind and both ends; each sheet is kept for
// the read-back, which finds no line of the plan through any value.
TEST_F(CuttingEdgeDrawing, AValueAmongTheTailWallsBarLinesKeepsOffThem) {
    struct Frame {
        int kind;   // 1, 3, 4 spans, 2 the skew two spans, 5 two unequal spans
        double angle;
        int end;
        const char* values;
    };
    const Frame frames[] = {
        {1, 84, 0, R"(["135", "210"])"},       {1, 92.1, 0, R"(["25", "599"])"},
        {2, 85, 1, R"(["100", "175"])"},       {2, 87.9, 0, R"(["599"])"},
        {3, 80, 0, R"(["128"])"},             {4, 96, 1, R"(["135", "210"])"},
        {5, 92.1, 0, R"(["299"])"},           {5, 100, 0, R"(["128"])"},
    };
    for (const Frame& f : frames) {
        const std::string name = StrFormat("frame_%d_%.1f_end_%d_values_off_the_tail_wall", f.kind, f.angle, f.end);
        SCOPED_TRACE(name);
        TempProject frame(f.kind == 5 ? 2 : f.kind, f.kind == 5);
        ASSERT_NO_FATAL_FAILURE(WriteSweepFrame(frame, f.kind, f.angle, f.end));
        Generate(kAnswerNo);
        KeepForReadBack(File(), name, StrFormat(R"({"plan_values_unstruck": %s})", f.values));
    }
}

// The tail-wall bars' label N111 stands on its leader's shelf from end to
// end as the font prints it: turned away from the cutting-edge face it
// starts where the shelf starts, turned toward it (a square crossing, the
// view's title in the way) it ends where the shelf ends, not past it.
TEST_F(CuttingEdgeDrawing, TheTailWallLabelStandsOnItsShelf) {
    struct Case {
        double a1;
        int f2;
    };
    for (const Case& c : {Case{90, 1}, Case{60, 1}}) {
        SCOPED_TRACE(StrFormat("%.0f end %d", c.a1, c.f2));
        ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing(c.a1, c.f2)));
        ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
        Generate(kAnswerNo);
        const auto entities = Entities();
        const std::string plan = platform::Utf8ToGbk("平面图");
        int read = 0;
        for (const DrawingEntity& t : Only(entities, "TEXT", plan)) {
            const std::string text = platform::GbkToUtf8(t.Group(1));
            if (text.rfind("N 111", 0) != 0 || t.Real(50) != 0) continue;
            const double x = t.Real(10), y = t.Real(20);
            const double width = zum::core::RenderedTextWidth(text, t.Real(40), t.Real(41));
            // The shelf: the level piece of a leader just under the baseline.
            for (const DrawingEntity& l : Only(entities, "POLYLINE", plan))
                for (size_t i = 0; i + 1 < l.vertices.size(); ++i) {
                    const auto [x0, y0] = l.vertices[i];
                    const auto [x1, y1] = l.vertices[i + 1];
                    if (std::fabs(y0 - y1) > 1e-6 || y - y0 < 0 || y - y0 > 1.5) continue;
                    if (x < std::min(x0, x1) - 1e-3 || x > std::max(x0, x1) + 1e-3) continue;
                    EXPECT_LE(x + width, std::max(x0, x1) + 1e-3) << text << " at " << x << ", " << y;
                    ++read;
                }
        }
        EXPECT_GT(read, 0) << "no N111 label on a shelf";
    }
}
