/*
 * Walks a logged-in client through the welfare tabs, the online rewards and the money tree, and
 * compares what the screens show with the messages sent and the player's currencies. The fixture
 * enters the veteran realm before a test begins, and its helper opens the welfare screen from the
 * hub. Tests set up the server's side with arrange or the calendar, and hand the client a message
 * directly with recv where waiting for it would take too long. Traffic adds up from the login on,
 * so a test that counts messages of a kind sent earlier calls forgetTraffic first.
 */
#include "protocol/welfare.h"

#include "core/pattern/BaseMediator.h"
#include "game/global/common/Config.h"
#include "game/global/common/Globals.h"
#include "game/global/common/Lang.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/ui/SingleButton.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/HtmlTool.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "platform/text/TextField.h"
#include "protocol/recharge.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"
#include "tools/drive/Screen.h"

#include <algorithm>
#include <map>

namespace tessarune {
namespace {

using server::Currency;
using server::Turn;

class WelfareJourney : public Journey {
protected:
    WelfareJourney() { enter(RealmKind::Veteran); }

    // Needs the screen to open on the sign-in tab, whose text is awaited before another tab is
    // tapped. With no tab given it stays there. A test that expects a prompt or another tab first
    // taps the hub's button itself.
    void open(std::string_view tab = {})
    {
        tap("btn_fuli");
        sees("每日登录即可领取");
        if (!tab.empty())
            tap(tab);
    }

    /// Only a ball on the tab's own button counts: the hub's buttons behind the strip have their own.
    bool hasBadge(std::string_view tab)
    {
        // Climbs from the tab's picture to the nearest SingleButton above it. With none above, the
        // pointer ends as null, which no ball's ancestor equals, so the answer is false. A tab
        // that is not on the screen makes at(0) throw instead.
        const Node* button = drive::Screen().named(tab).at(0).node.get();
        while (button != nullptr && dynamic_cast<const SingleButton*>(button) == nullptr)
            button = button->parent();
        return std::ranges::any_of(drive::Screen().named("tip_ball_red"), [&](const drive::Item& ball) {
            for (const Node* node = ball.node.get(); node != nullptr; node = node->parent())
                if (node == button)
                    return true;
            return false;
        });
    }

    int gold() { return player()[Currency::Gold]; }
};

TEST_F(WelfareJourney, SignInRewardsAreClaimedUntilTheBadgeGoes)
{
    forgetTraffic();
    open();
    EXPECT_EQ(sent<protocol::AskSignIn>().size(), 2u);
    EXPECT_EQ(countOf("还差2天可领取"), 1u);
    EXPECT_FALSE(isShown("arrow_normal")) << "the tab strip scrolls without arrows";
    EXPECT_EQ(drive::Screen().named("btn_reward_first").at(0).window, (Rect{250, 548, 794, 92}))
        << "the tab strip's window, beside the back button";
    shot("welfare_sign");

    // A claimed row no longer offers its button, so index 0 moves on by itself: the three taps
    // claim days 1, 2 and 3. The badge is checked before each claim, as it has to last until the
    // third is made.
    for (int day = 1; day <= 3; ++day) {
        EXPECT_TRUE(hasBadge("btn_reward_login"));
        tapNth("领取", 0);
        EXPECT_EQ(lastSent<protocol::ClaimSignReward>().day, day);
        sees("确定");
        shot("welfare_sign_reward");
        tap("确定");
    }
    EXPECT_FALSE(hasBadge("btn_reward_login"));
    EXPECT_EQ(countOf("已经领取"), 3u);
}

TEST_F(WelfareJourney, AClaimCutOffByALogOutPresentsNothingToTheNextLogin)
{
    open();
    tapNth("领取", 0);
    tap("确定");
    // As a claim of day 1 leaves it when the log-out comes before the answer.
    dataProxy().chargeModel().signResponse = 1;
    driver().disconnect();
    enter(RealmKind::Veteran);
    open();
    // isShown looks just once, so a window that opened late would be missed without this second.
    wait(1s);
    EXPECT_FALSE(isShown("确定"));
}

TEST_F(WelfareJourney, TheTotalAskedForAMomentAfterOpeningIsAskedOnlyWithinTheSameLogin)
{
    forgetTraffic();
    // No wait comes between this tap and the log-out, because 2160 goes out between 0.1 s and 0.3
    // s after the tap, as EachWayInAsksForItsTabAndALowRoleIsSignedInUnasked measures.
    driver().tap("btn_fuli");
    // As a log-out within that moment leaves it when the next account's connection is already up.
    globals().endLogin();
    // By now 2160 would have gone out in an unbroken login, so its absence means that the log-out
    // stopped it.
    wait(0.3s);
    EXPECT_THAT(sentCodes(), testing::Not(testing::Contains(2160)));
}

TEST_F(WelfareJourney, ANewDayAsksForItsSignInOnce)
{
    driver().moveCalendar(24h);
    const int before = gold();
    tap("btn_fuli");
    sees("每日登录签到：");
    // The amounts are fixed, each at 24 in its own colour.
    const std::string& prompt =
        dynamic_cast<const TextField&>(*drive::Screen().containing("每日登录签到：").at(0).node).text();
    EXPECT_THAT(prompt, testing::HasSubstr("点击确定，就可以获得"));
    EXPECT_THAT(prompt, testing::HasSubstr(HtmlTool::getFont("银两×100000", 24, "#00ff00") + "，" +
                                           HtmlTool::getFont("元宝×10", 24, "#ffff00")));
    EXPECT_THAT(prompt, testing::HasSubstr("立即领取吧！"));
    shot("welfare_sign_prompt");
    tap("确定");
    // The row that was 2 days short before the calendar moved is now 1 short, so the new day has
    // been counted.
    EXPECT_EQ(countOf("还差1天可领取"), 1u);
    doesNotSee("每日登录签到：");
    EXPECT_EQ(gold(), before + 10);
}

TEST_F(WelfareJourney, EachWayInAsksForItsTabAndALowRoleIsSignedInUnasked)
{
    // Keeps the five codes that matter here, in the order they were sent, so that other traffic
    // cannot upset the exact lists below.
    const auto asked = [this] {
        std::vector<MessageCode> codes = sentCodes();
        std::erase_if(codes, [](MessageCode code) {
            return code != 2160 && code != 2491 && code != 2495 && code != 2497 && code != 2712;
        });
        return codes;
    };
    forgetTraffic();
    driver().tap("btn_fuli");
    wait(0.1s);
    EXPECT_THAT(asked(), testing::ElementsAre(2495, 2712, 2495));
    wait(0.2s);
    // The list still starts with the three earlier codes, since nothing was forgotten in between:
    // 2160 alone is new, held back for a moment after the opening.
    EXPECT_THAT(asked(), testing::ElementsAre(2495, 2712, 2495, 2160));
    tap("BTN_BACK_FULI");

    forgetTraffic();
    tap("btn_monthcard");
    // This way in lands on the month card's tab directly, so the sign-in's 2495 is not asked for.
    EXPECT_THAT(asked(), testing::ElementsAre(2712, 2491));
    tap("BTN_BACK_FULI");

    driver().moveCalendar(24h);
    // At level 2 the new day is signed in without the prompt, and the same 10 gold arrives. The
    // gold is read before the tap, because no button stands between the opening and the reward.
    arrange([](Turn& turn) { turn.player.main().level = 2; });
    const int before = gold();
    forgetTraffic();
    tap("btn_fuli");
    EXPECT_THAT(asked(), testing::Contains(2497));
    doesNotSee("每日登录签到：");
    EXPECT_EQ(gold(), before + 10);
}

TEST_F(WelfareJourney, TheFirstTopUpTabLeadsToTheStoreAndBack)
{
    open("btn_reward_first");
    sees("阵营橙将宝箱×1");
    shot("welfare_first");
    tap("充值");
    sees("box_chongzhi");
    // Closes the store alone: the welfare screen is still there beneath, and its own back button
    // is tapped next.
    tap("buttonBack");
    doesNotSee("box_chongzhi");
    tap("BTN_BACK_FULI");
    doesNotSee("zi_soucichong");
}

TEST_F(WelfareJourney, TopUpTiersAreClaimedInAnyOrderUpToTheTotal)
{
    open("btn_reward_leiji");
    sees("累计充值60元宝");
    EXPECT_EQ(countOf("arrow_normal"), 2u) << "only the box's";
    shot("welfare_tiers");
    // Pulls the row 320 points to the left, which brings the tier of 300 under the tap before the
    // tier of 60 has been claimed. The second of waiting lets the row come to rest.
    drag({700, 330}, {380, 330});
    wait(1s);
    tap("领取");
    EXPECT_EQ(lastSent<protocol::ClaimTopUpTier>().chargeGold, 300);

    // 300 is left out, being claimed already. The others come up from the lowest, so one tap each
    // is enough, without another drag.
    for (const int tier : {60, 680, 1280, 1880}) {
        shot("welfare_tier_" + std::to_string(tier));
        tap("领取");
        EXPECT_EQ(lastSent<protocol::ClaimTopUpTier>().chargeGold, tier);
    }
    // The next tier is shown but lies above the total, hence no claim button is left.
    sees("累计充值3280元宝");
    EXPECT_EQ(countOf("领取"), 0u);
}

TEST_F(WelfareJourney, TheSalaryIsPaidOnceADay)
{
    driver().moveCalendar(24h);
    tap("btn_monthcard");
    tap("btn_reward_challeng");
    sees("我的排名：");
    EXPECT_TRUE(hasBadge("btn_reward_challeng"));
    shot("welfare_salary");
    const auto visible = drive::Screen().visible();
    const auto own = std::ranges::find_if(
        visible, [](const drive::Item& item) { return item.name.find("我的排名：") != std::string::npos; });
    ASSERT_NE(own, visible.end());
    // Kept past the claim, so that the later check concerns this very cell and not one looked up
    // anew.
    const Ref<Node> cell = own->node->parent();
    EXPECT_EQ(cell->position(), (Point{67, 55}));
    EXPECT_EQ(drive::Screen().named("俸禄获得条件：").at(0).node->y(), 200);

    // Read before the claim, as the salary's effect is tested as a rise and not as a fixed amount.
    const int silver = player()[Currency::Silver];
    tap("领取");
    sees("今日已领,每天21:00点刷新");
    EXPECT_TRUE(cell) << "the player's own cell is made once";
    EXPECT_GT(player()[Currency::Silver], silver);
    EXPECT_FALSE(hasBadge("btn_reward_challeng"));
}

TEST_F(WelfareJourney, ALevelAwardIsPresentedOnceAndStaysClaimed)
{
    open("btn_reward_levelup");
    sees("达到5级可领：");
    shot("welfare_levels");
    const Node& cell = *drive::Screen().named("达到5级可领：").at(0).node->parent();
    // Other cells show pictures and buttons of the same names, so a match counts only if the first
    // cell is among its ancestors. A name not found there records a failure and gives an empty
    // rectangle, and the test goes on.
    const auto inCell = [&](std::string_view name) {
        for (const drive::Item& item : drive::Screen().named(name)) {
            for (const Node* node = item.node.get(); node != nullptr; node = node->parent())
                if (node == &cell)
                    return item.bounds;
        }
        ADD_FAILURE() << name << " is not in the first cell";
        return Rect{};
    };
    EXPECT_EQ(inCell("icon_jinyuanbao").x - cell.stageBounds().x, 200);
    // A text's bounds are those of its strokes: its field begins at the node.
    const auto fieldTop = [](std::string_view text) {
        return drive::Screen().named(text).at(0).node->localToStage({}).y;
    };
    EXPECT_EQ(fieldTop("元宝*50"), inCell("icon_jinyuanbao").bottom() + 2) << "a label 2 under its picture";
    EXPECT_LT(inCell("刷新令*2").right(), inCell("领取").x) << "four rewards stay clear of the button";
    tapNth("领取", 0);
    sees("银两×5000");
    sees("确定");
    const Rect label = boundsOf("银两×5000");
    const auto pictures = drive::Screen().named("icon_yinliang");
    // The level cells behind the window may show the same picture, so the one centred over the
    // window's label is taken.
    const auto picture = std::ranges::find_if(
        pictures, [&](const drive::Item& item) { return item.bounds.center().x == label.center().x; });
    ASSERT_NE(picture, pictures.end());
    // The box is 146 high and centred 10 below the middle of the screen, so its top lies 10 - 73 =
    // -63 from the middle, which is 63 above it.
    constexpr double ENTRY_TOP = SCREEN.height / 2 + 10 - 146 / 2;
    EXPECT_EQ(picture->bounds.y, ENTRY_TOP) << "the picture at the top of its entry's box";
    EXPECT_EQ(fieldTop("银两×5000"), picture->bounds.bottom() + 20) << "the label 20 under the picture";
    shot("welfare_level_reward");
    sendNotification(BaseMediator::UI_CLEAR);
    EXPECT_TRUE(isShown("银两×5000")) << "clearing the screens closes the lottery only";
    tap("确定");

    // The claimed list arriving again must not present the award a second time. Half a second
    // gives a window time to appear.
    recv(protocol::ClaimedLevelAwards{"1"});
    wait(0.5s);
    EXPECT_FALSE(isShown("xunbao_guang"));

    // A fresh start of the client drops what it remembers, so the claimed row below has to come
    // from the server.
    restart();
    enter(RealmKind::Veteran);
    open("btn_reward_levelup");
    EXPECT_EQ(countOf("已经领取"), 1u);
    EXPECT_EQ(countOf("等级不足"), 1u);
}

TEST_F(WelfareJourney, StaminaIsFreeAtMealTimes)
{
    open("btn_reward_tili");
    sees("领取时间未到");
    tap("BTN_BACK_FULI");

    // Only the hour changes, so the day stays the same. The tab is left before this and opened
    // again after it, and so is built at the new time.
    LocalTime noon = driver().clock().localTime();
    noon.hour = 12;
    driver().setCalendar(noon);
    open("btn_reward_tili");
    EXPECT_TRUE(hasBadge("btn_reward_tili"));
    shot("welfare_stamina");
    tap("领取体力");
    sees("获得体力：40");
    sees("今日已经领取");
    EXPECT_FALSE(hasBadge("btn_reward_tili"));
    EXPECT_EQ(player()[Currency::Stamina], 140);
}

TEST_F(WelfareJourney, TheMonthCardCostsPointsAndPaysDaily)
{
    // One point below the price: 29 is refused here, and the single point gained below makes the
    // 30 that buys the card.
    arrange([](Turn& turn) { turn.player[Currency::Points] = 29; });
    tap("btn_monthcard");
    sees("(拥有积分：29)");
    wait(0.3s);
    // The strip's window begins at 250 and is 794 wide, as the sign-in test checks, which puts its
    // right edge at 1044. The wait above lets the strip finish scrolling to its tab.
    constexpr double STRIP_RIGHT = 250 + 794;
    EXPECT_LE(boundsOf("btn_reward_month").right(), STRIP_RIGHT)
        << "the strip shows the tab that it opened on";
    constexpr Point MONTH_SHIFT{19, 3};
    EXPECT_EQ(boundsOf("btnsub_guang").center(), boundsOf("btn_reward_month").center() + MONTH_SHIFT);
    shot("welfare_month");
    tap("立即购买");
    sees("积分不足，充值送积分！");

    arrange([](Turn& turn) { turn.gain(Currency::Points, 1); });
    tap("立即购买");
    sees("还有30天可以领取");
    tap("BTN_BACK_FULI");
    tap("btn_monthcard");
    EXPECT_TRUE(hasBadge("btn_reward_month"));

    const int before = gold();
    // The first daily payment takes the count from 30 days to 29 and brings 100 gold.
    tap("立即领取");
    sees("今日已经领取");
    sees("还有29天可以领取");
    shot("welfare_month_taken");
    EXPECT_EQ(gold(), before + 100);
}

TEST_F(WelfareJourney, OnlineRewardsFollowEachOtherUntilTheButtonGoes)
{
    tap("btn_reward_ol");
    sees("距离下次领奖还有");
    sees("银两×3600");
    // The frame on its dark backdrop, the box and its caption, and the reward area with the rewards'
    // pictures.
    EXPECT_THAT(picturesOfScreenWith("fuli_kuang"),
                testing::UnorderedElementsAre("panel_base_di", "zi_fuli", "buttonBack", "fuli_kuang",
                                              "panel_heidi", "title_zaixianjiangli", "fuli_box",
                                              "zi_shijianjue", "fuli_box_di", "image_ol_jiangli",
                                              "icon_yinliang", "icon_jinyuanbao", "icon_tili"));
    shot("online_waiting");
    // The first reward's countdown is waited out in full, with up to 60 s allowed. The later ones
    // are hurried along in the loop.
    sees("领取", 60s);

    // The server's clock is moved on, and the client told, to spare the test an hour of frames.
    std::map<int, double> silverRowTop;
    for (int reward = 1; reward <= 6; ++reward) {
        driver().moveCalendar(30min);
        // Names the reward with no time left, so its claim button can be tapped in the same round.
        recv(protocol::NextOnlineReward{reward, 0});
        wait(0.1s);
        shot("online_" + std::to_string(reward));
        const char* const silver[] = {"银两×3600",  "银两×5000",  "银两×8000",
                                      "银两×12000", "银两×20000", "银两×30000"};
        // Kept by reward number, because later rounds compare their layout with the first one's.
        // The array counts from 0, hence the index one lower.
        silverRowTop[reward] = boundsOf(silver[reward - 1]).y;
        if (reward == 1) {
            // Rows 95 apart, and three of them begin 57 down the list, two 100 and four at its top.
            EXPECT_DOUBLE_EQ(boundsOf("元宝×10").y - silverRowTop[1], 95);
            EXPECT_DOUBLE_EQ(boundsOf("体力×10").y - silverRowTop[1], 190);
        }
        if (reward == 2) {
            // Two rows begin at 100 and three at 57, so the silver row sits 43 lower than in the
            // first round.
            EXPECT_DOUBLE_EQ(silverRowTop[2] - silverRowTop[1], 100 - 57);
        }
        if (reward == 5) {
            // Four rows begin at the very top, 57 above where the first round's three began.
            EXPECT_DOUBLE_EQ(silverRowTop[1] - silverRowTop[5], 57);
        }
        if (reward == 6) {
            EXPECT_LT(boundsOf("体力×40").bottom(), boundsOf("fuli_box_di").bottom()) << "the fifth row";
        }
        tap("领取");
    }
    sees("在线奖励领取完毕");
    tap("buttonBack");
    doesNotSee("btn_reward_ol");
    EXPECT_FALSE(resources().hasTextureAtlas("ui_fuli_3_online")) << "the screen lets its atlas go";
}

TEST_F(WelfareJourney, AnOnlineRewardsCardIsListedWithTheCountOfItsRow)
{
    // Sets up three cases before the screen opens: a card with a count of 3, a card with a count
    // of 0, which is still listed, and a count of 4 with no card, which must add no line beside
    // the silver.
    resources().parseData(
        "onlineAwards.csv",
        "id,seconds,rewardSilver,rewardGold,rewardMeiLi,rewardSkill,rewardSkillNum,rewardTiLi\r\n"
        "-\r\n-\r\n"
        "1,60,0,0,0,30002,3,0\r\n"
        "2,60,0,0,0,30002,0,0\r\n"
        "3,60,500,0,0,0,4,0\r\n");
    tap("btn_reward_ol");
    struct Case {
        int reward;
        std::string_view shown;
    };
    for (const Case& row : {Case{1, "太乙令×3"}, Case{2, "太乙令×0"}, Case{3, "银两×500"}}) {
        recv(protocol::NextOnlineReward{row.reward, 0});
        sees(row.shown);
        shot("online_card_" + std::to_string(row.reward));
    }
    EXPECT_FALSE(isShown("×4")) << "a count without a card names nothing";
}

TEST_F(WelfareJourney, TheMoneyTreeIsShakenUpToItsLimit)
{
    const int before = gold();
    tap("btn_moneytree");
    sees("剩余招财次数：50/50");
    sees("获得银两：20000");
    EXPECT_EQ(countOf("zhaocai_text_di") + countOf("npc0012"), 0u) << "the lines stand on the tree's picture";
    shot("money_tree");
    // Each figure stands on a bar of its own, with its currency's icon.
    const Node* tree = drive::Screen().named("btn_zhaocai").at(0).node.get();
    // The screen is a child of a layer, and a layer a child of a stage.
    while (tree->parent()->parent()->parent() != nullptr)
        tree = tree->parent();
    // The figure's parent is taken as its bar, which must lie inside the tree's screen, since the
    // hub may show the same figure. The icon and the plate must be direct children of that same
    // bar.
    const auto onBarWith = [&](const std::string& figure, std::string_view icon) {
        const auto besideIt = [](std::string_view name, const Node* bar) {
            return std::ranges::any_of(drive::Screen().named(name),
                                       [&](const drive::Item& item) { return item.node->parent() == bar; });
        };
        return std::ranges::any_of(drive::Screen().named(figure), [&](const drive::Item& item) {
            const Node* bar = item.node->parent();
            return tree->contains(*bar) && besideIt(icon, bar) && besideIt("panel_text_di", bar);
        });
    };
    EXPECT_TRUE(onBarWith(CommonUtil::moneyFormat(before), "item_yuanbao"));
    EXPECT_TRUE(onBarWith(CommonUtil::moneyFormat(player()[Currency::Silver]), "icon_sliver"));
    // Fifty shakes, from 49 left down to none, where the limit's text takes the place of the
    // count.
    for (int left = 49; left >= 0; --left) {
        tap("btn_zhaocai");
        sees(left > 0 ? std::to_string(left) + "/50" : "已经招财满50次，每天00:00点刷新");
        // Taps are not taken while coins fall, so each shake's coins must be gone before the next
        // tap.
        wait(0.6s);
    }
    sees("消耗元宝：100");
    tap("btn_zhaocai");
    sees("每天只能招财50次，每日00:00点刷新");
    // The tap after the fiftieth shake is answered by the notice alone and sends nothing.
    EXPECT_EQ(sent<protocol::ShakeMoneyTree>().size(), 50u);
    // Prices of 2, 4, 6 and so on up to the 100 shown last add up to 2 × 1275 = 2550.
    EXPECT_EQ(gold(), before - 2550);
}

TEST_F(WelfareJourney, TheMoneyTreeTakesNoTapWhileCoinsFallOrGoldIsShort)
{
    // Just enough for the first shake: the second finds no gold and is refused before anything is
    // sent.
    arrange([](Turn& turn) { turn.player[Currency::Gold] = 2; });
    tap("btn_moneytree");
    const Point back = boundsOf("buttonBack").center();
    // The screen shows this icon even at rest, so falling coins are counted as what comes on top.
    const std::size_t coinsAtRest = countOf("icon_sliver");
    // The message alone sets the coins falling, with no shake sent and no gold spent.
    recv(protocol::MoneyTreeShakes{0});
    wait(0.2s);
    shot("money_tree_coins");
    EXPECT_EQ(countOf("icon_sliver"), coinsAtRest + 50);
    // Falls among the coins, 0.2 s after they start. If it were taken, the screen would close and
    // the shake below would find no button.
    tapAt(back);
    wait(0.6s);
    EXPECT_EQ(countOf("icon_sliver"), coinsAtRest);

    tap("btn_zhaocai");
    sees("49/50");
    wait(0.6s);
    tap("btn_zhaocai");
    sees(Lang::yuanbao_not_enough());
    EXPECT_EQ(sent<protocol::ShakeMoneyTree>().size(), 1u);

    // A count below none reads as none made, so that no more than 50 are ever offered.
    recv(protocol::MoneyTreeShakes{-3});
    sees("剩余招财次数：50/50");
    // Starts another fall and cuts the connection 0.1 s into it, so the coins must go together
    // with the screen.
    recv(protocol::MoneyTreeShakes{1});
    wait(0.1s);
    driver().disconnect();
    doesNotSee("btn_zhaocai");
    EXPECT_FALSE(isShown("icon_sliver"));
}

TEST_F(WelfareJourney, DraggingTheTabsSelectsNoneAndTheSelectedOneAsksNothing)
{
    open();
    // Lets the opening's own requests go out, the delayed one included, before the traffic is
    // forgotten. Any sign-in request found at the end then comes from the second tap on the tab.
    wait(0.3s);
    forgetTraffic();
    tap("btn_reward_login");
    const Point salary = boundsOf("btn_reward_challeng").center();
    // Starts and ends near the salary tab's middle, 40 points apart. Taken for a tap, it would
    // replace the sign-in text checked below.
    drag(salary, salary - Point{40, 0});
    wait(0.5s);
    EXPECT_TRUE(isShown("每日登录即可领取"));
    EXPECT_TRUE(sent<protocol::AskSignIn>().empty());
}

TEST_F(Journey, TheFirstTutorialClaimsTheFirstSignInReward)
{
    enter(RealmKind::New);
    wait(3s);
    // Taps through whatever comes before the guiding finger and stops once it shows. After five
    // taps without it the loop gives up, and the first wait for the finger below fails the test.
    for (int taps = 0; taps < 5 && !isShown("finger"); ++taps) {
        tapAt({533, 500});
        wait(1s);
    }
    // The finger is awaited before each step, so a target is tapped only once the tutorial is
    // pointing again.
    for (const char* target : {"BTN_FULI", "BTN_GET_SIGN_REWARD", "BTN_OK_SIGN_RESPONSE", "BTN_BACK_FULI"}) {
        sees("finger");
        tap(target);
    }
    doesNotSee("zi_fuli");
    EXPECT_EQ(lastSent<protocol::ClaimSignReward>().day, 1);
}

} // namespace
} // namespace tessarune
