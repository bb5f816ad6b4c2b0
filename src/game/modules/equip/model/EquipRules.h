#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tessarune {

class RoleVo;
class SkillVo;

/// The orders, limits and prices of the equipment screens.
namespace EquipRules {

inline constexpr int MAX_GRADE = 9;

/// How many rows a list of that kind shows.
int rowLimit(int kind, bool isForSelect);
/// The pieces of a kind on the equipment screen: the best first, and worn before unworn.
std::vector<std::shared_ptr<SkillVo>> managementList(int kind);
/// The pieces for a slot: the one in it, then the best, and unworn before worn.
std::vector<std::shared_ptr<SkillVo>> pickerList(int kind, const std::string& wornUid);
/// The pieces of a model, worn or not, except the one with `ownUid`.
std::vector<std::shared_ptr<SkillVo>> twinsOf(int modelId, const std::string& ownUid);

/// Why the main role cannot strengthen the piece; empty when it can.
std::string_view strengthenObstacle(const SkillVo& piece, const RoleVo& mainRole);

struct Refinement {
    int level = 0;
    int grade = 0;
    int silver = 0;
};

/// What eating `eaten` makes of the piece; null stands for a fresh twin.
Refinement refinementOf(const SkillVo& piece, const SkillVo* eaten);

} // namespace EquipRules

} // namespace tessarune
