#pragma once

#include "platform/audio/SoundChannel.h"

#include <array>
#include <map>
#include <memory>

struct Mix_Chunk;
struct _Mix_Music;

namespace tessarune {

/// The machine's sound output. A sound that loops or starts part-way is music: it is streamed, so that it
/// starts at once however long it is, and one plays at a time. Effects are decoded once and overlap.
class SoundDevice {
public:
    /// Null when the machine has no usable output.
    static std::unique_ptr<SoundDevice> open();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    void start(const std::shared_ptr<SoundChannel>& channel);
    void update(const SoundChannel& channel);
    /// Whether anything can be heard.
    bool busy() const;

private:
    static constexpr int EFFECT_VOICES = 24;

    SoundDevice() = default;

    void startMusic(const std::shared_ptr<SoundChannel>& channel);
    void startEffect(const std::shared_ptr<SoundChannel>& channel);

    std::shared_ptr<_Mix_Music> stream_;
    std::shared_ptr<SoundChannel> music_;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> decoded_;
    std::array<std::shared_ptr<SoundChannel>, EFFECT_VOICES> voices_;
};

} // namespace tessarune
