/*
 * Multiply and Norm let a test measure the residual of a solution against the size of its load,
 * while DenseSolve reduces a system to upper triangular form and solves it backwards.
 */
#pragma once
// Plain dense matrices for checking the solver and the elements against:
// row-major, 0-based, solved by Gaussian elimination with partial pivoting.
#include <cmath>
#include <utility>
#include <vector>

struct Dense {
    int n = 0;
    std::vector<double> a;
    explicit Dense(int order) : n(order), a(static_cast<size_t>(order) * order, 0.0) {}
    // With n = 3, (1, 2) is a[5]; widening i first keeps the product out of int range limits.
    double& operator()(int i, int j) { return a[static_cast<size_t>(i) * n + j]; }
    double operator()(int i, int j) const { return a[static_cast<size_t>(i) * n + j]; }
};

inline std::vector<double> Multiply(const Dense& k, const std::vector<double>& x) {
    std::vector<double> y(k.n, 0.0);
    for (int i = 0; i < k.n; ++i)
        for (int j = 0; j < k.n; ++j) y[i] += k(i, j) * x[j];
    return y;
}

// The length of x sets the count, so y must be at least as long.
inline double Dot(const std::vector<double>& x, const std::vector<double>& y) {
    double sum = 0.0;
    for (size_t i = 0; i < x.size(); ++i) sum += x[i] * y[i];
    return sum;
}

inline double Norm(const std::vector<double>& x) { return std::sqrt(Dot(x, x)); }

// Elimination overwrites k and b, hence the copies; k must be nonsingular.
inline std::vector<double> DenseSolve(Dense k, std::vector<double> b) {
    const int n = k.n;
    for (int c = 0; c < n; ++c) {
        int p = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(k(r, c)) > std::fabs(k(p, c))) p = r;
        for (int j = 0; j < n; ++j) std::swap(k(c, j), k(p, j));
        std::swap(b[c], b[p]);
        for (int r = c + 1; r < n; ++r) {
            const double f = k(r, c) / k(c, c);
            if (f == 0.0) continue;
            // f is fixed beforehand because the first pass changes k(r, c).
            for (int j = c; j < n; ++j) k(r, j) -= f * k(c, j);
            b[r] -= f * b[c];
        }
    }
    std::vector<double> x(n, 0.0);
    // Rows 2x + y = 5 and 3y = 9 give y = 3, then x = (5 - 3) / 2 = 1.
    for (int i = n - 1; i >= 0; --i) {
        double sum = b[i];
        for (int j = i + 1; j < n; ++j) sum -= k(i, j) * x[j];
        x[i] = sum / k(i, i);
    }
    return x;
}
