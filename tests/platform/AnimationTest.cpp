/*
 * Checks tweens, easing curves, delayed calls, timers and frame clips against a clock that the
 * tests move themselves. wait lets time pass, while slowFrame puts a long stretch into one frame,
 * which shows what happens when an end, a tick or a cue is jumped over. Expected values therefore
 * follow from the durations by plain arithmetic.
 */
#include "platform/animation/FrameClip.h"
#include "platform/animation/Tween.h"
#include "tests/support/RuntimeTest.h"

namespace tessarune {
namespace {

using testing::ElementsAre;
using AnimationTest = RuntimeTest;

TEST_F(AnimationTest, ATweenStartsFromWhereItsTargetIsAfterTheDelayAndLandsExactly)
{
    Node& node = stage().add();
    int completions = 0;
    tween(node, 1s).xTo(300).fadeTo(0).delay(0.5s).onComplete([&] { ++completions; });
    wait(0.4s);
    // Moved at 0.4 s, before the delay ends at 0.5 s, so the tween must start from 100 and not
    // from 0. At 1 s it is half way: 100 + 0.5 * 200 = 200.
    node.setX(100);
    wait(0.6s);
    EXPECT_DOUBLE_EQ(node.x(), 200);
    // One frame reaches far past the end; the values must still be exactly the targets, and
    // completion must be told once.
    slowFrame(5s);
    wait(1s);
    EXPECT_EQ(node.x(), 300);
    EXPECT_EQ(node.alpha(), 0);
    EXPECT_EQ(completions, 1);

    tween(node, 1s).xTo(0).onComplete([&] { ++completions; });
    wait(0.5s);
    cancelTweens(node);
    wait(1s);
    // Cancelled half way from 300 to 0, the node stays at 150 and completion is not told.
    EXPECT_DOUBLE_EQ(node.x(), 150);
    EXPECT_EQ(completions, 1);
}

TEST(EaseTest, EveryCurveRunsFromStartToEndWithoutAJump)
{
    for (const Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::InBack, Ease::OutBack,
                            Ease::OutElastic, Ease::OutBounce, Ease::InOutBounce}) {
        // A thousandth of the run may change the value by 0.02 at most, so even the steep curves
        // pass and a break between two pieces does not.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(eased(ease, step / 1000.0), eased(ease, (step + 1) / 1000.0), 0.02)
                << "ease " << static_cast<int>(ease) << " at " << step;
    }
    // OutBack passes its end before settling, and OutBounce falls back to about 0.75 after first
    // touching it.
    EXPECT_GT(eased(Ease::OutBack, 0.6), 1);
    EXPECT_LT(eased(Ease::OutBounce, 0.55), 0.8);
}

TEST_F(AnimationTest, AStoppedDisplayPausesDelayedCallsButNotTimers)
{
    std::vector<std::string> calls;
    delayCall(stage(), 0.3s, [&] { calls.push_back("delayed"); });
    setTimeout(stage(), 0.5s, [&] { calls.push_back("timeout"); });
    runtime().setDisplayRunning(false);
    wait(10s);
    runtime().setDisplayRunning(true);
    // The ten seconds did not count for the delayed call: 0.25 s is short of its 0.3 s, and the
    // next 0.05 s completes it.
    wait(0.25s);
    EXPECT_THAT(calls, ElementsAre("timeout"));
    wait(0.05s);
    EXPECT_THAT(calls, ElementsAre("timeout", "delayed"));
}

// Frame handlers step by the frame: one in which the display's clock stood still moves nothing of theirs.
TEST_F(AnimationTest, FrameHandlersSkipAFrameInWhichNoTimePassed)
{
    std::vector<double> steps;
    everyFrame(stage(), [&](double seconds) { steps.push_back(seconds); });
    wait(22ms);
    runtime().frame();
    wait(22ms);
    EXPECT_THAT(steps, ElementsAre(0.022, 0.022));
}

TEST_F(AnimationTest, AnIntervalKeepsItsBeatAndDoesNotMakeUpMissedTicks)
{
    int ticks = 0;
    setInterval(stage(), 200ms, [&] { ++ticks; });
    wait(10s);
    EXPECT_EQ(ticks, 50);
    // The long frame spans fifty beats but ticks once, and the 0.1 s after it is only half a beat:
    // 50 + 1 = 51.
    slowFrame(10s);
    wait(0.1s);
    EXPECT_EQ(ticks, 51);
}

TEST_F(AnimationTest, CuesFireOnceAndInOrderEvenWhenASlowFrameSkipsThem)
{
    FrameClip& clip = stage().add<FrameClip>(std::vector<Texture>(6), 10);
    clip.setLoop(false);
    std::vector<int> calls;
    // Registered backwards, to show that cues fire by frame. 99 lies past the last frame, 5, and
    // must still fire at the end, before COMPLETE adds -1.
    for (const int frame : {99, 3, 1})
        clip.cue(frame, clip, [&calls, frame] { calls.push_back(frame); });
    clip.on(events::COMPLETE, clip, [&] { calls.push_back(-1); });

    wait(0.15s);
    EXPECT_THAT(calls, ElementsAre(1));
    slowFrame(3s);
    wait(1s);
    EXPECT_THAT(calls, ElementsAre(1, 3, 99, -1));
    EXPECT_EQ(clip.currentFrame(), 5);
    EXPECT_FALSE(clip.isPlaying());
}

TEST_F(AnimationTest, ClipsLoopReverseAndEndEvenWithoutFrames)
{
    const std::vector frames{Texture::fromBitmap(Bitmap(1, 1), "a"), Texture::fromBitmap(Bitmap(1, 1), "b"),
                             Texture::fromBitmap(Bitmap(1, 1), "c")};
    FrameClip& clip = stage().add<FrameClip>(frames, 10);
    clip.reverse();
    int rounds = 0;
    clip.on(events::COMPLETE, clip, [&] { ++rounds; });
    const Ref<FrameClip> empty = stage().add<FrameClip>(std::vector<Texture>(), 10);
    empty->playOnceAndDispose();

    // A round takes 0.3 s, so two are over at 0.6 s and the third shows its first picture, which
    // is "c" in reverse. The clip without frames has ended and disposed itself, which empties the
    // reference.
    wait(0.65s);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(clip.shownPicture(), "c");
    EXPECT_FALSE(empty);
}

} // namespace
} // namespace tessarune
