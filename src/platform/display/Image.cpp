/*
 * Draws one texture, tinted, from the node's own origin, and asks for a redraw only when the
 * texture or tint differs from the last.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"
#include "platform/display/TexturePage.h"

namespace tessarune {

void Image::setTexture(Texture texture)
{
    if (texture == texture_)
        return;
    texture_ = std::move(texture);
    invalidate();
}

Rect Image::shownOpaque() const
{
    const Rect& pixels = texture_.opaque();
    if (pixels.empty())
        return {};
    const double density = texture_.page()->density();
    // Texels become points through the density: at density 2, an opaque part 20 texels into the
    // region starts 10 points past the trimmed origin.
    const Point inRegion = (pixels.origin() - texture_.region().origin()) * (1 / density);
    return {texture_.trimmed().origin() + inRegion, {pixels.width / density, pixels.height / density}};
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
