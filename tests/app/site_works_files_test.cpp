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
    void SetUp() override {
        g_projectBasePath = dir / "bridge";
        platform::CreateDirectory(g_projectBasePath);
    }
    void TearDown() override { g_projectBasePath.clear(); }
    std::string File(const char* name) { return dir / ("bridge/" + std::string(name)); }
    TempDir dir;
};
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
    GeneralDrawingData gt;
    gt.f1 = 1;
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

    CuttingEdgeData rj;
    rj.o1 = 25;
    rj.simplified = 1;
    rj.o90 = 4;
    rj.o99 = 15;
    rj.s13 = 150;
    rj.o27 = 12;
    rj.scaleIndex = 0;
    ASSERT_TRUE(WriteCuttingEdgeData(rj));
    CuttingEdgeData rjBack;
    ASSERT_TRUE(ReadCuttingEdgeData(rjBack));
    EXPECT_DOUBLE_EQ(rjBack.o1, 25);
    EXPECT_EQ(rjBack.simplified, 1);
    EXPECT_EQ(rjBack.o90, 4);
    EXPECT_EQ(rjBack.o99, 15);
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
