#pragma once
// The box a sheet's drawing takes, for a frame that must hold the whole
// drawing: walls 30 m long, 30 m of fill over the box or a tall box of
// thick members reach past the frame the layout gives an ordinary bridge,
// and the frame then grows to take them in. Every sheet with a frame that
// grows fits it by this rule: the general arrangement, the cutting edge, the
// obtuse-corner bars and the working pit (which keeps its own sheet's box
// with the box here).
#include <algorithm>
#include <cmath>

#include "core/angle_factors.h"
#include "core/dxf_entry_points.h"
#include "core/sheet_kit/text_extent.h"

namespace zum::core {

struct SheetBox {
    double left = HUGE_VAL, right = -HUGE_VAL, bottom = HUGE_VAL, top = -HUGE_VAL;

    bool Empty() const { return left > right; }
    // A point that is not finite is left to the sheet's checks.
    void Take(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    // A text's box as CAD lays it out: as wide as the text is rendered
    // (RenderedGbkTextWidth), reaching from the baseline to the text height,
    // turned by the rotation about the text point (the middle of the baseline for a centred text, its right end for
    // a right-justified one, the middle of the box for a middle one). An
    // aligned or fitted text (justification 3 or 5) runs from (x, y) to the
    // second point it is given in place of its height and rotation.
    void TakeText(double x, double y, double height, double rotationDeg, double widthFactor, const char* gbkText,
                  int justification) {
        if (justification == 3 || justification == 5) {
            Take(x, y);
            Take(height, rotationDeg);
            return;
        }
        const double width = RenderedGbkTextWidth(gbkText, height, widthFactor);
        const double from = justification == 1 || justification == 4 ? -width / 2 : justification == 2 ? -width : 0;
        const double base = justification == 4 ? -height / 2 : 0;
        const double r = rotationDeg * g_pi / 180, c = std::cos(r), sn = std::sin(r);
        for (const double u : {from, from + width})
            for (const double v : {base, base + height}) Take(x + u * c - v * sn, y + u * sn + v * c);
    }
};

// The sides of a sheet's frame.
struct FrameSides {
    double left, bottom, right, top;
};

// What a frame keeps clear around a drawing that reaches past it, and how
// far a drawing may reach over the frame's line and leave it in place:
// half a unit, half a millimetre of the plotted sheet, a line's width.
inline constexpr double kFrameClearance = 5;
inline constexpr double kFrameLineReach = 0.5;

// The frame a layout gives, each side that the box reaches past by more
// than lineReach moved out to take it in with kFrameClearance to spare; the
// other sides stay where the layout puts them. A negative lineReach is how
// far inside its frame a drawing must keep: the working-pit sheet keeps the
// whole clearance (-kFrameClearance), the other sheets may touch the line.
inline FrameSides TakeIn(FrameSides frame, const SheetBox& box, double lineReach = kFrameLineReach) {
    if (box.Empty()) return frame;
    const double c = kFrameClearance, r = lineReach;
    if (box.left < frame.left - r) frame.left = box.left - c;
    if (box.bottom < frame.bottom - r) frame.bottom = box.bottom - c;
    if (box.right > frame.right + r) frame.right = box.right + c;
    if (box.top > frame.top + r) frame.top = box.top + c;
    return frame;
}

// A table of writer entry points that widens a box with every entity before
// it writes it through the table it was made from: points and line ends,
// circles and arcs whole, texts by their boxes, a dimension by its lines
// and value. One such table serves at a time; it lives as long as this.
class SheetBoxTable {
public:
    SheetBoxTable(const DxfEntryPoints& writer, SheetBox& box);
    ~SheetBoxTable();
    SheetBoxTable(const SheetBoxTable&) = delete;
    SheetBoxTable& operator=(const SheetBoxTable&) = delete;

    const DxfEntryPoints& Table() const { return m_table; }

private:
    DxfEntryPoints m_table;
    const DxfEntryPoints* m_outerWriter;
    SheetBox* m_outerBox;
};

}  // namespace zum::core
