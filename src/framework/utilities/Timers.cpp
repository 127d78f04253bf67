/*
 * Reads the system clock and turns spans of seconds into text. The time left today and both
 * formatters first go through the same rounding down to whole seconds, so fractions are dropped
 * and negative spans count as zero.
 */
#include <fmt/core.h>

#include <algorithm>

#include "framework/Utilities.h"
#include "platform/Platform.h"

namespace Pellorin::Utilities {
namespace {

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;
constexpr double LONGEST_TIMER = 1e15;

/// A countdown that has run out shows zero, and a damaged time must not overflow.
std::int64_t WholeSeconds(double seconds) {
    // The comparison is false for NaN as well, which therefore gives 0. The limit is applied
    // before the cast, as casting a double too large for the integer is undefined.
    return seconds > 0 ? static_cast<std::int64_t>(std::min(seconds, LONGEST_TIMER)) : 0;
}

}  // namespace

double SystemTimeInMilliseconds() {
    return SystemTimeInSeconds() * 1000;
}

double SystemTimeInSeconds() {
    return Machine().clock.UnixSeconds();
}

std::int64_t TodayLeftTime() {
    // Counts to the day's last second: 86399 at midnight and 0 at 23:59:59.
    return WholeSeconds(DAY - 1 - Machine().clock.Now().secondsOfDay);
}

std::string FormatTimer(double seconds) {
    const std::int64_t whole = WholeSeconds(seconds);
    // Minutes are not carried into hours: 3725 seconds give "62:05".
    return fmt::format("{:02}:{:02}", whole / MINUTE, whole % MINUTE);
}

std::string FormatDateTimer(double seconds, bool dateMode) {
    const std::int64_t whole = WholeSeconds(seconds);
    const std::int64_t minutes = whole % HOUR / MINUTE;
    if (!dateMode) return fmt::format("{:02}:{:02}:{:02}", whole / HOUR, minutes, whole % MINUTE);

    std::string text;
    if (const auto days = whole / DAY) text += fmt::format("{}d ", days);
    if (const auto hours = whole % DAY / HOUR) text += fmt::format("{:02}h ", hours);
    if (minutes > 0) text += fmt::format("{:02}m ", minutes);
    // Seconds appear just for spans of up to an hour: 125 gives "02m 05s", while 3725 shows no
    // seconds. Parts that are zero are left out, so 0 gives an empty text.
    if (seconds <= HOUR && whole % MINUTE > 0) text += fmt::format("{:02}s", whole % MINUTE);
    return text;
}

}  // namespace Pellorin::Utilities
