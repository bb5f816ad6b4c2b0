/*
 * Builds textures as immutable records, shared between copies, over a page that they keep alive.
 * Places on the page stay in pixels, while the canvas and the trimmed area are turned into points
 * by the page's density.
 */
#include "platform/display/Texture.h"

#include "platform/display/PictureDecoder.h"
#include "platform/display/TexturePage.h"

namespace tessarune {

const Texture::Data Texture::NONE;

Texture::Texture(std::shared_ptr<TexturePage> page, std::string name, const Rect& region, Point offset,
                 Size canvas, const Rect& opaque)
{
    // At density 2, a region 100 pixels wide is 50 points wide. The density is read before `page`
    // is moved away below.
    const double points = 1 / page->density();
    const Rect trimmed(offset * points, {region.width * points, region.height * points});
    data_ = std::make_shared<const Data>(Data{std::move(page),
                                              std::move(name),
                                              region,
                                              trimmed,
                                              {canvas.width * points, canvas.height * points},
                                              opaque});
}

Texture::Texture(const std::shared_ptr<TexturePage>& page, std::string name)
    : Texture(page, std::move(name), {0, 0, page->width(), page->height()}, {},
              {page->width(), page->height()})
{
}

const Rect& Texture::opaque() const
{
    // Asked on each call, not stored, because writing to a page ends its being opaque; the
    // region's own record then answers.
    return page() && page()->isOpaque() ? region() : data().opaque;
}

Texture Texture::fromFile(const std::filesystem::path& file, std::string name)
{
    // Only the header is needed to size the texture; the pixels are left to the decoder.
    const auto header = PictureHeader::read(file);
    if (!header)
        return {};
    auto page = std::make_shared<TexturePage>(file, *header);
    PictureDecoder::decodeAhead(page);
    return {std::move(page), std::move(name)};
}

Texture Texture::fromBitmap(Bitmap bitmap, std::string name, double density)
{
    return {std::make_shared<TexturePage>(std::move(bitmap), density), std::move(name)};
}

} // namespace tessarune
