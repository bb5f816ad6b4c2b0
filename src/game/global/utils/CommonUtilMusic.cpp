/*
 * Plays the background music of a chapter, with one channel at a time. The channel, the name of
 * its sound and the position to resume from are kept in the globals, while the running fade
 * belongs to `MusicFade`. Starting or stopping music first ends whatever was playing or fading.
 */
#include "game/global/common/Config.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/ResManager.h"
#include "game/global/utils/CommonUtil.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Sound.h"

#include <array>

namespace tessarune::CommonUtil {

namespace {

// The index is the chapter number, so the order matters; the last three chapters share one sound.
constexpr std::array CHAPTER_MUSIC = {
    "SoundLogin",         "nverguo",
    "NewChapterXihunkun", "NewChapterChibi",
    "NewChapterBaishe",   "NewChapterXiaoqian",
    "NewChapterHuapi",    "guanka",
    "NewChapterfenshen",  "NewChapterfenshen",
    "NewChapterfenshen",
};

constexpr int LOOPS = 1000;
constexpr int LOOPS_AFTER_FADE = 10;
constexpr auto FADE_IN = 2s;

/// Owns the running fade-in.
struct MusicFade : Service<MusicFade>, Scope {};

// Makes the sound on first use and keeps it under its name until `stopChapterMusic` removes it.
// The result can still be null, which the caller checks.
std::shared_ptr<Sound> cachedSound(const std::string& name)
{
    if (!resources().getSound(name))
        resources().addSound(name, resources().makeSound(name));
    return resources().getSound(name);
}

void fadeIn(const std::shared_ptr<SoundChannel>& channel)
{
    // The tween's callback holds its own pointer to the channel, so the channel outlives a change
    // in the globals.
    if (channel)
        tweenValue(MusicFade::getInstance(), FADE_IN).value(0, 1, [channel](double volume) {
            channel->setVolume(volume);
        });
}

} // namespace

void playChapterMusic(int chapter, bool isOverAgain, bool isTween)
{
    if (chapter < 0 || chapter >= std::ssize(CHAPTER_MUSIC))
        return;
    Globals& state = globals();
    // Stops the old channel even when music is switched off or the new sound fails to load. Its
    // position is not saved here; `stopChapterMusic` does that.
    if (const auto playing = std::exchange(state.bgSoundChannel, nullptr))
        playing->stop();
    // A fade left over from the previous music must not go on changing a volume.
    MusicFade::getInstance().reset();
    if (!config().musicIsOn)
        return;

    state.bgSoundName = CHAPTER_MUSIC[chapter];
    if (isOverAgain)
        state.bgSoundPostion = 0;
    const auto sound = cachedSound(state.bgSoundName);
    if (!sound)
        return;

    // The fade starts at position 0 and ignores the saved position, whatever `isOverAgain` says.
    if (isTween) {
        state.bgSoundChannel = sound->play(0, LOOPS_AFTER_FADE, 0);
        fadeIn(state.bgSoundChannel);
    } else {
        state.bgSoundChannel = sound->play(state.bgSoundPostion, LOOPS);
    }
}

bool isChapterMusicPlaying(int chapter)
{
    const Globals& state = globals();
    // The name alone proves nothing, since it remains after a stop; the channel must exist too.
    // Chapters that share a sound all count as playing together.
    return chapter >= 0 && chapter < std::ssize(CHAPTER_MUSIC) && state.bgSoundChannel &&
           state.bgSoundName == CHAPTER_MUSIC[chapter];
}

void stopChapterMusic(bool isRemove)
{
    Globals& state = globals();
    MusicFade::getInstance().reset();
    if (const auto playing = std::exchange(state.bgSoundChannel, nullptr)) {
        // Read before the channel is stopped and let go, for the next `playChapterMusic` to resume
        // from.
        state.bgSoundPostion = playing->position();
        playing->stop();
    }
    if (isRemove)
        resources().removeSound(state.bgSoundName);
}

} // namespace tessarune::CommonUtil
