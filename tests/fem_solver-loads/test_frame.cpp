/*
 * Builds a small box frame with the model's own mesher and writes the work files a load or force
 * stage starts from, so that stage can be tested alone. The constructor sets the global span count
 * and the model's inputs, meshes, and flattens the members into one element list indexed by number
 * - 1. The table writers, load writers and geometry lookups all read that list and the model, so
 * they need a finished constructor. The table and displacement writers are free functions, usable
 * with hand-made data as well.
 */
#include "tests/fem_solver-loads/test_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/fem_solver-loads/stand_in_solver.h"

using platform::StrFormat;

std::string Describe(const FrameShape& s) {
    return StrFormat("%d spans at %g degrees, %d x %d, spans %d/%d/%d/%d", s.spans, s.skewAngle, s.width, s.wall,
                     s.divisions[0], s.divisions[1], s.divisions[2], s.divisions[3]);
}

TestFrame::TestFrame(const FrameShape& shape) {
    g_spanCount = shape.spans;
    CFemModel& m = model;
    // The solver holds a reference to this frame's own model, so the frame has to stay where it
    // was built while the model is in use.
    m.loadVectorSolver = [&m](double* f, int loadCase, int, std::FILE*) { StandInSolve(m, f, loadCase); };
    m.skewDeviation = std::fabs(90.0 - shape.skewAngle);
    m.widthDivisions = shape.width;
    m.wallDivisions = shape.wall;
    const double lengths[4] = {6.0, 7.5, 7.5, 6.0};
    for (int i = 0; i < 4; ++i) {
        m.spanDivisions[i] = i < shape.spans ? shape.divisions[i] : 0;
        // The last span is always 6.0, whatever its place in the table: three spans give 6, 7.5, 6
        // and two give 6, 6. This keeps the frame symmetric, which the mirror lookups need.
        m.spanLength[i] = i < shape.spans ? (i == shape.spans - 1 ? 6.0 : lengths[i]) : 0.0;
    }
    m.modelWidth = 5.0;
    m.wallHeight = 4.0;
    m.elasticModulus = 3300000.0;
    m.poissonRatio = 0.2;
    m.soilCoefficient = 2000.0;
    m.lineLoad = 1.4;
    m.midSpanLoad = -1.67;
    m.sideSpanLoad = -1.2;
    m.fillFriction = 0.267;
    m.fillHeight = 0.95;
    m.loadingCase = 1;
    m.loadingPoints = 1;
    m.skewSlabChoice = 1;
    m.BuildMemberMeshes();
    m.WriteNodeFile();

    // Element numbers run from 1 through all members, so each element finds its own slot whatever
    // the order of the loops. Members without strips add nothing.
    elements.resize(m.elementCount);
    for (int member = 0; member < 7; ++member) {
        for (const CMeshStrip& strip : m.members[member].strips) {
            for (const CMeshElement& e : strip.elements) {
                FrameElement& f = elements[e.number - 1];
                f.number = e.number;
                f.member = member;
                if (member < 2) {
                    // Slabs: k2 on the strip's second row, k3 across the width.
                    const int order[4] = {0, 1, 3, 2};
                    for (int i = 0; i < 4; ++i) f.nodes[i] = e.corners[order[i]].number;
                    f.type = member + 1;
                    f.thickness = member == 0 ? topThickness : bottomThickness;
                } else {
                    // Walls: k1 on the lower row, k2 above it.
                    const int order[4] = {3, 0, 2, 1};
                    for (int i = 0; i < 4; ++i) f.nodes[i] = e.corners[order[i]].number;
                    f.type = 3;
                    f.thickness = wallThickness;
                }
            }
        }
    }
    // The half-turn carries the nodes onto each other, so their mean is the centre of the frame.
    for (const NodeCoord& n : m.nodes) {
        m_centreX += n.x / m.nodes.size();
        m_centreY += n.y / m.nodes.size();
    }
}

void TestFrame::WriteTables() const {
    WriteStageOneTables(model.nodes, elements, model.skewDeviation, model.elasticModulus, model.soilCoefficient,
                        model.poissonRatio);
}

// The tables have a fixed size, padded with zeros: 700 nodes, 600 elements and 4200 = 6 x 700
// freedoms. Longer lists would be cut off at these limits, although "DS" would still give their
// full counts.
void WriteStageOneTables(const std::vector<NodeCoord>& nodes, const std::vector<FrameElement>& elements,
                         double skewDeviation, double elasticModulus, double soilCoefficient, double poissonRatio) {
    const int nodeCount = static_cast<int>(nodes.size());
    const int elementCount = static_cast<int>(elements.size());
    platform::WriteTextFile("DS", StrFormat("%d,%d,%.2lf,%.2lf,%.2lf,%.4lf,4224,-1,%d", nodeCount, elementCount,
                                            skewDeviation, elasticModulus, soilCoefficient, poissonRatio, 1));
    std::string text;
    // Writes one axis for all 700 places before the next axis starts. As 700 is a multiple of 4,
    // each block ends on a full line.
    auto coordinates = [&](double NodeCoord::*axis) {
        for (int i = 1; i <= 700; ++i) {
            text += StrFormat("%17.6lf", i <= nodeCount ? nodes[i - 1].*axis : 0.0);
            if (i % 4 == 0) text += "\n";
        }
    };
    coordinates(&NodeCoord::x);
    coordinates(&NodeCoord::y);
    coordinates(&NodeCoord::z);
    for (int i = 1; i <= 600; ++i) {
        // Type and thickness share one number: a top slab 0.8 thick gives 1 + 0.08 + 0.00001 =
        // 1.08001. The thickness has to stay below 10 and within three decimals to keep clear of
        // the other parts.
        const double attribute =
            i <= elementCount ? elements[i - 1].type + elements[i - 1].thickness * 0.1 + 1 * 0.00001 : 0.0;
        text += StrFormat("%17.5lf", attribute);
        if (i % 4 == 0) text += "\n";
    }
    platform::WriteTextFile("dgaoa01", text);

    text.clear();
    for (int i = 1; i <= 600; ++i) {
        double packed = 0.0;
        if (i <= elementCount) {
            const int* k = elements[i - 1].nodes;
            // Four node numbers of three digits each in one value: nodes 1, 2, 5, 6 give
            // 1.0020050061. The final 1e-10 lies below the last node digit and keeps rounding from
            // dropping the value just under it.
            packed = k[0] + k[1] * 1e-3 + k[2] * 1e-6 + k[3] * 1e-9 + 1e-10;
        }
        text += StrFormat("%26.15lf", packed);
        if (i % 3 == 0) text += "\n";
    }
    platform::WriteTextFile("dgaoa11", text);

    text.clear();
    for (int i = 1; i <= 4200; ++i) {
        // Six flags a line, one line per node. With every freedom active, equation numbers equal
        // freedom numbers.
        text += StrFormat("%6d,", i <= 6 * nodeCount ? 1 : 0);
        if (i % 6 == 0) text += "\n";
    }
    platform::WriteTextFile("dgaoa22", text);
}

void WriteDisplacements(const std::vector<std::vector<double>>& cases, const CFemModel& model) {
    // Every case that stage 7 reads.
    const size_t read = static_cast<size_t>(model.LastLoadCase());
    std::string bytes;
    for (size_t c = 0; c < std::max(cases.size(), read); ++c) {
        // The same record of 4225 doubles that StandInSolve writes, with entry 0 left 0. Two given
        // cases and a last load case of 30 make 30 records, the last 28 all zero.
        std::vector<double> record(4225, 0.0);
        if (c < cases.size())
            for (size_t i = 1; i < cases[c].size() && i < record.size(); ++i) record[i] = cases[c][i];
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size() * sizeof(double));
    }
    platform::WriteBinaryFile("dgrw2", bytes);
}

void TestFrame::WriteLoadFiles() const {
    const CFemModel& m = model;
    const int n = m.widthDivisions;
    const int w = m.wallDivisions;
    const int s = g_spanCount;
    const int* d = m.spanDivisions;
    const int S = d[0] + d[1] + d[2] + d[3];
    // Strips are counted along the whole slab: divisions 4, 6, 4 give first strips 0, 4 and 10.
    // Spans that do not exist have 0 divisions and add nothing to S.
    int firstStrip[4] = {0, d[0], d[0] + d[1], d[0] + d[1] + d[2]};

    // "DS6": the bottom-slab elements of each span but its first and last
    // strip, the middle spans first.
    std::vector<int> middle, side;
    // A single span counts as a middle one. Of two spans the second does, but sideLoad below gives
    // both the same intensity.
    if (s == 1) middle = {0};
    if (s == 2) middle = {1}, side = {0};
    if (s == 3) middle = {1}, side = {0, 2};
    if (s == 4) middle = {1, 2}, side = {0, 3};
    std::string lines;
    int middleCount = 0, total = 0;
    for (const std::vector<int>* group : {&middle, &side}) {
        for (int span : *group) {
            // A span of 6 strips lists its inner 4; one of 2 strips or fewer leaves an empty line.
            // Each strip counts as n elements in the totals, which have to match the numbers
            // listed.
            for (int k = firstStrip[span] + 1; k < firstStrip[span] + d[span] - 1; ++k) {
                for (int e : StripElements(1, k)) lines += StrFormat("%d,", e);
                total += n;
                if (group == &middle) middleCount += n;
            }
            lines += "\n";
        }
    }
    // Two spans carry the one intensity under both.
    const double sideLoad = s == 2 ? m.midSpanLoad : m.sideSpanLoad;
    platform::WriteTextFile("DS6", StrFormat("%d,%.2lf,%.2lf,%d\n", middleCount, m.midSpanLoad, sideLoad, total) +
                                       lines);

    // "DS2": the two side walls row by row from the top.
    std::string walls = StrFormat("%d,%d,%d,\n", w, n, w * n);
    // Walls 0 and s are the outer ones, members 2 and 2 + s; the inner walls are left out.
    for (int wall : {0, s}) {
        for (int e : MemberElements(2 + wall)) walls += StrFormat("%d,", e);
        walls += "\n";
    }
    walls += StrFormat("%.3lf,%.2lf,", m.fillFriction, m.fillHeight);
    for (int i = 0; i < w; ++i) walls += StrFormat("%.3lf,", m.wallHeight / w);
    platform::WriteTextFile("DS2", walls);

    // "DS33": nodes of the two long edges of the top slab with their
    // tributary lengths, the second edge negated.
    const std::vector<CMeshStrip>& strips = m.members[0].strips;
    // S strips have S + 1 node rows. The closing row is no strip's first row, so it is taken from
    // the far corner of the last strip.
    const int lastRow = strips.back().elements[0].corners[1].number;
    std::string edges = StrFormat("%d,", 2 * S + 2);
    // Each node takes half of the strip on either side, and carry brings the last half strip of a
    // span over to the support row. With strips of 1.5 and then 1.25, the first node gets 0.75,
    // inner ones 1.5 and the support row 0.75 + 0.625 = 1.375. The lengths of an edge therefore
    // add up to the whole slab. Adding n reaches the second edge because nodes are numbered
    // consecutively across a row.
    for (int pass = 0; pass < 2; ++pass) {
        double carry = 0.0;
        int strip = 0;
        for (int k = 0; k < s; ++k) {
            const double L = (pass == 0 ? 1 : -1) * m.spanLength[k] / d[k];
            for (int j = 0; j < d[k]; ++j, ++strip)
                edges += StrFormat("%d,%.4lf,", strips[strip].firstNode + pass * n, j == 0 ? L / 2 + carry : L);
            carry = L / 2;
            if (k < s - 1) edges += "\n";
        }
        edges += StrFormat("%d,%.4lf,\n", lastRow + pass * n, carry);
    }
    platform::WriteTextFile("DS33", edges);

    platform::WriteTextFile("DS222",
                            "0.84,0.73,0.66,0.6,0.55,\n0.51,0.48,0.45,0.42,0.4,\n"
                            "0.38,0.37,0.35,0.34,0.32,\n0.31,0.30,0.29,0.28,0.27,\n");

    // "DS3": a unit load at the middle of the width of each node row.
    const int groups = m.loadingCase == 1 ? (S + 2) / 2 : S + 1;
    std::string unit = StrFormat("%d\n", groups);
    for (int r = 0; r < groups; ++r) {
        const int rowFirst = r < S ? strips[r].firstNode : lastRow;
        // With 4 elements across, the offset 2 is the exact middle node; with 5 there is none, and
        // offset 3 is the node just past it.
        unit += StrFormat("1,%d, -1.0,\n", rowFirst + (n + 1) / 2);
    }
    platform::WriteTextFile("DS3", unit);
}

// The mean does not depend on the order of the nodes, so elements that list their corners
// differently can still be compared.
NodeCoord TestFrame::Centroid(int element) const {
    NodeCoord c;
    for (int node : Element(element).nodes) {
        c.x += Node(node).x / 4;
        c.y += Node(node).y / 4;
        c.z += Node(node).z / 4;
    }
    return c;
}

// Length of the cross product of the two sides that meet at k1, which is exact for rectangles and
// for the parallelograms of a skew slab. Sides of 1.5 and 1.25 at a right angle give 1.875. The
// diagonal node k4 is not used.
double TestFrame::Area(int element) const {
    const FrameElement& e = Element(element);
    const NodeCoord& k1 = Node(e.nodes[0]);
    const NodeCoord& k2 = Node(e.nodes[1]);
    const NodeCoord& k3 = Node(e.nodes[2]);
    const double u[3] = {k2.x - k1.x, k2.y - k1.y, k2.z - k1.z};
    const double v[3] = {k3.x - k1.x, k3.y - k1.y, k3.z - k1.z};
    const double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
}

namespace {
// The tolerance takes up the rounding left by the averaged centre; it is far smaller than the
// distance between nodes.
bool Same(const NodeCoord& a, double x, double y, double z) {
    return std::fabs(a.x - x) < 1e-6 && std::fabs(a.y - y) < 1e-6 && std::fabs(a.z - z) < 1e-6;
}
}  // namespace

// A half-turn reflects x and y through the centre and keeps z: with the centre at x = 3, a node at
// x = 1 maps to x = 5. The result is 0 when no node lies there, and 0 must not be passed on to
// Node.
int TestFrame::MirrorNode(int number) const {
    const NodeCoord& p = Node(number);
    for (int i = 1; i <= model.nodeCount; ++i)
        if (Same(Node(i), 2 * m_centreX - p.x, 2 * m_centreY - p.y, p.z)) return i;
    return 0;
}

// Compares centroids instead of node lists, because the half-turn also changes which corner comes
// first. Returns 0 when nothing matches.
int TestFrame::MirrorElement(int number) const {
    const NodeCoord p = Centroid(number);
    for (int i = 1; i <= model.elementCount; ++i)
        if (Same(Centroid(i), 2 * m_centreX - p.x, 2 * m_centreY - p.y, p.z)) return i;
    return 0;
}

std::vector<int> TestFrame::MemberElements(int member) const {
    std::vector<int> list;
    for (const CMeshStrip& strip : model.members[member].strips)
        for (const CMeshElement& e : strip.elements) list.push_back(e.number);
    return list;
}

// The strip index starts at 0 within the member, as firstStrip counts it in WriteLoadFiles.
std::vector<int> TestFrame::StripElements(int member, int strip) const {
    std::vector<int> list;
    for (const CMeshElement& e : model.members[member].strips[strip].elements) list.push_back(e.number);
    return list;
}

// Five falling runs of 36 values, each starting at 50, then 36 rising values from 1 to 200 and
// five from 0 to 0.5. Line breaks fall inside the runs, so only the count of values separates
// them; adding or dropping one shifts all that follow.
std::string EquivalentLoadTableText() {
    return "50.,31.25,25.,23.44,21.\n18.75,17.96,17.22,16.55,15.98\n15.04,14.33,13.77,13.32,12.94\n"
           "12.37,12.25,11.78,11.62,11.43\n11.16,10.92,10.79,10.71,10.36\n10.24,10.08,9.86,9.69,9.54\n"
           "9.41,9.31,9.14,9.,8.9\n8.81,50.,28.57,23.81,21.43\n19.71,17.86,16.18,15.71,15.15\n"
           "14.62,13.75,13.08,12.55,12.28\n12.03,11.57,11.47,11.03,10.89\n10.69,10.48,10.29,10.18,10.11\n"
           "9.78,9.68,9.54,9.33,9.16\n9.02,8.9,8.81,8.67,8.57\n8.49,8.42,50.,25.,22.22\n"
           "18.75,18.,16.67,15.31,15.13\n14.75,14.36,13.6,12.94,12.38\n12.03,11.74,11.22,11.1,10.66\n"
           "10.53,10.33,10.08,9.88,9.76\n9.68,9.42,9.34,9.22,9.06\n8.92,8.81,8.72,8.64,8.51\n"
           "8.42,8.34,8.28,50.,25.\n20.,17.5,17.2,16.11,15.09\n14.85,14.45,14.,13.39,12.76\n"
           "12.19,11.73,11.42,10.83,10.7\n10.24,10.08,9.91,9.74,9.62\n9.55,9.5,9.28,9.2,9.09\n"
           "8.93,8.8,8.69,8.59,8.51\n8.38,8.29,8.23,8.18,50.\n25.,18.75,18.75,18.,16.67\n"
           "15.31,15.13,14.67,14.13,13.12\n12.5,11.94,11.42,11.02,10.4\n10.25,9.92,9.84,9.73,9.61\n"
           "9.51,9.45,9.41,9.19,9.11\n8.99,8.82,8.68,8.55,8.46\n8.38,8.28,8.22,8.17,8.14\n"
           "1.,2.,3.,4.,5.\n6.,7.,8.,9.,10.\n12.,14.,16.,18.,20.\n24.,25.,30.,32.,35.\n"
           "40.,45.,48.,50.,60.\n64.,70.,80.,90.,100.\n110.,120.,140.,160.,180.,200.\n0.,0.125,0.25,0.375,0.5\n";
}
