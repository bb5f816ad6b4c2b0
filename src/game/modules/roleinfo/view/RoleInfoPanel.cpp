/*
 * Builds the hero screen and keeps its list and its tabs on one hero. A selection in the list
 * arrives as a uid, which showHero stores and resolves through heroMap before it hands the record
 * to the tabs. Because the uid is kept and not the record, resetContent draws whatever heroMap
 * holds for it now.
 */
#include "game/modules/roleinfo/view/RoleInfoPanel.h"

#include "game/global/Kit.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/guide/model/EventCenter.h"
#include "game/modules/heros/view/RoleHeadCell.h"
#include "game/modules/heros/view/RoleIconList.h"
#include "game/modules/roleinfo/view/RoleInfoBasicPanel.h"
#include "game/modules/roleinfo/view/RoleInfoTabs.h"

namespace tessarune {

namespace {

constexpr Point LIST{10, 66};
constexpr Rect FRAME{304, 106, 754, 467};
constexpr Point BREAK_BUTTON{904, 578};
/// No tutorial runs from this level on.
constexpr int UNGUIDED_LEVEL = 40;

} // namespace

void RoleInfoPanel::initUi()
{
    resources().hold(*this, "ui_role_panel");
    BasePanel::initUi();
    place<ScaleIcon>(FRAME.origin(), "panel_box", FRAME.width, FRAME.height);
    tabs_ = &place<RoleInfoTabs>(FRAME.inflated(-4).origin(), false);
    makeIconBtn(*this, BREAK_BUTTON, "btnGreenBreak", [this] { emit(GO_TO_RECUIT); });

    list_ = &place<RoleIconList>(LIST, true);
    list_->on(RoleIconList::SELECT, *this, [this](const std::string& uid) { onSelect(uid); });
    fillList();
    // The uid comes from the cell that fillList has just selected, so the list has to be filled
    // first.
    showHero(list_->getCurrentCellRoleUid());
    registerTargets();
}

void RoleInfoPanel::registerTargets()
{
    registerGuideTarget("HEAD_CELL_LV_MIN", *this, [this] { return list_->findeLvMinCell(); });
    registerGuideTarget("HEAD_CELL_UPGRADE", *this, [this] { return list_->findCellForUpgrade(); });
    // Both buttons are dereferenced here, which holds because the tabs were built with isTip
    // false; in a tip they are null.
    registerGuideTarget("BTN_LVUP_JUESE", *tabs_->basicView().btnLvup);
    registerGuideTarget("BTN_UPGRADE", *tabs_->basicView().btnGradeup);
    registerGuideTarget("BTN_BACK_JUESE", *btnBack);
}

void RoleInfoPanel::resetContent()
{
    showHero(currentUid_);
    list_->resetCurrentCell();
}

void RoleInfoPanel::resetByRemove()
{
    fillList();
    showHero(globals().mainRoleUid());
}

void RoleInfoPanel::fillList()
{
    list_->update();
    list_->select(0);
}

void RoleInfoPanel::showHero(std::string uid)
{
    currentUid_ = std::move(uid);
    tabs_->show(dataProxy().heroMap.getValue(currentUid_));
}

void RoleInfoPanel::onSelect(const std::string& uid)
{
    showHero(uid);
    // Below level 40 a change of hero is also announced as an event; from 40 on it is not.
    if (globals().mainRoleLv() < UNGUIDED_LEVEL)
        EventCenter::send(EventCenter::JUE_CHANGE_SHOW);
}

} // namespace tessarune
