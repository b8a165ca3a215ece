// The single-bar part of the two-unequal-span sheet ("钢筋及框架结构配筋图"):
// every bar shape of the schedule drawn at the structure's size, in seven
// rows under the sheet's top with the auxiliary bars stacked at the bottom.
// The step lays the rows out so that they share the height left beside the
// frame section, walks the schedule handing each row to the drawing of its
// mark, and passes the y under the rows to the section step ("2HYB.NST").
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "core/bar_mark.h"
#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"

using zum::rebar_drawing::BarRow;
using zum::rebar_drawing::BarRowOf;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::kScheduleRows;

namespace {

using Routine = void (CRebarDrawing::*)(const BarRow&);

// The drawing of every schedule mark that has one; the ties N20 to N23 have none.
const std::map<std::string, Routine>& MainRoutines() {
    static const std::map<std::string, Routine> routines = {
        {" N1", &CRebarDrawing::DrawBarDetail2U_N1},
        {" N2", &CRebarDrawing::DrawBarDetail2U_N2},
        {" N3", &CRebarDrawing::DrawBarDetail2U_N3},
        {" N4", &CRebarDrawing::DrawBarDetail2U_N4},
        {" N5", &CRebarDrawing::DrawBarDetail2U_N5},
        {" N6", &CRebarDrawing::DrawBarDetail2U_N6},
        {" N7", &CRebarDrawing::DrawBarDetail2U_N7},
        {" N8", &CRebarDrawing::DrawBarDetail2U_N8},
        {" N9", &CRebarDrawing::DrawBarDetail2U_N9},
        {"N10", &CRebarDrawing::DrawBarDetail2U_N10},
        {"N11", &CRebarDrawing::DrawBarDetail2U_N11x11},
        {"x11", &CRebarDrawing::DrawBarDetail2U_N11x11},
        {"N12", &CRebarDrawing::DrawBarDetail2U_N12to14x12to14},
        {"N13", &CRebarDrawing::DrawBarDetail2U_N12to14x12to14},
        {"N14", &CRebarDrawing::DrawBarDetail2U_N12to14x12to14},
        {"x12", &CRebarDrawing::DrawBarDetail2U_N12to14x12to14},
        {"x13", &CRebarDrawing::DrawBarDetail2U_N12to14x12to14},
        {"x14", &CRebarDrawing::DrawBarDetail2U_N12to14x12to14},
        {"N15", &CRebarDrawing::DrawBarDetail2U_N15x15},
        {"x15", &CRebarDrawing::DrawBarDetail2U_N15x15},
        {"N16", &CRebarDrawing::DrawBarDetail2U_N16to19x16to19},
        {"N17", &CRebarDrawing::DrawBarDetail2U_N16to19x16to19},
        {"N18", &CRebarDrawing::DrawBarDetail2U_N16to19x16to19},
        {"N19", &CRebarDrawing::DrawBarDetail2U_N16to19x16to19},
        {"x16", &CRebarDrawing::DrawBarDetail2U_N16to19x16to19},
        {"x17", &CRebarDrawing::DrawBarDetail2U_N16to19x16to19},
        {"x18", &CRebarDrawing::DrawBarDetail2U_N16to19x16to19},
        {"x19", &CRebarDrawing::DrawBarDetail2U_N16to19x16to19},
        {"N24", &CRebarDrawing::DrawBarDetail2U_N24to26},
        {"N25", &CRebarDrawing::DrawBarDetail2U_N24to26},
        {"N26", &CRebarDrawing::DrawBarDetail2U_N24to26},
    };
    return routines;
}

const std::map<std::string, Routine>& AuxRoutines() {
    static const std::map<std::string, Routine> routines = {
        {"G27", &CRebarDrawing::DrawBarDetail2U_G27},       {"G28", &CRebarDrawing::DrawBarDetail2U_G28},
        {"G29", &CRebarDrawing::DrawBarDetail2U_G29G30},    {"G30", &CRebarDrawing::DrawBarDetail2U_G29G30},
        {"G31", &CRebarDrawing::DrawBarDetail2U_G31G33G36}, {"G32", &CRebarDrawing::DrawBarDetail2U_G32},
        {"G33", &CRebarDrawing::DrawBarDetail2U_G31G33G36}, {"G34", &CRebarDrawing::DrawBarDetail2U_G34G35},
        {"G35", &CRebarDrawing::DrawBarDetail2U_G34G35},    {"G36", &CRebarDrawing::DrawBarDetail2U_G31G33G36},
        {"G37", &CRebarDrawing::DrawBarDetail2U_G37},       {"G38", &CRebarDrawing::DrawBarDetail2U_G38to41},
        {"G39", &CRebarDrawing::DrawBarDetail2U_G38to41},   {"G40", &CRebarDrawing::DrawBarDetail2U_G38to41},
        {"G41", &CRebarDrawing::DrawBarDetail2U_G38to41},
    };
    return routines;
}

// The main bars are rows 0 to 34 of the schedule.
constexpr int kMainRows = 35;

}  // namespace

void CRebarDrawing::DrawFrameBars2U() {
    const double u = m_scale;
    const double L = m_L;
    m_leftClearSpan = m_L1 - m_H1 - m_H2 / 2;
    m_rightClearSpan = m_L2 - m_H3 - m_H2 / 2;

    // The bar axes of the bar computation.
    if (!TakeFrameAxes()) return;
    // The frame's left outer face stands at 100 units; straight bars end at
    // the wall bars' axes.
    m_barLeftX = 100 * u + m_aWall;
    m_sheetHeight = 650 * u + FrameBarsRaise2U();
    LayoutFrameBars2U();

    m_layer = "C";
    m_barRightX = 100 * u + L - m_aWall;
    m_frameMidX = 100 * u + L / 2;
    m_plineWidth = 0.6 * u;
    m_textHeight = 2.5 * u;

    // Schedule row i as its drawing takes it, with the bend radius and its text.
    auto load = [this, u](int i, bool auxiliary) {
        const BarRow bar = BarRowOf(m_schedule[i]);
        m_bendRadius = 12 * bar.diameter;
        m_bendRadiusText = platform::StrFormat("%.0lf", m_bendRadius);
        if (auxiliary) m_textHeight = 2.5 * u;
        return bar;
    };

    for (int i = 0; i < std::min(kMainRows, m_rowCount); ++i) {
        const BarRow bar = load(i, false);
        const auto routine = MainRoutines().find(bar.mark);
        if (routine != MainRoutines().end()) (this->*routine->second)(bar);
    }

    // The auxiliary bars in the order of the file, shown as N27, N28, ...
    std::vector<std::string> tokens;
    if (AuxBarWords(tokens)) {
        int k = 27;
        for (const std::string& token : tokens) {
            int nn = 0;
            if (!AuxListMarkNumber(token, nn)) continue;   // the list's reader admits no such word
            m_shownMark = platform::StrFormat("N%d", k++);
            const int row = nn + 8;
            if (row < 0 || row >= kScheduleRows) continue;
            const BarRow bar = load(row, true);
            const auto routine = AuxRoutines().find(bar.mark);
            if (routine != AuxRoutines().end()) (this->*routine->second)(bar);
        }
    }

    // The sheet title with its underline.
    const double xL = m_barLeftX, Y0 = m_barSheet2U.rowY[0];
    m_textAngle = 0;
    m_textHeight = 7 * u;
    Text2At(L / 2 + xL - 40 * u, Y0 + 20 * u, "钢筋及框架结构配筋图");
    WritePolyline({{L / 2 + xL - 41 * u, Y0 + 18 * u}, {L / 2 + xL + 32.5 * u, Y0 + 18 * u}}, Code(PolylineFlag::Open),
                  m_plineWidth, "C", Code(Colour::ByLayer));
    WriteLine(L / 2 + xL + 30.5 * u, Y0 + 16 * u, L / 2 + xL - 39 * u, Y0 + 16 * u, "X", Code(Colour::White));
}

namespace {

// The heights the single-bar sheet stacks from its top down: the seven
// rows (h[1] to h[6]; T with the 60 units over the first, and with row 4's
// drop where the rows are laid with it counted), and the
// auxiliary-bar stack at the bottom (W) with its count of drawings (n);
// with the frame section (100 units + H) they share the sheet's height,
// n + 8 gaps between them.
struct RowStack2U {
    std::array<double, 7> h{};
    double T = 0, W = 0, n = 0;
    bool fitsAsDrawn = true;   // the sheet of 650 units holds the rows
    double raise = 0;          // how much taller the sheet is made
};

RowStack2U RowStack(const CRebarDrawing& w) {
    const double u = w.m_scale;
    const double D1 = w.m_D1, D2 = w.m_D2, B1 = w.m_B1, B3 = w.m_B3;
    auto p = [&w](int mark) { return w.AuxBarPresent(mark) ? 1.0 : 0.0; };
    RowStack2U r;

    // Heights of the auxiliary-bar drawings.
    const double a27 = (11 * u + B1 + D1 + 250) * p(27), a32 = (11 * u + B3 + D2 + 250) * p(32);
    const double a29 = (16 * u + D1) * p(29), a30 = (14 * u + D1) * p(30);
    const double a34 = (14 * u + D2) * p(34), a35 = (16 * u + D2) * p(35);
    const double a28 = 11 * u * p(28), a31 = 11 * u * p(31), a33 = 11 * u * p(33), a36 = 11 * u * p(36);
    const double a38 = (11 * u + B1 + D1 + 500) * p(38) * p(40);
    const double a39 = (11 * u + B3 + D2 + 500) * p(39) * p(41);
    const double aU = a39 > a38 ? a39 : a38;

    // The tallest of three stacks decides the room the auxiliary bars take
    // at the bottom; a stack replaces the one before only when taller.
    const double s1 = std::max(a27 + a32, aU);
    const double c1 = p(27) + p(32);
    const double s2 = a31 + a29 + a36 + a35 + a34 + a30;
    const double c2 = p(29) + p(30) + p(31) + p(34) + p(35) + p(36);
    const double s3 = a29 + a28 + a35 + a33 + a34 + a30;
    const double c3 = p(28) + p(29) + p(30) + p(33) + p(34) + p(35);
    double W = s2, n = c2;
    if (s1 > W) {
        W = s1;
        n = c1;
    }
    if (s3 > W) {
        W = s3;
        n = c3;
    }
    r.W = W + 12 * u;
    r.n = n;

    auto& h = r.h;
    // The corner bars N11 and x11 and the fillet bar N9 stand between rows
    // 0 and 1, each about as high as its leg (N9 as its height): the room
    // takes the tallest with 5 units over and under it.
    const CRebarDrawing::HaunchBars2U& hb = w.m_haunchBars2U;
    const double between = std::max({hb.n11Leg, hb.x11Leg, hb.n9Height}) + 10 * u;
    h[1] = std::max(18 * u + B1 + D1 + 500, between);
    h[2] = 14 * u + D1;
    h[3] = 14 * u + D1;
    h[4] = D2 - u;
    h[5] = 15 * u + D2;
    h[6] = 26 * u + B3 + D2 + 500;
    r.T = 60 * u + h[1] + h[2] + h[3] + h[4] + h[5] + h[6];
    // The sheet of 650 units shares its height among the rows as if row 4
    // did not stand a bottom slab's thickness lower still, which the room
    // under the frame section takes up. That holds while no gap is below
    // none and the section keeps 65 units under it for its dimensions (55)
    // and the inner border (10); otherwise the rows are laid with that drop
    // counted, 5 units apart, on a sheet made as much taller as they need.
    const double g = (650 * u - r.T - (100 * u + w.m_H) - r.W) / (n + 8);
    r.fitsAsDrawn = g >= 0 && 63 * u + r.W + g - D2 >= 65 * u;
    if (!r.fitsAsDrawn) {
        r.T += D2;
        r.raise = std::max(0.0, r.T + 100 * u + w.m_H + r.W + (n + 8) * 5 * u - 650 * u);
    }
    return r;
}

}  // namespace

double CRebarDrawing::FrameBarsRaise2U() const { return RowStack(*this).raise; }

void CRebarDrawing::LayoutFrameBars2U() {
    BarSheetLayout2U& sheet = m_barSheet2U;
    const double u = m_scale;
    const double H = m_H, D1 = m_D1, D2 = m_D2;
    auto p = [this](int mark) { return AuxBarPresent(mark) ? 1.0 : 0.0; };
    const RowStack2U stack = RowStack(*this);
    const double W = stack.W, n = stack.n;
    const double a29 = (16 * u + D1) * p(29), a30 = (14 * u + D1) * p(30);
    const double a34 = (14 * u + D2) * p(34), a35 = (16 * u + D2) * p(35);

    // The rows share what the frame section (100 units + H) and the stack
    // leave of the sheet's height.
    const auto& h = stack.h;
    sheet.rowHeight = h;
    const double T = stack.T;
    const double g = (m_sheetHeight - T - (100 * u + H) - W) / (n + 8);
    sheet.gap = g;
    sheet.n12Texts.clear();
    sheet.n10SlopeValue = sheet.n10Mark = {0, 0, 0, 0, 0};
    auto& Y = sheet.rowY;
    Y[0] = m_sheetHeight - 60 * u;
    Y[1] = Y[0] - h[1] - g;
    Y[2] = Y[1] - h[2] - g;
    Y[3] = Y[2] - h[3] - g;
    Y[4] = Y[3] - h[4] - D2 - g;
    Y[5] = Y[4] - h[5] - g;
    Y[6] = Y[5] - h[6] - g;
    sheet.bottomY = Y[6] - 37 * u - g;

    // The auxiliary-bar stack: the top-slab bars from its top down, the
    // bottom-slab bars from the sheet's bottom up.
    const double top = W + n * g;
    if (p(27)) sheet.g27Y = top;
    if (p(29)) sheet.g29Y = top - D1;
    if (p(30)) sheet.g30Y = top - a29 - D1 - p(29) * g;
    const double straightTop = top - a29 - p(29) * g - a30 - p(30) * g;
    if (p(28)) sheet.g28Y = straightTop;
    if (p(31)) sheet.g31Y = straightTop;
    if (p(32)) sheet.g32Y = 22 * u + g;
    if (p(35)) sheet.g35Y = 22 * u + g + D2;
    if (p(34)) sheet.g34Y = (p(35) + 1) * g + 22 * u + a35 + D2;
    const double straightBottom = (p(35) + p(34) + 1) * g + 22 * u + a35 + a34;
    if (p(33)) sheet.g33Y = straightBottom;
    if (p(36)) sheet.g36Y = straightBottom;

    // The wall bars stand below the rows, G37 beside N7.
    if (p(37)) {
        sheet.g37Y = sheet.bottomY - H + m_aOuter + m_aInner;
        sheet.g37X = 40 * u;
        sheet.n7X = 55 * u;
    } else {
        sheet.n7X = 50 * u;
    }
    // The middle-wall bars side by side at the bottom left.
    const double k = p(38) + p(39) + p(40) + p(41) + 1;
    if (k >= 2) {
        const double q = 75 * u / k;
        sheet.g38Y = sheet.g39Y = sheet.g40Y = sheet.g41Y = 25 * u;
        sheet.g38X = 25 * u + p(38) * q;
        sheet.g39X = sheet.g38X + p(39) * q;
        sheet.g40X = sheet.g39X + p(40) * q;
        sheet.g41X = sheet.g40X + p(41) * q;
    }

    m_fileName = "2HYB.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) std::fprintf(m_file, "%lf", sheet.bottomY);
    if (!CloseWorkFile()) return;
}
