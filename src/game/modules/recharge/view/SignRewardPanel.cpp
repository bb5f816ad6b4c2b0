/*
 * Builds the sign-in tab: one cell for each row of the model's reward table, stacked in a vertical
 * list. Constructing the panel creates the cells and fixes their rewards, while `update` later
 * reads each cell's state from the recharge model and hands it over. A claim goes out from the
 * cell itself, which notes its day in the model before sending the request.
 */
#include "game/modules/recharge/view/SignRewardPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/recharge/model/SignReward.h"
#include "game/modules/recharge/view/WelfareWidgets.h"
#include "game/modules/reward/view/RewardIcon.h"
#include "protocol/welfare.h"

namespace tessarune {

namespace {

constexpr Rect LIST{80, 50, 890, 424};
constexpr Size CELL{880, 156};
// Seven points more than a cell's height, which leaves a gap between neighbours.
constexpr double CELL_STEP = 163;
/// The middle of the first reward's picture.
constexpr Point FIRST_REWARD{134, 62};
constexpr double REWARD_STEP = 160;

} // namespace

// Must run before `updateState` or `btn`, as both dereference the `slot_` made here.
void SignRewardObjCell::initReward(const StaticRow& row)
{
    index = row.integer("qiandaoDay");
    add<ScaleIcon>("panel_text_di", CELL.width, CELL.height);
    createTf(*this, {22, 0, 35, CELL.height}, fmt::format("第{}天", index),
             {.size = 26, .color = welfare::CAPTION_COLOR});

    Point at = FIRST_REWARD;
    for (const RewardEntry& entry : signCellRewardsOf(row)) {
        // No plus goes before the first reward. The second reward sits at x = 134 + 160 = 294, so
        // its plus is centred at 214, halfway between the two.
        if (at != FIRST_REWARD) {
            Icon& plus = add<Icon>("plus_fuli");
            plus.setScale(0.5);
            plus.setAlpha(0.7);
            plus.centerAt({at.x - REWARD_STEP / 2, at.y});
        }
        place<LabelledReward>(at, entry, entry.shortLabel(), LabelledReward::Look{});
        at.x += REWARD_STEP;
    }
    slot_ = &place<ClaimSlot>({CELL.width - 100, CELL.height / 2}, 184, [this] { claim(); });
}

void SignRewardObjCell::updateState(int state)
{
    if (state == RechargeModel::SIGN_CLAIMABLE)
        slot_->showButton();
    else if (state == RechargeModel::SIGN_TAKEN)
        slot_->showText("已经领取");
    else
        slot_->showText(
            fmt::format("还差{}天可领取", std::int64_t{index} - dataProxy().chargeModel().hadSignNum));
}

SingleButton* SignRewardObjCell::btn() const
{
    return slot_->button();
}

void SignRewardObjCell::claim()
{
    dataProxy().chargeModel().signResponse = index;
    connection().send(protocol::ClaimSignReward{index});
}

SignRewardPanel::SignRewardPanel()
{
    createTf(*this, {LIST.x + 6, 14, 600, 32}, "每日登录即可领取(领取满30天自动重置)",
             {.hAlign = HAlign::Left});
    welfare::addSideTitle(*this, "登录奖励");

    auto& list = place<ScrollPanel>(LIST.origin(), ScrollPanel::VERTICAL_ONLY, LIST.width, LIST.height);
    for (const StaticRow& row : dataProxy().chargeModel().qianDaoRewardDataArr()) {
        // The child count is read before the new cell joins, so each cell lands 163 below the one
        // before it.
        cells_.push_back(&list.place<SignRewardObjCell>({0, CELL_STEP * list.childCount()}));
        cells_.back()->initReward(row);
    }
    // The target is looked up through a function because the first cell's button may not exist
    // yet.
    registerGuideTarget("BTN_GET_SIGN_REWARD", *this,
                        [this] { return cells_.empty() ? nullptr : cells_.front()->btn(); });
}

void SignRewardPanel::update()
{
    for (SignRewardObjCell* cell : cells_)
        cell->updateState(dataProxy().chargeModel().rewardSign.getOr(cell->index));
}

} // namespace tessarune
