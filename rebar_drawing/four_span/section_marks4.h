#pragma once
// What the four-span section's dimension step will draw around the view:
// its dimension and extension lines (layer "X") and the boxes of its
// values, so that the spacing labels, drawn before it, can stand clear.
#include "rebar_drawing/common/heard_marks.h"

using SectionMarks4 = HeardMarks;

// The marks of the outline, the haunch and boss dimensions, the axis lines
// and the chains below, above and right of the section, as the dimension
// step draws them from the frame geometry taken so far. Nothing is written
// to the drawing, and the text state is left as it was. (The chains left
// of the section, beside the side wall, stand where no label of the view
// does.)
SectionMarks4 SectionMarksOf4(CRebarDrawing& w);
