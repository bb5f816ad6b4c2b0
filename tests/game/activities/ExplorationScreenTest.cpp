/*
 * Taps the explore button once before the runtime clock reaches 2000 ms and once after, and tells
 * from the purchase question whether the tap explored.
 */
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/treasurehunt/model/TreasurehuntModel.h"
#include "game/modules/treasurehunt/view/QiyuPanel.h"
#include "platform/runtime/Timers.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

using ExplorationScreen = KitTest;

TEST_F(ExplorationScreen, TheExploreButtonRestsTwoSecondsFromTheStartAndFromEachTapThatExplored)
{
    // Without charges, a tap that explores asks whether to buy more.
    dataProxy().xunbaoModel().currentNum = 0;
    PanelHolder<QiyuPanel> screen;
    screen.open();
    const auto asks = [this] { return shows("花费40元宝可购买20次寻宝，确定购买吗？"); };

    ASSERT_LT(millis(), 2000);
    tap("btn_tansuo");
    EXPECT_FALSE(asks()) << "within two seconds of the runtime's start";

    // Waits only for what is left of the 2000 ms: at 300 ms on the clock, that is 1700 ms more.
    wait(std::chrono::milliseconds(2000 - millis()));
    tap("btn_tansuo");
    EXPECT_TRUE(asks());
}

} // namespace
} // namespace tessarune
