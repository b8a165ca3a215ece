#pragma once
// The title block of the large sheets (general arrangement, cutting edge,
// obtuse-corner bars): 180 x 40 units above and left of its lower right
// corner, a right column 50 wide in rows of 8 (date, sheet count, scale,
// drawing and job number) and a left column 50 wide in rows of 6.66 (the
// six signatures). Rules are closed two-point polylines, texts 3.5 high,
// left-justified, colour 7; the outline colour 5.
#include <string>

struct DxfEntryPoints;

namespace zum::rebar_drawing {

struct SheetTitleBlock {
    const char* layer;       // UTF-8
    const char* scaleText;   // the right column's third row
    // Entity order: each row's rule followed by the text of the row below
    // it, or a column's rules first and then its texts.
    bool rowByRow;
    // The right column's rules run from its right side (else from its left).
    bool rulesFromRight;
};

// (x, y): the block's lower right corner.
void DrawSheetTitleBlock(const DxfEntryPoints& dxf, double x, double y, const SheetTitleBlock& block);

}  // namespace zum::rebar_drawing
