// The bar-rack sheet of the two-cell structure drawing: the sheet size kept
// for the later steps, the two bar racks, an overlay of every chosen
// auxiliary bar labelled with the number it is drawn under (N27 on, after
// the main bars N1 to N26), the caption, the sheet frames and the title block.
#include <algorithm>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"

using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::PolylineFlag;

namespace {

// Where the overlay of an auxiliary bar goes (rack 1 or 2) and where its
// label stands, in paper units from the rack's insertion point.
struct RackOverlay {
    int mark;
    int rack;
    std::vector<std::pair<double, double>> labels;
};
const RackOverlay kOverlays[] = {
    {27, 1, {{6, 3}, {185, 3}}},       {28, 2, {{49, -18}, {143, -18}}}, {29, 2, {{96.5, -7.5}}},
    {30, 1, {{96.5, -7.5}}},           {31, 1, {{49, -18}, {143, -18}}}, {32, 1, {{10, -66}, {180, -66}}},
    {33, 1, {{50, -45}, {142, -45}}},  {34, 2, {{96.5, -55.5}}},         {35, 1, {{96.5, -55.5}}},
    {36, 2, {{50, -45}, {142, -45}}},  {37, 1, {{18, -34}, {185, -34}}}, {38, 2, {{83, -22}}},
    {39, 1, {{83, -41}}},              {40, 2, {{109, -22}}},            {41, 1, {{109, -41}}},
};

}  // namespace

void CRebarDrawing::DrawBarRacks2() {
    const double u = m_scale;
    // One sheet height, 594 paper units, at every scale.
    const double W = m_L + 612 * u;
    const double H = 594 * u;
    m_sheetWidth = W;
    // A quantity table too long for the A1 height makes the sheet taller,
    // and so do single-bar rows too tall for it (bars of thick slabs).
    m_sheetHeight = H + std::max(QuantityTableRaise2() * u, FrameBarsRaise2());

    const double x0 = m_L + 154 * u;
    const double y1 = H - 70 * u;
    const double y2 = y1 - 110 * u;
    m_layer = "C";
    InsertBlock("2K1", x0, y1, "C");
    InsertBlock("2K2", x0, y2, "C");

    // The auxiliary bars, numbered on from N27 in the order of the list;
    // every line uses up a number, also one whose mark has no overlay. The
    // outer wall bar G37 turns its own labels and all later ones upright.
    m_textHeight = 3 * u;
    m_textAngle = 0;
    m_layer = "F";
    std::vector<std::string> words;
    if (m_auxLineCount > 0 && AuxBarWords(words)) {
        for (size_t k = 0; k < words.size(); ++k) {
            const std::string mark = words[k].substr(0, 3);
            const std::string label = platform::StrFormat("N%d", 27 + static_cast<int>(k));
            for (const RackOverlay& o : kOverlays) {
                if (mark != platform::StrFormat("G%d", o.mark)) continue;
                const double y = o.rack == 1 ? y1 : y2;
                InsertBlock(mark, x0, y, "F");
                if (o.mark == 37) m_textAngle = 90;
                for (const auto& p : o.labels)
                    WriteText(x0 + p.first * u, y + p.second * u, m_textHeight, m_textAngle, label, "F",
                              Code(Colour::Green));
            }
        }
    }

    // Caption with its double underline.
    m_textHeight = 7 * u;
    m_textAngle = 0;
    m_layer = "C";
    m_plineWidth = 0.7 * u;
    const double tx = x0 + 75 * u;
    const double ty = H - 40 * u;
    WriteText(tx, ty, m_textHeight, 0, "钢筋排架示意图", "C", Code(Colour::Green));
    WritePolyline({{tx - 8 * u, ty - 2 * u}, {tx + 59 * u, ty - 2 * u}}, Code(PolylineFlag::Open), m_plineWidth, "C",
                  Code(Colour::ByLayer));
    WriteLine(tx + 57 * u, ty - 4 * u, tx - 6 * u, ty - 4 * u, "X", Code(Colour::White));

    // Inner and outer sheet frames, then the title block in the corner.
    const double Hf = m_sheetHeight;
    WritePolyline({{25 * u, 10 * u}, {25 * u, Hf - 10 * u}, {W - 10 * u, Hf - 10 * u}, {W - 10 * u, 10 * u}},
                  Code(PolylineFlag::Closed), m_plineWidth, "C", Code(Colour::ByLayer));
    m_layer = "X";
    m_plineWidth = 0;
    WritePolyline({{0, 0}, {0, Hf}, {W, Hf}, {W, 0}}, Code(PolylineFlag::Closed), 0, "X", Code(Colour::ByLayer));
    DrawTitleBlock(u, W);
}
