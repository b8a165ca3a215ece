/*
 * Writes the column headings, bar rows and diameter rows of a quantity table, at places the caller
 * has worked out. Headings are only appended to a frame, while rows go straight to the drawing.
 * Each bar row is also added to m_content, and the diameter rows print the sums kept there. Bar
 * rows therefore have to come before the diameter rows, or the sums miss the later bars.
 */
#include "rebar_drawing/common/quantity_table.h"

#include <utility>

#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace zum::rebar_drawing {

using platform::StrFormat;

// Only the text heights are multiplied by u here; the places are scaled by at alone. With u = 40 a
// heading of 5 units becomes 200 high.
void AddQuantityHeadings(TableFrame& frame, const QuantityHeadings& h, const TablePlace& at, double u) {
    struct Heading {
        const char* text;
        double x, y, height;
    };
    const Heading headings[] = {
        {"钢筋号", h.mark, h.middleLine, 5},
        {h.shapeText, h.shape, h.middleLine, 5},
        {"直径", h.diameter, h.upperLine, 5},
        {"(mm)", h.diameterUnit, h.lowerLine, 3},
        {"单根长度", h.length, h.upperLine, 5},
        {"(mm)", h.lengthUnit, h.lowerLine, 3},
        {"根数", h.count, h.middleLine, 5},
        {"总长度", h.total, h.upperLine, 5},
        {h.totalUnitText, h.totalUnit, h.lowerLine, 3},
        {"总重量", h.weight, h.upperLine, 5},
        {h.weightUnitText, h.weightUnit, h.weightUnitLine, 3},
        {h.racksText, h.racks, h.middleLine, 5},
    };
    for (const Heading& hd : headings) {
        const TableFrame::Point p = at(hd.x, hd.y);
        frame.headings.push_back({p.first, p.second, hd.height * u, hd.text});
    }
}

QuantityTable::QuantityTable(CRebarDrawing& dwg, const Style& style, std::vector<int> diameters)
    : w(dwg), m_style(style), m_content(std::move(diameters)) {}

// The height stays set in the drawing after the call, so a later TextAt made elsewhere inherits
// it. Rotation and layer are whatever the drawing holds at the time.
void QuantityTable::Text(double x, double y, double height, const std::string& text) {
    w.m_textHeight = height;
    w.TextAt(x, y, text);
}

void QuantityTable::BarRow(const QuantityRow& row) {
    const double h = m_style.textHeight;
    if (row.rule) w.WriteLine(m_style.left, row.bottom, m_style.right, row.bottom, "X", Code(Colour::White));
    Text(row.markX, row.baseline, h, row.mark);
    auto icon = [&] {
        if (!row.icon.empty()) w.InsertBlock(row.icon, row.iconX, row.iconY, "C");
    };
    if (m_style.iconBeforeValues) icon();
    // Values() sets both pointers together; with either one null, no figure is written.
    if (row.bar != nullptr && row.columns != nullptr) {
        // Listing comes first because the figures below are read from the listed row, which keeps
        // the printed values and the table's content the same.
        const BarTable::Row& listed = m_content.Add({row.mark, row.bar, row.countStar});
        const BarScheduleRow& bar = *listed.bar;
        const BarValueColumns& c = *row.columns;
        // A diameter of 8 goes to smallDiameter, 10 to diameter.
        Text(bar.diameter < 10 ? c.smallDiameter : c.diameter, row.baseline, h, StrFormat("%d", bar.diameter));
        Text(c.length, row.baseline, h, StrFormat("%.0lf", bar.length));
        Text(c.count, row.baseline, h, CountText(bar, listed.noBarsAsStar));
        // The style's format receives a single double, so it must hold exactly one floating-point
        // conversion.
        Text(c.total, row.baseline, h, StrFormat(m_style.totalFormat, bar.totalLength));
        Text(c.weight, row.baseline, h, StrFormat("%.1lf", bar.weight));
    } else {
        // The mark is still listed, without a bar, so the content names every row drawn.
        m_content.Add({row.mark, nullptr, false});
    }
    if (!m_style.iconBeforeValues) icon();
    for (const RackMark& r : row.racks) Text(r.x, row.rackBaseline, h, r.text);
}

// The index i counts in the diameter list given to the constructor and must lie within it; the
// sums are those reached at the moment of the call.
void QuantityTable::DiameterRow(size_t i, const DiameterRowPlaces& p) {
    const double h = m_style.textHeight;
    w.WriteLine(m_style.left, p.bottom, m_style.right, p.bottom, "X", Code(Colour::White));
    Text(p.symbolX, p.baseline, h, "Ф");
    Text(p.diameterX, p.baseline, h, StrFormat("%d", m_content.Totals().Diameter(i)));
    for (const TableText& t : p.lengthCaption) Text(t.x, t.y, t.height, t.text);
    Text(p.length.x, p.length.y, p.length.height, StrFormat("%.2lf", m_content.Totals().Length_m(i)));
    for (const TableText& t : p.weightCaption) Text(t.x, t.y, t.height, t.text);
    Text(p.weight.x, p.weight.y, p.weight.height, StrFormat("%.1lf", m_content.Totals().Weight_kg(i)));
}

}  // namespace zum::rebar_drawing
