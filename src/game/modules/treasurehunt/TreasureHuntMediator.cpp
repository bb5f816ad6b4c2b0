/*
 * Connects the exploration's notifications to its panel and its result overlay. An outcome opens
 * the overlay and locks the panel; when the overlay closes, the panel is unlocked and, during an
 * automatic run, explores again, which brings the next outcome. Apart from the screen, a countdown
 * asks the server for the charges when the next one is due.
 */
#include "game/modules/treasurehunt/TreasureHuntMediator.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/jiuguan/view/NewHeroEffect.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/treasurehunt/Notifications.h"
#include "game/modules/treasurehunt/model/TreasurehuntModel.h"
#include "game/modules/treasurehunt/view/QiyuPanel.h"
#include "game/modules/treasurehunt/view/XunbaoResult.h"
#include "platform/display/Stage.h"
#include "protocol/framing.h"
#include "protocol/recharge.h"

namespace tessarune {

namespace {

/// The server's error message.
constexpr Notification<protocol::Packet> REFUSED{"REC_1000"};

} // namespace

TreasureHuntMediator::TreasureHuntMediator()
    : BaseMediator("TreasureHuntMediator."), panel_([this] {
          hide();
          BasePanel::sendCurrentGoto();
      })
{
}

void TreasureHuntMediator::regInerestsHandlers()
{
    addHandler(treasurehunt::SHOW, [this] { show(); });
    addHandler(treasurehunt::HIDE, [this] { hide(); });
    addHandler(treasurehunt::SHOW_RESULT,
               [this](const TreasurehuntResultVo& outcome) { showResult(outcome); });
    addHandler(treasurehunt::CLOSE_SPECIAL, [this] {
        if (result_)
            result_->closeSpecial();
    });
    addHandler(treasurehunt::STOP_YI_JIAN, [this] { stopYijian(); });
    // No outcome follows a refusal, so nothing else would end the run.
    addHandler(REFUSED, [this] { stopYijian(); });
    addHandler(mainui::UPDATE_XUNBAO_ICON, [this] { onChargesChanged(); });

    for (const Notification<>& change :
         {roleinfo::MONEY_CHANGE, mainui::TILI_SHOW_UPDATE, mainui::UPDATE_LV_TEXT,
          mainui::UPDATE_ROLE_HEADT_EXP, roleinfo::EXP_LV_CHANGE}) {
        addHandler(change, [this] {
            if (panel_)
                panel_->updateInfo();
        });
    }
}

// Touch is restored here whatever the state, since stopYijian does so only when a panel is open
// and a run is going.
void TreasureHuntMediator::onClearUi()
{
    globals().getDisplayStage().setTouchable(true);
    hide();
}

void TreasureHuntMediator::show()
{
    QiyuPanel& panel = panel_.open();
    // A hero won here is presented in its turn, by the overlay.
    NewHeroEffect::setIsPause(true);
    delayCall(panel, 0.1s, [] { connection().send(protocol::AskTopUpTotal{}); });
}

void TreasureHuntMediator::hide()
{
    NewHeroEffect::setIsPause(false);
    // Must precede the closing of the panel: stopYijian does nothing without one, and a run cut
    // off that way would leave isInYijian set and the stage untouchable.
    stopYijian();
    panel_.close();
    result_.dispose();
}

// Runs with or without an open panel. Each answer from the server comes back here through
// TreasurehuntCommand, so the countdown starts again until the charges reach NUM_MAX; the active
// check keeps it to one at a time.
void TreasureHuntMediator::onChargesChanged()
{
    if (panel_)
        panel_->updateStateShow();
    if (dataProxy().xunbaoModel().currentNum >= TreasurehuntModel::NUM_MAX || countdown_.active())
        return;
    countdown_ = TimerCall::registerCall(globals().login(), [this] {
        if (dataProxy().xunbaoModel().secondsToNext() > 0)
            return;
        // Cancelled before asking, so that the request goes out once and the answer finds no
        // active countdown and can start the next.
        countdown_.cancel();
        connection().send(protocol::AskExploreCharges{});
    });
}

void TreasureHuntMediator::showResult(const TreasurehuntResultVo& outcome)
{
    if (!result_) {
        result_ = layers().getPopUiLayer().add<XunbaoResult>();
        // Subscribed only when the overlay is created; doing it for each outcome would run
        // onResultFinished several times per close.
        result_->on(events::CLOSE, *result_, [this] { onResultFinished(); });
    }
    result_->show(outcome);
    if (panel_)
        panel_->setIsCanTrig(false);
}

void TreasureHuntMediator::onResultFinished()
{
    if (!panel_)
        return;
    // Unlocked in manual play too, where no further exploration follows.
    panel_->setIsCanTrig(true);
    if (dataProxy().xunbaoModel().isInYijian)
        panel_->continueTrigYijian();
}

void TreasureHuntMediator::stopYijian()
{
    if (panel_)
        panel_->stopYijian();
}

} // namespace tessarune
