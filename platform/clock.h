#pragma once
// The calendar date that drawings print in their title blocks. It comes
// from the system clock, or from SOURCE_DATE_EPOCH (seconds since 1970, UTC)
// when that is set, so that a run can write the same files on any day (the
// output fixture runs the examples so); tests may also fix it directly.
namespace platform {

struct Date {
    int year = 0;
    int month = 0;   // 1 to 12
    int day = 0;     // day of the month
};

// Today's local date, the date of SOURCE_DATE_EPOCH, or the date a test
// has fixed (that first).
Date Today();

// Fixes the date that Today gives (tests); a year of 0 returns to the
// system clock.
void SetToday(const Date& date);

}  // namespace platform
