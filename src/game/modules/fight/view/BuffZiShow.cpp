/*
 * Stacks word pictures in a column on the tips layer and animates it with tweens that end in its
 * disposal.
 */
#include "game/modules/fight/view/BuffZiShow.h"

#include "game/global/manager/LayerManager.h"
#include "game/global/ui/Icon.h"
#include "platform/animation/Tween.h"

namespace tessarune {

Node& BuffZiShow::showZiEffect(bool isUp, const Rect& bar, const FightConst::Words& words)
{
    constexpr double SCALE = 0.55;
    Node& column = layers().getTipsLayer().add();
    column.setTouchable(false);
    for (const std::string& word : words)
        column.place<Icon>({0, column.height()}, word).setScale(SCALE);

    // For a bar at y 100, a gain moves from 105 to 95 and a loss from 95 to 105. The fade starts
    // at 0.3 s and lasts 0.1 s, after which the returned reference is no longer valid.
    const double drift = isUp ? -5 : 5;
    column.setPosition(bar.center().x - column.width() * SCALE / 2, bar.y - drift);
    tween(column, 0.1s).yTo(bar.y + drift);
    tween(column, 0.1s).delay(0.3s).fadeTo(0).thenDispose();
    return column;
}

} // namespace tessarune
