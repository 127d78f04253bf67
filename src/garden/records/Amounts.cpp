/*
 * Keeps sums and times from saves within range and turns times to text and back.
 */
#include "garden/records/Amounts.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Amounts {

int Sum(int amount, int change) {
    // Adding in 64 bits avoids int overflow: 2147483647 + 1 stays 2147483647, and 3 - 5 gives 0.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{amount} + change, 0, std::numeric_limits<int>::max()));
}

std::int64_t WholeSeconds(double seconds) {
    // Larger values are cut to this bound, since casting a double beyond the integer's range is
    // undefined.
    constexpr double LONGEST = 1e15;
    return static_cast<std::int64_t>(std::clamp(seconds, -LONGEST, LONGEST));
}

std::string TimeToText(double unixSeconds) {
    return fmt::format("{}", unixSeconds);
}

double TimeFromText(const std::string& text, double fallback) {
    double time = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, time);
    // Rejects trailing characters, as in "12abc", and also "inf" and "nan", which `from_chars`
    // accepts.
    return error == std::errc() && stop == end && std::isfinite(time) ? time : fallback;
}

}  // namespace Amounts
