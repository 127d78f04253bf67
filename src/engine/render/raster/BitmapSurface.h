#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/raster/Handles.h"

namespace render {

/// A surface on the bitmap's own pixels. Cairo has no read-only surfaces: draw into this one only if the bitmap is
/// yours.
inline CairoSurface SurfaceOver(const Bitmap& bitmap, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return CairoSurface(cairo_image_surface_create_for_data(bytes, format, bitmap.width, bitmap.height,
                                                            bitmap.width * sizeof(std::uint32_t)));
}

}  // namespace render
