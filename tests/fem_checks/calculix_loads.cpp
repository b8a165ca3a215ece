#include "tests/fem_checks/calculix_loads.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "platform/text_file.h"

// Case 2: self-weight (2.5 t/m3) with the line load on the top slab, the
// walls' weight along -z; the loads along the top slab's long edges of
// "DS33".
void DeadLoad(const AnalysedProject& p, CalculixModel& ccx) {
    for (size_t e = 1; e < ccx.Elements().size(); ++e) {
        const CalculixModel::Element& element = ccx.Elements()[e];
        double q = 2.5 * element.thickness;
        if (element.type == 1) q += p.model.lineLoad;
        if (element.type == 3)
            ccx.AddAreaForce(static_cast<int>(e), 3, -q);
        else
            ccx.AddPressure(static_cast<int>(e), q);
    }
    const std::vector<double> edges = WorkFileNumbers("DS33");
    const double skew = p.model.skewDeviation * g_pi / 180.0;
    for (size_t i = 1; i + 1 < edges.size() && i / 2 < static_cast<size_t>(edges[0]); i += 2) {
        const int node = static_cast<int>(edges[i] + 0.1);
        const double length = edges[i + 1];
        // A moment turning the edge outwards and down: about -y at the edge
        // x = 0 (positive lengths), about +y at the other.
        ccx.AddNodalLoad(node, 3, -1.008 * std::fabs(length));
        ccx.AddNodalLoad(node, 5, -0.738 * length * std::cos(skew));
        if (skew != 0.0) ccx.AddNodalLoad(node, 6, 0.738 * length * std::sin(skew));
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
    if (loadCase == 2) DeadLoad(p, ccx);
    if (loadCase == 3) EarthPressure(ccx);
    if (loadCase == 4) {
        ccx.SetFreeStrain(1, -0.00015);
        ccx.SetFreeStrain(3, -0.000075);
    }
}
