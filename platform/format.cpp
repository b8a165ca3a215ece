#include "platform/format.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace platform {

std::string StrFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<size_t>(n));
    }
    va_end(args);
    return out;
}

void KeepCNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace platform

namespace platform {

namespace {

// "00", "01", .. "99": two digits at a time.
// Set at compile time, so that a number formatted while other files are
// still being initialised finds them ready.
struct DigitPairs {
    char text[200]{};
    constexpr DigitPairs() {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr DigitPairs kDigitPairs;

// "0000", "0001", .. "9999": four digits at a time, for the long runs of
// decimals and whole parts of the logs.
struct DigitQuads {
    char text[40000]{};
    constexpr DigitQuads() {
        for (int i = 0; i < 10000; ++i) {
            text[4 * i] = static_cast<char>('0' + i / 1000);
            text[4 * i + 1] = static_cast<char>('0' + i / 100 % 10);
            text[4 * i + 2] = static_cast<char>('0' + i / 10 % 10);
            text[4 * i + 3] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr DigitQuads kDigitQuads;

// Value x 10^precision rounded to a whole number as to_chars and printf
// round it (half to even on the exact binary value), in left: integer
// arithmetic on the value's 53-bit significand, value x 10^precision =
// significand x 10^precision / 2^shift, divided and rounded exactly. Covers
// the magnitudes below 2^52 and the precisions up to 17, whose product fits
// 128 bits, and results below 2^64; false otherwise, for to_chars to write.
// kShort: a precision of at most 3, worked in 64 bits (the reports'
// figures).
template <bool kShort>
bool ScaledFixed(uint64_t bits, int precision, uint64_t& left) {
    static const uint64_t kPowersOfTen[] = {
        1ull,           10ull,           100ull,           1000ull,           10000ull,           100000ull,
        1000000ull,     10000000ull,     100000000ull,     1000000000ull,     10000000000ull,     100000000000ull,
        1000000000000ull, 10000000000000ull, 100000000000000ull, 1000000000000000ull, 10000000000000000ull,
        100000000000000000ull};
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    // |value| = significand / 2^shift, shift >= 1; at least 2^52 (or no
    // finite number) is left to to_chars.
    if (biased >= 1075) return false;
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    const uint64_t significand = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
    const int shift = biased == 0 ? 1074 : 1075 - biased;
    left = 0;
    // The scaled value in halves of a unit of the last decimal: its last
    // bit says whether the part cut off is at least a half, and the bits
    // below it whether it is more than a half.
    if constexpr (kShort) {
        // Precisions up to 3: below 2^53 x 1000 < 2^63, the same in 64
        // bits. A shift of 64 or more leaves below 1000/2048 of a unit of
        // the last decimal: zero.
        const uint64_t scaled = significand * kPowersOfTen[precision];
        if (shift < 64) {
            const uint64_t halves = scaled >> (shift - 1);
            left = halves >> 1;
            if ((halves & 1u) != 0 && ((scaled & ((uint64_t{1} << (shift - 1)) - 1)) != 0 || (left & 1u) != 0))
                ++left;
        }
    } else {
        // Below 2^53 x 10^17 < 2^110.
        const unsigned __int128 scaled = static_cast<unsigned __int128>(significand) * kPowersOfTen[precision];
        if (shift < 111) {
            const unsigned __int128 halves = scaled >> (shift - 1);
            unsigned __int128 rounded = halves >> 1;
            if ((halves & 1u) != 0 &&
                ((scaled & ((static_cast<unsigned __int128>(1) << (shift - 1)) - 1)) != 0 || (rounded & 1u) != 0))
                ++rounded;
            if ((rounded >> 64) != 0) return false;
            left = static_cast<uint64_t>(rounded);
        }   // else below half a unit of the last decimal: zero
    }
    return true;
}

// The decimal digits of x, none for zero.
int DecimalDigits(uint64_t x) {
    static const uint64_t kPowersOfTen[] = {1ull,
                                            10ull,
                                            100ull,
                                            1000ull,
                                            10000ull,
                                            100000ull,
                                            1000000ull,
                                            10000000ull,
                                            100000000ull,
                                            1000000000ull,
                                            10000000000ull,
                                            100000000000ull,
                                            1000000000000ull,
                                            10000000000000ull,
                                            100000000000000ull,
                                            1000000000000000ull,
                                            10000000000000000ull,
                                            100000000000000000ull,
                                            1000000000000000000ull,
                                            10000000000000000000ull};
    // x lies in [2^(bits - 1), 2^bits); t = floor(bits log10(2)) (1233 /
    // 4096 gives it for every bits up to 64), so x has t digits, or t + 1
    // where x >= 10^t.
    const int bits = 64 - __builtin_clzll(x | 1);
    const int t = (bits * 1233) >> 12;
    return t + (x >= kPowersOfTen[t] ? 1 : 0);
}

// Writes left with precision decimals so that it ends just before end, and
// the sign before it when negative; returns where it begins.
char* WriteScaled(uint64_t left, int precision, bool negative, char* end) {
    char* p = end;
    int decimals = precision;
    for (; decimals >= 4; decimals -= 4) {
        const uint64_t quad = left % 10000;
        left /= 10000;
        p -= 4;
        std::memcpy(p, kDigitQuads.text + 4 * quad, 4);
    }
    for (; decimals >= 2; decimals -= 2) {
        const uint64_t pair = left % 100;
        left /= 100;
        p -= 2;
        std::memcpy(p, kDigitPairs.text + 2 * pair, 2);
    }
    if (decimals == 1) {
        *--p = static_cast<char>('0' + left % 10);
        left /= 10;
    }
    if (precision > 0) *--p = '.';
    while (left >= 10000) {
        const uint64_t quad = left % 10000;
        left /= 10000;
        p -= 4;
        std::memcpy(p, kDigitQuads.text + 4 * quad, 4);
    }
    while (left >= 100) {
        const uint64_t pair = left % 100;
        left /= 100;
        p -= 2;
        std::memcpy(p, kDigitPairs.text + 2 * pair, 2);
    }
    if (left >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs.text + 2 * left, 2);
    } else {
        *--p = static_cast<char>('0' + left);
    }
    if (negative) *--p = '-';
    return p;
}

// A number as the libraries write it, into digits: to_chars (no padding),
// or printf (with its padding) for what to_chars refuses; the count written.
int LibraryDigits(char (&digits)[512], double value, int width, int precision) {
    int length = 0;
    if (std::isfinite(value)) {
        const std::to_chars_result r =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
        if (r.ec == std::errc()) length = static_cast<int>(r.ptr - digits);
    }
    if (length == 0) length = std::snprintf(digits, sizeof digits, "%*.*f", width, precision, value);
    return length;
}

// What the exact integer path does not cover (magnitudes of 2^52 and more,
// non-finite values), padded to width.
char* WriteFixedByLibrary(char* to, double value, int width, int precision) {
    char digits[512];
    const int length = LibraryDigits(digits, value, width, precision);
    if (length < width) {
        std::memset(to, ' ', static_cast<size_t>(width - length));
        to += width - length;
    }
    std::memcpy(to, digits, static_cast<size_t>(length));
    return to + length;
}

}  // namespace

char* WriteFixed(char* to, double value, int width, int precision) {
    static const char kZero[] = "0.00000000000000000";
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // The padding is laid first, 64 spaces (stores of a set length), and
    // the number written over its end.
    std::memset(to, ' ', 64);
    if (bits == 0) {
        // Zero, a fifth of what the analysis logs, is written as it stands
        // (its 20 bytes copied whole whatever its length).
        const int length = precision == 0 ? 1 : precision + 2;
        char* const end = to + (length < width ? width : length);
        std::memcpy(end - length, kZero, sizeof kZero);
        return end;
    }
    uint64_t left = 0;
    if (!(precision <= 3 ? ScaledFixed<true>(bits, precision, left) : ScaledFixed<false>(bits, precision, left)))
        return WriteFixedByLibrary(to, value, width, precision);
    const bool negative = (bits >> 63) != 0;
    const int digits = std::max(DecimalDigits(left), precision + 1);
    const int length = digits + (precision > 0 ? 1 : 0) + (negative ? 1 : 0);
    char* const end = to + (length < width ? width : length);
    WriteScaled(left, precision, negative, end);
    return end;
}

void AppendFixed(std::string& out, double value, int width, int precision) {
    if (width <= 64 && precision >= 0 && precision <= 17) {
        char buffer[kFixedRoom];
        out.append(buffer, static_cast<size_t>(WriteFixed(buffer, value, width, precision) - buffer));
        return;
    }
    static const char kZero[] = "0.00000000000000000";
    if (value == 0.0 && !std::signbit(value) && precision >= 0 && precision <= 17) {
        const int length = precision == 0 ? 1 : precision + 2;
        if (length < width) out.append(static_cast<size_t>(width - length), ' ');
        out.append(kZero, static_cast<size_t>(length));
        return;
    }
    char digits[512];
    const int length = LibraryDigits(digits, value, width, precision);
    if (length < width) out.append(static_cast<size_t>(width - length), ' ');
    out.append(digits, static_cast<size_t>(length));
}

void AppendInt(std::string& out, long long value, int width) {
    char digits[32];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    const int length = static_cast<int>(r.ptr - digits);
    if (length < width) out.append(static_cast<size_t>(width - length), ' ');
    out.append(digits, static_cast<size_t>(length));
}

void TextAppender::Int(long long value, int width) {
    if (width > 256) {
        Flush();
        AppendInt(m_out, value, width);
        return;
    }
    Room(static_cast<size_t>(std::max(width, 0)) + 32);
    char digits[32];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    const int length = static_cast<int>(r.ptr - digits);
    for (int i = length; i < width; ++i) *m_at++ = ' ';
    std::memcpy(m_at, digits, static_cast<size_t>(length));
    m_at += length;
}

void TextAppender::Text(const char* text, size_t length) {
    if (length > sizeof m_buffer / 2) {
        Flush();
        m_out.append(text, length);
        return;
    }
    Room(length);
    std::memcpy(m_at, text, length);
    m_at += length;
}

}  // namespace platform
