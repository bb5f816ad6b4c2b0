/*
 * Tests the road on which players escort messengers and rob each other. The fixture enters as a
 * veteran and opens the scene, after which a test either plays against the real server or hands
 * the client messages in its place. Taps on the figures and buttons then lead to windows and
 * requests, which are checked on the screen and in the traffic. Times are tested by waiting just
 * short of and just past a limit, or by moving the calendar.
 */
#include "protocol/escort.h"
#include "game/global/common/Lang.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/chat/model/ChatModel.h"
#include "game/modules/yuepao/Notifications.h"
#include "game/modules/yuepao/model/YuePaoModel.h"
#include "game/modules/yuepao/view/EscortPopup.h"
#include "platform/animation/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/TexturePage.h"
#include "platform/text/TextField.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"
#include "tools/drive/Screen.h"

namespace tessarune {
namespace {

using namespace testing;
using server::Currency;

class EscortJourney : public Journey {
protected:
    void SetUp() override
    {
        enter(RealmKind::Veteran);
        // The hub asks for the escorts too, which would redraw the scene in the middle of a test.
        lastSent<protocol::AskEscorts>();
        tap("btn_richang");
        tap("btnsub_husong");
        tap("开始护送");
        // Only the scene shows this text, so each test begins with the road in view.
        sees("剩余护送次数：");
    }

    // The name floats above its figure, so the tap goes 80 points below the middle of the name.
    void tapFigureOf(const std::string& owner) { tapAt(boundsOf(owner).center() + Point(0, 80)); }

    /// Puts a stranger's escort alone on the road, and tries to rob it.
    void robAlone(const protocol::Escort& escort)
    {
        recv(protocol::EscortInfo{0, 0, 1, {escort}});
        // The owner's id serves to find the name on screen, which works because stranger() uses
        // one string for both.
        tapFigureOf(escort.uuid);
        tap("抢劫");
    }

    // The number is added to the seconds, so that strangers made together end at different times:
    // stranger(1) has 501 s left, stranger(1, 9) has 10 and stranger(9, -4) has 5.
    static protocol::Escort stranger(int number, int seconds = 500)
    {
        const std::string name = "路人" + std::to_string(number);
        return {name, PlayerText(name), 45, 1000, 3204, seconds + number, 1, 0, 0};
    }
};

TEST_F(EscortJourney, AnEscortEndsAndPaysWhileTheSceneIsClosed)
{
    tap("btn_hs");
    sees("当前是姜子牙，护送时间为10分钟，完成后可获得300声望");
    tap("元宝刷新");
    sees("当前是嫦娥，护送时间为12分钟30秒");
    wait(2s);
    shot("escort_start");
    tap("开始护送");
    sees("护送剩余时间");
    doesNotSee("btn_hs");
    recv(protocol::EscortRobbed{"x", PlayerText("<i>甲"), 45});
    // A name as long as one can be, with the longest text of the report.
    recv(protocol::EscortRobbed{"y", PlayerText("青云仙子下凡来"), 0});
    sees("你被<i>甲抢走了45声望");
    const auto lines = drive::Screen().containing("青云仙子下凡来试图打劫你");
    ASSERT_EQ(lines.size(), 1u);
    const TextLayout& line = dynamic_cast<const TextField&>(*lines.front().node).layout();
    EXPECT_EQ(line.lines().size(), 1u);
    EXPECT_EQ(line.zoom(), 1) << "the report's lines are wide enough for their texts at full size";
    wait(2s);
    shot("escort");
    // The ten newest reports are listed.
    for (int robber = 0; robber < 10; ++robber)
        recv(protocol::EscortRobbed{"z" + std::to_string(robber), PlayerText("乙" + std::to_string(robber)),
                                    1});
    sees("你被乙9抢走了1声望");
    EXPECT_THAT(drive::Screen().containing("你被乙0抢走了1声望"), SizeIs(1));
    // Twelve reports have come in. The first two have fallen off the list, and the one about 乙0 is
    // the oldest that is left.
    EXPECT_THAT(drive::Screen().containing("青云仙子下凡来"), IsEmpty());

    // Noted before the scene is closed, as the reward arrives while the player is elsewhere.
    const int reputation = player()[Currency::Reputation];
    tap("buttonBack");
    doesNotSee("yuepaobg");
    tap("buttonBack");
    // Thirteen minutes are just more than the 12 minutes 30 seconds that this messenger takes.
    driver().moveCalendar(13min);
    waitUntil([this] { return !received<protocol::EscortCompleted>().empty(); });
    // The amount is taken from the server's own message, and the balance, the chat line and the
    // letter must all agree with it.
    const int reward = received<protocol::EscortCompleted>().back().reward;
    EXPECT_EQ(player()[Currency::Reputation], reputation + reward);
    EXPECT_THAT(dataProxy().chatModel().getLineByChanngel(ChatModel::CHANNEL_SYSTEM),
                Contains(Field(&ChatVo::content, "您的护送已经完成，获得：声望×" + std::to_string(reward))));
    tap("msg_xinjian");
    sees("您的护送已经完成，获得：声望×" + std::to_string(reward));
}

TEST_F(EscortJourney, TheCompletionTipStaysForFourSeconds)
{
    recv(protocol::EscortCompleted{300, 300});
    sees("护送完成，获得:声望*300");
    // The two waits enclose the limit: the tip still stands after 3.8 s and is gone after 4.2 s.
    wait(3.8s);
    EXPECT_TRUE(isShown("护送完成，获得:声望*300"));
    wait(0.4s);
    EXPECT_FALSE(isShown("护送完成，获得:声望*300"));
}

TEST_F(EscortJourney, RobbingAnotherPlayerUntilTheirEscortIsSpent)
{
    OtherPlayer& victim = join("送信人");
    victim.send(protocol::StartEscort{});
    // Raises the robber's heroes far above the victim's level of 60, so that the duels are won.
    arrange([](server::Turn& turn) {
        for (server::Hero& hero : turn.player.heroes)
            hero.level = 110;
    });
    wait(4s);

    for (const std::string taken : {"45", "38"}) {
        tapFigureOf("送信人");
        sees("送信人,等级：60，聘请姜子牙,为护送使者，要对TA打劫吗？");
        wait(0.5s);
        shot("escort_rob");
        tap("抢劫");
        sees("打劫成功，抢走了" + taken + "点声望");
        tapAt({533, 500});
        // The next figure can be tapped only once the picture of the victory no longer covers the
        // road.
        doesNotSee("fight_win");
    }
    // One of three robberies is left, so the refusal that follows is due to the escort having been
    // robbed twice and not to the robber's own limit.
    sees("打劫次数：1/3");
    EXPECT_EQ(victim.received<protocol::EscortRobbed>().size(), 2u);

    tapFigureOf("送信人");
    tap("抢劫");
    sees("他今天已经被打劫2次，不能再被打劫");
    tap("加为好友");
    tap("查看详细");
    wait(1s);
    sees("主人：送信人");
    tap("buttonBack");
    tapAt({918, 125});
    doesNotSee("hs_pop_panel");
}

TEST_F(EscortJourney, AGuardedEscortBeatsTheRobberWithoutARequest)
{
    protocol::Escort guarded = stranger(1);
    guarded.isProtected = 1;
    robAlone(guarded);
    sees("天将");
    tapAt({533, 500});
    sees("可惜，打劫失败了");
    wait(5s);
    EXPECT_TRUE(isShown("fight_fail"));
    // The client settles this defeat by itself, and the server hears nothing of it.
    EXPECT_THAT(sent<protocol::RobEscort>(), IsEmpty());
}

// The windows' picture tells where it is wholly opaque, which hides the escorts walking behind a window: at
// least the body within its frame.
TEST_F(EscortJourney, TheWindowsPictureTellsItsOpaqueBody)
{
    constexpr Rect BODY{26, 34, 790, 420};
    tap("btn_hs");
    sees("开始护送");
    const std::vector<drive::Item> pictures = drive::Screen().named("hs_pop_panel");
    ASSERT_EQ(pictures.size(), 1u);
    const Texture& texture = dynamic_cast<const Image&>(*pictures.front().node).texture();
    const double density = texture.page()->density();
    // BODY is in points of the picture, while the opaque area is in pixels of the texture page.
    // Hence the scaling by the density and the shift by the region's origin.
    const Rect body(texture.region().origin() + BODY.origin() * density,
                    {BODY.width * density, BODY.height * density});
    // The intersection equals the body only if the body lies wholly within the opaque area.
    EXPECT_EQ(texture.opaque().intersection(body), body);
}

TEST_F(EscortJourney, TheRobQuestionStaysWhenItsEscortEndsAndTheServerAnswersIt)
{
    recv(protocol::EscortInfo{0, 0, 1, {stranger(1)}});
    tapFigureOf("路人1");
    sees("要对TA打劫吗？");
    // The escort ends while the question about it is open. The window stays, and the request still
    // goes out under the owner's id.
    recv(protocol::EscortEnded{"路人1"});
    wait(1s);
    EXPECT_TRUE(isShown("要对TA打劫吗？"));
    tap("抢劫");
    EXPECT_THAT(sent<protocol::RobEscort>(), ElementsAre(FieldsAre("路人1")));
}

TEST_F(EscortJourney, EveryRobberyThatTakesSomethingCountsOnItsEscort)
{
    protocol::Escort target = stranger(1);
    target.robedNum = 1;
    robAlone(target);
    // The server knows no such escort and refuses; these stand for its answers had it let each one through.
    recv(protocol::EscortRobResult{45, 1});
    recv(protocol::EscortRobResult{0, 2});
    recv(protocol::EscortRobResult{38, 3});
    // The count began at 1. The results of 45 and 38 add one each and the empty one adds nothing,
    // which makes 3.
    EXPECT_EQ(dataProxy().yuepaoModel().currentRobTarget->robedNum, 3);
}

TEST_F(EscortJourney, ARobberyOfAnEscortThatHasLeftTheRoadLeavesItGone)
{
    robAlone(stranger(1));
    // The escort goes before the result of the robbery arrives. Counting that result must not put
    // the figure back on the road.
    recv(protocol::EscortEnded{"路人1"});
    recv(protocol::EscortRobResult{45, 1});
    sees("打劫成功，抢走了45点声望");
    tapAt({533, 500});
    doesNotSee("fight_win");
    EXPECT_FALSE(isShown("路人1"));
}

TEST_F(EscortJourney, ARefreshedEscortCountsItsTimeFromTheRefresh)
{
    const auto asked = [this] {
        return std::ranges::count(sent<protocol::CheckEscortEnd>(), "路人1",
                                  &protocol::CheckEscortEnd::ownerUid);
    };
    // Ten seconds to go, and six seconds later ten again.
    recv(protocol::EscortInfo{0, 0, 1, {stranger(1, 9)}});
    wait(6s);
    recv(protocol::EscortChanged{0, stranger(1, 9)});
    wait(6s);
    // Twelve seconds have passed since the first message but only six since the refresh, so a
    // question now would mean that the old time was still running. Five seconds later the
    // refreshed ten are over.
    EXPECT_EQ(asked(), 0);
    wait(5s);
    EXPECT_EQ(asked(), 1);
}

TEST_F(EscortJourney, AWindowAnswersItsButtonsWhileItFadesOut)
{
    constexpr Point CLOSE_MARK{918, 125};
    tap("btn_hs");
    sees("元宝刷新");
    wait(0.5s);
    // The place is read while the window is fully open. The tap that follows the closing then
    // meets the button during the fade.
    const Point refresh = boundsOf("元宝刷新").center();
    driver().tapAt(CLOSE_MARK);
    tapAt(refresh);
    EXPECT_THAT(sent<protocol::RefreshMessenger>(), ElementsAre(FieldsAre(protocol::RefreshMessenger::GOLD)));
}

TEST_F(EscortJourney, TheCloseMarkIsTheCornerWithinItsEdges)
{
    // Points of the window's picture, and whether a tap there closes the window.
    for (const auto& [point, closes] : {std::pair{Point(741, 40), true},
                                        {Point(740, 40), false},
                                        {Point(841, 80), true},
                                        {Point(790, 81), false},
                                        {Point(790, 0), false},
                                        {Point(739, 40), false}}) {
        tap("btn_hs");
        sees("元宝刷新");
        wait(0.5s);
        // The points count from the corner of the window's picture, not of the stage. The list
        // tries both sides of an edge, such as 740 and 741 across or 80 and 81 down.
        tapAt(boundsOf("hs_pop_panel").origin() + point);
        wait(0.5s);
        EXPECT_EQ(!isShown("元宝刷新"), closes) << point.x << ", " << point.y;
        // A window that stayed open is closed through the middle of the mark, so that the next
        // point starts from the road again.
        if (!closes)
            tapAt(boundsOf("hs_pop_panel").origin() + Point(790, 40));
        wait(0.5s);
    }
}

TEST_F(EscortJourney, ATouchThatEndsOnAnEscortAsksAboutItWhereverItBegan)
{
    recv(protocol::EscortInfo{0, 0, 1, {stranger(1)}});
    for (const char* robber : {"甲", "乙", "丙", "丁"})
        recv(protocol::EscortRobbed{robber, PlayerText(robber), 0});
    const std::string line = std::string("丁") + Lang::jj("try_rob_you_but_fail");
    sees(line);
    // Straight up from the report's list, which takes it for a drag, to the escort on place 1 above it.
    const Point figure = boundsOf("路人1").center() + Point(0, 80);
    drag({figure.x, boundsOf(line).center().y}, figure);
    sees("要对TA打劫吗？");
}

TEST_F(EscortJourney, AnEscortIsTappedOnItsFigureAndNotAboveItsName)
{
    recv(protocol::EscortInfo{0, 0, 1, {stranger(5)}});
    // Forty points above the name must do nothing. The tap on the figure afterwards proves that
    // this escort can be asked about at all.
    tapAt(boundsOf("路人5").center() - Point(0, 40));
    wait(0.5s);
    EXPECT_FALSE(isShown("要对TA打劫吗？"));
    tapFigureOf("路人5");
    sees("要对TA打劫吗？");
}

TEST_F(EscortJourney, AnEscortIsItsFigureAndNameAloneAndItsQuestionShowsNoCart)
{
    recv(protocol::EscortInfo{0, 0, 1, {stranger(5)}});
    sees("路人5");
    EXPECT_FALSE(isShown("icon_shadow"));
    EXPECT_FALSE(isShown("hs_name_di"));
    tapFigureOf("路人5");
    sees("要对TA打劫吗？");
    EXPECT_FALSE(isShown("hs_cart"));
}

TEST_F(EscortJourney, ADuelAfterALogOutShowsNothing)
{
    driver().disconnect();
    // Stands for a duel that is announced only after the player has been logged out.
    sendNotification(yuepao::SHOW_ROB_FIGHT, {.result = DuelRequest::WON});
    wait(2s);
    EXPECT_FALSE(isShown("fight_win"));
}

TEST_F(EscortJourney, TheRoadPassesTwoPointsAFrameUnderFiguresThatRunNineFramesASecond)
{
    recv(protocol::EscortInfo{0, 0, 1, {stranger(5)}});
    sees("路人5");
    const auto roadAt = [] { return drive::Screen().named("yuepaobg").at(0).bounds; };
    const Rect before = roadAt();
    // Ten frames of the runtime.
    wait(220ms);
    // The road's picture holds two copies side by side, and it jumps back by one copy's width when
    // the first has passed.
    const double copy = before.width / 2;
    // Ten frames of two points make 20. If the road jumped meanwhile, the difference is 20 less a
    // copy, and adding a copy before taking the remainder gives 20 in both cases.
    EXPECT_NEAR(std::fmod(before.x - roadAt().x + copy, copy), 20, 0.01);

    EXPECT_EQ(drive::Screen().named("路人5").at(0).node->width(), 256) << "the name's label";
    std::vector<double> rates;
    for (const drive::Item& item : drive::Screen().visible()) {
        if (const auto* clip = dynamic_cast<const FrameClip*>(&*item.node))
            rates.push_back(clip->fps());
    }
    // One rate in the list also means that the escort's figure is the only clip on the screen.
    EXPECT_THAT(rates, ElementsAre(9));
}

TEST_F(EscortJourney, NinePlacesAreSharedAndFreedPlacesAreUsedAgain)
{
    protocol::EscortInfo crowd;
    // Ten strangers for nine places: the last one finds none and is not drawn.
    for (int number = 0; number < 10; ++number)
        crowd.escorts.push_back(stranger(number));
    recv(crowd);
    EXPECT_TRUE(isShown("路人8"));
    EXPECT_FALSE(isShown("路人9"));
    std::vector<double> middles;
    for (int number = 0; number < 9; ++number)
        middles.push_back(boundsOf("路人" + std::to_string(number)).center().x);
    // Sorted because the test fixes only which places are taken, not who stands on which.
    std::ranges::sort(middles);
    EXPECT_THAT(middles,
                Pointwise(DoubleNear(1), std::vector<double>{150, 170, 390, 419, 611, 746, 839, 992, 1007}))
        << "the eight places, and the player's for the ninth";

    // Read before the escort ends, as its name leaves the screen with it.
    const Rect freed = boundsOf("路人2");
    recv(protocol::EscortEnded{"路人2"});
    recv(protocol::EscortChanged{0, stranger(9, -4)});
    EXPECT_NEAR(boundsOf("路人9").center().x, freed.center().x, 1);
    // The newcomer has five seconds left, so eight are enough for the client to ask about it. The
    // others have over 490 s to go and must not be asked about.
    wait(8s);
    EXPECT_THAT(sent<protocol::CheckEscortEnd>(), ElementsAre(FieldsAre("路人9")));

    // The player's own escort pushes the ninth stranger off its place.
    tap("btn_hs");
    tap("开始护送");
    doesNotSee("路人8");
    // Past the ten minutes of the messenger first offered.
    driver().moveCalendar(11min);
    sees("护送完成，获得:声望*");
    sees("00:00");
    EXPECT_FALSE(isShown("btn_hs"));
}

TEST_F(EscortJourney, AHeadOnlyDescribesItsMessengerAndAStrangersStartLeavesTheChoiceOpen)
{
    // The heads stand 166 points apart, starting at x 74, so kind 2 is tapped at x 406.
    const auto tapHeadOf = [this](int kind) { tapAt({74.0 + 166 * kind, 236}); };
    tap("btn_hs");
    wait(0.5s);
    tapHeadOf(2);
    sees("护送时间为12分钟30秒");
    sees("（通过刷新获得）");
    shot("escort_head_tip");
    tapHeadOf(1);
    doesNotSee("通过刷新获得");

    recv(protocol::EscortChanged{0, stranger(1)});
    wait(1s);
    // Neither the taps on the heads nor the start of another player's escort has changed the
    // messenger on offer.
    EXPECT_TRUE(isShown("当前是姜子牙"));

    // Pays away all but 49,999 silver: a player with 120,000 would pay 70,001. The refusal then
    // comes from the client, and no request is sent.
    arrange([](server::Turn& turn) { turn.pay(Currency::Silver, turn.player[Currency::Silver] - 49'999); });
    tap("银两刷新");
    sees("银两不足");
    EXPECT_THAT(sent<protocol::RefreshMessenger>(), IsEmpty());
}

} // namespace
} // namespace tessarune
