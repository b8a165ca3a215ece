#pragma once
// The half section of the three-span frame as its three stages draw it:
// the reference lines of the bar axes, the values read from the step files
// and the points that the distribution-bar stage finds and the dimension
// stage reuses. The view runs from the left outer wall to the centre line
// of the middle span, at the structure's size.
#include <string>
#include <vector>

#include "rebar_drawing/common/heard_marks.h"

class CRebarDrawing;

struct ThreeSpanSection {
    double u = 0;                               // drawing scale
    double L = 0, H = 0, D1 = 0, D2 = 0, H1 = 0, H2 = 0, L1 = 0, L2 = 0;
    double A1 = 0, B1 = 0, A2 = 0, B2 = 0, A3 = 0, B3 = 0;
    double s = 0, w = 0, sk = 0;                // slab spacing (along the skew for "XE"), wall spacing, skew spacing
    std::string sText, wText;                   // the spacings as entered
    double a = 0;                               // bend allowance of a 45-degree crank
    double c1 = 0, c2 = 0;                      // clear edge and middle span
    double pw = 0, pi = 0, po = 0;              // bar axes from the wall face, inner and outer slab face
    double Dt = 0, Db = 0;                      // distance of the bar layers of the top and bottom slab
    double k1 = 0, k2 = 0;                      // haunch slopes of the edge and middle span

    // Bar axes: outer wall, middle wall axis, centre line, inner wall,
    // middle wall's left and right bars; top slab outer and inner, bottom
    // slab outer and inner.
    double xO = 0, xM = 0, xc = 0, xWi = 0, xMl = 0, xMr = 0;
    double yT = 0, yTi = 0, yB = 0, yBi = 0;

    double q[10] = {};                          // q1 to q9 of "3N10.NST"
    double g[8] = {};                           // g1 to g7 of "3G30.NST", bend allowance added
    double e = 0, xv = 0, dv = 0;               // vertex of the haunch bar over the middle wall
    double e1 = 0, e2 = 0, e3 = 0, f1 = 0;      // reaches of the outer slab bars

    // Found by the distribution-bar stage.
    double xF = 0, xV = 0;                      // middle span: fillet bar, haunch bar on the inner bars
    double yX = 0;                              // where the haunch bar meets the middle wall
    double yF = 0;                              // top of the fillet bar
    double xFm = 0;                             // xF mirrored over the middle wall, in the edge span
    double yC = 0;                              // where the top corner bar meets the outer wall's inner bars
    double xTC = 0, xVl = 0;                    // the edge span's top corner bar and haunch bar on its top inner bars
    double xBC = 0, yBC = 0;                    // bottom corner bar on the inner bars of slab and wall
    double yLastOuter = 0, cLen = 0, yFirst = 0;
    std::string cText;
    int hFirst = 0;
};

// The distribution bars seen end-on as dots, the ties and their spacing
// labels; counts the stirrups inside the top haunches ("3SK.NST"). A label
// moved clear keeps clear of the frame's main bars drawn before (frameBars)
// too.
void DrawThreeSpanSectionBars(CRebarDrawing& dwg, ThreeSpanSection& section, const HeardMarks& frameBars);
// The concrete outline and the dimension chains around the view.
void DrawThreeSpanSectionDimensions(CRebarDrawing& dwg, const ThreeSpanSection& section);

// Whether the cell under a haunch whose foot at the wall face lies at
// yFoot is too low for the fillet's two rows of values: the upper one, 16
// units over the fillet as drawn (at least 5 units high), would reach the
// row of the haunch's length, 6 units under the foot.
bool ThreeSpanLowCell(const ThreeSpanSection& section, double yFoot);

// An extension line of the chains above the view: upright at x, from the
// top slab's outline up to top.
struct ExtensionLine {
    double x, top;
};
// The extension lines the chains above the view will draw (the middle
// wall's axis among them), so that the labels over the top slab, drawn
// before, can stand clear of them.
std::vector<ExtensionLine> ThreeSpanChainsAboveLines(const CRebarDrawing& dwg, const ThreeSpanSection& section);
// An upright line of the chains below the view, from bottom to top.
struct UprightLine {
    double x, bottom, top;
};
// The upright lines the chains below the view will draw (extension lines
// and the middle wall's axis), so that the labels under the bottom slab,
// drawn before, can stand clear of them.
std::vector<UprightLine> ThreeSpanChainsBelowLines(const CRebarDrawing& dwg, const ThreeSpanSection& section);
