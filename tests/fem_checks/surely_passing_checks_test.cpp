// Stage 10 lets a distribution layer's force through without analysing it
// where its stresses at the count are surely within their limits. On whole
// frames that must design exactly what the full check designs: the report
// "wdg10" (every column's stresses, counts and areas, every raised count
// with its forces), the areas of ".abs" and ".bbs", the mid-span stresses
// of ".cbs" and the envelope files, byte for byte. The frames are those the
// design was checked on besides the five examples (whose analysis files
// the fixture holds as the full check made them): one span; two equal spans
// square and at 120 degrees; three and four spans with the side spans'
// road loaded; two unequal spans 9 + 8 and 6 + 10 and their mirror images,
// on a single and a double line; 16 + 6 and its mirror image on a double
// line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/text_file.h"
#include "tests/fem_checks/analysed_project.h"
#include "tests/fem_checks/unequal_frame.h"

namespace {

struct Frame {
    const char* name;
    int spans;
    bool unequal;
    SampleProject sample;
};
void PrintTo(const Frame& frame, std::ostream* os) { *os << frame.name; }

SampleProject Plain(int spans, const std::string& skew, const std::string& bottomLoads = "") {
    SampleProject sample;
    sample.structure = PlainStructure(spans, skew);
    if (!bottomLoads.empty()) sample.bottomLoads = bottomLoads;
    return sample;
}

// The middle spans' road at 1.71 t/m2 and the side spans' at 0.68, as the
// examples load them.
const char* const kEverySpanLoaded =
    "1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n1.71,0.68\n0,0.00,0,0.00\n";

const UnequalFrame kNineEight{9000, 8000, 700, 800, 650, 750, 700, 700, 500, 250, 500, 250, 0, 0, 0, 0};
const UnequalFrame kSixTen{6000, 10000, 700, 800, 650, 750, 700, 800, 600, 200, 500, 180, 400, 150, 350, 140};
const UnequalFrame kSixteenSix{16000, 6000, 1000, 1100, 700, 800, 1000, 700, 800, 300, 500, 200, 500, 200, 150, 120};

std::vector<std::string> ResultFiles() {
    std::vector<std::string> texts;
    for (const std::string& path : {std::string("wdg10"), std::string("dgaga.abs"), std::string("dgagb.abs"),
                                    g_projectBasePath + ".abs", g_projectBasePath + ".bbs",
                                    g_projectBasePath + ".cbs"}) {
        std::string text;
        EXPECT_TRUE(platform::ReadBinaryFile(path, text)) << path;
        texts.push_back(text);
    }
    return texts;
}

class SurelyPassingChecks : public testing::TestWithParam<Frame> {};

}  // namespace

TEST_P(SurelyPassingChecks, DesignTheSameAsTheFullCheck) {
    const Frame& frame = GetParam();
    AnalysedProject p(frame.spans, frame.sample, "", frame.unequal);
    ASSERT_TRUE(p.completed) << p.host.Error();
    const std::vector<std::string> spared = ResultFiles();
    ASSERT_GT(spared[0].size(), 10000u);
    p.model.fullSectionChecks = true;
    ASSERT_EQ(p.model.DesignControlSections(), 1);
    const std::vector<std::string> full = ResultFiles();
    const char* const names[] = {"wdg10", "dgaga.abs", "dgagb.abs", ".abs", ".bbs", ".cbs"};
    for (size_t i = 0; i < full.size(); ++i) EXPECT_TRUE(spared[i] == full[i]) << names[i] << " differs";
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SurelyPassingChecks,
    testing::Values(Frame{"OneSpan", 1, false, Plain(1, "090.00")},
                    Frame{"TwoSpans", 2, false, Plain(2, "090.00")},
                    Frame{"TwoSpansAt120", 2, false, Plain(2, "120.00")},
                    Frame{"ThreeSpans", 3, false, Plain(3, "090.00", kEverySpanLoaded)},
                    Frame{"FourSpans", 4, false, Plain(4, "090.00", kEverySpanLoaded)},
                    Frame{"NineEight", 2, true, MirrorSample(kNineEight, false, false)},
                    Frame{"EightNine", 2, true, MirrorSample(kNineEight, true, false)},
                    Frame{"NineEightDouble", 2, true, MirrorSample(kNineEight, false, true)},
                    Frame{"EightNineDouble", 2, true, MirrorSample(kNineEight, true, true)},
                    Frame{"SixTen", 2, true, MirrorSample(kSixTen, false, false)},
                    Frame{"TenSix", 2, true, MirrorSample(kSixTen, true, false)},
                    Frame{"SixTenDouble", 2, true, MirrorSample(kSixTen, false, true)},
                    Frame{"TenSixDouble", 2, true, MirrorSample(kSixTen, true, true)},
                    Frame{"SixteenSixDouble", 2, true, MirrorSample(kSixteenSix, false, true)},
                    Frame{"SixSixteenDouble", 2, true, MirrorSample(kSixteenSix, true, true)}),
    [](const testing::TestParamInfo<Frame>& info) { return std::string(info.param.name); });
