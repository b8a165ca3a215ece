// Loading the project into the drawing object: the structure file of either
// layout and the rebar design files, as the rebar design writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bar_mark.h"
#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/one_span_project.h"

using zum::rebar_drawing::kRebarDesignMissing;

namespace {

// The flags of the marks G22 to G55 that are set.
std::vector<int> MarkedBars(const CRebarDrawing& dwg) {
    std::vector<int> marks;
    for (int mark = 22; mark <= 55; ++mark)
        if (dwg.AuxBarPresent(mark)) marks.push_back(mark);
    return marks;
}

}  // namespace

// The plain layout fills the members it has; the scale is always the
// dialog's, whatever the file says (the dimension dialogs write 75).
TEST(ProjectLoading, PlainLayout) {
    OneSpanFrame frame;
    frame.AF = 75;
    frame.layout = "ZH";
    frame.counting = "Q";
    OneSpanProject p(frame);
    CRebarDrawing dwg(g_projectBasePath);
    dwg.m_scale = 50;
    LoadProject(dwg);
    EXPECT_EQ(dwg.m_scale, 50);
    EXPECT_EQ(dwg.m_AF, 75);
    EXPECT_EQ(dwg.m_B, 12000);
    EXPECT_EQ(dwg.m_L, 9000);
    EXPECT_EQ(dwg.m_H, 7000);
    EXPECT_EQ(dwg.m_D1, 800);
    EXPECT_EQ(dwg.m_D2, 900);
    EXPECT_EQ(dwg.m_H1, 800);
    EXPECT_EQ(dwg.m_A1, 600);
    EXPECT_EQ(dwg.m_B1, 200);
    EXPECT_EQ(dwg.m_A3, 400);
    EXPECT_EQ(dwg.m_B3, 150);
    EXPECT_EQ(dwg.m_ZB, 200);
    EXPECT_EQ(dwg.m_ZD, 150);
    EXPECT_EQ(dwg.m_HC, 35);
    EXPECT_EQ(dwg.m_barPlacement, "Y");
    EXPECT_EQ(dwg.m_countMode, "Q");
    EXPECT_EQ(dwg.m_slabLayout, "ZH");
    // Fields only the versioned layout has stay as they were.
    for (double v : {dwg.m_D3, dwg.m_D4, dwg.m_A4, dwg.m_B4, dwg.Project().reserved1, dwg.Project().reserved2})
        EXPECT_EQ(v, 0);
}

// The versioned layout of two unequal spans keeps the haunch pairs where
// the file has them, the one meaning every step reads them by: A2/B2 the
// right span's top haunch, A3/B3 the left span's bottom boss, A4/B4 the
// right span's.
TEST(ProjectLoading, VersionedLayoutKeepsHaunchPairsByMeaning) {
    TempProject project(2, true);
    project.WriteBeside(".pjs", "ZUMJG V5.0\n75,080.00,12000,20000,7000\n800,900,700,850,800,600,750,11000,9000,0,0\n"
                                "601,201,602,202,603,203,604,204\n100,150,35,N,MI,XE\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.m_scale = 100;
    LoadProject(dwg);
    EXPECT_EQ(dwg.m_scale, 100);
    EXPECT_EQ(dwg.m_AF, 80);
    EXPECT_EQ(dwg.m_D3, 700);
    EXPECT_EQ(dwg.m_D4, 850);
    EXPECT_EQ(dwg.m_H3, 750);
    EXPECT_EQ(dwg.m_L2, 9000);
    EXPECT_EQ(dwg.m_A1, 601);
    EXPECT_EQ(dwg.m_B1, 201);
    EXPECT_EQ(dwg.m_A2, 602);
    EXPECT_EQ(dwg.m_B2, 202);
    EXPECT_EQ(dwg.m_A3, 603);
    EXPECT_EQ(dwg.m_B3, 203);
    EXPECT_EQ(dwg.m_A4, 604);
    EXPECT_EQ(dwg.m_B4, 204);
    EXPECT_EQ(dwg.m_barPlacement, "N");
    EXPECT_EQ(dwg.m_slabLayout, "XE");

    // A plain file under the unequal type is refused, naming the file, and
    // the drawing keeps what it had.
    project.WriteBeside(".pjs", "75,080.00,12000,20000,7000\n800,900,800,600,0,0,0\n600,200,0,0,400,150\n"
                                "100,150,35,Y,MI,Z0\n");
    const DataFileCheck check = dwg.LoadCheckedProject();
    EXPECT_TRUE(check.Damaged());
    EXPECT_NE(check.message.find(".pjs"), std::string::npos) << check.message;
    EXPECT_EQ(dwg.m_AF, 80);
    EXPECT_EQ(dwg.m_L2, 9000);
    EXPECT_EQ(dwg.m_slabLayout, "XE");
    EXPECT_EQ(dwg.m_scale, 100);
}

// The fifteen diameters, in the order of the diameter file's three lines.
TEST(ProjectLoading, Diameters) {
    RebarDesign design;
    design.line1 = {8, 10, 12, 10, 10, 12};
    design.line2 = {25, 22, 20};
    design.line3 = {18, 16, 14, 12, 28, 32};
    OneSpanProject p(OneSpanFrame(), design);
    CRebarDrawing dwg(g_projectBasePath);
    LoadProject(dwg);
    const int got[] = {dwg.m_dStirrup,        dwg.m_dDistOuter,      dwg.m_dDistInner,     dwg.m_dDistWall,
                       dwg.m_dHaunch,         dwg.m_dCorner,         dwg.m_dMainH,         dwg.m_dMainN2,
                       dwg.m_dMainV,          dwg.m_dAuxTopBent,     dwg.m_dAuxTopStraight, dwg.m_dAuxBottomBent,
                       dwg.m_dAuxBottomStraight, dwg.m_dAuxOuterWall, dwg.m_dAuxMiddleWall};
    const int want[] = {8, 10, 12, 10, 10, 12, 25, 22, 20, 18, 16, 14, 12, 28, 32};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(got[i], want[i]) << i;
}

// The list of distinct diameters: exactly as many as its count says.
TEST(ProjectLoading, DiameterList) {
    struct Case {
        const char* text;
        std::vector<int> list;
    };
    // A count the design never writes (none, more than its 15 bars, one
    // that disagrees with the list), a bar count of -1 or a diameter off the
    // lists is damage: nothing of the list is taken and the drawing stops
    // with the file and line named.
    const Case cases[] = {
        {"3\n25, 22, 12\n", {25, 22, 12}},
        {"1\n16\n", {16}},
        {"0\n", {}},
        {"-1\n", {}},
        {"21\n40, 38, 36, 34, 32, 30, 28, 26, 25, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 5, 4\n", {}},
        {"4294967299\n25, 22, 12\n", {}},
        {"3\n25, 22\n", {}},
        {"3\n25, 22, 12, 10\n", {}},
        {"3\n25, 22, 99999999999\n", {}},
        {"3\n25, 22, 0\n", {}},
    };
    OneSpanProject p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::WriteTextFile("1dss.txt", c.text);
        CRebarDrawing dwg(g_projectBasePath);
        LoadProject(dwg);
        ASSERT_EQ(dwg.m_diameterListCount, static_cast<int>(c.list.size()));
        for (size_t i = 0; i < c.list.size(); ++i) EXPECT_EQ(dwg.m_diameterList[i], c.list[i]);
        // A list taken that lacks a diameter of the design disagrees with it:
        // that refusal names the list too.
        EXPECT_NE(dwg.m_designFault.find("1dss.txt"), std::string::npos);
        EXPECT_EQ(dwg.m_designFault.find("1ddd.txt") != std::string::npos, !c.list.empty());
    }
    // A design without its list is no design to draw from.
    platform::RemoveFile("1dss.txt");
    CRebarDrawing dwg(g_projectBasePath);
    LoadProject(dwg);
    EXPECT_EQ(dwg.m_designFault, kRebarDesignMissing);
}

// The auxiliary bars: the first three characters of a line name the mark,
// exactly and in upper case; the count after the mark is not read, and
// only as many lines as the count file says.
TEST(ProjectLoading, AuxiliaryBarFlags) {
    struct Case {
        int count;
        const char* lines;
        std::vector<int> marks;
    };
    const Case cases[] = {
        {2, "G224\nG313\n", {22, 31}},
        {1, "G5\n", {}},
        {1, "g22\n", {}},
        {3, "G224\nG253\n", {22, 25}},        // fewer lines than the count
        {1, "G224\nG253\n", {22}},            // the count limits the lines
        {2, "G5412\nG551\n", {54, 55}},       // recognised beyond the design's G53
        {2, "G5612\nX221\n", {}},
    };
    OneSpanProject p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        platform::WriteTextFile("1fgs.txt", std::to_string(c.count) + "\n");
        platform::WriteTextFile("1fjs.txt", c.lines);
        CRebarDrawing dwg(g_projectBasePath);
        LoadProject(dwg);
        EXPECT_EQ(dwg.m_auxLineCount, c.count);
        EXPECT_EQ(MarkedBars(dwg), c.marks);
    }
}

// The generators take the number of a listed mark through the same rule the
// list's reader admits it by: every word the reader keeps gives its two
// digits, and no word it refuses gives a number (so none stands for bar 0).
TEST(ProjectLoading, ListedMarksGiveTheirNumbers) {
    OneSpanProject p;
    for (int digits = 0; digits <= 99; ++digits) {
        const std::string word = platform::StrFormat("G%02d1", digits);
        SCOPED_TRACE(word);
        platform::WriteTextFile("1fjs.txt", word + "\n");
        CRebarDrawing dwg(g_projectBasePath);
        dwg.m_auxLineCount = 1;
        std::vector<std::string> words;
        ASSERT_TRUE(dwg.ReadAuxBarList("1fjs.txt", words));
        const bool kept = words.size() == 1;
        EXPECT_EQ(kept, dwg.m_designFault.empty());
        EXPECT_EQ(kept, digits >= 22 && digits <= 55);
        int number = -1;
        EXPECT_EQ(AuxListMarkNumber(word, number), kept);
        EXPECT_EQ(number, kept ? digits : -1);
    }
}

// Flags only accumulate; loading twice with the same files changes nothing;
// a missing design file leaves its members as they were, a missing
// structure file the whole drawing.
TEST(ProjectLoading, ReloadAndMissingFiles) {
    RebarDesign design;
    design.auxBars = {"G224", "G301"};
    OneSpanProject p(OneSpanFrame(), design);
    CRebarDrawing dwg(g_projectBasePath);
    dwg.MarkAuxBars("G32");
    LoadProject(dwg);
    EXPECT_EQ(MarkedBars(dwg), (std::vector<int>{22, 30, 32}));
    // The steps take the list's words from the load, in the file's order.
    const std::vector<std::string> listed = {"G224", "G301"};
    std::vector<std::string> words;
    EXPECT_TRUE(dwg.AuxBarWords(words));
    EXPECT_EQ(words, listed);
    const double L = dwg.m_L;
    const int corner = dwg.m_dCorner;
    // A record handed in is replaced by the file on a reload.
    StructDataRecord edited = dwg.Project();
    edited.L = 1;
    dwg.SetProject(edited);
    LoadProject(dwg);
    EXPECT_EQ(dwg.m_L, L);
    EXPECT_EQ(dwg.m_dCorner, corner);
    EXPECT_EQ(MarkedBars(dwg), (std::vector<int>{22, 30, 32}));

    for (const char* name : {"1ddd.txt", "1dss.txt", "1fgs.txt", "1fjs.txt"}) platform::RemoveFile(name);
    dwg.m_dCorner = 3;
    dwg.m_diameterListCount = 2;
    dwg.m_auxLineCount = 7;
    LoadProject(dwg);
    EXPECT_EQ(dwg.m_L, L);
    EXPECT_EQ(dwg.m_dCorner, 3);
    EXPECT_EQ(dwg.m_diameterListCount, 2);
    EXPECT_EQ(dwg.m_auxLineCount, 7);
    EXPECT_TRUE(dwg.AuxBarWords(words));
    EXPECT_EQ(words, listed);
    EXPECT_EQ(dwg.m_fileName, "1fjs.txt");

    // Without the structure file nothing is taken: the record handed in
    // and the design members stay.
    p.project.Remove(".pjs");
    dwg.SetProject(edited);
    const DataFileCheck check = dwg.LoadCheckedProject();
    EXPECT_FALSE(check.found);
    EXPECT_EQ(dwg.m_L, 1);
    EXPECT_EQ(dwg.m_dCorner, 3);
    EXPECT_EQ(dwg.m_auxLineCount, 7);
}

