#include "rebar_drawing/common/table_frame.h"

#include "rebar_drawing/common/rebar_drawing.h"

namespace {

void WriteTexts(CRebarDrawing& w, const std::vector<TableText>& texts, TableFrame::Texts form) {
    for (const TableText& t : texts) {
        if (form == TableFrame::Texts::Write) {
            w.WriteText(t.x, t.y, t.height, 0, t.text, w.m_layer, 3);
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
    w.WritePolyline(f.underline, f.underlineFlag, f.underlineWidth, "C", f.underlineColour);
    w.WriteLine(f.ruleFrom.first, f.ruleFrom.second, f.ruleTo.first, f.ruleTo.second, f.lineLayer, f.lineColour);
    w.WritePolyline(f.outline, f.outlineFlag, f.frameWidth, "C", f.outlineColour);
    for (const auto& s : f.separators) w.WritePolyline(s, f.separatorFlag, f.frameWidth, "C", f.separatorColour);
    for (const TableFrame::Column& c : f.columns) w.WriteLine(c.x, c.from, c.x, c.to, f.lineLayer, f.lineColour);
    WriteTexts(w, f.headings, f.headingTexts);
}
