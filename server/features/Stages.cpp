/*
 * Runs the stages: which are open, what a fight or a sweep costs and brings, and the rewards for
 * stars. A fight or sweep passes its checks, pays through payFor(), and then counts and rewards
 * each victory through win(). All of it shares one Progress, in which having an entry in `stars`
 * is what makes a stage passed. Opening the next stage, sweeping, chapter rewards and the chapter
 * shown at login all rest on that, so an entry must not be added by accident.
 */
#include "server/features/Stages.h"

#include "protocol/battle.h"
#include "protocol/stages.h"
#include "protocol/tasks.h"
#include "server/features/Rewards.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr Refusal STAGE_CLOSED{901};
constexpr Refusal NOT_PASSED{902};
constexpr Refusal STARS_MISSING{903};

constexpr int FULL_STARS = 3;
constexpr int ELITE_LEVEL = 40;
constexpr int MAX_SWEEPS = 5;

struct Progress {
    static constexpr char KEY[] = "stages";
    /// Of the passed stages only.
    std::map<int, int> stars;
    /// A defeat does not count towards the daily limit.
    std::map<int, int> winsToday;
    /// The raw chapters whose three-star reward was taken.
    std::set<int> claimed;
    void fields(auto& io) { io(stars, winsToday, claimed); }
};

bool isElite(const Row& stage)
{
    return stage.integer("iconXY") == 1;
}

/// Each kind of stage is one road through the table, on which the one before must have been passed.
bool isOpen(Turn& turn, const Row& stage)
{
    const Row* before = nullptr;
    // The flag serves as the column's value, 1 for elite and 0 for normal stages. The loop stops
    // at the stage itself, leaving its predecessor in `before`; the first stage of a road has none
    // and is open.
    for (const Row* other : turn.tables.where("scencebase", "iconXY", isElite(stage))) {
        if (other == &stage)
            break;
        before = other;
    }
    return !before || hasPassedStage(turn, before->id());
}

const Row& enemiesOf(Turn& turn, const Row& stage)
{
    return turn.tables.row("monstergroup", stage.integer("config"));
}

void payFor(Turn& turn, const Row& stage, int fights)
{
    const int wins = turn.state<Progress>().winsToday[stage.id()];
    // The whole number of fights must fit: with a limit of 10 and 8 wins, a sweep of 3 is refused
    // outright. Nothing is counted here, since only win() raises the number, but the stamina is
    // spent even if the fight is lost.
    require(wins + fights <= stage.integer("group"), errors::NO_TRIES_LEFT);
    turn.pay(Currency::Stamina, stage.integer("stamina") * fights);
}

void win(Turn& turn, const Row& stage, const Spoils& spoils)
{
    ++turn.state<Progress>().winsToday[stage.id()];
    grant(turn, spoils);
    turn.announce({STAGE_WON, stage.id()});
}

void fight(Turn& turn, const protocol::FightStage& request)
{
    const Row& stage = turn.tables.row("scencebase", request.stageId);
    require(isOpen(turn, stage), STAGE_CLOSED);
    if (isElite(stage))
        turn.requireLevel(ELITE_LEVEL);
    payFor(turn, stage, 1);

    const Row& enemies = enemiesOf(turn, stage);
    const Battle battle(turn, monstersOf(turn.tables, enemies));
    // Rolled once and kept, so that the report shows exactly what win() then pays. A defeat
    // reports empty spoils.
    const Spoils spoils = battle.won() ? rollSpoils(turn.random, enemies) : Spoils{};
    turn.send(protocol::BattleReport{battle.report(spoils)});
    if (battle.won()) {
        // Comes before win(), so that whoever hears of STAGE_WON already finds the stage passed.
        recordStars(turn, stage.id(), battle.stars());
        win(turn, stage, spoils);
    }
}

void sweep(Turn& turn, const protocol::SweepStage& request)
{
    const Row& stage = turn.tables.row("scencebase", request.stageId);
    require(request.fights >= 1 && request.fights <= MAX_SWEEPS, errors::NOT_ALLOWED);
    require(hasPassedStage(turn, stage.id()), NOT_PASSED);
    payFor(turn, stage, request.fights);

    protocol::SweepResults answer;
    for (int count = 0; count < request.fights; ++count) {
        // Each fight of the sweep has its own roll. The result is made before win() pays the
        // spoils, so it is worked out from the player as they were before that fight.
        const Spoils spoils = rollSpoils(turn.random, enemiesOf(turn, stage));
        answer.results.push_back(sweepResult(turn.player, spoils));
        win(turn, stage, spoils);
    }
    turn.announce({STAGES_VIEWED});
    turn.reply(answer);
}

/// The client lights only a stage that it has not been told of, so the unpassed ones are left out.
void tellStars(Turn& turn)
{
    Progress& progress = turn.state<Progress>();
    protocol::StageStars message;
    // Asks first because `[]` would add an entry of 0 for every stage not fought today.
    for (const auto& [id, stars] : progress.stars)
        message.stages.push_back({id, stars, progress.winsToday.contains(id) ? progress.winsToday[id] : 0});
    turn.send(message);
}

void tellRewardStates(Turn& turn)
{
    protocol::StarRewardStates message;
    for (const Row& chapter : turn.tables["chapterthreestar"])
        message.chapters.push_back({chapter.id(), turn.state<Progress>().claimed.contains(chapter.id())});
    turn.reply(message);
    turn.announce({STAGES_VIEWED});
}

void claimReward(Turn& turn, const protocol::ClaimStarReward& request)
{
    const Row& chapter = turn.tables.row("chapterthreestar", request.rawChapter);
    Progress& progress = turn.state<Progress>();
    for (const Row* stage : turn.tables.where("scencebase", "chapter", chapter.id()))
        require(hasPassedStage(turn, stage->id()) && progress.stars[stage->id()] >= FULL_STARS,
                STARS_MISSING);
    // A second claim finds the chapter already in the set and is refused before the reward is
    // granted.
    require(progress.claimed.insert(chapter.id()).second, errors::ALREADY_CLAIMED);
    grantReward(turn, chapter.integer("rewardId"));
}

void tellChapter(Turn& turn)
{
    // Ends as the chapter of the first normal stage not yet passed. If all are passed it is the
    // last one's chapter, and with no stages at all it stays 1.
    int arrived = 1;
    for (const Row* stage : turn.tables.where("scencebase", "iconXY", 0)) {
        arrived = stage->integer("chapter");
        if (!hasPassedStage(turn, stage->id()))
            break;
    }
    turn.send(protocol::ChapterArrived{arrived});
}

/// A veteran has passed what lies below its level. The first chapter's reward waits to be claimed, and
/// each later chapter's last stage for its third star.
void startVeteran(Turn& turn)
{
    constexpr int NORMAL_UP_TO_LEVEL = 55;
    constexpr int ELITE_UP_TO_LEVEL = 48;
    constexpr int LAST_INDEX = 9;
    for (const Row& stage : turn.tables["scencebase"]) {
        if (enemiesOf(turn, stage).integer("level") >
            (isElite(stage) ? ELITE_UP_TO_LEVEL : NORMAL_UP_TO_LEVEL))
            continue;
        // Such a stage gets two stars, so its chapter's reward stays out of reach until the player
        // wins it with three.
        const bool lacksOne = stage.integer("chapter") > 1 && stage.integer("index") == LAST_INDEX;
        recordStars(turn, stage.id(), lacksOne ? FULL_STARS - 1 : FULL_STARS);
    }
}

} // namespace

bool hasPassedStage(Turn& turn, int stageId)
{
    // Looks only for the entry and not at its value, so a stage recorded with any number of stars
    // is passed.
    return turn.state<Progress>().stars.contains(stageId);
}

void recordStars(Turn& turn, int stageId, int stars)
{
    // A new entry starts at 0, so the first result stands, and a worse one later leaves the best
    // unchanged: 3 and then 1 stays 3.
    int& best = turn.state<Progress>().stars[stageId];
    best = std::max(best, stars);
}

void addStages(Rules& rules)
{
    rules.on(fight);
    rules.on(sweep);
    rules.on(claimReward);
    rules.on(protocol::AskStageStars::code, tellStars);
    rules.on(protocol::AskStarRewards::code, tellRewardStates);

    rules.roleCreated.add([](Turn& turn) {
        if (turn.realm.isVeteran() && !turn.player.simulated)
            startVeteran(turn);
    });
    rules.loggedIn.add(tellChapter);
    rules.newDay.add([](Turn& turn) {
        // A client that has used up a limit never asks again by itself.
        if (!std::exchange(turn.state<Progress>().winsToday, {}).empty())
            tellStars(turn);
    });
}

} // namespace tessarune::server
