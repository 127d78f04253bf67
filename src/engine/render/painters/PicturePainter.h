#pragma once

#include <chrono>
#include <memory>
#include <unordered_map>

#include "engine/render/painters/ArtLibrary.h"
#include "engine/render/raster/Canvas.h"
#include "engine/render/raster/LruCache.h"

namespace render {

class PictureWorkers;

/// Paints pictures, each rasterised once for the size at which it shows and tinted as it is drawn.
///
/// With workers, a frame hands its new pictures to them and waits a little; what is not ready by then shows at the
/// last size it was ready at, or not at all, and the areas that it should cover are handed back once it is ready.
/// A request for a size that is no longer wanted, as while a popup zooms, is dropped if it has not begun.
class PicturePainter {
public:
    explicit PicturePainter(ArtLibrary& art);
    ~PicturePainter();

    void SetPixelsPerUnit(float scale);
    /// Rasterises on `threads` threads from now on, or on the caller's with none. Forgets every raster.
    void SetWorkers(const std::string& artFolder, const PictureCache& kept, int threads);
    PixelRect Bounds(const DrawItem& item, const Picture& picture) const;

    /// Starts a frame, and gives the areas whose pictures have become ready since the frame before.
    std::vector<PixelRect> BeginFrame();
    /// Has the workers start on a picture that this frame will paint. Whether it was new.
    bool Prepare(const DrawItem& item, const Picture& picture);
    /// Waits until the prepared pictures are ready, or until `deadline`. The areas that earlier frames painted
    /// without the pictures that are now ready are added to `repaint`.
    void AwaitPrepared(std::chrono::steady_clock::time_point deadline, std::vector<PixelRect>& repaint);
    void Paint(Canvas& canvas, const DrawItem& item, const Picture& picture);
    /// Whether the workers have pictures to finish, whose areas will then need painting again.
    bool IsWaiting() const;

private:
    struct CachedPicture {
        Raster raster;
        /// Held so that no other bitmap gets its address, which is the key.
        std::shared_ptr<const Bitmap> bitmap;
        /// The raster's pixels per unit of the item, along each axis.
        Vec2 density;

        std::size_t Bytes() const;
    };

    /// The item's rectangle as a raster, and where that lies in the frame.
    struct Layout {
        PixelRect area;
        float scale;
        Transform placement;
        Vec2 density;
    };

    /// A picture that the workers are rasterising.
    struct Pending {
        /// Names the picture at the item's size, whatever the raster's scale.
        std::string likeness;
        std::shared_ptr<const Bitmap> bitmap;
        Vec2 density;
        /// What was painted without it.
        std::vector<PixelRect> areas;
    };

    /// The last raster made of a picture at some scale, which stands in while one at another scale is made.
    struct Likeness {
        std::string key;

        std::size_t Bytes() const { return key.size(); }
    };

    Layout LayOut(const DrawItem& item) const;
    /// Spells out the picture at the item's size, and then, when `layout` is given, the raster's own size.
    const CacheKey& KeyOf(const DrawItem& item, const Picture& picture, const Layout* layout);
    /// Queues the picture, and notes the area if one is given. Returns the pending record.
    Pending& Request(const DrawItem& item, const Picture& picture, const Layout& layout);
    void Store(std::string key, Raster raster, std::shared_ptr<const Bitmap> bitmap, Vec2 density,
               const std::string& likeness);
    const CachedPicture* StandIn(const DrawItem& item, const Picture& picture);

    ArtLibrary& art;
    float pixelsPerUnit = 1;
    CacheKey key;
    LruCache<CachedPicture> cache;
    LruCache<Likeness> likenesses;
    std::unique_ptr<PictureWorkers> workers;
    std::unordered_map<std::string, Pending> pending;
    /// The last request for each likeness that is pending.
    std::unordered_map<std::string, std::string> latest;
    std::vector<PixelRect> ready;
};

/// The picture drawn into a raster of the layout's area at its scale, from the art given, or else from its cache.
Raster RasterizePicture(ArtLibrary& art, const Picture& picture, PixelRect area, float scale);

}  // namespace render
