#pragma once

#include <cmath>

/// The engine's names are the game's everyday words, so its namespace is inline: `Node`, not `engine::Node`.
inline namespace engine {

inline constexpr float PI = 3.14159265358979f;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    /// Each axis by its own factor.
    constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }

    /// Turned counter-clockwise.
    Vec2 Rotated(float degrees) const {
        const float sine = std::sin(degrees * PI / 180);
        const float cosine = std::cos(degrees * PI / 180);
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

/// Not clamped: a `t` outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// `min` is the corner with the least x and y.
struct Rect {
    Vec2 min;
    Vec2 size;

    constexpr Vec2 Max() const { return min + size; }
    constexpr Vec2 Center() const { return min + size / 2; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
    }
    constexpr bool Overlaps(Rect other) const {
        return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y && other.min.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float horizontal, float vertical = 0) {
        return {horizontal, horizontal, vertical, vertical};
    }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

/// An affine map: a point (x, y) goes to `origin + xAxis * x + yAxis * y`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    constexpr Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// The upright rectangle round the mapped corners.
    Rect Apply(Rect rect) const;
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The identity when this map flattens the plane.
    Transform Inverse() const;
    bool operator==(const Transform&) const = default;
};

}  // namespace engine
