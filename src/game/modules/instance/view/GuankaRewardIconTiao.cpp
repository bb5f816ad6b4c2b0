/*
 * Fills a row with the icons of what a stage may drop. The first card and the first fragment are
 * tried in turn, and each attempt reports whether it counts as shown; gold and soul appear only if
 * neither does. A skill fragment is drawn by the same code as a whole card, with a flag that adds
 * the fragment's marks.
 */
#include "game/modules/instance/view/GuankaRewardIconTiao.h"

#include "game/global/Kit.h"
#include "game/global/ui/ChipBadge.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/instance/model/RewardVo.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/view/SkillCard.h"

namespace tessarune {

namespace {

constexpr double EQUIPMENT_SCALE = 0.9167;
constexpr double CARD_SCALE = 0.8;
constexpr int PURPLE = 4;
constexpr int ORANGE = 5;

std::shared_ptr<Node> iconOf(std::string_view picture, std::string_view atlas, bool isChip, double scale = 1)
{
    // The box keeps the icon's scale to the icon, so the badge added beside it is not scaled
    // along.
    const auto box = makeNode<Node>();
    Icon& icon = box->add<Icon>(picture, atlas);
    icon.setScale(scale);
    if (isChip)
        addChipBadge(*box, icon.width());
    return box;
}

} // namespace

void GuankaRewardIconTiao::reset(const RewardVo& vo)
{
    clear();
    // The two attempts do not depend on each other, so a row can hold both a card and a fragment.
    // Testing for an empty list first keeps `front` from being called on one.
    const bool hasCard = !vo.dropCards.empty() && showCard(vo.dropCards.front(), false);
    const bool hasFragment = !vo.dropFragments.empty() && showFragment(vo.dropFragments.front());
    if (!hasCard && !hasFragment)
        showCurrencies(vo);
}

bool GuankaRewardIconTiao::showCard(int modelId, bool isChip)
{
    const auto card = SkillUtil::makeSkillVo(modelId);
    switch (card->cardType) {
    case Constants::CARD_EQUIP:
        // A whole piece of equipment is drawn a little smaller, its fragment at full size.
        append(iconOf(card->icon, "equipItem", isChip, isChip ? 1 : EQUIPMENT_SCALE),
               card->name + (isChip ? "碎片" : ""), GameDefaultTheme::SKILL_QUAILTY_COLOR2(card->quality));
        return true;
    case Constants::CARD_SKILL: {
        const auto face = makeNode<SkillCard>(false);
        face->reset(card);
        face->isChip(isChip);
        face->setScale(CARD_SCALE);
        append(face);
        return true;
    }
    case Constants::CARD_MINGGE: {
        // There are just two looks: quality 5 and above is orange, and everything below is shown
        // as purple, so a card of quality 3 also gets the purple name and colour.
        const bool isOrange = card->quality >= ORANGE;
        append(iconOf(isOrange ? "card_random2" : "card_random", "ui_guanka", isChip),
               isChip     ? "命格卡碎片"
               : isOrange ? "橙色命格卡"
                          : "紫色命格卡",
               GameDefaultTheme::SKILL_QUAILTY_COLOR2(isOrange ? ORANGE : PURPLE));
        return true;
    }
    default:
        // A card of another type adds nothing and reports that, so the currencies can take its
        // place.
        return false;
    }
}

bool GuankaRewardIconTiao::showFragment(int chipId)
{
    const int target = FragmentModel::chipToTargetId(chipId);
    const int type = FragmentModel::makeChipVo(chipId)->type;
    // The fragment takes its look from the card it builds up to, so the type of that card decides
    // between the cases of `showCard`.
    if (type == FragmentVo::TYPE_SKILL)
        return showCard(target, true);
    if (type != FragmentVo::TYPE_HERO)
        return false;
    if (const StaticRow hero = resources().getStaticData("heros", target)) {
        const auto head = makeNode<HeroHeadIcon>();
        head->showModel(hero);
        append(head, hero.text("name") + "*碎片",
               GameDefaultTheme::SKILL_QUAILTY_COLOR2(hero.integer("quality")));
    }
    // A hero fragment counts as shown whether or not the table has its hero, which keeps the
    // currencies out of the row.
    return true;
}

void GuankaRewardIconTiao::showCurrencies(const RewardVo& vo)
{
    // Gold and soul are tested separately, so both, one or neither may appear.
    if (vo.dropYuanbao > 0)
        append(makeNode<Icon>("icon_jinyuanbao"), "元宝", GameDefaultTheme::YELLOW_NORMAL, vo.dropYuanbao);
    if (vo.dropHun > 0) {
        const std::string kind = std::to_string(vo.dropHun);
        // Soul kinds lie one below the quality scale: kind 4, orange, takes the colour of quality
        // 5.
        append(makeNode<Icon>(JiuguanModel::getHunIconStr(kind), "icon_hun"), JiuguanModel::getHunName(kind),
               GameDefaultTheme::SKILL_QUAILTY_COLOR2(vo.dropHun + 1));
    }
}

} // namespace tessarune
