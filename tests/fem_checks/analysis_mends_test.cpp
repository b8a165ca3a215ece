// Faults of the analysis mended, each on the smallest project that shows
// it: every element's stiffness record stands for elements of its own shape
// and thickness (node coordinates are kept to 0.01 mm). also with millimetre haunches and two unequal spans; the
// walls carry no shrinkage force of their own under free shrinkage.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "fem/element_tables.h"
#include "fem/work_file_tokens.h"
#include "tests/fem_checks/analysed_project.h"

namespace {

const std::string kUnequalSpans =
    "ZUMJG V5.0\n75,090.00,12000,17000,7000\n800,900,850,950,800,600,700,8000,9000,0,0\n"
    "600,200,500,180,400,150,350,140\n100,150,35,Y,MI,Z0\n";

// Four spans whose middle haunch is 639 mm by 950 mm and whose bottom slab
// is 905 mm thick: the central wall's first row (2 g2 + H3) and the bottom
// slab then have a millimetre digit.
const std::string kFourSpansMillimetreHaunch =
    "75,090.00,12000,40000,7000\n800,905,800,600,700,11000,9000\n600,200,639,950,400,150\n100,150,35,Y,MI,Z0\n";

struct Kind {
    const char* name;
    int spans;
    bool unequal;
    std::string structure;
};

std::ostream& operator<<(std::ostream& out, const Kind& kind) { return out << kind.name; }

}  // namespace

class StiffnessRecords : public testing::TestWithParam<Kind> {};

// Stage 2 computes one stiffness per record from its representative element
// in "DS5"; each element of the frame must have that element's shape and
// thickness.
TEST_P(StiffnessRecords, StandForElementsOfTheirShape) {
    const Kind kind = GetParam();
    SampleProject sample;
    if (!kind.structure.empty()) sample.structure = kind.structure;
    AnalysedProject p(kind.spans, sample, "", kind.unequal);
    ASSERT_TRUE(p.completed) << p.host.Error();

    WorkFileTokens ds5;
    ASSERT_TRUE(ds5.Open("DS5"));
    const std::vector<std::string> list = ds5.FirstLine();
    ASSERT_FALSE(list.empty());
    const int records = WorkFileTokens::ToInt(list[0]);
    ElementTables tables;
    tables.Read(p.model);
    for (int e = 1; e <= p.model.elementCount; ++e) {
        const ShellElementData element = tables.Element(e);
        ASSERT_GE(element.record, 1) << "element " << e;
        ASSERT_LE(element.record, records) << "element " << e;
        const ShellElementData representative = tables.Element(WorkFileTokens::ToInt(list[element.record]));
        EXPECT_EQ(element.type, representative.type) << "element " << e;
        EXPECT_NEAR(element.thickness, representative.thickness, 1e-9) << "element " << e;
        EXPECT_NEAR(element.a, representative.a, 1e-4) << "element " << e;
        EXPECT_NEAR(element.b, representative.b, 1e-4) << "element " << e;
        EXPECT_NEAR(element.s, representative.s, 1e-4) << "element " << e;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryBridgeKind, StiffnessRecords,
    testing::Values(Kind{"OneSpan", 1, false, ""}, Kind{"TwoEqualSpans", 2, false, PlainStructure(2)},
                    Kind{"TwoUnequalSpans", 2, true, kUnequalSpans},
                    Kind{"ThreeSpans", 3, false, PlainStructure(3)},
                    Kind{"FourSpansMillimetreHaunch", 4, false, kFourSpansMillimetreHaunch}),
    [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

// The packed thickness is cut to whole centimetres: the central wall's
// first row of the four spans above reads back as 2 g2 + H3 cut to the
// centimetre and the bottom slab as 0.90 m, each with its own record.
TEST(PackedAttributes, ThicknessCutToTheCentimetre) {
    SampleProject sample;
    sample.structure = kFourSpansMillimetreHaunch;
    AnalysedProject p(4, sample);
    ASSERT_TRUE(p.completed) << p.host.Error();
    ElementTables tables;
    tables.Read(p.model);
    const int central = p.Strip(4, 0).front();
    const ShellElementData first = tables.Element(central);
    const double h = p.model.wallHeight / p.model.wallDivisions;
    const double g2 = 0.639 * (0.95 - (h - 0.4)) / 0.95;
    const double exact = 2 * (g2 > 0 ? g2 : 0) + 0.7;
    EXPECT_NEAR(first.thickness, std::floor(exact * 100 + 1e-6) / 100, 1e-9);
    EXPECT_GT(g2, 0.0);
    EXPECT_EQ(first.record, 15);
    const ShellElementData bottom = tables.Element(p.Strip(1, 0).front());
    EXPECT_NEAR(bottom.thickness, 0.90, 1e-9);
    EXPECT_EQ(bottom.record, 7);
}

// Under free shrinkage (case 4) the walls shorten as the load lets them:
// their membrane forces stay small against the free shrinkage force
// 0.5 x 0.00015 E t / (1 - nu) that the load held back.
TEST(Shrinkage, WallsCarryNoForceOfTheirOwn) {
    AnalysedProject p(1, SampleProject());
    ASSERT_TRUE(p.completed) << p.host.Error();
    const double held = 0.5 * 0.00015 * p.model.elasticModulus * 0.8 / (1 - p.model.poissonRatio);
    for (int member : {2, 3})
        for (size_t k = 1; k < p.model.members[member].strips.size(); ++k)
            for (int e : p.Strip(member, static_cast<int>(k))) {
                const std::vector<double> n = p.Membrane(4, e);
                EXPECT_LT(std::fabs(n[1]), 0.1 * held) << "wall " << member - 2 << " element " << e;
            }
}
