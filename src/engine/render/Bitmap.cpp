/*
 * Copies parts of frames into bitmaps and moves bitmaps to and from PNG. Cairo does the PNG work,
 * reading and writing memory through the two stream callbacks, and its failures are thrown as
 * `platform::FileError`.
 */
#include "engine/render/Bitmap.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/render/raster/BitmapSurface.h"
#include "engine/render/raster/PixelMath.h"
#include "platform/Errors.h"

inline namespace engine {
namespace {

cairo_status_t ReadBytes(void* source, unsigned char* bytes, unsigned length) {
    auto& rest = *static_cast<std::string_view*>(source);
    // Cairo wants exactly `length` bytes, so a shorter rest means a truncated file. Otherwise the
    // view moves past what was copied, ready for the next call.
    if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(bytes), length));
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t WriteBytes(void* destination, const unsigned char* bytes, unsigned length) {
    static_cast<std::string*>(destination)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Negative sizes become 0. `pixels` is declared last, so it can be sized by the clamped members,
// not the parameters.
Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

Bitmap Bitmap::CopyOf(platform::PixelView frame, platform::PixelRect area) {
    // Cutting the area to the frame keeps the rows below from reading outside it; the copy may
    // thus be smaller than asked.
    area = area.Intersection({0, 0, frame.width, frame.height});
    Bitmap copy(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        // Rows lie `stride` pixels apart, which may be more than the frame's width.
        const std::uint32_t* row = frame.pixels + (area.y + y) * frame.stride + area.x;
        std::transform(row, row + area.width, &copy.At(0, y),
                       [](std::uint32_t pixel) { return pixel | render::OPAQUE_BLACK; });
    }
    return copy;
}

Bitmap Bitmap::DecodePng(const std::string& bytes) {
    std::string_view rest = bytes;
    const render::CairoSurface decoded(cairo_image_surface_create_from_png_stream(ReadBytes, &rest));
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) {
        throw platform::FileError("The picture is not a PNG, or is damaged.");
    }
    Bitmap bitmap(cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get()));
    // Painting lets Cairo convert whatever pixel format the PNG was decoded to. The bitmap starts
    // out transparent, so nothing mixes with the picture. The context holds its own reference to
    // the surface, which may go at the end of this line.
    const render::CairoContext context(cairo_create(render::SurfaceOver(bitmap).get()));
    cairo_set_source_surface(context.get(), decoded.get(), 0, 0);
    cairo_paint(context.get());
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // One pixel with alpha 254 is enough to keep the alpha channel.
    const bool opaque = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return render::AlphaOf(pixel) == 255; });
    const render::CairoSurface surface = render::SurfaceOver(*this, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
    std::string bytes;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), WriteBytes, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw platform::FileError(
            fmt::format("Cannot make a PNG of {}x{} pixels: {}.", width, height, cairo_status_to_string(status)));
    }
    return bytes;
}

}  // namespace engine
