/*
 * Resolves a sound file once, when the object is made, and passes each playing to the mixer.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/runtime/Runtime.h"

namespace tessarune {

Sound::Sound(const std::filesystem::path& file) : file_(runtime().installDirectory() / file)
{
    std::error_code error;
    // The error code keeps a failed lookup from throwing; it counts as missing.
    exists_ = std::filesystem::is_regular_file(file_, error);
    if (!exists_)
        noteMiss("sound", name());
}

std::shared_ptr<SoundChannel> Sound::play(double startMillis, int loops, double volume) const
{
    return exists_ ? Mixer::getInstance().play({file_, startMillis, loops, volume}) : nullptr;
}

} // namespace tessarune
