#pragma once
// The labels of the three plans of the single-span longitudinal-bar layout
// sheet: the dimension chain of each face's bar field, the bar counts, the
// bar diameter at its spacing, the frame dimensions and the bridge width.
// Every label stands at a fixed offset from its view's anchor, so that it
// lands on the plan block drawn there.
#include <string>

class CRebarDrawing;

// The faces of the slabs, each drawn by its own plan.
enum class LongBarFace {
    Outer,         // top face of the top slab and bottom face of the bottom slab
    TopSlabLower,  // lower face of the top slab, between the haunches
    BottomSlabUpper,
};

// The texts a plan's labels show.
struct LongBarViewTexts {
    std::string edge;        // end distance of the bar field
    std::string shortCount;  // short bars in one acute corner
    std::string midSpaces;   // spaces of the middle field
    std::string midBars;     // bars of the middle field
    int diameter = 0;
    double ZB = 0;
    std::string H1;
    std::string haunch;      // A1 (top slab), A3 + B3 (bottom slab), the clear span (outer faces)
    std::string shortMark;   // bottom slab: the mark of its short-bar row ("N20-2" or "N20-3")
    double B = 0;
};

// Writes the labels of one plan anchored at (anchorX, anchorY) paper units,
// on the current layer. obtuse: the skew is above 90 degrees (the "ZBD" plans).
void WriteLongBarViewLabels(CRebarDrawing& dwg, LongBarFace face, bool hasLongBars, bool obtuse, double anchorX,
                            double anchorY, const LongBarViewTexts& texts);
