/*
 * Places a page's points from its table row and shows or hides them by progress. points_ follows
 * the order of the row, so entry n stands for point firstIndex_ + n.
 */
#include "game/modules/roleinfo/view/StarPicture.h"

#include "game/global/Kit.h"
#include "platform/formats/Convert.h"

namespace tessarune {

StarPicture::StarPicture(int page)
{
    const StaticRow row = resources().getStaticData("xianluPage", page);
    firstIndex_ = row.integer("firstIndex");
    add<Icon>(fmt::format("picture_{}", page));
    for (const std::string& pair : splitList(row.text("positions"), "|")) {
        Icon& point = place<Icon>({toInt(part(pair, ":", 0)), toInt(part(pair, ":", 1))},
                                  fmt::format("point_{}", page));
        point.centerPivot();
        points_.push_back(&point);
    }
}

void StarPicture::update(int currentPos, bool isFull, Node& light)
{
    for (int index = firstIndex_; Node * point : points_) {
        // With firstIndex_ 11 and currentPos 13, points 11 and 12 show, while 13 stays hidden
        // unless isFull is set.
        point->setVisible(index < currentPos || (isFull && index == currentPos));
        ++index;
    }
    // A page that does not hold currentPos leaves the light where it is.
    if (const std::optional<Point> next = getPosPoint(currentPos); next && !isFull) {
        addChild(light);
        light.setPosition(*next);
    }
}

std::optional<Point> StarPicture::getPosPoint(int index) const
{
    if (index < firstIndex_ || index - firstIndex_ >= std::ssize(points_))
        return std::nullopt;
    return points_[index - firstIndex_]->position();
}

} // namespace tessarune
