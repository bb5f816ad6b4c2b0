/*
 * Answers questions about the bag from the player's card list. It holds no data of its own, so
 * each call sees the present cards.
 */
#include "game/modules/bag/model/BagModel.h"

#include "game/global/common/Constants.h"
#include "game/global/proxy/DataModelProxy.h"

#include <algorithm>

namespace tessarune {

namespace {

int numberHeld(int modelId)
{
    const auto& cards = dataProxy().skillList;
    const auto found = std::ranges::find(cards, modelId, &SkillVo::model);
    // Takes the number from the first card with this model; no such card means 0.
    return found == cards.end() ? 0 : (*found)->getItemNum();
}

} // namespace

BagModel& DataModelProxy::bagModel()
{
    return model<BagModel>();
}

std::vector<std::shared_ptr<SkillVo>> BagModel::getItemList() const
{
    // A copy, so the erase leaves the player's own list whole; the cards themselves are shared.
    auto items = dataProxy().skillList;
    std::erase_if(items, [](const auto& card) { return !card->isBagItem(); });
    return items;
}

int BagModel::getBoxNum() const
{
    return static_cast<int>(
        std::ranges::count(dataProxy().skillList, Constants::CARD_BOX, &SkillVo::cardType));
}

int BagModel::getLingRefreshNum() const
{
    return numberHeld(LING_TEMPLATE_ID);
}

int BagModel::getLingTaiyiNum() const
{
    return numberHeld(TAIYILING_TEMPLATE_ID);
}

} // namespace tessarune
