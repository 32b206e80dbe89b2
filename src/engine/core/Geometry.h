#pragma once

#include <algorithm>
#include <cmath>

namespace umbrine {

constexpr float kPi = 3.14159265358979f;
constexpr float toRadians(float degrees) { return degrees * 0.017453292f; }
constexpr float toDegrees(float radians) { return radians * 57.29578f; }

/// A point or a direction; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    float length() const { return std::sqrt(dot(*this)); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// The zero vector stays zero.
    Vec2 normalized() const { return *this == Vec2() ? *this : *this / length(); }
};

constexpr Vec2 operator*(float factor, Vec2 v) { return v * factor; }

constexpr Vec2 kAnchorMiddle{0.5f, 0.5f};
constexpr Vec2 kAnchorBottomLeft{0, 0};
constexpr Vec2 kAnchorMiddleLeft{0, 0.5f};
constexpr Vec2 kAnchorTopLeft{0, 1};
constexpr Vec2 kAnchorMiddleBottom{0.5f, 0};
constexpr Vec2 kAnchorMiddleTop{0.5f, 1};
constexpr Vec2 kAnchorMiddleRight{1, 0.5f};

/// A point with a depth; z points at the viewer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 xy, float z) : x(xy.x), y(xy.y), z(z) {}

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {xy() + other.xy(), z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {xy() - other.xy(), z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {xy() * factor, z * factor}; }
    constexpr Vec2 xy() const { return {x, y}; }
};

/// A width and a height.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at(kAnchorMiddle); }
};

/// An upright rectangle. Its edges belong to it, so even an empty one contains a point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height)
        : origin(x, y), size(width, height) {}
    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }
    static constexpr Rect between(Vec2 low, Vec2 high) {
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    constexpr bool contains(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
               other.minY() <= maxY();
    }
    /// The point of the rectangle that is nearest to `p`.
    constexpr Vec2 clamp(Vec2 p) const {
        return {std::max(minX(), std::min(p.x, maxX())), std::max(minY(), std::min(p.y, maxY()))};
    }
    /// What both cover; empty when they do not meet.
    constexpr Rect intersection(const Rect& other) const {
        return between(clamp(other.origin), clamp({other.maxX(), other.maxY()}));
    }
    /// The smallest rectangle that covers both.
    constexpr Rect united(const Rect& other) const {
        return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                       {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
    }
};

/// Places a flat thing: (x, y) goes to (a x + c y + tx, b x + d y + ty), at depth `z`.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;
    float z = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    /// Scales, then turns counter-clockwise, both about `pivot`, which lands on `position`.
    static Transform place(Vec2 position, float radians, Vec2 scale, Vec2 pivot = {});

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// Of a transform that flattens everything, the result maps to no finite point.
    Transform inverse() const;
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 t = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                t.x,
                t.y,
                z + inner.z};
    }
};

}  // namespace umbrine
