/*
 * Translates the live-load choices between the dialog's form and the file's line, and computes the
 * factor stored with them. RecordOf turns positions into codes for writing and also supplies the
 * starting values for ShowTopLoadFile, which turns them back after reading. ComputeLiveLoadFactor
 * picks a constant, a formula or a table row by the design load. It reports a refusal through the
 * result's error text, so a caller has to look at that before using the factor.
 */
#include "app/top_load_data.h"

#include <algorithm>
#include <cmath>

#include "core/read_ranges.h"


const char* const kAxleSpacingNotPositive = "特种轴重活载的轴距必须大于0！";
const char* const kFrameLengthNotPositive = "框架轮廓斜长(L)必须大于0，请检查结构尺寸数据！";
const char* const kDesignSpanNotPositive = "计算跨度必须大于0，请检查结构尺寸数据！";
const char* const kNoDesignLoadChosen = "请选择设计荷载！";
const char* const kFactorNotComputable = "活载系数无法计算，请检查结构尺寸和材料数据！";

bool TopLoadData::AllFinite() const {
    return std::isfinite(axleLoad_kN) && std::isfinite(axleSpacing_m) && std::isfinite(lineSpacing_m);
}

int ReinforcementModeFor(const std::string& arrangementCode) {
    return arrangementCode == "Z0" || arrangementCode == "ZH" ? 0 : 1;
}

namespace {

// The dialog's list positions as the file's one-based codes.
TopLoadRecord RecordOf(const TopLoadData& d, double liveLoadFactor) {
    TopLoadRecord f;
    f.loadingPoints = d.parity + 1;
    f.loadingCase = d.loadingCase + 1;
    f.structureChoice = d.structureKind + 1;
    f.shearMode = d.shearMode + 1;
    // Copied unshifted, as is designLoad below, while the other choices gain 1. ShowTopLoadFile
    // has to undo exactly the same shifts, so a change here needs its counterpart there.
    f.barCase = d.barCase;
    f.liveLoadFactor = liveLoadFactor;
    f.reinforcementMode = d.reinforcementMode + 1;
    f.analysisMode = d.analysisMode + 1;
    f.axialMode = d.axialMode + 1;
    f.designLoad = d.designLoad;
    f.axleLoad = d.axleLoad_kN;
    f.axleSpacing = d.axleSpacing_m;
    f.lineSpacing = d.lineSpacing_m;
    return f;
}

}  // namespace

std::string FormatTopLoadLine(const TopLoadData& d, double liveLoadFactor) {
    return FormatTopLoadRecord(RecordOf(d, liveLoadFactor));
}

ValuesShown ShowTopLoadFile(const std::string& path, TopLoadData& data) {
    using namespace read_ranges;
    using T = TopLoadRecord;
    // Starts from the values in data, so a field the file does not supply comes back unchanged:
    // parity 1 becomes code 2 here and 1 again at the end. The factor 0 is only a filler, since
    // that field is dropped below.
    TopLoadRecord r = RecordOf(data, 0);
    // The codes within the dialog's lists, in the order of the line.
    const struct {
        int T::*field;
        ValueRange range;
    } codes[] = {{&T::loadingPoints, kLoadingPointsCode}, {&T::loadingCase, kLoadingCaseCode},
                 {&T::structureChoice, kStructureCode},   {&T::shearMode, kShearModeCode},
                 {&T::barCase, kBarCaseCode},             {&T::analysisMode, kAnalysisModeCode},
                 {&T::axialMode, kAxialModeCode},         {&T::designLoad, kDesignLoadCode}};
    ShownLayout layout;
    layout.lines.emplace_back();
    for (const TopLoadField& field : kTopLoadFields) {
        std::vector<ShownValue>& line = layout.lines.back();
        // A dropped value still takes its place in the line, which keeps the values after it in
        // their own columns.
        if (field.real == &T::liveLoadFactor || field.integer == &T::reinforcementMode) {
            line.push_back(ShownValue::Dropped());
        } else if (field.real) {
            line.emplace_back(r.*field.real);
        } else {
            // An integer field without a row in codes would add no entry and shift all later ones,
            // so a new integer in kTopLoadFields needs its range there.
            for (const auto& code : codes)
                if (code.field == field.integer) line.emplace_back(r.*field.integer, code.range);
        }
    }
    layout.olderLine = 1;
    layout.olderCount = kOlderTopLoadFieldCount;
    layout.emptyIsMissing = true;
    const ValuesShown shown = ShowFileValues(path, layout);
    // Without a file that was read, data is left as the caller passed it.
    if (!shown.read) return shown;
    data.parity = r.loadingPoints - 1;
    data.loadingCase = r.loadingCase - 1;
    data.structureKind = r.structureChoice - 1;
    data.shearMode = r.shearMode - 1;
    data.barCase = r.barCase;
    data.analysisMode = r.analysisMode - 1;
    data.axialMode = r.axialMode - 1;
    data.designLoad = r.designLoad;
    data.axleLoad_kN = r.axleLoad;
    data.axleSpacing_m = r.axleSpacing;
    data.lineSpacing_m = r.lineSpacing;
    return shown;
}

double ZkLoadFactor(double designSpan_mm, double railToSlabAxis_m) {
    // The root takes the span in metres, and the divisor is positive only above 0.04 m. For 9000
    // mm and a depth of 1 m this is 0.85227 * (1.494 / 2.8 + 0.851), about 1.18.
    return 0.85227 * (1.494 / (std::sqrt(designSpan_mm * 0.001) - 0.2) + 0.851 - 0.1 * (railToSlabAxis_m - 1));
}

double HighwayLoadFactor(double designSpan_mm, double railToSlabAxis_m, int loadingCase) {
    const double Lc = designSpan_mm * 0.001;
    // Load per metre of the standard railway live load and its intensity
    // spread through the fill down to the slab axis.
    const double q = Lc > 7.5 ? (1100 + 92 * (Lc - 7.5)) / Lc : 146.66666666666666;
    const double e = q / (2 * railToSlabAxis_m + 2.5);
    // The highway lanes' intensities, for a length limited to 7.5 to 15 m.
    const double f = std::clamp(Lc, 7.5, 15.0);
    const double k1 = 180 / (3.1 * f) + 10.5;
    const double k2 = 360 / (6.2 * f) + 21;
    const double k3 = std::max((540 / (9.3 * f) + 31.5) * 0.78, k2);
    const double k4 = std::max(720 / (12.4 * f) + 42, k2);
    // The result is a ratio to the railway intensity e. With a span of 7500 mm and a depth of 1 m,
    // e is 146.67 / 4.5 = 32.59 and k1 is 18.24, so case 1 gives about 0.56.
    switch (loadingCase) {
        case 1: return k1 / e;
        case 2: return k2 / e;
        case 3: return k3 / e;
        case 4: return k4 / e;
        default: return 1;
    }
}

namespace {

// Road vehicle classes: the factor for short, middle and long frames, with
// the two length limits in metres; a limit belongs to the longer band.
struct BandedFactor {
    int designLoad;
    double lower, upper;
    double shortFactor, middleFactor, longFactor;
};
constexpr BandedFactor kBanded[] = {
    {5, 7, 10, 0.45, 0.4, 0.35},   // "汽车10级荷载"
    {6, 7, 10, 0.5, 0.45, 0.4},    // "汽车15级荷载"
    {7, 7, 10, 0.6, 0.56, 0.5},    // "汽车20级荷载"
    {8, 5, 7, 0.7, 0.64, 0.6},     // "汽车超20级荷载"
    {9, 5, 7, 0.73, 0.69, 0.62},   // "城-A级汽车荷载"
    {10, 5, 7, 0.58, 0.54, 0.48},  // "城-B级汽车荷载"
};

}  // namespace

LiveLoadFactorResult ComputeLiveLoadFactor(const LiveLoadFactorInput& in) {
    const TopLoadData& d = in.data;
    const double Lm = in.geometry.L * 0.001;  // the whole frame's outline length
    const double t = d.axleLoad_kN * 0.1;     // axle load in tonnes
    LiveLoadFactorResult r;
    switch (d.designLoad) {
        case kStandardLiveLoad: r.factor = 1.0; break;
        // 25 t against the 22 t of the standard load: 25 / 22.
        case kSpeedUpLiveLoad: r.factor = 1.136363636; break;
        case kSpecialAxleLoad:
            // Written as a negated comparison so that NaN is refused as well, which a test for <=
            // 0 would let through. The length and span checks below do the same.
            if (!(d.axleSpacing_m > 0)) {
                r.error = kAxleSpacingNotPositive;
                return r;
            }
            // The last number is 1 / 22, so 220 kN axles 1.5 m apart give 22 * 1.5 / 1.5 / 22 = 1.
            r.factor = t * 1.5 / d.axleSpacing_m * 0.045454545454545456;
            break;
        case kConcentratedLoad:
            if (!(Lm > 0)) {
                r.error = kFrameLengthNotPositive;
                return r;
            }
            // From 7.5 m on the length counts as 7.5 m (0.1333 is 1 / 7.5), so the factor stops
            // falling. An axle load of 220 kN gives 1.5 / 5 = 0.3 at 5 m and 1.5 / 7.5 = 0.2 at 10
            // m.
            r.factor = Lm < 7.5 ? t * 0.06818181818181818 / Lm : t * 0.06818181818181818 * 0.13333333333333333;
            break;
        case kZkLiveLoad:
        case kHighwayClass1:
        case kHighwayClass2: {
            const double span = DesignSpan(in.geometry, in.spanCount, in.unequalSpans);
            if (!(span > 0)) {
                r.error = kDesignSpanNotPositive;
                return r;
            }
            // Both formulas take the span in millimetres, unlike Lm. HighwayLoadFactor wants a
            // one-based loading case, hence the + 1; without it a single line would fall to its
            // default of 1.
            if (d.designLoad == kZkLiveLoad)
                r.factor = ZkLoadFactor(span, in.railToSlabAxis_m);
            else
                r.factor = (d.designLoad == kHighwayClass2 ? 0.75 : 1.0) *
                           HighwayLoadFactor(span, in.railToSlabAxis_m, d.loadingCase + 1);
            break;
        }
        // Design loads 5 to 10 have no enumerator and are found by their number in kBanded; a
        // position that is in neither place is refused.
        default: {
            const auto band = std::find_if(std::begin(kBanded), std::end(kBanded),
                                           [&](const BandedFactor& b) { return b.designLoad == d.designLoad; });
            if (band == std::end(kBanded)) {
                r.error = kNoDesignLoadChosen;
                return r;
            }
            // For design load 8 a length of 6 m gives 0.64, and exactly 7 m already gives 0.6.
            r.factor = Lm < band->lower ? band->shortFactor : Lm < band->upper ? band->middleFactor : band->longFactor;
        }
    }
    // A NaN axle load or depth passes the checks above and shows up only in the factor. The bad
    // factor stays in r beside the error.
    if (!std::isfinite(r.factor)) r.error = kFactorNotComputable;
    return r;
}
