/*
 * Turns the data of one table frame into calls on the drawing and works out that data for the
 * short-bar tables. Coordinates and heights reach DrawTableFrame already in drawing units, since
 * the layout multiplies them by u. The layer, polyline width and text height set on the drawing
 * are not restored, so later writes by the caller start from them.
 */
#include "rebar_drawing/common/table_frame.h"

#include "rebar_drawing/common/rebar_drawing.h"

namespace zum::rebar_drawing {
namespace {

void WriteTexts(CRebarDrawing& w, const std::vector<TableText>& texts, TableFrame::Texts form) {
    for (const TableText& t : texts) {
        if (form == TableFrame::Texts::Write) {
            // Takes whatever layer is current, so with layerToC set the headings land on "C" while
            // the title keeps the caller's layer.
            w.WriteText(t.x, t.y, t.height, 0, t.text, w.m_layer, Code(Colour::Green));
            continue;
        }
        w.m_textHeight = t.height;
        if (form == TableFrame::Texts::Put2)
            w.Text2At(t.x, t.y, t.text);
        else
            w.TextAt(t.x, t.y, t.text);
    }
}

}  // namespace

void DrawTableFrame(CRebarDrawing& w, const TableFrame& f) {
    WriteTexts(w, f.title, f.titleTexts);
    if (f.layerToC) w.m_layer = "C";
    if (f.penToFrameWidth) w.m_plineWidth = f.frameWidth;
    w.WritePolyline(f.underline, Code(f.underlineFlag), f.underlineWidth, "C", Code(f.underlineColour));
    w.WriteLine(f.ruleFrom.first, f.ruleFrom.second, f.ruleTo.first, f.ruleTo.second, f.lineLayer,
                Code(f.lineColour));
    w.WritePolyline(f.outline, Code(f.outlineFlag), f.frameWidth, "C", Code(f.outlineColour));
    for (const auto& s : f.separators)
        w.WritePolyline(s, Code(f.separatorFlag), f.frameWidth, "C", Code(f.separatorColour));
    for (const TableFrame::Column& c : f.columns)
        w.WriteLine(c.x, c.from, c.x, c.to, f.lineLayer, Code(f.lineColour));
    WriteTexts(w, f.headings, f.headingTexts);
}

TableFrame LayoutShortBarFrame(double u, double left, double top, double bottom) {
    auto P = [u](double v) { return v * u; };
    TableFrame frame;
    // The frame's own polylines still come out 0.6 * u wide, because DrawTableFrame passes them
    // frameWidth directly.
    frame.penToFrameWidth = false;
    frame.underline = {{P(left + 78), P(top + 12)}, {P(left + 119.5), P(top + 12)}};
    frame.underlineWidth = 0.75 * u;
    // Three sides only: the open polyline runs up, across and down, leaving the bottom edge
    // undrawn.
    frame.outline = {{P(left), P(bottom)}, {P(left), P(top)}, {P(left + 205), P(top)}, {P(left + 205), P(bottom)}};
    frame.separators = {{{P(left + 205), P(top - 10)}, {P(left), P(top - 10)}}};
    frame.frameWidth = 0.6 * u;
    frame.columns = {{P(left + 30), P(top), P(bottom)}, {P(left + 150), P(bottom), P(top)}};
    frame.headings = {{P(left + 4.5), P(top - 7.5), 5 * u, "钢筋编号"},
                      {P(left + 61.5), P(top - 7.5), 5 * u, "根数及长度计算"},
                      {P(left + 164), P(top - 7.5), 5 * u, "备注"}};
    return frame;
}

}  // namespace zum::rebar_drawing
