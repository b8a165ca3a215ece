#include "platform/clock.h"

#include <ctime>

namespace platform {

namespace {
Date& FixedDate() {
    static Date fixed;
    return fixed;
}
}  // namespace

Date Today() {
    if (FixedDate().year != 0) return FixedDate();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SetToday(const Date& date) { FixedDate() = date; }

}  // namespace platform
