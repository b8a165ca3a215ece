// Element decoding, element geometry and the interpolation inverses of the
// four-node flat shell: the matrices that turn the nodal values of an
// element into the coefficients of its plate, membrane and cubic fields.
// Matrices are 1-based and stored (n + 1) wide, row 0 and column 0 zero.
// Each inverse is found by inverting the matrix of the field's values at the
// corners k1 (0, 0), k2 (s, b), k3 (a, 0), k4 (a + s, b).
#include <cmath>
#include <utility>
#include <vector>

#include "fem/fem_model.h"

namespace {

struct Corner {
    double x, y;
};

void Corners(double a, double s, double b, Corner* c) {
    c[0] = {0.0, 0.0};
    c[1] = {s, b};
    c[2] = {a, 0.0};
    c[3] = {a + s, b};
}

// Inverts the n x n matrix m (1-based, row-major, n + 1 wide) into inverse
// by Gauss-Jordan elimination with partial pivoting.
void Invert(std::vector<double> m, int n, double* inverse) {
    const int w = n + 1;
    for (int i = 0; i < w * w; ++i) inverse[i] = 0.0;
    for (int i = 1; i <= n; ++i) inverse[w * i + i] = 1.0;
    for (int col = 1; col <= n; ++col) {
        int pivot = col;
        for (int r = col + 1; r <= n; ++r)
            if (std::fabs(m[w * r + col]) > std::fabs(m[w * pivot + col])) pivot = r;
        if (pivot != col) {
            for (int j = 1; j <= n; ++j) {
                std::swap(m[w * col + j], m[w * pivot + j]);
                std::swap(inverse[w * col + j], inverse[w * pivot + j]);
            }
        }
        const double d = m[w * col + col];
        for (int j = 1; j <= n; ++j) {
            m[w * col + j] /= d;
            inverse[w * col + j] /= d;
        }
        for (int r = 1; r <= n; ++r) {
            if (r == col) continue;
            const double f = m[w * r + col];
            if (f == 0.0) continue;
            for (int j = 1; j <= n; ++j) {
                m[w * r + j] -= f * m[w * col + j];
                inverse[w * r + j] -= f * inverse[w * col + j];
            }
        }
    }
}

}  // namespace

void CFemModel::DecodeElement(const double* packed, int element, const double* attribute, int* nodes, int& type,
                              double& thickness, int& record) {
    double v = packed[element];
    for (int i = 0; i < 3; ++i) {
        nodes[i] = static_cast<int>(v + 1e-5);
        v = (v - nodes[i]) * 1000.0;
    }
    nodes[3] = static_cast<int>(v + 0.1 + 1e-5);
    const double a = attribute[element];
    type = static_cast<int>(a);
    const double f = (a - type) * 1000.0;
    const int whole = static_cast<int>(f);
    thickness = whole * 0.01;
    record = static_cast<int>((f - whole) * 100.0 + 0.1);
}

void CFemModel::ElementGeometry(const double* x, const double* y, const double* z, const int* nodes, int type,
                                double& a, double& s, double& b, double& area) {
    a = x[nodes[2]] - x[nodes[0]];
    s = x[nodes[1]] - x[nodes[0]] + 0.00001;
    b = type == 3 ? z[nodes[1]] - z[nodes[0]] : y[nodes[1]] - y[nodes[0]];
    area = a * b;
}

// Plate fields: theta_x = a5 + a6 x + a7 y + a8 xy, theta_y = a9 + a10 x +
// a11 y + a12 xy, and w with the terms that tie it to the rotations; the
// nodal values are w, theta_y, theta_x at each corner.
void CFemModel::PlateInterpolationInverse(double a, double s, double b, double, double* inverse) {
    Corner c[4];
    Corners(a, s, b, c);
    std::vector<double> m(13 * 13, 0.0);
    for (int i = 0; i < 4; ++i) {
        const double x = c[i].x, y = c[i].y;
        const double w[12] = {1.0,
                              x,
                              y,
                              y * (x - s * y / b),
                              0.0,
                              s * y * y / (2 * b),
                              y * y / 2,
                              y * y * (x / 2 - s / 4),
                              0.0,
                              -x * x / 2,
                              -s * y * y / (2 * b),
                              -x * x * y / 2 + s * x * y * y / (2 * b) - s * s * y * y / (2 * b)};
        double* rowW = &m[13 * (3 * i + 1)];
        double* rowThetaY = &m[13 * (3 * i + 2)];
        double* rowThetaX = &m[13 * (3 * i + 3)];
        for (int j = 0; j < 12; ++j) rowW[j + 1] = w[j];
        rowThetaX[5] = 1.0, rowThetaX[6] = x, rowThetaX[7] = y, rowThetaX[8] = x * y;
        rowThetaY[9] = 1.0, rowThetaY[10] = x, rowThetaY[11] = y, rowThetaY[12] = x * y;
    }
    Invert(std::move(m), 12, inverse);
}

// u = b1 + b2 x + b3 y + b4 xy, v = b5 + b6 x + b7 y + b8 xy; nodal values
// u and v of k1, then of k2, k3, k4.
void CFemModel::MembraneInterpolationInverse(double a, double s, double b, double, double* inverse) {
    Corner c[4];
    Corners(a, s, b, c);
    std::vector<double> m(9 * 9, 0.0);
    for (int i = 0; i < 4; ++i) {
        const double terms[4] = {1.0, c[i].x, c[i].y, c[i].x * c[i].y};
        for (int j = 0; j < 4; ++j) {
            m[9 * (2 * i + 1) + 1 + j] = terms[j];
            m[9 * (2 * i + 2) + 5 + j] = terms[j];
        }
    }
    Invert(std::move(m), 8, inverse);
}

// w = sum of b_i times 1, x, y, x2, xy, y2, x3, x2y, xy2, y3, x3y, xy3;
// nodal values w, dw/dx, dw/dy at each corner.
void CFemModel::CubicInterpolationInverse(double a, double s, double b, double* inverse) {
    Corner c[4];
    Corners(a, s, b, c);
    std::vector<double> m(13 * 13, 0.0);
    for (int i = 0; i < 4; ++i) {
        const double x = c[i].x, y = c[i].y;
        const double w[12] = {1, x, y, x * x, x * y, y * y, x * x * x, x * x * y, x * y * y, y * y * y,
                              x * x * x * y, x * y * y * y};
        const double wx[12] = {0, 1, 0, 2 * x, y, 0, 3 * x * x, 2 * x * y, y * y, 0, 3 * x * x * y, y * y * y};
        const double wy[12] = {0, 0, 1, 0, x, 2 * y, 0, x * x, 2 * x * y, 3 * y * y, x * x * x, 3 * x * y * y};
        for (int j = 0; j < 12; ++j) {
            m[13 * (3 * i + 1) + j + 1] = w[j];
            m[13 * (3 * i + 2) + j + 1] = wx[j];
            m[13 * (3 * i + 3) + j + 1] = wy[j];
        }
    }
    Invert(std::move(m), 12, inverse);
}
