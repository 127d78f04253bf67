/*
 * Turns a shape's colour or linear gradient into pixel values. The constructor does the costly
 * part once: it bakes the colours into a table and reduces the geometry to a start and two steps
 * in fixed point. WriteGradient then only adds and looks up, picking the cheapest way to fill each
 * row. Places beyond either end of the table take the colour at that end.
 */
#include "engine/render/raster/Ink.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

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

// A share of 0.5 lands on entry 128, and a share of 1 on 256, which ColorIndex clamps to 255. The
// limit keeps later sums from overflowing: 1e4 becomes about 1.7e11, which can still be multiplied
// by a coordinate of ten million.
std::int64_t ToRampPlace(float share) {
    constexpr float FARTHEST = 1e4f;
    return std::llround(std::clamp(share, -FARTHEST, FARTHEST) * (RAMP_LENGTH << FRACTION_BITS));
}

int ColorIndex(std::int64_t place) {
    return static_cast<int>(std::clamp<std::int64_t>(place >> FRACTION_BITS, 0, RAMP_LENGTH - 1));
}

/// How many pixels from `place` on, `step` apart, share its colour, which is the one at `index`.
std::int64_t RunLength(std::int64_t place, std::int64_t step, int index) {
    constexpr std::int64_t WHOLE_ROW = INT32_MAX;
    if (step > 0) {
        if (index == RAMP_LENGTH - 1) return WHOLE_ROW;
        const std::int64_t next = static_cast<std::int64_t>(index + 1) << FRACTION_BITS;
        // Rounds up to reach the next entry. From 60000 in steps of 10000, entry 1 begins at
        // 65536, so (5536 + 9999) / 10000 gives a run of 1.
        return (next - place + step - 1) / step;
    }
    // The step must be negative from here on, as zero would divide by zero. WriteGradient fills
    // rows without a step itself.
    if (index == 0) return WHOLE_ROW;
    const std::int64_t first = static_cast<std::int64_t>(index) << FRACTION_BITS;
    return (place - first) / -step + 1;
}

/// A gradient across the rows changes colour only every few pixels, which are filled a run at a time.
void WriteRow(Pixel* row, int width, std::int64_t place, std::int64_t step, const std::vector<Pixel>& ramp) {
    constexpr std::int64_t SHORTEST_RUN = 4;
    if (std::abs(step) * SHORTEST_RUN > (std::int64_t{1} << FRACTION_BITS)) {
        for (int x = 0; x < width; ++x) row[x] = ramp[ColorIndex(place + x * step)];
        return;
    }
    for (int x = 0; x < width;) {
        const std::int64_t here = place + x * step;
        const int index = ColorIndex(here);
        const int run = static_cast<int>(std::min<std::int64_t>(RunLength(here, step, index), width - x));
        std::fill_n(row + x, run, ramp[index]);
        x += run;
    }
}

}  // namespace

Ink::Ink(const DrawItem& item, const Shape& shape) : Ink(Faded(item.color, item.opacity)) {
    if (!shape.gradientTo) return;
    const Vec2 direction = shape.gradientDirection;
    // The extent of the box along the direction, so the shares run from 0 to 1 across it. With a
    // width of 200 and direction (1, 0), the left edge gets 0.5 - 100 / 200 = 0.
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
    for (int y = 0; y < area.height; ++y) {
        Pixel* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        const std::int64_t place = start + area.x * stepX + (area.y + y) * stepY;
        if (stepX == 0) {
            std::fill_n(row, area.width, ramp[ColorIndex(place)]);
        } else if (stepY == 0 && y > 0) {
            // Without a vertical step all rows are equal, so the first, already written, serves
            // the others.
            std::copy_n(pixels, area.width, row);
        } else {
            WriteRow(row, area.width, place, stepX, ramp);
        }
    }
}

}  // namespace render
