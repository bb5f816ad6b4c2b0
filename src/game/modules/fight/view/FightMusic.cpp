/*
 * Plays one battle's tune on a single channel and fades it in and out. The fades run in one scope
 * that is emptied before each new one, so two never pull at the volume together. Once the sound
 * has ended the channel is null, and the next play chooses a tune afresh.
 */
#include "game/modules/fight/view/FightMusic.h"

#include "game/global/common/Config.h"
#include "game/global/common/Constants.h"
#include "game/global/manager/ResManager.h"
#include "game/global/utils/CommonUtil.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"

namespace tessarune {

namespace {

constexpr int REPETITIONS = 10;

std::string chooseTune(bool isBoss)
{
    if (isBoss)
        return Constants::SOUND_BOSS_FIGHT;
    return fmt::format("{}{}", Constants::SOUND_FIGHT_PREIX, runtime().random().between(1, 2));
}

} // namespace

void FightMusic::play(bool isBoss)
{
    if (!config().musicIsOn)
        return;
    CommonUtil::stopChapterMusic(false);
    // A channel that is still fading out is kept and rises again from its present volume.
    if (!channel_)
        channel_ = resources().makeSound(chooseTune(isBoss))->play(0, REPETITIONS, 0);
    fadeTo(1, 1s);
}

void FightMusic::setAudible(bool audible)
{
    if (channel_)
        channel_->setVolume(audible ? 1 : 0);
}

void FightMusic::fadeOut()
{
    fadeTo(0, 2s, [this] { endSound(); });
}

void FightMusic::endSound()
{
    fade_.reset();
    if (const auto channel = std::exchange(channel_, nullptr))
        channel->stop();
}

void FightMusic::fadeTo(double volume, Seconds time, std::function<void()> then)
{
    // This also drops the old fade's completion, so a play during fadeOut cancels the endSound
    // that was to follow.
    fade_.reset();
    if (!channel_)
        return;
    tweenValue(fade_, time)
        .value(channel_->volume(), volume, [this](double value) { channel_->setVolume(value); })
        .onComplete(std::move(then));
}

} // namespace tessarune
