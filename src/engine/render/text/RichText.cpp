/*
 * Splits a label's markup into plain text and spans of style. The constructor walks the text byte
 * by byte, hands what may be a tag to OpenTags, and keeps whatever that refuses as ordinary
 * characters. Spans hold byte offsets into the plain text, not into the markup. They are sorted by
 * start, the first is at 0 and there is at least one, which both lookups rely on.
 */
#include "engine/render/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/render/raster/Handles.h"

namespace render {
namespace {

constexpr float LARGEST_TAG_SIZE = 1000;

std::optional<float> ParseSize(std::string_view text) {
    float size = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be a number, so "24px" is refused. Empty or overflowing input leaves
    // the size at 0, which fails the lower bound.
    const bool valid = std::from_chars(text.data(), end, size).ptr == end && size >= 1 && size <= LARGEST_TAG_SIZE;
    return valid ? std::optional(size) : std::nullopt;
}

/// The tags that are open. Each kind nests by itself, so they need not close in order.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : style(style) {}

    /// Takes what stands between "<" and ">". False when that is no tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view COLOR = "color=";
        constexpr std::string_view SIZE = "size=";
        if (tag.starts_with(COLOR)) return Open(colors, Color::Parse(tag.substr(COLOR.size())));
        if (tag.starts_with(SIZE)) return Open(sizes, ParseSize(tag.substr(SIZE.size())));
        if (tag == "b") return Open(bolds, std::optional(true));
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        return tag == "/b" && Close(bolds);
    }

    // The innermost open tag of each kind wins. Bold from the label's own style cannot be closed
    // by a tag.
    RichText::Span SpanFrom(std::size_t start) const {
        return {start, sizes.empty() ? style.size : sizes.back(), style.bold || !bolds.empty(),
                colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        // A value that did not parse opens nothing, and the tag then stays visible as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    const TextStyle& style;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<bool> bolds;
};

}  // namespace

RichText::RichText(const Label& label) {
    const Owned<char, g_free> valid(g_utf8_make_valid(label.text.data(), static_cast<gssize>(label.text.size())));
    OpenTags tags(label.style);
    bool styleChanged = true;
    for (std::string_view rest = valid.get(); !rest.empty();) {
        // In "a < b > c" the candidate " b " is no tag, so just the "<" is taken as text and the
        // scan goes on behind it.
        const std::size_t tagEnd = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && tags.Apply(rest.substr(1, tagEnd - 1))) {
            styleChanged = true;
            rest.remove_prefix(tagEnd + 1);
            continue;
        }
        // Waiting for a character merges adjacent tags into one span and keeps the starts
        // distinct. "<b>Hi</b> you" gives a bold span at 0 and a regular one at 2.
        if (styleChanged) spans.push_back(tags.SpanFrom(text.size()));
        styleChanged = false;
        // A tab's width would depend on where the lines break.
        text += rest.front() == '\t' ? ' ' : rest.front();
        rest.remove_prefix(1);
    }
    // A label without visible text still gets a span, with the style of the tags left open.
    if (spans.empty()) spans.push_back(tags.SpanFrom(0));
}

const RichText::Span& RichText::SpanAt(std::size_t byte) const {
    // Finds the first span that starts after the byte and steps back one. With starts 0 and 2,
    // byte 1 gives the first span and byte 2 the second.
    return *std::prev(std::ranges::upper_bound(spans, byte, {}, &Span::start));
}

float RichText::LargestSize() const {
    return std::ranges::max(spans, {}, &Span::size).size;
}

}  // namespace render
