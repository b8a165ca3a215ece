/*
 * Reads the bottom-slab loads from their file, formats them for writing and computes the uniform
 * intensities. Reading drops the stored intensities, so a caller that saves must compute them and
 * put them into the data before formatting. The layout in ShowBottomLoadFile and the format
 * strings in FormatBottomLoadFile describe the same five lines and must change together.
 */
#include "app/bottom_load_data.h"

#include <cmath>
#include <vector>

#include "core/read_ranges.h"
#include "platform/format.h"

const char* const kMiddleSpanNotPositive = "中孔跨度必须大于0，请检查结构尺寸数据！";
const char* const kEdgeSpanNotPositive = "边孔跨度必须大于0，请检查结构尺寸数据！";

// Covers the intensities as well as the entered values, so a quotient that overflowed is found
// too. The integer positions need no test.
bool BottomLoadData::AllFinite() const {
    for (double v : {stirrupDiameter_cm, railToSlabAxis_m, lineLoad, middle.axleLoad_kN, middle.axleSpacing_m,
                     middle.lineSpacing_m, middle.soilThickness_m, edge.axleLoad_kN, edge.axleSpacing_m,
                     edge.lineSpacing_m, edge.soilThickness_m, middleIntensity, edgeIntensity})
        if (!std::isfinite(v)) return false;
    return true;
}

namespace {

// Filled by position: the order here must stay that of the members of SpanLoadRecord.
SpanLoadRecord RecordOf(const SpanLoad& l) {
    return SpanLoadRecord{l.loadingCase, l.designLoad, l.axleLoad_kN, l.axleSpacing_m, l.lineSpacing_m,
                          l.soil,        l.soilThickness_m};
}

}  // namespace

ValuesShown ShowBottomLoadFile(const std::string& path, BottomLoadData& data) {
    using namespace read_ranges;
    // Starts from the caller's values, so one that cannot be read keeps what it had. The caller's
    // data change only once the file has been read.
    BottomLoadData read = data;
    const auto span = [](SpanLoad& l) {
        return std::vector<ShownValue>{{l.loadingCase, kLoadingCase}, {l.designLoad, kDesignLoad}, {l.axleLoad_kN},
                                       {l.axleSpacing_m}, {l.lineSpacing_m}};
    };
    ShownLayout layout;
    layout.lines = {{{read.stirrupDiameter_cm}, {read.railToSlabAxis_m}, {read.lineLoad}},
                    span(read.middle),
                    span(read.edge),
                    {ShownValue::Dropped(), ShownValue::Dropped()},
                    {{read.middle.soil, kFlag}, {read.middle.soilThickness_m}, {read.edge.soil, kFlag},
                     {read.edge.soilThickness_m}}};
    layout.olderLines = 4;
    const ValuesShown shown = ShowFileValues(path, layout);
    if (!shown.read) return shown;
    data = read;
    // Covers 0 (a single line) and -1 (no selection) alike.
    if (data.middle.loadingCase < 1) data.middle.lineSpacing_m = 0;
    if (data.edge.loadingCase < 1) data.edge.lineSpacing_m = 0;
    return shown;
}

std::string FormatBottomLoadFile(const BottomLoadData& d) {
    // Two decimals are kept: 1.234 is written as 1.23 and reads back as that.
    return platform::StrFormat("%.2lf,%.2lf,%.2lf\n%d,%d,%.2lf,%.2lf,%.2lf\n%d,%d,%.2lf,%.2lf,%.2lf\n",
                               d.stirrupDiameter_cm, d.railToSlabAxis_m, d.lineLoad, d.middle.loadingCase,
                               d.middle.designLoad, d.middle.axleLoad_kN, d.middle.axleSpacing_m,
                               d.middle.lineSpacing_m, d.edge.loadingCase, d.edge.designLoad, d.edge.axleLoad_kN,
                               d.edge.axleSpacing_m, d.edge.lineSpacing_m) +
           platform::StrFormat("%.2lf,%.2lf\n", d.middleIntensity, d.edgeIntensity) +
           platform::StrFormat("%d,%.2lf,%d,%.2lf\n", d.middle.soil, d.middle.soilThickness_m, d.edge.soil,
                               d.edge.soilThickness_m);
}

BottomLoadResult ComputeBottomLoads(const BottomLoadData& data, const SpanGeometry& geometry, int spanCount,
                                    bool unequalSpans) {
    const BottomSlabSpans spans = BottomSlabSpansOf(geometry, spanCount, unequalSpans);
    BottomLoadResult r;
    // Pedestrians give a fixed intensity; every other load divides by the span.
    if (data.middle.designLoad != kPedestrians && !(spans.middle_m > 0)) {
        r.error = kMiddleSpanNotPositive;
        return r;
    }
    // The left of two unequal spans carries the middle load, so that load decides whether the
    // span's length matters. Written as !(x > 0), the test refuses NaN as well as zero and
    // negative lengths.
    if (spans.leftSpanOwn && data.middle.designLoad != kPedestrians && !(spans.edge_m > 0)) {
        r.error = kMiddleSpanNotPositive;
        return r;
    }
    if (spans.hasEdgeSpans && data.edge.designLoad != kPedestrians && !(spans.edge_m > 0)) {
        r.error = kEdgeSpanNotPositive;
        return r;
    }
    r.middleIntensity = BottomSlabIntensity(RecordOf(data.middle), spans.middle_m);
    // Both cases fill the same slot. When neither applies the edge intensity stays 0.
    if (spans.leftSpanOwn) r.edgeIntensity = BottomSlabIntensity(RecordOf(data.middle), spans.edge_m);
    if (spans.hasEdgeSpans) r.edgeIntensity = BottomSlabIntensity(RecordOf(data.edge), spans.edge_m);
    return r;
}
