// Stiffness of the four-node flat shell element of the box frame: a
// parallelogram with corners k1 (0, 0), k2 (s, b), k3 (a, 0), k4 (a + s, b)
// in its own plane, x across the width and y along the element row.
//
// The plate part is a thick-plate (Mindlin) element with twelve assumed
// coefficients: bilinear rotations and a deflection chosen so that constant
// curvature states carry no shear; transverse shear takes the factor 5/6.
// The membrane part is bilinear in x and y. Bottom-slab elements add the
// Winkler soil springs through a twelve-term cubic deflection field.
// All means over the element are integrated exactly by a 5 x 5 Gauss rule
// on the unit square (x = a xi + s eta, y = b eta), exact for the
// polynomials of degree up to 9 met here.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "fem/element_kind.h"
#include "fem/fem_model.h"

namespace {

constexpr int kPlate = 12;
constexpr int kMembrane = 8;
constexpr int kShell = 24;
using Plate = std::array<double, (kPlate + 1) * (kPlate + 1)>;
using Membrane = std::array<double, (kMembrane + 1) * (kMembrane + 1)>;

int At(int i, int j, int n) { return (n + 1) * i + j; }

// Gauss-Legendre rule of five points on [0, 1].
constexpr double kGaussPoint[5] = {0.5 - 0.4530899229693320, 0.5 - 0.2692346550528415, 0.5,
                                   0.5 + 0.2692346550528415, 0.5 + 0.4530899229693320};
constexpr double kGaussWeight[5] = {0.1184634425280945, 0.2393143352496832, 0.2844444444444444,
                                    0.2393143352496832, 0.1184634425280945};

// Calls f(x, y, weight) at the points of the element's rule; the weights
// sum to 1, so the sum of weight x g is the mean of g over the element.
template <typename F>
void ForEachPoint(double a, double s, double b, F f) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            f(a * kGaussPoint[i] + s * kGaussPoint[j], b * kGaussPoint[j], kGaussWeight[i] * kGaussWeight[j]);
}

// Corners k1 .. k4 in the element plane.
std::array<std::pair<double, double>, 4> Corners(double a, double s, double b) {
    return {{{0.0, 0.0}, {s, b}, {a, 0.0}, {a + s, b}}};
}

// The plate field of coefficient i (1 .. 12) alone, at (x, y):
//   theta_x = a5 + a6 x + a7 y + a8 x y,  theta_y = a9 + a10 x + a11 y + a12 x y,
//   w = a1 + a2 x + a3 y + a4 y (x - s y / b) + a6 s y^2 / 2b + a7 y^2 / 2
//       + a8 y^2 (x / 2 - s / 4) - a10 x^2 / 2 - a11 s y^2 / 2b
//       + a12 (-x^2 y / 2 + s x y^2 / 2b - s^2 y^2 / 2b).
struct PlateMode {
    double w = 0, wx = 0, wy = 0;            // deflection and its slopes
    double tx = 0, txx = 0, txy = 0;         // theta_x and its derivatives along x, y
    double ty = 0, tyx = 0, tyy = 0;         // theta_y likewise
};

std::array<PlateMode, kPlate + 1> PlateModes(double x, double y, double s, double b) {
    std::array<PlateMode, kPlate + 1> m{};
    m[1].w = 1;
    m[2].w = x, m[2].wx = 1;
    m[3].w = y, m[3].wy = 1;
    m[4].w = x * y - s * y * y / b, m[4].wx = y, m[4].wy = x - 2 * s * y / b;
    m[5].tx = 1;
    m[6].w = s * y * y / (2 * b), m[6].wy = s * y / b, m[6].tx = x, m[6].txx = 1;
    m[7].w = y * y / 2, m[7].wy = y, m[7].tx = y, m[7].txy = 1;
    m[8].w = x * y * y / 2 - s * y * y / 4, m[8].wx = y * y / 2, m[8].wy = x * y - s * y / 2;
    m[8].tx = x * y, m[8].txx = y, m[8].txy = x;
    m[9].ty = 1;
    m[10].w = -x * x / 2, m[10].wx = -x, m[10].ty = x, m[10].tyx = 1;
    m[11].w = -s * y * y / (2 * b), m[11].wy = -s * y / b, m[11].ty = y, m[11].tyy = 1;
    m[12].w = -x * x * y / 2 + s * x * y * y / (2 * b) - s * s * y * y / (2 * b);
    m[12].wx = -x * y + s * y * y / (2 * b);
    m[12].wy = -x * x / 2 + s * x * y / b - s * s * y / b;
    m[12].ty = x * y, m[12].tyx = y, m[12].tyy = x;
    return m;
}

// The twelve monomials 1, x, y, x^2, xy, y^2, x^3, x^2y, xy^2, y^3, x^3y, xy^3
// (entries 1 .. 12) and their slopes along x and y.
struct Monomials {
    std::array<double, kPlate + 1> v{}, dx{}, dy{};
};

Monomials CubicMonomials(double x, double y) {
    Monomials m;
    const double x2 = x * x, y2 = y * y;
    m.v = {0, 1, x, y, x2, x * y, y2, x2 * x, x2 * y, x * y2, y2 * y, x2 * x * y, x * y2 * y};
    m.dx = {0, 0, 1, 0, 2 * x, y, 0, 3 * x2, 2 * x * y, y2, 0, 3 * x2 * y, y2 * y};
    m.dy = {0, 0, 0, 1, 0, x, 2 * y, 0, x2, 2 * x * y, 3 * y2, x2 * x, 3 * x * y2};
    return m;
}

// Inverts an n x n matrix (stored n + 1 wide, 1-based) in place by
// Gauss-Jordan elimination with partial pivoting.
void Invert(double* m, int n) {
    std::vector<double> inverse((n + 1) * (n + 1), 0.0);
    for (int i = 1; i <= n; ++i) inverse[At(i, i, n)] = 1.0;
    for (int c = 1; c <= n; ++c) {
        int pivotRow = c;
        for (int r = c + 1; r <= n; ++r)
            if (std::fabs(m[At(r, c, n)]) > std::fabs(m[At(pivotRow, c, n)])) pivotRow = r;
        for (int j = 1; j <= n; ++j) {
            std::swap(m[At(c, j, n)], m[At(pivotRow, j, n)]);
            std::swap(inverse[At(c, j, n)], inverse[At(pivotRow, j, n)]);
        }
        const double pivot = m[At(c, c, n)];
        for (int j = 1; j <= n; ++j) {
            m[At(c, j, n)] /= pivot;
            inverse[At(c, j, n)] /= pivot;
        }
        for (int r = 1; r <= n; ++r) {
            const double factor = m[At(r, c, n)];
            if (r == c || factor == 0.0) continue;
            for (int j = 1; j <= n; ++j) {
                m[At(r, j, n)] -= factor * m[At(c, j, n)];
                inverse[At(r, j, n)] -= factor * inverse[At(c, j, n)];
            }
        }
    }
    std::copy(inverse.begin(), inverse.end(), m);
}

// (P^-1)^T H P^-1 times factor, all n x n.
template <size_t Size>
void Congruence(const double* inverse, const double* h, double factor, double* result, int n) {
    std::array<double, Size> transposed{}, product{};
    CFemModel::TransposeMatrix(inverse, transposed.data(), n, n);
    CFemModel::MultiplyMatrices(transposed.data(), h, product.data(), n, n, n);
    CFemModel::MultiplyMatrices(product.data(), inverse, result, n, n, n);
    CFemModel::ScaleMatrix(result, n, n, factor);
}

}  // namespace

void CFemModel::PlateInterpolationInverse(double a, double s, double b, double, double* inverse) {
    // Row 3(n - 1) + 1, + 2, + 3: w, theta_y, theta_x at corner n.
    const auto corners = Corners(a, s, b);
    for (int n = 0; n < 4; ++n) {
        const auto modes = PlateModes(corners[n].first, corners[n].second, s, b);
        for (int i = 1; i <= kPlate; ++i) {
            inverse[At(3 * n + 1, i, kPlate)] = modes[i].w;
            inverse[At(3 * n + 2, i, kPlate)] = modes[i].ty;
            inverse[At(3 * n + 3, i, kPlate)] = modes[i].tx;
        }
    }
    Invert(inverse, kPlate);
}

void CFemModel::CubicInterpolationInverse(double a, double s, double b, double, double* inverse) {
    // Row 3(n - 1) + 1, + 2, + 3: w, dw/dx, dw/dy at corner n.
    const auto corners = Corners(a, s, b);
    for (int n = 0; n < 4; ++n) {
        const Monomials m = CubicMonomials(corners[n].first, corners[n].second);
        for (int i = 1; i <= kPlate; ++i) {
            inverse[At(3 * n + 1, i, kPlate)] = m.v[i];
            inverse[At(3 * n + 2, i, kPlate)] = m.dx[i];
            inverse[At(3 * n + 3, i, kPlate)] = m.dy[i];
        }
    }
    Invert(inverse, kPlate);
}

void CFemModel::CubicGramMatrix(double a, double s, double b, double* gram) {
    ClearMatrix(gram, kPlate, kPlate);
    ForEachPoint(a, s, b, [&](double x, double y, double weight) {
        const Monomials m = CubicMonomials(x, y);
        for (int i = 1; i <= kPlate; ++i)
            for (int j = 1; j <= kPlate; ++j) gram[At(i, j, kPlate)] += weight * m.v[i] * m.v[j];
    });
}

void CFemModel::MembraneInterpolationInverse(double a, double s, double b, double* inverse) {
    // u = b1 + b2 x + b3 y + b4 xy, v = b5 + b6 x + b7 y + b8 xy; rows u, v of
    // each corner in turn.
    ClearMatrix(inverse, kMembrane, kMembrane);
    const auto corners = Corners(a, s, b);
    for (int n = 0; n < 4; ++n) {
        const double x = corners[n].first, y = corners[n].second;
        const double terms[4] = {1.0, x, y, x * y};
        for (int i = 0; i < 4; ++i) {
            inverse[At(2 * n + 1, i + 1, kMembrane)] = terms[i];
            inverse[At(2 * n + 2, i + 5, kMembrane)] = terms[i];
        }
    }
    Invert(inverse, kMembrane);
}

void CFemModel::AddMembraneStiffness(double a, double s, double b, double area, double t, double E, double nu,
                                     double* k) {
    // Strains of each coefficient: ex = b2 + b4 y, ey = b7 + b8 x,
    // gxy = b3 + b4 x + b6 + b8 y.
    Membrane h{};
    ForEachPoint(a, s, b, [&](double x, double y, double weight) {
        double ex[kMembrane + 1] = {}, ey[kMembrane + 1] = {}, gxy[kMembrane + 1] = {};
        ex[2] = 1, ex[4] = y;
        ey[7] = 1, ey[8] = x;
        gxy[3] = 1, gxy[4] = x, gxy[6] = 1, gxy[8] = y;
        for (int i = 1; i <= kMembrane; ++i)
            for (int j = 1; j <= kMembrane; ++j)
                h[At(i, j, kMembrane)] += weight * (ex[i] * ex[j] + ey[i] * ey[j] + nu * (ex[i] * ey[j] + ey[i] * ex[j]) +
                                                    (1 - nu) / 2 * gxy[i] * gxy[j]);
    });
    Membrane inverse{}, km{};
    MembraneInterpolationInverse(a, s, b, inverse.data());
    Congruence<(kMembrane + 1) * (kMembrane + 1)>(inverse.data(), h.data(), E * t * area / (1 - nu * nu), km.data(),
                                                  kMembrane);
    // u and v of corner I go to freedoms 6(I - 1) + 1 and + 2.
    for (int I = 0; I < 4; ++I)
        for (int J = 0; J < 4; ++J)
            for (int p = 1; p <= 2; ++p)
                for (int q = 1; q <= 2; ++q)
                    k[At(6 * I + p, 6 * J + q, kShell)] = km[At(2 * I + p, 2 * J + q, kMembrane)];
}

void CFemModel::ShellStiffness(double a, double s, double b, double area, double E, double t, double nu, int type,
                               double soil, double* k) {
    ClearMatrix(k, kShell, kShell);
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    const double A = 5 * (1 - nu) / (t * t);   // (5/6) G t / D

    // Mean strain energy products of the twelve coefficient fields:
    // curvatures kx = d theta_y/dx, ky = -d theta_x/dy, kxy = d theta_y/dy - d theta_x/dx,
    // shears gx = dw/dx + theta_y, gy = dw/dy - theta_x.
    Plate h{};
    ForEachPoint(a, s, b, [&](double x, double y, double weight) {
        const auto m = PlateModes(x, y, s, b);
        for (int i = 1; i <= kPlate; ++i) {
            const double kxi = m[i].tyx, kyi = -m[i].txy, kxyi = m[i].tyy - m[i].txx;
            const double gxi = m[i].wx + m[i].ty, gyi = m[i].wy - m[i].tx;
            for (int j = 1; j <= kPlate; ++j) {
                const double kxj = m[j].tyx, kyj = -m[j].txy, kxyj = m[j].tyy - m[j].txx;
                const double gxj = m[j].wx + m[j].ty, gyj = m[j].wy - m[j].tx;
                h[At(i, j, kPlate)] += weight * (kxi * kxj + kyi * kyj + nu * (kxi * kyj + kyi * kxj) +
                                                 (1 - nu) / 2 * kxyi * kxyj + A * (gxi * gxj + gyi * gyj));
            }
        }
    });
    // Four shear terms carry factors rounded to a few digits in the
    // element's closed form; they are kept so that results match it.
    const double s2 = s * s;
    h[At(8, 4, kPlate)] += A * (2.6667 / 8 - 1.0 / 3) * s2 * b;
    h[At(4, 8, kPlate)] += A * (2.6667 / 8 - 1.0 / 3) * s2 * b;
    h[At(8, 8, kPlate)] += A * (1.6667 / 20 - 1.0 / 12) * s2 * b * b;
    h[At(11, 8, kPlate)] += A * (1.33333 / 8 - 1.0 / 6) * s2 * b;
    h[At(8, 11, kPlate)] += A * (1.33333 / 8 - 1.0 / 6) * s2 * b;
    h[At(12, 12, kPlate)] += A * (6.6667 / 20 - 1.0 / 3) * s2 * s2;

    Plate inverse{}, plate{};
    PlateInterpolationInverse(a, s, b, area, inverse.data());
    Congruence<(kPlate + 1) * (kPlate + 1)>(inverse.data(), h.data(), D * area, plate.data(), kPlate);

    if (type == kBottomSlabElement) {
        // Winkler springs: the soil energy of the cubic deflection field
        // through w, dw/dx, dw/dy at the corners. The element's theta_y is
        // -dw/dx, so that slope enters with its sign turned.
        Plate gram{}, cubic{}, springs{};
        CubicGramMatrix(a, s, b, gram.data());
        CubicInterpolationInverse(a, s, b, area, cubic.data());
        Congruence<(kPlate + 1) * (kPlate + 1)>(cubic.data(), gram.data(), soil * area, springs.data(), kPlate);
        auto sign = [](int i) { return i % 3 == 2 ? -1.0 : 1.0; };
        for (int i = 1; i <= kPlate; ++i)
            for (int j = 1; j <= kPlate; ++j) plate[At(i, j, kPlate)] += sign(i) * sign(j) * springs[At(i, j, kPlate)];
    }

    // (w, theta_y, theta_x) of corner I go to freedoms 6(I - 1) + 4 .. + 6.
    for (int I = 0; I < 4; ++I)
        for (int J = 0; J < 4; ++J)
            for (int p = 1; p <= 3; ++p)
                for (int q = 1; q <= 3; ++q)
                    k[At(6 * I + 3 + p, 6 * J + 3 + q, kShell)] = plate[At(3 * I + p, 3 * J + q, kPlate)];
    AddMembraneStiffness(a, s, b, area, t, E, nu, k);
}

void CFemModel::ElementGeometry(const double* x, const double* y, const double* z, const int nodes[4], int type,
                                double& a, double& s, double& b, double& area) {
    const int k1 = nodes[0], k2 = nodes[1], k3 = nodes[2];
    a = x[k3] - x[k1];
    // The skew shift as the mesh gives it, so that a square element stays
    // square: a shift added to every element would lean it one way in the
    // frame and the other way in the frame's mirror image, and analyse the
    // two apart.
    s = x[k2] - x[k1];
    b = type == kWallElement ? z[k2] - z[k1] : y[k2] - y[k1];
    area = a * b;
}
