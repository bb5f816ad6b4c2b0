/*
 * Tests battles directly and the line-up through client requests. The battle tests take their
 * teams from the realm's simulated players and draw chance from one seeded generator, so their
 * statistical bounds give the same result on every run. The formation tests move three heroes
 * about and compare refusals and places after each move.
 */
#include "platform/formats/Convert.h"
#include "protocol/battle.h"
#include "protocol/formation.h"
#include "server/battle/Battle.h"
#include "server/world/Roles.h"
#include "server/world/Turn.h"
#include "tests/support/ServerTest.h"

#include <gmock/gmock.h>

namespace tessarune::server {
namespace {

using namespace testing;

class BattleRules : public VeteranServerTest {
protected:
    BattleRules()
    {
        // The teams come from these players. The tests reach up to rank 47, so at least 48 must
        // exist, otherwise at() throws.
        realm_.transact([this] { populate(realm_); });
    }

    Team simulated(std::size_t rank) { return teamOf(realm_, *realm_.simulatedPlayers().at(rank)); }

    // Adds up the entries of the report's rounds: rounds of 3 and 4 steps make 7.
    static std::size_t stepsOf(const Battle& battle)
    {
        std::size_t steps = 0;
        const Json report = Json::parse(battle.report());
        for (const Json& round : report["r"].items())
            steps += round.size();
        return steps;
    }

    Random random_{7};
};

TEST_F(BattleRules, TheStrongerTeamUsuallyWinsFromEitherSide)
{
    int upsets = 0;
    for (std::size_t rank = 0; rank < 30; ++rank) {
        // The lower rank number is the stronger team. Each pair fights twice with the sides
        // exchanged, and won() speaks for the first team, so the second line counts a victory as
        // the upset. At most 6 of 60 battles may go wrong.
        upsets += Battle(tables_, random_, simulated(rank), simulated(rank + 18)).won() ? 1 : 0;
        upsets += Battle(tables_, random_, simulated(rank + 18), simulated(rank)).won() ? 0 : 1;
    }
    EXPECT_LE(upsets, 6);
}

TEST_F(BattleRules, EvenTeamsTakeAboutFifteenToFortyStepsOfEveryKind)
{
    std::vector<std::size_t> lengths;
    std::string reports;
    for (std::size_t rank = 0; rank < 47; ++rank) {
        const Battle battle(tables_, random_, simulated(rank), simulated(rank + 1));
        lengths.push_back(stepsOf(battle));
        reports += battle.report();
    }
    std::ranges::sort(lengths);
    // With 47 sorted lengths, index 4 is the fifth shortest and index 42 the fifth longest. Four
    // battles at either end may therefore lie outside 15 to 40.
    EXPECT_GE(lengths[4], 15u);
    EXPECT_LE(lengths[42], 40u);
    // The reports are joined, so a sign has to turn up in just one of the battles.
    for (const char* sign : {R"("t":2)", R"("t":3)", R"("t":4)", R"("t":5)", R"("tp":4)", R"("yun":1)",
                             R"("xi")", R"("fan")", R"("7":{)", R"("15":[)", R"("6":[6)", R"("skill":5)"})
        EXPECT_TRUE(contains(reports, sign)) << sign;
}

TEST_F(BattleRules, TheSameSeedFightsTheSameBattle)
{
    // Copied before the first battle draws from the generator. The two battles then use separate
    // generators, so it does not matter which argument is evaluated first.
    Random twin = random_;
    EXPECT_EQ(Battle(tables_, random_, simulated(3), simulated(4)).report(),
              Battle(tables_, twin, simulated(3), simulated(4)).report());
}

TEST_F(BattleRules, AStalemateIsADefeatThatFitsOnePacket)
{
    Team teams[] = {simulated(0), simulated(1)};
    for (Team& team : teams) {
        for (Fighter& fighter : team.fighters) {
            // Nobody can be beaten with this much health, so neither side wins. The first team
            // then counts as defeated, with no stars, and the long report must still go into one
            // frame.
            fighter.attributes.add(Attribute::Hp, 1e9);
            fighter.skillId = 5107;
            fighter.rageAfterSkill = 100;
        }
    }
    const Battle battle(tables_, random_, teams[0], teams[1], 1000);
    EXPECT_FALSE(battle.won());
    EXPECT_EQ(battle.stars(), 0);
    EXPECT_NO_THROW(protocol::frame(protocol::BattleReport{battle.report()}));
}

TEST_F(BattleRules, AWoundedBossKeepsItsWounds)
{
    Team boss = teamOf(tables_, {{.avatarId = 3709, .level = 40, .isBoss = true}});
    boss.fighters[0].attributes.add(Attribute::Hp, 5'000'000);
    // Current health is set far below the maximum. A battle starting from full health would break
    // the last check: 40,000 damage has to leave 960,000.
    boss.fighters[0].hp = 1'000'000;

    const Battle battle(tables_, random_, simulated(0), boss, 3);

    EXPECT_GT(battle.damageDealt(), 0);
    EXPECT_EQ(battle.defenderHp(0), 1'000'000 - battle.damageDealt());
}

TEST_F(BattleRules, FromGradeTenEveryBlowIsHeavier)
{
    // A copy, so the changes of grade do not reach the realm's player.
    Player player = *realm_.simulatedPlayers().front();
    const auto leaderAt = [&](int grade) {
        for (Hero& hero : player.heroes)
            hero.grade = grade;
        return teamOf(realm_, player).fighters.front();
    };
    Team dummy = teamOf(tables_, {{.avatarId = 4002, .strength = 0}});
    // Enough health to outlive the blows, so its death does not cut the damage short.
    dummy.fighters[0].attributes.add(Attribute::Hp, 1e9);
    const auto damageOf = [&](const Fighter& fighter) {
        double total = 0;
        for (int count = 0; count < 100; ++count)
            total += static_cast<double>(Battle(tables_, random_, {{fighter}, {}}, dummy, 4).damageDealt());
        return total;
    };

    const Fighter mortal = leaderAt(9);
    Fighter god = leaderAt(10);
    // Levels out the attributes the higher grade brings, which leaves the grade's own effect on
    // the blows as the difference.
    god.attributes = mortal.attributes;
    // The middle of 8% to 45%.
    EXPECT_NEAR(damageOf(god) / damageOf(mortal), 1.265, 0.08);
}

class FormationRules : public ServerTest {
protected:
    /// The main role on place 4, and two heroes on the bench; two may fight at level 1.
    FormationRules()
    {
        arrange(client_, [](Turn& turn) {
            turn.gainHero(1010);
            turn.gainHero(1011);
            for (Hero& hero : turn.player.heroes)
                hero.place = turn.player.isMain(hero) ? 4 : 0;
        });
    }

    int move(std::size_t hero, int place)
    {
        return client_.ask(protocol::PlaceHero{playerOf(client_).heroes.at(hero).uid, place});
    }

    // Lists places in the order of the player's heroes, the same order by which move picks a hero.
    std::vector<int> places()
    {
        std::vector<int> found;
        for (const Hero& hero : playerOf(client_).heroes)
            found.push_back(hero.place);
        return found;
    }

    TestClient& client_ = enter();
};

TEST_F(FormationRules, HeroesArePlacedSwappedReplacedAndBenched)
{
    // Each row starts from the places the row before it left, so rows cannot be reordered alone.
    // Place 0 is the bench. With {1, 4, 0}, sending hero 1 to place 1 swaps it with the main role
    // and gives {4, 1, 0}; hero 2 then comes from the bench to 1 and hero 1 goes there.
    const struct {
        std::size_t hero;
        int place;
        int refusal;
        std::vector<int> after;
    } moves[] = {
        {1, 4, 0, {1, 4, 0}},   // the main role steps aside
        {2, 7, 802, {1, 4, 0}}, // the line-up is full
        {2, 1, 801, {1, 4, 0}}, // which would bench the main role
        {0, 0, 801, {1, 4, 0}}, {1, 1, 0, {4, 1, 0}}, {2, 1, 0, {4, 0, 1}}, {2, 3, 3, {4, 0, 1}},
        {2, -5, 3, {4, 0, 1}},  {2, 8, 0, {4, 0, 8}}, {2, 0, 0, {4, 0, 0}},
    };
    for (const auto& step : moves) {
        EXPECT_EQ(move(step.hero, step.place), step.refusal) << step.hero << " to " << step.place;
        EXPECT_EQ(places(), step.after) << step.hero << " to " << step.place;
    }
}

TEST_F(FormationRules, EvenAMoveThatChangesNothingIsAnswered)
{
    ASSERT_EQ(move(0, 4), 0);
    // The main role is on place 4 already, and the client still gets the formation. The main
    // role's entry carries the player's uid.
    EXPECT_THAT(client_.last<protocol::Formation>().places, Contains(FieldsAre(client_.playerUid, 4)));
}

} // namespace
} // namespace tessarune::server
