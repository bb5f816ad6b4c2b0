/*
 * Shows up to four cards of one type from a role's skill set, each centred on a frame that the
 * constructor draws once. An update renews the name, then empties and refills the card layer.
 */
#include "game/modules/otherinfo/view/OtherRoleMinggePanel.h"

#include "game/global/Kit.h"
#include "game/modules/otherinfo/view/OtherRoleName.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/SkillCard.h"

namespace tessarune {

namespace {

constexpr Point NAME{237, 40};
constexpr int FRAMES = 4;

constexpr Point frameCenter(int index)
{
    // The four centres fall at x 119, 291, 463 and 635.
    return {119 + 172.0 * index, 280};
}

} // namespace

OtherRoleMinggePanel::OtherRoleMinggePanel()
{
    // Made rather than held, as the viewer frees them when it closes.
    for (const char* atlas : {"card_mingge", "ui_card_panel"})
        resources().makeTexture(atlas);
    name_ = &place<OtherRoleName>(NAME, 36);
    for (int index = 0; index < FRAMES; ++index)
        add<Icon>("other_card_kuang").centerAt(frameCenter(index));
    cards_ = &add();
    cards_->setTouchable(false);
}

void OtherRoleMinggePanel::update(const RoleVo& role)
{
    constexpr Point HALF_CARD{SkillCard::CARD_WIDHT / 2, SkillCard::CARD_HEIGHT / 2};
    name_->update(role);
    // The child count below serves as the index of the next free frame, so the layer must be empty
    // before the loop. Once it reaches FRAMES, further cards are skipped.
    cards_->disposeChildren();
    for (const auto& card : role.skillSet.values()) {
        if (card->cardType == Constants::CARD_MINGGE && cards_->childCount() < FRAMES)
            cards_->place<SkillCard>(frameCenter(cards_->childCount()) - HALF_CARD, false).reset(card);
    }
}

} // namespace tessarune
