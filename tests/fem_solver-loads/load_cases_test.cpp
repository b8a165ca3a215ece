// Stages 5 and 6: the load vectors of the fixed cases and of the influence
// and braking cases, as handed to the solution, checked against the loads
// applied (force and first-moment balance), the symmetry of the frame and
// hand calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "fem/fem_model.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/fem_solver-loads/stand_in_solver.h"
#include "tests/fem_solver-loads/test_frame.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"
#include "tests/support/refused_line.h"

namespace {

// Symmetric frames: equal side spans, straight and skew.
const FrameShape kFrames[] = {
    {1, 90, 4, 3, {6, 0, 0, 0}},
    {2, 60, 4, 3, {4, 4, 0, 0}},
    {3, 90, 3, 4, {4, 5, 4, 0}},
    {4, 75, 4, 3, {4, 4, 4, 4}},
};

// The stage-1 tables hold coordinates to six decimals and the wall rows of
// "DS2" to three; the elements are parallelograms shifted by 0.00001 m.
// Sums are compared to a millionth of their size.
double Tolerance(double size) { return 1e-6 * (1 + std::fabs(size)); }

// The load vectors of the four fixed cases, freedom order; the first is
// the bottom-slab traffic of all spans together, each span being solved as
// a case of its own: case 1 and those after the influence and braking
// cases.
std::vector<std::vector<double>> RunStage5(TestFrame& frame) {
    SolvedCases().clear();
    platform::HeadlessHost host;
    EXPECT_EQ(frame.model.FormLoadVectors(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    std::vector<int> expected = {1, 2, 3, 4};
    const std::vector<int> traffic = frame.model.BottomTrafficCases();
    expected.insert(expected.end(), traffic.begin() + 1, traffic.end());
    std::vector<std::vector<double>> loads(4, std::vector<double>(6 * frame.model.nodeCount + 1, 0.0));
    EXPECT_EQ(SolvedCases().size(), expected.size());
    for (size_t i = 0; i < SolvedCases().size() && i < expected.size(); ++i) {
        const SolvedCase& c = SolvedCases()[i];
        EXPECT_EQ(c.loadCase, expected[i]);
        std::vector<double>& load = loads[i < 4 ? i : 0];
        if (i < 4) load.assign(c.load.size(), 0.0);
        for (size_t k = 0; k < c.load.size() && k < load.size(); ++k) load[k] += c.load[k];
    }
    return loads;
}

double Sum(const std::vector<double>& load, int place, const std::function<bool(int)>& node = nullptr) {
    double sum = 0.0;
    for (size_t i = place; i < load.size(); i += 6) {
        const int number = static_cast<int>(i - place) / 6 + 1;
        if (!node || node(number)) sum += load[i];
    }
    return sum;
}

double At(const std::vector<double>& load, int node, int place) { return load[6 * (node - 1) + place]; }

// The bottom-slab elements of "DS6" with the pressure each carries.
std::vector<std::pair<int, double>> BottomSlabPressures(const TestFrame& frame) {
    const CFemModel& m = frame.model;
    const int s = g_spanCount;
    std::vector<std::pair<int, double>> list;
    int strip = 0;
    for (int span = 0; span < s; ++span) {
        // Two spans take the one intensity under either span.
        const bool middle = s <= 2 || span == 1 || (s == 4 && span == 2);
        for (int k = 0; k < m.spanDivisions[span]; ++k, ++strip) {
            if (k == 0 || k == m.spanDivisions[span] - 1) continue;
            for (int e : frame.StripElements(1, strip)) list.push_back({e, middle ? m.midSpanLoad : m.sideSpanLoad});
        }
    }
    return list;
}

}  // namespace

// The consistent loads of a pressure reproduce its resultant and its first
// moments: for w = 1, w = x and w = y the field is exact, so the loads on
// the w places sum to p A, and the work of the loads in a rigid turn of the
// frame is the work of the pressure. In the turn w = x of a slab the
// rotation about y (freedom 5) is -1; in the turn uy = z of a wall the
// rotation about x (freedom 6) is -1; the turns w = y and uy = x give the
// rotations about x and about z +1, as the element stiffness has them.
TEST(LoadCases, LoadVectorsBalanceTheAppliedLoads) {
    for (const FrameShape& shape : kFrames) {
        SCOPED_TRACE(Describe(shape));
        TempProject project(shape.spans);
        TestFrame frame(shape);
        frame.WriteTables();
        frame.WriteLoadFiles();
        const std::vector<std::vector<double>> loads = RunStage5(frame);
        const CFemModel& m = frame.model;
        auto x = [&](int n) { return frame.Node(n).x; };
        auto y = [&](int n) { return frame.Node(n).y; };
        auto z = [&](int n) { return frame.Node(n).z; };
        auto weighted = [&](const std::vector<double>& load, int place, const std::function<double(int)>& arm) {
            double sum = 0.0;
            for (int n = 1; n <= m.nodeCount; ++n) sum += At(load, n, place) * arm(n);
            return sum;
        };

        // Case 1: bottom-slab traffic on the bottom slab's w and rotations.
        double force = 0, momentX = 0, momentY = 0;
        for (const auto& [e, p] : BottomSlabPressures(frame)) {
            force += p * frame.Area(e);
            momentX += p * frame.Area(e) * frame.Centroid(e).x;
            momentY += p * frame.Area(e) * frame.Centroid(e).y;
        }
        const std::vector<double>& traffic = loads[0];
        EXPECT_NEAR(Sum(traffic, 4), force, Tolerance(force));
        EXPECT_NEAR(weighted(traffic, 4, x) - Sum(traffic, 5), momentX, Tolerance(momentX));
        EXPECT_NEAR(weighted(traffic, 4, y) + Sum(traffic, 6), momentY, Tolerance(momentY));
        for (int place : {1, 2, 3}) EXPECT_EQ(Sum(traffic, place), 0.0);

        // Case 2: self-weight 2.5 t, the line load on the top slab, and
        // 1.008 t/m along both long edges of the top slab.
        double weight = 0, frameLength = 0;
        for (int e = 1; e <= m.elementCount; ++e) {
            const FrameElement& el = frame.Element(e);
            weight += (2.5 * el.thickness + (el.type == 1 ? m.lineLoad : 0.0)) * frame.Area(e);
        }
        for (int span = 0; span < shape.spans; ++span) frameLength += m.spanLength[span];
        const double dead = -weight - 1.008 * 2 * frameLength;
        EXPECT_NEAR(Sum(loads[1], 4), dead, Tolerance(dead));
        for (int place : {1, 2, 3}) EXPECT_EQ(Sum(loads[1], place), 0.0);

        // Case 3: earth pressure on the side walls, along y, with its
        // moments about x and z through the walls' rotations.
        const double rowHeight = std::round(m.wallHeight / m.wallDivisions * 1000) / 1000;
        const double c = m.fillFriction;
        double pushed = 0, aboutX = 0, aboutZ = 0;
        for (int wall : {0, shape.spans}) {
            for (int e : frame.MemberElements(2 + wall)) {
                const int row = static_cast<int>((m.wallHeight - frame.Centroid(e).z) * m.wallDivisions / m.wallHeight);
                const double top = m.fillHeight + row * rowHeight, bottom = top + rowHeight;
                auto kappa = [](double d) {
                    static const double k[] = {0, 0.84, 0.73, 0.66, 0.6, 0.55, 0.51, 0.48};
                    const int j = static_cast<int>(d);
                    return d < 1 ? 0.84 : k[j] + (d - j) * (k[j + 1] - k[j]);
                };
                const double earth = -0.85 * c * (2 * (m.fillHeight / 0.85 + row * rowHeight) + rowHeight);
                const double surcharge = 6 * c * (bottom * kappa(bottom) - top * kappa(top)) / rowHeight;
                const double p = wall == 0 ? surcharge - earth : earth;
                pushed += p * frame.Area(e);
                aboutX += p * frame.Area(e) * frame.Centroid(e).x;
                aboutZ += p * frame.Area(e) * frame.Centroid(e).z;
            }
        }
        EXPECT_NEAR(Sum(loads[2], 2), pushed, Tolerance(pushed));
        EXPECT_NEAR(weighted(loads[2], 2, x) + Sum(loads[2], 3), aboutX, Tolerance(aboutX));
        EXPECT_NEAR(weighted(loads[2], 2, z) - Sum(loads[2], 6), aboutZ, Tolerance(aboutZ));
        for (int place : {1, 4, 5}) EXPECT_EQ(Sum(loads[2], place), 0.0);

        // Case 4: shrinkage is self-equilibrated; the edge of the frame at
        // width position 0 is pulled inwards by 0.00015 E / (1 - nu) times
        // the section it cuts: the top slab over the frame's length (its
        // projection across the span direction) and half of every wall.
        const std::vector<double>& shrink = loads[3];
        for (int place : {1, 2, 4}) EXPECT_NEAR(Sum(shrink, place), 0.0, Tolerance(0));
        const int rowLength = m.widthDivisions + 1;
        const double pull = 0.00015 * m.elasticModulus / (1 - m.poissonRatio);
        const double cut = frame.topThickness * frameLength * std::cos(m.skewDeviation * g_pi / 180) +
                           0.5 * (shape.spans + 1) * frame.wallThickness * m.wallHeight;
        EXPECT_NEAR(Sum(shrink, 1, [&](int n) { return (n - 1) % rowLength == 0; }), pull * cut, Tolerance(pull * cut));
        // Nodes of the bottom slab alone carry nothing.
        std::vector<bool> onOther(m.nodeCount + 1, false);
        for (const FrameElement& el : frame.elements)
            if (el.type != 2)
                for (int node : el.nodes) onOther[node] = true;
        for (const FrameElement& el : frame.elements) {
            if (el.type != 2) continue;
            for (int node : el.nodes) {
                if (onOther[node]) continue;
                for (int place = 1; place <= 6; ++place) EXPECT_EQ(At(shrink, node, place), 0.0);
            }
        }
    }
}

// The track's loads along the top slab's two long edges, alone: the dead
// load less that of the same frame with no edge entries. At every skew each
// edge node carries 1.008 t/m down and 0.738 t m/m that turns the edge
// outwards and down about the edge itself, with nothing about the edge's
// normal in the slab's plane. The edge's direction, its outward normal and
// each node's share of its length come from the mesh's node coordinates.
TEST(LoadCases, DeadLoadTurnsTheLongEdgesAboutThemselvesAtEverySkew) {
    for (const double angle : {90.0, 75.0, 60.0, 45.0, 30.0}) {
        const FrameShape shape{1, angle, 4, 3, {6, 0, 0, 0}};
        SCOPED_TRACE(Describe(shape));
        TempProject project(shape.spans);
        TestFrame frame(shape);
        frame.WriteTables();
        frame.WriteLoadFiles();
        const std::vector<double> withEdges = RunStage5(frame)[1];
        platform::WriteTextFile("DS33", "0,");
        const std::vector<double> withoutEdges = RunStage5(frame)[1];
        auto edgeLoad = [&](int node, int place) { return At(withEdges, node, place) - At(withoutEdges, node, place); };

        const CFemModel& m = frame.model;
        const int n = m.widthDivisions;
        std::vector<int> rows;   // first node of each top-slab node row, along the spans
        for (const CMeshStrip& strip : m.members[0].strips) rows.push_back(strip.firstNode);
        rows.push_back(m.members[0].strips.back().elements[0].corners[1].number);
        std::vector<bool> onEdge(m.nodeCount + 1, false);

        for (const int side : {0, n}) {
            SCOPED_TRACE(side == 0 ? "edge at width position 0" : "edge at the last width position");
            auto point = [&](int node) {
                const NodeCoord& c = frame.Node(node);
                return std::array<double, 2>{c.x, c.y};
            };
            const std::array<double, 2> first = point(rows.front() + side), last = point(rows.back() + side);
            const double edgeLength = std::hypot(last[0] - first[0], last[1] - first[1]);
            const double t[2] = {(last[0] - first[0]) / edgeLength, (last[1] - first[1]) / edgeLength};
            // Outwards: from the neighbouring node across the width to the
            // edge node, square to the edge.
            const std::array<double, 2> edge = point(rows.front() + side);
            const std::array<double, 2> inner = point(rows.front() + (side == 0 ? 1 : n - 1));
            double out[2] = {edge[0] - inner[0], edge[1] - inner[1]};
            const double along = out[0] * t[0] + out[1] * t[1];
            out[0] -= along * t[0];
            out[1] -= along * t[1];
            const double size = std::hypot(out[0], out[1]);
            out[0] /= size;
            out[1] /= size;
            // The right-hand axis about which the outer side goes down:
            // z x out.
            const double down[2] = {-out[1], out[0]};

            double total = 0.0;
            for (size_t r = 0; r < rows.size(); ++r) {
                const int node = rows[r] + side;
                onEdge[node] = true;
                double share = 0.0;
                for (const size_t k : {r - 1, r + 1}) {
                    if (k >= rows.size()) continue;   // r - 1 wraps below the first row
                    const std::array<double, 2> p = point(node), q = point(rows[k] + side);
                    share += 0.5 * std::hypot(q[0] - p[0], q[1] - p[1]);
                }
                // Moment vector (about x, about y): freedoms 6 and 5.
                const double mx = edgeLoad(node, 6), my = edgeLoad(node, 5);
                const double aboutEdge = mx * down[0] + my * down[1];
                const double aboutNormal = mx * out[0] + my * out[1];
                EXPECT_NEAR(aboutEdge, 0.738 * share, 1e-4) << "node " << node;
                EXPECT_NEAR(aboutNormal, 0.0, 1e-4) << "node " << node;
                EXPECT_NEAR(edgeLoad(node, 4), -1.008 * share, 1e-4) << "node " << node;
                total += aboutEdge;
            }
            EXPECT_NEAR(total, 0.738 * edgeLength, 1e-4);
            EXPECT_NEAR(edgeLength, m.spanLength[0], 1e-6);
        }
        for (int node = 1; node <= m.nodeCount; ++node) {
            if (onEdge[node]) continue;
            for (int place = 1; place <= 6; ++place) EXPECT_EQ(edgeLoad(node, place), 0.0) << "node " << node;
        }
    }
}

// The half-turn about the vertical axis through the centre carries the
// frame onto itself: forces along x and y and moments about x and y change
// sign, vertical forces and moments about z do not. The traffic, dead-load
// and shrinkage vectors must follow it. (Two spans give span 1 the middle
// and span 0 the side traffic load; here both are the same.)
TEST(LoadCases, SymmetricFrameGivesSymmetricLoads) {
    for (const FrameShape& shape : kFrames) {
        SCOPED_TRACE(Describe(shape));
        TempProject project(shape.spans);
        TestFrame frame(shape);
        frame.model.sideSpanLoad = frame.model.midSpanLoad;
        frame.WriteTables();
        frame.WriteLoadFiles();
        const std::vector<std::vector<double>> loads = RunStage5(frame);
        const double sign[7] = {0, -1, -1, 1, 1, -1, -1};
        // An element is the same whichever way round it is met: the images
        // agree to the 0.01 mm the node file keeps of a skew mesh. (Once
        // every element leaned 0.00001 m, one way in the frame and the
        // other in its image: the shrinkage loads differed by 1e-4.)
        const struct {
            int index;
            double relative;
        } cases[] = {{0, 1e-6}, {1, 1e-6}, {3, 1e-6}};
        for (const auto& c : cases) {
            SCOPED_TRACE("case " + std::to_string(c.index + 1));
            const std::vector<double>& load = loads[c.index];
            double largest = 0;
            for (double v : load) largest = std::max(largest, std::fabs(v));
            for (int n = 1; n <= frame.model.nodeCount; ++n) {
                const int mirror = frame.MirrorNode(n);
                ASSERT_GT(mirror, 0) << "node " << n;
                for (int place = 1; place <= 6; ++place)
                    ASSERT_NEAR(At(load, n, place), sign[place] * At(load, mirror, place), c.relative * largest)
                        << "node " << n << " freedom " << place;
            }
        }
    }
}

// Earth pressure by hand on a single span with two rows of 2 m over a 5 m
// wide wall (rows of 10 m2, elements of 2.5 m2): e = -0.85 c (2 u + r) with
// u from h / 0.85, surcharge 6 c (d2 k(d2) - d1 k(d1)) / r.
TEST(LoadCases, EarthPressureByHand) {
    struct Case {
        double fill, friction;
        bool dropFirst;   // first left-wall element listed with a minus sign
        double left, right;
        const char* what;
    };
    const Case cases[] = {
        // e = -1.11, -2.13; v = 1.026 (k(1) = 0.84, k(3) = 0.66), 0.693.
        {1.0, 0.3, false, 10 * (1.026 + 1.11) + 10 * (0.693 + 2.13), -10 * (1.11 + 2.13), "one metre of fill"},
        // Above 1 m the coefficient is 0.84; k(2.5) = 0.695, k(4.5) = 0.575.
        {0.5, 0.3, false, 10 * (1.18575 + 0.81) + 10 * (0.765 + 1.83), -10 * (0.81 + 1.83), "half a metre"},
        // Beyond 20 m the last coefficient, 0.27, holds.
        {17.0, 0.3, false, 10 * (0.198 + 10.71) + 10 * (0.315 + 11.73), -10 * (10.71 + 11.73), "deep fill"},
        {1.0, 0.3, true, 10 * (1.026 + 1.11) + 10 * (0.693 + 2.13) - 2.5 * (1.026 + 1.11), -10 * (1.11 + 2.13),
         "element left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProject project(1);
        TestFrame frame({1, 90, 4, 2, {6, 0, 0, 0}});
        frame.model.fillHeight = c.fill;
        frame.model.fillFriction = c.friction;
        frame.WriteTables();
        frame.WriteLoadFiles();
        if (c.dropFirst) {
            std::string text;
            platform::ReadTextFile("DS2", text);
            const int first = frame.MemberElements(2)[0];
            const size_t at = text.find(std::to_string(first) + ",");
            text.insert(at, "-");
            platform::WriteTextFile("DS2", text);
        }
        const std::vector<std::vector<double>> loads = RunStage5(frame);
        const double length = frame.model.spanLength[0];
        EXPECT_NEAR(Sum(loads[2], 2, [&](int n) { return frame.Node(n).y < 1e-9; }), c.left, 1e-9);
        EXPECT_NEAR(Sum(loads[2], 2, [&](int n) { return frame.Node(n).y > length - 1e-9; }), c.right, 1e-9);
    }
}

// A missing load file stops the stage with its message after the cases
// already solved; the model keeps its skew deviation in degrees.
TEST(LoadCases, MissingFileStopsStage5) {
    struct Case {
        const char* file;
        const char* message;
        int solved;
    };
    const Case cases[] = {
        {"DS6", "缺少数据文件DS6,程序将中断！", 0},
        {"DS2", "缺少数据文件DS2,程序将中断！", 1},
        {"DS33", "缺少数据文件DS33,程序将中断！", 1},
        {"DS222", "缺少数据文件DS222,程序将中断！", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempProject project(2);
        TestFrame frame(kFrames[1]);
        frame.WriteTables();
        frame.WriteLoadFiles();
        project.Remove(c.file);
        SolvedCases().clear();
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(c.message) + "\n");
        EXPECT_EQ(frame.model.FormLoadVectors(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(SolvedCases().size(), static_cast<size_t>(c.solved));
        EXPECT_NEAR(frame.model.skewDeviation, 30.0, 1e-9);
        EXPECT_TRUE(project.Exists("wdg5"));
    }
}

// A damaged load file stops the stage with the file and the line after the
// cases already solved: a value that is not a number, out of its range, or
// a value after the last.
TEST(LoadCases, DamagedFileStopsStage5) {
    struct Case {
        const char* file;
        const char* first;  // in place of the first value; empty: a line "9" added
        int solved;
    };
    const Case cases[] = {
        {"DS6", "nan", 0}, {"DS6", "", 0},    {"DS2", "-1", 2},   {"DS2", "", 2},
        {"DS33", "x", 1},  {"DS33", "", 1},   {"DS222", "11", 2}, {"DS222", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.first);
        TempProject project(2);
        TestFrame frame(kFrames[1]);
        frame.WriteTables();
        frame.WriteLoadFiles();
        std::string text;
        ASSERT_TRUE(platform::ReadTextFile(c.file, text));
        std::vector<std::string> lines = platform::SplitLines(text);
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        if (*c.first)
            lines[0] = c.first + lines[0].substr(lines[0].find(','));
        else
            lines.push_back("9");
        const int faulty = *c.first ? 1 : static_cast<int>(lines.size());
        std::string changed;
        for (const std::string& l : lines) changed += l + "\n";
        platform::WriteTextFile(c.file, changed);
        SolvedCases().clear();
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(RefusedLine(c.file, faulty)) + "\n");
        EXPECT_EQ(frame.model.FormLoadVectors(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(SolvedCases().size(), static_cast<size_t>(c.solved));
    }
}

// The log opens each case with the freedom and node counts and the case
// number, and lists the vector two nodes at a time.
TEST(LoadCases, Stage5LogListsEachVector) {
    TempProject project(1);
    TestFrame frame(kFrames[0]);
    frame.WriteTables();
    frame.WriteLoadFiles();
    const std::vector<std::vector<double>> loads = RunStage5(frame);
    std::string log;
    ASSERT_TRUE(platform::ReadTextFile("wdg5", log));
    const int N = frame.model.nodeCount;
    const std::vector<double>& u = loads[1];
    const std::string expected =
        platform::StrFormat("np6,np=%d,%d\n---JU=1\n", 6 * N, N) +
        platform::StrFormat("%3d,%10.5lf,%10.5lf,%10.5lf,%10.5lf,%10.5lf,%10.5lf,\n", 1, loads[0][1], loads[0][2],
                            loads[0][3], loads[0][4], loads[0][5], loads[0][6]);
    EXPECT_EQ(log.substr(0, expected.size()), expected);
    const std::string second = platform::StrFormat("np6,np=%d,%d\n---JU=2\n", 6 * N, N) +
                               platform::StrFormat("%3d,%10.5lf,%10.5lf,%10.5lf,%10.5lf,%10.5lf,%10.5lf,\n", 1, u[1],
                                                   u[2], u[3], u[4], u[5], u[6]);
    EXPECT_NE(log.find(second), std::string::npos);
}

// Stage 6: one case per unit load of "DS3", numbered from 5, then the
// horizontal case with 0.1 t along the span direction at the middle node of
// the top slab.
TEST(LoadCases, UnitAndBrakingCases) {
    for (const FrameShape& shape : kFrames) {
        SCOPED_TRACE(Describe(shape));
        TempProject project(shape.spans);
        TestFrame frame(shape);
        frame.WriteTables();
        frame.WriteLoadFiles();
        SolvedCases().clear();
        platform::HeadlessHost host;
        ASSERT_EQ(frame.model.FormNodalLoadVectors(), 1);
        EXPECT_TRUE(host.Finished()) << host.Error();

        const std::vector<CMeshStrip>& strips = frame.model.members[0].strips;
        const int S = static_cast<int>(strips.size());
        const int groups = (S + 2) / 2;
        ASSERT_EQ(SolvedCases().size(), static_cast<size_t>(groups + 1));
        const int n = frame.model.widthDivisions;
        for (int g = 0; g < groups; ++g) {
            const SolvedCase& c = SolvedCases()[g];
            EXPECT_EQ(c.loadCase, 5 + g);
            const int node = strips[g].firstNode + (n + 1) / 2;
            for (size_t i = 1; i < c.load.size(); ++i)
                EXPECT_EQ(c.load[i], i == static_cast<size_t>(6 * node - 2) ? -1.0 : 0.0) << "freedom " << i;
        }
        const SolvedCase& braking = SolvedCases().back();
        EXPECT_EQ(braking.loadCase, 5 + groups);
        const int middle = strips[S / 2].elements[(n + 1) / 2].corners[0].number;
        // The middle node lies half way along the top slab, or half a strip
        // before it when the strips are odd in number.
        double length = 0, step = 0;
        for (int i = 0; i < shape.spans; ++i) {
            length += frame.model.spanLength[i];
            step = std::max(step, frame.model.spanLength[i] / shape.divisions[i]);
        }
        const double delta = frame.model.skewDeviation * g_pi / 180;
        EXPECT_NEAR(frame.Node(middle).y, length / 2 * std::cos(delta), (S % 2) * step / 2 * std::cos(delta) + 1e-9);
        EXPECT_NEAR(frame.Node(middle).x, frame.Node(strips[0].firstNode).x + frame.model.modelWidth / 2 +
                                              frame.Node(middle).y * std::tan(delta),
                    frame.model.modelWidth / n / 2 + 1e-9);
        for (size_t i = 1; i < braking.load.size(); ++i) {
            double expected = 0.0;
            if (i == static_cast<size_t>(6 * middle - 5)) expected = -0.1 * std::sin(delta);
            if (i == static_cast<size_t>(6 * middle - 4)) expected = -0.1 * std::cos(delta);
            EXPECT_NEAR(braking.load[i], expected, 1e-15) << "freedom " << i;
        }
    }
}

TEST(LoadCases, MissingUnitLoadsStopStage6) {
    TempProject project(1);
    TestFrame frame(kFrames[0]);
    frame.WriteTables();
    SolvedCases().clear();
    platform::HeadlessHost host;
    host.Script("message " + ScriptText("缺少数据文件DS3,程序将中断！") + "\n");
    EXPECT_EQ(frame.model.FormNodalLoadVectors(), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_TRUE(SolvedCases().empty());
    EXPECT_TRUE(project.Exists("wdg6"));
}

// A damaged "DS3" stops the stage before any of its cases is solved.
TEST(LoadCases, DamagedUnitLoadsStopStage6) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"nan\n1,7, -1.0,\n", 1},
        {"2\n1,7, -1.0,\n", 2},
        {"1\n1,7, -1.0,\n1,8, -1.0,\n", 3},
        {"1\n1,7, inf,\n", 2},
        {"1\n4294967297,7, -1.0,\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempProject project(1);
        TestFrame frame(kFrames[0]);
        frame.WriteTables();
        platform::WriteTextFile("DS3", c.text);
        SolvedCases().clear();
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(RefusedLine("DS3", c.line)) + "\n");
        EXPECT_EQ(frame.model.FormNodalLoadVectors(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_TRUE(SolvedCases().empty());
    }
}

// The integrals of the twelve monomials over a parallelogram against a
// 4 x 4 Gauss rule, exact for these degrees.
TEST(LoadCases, PressureIntegralsOverParallelograms) {
    struct Case {
        double a, s, b;
    };
    const Case cases[] = {{1.0, 0.0, 1.0}, {1.25, 0.00001, 0.8}, {1.25, 0.43, 0.75}, {2.0, -0.6, 1.5}};
    const double gauss[4] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563, 0.8611363115940526};
    const double weight[4] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461, 0.3478548451374538};
    const int powers[12][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2},
                               {3, 0}, {2, 1}, {1, 2}, {0, 3}, {3, 1}, {1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " s=" << c.s << " b=" << c.b);
        double m[13];
        CFemModel::PressureIntegrals(c.a * c.b, c.s, c.a, c.b, m);
        for (int i = 0; i < 12; ++i) {
            double sum = 0.0;
            for (int p = 0; p < 4; ++p)
                for (int q = 0; q < 4; ++q) {
                    const double u = (gauss[p] + 1) / 2, v = (gauss[q] + 1) / 2;
                    const double x = c.a * u + c.s * v, y = c.b * v;
                    sum += weight[p] * weight[q] / 4 * std::pow(x, powers[i][0]) * std::pow(y, powers[i][1]);
                }
            EXPECT_NEAR(m[i + 1], sum * c.a * c.b, 1e-12) << "monomial " << i + 1;
        }
    }
}

TEST(LoadCases, CompactToEquationsKeepsActiveFreedoms) {
    struct Case {
        std::vector<int> flags;   // entry 0 unused
        std::vector<double> expected;
    };
    const Case cases[] = {
        {{0, 1, 1, 1, 1}, {0, 1, 2, 3, 4}},
        {{0, 0, 1, 0, 1}, {0, 2, 4, 3, 4}},
        {{0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
        {{0, 1, 0, 0, 1}, {0, 1, 4, 3, 4}},
    };
    for (const Case& c : cases) {
        std::vector<double> v = {0, 1, 2, 3, 4};
        CFemModel::CompactToEquations(v.data(), c.flags.data(), 4);
        EXPECT_EQ(v, c.expected);
    }
}
