// The solver input files of the model, its elements and the load cases:
// "DS", "DS4", "DS9", "DS1", "DS5", "DS6", "DS2", "DS33" and "DS3", written
// in this order at every mesh generation, in the project folder.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/bridge_type.h"
#include "fem/element_kind.h"
#include "fem/fem_model.h"
#include "fem/input_file_layout.h"
#include "fem/section_thickness.h"

using zum::fem::solver_input::InputFileLayout;
using zum::fem::solver_input::PartLength;
using zum::fem::solver_input::WriteWorkFile;

namespace {

// One group of "DS4": elements o + k n + i (strip k of the group, element i
// across the width) have the corners a, a + X, a + 1, a + X + 1 with
// a = m + k r + i.
struct ConnectivityGroup {
    int element;
    int node;        // m
    int rowStep;     // X, to the other node row of a strip
    int stripStep;   // r, from strip to strip
    int strips;
};

// Slabs: a span's first strip alone (its row step differs), then the rest
// of the span together. A span's rows follow each other two rows apart
// because the other front's rows lie between them.
void AddSlabSpan(const InputFileLayout& g, int member, int span, std::vector<ConnectivityGroup>& groups) {
    const int k = g.FirstStrip(span);
    const int r0 = g.FirstRowNode(member, k);
    groups.push_back({g.FirstElement(member, k), r0, g.SecondRowNode(member, k) - r0, 0, 1});
    const int rest = g.d[span] - 1;
    const int r1 = g.FirstRowNode(member, k + 1);
    const int step = g.SecondRowNode(member, k + 1) - r1;
    groups.push_back({g.FirstElement(member, k + 1), r1, step, rest == 1 ? 0 : step, rest});
}

// A run of strips counted from the lower node row, so that X points up.
ConnectivityGroup WallRun(const InputFileLayout& g, int member, int strip, int rows, bool zeroStepForOne) {
    const int r0 = g.FirstRowNode(member, strip);
    const int r1 = g.SecondRowNode(member, strip);
    return {g.FirstElement(member, strip), r1, r0 - r1, zeroStepForOne && rows == 1 ? 0 : r1 - r0, rows};
}

std::vector<ConnectivityGroup> ConnectivityGroups(const InputFileLayout& g) {
    std::vector<ConnectivityGroup> groups;
    for (int span = 0; span < g.s; ++span) AddSlabSpan(g, 0, span, groups);

    // Bottom slab: the last strip of span 0 steps a single row, onto the
    // next wall's bottom row; span 1 steps two rows throughout.
    const int d0 = g.d[0];
    {
        const int r0 = g.FirstRowNode(1, 0);
        const int step = g.SecondRowNode(1, 0) - r0;
        groups.push_back({g.FirstElement(1, 0), r0, step, step, d0 - 1});
        const int lastRow = g.FirstRowNode(1, d0 - 1);
        groups.push_back({g.FirstElement(1, d0 - 1), lastRow, g.SecondRowNode(1, d0 - 1) - lastRow, 0, 1});
    }
    if (g.s >= 2) {
        const int r0 = g.FirstRowNode(1, d0);
        const int step = g.SecondRowNode(1, d0) - r0;
        groups.push_back({g.FirstElement(1, d0), r0, step, step, g.d[1]});
    }
    for (int span = 2; span < g.s; ++span) AddSlabSpan(g, 1, span, groups);

    // Walls 0 and 1 run from the top down; from wall 2 on a wall is
    // numbered inwards from its top and bottom rows, in three runs.
    for (int wall = 0; wall <= 1; ++wall) groups.push_back(WallRun(g, 2 + wall, 0, g.w, false));
    const int half = g.w / 2;
    for (int wall = 2; wall <= g.s; ++wall) {
        groups.push_back(WallRun(g, 2 + wall, 0, half, true));
        groups.push_back(WallRun(g, 2 + wall, half, 1, true));
        groups.push_back(WallRun(g, 2 + wall, half + 1, g.w - half - 1, true));
    }
    return groups;
}

void WriteConnectivity(FILE* f, const InputFileLayout& g) {
    const std::vector<ConnectivityGroup> groups = ConnectivityGroups(g);
    std::fprintf(f, "%d,%d,%d,%d\n", g.n, 1, static_cast<int>(groups.size()), 1);
    for (const ConnectivityGroup& c : groups)
        std::fprintf(f, "%d,%d,%d,%d,%d\n", c.element, c.node, c.rowStep, c.stripStep, c.strips);
}

// One group of "DS9": count consecutive elements of one type, thickness
// and stiffness record.
struct AttributeGroup {
    int count;
    ElementKind type;
    double thickness;
    int record;
};

// Stiffness records by span count, as their representative elements stand
// in "DS5": top slab edge and middle spans, bottom slab edge and middle
// spans, side, middle and central walls (0 where the frame has none).
struct RecordPlan {
    int topEdge, topMiddle, bottomEdge, bottomMiddle, sideWall, middleWall, centralWall;
};

// Two unequal spans have elements of two lengths, so their right span
// takes records of its own, numbered as a middle span of three spans.
bool SecondSpanOwnRecords(int spans) { return spans == 2 && CurrentBridgeType() == BridgeType::TwoUnequalSpans; }

RecordPlan RecordsFor(int spans) {
    // The right side wall of two unequal spans (H3) takes the central
    // wall's records.
    if (SecondSpanOwnRecords(spans)) return {1, 4, 7, 9, 11, 13, 15};
    switch (spans) {
    case 1: return {1, 0, 4, 0, 6, 0, 0};
    case 2: return {1, 0, 4, 0, 6, 8, 0};
    case 3: return {1, 4, 7, 9, 11, 13, 0};
    default: return {1, 4, 7, 9, 11, 13, 15};
    }
}

bool IsMiddleSpan(int span, int spans) { return spans >= 3 && span > 0 && span < spans - 1; }

// Whether a span's elements take the records of the middle spans.
bool TakesMiddleRecords(int span, int spans) {
    return IsMiddleSpan(span, spans) || (SecondSpanOwnRecords(spans) && span == 1);
}

// The packed attribute keeps whole centimetres of thickness: a finer digit
// would run into the record number.
double PackedAttribute(ElementKind type, double thickness, int record) {
    const double centimetres = zum::fem::solver_input::AttributeCentimetres(thickness);
    return type + centimetres * 0.001 + record * 0.00001;
}

std::vector<AttributeGroup> AttributeGroups(const CFemModel& model, const InputFileLayout& g) {
    const zum::fem::solver_input::SectionThickness t = zum::fem::solver_input::ComputeSectionThickness(model);
    const RecordPlan rec = RecordsFor(g.s);
    const int n = g.n;
    std::vector<AttributeGroup> groups;
    // A slab span: thickened strips at both ends, plain in between. The
    // right span of two unequal spans has slabs and a haunch of its own.
    for (int span = 0; span < g.s; ++span) {
        const bool middle = IsMiddleSpan(span, g.s);
        const bool right = SecondSpanOwnRecords(g.s) && span == 1;
        double first = middle ? t.tm1 : t.t1, second = middle ? t.tm2 : t.t2, plain = model.D1();
        if (right) {
            first = t.rightT1;
            second = t.rightT2;
            plain = model.D3();
        }
        const int r = TakesMiddleRecords(span, g.s) ? rec.topMiddle : rec.topEdge;
        groups.push_back({n, kTopSlabElement, first, r});
        groups.push_back({n, kTopSlabElement, second, r + 1});
        groups.push_back({(g.d[span] - 4) * n, kTopSlabElement, plain, r + 2});
        groups.push_back({n, kTopSlabElement, second, r + 1});
        groups.push_back({n, kTopSlabElement, first, r});
    }
    for (int span = 0; span < g.s; ++span) {
        const int r = TakesMiddleRecords(span, g.s) ? rec.bottomMiddle : rec.bottomEdge;
        const double thickness = SecondSpanOwnRecords(g.s) && span == 1 ? model.D4() : model.D2();
        groups.push_back({n, kBottomSlabElement, thickness, r});
        groups.push_back({(g.d[span] - 2) * n, kBottomSlabElement, thickness, r + 1});
        groups.push_back({n, kBottomSlabElement, thickness, r});
    }
    for (int wall = 0; wall <= g.s; ++wall) {
        double first = t.sideFirst, other = t.sideOther;
        int r = rec.sideWall;
        if (g.s == 4 && wall == 2) {
            first = t.centralFirst;
            other = t.centralOther;
            r = rec.centralWall;
        } else if (SecondSpanOwnRecords(g.s) && wall == g.s) {
            first = t.rightFirst;
            other = t.rightOther;
            r = rec.centralWall;
        } else if (wall > 0 && wall < g.s) {
            first = SecondSpanOwnRecords(g.s) ? t.middleUnequal : g.s == 2 ? t.middleTwoSpans : t.middleFirst;
            other = t.middleOther;
            r = rec.middleWall;
        }
        groups.push_back({n, kWallElement, first, r});
        groups.push_back({(g.w - 1) * n, kWallElement, other, r + 1});
    }
    return groups;
}

void WriteAttributes(FILE* f, const CFemModel& model, const InputFileLayout& g) {
    const std::vector<AttributeGroup> groups = AttributeGroups(model, g);
    std::fprintf(f, "%d\n", static_cast<int>(groups.size()));
    // Type, thickness in metres x 0.1 and record x 0.00001 in one value.
    for (const AttributeGroup& a : groups)
        std::fprintf(f, "%d,%.5lf\n", a.count, PackedAttribute(a.type, a.thickness, a.record));
}

// Slab-wall junctions keep all six freedoms; three displacements of the
// bottom slab hold the frame in its plane.
void WriteJunctions(FILE* f, const InputFileLayout& g) {
    const std::vector<int> junctions = g.JunctionNodes();
    std::fprintf(f, "%d\n", static_cast<int>(junctions.size()));
    // One slab row a line.
    for (size_t i = 0; i < junctions.size(); ++i)
        std::fprintf(f, (i + 1) % g.N != 0 ? "%d," : "%d,\n", junctions[i]);
    const std::array<int, 3> supports = g.SupportFreedoms();
    std::fprintf(f, "%d,%d,%d,%d", static_cast<int>(supports.size()), supports[0], supports[1], supports[2]);
}

// One element per stiffness record, in record order.
void WriteRepresentatives(FILE* f, const InputFileLayout& g) {
    const int n = g.n, d0 = g.d[0];
    std::vector<int> elements = {1, n + 1, 2 * n + 1};
    if (g.s >= 3 || SecondSpanOwnRecords(g.s)) {
        for (int k = 0; k < 3; ++k) elements.push_back(g.FirstElement(0, d0 + k));
        for (int k : {0, 1, d0, d0 + 1}) elements.push_back(g.FirstElement(1, k));
    } else {
        for (int k : {0, 1}) elements.push_back(g.FirstElement(1, k));
    }
    const int walls = g.s == 1 ? 1 : g.s == 4 ? 3 : 2;
    for (int wall = 0; wall < walls; ++wall)
        for (int k : {0, 1}) elements.push_back(g.FirstElement(2 + wall, k));
    if (SecondSpanOwnRecords(g.s))
        for (int k : {0, 1}) elements.push_back(g.FirstElement(2 + g.s, k));
    std::fprintf(f, "%d", static_cast<int>(elements.size()));
    for (int e : elements) std::fprintf(f, ",%d", e);
}

// The bottom-slab elements off the walls' strips, middle spans first. Two
// equal spans take one intensity under either span: the left span, listed
// with the side spans, takes it too. Of two unequal spans each takes its
// own, the left span the side spans' place.
void WriteBottomLoads(FILE* f, const CFemModel& model, const InputFileLayout& g) {
    const int n = g.n;
    int middle = 0;
    std::vector<int> order;
    switch (g.s) {
    case 1:
        middle = (g.d[0] - 2) * n;
        order = {0};
        break;
    case 2:
        middle = (g.d[1] - 2) * n;
        order = {1, 0};
        break;
    case 3:
        middle = (g.d[1] - 2) * n;
        order = {1, 0, 2};
        break;
    default:
        middle = (g.d[1] + g.d[2] - 4) * n;
        order = {1, 2, 0, 3};
        break;
    }
    int total = 0;
    for (int span = 0; span < g.s; ++span) total += (g.d[span] - 2) * n;
    const double side = g.s == 2 && !g.unequal ? model.midSpanLoad : model.sideSpanLoad;
    std::fprintf(f, "%d,%.2lf,%.2lf,%d\n", middle, model.midSpanLoad, side, total);
    for (int span : order) {
        const int first = g.FirstStrip(span);
        for (int k = first + 1; k < first + g.d[span] - 1; ++k)
            for (int e = 0; e < n; ++e) std::fprintf(f, "%d,", g.FirstElement(1, k) + e);
        std::fputs("\n", f);
    }
}

// The two side walls, row by row from the top, with the fill values and
// the row heights for the earth pressure.
void WriteSideWalls(FILE* f, const CFemModel& model, const InputFileLayout& g) {
    const int count = g.w * g.n;
    std::fprintf(f, "%d,%d,%d,\n", g.w, g.n, count);
    for (int wall : {0, g.s}) {
        const int first = g.FirstElement(2 + wall, 0);
        for (int e = 0; e < count; ++e) std::fprintf(f, "%d,", first + e);
        std::fputs("\n", f);
    }
    std::fprintf(f, "%.3lf,%.2lf,", model.fillFriction, model.fillHeight);
    const double h = PartLength(model.wallHeight, g.w);
    for (int i = 0; i < g.w; ++i) std::fprintf(f, "%.3lf,", h);
}

// Nodes along the two long edges of the top slab with the length of slab
// each carries (negated on the far edge), for the track's line loads.
void WriteTopEdges(FILE* f, const CFemModel& model, const InputFileLayout& g) {
    std::fprintf(f, "%d,", 2 * g.S + 2);
    for (int pass = 0; pass < 2; ++pass) {
        const int offset = pass == 0 ? 0 : g.n;
        const double sign = pass == 0 ? 1.0 : -1.0;
        double carry = 0.0;
        for (int span = 0; span < g.s; ++span) {
            const double length = sign * PartLength(model.spanLength[span], g.d[span]);
            const int first = g.FirstStrip(span);
            for (int k = first; k < first + g.d[span]; ++k)
                std::fprintf(f, "%d,%.4lf,", g.FirstRowNode(0, k) + offset, k == first ? length / 2 + carry : length);
            carry = length / 2;
            if (span + 1 < g.s) std::fputs("\n", f);
        }
        std::fprintf(f, "%d,%.4lf,\n", g.SlabRowNode(0, g.S) + offset, carry);
    }
}

// A unit downward load at the middle of each top-slab node row that the
// influence lines need.
void WriteUnitLoads(FILE* f, const InputFileLayout& g) {
    std::fprintf(f, "%d\n", g.W);
    for (int row = 0; row < g.W; ++row) std::fprintf(f, "1,%d, -1.0,\n", g.SlabRowNode(0, row) + (g.n + 1) / 2);
}

}  // namespace

std::vector<std::string> CFemModel::WriteModelInputFiles() const {
    const InputFileLayout g(*this);
    std::vector<std::string> unwritten;
    WriteWorkFile("DS", [&](FILE* f) {
        std::fprintf(f, "%d,%d,%.2lf,%.2lf,%.2lf,%.4lf,4224,-1,%d", nodeCount, elementCount, skewDeviation,
                     elasticModulus, soilCoefficient, poissonRatio, skewSlabChoice);
    }, unwritten);
    WriteWorkFile("DS4", [&](FILE* f) { WriteConnectivity(f, g); }, unwritten);
    WriteWorkFile("DS9", [&](FILE* f) { WriteAttributes(f, *this, g); }, unwritten);
    WriteWorkFile("DS1", [&](FILE* f) { WriteJunctions(f, g); }, unwritten);
    WriteWorkFile("DS5", [&](FILE* f) { WriteRepresentatives(f, g); }, unwritten);
    WriteWorkFile("DS6", [&](FILE* f) { WriteBottomLoads(f, *this, g); }, unwritten);
    WriteWorkFile("DS2", [&](FILE* f) { WriteSideWalls(f, *this, g); }, unwritten);
    WriteWorkFile("DS33", [&](FILE* f) { WriteTopEdges(f, *this, g); }, unwritten);
    WriteWorkFile("DS3", [&](FILE* f) { WriteUnitLoads(f, g); }, unwritten);
    return unwritten;
}
