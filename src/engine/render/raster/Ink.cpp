#include "engine/render/raster/Ink.h"

namespace render {
namespace {

constexpr int RAMP_LENGTH = 256;
constexpr int FRACTION_BITS = 16;

/// Blends premultiplied colours, so that a fade to a clear colour takes on none of its hue.
std::vector<Pixel> MakeRamp(Color from, Color to) {
    std::vector<Pixel> ramp(RAMP_LENGTH);
    for (int index = 0; index < RAMP_LENGTH; ++index) {
        const float share = index / (RAMP_LENGTH - 1.f);
        const auto blend = [&](float first, float last) { return Lerp(first * from.a, last * to.a, share); };
        ramp[index] = PackChannels(blend(1, 1), blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b));
    }
    return ramp;
}

std::int64_t ToRampPlace(float share) {
    constexpr float FARTHEST = 1e4f;
    return std::llround(std::clamp(share, -FARTHEST, FARTHEST) * (RAMP_LENGTH << FRACTION_BITS));
}

}  // namespace

Ink::Ink(const DrawItem& item, const Shape& shape) : Ink(Faded(item.color, item.opacity)) {
    if (!shape.gradientTo) return;
    const Vec2 direction = shape.gradientDirection;
    const float length = std::abs(direction.x) * item.rect.size.x + std::abs(direction.y) * item.rect.size.y;
    if (length <= 0) return;

    const auto shareOf = [&](Vec2 offset) { return (offset.x * direction.x + offset.y * direction.y) / length; };
    const Transform toLocal = item.toPixels.Inverse();
    ramp = MakeRamp(Faded(item.color, item.opacity), Faded(*shape.gradientTo, item.opacity));
    start = ToRampPlace(0.5f + shareOf(toLocal.Apply(PixelCenter(0, 0)) - item.rect.Center()));
    stepX = ToRampPlace(shareOf(toLocal.xAxis));
    stepY = ToRampPlace(shareOf(toLocal.yAxis));
}

void Ink::WriteGradient(PixelRect area, Pixel* pixels, int stride) const {
    const auto colorAt = [colors = ramp.data()](std::int64_t place) {
        return colors[std::clamp<std::int64_t>(place >> FRACTION_BITS, 0, RAMP_LENGTH - 1)];
    };
    for (int y = 0; y < area.height; ++y) {
        Pixel* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        const std::int64_t place = start + area.x * stepX + (area.y + y) * stepY;
        if (stepX == 0) {
            std::fill_n(row, area.width, colorAt(place));
        } else if (stepY == 0 && y > 0) {
            std::copy_n(pixels, area.width, row);
        } else {
            for (int x = 0; x < area.width; ++x) row[x] = colorAt(place + x * stepX);
        }
    }
}

}  // namespace render
