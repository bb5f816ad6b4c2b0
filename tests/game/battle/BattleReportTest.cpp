/*
 * Checks how battle reports are read from JSON, and the rules around a battle: the words for
 * buffs, the line that counts a formation, and the way back to the screen that started the fight.
 * Most tests pass a small report through read and compare the resulting model, often with wrong
 * types, unknown ids or extreme numbers mixed in. The last one listens to the commands on the
 * facade and watches the battle flag, because the order of the two is what it tests.
 */
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/fight/model/FightConst.h"
#include "game/modules/fight/model/FightReport.h"
#include "game/modules/fightend/model/ResultContinueHelper.h"
#include "game/modules/fightset/model/FormationRules.h"
#include "platform/bus/Facade.h"
#include "platform/formats/Json.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

using namespace testing;

class BattleReportTest : public KitTest {
protected:
    BattleReportTest() { useBakedTables(); }

    static FightReport read(std::string_view json) { return FightReport(Json::parse(json)); }
};

// The second "a" is dropped, so the first entry for a uid wins. A place may be a number or a
// string of digits, and one far below 1 counts as the first. Keys count from 0 with a letter for
// the side, so place 9 of the defenders is r8. The beast follows at l9, while the other side's,
// having no uuid, adds nobody.
TEST_F(BattleReportTest, CombatantsStandOnTheTilesOfTheirPlaces)
{
    const FightReport report = read(R"({
        "init": {"atk": [{"uuid": "a", "postion": 1}, {"uuid": "b", "postion": "5"}, {"uuid": "a", "postion": 7}],
                 "def": [{"uuid": "c", "postion": 9}, {"uuid": "d", "postion": -2147483648}]},
        "ahg": {"uuid": "e", "f": 30}, "dhg": {"name": "nobody"}})");

    std::vector<std::string> places;
    for (const auto& role : *report.initRoleArr)
        places.push_back(fmt::format("{} {} {},{}", role->uid, role->posKey(), role->fightX, role->fightY));
    EXPECT_THAT(places, ElementsAre("a l0 19,12", "b l4 15,16", "c r8 31,20", "d r0 23,12", "e l9 6,17"));
    EXPECT_EQ(report.initRoleArr->back()->nvqi, 30);
    EXPECT_EQ(report.ahg, "e");
    EXPECT_EQ(report.dhg, std::nullopt);
}

TEST_F(BattleReportTest, OnlyNumbersNameAtlases)
{
    useTable("hougongskills", {"id,avatarId,playType", "9001,9101,0", "9002,,0"});
    // An avatar that is not a number becomes "0", so text from a report cannot turn into a path.
    // The string where a round should be is skipped, and skill 9003, which has no row, adds no
    // atlas but still counts as a step.
    const FightReport report = read(R"({
        "init": {"atk": [{"uuid": "a", "avatarId": "../../logo"}, {"uuid": "b", "avatarId": "3806"}]},
        "r": [[{"tp": 2, "skill": 5105, "7": {"a": 6501, "b": 1}}, {"tp": "2", "skill": 1000}], "no round",
               [{"tp": 2, "skill": 9001}, {"tp": 2, "skill": 9002}, {"tp": 2, "skill": 9003}]]})");

    EXPECT_THAT(report.assetMap(), ElementsAre("0", "3806", "8021", "9101"));
    EXPECT_THAT(read(R"({"r": [[{"tp": 2, "skill": 9002}]]})").assetMap(), ElementsAre("0"))
        << "a skill's row names its effect even when it names none";
    EXPECT_THAT(report.skillAvatarMap(), ElementsAre("6501"));
    EXPECT_THAT(report.roundArray, ElementsAre(Field(&FightActionVo::attackType, "M"),
                                               Field(&FightActionVo::attackType, "A"), _, _, _));
}

TEST_F(BattleReportTest, EachTypeOfStepReadsOnlyItsOwnKeys)
{
    constexpr char EVERY_KEY[] = R"("act": "a", "skill": 5105, "hit": [{"i": "b", "h": 1}], "6": [6501],
        "7": {"b": 6503}, "8": [{"i": "a", "h": 5}], "15": [{"i": "a", "h": 0}])";
    // Every step gets the same keys with one entry in each, so a count of 0 means that its type
    // ignored the key. Types 1 and 7 do not even take the actor. The doubled braces are literal
    // ones for the formatter.
    const FightReport report =
        read(fmt::format(R"({{"r": [[{{"tp": 1, {0}}}, {{"tp": 2, {0}}}, {{"tp": 3, {0}}},
        {{"tp": 4, {0}}}, {{"tp": 7, {0}}}]]}})",
                         EVERY_KEY));

    std::vector<std::string> kinds;
    for (const FightActionVo& step : report.roundArray)
        kinds.push_back(fmt::format("{} {} hits {} ends {} starts {} rage {} burns {}", step.type, step.id,
                                    step.beAttackedList.size(), step.targetRemoveBuffs.size(),
                                    step.addBuff.size(), step.nuqiChangeList.size(),
                                    step.buffHpChangeArr.size()));
    EXPECT_THAT(kinds, ElementsAre("1  hits 0 ends 0 starts 0 rage 0 burns 0",
                                   "2 a hits 1 ends 1 starts 1 rage 1 burns 1",
                                   "3 a hits 0 ends 0 starts 0 rage 1 burns 1",
                                   "4 a hits 0 ends 1 starts 0 rage 1 burns 1",
                                   "7  hits 0 ends 0 starts 0 rage 0 burns 0"));
}

// So that the differences and sums that the replay makes of them cannot overflow.
TEST_F(BattleReportTest, AmountsBelowZeroReadAsZeroAndQualityStopsAtAHundred)
{
    const FightReport report = read(R"({
        "init": {"atk": [{"uuid": "a", "hp": -5, "maxHp": -2147483648, "gl": -3, "q": 2147483647}]},
        "r": [[{"tp": 2, "act": "a", "skill": 1000, "hit": [{"i": "a", "h": -9}], "15": [{"i": "a", "h": -2}]}]]})");

    const FightRoleVo& role = *report.initRoleArr->front();
    // The quality is cut from 2147483647 to 100, and the three negative amounts become 0, the
    // lowest possible integer included.
    EXPECT_EQ(std::tuple(role.hp, role.maxHp, role.grade, role.quality()), std::tuple(0, 0, 0, 100));
    const FightActionVo& step = report.roundArray.front();
    EXPECT_EQ(std::pair(step.beAttackedList.front().hp, step.buffHpChangeArr.front().value), std::pair(0, 0));
}

TEST_F(BattleReportTest, TheExperienceShownIsThatOfTheLowestQuality)
{
    const FightReport report = read(R"({
        "init": {"atk": [{"uuid": "a", "q": 4}, {"uuid": "b", "q": 3}, {"uuid": "c", "q": 10}]},
        "a": {"re": 1, "e": [{"a": 10}, {"b": 20}, {"c": 30}, {"stranger": 40}, {}]}, "star": {"n": 2}})");

    // The stranger is not among the combatants and the last entry is empty, so three of the five
    // remain. Of qualities 4, 3 and 10 the lowest belongs to "b", whose experience is 20.
    EXPECT_EQ(report.result.exps.size(), 3u);
    EXPECT_EQ(report.result.shownExp(), 20);
    EXPECT_EQ(report.result.star, 2);
}

TEST_F(BattleReportTest, BuffsAndTalentsHaveTheirWords)
{
    using FightConst::Words;
    EXPECT_EQ(FightConst::getBuffZiIcon(6506), Words{"jiawugong"});
    EXPECT_EQ(FightConst::getBuffZiIcon(6503), (Words{"jianwufang", "jianfafang"}));
    EXPECT_EQ(FightConst::getBuffZiIcon(6501), std::nullopt);
    EXPECT_EQ(FightConst::getBuffZiIcon(1), std::nullopt);
    // An empty list of words for a talent is a different answer from the nullopt that a buff
    // without words gives.
    EXPECT_EQ(FightConst::getDebutZi(7), Words{"jiamingzhong"});
    EXPECT_EQ(FightConst::getDebutZi(8), Words{});
}

TEST(FormationCountLine, NamesTheNextLimit)
{
    EXPECT_EQ(FormationRules::countLine(2, 5), "上阵人数：2/2（达到6级可上阵3人）");
    EXPECT_EQ(FormationRules::countLine(2, 6), "上阵人数：2/3（达到16级可上阵4人）");
    // One level below a limit still names it: at 27 there are five seats and the sixth is
    // announced for 28. From 28 on there is nothing left to announce.
    EXPECT_EQ(FormationRules::countLine(5, 27), "上阵人数：5/5（达到28级可上阵6人）");
    EXPECT_EQ(FormationRules::countLine(6, 28), "上阵人数：6/6");
}

TEST_F(BattleReportTest, EachWayBackClosesTheBattleAndReopensItsLauncherInItsOwnOrder)
{
    using Way = ResultContinueHelper;
    constexpr auto HIDE = "FightMediatorHIDE";
    constexpr auto DISPOSE = "FightEndMediatorDISPOSE_RESULT";
    // "return" stands where the battle flag comes down, the first step of the common return.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {Way::TRIG_INSTANCE, {HIDE, DISPOSE, "InstanceMediator.SHOW_INSTANCE_PANEL", "return"}},
        {Way::TRIG_CHALLENGE, {HIDE, DISPOSE, "return"}},
        {Way::TRIG_FAIRLAND, {}},
        {Way::TRIG_HOUGONG, {}},
        {Way::TRIG_ABYSS, {HIDE, DISPOSE, "return", "AbstractAbyssMediatorSHOW"}},
        {Way::TRIG_BATH, {"return", HIDE, DISPOSE, "BathMediatorRE_SHOW"}},
        {Way::TRIG_WORLD_BOSS, {"return", HIDE, DISPOSE, "WorldBossMediatorSHOW_BOSS_PANEL"}},
        {Way::TRIG_FRAGMENT, {"return", HIDE, DISPOSE, "FragmentMedtiaor.SHOW"}},
        {Way::TRIG_SPEICAL, {"return"}},
        {3, {"return"}},
    };
    for (const auto& [type, expected] : cases) {
        // Raises the battle flag anew for each case, as the case before may have lowered it;
        // "return" is recorded when it is seen down.
        fightConfig().beginFight();
        std::vector<std::string> steps;
        const auto markReturn = [&] {
            if (!fightConfig().isFighting() && std::ranges::find(steps, "return") == steps.end())
                steps.emplace_back("return");
        };
        // Declared after the steps and so destroyed before them, which ends the listening before
        // the list it writes to is gone.
        Scope listening;
        Facade::getInstance().on(Facade::DELIVERED, listening, [&](std::string_view name) {
            // Looks at the flag before noting the command, so a flag lowered between two commands
            // lands between them in the list.
            markReturn();
            steps.emplace_back(name);
        });
        Way(type).doContinue();
        // A flag lowered after the last command, as in the challenge case, is seen by no delivery
        // and has to be looked for once more.
        markReturn();
        EXPECT_EQ(steps, expected) << type;
    }
}

} // namespace
} // namespace tessarune
