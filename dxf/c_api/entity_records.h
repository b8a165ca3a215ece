#pragma once
// Record pieces shared by the entity, block and text writers.

namespace zum::dxf {

// "  0", the entity name, "  8", the layer; then " 62" with the colour when it is not 0
// (colour 0 leaves the colour to the layer).
void writeEntityHeader(const char* entity, const char* layer, int colour);

// Which group 70 a polyline writes for the caller's flag.
enum class PolylineFlagRule {
    ClosedOnly,  // " 70" with 1 only when the flag is exactly 1
    AnyNonZero,  // " 70" with the flag's own value whenever it is not 0
};

struct PolylineStyle {
    PolylineFlagRule flagRule;
    bool withLinetypeScale;
    double linetypeScale;
};

// POLYLINE, its vertices (each with a bulge when bulges is not null) and SEQEND.
void writePolyline(const double* xs, const double* ys, const double* bulges, int count, int flag, double width,
                   const char* layer, int colour, const PolylineStyle& style);

// The POLYLINE record up to and including " 66" (the vertices-follow flag).
void writePolylineHeader(const char* layer, int colour, const PolylineStyle& style);

}  // namespace zum::dxf
