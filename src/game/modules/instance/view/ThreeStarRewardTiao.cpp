/*
 * Runs the reward tile on a `GuankaVo` of its own that stands for a chapter, not a stage. `reset`
 * points it at a chapter, `updateBtnState` chooses between button, progress and "已领取", and a tap
 * leads through `onButton` to `claim`. Reward states go by the raw chapter, star counts by
 * `chapter()` with `isElite`.
 */
#include "game/modules/instance/view/ThreeStarRewardTiao.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/instance/model/GuanKaModel.h"
#include "protocol/stages.h"

namespace tessarune {

ThreeStarRewardTiao::ThreeStarRewardTiao() : GuankaTiao("btn_get_gk")
{
    guankaVo = std::make_shared<GuankaVo>();
    guankaVo->isSpecialForReward = true;

    tfName->setFontSize(28);
    tfName->setLeading(-6);
    tfName->setColor(GameDefaultTheme::YELLOW_NORMAL);
    tfName->setText("全三星通关奖励");
    btnTip_ = &createTf(*this, {0, btn->y() + 30, di->width(), 30}, {}, {.isFilter = true});
}

void ThreeStarRewardTiao::reset(const std::shared_ptr<GuankaVo>& vo)
{
    // Copies the values instead of keeping `vo`, so the tile's own object retains its
    // `isSpecialForReward` mark.
    guankaVo->setChapter(vo->getRealChpaterValue());
    guankaVo->isElite = vo->isElite;
    di->reset(vo->isElite ? "guanka_di_3" : "guanka_di_1");
    updateBtnState();
}

void ThreeStarRewardTiao::updateBtnState()
{
    const GuanKaModel& model = dataProxy().guankaModel();
    const bool claimed =
        model.getStarRewardState(guankaVo->getRealChpaterValue()) != GuanKaModel::REWARD_UNCLAIMED;
    const int perfect = model.getChapterThreeStarNum(guankaVo->chapter(), guankaVo->isElite);
    const auto all = std::ssize(model.getChapterAllFuben(guankaVo->chapter(), guankaVo->isElite));
    // With 7 of 10 stages perfect the tile reads "7/10"; at 10 of 10 the button replaces the text
    // until the reward is claimed.
    const bool claimable = !claimed && perfect >= all;

    btn->setVisible(claimable);
    setLit(claimable);
    btnTip_->setVisible(!claimable);
    btnTip_->setText(claimed ? "已领取" : fmt::format("{}/{}", perfect, all));
}

void ThreeStarRewardTiao::onButton()
{
    if (!dataProxy().guankaModel().canGetStarReward(guankaVo->chapter(), guankaVo->isElite))
        return simpleTip("本章节还没有全三星过关，无法领取");
    claim(guankaVo->getRealChpaterValue(), 0.4s);
}

void ThreeStarRewardTiao::claim(int rawChapter, Seconds delay)
{
    GuanKaModel& model = dataProxy().guankaModel();
    // Notes the chapter and its state as they stand before the request goes out.
    model.currentReqRewardChapterId = rawChapter;
    model.currentReqChapterRewardState = model.getStarRewardState(rawChapter);
    connection().send(protocol::ClaimStarReward{rawChapter});
    // The delayed call is tied to the login and not to a tile, as `claim` is static.
    delayCall(globals().login(), delay, [] { connection().send(protocol::AskStarRewards{}); });
}

} // namespace tessarune
