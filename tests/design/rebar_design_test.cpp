// A rebar design session without its dialog: the required areas and the
// structure data it reads, its default diameters, the bar geometry, and the
// earlier design it reloads.
#include <gtest/gtest.h>

#include <array>

#include "core/angle_factors.h"
#include "design/rebar_design.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/design/design_project.h"

using namespace zum::design;

TEST(RebarDesign, RequiredAreaStates) {
    struct Case {
        bool main, distribution;
        int state;
    };
    for (const Case c : {Case{true, true, 1}, Case{true, false, -1}, Case{false, true, 0}}) {
        TempProject project(1);
        if (c.main) project.WriteBeside(".abs", StageAreaText(AllAreas(1200)));
        std::string distribution = StageAreaText(AllAreas(0));
        distribution.replace(0, 8, "785.6 0 1 2 ");
        if (c.distribution) project.WriteBeside(".bbs", distribution);
        RebarDesign d;
        EXPECT_EQ(d.ReadRequiredAreas(), c.state);
        EXPECT_EQ(d.m_required[57], c.main ? 1200 : 0);
        // Distribution areas are whole mm², taken without a further factor.
        EXPECT_EQ(d.m_requiredDist[0], c.state == 1 ? 786 : 0);
        EXPECT_EQ(d.m_requiredDist[3], c.state == 1 ? 2 : 0);
    }
}

TEST(RebarDesign, StructureDataOfBothLayouts) {
    {
        TempProject project(3);
        RebarDesign d;
        EXPECT_FALSE(d.ReadStructureData());   // plain file missing
        EXPECT_EQ(d.m_structure.L, 0);
        project.WriteBeside(".pjs", PlainStructure(3, "075.00"));
        EXPECT_TRUE(d.ReadStructureData());
        EXPECT_EQ(d.m_structure.AF, 75);
        EXPECT_EQ(d.m_structure.L1, 10000);
        EXPECT_EQ(d.m_structure.B3, 150);
        EXPECT_EQ(d.m_structure.HC, 35);
        EXPECT_EQ(d.m_structure.placementCode, "Y");
        EXPECT_EQ(d.m_structure.countingCode, "MI");
        EXPECT_EQ(d.m_structure.arrangementCode, "Z0");
    }
    TempProject project(2, true);
    RebarDesign d;
    EXPECT_TRUE(d.ReadStructureData());   // a missing versioned file is no error
    EXPECT_EQ(d.m_structure.L, 0);
    project.WriteBeside(".pjs",
                        "zumjg v5.1\n75,080.00,12000,15000,6000\n600,700,650,750,800,900,850,9000,6000,0,0\n"
                        "300,300,250,200,300,100,350,120\n150,160,50,N,Q,ZH\n");
    EXPECT_TRUE(d.ReadStructureData());
    EXPECT_EQ(d.m_structure.AF, 80);
    EXPECT_EQ(d.m_structure.D2, 700);
    EXPECT_EQ(d.m_structure.H1, 800);   // after D3 and D4
    EXPECT_EQ(d.m_structure.L2, 6000);
    EXPECT_EQ(d.m_structure.A3, 300);
    EXPECT_EQ(d.m_structure.ZD, 160);
    EXPECT_EQ(d.m_structure.placementCode, "N");
    EXPECT_EQ(d.m_structure.arrangementCode, "ZH");
    // A plain file under the unequal type reads as cleared data.
    project.WriteBeside(".pjs", PlainStructure(2));
    EXPECT_TRUE(d.ReadStructureData());
    EXPECT_EQ(d.m_structure.AF, 90);
    EXPECT_EQ(d.m_structure.L, 0);
}

// The default diameters by span count; the distribution bars by skew.
TEST(RebarDesign, DefaultDiameters) {
    struct Case {
        int spans;
        double skew;
        std::array<int, 15> values;   // 1070 to 1077, 1079 to 1085
    };
    const Case kCases[] = {
        {1, 90, {8, 10, 10, 10, 10, 10, 16, 18, 16, 14, 14, 14, 14, 14, 14}},
        {2, 90, {8, 10, 10, 10, 10, 10, 20, 22, 20, 20, 20, 20, 20, 20, 20}},
        {3, 90, {8, 10, 10, 10, 10, 10, 25, 25, 22, 22, 22, 22, 22, 18, 18}},
        {4, 55, {8, 16, 16, 16, 10, 10, 25, 25, 22, 22, 22, 22, 22, 18, 18}},
    };
    for (const Case& c : kCases) {
        RebarDesign d;
        d.m_spanCount = c.spans;
        d.m_structure.AF = c.skew;
        d.SetDefaultDiameters();
        EXPECT_EQ(d.Values(), c.values) << c.spans;
    }
    struct Skew {
        double angle;
        int diameter;
    };
    for (const Skew s : {Skew{90, 10}, Skew{75, 10}, Skew{105, 10}, Skew{74, 12}, Skew{65, 12}, Skew{64, 14},
                         Skew{60, 14}, Skew{55, 16}, Skew{50, 18}, Skew{40, 20}, Skew{35, 22}, Skew{30, 24},
                         Skew{29, 25}, Skew{151, 25}}) {
        RebarDesign d;
        d.m_spanCount = 1;
        d.m_structure.AF = s.angle;
        d.SetDefaultDiameters();
        EXPECT_EQ(d.m_diaDistOuter, s.diameter) << s.angle;
        EXPECT_EQ(d.m_diaDistInner, s.diameter) << s.angle;
        EXPECT_EQ(d.m_diaDistWall, s.diameter) << s.angle;
    }
}

// Section lengths and layer depths of the sample frames.
TEST(RebarDesign, BarGeometry) {
    struct Case {
        int spans;
        const char* placement;
        int distOuter;
        double q1, q2, q3, q4, y1, y2, halving;
    };
    const Case kCases[] = {
        // One span 9 m: (9000 - 2 (600 + 800)) / 4 and (9000 - 1600 - 2 (400 + 150)) / 4.
        {1, "Y", 10, 1550, 0, 1575, 0, 0, 0, 1},
        // Two spans: a span of (18000 - 1600 - 600) / 2 = 7900.
        {2, "Y", 10, 1675, 0, 1700, 0, 0, 0, 1},
        // Three spans: edge (10000 - 800 - 300) / 2 = 4450, middle (10000 - 600) / 4 = 2350;
        // layers 10 + 35 + 12 + 3 - 2 = 58 under a 10 mm bar, 14 + 35 + 12 + 3 = 64 under 14 mm.
        {3, "Y", 10, 3850, 2100, 3900, 2075, 58, 58, 0.5},
        {3, "Y", 14, 3850, 2100, 3900, 2075, 64, 58, 0.5},
        {3, "N", 14, 3850, 2100, 3900, 2075, 48.5, 48.5, 0.5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.spans << " " << c.placement << " " << c.distOuter);
        TempProject project(c.spans);
        std::string structure = PlainStructure(c.spans);
        structure.replace(structure.find(",Y,"), 3, std::string(",") + c.placement + ",");
        project.WriteBeside(".pjs", structure);
        RebarDesign d;
        ASSERT_TRUE(d.ReadStructureData());
        d.m_structure.AF = 90;
        d.SetDefaultDiameters();
        d.m_diaDistOuter = c.distOuter;
        d.ComputeBarGeometry();
        EXPECT_DOUBLE_EQ(d.q1, c.q1);
        EXPECT_DOUBLE_EQ(d.q2, c.q2);
        EXPECT_DOUBLE_EQ(d.q3, c.q3);
        EXPECT_DOUBLE_EQ(d.q4, c.q4);
        EXPECT_DOUBLE_EQ(d.y1, c.y1);
        EXPECT_DOUBLE_EQ(d.y2, c.y2);
        EXPECT_DOUBLE_EQ(d.a1, g_pi * d.m_diaMain * d.m_diaMain * c.halving);
        EXPECT_DOUBLE_EQ(d.a2, g_pi * d.m_diaN2 * d.m_diaN2 * c.halving);
    }
}

// An earlier design replaces every default; a long frame's extra bars are
// taken back, but never below none; a count above the two bars a mark of
// four spans takes is cut to two, with a message naming the file's counts.
TEST(RebarDesign, ReloadsAnEarlierDesign) {
    TempProject project(4);
    platform::WriteTextFile("4ddd.txt", "8,12,12,12,10,10\n28,28,25\n25,25,25,25,20,20\n");
    platform::WriteTextFile("4fjs.txt", "G293\nG321\nG352\nG4512\nG390\nG421\n");
    project.WriteBeside(".fjg", "1");
    RebarDesign d;
    d.m_spanCount = 4;
    d.m_structure.AF = 90;
    d.SetDefaultDiameters();
    const std::string capped = d.ReloadEarlierDesign();
    EXPECT_EQ(d.Values(), (std::array<int, 15>{8, 12, 12, 12, 10, 10, 28, 28, 25, 25, 25, 25, 25, 20, 20}));
    EXPECT_EQ(capped,
              "以下辅助钢筋的根数超过每号最多2根，已按2根计（确认后写回配筋文件）：\nG29：3根\nG45：12根\n");
    EXPECT_EQ(d.AuxCount(29), 2);
    EXPECT_EQ(d.AuxCount(32), 0);    // 1 less
    EXPECT_EQ(d.AuxCount(35), 1);    // 1 less
    EXPECT_EQ(d.AuxCount(39), 0);    // none, and stays none
    EXPECT_EQ(d.AuxCount(42), 0);    // 1 less
    EXPECT_EQ(d.AuxCount(45), 2);
    EXPECT_EQ(d.AuxCount(30), 0);

    // Without the flag the counts stand as written.
    project.WriteBeside(".fjg", "0");
    RebarDesign again;
    again.m_spanCount = 4;
    EXPECT_NE(again.ReloadEarlierDesign(), "");
    EXPECT_EQ(again.AuxCount(32), 1);
    EXPECT_EQ(again.AuxCount(42), 1);
}

// The limit is one bar a mark for one and two spans and two for three and
// four: "G3011" of three spans is listed, credited and written back as two
// bars, the same as "G302"; within the limit nothing is said.
TEST(RebarDesign, CountAboveTheLimitIsCutOnLoad) {
    struct Case {
        int spans;
        const char* file;
        int mark, count;
        bool said;
    };
    for (const Case& c : {Case{3, "G3011\n", 30, 2, true}, Case{3, "G302\n", 30, 2, false},
                          Case{1, "G222\n", 22, 1, true}, Case{2, "G271\n", 27, 1, false},
                          Case{4, "G530\n", 53, 0, false}}) {
        SCOPED_TRACE(c.file);
        TempProject project(c.spans);
        platform::WriteTextFile(std::to_string(c.spans) + "fjs.txt", c.file);
        RebarDesign d;
        d.m_spanCount = c.spans;
        EXPECT_EQ(!d.ReloadEarlierDesign().empty(), c.said);
        EXPECT_EQ(d.AuxCount(c.mark), c.count);
        MemberGroup group = MemberGroup::TopSlab;
        for (MemberGroup g : {MemberGroup::TopSlab, MemberGroup::BottomSlab, MemberGroup::Walls})
            for (int m : GroupMarks(g, c.spans))
                if (m == c.mark) group = g;
        const MarkTexts texts = d.GroupMarkTexts(group);
        const std::string listed = c.count == 2 ? texts.chosenTwice : c.count == 1 ? texts.chosenOnce : "";
        const std::string written = FormatAuxBarFile(d.m_auxCount);
        if (c.count) {
            EXPECT_NE(listed.find("G" + std::to_string(c.mark)), std::string::npos);
            EXPECT_NE(written.find(platform::StrFormat("G%d%d", c.mark, c.count)), std::string::npos);
        }
    }
}

// A damaged file of the earlier design is named, and nothing is taken from
// it: a damaged diameter file leaves the default diameters and counts; a
// damaged auxiliary-bar file leaves the default counts beside the diameters
// of a sound diameter file, which OK then writes back as the engineer saw
// them (never the defaults over them).
TEST(RebarDesign, DamagedEarlierDesignKeepsTheDefaults) {
    struct Case {
        const char* what;
        const char* diameters;
        const char* marks;
        bool diametersRead;
    };
    const Case cases[] = {
        {"a diameter beyond int", "8,12,12,12,10,10\n99999999999,28,25\n25,25,25,25,20,20\n", "G293\n", false},
        {"a diameter off the list", "8,12,12,12,10,10\n28,28,25\n25,25,25,25,20,200\n", "G293\n", false},
        {"a diameter missing", "8,12,12,12,10\n28,28,25\n25,25,25,25,20,20\n", "G293\n", false},
        {"no mark", "8,12,12,12,10,10\n28,28,25\n25,25,25,25,20,20\n", "G293\nX301\n", true},
        {"a mark without count", "8,12,12,12,10,10\n28,28,25\n25,25,25,25,20,20\n", "G39\n", true},
        {"a negative count", "8,12,12,12,10,10\n28,28,25\n25,25,25,25,20,20\n", "G29-1\n", true},
    };
    const std::array<int, 15> read = {8, 12, 12, 12, 10, 10, 28, 28, 25, 25, 25, 25, 25, 20, 20};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProject project(4);
        platform::WriteTextFile("4ddd.txt", c.diameters);
        platform::WriteTextFile("4fjs.txt", c.marks);
        RebarDesign d;
        d.m_spanCount = 4;
        d.m_structure.AF = 90;
        d.SetDefaultDiameters();
        const auto defaults = d.Values();
        EXPECT_NE(d.ReloadEarlierDesign().find("4"), std::string::npos);
        EXPECT_EQ(d.Values(), c.diametersRead ? read : defaults);
        EXPECT_EQ(d.AuxCount(29), 0);
    }
}

// The wall dialog of two unequal spans says that E and F stand for both
// side walls: the analysis counts the right side wall's sections with them.
// Two equal spans are their own mirror image and say nothing of it.
TEST(RebarDesign, WallTextOfTwoUnequalSpansNamesBothSideWalls) {
    for (const bool unequal : {false, true}) {
        SCOPED_TRACE(unequal ? "unequal" : "equal");
        TempProject project(2, unequal);
        RebarDesign d;
        const std::string text = d.InfoText(MemberGroup::Walls);
        EXPECT_EQ(text.find(zum::design::kUnequalSideWalls) != std::string::npos, unequal);
        EXPECT_EQ(text.rfind("外墙加设一根辅助钢筋增加面积: ", 0), 0u);
    }
}
