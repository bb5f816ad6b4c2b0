/*
 * Checks how cards, equipment, spare heroes and fragments are sorted, filtered, cut and priced,
 * and what a few buttons on them do. Most tests feed a card list in as a server message through
 * own(), ask a rule function for its answer and compare uids, so the order of a result counts as
 * much as its content. The rules read the player's cards from the shared data model, which is why
 * own() comes before the question. The last tests put a view on the stage or register a command
 * and watch the model behind it.
 */
#include "game/global/common/Constants.h"
#include "game/modules/breakcard/model/BreakCardModel.h"
#include "game/modules/equip/model/EquipRules.h"
#include "game/modules/equip/view/MenuPanel.h"
#include "game/modules/fragment/command/FragmentCommand.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/fragment/view/ChipTiaoMinge.h"
#include "game/modules/skill/model/FateCardRules.h"
#include "platform/bus/Facade.h"
#include "protocol/fragments.h"
#include "tests/game/records/RecordsFixture.h"

#include <gmock/gmock.h>

namespace tessarune {
namespace {

using namespace testing;
using protocol::CardEntry;

// Fate cards at level 1. The first two add attack and so exclude each other.
constexpr int GREEN_ATTACK = 20101;
// The level is counted up from these ids: PURPLE_LIFE + 1 is that card at level 2, and
// PURPLE_ATTACK + 8 is level 9.
constexpr int PURPLE_ATTACK = 20901;
constexpr int PURPLE_LIFE = 21001;
constexpr int PURPLE_SPEED = 21101;
constexpr int ORANGE_ATTACK = 22101;
// A card that serves as material: the chooser does not offer it for wearing, and quick combining
// does not take it as a target.
constexpr int ORANGE_EXPERIENCE = 1003;

class CardRulesTest : public RecordsTest {
protected:
    // The list that arrives replaces the one before it, so a test may call this repeatedly and
    // start from just the cards named in the last call.
    void own(std::vector<CardEntry> cards) { receive(protocol::CardList{std::move(cards)}); }

    // A card that nobody wears has the wearer "0" and slot 0. For equipment the exp argument
    // carries the refinement grade instead, as in the refining test below.
    static CardEntry idle(std::string uid, int modelId, int exp = 0)
    {
        return {uid, "0", modelId, 0, exp, 1};
    }
    static CardEntry worn(std::string uid, int modelId, std::string wearer, int slot)
    {
        return {uid, wearer, modelId, slot, 0, 1};
    }

    // Reduces a result to its uids in their order, so that a failed match prints readable names.
    static std::vector<std::string> uids(const CardRecords& cards)
    {
        std::vector<std::string> list;
        for (const auto& card : cards)
            list.push_back(card->id);
        return list;
    }
};

TEST_F(CardRulesTest, TheListsOfFateCards)
{
    // Nezha wears attack and life, ziya attack and speed. The rows are shuffled on purpose, so
    // that no expected order can come from the order of arrival, and the sword must drop out of
    // every list of fate cards.
    own({worn("z", GREEN_ATTACK, "ziya", 2), worn("life", PURPLE_LIFE, "nezha", 3),
         worn("ram", GREEN_ATTACK, "nezha", 2), worn("swift", PURPLE_SPEED, "ziya", 3),
         idle("speed", PURPLE_SPEED), idle("life2", PURPLE_LIFE + 1), idle("exp", ORANGE_EXPERIENCE),
         idle("best", ORANGE_ATTACK), idle("sword", SWORD)});

    // Orange comes before purple, and within purple the level 2 card before the level 1 card.
    EXPECT_THAT(uids(FateCardRules::idleCards()), ElementsAre("best", "exp", "life2", "speed"));
    // Worn cards are grouped by wearer and then run by slot: nezha's 2 and 3, then ziya's 2 and 3.
    EXPECT_THAT(uids(FateCardRules::wornCards()), ElementsAre("ram", "life", "z", "swift"));
    // Nezha already has attack and life, so cards with those effects are refused, even "best" and
    // "life2". What remains is speed, the idle card before the one ziya wears.
    EXPECT_THAT(uids(FateCardRules::choicesFor("nezha", 0)), ElementsAre("speed", "swift"));
    // Passing the tag of the attack card about to be replaced lifts the ban on attack: "best" and
    // ziya's "z" come back, while life stays barred. Nezha's own "ram" is not offered.
    EXPECT_THAT(uids(FateCardRules::choicesFor("nezha", SkillUtil::makeSkillVo(GREEN_ATTACK)->repelTag)),
                ElementsAre("best", "speed", "swift", "z"));
    // The target does not feed on itself, and neither the worn cards nor the orange attack card
    // are offered to it.
    EXPECT_THAT(uids(FateCardRules::materialsFor(*SkillUtil::getSkillVoByUid("speed"))),
                ElementsAre("life2", "exp"));
}

TEST_F(CardRulesTest, TheChooserOffersCardsThatNameNoWearerBeforeWornOnes)
{
    // Two borderline wearers: "7" is a very short uid but does name somebody, and an empty one
    // names nobody, just as "0" does.
    own({worn("seven", PURPLE_SPEED, "7", 3), worn("ziyas", PURPLE_SPEED, "ziya", 3),
         idle("free", PURPLE_SPEED), worn("blank", PURPLE_SPEED, "", 0)});

    const std::vector<std::string> choices = uids(FateCardRules::choicesFor("nezha", 0));
    // An assertion rather than an expectation, because the iterators below step two places in and
    // would run past the end of a shorter list.
    ASSERT_THAT(choices, SizeIs(4));
    // The boundary between the halves is the rule here. The order inside a half is left open.
    EXPECT_THAT(std::vector(choices.begin(), choices.begin() + 2), UnorderedElementsAre("free", "blank"));
    EXPECT_THAT(std::vector(choices.begin() + 2, choices.end()), UnorderedElementsAre("seven", "ziyas"));
}

TEST_F(CardRulesTest, LongListsAreCut)
{
    std::vector<CardEntry> cards;
    for (int index = 0; index < 60; ++index)
        cards.push_back(idle(std::to_string(index), GREEN_ATTACK));
    // The best card arrives last, behind 60 others. It is still among the 50 choices, so the list
    // is sorted before it is cut; cutting first would lose it.
    cards.push_back(idle("best", ORANGE_ATTACK));
    own(cards);

    EXPECT_THAT(uids(FateCardRules::choicesFor("nezha", 0)), AllOf(SizeIs(50), Contains("best")));
    EXPECT_THAT(FateCardRules::materialsFor(*SkillUtil::getSkillVoByUid("best")), SizeIs(20));
    EXPECT_THAT(FateCardRules::planQuickCombine()->materialUids, SizeIs(20));
}

TEST_F(CardRulesTest, QuickCombining)
{
    // Experience cards cannot be the target, and a card at level 10 (the id plus 9) has nothing
    // left to gain, so there is no plan at all.
    own({idle("exp", ORANGE_EXPERIENCE), idle("exp2", ORANGE_EXPERIENCE), idle("full", ORANGE_ATTACK + 9)});
    EXPECT_FALSE(FateCardRules::planQuickCombine());

    own({idle("a", PURPLE_ATTACK, 5), idle("b", PURPLE_LIFE, 5), idle("c", PURPLE_SPEED),
         idle("full", GREEN_ATTACK + 9)});
    // "a" and "b" tie on quality, level and experience, and the tie goes to "b", whose model id is
    // higher. "c" has less experience and becomes material.
    EXPECT_EQ(FateCardRules::planQuickCombine()->target->id, "b");
    EXPECT_THAT(FateCardRules::planQuickCombine()->materialUids, ElementsAre("a", "c"));

    // Level 9 needs 5400: the second 3000 would finish it, and nothing after it is tried.
    own({idle("nine", PURPLE_ATTACK + 8), idle("exp", ORANGE_EXPERIENCE), idle("exp2", ORANGE_EXPERIENCE),
         idle("small", GREEN_ATTACK)});
    // One card gives 3000, which is below 5400; two give 6000, which is past it. So the plan stops
    // after the first, and "small" is not used to fill the gap.
    EXPECT_THAT(FateCardRules::planQuickCombine()->materialUids, ElementsAre("exp"));
}

TEST_F(CardRulesTest, TheOrdersOfEquipment)
{
    // A wearer's uid of one character is too short to sort as worn on the list, and still names a wearer to
    // the picker and to decomposing.
    own({idle("free", SWORD), worn("own", 13120, "nezha", 10), worn("taken", FAN, "ziya", 10),
         idle("best", 13250), idle("armour", ARMOUR, 2), idle("stone", STONE),
         worn("short", SWORD, "7", 10)});

    // The stone is no part of this list. "short" sorts among the idle pieces here, ahead of
    // nezha's "own", though "7" wears it.
    EXPECT_THAT(uids(EquipRules::managementList(0)),
                ElementsAre("best", "taken", "free", "armour", "short", "own"));
    // The piece being replaced leads, then idle pieces, then those on other heroes. Here "short"
    // counts as worn and falls to the end, and the armour does not fit the position asked for.
    EXPECT_THAT(uids(EquipRules::pickerList(1, "own")), ElementsAre("own", "best", "free", "taken", "short"));
    // Pieces with a wearer, "short" among them, cannot be broken up, but the stone can.
    EXPECT_THAT(uids(dataProxy().breakCardModel().getBreakEquipList()),
                ElementsAre("best", "armour", "free", "stone"));
}

TEST_F(CardRulesTest, RefiningPaysForTheStepsAboveTheBetterPiece)
{
    // The new grade is own + eaten + 1, at most 9, and step n costs n x 4,000 for this sword. With
    // 2 and 1 the result is 4, and steps 3 and 4 cost 12,000 + 16,000 = 28,000. With 5 and 6 the
    // sum of 12 is held at 9, and steps 7 to 9 cost 96,000. A piece already at 9 costs nothing.
    const struct {
        int own, eaten, grade, silver;
    } cases[] = {{0, 0, 1, 4'000}, {2, 1, 4, 28'000}, {0, 3, 4, 16'000}, {5, 6, 9, 96'000}, {9, 2, 9, 0}};
    for (const auto& [ownGrade, eatenGrade, grade, silver] : cases) {
        own({idle("own", SWORD, ownGrade), idle("eaten", SWORD, eatenGrade)});
        EXPECT_THAT(EquipRules::refinementOf(*dataProxy().skillList[0], dataProxy().skillList[1].get()),
                    FieldsAre(1, grade, silver));
    }
}

TEST_F(CardRulesTest, WhatStopsStrengthening)
{
    RoleVo& leader = hero("me");
    const auto piece = SkillUtil::makeSkillVo(SWORD);
    piece->equipStrengthLevel = 10;
    // Silver is checked ahead of the level: the leader lacks both here, and only the silver is
    // reported. Each change below removes one obstacle and uncovers the next.
    EXPECT_EQ(EquipRules::strengthenObstacle(*piece, leader), "银两不足");
    leader.setSilver(1'000'000);
    EXPECT_EQ(EquipRules::strengthenObstacle(*piece, leader), "强化等级不能超过主将等级");
    leader.setLevel(120);
    EXPECT_EQ(EquipRules::strengthenObstacle(*piece, leader), "");
    // At 100 the leader's level of 120 would still allow more, so this message comes from the
    // limit of the piece itself.
    piece->equipStrengthLevel = 100;
    EXPECT_EQ(EquipRules::strengthenObstacle(*piece, leader), "已经强化到最大等级");
}

TEST_F(CardRulesTest, AHeroWithSpareCardsIsOfferedOnlyAsThose)
{
    globals().heroCardMap = {{NEZHA, 2}, {1001, 1}, {1999, 3}};
    BreakCardModel& model = dataProxy().breakCardModel();
    model.resetBreakHeroList();

    const auto entry = [](int modelId, const char* uid) {
        return AllOf(Field(&BreakHeroVo::modelId, modelId), Field(&BreakHeroVo::roleUuid, uid));
    };
    // Nezha has two spare cards, so those stand in for the hero, who is not offered too. Ziya has
    // none and is offered in person. Model 1999 gives no cell, despite its count of 3.
    EXPECT_THAT(model.getBreakHeroVoList(), ElementsAre(entry(ZIYA, "ziya"), entry(NEZHA, "card"),
                                                        entry(NEZHA, "card"), entry(1001, "card")));

    // Each card is a cell, and the count is the server's.
    globals().heroCardMap = {{NEZHA, 1'000'000}};
    model.resetBreakHeroList();
    // One cell for ziya, and the million cards are held at 200 cells.
    EXPECT_THAT(model.getBreakHeroVoList(), SizeIs(1 + 200));
}

TEST_F(CardRulesTest, OnlyAPieceThatNamesNoWearerCannotBeTakenOff)
{
    for (const auto& [owner, refused] : {std::pair{"0", true}, {"", true}, {"7", false}, {"nezha", false}}) {
        auto& menu = stage().add<MenuPanel>();
        const auto piece = SkillUtil::makeSkillVo(SWORD);
        piece->owner = owner;
        menu.setTargetEquip(piece);
        tap("卸下");
        EXPECT_EQ(shows("无人装备！"), refused) << "wearer \"" << owner << "\"";
        menu.dispose();
        // A message still on the stage would be found by the next round's shows() and spoil the
        // cases that expect none.
        wait(5s);
    }
}

TEST_F(CardRulesTest, WhatTheRobButtonOfAFragmentDoes)
{
    // Quality 5 shows the combining label with just 2 of 5 pieces, and a full stack of 5 shows it
    // as well. Quality 6 keeps the robbing label, yet tapping it picks no target.
    const struct {
        int quality, value;
        const char* label;
        bool robs;
    } cases[] = {{4, 2, "抢夺", true}, {5, 2, "合成", false}, {6, 2, "抢夺", false}, {4, 5, "合成", false}};
    for (const auto& [quality, value, label, robs] : cases) {
        FragmentModel& model = dataProxy().fragmentModel();
        // Cleared in every round, since a target left by an earlier row would look like a
        // successful robbery.
        model.currentTargetModel = 0;
        auto& row = stage().add<ChipTiaoMinge>();
        row.reset({.id = "chip",
                   .model = 40000,
                   .value = value,
                   .max = 5,
                   .skillModelId = FATE_CARD,
                   .quality = quality,
                   .cardType = Constants::CARD_MINGGE});
        tap(label);
        EXPECT_EQ(model.currentTargetModel, robs ? 40000 : 0) << quality << " " << value;
        row.dispose();
        wait(0s);
    }
}

TEST_F(CardRulesTest, FragmentMessages)
{
    for (const MessageCode code : {4580, 4581})
        Facade::getInstance().registerCommand<FragmentCommand>(SocketManager::messageName(code));
    const FragmentModel& model = dataProxy().fragmentModel();

    // Two stacks share model 40001: the later one wins with its 5 pieces, and "old" is gone. Model
    // 7 is dropped from the list.
    receive(protocol::FragmentList{
        {{"old", 40001, 2}, {"a", 40000, 1}, {"x", 7, 1}, {"b", 40012, 1}, {"new", 40001, 5}}});
    const auto stack = [](const char* id, int value) {
        return Pointee(AllOf(Field(&FragmentVo::id, id), Field(&FragmentVo::value, value)));
    };
    EXPECT_THAT(model.chipList, ElementsAre(stack("b", 1), stack("a", 1), stack("new", 5)));

    receive(protocol::RobAttempts{3, 10, "guard", PlayerText("护法"), 0, 40, 600});
    EXPECT_THAT(model.protecter, Optional(FieldsAre(PlayerText("护法"), 40, "guard")));
    // An answer without a guard clears the guard held so far but leaves the remaining protection
    // of 600 as it was.
    receive(protocol::RobAttempts{});
    EXPECT_FALSE(model.protecter);
    EXPECT_EQ(model.protectRemainTimes, 600);
}

} // namespace
} // namespace tessarune
