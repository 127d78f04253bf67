/*
 * Converts between seconds since 1970 and local calendar time, reads local times written in one
 * fixed shape, and asks the system for the current moment. The C library does the time zone work
 * in whole seconds, so fractions are split off before each conversion and added back afterwards.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {
namespace {

constexpr int SECONDS_IN_MINUTE = 60;
constexpr int SECONDS_IN_HOUR = 3600;
constexpr int SECONDS_IN_DAY = 86400;
constexpr int TM_FIRST_YEAR = 1900;

// A day inside each end of the years 1 to 9999, so that no time zone leads out of them.
constexpr double EARLIEST_MOMENT = -62135596800.0 + SECONDS_IN_DAY;
constexpr double LATEST_MOMENT = 253402300799.0 - SECONDS_IN_DAY;

bool HasMomentShape(std::string_view text) {
    constexpr std::string_view SHAPE = "0000-00-00T00:00:00";
    // A 0 in the shape stands for any digit, and other characters must match exactly. Lengths must
    // agree too, so 2026-03-09T12:00 is refused.
    return std::ranges::equal(text, SHAPE, [](char actual, char wanted) {
        return wanted == '0' ? actual >= '0' && actual <= '9' : actual == wanted;
    });
}

// Reads digits up to the first other character, so position 5 of 2026-03-09 gives 3. The shape
// must have been checked first: without a digit there the result is 0.
int NumberAt(std::string_view text, std::size_t position) {
    int number = 0;
    std::from_chars(text.data() + position, text.data() + text.size(), number);
    return number;
}

}  // namespace

LocalTime Clock::ToLocal(double unixSeconds) {
    // NaN is handled apart because clamp would let it through, and converting it to an integer is
    // undefined.
    const double moment = std::isnan(unixSeconds) ? 0 : std::clamp(unixSeconds, EARLIEST_MOMENT, LATEST_MOMENT);
    // Floor keeps the fraction positive before 1970: -0.5 becomes second -1 plus 0.5, where
    // truncation would give second 0.
    const auto wholeSeconds = static_cast<std::time_t>(std::floor(moment));
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    const int secondsOfDay = local.tm_hour * SECONDS_IN_HOUR + local.tm_min * SECONDS_IN_MINUTE + local.tm_sec;
    return {{local.tm_year + TM_FIRST_YEAR, local.tm_mon + 1, local.tm_mday},
            secondsOfDay + (moment - std::floor(moment))};
}

double Clock::ToUnixSeconds(LocalTime time) {
    // For 45296.5 the whole part splits into 12:34:56, and the 0.5 is added back to the result.
    const int wholeSeconds = static_cast<int>(time.secondsOfDay);
    std::tm local{.tm_sec = wholeSeconds % SECONDS_IN_MINUTE,
                  .tm_min = wholeSeconds % SECONDS_IN_HOUR / SECONDS_IN_MINUTE,
                  .tm_hour = wholeSeconds / SECONDS_IN_HOUR,
                  .tm_mday = time.date.day,
                  .tm_mon = time.date.month - 1,
                  .tm_year = time.date.year - TM_FIRST_YEAR,
                  .tm_isdst = -1};
    // A tm_isdst of -1 leaves mktime to work out whether summer time applies. It also carries
    // fields that are too large, so 86400 seconds means midnight of the next day.
    return static_cast<double>(std::mktime(&local)) + (time.secondsOfDay - wholeSeconds);
}

std::optional<LocalTime> Clock::ParseLocal(std::string_view text) {
    if (!HasMomentShape(text)) return std::nullopt;
    const Date date{NumberAt(text, 0), NumberAt(text, 5), NumberAt(text, 8)};
    const int hour = NumberAt(text, 11);
    const int minute = NumberAt(text, 14);
    const int second = NumberAt(text, 17);
    // The shape admits any digits, so 2026-02-30 and 24:00:00 get this far and are refused here.
    if (!date.IsValid() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return LocalTime{date, static_cast<double>(hour * SECONDS_IN_HOUR + minute * SECONDS_IN_MINUTE + second)};
}

double SystemClock::UnixSeconds() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace platform
