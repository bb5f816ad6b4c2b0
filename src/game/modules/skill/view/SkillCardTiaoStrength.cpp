/*
 * Shows the target card with its level, experience and wearer, and what the next or previewed
 * level brings. update stores the card and draws it without a preview; setPreExp then redraws the
 * level, experience and next-level parts for a given gain, reading the stored card. Both refresh
 * isFull_ and draw through showExp and showNext. The owner reads isFull and reachLevel after a
 * preview to decide whether more may be added.
 */
#include "game/modules/skill/view/SkillCardTiaoStrength.h"

#include "core/utils/StaticTable.h"
#include "game/global/Kit.h"
#include "game/modules/mainui/model/HubButtons.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/FateCardRules.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "game/modules/skill/view/SkillCard.h"

#include <algorithm>

namespace tessarune {

namespace {

using namespace CardParts;

constexpr Point CARD_CENTER{173, 100};
constexpr Rect EXP_BAR{23, 264, 300, 24};
constexpr Rect NEXT_BOX{18, 382, 310, 88};
constexpr char FULL_SUFFIX[] = "(满级)";

// Gives a text line the bar's left edge and width, so the column stays aligned: lineAt(198) is
// {23, 198, 300, 32}.
constexpr Rect lineAt(double y)
{
    return {EXP_BAR.x, y, EXP_BAR.width, 32};
}

std::string inYellow(std::string_view text)
{
    return getFont(text, 22, "#ffff00");
}

} // namespace

SkillCardTiaoStrength::SkillCardTiaoStrength()
{
    constexpr TextOptions LEFT{.hAlign = HAlign::Left};
    cardBase_ = &addCentered(*this, CARD_CENTER, "card_select");
    // place takes the top left corner, so half the card's size is subtracted to centre the face on
    // the same point as its base and light.
    face_ =
        &place<SkillCard>(CARD_CENTER - Point(SkillCard::CARD_WIDHT, SkillCard::CARD_HEIGHT) * 0.5, false);
    addCardLight(*this).setPosition(CARD_CENTER);

    owner_ = &createTf(*this, lineAt(198), "", LEFT);
    level_ = &createTf(*this, lineAt(229), "", LEFT);
    expBar_ = &place<ProgressBar>(EXP_BAR.origin());
    exp_ = &createTf(*this, lineAt(285), "", {.size = 20});
    description_ =
        &createTf(*this, lineAt(315), "", {.color = GameDefaultTheme::PROP_COLOR, .hAlign = HAlign::Left});
    nextLevel_ = &createTf(*this, lineAt(346), "", LEFT);
    addFrame(*this, NEXT_BOX, "panel_heidi");
    nextDescription_ = &createTf(*this, NEXT_BOX.inflated(-8), "", {.color = GameDefaultTheme::PROP_COLOR});
}

void SkillCardTiaoStrength::update(std::shared_ptr<SkillVo> card)
{
    // Stored first, because showExp and the lines below read card_.
    card_ = std::move(card);
    face_->reset(card_);
    isFull_ = FateCardRules::isMaxLevel(*card_);
    // Drops the reach of an earlier preview, which belonged to the former card or state.
    reachLevel_ = 0;
    level_->setText(fmt::format("等级：{}{}", card_->skillLv, isFull_ ? FULL_SUFFIX : ""));
    showExp(0);

    const bool isActive = card_->cardType == Constants::CARD_SKILL;
    description_->setVisible(!isActive);
    description_->setText(card_->desc);
    nextDescription_->setVAlign(isActive ? VAlign::Top : VAlign::Center);

    // A card whose owner is not among the heroes counts as unworn here.
    const auto wearer = dataProxy().heroMap.getValue(card_->owner);
    owner_->setText(wearer ? "装备者：" + CommonUtil::getRoleNameString(*wearer, true, 22) : "装备者：无");

    // The row is looked up for the level after the current one; when there is none, the card is
    // shown as full with its own description.
    if (const StaticRow next = SkillUtil::getCardNext(card_->skillType, card_->skillLv + 1, card_->cardType))
        showNext(fmt::format("下一等级：{}", card_->skillLv + 1), next.text("des"));
    else
        showNext("已经满级", card_->desc);
}

void SkillCardTiaoStrength::setPreExp(std::int64_t gain)
{
    showExp(gain);
    const SkillVo& card = *card_;
    const std::string levelLine = fmt::format("等级：{}", card.skillLv);
    // Fullness is derived here from the absence of a next row, and a full card returns before any
    // reach is computed.
    isFull_ = !SkillUtil::getCardNext(card.skillType, card.skillLv + 1, card.cardType);
    if (isFull_) {
        level_->setText(levelLine + inYellow(FULL_SUFFIX));
        return showNext("已经满级", card.desc);
    }

    const int maxLevel = SkillUtil::getCardMaxLevel(card.skillType);
    const int reach =
        SkillUtil::getCardLevel(card.cardType, card.quality, card.skillLv, card.skillExp + gain);
    // Capped at the maximum, since a large gain could compute beyond it. At level 3 with a maximum
    // of 10, a gain worth level 5 gives 5 and one worth level 12 gives 10; no gain gives 0.
    reachLevel_ = gain > 0 ? std::min(reach, maxLevel) : 0;
    // With a gain the box describes the level reached, without one the level after the current: at
    // level 3 that is 5 for a gain reaching 5, and 4 for none.
    const int shown = gain > 0 ? reachLevel_ : card.skillLv + 1;
    const std::string shownText = fmt::format("{}{}", shown, shown >= maxLevel ? FULL_SUFFIX : "");
    level_->setText(gain > 0 ? levelLine + inYellow("→" + shownText) : levelLine);
    const StaticRow row = SkillUtil::getCardNext(card.skillType, shown, card.cardType);
    // If the table has no row for that level, the description already on display is kept.
    showNext("下一等级:" + shownText, row ? row.text("des") : nextDescription_->text());
}

void SkillCardTiaoStrength::showExp(std::int64_t gain)
{
    const int size = SkillUtil::getCardMaxExp(card_->quality, card_->skillLv, card_->cardType);
    const std::string extra = gain > 0 ? getFont(fmt::format("(+{})", gain), 20, "#00ff00") : "";
    exp_->setText(fmt::format("{}{}/{}", card_->skillExp, extra, size));
    expBar_->updateValue(card_->skillExp, size);
    // The preview takes the total, not the gain. With 40 experience, a gain of 25 and a size of
    // 100, the text reads 40(+25)/100, the bar stands at 40 and its preview at 65. Without a gain
    // the preview is set back to 0.
    expBar_->updatePre(gain > 0 ? static_cast<double>(card_->skillExp + gain) : 0, size);
}

void SkillCardTiaoStrength::showNext(const std::string& line, const std::string& description)
{
    nextLevel_->setText(line);
    nextDescription_->setText(description);
}

} // namespace tessarune
