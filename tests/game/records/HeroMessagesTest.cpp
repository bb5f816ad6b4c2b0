/*
 * Sends hero, currency, stamina and item messages through receive() and checks what becomes of the
 * shared records in dataProxy() and globals(). Besides the records, a message can leave notices,
 * gain lines, trace lines and text on a stage. Reading notices or gain lines also empties them, so
 * a second read covers just what came since the first, and the order of reads and messages
 * matters. The main role "me" and the heroes "nezha" and "ziya" exist before each test begins.
 */
#include "core/pattern/BaseMediator.h"
#include "game/global/common/Lang.h"
#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/ItemVo.h"
#include "platform/bus/Facade.h"
#include "platform/text/TextField.h"
#include "protocol/counters.h"
#include "tests/game/records/RecordsFixture.h"

namespace tessarune {
namespace {

using namespace testing;
using HeroMessages = RecordsTest;
using HtmlTool::getFont;

constexpr char IMPORTANCE_TIP[] = "MainUIMediator.SHOW_IMPORTANCE_TIPS";

// Calls differ in the level alone. The name is a new one, so a test can tell the sent name from
// the one shown, and grade 12 lifts the main role's shown quality from 5 to 6.
protocol::MainRoleChanged leaderAt(int level)
{
    protocol::MainRoleChanged message;
    message.uid = "me";
    message.name = PlayerText("新名");
    message.level = level;
    message.grade = 12;
    return message;
}

TEST_F(HeroMessages, ANewHeroLooksAsItsTableRowSays)
{
    receive(protocol::HeroAdded{block("kong", 1170, 1, 19)});

    EXPECT_EQ(hero("kong").name(), "孔宣");
    EXPECT_EQ(hero("kong").headIcon, 15029);
    EXPECT_EQ(hero("kong").camp(), 2);
    EXPECT_EQ(hero("kong").getShowQuality(), 6);

    receive(protocol::HeroRemoved{"kong"});
    EXPECT_THAT(dataProxy().heroMap.keys(), ElementsAre("me", "nezha", "ziya"));
    EXPECT_THAT(takeNotices(),
                ElementsAre("RoleInfoMediator.NEW_HERO_ADDED", "RoleInfoMediator.REMOVE_HERO"));
}

TEST_F(HeroMessages, ARecordReadsItsQualityCampAndPlaceByItsOwnRules)
{
    const RoleVo bare;
    EXPECT_EQ(std::tuple(bare.uid, bare.getRealName().plain(), bare.headIcon), std::tuple("x", "x", 15002));

    RoleVo leader;
    leader.isMain = true;
    // A main role reads as quality 5 whatever is set, so the 2 is without effect; grade 12 then
    // adds one to the shown quality.
    leader.setQuality(2);
    leader.grade = 12;
    EXPECT_EQ(std::pair(leader.quality(), leader.getShowQuality()), std::pair(5, 6));
    RoleVo follower;
    follower.setQuality(4);
    // Each full ten grades add one to the quality shown: 4 stays 4 at grade 9, becomes 5 from 10
    // to 19 and 6 at 20.
    for (const auto& [grade, shown] : {std::pair{9, 4}, {10, 5}, {19, 5}, {20, 6}}) {
        follower.grade = grade;
        EXPECT_EQ(follower.getShowQuality(), shown) << grade;
    }

    RoleVo kong;
    kong.modelId = 1170;
    RoleVo known;
    known.modelId = 1170;
    known.setCamp(3);
    // This read has to come before the table is replaced. It makes kong remember camp 2; a first
    // read after the change would find 4.
    EXPECT_EQ(kong.camp(), 2);
    useTable("heros", {"id,camp", "1170,4"});
    EXPECT_EQ(std::pair(kong.camp(), known.camp()), std::pair(2, 3)) << "a camp once known is kept";

    RoleVo placed("placed");
    // A hero counts as placed only with a position above 0: no formation at all, a formation
    // without its uid and position 0 are three separate ways to be out of the team.
    dataProxy().formation.reset();
    EXPECT_FALSE(placed.isInFightTeam());
    dataProxy().formation.emplace(HashMap<std::string, int>{{"other", 1}});
    EXPECT_FALSE(placed.isInFightTeam());
    dataProxy().formation->put("placed", 0);
    EXPECT_FALSE(placed.isInFightTeam());
    dataProxy().formation->put("placed", 1);
    EXPECT_TRUE(placed.isInFightTeam());
}

TEST_F(HeroMessages, AWholeListRenewsTheHeroesThatItNamesAndKeepsTheRest)
{
    // Holding the old record keeps it alive after the map drops it, so its level 9 can be compared
    // with the 12 of the record that takes its place.
    const auto held = dataProxy().heroMap.getValue("ziya");
    traceLines_.clear();

    receive(protocol::HeroList{{block("ziya", ZIYA, 12)}});

    EXPECT_THAT(dataProxy().heroMap.keys(), ElementsAre("me", "nezha", "ziya"));
    EXPECT_NE(dataProxy().heroMap.getValue("ziya"), held) << "a new record, not the old one changed";
    EXPECT_EQ(held->getLevel(), 9);
    EXPECT_EQ(hero("ziya").getLevel(), 12);
    EXPECT_TRUE(traced("初始化伙伴：姜子牙,"));
    EXPECT_THAT(takeNotices(), ElementsAre("MainUIMediator.UPDATE_HERO_CARDS"));
}

TEST_F(HeroMessages, AHeroChangesInPlaceAndAnnouncesANewLevelOnce)
{
    const auto held = dataProxy().heroMap.getValue("ziya");
    // Sent while the hero is still at level 9, so that oldLv holds 9 after the change to 10. The
    // notices are emptied afterwards, to leave just those of the change.
    sendNotification(roleinfo::SAVE_OLD_EXP);
    protocol::HeroBlock changed = block("ziya", ZIYA, 10);
    changed.combat.critDef = 7;

    takeNotices();
    receive(protocol::HeroChanged{changed});
    EXPECT_THAT(takeGainLines(), ElementsAre("sent升级到：10级"));
    EXPECT_THAT(takeNotices(),
                ElementsAre("RoleInfoMediator.HERO_INOF_UPDATE", "MainUIMediator.POWER_SHOW_UPDATE"));
    // The same block again finds the hero at level 10 already. There is no rise, hence no second
    // line.
    receive(protocol::HeroChanged{changed});
    EXPECT_THAT(takeGainLines(), IsEmpty());

    // Read through the pointer taken at the start: unlike a whole list, this message writes into
    // the existing record, so holders of it see the new values.
    EXPECT_EQ(held->crit_def, 7);
    EXPECT_EQ(held->quality(), 4);
    EXPECT_EQ(held->oldLv, 9);
}

TEST_F(HeroMessages, TheMainRoleGoesByItsLeaderWhateverIsSent)
{
    receive(leaderAt(10));

    // The sent name is reachable only through getRealName(); name() goes on giving the leader's.
    EXPECT_EQ(hero("me").name(), "武王");
    EXPECT_EQ(hero("me").getRealName().plain(), "新名");
    EXPECT_EQ(hero("me").getShowQuality(), 6);
    // A leader has no row in "heros": each read looks again, and the log tells it.
    traceLines_.clear();
    EXPECT_EQ(hero("me").camp(), 0);
    EXPECT_EQ(hero("me").camp(), 0);
    // Two lines for two reads: the 0 of a failed lookup is not remembered, whereas a camp that was
    // found is.
    EXPECT_EQ(std::ranges::count(traceLines_, "获得静态数据:heros表 id=1000不存在！"), 2);
    EXPECT_THAT(takeNotices(),
                ElementsAre("MainUIMediator.UPDATE_ROLE_HEADT_EXP", "MainUIMediator.POWER_SHOW_UPDATE",
                            "RoleInfoMediator.HERO_INOF_UPDATE"));
}

TEST_F(HeroMessages, OnlyTheExactLevelOfARoleUpdateSendsItsTip)
{
    receive(leaderAt(20));
    EXPECT_THAT(takeNotices(), IsSupersetOf({"MainUIMediator.UPDATE_LV_TEXT", IMPORTANCE_TIP}));
    // Going from 20 to 22 passes level 21, which has a tip of its own. The tip is not made up for
    // afterwards.
    receive(leaderAt(22));
    EXPECT_THAT(takeNotices(), Not(Contains(IMPORTANCE_TIP)));

    // Level 30 has a tip when it comes in a role update, but this message sends none. The unknown
    // "stranger" stands first to show that it is traced and passed over without stopping the entry
    // for nezha behind it.
    receive(protocol::LevelsChanged{30, 5, {{"stranger", 3, 3}, {"nezha", 12, 40}}});
    EXPECT_THAT(takeNotices(),
                AllOf(Contains("MainUIMediator.UPDATE_LV_TEXT"), Not(Contains(IMPORTANCE_TIP))));
    EXPECT_EQ(hero("me").getLevel(), 30);
    EXPECT_EQ(hero("nezha").exp, 40);
    EXPECT_TRUE(traced("id=stranger"));
}

TEST_F(HeroMessages, EachTippedLevelNamesItsOwnPlaceToGo)
{
    // A mediator that merely stores each tip it hears, so that the whole content of a notice can
    // be compared and not its name alone.
    struct Heard : BaseMediator {
        std::vector<mainui::ImportanceTip> tips;
        void regInerestsHandlers() override
        {
            addHandler(mainui::SHOW_IMPORTANCE_TIPS,
                       [this](const mainui::ImportanceTip& tip) { tips.push_back(tip); });
        }
    };
    auto made = std::make_unique<Heard>();
    // The reference is taken before the pointer is moved into the facade, which owns the mediator
    // from then on. Moving the pointer doesn't move the object, so the reference stays good while
    // the mediator is registered.
    Heard& heard = *made;
    Facade::getInstance().registerMediator(std::move(made));

    const struct {
        int level;
        mainui::ImportanceTip tip;
    } cases[] = {
        {20, {"可上阵4人,赶快让小伙伴上阵", "FightsetMediator.SHOW", "icon_buzhen", "", 0.7}},
        {21,
         {Lang::jj("can_hunt_get") + Lang::CARD() + "了", "TreasureHuntMediator.SHOW", "xunbao_ico_card",
          "ui_xunbao", 1}},
        {30, {"可上阵5人,赶快让小伙伴上阵", "FightsetMediator.SHOW", "icon_buzhen", "", 0.7}},
        {34,
         {Lang::jj("can_hunt_get") + Lang::EXP() + "了", "TreasureHuntMediator.SHOW", "xunbao_ico_exp",
          "ui_xunbao", 1}},
        {36,
         {Lang::jj("can_hunt_get") + Lang::LING_QI() + "了", "TreasureHuntMediator.SHOW", "xunbao_ico_linqi",
          "ui_xunbao", 1}},
        {44,
         {Lang::jj("can_hunt_get") + "声望了", "TreasureHuntMediator.SHOW", "xunbao_ico_xiuwei", "ui_xunbao",
          1}},
        {50,
         {Lang::jj("can_hunt_get") + Lang::CAN_JUAN() + "了", "TreasureHuntMediator.SHOW",
          "xunbao_ico_zhoufu", "ui_xunbao", 1}},
    };
    for (const auto& [level, tip] : cases) {
        SCOPED_TRACE(level);
        // Puts the role one level below, so each case is a rise of exactly one and doesn't depend
        // on the case before it.
        hero("me").setLevel(level - 1);
        receive(leaderAt(level));
        // An ASSERT, because the lines after it read tips[0], which must not be touched when
        // nothing was heard.
        ASSERT_THAT(heard.tips, SizeIs(1));
        EXPECT_EQ(heard.tips[0].text, tip.text);
        EXPECT_EQ(heard.tips[0].cmd, tip.cmd);
        EXPECT_EQ(heard.tips[0].ico, tip.ico);
        EXPECT_EQ(heard.tips[0].atlas, tip.atlas);
        EXPECT_EQ(heard.tips[0].scale, tip.scale);
        // Without this the next case would find two tips and fail its size check.
        heard.tips.clear();
    }
}

TEST_F(HeroMessages, OfTheCurrenciesOnlyReputationShowsAFall)
{
    receive(protocol::Currencies{500, 20, 80, 3});
    EXPECT_THAT(takeGainLines(), UnorderedElementsAre("获得银两：500", "获得元宝：20", "获得声望：80"));
    EXPECT_THAT(takeNotices(), Contains("RoleInfoMediator.JIFEN_CHANGE"));

    // Silver, ingots and reputation all fall here, but only reputation gets a line: 30 - 80 is
    // -50. The fourth value stays at 3, so JIFEN_CHANGE isn't sent again.
    receive(protocol::Currencies{400, 10, 30, 3});
    EXPECT_THAT(takeGainLines(), ElementsAre("消耗声望：-50"));
    EXPECT_THAT(takeNotices(), ElementsAre("RoleInfoMediator.MONEY_CHANGE", "RoleInfoMediator.MEILI_UPDATE"));
    EXPECT_EQ(hero("me").getSilver(), 400);
}

TEST_F(HeroMessages, TheFirstSpiritEnergyIsStoredQuietly)
{
    receive(protocol::SpiritEnergy{100});
    EXPECT_THAT(takeNotices(), IsEmpty());

    // Measured against the last total: 130 - 100 gains 30, an equal 130 writes no line, and 90
    // costs 40. All three send a notice, even the one without a change.
    for (const int total : {130, 130, 90})
        receive(protocol::SpiritEnergy{total});
    EXPECT_THAT(takeGainLines(), UnorderedElementsAre("获得灵气：30", "消耗灵气：40"));
    EXPECT_THAT(takeNotices(), SizeIs(3));
}

TEST_F(HeroMessages, PurchasesAndRisingStaminaAreAnnounced)
{
    globals().tili = 50;
    // The fall from 50 to 44 writes no line but does become the new base, so 64 is a gain of 20
    // and not of 14.
    receive(protocol::Stamina{44});
    receive(protocol::Stamina{64});
    EXPECT_THAT(takeGainLines(), ElementsAre("获得体力：20"));

    receive(protocol::StaminaBought{0, 20});
    EXPECT_THAT(shown(globals().getNativeStage()), Contains(EndsWith("，获得20体力")));
    receive(protocol::TopUpDone{0, 600});
    EXPECT_THAT(shown(globals().getNativeStage()), Contains(EndsWith("，获得元宝:600")));
}

/// The markup of the first text shown at or below `node` whose letters contain `part`.
std::string markupShowing(const Node& node, std::string_view part)
{
    // The letters are searched without their markup, since a tag may stand in the middle of the
    // wanted part, but the markup is what is returned. A node's own text is tried before its
    // children, depth first.
    if (const auto* text = dynamic_cast<const TextField*>(&node);
        text && text->shownText().find(part) != std::string::npos)
        return text->text();
    for (const auto& child : node.children()) {
        if (std::string found = markupShowing(*child, part); !found.empty())
            return found;
    }
    return {};
}

TEST_F(HeroMessages, GainsAreGreenAndAHerosNameTakesItsQualitysColour)
{
    // Text may appear on either stage and some time after the message, so both are searched up to
    // ten times, 0.1 s apart. If both show the part, the two markups are joined, which is why the
    // callers look for a substring.
    const auto markupOnStages = [this](std::string_view part) {
        std::string found;
        for (int step = 0; step < 10 && found.empty(); ++step) {
            found = markupShowing(globals().getNativeStage(), part) + markupShowing(stage(), part);
            wait(0.1s);
        }
        return found;
    };
    globals().tili = 50;
    receive(protocol::Stamina{70});
    EXPECT_THAT(markupOnStages("获得体力"), HasSubstr(getFont("获得体力：") + getFont("20", 22, "#00ff00")));

    receive(protocol::HeroChanged{block("ziya", ZIYA, 10)});
    EXPECT_THAT(markupOnStages("升级到"), HasSubstr(qualityText("sent", 22, hero("ziya").quality()) +
                                                    getFont(Lang::SHENG_JI() + Lang::DAO() + "：") +
                                                    getFont("10" + Lang::JI(), 22, "#00ff00")));

    receive(protocol::TopUpDone{0, 600});
    EXPECT_THAT(markupOnStages(":600"),
                HasSubstr(Lang::GET() + getFont(Lang::YUAN_BAO() + ":600", 22, "#ffcc00")));
}

TEST_F(HeroMessages, NothingHappensBeforeTheRoleHasArrived)
{
    // From here on there is no role to apply anything to, so each of the following messages must
    // be dropped whole. Reputation staying at 0 shows it for the currencies, which carry a 3 for
    // it.
    globals().endLogin();

    receive(protocol::HeroList{{block("nezha", NEZHA)}});
    receive(protocol::HeroAdded{block("ziya", ZIYA)});
    receive(protocol::HeroRemoved{"ziya"});
    receive(protocol::Currencies{1, 2, 3, 4});
    receive(protocol::LevelsChanged{});
    // Level 20 has a tip, so a message that got through would show up among the notices.
    receive(leaderAt(20));

    EXPECT_TRUE(dataProxy().heroMap.isEmpty());
    EXPECT_EQ(globals().reputation, 0);
    EXPECT_THAT(takeNotices(), IsEmpty());
}

TEST_F(HeroMessages, ElementItemsRenewTheBagButKeepUnlistedTypes)
{
    receive(protocol::ElementItemList{
        {{"metal", "nezha", 7011, 1}, {"lost", "stranger", 7011, 1}, {"earth", "nezha", 7021, 1}}});
    EXPECT_THAT(hero("nezha").itemBag->keys(), ElementsAre("earth", "metal"));
    EXPECT_TRUE(traced("ERROR:装备初始化错误,伙伴VO为null，key=stranger"));

    // Only the first list traces a character that is not there.
    traceLines_.clear();
    receive(protocol::ElementItemsChanged{{{"new", "nezha", 7011, 40}, {"lost", "stranger", 7011, 1}}});
    EXPECT_FALSE(traced("伙伴VO为null"));
    // The bag now holds the new list alone, while the map by type still has "earth" under type 2,
    // because only type 1 was sent again.
    EXPECT_THAT(hero("nezha").itemBag->keys(), ElementsAre("new"));
    EXPECT_EQ(hero("nezha").itemEquipTypeMap.getValue(1)->shengjie, 7012);
    EXPECT_EQ(hero("nezha").itemEquipTypeMap.getValue(2)->id, "earth");

    receive(protocol::ElementItemUpgraded{{"new", "nezha", 7012, 1}});
    receive(protocol::ElementItemUpgraded{{"bagless", "ziya", 7011, 2}});
    EXPECT_EQ(hero("nezha").itemEquipTypeMap.getValue(1)->levelLimit, 41);
    // One notice for all the messages of this test: the two lists announce nothing, and neither
    // does the upgrade for ziya, who was sent no items to upgrade.
    EXPECT_THAT(takeNotices(), ElementsAre("WuxingMediator.EQUIP_UPGREADED"));
}

TEST_F(HeroMessages, ALaterSpareCardCountReplacesAnEarlierOne)
{
    // NEZHA comes twice, first alone with 3 and then in the list with 5. The list is applied last,
    // and its count replaces the first instead of being added to make 8.
    receive(protocol::HeroCardCounts{{NEZHA, 3}, {{NEZHA, 5}, {ZIYA, 0}}});

    EXPECT_EQ(globals().heroCardMap.getValue(NEZHA), 5);
    EXPECT_EQ(globals().heroCardMap.getValue(ZIYA), 0);
}

} // namespace
} // namespace tessarune
