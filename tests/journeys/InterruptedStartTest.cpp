/*
 * Interrupts the client's start at chosen moments and checks that it still arrives at one complete
 * login screen. Each pass starts the client anew, waits, raises a runtime event and then looks at
 * the result. After a lost context the player has to tap to reconnect, while on iOS the return to
 * the game needs no tap.
 */
#include "game/global/manager/LayerManager.h"
#include "game/modules/login/view/LoginBackground.h"
#include "platform/audio/Mixer.h"
#include "tests/support/Journey.h"

#include <algorithm>

namespace tessarune {
namespace {

/// How many welcome pictures the scene layer holds, also those hidden under another.
std::ptrdiff_t welcomePictures()
{
    // The cast gives null for children of other types, so these are not counted.
    return std::ranges::count_if(layers().getSceneLayer().children(), [](const auto& child) {
        return dynamic_cast<const LoginBackground*>(child.get()) != nullptr;
    });
}

class InterruptedStart : public Journey {
protected:
    /// During the logo's fade, during the welcome picture's, and at the login screen.
    static constexpr Seconds MOMENTS[] = {0.5s, 1.1s, 4s};

    void reachesAWholeLoginScreen()
    {
        sees("btnEntergame");
        sees("初入昆仑");
        // A second button would mean that the login screen had been built twice.
        EXPECT_EQ(countOf("btnEntergame"), 1u);
    }
};

TEST_F(InterruptedStart, ALostContextStillLeadsToTheLoginScreen)
{
    for (const Seconds moment : MOMENTS) {
        driver().startClient();
        wait(moment);
        driver().raise(Runtime::CONTEXT_LOST);
        tap("reconnect");
        doesNotSee("reconnect");
        reachesAWholeLoginScreen();
    }
}

TEST_F(InterruptedStart, ARecoveryDuringTheWelcomeShowsThePictureAndPlaysTheMusicOnce)
{
    // The third moment is left out because the welcome is over by then.
    for (const Seconds moment : {MOMENTS[0], MOMENTS[1]}) {
        driver().startClient();
        wait(moment);
        driver().raise(Runtime::CONTEXT_LOST);
        // Music from before the interruption stays in the list, so its length is noted and the
        // count starts after it.
        const std::size_t before = Mixer::getInstance().played().size();
        tap("reconnect");
        reachesAWholeLoginScreen();
        // Leaves time for a late second picture or a repeated track to show itself.
        wait(3s);
        EXPECT_EQ(countOf("login_bg"), 1u);
        EXPECT_EQ(welcomePictures(), 1) << moment.count();
        const auto played = std::span(Mixer::getInstance().played()).subspan(before);
        EXPECT_EQ(std::ranges::count(played, "SoundLogin"), 1) << moment.count();
    }
}

TEST_F(InterruptedStart, SoDoesAReturnToTheGameOnIos)
{
    // Set before startClient, so that the clients started below run as iOS ones.
    driver().options().client.device = DeviceKind::Ios;
    for (const Seconds moment : MOMENTS) {
        driver().startClient();
        wait(moment);
        driver().raise(Runtime::DEACTIVATE);
        driver().raise(Runtime::ACTIVATE);
        reachesAWholeLoginScreen();
    }
}

} // namespace
} // namespace tessarune
