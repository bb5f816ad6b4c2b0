#pragma once

#include "core/utils/HashMap.h"
#include "protocol/worldboss.h"

namespace tessarune {

/// The boss or one of its minions; it is dead at 0 hit points.
using MonsterGroupVo = protocol::BossMonster;
/// One row of the damage ranking.
using HurtBangVo = protocol::BossDamage;

/// One box of the box fight.
struct SceneBoxVo : protocol::SceneBox {
    /// Its cell, as in "58_14", which decides the spot that shows it.
    std::string key() const;
};

/// A player who is opening a box, as of the `millis()` in `start`.
struct GatherEntry : protocol::BoxOpener {
    int secondsSpent() const;

    std::int64_t start = 0;
};

/// The world boss and its box fight, as the server last told them.
class WorldBossModel {
public:
    /// The gold that clears a cooldown with that many seconds left.
    static std::int64_t reviveCost(std::int64_t secondsLeft) { return secondsLeft / 10 * 10 + 10; }

    void setCountDown(int seconds);
    void setReviveSecond(int seconds);
    /// These two go on falling below 0.
    std::int64_t phaseSecondsLeft() const;
    std::int64_t reviveSecondsLeft() const;

    /// The first monster whose row of "activitymonster" has that type: 0 the boss, 1 to 5 the minions.
    const MonsterGroupVo* monsterOfType(int type) const;

    /// 0 not running, 1 counting down to the start, 2 fighting.
    int state = protocol::BossPhase::IDLE;
    /// Seconds left of the present phase, counted from the `millis()` at which they arrived.
    int countDown = 0;
    std::int64_t cdStartTimer = 0;
    /// The same for the cooldown after a challenge.
    int reviveSecond = 0;
    std::int64_t reviveStartTimer = 0;

    /// The main role is opening a box.
    bool isMineGahterIng = false;
    HashMap<std::string, MonsterGroupVo> monsterGroupMap;
    /// Highest damage first.
    std::vector<HurtBangVo> hurtBang;
    HashMap<std::string, SceneBoxVo> boxMap;
};

} // namespace tessarune
