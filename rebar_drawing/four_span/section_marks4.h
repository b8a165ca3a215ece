#pragma once
// What the four-span section's dimension step will draw around the view:
// its dimension and extension lines (layer "X") and the boxes of its
// values, so that the spacing labels, drawn before it, can stand clear.
#include <algorithm>
#include <string>
#include <vector>

#include "rebar_drawing/common/text_run.h"

class CRebarDrawing;

struct SectionMarks4 {
    struct Segment {
        double x1, y1, x2, y2;
    };
    struct Box {
        double x0, y0, x1, y1;
    };
    std::vector<Segment> lines;
    std::vector<Box> values;
};

// The marks of the outline, the haunch and boss dimensions, the axis lines
// and the chains below, above and right of the section, as the dimension
// step draws them from the frame geometry taken so far. Nothing is written
// to the drawing, and the text state is left as it was. (The chains left
// of the section, beside the side wall, stand where no label of the view
// does.)
SectionMarks4 SectionMarksOf4(CRebarDrawing& w);

// The run of a text as the widest of the fonts a reader may show it in
// sets it: the sheet kit's rule or the TrueType CJK font's.
inline double WidestRun4(const std::string& text, double height) {
    return std::max(zum::rebar_drawing::TextRunTrueType(text, height), zum::rebar_drawing::RenderedRun(text, height));
}
