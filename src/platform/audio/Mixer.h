#pragma once

#include "platform/audio/SoundChannel.h"
#include "platform/runtime/Service.h"

#include <vector>

namespace tessarune {

class SoundDevice;

/// Plays channels on the sound device. A headless runtime, or a machine without a device, stays silent
/// and reads no file, but what was played can still be asked.
class Mixer : public Service<Mixer> {
public:
    Mixer();
    ~Mixer();

    std::shared_ptr<SoundChannel> play(Playback playback);
    /// Makes the device follow a channel that was stopped or changed its volume.
    void update(const SoundChannel& channel);

    /// The names of the sounds started lately, oldest first.
    const std::vector<std::string>& played() const { return played_; }
    /// The name of the looping sound that is playing, or the empty text.
    std::string music() const;
    /// How the looping sound that is playing was started, if one is.
    const Playback* musicPlayback() const;

private:
    std::unique_ptr<SoundDevice> device_;
    std::vector<std::string> played_;
    std::shared_ptr<SoundChannel> music_;
};

} // namespace tessarune
