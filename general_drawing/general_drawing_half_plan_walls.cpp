// The retaining walls of the half plan: a straight wall continuing the box's
// side wall, a wing wall flaring out at a2 and a front wall closing the far
// end, on a foundation with a toe w7 towards the road and a heel w8 behind,
// under a coping that overhangs the front face by 5 cm. The Left piece's
// front wall stands square to the box, the Right piece's follows the skew.
#include <algorithm>
#include <cmath>

#include "core/angle_factors.h"
#include "general_drawing/dim_text.h"
#include "general_drawing/general_drawing.h"

using zum::core::kRadPerDegree;

namespace zum::general_drawing {

namespace {

// Plan coordinates of a wall: u along the box axis from the wall's end at
// the joint, v across from the outer edge of the toe towards the fill.
struct Uv {
    double u, v;
};
Uv operator+(Uv a, Uv b) { return {a.u + b.u, a.v + b.v}; }
Uv operator-(Uv a, Uv b) { return {a.u - b.u, a.v - b.v}; }
Uv operator*(double k, Uv a) { return {k * a.u, k * a.v}; }

}  // namespace

void GeneralDrawing::DrawHalfPlanLeft(double& x, double& y) {
    const ViewScope scope(*this);
    const double s = drawScale;
    if (a1 > 0) {
        DrawHalfPlanWall(x + 3 * s, y - w7 * s, 1, true);
        x += 3 * s;
    } else {
        DrawHalfPlanWall(x, y, -1, true);
        y += w7 * s;
    }
}

void GeneralDrawing::DrawHalfPlanRight(double& x, double& y) {
    const ViewScope scope(*this);
    const bool first = a1 > 0;
    DrawHalfPlanWall(x, y - w7 * drawScale, first ? -1 : 1, false);
    if (!first) y -= w7 * drawScale;
}

double GeneralDrawing::HalfPlanWallLength(bool squareFront) const {
    if (squareFront) return l4 + l5 + w7;
    const double F = std::fabs(a1) * kRadPerDegree;
    return l4 + l5 + l3 / std::tan(F) + w8 * std::cos(F) + w7 * std::sin(F);
}

void GeneralDrawing::DrawHalfPlanWall(double xw, double yw, double sigma, bool squareFront) {
    const double s = drawScale;
    const bool first = sigma < 0;
    const double A = std::fabs(a1) * kRadPerDegree;
    const double B = std::fabs(a2) * kRadPerDegree;
    const double F = squareFront ? 1.5707963267948966 : A;   // angle of the front wall
    const Uv e = {std::cos(F), std::sin(F)};                  // along the front wall
    const Uv n = {std::sin(F), -std::cos(F)};                 // across it, towards the toe
    // Corner factors at the straight/wing and the wing/front junctions.
    const double t = std::tan(B / 2);
    const double rho = std::sin((F + B) / 2) / std::cos((F - B) / 2);
    const double tau = std::cos((F + B) / 2) / std::cos((F - B) / 2);
    const double front = h8 * p + w5;   // base width of the front wall
    const double wing = h9 * p + w5;    // base width of the straight and the wing wall

    // Wall base.
    const Uv b2 = {l5, w7};
    const Uv b3 = {l4 + l5, w7 + l4 * std::tan(B)};
    const Uv b4 = b3 + l3 * Uv{1 / std::tan(F), 1};
    const Uv b5 = b4 - front * n;
    const Uv b6 = b3 + front * Uv{-rho, tau};
    const Uv b7 = {l5 - wing * t, w7 + wing};
    const Uv bases[] = {{0, w7}, b2, b3, b4, b5, b6, b7, {0, w7 + wing}};
    // Foundation: the base widened by the toe and the heel.
    const Uv f3 = b3 + w7 * Uv{rho, -tau};
    const Uv f4 = b4 + w8 * e + w7 * n;
    const Uv f5 = f4 - (front + w7 + w8) * n;
    const Uv f6 = b3 + (front + w8) * Uv{-rho, tau};
    const Uv f7 = {l5 - (wing + w8) * t, wing + w7 + w8};
    const Uv foundation[] = {{0, 0}, {l5 + w7 * t, 0}, f3, f4, f5, f6, f7, {0, wing + w7 + w8}};
    // Coping, and where the line from its inner corner along the front wall
    // meets its front edge.
    const Uv c3 = b3 + 5 * Uv{rho, -tau};
    const Uv c4 = b4 + 5 * e + 5 * n;
    const Uv c6 = b3 + w5 * Uv{-rho, tau};
    const Uv c7 = {l5 - w5 * t, w7 + w5};
    const Uv coping[] = {{0, w7 - 5}, {l5 + 5 * t, w7 - 5}, c3, c4, c4 - (w5 + 5) * n, c6, c7, {0, w7 + w5}};
    const Uv q = c3 - ((w5 + 5) / std::sin(F - B)) * Uv{std::cos(B), std::sin(B)};

    auto at = [&](Uv a) { return Point{xw + sigma * a.u * s, yw + a.v * s}; };
    auto X = [&](double u) { return xw + sigma * u * s; };
    auto Y = [&](double v) { return yw + v * s; };
    auto shown = [&](double length) { return s * std::fabs(length) > 1; };

    // Whether the value of the wall's base chain (toe side, base, heel),
    // set beyond its upper end, stays clear of the chain along the wall
    // whose line stands at v (a high wall's heel leaves it no room there).
    auto roomAbove = [&](double v) {
        const double top = 5 + std::fabs(w7 - 5) + w5 + h9 * p + w8;
        return Y(top) + kDimBesideGap + DimValueWidth(w8) + kDimValueShift < Y(v);
    };
    // Dimensions first, then the outlines.
    const double tanBl4 = l4 * std::tan(B);
    HorizontalChain(xw, sigma, Y(-100), 0, {{f4.u, true}});
    if (squareFront) {
        HorizontalChain(xw, sigma, Y(-50), 0, {{l5, true}, {l4, true}, {w7, true}});
        HorizontalChain(xw, sigma, Y(f4.v + 100), -3,
                        {{3, true}, {b7.u, true}, {f5.u - b7.u, true}, {f4.u - f5.u, true}});
        HorizontalChain(xw, sigma, Y(f4.v + 50), f5.u, {{w8, true}, {h8 * p, true}, {w5, true}, {w7, true}});
        VerticalChain(X(f4.u + 100), Y(0), {{f4.v, true}});
        VerticalChain(X(f4.u + 50), Y(0),
                      {{w7, true}, {tanBl4, shown(tanBl4)}, {front * tau, true}, {l3 - front * tau, true}, {w8, true}});
        VerticalChain(X(first ? 20 : 50), Y(5 + std::fabs(w7 - 5)), {{w5, true}, {h9 * p, true}, {w8, true}},
                      roomAbove(std::min(f4.v + 50, f4.v + 100)));
        if (shown(f6.v - f7.v)) Dimension(at({f7.u + 25, f7.v}), 90, (f6.v - f7.v) * s, std::fabs(f6.v - f7.v));
        Dimension(at({f5.u - 50, f6.v}), 90, (f5.v - f6.v) * s, f5.v - f6.v);
    } else {
        HorizontalChain(xw, sigma, Y(-50), 0, {{l5, true}, {l4, true}, {w7 * rho, true}, {f4.u - f3.u, true}});
        HorizontalChain(xw, sigma, Y(f5.v + 50), -3,
                        {{3, true}, {f7.u, true}, {f6.u - f7.u, true}, {f5.u - f6.u, true}, {f4.u - f5.u, true}});
        VerticalChain(X(f4.u + 50), Y(0), {{w7, true}, {tanBl4, shown(tanBl4)}, {l3, true}});
        VerticalChain(X(f4.u + 100), Y(0), {{f3.v, shown(f3.v)}, {f4.v - f3.v, true}});
        VerticalChain(X(f4.u + 150), Y(0), {{f4.v, true}});
        if (shown(f6.v - f7.v)) {
            if (first)
                Dimension(at({f7.u + 25, f7.v}), 90, (f6.v - f7.v) * s, std::fabs(f6.v - f7.v));
            else
                Dimension(at({f7.u + 25, f7.v}), 270, (f7.v - f6.v) * s, std::fabs(f6.v - f7.v));
        }
        VerticalChain(X(first ? 25 : 50), Y(5 + std::fabs(w7 - 5)), {{w5, true}, {h9 * p, true}, {w8, true}},
                      roomAbove(f5.v + 50));

        // Across the front wall, 100 back from its far end, from the heel to the toe.
        const double alpha = std::fabs(a1);
        const double angle = first ? 90 - alpha : alpha + 270;
        const double pieces[] = {w8, h8 * p, w5, w7};
        std::vector<RunPiece> run;
        for (int i = 0; i < 4; ++i) {
            const double length = std::fabs(pieces[first ? 3 - i : i]);
            run.push_back({length * s, length, true});
        }
        DimensionRun(at(first ? f4 - 100 * e : f5 - 100 * e), angle, run);
        // Along the heel of the front wall, 5 paper units outside it.
        const Uv heel = f5 - f6;
        const double heelLength = std::sqrt(heel.u * heel.u + heel.v * heel.v);
        const Point from = at(first ? f5 : f6);
        const Point outside = {-sigma * n.u * 5, -n.v * 5};
        Dimension({from.x + outside.x, from.y + outside.y}, first ? 360 - alpha : alpha, heelLength * s, heelLength);
    }

    auto outline = [&](const Uv* points, int count, bool closed) {
        Points paper;
        for (int i = 0; i < count; ++i) paper.push_back(at(points[i]));
        Pline(paper, closed, kHalfPlanLayer, 3);
    };
    outline(foundation, 8, true);
    outline(coping, 8, true);
    outline(bases, 8, true);
    // Folds of the battered back face between the straight, wing and front walls.
    const Uv fold1[] = {b7, c7, b2};
    const Uv fold2[] = {b6, c6, q};
    outline(fold1, 3, false);
    outline(fold2, 3, false);
    if (squareFront) {
        const Uv end1[] = {b4, c4};
        const Uv end2[] = {c3, b3};
        outline(end1, 2, false);
        outline(end2, 2, false);
    }
}

}  // namespace zum::general_drawing
