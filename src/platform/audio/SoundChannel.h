#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tessarune {

/// What is to be played, and how.
struct Playback {
    std::filesystem::path file;
    double startMillis = 0;
    /// Repetitions after the first time.
    int loops = 0;
    double volume = 1;
};

/// One playing of a `Sound`. It keeps its state with or without a sound device.
class SoundChannel {
public:
    explicit SoundChannel(Playback playback);

    const Playback& playback() const { return playback_; }
    std::string name() const { return playback_.file.stem().string(); }

    void stop();
    bool stopped() const { return stopped_; }

    /// From 0 to 1.
    void setVolume(double volume);
    double volume() const { return playback_.volume; }

    /// Milliseconds from the start of the sound, counting on through loops; `Sound::play` takes it to resume.
    double position() const;

private:
    Playback playback_;
    std::int64_t startedAt_;
    bool stopped_ = false;
};

} // namespace tessarune
