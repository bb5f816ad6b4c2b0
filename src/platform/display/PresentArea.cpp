#include "platform/display/PresentArea.h"

namespace tessarune {

// Frames drawn and never presented, as those read back alone are, must not make the list grow: beyond
// the most rectangles the present is whole, and none are kept.
void PresentArea::drawn(std::span<const Rect> areas)
{
    for (const Rect& area : areas) {
        if (isWhole_ || area.empty())
            continue;
        areas_.push_back(area);
        area_ += area.width * area.height;
        if (areas_.size() > MOST_AREAS) {
            areas_.clear();
            isWhole_ = true;
        }
    }
}

// Rectangles drawn by several frames between two presents may overlap; counting their pixels twice only
// makes a whole present come a little sooner.
bool PresentArea::isWhole(Size frame) const
{
    return isWhole_ || frame != presented_ || area_ > MOST_SHARE * frame.width * frame.height;
}

void PresentArea::presented(Size frame)
{
    areas_.clear();
    area_ = 0;
    presented_ = frame;
    isWhole_ = false;
}

} // namespace tessarune
