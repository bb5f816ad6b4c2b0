#pragma once

#include "core/utils/HashMap.h"
#include "game/modules/friends/model/FriendVo.h"

namespace tessarune {

/// Every related player of one login.
class FriendModel {
public:
    static constexpr int TYPE_FRIEND = 1;
    static constexpr int TYPE_BLACK = 2;
    static constexpr int TYPE_STRANGER = 3;
    static constexpr int TYPE_NEAR = 4;

    FriendList getFriends(int type) const;
    /// The other players of the scene; those not held yet are added as nearby.
    FriendList getNear();

    /// By uuid.
    HashMap<std::string, std::shared_ptr<FriendVo>> friendMap;
};

} // namespace tessarune
