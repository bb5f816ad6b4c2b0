// Notices and event messages, and the simulated players' share of them.

#include "server/features/News.h"

#include "server/world/Turn.h"

namespace tessarune::server {
namespace {

using protocol::EventType;
using protocol::NoticeType;

constexpr std::size_t MOST_WAITING_EVENTS = 20;
/// Newcomers are left to their tutorial.
constexpr int FIRST_LEVEL_WITH_RUMOURS = 7;

/// The least and the most seconds between two pieces of news.
struct Pause {
    int least;
    int most;
};
constexpr Pause BETWEEN_NOTICES{90, 240};
constexpr Pause BETWEEN_EVENTS{600, 1500};

// Events for a player who was offline when they happened, oldest first. sendEvent() fills it and
// deliverWaitingEvents() empties it.
struct Mailbox {
    static constexpr char KEY[] = "mailbox";
    std::vector<std::string> events;
    void fields(auto& io) { io(events); }
};

/// When the simulated players are next heard of.
struct Rumours {
    static constexpr char KEY[] = "rumours";
    std::int64_t noticeAt = 0;
    std::int64_t eventAt = 0;
    void fields(auto& io) { io(noticeAt, eventAt); }
};

// Numbers the arguments from 1: {7, 3} becomes "a1": 7 and "a2": 3 beside the fields that the
// object already has. Their order therefore matters to whoever reads the message.
std::string withArguments(Json object, const std::vector<Json>& arguments)
{
    for (std::size_t index = 0; index < arguments.size(); ++index)
        object.set("a" + std::to_string(index + 1), arguments[index]);
    return object.dump();
}

protocol::BroadcastNotice noticeOf(const Player& doer, NoticeType type, const std::vector<Json>& arguments)
{
    return {type, withArguments(Json::object({{"u", doer.uid}, {"n", doer.name.plain()}}), arguments)};
}

const Player& anySimulatedPlayer(Realm& realm)
{
    const auto players = realm.simulatedPlayers();
    // The list holds pointers, so the returned reference is to the player itself and stays good
    // after the list is gone.
    return *realm.random().pick(players);
}

/// Something that is true of a simulated player.
protocol::BroadcastNotice anyFeat(Realm& realm)
{
    const Player& doer = anySimulatedPlayer(realm);
    const Hero& hero = realm.random().pick(doer.heroes);
    // An advanced hero is reported as such only half of the time. Otherwise it falls through to
    // the player's level if it is the main hero, or to its recruitment if it is not.
    if (hero.grade > 0 && realm.random().chance(0.5))
        return noticeOf(doer, NoticeType::HeroAdvanced, {hero.modelId, hero.grade});
    if (doer.isMain(hero))
        return noticeOf(doer, NoticeType::LevelReached, {doer.level()});
    return noticeOf(doer, NoticeType::HeroRecruited, {hero.modelId});
}

// Gives a moment, not a length: at 1000, a pause of 90 to 240 seconds ends between 1090 and 1240.
std::int64_t after(Turn& turn, Pause pause)
{
    return turn.realm.now() + turn.random.between(pause.least, pause.most);
}

void spreadRumours(Turn& turn)
{
    if (turn.player.level() < FIRST_LEVEL_WITH_RUMOURS)
        return;
    // Both times are read first, and the state is changed only when one of them is due. The two
    // are independent, so one tick can bring a notice and an event.
    const Rumours due = turn.realm.readOf<Rumours>(turn.player.uid);
    if (turn.realm.now() >= due.noticeAt) {
        // The next time counts from now and not from the missed one, so a long gap brings one
        // notice and not a burst of them.
        turn.state<Rumours>().noticeAt = after(turn, BETWEEN_NOTICES);
        turn.send(anyFeat(turn.realm));
    }
    if (turn.realm.now() >= due.eventAt) {
        turn.state<Rumours>().eventAt = after(turn, BETWEEN_EVENTS);
        const Player& spy = anySimulatedPlayer(turn.realm);
        sendEvent(turn.realm, turn.player.uid, EventType::Spied, {spy.uid, spy.name.plain(), spy.level()});
    }
}

// Takes the events out of the mailbox as it sends them, so none is delivered twice.
void deliverWaitingEvents(Turn& turn)
{
    // Even an empty batch makes the hub count the events that arrived while the client was loading.
    turn.send(protocol::EventMessages{std::exchange(turn.state<Mailbox>().events, {})});
}

} // namespace

void broadcastNotice(Realm& realm, const Player& doer, NoticeType type, const std::vector<Json>& arguments)
{
    realm.broadcast(noticeOf(doer, type, arguments));
}

void sendEvent(Realm& realm, const std::string& uid, EventType type, const std::vector<Json>& arguments)
{
    std::string event = withArguments(Json::object({{"type", static_cast<int>(type)}}), arguments);
    // An online player gets the event at once, as a batch of one. For an offline player it waits
    // in the mailbox, unless the player is simulated, in which case it is dropped.
    if (realm.isOnline(uid)) {
        realm.send(uid, protocol::EventMessages{{std::move(event)}});
    } else if (!realm.player(uid).simulated) {
        auto& waiting = realm.editOf<Mailbox>(uid).events;
        waiting.push_back(std::move(event));
        // One event is added at a time, so removing one is enough to keep the limit: the 21st
        // pushes out the oldest.
        if (waiting.size() > MOST_WAITING_EVENTS)
            waiting.erase(waiting.begin());
    }
}

void addNews(Rules& rules)
{
    rules.loggedIn.add([](Turn& turn) {
        // Both times are set anew at each login, so the first rumour comes no sooner than 90
        // seconds after it.
        turn.state<Rumours>() = {after(turn, BETWEEN_NOTICES), after(turn, BETWEEN_EVENTS)};
    });
    rules.ready.add(deliverWaitingEvents);
    rules.playerTick.add(spreadRumours);
}

} // namespace tessarune::server
