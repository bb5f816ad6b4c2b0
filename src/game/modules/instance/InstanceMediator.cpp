/*
 * Drives the stage screen through three panel holders and a few marks in the stage model. launch
 * records what the battle may change and then sends the request; when the server's reward states
 * come in, onRewardStates reads those marks and shows a claimed reward or asks whether to claim
 * one. If the screen is closed at that moment, the mark goes back into the model, and show, which
 * asks the server for the states again, gives it another chance.
 */
#include "game/modules/instance/InstanceMediator.h"

#include "game/global/Kit.h"
#include "game/global/manager/LazyLoadingView.h"
#include "game/global/manager/WaitingManager.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/fight/Notifications.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/fightend/Notifications.h"
#include "game/modules/fightend/model/ResultContinueHelper.h"
#include "game/modules/instance/Notifications.h"
#include "game/modules/instance/model/GuanKaModel.h"
#include "game/modules/instance/view/GuankaPanel.h"
#include "game/modules/instance/view/GuankaTiaoPanel.h"
#include "game/modules/instance/view/GuankaWipePanel.h"
#include "game/modules/instance/view/ThreeStarRewardResult.h"
#include "game/modules/instance/view/ThreeStarRewardTiao.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "protocol/stages.h"

namespace tessarune {

namespace {

// Both are passed to changeMusic as chapters, so they also end up in globals().currentChapter.
constexpr int HUB_MUSIC = 1;
constexpr int STAGE_MUSIC = 7;
constexpr char STAR_REWARD_KEY[] = "starreward";

void changeMusic(int chapter, bool freeTheOld)
{
    // The stop names no chapter, so it comes before currentChapter is overwritten.
    CommonUtil::stopChapterMusic(freeTheOld);
    globals().currentChapter = chapter;
    CommonUtil::playChapterMusic(chapter, true, true);
}

} // namespace

InstanceMediator::InstanceMediator() : BaseMediator("InstanceMediator."), panel_([this] { leave(); }) {}

void InstanceMediator::regInerestsHandlers()
{
    addHandler(instance::SHOW_INSTANCE_PANEL, [this] { show(); });
    addHandler(instance::HIDE_INSTANCE_PANEL, [this](bool isDispose) { hide(isDispose); });
    addHandler(instance::HIDE_PANEL_BY_FIGHT, [this](bool isDispose) { hide(isDispose); });
    addHandler(instance::INDICATE_FUBEN_ICON, [this](int stageId) {
        // show must come first: indicate works on the open panel.
        show();
        panel_->indicate(stageId);
    });
    addHandler(instance::REDAY_TO_FIGHT, [this](int stageId) { launch(stageId); });
    addHandler(instance::WAPE_INSTANCE, [this](const std::vector<Json>& results) { showSweep(results); });
    addHandler(instance::UPDATE_THREESTAR_REWARD_STATE, [this] { onRewardStates(); });
    addHandler(instance::UPDATE_STAR_NUM, [this] {
        if (panel_)
            panel_->resetCurrentChapterTiaos();
    });
    addHandler(mainui::TILI_SHOW_UPDATE, [this] {
        if (panel_)
            panel_->updateTili();
    });
}

void InstanceMediator::onClearUi()
{
    hide(true);
    rewardResult_.close();
    GuankaPanel::setIsCurrentElite(false);
    // Tested before the cancel below, because the cancelled timer was what would have hidden the
    // loading text.
    if (sweeping_.active())
        waiting().hideLazyLoading();
    sweeping_.cancel();
}

void InstanceMediator::show()
{
    sendNotification(mainui::HIDEMAINUILAYER);
    panel_.open();
    // The answer arrives later and leads to onRewardStates, where a reward question put off
    // earlier is raised.
    connection().send(protocol::AskStarRewards{});
    changeMusic(STAGE_MUSIC, false);
}

void InstanceMediator::hide(bool isDispose)
{
    if (isDispose) {
        for (const char* atlas :
             {"equipItem", "icon_item", "icon_hun", "card_mingge", "ui_guanka", "head_icons"})
            resources().removeTextureAtlas(atlas);
    }
    // A reward question left standing would follow the player to the next screen: it is asked again when
    // the stage screen opens.
    if (panel_ && offeredStage_ != 0 && Comfir::ins().isAsking(STAR_REWARD_KEY)) {
        // Putting the stage back into the model is what lets the next reward states raise the
        // question again. It has to happen before offeredStage_ is reset below.
        Comfir::ins().dispose();
        dataProxy().guankaModel().fightGkForReward = offeredStage_;
    }
    offeredStage_ = 0;
    panel_.close();
    wipePanel_.close();
}

void InstanceMediator::leave()
{
    hide(true);
    BasePanel::sendCurrentGoto();
    changeMusic(HUB_MUSIC, true);
}

// An unknown stage is ignored, and so is a second launch while the first still waits to send its
// request. The chapter is marked for a reward offer only if its reward is unclaimed and it is not
// yet perfect, so replaying a stage of a perfect chapter does not raise the question.
void InstanceMediator::launch(int stageId)
{
    GuanKaModel& model = dataProxy().guankaModel();
    const auto stage = model.getGuanKaVoById(stageId);
    if (!stage || launching_.active())
        return;

    fightConfig().beginFight();
    sendNotification(fight::DATA, stage->bg);
    ResultContinueHelper helper(ResultContinueHelper::TRIG_INSTANCE);
    // The stories are handed on only while the stage is unpassed, so a replay goes without them.
    if (!stage->isPassed()) {
        helper.winStory = stage->winStory;
        helper.failStory = stage->failStory;
    }
    helper.trigInstanceId = stageId;
    helper.trigInstanceChapter = stage->chapter();
    sendNotification(fightend::SET_CONTINUE_CMD, helper);
    sendNotification(roleinfo::SAVE_OLD_EXP);

    // Should this battle make the chapter perfect, its reward is offered afterwards.
    if (model.getStarRewardState(stage->getRealChpaterValue()) == GuanKaModel::REWARD_UNCLAIMED &&
        !model.canGetStarReward(stage->chapter(), stage->isElite))
        model.fightGkForReward = stageId;
    // Keeps the stars held before the battle, since the server's next star report overwrites them
    // in the stage itself.
    dataProxy().model<LastStageFight>() = {stageId, stage->stars};

    launching_ =
        delayCall(globals().login(), 0.1s, [stageId] { connection().send(protocol::FightStage{stageId}); });
}

void InstanceMediator::showSweep(const std::vector<Json>& results)
{
    sweepResults_ = results;
    LazyLoadingView::getInstance().show(true);
    waiting().showLazyText("挂机中...");
    // The panel reads sweepResults_ when the timer fires, so results that arrive during that
    // second are the ones shown.
    sweeping_ = delayCall(globals().login(), 1s, [this] {
        waiting().hideLazyLoading();
        wipePanel_.openOn(layers().getTipsLayer()).setup(sweepResults_);
    });
}

void InstanceMediator::onRewardStates()
{
    if (panel_)
        panel_->tiaoPanel->updateThreeStarTiao();

    GuanKaModel& model = dataProxy().guankaModel();
    // The marks are cleared as they are read, so a later report cannot show the same reward or ask
    // the same question twice.
    const int claimed = std::exchange(model.currentReqRewardChapterId, 0);
    const int stateBefore = std::exchange(model.currentReqChapterRewardState, GuanKaModel::NO_CLAIM);
    const auto fought = model.getGuanKaVoById(std::exchange(model.fightGkForReward, 0));

    // The reward is shown only when the state has really moved from unclaimed to claimed. If
    // chapter 5 was requested and the server still reports it unclaimed, nothing opens.
    if (claimed > 0 && stateBefore == GuanKaModel::REWARD_UNCLAIMED &&
        model.getStarRewardState(claimed) == GuanKaModel::REWARD_CLAIMED)
        showReward(claimed);
    // Checked afresh, because the mark was set before the battle: the chapter must by now be
    // perfect and its reward still unclaimed.
    const bool isOffered =
        fought && model.canGetStarReward(fought->chapter(), fought->isElite) &&
        model.getStarRewardState(fought->getRealChpaterValue()) == GuanKaModel::REWARD_UNCLAIMED;
    if (!isOffered)
        return;
    // The question belongs on the stage screen. A feature notice may have led elsewhere before the states
    // came: then it waits for the screen's next opening.
    if (panel_)
        offerReward(*fought);
    else
        model.fightGkForReward = fought->id;
}

// A chapter without a reward row opens nothing.
void InstanceMediator::showReward(int rawChapter)
{
    if (const StaticRow reward = GuanKaModel::getChapterThreeStarReward(rawChapter)) {
        ThreeStarRewardResult& result = rewardResult_.open();
        result.chapter = rawChapter;
        result.setup(reward);
    }
}

void InstanceMediator::offerReward(const GuankaVo& stage)
{
    const std::string text =
        getFont("完美过关奖励", 36, "#ffff00") + "<br>本章节所有关卡都以三星过关<br>现在就领取奖励吗？";
    offeredStage_ = stage.id;
    // The chapter is copied into the callback, as the answer comes after this call has returned
    // and the stage reference may be gone.
    Comfir::ins().show(*this, STAR_REWARD_KEY, HtmlTool::getFormat(text, 10),
                       [this, rawChapter = stage.getRealChpaterValue()] {
                           // Reset first, so that closing the screen afterwards does not put an
                           // answered question back into the model.
                           offeredStage_ = 0;
                           ThreeStarRewardTiao::claim(rawChapter, 0.5s);
                       },
                       {.btnNum = 1, .showClose = false});
}

} // namespace tessarune
