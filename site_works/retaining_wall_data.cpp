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

using D = RetainingWallData;
const RetainingWallField kRetainingWallFields[12] = {
    // A stem of 0.5 to 15 m: lower walls are no gravity walls, higher ones
    // are built otherwise; the foundation 0.2 to 5 m under it.
    {&D::hq, 1022, "墙身高度hq", {0.5, 15}, 1, 1},
    {&D::hz, 1023, "基础高度hz", {0.2, 5}, 1, 2},
    // Fills weigh 14 to 22 kN/m3; 10 to 30 bounds every soil and rockfill.
    {&D::gamma, 1024, "填土容重v", {10, 30}, 1, 3},
    {&D::a, 1025, "路基面至挡墙顶高a", {0, 20}, 1, 6},
    // The slope enters as 1/m: 1:0.5 (steeper than any fill stands) to 1:10.
    {&D::m, 1072, "墙后路基边坡比1：", {0.5, 10}, 2, 1},
    {&D::s, 1032, "线路中心至路肩距s", {1, 20}, 2, 2},
    // Friction angles of fills lie between 20 and 45 degrees; the wedge
    // theory divides by tan(phi).
    {&D::phi, 1031, "填料内摩擦角", {15, 50}, 2, 3},
    {&D::delta, 1030, "土与墙壁间的内摩擦角", {0, 45}, 2, 4},
    {&D::f, 1029, "基底.地层间摩擦系数f", {0.1, 1}, 2, 5},
    // Allowable stresses, kPa: of the ground from soft soil to sound rock,
    // of the wall's masonry or concrete in compression and bending tension.
    {&D::bearing, 1028, "地基容许承载力", {50, 10000}, 2, 6},
    {&D::compressive, 1027, "挡墙材料容许压应力", {100, 50000}, 2, 7},
    {&D::bendTension, 1026, "挡墙材料容许弯拉应力", {10, 5000}, 2, 8},
};

const RetainingWallField* FirstRetainingWallFieldOutOfRange(const RetainingWallData& data) {
    for (const RetainingWallField& f : kRetainingWallFields)
        if (!f.range.Holds(data.*f.field)) return &f;
    return nullptr;
}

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
    const RetainingWallData before = data;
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
            status.detail = kLineExtraDetail;
            return status;
        }
    // Every value within its range, as the dialog holds it.
    if (const RetainingWallField* f = FirstRetainingWallFieldOutOfRange(data)) {
        status.faultyLine = f->line;
        ValueRange named = f->range;
        named.name = f->label;
        status.detail = OutOfRangeDetail(f->position, data.*f->field, named);
        // As for a line that does not parse: that line and the next keep
        // what the data held.
        for (const RetainingWallField& g : kRetainingWallFields)
            if (g.line >= f->line) data.*g.field = before.*g.field;
        if (f->line == 1) {
            data.loIndex = before.loIndex;
            data.foundationIndex = before.foundationIndex;
        }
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
