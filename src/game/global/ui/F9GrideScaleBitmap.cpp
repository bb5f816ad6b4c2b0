#include "game/global/ui/F9GrideScaleBitmap.h"

#include <algorithm>
#include <stdexcept>

namespace tessarune {

F9GrideScaleBitmap::F9GrideScaleBitmap(const Texture& source, const Rect& grid)
    : NineSlice(source, grid), smallest_(source.width() - grid.width, source.height() - grid.height)
{
    // A picture that is missing has been reported already, and draws nothing.
    if (source && (grid.right() > source.width() || grid.bottom() > source.height()))
        throw std::invalid_argument("#1: the grid does not match the source picture");
}

void F9GrideScaleBitmap::setSize(double width, double height)
{
    NineSlice::setSize(std::max(width, smallest_.width), std::max(height, smallest_.height));
}

} // namespace tessarune
