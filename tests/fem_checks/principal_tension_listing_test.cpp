// The list of faces whose principal tension passes an allowable, on whole
// projects: one line per element strip and face. The strips designed
// besides the control sections (each span's middle region) include strips
// that are control sections too; such a strip is listed once, with its
// control section, and an extra strip only by the face its design counts
// (the sagging face: the top slab's lower face, the bottom slab's upper
// face). Once the one-span sample listed the top slab's strip 3 twice, and
// the extra strips' hogging faces, which their design does not use; and two
// unequal spans designed and listed the right span's middle strips twice,
// as sagging strips and as the sections of the right span. The
// allowable without shear bars is lowered here so that most faces are
// listed.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_codec.h"
#include "tests/fem_checks/analysed_project.h"

namespace {

struct Extra {
    int member;   // 0 top slab, 1 bottom slab, 2 a wall
    int strip;    // 0-based
    std::string face;   // the face counted, "上缘" or "下缘"; empty for both
};

struct Listed {
    int section;
    std::string face;   // "上缘/墙外侧" or "下缘/墙内侧"
    double tension, allowable;
};

std::string Report() {
    std::string gbk;
    platform::ReadTextFile("wdg10", gbk);
    return platform::GbkToUtf8(gbk);
}

}  // namespace

TEST(PrincipalTensionListing, OneLinePerStripAndFace) {
    struct Frame {
        int spans;
        bool unequal;
    };
    for (const Frame frame : {Frame{1, false}, Frame{2, false}, Frame{2, true}, Frame{3, false}}) {
        const int spans = frame.spans;
        SCOPED_TRACE(testing::Message() << spans << " spans" << (frame.unequal ? ", unequal" : ""));
        SampleProject sample;
        // Two unequal spans of 6 m and 10 m, slabs and walls of their own.
        sample.structure = frame.unequal ? "ZUMJG V5.0\n75,090.00,12000,16000,7000\n"
                                           "800,900,700,800,800,600,700,6000,10000,0,0\n"
                                           "600,200,500,180,400,150,350,140\n100,150,35,Y,MI,Z0\n"
                                         : PlainStructure(spans);
        // [σtp1] 0.5 kg/cm² (0.05 MPa) instead of 8.3.
        sample.materials =
            "2000.000000,3300000.000000,0.200000,0.950000,0.267000\n"
            "4.600000,1.460000,1800.000000,118.000000,0.500000\n"
            "4.200000,22.500000,15.000000,1.400000,15.000000,1.000000\n";
        AnalysedProject p(spans, sample, "", frame.unequal);
        ASSERT_TRUE(p.completed) << p.host.Error();
        const std::string report = Report();
        std::istringstream in(report);
        std::string line;
        std::map<int, Extra> extras;
        std::vector<Listed> listed;
        bool listing = false;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            int number = 0, strip = 0, with = 0;
            char member[64] = {}, face[64] = {};
            if (std::sscanf(line.c_str(), "第%d个控制截面为%63[^第]第%d排单元，其%63[^计]计入第%d个控制截面", &number,
                            member, &strip, face, &with) == 5) {
                const std::string m = member, f = face;
                // "上缘、下缘" (or a wall's two faces) counts both.
                const bool both = f.find("、") != std::string::npos;
                extras[number] = {m == "顶板" ? 0 : m == "底板" ? 1 : 2, strip - 1,
                                  both                         ? ""
                                  : f.rfind("上缘", 0) == 0   ? "上缘"
                                  : f.rfind("下缘", 0) == 0   ? "下缘"
                                                               : ""};
            }
            if (line.rfind("主拉应力超过容许应力的控制截面", 0) == 0) listing = true;
            Listed l{};
            char faceName[64] = {};
            if (listing && std::sscanf(line.c_str(), "第%d个控制截面%63s 主拉应力 %lf MPa > %*s %lf MPa", &l.section,
                                       faceName, &l.tension, &l.allowable) == 4) {
                l.face = faceName;
                listed.push_back(l);
            }
        }
        ASSERT_FALSE(extras.empty());
        ASSERT_GT(listed.size(), 10u);
        // The control sections' strips of each slab.
        std::set<std::pair<int, int>> controlStrips;
        for (int s : p.model.topControlSections) controlStrips.insert({0, s});
        for (int s : p.model.bottomControlSections) controlStrips.insert({1, s});

        // Each slab strip is listed once a face, whatever number it is
        // designed under.
        const int slabControls = p.model.topControlCount + p.model.bottomControlCount;
        auto slabStrip = [&](int section) -> std::pair<int, int> {
            if (section <= p.model.topControlCount) return {0, p.model.topControlSections[section - 1]};
            if (section <= slabControls) return {1, p.model.bottomControlSections[section - p.model.topControlCount - 1]};
            const auto e = extras.find(section);
            if (e != extras.end() && e->second.member < 2) return {e->second.member, e->second.strip};
            return {-1, section};
        };
        std::set<std::pair<int, std::string>> seen;
        std::set<std::pair<std::pair<int, int>, std::string>> seenStrips;
        int extrasListed = 0;
        for (const Listed& l : listed) {
            SCOPED_TRACE(testing::Message() << "section " << l.section << " " << l.face);
            EXPECT_TRUE(seen.insert({l.section, l.face}).second);
            EXPECT_TRUE(seenStrips.insert({slabStrip(l.section), l.face}).second);
            EXPECT_GT(l.tension, l.allowable);
            const auto e = extras.find(l.section);
            if (e == extras.end()) continue;
            ++extrasListed;
            EXPECT_EQ(controlStrips.count({e->second.member, e->second.strip}), 0u);
            if (!e->second.face.empty()) {
                EXPECT_EQ(l.face.rfind(e->second.face, 0), 0u);
            }
        }
        // Extra strips that are no control section are listed.
        EXPECT_GT(extrasListed, 0);
    }
}

// Two unequal spans of 10 m and 6 m under a double line, the slabs of the
// 10 m span the thinner: the top slab at section 5 needs no more than the
// least steel, which its principal tension is worked out with. Once the
// listing gave the one bar of the first trial count, 3.09 MPa beyond the
// allowable with shear bars (2.25), and told the engineer to thicken a
// slab that needs shear bars only.
TEST(PrincipalTensionListing, TheLeastSteelNeedsShearBarsOnly) {
    SampleProject sample;
    sample.structure = "ZUMJG V5.0\n75,090.00,11000,16000,6200\n650,750,700,800,700,600,700,10000,6000,0,0\n"
                       "500,250,500,250,0,0,0,0\n100,100,40,Y,Q,Z0\n";
    sample.topLoads = "1,2,1,2,2,1.62,1,2,1,2,0.00,0.00,0.00\n";
    sample.bottomLoads = "1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n2.58,0.00\n0,0.00,0,0.00\n";
    AnalysedProject p(2, sample, "", true);
    ASSERT_TRUE(p.completed) << p.host.Error();
    ASSERT_EQ(p.model.loadingCase, 2);
    const std::string report = Report();
    const size_t listing = report.find("主拉应力超过容许应力的控制截面");
    ASSERT_NE(listing, std::string::npos);
    const std::string lines = report.substr(listing);
    EXPECT_EQ(lines.find("有箍筋、斜筋主拉力容许应力"), std::string::npos) << lines;
    double tension = 0.0;
    const size_t at = lines.find("第5个控制截面上缘");
    ASSERT_NE(at, std::string::npos) << lines;
    ASSERT_EQ(std::sscanf(lines.c_str() + at, "第5个控制截面上缘/墙外侧 主拉应力 %lf MPa", &tension), 1);
    EXPECT_GT(tension, 0.83);
    EXPECT_LT(tension, 2.25);
}
