/*
 * Builds a whole list row in its constructor from a card that must not be null. The face and the
 * button are placed in the row itself, and the pointers kept to them let derived rows adjust them
 * later.
 */
#include "game/modules/skill/view/ActiveCardRow.h"

#include "game/global/Kit.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "game/modules/skill/view/SkillCard.h"

namespace tessarune {

namespace {

constexpr Point CARD{16, 4};
constexpr Rect DESCRIPTION{156, 20, 470, 114};
constexpr Point BUTTON{820, 48};

} // namespace

ActiveCardRow::ActiveCardRow(const std::shared_ptr<SkillVo>& card, std::string label,
                             std::function<void()> onTap)
{
    face = &place<SkillCard>(CARD, false);
    face->reset(card);
    createTf(*this, DESCRIPTION, card->desc, {.size = 20, .hAlign = HAlign::Left});
    button = &makePanelBtn(*this, BUTTON, std::move(label), std::move(onTap));
}

} // namespace tessarune
