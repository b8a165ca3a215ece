// The notes of the three-span structure drawing: the heading and notes 1
// to 8, and for slab bars laid square to a skew frame ("ZH") the notes 9
// and 10 on the longitudinal bars. The block stands beside the quantity
// table, placed by the sheet's height and the layout.
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"

using zum::core::kDegreePerRadPi4;
using zum::core::kHalfTurnPi4;

namespace {

// One line of the notes: its indent and how far it stands below the line
// before, in paper units.
struct NoteLine {
    double indent;
    double step;
    std::string text;
};

}  // namespace

void CRebarDrawing::DrawNotes3() {
    using platform::StrFormat;
    const double u = m_scale, L = m_L;
    // The racks over the whole width, whatever the quantity mode; the skew
    // back in degrees (180 / kHalfTurnPi4).
    m_rackCount = CountOf(m_B * 0.008);
    const std::string racks = StrFormat("%.0lf", m_rackCount);
    const char* skew = m_slabLayout == "Z0" ? "" : "斜";
    m_layer = "T";
    m_textAngle = 0;
    m_textHeight = 7 * u;

    const bool squareToFrame = m_slabLayout == "ZH";
    double xa, ya, hx, hy;
    if (m_sheetHeight < 430 * u) {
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
    TextAt(hx, hy, "说     明");
    m_anchorX = xa;
    m_anchorY = ya;

    std::vector<NoteLine> lines = {
        {0, 0,
         StrFormat("1. 本图为铁路公路%s立交桥砼框架结构配筋图，%s交角为 %.0lf度。", skew, skew,
                   m_AF * kDegreePerRadPi4)},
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
    if (m_slabLayout != "XE" && m_slabLayout != "Z0") {
        lines.push_back({0, 6, "9. 斜梗胁内纵筋,其数量归入中墙,边墙纵筋(N27)内统计。"});
        lines.push_back({0, 6, "10. 钢筋数量表中,顶板底板纵筋的长度及根数只包括顶板,底板各水平面"});
        lines.push_back({6, 6.4, "上长钢筋的长度及数量,总长度及总重量则包括长短钢筋在内。纵筋"});
        lines.push_back({6, 6.4, "布置的详情及斜角内短钢筋的计算,见<纵筋布置示意图>。"});
    }
    m_textHeight = 3.8 * u;
    double y = ya;
    for (const NoteLine& line : lines) {
        y -= line.step * u;
        TextAt(xa + line.indent * u, y, line.text);
    }
}
