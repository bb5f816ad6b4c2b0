/*
 * Plays tutorials through the running client and checks what the player sees, what may be tapped
 * and what goes to the server. A test registers buttons under keys, hands a list of steps to the
 * guide, then taps, sends events or disposes nodes and looks for the finger, the mask or the
 * spoken line. Time moves by explicit waits, so a tap made before its wait meets the previous
 * step. The later tests cover the start check and the notices of newly opened features, which
 * share the main role's level, the battle state and the guide's current key.
 */
#include "protocol/guide.h"
#include "game/global/Kit.h"
#include "game/global/manager/WaitingManager.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/guide/Notifications.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/guide/model/EventCenter.h"
#include "game/modules/guide/model/GuideModel.h"
#include "game/modules/guide/view/GuideMask.h"
#include "game/modules/mainui/model/FunLevelUtil.h"
#include "game/modules/mainui/model/FunManager.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillVo.h"
#include "platform/bus/Facade.h"
#include "platform/display/Quad.h"
#include "tests/support/CoreTest.h"

#include <set>

namespace tessarune {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Sent by button A as its action and named as that step's command, so the step ends through the
// notification rather than through the tap itself.
constexpr Notification<> OPEN{"TestMediator.OPEN"};
constexpr int TEST_TUTORIAL = 77;
// Long enough for the next step to appear after a tap or a start, but shorter than the portrait's
// slide, which needs a further 0.45 s.
constexpr Seconds PAUSE = 0.35s;

// Gives the tests a level 3 main role and small tables of their own, so that the names and lines
// looked for below are known.
class Guide : public CoreTest {
protected:
    Guide()
    {
        waiting().hideLogo();
        wait(1.1s);
        // The main role speaks the tutorial's lines: 武王 is the name over the line and npc0003 the
        // portrait that tests look up.
        useTable("role", {"id,name,bodyImage", "1000,武王,npc0003"});
        useTable("xiaoxianzishuo", {"id,content", "1,去闯关"});
        giveMainRole(3);
        model().initGuideListMap();
    }

    static GuideModel& model() { return dataProxy().guideModel(); }

    /// A button labelled with its key, beside the earlier ones, that counts its taps.
    Node& addTarget(const std::string& key, std::function<void()> action = {})
    {
        // Buttons stand in a row at x 40, 240, 440 and so on. The tap is counted before the action
        // runs, because an action may dispose the button that is being tapped, as BACK does.
        Node& button = makePanelBtn(layer(), {40 + 200 * targets_++, 200}, key, [this, key, action] {
            ++taps_[key];
            if (action)
                action();
        });
        // The key doubles as the label, so the guide's registry and find() lead to the same node.
        registerGuideTarget(key, button);
        return button;
    }

    // Starts the steps under one fixed number. A second call within a test therefore puts new
    // steps in place of a tutorial that may still be running.
    void play(GuideList steps)
    {
        model().addGuideList(TEST_TUTORIAL, std::move(steps));
        sendNotification(guide::SHOW_GUIDE, TEST_TUTORIAL, 0);
        wait(PAUSE);
    }

    // The finger's parent holds the spot pointed at while the finger itself bobs inside it, so the
    // parent is what gets compared. With a finger up, the key must belong to a shown node, because
    // the result of find(key) is used directly.
    bool pointsAt(std::string_view key)
    {
        const Node* const finger = find("finger");
        return finger && find(key)->stageBounds().contains(finger->parent()->position());
    }

    // The point lies in the corner, away from the buttons. With no mask the touch falls through to
    // the stage itself.
    bool isMasked() { return stage().targetAt({1, 1}) != &stage(); }

    /// The numbers of frames between one move of `node` and the next, and the lowest and highest y it takes.
    std::pair<std::set<int>, std::pair<double, double>> bobbing(const Node& node)
    {
        constexpr int FRAMES = 90;
        std::set<int> gaps;
        double low = node.y();
        double high = node.y();
        // Frames count from 1, so a lastMove of 0 can mean that nothing has moved yet. Moves on
        // frames 2, 4 and 6 give the gaps 4 - 2 and 6 - 4, hence the set {2}.
        for (int frame = 1, lastMove = 0; frame <= FRAMES; ++frame) {
            const double before = node.y();
            // Integer division: at 45 frames a second this is 22 ms.
            wait(std::chrono::milliseconds(1000 / Runtime::FRAME_RATE));
            if (node.y() == before)
                continue;
            // The first move has no earlier one to measure from, and its frame number depends on
            // when the watching began, so it adds no gap.
            if (lastMove > 0)
                gaps.insert(frame - lastMove);
            lastMove = frame;
            low = std::min(low, node.y());
            high = std::max(high, node.y());
        }
        return {gaps, {low, high}};
    }

    // A key enters the map with its first tap, so comparing the whole map also proves that other
    // buttons were not reached.
    std::map<std::string, int> taps_;
    int targets_ = 0;
};

TEST_F(Guide, ATutorialRunsThroughEveryKindOfStep)
{
    connect();
    giveMainRole(7);
    addTarget("A", [] { sendNotification(OPEN); });
    addTarget("B");
    addTarget("C");
    // The steps end in different ways: a spoken line by a tap, A by a command, ABSENT by being
    // skipped for want of a target, B by an event with a matching value, and C by a tap that sends
    // a notification.
    play({{.name = "XIAO_XIAN_ZI_SHUO", .text = "1"},
          {.name = "A", .cmd = std::string(OPEN.name), .submit = 9, .delay = 200, .mask = 40},
          {.name = "ABSENT", .jump = true},
          {.name = "B", .event = "EventCenter.JUE_CHANGE_SHOW", .eventParam = "3", .mask = 40},
          {.name = "C", .send = "Done", .mask = 0}});

    EXPECT_FALSE(shows("去闯关")) << "the portrait slides in first";
    wait(0.45s);
    // The spoken line takes this tap. It stays open, and the count of one further down shows that
    // A did not receive it.
    tap("A");
    EXPECT_TRUE(shows("武王"));
    tap("去闯关");
    wait(PAUSE);

    ASSERT_TRUE(pointsAt("A"));
    // The mask swallows the tap on B. Of the two taps on A the first gets through and ends the
    // step, and the second is blocked, so a hasty double tap cannot run the action twice.
    tap("B");
    tap("A");
    tap("A");
    EXPECT_EQ(taps_, (std::map<std::string, int>{{"A", 1}}));
    // The step's command is taken off the bus once it has fired; left there, a later OPEN would
    // advance some other step.
    EXPECT_FALSE(Facade::getInstance().hasCommand(OPEN.name));
    // One message despite the two taps. It is twelve bytes long, as its first two bytes say, and
    // ends in the step's submit number 9.
    EXPECT_EQ(serverReceived(), "000c0a9b0000000200000009");
    // The finger stays on A for a while after the tap. The second wait brings the guide past
    // ABSENT to B.
    wait(0.45s);
    EXPECT_TRUE(pointsAt("A"));
    wait(0.45s);

    // The value 4 does not match the parameter "3", so B stays. The list {2, 3} that follows
    // contains it and ends the step.
    EventCenter::send(EventCenter::JUE_CHANGE_SHOW, 4);
    wait(PAUSE);
    ASSERT_TRUE(pointsAt("B"));
    EventCenter::send(EventCenter::JUE_CHANGE_SHOW, std::vector{2, 3});
    wait(PAUSE);

    ASSERT_TRUE(pointsAt("C"));
    EXPECT_FALSE(isMasked());
    // Cleared so that the list holds just the ending: first the step's own notification, then the
    // check for a next tutorial.
    notifications_.clear();
    tap("C");
    EXPECT_THAT(notifications_, ElementsAre("Done", "GuideCommandCHECK_HAS_GUIDE"));
    EXPECT_FALSE(shows("finger"));
    EXPECT_TRUE(stage().touchable());
}

TEST_F(Guide, TheFingerTakesTheStepsScaleAndOffset)
{
    const Node& target = addTarget("A");
    addTarget("B");
    // A scale of 100 means natural size. B leaves the scale out and gets 1.2.
    play({{.name = "A", .fingerOffY = -10, .fingerScale = 100}, {.name = "B", .mask = 40}});
    const Node* finger = find("finger");
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->scaleX(), 1);
    EXPECT_EQ(finger->parent()->position(), target.stageBounds().center() + Point(0, -10));
    EXPECT_EQ(finger->parent()->parent(), &layers().getPopUiLayer()) << "an unmasked finger";

    tap("A");
    wait(PAUSE);
    // Looked up again, because the pointer above belongs to the previous step's finger, which had
    // another parent.
    finger = find("finger");
    ASSERT_TRUE(pointsAt("B"));
    EXPECT_DOUBLE_EQ(finger->scaleX(), 1.2);
    EXPECT_EQ(finger->parent()->parent(), &stage()) << "a masked finger lies above every layer";

    // At the screen's corner the hand still lies right of and below its tip.
    Node& corner = makePanelBtn(layer(), {SCREEN.width - 60, SCREEN.height - 30}, "CORNER", [] {});
    registerGuideTarget("CORNER", corner);
    play({{.name = "CORNER"}});
    finger = find("finger");
    ASSERT_NE(finger, nullptr);
    const Point tip = corner.stageBounds().center();
    EXPECT_EQ(finger->parent()->scaleX(), 1);
    EXPECT_EQ(finger->parent()->scaleY(), 1);
    EXPECT_GT(finger->stageBounds().right(), tip.x);
    // The hand may hang below the screen's edge; it is neither turned nor mirrored to fit.
    EXPECT_GT(finger->stageBounds().bottom(), SCREEN.height);
}

// Each moves on the first frame after its time, and what a late frame loses is not made up for: at 45 frames
// a second, the finger moves on every other frame and the triangle on every fifth.
TEST_F(Guide, TheFingerAndTheLinesTriangleBobOnTheFirstFrameAfterTheirTime)
{
    addTarget("A");
    play({{.name = "A"}});
    const Node* finger = find("finger");
    ASSERT_NE(finger, nullptr);
    // Two frames at 45 a second are about 44 ms and one is 22 ms, so the finger's own interval
    // lies between them. It rises ten points from its rest.
    EXPECT_EQ(bobbing(*finger), std::pair(std::set{2}, std::pair(-10.0, 0.0)));

    play({{.name = "XIAO_XIAN_ZI_SHUO", .text = "1"}});
    wait(0.45s);
    const Node* triangle = find("xiaosanjiao");
    ASSERT_NE(triangle, nullptr);
    // By the same reckoning the triangle's interval lies between four frames, 89 ms, and five, 111
    // ms.
    EXPECT_EQ(bobbing(*triangle).first, std::set{5});
}

TEST_F(Guide, TheLineStandsInADarkBarAtTheFootOfADimmedScreen)
{
    play({{.name = "XIAO_XIAN_ZI_SHUO", .text = "1"}});
    wait(0.45s);
    const auto text = [this](std::string_view shown) { return dynamic_cast<const TextField*>(find(shown)); };
    ASSERT_NE(text("点击继续"), nullptr);
    const Node& box = *text("点击继续")->parent();
    std::vector<std::pair<Rect, double>> quads;
    // Children are drawn in order, so the list checks the stacking too: the thin veil over the
    // whole screen first, then the darker bar from 446 to 446 + 194 = 640.
    for (const auto& part : box.children()) {
        if (const auto* quad = dynamic_cast<const Quad*>(part.get()); quad && quad->color() == BLACK)
            quads.emplace_back(quad->stageBounds(), quad->alpha());
    }
    EXPECT_THAT(quads,
                ElementsAre(std::pair(Rect(SCREEN), 0.2), std::pair(Rect(0, 446, SCREEN.width, 194), 0.8)));
    EXPECT_EQ(find("npc0003")->stageBounds().x, 0);
    EXPECT_EQ(find("npc0003")->stageBounds().bottom(), SCREEN.height);

    EXPECT_EQ(text("点击继续")->format().size, 20);
    EXPECT_EQ(std::pair(text("武王")->format().size, text("武王")->format().color),
              std::pair(24, GameDefaultTheme::YELLOW_NORMAL));
    EXPECT_EQ(text("去闯关")->format().size, 24);
    EXPECT_EQ(text("去闯关")->bounds().size(), Size(512, 150));
    // It bobs from its rest at the bar's foot up to four points above, two points at a time.
    EXPECT_EQ(bobbing(*find("xiaosanjiao")).second, std::pair(602.0, 606.0));
}

TEST_F(Guide, TheNoticeNamesItsFeatureOverADimmedScreen)
{
    giveMainRole(8);
    FunLevelUtil::checkCurrentLevelTip();
    const auto* title = dynamic_cast<const TextField*>(find("新功能开启"));
    const auto* name = dynamic_cast<const TextField*>(find("竞技场"));
    ASSERT_TRUE(title && name);
    EXPECT_EQ(title->format().size, 26);
    EXPECT_EQ(std::pair(name->format().size, name->format().color),
              std::pair(26, GameDefaultTheme::YELLOW_NORMAL));
    // The shared shadow is checked in two steps, since two texts without any filter would also be
    // equal.
    EXPECT_EQ(title->filter(), name->filter());
    EXPECT_NE(title->filter(), TextFilter()) << "both cast the theme's shadow";
    // The veil has to be the first child, or it would darken the notice's own texts.
    const auto* veil = dynamic_cast<const Quad*>(title->parent()->children().front().get());
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(std::pair(veil->stageBounds(), veil->alpha()), std::pair(Rect(SCREEN), 0.5));
    EXPECT_LT(title->stageBounds().bottom(), find("btn_jingjichang")->stageBounds().y);
    EXPECT_GT(name->stageBounds().y, find("btn_jingjichang")->stageBounds().bottom());
}

TEST_F(Guide, TheMaskDarkensAllButTheTargetAndGivesUpAfterAMinute)
{
    const Node& target = addTarget("A");
    play({{.name = "A", .submit = 1, .mask = 40}, {.name = "ABSENT"}});
    const auto mask = std::ranges::find_if(stage().children(), [](const auto& child) {
        return dynamic_cast<const GuideMask*>(child.get()) != nullptr;
    });
    ASSERT_NE(mask, stage().children().end());
    // The mask is built of rectangles around the opening. Their areas must add up to the screen
    // less the target; an overlap would raise the sum and a gap lower it.
    double darkened = 0;
    for (const auto& part : (*mask)->children()) {
        const auto* quad = dynamic_cast<const Quad*>(part.get());
        ASSERT_NE(quad, nullptr);
        EXPECT_EQ(quad->color(), BLACK);
        EXPECT_DOUBLE_EQ(quad->alpha(), 0.4);
        darkened += quad->width() * quad->height();
    }
    const Rect opening = target.stageBounds();
    EXPECT_DOUBLE_EQ(darkened, SCREEN.width * SCREEN.height - opening.width * opening.height);

    // 59 s still lie within the minute, and 2 s more pass it. Just the mask gives up: the finger
    // stays, and the tap still ends the step and saves it.
    slowFrame(59s);
    EXPECT_TRUE(isMasked());
    slowFrame(2s);
    EXPECT_FALSE(isMasked());
    EXPECT_TRUE(pointsAt("A"));
    tap("A");
    EXPECT_EQ(timesSent(guide::SAVE_GUIDE.name), 1);
}

TEST_F(Guide, PointingAgainFindsALateTargetAndReplacesTheMaskAndTheTrigger)
{
    addTarget("A");
    // LATE has no button yet and no jump, so the tutorial holds on it without a finger.
    play({{.name = "A"}, {.name = "LATE", .submit = 1, .mask = 40}, {.name = "A"}, {.name = "A"}});
    tap("A");
    wait(PAUSE);
    EXPECT_FALSE(shows("finger"));

    addTarget("LATE");
    // Sent twice to show that pointing again replaces the trigger. With two triggers, one tap on
    // LATE would save twice and also run past the next step.
    sendNotification(guide::RE_GUIDE_CURRENT);
    sendNotification(guide::RE_GUIDE_CURRENT);
    tap("LATE");
    wait(PAUSE);
    EXPECT_FALSE(isMasked());
    EXPECT_EQ(timesSent(guide::SAVE_GUIDE.name), 1);
    tap("A");
    EXPECT_EQ(model().currentKey, TEST_TUTORIAL) << "one step is left";
}

TEST_F(Guide, ATargetThatGoesNeverLeavesThePlayerBehindTheMask)
{
    Ref<Node> back;
    // Captured by reference, because the button the action disposes does not exist until addTarget
    // returns. It vanishes inside its own tap, and the guide must still go on.
    back = addTarget("BACK", [&back] { back.dispose(); });
    Node& selfClosing = addTarget("BTN_ZHAOMU_END_OK");
    Node& row = addTarget("ROW");
    play({{.name = "BACK", .mask = 40},
          {.name = "BTN_ZHAOMU_END_OK", .mask = 40},
          {.name = "ROW", .mask = 40}});

    tap("BACK");
    wait(PAUSE);
    ASSERT_TRUE(pointsAt("BTN_ZHAOMU_END_OK"));
    // Disposed without a tap: this button's going counts as the end of its step, so ROW comes
    // next.
    selfClosing.dispose();
    wait(PAUSE);

    // No frame passes between the disposal and the rebuilding. The new row stands at x 640 instead
    // of 440, so the finger has to follow it.
    row.dispose();
    Node& rebuilt = addTarget("ROW");
    wait(0.1s);
    EXPECT_TRUE(pointsAt("ROW"));
    // This time nothing takes the key's place, and the mask must go, or the player could tap
    // nothing.
    rebuilt.dispose();
    wait(0.1s);
    EXPECT_FALSE(isMasked());
}

TEST_F(Guide, NothingOfAClearedTutorialReachesTheNext)
{
    addTarget("A");
    play({{.name = "A", .delay = 1000}, {.name = "A"}});
    tap("A");
    play({{.name = "XIAO_XIAN_ZI_SHUO", .text = "1"}, {.name = "A"}});
    // The reference turns empty when the node is disposed, which the last part of the test relies
    // on.
    const Ref<Node> portrait = find("npc0003");
    // Outlasts the first tutorial's delay of 1000 ms, so anything left pending from it would have
    // shown by now.
    wait(2s);
    EXPECT_TRUE(portrait && stage().touchable());

    play({{.name = "XIAO_XIAN_ZI_SHUO", .text = "404"}, {.name = "A"}});
    wait(PAUSE);
    EXPECT_FALSE(portrait);
    EXPECT_FALSE(shows("finger")) << "a missing line holds its tutorial on that step";
    EXPECT_EQ(model().currentKey, TEST_TUTORIAL);
}

TEST_F(Guide, ATutorialWaitsForTheServerToOpenItsFeature)
{
    connect();
    addTarget("A");
    const GuideList steps{{.name = "A", .fun = FunManager::JIUGUAN}};
    play(steps);
    EXPECT_FALSE(shows("finger"));

    // Two messages in one delivery, each opening with its own length. The first, of 16 bytes,
    // holds a count of two and two numbers; the second, of 8 bytes, adds a single number.
    serverSends("0010 0ff5 00000002 00002724 00002761  0008 0ff6 00002738");
    play(steps);
    EXPECT_TRUE(pointsAt("A"));
    EXPECT_TRUE(FunManager::getInstance().isOpen(FunManager::MONEYTREE));
    EXPECT_FALSE(FunManager::getInstance().isOpen(FunManager::CAIHUAZEI));
}

// The account gains something between the checks, and each gain lets a tutorial with a lower
// number start, which then wins over those after it.
TEST_F(Guide, TheCheckPicksTheFirstUnfinishedTutorialThatCanStart)
{
    connect();
    const auto picked = [this](const std::string& finished) {
        serverSends(protocol::GuideProgress{finished});
        sendNotification(guide::CHECK_HAS_GUIDE);
        return model().currentKey;
    };
    const auto own = [](int cardType) {
        dataProxy().skillList.emplace_back(std::make_shared<SkillVo>())->cardType = cardType;
    };

    EXPECT_EQ(picked(""), 5);
    // With 5 finished the pick falls to 8. 400 gold then makes 6 possible, which comes before 8.
    EXPECT_EQ(picked("1|2|3|5"), 8);
    dataProxy().mainRoleVo->setGold(400);
    EXPECT_EQ(picked("1|2|3|5"), 6);
    dataProxy().heroMap.put("hero", std::make_shared<RoleVo>());
    // The entry that is no number does not disturb the check.
    EXPECT_EQ(picked("x|5"), 4);
    own(Constants::CARD_EQUIP);
    EXPECT_EQ(picked(""), 3);
    own(Constants::CARD_BOX);
    EXPECT_EQ(picked(""), 2);
    dataProxy().chargeModel().rewardSign.put(1, RechargeModel::SIGN_CLAIMABLE);
    EXPECT_EQ(picked(""), 1);
    EXPECT_EQ(picked("1|2|3|4|5|6|7|8|9|10|11|12"), 0);

    fightConfig().beginFight();
    // Nothing starts during a battle, though tutorial 1 was possible a moment ago. After the
    // battle, level 7 alone is enough to rule it out.
    EXPECT_EQ(picked(""), 0);
    fightConfig().endFight();
    giveMainRole(7);
    EXPECT_EQ(picked(""), 0);
}

TEST_F(Guide, AClosedFeatureNamesItsLevelOnlyWhenAsked)
{
    giveMainRole(7);
    EXPECT_TRUE(FunLevelUtil::isFunOpen(FunLevelUtil::FUN_MINGGE));
    // The silent question comes first, since the tip raised by the second one would still be on
    // screen.
    EXPECT_FALSE(FunLevelUtil::isFunOpen(FunLevelUtil::FUN_JINGJICHANG, false));
    EXPECT_FALSE(shows("竞技场，在主将8级开放"));
    EXPECT_FALSE(FunLevelUtil::isFunOpen(FunLevelUtil::FUN_JINGJICHANG));
    EXPECT_TRUE(shows("竞技场，在主将8级开放"));
    giveMainRole(8);
    EXPECT_TRUE(FunLevelUtil::isFunOpen(FunLevelUtil::FUN_JINGJICHANG));
}

TEST_F(Guide, ALevelUpIsAnnouncedOnceAfterTheBattle)
{
    giveMainRole(6);
    FunLevelUtil::checkCurrentLevelTip();
    EXPECT_TRUE(shows("上阵人数达到:3人"));

    giveMainRole(8);
    fightConfig().beginFight();
    // The notice is held back during the battle, and checkBuffer brings it out afterwards.
    FunLevelUtil::checkCurrentLevelTip();
    EXPECT_FALSE(shows("新功能开启"));
    fightConfig().endFight();
    FunLevelUtil::checkBuffer();
    EXPECT_TRUE(shows("竞技场"));
    EXPECT_EQ(find("btn_jingjichang")->stageBounds().center(), find("tip_di")->stageBounds().center());

    notifications_.clear();
    tap("前往");
    // A second call finds the buffer empty, so the list below holds nothing but the messages of
    // the tap.
    FunLevelUtil::checkBuffer();
    EXPECT_THAT(notifications_,
                ElementsAre("InstanceMediator.HIDE_INSTANCE_PANEL", "TreasureHuntMediator.HIDE",
                            "AbstractAbyssMediatorHIDE", "AbstractChallengeMediatorSHOW"));
    EXPECT_EQ(BasePanel::CURRENT_GOTO(), "MainUIMediator.BACK_TO_MAIN");
    wait(0.1s);
    EXPECT_TRUE(resources().hasTextureAtlas("ui_tip")) << "the notice leaves its atlases loaded";
    EXPECT_TRUE(resources().hasTextureAtlas("ui_main_atlas"));
}

TEST_F(Guide, ASecondNoticeIsBuiltOverTheFirstAndOneTapLeadsToItsFeature)
{
    giveMainRole(5);
    FunLevelUtil::checkCurrentLevelTip();
    giveMainRole(8);
    FunLevelUtil::checkCurrentLevelTip();
    EXPECT_TRUE(shows("奇遇") && shows("竞技场"));

    notifications_.clear();
    tap("前往");
    // One tap clears both notices but follows the upper one alone: the level 5 notice, which leads
    // to a tutorial, must not start it.
    EXPECT_FALSE(shows("新功能开启"));
    EXPECT_THAT(notifications_, Contains("AbstractChallengeMediatorSHOW"));
    EXPECT_THAT(notifications_, Not(Contains("GuideMediatorSHOW_GUIDE")));
}

TEST_F(Guide, AKeyStaysWithTheScreenThatRegisteredItLast)
{
    Node& older = layer().add();
    Node& newer = layer().add();
    registerGuideTarget("KEY", older);
    registerGuideTarget("KEY", newer);
    // Disposing the older node must not take away the key that by now belongs to the newer one.
    older.dispose();
    ASSERT_NE(model().getItem("KEY"), nullptr);
    EXPECT_EQ(model().getItem("KEY")->getTarget("KEY", ""), &newer);
}

TEST_F(Guide, ANoticeFindsItsTutorialBeforeAnyStartCheck)
{
    globals().endLogin();
    giveMainRole(5);
    addTarget("BTN_BACK_GUANKA");
    // No start check was sent in this test, so the notice's tutorial must be found without one.
    sendNotification(guide::SHOW_GUIDE, 2100, 0);
    wait(PAUSE);
    EXPECT_TRUE(pointsAt("BTN_BACK_GUANKA"));
}

TEST_F(Guide, ALevelUpHeldByABattleEndsWithTheLogin)
{
    giveMainRole(8);
    fightConfig().beginFight();
    FunLevelUtil::checkCurrentLevelTip();
    globals().endLogin();
    // The role is given back at level 8, so a notice still held from the earlier login would have
    // all it needs to appear.
    giveMainRole(8);
    FunLevelUtil::checkBuffer();
    EXPECT_FALSE(shows("新功能开启"));
}

TEST_F(Guide, NoTutorialCoversTheNoticesButton)
{
    addTarget("BTN_BACK_GUANKA");
    play({{.name = "BTN_BACK_GUANKA", .mask = 40}});
    giveMainRole(5);
    FunLevelUtil::checkCurrentLevelTip();
    // The check comes while the notice is up. A tutorial started here would lay its mask over the
    // button that is tapped next.
    sendNotification(guide::CHECK_HAS_GUIDE);
    wait(1s);

    tap("前往");
    wait(PAUSE);
    EXPECT_EQ(model().currentKey, 2100);
    EXPECT_TRUE(pointsAt("BTN_BACK_GUANKA"));
}

} // namespace
} // namespace tessarune
