#include <gtest/gtest.h>

#include "core/project_globals.h"
#include "core/site_works_files.h"
#include "platform/file_system.h"
#include "tests/common/temp_dir.h"

using zum::test::ReadBytes;
using zum::test::TempDir;
using zum::test::WriteBytes;

namespace {
class SiteWorksFiles : public ::testing::Test {
protected:
    // No project type is open: "zum.GT" may hold any span count. A test
    // run before may have left one open.
    void SetUp() override {
        g_projectBasePath = dir / "bridge";
        platform::CreateDirectory(g_projectBasePath);
        openSpanCount = g_spanCount;
        g_spanCount = 0;
    }
    void TearDown() override {
        g_projectBasePath.clear();
        g_spanCount = openSpanCount;
    }
    std::string File(const char* name) { return dir / ("bridge/" + std::string(name)); }
    TempDir dir;
    int openSpanCount = 0;
};

// The box of a one-span bridge square to the line, as the general-drawing
// dialog derives it: every member within its range.
GeneralDrawingData SoundGeneralDrawing() {
    GeneralDrawingData gt;
    gt.a1 = 90;
    gt.n1 = 1;
    gt.l1 = 8000;
    gt.h4 = 5000;
    gt.d2 = 700;
    gt.d3 = 800;
    gt.d4 = 700;
    gt.d1 = 800;
    gt.w1 = 3000;
    gt.w2 = 3000;
    return gt;
}

// The cutting-edge dialog's first values: 10 mm bars at 150 mm.
CuttingEdgeData SoundCuttingEdge() {
    CuttingEdgeData rj;
    for (double* d : {&rj.o1, &rj.o9, &rj.o15, &rj.o16, &rj.o17, &rj.o14, &rj.o18, &rj.o19, &rj.o20, &rj.o21, &rj.o22,
                      &rj.o23, &rj.o26, &rj.o27})
        *d = 10;
    for (double* s : {&rj.s1, &rj.s9, &rj.s2, &rj.s8, &rj.s12, &rj.s13, &rj.s17, &rj.s20}) *s = 150;
    return rj;
}
}  // namespace

// The field formats: 3000 -> "3000.0000", 25.5 -> "  25.5000", 1 -> eight
// blanks and "1"; "zum.KJ" ends without a line end; values the dialog
// leaves unset are written as scale 1 and types 0.
TEST_F(SiteWorksFiles, FixedLayoutsByteForByte) {
    PitData pit;
    pit.h1 = 25.5;
    pit.f = 3000;
    ASSERT_TRUE(WritePitData(pit));
    EXPECT_EQ(ReadBytes(File("zum.KJ")),
              "        0,        0,  25.5000,   4.5000,   3.2000,   1.0000,   1.5000,   1.5000,   1.5000,3000.0000");

    GeneralDrawingData gt;
    gt.f1 = 1;
    gt.a1 = 90;
    gt.n1 = 2;
    gt.l1 = 6000;
    gt.f2 = 1;
    gt.w12 = 25.5;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    const std::string z9 = "   0.0000";
    EXPECT_EQ(ReadBytes(File("zum.GT")),
              "        1,        1,  90.0000," + z9 + "," + z9 + "," + z9 + "," + z9 + "," + z9 + "," + z9 + "," + z9 +
                  "\r\n"
                  "        2,6000.0000," + z9 + "," + z9 + "," + z9 + "," + z9 + "," + z9 + "\r\n" +
                  z9 + "," + z9 + "," + z9 + "," + z9 + "," + z9 + "," + z9 + "," + z9 + "\r\n" +
                  z9 + ",        0," + z9 + "," + z9 + "," + z9 + "," + z9 + "\r\n" +
                  z9 + "," + z9 + "," + z9 + "," + z9 + "," + z9 + "," + z9 + "\r\n" +
                  z9 + "," + z9 + "," + z9 + "," + z9 + "\r\n" +
                  z9 + "," + z9 + ",        1," + z9 + ",  25.5000\r\n");

    CuttingEdgeData rj;
    ASSERT_TRUE(WriteCuttingEdgeData(rj));
    const std::string rjBytes = ReadBytes(File("zum.RJ"));
    EXPECT_EQ(rjBytes.substr(rjBytes.size() - 12), ",        1\r\n");
    EXPECT_EQ(std::count(rjBytes.begin(), rjBytes.end(), '\n'), 5);
    EXPECT_EQ(std::count(rjBytes.begin(), rjBytes.end(), ',') + 5, 37);
}

// What is written reads back field for field; LF-only files read the same.
TEST_F(SiteWorksFiles, RoundTrip) {
    GeneralDrawingData gt = SoundGeneralDrawing();
    gt.f1 = 1;
    gt.a1 = 120;
    gt.scaleIndex = 3;
    gt.w3 = 4.25;
    gt.n1 = 3;
    gt.d5 = 800;
    gt.wingMode = 1;
    gt.a2 = 30;
    gt.h10 = 1200;
    gt.w10 = 900;
    gt.d9 = 450;
    gt.f2 = 1;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    std::string bytes = ReadBytes(File("zum.GT"));
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\r'), bytes.end());
    WriteBytes(File("zum.GT"), bytes);
    GeneralDrawingData back;
    ASSERT_TRUE(ReadGeneralDrawingData(back));
    EXPECT_EQ(back.scaleIndex, 3);
    EXPECT_DOUBLE_EQ(back.w3, 4.25);
    EXPECT_EQ(back.n1, 3);
    EXPECT_DOUBLE_EQ(back.d5, 800);
    EXPECT_EQ(back.wingMode, 1);
    EXPECT_DOUBLE_EQ(back.a2, 30);
    EXPECT_DOUBLE_EQ(back.h10, 1200);
    EXPECT_DOUBLE_EQ(back.w10, 900);
    EXPECT_DOUBLE_EQ(back.d9, 450);
    EXPECT_EQ(back.f2, 1);

    CuttingEdgeData rj = SoundCuttingEdge();
    rj.o1 = 25;
    rj.simplified = 1;
    rj.o90Index = 4;
    rj.o99Index = 15;
    rj.s13 = 150;
    rj.o27 = 12;
    rj.scaleIndex = 0;
    ASSERT_TRUE(WriteCuttingEdgeData(rj));
    CuttingEdgeData rjBack;
    ASSERT_TRUE(ReadCuttingEdgeData(rjBack));
    EXPECT_DOUBLE_EQ(rjBack.o1, 25);
    EXPECT_EQ(rjBack.simplified, 1);
    EXPECT_EQ(rjBack.o90Index, 4);
    EXPECT_EQ(rjBack.o99Index, 15);
    EXPECT_DOUBLE_EQ(rjBack.s13, 150);
    EXPECT_DOUBLE_EQ(rjBack.o27, 12);
    EXPECT_EQ(rjBack.scaleIndex, 0);

    PitData pit;
    pit.t1 = 1;
    pit.m2 = 0.75;
    ASSERT_TRUE(WritePitData(pit));
    PitData pitBack;
    ASSERT_TRUE(ReadPitData(pitBack));
    EXPECT_EQ(pitBack.t1, 1);
    EXPECT_DOUBLE_EQ(pitBack.m2, 0.75);
}

// Missing files leave the reader's values as they were; f1 = 0 means no
// general-drawing data for the cutting-edge and pit commands.
TEST_F(SiteWorksFiles, MissingFilesAndTheJackingFlag) {
    PitData pit;
    pit.f = 1234;
    EXPECT_FALSE(ReadPitData(pit));
    EXPECT_DOUBLE_EQ(pit.f, 1234);
    EXPECT_EQ(HasGeneralDrawingData(), 0);
    GeneralDrawingData gt;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    EXPECT_EQ(HasGeneralDrawingData(), 0);
    gt.f1 = 1;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    EXPECT_EQ(HasGeneralDrawingData(), 1);
    WriteBytes(File("zum.GT"), "x,1\r\n");   // unreadable first field
    EXPECT_EQ(HasGeneralDrawingData(), 0);
}

// A value the dialog would never write stops the reading at its line, and
// the reader's record stays as it was: the cases the damage sweep found.
TEST_F(SiteWorksFiles, AbsurdValuesNameTheirLine) {
    struct Case {
        const char* what;
        void (*spoil)(GeneralDrawingData&, CuttingEdgeData&, PitData&);
        const char* file;
        int line;
    };
    const Case cases[] = {
        {"crossing angle 0.000001", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.a1 = 0.000001; }, "zum.GT", 1},
        {"span count 999999", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.n1 = 999999; }, "zum.GT", 2},
        {"span count 0", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.n1 = 0; }, "zum.GT", 2},
        {"cutting-edge side 7", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.f2 = 7; }, "zum.GT", 7},
        {"spacing 0.01 mm", [](GeneralDrawingData&, CuttingEdgeData& r, PitData&) { r.s1 = 0.01; }, "zum.RJ", 1},
        {"stirrup spacing 0.01 mm", [](GeneralDrawingData&, CuttingEdgeData& r, PitData&) { r.s92 = 0.01; }, "zum.RJ", 3},
        {"diameter 0", [](GeneralDrawingData&, CuttingEdgeData& r, PitData&) { r.o27 = 0; }, "zum.RJ", 5},
        {"diameter list 13", [](GeneralDrawingData&, CuttingEdgeData& r, PitData&) { r.o93Index = 13; }, "zum.RJ", 3},
        {"stirrup list 16", [](GeneralDrawingData&, CuttingEdgeData& r, PitData&) { r.o99Index = 16; }, "zum.RJ", 3},
        {"slope -99999", [](GeneralDrawingData&, CuttingEdgeData&, PitData& k) { k.m1 = -99999; }, "zum.KJ", 1},
        {"back-beam list 2", [](GeneralDrawingData&, CuttingEdgeData&, PitData& k) { k.t1 = 2; }, "zum.KJ", 1},
        // Outside the one range of the crossing angle (30 to 150 degrees),
        // a span, a slab or a wall of 0, a spacing of 20 mm, a diameter the
        // diameter list lacks.
        {"crossing angle 8", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.a1 = 8; }, "zum.GT", 1},
        {"crossing angle 172", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.a1 = 172; }, "zum.GT", 1},
        {"crossing angle -60", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.a1 = -60; }, "zum.GT", 1},
        {"span 0", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.l1 = 0; }, "zum.GT", 2},
        {"top slab 0", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.d2 = 0; }, "zum.GT", 2},
        {"side wall 0", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.d4 = 0; }, "zum.GT", 2},
        {"spacing 20 mm", [](GeneralDrawingData&, CuttingEdgeData& r, PitData&) { r.s9 = 20; }, "zum.RJ", 1},
        {"diameter 7", [](GeneralDrawingData&, CuttingEdgeData& r, PitData&) { r.o9 = 7; }, "zum.RJ", 1},
        {"diameter 39", [](GeneralDrawingData&, CuttingEdgeData& r, PitData&) { r.o26 = 39; }, "zum.RJ", 5},
        // The first and last main bars farther from their corners than the
        // largest spacing.
        {"first bar 1001 mm off", [](GeneralDrawingData&, CuttingEdgeData& r, PitData&) { r.l8 = 1001; }, "zum.RJ", 1},
        {"last bar 1001 mm off", [](GeneralDrawingData&, CuttingEdgeData& r, PitData&) { r.l9 = -1001; }, "zum.RJ", 1},
        // Site-works lengths beyond what the sheets hold: a shoulder 10 km
        // from its line, a rail 10 m over the box, a cantilever slab of
        // 20 m, a ground 40 m under the rails, rails 11 m apart in height.
        {"shoulder 10 km", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.w1 = 1.0e7; }, "zum.GT", 1},
        {"rail to box top 31 m", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.d1 = 31000; }, "zum.GT", 1},
        {"cantilever 20 m", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.w9 = 20000; }, "zum.GT", 6},
        {"ground 40 m under the rail", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.h1 = g.h3 - 40000; },
         "zum.GT", 1},
        {"left rail 11 m higher", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.h2 = g.h3 + 11000; },
         "zum.GT", 1},
        // Values no sheet draws: wing walls flaring square to the box, a
        // haunch running far past its span, a front wall above the box.
        {"wing walls flaring 90 degrees", [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.a2 = 90; },
         "zum.GT", 4},
        {"haunch 300 mm high at 1:10000",
         [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.h5 = 300, g.m1 = 10000; }, "zum.GT", 3},
        {"middle haunch 300 mm high at 1:10000",
         [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.l2 = 6000, g.h6 = 300, g.m2 = 10000; }, "zum.GT",
         3},
        {"front wall 1 mm over the box",
         [](GeneralDrawingData& g, CuttingEdgeData&, PitData&) { g.h8 = g.h4 + g.d2 + 1; }, "zum.GT", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GeneralDrawingData gt = SoundGeneralDrawing();
        CuttingEdgeData rj = SoundCuttingEdge();
        PitData kj;
        c.spoil(gt, rj, kj);
        ASSERT_TRUE(WriteGeneralDrawingData(gt));
        ASSERT_TRUE(WriteCuttingEdgeData(rj));
        ASSERT_TRUE(WritePitData(kj));
        GeneralDrawingData gtBack;
        gtBack.h1 = -5;
        CuttingEdgeData rjBack;
        rjBack.o1 = -5;
        PitData kjBack;
        kjBack.f = -5;
        int gtLine = 0, rjLine = 0, kjLine = 0;
        const bool gtRead = ReadGeneralDrawingData(gtBack, &gtLine);
        const bool rjRead = ReadCuttingEdgeData(rjBack, &rjLine);
        const bool kjRead = ReadPitData(kjBack, &kjLine);
        const std::string file = c.file;
        EXPECT_EQ(gtRead, file != "zum.GT");
        EXPECT_EQ(rjRead, file != "zum.RJ");
        EXPECT_EQ(kjRead, file != "zum.KJ");
        EXPECT_EQ(file == "zum.GT" ? gtLine : file == "zum.RJ" ? rjLine : kjLine, c.line);
        if (!gtRead) {
            EXPECT_EQ(gtBack.h1, -5);
        }
        if (!rjRead) {
            EXPECT_EQ(rjBack.o1, -5);
        }
        if (!kjRead) {
            EXPECT_EQ(kjBack.f, -5);
        }
    }
    // The levels are held against the right rail bottom: the message names
    // the value and the bounds it must keep.
    GeneralDrawingData gt = SoundGeneralDrawing();
    gt.h3 = 725270, gt.h2 = 725140, gt.h1 = 684000;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    std::string message;
    EXPECT_FALSE(ReadGeneralDrawingData(gt, nullptr, &message));
    EXPECT_NE(message.find("684000"), std::string::npos) << message;
    EXPECT_NE(message.find("695270 至 735270"), std::string::npos) << message;
    gt.h1 = 695270;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    EXPECT_TRUE(ReadGeneralDrawingData(gt, nullptr, &message)) << message;

    // A haunch runs at most half its clear span: 300 mm high in a span of
    // 8000 mm its slope is at most (8000 + 1) / 2 / 300, with the rounding
    // of the derived slope and span allowed for, 13.336. So does the
    // structure data's haunch, from which the dialog derives the slope.
    gt.h5 = 300, gt.m1 = 13.337;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    EXPECT_FALSE(ReadGeneralDrawingData(gt, nullptr, &message));
    EXPECT_NE(message.find("13.337"), std::string::npos) << message;
    EXPECT_NE(message.find("0 至 13.336"), std::string::npos) << message;
    gt.m1 = 13.336;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    EXPECT_TRUE(ReadGeneralDrawingData(gt, nullptr, &message)) << message;
    // The front wall no higher than the box's top, 5700 above its floor.
    gt.h8 = 5700;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    EXPECT_TRUE(ReadGeneralDrawingData(gt, nullptr, &message)) << message;

    // A line with one value too many no longer shifts the later values.
    WriteBytes(File("zum.KJ"), "0,0,0.5,4.5,3.2,1.0,1.5,1.5,1.5,2000,7");
    int line = 0;
    PitData kj;
    EXPECT_FALSE(ReadPitData(kj, &line));
    EXPECT_EQ(line, 1);
}

// "zum.GT" holds the box of the open project: a span count other than its
// type's (4 for a one-span project once drew three sheets) is refused with
// the file, the line, the value and the bound named; so is an angle outside
// the crossing angle's one range.
TEST_F(SiteWorksFiles, BoxOfAnotherProjectIsRefused) {
    const int spanCount = g_spanCount;
    g_spanCount = 1;
    GeneralDrawingData gt = SoundGeneralDrawing();
    gt.n1 = 4;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    GeneralDrawingData back;
    int line = 0;
    std::string message;
    EXPECT_FALSE(ReadGeneralDrawingData(back, &line, &message));
    EXPECT_EQ(line, 2);
    EXPECT_NE(message.find("数据文件第2行无法识别"), std::string::npos) << message;
    EXPECT_NE(message.find("zum.GT"), std::string::npos) << message;
    EXPECT_NE(message.find("第1个数 4 超出孔数 n1的范围：1 至 1"), std::string::npos) << message;
    gt.n1 = 1;
    gt.a1 = 29.5;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    EXPECT_FALSE(ReadGeneralDrawingData(back, &line, &message));
    EXPECT_NE(message.find("第3个数 29.5 超出角度 a1的范围：30 至 150"), std::string::npos) << message;
    gt.a1 = 150;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    EXPECT_TRUE(ReadGeneralDrawingData(back, &line, &message));
    g_spanCount = spanCount;
}
