#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/checked_number.h"
#include "cutting_edge/bar_marks.h"

#include <cmath>

using zum::core::BarHook;
using zum::core::Bend90ArcExact;
using zum::core::StirrupHook;
using zum::core::kRadPerDegreePi7;

namespace zum::cutting_edge {

namespace {

const char* const kMarkNames[kMarkSlots] = {
    "",    "200", "201", "202", "203", "204", "205", "206", "207", "208", "209", "210", "211",
    "212", "213", "214", "215", "216", "217", "218", "219", "220", "221", "111", "112", "113",
    "114", "115", "116", "117", "118", "119", "120", "121", "122", "123", "213'", "214'", "", ""};

// How the table lists a mark: one length or a run, and which allowances
// are added to its length (hooks h, stirrup hooks g, bends B).
struct MarkForm {
    bool run;
    int hooks, stirrupHooks, bends;
};

const MarkForm kForms[kMarkSlots] = {
    {false, 0, 0, 0},
    {false, 2, 0, 0}, {false, 1, 0, 0}, {false, 2, 0, 0}, {false, 1, 0, 0},   // 200-203
    {true, 2, 0, 0},  {true, 1, 0, 0},  {true, 2, 0, 0},                       // 204-206
    {true, 2, 0, 1},  {true, 2, 0, 1},                                         // 207, 208
    {false, 1, 0, 0}, {false, 2, 0, 0},                                        // 209, 210
    {true, 2, 0, 1},  {true, 2, 0, 0},                                         // 211, 212
    {false, 2, 0, 2}, {false, 2, 0, 0}, {false, 2, 0, 0},                      // 213-215
    {true, 2, 0, 1},  {true, 2, 0, 0},                                         // 216, 217
    {false, 2, 0, 0}, {false, 1, 0, 0},                                        // 218, 219
    {true, 0, 2, 0},  {true, 0, 2, 0},                                         // 220, 221
    {false, 2, 0, 0}, {false, 2, 0, 0}, {false, 1, 0, 0},                      // 111-113
    {true, 1, 0, 0},  {true, 1, 0, 0},                                         // 114, 115
    {false, 0, 0, 0}, {false, 2, 0, 0}, {false, 0, 2, 0},                      // 116-118
    {true, 1, 0, 0},  {false, 1, 0, 0}, {true, 1, 0, 0},                       // 119-121
    {false, 1, 0, 0}, {false, 2, 0, 0},                                        // 122, 123
    {false, 2, 0, 2}, {false, 2, 0, 0},                                        // 213', 214'
    {false, 0, 0, 0}, {false, 0, 0, 0}};

// Lengths are stored as whole millimetres, truncated toward zero.
double Tr(double v) { return std::trunc(v); }

// A whole count from a real, truncated toward zero; kept within int.
int Whole(double v) { return BoundedInt(v, -kMaxPatternSteps, kMaxPatternSteps); }

}  // namespace

const char* MarkName(int i) { return i >= 0 && i < kMarkSlots ? kMarkNames[i] : ""; }

void CollectBarDiameters(const CuttingEdgeDesign& d, BarMarks& m) {
    const double diameters[kMarkCount + 1] = {
        0,
        d.edgeTopBar1Dia,   d.o1,  d.edgeTopBar2Dia, d.edgeBottomBarDia, d.edgeTopBar2Dia, d.o1,  // 200-205
        d.edgeBottomBarDia, d.edgeTopBar1Dia, d.edgeTopBar2Dia, d.o1, d.edgeBottomBarDia,        // 206-210
        d.edgeTopBar2Dia,   d.edgeBottomBarDia, d.edgeTopDistDia, d.edgeBottomDistDia,           // 211-214
        d.farTopBarDia,     d.farTopBarDia, d.farBottomBarDia, d.o1, d.farBottomBarDia,          // 215-219
        d.farStirrupDia,    d.edgeStirrupDia,                                                    // 220, 221
        d.o14, d.o23, d.o9, d.o9, d.o18, d.o9, d.o19, d.o27, d.o20, d.o21, d.o22, d.o26, d.o9,   // 111-123
        d.farTopDistDia,    d.farBottomDistDia};                                                 // 213', 214'
    for (int i = 1; i <= kMarkCount; ++i) m.diameter[i] = diameters[i];
}

void ComputeBarCounts(const CuttingEdgeDesign& d, BarMarks& m) {
    const double beta = std::fabs(d.a1) * kRadPerDegreePi7;
    const double sinB = std::sin(beta), cosB = std::cos(beta), tanB = std::tan(beta);
    // Square from 88 degrees on, as the plan draws it: a bar the plan does
    // not show is not ordered either.
    const bool square = std::fabs(d.a1) >= 88;

    const double W = ClearWidth(d);
    const double Ws = W / sinB;
    // Slope lengths of the cantilever undersides.
    const double P1 = std::sqrt((d.d7 - d.d6) * (d.d7 - d.d6) + d.w9 * d.w9);
    const double P2 = std::sqrt((d.d9 - d.d8) * (d.d9 - d.d8) + d.w10 * d.w10);

    auto& n = m.count;
    auto& lo = m.lengthMin;
    auto& step = m.lengthStep;
    // A run: its first length and step, the last length follows from the count.
    enum Direction { kUp = 1, kDown = -1 };
    auto run = [&](int i, int count, double first, double stepLength, Direction direction) {
        n[i] = count;
        lo[i] = first;
        step[i] = stepLength;
        m.lengthMax[i] = first + direction * (count - 1) * stepLength;
    };
    auto one = [&](int i, int count, double length) {
        n[i] = count;
        lo[i] = length;
    };

    // Main bars of the cutting-edge slab and the runs at its acute corner.
    const int n200 = square ? Whole(W / d.s1) + 1 : Whole((Ws - d.edgeAnchorLen / tanB - d.w9 / tanB) / d.s1) + 1;
    one(1, n200, Tr(d.w9 + d.edgeAnchorLen - 30));
    one(2, n200, Tr(d.w9 + d.edgeAnchorLen - 500));
    one(3, n200, Tr(d.w9 + d.edgeAnchorLen - 30));
    one(4, n200, Tr(P1 * (d.w9 - 30) / d.w9 + 500));
    if (!square) {
        const double K = Tr(tanB * d.s1);   // length step at the acute corner
        // The positioned bars stand along the obtuse corner's wall, the runs
        // N207 to N212 at the acute corner's: each takes its own wall when
        // the two side walls differ.
        const double obtuseWall = ObtuseCornerSide(d).wall, acuteWall = AcuteCornerSide(d).wall;
        const int n204 = SpacesIn(d.w9 / tanB - obtuseWall / sinB, d.s1) + 1;
        const double L5 =
            d.w9 + d.edgeAnchorLen - tanB * (d.w9 / tanB - obtuseWall / sinB - d.l9 - (n204 - 1) * d.s1) - 30 / cosB;
        const double L8 = (acuteWall - 30) / cosB + tanB * d.l8 + d.w9 - 30;
        const double L12 = (acuteWall - sinB * (d.s1 - d.l8) - 30) / cosB + d.w9 + 30;
        run(5, n204, Tr(L5), K, kDown);
        run(6, n204, Tr(L5), K, kDown);
        run(7, n204, Tr(P1 * L5 / d.w9 + 500), K, kDown);
        const int n207 = SpacesIn(d.edgeAnchorLen / tanB - d.l8, d.s1) + 1;
        run(8, n207, Tr(L8 - 12 * m.diameter[8]), K, kUp);
        run(9, n207, Tr(L8 - 12 * m.diameter[8]), K, kUp);
        run(10, n207, Tr((acuteWall - 30) / cosB + tanB * d.l8 + d.w9 - 500), K, kUp);
        run(11, n207, Tr(P1 * L8 / d.w9 + 500), K, kUp);
        const int n211 = SpacesIn(d.w9 / tanB - d.s1 + d.l8, d.s1) + 1;
        run(12, n211, Tr(L12 - 12 * m.diameter[12]), K, kDown);
        run(13, n211, Tr(P1 * L12 / d.w9 + 500), K, kDown);
        // The other end's runs at its acute corner.
        const int n216 = SpacesIn(d.w10 / tanB - d.s1 + d.l8, d.s1) + 1;
        run(17, n216, Tr(d.farAnchorLen + d.w10 - 30), K, kDown);
        run(18, n216, Tr(P2 * (d.farAnchorLen + d.w10 - 30) / d.w10 + 500), K, kDown);
    }
    // Distribution bars across the box, both slabs.
    const double across = W - 60 + d.d4 + RightWall(d);
    const int n213 = Whole((d.w9 - 60) / d.edgeDistSpacing) + 1 + Whole((d.w10 - 60) / d.edgeDistSpacing) + 1;
    one(14, n213, square ? Tr(across - 24 * m.diameter[14]) : Tr(across / sinB - 24 * m.diameter[14]));
    one(15, n213, square ? Tr(across) : Tr(across / sinB));
    // Main bars of the other end's slab.
    const int n215 = square ? Whole((W - d.l8 - d.l9) / d.s1) + 1 : Whole((Ws - d.l8 - d.l9) / d.s1) + 1;
    one(16, n215, Tr(d.farAnchorLen + d.w10 - 30));
    one(19, n215, Tr(d.farAnchorLen + d.w10 - 500));
    one(20, n215, Tr(P2 * (d.farAnchorLen + d.w10 - 30) / d.w10 + 500));
    // Stirrups of the two slabs, growing with the slab thickness.
    run(21, Whole(d.w10 / d.farStirrupSpacing), Tr(d.d8 - 60), Tr((d.d9 - d.d8) * d.farStirrupSpacing / d.w10), kUp);
    run(22, Whole(d.w9 / d.edgeStirrupSpacing), Tr(d.d6 - 60), Tr((d.d7 - d.d6) * d.edgeStirrupSpacing / d.w9), kUp);

    // Cutting edge, fill wall and tail wall. Lengths along the end face are
    // skew (divided by sin) except for a square box. The wall and its
    // span's slabs are those sections II-II to V-V show.
    const BoxSide side = SectionSide(d);
    const double d2 = side.topSlab, d3 = side.bottomSlab, d4 = side.wall, h4 = side.clearHeight;
    const double faceW9 = square ? d.w9 : d.w9 / sinB;
    const double toSquare = square ? 1.0 : sinB;   // the factor sin of the vertical runs
    // Tail-wall bars: rows across each side wall.
    const int n111 = Whole((d.d4 - 62 - d.o23) / d.s17) + Whole((RightWall(d) - 62 - d.o23) / d.s17) + 2;
    one(23, n111, square ? Tr(d.w9 + d.edgeAnchorLen - 30) : Tr(d.w9 / sinB + d.edgeAnchorLen - 30));
    one(24, n111, square ? Tr(d.w12 + d.farAnchorLen + d.w10 - 30) : Tr(d.w10 / sinB + d.w12 + d.farAnchorLen - 30));
    one(25, Whole((d2 - 0.5 * d.o14 - 31) / d.s9) + 1, Tr(faceW9 - 30));
    const int n114 = Whole(h4 / d.s9) + 1;
    const double step114 = Tr(faceW9 * d.s9 / h4);
    const int k3 = Whole((d3 - 0.5 * d.o22 - 51) / d.s9) + 1;
    run(26, n114, Tr((0.5 * d.o22 + d.s9 * k3 + 51 - d3) / h4 * faceW9), step114, kUp);
    const int n115 = Whole((faceW9 - 60) / d.s12) + 1;
    const double step115 = Tr(toSquare * d.s12 * h4 / d.w9);
    run(27, n115, Tr(toSquare * h4 * 60 / d.w9 + d2 - 31 - 0.5 * d.o14), step115, kUp);
    one(28, 4 * Whole((d3 - 0.5 * d.o22 - 51) / d.s9) + 4, 80);
    one(29, 8, Tr(std::sqrt(faceW9 * faceW9 + h4 * h4) + 500));
    // Tail-wall stirrups: rows over the height times columns across, halved.
    const int rows = Whole((d2 + d3 + h4 - 0.5 * (d.o22 + d.o14) - 82) / d.s9);
    const int columns = Whole((faceW9 - 60) / d.s12);
    n[0] = rows;
    one(30, Whole(rows * columns * 0.5), Tr(d4 - 2 * d.o14 - 2 * d.o18 - 60));
    const int k2 = Whole((d2 - 0.5 * d.o14 - 31) / d.s9) + 1;
    run(31, n114, Tr((0.5 * d.o14 + d.s9 * k2 + 31 - d2) / h4 * faceW9), step114, kUp);
    one(32, Whole((d3 - 0.5 * d.o22 - 51) / d.s9) + 1, Tr(faceW9 - 30));
    run(33, n115, Tr(toSquare * (faceW9 - (n115 - 1) * d.s12 - 60) * h4 / d.w9), step115, kUp);
    const double faceTail = square ? d.w12 + d.w10 : d.w10 / sinB + d.w12;
    one(34, Whole((d2 + d3 + h4 - 0.5 * d.o9 - 82) / d.s9) + 1, Tr(faceTail - 30));
    one(35, Whole((faceTail - 60) / d.s20) + 1, Tr(d2 + d3 + h4 - 80));
    one(36, Whole((d.w10 - 60) / d.farDistSpacing) + 1, lo[14]);
    one(37, Whole((d.w10 - 60) / d.farDistSpacing) + 1, lo[15]);

    // Near a square crossing, or with a long anchorage, a count can come
    // out below zero: there are no bars of that mark then.
    for (int i = 1; i <= kMarkCount; ++i)
        if (n[i] < 0) n[i] = 0;
}

int SpacesIn(double length, double spacing) {
    const double spaces = length / spacing;
    return Whole(spaces + (spaces < 0 ? -1e-6 : 1e-6));
}

double HookAllowance(double diameter) { return Tr(BarHook(diameter) + 0.5); }

double StirrupHookAllowance(double diameter) { return Tr(StirrupHook(diameter) + 0.5); }

void ComputeBarLengths(const BarMarks& m, BarQuantities& q) {
    for (int i = 1; i <= kMarkCount; ++i) {
        const int n = m.count[i];
        if (n == 0) {
            q.tableLength[i] = q.totalLength[i] = q.unitWeight[i] = q.totalWeight[i] = 0;
            q.tableCount[i] = 0;
            continue;
        }
        const double d = m.diameter[i];
        const double hook = HookAllowance(d);
        const double stirrupHook = StirrupHookAllowance(d);
        const double bend = Tr(Bend90ArcExact(d) + 500);
        const MarkForm& form = kForms[i];
        const double allowances = form.hooks * hook + form.stirrupHooks * stirrupHook + form.bends * bend;
        if (form.run) {
            q.tableLength[i] = ((m.lengthMin[i] + m.lengthMax[i]) * 0.5 + allowances) * Whole((n + 1) * 0.5);
            q.tableCount[i] = 1;
        } else {
            q.tableLength[i] = m.lengthMin[i] + allowances;
            q.tableCount[i] = n;
        }
        q.totalLength[i] = q.tableCount[i] * q.tableLength[i];
        q.unitWeight[i] = Tr(6.165 * d * d + 0.5) * 0.001;
        q.totalWeight[i] = q.unitWeight[i] * q.totalLength[i];
    }
}

BarMarks ComputeBarMarks(const CuttingEdgeDesign& design) {
    BarMarks marks;
    CollectBarDiameters(design, marks);
    ComputeBarCounts(design, marks);
    return marks;
}

}  // namespace zum::cutting_edge
