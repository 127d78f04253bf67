#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawItem.h"

namespace render {

/// A label's text with its tags taken out and turned into spans.
struct RichText {
    /// It runs from `start`, a byte of the text, to the start of the next.
    struct Span {
        std::size_t start = 0;
        float size = 0;
        bool bold = false;
        std::optional<Color> color{};
    };

    /// Bytes that are not UTF-8 become replacement characters. A tag that is never closed holds to the end.
    explicit RichText(const Label& label);

    const Span& SpanAt(std::size_t byte) const;
    float LargestSize() const;

    std::string text;
    /// Never empty. Only the last may hold no text, and then only if all of the text is empty.
    std::vector<Span> spans;
};

}  // namespace render
