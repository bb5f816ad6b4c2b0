#include "platform/display/PictureDecoding.h"
#include "platform/display/TexturePage.h"
#include "platform/runtime/Window.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Entry.h"
#include "tools/drive/Tour.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

namespace tessarune {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr Seconds FRAME = 1s / static_cast<double>(Runtime::FRAME_RATE);
constexpr int FRAMES_WATCHED = Runtime::FRAME_RATE;
constexpr int FRAMES_COMPARED = 6;
constexpr double MEGABYTE = 1024 * 1024;

double inMillis(Seconds span)
{
    return span.count() * 1000;
}

/// The client on the screen that TESSARUNE_SCREEN names, with a window that draws after each frame what a
/// real one would, timing its rasterising apart.
class MeteredClient {
public:
    MeteredClient() : driver_(options()), window_(runtime())
    {
        // Starting OpenGL and compiling its shaders is the graphics driver's work, not a screen's.
        window_.capture();
        driver_.setAfterFrame([this] { prepare(); });
    }

    drive::Driver& driver() { return driver_; }
    Window& window() { return window_; }
    /// Game logic, layout, batching, and decoding and uploading pictures, so far.
    Seconds work() const { return driver_.clientTime() + preparing_; }
    int framesDrawn() const { return framesDrawn_; }
    /// Drawing what changed in each frame, and reading the frame back, so far.
    Seconds rasterising() const { return rasterising_; }
    /// The shares of the screen drawn in those frames, added up.
    double redrawn() const { return redrawn_; }
    /// The pixels of the quads drawn in those frames, in screens' worth, added up.
    double quadsDrawn() const { return quadsDrawn_; }
    /// Pictures and the kept frame, at most, since the last call.
    std::size_t takePeakTextureBytes() { return std::exchange(peakTextureBytes_, 0); }
    std::size_t takePeakDecodedBytes() { return std::exchange(peakDecodedBytes_, 0); }

private:
    static drive::DriverOptions options()
    {
        const RuntimeOptions device = RuntimeOptions::fromEnvironment();
        return {.client = {.screenWidth = device.screenWidth, .screenHeight = device.screenHeight}};
    }

    void prepare()
    {
        if (runtime().needsPaint())
            draw();
        peakTextureBytes_ = std::max(peakTextureBytes_, TexturePage::totalBytes() + window_.frameBytes());
        peakDecodedBytes_ = std::max(peakDecodedBytes_, PictureDecoding::heldBytes());
    }

    // As a window does, and then the frame is read back, so that the rasteriser has finished it.
    void draw()
    {
        const auto start = RealClock::now();
        const bool hasChanged = window_.prepare();
        const auto prepared = RealClock::now();
        preparing_ += prepared - start;
        if (!hasChanged)
            return;
        window_.render();
        const Bitmap& frame = window_.readBack();
        rasterising_ += RealClock::now() - prepared;
        redrawn_ += window_.redrawn();
        quadsDrawn_ += window_.pixelsDrawn() / (static_cast<double>(frame.width) * frame.height);
        ++framesDrawn_;
    }

    drive::Driver driver_;
    Window window_;
    Seconds preparing_{};
    Seconds rasterising_{};
    double redrawn_ = 0;
    double quadsDrawn_ = 0;
    int framesDrawn_ = 0;
    std::size_t peakTextureBytes_ = 0;
    std::size_t peakDecodedBytes_ = 0;
};

struct Figures {
    Seconds opening{};
    benchmark::UserCounters counters;
};

/// A second of the open screen: the work of a frame, how many frames are drawn, and what drawing them takes.
void watch(MeteredClient& client, benchmark::UserCounters& counters)
{
    const Seconds workBefore = client.work();
    const Seconds rasterisingBefore = client.rasterising();
    const double redrawnBefore = client.redrawn();
    const double quadsBefore = client.quadsDrawn();
    const int drawnBefore = client.framesDrawn();
    for (int frame = 0; frame < FRAMES_WATCHED; ++frame)
        client.driver().wait(std::chrono::floor<std::chrono::milliseconds>(FRAME));
    const int drawn = client.framesDrawn() - drawnBefore;
    counters["frameMs"] = inMillis(client.work() - workBefore) / FRAMES_WATCHED;
    counters["drawn"] = drawn;
    counters["partialMs"] = drawn > 0 ? inMillis(client.rasterising() - rasterisingBefore) / drawn : 0;
    counters["redrawn"] = drawn > 0 ? (client.redrawn() - redrawnBefore) / drawn : 0;
    counters["quads"] = drawn > 0 ? (client.quadsDrawn() - quadsBefore) / drawn : 0;
}

/// A few whole frames: what rasterising takes, and how many came out the same as the one before.
void rasterise(MeteredClient& client, benchmark::UserCounters& counters)
{
    client.window().forgetFrame();
    Bitmap last = client.window().capture();
    Seconds fastest = Seconds::max();
    int inVain = 0;
    for (int frame = 0; frame < FRAMES_COMPARED; ++frame) {
        const int drawnBefore = client.framesDrawn();
        client.driver().wait(std::chrono::floor<std::chrono::milliseconds>(FRAME));
        const auto start = RealClock::now();
        client.window().forgetFrame();
        const Bitmap& picture = client.window().capture();
        fastest = std::min<Seconds>(fastest, RealClock::now() - start);
        inVain += client.framesDrawn() > drawnBefore && picture.pixels == last.pixels;
        last = picture;
    }
    counters["rasterMs"] = inMillis(fastest);
    counters["inVain"] = inVain;
}

/// Walks the whole tour once, in one session, so that every screen opens for the first time.
std::map<std::string, Figures> measureTour()
{
    MeteredClient client;
    drive::enter(client.driver(), server::RealmKind::Veteran);
    client.driver().wait(4s);

    std::map<std::string, Figures> all;
    Seconds workBefore{};
    const auto measure = [&](const drive::Stop& stop) {
        Figures& figures = all[stop.name];
        figures.opening = client.work() - workBefore;
        watch(client, figures.counters);
        rasterise(client, figures.counters);
        figures.counters["textureMB"] = static_cast<double>(client.takePeakTextureBytes()) / MEGABYTE;
        figures.counters["decodedMB"] = static_cast<double>(client.takePeakDecodedBytes()) / MEGABYTE;
    };
    for (const drive::Walk& walk : drive::tour()) {
        follow(
            client.driver(), walk,
            {.beforeOpening = [&](const drive::Stop&) { workBefore = client.work(); }, .onArrival = measure});
    }
    return all;
}

// One line for each stop; its time is all the client's work from the tap until the screen is there.
// The budgets are 100 ms (250 ms for a battle), 1 ms a frame and 192 MB of textures.
[[maybe_unused]] const bool STOPS_REGISTERED = [] {
    const auto measured = std::make_shared<std::map<std::string, Figures>>();
    for (const drive::Walk& walk : drive::tour()) {
        for (const drive::Stop& stop : walk.stops) {
            const auto report = [measured, name = stop.name](benchmark::State& state) {
                if (measured->empty())
                    *measured = measureTour();
                for ([[maybe_unused]] auto round : state)
                    state.SetIterationTime(measured->at(name).opening.count());
                state.counters = measured->at(name).counters;
            };
            benchmark::RegisterBenchmark(("tour/" + stop.name).c_str(), report)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

// All the client's work from its start to the login screen. The budget is 500 ms.
void loginOpens(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        MeteredClient client;
        drive::steps::await("btnEntergame").take(client.driver());
        state.SetIterationTime(client.work().count());
    }
}
BENCHMARK(loginOpens)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// All the client's work from the login screen, through the loading screen, to a veteran's hub.
void hubOpens(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        MeteredClient client;
        drive::steps::await("btnEntergame").take(client.driver());
        const Seconds before = client.work();
        drive::enter(client.driver(), server::RealmKind::Veteran);
        state.SetIterationTime((client.work() - before).count());
    }
}
BENCHMARK(hubOpens)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessarune
