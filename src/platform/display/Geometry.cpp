/*
 * Does the plane geometry for rectangles and affine maps: overlap, union, mapping, composition and
 * inversion. Nothing here keeps state; each method works from its operands and returns a new
 * value. The edge tests take widths and heights to be zero or more.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

bool Rect::contains(Point point) const
{
    // The right and bottom edges lie outside, so a point on the edge that two neighbours share
    // belongs to one of them.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::intersects(const Rect& other) const
{
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
}

Rect Rect::intersection(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Where the two lie apart, the difference is negative and becomes 0, which empty() reports.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::united(const Rect& other) const
{
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::inflated(double margin) const
{
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Transform::apply(const Rect& rect) const
{
    const Point corner = apply(rect.origin());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A negative component pulls the corner back: a width of 10 under a = -1 gives across.x = -10,
    // so the box starts 10 further left and is still 10 wide.
    return {corner.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            corner.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Transform Transform::operator*(const Transform& inner) const
{
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Transform Transform::inverted() const
{
    // A zero determinant, as from a scale of 0, would divide by zero below.
    if (!invertible())
        return {};
    const double determinant = a * d - b * c;
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace tessarune
