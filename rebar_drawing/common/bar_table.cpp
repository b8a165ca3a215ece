/*
 * Gathers the quantity table's rows and derives the steel sums, the concrete volume and the steel
 * content.
 */
#include "rebar_drawing/common/bar_table.h"

#include "platform/format.h"

namespace zum::rebar_drawing {

double FrameSection_mm2(double H, double L, const std::vector<FrameCell>& cells) {
    double area = H * L;
    for (const FrameCell& c : cells) area -= (H - c.topSlab - c.bottomSlab) * c.clearSpan;
    for (const FrameCell& c : cells) {
        area += c.haunchA * c.haunchB;
        // Two bosses, each a rectangle A x B and a triangle B x B / 2: A 100 and B 50 give 250 x
        // 50 = 12500 mm2.
        area += (2 * c.bossA + c.bossB) * c.bossB;
    }
    return area;
}


std::string CountText(const BarScheduleRow& bar, bool noBarsAsStar) {
    const bool star = bar.count == 0 && (noBarsAsStar || bar.totalLength > 0);
    return star ? "*" : platform::StrFormat("%.0lf", bar.count);
}

const BarTable::Row& BarTable::Add(Row row) {
    if (row.bar != nullptr) m_totals.Add(row.bar->diameter, row.bar->totalLength, row.bar->weight);
    m_rows.push_back(std::move(row));
    // The reference holds only until the next Add, which may move the rows.
    return m_rows.back();
}

void BarTable::SetConcrete(double section_mm2, double width_mm, bool perMetre) {
    // One metre is 1000 mm, and 1000 x 1e-9 is the 1e-6.
    m_concrete_m3 = perMetre ? section_mm2 * 1e-6 : section_mm2 * width_mm * 1e-9;
}

double BarTable::SteelContent_kg_m3() const {
    return zum::rebar_drawing::SteelContent_kg_m3(TotalWeight_kg(), m_concrete_m3);
}

}  // namespace zum::rebar_drawing
