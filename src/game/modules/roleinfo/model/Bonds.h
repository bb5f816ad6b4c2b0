#pragma once

#include "game/modules/roleinfo/model/RoleAssociateVo.h"

#include <vector>

namespace tessarune {
class RoleVo;
}

/// Which of a hero's bonds are active. The server works out what they add.
namespace tessarune::Bonds {

/// As many as the screens show.
inline constexpr std::size_t MOST = 4;

struct Judged {
    RoleAssociateVo bond;
    bool active = false;
};

/// The models of the equipment that the hero wears.
std::vector<int> equipmentOf(const RoleVo& role);
/// The models of the others in the player's line-up; none for a hero on the bench.
std::vector<int> teamMatesOf(const RoleVo& role);
/// The model's first bonds, in the table's order.
std::vector<Judged> judge(int modelId, const std::vector<int>& equipment, const std::vector<int>& teamMates);

} // namespace tessarune::Bonds
