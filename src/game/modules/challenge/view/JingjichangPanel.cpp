/*
 * Builds the arena screen once and later rewrites just the parts that follow the model. The build
 * methods keep pointers to the texts and containers, which are null until initUi() has run, so the
 * update methods must come after it. updateContent() covers the standing, the reward and the
 * reports, while updateCell() rebuilds the strip; both read ChallengeModel afresh.
 */
#include "game/modules/challenge/view/JingjichangPanel.h"

#include "game/global/Kit.h"
#include "game/global/ui/SceneWindow.h"
#include "game/modules/challenge/Notifications.h"
#include "game/modules/challenge/model/ChallengeModel.h"
#include "game/modules/challenge/view/JingjichangCell.h"
#include "game/modules/recharge/Notifications.h"

namespace tessarune {

namespace {

constexpr Rect WINDOW{14, 62, 1038, 488};
constexpr double STANDING_TOP = 75;
constexpr Rect STRIP{50, 116, 966, 297};
constexpr double CELL_LEFT = 18;
// Six cells fit the strip without scrolling: they start at 18, 176 and so on to 808, and the last,
// 152 wide, ends at 960 of 966.
constexpr double CELL_STEP = 158;
constexpr Rect REPORT_BOX{68, 416, 760, 124};
// With the container 12 below the top of the box, three lines start at 12, 48 and 84; the third,
// 32 high, ends at 116 of 124.
constexpr double REPORT_STEP = 36;
constexpr double REWARD_TOP = 558;
constexpr TextTiaoOptions VALUE{.fontsize = 22};
constexpr TextOptions LABEL{.hAlign = HAlign::Right, .isFilter = true};

void goToSalary()
{
    // Set before the salary opens, so that the way back from there leads to the arena.
    BasePanel::setCurrentGoto(challenge::SHOW);
    sendNotification(recharge::SHOW_SALARY_FROM_CHALLENGE);
}

} // namespace

void JingjichangPanel::initUi()
{
    resources().hold(*this, "ui_jingjichang");
    BasePanel::initUi();
    // The window goes in before the other parts, so that they are drawn over it.
    place<SceneWindow>(WINDOW.origin(), WINDOW.size(), 1);
    buildStanding();
    buildStrip();
    buildReports();
}

void JingjichangPanel::buildStanding()
{
    createTf(*this, {50, STANDING_TOP, 132, 34}, "我的排名：", LABEL);
    rank_ = &place<TextTiao>({184, STANDING_TOP}, 140, "1566", VALUE);
    countLabel_ = &createTf(*this, {620, STANDING_TOP, 248, 34}, "免费挑战次数：", LABEL);
    count_ = &place<TextTiao>({870, STANDING_TOP}, 140, "", VALUE);
    createTf(*this, {590, REWARD_TOP, 150, 34}, "我的奖励：", LABEL);
    reward_ =
        &place<TextTiao>({742, REWARD_TOP}, 306, "", TextTiaoOptions{.align = HAlign::Left, .fontsize = 22});
}

void JingjichangPanel::buildStrip()
{
    strip_ = &place<ScrollPanel>(STRIP.origin(), ScrollPanel::HORIZONTAL_ONLY, STRIP.width, STRIP.height);
    add<Icon>("arrow_normal").centerAt({STRIP.x - 15, STRIP.center().y});
    Icon& right = add<Icon>("arrow_normal");
    // One picture serves both ends of the strip, mirrored for the right.
    right.setScaleX(-1);
    right.centerAt({STRIP.right() + 15, STRIP.center().y});
}

void JingjichangPanel::buildReports()
{
    place<ScaleIcon>(REPORT_BOX.origin(), "panel_text_di", REPORT_BOX.width, REPORT_BOX.height);
    reports_ = &place(REPORT_BOX.origin() + Point(20, 12));
    // The y of 0 is replaced by centerY(), which lines the button up with the middle of the report
    // box.
    makePanelBtn(*this, {854, 0}, "领取俸禄", goToSalary).centerY(REPORT_BOX.center().y);
}

void JingjichangPanel::updateContent()
{
    const ChallengeModel& model = dataProxy().challengeModel();
    if (model.hasFreeFight()) {
        countLabel_->setText("今日免费挑战次数：");
        // Shows what is left, not what is used: 4 fights used give "11/15". The subtraction is
        // done in 64 bits, so no value of fightNum can overflow it.
        count_->setText(
            fmt::format("{}/{}", std::int64_t{model.fightMaxNum} - model.fightNum, model.fightMaxNum));
    } else {
        countLabel_->setText("挑战一次需要消耗：");
        count_->setText(std::to_string(model.needYb) + Lang::YUAN_BAO());
    }
    rank_->setText(std::to_string(model.currentRenk));

    const std::string reward = CommonUtil::getRankReward(model.rewardRank);
    // Used when the rank has no reward text: rank 0, where no salary is due, gets one message and
    // other ranks the other. If the language table lacks the message, the field is left empty.
    const char* fallback = model.rewardRank == 0 ? "21dian_fa_fang_reward" : "today_geted_21_refresh";
    reward_->setText(reward.empty() ? Lang::find(fallback).value_or("") : reward);
    updateFightReports();
}

void JingjichangPanel::updateFightReports()
{
    reports_->disposeChildren();
    for (const ChallengeReportVo& report : dataProxy().challengeModel().reports) {
        // The child count is read before the new line is added, so it serves as the row's index:
        // 0, 36, 72.
        createTf(*reports_, {0, REPORT_STEP * reports_->childCount(), 600, 32}, report.toString(),
                 {.hAlign = HAlign::Left, .vAlign = VAlign::Top});
    }
}

void JingjichangPanel::updateCell()
{
    strip_->disposeChildren();
    // As with the reports, the count of cells already placed gives the position. Each cell is new,
    // which suits update(), as that may run once per cell.
    for (const RankerVo& ranker : dataProxy().challengeModel().getRankerList())
        strip_->place<JingjichangCell>({CELL_LEFT + CELL_STEP * strip_->childCount(), 0}).update(ranker);
}

} // namespace tessarune
