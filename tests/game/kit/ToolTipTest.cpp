#include "game/global/Kit.h"
#include "game/modules/fight/command/FightConfig.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

using ToolTipTest = KitTest;

TEST_F(ToolTipTest, ANewTipReplacesTheOldAndHasItsOwnTime)
{
    simpleTip("一");
    wait(1s);
    simpleTip("二");
    simpleTip("");
    wait(1.9s);
    EXPECT_TRUE(shows("二") && !shows("一"));
    wait(0.2s);
    EXPECT_FALSE(shows("二"));

    simpleTip("留下", {.isDirect = true, .dey = -1ms});
    slowFrame(600s);
    EXPECT_TRUE(shows("留下"));
}

TEST_F(ToolTipTest, TipsKeepTheirPlaceAndProportionsOnEveryScreen)
{
    const auto tipInPoints = [this] {
        simpleTip("元宝不足", {.isDirect = true, .posPoint = Point(200, 100)});
        return stage().toDevice().inverted().apply(find("little_tishi")->stageBounds());
    };
    const Rect designed = tipInPoints();

    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1920, 1080)}) {
        useScreen(width, height);
        const Rect shown = tipInPoints();
        EXPECT_NEAR(shown.x, 200, 1.1);
        EXPECT_NEAR(shown.y, 100, 1.1);
        EXPECT_NEAR(shown.width, designed.width, 4);
        EXPECT_NEAR(shown.height, designed.height, 3);

        simpleTip("靠右", {.posPoint = Point(1060, 100)});
        EXPECT_NEAR(find("little_tishi")->stageBounds().right(), width, 0.01);

        // A gain line rises 20 points from its slot, centred on the design area.
        ToolTip::ins().gainTip("银两+5");
        wait(0.5s);
        const Rect line = stage().toDevice().inverted().apply(find("银两+5")->stageBounds());
        EXPECT_NEAR(line.center().x, SCREEN.center().x, 1);
        EXPECT_NEAR(line.y, 64, 1);
    }
}

TEST_F(ToolTipTest, GainLinesShowThreeAtATime)
{
    for (const char* line : {"一", "二", "三", "四"})
        ToolTip::ins().gainTip(line);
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

TEST_F(ToolTipTest, AnExplanationStaysOnlyForTapsOnItsTarget)
{
    Quad& target = layer().place<Quad>({1000, 100}, 50, 50);
    ToolTip::ins().popTip("说明", {1050, 200}, target);
    EXPECT_EQ(find("little_tishi")->stageBounds().right(), SCREEN.width);
    tapAt({1020, 120});
    EXPECT_TRUE(shows("说明"));
    tapAt({500, 500});
    EXPECT_FALSE(shows("说明"));

    ToolTip::ins().popTip("说明", {0, 0}, target);
    target.dispose();
    wait(0.1s);
    tapAt({1020, 120});
    EXPECT_FALSE(shows("说明"));
}

} // namespace
} // namespace tessarune
