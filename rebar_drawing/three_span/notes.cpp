// The notes of the three-span structure drawing: the heading and notes 1
// to 8, and for slab bars laid square to a skew frame ("ZH") the notes 9
// and 10 on the longitudinal bars. The block stands beside the quantity
// table, placed by the sheet's height and the layout; where that place
// would put it on the stirrup detail, the table or the title block, it
// stands right of the stirrup detail under the table instead.
#include <algorithm>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/three_span/notes_place.h"

using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::TextRunTrueType;

namespace {

using platform::StrFormat;

const char* const kHeading = "说     明";

// A rectangle of the sheet.
struct Box {
    double x0, y0, x1, y1;
    void Add(const Box& b) {
        x0 = std::min(x0, b.x0);
        y0 = std::min(y0, b.y0);
        x1 = std::max(x1, b.x1);
        y1 = std::max(y1, b.y1);
    }
    // True when the two boxes come closer than `gap`.
    bool Near(const Box& b, double gap) const {
        return x0 < b.x1 + gap && b.x0 < x1 + gap && y0 < b.y1 + gap && b.y0 < y1 + gap;
    }
};

// The box of a left-aligned text of height h, as long as it runs in a
// TrueType CJK font (further than in the SHX fonts), plus a unit for its
// other characters.
Box TextBox(double x, double y, double h, const std::string& text) {
    return {x, y, x + TextRunTrueType(text, h) + h / 3.8, y + h};
}

std::vector<NoteLine> Lines(const CRebarDrawing& d) {
    // The racks over the whole width, whatever the quantity mode; the skew
    // as the project holds it, in whole degrees.
    const std::string racks = StrFormat("%d", CountOf(d.m_B * 0.008));
    const char* skew = d.m_slabLayout == "Z0" ? "" : "斜";
    std::vector<NoteLine> lines = {
        {0, 0,
         StrFormat("1. 本图为铁路公路%s立交桥砼框架结构配筋图，%s交角为 %.0lf度。", skew, skew,
                   d.m_AF)},
        {0, 6, "2. 图上尺寸以毫米(mm)为单位。"},
        {0, 6, "3. 有关施工事宜,应按铁道部<<桥涵施工规范>>进行。"},
        {0, 6, "4. 钢筋排架1,2,3,4循环排列，间距均为125mm。本桥排架共" + racks + "个。"},
        {0, 6, "5. 钢筋及框架结构配筋图中有关钢筋及框架,只画出左大半部,"},
        {2.8, 6.4, "右半部的结构及尺寸,与左半部以中墙轴线完全对称。"},
        {0, 6, "6. 图中标注的保护层尺寸,是指砼表面到相应的最外层主筋中心的距离。"},
        {0, 6, "7. 框架顶板上的箍筋(N21),钢筋表上所列出的长度及根数,只包括"},
        {6, 6.4, "斜梗胁外箍筋的长度及根数。斜梗胁内箍筋的长度及根数,按<箍筋"},
        {6, 6.4, "大样示意图>右侧的说明进行计算。钢筋表上总长度及总重量,则包括"},
        {6, 6.4, "梗胁内外所有箍筋。"},
        {6, 6, "8.图中直径≤10mm 为 I 级钢筋；直径＞10mm 为 II 级钢筋"},
    };
    // The notes on the longitudinal bars of the layout drawing.
    if (d.m_slabLayout != "XE" && d.m_slabLayout != "Z0") {
        lines.push_back({0, 6, "9. 斜梗胁内纵筋,其数量归入中墙,边墙纵筋(N27)内统计。"});
        lines.push_back({0, 6, "10. 钢筋数量表中,顶板底板纵筋的长度及根数只包括顶板,底板各水平面"});
        lines.push_back({6, 6.4, "上长钢筋的长度及数量,总长度及总重量则包括长短钢筋在内。纵筋"});
        lines.push_back({6, 6.4, "布置的详情及斜角内短钢筋的计算,见<纵筋布置示意图>。"});
    }
    const bool layout = d.m_slabLayout != "XE" && d.m_slabLayout != "Z0";
    if (const std::string kept = d.KeptShortNote(layout ? 11 : 9); !kept.empty()) lines.push_back({0, 6, kept});
    return lines;
}

}  // namespace

ThreeSpanNotes PlaceThreeSpanNotes(const CRebarDrawing& d, double rowTop, double titleRaise) {
    const double u = d.m_scale, L = d.m_L;
    ThreeSpanNotes notes;
    notes.lines = Lines(d);
    const bool squareToFrame = d.m_slabLayout == "ZH";
    double& xa = notes.x;
    double& ya = notes.y;
    double& hx = notes.headingX;
    double& hy = notes.headingY;
    if (rowTop < 430 * u) {
        if (squareToFrame)
            xa = L + 170 * u, ya = 110 * u, hx = L + 152 * u, hy = 110 * u;
        else
            xa = L + 355 * u, ya = 80 * u, hx = L + 375 * u, hy = 90 * u;
    } else {
        if (squareToFrame)
            xa = L + 173 * u, ya = 140 * u, hx = L + 163 * u, hy = 150 * u;
        else
            xa = L + 68.2 * u, ya = 163 * u, hx = L + 88.2 * u, hy = 173 * u;
    }

    // The block's box at that place.
    Box block = TextBox(hx, hy, 7 * u, kHeading);
    double y = ya;
    for (const NoteLine& line : notes.lines) {
        y -= line.step * u;
        block.Add(TextBox(xa + line.indent * u, y, 3.8 * u, line.text));
    }

    // What stands around it: the stirrup detail with its length rules (its
    // widest text, "中跨斜梗胁内箍筋的长度计算如下:", runs to 231 units right
    // of its origin in a TrueType CJK font), the quantity table (at its
    // widest) and the title block.
    const double X0 = 0.5 * L + 165 * u, Y0 = 140 * u;
    const Box detail{X0 - 18.5 * u, Y0 - 15 * u, X0 + 233 * u, Y0 + 57.2 * u};
    const double tableBottom = (552 + titleRaise - ThreeSpanTableHeight(d)) * u;
    const Box table{0.5 * L + 390 * u, tableBottom, 0.5 * L + 618 * u, (574 + titleRaise) * u};
    const double W = 638 * u + 0.5 * L;
    const Box title{W - 160 * u, 10 * u, W - 10 * u, 44 * u};
    const double gap = 2 * u;
    // The sheet grows by half the frame's length, the usual place by all
    // of it: on the longest frames the block would run past the sheet's
    // inner border (10 units in from its right side).
    const bool onSheet = block.x1 + gap <= W - 10 * u;
    if (onSheet && !block.Near(detail, gap) && !block.Near(table, gap) && !block.Near(title, gap)) return notes;

    // Right of the detail, under the table, clear of the title block; the
    // table stands higher when the room under it is too low.
    const double dx = detail.x1 + 5 * u - block.x0;
    double top = std::min(block.y1, table.y0 - gap);
    const double bottom = top - (block.y1 - block.y0);
    if (bottom < title.y1 + gap) top += title.y1 + gap - bottom;
    notes.tableRaise = std::max(0.0, top + gap - table.y0) / u;
    const double dy = top - block.y1;
    xa += dx, hx += dx;
    ya += dy, hy += dy;
    return notes;
}

void CRebarDrawing::DrawNotes3() {
    const double u = m_scale;
    m_rackCount = CountOf(m_B * 0.008);
    const ThreeSpanNotes notes = PlaceThreeSpanNotes(*this, m_sheetHeight, ThreeSpanTitleRaise(*this));
    m_layer = "T";
    m_textAngle = 0;
    m_textHeight = 7 * u;
    TextAt(notes.headingX, notes.headingY, kHeading);
    m_anchorX = notes.x;
    m_anchorY = notes.y;
    m_textHeight = 3.8 * u;
    double y = notes.y;
    for (const NoteLine& line : notes.lines) {
        y -= line.step * u;
        TextAt(notes.x + line.indent * u, y, line.text);
    }
}
