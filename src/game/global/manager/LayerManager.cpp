/*
 * Adds its four layers to the stage at indices 0 to 3 when constructed, and empties all of them
 * together in clearAll.
 */
#include "game/global/manager/LayerManager.h"

#include "game/global/common/Globals.h"
#include "platform/display/Stage.h"

namespace tessarune {

LayerManager::LayerManager()
{
    int index = 0;
    for (const auto& layer : {scene_, mainUi_, popUi_, tips_})
        globals().getDisplayStage().addChildAt(*layer, index++);
}

void LayerManager::clearAll()
{
    for (const auto& layer : {scene_, mainUi_, popUi_, tips_})
        layer->clear();
}

} // namespace tessarune
