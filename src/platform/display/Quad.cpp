/*
 * Fills one rectangle from the origin; both setters store the new value, then invalidate.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace tessarune {

Quad::Quad(double width, double height, Rgb color, double alpha) : size_(width, height), color_(color)
{
    // Quad has no field for alpha, and `paint` passes none to the fill.
    setAlpha(alpha);
}

void Quad::setColor(Rgb color)
{
    color_ = color;
    invalidate();
}

void Quad::setSize(double width, double height)
{
    size_ = {width, height};
    invalidate();
}

void Quad::paint(Painter& painter)
{
    painter.fill(Rect({}, size_), color_);
}

} // namespace tessarune
