// Escorts: each runs for its messenger's time and then pays, less what robbers have taken.

#include "protocol/escort.h"
#include "server/battle/Battle.h"
#include "server/features/News.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

// Keeps one road of running escorts for the whole realm, keyed by owner, beside each player's own
// daily counts, messenger and reports. Starting puts a run on the road, and robbers cut the reward
// stored in it. Time passes on the realm tick and when a client asks for the list or checks an
// end; due ambushes are then fought before finished runs are paid and removed. Simulated players
// fill the road and act as the ambushers.
constexpr Refusal ALREADY_ESCORTING{1421};
constexpr Refusal BEST_MESSENGER{1422};
constexpr Refusal ESCORT_IS_OVER{1423};
constexpr Refusal CANNOT_BE_ROBBED{1424};

constexpr int OPENING_LEVEL = 12;
constexpr int ESCORTS_A_DAY = 3;
constexpr int ROBS_A_DAY = 3;
constexpr int ROBS_OF_ONE_ESCORT = 2;
constexpr int ROBBED_PERCENT = 15;
constexpr int MESSENGERS = 3;
constexpr int REFRESH_SILVER = 50'000;
constexpr int REFRESH_GOLD = 50;
constexpr std::size_t REPORTS_KEPT = 10;
// Compared with the whole road, so the runs of real players count too. It limits only the filling:
// a real player can still set out on a fuller road.
constexpr std::size_t SIMULATED_ESCORTS = 6;
constexpr double GUARD_CHANCE = 0.2;
constexpr double AMBUSH_CHANCE = 0.6;

struct Run {
    int messenger = 1;
    std::int64_t endsAt = 0;
    // What is still to be paid at the end; each robbery has already been taken off.
    int reward = 0;
    // Counts robberies won, not reputation lost. A fight that the robber loses leaves it as it is.
    int robbed = 0;
    bool guarded = false;
    /// When a simulated player will attack it; 0 for never.
    std::int64_t ambushAt = 0;
    void fields(auto& io) { io(messenger, endsAt, reward, robbed, guarded, ambushAt); }
};

struct Road {
    static constexpr char KEY[] = "road";
    /// By owner.
    std::map<std::string, Run> runs;
    void fields(auto& io) { io(runs); }
};

struct Escorter {
    static constexpr char KEY[] = "escorter";
    int escortsToday = 0;
    int robsToday = 0;
    // The messenger of the next escort, not of the one under way, which keeps its own in its run.
    int messenger = 1;
    /// All the reputation that escorts have brought.
    int earned = 0;
    /// Oldest first.
    std::vector<protocol::EscortRobbed> reports;
    void fields(auto& io) { io(escortsToday, robsToday, messenger, earned, reports); }
};

// A run that is due but not yet finished still shows one second, so the client never gets zero or
// a negative time.
protocol::Escort describe(Realm& realm, const std::string& uid, const Run& run)
{
    const Player& owner = realm.player(uid);
    return {.uuid = uid,
            .name = owner.name,
            .lv = owner.level(),
            .job = owner.leaderId(),
            .avatarId = realm.tables().row("yunbiao", run.messenger).integer("avatarId"),
            .remainTime = static_cast<int>(std::max<std::int64_t>(1, run.endsAt - realm.now())),
            .flowerModelId = run.messenger,
            .robedNum = run.robbed,
            .isProtected = run.guarded};
}

// Sent one by one because each recipient's own count of escorts goes along with the escort. The
// owner must still be on the road, as the lookup throws otherwise; call it before the run is
// removed.
void announce(Realm& realm, const std::string& owner)
{
    const protocol::Escort escort = describe(realm, owner, realm.read<Road>().runs.at(owner));
    for (const std::string& uid : realm.onlineUids())
        realm.send(uid, protocol::EscortChanged{realm.readOf<Escorter>(uid).escortsToday, escort});
}

// Overwrites any run the owner already has, so callers check for one first. The reference is to
// the entry on the road itself, which lets them add a guard or an ambush afterwards.
Run& setOut(Realm& realm, const std::string& owner, int messenger)
{
    const Row& row = realm.tables().row("yunbiao", messenger);
    return realm.edit<Road>().runs[owner] = {.messenger = messenger,
                                             .endsAt = realm.now() + row.integer("time"),
                                             .reward = row.integer("meili")};
}

/// Simulated players set out, each already some way along, until the road is busy. Returns their uids.
std::vector<std::string> fillRoad(Realm& realm)
{
    Random& random = realm.random();
    std::vector<const Player*> candidates = realm.simulatedPlayers();
    random.shuffle(candidates);

    std::vector<std::string> started;
    for (const Player* player : candidates) {
        const auto& runs = realm.read<Road>().runs;
        if (runs.size() >= SIMULATED_ESCORTS)
            break;
        if (runs.contains(player->uid))
            continue;
        Run& run = setOut(realm, player->uid, random.between(1, MESSENGERS));
        // Takes off up to half of the time: a run of 600 seconds has between 300 and 600 left.
        run.endsAt -= random.between(0, static_cast<int>(run.endsAt - realm.now()) / 2);
        run.guarded = random.chance(GUARD_CHANCE);
        started.push_back(player->uid);
    }
    return started;
}

void finish(Realm& realm, const std::string& owner)
{
    // Taking the run off the road first means it can be paid only once. The owner must be on the
    // road, since the extracted entry is used without a check.
    const int reward = realm.edit<Road>().runs.extract(owner).mapped().reward;
    if (!realm.player(owner).simulated) {
        // The owner needs a turn of their own: they may be offline, or someone else's request may
        // have let the time pass.
        Turn turn(realm, owner);
        turn.gain(Currency::Reputation, reward);
        // The total is raised inside the message, so the client gets it with this reward included.
        turn.reply(protocol::EscortCompleted{reward, turn.state<Escorter>().earned += reward});
        if (!realm.isOnline(owner))
            sendEvent(realm, owner, protocol::EventType::EscortCompleted, {reward});
    }
    realm.broadcast(protocol::EscortEnded{owner});
}

/// Fights for the escort and tells its owner. Returns the reputation taken.
int attack(Realm& realm, const Player& robber, const std::string& owner)
{
    const Battle battle(realm.tables(), realm.random(), teamOf(realm, robber),
                        teamOf(realm, realm.player(owner)));
    Run& run = realm.edit<Road>().runs.at(owner);
    // A share of what is left, rounded down, so a second robbery takes less: from 100 the first
    // takes 15, the second 12 of the remaining 85, and 73 are paid.
    const int taken = battle.won() ? run.reward * ROBBED_PERCENT / 100 : 0;
    run.reward -= taken;
    run.robbed += battle.won() ? 1 : 0;

    if (!realm.player(owner).simulated) {
        auto& reports = realm.editOf<Escorter>(owner).reports;
        // Lost fights are reported too, with 0 taken. The stored report is the one sent, so this
        // has to come before the oldest is erased.
        realm.send(owner, reports.emplace_back(protocol::EscortRobbed{robber.uid, robber.name, taken}));
        if (reports.size() > REPORTS_KEPT)
            reports.erase(reports.begin());
        sendEvent(realm, owner, protocol::EventType::EscortAttacked,
                  {taken, robber.uid, robber.name.plain(), robber.level()});
    }
    return taken;
}

void ambush(Realm& realm, const std::string& owner)
{
    Run& run = realm.edit<Road>().runs.at(owner);
    // Cleared before anything else, so an ambush is tried once even if the run has already been
    // robbed too often to be attacked.
    run.ambushAt = 0;
    std::vector<const Player*> robbers = realm.simulatedPlayers();
    if (run.robbed < ROBS_OF_ONE_ESCORT && attack(realm, *realm.random().pick(robbers), owner) > 0)
        announce(realm, owner);
}

void passTime(Realm& realm)
{
    bool anyArrived = false;
    // Walks over a copy, because finishing erases from the road. The copied end time stays right,
    // as an ambush changes only the reward and the robbery count, and the payment reads the live
    // run.
    for (const auto& [owner, run] : std::map(realm.read<Road>().runs)) {
        if (run.ambushAt != 0 && run.ambushAt <= realm.now())
            ambush(realm, owner);
        if (run.endsAt <= realm.now()) {
            finish(realm, owner);
            anyArrived = true;
        }
    }
    // New runs start here only after an arrival; a road that is merely short of runs waits until a
    // client asks for the list.
    if (anyArrived) {
        for (const std::string& owner : fillRoad(realm))
            announce(realm, owner);
    }
}

void sendInfo(Turn& turn)
{
    // Comes first so that runs already over are paid and gone before the list is built.
    passTime(turn.realm);
    fillRoad(turn.realm);
    const Escorter& escorter = turn.state<Escorter>();
    protocol::EscortInfo info{escorter.escortsToday, escorter.robsToday, escorter.messenger, {}};
    for (const auto& [owner, run] : turn.realm.read<Road>().runs)
        info.escorts.push_back(describe(turn.realm, owner, run));
    turn.reply(info);
    turn.reply(protocol::EscortRobberies{escorter.reports});
}

void start(Turn& turn, const protocol::StartEscort&)
{
    turn.requireLevel(OPENING_LEVEL);
    // A run whose time is up still counts until time has been passed and it is paid.
    require(!turn.realm.read<Road>().runs.contains(turn.player.uid), ALREADY_ESCORTING);
    Escorter& escorter = turn.state<Escorter>();
    require(++escorter.escortsToday <= ESCORTS_A_DAY, errors::NO_TRIES_LEFT);

    // A better messenger serves for one escort: the next one starts from the first messenger
    // again.
    Run& run = setOut(turn.realm, turn.player.uid, std::exchange(escorter.messenger, 1));
    // The ambush falls halfway: a run from 1000 to 1600 is attacked at 1300 or at the first pass
    // after it.
    if (turn.random.chance(AMBUSH_CHANCE))
        run.ambushAt = (turn.realm.now() + run.endsAt) / 2;
    announce(turn.realm, turn.player.uid);
}

void refresh(Turn& turn, const protocol::RefreshMessenger& request)
{
    const bool withGold = request.payment == protocol::RefreshMessenger::GOLD;
    require(withGold || request.payment == protocol::RefreshMessenger::SILVER, errors::NOT_ALLOWED);
    Escorter& escorter = turn.state<Escorter>();
    // Checked before paying, and it also guarantees that the table is asked only for a messenger
    // within the range.
    require(escorter.messenger < MESSENGERS, BEST_MESSENGER);
    turn.pay(withGold ? Currency::Gold : Currency::Silver, withGold ? REFRESH_GOLD : REFRESH_SILVER);

    const Row& next = turn.tables.row("yunbiao", escorter.messenger + 1);
    // The chance is in percent and belongs to the messenger being tried for: with 30, draws from 1
    // to 30 succeed. The price is paid either way.
    if (turn.random.between(1, 100) <= next.integer(withGold ? "goldPro" : "silverPro"))
        turn.reply(protocol::MessengerChanged{++escorter.messenger, escorter.escortsToday});
    else
        turn.reply(protocol::MessengerUnchanged{});
}

void rob(Turn& turn, const protocol::RobEscort& request)
{
    turn.requireLevel(OPENING_LEVEL);
    require(request.ownerUid != turn.player.uid, errors::NOT_ALLOWED);
    const auto& runs = turn.realm.read<Road>().runs;
    const auto target = runs.find(request.ownerUid);
    require(target != runs.end(), ESCORT_IS_OVER);
    require(!target->second.guarded && target->second.robbed < ROBS_OF_ONE_ESCORT, CANNOT_BE_ROBBED);
    // Counted before the fight, so a lost one uses up a try as well.
    const int robs = ++turn.state<Escorter>().robsToday;
    require(robs <= ROBS_A_DAY, errors::NO_TRIES_LEFT);

    const int taken = attack(turn.realm, turn.player, request.ownerUid);
    turn.gain(Currency::Reputation, taken);
    turn.reply(protocol::EscortRobResult{taken, robs});
    if (taken > 0)
        announce(turn.realm, request.ownerUid);
}

/// A client whose clock is ahead gets the true time; one that has missed the end is told of it.
void checkEnd(Turn& turn, const protocol::CheckEscortEnd& request)
{
    // Ends a due run before looking it up, so the answer is the end and not one more second.
    passTime(turn.realm);
    const auto& runs = turn.realm.read<Road>().runs;
    if (const auto run = runs.find(request.ownerUid); run != runs.end()) {
        turn.reply(protocol::EscortChanged{turn.state<Escorter>().escortsToday,
                                           describe(turn.realm, run->first, run->second)});
    } else {
        turn.reply(protocol::EscortEnded{request.ownerUid});
    }
}

} // namespace

void addEscort(Rules& rules)
{
    rules.on(protocol::AskEscorts::code, sendInfo);
    rules.on(start);
    rules.on(refresh);
    rules.on(rob);
    rules.on(checkEnd);
    rules.realmTick.add(passTime);
    // The messenger, the total earned and the reports carry over to the next day.
    rules.newDay.add([](Turn& turn) {
        Escorter& escorter = turn.state<Escorter>();
        escorter.escortsToday = escorter.robsToday = 0;
    });
}

} // namespace tessarune::server
