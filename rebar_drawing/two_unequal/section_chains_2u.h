#pragma once
// What the labels over the two-cell section's top slab need to know of the
// dimension chains above it, which are drawn after them.
#include <string>

class CRebarDrawing;

// The shift along its row, in whole paper units, that keeps a label
// starting at (x, y) and reading text clear of what the chains above the
// section draw: the middle-wall axis and the extension lines of N10's
// reach (upright lines), the chains of the haunch bar steps, of N10's
// reach and of the bent bars over the middle wall (level lines with their
// ticks) and their values. The nearest clear shift up to 40 units either
// way, the right first; 0 where the label is clear or no shift is.
double ClearOfChainsAbove2U(const CRebarDrawing& dwg, double x, double y, const std::string& text);

// The same for a label under the bottom slab starting at x, on the row of
// the values of the chain of the corner bars' starts (e1, e2): clear of the upright lines that run
// down from under the section through the chains below (the faces, the
// covers' lines at the walls, the middle-wall axis, the ends of e1, e2
// and of the bent bars under the middle wall) and of that row's values.
double ClearOfChainsBelow2U(const CRebarDrawing& dwg, double x, const std::string& text);
