// The single-bar sheet of the three-span frame: every bar of the schedule
// but the ties drawn by itself at the structure's size, in the rows the
// bar-rack step laid out ("3GYB.NST"), from the left outer wall to the
// centre line where the bar is symmetric. The auxiliary bars of the design
// follow under the numbers N28, N29 and so on; the numbers that G30, G31,
// G35 and G36 received go to the section step (m_shownMiddleWallAux3,
// "3N30.NST"). The sheet's title and the dash-dot centre line of the half
// bars close the step.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/dxf_entry_points.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/three_span/aux_bar_words.h"

using zum::rebar_drawing::BarRow;
using zum::rebar_drawing::BarRowOf;

using zum::core::kBulgeEighthArc;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;

namespace {

using platform::StrFormat;
using Drawing = void (CRebarDrawing::*)(const BarRow&);

struct DetailOfMark {
    const char* mark;
    Drawing draw;
};
const DetailOfMark kDetails[] = {
    {" N1", &CRebarDrawing::DrawBarDetail3_N1N2},     {" N2", &CRebarDrawing::DrawBarDetail3_N1N2},
    {" N3", &CRebarDrawing::DrawBarDetail3_N3},       {" N4", &CRebarDrawing::DrawBarDetail3_N4},
    {" N5", &CRebarDrawing::DrawBarDetail3_N5},       {" N6", &CRebarDrawing::DrawBarDetail3_N6},
    {" N7", &CRebarDrawing::DrawBarDetail3_N7},       {" N8", &CRebarDrawing::DrawBarDetail3_N8N9},
    {" N9", &CRebarDrawing::DrawBarDetail3_N8N9},     {"N91", &CRebarDrawing::DrawBarDetail3_N91},
    {"N10", &CRebarDrawing::DrawBarDetail3_N10},      {"N11", &CRebarDrawing::DrawBarDetail3_N11},
    {"N12", &CRebarDrawing::DrawBarDetail3_N12},      {"N13", &CRebarDrawing::DrawBarDetail3_N13to17},
    {"N14", &CRebarDrawing::DrawBarDetail3_N13to17},  {"N15", &CRebarDrawing::DrawBarDetail3_N13to17},
    {"N16", &CRebarDrawing::DrawBarDetail3_N13to17},  {"N17", &CRebarDrawing::DrawBarDetail3_N13to17},
    {"N18", &CRebarDrawing::DrawBarDetail3_N18to20},  {"N19", &CRebarDrawing::DrawBarDetail3_N18to20},
    {"N20", &CRebarDrawing::DrawBarDetail3_N18to20},  {"N25", &CRebarDrawing::DrawBarDetail3_N25to27},
    {"N26", &CRebarDrawing::DrawBarDetail3_N25to27},  {"N27", &CRebarDrawing::DrawBarDetail3_N25to27},
    {"G28", &CRebarDrawing::DrawBarDetail3_G28},      {"G29", &CRebarDrawing::DrawBarDetail3_G29G32G34G37},
    {"G30", &CRebarDrawing::DrawBarDetail3_G30G31},   {"G31", &CRebarDrawing::DrawBarDetail3_G30G31},
    {"G32", &CRebarDrawing::DrawBarDetail3_G29G32G34G37}, {"G33", &CRebarDrawing::DrawBarDetail3_G33},
    {"G34", &CRebarDrawing::DrawBarDetail3_G29G32G34G37}, {"G35", &CRebarDrawing::DrawBarDetail3_G35G36},
    {"G36", &CRebarDrawing::DrawBarDetail3_G35G36},   {"G37", &CRebarDrawing::DrawBarDetail3_G29G32G34G37},
    {"G38", &CRebarDrawing::DrawBarDetail3_G38to41},  {"G39", &CRebarDrawing::DrawBarDetail3_G38to41},
    {"G40", &CRebarDrawing::DrawBarDetail3_G38to41},  {"G41", &CRebarDrawing::DrawBarDetail3_G38to41},
    {"G42", &CRebarDrawing::DrawBarDetail3_G42to45},  {"G43", &CRebarDrawing::DrawBarDetail3_G42to45},
    {"G44", &CRebarDrawing::DrawBarDetail3_G42to45},  {"G45", &CRebarDrawing::DrawBarDetail3_G42to45},
};

// The drawing of a mark; none for the ties N21 to N24.
Drawing DetailOf(const std::string& mark) {
    for (const DetailOfMark& d : kDetails)
        if (mark == d.mark) return d.draw;
    return nullptr;
}

}  // namespace

void CRebarDrawing::DrawFrameBars3() {
    const double u = m_scale;
    std::array<double, 31>& v = m_barSheetLayout;
    if (!TakeSheetLayout3(v)) return;
    // The bars run from the outer wall's vertical bars to the centre line:
    // columns 100 units right of the sheet's edge, or as much further right
    // as the loop N9' left of them stands right of its place.
    const double column = 100 * u + WallLoopX3() - 60 * u;
    m_sheetWidth = column + m_wallBarOffset;
    m_middleWallAxisX = column + m_L1;
    m_centreLineX = column + 0.5 * m_L;
    m_sheetHeight = v[3];
    m_bendBulge = kBulgeEighthArc;

    {
        const ValueRange r = read_ranges::kAuxReach3;
        if (!TakeWorkValues("3G30.NST", {{{m_g30EdgeReach, r},
                                        {m_g30MiddleReach, r},
                                        {m_g31EdgeReach, r},
                                        {m_g31MiddleReach, r},
                                        {m_g35EdgeReach, r},
                                        {m_bottomMiddleReach, r},
                                        {m_g36Reach, r}}}))
            return;
    }

    m_layer = "C";
    m_textHeight = 2.5 * u;
    // A schedule row as its drawing takes it, with its bend radius and the
    // radius' text.
    auto load = [this](const BarScheduleRow& row) {
        const BarRow bar = BarRowOf(row);
        m_bendRadius = 12 * bar.diameter;
        m_bendRadiusText = StrFormat("%.0lf", m_bendRadius);
        return bar;
    };
    // The main bars in schedule order: some drawings use a place an
    // earlier one worked out.
    for (int i = 0; i < 28 && i < m_rowCount; ++i) {
        const Drawing draw = DetailOf(m_schedule[i].mark);
        if (!draw) continue;
        (this->*draw)(load(m_schedule[i]));
    }

    // The chosen auxiliary bars, in the order of the file.
    std::string shownG30 = "G30", shownG31 = "G31", shownG35 = "G35", shownG36 = "G36";
    std::vector<std::string> words;
    AuxBarWords(words);
    for (size_t k = 0; k < words.size(); ++k) {
        const int n = AuxBarMarkNumber(words[k]);
        m_auxBarNumber = n;
        m_shownMark = StrFormat("N%d", 28 + static_cast<int>(k));
        if (n == 30) shownG30 = m_shownMark;
        if (n == 31) shownG31 = m_shownMark;
        if (n == 35) shownG35 = m_shownMark;
        if (n == 36) shownG36 = m_shownMark;
        // A word that names no auxiliary row of this schedule draws nothing.
        if (n < kFirstAuxMark3 || n > kLastAuxMark3 || n >= m_rowCount) continue;
        const BarRow bar = load(m_schedule[n]);
        m_textHeight = 2.5 * u;
        const Drawing draw = DetailOf(bar.mark);
        if (draw) (this->*draw)(bar);
    }
    m_fileName = "3N30.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(m_file, "%s,%s,%s,%s", shownG30.c_str(), shownG31.c_str(), shownG35.c_str(), shownG36.c_str());
    if (!CloseWorkFile()) return;
    m_shownMiddleWallAux3 = {shownG30, shownG31, shownG35, shownG36};

    // The sheet's title with its double underline.
    const double L = m_L;
    m_plineWidth = 0.7 * u;
    // The first row stands 48 units under the top of a sheet of 594 units,
    // or as much higher as the sheet grew for a large drawing.
    DrawFrameBarsCaption(0.25 * L, 0.7 * u, v[3] - (594 - 48) * u);

    // The centre line, dash-dot, from below the lowest half bar (G37, G32 or
    // the auxiliary bars' top) to above N1: dashes of equal length with a
    // dot in each gap, as many periods of about 25 units as fit. It starts
    // no lower than the sheet's inner border.
    const double x = m_centreLineX;
    const double y0 =
        std::max(v[20] > 0 ? v[20] - 5 * u : v[15] > 0 ? v[15] - 5 * u : v[1] - 5 * u, 10 * u);
    const double Ls = v[3] + 5 * u - y0;
    const double n = Ls / (25 * u);
    const double dash = (Ls + 5 * u) / n - 5 * u;
    double y = y0;
    for (int i = 1; i <= CountOf(n); ++i) {
        WriteLine(x, y, x, y + dash, "X", Code(Colour::White));
        if (i != n) WriteLine(x, y + dash + 2 * u, x, y + dash + 3 * u, "X", Code(Colour::White));
        y += dash + 5 * u;
    }
}
