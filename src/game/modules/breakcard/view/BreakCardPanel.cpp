/*
 * Shows heroes or equipment as a grid of selectable cells and sends the selected ones off to be
 * decomposed. Each page is filled in list order, so a cell's index is also the index of its entry,
 * and decompose() relies on that. Cells are kept in cells_ and reused from page to page. When a
 * result arrives, BreakCardMediator calls resetCurrentPage() to list what is left.
 */
#include "game/modules/breakcard/view/BreakCardPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/breakcard/model/BreakCardModel.h"
#include "game/modules/breakcard/model/BreakHeroVo.h"
#include "game/modules/breakcard/view/CellForBreak.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "protocol/workshop.h"

namespace tessarune {

namespace {

using namespace CardParts;

constexpr std::size_t MAX_SELECTED = 12;

constexpr Point TABS{792, 20};
constexpr Rect GRID{30, 84, 1006, 452};
constexpr Point FIRST_CELL{30, 0};
constexpr int PER_ROW = 3;
constexpr Size PITCH{330, 125};
constexpr Rect HINT{600, 560, 284, 34};
constexpr Point CONFIRM_BUTTON{898, 568};

} // namespace

void BreakCardPanel::resetCurrentPage()
{
    // Cells are only detached here and stay in cells_. The grid must be empty before the first
    // nextCell(), which takes its index from the child count.
    for (const auto& cell : cells_)
        cell->removeFromParent();
    BreakCardModel& model = dataProxy().breakCardModel();
    if (tabs_->current() == HEROES) {
        model.resetBreakHeroList();
        for (const BreakHeroVo& hero : model.getBreakHeroVoList())
            nextCell().show(hero);
    } else {
        pieces_ = model.getBreakEquipList();
        for (const std::shared_ptr<SkillVo>& piece : pieces_)
            nextCell().show(*piece);
    }
}

void BreakCardPanel::initUi()
{
    resources().hold(*this, {"ui_break", "equipItem", "head_icons"});
    BasePanel::initUi();
    tabs_ = &place<TabButtonBar>(TABS);
    tabs_->reset({"武将", "装备"});
    addFrame(*this, BODY);
    grid_ = &addColumn(*this, GRID);
    tabs_->on(TabButtonBar::CHANGE, *this, [this] {
        // Only a change of tab scrolls back to the start; a redraw after a decomposition does not
        // ask for it.
        resetCurrentPage();
        grid_->scrollTo(0);
    });
    createTf(*this, HINT, "点击格子，进行选中",
             {.color = GameDefaultTheme::DISABLED_TEXT_COLOR, .hAlign = HAlign::Right, .isFilter = true});
    makeSingleBtn(*this, CONFIRM_BUTTON, {.label = "确定分解"}, [this] { decompose(); });
    resetCurrentPage();
}

// Hands out the next cell of the page and creates one only when the stock is used up. After a page
// of 5, a page of 7 reuses five cells and makes two. A cell keeps its index for good, so its
// position and tap handler are set just once.
CellForBreak& BreakCardPanel::nextCell()
{
    const int index = grid_->childCount();
    if (index == std::ssize(cells_)) {
        CellForBreak& cell = *cells_.emplace_back(makeNode<CellForBreak>());
        cell.setPosition(FIRST_CELL + gridPlace(index, PER_ROW, PITCH));
        cell.onTap(*this, [this, &cell] { toggle(cell); });
    }
    return grid_->addChild(cells_[index]);
}

std::vector<int> BreakCardPanel::selection() const
{
    std::vector<int> indexes;
    // Stops at the child count, not at the size of cells_: the cells beyond it belong to an
    // earlier, longer page and may still be marked as selected.
    for (int index = 0; index < grid_->childCount(); ++index) {
        if (cells_[index]->isSelected())
            indexes.push_back(index);
    }
    return indexes;
}

void BreakCardPanel::toggle(CellForBreak& cell)
{
    // The limit applies only to selecting, so a cell can still be deselected when 12 are chosen.
    if (!cell.isSelected() && selection().size() >= MAX_SELECTED)
        simpleTip("最多选中12个");
    else
        cell.setSelected(!cell.isSelected());
}

void BreakCardPanel::decompose() const
{
    protocol::DecomposeHeroes heroes;
    protocol::SellCards equipment;
    for (const int index : selection()) {
        if (tabs_->current() == HEROES) {
            // A card has no uuid of its own, so the model number tells which one is meant.
            const BreakHeroVo& hero = dataProxy().breakCardModel().getBreakHeroVoList().at(index);
            heroes.entries.push_back({hero.type, hero.roleUuid, hero.modelId});
        } else {
            equipment.uids.push_back(pieces_.at(index)->id);
        }
    }
    // Only the message of the current tab can have entries, and with nothing selected neither is
    // sent.
    if (!heroes.entries.empty())
        connection().send(heroes);
    if (!equipment.uids.empty())
        connection().send(equipment);
}

} // namespace tessarune
