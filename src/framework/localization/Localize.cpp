/*
 * Looks texts up by key in the language manager and fills their numbered placeholders, with one
 * parser for both filling and detecting, so that the two agree on what counts as a placeholder.
 */
#include "framework/localization/Localize.h"

#include <charconv>
#include <optional>

#include "framework/localization/LocalizationManager.h"

namespace {

struct Placeholder {
    std::size_t index;
    /// Its closing brace.
    const char* last;
};

/// The placeholder that begins at `next`, if one does.
std::optional<Placeholder> PlaceholderAt(const char* next, const char* end) {
    if (*next != '{') return std::nullopt;
    std::size_t index = 0;
    const auto [after, error] = std::from_chars(next + 1, end, index);
    // `from_chars` reads only digits into an unsigned index, so {}, {-1}, { 0} and an unclosed {0
    // are all plain text.
    if (error != std::errc() || after == end || *after != '}') return std::nullopt;
    return Placeholder{index, after};
}

}  // namespace

std::string FillPlaceholdersWith(std::string_view text, std::span<const std::string> values) {
    std::string filled;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end; ++next) {
        if (const auto placeholder = PlaceholderAt(next, end); placeholder && placeholder->index < values.size()) {
            filled += values[placeholder->index];
            // Stops on the closing brace, which the loop's own step then passes. With the single
            // value "7", "a{0}b{1}" becomes "a7b{1}". Braces inside an inserted value are not
            // scanned.
            next = placeholder->last;
            continue;
        }
        filled += *next;
    }
    return filled;
}

bool HoldsPlaceholder(std::string_view text) {
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end; ++next) {
        if (PlaceholderAt(next, end)) return true;
    }
    return false;
}

std::string Localize(std::string_view key) {
    return LocalizationManager::GetInstance().GetValue(key);
}
