#include "platform/format.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>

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

void AppendFixed(std::string& out, double value, int width, int precision) {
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

}  // namespace platform
