/*
 * Draws the block through the DXF entry points, working outwards from its lower right corner: the
 * border, the right column, then the left column. Rows count from the bottom, so index 0 of each
 * caption list is the lowest row. The two block flags change only the order and direction of
 * entities, not where anything stands.
 */
#include "rebar_drawing/common/title_block.h"

#include "core/dxf_entry_points.h"
#include "platform/text_codec.h"
#include "rebar_drawing/common/dxf_codes.h"

namespace zum::rebar_drawing {

void DrawSheetTitleBlock(const DxfEntryPoints& dxf, double x, double y, const SheetTitleBlock& block) {
    // Held in a local because the lambdas pass its c_str() to every call.
    const std::string layer = platform::Utf8ToGbk(block.layer);
    auto outline = [&](const double* xs, const double* ys, int n, Colour colour) {
        dxf.PLINE(xs, ys, n, Code(PolylineFlag::Closed), 0.0, layer.c_str(), Code(colour));
    };
    auto rule = [&](double x1, double y1, double x2, double y2) {
        const double xs[] = {x1, x2}, ys[] = {y1, y2};
        outline(xs, ys, 2, Colour::White);
    };
    auto text = [&](double tx, double ty, const char* t) {
        dxf.MyTEXT(tx, ty, 3.5, 0.0, 0.8, platform::Utf8ToGbk(t).c_str(), 0, layer.c_str(), Code(Colour::White));
    };

    const double xs[] = {x, x - 180, x - 180, x}, ys[] = {y, y, y + 40, y + 40};
    outline(xs, ys, 4, Colour::Blue);

    const char* const right[] = {"      年     月    日", "第      张 共      张", block.scaleText, "图    号",
                                 "工 程 号"};
    auto rightRule = [&](int k) {
        if (block.rulesFromRight)
            rule(x, y + 8 * k, x - 50, y + 8 * k);
        else
            rule(x - 50, y + 8 * k, x, y + 8 * k);
    };
    // One unit above the row's lower rule: the scale, k = 2, stands at y + 17.
    auto rightText = [&](int k) { text(x - 49, y + 1 + 8 * k, right[k]); };
    for (int k = 1; k <= 4; ++k) {
        rightRule(k);
        if (block.rowByRow) rightText(k - 1);
    }
    // Four rules part five rows, so row by row the top text is still due; otherwise all five are.
    for (int k = block.rowByRow ? 4 : 0; k < 5; ++k) rightText(k);
    // Starts at y + 16, so it divides only the upper three rows.
    rule(x - 30, y + 16, x - 30, y + 40);
    rule(x - 50, y, x - 50, y + 40);

    const char* const left[] = {"总(副总)工程师", "审        定", "审        核", "专业设计负责人",
                                "复        核",   "设        计"};
    auto leftText = [&](int k) { text(x - 179, y + 1 + 6.66 * k, left[k]); };
    for (int k = 1; k <= 5; ++k) {
        rule(x - 130, y + 6.66 * k, x - 180, y + 6.66 * k);
        if (block.rowByRow) leftText(k - 1);
    }
    for (int k = block.rowByRow ? 5 : 0; k < 6; ++k) leftText(k);
    rule(x - 130, y, x - 130, y + 40);
    rule(x - 150, y, x - 150, y + 40);
}

}  // namespace zum::rebar_drawing
