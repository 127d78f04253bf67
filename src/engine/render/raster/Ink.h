#pragma once

#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/raster/PixelMath.h"

namespace render {

/// What an area is filled with: one colour, or a linear gradient that is fixed to the frame's pixels.
class Ink {
public:
    explicit Ink(Color color) : solid(ToPixel(color)) {}
    /// The colour or the gradient of a shape.
    Ink(const DrawItem& item, const Shape& shape);

    bool IsGradient() const { return !ramp.empty(); }
    bool IsOpaque() const { return AlphaOf(solid) == 255 && (ramp.empty() || AlphaOf(ramp.back()) == 255); }
    Pixel Solid() const { return solid; }
    /// Writes the gradient's colours over `area` to `pixels`, whose rows are `stride` apart.
    void WriteGradient(PixelRect area, Pixel* pixels, int stride) const;

private:
    Pixel solid;
    std::vector<Pixel> ramp;
    /// The place on the ramp is `start + x * stepX + y * stepY`, in fixed point so that any area gets the same values.
    std::int64_t start = 0;
    std::int64_t stepX = 0;
    std::int64_t stepY = 0;
};

}  // namespace render
