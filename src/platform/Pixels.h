/*
 * Rectangles of whole pixels with the arithmetic for combining them, and a view of pixels that it
 * does not own. A rectangle ends before Right and Bottom, so neighbours that merely touch do not
 * overlap.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

/// Whole pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The first column outside: x = 2 and width = 3 cover columns 2 to 4, and this gives 5.
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    int Area() const { return width * height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Overlaps(PixelRect other) const { return !Intersection(other).IsEmpty(); }

    PixelRect Intersection(PixelRect other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const PixelRect shared{left, top, std::min(Right(), other.Right()) - left,
                               std::min(Bottom(), other.Bottom()) - top};
        // {0, 0, 4, 4} and {6, 0, 2, 2} give a width of 4 - 6 = -2. Such results become the
        // default rectangle, so empty intersections compare equal.
        return shared.IsEmpty() ? PixelRect{} : shared;
    }

    PixelRect Union(PixelRect other) const {
        // An empty rectangle is passed over, or a default one would stretch the union to the
        // origin.
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
    }

    bool operator==(const PixelRect&) const = default;
};

/// Somebody else's pixels, each 0x00RRGGBB.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    /// Pixels from one row to the next.
    int stride = 0;
};

}  // namespace platform
