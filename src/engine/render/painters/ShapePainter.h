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
    /// Makes the mask that painting the shape would make, if it is one that is kept.
    void Prepare(const DrawItem& item, const Shape& shape);
    void Paint(Canvas& canvas, const DrawItem& item, const Shape& shape);

private:
    /// `shape` is measured in pixels. False, with nothing painted, when the corners are too large to keep.
    bool PaintFromSlices(Canvas& canvas, PixelRect box, const Shape& shape, const Ink& ink);
    /// The corners and a tile of each edge of a shape measured in pixels, which fills `outer`. None when the corners
    /// are too large to keep.
    const Raster* SliceMask(PixelRect outer, const Shape& shape);

    CacheKey key;
    LruCache<Raster> masks;
};

}  // namespace render
