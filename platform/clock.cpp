#include "platform/clock.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace platform {

namespace {
Date& FixedDate() {
    static Date fixed;
    return fixed;
}

// The date of SOURCE_DATE_EPOCH (seconds since 1970, UTC), the usual way of
// asking a program for reproducible output; false when it is unset or not a
// plain count of seconds, and the system clock serves.
bool EpochDate(Date& date) {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (text == nullptr || *text < '0' || *text > '9') return false;
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0') return false;
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (static_cast<long long>(when) != seconds || gmtime_r(&when, &utc) == nullptr) return false;
    date = {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
    return true;
}
}  // namespace

Date Today() {
    if (FixedDate().year != 0) return FixedDate();
    Date date;
    if (EpochDate(date)) return date;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SetToday(const Date& date) { FixedDate() = date; }

}  // namespace platform
