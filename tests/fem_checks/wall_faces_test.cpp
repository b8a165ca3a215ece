// Which face of a wall the design calls face 1. In a one-span box under its
// dead load the corners hog: the outer faces of slab and wall are in tension
// there, and at a rigid corner the slab's and the wall's moments are equal.
// The top slab's face 1 is its upper (outer) face, the bottom slab's face 2
// its lower (outer) face; a positive moment pulls face 1 of any element. So
// the wall's face 1 is its outer face when its corner moments are positive.
// The report, the steel-area sheet and the envelope drawing (face 1 drawn
// outside the left wall) must all say so; the report once called face 1 the
// inner side of a wall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/text_codec.h"
#include "resources/resources.h"
#include "tests/fem_checks/analysed_project.h"

namespace {

const int kDeadLoad = 2;
const int kMainMoment = 1;   // MY: the moment the slab's span bars and the wall's vertical bars take

// The moment at a member's end, extrapolated from the two strips next to it.
double EndMoment(const AnalysedProject& p, int member, int endStrip, int nextStrip) {
    return 1.5 * p.StripMean(kDeadLoad, member, endStrip, kMainMoment) -
           0.5 * p.StripMean(kDeadLoad, member, nextStrip, kMainMoment);
}

}  // namespace

TEST(WallFaces, FaceOneOfASideWallIsItsOuterFace) {
    AnalysedProject p(1, SampleProject());
    ASSERT_TRUE(p.completed) << p.host.Error();
    const int S = static_cast<int>(p.model.members[0].strips.size());
    const int w = p.model.wallDivisions;
    const double topSlab = EndMoment(p, 0, 0, 1);           // left end of the top slab
    const double bottomSlab = EndMoment(p, 1, 0, 1);        // left end of the bottom slab
    const double leftTop = EndMoment(p, 2, 0, 1);           // strips count from a wall's top
    const double leftBottom = EndMoment(p, 2, w - 1, w - 2);
    const double rightTop = EndMoment(p, 3, 0, 1);
    const double rightSlab = EndMoment(p, 0, S - 1, S - 2);
    // Hogging corners: upper face of the top slab, lower face of the bottom
    // slab in tension.
    ASSERT_GT(topSlab, 0);
    ASSERT_LT(bottomSlab, 0);
    // Equal moments at the rigid corners (to the extrapolation), pulling
    // face 1 of the left wall: its outer face. The right wall is the left
    // one turned round: its face 1 is its inner face.
    EXPECT_NEAR(leftTop, topSlab, 0.25 * topSlab);
    EXPECT_NEAR(leftBottom, -bottomSlab, 0.25 * -bottomSlab);
    EXPECT_NEAR(rightTop, -rightSlab, 0.25 * rightSlab);

    // The design takes the left walls' elements first in every pair, so its
    // face 1 of a wall is the outer face: the report says so.
    std::string report;
    ASSERT_TRUE(platform::ReadTextFile("wdg10", report));
    report = platform::GbkToUtf8(report);
    EXPECT_NE(report.find("上缘/墙外侧,绕X轴方向弯距AM="), std::string::npos);
    EXPECT_NE(report.find("下缘/墙内侧,绕X轴方向弯距AM="), std::string::npos);
    EXPECT_EQ(report.find("上缘/墙内侧"), std::string::npos);

    // The steel-area sheet's wall page: E (face 1 of the side wall) the
    // outer side, F the inner side.
    zum::resources::InstallResources();
    const platform::DialogTemplate* page = platform::FindDialogTemplate(133);
    ASSERT_NE(page, nullptr);
    std::string group;
    for (const platform::ControlTemplate& c : page->controls) {
        if (c.text == "E1-1") {
            EXPECT_EQ(group, "边墙外侧");
        }
        if (c.text == "F1-1") {
            EXPECT_EQ(group, "边墙内侧");
        }
        if (c.kind == platform::ControlKind::GroupBox) group = c.text;
    }
}
