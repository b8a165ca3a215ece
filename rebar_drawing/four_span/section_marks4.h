#pragma once
// What the four-span section's dimension step will draw around the view:
// its dimension and extension lines (layer "X") and the boxes of its
// values, so that the spacing labels, drawn before it, can stand clear.
#include <vector>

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
