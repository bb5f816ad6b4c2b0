/*
 * Sends card messages to their handlers through receive() and checks the state they leave behind:
 * the heroes' skill sets, the bag, the filtered card lists and the hunt results. Each test starts
 * from the one whole list that the fixture's constructor sends. Changes pile up across the
 * messages of a test, so later expectations rest on the earlier messages too.
 */
#include "game/modules/bag/model/BagModel.h"
#include "game/modules/skill/model/SkillHuntModel.h"
#include "game/modules/skill/model/SkillModel.h"
#include "tests/game/records/RecordsFixture.h"

namespace tessarune {
namespace {

using namespace testing;

class CardMessages : public RecordsTest {
protected:
    CardMessages()
    {
        // The second value names the wearer, "0" being nobody. The fourth is the slot of a worn
        // card (10 for "sword") but the amount of a stack (4 for "token").
        receive(protocol::CardList{{
            {"sword", "nezha", SWORD, 10, 3, 57},
            {"fan", "0", FAN, 0, 0, 1},
            {"armour", "0", ARMOUR, 0, 0, 1},
            {"stone", "0", STONE, 0, 0, 1},
            {"worn", "nezha", FATE_CARD, 2, 40, 1},
            {"idle", "0", FATE_CARD, 0, 0, 1},
            {"box", "0", BOX, 5, 0, 1},
            {"token", "0", BagModel::LING_TEMPLATE_ID, 4, 0, 1},
            {"spent", "0", BagModel::TAIYILING_TEMPLATE_ID, 0, 0, 1},
        }});
        // Drops what the set-up list announced, so that the exact notice lists in the tests cover
        // their own messages alone.
        takeNotices();
    }

    static std::vector<std::string> uids(const std::vector<std::shared_ptr<SkillVo>>& cards)
    {
        std::vector<std::string> list;
        for (const auto& card : cards)
            list.push_back(card->id);
        return list;
    }

    static std::vector<std::string> worn(const std::string& heroUid)
    {
        return uids(hero(heroUid).skillSet.values());
    }
};

TEST_F(CardMessages, AWholeListDressesTheHeroesAfresh)
{
    const auto sword = hero("nezha").skillSet.getValue(10);
    ASSERT_EQ(sword, SkillUtil::getSkillVoByUid("sword"));
    EXPECT_EQ(sword->equipGradeLevel(), 3);
    EXPECT_EQ(sword->equipStrengthLevel, 57);

    // This list leaves out "worn", so nezha loses that card along with the sword.
    receive(protocol::CardList{{{"sword", "ziya", SWORD, 10, 3, 57}}});
    EXPECT_THAT(worn("nezha"), IsEmpty());
    EXPECT_THAT(worn("ziya"), ElementsAre("sword"));
}

TEST_F(CardMessages, AMovedCardEmptiesOnlyTheSlotThatHoldsIt)
{
    receive(protocol::CardMoved{"idle", "nezha", 2});
    // "idle" has just taken slot 2 from "worn". Moving "worn" on must not clear slot 2 by its old
    // number, or "idle" would be lost.
    receive(protocol::CardMoved{"worn", "ziya", 3});
    receive(protocol::CardMoved{"sword", "0", 0});
    // An unknown card fills no slot, yet its message still gives one of the four notices.
    receive(protocol::CardMoved{"unknown", "ziya", 4});

    EXPECT_THAT(worn("nezha"), ElementsAre("idle"));
    EXPECT_THAT(hero("ziya").skillSet.keys(), ElementsAre(3));
    EXPECT_THAT(takeNotices(), AllOf(SizeIs(4), Each("SkillCardMediator.SKILL_POS_UPDATE")));
}

TEST_F(CardMessages, AFedCardTakesItsNextRowAndItsFeedIsGone)
{
    receive(protocol::CardChanged{"worn", FATE_CARD + 1, 15, 1});
    // An unknown uid changes nothing and sends no notice, while the two removals after it share a
    // single one.
    receive(protocol::CardChanged{"unknown", FATE_CARD, 0, 1});
    receive(protocol::CardsRemoved{{"idle", "sword"}});

    const auto card = hero("nezha").skillSet.getValue(2);
    EXPECT_EQ(card->skillLv, 2);
    EXPECT_EQ(card->skillExp, 15);
    EXPECT_EQ(card->propsDict.getValue(27), 70);
    EXPECT_THAT(card->propKeyArr, ElementsAre("", "27", ""));
    EXPECT_THAT(worn("nezha"), ElementsAre("worn"));
    EXPECT_EQ(SkillUtil::getSkillVoByUid("idle"), nullptr);
    EXPECT_THAT(takeNotices(),
                ElementsAre("SkillCardMediator.SKILL_EXP_UPDATE", "SkillCardMediator.SKILL_REMOVE"));
}

TEST_F(CardMessages, EveryEmptyStackLeavesTheBag)
{
    const BagModel& bag = dataProxy().bagModel();
    EXPECT_EQ(bag.getBoxNum(), 1);

    receive(protocol::ItemCounts{{{"box", 0}, {"token", 3}}});

    // "box" goes at count 0, and "spent" came with 0 in the first place. "idle" came with 0 too,
    // but it is a card and not a stack, so it stays.
    EXPECT_THAT(uids(bag.getItemList()), ElementsAre("token"));
    EXPECT_EQ(bag.getLingRefreshNum(), 3);
    EXPECT_EQ(bag.getLingTaiyiNum(), 0);
    EXPECT_NE(SkillUtil::getSkillVoByUid("idle"), nullptr);
}

TEST_F(CardMessages, TheListsAreFilteredByKindAndWearer)
{
    const SkillModel& cards = dataProxy().skillcardModel();

    EXPECT_THAT(uids(cards.getEquipList(1)), ElementsAre("sword", "fan"));
    EXPECT_THAT(uids(cards.getEquipList(3)), ElementsAre("armour"));
    EXPECT_THAT(uids(cards.getEquipList(0)), ElementsAre("sword", "fan", "armour"));
    EXPECT_THAT(cards.getEquipList(0, true), SizeIs(4));
    EXPECT_THAT(uids(cards.getCards(1)), ElementsAre("idle"));
    // The false lets worn cards in, and the list of uids shuts "idle" out.
    EXPECT_THAT(uids(cards.getCards(1, {"idle"}, false)), ElementsAre("worn"));
    EXPECT_EQ(cards.getCardPropNum(BagModel::LING_TEMPLATE_ID), 4);
    EXPECT_EQ(cards.getCardPropNum(BOX), 0);
}

TEST_F(CardMessages, HuntResultsAddToTheStateThatAWholeStateReplaces)
{
    const SkillHuntModel& hunt = dataProxy().skillHuntModel();

    receive(protocol::HuntResult{1, {{1000, 9}}});
    // Throws away the {1000, 9} received before it. The next result is then appended, and the
    // index follows the latest message.
    receive(protocol::HuntState{2, {{FATE_CARD, 1}, {1000, 2}}});
    receive(protocol::HuntResult{3, {{40000, 3}}});

    EXPECT_EQ(hunt.currentIndex, 3);
    EXPECT_THAT(hunt.skillCardArr,
                ElementsAre(FieldsAre(FATE_CARD, 1), FieldsAre(1000, 2), FieldsAre(40000, 3)));
}

} // namespace
} // namespace tessarune
