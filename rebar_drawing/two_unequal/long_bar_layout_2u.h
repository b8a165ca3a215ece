#pragma once
// The longitudinal-bar layout sheet of a skew two-unequal-span frame whose
// slab distribution bars are laid square to the frame ("ZH"). Near the
// skew ends of a slab face the bars cannot run the full width: each end
// gets a graded group of short bars whose lengths grow by a constant step,
// the middle of the face long bars, or, on an inner face too short for
// long bars, middle bars of one length. The sheet shows the three faces in
// plan (fixed blocks labelled with the frame's numbers), the short-bar
// table and notes.
#include <string>

class CRebarDrawing;

// The bar arrangement of one slab face (of its left span for an inner face).
struct FaceBars2U {
    bool hasLong = true;
    double n = 0;   // bar spacings across the face
    double e = 0;   // end margin to the first bar (an outer face: at the left wall)
    double k = 0;   // graded short bars at each skew end
    double F = 0;   // bar V of the graded group is F + V x step long
    double c = 0;   // long bars, or middle bars of a face without them
    double Lm = 0;  // length of a middle bar
    // The right span's own numbers: its labels on an inner face with long
    // bars and its share of the totals. Its field is shorter or longer than
    // the left span's, so it may lack long bars where the left has them:
    // then kR graded bars come from each end and cR middle bars of LmR.
    // An outer face uses eR alone: its end margin at the right wall.
    bool hasLongR = true;
    double nR = 0, eR = 0, kR = 0, FR = 0, cR = 0, LmR = 0;
    // Total length of the graded bars at both ends of two faces or spans.
    double GradedTotal(double step) const;
    // Total length of the graded bars at both ends of the right span.
    double GradedTotalR(double step) const;
};

// Everything the schematics, the table and the notes write.
struct LongBarSheet2U {
    double u = 0;         // the paper unit (the drawing scale)
    bool obtuse = false;  // skew above 90 degrees: the other placement of the labels
    double originX = 0;
    double sp = 0, step = 0;
    int dOut = 0;
    double B = 0, H1 = 0, H2 = 0, H3 = 0, A1 = 0, A2 = 0, fL = 0, fR = 0, clearL = 0, clearR = 0;
    FaceBars2U outer, top, bottom;
};

// The faces of the sheet, in the order they are drawn.
enum class SlabFace2U { Outer, TopSlabBottom, BottomSlabTop };

// The labels of one face's plan, anchored at (originX, y).
void WriteLongBarLabels2U(CRebarDrawing& dwg, const LongBarSheet2U& sheet, SlabFace2U face, double y);

// The short-bar table: its frame, headings and the outer faces' row, then
// the rows of an inner face; the row tops advance in rowTop.
void DrawShortBarTable2U(CRebarDrawing& dwg, const LongBarSheet2U& sheet, double& rowTop);
void DrawShortBarRows2U(CRebarDrawing& dwg, const LongBarSheet2U& sheet, SlabFace2U face, double& rowTop);

// The notes; the fourth when no inner face has long bars.
void DrawLongBarNotes2U(CRebarDrawing& dwg, const LongBarSheet2U& sheet, bool noInnerLongBars);
