/*
 * Connects notifications to the panels for welfare, top-ups and the shop. Some handlers open a
 * panel, while others only refresh one that is already open, so news that arrives with a screen
 * closed waits in the models. Opening the welfare screen or the shop also sends requests to the
 * server. Two flows need no open screen: the daily sign-in and the countdown that asks for new
 * rare goods.
 */
#include "game/modules/recharge/RechargeMediator.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/challenge/Notifications.h"
#include "game/modules/general/Notifications.h"
#include "game/modules/jiuguan/view/NewHeroEffect.h"
#include "game/modules/recharge/Notifications.h"
#include "game/modules/recharge/model/QihuopuModel.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/recharge/view/LeijiRewardPanel.h"
#include "game/modules/recharge/view/MonthCardPanel.h"
#include "game/modules/recharge/view/SalaryRewardPanel.h"
#include "game/modules/recharge/view/SignRewardPanel.h"
#include "game/modules/recharge/view/WelfareTiliPanel.h"
#include "game/modules/reward/view/LevelUpAwardPanel.h"
#include "game/modules/roleinfo/Notifications.h"
#include "protocol/recharge.h"
#include "protocol/shop.h"
#include "protocol/welfare.h"

#include <algorithm>

namespace tessarune {

namespace {

/// Up to this level the player is signed in without being asked.
constexpr int LAST_UNASKED_LEVEL = 2;

void signIn()
{
    connection().send(protocol::SignIn{});
}

// The prompt has a single button, whose callback is signIn. The amounts are literal text, not read
// from a table.
void askToSignIn()
{
    const std::string text = "每日登录签到：\n点击确定，就可以获得\n" +
                             getFont("银两×100000", 24, "#00ff00") + "，" +
                             getFont("元宝×10", 24, "#ffff00") + "\n立即领取吧！";
    Comfir::ins().show(globals().login(), "xxsignReward", text, signIn, {.btnNum = 1});
}

void askForTimedRefresh()
{
    connection().send(protocol::RefreshRareGoods{protocol::RefreshRareGoods::TIMED});
}

} // namespace

void RechargeMediator::regInerestsHandlers()
{
    handleWelfare();
    handleStore();
    handleShop();
}

// Only panels are closed here; rareGoodsCountdown_ is left running.
void RechargeMediator::onClearUi()
{
    welfare_.close();
    shop_.close();
    store_.close();
    onlineReward_.close();
    soulResult_.close();
    buyResult_.close();
    signResult_.close();
}

// The pointer to member lets one function serve tabs of different types, as in
// welfareTab(&WelfarePanel::monthcard). The panel keeps ownership, so use the result at once and
// do not store it.
template <class Tab>
Tab* RechargeMediator::welfareTab(std::shared_ptr<Tab> WelfarePanel::*tab) const
{
    return welfare_ ? (*welfare_.*tab).get() : nullptr;
}

void RechargeMediator::handleWelfare()
{
    addHandler(recharge::SHOW, [this] {
        connection().send(protocol::AskSignIn{});
        // The second request follows 0.2 seconds later on a timer bound to the login rather than
        // to the screen, so closing the screen in between does not stop it.
        delayCall(globals().login(), 0.2s, [] { connection().send(protocol::AskTopUpTotal{}); });
        showWelfare(WelfarePanel::SIGN_IN);
    });
    addHandler(recharge::SHOW_MONTH_CARD, [this] { showWelfare(WelfarePanel::MONTH_CARD); });
    addHandler(recharge::SHOW_SALARY_FROM_CHALLENGE, [this] {
        sendNotification(challenge::HIDE);
        showWelfare(WelfarePanel::SALARY);
    });

    // The total and the claimed tiers come in separate messages, so the arrival of either one
    // redraws the tab.
    const auto resetTiers = [this] {
        if (auto* tab = welfareTab(&WelfarePanel::leijiRewardPanel))
            tab->resetReward();
    };
    addHandler(recharge::UPDATE_REBATE_VIEW, resetTiers);
    addHandler(recharge::RESET_LIJI_REWARD, resetTiers);
    addHandler(recharge::RESET_SIGN, [this] { onSignInfo(); });
    addHandler(recharge::RESET_JUBAOPENG, [this] {
        if (auto* tab = welfareTab(&WelfarePanel::monthcard))
            tab->update();
    });
    addHandler(recharge::UPDATE_LEVEL_AWARD, [this] {
        if (auto* tab = welfareTab(&WelfarePanel::levelupRewardPanel))
            tab->update();
    });
    addHandler(recharge::RESET_TILI_FREE_PANEL, [this] {
        // The tip belongs to the screen and the rest to the tab, so the tip has to change even
        // when the tab has not been built.
        if (welfare_)
            welfare_->updateTiliFreeBtnTip();
        if (auto* tab = welfareTab(&WelfarePanel::tiliPanel))
            tab->reset();
    });
    addHandler(challenge::UPDATE_CONTENT, [this] {
        if (auto* tab = welfareTab(&WelfarePanel::salaryPanel))
            tab->updateMyReward();
        if (welfare_)
            welfare_->updateSalaryTip();
    });

    addHandler(recharge::SHOW_OL_REWARD, [this] { onlineReward_.open(); });
    addHandler(recharge::UPDATE_OL_REWARD, [this] {
        if (onlineReward_)
            onlineReward_->olReward().resetReward();
    });
}

void RechargeMediator::handleStore()
{
    const auto show = [this] { store_.open().reset(); };
    addHandler(recharge::SHOW_RECHARGE, show);
    addHandler(recharge::SHOW_CHARGE_BY_SUB, show);
    addHandler(roleinfo::JIFEN_CHANGE, [this] {
        if (store_)
            store_->updateJifen();
        if (shop_)
            shop_->updateJifen();
    });
}

void RechargeMediator::handleShop()
{
    addHandler(recharge::SHOW_SHOP, [this] { showShop(); });
    addHandler(roleinfo::MONEY_CHANGE, [this] {
        if (shop_) {
            shop_->updateYuanbao();
            shop_->updateJifen();
        }
    });
    addHandler(recharge::UPDATE_SHOP, [this] {
        if (shop_)
            shop_->updateItems();
    });
    addHandler(recharge::RESET_QIHUOPU, [this] {
        if (shop_)
            shop_->resetQihuopuItems();
        // Also runs with the shop closed. A countdown that ended by asking for a refresh is
        // started again here when the new offers arrive.
        watchRareGoods();
    });

    addHandler(recharge::SHOP_ITEM_BUY_RESULT, [this](const std::string& uid) { showBought(uid); });
    addHandler(recharge::QIHUOPU_BUY_RESULT, [this](int id) {
        // An id that the model does not know opens nothing.
        if (const auto item = dataProxy().qihuopuModel().getItemVo(id))
            buyResult_.open().setupByQihuo(*item);
    });
    addHandler(recharge::SHOW_SOUL_RESULT, [this](const std::vector<DrawnSouls>& souls) {
        // The entries are worked out before the overlay is opened, so a result without any never
        // shows an empty overlay.
        if (const auto entries = DrawSoulResult::entriesOf(souls); !entries.empty())
            soulResult_.open().setup(entries);
    });
    // A draw of ten that is refused has no result to lift its pause.
    addHandler(general::REQUEST_REFUSED, [this] {
        // The handler is not told which request was refused; an open shop is its only condition
        // for lifting the pause.
        if (shop_)
            NewHeroEffect::setIsPause(false);
    });
}

// The month card and salary tips are set from what the models already hold. The stamina tip is not
// set here: it follows with RESET_TILI_FREE_PANEL, once TiliFreeCommand has stored the state.
void RechargeMediator::showWelfare(WelfarePanel::Tab tab)
{
    WelfarePanel& panel = welfare_.open();
    panel.updateMonthCardTip();
    panel.updateSalaryTip();
    connection().send(protocol::AskFreeStamina{});
    panel.select(tab);
}

void RechargeMediator::onSignInfo()
{
    // At level 1 or 2 the sign-in is sent at once and the method returns, so the screen is
    // refreshed only by the next sign-in news. From level 3 the prompt is shown and the refresh
    // below still runs.
    if (!dataProxy().chargeModel().isSignedTody) {
        if (globals().mainRoleLv() <= LAST_UNASKED_LEVEL)
            return signIn();
        askToSignIn();
    }
    if (auto* tab = welfareTab(&WelfarePanel::loginReward))
        tab->update();
    if (welfare_)
        welfare_->updateSignTip();
    showSignReward();
}

void RechargeMediator::showSignReward()
{
    RechargeModel& model = dataProxy().chargeModel();
    // The response is taken out of the model, so it can open the overlay only once; later sign-in
    // news finds it empty. It is used up even when the day turns out not to be marked as taken.
    const std::optional<int> day = std::exchange(model.signResponse, std::nullopt);
    if (!day || model.rewardSign.getValue(*day) != RechargeModel::SIGN_TAKEN)
        return;
    if (const StaticRow row = resources().getStaticData("qiandaoAwards").findWhere({{"qiandaoDay", *day}}))
        signResult_.open().setup(row);
}

void RechargeMediator::showShop()
{
    // The shop is opened before the requests go out, because the handlers that receive new offers
    // refresh only an open shop.
    shop_.open();
    askForTimedRefresh();
    connection().send(protocol::AskRareGoods{});
}

void RechargeMediator::showBought(const std::string& uid)
{
    const std::vector<ShopItemVo>& offers = dataProxy().chargeModel().shopItemArr;
    // The bought offer is looked up in the current sale by its uid. If the list no longer has it,
    // no overlay opens.
    if (const auto offer = std::ranges::find(offers, uid, &ShopItemVo::uid); offer != offers.end())
        buyResult_.open().setup(*offer);
}

// It runs on with the shop closed, until the log-out.
void RechargeMediator::watchRareGoods()
{
    // Rare goods can arrive many times in a session. Without this check each arrival would start
    // another timer.
    if (rareGoodsCountdown_.active())
        return;
    rareGoodsCountdown_ = TimerCall::registerCall(globals().login(), [this] {
        // Exactly 0 still waits; only a negative value triggers the request.
        if (dataProxy().qihuopuModel().secondsLeft() < 0) {
            // Cancelled before asking, or each further tick would ask again until the new offers
            // came.
            rareGoodsCountdown_.cancel();
            askForTimedRefresh();
        }
    });
}

} // namespace tessarune
