#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/raster/CacheKey.h"
#include "engine/render/raster/Raster.h"

namespace render {

/// Rasterised pictures and the sizes of SVG files, kept on the disk from one run to the next, so that a start whose
/// pictures have not changed need not open the SVG library at all. A key holds all that the pixels depend on, the
/// SVG's text among them. Each entry is a file of its own, written whole through a temporary file. A file that is
/// damaged, cut short or made for another key or format is a miss, and is replaced. Safe on any thread.
class PictureCache {
public:
    /// Caches nothing.
    PictureCache() = default;
    explicit PictureCache(std::string folder);

    bool IsOn() const { return !folder.empty(); }
    const std::string& Folder() const { return folder; }

    std::optional<Raster> FindRaster(const CacheKey& key) const;
    void StoreRaster(const CacheKey& key, const Raster& raster) const;
    std::optional<Bitmap> FindBitmap(const CacheKey& key) const;
    void StoreBitmap(const CacheKey& key, const Bitmap& bitmap) const;
    std::optional<Vec2> FindSize(const CacheKey& key) const;
    void StoreSize(const CacheKey& key, Vec2 size) const;

    /// The file that holds the entry of the key.
    std::string PathOf(const CacheKey& key) const;

    /// A hash of the bytes that stays the same from run to run and build to build.
    static std::uint64_t Hash(std::string_view bytes);

private:
    std::optional<std::string> Find(const CacheKey& key) const;
    void Store(const CacheKey& key, std::string_view content) const;

    std::string folder;
};

}  // namespace render
