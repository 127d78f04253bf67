#pragma once

#include "engine/render/raster/Canvas.h"
#include "engine/render/raster/LruCache.h"
#include "engine/render/text/Fonts.h"

namespace render {

class RasterScale;

/// Measures and paints labels. Each is rasterised once to masks, so a new colour, opacity or place costs no layout.
class TextPainter {
public:
    explicit TextPainter(Fonts& fonts);

    void SetPixelsPerUnit(float scale);
    Vec2 Measure(const Label& label, float maxWidth);
    /// Measures ahead a label that does not wrap, for when the language of `tag` is the fonts' own.
    void MeasureAhead(const Label& label, const std::string& tag);
    static PixelRect Bounds(const DrawItem& item, const Label& label);
    /// Rasterises the text for the item now, as painting it would.
    void Prepare(const DrawItem& item, const Label& label);
    void Paint(Canvas& canvas, const DrawItem& item, const Label& label);

private:
    /// All that has one colour. No colour stands for the item's.
    struct Layer {
        std::optional<Color> color;
        Raster mask;
    };

    struct RasterizedText {
        /// From the top of the box down to the first baseline, on which the masks have their origin.
        float baseline = 0;
        std::vector<Layer> layers;

        std::size_t Bytes() const;
    };

    struct Measurement {
        Vec2 size;

        std::size_t Bytes() const { return 0; }
    };

    const RasterizedText& RasterizedFor(const DrawItem& item, const Label& label, const RasterScale& scale);
    CacheKey& KeyOf(const Label& label, const std::string* tag = nullptr);
    RasterizedText Rasterize(const Label& label, Vec2 box, float scale);

    Fonts& fonts;
    float pixelsPerUnit = 1;
    CacheKey key;
    LruCache<RasterizedText> texts;
    LruCache<Measurement> measurements;
};

}  // namespace render
