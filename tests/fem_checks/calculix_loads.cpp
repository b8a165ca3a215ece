#include "tests/fem_checks/calculix_loads.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/text_file.h"

// Case 2: self-weight (2.5 t/m3) with the line load on the top slab, the
// walls' weight along -z; the loads along the top slab's long edges of
// "DS33".
void DeadLoad(const CFemModel& model, CalculixModel& ccx) {
    for (size_t e = 1; e < ccx.Elements().size(); ++e) {
        const CalculixModel::Element& element = ccx.Elements()[e];
        double q = 2.5 * element.thickness;
        if (element.type == 1) q += model.lineLoad;
        if (element.type == 3)
            ccx.AddAreaForce(static_cast<int>(e), 3, -q);
        else
            ccx.AddPressure(static_cast<int>(e), q);
    }
    const std::vector<double> edges = WorkFileNumbers("DS33");
    const size_t entries = std::min(static_cast<size_t>(edges[0]), (edges.size() - 1) / 2);
    if (entries < 2) return;
    // The edge's direction from the node coordinates of its first and last
    // entries (the first edge's, at width position 0; the second edge runs
    // alongside it).
    auto at = [&](size_t entry) { return model.nodes.at(static_cast<int>(edges[1 + 2 * entry] + 0.1) - 1); };
    const NodeCoord start = at(0), end = at(entries / 2 - 1);
    const double dx = end.x - start.x, dy = end.y - start.y, size = std::hypot(dx, dy);
    for (size_t i = 0; i < entries; ++i) {
        const int node = static_cast<int>(edges[1 + 2 * i] + 0.1);
        const double length = edges[2 + 2 * i];
        // A moment turning the edge outwards and down about the edge itself:
        // against the edge's direction at the first edge (positive
        // lengths), along it at the other.
        ccx.AddNodalLoad(node, 3, -1.008 * std::fabs(length));
        ccx.AddNodalLoad(node, 4, -0.738 * length * dx / size);
        ccx.AddNodalLoad(node, 5, -0.738 * length * dy / size);
    }
}

// Case 3: earth pressure on the side walls, row by row from the top, with
// the surcharge of the live load on the left wall ("DS2", "DS222").
void EarthPressure(CalculixModel& ccx) {
    const std::vector<double> ds2 = WorkFileNumbers("DS2");
    const std::vector<double> table = WorkFileNumbers("DS222");
    const int rows = static_cast<int>(ds2[0]), perRow = static_cast<int>(ds2[1]), count = static_cast<int>(ds2[2]);
    const size_t left = 3, right = 3 + count, rest = 3 + 2 * count;
    const double factor = ds2[rest], fill = ds2[rest + 1];
    auto kappa = [&](double d) {
        if (d < 1.0) return 0.84;
        const int j = static_cast<int>(d);
        return table[j - 1] + (d - j) * (table[j] - table[j - 1]);
    };
    double u = fill / 0.85, top = fill;
    for (int k = 0; k < rows; ++k) {
        const double r = ds2[rest + 2 + k];
        if (k > 0) u += ds2[rest + 2 + k - 1];
        const double earth = -0.85 * factor * (2 * u + r);
        const double bottom = top + r;
        const double surcharge = 6 * factor * (bottom * kappa(bottom) - top * kappa(top)) / r;
        top = bottom;
        for (int i = k * perRow; i < (k + 1) * perRow; ++i) {
            ccx.AddPressure(static_cast<int>(ds2[left + i]), surcharge + std::fabs(earth));
            ccx.AddPressure(static_cast<int>(ds2[right + i]), earth);
        }
    }
}

void ApplyLoadCase(int loadCase, const AnalysedProject& p, CalculixModel& ccx) {
    if (loadCase == 2) DeadLoad(p.model, ccx);
    if (loadCase == 3) EarthPressure(ccx);
    if (loadCase == 4) {
        ccx.SetFreeStrain(1, -0.00015);
        ccx.SetFreeStrain(3, -0.000075);
    }
}
