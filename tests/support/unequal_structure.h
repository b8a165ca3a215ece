#pragma once
// The structure file of two unequal spans that the site-sheet tests draw:
// 17 m with the left span 9 m and the right 8 m, walls of 700 (left), 600
// (middle) and 500 (right) along the skew, 7 m high.
#include <gtest/gtest.h>

#include "core/struct_data_file.h"
#include "tests/support/temp_project.h"

inline void WriteUnequalStructure(const TempProject& project, double angle) {
    StructDataRecord r;
    r.Scale = 75;
    r.AF = angle;
    r.B = 12000, r.L = 17000, r.H = 7000;
    r.D1 = 800, r.D2 = 900, r.D3 = 700, r.D4 = 800;
    r.H1 = 700, r.H2 = 600, r.H3 = 500, r.L1 = 9000, r.L2 = 8000;
    r.A1 = 600, r.B1 = 200, r.A3 = 400, r.B3 = 150, r.A4 = 400, r.B4 = 150;
    r.ZB = 100, r.ZD = 150, r.HC = 35;
    r.placementCode = "Y", r.countingCode = "MI", r.arrangementCode = "Z0";
    CStructDataFile file(project.Base());
    file.Set(r);
    ASSERT_EQ(file.Write(), 1);
}
