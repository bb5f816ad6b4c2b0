/*
 * Ties the platform's activate, deactivate and exit events to what the game does about them.
 * mobileSet picks the handlers by device. On iOS, leaving schedules local reminders; returning
 * cancels them and, if the connection has gone, asks for a new login. On Android, leaving stops
 * display and sound and, while connected, starts a watch that restarts the game after too long an
 * absence; returning ends the watch and starts the display again. The reminder helpers read shared
 * game state on leaving, so their delays count from that moment.
 */
#include "game/global/device/ApplicantionSet.h"

#include "game/global/common/Config.h"
#include "game/global/common/Globals.h"
#include "game/global/device/MobilePayUtil.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/MobileUtil.h"
#include "game/modules/fight/Notifications.h"
#include "game/modules/init/command/ReStartGameCommand.h"
#include "game/modules/login/Notifications.h"
#include "game/modules/mainui/model/FunLevelUtil.h"
#include "game/modules/treasurehunt/model/TreasurehuntModel.h"
#include "platform/runtime/Runtime.h"

namespace tessarune {

namespace {

constexpr std::int64_t LONGEST_ABSENCE_MILLIS = 600'000;

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

/// The reminder counts up to this, although the stamina bar ends at `Constants::TI_LI_MAX`.
constexpr int FULL_STAMINA = 200;
constexpr int STAMINA_PER_RECOVERY = 5;
constexpr int STAMINA_RECOVERY_TIME = 30 * MINUTE;
constexpr int EXPLORATION_RECOVERY_TIME = 6 * MINUTE;
constexpr int WORLD_BOSS_HOURS[] = {13, 20};

void remind(const std::string& text, int delaySeconds)
{
    MobilePayUtil::getInstance().localPush(text, delaySeconds);
}

void remindOfStamina()
{
    const int stamina = globals().tili;
    if (stamina < 0 || stamina >= FULL_STAMINA)
        return;
    // Counts whole recoveries: a stamina of 150 lacks 50, which takes 10 recoveries of 1800
    // seconds, so the reminder is due after 18000 seconds, or five hours.
    const int recoveries = (FULL_STAMINA - stamina) / STAMINA_PER_RECOVERY;
    remind("您的体力已满，快回来一起玩耍吧", recoveries * STAMINA_RECOVERY_TIME);
}

void remindOfWorldBoss()
{
    if (!config().fun_on)
        return;
    const int now = runtime().clock().localTime().secondOfDay();
    for (const int hour : WORLD_BOSS_HOURS) {
        // An hour already reached today moves to tomorrow. At 14:00 the 13:00 fight gives -3600
        // and becomes 82800 seconds, while the 20:00 fight is 21600 seconds away.
        const int untilToday = hour * HOUR - now;
        remind("BOSS战开始了，大量奖励等你来拿啊", untilToday > 0 ? untilToday : untilToday + DAY);
    }
}

void remindOfExploration()
{
    if (!dataProxy().mainRoleVo || !FunLevelUtil::isFunOpen(FunLevelUtil::FUN_TAN_SUO, false))
        return;
    const int missing = TreasurehuntModel::NUM_MAX - dataProxy().xunbaoModel().currentNum;
    if (missing > 0)
        remind("探索次数已满，您又可以继续探索各种宝物了", missing * EXPLORATION_RECOVERY_TIME);
}

} // namespace

void ApplicantionSet::mobileSet()
{
    Runtime& device = runtime();
    device.host().keepAwake(true);

    if (MobileUtil::isIOS()) {
        device.on(Runtime::ACTIVATE, *this, onIosActivate);
        device.on(Runtime::DEACTIVATE, *this, scheduleReminders);
        device.on(Runtime::EXITING, *this, scheduleReminders);
    } else if (MobileUtil::isAndroid()) {
        device.on(Runtime::DEACTIVATE, *this, [this] { onAndroidDeactivate(); });
        device.on(Runtime::ACTIVATE, *this, [this] { onAndroidActivate(); });
    } else {
        trace("windows");
    }
}

void ApplicantionSet::onAndroidDeactivate()
{
    runtime().setDisplayRunning(false);
    CommonUtil::stopChapterMusic(false);
    sendNotification(fight::FIGHT_SOUND_SWITCH, false);
    if (connection().isConneted())
        watchAbsence();
}

void ApplicantionSet::onAndroidActivate()
{
    // Ends the count for this absence, so that several short ones cannot add up to a restart.
    absenceWatch_.cancel();
    runtime().setDisplayRunning(true);
    // The sound was stopped unconditionally, but it comes back only while isGaming holds.
    if (globals().isGaming) {
        CommonUtil::playChapterMusic(globals().currentChapter, true);
        sendNotification(fight::FIGHT_SOUND_SWITCH, true);
    }
}

void ApplicantionSet::watchAbsence()
{
    absenceWatch_.cancel();
    // The time of leaving is captured once, when the watch starts, and each tick measures from it.
    // The game therefore restarts on the first tick after more than ten minutes.
    absenceWatch_ = setInterval(*this, 1s, [this, leftAt = millis()] {
        if (millis() - leftAt > LONGEST_ABSENCE_MILLIS) {
            // Cancelled before the restart, so that no later tick asks for another one.
            absenceWatch_.cancel();
            ReStartGameCommand::getInstance().run();
        }
    });
}

void ApplicantionSet::onIosActivate()
{
    // Comes before the connection test, because the reminders must go even when the player returns
    // to a live connection.
    MobilePayUtil::getInstance().cancelAllLocalPush();
    if (connection().isConneted())
        return;
    trace("socket is discount");
    sendNotification(login::RE_LOGIN, true);
    globals().tili = Globals::UNKNOWN;
}

void ApplicantionSet::scheduleReminders()
{
    remind("你已经三天没有登录游戏了", 3 * DAY);
    remindOfStamina();
    remindOfWorldBoss();
    remindOfExploration();
}

} // namespace tessarune
