#include "engine/render/raster/FillMask.h"

namespace render {
namespace {

/// The filled part of `rect`, left open on the three other sides for whatever blurs over them.
Rect FilledPart(Rect rect, Fill fill) {
    Rect part = Grown(rect, rect.size);
    if (fill.method == Fill::Method::LeftToRight) {
        part.size.x = rect.size.x * (1 + fill.amount);
    } else {
        part.size.y = rect.size.y * (1 + fill.amount);
    }
    return part;
}

}  // namespace

FillMask::FillMask(const DrawItem& item, Fill fill) : fill(fill), rect(item.rect), window(item.clip) {
    if (fill.amount >= 1) return;
    if (!(fill.amount > 0)) {
        window = {};
    } else if (fill.method != Fill::Method::Radial && IsAxisAligned(item.toPixels)) {
        window = Snap(item.toPixels.Apply(FilledPart(rect, fill)));
    } else {
        rectangular = false;
        toLocal = item.toPixels.Inverse();
        scales = AxisScales(item.toPixels);
        hand = Vec2{0, 1}.Rotated(-360 * fill.amount);
    }
}

float FillMask::Coverage(int x, int y) const {
    if (rectangular) return 1;
    const Vec2 point = toLocal.Apply(PixelCenter(x, y));
    if (fill.method != Fill::Method::Radial) {
        const Vec2 toEdge = (rect.min + rect.size * fill.amount - point) * scales;
        return Clamp01(0.5f + (fill.method == Fill::Method::LeftToRight ? toEdge.x : toEdge.y));
    }
    // Up to half a turn the sweep is where two half-planes overlap; beyond that it is their union.
    const Vec2 offset = (point - rect.Center()) * scales.x;
    const float pastStart = Clamp01(0.5f + offset.x);
    const float beforeHand = Clamp01(0.5f + hand.x * offset.y - hand.y * offset.x);
    return Clamp01(pastStart + beforeHand - (fill.amount <= 0.5f ? 1 : 0));
}

}  // namespace render
