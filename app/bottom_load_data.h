#pragma once
// The loads on the bottom slab inside the spans, kept in base path + ".dhz":
// a road or railway load in the middle span (or the only span), another in
// the edge spans of three- and four-span bridges, optional soil fill on the
// slab, and the uniform intensities (t/m2) computed from them.
#include <string>

#include "core/bottom_slab_intensity.h"
#include "core/data_file_lines.h"
#include "core/load_files.h"
#include "core/shown_values.h"
#include "core/span_geometry.h"

// The load of the middle span or of the edge spans; positions from 0, -1
// for no selection.
struct SpanLoad {
    int loadingCase = 0;  // 0 single line (lane), 1 double line (lane), 2 three lanes, 3 four lanes
    int designLoad = 0;   // 0 to 12, the list of combo 1163
    double axleLoad_kN = 0;
    double axleSpacing_m = 0;
    double lineSpacing_m = 0;
    int soil = 0;  // 1: soil fill lies on the bottom slab
    double soilThickness_m = 0;
};

struct BottomLoadData {
    double stirrupDiameter_cm = 1.0;
    double railToSlabAxis_m = 0.95;
    double lineLoad = 1.4;
    SpanLoad middle;
    SpanLoad edge{-1, -1, 0, 0, 0, 0, 0};
    double middleIntensity = 0;  // t/m2; the right span of two unequal spans
    double edgeIntensity = 0;    // the edge spans; the left span of two unequal spans

    bool AllFinite() const;
};

std::string FormatBottomLoadFile(const BottomLoadData& data);
// What the dialog shows of the file (core/shown_values.h): every value that
// can be read into data, each list position within its list; the
// intensities (computed again on OK) are not read, and an older file
// without line 5 leaves the soil as it was. A loading case below 1 reads
// with line spacing 0.
ValuesShown ShowBottomLoadFile(const std::string& path, BottomLoadData& data);

struct BottomLoadResult {
    double middleIntensity = 0;
    double edgeIntensity = 0;
    std::string error;  // not empty: a span is not positive
};
// Uniform intensity of each span's load: 0.1 x P x lane factor / l / span,
// 0.6 for pedestrians, plus 1.8 t/m3 of soil fill. The edge spans of three
// and four spans take the edge-span load; each of two unequal spans takes
// the middle-span load over its own span (the right one in the middle
// slot, the left one in the edge slot).
BottomLoadResult ComputeBottomLoads(const BottomLoadData& data, const SpanGeometry& geometry, int spanCount,
                                    bool unequalSpans);

extern const char* const kMiddleSpanNotPositive;
extern const char* const kEdgeSpanNotPositive;
