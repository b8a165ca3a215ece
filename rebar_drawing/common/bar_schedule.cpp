/*
 * Turns a generator's unrounded bar into the rounded row the schedule keeps and back, and sums
 * lengths and weights per diameter. The way back starts from the rounded values, so fractions
 * dropped by KeptRow do not return.
 */
#include "rebar_drawing/common/bar_schedule.h"

#include <algorithm>
#include <cmath>

#include "rebar_drawing/common/counting.h"

namespace zum::rebar_drawing {

BarRow BarRowOf(const BarScheduleRow& row) {
    BarRow bar;
    bar.mark = row.mark;
    bar.diameter = row.diameter;
    for (size_t k = 0; k < row.dims.size(); ++k) bar.dims[k] = row.dims[k];
    bar.length = row.length;
    bar.count = row.count;
    bar.total = row.totalLength;
    return bar;
}

BarScheduleRow KeptRow(const BarRow& bar) {
    BarScheduleRow row;
    row.mark = bar.mark;
    // The clamp comes before the cast because a double beyond the int range has no defined
    // conversion: 3e9 becomes 2000000000.
    auto whole = [](double x) { return static_cast<int>(std::clamp(RoundBar(x), -2e9, 2e9)); };
    row.diameter = whole(bar.diameter);
    for (size_t i = 0; i < bar.dims.size(); ++i) row.dims[i] = whole(bar.dims[i]);
    row.length = RoundBar(bar.length);
    row.count = RoundBar(CountOrNone(bar.count));
    row.totalLength = bar.total < 0 ? 0 : bar.total;
    row.weight = BarWeight_kg(bar.diameter, row.totalLength);
    return row;
}

// The sums are sized from m_diameters, as the parameter is already moved from; m_diameters must
// stay declared first.
DiameterTotals::DiameterTotals(std::vector<int> diameters)
    : m_diameters(std::move(diameters)), m_lengths(m_diameters.size()), m_weights(m_diameters.size()) {}

void DiameterTotals::Add(int diameter, double totalLength_m, double weight_kg) {
    for (size_t i = 0; i < m_diameters.size(); ++i) {
        if (m_diameters[i] != diameter) continue;
        m_lengths[i] += totalLength_m;
        m_weights[i] += weight_kg;
        // Stopping at the first match keeps a diameter listed twice from counting twice in
        // TotalWeight_kg.
        return;
    }
}

double DiameterTotals::TotalWeight_kg() const {
    double sum = 0;
    for (double w : m_weights) sum += w;
    return sum;
}

double SteelContent_kg_m3(double weight_kg, double volume_m3) {
    const double content = weight_kg / volume_m3;
    // A volume of 0 gives infinity or NaN here.
    return std::isfinite(content) ? content : 0;
}

}  // namespace zum::rebar_drawing
