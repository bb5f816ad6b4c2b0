/*
 * Follows cards from the box to their use: wearing, feeding, strengthening, decomposing heroes,
 * hunting, and combining or robbing fragments. The fixture empties the role's cards, and tests
 * hand out what they need by model, then send requests and look at the refusal, the message codes
 * and the stored player. Several tests also compare the state before and after a refusal, since a
 * refused request must cost nothing.
 */
#include "protocol/cards.h"
#include "protocol/fragments.h"
#include "protocol/workshop.h"
#include "tests/support/ServerTest.h"

#include <gmock/gmock.h>

namespace tessarune::server {
namespace {

using namespace testing;
using namespace protocol;
using Kind = CombineCards::Kind;

constexpr int CHIP = 40000;

class CardsTest : public VeteranServerTest {
protected:
    CardsTest()
    {
        arrange(client_, [](Turn& turn) { turn.player.cards.clear(); });
    }

    // Gives a reference. Tests that compare a state with a later one keep a copy in a Player of
    // their own.
    const Player& me() { return playerOf(client_); }

    // Puts a card straight into the player's hands, without a box or a price, and returns the uid
    // that requests name it by.
    std::string give(int modelId)
    {
        std::string uid;
        arrange(client_, [&](Turn& turn) { uid = turn.gainCard(modelId).uid; });
        return uid;
    }

    TestClient& client_ = enter();
};

// Uses the plain fixture, because CardsTest would have thrown away the two boxes a new role starts
// with.
TEST_F(ServerTest, TheFirstBoxesGiveAWeaponAndThenAHero)
{
    TestClient& client = enter();
    ASSERT_EQ(client.ask(OpenBox{playerOf(client).findCardByModel(31002)->uid}), 0);
    EXPECT_THAT(client.codes(), ElementsAre(4033, 4205, 4714));
    EXPECT_EQ(client.last<BoxOpened>().type, BoxOpened::EQUIPMENT);

    // Holds on to the uid, so the second request names a box that is already used up.
    const OpenBox heroBox{playerOf(client).findCardByModel(31001)->uid};
    ASSERT_EQ(client.ask(heroBox), 0);
    EXPECT_THAT(client.codes(), Contains(4010));
    EXPECT_EQ(client.last<BoxOpened>().type, BoxOpened::HERO);
    EXPECT_EQ(client.ask(heroBox), errors::NO_SUCH_CARD.code);
}

TEST_F(CardsTest, EveryBoxOpensAndNothingElse)
{
    for (const Row* box : tables_.where("skills", "cardType", static_cast<int>(CardKind::Box)))
        EXPECT_EQ(client_.ask(OpenBox{give(box->id())}), 0) << box->id();
    EXPECT_EQ(client_.ask(OpenBox{give(30004)}), 1112);
}

TEST_F(CardsTest, ACardGoesOnlyWhereItBelongs)
{
    const std::string hero = me().heroes.at(1).uid;
    arrange(client_, [&](Turn& turn) { turn.hero(hero).level = 25; });
    ASSERT_EQ(client_.ask(WearCard{give(20101), hero, 2}), 0);
    EXPECT_THAT(client_.codes(), ElementsAre(4037, HeroChanged::code));

    const struct {
        int modelId, slot, refusal;
    } cases[] = {{20901, 3, 1103},  {20201, 4, 1102}, {20201, 6, 1101}, {1001, 3, 1101}, {13330, 10, 1101},
                 {13930, 10, 1101}, {25101, 1, 1101}, {30004, 2, 1101}, {20901, 2, 0},   {13230, 10, 0}};
    // A fresh card is given for each case. The same model can pass or fail by slot alone: 20901 is
    // refused for slot 3 and accepted for slot 2.
    for (const auto& [modelId, slot, refusal] : cases)
        EXPECT_EQ(client_.ask(WearCard{give(modelId), hero, slot}), refusal) << modelId;
    // Slot 2 was taken over by 20901, so the card first worn there has to be free again.
    EXPECT_EQ(me().findCardByModel(20101)->wearer, "");
}

TEST_F(CardsTest, AMealThatIsRefusedCostsNothing)
{
    const std::string fate = give(20901), food = give(20101), worn = give(20201), sword = give(13130);
    // Worn before the copy is taken, so that the list below can offer a worn card as food.
    client_.ask(WearCard{worn, me().uid, 2});
    const Player before = me();
    // Among the refusals are the same food twice, a card fed to itself, a worn card, and a kind
    // that does not exist.
    const CombineCards refused[] = {{fate, {food, food}},           {fate, {fate}},
                                    {fate, {food, worn}},           {fate, {sword}},
                                    {fate, {}, Kind::Strengthen},   {sword, {food}, Kind::Refine},
                                    {sword, {sword}, Kind::Refine}, {sword, {}, Kind{9}}};
    for (const CombineCards& request : refused)
        EXPECT_NE(client_.ask(request), 0);
    EXPECT_TRUE(me() == before);
}

TEST_F(CardsTest, EquipmentDoesNotOutgrowTheMainRole)
{
    const std::string sword = give(13130);
    // One step below the limit: with the main role at level 60 the sword goes from 59 to 60, and
    // the next attempt is refused with 1107.
    arrange(client_, [&](Turn& turn) { turn.card(sword).strengthLevel = turn.player.level() - 1; });
    EXPECT_EQ(client_.ask(CombineCards{sword, {}, Kind::Strengthen}), 0);
    EXPECT_THAT(client_.codes(), ElementsAre(4002, 4035));
    EXPECT_EQ(client_.ask(CombineCards{sword, {}, Kind::Strengthen}), 1107);
}

TEST_F(CardsTest, ADecomposedHeroLeavesItsCardsBehind)
{
    const std::string benched = me().heroes.back().uid, sword = give(13130);
    client_.ask(WearCard{sword, benched, 10});
    // The hero at index 1 may not be decomposed, unlike the last one. The second request fails for
    // want of the item it names.
    EXPECT_EQ(client_.ask(DecomposeHeroes{{{1, me().heroes.at(1).uid}}}), 1108);
    EXPECT_EQ(client_.ask(DecomposeHeroes{{{2, "", 1001}}}), errors::NO_ITEM.code);

    EXPECT_EQ(client_.ask(DecomposeHeroes{{{1, benched}}}), 0);
    EXPECT_EQ(client_.codes().back(), DecomposeYield::code);
    EXPECT_EQ(me().findCard(sword)->wearer, "");
}

TEST_F(CardsTest, TheHuntKeepsToItsStagesAndItsSpace)
{
    EXPECT_EQ(client_.ask(Hunt{3}), 1110);
    int stage = 1;
    for (int hunt = 0; hunt < 20; ++hunt) {
        ASSERT_EQ(client_.ask(Hunt{stage}), 0);
        EXPECT_THAT(client_.last<HuntResult>().stage, AnyOf(1, stage + 1));
        // The next hunt has to use the stage the last one led to, which is either back at 1 or one
        // further.
        stage = client_.last<HuntResult>().stage;
    }
    const int silver = me()[Currency::Silver];
    // Twenty finds fill the space. The refusal must come before the silver is taken.
    EXPECT_EQ(client_.ask(Hunt{1}), 1109);
    EXPECT_EQ(me()[Currency::Silver], silver);

    client_.ask(PickUpFinds{});
    // Holds for an empty list as well: what matters is that nothing other than id 1000 stays
    // behind.
    EXPECT_THAT(client_.last<HuntState>().finds, Each(Field(&HuntFind::id, 1000)));
}

TEST_F(CardsTest, ACombinedHeroIsShownOnce)
{
    arrange(client_, [](Turn& turn) {
        // The hero must be missing, so that the first combination brings it in as new. 4010
        // already shows it then, and the id of 0 keeps it from being shown twice. The second
        // combination finds the hero owned and names 43045. The 25 fragments are enough for two
        // combinations but not for a third.
        std::erase_if(turn.player.heroes, [](const Hero& hero) { return hero.modelId == 1045; });
        turn.player.chips = {{43045, 25}};
    });
    client_.ask(CombineFragments{"43045"});
    EXPECT_THAT(client_.codes(), Contains(4010));
    EXPECT_EQ(client_.last<FragmentsCombined>().id, 0);

    client_.ask(CombineFragments{"43045"});
    EXPECT_THAT(client_.codes(), ElementsAre(4702, 4580, 4585));
    EXPECT_EQ(client_.last<FragmentsCombined>().id, 43045);
    EXPECT_EQ(client_.ask(CombineFragments{"43045"}), 1113);
}

TEST_F(CardsTest, RobbingMovesFragmentsAndUsesAttemptsThatComeBack)
{
    TestClient& victim = enter("苦主");
    arrange(client_, [](Turn& turn) { turn.player.chips.clear(); });
    arrange(victim, [](Turn& turn) {
        turn.player.chips = {{CHIP, 20}};
        // A single hero makes a weak defence, so that robberies succeed. At least one has to, or
        // at() below would throw.
        turn.player.heroes.resize(1);
    });
    EXPECT_EQ(client_.ask(RobFragment{victim.playerUid, 40012}), 1114);
    EXPECT_EQ(client_.ask(RobFragment{victim.playerUid, CHIP + 1}), 1115);

    // An attempt is accepted whether or not the fight is won. All fifteen are still there, so the
    // two refusals above cost none.
    for (int attempt = 0; attempt < 15; ++attempt)
        ASSERT_EQ(client_.ask(RobFragment{victim.playerUid, CHIP}), 0);
    EXPECT_EQ(client_.ask(RobFragment{victim.playerUid, CHIP}), errors::NO_TRIES_LEFT.code);
    EXPECT_EQ(me().chips.at(CHIP) + playerOf(victim).chips.at(CHIP), 20);
    EXPECT_EQ(victim.last<RobEvents>().unread, 15);
    // Each victory moves one fragment, so the victim's lost fights equal the robber's fragments,
    // and both holdings still add up to 20.
    EXPECT_EQ(std::ranges::count(victim.last<RobEvents>().events, 1, &RobEvent::result), me().chips.at(CHIP));

    const auto countersAfter = [this](Seconds span) {
        skip(span);
        client_.ask(AskRobAttempts{});
        const auto counters = client_.last<RobAttempts>();
        return std::pair(counters.attempts, counters.secondsToNext);
    };
    // The spans add up. An attempt returns after 1800 s; nine hours would bring eighteen more, but
    // the count stops at 15.
    EXPECT_THAT(countersAfter(1799s), Pair(0, 1));
    EXPECT_THAT(countersAfter(1s), Pair(1, 1800));
    EXPECT_THAT(countersAfter(9h), Pair(15, 1800));
}

} // namespace
} // namespace tessarune::server
