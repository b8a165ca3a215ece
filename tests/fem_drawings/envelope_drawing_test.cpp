// The moment and area envelope drawings of the sample frames, from envelope
// files written by hand in the layout the analysis writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "core/drawing_file.h"
#include "core/dxf_entry_points.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "fem/result_drawing.h"
#include "platform/format.h"
#include "tests/dxf/expected_frame.h"
#include "tests/fem_drawings/drawing_test_support.h"
#include "tests/support/refused_line.h"
#include "tests/support/script_text.h"

namespace {

struct Row {
    double M1min, M1max, As1, M2min, M2max, As2;
};

// An envelope file: the announced count, then one numbered line per row.
void WriteEnvelope(const char* name, int count, const std::vector<Row>& rows) {
    std::string text = platform::StrFormat("%d\n", count);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        text += platform::StrFormat("%3d,%9.2lf,%9.2lf,%12.2lf,%9.2lf,%9.2lf,%12.2lf,\n", static_cast<int>(i + 1),
                                    r.M1min, r.M1max, r.As1, r.M2min, r.M2max, r.As2);
    }
    platform::WriteTextFile(name, text);
}

// The one-span sample has 4 top-slab, 3 bottom-slab and 3 wall sections.
std::vector<Row> OneSpanRows() {
    return {
        {-5, 10.5, 1256, -20, 3, 800}, {-4, 11, 1100, -18, 2, 700}, {-3, 12, 900, -16, 1, 600},
        {-2, -0.04, 950, -14, 0, 500}, {-1, 6, 400, -12.34, 4, 300}, {-1, 7, 420, -11, 5, 320},
        {-1, 8, 440, -10, 6, 340},     {-2, 9, 1500, -9, 7, 1200},  {-2, 8, 1400, -8, 6, 1100},
        {-2, 7, 1300, -7, 5, 1000},
    };
}

std::string Frame(const char* curveLayer) {
    return "  0\nSECTION\n  2\nHEADER\n  9\n$LIMMIN\n 10\n-15.000\n 20\n-10.000\n  9\n$LIMMAX\n 10\n830.000\n"
           " 20\n320.000\n  9\n$CLAYER\n  8\n0\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_936\n"
           "  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n" +
           expected::kStyleAndLinetypeTables +
           "0\nTABLE\n  2\nVPORT\n70\n     2\n  0\nVPORT\n  2\n*Active\n"
           "70\n     0\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n1.0\n 12\n4453.8017428080693\n 22\n-277.27662920908318\n"
           " 13\n0.0\n 23\n0.0\n 14\n10.0\n 24\n10.0\n 15\n10.0\n 25\n10.0\n 16\n0.0\n 26\n0.0\n 36\n1.0\n"
           " 17\n0.0\n 27\n0.0\n 37\n0.0\n 40\n5492.6426846378572\n 41\n1.791071428571428\n 42\n50.0\n 43\n0.0\n"
           " 44\n0.0\n 50\n0.0\n 51\n0.0\n 71\n     0\n 72\n   100\n 73\n     1\n 74\n     3\n 75\n     0\n"
           " 76\n     0\n 77\n     0\n 78\n     0\n"
           "  0\nENDTAB\n0\nTABLE\n  2\nLAYER\n 70\n     2\n  "
           "0\nLAYER\n  2\n0\n 70\n     0\n 62\n     7\n  6\nCONTINUOUS\n"
           "0\nLAYER\n  2\n1\n 70\n     0\n 62\n     7\n  6\nCONTINUOUS\n"
           "0\nLAYER\n  2\n" +
           std::string(curveLayer) +
           "\n 70\n     0\n 62\n     1\n  6\nCONTINUOUS\n"
           "0\nLAYER\n  2\ndash\n 70\n     0\n 62\n     2\n  6\nDASHED\n"
           "0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
}

std::vector<size_t> VertexCounts(const std::vector<DrawingEntity>& polylines) {
    std::vector<size_t> counts;
    for (const auto& p : polylines) counts.push_back(p.vertices.size());
    return counts;
}

const DrawingEntity* FindText(const std::vector<DrawingEntity>& all, const std::string& text) {
    for (const auto& e : all)
        if (e.type == "TEXT" && e.Group(1) == text) return &e;
    return nullptr;
}

class EnvelopeDrawing : public testing::Test {
protected:
    void SetUp() override { BindWriterOnce(); }
    // Element length of the first span and the wall, 100 units per metre.
    static double SpanElement(const CFemModel& m, int span) {
        return 100 * m.spanLength[span] / m.spanDivisions[span];
    }
    static double WallElement(const CFemModel& m) { return 100 * m.wallHeight / m.wallDivisions; }
    platform::HeadlessHost host;
};

}  // namespace

// One span: face 1's largest and face 2's smallest moments as two curves
// per member (4, 3 and 3 points), each value its own offset from the axis
// and labelled in kN.m with its sign, as the report prints moments: -12.34
// t.m lies 12.34 below the bottom slab's axis and reads -123 (a sagging
// moment must not read as a hogging one); -0.04 t.m reads 0, not -0.
TEST_F(EnvelopeDrawing, MomentsOfOneSpan) {
    MeshedProject sample(1);
    ASSERT_TRUE(sample.ready);
    WriteEnvelope("dgaga.abs", 10, OneSpanRows());
    host.Script("message " + ScriptText(zum::fem::drawing::kMomentDrawingDone) + " yes\n");
    EXPECT_EQ(sample.model.DrawMomentEnvelope(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    const std::string drawing = MomentEnvelopeDrawingBaseName() + ".dxf";
    EXPECT_EQ(host.Transcript().back(), "open: " + drawing);

    const std::string text = WithLineFeeds(FileBytes(drawing));
    EXPECT_EQ(text.substr(0, Frame("wj").size()), Frame("wj"));
    const auto all = ReadEntities(FileBytes(drawing));
    const auto curves = Only(all, "POLYLINE", "wj");
    EXPECT_EQ(VertexCounts(curves), (std::vector<size_t>{4, 4, 3, 3, 4, 3, 3}));
    EXPECT_EQ(curves[0].colour, 1);
    EXPECT_EQ(curves[0].Group(70), "    1");
    EXPECT_EQ(curves[1].Group(70), "    2");

    const CFemModel& m = sample.model;
    const double e = SpanElement(m, 0);
    const double x = m.bottomControlSections[0] * e + e / 2;
    EXPECT_NEAR(curves[5].vertices[0].first, x, 5e-4);
    EXPECT_NEAR(curves[5].vertices[0].second, -12.34, 1e-9);
    EXPECT_EQ(FindText(all, "123"), nullptr);
    const DrawingEntity* label = FindText(all, "-123");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Group(72), "    2");   // right-justified, ending 30 below the point
    EXPECT_EQ(label->Real(50), 90.0);
    EXPECT_NEAR(label->Real(11), x, 5e-4);
    EXPECT_NEAR(label->Real(21), -12.34 - 30, 1e-9);
    // The wall's face-1 curve stands left of its axis by the moment.
    const double ew = WallElement(m);
    EXPECT_EQ(curves[3].vertices[0].first, -9.0);
    EXPECT_NEAR(curves[3].vertices[0].second, 615 - ew / 2 - m.wallControlSections[0] * ew, 5e-4);
    EXPECT_NE(FindText(all, "105"), nullptr);
    EXPECT_NE(FindText(all, "-90"), nullptr);   // the wall's face 2
    EXPECT_NE(FindText(all, "0"), nullptr);
    EXPECT_EQ(FindText(all, "-0"), nullptr);

    KeepForReadBack(drawing, "moment-1span",
                    R"({"outline": [-40, -45, 860, 655], "layers": ["0", "1", "wj", "dash"],
                        "vertex_counts": {"wj": [4, 4, 3, 3, 4, 3, 3]},
                        "texts": ["说明：本图所有数据单位为 kN.m", "-123", "105", "90", "-90", "-200"]})");
}

// One span's slab curves run on over their mirror images about the centre
// line, so the top slab's have 8 points and the bottom slab's 6, joined by
// as many connectors; the wall has 3 points a side. 1256 mm2 on the top
// slab lies 12.56 above its axis.
TEST_F(EnvelopeDrawing, MainBarAreasOfOneSpan) {
    MeshedProject sample(1);
    WriteEnvelope("dgaga.abs", 10, OneSpanRows());
    host.Script("message " + ScriptText(zum::fem::drawing::kAreaDrawingDone) + " no\n");
    EXPECT_EQ(sample.model.DrawAreaEnvelope(0), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    const std::string drawing = MainAreaDrawingBaseName() + ".dxf";
    EXPECT_EQ(WithLineFeeds(FileBytes(drawing)).substr(0, Frame("mj").size()), Frame("mj"));

    const auto all = ReadEntities(FileBytes(drawing));
    const auto mj = Only(all, "POLYLINE", "mj");
    std::vector<size_t> expected = {8, 8};
    expected.insert(expected.end(), 8, 2);
    expected.insert(expected.end(), {6, 6});
    expected.insert(expected.end(), 6, 2);
    expected.insert(expected.end(), {3, 3});
    expected.insert(expected.end(), 3, 2);
    EXPECT_EQ(VertexCounts(mj), expected);
    EXPECT_EQ(VertexCounts(Only(all, "POLYLINE", "wj")), (std::vector<size_t>{4}));

    const auto& upper = mj[0].vertices;
    EXPECT_NEAR(upper[0].second, 615 + 12.56, 1e-9);
    EXPECT_NEAR(upper[7].first, 820 - upper[0].first, 1e-3);   // the mirror image, last
    EXPECT_EQ(upper[7].second, upper[0].second);
    EXPECT_EQ(mj[2].vertices, (std::vector<std::pair<double, double>>{upper[0], mj[1].vertices[0]}));
    ASSERT_NE(FindText(all, "1256"), nullptr);
    EXPECT_EQ(FindText(all, "1256")->Group(72), "");   // left-justified above the point
    const auto& wallLeft = mj[mj.size() - 5].vertices;
    EXPECT_EQ(wallLeft[0].first, -15.0);

    KeepForReadBack(drawing, "main-area-1span",
                    R"({"outline": [-40, -45, 860, 655], "layers": ["0", "1", "mj", "dash"],
                        "counts": {"POLYLINE": )" + std::to_string(3 + expected.size() + 1) + R"(},
                        "texts": ["说明：本图所有数据单位为 平方毫米", "1256", "1500", "1200"]})");
}

// "dgagb.abs" holds the designed distribution-bar areas, the skew's factor
// already applied by the design: the drawing labels them as they stand,
// whatever the skew.
TEST_F(EnvelopeDrawing, DistributionBarsLabelTheDesignedAreas) {
    for (double skewDeviation : {0.0, 9.99, 10.0, 15.0}) {
        SCOPED_TRACE(skewDeviation);
        MeshedProject sample(1);
        WriteEnvelope("dgagb.abs", 10, std::vector<Row>(10, Row{0, 0, 1000, 0, 0, 1000}));
        sample.model.skewDeviation = skewDeviation;
        host.Script("message " + ScriptText(zum::fem::drawing::kAreaDrawingDone) + " no\n");
        EXPECT_EQ(sample.model.DrawAreaEnvelope(1), 1);
        EXPECT_TRUE(host.Finished()) << host.Error();
        const auto texts = Only(ReadEntities(FileBytes(DistributionAreaDrawingBaseName() + ".dxf")), "TEXT", "txt");
        ASSERT_GT(texts.size(), 1u);
        for (size_t i = 1; i < texts.size(); ++i) EXPECT_EQ(texts[i].Group(1), "1000");   // after the note
        if (skewDeviation == 10)
            KeepForReadBack(DistributionAreaDrawingBaseName() + ".dxf", "distribution-area-1span",
                            R"({"outline": [-40, -45, 860, 655], "layers": ["0", "1", "mj", "dash"],
                                "texts": ["1000"]})");
    }
}

// Four spans: the top slab in groups of 5 and 7 sections, the bottom slab
// in groups of 3 and 5, the second group placed on from the first group's
// last section with the middle span's element length, and three walls at 0,
// L1 - H1/2 and that plus L2.
TEST_F(EnvelopeDrawing, FourSpanGroupsAndWalls) {
    SampleProject sampleFiles;
    sampleFiles.structure = PlainStructure(4);
    MeshedProject sample(4, sampleFiles);
    ASSERT_TRUE(sample.ready);
    WriteEnvelope("dgaga.abs", 29, std::vector<Row>(29, Row{0, 0, 0, 0, 0, 0}));
    host.Script("message " + ScriptText(zum::fem::drawing::kMomentDrawingDone) + " no\n");
    EXPECT_EQ(sample.model.DrawMomentEnvelope(), 1);
    const std::string drawing = MomentEnvelopeDrawingBaseName() + ".dxf";
    const auto curves = Only(ReadEntities(FileBytes(drawing)), "POLYLINE", "wj");
    EXPECT_EQ(VertexCounts(curves), (std::vector<size_t>{4, 5, 7, 3, 5, 3, 3, 3, 5, 7, 3, 5, 3, 3, 3}));

    const CFemModel& m = sample.model;
    const auto& top = m.topControlSections;
    const double e1 = SpanElement(m, 0), e2 = SpanElement(m, 1);
    const double x4 = top[4] * e1 + e1 / 2;
    EXPECT_NEAR(curves[1].vertices[4].first, x4, 5e-4);
    EXPECT_NEAR(curves[2].vertices[0].first, x4 + (top[5] - top[4]) * e2, 5e-4);
    EXPECT_NEAR(curves[2].vertices[0].second, 615, 1e-9);
    EXPECT_EQ(curves[5].vertices[0].first, 0.0);
    EXPECT_EQ(curves[6].vertices[0].first, 1060.0);
    EXPECT_EQ(curves[7].vertices[0].first, 1960.0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    KeepForReadBack(drawing, "moment-4span",
                    R"({"outline": [-40, -45, 3960, 655],
                        "vertex_counts": {"wj": [4, 5, 7, 3, 5, 3, 3, 3, 5, 7, 3, 5, 3, 3, 3]},
                        "points": [["wj", 6, 2, 1060, )" +
                        platform::StrFormat("%.3f", 615 - WallElement(m) / 2 - m.wallControlSections[2] * WallElement(m)) +
                        "]]}");
}

// What stops an envelope drawing, and what it leaves behind. A file that
// cannot be read or written is named by its path.
TEST_F(EnvelopeDrawing, Failures) {
    enum class Block { None, EnvelopeFolder, DrawingFolder, DrawingReadOnly };
    struct Case {
        const char* what;
        int count;            // announced
        size_t rows;          // written; 0 with count -1 writes no file
        Block block;
        bool emptyTable;
        std::string message;  // empty: the message that names the blocked file
        bool outlineOnly;     // the drawing holds the tables and outline only
    };
    // A file damaged or short of the sections is refused before the drawing
    // is opened: no drawing is left, not even the outline.
    const Case cases[] = {
        {"no analysis yet", -1, 0, Block::None, false, zum::fem::drawing::kAnalysisMissing, false},
        {"envelope file unreadable", -1, 0, Block::EnvelopeFolder, false, "", false},
        {"a record more than announced", 9, 10, Block::None, false,
         FaultyLineMessage("dgaga.abs", 11, kLineExtraDetail), false},
        {"fewer records held than announced", 10, 9, Block::None, false,
         FaultyLineMessage("dgaga.abs", 11, kLineMissingDetail), false},
        {"fewer records than sections", 5, 5, Block::None, false, zum::fem::drawing::kEnvelopeDataInvalid, false},
        {"drawing file blocked", 10, 10, Block::DrawingFolder, false, "", false},
        {"drawing file read-only", 10, 10, Block::DrawingReadOnly, false, "", false},
        {"writer not bound", 10, 10, Block::None, true, kDxfLibraryMissing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshedProject sample(1);
        std::vector<Row> rows = OneSpanRows();
        rows.resize(c.rows);
        if (c.count >= 0) WriteEnvelope("dgaga.abs", c.count, rows);
        const std::string drawing = MomentEnvelopeDrawingBaseName() + ".dxf";
        std::string message = c.message;
        if (c.block == Block::EnvelopeFolder) {
            std::filesystem::create_directory("dgaga.abs");
            message = ReadFailedMessage(g_projectBasePath + "/dgaga.abs");
        }
        if (c.block == Block::DrawingFolder) std::filesystem::create_directory(drawing);
        if (c.block == Block::DrawingReadOnly) {
            platform::WriteBinaryFile(drawing, "earlier");
            std::filesystem::permissions(drawing, std::filesystem::perms::owner_read);
        }
        if (c.block == Block::DrawingFolder || c.block == Block::DrawingReadOnly)
            message = DxfFileNotOpenedMessage(drawing);
        const DxfEntryPoints bound = g_dxfEntryPoints;
        if (c.emptyTable) g_dxfEntryPoints = DxfEntryPoints{};

        host.Script("message " + ScriptText(message) + "\n");
        EXPECT_EQ(sample.model.DrawMomentEnvelope(), 0);
        g_dxfEntryPoints = bound;
        EXPECT_TRUE(host.Finished()) << host.Error();
        if (c.outlineOnly) {
            const std::string bytes = FileBytes(drawing);
            const auto all = ReadEntities(bytes);
            EXPECT_EQ(all.size(), 3u);   // axis frame, outline, opening
            EXPECT_EQ(Only(all, "POLYLINE").size(), 3u);
            EXPECT_EQ(WithLineFeeds(bytes).substr(WithLineFeeds(bytes).size() - expected::kClose.size()),
                      expected::kClose);
        } else if (c.block == Block::DrawingReadOnly) {
            EXPECT_EQ(FileBytes(drawing), "earlier");
        } else if (c.block != Block::DrawingFolder) {
            EXPECT_FALSE(std::filesystem::exists(drawing));
        }
    }
    // The distribution bars' envelope file that cannot be read is named too.
    MeshedProject sample(1);
    std::filesystem::create_directory("dgagb.abs");
    host.Script("message " + ScriptText(ReadFailedMessage(g_projectBasePath + "/dgagb.abs")) + "\n");
    EXPECT_EQ(sample.model.DrawAreaEnvelope(1), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// A value the analysis cannot have written stops the drawing at its line,
// before the drawing is opened: infinite or non-numeric moments, negative
// areas, a section number beyond the count.
TEST_F(EnvelopeDrawing, DamagedValuesNameTheirLine) {
    struct Case {
        const char* what;
        size_t row;
        const char* text;
    };
    const Case cases[] = {
        {"an infinite moment", 2, "  3,      inf,        1,        100,        1,        1,        100,"},
        {"not a number", 0, "  1,      nan,        1,        100,        1,        1,        100,"},
        {"a negative area", 4, "  5,        1,        1,      -1357,        1,        1,        100,"},
        {"a section beyond the count", 9, " 11,        1,        1,        100,        1,        1,        100,"},
        {"a value missing", 5, "  6,        1,        1,        100,        1,        1,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshedProject sample(1);
        WriteEnvelope("dgaga.abs", 10, OneSpanRows());
        std::string text;
        ASSERT_TRUE(platform::ReadTextFile("dgaga.abs", text));
        std::vector<std::string> lines = platform::SplitLines(text);
        lines[1 + c.row] = c.text;
        text.clear();
        for (const std::string& line : lines) text += line + "\n";
        platform::WriteTextFile("dgaga.abs", text);
        host.Script("message " + ScriptText(RefusedLine("dgaga.abs", static_cast<int>(c.row) + 2)) + "\n");
        EXPECT_EQ(sample.model.DrawMomentEnvelope(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(std::filesystem::exists(MomentEnvelopeDrawingBaseName() + ".dxf"));
    }
}
