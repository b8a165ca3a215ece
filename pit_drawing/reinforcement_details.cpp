// The four reinforcement details of the pit sheet: the triangular corner
// block of the slide plate at the skew (N7, N8), the back-beam section (N4,
// N5, N6), the anchor beam under the plate (N1, N2, N3) and a sketch of the
// plate's top bars (N1, N2). φ bars are 10 mm grade I, Φ bars 16 mm grade
// II, all at 200 mm.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/checked_number.h"
#include "core/sheet_kit/clear_place.h"
#include "pit_drawing/draw_grp.h"
#include "pit_drawing/library_state.h"
#include "pit_drawing/plane.h"
#include "pit_drawing/sheet_texts.h"
#include "platform/format.h"

using zum::pit_drawing::plane::Along;
using zum::pit_drawing::plane::kPi;
using zum::pit_drawing::plane::Point;
namespace texts = zum::pit_drawing::texts;

namespace {

// The room a dimension's value keeps from an extension line beside it, and
// the room between two values standing side by side beyond a chain.
const double kValueClearance = 1.0;
const double kValueGap = 1.5;
// The height of a leader's label line: a text of 3.5 standing 0.8 above the
// line, with room above it.
const double kLabelLine = 6.0;

// "35X20=": the spaces of a bar field at 20 cm.
std::string Spaces(int count) { return platform::StrFormat("%dX20=", count); }

}  // namespace

bool CDrawGrp::mfbHasCornerBlock(double share) const {
    const double k = share / std::fabs(std::tan(a1));
    // A block holds at least two N7 bars: the first 0.05 from the corner,
    // the next 0.2 further on. A narrower one, near a square crossing, is
    // no block but a sliver of the plate.
    return std::isfinite(k) && 5 * (k - 0.05) >= 1;
}

bool CDrawGrp::mfbHasCornerBlock() const {
    const std::vector<double> shares = mfvSpanShares();
    return mfbHasCornerBlock(*std::max_element(shares.begin(), shares.end()));
}

// The corner block of one span's share w of the plate width: a right
// triangle whose legs are w across and w / |tan a1| along the axis. Spans
// of unequal width have blocks of their own widths; the detail draws the
// widest, whose bars the narrower blocks have in part. A square crossing
// has no such block: the detail is left out and its bars count nothing.
void CDrawGrp::mfvDrawHbPj(double x, double y, double& outX, double& outY) {
    outX = x;
    outY = y;
    m_dN7Span = m_dN8Span = 0;
    if (!mfbHasCornerBlock()) return;
    const char* const layer = "vosHbPj";
    const double fx = m_dXFactor1, fy = m_dYFactor1, m = f2 * fx;
    const std::vector<double> shares = mfvSpanShares();
    const double w = *std::max_element(shares.begin(), shares.end()), k = w / std::fabs(std::tan(a1));
    const double rx = x - 1.15 * m, top = y + w * fy, acute = rx - k * m;

    const double corners[][2] = {{rx, y}, {rx, top}, {acute, y}};
    for (int i = 0; i < 3; ++i) {
        m_dPtX[i] = corners[i][0];
        m_dPtY[i] = corners[i][1];
    }
    WriteBuffer(3, 1, 0, layer, 1);
    DimD(rx, y, rx, top, kPi / 2, fy, 30.0, nullptr, 1, 1, -f2);
    DimD(rx, y, acute, y, 0, fx, 15.0, nullptr, -1);
    DimD(x, y, rx, y, 0, fx, 15.0, nullptr, -1);
    mfvDrawTitle(rx - 0.2 * m, top + 1.2 * fy, platform::StrFormat(texts::kTriangleTitle, m_dScale1).c_str());

    // N8 across the block, from x to 0.2 beyond the hypotenuse; N7 along the
    // axis, from 0.05 above the base to 0.2 beyond the hypotenuse.
    const int k8 = 1 + BoundedInt(5 * (w - 0.05), 0, kMaxPatternSteps);
    std::vector<Point> n8(k8);
    for (int i = 0; i < k8; ++i) {
        const double by = y + 0.05 * fy + i * 0.2 * fx;
        g_dwgEntries.Cross(x, by, x - 1, by, rx, top, acute, y, &n8[i].x, &n8[i].y);
    }
    const int k7 = 1 + BoundedInt(5 * (k - 0.05), 0, kMaxPatternSteps);
    std::vector<Point> n7(k7);
    for (int i = 0; i < k7; ++i) {
        const double bx = x - 1.2 * m - i * 0.2 * m;
        double cx = 0, cy = 0;
        g_dwgEntries.Cross(bx, y, bx, y + 1, rx, top, acute, y, &cx, &cy);
        n7[i] = {bx, cy + 0.2 * fy};
    }
    const int j8 = k8 / 3 + 1, j7 = k7 / 3 + 1;
    const double n7Angle = f2 == -1 ? 0 : kPi, n7Leader = j7 * 0.2 * fx + 10;
    // Near square the N7 bars stand tall and the N7 label may come level
    // with the N8 label over it: the N8 leader then runs on until its label
    // stands a line above the N7 label.
    auto aboveN7 = [&](double angle, double leader) {
        if (j8 > k8 || j7 > k7) return leader;
        const LabelSpan l8 = LeaderLabel(n8[j8 - 1].x, n8[j8 - 1].y, angle, leader, "N8φ10@20", 0);
        const LabelSpan l7 = LeaderLabel(n7[j7 - 1].x, n7[j7 - 1].y, n7Angle, n7Leader, "N7φ10@20", 1);
        if (l8.left < l7.right && l7.left < l8.right && std::fabs(l8.line - l7.line) < kLabelLine)
            return leader + l7.line + kLabelLine - l8.line;
        return leader;
    };
    // The N8 leader rises from the hypotenuse. Where a bar, the block's
    // outline or another label's line runs through its label, the label
    // runs the other way, off the bars (a leader a thousandth off the
    // vertical writes its label on the other side), or where that is struck
    // too the leader runs on, 2 at a time, to the first place clear of the
    // lines and texts around it.
    double n8Angle = kPi / 2;
    double n8Leader = aboveN7(n8Angle, j8 * 0.2 * fx + 10);
    if (j8 <= k8 && SheetLaidOut()) {
        const Point from = n8[j8 - 1];
        auto struck = [&](double angle, double leader) {
            // Within 0.3 of the box: a reader's proportional figures run a
            // little wider or narrower than CAD's.
            return LaidOutLineMeets(LeaderLabelBox(from.x, from.y, angle, leader, "N8φ10@20", 0), -0.3);
        };
        const TextBox own = LeaderLabelBox(from.x, from.y, n8Angle, n8Leader, "N8φ10@20", 0);
        const double other = kPi / 2 + 0.002, otherLeader = aboveN7(other, j8 * 0.2 * fx + 10);
        if (struck(n8Angle, n8Leader) && !struck(other, otherLeader)) {
            n8Angle = other, n8Leader = otherLeader;
        } else if (struck(n8Angle, n8Leader)) {
            // The leader runs on 2 at a time, the nearest first; at each
            // length its own way before the other.
            const std::pair<double, double> ways[] = {{n8Angle, n8Leader}, {other, otherLeader}};
            std::optional<std::pair<double, double>> taken;
            zum::core::NearestClearOffset(2.0, 1, 20, {1}, [&](double extra) {
                for (const auto& [angle, leader] : ways)
                    if (LeaderLabelClear(from.x, from.y, angle, leader + extra, "N8φ10@20", 0, own)) {
                        taken = std::pair{angle, leader + extra};
                        return true;
                    }
                return false;
            });
            if (taken) n8Angle = taken->first, n8Leader = taken->second;
        }
    }

    for (int i = 0; i < k8; ++i) {
        const double by = y + 0.05 * fy + i * 0.2 * fx;
        Segment(x, by, n8[i].x - 0.2 * m, by, layer, 5);
    }
    if (j8 <= k8) DimT2(n8[j8 - 1].x, n8[j8 - 1].y, n8Angle, n8Leader, "N8φ10@20", j8, 0.2 * fx, 1, 0);
    const double first8 = y + 0.05 * fy, last8 = first8 + (k8 - 1) * 0.2 * fy;
    // The cover, the bar field and the rest add up to the leg beside them.
    const std::vector<double> up = ChainPrinted({{x, y}, {x, first8}, {x, last8}, {x, top}}, fy);
    DimFormA(x, y, x, first8, kPi / 2, fy, 9.5, nullptr, 1, 1, -f2, up[0]);
    DimFormA(x, first8, x, last8, kPi / 2, fy, 9.5, Spaces(k8 - 1).c_str(), 1, 1, -f2, up[1]);
    DimFormA(x, last8, x, top, kPi / 2, fy, 9.5, nullptr, 1, 1, -f2, up[2]);
    m_dN8Span = std::fabs(y - first8) / (100 * m_dScale1);

    for (int i = 0; i < k7; ++i) Segment(n7[i].x, y + 0.05 * fy, n7[i].x, n7[i].y, layer, 5);
    if (j7 <= k7) DimT2(n7[j7 - 1].x, n7[j7 - 1].y, n7Angle, n7Leader, "N7φ10@20", j7, 0.2 * fx);
    const double last7 = n7[k7 - 1].x;
    // The cover, the bar field and the rest add up to the leg under them.
    // The short end pieces have their values beside them on the outside,
    // clear of the bar field's "nX20=" in the middle: the first towards the
    // right-angle corner, the last towards the acute corner. A bar field
    // too narrow for its value (a crossing near square) has it beyond the
    // acute corner too, read in the chain's order: the field's value, then
    // the rest's.
    const std::vector<double> along = ChainPrinted({{rx, y}, {n7[0].x, y}, {last7, y}, {acute, y}}, fx);
    const std::string field = Spaces(k7 - 1) + platform::StrFormat("%.0lf", along[1]);
    const double fieldWidth = DimTextWidth(field);
    const bool fieldOutside = along[1] >= 0.5 && std::fabs(last7 - n7[0].x) < fieldWidth + 2 * kValueClearance;
    const double outward = acute < rx ? -1 : 1;   // along x, from the right-angle corner to the acute one
    double next = acute + outward * kValueClearance;   // where the next value beyond the acute corner may start
    double fieldAlong = HUGE_VAL, restAlong = HUGE_VAL;
    if (fieldOutside) {
        fieldAlong = next + outward * fieldWidth / 2 - (n7[0].x + last7) / 2;
        next += outward * (fieldWidth + kValueGap);
        restAlong = next + outward * DimTextWidth(platform::StrFormat("%.0lf", along[2])) / 2 - (last7 + acute) / 2;
    }
    WriteDimension(rx, y, n7[0].x, y, 0, fx, 9.5, nullptr, -kPi / 2, 0.8, 35.0 * f2, along[0]);
    WriteDimension(n7[0].x, y, last7, y, 0, fx, 9.5, Spaces(k7 - 1).c_str(), -kPi / 2, 0.8, 35, along[1], fieldAlong);
    WriteDimension(last7, y, acute, y, 0, fx, 9.5, nullptr, -kPi / 2, 0.8, -35.0 * f2, along[2], restAlong);
    m_dN7Span = std::fabs(last7 + 0.2 * m - acute) / (100 * m_dScale1);

    outX = acute;
    outY = y;
}

// The back beam's cross-section at scale 2: the N6 stirrup, N4 ties every
// 0.2, N5 bars at the ends of the ties, and at its front face the steel
// plate and the cut slide plate.
void CDrawGrp::mfvDrawHbJm(double x, double y, double& outX, double& outY) {
    const char* const layer = "vosHbJm";
    const double gx = m_dXFactor2, gy = m_dYFactor2;
    double wb = 0, hb = 0;
    mfvGetHblWH(wb, hb);
    const double right = x + wb * gx, top = y + hb * gy;

    const double outline[][2] = {{x, y}, {right, y}, {right, top}, {x, top}};
    for (int i = 0; i < 4; ++i) {
        m_dPtX[i] = outline[i][0];
        m_dPtY[i] = outline[i][1];
    }
    WriteBuffer(4, 1, 0, layer, 1);
    DimD(x, y, x, top, kPi / 2, gy, 21.0, nullptr, 1);
    DimD(x, y - 10, right, y - 10, 0, gx, 14.5, nullptr, -1);
    mfvDrawTitle((x + right) / 2, top + 1.5 * gy, platform::StrFormat(texts::kBackBeamTitle, m_dScale2).c_str());

    const double sx0 = x + 0.05 * gx, sx1 = right - 0.05 * gx, sy0 = y + 0.05 * gy, sy1 = top - 0.05 * gy;
    const double stirrup[][2] = {{sx0, sy0}, {sx1, sy0}, {sx1, sy1}, {sx0, sy1}};
    for (int i = 0; i < 4; ++i) {
        m_dPtX[i] = stirrup[i][0];
        m_dPtY[i] = stirrup[i][1];
    }
    WriteBuffer(4, 1, 0, layer, 5);
    // The leader crosses both legs between the stirrup's foot and the
    // lowest tie, under the slide plate, and ends past the dimensions of
    // the right face, where its text is clear of them: the tie field's
    // value on that face then has the height above the plate to itself.
    DimT2(sx0, y + 0.15 * gy, 0, wb * gx + 15, "N6Φ16@20", 2, (wb - 0.1) * gx);
    DimD(x, y, sx0, y, 0, gx, 9.5, nullptr, -1);
    DimD(sx0, y, sx1, y, 0, gx, 9.5, nullptr, -1);
    DimD(sx1, y, right, y, 0, gx, 9.5, nullptr, -1);
    DimD(x, y, x, sy0, kPi / 2, gy, 16.0, nullptr, 1);
    DimD(x, sy1, x, top, kPi / 2, gy, 16.0, nullptr, 1);

    // N4 ties; the row under the stirrup's top joins the list of rows.
    std::vector<double> rowX, rowY;
    for (double ty = sy0 + 0.2 * gy; ty < sy1 - 1e-9; ty += 0.2 * gy) {
        Segment(sx0, ty, sx1, ty, layer, 5);
        rowX.push_back(sx0);
        rowY.push_back(ty);
    }
    const int ties = static_cast<int>(rowY.size());
    rowX.push_back(sx0);
    rowY.push_back(sy1);
    const int rows = static_cast<int>(rowY.size());
    DimT(rowX.data(), rowY.data(), rows, kPi / 2, ties * 0.2 * gy + 5, "N4φ10@20", 2);

    // N5 in pairs at both ends of every row, the outermost pairs nudged out.
    std::vector<double> dotX, dotY;
    for (int i = 0; i < rows; ++i) {
        const double dy = i == 0 ? -0.1 : i == rows - 1 ? 0.1 : 0.0;
        dotX.insert(dotX.end(), {sx0 - 0.1, sx1 + 0.1});
        dotY.insert(dotY.end(), {rowY[i] + dy, rowY[i] + dy});
    }
    mfvDrawPoint(dotX.data(), dotY.data(), 2 * rows, 0.1, 5, layer);
    // Each pair is drawn to its apex on one vertical a bar space inside the
    // right leg; the vertical runs down to the lowest pair, and from there
    // the leader leaves the section under its right face, where the label
    // stands clear of the bottom chains' extension lines and values.
    const double apexX = sx1 - 0.2 * gx;
    for (int i = 0; i + 1 < 2 * rows; i += 2) {
        g_dwgEntries.LINE(dotX[i], dotY[i], apexX, dotY[i], "vosDimText", 1);
        g_dwgEntries.LINE(dotX[i + 1], dotY[i + 1], apexX, dotY[i + 1], "vosDimText", 1);
    }
    const double lowest = dotY.front();
    Segment(apexX, dotY.back(), apexX, lowest, "vosDimText", 1);
    const Point labelEnd{right + 4, y - 5.5};
    DimT(apexX, lowest, 2 * kPi + std::atan2(labelEnd.y - lowest, labelEnd.x - apexX),
         std::hypot(labelEnd.x - apexX, labelEnd.y - lowest), "N5Φ16", 0);

    // At the front face: the steel plate down to the slide-plate top, the
    // slide plate 0.2 thick over the anchor beams, cut 2.4 out.
    const double plate = right + 0.05 * gx, plateTop = y + 0.7 * gy, plateUnder = y + 0.5 * gy;
    const double steel[][2] = {{right, top}, {plate, top}, {plate, plateTop}};
    for (int i = 0; i < 3; ++i) {
        m_dPtX[i] = steel[i][0];
        m_dPtY[i] = steel[i][1];
    }
    WriteBuffer(3, 0, 0, layer, 1);
    DimT((right + plate) / 2, top - 0.2 * gy, kPi / 4, 10, "钢板", 0);
    const double cut = right + 2.4 * gx;
    Segment(right, plateTop, cut, plateTop, layer, 1);
    const double slab[][2] = {{right, plateTop}, {right, plateUnder}, {cut, plateUnder}, {cut, plateTop}};
    for (int i = 0; i < 4; ++i) {
        m_dPtX[i] = slab[i][0];
        m_dPtY[i] = slab[i][1];
    }
    WriteBuffer(4, 0, 0, layer, 1);
    DimT((right + cut) / 2, (plateTop + plateUnder) / 2, kPi / 4, 7, "滑板", 0);
    mfvDrawZhx(cut, plateTop, cut, plateUnder, 1, 1, layer);

    DimD(right, y, right, sy0, kPi / 2, gy, 16.0, nullptr, -1);
    DimD(right, sy0, right, sy1, kPi / 2, gy, 16.0, Spaces(rows - 1).c_str(), -1);
    DimD(right, sy1, right, top, kPi / 2, gy, 16.0, nullptr, -1);
    DimD(x, y, x, plateUnder, kPi / 2, gy, 9.5, nullptr, 1);
    DimD(x, plateUnder, x, plateTop, kPi / 2, gy, 9.5, nullptr, 1);
    DimD(x, plateTop, x, top, kPi / 2, gy, 9.5, nullptr, 1);

    outX = right;
    outY = y;
}

// An anchor beam of 0.5 by 0.5 under the slide plate, cut 3 m to each
// side, with the plate's bars, the N3 stirrup and its shape.
void CDrawGrp::mfvDrawMlPj(double x, double y, double& outX, double& outY) {
    const char* const layer = "vosMlPj";
    const double gx = m_dXFactor2, gy = m_dYFactor2;
    const double under = y + 0.5 * gy, slabTop = under + 0.2 * gy;

    const double outline[][2] = {{x + 3 * gx, under}, {x, under},           {x, y},
                                 {x - 0.5 * gx, y},   {x - 0.5 * gx, under}, {x - 3 * gx, under}};
    for (int i = 0; i < 6; ++i) {
        m_dPtX[i] = outline[i][0];
        m_dPtY[i] = outline[i][1];
    }
    WriteBuffer(6, 0, 0, layer, 1);
    Segment(x - 3 * gx, slabTop, x + 3 * gx, slabTop, layer, 1);
    mfvDrawZhx(x + 3 * gx, slabTop, x + 3 * gx, under, 1, 1, layer);
    mfvDrawZhx(x - 3 * gx, slabTop, x - 3 * gx, under, -1, 1, layer);
    DimD(x - 0.5 * gx, y, x - 0.45 * gx, y, 0, gx, 9.5, nullptr, -1);
    DimD(x - 0.45 * gx, y, x - 0.05 * gx, y, 0, gx, 9.5, nullptr, -1);
    DimD(x - 0.05 * gx, y, x, y, 0, gx, 9.5, nullptr, -1);
    const double left = x - 3 * gx;
    DimD(left, y, left, y + 0.05 * gy, kPi / 2, gy, 9.5, nullptr, 1);
    DimD(left, y + 0.05 * gy, left, under, kPi / 2, gy, 9.5, nullptr, 1);
    DimD(left, under, left, slabTop, kPi / 2, gy, 9.5, nullptr, 1);

    // The plate's bars: one layer along, one across at 0.2 on the beam's axis.
    const double barY = under + 0.15 * gy, axis = x - 0.25 * gx;
    Segment(x - 3 * gx, barY, x + 3 * gx, barY, layer, 5);
    // The plate's bar line is labelled left of the beam, the comb of its
    // cross bars right of it, so that the two labels stand apart.
    DimT(x - 1.35 * gx, barY, 3 * kPi / 4, 15, "N2(N1)", 0);
    for (double bx = axis; bx > x - 3 * gx; bx -= 0.2 * gx) mfvDrawPoint(bx, barY, 0.1, 5, layer);
    for (double bx = axis + 0.2 * gx; bx < x + 3 * gx; bx += 0.2 * gx) mfvDrawPoint(bx, barY, 0.1, 5, layer);
    DimT(axis + 1.6 * gx, barY, 3 * kPi / 4, 15, "    N1(N2)", 1, 5, 0.2 * gx);

    // N3 stirrup, 0.4 wide, with its seven bars.
    const double legL = x - 0.45 * gx, legR = x - 0.05 * gx, foot = y + 0.05 * gy;
    const double stirrup[][2] = {{legL, barY}, {legL, foot}, {legR, foot}, {legR, barY}};
    for (int i = 0; i < 4; ++i) {
        m_dPtX[i] = stirrup[i][0];
        m_dPtY[i] = stirrup[i][1];
    }
    WriteBuffer(4, 0, 0, layer, 5);
    DimT(legR, (foot + barY) / 2, 7 * kPi / 4, 10, "N3φ10", 0);
    std::vector<double> dotX{axis}, dotY{foot + 0.1};
    for (int i = 0; i < 3; ++i) {
        dotX.insert(dotX.end(), {legL + 0.1, legR - 0.1});
        dotY.insert(dotY.end(), {foot + 0.1 + i * 0.2 * gy, foot + 0.1 + i * 0.2 * gy});
    }
    mfvDrawPoint(dotX.data(), dotY.data(), 7, 0.1, 5, layer);
    DimT(dotX.data(), dotY.data(), 7, 5 * kPi / 4, 10, "N1(N2)", 1);

    mfvDrawTitle(x, slabTop + gy, platform::StrFormat(texts::kAnchorBeamTitle, m_dScale2).c_str());

    // The N3 shape below the beam's left: legs 640, bottom 440, hooks 63.
    const double sx = x - 1.5 * gx, half = 0.22 * gx, hook = 0.063 * gx;
    const double shapeTop = y - 0.8 * gy, shapeFoot = shapeTop - 0.64 * gy, middle = (shapeTop + shapeFoot) / 2;
    const double xs[] = {sx - half, sx - half, sx + half, sx + half};
    const double ys[] = {shapeTop, shapeFoot, shapeFoot, shapeTop};
    mfvDrawHookSteel(4, xs, ys, hook, 1, 1, 5, layer);
    WriteDwgText(sx - half - 1.5, middle, 2.5, 90, 0.7, "640", 1, layer, 1);
    WriteDwgText(sx + half + 4, middle, 2.5, 90, 0.7, "640", 1, layer, 1);
    WriteDwgText(sx, shapeFoot - 3.5, 2.5, 0, 0.7, "440", 1, layer, 1);
    WriteDwgText(sx - half - hook, shapeTop + hook + 1, 2.5, 0, 0.7, "63", 1, layer, 1);
    WriteDwgText(sx + half + hook, shapeTop + hook + 1, 2.5, 0, 0.7, "63", 1, layer, 1);
    WriteDwgText(sx + half + 20, middle, 3.5, 0, 0.7, "N3φ10 L=1846 @20", 0, layer, 1);

    outX = x;
    outY = y;
}

// The slide plate's top bars on a reduced plan (0.3 of its size at most): the
// outline as lapped bar runs, five sample bars inside each side, and the
// plate's true sizes in centimetres.
void CDrawGrp::mfvDrawDmPj(double x, double y, double& outX, double& outY) {
    const char* const layer = "vosDmPj";
    const double s = std::sin(a1), fx = m_dXFactor1, fy = m_dYFactor1;
    const double width = mfdCalcDbWidth(), length = mfdCalcDbLong();
    const double skew = f2 == 1 ? a1 : kPi - a1, along = f2 == 1 ? 0 : kPi;
    // At 0.3 of the plan, a long or much skewed plate would reach the bar
    // table (cutting edge on the left) or the back-beam section (on the
    // right); the sketch then keeps within 70 units across.
    const double across = length / s * fx + width / s * fy * std::fabs(std::cos(skew));
    const double reduced = across > 0 ? std::min(0.3, 70 / across) : 0.3;
    const double u = reduced * width / s * fy, v = reduced * length / s * fx;
    const Point p0{x + 100 * f2, y - 100};
    const Point p1 = Along(p0, skew, u);
    const Point p3 = Along(p0, along, v), p2 = Along(p1, along, v);

    mfvDrawQdLine(p0.x, p0.y, p1.x, p1.y, skew, 0.45 * u, 0.275 * fy, -5, layer, 1, 0);
    mfvDrawQdLine(p3.x, p3.y, p2.x, p2.y, skew, 0.45 * u, 0.275 * fy, -5, layer, 1, 0);
    mfvDrawQdLine(p0.x, p0.y, p3.x, p3.y, along, 0.45 * v, 0.275 * fx, 0, layer, 1, 1);
    mfvDrawQdLine(p1.x, p1.y, p2.x, p2.y, along, 0.45 * v, 0.275 * fx, 0, layer, 1, 1);

    const double spacing = 0.16 * fx;
    for (int i = 1; i <= 5; ++i) {
        const double dx = i * spacing * f2;
        mfvDrawQdLine(p0.x + dx, p0.y, p1.x + dx, p1.y, skew, 0.45 * u, 0.275 * fy, 1.6, layer, 5, 0);
        mfvDrawQdLine(p3.x - dx, p3.y, p2.x - dx, p2.y, skew, 0.45 * u, 0.275 * fy, 1.6, layer, 5, 0);
        const Point low = Along(p0, skew, i * spacing / s), high = Along(p1, skew, -i * spacing / s);
        const Point lowEnd = Along(low, along, v), highEnd = Along(high, along, v);
        mfvDrawQdLine(low.x, low.y, lowEnd.x, lowEnd.y, along, 0.45 * v, 0.275 * fx, 1.6, layer, 5, 0);
        mfvDrawQdLine(high.x, high.y, highEnd.x, highEnd.y, along, 0.45 * v, 0.275 * fx, 1.6, layer, 5, 0);
    }
    // N1 is named by a leader across the five bars inside the left skewed
    // side at half its height, its label inside the sketch. Where a bar or
    // another line runs through that label, the leader crosses the five
    // bars at the nearest height where the label keeps clear, running on
    // into the sketch as far as it needs.
    const double inwards = f2 == -1 ? kPi : 0;
    Point n1Label = Along(p0.x + spacing * f2, p0.y, skew, u / 2);
    double n1Leader = 5 * spacing + 10, n1Angle = inwards, n1Ticks = spacing;
    int n1Check = 1;
    if (SheetLaidOut()) {
        const TextBox own = LeaderLabelBox(n1Label.x, n1Label.y, inwards, n1Leader, "N1φ10@20", 1);
        bool found = LeaderLabelClear(n1Label.x, n1Label.y, inwards, n1Leader, "N1φ10@20", 1, own);
        // The nearest height first, a fortieth of the side at a time, above
        // before below; at each the shortest leader, 2 at a time.
        if (!found)
            found = zum::core::NearestClearStep(1, 20, {1, -1}, [&](int k) {
                        const Point from = Along(p0.x + spacing * f2, p0.y, skew, (0.5 + 0.025 * k) * u);
                        const std::optional<double> extra =
                            zum::core::NearestClearOffset(2.0, 0, 15, {1}, [&](double e) {
                                return LeaderLabelClear(from.x, from.y, inwards, 5 * spacing + 10 + e, "N1φ10@20",
                                                        1, own);
                            });
                        if (!extra) return false;
                        n1Label = from;
                        n1Leader = 5 * spacing + 10 + *extra;
                        return true;
                    }).has_value();
        // Where the bars run closer together than the label is high, no
        // place inside the sketch is clear, and the way out across the
        // outer side meets the width's dimension: the label stands above
        // the sketch, its leader rising from the five bars near the outer
        // top corner, as N2's does from its bars; upright with the label
        // running inwards, or else leaning out with the label running
        // outwards, and further out where N2's label stands beside it.
        const double height = p1.y - p0.y;
        // The places along the top side, half a unit apart, as far as it runs.
        const int topSteps = v >= 0 ? BoundedInt(std::floor(2 * v), 0, kMaxPatternSteps) : -1;
        for (const double angle : {kPi / 2, kPi / 2 + 0.25 * f2, kPi / 2 + 0.5 * f2}) {
            if (found) break;
            // The lowest label first, a unit at a time; at each the place
            // nearest the top side's start.
            found = zum::core::NearestClearStep(4, 20, {1}, [&](int reach) {
                return zum::core::NearestClearOffset(0.5, 0, topSteps, {1}, [&](double t) {
                    const Point top = Along(p1, along, t);
                    const double lx = std::cos(angle), ly = std::sin(angle);
                    const double bx = std::cos(skew), by = std::sin(skew);
                    // How far along the leader from the top side it crosses
                    // the first and the fifth bar (negative: below).
                    auto crossing = [&](int bar) {
                        const double dx = top.x - (p0.x + bar * spacing * f2), dy = top.y - p0.y;
                        return -(dx * by - dy * bx) / (lx * by - ly * bx);
                    };
                    const double first = crossing(1), fifth = crossing(5);
                    const double low = std::min(first, fifth), high = std::max(first, fifth);
                    if (height + low * ly < 0.5 || high * ly > -0.5) return false;
                    const Point from = Along(top, angle, low);
                    const double length = reach / ly - low;
                    if (!LeaderLabelClear(from.x, from.y, angle, length, "N1φ10@20", 0, own)) return false;
                    n1Label = from;
                    n1Leader = length;
                    n1Angle = angle;
                    n1Ticks = (high - low) / 4;
                    n1Check = 0;
                    return true;
                }).has_value();
            }).has_value();
        }
    }
    DimT2(n1Label.x, n1Label.y, n1Angle, n1Leader, "N1φ10@20", 5, n1Ticks, 1, n1Check);
    // N2 is named above the sketch, from its fifth bar up through the top
    // side: the label clears N1's inside and the length dimension below.
    const Point n2Label = Along(Along(p1, skew, -5 * spacing / s), along, v / 2);
    DimT2(n2Label.x, n2Label.y, kPi / 2, 5 * spacing + 8, "N2φ10@20", 5, spacing);

    const double outer = f2 == 1 ? std::min(p0.x, p1.x) : std::max(p0.x, p1.x);
    DimD(outer, p0.y, outer, p1.y, kPi / 2, 0.0, 9.5, platform::StrFormat("%.0lf", width * 100).c_str(), f2);
    DimD(p0.x, p0.y, p3.x, p3.y, 0, 0.0, 9.5, platform::StrFormat("%.0lf", length * 100).c_str(), -1);
    mfvDrawTitle((p1.x + p2.x) / 2, p1.y + 1.7 * fy, texts::kTopBarsTitle);

    outX = p2.x;
    outY = p2.y;
}
