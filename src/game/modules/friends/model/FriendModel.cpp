/*
 * Holds player records by uuid and filters them by type; players of the scene gain a record when
 * getNear first meets them.
 */
#include "game/modules/friends/model/FriendModel.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/roleinfo/model/RoleVo.h"

namespace tessarune {

namespace {

std::shared_ptr<FriendVo> makeNear(const RoleVo& role)
{
    auto record = std::make_shared<FriendVo>();
    record->type = FriendModel::TYPE_NEAR;
    record->uuid = role.uid;
    record->name = role.getRealName();
    record->masterName = role.name();
    record->level = role.getLevel();
    record->sex = role.sex;
    // This follows the masterName assignment on purpose: a row found for the job replaces that
    // name, and the role's own name stays when there is no row.
    record->setJob(role.job);
    return record;
}

} // namespace

FriendList FriendModel::getFriends(int type) const
{
    FriendList records = friendMap.values();
    std::erase_if(records, [type](const auto& record) { return record->type != type; });
    return records;
}

FriendList FriendModel::getNear()
{
    FriendList records;
    for (const auto& role : dataProxy().sceneRoleMap.values()) {
        if (!role || role->uid == dataProxy().mainRoleUid())
            continue;
        // A record already held is returned as it stands, so a friend who is in the scene keeps
        // TYPE_FRIEND.
        if (!friendMap.containsKey(role->uid))
            friendMap.put(role->uid, makeNear(*role));
        records.push_back(friendMap.getOr(role->uid));
    }
    return records;
}

FriendModel& DataModelProxy::friendModel()
{
    return model<FriendModel>();
}

} // namespace tessarune
