/*
 * Builds the whole display in the constructor: the animated words, the level's digits growing over
 * them, and the fire behind both. The node's own delayed call ends it, and each atlas is freed by
 * whichever node registered its `atEnd`: the words' with the effect, the fire's with its clip.
 */
#include "game/global/tips/LevelUpEffect.h"

#include "game/global/common/Config.h"
#include "game/global/common/Constants.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/NumberShower.h"
#include "game/global/utils/CommonUtil.h"
#include "platform/animation/FrameClip.h"
#include "platform/animation/Tween.h"

namespace tessarune {

namespace {

constexpr double FPS = 7;
constexpr double WORD_TOP = 200;
constexpr Point DIGITS_IN_WORD{398, 43};

} // namespace

LevelUpEffect::LevelUpEffect(int level)
{
    setTouchable(false);
    delayCall(*this, 3s, [this] { dispose(); });
    resources().makeTexture("number_normal");
    // Registered before the early return below, so the atlas is released even when no word clip
    // could be made.
    atEnd([] { resources().removeTextureAtlas(Constants::ROLE_LEVEL_UP_ZI); });

    const auto word = CommonUtil::makeFrameClip(Constants::ROLE_LEVEL_UP_ZI, {0, WORD_TOP}, FPS);
    if (!word)
        return;
    word->setLoop(false);
    addChild(word).centerX(SCREEN.center().x);

    // The word must be centred before this line: the digits are its sibling, placed from its
    // position at this moment, and do not follow later moves.
    auto& digits = place<NumberShower>(word->position() + DIGITS_IN_WORD);
    digits.setNumer(level);
    digits.centerPivot();
    digits.setScale(0.3);
    tween(digits, 0.375s).scaleTo(0.6);

    addFire();
}

void LevelUpEffect::addFire()
{
    const auto fire = CommonUtil::makeFrameClip(Constants::ROLE_LEVEL_UP_FIRE, SCREEN.center(), FPS);
    if (!fire)
        return;
    fire->centerPivot();
    fire->setScale(1.5);
    fire->atEnd([] { resources().removeTextureAtlas(Constants::ROLE_LEVEL_UP_FIRE); });
    addChild(fire).playOnceAndDispose();
    // Behind the words, which must stay readable.
    fire->sendToBack();
}

} // namespace tessarune
