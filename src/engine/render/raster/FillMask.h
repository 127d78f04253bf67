#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/raster/PixelMath.h"

namespace render {

/// The part of an item that its `Fill` lets show.
class FillMask {
public:
    FillMask(const DrawItem& item, Fill fill);

    /// Whether cutting the item to `Window()` is all there is to do.
    bool IsRectangular() const { return rectangular; }
    /// Nothing shows outside these pixels.
    PixelRect Window() const { return window; }
    /// How much of a pixel shows, from 0 to 1.
    float Coverage(int x, int y) const;

private:
    Fill fill;
    Rect rect;
    Transform toLocal;
    Vec2 scales;
    /// Where the hand of a radial sweep points.
    Vec2 hand;
    bool rectangular = true;
    PixelRect window;
};

}  // namespace render
