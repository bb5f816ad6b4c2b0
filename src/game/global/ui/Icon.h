#pragma once

#include "platform/display/Image.h"

namespace tessarune {

/// A picture by texture name: `place<Icon>({40, 80}, "icon_sliver")`. The name is a region of a cached
/// atlas, or a picture of its own, which needs no making or freeing.
class Icon : public Image {
public:
    /// What an icon given no name, or a name that finds no picture, shows: a dark well, which marks the place
    /// of a picture still to come.
    static constexpr std::string_view DEFALUT_TXUTRE = "bg_role_desc";

    /// With `atlasName`, that atlas is made first. An empty name, or one that finds no picture, shows
    /// `DEFALUT_TXUTRE`.
    explicit Icon(std::string_view textureName = {}, std::string_view atlasName = {});

    /// Shows another picture, at that picture's size.
    void reset(std::string_view textureName, std::string_view atlasName = {});

    /// Scales it, keeping its proportions, to the largest size that fits `box`, and centres it there.
    void fitInto(const Rect& box);

    const std::string& textureName() const { return textureName_; }

private:
    std::string textureName_;
};

} // namespace tessarune
