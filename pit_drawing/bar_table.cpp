// The bar quantity table "钢筋数量表": the eight bar marks of the working pit
// with diameter, shape, length per bar, number and total length, and a total
// line of lengths and weights per diameter. The weights go on to the works
// quantity table through m_dSteelI and m_dSteelII.
#include <cmath>
#include <string>

#include "core/checked_number.h"
#include "pit_drawing/draw_grp.h"
#include "pit_drawing/draw_table.h"
#include "pit_drawing/sheet_texts.h"
#include "platform/format.h"

namespace texts = zum::pit_drawing::texts;

namespace {
// kg per metre of bar.
const double kWeightPhi10 = 0.6165;
const double kWeightPhi16 = 1.57824;
}  // namespace

void CDrawGrp::mfvDrawTblGj(double x, double y, const char* layer, double textHeight) {
    CDrawTable table;
    table.mfvSetLineColor(83);
    table.mfvSetLayer(layer);
    table.mfvSetTextHeight(textHeight);
    table.mfvSetOrigin(x, y);
    mfvDrawTblGj_Head(table);
    mfvDrawTblGj_Content(table);
    table.mfvDrawTitle(texts::kBarTableTitle);
    table.mfvDrawGrid(0);
    table.mfvDrawText();
}

void CDrawGrp::mfvDrawTblGj_Head(CDrawTable& table) {
    table.mfvSetSize({12, 10, 10, 10, 10, 10, 10, 10, 10, 10}, {15, 15, 50, 20, 20, 20});
    for (int c = 0; c < 6; ++c) table.mfvSetCellText(0, c, 1, 1, texts::kBarTableHeadings[c]);
}

void CDrawGrp::mfvDrawTblGj_Content(CDrawTable& table) {
    const double width = mfdCalcDbWidth(), length = mfdCalcDbLong();
    const double s = std::sin(a1), t = std::fabs(std::tan(a1));
    double lastBay = 0, secondLastBay = 0;
    const int transverse = mfnCalcHlNum(lastBay, secondLastBay);
    const int longitudinal = mfnCalcZlNum();
    // Bars at 200 mm over the plate's length and width, 60 mm of cover in all.
    const int alongLength = BoundedInt(5 * (length - 0.06), -kMaxPatternSteps, kMaxPatternSteps);
    const int alongWidth = BoundedInt(5 * (width - 0.06), -kMaxPatternSteps, kMaxPatternSteps);
    const bool large = t1 == 1;

    double totalI = 0, totalII = 0;
    auto row = [&](int r, const char* diameter) {
        table.mfvSetCellText(r, 0, 1, 1, platform::StrFormat("N%d", r));
        table.mfvSetCellText(r, 1, 1, 1, diameter);
    };
    // A straight bar with a hook allowance at each end.
    auto hooked = [&](int r, const char* diameter, double straight, double hook, int count, double& sum) {
        row(r, diameter);
        double cx = 0, cy = 0;
        table.mfvGetCellCenter(r, 2, cx, cy);
        mfvDrawGjSy(cx, cy, straight, hook);
        const double each = straight + 2 * hook;
        const double total = count * each / 1000;
        table.mfvSetCellText(r, 3, 1, 1, platform::StrFormat("%.0lf", each));
        table.mfvSetCellText(r, 4, 1, 1, platform::StrFormat("%d", count));
        table.mfvSetCellText(r, 5, 1, 1, platform::StrFormat("%.2lf", total));
        sum += total;
    };

    hooked(1, "φ10", (width - 0.06) / s * 1000, 43, 7 * transverse + alongLength + 1, totalI);
    hooked(2, "φ10", (length - 0.06) * 1000, 43, 7 * longitudinal + alongWidth + 1, totalI);
    {
        // N3, the anchor beams' stirrup, has its shape in the beam detail.
        const int count = alongLength * longitudinal + alongWidth * transverse;
        row(3, "φ10");
        table.mfvSetCellText(3, 2, 1, 1, "见大样");
        table.mfvSetCellText(3, 3, 1, 1, "1846");
        table.mfvSetCellText(3, 4, 1, 1, platform::StrFormat("%d", count));
        const double total = count * 1846.0 / 1000;
        table.mfvSetCellText(3, 5, 1, 1, platform::StrFormat("%.2lf", total));
        totalI += total;
    }
    hooked(4, "φ10", large ? 1140 : 640, 43, (large ? 11 : 8) * (alongWidth + 1), totalI);
    hooked(5, "Φ16", (width / n1 - 0.06) * 1000, 68, (large ? 22 : 16) * n1, totalII);
    hooked(6, "Φ16", large ? 1940 : 1340, 68, 2 * (alongWidth + 1), totalII);

    // N7 and N8 of the corner blocks: in each of the n1 blocks U bars whose
    // lengths fall evenly from R to S, so that a bar is (R + S) / 2 long on
    // average, plus its two hooks.
    struct Fan {
        int r;
        double longest, shortest, bars, step;
        const char* rangeFormat;
        const char* countFormat;
    };
    const double share = width / n1;
    const Fan fans[] = {
        {7, (share + 0.75) * 1000, (t * m_dN7Span + 0.5) * 1000, 1 + std::trunc(5 * share / t), 200 * t,
         "%.0lf ~ %.2lf", "n=%.0lf △＝%.0lf"},
        {8, ((share - 0.05) / t + 0.135) * 1000, (n1 * m_dN8Span / width + 0.135) * 1000, 1 + std::trunc(5 * share),
         200 / t, "%.0lf ~ %.0lf", "n=%.0lf △＝%.2lf"},
    };
    for (const Fan& fan : fans) {
        row(fan.r, "φ10");
        if (!mfbHasCornerBlock()) {
            table.mfvSetCellText(fan.r, 2, 1, 1, texts::kNoCornerBlock);
            table.mfvSetCellText(fan.r, 3, 1, 1, "-");
            table.mfvSetCellText(fan.r, 4, 1, 1, "0");
            table.mfvSetCellText(fan.r, 5, 1, 1, "0.00");
            continue;
        }
        double cx = 0, cy = 0;
        table.mfvGetCellCenter(fan.r, 2, cx, cy);
        mfvDrawGjSy(cx, cy, fan.longest, 43, platform::StrFormat(fan.rangeFormat, fan.longest, fan.shortest).c_str(),
                    platform::StrFormat(fan.countFormat, fan.bars, fan.step).c_str());
        const double each = (fan.longest + fan.shortest) / 2 + 2 * 43;
        const int count = BoundedInt(fan.bars, -kMaxPatternSteps, kMaxPatternSteps) * n1;
        const double total = count * each / 1000;
        table.mfvSetCellText(fan.r, 3, 1, 1, platform::StrFormat("%.0lf", each));
        table.mfvSetCellText(fan.r, 4, 1, 1, platform::StrFormat("%d", count));
        table.mfvSetCellText(fan.r, 5, 1, 1, platform::StrFormat("%.2lf", total));
        totalI += total;
    }

    m_dSteelI = totalI * kWeightPhi10;
    m_dSteelII = totalII * kWeightPhi16;
    table.mfvSetCellText(9, 0, 1, 6,
                         platform::StrFormat(texts::kBarTableTotal, totalI, m_dSteelI, totalII, m_dSteelII));
}
