/*
 * Plays channels through SDL_mixer, as one streamed piece of music or as decoded effects on a
 * fixed set of voices. `start` picks the route; `update` finds the channel again by its address
 * and applies its volume and stop. The shared pointers to channels keep those addresses from being
 * reused while they are compared.
 */
#include "platform/audio/SoundDevice.h"

#include "platform/runtime/Trace.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace tessarune {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int ANY_VOICE = -1;

int levelOf(const SoundChannel& channel)
{
    return static_cast<int>(std::lround(channel.volume() * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
        trace("no sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(EFFECT_VOICES);
    return std::unique_ptr<SoundDevice>(new SoundDevice());
}

SoundDevice::~SoundDevice()
{
    // Music and samples must be freed while the mixer is still open, so this comes before closing
    // it.
    stream_.reset();
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::start(const std::shared_ptr<SoundChannel>& channel)
{
    if (channel->playback().loops > 0 || channel->playback().startMillis > 0)
        startMusic(channel);
    else
        startEffect(channel);
}

void SoundDevice::startMusic(const std::shared_ptr<SoundChannel>& channel)
{
    const Playback& playback = channel->playback();
    Mix_Music* stream = Mix_LoadMUS(playback.file.c_str());
    if (!stream)
        return noteMiss("sound", channel->name());
    // Frees the previous stream, which also halts it, so one piece plays at a time.
    stream_.reset(stream, Mix_FreeMusic);
    music_ = channel;

    double startSeconds = 0;
    if (playback.startMillis > 0) {
        // The position counts on through loops, so it is wrapped: 150000 ms into a 60 second piece
        // starts at 30 seconds. Without a known length it starts at 0.
        if (const double length = Mix_MusicDuration(stream); length > 0)
            startSeconds = std::fmod(playback.startMillis / 1000, length);
    }
    Mix_VolumeMusic(levelOf(*channel));
    // Here the library counts plays, not repetitions: 2 loops make 3 plays.
    Mix_FadeInMusicPos(stream, playback.loops + 1, 0, startSeconds);
}

void SoundDevice::startEffect(const std::shared_ptr<SoundChannel>& channel)
{
    const std::filesystem::path& file = channel->playback().file;
    auto& samples = decoded_[file];
    // A failed load leaves a null entry, so the next playing of the file tries again.
    if (!samples)
        samples.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!samples)
        return noteMiss("sound", channel->name());

    const int voice = Mix_GroupAvailable(ANY_VOICE);
    // With all voices busy the new effect is dropped, and none that is playing is cut off.
    if (voice < 0)
        return;
    voices_.at(voice) = channel;
    Mix_Volume(voice, levelOf(*channel));
    Mix_PlayChannel(voice, samples.get(), 0);
}

void SoundDevice::update(const SoundChannel& channel)
{
    if (music_.get() == &channel) {
        Mix_VolumeMusic(levelOf(channel));
        // Freeing the stream is what stops the music.
        if (channel.stopped())
            stream_.reset();
    }
    for (int voice = 0; voice < EFFECT_VOICES; ++voice) {
        if (voices_[voice].get() != &channel)
            continue;
        Mix_Volume(voice, levelOf(channel));
        if (channel.stopped())
            Mix_HaltChannel(voice);
    }
}

bool SoundDevice::busy() const
{
    return Mix_PlayingMusic() != 0 || Mix_Playing(ANY_VOICE) != 0;
}

} // namespace tessarune
