/*
 * Turns colours into hex text and back, and blends them channel by channel with the float `Lerp`
 * of Geometry.h.
 */
#include "engine/Color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/Geometry.h"

inline namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so ending early means bad text.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // "#ff000080" gives 0xff0000 with alpha 128 / 255.
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8).WithAlpha((digits & 255) / 255.f);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

Color Lerp(Color from, Color to, float t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
