/*
 * Keeps the shared map's role records in step with three server messages. Each command's `receive`
 * passes its packet to `dispatch` with one handler. Entering players become fresh `RoleVo` records
 * in `sceneRoleMap`, keyed by uid; a leaving player's record is removed by the same key; a scene
 * change updates the main role's own record in place.
 */
#include "game/modules/scene/command/SceneCommands.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/worldboss/Notifications.h"
#include "platform/runtime/Trace.h"
#include "protocol/scene.h"

namespace tessarune {

namespace {

void copyAttributes(const protocol::ScenePlayer& player, RoleVo& role)
{
    role.power = player.power;
    role.force = player.force;
    role.alige = player.alige;
    role.wise = player.wise;
    role.stunDef = player.stunDef;
    role.physicalAttack = player.physicalAttack;
    role.magicAttack = player.magicAttack;
    role.physicalDefense = player.physicalDefense;
    role.magicDefense = player.magicDefense;
    role.crit = player.crit;
    role.dodge = player.dodge;
}

// A new record is built for each entry, so a player who enters again gets another object under the
// same uid, and a pointer kept from before no longer follows the map.
std::shared_ptr<RoleVo> makeRole(const protocol::ScenePlayer& player)
{
    auto role = std::make_shared<RoleVo>(player.uid, player.name.plain(), player.sex, player.job);
    role->isMain = true;
    role->modelId = player.job;
    role->setLevel(player.level);
    role->setSilver(player.silver);
    role->setGold(player.gold);
    role->setScenceId(player.mapId);
    role->setPostionX(player.cellX);
    role->setPostionY(player.cellY);
    role->setAvatarId(player.avatarId);
    copyAttributes(player, *role);
    return role;
}

void onPlayersEntered(const protocol::PlayersEntered& message)
{
    DataModelProxy& data = dataProxy();
    for (const protocol::ScenePlayer& player : message.players)
        data.sceneRoleMap.put(player.uid, makeRole(player));
    // The main role goes in last: if the message also lists that uid, the copy just made from it
    // is replaced by `mainRoleVo`, and later changes to the main role stay visible through the
    // map.
    if (data.mainRoleVo)
        data.sceneRoleMap.put(data.mainRoleUid(), data.mainRoleVo);
    sendNotification(worldboss::REFRESH_GATHER_NAME);
}

void onPlayerLeft(const protocol::PlayerLeft& message)
{
    dataProxy().sceneRoleMap.remove(message.uid);
}

void onSceneChanged(const protocol::SceneChanged& message)
{
    // Without a main role there is nothing to move, and the message is only traced.
    if (const auto& role = dataProxy().mainRoleVo) {
        role->setScenceId(message.mapId);
        role->setPostionX(message.cell.x);
        role->setPostionY(message.cell.y);
    }
    trace("加载地图显示  targetScenceId = {}", message.mapId);
}

} // namespace

void OtherRoleEnterScenceCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onPlayersEntered);
}

void OtherRoleRemoveScenceCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onPlayerLeft);
}

void MainRoleScenceChangeCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onSceneChanged);
}

} // namespace tessarune
