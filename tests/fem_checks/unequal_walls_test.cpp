// Both side walls of two unequal spans designed. The frame is no mirror
// image of itself: the wall beside the longer span carries the larger
// moments. The right side wall is designed from its own moments, row by
// row with the side wall's control sections, and one set of side-wall bars
// (E outer face, F inner face) is drawn on both walls, so E and F must cover
// the requirement of each wall, at one diameter and count that each wall's
// elements carry; the middle wall's faces G (left) and H (right) each
// their own. Once only the left side wall was designed: with
// the right span the longer, the right wall's 35 % (8 m + 9 m) to 349 %
// (6 m + 10 m) larger dead-load moments were drawn with the left wall's
// steel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "tests/fem_checks/analysed_project.h"

namespace {

const int kDeadLoad = 2;
const int kMainMoment = 1;   // MY: the moment the wall's vertical bars take

std::string UnequalSpans(int left_mm, int right_mm) {
    return "ZUMJG V5.0\n75,090.00,12000," + std::to_string(left_mm + right_mm) + ",7000\n" +
           "800,900,850,950,800,600,700," + std::to_string(left_mm) + "," + std::to_string(right_mm) +
           ",0,0\n600,200,500,180,400,150,350,140\n100,150,35,Y,MI,Z0\n";
}

}  // namespace

TEST(UnequalSpanWalls, EveryWallsDrawnSteelCoversItsOwnRequirement) {
    struct Case {
        int left_mm, right_mm;
    };
    for (const Case c : {Case{8000, 9000}, Case{9000, 8000}, Case{6000, 10000}, Case{10000, 6000}}) {
        SCOPED_TRACE(std::to_string(c.left_mm) + " + " + std::to_string(c.right_mm) + " mm");
        SampleProject sample;
        sample.structure = UnequalSpans(c.left_mm, c.right_mm);
        AnalysedProject p(2, sample, "", true);
        ASSERT_TRUE(p.completed) << p.host.Error();

        // The right wall's own rows are designed: pairs whose first element
        // lies in the right wall (member 4) at the wall sections' rows.
        std::vector<int> rightRows;
        for (int row : p.model.wallControlSections) {
            const int first = p.Strip(4, row).front();
            std::string pairs;
            ASSERT_TRUE(platform::ReadTextFile("DS12", pairs));
            EXPECT_NE(("\n" + pairs).find("\n" + std::to_string(first) + "\n"), std::string::npos) << "row " << row;
            rightRows.push_back(row);
        }

        std::string report;
        ASSERT_TRUE(platform::ReadTextFile("wdg10", report));
        const std::map<int, std::vector<double>> required = ReportedRequirements(platform::GbkToUtf8(report));
        const std::map<int, std::vector<double>> drawn = DrawnMainAreas(platform::GbkToUtf8(report));
        const std::vector<double> abs = p.Areas(".abs");
        ASSERT_EQ(abs.size(), 58u);
        const double alpha = std::clamp(1.0 + 0.1 * (p.model.fillHeight - 3.0), 1.0, 2.0);
        // ".abs": E1-E3 at 40, F at 43, G at 46, H at 49. The report
        // numbers the sections: 7 top, 5 bottom, the slabs' extra strips,
        // the left wall's three, the middle wall's three, then the right
        // wall's three.
        const int sections = static_cast<int>(required.size());
        ASSERT_GE(sections, 21);
        const int leftWall = sections - 9, middleWall = sections - 6, rightWall = sections - 3;
        for (int r = 0; r < 3; ++r) {
            const std::vector<double>& left = required.at(leftWall + 1 + r);
            const std::vector<double>& middle = required.at(middleWall + 1 + r);
            const std::vector<double>& right = required.at(rightWall + 1 + r);
            // Face 1 of the right wall is its inner face (towards the left
            // end), face 2 its outer face.
            EXPECT_GE(abs[40 + r] + 1, alpha * left[0]) << "E" << r + 1 << ", left wall";
            EXPECT_GE(abs[40 + r] + 1, alpha * right[1]) << "E" << r + 1 << ", right wall";
            EXPECT_GE(abs[43 + r] + 1, alpha * left[1]) << "F" << r + 1 << ", left wall";
            EXPECT_GE(abs[43 + r] + 1, alpha * right[0]) << "F" << r + 1 << ", right wall";
            EXPECT_GE(abs[46 + r] + 1, alpha * middle[0]) << "G" << r + 1;
            EXPECT_GE(abs[49 + r] + 1, alpha * middle[1]) << "H" << r + 1;
            ASSERT_EQ(drawn.count(leftWall + 1 + r), 1u);
            const std::vector<double>& face = drawn.at(leftWall + 1 + r);
            EXPECT_GE(face[0] + 0.01, std::max(left[0], right[1])) << "E" << r + 1;
            EXPECT_GE(face[1] + 0.01, std::max(left[1], right[0])) << "F" << r + 1;
            EXPECT_NEAR(abs[40 + r], alpha * face[0], 1.0) << "E" << r + 1;
            EXPECT_NEAR(abs[43 + r], alpha * face[1], 1.0) << "F" << r + 1;
        }

        // The wall beside the longer span carries the larger dead-load
        // moment at its top row; where that is the right wall, it sets the
        // outer face's steel there (8 m + 9 m: as many bars as the left).
        const int top = p.model.wallControlSections.front();
        const double leftMoment = std::fabs(p.StripMean(kDeadLoad, 2, top, kMainMoment));
        const double rightMoment = std::fabs(p.StripMean(kDeadLoad, 4, top, kMainMoment));
        if (c.right_mm > c.left_mm) {
            EXPECT_GT(rightMoment, leftMoment);
            EXPECT_GE(required.at(rightWall + 1)[1], required.at(leftWall + 1)[0]);
        } else {
            EXPECT_LT(rightMoment, leftMoment);
        }
    }
}
