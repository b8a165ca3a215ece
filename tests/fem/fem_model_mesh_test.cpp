// The member meshes, the global node numbering, the node table and "dgzb".
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "core/angle_factors.h"
#include "fem/fem_model.h"
#include "fem/view_transform.h"
#include "tests/support/temp_project.h"

namespace {

struct MeshCase {
    int spans;
    double skewAngle;   // degrees, 90 orthogonal
    int width;          // elements across the width
    int wall;           // elements over a wall's height
    int divisions[4];   // elements along each span
};

const MeshCase kCases[] = {
    {1, 90, 4, 5, {8, 0, 0, 0}},
    {1, 60, 6, 6, {10, 0, 0, 0}},
    {1, 90, 13, 9, {9, 0, 0, 0}},
    {2, 90, 4, 5, {8, 8, 0, 0}},
    {2, 120, 6, 6, {10, 10, 0, 0}},
    {2, 90, 5, 7, {9, 9, 0, 0}},
    {3, 90, 4, 5, {8, 10, 8, 0}},
    {3, 75, 8, 7, {12, 8, 12, 0}},
    {3, 90, 4, 6, {9, 11, 9, 0}},
    {4, 90, 4, 5, {10, 12, 12, 10}},
    {4, 45, 6, 6, {8, 8, 8, 8}},
    {4, 100, 13, 9, {9, 11, 11, 9}},
};

const double kSpanLength[4] = {6.0, 7.5, 7.5, 6.0};
const double kWidth = 5.0;
const double kWallHeight = 4.0;

// A model meshed from its fields alone, as a generation leaves them.
void Mesh(CFemModel& model, const MeshCase& c) {
    g_spanCount = c.spans;
    model.skewDeviation = std::fabs(90.0 - c.skewAngle);
    model.widthDivisions = c.width;
    model.wallDivisions = c.wall;
    for (int i = 0; i < 4; ++i) {
        model.spanDivisions[i] = c.divisions[i];
        model.spanLength[i] = kSpanLength[i];
    }
    model.modelWidth = kWidth;
    model.wallHeight = kWallHeight;
    model.BuildMemberMeshes();
}

std::string Trace(const MeshCase& c) {
    return testing::PrintToString(c.spans) + " spans at " + testing::PrintToString(c.skewAngle) + " degrees, " +
           testing::PrintToString(c.width) + " x " + testing::PrintToString(c.wall) + ", spans " +
           testing::PrintToString(c.divisions[0]) + "/" + testing::PrintToString(c.divisions[1]) + "/" +
           testing::PrintToString(c.divisions[2]) + "/" + testing::PrintToString(c.divisions[3]);
}

void ExpectAt(const NodeCoord& node, double x, double y, double z, const char* what) {
    EXPECT_NEAR(node.x, x, 1e-9) << what;
    EXPECT_NEAR(node.y, y, 1e-9) << what;
    EXPECT_NEAR(node.z, z, 1e-9) << what;
}

// The meshes read the span count; no test leaves its own behind.
class FemModelMesh : public testing::Test {
protected:
    void TearDown() override { g_spanCount = 0; }
};

}  // namespace

// Every number from 1 to the node count names exactly one node and every
// element number is used once; the counts follow
// nodes = N((s+1)(w-1) + 2S + 2) and elements = 2Sn + (s+1)wn.
TEST_F(FemModelMesh, CountsAndNumbering) {
    for (const MeshCase& c : kCases) {
        SCOPED_TRACE(Trace(c));
        CFemModel model;
        Mesh(model, c);
        const int n = c.width, N = n + 1, w = c.wall, s = c.spans;
        const int S = c.divisions[0] + c.divisions[1] + c.divisions[2] + c.divisions[3];
        EXPECT_EQ(model.nodeCount, N * ((s + 1) * (w - 1) + 2 * S + 2));
        EXPECT_EQ(model.elementCount, 2 * S * n + (s + 1) * w * n);

        std::set<int> nodeNumbers;
        std::multiset<int> elementNumbers;
        for (int m = 0; m < 7; ++m) {
            if (m >= 2 && m - 2 > s) {
                EXPECT_TRUE(model.members[m].strips.empty()) << "wall " << m - 2;
                continue;
            }
            for (const CMeshStrip& strip : model.members[m].strips) {
                EXPECT_EQ(static_cast<int>(strip.elements.size()), n);
                for (const CMeshElement& e : strip.elements) {
                    elementNumbers.insert(e.number);
                    for (const CMeshNode& corner : e.corners) nodeNumbers.insert(corner.number);
                }
            }
        }
        ASSERT_EQ(static_cast<int>(nodeNumbers.size()), model.nodeCount);
        EXPECT_EQ(*nodeNumbers.begin(), 1);
        EXPECT_EQ(*nodeNumbers.rbegin(), model.nodeCount);
        ASSERT_EQ(static_cast<int>(elementNumbers.size()), model.elementCount);
        EXPECT_EQ(static_cast<int>(std::set<int>(elementNumbers.begin(), elementNumbers.end()).size()),
                  model.elementCount);
        EXPECT_EQ(*elementNumbers.begin(), 1);
        EXPECT_EQ(*elementNumbers.rbegin(), model.elementCount);
    }
}

// Placed in space, every element is the parallelogram it should be: slab
// elements in their slab's plane, g across the width and one element length
// along the skewed span; wall elements g wide and h high, hanging from the
// axis where the spans before them end. A node numbered twice would land in
// the wrong place for one of its elements.
TEST_F(FemModelMesh, ElementCornersInSpace) {
    for (const MeshCase& c : kCases) {
        SCOPED_TRACE(Trace(c));
        TempProject project(c.spans);
        CFemModel model;
        Mesh(model, c);
        ASSERT_TRUE(model.WriteNodeFile());
        ASSERT_EQ(static_cast<int>(model.nodes.size()), model.nodeCount);
        const double a = std::fabs(90.0 - c.skewAngle) * g_pi / 180.0;
        const double g = kWidth / c.width, h = kWallHeight / c.wall;
        auto node = [&](const CMeshNode& corner) { return model.nodes[corner.number - 1]; };

        for (int m = 0; m < 2; ++m) {
            const double z = m == 0 ? kWallHeight : 0.0;
            int strip = 0;
            double along = 0.0;   // distance of the strip's first row from the left end
            for (int span = 0; span < c.spans; ++span) {
                const double e = kSpanLength[span] / c.divisions[span];
                for (int k = 0; k < c.divisions[span]; ++k, ++strip, along += e) {
                    for (const CMeshElement& el : model.members[m].strips[strip].elements) {
                        const NodeCoord c0 = node(el.corners[0]);
                        const int j = el.corners[0].number - model.members[m].strips[strip].firstNode;
                        ExpectAt(c0, std::sin(a) * along + j * g, std::cos(a) * along, z, "corner 0");
                        ExpectAt(node(el.corners[1]), c0.x + std::sin(a) * e, c0.y + std::cos(a) * e, z, "corner 1");
                        ExpectAt(node(el.corners[2]), c0.x + std::sin(a) * e + g, c0.y + std::cos(a) * e, z,
                                 "corner 2");
                        ExpectAt(node(el.corners[3]), c0.x + g, c0.y, z, "corner 3");
                    }
                }
            }
        }
        double axis = 0.0;
        for (int k = 0; k <= c.spans; ++k) {
            const std::vector<CMeshStrip>& strips = model.members[2 + k].strips;
            ASSERT_EQ(static_cast<int>(strips.size()), c.wall);
            for (int i = 0; i < c.wall; ++i) {
                for (int j = 0; j < c.width; ++j) {
                    const CMeshElement& el = strips[i].elements[j];
                    const double x = std::sin(a) * axis + j * g, y = std::cos(a) * axis;
                    const double zTop = kWallHeight - i * h;
                    ExpectAt(node(el.corners[0]), x, y, zTop, "wall corner 0");
                    ExpectAt(node(el.corners[1]), x + g, y, zTop, "wall corner 1");
                    ExpectAt(node(el.corners[2]), x + g, y, zTop - h, "wall corner 2");
                    ExpectAt(node(el.corners[3]), x, y, zTop - h, "wall corner 3");
                }
            }
            if (k < c.spans) axis += kSpanLength[k];
        }
    }
}

// In the drawing plane a slab row runs across the width; skewed, each node
// of a row is shifted along the span by sin(deviation) x g.
TEST_F(FemModelMesh, SlabDrawingPlane) {
    for (double angle : {90.0, 60.0, 120.0}) {
        SCOPED_TRACE(angle);
        CFemModel model;
        Mesh(model, MeshCase{1, angle, 4, 5, {8, 0, 0, 0}});
        const double g = kWidth / 4, e = kSpanLength[0] / 8;
        const double shift = angle == 90.0 ? 0.0 : 0.5 * g;
        for (int m = 0; m < 2; ++m) {
            const std::vector<CMeshStrip>& strips = model.members[m].strips;
            ASSERT_EQ(strips.size(), 8u);
            for (size_t k = 0; k < strips.size(); ++k) {
                for (size_t j = 0; j < strips[k].elements.size(); ++j) {
                    const CMeshElement& el = strips[k].elements[j];
                    EXPECT_NEAR(el.corners[0].x, k * e + j * shift, 1e-12);
                    EXPECT_NEAR(el.corners[0].y, j * g, 1e-12);
                    EXPECT_NEAR(el.corners[1].x - el.corners[0].x, e, 1e-12);
                    EXPECT_NEAR(el.corners[3].x - el.corners[0].x, shift, 1e-12);
                    EXPECT_NEAR(el.corners[3].y - el.corners[0].y, g, 1e-12);
                }
            }
        }
    }
}

// The rows of one span, 4 across, 5 per wall, 8 along: 130 nodes and 104
// elements; the fronts interleave along the top slab and down the left wall.
TEST_F(FemModelMesh, OneSpanRowNumbers) {
    CFemModel model;
    Mesh(model, MeshCase{1, 90, 4, 5, {8, 0, 0, 0}});
    EXPECT_EQ(model.nodeCount, 130);
    EXPECT_EQ(model.elementCount, 104);
    std::vector<int> topRows, leftWallRows;
    for (const CMeshStrip& strip : model.members[0].strips) topRows.push_back(strip.firstNode);
    topRows.push_back(model.members[0].strips.back().elements[0].corners[1].number);
    for (const CMeshStrip& strip : model.members[2].strips) leftWallRows.push_back(strip.firstNode);
    leftWallRows.push_back(model.members[2].strips.back().elements[0].corners[3].number);
    EXPECT_EQ(topRows, (std::vector<int>{1, 6, 16, 26, 36, 46, 56, 66, 76}));
    EXPECT_EQ(leftWallRows, (std::vector<int>{1, 11, 21, 31, 41, 51}));
    EXPECT_EQ(model.members[1].strips.front().firstNode, 51);
}

// From the third wall on, a wall is numbered from its top and bottom rows
// inwards: its bottom row follows its top row.
TEST_F(FemModelMesh, SplitWallBottomRowFollowsTop) {
    for (int wall : {5, 6}) {
        CFemModel model;
        Mesh(model, MeshCase{2, 90, 4, wall, {8, 8, 0, 0}});
        const std::vector<CMeshStrip>& strips = model.members[4].strips;
        const int top = strips.front().firstNode;
        EXPECT_EQ(strips.back().elements[0].corners[3].number, top + 5) << wall << " wall divisions";
    }
}

// Two spans make no fourth or fifth wall, even after a four-span mesh.
TEST_F(FemModelMesh, WallsBeyondTheSpanCountAreEmpty) {
    CFemModel model;
    Mesh(model, MeshCase{4, 90, 4, 5, {8, 8, 8, 8}});
    Mesh(model, MeshCase{2, 90, 4, 5, {8, 8, 0, 0}});
    EXPECT_FALSE(model.members[4].strips.empty());
    EXPECT_TRUE(model.members[5].strips.empty());
    EXPECT_TRUE(model.members[6].strips.empty());
}

// The node file of a small frame: one span of two 3 m elements, one 4 m
// element across, two 1.5 m elements per wall.
TEST_F(FemModelMesh, NodeFileBytes) {
    TempProject project(1);
    CFemModel model;
    Mesh(model, MeshCase{1, 90, 1, 2, {2, 0, 0, 0}});
    model.spanLength[0] = 6.0;
    model.modelWidth = 4.0;
    model.wallHeight = 3.0;
    model.BuildMemberMeshes();
    ASSERT_EQ(model.nodeCount, 16);
    ASSERT_TRUE(model.WriteNodeFile());
    const std::string expected =
        "1,      0.00000,      0.00000,      3.00000, \r\n"
        "2,      4.00000,      0.00000,      3.00000, \r\n"
        "3,      0.00000,      3.00000,      3.00000, \r\n"
        "4,      4.00000,      3.00000,      3.00000, \r\n"
        "5,      0.00000,      0.00000,      1.50000, \r\n"
        "6,      4.00000,      0.00000,      1.50000, \r\n"
        "7,      0.00000,      6.00000,      3.00000, \r\n"
        "8,      4.00000,      6.00000,      3.00000, \r\n"
        "9,      0.00000,      0.00000,      0.00000, \r\n"
        "10,      4.00000,      0.00000,      0.00000, \r\n"
        "11,      0.00000,      6.00000,      1.50000, \r\n"
        "12,      4.00000,      6.00000,      1.50000, \r\n"
        "13,      0.00000,      3.00000,      0.00000, \r\n"
        "14,      4.00000,      3.00000,      0.00000, \r\n"
        "15,      0.00000,      6.00000,      0.00000, \r\n"
        "16,      4.00000,      6.00000,      0.00000, \r\n";
    EXPECT_EQ(project.Bytes("dgzb"), expected);
}

// A member is drawn through the view transform: each element's outline, a
// circle a quarter of its smaller side, its number at the centre and the
// node numbers at the corners, in 12 x 8 Courier.
TEST_F(FemModelMesh, DrawMember) {
    CFemModel model;
    Mesh(model, MeshCase{1, 90, 1, 2, {2, 0, 0, 0}});
    model.spanLength[0] = 6.0;
    model.modelWidth = 4.0;
    model.BuildMemberMeshes();
    g_viewScale = 10.0;
    g_viewOriginX = g_viewOriginY = 0.0;
    g_viewOffsetX = g_viewOffsetY = 10;
    platform::RecordingPainter painter;
    model.DrawMember(painter, 0);
    const std::vector<std::string> firstElement = {
        "line 10 10 40 10", "line 40 10 40 50", "line 40 50 10 50", "line 10 50 10 10",
        "ellipse 18 23 32 37", "font Courier 12 8", "text 25 30 1", "text 10 10 1",
        "text 40 10 3", "text 40 50 4", "text 10 50 2",
    };
    ASSERT_EQ(painter.ops.size(), 2 * firstElement.size());
    EXPECT_EQ(std::vector<std::string>(painter.ops.begin(), painter.ops.begin() + firstElement.size()),
              firstElement);
    EXPECT_EQ(painter.ops[firstElement.size()], "line 40 10 70 10");

    platform::RecordingPainter nothing;
    model.DrawMember(nothing, 7);
    model.DrawMember(nothing, 5);   // a wall one span does not have
    EXPECT_TRUE(nothing.ops.empty());
}
