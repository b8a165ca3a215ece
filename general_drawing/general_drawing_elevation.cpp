// The entrance elevation: the portal of the box seen along the road, with
// its openings, the hatched band above it and a retaining wall in elevation
// on each side, the walls' road faces in line with the box's inner faces.
#include <cmath>

#include "core/angle_factors.h"
#include "core/sheet_kit/chain_values.h"
#include "general_drawing/general_drawing.h"

using zum::core::ChainValues;
using zum::core::kRadPerDegree;

namespace zum::general_drawing {

void GeneralDrawing::DrawEntranceElevation(double& x, double& y) {
    const ViewScope scope(*this);
    if (a1 > 0) {
        DrawEntranceElevationRight(x, y);
        DrawEntranceElevationBox(x, y);
        DrawEntranceElevationLeft(x, y);
    } else {
        DrawEntranceElevationLeft(x, y);
        DrawEntranceElevationBox(x, y);
        DrawEntranceElevationRight(x, y);
    }
}

// The wall whose plan depends on the flare a2 alone. Drawn first it receives
// the end of its toe at the foundation's underside; drawn last, the road
// face at the top of the wall, as the box leaves it.
void GeneralDrawing::DrawEntranceElevationLeft(double& x, double& y) {
    const ViewScope scope(*this);
    const double s = drawScale;
    const double wallHeight = h10 + h9 + 20;
    const bool last = a1 > 0;
    const double sigma = last ? 1 : -1;
    const double xf = last ? x : x - w7 * s;
    const double yb = last ? y - wallHeight * s : y;
    // v runs from the road face away from the portal, h up from the foundation's underside.
    auto at = [&](double v, double h) { return Point{xf + sigma * v * s, yb + h * s}; };

    const double B = std::fabs(a2) * kRadPerDegree;
    const double tB = std::tan(B), cB = std::cos(B);
    const double tQ = std::tan(0.7853981633974483 + B / 2);
    const double vW = l4 * tB;        // end of the wing wall
    const double vL = l3 + vW;        // front of the front wall
    const double vF = vL + w8;        // outer end of the foundation
    const double q = vW - w5 * tB - 5 / cB;
    const double hw = h10 + h8, hc = h10 + h9;
    const char* const layer = kElevationLayer;

    Pline({at(-w7, 0), at(-w7, h10), at(vF, h10), at(vF, 0)}, true, layer, 3);
    Pline({at(vW - w7 / tQ, h10), at(vW - w7 / tQ, 0)}, false, layer, 3);
    Pline({at(w5, hc), at(w5 + p * h9, h10)}, false, kHiddenLayer, 2);
    Pline({at(w5 + p * h9, h10), at(w5 + p * h9, 0)}, false, kHiddenLayer, 2);
    Pline({at(0, h10), at(0, hc - 50)}, false, layer, 3);
    Pline({at(vW, h10), at(vW, hw)}, false, layer, 3);
    Pline({at(vL, h10), at(vL, hw)}, false, layer, 3);
    Pline({at(0, hc + 20), at(-5, hc + 10)}, false, layer, 3);
    Pline({at(vW + w5 / tQ, hw + 20), at(w5, hc), at(w5, hc + 20), at(0, hc + 20), at(vW - w5 * tB, hw + 20),
           at(vL, hw + 20), at(vL + 5, hw + 10), at(vL + 5, hw), at(q, hw), at(-5, hc), at(-5, hc + 10),
           at(q, hw + 10), at(vL + 5, hw + 10)},
          false, layer, 3);
    Pline({at(vW, hw + 20), at(vW - 5 / tQ, hw + 10), at(vW - 5 / tQ, hw)}, false, layer, 3);

    VerticalChain(at(vF + 100, 0).x, yb, {{h10 + h9 + 20, true}});
    VerticalChain(at(vF + 50, 0).x, yb, {{h10, true}, {h8, true}, {20, true}, {h9 - h8, true}});
    HorizontalChain(xf, sigma, yb - 100 * s, -w7, {{vF + w7, true}});
    HorizontalChain(xf, sigma, yb - 50 * s, -w7, {{w7, true}, {l3 + vW, true}, {w8, true}});
    HorizontalChain(xf, sigma, yb + (hw - 125) * s, 0, {{vW, true}, {l3, true}, {5, true}});

    if (last) {
        x += (l3 + l4 * tB + w8 + 100) * s;
        y -= wallHeight * s;
    } else {
        x -= w7 * s;
        y += wallHeight * s;
    }
}

// The wall whose plan depends on the crossing angle a1 and the flare a2.
// It receives the end of its toe at the foundation's underside.
void GeneralDrawing::DrawEntranceElevationRight(double& x, double& y) {
    const ViewScope scope(*this);
    const double s = drawScale;
    const double wallHeight = h10 + h9 + 20;
    const bool first = a1 > 0;
    const double sigma = first ? -1 : 1;
    const double xf = x + sigma * w7 * s;
    const double yb = y;
    auto at = [&](double v, double h) { return Point{xf + sigma * v * s, yb + h * s}; };

    const double A = std::fabs(a1) * kRadPerDegree;
    const double B = std::fabs(a2) * kRadPerDegree;
    const double cA = std::cos(A), tB = std::tan(B);
    const double g = std::sqrt(w7 * w7 + w8 * w8) * std::sin(std::atan(w7 / w8) - A);
    const double rP = std::cos((A + B) / 2) / std::cos((A - B) / 2);
    const double kP = std::sin(B) / std::sin(A - B);
    const double f5 = 5 * std::sqrt(2.0) * std::sin(A - 0.7853981633974483);
    const double vW = l4 * tB;
    const double vL = l3 + vW;
    const double vE = vL - g + cA * (p * h8 + w5 + w7 + w8);   // outer end of the foundation
    const double r = vW - 5 * rP - (5 + w5) * kP;
    const double t = vL + cA * w5 + 5 * cA + f5;
    const double hw = h10 + h8, hc = h10 + h9;
    const char* const layer = kElevationLayer;

    Pline({at(-w7, 0), at(-w7, h10), at(vE, h10), at(vE, 0)}, true, layer, 3);
    Pline({at(vW - w7 * rP, h10), at(vW - w7 * rP, 0)}, false, layer, 3);
    Pline({at(vL - g, h10), at(vL - g, 0)}, false, layer, 3);
    Pline({at(0, h10), at(0, hc - 50)}, false, layer, 3);
    Pline({at(vW + w5 * rP, hw + 20), at(w5, hc), at(w5, hc + 20), at(0, hc + 20), at(vW - w5 * kP, hw + 20),
           at(vL + cA * w5, hw + 20), at(t, hw + 10), at(t, hw), at(r, hw), at(-5, hc), at(-5, hc + 10),
           at(r, hw + 10), at(t, hw + 10)},
          false, layer, 3);
    Pline({at(-5, hc + 10), at(0, hc + 20)}, false, layer, 3);
    Pline({at(vW, hw + 20), at(vW - 5, hw + 10), at(vW - 5, hw)}, false, layer, 3);
    Pline({at(vW, hw), at(vW, h10)}, false, layer, 3);
    Pline({at(vL, hw + 20), at(vL + f5, hw + 10), at(vL + f5, hw)}, false, layer, 3);
    Pline({at(vL, hw), at(vL, h10)}, false, layer, 3);
    Pline({at(vL + cA * w5, hw), at(vL + cA * (w5 + p * h8), h10)}, false, layer, 3);
    Pline({at(w5, hc), at(w5 + p * h9, h10)}, false, kHiddenLayer, 2);
    Pline({at(w5 + w8 + p * h9, h10), at(w5 + w8 + p * h9, 0)}, false, kHiddenLayer, 2);

    VerticalChain(at(vE + 100, 0).x, yb, {{h10 + h9 + 20, true}});
    VerticalChain(at(vE + 50, 0).x, yb, {{h10, true}, {h8, true}, {20, true}, {h9 - h8, true}});
    HorizontalChain(xf, sigma, yb - 100 * s, -w7, {{vL - g + w7, true}});
    HorizontalChain(xf, sigma, yb - 50 * s, -w7, {{w7, true}, {vW, true}, {l3, true}});
    HorizontalChain(xf, sigma, yb + (hw - 125) * s, 0, {{vW, true}, {l3, true}, {f5, true}});

    x = xf;
    y += wallHeight * s;
}

// The portal. u runs right from the inner face of the left side wall, z up
// from the anchor level, 20 cm above the top of the box.
void GeneralDrawing::DrawEntranceElevationBox(double& x, double& y) {
    const ViewScope scope(*this);
    const double s = drawScale;
    const double x0 = x, y0 = y;
    auto at = [&](double u, double z) { return Point{x0 + u * s, y0 + z * s}; };
    const double zT = -20, zU = zT - d2, zF = zU - h4, zB = zF - d3;
    const char* const layer = kElevationLayer;

    // Spans and middle walls across the portal, left to right.
    std::vector<double> sequence;
    switch (n1) {
        case 1: sequence = {l1}; break;
        case 2: sequence = {l1, d5, unequalSpans ? l2 : l1}; break;
        case 3: sequence = {l1, d5, l2, d5, l1}; break;
        case 4: sequence = {l1, d5, l2, d5, l2, d5, l1}; break;
        default: break;
    }
    double bi = 0;   // inner width
    for (double length : sequence) bi += length;
    // The right side wall: of its own with two unequal spans.
    const double dr = unequalSpans ? d4r : d4;
    const double bo = unequalSpans ? bi + d4 + dr : bi + 2 * d4;

    Pline({at(-d4, 0), at(-d4, zB), at(bi + dr, zB), at(bi + dr, 0)}, true, layer, 5);

    std::vector<ChainPiece> widths = {{d4, true}};
    for (double length : sequence) widths.push_back({length, widths.size() < 3 || length > 0});
    widths.push_back({dr, widths.size() < 3 || dr > 0});
    std::vector<double> lengths;
    for (const ChainPiece& piece : widths) lengths.push_back(piece.length);
    double sum = 0;   // what the chain across the portal adds up to by its own rounding
    for (const double value : ChainValues(lengths)) sum += value;

    // The overall width as two halves, each printing the whole width over a
    // "2": with equal spans the square width the half cross-section prints,
    // else what the chain adds up to.
    const double yHalf = y0 + (zB - 180) * s;
    const double width = unequalSpans ? sum : 2 * AcrossWidthValues().rightHalf;
    for (double from : {-d4, -d4 + bo / 2}) {
        Dimension({at(from, 0).x, yHalf}, 0, bo / 2 * s, width);
        Text({at(from + bo / 4, 0).x, yHalf - 3}, 2, 0, "2", 0, layer, 7);
    }

    const Points band = {at(-d4, 0), at(-d4, 40), at(bi + dr, 40), at(bi + dr, 0)};
    Pline(band, true, layer, 5);
    Shade(band, 25 * s, 90);
    Pline({at(-d4, 0), at(-d4 - 15, 15), at(-d4 - 15, 35), at(-d4, 35)}, true, layer, 5);
    Pline({at(bi + dr, 0), at(bi + dr + 15, 15), at(bi + dr + 15, 35), at(bi + dr, 35)}, true, layer, 5);

    VerticalChain(at(l1 / 2 - d4, 0).x, y0 + zB * s, {{d3, true}, {h4, true}, {d2, true}, {20, true}});
    // Two unequal spans: the right span's own slabs and clear height.
    if (unequalSpans)
        VerticalChain(at(bi - l2 / 2 + dr, 0).x, y0 + zB * s, {{d3r, true}, {h4r, true}, {d2r, true}, {20, true}});
    // The chain adds up to the width printed under it: where its own
    // rounding misses that, its pieces print stretched alike to make it up.
    const double stretch = sum == width || !(bo > 0) ? 1 : width / bo;
    std::vector<RunPiece> run;
    for (const ChainPiece& piece : widths) run.push_back({piece.length * s, piece.length * stretch, piece.drawn});
    DimensionRun({at(-d4, 0).x, y0 + (-10 - (d3 + d6 + h4) / 2) * s}, 0, run);

    Pline({at(-d4, zT), at(bi + dr, zT)}, false, layer, 5);
    if (f1 != 0) Pline({at(0, zT - d6), at(bi, zT - d6)}, false, layer, 5);
    const double zUr = zT - d2r;   // underside of the right span's top slab
    if (unequalSpans) {
        const double axis = l1 + d5 / 2;   // the middle wall's axis
        Pline({at(0, zU), at(axis, zU)}, false, layer, 5);
        Pline({at(axis, zUr), at(bi, zUr)}, false, layer, 5);
    } else {
        Pline({at(0, zU), at(bi, zU)}, false, layer, 5);
    }

    auto hdim = [&](double from, double length, double z) {
        HorizontalDim(at(from, 0).x, at(from + length, 0).x, y0 + z * s);
    };
    auto vdim = [&](double u, double from, double length) { Dimension(at(u, from), 90, length * s, length); };
    double ua = 0;
    for (size_t i = 0; i < sequence.size(); i += 2) {
        const double ub = ua + sequence[i];
        // Edge spans carry the edge-span haunch, the spans between them the
        // middle one; the right one of two unequal spans its own haunch,
        // slabs and boss.
        const bool right = unequalSpans && i == 2;
        const bool edge = !right && (i == 0 || i + 1 == sequence.size());
        const double hk = edge ? h5 : h6, mk = edge ? m1 : m2;
        const double zUk = right ? zUr : zU, zFk = right ? zUr - h4r : zF;
        const double h7k = right ? h7r : h7, w4k = right ? w4r : w4;
        const double run = mk * hk;
        Pline({at(ua, zFk + h7k), at(ua, zUk - hk), at(ua + run, zUk), at(ub - run, zUk), at(ub, zUk - hk),
               at(ub, zFk + h7k), at(ub - w4k, zFk + h7k), at(ub - w4k - h7k, zFk), at(ua + w4k + h7k, zFk),
               at(ua + w4k, zFk + h7k)},
              true, layer, 5);
        // The bottom slab's bosses are dimensioned only where it has them.
        // A value too wide for its piece goes beside it into the opening,
        // never into the wall.
        if (h7k > 0) {
            const double yd = y0 + (zFk + h7k + 60) * s;
            DimensionRun({at(ua, 0).x, yd}, 0, {{w4k * s, w4k, w4k > 1}, {h7k * s, h7k, true}}, false, true);
            DimensionRun({at(ub - w4k - h7k, 0).x, yd}, 0, {{h7k * s, h7k, true}, {w4k * s, w4k, w4k > 1}}, true, false);
            DimensionRun(at(ua + w4k + h7k + 60, zFk), 90, {{h7k * s, h7k, true}}, false, true);
            DimensionRun(at(ub - w4k - h7k - 60, zFk), 90, {{h7k * s, h7k, true}}, false, true);
        }
        hdim(ua, run, zUk - hk - 60);
        hdim(ub - run, run, zUk - hk - 60);
        vdim(ua + run + 60, zUk - hk, hk);
        vdim(ub - run - 60, zUk - hk, hk);
        if (i + 1 < sequence.size()) ua = ub + sequence[i + 1];
    }

    // The centre line of the box, midway across its outer width.
    const double uMid = unequalSpans ? bo / 2 - d4 : bi / 2;
    CentreLinePattern(at(uMid, 0).x, y0 + 180 * s, h4 + d2 + d3 + 320 * s, layer);

    const double xc = at(uMid, 0).x;
    Line({xc, y0 + d4 * s + 5}, {xc + 12, y0 + d4 * s + 5}, layer, 7);
    Line({xc, y0 + (d4 + 10) * s + 5}, {xc + 12, y0 + (d4 + 10) * s + 5}, layer, 5);
    Text({xc, y0 + (d4 + 20) * s + 5}, 3.5, 0, "出入口立面", 0, layer, 7);

    if (a1 > 0) {
        x = x0 + bi * s;
    } else {
        // The wall drawn last receives the end of its toe at the foundation's underside.
        x = x0 + (bi - w7) * s;
        y = y0 - (h10 + h9 + 20) * s;
    }
}

}  // namespace zum::general_drawing
