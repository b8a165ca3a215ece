#include "site_works/retaining_wall_data.h"

#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/text_file.h"

namespace site_works {

double LoadStripWidth(int loIndex) { return 3.6 - 0.1 * loIndex; }

std::string RetainingWallFilePath() { return g_projectBasePath + "_dq.des"; }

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
    std::vector<double> v;
    if (lines.empty() || !ParseLeadingNumbers(lines[0], "fffddf", v) || v[3] < 0 || v[3] >= kLoadWidthCount ||
        v[4] < 0 || v[4] >= kFoundationCount) {
        status.faultyLine = 1;
        return status;
    }
    data.hq = v[0];
    data.hz = v[1];
    data.gamma = v[2];
    data.loIndex = static_cast<int>(v[3]);
    data.foundationIndex = static_cast<int>(v[4]);
    data.a = v[5];
    if (lines.size() < 2 || !ParseLeadingNumbers(lines[1], "ffffffff", v)) {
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

}  // namespace site_works
