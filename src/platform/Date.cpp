/*
 * Does calendar arithmetic by turning dates into std::chrono day counts, or into month counts, and
 * back. Out-of-range fields are clamped instead of refused, and sums stop at the ends of the years
 * 1 to 9999. IsValid is the one to ask whether a date exists.
 */
#include "platform/Date.h"

#include <algorithm>
#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr int FIRST_YEAR = 1;
constexpr int LAST_YEAR = 9999;
constexpr int MONTHS_IN_YEAR = 12;
constexpr int LONGEST_MONTH = 31;

// Dates come from save files too, so every field is first brought into the range that the calendar can count.
chrono::year_month MonthOf(int year, int month) {
    return chrono::year(std::clamp(year, FIRST_YEAR, LAST_YEAR)) / std::clamp(month, 1, MONTHS_IN_YEAR);
}

// The day is held to 31 and not to the month's length, so 31 February 2026 counts on to 3 March.
chrono::sys_days DayOf(Date date) {
    return MonthOf(date.year, date.month) / std::clamp(date.day, 1, LONGEST_MONTH);
}

}  // namespace

int Date::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((MonthOf(year, month) / chrono::last).day()));
}

// The month needs its own check because DaysInMonth clamps it, and would measure month 13 as
// December.
bool Date::IsValid() const {
    return year >= FIRST_YEAR && year <= LAST_YEAR && month >= 1 && month <= MONTHS_IN_YEAR && day >= 1 &&
           day <= DaysInMonth(year, month);
}

int Date::DayOfYear() const {
    return DaysSince({year, 1, 1}) + 1;
}

int Date::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

int Date::DaysSince(Date earlier) const {
    return static_cast<int>((DayOf(*this) - DayOf(earlier)).count());
}

Date Date::AddDays(int days) const {
    const chrono::sys_days first = DayOf({FIRST_YEAR, 1, 1});
    const chrono::sys_days last = DayOf({LAST_YEAR, MONTHS_IN_YEAR, LONGEST_MONTH});
    // A sum past either end stops at 1 January of year 1 or 31 December 9999.
    const chrono::year_month_day sum = std::clamp(DayOf(*this) + chrono::days(days), first, last);
    return {static_cast<int>(sum.year()), static_cast<int>(static_cast<unsigned>(sum.month())),
            static_cast<int>(static_cast<unsigned>(sum.day()))};
}

Date Date::AddMonths(int months) const {
    // Counts months from year 0 with January as 0. November 2026 plus 3 is 2026 * 12 + 10 + 3 =
    // 24325, which divides back into 2027 and remainder 1, February. The wide type keeps a huge
    // year from overflowing.
    const long long sum = static_cast<long long>(year) * MONTHS_IN_YEAR + month - 1 + months;
    const int monthNumber =
        static_cast<int>(std::clamp<long long>(sum, FIRST_YEAR * MONTHS_IN_YEAR, (LAST_YEAR + 1) * MONTHS_IN_YEAR - 1));
    const int newYear = monthNumber / MONTHS_IN_YEAR;
    const int newMonth = monthNumber % MONTHS_IN_YEAR + 1;
    // From 30 November 2026, three months on is 28 February 2027.
    return {newYear, newMonth, std::min(day, DaysInMonth(newYear, newMonth))};
}
