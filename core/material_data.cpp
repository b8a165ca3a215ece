#include "core/material_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/number_file.h"
#include "platform/format.h"

const std::array<MaterialField, kMaterialCount> kMaterialFields = {{
    {1014, 10, 0.1, 2000},       // soil reaction coefficient, t/m4 -> kPa/m2
    {1016, 0.01, 100, 3300000},  // concrete modulus, t/m2 -> MPa
    {1015, 1, 1, 0.2},           // Poisson's ratio of concrete
    {1013, 1, 1, 0.95},          // rail bottom to top-slab axis, m
    {1012, 1, 1, 0.267},         // friction coefficient of the fill
    {1011, 10, 0.1, 4.6},        // middle-span road and fill load, t/m2 -> kN/m2
    {1004, 10, 0.1, 1.46},       // edge-span road and fill load
    {1005, 0.1, 10, 1800},       // allowable steel stress, kg/cm2 -> MPa
    {1007, 0.1, 10, 118},        // allowable bending compression of concrete
    {1009, 0.1, 10, 8.3},        // allowable principal tension without stirrups
    {1010, 0.1, 10, 4.2},        // principal tension taken by the concrete
    {1008, 0.1, 10, 22.5},       // allowable principal tension with stirrups
    {1035, 1, 1, 15},            // temperature difference, degrees
    {1036, 10, 0.1, 1.4},        // line load, t/m -> kN/m
    {1037, 1, 1, 15},            // modular ratio of steel to concrete
    {1038, 1, 1, 1.0},           // stirrup diameter, cm
}};

namespace fr = field_ranges;
const std::array<ValueRange, kMaterialCount> kMaterialRanges = {{
    fr::kSubgradeCoefficient,          // soil reaction coefficient
    fr::kElasticModulus_MPa,           // concrete modulus
    fr::kPoissonRatio,                 // Poisson's ratio
    fr::kFillDepth_m,                  // rail bottom to top-slab axis
    fr::kFrictionCoefficient,          // friction coefficient of the fill
    fr::kAreaLoad_kNm2,                // middle-span road and fill load
    fr::kAreaLoad_kNm2,                // edge-span road and fill load
    fr::kAllowableSteelStress_MPa,     // allowable steel stress
    fr::kAllowableConcreteStress_MPa,  // allowable bending compression
    fr::kAllowableTension_MPa,         // principal tension without stirrups
    fr::kAllowableTension_MPa,         // principal tension taken by the concrete
    fr::kAllowableTension_MPa,         // principal tension with stirrups
    fr::kTemperatureDifference,        // temperature difference
    fr::kLineLoad_kNm,                 // line load
    fr::kModularRatio,                 // modular ratio
    fr::kStirrupDiameter_cm,           // stirrup diameter
}};

int FirstMaterialOutOfRange(const MaterialValues& dialogValues) {
    for (int i = 0; i < kMaterialCount; ++i)
        if (!kMaterialRanges[i].Holds(dialogValues[i])) return i;
    return -1;
}

const char* const kTensionsOutOfOrder =
    "%s %.10g 小于 %s %.10g！\n主拉力容许应力应为：由混凝土承受的 ≤ 无箍筋、斜筋的 ≤ 有箍筋、斜筋的。";
const char* const kRailInsideTopSlab =
    "%s %.10g 小于顶板厚的一半 %.10g m：轨底将在顶板之内！\n轨底至顶板轴线距离应不小于顶板厚的一半。";

MaterialOrderFault FirstMaterialOutOfOrder(const MaterialValues& v, double topSlab_m) {
    // Each pair: the value refused when it is below the other.
    static const int kOrder[][2] = {{kTensionWithStirrups, kTensionNoStirrups}, {kTensionNoStirrups, kTensionConcrete}};
    for (const auto& pair : kOrder)
        if (v[pair[0]] < v[pair[1]]) return {pair[0], pair[1], v[pair[1]]};
    if (topSlab_m > 0 && v[kRailToSlabAxis] < topSlab_m / 2) return {kRailToSlabAxis, -1, topSlab_m / 2};
    return {};
}

std::string MaterialOrderMessage(const MaterialValues& v, const MaterialOrderFault& fault, const std::string& label,
                                 const std::string& otherLabel) {
    if (fault.index < 0) return {};
    if (fault.other < 0) return platform::StrFormat(kRailInsideTopSlab, label.c_str(), v[fault.index], fault.bound);
    return platform::StrFormat(kTensionsOutOfOrder, label.c_str(), v[fault.index], otherLabel.c_str(), fault.bound);
}

int MaterialLine(int index) { return index < 5 ? 1 : index < 10 ? 2 : 3; }
int MaterialPosition(int index) { return index < 5 ? index + 1 : index < 10 ? index - 4 : index - 9; }

MaterialValues MaterialDefaults() {
    MaterialValues v{};
    for (int i = 0; i < kMaterialCount; ++i) v[i] = kMaterialFields[i].fileDefault;
    return v;
}

MaterialValues ToDialogUnits(const MaterialValues& file) {
    MaterialValues v{};
    for (int i = 0; i < kMaterialCount; ++i) v[i] = file[i] * kMaterialFields[i].toDialog;
    return v;
}

MaterialValues ToFileUnits(const MaterialValues& dialog) {
    MaterialValues v{};
    for (int i = 0; i < kMaterialCount; ++i) v[i] = dialog[i] * kMaterialFields[i].toFile;
    return v;
}

bool AllFinite(const MaterialValues& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

const char* const kMaterialLineKinds[3] = {"fffff", "fffff", "ffffff"};

namespace {
// The position of each line's first value.
constexpr int kLineFirst[] = {0, 5, 10};
}  // namespace

namespace {

DataFileStatus ScanMaterialFile(const std::string& path, MaterialValues& v) {
    DataFileStatus status;
    ScanText scan;
    if (!ScanText::Load(path, scan)) return status;
    status.found = true;
    scan.Scan("%lf,%lf,%lf,%lf,%lf\n", {v[0], v[1], v[2], v[3], v[4]});
    scan.Scan("%lf,%lf,%lf,%lf,%lf\n", {v[5], v[6], v[7], v[8], v[9]});
    scan.Scan("%lf,%lf,%lf,%lf,%lf,%lf\n", {v[10], v[11], v[12], v[13], v[14], v[15]});
    status.faultyLine = scan.RefusedLine();
    return status;
}

}  // namespace

DataFileStatus ReadMaterialFile(const std::string& path, MaterialValues& values, MaterialReadMode mode) {
    if (mode == MaterialReadMode::kScanned) return ScanMaterialFile(path, values);
    DataFileStatus status;
    std::vector<std::string> lines;
    if (!ReadDataLines(path, lines)) return status;
    status.found = true;
    for (int n = 0; n < 3; ++n) {
        std::vector<double> read;
        if (n >= static_cast<int>(lines.size()) || !ParseNumberLine(lines[n], kMaterialLineKinds[n], read)) {
            status.faultyLine = n + 1;
            status.detail = n >= static_cast<int>(lines.size()) ? std::string(kLineMissingDetail)
                                                                 : NumberLineFault(lines[n], kMaterialLineKinds[n]);
            break;
        }
        std::copy(read.begin(), read.end(), values.begin() + kLineFirst[n]);
    }
    // A line after the three is a file put together from two.
    if (status.faultyLine == 0) {
        status.faultyLine = FirstExtraLine(lines, 3);
        if (status.faultyLine) status.detail = kLineExtraDetail;
    }
    return status;
}

std::string FormatMaterialFile(const MaterialValues& v) {
    return platform::StrFormat("%lf,%lf,%lf,%lf,%lf\n%lf,%lf,%lf,%lf,%lf\n%lf,%lf,%lf,%lf,%lf,%lf\n", v[0], v[1], v[2],
                               v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15]);
}

ValuesShown ShowMaterialFile(const std::string& path, MaterialValues& values) {
    ShownLayout layout;
    for (int i = 0; i < kMaterialCount; ++i) {
        if (MaterialPosition(i) == 1) layout.lines.emplace_back();
        layout.lines.back().emplace_back(values[i]);
    }
    return ShowFileValues(path, layout);
}

int MaterialIndex(int line, int position) {
    for (int i = 0; i < kMaterialCount; ++i)
        if (MaterialLine(i) == line && MaterialPosition(i) == position) return i;
    return -1;
}

DataFileStatus ReadRailToSlabAxis(const std::string& path, double& value) {
    MaterialValues values = MaterialDefaults();
    DataFileStatus status = ReadMaterialFile(path, values);
    // Only line 1 counts here.
    status.faultyLine = status.faultyLine == 1 ? 1 : 0;
    if (status.faultyLine == 0) status.detail.clear();
    if (status.Usable()) value = values[kRailToSlabAxis];
    return status;
}

double CappedRailToSlabAxis(double value) { return value >= 15 ? 15 : value; }
