// The bar quantity table "钢筋数量表" of the cutting-edge sheet: one row per
// mark with its diameter, a sketch of the bar, its length or run of
// lengths, count, total length and weights; subtotals per diameter and the
// totals of the Φ and φ bars below. A mark the box has no bar of has no row.
// In paper units, not scaled.
#include <cmath>

#include "core/bar_bending.h"
#include "cutting_edge/cutting_edge_sheet.h"
#include "platform/format.h"

using platform::StrFormat;
using zum::core::Bend90ArcExact;
using zum::core::BendRadius;

namespace zum::cutting_edge {

namespace {

// Frame, rules, headings and totals go on this layer, and the contents of the rows on kCellLayer.
// The title above the table repeats the string as a literal of its own, so the two change
// separately.
const char* const kTableLayer = "钢筋数量表";
const char* const kCellLayer = "0";

// How a row is drawn: its sketch and variant, whether the sketch shows the
// first length, whether the length cell and the group label are written,
// and the row height.
struct TableRow {
    // Picks DrawBarSketch1 to DrawBarSketch5 in the switch of DrawBarTable; 0 stands only in the
    // unused entry 0.
    int sketch;
    // Handed on to the sketch, which reads it in its own way; sketch 1 has no variants, so its
    // rows hold 0.
    int variant;
    // When false the sketch is given length 0, and it writes a length only above 1.
    bool lengthInSketch;
    bool lengthCell;
    // Writes "1 -- n" under the mark, n being the real number of bars.
    bool groupLabel;
    // Paper units. Sketches 4 and 5 rise 6 above their base and need 11.5; the others rise 3 and
    // fit in 8.5.
    double height;
};

// Indexed by mark index, so the order must match kMarkNames and kForms in bar_marks.cpp. Mark 120
// has a single length but still gets a length cell, without the group label.
const TableRow kRows[kMarkCount + 1] = {
    {0, 0, false, false, false, 0},
    {2, 1, true, false, false, 8.5},  {3, 1, true, false, false, 8.5},  {2, 1, true, false, false, 8.5},   // 200-202
    {3, 1, true, false, false, 8.5},  {2, 1, false, true, true, 8.5},   {3, 1, false, true, true, 8.5},    // 203-205
    {2, 1, false, true, true, 8.5},   {4, 2, false, true, true, 11.5},  {4, 2, false, true, true, 11.5},   // 206-208
    {3, 1, true, false, false, 8.5},  {2, 1, true, false, false, 8.5},  {4, 2, false, true, true, 11.5},   // 209-211
    {2, 1, false, true, true, 8.5},   {4, 1, true, false, false, 11.5}, {2, 1, true, false, false, 8.5},   // 212-214
    {2, 1, true, false, false, 8.5},  {4, 2, false, true, true, 11.5},  {2, 1, false, true, true, 8.5},    // 215-217
    {2, 1, true, false, false, 8.5},  {3, 1, true, false, false, 8.5},                                     // 218, 219
    {1, 0, false, true, true, 8.5},   {1, 0, false, true, true, 8.5},                                      // 220, 221
    {2, 2, true, false, false, 8.5},  {2, 2, true, false, false, 8.5},  {3, 2, true, false, false, 8.5},   // 111-113
    {3, 1, false, true, true, 8.5},   {3, 1, false, true, true, 8.5},   {3, 3, true, false, false, 8.5},   // 114-116
    {2, 2, true, false, false, 8.5},  {5, 1, true, false, false, 11.5}, {3, 1, false, true, true, 8.5},    // 117-119
    {3, 2, false, true, false, 8.5},  {3, 1, false, true, true, 8.5},   {3, 2, true, false, false, 8.5},   // 120-122
    {5, 2, true, false, false, 11.5}, {4, 1, true, false, false, 11.5}, {2, 1, true, false, false, 8.5},   // 123, 213', 214'
};

// Offsets from the header's lower left corner; right is the column's right edge. A null unit
// leaves unitAt unread.
struct Column {
    double right;
    const char* title;
    Pt titleAt;
    const char* unit;
    Pt unitAt;
};

// The last edge, 256, is the table width. DrawBarTable repeats these edges as numbers for the
// rules below the header, so a column moved here must be moved there too.
const Column kColumns[] = {
    {20, "编号", {5, 6.5}, "N", {7, 1}},
    {40, "直径", {25, 6.5}, "mm", {25.5, 1}},
    {126, "钢筋大样", {75, 4.5}, nullptr, {}},
    {146, "长度", {131, 6.5}, "mm", {131.5, 1}},
    {166, "根组数", {151, 4.5}, nullptr, {}},
    {186, "总长", {171, 6.5}, "m", {173, 1}},
    {206, "单位重", {191, 6.5}, "Kg/m", {193, 1.5}},
    {226, "总重", {211, 6.5}, "Kg", {213, 1.5}},
    {256, "附注", {236, 4.5}, nullptr, {}},
};

std::string Number(double v) { return StrFormat("%.0lf", v); }

}  // namespace

// (x0, y0) is the lower left corner of the header: the header stands above it and the rows grow
// downward from it. The closing frame is drawn last because its height depends on how many marks
// have bars.
void CuttingEdgeSheet::DrawBarTable(double x0, double y0) {
    auto text = [&](Pt at, double height, const std::string& t, const char* layer) {
        w.Text(at, height, 0, t, kLeft, layer, 1);
    };
    w.Polyline({{x0, y0 + 13.5}, {x0 + 256, y0 + 13.5}, {x0 + 256, y0}, {x0, y0}}, 1, 1.2, kTableLayer, 5);
    for (const Column& c : kColumns) {
        text({x0 + c.titleAt.x, y0 + c.titleAt.y}, 4, c.title, kTableLayer);
        if (c.unit) text({x0 + c.unitAt.x, y0 + c.unitAt.y}, 2.5, c.unit, kTableLayer);
        w.Line({x0 + c.right, y0 + 13.5}, {x0 + c.right, y0}, kTableLayer, 5);
    }

    const BarMarks marks = ComputeBarMarks(d);
    BarQuantities q;
    ComputeBarLengths(marks, q);
    const auto& dia = marks.diameter;

    // The weight of each diameter gathers in the slot of its first mark.
    std::array<double, kMarkSlots> diameterWeight{};
    // Mark 1 has no earlier mark to match, so it opens the first slot and the loop starts at 2.
    diameterWeight[1] = q.totalWeight[1];
    // Diameters less than 1 mm apart count as the same. With 20, 16, 20 the third mark finds j = 1
    // and adds to slot 1, while slot 3 stays 0 and prints no subtotal. The search ignores counts,
    // so a mark without bars can still hold the slot for later marks of its diameter.
    for (int m = 2; m <= kMarkCount; ++m) {
        int first = 0;
        for (int j = 1; j < m && !first; ++j)
            if (std::fabs(dia[m] - dia[j]) < 1) first = j;
        if (first) diameterWeight[first] += q.totalWeight[m];
        else diameterWeight[m] = q.totalWeight[m];
    }

    // A mark without bars has no row: a square box has no bars 204 to 212,
    // 216 and 217 (and a slab too narrow for a bar none of its own). Its
    // weight is 0, so the subtotals and totals are those of the rows shown.
    double b = y0;
    for (int i = 1; i <= kMarkCount; ++i) {
        // Skipped before b moves, so the missing mark leaves no gap.
        if (marks.count[i] <= 0) continue;
        const TableRow& row = kRows[i];
        // From here on b is the bottom edge of this row, and the cells are placed upward from it.
        b -= row.height;
        w.Line({x0, b}, {x0 + 256, b}, kTableLayer, 1);
        // Drawn from y0 again in each row, so the rule of the last row spans the full height.
        w.Line({x0 + 20, y0}, {x0 + 20, b}, kTableLayer, 1);
        text({x0 + 8, b + 4}, 2.5, MarkName(i), kCellLayer);
        // The count cell of a run shows 1, since ComputeBarLengths lists it as one group; this
        // label is where its bar count appears.
        if (row.groupLabel) text({x0 + 5, b + 1}, 2.5, StrFormat("1 -- %d", marks.count[i]), kCellLayer);
        w.Line({x0 + 40, y0}, {x0 + 40, b}, kTableLayer, 1);
        // A diameter of exactly 10 takes the small φ; the subtotals split at the same limit and
        // must keep doing so.
        text({x0 + 25, b + 4}, 2.5, StrFormat(dia[i] > 10 ? "Φ %.0lf" : "φ %.0lf", dia[i]), kCellLayer);
        // Runs pass 0 here because their lengths vary; DrawLengthCell prints the range instead.
        const double length = row.lengthInSketch ? marks.lengthMin[i] : 0;
        const double sx = x0 + 46, sy = b + 1;
        switch (row.sketch) {
            case 1: DrawBarSketch1(sx, sy, length, dia[i]); break;
            case 2: DrawBarSketch2(sx, sy, row.variant, length, dia[i]); break;
            case 3: DrawBarSketch3(sx, sy, row.variant, length, dia[i]); break;
            case 4: DrawBarSketch4(sx, sy, row.variant, length, dia[i]); break;
            default: DrawBarSketch5(sx, sy, row.variant, length, dia[i]); break;
        }
        if (row.lengthCell) DrawLengthCell(x0 + 96, b, i, marks);
        // DrawNumberCells lowers its y by 2, so the figures stand 2 above the row's bottom edge.
        DrawNumberCells(x0, b + 4, i, q);
    }
    // The column rules and the outer frame need the bottom of the last row, which is known only
    // now.
    const double bL = b;

    // Subtotals per diameter, in the order the diameters first occur.
    const double Y = bL - 8;
    text({x0 + 6, Y}, 5, "钢筋小计:", kTableLayer);
    int k = 0;
    double coarse = 0, fine = 0;
    for (int j = 1; j <= kMarkCount; ++j) {
        // Weights are still in thousandths of a kilogram, so this drops amounts up to one gram
        // along with the empty slots of repeated diameters. Dropped amounts do not enter the
        // totals either.
        if (!(diameterWeight[j] > 1)) continue;
        const double kg = diameterWeight[j] * 0.001;
        const bool isCoarse = dia[j] > 10;
        (isCoarse ? coarse : fine) += kg;
        // k counts only the subtotals written, so they stand 35 apart without gaps: the third
        // starts at x0 + 95. The grand total follows in the next place.
        text({x0 + 25 + 35 * k, Y}, 2.5, StrFormat(isCoarse ? "Φ%.0lf: %.3lf kg" : "φ%.0lf: %.3lf kg", dia[j], kg),
             kTableLayer);
        ++k;
    }
    // "总计:" runs 11 long in its height of 5: the value starts a unit after it.
    text({x0 + 25 + 35 * k, Y}, 5, "总计:", kTableLayer);
    text({x0 + 37 + 35 * k, Y}, 2.5, StrFormat("Φ %.3lf kg φ %.3lf kg", coarse, fine), kTableLayer);

    // The rules at 20 and 40 were drawn with the rows, and the one at 256 is the frame's side.
    for (double edge : {126.0, 146.0, 166.0, 186.0, 206.0, 226.0})
        w.Polyline({{x0 + edge, y0}, {x0 + edge, bL}}, 0, 0, kTableLayer, 1);
    // A thin and a heavy rule, 1 apart, underline the title.
    w.Polyline({{x0 + 113.5, y0 + 16}, {x0 + 128, y0 + 16}}, 0, 0, kTableLayer, 1);
    w.Polyline({{x0 + 113.5, y0 + 17}, {x0 + 128, y0 + 17}}, 0, 0, kTableLayer, 5);
    text({x0 + 113.5, y0 + 18}, 5, "钢筋数量表", kTableLayer);
    // The frame reaches 13.5 below the last row to enclose the line of subtotals, which sits 8
    // below it.
    w.Polyline({{x0, y0}, {x0 + 256, y0}, {x0 + 256, bL - 13.5}, {x0, bL - 13.5}}, 1, 1.2, kTableLayer, 5);
}

// The sketch has a fixed size whatever the bar's length; only the figures change. Both ends carry
// the stirrup hook allowance that ComputeBarLengths adds twice for these marks.
void CuttingEdgeSheet::DrawBarSketch1(double x, double y, double straightLength, double diameter) {
    w.Polyline({{x, y}, {x, y + 3}, {x + 20, y + 3}, {x + 20, y + 2}, {x + 18, y + 2}}, 0, 0, kCellLayer, 5);
    w.Text({x - 1, y}, 2.5, 90, Number(StirrupHookAllowance(diameter)), kLeft, kCellLayer, 1);
    w.Text({x + 24, y}, 2.5, 90, Number(StirrupHookAllowance(diameter)), kLeft, kCellLayer, 1);
    if (straightLength > 1) w.Text({x + 8, y + 4}, 2.5, 0, Number(straightLength), kLeft, kCellLayer, 1);
}

// Variant 2 is drawn 40 wide, others 20. Both ends are hooked, matching the two hooks kForms gives
// the marks drawn this way.
void CuttingEdgeSheet::DrawBarSketch2(double x, double y, int shapeVariant, double straightLength, double diameter) {
    const double L = shapeVariant == 2 ? 40 : 20;
    w.Polyline({{x, y}, {x, y + 3}, {x + L, y + 3}, {x + L, y}}, 0, 0, kCellLayer, 5);
    w.Text({x - 1, y}, 2.5, 90, Number(HookAllowance(diameter)), kLeft, kCellLayer, 1);
    w.Text({x + L + 4, y}, 2.5, 90, Number(HookAllowance(diameter)), kLeft, kCellLayer, 1);
    if (straightLength > 1) w.Text({x + L / 2 - 3, y + 4}, 2.5, 0, Number(straightLength), kLeft, kCellLayer, 1);
}

// Variant 3 is a straight bar without a hook, so the diameter goes unused; variants 1 and 2 have
// one hook, at the left. Only variant 1 is 20 wide.
void CuttingEdgeSheet::DrawBarSketch3(double x, double y, int shapeVariant, double straightLength, double diameter) {
    const double L = shapeVariant == 1 ? 20 : 40;
    if (shapeVariant == 3) {
        w.Polyline({{x + L, y + 3}, {x, y + 3}}, 0, 0, kCellLayer, 5);
    } else {
        w.Text({x - 1, y}, 2.5, 90, Number(HookAllowance(diameter)), kLeft, kCellLayer, 1);
        w.Polyline({{x + L, y + 3}, {x, y + 3}, {x, y}}, 0, 0, kCellLayer, 5);
    }
    if (straightLength > 1) w.Text({x + L / 2 - 3, y + 4}, 2.5, 0, Number(straightLength), kLeft, kCellLayer, 1);
}

// Variant 1 has a quarter bend at both ends, variant 2 only at the left with a plain hook at the
// right. This agrees with the two bends or one that kForms adds to the length.
void CuttingEdgeSheet::DrawBarSketch4(double x, double y, int shapeVariant, double straightLength, double diameter) {
    if (shapeVariant == 1)
        w.Polyline({{x + 1.5, y}, {x, y}, {x, y + 4.5}, {x + 1.5, y + 6}, {x + 21.5, y + 6}, {x + 23, y + 4.5},
                    {x + 23, y}, {x + 21.5, y}},
                   0, 0, kCellLayer, 5);
    else
        w.Polyline({{x + 1.5, y}, {x, y}, {x, y + 4.5}, {x + 1.5, y + 6}, {x + 21.5, y + 6}, {x + 21.5, y + 3.5}}, 0, 0,
                   kCellLayer, 5);
    w.Text({x + 2.5, y}, 2.5, 0, Number(HookAllowance(diameter)), kLeft, kCellLayer, 1);
    // The straight piece beyond the bend. It must equal the 500 that ComputeBarLengths adds to the
    // arc for each bend.
    w.Text({x - 1, y}, 2.5, 90, "500", kLeft, kCellLayer, 1);
    w.Text({x + 1, y + 3}, 2.5, 0, StrFormat("R=%.0lf", BendRadius(diameter)), kLeft, kCellLayer, 1);
    w.Text({x - 1, y + 4.5}, 2.5, 45, Number(Bend90ArcExact(diameter)), kLeft, kCellLayer, 1);
    if (straightLength > 1) w.Text({x + 8.5, y + 7}, 2.5, 0, Number(straightLength), kLeft, kCellLayer, 1);
    if (shapeVariant == 1) {
        w.Text({x + 27, y}, 2.5, 90, "500", kLeft, kCellLayer, 1);
        w.Text({x + 16.5, y}, 2.5, 0, Number(HookAllowance(diameter)), kLeft, kCellLayer, 1);
    } else {
        w.Text({x + 25.5, y + 3.5}, 2.5, 90, Number(HookAllowance(diameter)), kLeft, kCellLayer, 1);
    }
}

void CuttingEdgeSheet::DrawBarSketch5(double x, double y, int shapeVariant, double straightLength, double diameter) {
    // The allowance follows the variant: stirrup hooks for mark 118, bar hooks for mark 123, as in
    // kForms.
    const double hook = shapeVariant == 1 ? StirrupHookAllowance(diameter) : HookAllowance(diameter);
    if (shapeVariant == 1) {
        w.Polyline({{x + 1, y + 2}, {x + 1, y}, {x, y}, {x, y + 6}, {x + 2, y + 6}}, 0, 0, kCellLayer, 5);
        w.Text({x + 2, y}, 2.5, 0, Number(hook), kLeft, kCellLayer, 1);
    } else {
        w.Polyline({{x + 2, y}, {x, y}, {x, y + 6}, {x + 2, y + 6}}, 0, 0, kCellLayer, 5);
        w.Text({x + 3, y}, 2.5, 0, Number(hook), kLeft, kCellLayer, 1);
    }
    // The bar stands upright in this sketch, so its length is written along the left side.
    if (straightLength > 1) w.Text({x - 1, y}, 2.5, 90, Number(straightLength), kLeft, kCellLayer, 1);
    w.Text({x + 3, y + 6}, 2.5, 0, Number(hook), kLeft, kCellLayer, 1);
}

// A lengthMax below 1 means one length, since marks that are not runs leave it 0. The step is
// printed without its direction, which shows in the order of the lengths: five bars from 1000 down
// by 50 read "l = 1000 -- 800".
void CuttingEdgeSheet::DrawLengthCell(double x, double y, int i, const BarMarks& marks) {
    if (marks.lengthMax[i] < 1) {
        w.Text({x - 2, y + 3}, 2.5, 0, StrFormat("l = %.1lf", marks.lengthMin[i]), kLeft, kCellLayer, 1);
        return;
    }
    w.Text({x - 2, y + 1}, 2.5, 0, StrFormat("△l = %.2lf", marks.lengthStep[i]), kLeft, kCellLayer, 1);
    w.Text({x - 2, y + 4.5}, 2.5, 0, StrFormat("l = %.0lf -- %.0lf", marks.lengthMin[i], marks.lengthMax[i]), kLeft,
           kCellLayer, 1);
}

// Total length goes from mm to m and total weight from thousandths to whole kilograms. For a 20 mm
// bar at 2.466 kg/m and 10000 mm in total, the stored weight 24660 prints as 24.660.
void CuttingEdgeSheet::DrawNumberCells(double x, double y, int i, const BarQuantities& q) {
    const double base = y - 2;
    w.Text({x + 130, base}, 2.5, 0, StrFormat("%.1lf", q.tableLength[i]), kLeft, kCellLayer, 1);
    w.Text({x + 150, base}, 2.5, 0, StrFormat("%d", q.tableCount[i]), kLeft, kCellLayer, 1);
    w.Text({x + 170, base}, 2.5, 0, StrFormat("%.3lf", q.totalLength[i] * 0.001), kLeft, kCellLayer, 1);
    w.Text({x + 190, base}, 2.5, 0, StrFormat("%.3lf", q.unitWeight[i]), kLeft, kCellLayer, 1);
    w.Text({x + 210, base}, 2.5, 0, StrFormat("%.3lf", q.totalWeight[i] * 0.001), kLeft, kCellLayer, 1);
}

}  // namespace zum::cutting_edge
