#include "core/project_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "core/project_file_checks.h"
#include "tests/support/crlf.h"
#include "tests/support/temp_project.h"

namespace {
const char* const kOneSpan = "75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,160,50,Y,Q,Z0\n";
const char* const kTwoUnequal =
    "ZUMJG V5.0\n75,075.50,12000,15000,6000\n600,700,650,750,800,900,850,9000,6000,0,0\n"
    "300,300,250,200,300,100,350,120\n150,150,50,N,MI,XE\n";
const char* const kMaterials =
    "2000.000000,3300000.000000,0.200000,20.000000,0.267000\n"
    "4.600000,1.460000,1800.000000,118.000000,8.300000\n"
    "4.200000,22.500000,15.000000,1.400000,15.000000,1.000000\n";
}  // namespace

// Lengths in metres, the cover in millimetres, the rail to slab axis
// distance as stored (not capped at 15).
TEST(ProjectSummary, OneSpanInMetres) {
    TempProject project(1);
    project.Put(".pjs", Crlf(kOneSpan));
    project.Put(".cl", Crlf(kMaterials));
    const CProjectSummary s;
    EXPECT_EQ(s.m_valid, 1);
    EXPECT_EQ(s.m_spanCount, 1);
    EXPECT_EQ(s.AF, 90);
    EXPECT_DOUBLE_EQ(s.B, 12.0);
    EXPECT_DOUBLE_EQ(s.L, 8.0);
    EXPECT_DOUBLE_EQ(s.H1, 0.8);
    EXPECT_EQ(s.L2, 0);
    EXPECT_DOUBLE_EQ(s.ZB, 0.15);
    EXPECT_DOUBLE_EQ(s.ZD, 0.16);
    EXPECT_EQ(s.HC, 50);
    EXPECT_EQ(s.railToSlabAxis, 20);
}

TEST(ProjectSummary, TwoUnequalSpansCarryTheRightSpan) {
    TempProject project(2, true);
    project.Put(".pjs", Crlf(kTwoUnequal));
    project.Put(".cl", kMaterials);
    const CProjectSummary s;
    EXPECT_EQ(s.m_valid, 1);
    EXPECT_EQ(s.m_spanCount, 2);
    EXPECT_DOUBLE_EQ(s.AF, 75.5);
    EXPECT_DOUBLE_EQ(s.L2, 6.0);
    EXPECT_DOUBLE_EQ(s.H3, 0.85);
    EXPECT_DOUBLE_EQ(s.A2, 0.25);
}

// Whether the summary can be used, and what it holds when it cannot.
TEST(ProjectSummary, ValidOnlyWithBothFiles) {
    struct Case {
        int docType;
        const char* structure;  // nullptr: no file
        const char* materials;
        int valid;
        double B, AF;
    };
    const Case cases[] = {
        {1, nullptr, kMaterials, 0, 0, 0},
        {5, nullptr, kMaterials, 0, 0, 0},
        {1, kOneSpan, nullptr, 0, 12000, 90},  // structure values stay in millimetres
        // A file without the versioned header (a plain file after the type
        // changed) is no structure data of this type, not a frame of zeros.
        {5, kOneSpan, kMaterials, 0, 0, 0},
        {5, kOneSpan, nullptr, 0, 0, 0},
        // Damaged files make the summary unusable.
        {1, "75,090.00,12000,8000,6000\n600,700\n", kMaterials, 0, 0, 0},
        {1, kOneSpan, "2000,3300000,0.2\n", 0, 12000, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.docType << " " << (c.structure ? c.structure : "-") << " "
                                        << (c.materials ? c.materials : "-"));
        TempProject project = TempProjectOfType(c.docType);
        if (c.structure) project.Put(".pjs", Crlf(c.structure));
        if (c.materials) project.Put(".cl", Crlf(c.materials));
        const CProjectSummary s;
        EXPECT_EQ(s.m_valid, c.valid);
        EXPECT_EQ(s.B, c.B);
        EXPECT_EQ(s.AF, c.AF);
    }
}

// The summary takes the structure file only as the analysis does: a field
// outside its range or a frame that does not close makes it unusable, and
// the analysis' check names file, line, value and rule.
TEST(ProjectSummary, RefusesWhatTheAnalysisRefuses) {
    struct Case {
        const char* structure;
        const char* detail;  // empty: usable
    };
    const Case cases[] = {
        {kOneSpan, ""},
        {"75,008.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,160,50,Y,Q,Z0\n",
         "第2个数 8 超出桥交角(轴线间夹角.度)的范围：30 至 150"},
        {"75,090.00,0,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,160,50,Y,Q,Z0\n",
         "第3个数 0 超出正桥实际宽(B)的范围：1000 至 100000"},
        // A haunch longer than half the clear span, 8000 - 2 x 800, less
        // where the one span's cranked slab bars bend past it.
        {"75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n3201,300,0,0,300,100\n150,160,50,Y,Q,Z0\n",
         "第1个数 3201 超出框架边跨顶板梗胁斜长(A1)的范围：150 至 2551"},
        {"75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,0,50,Y,Q,Z0\n",
         "第2个数 0 超出墙构造筋间距的范围：50 至 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.structure);
        TempProject project(1);
        project.Put(".pjs", Crlf(c.structure));
        project.Put(".cl", Crlf(kMaterials));
        const CProjectSummary s;
        const DataFileCheck check = CheckStructDataFile(project.Base(), false);
        EXPECT_EQ(s.m_valid, *c.detail ? 0 : 1);
        EXPECT_NE(check.message.find(c.detail), std::string::npos) << check.message;
        if (!*c.detail) {
            EXPECT_EQ(check.message, "");
        }
    }
}
