// The distribution-bar check: provided per metre less required, rounded.
#include <gtest/gtest.h>

#include "design/distribution_check.h"

using namespace zum::design;

TEST(DistributionCheck, AreaPerMetre) {
    struct Case {
        int diameter;
        double spacing, area;
    };
    // 10 mm at 100 mm: ten bars of 78.54 mm²; 12 mm at 200 mm: five of 113.1.
    for (const Case c : {Case{10, 100, 785.398}, Case{12, 200, 565.487}, Case{25, 150, 3272.492}, Case{10, 0, 0},
                         Case{10, -100, 0}})
        EXPECT_NEAR(DistributionAreaPerMetre(c.diameter, c.spacing), c.area, 0.001) << c.diameter << " " << c.spacing;
}

// Outer faces (A, D) take bar 1071, inner faces (B, C) bar 1072, at the slab
// spacing; every wall column bar 1073 at the wall spacing.
TEST(DistributionCheck, SurplusPerSection) {
    RebarDiameters d;
    d.m_diaDistOuter = 10;   // 785.4 at 100
    d.m_diaDistInner = 12;   // 1131.0 at 100
    d.m_diaDistWall = 12;    // 565.5 at 200
    SectionValues required{};
    required[SectionIndex('A', 1)] = 785;
    required[SectionIndex('A', 2)] = 786;
    required[SectionIndex('B', 1)] = 1131;
    required[SectionIndex('D', 3)] = 1000;
    required[SectionIndex('E', 1)] = 565;
    required[SectionIndex('J', 3)] = 600;
    struct Case {
        int spans;
        char column;
        int number, surplus;
    };
    const Case kCases[] = {
        {1, 'A', 1, 0},   {1, 'A', 2, -1},  {1, 'B', 1, 0},   {1, 'C', 1, 1131}, {1, 'D', 3, -215},
        {1, 'E', 1, 0},   {1, 'F', 3, 565}, {1, 'B', 5, 0},   {1, 'C', 4, 0},    {1, 'D', 4, 0},
        {1, 'G', 1, 0},   {1, 'J', 3, 0},   {2, 'H', 3, 565}, {2, 'I', 1, 0},    {4, 'I', 1, 565},
        {4, 'J', 3, -35}, {4, 'B', 12, 1131}, {3, 'D', 6, 785}, {3, 'D', 7, 0},
    };
    for (const Case& c : kCases) {
        const auto s = DistributionSurpluses(d, 100, 200, required, c.spans);
        EXPECT_EQ(s[SectionIndex(c.column, c.number)], c.surplus) << c.spans << " " << c.column << c.number;
    }
    // No spacing, no bars: the whole requirement is missing.
    EXPECT_EQ(DistributionSurpluses(d, 0, 0, required, 1)[SectionIndex('A', 2)], -786);
}
