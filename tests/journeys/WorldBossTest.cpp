/*
 * Plays the boss fight and the box fight, two tabs that lead to one map, through taps and
 * simulated server messages. The checks cover both what is drawn and which requests the client
 * sends. The calendar decides which fight is on, so a test that wants the boss moves it on by five
 * minutes, either before the login or between two visits. Messages passed to recv replace what the
 * server last said, while arrange changes the server's own state. The unattended-fighting flag
 * lives in FightConst, outside the screens, which is why tests can set it directly and then look
 * at what leaving a screen does to it.
 */
#include "protocol/worldboss.h"
#include "game/global/Kit.h"
#include "game/modules/fight/model/FightConst.h"
#include "game/modules/worldboss/Notifications.h"
#include "platform/animation/FrameClip.h"
#include "protocol/scene.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"

namespace tessarune {
namespace {

using namespace testing;
using protocol::TransferToMap;

/// The clock starts with four minutes of the box fight; the boss appears five minutes later.
class BossMapJourney : public Journey {
protected:
    // Logs in as well as opening the map, so a test that comes back for a second visit taps the
    // tab and the entry button itself instead of calling this again.
    void enterMap(std::string_view tab)
    {
        enter(RealmKind::Veteran);
        tap("btn_richang");
        tap(tab);
        tap("进入");
        sees("bgBoss");
    }

    void enterBossFight()
    {
        // The calendar moves before the login, so the boss fight is already running when the map
        // is first entered.
        driver().moveCalendar(5min);
        enterMap("btnsub_boss");
        sees("BOSS战结束还有");
        // The label is nine characters long, so index 9, counted from zero, is the first character
        // of the time that follows it.
        EXPECT_EQ(lookOf("BOSS战结束还有", 9).color, 0x00FF00u) << "the time";
    }
};

TEST_F(BossMapJourney, FightingByHandThenUnattendedUntilTheEnd)
{
    enterBossFight();
    EXPECT_EQ(lastSent<TransferToMap>().mapId, TransferToMap::BOSS_MAP);
    EXPECT_EQ(globals().currentChapter, 7) << "the map's music";
    EXPECT_THAT(widthsShown("taizi"), AllOf(SizeIs(5), Each(DoubleNear(1, 0.001))))
        << "the boss and four minions stand whole, and no sliver of the last shows before a scroll";
    // Five minions of one figure and the boss, all at eight frames a second.
    const auto pageOf = [](const char* atlas) { return resources().getTextures(atlas, "").at(0).page(); };
    // Clips are counted by texture page and not by texture, because each clip may stand at a
    // different frame while all frames of a figure share the page of its atlas.
    std::map<std::shared_ptr<TexturePage>, int> figures;
    for (const drive::Item& item : drive::Screen().visible()) {
        if (const auto* clip = dynamic_cast<const FrameClip*>(&*item.node)) {
            ++figures[clip->texture().page()];
            EXPECT_EQ(clip->fps(), 8) << item.name;
        }
    }
    // The comparison is of whole maps: a visible clip of a third figure would fail it just as a
    // missing minion would.
    EXPECT_EQ(figures,
              (std::map<std::shared_ptr<TexturePage>, int>{{pageOf("3811"), 5}, {pageOf("3709"), 1}}));
    shot("boss");
    // The index counts from zero, so this is the third button. It belongs to group 1: a button's
    // place on the screen is not its group's id.
    tapNth("挑战", 2);
    EXPECT_EQ(lastSent<protocol::AttackBoss>().groupId, "1");
    sees("btnContinue", 90s);
    // An attack brings a cooldown of its own, so this message sets a known one. The price asked is
    // the seconds rounded up to the next ten: 25 gives 30 here, and 9 gives 10 in the box fight's
    // test.
    recv(protocol::BossCooldown{25});
    tap("btnContinue");
    sees("花费30元宝消除CD");
    EXPECT_EQ(lookOf("下一次挑战CD：", 8).color, 0x00FF00u) << "the seconds";
    EXPECT_EQ(lookOf("花费30", 2).color, 0xFFCC00u) << "the price";
    shot("boss_cooldown");
    tap("消除CD");
    doesNotSee("下一次挑战CD");

    tap("查看奖励");
    sees("奖励:声望*3000,轩辕宝箱*4");
    EXPECT_EQ(lookOf("声望*3000,").color, 0xCD5DD4u);
    EXPECT_EQ(lookOf("轩辕宝箱*4").color, 0xFF7000u);
    sees(player().name.plain() + "(");
    shot("boss_ranking");
    // The same button that opened the ranking closes it.
    tap("查看奖励");
    doesNotSee("hurt_bang_di");

    tap("check_kuang_0");
    // Three is the one attack made by hand above plus two unattended ones.
    waitUntil([this] { return sent<protocol::AttackBoss>().size() == 3; }, 120s);
    driver().moveCalendar(5min);
    sees("本次世界BOSS战结束了", 90s);
    tap("确定");
    doesNotSee("bgBoss");
    EXPECT_EQ(lastSent<TransferToMap>().mapId, TransferToMap::HOME_MAP);
    // Still three after the fight has closed: the end of the fight also ends the unattended
    // attacks.
    EXPECT_EQ(sent<protocol::AttackBoss>().size(), 3u);
    EXPECT_FALSE(FightConst::isAutoFightBoss());
}

TEST_F(BossMapJourney, AShortcutOfTheDefeatScreenLeavesTheMap)
{
    enterBossFight();
    tapNth("挑战", 2);
    sees("btnContinue", 90s);
    tap("战斗布阵");
    // Entering the map has already sent one transfer, so the list has a last element from the
    // first poll on.
    waitUntil([this] { return sent<TransferToMap>().back().mapId == TransferToMap::HOME_MAP; });
    EXPECT_FALSE(isShown("bgBoss"));
}

TEST_F(BossMapJourney, OnlyTheBossScreensBackTurnsUnattendedFightingOff)
{
    enterMap("btnsub_baoxiang");
    // Set directly, because this part of the test is on the box screen. Leaving by that screen's
    // back button must keep the flag.
    FightConst::setAutoFightBoss(true);
    tap("buttonBack");
    doesNotSee("bgBoss");
    EXPECT_TRUE(FightConst::isAutoFightBoss());

    driver().moveCalendar(5min);
    tap("btnsub_boss");
    tap("进入");
    // The ticked picture of the box that the first test taps as check_kuang_0. The flag kept from
    // the box screen is what ticks it.
    sees("check_kuang_1");
    tap("buttonBack");
    doesNotSee("bgBoss");
    EXPECT_FALSE(FightConst::isAutoFightBoss());
}

TEST_F(BossMapJourney, TheMapOpensAtLevelTwenty)
{
    enter(RealmKind::Veteran);
    // One level below the twenty that the message names. The refusal is the client's own, so no
    // transfer request may go out.
    arrange([](server::Turn& turn) { turn.player.main().level = 19; });
    tap("btn_richang");
    tap("btnsub_baoxiang");
    tap("进入");
    sees("20级以后，才能进行宝箱争夺");
    EXPECT_THAT(sent<TransferToMap>(), IsEmpty());
}

TEST_F(BossMapJourney, TheDeadLeaveEmptyStandsAndOneChallengeGoesOutAtATime)
{
    enterBossFight();
    // The last real message is copied and only two entries are changed, so the other groups keep
    // the values the server gave them. Six groups less two dead leave four buttons.
    auto monsters = received<protocol::BossMonsters>().back();
    monsters.monsters.at(0).hp = 0;
    monsters.monsters.at(1).hp = 0;
    recv(monsters);
    EXPECT_EQ(countOf("挑战"), 4u);

    // The cooldown's end queues a second automatic step behind the tick's.
    recv(protocol::BossCooldown{0});
    tap("check_kuang_0");
    wait(2s);
    // Two seconds leave room for both queued steps, yet the list must hold exactly one request. It
    // goes to group 3 because the first two entries are dead.
    EXPECT_THAT(sent<protocol::AttackBoss>(), ElementsAre(FieldsAre("3")));
}

TEST_F(BossMapJourney, UnattendedFightingStepsHalfASecondAfterACooldownOfNone)
{
    enterBossFight();
    // Past the step that the screen's own showing queues.
    wait(1s);
    // Switched on only after the screen's first step has passed with the flag off, so the one
    // attack counted below can come only from the cooldown message.
    FightConst::setAutoFightBoss(true);
    recv(protocol::BossCooldown{0});
    // The two waits bracket the half second: nothing after 0.4 seconds, one attack after 0.6.
    wait(0.4s);
    EXPECT_THAT(sent<protocol::AttackBoss>(), IsEmpty());
    wait(0.2s);
    EXPECT_THAT(sent<protocol::AttackBoss>(), SizeIs(1));
}

TEST_F(BossMapJourney, UnattendedFightingStepsASecondAfterACooldownEnds)
{
    enterBossFight();
    wait(1s);
    FightConst::setAutoFightBoss(true);
    recv(protocol::BossCooldown{2});
    sees("下一次挑战CD：");
    // Waits for the countdown to vanish, and that moment is the zero of the waits below: nothing
    // 0.8 seconds later, one attack after 1.2.
    doesNotSee("下一次挑战CD：");
    wait(0.8s);
    EXPECT_THAT(sent<protocol::AttackBoss>(), IsEmpty());
    wait(0.4s);
    EXPECT_THAT(sent<protocol::AttackBoss>(), SizeIs(1));
}

TEST_F(BossMapJourney, OpeningStoppingAndChallenging)
{
    enterMap("btnsub_baoxiang");
    // The name carries a markup tag on purpose. It must appear letter for letter on the map, in
    // the duel and in the log, and not be read as formatting.
    OtherPlayer& rival = join("<b>路人");
    arrange([](server::Turn& turn) {
        for (server::Hero& hero : turn.player.heroes)
            hero.level = 110;
    });
    wait(4s);

    tapNth("开启", 0);
    sees("您正在开启");
    // The box fight is held on BOSS_MAP too, so the rival joins the player there before starting
    // on a box.
    rival.send(TransferToMap{TransferToMap::BOSS_MAP});
    rival.send(protocol::BeginOpeningBox{"box2"});
    sees("<b>路人");
    tap("停止开启");
    tap("确定");
    doesNotSee("您正在开启");

    tapNth("挑战", 0);
    EXPECT_EQ(lastSent<protocol::AttackBoxOpener>().uid, rival.uid());
    wait(0.5s);
    shot("duel");
    sees("成功击杀<b>路人");
    shot("duel_won");
    doesNotSee("fight_win");
    sees("您挑战<b>路人,并成功战胜了TA。");

    tapNth("开启", 0);
    wait(25s);
    tap("查看规则");
    sees("1.开启宝箱会进入CD");
    shot("boxes");
    doesNotSee("您正在开启", 10s);
    sees("已被开启");

    tapNth("开启", 0);
    tap("buttonBack");
    sees("您正在开启宝箱，返回将退出开启");
    tap("确定");
    doesNotSee("bgBoss");
    // Three openings and one challenge send only two moves between them.
    EXPECT_EQ(sent<protocol::MoveRole>().size(), 2u);
    EXPECT_EQ(lastSent<TransferToMap>().mapId, TransferToMap::HOME_MAP);
}

TEST_F(BossMapJourney, AViewerReportsAFinishedBarOnceUnlessItsBoxHasGone)
{
    enterMap("btnsub_baoxiang");
    // Both bars arrive full, at 60 of 60, but the box of the second is taken away before its bar
    // can be reported. The three seconds that follow would show a repeated report for the first.
    recv(protocol::SceneBoxes{{{"kept", 1, 58, 14, 60}, {"gone", 1, 52, 39, 60}}});
    recv(protocol::BoxOpeners{{{"a", 60, 60, "kept"}, {"b", 60, 60, "gone"}}});
    recv(protocol::SceneBoxes{{{"kept", 1, 58, 14, 60}}});
    wait(3s);
    EXPECT_THAT(sent<protocol::FinishOpeningBox>(), ElementsAre(FieldsAre("kept")));
}

TEST_F(BossMapJourney, TheLogKeepsThirtyLinesWhileTheScreenIsClosedAndEndsWithTheLogin)
{
    const auto openBoxFight = [this] {
        tap("btnsub_baoxiang");
        tap("进入");
        sees("查看规则");
    };
    enter(RealmKind::Veteran);
    for (int line = 0; line <= 30; ++line)
        sendNotification(worldboss::BOX_FIGHT_LOG_UPD, "战报" + std::to_string(line));
    tap("btn_richang");
    openBoxFight();
    EXPECT_EQ(countOf("战报0"), 0u);
    EXPECT_EQ(countOf("战报1"), 1u);
    // A smaller y is higher up: the newest line stands on top.
    EXPECT_LT(boundsOf("战报30").y, boundsOf("战报29").y);

    // The log outlives a closed screen but not the login, so after a new login the last line must
    // be gone as well.
    driver().disconnect();
    enter(RealmKind::Veteran);
    tap("btn_richang");
    openBoxFight();
    EXPECT_EQ(countOf("战报30"), 0u);
}

TEST_F(BossMapJourney, AnOpenersNameComesWithThemAndStaysWhenTheyLeave)
{
    enterMap("btnsub_baoxiang");
    recv(protocol::SceneBoxes{{{"kept", 1, 58, 14, 60}}});
    recv(protocol::BoxOpeners{{{"foe", 0, 60, "kept"}}});
    sees("正在开启");
    // The opener was announced before the player was, so the name has to be added to a bar that is
    // already shown.
    recv(protocol::PlayersEntered{{{.uid = "foe", .name = PlayerText("仇家"), .job = 1000, .level = 40}}});
    sees("仇家");
    recv(protocol::PlayerLeft{0, "foe"});
    // Another arrival after the departure must not wipe the name either.
    recv(protocol::PlayersEntered{{{.uid = "bystander", .name = PlayerText("路人"), .job = 1000}}});
    wait(0.2s);
    EXPECT_TRUE(isShown("仇家"));
}

TEST_F(BossMapJourney, ASpotWhoseBoxHasGoneForgetsItsOpener)
{
    enterMap("btnsub_baoxiang");
    recv(protocol::SceneBoxes{{{"kept", 1, 58, 14, 60}}});
    recv(protocol::BoxOpeners{{{"foe", 0, 60, "kept"}}});
    sees("正在开启");
    // An empty list takes the box away, so the name that arrives next has no opener left to belong
    // to.
    recv(protocol::SceneBoxes{});
    recv(protocol::PlayersEntered{{{.uid = "foe", .name = PlayerText("仇家"), .job = 1000, .level = 40}}});
    wait(0.2s);
    EXPECT_FALSE(isShown("仇家"));
}

TEST_F(BossMapJourney, AnAttackOnThePlayerIsLoggedWithoutADuelAndItsCooldownClosesAQuestion)
{
    enterMap("btnsub_baoxiang");
    recv(protocol::PlayersEntered{{{.uid = "foe", .name = PlayerText("<u>仇家"), .job = 1000, .level = 40}}});
    // Both duels are attacks by the foe and differ only in the last uid: the player's own gives
    // the line of the failed attack, the foe's the line of the defeat.
    recv(protocol::BoxDuel{"foe", uid(), uid()});
    recv(protocol::BoxDuel{"foe", uid(), "foe"});
    sees("<u>仇家" + Lang::jj("xi_ji_ni_fail"));
    sees(Lang::jj("ni_bei") + "<u>仇家" + Lang::jj("ji_bai_le"));
    wait(2s);
    EXPECT_FALSE(isShown("fight_fail"));

    tapNth("开启", 0);
    tap("停止开启");
    sees("确定退出，并停止开启宝箱吗？");
    // The cooldown arrives while the question is open, and the question has to go without an
    // answer.
    recv(protocol::BossCooldown{9});
    sees("花费10元宝消除CD");
    doesNotSee("确定退出", 1s);
    shot("boxes_cooldown");
    doesNotSee("消除CD");
}

TEST_F(BossMapJourney, TheCooldownOfAnAttackShowsAsItsBattleStartsAndAgainAfterIt)
{
    enterBossFight();
    tapNth("挑战", 2);
    bool wasShown = false;
    waitUntil(
        [&] {
            // Noted at every poll, because the boss screen is on view only until the battle
            // replaces it. A single look after the battle would come too late.
            wasShown |= isShown("下一次挑战CD");
            return isShown("btnContinue");
        },
        90s);
    EXPECT_TRUE(wasShown) << "on the boss screen, until the battle takes it down";
    tap("btnContinue");
    sees("下一次挑战CD");
}

TEST_F(BossMapJourney, TheMapsBearNoTitleTheStatusNoBackdropAndTheCooldownNoHourglass)
{
    enterMap("btnsub_baoxiang");
    EXPECT_FALSE(isShown("zi_boxfight"));
    tap("buttonBack");
    doesNotSee("bgBoss");
    driver().moveCalendar(5min);
    tap("btnsub_boss");
    tap("进入");
    sees("BOSS战结束还有");
    EXPECT_FALSE(isShown("zi_worldboss"));
    // The middle of the status text is the probe: no backdrop strip on the screen may lie under
    // that point.
    const Point status = drive::Screen().containing("BOSS战结束还有").at(0).bounds.center();
    for (const drive::Item& strip : drive::Screen().named("panel_text_di"))
        EXPECT_FALSE(strip.bounds.contains(status)) << "the status line stands on the map itself";
    recv(protocol::BossCooldown{25});
    sees("下一次挑战CD");
    EXPECT_FALSE(isShown("boss_hourglass"));
}

} // namespace
} // namespace tessarune
