/*
 * Counts the bytes of living pages and records which texels were patched since the last upload. A
 * patch changes only the page's own bitmap; the uploader later sends the stale rectangle to the
 * GPU.
 */
#include "platform/display/TexturePage.h"

#include <cstring>
#include <stdexcept>

namespace tessarune {

namespace {

std::size_t liveBytes = 0;

bool isWhollyOpaque(const Bitmap& bitmap)
{
    constexpr std::size_t ALPHA = 3;
    for (std::size_t at = ALPHA; at < bitmap.pixels.size(); at += 4) {
        if (bitmap.pixels[at] != 0xff)
            return false;
    }
    // A bitmap without pixels does not count as opaque.
    return !bitmap.pixels.empty();
}

} // namespace

TexturePage::TexturePage(std::filesystem::path file, const PictureHeader& header)
    : file_(std::move(file)), header_(header)
{
    liveBytes += bytes();
}

// The opacity scan reads `bitmap` before it is moved from, which holds because `header_` is
// declared ahead of `bitmap_`.
TexturePage::TexturePage(Bitmap bitmap, double density)
    : header_{bitmap.width, bitmap.height, density, isWhollyOpaque(bitmap)}, bitmap_(std::move(bitmap))
{
    liveBytes += bytes();
}

TexturePage::~TexturePage()
{
    // Balances the constructor only while the header keeps the size it was made with.
    liveBytes -= bytes();
}

std::size_t TexturePage::totalBytes()
{
    return liveBytes;
}

void TexturePage::write(int x, int y, const Bitmap& patch)
{
    if (x < 0 || y < 0 || x + patch.width > bitmap_.width || y + patch.height > bitmap_.height)
        throw std::out_of_range("the patch does not fit its texture page");
    if (patch.pixels.empty())
        return;

    const std::size_t rowBytes = std::size_t{4} * patch.width;
    for (int row = 0; row < patch.height; ++row)
        std::memcpy(bitmap_.at(x, y + row), &patch.pixels[row * rowBytes], rowBytes);
    // The pixels are not scanned again, so even an opaque patch ends this.
    header_.isOpaque = false;
    // What a picture tells of its opaque part is of the texels that it is first uploaded with.
    if (uploaded_)
        isAsTold_ = false;
    const Rect area{x, y, patch.width, patch.height};
    // One rectangle covers all pending patches, with whatever lies between them.
    stale_ = stale_ ? stale_->united(area) : area;
}

} // namespace tessarune
