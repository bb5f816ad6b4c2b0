/*
 * Plays a new account through the tutorial by doing whatever the screen asks for, and checks the
 * path taken against THE_WAY. takeStep looks at what is up, acts on it and gives note a name,
 * which note appends to the current tutorial's line in `way`. followTo repeats that until the line
 * of a given tutorial ends with a given step, so the recorded text is both the result and the stop
 * condition. The record and its counters live in the fixture, so they carry on across a disconnect
 * or restart within one test.
 */
#include "game/global/common/Globals.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/createrole/model/Leader.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/guide/model/GuideModel.h"
#include "game/modules/guide/view/FairyGuide.h"
#include "game/modules/guide/view/FunOpenTipPanel.h"
#include "game/modules/guide/view/GuideArrow.h"
#include "game/modules/guide/view/GuideMask.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/display/Stage.h"
#include "protocol/general.h"
#include "protocol/tavern.h"
#include "server/world/Player.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>

#include <algorithm>

namespace tessarune {
namespace {

using testing::ElementsAreArray;

constexpr Point ON_BOTTOM_BAR{533, 560};
constexpr Seconds STORY_PATIENCE = 60s;
constexpr Seconds BATTLE_PATIENCE = 120s;
constexpr int LAST_TUTORIAL = 2100;

/// What a newcomer is led to do, a line for each tutorial.
const std::vector<std::string> THE_WAY{
    "1: fairy BTN_FULI BTN_GET_SIGN_REWARD BTN_OK_SIGN_RESPONSE BTN_BACK_FULI",
    "2: fairy BTN_BAG BTN_BAG_OPEN BTN_OK_SIGN_RESPONSE BTN_BAG_OPEN BTN_ZHAOMU_END_OK BTN_BACK_BAG",
    "3: fairy HERO_CARD_AREA BUZHEN_EQUIP_WEAPON EQUIP_TIAO_FOR_SELECT",
    "4: fairy BUZHEN_HEAD_EMPTY BUZHEN_BTN_FORMATION FORMATION_SELECT BTN_BACK_BUZHEN",
    "5: fairy BTN_GUANKA BTN_GUANKA_TIAO_FIGHT battle",
    "6: fairy BTN_BACK_GUANKA BTN_SHOP BTN_DRAW_HERO BTN_ZHAOMU_END_OK BTN_BACK_SHOP",
    "7: fairy BTN_JUESE HEAD_CELL_UPGRADE BTN_UPGRADE BTN_UPGRADE_PANEL BTN_BACK_UPGRADE BTN_BACK_JUESE",
    "8: fairy BTN_GUANKA BTN_GUANKA_TIAO_FIGHT battle",
    "9: fairy BTN_BACK_GUANKA BTN_JUESE BTN_LVUP_JUESE BTN_AUTO_CHIHUN BTN_BACK_CHIHUN BTN_BACK_JUESE",
    "10: BTN_GUANKA BTN_GUANKA_TIAO_FIGHT battle",
    "11: BTN_GUANKA_TIAO_FIGHT battle",
    "12: BTN_GUANKA_TIAO_FIGHT battle notice",
    "2100: BTN_BACK_GUANKA XUN_BAO_MAIN_BUTTON XUN_BAO_BUTTON",
};

// Looks at direct children only and returns the first match or null. The pointer does not own the
// node.
template <class Kind>
Kind* childOf(Node& parent)
{
    for (const auto& child : parent.children()) {
        if (auto* found = dynamic_cast<Kind*>(&*child))
            return found;
    }
    return nullptr;
}

/// The finger, when it asks for a tap. Between two steps it lingers, without its mask.
GuideArrow* finger()
{
    Stage& stage = globals().getDisplayStage();
    GuideArrow* const arrow = childOf<GuideArrow>(stage);
    return arrow && arrow->visible() && childOf<GuideMask>(stage) ? arrow : nullptr;
}

template <class Overlay>
bool isUp()
{
    return childOf<Overlay>(layers().getTipsLayer()) != nullptr;
}

/// A player who does nothing but what the tutorial asks.
class NewPlayer : public Journey {
protected:
    void createRole(const Leader& leader)
    {
        tap("btnEntergame");
        sees("善于");
        tap(leader.image);
        tap("随机");
        tap("btn_enter_c");
        sees("成汤");
        leaderId_ = leader.id;
    }

    void readStory()
    {
        // Each round counts as one second against the patience, so the story gets at most 60 taps.
        for (Seconds spent = 0s; spent < STORY_PATIENCE && !globals().isGaming; spent += 1s) {
            tapAt(ON_BOTTOM_BAR);
            wait(0.6s);
        }
        sees("loading_main_di");
    }

    void comeBack()
    {
        tap("btnEntergame");
        sees("loading_main_di");
    }

    /// Waits for the next thing that is asked, far less long than a mask stays, and does it.
    void takeStep()
    {
        // Whatever ends this wait may have changed after the reading pause, so the branches below
        // look again. If nothing is up by then, the step does nothing and followTo calls again.
        waitUntil([] {
            return finger() || isUp<FairyGuide>() || isUp<FunOpenTipPanel>() || fightConfig().isFighting();
        });
        wait(readingTime);
        if (fightConfig().isFighting()) {
            sees("btnContinue", BATTLE_PATIENCE);
            note("battle");
            tap("btnContinue");
        } else if (isUp<FunOpenTipPanel>()) {
            note("notice");
            tap("前往");
        } else if (isUp<FairyGuide>()) {
            wait(0.5s);
            note("fairy");
            tapAt(ON_BOTTOM_BAR);
        } else if (finger()) {
            const Ref<Node> pointing = *finger();
            const Point tip = pointing->position();
            // Named before the tap, while the target still lies under the tip.
            note(targetAt(tip));
            tapAt(tip);
            // A screen takes no touches while it celebrates, which only a hasty player notices.
            if (readingTime == 0s && pointing && finger()) {
                // The second tap is not noted, so `way` holds the step once however many taps it
                // took.
                wait(1s);
                if (pointing && finger())
                    tapAt(tip);
            }
        }
    }

    /// Follows until `lastStep` of `tutorial` has been taken.
    void followTo(int tutorial, std::string_view lastStep)
    {
        // Compared with steps_, which counts over the whole test and not per call. THE_WAY has 60
        // steps, which leaves room for those repeated after a reconnect.
        constexpr int MORE_THAN_ALL_STEPS = 100;
        // The tutorial is compared first, so way.back() is not read before note has begun a line.
        // The match is on the end of the text: `lastStep` may name several steps in a row, and a
        // step that occurs twice, such as BTN_BAG_OPEN in tutorial 2, stops at its first
        // occurrence.
        while (tutorial_ != tutorial || !way.back().ends_with(lastStep)) {
            ASSERT_LT(steps_, MORE_THAN_ALL_STEPS) << "the tutorial goes in circles: " << way.back();
            takeStep();
        }
    }

    void followToTheEnd()
    {
        followTo(LAST_TUTORIAL, "XUN_BAO_BUTTON");
        // Gives a further guide time to appear before its absence is checked.
        wait(5s);
        EXPECT_FALSE(finger() || isUp<FairyGuide>());
        EXPECT_EQ(dataProxy().guideModel().currentKey, 0);
        EXPECT_EQ(dataProxy().guideModel().progressStr, "1|2|3|4|5|6|7|8|9|10|11|12");
    }

    void TearDown() override
    {
        if (HasFailure())
            fmt::print("The way so far: {}\n", testing::PrintToString(way));
        Journey::TearDown();
    }

    Seconds readingTime = 1s;
    std::vector<std::string> way;

private:
    /// The first step not yet taken whose target lies under `tip`.
    std::string targetAt(Point tip)
    {
        const GuideModel& model = dataProxy().guideModel();
        const auto steps = model.getGuideList(model.currentKey);
        // Within one tutorial the search goes on after the last match, so a button asked for twice
        // is matched to its later step: a match at index 2 makes the next search start at 3.
        // tutorial_ still holds the previous tutorial when a new one's first target is sought,
        // because note updates it afterwards, and so that search starts at 0.
        for (std::size_t index = model.currentKey == tutorial_ ? nextIndex_ : 0; index < steps->size();
             ++index) {
            const GuideStep& step = (*steps)[index];
            const auto provider = model.getItem(step.name);
            const Node* const target = provider ? provider->getTarget(step.name, step.value) : nullptr;
            if (target && target->stage() && target->stageBounds().contains(tip)) {
                nextIndex_ = index + 1;
                return step.name;
            }
        }
        return "nothing";
    }

    void note(const std::string& step)
    {
        const int current = dataProxy().guideModel().currentKey;
        // A fairy can open the same tutorial again after a reconnect, when the key alone would not
        // reset the search.
        if (step == "fairy")
            nextIndex_ = 0;
        // A battle is noted at its end, when the next tutorial may already be current, so it stays
        // on the line of the tap that started it. A key of 0 begins no line either. Otherwise the
        // exchange stores the new key and yields the old one, and a line begins only if they
        // differ.
        if (step != "battle" && current != 0 && std::exchange(tutorial_, current) != current)
            way.push_back(fmt::format("{}:", current));
        way.back() += " " + step;
        shot(fmt::format("new-player-{}-{:02}-{}", leaderId_, ++steps_, step));
    }

    int leaderId_ = 0;
    int tutorial_ = 0;
    std::size_t nextIndex_ = 0;
    int steps_ = 0;
};

// Adds the parameter in a subclass, so that the TEST_F cases can use NewPlayer without one.
class EachLeader : public NewPlayer, public testing::WithParamInterface<std::size_t> {};

TEST_P(EachLeader, IsLedThroughEveryTutorialAndGainsWhatTheyPromise)
{
    // One player is slow and the next taps at once.
    readingTime = GetParam() % 2 == 0 ? 1s : 0s;
    createRole(LEADERS[GetParam()]);
    readStory();
    followToTheEnd();

    EXPECT_THAT(way, ElementsAreArray(THE_WAY));
    EXPECT_EQ(globals().mainRoleLv(), 5);
    EXPECT_EQ(std::ranges::count(sentCodes(), protocol::AbsorbSouls::code), 1);
    const auto heroes = dataProxy().heroMap.values();
    EXPECT_TRUE(std::ranges::any_of(heroes, [](const auto& hero) { return hero->grade == 1; }));
    EXPECT_EQ(player().lineUp().size(), 2u);
    EXPECT_EQ(player().heroes.size(), 3u) << "the shop's draw brings a hero that the player did not have";
    EXPECT_THAT(received<protocol::ErrorTip>(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(NewPlayer, EachLeader, testing::Range<std::size_t>(0, LEADERS.size()));

TEST_F(NewPlayer, IsLedOnAfterLeavingDuringTheStoryAndHalfWay)
{
    createRole(LEADERS.front());
    // Leaves in place of reading the story; comeBack then expects the hub directly.
    restart();
    comeBack();

    followTo(6, "BTN_BACK_GUANKA");
    driver().disconnect();
    EXPECT_FALSE(finger());
    comeBack();

    followTo(8, "battle");
    restart();
    comeBack();
    followToTheEnd();

    EXPECT_EQ(way.front(), THE_WAY.front());
    // A tutorial resumed after a break continues its line, so the number of lines holds even where
    // steps were repeated within one.
    EXPECT_EQ(way.size(), THE_WAY.size());
}

TEST_F(NewPlayer, IsNotLockedInByAStepWhoseTargetLiesUnderAnotherScreen)
{
    createRole(LEADERS.back());
    readStory();
    // Without the second box there is no hero to place, and nothing leads out of the formation screen.
    followTo(2, "BTN_BAG_OPEN");
    driver().disconnect();
    comeBack();
    followTo(5, "fairy");
    tap("buttonBack");

    // The new hero's overlay has the waiting step look for its button, which is on the hub.
    tap("BTN_BAG");
    tap("使用");
    sees("确定");
    EXPECT_FALSE(finger());
    tap("确定");
    tap("BTN_BACK_BAG");
    // The taps made by hand above are not noted, so these two steps must directly follow each
    // other in the record.
    followTo(5, "BTN_GUANKA BTN_GUANKA_TIAO_FIGHT");
}

} // namespace
} // namespace tessarune
