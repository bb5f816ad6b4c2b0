#include "game/global/common/Constants.h"
#include "game/modules/mainloader/view/MainLoading.h"
#include "platform/text/TextField.h"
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

// At a scale of 1.5 the tip, on the device's own stage, is sized and placed in pixels.
TEST_F(LoadingScreen, ThePortraitTheBarAndTheTipStandInTheirPlaces)
{
    useScreen(1599, 960);
    constants().tinyTipsArr = {"#begin先#end布阵"};
    loading_.showSimple({});
    wait(0.4s);

    const Node* portrait = nullptr;
    for (const char* name : {"npc0007", "npc0009", "npc0012", "npc0027", "npc0029", "npc0041", "npc0042",
                             "npc0057", "npc0058"}) {
        if (const Node* found = find(name))
            portrait = found;
    }
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->scaleX(), 1.4);
    EXPECT_EQ(portrait->stageBounds().center(), Point(533, 280));
    ASSERT_TRUE(shows("loading_main_di") && shows("loading_main_bar"));
    EXPECT_EQ(find("loading_main_di")->stageBounds(), Rect(275, 476, 516, 66));
    EXPECT_EQ(find("loading_main_bar")->stageBounds().origin(), Point(533 - 430 / 2, 476 + 23));

    const auto* tip = dynamic_cast<const TextField*>(find("小提示：先布阵"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->bounds(), Rect(1599 / 2.0 - 600, 960 - 75 * 1.5, 1200, 48));
    EXPECT_EQ(tip->format().size, 33);
    EXPECT_EQ(tip->text(), "小提示：<font color='#00ff00'>先</font>布阵");
}

} // namespace
} // namespace tessarune
