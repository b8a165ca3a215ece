// Section 1-1: the crossing cut along the road axis. The box is cut
// lengthwise with the tracks above it; at each end a retaining wall is seen
// in elevation, 3 cm (the joint) away from the box. Heights are centimetres
// above the underside of the wall foundations, the anchor's y.
#include <algorithm>
#include <cmath>

#include "core/angle_factors.h"
#include "core/sheet_kit/chain_values.h"
#include "general_drawing/general_drawing.h"
#include "platform/format.h"

using zum::core::ChainSetValues;
using zum::core::kRadPerDegree;
using zum::core::kRadPerDegreePi2;

namespace zum::general_drawing {

void GeneralDrawing::DrawSection11(double& x, double& y) {
    const ViewScope scope(*this);
    if (a1 > 0) {
        DrawSection11Right(x, y);
        DrawSection11Box(x, y);
        DrawSection11Left(x, y);
    } else {
        DrawSection11Left(x, y);
        DrawSection11Box(x, y);
        DrawSection11Right(x, y);
    }
}

// The wall at the end where the crossing angle does not show: its front wall
// stands square to the road.
void GeneralDrawing::DrawSection11Left(double& x, double& y) {
    const ViewScope scope(*this);
    const double s = drawScale;
    const bool last = a1 * kRadPerDegreePi2 > 0;
    const double sigma = last ? 1 : -1;
    const double x0 = x, y0 = y;
    // v runs from the joint away from the box, h up from the foundation's underside.
    auto at = [&](double v, double h) { return Point{x0 + sigma * v * s, y0 + h * s}; };
    const double hF = h10, hh = h10 + h8, hH = h10 + h9;
    const double vW = l4 + l5;        // front face of the front wall
    const double vEnd = w7 + vW;      // end of the foundation's toe
    const double top = vW - w5;       // back edge of the front wall's top
    const double heel = top - p * h8 - w8;

    Pline({at(0, 0), at(0, hF), at(vEnd, hF), at(vEnd, 0)}, true, kSectionLayer, 3);
    Pline({at(0, 0), at(0, hH + 20), at(l5, hH + 20), at(l5, 0)}, true, kSectionLayer, 3);
    Pline({at(0, hH + 20), at(l5, hH + 20), at(top, hh + 20), at(vW, hh + 20), at(vW + 5, hh + 10), at(vW + 5, hh),
           at(top, hh), at(l5, hH), at(0, hH), at(0, hH + 10), at(l5, hH + 10), at(top, hh + 10),
           at(vW + 5, hh + 10)},
          false, kSectionLayer, 3);
    Pline({at(vW, hh), at(vW, hF)}, false, kSectionLayer, 3);
    Pline({at(top, hh), at(top - p * h8, hF)}, false, kHiddenLayer, 2);
    Pline({at(heel, hF), at(heel, 0)}, false, kHiddenLayer, 2);

    HorizontalChain(x0, sigma, y0 - 50 * s, 0, {{vEnd, true}});
    VerticalChain(at(vEnd + 50, 0).x, y0, {{h10, true}, {h8, true}, {20, true}, {h9 - h8, true}});
    VerticalChain(at(vEnd + 100, 0).x, y0, {{h10 + h9 + 20, true}});
    HorizontalChain(x0, sigma, y0 + (h10 + 50) * s, heel, {{w8, true}, {w5 + p * h8, true}, {w7, true}});
    HorizontalChain(x0, sigma, y0 + (h10 + h9 + 70) * s, -3,
                    {{3, true}, {l5, true}, {l4 - w5, true}, {w5, true}, {5, true}});

    if (!last) x += 3 * s;
}

// The wall whose front wall follows the skew: its section shows the
// crossing angle a1 and the flare a2 of the wing wall.
void GeneralDrawing::DrawSection11Right(double& x, double& y) {
    const ViewScope scope(*this);
    const double s = drawScale;
    const bool first = a1 > 0;
    const double sigma = first ? -1 : 1;
    const double x0 = x, y0 = y;
    auto at = [&](double v, double h) { return Point{x0 + sigma * v * s, y0 + h * s}; };
    const double hF = h10, hh = h10 + h8, hH = h10 + h9;

    const double A = std::fabs(a1) * kRadPerDegree;
    const double B = std::fabs(a2) * kRadPerDegree;
    // Beyond the front face: the foundation reaches q, the coping c5.
    const double q = std::sqrt(w7 * w7 + w8 * w8) * std::cos(std::atan(w7 / w8) - A);
    const double c5 = 5 * std::sqrt(2.0) * std::cos(A - 0.7853981633974483);
    const double r = std::sin((A + B) / 2) / std::cos((A - B) / 2);
    const double k = (w5 + 5) * std::cos(B) / std::sin(A - B);
    const double vW = l4 + l5;              // end of the wing wall
    const double vF = vW + l3 / std::tan(A);  // front face of the front wall
    const double vC = vF + c5;              // outer end of its coping
    const double vE = vF + q;               // outer end of the foundation
    const double vT = vW + r * w7;
    const double vK = vW + 5 * r - k;       // lower end of the coping slope

    Pline({at(0, 0), at(0, hF), at(vE, hF), at(vE, 0)}, true, kSectionLayer, 3);
    Pline({at(0, 0), at(0, hH + 20), at(l5, hH + 20), at(l5, 0)}, true, kSectionLayer, 3);
    Pline({at(vF, hh), at(vF, hF)}, false, kSectionLayer, 3);
    Pline({at(vW, hh), at(vW, hF)}, false, kSectionLayer, 3);
    Pline({at(vT, 0), at(vT, hF)}, false, kSectionLayer, 3);
    Pline({at(vC - (w5 + 5) * std::sin(A), hh), at(vF - (w5 + p * h8) * std::sin(A), hF)}, false, kHiddenLayer, 2);
    const double heel = vE - (w5 + w7 + w8 + p * h8) * std::sin(A);
    Pline({at(heel, hF), at(heel, 0)}, false, kHiddenLayer, 2);
    Pline({at(0, hH + 20), at(l5, hH + 20), at(vK, hh + 20), at(vF, hh + 20), at(vC, hh + 10), at(vC, hh),
           at(vK, hh), at(l5, hH), at(0, hH), at(0, hH + 10), at(l5, hH + 10), at(vK, hh + 10), at(vC, hh + 10)},
          false, kSectionLayer, 3);
    Pline({at(vW, hh + 20), at(vW + 5 * r, hh + 10), at(vW + 5 * r, hh)}, false, kSectionLayer, 3);

    VerticalChain(at(vE + 100, 0).x, y0, {{h10 + h9 + 20, true}});
    VerticalChain(at(vE + 50, 0).x, y0, {{h10, true}, {h8, true}, {20, true}, {h9 - h8, true}});
    HorizontalChain(x0, sigma, y0 - 100 * s, 0, {{vE, true}});
    HorizontalChain(x0, sigma, y0 - 50 * s, 0, {{vT, true}});
    HorizontalChain(x0, sigma, y0 + (h10 + h9 + 70) * s, -3,
                    {{3, true}, {l5, true}, {l4 - (k - 5 * r), true}, {k - 5 * r, true}, {5 * r, true}});

    x += first ? 3 * s : -3 * s;
}

// The box cut lengthwise: u runs along the box from its cutting-edge end,
// which lies on the left when f2 is 0 and on the right when f2 is 1.
void GeneralDrawing::DrawSection11Box(double& x, double& y) {
    const ViewScope scope(*this);
    if (f1 == 0) w9 = w10 = w11 = w12 = 0;   // no cantilever slabs and tail walls without jacking
    const double s = drawScale;
    const double S = std::sin(std::fabs(a1) * kRadPerDegreePi2);
    const double W = w1 + w2 + w3;
    const double L = W / S + w11 + w12;
    const double u1 = w11 + w9 / S;           // root of the cutting-edge cantilever
    const double uA = w11 + w1 / S;           // the two outer tracks
    const double uB = uA + w3 / S;
    const double u2 = w11 + (W - w10) / S;    // root of the other cantilever
    const double u3 = w11 + W / S;            // its tip
    const double hB = h10 - d3, hF = h10, hU = hF + h4, hT = hU + d2, hR = hT + d1;
    const bool mirrored = f2 == 1;
    const double x0 = x, y0 = y;
    auto X = [&](double u) { return mirrored ? x0 + (L - u) * s : x0 + u * s; };
    auto at = [&](double u, double h) { return Point{X(u), y0 + h * s}; };
    const char* const layer = kSectionLayer;

    Pline({at(0, hT), at(0, hB), at(L, hB), at(L, hT)}, false, layer, 5);
    Pline({at(0, hT), at(w11, hT), at(w11, hT - d6), at(u1, hT - d7), at(u1, hU), at(u1, hU - h5), at(u2, hU - h5),
           at(u2, hU), at(u2, hT - d9), at(u3, hT - d8), at(u3, hT), at(L, hT)},
          false, layer, 5);
    const Points topSlab = {at(w11, hT), at(w11, hT - d6), at(u1, hT - d7), at(u1, hU),
                            at(u2, hU),  at(u2, hT - d9),  at(u3, hT - d8), at(u3, hT)};
    Pline(topSlab, true, layer, 5);
    Shade(topSlab, 40 * s, 45);
    Pline({at(0, hU), at(u1, hF), at(u1, hB), at(u2, hB), at(u2, hF + h7), at(u1, hF + h7), at(u1, hF), at(u2, hF)},
          false, layer, 5);
    Shade({at(u1, hF), at(u1, hB), at(u2, hB), at(u2, hF)}, 40 * s, 45);
    Pline({at(w11, hT + 50), at(w11 + 20, hT + 50), at(w11 + 10, hT + 50), at(w11 + 10, hT), at(w11 + 40, hT),
           at(w11 + 40, hT + 15), at(w11 + 10, hT + 15)},
          false, layer, 5);
    Pline({at(u3, hT + 50), at(u3 - 20, hT + 50), at(u3 - 10, hT + 50), at(u3 - 10, hT), at(u3 - 40, hT),
           at(u3 - 40, hT + 15), at(u3 - 10, hT + 15)},
          false, layer, 5);

    // Both tracks at the rail-bottom level; the one on the left of the
    // paper is labelled with h2, the other with h3.
    const double yR = y0 + hR * s;
    const bool aOnLeft = X(uA) <= X(uB);
    const struct {
        double u, level;
    } tracks[] = {{aOnLeft ? uA : uB, h2}, {aOnLeft ? uB : uA, h3}};
    for (const auto& track : tracks) {
        const double u = track.u;
        const double xt = X(u);
        const double level = track.level * 0.01;   // metres
        Text({xt, yR + 2 * s}, 3, 0, platform::StrFormat("轨底      %.3lf", level), 1, layer, 7);
        Line({xt - 1.5, yR + 1.8}, {xt, yR}, layer, 7);
        Line({xt, yR}, {xt + 1.5, yR + 1.8}, layer, 7);
        Line({xt - 1.5, yR + 1.8}, {xt + 1.5, yR + 1.8}, layer, 7);
        Pline({at(u - 20, hR), at(u + 20, hR)}, false, layer, 2);
        CentreLinePattern(xt, y0 + (hT + 180) * s, h4 + d2 + d3 + 320 * s, layer);
    }

    const double xm = (X(uA) + X(uB)) / 2;
    const double yC = y0 + hT * s;
    Line({xm - 12, yC + 180 * s + 5}, {xm, yC + 180 * s + 5}, layer, 7);
    Line({xm - 12, yC + 190 * s + 5}, {xm, yC + 190 * s + 5}, layer, 5);
    Text({xm - 12, yC + 200 * s + 5}, 3, 0, "1-1 截面", 0, layer, 7);

    // Chains along the box at height h: the pieces between the points u
    // (ascending), those drawn each with its value over it. The chains are
    // rounded together: where two of them bound the same stretch of the box
    // (the other cantilever above the outer track beside it) they print the
    // same value, and each adds up to its whole length.
    struct Chain {
        std::vector<double> u;
        std::vector<bool> drawn;
        double h;
    };
    const bool jacked = f1 != 0;
    std::vector<Chain> chains = {{{0, L}, {true}, hB - 140}, {{w11, uA, uB, u3}, {true, true, true}, hT + 180}};
    if (jacked) chains.push_back({{0, w11, u1, u2, u3, L}, {true, true, false, true, true}, hT + 140});
    chains.push_back({{0, u1, uA, uB, u2, L}, {jacked, true, true, true, jacked}, hB - 100});
    // Each chain as pieces laid end to end from the box's end u = 0, the
    // first reaching to where the chain begins.
    std::vector<std::vector<double>> fromEnd;
    for (const Chain& chain : chains) {
        fromEnd.push_back({chain.u.front()});
        for (size_t i = 0; i + 1 < chain.u.size(); ++i) fromEnd.back().push_back(chain.u[i + 1] - chain.u[i]);
    }
    const std::vector<std::vector<double>> values = ChainSetValues(fromEnd);
    for (size_t c = 0; c < chains.size(); ++c) {
        const Chain& chain = chains[c];
        for (size_t i = 0; i + 1 < chain.u.size(); ++i) {
            if (!chain.drawn[i]) continue;
            const double xa = X(chain.u[i]), xb = X(chain.u[i + 1]);
            Dimension({std::min(xa, xb), y0 + chain.h * s}, 0, std::fabs(xb - xa), values[c][i + 1]);
        }
    }

    auto vertical = [&](double xv, double from, double length) {
        Dimension({xv, y0 + from * s}, 90, length * s, length);
    };
    const double xh = mirrored ? X(uB) - 40 * s : X(uB) + 100 * s;
    vertical(xh, hB, d3);
    vertical(xh, hF, h4);
    vertical(xh, hU, d2);
    if (f1 != 0) {
        // Each cantilever's two thicknesses on one line: a value too wide
        // for its piece goes below or above the pair, off the other value.
        VerticalChain(X(60), y0 + (hT - d7) * s, {{d7 - d6, true}, {d6, true}});
        // The other cantilever's thickness stands right of its tip on paper.
        const double xo = X(u3) + 60 * s;
        VerticalChain(xo, y0 + (hT - d9) * s, {{d9 - d8, true}, {d8, true}});
    }

    x += (L + 3) * s;
}

}  // namespace zum::general_drawing
