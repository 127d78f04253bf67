#pragma once

#include <vector>

#include "engine/render/raster/Handles.h"
#include "engine/render/raster/PixelMath.h"

namespace render {

/// Pixels that cover `Area()` of some plane. Cairo draws into them, and a `Canvas` copies them to the frame.
class Raster {
public:
    /// A mask holds only coverage, one byte a pixel, and takes its colour when it is drawn.
    enum class Format { Mask, Colored };

    Raster() = default;
    /// Starts transparent.
    Raster(Format format, PixelRect area);

    PixelRect Area() const { return area; }
    bool IsMask() const { return format == Format::Mask; }
    std::size_t Bytes() const;
    pixman_image_t* Image() const { return image.get(); }

    std::uint8_t& CoverageAt(int x, int y) { return reinterpret_cast<std::uint8_t*>(words.data())[Offset(x, y)]; }
    Pixel& PixelAt(int x, int y) { return words[Offset(x, y) / sizeof(Pixel)]; }

    /// A context in the plane's coordinates. The pixels are complete once it is destroyed.
    CairoContext BeginDrawing();
    /// A copy without the transparent margins. One that holds nothing but white becomes a mask.
    Raster Compacted() const;

private:
    int BytesPerPixel() const { return IsMask() ? 1 : sizeof(Pixel); }
    std::size_t Offset(int x, int y) const {
        return static_cast<std::size_t>(y - area.y) * stride + (x - area.x) * BytesPerPixel();
    }
    PixelRect InkArea() const;
    bool IsAllWhite() const;

    Format format = Format::Mask;
    PixelRect area;
    /// Bytes from one row to the next.
    int stride = 0;
    std::vector<std::uint32_t> words;
    PixmanImage image;
};

}  // namespace render
