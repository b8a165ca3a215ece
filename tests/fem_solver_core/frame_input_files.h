#pragma once
// A small box frame for the analysis tests: its member meshes built from the
// model's fields, and the solver input files that stages 1 and 2 read
// ("DS", "DS21", "DS4", "DS9", "DS5", "DS1"), written in their layouts with
// one group per strip. Every element of a member is the same parallelogram,
// so each member kind has one stiffness record: top slab 1, bottom slab 2,
// walls 3.
#include <cmath>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "fem/fem_model.h"
#include "platform/format.h"
#include "platform/text_file.h"

struct FrameCase {
    int spans = 1;
    double skewAngle = 90.0;   // degrees
    int width = 2;             // elements across the width
    int wall = 2;              // elements over a wall's height
    int divisions = 4;         // elements along each span
    double span_m = 6.0;       // axis to axis
    double width_m = 4.0;
    double height_m = 3.0;     // axis to axis
};

constexpr double kTopThickness = 0.8;
constexpr double kBottomThickness = 0.9;
constexpr double kWallThickness = 0.8;

inline void MeshFrame(CFemModel& model, const FrameCase& c) {
    g_spanCount = c.spans;
    model.skewDeviation = std::fabs(90.0 - c.skewAngle);
    model.widthDivisions = c.width;
    model.wallDivisions = c.wall;
    for (int i = 0; i < 4; ++i) {
        model.spanDivisions[i] = i < c.spans ? c.divisions : 0;
        model.spanLength[i] = c.span_m;
    }
    model.modelWidth = c.width_m;
    model.wallHeight = c.height_m;
    model.elasticModulus = 3.3e6;
    model.soilCoefficient = 2000.0;
    model.poissonRatio = 0.2;
    model.skewSlabChoice = 1;
    model.BuildMemberMeshes();
}

// The mesh's corners in the order k1 (first), k2 (along the row), k3
// (across), k4 (diagonal): slabs along the span, walls upwards.
inline std::vector<int> ElementCorners(const CMeshElement& e, bool wall) {
    if (wall) return {e.corners[3].number, e.corners[0].number, e.corners[2].number, e.corners[1].number};
    return {e.corners[0].number, e.corners[1].number, e.corners[3].number, e.corners[2].number};
}

inline void WriteFrameInputFiles(const CFemModel& model, int blockCapacity = 4224) {
    const int n = model.widthDivisions;
    const int members = 2 + g_spanCount + 1;
    auto write = [](const char* name, const std::string& text) { platform::WriteTextFile(name, text); };

    write("DS", platform::StrFormat("%d,%d,%.2lf,%.2lf,%.2lf,%.4lf,%d,-1,%d", model.nodeCount, model.elementCount,
                                    model.skewDeviation, model.elasticModulus, model.soilCoefficient,
                                    model.poissonRatio, blockCapacity, model.skewSlabChoice));
    write("DS21", platform::StrFormat("0,0,%d,%d,0,0,0.0,%.3lf,%.3lf,%.3lf,\n", model.nodeCount, model.elementCount,
                                      model.spanLength[0], model.spanLength[1], model.spanLength[0] * g_spanCount));

    std::string groups, attributes, representatives;
    int groupCount = 0;
    for (int m = 0; m < members; ++m) {
        const bool wall = m >= 2;
        const int type = wall ? 3 : m + 1;
        const double t = m == 0 ? kTopThickness : m == 1 ? kBottomThickness : kWallThickness;
        const int record = wall ? 3 : m + 1;
        for (const CMeshStrip& strip : model.members[m].strips) {
            const std::vector<int> k = ElementCorners(strip.elements[0], wall);
            groups += platform::StrFormat("%d,%d,%d,0,1\n", strip.elements[0].number, k[0], k[1] - k[0]);
            attributes += platform::StrFormat("%d,%.5lf\n", n, type + t * 0.1 + record * 0.00001);
            ++groupCount;
        }
        if (m <= 2) representatives += platform::StrFormat(",%d", model.members[m].strips[0].elements[0].number);
    }
    write("DS4", platform::StrFormat("%d,1,%d,1\n", n, groupCount) + groups);
    write("DS9", platform::StrFormat("%d\n", groupCount) + attributes);
    write("DS5", "3" + representatives);

    // Junctions: the slab rows on the wall axes. Supports: x at two
    // opposite corners of the bottom slab, y at its centre.
    std::vector<int> junctions;
    for (int m = 0; m < 2; ++m) {
        const std::vector<CMeshStrip>& strips = model.members[m].strips;
        int strip = 0;
        for (int span = 0; span < g_spanCount; ++span) {
            for (int j = 0; j <= n; ++j) junctions.push_back(strips[strip].firstNode + j);
            strip += model.spanDivisions[span];
        }
        const CMeshStrip& last = strips.back();
        for (int j = 0; j <= n; ++j) junctions.push_back(last.elements[0].corners[1].number + j);
    }
    std::string ds1 = platform::StrFormat("%d\n", static_cast<int>(junctions.size()));
    for (size_t i = 0; i < junctions.size(); ++i)
        ds1 += platform::StrFormat((i + 1) % (n + 1) == 0 ? "%d,\n" : "%d,", junctions[i]);
    const std::vector<CMeshStrip>& bottom = model.members[1].strips;
    const int P = bottom[0].firstNode + n;
    const int Q = bottom.back().elements[0].corners[1].number;
    const int U = bottom[bottom.size() / 2].firstNode + (n + 1) / 2;
    ds1 += platform::StrFormat("3,%d,%d,%d", 6 * P - 5, 6 * Q - 5, 6 * U - 4);
    write("DS1", ds1);
}
