#pragma once

#include "platform/runtime/Runtime.h"
#include "server/LocalServer.h"
#include "tools/drive/Screen.h"
#include "tools/drive/TemporaryDirectory.h"
#include "tools/drive/Traffic.h"

#include <stdexcept>

namespace tessarune {
class Window;
}

namespace tessarune::drive {

/// What was asked of the driver cannot be done as things stand.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// Without a data directory there is a fresh temporary one. A server-list address stands for a server
    /// that runs elsewhere, in place of the embedded one.
    RuntimeOptions client;
    /// Its directories follow the client's.
    server::ServerOptions server;
    /// Puts something else than the game on the runtime.
    std::function<void()> launch;
    /// How long a step waits for what it taps to come within reach before it gives up.
    Seconds patience = 10s;
};

struct Stats {
    int objects = 0;
    std::size_t textureBytes = 0;
    std::size_t drawCalls = 0;
    /// The last frame's work and its batching, without rasterising.
    double frameMs = 0;
};

/// The real client, offscreen, and the local server, joined by real sockets and sharing a clock that moves
/// only when told to. Each frame lasts until the network is quiet, so a run repeats exactly.
/// Positions are design points.
class Driver {
public:
    /// Starts both; no time passes.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    // The programs. What they have stored outlives them.

    /// For the next start of either.
    DriverOptions& options() { return options_; }
    /// Starting what already runs restarts it.
    void startClient();
    void stopClient();
    void startServer();
    void stopServer();
    /// Throws when the embedded server is not running.
    server::LocalServer& server();

    // Time.

    const Clock& clock() const { return clock_; }
    void wait(Seconds span);
    /// Runs frames until `condition` holds; false when it still does not after `patience`.
    bool waitUntil(const std::function<bool()>& condition, Seconds patience);
    /// Delivers whatever is under way between the two, without letting time pass.
    void settle();
    /// The same, one exchange at a time, until `condition` holds after a turn of the server: what it has
    /// just sent is left for the client's next frame, as on a slow network. False when all falls quiet first.
    bool settleUntil(const std::function<bool()>& condition);
    /// These turn the calendar, for both; no time passes for timers.
    void setCalendar(const LocalTime& time);
    void moveCalendar(Seconds span);

    // The player's hands. Each action takes a frame or a few.

    /// Taps the topmost of `Screen::named`.
    void tap(std::string_view name);
    /// Scrolls it into view first.
    void tap(const Item& item);
    void tapAt(Point position);
    /// Touches and lets go within one frame, and runs none after it: nothing that is under way arrives
    /// meanwhile, as when a tap comes before the answer to the one before.
    void tapAtOnce(Point position);
    void touch(TouchPhase phase, Point position);
    /// Lets go while still moving, so a list carries on a little.
    void drag(Point from, Point to);
    void type(std::string_view text);
    void press(Key key);

    // The world around the client.

    void receive(MessageCode code, protocol::BodyView body);
    void raise(const Event<>& lifecycleEvent);
    void disconnect();

    // Observing.

    Traffic& traffic() { return traffic_; }
    void shot(const std::filesystem::path& file);
    Stats stats();
    /// The real time that clients have spent on starting, frames, touches and messages; the server's is left
    /// out.
    Seconds clientTime() const { return clientTime_; }
    /// Runs after every frame, where a window would draw.
    void setAfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }
    /// Of every client that has run.
    Diagnostics faults() const;
    /// Forgets what the clients that have ended noted, for a run that starts them again and again.
    void forgetFaults() { earlierFaults_ = {}; }

private:
    void frame(std::int64_t millis);
    /// Runs the client's `work`, and adds what it took to `clientTime`.
    Seconds timed(const std::function<void()>& work);
    void listenIn();
    void awaitOutsideServer();
    Runtime& client();
    TextInputTarget& keyboard();

    DriverOptions options_;
    std::optional<TemporaryDirectory> temporary_;
    const bool embedsServer_;
    ManualClock clock_;
    Traffic traffic_;
    Diagnostics earlierFaults_;
    std::chrono::duration<double, std::milli> frameTime_{};
    Seconds clientTime_{};
    std::function<void()> afterFrame_;
    /// The side that spoke last, until the network has been quiet.
    std::optional<Side> spoke_;
    /// Where the embedded server last listened.
    server::ServerOptions ports_;
    Scope listening_;

    std::unique_ptr<server::LocalServer> server_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Window> window_;
};

} // namespace tessarune::drive
