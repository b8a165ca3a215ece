// Small dense matrices of the element computations, 1-based and stored with
// row and column 0 (n x m stored (n + 1) x (m + 1)).
#include "fem/fem_model.h"

void CFemModel::MultiplyMatrices(const double* p, const double* q, double* r, int n, int m, int l) {
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= l; ++j) {
            double sum = 0.0;
            for (int k = 1; k <= m; ++k) sum += p[(m + 1) * i + k] * q[(l + 1) * k + j];
            r[(l + 1) * i + j] = i == 0 || j == 0 ? 0.0 : sum;
        }
    }
}

void CFemModel::TransposeMatrix(const double* p, double* q, int n, int m) {
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= m; ++j) q[(n + 1) * j + i] = p[(m + 1) * i + j];
}

void CFemModel::ClearMatrix(double* p, int n, int m) {
    for (int i = 0; i < (n + 1) * (m + 1); ++i) p[i] = 0.0;
}

void CFemModel::ScaleMatrix(double* p, int n, int m, double factor) {
    for (int i = 0; i < (n + 1) * (m + 1); ++i) p[i] *= factor;
}
