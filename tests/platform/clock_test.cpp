// The date the drawings print: SOURCE_DATE_EPOCH fixes it for a whole run,
// a value that is not a plain count of seconds is ignored, and a date a test
// sets comes first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/clock.h"

namespace {

// Sets SOURCE_DATE_EPOCH for one scope and puts back what was there.
class EpochIs {
public:
    explicit EpochIs(const char* value) {
        const char* old = std::getenv("SOURCE_DATE_EPOCH");
        m_had = old != nullptr;
        if (m_had) m_old = old;
        ::setenv("SOURCE_DATE_EPOCH", value, 1);
    }
    ~EpochIs() {
        if (m_had) ::setenv("SOURCE_DATE_EPOCH", m_old.c_str(), 1);
        else ::unsetenv("SOURCE_DATE_EPOCH");
    }

private:
    bool m_had = false;
    std::string m_old;
};

bool IsSystemDate(const platform::Date& d) {
    // Either side of a midnight that may fall between the two readings.
    for (std::time_t t : {std::time(nullptr), std::time(nullptr) - 86400}) {
        std::tm local{};
        localtime_r(&t, &local);
        if (d.year == local.tm_year + 1900 && d.month == local.tm_mon + 1 && d.day == local.tm_mday) return true;
    }
    return false;
}

}  // namespace

TEST(Today, SourceDateEpochFixesTheDate) {
    struct Case {
        const char* epoch;
        int year, month, day;
    } const cases[] = {
        {"1797249600", 2026, 12, 14},  // noon UTC
        {"1797206400", 2026, 12, 14},  // the first second of the day
        {"1797292799", 2026, 12, 14},  // its last second
        {"0", 1970, 1, 1},
        {"951782400", 2000, 2, 29},
    };
    for (const Case& c : cases) {
        EpochIs epoch(c.epoch);
        const platform::Date d = platform::Today();
        EXPECT_EQ(d.year, c.year) << c.epoch;
        EXPECT_EQ(d.month, c.month) << c.epoch;
        EXPECT_EQ(d.day, c.day) << c.epoch;
    }
}

TEST(Today, OtherValuesLeaveTheSystemClock) {
    for (const char* value : {"", "abc", "1797249600x", "-86400", " 1797249600", "99999999999999999999999"}) {
        EpochIs epoch(value);
        EXPECT_TRUE(IsSystemDate(platform::Today())) << '"' << value << '"';
    }
}

TEST(Today, ATestsDateComesFirst) {
    EpochIs epoch("0");
    platform::SetToday({2001, 7, 3});
    const platform::Date d = platform::Today();
    platform::SetToday({});
    EXPECT_EQ(d.year, 2001);
    EXPECT_EQ(d.month, 7);
    EXPECT_EQ(d.day, 3);
    EXPECT_EQ(platform::Today().year, 1970);
}
