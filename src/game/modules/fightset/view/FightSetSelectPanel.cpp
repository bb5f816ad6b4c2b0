/*
 * Fills a scrolling grid with the heroes the formation rules offer for a place and reports the
 * tapped one through SELECT. It changes nothing in the line-up itself; whoever opened it handles
 * the event. show needs the list that initUi makes, and may be called again to replace the cells.
 */
#include "game/modules/fightset/view/FightSetSelectPanel.h"

#include "game/global/Kit.h"
#include "game/modules/fightset/model/FormationRules.h"
#include "game/modules/heros/view/RoleHeadCell.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Size CELL_PITCH{300, 124};
/// The height of a cell's background.
constexpr double CELL_HEIGHT = 120;
/// Four whole rows: a fifth comes into view as the list scrolls, and none stands cut at its foot.
constexpr Rect LIST{90, 88, 890, 3 * CELL_PITCH.height + CELL_HEIGHT};
constexpr int PER_ROW = 3;

} // namespace

Node& FightSetSelectPanel::layer() const
{
    return layers().getPopUiLayer();
}

void FightSetSelectPanel::initUi()
{
    resources().hold(*this, "ui_buzhen");
    BasePanel::initUi();
    list_ = &place<ScrollPanel>(LIST.origin(), ScrollPanel::VERTICAL_ONLY, LIST.width, LIST.height);
    // The list was added after the back button and would otherwise lie over it.
    btnBack->bringToFront();
}

void FightSetSelectPanel::show(const std::string& roleUid)
{
    // Empties cells_ before the new cells are made, because its size serves below as the index of
    // the next cell.
    for (RoleHeadCell* cell : std::exchange(cells_, {}))
        cell->dispose();
    for (const auto& hero : FormationRules::candidates(roleUid)) {
        // The fifth hero has index 4, which gives row 1, column 1 and the corner (300, 124).
        const auto [row, column] = std::div(static_cast<int>(cells_.size()), PER_ROW);
        RoleHeadCell& cell =
            list_->place<RoleHeadCell>({column * CELL_PITCH.width, row * CELL_PITCH.height}, false, false);
        cell.update(hero, false);
        cell.onTap(*this, [this, &cell] { emit(SELECT, cell.getRoleUid()); });
        cells_.push_back(&cell);
    }
}

RoleHeadCell* FightSetSelectPanel::findNoFlagCell() const
{
    // Goes by the flag each cell carries, in the order the candidates were listed.
    const auto found = std::ranges::find(cells_, false, &RoleHeadCell::isAddFlag);
    return found == cells_.end() ? nullptr : *found;
}

} // namespace tessarune
