#pragma once

#include <librsvg/rsvg.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/painters/PictureCache.h"
#include "engine/render/raster/Handles.h"

namespace render {

/// Finds what a sprite names. A parsed SVG is large, so only the last one is kept. What a `PictureCache` holds is
/// taken from it, and the SVG library is opened only for what it does not.
class ArtLibrary {
public:
    explicit ArtLibrary(std::string folder, PictureCache cache = {})
        : folder(std::move(folder)), cache(std::move(cache)) {}

    Vec2 NaturalSize(const Sprite& sprite);
    /// Draws the sprite stretched over `place`, whose y runs downward.
    void Draw(cairo_t* context, const Sprite& sprite, Rect place);
    /// The sprite stretched over a bitmap of this size, from the cache when it holds it.
    Bitmap Rasterize(const Sprite& sprite, int width, int height);

    const PictureCache& Cache() const { return cache; }
    /// Starts a key for the cache with what any raster of the sprite depends on: the SVG's text, its colour swaps, and
    /// the format of the cache's files. A bitmap sprite has none, since it is never cached.
    bool StartKey(CacheKey& key, const Sprite& sprite);
    /// How many SVG files this library has parsed.
    int Parsed() const { return parsed; }

private:
    RsvgHandle* Open(const Sprite& sprite);
    void DrawSvg(cairo_t* context, const Sprite& sprite, Vec2 size);
    /// The hash of the SVG's text, read once a run.
    std::uint64_t TextHash(const Sprite& sprite);
    std::string ReadText(const Sprite& sprite) const;
    std::string FileOf(const Sprite& sprite) const;
    [[noreturn]] void Fail(const Sprite& sprite, const std::string& reason) const;

    std::string folder;
    PictureCache cache;
    std::unordered_map<std::string, Vec2> naturalSizes;
    std::unordered_map<std::string, std::uint64_t> textHashes;
    Sprite openSprite;
    OwnedObject<RsvgHandle> openSvg;
    int parsed = 0;
};

}  // namespace render
