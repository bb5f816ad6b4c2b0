#include "game/global/common/Globals.h"
#include "game/modules/skill/Notifications.h"
#include "server/world/Turn.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Entry.h"

#include <benchmark/benchmark.h>

namespace tessarune {
namespace {

constexpr Seconds FRAME = 1s / static_cast<double>(Runtime::FRAME_RATE);

void enterWithAThousandCards(drive::Driver& driver)
{
    constexpr int FAMILIES = 20;
    drive::enter(driver, server::RealmKind::Veteran);
    driver.server().realm(server::RealmKind::Veteran).act(globals().mainRoleUid(), [](server::Turn& turn) {
        for (int family = 1; family <= FAMILIES; ++family)
            turn.gainCard(20000 + family * 100 + family % 10 + 1, 1000 / FAMILIES);
    });
    driver.wait(4s);
}

// Building the fate-card screen on its card bag, and its first frame. The budget is 100 ms.
void cardBagOpens(benchmark::State& state)
{
    drive::Driver driver;
    enterWithAThousandCards(driver);
    for ([[maybe_unused]] auto round : state) {
        const auto start = std::chrono::steady_clock::now();
        sendNotification(skill::OPEN_CARD_MGR);
        const Seconds building = std::chrono::steady_clock::now() - start;
        driver.wait(FRAME);
        state.SetIterationTime(building.count() + driver.stats().frameMs / 1000);
        driver.tap("buttonBack");
        driver.wait(0.2s);
    }
}
BENCHMARK(cardBagOpens)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Our own work for one frame while the idle cards glide past, the hub behind included. The budget is 1 ms.
void cardBagScrolls(benchmark::State& state)
{
    constexpr int FRAMES_PER_FLING = 20;
    drive::Driver driver;
    enterWithAThousandCards(driver);
    sendNotification(skill::OPEN_CARD_MGR);
    int frame = 0;
    for ([[maybe_unused]] auto round : state) {
        if (frame++ % FRAMES_PER_FLING == 0)
            driver.drag({300, 500}, {300, 120});
        driver.wait(FRAME);
        state.SetIterationTime(driver.stats().frameMs / 1000);
    }
}
BENCHMARK(cardBagScrolls)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessarune
