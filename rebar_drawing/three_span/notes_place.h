#pragma once
// The notes block of the three-span structure drawing and where it stands on
// the sheet. The block keeps its usual place beside the quantity table unless
// it would lie on the stirrup detail, the quantity table or the title block
// there; then it stands right of the stirrup detail, under the table, and the
// table stands higher (on a taller sheet) when the block needs the room.
#include <string>
#include <vector>

class CRebarDrawing;

// One line of the notes: its indent and how far it stands below the line
// before, in paper units.
struct NoteLine {
    double indent;
    double step;
    std::string text;
};

struct ThreeSpanNotes {
    std::vector<NoteLine> lines;
    double x = 0, y = 0;                 // text point of the first line
    double headingX = 0, headingY = 0;   // text point of the heading
    double tableRaise = 0;               // paper units the table stands higher for the notes
};

// The notes of the drawing's frame and layout, placed; `rowTop` is the y of
// the single-bar sheet's first row, which chooses their usual place, and
// `titleRaise` the raise the quantity table takes to keep clear of the
// title block.
ThreeSpanNotes PlaceThreeSpanNotes(const CRebarDrawing& dwg, double rowTop, double titleRaise);

// The height of the three-span quantity table's frame in paper units, by the
// rows the design gives it, and the raise the table takes to keep clear of
// the title block.
double ThreeSpanTableHeight(const CRebarDrawing& dwg);
double ThreeSpanTitleRaise(const CRebarDrawing& dwg);
