// Entity writers through the built libraries: the records of each call, byte for byte
// (worked out by hand from the record formats; line feeds here are CR LF in the file).
#include "dxf_api.h"
#include "expected_frame.h"
#include "writer_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Draw = std::function<void(const WriterLibrary&)>;

struct EntityCase {
    const char* name;
    std::vector<const WriterLibrary*> builds;
    Draw draw;
    std::string expected;
};

const std::vector<const WriterLibrary*> kAll = {&zumwg(), &pexdwg(), &zumDwg()};

double xs2[] = {0, 10}, ys2[] = {0, 0}, bulges2[] = {0.5, 0};
double square_xs[] = {0, 10, 10, 0}, square_ys[] = {0, 0, 10, 10};

const std::string kTwoVertices = "  0\nVERTEX\n  8\nL\n 10\n0.000\n 20\n0.000\n"
                                 "  0\nVERTEX\n  8\nL\n 10\n10.000\n 20\n0.000\n"
                                 "  0\nSEQEND\n  8\nL\n";

void runCases(const std::vector<EntityCase>& cases)
{
    for (const EntityCase& c : cases) {
        for (const WriterLibrary* lib : c.builds) {
            SCOPED_TRACE(lib->name + " " + c.name);
            EXPECT_EQ(drawEntities(*lib, c.name, c.draw), crlf(c.expected));
        }
    }
}

TEST(EntityWriters, WriteTheirRecords)
{
    runCases({
        // Colour 0 leaves group 62 out; colour 3 writes it after the layer.
        {"line", kAll,
         [](const WriterLibrary& w) {
             w.LINE(0, 0, 10, 5, "A", 0);
             w.LINE(0, 0, 10, 5, "A", 3);
         },
         "  0\nLINE\n  8\nA\n 10\n0.000\n 20\n0.000\n 11\n10.000\n 21\n5.000\n"
         "  0\nLINE\n  8\nA\n 62\n3\n 10\n0.000\n 20\n0.000\n 11\n10.000\n 21\n5.000\n"},
        {"line-linetype-scale", kAll, [](const WriterLibrary& w) { w.LINEsc(0, 0, 10, 5, 2.5, "A", 0); },
         "  0\nLINE\n  8\nA\n 48\n2.5\n 10\n0.000\n 20\n0.000\n 11\n10.000\n 21\n5.000\n"},
        {"point", kAll, [](const WriterLibrary& w) { w.MyPOINT(1.5, -2, "P", 5); },
         "  0\nPOINT\n  8\nP\n 62\n5\n 10\n1.500\n 20\n-2.000\n"},
        // CIRCLE and ARC write group 62 even for colour 0.
        {"circle-arc", kAll,
         [](const WriterLibrary& w) {
             w.CIRCLE(1, 2, 3, "C", 0);
             w.ARC(1, 2, 3, 45, 90, "C", 0);
         },
         "  0\nCIRCLE\n  8\nC\n 62\n0\n 10\n1.000\n 20\n2.000\n 40\n3.000\n"
         "  0\nARC\n  8\nC\n 62\n0\n 10\n1.000\n 20\n2.000\n 40\n3.000\n 50\n45.000\n 51\n90.000\n"},
        // Centre (0, 0) with the arc from the third point's direction to the first's.
        {"arc3-centre", kAll, [](const WriterLibrary& w) { w.ARC3(0, 2, 0, 0, 2, 0, 0, "A", 0); },
         "  0\nARC\n  8\nA\n 62\n0\n 10\n0.000\n 20\n0.000\n 40\n2.000\n 50\n0.000\n 51\n90.000\n"},
        // Three points on the unit half circle, in both orders: one arc from 0 to 180
        // degrees. The centre's x comes out of the bisector formula as minus zero.
        {"arc3-three-points", kAll,
         [](const WriterLibrary& w) {
             w.ARC3(1, 0, 0, 1, -1, 0, 1, "A", 0);
             w.ARC3(-1, 0, 0, 1, 1, 0, 1, "A", 0);
         },
         "  0\nARC\n  8\nA\n 62\n0\n 10\n-0.000\n 20\n0.000\n 40\n1.000\n 50\n0.000\n 51\n180.000\n"
         "  0\nARC\n  8\nA\n 62\n0\n 10\n-0.000\n 20\n0.000\n 40\n1.000\n 50\n0.000\n 51\n180.000\n"},
        // Exactly equal directions: the chord and a circle of radius 1 on the middle point.
        {"arc3-collinear", kAll, [](const WriterLibrary& w) { w.ARC3(0, 0, 1, 1, 2, 2, 1, "A", 0); },
         "  0\nLINE\n  8\nA\n 10\n0.000\n 20\n0.000\n 11\n2.000\n 21\n2.000\n"
         "  0\nCIRCLE\n  8\nA\n 62\n0\n 10\n1.000\n 20\n1.000\n 40\n1.000\n"},
        // 1.570796327 is a little more than a right angle: the corners at x = 0 come out
        // as tiny negative numbers, printed as minus zero. zumDwg, without ANGLE among its
        // exports, gives the same corners.
        {"trace", kAll, [](const WriterLibrary& w) { w.TRACE(0, 0, 10, 0, 2, "T", 0); },
         "  0\nTRACE\n  8\nT\n 10\n-0.000\n 20\n-1.000\n 11\n10.000\n 21\n-1.000\n"
         " 12\n-0.000\n 22\n1.000\n 13\n10.000\n 23\n1.000\n"},
        // Four points: the triangles (p0, p1, p2) and (p0, p2, p3); two points: nothing.
        {"solid-fan", kAll,
         [](const WriterLibrary& w) {
             w.SOLID(square_xs, square_ys, 4, "S", 2);
             w.SOLID(square_xs, square_ys, 2, "S", 2);
         },
         "  0\nSOLID\n  8\nS\n 62\n2\n10\n0.000\n20\n0.000\n11\n10.000\n21\n0.000\n"
         "12\n0.000\n22\n0.000\n13\n10.000\n23\n10.000\n"
         "  0\nSOLID\n  8\nS\n 62\n2\n10\n0.000\n20\n0.000\n11\n10.000\n21\n10.000\n"
         "12\n0.000\n22\n0.000\n13\n0.000\n23\n10.000\n"},
        {"pline-closed", kAll, [](const WriterLibrary& w) { w.PLINE(xs2, ys2, 2, 1, 0.0, "L", 0); },
         "  0\nPOLYLINE\n  8\nL\n 66\n    1\n 70\n    1\n" + kTwoVertices},
        // Flag 2: no group 70 in zumwg and pexdwg, the flag itself in zumDwg.
        {"pline-flag-2", {&zumwg(), &pexdwg()}, [](const WriterLibrary& w) { w.PLINE(xs2, ys2, 2, 2, 0.0, "L", 0); },
         "  0\nPOLYLINE\n  8\nL\n 66\n    1\n" + kTwoVertices},
        {"pline-flag-2", {&zumDwg()}, [](const WriterLibrary& w) { w.PLINE(xs2, ys2, 2, 2, 0.0, "L", 0); },
         "  0\nPOLYLINE\n  8\nL\n 66\n    1\n 70\n    2\n" + kTwoVertices},
        {"pline-width", kAll, [](const WriterLibrary& w) { w.PLINE(xs2, ys2, 2, 0, 0.5, "L", 4); },
         "  0\nPOLYLINE\n  8\nL\n 62\n4\n 66\n    1\n 40\n0.500\n 41\n0.500\n" + kTwoVertices},
        {"pline-no-vertices", kAll, [](const WriterLibrary& w) { w.PLINE(xs2, ys2, 0, 0, 0.0, "L", 0); },
         "  0\nPOLYLINE\n  8\nL\n 66\n    1\n  0\nSEQEND\n  8\nL\n"},
        // PLINEsc closes on flag 1 only, in every build.
        {"pline-linetype-scale", kAll,
         [](const WriterLibrary& w) {
             w.PLINEsc(xs2, ys2, 2, 2, 0.0, "L", 0, 2);
             w.PLINEsc(xs2, ys2, 2, 1, 0.0, "L", 0, 2);
         },
         "  0\nPOLYLINE\n  8\nL\n 48\n2.0\n 66\n    1\n" + kTwoVertices +
             "  0\nPOLYLINE\n  8\nL\n 48\n2.0\n 66\n    1\n 70\n    1\n" + kTwoVertices},
        {"pline-bulges", {&zumDwg()}, [](const WriterLibrary& w) { w.PLINEarc(xs2, ys2, bulges2, 2, 2, 0.0, "L", 0); },
         "  0\nPOLYLINE\n  8\nL\n 66\n    1\n 70\n    2\n"
         "  0\nVERTEX\n  8\nL\n 10\n0.000\n 20\n0.000\n 42\n0.500\n"
         "  0\nVERTEX\n  8\nL\n 10\n10.000\n 20\n0.000\n 42\n0.000\n"
         "  0\nSEQEND\n  8\nL\n"},
        // PLINER writes the header only; its caller writes the vertices and SEQEND.
        {"pline-header-only", {&zumwg()},
         [](const WriterLibrary& w) {
             w.PLINER(xs2, ys2, bulges2, 2, 1, 0.5, "L", 3);
             w.WriteStringtoDxf("  0\nVERTEX\n  8\nL\n 10\n0.0\n 20\n0.0\n  0\nSEQEND\n  8\nL\n");
         },
         "  0\nPOLYLINE\n  8\nL\n 62\n3\n 66\n    1\n"
         "  0\nVERTEX\n  8\nL\n 10\n0.0\n 20\n0.0\n  0\nSEQEND\n  8\nL\n"},
        // Ring of width 3 between the radii 2 and 5; equal radii give a disc of width 5.
        {"ring-and-disc", kAll,
         [](const WriterLibrary& w) {
             w.CIRW(0, 0, 2, 5, "W", 0);
             w.CIRW(0, 0, 5, 5, "W", 0);
         },
         "  0\nPOLYLINE\n  8\nW\n 62\n0\n 66\n    1\n 70\n    1\n 40\n3.000\n 41\n3.000\n"
         "  0\nVERTEX\n  8\nW\n 10\n3.500\n 20\n0.000\n 42\n1.000\n 40\n3.000\n 41\n3.000\n"
         "  0\nVERTEX\n  8\nW\n 10\n-3.500\n 20\n0.000\n 42\n1.000\n"
         "  0\nSEQEND\n  8\nW\n"
         "  0\nPOLYLINE\n  8\nW\n 62\n0\n 66\n    1\n 70\n    1\n 40\n5.000\n 41\n5.000\n"
         "  0\nVERTEX\n  8\nW\n 10\n2.500\n 20\n0.000\n 42\n1.000\n 40\n5.000\n 41\n5.000\n"
         "  0\nVERTEX\n  8\nW\n 10\n-2.500\n 20\n0.000\n 42\n1.000\n"
         "  0\nSEQEND\n  8\nW\n"},
        // The caller's line feeds reach the file as CR LF like all others.
        {"raw-text", kAll, [](const WriterLibrary& w) { w.WriteStringtoDxf("  0\nPOINT\n  8\nR\n 10\n1.0\n 20\n2.0\n"); },
         "  0\nPOINT\n  8\nR\n 10\n1.0\n 20\n2.0\n"},
    });
}

// Group code and value pairs of a DXF text with CR LF line ends.
std::vector<std::pair<std::string, std::string>> groupPairs(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    std::istringstream in(text);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        if (!code.empty() && code.back() == '\r') code.pop_back();
        if (!value.empty() && value.back() == '\r') value.pop_back();
        pairs.emplace_back(code, value);
    }
    return pairs;
}

// 36 vertices every 10 degrees, from (2, 0); the last at 350 degrees. The library's
// degree factor is a little more than pi / 180, so the vertices at 90 and 180 degrees
// carry a tiny negative coordinate, printed as minus zero.
TEST(EntityWriters, EllipseHas36VerticesEveryTenDegrees)
{
    for (const WriterLibrary* lib : kAll) {
        SCOPED_TRACE(lib->name);
        const std::string text = drawEntities(*lib, "ellipse", [](const WriterLibrary& w) { w.MyELLIPSE(0, 0, 2, 1, "E", 1); });
        const std::string head = "  0\nPOLYLINE\n  8\nE\n 62\n1\n 66\n    1\n 70\n    1\n";
        EXPECT_EQ(text.substr(0, crlf(head).size()), crlf(head));
        std::vector<std::pair<std::string, std::string>> vertices;
        const auto pairs = groupPairs(text);
        for (size_t i = 0; i + 3 < pairs.size(); ++i)
            if (pairs[i] == std::make_pair(std::string("  0"), std::string("VERTEX")))
                vertices.emplace_back(pairs[i + 2].second, pairs[i + 3].second);
        ASSERT_EQ(vertices.size(), 36u);
        const std::pair<std::string, std::string> expectedVertices[][2] = {
            {{"2.000", "0.000"}, vertices[0]},   {{"-0.000", "1.000"}, vertices[9]},
            {{"-2.000", "-0.000"}, vertices[18]}, {{"0.000", "-1.000"}, vertices[27]},
            {{"1.970", "-0.174"}, vertices[35]},
        };
        for (const auto& [want, got] : expectedVertices) EXPECT_EQ(got, want);
        EXPECT_EQ(text.substr(text.size() - crlf("  0\nSEQEND\n  8\nE\n").size()), crlf("  0\nSEQEND\n  8\nE\n"));
    }
}

// The step-by-step order of the reinforcement drawings: the caller closes the tables
// itself, writes a BLOCKS section (here from a block-library file, CR LF lines, copied
// once) and inserts the block.
TEST(EntityWriters, BlockInsertsInACallersBlocksSection)
{
    const std::string blocksStart = "0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nBLOCKS\n"
                                    "  0\nBLOCK\n  8\n0\n  2\nBLK\n 70\n     0\n 10\n0.0\n 20\n0.0\n";
    const std::string blocksEnd = "  0\nENDBLK\n  8\n0\n  0\nENDSEC\n" + expected::kEntitiesStart;
    const std::string blockBody = "  0\nPOINT\n  8\nBLK\n 10\n1.0\n 20\n2.0\n";  // data/block_library.txt

    struct Case {
        const WriterLibrary* lib;
        bool fromFile;
        std::string inserts;
    };
    const std::string insertRecords = "  0\nINSERT\n  8\nI\n  2\nBLK\n 10\n1.000\n 20\n2.000\n"
                                      "  0\nINSERT\n  8\nI\n  2\nBLK\n 10\n1.000\n 20\n2.000\n"
                                      " 41\n2.000\n 42\n3.000\n 50\n30.000\n";
    const Case cases[] = {
        {&zumwg(), false, insertRecords},
        {&pexdwg(), false, insertRecords},
        {&zumDwg(), true,
         insertRecords + "0\nINSERT\n8\nI\n2\nBLK\n10\n1.500000\n20\n2.500000\n41\n2.000000\n42\n2.000000\n50\n0\n"},
    };
    for (const Case& c : cases) {
        const WriterLibrary& w = *c.lib;
        SCOPED_TRACE(w.name);
        const std::string stem = outputStem(w.name + "-block-inserts");
        ASSERT_EQ(w.OpenDwg0(0, 0, 420, 297, stem.c_str()), 1);
        w.BeginTab();
        w.SetViewPort(" 70\n     0\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n1.0\n");
        w.SetLayer("I", 2, "CONTINUOUS");
        w.WriteStringtoDxf(blocksStart.c_str());
        if (c.fromFile) {
            w.writeBlk(ZUM_DXF_TEST_DATA_DIR "/block_library.txt");
            w.writeBlk(ZUM_DXF_TEST_DATA_DIR "/no_such_block_library.txt");
        } else {
            w.WriteStringtoDxf(blockBody.c_str());
        }
        w.WriteStringtoDxf(blocksEnd.c_str());
        w.INSERT(1, 2, 1, 1, 0, "BLK", "I");
        w.INSERT(1, 2, 2, 3, 30, "BLK", "I");
        if (w.InsertBlk) w.InsertBlk(2, 1.5, 2.5, "I", "BLK");
        w.CLODWG();

        const std::string file = readFile(stem + ".dxf");
        const std::string tail = crlf(blocksStart + blockBody + blocksEnd + c.inserts + expected::kClose);
        ASSERT_GE(file.size(), tail.size());
        EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
    }
}

// A block-library file with plain line feeds comes out with CR LF like the rest.
TEST(EntityWriters, BlockLibraryFileWithLineFeedsIsCopiedOnce)
{
    const std::string path = outputStem("block-library-lf.txt");
    std::ofstream(path, std::ios::binary) << "  0\nPOINT\n  8\nB\n 10\n0.0\n 20\n0.0\n";
    const std::string text = drawEntities(zumDwg(), "block-library-lf", [&](const WriterLibrary& w) { w.writeBlk(path.c_str()); });
    EXPECT_EQ(text, crlf("  0\nPOINT\n  8\nB\n 10\n0.0\n 20\n0.0\n"));
}

}  // namespace
