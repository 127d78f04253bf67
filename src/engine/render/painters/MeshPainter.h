#pragma once

#include "engine/render/raster/Canvas.h"
#include "engine/render/raster/LruCache.h"

namespace render {

/// Paints meshes from a cached mask for each path, so that repainting a corner of a large one costs little.
class MeshPainter {
public:
    MeshPainter();

    static PixelRect Bounds(const DrawItem& item, const std::shared_ptr<const Mesh>& mesh);
    /// Rasterises the mesh for the item now, as painting it would.
    void Prepare(const DrawItem& item, const std::shared_ptr<const Mesh>& mesh);
    void Paint(Canvas& canvas, const DrawItem& item, const std::shared_ptr<const Mesh>& mesh);

private:
    struct MeshMasks {
        /// Held so that no other mesh gets its address, which is the key.
        std::shared_ptr<const Mesh> mesh;
        std::vector<Raster> masks;

        std::size_t Bytes() const;
    };

    /// Within the item's clip, which lies within the frame.
    const MeshMasks& MasksFor(const DrawItem& item, const std::shared_ptr<const Mesh>& mesh);

    CacheKey key;
    LruCache<MeshMasks> cache;
};

}  // namespace render
