// The notes of the two-unequal-span structure drawing ("说  明"), beside
// the quantity table: what the drawing shows, its units, the racks, the
// covers, how the haunch ties are counted and the steel grades; for slab
// bars laid square to a skew frame also where the layout drawing's short
// bars are counted.
#include <string>
#include <vector>

#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/number_text.h"

using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::Truncated;

void CRebarDrawing::DrawNotes2U() {
    BarPen pen(*this);
    const double u = m_scale;
    m_rackCount = Truncated(m_B * 0.008);
    const std::string racks = Num(m_rackCount), skew = Num(m_AF);
    const bool square = m_slabLayout == "Z0";
    const bool layoutDrawing = m_slabLayout != "XE" && !square;

    m_layer = "T";
    m_textAngle = 0;
    const double Y0 = m_slabLayout == "ZH" ? 130 * u : 95 * u;
    // Beside a short quantity table the notes move left under it.
    const double X0 = 210 * u + m_L + m_detailRowShift2U - (m_tableY < 150 * u ? 60 * u : 0);
    m_textHeight = 7 * u;
    pen.Text(X0 + 45 * u, Y0 + 14 * u, "说  明");

    const std::string skewWord = square ? "" : "斜";
    struct Note {
        std::string number;
        std::vector<std::string> lines;
    };
    std::vector<Note> notes = {
        {"1.",
         {platform::StrFormat("本图为铁路公路%s立交桥铪框结构配筋图，%s交角为%s度。", skewWord.c_str(),
                              skewWord.c_str(), skew.c_str())}},
        {"2.", {"图上尺寸以毫米(mm)为单位。"}},
        {"3.", {"有关施工事宜，应按铁道部<<桥涵施工规范>>进行。"}},
        {"4.", {platform::StrFormat("钢筋排架①②循环排列，间距均为125mm.本桥排架共%s个.", racks.c_str())}},
        {"5.", {"钢筋及框架结构配筋图中有关钢筋及框架的结构尺寸,均以中墙轴线左右对称。"}},
        {"6.", {"图中标注的保护层尺寸，是指砼表面到相应的最外层主筋中心的距离。"}},
        {"7.",
         {"框架顶板上的箍筋(N20)，在钢筋表上所列出的长度及根数，只包括",
          "斜梗胁外箍筋的长度及根数。斜梗胁内箍筋的长度及根数，应按箍筋",
          "大样示意图右侧的说明进行计算。钢筋表上总长度及总重量，则包括", "梗胁内外所有箍筋。"}},
        {"", {"8.图中直径≤10mm 为 I 级钢筋；直径＞10mm 为 II 级钢筋"}},
    };
    if (layoutDrawing) {
        notes.push_back({"9.", {"斜梗胁内纵筋，其数量归入中墙，边墙纵筋(N26)内统计。"}});
        notes.push_back({"10.",
                         {"钢筋数量表中，顶板底板纵筋的长度及根数只包括顶板，底板各水平面",
                          "上长钢筋的长度及数量，总长度及总重量则包括长短钢筋在内。纵筋",
                          "布置的详情及斜角内短钢筋的计算，见<纵筋布置示意图>。"}});
    }
    if (const std::string kept = KeptShortNote(static_cast<int>(notes.size()) + 1); !kept.empty())
        notes.push_back({"", {kept}});

    m_textHeight = 3.8 * u;
    double y = Y0 + 14 * u - 6.4 * u;
    bool first = true;
    for (const Note& note : notes) {
        if (!first) y -= 6 * u;
        first = false;
        if (!note.number.empty()) pen.Text(X0, y, note.number);
        for (size_t i = 0; i < note.lines.size(); ++i) {
            // The third line of note 7 stands a little lower.
            if (i > 0) y -= i == 2 ? 6.8 * u : 6.4 * u;
            const double x = note.number.empty() ? X0 : X0 + 6 * u;
            if (note.number == "1.") {
                Text2At(x, y, note.lines[i]);
            } else {
                pen.Text(x, y, note.lines[i]);
            }
        }
    }
}
