/*
 * Loads the tower's points from static data, groups them by floor and works out each point's
 * state. The state is not stored here but derived from currentPointId, the last point passed, so
 * changing that one number moves the whole climb.
 */
#include "game/modules/abyss/model/AbyssModel.h"

#include "game/global/common/Constants.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"

#include <algorithm>

namespace tessarune {

namespace {

/// The ordinary numerals up to thirty; digits beyond.
std::string numeralOf(int number)
{
    constexpr int HIGHEST = 30;
    if (number < 0 || number > HIGHEST)
        return std::to_string(number);
    if (number == 0)
        return "零";
    // For 12 the tens are 1, so no digit stands before 十; for 20 the ones are 0, so nothing
    // follows it; 23 gets both digits.
    const int tens = number / 10;
    const int ones = number % 10;
    return (tens > 1 ? Constants::NUM_CHINESE(tens) : "") + (tens > 0 ? "十" : "") +
           (ones > 0 ? Constants::NUM_CHINESE(ones) : "");
}

std::shared_ptr<GuankaVo> makePoint(const StaticRow& row)
{
    auto point = std::make_shared<GuankaVo>();
    point->id = row.integer("id");
    point->groupId = row.integer("groupId");
    point->allIndex = row.integer("allIndex");
    point->fightBg = row.integer("bg");
    point->stamina = row.integer("stamina");
    point->name = row.text("name");
    point->des = row.text("des");
    point->monsterPointId = row.text("config");
    // Needs monsterPointId, which therefore has to be set first.
    point->rewardVo =
        RewardVo::makeRewardVo(resources().getStaticData("monstergroup", point->monsterPointId));
    return point;
}

} // namespace

AbyssModel& DataModelProxy::abyssModel()
{
    return model<AbyssModel>();
}

void AbyssModel::initData()
{
    for (const StaticRow& row : resources().getStaticData("shenyuanbase").rows()) {
        if (const int id = row.integer("id"); id != 0)
            abyssAllMap_.put(id, makePoint(row));
    }
    // The walking order matters: the last id becomes the maximum and the first the minimum, so
    // both rely on ascending ids.
    for (const auto& [id, point] : abyssAllMap_) {
        if (!cengMap_.containsKey(point->groupId)) {
            cengMap_.put(point->groupId, {});
            cengNameMap_.put(point->groupId, getCengName(point->groupId));
        }
        cengMap_.find(point->groupId)->push_back(point);
        maxPointId_ = id;
    }
    if (!abyssAllMap_.isEmpty())
        minPointId_ = abyssAllMap_.begin()->first;
}

std::string AbyssModel::getCengName(int floor)
{
    return "通天塔第" + numeralOf(floor) + "层";
}

int AbyssModel::getCurrentArrivedCeng() const
{
    // The clamp covers both ends: 0 passed leads to the first point, and the last point passed
    // stays on the top floor. Adding in 64 bits keeps the sum from overflowing. Without any data
    // no point is found and the floor is 1.
    const auto next = std::clamp<std::int64_t>(std::int64_t{currentPointId} + 1, minPointId_, maxPointId_);
    const auto point = getPoint(static_cast<int>(next));
    return point ? point->groupId : 1;
}

int AbyssModel::getPointPassedNum()
{
    const auto isPassed = [this](const auto& entry) { return getPointState(*entry.second) == STATE_PASSED; };
    return static_cast<int>(std::ranges::count_if(abyssAllMap_, isPassed));
}

int AbyssModel::getPointState(const GuankaVo& vo)
{
    // With a first id of 100 and currentPointId 100, a first floor that is wholly visible resets
    // it to 0: 100 is open and 101 closed. If a point there is hidden, 100 counts as passed and
    // 101 is open.
    if (currentPointId == minPointId_ && std::ranges::all_of(getCengPoint(1), &GuankaVo::isVisible))
        currentPointId = 0;
    if (currentPointId < minPointId_)
        return vo.id == minPointId_ ? STATE_OPEN : STATE_CLOSE;
    if (vo.id <= currentPointId)
        return STATE_PASSED;
    return vo.id - 1 == currentPointId ? STATE_OPEN : STATE_CLOSE;
}

} // namespace tessarune
