#pragma once
// The single-span frame section as its bars are drawn: bar lines,
// intersections and the values the earlier steps handed on, shared by
// the bars of the section and its outlines and dimension chains.
#include <algorithm>
#include <string>
#include <vector>

#include "core/bar_bending.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/rebar_drawing.h"

struct OneSpanSection {
    double u = 0;
    double x0 = 0, xR = 0, xc = 0;      // outer wall bar lines, centre line
    double yT = 0, yB = 0;              // outer slab bar lines
    double xLWi = 0, xRWi = 0;          // inner wall bar lines
    double yTi = 0, yBi = 0;            // inner slab bar lines
    double L = 0, H = 0, H1 = 0, Lc = 0;
    double D1 = 0, D2 = 0, A1 = 0, B1 = 0, A3 = 0, B3 = 0;   // top haunch, bottom boss
    double ZD = 0;                      // spacing of the walls' distribution bars
    double theta = 0;                   // haunch angle, radians
    double cw = 0, ct = 0, ci = 0;      // axis distances: wall, outer and inner slab faces
    double at = 0, bt = 0, st = 0;      // top haunch bar extent and its stirrup spacing
    double cb = 0, sb = 0;              // bottom haunch bar leg and its stirrup spacing
    double xHL = 0, xHR = 0, yHR = 0;   // top haunch bars against the inner bar lines
    double xBR = 0, yBR = 0;            // right bottom haunch bar against the inner bar lines
    double e = 0;                       // offset of the dots from their bar line
    double y0 = 0, yL = 0;              // lowest and highest outer wall dot
    int nO = 0;                         // spaces of the outer wall dots
    HeardMarks drawn;                   // the lines of the bars, ties and leaders, as drawn
    std::vector<HeardMarks::Segment> bars;   // the pieces of the bars and ties alone, as drawn
    std::vector<HeardMarks::Box> dots;       // the boxes of the bars seen end-on, as drawn
};

// Where a cranked slab bar (N3, N4) reaches the slab's far bar layer, mm
// from the outer wall face, for a haunch or boss ending at haunchEnd: 250
// past that end. In a slab so thick that its 45 degree crank, as wide as
// the layers lie apart, would begin before the bar's outer end, the crank
// moves along the slab until the leg between the bar's hook and the crank
// keeps the room of the crank's first bend (its setback). The bar
// computation and the section draw the cranks at this point.
inline double CrankBendPoint1(double haunchEnd, double wallAxis, double layerGap, double barDiameter) {
    return std::max(haunchEnd + zum::core::kCrankPastHaunch_mm,
                    wallAxis + layerGap + zum::core::Bend45Setback(barDiameter));
}

// The boxes of the lines and texts the section's corner chains and the
// chains below and above it will draw (not those left and right of it), for
// the labels of the section's bars to keep clear of. Writes nothing.
std::vector<CRebarDrawing::DrawnBox> SectionChainBoxes1(CRebarDrawing& dwg, const OneSpanSection& s);

// The lines and values of the chains right of the section (heights, slab
// thicknesses, covers), heard by a dry run, for the label of the outer
// right wall's bars to keep clear of. Writes nothing.
HeardMarks RightChainMarks1(CRebarDrawing& dwg, const OneSpanSection& s);

// The lines and values of all the section's chains, heard by a dry run, for
// a value a bar runs into to move clear of the others. Writes nothing.
HeardMarks AllChainMarks1(CRebarDrawing& dwg, const OneSpanSection& s);
