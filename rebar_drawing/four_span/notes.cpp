// The general notes of the four-span structure drawing, right of the
// quantity table (below it when the table is short), inside the sheet's
// inner border.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"

using zum::core::kDegreePerRadPi4;
using zum::rebar_drawing::TextRunTrueType;
using zum::rebar_drawing::Truncated;
using zum::rebar_drawing::WrapToRun;

void CRebarDrawing::DrawNotes4() {
    using platform::StrFormat;
    const double u = m_scale;
    // The racks over the true width, whatever the quantity mode; the skew
    // back in degrees (180 / 3.1416, the inverse of the bar computation's factor).
    const std::string racks = StrFormat("%.0lf", Truncated(m_B * 0.008));
    const double xN = (m_L + m_L2) / 2 + CornerBarsShift4() + WallLoopShift4() + 110 * u;
    const double degrees = m_afRad * kDegreePerRadPi4;

    // The quantity table's bottom as the table wrote it to "4TYN.NST".
    if (!TakeQuantityTableBottom()) return;

    m_layer = "T";
    const std::string& layout = m_slabLayout;
    const bool noLayoutDrawing = layout == "XE" || layout == "Z0";
    if (noLayoutDrawing || layout == "xe" || layout == "z0") {
        m_anchorX = xN + 325 * u;
        m_anchorY = 100 * u;
    } else {
        m_anchorX = xN + 255 * u;
        m_anchorY = 106 * u;
    }
    if (m_tableY > 175 * u) {
        m_anchorX = xN + 466 * u;
        m_anchorY = 150 * u + 0.4 * (m_tableY - 165 * u);
    }

    // Each note: its lines and the indent of its continuation lines.
    struct Note {
        std::vector<std::string> lines;
        double indent;
    };
    const char* skew = layout == "Z0" ? "" : "斜";
    std::vector<Note> notes = {
        {{StrFormat("1. 本图为铁路公路%s立交桥砼框架结构配筋图，%s交角为 %.0lf度。", skew, skew, degrees)}, 0},
        {{"2. 图上尺寸以毫米(mm)为单位。"}, 0},
        {{"3. 有关施工事宜,应按铁道部<<桥涵施工规范>>进行。"}, 0},
        {{StrFormat("4. 钢筋排架1,2,3,4循环排列，间距均为125mm。本桥排架共%s个。", racks.c_str())}, 0},
        {{"5. 钢筋及框架结构配筋图中有关钢筋及框架,只画出左大半部,", "右半部的结构及尺寸,与左半部以中墙轴线完全对称。"},
         2.8},
        {{"6. 图中标注的保护层尺寸,是指砼表面到相应的最外层主筋中心的距离。"}, 0},
        {{"7. 框架顶板上的箍筋(N21),钢筋表上所列出的长度及根数,只包括",
          "斜梗胁外箍筋的长度及根数。斜梗胁内箍筋的长度及根数,按<箍筋",
          "大样示意图>右侧的说明进行计算。钢筋表上总长度及总重量,则包括", "梗胁内外所有箍筋。"},
         6},
        {{"8.图中直径≤10mm 为 I 级钢筋；直径＞10mm 为 II 级钢筋"}, 0},
    };
    // The notes on the longitudinal-bar layout drawing, which only "ZH" has.
    if (!noLayoutDrawing) {
        notes.push_back({{"9. 斜梗胁内纵筋,其数量归入中墙,边墙纵筋(N28)内统计。"}, 0});
        notes.push_back({{"10. 钢筋数量表中,顶板底板纵筋的长度及根数只包括顶板,底板各水平面",
                          "上长钢筋的长度及数量,总长度及总重量则包括长短钢筋在内。纵筋",
                          "布置的详情及斜角内短钢筋的计算,见<纵筋布置示意图>。"},
                         6});
    }
    if (const std::string kept = KeptShortNote(static_cast<int>(notes.size()) + 1); !kept.empty())
        notes.push_back({{kept}, 0});

    // The widest line keeps 2 units inside the sheet's inner border (the
    // place under a short table would reach past it), measured in a TrueType
    // CJK font, which runs further than the SHX fonts, plus a unit for its
    // other characters.
    double widest = 0;
    for (const Note& note : notes)
        for (size_t k = 0; k < note.lines.size(); ++k)
            widest = std::max(widest, (k > 0 ? note.indent * u : 0) + TextRunTrueType(note.lines[k], 3.8 * u) + u);
    const double border = 670 * u + (m_L + m_L2) / 2 + CornerBarsShift4() + WallLoopShift4();
    if (m_anchorX + widest > border - 2 * u) m_anchorX = border - 2 * u - widest;
    const double X = m_anchorX;
    double Y = m_anchorY;

    // Beside the title block (34 units high) a line that runs into it in a
    // TrueType CJK font makes its note wrap anew 2 units clear of the
    // block's left side (its text unchanged, only split at other places; a
    // note of one line goes on under its text as note 5 does). The notes
    // grow downwards and stand higher only where their last line would
    // come within a unit of the sheet's border. (Without a title block on
    // the sheet, as when the step runs alone, nothing is wrapped.)
    const bool titled = m_titleBlockX > 0;
    const double blockLeft = m_titleBlockX, blockTop = m_titleBlockY + 34 * u + 2 * u;
    double y = Y, lowest = Y;
    for (size_t i = 0; i < notes.size(); ++i) {
        if (i > 0) y -= 6 * u;
        Note& note = notes[i];
        bool overruns = false;
        for (size_t k = 0; k < note.lines.size(); ++k) {
            const double x = X + (k > 0 ? note.indent * u : 0), ly = y - static_cast<double>(k) * 6.4 * u;
            if (titled && ly <= blockTop && x + TextRunTrueType(note.lines[k], 3.8 * u) + u > blockLeft - 2 * u)
                overruns = true;
        }
        if (overruns) {
            std::string text;
            for (const std::string& line : note.lines) text += line;
            if (note.indent == 0) note.indent = 2.8;
            note.lines = WrapToRun(text, 3.8 * u, blockLeft - 3 * u - X - note.indent * u, blockLeft - 3 * u - X);
        }
        y -= static_cast<double>(note.lines.size() - 1) * 6.4 * u;
        lowest = y;
    }
    if (titled && lowest < m_titleBlockY + u) Y += m_titleBlockY + u - lowest;

    m_textAngle = 0;
    m_textHeight = 7 * u;
    TextAt(X + 45 * u, Y + 14 * u, "说     明");

    m_textHeight = 3.8 * u;
    y = Y;
    for (size_t i = 0; i < notes.size(); ++i) {
        if (i > 0) y -= 6 * u;
        TextAt(X, y, notes[i].lines.front());
        for (size_t k = 1; k < notes[i].lines.size(); ++k) {
            y -= 6.4 * u;
            TextAt(X + notes[i].indent * u, y, notes[i].lines[k]);
        }
    }
}
