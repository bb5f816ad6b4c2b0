/*
 * Cuts one picture into named textures that share its page, and finds them by name or by prefix. A
 * picture that is none leaves the atlas empty.
 */
#include "platform/display/TextureAtlas.h"

namespace tessarune {

TextureAtlas::TextureAtlas(const Texture& picture, const std::vector<AtlasRegion>& regions)
{
    if (!picture)
        return;
    for (const AtlasRegion& region : regions) {
        // A region without a canvas was not trimmed: its area is the whole picture.
        const Size canvas = region.canvas == Size{} ? region.area.size() : region.canvas;
        // From the region's own pixels to the page's: an area at (64, 32) with an opaque part at
        // (2, 2) gives (66, 34).
        const Rect opaque(region.area.origin() + region.opaque.origin(), region.opaque.size());
        textures_[region.name] =
            Texture(picture.page(), region.name, region.area, region.offset, canvas, opaque);
    }
}

Texture TextureAtlas::getTexture(std::string_view name) const
{
    const auto found = textures_.find(name);
    return found == textures_.end() ? Texture() : found->second;
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const
{
    std::vector<Texture> frames;
    // Names sort as text, so those sharing a prefix lie together, and "walk10" comes before
    // "walk2".
    for (auto entry = textures_.lower_bound(prefix);
         entry != textures_.end() && entry->first.starts_with(prefix); ++entry)
        frames.push_back(entry->second);
    return frames;
}

} // namespace tessarune
