/*
 * Links the notifications of the world boss module to its two screens, one for the boss and one
 * for the fight over boxes. Entering checks the player's level, asks the server for the move to
 * the map, opens the screen and changes the music; leave() sends the player home again. News from
 * the model reaches a screen only while it is open, and a screen opened later is filled from the
 * model or from what is kept here. The log of the box fight is such a case: it lives in the
 * mediator and outlasts the screen until the interface is cleared.
 */
#include "game/modules/worldboss/WorldBossMediator.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/fight/model/FightConst.h"
#include "game/modules/worldboss/Notifications.h"
#include "game/modules/worldboss/model/WorldBossModel.h"
#include "game/modules/worldboss/view/WorldBossBoxScreen.h"
#include "game/modules/worldboss/view/WorldBossScreen.h"

namespace tessarune {

namespace {

constexpr int OPENING_LEVEL = 20;
constexpr char TOO_LOW_FOR_BOSS[] = "20级以后，才能进入世界BOSS战";
constexpr char TOO_LOW_FOR_BOXES[] = "20级以后，才能进行宝箱争夺";
constexpr int MAP_CHAPTER = 7;
constexpr int HOME_CHAPTER = 0;
constexpr std::size_t LOG_LINES = 30;

/// False, after showing `refusal`, when the player's level is too low.
bool enterMap(std::string_view refusal)
{
    // Level 20 itself is enough: 19 is refused and 20 goes on.
    if (globals().mainRoleLv() < OPENING_LEVEL) {
        simpleTip(refusal);
        return false;
    }
    // The request is sent without waiting for an answer, so true means that the move was asked
    // for, not that the player has arrived.
    connection().send(protocol::TransferToMap{protocol::TransferToMap::BOSS_MAP});
    return true;
}

void playChapter(int chapter)
{
    // The chapter is recorded as well as played, so the shared value is 7 after entering and 0
    // after leaving.
    globals().currentChapter = chapter;
    CommonUtil::playChapterMusic(chapter, true, true);
}

} // namespace

WorldBossMediator::WorldBossMediator()
    : BaseMediator("WorldBossMediator"), bossScreen_([this] { leave(); }),
      boxFightScreen_([this] { leave(); })
{
}

void WorldBossMediator::regInerestsHandlers()
{
    addBossHandlers();
    addBoxHandlers();
    addHandler(worldboss::ENTER_TO_MOYU, [] { enterMap(TOO_LOW_FOR_BOSS); });
    addHandler(worldboss::LEAVE, [this] { leave(); });
    // Either screen may be closed when the countdown changes, so each is tested by itself.
    addHandler(worldboss::REVIVE_SECOND_UPDATE, [this] {
        if (bossScreen_)
            bossScreen_->updateFightCD();
        if (boxFightScreen_)
            boxFightScreen_->updateFightCD();
    });
}

void WorldBossMediator::addBossHandlers()
{
    // Builds a handler from a member function of the boss screen. Whether the screen is open is
    // tested at every notification and not at registration, so one handler serves each later
    // opening.
    const auto tell = [this](void (WorldBossScreen::*update)()) {
        return [this, update] {
            if (bossScreen_)
                ((*bossScreen_).*update)();
        };
    };
    addHandler(worldboss::ENTER_INTO, [this] {
        // A refused player gets only the tip: no screen opens and the music stays.
        if (!enterMap(TOO_LOW_FOR_BOSS))
            return;
        showBossScreen();
        playChapter(MAP_CHAPTER);
    });
    // Unlike ENTER_INTO, this checks no level, asks for no move and leaves the music alone; it
    // only brings the screen back.
    addHandler(worldboss::SHOW_BOSS_PANEL, [this] { showBossScreen(); });
    addHandler(worldboss::HIDE_BOSS_PANEL, [this] { bossScreen_.close(); });
    addHandler(worldboss::WORLD_BOSS_ENTRY_UPDATE, tell(&WorldBossScreen::updateStateCdTf));
    addHandler(worldboss::WORLD_MONSTER_UPDATE, tell(&WorldBossScreen::updateMonsters));
    addHandler(worldboss::BOSS_HURT_BANG_UPD, tell(&WorldBossScreen::updaeHurtBang));
}

void WorldBossMediator::addBoxHandlers()
{
    addHandler(worldboss::GOTO_BOX_FIGHT, [this] {
        if (!enterMap(TOO_LOW_FOR_BOXES))
            return;
        showBoxScreen();
        playChapter(MAP_CHAPTER);
    });
    addHandler(worldboss::SCENE_BOX_UPDATE, [this] {
        if (boxFightScreen_)
            boxFightScreen_->updateBox();
    });
    addHandler(worldboss::SCENE_GATHER_UPDATE, [this](const std::vector<GatherEntry>& arr) {
        if (boxFightScreen_)
            boxFightScreen_->updateGatherInfo(arr);
    });
    addHandler(worldboss::REFRESH_GATHER_NAME, [this] {
        if (boxFightScreen_)
            boxFightScreen_->refreshGatherName();
    });
    addHandler(worldboss::BOX_FIGHT_LOG_UPD, [this](const std::string& line) { addLogLine(line); });
}

void WorldBossMediator::onClearUi()
{
    bossScreen_.close();
    boxFightScreen_.close();
    // The log would otherwise outlive the interface and show up in the next box screen.
    boxLogs_.clear();
}

void WorldBossMediator::showBossScreen()
{
    WorldBossScreen& screen = bossScreen_.open();
    // In any other phase the screen stays as it was opened. An idle boss means there is no battle
    // to join, so the revive part is hidden and a dialog leads the player out.
    if (dataProxy().worldBossModel().state != protocol::BossPhase::IDLE)
        return;
    screen.hideRevive();
    Comfir::ins().show(screen, "bossHide", "本次世界BOSS战结束了",
                       [this] {
                           // Automatic fighting is switched off before leave() closes the screen.
                           FightConst::setAutoFightBoss(false);
                           leave();
                       },
                       {.btnNum = 1});
}

void WorldBossMediator::showBoxScreen()
{
    WorldBossBoxScreen& screen = boxFightScreen_.open();
    screen.updateBox();
    // Lines may have come in while the screen was closed, so a newly opened one gets the whole log
    // at once.
    screen.fightLogUpdate(boxLogs_);
}

void WorldBossMediator::leave()
{
    bossScreen_.close();
    connection().send(protocol::TransferToMap{protocol::TransferToMap::HOME_MAP});
    // The music of the map is stopped before that of the home chapter is asked for.
    CommonUtil::stopChapterMusic();
    playChapter(HOME_CHAPTER);
}

void WorldBossMediator::addLogLine(const std::string& line)
{
    // The newest line stands first, so a 31st line pushes the oldest one off the end.
    boxLogs_.insert(boxLogs_.begin(), line);
    if (boxLogs_.size() > LOG_LINES)
        boxLogs_.pop_back();
    // The line is kept above even when no screen is open to show it.
    if (boxFightScreen_)
        boxFightScreen_->fightLogUpdate(boxLogs_);
}

} // namespace tessarune
