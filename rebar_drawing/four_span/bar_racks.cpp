// The bar-rack sheet of the four-span structure drawing: the four racks one
// below the other, every chosen auxiliary bar over the rack or racks that
// carry it with the number it is drawn under, the caption, the sheet frames
// and the title block. The step then lays out the single-bar drawings below
// the caption and hands the layout on in whole units, in the members and in
// "4GYB.NST".
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/dxf_entry_points.h"
#include "platform/format.h"
#include "rebar_drawing/common/aux_bar_count.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"

using zum::rebar_drawing::AsWritten;
using zum::rebar_drawing::AuxBarCount;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::PolylineFlag;

namespace {

struct Label {
    double dx, dy;
};

// Where an auxiliary bar stands: its first rack row (1 or 2; the second is
// two rows lower) and its label points in paper units from the rack's
// insertion point, for the first and the second row.
struct RackOverlay {
    int mark;
    int firstRow;
    std::vector<Label> first, second;
};
const RackOverlay kOverlays[] = {
    {29, 2, {{7, 2.8}, {227, 2.8}}, {{7, 2.8}, {227, 2.8}}},
    {30, 1, {{25, -16.3}, {206, -16.3}}, {{25, -16.3}, {206, -16.3}}},
    {31, 1, {{52.3, -6.8}, {182.3, -6.8}}, {{52.3, -6.8}, {182.3, -6.8}}},
    {32, 2, {{51.8, -6.8}, {181.8, -6.8}}, {{51.8, -6.8}, {181.8, -6.8}}},
    {33, 1, {{82, -16.3}, {147, -16.3}}, {{82, -16.3}, {147, -16.3}}},
    {34, 2, {{116.8, -6.8}}, {{116.8, -6.6}}},
    {35, 1, {{116.6, -6.8}}, {{116.5, -6.8}}},
    {36, 1, {{11, -65.3}, {222, -65.3}}, {{11, -65.3}, {222, -65.3}}},
    {37, 1, {{25, -46.2}, {206, -46.2}}, {{25, -46.2}, {206, -46.2}}},
    {38, 1, {{75.4, -58.4}, {205.2, -58.4}}, {{75.4, -58.4}, {205.2, -58.4}}},
    {39, 1, {{51.8, -55.7}, {181.9, -55.7}}, {{51.8, -55.7}, {181.9, -55.7}}},
    {40, 1, {{82, -46.2}, {148, -46.2}}, {{82, -46.2}, {148, -46.2}}},
    {41, 1, {{140.6, -58.1}}, {{140.6, -58.1}}},
    {42, 1, {{116.7, -55.7}}, {{116.7, -55.7}}},
    {43, 1, {{6.8, -35}, {235.7, -35}}, {{6.8, -35}, {235.7, -35}}},
    {44, 2, {{8.2, -38}, {234.7, -38}}, {{8.2, -38}, {234.7, -38}}},
    {45, 1, {{54.3, -35}, {188.2, -35}}, {{54.3, -33}, {188.2, -33}}},
    {46, 2, {{58.2, -35}, {184.3, -35}}, {{58.2, -35}, {184.3, -35}}},
    {47, 2, {{41, -19}, {192.3, -19}}, {{41, -19}, {192.3, -19}}},
    {48, 1, {{62.3, -19}, {170.8, -19}}, {{62.3, -19}, {170.8, -19}}},
    {49, 2, {{54.3, -57}, {188.2, -57}}, {{54.3, -57}, {188.2, -57}}},
    {50, 1, {{62.3, -43}, {170.8, -43}}, {{62.3, -43}, {170.8, -43}}},
    {51, 1, {{119.3, -37}, {123.2, -30}}, {{119.3, -37}, {123.2, -30}}},
    {52, 2, {{106, -19}, {127.3, -19}}, {{106, -19}, {127.3, -19}}},
    {53, 2, {{106, -43}, {127.3, -43}}, {{106, -43}, {127.3, -43}}},
};

}  // namespace

void CRebarDrawing::DrawBarRacks4() {
    using platform::StrFormat;
    const double u = m_scale;

    // Corner bars that stand right of the break mark make the sheet wider.
    m_sheetExtraWidth = (m_L + m_L2) / 2 + CornerBarsShift4() + WallLoopShift4();
    m_sheetWidth = 680 * u + m_sheetExtraWidth;
    // A quantity table too long for the A1 height makes the sheet taller by
    // what it lacks, and so does the corner bar N15 of a thick side wall by
    // the room it needs under N1 over N1's leg; the racks keep their places.
    m_sheetHeight = (594 + QuantityTableRaise4()) * u + (FirstDetailRow4() - (25 * u + m_B1 + m_D1 + 500));
    // At a large drawing (1:40 or less) the bars, drawn at their true size,
    // take more of the sheet than its height in paper units leaves them:
    // the sheet grows until the rows of single-bar drawings keep at least
    // 5 units apart.
    {
        double spaces = 0;
        const double gap = DetailGap4(m_sheetHeight, spaces);
        if (gap < 5 * u) m_sheetHeight += (5 * u - gap) * spaces;
    }
    m_anchorX = 170 * u + m_sheetExtraWidth;
    const double x0 = m_anchorX;
    m_layer = "C";

    double rackY[5];
    rackY[1] = 594 * u - 50 * u;
    for (int k = 2; k <= 4; ++k) rackY[k] = rackY[k - 1] - 90 * u;
    for (int k = 1; k <= 4; ++k) {
        m_anchorY = rackY[k];
        InsertBlock(StrFormat("PJ%d", k), x0, rackY[k], "C");
    }

    // The auxiliary bars, numbered on from N29 in the order of the list.
    m_layer = "0";
    m_textHeight = 2.5 * u;
    std::vector<std::string> words;
    if (m_auxLineCount > 0 && AuxBarWords(words)) {
        for (size_t k = 0; k < words.size(); ++k) {
            const std::string block = words[k].substr(0, 3);
            m_textAngle = 0;
            m_text = StrFormat("N%d", 29 + static_cast<int>(k));
            const RackOverlay* overlay = &kOverlays[0];
            for (const RackOverlay& o : kOverlays)
                if (block == StrFormat("G%d", o.mark)) overlay = &o;
            auto place = [&](int row, const std::vector<Label>& labels) {
                InsertBlock(block, x0, rackY[row], "0");
                m_text = StrFormat("N%d", 29 + static_cast<int>(k));
                for (const Label& l : labels) {
                    m_x = x0 + l.dx * u;
                    m_y = rackY[row] + l.dy * u;
                    PutText();
                }
            };
            place(overlay->firstRow, overlay->first);
            if (AuxBarCount(words[k]) >= 2) place(overlay->firstRow + 2, overlay->second);
        }
    }

    // Caption with its double underline.
    m_textHeight = 7 * u;
    m_textAngle = 0;
    m_plineWidth = 0.6 * u;
    m_layer = "C";
    Text2At(x0 + 90 * u, rackY[1] + 20 * u, "钢筋排架示意图");
    WritePolyline({{x0 + 85 * u, rackY[1] + 18 * u}, {x0 + 152 * u, rackY[1] + 18 * u}}, Code(PolylineFlag::Open),
                  m_plineWidth, "C", Code(Colour::ByLayer));
    WriteLine(x0 + 87 * u, rackY[1] + 16 * u, x0 + 150 * u, rackY[1] + 16 * u, "X", Code(Colour::White));

    // Inner and outer sheet frames, then the title block in the corner.
    const double W = m_sheetWidth, H = m_sheetHeight;
    WritePolyline({{25 * u, 10 * u}, {25 * u, H - 10 * u}, {W - 10 * u, H - 10 * u}, {W - 10 * u, 10 * u},
                   {25 * u, 10 * u}},
                  Code(PolylineFlag::Open), 0.6 * u, "C", Code(Colour::ByLayer));
    m_plineWidth = 0;
    m_layer = "X";
    WritePolyline({{0, 0}, {0, H}, {W, H}, {W, 0}, {0, 0}}, Code(PolylineFlag::Open), 0, "X", Code(Colour::ByLayer));
    DrawTitleBlock(m_scale, m_sheetWidth);

    LayOutBarDetails4();
    PlaceWallBarDetails4();
    WriteSheetLayout4();
}

double CRebarDrawing::FirstDetailRow4() const {
    const double u = m_scale;
    // N15 drops as far as the wall corner is deep (0.707 x its run of
    // 1.4142 depths).
    return std::max(25 * u + m_B1 + m_D1 + 500, 20 * u + m_wallCornerDepth);
}

// What a sheet of height H leaves between the rows of single-bar drawings:
// its height less the rows', the section's and the auxiliary bars' area.
double CRebarDrawing::DetailGap4(double H, double& spaces) const {
    double count = 0, tallest = 0;
    DetailColumns4(count, tallest);
    const double u = m_scale, D1 = m_D1, D2 = m_D2;
    const double R = FirstDetailRow4() + (6 * u + D1) + (10 * u + D1) + (8 * u + D1) + (6 * u + D2) + (8 * u + D2) +
                     (15 * u + m_B3 + D2 + 500);
    spaces = (count - 1) + 10;
    return (H - 48 * u - R - (88 * u + m_H) - (10 * u + tallest)) / spaces;
}

void CRebarDrawing::DetailColumns4(double& count, double& tallest) const {
    const double u = m_scale;
    auto f = [this](int mark) { return AuxBarPresent(mark) ? 1.0 : 0.0; };
    const double B1 = m_B1, D1 = m_D1, B3 = m_B3, D2 = m_D2;
    const double h29 = f(29) * (12 * u + B1 + D1 + 250), h36 = f(36) * (12 * u + B3 + D2 + 250);
    const double h31 = f(31) * (13 * u + D1), h34 = f(34) * (13 * u + D1);
    const double h32 = f(32) * (11 * u + D1), h35 = f(35) * (11 * u + D1);
    const double h38 = f(38) * (8 * u + D2), h41 = f(41) * (8 * u + D2);
    const double h39 = f(39) * (13 * u + D2), h42 = f(42) * (13 * u + D2);
    const double h30 = f(30) * 12 * u, h33 = f(33) * 12 * u, h37 = f(37) * 12 * u, h40 = f(40) * 12 * u;
    const double colHeight[] = {h29 + h36, h30 + h37 + h31 + h32 + h38 + h39, h33 + h40 + h31 + h32 + h38 + h39,
                                h33 + h40 + h34 + h35 + h41 + h42};
    const double colCount[] = {f(29) + f(36), f(30) + f(37) + f(31) + f(32) + f(38) + f(39),
                               f(33) + f(40) + f(31) + f(32) + f(38) + f(39),
                               f(33) + f(40) + f(34) + f(35) + f(41) + f(42)};
    count = colCount[0] < colCount[1] ? colCount[1] : colCount[0];
    tallest = colHeight[0] < colHeight[1] ? colHeight[1] : colHeight[0];
    for (int i = 2; i < 4; ++i)
        if (tallest < colHeight[i]) {
            tallest = colHeight[i];
            count = colCount[i];
        }
}

// The single-bar drawings below the caption: eight rows of main bars from
// the top, the row of N9 and, from the bottom edge up, the area of the
// auxiliary bars, whose tallest column sets its height; the levels of
// the slab bars G29 to G42 in that area.
void CRebarDrawing::LayOutBarDetails4() {
    const double u = m_scale;
    const double H = m_sheetHeight;
    auto f = [this](int mark) { return AuxBarPresent(mark) ? 1.0 : 0.0; };
    const double D1 = m_D1, B3 = m_B3, D2 = m_D2;
    const double h32 = f(32) * (11 * u + D1), h35 = f(35) * (11 * u + D1);
    const double h39 = f(39) * (13 * u + D2), h42 = f(42) * (13 * u + D2);
    const double h30 = f(30) * 12 * u, h33 = f(33) * 12 * u, h37 = f(37) * 12 * u, h40 = f(40) * 12 * u;
    double count = 0, m = 0, spaces = 0;
    DetailColumns4(count, m);
    const double T = 10 * u + m;
    const double first = FirstDetailRow4();
    const double g = DetailGap4(H, spaces);
    m_detailGap = g;
    std::array<double, 8>& y = m_detailRowY;
    y[0] = H - 48 * u;
    y[1] = y[0] - first - g;
    y[2] = y[1] - (6 * u + D1) - D1 - g;
    y[3] = y[2] - (10 * u + D1) + D1 - g;
    y[4] = y[3] - (8 * u + D1) - g;
    y[5] = y[4] - (6 * u + D2) - g;
    y[6] = y[5] - (8 * u + D2) - g;
    y[7] = y[6] - (15 * u + B3 + D2 + 500) - g;
    m_auxAreaBaseY = y[7] - 32 * u - 1.5 * g;
    m_auxAreaHeight = T + (count - 1) * g;

    // The levels of the slab bars G29 to G42 from the sheet's lower edge.
    const double A = m_auxAreaHeight;
    std::array<double, 14> level{};
    auto at = [&](int mark) -> double& { return level[mark - 29]; };
    at(29) = f(30) == 1 || f(37) == 1 ? A - 6 * u : A;
    at(37) = A;
    at(33) = A;
    at(30) = A - h37 - g;
    at(40) = A - h33 - g;
    const double M = std::max((f(37) + f(30)) * g + h30 + h37, (f(40) + f(33)) * g + h33 + h40);
    at(32) = A - M - D1;
    at(35) = A - M - D1;
    at(31) = A - M - h32 - D1 - 0.5 * f(32) * g;
    at(34) = A - M - h35 - D1 - 0.5 * f(35) * g;
    at(36) = 25 * u;
    at(39) = 20 * u + D2;
    at(42) = 20 * u + D2;
    at(38) = f(39) * g + 18 * u + D2 + h39;
    at(41) = f(42) * g + 18 * u + D2 + h42;
    for (int mark = 29; mark <= 42; ++mark) m_auxOffset[mark - 29] = f(mark) != 0 ? at(mark) : 0;
}

// The x of the wall bars: the outer and middle wall bars share the bottom
// row with N9; the bars at the slabs stand in a row of their own.
void CRebarDrawing::PlaceWallBarDetails4() {
    const double u = m_scale;
    auto f = [this](int mark) { return AuxBarPresent(mark) ? 1.0 : 0.0; };
    m_auxSlot.fill(0);
    auto slot = [this](int mark) -> double& { return m_auxSlot[mark - 43]; };
    const int bottomMarks[] = {43, 44, 45, 46, 51};
    int bottomCount = 0;
    for (int mark : bottomMarks) bottomCount += f(mark) != 0;
    switch (bottomCount) {
        case 0:
            m_n9DetailX = 60 * u;
            break;
        case 5:
            m_n9DetailX = 77 * u;
            slot(43) = 33 * u;
            slot(44) = 44 * u;
            slot(45) = 55 * u;
            slot(46) = 66 * u;
            slot(51) = m_sheetWidth - m_sheetExtraWidth - 60.7 * u;
            break;
        case 4:
        case 3:
        case 2: {
            const double first[] = {37, 34, 33}, step[] = {18, 13, 11};
            m_n9DetailX = (bottomCount == 4 ? 77 : bottomCount == 3 ? 74 : 73) * u;
            int before = 0;
            for (int mark : bottomMarks)
                if (f(mark) != 0) {
                    slot(mark) = (first[bottomCount - 2] + step[bottomCount - 2] * before) * u;
                    ++before;
                }
            break;
        }
        default:
            m_n9DetailX = 65 * u;
            if (f(43) != 0) slot(43) = 40 * u;
            break;
    }
    const int pairMarks[] = {47, 48, 49, 50, 52, 53};
    int pairCount = 0;
    for (int mark : pairMarks) pairCount += f(mark) != 0;
    if (pairCount == 6) {
        // 13 units apart, so that the last keeps clear of the arc's value
        // of the bottom corner bar G36 at the side wall's column.
        for (int i = 0; i < 6; ++i) slot(pairMarks[i]) = (35 + 13 * i) * u;
    } else if (pairCount == 5) {
        int before = 0;
        for (int mark : {47, 48, 49, 50})
            if (f(mark) != 0) {
                slot(mark) = (38 + 18 * before) * u;
                ++before;
            }
        for (int mark : {52, 53})
            if (f(mark) != 0) slot(mark) = (38 + 18 * before) * u;
    } else if (pairCount > 0) {
        // The place after G47 counts whether or not G47 is there.
        const double places[] = {45, 65, 65 + 20 * f(48), 65 + 20 * (f(48) + f(49)), 65 + 20 * (f(48) + f(49) + f(50)),
                                 65 + 20 * (f(48) + f(49) + f(50))};
        for (int i = 0; i < 6; ++i)
            if (f(pairMarks[i]) != 0) slot(pairMarks[i]) = places[i] * u;
    }
}

// The layout to "4GYB.NST", and in the members as the file holds it.
void CRebarDrawing::WriteSheetLayout4() {
    const std::array<double, 8>& y = m_detailRowY;
    m_fileName = "4GYB.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) {
        const std::array<double, 14>& o = m_auxOffset;
        const std::array<double, 11>& s = m_auxSlot;
        std::fprintf(m_file, "%.0lf,%.0lf,%.0lf\n", m_auxAreaBaseY, m_auxAreaHeight, m_detailGap);
        std::fprintf(m_file, "%.0lf,%.0lf,%.0lf,%.0lf\n", y[0], y[1], y[2], y[3]);
        std::fprintf(m_file, "%.0lf,%.0lf,%.0lf,%.0lf\n", y[4], y[5], y[6], y[7]);
        std::fprintf(m_file, "%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n", o[0], o[1], o[2], o[3], o[4], o[5], o[6]);
        std::fprintf(m_file, "%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n", o[7], o[8], o[9], o[10], o[11], o[12],
                     o[13]);
        std::fprintf(m_file, "%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n", m_n9DetailX, s[0], s[1], s[2], s[3], s[8]);
        std::fprintf(m_file, "%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n", s[4], s[5], s[6], s[7], s[9], s[10]);
    }
    CloseWorkFile();
    // The single-bar drawings and the section take the layout in the whole
    // units of the file.
    for (double* v : {&m_auxAreaBaseY, &m_auxAreaHeight, &m_detailGap, &m_n9DetailX}) *v = AsWritten(*v, 0);
    for (double& v : m_detailRowY) v = AsWritten(v, 0);
    for (double& v : m_auxOffset) v = AsWritten(v, 0);
    for (double& v : m_auxSlot) v = AsWritten(v, 0);
}
