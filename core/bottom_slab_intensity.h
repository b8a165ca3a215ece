#pragma once
// The uniform intensities (t/m2) of the loads on the bottom slab inside the
// spans, from the loads of the bottom-load file and the spans they act on.
#include "core/load_files.h"
#include "core/span_geometry.h"

// Design loads of the bottom slab that the dialog and the intensity single
// out.
enum BottomDesignLoad : int {
    kBottomSpecialAxleLoad = 2,   // "特种轴重活载"
    kBottomConcentratedLoad = 3,  // "集中荷载": the axle load entered
    kPedestrians = 12,            // "孔跨内行人": a fixed intensity
};

// Intensity of a span's load over a clear span (m): 0.1 x P x lane factor /
// l / span, 0.6 for pedestrians, plus 1.8 t/m3 of soil fill when it lies on
// the slab.
double BottomSlabIntensity(const SpanLoadRecord& load, double span_m);

// What each of two unequal spans is loaded with, t/m2.
struct UnequalSpanIntensities {
    double left = 0;
    double right = 0;
};

// The intensities of two unequal spans from the file's line 4: the right
// span's in the middle slot, the left span's in the edge slot. A file
// written while both spans took one intensity, that of the longer span,
// holds 0 in the edge slot; then each span takes that stored value with its
// road part spread over its own span instead of the longer one: the longer
// span keeps the stored value, the soil stays, and a stored 0 stays 0.
UnequalSpanIntensities UnequalSpanIntensitiesOf(const BottomLoadRecord& file, const SpanGeometry& geometry);
