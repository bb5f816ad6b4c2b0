/*
 * Builds a summed-area table that counts the blocks holding a texel short of full alpha, then
 * answers a query for any rectangle from four of its entries. The constructor marks blocks and
 * sums the marks; the query widens its rectangle to whole blocks and must use the same stride.
 */
#include "platform/display/Opacity.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

namespace {

/// Small enough that an opaque panel in an atlas is found opaque up to a few texels from its edges, large
/// enough that the table takes a sixty-fourth of the picture's memory.
constexpr int BLOCK = 8;
constexpr std::size_t ALPHA = 3;
constexpr std::uint8_t OPAQUE = 0xFF;

// Rounds up, so a partial block at the edge counts: 17 texels give 24 / 8 = 3 blocks.
int blocksFor(int texels)
{
    return (texels + BLOCK - 1) / BLOCK;
}

} // namespace

Opacity::Opacity(const Bitmap& bitmap)
    : width_(bitmap.width), height_(bitmap.height), columns_(blocksFor(bitmap.width))
{
    const int rows = blocksFor(height_);
    std::vector<bool> isClouded(static_cast<std::size_t>(columns_) * rows, false);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* const row = &bitmap.pixels[static_cast<std::size_t>(y) * width_ * 4];
        for (int x = 0; x < width_; ++x) {
            if (row[static_cast<std::size_t>(x) * 4 + ALPHA] != OPAQUE)
                isClouded[static_cast<std::size_t>(y / BLOCK) * columns_ + x / BLOCK] = true;
        }
    }
    // The extra row and column stay zero, so sums starting at the top or left edge need no special
    // case.
    const auto stride = static_cast<std::size_t>(columns_) + 1;
    clouded_.assign(stride * (rows + 1), 0);
    for (int row = 0; row < rows; ++row) {
        std::uint32_t inRow = 0;
        for (int column = 0; column < columns_; ++column) {
            inRow += isClouded[static_cast<std::size_t>(row) * columns_ + column];
            clouded_[(row + 1) * stride + column + 1] = clouded_[row * stride + column + 1] + inRow;
        }
    }
}

bool Opacity::isOpaque(const Rect& texels) const
{
    // Clipping keeps the edges from going negative before the casts below and the indices within
    // the table.
    const Rect inside = texels.intersection(Rect(0, 0, width_, height_));
    if (inside.empty())
        return false;
    // Edges 7.5 to 16.2 give blocks 0 up to, but not including, 3.
    const auto first = [](double edge) { return static_cast<std::size_t>(std::floor(edge)) / BLOCK; };
    const auto end = [](double edge) {
        return (static_cast<std::size_t>(std::ceil(edge)) + BLOCK - 1) / BLOCK;
    };
    const std::size_t left = first(inside.x);
    const std::size_t top = first(inside.y);
    const std::size_t right = end(inside.right());
    const std::size_t bottom = end(inside.bottom());
    const auto stride = static_cast<std::size_t>(columns_) + 1;
    // The unsigned subtraction may wrap midway; adding the last corner brings it back to the true
    // count.
    const std::uint32_t count = clouded_[bottom * stride + right] - clouded_[top * stride + right] -
                                clouded_[bottom * stride + left] + clouded_[top * stride + left];
    return count == 0;
}

} // namespace tessarune
