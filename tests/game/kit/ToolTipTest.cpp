/*
 * Checks floating tips by letting set amounts of time pass and reading what is shown. Plain tips
 * replace one another, gain lines share a limited number of places, and tips asked for in a battle
 * are held until it has ended and `showBuffer` is called. Positions are compared on several screen
 * sizes, as some distances are fixed pixels and others scale with the game.
 */
#include "game/global/Kit.h"
#include "game/global/tips/LevelUpEffect.h"
#include "game/global/ui/NumberShower.h"
#include "game/modules/fight/command/FightConfig.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

using ToolTipTest = KitTest;

TEST_F(ToolTipTest, ANewTipReplacesTheOldAndHasItsOwnTime)
{
    simpleTip("一");
    wait(1s);
    // Starts at one second, while the first tip is still up, and is seen 1.9 seconds later but
    // gone after 2.1. Had it inherited the first tip's time, it would have ended about a second
    // sooner. The empty tip after it changes nothing.
    simpleTip("二");
    simpleTip("");
    wait(1.9s);
    EXPECT_TRUE(shows("二") && !shows("一"));
    wait(0.2s);
    EXPECT_FALSE(shows("二"));

    // A negative delay means no time limit, so even a frame of ten minutes does not end the tip.
    simpleTip("留下", {.isDirect = true, .dey = -1ms});
    slowFrame(600s);
    EXPECT_TRUE(shows("留下"));
}

TEST_F(ToolTipTest, TipsStandWhereTheyAreAskedAndArePaddedInPixels)
{
    const auto bounds = [this](std::string_view name) { return find(name)->stageBounds(); };
    // Markup is measured in points, so a box on the display is as large on every screen.
    const Size measured = TextFieldUtil::geTfSize(HtmlTool::getFont("元宝不足"), 280, true);
    for (const auto& [width, height] : {std::pair(1066, 640), std::pair(1024, 768), std::pair(1920, 1080)}) {
        useScreen(width, height);
        const Size here = TextFieldUtil::geTfSize(HtmlTool::getFont("元宝不足"), 280, true);
        EXPECT_NEAR(here.width, measured.width, 1);
        EXPECT_NEAR(here.height, measured.height, 1);
        simpleTip("元宝不足", {.isDirect = true, .posPoint = Point(200, 100)});
        const Rect box = bounds("little_tishi");
        const Rect corner = stage().toDevice().inverted().apply(box);
        EXPECT_NEAR(corner.x, 200, 1.1);
        EXPECT_NEAR(corner.y, 100, 1.1);
        const auto& label = dynamic_cast<const TextField&>(*find("元宝不足"));
        const Rect text = label.stageBounds();
        EXPECT_EQ(text.origin() - box.origin(), Point(10, 12)) << width;
        EXPECT_EQ(text.size(), Size(label.textWidth() + 10, label.textHeight() + 10));
        // The text starts 10 in and 12 down, so a box 20 larger each way leaves 10 on the right
        // and 8 below.
        EXPECT_EQ(box.size(), Size(text.width + 20, text.height + 20));

        simpleTip("已领取", {.isDirect = true, .isDuihao = true});
        const Rect marked = bounds("little_tishi");
        const Rect mark = bounds("lvduihuo");
        EXPECT_EQ(mark.x - marked.x, 5);
        EXPECT_NEAR(mark.center().y - marked.y, 20 * config().gameScale(), 0.01);
        EXPECT_EQ(bounds("已领取").x - mark.right(), 5);
        // The width adds up as 5 + mark + 5 + text + 10.
        EXPECT_EQ(marked.width, bounds("已领取").width + 20 + mark.width);

        simpleTip("靠右", {.posPoint = Point(1060, 100)});
        EXPECT_NEAR(bounds("little_tishi").right(), width, 0.01);
        const double risen = bounds("little_tishi").y;
        wait(0.3s);
        // A tip that is not direct rises, by the same 10 pixels on each screen size.
        EXPECT_EQ(risen - bounds("little_tishi").y, 10);

        // A gain line rises 20 pixels from its slot, 84 pixels below the design area's top, in the middle.
        ToolTip::ins().gainTip("银两+5");
        wait(0.5s);
        const Rect line = bounds("银两+5");
        EXPECT_NEAR(line.center().x, width / 2.0, 1);
        EXPECT_NEAR(line.y, config().viewPort.y + 64, 0.01);
    }
}

TEST_F(ToolTipTest, GainLinesShowThreeAtATime)
{
    for (const char* line : {"一", "二", "三", "四"})
        ToolTip::ins().gainTip(line);
    // Three lines fill the places, and the fourth enters between 2.2 and 2.4 seconds, when the
    // first has gone.
    wait(2.2s);
    EXPECT_TRUE(shows("一") && shows("三") && !shows("四"));
    wait(0.2s);
    EXPECT_TRUE(shows("四") && !shows("一"));
}

TEST_F(ToolTipTest, ABattleHoldsTipsBackAndReleasesThemInOrder)
{
    fightConfig().beginFight();
    fightConfig().reportArrived();
    ToolTip::ins().gainTip("银两+5");
    ToolTip::ins().showRoleLevelUp();
    ToolTip::ins().showEffectTip("taskfinish");
    wait(1s);
    EXPECT_FALSE(shows("银两+5"));
    EXPECT_EQ(layers().getTipsLayer().childCount(), 0);

    fightConfig().endFight();
    // Releases what was held back. The gain line and the effect appear first, and the level's
    // digits follow later although the level-up was asked for before the effect.
    ToolTip::ins().showBuffer();
    EXPECT_FALSE(globals().tempMemory.fight_end_tip);
    EXPECT_TRUE(shows("银两+5") && shows("taskfinish000") && !shows("number_red_1"));
    wait(2.5s);
    EXPECT_TRUE(shows("number_red_1"));
    wait(3s);
    EXPECT_EQ(layers().getTipsLayer().childCount(), 0);
    EXPECT_FALSE(resources().hasTextureAtlas("level_up_new_zi") ||
                 resources().hasTextureAtlas("level_up_new_fire"));
}

TEST_F(ToolTipTest, TheLevelUpFireBurnsBehindTheWordAndTheDigits)
{
    const Node& effect = layer().add<LevelUpEffect>(12);
    const Node* fire = find("level_up_new_fire000");
    const Node* word = find("level_up_new_zi000");
    ASSERT_TRUE(fire != nullptr && word != nullptr);
    EXPECT_LT(effect.childIndex(*fire), effect.childIndex(*word));
    EXPECT_NE(dynamic_cast<const NumberShower*>(effect.children().back().get()), nullptr)
        << "the digits on top";
}

TEST_F(ToolTipTest, AnExplanationStaysOnlyForTapsOnItsTarget)
{
    Quad& target = layer().place<Quad>({1000, 100}, 50, 50);
    ToolTip::ins().popTip("说明", {1050, 200}, target);
    EXPECT_EQ(find("little_tishi")->stageBounds().right(), SCREEN.width);
    EXPECT_EQ(find("说明")->stageBounds().x - find("little_tishi")->stageBounds().x, 10);
    tapAt({1020, 120});
    EXPECT_TRUE(shows("说明"));
    tapAt({500, 500});
    EXPECT_FALSE(shows("说明"));

    ToolTip::ins().popTip("说明", {0, 0}, target);
    // With the target gone, a tap at its old place counts as a tap elsewhere and removes the tip,
    // so the tip must not go on relying on the disposed node.
    target.dispose();
    wait(0.1s);
    tapAt({1020, 120});
    EXPECT_FALSE(shows("说明"));
}

} // namespace
} // namespace tessarune
