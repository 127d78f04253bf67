#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawItem.h"

inline namespace engine {

/// Paints display lists, and keeps the rasterised texts and pictures that make it quick.
/// An item gives the same pixels whatever area is being painted and whatever was painted before.
class Renderer {
public:
    /// `artFolder` holds the SVG files. The pictures drawn from them are kept in `pictureCache` from one run to the
    /// next, when it is given.
    explicit Renderer(std::string artFolder, std::string pictureCache = {});
    ~Renderer();

    /// The pixels per canvas unit. What is drawn upright at this scale is copied pixel for pixel.
    void SetPixelsPerUnit(float scale);
    /// A tag such as "ja" or "zh-TW", which picks glyph forms and line-breaking rules.
    void SetLanguage(const std::string& tag);

    /// How long a frame waits for the new pictures that it shows, unless told otherwise, when it paints no more than
    /// `PICTURE_WAIT_PIXELS`, a phone's screen. One that paints more waits less in proportion, since painting takes
    /// longer: a whole window of 1080x1920 waits a quarter as long.
    static constexpr std::chrono::microseconds PICTURE_WAIT{6000};
    static constexpr double PICTURE_WAIT_PIXELS = 540.0 * 960;

    /// Rasterises new pictures on this many threads of their own, so that a frame waits for them only until `wait`
    /// after it began: what is not ready by then shows in a later frame. With none, as at first, each picture is
    /// rasterised when it is first painted.
    void SetPictureThreads(int threads, std::chrono::microseconds wait = PICTURE_WAIT);
    /// A frame has begun, whose painting comes later.
    void StartFrame() { frameStart = std::chrono::steady_clock::now(); }
    /// Starts a frame's painting, and gives the areas whose pictures have become ready since the frame before.
    std::vector<platform::PixelRect> BeginFrame();
    /// Starts on the new pictures of items that a frame is about to paint, and notes its other items.
    void Prepare(std::span<const DrawItem* const> items);
    /// Rasterises the noted texts, meshes and shape masks if any picture is on its way, then waits for the pictures as
    /// long as a frame that paints `pixels` may, and gives the areas that were painted without a picture that is now
    /// ready.
    std::vector<platform::PixelRect> AwaitPrepared(double pixels);
    /// Whether pictures are being rasterised whose areas will need painting again.
    bool IsWaiting() const;

    /// The pixels that the item may touch, within its clip.
    platform::PixelRect Bounds(const DrawItem& item);
    /// Repaints `area` with the items, back to front, over `background`.
    void Paint(platform::PixelView target, platform::PixelRect area, Color background,
               std::span<const DrawItem* const> items);

    /// The room, in canvas units, that the text wants when it may be `maxWidth` wide. It fits a rectangle of that size.
    /// A text that does not wrap, or a word that is too long, can want more than `maxWidth`.
    Vec2 Measure(const Label& label, float maxWidth);
    /// Whether the text is cut off in, or leaves, a rectangle of this size even after shrinking.
    bool Overflows(const Label& label, Vec2 size);
    /// Whether some character of the text is in no installed font.
    bool HasMissingGlyphs(const Label& label);
    bool HasFontFamily(const std::string& family);
    /// Starts loading ahead what the first showing of these texts would load, such as the fonts of their scripts, in
    /// place of what was still to be loaded for others. They are texts of the language of `tag`, or of the current
    /// one when none is given.
    /// The `labels`, texts of that language that do not wrap, are then measured ahead.
    void WarmUpFonts(std::vector<std::string> samples, std::string tag = {}, std::vector<Label> labels = {});
    /// Loads the next parts of that, for about `budget`. False once nothing is left.
    bool ContinueWarmUp(std::chrono::microseconds budget);

    /// A missing or malformed picture throws `platform::FatalError`, here and when it is painted.
    Vec2 NaturalSize(const Sprite& sprite);
    Bitmap Rasterize(const Sprite& sprite, int width, int height);
    /// The folder given for the pictures kept, or none.
    const std::string& PictureCache() const;
    /// How many SVG files this renderer has parsed on the caller's thread: none for pictures that the cache holds.
    int SvgFilesParsed() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    std::chrono::steady_clock::time_point frameStart;
};

}  // namespace engine
