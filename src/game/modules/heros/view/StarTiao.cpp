/*
 * Creates all the stars at once and afterwards only switches their visibility, so the children
 * must be nothing but stars in order from left to right.
 */
#include "game/modules/heros/view/StarTiao.h"

#include "game/global/ui/Icon.h"

namespace tessarune {

StarTiao::StarTiao(int count, std::string_view skin, double gap)
{
    for (int index = 0; index < MAX_STARS; ++index) {
        Icon& star = add<Icon>(skin);
        star.setX(index * (star.width() + gap));
    }
    showNum(count);
}

void StarTiao::showNum(int count)
{
    for (int index = 0; index < childCount(); ++index)
        children()[index]->setVisible(index < count);
}

// With stars 30 wide and a gap of -4, three visible ones end at 2 * 26 + 30 = 82.
double StarTiao::getStarWidth() const
{
    double right = 0;
    for (const auto& star : children()) {
        if (star->visible())
            right = star->x() + star->width();
    }
    return right;
}

} // namespace tessarune
