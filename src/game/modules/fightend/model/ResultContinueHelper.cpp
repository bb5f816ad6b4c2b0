/*
 * Moves the player between a battle and the screen that launched it, with trigType choosing which
 * notifications are sent. hideByFight takes the launcher's screen down; after the result, either
 * doContinue brings it back or doFailLink leaves without it. Both use goBackToScene, which ends
 * the fight, starts the chapter music if music is on and schedules the tips, the power change and
 * the waiting task. That delayed work reads the shared globals and not this object.
 */
#include "game/modules/fightend/model/ResultContinueHelper.h"

#include "game/global/common/Config.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/abyss/Notifications.h"
#include "game/modules/bath/Notifications.h"
#include "game/modules/challenge/Notifications.h"
#include "game/modules/fight/Notifications.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/fightend/Notifications.h"
#include "game/modules/fragment/Notifications.h"
#include "game/modules/guide/Notifications.h"
#include "game/modules/instance/Notifications.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/mainui/model/FunLevelUtil.h"
#include "game/modules/task/Notifications.h"
#include "game/modules/task/model/TaskModel.h"
#include "game/modules/task/model/TaskUtil.h"
#include "game/modules/worldboss/Notifications.h"
#include "platform/animation/Tween.h"

namespace tessarune {

namespace {

void closeBattle()
{
    sendNotification(fight::HIDE);
    sendNotification(fightend::DISPOSE_RESULT);
}

// goBackToScene only schedules its notices, so they come after the battle has been told to close
// and the launcher has been called.
void returnTo(const Notification<>& launcher)
{
    ResultContinueHelper::goBackToScene();
    closeBattle();
    sendNotification(launcher);
}

/// Only tasks of the finish types 1 to 3 are the client's to hand in, and one reported delivered meanwhile is
/// the server's already.
void submitWaitingTask()
{
    // Taking the id out first means it is tried once: a delivered task, one without a static row
    // or one of another finish type is dropped, not kept for the next battle. A row with subType1
    // 4, for example, sends nothing.
    const std::optional<int> taskId = std::exchange(globals().tempMemory.task_auto_sumbit, std::nullopt);
    if (!taskId)
        return;
    // A task that the model does not hold passes this test and is judged by its static row alone.
    if (const auto task = dataProxy().taskModel().getTask(*taskId);
        task && task->state == TaskUtil::STATE_DELIVERED)
        return;
    const StaticRow row = resources().findStaticData("task", *taskId);
    const int finishType = row ? row.integer("subType1") : 0;
    if (finishType >= 1 && finishType <= 3)
        sendNotification(task::SUBMIT_TASK, *taskId);
}

} // namespace

// Types without a case, such as TRIG_CHALLENGE, have nothing taken down here.
void ResultContinueHelper::hideByFight() const
{
    switch (trigType) {
    case TRIG_INSTANCE:
        return sendNotification(instance::HIDE_INSTANCE_PANEL, true);
    case TRIG_ABYSS:
        return sendNotification(abyss::HIDE);
    case TRIG_BATH:
        return sendNotification(bath::HIDE);
    case TRIG_WORLD_BOSS:
        return sendNotification(worldboss::HIDE_BOSS_PANEL);
    case TRIG_FRAGMENT:
        return sendNotification(fragment::HIDE);
    }
}

// The order of closing, showing and goBackToScene differs between launchers: a stage shows its
// panel before goBackToScene, the tower after it. The check at the end runs for every type, even
// where the case itself does nothing.
void ResultContinueHelper::doContinue()
{
    switch (trigType) {
    case TRIG_NONE:
        returnTo(mainui::BACK_TO_MAIN);
        break;
    case TRIG_INSTANCE:
        closeBattle();
        sendNotification(instance::SHOW_INSTANCE_PANEL);
        goBackToScene();
        break;
    case TRIG_CHALLENGE:
        closeBattle();
        goBackToScene();
        break;
    case TRIG_FAIRLAND:
    case TRIG_HOUGONG:
        break;
    case TRIG_ABYSS:
        closeBattle();
        goBackToScene();
        sendNotification(abyss::SHOW);
        break;
    case TRIG_BATH:
        returnTo(bath::RE_SHOW);
        break;
    case TRIG_WORLD_BOSS:
        returnTo(worldboss::SHOW_BOSS_PANEL);
        break;
    case TRIG_FRAGMENT:
        returnTo(fragment::SHOW);
        break;
    case TRIG_SPEICAL:
        goBackToScene();
        // The callback is taken out before it runs, so a second doContinue cannot run it again;
        // one that was not set is skipped.
        if (const auto call = std::exchange(speicalCall, nullptr))
            call();
        break;
    default:
        goBackToScene();
    }
    FunLevelUtil::checkBuffer();
}

// The arena and the daily tasks are told to hide whatever the launcher was; a world boss battle
// must also be left.
void ResultContinueHelper::doFailLink() const
{
    sendNotification(challenge::HIDE);
    closeBattle();
    sendNotification(task::HIDE_DAILY);
    if (trigType == TRIG_WORLD_BOSS)
        sendNotification(worldboss::LEAVE);
    goBackToScene();
}

void ResultContinueHelper::goBackToScene()
{
    fightConfig().endFight();
    if (config().musicIsOn)
        CommonUtil::playChapterMusic(globals().currentChapter, false, true);

    // The login owns the delayed calls, since the result screen that leads here is closed around
    // the same moment. The power change comes last, at 0.5 s.
    const Owner& login = globals().login();
    if (globals().tempMemory.fight_end_tip)
        delayCall(login, 0.2s, [] { ToolTip::ins().showBuffer(); });
    if (globals().tempMemory.powerUpdate) {
        delayCall(login, 0.5s, [] {
            // Cleared here and not when the call is scheduled, so the flag stays set through the
            // half second.
            globals().tempMemory.powerUpdate = false;
            sendNotification(mainui::POWER_SHOW_UPDATE, true);
        });
    }
    delayCall(login, 0.2s, [] {
        submitWaitingTask();
        sendNotification(guide::CHECK_HAS_GUIDE);
    });
}

// ResultPanel takes the old level for these types only; the others pass 0 to the win panel, which
// then shows no level-up mark.
bool ResultContinueHelper::savesLevels() const
{
    return trigType == TRIG_INSTANCE || trigType == TRIG_ABYSS || trigType == TRIG_WORLD_BOSS ||
           trigType == TRIG_FRAGMENT;
}

} // namespace tessarune
