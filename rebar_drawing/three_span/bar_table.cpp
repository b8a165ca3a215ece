// The quantity table of the three-span frame: one line per main bar and per
// chosen auxiliary bar with its shape icon, diameter, single length, count,
// total length, weight and racks; one line per diameter with the summed
// length and weight; the concrete volume, total steel weight and steel
// content. The count and total-length columns widen for five-digit values
// ("3TTT.NST"); the table grows to the left so that its right edge stays put.
// The y of the frame's lowest line goes to the stirrup step (m_quantityTableBottom,
// "3TYN.NST").
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/dxf_entry_points.h"
#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/quantity_table.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/table_frame.h"
#include "rebar_drawing/three_span/aux_bar_words.h"
#include "rebar_drawing/three_span/notes_place.h"

using zum::rebar_drawing::AuxBarCount;

namespace {

using platform::StrFormat;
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
using zum::rebar_drawing::TableFrame;

// The shape icon of a main bar: its mark without the leading blank, the
// corner and distribution bars sharing the icon of the first of their group.
std::string MainIcon(const std::string& mark) {
    if (mark == "N15" || mark == "N16" || mark == "N17") return "N14";
    if (mark == "N19" || mark == "N20") return "N18";
    if (mark == "N26" || mark == "N27") return "N25";
    return mark[0] == ' ' ? mark.substr(1) : mark;
}

// The icon of an auxiliary bar: the middle-wall bars G40, G41, G44, G45 look
// like G38, G39, G42, G43.
std::string AuxIcon(int n) {
    if (n == 40 || n == 41 || n == 44 || n == 45) n -= 2;
    return StrFormat("B%d", n);
}

// Auxiliary bars that lie on the even racks 2 and 4.
bool OnEvenRacks(int n) { return n == 31 || n == 36 || n == 39 || n == 41 || n == 42 || n == 44; }

}  // namespace

double ThreeSpanTableHeight(const CRebarDrawing& d) {
    // The header, main and closing rows take 284 units, each diameter and
    // auxiliary row 9.
    return 9.0 * (static_cast<double>(d.TabledDiameters().size()) + d.m_auxLineCount + 1) + 275;
}

double ThreeSpanTitleRaise(const CRebarDrawing& d) {
    return CRebarDrawing::QuantityTableRaise(552, ThreeSpanTableHeight(d));
}

double CRebarDrawing::QuantityTableRaise3() const {
    // Clear of the title block, and high enough for the notes when they
    // stand under the table. The notes step finds the first row of the
    // single-bar sheet 48 units under the sheet's top (594 units).
    const double raise = ThreeSpanTitleRaise(*this);
    return raise + PlaceThreeSpanNotes(*this, (594 - 48) * m_scale, raise).tableRaise;
}

void CRebarDrawing::DrawBarTable3() {
    const double u = m_scale;

    // Widening of the count (w1) and total-length (w2) columns by 4 units,
    // as the bar computation wrote it with the rack count to "3TTT.NST".
    double w1 = m_tableWidening3[0], w2 = m_tableWidening3[1], rackCount = m_tableWidening3[2];
    {
        const auto& r = read_ranges::kTableWidening;
        if (!TakeWorkValues("3TTT.NST", {{{w1, r[0]}, {w2, r[1]}, {rackCount, r[2]}}})) return;
    }
    const double X = 0.5 * m_L + (398 - 4 * (w1 + w2)) * u;
    // A table too long for the sheet stands higher, on a sheet made taller.
    const double Y = (552 + QuantityTableRaise3()) * u;
    m_anchorX = X;
    m_anchorY = Y;
    const double W = (220 + 4 * (w1 + w2)) * u;
    // A row of sums per diameter that a bar of the drawing has.
    const std::vector<int> diameters = TabledDiameters();
    const int nd = static_cast<int>(diameters.size());
    const double B = Y - ThreeSpanTableHeight(*this) * u;   // the frame's lower edge
    const double Bs = B + 9 * (nd + 2) * u;               // top of the summary block
    auto text = [&](double x, double y, double height, const std::string& t) {
        m_textHeight = height * u;
        TextAt(x, y, t);
    };

    // Title on the layer the bar racks left, then the table on "C". The
    // double underline runs under the whole title, also the longer one of
    // the per-metre table.
    const bool perMetre = m_countMode == "MI";
    TableFrame frame;
    frame.title = {{X + 78 * u, Y + 15 * u, 7 * u, "钢筋数量表"}, {X + 115 * u, Y + 15 * u, 7 * u, "("}};
    if (perMetre)
        frame.title.insert(frame.title.end(), {{X + 120 * u, Y + 15 * u, 7 * u, "每延米"},
                                               {X + 148 * u, Y + 15 * u, 7 * u, ")"}});
    else
        frame.title.insert(frame.title.end(), {{X + 118 * u, Y + 15 * u, 7 * u, "全桥"},
                                               {X + 133 * u, Y + 15 * u, 7 * u, ")"}});
    frame.penToFrameWidth = false;
    frame.frameWidth = frame.underlineWidth = 0.6 * u;
    const double end = perMetre ? 156 : 141;
    frame.underline = {{X + 74 * u, Y + 13 * u}, {X + end * u, Y + 13 * u}};
    frame.ruleFrom = {X + (end - 2) * u, Y + 11 * u};
    frame.ruleTo = {X + 76 * u, Y + 11 * u};
    // Frame, header line and the top of the summary block.
    frame.outline = {{X, Y}, {X, B}, {X + W, B}, {X + W, Y}, {X, Y}};
    frame.separators = {{{X, Y - 14 * u}, {X + W, Y - 14 * u}}, {{X + W, Bs}, {X, Bs}}};
    // Column lines, each measured from the one before; only the line before
    // the total length runs through the summary block.
    struct Column {
        double step;
        bool toBottom;
    };
    double cx = X;
    for (const Column& c : {Column{16.5, false}, Column{45, false}, Column{12, false}, Column{24, false},
                            Column{19 + 4 * w1, true}, Column{30 + 4 * w2, false}, Column{34, false}}) {
        cx += c.step * u;
        frame.columns.push_back({cx, Y, c.toBottom ? B : Bs});
    }

    QuantityHeadings headings;
    headings.totalUnit = 125.5 + 4 * w1 + (w2 == 1 ? 2 : 0);
    headings.weightUnitLine = -12.5;
    headings.racks = 190;
    AddQuantityHeadings(frame, headings, [&](double a, double b) { return TableFrame::Point{X + a * u, Y + b * u}; },
                        u);
    DrawTableFrame(*this, frame);
    m_fileName = "3TYN.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) std::fprintf(m_file, "%lf", B);
    if (!CloseWorkFile()) return;
    m_quantityTableBottom = B;
    m_tableY = Bs;

    QuantityTable::Style style;
    style.left = X;
    style.right = X + W;
    style.textHeight = 4 * u;
    QuantityTable table(*this, style, diameters);
    const BarValueColumns mainColumns{X + 64.5 * u,           X + 66.3 * u, X + 77 * u, X + 101.5 * u,
                                      X + (125.5 + 4 * w1) * u, X + (155.5 + 8 * w1 + 4 * w2) * u};
    BarValueColumns auxColumns = mainColumns;
    auxColumns.diameter = auxColumns.smallDiameter;
    const double rackX = X + 4 * (w1 + w2) * u;
    auto racks = [&](QuantityRow& row, std::initializer_list<std::pair<const char*, double>> marks) {
        for (const auto& m : marks) row.Rack(m.first, rackX + m.second * u);
    };

    // The main bars N1 to N9, N9', N10 to N27.
    for (int i = 0; i < 28 && i < m_rowCount; ++i) {
        const BarScheduleRow& bar = m_schedule[i];
        const std::string& mk = bar.mark;
        const double bottom = Y - (23 + 9 * i) * u;
        const bool wide = i >= 10 && i <= 19;   // N10 to N19
        QuantityRow row(bottom, bottom + 2.5 * u, mk == "N91" ? " N9'" : mk, X + (i < 10 ? 1.5 : wide ? 4 : 3.5) * u);
        // An N26 without bars (no inner face has long bars) shows "*".
        row.Values(bar, mainColumns, mk == "N26");
        if (mk == "N91")
            row.Icon("t6", X + 9.9 * u, bottom);
        else
            row.Icon(MainIcon(mk), X + 16.5 * u, bottom);
        if (mk == " N3" || mk == " N4")
            racks(row, {{"②", 185.7}});
        else if (mk == " N5" || mk == " N6")
            racks(row, {{"④", 185.5}});
        else if (mk == " N7")
            racks(row, {{"①", 186.5}, {"③", 194.7}});
        else if (mk != "N25" && mk != "N26" && mk != "N27")
            racks(row, {{"①", 186.5}, {"②", 194.7}, {"③", 203.7}, {"④", 212.7}});
        table.BarRow(row);
    }

    // The chosen auxiliary bars, drawn under the numbers N28 on.
    std::vector<std::string> words;
    AuxBarWords(words);
    for (size_t k = 0; k < words.size(); ++k) {
        const double bottom = Y - (23 + 9 * (28 + static_cast<double>(k))) * u;
        QuantityRow row(bottom, bottom + 2.5 * u, StrFormat("N%d", 28 + static_cast<int>(k)), X + 3.5 * u);
        // The last line meets the summary's thick top line, which stays alone.
        row.rule = std::fabs(bottom - Bs) > 1e-6 * u;
        const int n = AuxBarMarkNumber(words[k]);
        // A word that names no auxiliary row of this schedule keeps its line empty.
        if (n >= kFirstAuxMark3 && n <= kLastAuxMark3 && n < m_rowCount) {
            row.Values(m_schedule[n], auxColumns).Icon(AuxIcon(n), X + 16.5 * u, bottom);
            const bool two = AuxBarCount(words[k]) >= 2;
            if (OnEvenRacks(n)) {
                racks(row, {{"②", 185.7}});
                if (two) racks(row, {{"④", 194.7}});
            } else {
                racks(row, {{"①", 186.5}});
                if (two) racks(row, {{"③", 194.7}});
            }
        }
        table.BarRow(row);
    }

    // One line per diameter of the design, with the summed length and weight.
    const double xw = X + (135 + (w1 == 1 ? 5 : 0)) * u;
    for (int j = 0; j < nd; ++j) {
        const double bottom = Bs - 9 * (j + 1) * u;
        const double base = bottom + 2.5 * u;
        DiameterRowPlaces row(bottom, base, X + 20 * u, X + 24 * u);
        if (j == 0) {
            row.lengthCaption = {{X + 41 * u, base - 0.5 * u, 5 * u, "累计总长(M)"}};
            row.length = {X + 82 * u, base - 0.5 * u, 5 * u};
            row.weightCaption = {{xw, base - u, 5 * u, "累计总重(kg)"}};
            row.weight = {X + 175 * u, base - u, 5 * u};
        } else {
            row.lengthCaption = {{X + 44 * u, base - 0.5 * u, 5 * u, " 〃   〃"}};
            row.length = {X + 82 * u, base, 4 * u};
            row.weightCaption = {{xw, base - 0.5 * u, 5 * u, " 〃   〃"}};
            row.weight = {X + 175 * u, base, 4 * u};
        }
        table.DiameterRow(j, row);
    }

    // Concrete of the section: the outline less the three cells, plus the
    // top haunches (A1 in the edge cells, A2 in the middle one) and the
    // bottom fillets; per metre of bridge or for the bridge.
    BarTable& bars = table.Content();
    const FrameCell edge{m_edgeClearSpan, m_D1, m_D2, m_A1, m_B1, m_A3, m_B3};
    const FrameCell middle{m_middleClearSpan, m_D1, m_D2, m_A2, m_B2, m_A3, m_B3};
    bars.SetConcrete(FrameSection_mm2(m_H, m_L, {edge, middle, edge}), m_B, perMetre);
    const double T = bars.TotalWeight_kg();
    const double V = bars.Concrete_m3();
    const double content = bars.SteelContent_kg_m3();

    // Closing lines; the superscript 3 follows the unit "M" of its text.
    text(X + 35 * u, B + 10.5 * u, 6, "砼:");
    const std::string volume = StrFormat("%.0lfM", V);
    text(X + 42 * u, B + 11 * u, 5, volume);
    text(X + 42 * u + zum::rebar_drawing::ExponentOffset(volume, 5 * u), B + 13.7 * u, 3, "3");
    text(xw - 9 * u, B + 10.5 * u, 6, StrFormat("钢筋总重量:%.0lf kg", T));
    WriteLine(X + W, B + 9 * u, X, B + 9 * u, "X", Code(Colour::White));
    const std::string steel = StrFormat("钢筋含量:%skg/M", StrFormat("%.1lf", content).c_str());
    text(X + 17 * u, B + 1.5 * u, 6, steel);
    // The exponent after the text as it is rendered.
    text(X + 17 * u + zum::rebar_drawing::ExponentOffset(steel, 6 * u), B + 4.2 * u, 3, "3");
}
