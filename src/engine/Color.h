#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace engine {

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// "rrggbbaa", as a colour tag takes it.
    std::string ToHex() const;
    bool operator==(const Color&) const = default;
};

/// `t` is clamped to 0 to 1.
Color Lerp(Color from, Color to, float t);

}  // namespace engine
