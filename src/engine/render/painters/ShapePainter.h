#pragma once

#include "engine/render/raster/Canvas.h"
#include "engine/render/raster/LruCache.h"

namespace render {

/// Paints shapes. An upright one is plain fills and pieces of a small cached mask; any other is worked out per pixel.
class ShapePainter {
public:
    ShapePainter();

    static PixelRect Bounds(const DrawItem& item, const Shape& shape);
    /// Whether nothing beneath the shape shows anywhere in `area`.
    static bool Hides(const DrawItem& item, const Shape& shape, PixelRect area);
    void Paint(Canvas& canvas, const DrawItem& item, const Shape& shape);

private:
    /// `shape` is measured in pixels. False, with nothing painted, when the corners are too large to keep.
    bool PaintFromSlices(Canvas& canvas, PixelRect box, const Shape& shape, const Ink& ink);

    CacheKey key;
    LruCache<Raster> masks;
};

}  // namespace render
