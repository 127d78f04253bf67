#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "platform/Pixels.h"

namespace render {

using platform::PixelRect;

/// 0xAARRGGBB, the colour premultiplied.
using Pixel = std::uint32_t;

inline constexpr Pixel OPAQUE_BLACK = 0xff000000;

/// Rounds down, and keeps far-off coordinates within what an `int` can add up.
inline int Floor(float coordinate) {
    constexpr float FARTHEST = 1e7f;
    return static_cast<int>(std::floor(coordinate > -FARTHEST ? std::min(coordinate, FARTHEST) : -FARTHEST));
}

inline int Ceil(float coordinate) {
    return -Floor(-coordinate);
}

/// The nearest pixel edge. Exact halves are common, so the tie is moved to where rounding errors do not decide it.
inline int Snap(float coordinate) {
    constexpr float TIE = 0.513f;
    return Floor(coordinate + TIE);
}

/// Each edge goes to the nearest pixel edge, and at least one pixel stays between them.
inline PixelRect Snap(Rect rect) {
    PixelRect snapped{Snap(rect.min.x), Snap(rect.min.y)};
    snapped.width = Snap(rect.Max().x) - snapped.x;
    snapped.height = Snap(rect.Max().y) - snapped.y;
    if (snapped.width < 1) snapped = {Floor(rect.Center().x), snapped.y, 1, snapped.height};
    if (snapped.height < 1) snapped = {snapped.x, Floor(rect.Center().y), snapped.width, 1};
    return snapped;
}

inline PixelRect Enclosing(Rect rect) {
    const int left = Floor(rect.min.x);
    const int top = Floor(rect.min.y);
    return {left, top, Ceil(rect.Max().x) - left, Ceil(rect.Max().y) - top};
}

inline Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

inline Vec2 PixelCenter(int x, int y) {
    return ToVec2(x, y) + Vec2{0.5f, 0.5f};
}

inline Rect ToRect(PixelRect rect) {
    return {ToVec2(rect.x, rect.y), ToVec2(rect.width, rect.height)};
}

inline PixelRect Grown(PixelRect rect, int margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

inline Rect Grown(Rect rect, Vec2 margin) {
    return {rect.min - margin, rect.size + margin * 2};
}

inline bool Contains(PixelRect outer, PixelRect inner) {
    return outer.Intersection(inner) == inner;
}

/// The pixels per unit along each of the item's own axes.
inline Vec2 AxisScales(const Transform& toPixels) {
    return {toPixels.xAxis.Length(), toPixels.yAxis.Length()};
}

/// Not turned, though perhaps mirrored.
inline bool IsAxisAligned(const Transform& toPixels) {
    constexpr float TOLERANCE = 1e-5f;
    return std::abs(toPixels.xAxis.y) < TOLERANCE && std::abs(toPixels.yAxis.x) < TOLERANCE;
}

inline bool NearlyEqual(float scale, float other) {
    constexpr float TOLERANCE = 2e-4f;
    return std::abs(scale - other) <= TOLERANCE * std::abs(other);
}

inline std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(share > 0 ? std::min(share, 1.f) * 255 + 0.5f : 0);
}

inline std::uint8_t AlphaOf(Pixel pixel) {
    return static_cast<std::uint8_t>(pixel >> 24);
}

inline Pixel PackChannels(float alpha, float red, float green, float blue) {
    return Pixel{ToByte(alpha)} << 24 | ToByte(red) << 16 | ToByte(green) << 8 | ToByte(blue);
}

inline Pixel ToPixel(Color color) {
    const float alpha = Clamp01(color.a);
    return PackChannels(alpha, Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha);
}

inline Color Faded(Color color, float opacity) {
    return color.WithAlpha(color.a * opacity);
}

}  // namespace render
