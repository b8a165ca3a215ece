#pragma once
// What the four-span section's dimension step will draw around the view:
// its dimension and extension lines (layer "X") and the boxes of its
// values, so that the spacing labels, drawn before it, can stand clear.
#include <vector>

#include "rebar_drawing/common/heard_marks.h"

using SectionMarks4 = HeardMarks;

// The section's bar lines drawn before its rows of dots and ties: the main,
// corner, haunch and boss bars and the bends of the slab bars, as their
// straight pieces. A label or value with a bar line through it cannot be
// read.
using SectionBars4 = std::vector<HeardMarks::Segment>;

// The marks of the outline, the haunch and boss dimensions, the axis lines
// and the chains below, above and right of the section, as the dimension
// step draws them from the frame geometry taken so far (with bars, its
// values inside the cells kept off them). Nothing is written to the
// drawing, and the text state is left as it was. (The chains left of the
// section, beside the side wall, stand where no label of the view does.)
SectionMarks4 SectionMarksOf4(CRebarDrawing& w, const SectionBars4* bars = nullptr);

// The outline and dimensions of the section, with its values inside the cells kept off the bars and, where they move
// off them, clear of the labels' texts.
void DrawSectionDimsOffBars4(CRebarDrawing& w, const SectionBars4* bars,
                             const std::vector<HeardMarks::Box>* labels = nullptr);

// The start of a value (run long, text height h) along a dimension piece
// from low to high that would start at from: there where the piece's
// extension lines run into it no deeper than a seventh of its height, else
// in the piece's middle where they run no more than a tenth of it in, else
// 1.5 units (u) beyond the piece: over its high end (above) or under its low
// end.
double ValueOnPiece(double low, double high, double from, double run, double h, double u, bool above);

// Where the value of the top corner bar's rise (N14), in the first chain
// left of the section, starts (its upright text reads up from there); the
// side wall's tie label under it keeps clear of it.
double N14RiseValueStart4(const CRebarDrawing& w);
