/*
 * Opens the decompose screen on request and shows what a decomposition yielded.
 */
#include "game/modules/breakcard/BreakCardMediator.h"

#include "game/global/Kit.h"
#include "game/modules/breakcard/Notifications.h"
#include "game/modules/breakcard/view/BreakCardPanel.h"
#include "game/modules/breakcard/view/BreakCardResultShow.h"
#include "game/modules/mainui/Notifications.h"
#include "protocol/cards.h"

namespace tessarune {

BreakCardMediator::BreakCardMediator()
    : BaseMediator("BreakCardMediator."), panel_([] {
          sendNotification(mainui::UPDATE_HERO_CARDS);
          BasePanel::sendCurrentGoto();
      })
{
}

void BreakCardMediator::regInerestsHandlers()
{
    addHandler(breakcard::SHOW, [this] { panel_.open(); });
    addHandler(breakcard::RESULT_RESPONCE, [this](const protocol::DecomposeYield& yield) {
        // A result may arrive when the panel is not open, so only the redraw depends on it; the
        // result itself is shown either way. The redraw drops the entries that the player no
        // longer has.
        if (panel_)
            panel_->resetCurrentPage();
        result_.open().pop(yield);
    });
}

void BreakCardMediator::onClearUi()
{
    panel_.close();
    result_.close();
}

} // namespace tessarune
