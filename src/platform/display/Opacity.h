#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

#include <cstdint>
#include <vector>

namespace tessarune {

/// Which parts of a picture are wholly opaque, found once when it is decoded, so that any rectangle of its
/// texels can be asked about at once. It knows blocks of texels, not single ones, and so answers no for a
/// rectangle that touches a block with any texel short of opaque.
class Opacity {
public:
    /// Knows of nothing opaque.
    Opacity() = default;
    explicit Opacity(const Bitmap& bitmap);

    /// Whether every texel that `texels` touches, within the picture, is opaque. No when it touches none.
    bool isOpaque(const Rect& texels) const;

private:
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    /// For each corner between blocks, the blocks above and to the left of it that are not wholly opaque.
    std::vector<std::uint32_t> clouded_;
};

} // namespace tessarune
