/*
 * Runs the arena, where players fight for places on one shared ladder and draw a daily salary for
 * their rank. The ladder is a list of uids whose order is the ranking, while each player has a
 * separate standing with the day's fights, the salary and reports of attacks. A challenge checks
 * the reach, charges for the fight, plays it, pays the spoils and settles the ranks before the
 * screen is refreshed. Simulated players fill the ladder at the start and attack real ones
 * overnight; new players are inserted when their role is created.
 */
#include "server/features/Arena.h"

#include "protocol/arena.h"
#include "server/battle/Battle.h"
#include "server/features/News.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr Refusal OUT_OF_REACH{921};

constexpr int ARENA_LEVEL = 8;
constexpr int FREE_FIGHTS = 15;
constexpr int FIGHT_PRICE = 10;
constexpr int SALARY_HOUR = 21;
constexpr int TOP_COUNT = 10;
/// As many as the screen has room for.
constexpr std::size_t REPORTS_KEPT = 3;
constexpr std::size_t NEARBY_COUNT = 6;
/// The ranks on show, relative to the player's own, in the order in which they are chosen.
constexpr int NEARBY_OFFSETS[] = {0, -1, -3, -6, -10, 1, -2, 2, 3, 4, 5};
// `NEARBY_OFFSETS` stays within this distance, so every rank on show can be challenged. Widen both
// together.
constexpr int REACH = 10;
constexpr int VETERAN_RANK = 24;

struct Ladder {
    static constexpr char KEY[] = "ladder";
    /// Best first.
    std::vector<std::string> uids;
    int lastReportId = 0;
    void fields(auto& io) { io(uids, lastReportId); }
};

struct Standing {
    static constexpr char KEY[] = "arena";
    int fightsToday = 0;
    /// The day of the present salary, and the rank that it is paid for; 0 while none is due.
    int salaryDay = 0;
    int salaryRank = 0;
    bool salaryTaken = false;
    /// Newest first.
    std::vector<protocol::DefenceReport> reports;
    void fields(auto& io) { io(fightsToday, salaryDay, salaryRank, salaryTaken, reports); }
};

protocol::Ranker rankerAt(Realm& realm, int rank)
{
    // Ranks start at 1 and the list at 0; `at` throws for a rank outside the ladder.
    const Player& player = realm.player(realm.read<Ladder>().uids.at(rank - 1));
    return {player.uid, player.name, player.leaderId(), player.level(), lineUpPower(realm.tables(), player),
            rank};
}

int ladderLength(Realm& realm)
{
    return static_cast<int>(realm.read<Ladder>().uids.size());
}

std::set<int> ranksNear(Realm& realm, int rank)
{
    std::set<int> ranks;
    for (const int offset : NEARBY_OFFSETS) {
        // In a long ladder, rank 20 sees 10, 14, 17, 19, 20 and 21. At rank 1 the better ranks
        // drop out and the later offsets fill up, giving 1 to 6. The set puts them in order.
        if (ranks.size() < NEARBY_COUNT && rank + offset >= 1 && rank + offset <= ladderLength(realm))
            ranks.insert(rank + offset);
    }
    return ranks;
}

/// Each evening a new salary falls due, for the rank that the player holds when they next look.
Standing& standingOf(Turn& turn)
{
    Standing& standing = turn.state<Standing>();
    const LocalTime now = turn.realm.localTime();
    // Before 21:00 the salary still belongs to yesterday: on day 100 it is 99 at 20:00 and 100
    // from 21:00.
    const int salaryDay = now.dayNumber() - (now.hour < SALARY_HOUR ? 1 : 0);
    // The rank is noted once for each salary day, so later fights don't change the payment. A
    // salary that wasn't claimed is overwritten by the next. Below the arena level nothing falls
    // due and the rank stays 0.
    if (standing.salaryDay != salaryDay && turn.player.level() >= ARENA_LEVEL) {
        standing.salaryDay = salaryDay;
        standing.salaryRank = arenaRankOf(turn.realm, turn.player.uid);
        standing.salaryTaken = false;
    }
    return standing;
}

void tellStanding(Turn& turn)
{
    const Standing& standing = standingOf(turn);
    protocol::ArenaInfo info{.rank = arenaRankOf(turn.realm, turn.player.uid),
                             .fightsToday = standing.fightsToday,
                             .rewardFlag = standing.salaryTaken || standing.salaryRank == 0,
                             .rewardRank = standing.salaryRank,
                             .reports = standing.reports,
                             .nearby = {}};
    for (const int rank : ranksNear(turn.realm, info.rank))
        info.nearby.push_back(rankerAt(turn.realm, rank));
    turn.reply(info);
}

void tellTopTen(Turn& turn)
{
    protocol::ArenaTopTen top;
    for (int rank = 1; rank <= std::min(TOP_COUNT, ladderLength(turn.realm)); ++rank)
        top.players.push_back(rankerAt(turn.realm, rank));
    turn.send(top);
}

/// A challenger who beats a better rank changes places with its holder, who is left a report either way.
void settle(Realm& realm, const Player& challenger, const std::string& defenderUid, bool won)
{
    const int ownRank = arenaRankOf(realm, challenger.uid);
    const int targetRank = arenaRankOf(realm, defenderUid);
    Ladder& ladder = realm.edit<Ladder>();
    // If rank 8 beats rank 5, they swap and the defender drops to 8. Beating someone lower moves
    // nobody.
    if (won && targetRank < ownRank)
        std::swap(ladder.uids.at(ownRank - 1), ladder.uids.at(targetRank - 1));

    auto& reports = realm.editOf<Standing>(defenderUid).reports;
    // The defender's rank is looked up again because the swap may have changed it; the report
    // carries the new one.
    reports.insert(reports.begin(),
                   {++ladder.lastReportId, challenger.name, won ? 0 : protocol::DefenceReport::HELD,
                    arenaRankOf(realm, defenderUid), realm.now() * 1000});
    // The newest stands first, so cutting the end drops the oldest.
    reports.resize(std::min(reports.size(), REPORTS_KEPT));
}

Spoils spoilsOf(const Player& winner)
{
    return {.silver = 100 * winner.level(), .reputation = 20};
}

void challenge(Turn& turn, const protocol::ChallengePlayer& request)
{
    turn.requireLevel(ARENA_LEVEL);
    const Player& defender = turn.realm.player(request.uid);
    // Both ranks are kept from before the fight, because `settle` may swap them and the notice
    // below needs the old ones.
    const int ownRank = arenaRankOf(turn.realm, turn.player.uid);
    const int targetRank = arenaRankOf(turn.realm, defender.uid);
    // The reach holds in both directions, and equal ranks mean that the player picked themselves.
    // This stands before the count and the payment, so a refused challenge costs nothing.
    require(targetRank != ownRank && std::abs(targetRank - ownRank) <= REACH, OUT_OF_REACH);
    // Counts this fight first: the fifteenth is still free, and the sixteenth costs gold.
    if (++turn.state<Standing>().fightsToday > FREE_FIGHTS)
        turn.pay(Currency::Gold, FIGHT_PRICE);

    const Battle battle(turn, teamOf(turn.realm, defender));
    const Spoils spoils = battle.won() ? spoilsOf(turn.player) : Spoils{};
    turn.send(protocol::ArenaBattle{battle.report(spoils)});
    grant(turn, spoils);
    settle(turn.realm, turn.player, defender.uid, battle.won());
    turn.announce({ARENA_FOUGHT});

    // The arena screen stays open under the battle and asks for nothing afterwards.
    tellStanding(turn);
    // The defender's old rank is now the winner's, so the top ten changed only if it lies within
    // them.
    if (battle.won() && targetRank < ownRank && targetRank <= TOP_COUNT) {
        tellTopTen(turn);
        broadcastNotice(turn.realm, turn.player, protocol::NoticeType::ArenaRankTaken, {targetRank});
    }
}

/// Ranks below the table earn only silver, by the same rule as the client shows.
void paySalary(Turn& turn, int rank)
{
    for (const Row& award : turn.tables["jingjiAwards"]) {
        // Both ends of a band belong to it, and the first band that fits pays.
        if (award.integer("beginPostion") <= rank && rank <= award.integer("endPostion")) {
            turn.gain(Currency::Silver, award.integer("silverAward"));
            turn.gain(Currency::Gold, award.integer("goldAward"));
            return turn.gain(Currency::Reputation, award.integer("xiuweiAward"));
        }
    }
    // Rank 100 gets 65000 - 50 * 35 = 63250. From rank 1879 on the floor of 1000 applies.
    turn.gain(Currency::Silver, std::max(65000 - (rank - 50) * 35, 1000));
}

void claimSalary(Turn& turn)
{
    // Brings the salary up to date first, so one that has just fallen due can be claimed at once.
    // The payment follows the noted rank, not the present one.
    Standing& standing = standingOf(turn);
    require(standing.salaryRank > 0, errors::NOT_YET);
    // The exchange reads the old flag and sets it in one step, so a second claim finds it set and
    // is refused.
    require(!std::exchange(standing.salaryTaken, true), errors::ALREADY_CLAIMED);
    paySalary(turn, standing.salaryRank);
    tellStanding(turn);
}

/// Overnight the simulated players just below have each tried their luck once.
void defendOvernight(Turn& turn)
{
    Realm& realm = turn.realm;
    const int ownRank = arenaRankOf(realm, turn.player.uid);
    // No more rivals than reports are kept, so each attack stays visible. Real players among these
    // ranks are skipped but not replaced.
    const int lowest = std::min<int>(ownRank + REPORTS_KEPT, ladderLength(realm));
    for (int rank = ownRank + 1; rank <= lowest; ++rank) {
        // The ladder is read anew each time. A rival who wins moves up past the ranks still to
        // come, and the player drops to the rival's old rank, so nobody in the loop attacks twice.
        const Player& rival = realm.player(realm.read<Ladder>().uids.at(rank - 1));
        if (rival.simulated) {
            const Battle battle(turn.tables, turn.random, teamOf(realm, rival), teamOf(realm, turn.player));
            settle(realm, rival, turn.player.uid, battle.won());
        }
    }
}

void beginDay(Turn& turn)
{
    if (turn.player.simulated || turn.player.level() < ARENA_LEVEL)
        return;
    // Each new day brings back the free fights.
    turn.state<Standing>().fightsToday = 0;
    defendOvernight(turn);
}

void enrol(Turn& turn)
{
    if (turn.player.simulated)
        return;
    std::vector<std::string>& uids = turn.realm.edit<Ladder>().uids;
    // An index, not a rank: in a veteran realm the newcomer enters at rank 24 and pushes the
    // others down by one; elsewhere they go to the end. The limit below covers a ladder that is
    // still shorter.
    const int place = turn.realm.isVeteran() ? VETERAN_RANK - 1 : ladderLength(turn.realm);
    uids.insert(uids.begin() + std::min(place, ladderLength(turn.realm)), turn.player.uid);
}

void found(Realm& realm)
{
    // Sorted with the strongest first. A multimap is needed because players of equal power would
    // otherwise displace each other.
    std::multimap<int, std::string, std::greater<>> byPower;
    for (const Player* player : realm.simulatedPlayers())
        byPower.emplace(lineUpPower(realm.tables(), *player), player->uid);
    for (const auto& [power, uid] : byPower)
        realm.edit<Ladder>().uids.push_back(uid);
}

} // namespace

int arenaRankOf(Realm& realm, const std::string& uid)
{
    const std::vector<std::string>& uids = realm.read<Ladder>().uids;
    const auto found = std::ranges::find(uids, uid);
    // Refuses a uid that isn't on the ladder, so callers can use the result as a valid rank
    // without testing it.
    require(found != uids.end(), errors::NO_SUCH_PLAYER);
    return static_cast<int>(found - uids.begin()) + 1;
}

void addArena(Rules& rules)
{
    // `challenge` names its message in its signature; the other handlers take the turn alone and
    // need the code spelled out.
    rules.on(challenge);
    rules.on(protocol::AskArena::code, tellStanding);
    rules.on(protocol::AskArenaTopTen::code, tellTopTen);
    rules.on(ClientToServerMsg::REQ_CHALLEGE_REWARD, claimSalary);
    rules.founded.add(found);
    rules.roleCreated.add(enrol);
    rules.newDay.add(beginDay);
}

} // namespace tessarune::server
