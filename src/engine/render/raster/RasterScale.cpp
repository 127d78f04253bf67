#include "engine/render/raster/RasterScale.h"

#include <array>

#include "engine/render/raster/PixelMath.h"

namespace render {
namespace {

/// Multiples of the canvas's scale. None is more than twice the one before, which is as far as a bilinear filter
/// shrinks without aliasing.
constexpr std::array STEPS{0.125f, 0.25f, 0.5f, 1.f, 1.5f, 2.f, 3.f, 4.f, 6.f, 8.f};
/// Whole panels rest at these to fit a screen, so each gets rasters of its own, which are not filtered.
constexpr std::array RESTING_SCALES{0.8f, 0.85f, 0.9f};
/// A raster is magnified this far before the next step is taken, which covers the overshoot of a bounce.
constexpr float MOST_MAGNIFICATION = 1.12f;
/// A turned raster is filtered at every pixel, and stays sharp only if it is finer than the frame.
constexpr float TURNED_OVERSAMPLING = 1.3f;
/// No step above the canvas's scale makes a raster larger than this.
constexpr float MOST_PIXELS = 1e6f;

float ChooseScale(const DrawItem& item, float canvasPixelsPerUnit) {
    const Vec2 scales = AxisScales(item.toPixels);
    for (const float resting : RESTING_SCALES) {
        if (NearlyEqual(scales.x, resting * canvasPixelsPerUnit)) return resting * canvasPixelsPerUnit;
    }
    const float oversampling = IsAxisAligned(item.toPixels) ? 1 : TURNED_OVERSAMPLING;
    const float wanted = std::max(scales.x, scales.y) * oversampling / MOST_MAGNIFICATION;
    float chosen = 0;
    for (const float step : STEPS) {
        const float scale = step * canvasPixelsPerUnit;
        if (step > 1 && item.rect.size.x * item.rect.size.y * scale * scale > MOST_PIXELS) break;
        chosen = scale;
        if (chosen >= wanted) break;
    }
    return chosen;
}

}  // namespace

RasterScale::RasterScale(const DrawItem& item, float canvasPixelsPerUnit)
    : toPixels(item.toPixels), value(ChooseScale(item, canvasPixelsPerUnit)) {}

Transform RasterScale::Placement(Vec2 anchor, Vec2 rasterPixelsPerUnit) const {
    const Vec2 origin = toPixels.Apply(anchor);
    if (IsAxisAligned(toPixels) && NearlyEqual(toPixels.xAxis.x, value) && NearlyEqual(-toPixels.yAxis.y, value)) {
        return {.origin = ToVec2(Snap(origin.x), Snap(origin.y))};
    }
    return Stretched(anchor, rasterPixelsPerUnit);
}

Transform RasterScale::Stretched(Vec2 anchor, Vec2 rasterPixelsPerUnit) const {
    return {toPixels.xAxis / rasterPixelsPerUnit.x, -toPixels.yAxis / rasterPixelsPerUnit.y, toPixels.Apply(anchor)};
}

}  // namespace render
