/*
 * Shows the owned fragments of one card type at a time, chosen by tabs. A tab change runs
 * `updateCurrent`, which sorts the model's list, takes the strips off the screen and refills the
 * one for the current tab. `addRow` picks the row class by card type. `initUi` must have run
 * before `updateCurrent`, which asks the tab bar for its selection.
 */
#include "game/modules/fragment/view/ChipTotalPanel.h"

#include "game/global/Kit.h"
#include "game/modules/equip/view/EquipChipTiao.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/fragment/model/FragmentVo.h"
#include "game/modules/fragment/view/ChipTiao.h"
#include "game/modules/fragment/view/ChipTiaoHero.h"
#include "game/modules/fragment/view/ChipTiaoMinge.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"

#include <algorithm>
#include <tuple>

namespace tessarune {

namespace {

// Indexed by tab, so the order must match the labels in `initUi`, and the length must match
// `strips_`.
constexpr int CARD_TYPE_OF_TAB[] = {Constants::CARD_SOUL, Constants::CARD_MINGGE, Constants::CARD_EQUIP};

constexpr Point TABS{34, 56};
constexpr Rect STRIP{ChipTiao::STRIP_X, 129, ChipTiao::STRIP_WIDTH, 394};

} // namespace

void ChipTotalPanel::updateCurrent()
{
    const int tab = tabs_->current();
    auto chips = dataProxy().fragmentModel().getChipList(CARD_TYPE_OF_TAB[tab]);
    // `std::greater` reverses the whole tuple, and the negated model thereby ends up ascending:
    // with equal value and quality, model 10 (-10) comes before model 20 (-20).
    std::ranges::stable_sort(chips, std::greater(), [](const auto& chip) {
        return std::tuple(chip->value, chip->quality, -chip->model);
    });
    // Strips of tabs not yet visited are null. The others survive removal because `strips_` shares
    // their ownership.
    for (const auto& strip : strips_) {
        if (strip)
            strip->removeFromParent();
    }
    // Each tab keeps its own strip, and with it the place that it was scrolled to.
    if (!strips_[tab])
        strips_[tab] = makeNode<ScrollPanel>(ScrollPanel::HORIZONTAL_ONLY, STRIP.width, STRIP.height);
    ScrollPanel& strip = *strips_[tab];
    // Only the rows are replaced; the strip itself is kept for its scroll position.
    strip.disposeChildren();
    for (const auto& chip : chips)
        addRow(strip, *chip);
    addChild(strips_[tab]).setPosition(STRIP.origin());
}

void ChipTotalPanel::initUi()
{
    resources().hold(*this, {"ui_chip", "card_mingge", "head_icons", "equipItem"});
    BasePanel::initUi();
    tabs_ = &place<TabButtonBar>(TABS);
    tabs_->reset({"武将", "命格", "装备"});
    tabs_->on(TabButtonBar::CHANGE, *this, [this] { updateCurrent(); });
}

// Any type other than the first two is taken for a hero. If the hero has no record, no row is
// added, and since positions follow the child count, no gap appears.
void ChipTotalPanel::addRow(ScrollPanel& strip, const FragmentVo& chip)
{
    if (chip.cardType == Constants::CARD_MINGGE)
        ChipTiao::appendTo<ChipTiaoMinge>(strip).reset(chip, ChipTiaoMinge::Mode::Combine);
    else if (chip.cardType == Constants::CARD_EQUIP)
        ChipTiao::appendTo<EquipChipTiao>(strip).reset(chip);
    else if (const auto hero = dataProxy().jiuguanModel().getRoleModelVo(chip.targetId))
        ChipTiao::appendTo<ChipTiaoHero>(strip).reset(chip, *hero);
}

} // namespace tessarune
