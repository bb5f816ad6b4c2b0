/*
 * Connects the tavern's notifications to its panel and to the effects that announce new heroes. An
 * offer updates the panel if it is open and makes sure that a countdown runs; when the time is up,
 * the countdown stops itself and asks for a new offer, whose arrival starts it again.
 */
#include "game/modules/jiuguan/JiuguanMediator.h"

#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/utils/TimerCall.h"
#include "game/modules/jiuguan/Notifications.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/skill/Notifications.h"
#include "protocol/tavern.h"

namespace tessarune {

namespace {

/// Below this level every visit asks for a new offer.
constexpr int SETTLED_LEVEL = 10;

void askForAutomaticRefresh()
{
    connection().send(protocol::RefreshTavern{protocol::RefreshTavern::AUTOMATIC});
}

} // namespace

void JiuguanMediator::regInerestsHandlers()
{
    addHandler(jiuguan::SHOW_JIUGUAN, [this] { showJiuguan(); });
    addHandler(jiuguan::HIDE_JIUGUAN, [this] { zhaomuPanel_.close(); });
    addHandler(jiuguan::UPDATE_BY_REFRESH, [this] { onOffer(); });
    addHandler(roleinfo::MONEY_CHANGE, [this] { updateReputation(); });
    addHandler(skill::SKILL_REMOVE, [this] { updateReputation(); });

    addHandler(roleinfo::NEW_HERO_ADDED, [this](int modelId) {
        // While the effect is paused the hero is not announced, nor kept for later.
        if (!NewHeroEffect::isPause())
            newHeroEffect_.open().show(modelId);
    });
    addHandler(roleinfo::NEW_TEN_HERO,
               [this](const std::vector<int>& list) { newTenEffect_.open().show(list); });
    addHandler(jiuguan::CLOSE_HERO_ADD_EFFECT, [this] {
        // Without an open effect the hero's picture in the tavern is left alone.
        if (newHeroEffect_)
            closeNewHero();
    });
}

void JiuguanMediator::onClearUi()
{
    zhaomuPanel_.close();
    newHeroEffect_.close();
    newTenEffect_.close();
}

void JiuguanMediator::showJiuguan()
{
    // The refresh is asked for before the tavern's data below.
    if (globals().mainRoleLv() < SETTLED_LEVEL)
        askForAutomaticRefresh();
    sendNotification(mainui::HIDEMAINUILAYER);
    connection().send(protocol::AskTavern{});
    zhaomuPanel_.open();
}

void JiuguanMediator::onOffer()
{
    if (zhaomuPanel_) {
        zhaomuPanel_->updateHeros();
        zhaomuPanel_->updateTimer();
    }
    // It runs on while the tavern is closed, until the log-out.
    if (!countdown_.active())
        countdown_ = TimerCall::registerCall(globals().login(), [this] { refreshTime(); });
}

void JiuguanMediator::refreshTime()
{
    // The seconds are cut towards zero, so -500 ms still counts as 0 and the request goes out
    // about a second late.
    if (dataProxy().jiuguanModel().secondsLeft() >= 0)
        return;
    // Cancelled first, or the next ticks would ask again before the answer comes.
    countdown_.cancel();
    askForAutomaticRefresh();
}

void JiuguanMediator::updateReputation()
{
    if (zhaomuPanel_)
        zhaomuPanel_->updateReputation();
}

// Serves both the effect's own closing and `CLOSE_HERO_ADD_EFFECT`, so that either way the tavern
// drops its picture too.
void JiuguanMediator::closeNewHero()
{
    newHeroEffect_.close();
    if (zhaomuPanel_)
        zhaomuPanel_->disposeZhaoImage();
}

} // namespace tessarune
