/*
 * Filters the player's card list for the screens. The list queries copy the vector of shared
 * pointers and erase what does not match, so the stored list and its order stay intact. The
 * records themselves are shared, so a change made through a result shows in the list too.
 */
#include "game/modules/skill/model/SkillModel.h"

#include "game/global/common/Constants.h"
#include "game/global/proxy/DataModelProxy.h"

#include <algorithm>

namespace tessarune {

namespace {

bool isOfKind(const SkillVo& piece, int kind, bool withMaterials)
{
    // The flag counts only for this catch-all; asking for the stone kind itself returns stones
    // without it.
    if (kind <= Constants::EQUIP_ALL)
        return withMaterials || piece.playType != SkillModel::STONE_KIND;
    return piece.playType == kind ||
           (kind == Constants::EQUIP_WEAPON && piece.playType == Constants::EQUIP_WEAPON_MAGIC);
}

} // namespace

SkillModel& DataModelProxy::skillcardModel()
{
    return model<SkillModel>();
}

std::vector<std::shared_ptr<SkillVo>> SkillModel::getEquipList(int kind, bool withMaterials) const
{
    auto pieces = dataProxy().skillList;
    std::erase_if(pieces, [&](const auto& card) {
        return !card->isEquipType() || !isOfKind(*card, kind, withMaterials);
    });
    return pieces;
}

std::vector<std::shared_ptr<SkillVo>>
SkillModel::getCards(int cardType, const std::vector<std::string>& leaveOut, bool unwornOnly) const
{
    auto cards = dataProxy().skillList;
    std::erase_if(cards, [&](const auto& card) {
        return card->cardType != cardType || (unwornOnly && card->isWorn()) ||
               std::ranges::count(leaveOut, card->id) > 0;
    });
    return cards;
}

int SkillModel::getCardPropNum(int modelId) const
{
    for (const auto& card : dataProxy().skillList) {
        // The first matching record gives the whole answer; counts are not summed over several
        // records.
        if (card->cardType == Constants::CARD_PROP && card->model() == modelId)
            return card->getItemNum();
    }
    return 0;
}

} // namespace tessarune
