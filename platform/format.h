#pragma once
// printf-style formatting into a std::string (the program's CString::Format).
// The process keeps the C numeric locale, so "%lf" always writes '.'.
#include <string>

namespace platform {

std::string StrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Sets LC_NUMERIC to "C" again (a toolkit may change it at start-up).
void KeepCNumericLocale();

}  // namespace platform
