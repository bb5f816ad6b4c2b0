// The tower: one climb through the points in order, and its resets, of which one a day is free.

#include "protocol/tower.h"
#include "server/features/News.h"
#include "server/features/Rewards.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

constexpr Refusal POINT_CLOSED{931};
constexpr Refusal NOTHING_TO_RESET{932};

constexpr int TOWER_LEVEL = 20;
constexpr int RESET_PRICE_PER_POINT = 20;

// The points are passed in table order, so `passed` is also the index of the next point.
struct Climb {
    static constexpr char KEY[] = "tower";
    /// How many rows of "shenyuanbase" are passed.
    int passed = 0;
    bool freeResetUsed = false;
    /// The highest floor ever completed.
    int bestFloor = 0;
    void fields(auto& io) { io(passed, freeResetUsed, bestFloor); }
};

const std::vector<Row>& pointsOf(Turn& turn)
{
    return turn.tables["shenyuanbase"].rows();
}

/// Null at the top of the tower.
const Row* nextPoint(Turn& turn)
{
    const int passed = turn.state<Climb>().passed;
    return passed < std::ssize(pointsOf(turn)) ? &pointsOf(turn)[passed] : nullptr;
}

void tellClimb(Turn& turn)
{
    const Climb& climb = turn.state<Climb>();
    const Row* next = nextPoint(turn);
    protocol::TowerInfo info;
    // At the top there is no next point, and the last floor is shown instead.
    info.floor = (next ? *next : pointsOf(turn).back()).integer("groupId");
    info.resetType = climb.freeResetUsed ? protocol::TowerInfo::PAID_RESET : protocol::TowerInfo::FREE_RESET;
    info.lastPassed = climb.passed > 0 ? pointsOf(turn).at(climb.passed - 1).id() : 0;
    // What is left of the floor is listed, which relies on ids rising in table order. If a floor
    // has points 4, 5 and 6 and 4 was the last passed, the list is 5 and 6.
    for (const Row* point : turn.tables.where("shenyuanbase", "groupId", info.floor)) {
        if (point->id() > info.lastPassed)
            info.visiblePoints.push_back(point->id());
    }
    turn.reply(info);
}

void pass(Turn& turn, const Row& point)
{
    Climb& climb = turn.state<Climb>();
    // The count goes up first, because `nextPoint` reads it to find the point after this one.
    ++climb.passed;
    const int floor = point.integer("groupId");
    const Row* next = nextPoint(turn);
    // A floor is complete when the next point lies on a higher one or there is none. Comparing
    // with `bestFloor` keeps a climb after a reset from announcing the same floors again.
    if ((!next || next->integer("groupId") > floor) && floor > climb.bestFloor) {
        climb.bestFloor = floor;
        broadcastNotice(turn.realm, turn.player, protocol::NoticeType::TowerFloor, {floor});
    }
}

void fight(Turn& turn, const protocol::FightTowerPoint& request)
{
    turn.requireLevel(TOWER_LEVEL);
    const Row& point = turn.tables.row("shenyuanbase", request.pointId);
    // Rows are compared by address. Points already passed are refused as well as those further up.
    require(&point == nextPoint(turn), POINT_CLOSED);
    // The stamina is paid before the battle, so a defeat costs it too.
    turn.pay(Currency::Stamina, point.integer("stamina"));

    const Row& enemies = turn.tables.row("monstergroup", point.integer("config"));
    const Battle battle(turn, monstersOf(turn.tables, enemies));
    // The spoils are rolled once, so the report shows exactly what is granted below.
    const Spoils spoils = battle.won() ? rollSpoils(turn.random, enemies) : Spoils{};
    turn.send(protocol::TowerBattle{battle.report(spoils)});
    if (battle.won()) {
        grant(turn, spoils);
        pass(turn, point);
    }
}

void reset(Turn& turn, const protocol::ResetTower&)
{
    Climb& climb = turn.state<Climb>();
    // Checked first, so that a reset at the bottom does not use up the free one.
    require(climb.passed > 0, NOTHING_TO_RESET);
    // The old value decides: the day's first reset only sets the flag, and later ones cost 20 gold
    // per passed point, such as 140 for 7. The price needs `passed` before it is cleared.
    if (std::exchange(climb.freeResetUsed, true))
        turn.pay(Currency::Gold, climb.passed * RESET_PRICE_PER_POINT);
    climb.passed = 0;
    tellClimb(turn);
}

} // namespace

void addTower(Rules& rules)
{
    rules.on(fight);
    rules.on(reset);
    rules.on(protocol::AskTower::code, tellClimb);
    rules.newDay.add([](Turn& turn) { turn.state<Climb>().freeResetUsed = false; });
}

} // namespace tessarune::server
