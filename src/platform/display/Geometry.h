#pragma once

#include <cstdint>
#include <type_traits>

namespace tessarune {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb WHITE = 0xFFFFFF;
inline constexpr Rgb BLACK = 0x000000;

/// Lets layouts mix whole and real numbers inside braces.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto atX, Number auto atY) : x(atX), y(atY) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto wide, Number auto high) : width(wide), height(high) {}

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto top, Number auto wide, Number auto high)
        : x(left), y(top), width(wide), height(high)
    {
    }
    constexpr Rect(Point corner, Size extent) : Rect(corner.x, corner.y, extent.width, extent.height) {}

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect inflated(double margin) const;
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const
    {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const;

    bool invertible() const { return a * d != b * c; }
    /// The identity when there is no inverse.
    Transform inverted() const;
};

} // namespace tessarune
