/*
 * Lists heroes in a column of reused `RoleHeadCell`s. `update()` filters and sorts the heroes,
 * fits the number of cells to them and refills each one. A tap goes through the cool-down and the
 * hit test to `select()`, and only then is `SELECT` emitted, so listeners can already query the
 * current cell. `cells_` and `currentIndex_` are the shared state, and `currentCell()` is the
 * range-checked way from one to the other.
 */
#include "game/modules/heros/view/RoleIconList.h"

#include "game/global/common/Constants.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/runtime/Timers.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Size LIST_SIZE{290, 476};
constexpr double CELL_PITCH = 119;
/// The search for the lowest level counts only heroes below it.
constexpr int LEVEL_SEARCH_CEILING = 999;

// Tuples compare from left to right and false sorts before true, so the line-up leads; the negated
// quality puts higher ones first, and the model id breaks ties. (false, -4, 12) comes before
// (false, -3, 5), and both before (true, -7, 1).
auto listOrder(const std::shared_ptr<RoleVo>& hero)
{
    return std::tuple(!hero->isInFightTeam(), -hero->quality(), hero->modelId);
}

} // namespace

RoleIconList::RoleIconList(bool showsSpareCards, std::chrono::milliseconds coolDown)
    : ScrollPanel(VERTICAL_ONLY, LIST_SIZE.width, LIST_SIZE.height, true), showsSpareCards_(showsSpareCards),
      coolDown_(coolDown)
{
}

void RoleIconList::update()
{
    update(dataProxy().heroMap.values());
}

void RoleIconList::update(std::vector<std::shared_ptr<RoleVo>> heroes)
{
    if (isDisposed())
        return;
    std::erase_if(heroes, [](const auto& hero) { return hero->isMain; });
    std::ranges::stable_sort(heroes, {}, listOrder);

    // Surplus cells go from the end, so the remaining ones keep their index and with it their
    // position. Each is disposed before its pointer is dropped.
    for (; cells_.size() > heroes.size(); cells_.pop_back())
        cells_.back()->dispose();
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        if (index == cells_.size())
            cells_.push_back(
                &place<RoleHeadCell>({0, CELL_PITCH * static_cast<double>(index)}, false, showsSpareCards_));
        // Unlights the cell but leaves `currentIndex_` alone: until the next `select()`, the
        // current cell is whichever hero now stands in that row.
        cells_[index]->update(heroes[index], false);
    }
}

// An index outside the list makes `currentCell()` null, which matches no cell and so unlights them
// all.
void RoleIconList::select(int index)
{
    currentIndex_ = index;
    for (RoleHeadCell* cell : cells_)
        cell->setIsSelect(cell == currentCell());
}

std::string RoleIconList::getCurrentCellRoleUid() const
{
    return currentCell() ? currentCell()->getRoleUid() : std::string();
}

void RoleIconList::resetCurrentCell()
{
    if (RoleHeadCell* cell = currentCell())
        cell->reset();
}

RoleHeadCell* RoleIconList::findeLvMinCell() const
{
    RoleHeadCell* lowest = nullptr;
    int lowestLevel = LEVEL_SEARCH_CEILING;
    for (RoleHeadCell* cell : cells_) {
        // The strict comparison keeps the first of several equal levels.
        if (const int level = cell->getRoleVo()->getLevel(); level < lowestLevel) {
            lowest = cell;
            lowestLevel = level;
        }
    }
    return lowest;
}

RoleHeadCell* RoleIconList::findCellForUpgrade() const
{
    const auto found = std::ranges::find_if(
        cells_, [](auto* cell) { return globals().heroCardMap.getOr(cell->getRoleVo()->modelId) > 0; });
    return found == cells_.end() ? nullptr : *found;
}

void RoleIconList::onSprTouch(const Touch& touch)
{
    if (!touch.isTap())
        return;
    // The time counts from the last accepted tap, as a refused one is not recorded. With 200 ms,
    // taps at 0, 150 and 210 are accepted, refused and accepted. A tap that hits no cell also
    // starts the cool-down.
    if (lastTapMillis_ && millis() - *lastTapMillis_ < coolDown_.count()) {
        simpleTip("操作CD中...");
        return;
    }
    lastTapMillis_ = millis();

    const auto tapped = std::ranges::find_if(
        cells_, [&](auto* cell) { return cell->stageBounds().contains(touch.position); });
    if (tapped == cells_.end())
        return;
    resources().playEffectSound(Constants::SOUND_CLICK);
    select(static_cast<int>(tapped - cells_.begin()));
    emit(SELECT, getCurrentCellRoleUid());
}

void RoleIconList::onDispose()
{
    // The cells are raw pointers to child nodes, so they are dropped before the base class
    // disposes of the panel.
    cells_.clear();
    ScrollPanel::onDispose();
}

RoleHeadCell* RoleIconList::currentCell() const
{
    return currentIndex_ >= 0 && currentIndex_ < std::ssize(cells_) ? cells_[currentIndex_] : nullptr;
}

} // namespace tessarune
