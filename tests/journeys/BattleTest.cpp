/*
 * Plays whole battles through a live client and its server, then reads the screen, the textures,
 * the codes sent and the fight flags. A launch marks the fight as begun and registers how its
 * result continues; a report then starts the curtain, the replay and the result. Reports come
 * either from a fight that the server computes or from a hand-written JSON block that skips the
 * replay. Launch comes before report wherever the way back matters, and some cases leave it out on
 * purpose to see the default. Many cases log out halfway, since the fight state is shared by
 * everything in the client.
 */
#include "protocol/battle.h"
#include "game/global/common/Config.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/ui/ProgressBar.h"
#include "game/modules/fight/Notifications.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/fight/model/FightConst.h"
#include "game/modules/fightend/Notifications.h"
#include "game/modules/fightend/model/FightResult.h"
#include "game/modules/fightend/model/ResultContinueHelper.h"
#include "game/modules/guide/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/audio/Mixer.h"
#include "platform/bus/Facade.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/PictureDecoding.h"
#include "platform/display/TexturePage.h"
#include "platform/runtime/Window.h"
#include "server/battle/Battle.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"

#include <thread>

namespace tessarune {
namespace {

using namespace testing;
using server::Spoils;

// As the second argument of sees it is the limit for something that turns up at some point of a
// replay. Passed to wait it is spent in full, which gives a replaced replay the time to reach its
// end.
constexpr Seconds WHOLE_BATTLE = 120s;

/// Battles with a launcher played by hand; the features' own journeys tap theirs.
class BattleJourney : public Journey {
protected:
    void SetUp() override { enter(RealmKind::Veteran); }

    // Does by hand what a launching screen does before it asks for a battle. The old experience is
    // noted only if the helper says that its battle saves levels; the result needs that note to
    // tell a rise, so an arena battle, which skips it, celebrates none.
    static void launch(const ResultContinueHelper& helper)
    {
        fightConfig().beginFight();
        sendNotification(fight::DATA, "jingjichang");
        sendNotification(fightend::SET_CONTINUE_CMD, helper);
        if (helper.savesLevels())
            sendNotification(roleinfo::SAVE_OLD_EXP);
    }
    static void launch(int trigType) { launch(ResultContinueHelper(trigType)); }

    /// The server fights the line-up against six monsters.
    void fightMonsters(double strength, const Spoils& spoils = {}, bool withBoss = true)
    {
        // Strength decides the outcome that the cases rely on: at 1.3 the line-up wins, at 4 it
        // loses. Each pair is an avatar and its place, and with a boss it is the monster at place
        // 2, avatar 4008, that carries the flag.
        arrange([&](server::Turn& turn) {
            std::vector<server::Monster> monsters;
            for (const auto& [avatar, place] :
                 {std::pair{4003, 1}, {4002, 4}, {4011, 7}, {4008, 2}, {3709, 5}, {4005, 8}})
                monsters.push_back({avatar, turn.player.level(), place, strength, withBoss && place == 2});
            const server::Battle battle(turn, teamOf(turn.tables, monsters));
            turn.send(protocol::BattleReport{battle.report(spoils)});
            // The spoils are used twice: the report carries them for the result screen, and the
            // player is granted them, so that the role's own figures agree with what the screen
            // claims.
            grant(turn, spoils);
        });
    }

    /// A report with nothing to replay.
    void showResult(std::string_view resultBlock)
    {
        // The doubled braces are the formatter's escapes for single ones. The block {"re": 1} thus
        // becomes {"a": {"re": 1}}, which is a win, while {} becomes {"a": {}}, which is a defeat
        // without gains.
        recv(protocol::BattleReport{fmt::format(R"({{"a": {}}})", resultBlock)});
    }

    // Counts from the last forgetTraffic, so a case that expects an exact number clears the
    // traffic first.
    std::ptrdiff_t timesSent(MessageCode code) { return std::ranges::count(sentCodes(), code); }

    static std::string music() { return Mixer::getInstance().music(); }
};

// Follows one win from its launch to the stage screen and watches what the battle loads and frees
// on the way. A second, empty win then shows that nothing of the first is carried over.
TEST_F(BattleJourney, AVictoryPlaysToItsRewardsAndReturnsToTheStages)
{
    // What the client asks for just after it enters is let through and dropped, so that the star
    // request counted further down can only belong to this battle.
    wait(5s);
    forgetTraffic();
    // As another screen may have.
    resources().makeTexture("4003");
    launch(ResultContinueHelper::TRIG_INSTANCE);
    fightMonsters(1.3, {.exp = 200'000, .gold = 20, .silver = 1, .soulKind = 3, .cardId = 20901});

    sees("东海龙王");
    sees("skillReportDi", WHOLE_BATTLE);
    EXPECT_FALSE(resources().hasTextureAtlas("fight_loading")) << "the curtain has lifted";
    // A weak pointer, because an owning one would itself keep the page alive and the check for its
    // expiry after the battle could not hold.
    const std::weak_ptr<TexturePage> fieldPage = FightConst::yingziList().front().page();
    wait(0.75s);
    shot("battle-skill");
    EXPECT_TRUE(fightConfig().isFighting());

    sees("btnContinue", WHOLE_BATTLE);
    for (const char* shown : {"star_fight", "+200000", "shengjile", "元宝×20", "紫魂", "破军星"})
        EXPECT_TRUE(isShown(shown)) << shown;
    // The spoils hold one silver as well, yet no text of this form may appear for it.
    EXPECT_FALSE(isShown("银两×"));
    for (const char* frame : {"panel_window", "panel_heidi"})
        EXPECT_FALSE(isShown(frame)) << "the win has no frame: " << frame;
    // The bar stops at the experience that the main role has now.
    const auto& expBar =
        dynamic_cast<const SimpleProgressBar&>(*drive::Screen().named("exp_bar").at(0).node->parent());
    // The node found by name is a part inside the bar, and the bar is its parent. The cast is to a
    // reference, so it throws if the parent is of another type.
    EXPECT_EQ(expBar.currentValue(), dataProxy().mainRoleVo->exp);
    EXPECT_FALSE(fightConfig().isFighting());
    // Counted before the button is tapped: the stars are asked for when the battle is won, and
    // once only.
    EXPECT_EQ(timesSent(ClientToServerMsg::SEND_GUANKA_STAR_REQ), 1);
    wait(8s);
    shot("battle-victory");

    tap("btnContinue");
    EXPECT_FALSE(isShown("di_huihe") || isShown("fight_win"));
    // Asks for a sample of what the battle loaded: its own atlases and the boss's figure, 4008.
    // The figure 4003 is left out here because it was made before the launch.
    for (const char* atlas : {"ui_fight", "4008", "zi_number", "beAttacked", "nuqi_effect"})
        EXPECT_FALSE(resources().hasTextureAtlas(atlas)) << atlas;
    EXPECT_TRUE(resources().hasTextureAtlas("4003")) << "the battle frees only what it loaded";
    EXPECT_TRUE(fieldPage.expired()) << "the shadows' picture went with the battle's atlas";
    // The battle leaves this atlas to whoever made it. That was this case, so it has to remove it
    // by hand.
    resources().removeTextureAtlas("4003");
    tap("BTN_BACK_GUANKA");

    // The arena saves no level, so the rise of the battle before is not celebrated again.
    launch(ResultContinueHelper::TRIG_CHALLENGE);
    showResult(R"({"re": 1})");
    sees("btnContinue");
    EXPECT_FALSE(isShown("shengjile") || isShown("star_no_fight"));
}

// The battle's pictures are made only once the curtain is black, but their files are decoded while it
// darkens, so that the battle's first frame finds them decoded.
TEST_F(BattleJourney, TheBattlesPicturesAreDecodedWhileTheCurtainDarkensAndMadeOnceItIsBlack)
{
    // The first two are figures of monsters that fightMonsters sends, and the others are atlases
    // of the battle itself. One list serves both halves: none may be made while the hint is
    // pending, and all must be there afterwards.
    constexpr std::array ATLASES{"4003", "3709", "ui_fight", "zi_number", "beAttacked"};
    Window window(runtime());
    window.capture();
    launch(ResultContinueHelper::TRIG_INSTANCE);
    fightMonsters(1.3);
    // Stops at the first moment at which files are being decoded ahead. The curtain is not black
    // yet, so no atlas of the list may exist.
    waitUntil([] { return PictureDecoder::hintsPending() > 0; });
    for (const char* atlas : ATLASES)
        EXPECT_FALSE(resources().hasTextureAtlas(atlas)) << atlas;
    // The game's clock would darken the curtain in a few turns here; the workers are given the time instead.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // Sleeps in real time and does not turn the game, so the curtain stays as it is while the
    // workers decode. The deadline keeps a stuck worker from hanging the run; the loop then just
    // ends and the checks below decide.
    while (PictureDecoder::hintsPending() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);

    waitUntil([] { return resources().hasTextureAtlas("ui_fight"); });
    // A decoded picture takes four bytes for each pixel, so a page of 512 by 512 counts 1,048,576.
    // The factor comes first and is a size_t, which makes the whole product one and keeps it from
    // overflowing an int.
    std::size_t battleBytes = 0;
    for (const char* atlas : ATLASES) {
        const auto page = resources().getTextureAtlas(atlas)->getTextures().front().page();
        battleBytes += std::size_t{4} * page->width() * page->height();
    }
    // Only what the pages adopted is still held once the hint is dropped.
    PictureDecoder::decodeFilesAhead({});
    // A lower bound, because pages outside the list may hold decoded pictures too. If the pages
    // had decoded their files anew instead of adopting the hint's work, dropping the hint would
    // leave less than this.
    EXPECT_GE(PictureDecoding::heldBytes(), battleBytes);
}

// A tap that asks for a battle waits for the server's report before the curtain shows its loading animation;
// the animation's file is decoded meanwhile, and the curtain's pictures adopt that.
TEST_F(BattleJourney, TheLoadingAnimationIsDecodedWhileTheBattleIsAskedForAndAdoptedByTheCurtain)
{
    Window window(runtime());
    window.capture();
    launch(ResultContinueHelper::TRIG_INSTANCE);
    // The launch alone gives this hint. No report has come yet, and so the animation's atlas must
    // not exist either.
    EXPECT_EQ(PictureDecoder::hintsPending(), 1u);
    EXPECT_FALSE(resources().hasTextureAtlas("fight_loading"));
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (PictureDecoder::hintsPending() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    // Measured before the report, while there is no page to account for these bytes, so they come
    // from decoding ahead. They can be compared only later, once the curtain has made the page and
    // its size is known.
    const std::size_t decoded = PictureDecoding::heldBytes();

    fightMonsters(1.3);
    waitUntil([] { return resources().hasTextureAtlas("fight_loading"); });
    const auto page = resources().getTextureAtlas("fight_loading")->getTextures().front().page();
    const std::size_t loadingBytes = std::size_t{4} * page->width() * page->height();
    EXPECT_GE(decoded, loadingBytes);
    // Nothing else is held once the hint is dropped: the curtain's page holds what the hint decoded.
    PictureDecoder::decodeFilesAhead({});
    EXPECT_GE(PictureDecoding::heldBytes(), loadingBytes);
}

// A battle that the server refuses shows no curtain, which keeps nothing decoded for it.
TEST_F(BattleJourney, ARefusedBattleKeepsNothingDecodedForItsCurtain)
{
    Window window(runtime());
    window.capture();
    launch(ResultContinueHelper::TRIG_INSTANCE);
    // Makes sure that there is something to drop; without it the check for zero would also pass if
    // the launch had never asked for any decoding.
    EXPECT_EQ(PictureDecoder::hintsPending(), 1u);
    // Takes back the launch at once: the hint and the fighting flag are both gone without a turn
    // of the game in between.
    fightConfig().requestFailed();
    EXPECT_EQ(PictureDecoder::hintsPending(), 0u);
    EXPECT_FALSE(fightConfig().isFighting());
}

// Goes through the arena's own screens instead of launch, so the way back is the one that the
// arena registers. The counter falls from 15/15 to 14/15, which shows both that the arena is
// uncovered and that it counted the battle.
TEST_F(BattleJourney, AnArenaBattleStaysWithinItsDrawCallsAndUncoversTheArenaAgain)
{
    tap("btn_jingjichang");
    sees("15/15");
    tapNth("挑战", 0);
    sees("skillReportDi", WHOLE_BATTLE);
    // The first eight frames lie 0.15 seconds apart and the other eight 0.9, about 8.4 seconds in
    // all. Each shot comes before its check, so that the count of draw calls belongs to the frame
    // just drawn.
    for (int frame = 0; frame < 16; ++frame) {
        shot(fmt::format("battle-arena-{:02}", frame));
        EXPECT_LE(driver().stats().drawCalls, 80u) << frame;
        wait(frame < 8 ? 0.15s : 0.9s);
    }
    finishBattle();
    sees("14/15");
    tap("buttonBack");
    sees("btn_chuangguan");
}

// Two quick taps at the place of the continue button stand for a player who is still tapping to
// skip. The result must ignore them, yet its button has to work a little later.
TEST_F(BattleJourney, ATapMeantForSkippingLeavesTheResultShown)
{
    launch(ResultContinueHelper::TRIG_CHALLENGE);
    showResult(R"({"re": 1})");
    sees("btnContinue");
    // Taken once and used as a bare point, because tapAt touches at once, whereas a tap by name
    // waits until the button can be reached.
    const Point corner = drive::Screen().named("btnContinue").at(0).bounds.center();
    driver().tapAt(corner);
    wait(0.3s);
    driver().tapAt(corner);
    wait(0.2s);
    EXPECT_TRUE(isShown("fight_win"));

    tap("btnContinue");
    EXPECT_FALSE(isShown("fight_win"));
}

// The touch begins on the skip button and ends on the continue button that has come up beneath it.
// A release without a press of its own must not count as a tap.
TEST_F(BattleJourney, AFingerHeldOnSkippingUntilTheResultLeavesItShown)
{
    launch(ResultContinueHelper::TRIG_CHALLENGE);
    fightMonsters(4);
    sees("跳过", WHOLE_BATTLE);
    const Point corner = drive::Screen().named("跳过").at(0).bounds.center();
    driver().touch(TouchPhase::Began, corner);
    sees("btnContinue", WHOLE_BATTLE);
    // If the two buttons did not overlap, the release would hit nothing and the case would pass
    // without proving anything, so it stops here instead.
    ASSERT_TRUE(drive::Screen().named("btnContinue").at(0).bounds.contains(corner));
    wait(1s);
    driver().touch(TouchPhase::Ended, corner);
    wait(0.2s);
    EXPECT_TRUE(isShown("fight_fail"));
}

// Leaves a defeat by each of its shortcuts in turn. The first follows a replay that is skipped;
// the other four start from an empty result without a launch, because a shortcut goes to its own
// screen whatever the way back.
TEST_F(BattleJourney, ADefeatOffersItsShortcuts)
{
    launch(ResultContinueHelper::TRIG_CHALLENGE);
    fightMonsters(4, {.silver = 300, .reputation = 5});
    sees("跳过", WHOLE_BATTLE);
    tap("跳过");
    sees("声望×5");
    shot("battle-defeat");

    tap("战斗布阵");
    sees("上阵人数：6/6");
    EXPECT_FALSE(isShown("di_huihe") || isShown("fight_fail"));
    tap("BTN_BACK_BUZHEN");

    for (const char* shortcut : {"强化装备", "招募伙伴", "人物升级", "命格卡牌"}) {
        showResult("{}");
        sees(shortcut);
        // Nothing gained leaves the gains empty, and each shortcut is its button alone.
        EXPECT_FALSE(isShown("无") || isShown("fail_link_") || isShown("panel_heidi"));
        tap(shortcut);
        EXPECT_FALSE(isShown("fight_fail"));
        tap("buttonBack");
        sees("btn_chuangguan");
    }
}

TEST_F(BattleJourney, AWonFragmentIsShownLarge)
{
    // One fragment each of three kinds, with the name that its id must resolve to in the tables.
    const std::pair<int, const char*> chips[] = {
        {40000, "破军星*碎片"}, {41140, "方天画戟*碎片"}, {43010, "哪吒*碎片"}};
    for (const auto& [chipId, name] : chips) {
        launch(ResultContinueHelper::TRIG_ABYSS);
        // Six gains and the fragment make the seven rewards. The outer braces are doubled for the
        // formatter; only the empty pair after skillClipsId takes the id.
        showResult(fmt::format(R"({{"re": 1, "g": 5, "s": 120000, "m": 30, "l": 9, "hun": 4, "sk": 13150,
                                    "skillClipsId": {}, "skillClipsNum": 2}})",
                               chipId));
        sees("确定");
        sees(name);
        shot(fmt::format("battle-fragment-{}", chipId));
        // The fragment's panel stands before the rewards, so it has to be confirmed before their
        // strip can be looked at.
        tap("确定");
        shot(fmt::format("battle-rewards-{}", chipId));
        // Seven rewards need more than the strip's width: it shrinks, so that the last stays on the screen.
        if (isShown(name)) {
            EXPECT_LE(boundsOf(name).right(), SCREEN.width) << name;
        }
        tap("btnContinue");
    }

    launch(ResultContinueHelper::TRIG_FRAGMENT);
    // A won battle over a fragment whose report names none is told as bad luck rather than shown
    // as an empty fragment.
    showResult(R"({"re": 1})");
    sees("可惜，没有抢到碎片！");

    // A result that continues by itself takes its fragment along.
    FightConst::setAutoFightBoss(true);
    launch(ResultContinueHelper::TRIG_ABYSS);
    showResult(R"({"re": 1, "skillClipsId": 40000, "skillClipsNum": 2})");
    // The result comes up as usual and then goes without a tap. The three seconds after that would
    // reveal a fragment panel that opened late over the next screen.
    sees("btnContinue");
    doesNotSee("fight_win");
    wait(3s);
    EXPECT_FALSE(isShown("确定") || isShown("破军星*碎片"));
}

TEST_F(BattleJourney, OnlyABattleWithABossHasTheBossMusic)
{
    // The boss comes first, then not, then again, so that neither choice can linger from the
    // battle before. The music is read once the skip button shows, when the replay is running;
    // without a boss either of two pieces may play.
    for (const bool withBoss : {true, false, true}) {
        launch(ResultContinueHelper::TRIG_CHALLENGE);
        fightMonsters(1.3, {}, withBoss);
        sees("跳过", WHOLE_BATTLE);
        if (withBoss)
            EXPECT_EQ(music(), "NewFightBOSS");
        else
            EXPECT_THAT(music(), AnyOf("NewFightSound1", "NewFightSound2"));
        finishBattle();
    }
}

TEST_F(BattleJourney, AMalformedReportStartsNothingAndOneWithoutAResultIsADefeat)
{
    // Leaves five gold in the last result on purpose. If the defeat further down reused old data,
    // that amount would show up in it.
    showResult(R"({"re": 1, "g": 5})");
    tap("btnContinue");
    doesNotSee("fight_win");

    launch(ResultContinueHelper::TRIG_CHALLENGE);
    // JSON cut off after its first key. The launch had set the fighting flag, and a report that
    // cannot be read must clear it, or the client would go on waiting for this battle.
    recv(protocol::BattleReport{R"({"init": )"});
    EXPECT_FALSE(fightConfig().isFighting());

    // Sound JSON without the block "a", which counts as a defeat without gains.
    recv(protocol::BattleReport{"{}"});
    sees("fight_fail");
    EXPECT_FALSE(isShown("元宝×5"));
}

// The reports of a list are asked for one after another, and playing waits until the last has
// come. Here 11 is broken, 12 is sound but shows nothing yet, and after 13 it is the twelve gold
// of the second that appear.
TEST_F(BattleJourney, OfAFetchedListTheFirstSoundReportPlays)
{
    recv(protocol::BattleReportList{{11, 12, 13}});
    recv(protocol::BattleReport{"broken"});
    showResult(R"({"re": 1, "g": 12})");
    wait(3s);
    EXPECT_FALSE(isShown("fight_win"));
    showResult(R"({"re": 1, "g": 13})");

    sees("元宝×12");
    EXPECT_THAT(sent<protocol::FetchBattleReport>(),
                ElementsAre(FieldsAre(11), FieldsAre(12), FieldsAre(13)));
}

// The list is cut off while its first report is outstanding. In the next login a report must play
// as a battle of its own and not be taken for the answer that moves the old list on to 12.
TEST_F(BattleJourney, AFetchOfReportsEndsWithItsLogin)
{
    recv(protocol::BattleReportList{{11, 12}});
    driver().disconnect();
    enter(RealmKind::Veteran);
    // Drops the request for 11, which the first login did send, so that the check sees only the
    // second login.
    forgetTraffic();

    launch(ResultContinueHelper::TRIG_CHALLENGE);
    showResult("{}");
    sees("fight_fail");
    EXPECT_TRUE(sent<protocol::FetchBattleReport>().empty()) << "the rest of that list is not asked for";
}

// Counts what a return sets off: the launcher's callback, the tutorial check and the request for a
// task's reward. Each has to happen exactly once.
TEST_F(BattleJourney, TheReturnRunsOnceAndHandsInAFinishedTask)
{
    ResultContinueHelper helper(ResultContinueHelper::TRIG_SPEICAL);
    int returns = 0;
    helper.speicalCall = [&] { ++returns; };
    launch(helper);
    // With this set the result also continues by itself, so the tap below and the automatic return
    // compete, and the second of them must find nothing left to do.
    FightConst::setAutoFightBoss(true);
    globals().tempMemory.task_auto_sumbit =
        resources().getStaticData("task").rowWhere({{"subType1", 1}}).id();
    // The callback and the task are used up by the first return; the tutorial check comes with each.
    int tutorialChecks = 0;
    Scope listening;
    Facade::getInstance().on(Facade::DELIVERED, listening, [&](std::string_view name) {
        tutorialChecks += name == guide::CHECK_HAS_GUIDE.name ? 1 : 0;
    });
    forgetTraffic();

    showResult("{}");
    sees("btnContinue");
    tap("btnContinue");
    wait(1s);

    EXPECT_EQ(returns, 1);
    EXPECT_EQ(tutorialChecks, 1);
    EXPECT_EQ(timesSent(ClientToServerMsg::GET_TASK_REWARD), 1);
}

TEST_F(BattleJourney, ABattleThatRegistersNoWayBackReturnsToTheHub)
{
    // A win without a launch before it. It must end at the hub, and it must not ask for stage
    // stars, which only a battle of the stages does.
    const auto winWithoutAWayBack = [this] {
        forgetTraffic();
        showResult(R"({"re": 1})");
        tap("btnContinue");
        sees("btn_chuangguan");
        EXPECT_FALSE(isShown("BTN_BACK_GUANKA"));
        EXPECT_EQ(timesSent(ClientToServerMsg::SEND_GUANKA_STAR_REQ), 0);
    };
    // The stage battle registers a way back and uses it up. The win after it would land on the
    // stages again if that way were kept.
    launch(ResultContinueHelper::TRIG_INSTANCE);
    showResult("{}");
    tap("btnContinue");
    tap("BTN_BACK_GUANKA");
    // As the beast's battles do.
    winWithoutAWayBack();

    // Nor does a way back outlive its login.
    launch(ResultContinueHelper::TRIG_INSTANCE);
    driver().disconnect();
    wait(40s);
    enter(RealmKind::Veteran);
    winWithoutAWayBack();
}

// Sets the result directly and shows it only after a new login, so no report is involved. Unlike
// the way back, the last result is not cleared by logging out.
TEST_F(BattleJourney, TheLastResultIsKeptThroughALogOut)
{
    sendNotification(fightend::SET_RESULT_DATA, FightResult{.won = true, .gold = 7});
    driver().disconnect();
    wait(40s);
    enter(RealmKind::Veteran);
    sendNotification(fightend::SHOW_RESULT);
    sees("元宝×7");
}

TEST_F(BattleJourney, AReportThatComesDuringTheCurtainOrTheReplayTakesItsPlace)
{
    Scope listening;
    int results = 0;
    Facade::getInstance().on(Facade::DELIVERED, listening, [&results](std::string_view name) {
        results += name == fightend::SHOW_RESULT.name ? 1 : 0;
    });
    showResult(R"({"re": 1, "g": 3})");
    // Comes while the curtain for the three gold is still closing, so only the four may ever be
    // shown.
    showResult(R"({"re": 1, "g": 4})");
    sees("元宝×4");
    tap("btnContinue");

    launch(ResultContinueHelper::TRIG_CHALLENGE);
    fightMonsters(1.3);
    sees("跳过", WHOLE_BATTLE);
    showResult(R"({"re": 1, "g": 7})");
    sees("元宝×7");
    // Waits as long as the abandoned replay could still run. Had it gone on, its end would have
    // sent another result; of the four reports so far only two, those with four and seven gold,
    // may do so.
    wait(WHOLE_BATTLE);
    EXPECT_EQ(results, 2);

    // The next battle's scene takes a result that is still shown down, so that it does not stand over that
    // battle.
    launch(ResultContinueHelper::TRIG_CHALLENGE);
    fightMonsters(1.3);
    sees("跳过", WHOLE_BATTLE);
    EXPECT_FALSE(isShown("元宝×7"));
}

// A replay needs no new report, since the client keeps the last one. That report belongs to its
// login: after the next one the same request shows nothing.
TEST_F(BattleJourney, AReplayPlaysOnlyABattleOfTheSameLogin)
{
    showResult(R"({"re": 1, "g": 5})");
    tap("btnContinue");
    sendNotification(fight::REPLAY);
    sees("元宝×5");
    tap("btnContinue");

    driver().disconnect();
    wait(40s);
    enter(RealmKind::Veteran);
    sendNotification(fight::REPLAY);
    wait(3s);
    EXPECT_FALSE(isShown("btnContinue"));
}

TEST_F(BattleJourney, ALogOutInMidBattleLeavesNothingBehind)
{
    // The moments run from just after the report to well into the battle, so that the log-out
    // meets different stages of loading and playing. Each round starts from a fresh login.
    for (const Seconds moment : {0.3s, 1.0s, 2.5s, 12.0s}) {
        launch(ResultContinueHelper::TRIG_WORLD_BOSS);
        FightConst::setAutoFightBoss(true);
        fightMonsters(1.5);
        wait(moment);
        // Opens a fetch as well, so that the log-out has a battle, the automatic mode and an
        // unanswered request to end together.
        recv(protocol::BattleReportList{{1}});
        driver().disconnect();
        // Leaves time for anything still scheduled to show itself before the checks look for
        // remains.
        wait(40s);

        EXPECT_FALSE(isShown("di_huihe") || isShown("跳过") || isShown("btnContinue")) << moment.count();
        EXPECT_FALSE(fightConfig().isFighting() || FightConst::isAutoFightBoss());
        EXPECT_FALSE(resources().hasTextureAtlas("ui_fight"));
        enter(RealmKind::Veteran);
    }
    // After four battles cut short an ordinary result still has to come up.
    showResult("{}");
    sees("fight_fail");
}

} // namespace
} // namespace tessarune
