#include "app/dimension_data.h"

#include <gtest/gtest.h>

#include "core/project_globals.h"
#include "tests/support/crlf.h"
#include "tests/support/temp_project.h"

namespace {

// What a dimension dialog holds for a new project: angle 90, every other
// value 0, "主筋外(Y)", "全长(Q)", "零正交(Z0)".
StructDataRecord NewProjectEntry() {
    StructDataRecord r;
    r.placementCode = "Y";
    r.countingCode = "Q";
    r.arrangementCode = "Z0";
    return r;
}

// A record with every field set, to see which ones a type keeps.
StructDataRecord Full() {
    StructDataRecord r = NewProjectEntry();
    double v = 1;
    for (double* f :
         {&r.AF,        &r.B,         &r.L,  &r.H,  &r.D1, &r.D2, &r.D3, &r.D4, &r.H1, &r.H2, &r.H3, &r.L1, &r.L2,
          &r.reserved1, &r.reserved2, &r.A1, &r.B1, &r.A2, &r.B2, &r.A3, &r.B3, &r.A4, &r.B4, &r.ZB, &r.ZD, &r.HC})
        *f = 100 * v++;
    r.L = 30000;
    r.L2 = 10000;
    return r;
}

}  // namespace

// The structure file and side copy each type writes for a new project: a
// haunch left at 0 is written as 0 (none), with nothing made up for it.
TEST(DimensionData, NewProjectFiles) {
    const std::string plain = "75,090.00,0,0,0\n0,0,0,0,0,0,0\n0,0,0,0,0,0\n0,0,0,Y,Q,Z0\n";
    const std::string versionedBody = "75,090.00,0,0,0\n0,0,0,0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0,Y,Q,Z0\n";
    struct Case {
        BridgeType type;
        std::string structure, sideName, side;
    };
    const Case cases[] = {
        {BridgeType::OneSpan, plain, "1pjs.txt", "75,090.00,0,0,0\n0,0,0\n0,0,0,0\n0,0,0,Y,Q,Z0,420\n"},
        {BridgeType::TwoSpans, plain, "2pjs.txt", "75,090.00,0,0,0\n0,0,0,0\n0,0,0,0\n0,0,0,Y,Q,Z0\n"},
        {BridgeType::ThreeSpans, plain, "3pjs.txt", "75,090.00,0,0,0\n0,0,0,0,0,0\n0,0,0,0,0,0\n0,0,0,Y,Q,Z0\n"},
        {BridgeType::FourSpans, plain, "4pjs.txt", plain},
        {BridgeType::TwoUnequalSpans, "ZUMJG V5.0\n" + versionedBody, "2pjs.txt", versionedBody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TempProject project = TempProjectOfType(static_cast<int>(c.type));
        const DimensionSaveResult saved = SaveDimensionData(DimensionDataForType(NewProjectEntry(), c.type), c.type);
        EXPECT_TRUE(saved.structureSaved);
        EXPECT_EQ(saved.failedPath, "");
        EXPECT_EQ(project.Bytes(".pjs"), Crlf(c.structure));
        EXPECT_EQ(SideCopyName(c.type), c.sideName);
        EXPECT_EQ(project.Bytes(c.sideName), Crlf(c.side));
    }
}

// Scale 75, A1 0 -> 10, L1 derived for three and four spans, and the fields
// a type does not have written as 0.
TEST(DimensionData, DerivedAndAbsentFields) {
    struct Case {
        BridgeType type;
        double L, L2, L1;
    };
    constexpr BridgeType kThree = BridgeType::ThreeSpans, kFour = BridgeType::FourSpans;
    for (const Case c : {Case{kThree, 30000, 10000, 10000}, Case{kFour, 40000, 10000, 10000},
                         Case{kThree, 25000, 9000, 8000}, Case{kFour, 25000, 9000, 3500}}) {
        StructDataRecord r = NewProjectEntry();
        r.L = c.L;
        r.L2 = c.L2;
        r.L1 = 123;
        EXPECT_EQ(DimensionDataForType(r, c.type).L1, c.L1) << static_cast<int>(c.type) << " " << c.L;
    }

    struct Kept {
        BridgeType type;
        const char* plain;
    };
    for (const Kept k : {
             Kept{BridgeType::OneSpan, "75,100.00,200,30000,400\n500,600,900,0,0,0,0\n1600,1700,0,0,2000,2100\n2400,2500,2600,Y,Q,Z0\n"},
             Kept{BridgeType::TwoSpans,
                  "75,100.00,200,30000,400\n500,600,900,1000,0,0,0\n1600,1700,0,0,2000,2100\n"
                  "2400,2500,2600,Y,Q,Z0\n"},
             Kept{BridgeType::ThreeSpans,
                  "75,100.00,200,30000,400\n500,600,900,1000,0,10000,10000\n1600,1700,1800,1900,2000,2100\n"
                  "2400,2500,2600,Y,Q,Z0\n"},
             Kept{BridgeType::FourSpans,
                  "75,100.00,200,30000,400\n500,600,900,1000,1100,5000,10000\n1600,1700,1800,1900,2000,2100\n"
                  "2400,2500,2600,Y,Q,Z0\n"},
         }) {
        SCOPED_TRACE(static_cast<int>(k.type));
        EXPECT_EQ(FormatPlainStructData(DimensionDataForType(Full(), k.type)), k.plain);
    }
    // Two unequal spans keep everything entered but the right span, which
    // is what the left leaves of the frame (30000 - 1200); the reserved
    // fields are 0.
    const StructDataRecord unequal = DimensionDataForType(Full(), BridgeType::TwoUnequalSpans);
    EXPECT_EQ(FormatVersionedStructBody(unequal),
              "75,100.00,200,30000,400\n500,600,700,800,900,1000,1100,1200,28800,0,0\n"
              "1600,1700,1800,1900,2000,2100,2200,2300\n2400,2500,2600,Y,Q,Z0\n");

    StructDataRecord haunch = NewProjectEntry();
    haunch.A1 = 250;
    EXPECT_EQ(DimensionDataForType(haunch, BridgeType::OneSpan).A1, 250);
    // A haunch left at 0 stays none: no length is made up for it.
    haunch.A1 = haunch.B1 = 0;
    EXPECT_EQ(DimensionDataForType(haunch, BridgeType::OneSpan).A1, 0);
}

// A structure file that cannot be written stops the saving; a side copy
// that cannot be written is named while the structure file stays saved.
TEST(DimensionData, WriteFailuresNameTheFile) {
    {
        TempProject project(3);
        project.Block(".pjs");
        const BridgeType three = BridgeType::ThreeSpans;
        const DimensionSaveResult saved = SaveDimensionData(DimensionDataForType(NewProjectEntry(), three), three);
        EXPECT_FALSE(saved.structureSaved);
        EXPECT_EQ(saved.failedPath, project.Base() + ".pjs");
        EXPECT_FALSE(project.Exists("3pjs.txt"));
    }
    {
        TempProject project(2, true);
        project.Block("2pjs.txt");
        const BridgeType unequal = BridgeType::TwoUnequalSpans;
        const DimensionSaveResult saved = SaveDimensionData(DimensionDataForType(NewProjectEntry(), unequal), unequal);
        EXPECT_TRUE(saved.structureSaved);
        EXPECT_EQ(saved.failedPath, project.Base() + "\\2pjs.txt");
        EXPECT_TRUE(project.Exists(".pjs"));
    }
}

// The bridge type of the open project follows the span count and the
// unequal-span flag; a document file holds only the numbers 0 to 5.
TEST(DimensionData, BridgeTypeOfTheOpenProject) {
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        TempProject project = TempProjectOfType(number);
        EXPECT_EQ(static_cast<int>(CurrentBridgeType()), number);
        EXPECT_EQ(SpanCountOf(CurrentBridgeType()), g_spanCount);
    }
    // A span count the types do not have, without the unequal-span flag:
    // no type, and so none of the readers takes the two-unequal layout.
    for (int spans : {0, 5, 6, -1}) {
        SCOPED_TRACE(spans);
        TempProject project(spans);
        EXPECT_EQ(CurrentBridgeType(), BridgeType::None);
    }
    for (int number : {-1, 6, 7}) EXPECT_FALSE(IsBridgeType(number)) << number;
    for (int number = 0; number <= 5; ++number) EXPECT_TRUE(IsBridgeType(number)) << number;
}
