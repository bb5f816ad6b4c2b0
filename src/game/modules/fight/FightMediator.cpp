/*
 * Carries a battle through stages that each hand over to the next: readyFight draws the curtain,
 * fightHandler reads the report and decodes pictures, show loads them and fills the scene, start
 * plays the steps, and closeFight leads to the result. Delayed steps belong to battle_, so
 * resetting it cancels them when another battle begins or this one is disposed. The window and the
 * loaded pictures are carried over from battle to battle until dispose.
 */
#include "game/modules/fight/FightMediator.h"

#include "game/global/common/Constants.h"
#include "game/global/device/MobilePayUtil.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/modules/fight/Notifications.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/fight/view/FightSceneWindow.h"
#include "game/modules/fight/view/LandscapeScene.h"
#include "game/modules/fight/view/WaitingScreen.h"
#include "game/modules/fightend/Notifications.h"
#include "platform/animation/Tween.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr const char* UNUSED_IN_BATTLE[] = {"zhongzhanlibg", "huan_btn_light", "ui_panel",
                                            "level_up_new_fire", "level_up_new_zi"};
constexpr const char* REPLAY_ONLY[] = {
    "nuqi_effect",   "small_level_up",    "buff_light_plus", "buff_light_substract",
    "fight_loading", "fight_loading_end", "zi_number",       "beAttacked"};

void release(const auto& names)
{
    for (const auto& name : names)
        resources().disposeTexture(name);
}

WaitingScreen& curtain()
{
    return WaitingScreen::getInstance();
}

} // namespace

void FightMediator::regInerestsHandlers()
{
    addHandler(fight::SHOW, [this](const Json& report) {
        // Only a single report is kept, so REPLAY does not play one that came in a list.
        fightReport_ = report;
        readyFight(report, FightReport::hasBoss(report));
    });
    addHandler(fight::FIGHT_LIST_CONINUES,
               [this](const std::vector<Json>& reports) { fightContinues(reports); });
    addHandler(fight::DATA, [this](const std::string& bgName) { bgName_ = bgName; });
    addHandler(fight::HIDE, [this] { dispose(); });
    addHandler(fight::REPLAY, [this] {
        if (fightReport_)
            readyFight(*fightReport_, FightReport::hasBoss(*fightReport_));
    });
    addHandler(fight::CLEAR_REPORT, [this] { fightReport_.reset(); });
    addHandler(fight::FIGHT_SOUND_SWITCH, [this](bool isOn) {
        if (sceneWindow_)
            sceneWindow_->fightSoundSwitch(isOn);
    });
    addHandler(fightend::DISPOSE_FOR_END, [this] { disposeSomeForEnd(); });
}

void FightMediator::onClearUi()
{
    dispose();
    // Hiding a battle keeps its report for REPLAY; clearing the interface drops that too.
    fightReport_.reset();
}

void FightMediator::fightContinues(const std::vector<Json>& reports)
{
    // The first report is played, but a boss in any of them sets hasBoss_: with a boss only in the
    // third, the first already gets the boss music. An empty list starts nothing.
    if (!reports.empty())
        readyFight(reports.front(), std::ranges::any_of(reports, FightReport::hasBoss));
}

void FightMediator::readyFight(const Json& report, bool hasBoss)
{
    fightConfig().reportArrived();
    // A step still waiting from the last battle, such as the 0.4 second wait in closeFight, would
    // otherwise show its result over the new one.
    battle_.reset();
    if (sceneWindow_)
        sceneWindow_->halt();
    hasBoss_ = hasBoss;
    // The callback holds its own copy, so it does not depend on fightReport_, which a replay
    // passes in and CLEAR_REPORT may empty.
    curtain().showFightLoading([this, report] { fightHandler(report); });
    resources().playEffectSound(Constants::SOUND_FIGHT_BEGIN);
}

void FightMediator::fightHandler(const Json& json)
{
    // An open window means that the tool bar is hidden already; dispose brings it back.
    if (!sceneWindow_)
        MobilePayUtil::getInstance().setShowNdToolBar(false);
    FightReport report(json);
    // Sent before the check below, because a report without combatants skips the replay and goes
    // straight to the result.
    sendNotification(fightend::SET_RESULT_DATA, report.result);
    if (!report.initRoleArr) {
        curtain().disposeFightLoading();
        return closeFight();
    }
    // The battle's pictures are made once the curtain is black; their files are decoded while it darkens.
    std::set<std::string> ahead = assetsOf(report);
    // Kept out of assetsOf, and made separately in loadAssets, because names in assetMap_ are
    // disposed when no longer needed.
    ahead.insert("number_normal");
    resources().decodeAhead(ahead);
    curtain().switchFightLoading([this, report = std::move(report)] { show(report); });
}

// Needs a report with combatants, which fightHandler has checked. It compares with assetMap_ as
// the last battle left it, so loadAssets must call it before replacing that set.
std::set<std::string> FightMediator::assetsOf(const FightReport& report) const
{
    std::set<std::string> needed = report.assetMap();
    // A combatant's atlas that something else has loaded stays loaded after the battle: it is left out,
    // unless the last battle loaded it.
    for (const auto& role : *report.initRoleArr) {
        const std::string atlas = std::to_string(role->getAvatarId());
        if (resources().hasTextureAtlas(atlas) && !assetMap_.contains(atlas))
            needed.erase(atlas);
    }
    needed.insert({bgName_, "zi_number", "beAttacked", "ui_fight"});
    if (report.ahg || report.dhg)
        needed.insert("nvpu_jiaodi");
    return needed;
}

/// Frees what is no longer needed before making the rest; what both battles need stays loaded.
void FightMediator::loadAssets(const FightReport& report)
{
    std::set<std::string> needed = assetsOf(report);
    // If the last battle had a and b and this one needs b and c, this leaves a alone in the old
    // set; the exchange then stores b and c and releases a.
    std::erase_if(assetMap_, [&](const std::string& name) { return needed.contains(name); });
    release(std::exchange(assetMap_, needed));
    release(std::exchange(skillAvatarMap_, report.skillAvatarMap()));
    resources().makeTexture("number_normal");
    // Goes through the kept names too, since disposeSomeForEnd may have disposed some of them,
    // such as zi_number.
    for (const std::string& name : assetMap_)
        resources().makeTexture(name);
}

void FightMediator::show(const FightReport& report)
{
    release(UNUSED_IN_BATTLE);
    sendNotification(fightend::HIDE_BY_FIGHT_HANDLE);
    loadAssets(report);

    if (!sceneWindow_) {
        sceneWindow_ = layers().getPopUiLayer().add<FightSceneWindow>();
        // Subscribed only when the window is made. Doing so for each battle in a reused window
        // would run closeFight several times at the end.
        sceneWindow_->on(events::COMPLETE, *this, [this] { closeFight(); });
    }
    FightSceneWindow& scene = *sceneWindow_;
    scene.landScene().setup(scene, bgName_);
    // The field covers the whole screen, so a launcher that stays open beneath it need not be drawn.
    layers().getMainUiLayer().setVisible(false);
    scene.initHougong(report.ahg, report.dhg);
    scene.initScene(*report.initRoleArr);
    scene.playFightMusic(hasBoss_);
    scene.showRoundPanel();
    curtain().endBlack([this, steps = report.roundArray] { start(steps); });
}

void FightMediator::start(std::vector<FightActionVo> steps)
{
    // The window may have been disposed while the curtain was opening.
    if (!sceneWindow_)
        return;
    // The steps wait for the walk-in, but at least 0.9 seconds: a run of 0.5 waits 0.9, and one of
    // 1.4 waits 1.4.
    const Seconds walkIn = std::max<Seconds>(sceneWindow_->initRun(), 0.9s);
    delayCall(battle_, walkIn, [this, steps = std::move(steps)] {
        if (sceneWindow_)
            sceneWindow_->start(steps);
    });
}

void FightMediator::closeFight()
{
    // There is no window when a first report had no combatants; the result is still shown.
    if (sceneWindow_)
        sceneWindow_->endFightMusic();
    delayCall(battle_, 0.4s, [this] {
        disposeSomeForEnd();
        sendNotification(fightend::SHOW_RESULT);
    });
}

void FightMediator::disposeSomeForEnd()
{
    release(REPLAY_ONLY);
    // The names stay in the set, as this may run at the end of the battle and again from dispose,
    // which clears them afterwards.
    release(skillAvatarMap_);
}

void FightMediator::dispose()
{
    // Delayed steps go first, then the window, and only then the pictures it was showing.
    battle_.reset();
    curtain().disposeFightLoading();
    sceneWindow_.dispose();
    layers().getMainUiLayer().setVisible(true);
    release(std::exchange(assetMap_, {}));
    // Pictures of a battle disposed before it showed are not kept decoded.
    resources().decodeAhead({});
    disposeSomeForEnd();
    skillAvatarMap_.clear();
    // The shared shadow would keep the whole of its atlas in memory.
    FightConst::clearYingziList();
    MobilePayUtil::getInstance().setShowNdToolBar(true);
}

} // namespace tessarune
