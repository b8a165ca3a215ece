#include "core/angle_factors.h"
#include "cutting_edge/cutting_edge_sheet.h"

#include <cmath>

#include "core/sheet_kit/sheet_box.h"
#include "core/sheet_kit/title_block.h"
#include "cutting_edge/section_pen.h"

using zum::core::kRadPerDegreePi7;

using zum::core::DrawSheetTitleBlock;

namespace zum::cutting_edge {

void CuttingEdgeSheet::DrawSheet() {
    // The views, with the box they take kept.
    core::SheetBox views;
    double x = 0;
    {
        const core::SheetBoxTable kept(w.Table(), views);
        x = CuttingEdgeSheet(d, kept.Table()).DrawViews();
    }
    // The inner frame starts at fixed places, and its right side follows the
    // views with the bar table 460 left of it; the title block stands in the
    // lower right corner with the notes over it. Views that reach past it (a
    // tall box of thick members, bars spaced wide) move the frames out to
    // take them in, and the bar table clear of them.
    const core::FrameSides frame = core::TakeIn({30, 190, x + 520 - 460, 590}, views);
    const double left = frame.left, bottom = frame.bottom, top = frame.top, R = frame.right + 460;
    DrawTitleBlock(R, bottom);
    w.Polyline({{left, top}, {left, bottom}, {R, bottom}, {R, top}}, 1, 1.2, "title", 5);
    w.Polyline({{left - 20, top + 10}, {left - 20, bottom - 10}, {R + 10, bottom - 10}, {R + 10, top + 10}}, 1, 0,
               "title", 2);
    DrawBarTable(R + 10 - 470, 600 - 45);
}

// The views are written twice: a trial that writes nothing takes down their
// texts and dimension lines, and the views are then written with each value
// set beyond the end of a section's chain kept clear of them.
double CuttingEdgeSheet::DrawViews() {
    const BarMarks marks = ComputeBarMarks(d);
    if (w.InTrial()) return DrawViewsInPlace(marks);
    SectionClearance clearance;
    CuttingEdgeSheet(d, w.Table(), &clearance.trial).DrawViewsInPlace(marks);
    m_sectionClearance = &clearance;
    const double x = DrawViewsInPlace(marks);
    m_sectionClearance = nullptr;
    return x;
}

double CuttingEdgeSheet::DrawViewsInPlace(const BarMarks& marks) {
    const double s = d.drawScale;
    double x = 0, y = 0;
    DrawSection11(x, y, marks);
    DrawPlan(x, y, marks);

    // Second row: sections II-II and IV-IV of the cutting-edge end, III-III
    // and V-V of the other end; a low box puts the last two under the first.
    // With the cutting edge on the left III-III and V-V are drawn rightwards
    // from their origins (on the right, leftwards).
    const double beta = std::fabs(d.a1) * kRadPerDegreePi7;
    const double H = SectionSide(d).Height();
    const double tailEnd = d.w10 / std::sin(beta) + d.w12;   // III-III's box end with its tail wall
    if ((H + 1600) * s * 2 >= 400) {
        y = H * s * 0.5 + 390;
        DrawSection22(x, y, marks);
        DrawSection44(x, y, marks);
        if (d.f2 == 1) x += (d.w9 / std::sin(beta) + 4000) * s;
        else if (d.f2 == 0) x += 2000 * s;
        DrawSection33(x, y, marks);
        // V-V after III-III and its height dimension, not over it; the frame
        // and the bar table then keep to V-V's far side the room they keep
        // to a V-V drawn leftwards.
        if (d.f2 == 0) x += (tailEnd + 2500) * s;
        DrawSection55(x, y, marks);
        if (d.f2 == 0) x += (SectionSide(d).wall + 6500) * s;
    } else {
        y = H * s + 403;
        DrawSection22(x, y, marks);
        double x2 = x, y2 = H * s + 203;
        DrawSection44(x, y, marks);
        // III-III under II-II, V-V under IV-IV.
        double x3 = x2, x5 = x2;
        if (d.f2 == 0) x3 -= (tailEnd + 2000) * s;
        DrawSection33(x3, y2, marks);
        DrawSection55(x5, y2, marks);
    }

    return x;
}

void CuttingEdgeSheet::DrawTitleBlock(double X, double Y) {
    const char* layer = "title";
    DrawSheetTitleBlock(w.Table(), X, Y, {layer, "  1 :  50", {true, true}});

    w.Text({X - 185, Y + 341}, 6.0, 0, "说明:", kLeft, layer, 1);
    const char* notes[] = {
        "1、本图尺寸均以毫米计。",
        "2、箱体顶进就位后，应将刃角混凝土凿毛再进行补墙施工，补墙钢筋要",
        "    与刃角伸出钢筋焊接。",
        "3、N201，N218及N113，N114，N116，N123均为不同部位的同一根通长钢筋,",
        "    箱体边墙端部结构由斜面变垂直后，上述钢筋长度的变化均计入尾墙钢",
        "    筋长度中。",
        "4、本图标注中，符号S表示该钢筋位于悬臂板顶层；",
        "    符号D表示该钢筋位于悬臂板底层。",
        "5、主筋保护层除边墙底部为50mm其余均为30mm。",
        "6、箍筋为大梅花形布置。",
    };
    for (int k = 1; k <= 10; ++k) w.Text({X - 180, Y + 338 - 10 * k}, 4.5, 0, notes[k - 1], kLeft, layer, 4);
}

}  // namespace zum::cutting_edge
