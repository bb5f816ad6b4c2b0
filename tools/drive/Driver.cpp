/*
 * Runs a headless client and, unless a server-list address was given, an embedded server, both on
 * one manual clock. Actions that take time go through `frame`, which advances the clock, runs the
 * client and then settles until neither side has more to say. The wiretap handlers set up by
 * `listenIn` fill `traffic_` and mark in `spoke_` who spoke last; the settling loops consume that
 * mark to tell whether the network is quiet. Design points become device points just before they
 * reach the runtime.
 */
#include "tools/drive/Driver.h"

#include "Tessarune.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TexturePage.h"
#include "platform/net/Http.h"
#include "platform/net/Wiretap.h"
#include "platform/runtime/Window.h"

#include <fmt/format.h>

#include <thread>
#include <utility>

namespace tessarune::drive {

namespace {

using RealClock = std::chrono::steady_clock;

constexpr std::int64_t FRAME_MILLIS = 1000 / Runtime::FRAME_RATE;
constexpr int DRAG_STEPS = 10;
// A client and a server that answer each other for ever must not hang the run.
constexpr int MAX_EXCHANGES_PER_FRAME = 1000;

// Real time that a server outside this process gets to answer, and to go on once it has begun.
constexpr auto OUTSIDE_ANSWER_TIME = 400ms;
constexpr auto OUTSIDE_PAUSE_TIME = 30ms;

int portOf(const std::string& url)
{
    // `stoi` stops at the first character that is no digit, so "host:8080/list" gives 8080. An
    // address without a port makes it throw.
    return std::stoi(url.substr(url.rfind(':') + 1));
}

Transform toDesign(const Node& node)
{
    // Read from right to left: the node's own coordinates go to its stage, then to the device,
    // then back into the display stage's design points. The node must be on a stage, since
    // `stage()` is dereferenced.
    return runtime().displayStage().toDevice().inverted() * node.stage()->toDevice() *
           node.transformToStage();
}

// Innermost first.
std::vector<Ref<ScrollContainer>> listsAround(const Node& inner)
{
    std::vector<Ref<ScrollContainer>> lists;
    for (Node* node = inner.parent(); node; node = node->parent()) {
        if (auto* const list = dynamic_cast<ScrollContainer*>(node))
            lists.emplace_back(list);
    }
    return lists;
}

/// What to bring into view for `node` of the list, whose own `area` there is given: the list's child that
/// holds it, such as a row or a card, when the list can show that whole, as a player scrolls to a row.
Rect toReveal(const ScrollContainer& list, const Node& node, const Rect& area)
{
    const Node* row = &node;
    while (row->parent() && row->parent() != &list)
        row = row->parent();
    if (row->parent() != &list)
        return area;
    const Rect whole = row->boundsIn(list);
    const Rect window = list.localBounds();
    // Just the scrolling axis matters: in a vertical list 300 high a row of 120 is revealed whole,
    // while one of 400 falls back to `area`.
    const bool fits =
        list.axis() == Axis::Horizontal ? whole.width <= window.width : whole.height <= window.height;
    return fits ? whole : area;
}

Node& stillShown(const Item& item)
{
    if (!item.node || !item.node->isShown())
        throw DriveError(fmt::format("\"{}\" has left the screen", item.name));
    return *item.node;
}

} // namespace

Driver::Driver(DriverOptions options)
    : options_(std::move(options)), embedsServer_(options_.client.serverListUrl.empty())
{
    // The client's directory is settled first, since the server's is derived from it. The server
    // starts before the client because `startServer` writes the list address that the client gets
    // with its options; that is also why `embedsServer_` is fixed beforehand.
    if (options_.client.dataDirectory.empty())
        options_.client.dataDirectory = temporary_.emplace().path();
    options_.client.headless = true;
    options_.client.clock = &clock_;
    options_.server.installDirectory = options_.client.installDirectory;
    options_.server.dataDirectory = options_.client.dataDirectory / "server";
    if (embedsServer_)
        startServer();
    startClient();
}

// Defined here, where `Window` is a complete type. Members end in reverse order of declaration:
// window and runtime before the server, and all three before the clock.
Driver::~Driver() = default;

void Driver::startClient()
{
    stopClient();
    timed([this] {
        runtime_ = std::make_unique<Runtime>(options_.client);
        // Before the launch, so that connections made during it are recorded too.
        listenIn();
        if (options_.launch)
            options_.launch();
        else
            runtime_->nativeStage().add<Tessarune>();
    });
}

void Driver::stopClient()
{
    if (!runtime_)
        return;
    // Faults are gathered after EXITING, so that what its handlers note counts, and before the
    // reset, since `faults` adds the running client's part only while `runtime_` is set. The
    // window was built on the runtime and goes before it. With the client gone, `settle` just
    // gives the server its turns.
    runtime_->emit(Runtime::EXITING);
    earlierFaults_ = faults();
    window_.reset();
    runtime_.reset();
    settle();
}

// A running client knows the old addresses; otherwise any free ports will do.
void Driver::startServer()
{
    // The old server goes first, so that its ports are free when the new one asks for the same.
    stopServer();
    server::ServerOptions options = options_.server;
    if (runtime_) {
        options.listPort = ports_.listPort;
        options.newPort = ports_.newPort;
        options.veteranPort = ports_.veteranPort;
    }
    std::filesystem::create_directories(options.dataDirectory);
    server_ = std::make_unique<server::LocalServer>(options, clock_);
    options_.client.serverListUrl = server_->serverListUrl();
    ports_.listPort = portOf(server_->serverListUrl());
    ports_.newPort = server_->port(server::RealmKind::New);
    ports_.veteranPort = server_->port(server::RealmKind::Veteran);
}

void Driver::stopServer()
{
    server_.reset();
}

server::LocalServer& Driver::server()
{
    if (!server_)
        throw DriveError("the embedded server is not running");
    return *server_;
}

Runtime& Driver::client()
{
    if (!runtime_)
        throw DriveError("the client is not running");
    return *runtime_;
}

void Driver::listenIn()
{
    Wiretap& tap = Wiretap::getInstance();
    // Connecting counts as speech by the client, so that settling goes on long enough for an
    // answer.
    tap.on(Wiretap::CONNECTING, listening_, [this] {
        traffic_.beginStream();
        spoke_ = Side::Client;
    });
    for (const auto& [event, side] :
         {std::pair(Wiretap::SENT, Side::Client), {Wiretap::RECEIVED, Side::Server}}) {
        tap.on(event, listening_, [this, from = side](Wiretap::Bytes bytes) {
            traffic_.record(from, bytes);
            spoke_ = from;
        });
    }
}

void Driver::wait(Seconds span)
{
    // The last frame is cut to what is left: with frames of 33 ms, 250 ms become seven of 33 and
    // one of 19. A span of zero runs none.
    for (std::int64_t left = toMillis(span); left > 0; left -= FRAME_MILLIS)
        frame(std::min(left, FRAME_MILLIS));
}

bool Driver::waitUntil(const std::function<bool()>& condition, Seconds patience)
{
    // The condition is tested before the time left, so zero patience still gives it one look, and
    // the last frame's effect counts.
    for (std::int64_t left = toMillis(patience); !condition(); left -= FRAME_MILLIS) {
        if (left <= 0)
            return false;
        frame(FRAME_MILLIS);
    }
    return true;
}

void Driver::frame(std::int64_t millis)
{
    clock_.advance(std::chrono::milliseconds(millis));
    if (runtime_)
        frameTime_ = timed([this] { runtime_->frame(); });
    // Messages go round after the client's frame and are left out of `frameTime_`; the hook then
    // sees the settled state.
    settle();
    if (afterFrame_)
        afterFrame_();
}

Seconds Driver::timed(const std::function<void()>& work)
{
    const auto start = RealClock::now();
    work();
    const Seconds taken = RealClock::now() - start;
    clientTime_ += taken;
    return taken;
}

void Driver::settle()
{
    settleUntil({});
}

bool Driver::settleUntil(const std::function<bool()>& condition)
{
    for (int exchange = 0; exchange < MAX_EXCHANGES_PER_FRAME; ++exchange) {
        if (!embedsServer_ && runtime_)
            awaitOutsideServer();
        const bool served = server_ && server_->poll();
        if (condition && condition())
            return true;
        // Cleared in a statement of its own: inside the test below, a true `served` would cut the
        // evaluation short and leave a stale mark for the next turn.
        const bool spoke = std::exchange(spoke_, std::nullopt).has_value();
        if (!served && !spoke && !isHttpBusy())
            return false;
        if (runtime_)
            timed([this] { runtime_->emit(Runtime::POLL); });
    }
    return false;
}

void Driver::awaitOutsideServer()
{
    // The deadline starts as now, so with no mark in `spoke_` this returns at once. Each mark
    // moves it, in real time: a request at 0 ms sets it to 400, and an answer at 120 pulls it in
    // to 150. The driver's clock stands still meanwhile.
    for (auto deadline = RealClock::now(); spoke_ || RealClock::now() < deadline;) {
        if (const auto side = std::exchange(spoke_, std::nullopt))
            deadline = RealClock::now() + (side == Side::Client ? OUTSIDE_ANSWER_TIME : OUTSIDE_PAUSE_TIME);
        std::this_thread::sleep_for(1ms);
        runtime_->emit(Runtime::POLL);
    }
}

void Driver::setCalendar(const LocalTime& time)
{
    clock_.setEpochMillis(time.toEpochMillis());
    frame(0);
}

void Driver::moveCalendar(Seconds span)
{
    clock_.setEpochMillis(clock_.epochMillis() + toMillis(span));
    frame(0);
}

void Driver::tap(std::string_view name)
{
    const std::vector<Item> found = Screen().named(name);
    if (found.empty())
        throw DriveError(fmt::format("no text, picture or tutorial key \"{}\" is on screen", name));
    tap(*topmost(found));
}

void Driver::tap(const Item& item)
{
    const auto lists = listsAround(stillShown(item));
    if (lists.empty() || item.window.contains(item.bounds.center()))
        return tapAt(item.aim());

    // Kept in the node's own coordinates, since each list that scrolls moves the node across the
    // stage.
    const Rect local = toDesign(*item.node).inverted().apply(item.bounds);
    for (const Ref<ScrollContainer>& list : lists) {
        // Worked out anew each turn, because the frame run for an inner list may have moved the
        // item, or removed it, in which case `stillShown` throws.
        const Transform itemToDesign = toDesign(stillShown(item));
        // A glide, so that the list's owner hears it come to rest as it would after a swipe.
        const Rect area = (toDesign(*list).inverted() * itemToDesign).apply(local);
        list->reveal(toReveal(*list, stillShown(item), area), 1ms);
        frame(FRAME_MILLIS);
    }
    tapAt(toDesign(stillShown(item)).apply(local.center()));
}

void Driver::tapAt(Point position)
{
    touch(TouchPhase::Began, position);
    touch(TouchPhase::Ended, position);
}

void Driver::tapAtOnce(Point position)
{
    const Point device = client().displayStage().toDevice().apply(position);
    timed([&] {
        client().touch(TouchPhase::Began, device);
        client().touch(TouchPhase::Ended, device);
    });
}

void Driver::touch(TouchPhase phase, Point position)
{
    timed([&] { client().touch(phase, client().displayStage().toDevice().apply(position)); });
    frame(FRAME_MILLIS);
}

void Driver::drag(Point from, Point to)
{
    touch(TouchPhase::Began, from);
    for (int step = 1; step <= DRAG_STEPS; ++step)
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<double>(step) / DRAG_STEPS));
    touch(TouchPhase::Ended, to);
}

TextInputTarget& Driver::keyboard()
{
    if (!client().focus())
        throw DriveError("no input field has the keyboard");
    return *client().focus();
}

void Driver::type(std::string_view text)
{
    keyboard().onText(text);
    frame(FRAME_MILLIS);
}

void Driver::press(Key key)
{
    keyboard().onKey(key, false);
    frame(FRAME_MILLIS);
}

void Driver::receive(MessageCode code, protocol::BodyView body)
{
    const protocol::Body packet = protocol::frame(code, body);
    // A packet that the client takes in comes back through the handlers of `listenIn` and
    // lengthens `traffic_`, so an unchanged count means that nobody took it.
    const std::size_t before = traffic_.packets().size();
    timed([&] { Wiretap::getInstance().emit(Wiretap::INJECT, packet); });
    if (traffic_.packets().size() == before)
        throw DriveError("the client is not listening yet");
    frame(FRAME_MILLIS);
}

void Driver::raise(const Event<>& lifecycleEvent)
{
    client().emit(lifecycleEvent);
    frame(FRAME_MILLIS);
}

void Driver::disconnect()
{
    Wiretap::getInstance().emit(Wiretap::CUT);
    frame(FRAME_MILLIS);
}

void Driver::shot(const std::filesystem::path& file)
{
    if (!window_)
        window_ = std::make_unique<Window>(client());
    window_->capture().savePng(file);
}

Stats Driver::stats()
{
    Painter painter;
    const auto paint = [&] {
        const auto start = RealClock::now();
        painter.begin(client().nativeStage().size());
        client().paint(painter);
        return RealClock::now() - start;
    };
    // The first pass makes the glyphs, which a client that draws every frame would have by now.
    paint();
    // The last frame's run plus this second pass. Neither pass goes through `timed`, so asking for
    // statistics does not add to `clientTime_`.
    const std::chrono::duration<double, std::milli> work = frameTime_ + paint();
    return {Node::liveCount(), TexturePage::totalBytes(), painter.batches().size(), work.count()};
}

Diagnostics Driver::faults() const
{
    Diagnostics all = earlierFaults_;
    if (runtime_) {
        all.misses.insert(diagnostics().misses.begin(), diagnostics().misses.end());
        all.droppedMessages += diagnostics().droppedMessages;
    }
    return all;
}

} // namespace tessarune::drive
