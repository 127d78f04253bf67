#pragma once

#include <librsvg/rsvg.h>

#include <string>
#include <unordered_map>

#include "engine/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/raster/Handles.h"

namespace render {

/// Finds what a sprite names. A parsed SVG is large, so only the last one is kept.
class ArtLibrary {
public:
    explicit ArtLibrary(std::string folder) : folder(std::move(folder)) {}

    Vec2 NaturalSize(const Sprite& sprite);
    /// Draws the sprite stretched over `place`, whose y runs downward.
    void Draw(cairo_t* context, const Sprite& sprite, Rect place);

private:
    RsvgHandle* Open(const Sprite& sprite);
    void DrawSvg(cairo_t* context, const Sprite& sprite, Vec2 size);
    std::string FileOf(const Sprite& sprite) const;
    [[noreturn]] void Fail(const Sprite& sprite, const std::string& reason) const;

    std::string folder;
    std::unordered_map<std::string, Vec2> naturalSizes;
    Sprite openSprite;
    OwnedObject<RsvgHandle> openSvg;
};

}  // namespace render
