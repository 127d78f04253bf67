#include "framework/localization/Localize.h"

#include <charconv>

#include "framework/localization/LocalizationManager.h"

std::string FillPlaceholdersWith(std::string_view text, std::initializer_list<std::string> values) {
    std::string filled;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end; ++next) {
        if (*next == '{') {
            std::size_t index = 0;
            const auto [after, error] = std::from_chars(next + 1, end, index);
            if (error == std::errc() && after != end && *after == '}' && index < values.size()) {
                filled += values.begin()[index];
                next = after;
                continue;
            }
        }
        filled += *next;
    }
    return filled;
}

std::string Localize(std::string_view key) {
    return LocalizationManager::GetInstance().GetValue(key);
}
