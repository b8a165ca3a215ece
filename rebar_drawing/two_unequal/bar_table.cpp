// The bar quantity table of two unequal spans at the sheet's upper right:
// one line per main bar (the ties included) and per auxiliary bar of the
// design with its shape icon, diameter, single length, count, total length,
// weight and racks; one line per diameter with the summed length and
// weight; the concrete volume, the total steel weight and the steel content.
// The count and length columns widen by 4 units each when the bar
// computation found their numbers too long ("2TTT.NST"); the table then
// starts further left. Its lower edge goes to the stirrup step (in a member,
// also written to "2TYN.NST").
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/bar_mark.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/quantity_table.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/table_frame.h"
#include "rebar_drawing/common/text_run.h"

using zum::rebar_drawing::ExponentOffset;

namespace {

using platform::StrFormat;
using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::BarTable;
using zum::rebar_drawing::BarValueColumns;
using zum::rebar_drawing::DiameterRowPlaces;
using zum::rebar_drawing::DrawTableFrame;
using zum::rebar_drawing::QuantityHeadings;
using zum::rebar_drawing::QuantityRow;
using zum::rebar_drawing::QuantityTable;
using zum::rebar_drawing::FrameCell;
using zum::rebar_drawing::FrameSection_mm2;
using zum::rebar_drawing::TableFrame;
using zum::rebar_drawing::TableText;
using zum::rebar_drawing::kScheduleRows;

// The main bars are rows 0 to 34 of the schedule.
constexpr int kMainRows = 35;

// The racks a main bar lies in: both, or only the first or the second.
enum class Racks { Both, First, Second, None };

Racks RacksOf(const std::string& mark) {
    if (mark == " N4" || mark == " N5") return Racks::First;
    if (mark == " N6" || mark == " N7") return Racks::Second;
    if (mark == "N25" || mark == "N26") return Racks::None;
    return Racks::Both;
}

// The auxiliary bars of the second rack.
bool InSecondRack(int mark) { return mark == 28 || mark == 29 || mark == 34 || mark == 36 || mark == 38 || mark == 40; }

// The icon block of a main bar: its mark without the leading blank.
std::string IconOf(const std::string& mark) { return mark[0] == ' ' ? mark.substr(1) : mark; }

}  // namespace

double CRebarDrawing::QuantityTableRaise2U() const {
    // The header, main and closing rows take 384 units, each diameter and
    // auxiliary row 10.
    return QuantityTableRaise(615, 10.0 * (static_cast<double>(TabledDiameters().size()) + m_auxLineCount) + 384);
}

void CRebarDrawing::DrawBarTable2U() {
    BarPen pen(*this);
    const double u = m_scale, L = m_L, H = m_H, B = m_B;
    m_leftClearSpan = m_L1 - m_H1 - m_H2 / 2;
    m_rightClearSpan = m_L2 - m_H3 - m_H2 / 2;

    {
        // The widening as the bar computation left it (and wrote it to "2TTT.NST").
        const auto& r = read_ranges::kTableWidening;
        if (!TakeWorkValues("2TTT.NST",
                            {{{m_countWidening, r[0]}, {m_lengthWidening, r[1]}, {m_tableHaunchTies2U, r[2]}}}))
            return;
    }
    const double w1 = m_countWidening, w2 = m_lengthWidening;

    // A table too long for the sheet stands higher, on a sheet made taller.
    const double x0 = 392 * u + L + m_detailRowShift2U - 4 * (w1 + w2) * u, y0 = (615 + QuantityTableRaise2U()) * u;
    m_anchorX = x0;
    m_anchorY = y0;
    const double Wt = (200 + 4 * (w1 + w2)) * u;
    // A row of sums per diameter that a bar of the drawing has.
    const std::vector<int> diameters = TabledDiameters();
    const int nD = static_cast<int>(diameters.size()), nG = m_auxLineCount;
    const double yB = y0 - (384 + 10 * (nD + nG)) * u;
    const double yS = yB + (10 * nD + 20) * u;
    auto X = [&](double a) { return x0 + a * u; };
    auto textAt = [&](double x, double y, double height, const std::string& text) {
        m_textHeight = height * u;
        pen.Text(x, y, text);
    };

    // Title: per metre of bridge or the whole bridge. The underline runs
    // under the whole title, which is longer per metre. Then the frame,
    // header line and the line above the totals on "C".
    m_textAngle = 0;
    const bool perMetre = m_countMode == "MI";
    TableFrame frame;
    frame.title = {{X(68), y0 + 12 * u, 7 * u, "钢筋数量表("},
                   perMetre ? TableText{X(106.5), y0 + 12 * u, 7 * u, "每延米)"}
                            : TableText{X(106), y0 + 12 * u, 7 * u, "全桥)"}};
    frame.frameWidth = frame.underlineWidth = 0.75 * u;
    const double titleEnd = perMetre ? 130 : 122;
    frame.underline = {{X(66), y0 + 10 * u}, {X(titleEnd), y0 + 10 * u}};
    frame.ruleFrom = {X(titleEnd - 2), y0 + 8 * u};
    frame.ruleTo = {X(68), y0 + 8 * u};
    frame.outline = {{x0, y0}, {x0, yB}, {x0 + Wt, yB}, {x0 + Wt, y0}, {x0, y0}};
    frame.separators = {{{x0, y0 - 14 * u}, {x0 + Wt, y0 - 14 * u}}, {{x0 + Wt, yS}, {x0, yS}}};
    // Columns; the one before the total lengths also divides the totals.
    const double countEnd = 116.5 + 4 * w1, lengthEnd = 146.5 + 4 * (w1 + w2), weightEnd = 176.5 + 4 * (w1 + w2);
    for (double a : {16.5, 61.5, 73.5, 97.5}) frame.columns.push_back({X(a), y0, yS});
    frame.columns.push_back({X(countEnd), y0, yB});
    frame.columns.push_back({X(lengthEnd), yS, y0});
    frame.columns.push_back({X(weightEnd), yS, y0});

    QuantityHeadings headings;
    headings.count = 101.5 + 2 * w1;
    headings.total = 122.5 + 4 * w1 + 2 * w2;
    headings.totalUnit = 125.5 + 4 * w1 + 2 * w2;
    headings.weight = 153 + 4 * (w1 + w2);
    headings.weightUnit = 154 + 4 * (w1 + w2);
    headings.racks = 180.8 + 4 * (w1 + w2);
    AddQuantityHeadings(frame, headings, [&](double a, double b) { return TableFrame::Point{X(a), y0 + b * u}; }, u);
    DrawTableFrame(*this, frame);
    m_tableY = yB;
    m_quantityTableBottom = yB;
    m_fileName = "2TYN.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) std::fprintf(m_file, "%lf", yB);
    if (!CloseWorkFile()) return;

    // One line per bar; the sums per diameter go to the totals.
    QuantityTable::Style style;
    style.left = x0;
    style.right = x0 + Wt;
    style.textHeight = 4 * u;
    style.iconBeforeValues = true;
    QuantityTable table(*this, style, diameters);
    const BarValueColumns mainColumns{X(64.7),           X(66.5), X(77.5), X(101.5),
                                      X(126.5 + 4 * w1), X(156.5 + 8 * w1 + 4 * w2)};
    BarValueColumns auxColumns = mainColumns;
    auxColumns.smallDiameter = auxColumns.diameter;
    const double xr = X(weightEnd);
    double yT = y0 - 14 * u;
    for (int i = 0; i < kMainRows; ++i, yT -= 10 * u) {
        const BarScheduleRow& bar = m_schedule[i];
        QuantityRow row(yT - 10 * u, yT - 7 * u, bar.mark, X(1.5));
        row.Values(bar, mainColumns);
        row.Icon(IconOf(bar.mark), X(16.5), yT - 10 * u);
        const Racks racks = RacksOf(bar.mark);
        if (racks == Racks::First || racks == Racks::Both) row.Rack("①", xr + 5.5 * u);
        if (racks == Racks::Second) row.Rack("②", xr + 4.8 * u);
        if (racks == Racks::Both) row.Rack("②", xr + 13.8 * u);
        table.BarRow(row);
    }

    // The auxiliary bars of the design, shown as N27, N28, ... in file order.
    std::vector<std::string> tokens;
    if (AuxBarWords(tokens)) {
        for (size_t t = 0; t < tokens.size(); ++t, yT -= 10 * u) {
            const int k = 27 + static_cast<int>(t);
            int nn = 0;
            if (!AuxListMarkNumber(tokens[t], nn)) continue;   // the list's reader admits no such word
            const int index = nn + 8;
            if (index < 0 || index >= kScheduleRows) continue;
            QuantityRow row(yT - 10 * u, yT - 7 * u, StrFormat("N%d", k), X(3.5));
            row.rule = yT - 10 * u != yS;
            row.Values(m_schedule[index], auxColumns);
            row.Icon(nn > 37 ? "B40" : StrFormat("B%d", nn), X(16.5), yT - 10 * u);
            row.Rack(InSecondRack(nn) ? "②" : "①", xr + 5.5 * u);
            table.BarRow(row);
        }
    }

    // The totals per diameter.
    const double xw = X(w1 == 1 ? 132 : 127);
    yT = yS;
    for (int j = 0; j < nD; ++j, yT -= 10 * u) {
        DiameterRowPlaces row(yT - 10 * u, yT - 7 * u, X(20), X(24));
        if (j == 0) {
            row.lengthCaption = {{X(44), yT - 7.5 * u, 5 * u, "累计总长(M)"}};
            row.weightCaption = {{xw, yT - 8 * u, 5 * u, "累计总重(kg):"}};
        } else {
            row.lengthCaption = {{X(49), yT - 7.5 * u, 5 * u, " 〃   〃"}};
            row.weightCaption = {{xw + 2 * u, yT - 8 * u, 5 * u, " 〃   〃"}};
        }
        row.length = {X(80), yT - 7.5 * u, 5 * u};
        row.weight = {X(162), yT - 8 * u, 5 * u};
        table.DiameterRow(j, row);
    }
    const double yL = yS - 10 * u * nD;

    // Concrete of the frame section: the outline less both cells, each
    // between its own slabs (D1, D2 on the left, D3, D4 on the right), plus
    // the haunches and fillets; per metre of bridge or over the width B.
    BarTable& bars = table.Content();
    const FrameCell left{m_leftClearSpan, m_D1, m_D2, m_A1, m_B1, m_A3, m_B3};
    const FrameCell right{m_rightClearSpan, m_D3, m_D4, m_A2, m_B2, m_A4, m_B4};
    bars.SetConcrete(FrameSection_mm2(H, L, {left, right}), B, perMetre);
    const double W = bars.TotalWeight_kg();
    const double V = bars.Concrete_m3();
    // The exponents stand after the "M" of their texts, in the SHX fonts
    // and in a TrueType font alike.
    const std::string volume = StrFormat("砼:%.1lf M", V);
    textAt(X(37), yL - 8.5 * u, 5, volume);
    textAt(X(37) + ExponentOffset(volume, 5 * u), yL - 5.7 * u, 3.5, "3");
    textAt(xw - 2 * u, yL - 7.2 * u, 5, StrFormat("钢筋总重(kg):%.1lf", W));
    pen.Line(x0 + Wt, yL - 10 * u, x0, yL - 10 * u);
    const std::string content = StrFormat("钢筋含量:%skg/M", StrFormat("%.0lf", bars.SteelContent_kg_m3()).c_str());
    textAt(X(17), yL - 17 * u, 5, content);
    textAt(X(17) + ExponentOffset(content, 5 * u), yL - 14.2 * u, 3.5, "3");
    m_tableY = yS;
}
