#pragma once

#include <vector>

#include "engine/Fwd.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Damage.h"

inline namespace engine {

/// Turns the scene into pixels. It looks only at the nodes that changed, notes which pixels they covered and cover,
/// and hands the renderer a display list of just what touches those.
class Canvas {
public:
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    /// The pictures drawn from the SVG files of `artFolder` are kept in `pictureCache`, if one is given.
    Canvas(Node& root, std::string artFolder, std::string pictureCache = {});

    void SetSurface(platform::PixelView newSurface);
    platform::PixelView Surface() const { return surface; }
    const Transform& ToPixels() const { return toPixels; }
    Renderer& GetRenderer() { return renderer; }
    void SetMarginColor(Color color);

    void RepaintAll();
    void Draw();
    /// While set, `Draw` only notes what has changed, for frames that nobody looks at.
    void DeferPainting(bool defer) { paintingDeferred = defer; }
    /// Brings the pixels up to date after frames whose painting was deferred.
    void CatchUp();
    const std::vector<platform::PixelRect>& Painted() const { return painted; }

private:
    /// What a node takes over from its parent.
    struct Inherited {
        Rect rect;
        Transform toPixels;
        platform::PixelRect clip;
        float opacity = 1;
    };

    void Refresh(Node& node, const Inherited& parent, bool parentChanged);
    void Refresh(Graphic& graphic, const Inherited& own);
    void PaintDamage();
    /// Adds the areas to those that this frame paints, with their display lists, and starts on their new pictures.
    void Note(const std::vector<platform::PixelRect>& areas);
    /// Waits for the pictures of the areas painted from `first` on, and gives the areas that earlier frames painted
    /// without a picture that is now ready, less those that this frame paints anyway, which get the picture by then.
    std::vector<platform::PixelRect> LateAreas(std::size_t first);
    void Collect(const Node& node, platform::PixelRect area, std::vector<const DrawItem*>& list);

    Node& root;
    Renderer renderer;
    platform::PixelView surface;
    Transform toPixels;
    Color marginColor = Color::Black();
    Damage damage;
    bool paintingDeferred = false;
    bool pixelsLag = false;
    /// One for each area painted, kept for their room.
    std::vector<std::vector<const DrawItem*>> displayLists;
    std::vector<platform::PixelRect> painted;
};

/// The whole pixels nearest to a rectangle given in pixels.
platform::PixelRect NearestPixels(Rect rect);

}  // namespace engine
