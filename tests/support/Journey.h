#pragma once

#include "platform/text/TextFormat.h"
#include "tests/support/OtherPlayer.h"
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <deque>
#include <set>

namespace tessarune {

namespace server {
class Turn;
struct Player;
} // namespace server

/// Where a step of a test was written, for its failure. std::source_location would do, but Clang 14 has no
/// builtin for it with libstdc++ 12, and the fuzzers build with Clang.
class Caller {
public:
    static constexpr Caller current(const char* file = __builtin_FILE(),
                                    std::uint_least32_t line = __builtin_LINE())
    {
        return Caller(file, line);
    }
    constexpr const char* file_name() const { return file_; }
    constexpr std::uint_least32_t line() const { return line_; }

private:
    constexpr Caller(const char* file, std::uint_least32_t line) : file_(file), line_(line) {}

    const char* file_;
    std::uint_least32_t line_;
};

/// The real client against the embedded server, played by hand:
///
///     tap("招财");
///     sees("今日剩余");
///     tap("确定");
///     EXPECT_EQ(sent<protocol::Shake>().size(), 1u);
///
/// Each step waits, on the game's clock, for what it needs. One that cannot be taken ends the test and
/// lists what is on screen. Missing content or a dropped message fails the test at its end.
class Journey : public testing::Test {
protected:
    using Caller = tessarune::Caller;
    using RealmKind = server::RealmKind;

    static constexpr Seconds PATIENCE = 10s;

    /// Both programs are started, and no time has passed.
    explicit Journey(drive::DriverOptions options = {});
    void TearDown() override;

    /// For the rarer things: lifecycle events, the calendar, stopping one program, single touches.
    drive::Driver& driver() { return driver_; }
    void wait(Seconds span) { driver_.wait(span); }
    void waitUntil(const std::function<bool()>& condition, Seconds patience = PATIENCE,
                   Caller caller = Caller::current());
    /// Quits both programs and starts them again on the same data.
    void restart();
    /// Taps from start-up or the login screen to the hub, as a guest; a new role is 武王.
    void enter(RealmKind realm, Caller caller = Caller::current());

    // Acting. A name is a whole text (blanks aside), a picture's name or a tutorial key; it is scrolled into
    // view. After each action the screen gets a moment to answer.

    void tap(std::string_view name, Caller caller = Caller::current());
    /// One of several of that name, counted from 0 in reading order.
    void tapNth(std::string_view name, std::size_t index, Caller caller = Caller::current());
    /// The one nearest to the text that contains `neighbour`, such as the button of a row.
    void tapBeside(std::string_view name, std::string_view neighbour, Caller caller = Caller::current());
    void tapContaining(std::string_view part, Caller caller = Caller::current());
    void tapAt(Point position);
    void drag(Point from, Point to);
    /// Replaces the text of an input field, counted from 0 in reading order.
    void fillIn(std::size_t index, std::string_view text, Caller caller = Caller::current());
    /// Skips the battle that has been launched, and continues from its result.
    void finishBattle(Caller caller = Caller::current());

    // Looking, for part of a text or a picture's whole name. What lies behind an open screen counts too.

    void sees(std::string_view part, Seconds patience = PATIENCE, Caller caller = Caller::current());
    /// Waits for it to go.
    void doesNotSee(std::string_view part, Seconds patience = PATIENCE, Caller caller = Caller::current());
    bool isShown(std::string_view part) const { return drive::Screen().shows(part); }
    /// How many of that name can be reached, scrolled away or not.
    std::size_t countOf(std::string_view name) const { return drive::Screen().named(name).size(); }
    Rect boundsOf(std::string_view name, Caller caller = Caller::current());
    /// How the character `after` characters on from the start of `part` looks, in the first text that holds
    /// `part` and does not begin left of `left`: its size and colour, as its markup or its format make them.
    TextFormat lookOf(std::string_view part, std::size_t after = 0, double left = 0,
                      Caller caller = Caller::current());
    /// For each picture in view whose name begins with `prefix`, bottom first, the share of its width that
    /// its window shows: 1 for one that a row shows whole.
    std::vector<double> widthsShown(std::string_view prefix) const;
    /// The names of the pictures in view on the screen that shows `landmark`: the child of a layer that holds
    /// it.
    std::set<std::string> picturesOfScreenWith(std::string_view landmark, Caller caller = Caller::current());

    /// Checks that no text spills out of its box, and writes `name`.png if TESSARUNE_SHOTS names a folder.
    void shot(const std::string& name, Caller caller = Caller::current());

    // The wire, since the start or the last `forgetTraffic`.

    template <protocol::Coded Request>
    std::vector<Request> sent()
    {
        return driver_.traffic().all<Request>(drive::Side::Client);
    }
    /// Waits for one if there is none yet.
    template <protocol::Coded Request>
    Request lastSent(Caller caller = Caller::current())
    {
        awaitRequest(Request::code, caller);
        return sent<Request>().back();
    }
    template <protocol::Coded Message>
    std::vector<Message> received()
    {
        return driver_.traffic().all<Message>(drive::Side::Server);
    }
    std::vector<MessageCode> sentCodes() { return driver_.traffic().codes(drive::Side::Client); }
    void forgetTraffic();

    /// Delivers a message as if the server had sent it.
    template <protocol::Coded Message>
    void recv(const Message& message)
    {
        driver_.receive(Message::code, protocol::encode(message));
    }

    // The server's side. A realm is the one that the client is playing on.

    server::LocalServer& localServer() { return driver_.server(); }
    server::Realm& realm();
    /// The uid of the client's role.
    std::string uid() const;
    /// Changes the client's player in one transaction, of which the client hears as usual.
    void arrange(const std::function<void(server::Turn&)>& change);
    /// The client's player as the server has it now.
    const server::Player& player();
    OtherPlayer& join(const std::string& name);

    // For a journey that provokes what would otherwise fail it.

    void expectMiss(const std::string& kindAndName) { expected_.misses.insert(kindAndName); }
    void expectDropped(int count) { expected_.droppedMessages = count; }

private:
    using Finder = std::function<std::optional<drive::Item>(const drive::Screen&)>;

    drive::Item find(const Finder& finder, const std::string& wanted, Caller caller);
    void tapFound(const Finder& finder, const std::string& wanted, Caller caller);
    void awaitRequest(MessageCode code, Caller caller);
    [[noreturn]] void abandon(const std::string& problem, Caller caller);
    /// With TESSARUNE_TRAFFIC=FOLDER, adds what the server has sent to a file of the test's name there,
    /// framed as on the wire; the client fuzzer's corpus is seeded from it.
    void keepTraffic();

    drive::Driver driver_;
    std::deque<OtherPlayer> others_;
    Diagnostics expected_;
};

} // namespace tessarune
