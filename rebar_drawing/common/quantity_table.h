#pragma once
// The quantity table of a structure drawing, as every span count draws it:
// the headings of its columns, one bar row per main and per chosen
// auxiliary bar (mark, shape icon, diameter, single length, count, total
// length, weight and the racks that carry the bar), and one row per
// diameter of the design with the summed length and weight. Here is decided
// what a row writes, in which order, at which height and in which number
// form; the sheet gives the places, the marks, the icons and the racks as
// data, and keeps its frame (TableFrame) and its closing rows. What the
// rows list, their sums and the concrete go into the table's BarTable.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rebar_drawing/common/bar_schedule.h"
#include "rebar_drawing/common/bar_table.h"
#include "rebar_drawing/common/table_frame.h"

class CRebarDrawing;

namespace zum::rebar_drawing {

// Where a sheet's paper place (a, b), in paper units, lies in the drawing.
using TablePlace = std::function<TableFrame::Point(double a, double b)>;

// The headings of the columns: the x of each in paper units as the sheet's
// TablePlace takes them, the lines they stand on, and the texts that differ
// between the sheets. The defaults are those of the two-span tables.
struct QuantityHeadings {
    double mark = 1, shape = 26.5, diameter = 62.5, diameterUnit = 62.5, length = 76, lengthUnit = 81,
           count = 101.5, total = 122.5, totalUnit = 125.5, weight = 153, weightUnit = 154, racks = 180.8;
    // The line of the one-line headings, the upper and lower line of the
    // two-line ones and the line of the weight's unit.
    double middleLine = -9.5, upperLine = -7.5, lowerLine = -12.5, weightUnitLine = -11.5;
    const char* shapeText = "图 式";
    const char* totalUnitText = "(M)";
    const char* weightUnitText = "( kg )";
    const char* racksText = "排架号";
};

// Appends the twelve headings to the frame's: 5 paper units high, the units
// of the two-line headings 3.
void AddQuantityHeadings(TableFrame& frame, const QuantityHeadings& headings, const TablePlace& at, double u);

// The x of the texts of a bar's values, in drawing units. A diameter below
// 10 mm stands at smallDiameter.
struct BarValueColumns {
    double diameter = 0, smallDiameter = 0;
    double length = 0, count = 0, total = 0, weight = 0;
};

// A rack number ("①" to "④") in the rack column.
struct RackMark {
    const char* text;
    double x;
};

// One bar row, in drawing units: its lower rule, its mark on the baseline,
// and what the sheet adds: the bar's values, the shape icon (inserted on
// "C"), the rack numbers (on the baseline unless the sheet moves them).
struct QuantityRow {
    QuantityRow(double bottom, double baseline, std::string mark, double markX)
        : bottom(bottom), baseline(baseline), rackBaseline(baseline), mark(std::move(mark)), markX(markX) {}

    // The bar's values at the columns; noBarsAsStar shows a count of 0 as
    // "*", as does a count of 0 beside a total of other bars.
    QuantityRow& Values(const BarScheduleRow& row, const BarValueColumns& at, bool noBarsAsStar = false) {
        bar = &row;
        columns = &at;
        countStar = noBarsAsStar;
        return *this;
    }
    QuantityRow& Icon(std::string name, double x, double y) {
        icon = std::move(name);
        iconX = x;
        iconY = y;
        return *this;
    }
    QuantityRow& Rack(const char* text, double x) {
        racks.push_back({text, x});
        return *this;
    }

    double bottom, baseline, rackBaseline;
    bool rule = true;  // false where the lower rule is the separator, drawn with the frame
    std::string mark;
    double markX;
    // A row without a bar (an auxiliary-bar word that names no row of the
    // schedule) shows its mark, and its icon and racks if it has them.
    const BarScheduleRow* bar = nullptr;
    const BarValueColumns* columns = nullptr;
    bool countStar = false;
    std::string icon;  // none when empty
    double iconX = 0, iconY = 0;
    std::vector<RackMark> racks;
};

// Where a text of known height stands, in drawing units.
struct TextPlace {
    double x, y, height;
};

// One diameter row, in drawing units: "Ф" and the diameter on the baseline,
// then the caption of the summed length, the length, the caption of the
// summed weight and the weight, as the sheet places them.
struct DiameterRowPlaces {
    DiameterRowPlaces(double bottom, double baseline, double symbolX, double diameterX)
        : bottom(bottom), baseline(baseline), symbolX(symbolX), diameterX(diameterX) {}

    double bottom;    // the y of the row's lower rule
    double baseline;  // of "Ф" and the diameter
    double symbolX, diameterX;
    std::vector<TableText> lengthCaption;
    TextPlace length{};
    std::vector<TableText> weightCaption;
    TextPlace weight{};
};

class QuantityTable {
public:
    struct Style {
        double left = 0, right = 0;  // the ends of the rows' rules
        double textHeight = 0;       // of every bar row text and of the diameter's
        const char* totalFormat = "%.2lf";
        bool iconBeforeValues = false;  // else the icon follows the values
    };

    // The sums run over the drawing's diameter list (the design's distinct
    // diameters, largest first).
    QuantityTable(CRebarDrawing& w, const Style& style, std::vector<int> diameters);

    // Writes the row: its rule, mark, values, icon and racks, in that order
    // or with the icon before the values; the row is listed in the content,
    // its bar's total length and weight in the sums of its diameter.
    void BarRow(const QuantityRow& row);
    // Writes the row of the i-th diameter of the list with its sums.
    void DiameterRow(size_t i, const DiameterRowPlaces& places);

    const DiameterTotals& Totals() const { return m_content.Totals(); }
    // What the table lists: its rows, sums, concrete and steel content.
    BarTable& Content() { return m_content; }
    const BarTable& Content() const { return m_content; }

private:
    void Text(double x, double y, double height, const std::string& text);

    CRebarDrawing& w;
    Style m_style;
    BarTable m_content;
};

}  // namespace zum::rebar_drawing
