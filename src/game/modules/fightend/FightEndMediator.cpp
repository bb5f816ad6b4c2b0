/*
 * Stores the result and the way back as their notifications arrive, and joins them in a new panel
 * on SHOW_RESULT. continueHelper_ is never null: wherever it is taken or cleared, a blank helper
 * replaces it, so the handlers can call it unchecked.
 */
#include "game/modules/fightend/FightEndMediator.h"

#include "game/global/manager/LayerManager.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/fightend/Notifications.h"
#include "game/modules/fightend/view/ResultPanel.h"
#include "protocol/ClientToServerMsg.h"

#include <utility>

namespace tessarune {

void FightEndMediator::regInerestsHandlers()
{
    addHandler(fightend::SET_RESULT_DATA, [this](const FightResult& result) { result_ = result; });
    addHandler(fightend::SET_CONTINUE_CMD, [this](const ResultContinueHelper& helper) {
        continueHelper_ = std::make_shared<ResultContinueHelper>(helper);
    });
    addHandler(fightend::HIDE_BY_FIGHT_HANDLE, [this] {
        panel_.dispose();
        continueHelper_->hideByFight();
    });
    addHandler(fightend::SHOW_RESULT, [this] { showResult(); });
    addHandler(fightend::DISPOSE_RESULT, [this] { panel_.dispose(); });
    addHandler(fightend::HIDE_RESULT, [this] { panel_.dispose(); });
}

void FightEndMediator::onClearUi()
{
    panel_.dispose();
    // Drops the way back but keeps result_, which stays until the next SET_RESULT_DATA.
    continueHelper_ = std::make_shared<ResultContinueHelper>();
}

// A way back serves one result: a later battle that registers none, such as the beast's, must not reopen
// this one's launcher.
void FightEndMediator::showResult()
{
    panel_.dispose();
    const auto helper = std::exchange(continueHelper_, std::make_shared<ResultContinueHelper>());
    panel_ = layers().getTipsLayer().add<ResultPanel>(helper);
    panel_->setup(result_);
    // Asks the local helper, because the member already holds the blank one.
    if (helper->trigType == ResultContinueHelper::TRIG_INSTANCE)
        CommonUtil::simpleRequest(ClientToServerMsg::SEND_GUANKA_STAR_REQ);
}

} // namespace tessarune
