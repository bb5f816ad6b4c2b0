/*
 * Plays generated wave files with and without an audio device and checks the channel's clock, the
 * mixer's records and the device's busy state. The first test goes through the mixer and moves
 * time by hand with slow frames. The second bypasses it and gives channels straight to a device.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundDevice.h"
#include "platform/formats/Convert.h"
#include "platform/formats/Files.h"
#include "tests/support/RuntimeTest.h"

namespace tessarune {
namespace {

using testing::ElementsAre;

class Sounds : public RuntimeTest {
protected:
    /// Eight seconds of 8-bit mono silence.
    std::filesystem::path writeWave(const std::string& name)
    {
        const auto header = fromHex("52494646 24fa0000 57415645 666d7420 10000000 0100 0100 401f0000 401f0000"
                                    "0100 0800 64617461 00fa0000");
        const auto file = data_.path() / (name + ".wav");
        // Eight seconds in 64,000 one-byte samples make 8,000 a second. The fill is 0x80 because
        // unsigned 8-bit sound has its zero level in the middle of the range.
        EXPECT_TRUE(writeFileAtomically(file, std::string(header.begin(), header.end()) +
                                                  std::string(64000, '\x80')));
        return file;
    }
};

TEST_F(Sounds, WithoutADeviceChannelsStillKeepTimeAndAreRecorded)
{
    const auto music = Sound(writeWave("tune")).play(500, 10);
    Sound(writeWave("click")).play();
    EXPECT_EQ(Mixer::getInstance().music(), "tune");
    slowFrame(2s);
    music->stop();
    slowFrame(2s);
    // Started at 500 and run for one frame of 2 s, the channel stands at 2500. The 2 s after the
    // stop add nothing.
    EXPECT_EQ(music->position(), 2500);
    EXPECT_EQ(Mixer::getInstance().music(), "");

    // A file that is not there gives a null channel and a recorded miss, and is left out of the
    // list of what was played.
    EXPECT_EQ(Sound("audio/nothing.mp3").play(), nullptr);
    EXPECT_THAT(diagnostics().misses, ElementsAre("sound:nothing"));
    EXPECT_THAT(Mixer::getInstance().played(), ElementsAre("tune", "click"));
}

TEST_F(Sounds, TheDevicePlaysAndStopsEffectsAndResumedMusic)
{
    // SDL reads this variable when it starts its audio, so it has to be set before the device is
    // opened. The dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = SoundDevice::open();
    ASSERT_TRUE(device);
    const auto file = writeWave("tune");
    // The second start, 17,000 ms, lies past the end of the 8,000 ms file: two whole lengths and
    // one second more.
    for (const Playback& playback : {Playback{file}, Playback{file, 17'000, 3, 0.5}}) {
        const auto channel = std::make_shared<SoundChannel>(playback);
        device->start(channel);
        EXPECT_TRUE(device->busy());
        channel->stop();
        device->update(*channel);
        EXPECT_FALSE(device->busy());
    }
}

} // namespace
} // namespace tessarune
