/*
 * Draws a card's face with its level, name, selection veil and, on request, a fragment badge. The
 * first reset() makes the child nodes and sets card_, so a non-null card_ tells the other methods
 * that those nodes exist. The widget also holds the atlas of the card on show and gives it up on
 * disposal.
 */
#include "game/modules/skill/view/SkillCard.h"

#include "game/global/common/GameDefaultTheme.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/ChipBadge.h"
#include "game/global/ui/Icon.h"
#include "game/modules/skill/model/SkillVo.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace tessarune {

namespace {

constexpr Rect LEVEL_BOX{9, 85, 60, 28};
constexpr Rect NAME_BOX{4, 112, SkillCard::CARD_WIDHT - 8, 28};
constexpr double VEIL_INSET = 5;
constexpr double TAP_SLACK = 30;

} // namespace

void SkillCard::reset(std::shared_ptr<SkillVo> card)
{
    // A card that arrives after disposal would take a new hold on an atlas that onDispose has
    // already released.
    if (isDisposed())
        return;
    if (!face_)
        build();
    // Compared before card_ is replaced below. Cards from the same atlas keep the present hold.
    if (!card_ || card_->iconAtlas() != card->iconAtlas()) {
        atlasHold_.reset();
        resources().hold(atlasHold_, card->iconAtlas());
    }
    card_ = std::move(card);
    face_->reset(card_->icon);
    showTexts(false);
}

void SkillCard::isChip(bool chip)
{
    if (!card_)
        return;
    if (chip && !badge_) {
        badge_ = addChipBadge(*this, CARD_WIDHT, 1);
        badge_->setTouchable(false);
    }
    if (badge_)
        badge_->setVisible(chip);
    showTexts(chip);
}

bool SkillCard::isSelect() const
{
    return card_ && veil_->visible();
}

void SkillCard::setIsSelect(bool selected)
{
    if (card_)
        veil_->setVisible(selected);
}

// Lasts only until the next reset or isChip, since showTexts decides the level's visibility
// afresh.
void SkillCard::setTfLvVisible(bool visible)
{
    if (card_)
        level_->setVisible(visible);
}

void SkillCard::onDispose()
{
    card_.reset();
    atlasHold_.reset();
}

void SkillCard::build()
{
    face_ = &add<Icon>();
    face_->on(events::TOUCH, *this, [this](const Touch& touch) {
        // A touch that travelled 29 counts as a tap; one that travelled 30 is taken for a drag and
        // raises nothing.
        if (isTooltip_ && touch.ended() && touch.travel() < TAP_SLACK)
            emit(events::TRIGGERED);
    });

    level_ = &place<TextField>({LEVEL_BOX.x, LEVEL_BOX.y}, LEVEL_BOX.width, LEVEL_BOX.height, "",
                               TextFormat{.color = 0xFFFF00});
    level_->setFilter(GameDefaultTheme::BLACK_FILTERS);
    name_ = &place<TextField>({NAME_BOX.x, NAME_BOX.y}, NAME_BOX.width, NAME_BOX.height, "",
                              TextFormat{.color = BLACK});
    name_->setAlign(HAlign::Center, VAlign::Center);
    name_->setWordWrap(false);

    // Leaves a rim of 5 on every side: 104 by 136 at (5, 5).
    veil_ = &place<Quad>({VEIL_INSET, VEIL_INSET}, CARD_WIDHT - 2 * VEIL_INSET, CARD_HEIGHT - 2 * VEIL_INSET,
                         WHITE, 0.5);
    veil_->setVisible(false);
    // These lie over the face, which alone listens for touches; a tap on the name has to reach it.
    for (Node* mark : std::initializer_list<Node*>{level_, name_, veil_})
        mark->setTouchable(false);
}

void SkillCard::showTexts(bool asChip)
{
    level_->setText("+" + std::to_string(card_->skillLv));
    // Level 0 shows no mark, and neither does a fragment or a card for which isTuhao holds.
    level_->setVisible(!asChip && card_->skillLv != 0 && !card_->isTuhao());
    name_->setText(asChip ? card_->name + "*" : card_->name);
}

} // namespace tessarune
