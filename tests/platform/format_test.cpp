// AppendFixed writes what printf's "%W.Pf" writes: the logs of the analysis
// rely on it for their exact digits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "platform/format.h"

namespace {

std::string Printf(double v, int width, int precision) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, precision, v);
    return buffer;
}

}  // namespace

// Ties in decimal (exact binary halves), values just beside them, zeros of
// both signs, very large and very small values, non-finite ones, and many
// values drawn at random over the magnitudes of stiffness terms, forces and
// displacements.
TEST(AppendFixed, SameDigitsAsPrintf) {
    const double special[] = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 1e-7, -1e-7, 5e-7, 4.9999999e-7,
                              123456789.123456789, -98765.4321, 1e15, 1e22, 1.7976931348623157e308, 2.2250738585072014e-308,
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(), 0.0049999999999999999, 0.005, 0.015, 1.005};
    const int formats[][2] = {{17, 6}, {12, 2}, {13, 2}, {16, 10}, {10, 5}, {8, 4}, {9, 3}, {5, 0}, {0, 2}, {26, 15}};
    for (const auto& f : formats) {
        for (double v : special) {
            std::string out = "x";
            platform::AppendFixed(out, v, f[0], f[1]);
            EXPECT_EQ(out, "x" + Printf(v, f[0], f[1])) << v << " %" << f[0] << "." << f[1] << "f";
        }
    }
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 200000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        const auto& f = formats[i % 10];
        std::string out;
        platform::AppendFixed(out, v, f[0], f[1]);
        ASSERT_EQ(out, Printf(v, f[0], f[1])) << v;
    }
}
