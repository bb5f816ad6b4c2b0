/*
 * Draws one bounty order as a card: stars, description, rewards and either a button or the name of
 * the player who has taken it. The constructor lays out the fixed parts once, and `update` fills
 * them again for each order it is given. It stores `order_` first, because `showStars`,
 * `showOwnership` and the button read it from there. The button takes an order on offer and leads
 * to the task once the order is the player's.
 */
#include "game/modules/task/view/BountyCell.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/instance/model/GuanKaModel.h"
#include "game/modules/task/model/TaskUtil.h"
#include "protocol/tasks.h"

namespace tessarune {

namespace {

/// Five cards fill the row, as their pitch leaves 22 points between them.
constexpr double WIDTH = 180;
constexpr Point STARS{WIDTH / 2, 76};
constexpr double STAR_STEP = 27;
constexpr Rect DESCRIPTION{(WIDTH - 140) / 2, 120, 140, 150};
// The column starts at 90 - 72 = 18 from the card's left edge.
constexpr Point REWARDS{WIDTH / 2 - 72, 231};
constexpr double REWARD_STEP = 36;
constexpr Rect REWARD_ICON{0, 0, 48, 34};
constexpr double BUTTON_TOP = 352;
constexpr Point TAKEN_MARK{WIDTH / 2, 350};
/// One line across the card and into the gaps beside it, which a long name shrinks.
constexpr Rect OWNER{-4, 378, WIDTH + 8, 30};

/// Null unless the order is to win a stage that the stage model knows.
std::shared_ptr<GuankaVo> stageOf(const BountyVo& order)
{
    if (order.finishType != TaskUtil::FINISH_TYPE_FUBEN)
        return nullptr;
    return dataProxy().guankaModel().getGuanKaVoById(order.finishVars[1]);
}

std::string descriptionOf(const BountyVo& order)
{
    // A stage order whose stage the model does not know falls through to the description from the
    // table.
    if (const auto stage = stageOf(order)) {
        return "章节" + dataProxy().guankaModel().getChapterNameMap().getOr(stage->chapter()) + "，关卡" +
               getFont(stage->getGuankaName(), 22, "#00ff00");
    }
    if (order.finishType == TaskUtil::FINISH_TYPE_RECRUIT)
        return "前往" + getFont("竞技场", 22, "#00ff00") + "挑战一名其他玩家";
    return order.desc;
}

} // namespace

void RewardPanel::update(const TaskRewards& rewards)
{
    // `update` runs again on the same panel, so the former rows must go first; they would also
    // push the new ones down through `childCount`.
    disposeChildren();
    for (const auto& [key, amount] : rewards) {
        if (amount == 0)
            continue;
        // Counts rows placed, not rewards, so a skipped 0 leaves no gap: amounts 100, 0 and 5 give
        // rows at 0 and 36.
        Node& row = place({0, REWARD_STEP * childCount()});
        row.add<Icon>(TaskUtil::getRewardIcon(key)).fitInto(REWARD_ICON);
        createTf(row, {REWARD_ICON.right() + 6, 0, 92, REWARD_ICON.height}, std::to_string(amount),
                 {.color = GameDefaultTheme::YELLOW_NORMAL, .hAlign = HAlign::Left});
    }
}

BountyCell::BountyCell()
{
    background_ = &add<Icon>("bounty_cell_di_2");
    title_ = &createTf(*this, {0, 20, WIDTH, 36}, "挑战", {.size = 26, .isFilter = true});
    stars_ = &place(STARS);
    description_ = &createTf(*this, DESCRIPTION, {}, {.hAlign = HAlign::Left, .vAlign = VAlign::Top});
    rewards_ = &place<RewardPanel>(REWARDS);

    button_ = &makePanelBtn(*this, {0, BUTTON_TOP}, "接令", [this] { onButton(); });
    button_->setFontSize(22);
    button_->centerX(WIDTH / 2);

    // Groups the mark and the owner's name, so that one call shows or hides both.
    taken_ = &add();
    taken_->add<Icon>("icon_yijie").centerAt(TAKEN_MARK);
    owner_ = &createTf(*taken_, OWNER, {}, {.isFilter = true});
    owner_->setWordWrap(false);
    taken_->setVisible(false);
}

void BountyCell::update(const std::shared_ptr<BountyVo>& order)
{
    // With null the card keeps showing its previous order.
    if (!order)
        return;
    order_ = order;
    background_->reset(order->isMyself ? "bounty_cell_di_1" : "bounty_cell_di_2");
    title_->setColor(GameDefaultTheme::SKILL_QUAILTY_COLOR2(order->quality));
    showStars();
    description_->setText(descriptionOf(*order));
    rewards_->update(order->reward);
    showOwnership();
}

void BountyCell::showStars()
{
    stars_->disposeChildren();
    const int count = order_->quality;
    for (int index = 0; index < count; ++index) {
        Icon& star = stars_->add<Icon>("star_small");
        star.setScale(0.9);
        // Centres the row on `STARS`: three stars stand at -27, 0 and 27, two at -13.5 and 13.5.
        // Dividing by 2.0 keeps the half that an integer division would lose.
        star.centerAt({STAR_STEP * (index - (count - 1) / 2.0), 0});
    }
}

void BountyCell::showOwnership()
{
    const bool onOffer = order_->state == TaskUtil::STATE_UNACCEPT;
    // In other states the button and the mark stay as they were.
    if (!onOffer && order_->state != TaskUtil::STATE_UNCOMPLETE)
        return;
    // Three cases follow: on offer shows the button to accept, the player's own shows the button
    // to go and do it, and another's hides the button and shows who has it.
    const bool isAnothers = !onOffer && !order_->isMyself;
    button_->setVisible(!isAnothers);
    button_->setText(onOffer ? "接令" : "去做任务");
    button_->setFontColor(onOffer ? WHITE : GameDefaultTheme::YELLOW_NORMAL);
    taken_->setVisible(isAnothers);
    owner_->setText(CommonUtil::GET_ROLE_NAME_STR(order_->ownName, order_->ownLv) + "正在做这个任务");
}

void BountyCell::onButton()
{
    // Another player's order has this state too, but `showOwnership` hides the button for it.
    if (order_->state == TaskUtil::STATE_UNCOMPLETE)
        return TaskUtil::doBounty(*order_);
    if (order_->state != TaskUtil::STATE_UNACCEPT)
        return;
    // Negative stars mark a stage that is not open yet, and the order is refused here without
    // asking the server. An order without a known stage passes this check.
    if (const auto stage = stageOf(*order_); stage && stage->stars < 0)
        return simpleTip("此关卡您还未开启，无法接此任务");
    // Only asks; state and owner change when the server's messages reach `BountyCommand`.
    connection().send(protocol::AcceptBounty{order_->uid});
}

} // namespace tessarune
