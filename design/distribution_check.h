#pragma once
// How far the chosen distribution bars cover the distribution-bar area the
// analysis requires: provided minus required per metre of width, rounded to
// whole mm², at every control section the span count uses (0 elsewhere).
#include <array>

#include "design/rebar_design_files.h"
#include "design/section_area_file.h"

namespace zum::design {

// Area per metre of bars of a diameter at a spacing (mm): pi d² / 4 per bar,
// 1000 / spacing bars. A spacing of 0 or less gives no bars and 0.
double DistributionAreaPerMetre(int diameter_mm, double spacing_mm);

// The slab faces use the slab spacing ZB (outer faces bar 1071, inner faces
// bar 1072), all wall columns the wall spacing ZD with bar 1073.
std::array<int, kSectionCount> DistributionSurpluses(const RebarDiameters& diameters, double slabSpacing_mm,
                                                     double wallSpacing_mm, const SectionValues& requiredDist,
                                                     int spanCount);

}  // namespace zum::design
