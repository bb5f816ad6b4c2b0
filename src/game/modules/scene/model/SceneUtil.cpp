/*
 * Sends the server a request for one random step, counted from the main role's stored cell;
 * without a main role it sends nothing.
 */
#include "game/modules/scene/model/SceneUtil.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/runtime/Runtime.h"
#include "protocol/scene.h"

namespace tessarune::SceneUtil {

void moveAsetp()
{
    const auto& role = dataProxy().mainRoleVo;
    if (!role)
        return;

    protocol::SceneCell cell{static_cast<std::int16_t>(role->getPostionX()),
                             static_cast<std::int16_t>(role->getPostionY())};
    Random& random = runtime().random();
    // One draw picks the sign, the next the axis: from (5, 8) the target is (4, 8), (6, 8), (5, 7)
    // or (5, 9).
    const int direction = random.chance(0.5) ? -1 : 1;
    (random.chance(0.5) ? cell.x : cell.y) += direction;
    connection().send(protocol::MoveRole{.steps = {cell}});
}

} // namespace tessarune::SceneUtil
