// Section 1-1 along the box axis at scale 1: the box as cast on the slide
// plate and, dashed, one jacking stroke further at its place under the line;
// the railway lines with their rail bottoms, the embankment slope; under and
// behind the box the transition strip, the slide plate with its downstand
// transverse beams, the back beam with its steel plate, the back pile with
// the retaining boards, the layer build-up and the ground.
#include <algorithm>
#include <utility>
#include <cmath>
#include <vector>

#include "core/sheet_kit/clear_place.h"
#include "core/sheet_kit/text_extent.h"
#include "pit_drawing/draw_grp.h"
#include "pit_drawing/library_state.h"
#include "pit_drawing/plane.h"
#include "pit_drawing/sheet_texts.h"
#include "platform/format.h"

using zum::pit_drawing::plane::Degrees;
using zum::pit_drawing::plane::kPi;
namespace texts = zum::pit_drawing::texts;

namespace {
const char* const kUnder = "vosDmHb";
const char* const kRails = "vosDmXl";

// The width factor the titles are written at (mfvDrawTitle), and how far,
// a unit at a time, a section's title may rise clear of the labels under it.
constexpr double kTitleWidth = 0.7;
constexpr int kTitleLiftSteps = 60;

const char* const kLayerBuildUp =
    "碎石垫层，厚10cm\nC15钢筋混凝土滑板，厚20cm\n润滑层，机油，滑石粉3：7，厚3mm\n塑料底板隔离层\nC35钢筋混凝土底板\n";

// A closed outline written and hatched at 45 degrees, 4.5 apart.
void HatchedOutline(std::vector<double> xs, std::vector<double> ys, const char* layer, int colour) {
    const int n = static_cast<int>(xs.size());
    g_dwgEntries.PLINE(xs.data(), ys.data(), n, 1, 0, layer, colour);
    g_dwgEntries.shade(xs.data(), ys.data(), 4.5, n, 45, 0);
}
}  // namespace

void CDrawGrp::mfvDrawDm(double x, double y, double& outX, double& outY) {
    const double s = std::sin(a1), fx = m_dXFactor1, fy = m_dYFactor1, m = f2 * fx;
    double o1 = 0, o2 = 0, o3 = 0;
    mfvCalcDmFrm(o1, o2, o3);
    const double stroke = mfdCalcDch();

    const double startX = x - (3 / s + o2) * m, startY = y - o3 * fy;
    double chainX = 0, chainY = 0;
    mfvDrawDmHb(startX, startY, chainX, chainY);
    DimChain({{startX, startY}, {startX + 2 / s * m, startY}, {startX + 3 / s * m, startY}}, 0, fx, 9.5, 1);
    DimD(chainX, startY, x, startY, 0, fx, 9.5, nullptr, 1);
    // The title stands over the box; over a low box the labels of the
    // slide plate's layers, written before it, rise to it: it then goes up
    // to the nearest place clear of them and of the rest of the layout,
    // its two lines under it included.
    const std::string title = platform::StrFormat(texts::kSectionTitle, m_dScale1);
    const double titleX = x - o1 * m / 2, titleWidth = zum::core::RenderedTextWidth(title, 4.5, kTitleWidth);
    auto titleBox = [&](double lift) {
        return TextBox{titleX - titleWidth / 2, y + 1.7 * fy + lift, 0, titleWidth, 0.2 * fy + 4.5};
    };
    double lift = 0;
    if (WrittenTextMeets(titleBox(0), 0.5))
        if (const auto clear = zum::core::NearestClearOffset(1.0, 1, kTitleLiftSteps, {1}, [&](double d) {
                return !WrittenTextMeets(titleBox(d), 0.5) && ClearOfLaidOutMarks(titleBox(d), titleBox(0), 0.5, true);
            }))
            lift = *clear;
    mfvDrawTitle(titleX, y + 1.7 * fy + lift, title.c_str());

    double frontX = 0, frontY = 0;
    mfvDrawDmFrame(x, y, frontX, frontY, "vosDmFrm1", 4);
    DimD(frontX, frontY - 27, frontX - stroke * m, frontY - 27, 0, fx, 9.5, "顶程", -1);
    const double placed = x - stroke * m;   // the box's rear under the line
    double px = 0, py = 0;
    mfvDrawDmFrame(placed, y, px, py, "vosDmFrmDash", 83);

    const double shoulderX = placed - b2 * m;
    mfvDrawGcTxt(shoulderX, y, h3 - d1, nullptr);
    Segment(startX, startY, shoulderX, y, "vosother", 1);
    mfvDrawLnTxt(startX, startY, shoulderX, y, -f2, 2.5,
                 platform::StrFormat("1:%.1lf/SIN%.2lf°", m1, Degrees(a1)).c_str(), 1, "vosother", 0);

    // The outer lines, and their rail bottoms: the right one d1 above the
    // box top, the left one lower by the difference of the elevations.
    const double farLine = placed - ((w1 + w3) / s + w11) * m;
    const double nearLine = farLine + w3 / s * m;
    mfvDrawXL(farLine, y - o3 * fy - 20, w3 / s * m, o3 * fy + 50, kPi / 2, 1, kRails, 0);
    const double rightY = y + d1 * fy, leftY = rightY - (h3 - h2) * fy;
    const double rightX = std::max(farLine, nearLine), leftX = std::min(farLine, nearLine);
    struct Rail {
        double x, y, elevation;
    };
    for (const Rail& rail : {Rail{rightX, rightY, h3}, Rail{leftX, leftY, h2}}) {
        Segment(rail.x - 3, rail.y, rail.x + 30, rail.y, kRails, 1);
        mfvDrawGcTxt(rail.x + 10, rail.y, rail.elevation, "轨底");
    }
    const double chainY2 = leftY + 4;
    DimChain({{placed, chainY2}, {nearLine, chainY2}, {farLine, chainY2}, {placed - o1 * m, chainY2}}, 0, fx, 9.5, 1);

    outX = frontX;
    outY = frontY;
}

// The box's outline from its upper rear corner: the body with the cutting
// edge's slant in front, the bottom slab and the underside of the top slab
// with both cantilever slabs.
void CDrawGrp::mfvDrawDmFrame(double x, double y, double& frontX, double& frontY, const char* layer, int colour) {
    const double s = std::sin(a1), fy = m_dYFactor1, m = f2 * m_dXFactor1;
    double o1 = 0, o2 = 0, o3 = 0;
    mfvCalcDmFrm(o1, o2, o3);
    const double bottom = y - o3 * fy;
    const double t = w10 / s + w11;
    const double body[][2] = {{x, y},
                              {x, bottom},
                              {x - m * o2, bottom},
                              {x - m * o2, bottom + d3 * fy},
                              {x - m * o1, y - d2 * fy},
                              {x - m * o1, y}};
    const double slab[][2] = {{x - m * t, bottom}, {x - m * t, bottom + d3 * fy}, {x - m * o2, bottom + d3 * fy}};
    const double underside[][2] = {{x - m * w11, y},          {x - m * w11, y - d8 * fy}, {x - m * t, y - d9 * fy},
                                   {x - m * t, y - d2 * fy},   {x - m * o2, y - d2 * fy},  {x - m * o2, y - d7 * fy},
                                   {x - m * o1, y - d6 * fy}};
    auto write = [&](const double(*points)[2], int n, int closed) {
        for (int i = 0; i < n; ++i) {
            m_dPtX[i] = points[i][0];
            m_dPtY[i] = points[i][1];
        }
        WriteBuffer(n, closed, 0, layer, colour);
    };
    write(body, 6, 1);
    write(slab, 3, 0);
    write(underside, 7, 0);
    frontX = x - m * o2;
    frontY = bottom;
}

void CDrawGrp::mfvDrawDmHb(double x0, double y0, double& chainEndX, double& chainEndY) {
    const double s = std::sin(a1), fx = m_dXFactor1, fy = m_dYFactor1, m = f2 * fx;
    const double yp = y0 - 0.2 * fy;   // underside of the slide plate
    const double ya = yp - 0.5 * fy;   // underside of the anchor beams
    const double stripEnd = x0 + 2 / s * m;

    const double strip[][2] = {{x0, y0}, {stripEnd, y0}, {stripEnd, yp}, {x0, yp}};
    for (int i = 0; i < 4; ++i) {
        m_dPtX[i] = strip[i][0];
        m_dPtY[i] = strip[i][1];
    }
    WriteBuffer(4, 1, 0, kUnder, 5);
    // Straight down from the strip, which has no beam under it, to below the
    // dimension chains under the plate: the label stands clear of them and
    // of the strip's end dimensions.
    DimT((x0 + stripEnd) / 2, (y0 + yp) / 2, 3 * kPi / 2, 27, "C15混凝土过渡段", 0);

    // The slide plate: a downstand for every transverse beam, a cushion
    // line under every bay, and after the last beam the skew offset of the
    // wall's margin. The outline may have any number of bays.
    std::vector<double> xs{stripEnd}, ys{y0}, edges;
    auto beam = [&](double bx) {
        for (const auto& [px, py] : {std::pair{bx, yp}, {bx, ya}, {bx + 0.5 * m, ya}, {bx + 0.5 * m, yp}}) {
            xs.push_back(px);
            ys.push_back(py);
        }
        edges.push_back(bx);
        edges.push_back(bx + 0.5 * m);
    };
    double cx = stripEnd;
    for (const double bay : mfvCalcHlBays()) {
        beam(cx);
        Segment(cx + 0.5 * m, yp - 0.1 * fy, cx + (0.5 + bay) * m, yp - 0.1 * fy, kUnder, 1);
        cx += (0.5 + bay) * m;
    }
    beam(cx);
    const double plateEnd = cx + 0.5 * m + (d4 + 1) / std::fabs(std::tan(a1)) * m;
    xs.insert(xs.end(), {plateEnd, plateEnd});
    ys.insert(ys.end(), {yp, y0});
    HatchedOutline(xs, ys, kUnder, 5);

    // The plate's 0.2 is too short to hold its value, which stands above
    // it, away from the 0.5 below.
    WriteDimension(x0, y0, x0, yp, kPi / 2, fy, 0.0, nullptr, kPi / 2 + f2 * kPi / 2, f2 == 1 ? -3.3 : 0.8,
                   -35.0 * f2);
    DimD(x0, yp, x0, ya, kPi / 2, fy, 0.0, nullptr, -1, 1, -f2);
    DimT(plateEnd - 7 * m, yp - 0.1 * fy, kPi / 2, 15, kLayerBuildUp, 0, 1, 0, 1);

    int count = static_cast<int>(edges.size());
    mfnTrimData(edges.data(), count);
    std::vector<std::pair<double, double>> beams;
    for (int i = 0; i < count; ++i) beams.push_back({edges[i], ya});
    DimChain(beams, 0, fx, 9.5, -1);
    DimD(edges[0], ya - 8, edges[count - 1], ya - 8, 0, fx, 7.5, nullptr, -1);
    chainEndX = edges[count - 1];
    chainEndY = y0;

    // The back beam behind the plate, the steel plate on its front face.
    double beamWidth = 0, beamHeight = 0;
    mfvGetHblWH(beamWidth, beamHeight);
    const double rear = plateEnd + beamWidth * m, top = ya + beamHeight * fy;
    HatchedOutline({plateEnd, rear, rear, plateEnd}, {ya, ya, top, top}, kUnder, 5);
    DimD(plateEnd, ya, rear, ya, 0, fx, 9.5, nullptr, -1);
    DimChain({{rear, top}, {rear, y0}, {rear, ya}}, kPi / 2, fy, 9.5, 1, 1, -f2);
    // The overall height stands clear of the extension lines of the two
    // parts before it.
    DimD(rear + 10 * f2, top, rear + 10 * f2, ya, kPi / 2, fy, 7.5, nullptr, 1, 1, -f2);
    // With the cutting edge on the left the layer build-up stands before
    // the beam and its pile's dimensions behind it: the beam's label rises
    // over the pile's top instead. With the cutting edge on the right the
    // box as cast stands just before the beam: the beam's and the steel
    // plate's labels both rise over the pile's top, one above the other,
    // and run backwards, away from the box's rear face. (A leader a
    // thousandth off the vertical writes its label on the backward side.)
    const double pileLabels = std::max(y0 + y1 * fy, top) + 6;
    if (f2 == 1)
        DimT((plateEnd + rear) / 2, top - 2, kPi / 2, pileLabels - top, "C30混凝土后背梁", 0);
    else
        DimT((plateEnd + rear) / 2, top - 2, kPi / 2 + 0.002, pileLabels - top + 2, "C30混凝土后背梁", 0);

    const double plateFace = plateEnd - 0.02 * m;
    const double steel[][2] = {{plateEnd, top}, {plateFace, top}, {plateFace, y0}};
    for (int i = 0; i < 3; ++i) {
        m_dPtX[i] = steel[i][0];
        m_dPtY[i] = steel[i][1];
    }
    WriteBuffer(3, 0, 0, kUnder, 5);
    // Behind the beam the boards' label stands over it, and the pile
    // against the beam's rear face: the steel plate's label rises over the
    // pile's top too, one row above the beam's, and runs backwards as the
    // beam's does.
    DimT((plateEnd + plateFace) / 2, top - 0.3 * fy, f2 == 1 ? kPi / 2 : kPi / 2 + 0.002,
         pileLabels + 6 - (top - 0.3 * fy), "钢板20mm厚", 0);

    // The back pile against the beam's rear face, boards behind it.
    const double pileRear = rear + 0.2 * m, pileTop = y0 + y1 * fy, pileFoot = y0 - y2 * fy;
    const double pile[][2] = {{rear, pileFoot}, {pileRear, pileFoot}, {pileRear, pileTop}, {rear, pileTop}};
    for (int i = 0; i < 4; ++i) {
        m_dPtX[i] = pile[i][0];
        m_dPtY[i] = pile[i][1];
    }
    WriteBuffer(4, 1, 0, kUnder, 5);
    // The pile is named on its part under the beam, the boards above the
    // beam, each outwards between the pile and its dimensions.
    const double outwards = f2 == 1 ? 0 : kPi;
    DimT((rear + pileRear) / 2, (ya + pileFoot) / 2, outwards, 4, t2 == 2 ? "工字钢" : "钢轨", 0);
    // Measured from beyond the beam's own dimensions, so that the pile's
    // extension lines at the slide-plate top do not run through them.
    const double pileDims = rear + 18 * f2;
    DimChain({{pileDims, pileFoot}, {pileDims, y0}, {pileDims, pileTop}}, kPi / 2, fy, 6.0, 1, 1, -f2);
    DimD(rear + 22.5 * f2, pileFoot, rear + 22.5 * f2, pileTop, kPi / 2, fy, 7.5, nullptr, 1, 1, -f2);

    const double boards = pileRear + 0.1 * m;
    const double board[][2] = {{pileRear, top}, {boards, top}, {boards, pileTop}, {pileRear, pileTop}};
    for (int i = 0; i < 4; ++i) {
        m_dPtX[i] = board[i][0];
        m_dPtY[i] = board[i][1];
    }
    WriteBuffer(4, 0, 0, kUnder, 5);
    DimT((pileRear + boards) / 2, top + 0.8 * fy, outwards, 2, "挡土板", 0);

    // Elevations of the plate top and of the existing ground behind the pit.
    const double plateTop = h3 - d1 - d2 - d3 - h4;
    // The plate-top elevation stands on the strip at its inner end, its
    // text clear of both ends' dimensions.
    mfvDrawGcTxt(f2 == 1 ? stripEnd - 1.5 - LevelTextWidth(plateTop) : stripEnd + 1.5, y0, plateTop, nullptr);
    const double groundX = rear + 50 * f2, groundY = y0 + (h1 - plateTop) * fy;
    mfvDrawGcTxt(groundX, groundY, h1, nullptr);
    mfvDrawTcSy(groundX + 5 * f2, groundY, 3, 1, kUnder);
    Segment(groundX + 2 * f2, groundY, groundX + 15 * f2, groundY, kUnder, 1);
}
