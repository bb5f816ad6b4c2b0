/*
 * Keeps a playing's volume and position by the clock alone, and tells the mixer of changes if one
 * exists.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/Mixer.h"
#include "platform/runtime/Timers.h"

#include <algorithm>

namespace tessarune {

SoundChannel::SoundChannel(Playback playback) : playback_(std::move(playback)), startedAt_(millis())
{
    playback_.volume = std::clamp(playback_.volume, 0.0, 1.0);
}

void SoundChannel::stop()
{
    // Read before `stopped_` is set, as the running time counts only until then. Started at 500
    // and stopped 2000 ms later, it stays at 2500.
    playback_.startMillis = position();
    stopped_ = true;
    if (Mixer::hasInstance())
        Mixer::getInstance().update(*this);
}

void SoundChannel::setVolume(double volume)
{
    playback_.volume = std::clamp(volume, 0.0, 1.0);
    if (Mixer::hasInstance())
        Mixer::getInstance().update(*this);
}

double SoundChannel::position() const
{
    return playback_.startMillis + (stopped_ ? 0 : static_cast<double>(millis() - startedAt_));
}

} // namespace tessarune
