#include "site_works/retaining_wall_data.h"

#include <vector>

#include "core/checked_number.h"
#include "core/number_file.h"
#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "platform/format.h"
#include "platform/text_file.h"

namespace zum::site_works {

double LoadStripWidth(int loIndex) { return 3.6 - 0.1 * loIndex; }

std::string FormatRetainingWallFile(const RetainingWallData& d) {
    return platform::StrFormat(
        "%.2lf,%.2lf,%.2lf,%d,%d,%.2lf,\n%.2lf,%.2lf,%.2lf,%.2lf,%.2lf,%.2lf,%.2lf,%.2lf,", d.hq, d.hz, d.gamma,
        d.loIndex, d.foundationIndex, d.a, d.m, d.s, d.phi, d.delta, d.f, d.bearing, d.compressive, d.bendTension);
}

DataFileStatus ParseRetainingWallFile(const std::string& content, RetainingWallData& data) {
    DataFileStatus status;
    status.found = true;
    const std::vector<std::string> lines = platform::SplitLines(content);
    // Each line ends in a comma after its last value.
    // A number far beyond any wall (1e308 typed by hand) counts as damage.
    // A line holds its values and no more: a value too many would put every
    // later value in the field after its own, and OK would save them so.
    auto holds = [&lines](size_t at, size_t count) {
        std::vector<std::string> texts;
        return at < lines.size() && SplitValueLine(lines[at], texts) && texts.size() == count;
    };
    std::vector<double> v;
    int loIndex = 0, foundationIndex = 0;
    if (!holds(0, 6) || FirstFaultyNumberLine(lines, 0, {"fffddf"}, kMaxDataMagnitude) != 0 ||
        !ParseLeadingNumbers(lines[0], "fffddf", v) || !ToCheckedInt(v[3], 0, kLoadWidthCount - 1, loIndex) ||
        !ToCheckedInt(v[4], 0, kFoundationCount - 1, foundationIndex)) {
        status.faultyLine = 1;
        return status;
    }
    data.hq = v[0];
    data.hz = v[1];
    data.gamma = v[2];
    data.loIndex = loIndex;
    data.foundationIndex = foundationIndex;
    data.a = v[5];
    if (!holds(1, 8) || FirstFaultyNumberLine(lines, 1, {"ffffffff"}, kMaxDataMagnitude) != 0 ||
        !ParseLeadingNumbers(lines[1], "ffffffff", v)) {
        status.faultyLine = 2;
        return status;
    }
    data.m = v[0];
    data.s = v[1];
    data.phi = v[2];
    data.delta = v[3];
    data.f = v[4];
    data.bearing = v[5];
    data.compressive = v[6];
    data.bendTension = v[7];
    // Nothing follows the two lines but empty ones.
    for (size_t at = 2; at < lines.size(); ++at)
        if (lines[at].find_first_not_of(" \t") != std::string::npos) {
            status.faultyLine = static_cast<int>(at) + 1;
            return status;
        }
    return status;
}

DataFileStatus ReadRetainingWallFile(RetainingWallData& data) {
    std::string content;
    if (!platform::ReadTextFile(RetainingWallFilePath(), content)) return {};
    return ParseRetainingWallFile(content, data);
}

bool WriteRetainingWallFile(const RetainingWallData& data) {
    return platform::WriteTextFile(RetainingWallFilePath(), FormatRetainingWallFile(data));
}

}  // namespace zum::site_works
