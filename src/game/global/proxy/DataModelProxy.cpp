/*
 * Gives an empty uid while there is no main role, and asks `globals()` for the proxy at every
 * call.
 */
#include "game/global/proxy/DataModelProxy.h"

#include "game/global/common/Globals.h"
#include "game/modules/roleinfo/model/RoleVo.h"

namespace tessarune {

std::string DataModelProxy::mainRoleUid() const
{
    return mainRoleVo ? mainRoleVo->uid : std::string();
}

DataModelProxy& dataProxy()
{
    return globals().dataProxy();
}

} // namespace tessarune
