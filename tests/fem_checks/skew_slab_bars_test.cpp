// The slab bars of a skew frame against an independent solver: CalculiX
// solves zum's own mesh of the one-span sample frame at 60 and 75 degrees,
// each element divided 3 x 3, under the dead load, the earth pressure and
// the shrinkage. At every slab control section, the bars that the
// control-section design gives it from the analysis's records (main bars
// m_mm +- |m_dm|, distribution bars m_dd +- |m_dm|, each as much as the
// section's most demanding element asks), laid where the drawings lay them,
// carry the shell model's normal moment in every direction within 2 % of
// the case's largest principal moment, for each of the three slab
// arrangements. (The old skew rule fell short by 1 to 39 %.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "tests/fem_checks/analysed_project.h"
#include "tests/fem_checks/calculix_loads.h"
#include "tests/fem_checks/calculix_model.h"

namespace {

// Where the drawings lay the slab bars, in the slab's axes (x along the
// walls, y square to them; the spans run along b = (sin d, cos d)).
struct Arrangement {
    const char* code;
    double main[2];
    double distribution[2];
};

Arrangement Bars(const std::string& code, double skewDeviation) {
    const double d = skewDeviation * g_pi / 180.0, s = std::sin(d), c = std::cos(d);
    if (code == "Z0") return {"Z0", {0, 1}, {1, 0}};     // square to and along the walls
    if (code == "ZH") return {"ZH", {s, c}, {c, -s}};    // along the skew span and square to it
    return {"XE", {s, c}, {1, 0}};                       // along the skew span and along the walls
}

// The sample's structure file with its crossing angle and arrangement.
std::string Structure(const std::string& angle, const std::string& code) {
    std::string text = PlainStructure(1, angle);
    text.replace(text.rfind("Z0"), 2, code);
    return text;
}

double NormalMoment(double mx, double my, double mxy, const double* n) {
    return mx * n[0] * n[0] + my * n[1] * n[1] + 2 * mxy * n[0] * n[1];
}

}  // namespace

class SkewSlabBars : public testing::TestWithParam<const char*> {};

TEST_P(SkewSlabBars, DesignMomentsCarryTheShellModelsMomentsInEveryDirection) {
    const std::string angle = GetParam();
    const char* const codes[] = {"Z0", "ZH", "XE"};

    // The shell model depends on the geometry alone: solved once, from the
    // first arrangement's mesh, for the three cases.
    struct Solution {
        int loadCase;
        std::vector<double> mx, my, mxy;   // by analysis element
        double largest = 0.0;              // largest principal moment of the slabs' control sections
    };
    std::vector<Solution> solutions;
    struct Section {
        std::string name;
        std::vector<int> elements;   // across the width
    };
    std::vector<Section> sections;
    std::vector<int> elements;   // the slab elements of the control sections
    {
        SampleProject sample;
        sample.structure = Structure(angle, codes[0]);
        AnalysedProject p(1, sample);
        ASSERT_TRUE(p.completed) << p.host.Error();
        ASSERT_GT(p.model.skewDeviation, 10.0);
        for (int k : p.model.topControlSections)
            sections.push_back({"top slab strip " + std::to_string(k), p.Strip(0, k)});
        for (int k : p.model.bottomControlSections)
            sections.push_back({"bottom slab strip " + std::to_string(k), p.Strip(1, k)});
        for (const Section& section : sections)
            elements.insert(elements.end(), section.elements.begin(), section.elements.end());
        CalculixModel ccx(p.model, 3);
        for (int loadCase : {2, 3, 4}) {
            ApplyLoadCase(loadCase, p, ccx);
            ASSERT_TRUE(ccx.Solve("case" + std::to_string(loadCase))) << ccx.Error();
            Solution s{loadCase, {}, {}, {}};
            const size_t count = ccx.Elements().size();
            s.mx.assign(count, 0.0);
            s.my.assign(count, 0.0);
            s.mxy.assign(count, 0.0);
            for (int e : elements) {
                s.mx[e] = ccx.Mx(e);
                s.my[e] = ccx.My(e);
                s.mxy[e] = ccx.Mxy(e);
                const double radius = std::hypot((s.mx[e] - s.my[e]) / 2, s.mxy[e]);
                s.largest = std::max(s.largest, std::fabs((s.mx[e] + s.my[e]) / 2) + radius);
            }
            solutions.push_back(s);
        }
    }

    for (const char* code : codes) {
        SampleProject sample;
        sample.structure = Structure(angle, code);
        AnalysedProject p(1, sample);
        ASSERT_TRUE(p.completed) << code << ": " << p.host.Error();
        const Arrangement bars = Bars(code, p.model.skewDeviation);
        for (const Solution& s : solutions) {
            SCOPED_TRACE(testing::Message() << code << " at " << angle << ", case " << s.loadCase);
            ASSERT_GT(s.largest, 1.0);
            double worst = 0.0;
            for (const Section& section : sections) {
                // The section's bars: each set as much as its most demanding
                // element asks (the design keeps the largest area across
                // the width), for one face and for the other.
                for (int face : {1, -1}) {
                    double main = -1e300, distribution = -1e300;
                    for (int e : section.elements) {
                        const std::vector<double> q = p.Plate(s.loadCase, e);
                        main = std::max(main, face * (q[1] + face * std::fabs(q[3])));
                        distribution = std::max(distribution, face * (q[0] + face * std::fabs(q[2])));
                    }
                    double largest = -1e300;
                    int direction = 0;
                    for (int k = 0; k < 180; ++k) {
                        const double t = k * g_pi / 180.0;
                        const double n[2] = {std::cos(t), std::sin(t)};
                        const double em = bars.main[0] * n[0] + bars.main[1] * n[1];
                        const double ed = bars.distribution[0] * n[0] + bars.distribution[1] * n[1];
                        const double carried = main * em * em + distribution * ed * ed;
                        double applied = -1e300;
                        for (int e : section.elements)
                            applied = std::max(applied, face * NormalMoment(s.mx[e], s.my[e], s.mxy[e], n));
                        if (applied - carried > largest) largest = applied - carried, direction = k;
                    }
                    worst = std::max(worst, largest);
                    EXPECT_LE(largest, 0.02 * s.largest)
                        << section.name << ", face " << face << ": short by " << largest << " t.m/m at " << direction
                        << " degrees from x";
                }
            }
            RecordProperty(std::string(code) + "_case" + std::to_string(s.loadCase) + "_worst_percent",
                           std::to_string(100 * worst / s.largest));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SixtyAndSeventyFive, SkewSlabBars, testing::Values("060.00", "075.00"));
