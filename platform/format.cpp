#include "platform/format.h"

#include <clocale>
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
