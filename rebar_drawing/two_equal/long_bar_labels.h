#pragma once
// The labels of the three plans of the two-cell longitudinal-bar layout
// sheet: the dimension chain of each face's bar field, the bar counts, the
// outer bars' diameter at their spacing, the frame dimensions and the bridge
// width. Every label stands at a fixed offset from its view's anchor, so
// that it lands on the plan block drawn there; the slab views carry every
// label once per cell.
#include <string>

class CRebarDrawing;

// The plan blocks of the sheet.
enum class TwoSpanPlan {
    Outer,           // "ZB1": top face of the top slab and bottom face of the bottom slab
    TopLong,         // "ZB2": lower face of the top slab with long bars
    BottomLong,      // "ZB3": upper face of the bottom slab with long bars
    TopEqual,        // "ZB4": lower face of the top slab, equal bars instead
    BottomEqual,     // "ZB5": upper face of the bottom slab, equal bars instead
};

// The texts a plan's labels show.
struct TwoSpanPlanTexts {
    std::string edge;        // e0, end distance of the bar field
    std::string shortCount;  // k, short bars of one acute corner
    std::string midSpaces;   // n - 2k, spaces of the middle field
    std::string midBars;     // n - 2k + 1, bars of the middle field
    std::string ZB;
    int diameter = 0;        // of the outer faces' bars
    std::string span;        // Lc (outer faces), A1 (top slab), A3 + B3 (bottom slab)
    std::string H1, H2, B;
    std::string markDigit;   // "ZB3": completes the block's marks of the short-bar row
};

// Writes the labels of one plan anchored at (anchorX, anchorY) paper units
// on the current layer. obtuse: the skew is above 90 degrees.
void WriteTwoSpanPlanLabels(CRebarDrawing& dwg, TwoSpanPlan plan, bool obtuse, double anchorX, double anchorY,
                            const TwoSpanPlanTexts& texts);
