// The bar quantity table of two unequal spans at the sheet's upper right:
// one line per main bar (the ties included) and per auxiliary bar of the
// design with its shape icon, diameter, single length, count, total length,
// weight and racks; one line per diameter with the summed length and
// weight; the concrete volume, the total steel weight and the steel content.
// The count and length columns widen by 4 units each when the bar
// computation found their numbers too long ("2TTT.NST"); the table then
// starts further left. Its lower edge goes to the stirrup step ("2TYN.NST").
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/format.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/table_frame.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/two_unequal/structure_data_2u.h"

using zum::rebar_drawing::TextRunTrueType;

namespace {

using platform::StrFormat;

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
    return QuantityTableRaise(615, 10.0 * (m_diameterListCount + m_auxLineCount) + 384);
}

void CRebarDrawing::DrawBarTable2U() {
    LoadDrawingData2U();
    BarPen pen(*this);
    const double s = m_scale, L = m_L, H = m_H, B = m_B;
    m_leftClearSpan = m_L1 - m_H1 - m_H2 / 2;
    m_rightClearSpan = m_L2 - m_H3 - m_H2 / 2;

    {
        const auto& r = read_ranges::kTableWidening;
        double ties = 0;
        if (!ReadWorkFile("2TTT.NST", {{{m_countWidening, r[0]}, {m_lengthWidening, r[1]}, {ties, r[2]}}})) return;
    }
    const double w1 = m_countWidening, w2 = m_lengthWidening;

    // A table too long for the sheet stands higher, on a sheet made taller.
    const double x0 = 392 * s + L - 4 * (w1 + w2) * s, y0 = (615 + QuantityTableRaise2U()) * s;
    m_anchorX = x0;
    m_anchorY = y0;
    const double Wt = (200 + 4 * (w1 + w2)) * s;
    const int nD = m_diameterListCount, nG = m_auxLineCount;
    const double yB = y0 - (384 + 10 * (nD + nG)) * s;
    const double yS = yB + (10 * nD + 20) * s;
    auto X = [&](double a) { return x0 + a * s; };
    auto textAt = [&](double x, double y, double height, const std::string& text) {
        m_textHeight = height * s;
        pen.Text(x, y, text);
    };

    // Title: per metre of bridge or the whole bridge. The underline runs
    // under the whole title, which is longer per metre. Then the frame,
    // header line and the line above the totals on "C".
    m_textAngle = 0;
    const bool perMetre = m_countMode == "MI";
    TableFrame frame;
    frame.title = {{X(68), y0 + 12 * s, 7 * s, "钢筋数量表("},
                   perMetre ? TableText{X(106.5), y0 + 12 * s, 7 * s, "每延米)"}
                            : TableText{X(106), y0 + 12 * s, 7 * s, "全桥)"}};
    frame.frameWidth = frame.underlineWidth = 0.75 * s;
    const double titleEnd = perMetre ? 130 : 122;
    frame.underline = {{X(66), y0 + 10 * s}, {X(titleEnd), y0 + 10 * s}};
    frame.ruleFrom = {X(titleEnd - 2), y0 + 8 * s};
    frame.ruleTo = {X(68), y0 + 8 * s};
    frame.outline = {{x0, y0}, {x0, yB}, {x0 + Wt, yB}, {x0 + Wt, y0}, {x0, y0}};
    frame.separators = {{{x0, y0 - 14 * s}, {x0 + Wt, y0 - 14 * s}}, {{x0 + Wt, yS}, {x0, yS}}};
    // Columns; the one before the total lengths also divides the totals.
    const double countEnd = 116.5 + 4 * w1, lengthEnd = 146.5 + 4 * (w1 + w2), weightEnd = 176.5 + 4 * (w1 + w2);
    for (double a : {16.5, 61.5, 73.5, 97.5}) frame.columns.push_back({X(a), y0, yS});
    frame.columns.push_back({X(countEnd), y0, yB});
    frame.columns.push_back({X(lengthEnd), yS, y0});
    frame.columns.push_back({X(weightEnd), yS, y0});

    struct Heading {
        const char* text;
        double x, y, height;
    };
    const Heading headings[] = {
        {"钢筋号", 1, -9.5, 5},
        {"图 式", 26.5, -9.5, 5},
        {"直径", 62.5, -7.5, 5},
        {"(mm)", 62.5, -12.5, 3},
        {"单根长度", 76, -7.5, 5},
        {"(mm)", 81, -12.5, 3},
        {"根数", 101.5 + 2 * w1, -9.5, 5},
        {"总长度", 122.5 + 4 * w1 + 2 * w2, -7.5, 5},
        {"(M)", 125.5 + 4 * w1 + 2 * w2, -12.5, 3},
        {"总重量", 153 + 4 * (w1 + w2), -7.5, 5},
        {"( kg )", 154 + 4 * (w1 + w2), -11.5, 3},
        {"排架号", 180.8 + 4 * (w1 + w2), -9.5, 5},
    };
    for (const Heading& h : headings) frame.headings.push_back({X(h.x), y0 + h.y * s, h.height * s, h.text});
    DrawTableFrame(*this, frame);
    m_tableY = yB;
    m_fileName = "2TYN.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) std::fprintf(m_file, "%lf", yB);
    if (!CloseWorkFile()) return;

    // One line per bar; the sums per diameter go to the totals.
    DiameterTotals totals(std::vector<int>(m_diameterList.begin(), m_diameterList.begin() + nD));
    const double xr = X(weightEnd);
    const bool library = HasBlockLibrary2U(*this);
    double yT = y0 - 14 * s;
    auto values = [&](const BarScheduleRow& row, double y) {
        textAt(X(77.5), y, 4, StrFormat("%.0lf", row.length));
        textAt(X(101.5), y, 4, StrFormat("%.0lf", row.count));
        textAt(X(126.5 + 4 * w1), y, 4, StrFormat("%.2lf", row.totalLength));
        textAt(X(156.5 + 8 * w1 + 4 * w2), y, 4, StrFormat("%.1lf", row.weight));
    };
    for (int i = 0; i < kMainRows; ++i, yT -= 10 * s) {
        const BarScheduleRow& row = m_schedule[i];
        const double y = yT - 7 * s;
        totals.Add(row.diameter, row.totalLength, row.weight);
        pen.Line(x0, yT - 10 * s, x0 + Wt, yT - 10 * s);
        textAt(X(1.5), y, 4, row.mark);
        if (library) InsertBlock(IconOf(row.mark), X(16.5), yT - 10 * s, "C");
        textAt(X(row.diameter < 10 ? 66.5 : 64.7), y, 4, StrFormat("%d", row.diameter));
        values(row, y);
        const Racks racks = RacksOf(row.mark);
        if (racks == Racks::First || racks == Racks::Both) textAt(xr + 5.5 * s, y, 4, "①");
        if (racks == Racks::Second) textAt(xr + 4.8 * s, y, 4, "②");
        if (racks == Racks::Both) textAt(xr + 13.8 * s, y, 4, "②");
    }

    // The auxiliary bars of the design, shown as N27, N28, ... in file order.
    std::vector<std::string> tokens;
    if (ReadAuxBarList("2FJS.TXT", tokens)) {
        for (size_t t = 0; t < tokens.size(); ++t, yT -= 10 * s) {
            const int k = 27 + static_cast<int>(t);
            const int nn = std::atoi(tokens[t].substr(1, 2).c_str());
            const int index = nn + 8;
            if (index < 0 || index >= kScheduleRows) continue;
            const BarScheduleRow& row = m_schedule[index];
            const double y = yT - 7 * s;
            totals.Add(row.diameter, row.totalLength, row.weight);
            if (yT - 10 * s != yS) pen.Line(x0, yT - 10 * s, x0 + Wt, yT - 10 * s);
            textAt(X(3.5), y, 4, StrFormat("N%d", k));
            if (library) InsertBlock(nn > 37 ? "B40" : StrFormat("B%d", nn), X(16.5), yT - 10 * s, "C");
            textAt(X(64.7), y, 4, StrFormat("%d", row.diameter));
            values(row, y);
            textAt(xr + 5.5 * s, y, 4, InSecondRack(nn) ? "②" : "①");
        }
    }

    // The totals per diameter.
    const double xw = X(w1 == 1 ? 132 : 127);
    yT = yS;
    for (int j = 0; j < nD; ++j, yT -= 10 * s) {
        pen.Line(x0, yT - 10 * s, x0 + Wt, yT - 10 * s);
        textAt(X(20), yT - 7 * s, 4, "Ф");
        textAt(X(24), yT - 7 * s, 4, StrFormat("%d", totals.Diameter(j)));
        if (j == 0)
            textAt(X(44), yT - 7.5 * s, 5, "累计总长(M)");
        else
            textAt(X(49), yT - 7.5 * s, 5, " 〃   〃");
        textAt(X(80), yT - 7.5 * s, 5, StrFormat("%.2lf", totals.Length_m(j)));
        if (j == 0)
            textAt(xw, yT - 8 * s, 5, "累计总重(kg):");
        else
            textAt(xw + 2 * s, yT - 8 * s, 5, " 〃   〃");
        textAt(X(162), yT - 8 * s, 5, StrFormat("%.1lf", totals.Weight_kg(j)));
    }
    const double yL = yS - 10 * s * nD;
    const double W = totals.TotalWeight_kg();

    // Concrete of the frame section: the outline less both cells, plus the
    // haunches and fillets; per metre of bridge or over the width B.
    const double area = H * L - (H - m_D1 - m_D2) * (m_leftClearSpan + m_rightClearSpan) + m_A1 * m_B1 + m_A2 * m_B2 +
                        (2 * m_A3 + m_B3) * m_B3 + (2 * m_A4 + m_B4) * m_B4;
    const double V = perMetre ? area * 1e-6 : area * B * 1e-9;
    // The exponents stand after the "M" of their texts, in the SHX fonts
    // and in a TrueType font alike.
    const std::string volume = StrFormat("砼:%.1lf M", V);
    textAt(X(37), yL - 8.5 * s, 5, volume);
    textAt(X(37) + TextRunTrueType(volume, 5 * s), yL - 5.7 * s, 3.5, "3");
    textAt(xw - 2 * s, yL - 7.2 * s, 5, StrFormat("钢筋总重(kg):%.1lf", W));
    pen.Line(x0 + Wt, yL - 10 * s, x0, yL - 10 * s);
    const std::string content = StrFormat("钢筋含量:%skg/M", StrFormat("%d", SteelContent_kg_m3(W, V)).c_str());
    textAt(X(17), yL - 17 * s, 5, content);
    textAt(X(17) + TextRunTrueType(content, 5 * s), yL - 14.2 * s, 3.5, "3");
    m_tableY = yS;
}
