// The bar quantity table of the four-span structure drawing, right of the
// rack sheet: a row per main bar of the schedule and per chosen auxiliary
// bar (shown under the numbers from N29 on), a subtotal row per bar
// diameter, and the concrete volume, steel weight and steel content. The
// bottom of the table goes to the notes and the stirrup detail
// (m_quantityTableBottom, also written to "4TYN.NST").
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/bar_mark.h"
#include "platform/format.h"
#include "platform/text_codec.h"
#include "rebar_drawing/common/aux_bar_count.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/quantity_table.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/table_frame.h"
#include "rebar_drawing/common/text_run.h"

using zum::rebar_drawing::AuxBarCount;
using zum::rebar_drawing::ExponentOffset;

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
using zum::rebar_drawing::kScheduleRows;

// The shape icon of a main-bar row: bars of one shape share the icon of
// the first of them.
std::string MainIcon(int row, const std::string& mark) {
    if (mark == "N91") return "t6";
    switch (row) {
        case 18: return "N16";
        case 20:
        case 21: return "N18";
        case 23: return "N21";
        case 25:
        case 26: return "N23";
        case 28:
        case 29: return "N26";
        default: break;
    }
    const size_t first = mark.find_first_not_of(' ');
    return first == std::string::npos ? mark : mark.substr(first);
}

// The icon of an auxiliary bar: the wall bars share the icons of G43, G44,
// G47 and G48.
std::string AuxIcon(const std::string& number) {
    const std::string icon = "B" + number;
    if (icon == "B45" || icon == "B51") return "B43";
    if (icon == "B46") return "B44";
    if (icon == "B49" || icon == "B52" || icon == "B53") return "B47";
    if (icon == "B50") return "B48";
    return icon;
}

// The racks that carry a bar whose first rack in the rack sheet is rack 2.
bool OnSecondRack(int mark) {
    for (int m : {29, 32, 34, 44, 46, 47, 49, 52, 53})
        if (m == mark) return true;
    return false;
}

}  // namespace

double CRebarDrawing::QuantityTableRaise4() const {
    // The table hangs from 552 units: its header and total rows take 293,
    // each bar and diameter row 9. Its bottom keeps 2 units above the title
    // block in the sheet's lower right corner (44 units high with the border).
    const double height = 9.0 * (static_cast<double>(TabledDiameters().size()) + m_auxLineCount) + 293;
    const double raise = QuantityTableRaise(552, height);
    // A table whose bottom stays at 175 units or lower has the notes at its
    // lower left, their heading's top 121 units high (127 for the layout
    // "ZH"): the table keeps 2 units above it.
    const std::string& layout = m_slabLayout;
    const bool noLayoutDrawing = layout == "XE" || layout == "Z0" || layout == "xe" || layout == "z0";
    const double notesTop = noLayoutDrawing ? 121 : 127;
    const double bottom = 552 + raise - height;
    return bottom < notesTop + 2 ? raise + notesTop + 2 - bottom : raise;
}

void CRebarDrawing::DrawBarTable4() {
    const double u = m_scale;

    // The widening flags as the bar computation wrote them to "4TTT.NST",
    // before the rack count.
    {
        const auto& r = read_ranges::kTableWidening;
        double racks = m_rackCount;
        if (!TakeWorkValues("4TTT.NST", {{{m_countColumnWide, r[0]}, {m_totalColumnWide, r[1]}, {racks, r[2]}}}))
            return;
    }
    const double w1 = m_countColumnWide, w2 = m_totalColumnWide;

    m_edgeClearSpan = m_L1 - m_H1 - m_H2 / 2;
    m_midClearSpan = m_L2 - (m_H3 + m_H2) / 2;
    m_sheetExtraWidth = (m_L + m_L2) / 2 + CornerBarsShift4() + WallLoopShift4();
    // The table grows to the left when its columns widen.
    const double x0 = 440 * u + m_sheetExtraWidth - 4 * (w1 + w2) * u;
    const double W = (220 + 4 * (w1 + w2)) * u;
    // A table too long for the sheet stands higher, on a sheet made taller.
    const double r = QuantityTableRaise4();
    m_anchorX = x0;
    m_anchorY = (552 + r) * u;

    auto text = [&](double x, double y, double height, const std::string& t) {
        m_textHeight = height * u;
        TextAt(x, y, t);
    };

    // Title on the layer the rack sheet left current, its underline on "C".
    // Frame: the header, a row per bar and per diameter, two total rows.
    m_textAngle = 0;
    const double top = (552 + r) * u;
    // A row of sums per diameter that a bar of the drawing has.
    const std::vector<int> diameters = TabledDiameters();
    const int diameterRows = static_cast<int>(diameters.size());
    const int rows = diameterRows + m_auxLineCount;
    const double bottom = top - (9 * rows + 293) * u;
    const double S = bottom + 9 * (diameterRows + 2) * u;
    TableFrame frame;
    frame.title = {{x0 + 76 * u, (564 + r) * u, 7 * u, "钢筋数量表"}};
    if (m_countMode == "MI") frame.title.push_back({x0 + 116 * u, (564 + r) * u, 7 * u, "(每延米)"});
    frame.frameWidth = frame.underlineWidth = 0.6 * u;
    frame.underline = {{x0 + 74 * u, (562 + r) * u}, {x0 + 141 * u, (562 + r) * u}};
    frame.ruleFrom = {x0 + 139 * u, (560 + r) * u};
    frame.ruleTo = {x0 + 76 * u, (560 + r) * u};
    frame.outline = {{x0, top}, {x0, bottom}, {x0 + W, bottom}, {x0 + W, top}, {x0, top}};
    frame.separators = {{{x0, (538 + r) * u}, {x0 + W, (538 + r) * u}}, {{x0 + W, S}, {x0, S}}};
    const double wide = 4 * (w1 + w2);
    for (double x : {16.5, 61.5, 73.5, 97.5, 146.5 + wide, 180.5 + wide}) frame.columns.push_back({x0 + x * u, top, S});
    frame.columns.push_back({x0 + (116.5 + 4 * w1) * u, top, bottom});
    QuantityHeadings headings;
    headings.mark = 2;
    headings.diameter = 63.5;
    headings.diameterUnit = 63;
    headings.count = 101.5 + 2 * w1;
    headings.total = 122.5 + 4 * w1 + 2 * w2;
    headings.totalUnit = 125.5 + 4 * w1 + 2 * w2;
    headings.weight = 155 + wide;
    headings.weightUnit = 156 + wide;
    headings.racks = 187.5 + wide;
    // The lines of the headings are paper units over the sheet's foot; the
    // place adds the raise of a table too long for the sheet.
    headings.middleLine = 542.5;
    headings.upperLine = 544.5;
    headings.lowerLine = headings.weightUnitLine = 539.5;
    headings.shapeText = " 图  式";
    headings.totalUnitText = "( M )";
    headings.racksText = "所在架排号";
    AddQuantityHeadings(frame, headings, [&](double a, double b) { return TableFrame::Point{x0 + a * u, (b + r) * u}; },
                        u);
    DrawTableFrame(*this, frame);
    m_fileName = "4TYN.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) std::fprintf(m_file, "%lf", bottom);
    if (!CloseWorkFile()) return;
    m_quantityTableBottom = bottom;
    m_tableY = S;

    QuantityTable::Style style;
    style.left = x0;
    style.right = x0 + W;
    style.textHeight = 4 * u;
    style.totalFormat = "%.1lf";
    QuantityTable table(*this, style, diameters);
    const double c = x0 + (181.5 + wide) * u;
    const double totalX = x0 + (119.5 + 4 * w1) * u;
    // One-digit diameters of the main bars stand further right.
    const BarValueColumns mainColumns{x0 + 64.5 * u, x0 + 64.5 * u + 1.8 * u, x0 + 77 * u, x0 + 102 * u,
                                      totalX,        totalX + (wide + 30) * u};
    BarValueColumns auxColumns = mainColumns;
    auxColumns.smallDiameter = auxColumns.diameter;
    auto racks = [&](QuantityRow& row, std::initializer_list<std::pair<const char*, double>> marks) {
        for (const auto& m : marks) row.Rack(m.first, c + m.second * u);
    };

    // The main bars, rows 1 to 29 of the schedule.
    double y = (538 + r) * u;
    for (int i = 1; i <= 29; ++i) {
        const BarScheduleRow& bar = m_schedule[i];
        y -= 9 * u;
        const double markX = i <= 10 ? 1.5 : i <= 20 ? 4 : 3.5;
        QuantityRow row(y, y + 2.5 * u, bar.mark == "N91" ? std::string(" N9'") : bar.mark, x0 + markX * u);
        row.Values(bar, mainColumns, i == 28).Icon(MainIcon(i, bar.mark), x0 + 16.5 * u, y);
        if (i == 3 || i == 4) {
            racks(row, {{"②", 4.2}});
        } else if (i == 5 || i == 6) {
            racks(row, {{"④", 4}});
        } else if (i == 7) {
            // N7's three racks, each in its own place as in the rows below.
            racks(row, {{"①", 5}, {"②", 13.2}, {"③", 22.2}});
        } else if (i < 27) {
            racks(row, {{"①", 5}, {"②", 13.2}, {"③", 22.2}, {"④", 31.2}});
        }
        table.BarRow(row);
    }

    // The auxiliary bars in the order of the list, shown as N29, N30, ...
    std::vector<std::string> words;
    if (m_auxLineCount > 0 && AuxBarWords(words)) {
        for (size_t k = 0; k < words.size(); ++k) {
            const std::string& word = words[k];
            const std::string number = word.substr(1, 2);
            int mark = 0;
            if (!AuxListMarkNumber(word, mark)) continue;   // the list's reader admits no such word
            y -= 9 * u;
            QuantityRow row(y, y + 2.5 * u, StrFormat("N%d", 29 + static_cast<int>(k)), x0 + 3.5 * u);
            row.rule = std::fabs(y - S) > 1e-6 * u;
            if (mark + 1 >= 0 && mark + 1 < kScheduleRows) row.Values(m_schedule[mark + 1], auxColumns);
            row.Icon(AuxIcon(number), x0 + 16.5 * u, y);
            // Racks 1 and 3 or 2 and 4 carry the bar; a count of 1 puts it
            // in the first of them only.
            const bool second = OnSecondRack(mark);
            racks(row, {{second ? "②" : "①", second ? 4.2 : 5}});
            if (AuxBarCount(word) >= 2) racks(row, {{second ? "④" : "③", 13.2}});
            table.BarRow(row);
        }
    }

    // A subtotal row per diameter, largest first.
    y = S;
    const double xw = x0 + (w1 == 1 ? 140 : 135) * u;
    for (size_t j = 0; j < table.Totals().Size(); ++j) {
        y -= 9 * u;
        DiameterRowPlaces row(y, y + 2.5 * u, x0 + 20 * u, x0 + 24 * u);
        if (j == 0) {
            row.lengthCaption = {{x0 + 41 * u, y + 2 * u, 5 * u, "累计总长(M) :"}};
            row.length = {x0 + 77 * u, y + 2 * u, 5 * u};
            row.weightCaption = {{xw, y + 1.5 * u, 5 * u, "累计总重(kg) :"}};
            row.weight = {x0 + 174 * u, y + 1.5 * u, 5 * u};
        } else {
            row.lengthCaption = {{x0 + 44 * u, y + 2 * u, 5 * u, "～"}, {x0 + 55 * u, y + 2 * u, 5 * u, "～"}};
            row.length = {x0 + 77 * u, y + 2.5 * u, 4 * u};
            row.weightCaption = {{xw, y + 2 * u, 5 * u, "～"}, {xw + 12 * u, y + 2 * u, 5 * u, "～"}};
            row.weight = {x0 + 174 * u, y + 2.5 * u, 4 * u};
        }
        table.DiameterRow(j, row);
    }

    // Concrete of the frame per metre of bridge ("MI") or over its width
    // (top haunches A1 in the edge cells, A2 in the middle ones), and the
    // steel in it.
    BarTable& bars = table.Content();
    const FrameCell edge{m_edgeClearSpan, m_D1, m_D2, m_A1, m_B1, m_A3, m_B3};
    const FrameCell middle{m_midClearSpan, m_D1, m_D2, m_A2, m_B2, m_A3, m_B3};
    bars.SetConcrete(FrameSection_mm2(m_H, m_L, {edge, middle, middle, edge}), m_B, m_countMode == "MI");
    const double grandTotal = bars.TotalWeight_kg();
    const double V = bars.Concrete_m3();
    const double content = bars.SteelContent_kg_m3();
    // The volume's exponent stands after its "M", by the text's run in the
    // SHX fonts and a TrueType font alike, however many digits it holds.
    const std::string concrete = StrFormat("砼: %.1lfM", V);
    text(x0 + 35 * u, y - 7.5 * u, 6, concrete);
    text(x0 + 35 * u + ExponentOffset(concrete, 6 * u), y - 7.5 * u + 2.7 * u, 3, "3");
    text(xw - 9 * u, y - 8 * u, 6, StrFormat("钢筋总重: %.1lfkg", grandTotal));
    WriteLine(x0 + W, y - 9 * u, x0, y - 9 * u, "X", Code(Colour::White));
    const std::string steel = StrFormat("钢筋含量: %.1lfkg/M", content);
    text(x0 + 17 * u, y - 16.5 * u, 6, steel);
    text(x0 + 17 * u + ExponentOffset(steel, 6 * u), y - 16.5 * u + 2.7 * u, 3, "3");
}
