/*
 * Drives the running client's main screen through touches and notifications and compares what is
 * shown, sent and stored with fixed expectations. The Hub fixture logs in to a prepared realm,
 * gives access to the screen's parts and reduces a button's marks or a group of pictures to plain
 * words or lists. Tests arrange state on the server or write it straight into the client's models,
 * act, and then look at the screen, the sent message codes or the notifications gathered in
 * heard_. Most checks depend on time, so the waits and their order belong to what is tested.
 * Points are in a screen 1066 wide and 640 high.
 */
#include "game/global/Kit.h"
#include "game/modules/challenge/model/ChallengeModel.h"
#include "game/modules/chat/Notifications.h"
#include "game/modules/chat/model/ChatModel.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/fightend/model/ResultContinueHelper.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/guide/model/GuideModel.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/mainui/view/CardViewArea.h"
#include "game/modules/mainui/view/HeroCard.h"
#include "game/modules/mainui/view/InfoBar.h"
#include "game/modules/mainui/view/MainScreen.h"
#include "game/modules/recharge/Notifications.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/task/model/BountyModel.h"
#include "game/modules/treasurehunt/model/TreasurehuntModel.h"
#include "game/modules/worldboss/model/WorldBossModel.h"
#include "game/modules/yuepao/model/YuePaoModel.h"
#include "platform/bus/Facade.h"
#include "platform/formats/Convert.h"
#include "platform/storage/LocalStore.h"
#include "protocol/news.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"

#include <algorithm>
#include <limits>

namespace tessarune {
namespace {

using hub::Bottom;
using hub::Top;
using server::Currency;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Half of the screen's width of 1066 is 533, where the front card of the carousel stands; strokes
// that begin here land on that card.
constexpr Point FRONT_CARD{533, 360};

/// Hears the counts that the letter button is sent.
class LetterCounts : public Mediator {
public:
    // The facade takes ownership of the mediator, so the test shares the vector with it and can
    // read the counts without keeping a pointer to the mediator.
    explicit LetterCounts(std::shared_ptr<std::vector<int>> counts)
        : Mediator("LetterCounts"), counts_(std::move(counts))
    {
    }
    std::vector<std::string> listNotificationInterests() const override
    {
        return {std::string(mainui::SHOW_SYS_MESSAGE.name)};
    }
    void handleNotification(const Notice& notice) override
    {
        // The body is read without a look at the notice's name, which holds as long as the list of
        // interests has this one entry.
        counts_->push_back(notice.body(mainui::SHOW_SYS_MESSAGE));
    }

private:
    std::shared_ptr<std::vector<int>> counts_;
};

// Fixture of the tests below. State kept between its methods is just the list of heard
// notifications and the subscription that fills it; everything else is looked up on the live
// screen.
class Hub : public Journey {
protected:
    /// A veteran, once the start-up requests have been answered.
    void enterAndSettle()
    {
        enter(RealmKind::Veteran);
        wait(3s);
        // Listening begins after the three seconds, so heard_ holds none of the notifications of
        // the login itself. A test that enters by enter() alone leaves heard_ empty.
        Facade::getInstance().on(Facade::DELIVERED, listening_,
                                 [this](std::string_view name) { heard_.emplace_back(name); });
    }

    // Finds the screen anew on each call, because rebuild() takes the main layer down and brings
    // it back; a reference kept across a rebuild may point to a screen that is gone. The cast to a
    // reference throws if the layer's first child is something else.
    static MainScreen& screen()
    {
        return dynamic_cast<MainScreen&>(*layers().getMainUiLayer().children().at(0));
    }

    // Hides the hub and returns to it within the session, without a new login, so what is shown
    // afterwards has to come from the data that the client kept.
    static void rebuild()
    {
        sendNotification(mainui::HIDEMAINUILAYER);
        sendNotification(mainui::BACK_TO_MAIN);
    }

    void becomeLevel(int level)
    {
        // The level is changed on the server and reaches the client later; without the wait below,
        // the next tap could still be judged by the old level.
        arrange([level](server::Turn& turn) { turn.player.main().level = level; });
        waitUntil([level] { return globals().mainRoleLv() == level; });
    }

    /// A button's marks in words: "ring", "pulse" and the ball's number.
    static std::string marksOf(const Node& button)
    {
        // Each kind of mark is gathered on its own, so the result reads ring, pulse, number
        // whatever the order of the children: a clip, a light and a ball with 99 give "ring pulse
        // 99", a clip alone gives "ring" after the trim. Appending rather than setting makes a
        // doubled mark visible as "ring ring".
        std::string ring, pulse, count;
        for (const auto& child : button.children()) {
            if (dynamic_cast<FrameClip*>(child.get()))
                ring += "ring ";
            else if (child->shownPicture() == "btnLight3")
                pulse += "pulse ";
            else if (child->childCount() > 0 && child->children().front()->shownPicture() == "tip_ball_red")
                count += child->children().back()->shownText();
        }
        return trim(ring + pulse + count);
    }
    // These two look the button up on the current screen, so they stay usable after a rebuild.
    static std::string marksOf(Top which) { return marksOf(screen().getTopButton(which)); }
    static std::string marksOf(Bottom which) { return marksOf(screen().getBottomButton(which)); }

    /// The pictures that the parent of the first `name` shows, its children's included, in drawing order.
    static std::vector<std::string> picturesBeside(std::string_view name)
    {
        // Starts from the parent, so pictures of siblings count as well; an unexpected extra
        // picture therefore breaks an ElementsAre on the result.
        std::vector<std::string> pictures;
        collectPictures(*drive::Screen().named(name).at(0).node->parent(), pictures);
        return pictures;
    }
    // Walks depth first and takes a node before its children. A node without a picture adds
    // nothing, but its children are still visited.
    static void collectPictures(const Node& node, std::vector<std::string>& pictures)
    {
        if (std::string picture = node.shownPicture(); !picture.empty())
            pictures.push_back(std::move(picture));
        for (const auto& child : node.children())
            collectPictures(*child, pictures);
    }

    // The card drawn last lies in front, so the last child is the front one.
    static int frontHero()
    {
        return dynamic_cast<HeroCard&>(*screen().getCardView()->children().back()).modelId();
    }

    // Names of the delivered notifications in the order of delivery. It grows for the whole test,
    // so a test that asks about one action clears it first.
    std::vector<std::string> heard_;
    // Declared after heard_ and so destroyed before it: the subscription, whose callback writes to
    // heard_, goes first.
    Scope listening_;
};

TEST_F(Hub, TheStartUpRequestsLeaveAtTheirTimes)
{
    std::map<MessageCode, std::int64_t> leftAt;
    // Waiting for the login button first means that the frame listener is in place before the
    // first request of the login leaves.
    waitUntil([this] { return isShown("btnEntergame"); });
    // Looks through the sent codes on each frame. try_emplace keeps the first time seen, since a
    // code stays in the list and turns up again on later frames.
    runtime().on(Runtime::FRAME, listening_, [&] {
        for (const MessageCode code : sentCodes())
            leftAt.try_emplace(code, millis());
    });
    enter(RealmKind::Veteran);
    wait(3s);

    // Delays in milliseconds, counted from the sending of 2010. With the tolerance of 50, code
    // 2491 has to leave between 550 and 650 ms after it.
    const std::pair<MessageCode, int> expected[]{{2473, 0},    {2702, 300},  {2491, 600},  {2003, 1000},
                                                 {2588, 1500}, {2044, 2000}, {2130, 2500}, {2105, 3000}};
    for (const auto& [code, delay] : expected)
        EXPECT_NEAR(leftAt[code] - leftAt.at(2010), delay, 50) << code;
    shot("hub");

    // A return to the hub must not repeat the start-up requests: with the traffic forgotten, the
    // 28 seconds after the rebuild may bring one single 2170 and nothing else.
    forgetTraffic();
    rebuild();
    wait(28s);
    EXPECT_THAT(sentCodes(), ElementsAre(2170));
    // The listener refers to the local leftAt, so it has to go before the test body ends and the
    // map with it.
    listening_.reset();
}

TEST_F(Hub, ANewcomerAsksOnlyForWhatIsOpen)
{
    enter(RealmKind::New);
    wait(3s);
    // A superset is enough here, since other codes may leave too; the next check names those that
    // must not.
    EXPECT_THAT(sentCodes(), testing::IsSupersetOf({2010, 2702, 2491, 2003}));
    EXPECT_THAT(sentCodes(), Not(Contains(testing::AnyOf(2588, 2044, 2130, 2105))));
    // The locked buttons tell the level at which they open, here 2, 6, 20 and 30.
    for (const char* lock : {"2级开启", "6级开启", "20级开启", "30级开启"})
        sees(lock);
    EXPECT_EQ(marksOf(Top::Lottery), "ring");
    shot("hub_newcomer");
}

TEST_F(Hub, AClosedFeatureNamesItsLevel)
{
    enterAndSettle();
    // Level 3 lies below both features tapped here, the arena at 8 and the robbing at 15.
    becomeLevel(3);
    // A marker value: had a refused tap set a destination all the same, the last check would find
    // something other than "elsewhere".
    BasePanel::setCurrentGoto("elsewhere");

    tap("btn_jingjichang");
    sees("竞技场，在主将8级开放");
    tap("btn_b_rob");
    sees("碎片抢夺，在主将15级开放");
    EXPECT_THAT(heard_, Not(Contains("AbstractChallengeMediatorSHOW")));
    EXPECT_EQ(BasePanel::CURRENT_GOTO(), "elsewhere");
}

TEST_F(Hub, ADragOnTheStripOpensNothing)
{
    enterAndSettle();
    const Rect before = boundsOf("btn_b_card");
    heard_.clear();

    // The stroke begins and ends around a button, so this tells a drag from a tap on that button.
    drag(before.center(), before.center() - Point(40, 0));
    wait(1s);
    // Three places of 113 points part the two buttons at rest, 339 in all. Finding the second left
    // of 329 shows that the strip has moved by more than 10 points.
    EXPECT_LT(boundsOf("btn_b_zhaomu").x, before.x + 3 * 113 - 10);
    EXPECT_THAT(heard_, IsEmpty());

    // The drag must not leave the strip deaf: a plain tap afterwards opens its panel.
    tap("btn_b_set");
    sees("背景音乐设置：");
}

TEST_F(Hub, TheInfoBarExplainsItself)
{
    enterAndSettle();
    // The values show both ways of writing a number: 150000 silver is shortened to 15万 in units of
    // ten thousand, while 123456 gold stays written out. The tip opened below gives both in full.
    arrange([](server::Turn& turn) {
        turn.player[Currency::Silver] = 150000;
        turn.player[Currency::Gold] = 123456;
        turn.player[Currency::Stamina] = 150;
        turn.player.main().exp = 340;
    });
    for (const char* text : {"15万", "123456", "150/100"})
        sees(text);
    // Besides its texts, the bar holds the experience bar and the two buttons, and no other picture.
    EXPECT_THAT(picturesBeside("mian_up"), ElementsAre("mian_up", "tiao_exp", "button_chong", "button_shop"));

    tapAt({500, 50});
    sees("元宝：123456\n银两：150000");
    tapAt({350, 60});
    sees(fmt::format("等级：60\n经验：340/{}", CommonUtil::getLevelMaxExp(60)));

    // A stamina that the server has not told yet shows as none, not as its marker.
    globals().tili = Globals::UNKNOWN;
    // The marker is written straight to the client, so the bar has to be told to redraw.
    screen().infoBar().updateTili();
    sees("0/100");
}

TEST_F(Hub, TheInfoBarTakesATouchInItsAreas)
{
    enterAndSettle();
    // The board lies centred at the top, so that its own points are the screen's.
    EXPECT_EQ(boundsOf("mian_up").origin(), Point((1066 - boundsOf("mian_up").width) / 2, 0));

    // Just inside each area's corners, and just outside the edges that nothing else covers.
    const struct {
        Point at;
        // The start of a tip, the name of a notification, or nothing where the touch is to have no
        // effect.
        std::string_view answer;
    } cases[] = {
        {{261, 33}, "等级："},
        {{424, 88}, "等级："},
        {{259, 33}, ""},
        {{437, 28}, "元宝："},
        {{555, 80}, "元宝："},
        {{591, 36}, mainui::SHOW_TILI_BUY.name},
        {{734, 71}, mainui::SHOW_TILI_BUY.name},
        {{743, 13}, recharge::SHOW_RECHARGE.name},
        {{741, 13}, ""},
        {{1005, 60}, recharge::SHOW_SHOP.name},
        {{1007, 60}, ""},
    };
    for (const auto& [at, answer] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", at.x, at.y));
        // Drops the names heard during the previous case, its closing taps included.
        heard_.clear();
        tapAt(at);
        wait(0.5s);
        // All answers are joined into one string, so a touch that opens a tip and also sends a
        // notification, or sends one twice, fails the comparison.
        std::string found;
        for (const char* tip : {"等级：", "元宝："})
            found += isShown(tip) ? tip : "";
        for (const std::string& name : heard_) {
            if (name.starts_with("RechargeMediator.SHOW") || name == mainui::SHOW_TILI_BUY.name)
                found += name;
        }
        EXPECT_EQ(found, answer);
        // Puts the hub back for the next case. The stamina offer is closed by its cancel button,
        // other panels by their back button; the two tips, whose expected answers end in a colon,
        // go by themselves and are waited for.
        if (isShown("取消"))
            tap("取消");
        else if (!found.empty() && !found.ends_with("："))
            tap("buttonBack");
        doesNotSee("等级：", 3s);
        doesNotSee("元宝：", 3s);
        sees("mian_up");
    }
}

TEST_F(Hub, TheShopButtonSwellsAndShrinksByItsSteps)
{
    enterAndSettle();
    InfoBar& bar = screen().infoBar();
    const SingleButton& shop = screen().btnShop();
    // Stopping first gives a known start of 1.1, whatever phase the pulse had reached.
    bar.stopShopPulse();
    EXPECT_DOUBLE_EQ(shop.scaleX(), 1.1);

    bar.startShopPulse();
    std::vector<double> scales;
    // The condition also serves as the recorder: it notes one scale at each check and is met at
    // the 300th, which covers the way up and the way down.
    waitUntil([&] {
        EXPECT_DOUBLE_EQ(shop.scaleY(), shop.scaleX());
        scales.push_back(shop.scaleX());
        return scales.size() == 300;
    });
    // From 1.1 it grows by 0.01 a frame; past 1.15 the speed drops by 0.005 a frame, and below 0.95 it is
    // 0.005 again.
    EXPECT_NEAR(scales.at(1), 1.11, 1e-9);
    // Five steps of 0.01 lead from 1.1 to 1.15 and the next, slowed to 0.005, to the peak of
    // 1.155. The lowest value, 0.94, lies just under the 0.95 at which the speed turns upwards
    // again.
    EXPECT_NEAR(std::ranges::max(scales), 1.155, 1e-9);
    EXPECT_NEAR(std::ranges::min(scales), 0.94, 1e-9);

    // Stopped in the middle of a swing, the button must return to 1.1 and still be there half a
    // second later.
    bar.stopShopPulse();
    wait(0.5s);
    EXPECT_DOUBLE_EQ(shop.scaleX(), 1.1);
}

TEST_F(Hub, TheCarouselTurnsOnceASwipeAndOpensTheFormation)
{
    enterAndSettle();
    const auto heroes = CommonUtil::getHeroList();
    EXPECT_EQ(frontHero(), heroes[0]->modelId);

    // A stroke is a press and a release without a move between them and without time passing, so
    // its direction comes from the two end points alone.
    const auto stroke = [this](Point from, Point way) {
        driver().touch(TouchPhase::Began, from);
        driver().touch(TouchPhase::Ended, from + way);
    };
    // The second swipe follows at once, while the first turn is still under way, and must be
    // dropped: the front goes from hero 0 to hero 1, not to hero 2.
    stroke(FRONT_CARD, {-21, 0});
    stroke(FRONT_CARD, {-21, 0});
    wait(0.5s);
    EXPECT_EQ(frontHero(), heroes[1]->modelId);
    // With a pause after each, both swipes count. They lead back from hero 1 to 0 and then round
    // the end of the ring to 8.
    for (int swipe = 0; swipe < 2; ++swipe) {
        stroke(FRONT_CARD, {60, 0});
        wait(0.5s);
    }
    EXPECT_EQ(frontHero(), heroes.at(8)->modelId);
    shot("hub_turned");

    // Three strokes around the limit of a tap. One of 41 points downwards is too long, and a still
    // touch at 200, 295 within the card view opens nothing either. The one 20 points to the left
    // still counts as a tap, whereas 21 turned the carousel above.
    stroke(FRONT_CARD, {0, 41});
    stroke({45 + 200, 197 + 295}, {});
    EXPECT_THAT(heard_, Not(Contains("FightsetMediator.SHOW")));
    stroke({45 + 420, 197 + 295}, {-20, 0});
    EXPECT_THAT(heard_, Contains("FightsetMediator.SHOW"));
}

TEST_F(Hub, ALongDragTurnsTheCarouselAStepAtATimeWithTheCentreInFront)
{
    enterAndSettle();
    driver().touch(TouchPhase::Began, FRONT_CARD);
    // A finger held 60 points to the left asks for a step on every move; one is taken every 300 ms.
    for (int move = 1; move <= 60; ++move) {
        // The offset alternates between 60 and 61 points, so each move differs from the last one.
        // Sixty moves of 25 ms make 1.5 s, time for about five steps.
        driver().touch(TouchPhase::Moved, FRONT_CARD + Point(-60 - move % 2, 0));
        wait(0.025s);
        const auto& front = dynamic_cast<HeroCard&>(*screen().getCardView()->children().back());
        // By a loop: Clang 14 cannot pipe a const vector into a view with libstdc++ 12.
        double nearest = std::numeric_limits<double>::infinity();
        for (const auto& card : screen().getCardView()->children())
            nearest = std::min(nearest, std::abs(card->x() - CardViewArea::viewWidth / 2));
        // The order is judged only while some card stands within a point of the middle; halfway
        // through a turn no card does, and there is nothing to compare.
        if (nearest < 1) {
            EXPECT_LT(std::abs(front.x() - CardViewArea::viewWidth / 2), 1) << move;
        }
    }
    driver().touch(TouchPhase::Ended, FRONT_CARD + Point(-60, 0));
    // Gives the last step time to finish, after which the front card must stand exactly in the
    // middle, not just near it.
    wait(0.5s);
    EXPECT_EQ(screen().getCardView()->children().back()->x(), CardViewArea::viewWidth / 2);
}

TEST_F(Hub, AHeroCardIsItsBaseAPortraitClippedToItAndAPlainCampName)
{
    enterAndSettle();
    const auto& card = dynamic_cast<HeroCard&>(*screen().getCardView()->children().back());
    // Makes sure that the card carries a hero; the checks of its portrait would mean nothing
    // otherwise.
    ASSERT_GT(card.modelId(), 0);
    EXPECT_EQ(card.di->shownPicture(), "card_di");
    const auto portraits = drive::Screen().named(card.name());
    ASSERT_FALSE(portraits.empty());
    EXPECT_EQ(portraits.back().node->scaleX(), 1);
    // The clip equals the bounds of the base, so a portrait larger than the card is cut at its
    // edge and not scaled down.
    EXPECT_EQ(portraits.back().node->parent()->clip(), card.di->bounds());

    // Counted so that the loop cannot pass by finding no camp name at all.
    int campNames = 0;
    for (const drive::Item& underlay : drive::Screen().named("bantoudi_wenzi")) {
        for (const auto& part : underlay.node->parent()->children()) {
            if (const auto* name = dynamic_cast<const TextField*>(part.get())) {
                EXPECT_EQ(name->filter(), TextFilter()) << name->shownText();
                ++campNames;
            }
        }
    }
    EXPECT_GT(campNames, 0);
}

TEST_F(Hub, TheFirstHubGetsItsMarksFromTheServer)
{
    enterAndSettle();
    // Just the presence of a number at the end is asked for, since its value depends on the
    // realm's data.
    for (const Top counted : {Top::Stages, Top::Exploration, Top::MoneyTree, Top::Daily, Top::Arena})
        EXPECT_THAT(marksOf(counted), testing::ContainsRegex("[0-9]$")) << static_cast<int>(counted);
    EXPECT_EQ(marksOf(Top::MonthCard), "ring");
    EXPECT_EQ(marksOf(Bottom::Robbing), "pulse 15");
    EXPECT_NE(marksOf(screen().btnBag()), "");
    sees("btn_reward_ol");
}

// On "veteran" the boss's countdown begins four minutes after the clock's start, and its fight a minute
// later.
TEST_F(Hub, AComingWorldBossIsAnnouncedAtEntry)
{
    // The calendar is moved before the login, so the countdown is already running when the hub
    // first appears.
    driver().moveCalendar(4min);
    enterAndSettle();
    // A wait of zero: the notice has to be on the ticker already.
    sees("世界BOSS（战纣王）马上就要开始了", 0s);
    EXPECT_THAT(marksOf(Top::Daily), testing::StartsWith("ring pulse"));
}

TEST_F(Hub, ARunningWorldBossIsAnnouncedTwiceAndNotAgainOnAReturn)
{
    constexpr char NOTICE[] = "世界BOSS（战纣王）正在战斗中";
    driver().moveCalendar(5min);
    enterAndSettle();
    // The rebuild comes while the first announcement is still running and must not add a third
    // one.
    rebuild();
    sees(NOTICE, 0s);
    // Each turn on the ticker lasts 7.5 s.
    wait(8s);
    // About 11 seconds after entry this is the second turn, which lasts from 7.5 to 15. The notice
    // then has to go within 5 more seconds; a third turn would keep it until 22.5.
    EXPECT_TRUE(isShown(NOTICE));
    doesNotSee(NOTICE, 5s);
}

TEST_F(Hub, EveryMarkIsBackAfterARebuild)
{
    enterAndSettle();
    // Cards with a model above 31000 are removed before 31003 is added, so the marks do not depend
    // on what the realm holds there.
    arrange([](server::Turn& turn) {
        turn.player[Currency::Stamina] = 600;
        std::erase_if(turn.player.cards, [](const server::Card& card) { return card.modelId > 31000; });
        turn.gainCard(31003, 4);
    });
    sees("600/100");
    // These values go into the client's models without a notification, so the marks can show them
    // only if the rebuilt hub reads the models itself.
    DataModelProxy& data = dataProxy();
    data.xunbaoModel().currentNum = 7;
    data.moneytree_usenum = 8;
    data.worldBossModel().state = 2;
    data.yuepaoModel().yuepaoNum = 1;
    data.bountyModel().currentTuneNum = 4;
    data.challengeModel().fightNum = 6;
    data.chargeModel().isHadBuyMonthCard = true;
    data.chargeModel().isHadGetTodayFromJbp = false;
    data.fragmentModel().currentNum = 11;
    const auto equipment = FragmentModel::makeChipVo(41140);
    // Filled up to its maximum, the piece is complete and gives the equipment button its count of
    // 1.
    equipment->value = equipment->max;
    data.fragmentModel().chipList = {equipment};
    sendNotification(mainui::UPDATE_BTN_FRIEND, true);
    sendNotification(chat::SHOW_BTN_CHAT_TIP, true);

    // Twelve buttons in a fixed order, read from the current screen, so the same list serves
    // before and after the changes. Several numbers are remainders: 8 money tree uses give 42 and
    // 50 give none, 6 arena fights give 9 and 15 give none, while the daily 6 is made of 4 and 3
    // less 1.
    const auto marks = [] {
        return std::vector{marksOf(Top::Stages),     marksOf(Top::Exploration),   marksOf(Top::Welfare),
                           marksOf(Top::MoneyTree),  marksOf(Top::Daily),         marksOf(Top::Arena),
                           marksOf(Top::MonthCard),  marksOf(Bottom::Equipment),  marksOf(Bottom::Robbing),
                           marksOf(Bottom::Friends), marksOf(screen().btnChat()), marksOf(screen().btnBag())};
    };
    rebuild();
    EXPECT_THAT(marks(),
                ElementsAre("ring pulse 99", "ring pulse 7", "ring pulse", "pulse 42", "ring pulse 6", "9",
                            "ring", "pulse 1", "pulse 11", "pulse 1", "pulse 1", "1"));
    wait(0.5s);
    shot("hub_marks");
    EXPECT_LE(driver().stats().drawCalls, 40u);

    // Each goes on its own notification.
    globals().tili = 4;
    // The second round sets each source to the value at which its mark goes out, and the hub is
    // not rebuilt, so the notifications below have to do the work.
    data.xunbaoModel().currentNum = 0;
    data.moneytree_usenum = 50;
    data.worldBossModel().state = 0;
    data.yuepaoModel().yuepaoNum = 3;
    data.bountyModel().currentTuneNum = 0;
    data.challengeModel().fightNum = 15;
    data.chargeModel().isHadGetTodayFromJbp = true;
    data.fragmentModel().currentNum = 0;
    data.fragmentModel().chipList.clear();
    data.skillList.clear();
    // Sent by name and without a body. For the friends and chat buttons, lit above with true, that
    // must put the mark out.
    for (const char* name :
         {"MainUIMediator.TILI_SHOW_UPDATE", "MainUIMediator.UPDATE_XUNBAO_ICON", "MoneyTreeMediatorUPDATE",
          "MainUIMediator.UPDATE_MOYU_SPECIAL", "MainUIMediator.UPDATE_DAILY_BTN_TIP",
          "AbstractChallengeMediatorUPDATE_CONTENT", "RechargeMediator.RESET_JUBAOPENG",
          "FragmentMedtiaor.UPDATE_NUM", "MainUIMediator.UPDATE_BTN_FRIEND", "ChatMediator.SHOW_BTN_CHAT_TIP",
          "MainUIMediator.UPDATE_BAG_BTN_TIP"})
        sendNotificationNamed(name);
    // Two buttons keep something: the stages button its ring and the welfare button both its
    // marks, which none of these notifications takes away.
    EXPECT_THAT(marks(), ElementsAre("ring", "", "ring pulse", "", "", "", "", "", "", "", "", ""));
}

TEST_F(Hub, TheOnlineRewardCountsDownLightsUpAndGivesWay)
{
    enterAndSettle();
    RechargeModel& model = dataProxy().chargeModel();
    model.onLineReward = resources().getStaticData("levelup", 1); // The hub only asks whether there is a row.
    model.olNextRewardTime = 3;
    // The three seconds are counted from this moment, so the first text seen below is 00:00:02.
    model.olReciveTimer = millis();
    sendNotification(recharge::UPDATE_OL_REWARD);
    sees("00:00:02");
    shot("hub_countdown");
    // A yellow count at size 21 in a box of 128 x 32, centred under the button, 6 points over its bottom.
    const auto& countdown = dynamic_cast<const TextField&>(*drive::Screen().named("00:00:02").at(0).node);
    const Rect button = screen().getOlRewardBtn().boundsIn(screen());
    EXPECT_EQ(countdown.boundsIn(screen()), (Rect{button.center().x - 64, button.bottom() - 6, 128, 32}));
    EXPECT_EQ(countdown.format().size, 21);
    EXPECT_EQ(countdown.format().color, 0xFFFF00);
    EXPECT_EQ(marksOf(Top::OnlineReward), "");
    // The month card gives way to the reward button while that is there, and moves up to 36, 97
    // once it has gone.
    EXPECT_EQ(screen().getTopButton(Top::MonthCard).position(), Point(26, 200));

    // Matches the beginning shared by the last seconds of the countdown, so this waits until the
    // text is gone altogether.
    doesNotSee("00:00:0");
    EXPECT_EQ(marksOf(Top::OnlineReward), "ring");

    // Without a row there is no further reward, and the button itself must disappear.
    model.onLineReward = {};
    sendNotification(recharge::UPDATE_OL_REWARD);
    doesNotSee("btn_reward_ol");
    EXPECT_EQ(screen().getTopButton(Top::MonthCard).position(), Point(36, 97));
}

TEST_F(Hub, TheButtonsStandInTheirRowsAndCorners)
{
    enterAndSettle();
    const MainScreen& hub = screen();
    // The top row runs leftwards from the right edge, each bottom 88 points below the info bar's, the stages
    // button 4 points lower; the lottery stands 125 points under the stages button.
    for (int place = 1; place <= 8; ++place) {
        const SingleButton& button = hub.getTopButton(Top(place - 1));
        // Place 1 stands at 956 and place 8 at 151. The order of the Top values is thus the order
        // of the row, and a value inserted among the first eight shifts the expected places.
        EXPECT_EQ(button.x(), 1071 - 115 * place) << place;
        // Buttons differ in height, so their bottom edges are compared: 184 for the stages button
        // and 180 for the others.
        EXPECT_EQ(button.y() + button.upTexture().size().height, 92 + 88 + (place == 1 ? 4 : 0)) << place;
    }
    EXPECT_EQ(hub.getBtnTaiyi().position(), hub.getTopButton(Top::Stages).position() + Point(0, 125));
    // The strip's buttons stand 113 points apart from 16 points into the strip, which is centred 8 points
    // right of the middle, its bottom on the screen's.
    for (int i = 0; i < 12; ++i) {
        const SingleButton& button = hub.getBottomButton(Bottom(i));
        // The button's position is relative to the strip, so its corner goes by way of the stage
        // into the hub's coordinates.
        const Point corner = hub.stageToLocal(button.localToStage({}));
        // The first button stands at 157 and the twelfth at 1400, beyond the screen's right edge;
        // the last ones are reached by dragging the strip.
        EXPECT_DOUBLE_EQ(corner.x, 533 + 8 - 400 + 16 + 113 * i) << i;
        EXPECT_DOUBLE_EQ(corner.y + button.upTexture().size().height, 640) << i;
    }
    EXPECT_EQ(hub.btnChat().position(), Point(15, 561));
    EXPECT_EQ(hub.btnBag().position(), Point(1066 - 88, 640 - 85));
    std::vector<Point> arrows;
    // Each of the two pictures is used twice, once on either side, which makes the four centres
    // expected below.
    for (const char* arrow : {"buttom_arrow", "mian_arrow_big"}) {
        for (const drive::Item& item : drive::Screen().named(arrow))
            arrows.push_back(item.bounds.center());
    }
    EXPECT_THAT(arrows, testing::UnorderedElementsAre(Point(533 - 421, 591 + 33), Point(533 + 421, 591 + 33),
                                                      Point(25, 359), Point(1041, 359)));
    ASSERT_NE(hub.getCardView(), nullptr);
    EXPECT_EQ(hub.getCardView()->position(), Point((1066 - CardViewArea::viewWidth) / 2, 197));
}

TEST_F(Hub, TheTutorialFramesHoldTheirControlsAndEndWithTheHub)
{
    enterAndSettle();
    const GuideModel& guide = dataProxy().guideModel();
    for (const char* key :
         {"BTN_GUANKA", "BTN_SHOP", "BTN_JUESE", "XUN_BAO_MAIN_BUTTON", "BTN_FULI", "BTN_BAG"}) {
        const Rect control = guide.getItem(key)->getTarget(key, "")->stageBounds();
        const Rect frame = guide.getItem(key)->getTargetRect(key, "").value();
        // The frame may be larger than its control, but no edge of the control may stick out of
        // it.
        EXPECT_TRUE(frame.x <= control.x && frame.y <= control.y && control.right() <= frame.right() &&
                    control.bottom() <= frame.bottom())
            << key;
    }
    // This item exists but yields no frame, so a caller has to test the result before using it.
    EXPECT_FALSE(guide.getItem("BTN_ZHAOMU")->getTargetRect("BTN_ZHAOMU", ""));

    // Hiding the hub has to take its tutorial items with it, as they point at its controls, and
    // release its picture atlas.
    sendNotification(mainui::HIDEMAINUILAYER);
    EXPECT_FALSE(guide.getItem("HERO_CARD_AREA"));
    EXPECT_FALSE(resources().hasTextureAtlas("ui_main_atlas"));
}

TEST_F(Hub, AChangeOfPowerIsShownButNotDuringABattle)
{
    enterAndSettle();
    const auto changePower = [](int by) {
        dataProxy().mainRoleVo->power += by;
        sendNotification(mainui::POWER_SHOW_UPDATE, true);
    };
    // Sent before any change, so the changes that follow are measured from the power of this
    // moment.
    sendNotification(mainui::POWER_SHOW_UPDATE, false);
    fightConfig().beginFight();
    changePower(200);
    // During the battle the change is held back and noted in powerUpdate, not dropped.
    EXPECT_FALSE(isShown("zhongzhanlibg"));
    EXPECT_TRUE(globals().tempMemory.powerUpdate);

    fightConfig().endFight();
    // Adds nothing and just repeats the notification: the rise that now shows is the 200 held
    // since the battle.
    changePower(0);
    wait(0.5s);
    EXPECT_TRUE(isShown("zhongzhanlibg"));
    shot("hub_power");
    // A second rise arrives while the first is on show. There must be one display and not two, and
    // it has to be gone by 1.9 seconds after this change.
    changePower(1);
    wait(1.6s);
    EXPECT_EQ(countOf("zhongzhanlibg"), 1u);
    doesNotSee("zhongzhanlibg", 0.3s);

    changePower(-100);
    sees("战力下降：-100");
}

TEST_F(Hub, APowerChangeHeldForABattleWaitsAgainForABattleBegunBeforeItShows)
{
    enterAndSettle();
    sendNotification(mainui::POWER_SHOW_UPDATE, false);
    fightConfig().beginFight();
    dataProxy().mainRoleVo->power += 200;
    sendNotification(mainui::POWER_SHOW_UPDATE, true);

    // The way back shows the change half a second on; an auto-fight at the world boss begins its
    // battle sooner.
    ResultContinueHelper::goBackToScene();
    fightConfig().beginFight();
    // Just past the half second after which the change would have shown, had the new battle not
    // begun.
    wait(0.6s);
    EXPECT_FALSE(isShown("zhongzhanlibg"));
    EXPECT_TRUE(globals().tempMemory.powerUpdate);

    // No endFight() is called before this: the way back is itself enough for the held change to
    // appear.
    ResultContinueHelper::goBackToScene();
    wait(0.6s);
    EXPECT_TRUE(isShown("zhongzhanlibg"));
}

TEST_F(Hub, StaminaIsBoughtAtARisingPrice)
{
    // A point inside the stamina area of the info bar, which reaches from about 591, 36 to 734,
    // 71.
    constexpr Point STAMINA{670, 44};
    enterAndSettle();
    // Gold for two purchases but not for a third: 70 less 20 and 40 leaves 10, short of the 80
    // asked next. Stamina goes from 100 to 150 and 200, beyond its limit of 100.
    arrange([](server::Turn& turn) {
        turn.player[Currency::Stamina] = 100;
        turn.player[Currency::Gold] = 70;
    });
    tapAt(STAMINA);
    sees("是否花费20元宝，购得50体力?");
    const auto& offer = dynamic_cast<const TextField&>(*drive::Screen().containing("是否花费").at(0).node);
    // Compares the text with its markup, so the colours and sizes of the parts are checked too,
    // which sees() with the plain words does not do.
    EXPECT_EQ(offer.text(), "是否花费" + getFont("20元宝", 26, "#ffff00") + "，购得" +
                                getFont("50体力", 26, "#00ff00") + "?<br><br>" +
                                getFont("每30分钟恢复体力5点", 22, "#FFFFFF") + "<br><br>" +
                                getFont("元宝购买的体力可超过上限", 22, "#FFFFFF"));
    EXPECT_EQ(offer.format().size, 26);
    EXPECT_THAT(picturesBeside("tip_di"), ElementsAre("tip_di", "button_2_normal", "button_2_normal"));
    shot("buy_stamina");
    tap("取消");
    // Opening and cancelling the offer must not send the purchase.
    EXPECT_THAT(sentCodes(), Not(Contains(2144)));

    tapAt(STAMINA);
    tap("确定");
    sees("购买体力成功");
    sees("150/100");
    tapAt(STAMINA);
    sees("是否花费40元宝");
    tap("确定");
    sees("200/100");
    tapAt(STAMINA);
    sees("是否花费80元宝");
    tap("确定");
    sees("元宝不足");
    // Read from the player's record, so the refused third purchase is shown to have cost nothing.
    EXPECT_EQ(player()[Currency::Gold], 10);
}

TEST_F(Hub, NoticesTakeTurnsOnTheTickerAnEmptyOneToo)
{
    enterAndSettle();
    const auto legends = [] { return dataProxy().chatModel().getLineByChanngel(ChatModel::CHANNEL_LEGEND); };
    const std::size_t before = legends().size();
    // Unreadable, then without its row.
    recv(protocol::BroadcastNotice{protocol::NoticeType::HeroObtained, ""});
    recv(protocol::BroadcastNotice{protocol::NoticeType::HeroObtained, R"({"n":"无名","a1":4})"});
    recv(protocol::BroadcastNotice{protocol::NoticeType::HeroRecruited, R"({"n":"<u>甲","a1":1010})"});
    recv(protocol::BroadcastNotice{protocol::NoticeType::TowerFloor, R"({"n":"乙","a1":9})"});
    const auto lines = legends();
    // Four notices give three lines. The one with an empty body adds none, while the one whose row
    // is absent adds an empty line, which still takes its place in the channel.
    ASSERT_EQ(lines.size(), before + 3);
    EXPECT_EQ(lines[before].content, "");
    EXPECT_THAT(lines.back().content, testing::HasSubstr("通天塔第9层"));

    // The empty text holds the ticker for its turn.
    wait(7s);
    // After 7 of the 7.5 seconds the empty turn is still running; the next text has to follow
    // within one more second. The mark-up in the player's name must appear as plain characters.
    EXPECT_FALSE(isShown("恭喜<u>甲"));
    sees("恭喜<u>甲", 1s);
    // As wide as the card names' outline, and half as dark.
    const auto& ticker = dynamic_cast<const TextField&>(*drive::Screen().containing("恭喜<u>甲").at(0).node);
    EXPECT_EQ(ticker.filter().spread, GameDefaultTheme::BLACK_FILTERS3.spread);
    EXPECT_EQ(ticker.filter().alpha, 0.5);
    wait(6.5s);
    shot("hub_ticker");
    // The same limit for the second text: 6.5 seconds after it was seen the third must still wait.
    EXPECT_FALSE(isShown("通天塔第9层"));
    sees("恭喜乙通过了通天塔第9层", 1.5s);
    doesNotSee("通天塔第9层", 8s);
}

TEST_F(Hub, EventsCountRepeatsStopAtABrokenOneAndTheBoxForgetsOnlyWhatItListed)
{
    enterAndSettle();
    const auto counts = std::make_shared<std::vector<int>>();
    // Registered before the first batch, so the list holds each count sent from here on.
    Facade::getInstance().registerMediator(std::make_unique<LetterCounts>(counts));
    // Five entries, and all five count, the empty one and the bare string included, although those
    // two have nothing to list in the box.
    recv(protocol::EventMessages{{R"({"type":2,"a1":35,"a3":"申公豹","a4":59})", "", R"("<u>text")",
                                  R"({"type":5,"a1":40000,"a2":1,"a4":"土行孙","a5":61,"a6":1})",
                                  R"({"type":7,"a1":120})"}});
    // Looked up on each use, since the button is made anew by a rebuild. The picture lies two
    // levels below the button that carries the marks.
    const auto letter = [] { return drive::Screen().named("msg_xinjian").at(0).node->parent()->parent(); };
    sees("msg_xinjian");
    EXPECT_EQ(marksOf(*letter()), "5");
    EXPECT_EQ(letter()->boundsIn(screen()).origin(), Point(1066 - 95, 640 - 155));
    // The entry before the broken one is kept, the one after it is lost, and no new count is sent:
    // six are pending while the button still says 5.
    recv(protocol::EventMessages{{R"({"type":7,"a1":99})", "{", R"({"type":7,"a1":88})"}});
    EXPECT_EQ(marksOf(*letter()), "5");
    // An empty batch names the whole pending list, which the broken one left at six.
    recv(protocol::EventMessages{});
    EXPECT_THAT(*counts, ElementsAre(5, 6));
    EXPECT_EQ(marksOf(*letter()), "6");
    tap("msg_xinjian");
    sees("【护送事件】申公豹成功劫走了你35点声望");
    sees("声望×120");
    sees("声望×99");
    EXPECT_FALSE(isShown("声望×88") || isShown("<u>text"));
    shot("hub_messages");
    EXPECT_EQ(boundsOf("di_zm_2"), Rect(233, 110, 600, 420));
    EXPECT_EQ(countOf("msg_trim") + countOf("zi_xiaoxi") + countOf("line_gold"), 0u)
        << "the box is its frame, its rows and its back button";

    // A rebuild closes the box without its back button, and all six messages are still pending
    // afterwards.
    rebuild();
    doesNotSee("申公豹成功");
    EXPECT_EQ(marksOf(*letter()), "6");

    tap("msg_xinjian");
    // Arrives while the box is open and is not in its list. Closing the box drops the six it
    // listed and keeps this one, so the next opening shows 77 alone.
    recv(protocol::EventMessages{{R"({"type":7,"a1":77})"}});
    tap("buttonBack");
    tap("msg_xinjian");
    sees("声望×77");
    EXPECT_FALSE(isShown("声望×120"));
    tap("buttonBack");
    // With the last message read and the box closed, nothing is pending and the letter button
    // goes.
    doesNotSee("msg_xinjian");
}

TEST_F(Hub, MusicStaysOffAfterARestart)
{
    enterAndSettle();
    ASSERT_TRUE(globals().bgSoundChannel);
    tap("btn_b_set");
    EXPECT_THAT(picturesBeside("背景音乐设置："), ElementsAre(_, "zi_kai", _, "zi_guan"));
    // Tapped twice on purpose: the control sets the music off and does not toggle it, so the
    // second tap must change nothing.
    tapBeside("zi_guan", "背景音乐");
    tapBeside("zi_guan", "背景音乐");
    EXPECT_FALSE(globals().bgSoundChannel);
    shot("settings");
    EXPECT_EQ(LocalStore::named("GameSetInfo").text("music"), "false");

    // After a restart the choice can come only from the local store. The other settings, which
    // were not touched, must still be on.
    restart();
    enter(RealmKind::Veteran);
    EXPECT_FALSE(globals().bgSoundChannel);
    EXPECT_TRUE(config().soundIsOn && config().fightShowName);
    tap("btn_b_set");
    tapBeside("zi_kai", "背景音乐");
    EXPECT_TRUE(globals().bgSoundChannel);
}

TEST_F(Hub, TheContactBoxBlocksTheSettingsUntilAClickBesideIt)
{
    enterAndSettle();
    tap("btn_b_set");
    // Taken before the contact box opens, so that the same spot can be touched again while the box
    // lies over the panel.
    const Point back = boundsOf("buttonBack").center();
    tap("联系GM");
    // A touch on the box itself must leave it open.
    tapAt(SCREEN.center());
    sees("GM 邮箱 ：gm@");
    shot("settings_contact");

    // The first touch on the back button's spot closes the contact box and goes no further; the
    // second reaches the button and closes the settings.
    tapAt(back);
    doesNotSee("GM 邮箱");
    sees("背景音乐设置：");
    tapAt(back);
    doesNotSee("背景音乐设置：");
}

TEST_F(Hub, ALogOutTakesTheStaminaOfferThePowerRiseAndThePowerTotalWithIt)
{
    enter(RealmKind::Veteran);
    wait(3s);
    sendNotification(mainui::SHOW_TILI_BUY);
    sees("50体力");
    ASSERT_TRUE(dataProxy().formation && !dataProxy().formation->isEmpty());
    // Raises a hero who stands in the formation, so the rise counts towards the total that is
    // shown.
    dataProxy().heroMap.getValue(dataProxy().formation->begin()->first)->power += 1000;
    sendNotification(mainui::POWER_SHOW_UPDATE, true);
    sees("zhongzhanlibg");

    // Both the offer and the power display are still open here, so the log-out has to remove them
    // rather than find them gone.
    driver().disconnect();
    sees("btnEntergame");
    EXPECT_FALSE(isShown("50体力") || isShown("zhongzhanlibg"));
    // Whatever power the next update finds, it is no fall from this account's total.
    sendNotification(mainui::POWER_SHOW_UPDATE, true);
    wait(0.5s);
    EXPECT_FALSE(isShown("战力下降"));
}

TEST_F(Hub, ALogOutDropsTheStartUpRequestsStillToCome)
{
    enter(RealmKind::Veteran);
    // At once, before the hub's requests of the next three seconds.
    driver().disconnect();
    sees("btnEntergame");
    // Forgets what the first login sent. A newcomer does not ask for these three codes, so any of
    // them seen later would be left over from the veteran's queue.
    forgetTraffic();
    enter(RealmKind::New);
    wait(3s);
    // A beginner has neither the arena, the bounty orders nor the escort to ask about.
    EXPECT_THAT(sentCodes(), Not(Contains(testing::AnyOf(2044, 2130, 2105))));
}

TEST_F(Hub, ChangingAccountLeadsToACleanSecondLogin)
{
    enter(RealmKind::Veteran);
    // Leaves a lit chat mark, a lit friends mark and a ticker text behind, for the second login to
    // be free of.
    sendNotification(chat::SHOW_BTN_CHAT_TIP, true);
    sendNotification(mainui::UPDATE_BTN_FRIEND, true);
    sendNotification(mainui::UPDATE_NOTICE, "旧消息");
    tap("btn_b_set");
    tap("更换账号");
    // Cancelling must keep the session and leave the button usable for a second try.
    tap("取消");
    tap("更换账号");
    sees("确定要更换账号吗？");
    tap("确定");
    sees("btnEntergame");
    EXPECT_FALSE(isShown("旧消息") || isShown("mian_up"));

    forgetTraffic();
    enter(RealmKind::New);
    EXPECT_FALSE(isShown("战力下降")) << "the first power of a login is not compared with another's";
    wait(3s);
    // One single 2010 shows that the second login starts up once and that nothing of the first
    // session answers along with it.
    EXPECT_EQ(std::ranges::count(sentCodes(), 2010), 1);
    EXPECT_THAT(sentCodes(), Not(Contains(2105)));
    // The rebuilt hub takes its marks from the kept data, so a flag left by the first account
    // would light up here.
    rebuild();
    EXPECT_EQ(marksOf(Bottom::Friends), "");
    EXPECT_EQ(marksOf(screen().btnChat()), "");
    sendNotification(mainui::POWER_SHOW_UPDATE, true);
    wait(0.5s);
    EXPECT_FALSE(isShown("战力下降"));
}

} // namespace
} // namespace tessarune
