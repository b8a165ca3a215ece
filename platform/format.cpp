#include "platform/format.h"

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

// Writes value rounded to precision decimals as to_chars and printf do
// (round half to even on the exact binary value), so that it ends just
// before end; returns where it begins (the caller pads it to its width). Integer
// arithmetic on the value's 53-bit significand: value x 10^precision =
// significand x 10^precision / 2^shift, divided and rounded exactly. Covers
// the magnitudes below 2^52 and the precisions up to 17, whose product fits
// 128 bits, and results below 2^64; null otherwise, for to_chars to write.
// end has at least 64 bytes before it. kShort: a precision of at
// most 3, worked in 64 bits (the reports' figures; a template of its own
// so that the other precisions keep their code as it was).
template <bool kShort>
char* ExactFixed(double value, int precision, char* end) {
    static const uint64_t kPowersOfTen[] = {
        1ull,           10ull,           100ull,           1000ull,           10000ull,           100000ull,
        1000000ull,     10000000ull,     100000000ull,     1000000000ull,     10000000000ull,     100000000000ull,
        1000000000000ull, 10000000000000ull, 100000000000000ull, 1000000000000000ull, 10000000000000000ull,
        100000000000000000ull};
    if (precision < 0 || precision > 17) return nullptr;
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    // |value| = significand / 2^shift; at least 2^52 (or no finite number)
    // is left to to_chars.
    if (biased >= 1075) return nullptr;
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    const uint64_t significand = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
    const int shift = biased == 0 ? 1074 : 1075 - biased;
    uint64_t left = 0;
    if constexpr (kShort) {
        // Precisions up to 3: below 2^53 x 1000 < 2^63, the same in 64
        // bits. A shift of 64 or more leaves below 1000/2048 of a unit of
        // the last decimal: zero.
        const uint64_t scaled = significand * kPowersOfTen[precision];
        if (shift < 64) {
            left = scaled >> shift;
            const uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
            const uint64_t half = uint64_t{1} << (shift - 1);
            if (rest > half || (rest == half && (left & 1u) != 0)) ++left;
        }
    } else {
        // Below 2^53 x 10^17 < 2^110.
        const unsigned __int128 scaled = static_cast<unsigned __int128>(significand) * kPowersOfTen[precision];
        unsigned __int128 rounded = 0;
        if (shift < 111) {
            rounded = scaled >> shift;
            const unsigned __int128 rest = scaled - (rounded << shift);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
            if (rest > half || (rest == half && (rounded & 1u) != 0)) ++rounded;
        }   // else below half a unit of the last decimal: zero
        if ((rounded >> 64) != 0) return nullptr;
        left = static_cast<uint64_t>(rounded);
    }
    // The decimals from the right, then the whole part, then the sign.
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
    if ((bits >> 63) != 0) *--p = '-';
    return p;
}

}  // namespace

void AppendFixed(std::string& out, double value, int width, int precision) {
    static const char kZero[] = "0.00000000000000000";
    if (width <= 64 && precision >= 0 && precision <= 17) {
        // The number is written at the end of the buffer, over 64 spaces
        // laid there first (stores of a set length), so that the width's
        // padding before it is there already; the buffer has room after
        // end for a zero's 20 bytes, copied whole whatever its length.
        char buffer[160];
        char* const end = buffer + 128;
        std::memset(end - 64, ' ', 64);
        const char* begin;
        if (value == 0.0 && !std::signbit(value)) {
            // Zero, a fifth of what the analysis logs, is written as it stands.
            char* const zero = end - (precision == 0 ? 1 : precision + 2);
            std::memcpy(zero, kZero, sizeof kZero);
            begin = zero;
        } else {
            begin = precision <= 3 ? ExactFixed<true>(value, precision, end) : ExactFixed<false>(value, precision, end);
        }
        if (begin) {
            if (end - begin < width) begin = end - width;
            out.append(begin, static_cast<size_t>(end - begin));
            return;
        }
    }
    if (value == 0.0 && !std::signbit(value) && precision >= 0 && precision <= 17) {
        const int length = precision == 0 ? 1 : precision + 2;
        if (length < width) out.append(static_cast<size_t>(width - length), ' ');
        out.append(kZero, static_cast<size_t>(length));
        return;
    }
    char digits[512];
    int length = 0;
    if (std::isfinite(value)) {
        const std::to_chars_result r =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
        if (r.ec == std::errc()) length = static_cast<int>(r.ptr - digits);
    }
    if (length == 0) length = std::snprintf(digits, sizeof digits, "%*.*f", width, precision, value);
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

}  // namespace platform
