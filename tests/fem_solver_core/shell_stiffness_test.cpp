// The flat-shell element: symmetry, rigid-body modes, constant-strain and
// constant-curvature states, patch tests, the soil springs and the
// interpolation and dense helpers it is built from.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "fem/fem_model.h"
#include "tests/fem_solver_core/dense_matrix.h"

namespace {

constexpr double kE = 3.3e6;      // t/m2
constexpr double kNu = 0.2;
constexpr double kSoil = 2000.0;  // t/m3 per metre of settlement

struct Shape {
    double a, s, b, t;
};

// Rectangles (s is the constant the stage adds), skew parallelograms both
// ways, long and short elements, thin and thick plates.
const Shape kShapes[] = {
    {1.0, 0.00001, 1.5, 0.8}, {0.5, 0.3, 1.2, 0.9}, {2.0, -0.6, 0.75, 0.3},
    {0.8, 0.00001, 3.0, 1.2}, {1.25, 0.9, 0.6, 0.05},
};

std::vector<double> Stiffness(const Shape& g, int type) {
    std::vector<double> k(25 * 25);
    CFemModel::ShellStiffness(g.a, g.s, g.b, g.a * g.b, kE, g.t, kNu, type, kSoil, k.data());
    return k;
}

// K (1-based, 25 wide) times a vector of the 24 freedoms (0-based).
std::vector<double> Apply(const std::vector<double>& k, const std::vector<double>& d) {
    std::vector<double> f(24, 0.0);
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 24; ++j) f[i] += k[25 * (i + 1) + j + 1] * d[j];
    return f;
}

double Energy(const std::vector<double>& k, const std::vector<double>& d) { return 0.5 * Dot(d, Apply(k, d)); }

double MaxAbs(const std::vector<double>& k) {
    double m = 0.0;
    for (double v : k) m = std::max(m, std::fabs(v));
    return m;
}

std::array<std::array<double, 2>, 4> Corners(const Shape& g) {
    return {{{0.0, 0.0}, {g.s, g.b}, {g.a, 0.0}, {g.a + g.s, g.b}}};
}

// Nodal values of a field given per corner as (u, v, w, theta_y, theta_x).
template <typename F>
std::vector<double> Nodal(const Shape& g, F field) {
    std::vector<double> d(24, 0.0);
    const auto corners = Corners(g);
    for (int n = 0; n < 4; ++n) {
        const std::array<double, 5> v = field(corners[n][0], corners[n][1]);
        d[6 * n + 0] = v[0];
        d[6 * n + 1] = v[1];
        d[6 * n + 3] = v[2];
        d[6 * n + 4] = v[3];
        d[6 * n + 5] = v[4];
    }
    return d;
}

// Rigid motion with rotation r and translation c of a slab in the plane
// z = 0: u = c + r x p, per node (ux, uy, rz, uz, ry, rx).
std::vector<double> RigidMotion(const Shape& g, const std::array<double, 3>& c, const std::array<double, 3>& r) {
    std::vector<double> d(24, 0.0);
    const auto corners = Corners(g);
    for (int n = 0; n < 4; ++n) {
        const double x = corners[n][0], y = corners[n][1];
        d[6 * n + 0] = c[0] - r[2] * y;
        d[6 * n + 1] = c[1] + r[2] * x;
        d[6 * n + 2] = r[2];
        d[6 * n + 3] = c[2] + r[0] * y - r[1] * x;
        d[6 * n + 4] = r[1];
        d[6 * n + 5] = r[0];
    }
    return d;
}

}  // namespace

// The matrix is symmetric, and the six rigid-body motions of a top slab or
// wall element store no energy: K d = 0 up to rounding.
TEST(ShellStiffness, SymmetricWithRigidBodyNullSpace) {
    for (const Shape& g : kShapes) {
        for (int type : {1, 3}) {
            SCOPED_TRACE(testing::Message() << "a=" << g.a << " s=" << g.s << " b=" << g.b << " type " << type);
            const std::vector<double> k = Stiffness(g, type);
            const double scale = MaxAbs(k);
            for (int i = 1; i <= 24; ++i)
                for (int j = 1; j <= 24; ++j) ASSERT_NEAR(k[25 * i + j], k[25 * j + i], 1e-12 * scale);
            for (int m = 0; m < 6; ++m) {
                std::array<double, 3> c{}, r{};
                (m < 3 ? c : r)[m % 3] = 1.0;
                const std::vector<double> d = RigidMotion(g, c, r);
                EXPECT_LT(Norm(Apply(k, d)), 1e-9 * scale * Norm(d)) << "mode " << m;
            }
            // No stiffness for the rotation about the normal.
            for (int n = 0; n < 4; ++n)
                for (int j = 1; j <= 24; ++j) EXPECT_EQ(k[25 * (6 * n + 3) + j], 0.0);
        }
    }
}

// Constant strain, constant curvature and constant transverse shear are
// represented exactly: the element's energy is the exact energy of the
// state over its area.
TEST(ShellStiffness, ConstantStatesStoreTheirExactEnergy) {
    const double ex = 1.3e-4, ey = -0.7e-4, gxy = 2.1e-4;
    const double c1 = 0.002, c2 = -0.0013, c3 = 0.0031;
    const double shear = 0.0007;
    for (const Shape& g : kShapes) {
        SCOPED_TRACE(testing::Message() << "a=" << g.a << " s=" << g.s << " b=" << g.b);
        const std::vector<double> k = Stiffness(g, 1);
        const double area = g.a * g.b;
        const double D = kE * g.t * g.t * g.t / (12 * (1 - kNu * kNu));

        const std::vector<double> membrane = Nodal(g, [&](double x, double y) {
            return std::array<double, 5>{ex * x + gxy / 2 * y, gxy / 2 * x + ey * y, 0, 0, 0};
        });
        const double membraneEnergy = 0.5 * kE * g.t / (1 - kNu * kNu) * area *
                                      (ex * ex + ey * ey + 2 * kNu * ex * ey + (1 - kNu) / 2 * gxy * gxy);
        EXPECT_NEAR(Energy(k, membrane), membraneEnergy, 1e-9 * membraneEnergy);

        // w = (c1 x^2 + c2 y^2 + c3 x y) / 2 with theta_y = -dw/dx, theta_x = dw/dy.
        const std::vector<double> bending = Nodal(g, [&](double x, double y) {
            const double w = 0.5 * (c1 * x * x + c2 * y * y + c3 * x * y);
            return std::array<double, 5>{0, 0, w, -(c1 * x + c3 * y / 2), c2 * y + c3 * x / 2};
        });
        const double kx = -c1, ky = -c2, kxy = -c3;
        const double bendingEnergy =
            0.5 * D * area * (kx * kx + ky * ky + 2 * kNu * kx * ky + (1 - kNu) / 2 * kxy * kxy);
        EXPECT_NEAR(Energy(k, bending), bendingEnergy, 1e-8 * bendingEnergy);

        // Shear with 5/6 G t: w = shear x (or y), no rotation.
        const double shearEnergy = 0.5 * (5.0 / 6) * kE / (2 * (1 + kNu)) * g.t * shear * shear * area;
        for (int along = 0; along < 2; ++along) {
            const std::vector<double> tilt = Nodal(g, [&](double x, double y) {
                return std::array<double, 5>{0, 0, shear * (along == 0 ? x : y), 0, 0};
            });
            EXPECT_NEAR(Energy(k, tilt), shearEnergy, 1e-8 * shearEnergy) << "along " << along;
        }
    }
}

// The membrane part of a rectangle is the bilinear rectangle of the
// textbooks: k(u1, u1) = C (b / 3a + (1 - nu) a / 6b), k(v1, v1) likewise
// with a and b exchanged, C = E t / (1 - nu^2).
TEST(ShellStiffness, RectangleMembraneTerms) {
    const Shape g{1.4, 0.00001, 0.9, 0.5};
    const std::vector<double> k = Stiffness(g, 1);
    const double C = kE * g.t / (1 - kNu * kNu);
    EXPECT_NEAR(k[25 * 1 + 1], C * (g.b / (3 * g.a) + (1 - kNu) * g.a / (6 * g.b)), 1e-4 * C);
    EXPECT_NEAR(k[25 * 2 + 2], C * (g.a / (3 * g.b) + (1 - kNu) * g.b / (6 * g.a)), 1e-4 * C);
}

// Patch test: four equal parallelograms around one inner node. With the
// outer nodes moved as a state of constant strain (membrane) or constant
// curvature (plate), the inner node's equilibrium must give back the same
// state there.
TEST(ShellStiffness, PatchOfFourElements) {
    for (const Shape& g : kShapes) {
        SCOPED_TRACE(testing::Message() << "a=" << g.a << " s=" << g.s << " b=" << g.b);
        const std::vector<double> k = Stiffness(g, 1);
        auto node = [](int i, int j) { return 3 * j + i; };   // 3 x 3 nodes
        Dense global(9 * 6);
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                const int corners[4] = {node(i, j), node(i, j + 1), node(i + 1, j), node(i + 1, j + 1)};
                for (int p = 0; p < 4; ++p)
                    for (int q = 0; q < 4; ++q)
                        for (int r = 0; r < 6; ++r)
                            for (int c = 0; c < 6; ++c)
                                global(6 * corners[p] + r, 6 * corners[q] + c) += k[25 * (6 * p + r + 1) + 6 * q + c + 1];
            }
        }
        // Exact nodal values of each state at every node of the patch.
        const double ex = 1e-4, ey = 3e-4, gxy = -2e-4, c1 = 0.01, c2 = 0.02, c3 = -0.015;
        std::vector<double> exact(54, 0.0);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const double x = i * g.a + j * g.s, y = j * g.b;
                double* d = &exact[6 * node(i, j)];
                d[0] = ex * x + gxy / 2 * y;
                d[1] = gxy / 2 * x + ey * y;
                d[3] = 0.5 * (c1 * x * x + c2 * y * y + c3 * x * y);
                d[4] = -(c1 * x + c3 * y / 2);
                d[5] = c2 * y + c3 * x / 2;
            }
        }
        // Unknowns: u, v, w, theta_y, theta_x of the inner node.
        const int inner = 6 * node(1, 1);
        const int unknown[5] = {inner, inner + 1, inner + 3, inner + 4, inner + 5};
        Dense kii(5);
        std::vector<double> rhs(5, 0.0);
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) kii(r, c) = global(unknown[r], unknown[c]);
            for (int j = 0; j < 54; ++j)
                if (j < inner || j >= inner + 6) rhs[r] -= global(unknown[r], j) * exact[j];
        }
        const std::vector<double> solved = DenseSolve(kii, rhs);
        for (int r = 0; r < 5; ++r) EXPECT_NEAR(solved[r], exact[unknown[r]], 1e-9) << "freedom " << unknown[r] - inner;
    }
}

// A bottom-slab element is a top-slab element on Winkler springs: the two
// differ only in the (w, theta_y, theta_x) rows and columns, a uniform
// settlement stores k A / 2 and a rigid tilt k / 2 times the integral of
// the settlement squared.
TEST(ShellStiffness, SoilSpringsOfTheBottomSlab) {
    for (const Shape& g : kShapes) {
        SCOPED_TRACE(testing::Message() << "a=" << g.a << " s=" << g.s << " b=" << g.b);
        const std::vector<double> top = Stiffness(g, 1), bottom = Stiffness(g, 2);
        std::vector<double> springs(top.size());
        for (size_t i = 0; i < top.size(); ++i) springs[i] = bottom[i] - top[i];
        for (int i = 1; i <= 24; ++i) {
            for (int j = 1; j <= 24; ++j) {
                if ((i - 1) % 6 < 3 || (j - 1) % 6 < 3) {
                    EXPECT_EQ(springs[25 * i + j], 0.0) << i << "," << j;
                }
            }
        }

        const double area = g.a * g.b;
        const double meanX2 = g.a * g.a / 3 + g.a * g.s / 2 + g.s * g.s / 3, meanY2 = g.b * g.b / 3;
        const std::vector<double> settle = Nodal(g, [](double, double) { return std::array<double, 5>{0, 0, 1, 0, 0}; });
        const std::vector<double> tiltX = Nodal(g, [](double x, double) { return std::array<double, 5>{0, 0, x, -1, 0}; });
        const std::vector<double> tiltY = Nodal(g, [](double, double y) { return std::array<double, 5>{0, 0, y, 0, 1}; });
        EXPECT_NEAR(Energy(springs, settle), 0.5 * kSoil * area, 1e-9 * kSoil * area);
        EXPECT_NEAR(Energy(springs, tiltX), 0.5 * kSoil * area * meanX2, 1e-9 * kSoil * area * meanX2);
        EXPECT_NEAR(Energy(springs, tiltY), 0.5 * kSoil * area * meanY2, 1e-9 * kSoil * area * meanY2);
        // A rigid tilt costs the bottom element only its spring energy.
        EXPECT_NEAR(Energy(bottom, tiltX), Energy(springs, tiltX), 1e-9 * kSoil * area * meanX2);
    }
}

// The cubic interpolation gives back each monomial from its corner values;
// the Gram matrix holds the means of the monomial products.
TEST(ShellStiffness, CubicFieldAndGramMatrix) {
    const Shape g{1.1, 0.4, 0.7, 0.5};
    std::vector<double> inverse(13 * 13), gram(13 * 13);
    CFemModel::CubicInterpolationInverse(g.a, g.s, g.b, g.a * g.b, inverse.data());
    const auto corners = Corners(g);
    // Monomial k as exponents of x and y.
    const int px[13] = {0, 0, 1, 0, 2, 1, 0, 3, 2, 1, 0, 3, 1};
    const int py[13] = {0, 0, 0, 1, 0, 1, 2, 0, 1, 2, 3, 1, 3};
    for (int m = 1; m <= 12; ++m) {
        std::vector<double> values(13, 0.0);
        for (int n = 0; n < 4; ++n) {
            const double x = corners[n][0], y = corners[n][1];
            values[3 * n + 1] = std::pow(x, px[m]) * std::pow(y, py[m]);
            values[3 * n + 2] = px[m] == 0 ? 0 : px[m] * std::pow(x, px[m] - 1) * std::pow(y, py[m]);
            values[3 * n + 3] = py[m] == 0 ? 0 : py[m] * std::pow(x, px[m]) * std::pow(y, py[m] - 1);
        }
        for (int i = 1; i <= 12; ++i) {
            double beta = 0.0;
            for (int j = 1; j <= 12; ++j) beta += inverse[13 * i + j] * values[j];
            EXPECT_NEAR(beta, i == m ? 1.0 : 0.0, 1e-9) << "monomial " << m << " coefficient " << i;
        }
    }
    CFemModel::CubicGramMatrix(g.a, g.s, g.b, gram.data());
    EXPECT_NEAR(gram[13 * 1 + 1], 1.0, 1e-12);
    EXPECT_NEAR(gram[13 * 1 + 2], (g.a + g.s) / 2, 1e-12);
    EXPECT_NEAR(gram[13 * 3 + 1], g.b / 2, 1e-12);
    EXPECT_NEAR(gram[13 * 2 + 2], g.a * g.a / 3 + g.a * g.s / 2 + g.s * g.s / 3, 1e-12);
    EXPECT_NEAR(gram[13 * 6 + 6], std::pow(g.b, 4) / 5, 1e-12);   // mean of y^4
}

// The dense helpers work on 1-based matrices with row and column 0.
TEST(DenseHelpers, MultiplyTransposeScaleClear) {
    // P (2 x 3) = [1 2 3; 4 5 6], Q (3 x 2) = [1 0; 0 1; 1 1] stored 1-based.
    const double p[3 * 4] = {0, 0, 0, 0, 0, 1, 2, 3, 0, 4, 5, 6};
    const double q[4 * 3] = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1};
    double r[3 * 3] = {};
    CFemModel::MultiplyMatrices(p, q, r, 2, 3, 2);
    EXPECT_EQ(std::vector<double>(r, r + 9), (std::vector<double>{0, 0, 0, 0, 4, 5, 0, 10, 11}));
    double t[4 * 3] = {};
    CFemModel::TransposeMatrix(p, t, 2, 3);
    EXPECT_EQ(std::vector<double>(t, t + 12), (std::vector<double>{0, 0, 0, 0, 1, 4, 0, 2, 5, 0, 3, 6}));
    CFemModel::ScaleMatrix(r, 2, 2, -2.0);
    EXPECT_EQ(r[4], -8.0);
    CFemModel::ClearMatrix(t, 3, 2);
    EXPECT_EQ(std::vector<double>(t, t + 12), std::vector<double>(12, 0.0));
}
