// The auxiliary bars of the four-cell frame, rows 30 to 54 of the bar
// schedule (G29 to G53): the bars the engineer added section by section in
// the rebar design, bent and straight bars of both slabs and bars of the
// outer and middle walls. Every mark gets its row; a mark the design did
// not choose carries the row before over unchanged, and no later step reads it.
// The bend positions of the bent bars go to m_bendOffsets and "4G31.NST".
#include <cstdio>
#include <string>
#include <vector>

#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/aux_bar_count.h"
#include "rebar_drawing/common/bar_row_recorder.h"
#include "rebar_drawing/common/rebar_drawing.h"

using zum::core::BarHook;
using zum::core::Bend45Arc;
using zum::core::Bend45Setback;
using zum::core::Bend90Arc;
using zum::rebar_drawing::AuxBarCount;
using zum::rebar_drawing::BarRow;
using zum::rebar_drawing::BarRowRecorder;
using zum::rebar_drawing::RoundBar;

namespace {

// 1 / 0.707: the incline of a 45-degree bend over one layer depth.
constexpr double kIncline = 1.4144271570014144;

// How the racks left over after whole groups of four add bars: rule A one
// bar from two left-over racks on, rule B one bar for one or two, the
// listed count for three.
enum class Remainder { A, B };

}  // namespace

void CRebarDrawing::CalcAuxBars4(BarRowRecorder& rows) {
    // The listed counts: the whole number after the mark.
    std::array<double, 25> listed{};
    std::vector<std::string> words;
    if (AuxBarWords(words)) {
        for (const std::string& word : words) {
            const double count = AuxBarCount(word);
            for (int number = 29; number <= 53; ++number)
                if (word.substr(0, 3) == platform::StrFormat("G%d", number)) listed[number - 29] = count;
        }
    }

    const double G = m_rackGroups, r = m_rackRemainder;
    const double t1 = m_topLayerGap, t2 = m_bottomLayerGap;
    const double so = m_aOuter, si = m_aInner;
    const double tS = m_topBendSide, tE = m_topBendWall2Edge, tM = m_topBendWall2Mid, t3 = m_topBendWall3;
    const double bS = m_bottomBendSide, bW2 = m_bottomBendWall2, bW3 = m_bottomBendWall3;
    const double edge = m_edgeClearSpan, mid = m_midClearSpan, boss = m_bossExtent;

    m_fileName = "4G31.NST";
    const bool bends = m_file.Open(m_fileName, platform::TextFile::Mode::Write);

    // The shape of one bar; a chosen bar holds only the dimensions its rule
    // names.
    enum class Shape { CornerTop, CornerBottom, Straight, Bent };
    struct AuxBar {
        int number;
        double d;
        Shape shape;
        double value;   // the run of a straight or wall bar, or the bent bar's top run
        double factor;
        Remainder rule;
    };
    const double dTb = m_dAuxTopBent, dTs = m_dAuxTopStraight, dBb = m_dAuxBottomBent;
    const double dBs = m_dAuxBottomStraight, dOw = m_dAuxOuterWall, dMw = m_dAuxMiddleWall;
    const double wall = m_H - so - si;
    const double topWall = m_D1 + m_B2 + 300, bottomWall = m_B3 + m_D2 + 300;
    const AuxBar bars[] = {
        {29, dTb, Shape::CornerTop, 0, 2, Remainder::A},
        {30, dTs, Shape::Straight, edge - 2 * m_A1 + 700, 2, Remainder::B},
        {31, dTb, Shape::Bent, tM + tE, 2, Remainder::B},
        {32, dTb, Shape::Bent, (tM - t1) + (tE - t1), 2, Remainder::A},
        {33, dTs, Shape::Straight, mid - 2 * m_A2 + 700, 2, Remainder::B},
        {34, dTb, Shape::Bent, 2 * t3, 1, Remainder::A},
        {35, dTb, Shape::Bent, 2 * (t3 - t1), 1, Remainder::B},
        {36, dBb, Shape::CornerBottom, 0, 2, Remainder::B},
        {37, dBs, Shape::Straight, edge - 2 * boss + 700, 2, Remainder::B},
        {38, dBb, Shape::Bent, 2 * (bW2 + t2), 2, Remainder::B},
        {39, dBb, Shape::Bent, 2 * bW2, 2, Remainder::B},
        {40, dBs, Shape::Straight, mid - 2 * boss + 700, 2, Remainder::B},
        {41, dBb, Shape::Bent, 2 * (bW3 + t2), 1, Remainder::B},
        {42, dBb, Shape::Bent, 2 * bW3, 1, Remainder::B},
        {43, dOw, Shape::Straight, wall, 2, Remainder::B},
        {44, dOw, Shape::Straight, wall, 2, Remainder::A},
        {45, dMw, Shape::Straight, wall, 2, Remainder::B},
        {46, dMw, Shape::Straight, wall, 2, Remainder::A},
        {47, dMw, Shape::Straight, topWall, 2, Remainder::A},
        {48, dMw, Shape::Straight, topWall, 2, Remainder::B},
        {49, dMw, Shape::Straight, bottomWall, 2, Remainder::A},
        {50, dMw, Shape::Straight, bottomWall, 2, Remainder::B},
        {51, dMw, Shape::Straight, wall, 1, Remainder::B},
        {52, dMw, Shape::Straight, topWall, 1, Remainder::A},
        {53, dMw, Shape::Straight, bottomWall, 1, Remainder::A},
    };

    BarRow& row = rows.row;
    std::array<double, 12>& dims = row.dims;
    for (const AuxBar& bar : bars) {
        row.mark = platform::StrFormat("G%d", bar.number);
        const double c = listed[bar.number - 29];
        if (c != 0) {
            const double d = bar.d;
            rows.begin(row.mark, d);
            const bool bottom = bar.number >= 36;
            switch (bar.shape) {
                case Shape::CornerTop:
                case Shape::CornerBottom:
                    dims[0] = BarHook(d);
                    if (bar.shape == Shape::CornerTop) {
                        dims[1] = m_B1 + m_D1 + 850 - 12 * d;
                        dims[2] = tS + 600 - 12 * d;
                    } else {
                        dims[1] = m_B3 + m_D2 + 850 - 12 * d;
                        dims[2] = edge / 2 + bS - boss + 500 - 12 * d;
                    }
                    row.length = RoundBar(Bend90Arc(d)) + 2 * dims[0] + dims[2] + dims[1];
                    break;
                case Shape::Straight:
                    dims[0] = BarHook(d);
                    dims[1] = bar.value;
                    row.length = 2 * dims[0] + dims[1];
                    break;
                case Shape::Bent:
                    // No end hooks.
                    dims[1] = 15 * d;
                    dims[2] = (bottom ? t2 : t1) * kIncline - 2 * Bend45Setback(d);
                    dims[3] = bar.value;
                    row.length = 2 * (2 * Bend45Arc(d) + dims[2] + dims[1]) + dims[3];
                    break;
            }
            double e = 0;
            if (bar.rule == Remainder::A)
                e = r < 2 ? 0 : 1;
            else
                e = r == 0 ? 0 : r == 3 ? c : 1;
            row.count = bar.factor * (e + c * G);
            row.total = row.count * row.length * 0.001;
        }
        rows.add();

        if (!bends) continue;
        switch (bar.number) {
            case 31: std::fprintf(m_file, "%lf,%lf,", tE, tM); break;
            case 32: std::fprintf(m_file, "%lf,%lf,", tE - t1, tM - t1); break;
            case 34: std::fprintf(m_file, "%lf,", t3); break;
            case 35: std::fprintf(m_file, "%lf,", t3 - t1); break;
            case 38: std::fprintf(m_file, "%lf,", bW2 + t2); break;
            case 39: std::fprintf(m_file, "%lf,", bW2); break;
            case 41: std::fprintf(m_file, "%lf,", bW3 + t2); break;
            case 42: std::fprintf(m_file, "%lf", bW3); break;
            default: break;
        }
    }
    CloseWorkFile();
    m_bendOffsets = {tE, tM, tE - t1, tM - t1, t3, t3 - t1, bW2 + t2, bW2, bW3 + t2, bW3};
}
