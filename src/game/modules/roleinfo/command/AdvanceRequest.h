#pragma once

#include "game/global/socket/SocketManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "protocol/growth.h"

namespace tessarune {

/// Asks for a character's next grade, whether it is paid with a card or with materials.
inline void requestAdvance(const RoleVo& role)
{
    if (role.isMain)
        connection().send(protocol::AdvanceMainRole{});
    else
        connection().send(protocol::AdvanceHero{role.uid});
}

} // namespace tessarune
