#pragma once

#include "platform/audio/SoundChannel.h"

#include <filesystem>
#include <memory>

namespace tessarune {

/// A sound file. Making one is cheap: nothing is read until it plays on a real device.
class Sound {
public:
    /// A relative path lies in the install directory. A missing file is noted as a miss and stays silent.
    explicit Sound(const std::filesystem::path& file);

    /// The file's name without folder and extension.
    std::string name() const { return file_.stem().string(); }

    /// Plays from `startMillis`, and then `loops` more times from the start. Null when the file is
    /// missing. The sound plays on when the channel is dropped.
    std::shared_ptr<SoundChannel> play(double startMillis = 0, int loops = 0, double volume = 1) const;

private:
    std::filesystem::path file_;
    bool exists_;
};

} // namespace tessarune
