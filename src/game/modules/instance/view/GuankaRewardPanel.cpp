/*
 * Shows the detail of a tapped tile on one of two pages, of which just one is visible at a time.
 * The constructor builds both pages once, and each call of `show` fills the one that the stage
 * object asks for. The object shown is kept, because the strip compares it with the tapped tile
 * and the sweep button acts on it.
 */
#include "game/modules/instance/view/GuankaRewardPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/instance/model/GuankaVo.h"
#include "game/modules/instance/view/GuankaRewardIconTiao.h"
#include "game/modules/instance/view/GuankaTiao.h"
#include "game/modules/instance/view/ThreeStarRewardShow.h"
#include "game/modules/roleinfo/Notifications.h"
#include "protocol/stages.h"

namespace tessarune {

namespace {

constexpr Size PANEL{526, 452};
constexpr double MARGIN = 34;
constexpr double SECOND_COLUMN = 272;
constexpr double DROP_GAP = 22;
constexpr int MAX_SWEEPS = 5;

} // namespace

GuankaRewardPanel::GuankaRewardPanel()
{
    add<ScaleIcon>("guanka_cell_di", PANEL.width, PANEL.height);
    buildStageMode();
    threeStarReward_ = &add<ThreeStarRewardShow>(PANEL.width);
}

void GuankaRewardPanel::buildStageMode()
{
    // All the stage fields hang from this one node, so a single switch hides them together.
    stageMode_ = &add();
    Node& page = *stageMode_;
    const auto label = [&page](double x, double y, const char* text) {
        createTf(page, {x, y, 120, 34}, text,
                 {.color = GameDefaultTheme::COLOR_GRADE, .hAlign = HAlign::Left});
    };

    label(MARGIN, 46, "消耗体力：");
    tfTili_ = &page.place<TextTiao>({MARGIN + 116, 46}, 104);
    label(SECOND_COLUMN, 46, "挑战次数：");
    tfFightNum_ = &page.place<TextTiao>({SECOND_COLUMN + 116, 46}, 104);

    label(MARGIN, 126, "固定奖励：");
    tfExp_ = &page.place<TextTiao>({MARGIN, 168}, 220);
    tfSliver_ = &page.place<TextTiao>({SECOND_COLUMN, 168}, 220);

    label(MARGIN, 248, "随机掉落：");
    iconTiao_ = &page.place<GuankaRewardIconTiao>({MARGIN, 292}, DROP_GAP);
    btnWipe_ = &makePanelBtn(page, {348, 308}, "扫荡5次", [this] { sweep(); });
}

void GuankaRewardPanel::show(const std::shared_ptr<GuankaVo>& vo)
{
    guankaVo_ = vo;
    stageMode_->setVisible(!vo->isSpecialForReward);
    threeStarReward_->setVisible(vo->isSpecialForReward);
    // The raw chapter is passed on because it tells the two kinds apart: elite chapter 2 is 1002
    // here. The stage fields keep their old texts, hidden with their page.
    if (vo->isSpecialForReward)
        return threeStarReward_->show(vo->getRealChpaterValue());

    tfTili_->setText(std::to_string(vo->stamina));
    tfFightNum_->setText(fmt::format("{}/{}", vo->fightNum(), vo->fightMax));
    tfExp_->setText(fmt::format("经验×{}", vo->rewardVo.exp));
    tfSliver_->setText(fmt::format("银两×{}", vo->rewardVo.sliver));
    iconTiao_->reset(vo->rewardVo);
    // Sweeping is offered only for a stage that has at least one star.
    btnWipe_->setVisible(vo->isPassed());
}

// The smallest of the three bounds wins: with 23 stamina, a cost of 6 and 4 fights left it is
// min(5, 3, 4) = 3. The test of the cost also prevents a division by zero.
int GuankaRewardPanel::sweepCount(int stamina, int cost, int fightsLeft)
{
    // A stage that costs no stamina pays for no fight here; the server answers such a request.
    return std::min({MAX_SWEEPS, cost > 0 ? stamina / cost : 0, fightsLeft});
}

void GuankaRewardPanel::sweep()
{
    // Past this check there is stamina for one fight and at least one fight left, so a stage with
    // a positive cost gets a count of 1 or more. The check itself tells the player why a sweep is
    // refused.
    if (!guankaVo_ || !GuankaTiao::checkCanFight(*guankaVo_))
        return;
    const int fightsLeft = guankaVo_->fightMax - guankaVo_->fightNum();
    // This goes out ahead of the request, so that it comes before any change the server's answer
    // brings.
    sendNotification(roleinfo::SAVE_OLD_EXP);
    connection().send(
        protocol::SweepStage{guankaVo_->id, sweepCount(globals().tili, guankaVo_->stamina, fightsLeft)});
}

} // namespace tessarune
