#include "tools/drive/Driver.h"
#include "tools/drive/Entry.h"

#include <benchmark/benchmark.h>

namespace tessarune {
namespace {

// Our own work for one frame of a veteran's hub, marks and all. The budget is 0.5 ms and 40 draw calls.
void hubFrame(benchmark::State& state)
{
    drive::Driver driver;
    drive::enter(driver, server::RealmKind::Veteran);
    driver.wait(4s);

    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto round : state) {
        driver.wait(1s / static_cast<double>(Runtime::FRAME_RATE));
        const drive::Stats stats = driver.stats();
        state.SetIterationTime(stats.frameMs / 1000);
        drawCalls = std::max(drawCalls, stats.drawCalls);
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(hubFrame)->UseManualTime()->Iterations(900)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessarune
