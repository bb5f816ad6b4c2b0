/*
 * Routes the escort notifications to the scene and the duel. Most handlers only refresh an open
 * panel from the model, which must therefore be up to date before a notification is sent. Two do
 * work without the panel: an arrival is still written to the chat and announced, and a rob's
 * result still plays its duel. The duel sits on the tips layer, outside the panel, so it has to be
 * disposed separately.
 */
#include "game/modules/yuepao/YuepaoMediator.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/chat/Notifications.h"
#include "game/modules/chat/model/ChatModel.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/mainui/command/NoticeCommand.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/yuepao/Notifications.h"
#include "game/modules/yuepao/model/YuePaoModel.h"
#include "game/modules/yuepao/view/EscortPanel.h"
#include "game/modules/yuepao/view/EscortStartPanel.h"
#include "game/modules/yuepao/view/RobFight.h"

namespace tessarune {

YuepaoMediator::YuepaoMediator()
    : BaseMediator("YuepaoMediator"), panel_([this] {
          // The duel is not a child of the panel, so it is taken down here before the player is
          // led on.
          duel_.dispose();
          BasePanel::sendCurrentGoto();
      })
{
}

void YuepaoMediator::regInerestsHandlers()
{
    addHandler(yuepao::SHOW, [this] {
        // The panel opens before the request goes out, since INFO_UPDATE is passed on only when
        // there is a panel to fill.
        panel_.open();
        connection().send(protocol::AskEscorts{});
    });
    addHandler(yuepao::HIDE, [this] { onClearUi(); });
    addHandler(yuepao::CHARM_UPATE, [this](int reward) { onCompleted(reward); });
    addHandler(yuepao::ROB_OTHER_RESULT_UPDATE, [this] { onRobResult(); });
    addHandler(yuepao::SHOW_ROB_FIGHT, [this](const DuelRequest& request) { showDuel(request); });
    addSceneHandlers();
}

void YuepaoMediator::addSceneHandlers()
{
    // Turns a method of the panel into a handler. The panel is looked up at each notification, not
    // at registration, so it may open and close in between.
    const auto tell = [this](void (EscortPanel::*update)()) {
        return [this, update] {
            if (panel_)
                ((*panel_).*update)();
        };
    };
    addHandler(yuepao::INFO_UPDATE, tell(&EscortPanel::reset));
    addHandler(yuepao::UPDATE_ROBED_RPT, tell(&EscortPanel::updateFightRpts));
    addHandler(roleinfo::MEILI_UPDATE, tell(&EscortPanel::updateReputation));
    addHandler(yuepao::ADD_YUEPAO_ER, [this](const std::shared_ptr<YuePaoGirlVo>& girl) {
        if (!panel_)
            return;
        panel_->update(girl);
        panel_->updateYuepaoNum();
        // The player's own escort is under way, so the panel for starting one is closed.
        if (girl->isSelf)
            panel_->closeStartPanel();
    });
    addHandler(yuepao::REMOVE_YUEPAO_ER, [this](const std::string& uuid) {
        if (panel_)
            panel_->removeGirl(uuid);
    });
    addHandler(yuepao::ROSE_UPDATE, [this] {
        if (!panel_)
            return;
        panel_->updateYuepaoNum();
        if (panel_->startPanel)
            panel_->startPanel->showHeadSelected(dataProxy().yuepaoModel().currentFlowerId);
    });
}

void YuepaoMediator::onClearUi()
{
    panel_.close();
    duel_.dispose();
}

void YuepaoMediator::onCompleted(int reward)
{
    if (panel_) {
        panel_->updateReputation();
        panel_->finish(reward);
    }
    const std::string text = fmt::format("您的护送已经完成，获得：声望×{}", reward);
    dataProxy().chatModel().addLine("EVENT", PlayerText("EVENT"), text, 0, ChatModel::CHANNEL_SYSTEM);
    sendNotification(chat::UPDATE_CHANNEL, ChatModel::CHANNEL_SYSTEM);
    NoticeCommand::eventMessageArr().emplace_back(text);
    NoticeCommand::announcePending();
}

void YuepaoMediator::onRobResult()
{
    const YuePaoModel& model = dataProxy().yuepaoModel();
    // Success is read from the reputation taken: 0 means that the rob failed.
    const bool won = model.currentRobedMeili > 0;
    if (panel_)
        panel_->updateDajieNum();
    showDuel({.result = won ? DuelRequest::WON : 0});
    // The figure, if it is still on the road, shares this record.
    if (won && model.currentRobTarget)
        ++model.currentRobTarget->robedNum;
}

void YuepaoMediator::showDuel(const DuelRequest& request)
{
    if (!dataProxy().mainRoleVo)
        return;
    // One duel at a time: a new request replaces the one still playing.
    duel_.dispose();
    duel_ = layers().getTipsLayer().add<RobFight>();
    duel_->on(events::COMPLETE, *duel_, [this] { duel_.dispose(); });
    duel_->show(request);
}

} // namespace tessarune
