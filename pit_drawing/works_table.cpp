// The works quantity table "工程数量表": steel by grade, concrete, cushion and
// lubrication layers, back piles, retaining boards, excavation, backfill,
// the back beam's steel plate, guide piers and tie bars of the working pit.
#include <algorithm>
#include <cmath>
#include <string>

#include "pit_drawing/draw_grp.h"
#include "pit_drawing/draw_table.h"
#include "pit_drawing/sheet_texts.h"
#include "platform/format.h"

namespace texts = zum::pit_drawing::texts;

void CDrawGrp::mfvDrawTblGch(double x, double y, const char* layer, double textHeight) {
    CDrawTable table;
    table.mfvSetLineColor(83);
    table.mfvSetLayer(layer);
    table.mfvSetTextHeight(textHeight);
    table.mfvSetOrigin(x, y);
    mfvDrawTblGch_Head(table);
    mfvDrawTblGch_Content(table);
    table.mfvDrawTitle(texts::kWorksTableTitle);
    table.mfvDrawGrid(0);
    table.mfvDrawText();
}

void CDrawGrp::mfvDrawTblGch_Head(CDrawTable& table) {
    table.mfvSetSize({12, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, {20, 80, 20, 30});
    for (int c = 0; c < 4; ++c) table.mfvSetCellText(0, c, 1, 1, texts::kWorksTableHeadings[c]);
}

void CDrawGrp::mfvDrawTblGch_Content(CDrawTable& table) {
    using platform::StrFormat;
    const double width = mfdCalcDbWidth(), length = mfdCalcDbLong();
    const double s = std::sin(a1), t = std::fabs(std::tan(a1));
    double lastBay = 0, secondLastBay = 0;
    const int transverse = mfnCalcHlNum(lastBay, secondLastBay);
    const int longitudinal = mfnCalcZlNum();
    const bool large = t1 == 1;

    // Anchor beams 0.5 by 0.5 and the 0.2 m plate; the back beam's section
    // over the plate width; the plate with its skew triangles.
    const double c15 = 0.25 * (transverse * width / s + longitudinal * length) + 0.2 * length * width;
    const double c30 = (large ? 2.4 : 0.98) * width;
    double triangles = 0;
    for (const double share : mfvSpanShares()) triangles += share * share / 2 / t;
    const double plateArea = triangles + length * width;
    // The boards cover the pile above the back beam, which stands 1.3 or
    // 0.7 above the plate top; a pile no higher than the beam needs none.
    const double boards = (width + width / t) * std::max(0.0, y1 - (large ? 1.3 : 0.7));
    // The pit: a frustum from the plate up to the existing ground, plus the
    // corner term; the jacking cut: the box's height over its travel.
    const double depth = h1 - h3 + d1 + d2 + d3 + h4;
    const double bottomArea = length * width;
    const double topArea = (length + depth * m1 / s) * (width + 2 * depth);
    const double corner = length * width / 2 / n1 / t;
    const double pit = ((bottomArea + topArea + std::sqrt(bottomArea * topArea)) / 3 + corner) * depth;
    const double box = d2 + h4 + d3;
    // Each side wall travels with its own tail wall.
    const double jacking = box * (((w1 + w2 + w3) / s + w12) * 2 + w11 + RightTail() + box * m1 * 2 / s) / 2;
    const double steelPlate = (large ? 204.1 : 109.9) * width;

    const std::string quantities[11] = {
        StrFormat("%.1lf / %.1lf", m_dSteelI, m_dSteelII),
        StrFormat("%.0lf / %.0lf", c15, c30),
        StrFormat("%.0lf", 0.1 * plateArea),
        StrFormat("%.0lf", plateArea),
        texts::kToBeDecided,
        StrFormat("%.0lf", boards),
        StrFormat("%.0lf / %.0lf", pit, jacking),
        texts::kToBeDecided,
        StrFormat("%.0lf", steelPlate),
        "10",
        texts::kToBeDecided,
    };
    for (int r = 1; r <= 11; ++r) {
        const texts::WorksRow& row = texts::kWorksRows[r - 1];
        table.mfvSetCellText(r, 0, 1, 1, StrFormat("%d", r));
        table.mfvSetCellText(r, 1, 1, 1, r == 5 ? StrFormat(row.item, y1 + y2) : std::string(row.item));
        if (row.unit) {
            table.mfvSetCellText(r, 2, 1, 1, row.unit);
        } else {
            double cx = 0, cy = 0;
            table.mfvGetCellCenter(r, 2, cx, cy);
            mfvDrawPowTxt(cx, cy, 2.5, "m", row.power == 3 ? "3" : "2", 1, "vosTblgj");
        }
        table.mfvSetCellText(r, 3, 1, 1, quantities[r - 1]);
    }
}
