// The general notes of the two-cell structure drawing, right of the frame
// and moved left when the quantity table reaches low. The step runs last and
// takes the skew in radians, the table's bottom and the text rotation as the
// haunch-stirrup step left them.
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"

using zum::core::kDegreePerRadPi4;
using zum::rebar_drawing::CountOf;

namespace {

struct Note {
    const char* number;               // empty: the first line carries its number
    std::vector<std::string> lines;
    std::vector<double> steps;        // paper units down to each further line
    double y;                         // baseline of the first line, paper units from the anchor
};

}  // namespace

void CRebarDrawing::DrawNotes2() {
    using platform::StrFormat;
    const double u = m_scale;
    // The racks over the true width, whatever the quantity mode; the skew
    // back in degrees (180 / 3.1416, the inverse of the bar computation's factor).
    const std::string racks = StrFormat("%.0lf", static_cast<double>(CountOf(m_B * 0.008)));
    const bool squareToFrame = m_slabLayout != "XE" && m_slabLayout != "Z0";

    m_layer = "T";
    double X = m_L + 210 * u;
    const double Y = m_slabLayout == "ZH" ? 130 * u : 95 * u;
    if (150 * u > m_tableY) X -= 60 * u;
    m_anchorX = X;
    m_anchorY = Y;
    m_textHeight = 7 * u;
    Text2At(X + 45 * u, Y + 14 * u, "说  明");

    const char* skew = m_slabLayout == "Z0" ? "" : "斜";
    std::vector<Note> notes = {
        {"1.",
         {StrFormat("本图为铁路公路%s立交桥钢筋混凝土框架结构配筋图，%s交角为 %.0lf 度。", skew, skew,
                    m_afRad * kDegreePerRadPi4)},
         {},
         7.6},
        {"2.", {"图上尺寸以毫米(mm)为单位。"}, {}, 1.6},
        {"3.", {"有关施工事宜，应按铁道部<<桥涵施工规范>>进行。"}, {}, -4.4},
        {"4.", {"钢筋排架①②循环排列，间距均为125mm.本桥排架共" + racks + "个."}, {}, -10.4},
        {"5.", {"钢筋及框架结构配筋图中有关钢筋及框架的结构尺寸,均以中墙轴线左右对称。"}, {}, -16.4},
        {"6.", {"图中标注的保护层尺寸，是指砼表面到相应的最外层主筋中心的距离。"}, {}, -22.4},
        {"7.",
         {"框架顶板上的箍筋(N20)，在钢筋表上所列出的长度及根数，只包括",
          "斜梗胁外箍筋的长度及根数。斜梗胁内箍筋的长度及根数，应按箍筋",
          "大样示意图右侧的说明进行计算。钢筋表上总长度及总重量，则包括", "梗胁内外所有箍筋。"},
         {6.4, 6.8, 6.4},
         -28.4},
        {"", {"8.图中直径≤10mm 为 I 级钢筋；直径＞10mm 为 II 级钢筋"}, {}, -54},
    };
    // The notes on the longitudinal bars laid square to the frame.
    if (squareToFrame) {
        notes.push_back({"9.", {"斜梗胁内纵筋，其数量归入中墙，边墙纵筋(N26)内统计。"}, {}, -60});
        notes.push_back({"10.",
                         {"钢筋数量表中，顶板底板纵筋的长度及根数只包括顶板，底板各水平面",
                          "上长钢筋的长度及数量，总长度及总重量则包括长短钢筋在内。纵筋",
                          "布置的详情及斜角内短钢筋的计算，见<纵筋布置示意图>。"},
                         {6.4, 6.4},
                         -66});
    }
    if (const std::string kept = KeptShortNote(static_cast<int>(notes.size()) + 1); !kept.empty())
        notes.push_back({"", {kept}, {}, squareToFrame ? -84.8 : -60});

    m_textHeight = 3.8 * u;
    for (const Note& note : notes) {
        double y = Y + note.y * u;
        if (*note.number == '\0') {
            Text2At(X, y, note.lines.front());
            continue;
        }
        TextAt(X, y, note.number);
        Text2At(X + 6 * u, y, note.lines.front());
        for (size_t i = 1; i < note.lines.size(); ++i) {
            y -= note.steps[i - 1] * u;
            Text2At(X + 6 * u, y, note.lines[i]);
        }
    }
}
