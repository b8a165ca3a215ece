#pragma once
// The data of the general arrangement drawing: the values the data dialog
// starts from, the box members that follow from the structure data, and the
// units the views draw in.
//
// "zum.GT" keeps millimetres and degrees. The views work in centimetres: a
// 1:100 sheet drawn in paper millimetres is then centimetres x 0.1.
#include "core/project_summary.h"
#include "core/site_works_files.h"

namespace zum::general_drawing {

// The data dialog's values before "zum.GT" exists (millimetres): a jacked
// box with its cutting edge on the right, retaining walls of a usual size.
GeneralDrawingData GeneralDrawingDefaults();

// Overwrites the members that follow from the structure data: the crossing
// angle, the span count and the box's spans, slabs, walls and haunches,
// measured square to the box (the structure data measure along the skew).
void DeriveBoxMembers(const CProjectSummary& summary, GeneralDrawingData& data);

// The members as the views use them: lengths in centimetres, angles in
// degrees, ratios and flags as entered, and the values the generator
// derives: h9, the wall height from the foundation top to the coping, and
// w6, the base width of the wing wall.
struct SheetData : GeneralDrawingData {
    double h9 = 0;
    double w6 = 0;
    // Paper units per centimetre: 0.1 draws 1:100 in paper millimetres.
    double drawScale = 0.1;
};

// The file's millimetres turned into centimetres, with the derived values:
// h9 = h4 + d2; l4 from the wing-wall slope 1:m when wingMode is 0 (the
// length entered is then ignored); the tail wall w11 at the cutting edge,
// which makes up the skew of the side wall (d4 / tan a1); w6.
SheetData ToCentimetres(const GeneralDrawingData& mm, double drawScale);

}  // namespace zum::general_drawing
