/*
 * Turns a prize into a node, a label and a colour. The prize's kind chooses the branch: currencies
 * pass through a RewardEntry, while cards and fragments are looked up in the static tables and
 * become an equipment icon, a card face or a hero's head. The place is handed down because it
 * changes the label and, for whole equipment, the node as well. An id without a row ends in an
 * empty look, so callers must test `object` before using it.
 */
#include "game/modules/reward/view/PrizeLook.h"

#include "game/global/Kit.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "game/modules/reward/model/RewardEntry.h"
#include "game/modules/reward/model/ShengBingItemVo.h"
#include "game/modules/reward/view/RewardIcon.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/view/EquipIcon.h"
#include "game/modules/skill/view/SkillCard.h"

namespace tessarune {

namespace {

enum class Place { Card, Overlay };

constexpr char FRAGMENT_SUFFIX[] = "*碎片";

std::shared_ptr<SkillVo> knownCard(int modelId)
{
    // The row is checked first, so an unknown id gives null and makeSkillVo() is not asked for it.
    return resources().findStaticData("skills", modelId) ? SkillUtil::makeSkillVo(modelId) : nullptr;
}

PrizeLook lookOf(const RewardEntry& entry)
{
    // The amount is written in full here, as in "银两*150000", unlike in shortLabel().
    return {makeNode<RewardIcon>(entry), entry.label("*"), entry.color};
}

PrizeLook equipment(const std::shared_ptr<SkillVo>& piece, bool isChip, std::string_view suffix)
{
    const auto icon = makeNode<EquipIcon>();
    icon->reset(piece);
    icon->setTfLvVisible(false);
    icon->showChipFlag(isChip);
    icon->setCanPopTip(true);
    return {icon, piece->name + std::string(suffix), GameDefaultTheme::SKILL_QUAILTY_COLOR2(piece->quality)};
}

PrizeLook fateCard(const std::shared_ptr<SkillVo>& card, bool isChip, Place place)
{
    const auto face = makeNode<SkillCard>(false);
    face->reset(card);
    face->isChip(isChip);
    // On the board the label stays empty, which makes ShengBingCard centre the face instead of
    // raising it to leave room for a text.
    return {face, place == Place::Card ? "" : card->name + (isChip ? FRAGMENT_SUFFIX : ""),
            GameDefaultTheme::SKILL_QUAILTY_COLOR2(card->quality)};
}

PrizeLook heroFragment(int heroId)
{
    if (!resources().findStaticData("heros", heroId))
        return {};
    const auto hero = dataProxy().jiuguanModel().getRoleModelVo(heroId);
    if (!hero)
        return {};
    const auto head = makeNode<HeroHeadIcon>();
    head->showRole(*hero);
    head->isChip(true);
    return {head, hero->name() + FRAGMENT_SUFFIX, GameDefaultTheme::SKILL_QUAILTY_COLOR2(hero->quality())};
}

PrizeLook fragment(int chipId, Place place)
{
    if (!resources().findStaticData("skillschiplist", chipId))
        return {};
    // Heroes are split off before the search in "skills", because their target is a row of
    // "heros".
    if (const auto chip = FragmentModel::makeChipVo(chipId); chip->type == FragmentVo::TYPE_HERO)
        return heroFragment(chip->targetId);

    const auto target = knownCard(FragmentModel::chipToTargetId(chipId));
    if (target && target->cardType == Constants::CARD_EQUIP)
        return equipment(target, true, place == Place::Card ? "*" : FRAGMENT_SUFFIX);
    if (target && target->cardType == Constants::CARD_MINGGE)
        return fateCard(target, true, place);
    // Reached when the target has no row, or is neither equipment nor a fate card.
    return {};
}

PrizeLook wholeCard(const ShengBingItemVo& prize, Place place)
{
    const auto card = knownCard(prize.targetModelId);
    if (!card)
        return {};
    // The prize's own type decides here, whereas fragment() goes by the card type of its target.
    if (prize.type == ShengBingItemVo::FATE_CARD)
        return fateCard(card, false, place);
    // Whole equipment counts as one in both places and `num` is not read. The overlay draws it as
    // a plain reward picture, without the level and tip handling of an EquipIcon.
    return place == Place::Card ? equipment(card, false, "*1")
                                : lookOf(RewardEntry::card(prize.targetModelId, 1));
}

PrizeLook lookOf(const ShengBingItemVo& prize, Place place)
{
    using enum ShengBingItemVo::Kind;
    switch (prize.type) {
    case EQUIPMENT:
    case FATE_CARD:
        return wholeCard(prize, place);
    case SILVER:
        return lookOf(RewardEntry::silver(prize.num));
    case REPUTATION:
        return lookOf(RewardEntry::reputation(prize.num, GameDefaultTheme::COLOR_PURPLE));
    case GOLD:
        return lookOf(RewardEntry::gold(prize.num, GameDefaultTheme::YELLOW_YUANBAO_UINT));
    case LING_QI:
        // RewardEntry has no factory for this currency, so the entry is built in place.
        return lookOf({"icon_lingqi", "灵气", prize.num, GameDefaultTheme::COLOR_PURPLE});
    case FRAGMENT:
        return fragment(prize.targetModelId, place);
    default:
        return {};
    }
}

} // namespace

PrizeLook PrizeLook::onCard(const ShengBingItemVo& prize)
{
    return lookOf(prize, Place::Card);
}

PrizeLook PrizeLook::inOverlay(const ShengBingItemVo& prize)
{
    return lookOf(prize, Place::Overlay);
}

} // namespace tessarune
