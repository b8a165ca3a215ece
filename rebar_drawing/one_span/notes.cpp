// The general notes of the single-span structure drawing, clear of the
// frame section.
#include <algorithm>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"

using zum::core::kDegreePerRadPi4;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::RenderedRun;
using zum::rebar_drawing::TextRunTrueType;
using zum::rebar_drawing::WrapToRun;

namespace {

struct Note {
    const char* number;                 // written before a dot; empty: the text carries its number
    std::vector<std::string> lines;
    double lineStep;                    // paper units between the lines of the note
};

}  // namespace

void CRebarDrawing::DrawNotes1() {
    using platform::StrFormat;
    const double u = m_scale;
    const double L = m_L;
    // The racks over the true width, whatever the quantity mode; the skew
    // back in degrees (180 / 3.1416, the inverse of the bar computation's factor).
    const std::string racks = StrFormat("%.0lf", static_cast<double>(CountOf(m_B * 0.008)));
    const std::string angle = StrFormat("%.0lf", m_afRad * kDegreePerRadPi4);
    m_textAngle = 0;
    m_layer = "T";

    const bool tall = m_sheetHeight >= 430 * u;
    const bool squareToFrame = m_slabLayout == "ZH";
    double X, Y, hx, hy;
    if (!tall && squareToFrame) {
        X = L + 170 * u, Y = 110 * u, hx = X - 18 * u, hy = Y;
    } else if (!tall) {
        X = L + 355 * u, Y = 80 * u, hx = X + 20 * u, hy = Y + 10 * u;
    } else if (squareToFrame) {
        X = L + 173 * u, Y = 140 * u, hx = X - 10 * u, hy = Y + 10 * u;
    } else {
        X = L + 68.2 * u, Y = 163 * u, hx = X + 20 * u, hy = Y + 10 * u;
    }

    const char* skew = m_slabLayout == "Z0" ? "" : "斜";
    std::vector<Note> notes = {
        {"1", {StrFormat("本图为铁路公路%s立交桥钢筋混凝土框架结构配筋图，%s交角为 %s 度。", skew, skew, angle.c_str())}, 6},
        {"2", {"图上尺寸以毫米(mm)为单位。"}, 6},
        {"3", {"有关施工事宜,应按铁道部<<桥涵施工规范>>进行。"}, 6},
        {"4", {StrFormat("钢筋排架①②循环排列，间距均为%dmm。本桥排架共%s个。", 125, racks.c_str())}, 6},
        {"5", {"钢筋及框架结构排架图中有关钢筋及架构的结构及尺寸，均以跨中轴线", "左右对称。"}, 6},
        {"6", {"图中标注的保护层尺寸，是指混凝土表面到相应的最外层主筋中心的距离。"}, 6},
        {"7",
         {"框架顶板上的箍筋(N16)，在钢筋表上所列出的长度及根数只包括", "斜梗斜外箍筋的长度及根数。斜梗斜内各箍筋的长度及根数，应按箍筋",
          "大样式图右侧的说明进行计算。钢筋表上总长度及总重量，则包括", "梗斜内外所有箍筋。"},
         6},
        {"", {"8.图中直径≤10mm 为 I 级钢筋；直径＞10mm 为 II 级钢筋"}, 6},
    };
    // The layout notes of the longitudinal bars laid square to the frame.
    if (m_slabLayout != "XE" && m_slabLayout != "Z0") {
        notes.push_back({"9", {"斜梗斜内纵筋，其数量归入边墙纵筋(N21)内统计。"}, 6});
        notes.push_back({"10",
                         {"钢筋数量表中，顶板底板纵筋的长度及根数只包括顶板底板各水平面",
                          "上长钢筋的长度及数量，总长度及总重量包括长短钢筋在内。纵筋",
                          "布置的详情及斜角内短钢筋的计算，见<纵筋布置示意图>。"},
                         6.4});
    }
    if (const std::string kept = KeptShortNote(static_cast<int>(notes.size()) + 1); !kept.empty())
        notes.push_back({"", {kept}, 6});

    // Walks the notes as they are written: `put` receives each text with
    // its point and height, and the note it belongs to.
    auto walk = [&](double X0, auto&& put) {
        double y = Y + 6 * u;
        for (Note& note : notes) {
            if (*note.number == '\0') {
                // The text carries its number; its further lines stand under
                // the texts of the numbered notes.
                put(X0, y, 3.8 * u, note.lines.front(), true, note);
                for (size_t i = 1; i < note.lines.size(); ++i) {
                    y -= note.lineStep * u;
                    put(X0 + 6 * u, y, 3.8 * u, note.lines[i], true, note);
                }
                y -= 6 * u;
                continue;
            }
            // A number of two digits or more ends 0.3 units before its
            // point, by its run as a sheet is rendered or in a TrueType
            // font, whichever is wider; one digit keeps its place.
            const std::string number = note.number;
            const double run = std::max(TextRunTrueType(number, 3.8 * u), RenderedRun(number, 3.8 * u));
            const double numberX = number == "1"       ? X0 + u
                                   : number.size() > 1 ? std::min(X0, X0 + 3.7 * u - run)
                                                       : X0;
            put(numberX, y, 3.8 * u, number, false, note);
            y -= 0.4 * u;
            put(X0 + 4 * u, y, 4.6 * u, ".", false, note);
            put(X0 + 6 * u, y, 4.6 * u, note.lines.front(), true, note);
            for (size_t i = 1; i < note.lines.size(); ++i) {
                y -= note.lineStep * u;
                put(X0 + 6 * u, y, 4.6 * u, note.lines[i], true, note);
            }
            y -= 6 * u;
        }
    };

    // The frame section and the single-bar drawings fill the sheet's left
    // part up to the section's right side (as the section step left it) and,
    // on long spans, the cranked wall bar N6' standing 39 units right of it
    // with its crank, radii and labels. On the tall sheet the usual place of
    // the notes for layouts other than "ZH" lies in that part, over the
    // section and the bars; there the block stands right of it and under the
    // longitudinal-bar sketch, which stands above that place.
    if (tall && !squareToFrame) {
        double x0 = hx, y1 = hy + 7 * u;
        walk(X, [&](double x, double y, double h, const std::string&, bool, const Note&) {
            x0 = std::min(x0, x);
            y1 = std::max(y1, y + h);
        });
        const double gap = 2 * u;
        const double leftPart = m_refX + 70 * u;
        const double sketchBottom = (220 - 66.5) * u;
        if (x0 < leftPart + gap) {
            const double dx = leftPart + gap - x0, dy = std::min(0.0, sketchBottom - gap - y1);
            X += dx, hx += dx;
            Y += dy, hy += dy;
        }
    }

    // On long spans the cranked wall bar N6' stands left of the notes; its
    // lower leg reaches the further right the longer the slab it anchors in,
    // and at some skews its end with the hook and the hook's length runs
    // into the notes' first column. The block then moves right until its
    // heading and every line (each measured by its TrueType run, the wider
    // of the two fonts) keep 2 units clear of every bar, dimension and label
    // of that drawing.
    if (!m_crankedWallBarBoxes.empty()) {
        const double gap = 2 * u;
        auto overlap = [&](const DrawnBox& a) {
            double dx = 0;
            for (const DrawnBox& b : m_crankedWallBarBoxes)
                if (a.x0 < b.x1 + gap && b.x0 - gap < a.x1 && a.y0 < b.y1 + gap && b.y0 - gap < a.y1)
                    dx = std::max(dx, b.x1 + gap - a.x0);
            return dx;
        };
        // Each move clears the texts it measured; a line it brings up to
        // another part of the drawing is cleared by the next one.
        for (int moves = 0; moves < 8; ++moves) {
            double dx = overlap({hx, hy, hx + TextRunTrueType("附注", 7 * u), hy + 7 * u});
            walk(X, [&](double x, double y, double h, const std::string& t, bool, const Note&) {
                dx = std::max(dx, overlap({x, y, x + TextRunTrueType(t, h), y + h}));
            });
            if (dx <= 0) break;
            X += dx, hx += dx;
        }
    }

    // A TrueType CJK font, which a reader may show in place of the SHX fonts,
    // runs a Chinese character 1.4 heights wide where the SHX fonts give it
    // one: beside the title block (34 units high) a long line of a note then
    // runs into it. Such a note is wrapped anew to keep 2 units clear of the
    // block's left side in either font, and a unit more for its Latin
    // letters and digits, which such a font may draw a little wider (its text
    // unchanged, only split at other places). The notes grow downwards and stand higher only where
    // their last line would come within a unit of the sheet's border: the
    // quantity table above them may reach down close to their heading.
    // (Without a title block on the sheet, as when the step runs alone,
    // nothing is wrapped.)
    const double blockLeft = m_titleBlockX, blockTop = m_titleBlockY + 34 * u + 2 * u;
    const bool titled = m_titleBlockX > 0;
    for (bool wrapped = titled; wrapped;) {
        std::vector<std::pair<Note*, double>> overrun;  // each note with the left side of its lines
        walk(X, [&](double x, double y, double h, const std::string& t, bool second, Note& note) {
            if (second && y <= blockTop && x + TextRunTrueType(t, h) + u > blockLeft - 2 * u &&
                (overrun.empty() || overrun.back().first != &note))
                overrun.push_back({&note, x});
        });
        wrapped = false;
        for (auto [note, x] : overrun) {
            std::string text;
            for (const std::string& line : note->lines) text += line;
            // The first line of a note that carries its number starts 6
            // units further left than its others.
            std::vector<std::string> lines =
                *note->number != '\0' ? WrapToRun(text, 4.6 * u, blockLeft - 3 * u - x)
                                       : WrapToRun(text, 3.8 * u, blockLeft - 3 * u - x - 6 * u, blockLeft - 3 * u - x);
            if (lines == note->lines) continue;
            note->lines = std::move(lines);
            wrapped = true;
        }
    }
    if (titled) {
        double lowest = Y;
        walk(X, [&](double, double y, double, const std::string&, bool, const Note&) { lowest = std::min(lowest, y); });
        if (lowest < m_titleBlockY + u) {
            const double dy = m_titleBlockY + u - lowest;
            Y += dy, hy += dy;
        }
    }

    m_anchorX = X;
    m_anchorY = Y;
    m_textHeight = 7 * u;
    Text2At(hx, hy, "附注");
    walk(X, [&](double x, double y, double h, const std::string& t, bool second, const Note&) {
        m_textHeight = h;
        if (second)
            Text2At(x, y, t);
        else
            TextAt(x, y, t);
    });
}
