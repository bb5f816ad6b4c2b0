#pragma once

/// The rules of the line-up that the formation screen applies by itself.

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tessarune {

class RoleVo;

namespace FormationRules {

/// 1, 4 and 7 are the front line, 2, 5 and 8 the back line.
inline constexpr std::array<int, 6> SHOWN_PLACES{1, 2, 4, 5, 7, 8};

/// How many may fight at the main role's level.
int getCanFightNum(int level);
/// The level from which that many may fight.
int getLevelForNum(int count);
/// "上阵人数：2/3（达到16级可上阵4人）"
std::string countLine(int placed, int level);

/// Null for an empty place.
std::shared_ptr<RoleVo> heroOn(int place);
/// Whom the picker offers: everyone but the main role and `leftOutUid`, those who fight first.
std::vector<std::shared_ptr<RoleVo>> candidates(const std::string& leftOutUid);

} // namespace FormationRules
} // namespace tessarune
