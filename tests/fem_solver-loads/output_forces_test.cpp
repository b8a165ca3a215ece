// Stage 8: the influence lines of the output pairs gathered from the
// element forces of the influence cases. Every force value of the hand-made
// "dgrw3" and "dgrw4" names its case, element and component, so that each
// place of "dgrw5" shows where it came from.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "fem/fem_model.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"
#include "tests/support/refused_line.h"

namespace {

const int kElements = 10;
const int kCases = 30;

// Component 1 to 10 of element e under case c.
double Code(int c, int e, int component) { return c * 1000 + e * 10 + component; }

void WriteElementForces() {
    std::string plate, membrane;
    for (int c = 1; c <= kCases; ++c)
        for (int e = 1; e <= kElements; ++e) {
            double q[6], n[5] = {-1.0};
            for (int i = 0; i < 6; ++i) q[i] = Code(c, e, i + 1);
            for (int i = 1; i < 5; ++i) n[i] = Code(c, e, 6 + i);
            plate.append(reinterpret_cast<const char*>(q), sizeof q);
            membrane.append(reinterpret_cast<const char*>(n), sizeof n);
        }
    platform::WriteBinaryFile("dgrw3", plate);
    platform::WriteBinaryFile("dgrw4", membrane);
}

// Two pairs: a slab pair (1, 10) and a wall pair (2, 9).
void WritePairs(int groups, int positions) {
    platform::WriteTextFile("DS12", platform::StrFormat("5,%d,%d,%d,%d,%d,%d\n1\n10\n2\n9\n", groups, 40, kElements, 2,
                                                        1, positions));
}

std::vector<double> OutputRecord(int record) {
    std::string bytes;
    platform::ReadBinaryFile("dgrw5", bytes);
    std::vector<double> r(1111, 0.0);
    const size_t at = static_cast<size_t>(record - 1) * 8888;
    if (bytes.size() >= at + 8888) std::memcpy(r.data(), bytes.data() + at, 8888);
    return r;
}

// The sign the output stage gives component b of the second element of
// pair k (one slab pair, then wall pairs): the half-turn reverses a slab's
// shears; in a wall it reverses the bending moments, the shear along the
// height and the membrane shear.
double PartnerSign(int k, int b) {
    if (k <= 1) return b == 5 || b == 6 ? -1 : 1;
    return b == 1 || b == 2 || b == 6 || b == 9 || b == 10 ? -1 : 1;
}

}  // namespace

// Single line: positions 1 .. G are the first element's cases 5 .. 4 + G;
// then the partner's cases backwards, without the middle one when the
// number of loading points is odd. Double line: one record per element of
// each pair, all positions from its own cases.
TEST(OutputForces, InfluenceLinesOfThePairs) {
    struct Case {
        int loadingCase;
        int loadingPoints;   // 1 odd, 2 even
        int groups;
        int positions;       // filled positions of a record
        const char* what;
    };
    const Case cases[] = {
        {1, 1, 6, 11, "single line, odd"},
        {1, 2, 6, 12, "single line, even"},
        {2, 1, 11, 11, "double line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProject project(1);
        WriteElementForces();
        WritePairs(c.groups, c.positions);
        CFemModel model;
        model.loadingCase = c.loadingCase;
        model.loadingPoints = c.loadingPoints;
        platform::HeadlessHost host;
        ASSERT_EQ(model.CollectOutputForces(), 1);
        EXPECT_TRUE(host.Finished()) << host.Error();

        const int ip[3] = {0, 1, 2}, jp[3] = {0, 10, 9};
        const int records = c.loadingCase == 2 ? 4 : 2;
        std::string bytes;
        platform::ReadBinaryFile("dgrw5", bytes);
        EXPECT_EQ(bytes.size(), static_cast<size_t>(records) * 8888);
        for (int record = 1; record <= records; ++record) {
            const int k = (record - 1) % 2 + 1;
            const bool partnerRecord = record > 2;
            const std::vector<double> r = OutputRecord(record);
            for (int b = 0; b <= 10; ++b) {
                for (int l = 0; l <= 100; ++l) {
                    double expected = 0.0;
                    if (b >= 1 && l >= 1 && l <= c.positions) {
                        if (c.loadingCase == 2) {
                            const int e = partnerRecord ? jp[k] : ip[k];
                            expected = (partnerRecord ? PartnerSign(k, b) : 1) * Code(5 + l - 1, e, b);
                        } else if (l <= c.groups) {
                            expected = Code(5 + l - 1, ip[k], b);
                        } else {
                            const int back = l - c.groups;
                            const int loadCase = c.loadingPoints == 1 ? 5 + c.groups - 1 - back : 5 + c.groups - back;
                            expected = PartnerSign(k, b) * Code(loadCase, jp[k], b);
                        }
                    }
                    ASSERT_EQ(r[101 * b + l], expected) << "record " << record << " block " << b << " position " << l;
                }
            }
        }
    }
}

// The log repeats the pairs, lists each force record read and each
// influence line written, six values a line.
TEST(OutputForces, Stage8Log) {
    TempProject project(1);
    WriteElementForces();
    WritePairs(2, 3);
    CFemModel model;
    model.loadingCase = 1;
    model.loadingPoints = 1;
    platform::HeadlessHost host;
    ASSERT_EQ(model.CollectOutputForces(), 1);
    std::string log;
    ASSERT_TRUE(platform::ReadTextFile("wdg8", log));
    // Case 5 of element 1 is record (5 - 1) x 10 + 1 of the force files.
    EXPECT_EQ(log.substr(0, 161),
              "5,2,40,10,2,1,3\n1,10,2,9,\n"
              "ic=41,tk=\n 5011.0000, 5012.0000, 5013.0000, 5014.0000, 5015.0000, 5016.0000,\ntl=\n"
              " 5017.0000, 5018.0000, 5019.0000, 5020.0000,ic=51,tk=\n");
    // Positions 1, 2 from element 1 (cases 5, 6), position 3 from element
    // 10 under case 5, its MX unchanged (a slab pair).
    EXPECT_NE(log.find("NC=1,IP=1\nMX=\n5011.0000,6011.0000,5101.0000,MY=\n"), std::string::npos);
    EXPECT_NE(log.find("QX=\n5015.0000,6015.0000,-5105.0000,QY=\n"), std::string::npos);
}

TEST(OutputForces, MissingPairsStopStage8) {
    TempProject project(1);
    WriteElementForces();
    CFemModel model;
    platform::HeadlessHost host;
    host.Script("message " + ScriptText("缺少数据文件DS12,程序将中断！") + "\n");
    EXPECT_EQ(model.CollectOutputForces(), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_FALSE(project.Exists("dgrw5"));
}

// A damaged "DS12" stops the stage with the file and the line: a count or
// an element number that is not a whole number in its range, a value too
// many or too few on a line, a pair cut short, a line after the last pair.
TEST(OutputForces, DamagedPairsStopStage8) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"5,2,40,10,2,1,3\n1\n10\n2\n9\n", 0},
        {"5,2,40,10,2,1\n1\n10\n2\n9\n", 1},
        {"5,2,40,10,2,1,3,4\n1\n10\n2\n9\n", 1},
        {"5,2,40,10,4294967298,1,3\n1\n10\n2\n9\n", 1},
        {"5,2,40,10,-1,1,3\n", 1},
        {"5,2,40,nan,2,1,3\n1\n10\n2\n9\n", 1},
        {"5,2,40,10,2.5,1,3\n1\n10\n2\n9\n", 1},
        {"5,2,99999,10,2,1,3\n1\n10\n2\n9\n", 1},
        {"5,2,40,10,2,1,3\n1\n10\n0\n9\n", 4},
        {"5,2,40,10,2,1,3\n1\n10\n2,3\n9\n", 4},
        {"5,2,40,10,2,1,3\n1\nx\n2\n9\n", 3},
        {"5,2,40,10,2,1,3\n1\n10\n2\n", 5},
        {"5,2,40,10,2,1,3\n1\n10\n2\n9\n3\n", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempProject project(1);
        WriteElementForces();
        platform::WriteTextFile("DS12", c.text);
        CFemModel model;
        model.loadingCase = 1;
        platform::HeadlessHost host;
        if (c.line) host.Script("message " + ScriptText(RefusedLine("DS12", c.line)) + "\n");
        EXPECT_EQ(model.CollectOutputForces(), c.line ? 0 : 1);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(project.Exists("dgrw5"), c.line == 0);
    }
}
