// The box fight: a box opens for whoever stays at it long enough without losing a duel.

#include "protocol/worldboss.h"
#include "server/battle/Battle.h"
#include "server/features/Chat.h"
#include "server/features/boss/BossMap.h"

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr Refusal BOX_IS_GONE{1411};
constexpr Refusal BOX_IS_TAKEN{1412};
constexpr Refusal ALREADY_OPENING{1413};
constexpr Refusal NOT_OPENING{1414};

// Checked against the server's clock in `openDueBoxes` and also sent to the viewers, so both count
// the same span.
constexpr int OPENING_SECONDS = 30;
// One box stands on each cell, so this list sets the size of a batch. `restock` seats simulated
// openers at indexes 2 and 4 and needs at least five entries.
constexpr std::pair<std::int16_t, std::int16_t> CELLS[] = {{58, 14}, {52, 39}, {13, 49},
                                                           {58, 30}, {42, 11}, {29, 44}};
constexpr int SIMULATED_OPENERS = 2;
// Each second.
constexpr double SIMULATED_OPENING_CHANCE = 0.1;
constexpr double SIMULATED_ATTACK_CHANCE = 0.02;

/// The kinds are those of the rumour that tells of it.
struct Prize {
    // `SILVER` is 4 and `REPUTATION` 5, counted on from `GOLD`. The numbers go out in the rumour,
    // so a reordering would change what is told.
    enum Kind { SOULS = 1, GOLD = 3, SILVER, REPUTATION, LING_QI = 7 } kind;
    int amount;
    // Read only for `SOULS`; the other prizes leave it at 0.
    int soulQuality = 0;
};
constexpr Prize PRIZES[] = {{Prize::SOULS, 2, 2},    {Prize::SOULS, 1, 3},     {Prize::GOLD, 20},
                            {Prize::SILVER, 20'000}, {Prize::REPUTATION, 200}, {Prize::LING_QI, 300}};

struct Box {
    std::string uid;
    // An index into `CELLS`, not a coordinate.
    int cell = 0;
    /// Empty while nobody is opening it.
    std::string opener;
    // Means something only while `opener` is set. It is not reset when the box becomes free,
    // because `beginOpening` overwrites it.
    std::int64_t since = 0;
    void fields(auto& io) { io(uid, cell, opener, since); }
};

struct Hoard {
    static constexpr char KEY[] = "hoard";
    std::vector<Box> boxes;
    // Keeps counting from batch to batch: after "box1" to "box6" comes "box7". A late request for
    // an old box therefore can't hit a new one.
    int lastSerial = 0;
    void fields(auto& io) { io(boxes, lastSerial); }
};

/// The box with that `uid` or `opener`; null when there is none.
Box* findBox(Realm& realm, std::string Box::*field, const std::string& value)
{
    // The pointer handed out leads into the stored vector, so it must not be used after boxes are
    // added or erased.
    std::vector<Box>& boxes = realm.edit<Hoard>().boxes;
    const auto found = std::ranges::find(boxes, value, field);
    // Free boxes have an empty `opener`, so a search for an empty value would otherwise find one
    // of them.
    return value.empty() || found == boxes.end() ? nullptr : &*found;
}

// Sends the complete list with the seconds already spent, even when it is empty, so that viewers
// also learn that the last opener has gone.
void announceOpeners(Realm& realm)
{
    protocol::BoxOpeners message;
    for (const Box& box : realm.read<Hoard>().boxes) {
        if (!box.opener.empty())
            message.openers.push_back(
                {box.opener, static_cast<int>(realm.now() - box.since), OPENING_SECONDS, box.uid});
    }
    sendToMap(realm, message);
}

void announceBoxes(Realm& realm)
{
    protocol::SceneBoxes message;
    for (const Box& box : realm.read<Hoard>().boxes)
        message.boxes.push_back({box.uid, 1, CELLS[box.cell].first, CELLS[box.cell].second, OPENING_SECONDS});
    sendToMap(realm, message);
    announceOpeners(realm);
}

void beginOpening(Realm& realm, Box& box, const std::string& uid)
{
    box.opener = uid;
    box.since = realm.now();
}

void grant(Turn& turn, const Prize& prize)
{
    switch (prize.kind) {
    case Prize::SOULS:
        return turn.gainSouls(prize.soulQuality, prize.amount);
    case Prize::GOLD:
        return turn.gain(Currency::Gold, prize.amount);
    case Prize::SILVER:
        return turn.gain(Currency::Silver, prize.amount);
    case Prize::REPUTATION:
        return turn.gain(Currency::Reputation, prize.amount);
    case Prize::LING_QI:
        return turn.gain(Currency::LingQi, prize.amount);
    }
}

/// Pays out every box whose time is up, and takes it off the map.
void openDueBoxes(Realm& realm)
{
    // Walks over a copy, since the loop erases from the stored boxes. With `since` at 100, a box
    // is still closed at 129 and pays out at 130.
    for (const Box& box : std::vector(realm.read<Hoard>().boxes)) {
        if (box.opener.empty() || realm.now() - box.since < OPENING_SECONDS)
            continue;
        std::erase_if(realm.edit<Hoard>().boxes, [&box](const Box& other) { return other.uid == box.uid; });
        // The prize belongs to the opener, who need not be the player whose request led here, so
        // the opener gets a turn of their own.
        Turn turn(realm, box.opener);
        const Prize& prize = turn.random.pick(PRIZES);
        grant(turn, prize);
        broadcastRumour(realm, protocol::RumourType::BoxOpened,
                        {box.opener, turn.player.name.plain(), turn.player.level(),
                         static_cast<int>(prize.kind), prize.soulQuality, prize.amount});
        announceBoxes(realm);
    }
}

/// The loser has to wait, and an opener who loses leaves the box free.
void duel(Realm& realm, const Player& attacker, Box& box)
{
    // The box must have an opener. Neither outcome hands the box to the attacker: a winner still
    // has to begin opening it, and after a loss the opener's time runs on from the same `since`.
    const Player& defender = realm.player(box.opener);
    const bool won =
        Battle(realm.tables(), realm.random(), teamOf(realm, attacker), teamOf(realm, defender)).won();
    const std::string& winner = won ? attacker.uid : defender.uid;
    sendToMap(realm, protocol::BoxDuel{attacker.uid, defender.uid, winner});
    broadcastRumour(realm, protocol::RumourType::Duel,
                    {attacker.uid, attacker.name.plain(), attacker.level(), defender.uid,
                     defender.name.plain(), defender.level(), winner});
    startCooldown(realm, won ? defender.uid : attacker.uid);
    if (won) {
        box.opener.clear();
        announceOpeners(realm);
    }
}

const Player& idleResident(Realm& realm)
{
    std::vector<const Player*> residents = mapResidents(realm);
    // Residents already at a box are left out, so none of them opens two boxes or attacks while
    // opening. At least one must remain to pick from.
    std::erase_if(residents,
                  [&realm](const Player* player) { return findBox(realm, &Box::opener, player->uid); });
    return *realm.random().pick(residents);
}

/// Six new boxes follow the last one for as long as it is their time; after that only begun ones stay.
void restock(Realm& realm)
{
    const std::vector<Box>& standing = realm.read<Hoard>().boxes;
    const auto isFree = [](const Box& box) { return box.opener.empty(); };
    // A new batch waits until the last box of the old one is gone; single boxes are not replaced.
    if (isBoxTime(realm) && standing.empty()) {
        Hoard& hoard = realm.edit<Hoard>();
        for (int cell = 0; cell < std::ssize(CELLS); ++cell)
            hoard.boxes.push_back({.uid = "box" + std::to_string(++hoard.lastSerial), .cell = cell});
        for (int index = 1; index <= SIMULATED_OPENERS; ++index)
            beginOpening(realm, hoard.boxes.at(2 * index), idleResident(realm).uid);
        announceBoxes(realm);
    } else if (!isBoxTime(realm) && std::ranges::any_of(standing, isFree)) {
        // Begun boxes may still be finished after the time is up. If such an opener loses or
        // leaves, the box becomes free and the next call clears it away.
        std::erase_if(realm.edit<Hoard>().boxes, isFree);
        announceBoxes(realm);
    }
}

// Makes one pass that counts the simulated openers, remembers the last free box and lets residents
// attack real openers. At 0.02 a tick, an opener who stays for 30 ticks meets at least one attack
// with a chance of about 45 percent.
void simulate(Realm& realm)
{
    Random& random = realm.random();
    int openers = 0;
    Box* free = nullptr;
    // `duel` may clear an opener but neither adds nor removes boxes, so the loop and `free` stay
    // valid. A box freed by a duel can be taken by a resident on a later tick at the earliest.
    for (Box& box : realm.edit<Hoard>().boxes) {
        if (box.opener.empty())
            free = &box;
        else if (realm.player(box.opener).simulated)
            ++openers;
        else if (random.chance(SIMULATED_ATTACK_CHANCE))
            duel(realm, idleResident(realm), box);
    }
    if (free && openers < SIMULATED_OPENERS && random.chance(SIMULATED_OPENING_CHANCE)) {
        beginOpening(realm, *free, idleResident(realm).uid);
        announceOpeners(realm);
    }
}

void passTime(Realm& realm)
{
    // Nothing is lost while nobody watches: `since` is a point in time, and `showBoxes` catches up
    // when a player arrives.
    if (!isMapWatched(realm))
        return;
    // Due boxes come first, so that a simulated attack can't rob an opener whose time is already
    // up. Restocking follows, so a batch whose last box was just paid out is replaced in the same
    // tick.
    openDueBoxes(realm);
    restock(realm);
    simulate(realm);
}

void begin(Turn& turn, const protocol::BeginOpeningBox& request)
{
    requireReadyOnMap(turn);
    // One box for each player: `findBox` returns only the first match, so a second box would be
    // missed when the player leaves.
    require(!findBox(turn.realm, &Box::opener, turn.player.uid), ALREADY_OPENING);
    Box& box = need(findBox(turn.realm, &Box::uid, request.boxUid), BOX_IS_GONE);
    require(box.opener.empty(), BOX_IS_TAKEN);
    beginOpening(turn.realm, box, turn.player.uid);
    announceOpeners(turn.realm);
}

void attack(Turn& turn, const protocol::AttackBoxOpener& request)
{
    requireReadyOnMap(turn);
    // Someone who is opening a box can't attack. This also rules out a duel with oneself, as the
    // target has to be an opener.
    require(!findBox(turn.realm, &Box::opener, turn.player.uid), ALREADY_OPENING);
    duel(turn.realm, turn.player, need(findBox(turn.realm, &Box::opener, request.uid), NOT_OPENING));
}

} // namespace

void showBoxes(Turn& turn)
{
    // Pays out and restocks before announcing, since the boxes may have stood untouched while the
    // map was unwatched. The announcement goes to everyone on the map.
    openDueBoxes(turn.realm);
    restock(turn.realm);
    announceBoxes(turn.realm);
}

void stopOpeningBox(Turn& turn)
{
    // Does nothing for a player who isn't opening a box. The time spent is forfeited, because
    // beginning again sets a new `since`.
    if (Box* box = findBox(turn.realm, &Box::opener, turn.player.uid)) {
        box->opener.clear();
        announceOpeners(turn.realm);
    }
}

void addBoxFight(Rules& rules)
{
    rules.on(begin);
    rules.on(attack);
    // Every viewer sends this, so it is only a reminder to look at the clock.
    rules.on(protocol::FinishOpeningBox::code, [](Turn& turn) { openDueBoxes(turn.realm); });
    rules.realmTick.add(passTime);
}

} // namespace tessarune::server
