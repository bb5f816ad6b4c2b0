/*
 * Builds fragment records from the static tables and answers questions about the owned ones.
 * makeChipVo describes a fragment by its table row; the list handler adds the owned uid and count,
 * while getCanRobChipList uses the bare record for fragments the player lacks. The list getters
 * return new vectors that share their records with chipList, so a change to a record shows in
 * both.
 */
#include "game/modules/fragment/model/FragmentModel.h"

#include "game/global/common/Constants.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/Countdown.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr int ROB_QUALITY = 4;
// Both ends are included, which makes twelve model ids.
constexpr int FIRST_ROB_MODEL = 40000;
constexpr int LAST_ROB_MODEL = 40011;

} // namespace

FragmentModel& DataModelProxy::fragmentModel()
{
    return model<FragmentModel>();
}

int FragmentModel::chipToTargetId(int chipModelId)
{
    return resources().getStaticData("skillschiplist", chipModelId).integer("targetId");
}

std::shared_ptr<FragmentVo> FragmentModel::makeChipVo(int chipModelId)
{
    auto chip = std::make_shared<FragmentVo>();
    const StaticRow row = resources().getStaticData("skillschiplist", chipModelId);
    // An unknown model yields a record with its default values, which keeps the promise of never
    // returning null.
    if (!row)
        return chip;

    chip->id = std::to_string(chipModelId);
    chip->model = chipModelId;
    chip->max = row.integer("needNum");
    // The same id goes into both fields, for heroes too, so sorting by skillModelId works across
    // the kinds.
    chip->targetId = chip->skillModelId = row.integer("targetId");
    chip->type = row.integer("type");

    const bool isHero = chip->type == FragmentVo::TYPE_HERO;
    // The quality belongs to the combined hero or card, so it is read from the target's row. A
    // hero's row is not asked for a card type; CARD_SOUL is used for it.
    const StaticRow target = resources().getStaticData(isHero ? "heros" : "skills", chip->targetId);
    chip->quality = target.integer("quality");
    chip->cardType = isHero ? Constants::CARD_SOUL : target.integer("cardType");
    return chip;
}

std::vector<std::shared_ptr<FragmentVo>> FragmentModel::getChipList(int cardType) const
{
    // A copy, so that erasing from it leaves the model's own list whole.
    auto chips = chipList;
    std::erase_if(chips, [cardType](const auto& chip) { return chip->cardType != cardType; });
    return chips;
}

std::vector<std::shared_ptr<FragmentVo>> FragmentModel::getCanRobChipList() const
{
    auto chips = getChipList(Constants::CARD_MINGGE);
    std::erase_if(chips, [](const auto& chip) { return chip->quality != ROB_QUALITY; });
    for (int model = FIRST_ROB_MODEL; model <= LAST_ROB_MODEL; ++model) {
        const bool listed = std::ranges::count(chips, model, &FragmentVo::model) > 0;
        // Adds only models not listed already, and skips numbers in the range that have no table
        // row.
        if (!listed && resources().findStaticData("skillschiplist", model))
            chips.push_back(makeChipVo(model));
    }
    return chips;
}

bool FragmentModel::getHasEnoughChip(int cardType) const
{
    // Exactly the needed number is enough: 5 of 5 counts, 4 of 5 does not. With no fragments of
    // the kind the answer is false.
    return std::ranges::any_of(getChipList(cardType),
                               [](const auto& chip) { return chip->value >= chip->max; });
}

std::int64_t FragmentModel::secondsToNextAttempt() const
{
    // Once the time has run out the result stays at 0, which is what pollAttempts waits for.
    return std::max<std::int64_t>(0, Countdown::secondsLeft(recevieRemainTimes, recevieTimer));
}

} // namespace tessarune
