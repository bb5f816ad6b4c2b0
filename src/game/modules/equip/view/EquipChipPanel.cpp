/*
 * Shows the player's equipment fragments as a strip of rows, rebuilt from the fragment model
 * whenever the mediator asks. The panel sits on the pop-up layer, so the equipment screen stays
 * beneath it.
 */
#include "game/modules/equip/view/EquipChipPanel.h"

#include "game/global/Kit.h"
#include "game/modules/equip/view/EquipChipTiao.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/fragment/view/ChipTiao.h"
#include "game/modules/skill/view/CardParts.h"

namespace tessarune {

namespace {

constexpr Rect FRAME{9, 67, 1048, 460};
constexpr Rect LIST{46, 106, 974, 394};

} // namespace

// Needs initUi to have run, as that creates the strip. The old rows go first, so repeated calls do
// not pile up duplicates.
void EquipChipPanel::updateCards()
{
    list_->disposeChildren();
    for (const auto& chip : dataProxy().fragmentModel().getChipList(Constants::CARD_EQUIP))
        ChipTiao::appendTo<EquipChipTiao>(*list_).reset(*chip);
}

void EquipChipPanel::initUi()
{
    resources().hold(*this, {"ui_equip", "ui_chip"});
    BasePanel::initUi();
    CardParts::addFrame(*this, FRAME);
    list_ = &CardParts::addStrip(*this, LIST);
}

Node& EquipChipPanel::layer() const
{
    return layers().getPopUiLayer();
}

} // namespace tessarune
