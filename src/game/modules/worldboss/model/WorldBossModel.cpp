/*
 * Keeps the boss state with the local time of its arrival, so that remaining and elapsed seconds
 * are worked out on demand instead of being counted down.
 */
#include "game/modules/worldboss/model/WorldBossModel.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/Countdown.h"
#include "platform/runtime/Timers.h"

#include <algorithm>
#include <limits>

namespace tessarune {

WorldBossModel& DataModelProxy::worldBossModel()
{
    return model<WorldBossModel>();
}

std::string SceneBoxVo::key() const
{
    return std::to_string(x) + "_" + std::to_string(y);
}

int GatherEntry::secondsSpent() const
{
    // With `pass` 12 and 3500 ms since `start`, this gives 12 + 3 = 15. The sum is made in 64 bits
    // and capped before the cast, which could not hold a larger value.
    const std::int64_t spent = pass + (millis() - start) / 1000;
    return static_cast<int>(std::min<std::int64_t>(spent, std::numeric_limits<int>::max()));
}

void WorldBossModel::setCountDown(int seconds)
{
    countDown = seconds;
    cdStartTimer = millis();
}

void WorldBossModel::setReviveSecond(int seconds)
{
    reviveSecond = seconds;
    reviveStartTimer = millis();
}

std::int64_t WorldBossModel::phaseSecondsLeft() const
{
    return Countdown::secondsLeft(countDown, cdStartTimer);
}

std::int64_t WorldBossModel::reviveSecondsLeft() const
{
    // Cuts off the fraction: 1900 ms left gives 1, and 900 ms gives 0, which already counts as
    // over.
    return Countdown::millisLeft(reviveSecond, reviveStartTimer) / 1000;
}

const MonsterGroupVo* WorldBossModel::monsterOfType(int type) const
{
    for (const auto& [groupId, monster] : monsterGroupMap) {
        // A monster without a static row is skipped. The result points into `monsterGroupMap`, so
        // use it at once and don't store it.
        const StaticRow row = resources().getStaticData("activitymonster", monster.modelId);
        if (row && row.integer("type") == type)
            return &monster;
    }
    return nullptr;
}

} // namespace tessarune
