#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Date.h"

namespace platform {

/// The player's language and region, and the formats that go with them.
class Locale {
public:
    /// From a name such as "de_DE", "zh_TW.UTF-8" or "zh-Hant"; "C" and unknown names count as English.
    explicit Locale(std::string_view name);
    static Locale OfSystem();

    /// The two-letter language code, such as "de".
    const std::string& Language() const { return language; }
    bool IsTraditionalChinese() const { return traditionalChinese; }

    std::string ShortDate(Date date) const;
    /// Keeps the pattern of `ShortDate` in the folder, for the runs after this one: a pattern of nothing but numbers,
    /// the year, month and day, is then followed without loading the formats, which take megabytes.
    void KeepShortDatesIn(const std::string& folder);
    /// Formats with a skeleton that the locale arranges in its own way, such as "yMMMM", "MMMd" or "EEEEE".
    std::string FormatDate(Date date, std::string_view skeleton) const;
    /// With the locale's separators and exactly `decimals` places.
    std::string FormatNumber(double value, int decimals, bool groupThousands = false) const;

private:
    struct Formats;

    /// Made when they are first needed, since loading them would slow the start. For the main thread only.
    Formats& LoadedFormats() const;

    /// The pattern kept by an earlier run, read on the first `ShortDate`.
    std::optional<std::string> KeptShortDate() const;
    void KeepShortDate(Date date, const std::string& formatted) const;

    mutable std::shared_ptr<Formats> formats;
    std::string shortDateFile;
    mutable std::optional<std::optional<std::string>> keptShortDate;
    std::string name;
    std::string language;
    bool traditionalChinese = false;
};

}  // namespace platform
