#include "game/modules/guide/GuideMediator.h"

#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/BasePanel.h"
#include "game/modules/abyss/Notifications.h"
#include "game/modules/guide/Notifications.h"
#include "game/modules/guide/model/GuideModel.h"
#include "game/modules/guide/view/FairyGuide.h"
#include "game/modules/guide/view/FunOpenTipPanel.h"
#include "game/modules/instance/Notifications.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/mainui/model/FunLevelUtil.h"
#include "game/modules/mainui/model/FunManager.h"
#include "game/modules/treasurehunt/Notifications.h"
#include "protocol/guide.h"

namespace tessarune {

namespace {

/// Leads from the stage screen through the hub to the exploration.
constexpr int EXPLORATION_TUTORIAL = 2100;

} // namespace

void GuideMediator::regInerestsHandlers()
{
    addHandler(guide::SHOW_GUIDE, [this](int key, int taskId) { showGuide(key, taskId); });
    addHandler(guide::NEXT_GUIDE, [this] { helper_.nextPoint(); });
    addHandler(guide::CLEAR_GUIDE, [this] { clearGuide(); });
    addHandler(guide::RE_GUIDE_CURRENT, [this] { helper_.rePoint(); });
    addHandler(guide::FAIRY_GUIDE_BY_ID,
               [this](const auto& id, const auto& then) { showFairyLine(id, then); });
    addHandler(guide::SHOW_FUN_OPEN_BY_LVEVL, [this](const FunLevelEntry* entry) { showFunOpen(*entry); });
    addHandler(guide::OPEN_FUN, [](int id) { FunManager::getInstance().openFun(id, true); });
    addHandler(guide::SAVE_GUIDE, [](int id) { connection().send(protocol::SaveGuide{.guideId = id}); });
}

void GuideMediator::onClearUi()
{
    clearGuide();
    notice_.dispose();
}

void GuideMediator::showGuide(int key, int taskId)
{
    if (notice_)
        return;
    fairy_.dispose();
    // A notice can lead here in a login whose start check has never run.
    dataProxy().guideModel().initGuideListMap();
    helper_.currentTaskId = taskId;
    helper_.showKey(key);
}

void GuideMediator::clearGuide()
{
    helper_.clear();
    fairy_.dispose();
}

void GuideMediator::showFairyLine(const std::string& id, const std::function<void()>& callback)
{
    // Without its line the step shows nothing and waits, until the tutorial is cleared or started again.
    const StaticRow line = resources().getStaticData("xiaoxianzishuo", id);
    if (!line)
        return;

    fairy_.dispose();
    fairy_ = layers().getTipsLayer().add<FairyGuide>(line.text("content"));
    fairy_->on(events::CLOSE, *this, [this, callback] {
        fairy_.dispose();
        if (callback)
            callback();
    });
}

void GuideMediator::showFunOpen(const FunLevelEntry& entry)
{
    clearGuide();
    // A second notice is built over the first, and the one button then leads to the feature of the second.
    if (!notice_) {
        notice_ = layers().getTipsLayer().add<FunOpenTipPanel>();
        notice_->on(events::CLOSE, *this, [this] {
            const std::string_view cmd = notice_->cmd();
            notice_.dispose();
            leadTo(cmd);
        });
    }
    notice_->setup(entry);
}

void GuideMediator::leadTo(std::string_view cmd)
{
    if (cmd == treasurehunt::SHOW.name) {
        sendNotification(guide::SHOW_GUIDE, EXPLORATION_TUTORIAL, 0);
        return;
    }
    sendNotification(instance::HIDE_INSTANCE_PANEL, true);
    sendNotification(treasurehunt::HIDE);
    sendNotification(abyss::HIDE);
    BasePanel::setCurrentGoto(mainui::BACK_TO_MAIN);
    sendNotificationNamed(cmd);
}

} // namespace tessarune
