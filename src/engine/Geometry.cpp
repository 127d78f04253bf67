/*
 * Maps rectangles through affine transforms, and inverts such transforms.
 */
#include "engine/Geometry.h"

#include <algorithm>

inline namespace engine {

Rect Transform::Apply(Rect rect) const {
    const Vec2 across = xAxis * rect.size.x;
    const Vec2 up = yAxis * rect.size.y;
    // Offset from the mapped `min` to the least corner: a flip that makes `up.y` -10 moves it down
    // by 10.
    const Vec2 toLeast{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {Apply(rect.min) + toLeast, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {};
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Chosen so that the old origin maps back to zero.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace engine
