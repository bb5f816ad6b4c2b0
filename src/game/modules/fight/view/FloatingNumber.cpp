/*
 * Chooses a word or a coloured number from the hit, then overlaps three tweens by their delays: it
 * springs up, shrinks slightly, and fades from 0.55 seconds until it is disposed at 0.75.
 */
#include "game/modules/fight/view/FloatingNumber.h"

#include "game/global/ui/Icon.h"
#include "game/modules/fight/model/FightConst.h"
#include "platform/animation/Tween.h"

namespace tessarune {

FloatingNumber::FloatingNumber(int change, bool isMagicHit, int state, Point origin)
{
    setTouchable(false);
    setAddSymbol(true);
    if (state == FightConst::STATE_RELIVE)
        setZi("fuhuo");
    else if (change != 0)
        setNumer(change, change > 0 ? "green" : isMagicHit ? "blue" : "red");

    double critWidth = 0;
    if (FightConst::isCritical(state)) {
        Icon& word = add<Icon>("zi_baoji");
        critWidth = word.width();
        word.setPosition(-critWidth, 3);
    }
    const double extra = critWidth > 0 ? 0.1 : 0;

    // The critical word lies left of zero. With a number 100 wide and a word 60 wide, the whole
    // spans -60 to 100 and its middle is 20.
    setPivot((tWidth() - critWidth) / 2, 0);
    setPosition(origin);
    setAlpha(0);
    setScale(0.1 + extra);
    tween(*this, 0.1s).fadeTo(1).yTo(origin.y - 70).scaleTo(0.9 + extra);
    tween(*this, 0.05s).delay(0.1s).scaleTo(0.6 + extra);
    tween(*this, 0.2s).delay(0.55s).fadeTo(0.6).yTo(origin.y - 80).thenDispose();
}

} // namespace tessarune
