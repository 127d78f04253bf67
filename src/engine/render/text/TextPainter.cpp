/*
 * Turns labels into masks, one for each colour, and draws them on a canvas. `Paint` and `Prepare`
 * share `RasterizedFor`, which keeps the masks under a key made of the label, the box's size and
 * the scale; place, the item's colour and opacity are applied only when drawing. `Measure` and
 * `MeasureAhead` share a second cache, in canvas units, so a new scale leaves it alone.
 */
#include "engine/render/text/TextPainter.h"

#include "engine/render/raster/RasterScale.h"
#include "engine/render/text/TextLayout.h"

namespace render {
namespace {

constexpr std::size_t MEASUREMENT_BUDGET = 256 * KILOBYTE;
/// Snapping to whole pixels and filtering move ink by no more than this.
constexpr int PIXEL_MARGIN = 1;
/// In pixels: how far the straight pieces of a drawn curve may stray from it.
constexpr double CURVE_TOLERANCE = 0.03;

std::size_t TextBudget(float pixelsPerUnit) {
    constexpr std::size_t LEAST = 2 * MEGABYTE;
    constexpr std::size_t AT_ONE_PIXEL_PER_UNIT = 4 * MEGABYTE;
    // Masks grow with the square of the scale: 2 pixels per unit give 16 megabytes, while 0.5
    // would give 1 and is raised to 2.
    return std::max(LEAST, static_cast<std::size_t>(AT_ONE_PIXEL_PER_UNIT * pixelsPerUnit * pixelsPerUnit));
}

PixelRect AreaOf(const cairo_path_t& path) {
    PixelRect area;
    for (int index = 0; index < path.num_data; index += path.data[index].header.length) {
        // A move alone inks nothing, and cairo's copied paths have one after each closed figure.
        if (path.data[index].header.type == CAIRO_PATH_MOVE_TO) continue;
        for (int offset = 1; offset < path.data[index].header.length; ++offset) {
            const auto point = path.data[index + offset].point;
            // Control points count too: a curve stays within their hull, so the area holds it. The
            // point (2.3, -0.4) adds the pixel (2, -1).
            area = area.Union({Floor(static_cast<float>(point.x)), Floor(static_cast<float>(point.y)), 1, 1});
        }
    }
    return area;
}

Raster MakeMask(const cairo_path_t& path) {
    Raster mask(Raster::Format::Mask, AreaOf(path));
    const CairoContext context = mask.BeginDrawing();
    cairo_set_tolerance(context.get(), CURVE_TOLERANCE);
    cairo_append_path(context.get(), &path);
    cairo_fill(context.get());
    return mask;
}

}  // namespace

TextPainter::TextPainter(Fonts& fonts)
    : fonts(fonts), texts(TextBudget(pixelsPerUnit)), measurements(MEASUREMENT_BUDGET) {}

void TextPainter::SetPixelsPerUnit(float scale) {
    if (scale == pixelsPerUnit) return;
    pixelsPerUnit = scale;
    texts.Reset(TextBudget(scale));
}

Vec2 TextPainter::Measure(const Label& label, float maxWidth) {
    // All widths that set no limit become one key, the same that `MeasureAhead` uses.
    if (!label.style.wrap || maxWidth <= 0) maxWidth = INFINITY;
    const Measurement& measured = measurements.Get(KeyOf(label).Add(maxWidth), [&] {
        TextLayout layout(fonts, label);
        layout.WrapTo(maxWidth);
        return Measurement{layout.Size()};
    });
    return measured.size;
}

void TextPainter::MeasureAhead(const Label& label, const std::string& tag) {
    if (label.style.wrap) return;
    // The tag takes the place of the fonts' language in the key, so `Measure` can find this entry
    // once that language is `tag`.
    measurements.Get(KeyOf(label, &tag).Add(INFINITY), [&] {
        TextLayout layout(fonts, label, tag);
        layout.WrapTo(INFINITY);
        return Measurement{layout.Size()};
    });
}

PixelRect TextPainter::Bounds(const DrawItem& item, const Label& label) {
    if (label.text.empty() || label.style.size <= 0) return {};
    const bool hasSizeTags = label.text.find("<size=") != std::string::npos;
    // The tags are parsed only when one of them can change the size.
    const float em = hasSizeTags ? RichText(label).LargestSize() : label.style.size;
    const Rect reach = Grown(item.rect, TextLayout::Overhang(em, item.rect.size));
    return Grown(Enclosing(item.toPixels.Apply(reach)), PIXEL_MARGIN);
}

void TextPainter::Prepare(const DrawItem& item, const Label& label) {
    RasterizedFor(item, label, RasterScale(item, pixelsPerUnit));
}

void TextPainter::Paint(Canvas& canvas, const DrawItem& item, const Label& label) {
    const RasterScale scale(item, pixelsPerUnit);
    const RasterizedText& text = RasterizedFor(item, label, scale);
    // The item's y points up while the baseline counts down from the top: a top at 100 and a
    // baseline of 27 give 73.
    const Vec2 anchor{item.rect.min.x, item.rect.Max().y - text.baseline};
    const Transform placement = scale.Placement(anchor, {scale.Value(), scale.Value()});
    for (const Layer& layer : text.layers) {
        canvas.Draw(layer.mask, placement, Faded(layer.color.value_or(item.color), item.opacity));
    }
}

const TextPainter::RasterizedText& TextPainter::RasterizedFor(const DrawItem& item, const Label& label,
                                                              const RasterScale& scale) {
    return texts.Get(KeyOf(label).Add(item.rect.size, scale.Value()),
                     [&] { return Rasterize(label, item.rect.size, scale.Value()); });
}

CacheKey& TextPainter::KeyOf(const Label& label, const std::string* tag) {
    const TextStyle& style = label.style;
    // Every call rewrites the one shared `key`, so a result must be used before the next call.
    key.Restart().Add(style.size, style.minScale, style.align, style.vAlign, style.bold, style.wrap,
                      style.tightFigures);
    return key.AddText(label.text).AddText(style.family).AddText(tag ? *tag : fonts.Language());
}

TextPainter::RasterizedText TextPainter::Rasterize(const Label& label, Vec2 box, float scale) {
    TextLayout layout(fonts, label);
    // This must come first, as it settles the lines and `shrink`. Its result is not needed: a text
    // that is cut or sticks out is drawn all the same.
    layout.FitInto(box);
    RasterizedText text{layout.FirstBaseline(box)};
    for (const TextLayout::Outline& outline : layout.Outlines(box.x, scale)) {
        text.layers.push_back({outline.color, MakeMask(*outline.path)});
    }
    return text;
}

std::size_t TextPainter::RasterizedText::Bytes() const {
    std::size_t bytes = 0;
    for (const Layer& layer : layers) bytes += sizeof(Layer) + layer.mask.Bytes();
    return bytes;
}

}  // namespace render
