// Points, rectangles and placements in canvas units: origin in the middle, y up, angles in degrees
// counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

namespace glintfall {

/// Canvas units in one world unit, in which some of the board's effects give their distances.
constexpr float WorldUnit = 100;

struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr Vec2 Both(float value) { return {value, value}; }
    /// The unit vector at that angle from the x axis.
    static Vec2 Direction(float degrees);

    float Length() const { return std::hypot(x, y); }
    float Angle() const;
    Vec2 Rotated(float degrees) const;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// Reads a screen size written as "640x1136". Throws `std::invalid_argument`.
Vec2 ParseScreenSize(std::string_view text);

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    constexpr Rect Intersection(Rect other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Scale, then rotate, then move. Sprites cannot be sheared, so a child's scale applies along its own axes.
struct Transform {
    Vec2 position;
    Vec2 scale = {1, 1};
    float rotation = 0;

    Vec2 Apply(Vec2 local) const { return position + (local * scale).Rotated(rotation); }
    /// The local point that `Apply` takes to `point`; the origin on an axis that is scaled to nothing.
    Vec2 Invert(Vec2 point) const;
    /// The placement of a child that has `local` inside this one.
    Transform Then(const Transform& local) const;
    /// The upright box around a local rectangle.
    Rect Bounds(Rect local) const;
};

/// Channels from 0 to 1, alpha not multiplied in.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Color&) const = default;
};

/// Exactly `to` at 1, and not clamped: some eases overshoot.
inline float Lerp(float from, float to, float t) {
    return std::lerp(from, to, t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}
inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace glintfall
