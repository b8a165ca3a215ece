#include "core/bottom_slab_intensity.h"

#include <algorithm>
#include <cmath>

namespace {

// Lane factor of a loading case.
double LaneFactor(int loadingCase) {
    if (loadingCase == 1) return 0.9;
    if (loadingCase == 2 || loadingCase == 3) return 0.75;
    return 1.0;
}

// Load P (kN) spread over l (m) of a design load.
void LoadPair(const SpanLoadRecord& load, double& P, double& l) {
    switch (load.designLoad) {
        case 0: P = 1200, l = 10; break;
        case 1:
        case 2: P = 1256, l = 10; break;
        case kBottomConcentratedLoad: P = load.axleLoad, l = 10; break;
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

// The intensity without the soil fill.
double RoadIntensity(const SpanLoadRecord& load, double span_m) {
    if (load.designLoad == kPedestrians) return 0.6;
    double P = 0, l = 1;
    LoadPair(load, P, l);
    return 0.1 * P * LaneFactor(load.loadingCase) / l / span_m;
}

}  // namespace

double BottomSlabIntensity(const SpanLoadRecord& load, double span_m) {
    double q = RoadIntensity(load, span_m);
    if (load.soil) q += 1.8 * load.soilThickness;
    return q;
}

UnequalSpanIntensities UnequalSpanIntensitiesOf(const BottomLoadRecord& file, const SpanGeometry& geometry) {
    if (file.edgeIntensity != 0) return {file.edgeIntensity, file.middleIntensity};
    const double stored = file.middleIntensity;
    // Pedestrians load every span alike.
    if (file.middle.designLoad == kPedestrians) return {stored, stored};
    const BottomSlabSpans spans = BottomSlabSpansOf(geometry, 2, true);
    const double longer = std::max(spans.edge_m, spans.middle_m);
    // The road part of the stored value: the road of the stored load over
    // the longer span, or all of a value below it (not the dialog's: a
    // value set by hand, such as 0, stays in proportion). The road spreads
    // over each span's own length; the rest, the soil, stays.
    const double road = longer > 0 ? std::max(0.0, std::min(stored, RoadIntensity(file.middle, longer))) : 0.0;
    // A span that is not positive keeps the stored value, as every span did.
    const auto own = [&](double span_m) {
        if (!(span_m > 0 && longer > 0)) return stored;
        const double q = stored + road * (longer / span_m - 1);
        return std::isfinite(q) ? q : stored;
    };
    return {own(spans.edge_m), own(spans.middle_m)};
}
