// The three builds side by side: what a caller can look up in each, identical output for
// the shared writers, and two builds with a drawing open each in one process.
#include <gtest/gtest.h>

#include "expected_frame.h"
#include "platform/library.h"
#include "writer_library.h"

namespace {

// Exports a caller must not find in a build (and the stub without InsertBlk).
TEST(LibraryBuilds, LookupsOfExportsABuildLacksFail)
{
    const WriterLibrary noInsert("zumDwg_noinsert", ZUM_DXF_STUB_NOINSERT);
    struct Case { const WriterLibrary* lib; const char* missing; };
    const Case cases[] = {
        {&zumDwg(), "shade"},    {&zumDwg(), "Dim"},     {&zumDwg(), "Cross"},  {&zumDwg(), "ANGLE"},
        {&zumDwg(), "PLINER"},   {&zumwg(), "InsertBlk"}, {&pexdwg(), "InsertBlk"}, {&pexdwg(), "PLINER"},
        {&pexdwg(), "EX_Dim"},   {&pexdwg(), "EX_Dim1"}, {&noInsert, "InsertBlk"},
        {&zumwg(), "g_dxfFile"}, {&zumwg(), "RoundToNearestInt"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::GetProcAddress(c.lib->module, c.missing), nullptr) << c.lib->name << " " << c.missing;
    EXPECT_NE(noInsert.CIRCLE, nullptr);
    EXPECT_NE(noInsert.WriteStringtoDxf, nullptr);
    EXPECT_NE(noInsert.PLINEarc, nullptr);
}

// Frame, entity and text calls (PLINE flags 0 and 1 only) give the same bytes in every build.
TEST(LibraryBuilds, SharedWritersGiveIdenticalFiles)
{
    double xs[] = {0, 10, 10}, ys[] = {0, 0, 5};
    std::string files[3];
    int i = 0;
    for (const WriterLibrary* lib : {&zumwg(), &pexdwg(), &zumDwg()}) {
        const std::string stem = outputStem(lib->name + "-shared-writers");
        ASSERT_EQ(lib->OpenDwg0(-10, -10, 100, 100, stem.c_str()), 1);
        lib->BeginTab();
        lib->SetViewPort(" 70\n     0\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n1.0\n");
        lib->SetLayer("0", 7, "CONTINUOUS");
        lib->EndTab();
        lib->PLINE(xs, ys, 3, 1, 0.3, "0", 0);
        lib->PLINE(xs, ys, 3, 0, 0, "0", 2);
        lib->TRACE(0, 0, 3, 4, 1, "0", 0);
        lib->ARC3(1, 0, 0, 1, -1, 0, 1, "0", 0);
        lib->MyTEXT(5, 5, 2.5, 0, 0.8, "\xB8\xD6\xBD\xEE N1", 1, "0", 0);
        lib->CLODWG();
        files[i++] = readFile(stem + ".dxf");
    }
    EXPECT_FALSE(files[0].empty());
    EXPECT_EQ(files[1], files[0]);
    EXPECT_EQ(files[2], files[0]);
}

// Each build owns its stream: a zumwg drawing and a zumDwg drawing written in turns both
// come out complete, and loading a build again gives the same module and stream.
TEST(LibraryBuilds, TwoBuildsHaveADrawingOpenEachAtOnce)
{
    const WriterLibrary& wg = zumwg();
    const WriterLibrary& dwg = zumDwg();
    const std::string stemWg = outputStem("zumwg-open-beside-zumDwg");
    const std::string stemDwg = outputStem("zumDwg-open-beside-zumwg");
    ASSERT_EQ(wg.OPNDWG(0, 0, 420, 297, stemWg.c_str()), 1);
    ASSERT_EQ(dwg.OPNDWG(0, 0, 420, 297, stemDwg.c_str()), 1);
    wg.LINE(0, 0, 10, 5, "A", 0);
    dwg.CIRCLE(1, 2, 3, "C", 0);
    const WriterLibrary wgAgain("zumwg");
    EXPECT_EQ(wgAgain.module, wg.module);
    wgAgain.LINE(0, 0, 10, 5, "A", 3);
    dwg.CLODWG();
    wg.CLODWG();

    EXPECT_EQ(readFile(stemWg + ".dxf"),
              crlf(expected::kOpnDwgFrame + "  0\nLINE\n  8\nA\n 10\n0.000\n 20\n0.000\n 11\n10.000\n 21\n5.000\n" +
                   "  0\nLINE\n  8\nA\n 62\n3\n 10\n0.000\n 20\n0.000\n 11\n10.000\n 21\n5.000\n" + expected::kClose));
    EXPECT_EQ(readFile(stemDwg + ".dxf"),
              crlf(expected::kOpnDwgFrame + "  0\nCIRCLE\n  8\nC\n 62\n0\n 10\n1.000\n 20\n2.000\n 40\n3.000\n" +
                   expected::kClose));
}

}  // namespace
