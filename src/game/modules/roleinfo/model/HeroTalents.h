#pragma once

#include <string>
#include <vector>

namespace tessarune {

class RoleVo;

/// A skill or talent of a hero, and the grade that unlocks it.
struct HeroTalent {
    std::string title;
    /// Markup.
    std::string desc;
    int grade = 0;
    bool active = false;
};

/// Those that the hero's model has, lowest grade first.
std::vector<HeroTalent> talentsOf(const RoleVo& role);

/// What a locked talent waits for: "武将+5", "[封神]", "[神]+5" or "[封圣]".
std::string unlockLabel(int grade);

} // namespace tessarune
