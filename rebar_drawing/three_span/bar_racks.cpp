// The bar-rack sheet of the three-span structure drawing. The step first
// lays out the single-bar sheet that the later steps draw: the rows of the
// main bars, the places of the chosen auxiliary bars and the top of the
// section view, all from the heights of what the rows hold, handed on in
// "3GYB.NST". Then it draws the four bar racks one below the other, lays
// every chosen auxiliary bar over the racks that carry it with the number
// it is drawn under, and adds the caption, the sheet frames and the title block.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/dxf_entry_points.h"
#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/three_span/aux_bar_words.h"

using zum::rebar_drawing::AuxBarCount;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::PolylineFlag;

namespace {

using platform::StrFormat;

// Where an auxiliary bar lies over the racks: its first rack row (1 to 4),
// the row of its second rack when two bars are chosen per cycle, and its
// labels in paper units from the block's insertion point.
struct RackOverlay {
    int mark;
    int firstRow, secondRow;
    std::vector<std::pair<double, double>> labels;
};
const RackOverlay kOverlays[] = {
    {28, 1, 3, {{7, 3}, {196, 3}}},
    {29, 1, 3, {{28, -8}, {175, -8}}},
    {30, 1, 3, {{61.5, -7}, {141.5, -7}}},
    {31, 2, 4, {{61.5, -7}, {141.5, -7}}},
    {32, 1, 3, {{101.5, -16.5}}},
    {33, 1, 3, {{7, -65.5}, {196, -65.5}}},
    {34, 1, 3, {{30, -54.5}, {173, -54.5}}},
    {35, 1, 3, {{61.5, -57}, {141.5, -57}}},
    {36, 2, 4, {{61.5, -55.5}, {141.5, -55.5}}},
    {37, 1, 3, {{101.5, -54.5}}},
    {38, 1, 3, {{7, -34.5}, {205.5, -34.5}}},
    {39, 2, 4, {{8, -34.5}, {204.5, -34.5}}},
    {40, 1, 3, {{56, -33}, {156.5, -33}}},
    {41, 2, 4, {{76.5, -33}, {136, -33}}},
    {42, 2, 4, {{49, -19}, {154, -19}}},
    {43, 1, 3, {{74, -19}, {129, -19}}},
    {44, 2, 4, {{49, -43.5}, {154, -43.5}}},
    {45, 1, 3, {{74, -43.5}, {129, -43.5}}},
};

}  // namespace

void CRebarDrawing::DrawBarRacks3() {
    const double u = m_scale;
    const double L = m_L, H = m_H, D1 = m_D1, D2 = m_D2, B1 = m_B1, B3 = m_B3;
    const double Hs = 594 * u;
    auto f = [this](int mark) -> double { return AuxBarPresent(mark) ? 1 : 0; };

    // ---- The single-bar sheet --------------------------------------------------
    // Heights of the auxiliary bars' drawings, which stand in three columns
    // below the main bars; the tallest column sets the rows' gap.
    const double h28 = (12 * u + B1 + D1 + 250) * f(28);
    const double h33 = (12 * u + B3 + D2 + 250) * f(33);
    const double h30 = (13 * u + D1) * f(30);
    const double h31 = (11 * u + D1) * f(31);
    const double h35 = (8 * u + D2) * f(35);
    const double h36 = (13 * u + D2) * f(36);
    const double h29 = 12 * u * f(29);
    const double h34 = 12 * u * f(34);
    const double h32 = 12 * u * f(32);
    const double h37 = 12 * u * f(37);
    const double hA = h33 + h28;
    const double hB = h31 + h29 + h36 + h34 + h30 + h35;
    const double hC = h31 + h36 + h32 + h37 + h30 + h35;
    const double cA = f(33) + f(28);
    const double cB = f(35) + f(34) + f(30) + f(29) + f(31) + f(36);
    const double cC = f(37) + f(35) + f(32) + f(30) + f(31) + f(36);
    double K0 = cA < cB ? cB : cA;
    double h = hA < hB ? hB : hA;
    if (h < hC) {
        h = hC;
        K0 = cC;
    }
    const double K = K0 - 1;

    // The eight rows of main bars, top down (N1, N7, N5, N3, N2, N4, N6, N8),
    // share what the sheet leaves between its title and the section view.
    const double a1 = 20 * u + B1 + D1 + 500, a2 = 14 * u + D1, a3 = 14 * u + D1, a4 = 13 * u + D1;
    const double a5 = 6 * u + D2, a6 = 12 * u + D2, a7 = 25 * u + B3 + D2 + 500;
    const double S = a7 + 48 * u + a3 + a2 + a5 + a4 + a1 + a6;
    double gap = (Hs - S - (88 * u + H) - (10 * u + h)) / (K + 10);
    // At a drawing larger than the usual 1:50 the bars, drawn at their true
    // size, take more of the sheet than its height in paper units leaves
    // them: the sheet grows until the rows keep 5 units apart; the racks,
    // the quantity table and the notes keep their places. (At 1:50 a sheet
    // of many auxiliary bars keeps its rows closer, each drawing placed
    // clear of its neighbours.)
    double grown = 0;
    if (u < 50 && gap < 5 * u) {
        grown = (5 * u - gap) * (K + 10);
        gap = 5 * u;
    }
    std::array<double, 8> y{};
    y[0] = Hs + grown - 48 * u;
    y[1] = y[0] - a1 - gap;
    y[2] = y[1] - a2 - D1 - gap;
    y[3] = y[2] - a3 + D1 - gap;
    y[4] = y[3] - a4 - gap;
    y[5] = y[4] - a5 - gap;
    y[6] = y[5] - a6 - gap;
    y[7] = y[6] - a7 - gap;
    const double V1 = y[7] - 32 * u - 1.5 * gap;   // top of the section view
    const double V2 = K * gap + 10 * u + h;        // top of the auxiliary bars' columns

    // Anchors of the auxiliary bars of the slabs; 0 for a bar not chosen.
    std::array<double, 10> P{};   // G28 to G37
    auto set = [&](int mark, double value) {
        if (f(mark) == 1) P[mark - 28] = value;
    };
    set(28, f(29) == 1 || f(34) == 1 ? V2 - 6 * u : V2);
    set(33, 25 * u);
    set(34, V2);
    set(29, V2 - h34 - gap);
    set(32, V2);
    set(37, V2 - h32 - gap);
    double m = (f(34) + f(29)) * gap + h29 + h34;
    const double straight = (f(37) + f(32)) * gap + h32 + h37;
    if (f(31) == 0 && straight > m) m = straight;
    set(31, V2 - m - D1);
    set(30, V2 - m - h31 - D1 - f(31) * gap / 2);
    set(36, 20 * u + D2);
    set(35, f(36) * gap + 18 * u + D2 + h36);

    // The auxiliary bars of the walls stand upright beside the section view.
    const double upper = L / 2 + 123 * u;
    const int N4 = static_cast<int>(f(38) + f(39) + f(40) + f(41));
    double X0 = 50 * u, X38 = 0, X39 = 0, X40 = 0, X41 = 0, Y41 = 0;
    if (N4 == 4) {
        X0 = 57 * u;
        X38 = 33 * u;
        X39 = 45 * u;
        X40 = upper;
        X41 = 39 * u;
        Y41 = 20 * u;
    } else if (N4 == 2 || N4 == 3) {
        X0 = 56 * u;
        const double e38 = 11 * u * f(38), e39 = 11 * u * f(39), e40 = 11 * u * f(40);
        if (f(38) == 1) X38 = 34 * u;
        if (f(39) == 1) X39 = 34 * u + e38;
        if (f(40) == 1) {
            X40 = e39 + e38 + 34 * u;
            if (X40 > 46 * u) X40 = upper;
        }
        if (f(41) == 1) {
            X41 = e40 + e39 + e38 + 34 * u;
            if (X41 > 46 * u) X41 = upper;
        }
    } else if (N4 == 1) {
        X0 = 54 * u;
        (f(38) == 1 ? X38 : f(39) == 1 ? X39 : f(40) == 1 ? X40 : X41) = 38 * u;
    }
    const int N5 = static_cast<int>(f(42) + f(43) + f(44) + f(45));
    double X42 = 0, X43 = 0, X44 = 0, X45 = 0;
    const double xb = N4 == 4 ? 51 * u : 40 * u;
    const double e42 = 12 * u * f(42), e43 = 12 * u * f(43), e44 = 12 * u * f(44);
    const double x100 = L / 2 + 100 * u;
    if (N5 >= 2) {
        if (f(42) == 1) X42 = xb;
        if (f(43) == 1) X43 = e42 + xb;
        if (f(44) == 1) {
            X44 = e43 + e42 + xb;
            if (N5 >= 3 && X44 > 70 * u) X44 = x100;
        }
        if (f(45) == 1) {
            X45 = e44 + e43 + e42 + xb;
            if (N5 == 3) X45 = x100;
            if (N5 == 4 && X44 > 70 * u) X45 = X44 - 12 * u;
        }
    } else if (N5 == 1) {
        (f(42) == 1 ? X42 : f(43) == 1 ? X43 : f(44) == 1 ? X44 : X45) = 5 * u + xb;
    }

    std::array<double, 31> v = {V1, V2, gap, y[0], y[1], y[2], y[3], y[4], y[5], y[6], y[7], P[0], P[1], P[2], P[3],
                                P[4], P[5], P[6], P[7], P[8], P[9], X0, X38, X39, X40, X41, Y41, X42, X43, X44, X45};
    m_barSheetLayout = v;
    m_fileName = "3GYB.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write))
        for (size_t k = 0; k < v.size(); ++k) std::fprintf(m_file, k + 1 < v.size() ? "%lf," : "%lf", v[k]);
    if (!CloseWorkFile()) return;

    // ---- The bar racks -------------------------------------------------------------
    m_layer = "C";
    const double W = 638 * u + L / 2;
    m_sheetWidth = W;
    // A quantity table too long for the A1 height makes the sheet taller.
    m_sheetHeight = Hs + QuantityTableRaise3() * u + grown;
    const double x = 150 * u + L / 2;
    m_anchorX = x;
    const std::array<double, 4> rows = {Hs - 50 * u, Hs - 140 * u, Hs - 230 * u, Hs - 320 * u};
    for (int k = 0; k < 4; ++k) InsertBlock(StrFormat("PJ%d", k + 1), x, rows[k], "C");

    // The chosen auxiliary bars, numbered on from N28 in the order of the
    // file; every word uses up a number, also one whose mark has no overlay.
    // A count of 2 or more lays the bar over a second rack of the cycle.
    m_layer = "F";
    m_textHeight = 2.5 * u;
    std::vector<std::string> words;
    if (m_auxLineCount >= 1 && AuxBarWords(words)) {
        for (size_t k = 0; k < words.size(); ++k) {
            const std::string mark = words[k].substr(0, 3);
            const std::string label = StrFormat("N%d", 28 + static_cast<int>(k));
            for (const RackOverlay& o : kOverlays) {
                if (mark != StrFormat("G%d", o.mark)) continue;
                m_textAngle = o.mark >= 38 && o.mark <= 41 ? 90 : 0;
                const bool twice = AuxBarCount(words[k]) >= 2;
                for (int row : twice ? std::vector<int>{o.firstRow, o.secondRow} : std::vector<int>{o.firstRow}) {
                    const double ry = rows[row - 1];
                    InsertBlock(mark, x, ry, "F");
                    for (const auto& p : o.labels) TextAt(x + p.first * u, ry + p.second * u, label);
                }
            }
        }
    }
    m_textAngle = 0;

    // Caption with its double underline.
    m_textHeight = 7 * u;
    m_plineWidth = 0.6 * u;
    m_layer = "C";
    Text2At(x + 74 * u, rows[0] + 20 * u, "钢筋排架示意图");
    WritePolyline({{x + 73 * u, rows[0] + 18 * u}, {x + 140 * u, rows[0] + 18 * u}}, Code(PolylineFlag::Open), 0.6 * u,
                  "C", Code(Colour::ByLayer));
    WriteLine(x + 138 * u, rows[0] + 16 * u, x + 75 * u, rows[0] + 16 * u, "X", Code(Colour::White));

    // Inner and outer sheet frames, then the title block in the corner.
    const double Hf = m_sheetHeight;
    WritePolyline({{25 * u, 10 * u}, {25 * u, Hf - 10 * u}, {W - 10 * u, Hf - 10 * u}, {W - 10 * u, 10 * u},
                   {25 * u, 10 * u}},
                  Code(PolylineFlag::Open), 0.6 * u, "C", Code(Colour::ByLayer));
    m_layer = "X";
    m_plineWidth = 0;
    WritePolyline({{0, 0}, {0, Hf}, {W, Hf}, {W, 0}, {0, 0}}, Code(PolylineFlag::Open), 0, "X", Code(Colour::ByLayer));
    DrawTitleBlock(u, W);
}
