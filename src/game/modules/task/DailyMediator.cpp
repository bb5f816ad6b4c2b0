/*
 * Turns notifications into calls on the daily panel, which `panel_` holds. The three SHOW messages
 * open it on a tab, while HIDE_DAILY and the clearing of the UI close it. The other messages only
 * refresh what is already built: with no panel, or with the tab in question not yet built, they
 * are dropped.
 */
#include "game/modules/task/DailyMediator.h"

#include "game/modules/mainui/Notifications.h"
#include "game/modules/task/Notifications.h"
#include "game/modules/task/view/BountyPanel.h"
#include "game/modules/task/view/DailyDescs.h"
#include "game/modules/task/view/DailyPanel.h"
#include "game/modules/worldboss/Notifications.h"

namespace tessarune {

DailyMediator::DailyMediator() : BaseMediator("DailyMediator."), panel_(BasePanel::sendCurrentGoto) {}

void DailyMediator::regInerestsHandlers()
{
    addHandler(task::SHOW_DAILY, [this] { show(DailyPanel::WORLD_BOSS); });
    addHandler(task::SHOW_HUSONG, [this] { show(DailyPanel::ESCORT); });
    addHandler(task::SHOW_XUANSHANGLING, [this] { show(DailyPanel::BOUNTY); });
    addHandler(task::HIDE_DAILY, [this] { panel_.close(); });
    addHandler(worldboss::WORLD_BOSS_ENTRY_UPDATE, [this] {
        // The panel can be open without its world-boss part, so both are tested, the holder first.
        if (panel_ && panel_->worldbossDesc)
            panel_->worldbossDesc->updateState();
    });
    addBountyHandlers();
}

void DailyMediator::addBountyHandlers()
{
    // Leaves the timer alone; an offer announces that separately with RESET_BOUNTY_TIMER.
    addHandler(task::RESET, [this] {
        withBountyTab(&BountyPanel::updateCells);
        withBountyTab(&BountyPanel::updateNum);
    });
    addHandler(task::UPDATE_BOUNTY_NUM, [this] { withBountyTab(&BountyPanel::updateNum); });
    addHandler(task::RESET_BOUNTY_TIMER, [this] { withBountyTab(&BountyPanel::updateTimer); });
    addHandler(task::UPDATE_BOUNTY_CELL, [this](const std::string& uid) {
        // Capturing by reference is enough, as `withBountyTab` runs the action before it returns
        // and does not keep it.
        withBountyTab([&uid](BountyPanel& tab) { tab.updateCell(uid); });
    });
    addHandler(task::DEL_BOUNTY_CELL, [this](const std::string& uid) {
        withBountyTab([&uid](BountyPanel& tab) { tab.delCell(uid); });
    });
}

void DailyMediator::withBountyTab(const std::function<void(BountyPanel&)>& action)
{
    if (panel_ && panel_->bountyPanel)
        action(*panel_->bountyPanel);
}

void DailyMediator::onClearUi()
{
    panel_.close();
}

void DailyMediator::show(int tab)
{
    sendNotification(mainui::HIDEMAINUILAYER);
    DailyPanel& panel = panel_.open();
    // The header only forward-declares `DailyPanel`, so the tab travels as an int. The callers
    // pass enumerators of `DailyPanel`, which keeps this cast in range.
    panel.select(static_cast<DailyPanel::Tab>(tab));
    panel.showBadges();
}

} // namespace tessarune
