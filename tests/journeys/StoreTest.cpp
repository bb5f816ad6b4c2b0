#include "game/global/device/MobilePayUtil.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/jiuguan/view/NewHeroEffect.h"
#include "game/modules/recharge/model/QihuopuModel.h"
#include "protocol/counters.h"
#include "protocol/general.h"
#include "protocol/recharge.h"
#include "protocol/shop.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"
#include "tools/drive/Screen.h"

namespace tessarune {
namespace {

using server::Currency;
using server::Turn;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::UnorderedElementsAre;

// Purchases, finishes and closings share one list, so a single ElementsAre proves their order
// across methods as well as the absence of extra calls. The test keeps its own shared_ptr and can
// read the list after handing the store over.
struct RecordingStore : DeviceServices {
    void purchase(const std::string& key) override { calls.push_back("purchase " + key); }
    void finishTransaction(const std::string& id) override { calls.push_back("finish " + id); }
    void closeGoogleBuy(const std::string& id) override { calls.push_back("close " + id); }
    // The serial is not known to a test beforehand, so it is kept apart from the comparable text.
    // Index i in serials matches the i-th order, not the i-th entry of calls, once other calls are
    // mixed in.
    void purchaseNd(const std::string& serial, const std::string& key, const std::string&,
                    const std::string&) override
    {
        calls.push_back("order " + key);
        serials.push_back(serial);
    }

    std::vector<std::string> calls;
    std::vector<std::string> serials;
};

class StoreJourney : public Journey {
protected:
    StoreJourney() { enter(RealmKind::Veteran); }

    // Waits for the first tab's picture before tapping another one, so that the tap cannot come
    // before the shop is open. Without a tab the shop stays on the hero draws.
    void openShop(std::string_view tab = {})
    {
        tap("button_shop");
        sees("pullbg");
        if (!tab.empty())
            tap(tab);
    }

    void setPurse(Currency currency, int amount)
    {
        arrange([=](Turn& turn) { turn.player[currency] = amount; });
    }
};

TEST_F(StoreJourney, ATopUpGoesToTheDevicesStoreAndIsConfirmedByTheServer)
{
    const auto store = std::make_shared<RecordingStore>();
    MobilePayUtil::getInstance().setServices(store);
    tap("button_chong");
    sees("花费:6");
    EXPECT_EQ(countOf("购买"), 6u);
    EXPECT_EQ(countOf("quan_jifen"), 5u);
    EXPECT_EQ(sent<protocol::CheckCarrierOrders>().size(), 1u);
    shot("store");

    // Taken before the tap, so the measured time can only be longer than the client's own wait.
    // With a wait of 8000 ms and 50 ms spent on the tap, the result is 8050, inside the 500 ms of
    // slack allowed below.
    const std::int64_t askedBy = millis();
    // The key carries ten times the price: 30 becomes gold300, as 128 becomes gold1280 in the 91
    // edition's test.
    tapBeside("购买", "花费:30");
    sees("正在请求购买中，请耐心等待");
    EXPECT_TRUE(MobilePayUtil::getInstance().isPurchasePending());
    // Each of the three confirmations must reach the store once: the first two finish a
    // transaction, the Google one closes a purchase.
    recv(protocol::ApplePurchaseValid{.transactionId = "a1"});
    recv(protocol::TransactionDone{"a2"});
    recv(protocol::GooglePurchaseValid{.itemId = "g1"});
    setPurse(Currency::Points, 3010);
    sees("3010");
    recv(protocol::FirstTopUpHero{1010});
    sees("成功获得首次充值奖励");
    EXPECT_THAT(store->calls,
                ElementsAre("purchase tessarune.vok.gold300", "finish a1", "finish a2", "close g1"));

    // The confirmations above do not end the pending state early; it runs its full eight seconds.
    // The 10s is only the limit for giving up.
    waitUntil([] { return !MobilePayUtil::getInstance().isPurchasePending(); }, 10s);
    // The tap takes a few frames.
    EXPECT_GE(millis() - askedBy, 8000);
    EXPECT_LT(millis() - askedBy, 8500);

    tap("buttonBack");
    doesNotSee("box_chongzhi");
}

TEST_F(StoreJourney, TheTopUpStripShowsFourWholeCardsBeforeItIsScrolled)
{
    tap("button_chong");
    sees("花费:6");
    std::size_t shown = 0;
    // Each label is clipped to its window. An empty intersection means scrolled out of sight, and
    // anything else has to be a whole label.
    for (const drive::Item& label : drive::Screen().named("购买")) {
        const Rect seen = label.bounds.intersection(label.window);
        // One unit of tolerance absorbs rounding: a label 40 wide passes with more than 39
        // showing. Height is tested too, so a card cut from above or below also fails.
        const bool isWhole = seen.width > label.bounds.width - 1 && seen.height > label.bounds.height - 1;
        EXPECT_TRUE(seen.empty() || isWhole) << "a card at x " << label.bounds.x << " is cut";
        shown += seen.empty() ? 0 : 1;
    }
    EXPECT_EQ(shown, 4u);
}

TEST_F(StoreJourney, TheEditionsProductsAreListedByPriceInTheirOwnCurrencies)
{
    const auto product = [](std::string edition, std::string rmb, std::string price, std::string currency) {
        return Product{.appname = edition,
                       .rmb = rmb,
                       .item = "3",
                       .value = "60",
                       .os = "i",
                       .icon = "chongzhi_pack_1",
                       .price = price,
                       .priceLocale = currency};
    };
    // Given out of order on purpose. By rmb the three vok products run 6, 30, 150, whereas sorting
    // as text would put 150 first. The other edition's product must be dropped, an unknown
    // currency falls back to ￥, and a product without a local price shows its rmb.
    MobilePayUtil::getInstance().setNdProducts({product("vok", "150", "", ""), product("other", "1", "", ""),
                                                product("vok", "6", "0.99", "USD"),
                                                product("vok", "30", "5", "XXX")});
    tap("button_chong");
    EXPECT_LT(boundsOf("$0.99").x, boundsOf("￥5").x);
    EXPECT_LT(boundsOf("￥5").x, boundsOf("花费:150").x);
    EXPECT_EQ(countOf("购买"), 3u);
}

class PhoneStoreJourney : public Journey {
protected:
    PhoneStoreJourney() : Journey(onAPhone()) { enter(RealmKind::Veteran); }

    // Static because it runs before the base class is constructed, when no member of the object
    // may be used yet.
    static drive::DriverOptions onAPhone()
    {
        drive::DriverOptions options;
        options.client.device = DeviceKind::Ios;
        return options;
    }
};

TEST_F(PhoneStoreJourney, The91EditionReportsEachOrderOnceWhenTheStoreOpensAgain)
{
    const auto store = std::make_shared<RecordingStore>();
    MobilePayUtil& pay = MobilePayUtil::getInstance();
    pay.setServices(store);
    pay.setAppInfo(0, "", "druf", MobilePayUtil::PLAT_ND);
    pay.initNdSdk();
    // The first code, mad, is what each order report must carry beside its serial.
    recv(protocol::CarrierCodes{{"mad", "6", "12", "30", "w1", "w2", "w3", "w4", "w5"}});

    tap("button_chong");
    tapBeside("购买", "花费:30");
    // A second order goes out straight after the first: this edition shows no waiting notice and
    // does not block further purchases.
    tapBeside("购买", "花费:128");
    shot("store_91");
    EXPECT_THAT(store->calls, ElementsAre("order tessarune.druf.gold300", "order tessarune.druf.gold1280"));
    EXPECT_FALSE(isShown("正在请求购买中"));
    EXPECT_TRUE(sent<protocol::ReportNdOrder>().empty());

    // The first return to the store reports both orders and the second must add nothing. Were the
    // orders kept, four reports would be found instead of two.
    for (int visit = 0; visit < 2; ++visit) {
        tap("buttonBack");
        tap("button_chong");
    }
    EXPECT_THAT(
        sent<protocol::ReportNdOrder>(),
        UnorderedElementsAre(FieldsAre("mad", store->serials.at(0)), FieldsAre("mad", store->serials.at(1))));
}

TEST_F(StoreJourney, DrawingOneHeroAndTen)
{
    // Exactly the price of one draw plus a draw of ten, so the purse ends at 0 and the last
    // attempt is refused by the client without a third request.
    setPurse(Currency::Gold, 4400);
    openShop();
    sees("获得10个西周武将");
    // The tabs, the bars and the frame, the dark backing with its arrows, and the first camp's two offers.
    EXPECT_THAT(picturesOfScreenWith("pullbg"),
                testing::UnorderedElementsAre("panel_base_di", "zi_shangcheng", "buttonBack", "chat_tab_1",
                                              "chat_tab_2", "panel_text_di", "item_yuanbao", "panel_box",
                                              "panel_heidi", "mian_arrow_big", "pullbg", "camp_xizhou",
                                              "npc0054", "npc0052", "pullbg2", "pingji", "btnpull"));
    shot("shop_draws");

    tap("BTN_DRAW_HERO");
    tap("确定");
    // Swipes to the next camp, whose draw is then sent as camp 2. The wait lets the strip come to
    // rest before anything on it is tapped.
    drag({800, 250}, {250, 250});
    wait(1s);
    tapBeside("btnpull", "获得10个殷商武将");
    EXPECT_EQ(lastSent<protocol::DrawHero>().camp, 2);
    tap("确定");
    // The first HeroesDrawn is already the one with ten, so the single draw before it is not
    // answered with this message.
    EXPECT_EQ(received<protocol::HeroesDrawn>().at(0).modelIds.size(), 10u);
    EXPECT_FALSE(NewHeroEffect::isPause());
    EXPECT_EQ(player()[Currency::Gold], 0);

    tapBeside("btnpull", "获得一个殷商武将");
    sees("元宝不足！");
    EXPECT_EQ(sent<protocol::DrawHero>().size(), 2u);
}

TEST_F(StoreJourney, ARefusedDrawOfTenDoesNotSilenceLaterHeroes)
{
    openShop();
    // The client is left believing in gold that is gone.
    const auto purse = received<protocol::Currencies>().back();
    // The order matters: the old balance is replayed last, so the client overestimates its gold
    // and sends the request. The other way round it would know of the 400.
    setPurse(Currency::Gold, 400);
    recv(purse);

    tapBeside("btnpull", "获得10个西周武将");
    sees("元宝不足");
    EXPECT_EQ(sent<protocol::DrawHero>().size(), 1u);
    // A pause left on after the refusal would keep later single heroes from being announced.
    EXPECT_FALSE(NewHeroEffect::isPause());
}

TEST_F(StoreJourney, RareGoodsAreBoughtAndRefreshed)
{
    openShop("奇货铺");
    // The last digit is left out, so any time from 01:59:50 to 01:59:59 matches and a slow opening
    // does not fail the test.
    sees("距离下次刷新：01:59:5");
    sees("拥有刷新令：200");
    EXPECT_EQ(countOf("item_cell_1"), 5u);
    shot("shop_rare");

    tapNth("item_cell_1", 0);
    tap("购买");
    // The first cell found holds the second id of the list, so positions on the screen and in the
    // message must not be taken as equal.
    EXPECT_EQ(lastSent<protocol::BuyRareGoods>().offerId,
              received<protocol::RareGoods>().front().offerIds.at(1));
    sees("确定");
    shot("shop_bought");
    tap("确定");
    EXPECT_EQ(countOf("item_cell_1"), 4u);

    tap("btn_refresh");
    sees("拥有刷新令：199");
    EXPECT_EQ(countOf("item_cell_1"), 5u);

    // An unknown id draws no cell, yet its three-second countdown still runs. It has to go on with
    // the shop closed and ask for one timed refresh, not several, within the five seconds.
    recv(protocol::RareGoods{{9999}, 3});
    doesNotSee("iten_Info_di");
    tap("BTN_BACK_SHOP");
    forgetTraffic();
    wait(5s);
    ASSERT_EQ(sent<protocol::RefreshRareGoods>().size(), 1u);
    EXPECT_EQ(lastSent<protocol::RefreshRareGoods>().mode, protocol::RefreshRareGoods::TIMED);
}

TEST_F(StoreJourney, ASecondResultReplacesTheFirstAndALogOutEndsItAll)
{
    openShop();
    recv(protocol::SaleOfferBought{.uid = "unlisted"});
    // Absence proves something only after the overlay has had time to appear.
    wait(0.3s);
    EXPECT_FALSE(isShown("xunbao_guang"));

    recv(protocol::SaleOfferBought{.uid = "Reputation"});
    sees("声望×1000");
    recv(protocol::SaleOfferBought{.uid = "BlueSouls"});
    sees("蓝魂×5");
    EXPECT_FALSE(isShown("声望×1000"));
    EXPECT_EQ(countOf("确定"), 1u);

    recv(protocol::RareGoods{{1}, 60});
    driver().disconnect();
    doesNotSee("xunbao_guang");
    enter(RealmKind::Veteran);
    forgetTraffic();
    // As if the rare goods were due in the next login, which has not opened the shop.
    dataProxy().qihuopuModel().remainTime = 0;
    // Longer than the 60 seconds given before the log-out. A countdown that outlived the login
    // would find no time left and send a refresh.
    wait(62s);
    EXPECT_TRUE(sent<protocol::RefreshRareGoods>().empty());
}

TEST_F(StoreJourney, TheTimedSaleSellsEachOfferOnceADay)
{
    openShop("限时购");
    sees("限制：每天只能购买一次");
    shot("shop_sale");

    const int gold = player()[Currency::Gold];
    tap("购买");
    tap("确定");
    EXPECT_EQ(player()[Currency::Gold], gold - 800);
    doesNotSee("银两×100万");

    tapContaining("破军星");
    sees("命格卡");
    shot("shop_sale_card");
    tapContaining("蓝魂");
    sees("可以为武将增加经验");
    // Too few points for the fragments, so the client refuses by itself and the count of requests
    // stays at the one from the first purchase.
    setPurse(Currency::Points, 9);
    tapContaining("碎片");
    doesNotSee("可以为武将增加经验");
    tap("购买");
    sees("积分不足！");
    EXPECT_EQ(sent<protocol::BuySaleOffer>().size(), 1u);

    driver().moveCalendar(24h);
    sees("银两×100万");
}

TEST_F(StoreJourney, DrawnSoulsShowForASecondAndNoneShowNothing)
{
    recv(protocol::SoulsDrawn{{{1, 1, 0}}});
    wait(0.3s);
    EXPECT_FALSE(isShown("xunbao_guang"));

    // A later entry for the same soul replaces the earlier one: 9 and then 2 shows ×2, not ×11.
    // The zero entry shows no line at all.
    recv(protocol::SoulsDrawn{{{1, 1, 9}, {2, 2, 0}, {3, 3, 5}, {1, 1, 2}}});
    sees("绿魂×2");
    EXPECT_TRUE(isShown("紫魂×5"));
    EXPECT_FALSE(isShown("蓝魂"));
    wait(0.4s);
    shot("souls");
    doesNotSee("xunbao_guang", 2s);
}

} // namespace
} // namespace tessarune
