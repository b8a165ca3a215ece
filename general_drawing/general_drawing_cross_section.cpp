// The half box cross-section: two halves side by side that meet at the
// box's centre line. The left half is cut along the railway, so its widths
// are stretched by 1 / sin a1; the right half is cut square to the box.
#include <cmath>

#include "core/angle_factors.h"
#include "core/sheet_kit/chain_values.h"
#include "general_drawing/general_drawing.h"

using zum::core::kRadPerDegree;

namespace zum::general_drawing {

namespace {

// The values of pieces that add up to a figure given: where the chain rule
// prints them so, those; else the pieces stretched alike until they make up
// the figure, and rounded by the rule.
std::vector<double> ValuesAddingUpTo(const std::vector<double>& pieces, double figure) {
    std::vector<double> values = zum::core::ChainValues(pieces);
    double sum = 0;
    for (double v : values) sum += v;
    double length = 0;
    for (double p : pieces) length += p;
    if (sum == figure || !(std::fabs(length) > 0)) return values;
    std::vector<double> stretched;
    for (double p : pieces) stretched.push_back(p * figure / length);
    return zum::core::ChainValues(stretched);
}

}  // namespace

GeneralDrawing::AcrossWidths GeneralDrawing::AcrossWidthValues() const {
    AcrossWidths w;
    const double k = 1 / std::sin(std::fabs(a1) * kRadPerDegree);
    double B = 0;   // the left half, square to the box
    switch (n1) {
        case 1: B = d4 + l1 / 2; w.members = {d4, l1 / 2, l1 / 2, d4}; break;
        case 2: B = d4 + l1 + d5 / 2; w.members = {d4, l1, d5 / 2, d5 / 2, unequalSpans ? l2 : l1, unequalSpans ? d4r : d4}; break;
        case 3: B = d4 + l1 + d5 + l2 / 2; w.members = {d4, l1, d5, l2 / 2, l2 / 2, d5, l1, d4}; break;
        case 4: B = d4 + l1 + d5 + l2 + d5 / 2; w.members = {d4, l1, d5, l2, d5 / 2, d5 / 2, l2, d5, l1, d4}; break;
        default: return w;
    }
    w.centre = w.members.size() / 2;
    const double BR = unequalSpans ? d5 / 2 + l2 + d4r : B;
    // The half widths: across the skew and square to the box. The members
    // square to the box are each cut to a whole millimetre; their sum,
    // stretched, falls short of the width entered across the skew. Where
    // they agree within those cuts (a millimetre for each member the width
    // counts) the width entered gives both halves.
    double left = B * k, right = BR;
    const double rounding = (2 * n1 + 1) * 0.1 * k;
    if (!unequalSpans && enteredWidth > 0 && std::fabs(2 * B * k - enteredWidth) <= rounding + 1e-9) {
        left = enteredWidth / 2;
        right = enteredWidth / 2 / k;
    }
    // Each half rounded once, a half to even as "%.0lf" prints.
    w.leftHalf = std::nearbyint(left);
    w.rightHalf = std::nearbyint(right);
    // The lengths the chain prints: the left half's stretched, each taken
    // between its two ends along the chain as the view draws them.
    auto stretched = [&](double u) { return u <= B ? u * k : B * k + (u - B); };
    std::vector<double> lengths;
    double u = 0;
    for (const double member : w.members) {
        lengths.push_back(stretched(u + member) - stretched(u));
        u += member;
    }
    // The chain rule over the whole chain, where each half then adds up to
    // its figure; else each half to its own.
    w.values = zum::core::ChainValues(lengths);
    double leftSum = 0, rightSum = 0;
    for (size_t i = 0; i < w.values.size(); ++i) (i < w.centre ? leftSum : rightSum) += w.values[i];
    if (leftSum != w.leftHalf || rightSum != w.rightHalf) {
        const std::vector<double> a = ValuesAddingUpTo({lengths.begin(), lengths.begin() + w.centre}, w.leftHalf);
        const std::vector<double> b = ValuesAddingUpTo({lengths.begin() + w.centre, lengths.end()}, w.rightHalf);
        w.values = a;
        w.values.insert(w.values.end(), b.begin(), b.end());
    }
    return w;
}

std::vector<double> GeneralDrawing::SquareHalfValues() const {
    const AcrossWidths w = AcrossWidthValues();
    return {w.values.begin() + static_cast<long>(w.centre), w.values.end()};
}

void GeneralDrawing::DrawHalfCrossSection(double& x, double& y) {
    const ViewScope scope(*this);
    const double s = drawScale;
    const double A = std::fabs(a1) * kRadPerDegree;
    const double k = 1 / std::sin(A);
    const double H = d2 + d3 + h4;
    const double X = x, Y = y;   // left end of the view, top of the top slab
    const char* const layer = kCrossSectionLayer;

    // Half width, the cells left to right (inner faces and top haunch), and
    // the width chain from the left outer face.
    // Each cell with its levels: the underside of its top slab, the top of
    // its bottom slab, its platform; and its platform width and height.
    struct Cell {
        double uL, uR, h, m;
        double yt, yb, yp, w4, h7;
    };
    double B = 0;
    switch (n1) {
        case 1: B = d4 + l1 / 2; break;
        case 2: B = d4 + l1 + d5 / 2; break;
        case 3: B = d4 + l1 + d5 + l2 / 2; break;
        case 4: B = d4 + l1 + d5 + l2 + d5 / 2; break;
        default: break;
    }
    // Two unequal spans: the halves meet at the middle wall's axis, the left
    // half the left span, the right half the right span with its own slabs,
    // side wall, haunch and boss.
    const double BR = unequalSpans ? d5 / 2 + l2 + d4r : B;   // width of the right half
    const double W = B + BR;                                  // the whole width
    const double yt = Y - d2 * s;             // underside of the top slab
    const double yb = Y - (d2 + h4) * s;      // top of the bottom slab
    const double yp = yb + h7 * s;            // platform level
    const double yo = Y - H * s;              // underside of the box
    const double ytR = unequalSpans ? Y - d2r * s : yt;
    const double ybR = unequalSpans ? Y - (d2r + h4r) * s : yb;
    const double ypR = unequalSpans ? ybR + h7r * s : yp;
    const double h7R = unequalSpans ? h7r : h7, w4R = unequalSpans ? w4r : w4;
    const double dR = unequalSpans ? d4r : d4;   // the right side wall
    const double hR = unequalSpans ? h6 : h5, mR = unequalSpans ? m2 : m1;   // the right edge cell's haunch
    auto cell = [&](double uL, double uR, double h, double m) { return Cell{uL, uR, h, m, yt, yb, yp, w4, h7}; };
    const Cell edgeLeft = cell(d4, d4 + l1, h5, m1);
    const Cell edgeRight = unequalSpans ? Cell{W - dR - l2, W - dR, hR, mR, ytR, ybR, ypR, w4R, h7R}
                                        : cell(2 * B - d4 - l1, 2 * B - d4, h5, m1);
    const Cell middleLeft = cell(d4 + l1 + d5, d4 + l1 + d5 + l2, h6, m2);
    std::vector<Cell> cells;
    if (n1 >= 1 && n1 <= 4) {
        cells.push_back(edgeLeft);
        if (n1 >= 3) cells.push_back(middleLeft);
        if (n1 == 4) cells.push_back(cell(2 * B - d4 - l1 - d5 - l2, 2 * B - d4 - l1 - d5, h6, m2));
        if (n1 >= 2) cells.push_back(edgeRight);
    }
    const AcrossWidths across = AcrossWidthValues();
    const double xc = X + B * k * s;   // the centre line
    const double xr = xc + BR * s;     // right end
    auto P = [&](double u) { return u <= B ? X + u * k * s : xc + (u - B) * s; };
    // The printed length is taken from the structure, not from the paper,
    // so that it does not depend on where the view lies on the sheet.
    auto stretched = [&](double u) { return u <= B ? u * k : B * k + (u - B); };
    auto hdim = [&](double ua, double ub, double yd) {
        const double length = P(ub) - P(ua);
        Dimension({P(ua), yd}, 0, length, stretched(ub) - stretched(ua));
    };
    auto vdim = [&](double xd, double from, double length) { Dimension({xd, from}, 90, length, length / s); };
    // Pieces side by side on one line, from ua to ub each, left to right;
    // each prints its value where one is given, else its length.
    struct Span {
        double ua, ub;
        bool drawn;
        double value = -1;
    };
    auto hrun = [&](const std::vector<Span>& spans, double yd, bool before, bool after) {
        std::vector<RunPiece> pieces;
        for (const Span& p : spans)
            pieces.push_back({P(p.ub) - P(p.ua), p.value >= 0 ? p.value : stretched(p.ub) - stretched(p.ua), p.drawn});
        DimensionRun({P(spans.front().ua), yd}, 0, pieces, before, after);
    };
    // A height whose value, too wide for it, goes above it.
    auto upRun = [&](double xd, double from, double length) {
        DimensionRun({xd, from}, 90, {{length, length / s, true}}, false, true);
    };

    // The chain's pieces, square to the box, printing the values that add
    // up to each half's figure.
    double u = 0;
    std::vector<Span> widthSpans;
    for (size_t i = 0; i < across.members.size(); ++i) {
        widthSpans.push_back({u, u + across.members[i], true, across.values[i]});
        u += across.members[i];
    }
    // A value too wide for the last piece goes back over the cell, not
    // beyond the right face, where the heights stand 40 cm off.
    if (!widthSpans.empty()) hrun(widthSpans, Y - H * s / 2, true, false);
    CentreLinePattern(xc, Y + 180 * s, H + 320 * s, layer);
    if (unequalSpans) {
        Shade({{X, Y}, {xc, Y}, {xc, yt}, {X, yt}}, 25 * s, 45);
        Shade({{xc, Y}, {xr, Y}, {xr, ytR}, {xc, ytR}}, 25 * s, 45);
        Shade({{X, yb}, {xc, yb}, {xc, yo}, {X, yo}}, 25 * s, 45);
        Shade({{xc, ybR}, {xr, ybR}, {xr, yo}, {xc, yo}}, 25 * s, 45);
    } else {
        Shade({{X, Y}, {xr, Y}, {xr, yt}, {X, yt}}, 25 * s, 45);
        Shade({{X, yb}, {xr, yb}, {xr, yo}, {X, yo}}, 25 * s, 45);
    }

    // Paper offsets: the label of the side waterproofing and the cross-fall.
    Line({X, Y - 20}, {X - 4, Y - 20}, layer, 4);
    Line({X - 4, Y - 20}, {X - 4, Y - 3}, layer, 4);
    Text({X - 5, Y - 21}, 3, 90, "冷涂防水材料二度", 0, layer, 7);
    Line({xc - 8, Y + 4}, {xc - 15, Y + 4}, layer, 4);
    Line({xc - 15, Y + 4}, {xc - 14, Y + 4.5}, layer, 4);
    Text({xc - 13, Y + 4.5}, 2.5, 0, "0.003", 0, layer, 7);

    Pline({{X, Y}, {X, yo}, {xc, yo}, {xr, yo}, {xr, Y}}, true, layer, 5);

    for (const auto& [from, caption] : {std::pair{xc - 30, "半箱身斜横截面"}, std::pair{xc + 20, "半箱身横截面"}}) {
        Line({from, Y + 150 * s + 5}, {from + 12, Y + 150 * s + 5}, layer, 7);
        Line({from, Y + 160 * s + 5}, {from + 12, Y + 160 * s + 5}, layer, 5);
        Text({from, Y + 170 * s + 5}, 3.5, 0, caption, 0, layer, 7);
    }

    // Each half prints the whole width over a "2"; the two halves of
    // unequal spans differ and print their own widths.
    const double y5 = Y - (H + 100) * s;
    if (unequalSpans) {
        Dimension({X, y5}, 0, B * k * s, across.leftHalf);
        Dimension({xc, y5}, 0, BR * s, across.rightHalf);
    } else {
        Dimension({X, y5}, 0, B * k * s, 2 * across.leftHalf);
        Text({X + B * k * s / 2, y5 - 3}, 2, 0, "2", 0, layer, 7);
        Dimension({xc, y5}, 0, B * s, 2 * across.rightHalf);
        Text({xc + B * s / 2, y5 - 3}, 2, 0, "2", 0, layer, 7);
    }

    // The heights beside the right half, of its span.
    vdim(xr + 80 * s, yo, H * s);
    vdim(xr + 40 * s, yo, (unequalSpans ? d3r : d3) * s);
    vdim(xr + 40 * s, ybR, (unequalSpans ? h4r : h4) * s);
    vdim(xr + 40 * s, ytR, (unequalSpans ? d2r : d2) * s);

    // The side walls with the haunch and the platform of the edge cells.
    Shade({{X, yt}, {P(d4 + h5 * m1), yt}, {P(d4), yt - h5 * s}, {P(d4), yp}, {P(d4 + w4), yp},
           {P(d4 + w4 + h7), yb}, {X, yb}},
          25 * s, 45);
    const double r = W - dR;
    Shade({{xr, ytR}, {P(r - hR * mR), ytR}, {P(r), ytR - hR * s}, {P(r), ypR}, {P(r - w4R), ypR},
           {P(r - w4R - h7R), ybR}, {xr, ybR}},
          25 * s, 45);

    // The roof falls 0.3 % to both sides.
    vdim(xc - 40 * s, Y, 0.003 * B * k * s);
    for (double f : {0.003, 0.00225, 0.0015, 0.00075})
        Pline({{X, Y}, {xc, Y + f * B * k * s}, {xr, Y}}, false, layer, 5);

    auto drawCell = [&](const Cell& c) {
        const double run = c.h * c.m;
        const double yt = c.yt, yb = c.yb, yp = c.yp, w4 = c.w4, h7 = c.h7;
        Pline({{P(c.uL), yp}, {P(c.uL), yt - c.h * s}, {P(c.uL + run), yt}, {P(c.uR - run), yt},
               {P(c.uR), yt - c.h * s}, {P(c.uR), yp}, {P(c.uR - w4), yp}, {P(c.uR - w4 - h7), yb},
               {P(c.uL + w4 + h7), yb}, {P(c.uL + w4), yp}},
              true, layer, 5);
        // The platform and its slope at each bottom corner: a value too wide
        // for its piece goes beside it into the cell, never into the wall.
        const double yd = yp + 60 * s;
        hrun({{c.uL, c.uL + w4, w4 > 1}, {c.uL + w4, c.uL + w4 + h7, true}}, yd, false, true);
        upRun(P(c.uL + w4 + h7) + 60 * s, yb, h7 * s);
        hdim(c.uL, c.uL + run, yt - (c.h + 60) * s);
        vdim(P(c.uL + run) + 60 * s, yt - c.h * s, c.h * s);
        vdim(P(c.uR - run) - 60 * s, yt - c.h * s, c.h * s);
        hdim(c.uR - run, c.uR, yt - (c.h + 60) * s);
        hrun({{c.uR - w4 - h7, c.uR - w4, true}, {c.uR - w4, c.uR, w4 > 1}}, yd, true, false);
        upRun(P(c.uR - w4 - h7) - 60 * s, yb, h7 * s);
    };
    // The cells left of the layers' label first, the others after it.
    const size_t firstCells = n1 == 4 ? 2 : 1;
    for (size_t i = 0; i < firstCells && i < cells.size(); ++i) drawCell(cells[i]);

    Pline({{xc + 100 * s, Y}, {xc + 100 * s, Y + 150 * s}}, false, layer, 4);
    for (double h : {150, 110, 70, 30}) Pline({{xc + 100 * s, Y + h * s}, {xc + 600 * s, Y + h * s}}, false, layer, 4);
    Text({xc + 103 * s, Y + 112 * s}, 30 * s, 0, "C40钢纤维混凝土保护层(最薄处5cm厚)", 0, layer, 4);
    Text({xc + 103 * s, Y + 72 * s}, 30 * s, 0, "冷涂防水材料二度", 0, layer, 4);
    Text({xc + 103 * s, Y + 32 * s}, 30 * s, 0, "M10水泥砂浆抹面", 0, layer, 4);

    for (size_t i = firstCells; i < cells.size(); ++i) drawCell(cells[i]);

    // The middle walls with the haunches and platforms of the cells beside them.
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        const Cell& a = cells[i];
        const Cell& b = cells[i + 1];
        const double ua = a.uR, ub = b.uL;
        Shade({{P(ua), a.yp}, {P(ua), a.yt - a.h * s}, {P(ua - a.h * a.m), a.yt}, {P(ub + b.h * b.m), b.yt},
               {P(ub), b.yt - b.h * s}, {P(ub), b.yp}, {P(ub + b.w4), b.yp}, {P(ub + b.w4 + b.h7), b.yb},
               {P(ua - a.w4 - a.h7), a.yb}, {P(ua - a.w4), a.yp}},
              25 * s, 45);
    }
}

}  // namespace zum::general_drawing
