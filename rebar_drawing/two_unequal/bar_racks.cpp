// The sheet of the two-unequal-span structure drawing and its bar-rack
// schematic: the two racks as library blocks with their circled numbers,
// over them the overlays of the auxiliary bars of the design, each labelled
// with the number the drawing shows it under (N27, N28, ... in the order of
// the auxiliary-bar file), then the title, the frames and the title block.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/bar_pen.h"

using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::PolylineFlag;

namespace {

// Where an auxiliary bar's overlay lies and where its labels go, in paper
// units from the insertion point.
struct AuxOverlay {
    int mark;
    int rack;  // 1 or 2
    std::vector<std::pair<double, double>> labels;
};

const AuxOverlay kOverlays[] = {
    {27, 1, {{8.55, 3.7}, {185, 3.7}}},
    {28, 2, {{49.4, -19.26}, {155, -19.26}}},
    {29, 2, {{108.8, -8.2}}},
    {30, 1, {{108.8, -8.2}}},
    {31, 1, {{49.4, -19.26}, {155, -19.26}}},
    {32, 1, {{8.55, -67.27}, {185, -67.27}}},
    {33, 1, {{49.4, -43.68}, {155, -43.68}}},
    {34, 2, {}},
    {35, 1, {{108.8, -55.95}}},
    {36, 2, {{49.4, -43.68}, {155, -43.68}}},
    {37, 1, {{18, -34.47}, {185.45, -34.47}}},
    {38, 2, {{95.1, -22.68}}},
    {39, 1, {{95.1, -40.9}}},
    {40, 2, {{121.65, -22.68}}},
    {41, 1, {{121.65, -40.9}}},
};

// The auxiliary-bar file holds at most fifteen bars of this drawing.
constexpr int kMaxAuxTokens = 15;

}  // namespace

void CRebarDrawing::DrawBarRacks2U() {
    BarPen pen(*this);
    const double u = m_scale;
    const double L = m_L;

    m_textAngle = 0;
    m_layer = "C";
    m_middleWallX = 100 * u + m_L1;
    // The row under N1 may run past the frame's right end; the sheet grows
    // by as much and the racks move right with it.
    m_detailRowShift2U = 0;
    m_detailRowShift2U = DetailRowShift2U();
    const double W = 612 * u + L + m_detailRowShift2U;
    const double Hs = 650 * u;
    m_sheetWidth = W;
    // A quantity table too long for the sheet makes it taller, and so do
    // single-bar rows too tall for it (bars of thick slabs and walls).
    m_sheetHeight = Hs + std::max(QuantityTableRaise2U() * u, FrameBarsRaise2U());
    const double X0 = 154 * u + L + m_detailRowShift2U;
    const double y1 = Hs - 70 * u;
    const double y2 = y1 - 110 * u;
    m_anchorX = X0;
    m_textHeight = 7 * u;
    m_anchorY = y1;

    // The racks with their numbers.
    InsertBlock("2K1", X0, y1, "C");
    const double a = 53.47 * u;
    pen.Text(X0 + a, y1 - 32.2 * u, "①");
    pen.Text(X0 + a, y1 - 143.8 * u, "②");
    InsertBlock("2K2", X0, y2, "C");

    // The auxiliary bars of the design, numbered on from N27.
    m_textHeight = 3 * u;
    m_layer = "F";
    std::vector<std::string> tokens;
    if (AuxBarWords(tokens)) {
        if (tokens.size() > kMaxAuxTokens) tokens.resize(kMaxAuxTokens);
        int shown = 27;
        for (const std::string& token : tokens) {
            const std::string mark = token.substr(0, 3);
            m_textAngle = 0;
            for (const AuxOverlay& overlay : kOverlays) {
                if (mark != platform::StrFormat("G%d", overlay.mark)) continue;
                const double y = overlay.rack == 1 ? y1 : y2;
                InsertBlock(mark, X0, y, "F");
                // The wall bar's labels stand along the wall.
                const double angle = overlay.mark == 37 ? 90 : 0;
                const std::string label = platform::StrFormat("N%d", shown);
                for (const auto& at : overlay.labels)
                    pen.Text(X0 + at.first * u, y + at.second * u, label, angle);
                ++shown;
                break;
            }
        }
    }

    // Title and its underline.
    m_textAngle = 0;
    m_layer = "C";
    m_textHeight = 7 * u;
    m_plineWidth = 0.7 * u;
    const double tx = X0 + 80.3 * u, ty = Hs - 40 * u;
    Text2At(tx, ty, "钢筋排架示意图");
    WritePolyline({{tx - 8 * u, ty - 2 * u}, {tx + 59 * u, ty - 2 * u}}, Code(PolylineFlag::Open), 0.7 * u, "C",
                  Code(Colour::ByLayer));
    WriteLine(tx + 57 * u, ty - 4 * u, tx - 6 * u, ty - 4 * u, "X", Code(Colour::White));

    // The inner border and the sheet edge.
    WritePolyline(
        {{25 * u, 10 * u}, {25 * u, m_sheetHeight - 10 * u}, {W - 10 * u, m_sheetHeight - 10 * u}, {W - 10 * u, 10 * u},
         {25 * u, 10 * u}},
        Code(PolylineFlag::Open), 0.7 * u, "C", Code(Colour::ByLayer));
    WritePolyline({{0, 0}, {0, m_sheetHeight}, {W, m_sheetHeight}, {W, 0}, {0, 0}}, Code(PolylineFlag::Open), 0, "X",
                  Code(Colour::ByLayer));
    m_plineWidth = 0;
    m_layer = "X";
    DrawTitleBlock(u, W);
}
