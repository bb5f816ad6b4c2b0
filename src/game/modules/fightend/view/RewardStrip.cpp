/*
 * Lays out a victory's rewards in one row, in a fixed order: currencies, soul, card, fragment. The
 * add methods take a place from nextReward, fill it and move nextX_ on. A reward that is not there
 * must leave no empty child, because ResultWinPanel reveals every child in turn with light and
 * sound. The constructor ends by scaling the row to the room it was given.
 */
#include "game/modules/fightend/view/RewardStrip.h"

#include "game/global/Kit.h"
#include "game/global/ui/ChipBadge.h"
#include "game/modules/fightend/model/FightResult.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/fragment/model/FragmentVo.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/SkillCard.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr double ICON_SIDE = 84;
constexpr double GAP = 52;
constexpr double CARD_SCALE = 0.8;
constexpr double CARD_ROOM = 114;
// Centred under the icon: it runs from -24 to 108 around the icon's middle at 42. Icons stand 136
// apart, so neighbouring labels keep 4 between them.
constexpr Rect LABEL_BOX{-GAP / 2 + 2, ICON_SIDE + 4, ICON_SIDE + GAP - 4, 32};
constexpr char CHIP_SUFFIX[] = "*碎片";

Rgb colorOf(int quality)
{
    return GameDefaultTheme::SKILL_QUAILTY_COLOR2(quality);
}

} // namespace

RewardStrip::RewardStrip(const FightResult& result, double room)
{
    resources().hold(*this, "icon_hun");
    addGoods("icon_jinyuanbao", "元宝", result.gold, GameDefaultTheme::YELLOW_NORMAL);
    addGoods("icon_yinliang", "银两", result.silver, WHITE);
    addGoods("icon_shengwang", "声望", result.reputation, WHITE);
    addGoods("icon_lingqi", "灵气", result.lingQi, WHITE);
    const std::string soul = std::to_string(result.hun);
    // An empty icon name means there is no soul to show. The colour is that of the quality one
    // higher: soul 2 takes the colour of quality 3.
    if (const std::string icon = JiuguanModel::getHunIconStr(soul); !icon.empty())
        addGoods(icon, JiuguanModel::getHunName(soul), 1, colorOf(result.hun + 1));
    if (result.cardId > 0)
        addCard(result.cardId, false);
    if (result.chipId > 0 && result.chipNum > 0) {
        const auto chip = FragmentModel::makeChipVo(result.chipId);
        // targetId names a card or a hero depending on this type; a fragment of another type adds
        // nothing.
        if (chip->type == FragmentVo::TYPE_SKILL)
            addCard(chip->targetId, true);
        else if (chip->type == FragmentVo::TYPE_HERO)
            addHeroChip(chip->targetId);
    }
    // nextX_ is now the row's width with its start margin. Five labelled rewards take 30 + 5 * 136
    // = 710 and fit the win panel's 712; a sixth makes 846 and the row shrinks to about 0.84. A
    // short row is not enlarged.
    setScale(std::min(1.0, room / nextX_));
}

// Does not move nextX_ itself: the caller must, through finish or directly, or the next reward
// lands on the same place.
Node& RewardStrip::nextReward()
{
    Node& reward = place({nextX_, 0});
    reward.setVisible(false);
    return reward;
}

void RewardStrip::finish(Node& reward, std::string name, Rgb color)
{
    createTf(reward, LABEL_BOX, std::move(name), {.color = color, .isHtml = false}).setWordWrap(false);
    nextX_ += ICON_SIDE + GAP;
}

void RewardStrip::addGoods(std::string_view icon, const std::string& name, int count, Rgb color)
{
    // Tested before nextReward, so a currency that was not won takes no place.
    if (count <= 0)
        return;
    Node& reward = nextReward();
    reward.add<Icon>(icon);
    // A single item, such as a soul, is written without a count.
    finish(reward, count > 1 ? fmt::format("{}{}{}", name, Lang::CHA, count) : name, color);
}

void RewardStrip::addCard(int modelId, bool isChip)
{
    const auto card = SkillUtil::makeSkillVo(modelId);
    Node& reward = nextReward();
    // A fragment names the card it makes, so only equipment keeps its icon; a whole card is drawn as a card
    // only when it is a fate or skill card.
    const bool isFace =
        isChip ? !card->isEquipType()
               : card->cardType == Constants::CARD_MINGGE || card->cardType == Constants::CARD_SKILL;
    if (isFace) {
        SkillCard& face = reward.add<SkillCard>(false);
        face.reset(card);
        face.isChip(isChip);
        face.setScale(CARD_SCALE);
        // A card face gets no label, so it skips finish and moves on by its own, narrower room.
        nextX_ += CARD_ROOM;
        return;
    }

    resources().hold(*this, card->iconAtlas());
    reward.add<Icon>(card->icon);
    if (isChip)
        addChipBadge(reward, ICON_SIDE);
    finish(reward, card->name + (isChip ? CHIP_SUFFIX : ""), colorOf(card->quality));
}

void RewardStrip::addHeroChip(int heroId)
{
    const StaticRow hero = resources().getStaticData("heros", heroId);
    // A hero without a static row is left out before a place is taken.
    if (!hero)
        return;
    Node& reward = nextReward();
    HeroHeadIcon& head = reward.add<HeroHeadIcon>();
    head.showModel(hero);
    head.setSize(ICON_SIDE, ICON_SIDE);
    finish(reward, hero.text("name") + CHIP_SUFFIX, colorOf(hero.integer("quality")));
}

} // namespace tessarune
