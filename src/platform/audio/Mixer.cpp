/*
 * Creates a channel for each sound played, records its name and passes it to the device if there
 * is one. The records are kept either way, so the queries answer the same without a device.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/SoundDevice.h"
#include "platform/runtime/Runtime.h"

namespace tessarune {

namespace {

constexpr std::size_t REMEMBERED_SOUNDS = 512;

} // namespace

Mixer::Mixer() : device_(runtime().options().headless ? nullptr : SoundDevice::open()) {}

Mixer::~Mixer() = default;

std::shared_ptr<SoundChannel> Mixer::play(Playback playback)
{
    const auto channel = std::make_shared<SoundChannel>(std::move(playback));
    // Drops the oldest name, so the list never exceeds its limit.
    if (played_.size() == REMEMBERED_SOUNDS)
        played_.erase(played_.begin());
    played_.push_back(channel->name());
    // Only a looping sound becomes the music, replacing the one before; single sounds leave it
    // alone.
    if (channel->playback().loops > 0)
        music_ = channel;
    if (device_)
        device_->start(channel);
    return channel;
}

void Mixer::update(const SoundChannel& channel)
{
    if (device_)
        device_->update(channel);
}

std::string Mixer::music() const
{
    return music_ && !music_->stopped() ? music_->name() : std::string();
}

const Playback* Mixer::musicPlayback() const
{
    return music_ && !music_->stopped() ? &music_->playback() : nullptr;
}

} // namespace tessarune
