/*
 * Opens, closes and redraws the arena panel in answer to notifications. Opening also asks the
 * server for the standing and the top ten; when these have been stored in the model,
 * UPDATE_CONTENT and RESET_TOP_TEN lead back here.
 */
#include "game/modules/challenge/ChallengeMediator.h"

#include "game/global/common/Globals.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/challenge/Notifications.h"
#include "game/modules/challenge/view/JingjichangPanel.h"
#include "game/modules/mainui/Notifications.h"
#include "platform/animation/Tween.h"
#include "protocol/arena.h"

namespace tessarune {

namespace {

/// The way back may still name the arena itself, from a visit to the salary.
void backToHub()
{
    BasePanel::setCurrentGoto(mainui::BACK_TO_MAIN);
    BasePanel::sendCurrentGoto();
}

} // namespace

ChallengeMediator::ChallengeMediator() : BaseMediator(NAME), panel_(backToHub) {}

void ChallengeMediator::regInerestsHandlers()
{
    addHandler(challenge::SHOW, [this] { show(); });
    addHandler(challenge::HIDE, [this] { panel_.close(); });
    addHandler(challenge::UPDATE_CONTENT, [this] {
        // An answer may arrive when the panel is closed; there is then nothing to redraw.
        if (!panel_)
            return;
        panel_->updateContent();
        // The strip shows the nearby players too, so it is redrawn along with the standing.
        panel_->updateCell();
    });
    addHandler(challenge::RESET_TOP_TEN, [this] {
        if (panel_)
            panel_->updateCell();
    });
}

void ChallengeMediator::onClearUi()
{
    panel_.close();
}

void ChallengeMediator::show()
{
    panel_.open();
    connection().send(protocol::AskArena{});
    // The delay belongs to the login, not to the panel.
    delayCall(globals().login(), 0.2s, [] { connection().send(protocol::AskArenaTopTen{}); });
    sendNotification(mainui::HIDEMAINUILAYER);
}

} // namespace tessarune
