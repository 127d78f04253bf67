#pragma once

#include <memory>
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
    /// Formats with a skeleton that the locale arranges in its own way, such as "yMMMM", "MMMd" or "EEEEE".
    std::string FormatDate(Date date, std::string_view skeleton) const;
    /// With the locale's separators and exactly `decimals` places.
    std::string FormatNumber(double value, int decimals, bool groupThousands = false) const;

private:
    struct Formats;

    /// Made when they are first needed, since loading them would slow the start. For the main thread only.
    Formats& LoadedFormats() const;

    mutable std::shared_ptr<Formats> formats;
    std::string name;
    std::string language;
    bool traditionalChinese = false;
};

}  // namespace platform
