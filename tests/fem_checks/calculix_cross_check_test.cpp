// The analysis against an independent solver: CalculiX solves zum's own
// mesh of the sample frame of one and of three spans, each element divided
// 3 x 3, under the dead load, the earth pressure and the shrinkage formed
// by their formulas, and the width-averaged moments at the control sections
// (every wall's among them) agree with the element forces of the analysis
// ("dgrw3") to 2 % of the case's largest moment. ccx solves on one thread
// whatever the environment of the test asks, so that a test run with one
// test per processor does not run many ccx threads on each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/project_globals.h"
#include "platform/text_file.h"
#include "tests/fem_checks/analysed_project.h"
#include "tests/fem_checks/calculix_loads.h"
#include "tests/fem_checks/calculix_model.h"

namespace {

struct Section {
    const char* name;
    int member, strip;
};

// The width-averaged moment My of every section's strip, the analysis's
// under a load case against CalculiX's last solution: within 2 % of the
// case's largest moment.
void ExpectTheSameStripMoments(const AnalysedProject& p, const CalculixModel& ccx, const std::vector<Section>& sections,
                               int loadCase) {
    std::vector<double> zum, independent;
    double largest = 0.0;
    for (const Section& s : sections) {
        const std::vector<int> strip = p.Strip(s.member, s.strip);
        double mean = 0.0;
        for (int e : strip) mean += ccx.My(e) / strip.size();
        zum.push_back(p.StripMean(loadCase, s.member, s.strip, 1));
        independent.push_back(mean);
        largest = std::max(largest, std::fabs(mean));
    }
    ASSERT_GT(largest, 1.0);
    for (size_t i = 0; i < sections.size(); ++i)
        EXPECT_NEAR(zum[i], independent[i], 0.02 * largest)
            << sections[i].name << " " << sections[i].member << " strip " << sections[i].strip << ": zum " << zum[i]
            << ", CalculiX " << independent[i];
}

// An environment variable set for the life of the object, then put back.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        m_had = std::getenv(name) != nullptr;
        setenv(name, value, 1);
    }
    ~EnvironmentSetting() {
        if (m_had)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name, m_old;
    bool m_had = false;
};

// The thread counts ccx reports in its log ("Using up to 8 cpu(s) for ...").
std::vector<int> ThreadCounts(const std::string& log) {
    std::vector<int> counts;
    std::istringstream in(log);
    std::string line;
    int n = 0;
    while (std::getline(in, line))
        if (std::sscanf(line.c_str(), " Using up to %d cpu(s)", &n) == 1) counts.push_back(n);
    return counts;
}

}  // namespace

class CalculixCrossCheck : public testing::TestWithParam<int> {};

TEST_P(CalculixCrossCheck, ControlSectionMomentsOfTheSampleFrame) {
    const int spans = GetParam();
    SampleProject sample;
    sample.structure = PlainStructure(spans);
    AnalysedProject p(spans, sample);
    ASSERT_TRUE(p.completed) << p.host.Error();
    CalculixModel ccx(p.model, 3);
    // An environment that would give ccx eight threads.
    const EnvironmentSetting threads("OMP_NUM_THREADS", "8");

    std::vector<Section> sections;
    for (int k : p.model.topControlSections) sections.push_back({"top slab", 0, k});
    for (int k : p.model.bottomControlSections) sections.push_back({"bottom slab", 1, k});
    for (int wall = 0; wall <= spans; ++wall)
        for (int k : p.model.wallControlSections) sections.push_back({"wall", 2 + wall, k});

    struct Case {
        int loadCase;
        const char* name;
    };
    for (const Case c : {Case{2, "dead load"}, Case{3, "earth pressure"}, Case{4, "shrinkage"}}) {
        SCOPED_TRACE(c.name);
        ApplyLoadCase(c.loadCase, p, ccx);
        const std::string job = "case" + std::to_string(c.loadCase);
        ASSERT_TRUE(ccx.Solve(job)) << ccx.Error();
        std::string log;
        ASSERT_TRUE(platform::ReadBinaryFile(job + ".log", log));
        const std::vector<int> counts = ThreadCounts(log);
        EXPECT_FALSE(counts.empty()) << log;
        for (int n : counts) EXPECT_EQ(n, 1) << log;

        ExpectTheSameStripMoments(p, ccx, sections, c.loadCase);
    }
}

INSTANTIATE_TEST_SUITE_P(OneAndThreeSpans, CalculixCrossCheck, testing::Values(1, 3));

// The road under the bottom slab of two spans, each span a load case of its
// own: each case's width-averaged moments at the bottom slab's and the
// walls' control sections against CalculiX loaded on that span alone.
TEST(CalculixCrossCheck, EachSpansTrafficOfTheTwoSpanFrame) {
    SampleProject sample;
    sample.structure = PlainStructure(2);
    AnalysedProject p(2, sample);
    ASSERT_TRUE(p.completed) << p.host.Error();
    CalculixModel ccx(p.model, 3);
    // "DS6": the counts and intensities, then the elements of each span in
    // the order of the cases, right span first.
    const std::vector<double> ds6 = WorkFileNumbers("DS6");
    ASSERT_GE(ds6.size(), 4u);
    const int middle = static_cast<int>(ds6[0]), total = static_cast<int>(ds6[3]);
    ASSERT_EQ(static_cast<int>(ds6.size()), 4 + total);
    const std::vector<int> cases = p.model.BottomTrafficCases();
    ASSERT_EQ(cases.size(), 2u);
    std::vector<Section> sections;
    for (int k : p.model.bottomControlSections) sections.push_back({"bottom slab", 1, k});
    for (int wall = 0; wall <= 2; ++wall)
        for (int k : p.model.wallControlSections) sections.push_back({"wall", 2 + wall, k});
    for (size_t span = 0; span < cases.size(); ++span) {
        SCOPED_TRACE("case " + std::to_string(cases[span]));
        const int first = span == 0 ? 0 : middle, last = span == 0 ? middle : total;
        // The analysis's pressure is negative downward; CalculiX's pushes
        // a slab down when positive.
        for (int i = first; i < last; ++i)
            ccx.AddPressure(static_cast<int>(ds6[4 + i]), span == 0 ? -ds6[1] : -ds6[2]);
        ASSERT_TRUE(ccx.Solve("traffic" + std::to_string(span))) << ccx.Error();
        ExpectTheSameStripMoments(p, ccx, sections, cases[span]);
    }
}

// The mesh undivided, one shell a plate element: CalculiX takes the soil
// springs of every node, a spring of a whole-number stiffness too (written
// without its point, ccx takes it for no spring data and gives no result).
TEST(CalculixCrossCheck, TheUndividedMeshSolves) {
    SampleProject sample;
    sample.structure = PlainStructure(4);
    AnalysedProject p(4, sample);
    ASSERT_TRUE(p.completed) << p.host.Error();
    CalculixModel ccx(p.model, 1);
    ApplyLoadCase(2, p, ccx);
    ASSERT_TRUE(ccx.Solve("undivided")) << ccx.Error();
    const std::vector<int> strip = p.Strip(1, p.model.bottomControlSections.front());
    double mean = 0.0;
    for (int e : strip) mean += ccx.My(e) / strip.size();
    EXPECT_NE(mean, 0.0);
}
