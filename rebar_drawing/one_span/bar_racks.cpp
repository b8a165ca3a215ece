// The bar-rack sheet of the single-span structure drawing: the sheet size
// kept for the later steps, the two bar racks, an overlay of every chosen
// auxiliary bar labelled with the number it is drawn under, the caption,
// the sheet frames and the title block.
#include <cstdio>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/one_span/bar_rows.h"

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
    {22, 1, {{165, 3}}},
    {23, 2, {{80, -18}}},
    {24, 1, {{80, -18}}},
    {25, 2, {{95, -9}}},
    {26, 1, {{10, -66}, {160, -66}}},
    {27, 2, {{95, -45}}},
    {28, 1, {{95, -45}}},
    {29, 2, {{80, -54}}},
    {30, 2, {{7.5, -32}, {175.5, -32}}},
    {31, 1, {{18, -34}, {165, -34}}},
    {32, 1, {{7.5, -39.5}, {175.5, -39.5}}},
};

}  // namespace

void CRebarDrawing::DrawBarRacks1() {
    const double u = m_scale;
    const double L = m_L;
    const bool squareToFrame = m_slabLayout == "ZH" || m_slabLayout == "zh";

    // A2 sheet, or A1 (594 high) from the scale 80 on, and for a frame
    // whose rows of single-bar drawings would overlap on the A2 sheet by
    // more than they hold room for (slabs of 3000 at 1:50), or at all where
    // the bottom haunch bar of a thick wall makes its row taller. The wall
    // bar axes are not worked out yet; the frame length stands for their
    // distance.
    double H = u >= 80 ? 594 * u : 420 * u;
    if (H < 430 * u) {
        const BarRowRoom1 room = BarRowRoomOf1(*this, H, L);
        if (room.g < -kBarRowOverlapTaken * u || (room.haunchBarRow && room.g < 0)) H = 594 * u;
    }
    // At a large drawing (1:25 and more) the bars, drawn at their true
    // size, take more of the A1 sheet than its paper height leaves them:
    // where its rows of single-bar drawings would overlap by more than
    // their own label room holds (kBarRowOverlapTaken), the sheet grows
    // until they keep 5 units apart.
    if (430 * u < H) {
        const BarRowRoom1 room = BarRowRoomOf1(*this, H, L);
        const double spaces = room.longFrame ? room.nG + 6 : room.nG + 8;
        if (room.g < -kBarRowOverlapTaken * u) H += (5 * u - room.g) * spaces;
    }
    const bool tall = 430 * u < H;
    double W = squareToFrame ? L + 586 * u : L + 640 * u;
    if (tall) W = L + 620 * u;
    W += StirrupDetailShift1(*this, H);
    m_sheetWidth = W;
    m_sheetHeight = H;

    double x0, y1, y2;
    if (!tall) {
        x0 = m_slabLayout == "ZH" ? L + 160 * u : L + 200 * u;
        y1 = H - 52 * u;
        y2 = y1 - 90 * u;
    } else {
        x0 = L + 180 * u;
        y1 = H - 60 * u;
        y2 = y1 - 110 * u;
    }

    m_layer = "C";
    InsertBlock("1K1", x0, y1, "C");
    InsertBlock("1K2", x0, y2, "C");

    // The auxiliary bars, numbered on from N22 in the order of the list;
    // every line uses up a number, also one whose mark has no overlay.
    m_textHeight = 3 * u;
    m_textAngle = 0;
    m_layer = "F";
    std::vector<std::string> words;
    if (m_auxLineCount > 0 && AuxBarWords(words)) {
        for (size_t k = 0; k < words.size(); ++k) {
            const std::string mark = words[k].substr(0, 3);
            const std::string label = platform::StrFormat("N%d", 22 + static_cast<int>(k));
            const RackOverlay* overlay = nullptr;
            for (const RackOverlay& o : kOverlays)
                if (mark == platform::StrFormat("G%d", o.mark)) overlay = &o;
            // The wall bars (and anything after G29) are labelled upright.
            if (!overlay || overlay->mark > 29) m_textAngle = 90;
            if (!overlay) continue;
            const double y = overlay->rack == 1 ? y1 : y2;
            InsertBlock(mark, x0, y, "F");
            for (const auto& p : overlay->labels)
                WriteText(x0 + p.first * u, y + p.second * u, m_textHeight, m_textAngle, label, "F",
                          Code(Colour::ByLayer));
        }
    }

    // Caption with its double underline.
    m_textHeight = 7 * u;
    m_textAngle = 0;
    m_layer = "C";
    m_plineWidth = 0.7 * u;
    const double tx = x0 + 65 * u;
    const double ty = tall ? H - 40 * u : H - 27 * u;
    WriteText(tx, ty, m_textHeight, 0, "钢筋排架示例图", "C", Code(Colour::ByLayer));
    WritePolyline({{tx - 8 * u, ty - 2 * u}, {tx + 59 * u, ty - 2 * u}}, Code(PolylineFlag::Open), m_plineWidth, "C",
                  Code(Colour::ByLayer));
    WriteLine(tx + 57 * u, ty - 4 * u, tx - 4 * u, ty - 4 * u, "C", Code(Colour::White));

    // Inner and outer sheet frames, then the title block in the corner.
    WritePolyline({{25 * u, 10 * u}, {25 * u, H - 10 * u}, {W - 10 * u, H - 10 * u}, {W - 10 * u, 10 * u}},
                  Code(PolylineFlag::Closed), m_plineWidth, "C", Code(Colour::ByLayer));
    m_layer = "X";
    m_plineWidth = 0;
    WritePolyline({{0, 0}, {0, H}, {W, H}, {W, 0}}, Code(PolylineFlag::Closed), 0, "X", Code(Colour::ByLayer));
    DrawTitleBlock(u, W);
}
