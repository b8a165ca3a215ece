#pragma once
// The data of the general arrangement drawing: the values the data dialog
// starts from, the box members that follow from the structure data, and the
// units the views draw in.
//
// "zum.GT" keeps millimetres and degrees. The views work in centimetres: a
// 1:100 sheet drawn in paper millimetres is then centimetres x 0.1.
#include <string>

#include "core/project_summary.h"
#include "core/site_works_files.h"

namespace zum::general_drawing {

// The data dialog's values before "zum.GT" exists (millimetres): a jacked
// box with its cutting edge on the right, retaining walls of a usual size.
GeneralDrawingData GeneralDrawingDefaults();

// Overwrites the members that follow from the structure data: the crossing
// angle, the span count and the box's spans, slabs, walls and haunches,
// measured square to the box (the structure data measure along the skew),
// and d1, the rail bottom over the box top: the material data give the
// rail bottom over the top slab's axis, half the slab higher.
// Two unequal spans: the clear spans are those of the left and the right
// span (l1, l2), each from its own length in the structure data.
void DeriveBoxMembers(const CProjectSummary& summary, GeneralDrawingData& data);

// The box's length across the tracks that the widths give, millimetres:
// w1 + w2 + w3, less the cantilever slabs w9 and w10 of a jacked box. It
// should be the structure data's B, so that the general arrangement and
// the reinforcement sheets draw one bridge. WidthsDisagreeWithB: the
// question that says both figures when they differ by a millimetre or
// more (B of valid structure data only), empty when they agree.
double BoxLengthOfWidths(const GeneralDrawingData& data);
// A new project's widths from the structure data's B (valid structure data
// only): w1, w2 and the cantilever slabs stay as they are and w3, the
// distance of the outer lines, takes the rest, so that the first general
// arrangement draws the box of the reinforcement sheets. Where w1 and w2
// alone are longer than the box, w3 is 0 and they share the box equally.
void StartWidthsFromB(const CProjectSummary& summary, GeneralDrawingData& data);
std::string WidthsDisagreeWithB(const GeneralDrawingData& data, const CProjectSummary& summary);
extern const char* const kWidthsDisagreeWithB;

// What "zum.GT" does not hold of two unequal spans, in millimetres square to
// the box like the members of the file: the two clear spans and the right
// span's own slabs, side wall and bottom boss (its top haunch is h6, m2).
// Taken from the structure data each time the sheet is drawn.
// The box's outer width as the structure data enter it, across the skew
// (width, millimetres, not rounded; 0 where unknown), is taken along for
// every box: the half cross-section prints it.
struct RightSpanData {
    double width = 0;
    bool present = false;   // the project has two unequal spans
    double l1 = 0, l2 = 0;  // clear left and right span
    double d2 = 0, d3 = 0;  // top and bottom slab of the right span
    double d4 = 0;          // right side wall
    double h4 = 0;          // clear height of the right span
    double h7 = 0, w4 = 0;  // bottom boss of the right span: height, width
};
RightSpanData DeriveRightSpan(const CProjectSummary& summary);

// The crossing angle the views draw, at most 90 degrees either side of
// square. An angle a above 90 degrees and its supplement 180 - a describe
// mirror images of one bridge: every length, area and volume is the same,
// only the end faces lean the other way. The views draw a negative angle
// with the faces leaning that way, so an obtuse angle is drawn as minus its
// supplement (120 as -60; -120 as 60).
double DrawnCrossingAngle(double a1);

// The members as the views use them: lengths in centimetres, angles in
// degrees, ratios and flags as entered, and the values the generator
// derives: h9, the wall height from the foundation top to the coping, and
// w6, the base width of the wing wall.
struct SheetData : GeneralDrawingData {
    double h9 = 0;
    double w6 = 0;
    // The crossing angle entered lies above 90 degrees either side: a1 is
    // minus its supplement (DrawnCrossingAngle), and the texts print the
    // angle entered.
    bool obtuse = false;
    double PrintedCrossingAngle() const;
    // The right span's slabs, side wall, clear height and bottom boss: its
    // own with two unequal spans (unequalSpans; l2 is then its clear span),
    // else those of the left span.
    bool unequalSpans = false;
    double d2r = 0, d3r = 0, d4r = 0, h4r = 0, h7r = 0, w4r = 0;
    double w11r = 0;  // the right wall's tail wall at the cutting edge (w11 of d4r)
    // The outer width as entered across the skew, in centimetres (0 where
    // unknown): the members square to the box, each cut to a whole
    // millimetre, add up to it within those cuts.
    double enteredWidth = 0;
    // Paper units per centimetre: 0.1 draws 1:100 in paper millimetres.
    double drawScale = 0.1;
};

// The file's millimetres turned into centimetres, with the derived values:
// h9 = h4 + d2; l4 from the wing-wall slope 1:m when wingMode is 0 (the
// length entered is then ignored); the tail wall w11 at the cutting edge,
// which makes up the skew of the side wall (d4 / tan a1, never below 0); w6.
// right, when present with two spans, gives the spans and the right span.
SheetData ToCentimetres(const GeneralDrawingData& mm, double drawScale, const RightSpanData& right = {});

}  // namespace zum::general_drawing
