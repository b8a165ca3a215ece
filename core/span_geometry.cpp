/*
 * Copies the skew angle and lengths out of a structure record, then derives from them either one
 * governing span in millimetres or separate middle and edge spans in metres. Both derivations
 * repeat the same formulas for each span count, so a change to one must be matched in the other.
 */
#include "core/span_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/angle_factors.h"

// The load tables were computed with pi taken as 3.1415927.
using zum::core::kRadPerDegreePi7;

SpanGeometry SpanGeometryOf(const StructDataRecord& r) {
    SpanGeometry g;
    g.AF = r.AF;
    g.L = r.L;
    g.L1 = r.L1;
    g.L2 = r.L2;
    g.H1 = r.H1;
    g.H3 = r.H3;
    return g;
}

double DesignSpan(const SpanGeometry& g, int spanCount, bool unequalSpans) {
    // At 90 degrees lengths stay as they are; at 30 they halve.
    const double s = std::sin(g.AF * kRadPerDegreePi7);
    if (spanCount == 1) return s * (g.L - g.H1);
    // Must precede the equal case, which tests the count alone.
    if (spanCount == 2 && unequalSpans) return std::min(s * (g.L1 * 0.5 - g.H1 * 0.5), s * (g.L2 * 0.5 - g.H3 * 0.5));
    if (spanCount == 2) return s * (g.L * 0.5 - g.H1 * 0.5);
    if (spanCount == 3) return std::min(s * g.L2, s * ((g.L - g.L2) * 0.5 - g.H1 * 0.5));
    if (spanCount == 4) return std::min(s * g.L2, s * ((g.L - 2 * g.L2) * 0.5 - g.H1 * 0.5));
    // Any other span count yields 0, so callers must not divide by it unchecked.
    return 0;
}

BottomSlabSpans BottomSlabSpansOf(const SpanGeometry& g, int spanCount, bool unequalSpans) {
    const double s = std::sin(g.AF * kRadPerDegreePi7);
    BottomSlabSpans spans;
    if (spanCount == 1) {
        spans.middle_m = s * (g.L - g.H1) * 0.001;
    } else if (spanCount == 2 && unequalSpans) {
        spans.leftSpanOwn = true;
        spans.middle_m = s * (g.L2 * 0.5 - g.H3 * 0.5) * 0.001;
        spans.edge_m = s * (g.L1 * 0.5 - g.H1 * 0.5) * 0.001;
    } else if (spanCount == 2) {
        spans.middle_m = s * (g.L * 0.5 - g.H1 * 0.5) * 0.001;
    } else if (spanCount == 3 || spanCount == 4) {
        spans.hasEdgeSpans = true;
        spans.middle_m = s * g.L2 * 0.001;
        // Four spans have two middle ones: L 20000, L2 6000 and H1 400 at 90 degrees leave 8000,
        // giving edges of 3.8 m.
        const double edgeLength = spanCount == 3 ? g.L - g.L2 : g.L - 2 * g.L2;
        spans.edge_m = s * (edgeLength * 0.5 - g.H1 * 0.5) * 0.001;
    }
    return spans;
}
