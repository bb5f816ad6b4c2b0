// Fragments: telling the client of them, combining them, and robbing other players for more.

#include "protocol/fragments.h"
#include "platform/formats/Convert.h"
#include "server/battle/Battle.h"
#include "server/features/News.h"
#include "server/features/cards/Cards.h"
#include "server/world/Attributes.h"
#include "server/world/Rules.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr Refusal TOO_FEW_FRAGMENTS{1113};
constexpr Refusal CANNOT_BE_ROBBED{1114};
constexpr Refusal TARGET_HAS_NONE{1115};

constexpr int ROB_LEVEL = 15;
constexpr int FIRST_ROBBABLE = 40000;
constexpr int LAST_ROBBABLE = 40011;
constexpr int MAX_ATTEMPTS = 15;
constexpr std::int64_t ATTEMPT_SECONDS = 30 * 60;
constexpr std::int64_t REVENGE_SECONDS = 5 * 60;
/// A victory does not always win the fragment.
constexpr double SNATCH_CHANCE = 0.75;
constexpr std::size_t TARGETS_OFFERED = 5;
constexpr std::size_t EVENTS_KEPT = 17;
constexpr int HERO_FRAGMENT = 2;

struct Robber {
    static constexpr char KEY[] = "fragment robber";
    int attempts = MAX_ATTEMPTS;
    /// When the wait for the next attempt began.
    std::int64_t waitingSince = 0;
    protocol::RobEvents suffered;
    /// The simulated player who was last robbed and will try to take the fragment back; empty for none.
    std::string avenger;
    int avengedChip = 0;
    std::int64_t revengeAt = 0;
    void fields(auto& io) { io(attempts, waitingSince, suffered, avenger, avengedChip, revengeAt); }
};

int chipsOf(const Player& player, int chipId)
{
    const auto stack = player.chips.find(chipId);
    return stack == player.chips.end() ? 0 : stack->second;
}

void takeChips(Player& player, int chipId, int count)
{
    require(chipsOf(player, chipId) >= count, TOO_FEW_FRAGMENTS);
    if ((player.chips[chipId] -= count) == 0)
        player.chips.erase(chipId);
}

/// A player has one stack of each model, so the model serves as its uid.
void tellFragments(Turn& turn)
{
    protocol::FragmentList list;
    for (const auto& [chipId, count] : turn.player.chips)
        list.stacks.push_back({std::to_string(chipId), chipId, count});
    turn.send(list);
}

/// With the attempts that have come back since it was last looked at.
Robber& restedRobber(Turn& turn)
{
    Robber& robber = turn.state<Robber>();
    const std::int64_t now = turn.realm.now();
    robber.waitingSince = std::min(robber.waitingSince, now);
    const std::int64_t regained = (now - robber.waitingSince) / ATTEMPT_SECONDS;
    robber.attempts = static_cast<int>(std::min<std::int64_t>(robber.attempts + regained, MAX_ATTEMPTS));
    robber.waitingSince =
        robber.attempts == MAX_ATTEMPTS ? now : robber.waitingSince + regained * ATTEMPT_SECONDS;
    return robber;
}

// The seconds are always above 0, or the client would ask again on every tick.
void tellAttempts(Turn& turn)
{
    const Robber& robber = restedRobber(turn);
    const auto seconds = static_cast<int>(robber.waitingSince + ATTEMPT_SECONDS - turn.realm.now());
    turn.send(protocol::RobAttempts{.attempts = robber.attempts, .secondsToNext = seconds});
}

void tellAll(Turn& turn)
{
    tellFragments(turn);
    tellAttempts(turn);
    if (const Robber& robber = turn.state<Robber>(); robber.suffered.unread > 0)
        turn.send(robber.suffered);
}

void readEvents(Turn& turn)
{
    protocol::RobEvents& suffered = turn.state<Robber>().suffered;
    suffered.unread = 0;
    turn.send(suffered);
}

void combine(Turn& turn, const protocol::CombineFragments& request)
{
    const Row& chip = turn.tables.row("skillschiplist", toInt(request.stackUid));
    takeChips(turn.player, chip.id(), chip.integer("needNum"));
    const int target = chip.integer("targetId");
    if (chip.integer("type") != HERO_FRAGMENT) {
        turn.gainCard(target);
        return turn.reply(protocol::FragmentsCombined{target});
    }
    // The message that brings a new hero shows it already, and one overlay is enough.
    const bool isNew = turn.gainHero(target);
    turn.syncHeroCards(true);
    turn.reply(protocol::FragmentsCombined{isNew ? 0 : chip.id()});
}

void checkRobbing(const Turn& turn, int chipId)
{
    turn.requireLevel(ROB_LEVEL);
    require(chipId >= FIRST_ROBBABLE && chipId <= LAST_ROBBABLE, CANNOT_BE_ROBBED);
}

/// Simulated players never run out.
bool canLose(const Player& player, int chipId)
{
    return player.simulated || (player.level() >= ROB_LEVEL && chipsOf(player, chipId) > 0);
}

/// A few of the owners whose power is nearest to two thirds of the robber's, weakest first.
void offerTargets(Turn& turn, const protocol::AskRobTargets& request)
{
    checkRobbing(turn, request.chipModelId);
    std::vector<protocol::RobTarget> targets;
    for (const Player* other : turn.realm.players()) {
        if (other->uid != turn.player.uid && canLose(*other, request.chipModelId))
            targets.push_back({other->uid, other->name, other->leaderId(), other->level(),
                               lineUpPower(turn.tables, *other)});
    }
    const int fairPower = lineUpPower(turn.tables, turn.player) / 3 * 2;
    std::ranges::stable_sort(targets, {}, [=](const auto& each) { return std::abs(each.power - fairPower); });
    targets.resize(std::min(targets.size(), 3 * TARGETS_OFFERED));
    turn.random.shuffle(targets);
    targets.resize(std::min(targets.size(), TARGETS_OFFERED));
    std::ranges::stable_sort(targets, {}, &protocol::RobTarget::power);
    turn.send(protocol::RobTargets{targets});
}

/// What an attempt does to a real player: the loss, an entry in the report and a message.
void suffer(Turn& victim, const Player& robber, int chipId, bool won, bool taken)
{
    if (taken)
        takeChips(victim.player, chipId, 1);
    protocol::RobEvents& suffered = victim.state<Robber>().suffered;
    suffered.events.push_back({robber.uid, robber.name, robber.level(), chipId,
                               taken ? protocol::RobEvent::TAKEN : 0,
                               std::to_string(victim.realm.now() * 1000)});
    if (suffered.events.size() > EVENTS_KEPT)
        suffered.events.erase(suffered.events.begin());
    suffered.unread = std::min(suffered.unread + 1, static_cast<int>(suffered.events.size()));
    victim.send(suffered);
    sendEvent(victim.realm, victim.player.uid, protocol::EventType::FragmentRobbery,
              {chipId, won ? 1 : 0, 0, robber.name.plain(), robber.level(), taken ? 1 : 0});
}

void rob(Turn& turn, const protocol::RobFragment& request)
{
    const int chipId = request.chipModelId;
    checkRobbing(turn, chipId);
    require(request.targetUid != turn.player.uid, errors::NOT_ALLOWED);
    const Player& target = turn.realm.player(request.targetUid);
    require(canLose(target, chipId), TARGET_HAS_NONE);
    Robber& robber = restedRobber(turn);
    require(robber.attempts-- > 0, errors::NO_TRIES_LEFT);

    const Battle battle(turn, teamOf(turn.realm, target));
    const bool taken = battle.won() && turn.random.chance(SNATCH_CHANCE);
    const Spoils spoils = taken ? Spoils{.chipId = chipId, .chipCount = 1} : Spoils{};
    turn.send(protocol::RobBattle{battle.report(spoils)});
    grant(turn, spoils);
    tellAttempts(turn);

    if (!target.simulated) {
        Turn victim(turn.realm, request.targetUid);
        suffer(victim, turn.player, chipId, battle.won(), taken);
    } else if (taken) {
        robber.avenger = target.uid;
        robber.avengedChip = chipId;
        robber.revengeAt = turn.realm.now() + REVENGE_SECONDS;
    }
}

void takeRevenge(Turn& turn)
{
    const Robber& waiting = turn.realm.readOf<Robber>(turn.player.uid);
    if (waiting.avenger.empty() || turn.realm.now() < waiting.revengeAt)
        return;
    Robber& robber = turn.state<Robber>();
    const Player& avenger = turn.realm.player(std::exchange(robber.avenger, {}));
    if (!canLose(turn.player, robber.avengedChip))
        return;
    const Battle battle(turn.tables, turn.random, teamOf(turn.realm, avenger),
                        teamOf(turn.realm, turn.player));
    suffer(turn, avenger, robber.avengedChip, battle.won(),
           battle.won() && turn.random.chance(SNATCH_CHANCE));
}

/// Of every third kind of fragment, in turn a complete stack and two partial ones.
void stockVeteran(Turn& turn)
{
    if (turn.player.simulated || !turn.realm.isVeteran())
        return;
    int index = 0;
    for (const Row& chip : turn.tables["skillschiplist"]) {
        if (index % 3 == 0)
            turn.gainChips(chip.id(), std::max(1, chip.integer("needNum") / (index / 3 % 3 + 1)));
        ++index;
    }
}

} // namespace

void addFragments(Rules& rules)
{
    rules.on(protocol::AskFragments::code, tellAll);
    rules.on(protocol::AskRobAttempts::code, tellAttempts);
    rules.on(protocol::AskRobEvents::code, readEvents);
    rules.on(combine);
    rules.on(offerTargets);
    rules.on(rob);
    rules.roleCreated.add(stockVeteran);
    rules.playerTick.add(takeRevenge);
    rules.loggedIn.add([](Turn& turn) {
        if (!turn.player.chips.empty())
            tellFragments(turn);
    });
    rules.synced.add([](Turn& turn, const Player& before) {
        if (before.chips != turn.player.chips)
            tellFragments(turn);
    });
}

} // namespace tessarune::server
