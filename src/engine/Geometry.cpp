/*
 * Implements the angle arithmetic, the parsing of screen sizes and the combining of transforms.
 * Then, Invert and Bounds all follow the order that Apply sets: scale, rotate, move.
 */
#include "engine/Geometry.h"

#include <numbers>
#include <stdexcept>

#include "base/Text.h"

namespace glintfall {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

Vec2 Vec2::Direction(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

// From -180 to 180.
float Vec2::Angle() const {
    return std::atan2(y, x) / RadiansPerDegree;
}

Vec2 Vec2::Rotated(float degrees) const {
    if (degrees == 0) {
        return *this;
    }
    const Vec2 turn = Direction(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
}

Vec2 ParseScreenSize(std::string_view text) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    const std::vector<std::string_view> sides = Split(text, "x");
    const auto side = [&](size_t index) {
        // A wrong number of sides or an unreadable one becomes 0, which the range check below
        // rejects like any other bad size.
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < Smallest || pixels > Largest) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 640x1136", text));
        }
        return static_cast<float>(pixels);
    };
    return {side(0), side(1)};
}

Vec2 Transform::Invert(Vec2 point) const {
    // Undoes Apply backwards. With position (10, 0), rotation 90 and scale 2, the point (10, 2)
    // becomes (0, 2), then (2, 0), then (1, 0).
    const Vec2 scaled = (point - position).Rotated(-rotation);
    return {scale.x == 0 ? 0 : scaled.x / scale.x, scale.y == 0 ? 0 : scaled.y / scale.y};
}

Transform Transform::Then(const Transform& local) const {
    // A mirror on one axis reverses the sense of turning; on both it is a half turn, which does
    // not.
    const bool mirrored = (scale.x < 0) != (scale.y < 0);
    return {Apply(local.position), scale * local.scale,
            rotation + (mirrored ? -local.rotation : local.rotation)};
}

Rect Transform::Bounds(Rect local) const {
    const Vec2 size = local.Size() * scale;
    const Vec2 across = Vec2{size.x, 0}.Rotated(rotation);
    const Vec2 up = Vec2{0, size.y}.Rotated(rotation);
    // The absolute values keep the box's size positive when the scale mirrors. A 4 by 2 rectangle
    // turned by 90 degrees gives a box of 2 by 4.
    return Rect::Around(Apply(local.Center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

}  // namespace glintfall
