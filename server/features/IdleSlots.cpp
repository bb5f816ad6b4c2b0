// Idle slots: a seat yields silver by the minute, which is paid when its occupant leaves it, however.

#include "platform/formats/Convert.h"
#include "protocol/battle.h"
#include "protocol/idle.h"
#include "server/battle/Battle.h"
#include "server/features/News.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

constexpr Refusal ALREADY_SEATED{1431};
constexpr Refusal NOT_SEATED{1432};
constexpr Refusal SEAT_IS_PROTECTED{1433};

constexpr int OPENING_LEVEL = 30;
constexpr int SILVER_POOL = 2;
constexpr int HOUR = 3600;
constexpr int SEAT_SECONDS = protocol::IDLE_SEAT_HOURS * HOUR;
/// Simulated players keep to the slots whose number is not a multiple of this, so some are always free.
constexpr int FREE_EVERY = 3;
constexpr double SIMULATED_PROTECTION_CHANCE = 0.25;

// A taken seat; a free slot has no entry at all. All times are in seconds on the realm's clock.
struct Seat {
    std::string uid;
    std::int64_t since = 0;
    std::int64_t protectedUntil = 0;
    /// When a simulated player will challenge for it; 0 for never.
    std::int64_t rivalAt = 0;

    std::int64_t endsAt() const { return since + SEAT_SECONDS; }
    void fields(auto& io) { io(uid, since, protectedUntil, rivalAt); }
};

struct Pools {
    static constexpr char KEY[] = "pools";
    /// The taken seats, by the number of their slot.
    std::map<int, Seat> seats;
    /// The players who have the screen open.
    std::set<std::string> watchers;
    void fields(auto& io) { io(seats, watchers); }
};

/// The kind of pool of each slot, by its number from 1 on.
std::map<int, int> slotsOf(const Tables& tables)
{
    std::map<int, int> slots;
    for (const Row* pool : tables.where("xinanvpoolbase", "poolType", SILVER_POOL)) {
        for (int count = pool->integer("openNum"); count > 0; --count)
            slots.emplace(static_cast<int>(slots.size()) + 1, pool->id());
    }
    return slots;
}

/// 0 when the player has no seat.
int slotOf(Realm& realm, const std::string& uid)
{
    for (const auto& [slot, seat] : realm.read<Pools>().seats) {
        if (seat.uid == uid)
            return slot;
    }
    return 0;
}

protocol::IdleSlot describe(Realm& realm, int slot, int pool)
{
    protocol::IdleSlot described{.uuid = std::to_string(slot), .modelId = pool};
    const auto& seats = realm.read<Pools>().seats;
    if (const auto seat = seats.find(slot); seat != seats.end()) {
        // Times go to the client as seconds left, and one that has passed is sent as 0.
        const auto until = [&realm](std::int64_t time) {
            return static_cast<int>(std::max<std::int64_t>(0, time - realm.now()));
        };
        const Player& player = realm.player(seat->second.uid);
        described.first = {.uuid = player.uid,
                           .name = player.name,
                           .level = player.level(),
                           .job = player.leaderId(),
                           .sex = realm.tables().row("role", player.leaderId()).integer("sex"),
                           .remainTime = until(seat->second.endsAt()),
                           .protectedTime = until(seat->second.protectedUntil)};
    }
    return described;
}

// Sends the slot's present state to those who have the screen open, so it has to come after the
// change it tells of.
void announce(Realm& realm, int slot)
{
    const protocol::IdleSlot described = describe(realm, slot, slotsOf(realm.tables()).at(slot));
    for (const std::string& uid : realm.read<Pools>().watchers)
        realm.send(uid, described);
}

// Replaces whatever the slot held, including any protection. A previous occupant must have been
// paid by vacate first. Only real players get a rival, who comes between half an hour after `time`
// and the end of the seat.
Seat& sit(Realm& realm, int slot, const Player& player, std::int64_t time)
{
    const std::int64_t rivalAt = player.simulated ? 0 : time + realm.random().between(HOUR / 2, SEAT_SECONDS);
    return realm.edit<Pools>().seats[slot] = {.uid = player.uid, .since = time, .rivalAt = rivalAt};
}

/// Frees the seat and pays for the whole minutes up to `time`.
void vacate(Realm& realm, int slot, std::int64_t time)
{
    // The slot must be taken. The seat is removed before the payment, so the same time can't be
    // paid twice.
    const Seat seat = realm.edit<Pools>().seats.extract(slot).mapped();
    if (realm.player(seat.uid).simulated)
        return;
    Turn turn(realm, seat.uid);
    const Row& yield =
        need(turn.tables.find("xinanvpoolrelations", "poolBaseId", slotsOf(turn.tables).at(slot),
                              "roleHeroLevel", turn.player.level()),
             errors::INTERNAL);
    // A stay of 150 seconds pays 150 / 60 = 2 minutes, and the rest is dropped. The clamp limits
    // the pay to one full seat, however late this is called.
    const std::int64_t minutes = std::clamp<std::int64_t>(time - seat.since, 0, SEAT_SECONDS) / 60;
    turn.gain(Currency::Silver, minutes * yield.integer("value"));
}

Battle challenge(Realm& realm, const Player& challenger, int slot, std::int64_t time)
{
    const Player& occupant = realm.player(realm.read<Pools>().seats.at(slot).uid);
    const Battle battle(realm.tables(), realm.random(), teamOf(realm, challenger), teamOf(realm, occupant));
    // The first value of the event is 0 when the seat was lost and 1 when it was held.
    if (!occupant.simulated) {
        sendEvent(realm, occupant.uid, protocol::EventType::IdleSlot,
                  {battle.won() ? 0 : 1, challenger.uid, challenger.name.plain(), challenger.level()});
    }
    if (battle.won()) {
        // The loser is paid up to the moment at which the winner's time begins, and this has to
        // precede sit, which overwrites the entry that the pay is reckoned from.
        vacate(realm, slot, time);
        sit(realm, slot, challenger, time);
    }
    return battle;
}

// A player may hold only one seat, so those who have one are left out. At least one must be
// standing.
const Player& standingSimulatedPlayer(Realm& realm)
{
    std::vector<const Player*> players = realm.simulatedPlayers();
    std::erase_if(players, [&realm](const Player* player) { return slotOf(realm, player->uid) != 0; });
    return *realm.random().pick(players);
}

void passTime(Realm& realm)
{
    // Goes through a copy, as the loop removes and replaces seats on its way.
    for (const auto& [slot, seat] : std::map(realm.read<Pools>().seats)) {
        if (seat.rivalAt != 0 && seat.rivalAt <= realm.now()) {
            // Cleared before the fight, so a seat sees one rival at most. If it was protected at
            // that moment, the challenge lapses and is not made up for later.
            realm.edit<Pools>().seats.at(slot).rivalAt = 0;
            if (seat.protectedUntil <= seat.rivalAt)
                challenge(realm, standingSimulatedPlayer(realm), slot, seat.rivalAt);
            announce(realm, slot);
        } else if (seat.endsAt() <= realm.now()) {
            vacate(realm, slot, seat.endsAt());
            announce(realm, slot);
        }
    }
}

void seatSimulatedPlayers(Realm& realm)
{
    Random& random = realm.random();
    for (const auto& [slot, pool] : slotsOf(realm.tables())) {
        // Leaves slots 3, 6, 9 and so on to the players, as well as any that are taken already.
        if (slot % FREE_EVERY == 0 || realm.read<Pools>().seats.contains(slot))
            continue;
        Seat& seat =
            sit(realm, slot, standingSimulatedPlayer(realm), realm.now() - random.between(0, 3 * HOUR));
        if (random.chance(SIMULATED_PROTECTION_CHANCE))
            seat.protectedUntil = realm.now() + random.between(HOUR / 4, HOUR);
        announce(realm, slot);
    }
}

void stopWatching(Turn& turn)
{
    turn.realm.edit<Pools>().watchers.erase(turn.player.uid);
}

// The player is taken off the watchers first and put back only after the seats are settled and
// filled; otherwise each announcement on the way would reach them ahead of the whole list. Time
// passes before the seating, so that slots just run out can be filled again.
void open(Turn& turn)
{
    turn.requireLevel(OPENING_LEVEL);
    stopWatching(turn);
    passTime(turn.realm);
    seatSimulatedPlayers(turn.realm);
    turn.realm.edit<Pools>().watchers.insert(turn.player.uid);

    protocol::IdleSlots all;
    for (const auto& [slot, pool] : slotsOf(turn.tables))
        all.slots.push_back(describe(turn.realm, slot, pool));
    turn.reply(all);
}

void take(Turn& turn, const protocol::TakeIdleSeat& request)
{
    Realm& realm = turn.realm;
    const int slot = toInt(request.slotUuid);
    turn.requireLevel(OPENING_LEVEL);
    require(request.seat == 1 && slotsOf(turn.tables).contains(slot), errors::NOT_FOUND);
    require(slotOf(realm, turn.player.uid) == 0, ALREADY_SEATED);

    const auto& seats = realm.read<Pools>().seats;
    // A free slot is simply taken. A taken one has to be won in battle, and the player gets the
    // report whether or not the seat changes hands.
    if (const auto seat = seats.find(slot); seat == seats.end()) {
        sit(realm, slot, turn.player, realm.now());
    } else {
        require(seat->second.protectedUntil <= realm.now(), SEAT_IS_PROTECTED);
        turn.send(protocol::BattleReport{challenge(realm, turn.player, slot, realm.now()).report()});
    }
    announce(realm, slot);
}

int ownSlot(Turn& turn)
{
    const int slot = slotOf(turn.realm, turn.player.uid);
    require(slot != 0, NOT_SEATED);
    return slot;
}

void quit(Turn& turn)
{
    const int slot = ownSlot(turn);
    vacate(turn.realm, slot, turn.realm.now());
    announce(turn.realm, slot);
}

/// A second protection follows on the first.
void protect(Turn& turn, const protocol::ProtectIdleSeat& request)
{
    require(request.option >= 1 && request.option <= std::ssize(protocol::IDLE_PROTECTIONS),
            errors::NOT_FOUND);
    const int slot = ownSlot(turn);
    // Options count from 1, the list from 0.
    const protocol::IdleProtection& protection = protocol::IDLE_PROTECTIONS.at(request.option - 1);
    Seat& seat = turn.realm.edit<Pools>().seats.at(slot);
    // Refused once the protection reaches the end of the seat, since more would gain nothing. The
    // last one bought may run past the end.
    require(seat.protectedUntil < seat.endsAt(), errors::AT_MAXIMUM);
    turn.pay(Currency::Gold, protection.gold);
    // Added to what is left: two hours bought with 30 minutes remaining protect for two and a half
    // hours from now. An expired protection counts from now instead.
    seat.protectedUntil = std::max(seat.protectedUntil, turn.realm.now()) + protection.hours * HOUR;
    announce(turn.realm, slot);
}

} // namespace

void addIdleSlots(Rules& rules)
{
    rules.on(protocol::OpenIdleSlots::code, open);
    rules.on(protocol::CloseIdleSlots::code, stopWatching);
    rules.on(protocol::QuitIdleSeat::code, quit);
    rules.on(take);
    rules.on(protect);
    // The watchers are saved with the seats, so a player who went away with the screen open is
    // still among them; at login the screen is closed again.
    rules.loggedIn.add(stopWatching);
    rules.realmTick.add(passTime);
}

} // namespace tessarune::server
