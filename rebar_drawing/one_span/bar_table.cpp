// The quantity table of the single-span frame: one row per main bar and per
// chosen auxiliary bar with its shape icon, diameter, single length, count,
// total length, weight and bar racks; one row per diameter with the summed
// length and weight; the concrete volume, total steel weight and steel
// content. Every value comes from the schedule the bar computation filled.
#include <cstdio>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/text_codec.h"
#include "rebar_drawing/common/aux_bar_count.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/quantity_table.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/table_frame.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/one_span/bar_rows.h"

namespace {

using platform::StrFormat;
using zum::rebar_drawing::AuxBarMarkNumber;
using zum::rebar_drawing::BarTable;
using zum::rebar_drawing::BarValueColumns;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::DiameterRowPlaces;
using zum::rebar_drawing::DrawTableFrame;
using zum::rebar_drawing::QuantityHeadings;
using zum::rebar_drawing::QuantityRow;
using zum::rebar_drawing::QuantityTable;
using zum::rebar_drawing::FrameSection_mm2;
using zum::rebar_drawing::ExponentOffset;
using zum::rebar_drawing::TableFrame;

// A main bar row: the icon block on the 420 sheet (rows 8 high) and on the
// 594 sheet (rows 10 high), the x of its mark, and its racks.
struct MainRow {
    const char* shortIcon;
    const char* tallIcon;
    double markX;
    bool rack1, rack2;
};
// Schedule rows 0 to 21: N1 to N6, N6', N7 to N21.
const MainRow kMainRows[] = {
    {"J1", "N1", 1.5, true, true},     {"J2", "N2", 1.5, true, true},     {"J3", "N3", 1.5, true, false},
    {"J4", "N4", 1.5, true, false},    {"J5", "N5", 1.5, true, true},     {"J6", "N6", 1.5, true, true},
    {"t6", "t6", 1.5, true, true},     {"J7", "N7", 1.5, true, true},     {"J8", "N8", 1.5, true, true},
    {"J8", "N8", 1.5, true, true},     {"J8", "N8", 4, true, true},       {"J8", "N8", 4, true, true},
    {"J12", "N12", 4, true, true},     {"J13", "N13", 4, true, true},     {"J13", "N14", 4, true, true},
    {"J13", "N15", 4, true, true},     {"J16", "N16", 4, true, true},     {"J17", "N17", 4, true, true},
    {"J18", "N18", 4, true, true},     {"J2", "N19", 3.5, false, false},  {"J2", "N20", 3.5, false, false},
    {"J2", "N21", 3.5, false, false},
};

// Icon of an auxiliary bar G<g>: the straight bars share the straight icon,
// the wall bars the wall icon.
std::string AuxIcon(int g, bool tall) {
    if (tall) return g == 32 ? "B30" : StrFormat("B%d", g);
    if (g == 23 || g == 27) return "J2";
    if (g == 30 || g == 31 || g == 32) return "J6";
    return StrFormat("J%d", g);
}

// Rack of an auxiliary bar: the racks of the single span alternate, and each
// auxiliary bar lies in one of them.
bool AuxInFirstRack(int g) { return g == 22 || g == 24 || g == 26 || g == 28 || g == 31 || g == 32; }

// Table columns, paper units from the table's left edge.
constexpr double kDiameterX = 63.5, kSmallDiameterX = 65.3, kLengthX = 76, kCountX = 101.8, kTotalX = 125,
                 kWeightX = 155, kIconX = 16.5, kWidth = 200;

}  // namespace

void CRebarDrawing::DrawBarTable1() {
    const double u = m_scale;
    const double Hs = m_sheetHeight;
    const bool tall = !(430 * u > Hs);
    const double L = m_L;
    const double Lc = L - 2 * m_H1;
    m_textAngle = 0;

    // Right of the stirrup detail, moved as far as the detail moves clear of N6'.
    const double x0 = (tall ? L + 395 * u : (m_slabLayout == "ZH" ? L + 368 * u : L + 422 * u)) +
                      StirrupDetailShift1(*this, Hs);
    const double y0 = tall ? Hs - 58.3 * u : Hs - 38 * u;
    const double h = tall ? 10 : 8;   // row height, paper units
    const double t = tall ? 16 : 11;  // title offset
    m_anchorX = x0;
    m_anchorY = y0;
    auto X = [&](double a) { return x0 + a * u; };
    auto Y = [&](double b) { return y0 + b * u; };

    // Title on the layer the bar racks left, then the table on "C". Frame:
    // 22 main rows and na auxiliary rows above the separator (also when N6'
    // is left out), nd diameter rows and two closing rows below.
    const bool perMetre = m_countMode == "MI";
    const double e = perMetre ? 8 : 2;
    // A row of sums per diameter that a bar of the drawing has.
    const std::vector<int> diameters = TabledDiameters();
    const int nd = static_cast<int>(diameters.size());
    const int na = m_auxLineCount;
    const double yb = y0 - ((nd + 24 + na) * h + 14) * u;
    const double ys = yb + (nd + 2) * h * u;
    TableFrame frame;
    frame.title = {{X(68), Y(t), 7 * u, "(钢筋数量表"}, {X(113), Y(t), 7 * u, perMetre ? "每延米)" : "全桥)"}};
    frame.frameWidth = frame.underlineWidth = 0.6 * u;
    frame.underline = {{X(66), Y(t - 2)}, {X(133), Y(t - 2)}, {X(133 + e), Y(t - 2)}};
    frame.underlineFlag = TableFrame::PolylineFlag::Closed;
    frame.underlineColour = TableFrame::Colour::Yellow;
    frame.ruleFrom = {X(131 + e), Y(t - 4)};
    frame.ruleTo = {X(68), Y(t - 4)};
    frame.outline = {{x0, y0}, {x0, yb}, {X(kWidth), yb}, {X(kWidth), y0}};
    frame.outlineFlag = frame.separatorFlag = TableFrame::PolylineFlag::Closed;
    frame.separators = {{{x0, Y(-14)}, {X(kWidth), Y(-14)}}, {{X(kWidth), ys}, {x0, ys}}};
    for (const TableFrame::Column& c : {TableFrame::Column{16.5, y0, ys}, {61.5, ys, y0}, {73.5, y0, ys},
                                        {97.5, ys, y0}, {116.5, y0, yb}, {146.5, ys, y0}, {176.5, ys, y0}})
        frame.columns.push_back({X(c.x), c.from, c.to});
    QuantityHeadings headings;
    headings.mark = 2;
    headings.diameter = 63.5;
    headings.diameterUnit = 63;
    headings.totalUnit = 127;
    headings.weightUnit = 156;
    headings.weightUnitLine = -12.5;
    headings.shapeText = "图    式";
    headings.totalUnitText = "(m)";
    headings.weightUnitText = "(kg)";
    AddQuantityHeadings(frame, headings, [&](double a, double b) { return TableFrame::Point{X(a), Y(b)}; }, u);
    frame.headingTexts = TableFrame::Texts::Put2;
    DrawTableFrame(*this, frame);
    m_tableY = ys;

    QuantityTable::Style style;
    style.left = x0;
    style.right = X(kWidth);
    style.textHeight = 4 * u;
    QuantityTable table(*this, style, diameters);
    const BarValueColumns columns{X(kDiameterX), X(kSmallDiameterX), X(kLengthX), X(kCountX), X(kTotalX), X(kWeightX)};
    const double rackX = X(181.95) - (tall ? 0 : 1.15 * u);

    double y = Y(-14);
    for (int i = 0; i < 22 && i < m_rowCount; ++i) {
        const BarScheduleRow& bar = m_schedule[i];
        const MainRow& layout = kMainRows[i];
        // Short spans have no cranked wall bar N6'.
        const bool cranked = bar.mark == " N61";
        if (cranked && L < 7000) continue;
        y -= h * u;
        QuantityRow row(y, y + (h - 4) * u / 2, cranked ? " N6'" : bar.mark, X(layout.markX));
        row.Values(bar, columns, i == 19);   // an N19 of no bars (a face without long bars) shows "*"
        if (cranked)
            row.Icon("t6", X(9.7), y - 0.857 * u);
        else
            row.Icon(tall ? layout.tallIcon : layout.shortIcon, X(kIconX), y);
        if (layout.rack1) row.Rack("①", rackX);
        if (layout.rack2) row.Rack("②", rackX + 8.35 * u);
        table.BarRow(row);
    }

    // The chosen auxiliary bars, drawn under the numbers N22 on.
    std::vector<std::string> words;
    AuxBarWords(words);
    for (size_t k = 0; k < words.size(); ++k) {
        y -= h * u;
        QuantityRow row(y, y + (h - 4) * u / 2, StrFormat("N%d", 22 + static_cast<int>(k)), X(3.5));
        const int g = AuxBarMarkNumber(words[k]);
        // A line that names no auxiliary row of this schedule keeps its row empty.
        if (g >= 22 && g < m_rowCount) {
            row.Values(m_schedule[g], columns).Icon(AuxIcon(g, tall), X(kIconX), y);
            row.rackBaseline = y + 3.5 * u;
            if (AuxInFirstRack(g))
                row.Rack("①", rackX);
            else
                row.Rack("②", X(181.35) - (tall ? 0 : 1.2 * u));
        }
        table.BarRow(row);
    }

    // One row per diameter of the drawing's bars, with the summed length and weight.
    y = ys;
    for (int i = 0; i < nd; ++i) {
        y -= h * u;
        const double b = y + (h - 4) * u / 2;
        DiameterRowPlaces row(y, b, X(20), X(24));
        if (i == 0) {
            row.lengthCaption = {{X(44), b - 0.5 * u, 5 * u, "累计总长"}, {X(65), b, 4 * u, "(M)"}};
            row.length = {X(82), b, 4 * u};
            row.weightCaption = {{X(125), b - 0.5 * u, 5 * u, "累计总重"}, {X(146), b, 5 * u, "(kg)"}};
        } else {
            row.lengthCaption = {{X(49), b - 0.5 * u, 5 * u, " 〃   〃"}};
            row.length = {X(82), b, 5 * u};
            row.weightCaption = {{X(130), b - 0.5 * u, 5 * u, " 〃   〃"}};
        }
        row.weight = {X(164), b, 5 * u};
        table.DiameterRow(i, row);
    }
    const double yd = ys - nd * h * u;

    // Concrete of the section: the outline less the cell, plus the two top
    // haunches and the bottom bosses; per metre of width or for the bridge.
    BarTable& bars = table.Content();
    bars.SetConcrete(FrameSection_mm2(m_H, L, {{Lc, m_D1, m_D2, m_A1, m_B1, m_A3, m_B3}}), m_B, perMetre);
    const double W = bars.TotalWeight_kg();
    const double V = bars.Concrete_m3();
    const double content = bars.SteelContent_kg_m3();

    // Closing rows; the superscript 3 follows the unit "M" of its text, by
    // the text's run in the SHX fonts and a TrueType font alike.
    const double y1 = yd - ((h - 6) / 2 + 6) * u;
    m_textHeight = 6 * u;
    TextAt(X(37), y1, "砼");
    const std::string volume = StrFormat("  %.0lf  M", V);
    m_textHeight = 4.4 * u;
    TextAt(X(44), y1 + 0.8 * u, volume);
    m_textHeight = 3.2 * u;
    TextAt(X(44) + ExponentOffset(volume, 4.4 * u), y1 + 3.2 * u, "3");
    m_textHeight = 6 * u;
    TextAt(X(124), y1, "钢筋总重");
    m_textHeight = 4.4 * u;
    TextAt(X(149.5), y1 + 0.8 * u, StrFormat("   %.1lf  kg", W));
    WriteLine(X(kWidth), yd - h * u, x0, yd - h * u, "X", Code(Colour::White));
    const double y2 = yd - h * u - ((h - 6) / 2 + 6) * u;
    m_textHeight = 6 * u;
    TextAt(X(17), y2, "钢筋含量");
    const std::string contentText = StrFormat("   %.1lf  kg/M", content);
    m_textHeight = 4.4 * u;
    TextAt(X(43.5), y2 + 0.8 * u, contentText);
    m_textHeight = 3.2 * u;
    TextAt(X(43.5) + ExponentOffset(contentText, 4.4 * u), y2 + 3.2 * u, "3");
}
