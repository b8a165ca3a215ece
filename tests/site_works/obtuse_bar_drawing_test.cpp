// The obtuse-corner bar drawing of small sample projects, written through
// the real zumwg by the command and read back: the bars drawn inside each
// corner zone against the short-bar table, the sheet's frame and texts, the
// lock message and the offer to open it. The drawings are kept for the
// read-back by ezdxf after the tests (clean audit, EOF, texts and counts).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "design/design_adequacy.h"
#include "design/rebar_design_files.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_codec.h"
#include "core/data_file_lines.h"
#include "core/drawing_file.h"
#include "site_works/obtuse_bar_command.h"
#include "tests/common/printed_numbers.h"
#include "tests/common/sheet_frame.h"
#include "tests/design/design_project.h"
#include "tests/fem_drawings/drawing_test_support.h"
#include "tests/support/refused_line.h"
#include "tests/site_works/drawing_file_lock.h"
#include "tests/support/script_text.h"

namespace {

// Short bars take the next smaller standard size.
TEST(ObtuseBarCommand, DiameterLowering) {
    struct Case {
        int main, shortBar;
    };
    for (const Case c : {Case{32, 25}, Case{26, 25}, Case{25, 22}, Case{23, 22}, Case{22, 20}, Case{21, 20},
                         Case{20, 18}, Case{19, 18}, Case{18, 16}, Case{17, 16}, Case{16, 14}, Case{15, 14},
                         Case{14, 12}, Case{13, 12}, Case{12, 12}, Case{10, 10}}) {
        SCOPED_TRACE(c.main);
        EXPECT_EQ(zum::site_works::ObtuseBarDiameter(c.main), c.shortBar);
    }
}

// The drawing's inputs in mm from the summary in metres; the edge span is
// the frame less its middle spans, halved from two spans on.
TEST(ObtuseBarCommand, InputsFromTheStructureData) {
    CProjectSummary summary;
    summary.AF = -30;
    summary.B = 12;
    summary.L = 30;
    summary.L2 = 8;
    summary.HC = 35;
    struct Case {
        int spans;
        double edge;
    };
    for (const Case c : {Case{1, 30000}, Case{2, 15000}, Case{3, 11000}, Case{4, 7000}, Case{0, 0}}) {
        SCOPED_TRACE(c.spans);
        CObtuseBarDrawing drawing;
        zum::site_works::SetObtuseBarInputs(drawing, summary, c.spans, 25);
        EXPECT_EQ(drawing.spanCount, c.spans);
        EXPECT_EQ(drawing.skewAngle, -30);
        EXPECT_EQ(drawing.cover, 35);
        EXPECT_EQ(drawing.barSpacing, 125);
        EXPECT_NEAR(drawing.skewWidth, 24000, 1e-3);
        EXPECT_DOUBLE_EQ(drawing.edgeSpanLength, c.edge);
        EXPECT_DOUBLE_EQ(drawing.middleSpanLength, 8000);
        EXPECT_EQ(drawing.rightSpanLength, 0);
        for (int d : drawing.shortBarDiameter) EXPECT_EQ(d, 22);
    }
    // Two unequal spans: the left span is the frame less the right span L2.
    summary.m_unequalSpans = 1;
    CObtuseBarDrawing unequal;
    zum::site_works::SetObtuseBarInputs(unequal, summary, 2, 25);
    EXPECT_DOUBLE_EQ(unequal.edgeSpanLength, 22000);
    EXPECT_DOUBLE_EQ(unequal.rightSpanLength, 8000);
}

const std::string kLayer = platform::Utf8ToGbk(kObtuseBarLayer);

struct Zone {
    std::vector<std::pair<double, double>> corners;   // P0, P1, P2
};

// Inside the triangle or on its edges (the first outer-face bar lies on the
// closing line), within the writer's rounding.
bool Inside(const Zone& z, double x, double y) {
    auto side = [&](size_t i, size_t j) {
        const auto& a = z.corners[i];
        const auto& b = z.corners[j];
        return ((b.first - a.first) * (y - a.second) - (b.second - a.second) * (x - a.first)) /
               std::hypot(b.first - a.first, b.second - a.second);
    };
    const double s1 = side(0, 1), s2 = side(1, 2), s3 = side(2, 0);
    const double tolerance = 0.01;
    return (s1 >= -tolerance && s2 >= -tolerance && s3 >= -tolerance) ||
           (s1 <= tolerance && s2 <= tolerance && s3 <= tolerance);
}

// What a table row says: count and total length of one zone, and the
// multiplier.
struct TableRow {
    int mark = 0, diameter = 0, count = 0, zones = 0, total = 0;
    double length = 0, totalLength = 0;
};

std::vector<TableRow> ReadTable(const std::vector<DrawingEntity>& texts) {
    std::vector<TableRow> rows;
    for (const DrawingEntity& t : texts) {
        const std::string text = platform::GbkToUtf8(t.Group(1));
        TableRow row;
        if (std::sscanf(text.c_str(), " N%dφ%d    总根数 = %d×%d = %d 根", &row.mark, &row.diameter, &row.count,
                        &row.zones, &row.total) == 5)
            rows.push_back(row);
        else if (!rows.empty() && std::sscanf(text.c_str(), "          总长度 L = %lf×%*d = %lf  (mm)",
                                              &rows.back().length, &rows.back().totalLength) == 2)
            continue;
    }
    return rows;
}

class ObtuseBarDrawingTest : public ::testing::Test {
protected:
    // A sample project of the span count at the skew, with its rebar design.
    // With unequal set, two spans of 9 and 8 m in the versioned structure file.
    void Prepare(int spans, const char* skew, int mainDiameter = 25, bool unequal = false) {
        project.reset();   // the earlier project restores the folder and the globals first
        project = std::make_unique<TempProject>(spans, unequal);
        SampleProject sample;
        sample.structure = unequal ? std::string("ZUMJG V5.0\n75,") + skew +
                                         ",12000,17000,7000\n800,900,800,600,800,600,800,9000,8000,0,0\n"
                                         "600,200,0,0,400,150,0,0\n100,150,35,Y,MI,Z0\n"
                                   : PlainStructure(spans, skew);
        sample.WriteTo(*project);
        zum::design::RebarDiameters diameters;
        diameters.m_diaMain = mainDiameter;
        platform::WriteTextFile(zum::design::RebarDiameterFileName(spans),
                                zum::design::FormatRebarDiameterFile(diameters));
        // An analysis that requires no steel: every design passes.
        project->WriteBeside(".abs", StageAreaText(AllAreas(0)));
        project->WriteBeside(".bbs", StageAreaText(AllAreas(0)));
    }
    // Runs the command under a script that must be used up exactly.
    std::vector<std::string> Run(const std::string& script) {
        platform::HeadlessHost host;
        EXPECT_TRUE(host.Script(script)) << host.Error();
        zum::site_works::DrawObtuseCornerBars();
        EXPECT_TRUE(host.Finished()) << host.Error();
        return host.Transcript();
    }
    std::string Drawing() const { return g_projectBasePath + "_jqj.dxf"; }
    std::unique_ptr<TempProject> project;
};

std::string OfferAnswered(const char* answer) {
    return "message " + ScriptText(kOpenDrawingQuestion) + " " + answer + "\n";
}

// For each zone outline (colour 3, P0 P1 P2) the bars drawn inside it must
// be what the table says of its mark: the count, the total length at the
// sheet factor, times four corners per span of its kind.
void CheckBarsAgainstTable(const std::vector<DrawingEntity>& all, double sheetFactor,
                           const std::vector<int>& zones) {
    std::vector<Zone> outlines;
    std::vector<DrawingEntity> bars;
    for (const DrawingEntity& p : Only(all, "POLYLINE", kLayer)) {
        if (p.colour == 3 && p.vertices.size() == 3) outlines.push_back({p.vertices});
        if (p.colour == 7 && p.vertices.size() == 2 && p.Group(70).empty()) bars.push_back(p);
    }
    const std::vector<TableRow> rows = ReadTable(Only(all, "TEXT", kLayer));
    ASSERT_EQ(outlines.size(), zones.size());
    ASSERT_EQ(rows.size(), zones.size());
    size_t counted = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r].mark);
        int count = 0;
        double length = 0;
        for (const DrawingEntity& bar : bars) {
            const auto& a = bar.vertices[0];
            const auto& b = bar.vertices[1];
            if (!Inside(outlines[r], (a.first + b.first) / 2, (a.second + b.second) / 2)) continue;
            ++count;
            length += std::hypot(b.first - a.first, b.second - a.second) / sheetFactor;
        }
        counted += count;
        EXPECT_EQ(rows[r].mark, 18 + static_cast<int>(r));
        EXPECT_EQ(rows[r].diameter, 22);
        EXPECT_EQ(rows[r].count, count);
        EXPECT_EQ(rows[r].zones, zones[r]);
        EXPECT_EQ(rows[r].total, count * zones[r]);
        // Coordinates are written to 0.001 of a sheet unit.
        EXPECT_NEAR(rows[r].length, length, 0.5 + count * 0.002 / sheetFactor);
        EXPECT_NEAR(rows[r].totalLength, rows[r].length * zones[r], zones[r] * 0.5);
    }
    EXPECT_EQ(counted, bars.size());
}

// Two unequal spans at -30 degrees and at its mirror 150: each span has
// its own corner zones, the left span's (9 m, zone 3000 mm) as N18 and N19,
// the right span's (8 m, zone 8000 / 3 = 2666.7 mm) as N20 and N21, each
// zone four times. The sheet factor follows the longer zone, 297 / 6000.
// The right span's inner faces: trunc((5333.3 cos 15 - 70 / sin 15) / 125)
// = trunc(39.05) = 39 spacings, an odd count: (39 - 1) / 2 = 19 bars
// either side of the middle, 38 (the left span's 44 give 41).
TEST_F(ObtuseBarDrawingTest, TwoUnequalSpansHaveAZoneEach) {
    for (const char* skew : {"150.00", "150.00"}) {
        SCOPED_TRACE(skew);
        Prepare(2, skew, 25, true);
        Run(OfferAnswered("no"));
        const auto all = ReadEntities(FileBytes(Drawing()));
        CheckBarsAgainstTable(all, 297.0 / 6000, {4, 4, 4, 4});
        const std::vector<TableRow> rows = ReadTable(Only(all, "TEXT", kLayer));
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[1].count, 41);
        EXPECT_EQ(rows[3].count, 38);
        std::vector<std::string> texts;
        for (const DrawingEntity& t : Only(all, "TEXT", kLayer)) texts.push_back(platform::GbkToUtf8(t.Group(1)));
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "左  跨"), 2);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "右  跨"), 2);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "边  跨"), 0);
        KeepForReadBack(Drawing(), platform::StrFormat("obtuse-unequal-%s", skew), "{}");
    }
}

// One span at 150 degrees (30 degrees the other way): B 12 m and a 9 m span give the zone 3000 mm
// (a third of the span, below the skew width 24000) and the sheet factor
// 297 / 6000. Outer faces: trunc((3000 sin 15 - 35 / cos 15) / 125) + 1 =
// 6 bars; inner faces: trunc((6000 cos 15 - 70 / sin 15) / 125) = 44
// spacings, 41 bars.
TEST_F(ObtuseBarDrawingTest, OneSpanObtuseCrossing) {
    Prepare(1, "150.00");
    const auto transcript = Run(OfferAnswered("yes"));
    EXPECT_EQ(transcript.back(), "open: " + Drawing());
    const auto all = ReadEntities(FileBytes(Drawing()));
    CheckBarsAgainstTable(all, 297.0 / 6000, {4, 4});
    const std::vector<TableRow> rows = ReadTable(Only(all, "TEXT", kLayer));
    EXPECT_EQ(rows[0].count, 6);
    EXPECT_EQ(rows[1].count, 41);
    for (const DrawingEntity& e : all) EXPECT_TRUE(e.layer == kLayer || e.layer == "Dim") << e.layer;

    // The frame, 297 high, ends 150 right of the table's grid; the title
    // block stands in its lower-right corner.
    std::vector<DrawingEntity> frame, titleBlock, grid;
    for (const DrawingEntity& p : Only(all, "POLYLINE", kLayer)) {
        if (p.colour == 1 && p.vertices.size() == 4 && p.Group(70) == "    1") frame.push_back(p);
        if (p.colour == 5) titleBlock.push_back(p);
        if (p.colour == 3 && p.vertices.size() == 2 && p.vertices[0].second == 230) grid.push_back(p);
    }
    ASSERT_EQ(frame.size(), 1u);
    ASSERT_EQ(titleBlock.size(), 1u);
    ASSERT_FALSE(grid.empty());
    const double right = grid[0].vertices[0].first + 150;
    EXPECT_EQ(frame[0].vertices, (std::vector<std::pair<double, double>>{{-90, -40}, {-90, 257}, {right, 257},
                                                                        {right, -40}}));
    EXPECT_EQ(titleBlock[0].vertices[0], std::make_pair(right, -40.0));
    EXPECT_EQ(titleBlock[0].vertices[2], std::make_pair(right - 180, 0.0));

    KeepForReadBack(Drawing(), "obtuse-1span-neg30", R"({
        "counts": {"POLYLINE": 86, "TEXT": 33},
        "texts": ["N18 φ22 -@125", "N19φ22 -@125", "顶板上缘、底板下缘钝角加强钢筋", "顶板下缘、底板上缘钝角加强钢筋",
                  "短钢筋计算表", " N18φ22    总根数 = 6×4 = 24 根", " N19φ22    总根数 = 41×4 = 164 根",
                  "边  跨", "1.本图尺寸以毫米（mm）为单位。", "2.顶板底面及底板顶面短钢筋，均应伸入斜角内与钢筋捆固。",
                  "总(副总)工程师", "工 程 号", "3000", "35"]})");
}

// The positive skew mirrors the plans: the same bars, the same table.
TEST_F(ObtuseBarDrawingTest, OneSpanPositiveSkewMirrors) {
    Prepare(1, "030.00");
    Run(OfferAnswered("no"));
    const auto all = ReadEntities(FileBytes(Drawing()));
    CheckBarsAgainstTable(all, 297.0 / 6000, {4, 4});
    const std::vector<TableRow> rows = ReadTable(Only(all, "TEXT", kLayer));
    EXPECT_EQ(rows[0].count, 6);
    EXPECT_EQ(rows[1].count, 41);
    KeepForReadBack(Drawing(), "obtuse-1span-pos30", R"({
        "counts": {"POLYLINE": 86, "TEXT": 33},
        "texts": ["N18φ22 -@125", "N19φ22 -@125", " N18φ22    总根数 = 6×4 = 24 根"]})");
}

// Two spans: the edge zones count eight times, no middle rows. Three spans:
// middle rows at four zones; four spans: all at eight. The sample's middle
// span of three (10 m against edge spans of 10 m) and of four (9 m against
// 11 m) decide the factor through the longer zone.
TEST_F(ObtuseBarDrawingTest, SpanCounts) {
    struct Case {
        int spans;
        const char* skew;
        double longerZone;
        std::vector<int> zones;
    };
    for (const Case& c : {Case{2, "135.00", 3000, {8, 8}}, Case{3, "140.00", 10000.0 / 3, {8, 8, 4, 4}},
                          Case{4, "050.00", 11000.0 / 3, {8, 8, 8, 8}}}) {
        SCOPED_TRACE(c.spans);
        Prepare(c.spans, c.skew);
        Run(OfferAnswered("no"));
        CheckBarsAgainstTable(ReadEntities(FileBytes(Drawing())), 297 / (2 * c.longerZone), c.zones);
        KeepForReadBack(Drawing(), platform::StrFormat("obtuse-%dspan", c.spans),
                        c.spans == 2 ? R"({"texts": ["边  跨"]})" : R"({"texts": ["边  跨", "中  跨"]})");
    }
}

// The crossing angles of the other sheets' table, both ways of leaning, for
// one to four spans: a crossing of 75 degrees or less, or of 105 or more
// (the mirror of its supplement), gets its sheet, kept for
// the read-back, which finds every entity inside the frame and every number
// finite; a crossing nearer square has no obtuse corner to strengthen, and
// the command writes nothing and says nothing. The corner zones, steep at
// 75 degrees, stay under the frame's top (257) and clear of the title block.
TEST_F(ObtuseBarDrawingTest, EveryAngleStaysOnTheSheet) {
    for (int spans = 1; spans <= 4; ++spans) {
        for (const char* skew : {"045.00", "060.00", "075.00", "089.00", "090.00", "091.00", "100.00", "105.00",
                                 "120.00", "135.00", "120.00", "105.00"}) {
            const std::string name = platform::StrFormat("obtuse-angle-%dspan-%s", spans, skew);
            SCOPED_TRACE(name);
            Prepare(spans, skew);
            const double a = std::fabs(std::atof(skew));
            const bool drawn = std::min(a, 180 - a) <= 75;
            Run(drawn ? OfferAnswered("no") : "");
            ASSERT_EQ(platform::FileExists(Drawing()), drawn);
            if (!drawn) continue;
            std::vector<std::pair<double, double>> block;
            std::vector<std::pair<double, double>> corners;
            for (const DrawingEntity& p : Only(ReadEntities(FileBytes(Drawing())), "POLYLINE", kLayer)) {
                if (p.colour == 5) block = p.vertices;
                if (p.colour == 3 && p.vertices.size() == 3)
                    corners.insert(corners.end(), p.vertices.begin(), p.vertices.end());
            }
            ASSERT_EQ(block.size(), 4u);
            ASSERT_EQ(corners.size(), spans >= 3 ? 12u : 6u);
            // The title block runs from (X - 180, Y) to (X, Y + 40).
            const double X = block[0].first, Y = block[0].second;
            for (const auto& [x, y] : corners) {
                EXPECT_LE(y, 257);
                EXPECT_FALSE(x > X - 180 && x < X && y > Y && y < Y + 40) << x << ", " << y;
            }
            KeepForReadBack(Drawing(), name, "{}");
        }
    }
}

// A crossing a and its supplement 180 - a are mirror bridges: for one to
// four spans and two unequal spans the sheet at 180 - a prints the numbers
// of the sheet at a, none negative, with the same table; the obtuse
// corners stand on the other hand. One count by hand: one span at 120 is drawn at 60, the zone
// a third of the 9 m span, 3000 (the skew width 12000 / sin 60 is longer),
// and the outer faces hold trunc((3000 sin 30 - 35 / cos 30) / 125) + 1 =
// trunc(1459.6 / 125) + 1 = 12 bars.
TEST_F(ObtuseBarDrawingTest, MirrorCrossingsPrintTheSameNumbers) {
    // One to four spans, then two unequal spans (span count 5 here).
    for (int kind = 1; kind <= 5; ++kind) {
        const int spans = kind == 5 ? 2 : kind;
        for (const double a : {45.0, 60.0, 75.0}) {
            std::multiset<std::string> numbers[2];
            std::vector<TableRow> rows[2];
            double firstCornerX[2] = {0, 0};
            for (int k = 0; k < 2; ++k) {
                const std::string skew = platform::StrFormat("%06.2f", k == 0 ? a : 180 - a);
                SCOPED_TRACE(platform::StrFormat("%d spans%s at %s", spans, kind == 5 ? " unequal" : "", skew.c_str()));
                Prepare(spans, skew.c_str(), 25, kind == 5);
                Run(OfferAnswered("no"));
                const auto all = ReadEntities(FileBytes(Drawing()));
                numbers[k] = PrintedNumbers(all);
                EXPECT_EQ(NegativeNumbers(numbers[k]), std::vector<std::string>{});
                rows[k] = ReadTable(Only(all, "TEXT", kLayer));
                for (const DrawingEntity& p : Only(all, "POLYLINE", kLayer))
                    if (p.colour == 3 && p.vertices.size() == 3) {
                        // The obtuse corner P1 against the end of the horizontal leg P2.
                        firstCornerX[k] = p.vertices[2].first - p.vertices[1].first;
                        break;
                    }
                KeepForReadBack(Drawing(), platform::StrFormat("obtuse-mirror-%dspan-%s", kind, skew.c_str()), "{}");
            }
            SCOPED_TRACE(platform::StrFormat("span kind %d at %.0f and %.0f", kind, a, 180 - a));
            EXPECT_EQ(NumberDifference(numbers[0], numbers[1]), "");
            ASSERT_EQ(rows[0].size(), rows[1].size());
            for (size_t r = 0; r < rows[0].size(); ++r) {
                EXPECT_EQ(rows[0][r].count, rows[1][r].count);
                EXPECT_EQ(rows[0][r].total, rows[1][r].total);
                EXPECT_EQ(rows[0][r].length, rows[1][r].length);
            }
            // Mirrored: the horizontal leg runs the other way from the corner.
            EXPECT_LT(firstCornerX[0] * firstCornerX[1], 0);
            if (spans == 1 && a == 60) {
                ASSERT_FALSE(rows[1].empty());
                EXPECT_EQ(rows[1][0].count, 12);
            }
        }
    }
}

// The longest zones at the strongest skew, both ways of leaning: a span of
// 30.7 m (zone 10233 mm) or four spans of a frame 40 m long, 1 m or 100 m
// wide, 8 m high, at 30 and 150 degrees. The plans lean past the frame's
// side at -90 (by 14 units at 30 degrees): the frame moves out to hold
// them, with the title block in its lower right corner.
TEST_F(ObtuseBarDrawingTest, LongZonesAtTheStrongestSkewStayInTheFrame) {
    struct Case {
        const char* name;
        int spans;
        const char* rest;   // the structure file after its skew
    };
    const Case cases[] = {
        {"1span-12m", 1, ",12000,30700,8000\n800,900,800,0,0,0,0\n600,200,0,0,400,150\n"},
        {"1span-1m", 1, ",1000,30700,8000\n800,900,800,0,0,0,0\n600,200,0,0,400,150\n"},
        {"1span-100m", 1, ",100000,30700,8000\n800,900,800,0,0,0,0\n600,200,0,0,400,150\n"},
        {"4span-100m", 4, ",100000,40000,8000\n800,900,800,600,700,11000,9000\n600,200,500,180,400,150\n"},
    };
    for (const Case& c : cases)
        for (const char* skew : {"030.00", "150.00"}) {
            const std::string name = platform::StrFormat("obtuse-long-%s-%s", c.name, skew);
            SCOPED_TRACE(name);
            Prepare(c.spans, skew);
            project->WriteBeside(".pjs", std::string("75,") + skew + c.rest + "100,150,35,Y,MI,Z0\n");
            Run(OfferAnswered("no"));
            const auto all = ReadEntities(FileBytes(Drawing()));
            const OffTheSheet off = PointsOffTheSheet(all);
            EXPECT_EQ(off.points, 0) << off.first;
            std::vector<std::pair<double, double>> block;
            for (const DrawingEntity& p : Only(all, "POLYLINE", kLayer))
                if (p.colour == 5) block = p.vertices;
            ASSERT_EQ(block.size(), 4u);
            EXPECT_NEAR(block[0].first, off.right, 0.0015);
            EXPECT_NEAR(block[0].second, off.bottom, 0.0015);
            KeepForReadBack(Drawing(), name, "{}");
        }
}

// A drawing held open elsewhere is left as it is; nothing is offered.
TEST_F(ObtuseBarDrawingTest, HeldDrawingIsNotWritten) {
    Prepare(1, "150.00");
    const HeldFile held(Drawing());
    ASSERT_TRUE(held.Held());
    Run("message " + ScriptText(DrawingFileHeldMessage(Drawing())) + "\n");
    EXPECT_EQ(FileBytes(Drawing()), "");
}

// The command's refusals: nearer square than 75 degrees (80, and its
// mirror 100) silently, without a rebar
// design with its message, and without usable structure data.
TEST_F(ObtuseBarDrawingTest, Refusals) {
    for (const char* skew : {"080.00", "100.00"}) {
        Prepare(1, skew);
        Run("");
        EXPECT_FALSE(platform::FileExists(Drawing()));
    }

    Prepare(1, "150.00", 0);
    Run("message " + ScriptText(zum::site_works::kNoRebarDesign) + "\n");
    platform::RemoveFile(zum::design::RebarDiameterFileName(1));
    Run("message " + ScriptText(zum::site_works::kNoRebarDesign) + "\n");

    Prepare(1, "150.00");
    project->Remove(".cl");
    Run("message " + ScriptText(zum::site_works::kNoSkewStructure) + "\n");
    // An angle outside its range is named with the file, and an earlier
    // sheet stays: nothing was drawn in its place.
    Prepare(1, "000.00");
    ASSERT_TRUE(platform::WriteTextFile(Drawing(), "earlier\n"));
    Run("message " + ScriptText(RefusedLine(project->Base() + ".pjs", 1)) + "\n");
    EXPECT_TRUE(platform::FileExists(Drawing()));
}

// The obtuse-corner bars strengthen a frame whose design the analysis must
// pass: without a readable ".abs" or ".bbs", or with a design file that is
// damaged, the command refuses and names the file; the earlier sheet stays,
// as the reinforcement sheets do, for nothing shows it wrong. A section
// short that the engineer did not keep is named and the earlier sheet goes.
// A record of kept shortfalls that is empty or cannot be read is named and
// the sheet stays (it is no shortfall kept by nobody). A shortfall kept
// knowingly is drawn with its note as the third.
TEST_F(ObtuseBarDrawingTest, DesignGate) {
    Prepare(1, "150.00");
    Run(OfferAnswered("no"));
    ASSERT_TRUE(platform::FileExists(Drawing()));
    for (const char* extension : {".abs", ".bbs"}) {
        SCOPED_TRACE(extension);
        Prepare(1, "150.00");
        Run(OfferAnswered("no"));
        const std::string earlier = FileBytes(Drawing());
        project->Remove(extension);
        Run("message " +
            ScriptText(platform::StrFormat(zum::design::kRequiredAreasMissing,
                                           (g_projectBasePath + extension).c_str())) +
            "\n");
        EXPECT_EQ(FileBytes(Drawing()), earlier);
    }
    // Damaged files of the analysis or the design are named by their line,
    // and leave the sheet as it was: empty, a word that is no number, a
    // folder in the file's place.
    struct Damage {
        const char* what;
        std::string file;   // beside the project ('.' first) or in its folder
        const char* text;   // nullptr: a folder in its place
        int line;
    };
    const std::vector<Damage> damages = {
        {"a word in the areas", ".abs", "0 0 x\n", 1},
        {"a word in the distribution areas", ".bbs", "x\n", 1},
        {"a word for the long-frame flag", ".fjg", "x\n", 1},
        {"a folder for the long-frame flag", ".fjg", nullptr, 0},
        {"a word for an auxiliary mark", zum::design::AuxBarFileName(1), "x\n", 1},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        Prepare(1, "150.00");
        if (d.file == ".fjg") project->WriteBeside(".fjg", "0\n");
        if (d.file == zum::design::AuxBarFileName(1)) {
            zum::design::AuxCounts counts{};
            counts[45 - 22] = 2;
            platform::WriteTextFile(zum::design::AuxBarCountFileName(1), zum::design::FormatAuxBarCountFile(counts));
            platform::WriteTextFile(d.file, zum::design::FormatAuxBarFile(counts));
        }
        Run(OfferAnswered("no"));
        const std::string earlier = FileBytes(Drawing());
        ASSERT_FALSE(earlier.empty());
        const std::string path = d.file[0] == '.' ? g_projectBasePath + d.file : d.file;
        std::filesystem::remove(path);
        if (d.text)
            platform::WriteTextFile(path, d.text);
        else
            std::filesystem::create_directory(path);
        const zum::design::DesignVerdict verdict = zum::design::JudgeWrittenDesign();
        ASSERT_EQ(verdict.status, zum::design::DesignVerdict::kAreasUnread);
        EXPECT_NE(verdict.areaFault.find(platform::NativePath(path)), std::string::npos) << verdict.areaFault;
        Run("message " + ScriptText(verdict.areaFault) + "\n");
        EXPECT_EQ(FileBytes(Drawing()), earlier);
        std::filesystem::remove(path);
    }

    // B4 asks for more than the basic bars give.
    Prepare(1, "150.00");
    Run(OfferAnswered("no"));
    zum::design::SectionValues required{};
    required[zum::design::SectionIndex('B', 4)] = 99999;
    project->WriteBeside(".abs", StageAreaText(required));
    const zum::design::DesignVerdict verdict = zum::design::JudgeWrittenDesign();
    ASSERT_EQ(verdict.status, zum::design::DesignVerdict::kShort);
    Run("message " + ScriptText(zum::design::RefusalMessage(verdict)) + "\n");
    EXPECT_FALSE(platform::FileExists(Drawing()));

    // A record of the kept shortfalls that is empty, cannot be read or was
    // cut at a line end (it would read as a shorter record that keeps B4)
    // is named, and the sheet stays.
    enum class Record { Empty, Folder, Cut };
    for (Record r : {Record::Empty, Record::Folder, Record::Cut}) {
        SCOPED_TRACE(static_cast<int>(r));
        Prepare(1, "150.00");
        Run(OfferAnswered("no"));
        const std::string earlier = FileBytes(Drawing());
        project->WriteBeside(".abs", StageAreaText(required));
        const std::string record = zum::design::ShortDesignKeptFileName(1);
        if (r == Record::Folder)
            std::filesystem::create_directory(record);
        else
            platform::WriteTextFile(record, r == Record::Cut ? "B4-4 M 99999\nB1-1 M 5" : "");
        const std::string refused =
            r == Record::Folder ? ReadFailedMessage(record) : RefusedLine(record, r == Record::Cut ? 2 : 1);
        Run("message " + ScriptText(refused) + "\n");
        EXPECT_EQ(FileBytes(Drawing()), earlier);
        std::filesystem::remove(record);
        // A short design without a record: the sheet goes.
        Run("message " + ScriptText(zum::design::RefusalMessage(verdict)) + "\n");
        EXPECT_FALSE(platform::FileExists(Drawing()));
    }

    ASSERT_TRUE(zum::design::WriteShortDesignKept(1, verdict.shortfalls));
    Run(OfferAnswered("no"));
    std::vector<std::string> texts;
    for (const DrawingEntity& t : Only(ReadEntities(FileBytes(Drawing())), "TEXT", kLayer))
        texts.push_back(platform::GbkToUtf8(t.Group(1)));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("3.") + zum::design::kDesignShortKeptNote), 1);
    KeepForReadBack(Drawing(), "obtuse-kept-short", "{}");
}

}  // namespace
