// AppendFixed writes what printf's "%W.Pf" writes: the logs of the analysis
// rely on it for their exact digits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

// The exact integer path of AppendFixed: every precision it takes, decimal
// ties at each precision (odd multiples of half a unit that are exact in
// binary), the ends of its range (2^52, results near 2^64, subnormal
// numbers), and values at random over the whole range of magnitudes.
TEST(AppendFixed, SameDigitsAsPrintfAtEveryPrecision) {
    std::vector<double> values = {std::ldexp(1.0, 52), std::nextafter(std::ldexp(1.0, 52), 0.0),
                                  std::ldexp(1.0, 53), 4.9406564584124654e-324, -2.2250738585072009e-308,
                                  1.8446744073709551e19, 1.8446744073709551e17, 1.8446744073709552e2,
                                  std::nextafter(0.5, 0.0), std::nextafter(0.5, 1.0), 0.0, -0.0};
    for (int k = 1; k <= 40; ++k)
        for (int odd = 1; odd < 64; odd += 2) values.push_back(std::ldexp(static_cast<double>(odd), -k));
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-25, 22);
    for (int i = 0; i < 20000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (int precision = 0; precision <= 18; ++precision) {
        for (double v : values) {
            std::string out;
            platform::AppendFixed(out, v, 0, precision);
            ASSERT_EQ(out, Printf(v, 0, precision)) << v << " %." << precision << "f";
        }
        for (int width : {1, 9, 17, 30}) {
            for (double v : {0.0, -0.0, 1.5, -1234.5678}) {
                std::string out;
                platform::AppendFixed(out, v, width, precision);
                ASSERT_EQ(out, Printf(v, width, precision)) << v << " %" << width << "." << precision << "f";
            }
        }
    }
}

// The reports' precisions, 0 to 3: values whose significand lies 63 or 64
// bits and more below the binary point (about half a unit of the last
// decimal), ties at each of those precisions beside their neighbours,
// the end of the range (just below 2^52 and 2^52 itself), subnormal
// numbers and zeros, at the widths the report uses.
TEST(AppendFixed, SameDigitsAsPrintfAtTheReportsPrecisions) {
    std::vector<double> values = {std::ldexp(1.0, -11), std::ldexp(1.0, -10), std::ldexp(3.0, -12),
                                  std::ldexp(1.0, -12), std::ldexp(1.0, -1), std::ldexp(1.0, -2),
                                  std::nextafter(std::ldexp(1.0, -11), 0.0), std::nextafter(std::ldexp(1.0, -11), 1.0),
                                  std::nextafter(std::ldexp(1.0, 52), 0.0), std::ldexp(1.0, 52), 4.9406564584124654e-324,
                                  0.0, -0.0, 1.0e8, -1.0e8, 0.005, 0.015, 0.0005, 2.675, 1.0005, 999.9995, 1e15 + 0.5};
    for (int k = 1; k <= 12; ++k)
        for (int odd = 1; odd < 2048; odd += 2) {
            const double tie = std::ldexp(static_cast<double>(odd), -k);
            for (double v : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)}) {
                values.push_back(v);
                values.push_back(-v);
            }
        }
    for (int precision = 0; precision <= 3; ++precision)
        for (int width : {0, 5, 6, 7, 9})
            for (double v : values) {
                std::string out = "x";
                platform::AppendFixed(out, v, width, precision);
                ASSERT_EQ(out, "x" + Printf(v, width, precision)) << v << " %" << width << "." << precision << "f";
            }
}

// The logs' precisions, 0 to 6 and 10, take their own paths by magnitude
// (from 2^-21 to 2^-11, from 2^-11 to 2^52) and the others another: each side of
// every such boundary, values beside the decimal halves at every magnitude
// (the part cut off a few units of the last binary place from a half),
// carries into a new whole digit (9.99995 at 4 decimals), exact binary
// ties, subnormal numbers, 2^52 and above, and values at random over every
// binary exponent from 2^-36 to 2^56, at the precisions 0 to 12.
TEST(AppendFixed, SameDigitsAsPrintfOnEveryPath) {
    std::vector<double> values = {4.9406564584124654e-324, 2.2250738585072009e-308, 2.2250738585072014e-308,
                                  std::ldexp(1.0, 52), std::ldexp(1.0, 53), std::ldexp(1.0, 60), 1e22};
    for (int e = -40; e <= 56; ++e) {
        const double power = std::ldexp(1.0, e);
        double v = power;
        for (int step = 0; step < 3; ++step) v = std::nextafter(v, 0.0);
        for (int step = 0; step < 7; ++step, v = std::nextafter(v, 1e300)) values.push_back(v);
        values.push_back(power * 1.5);
        values.push_back(std::nextafter(power * 2.0, 0.0));
    }
    for (int precision = 0; precision <= 12; ++precision) {
        const double unit = std::pow(10.0, -precision);
        // Halves of the last decimal from the smallest to whole numbers of
        // 15 digits, and the carries of 9s into a new digit.
        for (double m : {0.0, 1.0, 2.0, 3.0, 7.0, 12.0, 99.0, 250.0, 999.0, 4321.0, 9999.0, 12345.0, 99999.0, 765432.0,
                         999999.0, 1234567.0, 9999999.0, 31415926.0, 99999999.0, 123456789012.0, 999999999999999.0}) {
            double v = (m + 0.5) * unit;
            for (int step = 0; step < 3; ++step) v = std::nextafter(v, 0.0);
            for (int step = 0; step < 7; ++step, v = std::nextafter(v, 1e300)) values.push_back(v);
        }
        for (int digits = 0; digits <= 12; ++digits) {
            double v = std::pow(10.0, digits) - 0.5 * unit;
            for (int step = 0; step < 3; ++step) v = std::nextafter(v, 0.0);
            for (int step = 0; step < 7; ++step, v = std::nextafter(v, 1e300)) values.push_back(v);
        }
    }
    for (int k = 1; k <= 24; ++k)
        for (int odd = 1; odd < 4096; odd += 97) values.push_back(std::ldexp(static_cast<double>(odd), -k));
    std::mt19937_64 random(20261218);
    std::uniform_int_distribution<uint64_t> fraction(0, (uint64_t{1} << 52) - 1);
    std::uniform_int_distribution<int> biased(1023 - 36, 1023 + 56);
    for (int i = 0; i < 30000; ++i) {
        const uint64_t bits = static_cast<uint64_t>(biased(random)) << 52 | fraction(random);
        double v = 0.0;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
    int count = 0;
    for (int precision = 0; precision <= 12; ++precision)
        for (double magnitude : values)
            for (double v : {magnitude, -magnitude}) {
                const int width = ++count % 20;
                std::string out = "x";
                platform::AppendFixed(out, v, width, precision);
                ASSERT_EQ(out, "x" + Printf(v, width, precision)) << v << " %" << width << "." << precision << "f";
            }
}

// AppendInt writes "%*lld": the sign, padding to the width, a number wider
// than its width whole, and the ends of the range.
TEST(AppendInt, SameAsPrintf) {
    for (long long v : {0LL, 7LL, -7LL, 123456LL, -123456LL, 9223372036854775807LL, -9223372036854775807LL - 1}) {
        for (int width : {0, 1, 3, 5, 13, 25}) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%*lld", width, v);
            std::string out = "x";
            platform::AppendInt(out, v, width);
            EXPECT_EQ(out, std::string("x") + expected) << v << " %" << width << "d";
        }
    }
}

// TextAppender writes what printf writes, value for value, with the text
// and characters between them in their order: numbers of every width and
// precision (those it hands to AppendFixed too), at random magnitudes and
// the special values, integers large and small, and pieces of text short
// and long, over many fillings of its buffer.
TEST(TextAppender, SameTextAsPrintf) {
    const double special[] = {0.0, -0.0, 0.5, -2.5, 1e-7, 4.9406564584124654e-324, std::ldexp(1.0, 52),
                              std::nextafter(std::ldexp(1.0, 52), 0.0), 1.8446744073709551e19, 1e22,
                              1.7976931348623157e308, -1.7976931348623157e308,
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-25, 25), kind(0, 9), width(0, 70), precision(0, 19), pick(0, 14);
    std::uniform_int_distribution<long long> whole(-99999999999LL, 99999999999LL), counter(-20, 10020);
    std::uniform_int_distribution<int> textLength(0, 30);
    for (int round = 0; round < 20; ++round) {
        std::string out = "start", expected = "start";
        {
            platform::TextAppender text(out);
            for (int i = 0; i < 20000; ++i) {
                const int k = kind(random);
                if (k <= 5) {
                    const double v = k == 0 ? special[pick(random)] : mantissa(random) * std::pow(10.0, exponent(random));
                    const int w = width(random), p = precision(random);
                    text.Fixed(v, w, p);
                    expected += Printf(v, w, p);
                } else if (k == 6) {
                    // Half of them the logs' small counters, about 0 to 10^4.
                    const long long v = i % 2 == 0 ? whole(random) : counter(random);
                    const int w = width(random);
                    text.Int(v, w);
                    char digits[128];
                    std::snprintf(digits, sizeof digits, "%*lld", w, v);
                    expected += digits;
                } else if (k == 7) {
                    text.Char(',');
                    expected += ',';
                } else {
                    // Now and then a piece longer than the buffer.
                    const size_t n = i % 997 == 0 ? 9000 : static_cast<size_t>(textLength(random));
                    const std::string piece(n, static_cast<char>('a' + i % 26));
                    text.Text(piece);
                    expected += piece;
                }
            }
        }
        ASSERT_EQ(out, expected) << "round " << round;
    }
}

// A text is written up to its nul: a literal whole, a buffer that its text
// does not fill only as far as its text, and a text with its length as far
// as that length.
TEST(TextAppender, TextEndsAtItsNul) {
    std::string out;
    {
        platform::TextAppender text(out);
        char buffer[32] = "M=";
        text.Text(buffer);
        text.Text("(kN*m), ");
        const char* pointer = "N";
        text.Text(pointer);
        text.Text("=4.5; trailing", 4);
        char empty[8] = {};
        text.Text(empty);
    }
    EXPECT_EQ(out, std::string("M=(kN*m), N=4.5"));
    EXPECT_EQ(out.size(), 15u);
}

// A Flush hands the text over, so that the string may be written to between
// numbers.
TEST(TextAppender, FlushHandsTheTextOver) {
    std::string out;
    platform::TextAppender text(out);
    text.Fixed(1.25, 8, 3);
    text.Char(',');
    EXPECT_EQ(out, "");
    text.Flush();
    EXPECT_EQ(out, "   1.250,");
    out += "|";
    text.Int(-42, 5);
    text.Text(std::string("\n"));
    text.Flush();
    EXPECT_EQ(out, "   1.250,|  -42\n");
}
