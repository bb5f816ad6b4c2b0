/// How `SkillUtil` names and draws shop goods and rewards.

#include "game/global/common/GameDefaultTheme.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/ChipBadge.h"
#include "game/global/ui/Icon.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/recharge/model/ShopItemVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/view/SkillCard.h"
#include "platform/text/TextField.h"

#include <fmt/format.h>

namespace tessarune {

namespace {

// How one kind of currency is drawn and named; its place in the table below is its goods type, so
// entries must not be reordered or removed.
struct Currency {
    std::string_view icon;
    /// Empty for the atlas that is always loaded.
    std::string_view atlas;
    std::string_view name;
    std::string_view color;
};

/// By the type of the goods.
constexpr Currency CURRENCIES[] = {
    {"icon_jinyuanbao", "", "元宝", "#ffcc00"},    {"icon_jinyuanbao", "", "元宝", "#ffcc00"},
    {"icon_yinliang", "", "银两", "#FFFFFF"},      {"icon_shengwang", "", "声望", "#0099ff"},
    {"icon_lingqi", "", "灵气", "#38d720"},        {"icon_huobi", "icon_item", "筹码", "#ffff00"},
    {"hun_green", "icon_hun", "绿魂", "#38d720"},  {"hun_blue", "icon_hun", "蓝魂", "#0099ff"},
    {"hun_purple", "icon_hun", "紫魂", "#ce5dd4"}, {"hun_orange", "icon_hun", "橙魂", "#ff7e00"},
};

constexpr int GOODS_NAME_SIZE = 26;
constexpr Size ITEM_NAME_BOX{256, 32};

// Goods types 0 to 9 are currencies; a negative type or one from 10 up gives null, which sends the
// callers on to their own switch. The pointer leads into a constant table and never expires.
const Currency* findCurrency(int type)
{
    return type >= 0 && type < std::ssize(CURRENCIES) ? &CURRENCIES[type] : nullptr;
}

std::string cardName(const ShopItemVo& goods)
{
    return CommonUtil::getSkillNameStr(goods.param1, "skills", GOODS_NAME_SIZE, true, goods.num);
}

std::string chipName(const ShopItemVo& goods)
{
    std::string suffix = fmt::format("碎片×{}", goods.num);
    const StaticRow chip = resources().getStaticData("skillschiplist", goods.param1);
    // Without a fragment row neither a name nor a quality is known, so only the plain count is
    // left, such as "碎片×3", with no colour.
    if (!chip)
        return suffix;

    // `targetId` is a key into one of two tables, so the fragment's type has to be read before the
    // target can be looked up.
    const bool isCard = chip.integer("type") == FragmentVo::TYPE_SKILL;
    const StaticRow target = resources().getStaticData(isCard ? "skills" : "heros", chip.integer("targetId"));
    if (!target)
        return cardName(goods);
    // The suffix joins the name before the colouring, so both take the colour of the target's
    // quality, not one of the fragment's own.
    return qualityText(target.text("name") + suffix, GOODS_NAME_SIZE, target.integer("quality"));
}

std::shared_ptr<Node> makeChipIcon(int chipModelId)
{
    const auto chip = FragmentModel::makeChipVo(chipModelId);
    // Everything but a hero's fragment is drawn as a card. The fragment's id is passed on
    // unconverted, because `makeCardDisplayObject` turns it into the target's id itself.
    if (chip->type != FragmentVo::TYPE_HERO)
        return SkillUtil::makeCardDisplayObject(chipModelId, true);

    const auto head = makeNode<HeroHeadIcon>();
    // The picture comes from the hero's row but the quality from the fragment record.
    head->showModel(resources().getStaticData("heros", chip->targetId, "smallIcon"), chip->quality);
    head->isChip(true);
    return head;
}

// The badge is placed by the icon's width and goes into a box around both, so the caller gets a
// single node to position.
std::shared_ptr<Node> withBadge(const std::shared_ptr<Icon>& icon)
{
    const auto box = makeNode<Node>();
    box->addChild(icon);
    addChipBadge(*box, icon->width());
    return box;
}

// The name's box is 256 wide, so the icon is centred at x = 128 to stand above the middle of the
// text. The text starts `gap` below the icon: with an icon 80 high and a gap of 10, at y = 90.
std::shared_ptr<Node> withName(const std::shared_ptr<Icon>& icon, const SkillVo& item, int gap, int fontSize)
{
    const auto box = makeNode<Node>();
    box->addChild(icon).centerX(ITEM_NAME_BOX.width / 2);
    const TextFormat format{.size = fontSize,
                            .color = GameDefaultTheme::SKILL_QUAILTY_COLOR2(item.quality),
                            .align = HAlign::Center};
    box->place<TextField>({0, icon->height() + gap}, ITEM_NAME_BOX.width, ITEM_NAME_BOX.height, item.name,
                          format)
        .setFilter(TextFilter::dropShadow());
    return box;
}

} // namespace

std::string SkillUtil::getShopItemName(const ShopItemVo& goods)
{
    // Currencies are settled first and need only `num`; `param1` is read just for cards and
    // fragments, where it is the id of a row.
    if (const Currency* currency = findCurrency(goods.type))
        return HtmlTool::getFont(currency->name, GOODS_NAME_SIZE, currency->color) + "×" +
               CommonUtil::moneyFormat(goods.num);

    switch (goods.type) {
    case ShopItemVo::TYPE_CARD:
        return cardName(goods);
    case ShopItemVo::TYPE_CHARM:
        // The one named kind that shows neither a count nor colour markup.
        return "咒符";
    case ShopItemVo::TYPE_CHIP:
        return chipName(goods);
    default:
        return {};
    }
}

std::shared_ptr<Node> SkillUtil::getShopItemIcon(const ShopItemVo& goods)
{
    if (const Currency* currency = findCurrency(goods.type))
        return makeNode<Icon>(currency->icon, currency->atlas);

    switch (goods.type) {
    case ShopItemVo::TYPE_CARD:
        return makeCardDisplayObject(goods.param1, false);
    case ShopItemVo::TYPE_CHARM:
        return makeNode<Icon>("icon_card", "icon_item");
    case ShopItemVo::TYPE_CHIP:
        return makeChipIcon(goods.param1);
    default:
        return nullptr;
    }
}

std::shared_ptr<Node> SkillUtil::makeCardDisplayObject(int id, bool isChip, bool isShowName, int tfGap,
                                                       int fontSize)
{
    // From here on `card` is the thing itself, also for a fragment: the id was mapped to its
    // target, and `isChip` only decides on the marking.
    const auto card = makeSkillVo(isChip ? FragmentModel::chipToTargetId(id) : id);
    // Must come before the icon is made: the icon below is given only a picture name, with no
    // atlas to find it in.
    resources().makeTexture(card->iconAtlas());

    if (card->isEquipType() || card->isBagItem()) {
        const auto icon = makeNode<Icon>(card->icon);
        // Tested before the name, so a fragment never shows one, and `tfGap` and `fontSize` have
        // no effect on it. They have none on a `SkillCard` either.
        if (isChip)
            return withBadge(icon);
        return isShowName ? withName(icon, *card, tfGap, fontSize) : icon;
    }

    const auto face = makeNode<SkillCard>(false);
    face->reset(card);
    face->isChip(isChip);
    return face;
}

} // namespace tessarune
