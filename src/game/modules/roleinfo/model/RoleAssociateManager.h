#pragma once

#include "game/modules/roleinfo/model/RoleAssociateVo.h"

#include <map>
#include <vector>

namespace tessarune {

/// The bonds of the table "role_associate", by their owner and by the equipment that they need.
class RoleAssociateManager {
public:
    static constexpr int JIBAN_ROLE = 1;
    static constexpr int JIBAN_EQUIP = 2;

    /// Reads the table; a second call does nothing.
    void init();

    /// A hero model's bonds in table order; empty when it has none, or before `init`.
    std::vector<RoleAssociateVo> getRoleAsscoArr(int heroModelId) const;
    /// The bonds that need that equipment model.
    std::vector<RoleAssociateVo> getEquipAsscoArr(int cardModelId) const;

private:
    bool initialised_ = false;
    std::map<int, std::vector<RoleAssociateVo>> byHero_;
    std::map<int, std::vector<RoleAssociateVo>> byEquipment_;
};

} // namespace tessarune
