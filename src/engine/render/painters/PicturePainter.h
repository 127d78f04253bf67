#pragma once

#include "engine/render/painters/ArtLibrary.h"
#include "engine/render/raster/Canvas.h"
#include "engine/render/raster/LruCache.h"

namespace render {

/// Paints pictures, each rasterised once for the size at which it shows and tinted as it is drawn.
class PicturePainter {
public:
    explicit PicturePainter(ArtLibrary& art);

    void SetPixelsPerUnit(float scale);
    PixelRect Bounds(const DrawItem& item, const Picture& picture) const;
    void Paint(Canvas& canvas, const DrawItem& item, const Picture& picture);

private:
    struct CachedPicture {
        Raster raster;
        /// Held so that no other bitmap gets its address, which is the key.
        std::shared_ptr<const Bitmap> bitmap;

        std::size_t Bytes() const;
    };

    /// The item's rectangle as a raster, and where that lies in the frame.
    struct Layout {
        PixelRect area;
        float scale;
        Transform placement;
    };

    Layout LayOut(const DrawItem& item) const;
    const CacheKey& KeyOf(const Picture& picture, const Layout& layout);
    Raster Rasterize(const Picture& picture, const Layout& layout);
    void DrawSliced(cairo_t* context, const Picture& picture, const Layout& layout);

    ArtLibrary& art;
    float pixelsPerUnit = 1;
    CacheKey key;
    LruCache<CachedPicture> cache;
};

}  // namespace render
