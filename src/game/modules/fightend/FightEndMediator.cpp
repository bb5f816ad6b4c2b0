#include "game/modules/fightend/FightEndMediator.h"

#include "game/global/manager/LayerManager.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/fightend/Notifications.h"
#include "game/modules/fightend/view/ResultPanel.h"
#include "protocol/ClientToServerMsg.h"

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
    result_ = {};
    continueHelper_ = std::make_shared<ResultContinueHelper>();
}

void FightEndMediator::showResult()
{
    panel_.dispose();
    panel_ = layers().getTipsLayer().add<ResultPanel>(continueHelper_);
    panel_->setup(result_);
    if (continueHelper_->trigType == ResultContinueHelper::TRIG_INSTANCE)
        CommonUtil::simpleRequest(ClientToServerMsg::SEND_GUANKA_STAR_REQ);
}

} // namespace tessarune
