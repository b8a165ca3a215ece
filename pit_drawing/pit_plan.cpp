// The plan of the working pit at scale 1: the skewed slide plate with its
// 2 m transition strip in front, the cells between the anchor beams under
// it, the box walls standing on it, the back beam with its piles at the rear,
// the rail guide piers, the pit slope marks and the dimension chains.
//
// Lengths across the box are drawn skewed, as metres / s * fy along the
// skew direction; lengths along the axis as metres * f2 * fx along x.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "core/checked_number.h"
#include "core/sheet_kit/clear_place.h"
#include "pit_drawing/draw_grp.h"
#include "pit_drawing/plane.h"
#include "pit_drawing/sheet_texts.h"

using zum::pit_drawing::plane::Along;
using zum::pit_drawing::plane::kPi;
using zum::pit_drawing::plane::Point;
namespace texts = zum::pit_drawing::texts;

namespace {
const char* const kPlate = "vosPm";
const char* const kDashed = "vosPmDash";
const char* const kWalls = "vosMl";
const char* const kPiers = "vosDxd";
// The back beam's dimensions along the plate's edges stand one row further
// out than the edges' own, whose rear extension line falls inside the beam.
const double kBeamDims = 17.0;
}  // namespace

void CDrawGrp::mfvDrawPm(double x, double y, double& xEnd, double& yEnd) {
    const double s = std::sin(a1), fx = m_dXFactor1, fy = m_dYFactor1, m = f2 * fx;
    const double skew = f2 == 1 ? a1 : kPi - a1;
    const double length = mfdCalcDbLong(), width = mfdCalcDbWidth();
    const double skewWidth = width / s * fy;
    const double plate = (2 / s + length) * m;

    // Outline: bottom, front and top edges, each long edge dimensioned as
    // transition strip and plate.
    xEnd = x + plate;
    yEnd = y;
    Segment(x, y, xEnd, y, kPlate, 5);
    const double xStrip = x + 2 / s * m;
    DimChain({{x, y}, {xStrip, y}, {xEnd, y}}, 0, fx, 9.5, -1);
    const Point front = Along(x, y, skew, skewWidth);
    Segment(x, y, front.x, front.y, kPlate, 5);
    Segment(front.x, front.y, front.x + plate, front.y, kPlate, 5);
    DimChain({{front.x, front.y}, {front.x + 2 / s * m, front.y}, {front.x + plate, front.y}}, 0, fx, 9.5, 1);

    const Point stripTop = Along(xStrip, y, skew, skewWidth);
    Segment(xStrip, y, stripTop.x, stripTop.y, kPlate, 5);
    Segment(xEnd, y, front.x + plate, front.y, kDashed, 5);

    // The title stands above the slope marks over the top edge.
    mfvDrawTitle(front.x + plate / 2, front.y + 3.6 * fy, texts::kPlanTitle);
    mfvDrawPdSy(stripTop.x + 0.6 * m, front.y + 3.2 * fy, 11, 1, kPi, m2);
    mfvDrawPdSy(xStrip + 0.6 * m, y - 3.2 * fy, 11, -1, kPi, m2);

    const Point upperPiers = Along(stripTop.x + 2 * m, stripTop.y, skew, -0.9 / s * fy);
    mfvDrawDxd(upperPiers.x, upperPiers.y, 1);
    const Point lowerPiers = Along(xStrip + 2 * m, y, skew, 0.68 / s * fy);
    mfvDrawDxd(lowerPiers.x, lowerPiers.y, 0);

    // Cells between the anchor beams: bay by bay from the strip, each bay
    // after a transverse beam, each cell after a longitudinal beam.
    const std::vector<double> bays = mfvCalcHlBays();
    const int gaps = mfnCalcZlNum() - 1;
    const double clear = mfdCalcZlJj(gaps);
    std::vector<double> heights{y};
    // The beams are named at a cell of the middle row, in the last column
    // but one (the first when there are fewer than three): the transverse
    // beam beside the cell's middle, the longitudinal beam under it, both
    // labels inside the cell, clear of the plate's edges and dimensions.
    const size_t labelColumn = bays.size() >= 3 ? bays.size() - 2 : 0;
    Point labelCell = lowerPiers;
    double labelBay = 0;
    bool cellFound = false;
    std::vector<Point> middleCells(bays.size());
    std::vector<std::vector<Point>> cellStarts(bays.size());
    double column = xStrip;
    for (size_t b = 0; b < bays.size(); ++b) {
        column += 0.5 * m;
        Point p{column, y};
        for (int r = 0; r < gaps; ++r) {
            p = Along(p, skew, 0.5 / s * fy);
            Point corner;
            mfvDrawFrame(p.x, p.y, bays[b] * m, clear / s * fy, skew, kDashed, 83, corner.x, corner.y);
            if (b == 0) {
                heights.push_back(p.y);
                heights.push_back(corner.y);
            }
            cellStarts[b].push_back(p);
            if (r == gaps / 2) middleCells[b] = p;
            if (b == labelColumn && r == gaps / 2) {
                labelCell = p;
                labelBay = bays[b];
                cellFound = true;
            }
            p = corner;
        }
        column += bays[b] * m;
    }
    heights.push_back(front.y);

    double beamWidth = 0, beamHeight = 0;
    mfvGetHblWH(beamWidth, beamHeight);
    // One piece of the back beam per span, from the bottom edge up, each as
    // wide as its span's share of the plate and stepped by its skew offset.
    const std::vector<double> shares = mfvSpanShares();
    double bx = xEnd - 0.5 * m, by = y;
    m_beamChains.clear();
    for (int i = 0; i < n1; ++i) {
        const double share = shares[std::min<size_t>(i, shares.size() - 1)];
        mfvDrawHbl(bx, by, std::fabs(share / std::tan(a1)), share, beamWidth, i, kPlate, 5, bx, by);
    }
    // An acute skew steps the pieces rearwards from the plate's end, an
    // obtuse one forwards over the plate, to the last piece's step.
    m_stairFront = a1 > kPi / 2 ? bx : xEnd - 0.5 * m;
    m_stairDrawn = true;
    double chainX = ChainBeforeStair(x + (std::fabs(a1) > kPi / 2 ? 0.25 : 0.75) * length * m);
    // Where the box walls' chain of heights (drawn by mfvDrawMl from the
    // strip's top) falls close by, this chain keeps 15 beside it, before it
    // when that side is the staircase's.
    const double wallsChain = WallsChainX(stripTop.x, stripTop.y, skew + kPi);
    if (std::fabs(chainX - wallsChain) < 15) chainX = wallsChain + (chainX >= wallsChain ? 15 : -15);
    if (ChainBeforeStair(chainX) != chainX) chainX = wallsChain - 15 * f2;
    chainX += m_cellsChainShift;
    m_cellsChainX = chainX;
    // The box walls after the back beam, whose height dimensions their
    // section mark keeps clear of.
    mfvDrawMl(stripTop.x, stripTop.y, skew + kPi);

    int count = static_cast<int>(heights.size());
    mfnTrimData(heights.data(), count);
    std::vector<std::pair<double, double>> cells;
    for (int i = 0; i < count; ++i) cells.push_back({chainX, heights[i]});
    m_cellsChainValues.clear();
    m_keptValues = &m_cellsChainValues;
    DimChain(cells, kPi / 2, fy, 0.0, -1);
    m_keptValues = nullptr;

    if (cellFound) {
        // Where a chain of heights runs through the labels of that cell (the
        // cells' chain, the box walls' or a back-beam piece's at its
        // height), they move to the nearest column whose cell keeps them
        // clear of it: the transverse beam's label reaches from its beam 5
        // and a label's width (about 13) across the bays, the longitudinal
        // beam's from the cell's middle up and to the right.
        const auto transverseAt = [&](const Point& cell) {
            return Along(cell.x - 0.25 * m, cell.y, skew, clear / (2 * s) * fy);
        };
        const auto longitudinalAt = [&](const Point& cell, double bay) {
            return Along(cell.x + 0.5 * bay * m, cell.y, skew, -0.25 / s * fy);
        };
        const auto chainsAt = [&](double labelY) {
            std::vector<double> xs{chainX, wallsChain};
            for (const BeamChain& chain : m_beamChains)
                if (labelY > chain.bottom - 6 && labelY < chain.top + 6) xs.push_back(chain.x);
            return xs;
        };
        const auto clearOfChain = [&](size_t b) {
            const Point transverse = transverseAt(middleCells[b]);
            const double beam = transverse.x, reach = (f2 == 1 ? 1 : -1) * 20.0;
            const double left = std::min(beam, beam + reach), right = std::max(beam, beam + reach);
            const Point longitudinal = longitudinalAt(middleCells[b], bays[b]);
            for (const double x : chainsAt(transverse.y))
                if (x > left - 4 && x < right + 4) return false;
            for (const double x : chainsAt(longitudinal.y))
                if (x > longitudinal.x - 4 && x < longitudinal.x + 20) return false;
            return true;
        };
        // The nearest column first, the one below before the one above.
        if (!clearOfChain(labelColumn)) {
            const int columns = static_cast<int>(bays.size()), own = static_cast<int>(labelColumn);
            if (const std::optional<int> step = zum::core::NearestClearStep(1, columns - 1, {-1, 1}, [&](int n) {
                    return own + n >= 0 && own + n < columns && clearOfChain(static_cast<size_t>(own + n));
                })) {
                labelCell = middleCells[static_cast<size_t>(own + *step)];
                labelBay = bays[static_cast<size_t>(own + *step)];
            }
        }
        const Point transverse = transverseAt(labelCell);
        const Point longitudinal = longitudinalAt(labelCell, labelBay);
        PlaceBeamLabels(transverse, f2 == 1 ? 0 : kPi, longitudinal, cellStarts, bays, clear, labelColumn, false);
    } else {
        const Point longitudinal{labelCell.x - 1.5 * m, labelCell.y + 0.22 * fy};
        const Point transverse = Along(labelCell.x - 0.25 * m, labelCell.y, skew, 2 * fy);
        PlaceBeamLabels(transverse, 0, longitudinal, cellStarts, bays, clear, labelColumn, true);
    }
}

void CDrawGrp::PlaceBeamLabels(Point transverse, double transverseAngle, Point longitudinal,
                               const std::vector<std::vector<Point>>& cells, const std::vector<double>& bays,
                               double clear, size_t column, bool longitudinalFirst) {
    const double s = std::sin(a1), fy = m_dYFactor1, m = f2 * m_dXFactor1;
    const double skew = f2 == 1 ? a1 : kPi - a1;
    // Where a line of the plan (a cell's side, a box wall, a chain) runs
    // through either label, or the label through a text, that label goes
    // to the nearest place clear of the plan: along its beam in the cells
    // of the middle row first, the columns nearest its own first, then the
    // rows nearest the middle; the first column last. The transverse beam's
    // label starts on the beam before its cell, the longitudinal beam's on
    // the beam under it, as at their own place; the leader runs on up to
    // 20 where the cell's side leans over the label (a strong skew).
    struct Place {
        Point at;
        double length;
    };
    auto placed = [&](Point home, double angle, const char* text, bool alongLongitudinal) {
        if (!SheetLaidOut() || cells.empty()) return Place{home, 5};
        const TextBox own = LeaderLabelBox(home.x, home.y, angle, 5, text, 0);
        if (LeaderLabelClear(home.x, home.y, angle, 5, text, 0, own)) return Place{home, 5};
        const int rows = static_cast<int>(cells.front().size());
        std::vector<int> rowOrder(rows);
        for (int r = 0; r < rows; ++r) rowOrder[r] = r;
        std::stable_sort(rowOrder.begin(), rowOrder.end(),
                         [&](int a, int b) { return std::abs(a - rows / 2) < std::abs(b - rows / 2); });
        std::vector<size_t> columns;
        for (size_t b = 1; b < bays.size(); ++b) columns.push_back(b);
        const auto off = [&](size_t b) { return b > column ? b - column : column - b; };
        std::stable_sort(columns.begin(), columns.end(), [&](size_t a, size_t b) { return off(a) < off(b); });
        columns.push_back(0);
        for (const int r : rowOrder)
            for (const size_t b : columns) {
                if (r >= static_cast<int>(cells[b].size())) continue;
                const Point cell = cells[b][r];
                for (const double length : {5.0, 8.0, 11.0, 14.0, 17.0, 20.0})
                    for (const double share : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8}) {
                        const Point at = alongLongitudinal
                                             ? Along(cell.x + share * bays[b] * m, cell.y, skew, -0.25 / s * fy)
                                             : Along(cell.x - 0.25 * m, cell.y, skew, share * clear / s * fy);
                        if (LeaderLabelClear(at.x, at.y, angle, length, text, 0, own)) return Place{at, length};
                    }
            }
        return Place{home, 5};
    };
    const Place t = placed(transverse, transverseAngle, "横梁", false);
    const Place l = placed(longitudinal, kPi / 4, "纵梁", true);
    if (longitudinalFirst) DimT(l.at.x, l.at.y, kPi / 4, l.length, "纵梁", 1);
    DimT(t.at.x, t.at.y, transverseAngle, t.length, "横梁", 1);
    if (!longitudinalFirst) DimT(l.at.x, l.at.y, kPi / 4, l.length, "纵梁", 1);
}

// The box walls seen from above, from the plate's front corner P along the
// skew direction: both side walls, the front and tail-wall lines and the
// faces of the middle walls, with the section marks 1-1.
void CDrawGrp::mfvDrawMl(double x, double y, double direction) {
    const double s = std::sin(a1), fx = m_dXFactor1, fy = m_dYFactor1, m = f2 * fx;
    const Point start = Along(x + 1 / s * m, y, direction, (d4 + 1) / s * fy);
    const double box = ((w3 + w2 + w1 - w9) / s + w12 + w11) * m;
    double cx = 0, cy = 0;
    mfvDrawFrame(start.x, start.y, box, d4 * fy, kPi / 2, kWalls, 4, cx, cy);
    // A mark whose digit would stand on a dimension line moves out from the
    // box, 3 at a time, until it is clear: the lines drawn before it (the
    // line plan's, the back beam's) and the chains of heights drawn after it
    // (the box walls', the cells'). One that stands clear stays.
    const double wallsChainX = WallsChainX(x, y, direction);
    const auto digitAt = [&](double at, int side) {
        double digit[4];
        DmSyDigitBox(at, start.y, side, digit);
        return TextBox{digit[0], digit[1], 0, digit[2] - digit[0], digit[3] - digit[1]};
    };
    const auto clearOfDimensions = [&](double markX, int side) {
        const auto struck = [&](double at) {
            double digit[4];
            DmSyDigitBox(at, start.y, side, digit);
            // Read as CAD prints it: a line grazing the digit's box leaves it legible.
            const double inset = 0.15 * 4.2;
            digit[0] += inset;
            digit[1] += inset;
            digit[2] -= inset;
            digit[3] -= inset;
            // A chain's line stands up to 2 beside the place it is given.
            for (const double chain : {wallsChainX, m_cellsChainX})
                if (chain > digit[0] - 2 && chain < digit[2] + 2) return true;
            return PlanDimensionCrosses(digit);
        };
        // Outwards 3 at a time, the nearest first.
        const auto placeAt = [&](double from, int step) { return from + 3.0 * step * f2 * side; };
        const std::optional<int> free =
            zum::core::NearestClearStep(0, 12, {1}, [&](int step) { return !struck(placeAt(markX, step)); });
        const double home = free ? placeAt(markX, *free) : markX;
        // Where a line of the plan runs through the digit there (the
        // transition strip's skewed end at a strong skew), it moves on to
        // the first place also clear of the plan's lines and texts.
        if (!SheetLaidOut() || !LaidOutLineMeets(digitAt(home, side), 0.15 * 4.2)) return home;
        const std::optional<int> clear = zum::core::NearestClearStep(1, 12, {1}, [&](int step) {
            const double at = placeAt(home, step);
            const TextBox digit = digitAt(at, side);
            return !struck(at) && !LaidOutLineMeets(digit, -0.3) &&
                   ClearOfLaidOutMarks(digit, digitAt(home, side), 0.3);
        });
        return clear ? placeAt(home, *clear) : home;
    };
    mfvDrawDmSy(clearOfDimensions(start.x - 5 * m, -1), start.y, -1);
    // The rear mark stands 7 beyond the box, or beyond the height dimension
    // of a back-beam piece that it would stand on.
    double rear = start.x + box + 7 * m;
    for (const BeamChain& chain : m_beamChains) {
        const bool level = chain.bottom < start.y + 10 && chain.top > start.y - 2;
        const bool onIt = (chain.x - rear) * f2 > -3 && (chain.x - rear) * f2 < 8.5;
        if (level && onIt) rear = chain.x + 3 * f2;
    }
    mfvDrawDmSy(clearOfDimensions(rear, 1), start.y, 1);

    // Both side walls with the plate's metre beyond each.
    const double walls = RightWall() == d4 ? 2 * (d4 + 1) : d4 + RightWall() + 2;
    const Point end = Along(start, direction, (mfdCalcDbWidth() - walls) / s * fy);
    Segment(start.x, start.y, end.x, end.y, kWalls, 4);
    const double tail = box - w11 * m;
    // The lower wall with its own tail wall.
    mfvDrawFrame(end.x, end.y, tail + RightTail() * m, RightWall() * fy, -kPi / 2, kWalls, 4, cx, cy);
    Segment(start.x + tail, start.y, end.x + tail, end.y, kWalls, 4);

    std::vector<double> heights{start.y + d4 * fy, start.y};
    if (n1 >= 2) {
        double across = 0;
        auto middleWall = [&](double span) {
            for (const double t : {span, d5}) {
                across += t;
                const Point face = Along(start, direction, across / s * fy);
                Segment(face.x, face.y, face.x + tail, face.y, kWalls, 4);
                heights.push_back(face.y);
            }
        };
        middleWall(l1);
        for (int i = 0; i < n1 - 2; ++i) middleWall(l2);
    }
    heights.push_back(end.y);
    heights.push_back(end.y - RightWall() * fy);
    std::vector<std::pair<double, double>> chain;
    for (const double h : heights) chain.push_back({wallsChainX, h});
    m_wallsChainValues.clear();
    m_keptValues = &m_wallsChainValues;
    DimChain(chain, kPi / 2, fy, 0.0, -1);
    m_keptValues = nullptr;
}

double CDrawGrp::WallsChainX(double x, double y, double direction) const {
    const double s = std::sin(a1), fx = m_dXFactor1, fy = m_dYFactor1, m = f2 * fx;
    const double tail = ((w3 + w2 + w1 - w9) / s + w12) * m;
    double chainX = ChainBeforeStair(x + (std::fabs(a1) > kPi / 2 ? 0.8 : 0.25) * tail);
    // Clear of the section mark before the walls' front (5 m before it, its
    // legs 6 further), whose digit stands over the top wall.
    const double wallsFront = Along(x + 1 / s * m, y, direction, (d4 + 1) / s * fy).x;
    const double markRear = wallsFront - 5 * m, markFront = markRear - 6 * f2, margin = 5;
    if ((chainX - markFront) * f2 > -margin && (chainX - markRear) * f2 < margin) chainX = markFront - margin * f2;
    return chainX + m_wallsChainShift;
}

double CDrawGrp::ChainBeforeStair(double x) const {
    // The chain's values stand up to about 4 beside its line.
    const double margin = 8;
    if (m_stairDrawn && (x - m_stairFront) * f2 > -margin) return m_stairFront - margin * f2;
    return x;
}

// One span of the back beam for an acute skew: a step along x, the beam's
// faces square to the axis, piles under the step. Hands back the top of the
// front face, where the next span starts.
void CDrawGrp::mfvDrawHbl(double x, double y, double step, double spanWidth, double beamWidth, int span,
                          const char* layer, int colour, double& nextX, double& nextY) {
    if (a1 > kPi / 2) {
        mfvDrawHbl2(x, y, step, spanWidth, beamWidth, span, layer, colour, nextX, nextY);
        return;
    }
    const double fx = m_dXFactor1, fy = m_dYFactor1, m = f2 * fx;
    const double c = step, d = spanWidth, e = beamWidth;
    const double outer = x + (c + e + 0.3) * m, top = y + d * fy;
    Segment(x, y, outer, y, layer, colour);
    if (span == 0) {
        // A step too short for its value has it beside, away from the beam.
        WriteDimension(x, y, x + c * m, y, 0, fx, kBeamDims, nullptr, -kPi / 2, 0.8, -35.0 * f2);
        DimD(x + (c + e) * m, y, x + c * m, y, 0, fx, kBeamDims, nullptr, -1);
    } else {
        DimD(x, y, x + c * m, y, 0, fx, 9.5, nullptr, 1);
    }
    for (const double t : {c, c + e, c + e + 0.2, c + e + 0.3}) Segment(x + t * m, y, x + t * m, top, layer, colour);
    DimD(outer, y, outer, top, kPi / 2, fy, 9.5, nullptr, 1, 1, -f2);
    m_beamChains.push_back({outer + 9.5 * f2, std::min(y, top), std::max(y, top)});
    if (span == n1 - 1) {
        Segment(x + c * m, top, outer, top, layer, colour);
        DimD(x + c * m, top, x + (c + e) * m, top, 0, fx, kBeamDims, nullptr, 1);
    }
    if (span > 0) mfvDrawHbz(x + (c + e) * m, y, c - 0.3, t2, layer, colour);
    nextX = x + c * m;
    nextY = top;
}

// The same for an obtuse skew: the faces first, the step along the top.
void CDrawGrp::mfvDrawHbl2(double x, double y, double step, double spanWidth, double beamWidth, int span,
                           const char* layer, int colour, double& nextX, double& nextY) {
    const double fx = m_dXFactor1, fy = m_dYFactor1, m = f2 * fx;
    const double c = step, d = spanWidth, e = beamWidth;
    const double outer = x + (e + 0.3) * m, top = y + d * fy;
    for (const double t : {0.0, e, e + 0.2, e + 0.3}) Segment(x + t * m, y, x + t * m, top, layer, colour);
    DimD(outer, y, outer, top, kPi / 2, fy, 9.5, nullptr, 1, 1, -f2);
    m_beamChains.push_back({outer + 9.5 * f2, std::min(y, top), std::max(y, top)});
    const double stepEnd = x - c * m;
    Segment(outer, top, stepEnd, top, layer, colour);
    if (span == n1 - 1) {
        // A step too short for its value has it beside, away from the beam.
        WriteDimension(stepEnd, top, x, top, 0, fx, kBeamDims, nullptr, kPi / 2, -0.8, 35.0 * f2);
        DimD(x, top, x + e * m, top, 0, fx, kBeamDims, nullptr, 1);
    } else {
        DimD(stepEnd, top, x, top, 0, fx, 9.5, nullptr, -1);
    }
    if (span == 0) {
        Segment(x, y, outer, y, layer, colour);
        DimD(x, y, x + e * m, y, 0, fx, kBeamDims, nullptr, -1);
    }
    if (span != n1 - 1) mfvDrawHbz(x + e * m, top + 0.47 * fy, c - 0.3, t2, layer, colour);
    nextX = stepEnd;
    nextY = top;
}

// A row of back piles behind x over the given length, one steel-section
// mark every 0.3 m; rail and I-beam piles look alike in plan.
void CDrawGrp::mfvDrawHbz(double x, double y, double length, int, const char* layer, int colour) {
    const double fx = m_dXFactor1;
    const double other = x - f2 * fx * length;
    const double low = std::min(x, other), high = std::max(x, other);
    const double markY = y - 0.345 * m_dYFactor1;
    for (double px = low + 0.07 * fx + (f2 == 1 ? 0.12 * fx : 0.0); px < high; px += 0.3 * fx)
        mfvDrawGz(px, markY, layer, colour);
}

// Up to five rail guide piers 3 m apart along the box, and their label,
// whose leader runs from the last pier back over the row, away from the back
// beam (mirrored with the view).
void CDrawGrp::mfvDrawDxd(double x, double y, int labelSide) {
    const double s = std::sin(a1), fx = m_dXFactor1, fy = m_dYFactor1, m = f2 * fx;
    const int k = std::min(5, BoundedInt(((w3 + w2 + w1 - w9) / s + w12 + w11) / 3, -kMaxPatternSteps, 5));
    for (int i = 0; i < k; ++i) mfvDrawGz(x + 3 * i * m, y, kPiers, 5);
    const double lastX = x + 3 * (k - 1) * m;
    if (labelSide == 1)   // above the edge's dimensions
        DimT(lastX, y + 0.23 * fy, f2 == 1 ? 3 * kPi / 4 : kPi / 4, 26, "钢轨导向墩@300", 0);
    else   // below the edge's dimensions
        DimT(lastX, y - 0.1 * fy, f2 == 1 ? 5 * kPi / 4 : 7 * kPi / 4, 29, "钢轨导向墩@300", 0);
}
