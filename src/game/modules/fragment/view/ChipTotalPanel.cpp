#include "game/modules/fragment/view/ChipTotalPanel.h"

#include "game/global/Kit.h"
#include "game/modules/equip/view/EquipChipTiao.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/fragment/model/FragmentVo.h"
#include "game/modules/fragment/view/ChipTiao.h"
#include "game/modules/fragment/view/ChipTiaoHero.h"
#include "game/modules/fragment/view/ChipTiaoMinge.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "game/modules/skill/view/CardParts.h"

#include <algorithm>
#include <tuple>

namespace tessarune {

namespace {

constexpr int CARD_TYPE_OF_TAB[] = {Constants::CARD_SOUL, Constants::CARD_MINGGE, Constants::CARD_EQUIP};

constexpr Point TABS{34, 56};
constexpr Rect FRAME{9, 104, 1048, 444};
constexpr Rect STRIP{24, 129, 1018, 394};

} // namespace

void ChipTotalPanel::updateCurrent()
{
    auto chips = dataProxy().fragmentModel().getChipList(CARD_TYPE_OF_TAB[tabs_->current()]);
    std::ranges::stable_sort(chips, std::greater(), [](const auto& chip) {
        return std::tuple(chip->value, chip->quality, -chip->model);
    });
    strip_->disposeChildren();
    for (const auto& chip : chips)
        addRow(*chip);
}

void ChipTotalPanel::initUi()
{
    resources().hold(*this, {"ui_chip", "card_mingge", "head_icons", "equipItem"});
    BasePanel::initUi();
    tabs_ = &place<TabButtonBar>(TABS);
    tabs_->reset({"武将", "命格", "装备"});
    CardParts::addFrame(*this, FRAME);
    strip_ = &CardParts::addStrip(*this, STRIP);
    tabs_->on(TabButtonBar::CHANGE, *this, [this] {
        updateCurrent();
        strip_->scrollTo(0);
    });
}

void ChipTotalPanel::addRow(const FragmentVo& chip)
{
    if (chip.cardType == Constants::CARD_MINGGE)
        ChipTiao::appendTo<ChipTiaoMinge>(*strip_).reset(chip, ChipTiaoMinge::Mode::Combine);
    else if (chip.cardType == Constants::CARD_EQUIP)
        ChipTiao::appendTo<EquipChipTiao>(*strip_).reset(chip);
    else if (const auto hero = dataProxy().jiuguanModel().getRoleModelVo(chip.targetId))
        ChipTiao::appendTo<ChipTiaoHero>(*strip_).reset(chip, *hero);
}

} // namespace tessarune
