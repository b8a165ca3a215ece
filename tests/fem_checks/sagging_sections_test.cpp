// Every span designed where it sags most. For every span layout and mesh
// the dead load's moments along each slab are taken from the analysis,
// strip by strip; in every span the largest sagging moment (the lower face
// of the top slab, the upper face of the bottom slab in tension) must be
// met within 1 % by a strip whose forces the design takes: the first
// element of an output pair, or for a symmetric frame its mirror image, the
// pair's second. Two unequal spans are no mirror images: each span counts
// only with its own strips. And the steel of the span's mid-span section
// covers every strip designed for its sagging. Once the right span of
// 8 m + 9 m and the middle spans of four spans were never designed there
// (34 % and 15 % more dead-load moment than any designed strip), and later
// strips chosen by a rule of the strip count missed the peak by 3 to 7 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_codec.h"
#include "tests/fem_checks/analysed_project.h"

namespace {

const int kDeadLoad = 2;
const int kMainMoment = 1;   // MY, positive with the upper face in tension

std::string UnequalSpans(int left_mm, int right_mm) {
    return "ZUMJG V5.0\n75,090.00,12000," + std::to_string(left_mm + right_mm) + ",7000\n" +
           "800,900,850,950,800,600,700," + std::to_string(left_mm) + "," + std::to_string(right_mm) +
           ",0,0\n600,200,500,180,400,150,350,140\n100,150,35,Y,MI,Z0\n";
}

struct Layout {
    const char* name;
    int spans;
    std::string structure;
    bool unequal;
};

// The strips of each slab (0 top, 1 bottom) that the design takes, as
// designed and as mirror images.
struct DesignedStrips {
    std::set<int> own[2], mirror[2];
};

DesignedStrips ReadDesignedStrips(const AnalysedProject& p) {
    std::map<int, std::pair<int, int>> stripOf;   // element -> member, strip
    for (int member = 0; member < 2; ++member)
        for (size_t k = 0; k < p.model.members[member].strips.size(); ++k)
            for (int e : p.Strip(member, static_cast<int>(k))) stripOf[e] = {member, static_cast<int>(k)};
    DesignedStrips designed;
    FILE* f = std::fopen("DS12", "r");
    EXPECT_NE(f, nullptr);
    if (!f) return designed;
    int first = 0, groups = 0, nodes = 0, elements = 0, pairs = 0, slabPairs = 0, positions = 0;
    EXPECT_EQ(std::fscanf(f, "%d,%d,%d,%d,%d,%d,%d", &first, &groups, &nodes, &elements, &pairs, &slabPairs,
                          &positions),
              7);
    for (int k = 1; k <= pairs; ++k) {
        int ip = 0, jp = 0;
        if (std::fscanf(f, "%d %d", &ip, &jp) != 2) break;
        if (k > slabPairs) continue;
        EXPECT_TRUE(stripOf.count(ip) && stripOf.count(jp)) << "pair " << k;
        designed.own[stripOf[ip].first].insert(stripOf[ip].second);
        designed.mirror[stripOf[jp].first].insert(stripOf[jp].second);
    }
    std::fclose(f);
    return designed;
}

}  // namespace

class SaggingSections : public testing::TestWithParam<std::string> {};

TEST_P(SaggingSections, EverySpanIsDesignedWhereItSagsMost) {
    const std::string divisions = GetParam();
    const Layout layouts[] = {
        {"one span", 1, PlainStructure(1), false},
        {"two equal spans", 2, PlainStructure(2), false},
        {"two spans, the right one longer", 2, UnequalSpans(8000, 9000), true},
        {"two spans, the left one longer", 2, UnequalSpans(9000, 8000), true},
        {"two spans, 6 m and 10 m", 2, UnequalSpans(6000, 10000), true},
        {"three spans", 3, PlainStructure(3), false},
        {"four spans", 4, PlainStructure(4), false},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(std::string(layout.name) + ", divisions " + divisions);
        SampleProject sample;
        sample.structure = layout.structure;
        AnalysedProject p(layout.spans, sample, divisions, layout.unequal);
        ASSERT_TRUE(p.completed) << p.host.Error();
        const DesignedStrips designed = ReadDesignedStrips(p);

        int first = 0;
        for (int span = 0; span < layout.spans; ++span) {
            const int strips = p.model.spanDivisions[span];
            for (int member = 0; member < 2; ++member) {
                // Sagging: the top slab's lower face, the bottom slab's
                // upper face (pressed up by the soil) in tension.
                const double sign = member == 0 ? -1.0 : 1.0;
                std::vector<double> sagging(strips);
                int peak = 0;
                for (int k = 0; k < strips; ++k) {
                    sagging[k] = sign * p.StripMean(kDeadLoad, member, first + k, kMainMoment);
                    if (sagging[k] > sagging[peak]) peak = k;
                }
                ASSERT_GT(sagging[peak], 0);
                double best = 0;
                for (int k = 0; k < strips; ++k) {
                    const bool own = designed.own[member].count(first + k) > 0;
                    const bool mirror = !layout.unequal && designed.mirror[member].count(first + k) > 0;
                    if (own || mirror) best = std::max(best, sagging[k]);
                }
                EXPECT_GE(best, 0.99 * sagging[peak])
                    << (member == 0 ? "top" : "bottom") << " slab, span " << span + 1 << ": largest sagging "
                    << sagging[peak] << " t.m/m on strip " << first + peak;
            }
            first += strips;
        }

        // Each strip designed for a span's sagging is counted with the
        // span's mid-span section, as the report says: that section's
        // sagging-face steel covers it.
        std::string report;
        ASSERT_TRUE(platform::ReadTextFile("wdg10", report));
        report = platform::GbkToUtf8(report);
        const std::map<int, std::vector<double>> required = ReportedRequirements(report);
        const std::vector<double> areas = p.Areas(".abs");
        ASSERT_EQ(areas.size(), 58u);
        const double alpha = std::clamp(1.0 + 0.1 * (p.model.fillHeight - 3.0), 1.0, 2.0);
        const int top = p.model.topControlCount;
        int counted = 0;
        std::istringstream lines(report);
        std::string line;
        while (std::getline(lines, line)) {
            int extra = 0, strip = 0, target = 0;
            char slab[16] = {}, face[16] = {};
            if (std::sscanf(line.c_str(), "第%d个控制截面为%6s第%d排单元，其%6s计入第%d个控制截面", &extra, slab, &strip,
                            face, &target) != 5)
                continue;
            ++counted;
            const bool topSlab = std::string(slab) == "顶板";
            // ".abs": top slab faces 1 and 2 at 0 and 12, bottom slab at 24 and 32.
            const double drawn = topSlab ? areas[12 + target - 1] : areas[24 + target - top - 1];
            const double own = required.at(extra)[topSlab ? 1 : 0];
            EXPECT_GE(drawn + 1, alpha * own) << line;
        }
        EXPECT_GT(counted, 0);

        // The mid-span steel stresses of both spans of two spans reach the
        // deflection and crack check when the spans differ.
        std::string stresses;
        ASSERT_TRUE(platform::ReadTextFile(g_projectBasePath + ".cbs", stresses));
        double edge = 0, other = 0;
        ASSERT_EQ(std::sscanf(stresses.c_str(), "%lf, %lf,", &edge, &other), 2);
        EXPECT_GT(edge, 0);
        if (layout.spans >= 3 || layout.unequal) EXPECT_GT(other, 0);
        else EXPECT_EQ(other, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Meshes, SaggingSections,
                         testing::Values("4,5,8,8", "4,5,10,10", "4,5,9,11", "4,6,12,8", "6,5,9,9"));

// A frame of two unequal spans and its mirror image need the same steel at
// mid-span (top slab B4, bottom slab C3), and each span's mid-span stress
// reaches ".cbs", whichever side the longer span stands. Once the frame with the longer span on the right
// got the shorter span's mid-span steel.
TEST(SaggingSections, MirroredUnequalSpansNeedTheSameMidSpanSteel) {
    struct Result {
        double topLower4, bottomUpper3, left, right;
    };
    auto analyse = [](int left_mm, int right_mm) {
        SampleProject sample;
        sample.structure = UnequalSpans(left_mm, right_mm);
        AnalysedProject p(2, sample, "", true);
        EXPECT_TRUE(p.completed) << p.host.Error();
        const std::vector<double> areas = p.Areas(".abs");
        EXPECT_EQ(areas.size(), 58u);
        std::string stresses;
        EXPECT_TRUE(platform::ReadTextFile(g_projectBasePath + ".cbs", stresses));
        Result r{};
        std::sscanf(stresses.c_str(), "%lf, %lf,", &r.left, &r.right);
        if (areas.size() == 58u) {
            r.topLower4 = areas[12 + 3];
            r.bottomUpper3 = areas[24 + 2];
        }
        return r;
    };
    const Result rightLonger = analyse(8000, 9000);
    const Result leftLonger = analyse(9000, 8000);
    EXPECT_NEAR(rightLonger.topLower4, leftLonger.topLower4, 0.05 * leftLonger.topLower4);
    EXPECT_NEAR(rightLonger.bottomUpper3, leftLonger.bottomUpper3, 0.05 * leftLonger.bottomUpper3);
    // The stress is that of the lightest bars the design accepts, near the
    // allowable one in either span; it must be there for both.
    for (const Result& r : {rightLonger, leftLonger}) {
        EXPECT_GT(r.left, 0);
        EXPECT_GT(r.right, 0);
    }
}
