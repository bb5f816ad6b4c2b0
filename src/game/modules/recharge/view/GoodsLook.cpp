/*
 * Makes the picture and the name of an offer, from the offer itself for a timed sale and from its
 * card model for rare goods.
 */
#include "game/modules/recharge/view/GoodsLook.h"

#include "game/global/Kit.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/recharge/model/ShopItemVo.h"
#include "game/modules/reward/model/RewardEntry.h"
#include "game/modules/reward/view/RewardIcon.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/view/SkillCard.h"

namespace tessarune {

GoodsLook GoodsLook::ofSale(const ShopItemVo& offer)
{
    const auto picture = SkillUtil::getShopItemIcon(offer);
    return {picture ? picture : makeNode<Node>(), SkillUtil::getShopItemName(offer)};
}

GoodsLook GoodsLook::ofRareGoods(const ShopItemVo& offer)
{
    const auto card = SkillUtil::makeSkillVo(offer.modelId);
    const std::string name = qualityText(card->name, 26, card->quality);
    // Only CARD_MINGGE is shown as a whole card face. The other kinds get a reward icon, made for
    // a count of 1 whatever `offer.num` says.
    if (card->cardType != Constants::CARD_MINGGE) {
        const auto icon = makeNode<RewardIcon>(RewardEntry::card(offer.modelId, 1));
        icon->setSize(RewardIcon::SIZE, RewardIcon::SIZE);
        return {icon, name};
    }

    const auto face = makeNode<SkillCard>(false);
    face->reset(card);
    return {face, name};
}

} // namespace tessarune
