/*
 * Turns a pixel's signed distance from a rounded outline, negative inside, into a share from 0 to
 * 1. `Coverage` finds that distance and the size of a pixel across the edge, `EdgeCoverage`
 * softens the edge, and `DashCoverage` cuts the result into dashes by the way travelled along the
 * outline. Symmetry lets one quarter stand for all four.
 */
#include "engine/render/painters/RoundedBox.h"

#include "engine/render/raster/PixelMath.h"

namespace render {
namespace {

/// The share of a dashed line that is drawn.
constexpr float DASH_SHARE = 0.6f;

}  // namespace

// The dashes and the gaps between them fill the line exactly: 100 long with 10 wanted gives 6.4,
// so 6 dashes, a period of 100 / 5.6 = 17.9 and a length of 10.7. Each value is worked out from
// the one before, so the members must stay declared in this order.
Dashes::Dashes(float lineLength, float wantedLength)
    : count(std::max(1, Snap(lineLength * DASH_SHARE / wantedLength + 1 - DASH_SHARE))),
      period(lineLength / (count - 1 + DASH_SHARE)),
      length(period * DASH_SHARE) {}

RoundedBox::RoundedBox(const Shape& shape, Vec2 size, Vec2 scales)
    : half(size / 2),
      pixelSize{1 / scales.x, 1 / scales.y},
      radius(RadiusOf(shape, size)),
      stroke(shape.stroke),
      blur(shape.blur),
      dash(shape.dash) {}

// Limiting a radius twice changes nothing, so one that `InPixels` has already limited passes
// through the constructor unchanged.
float RoundedBox::RadiusOf(const Shape& shape, Vec2 size) {
    return std::min({std::max({shape.radius, shape.blur, 0.f}), size.x / 2, size.y / 2});
}

float RoundedBox::Coverage(Vec2 offset) const {
    const Vec2 pastCorner = Vec2{std::abs(offset.x), std::abs(offset.y)} - half + Vec2{radius, radius};
    float distance = std::max(pastCorner.x, pastCorner.y) - radius;
    float unitsPerPixel = pastCorner.x > pastCorner.y ? pixelSize.x : pixelSize.y;
    // Only here is the corner the nearest part of the edge. With half {50, 20} and radius 10,
    // offset {48, 18} gives {8, 8}, which lies 11.3 - 10 = 1.3 outside.
    if (pastCorner.x > 0 && pastCorner.y > 0) {
        const float length = pastCorner.Length();
        distance = length - radius;
        if (pixelSize.x != pixelSize.y) unitsPerPixel = (pastCorner * pixelSize).Length() / length;
    }

    float coverage = EdgeCoverage(distance, unitsPerPixel);
    // The line lies inside the edge, so the same shape, shrunk by the stroke, is taken away.
    if (stroke > 0) coverage -= EdgeCoverage(distance + stroke, unitsPerPixel);
    if (dash > 0 && coverage > 0) coverage *= DashCoverage(offset, unitsPerPixel);
    return coverage;
}

float RoundedBox::EdgeCoverage(float distance, float unitsPerPixel) const {
    // Also keeps a blur of 0 out of the division below.
    if (2 * blur <= unitsPerPixel) return Clamp01(0.5f - distance / unitsPerPixel);
    const float share = Clamp01(0.5f - distance / (2 * blur));
    return share * share * (3 - 2 * share);
}

float RoundedBox::DashCoverage(Vec2 offset, float unitsPerPixel) const {
    const auto coverage = [unitsPerPixel](float fromDashMiddle, float period) {
        return Clamp01(0.5f +
                       (period * DASH_SHARE / 2 - std::abs(std::remainder(fromDashMiddle, period))) / unitsPerPixel);
    };
    if (stroke <= 0) {
        const Dashes dashes(2 * std::max(half.x, half.y), dash);
        const float fromStart = half.x >= half.y ? offset.x + half.x : offset.y + half.y;
        return coverage(fromStart - dashes.length / 2, dashes.period);
    }
    // Each quarter of the outline holds a whole number of periods, so the four mirror images join up.
    const float quarter = WayAlongOutline({half.x, 0});
    // A dash is centred on both ends of the quarter, so mirroring it completes that dash.
    const float period = quarter / std::max(1, Snap(quarter * DASH_SHARE / dash));
    return coverage(WayAlongOutline({std::abs(offset.x), std::abs(offset.y)}), period);
}

float RoundedBox::WayAlongOutline(Vec2 point) const {
    const Vec2 straight = half - Vec2{radius, radius};
    const Vec2 pastCorner = point - straight;
    // The angle is 0 at the top and a quarter turn at the side, so the arc joins both straight
    // parts without a jump.
    if (pastCorner.x > 0 && pastCorner.y > 0) return straight.x + radius * std::atan2(pastCorner.x, pastCorner.y);
    if (pastCorner.y > pastCorner.x) return point.x;
    return straight.x + radius * PI / 2 - pastCorner.y;
}

}  // namespace render
