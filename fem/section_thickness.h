#pragma once
// Element thicknesses of the frame (metres) as the analysis takes them.
// A slab element next to a wall is thickened by the haunch under it, read at
// the element's far edge; a wall's top row is widened by the haunch beside
// it; wall thicknesses are measured square to the skew (times cos of the
// skew deviation). Haunches are given by their length along the slab (A)
// and their rise (B); a haunch with A <= 0 or B <= 0 has no rise at all.
class CFemModel;

namespace zum::fem::solver_input {

struct SectionThickness {
    double cs = 1.0;               // cos of the skew deviation
    double t1 = 0.0, t2 = 0.0;     // top slab, first and second strip of an edge span
    double tm1 = 0.0, tm2 = 0.0;   // first and second strip of a middle span
    double g1 = 0.0, g2 = 0.0;     // widening of a wall's top row by the side and middle haunches
    double sideFirst = 0.0;        // side wall, top row
    double sideOther = 0.0;        // side wall, other rows
    double middleTwoSpans = 0.0;   // the middle wall of two spans, top row
    double middleFirst = 0.0;      // middle walls of three and four spans, top row
    double middleOther = 0.0;      // middle walls, other rows
    double centralFirst = 0.0;     // central wall of four spans, top row (not rounded)
    double centralOther = 0.0;     // central wall, other rows
    // Two unequal spans: the right span has slabs (D3, D4) and a haunch
    // (A2, B2) of its own, read at its own element length.
    double rightT1 = 0.0, rightT2 = 0.0;   // top slab, first and second strip from either end of the right span
    double gRight = 0.0;           // widening of a wall's top row by the right span's haunch
    double middleUnequal = 0.0;    // the middle wall of two unequal spans, top row
    double rightFirst = 0.0;       // right side wall of two unequal spans (H3), top row
    double rightOther = 0.0;       // and its other rows
};

SectionThickness ComputeSectionThickness(const CFemModel& model);

// The first wall whose top row, widened by the haunches beside it, is 10 m
// thick or more: the symbol of the wall's thickness ("H1", "H2", "H3") and
// the row's thickness (m). The analysis keeps an element's thickness in
// whole centimetres beside its kind in one number of "DS9", which holds
// less than 10 m. Slabs stay thinner (3 m with a 5 m haunch at most). A
// null wall when every wall is thinner.
struct ThickWallRow {
    const char* wall = nullptr;
    double thickness = 0.0;
};
ThickWallRow TooThickWallRow(const SectionThickness& t, int spans, bool unequal);

// The whole centimetres of an element's thickness (metres) that "DS9" keeps
// beside its kind: cut, not rounded, as the reader of the value takes it.
double AttributeCentimetres(double thickness);

// x rounded to whole centimetres (x metres times 100, plus 0.5, truncated).
double RoundToCentimetre(double x);

// Length of one of count equal parts; 0 when there are none, so that a
// division count of 0 never yields inf or NaN in a file.
double PartLength(double length, int count);

}  // namespace zum::fem::solver_input
