#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace tessarune {

void Image::setTexture(Texture texture)
{
    if (texture == texture_)
        return;
    texture_ = std::move(texture);
    invalidate();
}

void Image::setTint(Rgb tint)
{
    if (std::exchange(tint_, tint) != tint)
        invalidate();
}

void Image::paint(Painter& painter)
{
    painter.draw(texture_, Rect({}, texture_.size()), tint_);
}

} // namespace tessarune
