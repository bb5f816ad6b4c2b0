#include "game/modules/mainloader/view/MainLoading.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

class LoadingScreen : public KitTest {
protected:
    /// Frames of that length after the fade-in until the callback has run, or 0 when it never does.
    int framesUntilCalled(std::chrono::milliseconds frame, int& calls)
    {
        wait(0.3s);
        for (int frames = 1; frames <= 40; ++frames) {
            slowFrame(frame);
            if (calls > 0)
                return frames;
        }
        return 0;
    }

    MainLoading loading_;
};

// A step comes on a frame more than 70 ms after the last one, and the callback with the eleventh step, once.
TEST_F(LoadingScreen, TheCallbackComesOnceWithTheEleventhStep)
{
    const std::pair<std::chrono::milliseconds, int> cases[] = {{71ms, 11}, {70ms, 21}};
    for (const auto& [frame, frames] : cases) {
        int calls = 0;
        loading_.showSimple([&calls] { ++calls; });
        loading_.showSimple([&calls] { calls += 100; });
        EXPECT_EQ(framesUntilCalled(frame, calls), frames) << frame.count();
        wait(5s);
        EXPECT_EQ(calls, 1) << frame.count();

        loading_.hideAndCallback();
        wait(1s);
    }
}

TEST_F(LoadingScreen, AHideBeforeTheEleventhStepLeavesTheCallbackUncalled)
{
    int calls = 0;
    int hidden = 0;
    loading_.showSimple([&calls] { ++calls; });
    wait(0.3s);
    for (int step = 1; step <= 10; ++step)
        slowFrame(71ms);
    loading_.hideAndCallback([&hidden] { ++hidden; });
    wait(5s);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(hidden, 1);
}

} // namespace
} // namespace tessarune
