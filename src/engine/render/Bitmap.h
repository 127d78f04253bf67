#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Pixels.h"

inline namespace engine {

/// Pixels of our own, rows from the top, each 0xAARRGGBB with the colour premultiplied.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0);
    /// An opaque copy of part of a frame.
    static Bitmap CopyOf(platform::PixelView frame, platform::PixelRect area);
    /// Throws `platform::FileError` for bytes that are no PNG.
    static Bitmap DecodePng(const std::string& bytes);

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    platform::PixelView View() { return {pixels.data(), width, height, width}; }
    /// RGB when every pixel is opaque, RGBA otherwise.
    std::string EncodePng() const;
    bool operator==(const Bitmap&) const = default;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace engine
