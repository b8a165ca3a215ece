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

constexpr uint64_t kPowersOfTen[] = {1ull,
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

// significand / 2^shift (shift 1 to 127) split into its whole part and its
// decimals times power (10^precision), rounded half to even on the exact
// value: the part below the binary point, as a binary fraction of 64 bits
// (or, kSmall, shift 64 and more, all of the significand over two words,
// high and low), times power gives the decimals above the product's point,
// the part cut off (the 64 bits below it) and any bits under those. Inlined
// where power is a constant, which folds its arithmetic.
template <bool kSmall>
[[gnu::always_inline]] inline void SplitBelowPoint(uint64_t significand, int shift, uint64_t power, uint64_t& whole,
                                                   uint64_t& decimals) {
    uint64_t cut = 0;
    uint64_t below = 0;
    if constexpr (kSmall) {
        whole = 0;
        const uint64_t high = significand >> (shift - 64);
        const uint64_t low = (significand << 1) << (127 - shift);
        const unsigned __int128 upper = static_cast<unsigned __int128>(high) * power;
        const unsigned __int128 lower = static_cast<unsigned __int128>(low) * power;
        const unsigned __int128 middle = static_cast<uint64_t>(upper) + (lower >> 64);
        decimals = static_cast<uint64_t>(upper >> 64) + static_cast<uint64_t>(middle >> 64);
        cut = static_cast<uint64_t>(middle);
        below = static_cast<uint64_t>(lower);
    } else {
        whole = significand >> shift;
        // The bits below the binary point, as the top of 64 (those above
        // it are shifted out).
        const unsigned __int128 product = static_cast<unsigned __int128>(significand << (64 - shift)) * power;
        decimals = static_cast<uint64_t>(product >> 64);
        cut = static_cast<uint64_t>(product);
    }
    // Up where the part cut off is more than a half, or a half and the
    // result odd (the last digit is the decimals' own, or the whole part's
    // where there are no decimals: 10^precision is even but for 1).
    const uint64_t half = uint64_t{1} << 63;
    if (cut > half || (cut == half && (below != 0 || ((decimals ^ (whole & power)) & 1u) != 0))) {
        if (++decimals == power) {
            decimals = 0;
            ++whole;
        }
    }
}

// |value| with precision decimals, rounded as to_chars and printf round it
// (half to even on the exact binary value): its whole part in whole and
// its decimals, as a whole number below 10^precision, in decimals, by
// SplitBelowPoint on the value's 53-bit significand. Covers the magnitudes
// below 2^52 and the precisions up to 17; false for the others, for
// to_chars to write.
bool SplitFixed(uint64_t bits, int precision, uint64_t& whole, uint64_t& decimals) {
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    // |value| = significand / 2^shift, shift >= 1; at least 2^52 (or no
    // finite number) is left to to_chars.
    if (biased >= 1075) return false;
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    const uint64_t significand = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
    const int shift = biased == 0 ? 1074 : 1075 - biased;
    if (shift < 64)
        SplitBelowPoint<false>(significand, shift, kPowersOfTen[precision], whole, decimals);
    else if (shift < 128)
        SplitBelowPoint<true>(significand, shift, kPowersOfTen[precision], whole, decimals);
    else {
        // Below 2^-75: less than half a unit of the 17th decimal.
        whole = 0;
        decimals = 0;
    }
    return true;
}

// The decimal digits of x, at least one (for zero too).
int DecimalDigits(uint64_t x) {
    if (x < 10) return 1;
    // x lies in [2^(bits - 1), 2^bits); t = floor(bits log10(2)) (1233 /
    // 4096 gives it for every bits up to 64), so x has t digits, or t + 1
    // where x >= 10^t.
    const int bits = 64 - __builtin_clzll(x);
    const int t = (bits * 1233) >> 12;
    return t + (x >= kPowersOfTen[t] ? 1 : 0);
}

void PutPair(char* at, uint32_t pair) { std::memcpy(at, kDigitPairs.text + 2 * pair, 2); }
void PutQuad(char* at, uint32_t quad) { std::memcpy(at, kDigitQuads.text + 4 * quad, 4); }

// Writes the point and decimals (below 10^precision, with the zeros before
// them) so that they end just before end; returns where they begin. The
// logs' precisions in 32-bit steps, the others four digits at a time.
inline char* WriteDecimals(uint64_t decimals, int precision, char* end) {
    char* p = end - precision;
    const uint32_t small = static_cast<uint32_t>(decimals);
    switch (precision) {
        case 0:
            return end;
        case 1:
            p[0] = static_cast<char>('0' + small);
            break;
        case 2:
            PutPair(p, small);
            break;
        case 3:
            p[0] = static_cast<char>('0' + small / 100);
            PutPair(p + 1, small % 100);
            break;
        case 4:
            PutQuad(p, small);
            break;
        case 5:
            p[0] = static_cast<char>('0' + small / 10000);
            PutQuad(p + 1, small % 10000);
            break;
        case 6:
            PutPair(p, small / 10000);
            PutQuad(p + 2, small % 10000);
            break;
        case 10: {
            const uint32_t low = static_cast<uint32_t>(decimals % 100000000);
            PutPair(p, static_cast<uint32_t>(decimals / 100000000));
            PutQuad(p + 2, low / 10000);
            PutQuad(p + 6, low % 10000);
            break;
        }
        default: {
            char* q = end;
            int left = precision;
            for (; left >= 4; left -= 4) {
                q -= 4;
                PutQuad(q, static_cast<uint32_t>(decimals % 10000));
                decimals /= 10000;
            }
            for (; left > 0; --left) {
                *--q = static_cast<char>('0' + decimals % 10);
                decimals /= 10;
            }
            break;
        }
    }
    *--p = '.';
    return p;
}

// Writes whole so that it ends just before end; returns where it begins.
char* WriteWhole(uint64_t whole, char* end) {
    char* p = end;
    while (whole >= 10000) {
        p -= 4;
        PutQuad(p, static_cast<uint32_t>(whole % 10000));
        whole /= 10000;
    }
    const uint32_t small = static_cast<uint32_t>(whole);
    if (small >= 100) {
        p -= 2;
        PutPair(p, small % 100);
        if (small >= 1000) {
            p -= 2;
            PutPair(p, small / 100);
        } else {
            *--p = static_cast<char>('0' + small / 100);
        }
    } else if (small >= 10) {
        p -= 2;
        PutPair(p, small);
    } else {
        *--p = static_cast<char>('0' + small);
    }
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

// The whole part, ending at at, and the sign before it; returns end (for
// WriteFixedAt a call in tail position, which leaves it its registers).
__attribute__((noinline)) char* WriteWholeAndSign(uint64_t whole, bool negative, char* at, char* end) {
    char* const begin = WriteWhole(whole, at);
    if (negative) begin[-1] = '-';
    return end;
}

// Writes |value| split into whole and decimals with the sign before it,
// padded to width, at to (64 spaces laid); returns the end.
inline char* WriteSplit(char* to, int width, int precision, bool negative, uint64_t whole, uint64_t decimals) {
    const int length = DecimalDigits(whole) + (precision > 0 ? precision + 1 : 0) + (negative ? 1 : 0);
    char* const end = to + (length < width ? width : length);
    return WriteWholeAndSign(whole, negative, WriteDecimals(decimals, precision, end), end);
}

// WriteFixed for the precisions 7 to 9 and 11 to 17 and the magnitudes
// below 2^-21 or from 2^52 up (subnormal and non-finite numbers too):
// apart from the most common ones, so that those need few registers.
__attribute__((noinline)) char* WriteFixedApart(char* to, uint64_t bits, double value, int width, int precision) {
    uint64_t whole = 0;
    uint64_t decimals = 0;
    if (!SplitFixed(bits, precision, whole, decimals)) return WriteFixedByLibrary(to, value, width, precision);
    return WriteSplit(to, width, precision, (bits >> 63) != 0, whole, decimals);
}

// WriteFixed with kPrecision decimals, 0 to 6 or 10, for a magnitude from
// 2^-21 to 2^52 (biased exponent 1002 to 1074): the logs' most common
// numbers, in 64-bit steps with the precision's constants and few
// registers.
// kSmall: below 2^-11 (biased exponent below 1012), whose significand lies
// all below the binary point, over two words (a shift of 64 leaves none in
// the low one). Those below 2^-21 (0 to 6 decimals of 0) go apart.
template <int kPrecision, bool kSmall>
char* WriteFixedAt(char* to, uint64_t bits, int width) {
    static_assert(kPrecision <= 6 || kPrecision == 10, "a precision of its own");
    constexpr uint64_t kPower = kPowersOfTen[kPrecision];
    const int shift = 1075 - static_cast<int>((bits >> 52) & 0x7ff);
    const uint64_t significand = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    uint64_t whole = 0;
    uint64_t decimals = 0;
    SplitBelowPoint<kSmall>(significand, shift, kPower, whole, decimals);
    const bool negative = (bits >> 63) != 0;
    const int length =
        (whole < 10 ? 1 : DecimalDigits(whole)) + (kPrecision > 0 ? kPrecision + 1 : 0) + (negative ? 1 : 0);
    char* const end = to + (length < width ? width : length);
    char* p = WriteDecimals(decimals, kPrecision, end);
    if (whole >= 10) return WriteWholeAndSign(whole, negative, p, end);
    p[-1] = static_cast<char>('0' + whole);
    if (negative) p[-2] = '-';
    return end;
}

// WriteFixedAt for a precision of 0 to 6 or 10.
template <bool kSmall>
char* WriteFixedAtPrecision(char* to, uint64_t bits, int width, int precision) {
    switch (precision) {
        case 0: return WriteFixedAt<0, kSmall>(to, bits, width);
        case 1: return WriteFixedAt<1, kSmall>(to, bits, width);
        case 2: return WriteFixedAt<2, kSmall>(to, bits, width);
        case 3: return WriteFixedAt<3, kSmall>(to, bits, width);
        case 4: return WriteFixedAt<4, kSmall>(to, bits, width);
        case 5: return WriteFixedAt<5, kSmall>(to, bits, width);
        case 6: return WriteFixedAt<6, kSmall>(to, bits, width);
        default: return WriteFixedAt<10, kSmall>(to, bits, width);
    }
}

// WriteFixedAt for a precision of 0 to 6 or 10 and the biased exponent.
char* WriteFixedAt(char* to, uint64_t bits, int width, int precision, int biased) {
    return biased >= 1012 ? WriteFixedAtPrecision<false>(to, bits, width, precision)
                          : WriteFixedAtPrecision<true>(to, bits, width, precision);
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
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    // Precisions 0 to 6 and 10 (the displacements' logs) apart, for most of
    // the numbers the logs write.
    if ((precision <= 6 || precision == 10) && biased >= 1002 && biased < 1075)
        return WriteFixedAt(to, bits, width, precision, biased);
    return WriteFixedApart(to, bits, value, width, precision);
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
    if (value >= 0 && value < 10000 && width <= 16) {
        // The logs' counters and numbers of nodes and elements: 16 spaces
        // laid and the digits written over their end.
        const uint32_t small = static_cast<uint32_t>(value);
        const int length = small < 10 ? 1 : small < 100 ? 2 : small < 1000 ? 3 : 4;
        std::memset(m_at, ' ', 16);
        m_at += length < width ? width : length;
        WriteWhole(small, m_at);
        return;
    }
    char digits[32];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    const int length = static_cast<int>(r.ptr - digits);
    for (int i = length; i < width; ++i) *m_at++ = ' ';
    std::memcpy(m_at, digits, static_cast<size_t>(length));
    m_at += length;
}

void TextAppender::LongText(const char* text, size_t length) {
    Flush();
    m_out.append(text, length);
}

}  // namespace platform
