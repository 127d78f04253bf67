#pragma once

#include <optional>
#include <string_view>

#include "platform/Date.h"

namespace platform {

/// The wall clock. Game time is the engine's.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970-01-01 00:00 UTC.
    virtual double UnixSeconds() const = 0;

    LocalTime Now() const { return ToLocal(UnixSeconds()); }
    Date Today() const { return Now().date; }

    /// Any number is accepted: moments outside the years 1 to 9999 are brought into them.
    static LocalTime ToLocal(double unixSeconds);
    static double ToUnixSeconds(LocalTime time);
    /// Reads a local time written as 2026-03-09T12:00:00.
    static std::optional<LocalTime> ParseLocal(std::string_view text);
};

class SystemClock final : public Clock {
public:
    double UnixSeconds() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double unixSeconds) : now(unixSeconds) {}

    double UnixSeconds() const override { return now; }
    void Advance(double seconds) { now += seconds; }
    void Set(LocalTime time) { now = ToUnixSeconds(time); }

private:
    double now;
};

}  // namespace platform
