/*
 * Turns notifications about heroes into calls on six panels, each kept in its own holder. A
 * request to show opens the holder and fills the panel, while an update reaches a panel only if
 * its holder is already open. Soul counts take a round trip: showing the hero screen sends a
 * question to the server, and a later SOUL_NUM_CHANGE refreshes the two soul panels.
 */
#include "game/modules/roleinfo/RoleInfoMediator.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/breakcard/Notifications.h"
#include "game/modules/jiuguan/Notifications.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/view/HeroFengshengPanel.h"
#include "game/modules/roleinfo/view/HeroSoHunPanel.h"
#include "game/modules/roleinfo/view/HeroTipPanel.h"
#include "game/modules/roleinfo/view/HeroUpGradePanel.h"
#include "game/modules/roleinfo/view/RoleInfoPanel.h"
#include "game/modules/roleinfo/view/RoleXiHunPanel.h"
#include "platform/runtime/Trace.h"
#include "protocol/tavern.h"

namespace tessarune {

namespace {

// Sends whichever goto is current at that moment, so the place to return to has to be stored
// before the holder of the hero screen runs this.
void leaveInfoScreen()
{
    BasePanel::sendCurrentGoto();
    sendNotification(mainui::UPDATE_HERO_CARDS);
}

} // namespace

// The callback of buySouls_ goes through updateHuns, which checks absorb_ itself, so it may run
// whether or not that panel is open.
RoleInfoMediator::RoleInfoMediator()
    : BaseMediator("RoleInfoMediator."), info_(leaveInfoScreen), buySouls_([this] { updateHuns(); })
{
}

void RoleInfoMediator::regInerestsHandlers()
{
    addHandler(roleinfo::SHOW_ROLEINFO, [this] { showRoleInfo(); });
    addHandler(roleinfo::HIDE_ROLEINFO, [this] { info_.close(); });
    addHandler(roleinfo::HERO_INOF_UPDATE, [this] { onHeroUpdate(); });
    addHandler(roleinfo::REMOVE_HERO, [this] {
        if (info_)
            info_->resetByRemove();
    });
    addTipHandlers();
    addAdvanceHandlers();
    addSoulHandlers();
}

void RoleInfoMediator::addTipHandlers()
{
    addHandler(roleinfo::SHOW_HERO_TIP, [this](const roleinfo::HeroTip& request) {
        HeroTipPanel& tip = tip_.openOn(layers().getTipsLayer());
        tip.isDisposeImg = request.isDisposeImg;
        tip.setup(request.modelId);
    });
    addHandler(roleinfo::SHOW_MY_HERO_POP, [this](const std::shared_ptr<RoleVo>& role) {
        HeroTipPanel& tip = tip_.openOn(layers().getTipsLayer());
        // Both tip handlers share tip_, so each sets this flag itself and does not rely on what
        // the other left there.
        tip.isDisposeImg = false;
        tip.setIsTip(false);
        tip.showByRoleVo(role);
    });
}

void RoleInfoMediator::addAdvanceHandlers()
{
    addHandler(roleinfo::SHOW_HERO_UPGRADE, [this](const std::shared_ptr<RoleVo>& role) {
        if (role)
            advance_.open().show(role);
    });
    addHandler(roleinfo::SHOW_HERO_FENGSHENG, [this](const std::shared_ptr<RoleVo>& role) {
        if (!role)
            return;
        // Made for the login rather than held by the popup: the equipment tip that a material opens and the
        // hero card use them after it.
        for (const char* atlas : {"ui_equip_tips", "herocard"})
            resources().makeTexture(atlas);
        deify_.open().reset(role);
    });
    // Only the deify panel closes on success. An open advance panel stays and gets its new figures
    // through onHeroUpdate.
    addHandler(roleinfo::SHOW_UPGRADE_SUCCESS, [this] { deify_.close(); });
}

void RoleInfoMediator::addSoulHandlers()
{
    addHandler(roleinfo::SHOW_CHI_HUN, [this](const std::string& uid) {
        // A uid that is not in the map opens nothing.
        if (const auto role = dataProxy().heroMap.getValue(uid))
            absorb_.open().show(role);
    });
    addHandler(roleinfo::SHOW_SO_HUN, [this] {
        // Made for the login rather than held by the panel: it stays for the shop screen.
        resources().makeTexture("ui_shop");
        buySouls_.open();
    });
    addHandler(jiuguan::SOUL_NUM_CHANGE, [this] {
        updateHuns();
        if (buySouls_)
            buySouls_->updateYuanbao();
    });
}

// Closes all six holders; a new holder needs its own line here.
void RoleInfoMediator::onClearUi()
{
    info_.close();
    absorb_.close();
    advance_.close();
    tip_.close();
    deify_.close();
    buySouls_.close();
}

void RoleInfoMediator::showRoleInfo()
{
    trace("show role info panel");
    BasePanel::setCurrentGoto(mainui::BACK_TO_MAIN);
    // Read before open(), which makes the holder count as open. The listener belongs to a new
    // panel only: a repeated SHOW_ROLEINFO would otherwise add a second one, and one click would
    // run the handler twice.
    const bool wasOpen = static_cast<bool>(info_);
    RoleInfoPanel& panel = info_.open();
    if (!wasOpen) {
        panel.on(RoleInfoPanel::GO_TO_RECUIT, panel, [this] {
            // Closing comes before the new goto is stored. leaveInfoScreen sends the current goto,
            // and with SHOW_ROLEINFO already in place it would ask for this same screen again.
            info_.close();
            BasePanel::setCurrentGoto(roleinfo::SHOW_ROLEINFO);
            sendNotification(breakcard::SHOW);
        });
    }
    // The tavern's answer carries the soul counts.
    connection().send(protocol::AskTavern{});
}

// The notification carries a uid, but it is not used: each open panel is refreshed whichever
// character has changed.
void RoleInfoMediator::onHeroUpdate()
{
    if (info_)
        info_->resetContent();
    if (absorb_)
        absorb_->updateCurrentRoleInfo();
    if (advance_)
        advance_->resetCurrentInfo();
}

void RoleInfoMediator::updateHuns()
{
    if (absorb_)
        absorb_->updateHuns();
}

} // namespace tessarune
