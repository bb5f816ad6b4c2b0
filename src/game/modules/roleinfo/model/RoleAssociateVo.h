#pragma once

#include <string>

namespace tessarune {

/// A bond: while its owner fights beside a certain hero, or wears a certain piece, it is stronger.
struct RoleAssociateVo {
    /// The bonus, as in "攻击加成+15%".
    std::string getPropDescStr() const;
    /// The condition, as in "同哪吒组队" or "装备龙泉剑".
    std::string getJibanNameStr() const;
    /// The owner's name.
    std::string getheroName() const;

    int id = 0;
    /// The four-character title.
    std::string desc;
    /// The owner: a row of "role" when `isRole`, else of "heros".
    int heroId = 0;
    bool isRole = false;
    /// `RoleAssociateManager::JIBAN_ROLE` or `JIBAN_EQUIP`.
    int jibanType = 0;
    int targetModelId = 0;
    /// 1 attack, 2 hit points.
    int addPropType = 0;
    /// In per cent.
    int addPropParam = 0;
};

} // namespace tessarune
