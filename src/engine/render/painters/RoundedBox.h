#pragma once

#include "engine/render/DrawItem.h"

namespace render {

/// Tells how much of a pixel a shape covers, from the distance to its edge.
class RoundedBox {
public:
    /// `scales` are the pixels per unit along the shape's two axes.
    RoundedBox(const Shape& shape, Vec2 size, Vec2 scales);

    /// The radius that is drawn: no more than fits, and enough for a blurred corner to show no crease.
    static float RadiusOf(const Shape& shape, Vec2 size);
    /// From 0 to 1, for the pixel at `offset` from the shape's centre.
    float Coverage(Vec2 offset) const;

private:
    float EdgeCoverage(float distance, float unitsPerPixel) const;
    float DashCoverage(Vec2 offset, float unitsPerPixel) const;
    /// The way along the outline from the middle of the top to a point in the upper right quarter.
    float WayAlongOutline(Vec2 point) const;

    Vec2 half;
    Vec2 pixelSize;
    float radius;
    float stroke;
    float blur;
    float dash;
};

/// Dashes along a line that begins and ends with one.
struct Dashes {
    Dashes(float lineLength, float wantedLength);

    int count;
    /// From the start of one dash to the start of the next.
    float period;
    float length;
};

}  // namespace render
