#pragma once

#include "engine/render/raster/FillMask.h"
#include "engine/render/raster/Ink.h"
#include "engine/render/raster/Raster.h"

namespace render {

/// Blends fills and rasters into a frame. Nothing is rasterised against the clip: what a pixel gets depends on its
/// place alone, which is why repainting a part of the frame gives the same pixels as repainting all of it.
class Canvas {
public:
    explicit Canvas(platform::PixelView target);

    /// The pixels that `Draw` may touch for a raster of this area.
    static PixelRect Footprint(PixelRect rasterArea, const Transform& placement);

    PixelRect Frame() const { return {0, 0, target.width, target.height}; }
    PixelRect Clip() const { return clip; }
    void SetClip(PixelRect area) { clip = area.Intersection(Frame()); }

    /// Replaces every pixel within the clip.
    void Clear(Color color);
    void FillRect(PixelRect area, const Ink& ink);
    /// Fills `area` through a mask whose pixel (`maskX`, `maskY`) lies at the area's corner.
    void Stencil(PixelRect area, const Ink& ink, const Raster& mask, int maskX, int maskY);
    /// Draws a raster multiplied by `color`. `placement` maps its plane to the frame.
    void Draw(const Raster& raster, const Transform& placement, Color color, const FillMask* fill = nullptr);

private:
    /// An image, and the pixel of the frame at which its coordinates start.
    struct Layer {
        pixman_image_t* image = nullptr;
        int x = 0;
        int y = 0;
    };

    void Overwrite(PixelRect area, Pixel pixel);
    void BlendInk(PixelRect area, const Ink& ink, Layer mask);
    void BlendRaster(PixelRect area, Layer raster, bool isMask, Color color, const FillMask* fill);
    /// Has `write` make the source, a band of rows at a time, and blends each band.
    template <class Write>
    void BlendBands(PixelRect area, Layer mask, Write write);
    static void Composite(pixman_op_t operation, PixelRect area, Layer source, Layer mask, Layer destination);
    Layer Solid(Pixel pixel);

    platform::PixelView target;
    PixmanImage frame;
    PixelRect clip;
    /// The last plain colour, since neighbours in the list often share it.
    PixmanImage solid;
    Pixel solidPixel = 0;
};

}  // namespace render
