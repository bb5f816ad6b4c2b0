#include "platform/runtime/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessarune {
namespace {

constexpr double TICK = FramePacer::TICK_MILLIS;

// Each case starts the loop at 0 and gives the times at which its turns end, and how long the loop then
// waits.
TEST(FramePacerTest, TurnsKeepToTheTicksAndMakeUpForALateOneWithoutHurryingThroughThoseMissed)
{
    struct Case {
        const char* what;
        std::vector<double> ends;
        std::vector<double> waits;
    };
    const Case cases[] = {
        {"on time, to the next tick", {10, 30}, {TICK - 10, 2 * TICK - 30}},
        // Starting the grid anew at 25 would put the third turn at 25 + TICK, a tick's overrun lost each
        // time.
        {"a turn late by less than a tick", {25, 35}, {0, 2 * TICK - 35}},
        // The third turn ends more than a tick behind, so the fourth keeps to a grid from there.
        {"turns that each outlast a tick", {30, 60, 90, 100}, {0, 0, 0, 90 + TICK - 100}},
        {"a stall of several ticks", {100, 105}, {0, 100 + TICK - 105}},
        // Each wait would be a tick longer than the one before.
        {"a clock that stands", {0, 0, 0, 0}, {TICK, 2 * TICK, TICK, 2 * TICK}},
        {"a clock that goes back", {100, 20}, {0, TICK}},
    };
    for (const Case& test : cases) {
        FramePacer pacer(0);
        for (std::size_t turn = 0; turn < test.ends.size(); ++turn)
            EXPECT_NEAR(pacer.waitAfter(test.ends[turn]), test.waits[turn], 1e-9)
                << test.what << ", turn " << turn;
    }
}

TEST(FramePacerTest, ALoopThatKeepsUpStartsItsFortySixthTurnASecondAfterItsFirst)
{
    FramePacer pacer(0);
    double now = 0;
    for (int turn = 0; turn < 45; ++turn)
        now += pacer.waitAfter(now);
    EXPECT_NEAR(now, 1000, 1e-9);
}

} // namespace
} // namespace tessarune
