/*
 * Draws single offers as cells and arranges them in a grid with one selected. Both kinds of offer
 * reach the same show(), differing only in how their look and price are derived. A tapped cell
 * raises TRIGGERED, the grid moves the highlight, and SELECT carries the chosen offer to the
 * grid's listeners.
 */
#include "game/modules/recharge/view/ShopItem.h"

#include "game/global/Kit.h"
#include "game/global/ui/YuanbaoTiao.h"
#include "game/modules/recharge/model/GoodsRules.h"
#include "game/modules/recharge/view/GoodsLook.h"
#include "game/modules/skill/view/SkillCard.h"

namespace tessarune {

namespace {

constexpr double PICTURE_X = 62;
constexpr double TEXT_X = 117;
constexpr double CARD_SCALE = 0.8;
constexpr int COLUMNS = 2;
constexpr Size CELL_STEP{300, 146};

} // namespace

ShopItem::ShopItem()
{
    background_ = &add<Icon>("item_cell_1");
    content_ = &add();
    content_->setTouchable(false);
    onTap(*this, [this] {
        resources().playEffectSound(Constants::SOUND_CLICK);
        emit(events::TRIGGERED);
    });
}

void ShopItem::reset(const ShopItemVo& vo)
{
    show(vo, GoodsLook::ofSale(vo), GoodsPrice::ofSale(vo));
}

void ShopItem::showQihuoItem(const ShopItemVo& vo)
{
    show(vo, GoodsLook::ofRareGoods(vo), GoodsPrice::ofRareGoods(vo));
}

void ShopItem::setSelected(bool selected)
{
    background_->reset(selected ? "item_cell_2" : "item_cell_1");
}

void ShopItem::show(const ShopItemVo& offer, const GoodsLook& look, const GoodsPrice& price)
{
    // The cell keeps its own copy, which select() later sends out through getItemVo().
    offer_ = offer;
    content_->disposeChildren();
    auto* const card = dynamic_cast<SkillCard*>(look.picture.get());
    if (card) {
        card->setScale(CARD_SCALE);
        card->setTfLvVisible(false);
    }
    content_->addChild(look.picture).centerAt({PICTURE_X, background_->height() / 2});
    createTf(*content_, {TEXT_X, card ? 23 : 28, 166, 36}, look.name, {.size = 26, .hAlign = HAlign::Left});
    content_->place<YuanbaoTiao>({TEXT_X, 74}).update(price.amount, 163, 37, price.icon);
}

void GoodsGrid::rebuild(const std::vector<ShopItemVo>& offers, void (ShopItem::*fill)(const ShopItemVo&))
{
    disposeChildren();
    cells_.clear();
    for (const ShopItemVo& offer : offers) {
        // The cells made so far give the place of the next: the fifth offer sees four, so it goes
        // to row 2, column 0, at {0, 292}.
        const int row = childCount() / COLUMNS;
        const int column = childCount() % COLUMNS;
        ShopItem& cell = place<ShopItem>({CELL_STEP.width * column, CELL_STEP.height * row});
        (cell.*fill)(offer);
        cell.on(events::TRIGGERED, cell, [this, &cell] { select(cell); });
        cells_.push_back(&cell);
    }
    scrollTo(0);
    // This raises SELECT before rebuild() returns, so listeners must be connected earlier. With no
    // offers nothing is raised, and the owner has to deal with its stale details.
    if (!cells_.empty())
        select(*cells_.front());
}

void GoodsGrid::select(const ShopItem& chosen)
{
    // Cells are compared by address, so two equal offers are not highlighted together.
    for (ShopItem* cell : cells_)
        cell->setSelected(cell == &chosen);
    emit(SELECT, chosen.getItemVo());
}

} // namespace tessarune
