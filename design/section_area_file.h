#pragma once
// The required-area files of the analysis, base path + ".abs" (main bars)
// and ".bbs" (distribution bars): ten lines of areas in mm² per metre of
// width, one value per control section in the order of sections.h (12, 12,
// 8, 8, then 3 on each of the six wall lines).
#include <array>
#include <string>

#include "design/sections.h"

namespace zum::design {

using SectionValues = std::array<double, kSectionCount>;

// Reads the 58 areas, the ten lines of AreaFileLineSizes, all or none:
// every value a number from 0 to 1e6 mm2 per metre, no line short or long.
// On kDamaged fault (when given) names the file and the faulty line, and
// values are left as they were.
enum class AreaFileRead { kRead, kMissing, kDamaged };
AreaFileRead ReadSectionAreaFile(const std::string& path, SectionValues& values, std::string* fault = nullptr);

// Sections per line of the file, and per line of the side file "%dabs.txt"
// that holds only the sections the span count uses (any span count other
// than 1 to 3 keeps every section).
using LineSizes = std::array<int, 10>;
const LineSizes& AreaFileLineSizes();
LineSizes UsedLineSizes(int spanCount);

// The ten lines as the steel-area sheets write them: each value "%.0lf",
// followed by a blank, except the last one of a line, followed by "\n".
// A line of size 0 is left out.
std::string FormatSectionAreaLines(const SectionValues& values, const LineSizes& sizes);

// The distribution-bar areas as the steel-area sheet shows them, the whole
// part of v x factor + 0.5, and back again as they are written, v / factor.
void ScaleForSheet(SectionValues& values, double factor);
void UnscaleFromSheet(SectionValues& values, double factor);
// The areas to write back after the sheet: a section whose shown value the
// engineer left as it was keeps its stored value, a changed one is
// unscaled. Confirming the sheet unchanged thus writes what was read.
SectionValues KeepUnchanged(const SectionValues& stored, const SectionValues& shown, const SectionValues& confirmed,
                            double factor);

// The factor by which the steel-area sheet shows the distribution-bar areas
// at a skew deviation (degrees): 0.5 below 10, 0.6 below 15, else 0.7.
double DistributionFactor(double deviation);

}  // namespace zum::design
