/*
 * Gives each message type its own small handler and leaves the choice between them to dispatch.
 * The handlers for welfare and top-up state write to the recharge model first and notify
 * afterwards, because these notifications carry no data and listeners read the model. The purchase
 * handlers pass prices, ids and codes to the device's store instead, and a few messages lead only
 * to a tip or a trace.
 */
#include "game/modules/recharge/command/RechargeCommand.h"

#include "game/global/Kit.h"
#include "game/global/device/MobilePayUtil.h"
#include "game/modules/recharge/Notifications.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "platform/runtime/Trace.h"
#include "protocol/recharge.h"
#include "protocol/welfare.h"

namespace tessarune {

namespace {

RechargeModel& model()
{
    return dataProxy().chargeModel();
}

MobilePayUtil& store()
{
    return MobilePayUtil::getInstance();
}

void onOnlineReward(const protocol::NextOnlineReward& message)
{
    // Cleared first, so a reward id of 0 leaves no reward. The two time fields then keep their old
    // values and mean nothing, so look at onLineReward before using them.
    model().onLineReward = {};
    if (message.rewardId != 0) {
        model().onLineReward = resources().getStaticData("onlineAwards", message.rewardId);
        model().olNextRewardTime = message.seconds;
        model().olReciveTimer = millis();
    }
    sendNotification(recharge::UPDATE_OL_REWARD);
}

void onMonthCard(const protocol::MonthCardInfo& message)
{
    model().isHadBuyMonthCard = message.owned;
    model().jbpCanGetDayNum = message.daysLeft;
    // The message tells what is still untaken and the model what has been taken, so the sense is
    // turned round: 0 becomes true, 1 becomes false.
    model().isHadGetTodayFromJbp = message.untakenToday == 0;
    sendNotification(recharge::RESET_JUBAOPENG);
}

void onSignInfo(const protocol::SignInfo& message)
{
    model().hadSignNum = message.daysSigned;
    model().isSignedTody = message.unsignedToday == 0;
    // The map is not cleared, so days that the message leaves out keep their earlier state.
    for (const protocol::SignInfo::Day& entry : message.days)
        model().rewardSign.put(entry.day, entry.state);
    // Sent last, as the mediator reads isSignedTody at once and may sign the player in on the
    // strength of it.
    sendNotification(recharge::RESET_SIGN);
}

void onTotal(const protocol::TopUpTotal& message)
{
    model().totalCharge = message.gold;
    sendNotification(recharge::UPDATE_REBATE_VIEW);
}

// The ranking itself is not stored; its arrival only refreshes the rebate view.
void onRanking(const protocol::TopUpRanking&)
{
    sendNotification(recharge::UPDATE_REBATE_VIEW);
}

void onClaimedTiers(const protocol::ClaimedTopUpTiers& message)
{
    model().resetAccumulate(message.tiers);
    sendNotification(recharge::RESET_LIJI_REWARD);
}

void onRebate(const protocol::RebateReceived& message)
{
    simpleTip(Lang::GET() + getFont(fmt::format("{}：{}", Lang::YUAN_BAO(), message.gold), 22, "#ffcc00"));
}

void onMoxiaoqian(const protocol::MoxiaoqianReceived& message)
{
    trace("获得魔小倩：{}", message.amount);
}

void onFirstTopUp(const protocol::FirstTopUpHero& message)
{
    // The row is used only as a check: a model missing from the table gives no tip.
    if (resources().findStaticData("heros", message.modelId))
        simpleTip("成功获得首次充值奖励");
}

void onPrices(const protocol::StorePrices& message)
{
    std::vector<StorePrice> prices;
    for (const protocol::StorePrices::Entry& product : message.products)
        prices.push_back({product.key, product.price});
    store().setProductIAP(std::move(prices));
}

void onTransaction(const protocol::TransactionDone& message)
{
    store().finishTransaction(message.transactionId);
}

void onApplePurchase(const protocol::ApplePurchaseValid& message)
{
    store().finishTransaction(message.transactionId);
}

// Closed by item id, unlike the two handlers above, which finish a transaction by its own id.
void onGooglePurchase(const protocol::GooglePurchaseValid& message)
{
    store().closeGoogleBuy(message.itemId);
}

void onCarrierCodes(const protocol::CarrierCodes& message)
{
    // Codes are matched to keys by position, so this order must follow the message's: code 0 goes
    // to CMCC_MAD and code 4 to WIIPAY_KEY_1. The message must hold at least nine codes.
    static constexpr std::array KEYS{
        Constants::CMCC_MAD,     Constants::CMCC_6,       Constants::CMCC_12,
        Constants::CMCC_30,      Constants::WIIPAY_KEY_1, Constants::WIIPAY_KEY_2,
        Constants::WIIPAY_KEY_3, Constants::WIIPAY_KEY_4, Constants::WIIPAY_KEY_5};
    globals().cmccParchaseInfo.clear();
    for (std::size_t index = 0; index < KEYS.size(); ++index)
        globals().cmccParchaseInfo.put(KEYS[index], message.codes.at(index));
    // Runs once the new codes are in place, not between the clearing and the refilling.
    store().checkNdSuspendOrder();
}

void onOrdersChecked(const protocol::CarrierOrdersChecked&)
{
    store().checkNdSuspendOrder();
}

} // namespace

void RechargeCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onOnlineReward, onMonthCard, onSignInfo, onTotal, onRanking, onClaimedTiers, onRebate,
             onMoxiaoqian, onFirstTopUp, onPrices, onTransaction, onApplePurchase, onGooglePurchase,
             onCarrierCodes, onOrdersChecked);
}

} // namespace tessarune
