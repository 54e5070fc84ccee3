/*
 * Plain value types for points, sizes, rectangles and colours. Their arithmetic returns new
 * values, except `+=` and `-=`, which change the left side. A rectangle holds just a corner and a
 * size; its far edges and centre are worked out from these on each call, so they cannot go stale.
 */
#pragma once

#include <cstdint>

namespace platform {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return __builtin_sqrtf(x * x + y * y); }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Vec2 middle() const { return {width / 2, height / 2}; }
};

/// A rectangle from its corner of least x and y. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Moves the corner back by half the size, so `center()` leads back to the given point, up to
    // rounding: around (10, 10) a size of 4 by 6 gives the corner (8, 7).
    static constexpr Rect around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    bool operator==(const Rect&) const = default;
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    // The comparisons admit equality, so rectangles that merely touch also intersect: x from 0 to
    // 10 meets x from 10 to 20.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
};

// Opaque white unless set.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

}  // namespace platform
