// The short-bar table of the two-unequal-span layout sheet ("短钢筋计算表"):
// a row per group of short bars with its count and the law of its lengths,
// drawn face by face as the sheet is worked through, and the sheet's notes.
#include <string>

#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/short_bar_group.h"
#include "rebar_drawing/common/table_frame.h"
#include "rebar_drawing/two_unequal/long_bar_layout_2u.h"
#include "rebar_drawing/common/number_text.h"

using zum::rebar_drawing::Num;

namespace {

using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::DrawTableFrame;
using zum::rebar_drawing::ShortBarGroup;
using zum::rebar_drawing::TableFrame;

// The table's upper left corner and width, in paper units.
constexpr double kX0 = 365, kY0 = 350, kWidth = 205;

struct Row {
    ShortBarGroup group;
    std::string remark;
    bool shortLine;  // the remark cell runs on into the next row
};

void DrawRow(CRebarDrawing& w, double u, const Row& row, double top) {
    const double x0 = kX0 * u;
    auto text = [&](double x, double y, double height, const std::string& t) {
        w.WriteText(x0 + x * u, top + y * u, height * u, 0, t, w.m_layer, Code(Colour::Green));
    };
    const ShortBarGroup& g = row.group;
    text(5, -6.8, 4.6, g.mark);
    if (g.HasBars()) {
        text(35, -7, 5, "根数=" + g.count + "根");
        text(35, -16, 5, "长度");
        text(47, -15.7, 4.4, g.LengthRule());
        if (!g.range.empty()) text(110, -15.7, 4.4, g.RangeText());
    }
    w.WriteLine(x0, top - 18 * u, x0 + (row.shortLine ? 150 : kWidth) * u, top - 18 * u, "X", Code(Colour::White));
    if (!row.remark.empty()) text(155, -7, 5, row.remark);
}

// A graded row: k bars at each of four ends, bar V of length F + V x step.
Row Graded(const std::string& mark, const FaceBars2U& f, double step, const std::string& remark, bool shortLine) {
    return {{mark, Num(f.k) + "X4=" + Num(4 * f.k), Num(f.F), Num(step), Num(f.k)}, remark, shortLine};
}

}  // namespace

void DrawShortBarTable2U(CRebarDrawing& w, const LongBarSheet2U& sheet, double& rowTop) {
    const double u = sheet.u, x0 = kX0 * u, y0 = kY0 * u;
    // A row of middle bars for each inner face without long bars.
    const double yb = y0 - 64 * u - 18 * u * ((sheet.top.hasLong ? 0 : 1) + (sheet.bottom.hasLong ? 0 : 1));
    TableFrame frame;
    frame.title = {{x0 + 80 * u, y0 + 14 * u, 6 * u, "短钢筋计算表"}};
    frame.titleTexts = frame.headingTexts = TableFrame::Texts::Write;
    frame.penToFrameWidth = false;
    frame.underlineWidth = 0.75 * u;
    frame.frameWidth = 0.6 * u;
    frame.underline = {{x0 + 78 * u, y0 + 12 * u}, {x0 + 119.5 * u, y0 + 12 * u}};
    frame.ruleFrom = {x0 + 80 * u, y0 + 12 * u};
    frame.ruleTo = {x0 + 117.5 * u, y0 + 12 * u};
    frame.outline = {{x0, yb}, {x0, y0}, {x0 + kWidth * u, y0}, {x0 + kWidth * u, yb}};
    frame.separators = {{{x0 + kWidth * u, y0 - 10 * u}, {x0, y0 - 10 * u}}};
    frame.columns = {{x0 + 30 * u, y0, yb}, {x0 + 150 * u, yb, y0}};
    for (const auto& heading :
         {std::make_pair(4.5, "钢筋编号"), std::make_pair(61.5, "根数及长度计算"), std::make_pair(164.0, "备注")})
        frame.headings.push_back({x0 + heading.first * u, y0 - 7.5 * u, 5 * u, heading.second});
    DrawTableFrame(w, frame);
    w.m_tableY = yb;

    rowTop = y0 - 10 * u;
    DrawRow(w, u, Graded("N24-1", sheet.outer, sheet.step, "顶板顶面及底板底面", false), rowTop);
    rowTop -= 18 * u;
}

void DrawShortBarRows2U(CRebarDrawing& w, const LongBarSheet2U& sheet, SlabFace2U face, double& rowTop) {
    const double u = sheet.u;
    w.m_layer = "C";
    const bool top = face == SlabFace2U::TopSlabBottom;
    const FaceBars2U& f = top ? sheet.top : sheet.bottom;
    const std::string graded = top ? "N25-1" : (sheet.top.hasLong ? "N25-2" : "N25-3");
    DrawRow(w, u, Graded(graded, f, sheet.step, top ? "顶板底面" : "底板顶面", !f.hasLong && graded != "N25-2"),
            rowTop);
    rowTop -= 18 * u;
    if (!f.hasLong) {
        // Middle bars of one length, c in each span.
        const std::string mark = top ? "N25-2" : "N25-4";
        DrawRow(w, u, {{mark, Num(f.c) + "X2=" + Num(2 * f.c), Num(f.Lm), "", ""}, "", false}, rowTop);
        rowTop -= 18 * u;
    }
}

void DrawLongBarNotes2U(CRebarDrawing& w, const LongBarSheet2U& sheet, bool noInnerLongBars) {
    const double u = sheet.u;
    w.m_layer = "C";
    w.WriteText(405 * u, 150 * u, 7 * u, 0, "说   明", "C", Code(Colour::Green));
    const char* const notes[] = {"本图尺寸以毫米(mm)为单位。",
                                 "顶板底面及底板顶面短钢筋，均应伸入斜角内与(N26)钢筋捆固。",
                                 "所有钢筋两端均带90D标准弯钩。", "顶板底面及底板顶面无长钢筋(N25)，"};
    const int count = noInnerLongBars ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        const double y = (140 - 7 * i) * u;
        w.WriteText((i == 0 ? 361 : 360) * u, y, 4 * u, 0, std::to_string(i + 1), "C", Code(Colour::Green));
        w.WriteText(364 * u, y, 5 * u, 0, ".", "C", Code(Colour::Green));
        w.WriteText(367 * u, y, 5 * u, 0, notes[i], "C", Code(Colour::Green));
    }
    // The rest of the fourth note on the lines below it.
    if (noInnerLongBars) {
        w.WriteText(367 * u, 112 * u, 5 * u, 0, "在<框架结构配筋图>的钢筋数量表中，", "C", Code(Colour::Green));
        w.WriteText(367 * u, 105 * u, 4 * u, 0, "N25钢筋的单根长度以N25-4的长度代表。", "C", Code(Colour::Green));
    }
    // A design kept short of the required steel says so on every sheet.
    if (const std::string kept = w.KeptShortNote(count + 1); !kept.empty())
        w.WriteText(360 * u, (noInnerLongBars ? 98 : 119) * u, 5 * u, 0, kept, "C", Code(Colour::Green));
}
