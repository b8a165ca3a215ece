#include "app/bottom_load_data.h"

#include <cmath>
#include <vector>

#include "platform/format.h"

const char* const kMiddleSpanNotPositive = "中孔跨度必须大于0，请检查结构尺寸数据！";
const char* const kEdgeSpanNotPositive = "边孔跨度必须大于0，请检查结构尺寸数据！";

bool BottomLoadData::AllFinite() const {
    for (double v : {stirrupDiameter_cm, railToSlabAxis_m, lineLoad, middle.axleLoad_kN, middle.axleSpacing_m,
                     middle.lineSpacing_m, middle.soilThickness_m, edge.axleLoad_kN, edge.axleSpacing_m,
                     edge.lineSpacing_m, edge.soilThickness_m, middleIntensity, edgeIntensity})
        if (!std::isfinite(v)) return false;
    return true;
}

namespace {

// Lane factor of a loading case.
double LaneFactor(int loadingCase) {
    if (loadingCase == 1) return 0.9;
    if (loadingCase == 2 || loadingCase == 3) return 0.75;
    return 1.0;
}

// Load P (kN) spread over l (m) of a design load.
void LoadPair(const SpanLoad& load, double& P, double& l) {
    switch (load.designLoad) {
        case 0: P = 1200, l = 10; break;
        case 1:
        case 2: P = 1256, l = 10; break;
        case 3: P = load.axleLoad_kN, l = 10; break;
        case 4: P = 180, l = 9; break;
        case 5: P = 280, l = 9; break;
        case 6: P = 300, l = 7; break;
        case 7:
        case 8:
        case 9:
        case 10:
        case 11: P = 520, l = 10; break;
        default: P = 0, l = 1;
    }
}

double Intensity(const SpanLoad& load, double span_m) {
    double P = 0, l = 1;
    LoadPair(load, P, l);
    double q = load.designLoad == kPedestrians ? 0.6 : 0.1 * P * LaneFactor(load.loadingCase) / l / span_m;
    if (load.soil) q += 1.8 * load.soilThickness_m;
    return q;
}

}  // namespace

DataFileStatus ReadBottomLoadFile(const std::string& path, BottomLoadData& data) {
    // Lines up to a faulty one are kept: the record starts from the data.
    const auto toRecord = [](const SpanLoad& l) {
        return SpanLoadRecord{l.loadingCase, l.designLoad, l.axleLoad_kN, l.axleSpacing_m, l.lineSpacing_m,
                              l.soil,        l.soilThickness_m};
    };
    const auto fromRecord = [](const SpanLoadRecord& r) {
        return SpanLoad{r.loadingCase, r.designLoad, r.axleLoad, r.axleSpacing, r.lineSpacing, r.soil, r.soilThickness};
    };
    BottomLoadRecord r;
    r.stirrupDiameter = data.stirrupDiameter_cm;
    r.railToSlabAxis = data.railToSlabAxis_m;
    r.lineLoad = data.lineLoad;
    r.middle = toRecord(data.middle);
    r.edge = toRecord(data.edge);
    const DataFileStatus status = ReadBottomLoadRecord(path, r);
    if (!status.found) return status;
    data.stirrupDiameter_cm = r.stirrupDiameter;
    data.railToSlabAxis_m = r.railToSlabAxis;
    data.lineLoad = r.lineLoad;
    data.middle = fromRecord(r.middle);
    data.edge = fromRecord(r.edge);
    // The intensities of line 4 are computed again on OK.
    if (data.middle.loadingCase < 1) data.middle.lineSpacing_m = 0;
    if (data.edge.loadingCase < 1) data.edge.lineSpacing_m = 0;
    return status;
}

std::string FormatBottomLoadFile(const BottomLoadData& d) {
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
    if (spans.hasEdgeSpans && data.edge.designLoad != kPedestrians && !(spans.edge_m > 0)) {
        r.error = kEdgeSpanNotPositive;
        return r;
    }
    r.middleIntensity = Intensity(data.middle, spans.middle_m);
    if (spans.hasEdgeSpans) r.edgeIntensity = Intensity(data.edge, spans.edge_m);
    return r;
}
