/*
 * Holds pixels in one block of words that pixman and Cairo both work on directly, so nothing is
 * copied between drawing and compositing. The constructor allocates the block and wraps it for
 * pixman, and BeginDrawing wraps it again for Cairo. Compacted then scans the finished words for
 * ink and copies that part into a smaller raster.
 */
#include "engine/render/raster/Raster.h"

namespace render {
namespace {

/// Neither Cairo nor pixman can address much more. What lies beyond is cut off.
constexpr int LONGEST_SIDE = 32000;
constexpr std::size_t IMAGE_RECORD_BYTES = 288;

cairo_format_t CairoFormat(Raster::Format format) {
    return format == Raster::Format::Mask ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32;
}

}  // namespace

Raster::Raster(Format format, PixelRect wanted)
    : format(format), area(wanted.Intersection({wanted.x, wanted.y, LONGEST_SIDE, LONGEST_SIDE})) {
    // An empty raster has no image, so Image() gives null.
    if (area.IsEmpty()) return;
    stride = cairo_format_stride_for_width(CairoFormat(format), area.width);
    // Cairo's strides are whole words: a mask 5 pixels wide has a stride of 8 bytes, thus 2 words
    // a row. The new words are zero, which is transparent.
    words.resize(stride / sizeof(Pixel) * area.height);
    image.reset(pixman_image_create_bits(IsMask() ? PIXMAN_a8 : PIXMAN_a8r8g8b8, area.width, area.height, words.data(),
                                         stride));
}

std::size_t Raster::Bytes() const {
    return words.size() * sizeof(Pixel) + IMAGE_RECORD_BYTES;
}

CairoContext Raster::BeginDrawing() {
    const CairoSurface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(words.data()), CairoFormat(format), area.width, area.height, stride));
    // The context keeps its own reference to the surface, whose handle ends with this method. The
    // words must outlive the context.
    CairoContext context(cairo_create(surface.get()));
    cairo_translate(context.get(), -area.x, -area.y);
    return context;
}

Raster Raster::Compacted() const {
    const PixelRect ink = InkArea();
    if (ink.IsEmpty()) return {};
    Raster compact(IsMask() || IsAllWhite() ? Format::Mask : Format::Colored, ink);
    // Copying a coloured raster into a mask keeps just its alpha.
    pixman_image_composite32(PIXMAN_OP_SRC, Image(), nullptr, compact.Image(), ink.x - area.x, ink.y - area.y, 0, 0, 0,
                             0, ink.width, ink.height);
    return compact;
}

// Looks at whole words, so a mask may keep up to three clear columns at a side.
PixelRect Raster::InkArea() const {
    const auto isInk = [](std::uint32_t word) { return word != 0; };
    const int wordsPerRow = stride / sizeof(Pixel);
    const int pixelsPerWord = sizeof(Pixel) / BytesPerPixel();
    PixelRect ink;
    for (int row = 0; row < area.height; ++row) {
        const std::uint32_t* begin = &words[static_cast<std::size_t>(row) * wordsPerRow];
        const std::uint32_t* end = begin + wordsPerRow;
        const std::uint32_t* first = std::find_if(begin, end, isInk);
        if (first == end) continue;
        while (!isInk(end[-1])) --end;
        ink = ink.Union({area.x + static_cast<int>(first - begin) * pixelsPerWord, area.y + row,
                         static_cast<int>(end - first) * pixelsPerWord, 1});
    }
    // The last word of a mask's row can reach into the padding, which is cut off here.
    return ink.Intersection(area);
}

// Premultiplied white has four equal bytes, as in 0x80808080 for an alpha of 0x80. Clear pixels
// pass too.
bool Raster::IsAllWhite() const {
    return std::ranges::all_of(words, [](Pixel pixel) { return pixel == AlphaOf(pixel) * 0x01010101u; });
}

}  // namespace render
