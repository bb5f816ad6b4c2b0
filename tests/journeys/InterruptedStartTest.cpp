#include "tests/support/Journey.h"

namespace tessarune {
namespace {

class InterruptedStart : public Journey {
protected:
    /// During the logo's fade, during the welcome picture's, and at the login screen.
    static constexpr Seconds MOMENTS[] = {0.5s, 1.1s, 4s};

    void reachesAWholeLoginScreen()
    {
        sees("btnEntergame");
        sees("初入昆仑");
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

TEST_F(InterruptedStart, SoDoesAReturnToTheGameOnIos)
{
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
