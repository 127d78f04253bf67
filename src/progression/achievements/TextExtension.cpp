/*
 * Shortens a text to the longest beginning that fits with an ellipsis, found by measuring the
 * component itself.
 */
#include "progression/achievements/TextExtension.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Text.h"

namespace TextExtension {
namespace {

/// The offsets at which the UTF-8 characters begin.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        // Continuation bytes have the form 10xxxxxx: of the two bytes of "é", C3 A9, just C3
        // counts as a start.
        const bool continuesCharacter = (text[offset] & 0xC0) == 0x80;
        if (!continuesCharacter) starts.push_back(offset);
    }
    return starts;
}

}  // namespace

void SetTextWithEllipsis(Text& textComponent, std::string_view value) {
    textComponent.SetText(value);
    if (value.empty() || !textComponent.Overflows()) return;

    // Each try leaves its text in the component.
    const auto fitsWhenCutAt = [&](std::size_t length) {
        textComponent.SetText(std::string(value.substr(0, length)) + "…");
        return !textComponent.Overflows();
    };
    const std::vector<std::size_t> cuts = CharacterStarts(value);
    // A binary search, which relies on longer cuts never fitting once a shorter one overflows.
    const auto firstTooLong = std::ranges::partition_point(cuts, fitsWhenCutAt);
    // Sets the chosen cut again, as the last try may have been another one. If none fits, "…"
    // stands alone.
    fitsWhenCutAt(firstTooLong == cuts.begin() ? 0 : *std::prev(firstTooLong));
}

}  // namespace TextExtension
