/*
 * Tries a set of mesh divisions on a scratch CFemModel, so the caller's own model is not touched.
 * CheckMeshDivisions goes from cheap tests to costly ones: parity, node and element counts by
 * formula, output positions from the file layout, and last a real mesh that is numbered and
 * partitioned into blocks. It stops at the first problem, and figures not reached by then stay 0.
 * MeshDivisionFault turns that result into the message text. Both read the global g_spanCount,
 * which must already hold the frame's span count.
 */
#include "fem/mesh_division_check.h"

#include <array>
#include <vector>

#include "core/number_file.h"
#include "core/project_globals.h"
#include "fem/analysis_sizes.h"
#include "fem/element_kind.h"
#include "fem/equation_numbering.h"
#include "fem/fem_model.h"
#include "fem/input_file_layout.h"
#include "fem/skyline_block.h"
#include "platform/format.h"

namespace {

// Output pairs that the envelope stage holds.
constexpr int kMaxOutputPositions = 200;

// The model as mesh generation sets it from the divisions: edge spans
// outside, middle spans between them.
void SetDivisions(CFemModel& model, const MeshDivisions& d) {
    // With three spans the columns become edge, middle, edge, 0; with one or two spans every span
    // counts as an edge and d.middleSpan is not used.
    model.widthDivisions = d.width;
    model.wallDivisions = d.wall;
    const int spans = g_spanCount;
    for (int i = 0; i < 4; ++i) {
        const bool edge = i == 0 || i == spans - 1;
        model.spanDivisions[i] = i >= spans ? 0 : (edge ? d.edgeSpan : d.middleSpan);
    }
}

// Stage 1's equation numbering and block partition of this mesh: the
// corners of each element in stage 1's order (k1, the next along the row,
// the next across it, the diagonal), the rotation about each element's
// normal suppressed except at the junctions, the supports fixed.
int FirstTallNode(const CFemModel& model) {
    const int nodes = model.nodeCount;
    std::vector<std::array<int, 4>> corners(model.elementCount + 1, std::array<int, 4>{0, 0, 0, 0});
    std::vector<int> type(model.elementCount + 1, 0);   // ElementKind, 0 for none
    for (int m = 0; m < 3 + g_spanCount; ++m) {
        for (const CMeshStrip& strip : model.members[m].strips) {
            for (const CMeshElement& e : strip.elements) {
                // The number indexes corners and type, which are 1-based, so anything outside 1 to
                // elementCount is passed over.
                if (e.number < 1 || e.number > model.elementCount) continue;
                const int c[4] = {e.corners[0].number, e.corners[1].number, e.corners[2].number,
                                  e.corners[3].number};
                // Corners {a, b, c, d} become {d, a, c, b} in a wall and {a, b, d, c} in a slab.
                corners[e.number] = m >= 2 ? std::array<int, 4>{c[3], c[0], c[2], c[1]}
                                           : std::array<int, 4>{c[0], c[1], c[3], c[2]};
                type[e.number] = m >= 2 ? kWallElement : m == 0 ? kTopSlabElement : kBottomSlabElement;
            }
        }
    }
    // Six freedoms a node, 1-based: node n owns 6n-5 to 6n, so node 2 owns 7 to 12. A 1 keeps a
    // freedom, a 0 drops it.
    std::vector<int> flags(6 * nodes + 1, 1);
    flags[0] = 0;
    auto set = [&](int f, int v) {
        if (f >= 1 && f <= 6 * nodes) flags[f] = v;
    };
    // Unfilled elements hold node 0, whose index is negative and is ignored by set.
    for (size_t e = 1; e < corners.size(); ++e)
        for (int n : corners[e]) set(type[e] == kWallElement ? 6 * n - 1 : 6 * n - 3, 0);
    const zum::fem::solver_input::InputFileLayout layout(model);
    // The order matters: junctions get back the rotations just dropped, and the supports come last
    // so that a fixed freedom at a junction stays fixed.
    for (int n : layout.JunctionNodes())
        for (int f = 6 * n - 5; f <= 6 * n; ++f) set(f, 1);
    for (int f : layout.SupportFreedoms()) set(f, 0);

    const EquationNumbering numbering = NumberFreedoms(nodes, flags, NeighbourRows(nodes, corners));
    return PartitionBlocks(nodes, numbering.lastEquation, numbering.maxa, kBlockCapacity).overflowNode;
}

}  // namespace

MeshDivisionCheck CheckMeshDivisions(const MeshDivisions& divisions) {
    MeshDivisionCheck check;
    using Problem = MeshDivisionCheck::Problem;
    if (divisions.width % 2 != 0) {
        check.problem = Problem::OddWidth;
        return check;
    }
    CFemModel model;
    SetDivisions(model, divisions);
    const int spans = g_spanCount;
    int strips = 0;
    for (int d : model.spanDivisions) strips += d;
    const int N = divisions.width + 1;
    // Each of the spans + 1 walls adds only its wall - 1 inner rows, since its end rows belong to
    // the slabs; each slab has strips + 1 rows. One span with width 8, wall 6, edgeSpan 10 gives 9
    // * (2 * 5 + 20 + 2) = 288 nodes and 160 + 96 = 256 elements.
    check.nodes = N * ((spans + 1) * (divisions.wall - 1) + 2 * strips + 2);
    check.elements = 2 * strips * divisions.width + (spans + 1) * divisions.wall * divisions.width;
    if (check.nodes > kMaxNodes || check.elements > kMaxElements) {
        check.problem = Problem::TooManyNodes;
        return check;
    }
    const zum::fem::solver_input::InputFileLayout layout(model);
    check.outputPositions = layout.controlSections * layout.n;
    if (check.outputPositions > kMaxOutputPositions) {
        check.problem = Problem::TooManyOutputPositions;
        return check;
    }
    // FirstTallNode walks the strips, so the meshes must be built first.
    model.BuildMemberMeshes();
    check.tallNode = FirstTallNode(model);
    if (check.tallNode != 0) check.problem = Problem::NodeTooTall;
    return check;
}

std::string MeshDivisionFault(const MeshDivisions& divisions) {
    // Tested ahead of the full check because a middle span of 0 only lowers the counts there and
    // has no Problem value of its own.
    if (g_spanCount >= 3 && divisions.middleSpan == 0)
        return OutOfRangeDetail(4, 0, ValueRange{8, kMaxDivisions, false, false, "中跨沿跨度方向分块数"});
    const MeshDivisionCheck check = CheckMeshDivisions(divisions);
    using Problem = MeshDivisionCheck::Problem;
    switch (check.problem) {
    case Problem::None:
        return {};
    case Problem::OddWidth:
        return platform::StrFormat("第1个数 %d：沿宽度方向分块数应为偶数", divisions.width);
    case Problem::TooManyNodes:
        return platform::StrFormat("划分单元数过多：节点数%d（不能大于%d），单元数%d（不能大于%d）", check.nodes, kMaxNodes,
                                   check.elements, kMaxElements);
    case Problem::TooManyOutputPositions:
        return platform::StrFormat("控制截面单元数%d超过200，请减少沿宽度方向分块数", check.outputPositions);
    case Problem::NodeTooTall:
        return platform::StrFormat("节点%d的刚度矩阵列超过分块容量，请减少沿宽度方向分块数", check.tallNode);
    }
    return {};
}
