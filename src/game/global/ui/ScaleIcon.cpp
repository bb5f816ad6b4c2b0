/*
 * Keeps a nine-slice at least as large as its skin: each constructor sends its size through
 * `setSize`, which raises smaller values.
 */
#include "game/global/ui/ScaleIcon.h"

#include "game/global/manager/ResManager.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

Rect ScaleIcon::middleOf(const Texture& skin)
{
    // Two points square at the middle: a 61 by 40 skin gives x 29, y 19.
    return {std::floor(skin.width() / 2) - 1, std::floor(skin.height() / 2) - 1, 2, 2};
}

ScaleIcon::ScaleIcon(std::string_view skin, double width, double height)
    : ScaleIcon(resources().getPicture(skin), width, height)
{
}

ScaleIcon::ScaleIcon(const Texture& skin, double width, double height) : NineSlice(skin, middleOf(skin))
{
    ScaleIcon::setSize(width, height);
}

ScaleIcon::ScaleIcon(std::string_view skin, const Rect& gridRect, double width, double height)
    : NineSlice(resources().getPicture(skin), gridRect)
{
    ScaleIcon::setSize(width, height);
}

void ScaleIcon::setSize(double width, double height)
{
    // Each direction is raised by itself: 300 by 20 on a 64 by 64 skin becomes 300 by 64.
    NineSlice::setSize(std::max(width, texture().width()), std::max(height, texture().height()));
}

} // namespace tessarune
