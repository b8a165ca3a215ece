/*
 * Reads the required steel areas into one flat array, formats them as lines and converts them for
 * the steel-area sheet. FormatSectionAreaLines can shorten each line to the sections in use.
 * ScaleForSheet rounds the areas for display, and KeepUnchanged turns the confirmed ones back
 * without letting that rounding alter untouched sections.
 */
#include "design/section_area_file.h"

#include <cmath>
#include <vector>

#include "core/number_file.h"

#include "platform/format.h"
#include "platform/text_file.h"

namespace zum::design {

AreaFileRead ReadSectionAreaFile(const std::string& path, SectionValues& values, std::string* fault) {
    NumberFile file(path);
    // A file that stands but cannot be read is named, never taken for an
    // analysis not yet run.
    if (file.Unreadable()) {
        if (fault) *fault = file.Message();
        return AreaFileRead::kDamaged;
    }
    if (!file.Found()) return AreaFileRead::kMissing;
    SectionValues read = values;
    int first = 0;
    for (int size : AreaFileLineSizes()) {
        std::vector<double> line;
        if (!file.ReadValues(line, size, read_ranges::kSectionArea_mm2)) break;
        for (int i = 0; i < size; ++i) read[first + i] = line[i];
        first += size;
    }
    // A failed line ends the loop early and is caught here, as is anything after the tenth line.
    if (!file.AtEnd()) {
        if (fault) *fault = file.Message();
        return AreaFileRead::kDamaged;
    }
    values = read;
    return AreaFileRead::kRead;
}

const LineSizes& AreaFileLineSizes() {
    static const LineSizes kSizes = {12, 12, 8, 8, 3, 3, 3, 3, 3, 3};
    return kSizes;
}

LineSizes UsedLineSizes(int spanCount) {
    switch (spanCount) {
        case 1: return {4, 4, 3, 3, 3, 3, 0, 0, 0, 0};
        case 2: return {7, 7, 5, 5, 3, 3, 3, 3, 0, 0};
        case 3: return {9, 9, 6, 6, 3, 3, 3, 3, 0, 0};
        default: return AreaFileLineSizes();
    }
}

std::string FormatSectionAreaLines(const SectionValues& values, const LineSizes& sizes) {
    std::string text;
    int first = 0;
    for (size_t line = 0; line < sizes.size(); ++line) {
        for (int i = 0; i < sizes[line]; ++i)
            text += platform::StrFormat(i + 1 < sizes[line] ? "%.0lf " : "%.0lf\n", values[first + i]);
        // Steps by the full line size, since values keeps its full layout: for one span the first
        // line prints values[0] to values[3], and the second starts at values[12].
        first += AreaFileLineSizes()[line];
    }
    return text;
}

void ScaleForSheet(SectionValues& values, double factor) {
    for (double& v : values) v = std::trunc(v * factor + 0.5);
}

void UnscaleFromSheet(SectionValues& values, double factor) {
    for (double& v : values) v /= factor;
}

SectionValues KeepUnchanged(const SectionValues& stored, const SectionValues& shown, const SectionValues& confirmed,
                            double factor) {
    SectionValues written = confirmed;
    UnscaleFromSheet(written, factor);
    // Rounding loses the stored area: 335 at factor 0.5 is shown as 168, which unscales to 336.
    // Left at 168 it is written as 335 again; changed to 170 it becomes 340.
    for (size_t i = 0; i < written.size(); ++i)
        if (confirmed[i] == shown[i]) written[i] = stored[i];
    return written;
}

double DistributionFactor(double deviation) {
    if (deviation < 10) return 0.5;
    if (deviation < 15) return 0.6;
    return 0.7;
}

}  // namespace zum::design
