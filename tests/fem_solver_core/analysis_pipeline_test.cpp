// Stages 1 to 4 and the solution of a load case on a small frame, checked
// against a plain dense assembly of the element records, against the
// symmetry of the frame and against the equilibrium of the soil springs;
// the element records of stage 2; and the analysis driver.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fem/analysis_messages.h"
#include "fem/fem_model.h"
#include "fem/record_file.h"
#include "fem/work_file_tokens.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/fem_solver_core/dense_matrix.h"
#include "tests/fem_solver_core/frame_input_files.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

namespace {

constexpr int kWords = 25 * 25;

struct Element {
    std::vector<int> corners;   // k1 .. k4
    int type;
};

std::vector<Element> Elements(const CFemModel& model) {
    std::vector<Element> elements(model.elementCount + 1);
    for (int m = 0; m < 2 + g_spanCount + 1; ++m)
        for (const CMeshStrip& strip : model.members[m].strips)
            for (const CMeshElement& e : strip.elements)
                elements[e.number] = {ElementCorners(e, m >= 2), m >= 2 ? 3 : m + 1};
    return elements;
}

std::vector<double> ElementRecord(int record) {
    RecordFile file(kWords);
    std::vector<double> k(kWords, 0.0);
    EXPECT_TRUE(file.OpenRead("dgeoe11"));
    EXPECT_TRUE(file.Read(record, k.data()));
    return k;
}

std::vector<int> ActiveFlags() {
    WorkFileTokens file;
    EXPECT_TRUE(file.Open("dgaoa22"));
    std::vector<int> flags(4201, 0);
    for (int f = 1; f <= 4200; ++f) file.NextInt(flags[f]);
    return flags;
}

// Rigid motion of node coordinates p: translation c, rotation r; per node
// (ux, uy, rz, uz, ry, rx).
std::vector<double> RigidMotion(const std::vector<NodeCoord>& p, const std::array<double, 3>& c,
                                const std::array<double, 3>& r) {
    std::vector<double> d;
    for (const NodeCoord& q : p) {
        const double u[3] = {c[0] + r[1] * q.z - r[2] * q.y, c[1] + r[2] * q.x - r[0] * q.z,
                             c[2] + r[0] * q.y - r[1] * q.x};
        d.insert(d.end(), {u[0], u[1], r[2], u[2], r[1], r[0]});
    }
    return d;
}

class FakeProgress : public ProgressDisplay {
public:
    explicit FakeProgress(std::vector<std::string>& calls) : m_calls(calls) {}
    bool CreateDisplay() override {
        m_calls.push_back("create");
        return true;
    }
    bool IsDisplayVisible() const override { return m_visible; }
    void ShowDisplay() override {
        m_visible = true;
        m_calls.push_back("show");
    }
    void SetProgressText(const std::string& text) override { m_calls.push_back("text " + text); }
    void CloseProgress() override {
        m_visible = false;
        m_calls.push_back("close");
    }

private:
    std::vector<std::string>& m_calls;
    bool m_visible = false;
};

class Analysis : public testing::Test {
protected:
    void TearDown() override { g_spanCount = 0; }
    // Meshes the frame and writes its input files; runs stages 1 to 4.
    void RunStages(const FrameCase& frame, int capacity) {
        MeshFrame(model, frame);
        WriteFrameInputFiles(model, capacity);
        ASSERT_EQ(model.NumberEquations(), 1);
        ASSERT_EQ(model.FormElementStiffness(), 1);
        ASSERT_EQ(model.AssembleStiffness(), 1);
        ASSERT_EQ(model.FactorStiffness(), 1);
    }
    CFemModel model;
};

}  // namespace

// The element records: symmetric, free of stiffness for the rigid-body
// motions of the element where it lies in the frame (the top slab and the
// wall; the bottom slab rests on springs), and without stiffness for the
// rotation about each element's normal: z for slabs, y for walls.
TEST_F(Analysis, ElementRecordsInGlobalFreedoms) {
    for (double skew : {90.0, 70.0}) {
        SCOPED_TRACE(skew);
        TempProject project(1);
        platform::HeadlessHost host;
        MeshFrame(model, FrameCase{1, skew});
        WriteFrameInputFiles(model);
        ASSERT_EQ(model.NumberEquations(), 1);
        ASSERT_EQ(model.FormElementStiffness(), 1);
        EXPECT_EQ(project.Bytes("dgeoe11").size(), 3u * 5000u);
        EXPECT_TRUE(project.Exists("wdg2"));
        const std::vector<Element> elements = Elements(model);
        const int representative[4] = {0, model.members[0].strips[0].elements[0].number,
                                       model.members[1].strips[0].elements[0].number,
                                       model.members[2].strips[0].elements[0].number};
        for (int record = 1; record <= 3; ++record) {
            const std::vector<double> k = ElementRecord(record);
            double scale = 0.0;
            for (double v : k) scale = std::max(scale, std::fabs(v));
            for (int i = 1; i <= 24; ++i)
                for (int j = 1; j <= 24; ++j) ASSERT_NEAR(k[25 * i + j], k[25 * j + i], 1e-12 * scale);
            const int drilling = record == 3 ? 5 : 3;
            for (int n = 0; n < 4; ++n)
                for (int j = 1; j <= 24; ++j) EXPECT_EQ(k[25 * (6 * n + drilling) + j], 0.0) << record;
            if (record == 2) continue;
            std::vector<NodeCoord> corners;
            for (int n : elements[representative[record]].corners) corners.push_back(model.nodes[n - 1]);
            for (int m = 0; m < 6; ++m) {
                std::array<double, 3> c{}, r{};
                (m < 3 ? c : r)[m % 3] = 1.0;
                const std::vector<double> d = RigidMotion(corners, c, r);
                double worst = 0.0;
                for (int i = 0; i < 24; ++i) {
                    double f = 0.0;
                    for (int j = 0; j < 24; ++j) f += k[25 * (i + 1) + j + 1] * d[j];
                    worst = std::max(worst, std::fabs(f));
                }
                // The element sees its far side shifted by 0.00001 m and the
                // coordinates come with six decimals: rigid only that closely.
                EXPECT_LT(worst, 2e-5 * scale * Norm(d)) << "record " << record << " mode " << m;
            }
        }
    }
}

// "DS5" missing or empty stops stage 2 with its message before it writes
// anything; a count of 0 writes the log and an empty record file; of two
// elements with one record number the later one's matrix is kept.
TEST_F(Analysis, RepresentativeElementList) {
    TempProject project(1);
    platform::HeadlessHost host;
    MeshFrame(model, FrameCase{});
    WriteFrameInputFiles(model);
    ASSERT_EQ(model.NumberEquations(), 1);

    project.Remove("DS5");
    host.Script("message " + ScriptText(kDs5Missing) + "\n");
    EXPECT_EQ(model.FormElementStiffness(), 0);
    platform::WriteTextFile("DS5", "");
    host.Script("message " + ScriptText(kDs5Empty) + "\n");
    EXPECT_EQ(model.FormElementStiffness(), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_FALSE(project.Exists("wdg2"));
    EXPECT_FALSE(project.Exists("dgeoe11"));

    platform::WriteTextFile("DS5", "0");
    EXPECT_EQ(model.FormElementStiffness(), 1);
    EXPECT_TRUE(project.Exists("wdg2"));
    EXPECT_EQ(project.Bytes("dgeoe11").size(), 0u);

    // The bottom slab's first element given record 1 as well, after the
    // top slab's, with a minus sign.
    const int top = model.members[0].strips[0].elements[0].number;
    const int bottom = model.members[1].strips[0].elements[0].number;
    platform::WriteTextFile("DS5", platform::StrFormat("3,%d,-%d,%d", top, bottom, top));
    std::string dgaoa01;
    platform::ReadTextFile("dgaoa01", dgaoa01);
    const std::string attribute = platform::StrFormat("%17.5lf", 2.09002);
    ASSERT_NE(dgaoa01.find(attribute), std::string::npos);
    dgaoa01.replace(dgaoa01.find(attribute), attribute.size(), platform::StrFormat("%17.5lf", 2.09001));
    platform::WriteTextFile("dgaoa01", dgaoa01);
    platform::WriteTextFile("DS5", platform::StrFormat("2,%d,-%d", top, bottom));
    ASSERT_EQ(model.FormElementStiffness(), 1);
    const std::vector<double> kept = ElementRecord(1);
    double a = 0, s = 0, b = 0, area = 0;
    std::vector<double> x(701), y(701), z(701), packed(601), attributes(601);
    model.ReadNodeCoordinates(x.data(), y.data(), z.data(), attributes.data());
    const int corners[4] = {model.members[1].strips[0].elements[0].corners[0].number,
                            model.members[1].strips[0].elements[0].corners[1].number,
                            model.members[1].strips[0].elements[0].corners[3].number,
                            model.members[1].strips[0].elements[0].corners[2].number};
    CFemModel::ElementGeometry(x.data(), y.data(), z.data(), corners, 2, a, s, b, area);
    std::vector<double> expected(kWords);
    CFemModel::ShellStiffness(a, s, b, area, model.elasticModulus, kBottomThickness, model.poissonRatio, 2,
                              model.soilCoefficient, expected.data());
    for (int i = 0; i < kWords; ++i) ASSERT_EQ(kept[i], expected[i]) << i;
}

// The displacements of a load case satisfy K u = f for K assembled plainly
// from the element records, for skew frames and for blocks small enough
// that columns reach back across blocks.
TEST_F(Analysis, SolutionSatisfiesTheAssembledEquations) {
    struct Case {
        double skew;
        int capacity;
    };
    for (const Case c : {Case{90.0, 4224}, Case{90.0, 500}, Case{60.0, 700}, Case{105.0, 4224}}) {
        SCOPED_TRACE(testing::Message() << "skew " << c.skew << " capacity " << c.capacity);
        TempProject project(1);
        platform::HeadlessHost host;
        RunStages(FrameCase{1, c.skew, 3, 3, 4}, c.capacity);
        EXPECT_TRUE(host.Finished()) << host.Error();

        const std::vector<int> flags = ActiveFlags();
        std::vector<int> equation(6 * model.nodeCount + 1, 0);
        int n = 0;
        for (int f = 1; f <= 6 * model.nodeCount; ++f)
            if (flags[f]) equation[f] = ++n;
        Dense k(n);
        const std::vector<Element> elements = Elements(model);
        std::map<int, std::vector<double>> records;
        for (int record = 1; record <= 3; ++record) records[record] = ElementRecord(record);
        for (size_t e = 1; e < elements.size(); ++e) {
            const std::vector<double>& ke = records[elements[e].type];
            for (int p = 0; p < 4; ++p)
                for (int q = 0; q < 4; ++q)
                    for (int i = 1; i <= 6; ++i)
                        for (int j = 1; j <= 6; ++j) {
                            const int r = equation[6 * (elements[e].corners[p] - 1) + i];
                            const int s = equation[6 * (elements[e].corners[q] - 1) + j];
                            if (r && s) k(r - 1, s - 1) += ke[25 * (6 * p + i) + 6 * q + j];
                        }
        }

        // Loads on every freedom, as a real case might have.
        std::vector<double> load(n);
        for (int i = 0; i < n; ++i) load[i] = 10.0 * std::sin(0.7 * i + 1.0);
        std::vector<double> f(n + 1, 0.0);
        std::copy(load.begin(), load.end(), f.begin() + 1);
        int capacity = 0;
        model.ReadModelHeader(capacity);
        model.SolveLoadVector(f.data(), 1, capacity, nullptr);
        const std::vector<double> u(f.begin() + 1, f.end());
        const std::vector<double> residual = Multiply(k, u);
        double worst = 0.0;
        for (int i = 0; i < n; ++i) worst = std::max(worst, std::fabs(residual[i] - load[i]));
        EXPECT_LT(worst, 1e-7 * Norm(load));

        // Each block's first diagonal address is its first column's height.
        RecordFile dgesk(4225);
        ASSERT_TRUE(dgesk.OpenRead("dgesk"));
        std::vector<int> maxa(4201);
        WorkFileTokens dgaoa33;
        dgaoa33.Open("dgaoa33");
        for (int e = 1; e <= 4200; ++e) dgaoa33.NextInt(maxa[e]);
        int equations = 0, blocks = 0;
        std::vector<int> perBlock(701);
        model.ReadBlockTable(equations, blocks, perBlock.data(), nullptr, nullptr, nullptr, c.capacity);
        std::vector<double> words(4225);
        for (int b = 1, first = 1; b <= blocks; first += perBlock[b], ++b) {
            dgesk.Read(b, words.data());
            EXPECT_EQ(words[c.capacity - perBlock[b] + 1], maxa[first] - maxa[first - 1]) << "block " << b;
        }
    }
}

// A load symmetric about both axes of a straight frame gives a symmetric
// deflection, and the soil springs under the bottom slab carry the whole
// vertical load.
TEST_F(Analysis, SymmetricLoadAndSoilReaction) {
    TempProject project(1);
    platform::HeadlessHost host;
    const FrameCase frame{1, 90.0, 2, 2, 4};
    RunStages(frame, 4224);
    const std::vector<int> flags = ActiveFlags();
    std::vector<int> equation(6 * model.nodeCount + 1, 0);
    int n = 0;
    for (int f = 1; f <= 6 * model.nodeCount; ++f)
        if (flags[f]) equation[f] = ++n;

    // One tonne down at each node of the top slab's middle row.
    const CMeshStrip& middle = model.members[0].strips[2];
    std::vector<double> f(n + 1, 0.0);
    for (int j = 0; j <= frame.width; ++j) f[equation[6 * (middle.firstNode + j) - 2]] = -1.0;
    int capacity = 0;
    model.ReadModelHeader(capacity);
    model.SolveLoadVector(f.data(), 1, capacity, nullptr);
    std::vector<double> u(6 * model.nodeCount + 1, 0.0);
    for (int i = 1; i <= 6 * model.nodeCount; ++i)
        if (equation[i]) u[i] = f[equation[i]];

    auto mirror = [&](int node, bool acrossWidth) {
        const NodeCoord p = model.nodes[node - 1];
        const NodeCoord q{acrossWidth ? frame.width_m - p.x : p.x, acrossWidth ? p.y : frame.span_m - p.y, p.z};
        for (int m = 1; m <= model.nodeCount; ++m) {
            const NodeCoord r = model.nodes[m - 1];
            if (std::fabs(r.x - q.x) + std::fabs(r.y - q.y) + std::fabs(r.z - q.z) < 1e-9) return m;
        }
        return 0;
    };
    double largest = 0.0;
    for (int node = 1; node <= model.nodeCount; ++node) largest = std::max(largest, std::fabs(u[6 * node - 2]));
    ASSERT_GT(largest, 0.0);
    for (int node = 1; node <= model.nodeCount; ++node) {
        for (bool acrossWidth : {false, true}) {
            const int other = mirror(node, acrossWidth);
            ASSERT_GT(other, 0) << node;
            // Symmetric up to the 0.00001 m skew every element is given.
            EXPECT_NEAR(u[6 * node - 2], u[6 * other - 2], 2e-4 * largest) << node << " and " << other;
        }
    }

    // The springs' force: k times the settlement over each bottom element.
    double soilForce = 0.0;
    for (const CMeshStrip& strip : model.members[1].strips) {
        for (const CMeshElement& e : strip.elements) {
            const std::vector<int> k = ElementCorners(e, false);
            const int corners[4] = {k[0], k[1], k[2], k[3]};
            std::vector<double> x, y, z;
            double a = 0, s = 0, b = 0, area = 0;
            std::vector<double> cx(model.nodeCount + 1), cy(model.nodeCount + 1), cz(model.nodeCount + 1);
            for (int i = 1; i <= model.nodeCount; ++i)
                cx[i] = model.nodes[i - 1].x, cy[i] = model.nodes[i - 1].y, cz[i] = model.nodes[i - 1].z;
            CFemModel::ElementGeometry(cx.data(), cy.data(), cz.data(), corners, 2, a, s, b, area);
            std::vector<double> top(kWords), bottom(kWords);
            CFemModel::ShellStiffness(a, s, b, area, model.elasticModulus, kBottomThickness, model.poissonRatio, 1,
                                      model.soilCoefficient, top.data());
            CFemModel::ShellStiffness(a, s, b, area, model.elasticModulus, kBottomThickness, model.poissonRatio, 2,
                                      model.soilCoefficient, bottom.data());
            for (int p = 0; p < 4; ++p) {
                for (int q = 0; q < 4; ++q)
                    for (int j = 4; j <= 6; ++j) {
                        const int row = 25 * (6 * p + 4) + 6 * q + j;
                        soilForce += (bottom[row] - top[row]) * u[6 * (corners[q] - 1) + j];
                    }
            }
        }
    }
    EXPECT_NEAR(soilForce, -(frame.width + 1) * 1.0, 1e-9);
}

// The driver shows the progress window, runs the stages in order, stops at
// the first that fails, closes the window, and says nothing more unless all
// ten completed. A second run reuses the window. A run that stops leaves
// the stages' files as it found them: none it made stays, and one there
// before keeps its content.
TEST_F(Analysis, DriverStopsAtTheFirstFailingStage) {
    TempProject project(1);
    platform::HeadlessHost host;
    std::vector<std::string> calls;
    int made = 0;
    model.makeProgressDisplay = [&] {
        ++made;
        return std::make_unique<FakeProgress>(calls);
    };
    MeshFrame(model, FrameCase{});
    WriteFrameInputFiles(model);

    project.Remove("DS5");
    host.Script("message " + ScriptText(kDs5Missing) + "\n");
    model.RunAnalysis();
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "show", std::string("text ") + kAnalysisRunning, "close"}));
    EXPECT_FALSE(project.Exists("wdg1"));
    EXPECT_FALSE(project.Exists("wdg2"));

    // Stages 1 to 4 run through; stage 5 stops the run, as these input
    // files have no bottom-slab loads ("DS6").
    WriteFrameInputFiles(model);
    platform::WriteBinaryFile("dgesk", "stale");
    calls.clear();
    host.Script("message 缺少数据文件DS6,程序将中断！\n");
    model.RunAnalysis();
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"show", std::string("text ") + kAnalysisRunning, "close"}));
    for (const char* name : {"wdg1", "wdg2", "wdg3", "wdg4", "wdg5", "dgeoe11", "dgesb", "dgeba"})
        EXPECT_FALSE(project.Exists(name)) << name;
    EXPECT_EQ(project.Bytes("dgesk"), "stale");
}

// Without a progress window the analysis still runs.
TEST_F(Analysis, DriverWithoutProgressWindow) {
    TempProject project(1);
    platform::HeadlessHost host;
    MeshFrame(model, FrameCase{});
    host.Script("message " + ScriptText(kDs21Missing) + "\n");
    model.RunAnalysis();
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(model.progressDialog, nullptr);
}

// The model header: every field in order; a file without a first line
// changes nothing.
TEST_F(Analysis, ModelHeader) {
    TempProject project(1);
    platform::WriteTextFile("DS", "130,104,15.00,3300000.00,2000.00,0.2000,4224,-1,1");
    int capacity = 0, gravity = 0;
    ASSERT_EQ(model.ReadModelHeader(capacity, &gravity), 1);
    EXPECT_EQ(model.nodeCount, 130);
    EXPECT_EQ(model.elementCount, 104);
    EXPECT_EQ(model.skewDeviation, 15.0);
    EXPECT_EQ(model.elasticModulus, 3.3e6);
    EXPECT_EQ(model.soilCoefficient, 2000.0);
    EXPECT_EQ(model.poissonRatio, 0.2);
    EXPECT_EQ(capacity, 4224);
    EXPECT_EQ(gravity, -1);
    EXPECT_EQ(model.skewSlabChoice, 1);

    platform::WriteTextFile("DS", "");
    model.nodeCount = 7;
    EXPECT_EQ(model.ReadModelHeader(capacity), 0);
    EXPECT_EQ(model.nodeCount, 7);
    project.Remove("DS");
    EXPECT_EQ(model.ReadModelHeader(capacity), 0);
}

// The table readers fill their tables to the fixed capacities from the
// running stream of values; a missing file leaves the tables alone.
TEST_F(Analysis, TableReaders) {
    TempProject project(1);
    std::vector<int> flags(4201, 7);
    EXPECT_EQ(model.ReadActiveDofs(flags.data()), 0);
    EXPECT_EQ(flags[1], 7);
    CFemModel::ClearInts(4200, flags.data() + 1);
    EXPECT_EQ(flags[4200], 0);
    EXPECT_EQ(flags[0], 7);
    std::vector<double> packed(601, 1.5);
    EXPECT_EQ(model.ReadConnectivity(packed.data()), 0);
    CFemModel::ClearReals(0, packed.data());
    CFemModel::ClearReals(-3, packed.data());
    EXPECT_EQ(packed[0], 1.5);

    // Two nodes, two blocks: the node table begins in the middle of a line.
    model.nodeCount = 2;
    platform::WriteTextFile("dgaoa34", "   12    2    6    6    6   12\n    1    2    8   30\n");
    int equations = 0, blocks = 0;
    std::vector<int> perBlock(701), lastOfNode(701), lastNode(701), lastAddress(701);
    ASSERT_EQ(model.ReadBlockTable(equations, blocks, perBlock.data(), lastOfNode.data(), lastNode.data(),
                                   lastAddress.data(), 4224),
              1);
    EXPECT_EQ(equations, 12);
    EXPECT_EQ(blocks, 2);
    EXPECT_EQ((std::vector<int>{perBlock[1], perBlock[2], lastOfNode[1], lastOfNode[2]}), (std::vector<int>{6, 6, 6, 12}));
    EXPECT_EQ((std::vector<int>{lastNode[1], lastNode[2], lastAddress[1], lastAddress[2]}), (std::vector<int>{1, 2, 8, 30}));
    lastOfNode[1] = -1;
    ASSERT_EQ(model.ReadBlockTable(equations, blocks, perBlock.data(), nullptr, nullptr, nullptr, 4224), 1);
    EXPECT_EQ(lastOfNode[1], -1);
    platform::WriteTextFile("dgaoa34", "");
    EXPECT_EQ(model.ReadBlockTable(equations, blocks, perBlock.data(), nullptr, nullptr, nullptr, 4224), 0);
}
