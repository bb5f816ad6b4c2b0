/*
 * Plays the client as a person would, by finding things on the screen, tapping them and checking
 * what appears. Steps that name a target poll a fresh `Screen` through a `Finder` until it turns
 * up, then act through the driver and let the game's clock run on briefly. When a target stays
 * away, `abandon` reports the problem at the test's own line and throws, which ends the test.
 * Other helpers reach into the embedded server to change or read the player, and `TearDown`
 * finally compares the client's faults with those the test announced.
 */
#include "tests/support/Journey.h"

#include "game/global/common/Globals.h"
#include "platform/formats/Utf8.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "server/world/Turn.h"
#include "tools/drive/Entry.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace tessarune {

using drive::Item;
using drive::Screen;

namespace {

// Long enough for a panel to fade in and take touches.
constexpr Seconds REACTION_TIME = 0.4s;
// A mask that stays longer than this is meant to be tapped.
constexpr Seconds MASK_PATIENCE = 3s;
constexpr std::size_t PACKETS_REPORTED = 12;

// A sink that the test has set itself takes precedence over the environment.
drive::DriverOptions withTraceOnRequest(drive::DriverOptions options)
{
    if (std::getenv("TESSARUNE_TRACE") && !options.client.traceSink)
        options.client.traceSink = traceToStandardError();
    return options;
}

// Returns a copy, because the callers pass a temporary list that is gone after the call.
std::optional<Item> top(const std::vector<Item>& items)
{
    return items.empty() ? std::nullopt : std::optional(*drive::topmost(items));
}

// Too high an index gives nothing rather than an error, so `find` goes on waiting while a list is
// still being filled.
std::optional<Item> nth(const std::vector<Item>& items, std::size_t index)
{
    return index < items.size() ? std::optional(drive::inReadingOrder(items)[index]) : std::nullopt;
}

// Measures from centre to centre: an item 30 across and 40 down from the anchor is 50 away.
// Without an anchor there is no answer, even if there are items.
std::optional<Item> nearest(const std::vector<Item>& items, const std::optional<Item>& anchor)
{
    if (items.empty() || !anchor)
        return std::nullopt;
    return std::ranges::min(items, {}, [&](const Item& item) {
        const Point way = item.bounds.center() - anchor->bounds.center();
        return std::hypot(way.x, way.y);
    });
}

std::string inQuotes(std::string_view name)
{
    return fmt::format("\"{}\"", name);
}

// Client packets are marked > and server packets <, oldest first, as in "last packets: >12 <12".
// The `min` is needed because `last` must not ask for more than the span holds.
std::string describe(const drive::Traffic& traffic)
{
    std::string text = "last packets:";
    const std::span packets = traffic.packets();
    for (const auto& packet : packets.last(std::min(packets.size(), PACKETS_REPORTED)))
        text += fmt::format(" {}{}", packet.from == drive::Side::Client ? '>' : '<', packet.code);
    return text;
}

// Gives nothing when no folder is set, which callers take as "write no picture". A name may
// contain slashes, hence the creation of the parent folder rather than of `folder` alone.
std::optional<std::filesystem::path> shotFile(const std::string& name)
{
    const char* const folder = std::getenv("TESSARUNE_SHOTS");
    if (!folder || !*folder)
        return std::nullopt;
    const std::filesystem::path file = std::filesystem::path(folder) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    return file;
}

} // namespace

Journey::Journey(drive::DriverOptions options) : driver_(withTraceOnRequest(std::move(options))) {}

// The traffic is saved while the driver still has its log, and the faults are read once the client
// has stopped. The comparison is exact, so a miss that was expected but did not occur fails the
// test too.
void Journey::TearDown()
{
    keepTraffic();
    driver_.stopClient();
    const Diagnostics faults = driver_.faults();
    EXPECT_EQ(faults.misses, expected_.misses) << "content was asked for and not found";
    EXPECT_EQ(faults.droppedMessages, expected_.droppedMessages) << "messages were dropped as malformed";
}

void Journey::forgetTraffic()
{
    // Must come before the clearing, or these packets would be missing from the saved traffic.
    // Clearing them also keeps `TearDown` from saving them a second time.
    keepTraffic();
    driver_.traffic().clear();
}

void Journey::keepTraffic()
{
    const char* const folder = std::getenv("TESSARUNE_TRAFFIC");
    if (!folder || !*folder)
        return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
    // Parameterised tests have slashes in their names, which would be read as folders:
    // "All/Shop.Buys/0" becomes "All.Shop.Buys.0".
    std::ranges::replace(name, '/', '.');
    std::filesystem::create_directories(folder);
    // Appends, since one test saves a portion at each `forgetTraffic` and the rest at its end.
    std::ofstream file(std::filesystem::path(folder) / (name + ".bin"), std::ios::binary | std::ios::app);
    for (const drive::LoggedPacket& packet : driver_.traffic().packets()) {
        if (packet.from != drive::Side::Server)
            continue;
        const protocol::Body framed = protocol::frame(packet.code, packet.body);
        file.write(reinterpret_cast<const char*>(framed.data()), static_cast<std::streamsize>(framed.size()));
    }
}

void Journey::abandon(const std::string& problem, Caller caller)
{
    std::string report = fmt::format("{}\n{}", problem, describe(driver_.traffic()));
    // A test may have stopped the client, and then there is no screen to describe or to
    // photograph.
    if (Runtime::exists()) {
        report += "\n" + Screen().describe();
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Takes the part before the first slash, so "Buys/0" is written to failed-Buys.png.
        if (const auto file = shotFile("failed-" + std::filesystem::path(test).begin()->string()))
            driver_.shot(*file);
    }
    const int line = static_cast<int>(caller.line());
    ADD_FAILURE_AT(caller.file_name(), line) << report;
    // GoogleTest takes this exception for a failure that has been reported already.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, caller.file_name(), line, ""});
}

void Journey::waitUntil(const std::function<bool()>& condition, Seconds patience, Caller caller)
{
    if (!driver_.waitUntil(condition, patience))
        abandon("what was waited for never came about", caller);
}

void Journey::restart()
{
    driver_.stopClient();
    driver_.startServer();
    driver_.startClient();
}

void Journey::enter(RealmKind realm, Caller caller)
{
    // Turns the driver's own error into a failure at the test's line, with the packets and the
    // screen listed.
    try {
        drive::enter(driver_, realm);
    } catch (const drive::DriveError& failure) {
        abandon(failure.what(), caller);
    }
}

Item Journey::find(const Finder& finder, const std::string& wanted, Caller caller)
{
    std::optional<Item> item;
    // Each poll looks at a new `Screen`, and the assignment inside the condition keeps the item
    // from the poll that succeeded.
    if (!driver_.waitUntil([&] { return (item = finder(Screen())).has_value(); }, PATIENCE))
        abandon("cannot find " + wanted, caller);
    return *item;
}

// Waits for the target to exist, then for nothing to cover it, and only then taps.
void Journey::tapFound(const Finder& finder, const std::string& wanted, Caller caller)
{
    find(finder, wanted, caller);
    const auto isWithinReach = [&] {
        const Screen screen;
        const auto item = finder(screen);
        return item && !screen.isCovered(*item);
    };
    // The result is ignored on purpose: after three seconds the tap goes ahead even if something
    // still covers the target.
    driver_.waitUntil(isWithinReach, MASK_PATIENCE);
    // Looks again instead of using the first result, because the target may have moved or been
    // replaced during the wait.
    driver_.tap(find(finder, wanted, caller));
    wait(REACTION_TIME);
}

void Journey::tap(std::string_view name, Caller caller)
{
    tapFound([&](const Screen& screen) { return top(screen.named(name)); }, inQuotes(name), caller);
}

void Journey::tapNth(std::string_view name, std::size_t index, Caller caller)
{
    tapFound([&](const Screen& screen) { return nth(screen.named(name), index); },
             fmt::format("{} number {}", inQuotes(name), index), caller);
}

void Journey::tapBeside(std::string_view name, std::string_view neighbour, Caller caller)
{
    // The anchor is the topmost text containing `neighbour`. Both are looked up in the same
    // screen, so the distance is between positions of one moment.
    tapFound(
        [&](const Screen& screen) { return nearest(screen.named(name), top(screen.containing(neighbour))); },
        inQuotes(name) + " beside " + inQuotes(neighbour), caller);
}

void Journey::tapContaining(std::string_view part, Caller caller)
{
    tapFound([&](const Screen& screen) { return top(screen.containing(part)); },
             "a text with " + inQuotes(part), caller);
}

void Journey::tapAt(Point position)
{
    driver_.tapAt(position);
    wait(REACTION_TIME);
}

void Journey::drag(Point from, Point to)
{
    driver_.drag(from, to);
    wait(2 * REACTION_TIME);
}

void Journey::fillIn(std::size_t index, std::string_view text, Caller caller)
{
    tapFound([&](const Screen& screen) { return nth(screen.inputs(), index); },
             fmt::format("input field number {}", index), caller);
    // Keys go to whatever has the focus, so typing without it would be lost or land elsewhere.
    if (!runtime().focus())
        abandon("the input field did not take the keyboard", caller);
    // Selecting everything makes the typed text replace the old content instead of adding to it.
    driver_.press(Key::SelectAll);
    driver_.type(text);
}

void Journey::finishBattle(Caller caller)
{
    // Waits up to 30 seconds for either the skip button or the result, as a battle may reach its
    // result without being skipped.
    waitUntil([this] { return isShown("跳过") || isShown("btnContinue"); }, 3 * PATIENCE, caller);
    if (isShown("跳过"))
        tap("跳过", caller);
    tap("btnContinue", caller);
}

void Journey::sees(std::string_view part, Seconds patience, Caller caller)
{
    if (!driver_.waitUntil([&] { return isShown(part); }, patience))
        abandon(inQuotes(part) + " does not appear", caller);
}

void Journey::doesNotSee(std::string_view part, Seconds patience, Caller caller)
{
    // Also passes if the part was never there, so a test that means "it went away" has to see it
    // first.
    if (!driver_.waitUntil([&] { return !isShown(part); }, patience))
        abandon(inQuotes(part) + " stays on screen", caller);
}

std::set<std::string> Journey::picturesOfScreenWith(std::string_view landmark, Caller caller)
{
    const Item mark =
        find([&](const Screen& screen) { return top(screen.named(landmark)); }, inQuotes(landmark), caller);
    // Layers are the children of a stage, which has no parent.
    const Node* screen = mark.node.get();
    // Stops at the node whose grandparent is the stage. For stage > layer > panel > button the
    // climb from the button ends at the panel.
    while (screen && screen->parent() && screen->parent()->parent() && screen->parent()->parent()->parent())
        screen = screen->parent();
    std::set<std::string> names;
    for (const Item& item : Screen().visible()) {
        if (item.kind == Item::Kind::Picture && item.node && screen && screen->contains(*item.node))
            names.insert(item.name);
    }
    return names;
}

Rect Journey::boundsOf(std::string_view name, Caller caller)
{
    return find([&](const Screen& screen) { return top(screen.named(name)); }, inQuotes(name), caller).bounds;
}

TextFormat Journey::lookOf(std::string_view part, std::size_t after, double left, Caller caller)
{
    // Works in characters rather than UTF-8 bytes, so that `after` = 1 steps over a whole Chinese
    // character and not one of its three bytes.
    const std::u32string wanted = utf8::decode(part);
    const auto styled = [](const TextField& field) {
        return field.isHtml() ? parseMarkup(field.text(), field.format())
                              : styledPlain(field.text(), field.format());
    };
    const Item item = find(
        [&](const Screen& screen) -> std::optional<Item> {
            // The text is searched again in its styled form, where markup tags no longer count as
            // characters. A field is accepted only if that search succeeds, which the lookup at
            // the end relies on.
            for (const Item& each : screen.containing(part)) {
                const auto* field = dynamic_cast<const TextField*>(&*each.node);
                if (field && each.bounds.x >= left &&
                    styled(*field).characters.find(wanted) != std::u32string::npos)
                    return each;
            }
            return std::nullopt;
        },
        inQuotes(part), caller);
    const StyledText text = styled(dynamic_cast<const TextField&>(*item.node));
    // In "Lv 30/50", `part` "30" begins at 3, so `after` = 3 gives the format at 6, the "5". An
    // offset beyond the end makes `at` throw.
    return text.formats.at(text.characters.find(wanted) + after);
}

std::vector<double> Journey::widthsShown(std::string_view prefix) const
{
    std::vector<double> shares;
    for (const Item& item : Screen().visible()) {
        // A picture 200 wide of which the window shows 50 gives 0.25.
        if (item.kind == Item::Kind::Picture && item.name.starts_with(prefix))
            shares.push_back(item.bounds.intersection(item.window).width / item.bounds.width);
    }
    return shares;
}

void Journey::shot(const std::string& name, Caller caller)
{
    // Runs whether or not a picture will be written. The failures are not fatal, so each spilling
    // text is reported and the test goes on.
    for (const Item& item : Screen().visible()) {
        if (item.overflows) {
            ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
                << inQuotes(item.name) << " spills out of its box";
        }
    }
    if (const auto file = shotFile(name))
        driver_.shot(*file);
}

void Journey::awaitRequest(MessageCode code, Caller caller)
{
    // A request sent earlier counts as well, back to the last `forgetTraffic`; clear the log first
    // to wait for a new one. `lastSent` depends on this wait for its list not to be empty.
    if (!driver_.waitUntil([&] { return std::ranges::count(sentCodes(), code) > 0; }, PATIENCE))
        abandon(fmt::format("request {} was not sent", code), caller);
}

server::Realm& Journey::realm()
{
    // Asks both realms whether the role is online, so this works only while the client is in the
    // game. `arrange`, `player` and `join` have the same need, as they come through here.
    for (const RealmKind kind : {RealmKind::New, RealmKind::Veteran}) {
        if (localServer().realm(kind).isOnline(uid()))
            return localServer().realm(kind);
    }
    throw drive::DriveError("the client is not playing on either realm");
}

std::string Journey::uid() const
{
    return globals().mainRoleUid();
}

void Journey::arrange(const std::function<void(server::Turn&)>& change)
{
    realm().act(uid(), change);
    // Gives the client time to receive the change and redraw before the next step looks at the
    // screen.
    wait(REACTION_TIME);
}

const server::Player& Journey::player()
{
    return realm().player(uid());
}

OtherPlayer& Journey::join(const std::string& name)
{
    // The deque keeps references from earlier calls valid when another player joins, which a
    // growing vector would not.
    return others_.emplace_back(driver_, realm().kind(), name);
}

} // namespace tessarune
