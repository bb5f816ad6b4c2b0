/*
 * Draws the month card's tab in two states: unowned, with the price and the points held, and
 * owned, with the daily claim. The constructor builds the nodes once in the unowned layout, and
 * update() then sets texts and visibility from the recharge model. A tap goes to onButton(), which
 * reads the model afresh and sends either the purchase or the claim. Nothing here writes to the
 * model, so update() has to be called after it changes.
 */
#include "game/modules/recharge/view/MonthCardPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/recharge/view/WelfareWidgets.h"
#include "protocol/welfare.h"

namespace tessarune {

namespace {

using welfare::MIDDLE;

constexpr int PRICE_IN_POINTS = 30;
constexpr double PICTURE_TOP = -23;
constexpr double BUTTON_TOP = PICTURE_TOP + 416;
constexpr double WORDS_TOP = 336;
constexpr Size NOTE{240, 64};
constexpr Rgb NOTE_COLOR = 0xF3F487;

} // namespace

MonthCardPanel::MonthCardPanel()
{
    resources().hold(*this, "ui_fuli_4_monthcard");
    place<Icon>({0, PICTURE_TOP}, "bg_monthcard").centerX(MIDDLE);
    dailyGold_ = &place<Icon>({0, WORDS_TOP}, "zi_100yuanbao");
    price_ = &place<Icon>({0, WORDS_TOP}, "zi_30tianjifen");
    button_ = &welfare::addMainButton(*this, {MIDDLE, BUTTON_TOP}, "立即购买", [this] { onButton(); });

    const TextOptions noteLook{.color = NOTE_COLOR, .isFilter = true};
    note_ = &createTf(*this, {{button_->bounds().right(), BUTTON_TOP}, NOTE}, "今天已领取", noteLook);
    daysLeft_ = &createTf(*this, {0, WORDS_TOP, NOTE.width, dailyGold_->height()}, "", noteLook);
    layOut(false);
}

void MonthCardPanel::update()
{
    const RechargeModel& model = dataProxy().chargeModel();
    const bool owned = model.isHadBuyMonthCard;
    layOut(owned);
    button_->setText(owned ? "立即领取" : "立即购买");
    // Once the card is owned, button and note exclude each other: the button shows until today's
    // gold is taken, then the note replaces it.
    button_->setVisible(!owned || !model.isHadGetTodayFromJbp);
    note_->setText(owned ? "今日已经领取" : fmt::format("(拥有积分：{})", globals().jifen));
    note_->setVisible(!owned || model.isHadGetTodayFromJbp);
    daysLeft_->setText(fmt::format("还有{}天可以领取", model.jbpCanGetDayNum));
}

void MonthCardPanel::layOut(bool owned)
{
    price_->setVisible(!owned);
    daysLeft_->setVisible(owned);
    // Without the card, gold and price are centred as a pair: widths of 120 and 80 put the gold
    // 100 left of MIDDLE. With it, the gold alone is centred, so it starts 60 left.
    dailyGold_->setX(MIDDLE - (dailyGold_->width() + (owned ? 0 : price_->width())) / 2);
    price_->setX(dailyGold_->bounds().right());
    daysLeft_->setX(dailyGold_->bounds().right());
    note_->setX(owned ? MIDDLE - NOTE.width / 2 : button_->bounds().right());
}

void MonthCardPanel::onButton()
{
    const RechargeModel& model = dataProxy().chargeModel();
    if (!model.isHadBuyMonthCard) {
        if (globals().jifen < PRICE_IN_POINTS)
            return simpleTip("积分不足，充值送积分！");
        return connection().send(protocol::BuyMonthCard{});
    }
    // update() leaves the button visible when no days remain, so this case is reached by an
    // ordinary tap.
    if (model.jbpCanGetDayNum <= 0)
        return simpleTip("无法领取，已经领取结束");
    if (model.isHadGetTodayFromJbp)
        return simpleTip("月卡元宝，今日已经领取！");
    connection().send(protocol::TakeMonthCardGold{});
}

} // namespace tessarune
