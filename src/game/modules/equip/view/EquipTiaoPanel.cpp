/*
 * Lays out equipment rows in a horizontal strip, with one shared menu that opens beside the tapped
 * row. Rows are kept and reused between calls to show, and only the first shownRows_ of them are
 * in use. A tap either reports the piece, when picking for a slot, or toggles the menu; the rows
 * behind the menu then move aside and the strip scrolls if needed.
 */
#include "game/modules/equip/view/EquipTiaoPanel.h"

#include "game/global/Kit.h"
#include "game/modules/equip/model/EquipRules.h"
#include "game/modules/equip/view/EquipTiao.h"
#include "game/modules/equip/view/MenuPanel.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Size SIZE{1028, 482};
constexpr double PITCH = EquipTiao::PITCH;
/// The menu tucks under the margins of its neighbours.
constexpr double MENU_OVERLAP = 10;
/// From a row this far into the window, its menu would be out of sight.
constexpr double MENU_REACH = 780;
constexpr Seconds SCROLL_TIME = 0.2s;

} // namespace

EquipTiaoPanel::EquipTiaoPanel()
    : ScrollPanel(HORIZONTAL_ONLY, SIZE.width, SIZE.height), menu_(makeNode<MenuPanel>())
{
    // Both targets are looked up when the guide asks, since the rows and the menu's button can
    // change; without rows the first one is null.
    registerGuideTarget("EQUIP_TIAO_FOR_SELECT", *this,
                        [this]() -> Node* { return shownRows_ > 0 ? tiaoArr.front().get() : nullptr; });
    registerGuideTarget("BTN_QIANG_EQUIP_MENU", *this, [this]() -> Node* { return menu_->btnStrength; });
}

int EquipTiaoPanel::show(int kind, const std::string& targetEquipId, bool isForSelect)
{
    isForSelect_ = isForSelect;
    targetEquipId_ = targetEquipId;
    // Taken off before the rows are arranged, so that no gap is left for it in the new list.
    menu_->removeFromParent();
    for (const auto& row : tiaoArr)
        row->removeFromParent();

    const auto pieces =
        isForSelect ? EquipRules::pickerList(kind, targetEquipId) : EquipRules::managementList(kind);
    shownRows_ = std::min(static_cast<int>(pieces.size()), EquipRules::rowLimit(kind, isForSelect));
    for (int index = 0; index < shownRows_; ++index) {
        EquipTiao& row = rowAt(index);
        addChild(row);
        row.update(pieces[index]);
        row.showFlagSelf(pieces[index]->id == targetEquipId);
    }
    arrangeRows();
    scrollTo(0, SCROLL_TIME);
    return shownRows_;
}

void EquipTiaoPanel::resetTiaoById(const std::string& uid)
{
    // Looked up afresh, as a new card list replaces every record.
    const auto piece = SkillUtil::getSkillVoByUid(uid);
    if (!piece)
        return;
    // Rows past shownRows_ are spare and may still hold pieces of an earlier list, so they are
    // passed over.
    for (int index = 0; index < shownRows_; ++index) {
        if (tiaoArr[index]->getEquipVo()->id == uid)
            tiaoArr[index]->update(piece);
    }
    if (menu_->targetEquipVo() && menu_->targetEquipVo()->id == uid)
        menu_->setTargetEquip(piece);
}

EquipTiao& EquipTiaoPanel::rowAt(int index)
{
    // The pool grows by one row at a time, so indexes have to be asked for in rising order. The
    // handler keeps the index, not the piece, because a row stays at its place while its piece
    // changes.
    if (index == std::ssize(tiaoArr))
        tiaoArr.emplace_back(makeNode<EquipTiao>())->on(events::TRIGGERED, *this, [this, index] {
            onRowTapped(index);
        });
    return *tiaoArr[index];
}

void EquipTiaoPanel::onRowTapped(int index)
{
    stopScrolling();
    const auto piece = tiaoArr[index]->getEquipVo();
    // When picking, the piece already in the slot is not a new choice, so tapping it opens the
    // menu instead.
    if (isForSelect_ && piece->id != targetEquipId_)
        emit(SELECT, piece->id);
    else
        handleMenu(piece, index);
}

void EquipTiaoPanel::handleMenu(const std::shared_ptr<SkillVo>& piece, int index)
{
    // A second tap on the same piece closes the menu. While the menu has a parent it also has a
    // target, as both are set together below.
    if (menu_->parent() && menu_->targetEquipVo()->id == piece->id) {
        menu_->removeFromParent();
    } else {
        addChild(menu_);
        menu_->setTargetEquip(piece);
    }
    // Has to be set before the two calls that follow, as both work from it.
    currentIndex = index;
    arrangeRows();
    revealMenu();
}

void EquipTiaoPanel::arrangeRows()
{
    menu_->setX((currentIndex + 1) * PITCH - MENU_OVERLAP);
    for (int index = 0; index < shownRows_; ++index) {
        const bool isBehindMenu = menu_->parent() && index > currentIndex;
        // With the menu open at row 1, rows 0 and 1 stay at 0 and 260, the menu goes to 2 * 260 -
        // 10 = 510, and row 2 moves from 520 to 510 + 260 - 10 = 760.
        tiaoArr[index]->setX(isBehindMenu ? menu_->x() + (index - currentIndex) * PITCH - MENU_OVERLAP
                                          : index * PITCH);
    }
}

void EquipTiaoPanel::revealMenu()
{
    const double left = currentIndex * PITCH;
    // With the strip at 0, a tap on row 2 at 520 leaves it still, while row 3 at 780 reaches the
    // limit and is scrolled to the left edge. The same happens to a row that starts left of the
    // window.
    if (menu_->parent() && (left < scrollPosition() || left >= scrollPosition() + MENU_REACH))
        scrollTo(left, SCROLL_TIME);
}

} // namespace tessarune
