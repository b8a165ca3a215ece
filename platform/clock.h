#pragma once
// The calendar date that drawings print in their title blocks. It comes
// from the system clock; tests fix it so that a sheet reads the same on
// every day it is drawn.
namespace platform {

struct Date {
    int year = 0;
    int month = 0;   // 1 to 12
    int day = 0;     // day of the month
};

// Today's local date, or the date a test has fixed.
Date Today();

// Fixes the date that Today gives (tests); a year of 0 returns to the
// system clock.
void SetToday(const Date& date);

}  // namespace platform
