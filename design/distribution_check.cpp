/*
 * Turns distribution-bar diameters and spacings into steel per metre for three bar groups, then
 * subtracts the required area at each section in use, so a negative result means too little steel.
 */
#include "design/distribution_check.h"

#include "core/angle_factors.h"
#include "design/design_math.h"

namespace zum::design {

double DistributionAreaPerMetre(int diameter_mm, double spacing_mm) {
    // A spacing of zero or less counts as no steel, which also avoids dividing by zero.
    if (spacing_mm <= 0) return 0;
    // 12 mm bars at 200 mm: five bars of 113.1 mm² give about 565 mm².
    return g_pi * diameter_mm * diameter_mm * (1000 / spacing_mm) / 4;
}

std::array<int, kSectionCount> DistributionSurpluses(const RebarDiameters& d, double slabSpacing_mm,
                                                     double wallSpacing_mm, const SectionValues& requiredDist,
                                                     int spanCount) {
    const double outer = DistributionAreaPerMetre(d.m_diaDistOuter, slabSpacing_mm);
    const double inner = DistributionAreaPerMetre(d.m_diaDistInner, slabSpacing_mm);
    const double wall = DistributionAreaPerMetre(d.m_diaDistWall, wallSpacing_mm);
    // Sections the span count does not use stay 0.
    std::array<int, kSectionCount> surplus{};
    for (char column = 'A'; column <= 'J'; ++column) {
        // Top slab upper and bottom slab lower faces are the outer faces.
        const double provided = column == 'A' || column == 'D' ? outer : column == 'B' || column == 'C' ? inner : wall;
        for (int n = 1; n <= SectionsUsed(column, spanCount); ++n) {
            const int i = SectionIndex(column, n);
            // The difference is rounded, not its terms: -0.4 becomes 0, -0.5 becomes -1.
            surplus[i] = RoundHalfAway(provided - requiredDist[i]);
        }
    }
    return surplus;
}

}  // namespace zum::design
