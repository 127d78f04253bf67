#pragma once

#include "engine/render/DrawItem.h"

namespace render {

/// The resolution at which a text or a picture is rasterised. It moves in steps, so a tween reuses a few rasters.
class RasterScale {
public:
    RasterScale(const DrawItem& item, float canvasPixelsPerUnit);

    /// The raster's pixels per unit.
    float Value() const { return value; }
    /// The map from the raster's pixels to the frame's. The raster's origin lies at `anchor` of the item's own space
    /// and its y runs downward. For an item that is upright at the raster's scale, this is a shift by whole pixels.
    Transform Placement(Vec2 anchor, Vec2 rasterPixelsPerUnit) const;
    /// The same for a raster made at another scale, which is stretched to fit.
    Transform Stretched(Vec2 anchor, Vec2 rasterPixelsPerUnit) const;

private:
    Transform toPixels;
    float value;
};

}  // namespace render
