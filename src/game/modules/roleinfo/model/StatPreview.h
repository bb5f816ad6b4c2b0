#pragma once

#include <string>
#include <vector>

namespace tessarune {
class RoleVo;
}

/// The values that the screens foretell before a step is paid for. They leave out cards and bonds, and each
/// screen has a formula of its own. A list is empty when the tables lack the hero's row.
namespace tessarune::StatPreview {

struct Stat {
    std::string label;
    int now = 0;
    int then = 0;
};

/// Hit points, attack and speed, at this grade and the next, from the hero model's level-1 row: the main role
/// has none, and shows none.
std::vector<Stat> advancing(const RoleVo& role);
/// Attack, hit points and speed, at this level and at `targetLevel`.
std::vector<Stat> absorbing(const RoleVo& role, int targetLevel);
/// The five values before and after deifying or sanctifying.
std::vector<Stat> deifying(const RoleVo& role);

} // namespace tessarune::StatPreview
