#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string_view>
#include <vector>

namespace tessarune {

/// One named part of an atlas picture, in pixels; see the constructor of `Texture`.
struct AtlasRegion {
    std::string name;
    Rect area;
    Point offset;
    Size canvas;
    /// Where it is wholly opaque, in its own pixels, with the texels around it that filtering reads where
    /// they are; none where that is not told.
    Rect opaque;
};

/// Many named textures cut from one page. The textures outlive the atlas.
class TextureAtlas {
public:
    TextureAtlas(const Texture& picture, const std::vector<AtlasRegion>& regions);

    /// None when there is no such region.
    Texture getTexture(std::string_view name) const;
    /// The regions whose names begin with `prefix`, in name order: the frames of an animation.
    std::vector<Texture> getTextures(std::string_view prefix = {}) const;

private:
    std::map<std::string, Texture, std::less<>> textures_;
};

} // namespace tessarune
