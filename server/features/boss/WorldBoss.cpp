// The world boss and its minions: their wounds last for the round, and those who deal the most are rewarded.

#include "protocol/worldboss.h"
#include "protocol/battle.h"
#include "server/battle/Battle.h"
#include "server/features/Chat.h"
#include "server/features/boss/BossMap.h"
#include "server/features/boss/Timetable.h"

#include <algorithm>

namespace tessarune::server {

namespace {

using protocol::BossPhase;
using protocol::RumourType;
using Stage = Timetable::Stage;

constexpr Refusal NO_FIGHT{1403};
constexpr Refusal MONSTER_IS_DEAD{1404};

constexpr int BOSS_TYPE = 0;
constexpr int BATTLE_ROUNDS = 5;
constexpr int CHALLENGE_REPUTATION = 20;
constexpr int DAMAGE_PER_SILVER = 10;
constexpr std::size_t RANKS_SHOWN = 10;
constexpr int XUANYUAN_BOX = 31006;
/// Reputation and boxes.
constexpr std::pair<int, int> RANK_REWARDS[] = {{3000, 4}, {2000, 2}, {1000, 1}};
/// The simulated players strike about this often in a whole fight, each time for at most this share of the
/// boss.
constexpr int SIMULATED_STRIKES = 30;
constexpr double SIMULATED_SHARE = 0.02;

// The state of the latest fight. It stays after the fight is over, until `beginFight` replaces it,
// so wounds and ranking can still be shown.
struct Siege {
    static constexpr char KEY[] = "siege";
    /// See `Timetable::round`.
    std::int64_t round = 0;
    /// As last announced.
    int phase = BossPhase::IDLE;
    /// Hit points left, by row of "activitymonster".
    std::map<int, int> hp;
    /// By player.
    std::map<std::string, int> damage;

    bool allDead() const
    {
        // Without monsters nothing has been defeated; `all_of` alone would be true for the empty
        // map before the first fight.
        return !hp.empty() &&
               std::ranges::all_of(hp, [](const auto& monster) { return monster.second <= 0; });
    }
    void fields(auto& io) { io(round, phase, hp, damage); }
};

int maxHpOf(const Realm& realm, const Row& monster)
{
    return monster.integer(realm.isVeteran() ? "veteranHp" : "hp");
}

protocol::BossMonsters monstersOf(Realm& realm)
{
    protocol::BossMonsters message;
    for (const auto& [id, hp] : realm.read<Siege>().hp) {
        const Row& row = realm.tables().row("activitymonster", id);
        message.monsters.push_back({.groupId = row.key(),
                                    .name = row.text("name"),
                                    .avatar = row.integer("avatarId"),
                                    .modelId = id,
                                    .isBoss = row.integer("type") == BOSS_TYPE,
                                    .hp = hp,
                                    .max = maxHpOf(realm, row)});
    }
    return message;
}

protocol::BossRanking rankingOf(Realm& realm)
{
    protocol::BossRanking ranking;
    for (const auto& [uid, damage] : realm.read<Siege>().damage) {
        const Player& player = realm.player(uid);
        ranking.rows.push_back({uid, player.name, player.level(), damage});
    }
    // Equal damage keeps the map's order by uid, so tied players don't swap places between
    // announcements.
    std::ranges::stable_sort(ranking.rows, std::greater(), &protocol::BossDamage::hurt);
    // The minimum matters: resizing three rows to ten would add seven blank ones.
    ranking.rows.resize(std::min(ranking.rows.size(), RANKS_SHOWN));
    return ranking;
}

void announceWounds(Realm& realm)
{
    sendToMap(realm, monstersOf(realm));
    sendToMap(realm, rankingOf(realm));
}

// Judges from the clock and the stored wounds, not from the phase last announced.
// `followTimetable` compares the two to notice a change.
BossPhase phaseOf(Realm& realm)
{
    const Timetable now = Timetable::of(realm);
    const Siege& siege = realm.read<Siege>();
    if (now.stage == Stage::Countdown)
        return {BossPhase::COMING, now.secondsLeft};
    // The dead count only if they belong to this round. Until `beginFight` runs, the monsters of
    // the previous round are still stored, and a new fight would otherwise look won already.
    if (now.stage == Stage::Fight && !(siege.round == now.round && siege.allDead()))
        return {BossPhase::FIGHTING, now.secondsLeft};
    return {BossPhase::IDLE, 0};
}

/// Leaves the last blow to the real players.
void simulateStrike(Realm& realm, const Player& striker)
{
    const Row& boss = *realm.tables().where("activitymonster", "type", BOSS_TYPE).front();
    Siege& siege = realm.edit<Siege>();
    int& hp = siege.hp.at(boss.id());
    // Scaled by level against the strongest resident, who stands last. That one deals 1 to 2
    // percent of the boss's full hit points, and one of half the level 0.5 to 1 percent.
    const double share =
        SIMULATED_SHARE * realm.random().real(0.5, 1) * striker.level() / mapResidents(realm).back()->level();
    // With 1 hit point left the damage is 0. The inner maximum keeps the upper bound from falling
    // below the lower one when the boss is already dead, which `std::clamp` does not allow.
    const int damage = std::clamp(static_cast<int>(maxHpOf(realm, boss) * share), 0, std::max(0, hp - 1));
    hp -= damage;
    siege.damage[striker.uid] += damage;
}

void beginFight(Realm& realm, std::int64_t round)
{
    // Replaces the whole state, so wounds, damage and even `phase` start afresh. `endFight` must
    // have read the old damage before this, and `followTimetable` sets the phase afterwards.
    Siege& siege = realm.edit<Siege>() = {.round = round};
    for (const Row& monster : realm.tables()["activitymonster"])
        siege.hp[monster.id()] = maxHpOf(realm, monster);
    // Each resident strikes once at the start, so the first ranking shown already has rows.
    for (const Player* resident : mapResidents(realm))
        simulateStrike(realm, *resident);
    announceWounds(realm);
}

void endFight(Realm& realm)
{
    const Siege& siege = realm.read<Siege>();
    // A round that only simulated players have fought is no news.
    if (std::ranges::all_of(siege.damage,
                            [&realm](const auto& entry) { return realm.player(entry.first).simulated; }))
        return;
    if (siege.allDead())
        broadcastRumour(realm, RumourType::BossesKilled);
    else
        broadcastRumour(realm, RumourType::BossSurvived, {Timetable::of(realm).fightSeconds / 60});

    const std::vector<protocol::BossDamage> rows = rankingOf(realm).rows;
    // Rewards at most the first three, or fewer when fewer took part. Simulated players keep their
    // places here and are rewarded like the others.
    for (std::size_t index = 0; index < std::min(rows.size(), std::size(RANK_REWARDS)); ++index) {
        const auto [reputation, boxes] = RANK_REWARDS[index];
        // The rewarded players are usually not the one whose request or tick ended the fight, so
        // each gets a separate turn.
        Turn turn(realm, rows[index].uid);
        turn.gain(Currency::Reputation, reputation);
        // A refusal here would undo the end of the fight for everyone.
        if (turn.player.cards.size() < Turn::MAX_CARDS || turn.player.countOf(XUANYUAN_BOX) > 0)
            turn.gainCard(XUANYUAN_BOX, boxes);
        broadcastRumour(
            realm, RumourType::DamageRank,
            {rows[index].uid, rows[index].name.plain(), rows[index].lv, index + 1, reputation, boxes});
    }
}

/// Rounds may have passed since the last call, while nobody was connected.
void followTimetable(Realm& realm)
{
    const BossPhase phase = phaseOf(realm);
    const std::int64_t round = Timetable::of(realm).round;
    const int before = realm.read<Siege>().phase;
    // The phase alone isn't enough: if the last call fell into one fight and this one falls into
    // the next, both are `FIGHTING` and only `round` differs.
    const bool isNewFight = phase.state == BossPhase::FIGHTING && realm.read<Siege>().round != round;
    if (phase.state == before && !isNewFight)
        return;

    // The old fight ends first, because `beginFight` wipes the damage from which the rewards are
    // worked out.
    if (before == BossPhase::FIGHTING)
        endFight(realm);
    if (isNewFight)
        beginFight(realm, round);
    // Told only when the countdown was the last phase announced, so a fight first noticed while
    // already running begins without this rumour.
    if (isNewFight && before == BossPhase::COMING)
        broadcastRumour(realm, RumourType::BossAppeared);
    // Has to follow `beginFight`, which resets the stored phase to `IDLE`.
    realm.edit<Siege>().phase = phase.state;
    realm.broadcast(phase);
}

void passTime(Realm& realm)
{
    followTimetable(realm);
    // The timetable is followed even without viewers, but simulated strikes need a watched map.
    // The chance for each tick is 30 / 1,800, or 1 in 60, in a usual fight and 30 / 300, or 1 in
    // 10, in a quick one.
    if (realm.read<Siege>().phase != BossPhase::FIGHTING || !isMapWatched(realm) ||
        !realm.random().chance(static_cast<double>(SIMULATED_STRIKES) / Timetable::of(realm).fightSeconds))
        return;
    const std::vector<const Player*> residents = mapResidents(realm);
    simulateStrike(realm, *realm.random().pick(residents));
    announceWounds(realm);
}

Team teamFor(Realm& realm, const Row& monster, int hp)
{
    Team team =
        teamOf(realm.tables(), {{.avatarId = monster.integer("avatarId"),
                                 .level = monster.integer(realm.isVeteran() ? "veteranLevel" : "level"),
                                 .strength = monster.number("strength"),
                                 .isBoss = monster.integer("type") == BOSS_TYPE,
                                 .name = monster.text("name")}});
    Fighter& fighter = team.fighters.front();
    // Adds the difference, so that the maximum becomes the table's value whatever the level gave:
    // from 1,200 to 50,000 it adds 48,800. The wounds of earlier attacks then come in through
    // `hp`.
    fighter.attributes.add(Attribute::Hp, maxHpOf(realm, monster) - fighter.attributes[Attribute::Hp]);
    fighter.hp = hp;
    return team;
}

void attack(Turn& turn, const protocol::AttackBoss& request)
{
    Realm& realm = turn.realm;
    // The stored phase may lag behind the clock until the next tick, so it is brought up to date
    // before the check.
    followTimetable(realm);
    require(realm.read<Siege>().phase == BossPhase::FIGHTING, NO_FIGHT);
    requireReadyOnMap(turn);
    const Row& monster = need(turn.tables["activitymonster"].find(request.groupId), errors::NOT_FOUND);
    Siege& siege = realm.edit<Siege>();
    int& hp = siege.hp.at(monster.id());
    require(hp > 0, MONSTER_IS_DEAD);

    const Battle battle(turn, teamFor(realm, monster, hp), BATTLE_ROUNDS);
    // Only what this battle took off counts: from 500 down to 120 is 380. The clamp keeps healing
    // from giving negative damage and a blow from counting for more than was left.
    const int damage = std::clamp(hp - battle.defenderHp(0), 0, hp);
    hp -= damage;
    siege.damage[turn.player.uid] += damage;

    const int bounty = battle.won() ? monster.integer("bounty") : 0;
    // Whole silver only: 1,234 damage pays 123, plus the bounty if the battle was won. The
    // reputation is the same for every attack.
    const Spoils spoils{.silver = damage / DAMAGE_PER_SILVER + bounty, .reputation = CHALLENGE_REPUTATION};
    turn.send(protocol::BattleReport{battle.report(spoils)});
    grant(turn, spoils);
    if (battle.won()) {
        broadcastRumour(
            realm, RumourType::LastBlow,
            {turn.player.uid, turn.player.name.plain(), turn.player.level(), monster.text("name"), bounty});
    }
    startCooldown(realm, turn.player.uid);
    announceWounds(realm);
    // If this blow felled the last monster, the fight ends and the ranks are paid at once. It must
    // come after the damage is recorded, or the blow would be missing from the ranking.
    followTimetable(realm);
}

} // namespace

void showBoss(Turn& turn)
{
    followTimetable(turn.realm);
    turn.send(monstersOf(turn.realm));
    turn.send(rankingOf(turn.realm));
}

bool isBoxTime(Realm& realm)
{
    const Stage stage = Timetable::of(realm).stage;
    // During the fight stage, `IDLE` can only mean that all monsters of this round are dead, so
    // the boxes appear early.
    return stage == Stage::Boxes || (stage == Stage::Fight && phaseOf(realm).state == BossPhase::IDLE);
}

void addWorldBoss(Rules& rules)
{
    rules.on(attack);
    rules.realmTick.add(passTime);
    // Before the hub stands, which announces a fight that is near or running.
    rules.loggedIn.add([](Turn& turn) { turn.send(phaseOf(turn.realm)); });
}

} // namespace tessarune::server
