/*
 * Opens and closes the idle-slot panel and the protection picker in answer to notifications.
 * Opening the panel only requests the slots; the drawing waits for RESET_BATH, which BathCommand
 * sends once it has stored them. Every full redraw also registers the clock call that keeps the
 * times running.
 */
#include "game/modules/bath/BathMediator.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/bath/Notifications.h"
#include "game/modules/bath/view/GuajiPanel.h"
#include "game/modules/bath/view/GuajiProtectPanel.h"

namespace tessarune {

BathMediator::BathMediator()
    : BaseMediator("BathMediator"), panel_([] {
          connection().send(protocol::CloseIdleSlots{});
          // Opened from a screen that went away, as the feature notice does, nothing would be left to show.
          BasePanel::sendCurrentGoto();
      })
{
}

void BathMediator::regInerestsHandlers()
{
    addHandler(bath::SHOW, [this] { show(); });
    addHandler(bath::HIDE, [this] { panel_.close(); });
    addHandler(bath::RE_SHOW, [this] { reShow(); });
    addHandler(bath::RESET_BATH, [this] { redraw(); });
    addHandler(bath::SHOW_TOOL_SELECT, [this] { picker_.open(); });
    addHandler(bath::UPDATE_CELL, [this](const std::string& uuid) {
        if (panel_)
            panel_->updateCell(uuid);
    });
}

void BathMediator::onClearUi()
{
    panel_.close();
    picker_.close();
}

void BathMediator::show()
{
    panel_.open();
    connection().send(protocol::OpenIdleSlots{});
}

void BathMediator::reShow()
{
    // The redraw has to precede the two resets below, because GuajiPanel::update() reads
    // fightCellUid to decide whether to go back to the tab saved by the challenge.
    show();
    redraw();
    dataProxy().bathModel().fightCellUid.reset();
    dataProxy().bathModel().fightTabIndex = 0;
}

void BathMediator::redraw()
{
    if (!panel_)
        return;
    panel_->update();
    TimerCall::registerCall(*panel_, [this] { panel_->updateCellTime(); });
}

} // namespace tessarune
