#include "site_works/obtuse_bar_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/file_system.h"
#include "platform/message_box.h"
#include "core/drawing_file.h"
#include "core/sheet_kit/sheet_box.h"
#include "design/design_adequacy.h"
#include "site_works/obtuse_corner_geometry.h"
#include "core/sheet_kit/title_block.h"
#include "site_works/sheet_pen.h"

using zum::site_works::Pt;
using zum::site_works::SheetPen;

using zum::core::DrawSheetTitleBlock;

const char* const kObtuseBarLayer = "钝角加强筋布置";

void CObtuseBarDrawing::GenerateDrawing() {
    if (!BindZumwgEntryPoints(m_dxf, false)) return;
    const std::string name = platform::NativePath(basePath + "_jqj");
    const std::string path = name + ".dxf";
    if (!DrawingFileFree(path)) return;
    DrawingWatch watch(path);
    if (!m_dxf.open(-10, 10, 800, 700, name.c_str())) {
        platform::AfxMessageBox(DrawingFileHeldMessage(path));
        return;
    }
    watch.Opened();
    DrawSheet(skewAngle, spanCount, skewWidth, edgeSpanLength, middleSpanLength);
    m_dxf.CLODWG();
    if (!watch.Stored()) return;
    OfferToOpenDrawing(path);
}

void CObtuseBarDrawing::DrawSheet(double angle, int spans, double width, double edgeSpan, double middleSpan) {
    // A second pair of plans: a middle span's, or the right span's of two
    // unequal spans, placed as a middle span's.
    const bool unequal = spans == 2 && rightSpanLength > 0;
    const bool middle = spans == 3 || spans == 4 || unequal;
    const double a = std::fabs(angle) * zum::site_works::kSheetDegToRad;
    const double c = std::cos(a);
    const double A = zum::site_works::ObtuseZoneLength(width, edgeSpan);
    const double M = middle ? zum::site_works::ObtuseZoneLength(width, unequal ? rightSpanLength : middleSpan) : 0;
    const double longer = std::max(A, M);
    // The longer zone takes half the frame's height of 297, unless the two
    // rows would then rise above the frame: at a strong skew each zone
    // stands s x longer x sin a high, and the upper row, 100 s above the
    // lower one, carries its leg's dimension 50 s over its corner.
    const double s = std::min(297 / (2 * longer), 282 / (2 * longer * std::sin(a) + 150));
    const double upperY = 100 * s + s * longer * std::sin(a) + 10;
    const double lowerY = 10;
    const double tableY = 180;

    double edgeX, middleX = 0, tableX;
    if (angle < 0) {
        edgeX = 10;
        if (middle) {
            middleX = ((1 + c) * A + 1000) * s + 10;
            tableX = ((1 + c) * (A + M) + 1200) * s + 10;
        } else {
            tableX = (1 + c) * A * s + 10;
        }
    } else if (middle) {
        edgeX = ((1 + c) * A + 300) * s + 10;
        middleX = ((1 + c) * (A + M) + 2300) * s + 10;
        tableX = ((1 + c) * (A + M) + 2500) * s + 10;
    } else {
        edgeX = (A + 1000) * s + 10;
        // The plans end at their origin here: the table and the title block
        // under it keep 200 s clear of them.
        tableX = std::max((1 + c) * A, A + 1200) * s + 10;
    }

    BarLengths n18, n19, n20, n21;
    const double skew = std::fabs(angle);
    const int* dia = shortBarDiameter;
    // The plans are drawn with the box they take kept: a long zone at a
    // strong skew leans further left than the frame's fixed left side.
    zum::core::SheetBox plans;
    const DxfEntryPoints writer = m_dxf;
    {
        const zum::core::SheetBoxTable kept(writer, plans);
        m_dxf = kept.Table();
        if (angle < 0) {
            DrawOuterFaceBars1(s, edgeX, upperY, 18, dia[0], skew, A, cover, barSpacing, n18);
            DrawInnerFaceBars1(s, edgeX, lowerY, 19, dia[1], skew, A, cover, barSpacing, n19);
            if (middle) {
                DrawOuterFaceBars1(s, middleX, upperY, 20, dia[2], skew, M, cover, barSpacing, n20);
                DrawInnerFaceBars1(s, middleX, lowerY, 21, dia[3], skew, M, cover, barSpacing, n21);
            }
        } else {
            DrawOuterFaceBars2(s, edgeX, upperY, 18, dia[0], skew, A, cover, barSpacing, n18);
            DrawInnerFaceBars2(s, edgeX, lowerY, 19, dia[1], skew, A, cover, barSpacing, n19);
            if (middle) {
                DrawOuterFaceBars2(s, middleX, upperY, 20, dia[2], skew, M, cover, barSpacing, n20);
                DrawInnerFaceBars2(s, middleX, lowerY, 21, dia[3], skew, M, cover, barSpacing, n21);
            }
        }
        m_dxf = writer;
    }
    DrawShortBarTable(tableX, tableY, spans, dia[0], dia[1], dia[2], dia[3], n18, n19, n20, n21);

    // The frame, 297 high, ends 180 right of the table; plans that reach
    // past it move it out to take them in, the title block staying in its
    // lower right corner.
    const zum::core::FrameSides f = zum::core::TakeIn({-90, -40, tableX + 180, 257}, plans);
    SheetPen(m_dxf, kObtuseBarLayer)
        .Polyline({{f.left, f.bottom}, {f.left, f.top}, {f.right, f.top}, {f.right, f.bottom}}, 1, 1);
    DrawTitleBlock(f.right, f.bottom);
}

void CObtuseBarDrawing::DrawTitleBlock(double X, double Y) {
    const SheetPen pen(m_dxf, kObtuseBarLayer);
    DrawSheetTitleBlock(m_dxf, X, Y, {kObtuseBarLayer, "", {false, true}});

    pen.Text({X - 149, Y + 105 + 1}, 3.5, "1.本图尺寸以毫米（mm）为单位。", 1);
    pen.Text({X - 149, Y + 105 - 6.66 + 1}, 3.5, "2.顶板底面及底板顶面短钢筋，均应伸入斜角内与钢筋捆固。", 1);
    if (designKeptShort)
        pen.Text({X - 149, Y + 105 - 2 * 6.66 + 1}, 3.5, std::string("3.") + zum::design::kDesignShortKeptNote, 1);
}
