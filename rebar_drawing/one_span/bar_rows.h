#pragma once
#include <algorithm>
// The rows of the single-span frame's single-bar drawings on its sheet:
// the height each row of main bars takes, the column of auxiliary bars
// and the gap left between the rows on a sheet of a given height. The
// sheet step picks the sheet by them; the single-bar drawings place their
// rows by them.

class CRebarDrawing;

struct BarRowRoom1 {
    // The room each chosen auxiliary bar takes in its column (0 when absent).
    double e22 = 0, e23 = 0, e24 = 0, e25 = 0, e26 = 0, e27 = 0, e28 = 0, e29 = 0;
    double C = 0;                               // the auxiliary column
    double nG = 0;                              // the gaps in that column
    double hA = 0, hB = 0, hC = 0, hD = 0;     // the rows of N1, N3, N4 and N5
    double margin = 0;                          // above the top row
    bool longFrame = false;                     // N3 to N5 each take one gap, not two
    bool haunchBarRow = false;                  // the row of N5 is as tall as N12 rises
    double g = 0;                               // the gap between the rows; below zero they overlap
};

// The rows on a sheet sheetHeight high, for a frame whose wall bar axes
// lie wallAxes apart.
BarRowRoom1 BarRowRoomOf1(const CRebarDrawing& w, double sheetHeight, double wallAxes);

// How far the gap between the rows may fall below zero, in multiples of
// the scale, before the frame takes the larger sheet. The rows' heights
// hold room for their labels; the A2 sheet at 1:50 leaves a frame of 9 m
// by 7 m some -2 units, and -8 with the auxiliary bars G22 and G25, as it
// always has. A slab of 3000 leaves -17, a boss of 2650 -10.5.
// A row made taller for the bottom haunch bar takes the larger sheet
// where the rows would overlap at all.
constexpr double kBarRowOverlapTaken = 10;

// How much further right than usual the quantity table stands, and how
// much wider the sheet is, on a sheet sheetHeight high, where the stirrup
// detail moves right clear of the cranked wall bar N6' so far that its
// length rule would reach the table (0 where N6' is not drawn or leaves
// the detail room), in whole units.
double StirrupDetailShift1(const CRebarDrawing& w, double sheetHeight);

// The heights over the foot of the cranked wall bar N6' (height d2, bend
// radius r) at which its drawing sets the texts its true size would bring
// onto the bar or onto its hooks' values at a small scale (1:100 and less):
// the radius over the bottom run stands r over it, or half a unit over the
// bottom hook's value (3 units high); the radius under the top run r under
// it, or with its top half a unit under the run; the top run's length 2r
// less 4.5 units over the run, or half a unit over the top hook's value.
struct CrankedWallBarTexts1 {
    double lowRadiusY, highRadiusY, topRunY;
};
inline CrankedWallBarTexts1 CrankedWallBarTextsOf1(double u, double r, double d2) {
    return {std::max(r, 3.5 * u), d2 - std::max(r, 3.5 * u), d2 + std::max(2 * r - 4.5 * u, 3.5 * u)};
}
