#pragma once
// What the labels over the two-cell section's top slab need to know of the
// dimension chains above it, which are drawn after them.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "rebar_drawing/common/heard_marks.h"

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

// The dimension and extension lines and the values' boxes that the outline
// step draws inside the cells (the haunches' and fillets' dimensions), as it
// draws them from the section taken so far. Heard in a run that writes
// nothing, and leaves the text state as it was, so that the wall faces'
// labels, drawn before it, can stand clear in a low cell.
using OutlineMarks2U = HeardMarks;
OutlineMarks2U OutlineMarksOf2U(CRebarDrawing& dwg);

// The same for the chains right of the section (covers, slab thicknesses,
// the top corner bar's rise, the overall height).
OutlineMarks2U RightChainMarksOf2U(CRebarDrawing& dwg);

// The marks a step draws, heard in a run of it that writes nothing.
OutlineMarks2U HeardMarks2U(CRebarDrawing& dwg, void (*step)(CRebarDrawing&));

// Whether the box from (x0, y0) to (x1, y1) keeps margin clear of the
// marks' lines and valueMargin clear of their values (a negative margin
// lets them run into it by as much).
bool BoxClearOfMarks2U(const OutlineMarks2U& marks, double x0, double y0, double x1, double y1, double margin,
                       double valueMargin);

// The shift along its row (dir +1 rightward, -1 leftward), in half units up
// to 40 units, that keeps a label starting at (x, y), run long and height h
// high, clear of marks: 0 where it reads clear as it stands (a line may run
// into it by a seventh of its height, a value may touch it) or no shift does;
// else the nearest shift that keeps it half a unit clear of both.
double ClearOfOutlineMarks2U(const OutlineMarks2U& marks, double u, double h, double x, double y, double run,
                             double dir);

// The nearest shift along its row, in half units from first half units up
// to 40 units, at which a label starting at (x, y), run long and h high,
// keeps half a unit clear of the marks' lines and values and for which
// also (where given) holds; at each distance the directions are tried in
// their order (+1 rightward, -1 leftward). None where no shift does.
std::optional<double> NearestClearShift2U(const OutlineMarks2U& marks, double u, double h, double x, double y,
                                          double run, std::initializer_list<int> dirs, int first = 1,
                                          const std::function<bool(double)>& also = nullptr);
