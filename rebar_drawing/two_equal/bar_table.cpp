// The quantity table of the two-cell frame: one row per main bar (N1 to
// N26 with N7') and per chosen auxiliary bar with its shape icon, diameter,
// single length, count, total length, weight and bar racks; one row per
// diameter with the summed length and weight; the concrete volume, the
// total steel weight and the steel content. The count and total columns
// widen by 4 paper units each when the bar computation found numbers too
// long for them (m_tableWidening2, "2TTT.NST"). The table's bottom goes to
// the haunch-stirrup step (m_quantityTableBottom, also written to "2TYN.NST").
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "rebar_drawing/common/aux_bar_count.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/quantity_table.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/table_frame.h"
#include "rebar_drawing/common/text_run.h"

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
using zum::rebar_drawing::FrameCell;
using zum::rebar_drawing::FrameSection_mm2;
using zum::rebar_drawing::ExponentOffset;
using zum::rebar_drawing::TableFrame;

// The racks a main bar lies in: both, the first or the second only, or none
// (the distribution bars N25 and N26).
enum class Racks { Both, First, Second, None };

Racks MainBarRacks(int r) {
    if (r == 3 || r == 4) return Racks::First;
    if (r == 5 || r == 6) return Racks::Second;
    if (r == 25 || r == 26) return Racks::None;
    return Racks::Both;
}

// The auxiliary bars of the second rack.
bool InSecondRack(int g) { return g == 28 || g == 29 || g == 34 || g == 36 || g == 38 || g == 40; }

std::string WithoutLeadingBlanks(const std::string& mark) {
    const size_t first = mark.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : mark.substr(first);
}

}  // namespace

double CRebarDrawing::QuantityTableRaise2() const {
    // A 14 unit header, 27 main rows, the auxiliary and diameter rows of 10
    // units each and the closing rows: 304 units and 10 per row.
    return QuantityTableRaise(546, 10.0 * (static_cast<double>(TabledDiameters().size()) + m_auxLineCount) + 304);
}

void CRebarDrawing::DrawBarTable2() {
    const double u = m_scale;
    const double L = m_L;
    const double Lc1 = (L - 2 * m_H1 - m_H2) / 2;
    double f1 = m_tableWidening2[0], f2 = m_tableWidening2[1], ties = m_tableWidening2[2];
    {
        const auto& r = read_ranges::kTableWidening;
        if (!TakeWorkValues(StrFormat("%dTTT.NST", g_spanCount), {{{f1, r[0]}, {f2, r[1]}, {ties, r[2]}}})) return;
    }
    const double widened = 4 * (f1 + f2);
    const double x0 = L + 392 * u - widened * u;
    // A table too long for the sheet stands higher, on a sheet made taller.
    const double y0 = (546 + QuantityTableRaise2()) * u;
    const double W = (200 + widened) * u;
    m_anchorX = x0;
    m_anchorY = y0;
    auto X = [&](double a) { return x0 + a * u; };
    auto Y = [&](double b) { return y0 + b * u; };

    // Title on the layer the step before left, then the table on "C". Frame:
    // a 14u header, 27 main rows and na auxiliary rows above the separator,
    // nd diameter rows and two closing rows below it.
    m_textAngle = 0;
    const bool perMetre = m_countMode == "MI";
    // A row of sums per diameter that a bar of the drawing has.
    const std::vector<int> diameters = TabledDiameters();
    const int nd = static_cast<int>(diameters.size());
    const int na = m_auxLineCount;
    const double yb = y0 - (10 * (nd + na) + 304) * u;
    const double ys = yb + (nd + 2) * 10 * u;
    TableFrame frame;
    frame.title = {{X(68), Y(12), 7 * u, "钢筋数量表("}, {X(109), Y(12), 7 * u, perMetre ? "每延米)" : "全桥)"}};
    frame.frameWidth = frame.underlineWidth = 0.75 * u;
    frame.underline = {{X(66), Y(10)}, {X(133), Y(10)}};
    frame.ruleFrom = {X(68), Y(8)};
    frame.ruleTo = {X(131), Y(8)};
    frame.outline = {{x0, y0}, {x0, yb}, {x0 + W, yb}, {x0 + W, y0}, {x0, y0}};
    frame.separators = {{{x0, Y(-14)}, {x0 + W, Y(-14)}}, {{x0 + W, ys}, {x0, ys}}};
    for (const TableFrame::Column& c :
         {TableFrame::Column{16.5, y0, ys}, {61.5, ys, y0}, {73.5, y0, ys}, {97.5, ys, y0}, {116.5 + 4 * f1, y0, yb},
          {146.5 + widened, ys, y0}, {176.5 + widened, ys, y0}})
        frame.columns.push_back({X(c.x), c.from, c.to});

    const double countShift = f1 == 1 ? 2 : 0, totalShift = f2 == 1 ? 2 : 0;
    QuantityHeadings headings;
    headings.count = 101.5 + countShift;
    headings.total = 122.5 + 4 * f1 + totalShift;
    headings.totalUnit = 125.5 + 4 * f1 + totalShift;
    headings.weight = 153 + widened;
    headings.weightUnit = 154 + widened;
    headings.racks = 180.8 + widened;
    AddQuantityHeadings(frame, headings, [&](double a, double b) { return TableFrame::Point{X(a), Y(b)}; }, u);
    DrawTableFrame(*this, frame);
    m_fileName = StrFormat("%dTYN.NST", g_spanCount);
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) std::fprintf(m_file, "%lf", yb);
    if (!CloseWorkFile()) return;
    m_quantityTableBottom = yb;
    m_tableY = ys;

    QuantityTable::Style style;
    style.left = x0;
    style.right = x0 + W;
    style.textHeight = 4 * u;
    style.iconBeforeValues = true;
    QuantityTable table(*this, style, diameters);
    const BarValueColumns mainColumns{X(64.5), X(66.3), X(77), X(102), X(122 + 4 * f1), X(152 + widened)};
    BarValueColumns auxColumns = mainColumns;
    auxColumns.smallDiameter = auxColumns.diameter;
    const double xr = X(176.5 + widened);

    double y = Y(-14);
    for (int r = 0; r < 27 && r < m_rowCount; ++r) {
        const BarScheduleRow& bar = m_schedule[r];
        y -= 10 * u;
        const bool cranked = bar.mark == "N71";
        QuantityRow row(y, y + 3 * u, cranked ? " N7'" : bar.mark, X(r <= 9 ? 1.5 : r <= 20 ? 4 : 3.5));
        // A wall distribution bar of no bars shows "*".
        row.Values(bar, mainColumns, r == 26);
        if (cranked)
            row.Icon("t6", X(9.7), y + 0.263 * u);
        else
            row.Icon(WithoutLeadingBlanks(bar.mark), X(16.5), y);
        const Racks racks = MainBarRacks(r);
        if (racks == Racks::Both || racks == Racks::First) row.Rack("①", xr + 5.5 * u);
        if (racks == Racks::Second) row.Rack("②", xr + 4.8 * u);
        if (racks == Racks::Both) row.Rack("②", xr + 13.8 * u);
        table.BarRow(row);
    }

    // The chosen auxiliary bars, drawn under the numbers N27 on. The last
    // row's bottom is the separator and gets no thin line of its own.
    std::vector<std::string> words;
    AuxBarWords(words);
    for (size_t k = 0; k < words.size(); ++k) {
        y -= 10 * u;
        QuantityRow row(y, y + 3 * u, StrFormat("N%d", 27 + static_cast<int>(k)), X(3.5));
        row.rule = std::fabs(y - ys) > 1e-6 * u;
        const int g = AuxBarMarkNumber(words[k]);
        // A line that names no auxiliary row of this schedule keeps its row empty.
        if (g >= 27 && g < m_rowCount) {
            row.Values(m_schedule[g], auxColumns).Icon(g >= 38 ? "B40" : StrFormat("B%d", g), X(16.5), y);
            if (InSecondRack(g))
                row.Rack("②", xr + 4.6 * u);
            else
                row.Rack("①", xr + 5.5 * u);
        }
        table.BarRow(row);
    }

    // One row per diameter of the design, with the summed length and weight.
    y = ys;
    const double xw = f1 == 1 ? 132 : 127;
    for (int i = 0; i < nd; ++i) {
        y -= 10 * u;
        const double b = y + 3 * u;
        DiameterRowPlaces row(y, b, X(20), X(24));
        if (i == 0) {
            row.lengthCaption = {{X(44), b - 0.5 * u, 5 * u, "累计总长(M)"}};
            row.weightCaption = {{X(xw), b - u, 5 * u, "累计总重(kg):"}};
        } else {
            row.lengthCaption = {{X(49), b - 0.5 * u, 5 * u, " 〃   〃"}};
            row.weightCaption = {{X(xw + 2), b - u, 5 * u, " 〃   〃"}};
        }
        row.length = {X(83), b - 0.5 * u, 5 * u};
        row.weight = {X(169), b - u, 5 * u};
        table.DiameterRow(i, row);
    }
    const double yd = ys - nd * 10 * u;

    // Concrete of the section: the outline less the two cells, plus in each
    // cell its two top haunches (A1 x B1 / 2 each) and its two bottom bosses
    // (A3 x B3 and a 45-degree side, B3 x B3 / 2, each); per metre of width
    // or for the whole bridge.
    BarTable& bars = table.Content();
    const FrameCell cell{Lc1, m_D1, m_D2, m_A1, m_B1, m_A3, m_B3};
    bars.SetConcrete(FrameSection_mm2(m_H, L, {cell, cell}), m_B, perMetre);
    const double total = bars.TotalWeight_kg();
    const double V = bars.Concrete_m3();
    const double content = bars.SteelContent_kg_m3();

    // Closing rows; the superscript 3 follows the unit "M" of its text, by
    // the text's run in the SHX fonts and a TrueType font alike (a place
    // counted per byte drifted a character's width away per digit: at
    // B = 100 m it stood apart from "砼: 3416.0 M").
    auto write = [&](double x, double y_, double height, const std::string& t) {
        WriteText(x, y_, height * u, 0, t, m_layer, Code(Colour::Green));
    };
    const double y1 = yd - 8.5 * u;
    const std::string volume = StrFormat("砼: %.1lf M", V);
    write(X(37), y1, 5, volume);
    write(X(37) + ExponentOffset(volume, 5 * u), y1 + 2.8 * u, 3.5, "3");
    write(X(xw - 2), y1 + 1.3 * u, 5, StrFormat("钢筋总重(kg):%.1lf", total));
    WriteLine(x0 + W, yd - 10 * u, x0, yd - 10 * u, "X", Code(Colour::White));
    const std::string contentText = StrFormat("钢筋含量:%.0lfkg/M", content);
    write(X(17), yd - 17 * u, 5, contentText);
    write(X(17) + ExponentOffset(contentText, 5 * u), yd - 14.2 * u, 3.5, "3");
}
