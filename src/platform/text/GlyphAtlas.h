#pragma once

#include "platform/display/TexturePage.h"
#include "platform/runtime/Service.h"

#include <unordered_map>

namespace tessarune {

/// The glyphs that all texts share, each at its true pixel size. When its pages are full it starts afresh.
class GlyphAtlas : public Service<GlyphAtlas> {
public:
    static constexpr int MAX_PIXEL_SIZE = 256;

    struct Glyph {
        /// Null for a character without ink.
        std::shared_ptr<TexturePage> page;
        Rect pixels;
        /// From the pen on the baseline to the top left of `pixels`.
        Point offset;
    };

    /// Valid until the next call. `spread` asks for the shape grown by that many pixels.
    const Glyph& glyph(char32_t character, int pixelSize, double spread = 0);

private:
    Glyph pack(const Bitmap& bitmap, Point offset);
    void openPage();

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::shared_ptr<TexturePage> page_;
    int pageCount_ = 0;
    /// The page fills in shelves, left to right and top to bottom.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

} // namespace tessarune
