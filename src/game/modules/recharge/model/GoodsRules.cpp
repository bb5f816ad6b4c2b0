/*
 * Turns an offer into the price and the description that a shop view can show, with separate rules
 * for timed sales and for rare goods. The two lists number their currencies differently and name
 * their card in different fields, so an offer must go to the function of its own list. A price
 * also takes down what the player holds at the moment of the call, and does not follow later
 * changes. A type without a rule yields empty texts, not an error.
 */
#include "game/modules/recharge/model/GoodsRules.h"

#include "game/global/common/Constants.h"
#include "game/global/common/Globals.h"
#include "game/global/common/Lang.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"

#include <fmt/core.h>

namespace tessarune {

namespace {

constexpr int STRENGTHENING_STONE = 99;

GoodsDescription describeSaleCard(const SkillVo& card)
{
    switch (card.cardType) {
    case Constants::CARD_MINGGE:
        return {"命格卡", card.desc};
    case Constants::CARD_SKILL:
        return {"技能卡", card.desc};
    case Constants::CARD_PROP:
        return {"材料", card.desc};
    case Constants::CARD_BOX:
        return {"宝箱", card.desc};
    case Constants::CARD_EQUIP:
        // A strengthening stone has the card type of equipment, so only the play type tells the
        // two apart. Its text is built from quality and level instead of `desc`.
        if (card.playType != STRENGTHENING_STONE)
            return {"装备", card.desc};
        return {"强化材料",
                fmt::format("装备添加{}经验",
                            SkillUtil::getCardExpValue(card.quality, card.skillLv, Constants::CARD_EQUIP))};
    default:
        return {};
    }
}

std::string equipmentKind(int playType)
{
    switch (playType) {
    case Constants::EQUIP_WEAPON:
    case Constants::EQUIP_WEAPON_MAGIC:
        return "装备--武器";
    case Constants::EQUIP_CLOTHES:
        return "装备--战甲";
    case Constants::EQUIP_HAT:
        return "装备--戒指";
    case Constants::EQUIP_FU:
        return "装备--项链";
    default:
        return "装备";
    }
}

} // namespace

GoodsPrice GoodsPrice::ofSale(const ShopItemVo& offer)
{
    // Counts on from 1, so 2 is points and 3 is silver here, while 2 means gold in ofRareGoods().
    enum { GOLD = 1, POINTS, SILVER };
    const RoleVo& role = *dataProxy().mainRoleVo;
    const std::string notEnough = Lang::not_enough() + "！";
    switch (offer.priceType) {
    case GOLD:
        return {offer.price, role.getGold(), "item_yuanbao", Lang::YUAN_BAO() + notEnough};
    case POINTS:
        return {offer.price, globals().jifen, "item_jifen", Lang::JI_FEN() + notEnough};
    case SILVER:
        return {offer.price, role.getSilver(), "icon_sliver", Lang::SLIVER() + notEnough};
    default:
        // An unknown currency counts as none held, so a price above 0 is more than the player has.
        return {offer.price, 0, "item_yuanbao", notEnough};
    }
}

GoodsPrice GoodsPrice::ofRareGoods(const ShopItemVo& offer)
{
    constexpr int GOLD = 2;
    const RoleVo& role = *dataProxy().mainRoleVo;
    if (offer.priceType == GOLD)
        return {offer.price, role.getGold(), "item_yuanbao", "元宝不足！"};
    return {offer.price, role.getSilver(), "icon_sliver", "银两不足！"};
}

GoodsDescription GoodsDescription::ofSale(const ShopItemVo& offer)
{
    enum { GOLD = 1, SILVER, REPUTATION, GREEN_SOUL = 6, ORANGE_SOUL = 9 };
    // Types 6 to 9 share one text: 7 passes both bounds, while 10 goes on to the switch as a card.
    // Types without a case, such as TYPE_CHARM, end with both texts empty.
    if (offer.type >= GREEN_SOUL && offer.type <= ORANGE_SOUL)
        return {"魂魄", "可以为武将增加经验"};
    switch (offer.type) {
    case GOLD:
        return {"元宝", "元宝"};
    case SILVER:
        return {"银两", "银两"};
    case REPUTATION:
        return {"声望", "声望"};
    case ShopItemVo::TYPE_CARD:
        return describeSaleCard(*SkillUtil::makeSkillVo(offer.param1));
    case ShopItemVo::TYPE_CHIP:
        return {"碎片", ""};
    default:
        return {};
    }
}

GoodsDescription GoodsDescription::ofRareGoods(const ShopItemVo& offer)
{
    // The card model alone decides here; `offer.type` is not looked at. Materials and boxes are
    // described by their own text, the other kinds by their properties.
    const auto card = SkillUtil::makeSkillVo(offer.modelId);
    switch (card->cardType) {
    case Constants::CARD_MINGGE:
        return {"命格卡", SkillUtil::getSkillPropStr(*card)};
    case Constants::CARD_EQUIP:
        return {equipmentKind(card->playType), SkillUtil::getSkillPropStr(*card)};
    case Constants::CARD_SKILL:
        return {"技能卡", SkillUtil::getSkillPropStr(*card)};
    case Constants::CARD_PROP:
        return {"材料", card->desc};
    case Constants::CARD_BOX:
        return {"宝箱", card->desc};
    default:
        return {};
    }
}

} // namespace tessarune
