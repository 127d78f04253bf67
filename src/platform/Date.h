#pragma once

#include <compare>

/// A day of the calendar. Months and days count from 1.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    static int DaysInMonth(int year, int month);

    bool IsValid() const;
    /// 1 for the first of January.
    int DayOfYear() const;
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    int DaysSince(Date earlier) const;
    Date AddDays(int days) const;
    /// Keeps the day where the new month has it, and takes the month's last day otherwise.
    Date AddMonths(int months) const;

    auto operator<=>(const Date&) const = default;
};

/// A moment as the player's wall clock shows it.
struct LocalTime {
    Date date;
    double secondsOfDay = 0;
};
