#pragma once

#include <fmt/core.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

/// Replaces {0}, {1} and so on. Any other brace, and a number without a value, stays as it is written.
std::string FillPlaceholdersWith(std::string_view text, std::span<const std::string> values);

/// Whether a {0}, {1} or the like is left in the text.
bool HoldsPlaceholder(std::string_view text);

template <class... Args>
std::string FillPlaceholders(std::string_view text, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> values{fmt::format("{}", args)...};
    return FillPlaceholdersWith(text, values);
}

/// The key's text in the current language, or the key itself when it has none.
std::string Localize(std::string_view key);

template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
    return FillPlaceholders(Localize(key), args...);
}
