// The bar quantity table "钢筋数量表": the eight bar marks of the working pit
// with diameter, shape, length per bar, number and total length, and a total
// line of lengths and weights per diameter. The weights go on to the works
// quantity table through m_dSteelI and m_dSteelII.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
    // A row per bar mark, N5 one row per back-beam piece width; N7 and N8
    // only where the skew leaves corner blocks (a bar that does not exist
    // has no row); and the total line.
    std::vector<double> rows((mfbHasCornerBlock() ? 9 : 7) + mfvBeamPieces().size(), 10);
    rows[0] = 12;
    table.mfvSetSize(rows, {15, 15, 50, 20, 20, 20});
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
    // Table rows of marks N1 to N8: N5 takes one row per back-beam piece
    // width, and the marks after it move down.
    const std::vector<std::pair<double, int>> pieces = mfvBeamPieces();
    const int n5Rows = static_cast<int>(pieces.size());
    auto rowOf = [&](int mark) { return mark <= 5 ? mark : mark + n5Rows - 1; };
    auto label = [&](int mark, const char* diameter, int span = 1) {
        table.mfvSetCellText(rowOf(mark), 0, span, 1, platform::StrFormat("N%d", mark));
        table.mfvSetCellText(rowOf(mark), 1, span, 1, diameter);
    };
    auto row = [&](int mark, const char* diameter) {
        label(mark, diameter);
        return rowOf(mark);
    };
    // A straight bar with a hook allowance at each end, in table row r.
    auto bar = [&](int r, double straight, double hook, int count, double& sum) {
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
    auto hooked = [&](int mark, const char* diameter, double straight, double hook, int count, double& sum) {
        bar(row(mark, diameter), straight, hook, count, sum);
    };

    hooked(1, "φ10", (width - 0.06) / s * 1000, 43, 7 * transverse + alongLength + 1, totalI);
    hooked(2, "φ10", (length - 0.06) * 1000, 43, 7 * longitudinal + alongWidth + 1, totalI);
    {
        // N3, the anchor beams' stirrup, has its shape in the beam detail.
        const int count = alongLength * longitudinal + alongWidth * transverse;
        const int r = row(3, "φ10");
        table.mfvSetCellText(r, 2, 1, 1, "见大样");
        table.mfvSetCellText(r, 3, 1, 1, "1846");
        table.mfvSetCellText(r, 4, 1, 1, platform::StrFormat("%d", count));
        const double total = count * 1846.0 / 1000;
        table.mfvSetCellText(r, 5, 1, 1, platform::StrFormat("%.2lf", total));
        totalI += total;
    }
    hooked(4, "φ10", large ? 1140 : 640, 43, (large ? 11 : 8) * (alongWidth + 1), totalI);
    // N5 runs along each back-beam piece, as wide as its span's share of
    // the plate less the cover at both ends.
    label(5, "Φ16", n5Rows);
    for (int i = 0; i < n5Rows; ++i)
        bar(rowOf(5) + i, (pieces[i].first - 0.06) * 1000, 68, (large ? 22 : 16) * pieces[i].second, totalII);
    hooked(6, "Φ16", large ? 1940 : 1340, 68, 2 * (alongWidth + 1), totalII);

    // N7 and N8 of the corner blocks: in each block U bars whose lengths
    // fall evenly from R to S, so that a bar is (R + S) / 2 long on average,
    // plus its two hooks. Each span has a block of its own share of the
    // plate; the sketch shows the widest, which the detail draws, and with
    // blocks of unequal widths the length cell gives the mean of all bars.
    struct Fan {
        double longest, shortest, bars, step;
    };
    const std::vector<double> shares = mfvSpanShares();
    const double widest = *std::max_element(shares.begin(), shares.end());
    // The scratch value of the detail for a block it does not draw: the
    // last N7 bar's distance from the acute corner, as the detail measures it.
    auto n7Span = [&](double share) {
        if (share == widest) return m_dN7Span;
        const double k = share / t;
        const int bars = 1 + BoundedInt(5 * (k - 0.05), 0, kMaxPatternSteps);
        return std::fabs(k + 0.35 - 0.2 * bars) * m_dXFactor1 / (100 * m_dScale1);
    };
    auto fanOf = [&](int mark, double share) {
        if (mark == 7)
            return Fan{(share + 0.75) * 1000, (t * n7Span(share) + 0.5) * 1000, 1 + std::trunc(5 * share / t), 200 * t};
        return Fan{((share - 0.05) / t + 0.135) * 1000, (m_dN8Span / share + 0.135) * 1000, 1 + std::trunc(5 * share),
                   200 / t};
    };
    // A (nearly) square crossing leaves no corner block: no N7 or N8 bar.
    const bool corner = mfbHasCornerBlock();
    for (const int mark : {7, 8}) {
        if (!corner) break;
        const int r = row(mark, "φ10");
        const Fan shown = fanOf(mark, widest);
        double cx = 0, cy = 0;
        table.mfvGetCellCenter(r, 2, cx, cy);
        const char* const rangeFormat = mark == 7 ? "%.0lf ~ %.2lf" : "%.0lf ~ %.0lf";
        const char* const countFormat = mark == 7 ? "n=%.0lf △＝%.0lf" : "n=%.0lf △＝%.2lf";
        mfvDrawGjSy(cx, cy, shown.longest, 43, platform::StrFormat(rangeFormat, shown.longest, shown.shortest).c_str(),
                    platform::StrFormat(countFormat, shown.bars, shown.step).c_str());
        // Blocks of one width at a time: equal spans are n1 blocks of W / n1.
        int count = 0;
        double length = 0;
        for (size_t i = 0; i < shares.size();) {
            size_t same = i + 1;
            while (same < shares.size() && shares[same] == shares[i]) ++same;
            if (mfbHasCornerBlock(shares[i])) {
                const Fan fan = fanOf(mark, shares[i]);
                const int bars = BoundedInt(fan.bars, -kMaxPatternSteps, kMaxPatternSteps) * static_cast<int>(same - i);
                count += bars;
                length += bars * ((fan.longest + fan.shortest) / 2 + 2 * 43);
            }
            i = same;
        }
        const double each = count > 0 ? length / count : 0;
        const double total = length / 1000;
        table.mfvSetCellText(r, 3, 1, 1, platform::StrFormat("%.0lf", each));
        table.mfvSetCellText(r, 4, 1, 1, platform::StrFormat("%d", count));
        table.mfvSetCellText(r, 5, 1, 1, platform::StrFormat("%.2lf", total));
        totalI += total;
    }

    m_dSteelI = totalI * kWeightPhi10;
    m_dSteelII = totalII * kWeightPhi16;
    table.mfvSetCellText(rowOf(corner ? 8 : 6) + 1, 0, 1, 6,
                         platform::StrFormat(texts::kBarTableTotal, totalI, m_dSteelI, totalII, m_dSteelII));
}
