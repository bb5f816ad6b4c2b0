/*
 * Plays the stage screen as a user would: it launches battles, sweeps stages, claims chapter
 * rewards and hands in tasks, and checks both the screen and the messages sent. Stamina, levels
 * and experience are set inside a server turn before the step that depends on them, and some
 * answers are handed to the client directly. Several tests measure a delay by checking just before
 * and just after it is due, so their waits cannot be changed freely. Others log out, or leave the
 * screen, to see which state is forgotten and which is kept.
 */
#include "protocol/stages.h"
#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/HtmlTool.h"
#include "game/modules/guide/model/GuideModel.h"
#include "game/modules/instance/Notifications.h"
#include "game/modules/instance/model/GuanKaModel.h"
#include "game/modules/instance/model/GuankaVo.h"
#include "game/modules/task/model/TaskModel.h"
#include "game/modules/task/model/TaskUtil.h"
#include "platform/text/TextField.h"
#include "protocol/tasks.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"
#include "tools/drive/Screen.h"

namespace tessarune {
namespace {

using namespace testing;
using server::Currency;

class StagesJourney : public Journey {
protected:
    void SetUp() override { enter(RealmKind::Veteran); }

    // Starts from the hub, where the stage button is. The second before and after the press lets
    // things come to rest, so that a caller can touch the strip at once.
    void openStages()
    {
        wait(1s);
        tap("BTN_GUANKA");
        wait(1s);
    }

    /// Opens the stages one point of experience short of level 30, where the idle slots open.
    void openStagesOneVictoryBeforeLevel30()
    {
        arrange([](server::Turn& turn) {
            turn.player.main().level = 29;
            turn.player.main().exp = CommonUtil::getLevelMaxExp(29) - 1;
        });
        openStages();
    }

    // Plays the whole battle and leaves a second for what follows it. The stage must be in view on
    // the tab and chapter now open, because its button is found beside its name.
    void fight(std::string_view stage)
    {
        tapBeside("btn_fight_gk", stage);
        finishBattle();
        wait(1s);
    }

    /// Whether the tutorial's finger would point at this stage's button.
    bool isLit(std::string_view stage)
    {
        // Asks the guide for the area its finger would aim at and looks whether the middle of the
        // stage's name lies in it. No area at all counts as not lit.
        const char* key = "GUANKA_TIAO_DETAIL";
        const auto tile = dataProxy().guideModel().getItem(key)->getTargetRect(key, {});
        return tile && tile->contains(boundsOf(stage).center());
    }

    // Raises or lowers every hero and not just the main one, so the whole team's strength in
    // battle changes along with the level that features look at.
    void setLevels(int level)
    {
        arrange([level](server::Turn& turn) {
            for (server::Hero& hero : turn.player.heroes)
                hero.level = level;
        });
    }
};

TEST_F(StagesJourney, AVictoryLightsTheNextStage)
{
    openStages();
    EXPECT_EQ(globals().currentChapter, 7) << "the stages' music";
    EXPECT_TRUE(isLit("绝龙峰·一"));
    EXPECT_EQ(countOf("绝龙峰·二"), 0u);
    // The strip stands in a plain frame, without the battle field of its chapter.
    EXPECT_TRUE(isShown("panel_box"));
    // The name of the picture comes from the stage's own data, so the check keeps to the right
    // battle field if the data change.
    EXPECT_FALSE(isShown(dataProxy().guankaModel().getGuanKaVoById(10707)->bg));
    shot("stages");

    tap("BTN_GUANKA_TIAO_FIGHT");
    finishBattle();
    wait(1s);
    EXPECT_THAT(sent<protocol::FightStage>(), ElementsAre(FieldsAre(10707)));
    EXPECT_TRUE(isLit("绝龙峰·二"));
    // A battle costs five of the hundred points of stamina.
    sees("体力：95/100");

    tap("BTN_BACK_GUANKA");
    doesNotSee("zi_guanka");
    EXPECT_EQ(globals().currentChapter, 1);
}

TEST_F(StagesJourney, AStageAskedForIsTheOnlyOneLit)
{
    openStages();
    ASSERT_TRUE(isLit("绝龙峰·一"));
    // Asks for another stage than 10707, the one that is lit when the strip opens. The light has
    // to move, not appear a second time.
    sendNotification(instance::INDICATE_FUBEN_ICON, 10701);
    wait(1s);
    EXPECT_FALSE(isLit("绝龙峰·一"));
    // The stage that was lit before keeps no pulse of its own beside the one asked for.
    EXPECT_EQ(countOf("btnLight3"), 1u);
}

TEST_F(StagesJourney, AFeatureOpenedByAVictoryLeadsToItsScreenAndBackToTheHub)
{
    // The victory brings level 30 and with it the notice of the new feature, whose button leads
    // away from the stages.
    openStagesOneVictoryBeforeLevel30();
    fight("绝龙峰·一");
    tap("前往");
    sees("已挂机：");

    // The stage screen went with the notice, so leaving the idle slots must bring the hub back.
    tap("buttonBack");
    wait(1s);
    sees("btn_guaji");
}

TEST_F(StagesJourney, AReplayedStageReturnsToItsOwnChapterAndTab)
{
    openStages();
    tap("精英");
    sees("珊瑚礁·一");
    shot("stages-elite");
    tap("1.陈塘关");
    fight("野猪林·二");

    // The id belongs to the elite stage, though the strip also has an ordinary tab. After the
    // battle the strip must stand at this chapter again, with one of the day's five fights
    // counted.
    EXPECT_EQ(lastSent<protocol::FightStage>().stageId, 20102);
    tap("野猪林·二");
    sees("1/5");
    sees("guanka_di_3");
}

TEST_F(StagesJourney, ARefusedReplayDoesNotOpenItsChapterOnTheOtherTab)
{
    openStages();
    // The client does not know yet that the stamina is gone.
    arrange([](server::Turn& turn) { turn.player[Currency::Stamina] = 0; });
    // Makes the client believe in full stamina, so that its own check lets the launch through and
    // the refusal comes from the server.
    globals().tili = 100;
    tapBeside("btn_fight_gk", "火云洞·三");
    wait(1s);
    ASSERT_THAT(sent<protocol::FightStage>(), SizeIs(1));

    // The strip must open on its usual elite chapter. A launch that was refused must not leave its
    // own chapter behind as the place to return to.
    tap("精英");
    sees("珊瑚礁·一");
}

TEST_F(StagesJourney, ALogOutLeavesTheEliteTab)
{
    openStages();
    tap("精英");
    sees("珊瑚礁·一");
    driver().disconnect();
    wait(5s);

    enter(RealmKind::Veteran);
    openStages();
    sees("绝龙峰·一");
    EXPECT_FALSE(isShown("珊瑚礁·一"));
}

// The refused launch brings no battle from which to return, so a remembered stage could still be
// waiting at log-out. The next login must open at the newest chapter and not at that stage's.
TEST_F(StagesJourney, ALogOutForgetsTheStageLastLaunched)
{
    openStages();
    arrange([](server::Turn& turn) { turn.player[Currency::Stamina] = 0; });
    globals().tili = 100;
    tap("1.陈塘关");
    tapBeside("btn_fight_gk", "野猪林·二");
    wait(1s);
    ASSERT_THAT(sent<protocol::FightStage>(), SizeIs(1));
    driver().disconnect();
    wait(5s);

    enter(RealmKind::Veteran);
    openStages();
    sees("绝龙峰·一");
    EXPECT_FALSE(isShown("野猪林·二"));
}

TEST_F(StagesJourney, TheEliteTabOpensAtLevelForty)
{
    setLevels(39);
    openStages();
    tap("精英");
    sees("精英关卡在40级后开放");
    EXPECT_TRUE(isShown("绝龙峰·一"));

    // The level rises while the stages are open, and the tab has to take notice without their
    // being opened again.
    setLevels(40);
    tap("精英");
    doesNotSee("绝龙峰·一");
}

TEST_F(StagesJourney, SweepingUntilTheDailyLimit)
{
    arrange([](server::Turn& turn) {
        // One point short of level 61, so the first sweep brings the level and the second does
        // not. The comparison with the first digit of the count below tells the two rounds apart.
        turn.player.main().exp = turn.tables.row("levelup", 61).integer("exp") - 1;
    });
    openStages();
    tap("绝龙峰·一");
    sees("消耗体力");
    EXPECT_FALSE(isShown("扫荡5次"));

    for (const char* count : {"0/10", "5/10"}) {
        tap("火云洞·三");
        sees(count);
        shot("stage-detail");
        tap("扫荡5次");
        sees("挂机中...");
        sees("扫荡结果：");
        EXPECT_EQ(countOf("第5次战斗胜利！"), 1u);
        EXPECT_EQ(isShown("升级到第61级"), count[0] == '0');
        shot(fmt::format("sweep-{}", count[0]));
        tap("buttonBack");
    }
    // Two sweeps of five fights at five points each take 50 from the 100.
    sees("体力：50/100");

    tap("火云洞·三");
    tap("扫荡5次");
    sees("关卡战斗次数达到上限");
    // The third press came when all ten fights were used, and it must not have reached the server.
    EXPECT_THAT(sent<protocol::SweepStage>(), ElementsAre(FieldsAre(10706, 5), FieldsAre(10706, 5)));
}

// The fights left are the day's limit less the count as the server sent it, whatever its sign.
TEST_F(StagesJourney, ASweepCountsTheFightsLeftFromTheCountAsSent)
{
    openStages();
    // With a limit of 3 and a count of -1, there are 3 - (-1) = 4 fights left. The button offers
    // five, so four are asked for.
    dataProxy().guankaModel().getGuanKaVoById(10706)->fightMax = 3;
    recv(protocol::StageStars{{{.stageId = 10706, .stars = 3, .fightsToday = -1}}});
    tap("火云洞·三");
    sees("-1/3");
    tap("扫荡5次");
    sees("扫荡结果：");
    EXPECT_THAT(sent<protocol::SweepStage>(), ElementsAre(FieldsAre(10706, 4)));
}

TEST_F(StagesJourney, TheDetailAndTheSweepResultShowEveryKindOfDrop)
{
    openStages();
    tap("精英");
    for (const auto& [stage, drop] : {std::pair{"珊瑚礁·一", "命格卡碎片"}, {"珊瑚礁·二", "碎片"}}) {
        tap(stage);
        sees(drop);
        wait(1s);
        EXPECT_EQ(countOf("line_gold"), 0u) << "the detail is its labels, strips, drops and button";
        shot(fmt::format("drops-{}", stage));
    }

    const Json won = Json::parse(R"({"a": {"re": 1, "s": 2500, "g": 1, "m": 9, "sk": 20901,
                                           "skillClipsId": 43014, "skillClipsNum": 1}})");
    const Json lost =
        Json::parse(R"({"a": {"re": 0, "sk": 13120, "skillClipsId": 40000, "skillClipsNum": 1}})");
    // The longest name of a card drawn as an icon, after a name that is wider than its own icon.
    const Json box = Json::parse(R"({"a": {"re": 1, "m": 7, "sk": 31005}})");
    const Json chip = Json::parse(R"({"a": {"re": 1, "m": 5, "skillClipsId": 40000, "skillClipsNum": 1}})");
    // The four results go to the screen in this order without a sweep, which allows drops that
    // would rarely come together. The lost battle is second, so its line must be numbered two.
    sendNotification(instance::WAPE_INSTANCE, std::vector{won, lost, box, chip});
    sees("银两×2500");
    sees("第2次战斗失败了。");
    EXPECT_LT(boundsOf("声望×7").right(), boundsOf("阵营橙将宝箱").x)
        << "a name never runs under its neighbour";
    // Silver stands first, and every later drop 10 points to the right of the one before.
    EXPECT_NEAR(boundsOf("icon_jinyuanbao").x - boundsOf("银两×2500").right(), 10, 1);
    EXPECT_NEAR(boundsOf("icon_shengwang").x - boundsOf("icon_jinyuanbao").right(), 10, 1);
    // A card's face stands 35 points further off, a hero's head 20 and a fragment's face 25.
    const std::vector<drive::Item> faces = drive::Screen().named("6009");
    ASSERT_EQ(faces.size(), 3u);
    // The right edge of a drop is that of its icon or of its name, whichever reaches further. With
    // an icon ending at 300 and a name at 340, the distance to the next drop counts from 340.
    const auto rightOf = [](std::string_view name, std::size_t nth) {
        return std::max(drive::Screen().named("icon_shengwang").at(nth).bounds.right(),
                        drive::Screen().named(name).at(0).bounds.right());
    };
    EXPECT_NEAR(faces[0].bounds.x - rightOf("声望×9", 0), 10 + 35, 1);
    // The hero's fragment is made of several pictures and a label, so its left edge is the
    // smallest x among them.
    double head = drive::Screen().containing("*碎片").at(0).bounds.x;
    for (const drive::Item& item : drive::Screen().visible()) {
        if (item.name.starts_with("head_"))
            head = std::min(head, item.bounds.x);
    }
    EXPECT_NEAR(head - faces[0].bounds.right(), 10 + 20, 1);
    EXPECT_NEAR(faces[2].bounds.x - rightOf("声望×5", 2), 10 + 25, 1);
    EXPECT_EQ(countOf("元宝"), 1u);
    EXPECT_FALSE(isShown("主人获得"));
    shot("sweep-drops");
    drag({500, 480}, {500, 150});
    wait(1s);
    shot("sweep-drops-end");
}

TEST_F(StagesJourney, TheSweepResultDoesNotOutliveTheLogin)
{
    openStages();
    tap("火云洞·三");
    tap("扫荡5次");
    sees("挂机中...");
    // The link breaks while the result is still being waited for. The result that was due must not
    // come up after the log-out.
    driver().disconnect();
    wait(3s);

    EXPECT_FALSE(isShown("扫荡结果"));
    EXPECT_FALSE(isShown("挂机中..."));
}

TEST_F(StagesJourney, EverySweepAnswerShowsTheLatestResultsASecondAfterItCame)
{
    openStages();
    const std::size_t asked = sent<protocol::AskStageStars>().size();
    sendNotification(instance::WAPE_INSTANCE, std::vector{Json::parse(R"({"a": {"re": 1}})")});
    wait(500ms);
    sendNotification(instance::WAPE_INSTANCE, std::vector{Json::parse(R"({"a": {"re": 0}})")});
    // Now 1.1 s have passed since the first answer and 0.6 s since the second. The first one's
    // second is over, so a result is shown, but it must already be that of the second answer.
    wait(600ms);
    EXPECT_TRUE(isShown("第1次战斗失败了。"));
    EXPECT_FALSE(isShown("第1次战斗胜利！"));
    EXPECT_FALSE(isShown("挂机中..."));

    wait(1s);
    EXPECT_TRUE(isShown("第1次战斗失败了。"));
    // Each of the two answers asks for the stars anew, even though only the later result is shown.
    EXPECT_EQ(sent<protocol::AskStageStars>().size(), asked + 2);
}

TEST_F(StagesJourney, ATileShowsItsNameItsEarnedStarsAndItsButtonAlone)
{
    openStages();
    const auto stages = dataProxy().guankaModel().getChapterAllFuben(globals().chapterArrived());
    ASSERT_THAT(stages, Not(IsEmpty()));
    sees("全三星通关奖励");
    for (const auto& stage : stages)
        EXPECT_FALSE(isShown(stage->monsterIcon)) << stage->monsterIcon;
    EXPECT_FALSE(isShown("star_guanka_di"));
}

TEST_F(StagesJourney, APressThatDragsTheStripOpensNoDetail)
{
    openStages();
    wait(1s);
    // The name of a tile in view.
    const auto aTile = [] {
        // A tile is recognised by the dot in its stage's name. An empty point stands for no tile
        // in view, and the check below stops the test in that case.
        const auto shown = drive::Screen().visible();
        const auto stage = std::ranges::find_if(
            shown, [](const drive::Item& item) { return item.name.find("·") != std::string::npos; });
        return stage == shown.end() ? Point() : stage->bounds.center();
    };
    const Point pressed = aTile();
    ASSERT_NE(pressed, Point());
    drag(pressed, pressed + Point(20, 0));
    wait(1s);
    EXPECT_FALSE(isShown("消耗体力"));

    // The tile is looked up again, because the drag may have moved the strip from under the first
    // point.
    tapAt(aTile());
    sees("消耗体力");
}

TEST_F(StagesJourney, WithoutStaminaNothingIsSentAndTwoPressesSendOnce)
{
    openStages();
    // One point less than a battle costs.
    arrange([](server::Turn& turn) { turn.player[Currency::Stamina] = 4; });
    tap("BTN_GUANKA_TIAO_FIGHT");
    wait(1s);
    EXPECT_THAT(sent<protocol::FightStage>(), IsEmpty());

    arrange([](server::Turn& turn) { turn.player[Currency::Stamina] = 50; });
    // Both requests come before the first has been sent on, and only one battle may follow from
    // them.
    sendNotification(instance::REDAY_TO_FIGHT, 10101);
    sendNotification(instance::REDAY_TO_FIGHT, 10101);
    // The battle is asked for a tenth of a second after its launch.
    wait(50ms);
    EXPECT_THAT(sent<protocol::FightStage>(), IsEmpty());
    wait(1s);
    EXPECT_THAT(sent<protocol::FightStage>(), SizeIs(1));
}

TEST_F(StagesJourney, APerfectChaptersRewardIsClaimedFromItsTile)
{
    const int gold = player()[Currency::Gold];
    openStages();
    tap("1.陈塘关");
    tap("全三星通关奖励");
    sees("(本章所有关卡3星过关)");
    wait(1s);
    EXPECT_EQ(countOf("line_gold"), 0u) << "the preview is its title and its three rows";
    // The preview behind the last tile is shown whole, up to the strip's right edge.
    constexpr double STRIP_RIGHT = 310 + 740;
    for (const auto& frame : drive::Screen().named("guanka_cell_di"))
        EXPECT_LE(frame.node->stageBounds().right(), STRIP_RIGHT);
    shot("star-reward-preview");

    const std::size_t asked = sent<protocol::AskStarRewards>().size();
    driver().tap("btn_get_gk");
    // The two looks at 0.35 s and 0.45 s enclose the 0.4 s after which the request is due, so the
    // waits must add up on either side of it.
    wait(350ms);
    EXPECT_THAT(sent<protocol::AskStarRewards>(), SizeIs(asked)) << "the states are asked for 0.4 s later";
    wait(100ms);
    EXPECT_THAT(sent<protocol::AskStarRewards>(), SizeIs(asked + 1));
    // The light comes first and the button only later, so its absence is checked in between.
    sees("xunbao_guang");
    EXPECT_FALSE(isShown("确定"));
    sees("确定");
    shot("star-reward");
    tap("BTN_STAR_REWARD_RESPONSE");
    sees("已领取");
    EXPECT_EQ(player()[Currency::Gold], gold + 100);
}

TEST_F(StagesJourney, AReplayInAChapterThatIsPerfectAlreadyOffersNothing)
{
    openStages();
    tap("1.陈塘关");
    fight("野猪林·二");
    wait(1s);
    // One answer came as the stages opened and one after the battle. With both in, anything that
    // could bring the offer has arrived, and its absence means something.
    ASSERT_THAT(received<protocol::StarRewardStates>(), SizeIs(2));

    EXPECT_FALSE(isShown("现在就领取奖励吗？"));
    EXPECT_THAT(sent<protocol::ClaimStarReward>(), IsEmpty());
}

TEST_F(StagesJourney, TheLastMissingStarBringsTheOffer)
{
    openStages();
    tap("2.东海龙宫");
    // Three stages of three stars each make nine, and the battle that follows earns the one that
    // is missing.
    EXPECT_EQ(countOf("8/9"), 1u);
    fight("水晶宫·三");

    sees("现在就领取奖励吗？");
    const auto* question =
        dynamic_cast<const TextField*>(drive::Screen().containing("完美过关奖励").at(0).node.get());
    ASSERT_TRUE(question);
    EXPECT_THAT(question->text(), HasSubstr(HtmlTool::getFont("完美过关奖励", 36, "#ffff00")));
    shot("star-reward-offer");
    const std::size_t asked = sent<protocol::AskStarRewards>().size();
    driver().tap("确定");
    // Looks at 0.45 s and again at 0.55 s, on either side of the half second.
    wait(450ms);
    EXPECT_THAT(sent<protocol::AskStarRewards>(), SizeIs(asked)) << "the states are asked for 0.5 s later";
    wait(100ms);
    EXPECT_THAT(sent<protocol::AskStarRewards>(), SizeIs(asked + 1));
    sees("声望×400");
    EXPECT_THAT(sent<protocol::ClaimStarReward>(), ElementsAre(FieldsAre(2)));
}

TEST_F(StagesJourney, TheOfferWaitsForTheStagesWhenAFeatureNoticeLeadsElsewhere)
{
    // A single victory here brings both the new level and the last star. The notice of the feature
    // leads away first, so the offer has to be kept until the stages are open again.
    openStagesOneVictoryBeforeLevel30();
    tap("2.东海龙宫");
    fight("水晶宫·三");
    tap("前往");
    sees("已挂机：");
    wait(2s);
    EXPECT_FALSE(isShown("现在就领取奖励吗？"));

    tap("buttonBack");
    wait(1s);
    openStages();
    sees("现在就领取奖励吗？");
    tap("确定");
    sees("声望×400");
}

TEST_F(StagesJourney, AnOfferThatComesWhenTheStagesAreClosedWaitsForThem)
{
    openStages();
    tap("2.东海龙宫");
    fight("水晶宫·三");
    sees("现在就领取奖励吗？");
    // Closing the stages takes the open question with them. It counts as waiting and not as
    // refused, for it returns when they open.
    sendNotification(instance::HIDE_INSTANCE_PANEL, true);
    doesNotSee("现在就领取奖励吗？");

    // The same states again, now that no stage screen is open.
    recv(received<protocol::StarRewardStates>().back());
    wait(1s);
    EXPECT_FALSE(isShown("现在就领取奖励吗？"));
    sendNotification(instance::SHOW_INSTANCE_PANEL);
    sees("现在就领取奖励吗？");
}

TEST_F(StagesJourney, AWaitingOfferLapsesOnceItsRewardIsClaimed)
{
    openStages();
    tap("2.东海龙宫");
    fight("水晶宫·三");
    sees("现在就领取奖励吗？");
    // The screen is closed first, so that the offer is waiting when the reward is claimed past it.
    sendNotification(instance::HIDE_INSTANCE_PANEL, true);
    // Claimed meanwhile, as from another device: asking again could only be refused.
    connection().send(protocol::ClaimStarReward{2});
    wait(1s);

    sendNotification(instance::SHOW_INSTANCE_PANEL);
    wait(2s);
    EXPECT_FALSE(isShown("现在就领取奖励吗？"));
    // The one message is the claim made directly above, so the client has added none of its own.
    EXPECT_THAT(sent<protocol::ClaimStarReward>(), SizeIs(1));
}

TEST_F(StagesJourney, ATaskIsHandedInOnceAfterItsBattle)
{
    // High enough for the team to win the three battles that the tasks ask for.
    setLevels(90);
    openStages();
    const int task = dataProxy().taskModel().currentMainTaskId;
    fight("绝龙峰·一");
    fight("绝龙峰·二");
    EXPECT_THAT(sent<protocol::HandInTask>(), IsEmpty());
    fight("绝龙峰·三");
    wait(3s);

    // The boss, then the report and the level that close the chapter.
    EXPECT_THAT(sent<protocol::HandInTask>(),
                ElementsAre(FieldsAre(task), FieldsAre(task + 1), FieldsAre(task + 2)));
    // Three tasks were handed in, one after another and each once, so the current one is the third
    // after the task noted at the start.
    EXPECT_EQ(dataProxy().taskModel().currentMainTaskId, task + 3);
    EXPECT_TRUE(isLit("轩辕坟·一"));
    shot("stages-new-chapter");
}

TEST_F(StagesJourney, AReportThatATaskIsDoneOrDeliveredHandsItInAFifthOfASecondLater)
{
    const int task = dataProxy().taskModel().currentMainTaskId;
    for (const auto& [state, handedIn] : {std::pair{TaskUtil::STATE_UNCOMPLETE, false},
                                          {TaskUtil::STATE_COMPLETE, true},
                                          {TaskUtil::STATE_DELIVERED, true}}) {
        SCOPED_TRACE(state);
        forgetTraffic();
        recv(protocol::TaskStateUpdate{task, task, state});
        // The looks at 0.15 s and 0.25 s enclose the fifth of a second. The task that is not
        // complete must send nothing at either.
        wait(150ms);
        EXPECT_THAT(sent<protocol::HandInTask>(), IsEmpty());
        wait(100ms);
        EXPECT_THAT(sent<protocol::HandInTask>(), SizeIs(handedIn ? 1 : 0));
    }
}

TEST_F(StagesJourney, ATaskDeliveredDuringABattleIsNotHandedInAgain)
{
    openStages();
    const int task = dataProxy().taskModel().currentMainTaskId;
    tap("BTN_GUANKA_TIAO_FIGHT");
    doesNotSee("zi_guanka");
    recv(protocol::TaskStateUpdate{task, task, TaskUtil::STATE_COMPLETE});
    recv(protocol::TaskStateUpdate{task, task, TaskUtil::STATE_DELIVERED});
    // The delivered task is what waits for the battle's end, as a task reported done would.
    EXPECT_EQ(globals().tempMemory.task_auto_sumbit, std::optional(task));
    finishBattle();
    // Well beyond the fifth of a second after which a finished task is handed in, so a wrong
    // request would be seen by now.
    wait(1s);

    EXPECT_THAT(sent<protocol::HandInTask>(), IsEmpty());
}

} // namespace
} // namespace tessarune
