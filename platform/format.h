#pragma once
// printf-style formatting into a std::string (the program's CString::Format).
// The process keeps the C numeric locale, so "%lf" always writes '.'.
#include <string>

namespace platform {

std::string StrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Appends value as printf's "%<width>.<precision>f" writes it, the same
// digits (correctly rounded) and the same right-aligned padding, without
// printf's parsing: for logs that write hundreds of thousands of values.
void AppendFixed(std::string& out, double value, int width, int precision);
// Appends value as printf's "%<width>d" writes it.
void AppendInt(std::string& out, long long value, int width);

// Sets LC_NUMERIC to "C" again (a toolkit may change it at start-up).
void KeepCNumericLocale();

}  // namespace platform
