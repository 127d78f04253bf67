#pragma once

#include <memory>
#include <string>
#include <vector>

inline namespace engine {

struct Bitmap;

/// Names a picture. It costs nothing until it is drawn.
struct Sprite {
    /// Replaces one colour text of the SVG, such as "#e5484d", by another.
    struct ColorSwap {
        std::string from;
        std::string to;
        bool operator==(const ColorSwap&) const = default;
    };

    Sprite() = default;
    /// An SVG by its path under assets/art without the extension, such as "icons/back".
    Sprite(std::string path, std::vector<ColorSwap> swaps = {}) : path(std::move(path)), swaps(std::move(swaps)) {}
    Sprite(const char* path) : path(path) {}
    explicit Sprite(std::shared_ptr<const Bitmap> bitmap) : bitmap(std::move(bitmap)) {}

    explicit operator bool() const { return !path.empty() || bitmap; }
    bool operator==(const Sprite&) const = default;

    std::string path;
    std::vector<ColorSwap> swaps;
    std::shared_ptr<const Bitmap> bitmap;
};

}  // namespace engine
