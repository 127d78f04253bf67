#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>

/// Replaces {0}, {1} and so on. Any other brace, and a number without a value, stays as it is written.
std::string FillPlaceholdersWith(std::string_view text, std::initializer_list<std::string> values);

template <class... Args>
std::string FillPlaceholders(std::string_view text, const Args&... args) {
    return FillPlaceholdersWith(text, {fmt::format("{}", args)...});
}

/// The key's text in the current language, or the key itself when it has none.
std::string Localize(std::string_view key);

template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
    return FillPlaceholders(Localize(key), args...);
}
