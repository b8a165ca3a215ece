// Equation numbering, skyline and block partition: the pure computation on
// a small grid worked by hand, and stage 1 on a small frame checked against
// the mesh itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "core/project_paths.h"
#include "fem/analysis_messages.h"
#include "fem/equation_numbering.h"
#include "fem/fem_model.h"
#include "fem/work_file_tokens.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/fem_solver_core/frame_input_files.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"
#include "tests/support/refused_line.h"

namespace {

// 3 x 3 nodes numbered row by row, 2 x 2 elements with corners k1 (first),
// k2 (next row), k3 (next across), k4 (diagonal); one active freedom a node,
// so that node n carries equation n.
struct Grid {
    std::vector<std::array<int, 4>> elements{{0, 0, 0, 0}, {1, 4, 2, 5}, {2, 5, 3, 6}, {4, 7, 5, 8}, {5, 8, 6, 9}};
    std::vector<int> flags = [] {
        std::vector<int> f(6 * 9 + 1, 0);
        for (int n = 1; n <= 9; ++n) f[6 * n - 5] = 1;
        return f;
    }();
};

std::vector<int> Table(const std::string& name, int count) {
    WorkFileTokens file;
    EXPECT_TRUE(file.Open(name)) << name;
    std::vector<int> values(count + 1, 0);
    for (int i = 1; i <= count; ++i) EXPECT_TRUE(file.NextInt(values[i])) << name << " " << i;
    return values;
}

class StageOne : public testing::Test {
protected:
    void TearDown() override { g_spanCount = 0; }
};

}  // namespace

// Each node's row holds the higher nodes it shares an element with, in the
// order the elements meet them; the column heights reach the lowest node
// coupled to each node.
TEST(EquationNumbering, NeighboursAndColumnHeights) {
    const Grid grid;
    const auto rows = NeighbourRows(9, grid.elements);
    const std::vector<std::vector<int>> expected = {{},           {1, 4, 2, 5}, {2, 4, 5, 3, 6}, {3, 5, 6},
                                                    {4, 5, 7, 8}, {5, 6, 7, 8, 9}, {6, 8, 9},    {7, 8},
                                                    {8, 9},       {9}};
    EXPECT_EQ(rows, expected);

    const EquationNumbering numbering = NumberFreedoms(9, grid.flags, rows);
    EXPECT_EQ(numbering.equationCount, 9);
    EXPECT_EQ(numbering.lastEquation, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Heights 1, 2, 2, 4, 5, 5, 4, 5, 5: node 5 couples with node 1, so its
    // column starts at equation 1.
    EXPECT_EQ(numbering.maxa, (std::vector<int>{0, 1, 3, 5, 9, 14, 19, 23, 28, 33}));
}

// Whole nodes go into blocks while terms plus equations fit; a node that
// would overflow starts the next block; one that fits no block is named.
TEST(EquationNumbering, BlockPartition) {
    const Grid grid;
    const EquationNumbering numbering = NumberFreedoms(9, grid.flags, NeighbourRows(9, grid.elements));
    struct Case {
        int capacity;
        std::vector<int> lastNode;
        std::vector<int> lastAddress;
        int overflow;
    };
    const Case cases[] = {
        {42, {0, 9}, {0, 33}, 0},
        {41, {0, 8, 9}, {0, 28, 33}, 0},
        {20, {0, 5, 8, 9}, {0, 14, 28, 33}, 0},
        {10, {0, 3, 4, 5, 6, 7, 8, 9}, {0, 5, 9, 14, 19, 23, 28, 33}, 0},
        {5, {}, {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        const BlockPartition blocks = PartitionBlocks(9, numbering.lastEquation, numbering.maxa, c.capacity);
        EXPECT_EQ(blocks.overflowNode, c.overflow);
        if (c.overflow) continue;
        EXPECT_EQ(blocks.lastNode, c.lastNode);
        EXPECT_EQ(blocks.lastAddress, c.lastAddress);
        EXPECT_EQ(blocks.lastEquation, c.lastNode);
    }
}

// Element corners and attributes survive packing, the text of "dgaoa11"
// and "dgaoa01", and unpacking.
TEST(EquationNumbering, DecodeElement) {
    struct Case {
        std::array<int, 4> nodes;
        double attribute;
        int type;
        double thickness;
        int record;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 1.08001, 1, 0.80, 1},
        {{699, 700, 698, 697}, 3.04516, 3, 0.45, 16},
        {{123, 456, 124, 457}, 2.09099, 2, 0.90, 99},
        {{10, 5, 11, 6}, 1.10005, 1, 1.00, 5},
    };
    for (const Case& c : cases) {
        const auto& k = c.nodes;
        const double exact = k[0] + k[1] * 1e-3 + k[2] * 1e-6 + k[3] * 1e-9 + 1e-10;
        const double packed[2] = {0, std::strtod(platform::StrFormat("%26.15lf", exact).c_str(), nullptr)};
        const double attribute[2] = {0, std::strtod(platform::StrFormat("%17.5lf", c.attribute).c_str(), nullptr)};
        int nodes[4] = {};
        int type = 0, record = 0;
        double thickness = 0;
        CFemModel::DecodeElement(packed, 1, attribute, nodes, type, thickness, record);
        EXPECT_EQ(std::vector<int>(nodes, nodes + 4), std::vector<int>(k.begin(), k.end()));
        EXPECT_EQ(type, c.type);
        EXPECT_NEAR(thickness, c.thickness, 1e-12);
        EXPECT_EQ(record, c.record);
    }
}

// Stage 1 on a one-span frame (2 across, 2 per wall, 4 along: 36 nodes,
// 24 elements): the tables it writes agree with the mesh, the freedoms
// follow the members each node belongs to, the columns reach the lowest
// coupled node, and the blocks are as full as whole nodes allow.
TEST_F(StageOne, TablesOfASmallFrame) {
    for (int capacity : {4224, 1000, 500}) {
        SCOPED_TRACE(capacity);
        TempProject project(1);
        platform::HeadlessHost host;
        CFemModel model;
        MeshFrame(model, FrameCase{});
        WriteFrameInputFiles(model, capacity);
        ASSERT_EQ(model.NumberEquations(), 1);
        EXPECT_TRUE(host.Finished()) << host.Error();
        ASSERT_EQ(model.nodeCount, 36);
        ASSERT_EQ(model.elementCount, 24);
        for (const char* name : {"wdg1", "dgzb", "dgaoa01", "dgaoa11", "dgaoa22", "dgaoa33", "dgaoa34", "dgncnn"})
            EXPECT_TRUE(project.Exists(name)) << name;

        // Elements: corners, type, thickness and record from the mesh.
        std::vector<double> x(701), y(701), z(701), packed(601), attribute(601);
        ASSERT_EQ(model.ReadConnectivity(packed.data()), 1);
        ASSERT_EQ(model.ReadNodeCoordinates(x.data(), y.data(), z.data(), attribute.data()), 1);
        std::map<int, std::set<int>> membersOfNode;
        std::vector<std::array<int, 4>> corners(25);
        for (int m = 0; m < 4; ++m) {
            for (const CMeshStrip& strip : model.members[m].strips) {
                for (const CMeshElement& e : strip.elements) {
                    const std::vector<int> k = ElementCorners(e, m >= 2);
                    int nodes[4] = {}, type = 0, record = 0;
                    double thickness = 0;
                    CFemModel::DecodeElement(packed.data(), e.number, attribute.data(), nodes, type, thickness, record);
                    EXPECT_EQ(std::vector<int>(nodes, nodes + 4), k) << "element " << e.number;
                    EXPECT_EQ(type, m >= 2 ? 3 : m + 1);
                    EXPECT_NEAR(thickness, m == 1 ? kBottomThickness : kTopThickness, 1e-12);
                    EXPECT_EQ(record, m >= 2 ? 3 : m + 1);
                    for (int n : k) membersOfNode[n].insert(m >= 2 ? 2 : 0);   // 0 slab, 2 wall
                    std::copy(k.begin(), k.end(), corners[e.number].begin());
                }
            }
        }
        for (int n = 1; n <= 36; ++n) {
            EXPECT_NEAR(x[n], model.nodes[n - 1].x, 1e-6);
            EXPECT_NEAR(y[n], model.nodes[n - 1].y, 1e-6);
            EXPECT_NEAR(z[n], model.nodes[n - 1].z, 1e-6);
        }

        // Freedoms: a slab-only node loses its rotation about z, a wall-only
        // node its rotation about y, a junction keeps all six; then the three
        // supports.
        const std::vector<int> flags = Table("dgaoa22", 4200);
        const std::vector<CMeshStrip>& bottom = model.members[1].strips;
        const int P = bottom[0].firstNode + 2, Q = bottom.back().elements[0].corners[1].number;
        const int U = bottom[2].firstNode + 1;
        const std::set<int> supports = {6 * P - 5, 6 * Q - 5, 6 * U - 4};
        int equations = 0;
        for (int n = 1; n <= 36; ++n) {
            const bool slab = membersOfNode[n].count(0) > 0, wall = membersOfNode[n].count(2) > 0;
            for (int f = 6 * n - 5; f <= 6 * n; ++f) {
                int expected = 1;
                if (supports.count(f)) expected = 0;
                else if (slab && !wall && f == 6 * n - 3) expected = 0;
                else if (wall && !slab && f == 6 * n - 1) expected = 0;
                EXPECT_EQ(flags[f], expected) << "node " << n << " freedom " << f;
                equations += expected;
            }
        }
        for (int f = 6 * 36 + 1; f <= 4200; ++f) ASSERT_EQ(flags[f], 0);
        // 36 x 6 freedoms less 18 slab-only and 6 wall-only rotations and 3 supports.
        EXPECT_EQ(equations, 216 - 18 - 6 - 3);

        // Columns: every equation of node F reaches the first equation of the
        // lowest node that shares an element with F.
        std::vector<int> firstEquation(37, 0), lastEquation(37, 0);
        for (int n = 1, e = 0; n <= 36; ++n) {
            firstEquation[n] = e + 1;
            for (int f = 6 * n - 5; f <= 6 * n; ++f) e += flags[f];
            lastEquation[n] = e;
        }
        const std::vector<int> maxa = Table("dgaoa33", 4200);
        for (int F = 1; F <= 36; ++F) {
            int lowest = F;
            for (int e = 1; e <= 24; ++e)
                if (std::count(corners[e].begin(), corners[e].end(), F))
                    lowest = std::min(lowest, *std::min_element(corners[e].begin(), corners[e].end()));
            for (int e = firstEquation[F]; e <= lastEquation[F]; ++e)
                EXPECT_EQ(maxa[e] - maxa[e - 1], e - firstEquation[lowest] + 1) << "node " << F << " equation " << e;
        }

        // Blocks: whole nodes, within the capacity, and no block could have
        // taken the next node too.
        int equationCount = 0, blockCount = 0;
        std::vector<int> perBlock(701), lastOfNode(701), lastNode(701), lastAddress(701);
        ASSERT_EQ(model.ReadBlockTable(equationCount, blockCount, perBlock.data(), lastOfNode.data(), lastNode.data(),
                                       lastAddress.data(), capacity),
                  1);
        EXPECT_EQ(equationCount, equations);
        EXPECT_EQ(std::vector<int>(lastOfNode.begin(), lastOfNode.begin() + 37), lastEquation);
        EXPECT_EQ(blockCount == 1, maxa[equations] + equations <= capacity);
        if (capacity < 1000) {
            EXPECT_GT(blockCount, 3);
        }
        for (int b = 1, first = 1; b <= blockCount; ++b) {
            const int last = first + perBlock[b] - 1;
            EXPECT_EQ(last, lastEquation[lastNode[b]]);
            EXPECT_EQ(lastAddress[b], maxa[last]);
            EXPECT_LE(maxa[last] - maxa[first - 1] + perBlock[b], capacity);
            if (b < blockCount) {
                const int next = lastEquation[lastNode[b] + 1];
                EXPECT_GT(maxa[next] - maxa[first - 1] + next - first + 1, capacity);
            }
            first = last + 1;
        }
    }
}

// The span and size limits stop the stage before anything is written. The
// message names the project file and the field the engineer changes: the
// span of the structure file, the counts of the mesh-division file.
TEST_F(StageOne, RefusesTooLongSpansAndTooManyElements) {
    struct Case {
        double span1, span2;
        int nodes, elements;
        const char* start;   // the message's first line; null: the stage runs
        const char* named;   // what it names after it
    };
    const Case cases[] = {
        {30.0, 30.0, 700, 600, nullptr, ""},
        {30.01, 6.0, 36, 24, kSpanTooLong, " 中的跨径 L 使计算跨径（轴线间距）为 30.010 m，有限元计算的一孔至多 30 m。"},
        {6.0, 30.01, 36, 24, kSpanTooLong, " 中的跨径 L 使计算跨径（轴线间距）为 30.010 m"},
        {6.0, 6.0, 701, 24, kTooManyElements, " 的划分数使节点数为 701（至多 700）、单元数为 24（至多 600），请减少划分数。"},
        {6.0, 6.0, 36, 601, kTooManyElements, " 的划分数使节点数为 36（至多 700）、单元数为 601（至多 600）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.span1 << " " << c.span2 << " " << c.nodes << " " << c.elements);
        TempProject project(1);
        platform::HeadlessHost host;
        CFemModel model;
        MeshFrame(model, FrameCase{});
        WriteFrameInputFiles(model);
        platform::WriteTextFile("DS21", platform::StrFormat("0,0,%d,%d,0,0,0.0,%.3lf,%.3lf,0.0,\n", c.nodes,
                                                            c.elements, c.span1, c.span2));
        if (c.start) {
            const bool span = std::string(c.start) == kSpanTooLong;
            const std::string file = span ? "结构尺寸数据 " + platform::NativePath(StructureFilePath())
                                          : "网格划分数据 " + platform::NativePath(MeshDivisionFilePath());
            host.Script("message " + ScriptText(std::string(c.start) + "\n" + file + c.named + "*") + "\n");
        }
        EXPECT_EQ(model.NumberEquations(), c.start ? 0 : 1);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(project.Exists("wdg1"), c.start == nullptr);
        EXPECT_EQ(project.Exists("dgzb"), c.start == nullptr);
    }
}

// Without "DS21" nothing can be numbered; a block capacity smaller than one
// node's columns cannot be met.
TEST_F(StageOne, MissingCountsAndTooSmallBlocks) {
    TempProject project(1);
    platform::HeadlessHost host;
    CFemModel model;
    MeshFrame(model, FrameCase{});
    WriteFrameInputFiles(model, 30);
    host.Script("message " + ScriptText(NodeTooLargeMessage(2)) + "\n");
    EXPECT_EQ(model.NumberEquations(), 0);
    project.Remove("DS21");
    host.Script("message " + ScriptText(kDs21Missing) + "\n");
    EXPECT_EQ(model.NumberEquations(), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// The input files of stages 1 and 2 ("DS21" head, "DS4", "DS9", "DS1",
// "DS5") are read value by value through the checked reader: a value that
// is no number of its kind, not finite, wraps around or lies outside its
// range, a file cut short or a value too many stops the stage with one
// message naming the file and the line, before it writes its tables.
TEST_F(StageOne, DamagedInputFilesStopNamingFileAndLine) {
    // Field k (from 0) of line n (from 1) of a file's text replaced.
    auto replace = [](std::string text, int n, int k, const std::string& value) {
        std::vector<std::string> lines = platform::SplitLines(text);
        std::string& line = lines.at(n - 1);
        size_t start = 0;
        for (int i = 0; i < k; ++i) start = line.find(',', start) + 1;
        const size_t end = line.find(',', start);
        line.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
        std::string joined;
        for (const std::string& l : lines) joined += l + "\n";
        return joined;
    };
    struct Case {
        const char* file;
        int line, field;
        const char* value;   // null: a line "1" more after the last
        bool stageTwo = false;
    };
    const Case cases[] = {
        {"DS21", 1, 2, "nan"},        {"DS21", 1, 3, "4294967297"}, {"DS21", 1, 7, "x"},
        {"DS4", 1, 2, "-1"},          {"DS4", 1, 0, "1.5"},         {"DS4", 2, 4, "601"},
        {"DS4", 3, 1, "inf"},         {"DS4", 0, 0, nullptr},       {"DS9", 1, 0, "99999999999"},
        {"DS9", 2, 1, "inf"},         {"DS9", 2, 1, "7.00001"},     {"DS9", 0, 0, nullptr},
        {"DS1", 1, 0, "-1"},          {"DS1", 2, 0, "701"},         {"DS1", 0, 0, nullptr},
        {"DS5", 1, 0, "4", true},     {"DS5", 1, 1, "601", true},   {"DS5", 1, 0, "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " line " << c.line << " field " << c.field);
        TempProject project(1);
        platform::HeadlessHost host;
        CFemModel model;
        MeshFrame(model, FrameCase{});
        WriteFrameInputFiles(model);
        if (c.stageTwo) {
            ASSERT_EQ(model.NumberEquations(), 1);
        }
        std::string text;
        ASSERT_TRUE(platform::ReadTextFile(c.file, text));
        int line = c.line;
        if (c.value) {
            text = replace(text, c.line, c.field, c.value);
        } else {
            line = static_cast<int>(platform::SplitLines(text).size()) + 1;
            text = text + (text.back() == '\n' ? "" : "\n") + "1\n";
        }
        platform::WriteTextFile(c.file, text);
        host.Script("message " + ScriptText(RefusedLine(c.file, line)) + "\n");
        EXPECT_EQ(c.stageTwo ? model.FormElementStiffness() : model.NumberEquations(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(project.Exists(c.stageTwo ? "dgeoe11" : "dgaoa22"));
    }
}

// The stages' own work files are read value by value: a value that is not a
// finite number of its kind (an integer with a fraction or beyond int)
// reads as a table that could not be read, the value left as it was.
TEST(WorkFileTokens, ValuesFollowTheReadingRule) {
    struct Case {
        const char* text;
        bool asInt, read;
        double value;
    };
    const Case cases[] = {
        {"12", true, true, 12},          {"-7", true, true, -7},           {"1.5", true, false, 0},
        {"4294967297", true, false, 0},  {"x", true, false, 0},            {"0x10", true, false, 0},
        {"2.25", false, true, 2.25},     {"-1e3", false, true, -1000},     {"nan", false, false, 0},
        {"inf", false, false, 0},        {"1e999", false, false, 0},       {"3x", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempProject project(1);
        platform::WriteTextFile("wtok", std::string(c.text) + ",5\n");
        WorkFileTokens file;
        ASSERT_TRUE(file.Open("wtok"));
        int i = 0;
        double d = 0.0;
        EXPECT_EQ(c.asInt ? file.NextInt(i) : file.NextReal(d), c.read);
        EXPECT_EQ(c.asInt ? i : d, c.value);
    }
}

// The reader keeps the line of the first value it could not take, or of the
// file's end (its last line) when the values ran out; lines end at '\n'.
TEST(WorkFileTokens, FaultyLineIsTheValuesOrTheEnds) {
    struct Case {
        const char* text;
        int values;   // taken as reals
        int line;     // 0: all taken
    };
    const Case cases[] = {
        {"1 2\n3\n", 3, 0},           {"1 2\n3 x\n4\n", 4, 2},      {"1,2\r\n\r\nnan\r\n", 3, 3},
        {"1\n2\n", 3, 2},             {"1\n2", 3, 2},               {"1\n2\n\n\n", 3, 4},
        {"", 1, 1},                   {"1 2 3 inf 5\n", 2, 0},       {"1\n\n\n1e999 x\n", 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempProject project(1);
        platform::WriteBinaryFile("wtok", c.text);
        WorkFileTokens file;
        ASSERT_TRUE(file.Open("wtok"));
        double value = 0.0;
        bool read = true;
        for (int i = 0; i < c.values; ++i) read = file.NextReal(value) && read;
        EXPECT_EQ(read, c.line == 0);
        EXPECT_EQ(file.FaultyLine(), c.line);
    }
}

// A header of "DS" with a damaged value changes nothing of the model: stage 1
// stops with the message naming its first line.
TEST_F(StageOne, DamagedModelHeaderStopsTheStage) {
    for (const char* damage : {"nan", "4294967297", "1.5x", "\n"}) {
        SCOPED_TRACE(damage);
        TempProject project(1);
        platform::HeadlessHost host;
        CFemModel model;
        MeshFrame(model, FrameCase{});
        WriteFrameInputFiles(model);
        std::string text;
        ASSERT_TRUE(platform::ReadTextFile("DS", text));
        platform::WriteTextFile("DS", std::string(damage) + text.substr(text.find(',')));
        const int nodes = model.nodeCount;
        host.Script("message " + ScriptText(RefusedLine("DS", 1)) + "\n");
        EXPECT_EQ(model.NumberEquations(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        int capacity = 0;
        EXPECT_EQ(model.ReadModelHeader(capacity), 0);
        EXPECT_EQ(model.nodeCount, nodes);
    }
}
