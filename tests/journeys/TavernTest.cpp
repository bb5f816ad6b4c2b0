/*
 * These journeys recruit heroes in the tavern, follow the countdown that renews its offer, and
 * watch the overlays that announce new heroes. Most of them enter with Nezha, then either open the
 * screen by tapping or hand the client a TavernOffer of their own to fix the cards and the time
 * left. The sent requests show whether the client or the server turned something down. Countdown
 * and pause outlive the screen but must end with the login, so some tests disconnect and enter
 * again.
 */
#include "game/modules/jiuguan/Notifications.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "game/modules/jiuguan/view/NewHeroEffect.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "protocol/heroes.h"
#include "tests/support/HeroesJourney.h"

namespace tessarune {
namespace {

using server::Currency;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

using Tavern = HeroesJourney;

// Screen positions, for spots that are tapped without naming a text or picture. The card and its
// button share x 130, so a change to the card layout must be followed here.
constexpr Point FIRST_CARD{130, 260};
constexpr Point OUTSIDE_THE_TIP{60, 320};
constexpr Point FIRST_RECRUIT_BUTTON{130, 496};

TEST_F(Tavern, RecruitingPaysReputationAndAnnouncesTheHero)
{
    enterWithNezha();
    tap("btn_b_zhaomu");
    EXPECT_THAT(sentCodes(), ElementsAre(protocol::AskTavern::code));
    sees("下次自动刷新");
    EXPECT_TRUE(isShown("panel_base_di"));
    for (const char* atlas : {"ui_zhaomu", "ui_fuli_1_base", "herocard"})
        EXPECT_TRUE(resources().hasTextureAtlas(atlas)) << atlas;
    quietShot("tavern");

    const int modelId = received<protocol::TavernOffer>().back().heroes.at(0);
    const int price = resources().getStaticData("heros", modelId).integer("recruitValue");
    // The names stand out at 36, on cards drawn at 0.85; a line is 1.15 times as high as its type.
    const std::string name = resources().getStaticData("heros", modelId).text("name");
    // 36 × 1.15 × 0.85 gives 35.19, so heights from 34.69 to 35.69 pass. A name drawn at another
    // size or scale falls outside.
    EXPECT_NEAR(boundsOf(name).height, 36 * 1.15 * 0.85, 0.5) << name;
    // One short of the price, the closest amount that must still be refused, and refused before
    // any request is sent. The exact price then succeeds and leaves 0.
    setAmount(Currency::Reputation, price - 1);
    tapAt(FIRST_RECRUIT_BUTTON);
    sees("所需声望不足！");
    EXPECT_THAT(sent<protocol::Recruit>(), IsEmpty());

    setAmount(Currency::Reputation, price);
    wait(3s);
    tapAt(FIRST_RECRUIT_BUTTON);
    EXPECT_EQ(lastSent<protocol::Recruit>().modelId, modelId);
    sees("确定");
    shot("new_hero");
    doesNotSee("xunbao_guang", 3.1s);
    EXPECT_NE(player().findHeroByModel(modelId), nullptr);
    EXPECT_EQ(globals().reputation, 0);

    tap("BTN_BACK_ZHAOMU");
    sees("btn_b_zhaomu");
    // Leaving the tavern must release these two atlases. Nothing is claimed here about herocard,
    // which was checked only while the screen was open.
    for (const char* atlas : {"ui_zhaomu", "ui_fuli_1_base"})
        EXPECT_FALSE(resources().hasTextureAtlas(atlas)) << atlas;
}

TEST_F(Tavern, BelowLevelTenEveryVisitFirstAsksForANewOffer)
{
    using protocol::AskTavern;
    using protocol::RefreshTavern;
    enterWithNezha();
    // The two sides of the limit: at 9 a refresh goes out before the question, at 10 the question
    // goes alone. The codes are compared in order.
    for (const auto& [level, codes] : {std::pair{9, std::vector{RefreshTavern::code, AskTavern::code}},
                                       std::pair{10, std::vector{AskTavern::code}}}) {
        arrange([level = level](server::Turn& turn) { turn.player.main().level = level; });
        wait(1s);
        // Comes after the level change has had a second to take effect, so that only the visit's
        // own messages are compared.
        forgetTraffic();
        tap("btn_b_zhaomu");
        sees("下次自动刷新");
        EXPECT_THAT(sentCodes(), ElementsAreArray(codes)) << "level " << level;
        if (level < 10) {
            EXPECT_EQ(lastSent<RefreshTavern>().mode, RefreshTavern::AUTOMATIC);
        }
        tap("BTN_BACK_ZHAOMU");
        sees("btn_b_zhaomu");
    }
}

TEST_F(Tavern, APaidRefreshNeedsATokenOrTenGold)
{
    enterWithNezha();
    // Leaves one token and one gold less than a refresh costs. Holding 200 tokens, for example,
    // 199 are taken.
    arrange([](server::Turn& turn) {
        turn.takeItems(30014, turn.player.countOf(30014) - 1);
        turn.player[Currency::Gold] = 9;
    });
    tap("btn_b_zhaomu");
    tap("btn_refresh");
    EXPECT_EQ(lastSent<protocol::RefreshTavern>().mode, 2);
    // The first refresh used up the token, so this one would need ten gold. The client refuses it,
    // and the count stays at one.
    tap("btn_refresh");
    sees("元宝不足");
    EXPECT_THAT(sent<protocol::RefreshTavern>(), SizeIs(1));
}

TEST_F(Tavern, TheOfferRefreshesItselfWhileClosedAndThePauseEndsWithTheLogin)
{
    enterWithNezha();
    recv(protocol::TavernOffer{.secondsToRefresh = 2});
    // Replaces the first countdown instead of running beside it. Were the two-second one still
    // alive, a request would show up long before the check at 10.9 seconds.
    recv(protocol::TavernOffer{.secondsToRefresh = 10});
    // A second counts until it has wholly passed, so the request waits for the eleventh.
    wait(10.9s);
    EXPECT_THAT(sent<protocol::RefreshTavern>(), IsEmpty());
    wait(0.4s);
    ASSERT_THAT(sent<protocol::RefreshTavern>(), SizeIs(1));
    EXPECT_EQ(sent<protocol::RefreshTavern>()[0].mode, 1);

    // The pause is static, so it would carry over into the next login if nothing cleared it.
    NewHeroEffect::setIsPause(true);
    driver().disconnect();
    enter(RealmKind::Veteran);
    EXPECT_FALSE(NewHeroEffect::isPause());
}

TEST_F(Tavern, TheCountdownEndsWithTheLoginAndStartsAgainWithTheNextOffer)
{
    enterWithNezha();
    recv(protocol::TavernOffer{.secondsToRefresh = 600});
    driver().disconnect();
    // A beginner's hub asks for no offer, so only a countdown left over could find the time run out.
    enter(RealmKind::New);
    // Already run out, so a timer left from the first login would send its request at the next
    // tick rather than after 600 seconds.
    dataProxy().jiuguanModel().remainTime = -1;
    wait(1s);
    EXPECT_THAT(sent<protocol::RefreshTavern>(), IsEmpty());

    recv(protocol::TavernOffer{.secondsToRefresh = 1});
    // One second counts down to a request in the second after it, so three seconds are enough, and
    // they also show that the request is not repeated.
    wait(3s);
    EXPECT_THAT(sent<protocol::RefreshTavern>(), SizeIs(1));
}

TEST_F(Tavern, EmptyAndUnknownCardsAreBlankAndLeaveTheRefusalToTheServer)
{
    enterWithNezha();
    tap("btn_b_zhaomu");
    recv(protocol::TavernOffer{.heroes = {NEZHA}, .secondsToRefresh = 60});
    sees("flag_has");
    recv(protocol::TavernOffer{.heroes = {1999}, .secondsToRefresh = 60});
    doesNotSee("哪吒");
    // The four empty cards show no body, not even a placeholder.
    EXPECT_FALSE(isShown("bg_role_desc"));
    tapNth("招募", 0);
    // An empty card still sends its request, with model 0. The client filters neither this nor the
    // unknown 1999, and no hero may be added for either.
    tapNth("招募", 4);
    std::vector<int> asked;
    for (const protocol::Recruit& request : sent<protocol::Recruit>())
        asked.push_back(request.modelId);
    EXPECT_THAT(asked, ElementsAre(1999, 0));
    EXPECT_THAT(received<protocol::HeroAdded>(), IsEmpty());
}

TEST_F(Tavern, ALeaderOnOfferIsShownOnceTheScreensRequestIsAnswered)
{
    enterWithNezha();
    const StaticRow leader = resources().getStaticData("role").rows().front();
    recv(protocol::TavernOffer{.heroes = {leader.id()}, .secondsToRefresh = 60});
    // Opened without a frame, so that the answer to its request has not come yet.
    sendNotification(jiuguan::SHOW_JIUGUAN);
    const std::string price = fmt::format("声望×{}", leader.integer("recruitValue"));
    // A leader with a price of 0 would make the next two checks contradict each other, so the test
    // stops here with a clear reason.
    ASSERT_NE(price, "声望×0");
    EXPECT_TRUE(isShown("声望×0"));
    EXPECT_FALSE(isShown(leader.text("name")) || isShown(price));

    wait(1s);
    // The same offer as before the screen opened. Only now, with the request answered, may the
    // leader's name and price appear.
    recv(protocol::TavernOffer{.heroes = {leader.id()}, .secondsToRefresh = 60});
    sees(leader.text("name"));
    sees(price);
}

TEST_F(Tavern, ACardOpensThePreviewOfItsHero)
{
    enterWithNezha();
    tap("btn_b_zhaomu");
    recv(protocol::TavernOffer{.heroes = {NEZHA}, .secondsToRefresh = 60});
    tapAt(FIRST_CARD);
    // Coming right after the tip opens, this tap must not close it, since the level is still
    // expected below. The same tap at the end does close it.
    tapAt(OUTSIDE_THE_TIP);
    sees("等级：1");
    EXPECT_FALSE(isShown("战力："));
    quietShot("hero_tip");
    tap("技能");
    EXPECT_EQ(countOf("已激活"), 2u);
    shot("hero_tip_skills");
    tapAt(OUTSIDE_THE_TIP);
    doesNotSee("可刷新出紫色武将");
}

TEST_F(Tavern, OverlaysStaySingleAndOnlyTheSingleHeroCanBePaused)
{
    enterWithNezha();
    sendNotification(mainui::HIDEMAINUILAYER);
    // Two heroes announced back to back must leave one overlay showing one name, not a stack.
    sendNotification(roleinfo::NEW_HERO_ADDED, 1011);
    sendNotification(roleinfo::NEW_HERO_ADDED, 1012);
    sees("确定");
    EXPECT_EQ(countOf("xunbao_guang"), 1u);
    EXPECT_TRUE(isShown("姜子牙"));
    EXPECT_FALSE(isShown("杨戬"));
    sendNotification(jiuguan::CLOSE_HERO_ADD_EFFECT);

    NewHeroEffect::setIsPause(true);
    sendNotification(roleinfo::NEW_HERO_ADDED, 1011);
    EXPECT_FALSE(isShown("xunbao_guang"));
    // Sent while the pause is still on: it holds back the single hero above but not the overlay
    // for ten.
    sendNotification(roleinfo::NEW_TEN_HERO,
                     std::vector{1010, 1011, 1012, 1013, 1014, 1020, 1024, 1030, 1040, 1045});
    wait(10s);
    shot("ten_heroes");
    tap("确定");
    doesNotSee("xunbao_guang");
}

} // namespace
} // namespace tessarune
