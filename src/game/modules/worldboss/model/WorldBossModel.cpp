#include "game/modules/worldboss/model/WorldBossModel.h"

#include "game/global/proxy/DataModelProxy.h"

namespace tessarune {

WorldBossModel& DataModelProxy::worldBossModel()
{
    return model<WorldBossModel>();
}

} // namespace tessarune
