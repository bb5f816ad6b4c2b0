/*
 * Plays battle reports through the fight window in simulated time and compares what is left on the
 * field, on the tips layer and in memory with what the report says. A report goes through begin,
 * which parses it, loads its atlases, sets the scene and starts the steps; playOut or a wait then
 * moves time on, and survivors reads the result. The window stays in scene_ between calls, so a
 * second begin without a disposal tests a battle that follows another in the same window. The
 * later tests need no report: they put single figures, panels, fields or the curtain on the layer
 * and drive them directly.
 */
#include "game/global/common/GameDefaultTheme.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/modules/fight/model/FightReport.h"
#include "game/modules/fight/view/EffectClip.h"
#include "game/modules/fight/view/FightHero.h"
#include "game/modules/fight/view/FightRoundPanel.h"
#include "game/modules/fight/view/FightSceneWindow.h"
#include "game/modules/fight/view/FightSkillReport.h"
#include "game/modules/fight/view/FloorEffect.h"
#include "game/modules/fight/view/HeadTiao.h"
#include "game/modules/fight/view/LandscapeScene.h"
#include "game/modules/fight/view/WaitingScreen.h"
#include "game/modules/fightend/model/FightResult.h"
#include "game/modules/fightend/view/RewardStrip.h"
#include "game/modules/skill/view/SkillCard.h"
#include "platform/audio/Mixer.h"
#include "platform/formats/Xml.h"
#include "platform/runtime/Trace.h"
#include "platform/text/TextField.h"
#include "server/battle/Battle.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

using namespace testing;

/// Every type of step, every hit state and every play type. "wolf" falls to a blow, "boar" to its burns and
/// "mage" to a death step. Of the two skills without targets, the one played on each target leeches and the
/// one played on the first does not.
constexpr char REPORT[] = R"({
 "init": {
  "atk": [{"uuid": "hero", "name": "<b>哪吒", "avatarId": 3806, "postion": 4, "hp": 900, "maxHp": 1000, "j": 1,
           "q": 5, "debut": "|2:5:100:1|"},
          {"uuid": "mage", "name": "姜子牙", "avatarId": 3204, "postion": 2, "hp": 500, "maxHp": 500, "j": 5}],
  "def": [{"uuid": "wolf", "name": "狼", "avatarId": 4003, "postion": 2, "hp": 300, "maxHp": 300},
          {"uuid": "king", "name": "龙王", "avatarId": 4008, "postion": 5, "hp": 2000, "maxHp": 2000, "b": 1},
          {"uuid": "boar", "name": "猪", "avatarId": 4002, "postion": 9, "hp": 400, "maxHp": 0}]},
 "ahg": {"uuid": "beast", "name": "麒麟", "avatarId": 4011},
 "r": [[
  {"tp": 1, "rn": 1},
  {"tp": 2, "rn": 1, "act": "hero", "skill": 1000, "qi": 100, "xi": 50, "fan": 20,
   "hit": [{"i": "wolf", "h": 200, "t": 1}, {"i": "nobody", "h": 0, "t": 1}]},
  {"tp": 2, "rn": 1, "act": "mage", "skill": 1000, "hit": [{"i": "king", "h": 1750, "t": 2, "yun": 1}]},
  {"tp": 4, "rn": 1, "act": "king", "yun": 1, "8": [{"i": "king", "h": 100}]},
  {"tp": 2, "rn": 1, "act": "wolf", "skill": 1000, "hit": [{"i": "hero", "h": 930, "t": 3}]},
  {"tp": 9, "rn": 1, "act": "wolf"}
 ], [
  {"tp": 2, "rn": 12, "act": "hero", "skill": 5105, "7": {"boar": 6501, "king": 6503},
   "hit": [{"i": "king", "h": 1500, "t": 4}, {"i": "boar", "h": 100, "t": 5}]},
  {"tp": 2, "rn": 12, "act": "king", "skill": 5050, "hit": [{"i": "mage", "h": 250, "t": 1, "fh": 1}]},
  {"tp": 2, "rn": 12, "act": "beast", "skill": 8102, "hit": [{"i": "hero", "h": 1000, "t": 1}]},
  {"tp": 2, "rn": 12, "act": "mage", "skill": 5117, "hit": [{"i": "king", "h": 1400, "t": 1}]},
  {"tp": 2, "rn": 12, "act": "hero", "skill": 5110, "hit": [{"i": "wolf", "h": 0, "t": 1}]},
  {"tp": 2, "rn": 12, "act": "hero", "skill": 5001, "hit": [], "xi": 7},
  {"tp": 2, "rn": 12, "act": "hero", "skill": 5050, "hit": [], "xi": 3},
  {"tp": 4, "rn": 12, "act": "boar", "6": [6501], "15": [{"i": "boar", "h": 0}]},
  {"tp": 3, "rn": 12, "act": "mage"}
 ]]})";

class BattleReplayTest : public KitTest {
protected:
    BattleReplayTest()
    {
        useBakedTables();
        // Made now, so that they do not count as left behind.
        layers();
    }

    /// Sets the scene as the mediator does, and lets the combatants walk in.
    void begin(std::string_view json)
    {
        // Every begin goes through the same order: textures, window, field, combatants, round
        // panel, walk-in, steps. The texture names come from the report itself, plus five that are
        // loaded for every battle.
        const FightReport report(Json::parse(json));
        for (const std::string& atlas : report.assetMap())
            resources().makeTexture(atlas);
        for (const char* name : {"ui_fight", "zi_number", "number_normal", "beAttacked", "90101"})
            resources().makeTexture(name);
        // The window is made, and its completion counted, only when there is none. Listening again
        // on each call would count one ending twice after a second begin.
        if (!scene_) {
            scene_ = layers().getPopUiLayer().add<FightSceneWindow>();
            scene_->on(events::COMPLETE, *scene_, [this] { ++completions_; });
        }
        // Starts from zero for each report, so that the ending of an earlier battle in the same
        // window does not stop playOut at once.
        completions_ = 0;
        scene_->landScene().setup(*scene_, "90101");
        scene_->initHougong(report.ahg, report.dhg);
        scene_->initScene(*report.initRoleArr);
        scene_->showRoundPanel();
        walkIn_ = scene_->initRun();
        // One frame of 1.1 s outlasts the 0.9 s walk-in, so the steps start with everyone in
        // place.
        slowFrame(1.1s);
        scene_->start(report.roundArray);
    }

    /// Plays to the end and a little beyond, and returns the pictures that were on the tips layer meanwhile.
    std::set<std::string> playOut(Seconds frame)
    {
        std::set<std::string> pictures;
        // The limit of 600 simulated seconds ends the loop when a battle does not complete; the
        // caller's check of completions_ or of the survivors then fails instead of the test
        // hanging.
        for (Seconds played = 0s; completions_ == 0 && played < 600s; played += frame) {
            slowFrame(frame);
            collect(layers().getTipsLayer(), pictures);
        }
        // Another 2.4 s in four frames, in which a second completion would still be counted and
        // the last words can leave the tips layer. Pictures are no longer collected here.
        for (int count = 0; count < 4; ++count)
            slowFrame(0.6s);
        return pictures;
    }

    /// The hit points of everyone on the field.
    std::map<std::string, int> survivors() const
    {
        // Keyed by uid and therefore sorted by it, which is why the expectations list "beast",
        // "hero", "king" in that order. The dead have left the field and are missing, while a
        // combatant without hit points in the report, such as the beast, is present with 0.
        std::map<std::string, int> found;
        for (const auto& sprite : scene_->landScene().sprites()) {
            // The static cast relies on the field's sprites all being combatants; a test that adds
            // other nodes as sprites must not call this on that field.
            const auto& hero = static_cast<const FightHero&>(*sprite);
            found[hero.getRoleVo()->uid] = hero.getHp();
        }
        return found;
    }

    // Puts a lone figure with 100 of 100 hit points on the test's own layer, with no window or
    // field around it, for tests that call its methods directly.
    FightHero& addHero(int avatarId)
    {
        const auto role = std::make_shared<FightRoleVo>();
        role->setAvatarId(avatarId);
        role->hp = role->maxHp = 100;
        return layer().place<FightHero>({400, 400}, role);
    }

    Ref<FightSceneWindow> scene_;
    Seconds walkIn_{};
    int completions_ = 0;

private:
    static void collect(const Node& node, std::set<std::string>& pictures)
    {
        // Nodes without a picture add whatever shownPicture gives for them, so the result is to be
        // compared as a superset and not as an exact set.
        pictures.insert(node.shownPicture());
        for (const auto& child : node.children())
            collect(*child, pictures);
    }
};

// Joins the texts of the node and its descendants, parents first, with nothing between them. A
// search for a substring can therefore match across two neighbouring texts.
std::string textsOf(const Node& node)
{
    std::string texts = node.shownText();
    for (const auto& child : node.children())
        texts += textsOf(*child);
    return texts;
}

// In a hit, "h" is what the target has left and not what it loses: the king goes 2000, 1750, 1500,
// 1400. The hero goes from 900 to 930 by +50 and -20, is set to 1000 by the beast's step, and
// gains 7 from skill 5001 but not the 3 from skill 5050. So 1007 also shows that leeching is not
// cut at the maximum of 1000.
const auto FINAL_FIELD = ElementsAre(Pair("beast", 0), Pair("hero", 1007), Pair("king", 1400));

TEST_F(BattleReplayTest, EveryKindOfStepPlaysToTheRightEnd)
{
    begin(REPORT);
    EXPECT_TRUE(shows("<b>哪吒"));
    EXPECT_NEAR(walkIn_.count(), 0.9, 0.001);
    // The defenders have no front column, so the others close up.
    EXPECT_EQ(scene_->heroOf("king")->position(), Point(24 * 32, 16 * 32));
    // Place 9 of the defenders is tile 31,20 when the report is read; closing up moves it three
    // tiles towards the middle, to 28,20.
    EXPECT_EQ(scene_->heroOf("boar")->position(), Point(28 * 32, 20 * 32));

    // Frames of 22 ms are short enough for words that stay only a moment to be on the layer at the
    // end of some frame.
    EXPECT_THAT(playOut(22ms), IsSupersetOf({"jiabaoji", "number_jian", "number_blue_sub", "number_jia",
                                             "zi_baoji", "zi_shanbi", "zi_gedang", "fuhuo", "jianwufang",
                                             "jianfafang", "skillReportDi"}));

    EXPECT_THAT(survivors(), FINAL_FIELD);
    EXPECT_EQ(completions_, 1);
    // The second round in the report carries "rn" 12, so the counter must follow that number and
    // not the position of the round in the list.
    EXPECT_TRUE(shows("huihe_1") && shows("huihe_2"));
    // The field is back at its resting place, with the same -64 that centring the camera gives, so
    // no shake has left it displaced.
    EXPECT_EQ(scene_->landScene().position(), Point(-155, -64));
    EXPECT_EQ(layers().getTipsLayer().childCount(), 0);
    EXPECT_THAT(diagnostics().misses, IsEmpty());
}

// The recoil of 50 is more than the 30 hit points the hero has; 30 - 50 is held at 0. The hero is
// still on the field afterwards, as heroOf finds it.
TEST_F(BattleReplayTest, ARecoilTakesHitPointsNoLowerThanZero)
{
    begin(R"({
     "init": {"atk": [{"uuid": "hero", "name": "哪吒", "avatarId": 3806, "postion": 4, "hp": 30, "maxHp": 1000}],
              "def": [{"uuid": "wolf", "name": "狼", "avatarId": 4003, "postion": 2, "hp": 300, "maxHp": 300}]},
     "r": [[{"tp": 2, "rn": 1, "act": "hero", "skill": 1000, "fan": 50, "hit": [{"i": "wolf", "h": 200, "t": 1}]}]]})");
    wait(1.5s);
    EXPECT_EQ(scene_->heroOf("hero")->getHp(), 0);
}

TEST_F(BattleReplayTest, DroppedFramesLoseNoHit)
{
    begin(REPORT);
    // With three seconds to a frame, several cues fall due within one frame, and each must still
    // take effect in its order to reach the same final field.
    playOut(3s);
    EXPECT_THAT(survivors(), FINAL_FIELD);
}

TEST_F(BattleReplayTest, SkippingShowsTheSameDeathsWheneverItComes)
{
    // The moments lie in different parts of the battle. Hit points depend on how much was played
    // before the tap, so only the names are compared: wolf, boar and mage must be gone even when
    // their deaths were still to come.
    for (const Seconds moment : {5.6s, 7.5s, 12.0s, 12.4s, 15.0s}) {
        begin(REPORT);
        wait(moment);
        tap("跳过");
        wait(3s);
        EXPECT_THAT(survivors(), ElementsAre(Pair("beast", _), Pair("hero", _), Pair("king", _)))
            << moment.count();
        EXPECT_EQ(completions_, 1);
        EXPECT_FALSE(shows("跳过"));
        scene_.dispose();
    }
}

TEST_F(BattleReplayTest, ASkipInMidCastStillDealsTheBlow)
{
    begin(REPORT);
    // Small steps bring the tap within one frame of the banner's appearance, while the cast is
    // still going on and its blow has not landed.
    while (!shows("skillReportDi"))
        wait(22ms);
    tap("跳过");
    wait(3s);

    // The first skill leaves the dragon king at 1500, and nothing after it is played.
    EXPECT_THAT(survivors(), ElementsAre(Pair("beast", 0), Pair("hero", 900 + 50 - 20), Pair("king", 1500)));
    EXPECT_EQ(completions_, 1);
}

TEST_F(BattleReplayTest, ASecondReportKeepsOnlyItsOwnCombatants)
{
    begin(REPORT);
    wait(7.5s);
    const FightHero* hero = scene_->heroOf("hero");

    // This report has the hero alone and no rounds. The hero's figure is kept, so nobody walks in
    // and the time for it is zero, but its hit points come from the new report, and the combatants
    // that are not named in it leave.
    begin(R"({"init": {"atk": [{"uuid": "hero", "avatarId": 3806, "postion": 4, "hp": 5, "maxHp": 9}]}})");
    playOut(22ms);

    EXPECT_EQ(walkIn_, 0s);
    EXPECT_EQ(scene_->heroOf("hero"), hero);
    EXPECT_THAT(survivors(), ElementsAre(Pair("hero", 5)));
    EXPECT_EQ(completions_, 1);
}

TEST_F(BattleReplayTest, ACombatantStillFallingWhenTheNextReportComesWalksInAgain)
{
    begin(REPORT);
    // The mage's death step is the last; the next report comes while the mage falls.
    for (Seconds played = 0s; played < 60s && !(scene_->heroOf("mage") && scene_->heroOf("mage")->isDie());
         played += 22ms)
        slowFrame(22ms);
    ASSERT_TRUE(scene_->heroOf("mage") && scene_->heroOf("mage")->isDie());

    begin(
        R"({"init": {"atk": [{"uuid": "mage", "avatarId": 3204, "postion": 2, "hp": 500, "maxHp": 500}]}})");
    EXPECT_GT(walkIn_, 0s);
    EXPECT_FALSE(scene_->heroOf("mage")->isDie());
    // Gives the earlier fall time to finish; its end must not take away the mage that has just
    // walked in.
    wait(3s);
    EXPECT_THAT(survivors(), ElementsAre(Pair("mage", 500)));
}

TEST_F(BattleReplayTest, ABattleSetUpAgainKeepsItsEnemysNameAndBringsItsMusicBack)
{
    constexpr char DUEL[] = R"({"init": {
        "atk": [{"uuid": "hero", "avatarId": 3806, "postion": 1, "hp": 9, "maxHp": 9}],
        "def": [{"uuid": "wolf", "name": "灰狼", "avatarId": 4003, "postion": 1, "hp": 9, "maxHp": 9}]}})";
    // Reads only the round panel, because the window can show the same name elsewhere, such as
    // over the wolf's figure, and that would hide a panel that had lost it.
    const auto enemyShown = [this] {
        std::string texts;
        for (const auto& child : scene_->children()) {
            if (dynamic_cast<const FightRoundPanel*>(child.get()))
                texts = textsOf(*child);
        }
        return texts;
    };
    begin(DUEL);
    scene_->playFightMusic(false);
    playOut(22ms);
    ASSERT_THAT(enemyShown(), HasSubstr("灰狼"));
    scene_->endFightMusic();
    wait(0.3s);

    // Nobody is new, and the music is still fading out.
    begin(DUEL);
    scene_->playFightMusic(false);
    // Leaves the fade begun by endFightMusic time to run out, so the check shows that its end does
    // not silence the music started since.
    wait(3s);
    EXPECT_THAT(enemyShown(), HasSubstr("灰狼"));
    EXPECT_THAT(Mixer::getInstance().music(), StartsWith("NewFightSound"));
}

TEST_F(BattleReplayTest, DisposalInMidBlowLeavesNothing)
{
    // Counted before the window exists. The layers are already in the count, since the fixture
    // makes them in its constructor; made later, they would look like nodes left behind.
    const int objects = Node::liveCount();
    begin(REPORT);
    wait(7.8s);
    // Makes sure that 7.8 s is still a moment with a banner, a word and the skip button on the
    // screen at once. If the timing of the steps changes, this fails first and the moment has to
    // be chosen anew.
    ASSERT_TRUE(shows("skillReportDi") && shows("zi_gedang") && shows("跳过"));

    scene_.dispose();
    // The word is on the tips layer and not inside the window, so it outlives the disposal and
    // goes when its animation ends.
    slowFrame(1ms);
    EXPECT_TRUE(shows("zi_gedang")) << "a word finishes its own animation";
    wait(1s);

    EXPECT_EQ(Node::liveCount(), objects);
}

// Runs 200 battles computed by the server code through the replay and compares every defender with
// the server's own figures. The fixed seed gives the same battles on each run, and a failure
// prints the whole report so that it can be played alone.
TEST_F(BattleReplayTest, SimulatedBattlesEndAsTheServerSaysAndLeaveNothing)
{
    const server::Tables tables(runtime().installDirectory());
    std::vector<int> avatars;
    for (const char* table : {"heros", "role", "monsters"}) {
        for (const Row& row : tables[table])
            avatars.push_back(row.integer("avatarId"));
    }
    Random random(5);
    const auto makeTeam = [&](const std::string& side) {
        std::vector<server::Monster> monsters;
        // Places rise from 1 in random steps, so no two monsters share one. Steps of 4 fill places
        // 1, 5 and 9, the fewest a team can have.
        for (int place = 1; place <= 9; place += random.between(1, 4))
            monsters.push_back({random.pick(avatars), 30, place});
        server::Team team = teamOf(tables, monsters);
        for (server::Fighter& fighter : team.fighters) {
            using enum server::Attribute;
            // Both teams are built in the same way and could hold equal uids. The replay and the
            // survivors are keyed by uid, so the side is added to keep them apart.
            fighter.uid += side;
            // Revival and the three attributes are handed out by chance, so that battles with and
            // without them, and with several at once, all occur among the 200.
            fighter.revivePercent = random.chance(0.2) ? 40 : 0;
            for (const auto rating : {Rebound, Leech, Stun})
                fighter.attributes.add(rating, random.chance(0.3) ? 300 : 0);
        }
        team.beast = beastFighter(tables, team, "神兽", random.between(4010, 4013), 4);
        return team;
    };

    const int objects = Node::liveCount();
    for (int count = 0; count < 200; ++count) {
        const server::Team attackers = makeTeam("a");
        const server::Team defenders = makeTeam("d");
        const server::Battle battle(tables, random, attackers, defenders);
        begin(battle.report());
        playOut(0.28s);

        std::map<std::string, int> left = survivors();
        for (std::size_t index = 0; index < defenders.fighters.size(); ++index) {
            const std::string& uid = defenders.fighters[index].uid;
            // Presence has to be checked before the value, because left[uid] inserts a 0 for a
            // missing uid. For a dead defender the first line expects no entry, and the second
            // then compares that 0 with the server's 0.
            ASSERT_EQ(left.contains(uid), battle.defenderHp(index) > 0) << battle.report();
            ASSERT_EQ(left[uid], battle.defenderHp(index)) << battle.report();
        }
        scene_.dispose();
        slowFrame(1ms);
        ASSERT_EQ(Node::liveCount(), objects);
    }
    EXPECT_THAT(diagnostics().misses, IsEmpty());
}

TEST_F(BattleReplayTest, AHitCueFiresOnceEvenPastItsClipOrWithoutItsAtlas)
{
    // Frame 99 lies beyond the end of the effect's clip, and 7777 has neither a row in this table
    // nor an atlas. In both cases the listener must hear one hit and then one end, since whatever
    // waits for the blow would otherwise wait for ever or act twice.
    useTable("skilleffectconfig", {"id,frameShowHit,scale", "8021,99,100"});
    FightHero& hero = addHero(3806);
    std::string cues;
    hero.on(FRAME_SHOW_HIT, hero, [&] { cues += "hit "; });
    hero.on(SKILLEFFECTMC_END, hero, [&] { cues += "end "; });

    for (const int effectId : {8021, 7777}) {
        hero.skilEffect(effectId);
        wait(2s);
    }

    EXPECT_EQ(cues, "hit end hit end ");
    EXPECT_TRUE(traced("找不到特效，id=7777"));
}

TEST_F(BattleReplayTest, AnUnknownAvatarIsDrawnAsASoldierAndDiesOnce)
{
    FightHero& hero = addHero(1);
    int closings = 0;
    hero.on(events::CLOSE, hero, [&] { ++closings; });
    EXPECT_TRUE(shows("SR000") && resources().hasTextureAtlas("4001"));

    // Two ways to die in a row: hit points brought to 0, then a direct call. The figure must close
    // only once.
    hero.delayHpModify(0, false, FightConst::ATTACK_STATE_NORMAL);
    hero.dieHanld();
    wait(2s);

    EXPECT_EQ(closings, 1);
}

TEST_F(BattleReplayTest, FullRageShowsLateAndOnlyIfItLasts)
{
    FightHero& hero = addHero(3806);
    // The first full rage drops to 60 after 0.1 s and adds no child even a second later. The
    // second is left alone for 0.5 s and adds exactly one.
    const int bare = hero.childCount();
    hero.setQi(100);
    wait(0.1s);
    hero.setQi(60);
    wait(1s);
    EXPECT_EQ(hero.childCount(), bare);

    hero.setQi(100);
    wait(0.5s);
    EXPECT_EQ(hero.childCount(), bare + 1);
}

TEST_F(BattleReplayTest, TheRageAndTheDodgeWordAreBuiltOnceAndNumbersOutliveTheirCombatant)
{
    FightHero& hero = addHero(3806);
    hero.setQi(100);
    wait(0.5s);
    // The node added last is the one for full rage. The reference becomes empty if that node is
    // disposed of, so the later check shows that a drop to 60 keeps it for the next time.
    const Ref<Node> rage = hero.children().back();
    hero.setQi(60);
    hero.setQi(100);
    wait(0.5s);
    ASSERT_TRUE(rage);
    EXPECT_EQ(hero.children().back().get(), rage.get());

    hero.showAcctackState(FightConst::ATTACK_STATE_SHANBI);
    const Ref<Node> word = find("zi_shanbi");
    wait(0.6s);
    EXPECT_FALSE(shows("zi_shanbi"));
    hero.showAcctackState(FightConst::ATTACK_STATE_SHANBI);
    ASSERT_TRUE(word);
    EXPECT_EQ(find("zi_shanbi"), word.get());

    hero.showHpModify(-50, false, FightConst::ATTACK_STATE_NORMAL);
    // Numbers and words lie on the tips layer, so they stay when the figure goes and leave by
    // themselves within the second that follows.
    hero.dispose();
    slowFrame(1ms);
    EXPECT_TRUE(shows("number_jian") && shows("zi_shanbi"));
    wait(1s);
    EXPECT_EQ(layers().getTipsLayer().childCount(), 0);
}

TEST_F(BattleReplayTest, TheBarsAndTheNameStandAboveTheFigureOrTheDefaultHeight)
{
    const double figure = resources().getTextureAtlas("3806")->getTexture("SR000").trimmed().height;
    // The atlas of a skill's effect has no standing frames.
    resources().hold(layer(), "beAttacked");
    // The second pair takes the fallback: without a standing frame to measure, the height is 150,
    // which puts the bars at -168 and the flash at -75.
    for (const auto& [avatar, height] : {std::pair{3806, figure}, {8021, 150.0}}) {
        FightHero& hero = addHero(avatar);
        const auto strip = std::ranges::find_if(
            hero.children(), [](const auto& child) { return dynamic_cast<const HeadTiao*>(child.get()); });
        ASSERT_NE(strip, hero.children().end());
        EXPECT_EQ((*strip)->y(), -height - 18) << avatar;
        for (const auto& child : hero.children()) {
            if (dynamic_cast<const TextField*>(child.get())) {
                EXPECT_EQ(child->y(), (*strip)->y() + (*strip)->height()) << avatar;
            }
        }
        // A blow's flash strikes half way up the same height.
        hero._beAttacEffect();
        const auto* flash = dynamic_cast<const FrameClip*>(hero.children().back().get());
        ASSERT_NE(flash, nullptr) << avatar;
        EXPECT_EQ(flash->position(), Point(30, -height / 2)) << avatar;
    }
}

// Searches the node itself and then its children, depth first, and gives null when there is no
// clip below it.
const FrameClip* firstClipIn(const Node& node)
{
    if (const auto* clip = dynamic_cast<const FrameClip*>(&node))
        return clip;
    for (const auto& child : node.children()) {
        if (const FrameClip* clip = firstClipIn(*child))
            return clip;
    }
    return nullptr;
}

TEST_F(BattleReplayTest, AFigureAndAFloorEffectOfOddSizeTurnAboutWholePoints)
{
    // Every shipped figure and effect is of even size, so a head picture stands in for frames of 61 x 77
    // points.
    constexpr int ODD = 15065;
    // The frame is 122 x 154 in the atlas and 61 x 77 in points, two to one. Half of that is 30.5
    // x 38.5, and the pivot must drop the fractions to 30 and 38.
    resources().addXml(std::to_string(ODD),
                       Xml::parse(R"(<TextureAtlas><SubTexture name="SR000" x="0" y="0" width="122" )"
                                  R"(height="154"/></TextureAtlas>)"));
    const FightHero& hero = addHero(ODD);
    FloorEffect& effect = layer().add<FloorEffect>();
    effect.skilEffect(ODD, {300, 448}, -1);

    for (const Node* owner : {static_cast<const Node*>(&hero), static_cast<const Node*>(&effect)}) {
        const FrameClip* clip = firstClipIn(*owner);
        ASSERT_NE(clip, nullptr);
        ASSERT_EQ(clip->localBounds().size(), Size(61, 77));
        EXPECT_EQ(clip->pivot(), Point(30, 38));
    }
}

TEST_F(BattleReplayTest, TheMaidStandsOnHerTile)
{
    begin(REPORT);
    const FightHero& maid = *scene_->heroOf("beast");
    EXPECT_EQ(maid.position(), Point(6 * 32, 17 * 32));
    EXPECT_EQ(maid.pivot(), Point());
}

TEST_F(BattleReplayTest, TheBannerIsWhiteInAGlowAndStaysOnTheScreen)
{
    // The banner's x is held between 130 and 936, which is 130 short of the screen's width of
    // 1066: 500 stays, 37 moves in to 130 and 1040 back to 936.
    for (const auto& [x, shownAt] : {std::pair{500.0, 500.0}, {37.0, 130.0}, {1040.0, 936.0}}) {
        const Ref<Node> banner = FightSkillReport::reportSkillName(1000, Point{x, 400});
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->x(), shownAt);
        const auto* name = dynamic_cast<const TextField*>(banner->children().back().get());
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->format().color, WHITE);
        EXPECT_EQ(name->filter(), GameDefaultTheme::BLACK_FILTERS);
        banner.dispose();
    }

    const FightRoundPanel& top = layer().add<FightRoundPanel>();
    int names = 0;
    for (const auto& child : top.children()) {
        if (const auto* name = dynamic_cast<const TextField*>(child.get())) {
            EXPECT_EQ(name->filter(), TextFilter());
            ++names;
        }
    }
    // Without this count the loop would also pass on a panel in which it found no text at all.
    EXPECT_EQ(names, 2);
}

TEST_F(BattleReplayTest, TheRoundCounterShowsOnlyRoundsItHasDigitsFor)
{
    resources().hold(layer(), "ui_fight");
    FightRoundPanel& top = layer().add<FightRoundPanel>();
    // Tells which digits are on the screen but not their order or number. The sign in "huihe_-" is
    // among them to catch a round of -1 drawn as text.
    const auto digits = [this] {
        std::vector<std::string> shown;
        for (const std::string name : {"huihe_0", "huihe_1", "huihe_2", "huihe_3", "huihe_7", "huihe_-"}) {
            if (shows(name))
                shown.push_back(name);
        }
        return shown;
    };
    EXPECT_THAT(digits(), ElementsAre("huihe_1"));
    // A round out of 0 to 99 leaves the number shown before it.
    for (const auto& [round, shown] :
         std::vector<std::pair<int, std::vector<std::string>>>{{7, {"huihe_7"}},
                                                               {12, {"huihe_1", "huihe_2"}},
                                                               {100, {"huihe_1", "huihe_2"}},
                                                               {-1, {"huihe_1", "huihe_2"}},
                                                               {3, {"huihe_3"}}}) {
        top.showRoundNum(round);
        EXPECT_EQ(digits(), shown) << round;
    }
}

TEST_F(BattleReplayTest, AWonCardIsDrawnAsACardOnlyWhenItIsAFateOrASkillCard)
{
    struct Case {
        FightResult result;
        bool isFace;
        bool hasRow = true;
    };
    // Cards by kind: fate, equipment, skill, material, box, and one without a row; then fragments of a fate
    // card and of equipment.
    for (const auto& [result, isFace, hasRow] :
         {Case{{.cardId = 20901}, true}, Case{{.cardId = 13130}, false}, Case{{.cardId = 25101}, true},
          Case{{.cardId = 30004}, false}, Case{{.cardId = 31003}, false},
          Case{{.cardId = 99999}, false, false}, Case{{.chipId = 40000, .chipNum = 2}, true},
          Case{{.chipId = 41140, .chipNum = 2}, false}}) {
        const std::string name = fmt::format("card {}, fragment {}", result.cardId, result.chipId);
        RewardStrip& strip = layer().add<RewardStrip>(result, 1000);
        ASSERT_EQ(strip.childCount(), 1) << name;
        const Node& picture = *strip.children().front()->children().front();
        EXPECT_EQ(dynamic_cast<const SkillCard*>(&picture) != nullptr, isFace) << name;
        // An item's picture lies in the one atlas of every item's, which the strip holds while it shows it.
        const auto misses = std::exchange(diagnostics().misses, {});
        if (hasRow) {
            EXPECT_THAT(misses, IsEmpty()) << name;
        }
        strip.dispose();
    }
}

TEST_F(BattleReplayTest, AnEarlierDarkeningDoesNotEndALaterOne)
{
    LandscapeScene& field = layer().add<LandscapeScene>(true);
    const Node& darkness = *field.children().at(1);
    field.setBalck(0.2);
    wait(1.1s);
    // A darkening lasts more than 0.8 s and at most 1.4 s. At the first check 1.9 s have passed
    // since the first one, so its end has come and gone, yet the second must still hold at 0.6.
    field.setBalck(0.6);
    wait(0.8s);
    EXPECT_TRUE(darkness.visible());
    EXPECT_DOUBLE_EQ(darkness.alpha(), 0.6);
    wait(0.6s);
    EXPECT_FALSE(darkness.visible());
}

TEST_F(BattleReplayTest, AShakeSwingsTheFieldEverLessAndComesBackToRest)
{
    LandscapeScene& field = layer().add<LandscapeScene>();
    field.camera().center();
    ASSERT_EQ(field.y(), -64);
    field.shock();
    std::vector<double> offsets;
    for (int frame = 0; frame < 12; ++frame) {
        slowFrame(0.02s);
        // Centred, the field stands at y = -64, so adding 64 leaves the swing alone. Ten swings
        // shrink from 16 to 4 and change sides with each frame; the rest is exactly 0, without
        // drift. A second shake begun at frame 2 would start again at -16.
        offsets.push_back(field.y() + 64);
        // A heavy hit while it shakes starts no second shake.
        if (frame == 2)
            field.shock();
    }
    EXPECT_THAT(offsets, ElementsAre(-16, 14, -12, 10, -9, 8, -7, 6, -5, 4, 0, 0));
}

TEST_F(BattleReplayTest, TheFieldDrawsTheLowerSpriteInFrontAndRowMatesFromLeftToRight)
{
    LandscapeScene& field = layer().add<LandscapeScene>(true);
    const auto sprite = [&field](FightConst::Tile tile) {
        const auto node = makeNode<Node>();
        node->setPosition(tile.pixel());
        field.addSprite(*node);
        return node.get();
    };
    // Added in the reverse of the expected order, so that the sorting has to do the work. Row 12
    // comes before row 16, and within row 12 column 15 before column 23.
    const Node* front = sprite({19, 16});
    const Node* right = sprite({23, 12});
    const Node* left = sprite({15, 12});
    Node& floor = field.add();
    field.setDepthSort(true);
    wait(0.1s);
    std::vector<const Node*> order;
    for (const auto& node : field.sprites())
        order.push_back(node.get());
    EXPECT_THAT(order, ElementsAre(left, right, front));
    // A node added straight to the field is not among its sprites, and the sorting must leave it
    // as the last child.
    EXPECT_EQ(field.children().back().get(), &floor);
}

TEST_F(BattleReplayTest, TheCurtainPlaysItsAnimationOnceThenTakesSevenTenthsToDarkenAndToLift)
{
    WaitingScreen& curtain = WaitingScreen::getInstance();
    Node& tips = layers().getTipsLayer();
    std::vector<std::string> heard;
    curtain.showFightLoading([&heard] { heard.emplace_back("played"); });
    ASSERT_EQ(tips.childCount(), 2u);
    const Node& quad = *tips.children()[0];
    const auto& loading = dynamic_cast<const FrameClip&>(*tips.children()[1]);
    EXPECT_EQ(quad.alpha(), 0);
    EXPECT_EQ(quad.stageBounds(), (Rect{0, 0, 1066, 640}));
    EXPECT_EQ(loading.fps(), 10);
    EXPECT_EQ(loading.stageBounds().center(), Point(533, 220));
    EXPECT_FALSE(loading.touchable());

    // The length follows from the clip's own frames at 10 a second. The checks at 0.15 s before
    // and after it, and at 0.65 s and 0.75 s for the 0.7 s fades, bracket each callback from both
    // sides.
    const Seconds length(loading.frameCount() / 10.0);
    wait(length - 0.15s);
    EXPECT_THAT(heard, IsEmpty());
    wait(0.3s);
    EXPECT_THAT(heard, ElementsAre("played"));

    curtain.switchFightLoading([&heard] { heard.emplace_back("black"); });
    wait(0.65s);
    EXPECT_THAT(heard, SizeIs(1));
    wait(0.1s);
    EXPECT_THAT(heard, ElementsAre("played", "black"));
    EXPECT_EQ(quad.alpha(), 1);

    curtain.endBlack([&heard] { heard.emplace_back("lifted"); });
    // The animation goes as soon as the lifting begins, and only the dark quad is left to fade.
    // The reference to the clip must not be used from here on.
    EXPECT_EQ(tips.childCount(), 1u);
    wait(0.65s);
    EXPECT_THAT(heard, SizeIs(2));
    wait(0.1s);
    EXPECT_THAT(heard, ElementsAre("played", "black", "lifted"));
    EXPECT_EQ(tips.childCount(), 0u);
}

} // namespace
} // namespace tessarune
