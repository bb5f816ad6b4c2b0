#include "platform/text/GlyphAtlas.h"

#include "platform/text/Font.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessarune {

namespace {

constexpr int PAGE_SIZE = 1024;
constexpr int MAX_PAGES = 6;
constexpr double SPREAD_STEP = 0.25;
constexpr double MAX_SPREAD = 32;
/// Blank texels after each glyph. A glyph stretched or drawn between pixels is filtered from a texel beyond
/// its edge, which so stays blank whatever was packed beside it.
constexpr int GUTTER = 1;

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t character, int pixelSize, double spread)
{
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    const std::uint64_t steps = std::lround(std::clamp(spread, 0.0, MAX_SPREAD) / SPREAD_STEP);
    const std::uint64_t key = steps << 48 | static_cast<std::uint64_t>(pixelSize) << 32 | character;
    if (const auto known = glyphs_.find(key); known != glyphs_.end())
        return known->second;

    const Font::Raster raster = Font::getInstance().rasterise(character, pixelSize, steps * SPREAD_STEP);
    Glyph packed = pack(raster.bitmap, raster.offset);
    return glyphs_[key] = std::move(packed);
}

GlyphAtlas::Glyph GlyphAtlas::pack(const Bitmap& bitmap, Point offset)
{
    if (bitmap.pixels.empty() || bitmap.width > PAGE_SIZE || bitmap.height > PAGE_SIZE)
        return {};
    if (shelfX_ + bitmap.width + GUTTER > PAGE_SIZE) {
        shelfX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (!page_ || shelfY_ + bitmap.height + GUTTER > PAGE_SIZE)
        openPage();

    page_->write(shelfX_, shelfY_, bitmap);
    const Rect pixels{shelfX_, shelfY_, bitmap.width, bitmap.height};
    shelfX_ += bitmap.width + GUTTER;
    shelfHeight_ = std::max(shelfHeight_, bitmap.height + GUTTER);
    return {page_, pixels, offset};
}

// The picture being painted holds on to the old pages for as long as it needs them.
void GlyphAtlas::openPage()
{
    if (pageCount_ == MAX_PAGES) {
        glyphs_.clear();
        pageCount_ = 0;
    }
    page_ = std::make_shared<TexturePage>(Bitmap(PAGE_SIZE, PAGE_SIZE));
    ++pageCount_;
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

} // namespace tessarune
