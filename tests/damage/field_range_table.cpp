// Prints the range table of every project file the damage sweep damages,
// one field a line: file key, line (from 1), position on the line (from 1),
// lower and upper bound, whether 0 is allowed, whether the value must be a
// size of the bar diameter list. The sweep takes its absurd values from
// here, so that every bound the program keeps is tried just outside.
#include <cstdio>
#include <iterator>

#include "core/material_data.h"
#include "core/read_ranges.h"
#include "core/site_works_files.h"
#include "core/struct_data_ranges.h"

namespace {

void Print(const char* key, int line, int position, const ValueRange& r) {
    std::printf("%s\t%d\t%d\t%.10g\t%.10g\t%d\t%d\n", key, line, position, r.lo, r.hi, r.zeroAllowed ? 1 : 0,
                r.listed ? 1 : 0);
}

template <size_t Lines, size_t N>
void PrintLines(const char* key, const ValueRange (&table)[Lines][N], std::initializer_list<int> counts) {
    int line = 0;
    for (int count : counts) {
        for (int k = 0; k < count; ++k) Print(key, line + 1, k + 1, table[line][k]);
        ++line;
    }
}

}  // namespace

int main() {
    // ".pjs" by bridge type, as its readers check it for that type.
    for (int t = 1; t <= 5; ++t) {
        const BridgeType type = static_cast<BridgeType>(t);
        char key[16];
        std::snprintf(key, sizeof key, "pjs%d", t);
        const StructField& scale = kStructScaleField;
        Print(key, type == BridgeType::TwoUnequalSpans ? scale.versionedLine : scale.plainLine, 1, scale.range);
        for (const StructField& f : kStructFields)
            if (TypeHasField(type, f.field))
                Print(key, type == BridgeType::TwoUnequalSpans ? f.versionedLine : f.plainLine,
                      StructFieldPosition(type, f.field), f.range);
    }
    // ".cl" in its own units.
    for (int i = 0; i < kMaterialCount; ++i)
        Print("cl", MaterialLine(i), MaterialPosition(i), ScaledRange(kMaterialRanges[i], kMaterialFields[i].toFile));
    for (const SiteWorksField<GeneralDrawingData>& f : kGeneralDrawingFields) Print("GT", f.line, f.position, f.range);
    for (const SiteWorksField<CuttingEdgeData>& f : kCuttingEdgeFields) Print("RJ", f.line, f.position, f.range);
    for (const SiteWorksField<PitData>& f : kPitFields) Print("KJ", f.line, f.position, f.range);
    PrintLines("dhz", read_ranges::kBottomLoadLines, {3, 5, 5, 2, 4});
    // ".cbs": the edge span's stress (the middle one is 0 where there is none).
    Print("cbs", 1, 1, read_ranges::kSteelStress_MPa);
    // "Nddd.txt": the fifteen diameters on three lines.
    int line = 1;
    for (int count : {6, 3, 6}) {
        for (int k = 0; k < count; ++k) Print("ddd", line, k + 1, read_ranges::kBarDiameterOrNone_mm);
        ++line;
    }
    return 0;
}
