#pragma once
// The spans of the frame as the load computations see them: clear spans
// square to the road, from the skew lengths of the structure data.
#include "core/struct_data_file.h"

// The structure values the load dialogs use (millimetres, degrees).
struct SpanGeometry {
    double AF = 90, L = 0, L1 = 0, L2 = 0, H1 = 0, H3 = 0;
};

SpanGeometry SpanGeometryOf(const StructDataRecord& record);

// designSpan of the top-slab live-load factors, millimetres: the span, or
// the smallest of the spans when they differ.
double DesignSpan(const SpanGeometry& g, int spanCount, bool unequalSpans);

// Spans of the bottom-slab loads, metres, one for each intensity of the load
// file: the middle span (the only span, the half span of two equal spans, the
// right span of two unequal spans) and the edge spans of three and four spans
// or the left span of two unequal spans. Each of two unequal spans carries
// the middle-span load over its own span, so that the shorter one is never
// given the longer one's smaller intensity.
struct BottomSlabSpans {
    double middle_m = 0;
    double edge_m = 0;
    bool hasEdgeSpans = false;  // edge_m carries the edge-span load
    bool leftSpanOwn = false;   // two unequal spans: edge_m is the left span, with the middle-span load
};
BottomSlabSpans BottomSlabSpansOf(const SpanGeometry& g, int spanCount, bool unequalSpans);
