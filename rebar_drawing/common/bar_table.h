#pragma once
// What the bar quantity table of a structure drawing lists, apart from where
// the sheet draws it: the rows (mark as the table shows it, diameter, single
// length, count, total length, weight), the sums per diameter and the total
// weight, the concrete of the frame and the steel content. Every span count
// fills one (QuantityTable fills it as it draws the rows); the rules that
// keep a row what it orders stand here once:
// - a row's count is the schedule's, never below none (AddBarRow);
// - a row of no bars of its own whose total holds others (the short bars of
//   a face without long bars, the stirrups inside the haunches) shows "*"
//   for its count, never a count of 0 beside a total;
// - the sums run over the design's diameters, each bar adding to its own;
// - the concrete is the frame's section, each cell between its own slabs,
//   per metre of bridge or over its width; the steel content is the total
//   weight over it.
#include <string>
#include <utility>
#include <vector>

#include "rebar_drawing/common/bar_schedule.h"

namespace zum::rebar_drawing {

// One cell of a box frame as its concrete section counts it, mm: the clear
// span between its walls, the slabs above and below it, its two top haunches
// (each A along the slab and B high, a triangle) and its two bottom bosses
// (each A flat and B high with a 45-degree side).
struct FrameCell {
    double clearSpan = 0;
    double topSlab = 0, bottomSlab = 0;
    double haunchA = 0, haunchB = 0;
    double bossA = 0, bossB = 0;
};

// The concrete section of a box frame H high and L wide, mm2: the outline
// less the cells, plus each cell's haunches and bosses.
double FrameSection_mm2(double H, double L, const std::vector<FrameCell>& cells);

// The text of a row's count: the whole count, or "*" for a row of no bars
// of its own whose total holds others. noBarsAsStar makes a count of 0 a
// "*" also without a total (a row the notes name as the others' bars).
std::string CountText(const BarScheduleRow& bar, bool noBarsAsStar = false);

class BarTable {
public:
    struct Row {
        std::string mark;                    // as the table shows it: " N6'", "N27"
        const BarScheduleRow* bar = nullptr; // none: the row shows its mark only
        bool noBarsAsStar = false;
    };

    // The sums run over the drawing's diameter list (the design's distinct
    // diameters, largest first).
    explicit BarTable(std::vector<int> diameters) : m_totals(std::move(diameters)) {}

    // Lists a row; its bar's total length and weight go into the sums of
    // its diameter.
    const Row& Add(Row row);

    const std::vector<Row>& Rows() const { return m_rows; }
    const DiameterTotals& Totals() const { return m_totals; }
    double TotalWeight_kg() const { return m_totals.TotalWeight_kg(); }

    // The frame's concrete from its section: per metre of bridge, or over
    // the bridge width.
    void SetConcrete(double section_mm2, double width_mm, bool perMetre);
    // The frame's concrete, m3, and the steel in it, kg per m3.
    double Concrete_m3() const { return m_concrete_m3; }
    double SteelContent_kg_m3() const;

private:
    std::vector<Row> m_rows;
    DiameterTotals m_totals;
    double m_concrete_m3 = 0;
};

}  // namespace zum::rebar_drawing
