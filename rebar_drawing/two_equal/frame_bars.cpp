// The single-bar drawings of the two-cell frame: every bar of the schedule
// but the stirrups drawn by itself at the structure's size, in a stack of
// rows over the upper part of the sheet, with the lengths of its legs and
// bends, its bend radius and a label of mark, diameter and single length.
// The auxiliary bars of the design follow under the numbers N27 on, in a
// column at the foot of the sheet. The layout hands the y below the stack to
// the section step ("2HYB.NST").
//
// The bars are drawn one after another by their own members; some of them
// place themselves beside a bar drawn before them, so the order of the
// schedule rows and then of the auxiliary-bar list is kept.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/two_equal/detail_bar.h"

using zum::rebar_drawing::BarRow;
using zum::rebar_drawing::BarRowOf;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::PolylineFlag;

namespace {

using Member = void (CRebarDrawing::*)(const BarRow&);

// The member that draws schedule row r of the main bars; null for the stirrups.
Member MainBarMember(int r) {
    static const Member kMembers[27] = {
        &CRebarDrawing::DrawBarDetail2_N1,      &CRebarDrawing::DrawBarDetail2_N2,
        &CRebarDrawing::DrawBarDetail2_N3N5,    &CRebarDrawing::DrawBarDetail2_N4N6,
        &CRebarDrawing::DrawBarDetail2_N3N5,    &CRebarDrawing::DrawBarDetail2_N4N6,
        &CRebarDrawing::DrawBarDetail2_N7,      &CRebarDrawing::DrawBarDetail2_N71,
        &CRebarDrawing::DrawBarDetail2_N8,      &CRebarDrawing::DrawBarDetail2_N9,
        &CRebarDrawing::DrawBarDetail2_N10,     &CRebarDrawing::DrawBarDetail2_N11,
        &CRebarDrawing::DrawBarDetail2_N12to14, &CRebarDrawing::DrawBarDetail2_N12to14,
        &CRebarDrawing::DrawBarDetail2_N12to14, &CRebarDrawing::DrawBarDetail2_N15,
        &CRebarDrawing::DrawBarDetail2_N16to19, &CRebarDrawing::DrawBarDetail2_N16to19,
        &CRebarDrawing::DrawBarDetail2_N16to19, &CRebarDrawing::DrawBarDetail2_N16to19,
        nullptr,                                nullptr,
        nullptr,                                nullptr,
        &CRebarDrawing::DrawBarDetail2_N24to26, &CRebarDrawing::DrawBarDetail2_N24to26,
        &CRebarDrawing::DrawBarDetail2_N24to26,
    };
    return r >= 0 && r < 27 ? kMembers[r] : nullptr;
}

// The member that draws auxiliary bar G<g>; null outside G27 to G41.
Member AuxBarMember(int g) {
    switch (g) {
        case 27: return &CRebarDrawing::DrawBarDetail2_G27;
        case 28: return &CRebarDrawing::DrawBarDetail2_G28;
        case 29:
        case 30: return &CRebarDrawing::DrawBarDetail2_G29G30;
        case 31:
        case 33:
        case 36: return &CRebarDrawing::DrawBarDetail2_G31G33G36;
        case 32: return &CRebarDrawing::DrawBarDetail2_G32;
        case 34:
        case 35: return &CRebarDrawing::DrawBarDetail2_G34G35;
        case 37: return &CRebarDrawing::DrawBarDetail2_G37;
        case 38:
        case 39:
        case 40:
        case 41: return &CRebarDrawing::DrawBarDetail2_G38to41;
        default: return nullptr;
    }
}

// The number of the mark in an auxiliary-bar line ("G" and two digits); -1
// when the line holds none.
int AuxMarkNumber(const std::string& word) {
    if (word.size() < 3 || !std::isdigit(static_cast<unsigned char>(word[1])) ||
        !std::isdigit(static_cast<unsigned char>(word[2])))
        return -1;
    return (word[1] - '0') * 10 + (word[2] - '0');
}

}  // namespace

void CRebarDrawing::DrawFrameBars2() {
    const double u = m_scale;
    FrameBarRows2& rows = m_frameBars2;
    rows.clearSpan = (m_L - 2 * m_H1 - m_H2) / 2;
    if (!TakeFrameAxes()) return;
    // During this step the sheet width holds the x of the left wall's outer bar line.
    m_sheetWidth = 100 * u + m_aWall;
    m_sheetHeight = 594 * u + FrameBarsRaise2();
    LayoutFrameBars2();

    m_layer = "C";
    m_refX = 100 * u + m_L - m_aWall;
    rows.xM = 100 * u + m_L / 2;
    m_plineWidth = 0.6 * u;
    m_textHeight = 2.5 * u;

    m_auxDrawingNumber.clear();
    for (int r = 0; r < 27 && r < m_rowCount; ++r) {
        const Member member = MainBarMember(r);
        if (!member) continue;
        (this->*member)(BarRowOf(m_schedule[r]));
    }

    // The auxiliary bars of the design, numbered on from N27; a line whose
    // mark this schedule does not hold uses up its number only.
    std::vector<std::string> words;
    AuxBarWords(words);
    for (size_t k = 0; k < words.size(); ++k) {
        const int g = AuxMarkNumber(words[k]);
        const Member member = AuxBarMember(g);
        if (!member || g >= m_rowCount) continue;
        m_auxDrawingNumber = platform::StrFormat("N%d", 27 + static_cast<int>(k));
        m_textHeight = 2.5 * u;
        (this->*member)(BarRowOf(m_schedule[g]));
    }
    m_auxDrawingNumber.clear();

    DrawFrameBarsTitle2();
}

namespace {

// The heights the single-bar sheet stacks from its top down: the six rows
// (r[1] to r[6]; total with the 60 units over the first, and with row 4's
// drop where the rows are laid with it counted) and the auxiliary-bar
// column at the foot (gH) with its count of drawings (n); with the frame
// section (100 units + H) they share the sheet's height, n + 8 gaps
// between them.
struct RowStack2 {
    std::array<double, 7> r{};
    double total = 0, gH = 0, n = 0;
    double hG29 = 0, hG30 = 0, hG34 = 0, hG35 = 0;
    double raise = 0;   // how much taller than 594 units the sheet is made
};

RowStack2 RowStack(const CRebarDrawing& w) {
    const double u = w.m_scale;
    const double D1 = w.m_D1, D2 = w.m_D2, B1 = w.m_B1, B2 = w.m_B2, H = w.m_H;
    auto f = [&w](int mark) { return w.AuxBarPresent(mark) ? 1.0 : 0.0; };
    RowStack2 s;

    // The auxiliary bars take a column at the foot of the sheet: the tallest
    // of three arrangements of their drawings decides its height.
    const double hG27 = (11 * u + B1 + D1 + 250) * f(27), hG32 = (11 * u + B2 + D2 + 250) * f(32);
    s.hG29 = (16 * u + D1) * f(29), s.hG30 = (14 * u + D1) * f(30);
    s.hG34 = (14 * u + D2) * f(34), s.hG35 = (16 * u + D2) * f(35);
    const double hG29 = s.hG29, hG30 = s.hG30, hG34 = s.hG34, hG35 = s.hG35;
    const double hG28 = 11 * u * f(28), hG31 = 11 * u * f(31), hG33 = 11 * u * f(33), hG36 = 11 * u * f(36);
    const double hA = (11 * u + B1 + D1 + 500) * f(38) * f(40), hB = (11 * u + B2 + D2 + 500) * f(39) * f(41);
    const double colA = std::max(hG27 + hG32, std::max(hA, hB));
    const double colB = hG31 + hG29 + hG36 + hG35 + hG34 + hG30;
    const double colC = hG29 + hG28 + hG35 + hG33 + hG34 + hG30;
    double gH = colB;
    double n = f(29) + f(30) + f(31) + f(34) + f(35) + f(36);
    if (colA > gH) {
        gH = colA;
        n = f(27) + f(32);
    }
    if (colC > gH) {
        gH = colC;
        n = f(28) + f(29) + f(30) + f(33) + f(34) + f(35);
    }
    s.gH = gH + 12 * u;
    s.n = n;

    // The main bar rows, the same gap between all of them.
    auto& r = s.r;
    r[1] = 18 * u + B1 + D1 + 500;
    r[2] = 14 * u + D1;
    r[3] = 14 * u + D1;
    r[4] = D2 - u;
    r[5] = 15 * u + D2;
    r[6] = 26 * u + B2 + D2 + 500;
    s.total = 60 * u + r[1] + r[2] + r[3] + r[4] + r[5] + r[6];
    // The boss bar N9 and the corner bar N11 stand between rows 0 and 1,
    // centred in the room, each about as high as its leg at 45 degrees: N9
    // with its bend and the numbers over it and its label 10 units under
    // it, N11 with its hook's number, each 5 units clear of N1's label over
    // them and of N3's numbers under them. A bottom slab of some metres
    // makes them taller than the room; the room then takes them.
    double between = 0;
    if (w.m_rowCount > 11) {
        const BarScheduleRow& n9 = w.m_schedule[9];
        const BarScheduleRow& n11 = w.m_schedule[11];
        const double bend9 = 2 * (1 - 0.707) * 12 * n9.diameter;
        between = std::max(0.707 * n9.dims[1] + bend9 + 24 * u, 0.707 * n11.dims[1] + 19 * u);
    }
    // The sheet of 594 units shares its height among the rows as if row 4
    // did not stand a bottom slab's thickness lower still, which the room
    // under the frame section takes up. That holds while no gap is below
    // none, the section keeps 65 units over the column's foot for its
    // dimensions (55) and the inner border (10) and the bars between rows 0
    // and 1 have their room; otherwise (slabs of some metres) the rows are
    // laid with that drop counted, 5 units apart, on a sheet made as much
    // taller as they need.
    const double g = (594 * u - s.total - (100 * u + H) - s.gH) / (n + 8);
    const bool roomBetween = r[1] + g >= between;
    if (!(g >= 0 && 63 * u + s.gH + g - D2 >= 65 * u && roomBetween)) {
        if (!roomBetween && between - 5 * u > r[1]) {
            s.total += between - 5 * u - r[1];
            r[1] = between - 5 * u;
        }
        s.total += D2;
        s.raise = std::max(0.0, s.total + 100 * u + H + s.gH + (n + 8) * 5 * u - 594 * u);
    }
    return s;
}

}  // namespace

double CRebarDrawing::FrameBarsRaise2() const { return RowStack(*this).raise; }

void CRebarDrawing::LayoutFrameBars2() {
    const double u = m_scale;
    const double Hs = m_sheetHeight;
    const double D1 = m_D1, D2 = m_D2, H = m_H;
    FrameBarRows2& rows = m_frameBars2;
    auto f = [this](int mark) { return AuxBarPresent(mark) ? 1.0 : 0.0; };
    const RowStack2 stack = RowStack(*this);
    const double gH = stack.gH, n = stack.n;
    const double hG29 = stack.hG29, hG30 = stack.hG30, hG34 = stack.hG34, hG35 = stack.hG35;

    // The main bar rows, the same gap between all of them.
    rows.r1 = stack.r[1];
    const double r2 = stack.r[2], r3 = stack.r[3], r4 = stack.r[4], r5 = stack.r[5];
    rows.r6 = stack.r[6];
    const double g = (Hs - stack.total - (100 * u + H) - gH) / (n + 8);
    rows.g = g;
    std::array<double, 8>& y = rows.y;
    y[0] = Hs - 60 * u;
    y[1] = y[0] - rows.r1 - g;
    y[2] = y[1] - r2 - g;
    y[3] = y[2] - r3 - g;
    y[4] = y[3] - r4 - D2 - g;
    y[5] = y[4] - r5 - g;
    y[6] = y[5] - rows.r6 - g;
    y[7] = y[6] - 37 * u - g;

    const double column = gH + n * g;
    std::array<double, 42>& ay = rows.auxY;
    std::array<double, 42>& ax = rows.auxX;
    ay[27] = column;
    ay[32] = 22 * u + g;
    ay[29] = column - D1;
    ay[30] = column - hG29 - D1 - f(29) * g;
    ay[35] = 22 * u + g + D2;
    ay[34] = (f(35) + 1) * g + 22 * u + hG35 + D2;
    ay[28] = ay[31] = column - hG29 - f(29) * g - hG30 - f(30) * g;
    ay[33] = ay[36] = (f(35) + f(34) + 1) * g + 22 * u + hG35 + hG34;

    // The outer wall bar G37 stands left of N7, which then moves right.
    if (AuxBarPresent(37)) {
        ay[37] = y[7] - H + m_aInner + m_aOuter;
        ax[37] = 40 * u;
        rows.x7 = 55 * u;
    } else {
        rows.x7 = 50 * u;
    }
    // The middle wall bars G38 to G41 share the lower left corner.
    const double count4 = f(38) + f(39) + f(40) + f(41) + 1;
    if (count4 >= 2) {
        const double s4 = 75 * u / count4;
        double step = 0;
        for (int mark = 38; mark <= 41; ++mark) {
            step += f(mark);
            ax[mark] = 25 * u + s4 * step;
            ay[mark] = 25 * u;
        }
    }

    m_fileName = platform::StrFormat("%dHYB.NST", g_spanCount);
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) std::fprintf(m_file, "%lf", y[7]);
    if (!CloseWorkFile()) return;
}

void CRebarDrawing::DrawFrameBarsTitle2() {
    const double u = m_scale;
    const double xL = m_sheetWidth;
    const double x = xL + m_L / 2, y0 = m_frameBars2.y[0];
    m_textHeight = 7 * u;
    m_textAngle = 0;
    m_plineWidth = 0.8 * u;
    Text2At(x - 40 * u, y0 + 20 * u, "钢筋及框架结构配筋图");
    WritePolyline({{x - 41 * u, y0 + 18 * u}, {x + 38 * u, y0 + 18 * u}}, Code(PolylineFlag::Open), m_plineWidth, "C",
                  Code(Colour::ByLayer));
    WriteLine(x + 36 * u, y0 + 16 * u, x - 39 * u, y0 + 16 * u, "X", Code(Colour::White));
}

// The top-slab bent bar over both cells: hooks down at the side walls,
// straight over the walls, bent down 45 degrees into each cell, along the
// cell, and up again to run over the middle wall.
void CRebarDrawing::DrawBarDetail2_N3N5(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u;
    const double a1 = p.a(1), a2 = p.a(2), a3 = p.a(3), a4 = p.a(4), a5 = p.a(5);
    const double R = p.R(), c = 0.707 * R, e = R - 0.707 * R;
    const double q = 0.707 * a3;                     // the incline's run and drop
    const double w = 2 * c + q;                      // run of one bend group
    const double h = DetailBar2::Whole(2 * e + q);       // its drop
    const double k = 0.9 * h;
    const double A45 = p.A45();
    const double xL = m_anchorX, xR = m_refX, xM = m_frameBars2.xM;
    const double y = bar.mark == " N3" ? m_frameBars2.y[1] : m_frameBars2.y[2];
    const double b = kBulge45;

    const double x5 = xL + a2 + w, y5 = y - 2 * e - q;
    const double x6 = xM - a5 / 2 - w, x10 = xM + a5 / 2, x14 = xR - a2 - w;
    p.ArcBar({{xL, y - a1},
              {xL, y},
              {xL + a2, y},
              {xL + a2 + c, y - e},
              {xL + a2 + c + q, y - e - q},
              {x5, y5},
              {x6, y5},
              {x6 + c, y5 + e},
              {x6 + c + q, y5 + e + q},
              {xM - a5 / 2, y},
              {x10, y},
              {x10 + c, y - e},
              {x10 + c + q, y - e - q},
              {x10 + w, y - 2 * e - q},
              {x14, y - 2 * e - q},
              {x14 + c, y - e - q},
              {x14 + c + q, y - e},
              {xR - a2, y},
              {xR, y},
              {xR, y - a1}},
             {{2, -b}, {4, b}, {6, b}, {8, -b}, {10, -b}, {12, b}, {14, b}, {16, -b}});

    p.Number(xL - 1.5 * u, y - a1 - 2 * u, a1, 90);
    p.Number(xR + 4 * u, y - a1 - 2 * u, a1, 90);
    p.Number(xR - a2 / 2 - 2 * u, y + 1.5 * u, a2);
    p.Number(xL + a2 / 2 - 4 * u, y + 1.5 * u, a2);
    p.Number(xL + a2 - 3 * u, y + 1.5 * u, A45);
    if (a5 >= 45 * u) {
        p.Number(xM - a5 / 2 - 3 * u, y + 1.5 * u, A45);
        p.Number(xM + a5 / 2 - 3 * u, y + 1.5 * u, A45);
    }
    p.Number(xR - a2 - 3 * u, y + 1.5 * u, A45);
    const double yLow = y - h - 4 * u;
    p.Number(xL + a2 + w - 4 * u, yLow, A45);
    p.Number(xL + a2 + w - 4 * u + a4, yLow, A45);
    p.Number(xM + a5 / 2 + w - 4 * u, yLow, A45);
    p.Number(xM + a5 / 2 + w - 2 * u + a4, yLow, A45);
    p.Number(xL + a2 + w / 2 - u, y + 3 * u - h / 2, a3, -45);
    p.Number(xM + a5 / 2 + w / 2 - u, y + 3 * u - h / 2, a3, -45);
    p.Number(xR - a2 - w / 2 - 4 * u, y - h / 2 - u, a3, 45);
    p.Number(xM - a5 / 2 - w / 2 - 4 * u, y - h / 2 - u, a3, 45);
    p.Number(xL + a2 + w + a4 / 2 - 4 * u, y - h + 1.5 * u, a4);
    p.Number(xR - a2 - w - a4 / 2 - 4 * u, y - h + 1.5 * u, a4);
    p.Number(xM - u, y - 4 * u, a5);
    p.Label(xM - 17 * u, a5 < 32 * u ? y + 2.5 * u : y + 1.5 * u, p.Length(), 18);

    // Bend radius at the left end of the run over the middle wall, then at
    // the end of the left run over the side wall.
    const double xm = xM - a5 / 2;
    p.Lines({{xm, y}, {xm, y - R}, {xm - c, y - R + c}});
    if (a5 < 35 * u)
        p.Radius(xm - u, y - R - 3.5 * u);
    else
        p.Radius(xm + 2 * u, y - 4 * u);
    p.Lines({{xL + a2, y}, {xL + a2, y - R}, {xL + a2 + c, y - R + c}});
    p.Radius(xL + a2 - 13 * u, y - 4 * u);

    // Slope triangle beside the right middle bend. A short run over the
    // middle wall has the radius under its left bend, which a small drawing
    // brings onto the triangle's rise or slope value: the triangle then
    // drops by half units until both keep a tenth of their height clear of
    // it.
    const double Tx = xM + a5 / 2 + u;
    double Ty = y - h - 3 * u;
    if (a5 < 35 * u) {
        using zum::rebar_drawing::Num;
        const double th = 2.5 * u;
        // The runs of the texts as the sheets are read (rendered), and the
        // longer of that and the TrueType run, which the values keep clear.
        auto run = [&](const std::string& text, bool widest) {
            const double rendered = zum::rebar_drawing::RenderedRun(text, th);
            return widest ? std::max(rendered, zum::rebar_drawing::TextRunTrueType(text, th)) : rendered;
        };
        // Whether the values of the triangle at ty come within m of the radius.
        auto meets = [&](double ty, double m, bool widest) {
            const double radiusRun = run("R=" + Num(R), widest), riseRun = run(Num(h), widest);
            const double slopeRun = run(Num(DetailBar2::Whole(1.4142 * h)), widest);
            const double rx0 = xm - u - m, rx1 = xm - u + radiusRun + m;
            const double ry0 = y - R - 3.5 * u - m, ry1 = y - R - 3.5 * u + th + m;
            const double ax = Tx - k - 8 * u, ay = ty + k / 2 - u;
            if (ax < rx1 && ax + riseRun > rx0 && ay < ry1 && ay + th > ry0) return true;
            // The slope's value turned down 45 degrees: its box on the sheet.
            const double sx = Tx - k / 2 - 1.4 * u, sy = ty + k / 2 + 3 * u;
            const double xs[] = {sx, sx + 0.707 * slopeRun, sx + 0.707 * th, sx + 0.707 * (slopeRun + th)};
            const double ys[] = {sy, sy - 0.707 * slopeRun, sy + 0.707 * th, sy + 0.707 * (th - slopeRun)};
            return *std::min_element(xs, xs + 4) < rx1 && *std::max_element(xs, xs + 4) > rx0 &&
                   *std::min_element(ys, ys + 4) < ry1 && *std::max_element(ys, ys + 4) > ry0;
        };
        // Read with the sheets' tolerance: a twentieth of the height.
        if (meets(Ty, -0.05 * th, false))
            for (int step = 0; step < 60 && meets(Ty, 0.1 * th, true); ++step) Ty -= 0.5 * u;
    }
    p.SlopeTriangle(Tx, Ty, k, h);
}
