#pragma once
// The 37 bar marks of the cutting-edge sheet: 200 to 221 in and around the
// two cantilever slabs, 111 to 123 in the cutting edge, fill wall and tail
// wall, and 213', 214' for the distribution bars of the other end's slab.
// Index i = 1 to 37 in the order of the bar table; slot 0 and slots 38, 39
// carry no mark. Lengths are whole millimetres.
#include <array>

#include "cutting_edge/cutting_edge_design.h"

namespace zum::cutting_edge {

constexpr int kMarkCount = 37;
constexpr int kMarkSlots = 40;

// The mark of index i as the sheet writes it ("200", "213'").
const char* MarkName(int i);

// Diameter, count and lengths per mark. A run is a group of bars whose
// length changes by a fixed step from the first to the last; a mark of one
// length has lengthMax and lengthStep 0.
struct BarMarks {
    std::array<double, kMarkSlots> diameter{};
    // Slot 0 holds the number of stirrup rows over the tail-wall height.
    std::array<int, kMarkSlots> count{};
    std::array<double, kMarkSlots> lengthMin{};
    std::array<double, kMarkSlots> lengthMax{};    // smaller than lengthMin for runs that shorten
    std::array<double, kMarkSlots> lengthStep{};
};

// What the bar table prints per mark.
struct BarQuantities {
    std::array<double, kMarkSlots> tableLength{};   // mm, with hook and bend allowances
    std::array<int, kMarkSlots> tableCount{};
    std::array<double, kMarkSlots> totalLength{};   // mm
    std::array<double, kMarkSlots> unitWeight{};    // kg/m
    std::array<double, kMarkSlots> totalWeight{};   // kg/m x mm, that is 0.001 kg
};

// The diameters of the marks, from the bar record and the dialog's values.
void CollectBarDiameters(const CuttingEdgeDesign& design, BarMarks& marks);

// Counts and lengths of every mark; reads the diameters of marks 207, 211
// and 213 for their bend deductions. A box counts as square from 88
// degrees on, where the plan is drawn square, and then has no bars of marks
// 204 to 212, 216 and 217.
void ComputeBarCounts(const CuttingEdgeDesign& design, BarMarks& marks);

// The table's quantities from the counts and lengths: hooks, stirrup hooks
// and bends of a quarter turn (plus 500 mm) by the bar bending rules;
// a run is listed as one group of its mean length times half its bars.
void ComputeBarLengths(const BarMarks& marks, BarQuantities& quantities);

// The whole spacings a run of bars along a skewed face holds. A length
// that comes within a millionth of a spacing of a whole number of them
// counts as that number: the angle's conversion leaves such noise, and a
// run at 45 degrees must split alike at both ends and on both sheets.
int SpacesIn(double length, double spacing);

// The hook allowance of a bar (core::BarHook) and of a stirrup
// (core::StirrupHook), in whole millimetres rounded half up: the lengths add them and the bar sketches
// print them, so that a sketch adds up to its length.
double HookAllowance(double diameter);
double StirrupHookAllowance(double diameter);

// Diameter, counts and lengths of every mark, as the sheet's views use them.
BarMarks ComputeBarMarks(const CuttingEdgeDesign& design);

}  // namespace zum::cutting_edge
