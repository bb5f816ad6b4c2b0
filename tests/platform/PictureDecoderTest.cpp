#include "platform/display/PictureDecoder.h"
#include "platform/display/Image.h"
#include "platform/display/PictureDecoding.h"
#include "platform/display/TexturePage.h"
#include "platform/runtime/Window.h"
#include "tests/support/RuntimeTest.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace tessarune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rgb RED = 0xFF0000;
constexpr Rgb BLUE = 0x0000FF;
constexpr std::size_t PICTURE_BYTES = 40 * 20 * 4;

class PictureDecoderTest : public RuntimeTest {
protected:
    std::filesystem::path redPicture(const char* name, int width = 40) const
    {
        const auto file = data_.path() / name;
        Bitmap(width, 20, RED).savePng(file);
        return file;
    }

    /// Whether the workers come to hold this much, within a few seconds.
    static bool held(std::size_t bytes)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (PictureDecoding::heldBytes() != bytes && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return PictureDecoding::heldBytes() == bytes;
    }

    /// What the system tells the window in the next turn of its loop.
    static void push(Uint32 type)
    {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }

    /// Turns the loop once, as the player closes the window.
    static void turnOnce(Window& window)
    {
        Scope listening;
        runtime().on(Runtime::FRAME, listening, [] { push(SDL_QUIT); });
        window.run();
    }
};

// The file is gone before the picture is first drawn, so what is drawn comes from the workers' pixels.
TEST_F(PictureDecoderTest, APictureIsDecodedWhenMadeAndItsFirstFrameDrawsThosePixels)
{
    Window window(runtime());
    const auto file = redPicture("ahead.png");
    stage().add<Image>(Texture::fromFile(file, "ahead"));
    ASSERT_TRUE(held(PICTURE_BYTES));
    std::filesystem::remove(file);

    EXPECT_EQ(window.capture().colorAt(5, 5), RED);
    EXPECT_EQ(PictureDecoding::heldBytes(), 0u);
    EXPECT_THAT(diagnostics().misses, IsEmpty());
}

TEST_F(PictureDecoderTest, TheLoopUploadsWhatWasDecodedBeforeAnythingDrawsIt)
{
    Window window(runtime());
    const auto file = redPicture("spare.png");
    const Texture picture = Texture::fromFile(file, "spare");
    ASSERT_TRUE(held(PICTURE_BYTES));
    turnOnce(window);
    EXPECT_EQ(PictureDecoding::heldBytes(), 0u);

    std::filesystem::remove(file);
    stage().add<Image>(picture);
    EXPECT_EQ(window.capture().colorAt(5, 5), RED);
    EXPECT_THAT(diagnostics().misses, IsEmpty());
}

// In the background the window must not touch its context; what was decoded waits for it to come back.
TEST_F(PictureDecoderTest, AWindowInTheBackgroundUploadsNothingAhead)
{
    Window window(runtime());
    const Texture picture = Texture::fromFile(redPicture("background.png"), "background");
    ASSERT_TRUE(held(PICTURE_BYTES));
    push(SDL_APP_WILLENTERBACKGROUND);
    turnOnce(window);
    EXPECT_EQ(PictureDecoding::heldBytes(), PICTURE_BYTES);
}

// The pixels decoded ahead went with the first upload, so the file is decoded again, and not waited for.
TEST_F(PictureDecoderTest, APictureDecodedAheadIsDecodedAgainAfterALostContext)
{
    Window window(runtime());
    stage().add<Image>(Texture::fromFile(redPicture("lost.png"), "lost"));
    ASSERT_TRUE(held(PICTURE_BYTES));
    window.capture();
    push(SDL_RENDER_DEVICE_RESET);
    turnOnce(window);
    EXPECT_EQ(window.readBack().colorAt(5, 5), RED);
    EXPECT_THAT(diagnostics().misses, IsEmpty());
}

// A broken file is noted as a miss by the frame that draws it, as without the workers, and not before.
TEST_F(PictureDecoderTest, APictureFreedOrBrokenBeforeItIsDrawnLeavesNothingHeld)
{
    Window window(runtime());
    {
        const Texture dropped = Texture::fromFile(redPicture("dropped.png"), "dropped");
        ASSERT_TRUE(held(PICTURE_BYTES));
    }
    EXPECT_EQ(PictureDecoding::heldBytes(), 0u);

    const auto file = redPicture("broken.png");
    std::filesystem::resize_file(file, 45);
    const Texture broken = Texture::fromFile(file, "broken");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    turnOnce(window);
    EXPECT_THAT(diagnostics().misses, IsEmpty());
    stage().add<Image>(broken);
    window.capture();
    EXPECT_THAT(diagnostics().misses, ElementsAre("picture:broken.png"));
}

// The frame decodes itself what no worker has reached, rather than waiting for one.
TEST_F(PictureDecoderTest, APictureThatNoWorkerReachedIsDecodedByItsFirstFrame)
{
    Window window(runtime());
    const PictureDecoder idle(0);
    stage().add<Image>(Texture::fromFile(redPicture("idle.png"), "idle"));
    EXPECT_EQ(window.capture().colorAt(5, 5), RED);
}

// The file turns blue once its hint is decoded, so a page that decoded it again would show blue.
TEST_F(PictureDecoderTest, AHintDecodesAFileBeforeItsPictureIsMadeAndThePictureAdoptsThat)
{
    Window window(runtime());
    const auto file = redPicture("hinted.png");
    const std::size_t pagesBefore = TexturePage::totalBytes();
    PictureDecoder::decodeFilesAhead({file});
    ASSERT_TRUE(held(PICTURE_BYTES));
    EXPECT_EQ(TexturePage::totalBytes(), pagesBefore);
    Bitmap(40, 20, BLUE).savePng(file);
    // Hinted again, it is not decoded again.
    PictureDecoder::decodeFilesAhead({file});

    stage().add<Image>(Texture::fromFile(file, "hinted"));
    EXPECT_EQ(PictureDecoder::hintsPending(), 0u);
    EXPECT_EQ(window.capture().colorAt(5, 5), RED);
    EXPECT_EQ(PictureDecoding::heldBytes(), 0u);
    EXPECT_THAT(diagnostics().misses, IsEmpty());
}

TEST_F(PictureDecoderTest, HintsThatNoPictureAdoptsAreDropped)
{
    Window window(runtime());
    const auto wide = redPicture("wide.png");
    const auto narrow = redPicture("narrow.png", 10);
    PictureDecoder::decodeFilesAhead({wide});
    ASSERT_TRUE(held(PICTURE_BYTES));

    // The next hint drops what it does not name.
    PictureDecoder::decodeFilesAhead({narrow});
    EXPECT_TRUE(held(PICTURE_BYTES / 4));
    // So does time, in the next turn of the loop.
    wait(std::chrono::milliseconds(PictureDecoder::HINT_MILLIS));
    turnOnce(window);
    EXPECT_EQ(PictureDecoding::heldBytes(), 0u);

    PictureDecoder::decodeFilesAhead({wide, data_.path() / "missing.png"});
    ASSERT_TRUE(held(PICTURE_BYTES));
    PictureDecoder::decodeFilesAhead({});
    EXPECT_EQ(PictureDecoding::heldBytes(), 0u);
    EXPECT_THAT(diagnostics().misses, IsEmpty());
}

} // namespace
} // namespace tessarune
