// Every solver input file of one small frame, byte for byte. The expected
// texts were worked out by hand from the file formats for this mesh:
//
//   one span of 4 elements of 2.1 m (span 8.4 m axis to axis), 2 elements of
//   2 m across the 4 m width, 2 elements of 2 m over the 4 m wall height;
//   top slab 0.5 m, bottom slab 0.6 m, side walls 0.4 m, orthogonal;
//   a haunch 2.4 m long and 2.4 m high, so that the first top-slab strip
//   (far edge 1.8 m from the wall face) is 0.5 + 0.6 = 1.1 m thick and the
//   walls' top rows are widened by 2.4 (2.4 - 1.75) / 2.4 = 0.65 m.
//
// The node rows are numbered 1, 4, 10, 16, 22 along the top slab, 13, 19,
// 25, 31, 34 along the bottom slab, 1, 7, 13 down the left wall and 22, 28,
// 34 down the right wall: 36 nodes; elements 1-8 top slab, 9-16 bottom
// slab, 17-20 left wall, 21-24 right wall.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "fem/fem_model.h"
#include "tests/fem_solver_input/solver_files.h"
#include "tests/support/temp_project.h"

namespace {

void SmallFrame(CFemModel& m) {
    m.widthDivisions = 2;
    m.wallDivisions = 2;
    m.spanDivisions[0] = 4;
    m.spanDivisions[1] = m.spanDivisions[2] = m.spanDivisions[3] = 0;
    for (double& length : m.spanLength) length = 8.4;
    m.modelWidth = 4.0;
    m.wallHeight = 4.0;
    m.skewDeviation = 0.0;
    StructDataRecord r;   // millimetres
    r.D1 = 500;
    r.D2 = 600;
    r.H1 = 400;
    r.A1 = 2400;
    r.B1 = 2400;
    r.HC = 35;
    m.TakeStructure(r);
    m.elasticModulus = 3300000.0;
    m.soilCoefficient = 2000.0;
    m.poissonRatio = 0.2;
    m.fillHeight = 0.95;
    m.fillFriction = 0.267;
    m.midSpanLoad = -1.67;
    m.sideSpanLoad = 0.0;
    m.steelAllowable = 1800.0;
    m.concreteAllowable = 118.0;
    m.tensionNoStirrups = 8.3;
    m.tensionConcrete = 4.2;
    m.tensionWithStirrups = 22.5;
    m.temperatureDifference = 15.0;
    m.lineLoad = 1.4;
    m.modularRatio = 15.0;
    m.stirrupDiameter = 1.0;
    m.liveLoadValue = 1.25;
    m.loadingPoints = 1;
    m.loadingCase = 1;
    m.skewSlabChoice = 1;
    m.shearMode = 2;
    m.femMode = 2;
    m.axialMode = 1;
    m.rebarMode = 1;
    m.analysisOptions[2] = m.analysisOptions[3] = 2;
    m.topControlCount = 4;
    m.bottomControlCount = 3;
    m.topControlSections = {0, 1, 2, 3};
    m.bottomControlSections = {0, 1, 2};
    // Outside the wall's two strips: written as the nearest strip.
    m.wallControlSections = {-1, 1, 5};
    m.BuildMemberMeshes();
}

std::string DataFile(const std::string& name) {
    std::ifstream in(std::string(SOLVER_INPUT_TEST_DATA) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(SolverInputFiles, SmallFrameByteForByte) {
    TempProject project(1);
    CFemModel model;
    SmallFrame(model);
    ASSERT_EQ(model.nodeCount, 36);
    ASSERT_EQ(model.elementCount, 24);
    ASSERT_TRUE(model.WriteInputFiles());

    struct Expected {
        const char* file;
        std::string text;   // with "\n" for the CR LF on disk
    };
    const Expected files[] = {
        {"DS", "36,24,0.00,3300000.00,2000.00,0.2000,4224,-1,1"},
        // Top slab: the first strip steps one row, the rest two; bottom slab
        // the other way round; walls from their lower row up.
        {"DS4",
         "2,1,6,1\n"
         "1,1,3,0,1\n"
         "3,4,6,6,3\n"
         "9,13,6,6,3\n"
         "15,31,3,0,1\n"
         "17,7,-6,6,2\n"
         "21,28,-6,6,2\n"},
        // Type + thickness x 0.1 + record x 0.00001; the span is too short
        // for any plain top-slab strip.
        {"DS9",
         "12\n"
         "2,1.11001\n2,1.05002\n0,1.05003\n2,1.05002\n2,1.11001\n"
         "2,2.06004\n4,2.06005\n2,2.06004\n"
         "2,3.10506\n2,3.04007\n"
         "2,3.10506\n2,3.04007\n"},
        // Rows on the wall axes; x at nodes 15 and 34, y at node 26.
        {"DS1", "12\n1,2,3,\n22,23,24,\n13,14,15,\n34,35,36,\n3,85,199,152"},
        {"DS5", "7,1,3,5,9,11,17,19"},
        {"DS6", "4,-1.67,0.00,4\n11,12,13,14,\n"},
        {"DS2", "2,2,4,\n17,18,19,20,\n21,22,23,24,\n0.267,0.95,2.000,2.000,"},
        {"DS33",
         "10,1,1.0500,4,2.1000,10,2.1000,16,2.1000,22,1.0500,\n"
         "3,-1.0500,6,-2.1000,12,-2.1000,18,-2.1000,24,-1.0500,\n"},
        // A single line: rows 0 to 2 of the five.
        {"DS3", "3\n1,2, -1.0,\n1,5, -1.0,\n1,11, -1.0,\n"},
        {"DS12",
         "5,3,36,24,20,14,5\n"
         "1\n8\n2\n7\n3\n6\n4\n5\n5\n4\n6\n3\n7\n2\n8\n1\n"
         "9\n16\n10\n15\n11\n14\n12\n13\n13\n12\n14\n11\n"
         "17\n22\n18\n21\n19\n24\n20\n23\n19\n24\n20\n23\n"},
        // The live-load factor with every digit it has.
        {"DS21", "20,8,36,24,14,5,1.25,8.400,8.400,8.400,\n0.000,2.100,4.200,6.300,8.400,"},
        {"DS22", "5,9,\n1,8,1,9,14,1,15,20,1"},
        {"DS16",
         "1800.0,118.0,8.3,4.2,22.5,15.0,0.0,3.5,1.0,100,20,\n"
         "10,2,2,12,2340.0,153.4,8.3,4.2,22.5,\n"
         "105.00,210.00,210.00,210.00,\n"
         "105.00,210.00,210.00,\n"
         "0,0,0,\n"
         // Each section at the thickness of its strip: the fourth lies on
         // the last strip, beside the right wall, under its haunch.
         "110,50,50,110,\n"
         "60,60,60,\n"
         "105,40,40,\n"
         "3300000.0,3,4.0840,7.0840,9.0400,\n"},
        {"DS222",
         "0.84,0.73,0.66,0.6,0.55,\n0.51,0.48,0.45,0.42,0.4,\n0.38,0.37,0.35,0.34,0.32,\n"
         "0.31,0.30,0.29,0.28,0.27,\n"},
        {"DS15", "10,12,14,16,18,20,\n22,25,28,32,36,40,\n"},
        {"DSDK1", DataFile("DSDK1")},
        {"dgarg", "1.400\n11\n1,8\n2,1,1,2,15.0\n2,2,1,10,1,2,1\n"},
    };
    for (const Expected& e : files) EXPECT_EQ(FileBytes(e.file), Crlf(e.text)) << e.file;

    EXPECT_EQ(model.wallControlSections, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(std::vector<int>(model.analysisOptions, model.analysisOptions + 6), (std::vector<int>{1, 10, 2, 2, 1, 2}));
}
