// The file frame through the built libraries: both calling orders, failed opens, a second
// open while a drawing is open, and writers called with no drawing open.
#include "output_stream.h"
#include "expected_frame.h"
#include "writer_library.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const WriterLibrary* allBuilds[] = {&zumwg(), &pexdwg(), &zumDwg()};

// The groups of a viewport entry from 70 on, as a caller of SetViewPort writes them.
const char* const kVportGroups = " 70\n     0\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n1.0\n 12\n210.0\n 22\n148.5\n"
                                 " 40\n297.0\n 41\n1.414\n";

const std::string kVportTable = std::string("0\nTABLE\n  2\nVPORT\n70\n     2\n  0\nVPORT\n  2\n*Active\n") +
                                kVportGroups + "  0\nENDTAB\n";

// OPNDWG(0, 0, 420, 297) and CLODWG at once: header, style and linetype tables, an empty
// entities section and "EOF" with no line end; every other line ends in CR LF.
TEST(FileFrame, OneCallOrderWritesHeaderTablesAndEmptyEntities)
{
    for (const WriterLibrary* lib : allBuilds) {
        SCOPED_TRACE(lib->name);
        EXPECT_EQ(drawEntities(*lib, "frame-opndwg", [](const WriterLibrary&) {}), "");
        const std::string file = readFile(outputStem(lib->name + "-frame-opndwg") + ".dxf");
        EXPECT_EQ(file, crlf(expected::kOpnDwgFrame + expected::kClose));
    }
}

// The step-by-step order. Only the first layer record after the layer table opener reads
// "  0" (the opener ends in two blanks); the table count stays 2. With no layer at all
// the ENDTAB of the layer table takes those two blanks.
TEST(FileFrame, StepByStepOrderWritesViewportAndLayers)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> layers;
        std::string layerRecords;
    };
    const Case cases[] = {
        {"frame-two-layers",
         {{"0", 7}, {"B", 1}},
         "0\nLAYER\n  2\n0\n 70\n     0\n 62\n     7\n  6\nCONTINUOUS\n"
         "0\nLAYER\n  2\nB\n 70\n     0\n 62\n     1\n  6\nCONTINUOUS\n"},
        {"frame-no-layer", {}, ""},
    };
    for (const WriterLibrary* lib : allBuilds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(lib->name + " " + c.name);
            const std::string stem = outputStem(lib->name + "-" + c.name);
            ASSERT_EQ(lib->OpenDwg0(0, 0, 420, 297, stem.c_str()), 1);
            lib->BeginTab();
            lib->SetViewPort(kVportGroups);
            for (const auto& [name, colour] : c.layers) lib->SetLayer(name, colour, "CONTINUOUS");
            lib->EndTab();
            lib->LINE(0, 0, 10, 5, "B", 0);
            lib->CLODWG();

            const std::string expectedText =
                expected::kHeader0x0To420x297 + "  0\nSECTION\n  2\nTABLES\n" + expected::kStyleAndLinetypeTables +
                kVportTable + "0\nTABLE\n  2\nLAYER\n 70\n     2\n  " + c.layerRecords + "0\nENDTAB\n  0\nENDSEC\n" +
                expected::kEntitiesStart + "  0\nLINE\n  8\nB\n 10\n0.000\n 20\n0.000\n 11\n10.000\n 21\n5.000\n" +
                expected::kClose;
            EXPECT_EQ(readFile(stem + ".dxf"), crlf(expectedText));
        }
    }
}

// A file that cannot be created: both opens return 0 and leave no file.
TEST(FileFrame, UnopenableFileReturnsZeroAndLeavesNoFile)
{
    const std::string stem = outputStem("no-such-folder/drawing");
    for (const WriterLibrary* lib : allBuilds) {
        SCOPED_TRACE(lib->name);
        EXPECT_EQ(lib->OPNDWG(0, 0, 420, 297, stem.c_str()), 0);
        EXPECT_EQ(lib->OpenDwg0(0, 0, 420, 297, stem.c_str()), 0);
        EXPECT_FALSE(fileExists(stem + ".dxf"));
    }
}

// A drawing is put in place only when it is closed complete. A second open while a
// drawing is open drops the first: the complete drawing of that name written before
// stays untouched, and no temporary file is left beside it.
TEST(FileFrame, SecondOpenDropsTheUnfinishedDrawingAndKeepsTheLastGoodOne)
{
    for (const WriterLibrary* lib : allBuilds) {
        SCOPED_TRACE(lib->name);
        const std::string first = unfinishedStem(lib->name + "-first-of-two");
        const std::string second = outputStem(lib->name + "-second-of-two");
        ASSERT_EQ(lib->OPNDWG(0, 0, 420, 297, first.c_str()), 1);
        lib->CLODWG();
        const std::string good = readFile(first + ".dxf");
        ASSERT_EQ(good, crlf(expected::kOpnDwgFrame + expected::kClose));

        ASSERT_EQ(lib->OPNDWG(0, 0, 420, 297, first.c_str()), 1);
        lib->LINE(0, 0, 10, 5, "A", 0);
        // Until it is closed the drawing is not in place of the old one.
        EXPECT_EQ(readFile(first + ".dxf"), good);
        ASSERT_EQ(lib->OPNDWG(0, 0, 420, 297, second.c_str()), 1);
        EXPECT_EQ(readFile(first + ".dxf"), good);
        EXPECT_FALSE(fileExists(first + ".dxf.part"));
        lib->CLODWG();
        EXPECT_EQ(readFile(second + ".dxf"), crlf(expected::kOpnDwgFrame + expected::kClose));
        EXPECT_FALSE(fileExists(second + ".dxf.part"));
    }
}

// A drawing that grows past any real sheet (a damaged skew or spacing once wrote
// hundreds of megabytes) is dropped once it passes the bound: the drawing of that
// name written before stays as it was and no temporary file is left. One build
// suffices: the stream is the same source in all three.
TEST(FileFrame, DrawingPastTheSizeBoundIsDroppedAndTheLastGoodOneKept)
{
    const WriterLibrary* lib = allBuilds[0];
    const std::string stem = unfinishedStem(lib->name + "-too-large");
    ASSERT_EQ(lib->OPNDWG(0, 0, 420, 297, stem.c_str()), 1);
    lib->CLODWG();
    const std::string good = readFile(stem + ".dxf");
    ASSERT_FALSE(good.empty());

    ASSERT_EQ(lib->OPNDWG(0, 0, 420, 297, stem.c_str()), 1);
    // Each line is well over 32 bytes; the loop writes past the bound by a margin.
    const size_t lines = zum::dxf::kMaxDrawingBytes / 32;
    for (size_t i = 0; i < lines; ++i) lib->LINE(0, 0, static_cast<double>(i), 5, "A", 0);
    EXPECT_FALSE(fileExists(stem + ".dxf.part"));
    lib->CLODWG();
    EXPECT_EQ(readFile(stem + ".dxf"), good);
    EXPECT_FALSE(fileExists(stem + ".dxf.part"));

    // The next drawing of the name is written as usual.
    ASSERT_EQ(lib->OPNDWG(0, 0, 420, 297, stem.c_str()), 1);
    lib->LINE(0, 0, 10, 5, "A", 0);
    lib->CLODWG();
    EXPECT_NE(readFile(stem + ".dxf"), good);
    EXPECT_FALSE(fileExists(stem + ".dxf.part"));
}

// Every writer of a build called with some arguments.
void callEveryWriter(const WriterLibrary& lib)
{
    double xs[] = {0, 10, 10, 0}, ys[] = {0, 0, 10, 10}, bulges[] = {0, 1, 0, 0};
    const WriterLibrary& w = lib;
    w.BeginTab();
    w.SetViewPort(kVportGroups);
    w.SetLayer("0", 7, "CONTINUOUS");
    w.EndTab();
    w.LINE(0, 0, 1, 1, "A", 1);
    w.LINEsc(0, 0, 1, 1, 2, "A", 1);
    w.MyPOINT(0, 0, "A", 1);
    w.CIRCLE(0, 0, 1, "A", 1);
    w.ARC(0, 0, 1, 0, 90, "A", 1);
    w.ARC3(1, 0, 0, 1, -1, 0, 1, "A", 1);
    w.TRACE(0, 0, 1, 0, 1, "A", 1);
    w.SOLID(xs, ys, 4, "A", 1);
    w.PLINE(xs, ys, 4, 1, 0.5, "A", 1);
    w.PLINEsc(xs, ys, 4, 1, 0.5, "A", 1, 2);
    w.MyELLIPSE(0, 0, 2, 1, "A", 1);
    w.CIRW(0, 0, 1, 2, "A", 1);
    w.INSERT(0, 0, 2, 2, 30, "B", "A");
    w.WriteStringtoDxf("  0\nPOINT\n  8\nA\n 10\n0.0\n 20\n0.0\n");
    w.MyTEXT(0, 0, 3, 0, 0.8, "N1", 1, "A", 1);
    w.KTEXT(0, 0, 3, 0, 0.8, "N1", 1, "A", 1);
    if (w.PLINER) w.PLINER(xs, ys, bulges, 4, 0, 0, "A", 1);
    if (w.PLINEarc) w.PLINEarc(xs, ys, bulges, 4, 1, 0, "A", 1);
    if (w.InsertBlk) w.InsertBlk(1, 0, 0, "A", "B");
    if (w.writeBlk) w.writeBlk(ZUM_DXF_TEST_DATA_DIR "/block_library.txt");
    if (w.shade) w.shade(xs, ys, 2, 4, 45, 0.5);
    if (w.Dim) w.Dim(0, 0, 0, 100, 100, 1);
    if (w.DimLine) w.DimLine(0, 0, 0, 0, 0, 1);
    if (w.EX_Dim) w.EX_Dim(0, 0, 0, 100, 100, 1, 1);
    if (w.EX_Dim1) w.EX_Dim1(0, 0, 0, 100, "L", 1, 1);
    if (w.WriteYhTemplate) w.WriteYhTemplate(0, 0);
    if (w.WriteKjhTemplate) w.WriteKjhTemplate(0, 1);
    if (w.WriteJxhTemplate) w.WriteJxhTemplate(10, 1);
    if (w.WriteJxhJc) w.WriteJxhJc(1, 0);
    if (w.WriteYhJc) w.WriteYhJc(0, 0, 0);
    if (w.WriteKjhJc) w.WriteKjhJc(0, 0);
    w.CLODWG();
}

// Before the first open, after a failed open and after CLODWG, writers write nothing and
// do not fail; a closed drawing stays as it was closed.
TEST(FileFrame, WritersWithNoDrawingOpenWriteNothing)
{
    for (const WriterLibrary* lib : allBuilds) {
        SCOPED_TRACE(lib->name);
        callEveryWriter(*lib);
        EXPECT_EQ(lib->OPNDWG(0, 0, 420, 297, outputStem("no-such-folder/drawing").c_str()), 0);
        callEveryWriter(*lib);

        const std::string stem = outputStem(lib->name + "-closed-before-writers");
        ASSERT_EQ(lib->OPNDWG(0, 0, 420, 297, stem.c_str()), 1);
        lib->CLODWG();
        callEveryWriter(*lib);
        EXPECT_EQ(readFile(stem + ".dxf"), crlf(expected::kOpnDwgFrame + expected::kClose));
    }
}

// A path far longer than the 247 bytes that once fitted before ".dxf".
TEST(FileFrame, LongFileNameIsOpened)
{
    const std::string folder = outputStem(std::string(200, 'd'));
    std::filesystem::create_directories(folder);
    const std::string stem = folder + "/" + std::string(120, 'f');
    ASSERT_GT(stem.size(), 300u);
    ASSERT_EQ(zumwg().OPNDWG(0, 0, 420, 297, stem.c_str()), 1);
    zumwg().CLODWG();
    EXPECT_EQ(readFile(stem + ".dxf"), crlf(expected::kOpnDwgFrame + expected::kClose));
}

}  // namespace
