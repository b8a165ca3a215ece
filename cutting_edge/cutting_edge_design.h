#pragma once
// The cutting edge (刃角) that leads a box frame jacked under the line, with
// its fill wall (补墙), tail wall (尾墙) and the two cantilever slabs (悬臂板)
// at the cutting-edge end (刃角端) and at the other end (非刃角端).
//
// CuttingEdgeDesign holds everything one cutting-edge command works on: the
// geometry taken from the general-drawing data "zum.GT", the bar data of
// "zum.RJ" as the engineer edits them, the cantilever-slab results and the
// bar record that the drawing labels. Lengths are millimetres, angles
// degrees, diameters millimetres. Member names are the labels of the
// cutting-edge dialog where it has one.
//
// The bar data of "zum.RJ" are the file's record (CuttingEdgeData): main
// structure o1 s1 l8 l9 o9 s9; the simplified input of the cantilever slabs
// (simplified, o15 strengthening bars, l6 their length into the box, o16
// temperature bars, o17 stirrups, s2 bar spacing); their detailed input (l91
// anchorage into the box, s92 stirrup spacing, o90Index to o99Index list
// positions of the diameters); the cutting edge o14 s8 o18 s12 o19 s13; the
// fill wall o20 o21 o22 and the tail wall o23 s17 o26 s20 o27; the hidden
// scale list. Each starts from the value its dialog shows before the file
// exists (kCuttingEdgeFields).
#include <string>
#include <vector>

#include "core/project_summary.h"
#include "core/site_works_files.h"

namespace zum::cutting_edge {

struct CuttingEdgeDesign : CuttingEdgeData {
    CuttingEdgeDesign() { kCuttingEdgeFields.SetInitial(*this); }

    // Geometry of "zum.GT".
    double a1 = 0;    // crossing angle, signed; 90 = square crossing
    // The crossing angle as the engineer entered it: the drawing works on a1
    // taken to the acute side and prints this one.
    double enteredA1 = 0;
    int n1 = 0;       // number of spans
    double l1 = 0;    // side-span clear width
    double l2 = 0;    // middle-span clear width
    double h4 = 0;    // clear height
    double d2 = 0;    // top slab
    double d3 = 0;    // bottom slab
    double d4 = 0;    // side wall
    double d5 = 0;    // middle wall
    double w9 = 0;    // cantilever slab width, cutting-edge end
    double d6 = 0;    // its end thickness
    double d7 = 0;    // its root thickness
    double w10 = 0;   // cantilever slab width, other end
    double d8 = 0;    // its end thickness
    double d9 = 0;    // its root thickness
    int f2 = -1;      // side of the cutting edge: 0 left (左), 1 right (右)
    double w11 = 0;   // tail wall width, cutting-edge end (the drawing derives it)
    double w12 = 0;   // tail wall width, other end
    // Two unequal spans, from the structure data ("zum.GT" has no form for
    // them): the right span's clear width, its side wall, its top and bottom
    // slabs and its clear height; l1, d4, d2, d3 and h4 are then the left
    // span's. 0 for every other frame.
    double lr = 0;
    double d4r = 0;
    double d2r = 0, d3r = 0, h4r = 0;

    // Cantilever-slab design: required areas as shown (whole mm² per metre)
    // and as computed (m² per metre).
    double needAg1 = 0, needAgp1 = 0, needAk1 = 0;   // cutting-edge end
    double needAg2 = 0, needAgp2 = 0, needAk2 = 0;   // other end
    double agEdge = 0, agpEdge = 0, akEdge = 0;
    double agFar = 0, agpFar = 0, akFar = 0;

    // Drawing.
    double drawScale = -1.0;             // 0.02 (1:50) once "zum.RJ" was read
    double fixedLength9800 = 9800.0;     // wall run behind an end in the plan
    double fixedLength11000 = 11000.0;   // clear width the plan draws the box with

    // The cantilever-slab bar record: diameters from the list positions,
    // spacings and anchorages; in simplified mode the drawing puts the
    // simplified inputs in their place.
    double edgeTopBar1Dia = 0, edgeTopBar2Dia = 0, edgeAnchorLen = 0, edgeTopDistDia = 0, edgeDistSpacing = 0;
    double edgeBottomBarDia = 0, edgeBottomDistDia = 0, edgeStirrupDia = 0, edgeStirrupSpacing = 0;
    double farTopBarDia = 0, farAnchorLen = 0, farTopDistDia = 0, farDistSpacing = 0;
    double farBottomBarDia = 0, farBottomDistDia = 0, farStirrupDia = 0, farStirrupSpacing = 0;
};

// Diameter lists of the dialog's combo boxes, by list position.
extern const std::vector<double> kBarDiameters;       // 12 to 40 mm
extern const std::vector<double> kStirrupDiameters;   // 6 to 40 mm

// Reads the geometry fields of "zum.GT"; a missing or damaged file leaves
// them alone. False when the file exists but is damaged; fault (when
// given) then names the file and line.
bool ReadGeneralDrawingData(CuttingEdgeDesign& design, std::string* fault = nullptr);

// Reads "zum.RJ" and, when it exists, "zum.GT"; fills the bar record and
// sets the drawing scale to 1:50 and the scale index to 0. False, with
// nothing changed, when "zum.RJ" cannot be opened or either file is
// damaged (a line that does not parse or a number that is not finite or
// far too large); fault (when given) then names the damaged line.
bool ReadCuttingEdgeData(CuttingEdgeDesign& design, std::string* fault = nullptr);

// What the dialog shows: "zum.RJ" as far as it could be read (see
// ShowSiteWorksFile of the site-works files), then the geometry of
// "zum.GT" as ReadGeneralDrawingData takes it, whose fault goes to
// generalDrawingFault. Nothing is read when "zum.RJ" is missing.
SiteWorksShown ShowCuttingEdgeData(CuttingEdgeDesign& design, std::string* generalDrawingFault);

// Fills the bar record from the eight list positions, the spacings and the
// anchorage. A position outside its list leaves that diameter unchanged.
void MapDiameterIndices(CuttingEdgeDesign& design);

// The record the document writes to "zum.RJ".
CuttingEdgeData CuttingEdgeFileRecord(const CuttingEdgeDesign& design);

// Distance of the first main bar from the acute corner, from the slab bar
// spacing S, the skew length L, the side-wall thickness H1 and the width B
// (whole millimetres) and the crossing angle. The bars are laid out
// symmetrically about the middle of the box: the offset is what is left of
// half the length, after whole spacings, at the acute corner. Never 0 (a
// whole spacing instead); S must be positive.
int FirstBarOffset(int S, int L, int H1, int B, double a1);

// Distance of the first main bar from the acute corner for two unequal
// spans: the bars lie symmetric about the middle wall, as they do for two
// equal spans, each span with its own width and side wall. spanLength runs
// from the side wall's outer face to the middle wall's axis, wall is the
// side wall's thickness, both along the skew: the span is laid out as the
// half of two equal spans of twice its length.
int SpanFirstBarOffset(int S, int spanLength, int wall, int B, double a1);

// The default of the first main bar's distance from the acute corner, from
// the structure data: the slab bar spacing S (positive), the whole skew
// length and the side wall for one to four spans. For two unequal spans
// the bars lie symmetric about the middle wall and the span at the
// cutting-edge end's acute corner gives the offset (the left span while
// the cutting edge's side is not known).
int DefaultFirstBarOffset(const CuttingEdgeDesign& design, const CProjectSummary& summary, int S);

// Two unequal spans: the left and right clear spans, the right side wall
// and the right span's slabs from the structure data, the left wall and
// slabs as "zum.GT" holds them; the right span's clear height keeps the
// box's height of "zum.GT". Any other frame, or a summary that could not
// be read, clears lr, d4r, d2r, d3r and h4r.
void TakeUnequalSpans(CuttingEdgeDesign& design, const CProjectSummary& summary);

// The clear width of the box across its spans, each span with its own
// width when two spans are unequal (0 for a span count outside 1 to 4).
double ClearWidth(const CuttingEdgeDesign& design);

// The right side wall: its own with two unequal spans, else d4.
double RightWall(const CuttingEdgeDesign& design);

// One side of the box: a side wall with the slabs and the clear height of
// the span beside it.
struct BoxSide {
    double wall = 0;
    double topSlab = 0;
    double bottomSlab = 0;
    double clearHeight = 0;
    double Height() const { return topSlab + clearHeight + bottomSlab; }
};
// The left side ("zum.GT"'s d4, d2, d3, h4) and the right side, which is
// the left one again unless the two spans are unequal.
BoxSide LeftSide(const CuttingEdgeDesign& design);
BoxSide RightSide(const CuttingEdgeDesign& design);

// Where each side stands on the sheet. The plan shows the box from above
// with its left side wall along the top and its right one along the
// bottom, as the pit sheet's plan does. It is drawn from one description,
// the first arrangement: a positive angle with the cutting edge on the
// right or, mirrored, a negative angle with it on the left. The other two
// cases are the mirror bridges of these with the cutting edge at the same
// end; their plan is that description reflected in the box's centre line,
// and the description then has the right wall along its top so that the
// sheet still shows the left one there. An angle beyond 90 is taken as the
// acute one it is drawn with; 90 itself counts as positive.
bool FirstPlanArrangement(const CuttingEdgeDesign& design);
// The walls as the description lays them out, before any reflection: the
// upper one has the cutting-edge end's obtuse corner; the lower one has
// its acute corner and the marks of sections I-I to V-V.
BoxSide PlanUpperSide(const CuttingEdgeDesign& design);
BoxSide PlanLowerSide(const CuttingEdgeDesign& design);
BoxSide AcuteCornerSide(const CuttingEdgeDesign& design);
BoxSide ObtuseCornerSide(const CuttingEdgeDesign& design);
// Sections II-II to V-V show the wall they are marked on with its span's
// slabs (the right one on a plan not reflected, the left one on a
// reflected plan), and so do the bar marks of the cutting edge, fill wall
// and tail wall they label. Section I-I cuts the top slab of the span
// beside that wall.
BoxSide SectionSide(const CuttingEdgeDesign& design);
BoxSide SectionOneSide(const CuttingEdgeDesign& design);

// Whole millimetres of a length given in metres. The structure data are
// kept in millimetres; the summary's metres carry them with a binary error
// that plain truncation would turn into one millimetre too few.
int WholeMillimetres(double metres);

// What the drawing does before it draws: a crossing angle beyond 90 degrees
// taken as the acute one of the same two axes (120 is -60: the lines cross
// alike), the tail-wall width at the cutting edge from the wall thickness
// and the angle, and in simplified mode the simplified inputs copied over
// the detailed bar data.
void PrepareForDrawing(CuttingEdgeDesign& design);

// True when the data can be drawn: every spacing, both slab widths and the
// clear height positive, a crossing angle that is not 0 and a cutting-edge
// side of 0 or 1. Without these the sheet's counts and lengths divide by 0.
bool DrawingDataUsable(const CuttingEdgeDesign& design);
// The first value that keeps the data from being drawn, named by its label
// and file with its value ("箍筋间距 s92（zum.RJ）为 0"); empty when usable.
std::string UnusableDrawingData(const CuttingEdgeDesign& design);

}  // namespace zum::cutting_edge
