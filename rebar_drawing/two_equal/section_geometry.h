#pragma once
// The two-cell frame section as its bars are drawn: bar lines, the haunch
// and corner bars read from "2N10.NST", the intersections of the haunch
// bars with the inner bar lines, and what the distribution bars and
// stirrups found, shared by the three stages of the section: bar lines,
// distribution bars and stirrups, outlines and dimension chains.
#include <string>
#include <vector>

#include "rebar_drawing/common/heard_marks.h"

class CRebarDrawing;

struct TwoSpanSection {
    double u = 0;
    double L = 0, H = 0, D1 = 0, D2 = 0, H1 = 0, H2 = 0, A1 = 0, B1 = 0, A3 = 0, B3 = 0;   // top haunch, bottom boss
    double ZB = 0, ZS = 0, ZD = 0;        // slab spacing (along the skew for "XE"), skew spacing, wall spacing
    double aW = 0, aO = 0, aI = 0;        // bar axes from the wall face and the outer and inner slab faces
    double gT = 0, gB = 0;                // gaps between the two bar layers of the top and the bottom slab
    std::string aWText, aOText, aIText;
    double theta = 0;                     // haunch angle, radians
    double x0 = 0;                        // left outer face of the frame
    double xL = 0, xR = 0, xC = 0;        // outer wall bar lines, middle-wall axis
    double xLi = 0, xRi = 0;              // inner bar lines of the side walls
    double xMl = 0, xMr = 0;              // bar lines of the middle wall
    double yT = 0, yB = 0, yTi = 0, yBi = 0;
    double Ln = 0;                        // clear span of one cell
    double t = 0;                         // slope of the haunches
    double bT1 = 0, bT2 = 0, bB1 = 0, bB2 = 0;   // where the bent slab bars bend
    // From "2N10.NST": the boss bar N9, the haunch bar N10 over the middle
    // wall, the bottom corner bar N11 and its companions, the haunch bar N15
    // of the side walls and the spacing of its ties.
    double h9 = 0, w9 = 0, w10 = 0, a11 = 0, q = 0, p15x = 0, p15y = 0, s16 = 0;
    // Where N10 and N15 end: their reaches along the frame (w10 and p15x
    // where they run to the top bar line) and the depth of the end below it.
    double e10 = 0, e15 = 0, y10 = 0, y15 = 0;
    // Where the haunch and corner bars meet the inner bar lines.
    double yHL = 0, xHT = 0, xMT = 0, yHM = 0, xBM = 0, xBC = 0, yBC = 0;

    // The auxiliary bent bars of the dimension chains: the number each is
    // drawn under and its half length.
    struct AuxChain {
        std::string number;
        std::string half;
    };
    AuxChain g29, g30, g34, g35;
    double g29Top = 0;   // where G29's cranks reach the top bar line, from the axis

    // Found while drawing the distribution bars and stirrups.
    double c = 0;                         // offset of the dots from their bar line, toward the nearer
                                          // concrete face (away from it, the bars lying inside the main bars)
    double xs = 0, xE = 0;                // first and last dot of the outer slab faces
    double y0 = 0, yN = 0;                // lowest and highest dot of the outer wall faces
    std::string nwText, nwSpanText, y0Text, yNText;

    // Every bar line of the section as its straight pieces: the main,
    // haunch and corner bars and the bends as drawn, the stirrups and ties
    // as a dry run of their step hears them. A label or value with a bar
    // line through it cannot be read.
    std::vector<HeardMarks::Segment> bars;
    // The leaders and texts of the distribution bars' and stirrups' labels
    // where the plan of their step puts them, and the lines and texts the
    // step drew.
    HeardMarks planned, drawn;
};

// What the dimension step draws inside the cells (the haunch and boss
// dimensions): its lines and the boxes of its values, so that the labels of
// the distribution bars and stirrups, drawn before it, can stand clear.
using CellMarks2 = HeardMarks;

// The haunch and boss dimensions of both cells as the dimension step will
// draw them. Nothing is written to the drawing, and the text state is left
// as it was.
CellMarks2 CellMarksOf2(CRebarDrawing& dwg, const TwoSpanSection& s);
// Likewise the chains under the section: the corner bars' legs, the covers,
// the walls and spans, the middle bars under the boss.
CellMarks2 ChainsBelowMarksOf2(CRebarDrawing& dwg, const TwoSpanSection& s);

// The distribution bars, stirrups and ties with their labels (a label that
// would stand on the marks or on a label before it moves along its row clear
// of them, where marks are given; one a bar line runs through moves to the
// nearest place clear of the bars too); writes the count of stirrups that
// stand on a side-wall haunch ("2SK.NST").
void DrawSectionBars2(CRebarDrawing& dwg, TwoSpanSection& s, const CellMarks2* marks = nullptr);
// What DrawSectionBars2 with these marks will draw, by a dry run of it in
// which no label moves off the bars: the pieces of the stirrups' and ties'
// bar lines, and the labels' leaders (layer "X") and texts. Nothing is
// written to the drawing or to a work file, and the drawing's state is left
// as it was.
struct SectionBarsPlan2 {
    std::vector<HeardMarks::Segment> ties;
    HeardMarks labels;
};
SectionBarsPlan2 PlanSectionBars2(CRebarDrawing& dwg, const TwoSpanSection& s, const CellMarks2& marks);
// The concrete outline and the dimension chains.
void DrawSectionDimensions2(CRebarDrawing& dwg, const TwoSpanSection& s);
