/*
 * Lists the player's items in a row of cells, filtered by tab. Each listing sorts all items anew,
 * and a cell belongs to a place in that full order, whichever tab is shown. Cells are taken off
 * the list and reused, never destroyed between listings.
 */
#include "game/modules/bag/view/BagPanel.h"

#include "game/global/Kit.h"
#include "game/modules/bag/model/BagModel.h"
#include "game/modules/bag/view/BagTiao.h"
#include "game/modules/equip/view/MedallionTabs.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"

#include <algorithm>
#include <tuple>

namespace tessarune {

namespace {

constexpr Rect FRAME{9, 62, 1048, 486};
constexpr Rect LIST{16, 79, 1034, 452};
constexpr double CELL_PITCH = 255;
constexpr Point FIRST_TAB{374, 552};
constexpr double TAB_PITCH = 120;

/// Boxes before materials, and the best first.
std::vector<std::shared_ptr<SkillVo>> sortedItems()
{
    auto items = dataProxy().bagModel().getItemList();
    // The tuple sorts downwards by card type, then quality, then model; equal items keep their
    // order.
    std::ranges::stable_sort(items, std::greater(), [](const auto& item) {
        return std::tuple(item->cardType, item->quality, item->model());
    });
    return items;
}

bool isOnTab(const SkillVo& item, int tab)
{
    return tab == BagPanel::ALL ||
           item.cardType == (tab == BagPanel::BOXES ? Constants::CARD_BOX : Constants::CARD_PROP);
}

} // namespace

void BagPanel::resetItems(int tab)
{
    tab_ = tab;
    // cells_ shares ownership, so a removed cell lives on.
    for (const auto& cell : cells_)
        cell->removeFromParent();
    const auto items = sortedItems();
    while (cells_.size() < items.size())
        cells_.push_back(makeNode<BagTiao>());
    // The cell goes by the full order, its position by what is shown: with two boxes and three
    // materials, the materials tab uses cells 2 to 4 at 0, 255 and 510.
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (!isOnTab(*items[index], tab))
            continue;
        cells_[index]->update(items[index]);
        cells_[index]->setX(list_->childCount() * CELL_PITCH);
        list_->addChild(cells_[index]);
    }
}

void BagPanel::initUi()
{
    resources().hold(*this, {"ui_equip", "ui_equip_tips", "icon_item", "card_mingge", "equipItem"});
    BasePanel::initUi();
    CardParts::addFrame(*this, FRAME);
    list_ = &CardParts::addStrip(*this, LIST);
    const std::vector<std::string_view> pictures{"bag_tab_all", "bag_tab_box", "bag_tab_mati"};
    place<MedallionTabs>(FIRST_TAB, pictures, TAB_PITCH).on(MedallionTabs::PRESSED, *this, [this](int tab) {
        if (tab == tab_)
            return;
        resetItems(tab);
        // Only a change of tab scrolls back; updateCurrent leaves the position alone.
        list_->scrollTo(0);
    });
    // Given as a function because no cell exists yet.
    registerGuideTarget("BTN_BAG_OPEN", *this, [this] { return firstUseButton(); });
    registerGuideTarget("BTN_BACK_BAG", *btnBack);
}

Node* BagPanel::firstUseButton() const
{
    // Boxes sort first, so if there is one, it is in the front cell. Null means there is nothing
    // to point at.
    return !cells_.empty() && cells_.front()->useButton().isShown() ? &cells_.front()->useButton() : nullptr;
}

} // namespace tessarune
