/*
 * Plays the explore screen by taps and checks the texts shown, the requests sent and the player's
 * record afterwards. SetUp opens the screen at 32 of 32 charges, so the tests start from a full
 * count. Some tests spend charges and read the outcome that came back, while others push an
 * outcome with recv, which picks the reward without an Explore request. Several end with leave,
 * whose tap on the back button also shows that the screen answers touches again.
 */
#include "protocol/exploration.h"
#include "game/global/common/GameDefaultTheme.h"
#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/treasurehunt/Notifications.h"
#include "game/modules/treasurehunt/model/TreasurehuntModel.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"

namespace tessarune {
namespace {

using namespace testing;
using protocol::FindKind;
using server::Currency;

class ExplorationJourney : public Journey {
protected:
    void SetUp() override
    {
        enter(RealmKind::Veteran);
        tap("btn_qiyu");
        sees("32/32");
    }

    void leave()
    {
        tap("buttonBack");
        doesNotSee("ts_di_tu");
    }
};

TEST_F(ExplorationJourney, AChargeIsSpentByHandAndComesBackWhileTheScreenIsClosed)
{
    // Read before the tap, because the outcome is random to the test. The later comparison is a
    // lower bound, so a find that adds silver on top of outcome.yb does not break it.
    const int silver = player()[Currency::Silver];
    tap("btn_tansuo");
    sees("31/32");
    const auto outcome = received<protocol::ExploreOutcome>().back();
    sees("银两×" + std::to_string(outcome.yb));
    EXPECT_GE(player()[Currency::Silver], silver + outcome.yb);
    // An outcome of kind None has no find to confirm, so a tap on the button is made only for the
    // other kinds.
    if (outcome.oType != FindKind::None)
        tap("确定");
    wait(3s);
    shot("explore");
    leave();

    wait(6min);
    // The one request is the one made when SetUp opened the screen. The count below is back at 32
    // without a second one, so it was reported unasked while the screen was closed.
    EXPECT_EQ(sent<protocol::AskExploreCharges>().size(), 1u);
    EXPECT_EQ(received<protocol::ExploreCharges>().back().charges, 32);
}

TEST_F(ExplorationJourney, AutomaticExploringSpendsEveryChargeAndOffersMore)
{
    tap("btn_tansuo_2");
    sees("花费40元宝可购买20次寻宝", 120s);
    // One request for each of the 32 charges. The offer above gets 120 s to appear because the run
    // has to work through all of them first.
    EXPECT_EQ(sent<protocol::Explore>().size(), 32u);
    const int gold = player()[Currency::Gold];
    tap("确定");
    sees("购买成功，获得20次探索");
    sees("20/32");
    EXPECT_EQ(player()[Currency::Gold], gold - 40);
}

TEST_F(ExplorationJourney, ALevelUpThatOpensAFeatureStopsTheRun)
{
    // At level 29 and one point short of the level's maximum, the first experience gained lifts
    // the main role to 30. SetUp opened the screen before this change, so it is closed and opened
    // again below.
    arrange([](server::Turn& turn) {
        turn.player.main().level = 29;
        turn.player.main().exp = CommonUtil::getLevelMaxExp(29) - 1;
        turn.player.totalTopUp = 0;
    });
    leave();
    tap("btn_qiyu");
    wait(1s);
    tap("btn_tansuo_2");
    sees("一键探索，在55级或充值任意元宝开放");
    leave();

    // A top-up of 60 meets the second of the two conditions in the tip above, while the level
    // stays at 29 until the first outcome arrives.
    arrange([](server::Turn& turn) { turn.player.totalTopUp = 60; });
    tap("btn_qiyu");
    wait(1s);
    tap("btn_tansuo_2");
    wait(10s);
    // The run had charges left and 10 s to spend them, so a single request shows that the level-up
    // halted it.
    EXPECT_EQ(sent<protocol::Explore>().size(), 1u);
    tap("前往");
    sees("已挂机：");
    doesNotSee("ts_di_tu");
}

TEST_F(ExplorationJourney, TheTutorialOfLevelFiveEndsAtTheExploreButton)
{
    leave();
    arrange([](server::Turn& turn) { turn.player.main().level = 4; });
    // Level 4 and level 5 are set in separate turns so that the client sees a rise from 4 to 5.
    // Setting 5 at once would be a fall from the veteran's level.
    arrange([](server::Turn& turn) { turn.player.main().level = 5; });
    tap("前往");
    sees("finger");
    tap("XUN_BAO_MAIN_BUTTON");
    wait(1s);
    // The finger's origin has to lie on the button or within 60 points of it on any side.
    EXPECT_TRUE(boundsOf("btn_tansuo").inflated(60).contains(boundsOf("finger").origin()));
    shot("explore_tutorial");
    tap("XUN_BAO_BUTTON");
    sees("31/32");
    doesNotSee("finger");
}

TEST_F(ExplorationJourney, AHeroIsPresentedOnlyInItsTurn)
{
    int stranger = 0;
    arrange([&stranger](server::Turn& turn) {
        // The loop runs through all rows and keeps the last hero the player lacks, so the gift
        // below is a new hero and not a duplicate.
        for (const Row& hero : turn.tables["heros"]) {
            if (!turn.player.findHeroByModel(hero.id()))
                stranger = hero.id();
        }
        turn.gainHero(stranger);
    });
    recv(protocol::ExploreOutcome{.oType = FindKind::Hero, .oValue = stranger});
    wait(1s);
    // One second after the outcome the button must still be absent. The tap on the next line then
    // has to wait for it to appear.
    EXPECT_FALSE(isShown("确定"));
    tap("确定");
    leave();
}

TEST_F(ExplorationJourney, ARefusalEndsTheRunAndGivesTheTouchesBack)
{
    tap("btn_tansuo_2");
    sees("花费40元宝", 120s);
    tap("取消");
    // The run has spent the charges on the server, so this report of 3 makes the client ask for an
    // exploration that the server refuses.
    recv(protocol::ExploreCharges{.charges = 3, .secondsToNext = 300});
    tap("btn_tansuo_2");
    sees("次数已经用完了");
    leave();
}

TEST_F(ExplorationJourney, ClosingTheScreenEndsTheRunAndGivesTheTouchesBack)
{
    tap("btn_tansuo_2");
    sees("银两×");
    // Without a run in progress the two checks after HIDE would pass without proving anything, so
    // the test stops here if the flag is off.
    ASSERT_TRUE(dataProxy().xunbaoModel().isInYijian);
    // The notification closes the screen without a touch, and so works while the run withholds
    // touches.
    sendNotification(treasurehunt::HIDE);
    EXPECT_FALSE(dataProxy().xunbaoModel().isInYijian);
    EXPECT_TRUE(globals().getDisplayStage().touchable());
    wait(5s);
    EXPECT_EQ(sent<protocol::Explore>().size(), 1u);
    tap("btn_qiyu");
    sees("ts_di_tu");
}

TEST_F(ExplorationJourney, EveryKindOfRewardIsRevealedAndCloses)
{
    const std::pair<protocol::ExploreOutcome, std::string> reveals[] = {
        {{12, 150'000, 80, FindKind::LingQi, 100, 0}, "灵气×100"},
        {{0, 1, 1, FindKind::Charms, 2, 0}, "咒符×2"},
        {{0, 1, 1, FindKind::Card, 2, 13130}, "龙泉剑×2"},
        {{0, 1, 1, FindKind::Fragment, 1, 41140}, "方天画戟*碎片"},
        {{0, 1, 1, FindKind::Fragment, 1, 43010}, "哪吒*碎片"},
        {{0, 1, 1, FindKind::Fragment, 1, 40000}, "*碎片"},
    };
    for (const auto& [outcome, name] : reveals) {
        recv(outcome);
        // Only the first row has a baoji above zero. Its 12 is drawn as the digit pictures 1 and
        // 2, and its 150,000 silver is shortened to 15万.
        if (outcome.baoji > 0) {
            wait(0.6s);
            sees("银两×15万");
            EXPECT_TRUE(isShown("ts_num_1") && isShown("ts_num_2"));
            shot("explore_critical");
        }
        sees(name);
        const auto& nameText = dynamic_cast<const TextField&>(*drive::Screen().containing(name).at(0).node);
        EXPECT_EQ(nameText.filter(), GameDefaultTheme::DropShadowFilters) << name;
        wait(0.2s);
        shot("explore_reward");
        tap("确定");
        doesNotSee("xunbao_guang");
    }

    // A kind outside the list and three known kinds with the id 7 must not block the screen. Each
    // gets 2.5 s to pass, with no button tapped, and leave then has to work.
    for (const FindKind unknown : {FindKind{14}, FindKind::Card, FindKind::Fragment, FindKind::Hero}) {
        recv(protocol::ExploreOutcome{.oType = unknown, .oValue = 7});
        wait(2.5s);
    }
    leave();
}

TEST_F(ExplorationJourney, OutcomesInARowShareTheBoxTheLightTheNameAndTheButton)
{
    const auto partNamed = [](std::string_view name) { return drive::Screen().named(name).at(0).node; };
    std::vector<Ref<Node>> firstParts;
    for (const int charms : {1, 2}) {
        recv(protocol::ExploreOutcome{.oType = FindKind::Charms, .oNum = charms});
        sees("ts_get_pop");
        const Ref<Node> box = partNamed("ts_get_pop");
        const std::string name = fmt::format("咒符×{}", charms);
        sees(name);
        sees("确定");
        const std::vector parts{box, partNamed("xunbao_guang"), partNamed(name), partNamed("确定")};
        // The first round fills firstParts and so compares with itself. The second round, whose
        // text is ×2 instead of ×1, checks that the same nodes were used again.
        if (firstParts.empty())
            firstParts = parts;
        for (std::size_t part = 0; part < parts.size(); ++part)
            EXPECT_EQ(parts[part].get(), firstParts[part].get()) << part;
        tap("确定");
        doesNotSee("xunbao_guang");
    }
}

TEST_F(ExplorationJourney, AHeroAfterARevealEndsWhenThatRevealsDimmerHasFaded)
{
    recv(protocol::ExploreOutcome{.oType = FindKind::Charms, .oNum = 1});
    tap("确定");
    wait(1s);

    // A hero that the tables lack is not presented: the reveal ends 0.2 s after the box, at 1.8 s, and the
    // dimmer of the reveal before fades for 0.2 s more.
    recv(protocol::ExploreOutcome{.oType = FindKind::Hero, .oValue = 7});
    const Point explore = boundsOf("btn_tansuo").center();
    wait(1.9s);
    // At 1.9 s the reveal has ended but the earlier dimmer lasts until 2.0 s, so this touch must
    // not reach the button. The named tap after it must.
    tapAt(explore);
    EXPECT_THAT(sent<protocol::Explore>(), IsEmpty());
    tap("btn_tansuo");
    EXPECT_THAT(sent<protocol::Explore>(), SizeIs(1));
}

} // namespace
} // namespace tessarune
