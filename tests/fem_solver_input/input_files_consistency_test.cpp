// The solver input files of whole generations, from the project files, for
// every span count, orthogonal and skewed, single and double line: read
// back the way the analysis reads them, they must describe the very mesh
// the model built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fem/fem_model.h"
#include "platform/headless_host.h"
#include "tests/fem_solver_input/solver_files.h"
#include "tests/support/sample_project.h"

namespace {

struct FrameCase {
    int spans;
    const char* skew;
    int width, wall, edge, middle;   // the mesh-division file
    int loadingCase;                 // 1 single line, 2 double line
};

const FrameCase kCases[] = {
    {1, "090.00", 4, 5, 8, 0, 1},  {1, "060.00", 6, 6, 10, 0, 2}, {2, "090.00", 4, 5, 8, 0, 1},
    {2, "120.00", 6, 7, 10, 0, 2}, {3, "090.00", 4, 5, 8, 10, 1}, {3, "075.00", 6, 6, 12, 8, 2},
    {4, "090.00", 4, 5, 10, 12, 1}, {4, "045.00", 6, 6, 8, 8, 2},
};

std::string Trace(const FrameCase& c) {
    return std::to_string(c.spans) + " spans at " + c.skew + ", " + std::to_string(c.width) + "/" +
           std::to_string(c.wall) + "/" + std::to_string(c.edge) + "/" + std::to_string(c.middle) + ", loading " +
           std::to_string(c.loadingCase);
}

// Where each element of the mesh lies.
struct Place {
    int member;
    int strip;
    std::vector<int> corners;   // in the mesh's corner order
};

struct Point {
    double x = 0, y = 0, z = 0;
};

class GeneratedFrame {
public:
    explicit GeneratedFrame(const FrameCase& c) : project(c.spans) {
        SampleProject sample;
        sample.structure = PlainStructure(c.spans, c.skew);
        // A second line 2 m away; its spread overlaps the first one's.
        if (c.loadingCase == 2) sample.topLoads = "1,2,1,2,2,1.00,1,2,1,0,0.00,0.00,2.00\n";
        sample.WriteTo(project);
        project.WriteBeside(".dfs", std::to_string(c.width) + "," + std::to_string(c.wall) + "," +
                                        std::to_string(c.edge) + "," + std::to_string(c.middle));
        platform::HeadlessHost host;
        generated = model.GenerateMesh(true);
        for (int m = 0; m < 7; ++m)
            for (size_t k = 0; k < model.members[m].strips.size(); ++k)
                for (const CMeshElement& e : model.members[m].strips[k].elements) {
                    Place p{m, static_cast<int>(k), {}};
                    for (const CMeshNode& corner : e.corners) p.corners.push_back(corner.number);
                    places[e.number] = p;
                }
        model.WriteNodeFile();
        for (const NodeCoord& node : model.nodes) {
            centre.x += node.x / model.nodes.size();
            centre.y += node.y / model.nodes.size();
        }
    }

    Point Centroid(int element) const {
        Point p;
        for (int node : places.at(element).corners) {
            p.x += model.nodes[node - 1].x / 4;
            p.y += model.nodes[node - 1].y / 4;
            p.z += model.nodes[node - 1].z / 4;
        }
        return p;
    }
    int Span(int strip) const {
        int span = 0, end = model.spanDivisions[0];
        while (strip >= end && span < 3) end += model.spanDivisions[++span];
        return span;
    }
    // Middle spans of three and four spans, middle and central walls.
    int SpanType(int element) const {
        const Place& p = places.at(element);
        const int s = g_spanCount;
        if (p.member >= 2) return p.member == 2 || p.member == 2 + s ? 1 : 2;
        const int span = Span(p.strip);
        return s >= 3 && span > 0 && span < s - 1 ? 2 : 1;
    }

    TempProject project;
    CFemModel model;
    bool generated = false;
    std::map<int, Place> places;
    Point centre;   // the half-turn's axis
};

bool SameCycle(std::vector<int> a, const std::vector<int>& b) {
    for (int turn = 0; turn < 4; ++turn) {
        if (a == b) return true;
        std::vector<int> reversed(a.rbegin(), a.rend());
        if (reversed == b) return true;
        std::rotate(a.begin(), a.begin() + 1, a.end());
    }
    return false;
}

}  // namespace

// "DS", "DS4", "DS9" and "DS5": the header counts are the mesh's; the
// connectivity groups give every element once, with the corners of its
// mesh element in the order of its outline; every element's stiffness
// record is that of an element of the same type and thickness.
TEST(SolverInputConsistency, ElementsAndAttributes) {
    for (const FrameCase& c : kCases) {
        SCOPED_TRACE(Trace(c));
        GeneratedFrame frame(c);
        ASSERT_TRUE(frame.generated);
        const CFemModel& m = frame.model;
        const int E = static_cast<int>(frame.places.size());
        const std::vector<double> header = FileNumbers("DS");
        ASSERT_EQ(header.size(), 9u);
        EXPECT_EQ(header[0], m.nodeCount);
        EXPECT_EQ(header[1], E);
        EXPECT_EQ(m.elementCount, E);

        // Stage 1's reading of the groups.
        const std::vector<int> ds4 = FileIntegers("DS4");
        ASSERT_GE(ds4.size(), 4u);
        const int h = ds4[0], Y = ds4[1], G = ds4[2], Z = ds4[3];
        EXPECT_EQ(G, (std::vector<int>{6, 12, 19, 26})[c.spans - 1]);
        ASSERT_EQ(ds4.size(), 4u + 5u * G);
        std::map<int, int> given;
        for (int g = 0; g < G; ++g) {
            const int* v = &ds4[4 + 5 * g];
            const int o = v[0], first = v[1], X = v[2], r = v[3], rows = v[4];
            for (int k = 0; k < rows; ++k)
                for (int i = 0; i < h; ++i) {
                    const int e = o + k * h + i;
                    const int k1 = first + k * r + i * Z;
                    ++given[e];
                    ASSERT_TRUE(frame.places.count(e)) << "element " << e;
                    // Sides k1-k2-k4-k3.
                    EXPECT_TRUE(SameCycle({k1, k1 + X, k1 + X + Y, k1 + Y}, frame.places[e].corners)) << "element " << e;
                }
        }
        EXPECT_EQ(static_cast<int>(given.size()), E);
        for (const auto& [e, times] : given) EXPECT_EQ(times, 1) << "element " << e;

        const std::vector<double> ds9 = FileNumbers("DS9");
        ASSERT_FALSE(ds9.empty());
        EXPECT_EQ(ds9[0], (std::vector<int>{12, 22, 32, 42})[c.spans - 1]);
        ASSERT_EQ(ds9.size(), 1 + 2 * static_cast<size_t>(ds9[0]));
        std::vector<double> attribute(1, 0.0);
        for (size_t g = 0; g < static_cast<size_t>(ds9[0]); ++g)
            attribute.insert(attribute.end(), static_cast<int>(ds9[1 + 2 * g]), ds9[2 + 2 * g]);
        ASSERT_EQ(static_cast<int>(attribute.size()), E + 1);

        const std::vector<int> ds5 = FileIntegers("DS5");
        ASSERT_FALSE(ds5.empty());
        EXPECT_EQ(ds5[0], (std::vector<int>{7, 9, 14, 16})[c.spans - 1]);
        ASSERT_EQ(static_cast<int>(ds5.size()), ds5[0] + 1);
        for (int e = 1; e <= E; ++e) {
            const double a = attribute[e];
            const int type = static_cast<int>(a);
            const int member = frame.places[e].member;
            EXPECT_EQ(type, member == 0 ? 1 : member == 1 ? 2 : 3) << "element " << e;
            const double f = (a - type) * 1000;
            const double thickness = static_cast<int>(f) * 0.01;
            const int record = static_cast<int>((f - static_cast<int>(f)) * 100 + 0.1);
            EXPECT_GE(thickness, member == 1 ? m.D2() - 1e-9 : 0.3) << "element " << e;
            ASSERT_GE(record, 1);
            ASSERT_LE(record, ds5[0]);
            EXPECT_EQ(attribute[ds5[record]], a) << "element " << e << " record " << record;
        }
    }
}

// "DS1", "DS6", "DS2", "DS33", "DS3": junction rows on slab and wall alike,
// supports on the bottom slab, loaded elements off the walls' strips, the
// side walls row by row, tributary lengths that add up to the frame's
// length, unit loads at the middle of the top slab's rows.
TEST(SolverInputConsistency, SupportsAndLoads) {
    for (const FrameCase& c : kCases) {
        SCOPED_TRACE(Trace(c));
        GeneratedFrame frame(c);
        ASSERT_TRUE(frame.generated);
        const CFemModel& m = frame.model;
        const int n = m.widthDivisions, N = n + 1, s = c.spans, w = m.wallDivisions;
        int S = 0;
        double total = 0;
        for (int i = 0; i < 4; ++i) S += m.spanDivisions[i];
        for (int i = 0; i < s; ++i) total += m.spanLength[i];
        std::map<int, std::set<int>> membersOfNode;
        for (const auto& [e, place] : frame.places)
            for (int node : place.corners) membersOfNode[node].insert(place.member);

        const std::vector<int> ds1 = FileIntegers("DS1");
        ASSERT_EQ(ds1.size(), 2u * (s + 1) * N + 5);
        ASSERT_EQ(ds1[0], 2 * (s + 1) * N);
        for (int i = 1; i <= ds1[0]; ++i) {
            const std::set<int>& on = membersOfNode[ds1[i]];
            EXPECT_TRUE(on.count(0) || on.count(1)) << "node " << ds1[i];
            EXPECT_TRUE(*on.rbegin() >= 2) << "node " << ds1[i] << " is on no wall";
        }
        // Three supports for the three motions in the plane: x, x, y.
        const int* support = &ds1[1 + ds1[0]];
        EXPECT_EQ(support[0], 3);
        for (int i = 1; i <= 3; ++i) {
            const int node = (support[i] + 5) / 6;
            EXPECT_TRUE(membersOfNode[node].count(1)) << "support on node " << node;
            EXPECT_EQ(support[i] - (6 * node - 5), i == 3 ? 1 : 0);
        }
        // x at two corners of the bottom slab that the half-turn about the
        // frame's centre carries onto each other, so that a frame and its
        // mirror image are held alike.
        const NodeCoord& p = m.nodes[(support[1] + 5) / 6 - 1];
        const NodeCoord& q = m.nodes[(support[2] + 5) / 6 - 1];
        EXPECT_NEAR(p.x + q.x, 2 * frame.centre.x, 1e-9);
        EXPECT_NEAR(p.y + q.y, 2 * frame.centre.y, 1e-9);
        EXPECT_GT(std::fabs(p.y - q.y), 1.0);
        // y at the bottom slab's centre.
        const NodeCoord& centre = m.nodes[(support[3] + 5) / 6 - 1];
        EXPECT_NEAR(centre.x, frame.centre.x, 1e-9);
        EXPECT_NEAR(centre.y, frame.centre.y, 1e-9);
        EXPECT_EQ(centre.z, 0.0);

        const std::vector<std::string> ds6 = FileLines("DS6");
        ASSERT_EQ(static_cast<int>(ds6.size()), 1 + s);
        const std::vector<double> head = NumbersOf(ds6[0]);
        ASSERT_EQ(head.size(), 4u);
        EXPECT_DOUBLE_EQ(head[1], std::round(m.midSpanLoad * 100) / 100);
        std::vector<int> loaded;
        for (size_t i = 1; i < ds6.size(); ++i)
            for (double e : NumbersOf(ds6[i])) loaded.push_back(static_cast<int>(e));
        ASSERT_EQ(static_cast<int>(loaded.size()), head[3]);
        EXPECT_EQ(static_cast<int>(std::set<int>(loaded.begin(), loaded.end()).size()), head[3]);
        for (size_t i = 0; i < loaded.size(); ++i) {
            const Place& p = frame.places.at(loaded[i]);
            EXPECT_EQ(p.member, 1) << "element " << loaded[i];
            const int span = frame.Span(p.strip);
            int first = 0;
            for (int k = 0; k < span; ++k) first += m.spanDivisions[k];
            EXPECT_GT(p.strip, first) << "element " << loaded[i];
            EXPECT_LT(p.strip, first + m.spanDivisions[span] - 1) << "element " << loaded[i];
            const bool middle = s == 1 || (span > 0 && span < s - 1) || (s == 2 && span == 1);
            EXPECT_EQ(static_cast<int>(i) < head[0], middle) << "element " << loaded[i];
        }

        const std::vector<double> ds2 = FileNumbers("DS2");
        ASSERT_EQ(ds2.size(), 3u + 2u * w * n + 2u + w);
        EXPECT_EQ(ds2[0], w);
        EXPECT_EQ(ds2[1], n);
        for (int side = 0; side < 2; ++side) {
            const CMemberMesh& wall = m.members[2 + (side == 0 ? 0 : s)];
            for (int i = 0; i < w * n; ++i)
                EXPECT_EQ(ds2[3 + side * w * n + i], wall.strips[i / n].elements[i % n].number);
        }
        double height = 0;
        for (int i = 0; i < w; ++i) height += ds2[3 + 2 * w * n + 2 + i];
        EXPECT_NEAR(height, m.wallHeight, 0.0005 * w);

        const std::vector<double> ds33 = FileNumbers("DS33");
        ASSERT_EQ(ds33.size(), 1u + 2u * (2 * S + 2));
        EXPECT_EQ(ds33[0], 2 * S + 2);
        for (int pass = 0; pass < 2; ++pass) {
            double sum = 0;
            for (int i = 0; i <= S; ++i) {
                const int node = static_cast<int>(ds33[1 + 2 * (pass * (S + 1) + i)]);
                sum += ds33[2 + 2 * (pass * (S + 1) + i)];
                EXPECT_TRUE(membersOfNode[node].count(0)) << "node " << node;
                const int row = pass == 0 ? 0 : 1;   // first or last node of its row
                const NodeCoord& p = m.nodes[node - 1];
                const NodeCoord& q = m.nodes[node - 1 + (row == 0 ? 1 : -1)];
                EXPECT_NEAR(row == 0 ? q.x - p.x : p.x - q.x, m.modelWidth / n, 1e-9) << "node " << node;
            }
            EXPECT_NEAR(sum, pass == 0 ? total : -total, 0.0005 * (S + 1));
        }

        const std::vector<double> ds3 = FileNumbers("DS3");
        const int W = c.loadingCase == 1 ? (S + 2) / 2 : S + 1;
        ASSERT_EQ(ds3.size(), 1u + 3u * W);
        EXPECT_EQ(ds3[0], W);
        double previous = -1;
        for (int i = 0; i < W; ++i) {
            EXPECT_EQ(ds3[1 + 3 * i], 1);
            EXPECT_EQ(ds3[3 + 3 * i], -1.0);
            const NodeCoord& p = m.nodes[static_cast<int>(ds3[2 + 3 * i]) - 1];
            EXPECT_EQ(p.z, m.wallHeight);
            EXPECT_GT(p.y, previous);
            previous = p.y;
        }
    }
}

// "DS12", "DS21", "DS22", "DS16", "dgarg": every output pair is an element
// and the one the half-turn about the frame's centre carries it onto; the
// pairs of a control section run across one strip; the load positions run
// along the whole frame; the span types follow the elements; the section
// spacings add up to the sections' distances from the slab's end.
TEST(SolverInputConsistency, OutputPairsAndDesignData) {
    for (const FrameCase& c : kCases) {
        SCOPED_TRACE(Trace(c));
        GeneratedFrame frame(c);
        ASSERT_TRUE(frame.generated);
        const CFemModel& m = frame.model;
        const int n = m.widthDivisions, s = c.spans;
        int S = 0;
        double total = 0;
        for (int i = 0; i < 4; ++i) S += m.spanDivisions[i];
        for (int i = 0; i < s; ++i) total += m.spanLength[i];
        // The control sections, and the strips of each span's middle region
        // designed besides them (slab pairs too): every strip past the two
        // thickened ones at each end, of one span of each mirrored pair,
        // up to the centre line of a span that is its own mirror image.
        int extras = 0;
        for (int span = 0; span < (s + 1) / 2; ++span) {
            const int d = m.spanDivisions[span];
            extras += 2 * (2 * span == s - 1 ? (d - 1) / 2 - 1 : d - 4);
        }
        const int K = (std::vector<int>{10, 18, 21, 29})[s - 1] + extras;
        const int P = (std::vector<int>{7, 12, 15, 20})[s - 1] + extras;
        const int W = c.loadingCase == 1 ? (S + 2) / 2 : S + 1;

        const std::vector<int> ds12 = FileIntegers("DS12");
        ASSERT_EQ(ds12.size(), 7u + 2u * K * n);
        EXPECT_EQ(std::vector<int>(ds12.begin(), ds12.begin() + 7),
                  (std::vector<int>{5, W, m.nodeCount, m.elementCount, K * n, P * n, S + 1}));
        for (int i = 0; i < K * n; ++i) {
            const int a = ds12[7 + 2 * i], b = ds12[8 + 2 * i];
            ASSERT_TRUE(frame.places.count(a) && frame.places.count(b)) << "pair " << i + 1;
            EXPECT_EQ(frame.places[a].member < 2, i < P * n) << "pair " << i + 1;
            const Point pa = frame.Centroid(a), pb = frame.Centroid(b);
            EXPECT_NEAR(pa.x + pb.x, 2 * frame.centre.x, 1e-9) << "pair " << i + 1;
            EXPECT_NEAR(pa.y + pb.y, 2 * frame.centre.y, 1e-9) << "pair " << i + 1;
            EXPECT_NEAR(pa.z, pb.z, 1e-9) << "pair " << i + 1;
            if (i % n > 0) {
                EXPECT_EQ(a, ds12[7 + 2 * (i - 1)] + 1) << "pair " << i + 1;
            }
        }

        const std::vector<double> ds21 = FileNumbers("DS21");
        ASSERT_EQ(ds21.size(), 10u + S + 1);
        EXPECT_EQ(ds21[0], K * n);
        EXPECT_EQ(ds21[1], 5 + W);
        EXPECT_NEAR(ds21[9], total, 0.0005);
        EXPECT_EQ(ds21[10], 0.0);
        for (int i = 1; i <= S; ++i) EXPECT_GT(ds21[10 + i], ds21[9 + i]);
        EXPECT_NEAR(ds21[10 + S], total, 0.0005);

        const std::vector<int> ds22 = FileIntegers("DS22");
        ASSERT_GE(ds22.size(), 2u);
        EXPECT_EQ(ds22[0], S + 1);
        ASSERT_EQ(static_cast<int>(ds22.size()), 2 + ds22[1]);
        int next = 1;
        for (int t = 0; t < ds22[1] / 3; ++t) {
            const int first = ds22[2 + 3 * t], last = ds22[3 + 3 * t], type = ds22[4 + 3 * t];
            EXPECT_EQ(first, next);
            for (int pair = first; pair <= last; ++pair)
                EXPECT_EQ(frame.SpanType(ds12[7 + 2 * (pair - 1)]), type) << "pair " << pair;
            next = last + 1;
        }
        EXPECT_EQ(next, K * n + 1);

        const std::vector<std::string> ds16 = FileLines("DS16");
        ASSERT_EQ(ds16.size(), extras > 0 ? 10u : 9u);
        for (int slab = 0; slab < 2; ++slab) {
            const std::vector<int>& sections = slab == 0 ? m.topControlSections : m.bottomControlSections;
            const std::vector<double> spacings = NumbersOf(ds16[2 + slab]);
            ASSERT_EQ(spacings.size(), sections.size());
            double along = 0;
            for (size_t i = 0; i < sections.size(); ++i) {
                along += spacings[i];
                int strip = sections[i], span = 0;
                double before = 0;
                while (strip >= m.spanDivisions[span]) {
                    strip -= m.spanDivisions[span];
                    before += m.spanLength[span];
                    ++span;
                }
                const double centre = before + (strip + 0.5) * m.spanLength[span] / m.spanDivisions[span];
                EXPECT_NEAR(along, centre * 100, 0.006 * (i + 1)) << "slab " << slab << " section " << i;
            }
        }
        EXPECT_EQ(NumbersOf(ds16[4]).size(), 3u * ((s + 2) / 2) + extras);
        size_t thicknesses = 0;
        for (size_t line = 5; line + 1 < ds16.size(); ++line) thicknesses += NumbersOf(ds16[line]).size();
        EXPECT_EQ(thicknesses, static_cast<size_t>(K));
        // Every extra strip is a mid-span section of its span.
        EXPECT_EQ(NumbersOf(ds16.back()).size(), 2u + (std::vector<size_t>{3, 4, 6, 7})[s - 1] + extras);

        const std::vector<int> dgarg = FileIntegers("dgarg");
        ASSERT_EQ(dgarg.size(), 1u + 1u + 2u + 5u + 7u);
        const NodeCoord& braking = m.nodes[dgarg[1] - 1];
        EXPECT_EQ(braking.z, m.wallHeight);
        EXPECT_NEAR(braking.y, frame.centre.y, 1e-9);
    }
}
