/*
 * Plays the client at random and then feeds it spoilt messages, to see that it neither breaks nor
 * gets stuck. Taps, drags and typing come from a random source whose seed the client and the
 * server share, and each round ends with a search for the hub or the login screen. The hostile
 * half bypasses the connection and hands message bodies straight to the handler, restarting the
 * client now and then so that the damage of one batch does not carry into the next.
 */
#include "game/global/socket/MessageReciveHandler.h"
#include "game/global/socket/SocketManager.h"
#include "platform/bus/Facade.h"
#include "platform/formats/Convert.h"
#include "tests/support/Journey.h"
#include "tests/support/KnownThings.h"

namespace tessarune {
namespace {

using drive::Item;
using drive::Screen;

/// What a player would try in order to get out of a screen.
constexpr const char* WAYS_OUT[] = {"取消",        "tip_close_btn", "buttonBack", "跳过",
                                    "btnContinue", "确定",          "关闭",       "停止"};
// These two names mark the screens at which a search for the way out may stop.
constexpr char ON_THE_HUB[] = "btn_fuli";
constexpr char ON_THE_LOGIN[] = "账号登录";

/// A player who taps at anything, on a device and a network that misbehave.
class Endurance : public Journey {
protected:
    explicit Endurance(DeviceKind device = DeviceKind::Android)
        : Journey(
              {.client = {.device = device, .seed = enduranceSeed()}, .server = {.seed = enduranceSeed()}})
    {
    }

    Point anywhere() { return {random_.real(0, 1066), random_.real(0, 640)}; }

    /// Mostly on something small that is in front, as those are the controls.
    Point somewhere()
    {
        // The screen is read anew for each aim, since the tap before may have changed it.
        const Screen screen;
        const std::vector<Item> items = screen.visible();
        // Up to 30 picks are tried. If each is 320 points wide or more, or covered, the aim falls
        // back to a point anywhere, so a screen without small controls still gets its taps.
        for (int attempt = 0; attempt < 30 && !items.empty(); ++attempt) {
            const Item& item = random_.pick(items);
            if (item.bounds.width < 320 && !screen.isCovered(item))
                return item.aim();
        }
        return anywhere();
    }

    void fumble()
    {
        // One draw is compared with rising limits: 75% aimed taps, 12% blind taps, 8% drags and 5%
        // typing. A draw of 0.97 without a focused field does nothing but wait.
        const double choice = random_.real();
        if (choice < 0.75)
            driver().tapAt(somewhere());
        else if (choice < 0.87)
            driver().tapAt(anywhere());
        else if (choice < 0.95)
            driver().drag(somewhere(), anywhere());
        else if (runtime().focus())
            driver().type(random_.chance(0.5) ? "<b>道友&" : "青云");
        wait(Seconds(random_.chance(0.15) ? random_.real(0, 3) : random_.real(0, 0.2)));
    }

    void misbehave()
    {
        // Any draw other than 0, 1 or 2 sends the client to the background and brings it back, so
        // that is not a rare case.
        switch (random_.between(0, 4)) {
        case 0:
            return driver().disconnect();
        case 1:
            return driver().raise(Runtime::CONTEXT_LOST);
        case 2:
            // The calendar moves by up to 40,000 s, a little over 11 hours, and never backwards.
            return driver().moveCalendar(Seconds(random_.between(0, 40'000)));
        default:
            driver().raise(Runtime::DEACTIVATE);
            wait(random_.chance(0.1) ? 601s : 2s);
            driver().raise(Runtime::ACTIVATE);
        }
    }

    static bool isInFront(std::string_view name)
    {
        // Several items may bear the name, and one uncovered item is enough. A hub button that
        // lies under a pop-up therefore does not count as being on the hub.
        const Screen screen;
        return std::ranges::any_of(screen.named(name),
                                   [&](const Item& item) { return !screen.isCovered(item); });
    }

    /// Fails when neither the hub nor the login screen can be reached.
    void findTheWayOut()
    {
        for (int attempt = 0; !isInFront(ON_THE_HUB) && !isInFront(ON_THE_LOGIN); ++attempt) {
            // No screen holds this English text, so the check fails at once and its message tells
            // what was missing. By then 400 tries of 0.6 s, about four minutes, have passed.
            if (attempt == 400)
                return sees("a way out of this screen", 0s);
            const Screen screen;
            std::vector<Point> ways;
            // All the exits in reach are gathered before one is drawn, so a button that leads
            // nowhere cannot hold up the search for good.
            for (const char* name : WAYS_OUT) {
                for (const Item& item : screen.named(name)) {
                    if (item.inView() && !screen.isCovered(item))
                        ways.push_back(item.aim());
                }
            }
            // A guiding finger wants a touch near it, so a random point is taken within 30 points
            // around its bounds.
            for (const Item& finger : screen.named("finger")) {
                const Rect near = finger.bounds.inflated(30);
                ways.emplace_back(random_.real(near.x, near.right()), random_.real(near.y, near.bottom()));
            }
            // Some pop-ups have no button and close at a touch beside them.
            if (ways.empty() || random_.chance(0.2))
                ways = {somewhere(), anywhere()};
            // There is something to pick from here, as an empty list has just been replaced by two
            // points.
            driver().tapAt(random_.pick(ways));
            wait(0.6s);
        }
    }

    // The search at the end of a round may stop at the login screen, in which case the next round
    // enters the realm again. A failure ends the loop before another round starts.
    void play(RealmKind realm, int rounds, const std::function<void()>& nowAndThen)
    {
        constexpr int TAPS_A_ROUND = 50;
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            SCOPED_TRACE(fmt::format("round {} of seed {}", round, enduranceSeed()));
            if (!isInFront(ON_THE_HUB))
                enter(realm);
            for (int tap = 0; tap < TAPS_A_ROUND; ++tap) {
                fumble();
                nowAndThen();
            }
            findTheWayOut();
            forgetTraffic();
        }
    }

    void playRoughly(RealmKind realm, int rounds)
    {
        // At one chance in a hundred for each of 50 taps, misbehaviour comes about once in two
        // rounds.
        play(realm, rounds, [this] {
            if (random_.chance(0.01))
                misbehave();
        });
    }

    Random random_{enduranceSeed()};
};

class EnduranceOnIos : public Endurance {
protected:
    EnduranceOnIos() : Endurance(DeviceKind::Ios) {}
};

TEST_F(Endurance, AVeteranTappingAtRandomBreaksNothingAndIsNeverStuck)
{
    playRoughly(RealmKind::Veteran, enduranceRounds(6));
}

TEST_F(EnduranceOnIos, ANewcomerTappingAtRandomBreaksNothingAndIsNeverStuck)
{
    playRoughly(RealmKind::New, enduranceRounds(4));
}

class HostileMessages : public Endurance {
protected:
    // Nonsense names what does not exist, and much of it is dropped: that is no fault here.
    void TearDown() override {}

    // Asks the facade about each code from 1000 to 9999 and keeps those with a command, so a newly
    // registered message is covered without a list to maintain.
    static std::vector<MessageCode> acceptedCodes()
    {
        std::vector<MessageCode> codes;
        for (MessageCode code = 1000; code <= 9999; ++code) {
            if (Facade::getInstance().hasCommand(SocketManager::messageName(code)))
                codes.push_back(code);
        }
        return codes;
    }

    /// Straight to the dispatcher's side of the framing, as there may be no connection.
    void deliver(MessageCode code, const protocol::Body& body)
    {
        SCOPED_TRACE(fmt::format("message {} with body {}", code, toHex(body).substr(0, 400)));
        Scope listening;
        std::vector<std::string> notifications;
        Facade::getInstance().on(Facade::DELIVERED, listening,
                                 [&](std::string_view name) { notifications.emplace_back(name); });
        // Both counts are taken before the message is handled, as only their change tells whether
        // it was dropped and whether it left display objects behind.
        const int dropped = diagnostics().droppedMessages;
        const int objects = Node::liveCount();

        MessageReciveHandler().executeHandle(code, body);
        if (diagnostics().droppedMessages > dropped) {
            EXPECT_THAT(notifications, testing::IsEmpty()) << "a dropped message had an effect";
            EXPECT_EQ(Node::liveCount(), objects);
        }
    }

    // The cut-off body and the random bytes come before the whole extreme one. The wait afterwards
    // gives the client time to act on them before the next code.
    void deliverEveryKind(MessageCode code, Filler& filler)
    {
        deliver(code, truncated(extremeBody(code, filler), random_));
        deliver(code, randomBytes(random_));
        deliver(code, extremeBody(code, filler));
        wait(50ms);
        driver().stats();
    }

    void deliverEveryCode(Filler& filler, const std::function<void()>& setTheScene)
    {
        constexpr std::size_t CODES_A_SCENE = 60;
        std::vector<MessageCode> codes = acceptedCodes();
        for (int round = 0; round < enduranceRounds() && !HasFailure(); ++round) {
            random_.shuffle(codes);
            for (std::size_t index = 0; index < codes.size(); ++index) {
                // With 150 codes the client starts anew at index 0, 60 and 120, and again at the
                // head of the next round.
                if (index % CODES_A_SCENE == 0) {
                    driver().startClient();
                    setTheScene();
                }
                deliverEveryKind(codes[index], filler);
            }
        }
    }
};

TEST_F(HostileMessages, EveryCodeBeforeLogin)
{
    Filler filler(random_, {}, {1000, 1010, 40000});
    deliverEveryCode(filler, [this] { sees(ON_THE_LOGIN); });
}

TEST_F(HostileMessages, EveryCodeOnTheHub)
{
    // The filler is made from the realm and the uid, so the player must have entered first.
    enter(RealmKind::Veteran);
    Filler filler = fillerFor(random_, realm(), uid());
    deliverEveryCode(filler, [this] { enter(RealmKind::Veteran); });
}

// Whatever a screen has just received comes again, spoilt, while that screen is up.
TEST_F(HostileMessages, EachAnswerOverItsOwnScreen)
{
    constexpr int TAPS_A_ROUND = 40;
    for (int round = 0; round < enduranceRounds(4) && !HasFailure(); ++round) {
        driver().startClient();
        enter(RealmKind::Veteran);
        Filler filler = fillerFor(random_, realm(), uid());
        for (int tap = 0; tap < TAPS_A_ROUND; ++tap) {
            // Clearing the log before the fumble leaves only the packets that came with it or
            // during its pause.
            forgetTraffic();
            fumble();
            // The loop runs over a copy, because delivering waits, and packets logged meanwhile
            // would change the list under it.
            for (const drive::LoggedPacket& packet : std::vector(driver().traffic().packets())) {
                if (packet.from == drive::Side::Server && random_.chance(0.5)) {
                    deliver(packet.code, filler.corrupt(packet.body));
                    deliverEveryKind(packet.code, filler);
                }
            }
        }
    }
}

} // namespace
} // namespace tessarune
