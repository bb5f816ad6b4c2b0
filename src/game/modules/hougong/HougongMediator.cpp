/*
 * Shows the experience gained by a feed as a short tip; the multiplier in the result is not shown.
 */
#include "game/modules/hougong/HougongMediator.h"

#include "game/global/tips/ToolTip.h"
#include "game/modules/hougong/Notifications.h"
#include "platform/runtime/Clock.h"

namespace tessarune {

void HougongMediator::regInerestsHandlers()
{
    addHandler(hougong::SHOW_FLOWER_BAOJI, [](const hougong::FeedResult& result) {
        simpleTip("获得经验：" + std::to_string(result.exp), {.dey = 800ms});
    });
}

} // namespace tessarune
