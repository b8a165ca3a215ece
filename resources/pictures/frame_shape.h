#pragma once
// The box frame as the sketches show it: walls, the cells between them with
// the haunches under the top slab and the bosses on the bottom slab, in
// schematic proportions (millimetres, y up, x from the left outer face).
// A half frame ends at its symmetry axis, or a little past it when a wall
// stands on the axis.
#include <vector>

#include "resources/pictures/sketch.h"

namespace zum::resources::pictures {

struct Haunch {
    double a = 0;  // along the slab
    double b = 0;  // along the wall
};

struct Wall {
    double left = 0, right = 0;
    double Centre() const { return (left + right) / 2; }
};

struct Cell {
    double top = 0, bottom = 0;  // the inner faces of the top and the bottom slab
    Haunch topLeft, topRight, bottomLeft, bottomRight;
    double left = 0, right = 0;  // the faces of its walls
};

// The frame kinds of the dimension dialogs.
enum class FrameKind { OneSpan, TwoSpans, ThreeSpans, FourSpans, TwoUnequal };

struct FrameShape {
    double height = 0;
    std::vector<Wall> walls;
    std::vector<Cell> cells;
    double cut = 0;    // the drawing ends here
    double axis = -1;  // the symmetry axis; none when negative

    double Right() const;                          // where the drawn frame ends
    const Cell* CellAt(double x) const;            // the cell over x, if any
    std::vector<const Cell*> VisibleCells() const;  // cells that start before the cut
};

// The frame of a kind in schematic proportions; half is false only for the
// two unequal spans, which have no symmetry.
FrameShape MakeFrame(FrameKind kind);

// Fills and outlines the frame and draws its axis.
void DrawFrame(Sketch& sketch, const FrameShape& frame);

// The outline of a cell up to the cut: closed when the whole cell is drawn.
std::vector<Point> CellOutline(const Sketch& sketch, const Cell& cell, double cut, bool& closed);

}  // namespace zum::resources::pictures
