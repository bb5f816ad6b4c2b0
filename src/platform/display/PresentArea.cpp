#include "platform/display/PresentArea.h"

namespace tessarune {

void PresentArea::drawn(std::span<const Rect> areas)
{
    for (const Rect& area : areas) {
        if (area.empty())
            continue;
        areas_.push_back(area);
        area_ += area.width * area.height;
    }
}

// Rectangles drawn by several frames between two presents may overlap; counting their pixels twice only
// makes a whole present come a little sooner.
bool PresentArea::isWhole(Size frame) const
{
    return isWhole_ || frame != presented_ || areas_.size() > MOST_AREAS ||
           area_ > MOST_SHARE * frame.width * frame.height;
}

void PresentArea::presented(Size frame)
{
    areas_.clear();
    area_ = 0;
    presented_ = frame;
    isWhole_ = false;
}

} // namespace tessarune
