#pragma once
// The frame of a table on a reinforcement sheet (the quantity table of
// every span count, the short-bar tables): the title with its double rule,
// the outline, the separators, the column lines and the headings. Each
// sheet gives its places, pens and text forms as data; the quantity tables
// take their headings and rows from QuantityTable (quantity_table.h), the
// short-bar tables write their rows themselves. Drawn in this order: title,
// the double rule under it, outline, separators, columns, headings.
#include <string>
#include <utility>
#include <vector>

#include "rebar_drawing/common/dxf_codes.h"

class CRebarDrawing;

namespace zum::rebar_drawing {

struct TableText {
    double x, y;
    double height;  // drawing units
    std::string text;
};

struct TableFrame {
    using Point = std::pair<double, double>;
    using Colour = zum::rebar_drawing::Colour;
    using PolylineFlag = zum::rebar_drawing::PolylineFlag;
    // How the texts are written: through PutText or PutText2 at their height
    // (which stays set), or written on the current layer in green at their
    // height, leaving the drawing's text height alone.
    enum class Texts { Put, Put2, Write };

    std::vector<TableText> title;
    Texts titleTexts = Texts::Put;
    // After the title: the current layer becomes "C", the current polyline
    // width the frame's.
    bool layerToC = true;
    bool penToFrameWidth = true;
    // The double rule under the title: a polyline on "C" and a line.
    std::vector<Point> underline;
    PolylineFlag underlineFlag = PolylineFlag::Open;
    Colour underlineColour = Colour::ByLayer;
    double underlineWidth = 0;
    Point ruleFrom{}, ruleTo{};
    // Outline and separators, polylines on "C".
    std::vector<Point> outline;
    PolylineFlag outlineFlag = PolylineFlag::Open;
    Colour outlineColour = Colour::ByLayer;
    std::vector<std::vector<Point>> separators;
    PolylineFlag separatorFlag = PolylineFlag::Open;
    Colour separatorColour = Colour::ByLayer;
    double frameWidth = 0;
    // Column lines (x, from y, to y); they and the title's thin rule are
    // drawn on lineLayer in lineColour.
    struct Column {
        double x, from, to;
    };
    std::vector<Column> columns;
    const char* lineLayer = "X";
    Colour lineColour = Colour::White;
    std::vector<TableText> headings;
    Texts headingTexts = Texts::Put;
};

void DrawTableFrame(CRebarDrawing& w, const TableFrame& frame);

// The frame of the short-bar table on the longitudinal-bar layout sheet of
// one span and of two equal spans, from (left, top) down to bottom in paper
// units (each multiplied by u here): 205 wide, the head row 10 high with its
// three headings, columns at 30 and 150, the title's underline at top + 12,
// and the pen's width left as it was. The caller adds the title and the
// rule under it.
TableFrame LayoutShortBarFrame(double u, double left, double top, double bottom);

}  // namespace zum::rebar_drawing
