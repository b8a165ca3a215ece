// The frame's member meshes, the global node numbering and the node table.
#include <cmath>
#include <cstdio>

#include "core/angle_factors.h"
#include "core/project_globals.h"
#include "fem/fem_model.h"
#include "platform/text_file.h"

namespace {
// Length of one of count equal parts; 0 when there are no parts, so that a
// division count of 0 read from a hand-made file never yields inf or NaN.
double PartLength(double length, int count) { return count > 0 ? length / count : 0.0; }
}  // namespace

// Node rows are numbered as wholes, N = widthDivisions + 1 numbers per row.
// From the top-left corner row two fronts advance around the frame one row
// each in turn: one along the top slab, the other down the left wall and
// along the bottom slab. Each middle wall is numbered by the front that
// reaches its top; from the third wall on a wall is numbered between its top
// and bottom rows, which carry consecutive row numbers. This keeps the node
// numbers of every element close together, and with them the skyline of the
// stiffness matrix low.
bool CFemModel::BuildMemberMeshes() {
    const int n = widthDivisions;
    const int rowLength = n + 1;
    const int w = wallDivisions;
    const int* d = spanDivisions;
    const int S = d[0] + d[1] + d[2] + d[3];
    const double across = PartLength(modelWidth, n);
    const double down = PartLength(wallHeight, w);
    const double skewX = skewDeviation == 0.0 ? 0.0 : std::sin(skewDeviation * g_pi / 180.0) * across;

    for (int m = 0; m < 2; ++m) {
        CMemberMesh& slab = members[m];
        slab.spanCount = g_spanCount;
        slab.elementsPerStrip = n;
        for (int i = 0; i < 4; ++i) {
            slab.alongStep[i] = PartLength(spanLength[i], d[i]);
            slab.acrossStep[i] = across;
            slab.stripCount[i] = d[i];
        }
        slab.startX = 0.0;
        slab.skewX = skewX;
        slab.startY = 0.0;
    }
    CMemberMesh& top = members[0];
    top.firstNode = 1;
    const int topFirst[4] = {1, 2 * w + 1, w + 1, w + 1};
    const int topLast[4] = {2, 2, 2, 2};
    for (int i = 0; i < 4; ++i) {
        top.firstRowStep[i] = topFirst[i];
        top.lastRowStep[i] = topLast[i];
    }
    top.firstElement = 1;
    CMemberMesh& bottom = members[1];
    bottom.firstNode = 2 * rowLength * w + 1;
    const int bottomFirst[4] = {2, 2, w + 1, w + 1};
    const int bottomLast[4] = {1, 2, 2, 2};
    for (int i = 0; i < 4; ++i) {
        bottom.firstRowStep[i] = bottomFirst[i];
        bottom.lastRowStep[i] = bottomLast[i];
    }
    bottom.firstElement = S * n + 1;
    top.GenerateSlab();
    bottom.GenerateSlab();

    const int wallFirstRow[5] = {0, 2 * d[0] - 1, 2 * (d[0] + d[1] + w) - 2, 3 * w + 2 * (d[0] + d[1] + d[2]) - 3,
                                 2 * (S + 2 * w - 2)};
    for (int k = 0; k <= 4; ++k) {
        CMemberMesh& wall = members[2 + k];
        if (k > g_spanCount) {
            wall.strips.clear();
            continue;
        }
        wall.elementsPerStrip = n;
        wall.alongStep[0] = across;
        wall.acrossStep[0] = down;
        wall.stripCount[0] = w;
        wall.startX = wall.skewX = wall.startY = 0.0;
        wall.firstElement = 2 * S * n + k * n * w + 1;
        wall.firstNode = wallFirstRow[k] * rowLength + 1;
        wall.GenerateWall(k >= 2);
    }

    nodeCount = rowLength * ((g_spanCount + 1) * (w - 1) + 2 * S + 2);
    elementCount = 0;
    for (const CMemberMesh& member : members) elementCount += member.ElementCount();
    return true;
}

bool CFemModel::WriteNodeFile() {
    nodes.resize(nodeCount < 0 ? 0 : nodeCount);
    const int n = widthDivisions;
    const double across = PartLength(modelWidth, n);
    const double a = skewDeviation * g_pi / 180.0;
    auto placeRow = [&](int firstNumber, double x, double y, double z) {
        for (int j = 0; j <= n; ++j) {
            const int number = firstNumber + j;
            if (number >= 1 && number <= static_cast<int>(nodes.size())) nodes[number - 1] = {x + j * across, y, z};
        }
    };

    // Slabs: row origins step along the skewed span direction by the element
    // length of the span each strip belongs to.
    for (int m = 0; m < 2; ++m) {
        const double z = m == 0 ? wallHeight : 0.0;
        double ox = 0.0, oy = 0.0;
        const std::vector<CMeshStrip>& strips = members[m].strips;
        for (size_t i = 0; i < strips.size(); ++i) {
            if (i > 0) {
                ox += std::sin(a) * strips[i - 1].alongStep;
                oy += std::cos(a) * strips[i - 1].alongStep;
            }
            placeRow(strips[i].firstNode, ox, oy, z);
            if (i + 1 == strips.size() && !strips[i].elements.empty())
                placeRow(strips[i].elements[0].corners[1].number, ox + std::sin(a) * strips[i].alongStep,
                         oy + std::cos(a) * strips[i].alongStep, z);
        }
    }

    // Walls hang below their top row, which the top slab has placed; their
    // bottom row is the bottom slab's.
    const double down = PartLength(wallHeight, wallDivisions);
    for (int k = 0; k <= g_spanCount && k <= 4; ++k) {
        const std::vector<CMeshStrip>& strips = members[2 + k].strips;
        if (strips.empty()) continue;
        const int topRow = strips[0].firstNode;
        if (topRow < 1 || topRow > static_cast<int>(nodes.size())) continue;
        const NodeCoord origin = nodes[topRow - 1];
        for (size_t i = 1; i < strips.size(); ++i)
            placeRow(strips[i].firstNode, origin.x, origin.y, wallHeight - i * down);
    }

    platform::TextFile file;
    if (!file.Open("dgzb", platform::TextFile::Mode::Write)) return false;
    for (size_t i = 0; i < nodes.size(); ++i)
        std::fprintf(file, "%d, %12.5lf, %12.5lf, %12.5lf, \n", static_cast<int>(i + 1), nodes[i].x, nodes[i].y,
                     nodes[i].z);
    return file.Close();
}

void CFemModel::DrawMember(platform::Painter& painter, int member) const {
    if (member < 0 || member >= static_cast<int>(members.size())) return;
    members[member].Draw(painter, true);
}
