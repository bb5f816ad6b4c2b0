#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/worldboss/model/WorldBossModel.h"
#include "game/modules/worldboss/view/WorldBossReviveShow.h"
#include "tests/support/KitTest.h"
#include "tools/drive/Screen.h"

namespace tessarune {
namespace {

using BossCooldown = KitTest;

// As when it runs out while a battle plays: the boss screen that comes back shows it until its first frame.
TEST_F(BossCooldown, OneThatHasRunOutIsShownUntilItsFirstFrame)
{
    dataProxy().worldBossModel().setReviveSecond(1);
    wait(1.5s);
    auto& overlay = layer().add<WorldBossReviveShow>();
    int completions = 0;
    overlay.on(events::COMPLETE, overlay, [&completions] { ++completions; });

    overlay.show();
    EXPECT_THAT(drive::Screen().named("tip_di"), testing::SizeIs(1));
    wait(0.1s);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace tessarune
